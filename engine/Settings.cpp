// Loading and saving GAME.CFG.
#include "engine/Settings.h"
#include "engine/DataFiles.h"
#include "zpk/Files.h"
#include "zpk/StartupMessage.h"
#include <cstdio>
#include <cstring>

GameSettings GameSettingsDefaults() {
    // Value-initialised, so every field not set below, such as the sound device, the units and the
    // start-up state, starts at zero.
    GameSettings s{};
    s.magic = GameSettingsMagic;
    s.stereo = 1;
    s.musicOn = 1;
    s.displayMode = DisplayModeNotChosen;
    s.gridlines = 1;
    s.vehicleSoundSlots = 6;
    s.effectChannels = 6;
    s.soundQuality = 2;
    for (ShortcutKey& k : s.shortcuts) k = ShortcutKey{ShortcutKeyNone, ShortcutKeyNone};
    s.edgeScroll = 1;
    s.currency = 1;
    return s;
}

// Set at static initialisation, before SettingsLoad can read anything.
GameSettings gGameSettings = GameSettingsDefaults();

// Every byte below picks a text or a table entry, or is a count of slots.
void SettingsMergeChecked(GameSettings* s, const GameSettings& f) {
    auto flag = [](uint8_t* field, uint8_t value) {
        // Only 0 or 1 is taken; any other byte keeps the current value.
        if (value <= 1) *field = value;
    };
    flag(&s->soundDeviceChosen, f.soundDeviceChosen);
    // The device id is taken as raw bytes, since it has no range to check.
    std::memcpy(s->soundDeviceId, f.soundDeviceId, sizeof s->soundDeviceId);
    flag(&s->stereo, f.stereo);
    flag(&s->musicOn, f.musicOn);
    if (f.displayMode <= 3 || f.displayMode == DisplayModeNotChosen) s->displayMode = f.displayMode;
    flag(&s->gridlines, f.gridlines);
    if (f.vehicleSoundSlots <= SoundSlotsMax) s->vehicleSoundSlots = f.vehicleSoundSlots;
    if (f.effectChannels <= SoundSlotsMax) s->effectChannels = f.effectChannels;
    if (f.soundQuality <= 2) s->soundQuality = f.soundQuality;
    flag(&s->metricUnits, f.metricUnits);
    flag(&s->fahrenheit, f.fahrenheit);
    for (int i = 0; i < ShortcutCount; i++) {
        const ShortcutKey& k = f.shortcuts[i];
        bool none = k.key == ShortcutKeyNone;
        // A shortcut is taken when it is cleared, or when it has a nonzero key and a modifier of
        // 0-2: a key of 0 or a modifier of 3 keeps the old entry.
        if (none || (k.key != 0 && k.modifier <= 2)) s->shortcuts[i] = k;
    }
    flag(&s->edgeScroll, f.edgeScroll);
    // Only the low 7 bits are checked, and the high bit is taken along: 0x83 is currency 3 and is
    // accepted, while 0x8A is 10 and is refused.
    if ((f.currency & 0x7F) < CurrencyCount) s->currency = f.currency;
    uint8_t st = f.startupState;
    if (st <= 2 || (st >= 16 && st <= 96)) s->startupState = st;
}

void SettingsLoad() {
    int32_t h = FileOpenForRead(DataFileGetPath(DataFileSettings));
    if (h == FileHandleNone) return;
    // The game writes exactly its settings: a longer file is none of its own.
    if (const int64_t size = FileSizeGet(h); size > (int64_t)sizeof(GameSettings)) {
        FileClose(h);
        char shown[2 * DataFilePathSize];
        FilePathShown(DataFileGetPath(DataFileSettings), shown, sizeof shown);
        StartupMessage("%s is %s; the defaults are used", shown,
                       FileTooLarge(size, sizeof(GameSettings), "of the settings").text);
        return;
    }
    GameSettings loaded;
    // A short read, such as a file of fewer than 95 bytes, or a different magic leaves the
    // settings untouched.
    int32_t n = FileRead(h, &loaded, sizeof loaded, sizeof loaded);
    FileClose(h);
    if (n != (int32_t)sizeof loaded || loaded.magic != GameSettingsMagic) return;
    SettingsMergeChecked(&gGameSettings, loaded);
    // Set after every successful load, whatever that bit held in the file.
    gGameSettings.currency |= CurrencyFromFileBit;
}

bool SettingsSave() {
    FileReplacement file;
    if (!FileReplacementBegin(file, DataFileGetPath(DataFileSettings))) return false;
    // Set before writing, so the file always carries the magic that SettingsLoad demands.
    gGameSettings.magic = GameSettingsMagic;
    bool ok = FileWrite(file.handle, &gGameSettings, sizeof gGameSettings) == (int32_t)sizeof gGameSettings;
    return FileReplacementEnd(file, ok, FileReplacementMode::Replace);
}

void SettingsReset() { gGameSettings = GameSettingsDefaults(); }
