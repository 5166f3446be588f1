// Our own dialogs: the edit field, the file list, and the text-entry and
// file dialogs driven through queued events under the dummy video driver.
#include <gtest/gtest.h>
#include "tests/HashRecord.h"
#include "tests/TempDir.h"
#include "zpk/FileDialog.h"
#include "zpk/MessageBox.h"
#include "zpk/Shell.h"
#include "zpk/System.h"
#include "zpk/TextInputDialog.h"
#include "zpk/host/sdl/Dialogs.h"
#include "zpk/host/sdl/WindowHost.h"
#include <cstring>
#include <memory>
#include <string>
#include <vector>

TEST(DialogEditField, TypingBackspaceAndLimit) {
    EditField f;
    EditFieldInit(&f, "ab", 4);
    EXPECT_TRUE(EditFieldInsert(&f, 'c'));
    EXPECT_TRUE(EditFieldInsert(&f, 'd'));
    EXPECT_FALSE(EditFieldInsert(&f, 'e'));  // full at the limit
    EXPECT_STREQ(f.text, "abcd");
    EXPECT_FALSE(EditFieldInsert(&f, '\n'));
    EXPECT_TRUE(EditFieldBackspace(&f));
    EXPECT_STREQ(f.text, "abc");
    EditFieldSet(&f, "");
    EXPECT_FALSE(EditFieldBackspace(&f));
    // A start text longer than the limit is cut.
    EditFieldInit(&f, "123456", 3);
    EXPECT_STREQ(f.text, "123");
    // The limit never passes the field's own size.
    EditFieldInit(&f, "", 100000);
    for (int i = 0; i < 400; i++) EditFieldInsert(&f, 'x');
    EXPECT_EQ(f.length, (uint32_t)FilePathSize - 1);
}

TEST(DialogEditField, Utf8AndSelectedText) {
    EditField f;
    EditFieldInit(&f, "old", 10);
    f.selectedAll = true;
    // Characters the game's fonts have are kept as the game's bytes (the euro
    // sign is its 0xB5), others dropped (a CJK letter, the micro sign); the
    // selection is replaced.
    EXPECT_EQ(EditFieldInsertUtf8(&f, "\xC3\xA9t\xE2\x82\xAC\xE6\x97\xA5\xC2\xB5"), 3u);
    EXPECT_STREQ(f.text, "\xE9t\xB5");
    f.selectedAll = true;
    EXPECT_TRUE(EditFieldBackspace(&f));
    EXPECT_STREQ(f.text, "");
}

// Keys on a field holding "abcd" with the cursor at its end, as a table:
// what the text becomes and where the cursor stands.
TEST(DialogEditField, CursorKeysAndDeleteEditInside) {
    enum Op { Left, Right, Home, End, Del, Back, TypeX, SelectAll };
    struct Case {
        std::vector<Op> keys;
        const char* text;
        uint32_t cursor;
    };
    const Case cases[] = {
        {{Left, TypeX}, "abcXd", 4},
        {{Left, Left, Back}, "acd", 1},
        {{Left, Left, Del}, "abd", 2},
        {{Home, Del, Del}, "cd", 0},
        {{Home, Back}, "abcd", 0},            // nothing before the cursor
        {{Del}, "abcd", 4},                   // nothing after it
        {{Home, Right, TypeX, End, TypeX}, "aXbcdX", 6},
        {{Left, Left, Left, Left, Left}, "abcd", 0},
        {{Home, Right, Right, Right, Right, Right}, "abcd", 4},
        {{SelectAll, Del}, "", 0},            // a whole selection goes
        {{SelectAll, Left, TypeX}, "Xabcd", 1},  // a move ends the selection
        {{SelectAll, Right, TypeX}, "abcdX", 5},
    };
    for (const Case& k : cases) {
        EditField f;
        EditFieldInit(&f, "abcd", 8);
        for (Op op : k.keys) {
            switch (op) {
            case Left: EditFieldCursorMove(&f, EditMoveLeft); break;
            case Right: EditFieldCursorMove(&f, EditMoveRight); break;
            case Home: EditFieldCursorMove(&f, EditMoveHome); break;
            case End: EditFieldCursorMove(&f, EditMoveEnd); break;
            case Del: EditFieldDelete(&f); break;
            case Back: EditFieldBackspace(&f); break;
            case TypeX: EditFieldInsert(&f, 'X'); break;
            case SelectAll: f.selectedAll = true; break;
            }
        }
        EXPECT_STREQ(f.text, k.text) << k.text;
        EXPECT_EQ(f.length, std::strlen(k.text));
        EXPECT_EQ(f.cursor, k.cursor) << k.text;
    }
    // Inserting inside a full field is refused and moves nothing.
    EditField f;
    EditFieldInit(&f, "abcd", 4);
    EditFieldCursorMove(&f, EditMoveHome);
    EXPECT_FALSE(EditFieldInsert(&f, 'X'));
    EXPECT_STREQ(f.text, "abcd");
    EXPECT_EQ(f.cursor, 0u);
}

TEST(DialogFileList, FiltersSelectsAndScrolls) {
    TempDir d;
    d.Write("park1.sv4", "x");
    d.Write("PARK2.SV4", "x");
    d.Write("notes.txt", "x");
    d.Write("folder.SV4/inner.SV4", "x");
    auto list = std::make_unique<FileList>();
    std::string dir = d.path + "\\";
    ASSERT_EQ(FileListRead(list.get(), dir.c_str(), "*.SV4"), 2);
    EXPECT_STREQ(list->names[0], "PARK2.SV4");
    EXPECT_STREQ(list->names[1], "park1.sv4");
    EditField name;
    EditFieldInit(&name, "", FilePathSize - 1);
    EXPECT_TRUE(FileListSelect(list.get(), 1, &name));
    EXPECT_STREQ(name.text, "park1.sv4");
    EXPECT_EQ(list->selected, 1);
    EXPECT_FALSE(FileListSelect(list.get(), 2, &name));
    EXPECT_EQ(FileListRead(list.get(), dir.c_str(), "*.TD4"), 0);

    list->count = 30;
    list->top = 0;
    FileListScrollTo(list.get(), 20, 10);
    EXPECT_EQ(list->top, 11);
    FileListScrollTo(list.get(), 3, 10);
    EXPECT_EQ(list->top, 3);
}

TEST(DialogFileList, FilterPatternAndJoin) {
    char filter[32] = "Saved games\0*.SV4\0";
    EXPECT_STREQ(FileFilterPattern(filter), "*.SV4");
    char empty[4] = {};
    EXPECT_STREQ(FileFilterPattern(empty), "*.*");
    char out[FilePathSize];
    FileDialogPathJoin("C:\\Games\\", "a.SV4", out, sizeof out);
    EXPECT_STREQ(out, "C:\\Games\\a.SV4");
    FileDialogPathJoin("C:\\Games", "a.SV4", out, sizeof out);
    EXPECT_STREQ(out, "C:\\Games\\a.SV4");
    FileDialogPathJoin("C:\\Games\\", "/tmp/a.SV4", out, sizeof out);
    EXPECT_STREQ(out, "/tmp/a.SV4");
    FileDialogPathJoin("", "a.SV4", out, sizeof out);
    EXPECT_STREQ(out, "a.SV4");
}

TEST(DialogFileList, FolderShownInThePlayersOwnForm) {
    TempDir dir;
    dir.Write("Saved Games/x.SV4", "x");
    char out[FilePathSize];
    FileDialogFolderShown((dir.path + "\\saved games\\").c_str(), out, sizeof out);
    EXPECT_EQ(std::string(out), dir.path + "/Saved Games/");
    FileDialogFolderShown((dir.path + "\\New Folder").c_str(), out, sizeof out);
    EXPECT_EQ(std::string(out), dir.path + "/New Folder/");
    EXPECT_EQ(std::strchr(out, '\\'), nullptr);
}

// Video under the dummy driver with the hooks installed by hand, as a real
// driver would install them.
class DialogsOnDummyVideo : public ::testing::Test {
protected:
    EnvSet driver{"SDL_VIDEODRIVER", "dummy"};
    EnvSet headless{"QVN_HEADLESS", nullptr};
    void SetUp() override {
        if (!HostVideoStart()) GTEST_SKIP() << "no dummy video driver";
        // The dummy driver leaves the scripted answers in charge.
        ASSERT_EQ(gTextInputDialogHooks.run, nullptr);
        ASSERT_EQ(gFileDialogHook, nullptr);
        HostDialogHooksInstall();
        TextEntryDialogScriptClear();
        FileDialogScriptClear();
    }
    void TearDown() override {
        HostVideoStop();
        EXPECT_EQ(gTextInputDialogHooks.run, nullptr);
        EXPECT_EQ(gFileDialogHook, nullptr);
    }
};

TEST_F(DialogsOnDummyVideo, TextEntryTakesTypingWithinTheCallersCapacity) {
    HostEventQueueText("hello");
    HostEventQueueKey("Backspace");
    HostEventQueueText("p");
    HostEventQueueKey("Return");
    char buffer[5] = "";
    EXPECT_EQ(TextInputDialogRun("Title", "Prompt", buffer, sizeof buffer), TextInputOk);
    // Four characters fit; the fifth is refused, Backspace drops the fourth.
    EXPECT_STREQ(buffer, "help");
}

TEST_F(DialogsOnDummyVideo, TextEntryEditsAtTheCursorWithArrowsHomeEndAndDelete) {
    HostEventQueueText("Big Dipper");
    for (int i = 0; i < 7; i++) HostEventQueueKey("Left");
    HostEventQueueKey("Delete");  // the blank
    HostEventQueueText("-");
    HostEventQueueKey("Home");
    HostEventQueueKey("Delete");
    HostEventQueueText("Wi");
    HostEventQueueKey("Right");
    HostEventQueueKey("Backspace");
    HostEventQueueKey("End");
    HostEventQueueText("!");
    HostEventQueueKey("Return");
    char buffer[32] = "";
    EXPECT_EQ(TextInputDialogRun("Title", "Prompt", buffer, sizeof buffer), TextInputOk);
    EXPECT_STREQ(buffer, "Wig-Dipper!");
}

TEST_F(DialogsOnDummyVideo, EscapeCancelsAndLeavesTheBuffer) {
    HostEventQueueText("new");
    HostEventQueueKey("Escape");
    char buffer[16] = "old";
    EXPECT_EQ(TextInputDialogRun("Title", "Prompt", buffer, sizeof buffer), TextInputCancel);
    EXPECT_STREQ(buffer, "old");
}

TEST_F(DialogsOnDummyVideo, SaveAsksBeforeReplacingAFile) {
    TempDir d;
    d.Write("park.SV4", "old");
    std::string start = d.path + "\\park.SV4";
    char path[FilePathSize];
    // Without a box to show, the overwrite question is answered No: the
    // dialog stays, and a new name is then taken.
    std::snprintf(path, sizeof path, "%s", start.c_str());
    HostEventQueueKey("Return");
    for (int i = 0; i < 8; i++) HostEventQueueKey("Backspace");
    HostEventQueueText("new.SV4");
    HostEventQueueKey("Return");
    ASSERT_EQ(FileDialogRun(FileDialogSave, "Save", path, sizeof path, "*.SV4", "Saved games"), 1);
    EXPECT_EQ(std::string(path), d.path + "\\new.SV4");
    EXPECT_EQ(TempDir::Read(d / "park.SV4"), "old");

    // An open of a missing name does not end the dialog either.
    std::snprintf(path, sizeof path, "%s", start.c_str());
    HostEventQueueKey("Backspace");
    HostEventQueueKey("Return");
    HostEventQueueKey("Escape");
    EXPECT_EQ(FileDialogRun(FileDialogOpen, "Open", path, sizeof path, "*.SV4", "Saved games"), 0);
    // Down selects the listed file into the name; Return opens it.
    std::snprintf(path, sizeof path, "%s", (d.path + "\\").c_str());
    HostEventQueueKey("Down");
    HostEventQueueKey("Return");
    ASSERT_EQ(FileDialogRun(FileDialogOpen, "Open", path, sizeof path, "*.sv4", "Saved games"), 1);
    EXPECT_EQ(std::string(path), d.path + "\\park.SV4");
}

// The game writes every save as NAME.SV4 whatever extension is typed: the
// question is asked of that file, not of the name as typed.
TEST_F(DialogsOnDummyVideo, SaveAsksOfTheFileThatWillBeWritten) {
    TempDir d;
    d.Write("park.SV4", "old");
    for (const char* typed : {"park", "park.sv", "park.SVx"}) {
        SCOPED_TRACE(typed);
        std::string start = d.path + "\\";
        char path[FilePathSize];
        std::snprintf(path, sizeof path, "%s", start.c_str());
        HostEventQueueText(typed);
        HostEventQueueKey("Return");  // the question, answered No: the dialog stays
        HostEventQueueKey("Escape");
        EXPECT_EQ(FileDialogRun(FileDialogSave, "Save", path, sizeof path, "*.SV4", "Saved games"), 0);
        EXPECT_EQ(TempDir::Read(d / "park.SV4"), "old");
    }
    // A new name is taken with the extension the game gives it.
    char path0[FilePathSize];
    std::snprintf(path0, sizeof path0, "%s", (d.path + "\\").c_str());
    HostEventQueueText("fresh.txt");
    HostEventQueueKey("Return");
    ASSERT_EQ(FileDialogRun(FileDialogSave, "Save", path0, sizeof path0, "*.SV4", "Saved games"), 1);
    EXPECT_EQ(std::string(path0), d.path + "\\fresh.SV4");
    // A dot in a folder typed before the name is no extension.
    d.Write("old.parks/keep.txt", "x");
    std::snprintf(path0, sizeof path0, "%s", (d.path + "\\").c_str());
    HostEventQueueText("old.parks/fresh");
    HostEventQueueKey("Return");
    ASSERT_EQ(FileDialogRun(FileDialogSave, "Save", path0, sizeof path0, "*.SV4", "Saved games"), 1);
    EXPECT_EQ(std::string(path0), d.path + "\\old.parks/fresh.SV4");
}

// Load offers saved games only: a name typed without their extension gets
// it, whatever dots the name has; a name that ends in it stands as typed.
TEST_F(DialogsOnDummyVideo, OpenCompletesANameTypedWithoutItsExtension) {
    TempDir d;
    d.Write("park.SV4", "x");
    d.Write("my.park.SV4", "x");
    d.Write("sub/inner.SV4", "x");
    d.Write("old.parks/inner.SV4", "x");
    d.Write("park.txt", "x");
    struct Case {
        const char* typed;
        std::string opened;  // empty: not found, the dialog stays
    };
    const Case cases[] = {
        {"park", "park.SV4"},
        {"PARK", "PARK.SV4"},
        {"park.SV4", "park.SV4"},
        {"park.sv4", "park.sv4"},
        {"my.park", "my.park.SV4"},
        {"my.park.SV4", "my.park.SV4"},
        {"sub/inner", "sub/inner.SV4"},
        {"old.parks/inner", "old.parks/inner.SV4"},
        {"park.txt", ""},
        {"park.", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        char path[FilePathSize];
        std::snprintf(path, sizeof path, "%s", (d.path + "\\").c_str());
        HostEventQueueText(c.typed);
        HostEventQueueKey("Return");
        HostEventQueueKey("Escape");  // a missing file named, the dialog stays until then
        const int32_t chosen = FileDialogRun(FileDialogOpen, "Load Game", path, sizeof path, "*.SV4", "Saved games");
        if (c.opened.empty()) {
            EXPECT_EQ(chosen, 0);
            continue;
        }
        ASSERT_EQ(chosen, 1);
        EXPECT_EQ(std::string(path), d.path + "\\" + c.opened);
        // The Escape left over ends the next dialog.
        EXPECT_EQ(FileDialogRun(FileDialogOpen, "Load Game", path, sizeof path, "*.SV4", "Saved games"), 0);
    }
}

// A name too long for a path is refused, never cut: cut at the path's limit it
// would name another file, here one that exists.
TEST_F(DialogsOnDummyVideo, NameTooLongForAPathIsRefusedNotCut) {
    TempDir d;
    const std::string folder = d.path + "\\";
    const size_t room = FilePathSize - 1 - folder.size();  // what a cut path keeps of the name
    ASSERT_LE(room, 255u);
    d.Write(std::string(room, 'a'), "another park");
    d.Write(std::string(room - 4, 'b') + ".SV4", "another park");
    struct Case {
        const char* what;
        std::string typed;
        uint32_t kind;
    };
    const Case cases[] = {
        {"open, a name cut to an existing file", std::string(250, 'a'), FileDialogOpen},
        {"open, the extension cut off", std::string(room - 4, 'b') + ".SV4xyz", FileDialogOpen},
        {"save, a name cut to a new file", std::string(250, 'c'), FileDialogSave},
        {"a name longer than the field", std::string(300, 'c'), FileDialogOpen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        char path[FilePathSize];
        std::snprintf(path, sizeof path, "%s", folder.c_str());
        HostEventQueueText(c.typed.c_str());
        HostEventQueueKey("Return");  // refused: the dialog stays
        HostEventQueueKey("Escape");
        EXPECT_EQ(FileDialogRun(c.kind, "Load Game", path, sizeof path, "*.SV4", "Saved games"), 0);
    }
}

// A message box's lines are broken to fit the screen: at a blank where there
// is one, else hard; the lines the text gives are kept, and the result is bounded.
TEST(DialogMessageBox, LongLinesAreBrokenToFitTheScreen) {
    struct Case {
        const char* what;
        std::string text;
        size_t capacity;
        std::string wrapped;
    };
    const std::string name(130, 'n');
    const Case cases[] = {
        {"short lines stay", "park.SV4\nFile not found.", 256, "park.SV4\nFile not found."},
        {"a long name, hard", name + "\nFile not found.", 256,
         name.substr(0, 60) + "\n" + name.substr(60, 60) + "\n" + name.substr(120) + "\nFile not found."},
        {"words at a blank", std::string(40, 'w') + " " + std::string(40, 'x'), 256,
         std::string(40, 'w') + "\n" + std::string(40, 'x')},
        {"bounded", name, 20, name.substr(0, 19)},
    };
    for (const Case& c : cases) {
        char out[512];
        ASSERT_LE(c.capacity, sizeof out);
        MessageTextWrap(c.text.c_str(), out, c.capacity, 60);
        EXPECT_EQ(std::string(out), c.wrapped) << c.what;
    }
}

// The drawn text-entry dialog, compared by a hash of its pixels (tests/HashRecord.h).
TEST(DialogPicture, TextEntryLooksAsBefore) {
    int w, h;
    HostTextDialogSize(&w, &h);
    // The snapshot is drawn over the empty picture.
    const std::vector<uint32_t> blank((size_t)w * h, 0);
    std::vector<uint32_t> pixels = blank;
    TextInputDialogRequest request{"Quorvane", "Please insert the Quorvane CD-ROM, or type where it is:", "OK",
                                   "Cancel", nullptr, 255};
    ASSERT_TRUE(HostTextDialogSnapshot(request, "D:\\", pixels.data()));
    uint32_t hash = 2166136261u;  // FNV-1a over the pixels
    for (size_t i = 0; i < (size_t)w * h; i++) {
        hash ^= pixels[i] & 0xFFFFFF;
        hash *= 16777619u;
    }
    auto bytes = [](const std::vector<uint32_t>& v) {
        return std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(v.data()), v.size() * sizeof v[0]);
    };
    PictureHashExpect("TextEntryDialog", bytes(pixels), bytes(blank), hash, 0x697dae37u, [&](const std::string& path) {
        return HostImageSave((path + ".bmp").c_str(), pixels.data(), w, h) ? path + ".bmp" : std::string();
    });
}

// A file dialog over the main window takes the pointer's moves; once it is
// gone the window is told where the pointer was left, not left to think it
// rests where the menu was clicked.
TEST_F(DialogsOnDummyVideo, AFileDialogOverTheMainWindowTellsItWhereThePointerWent) {
    ASSERT_EQ(HostBackendStart(DisplayBackendDirectDraw, 640, 480, 8, 0, 0, 0), 1);
    gMousePosition = {20, 40};  // where the menu item was clicked
    HostEventQueueMotion(350, 260);
    HostEventQueueMotion(400, 300);
    HostEventQueueKey("Escape");
    char path[FilePathSize] = "";
    EXPECT_EQ(FileDialogRun(FileDialogSave, "Save", path, sizeof path, "*.SV4", "Saved games"), 0);
    EXPECT_EQ(gMousePosition.x, 400);
    EXPECT_EQ(gMousePosition.y, 300);
}

TEST_F(DialogsOnDummyVideo, ModelessEntryOverTheMainWindow) {
    ASSERT_EQ(HostBackendStart(DisplayBackendDirectDraw, 640, 480, 8, 0, 0, 0), 1);
    char buffer[8] = "abc";
    uint32_t done = 7, result = 0;
    ASSERT_EQ(TextInputDialogOpen("Name", "Type a name", buffer, sizeof buffer, &done, &result), 1);
    EXPECT_EQ(done, 0u);
    EXPECT_EQ(TextInputDialogIsOpen(), 1);
    // The start text is selected: typing replaces it.
    HostEventQueueText("Parkland");
    HostEventQueueKey("Return");
    HostEventsPump();
    EXPECT_EQ(done, 1u);
    EXPECT_EQ(result, (uint32_t)TextInputOk);
    EXPECT_STREQ(buffer, "Parklan");
    EXPECT_EQ(TextInputDialogIsOpen(), 0);
}
