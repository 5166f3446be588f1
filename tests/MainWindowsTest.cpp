// The main windows in the running game: the park in the main view at
// start-up, scrolling, the toolbar buttons and menus, the save prompt, and a
// park saved and loaded through the file dialogs.
#include <gtest/gtest.h>
#include "tests/Harness.h"
#include "engine/DataFiles.h"
#include "engine/GameCommand.h"
#include "engine/GameFlags.h"
#include "engine/GameState.h"
#include "engine/InputRecord.h"
#include "engine/MapElementStore.h"
#include "engine/SavedGame.h"
#include "park/Finance.h"
#include "engine/Settings.h"
#include "game/GameFrame.h"
#include "render/Screen.h"
#include "render/Viewport.h"
#include "ui/Dropdown.h"
#include "ui/ErrorWindow.h"
#include "ui/MouseInput.h"
#include "ui/MainWindows.h"
#include "ui/Tool.h"
#include "ui/Window.h"
#include "world/LandWindow.h"
#include "world/Surface.h"
#include "zpk/FileDialog.h"
#include "zpk/InputQueues.h"
#include "zpk/InputDevices.h"
#include "zpk/Shell.h"
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>

namespace {
MouseDeviceData sMouse;
GameState sSnapshot;

class MainWindows : public ::testing::Test {
protected:
    StandInGame game;

    void SetUp() override {
        sMouse = {};
        // Hooks and mouse state from an earlier test are cleared first; the replacements all
        // report success, and they are all in place before InputDevicesStart runs.
        gInputDeviceHooks = {};
        gInputDeviceHooks.systemCreate = [] { return true; };
        gInputDeviceHooks.mouseCreate = [] { return true; };
        gInputDeviceHooks.mouseAcquire = [] { return true; };
        // Each read copies sMouse out and then zeroes its motion, so a relative movement set by
        // Frame is reported for one poll only and a later frame without dx or dy moves nothing.
        gInputDeviceHooks.mouseRead = [](MouseDeviceData* d) -> int32_t {
            *d = sMouse;
            sMouse.motionX = sMouse.motionY = 0;
            return InputDeviceOk;
        };
        // Set nonzero for the test and put back to 0 in TearDown.
        gMainWindow = 1;
        InputDevicesStart();
        // The quit flag, the scripted file dialog answers and the queued mouse events are cleared
        // so none of them carry over from the test before.
        ApplicationQuitReset();
        FileDialogScriptClear();
        MouseEventQueueClear();
        // One frame before the scenario starts and one after it, so its windows are open and drawn
        // before the test body looks at them.
        Frame(320, 200);  // set-up
        ASSERT_TRUE(HarnessScenarioStart(3));
        Frame(320, 200);
    }
    void TearDown() override {
        InputDevicesStop();
        gInputDeviceHooks = {};
        gMainWindow = 0;
        FileDialogScriptClear();
    }

    // A frame with the pointer at (x, y), the button messages there.
    static void Frame(int32_t x, int32_t y, std::initializer_list<uint32_t> clicks = {}, bool rightHeld = false,
                      int32_t dx = 0, int32_t dy = 0) {
        // The right button is reported held as 0x80 in buttons[1]; dx and dy are relative motion
        // for this poll alone, since the read hook clears them after copying.
        sMouse.buttons[1] = rightHeld ? 0x80 : 0;
        sMouse.motionX = dx;
        sMouse.motionY = dy;
        // The poll comes before the frame, so the frame sees this call's buttons and motion rather
        // than the last call's.
        MouseStatePoll();
        StandInGame::FrameWithPointer(x, y, clicks);
    }
    // A press frame and a release frame at the same point, both with no motion.
    void Click(int32_t x, int32_t y) {
        Frame(x, y, {MouseLeftDown});
        Frame(x, y, {MouseLeftUp});
    }
    // Clicks the centre of the widget's box, whose bounds are relative to the window; a widget
    // spanning left 30 to right 51 and top 0 to bottom 27 on a bar at (0, 0) is clicked at (40,
    // 13).
    void ClickToolbarButton(int button) {
        const Window* bar = WindowFindByClass(WindowClassTopToolbar, 0);
        ASSERT_NE(bar, nullptr);
        const Widget& wd = bar->widgets[button];
        Click(bar->x + (wd.left + wd.right) / 2, bar->y + (wd.top + wd.bottom) / 2);
    }
    // Opens the file menu and clicks one of its items.
    void FileMenuChoose(int item) {
        // Scans the open dropdown row by row down its middle column until DropdownItemAt names the
        // item, then clicks one pixel below that first matching row; if no row matches, the test
        // fails.
        ClickToolbarButton(TopToolbarFile);
        const Window* menu = WindowFindByClass(WindowClassDropdown, 0);
        ASSERT_NE(menu, nullptr);
        for (int y = menu->y; y < menu->y + menu->height; ++y) {
            const int32_t x = menu->x + menu->width / 2;
            if (DropdownItemAt(x, y) == item) {
                Click(x, y + 1);
                return;
            }
        }
        FAIL() << "no item " << item;
    }
    static Window* MainView() { return WindowFindByClass(WindowClassMainView, 0); }
    // The name is appended to gSavedGamesPath as it stands, so that path ends in its separator.
    std::string SavedGamePath(const char* name) { return std::string(gSavedGamesPath) + name; }
};

TEST_F(MainWindows, StartUpShowsTheParkBetweenTheToolbars) {
    Window* view = MainView();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->viewport, nullptr);
    const int width = gScreenSize.width, height = gScreenSize.height;
    // The view starts at row 30 and is 64 rows shorter than the screen, the bottom toolbar taking
    // the last 34; on a 640 by 480 screen the view is 416 rows tall.
    EXPECT_EQ(view->y, 30);
    EXPECT_EQ(view->width, width);
    EXPECT_EQ(view->height, height - 64);
    EXPECT_FALSE(GameTitleMode());
    EXPECT_NE(gGameState.scenarioNumber, ScenarioNumberNone);
    const Window* top = WindowFindByClass(WindowClassTopToolbar, 0);
    const Window* bottom = WindowFindByClass(WindowClassBottomToolbar, 0);
    ASSERT_NE(top, nullptr);
    ASSERT_NE(bottom, nullptr);
    // The low twenty widget bits of the top toolbar are all enabled.
    EXPECT_EQ(top->enabledWidgets, 0xFFFFFu);
    EXPECT_EQ(bottom->y, height - 34);
    EXPECT_TRUE(top->disabledWidgets & (1u << TopToolbarZoomIn));  // zoom 0

    // Land drawn: the view's pixels are many colours, not one.
    const DrawTarget& t = gScreenDrawTarget;
    std::set<uint8_t> colours;
    // Every third pixel in both directions over the view's rows, each row addressed through
    // DrawTargetStride rather than the view's width; more than twenty distinct palette indices
    // count as land drawn.
    for (int y = view->y; y < view->y + view->height; y += 3)
        for (int x = 0; x < view->width; x += 3) colours.insert(t.bits[y * DrawTargetStride(t) + x]);
    EXPECT_GT(colours.size(), 20u);
}

TEST_F(MainWindows, LayoutFollowsTheScreenAndKeepsTheToolbarsWide) {
    MainWindowsLayout(1024, 768);
    const Window* bottom = WindowFindByClass(WindowClassBottomToolbar, 0);
    EXPECT_EQ(bottom->width, 1024);
    EXPECT_EQ(bottom->y, 768 - 34);
    // The bottom toolbar's widgets 9 and 8 keep to the right edge: at 1024 columns widget 9 spans
    // 904 to 1023 and widget 8 starts at 875.
    EXPECT_EQ(bottom->widgets[9].left, 1024 - 120);
    EXPECT_EQ(bottom->widgets[9].right, 1023);
    EXPECT_EQ(bottom->widgets[8].left, 1024 - 149);
    EXPECT_EQ(MainView()->height, 768 - 64);
    EXPECT_EQ(MainView()->viewport->width, 1024);
    // Below 640 columns both toolbars stay 640 wide while the main view takes the screen's 600.
    MainWindowsLayout(600, 400);
    EXPECT_EQ(WindowFindByClass(WindowClassTopToolbar, 0)->width, 640);
    EXPECT_EQ(bottom->width, 640);
    EXPECT_EQ(MainView()->width, 600);
}

TEST_F(MainWindows, RightDragScrollsTheMainView) {
    Window* view = MainView();
    const int16_t x0 = view->viewport->viewX, y0 = view->viewport->viewY;
    // The pointer stays at (300, 200) throughout; only the two held frames' relative motion of
    // (20, 10) each, reported through sMouse, can move the view, and the test checks that both
    // axes moved.
    Frame(300, 200, {MouseRightDown}, true);
    Frame(300, 200, {}, true, 20, 10);
    Frame(300, 200, {}, true, 20, 10);
    Frame(300, 200, {MouseRightUp}, false);
    Frame(300, 200);
    view = MainView();
    EXPECT_NE(view->viewport->viewX, x0);
    EXPECT_NE(view->viewport->viewY, y0);
}

TEST_F(MainWindows, ToolbarButtonsOpenTheirWindowsAndTools) {
    ASSERT_EQ(WindowFindByClass(WindowClassFinances, 0), nullptr);
    ClickToolbarButton(TopToolbarFinances);
    EXPECT_NE(WindowFindByClass(WindowClassFinances, 0), nullptr);
    ClickToolbarButton(TopToolbarLand);
    EXPECT_TRUE(LandToolIsActive());
    EXPECT_NE(WindowFindByClass(WindowClassLand, 0), nullptr);
    // A second click on the land button ends the land tool it started.
    ClickToolbarButton(TopToolbarLand);  // again: the tool ends
    EXPECT_FALSE(LandToolIsActive());

    ClickToolbarButton(TopToolbarZoomOut);
    EXPECT_EQ(MainView()->viewport->zoom, 1);
    ClickToolbarButton(TopToolbarRotate);
    EXPECT_EQ(gViewRotation, 1);
    // The flag is set directly, and the frame after it shows widget 0 of the top toolbar pressed.
    gPauseFlags |= PauseFlagPlayer;  // the pause button shows the player's pause
    Frame(320, 200);
    EXPECT_TRUE(WindowFindByClass(WindowClassTopToolbar, 0)->pressedWidgets & 1u);
}

TEST_F(MainWindows, ViewMenuTogglesTheFlagOfItsItem) {
    const bool grid = MainView()->viewport->flags & ViewFlagGridlines;
    // Item 8 toggles gridlines in the main viewport's flags and in gGameSettings.gridlines
    // together; item 0 sets the underground flag.
    ViewMenuSelect(8);
    EXPECT_EQ((MainView()->viewport->flags & ViewFlagGridlines) != 0, !grid);
    EXPECT_EQ(gGameSettings.gridlines, grid ? 0 : 1);
    ViewMenuSelect(0);
    EXPECT_TRUE(MainView()->viewport->flags & ViewFlagUnderground);
    // A separator and -1 change nothing: the second item 8 below only restores the gridlines, and
    // underground stays on.
    ViewMenuSelect(2);  // a separator
    ViewMenuSelect(-1);
    ViewMenuSelect(8);
    EXPECT_EQ((MainView()->viewport->flags & ViewFlagGridlines) != 0, grid);
    EXPECT_TRUE(MainView()->viewport->flags & ViewFlagUnderground);
}

TEST_F(MainWindows, QuitAsksAfterALongTimeAndQuitsWithoutSaving) {
    // With 5000 ticks since the last save, Quit, file menu item 9, opens the save prompt and
    // pauses the game with PauseFlagSavePrompt instead of posting the quit.
    gTicksSinceSave = 5000;
    FileMenuChoose(9);
    const Window* prompt = WindowFindByClass(WindowClassSavePrompt, 0);
    ASSERT_NE(prompt, nullptr);
    EXPECT_FALSE(ApplicationQuitPosted());
    EXPECT_TRUE(gPauseFlags & PauseFlagSavePrompt);
    // Cancel closes it and the game goes on.
    Click(prompt->x + (prompt->widgets[5].left + prompt->widgets[5].right) / 2, prompt->y + 63);
    EXPECT_EQ(WindowFindByClass(WindowClassSavePrompt, 0), nullptr);
    EXPECT_FALSE(gPauseFlags & PauseFlagSavePrompt);

    FileMenuChoose(9);
    prompt = WindowFindByClass(WindowClassSavePrompt, 0);
    ASSERT_NE(prompt, nullptr);
    Click(prompt->x + (prompt->widgets[4].left + prompt->widgets[4].right) / 2, prompt->y + 63);
    EXPECT_TRUE(ApplicationQuitPosted());
}

TEST_F(MainWindows, CloseRequestSoonAfterASaveQuitsAtOnce) {
    // With only 100 ticks since the last save, QuitPromptOpen posts the quit at once and opens no
    // prompt.
    gTicksSinceSave = 100;
    QuitPromptOpen();
    EXPECT_TRUE(ApplicationQuitPosted());
}

TEST_F(MainWindows, SavedParkLoadsBackIdentical) {
    const std::string path = SavedGamePath("MYPARK.SV4");
    // The dialog answers with a .XYZ name, yet after the save gSaveGamePath ends in .SV4, and
    // gTicksSinceSave is back at 0.
    FileDialogScriptAnswer(1, SavedGamePath("MYPARK.XYZ").c_str());  // the extension is forced
    FileMenuChoose(1);
    // A byte copy of the whole state taken straight after the save, compared with memcmp once the
    // file is loaded back.
    std::memcpy(&sSnapshot, &gGameState, sizeof sSnapshot);
    EXPECT_STREQ(gSaveGamePath, path.c_str());
    EXPECT_EQ(gTicksSinceSave, 0);
    EXPECT_EQ(WindowFindByClass(WindowClassError, 0), nullptr);

    // The cash change and five frames make the state differ from the saved one, while the ticks
    // since the save stay few enough that the load is not prompted.
    gGameState.park.cash += 12345;
    for (int i = 0; i < 5; ++i) Frame(320, 200);
    FileDialogScriptAnswer(1, path.c_str());
    FileMenuChoose(0);  // recently saved: loads without asking
    EXPECT_EQ(WindowFindByClass(WindowClassSavePrompt, 0), nullptr);
    EXPECT_EQ(std::memcmp(&sSnapshot, &gGameState, sizeof sSnapshot), 0);
    EXPECT_NE(MainView(), nullptr);
}

// A view scrolled to the map's left or top corner has a negative centre in
// view coordinates; the park opens where it was saved.
TEST_F(MainWindows, SavedViewAtTheMapsCornerOpensThere) {
    struct Case {
        const char* name;
        int32_t x, y, z;  // world point the view is centred on
    };
    // The left corner is the world point (MapWorldSize, 0, 0) and the top corner is (0, 0, 64);
    // each case checks that its view's centre is negative before saving.
    const Case cases[] = {{"left corner", MapWorldSize, 0, 0}, {"top corner", 0, 0, 64}};
    const std::string path = SavedGamePath("CORNER.SV4");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Window* main = MainView();
        ASSERT_TRUE(main && main->viewport);
        Viewport& vp = *main->viewport;
        // ViewportCentreOn gives the view position whose centre shows the world point, and it is
        // written to both the viewport and the window's target.
        const ViewPoint at = ViewportCentreOn(vp, c.x, c.y, c.z);
        vp.viewX = main->viewTargetX = static_cast<int16_t>(at.x);
        vp.viewY = main->viewTargetY = static_cast<int16_t>(at.y);
        Frame(320, 200);
        ASSERT_TRUE(vp.viewX + vp.viewWidth / 2 < 0 || vp.viewY + vp.viewHeight / 2 < 0) << "a negative centre";
        const int16_t savedX = vp.viewX, savedY = vp.viewY;
        FileDialogScriptAnswer(1, path.c_str());
        FileMenuChoose(1);
        ASSERT_EQ(WindowFindByClass(WindowClassError, 0), nullptr);

        // The view is moved to (0, 1000) before the load, so a load that left the view alone would
        // fail the comparison.
        vp.viewX = main->viewTargetX = 0;
        vp.viewY = main->viewTargetY = 1000;
        Frame(320, 200);
        FileDialogScriptAnswer(1, path.c_str());
        FileMenuChoose(0);  // recently saved: loads without asking
        // The main view is looked up again after the load instead of reusing the pointer held from
        // before it.
        main = MainView();
        ASSERT_TRUE(main && main->viewport);
        EXPECT_EQ(main->viewport->viewX, savedX);
        EXPECT_EQ(main->viewport->viewY, savedY);
    }
}

// The Load dialog's choice is the file that loads, whatever its name, and the
// next Save dialog opens in its folder with its name. A park saved as "two"
// lies beside each choice, the file a cut at the first dot would name.
FileDialogRequest sSaveRequest;

TEST_F(MainWindows, LoadOpensTheChosenFileAndSaveOffersItsFolder) {
    const std::string install = game.install.dir.path;
    struct Case {
        const char* what;
        std::string folder;  // as the dialog gives it, ending in its separator
        const char* name;
        const char* kept;  // the name the game keeps, its extension forced
    };
    const Case cases[] = {
        {"dots in the name", gSavedGamesPath, "two.dots.SV4", "two.dots.SV4"},
        {"a lower-case extension", gSavedGamesPath, "two.dots.more.sv4", "two.dots.more.SV4"},
        {"a typed full path", install + "/Saved Games/", "full.SV4", "full.SV4"},
        {"a folder with a dot", install + "/old.parks/", "two.2.SV4", "two.2.SV4"},
    };
    std::filesystem::create_directories(install + "/old.parks");
    // Each case saves its chosen file with the next marker as cash, 1001 then 1002 and so on, so
    // the cash after the load shows which file was read.
    int32_t marker = 1000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string chosen = c.folder + c.name;
        gGameState.park.cash = ++marker;
        std::snprintf(gLoadSaveFileName, sizeof gLoadSaveFileName, "%s", chosen.c_str());
        ASSERT_TRUE(GameSave());
        gGameState.park.cash = -1;
        // A park with cash -1 saved as two.SV4 in the same folder, and -2 left in memory, so
        // loading either of those instead of the chosen file shows in the cash.
        std::snprintf(gLoadSaveFileName, sizeof gLoadSaveFileName, "%s", (c.folder + "two.SV4").c_str());
        ASSERT_TRUE(GameSave());
        gGameState.park.cash = -2;

        // Zero ticks since the save, so the Load choice reads the file without asking first.
        gTicksSinceSave = 0;
        FileDialogScriptAnswer(1, chosen.c_str());
        FileMenuChoose(0);
        EXPECT_EQ(WindowFindByClass(WindowClassError, 0), nullptr);
        EXPECT_EQ(gGameState.park.cash, marker);
        // The kept path is the chosen folder plus the name with its extension upper-cased, as with
        // "two.dots.more.sv4" becoming "two.dots.more.SV4".
        EXPECT_EQ(std::string(gSaveGamePath), c.folder + c.kept);

        // The hook records the Save request and returns 0 without writing a name into the buffer;
        // it is removed straight after the menu choice.
        gFileDialogHook = [](const FileDialogRequest& request, char*, uint32_t) -> int32_t {
            sSaveRequest = request;
            return 0;
        };
        sSaveRequest = {};
        FileMenuChoose(1);
        gFileDialogHook = nullptr;
        EXPECT_EQ(sSaveRequest.kind, FileDialogSave);
        EXPECT_EQ(std::string(sSaveRequest.initialDirectory), c.folder);
        EXPECT_STREQ(sSaveRequest.fileName, c.kept);
        Frame(320, 200);
    }
}

TEST_F(MainWindows, DamagedFileIsRefusedAndTheParkStays) {
    // The file holds 5000 bytes generated by a formula in place of a saved game; loading it must
    // raise the load-failed error window and leave the cash, the scenario and the main view as
    // they were.
    const std::string host = game.install.dir / "Saved Games/BAD.SV4";
    FILE* f = std::fopen(host.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    for (int i = 0; i < 5000; ++i) std::fputc((i * 37) & 0xFF, f);
    std::fclose(f);
    const int32_t cash = gGameState.park.cash;
    const uint16_t scenario = gGameState.scenarioNumber;
    gTicksSinceSave = 0;
    FileDialogScriptAnswer(1, SavedGamePath("BAD.SV4").c_str());
    FileMenuChoose(0);
    const Window* error = WindowFindByClass(WindowClassError, 0);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->classVariables[ErrorWindowVarTitle], StringIdGameLoadFailed);
    EXPECT_EQ(gGameState.park.cash, cash);
    EXPECT_EQ(gGameState.scenarioNumber, scenario);
    EXPECT_NE(MainView(), nullptr);
    Frame(320, 200);  // the game goes on
    EXPECT_FALSE(ApplicationQuitPosted());
}

}  // namespace

namespace {
TEST_F(MainWindows, LandButtonRaisesTheLandByDragging) {
    // The cash is set high before the land is changed.
    gGameState.park.cash = 1000000;
    ClickToolbarButton(TopToolbarLand);
    ASSERT_TRUE(LandToolIsActive());
    const Window* view = MainView();
    // Look for a whole tile under the pointer; the park is given it.
    int32_t x = 0, y = 0;
    const MapElement* surface = nullptr;
    // Moves the pointer over a grid of points in the view, 37 pixels apart across and 23 down and
    // 60 from the edges, until the selection covers an area and its part is 4; that surface
    // element is marked owned by setting SurfaceLandOwned in its data[3].
    for (int32_t py = view->y + 60; py < view->y + view->height - 60 && !surface; py += 23)
        for (int32_t px = 60; px < view->width - 60 && !surface; px += 37) {
            Frame(px, py);
            if (!(gMapSelection.flags & MapSelectionFlagArea)) continue;
            MapElement* s = SurfaceFind(gMapSelection.x0 + 16, gMapSelection.y0 + 16);
            if (s && gMapSelection.part == 4) {
                s->data[3] |= SurfaceLandOwned;
                surface = s;
                x = px;
                y = py;
            }
        }
    ASSERT_NE(surface, nullptr) << "no land in view";
    const int32_t tx = gMapSelection.x0 + 16, ty = gMapSelection.y0 + 16;
    const uint8_t before = SurfaceFind(tx, ty)->baseHeight;
    // Pressing on the tile and dragging up 40 pixels raises its base height; a press 40 pixels
    // higher and a drag back down lowers it again.
    Frame(x, y, {MouseLeftDown});
    Frame(x, y - 20);
    Frame(x, y - 40);
    Frame(x, y - 40, {MouseLeftUp});
    EXPECT_GT(SurfaceFind(tx, ty)->baseHeight, before);
    const uint8_t raised = SurfaceFind(tx, ty)->baseHeight;
    Frame(x, y - 40);
    Frame(x, y - 40, {MouseLeftDown});
    Frame(x, y - 20);
    Frame(x, y);
    Frame(x, y, {MouseLeftUp});
    EXPECT_LT(SurfaceFind(tx, ty)->baseHeight, raised);
}
}  // namespace

namespace {
TEST_F(MainWindows, AboutOpensFromTheFileMenuAndLeadsToTheCredits) {
    // File menu item 7 opens a 400 by 330 About window centred across the screen; a click 312 rows
    // into it opens the credits, whose scroll content is 820 tall.
    FileMenuChoose(7);
    const Window* about = WindowFindByClass(WindowClassAbout, 0);
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->width, 400);
    EXPECT_EQ(about->height, 330);
    EXPECT_EQ(about->x, gScreenSize.width / 2 - 200);
    Click(about->x + 200, about->y + 312);
    const Window* credits = WindowFindByClass(WindowClassCredits, 0);
    ASSERT_NE(credits, nullptr);
    EXPECT_EQ(credits->scrollAreas[0].contentHeight, 820);
}
}  // namespace

namespace {
TEST_F(MainWindows, TitleScreenHasTheMenuAndLogoOverAWholeScreenView) {
    // The windows are reset and reopened with the title flag set, giving a main view over the
    // whole screen, no top toolbar, a menu 328 wide centred 102 rows above the bottom, and the
    // logo 200 columns from the right.
    WindowManagerReset();
    gGameRunFlags |= GameRunFlagTitleMode;
    MainWindowsOpen();
    const int w = gScreenSize.width, h = gScreenSize.height;
    const Window* view = MainView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->y, 0);
    EXPECT_EQ(view->height, h);
    EXPECT_EQ(WindowFindByClass(WindowClassTopToolbar, 0), nullptr);
    const Window* menu = WindowFindByClass(WindowClassTitleMenu, 0);
    const Window* logo = WindowFindByClass(WindowClassTitleLogo, 0);
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(menu->x, (w - 328) / 2);
    EXPECT_EQ(menu->y, h - 102);
    EXPECT_EQ(logo->x, w - 200);
    // On the title screen quitting asks nothing.
    const Widget& exit = menu->widgets[3];
    // Widget 3 of the title menu posts the quit with no prompt.
    Click(menu->x + (exit.left + exit.right) / 2, menu->y + 40);
    EXPECT_TRUE(ApplicationQuitPosted());
    // gGameRunFlags is global and SetUp does not touch it, so the title flag is cleared here for
    // the tests after this one.
    gGameRunFlags &= ~GameRunFlagTitleMode;
}
}  // namespace
