// Saved-game names with letters beyond ASCII, through our own file dialogs
// under the dummy video driver and the game's own save and load: typed, shown
// in the game's characters, written as UTF-8, listed and loaded again; a name
// on disk that is no UTF-8 still lists and loads.
#include "tests/Harness.h"
#include "ui/Dropdown.h"
#include "ui/ErrorWindow.h"
#include "ui/MainWindows.h"
#include "ui/MainWindowsParts.h"
#include "ui/SaveFileAsk.h"
#include "ui/Window.h"
#include "engine/DataFiles.h"
#include "engine/GameFlags.h"
#include "zpk/Shell.h"
#include "zpk/MessageBox.h"
#include "zpk/TextCharacters.h"
#include "zpk/host/sdl/Dialogs.h"
#include "zpk/host/sdl/WindowHost.h"
#include <filesystem>
#include <fstream>
#include <string>

namespace {

class SaveNames : public ::testing::Test {
protected:
    StandInGame game;
    EnvSet driver{"SDL_VIDEODRIVER", "dummy"};
    EnvSet headless{"QVN_HEADLESS", nullptr};
    void SetUp() override {
        StandInGame::Start();  // headless: the dialogs show in a window of their own
        if (!HostVideoStart()) GTEST_SKIP() << "no dummy video driver";
        HostDialogHooksInstall();
    }
    void TearDown() override { HostVideoStop(); }

    // The saved games' folder as this system names it.
    static std::string Folder() {
        char out[FilePathSize];
        FilePathShown(gSavedGamesPath, out, sizeof out);
        std::string s = out;
        if (!s.empty() && s.back() != '/') s += '/';
        return s;
    }
    static void SavedGamesEmpty() {
        for (const auto& e : std::filesystem::directory_iterator(Folder())) std::filesystem::remove_all(e.path());
    }
    // The next file dialog's name field cleared and the name typed, then Return.
    static void NameTyped(const char* name) {
        for (int i = 0; i < 80; i++) HostEventQueueKey("Backspace");
        HostEventQueueText(name);
        HostEventQueueKey("Return");
    }
    // The file menu opened from the toolbar and one of its items clicked.
    static void FileMenuChoose(int item) {
        StandInGame::ClickWidget(WindowFindByClass(WindowClassTopToolbar, 0), TopToolbarFile);
        const Window* menu = WindowFindByClass(WindowClassDropdown, 0);
        ASSERT_NE(menu, nullptr);
        const int32_t x = menu->x + menu->width / 2;
        for (int32_t y = menu->y; y < menu->y + menu->height; ++y)
            if (DropdownItemAt(x, y) == item) return StandInGame::Click(x, y + 1);
        FAIL() << "no item " << item;
    }
    static bool SaveFailedShown() {
        const Window* error = WindowFindByClass(WindowClassError, 0);
        return error && error->classVariables[ErrorWindowVarTitle] == StringIdGameSaveFailed;
    }
    // The one saved game listed, picked from the list of the Load dialog and loaded.
    static bool LoadTheListedGame(std::string* chosen) {
        HostEventQueueKey("Down");
        HostEventQueueKey("Return");
        if (!LoadGameAskFileName()) return false;
        *chosen = gLoadSaveFileName;
        return HarnessLoadEndsFrame();
    }
};

TEST_F(SaveNames, TypedShownWrittenListedAndLoaded) {
    struct Case {
        const char* typed;  // UTF-8, as the window system types it
        std::string shown;  // the game's characters the name field shows
        std::string disk;   // the saved game's file name
    };
    const Case cases[] = {
        {"caf\xC3\xA9", "caf\xE9", "caf\xC3\xA9.SV4"},
        {"Zo\xC3\xAB & \xC3\x85sa", "Zo\xEB & \xC5sa", "Zo\xC3\xAB & \xC3\x85sa.SV4"},
        {"\xE2\x82\xAC" "5 Park", "\xB5" "5 Park", "\xE2\x82\xAC" "5 Park.SV4"},
        // Accented capitals stay capitals.
        {"Caf\xC3\xA9 \xC3\x9Cn\xC3\xAF \xC3\x9C" "ber", "Caf\xE9 \xDCn\xEF \xDC" "ber",
         "Caf\xC3\xA9 \xC3\x9Cn\xC3\xAF \xC3\x9C" "ber.SV4"},
        {"\xC3\x80LA \xC3\x89T\xC3\x89 \xC3\x98RE", "\xC0LA \xC9T\xC9 \xD8RE", "\xC3\x80LA \xC3\x89T\xC3\x89 \xC3\x98RE.SV4"},
        // Letters the game's fonts lack show as '?' and are kept as typed.
        {"\xE6\x97\xA5\xE6\x9C\xAC", "??", "\xE6\x97\xA5\xE6\x9C\xAC.SV4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.disk);
        SavedGamesEmpty();
        EditField field;
        EditFieldInit(&field, "", FilePathSize - 1, true);
        EditFieldInsertUtf8(&field, c.typed);
        char shown[FilePathSize];
        uint32_t cursor;
        EditFieldShown(field, shown, sizeof shown, &cursor);
        EXPECT_EQ(std::string(shown), c.shown);
        EXPECT_EQ(cursor, c.shown.size());

        // The Save dialog offers the park's name: it is cleared, the name typed.
        for (int i = 0; i < 80; i++) HostEventQueueKey("Backspace");
        HostEventQueueText(c.typed);
        HostEventQueueKey("Return");
        ASSERT_TRUE(SaveGameWithDialog());
        ASSERT_TRUE(std::filesystem::exists(Folder() + c.disk));

        auto list = std::make_unique<FileList>();
        ASSERT_EQ(FileListRead(list.get(), gSavedGamesPath, "*.SV4"), 1);
        EXPECT_EQ(std::string(list->names[0]), c.disk);
        TextShownFromUtf8(list->names[0], FilePathSize, shown, sizeof shown);
        EXPECT_EQ(std::string(shown), c.shown + ".SV4");

        std::string chosen;
        EXPECT_TRUE(LoadTheListedGame(&chosen));
        EXPECT_TRUE(chosen.ends_with(c.disk)) << chosen;
    }
}

// A saved game whose name is no UTF-8 (written by another program in a
// one-byte character set) is listed with '?' for its odd byte and loads.
TEST_F(SaveNames, ANameThatIsNoUtf8StillListsAndLoads) {
    SavedGamesEmpty();
    for (int i = 0; i < 80; i++) HostEventQueueKey("Backspace");
    HostEventQueueText("park");
    HostEventQueueKey("Return");
    ASSERT_TRUE(SaveGameWithDialog());
    const std::string odd = "caf\xE9.SV4";
    std::filesystem::rename(Folder() + "park.SV4", Folder() + odd);

    auto list = std::make_unique<FileList>();
    ASSERT_EQ(FileListRead(list.get(), gSavedGamesPath, "*.SV4"), 1);
    char shown[FilePathSize];
    TextShownFromUtf8(list->names[0], FilePathSize, shown, sizeof shown);
    EXPECT_STREQ(shown, "caf?.SV4");
    std::string chosen;
    EXPECT_TRUE(LoadTheListedGame(&chosen));
    EXPECT_TRUE(chosen.ends_with(odd)) << chosen;
}

// A save into a folder that does not exist fails, and leaves the next Save
// dialogs in Saved Games: a plain name saves there, and so does the quit
// prompt's "Save Game", which then quits.
TEST_F(SaveNames, AFailedSaveLeavesTheNextDialogInSavedGames) {
    SavedGamesEmpty();
    NameTyped("nodir/sub");
    FileMenuChoose(1);
    EXPECT_TRUE(SaveFailedShown());
    EXPECT_FALSE(std::filesystem::exists(Folder() + "nodir"));

    NameTyped("plain");
    FileMenuChoose(1);
    EXPECT_TRUE(std::filesystem::exists(Folder() + "plain.SV4"));

    NameTyped("nodir/sub");
    FileMenuChoose(1);
    EXPECT_TRUE(SaveFailedShown());
    gTicksSinceSave = 5000;  // long enough ago for the quit to ask
    FileMenuChoose(9);
    const Window* prompt = WindowFindByClass(WindowClassSavePrompt, 0);
    ASSERT_NE(prompt, nullptr);
    NameTyped("on the way out");
    StandInGame::ClickWidget(prompt, 3);  // "Save Game"
    EXPECT_TRUE(std::filesystem::exists(Folder() + "on the way out.SV4"));
    EXPECT_TRUE(ApplicationQuitPosted());
    ApplicationQuitReset();
}

// Saving over a saved game asks first, naming the file as the disk spells
// it, whatever the case of the letters typed, accented ones too; Yes
// replaces that file and makes no second one.
std::string sAsked;

TEST_F(SaveNames, SavingOverAGameAsksFirstWhateverTheCaseTyped) {
    struct Case {
        const char* saved;
        const char* typed;
    };
    const Case cases[] = {
        {"Caf\xC3\xA9 \xC3\x9Cn\xC3\xAF", "Caf\xC3\xA9 \xC3\x9Cn\xC3\xAF"},
        {"Caf\xC3\xA9 \xC3\x9Cn\xC3\xAF", "caf\xC3\xA9 \xC3\xBCn\xC3\xAF"},
        {"Caf\xC3\xA9 \xC3\x9Cn\xC3\xAF", "CAF\xC3\x89 \xC3\x9CN\xC3\x8F"},
        {"park", "PARK"},
    };
    gMessageBoxHook = [](const char*, const char* text, uint32_t) -> int {
        sAsked = text;
        return MessageBoxResultYes;
    };
    int32_t marker = 5000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        SavedGamesEmpty();
        NameTyped(c.saved);
        ASSERT_TRUE(SaveGameWithDialog());
        sAsked.clear();
        gGameState.park.cash = ++marker;
        NameTyped(c.typed);
        ASSERT_TRUE(SaveGameWithDialog());
        const std::string disk = std::string(c.saved) + ".SV4";
        EXPECT_EQ(sAsked.substr(0, sAsked.find('\n')), disk + " already exists.");

        auto list = std::make_unique<FileList>();
        ASSERT_EQ(FileListRead(list.get(), gSavedGamesPath, "*.SV4"), 1);
        EXPECT_EQ(std::string(list->names[0]), disk);
        gGameState.park.cash = 0;
        std::string chosen;
        EXPECT_TRUE(LoadTheListedGame(&chosen));
        EXPECT_EQ(gGameState.park.cash, marker);
    }
}

// A save that fails shows "Game Save Failed!" and says on standard error
// why, in the system's words; a saved game too large for any park, chosen
// in the Load dialog, is said to be too large.
TEST_F(SaveNames, FailuresSayWhyOnStandardError) {
    struct Case {
        const char* typed;
        const char* said;
    };
    const Case cases[] = {
        {"nodir/sub", "Saved Games/nodir/sub.SV4 could not be written: No such file or directory"},
        {"a folder", "Saved Games/a folder.SV4 could not be written: Is a directory"},
    };
    SavedGamesEmpty();
    std::filesystem::create_directory(Folder() + "a folder.SV4");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        NameTyped(c.typed);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(SaveGameWithDialog());
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        EXPECT_TRUE(SaveFailedShown());
    }

    const std::string huge = Folder() + "Huge.SV4";
    { std::ofstream(huge).put('x'); }
    std::filesystem::resize_file(huge, uintmax_t{1} << 32);  // sparse: no disk
    NameTyped("Huge");
    testing::internal::CaptureStderr();
    gTicksSinceSave = 0;  // loads without asking
    FileMenuChoose(0);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("Huge.SV4: too large: 4294967296 bytes"), std::string::npos) << said;
    const Window* error = WindowFindByClass(WindowClassError, 0);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->classVariables[ErrorWindowVarTitle], StringIdGameLoadFailed);
}

}  // namespace
