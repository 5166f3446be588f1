// FormatArgs: the shared argument block the text formatter consumes, and the
// per-frame text handles that stand in for text pointers in it.
#pragma once
#include <cstdint>
#include <cstddef>

constexpr int FormatArgsSize = 82;
extern uint8_t gFormatArgs[FormatArgsSize];

// Format code 0x84 copies a text given by a 4-byte argument. A pointer does not
// fit in 4 bytes here, so the argument is a handle: the text is copied into a
// small table that lives until the next FormatTextHandlesClear (once a frame,
// at the start of GameFrame). A handle from an earlier frame, 0, or a full
// table yields the empty text.
constexpr int FormatTextHandleCount = 32;
constexpr int FormatTextHandleTextSize = 256;

uint32_t FormatTextHandleRegister(const char* text);  // 0 when the table is full
const char* FormatTextHandleGet(uint32_t handle);     // "" for 0 or a stale handle
void FormatTextHandlesClear();

// Registers the text and writes its handle as a little-endian u32 at args.
void FormatArgsPushTextHandle(uint8_t* args, const char* text);
