// Tests of the settings file (round trip, damaged or out-of-range fields, a
// failed save) and of finding data files under the setup's folders.
#include "tests/TempDir.h"
#include "engine/DataFiles.h"
#include "engine/FrameExit.h"
#include "engine/Settings.h"
#include "zpk/ErrorReport.h"
#include "zpk/StartupMessage.h"
#include "zpk/System.h"
#include "zpk/TextInputDialog.h"
#include <gtest/gtest.h>
#include <cstring>

struct SettingsFixture : ::testing::Test {
    TempDir install;
    void SetUp() override {
        gSetupSettings = SetupSettings{};
        std::strcpy(gSetupSettings.path, install.path.c_str());
        std::memset(gDataFileSetupPathFlags, 0, sizeof gDataFileSetupPathFlags);
        std::filesystem::create_directories(install / "Data");
        gGameSettings = GameSettingsDefaults();
    }
    std::string Cfg() const { return install / "Data/GAME.CFG"; }
    // The raw bytes of the struct, so that a comparison covers every byte of the record rather
    // than a chosen few fields.
    static std::string Bytes(const GameSettings& s) { return std::string((const char*)&s, sizeof s); }
};

// The saved file is 95 bytes and starts with a fixed four-byte magic. displayMode sits at offset
// 23, and the key of shortcuts[3] sits at offset 30 + 3 * 2 = 36, which makes each shortcut two
// bytes, key first.
TEST_F(SettingsFixture, RoundTrip) {
    gGameSettings.displayMode = 2;
    gGameSettings.currency = 4;
    gGameSettings.shortcuts[3] = ShortcutKey{0x41, 2};
    gGameSettings.soundDeviceId[15] = 0xAB;
    gGameSettings.startupState = 20;
    ASSERT_TRUE(SettingsSave());
    std::string file = TempDir::Read(Cfg());
    ASSERT_EQ(file.size(), 95u);
    EXPECT_EQ(file.substr(0, 4), std::string("\x68\xA6\x01\x00", 4));
    EXPECT_EQ((uint8_t)file[23], 2);
    EXPECT_EQ((uint8_t)file[30 + 6], 0x41);
    // A save goes through a temporary file beside GAME.CFG, and nothing of it may remain after
    // success.
    EXPECT_FALSE(std::filesystem::exists(Cfg() + ".TMP"));

    GameSettings saved = gGameSettings;
    gGameSettings = GameSettingsDefaults();
    SettingsLoad();
    // Loading marks the currency as read from the file by setting CurrencyFromFileBit, so the
    // saved copy gets the same bit before the byte comparison.
    saved.currency |= CurrencyFromFileBit;
    EXPECT_EQ(Bytes(gGameSettings), Bytes(saved));
}

// A missing file, a file with magic 0x1A669 and a file cut to 60 bytes are each rejected whole. In
// particular, displayMode 1 from the wrong-magic file is not taken.
TEST_F(SettingsFixture, MissingWrongMagicOrShortKeepsDefaults) {
    GameSettings defaults = GameSettingsDefaults();
    SettingsLoad();  // no file
    EXPECT_EQ(Bytes(gGameSettings), Bytes(defaults));

    GameSettings other = defaults;
    other.displayMode = 1;
    other.magic = 0x1A669;
    install.Write("Data/GAME.CFG", Bytes(other));
    SettingsLoad();
    EXPECT_EQ(Bytes(gGameSettings), Bytes(defaults));

    other.magic = GameSettingsMagic;
    install.Write("Data/GAME.CFG", Bytes(other).substr(0, 60));
    SettingsLoad();
    EXPECT_EQ(Bytes(gGameSettings), Bytes(defaults));
}

// Valid fields are taken from the file. The others fall back field by field: musicOn 2 becomes 1,
// displayMode 4 becomes DisplayModeNotChosen, soundQuality 3 becomes 2, vehicleSoundSlots 7 and
// effectChannels 200 become 6, currency 0x0A becomes 1, and startupState 97 becomes 0. A shortcut
// with modifier 3 keeps the value in memory, and a zero key becomes ShortcutKeyNone.
TEST_F(SettingsFixture, FieldsOutOfRangeKeepTheirValues) {
    GameSettings f = GameSettingsDefaults();
    f.stereo = 0;          // valid: taken
    f.musicOn = 2;
    f.displayMode = 4;
    f.soundQuality = 3;
    f.vehicleSoundSlots = 7;
    f.effectChannels = 200;
    f.currency = 0x0A;
    f.startupState = 97;
    f.metricUnits = 1;     // valid: taken
    f.shortcuts[0] = ShortcutKey{0x41, 3};
    f.shortcuts[1] = ShortcutKey{0, 0};
    f.shortcuts[2] = ShortcutKey{0x42, 1};  // valid: taken
    gGameSettings.shortcuts[0] = ShortcutKey{0x50, 0};  // the default shortcut set before loading
    install.Write("Data/GAME.CFG", Bytes(f));
    SettingsLoad();
    GameSettings& s = gGameSettings;
    EXPECT_EQ(s.stereo, 0);
    EXPECT_EQ(s.metricUnits, 1);
    EXPECT_EQ(s.musicOn, 1);
    EXPECT_EQ(s.displayMode, DisplayModeNotChosen);
    EXPECT_EQ(s.soundQuality, 2);
    EXPECT_EQ(s.vehicleSoundSlots, 6);
    EXPECT_EQ(s.effectChannels, 6);
    EXPECT_EQ(s.currency, 1 | CurrencyFromFileBit);
    EXPECT_EQ(s.startupState, 0);
    EXPECT_EQ(s.shortcuts[0].key, 0x50);
    EXPECT_EQ(s.shortcuts[1].key, ShortcutKeyNone);
    EXPECT_EQ(s.shortcuts[2].key, 0x42);
}

// A directory at the temporary file's path makes that file impossible to create. The save then
// reports false, and GAME.CFG keeps every byte of the earlier save.
TEST_F(SettingsFixture, FailedSaveKeepsTheOldFile) {
    ASSERT_TRUE(SettingsSave());
    std::string before = TempDir::Read(Cfg());
    std::filesystem::create_directories(Cfg() + ".TMP");  // the temporary file cannot be made
    gGameSettings.displayMode = 3;
    EXPECT_FALSE(SettingsSave());
    EXPECT_EQ(TempDir::Read(Cfg()), before);
}

// Adds a second folder as the setup path and empties the dialog script, so any prompt that is not
// scripted gets no answer typed into it.
struct DataFilesFixture : SettingsFixture {
    TempDir source;
    void SetUp() override {
        SettingsFixture::SetUp();
        std::strcpy(gSetupSettings.setupPath, source.path.c_str());
        TextEntryDialogScriptClear();
    }
    void TearDown() override { TextEntryDialogScriptClear(); }
    // Writes every data file except the settings file and the index given in except (-1 matches
    // none). Table names hold a separator at index 4, right after "Data", which becomes "/" so the
    // file lands in a Data subfolder.
    static void WriteAll(const TempDir& d, int except = -1) {
        for (int i = 0; i < DataFileCount; i++) {
            if (i == DataFileSettings || i == except) continue;
            std::string name = DataFileNameTable[i];
            d.Write(name.replace(4, 1, "/"), "data");
        }
    }
};

// With every file under Path, the scripted answer is never used: no flag is set, setupPath stays
// the source folder, and paths are built with backslashes on the install path.
TEST_F(DataFilesFixture, AllUnderPathNeedNoPrompt) {
    WriteAll(install);
    TextEntryDialogScriptAnswer(TextInputOk, "/elsewhere");
    EXPECT_EQ(DataFilesFind(), DataFileNone);
    for (int i = 0; i < DataFileCount; i++) EXPECT_EQ(gDataFileSetupPathFlags[i], 0) << i;
    EXPECT_EQ(std::string(gSetupSettings.setupPath), source.path);
    EXPECT_EQ(std::string(DataFileGetPath(DataFileKanji)), install.path + "\\Data\\KANJI.DAT");
}

// The file is written as "DATA/qzs17.dat", yet it is found and reported in the table's spelling
// under the setup path. Appending a trailing backslash to setupPath does not double the separator.
TEST_F(DataFilesFixture, FileOnlyUnderSetupPathIsOpenedThere) {
    WriteAll(install, 21);
    source.Write("DATA/qzs17.dat", "music");
    EXPECT_EQ(DataFilesFind(), DataFileNone);
    EXPECT_EQ(gDataFileSetupPathFlags[21], 1);
    EXPECT_EQ(gDataFileSetupPathFlags[DataFileSettings], 0);
    EXPECT_EQ(std::string(DataFileGetPath(21)), source.path + "\\Data\\QZS17.DAT");
    std::strcat(gSetupSettings.setupPath, "\\");
    EXPECT_EQ(std::string(DataFileGetPath(21)), source.path + "\\Data\\QZS17.DAT");
}

// The first search is answered with a folder that holds the missing file, and that folder becomes
// setupPath. The second search gets one prompt, answered with an empty folder: the answer is still
// kept as setupPath and the missing file is reported. The third has nothing scripted, which
// cancels.
TEST_F(DataFilesFixture, PromptOnceThenFatal) {
    WriteAll(install, 0);
    TempDir disc;
    disc.Write("Data/QZG1.DAT", "images");
    TextEntryDialogScriptAnswer(TextInputOk, disc.path.c_str());
    EXPECT_EQ(DataFilesFind(), DataFileNone);
    EXPECT_EQ(std::string(gSetupSettings.setupPath), disc.path);
    EXPECT_EQ(gDataFileSetupPathFlags[0], 1);

    std::strcpy(gSetupSettings.setupPath, source.path.c_str());
    TextEntryDialogScriptAnswer(TextInputOk, (source / "still-empty").c_str());
    TextEntryDialogScriptAnswer(TextInputOk, disc.path.c_str());  // never asked: one prompt only
    EXPECT_EQ(DataFilesFind(), DataFileImages);
    EXPECT_EQ(std::string(gSetupSettings.setupPath), source / "still-empty");

    TextEntryDialogScriptClear();  // Cancel keeps the source directory and fails too
    EXPECT_EQ(DataFilesFind(), DataFileImages);
}

// QUORVANE_SETUP names the setup file to read, and XDG_RUNTIME_DIR keeps the guard file in a
// temporary folder. Every derived path joins Path with backslashes.
TEST_F(DataFilesFixture, DirectoriesFromTheSetupRecord) {
    WriteAll(install);
    TempDir cfg;
    cfg.Write("setup.ini", "Path=" + install.path + "\nSetupPath=" + source.path + "\n");
    EnvSet setup("QUORVANE_SETUP", (cfg / "setup.ini").c_str()), runtime("XDG_RUNTIME_DIR", cfg.path.c_str());
    GameDirectoriesInit();
    EXPECT_EQ(std::string(gGameDirectoryPath), install.path + "\\");
    EXPECT_EQ(std::string(gSavedGamesPath), install.path + "\\Saved Games\\");
    EXPECT_EQ(std::string(gScenarioSearchPattern), install.path + "\\Scenarios\\*.SC4");
    EXPECT_EQ(std::string(gTrackDesignSearchPattern), install.path + "\\Tracks\\*.TD4");
    // GameDirectoriesInit takes the single-instance guard, so it is released for later tests.
    SingleInstanceRelease();
}

// The insert-disc prompt as shown: how often, and its buttons' words.
static int sPromptsShown;
static std::string sPromptButtons;
// Counts each prompt, records its button words as "ok|cancel" and always cancels, so no real
// dialog is shown.
static int32_t PromptCancel(const TextInputDialogRequest& request, char*, uint32_t) {
    sPromptsShown++;
    sPromptButtons = std::string(request.okText) + "|" + request.cancelText;
    return TextInputCancel;
}

// Setups as the first frame meets them: the data files are searched under
// Path, then SetupPath, whatever Path names; a file found in neither place
// (after one prompt, here cancelled) ends the game with the file and both
// places named, on standard error and in the report.
TEST(GameDirectories, SetupsRunAsTheSearchFindsTheirData) {
    TempDir d;
    // A plain file, so that a case can make Path name something that is not a folder.
    d.Write("afile", "not a folder");
    const std::string setupFile = d / "setup.ini";
    enum Where { Nowhere, UnderPath, UnderSetupPath };
    struct Case {
        const char* name;
        std::string path;
        Where data;
        int leftOut;         // a data file written nowhere
        std::string extra;   // further setup lines
        int missing;         // DataFileNone: the game runs on
        std::string said;    // its last line on standard error, "" for none
        const char* buttons; // the prompt's, when it is shown
    };
    const std::string gone = d / "gone", source = d / "source", install = d / "install";
    const Case cases[] = {
        {"data under Path", install, UnderPath, DataFileNone, "", DataFileNone, "", nullptr},
        {"Path a missing folder, data under SetupPath", gone, UnderSetupPath, DataFileNone, "", DataFileNone,
         setupFile + ": Path " + gone + " does not exist: the game finds no scenario", nullptr},
        {"Path a file, data under SetupPath", d / "afile", UnderSetupPath, DataFileNone, "", DataFileNone,
         setupFile + ": Path " + d / "afile" + " is not a folder", nullptr},
        {"Path a missing folder, no data", gone, Nowhere, DataFileNone, "", DataFileImages,
         "data file Data/QZG1.DAT is missing or cannot be read: looked for as " + gone + "/Data/QZG1.DAT and as " +
             source + "/Data/QZG1.DAT",
         "OK|Cancel"},
        {"one file in neither place, the setup's button words", install, UnderPath, 5,
         "OKPrompt=Weiter\nCancelPrompt=Abbrechen\n", 5,
         "data file Data/QZS5.DAT is missing or cannot be read: looked for as " + install + "/Data/QZS5.DAT and as " +
             source + "/Data/QZS5.DAT",
         "Weiter|Abbrechen"},
        {"empty button words", install, Nowhere, DataFileNone, "OKPrompt=\nCancelPrompt=\n", DataFileImages,
         "data file Data/QZG1.DAT is missing", "OK|Cancel"},
    };
    // Both variables hold for every case, and the hook makes the one allowed prompt cancel at
    // once.
    EnvSet setup("QUORVANE_SETUP", setupFile.c_str()), runtime("XDG_RUNTIME_DIR", d.path.c_str());
    gTextInputDialogHooks = TextInputDialogHooks{PromptCancel, nullptr, nullptr};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both folders are rebuilt empty, so no case inherits the data of the one before.
        std::filesystem::remove_all(install);
        std::filesystem::remove_all(source);
        std::filesystem::create_directories(install);
        std::filesystem::create_directories(source);
        // Data goes to exactly one place unless the case wants none. leftOut is skipped, and
        // DataFileNone as leftOut skips nothing.
        for (int i = 0; i < DataFileCount && c.data != Nowhere; i++) {
            if (i == DataFileSettings || i == c.leftOut) continue;
            std::string name = DataFileNameTable[i];
            d.Write((c.data == UnderPath ? "install/" : "source/") + name.replace(4, 1, "/"), "data");
        }
        d.Write("setup.ini", "Path=" + c.path + "\nSetupPath=" + source + "\n" + c.extra);
        // The prompt words, report and last message are cleared so each case checks only what its
        // own run produced.
        gTextInputOkPrompt[0] = gTextInputCancelPrompt[0] = 0;
        gErrorReport = ErrorReport{};
        gStartupMessageLast[0] = 0;
        sPromptsShown = 0;
        // FrameExitRun returns false when the missing-data path ends the frame, and true when
        // GameDirectoriesInit returns normally.
        const bool ran = FrameExitRun([] { GameDirectoriesInit(); });
        SingleInstanceRelease();
        // The saved-games path follows Path even when Path is missing or a file.
        EXPECT_EQ(std::string(gSavedGamesPath), c.path + "\\Saved Games\\");
        EXPECT_EQ(std::string(gStartupMessageLast).substr(0, c.said.size()), c.said);
        // The message must be empty exactly when the case expects none, so an unexpected extra
        // line fails here.
        EXPECT_EQ(c.said.empty(), gStartupMessageLast[0] == 0) << gStartupMessageLast;
        EXPECT_EQ(sPromptsShown, c.buttons ? 1 : 0);
        if (c.buttons) {
            EXPECT_EQ(sPromptButtons, c.buttons);
        }
        if (c.missing == DataFileNone) {
            EXPECT_TRUE(ran);
            EXPECT_EQ(gErrorReport.reportPending, 0u);
            // For example, data under SetupPath expects '1' for every file except the settings
            // file, and data under Path expects all '0'.
            std::string flags, expected;  // a digit a file
            for (int i = 0; i < DataFileCount; i++) {
                flags += char('0' + gDataFileSetupPathFlags[i]);
                expected += c.data == UnderSetupPath && i != DataFileSettings ? '1' : '0';
            }
            EXPECT_EQ(flags, expected);
            continue;
        }
        EXPECT_FALSE(ran);
        EXPECT_EQ(gErrorReport.reportPending, 1u);
        std::string name = DataFileNameTable[c.missing];
        name.replace(4, 1, "/");
        EXPECT_EQ(std::string(gErrorReport.message), "Missing or inaccessible data file\n" + name + ", looked for as\n" +
                                                          c.path + "/" + name + "\nand as\n" + source + "/" + name);
    }
    // The hooks and prompt words are reset so that later tests see the default dialog.
    gTextInputDialogHooks = TextInputDialogHooks{};
    gTextInputOkPrompt[0] = gTextInputCancelPrompt[0] = 0;
}

// The boundaries are inclusive: exactly 16 MiB (16u << 20) still gives quality 0, and one byte
// more gives 1. Exactly 32 MiB still gives 1, and one byte more gives 2 with 6 slots and 6
// channels.
TEST(SoundQuality, FromPhysicalMemory) {
    struct Case {
        uint32_t memory;
        uint8_t quality, slots, channels;
    } cases[] = {{16u << 20, 0, 2, 3}, {(16u << 20) + 1, 1, 4, 5}, {32u << 20, 1, 4, 5}, {(32u << 20) + 1, 2, 6, 6}};
    for (const Case& c : cases) {
        SoundQualityFromMemory(c.memory);
        EXPECT_EQ(gGameSettings.soundQuality, c.quality) << c.memory;
        EXPECT_EQ(gGameSettings.vehicleSoundSlots, c.slots);
        EXPECT_EQ(gGameSettings.effectChannels, c.channels);
    }
    // SoundQualityFromMemory writes the global settings, so the defaults are restored for later
    // tests.
    gGameSettings = GameSettingsDefaults();
}
