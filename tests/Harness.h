// The end-to-end harness: a fresh install folder holding a copy of the
// stand-in set (tests/StandInSet.h) for each test, and the game
// frame started over that install on a fake clock.
#pragma once
#include "datagen/Datagen.h"
#include "engine/FrameExit.h"
#include "engine/GameFlags.h"
#include "engine/GameState.h"
#include "engine/InputRecord.h"
#include "engine/SavedGame.h"
#include "engine/Settings.h"
#include "game/GameFrame.h"
#include "render/Palette.h"
#include "render/Viewport.h"
#include "render/ViewportPaint.h"
#include "tests/StandInSet.h"
#include "tests/TempDir.h"
#include "ui/MouseInput.h"
#include "ui/ScreenRefresh.h"
#include "ui/Tool.h"
#include "ui/Window.h"
#include "world/Land.h"
#include "zpk/InputQueues.h"
#include "zpk/Shell.h"
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

// A fresh install: a copy of the stand-in set that the test may change, its
// setup record naming the copy, and the environment a game process needs
// (the setup record, its own single-instance lock folder).
struct StandInInstall {
    TempDir dir;
    std::unique_ptr<EnvSet> setup, tmp, runtime;

    StandInInstall() {
        namespace fs = std::filesystem;
        const std::string& set = StandInSetFolder();
        EXPECT_FALSE(set.empty());
        std::error_code failed;
        if (!set.empty())
            fs::copy(set, dir.path, fs::copy_options::recursive | fs::copy_options::overwrite_existing, failed);
        EXPECT_FALSE(failed) << set << ": " << failed.message();
        std::string error;
        EXPECT_TRUE(DatagenSetupWrite(dir.path, error)) << error;
        setup = std::make_unique<EnvSet>("QUORVANE_SETUP", (dir / "setup.ini").c_str());
        tmp = std::make_unique<EnvSet>("TMPDIR", dir.path.c_str());
        runtime = std::make_unique<EnvSet>("XDG_RUNTIME_DIR", nullptr);
    }
};

// The frame's clock in tests: time moves only when the test moves it, and a
// wait jumps to its end.
inline uint32_t gFakeClockMs;
inline int gFakeClockWaits;
inline void (*gFakeClockHook)();  // runs inside the next clock read, once

inline uint32_t FakeClockNow() {
    if (auto hook = gFakeClockHook) {
        gFakeClockHook = nullptr;
        hook();
    }
    return gFakeClockMs;
}
inline void FakeClockWait(uint32_t start, uint32_t length) {
    gFakeClockWaits++;
    if (gFakeClockMs - start < length) gFakeClockMs = start + length;
}
inline const FrameClock FakeClock = {FakeClockNow, FakeClockWait};

// Puts every run-time flag the game frame reads back to a fresh program's,
// starts the fake clock and empties the mouse queue: the next GameFrame is
// the first call, with its set-up and the start-up park.
inline void GameStartReset() {
    gGameFrameInitialised = 0;
    gPauseFlags = 0;
    gInputRecordMode = InputRecordOff;
    gWindowStateFlags = {};
    ApplicationQuitReset();
    gInputState = InputStateReset;
    gInputFlags = 0;
    gTicksSinceSave = 0;
    gUnpausedTimeMs = 0;
    gMapFlashFlags = 0;
    gGameRunFlags = 0;
    gGameState.scenarioTicks = 0;
    gGameSettings = GameSettingsDefaults();
    gGameSettings.startupState = StartupPointerNotInFrame;  // no 80-frame pointer probe
    while (MainViewGridlinesCount() != 0) MainViewGridlinesRelease();
    gFakeClockMs = 100000;
    gFakeClockWaits = 0;
    gFakeClockHook = nullptr;
    GameFrameClockSet(&FakeClock);
    MouseEventQueueClear();
    gMouseWheel = 0;
    gMousePosition = {320, 240};  // away from the screen's edges, which scroll the view
}

// Fixed random seeds for a started scenario, one pair per slot, so that its run repeats.
inline void HarnessRandomSeed(uint8_t slot) {
    gGameState.randomState[0] = 0x5C4A0000u + slot * 0x9E37u;
    gGameState.randomState[1] = 0x0000B17Eu ^ (static_cast<uint32_t>(slot) << 20);
}

// Ends the start-up screens and starts a scenario of the index as its window
// does (after the first game frame); then seeds the random state with fixed
// values, so that the run repeats. True when the scenario runs.
inline uint8_t gHarnessStartSlot;
inline void HarnessScenarioStartBody() { ScenarioStart(gHarnessStartSlot); }
inline bool HarnessScenarioStart(uint8_t slot) {
    // As their end does: the game's palette back in place of the screens' faded one.
    gIntroState = 0;
    PaletteLoad();
    gHarnessStartSlot = slot;
    const bool returned = FrameExitRun(HarnessScenarioStartBody);
    HarnessRandomSeed(slot);
    // A scenario with an objective shows it in the park window; tests open
    // the windows they use themselves.
    const bool objectiveShown = WindowFindByClass(WindowClassPark, 0) != nullptr;
    WindowCloseByClass(WindowClassPark, 0);
    return !returned && gGameState.scenarioNumber == slot && !GameTitleMode() &&
           objectiveShown == (gGameState.park.objectiveType != 0);
}

// The main view at zoom 0 centred on the world point; where the point shows on the screen.
inline ViewPoint MainViewCentreOn(int32_t x, int32_t y, int32_t z) {
    Window* main = WindowFindByClass(WindowClassMainView, 0);
    EXPECT_TRUE(main != nullptr && main->viewport != nullptr);
    if (main == nullptr || main->viewport == nullptr) return {0, 0};
    Viewport& vp = *main->viewport;
    vp.zoom = 0;
    const ViewPoint centre = ViewportCentreOn(vp, x, y, z);
    vp.viewX = main->viewTargetX = static_cast<int16_t>(centre.x);
    vp.viewY = main->viewTargetY = static_cast<int16_t>(centre.y);
    const ViewPoint v = ViewProject(x, y, z, gViewRotation);
    return {vp.screenX + (v.x - vp.viewX), vp.screenY + (v.y - vp.viewY)};
}

// The main view's picture as the view draws it, its size the view's.
inline std::vector<uint8_t> MainViewFrame(Window& view) {
    ViewportUpdate(view);
    Viewport v = *view.viewport;
    v.screenX = v.screenY = 0;
    std::vector<uint8_t> pixels((size_t)v.width * v.height, 0);
    const DrawTarget target{pixels.data(), 0, 0, v.width, v.height, 0, 0};
    ViewportPaint(v, target);
    return pixels;
}

// A load through the game's own file, in a frame: true when it ended the
// frame (a successful load); gHarnessLoadResult is what a refused load returned.
inline bool gHarnessLoadReturned;
inline bool gHarnessLoadResult;
inline bool HarnessLoadEndsFrame() {
    gHarnessLoadReturned = false;
    const bool finished = FrameExitRun([] {
        gHarnessLoadResult = GameLoad();
        gHarnessLoadReturned = true;
    });
    return !finished && !gHarnessLoadReturned;
}

// The game over a fresh install: started by Start(), its windows closed and
// the real clock back when it ends.
struct StandInGame {
    StandInInstall install;

    StandInGame() { GameStartReset(); }
    ~StandInGame() {
        ToolCancel();  // its owner lets go of what it holds, as the game would
        WindowManagerReset();
        GameFrameClockSet(nullptr);
    }
    StandInGame(const StandInGame&) = delete;
    StandInGame& operator=(const StandInGame&) = delete;

    // The first frame (set-up, the title screen), then the first stand-in
    // scenario started as its window would; the start-up screens end.
    static void Start() {
        GameFrame();
        EXPECT_TRUE(HarnessScenarioStart(StartScenario));
        MouseEventQueueClear();
    }
    static constexpr uint8_t StartScenario = 3;
    // One frame that began deltaMs after the last one; returns the ticks it ran.
    static uint32_t Frame(uint32_t deltaMs) {
        gFakeClockMs = gFrameStartMs + deltaMs;
        const uint32_t before = gGameState.scenarioTicks;
        GameFrame();
        return gGameState.scenarioTicks - before;
    }
    // Frames of four ticks each, until done() or the limit; returns the frames run.
    template <typename Done>
    static int FramesUntil(int limit, Done done) {
        int frames = 0;
        for (; frames < limit && !done(); ++frames) {
            gFakeClockMs += 124;
            GameFrame();
        }
        return frames;
    }
    // A frame with the pointer at (x, y) and the mouse button messages at it.
    static void FrameWithPointer(int32_t x, int32_t y, std::initializer_list<uint32_t> clicks = {}) {
        gClickPosition = {x, y};
        for (uint32_t k : clicks) MouseEventPush(k);
        gMousePosition = {x, y};
        Frame(31);
    }
    // A left click at (x, y): the press in one frame, the release in the next.
    static void Click(int32_t x, int32_t y) {
        FrameWithPointer(x, y, {MouseLeftDown});
        FrameWithPointer(x, y, {MouseLeftUp});
    }
    // A widget of a window clicked through the mouse queue.
    static void ClickWidget(const Window* w, int widget) {
        ASSERT_NE(w, nullptr);
        const Widget& wd = w->widgets[widget];
        Click(w->x + (wd.left + wd.right) / 2, w->y + (wd.top + wd.bottom) / 2);
    }
};
