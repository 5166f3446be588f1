// Keys in the running game: the default shortcuts and what they do, changing
// a shortcut in its window, scrolling by the arrow keys and the screen edge,
// and the screenshot key's PCX file.
#include "tests/GameDriver.h"
#include "engine/GameCommand.h"
#include "engine/GameState.h"
#include "engine/Settings.h"
#include "engine/StringIds.h"
#include "ui/ErrorWindow.h"
#include "ui/Keyboard.h"
#include "render/TextFormat.h"
#include "ui/Screenshot.h"
#include "ui/Tool.h"
#include "world/LandWindow.h"
#include "ui/ViewportWindow.h"
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {
// Fixture for every keyboard test here; each test drives the running game through the GameDriver
// helpers it inherits.
class Keyboard : public GameDriver {
protected:
    // Walks the live window array from gWindows up to gWindowNextSlot and counts the windows
    // without WindowFlagsStick, so a game whose windows are all stuck counts 0.
    static int FloatingWindows() {
        int n = 0;
        for (Window* w = gWindows; w != gWindowNextSlot; ++w) n += !(w->flags & WindowFlagsStick);
        return n;
    }
};

// One row of the shortcut table: the key code, the modifiers held with it, and the window class
// the key should open.
struct ShortcutCase {
    const char* name;
    uint32_t key;
    bool shift, ctrl;
    uint8_t opens;  // the window class expected, or 0xFF for none
};
// The modifier rows reuse F, the finances key, to show that a binding fires only when its
// modifiers match exactly. F5 is written as KeyF1 + 4, which relies on the F-key codes being
// consecutive.
const ShortcutCase ShortcutCases[] = {
    {"F finances", 'F', false, false, WindowClassFinances},
    {"R ride list", 'R', false, false, WindowClassRideList},
    {"S staff list", 'S', false, false, WindowClassStaffList},
    {"F5 new ride", KeyF1 + 4, false, false, WindowClassNewRide},
    {"F1 land", KeyF1, false, false, WindowClassLand},
    {"CTRL+F nothing", 'F', false, true, 0xFF},
    {"SHIFT+F nothing", 'F', true, false, 0xFF},
    {"Q nothing", 'Q', false, false, 0xFF},
};

TEST_F(Keyboard, DefaultShortcutsOpenTheirWindowsAndModifiersMustMatch) {
    // These slots are checked first because the loop depends on slot 1, SHIFT + Backspace, to
    // clear the screen after every case.
    EXPECT_EQ(gGameSettings.shortcuts[1].key, KeyBackspace);
    EXPECT_EQ(gGameSettings.shortcuts[1].modifier, ShortcutModifierShift);
    EXPECT_EQ(gGameSettings.shortcuts[30].key, KeyTab);
    for (const ShortcutCase& c : ShortcutCases) {
        SCOPED_TRACE(c.name);
        // The count is taken before the key so that a no-window case passes only if the count
        // stays unchanged.
        const int before = FloatingWindows();
        Key(c.key, c.shift, c.ctrl);
        if (c.opens == 0xFF) {
            EXPECT_EQ(FloatingWindows(), before);
        } else {
            EXPECT_NE(WindowFindByClass(c.opens, 0), nullptr);
        }
        // Any tool a shortcut started is cancelled so it cannot carry into the next case.
        ToolCancel();
        Key(KeyBackspace, true);  // SHIFT + Backspace: every floating window closes
        EXPECT_EQ(FloatingWindows(), 0);
    }
}

TEST_F(Keyboard, ViewShortcutsToggleFlagsAndTurnTheView) {
    // The starting flags are saved so that XOR afterwards shows only the bits the keys flipped.
    // Pressing 1 twice restores underground, so after 7 gridlines is the only difference.
    const uint16_t flags = MainView()->viewport->flags;
    Key('1');
    EXPECT_EQ(MainView()->viewport->flags ^ flags, ViewFlagUnderground);
    Key('1');
    Key('7');
    EXPECT_EQ(MainView()->viewport->flags ^ flags, ViewFlagGridlines);
    // One Page Up step takes the zoom from 0 to 1, and Return turns the rotation from 0 to 1.
    Key(KeyPageUp);
    EXPECT_EQ(MainView()->viewport->zoom, 1);
    Key(KeyReturn);
    EXPECT_EQ(gViewRotation, 1);
    Key(KeyPause);
    EXPECT_TRUE(gPauseFlags & PauseFlagPlayer);
}

TEST_F(Keyboard, BackspaceClosesTheTopmostWindowOnly) {
    // R's window opens after F's, so R's is the topmost one that plain Backspace should close.
    Key('F');
    Key('R');
    ASSERT_EQ(FloatingWindows(), 2);
    Key(KeyBackspace);
    EXPECT_EQ(WindowFindByClass(WindowClassRideList, 0), nullptr);
    EXPECT_NE(WindowFindByClass(WindowClassFinances, 0), nullptr);
}

TEST_F(Keyboard, EscapeClosesAnErrorWindowBeforeTheTool) {
    Key(KeyF1);
    ASSERT_TRUE(LandToolIsActive());
    // Both keys are tried with an error window over an active land tool. The first Escape must
    // close the window and leave the tool, and the second must end the tool.
    ErrorWindowOpen(StringScreenshotFailed, StringIdNone);
    ASSERT_NE(WindowFindByClass(WindowClassError, 0), nullptr);
    Key(KeyEscape);
    EXPECT_EQ(WindowFindByClass(WindowClassError, 0), nullptr);
    EXPECT_TRUE(LandToolIsActive());
    Key(KeyEscape);
    EXPECT_FALSE(LandToolIsActive());
}

TEST_F(Keyboard, ChangedShortcutTakesItsKeyFromTheOtherAndIsSaved) {
    ShortcutsWindowOpen();
    Window* list = WindowFindByClass(WindowClassKeyboardShortcuts, 0);
    ASSERT_NE(list, nullptr);
    // A frame runs between steps so the window is redrawn with its new state before any click is
    // aimed at it.
    Frames(1);
    // Row 25 ("Show Rides List") lies beyond the view: scroll it into reach.
    const Widget& view = list->widgets[3];
    list->scrollAreas[0].verticalOffset = 100;
    WindowInvalidate(list);
    Frames(1);
    // Rows are 10 pixels apart from 1 below the view's top. Row 25 starts at 251, minus the 100
    // scrolled, plus 4 to land inside the row, which puts the click 155 pixels below view.top.
    Click(list->x + view.left + 20, list->y + view.top + 1 + 25 * 10 - 100 + 4);
    ASSERT_NE(WindowFindByClass(WindowClassChangeShortcut, 0), nullptr);
    EXPECT_EQ(gShortcutBeingChanged, 25);
    // With the change window open, the next key and its modifiers become the binding for slot 25,
    // and the window closes.
    Key('F', false, true);  // CTRL + F
    EXPECT_EQ(WindowFindByClass(WindowClassChangeShortcut, 0), nullptr);
    EXPECT_EQ(gGameSettings.shortcuts[25].key, 'F');
    EXPECT_EQ(gGameSettings.shortcuts[25].modifier, ShortcutModifierCtrl);
    Key('F', false, true);
    EXPECT_NE(WindowFindByClass(WindowClassRideList, 0), nullptr);
    WindowCloseByClass(WindowClassRideList, 0);
    // Slot 25 no longer holds R, so R opens nothing.
    Key('R');  // R no longer lists the rides
    EXPECT_EQ(WindowFindByClass(WindowClassRideList, 0), nullptr);

    // Giving CTRL + F to the finances entry takes it from the rides list.
    Window* again = WindowFindByClass(WindowClassKeyboardShortcuts, 0);
    ASSERT_NE(again, nullptr);
    // The same offset reaches row 23: 1 + 230 - 100 + 4 = 135 below the view's top. The list
    // window stayed open after the first change.
    Click(again->x + view.left + 20, again->y + view.top + 1 + 23 * 10 - 100 + 4);
    ASSERT_EQ(gShortcutBeingChanged, 23);
    Key('F', false, true);
    EXPECT_EQ(gGameSettings.shortcuts[23].key, 'F');
    // Only one slot may hold a key combination, so the slot that had CTRL + F before is cleared to
    // ShortcutKeyNone.
    EXPECT_EQ(gGameSettings.shortcuts[25].key, ShortcutKeyNone);

    // The file holds it for the next start.
    const GameSettings now = gGameSettings;
    std::memset(gGameSettings.shortcuts, 0, sizeof gGameSettings.shortcuts);
    SettingsLoad();
    EXPECT_EQ(std::memcmp(gGameSettings.shortcuts, now.shortcuts, sizeof now.shortcuts), 0);
}

TEST_F(Keyboard, ResetKeysRestoresTheDefaults) {
    // Slot 23 is blanked first so the check after clicking widget 4 proves the reset put F back.
    gGameSettings.shortcuts[23] = ShortcutKey{ShortcutKeyNone, ShortcutKeyNone};
    ShortcutsWindowOpen();
    Window* list = WindowFindByClass(WindowClassKeyboardShortcuts, 0);
    ASSERT_NE(list, nullptr);
    ClickWidget(*list, 4);
    EXPECT_EQ(gGameSettings.shortcuts[23].key, 'F');
}

// Holding Left and Up for one frame moves the view target by 8 << zoom on each axis, so 8 at zoom
// 0 and 32 at zoom 2.
TEST_F(Keyboard, ArrowKeysScrollDiagonallyByTheZoom) {
    for (int zoom : {0, 2}) {
        SCOPED_TRACE(zoom);
        Window* view = MainView();
        while (view->viewport->zoom < zoom) ViewportZoomOut(*view);
        Frames(1);
        const int16_t x = view->viewTargetX, y = view->viewTargetY;
        Hold(ScanLeft, true);
        Hold(ScanUp, true);
        Frames(1);
        Hold(ScanLeft, false);
        Hold(ScanUp, false);
        view = MainView();
        EXPECT_EQ(view->viewTargetX, x - (8 << zoom));
        EXPECT_EQ(view->viewTargetY, y - (8 << zoom));
    }
}

TEST_F(Keyboard, ScreenEdgeScrollsOnlyInAFullScreenMode) {
    gGameSettings.edgeScroll = 1;
    for (uint8_t mode : {uint8_t{0}, uint8_t{1}, DisplayModeNotChosen}) {
        SCOPED_TRACE(mode);
        gGameSettings.displayMode = mode;
        const int16_t x = MainView()->viewTargetX;
        // The cursor sits at x = 0, the left edge. Only display mode 1 scrolls, by 8 to the left;
        // mode 0 and DisplayModeNotChosen leave the view where it was.
        Frame(0, 200);
        EXPECT_EQ(MainView()->viewTargetX, mode == 1 ? x - 8 : x);
    }
    // The display mode is set back to 0 so later tests are not left in mode 1.
    gGameSettings.displayMode = 0;
}

TEST_F(Keyboard, KeyDuringPlaybackOnlyStopsIt) {
    // During playback a key press only switches recording off; the finances shortcut does not
    // fire.
    gInputRecordMode = InputRecordPlayback;
    Key('F');
    EXPECT_EQ(gInputRecordMode, InputRecordOff);
    EXPECT_EQ(WindowFindByClass(WindowClassFinances, 0), nullptr);
}

// Reads the whole file as bytes. A file that cannot be opened gives an empty vector, so the size
// checks fail instead of throwing.
std::vector<uint8_t> FileBytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), {});
}

TEST_F(Keyboard, ScreenshotFillsTheFirstFreeNumberAndSaysSo) {
    const std::string dir = game.install.dir.path + "/";
    // SCR1 and SCR3 are taken, so 2 is the first free number. Each holds the 3 bytes "old", which
    // the size check below relies on.
    for (const char* name : {"SCR1.PCX", "SCR3.PCX"}) std::ofstream(dir + name) << "old";
    FileMenuChoose(4);
    Frames(10);
    const std::vector<uint8_t> pcx = FileBytes(dir + "SCR2.PCX");
    // The file must be larger than the 128-byte PCX header plus the 769-byte palette block (0x0C
    // and 768 RGB bytes), so it holds at least one pixel byte.
    ASSERT_GT(pcx.size(), 128u + 769u);
    // Header fields are checked: manufacturer 0x0A, 8 bits per pixel, inclusive xmax and ymax
    // (size minus 1, little-endian), and bytes per line equal to the width.
    EXPECT_EQ(pcx[0], 0x0A);
    EXPECT_EQ(pcx[3], 8);
    EXPECT_EQ(pcx[8] | pcx[9] << 8, gScreenSize.width - 1);
    EXPECT_EQ(pcx[10] | pcx[11] << 8, gScreenSize.height - 1);
    EXPECT_EQ(pcx[66] | pcx[67] << 8, gScreenSize.width);
    EXPECT_EQ(pcx[pcx.size() - 769], 0x0C);
    EXPECT_EQ(FileBytes(dir + "SCR3.PCX").size(), 3u);  // untouched
    const Window* error = WindowFindByClass(WindowClassError, 0);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->classVariables[ErrorWindowVarTitle], StringScreenshotSaved);

    // Decoded, the rows give back the screen as it was drawn.
    size_t at = 128;
    size_t pixels = 0;
    while (at < pcx.size() - 769) {
        const uint8_t b = pcx[at++];
        if ((b & 0xC0) == 0xC0) {
            pixels += b & 0x3F;
            ++at;
        } else {
            ++pixels;
        }
    }
    EXPECT_EQ(pixels, (size_t)gScreenSize.width * gScreenSize.height);
}

// A name that cannot be made (a folder where the temporary or the picture
// would go) is passed over for the next number, and the message names the
// file written.
TEST_F(Keyboard, ScreenshotPassesOverNamesThatCannotBeMade) {
    const std::string dir = game.install.dir.path + "/";
    // The directory named SCR1.PCX.TMP blocks the temporary file for shot 1, and the directory
    // named SCR2.PCX blocks the picture for shot 2. So the two shots land on 3 and 4.
    std::filesystem::create_directory(dir + "SCR1.PCX.TMP");
    std::filesystem::create_directory(dir + "SCR2.PCX");
    for (int shot : {3, 4}) {
        FileMenuChoose(4);
        Frames(10);
        EXPECT_GT(FileBytes(dir + "SCR" + std::to_string(shot) + ".PCX").size(), 128u + 769u) << shot;
        const Window* error = WindowFindByClass(WindowClassError, 0);
        ASSERT_NE(error, nullptr);
        char title[TextBufferSize], text[TextBufferSize];
        ErrorWindowTextsFormat(*error, title, text, sizeof title);
        // The formatted title must quote the name of the file actually written.
        EXPECT_NE(std::string(title).find("'SCR" + std::to_string(shot) + ".PCX'"), std::string::npos) << title;
        WindowClose(*WindowFindByClass(WindowClassError, 0));
    }
    // Passing over a blocked name leaves the blocking folder empty and leaves no temporary file
    // behind for number 2.
    EXPECT_TRUE(std::filesystem::is_empty(dir + "SCR1.PCX.TMP"));
    EXPECT_FALSE(std::filesystem::exists(dir + "SCR2.PCX.TMP"));
}

// File names take the number as plain decimal, all the way up.
TEST(Screenshot, FileNamesArePlainNumbers) {
    // The numbers run up to 65535, the largest uint16_t, with no padding or wrap.
    const struct {
        uint16_t number;
        const char* name;
    } cases[] = {{1, "SCR1.PCX"}, {999, "SCR999.PCX"}, {1000, "SCR1000.PCX"}, {32768, "SCR32768.PCX"},
                 {65535, "SCR65535.PCX"}};
    for (const auto& c : cases) {
        char name[32];
        ScreenshotFileName(c.number, name, sizeof name);
        EXPECT_STREQ(name, c.name);
    }
}

struct PcxCase {
    const char* name;
    std::vector<uint8_t> row;
    std::vector<uint8_t> encoded;
};

TEST(Pcx, RowsEncodeAsRunsThatStopAt63AndNeverHoldARunByte) {
    // 100 fives split as 63 + 37, giving 0xFF (0xC0|63) and 0xE5 (0xC0|37), each followed by 5. A
    // lone 0xC5 has its top bits set, so it must be written as a run of one, 0xC1 0xC5. 0xBF stays
    // below 0xC0, so it is written as is.
    const PcxCase cases[] = {
        {"100 of 5", std::vector<uint8_t>(100, 5), {0xFF, 0x05, 0xE5, 0x05}},
        {"one 0xC5", {0xC5}, {0xC1, 0xC5}},
        {"single values", {1, 2, 3}, {1, 2, 3}},
        {"pair then single", {7, 7, 0xBF}, {0xC2, 7, 0xBF}},
    };
    for (const PcxCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> out;
        PcxEncodeRow(c.row.data(), c.row.size(), out);
        EXPECT_EQ(out, c.encoded);
    }
}
}  // namespace
