// The park's commands: pause, name, open or close, entrance fee.
#pragma once
#include <cstdint>

struct PauseToggleParams {};
int32_t PauseToggleCommand(uint16_t flags, PauseToggleParams* params);

struct ParkSetNameParams {
    uint8_t step;   // 1: bytes 0-11, 2: bytes 12-23, 0: bytes 24-35 and the rename
    char name[12];
};
int32_t ParkSetNameCommand(uint16_t flags, ParkSetNameParams* params);

struct ParkSetOpenParams {
    uint8_t open;  // not 0 open, 0 close
};
int32_t ParkSetOpenCommand(uint16_t flags, ParkSetOpenParams* params);

// The highest fee the park window's arrows step to; the command has no bound.
constexpr int32_t ParkEntranceFeeMax = 1000;

struct ParkSetEntranceFeeParams {
    uint16_t fee;
};
int32_t ParkSetEntranceFeeCommand(uint16_t flags, ParkSetEntranceFeeParams* params);
// Names the park from a text of up to 36 bytes through three name commands.
void ParkSetNameText(const char* text);
