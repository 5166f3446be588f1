// The player's settings: the 95-byte GAME.CFG record, read at start and
// rewritten after every change.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr uint32_t GameSettingsMagic = 0x1A668;
constexpr int ShortcutCount = 31;
constexpr uint8_t ShortcutKeyNone = 0xFF;
constexpr uint8_t DisplayModeNotChosen = 0xFF;
constexpr uint8_t CurrencyCount = 10;
constexpr uint8_t CurrencyFromFileBit = 0x80;
constexpr uint8_t SoundSlotsMax = 6;

// The start-up cursor probe's progress, kept in the settings.
enum StartupStateValue : uint8_t {
    StartupProbeNotRun = 0,
    StartupPointerNotInFrame = 1,
    StartupPointerInFrame = 2,
    StartupProbeFirst = 16,  // 16..96 while the probe runs
    StartupProbeReadFirst = 48,
    StartupProbeLast = 96,
};

#pragma pack(push, 1)
struct ShortcutKey {
    uint8_t key;       // virtual-key code; ShortcutKeyNone for none
    uint8_t modifier;  // 0 none, 1 Shift, 2 Ctrl
};
static_assert(sizeof(ShortcutKey) == 2);

struct GameSettings {
    uint32_t magic;
    uint8_t soundDeviceChosen;  // 0: use the first device
    uint8_t soundDeviceId[16];
    uint8_t stereo;
    uint8_t musicOn;
    uint8_t displayMode;  // 0 window, 1 640x480, 2 800x600, 3 1024x768
    uint8_t gridlines;
    uint8_t vehicleSoundSlots;
    uint8_t effectChannels;
    uint8_t soundQuality;  // 0-2
    uint8_t metricUnits;
    uint8_t fahrenheit;
    ShortcutKey shortcuts[ShortcutCount];
    uint8_t edgeScroll;
    uint8_t currency;  // 0-9 in the low 7 bits; CurrencyFromFileBit once read or picked
    uint8_t startupState;
};
#pragma pack(pop)
static_assert(sizeof(GameSettings) == 95);
static_assert(offsetof(GameSettings, soundDeviceChosen) == 4);
static_assert(offsetof(GameSettings, soundDeviceId) == 5);
static_assert(offsetof(GameSettings, stereo) == 21);
static_assert(offsetof(GameSettings, musicOn) == 22);
static_assert(offsetof(GameSettings, displayMode) == 23);
static_assert(offsetof(GameSettings, gridlines) == 24);
static_assert(offsetof(GameSettings, vehicleSoundSlots) == 25);
static_assert(offsetof(GameSettings, effectChannels) == 26);
static_assert(offsetof(GameSettings, soundQuality) == 27);
static_assert(offsetof(GameSettings, metricUnits) == 28);
static_assert(offsetof(GameSettings, fahrenheit) == 29);
static_assert(offsetof(GameSettings, shortcuts) == 30);
static_assert(offsetof(GameSettings, edgeScroll) == 92);
static_assert(offsetof(GameSettings, currency) == 93);
static_assert(offsetof(GameSettings, startupState) == 94);

extern GameSettings gGameSettings;

GameSettings GameSettingsDefaults();
// The defaults, as before the first frame reads the settings file.
void SettingsReset();
// Reads Data\GAME.CFG over the settings. A missing file, another magic or a
// short file keeps them; a field out of its range keeps its current value.
void SettingsLoad();
// Writes the settings through a temporary file in the same folder, renamed
// over the old one; a failed save leaves the old file whole. True when saved.
bool SettingsSave();
// Takes each field of `loaded` that lies in its range into `settings`.
void SettingsMergeChecked(GameSettings* settings, const GameSettings& loaded);
