// The settings file GAME.CFG and the game's directories and data files.
#pragma once
#include <cstdint>

enum StartupStateValue : uint8_t {
    StartupProbeNotRun = 0,
    StartupPointerNotInFrame = 1,
    StartupPointerInFrame = 2,
    StartupProbeFirst = 16,  // 16..96 while the probe runs
    StartupProbeReadFirst = 48,
    StartupProbeLast = 96,
};

#pragma pack(push, 1)
struct GameSettings {
    uint8_t unknown0[94];
    uint8_t startupState;  // StartupStateValue
};
#pragma pack(pop)
static_assert(sizeof(GameSettings) == 95);

extern GameSettings gGameSettings;

void GameDirectoriesInit();
void SettingsLoad();
void SettingsSave();
