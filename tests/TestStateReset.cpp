// Every test starts from the state a fresh test process has, so that the
// whole program also passes run as one process: the game keeps its state in
// globals, and a test that leaves images loaded, windows open or a hook
// swapped must not change what the next one sees.
#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>
#include "engine/GameFlags.h"
#include "engine/GameState.h"
#include "engine/GameStateValidate.h"
#include "engine/Settings.h"
#include "engine/ViewRotation.h"
#include "game/EngineHooksInstall.h"
#include "game/GameFrame.h"
#include "game/RenderUiHooks.h"
#include "game/SimHooks.h"
#include "people/Person.h"
#include "render/Paint.h"
#include "render/Screen.h"
#include "render/ImageData.h"
#include "render/Viewport.h"
#include "ui/Window.h"
#include "world/Land.h"
#include "world/SceneryWindow.h"
#include "world/Water.h"
#include "zpk/Shell.h"
#include "zpk/SoundDevice.h"
#include "zpk/System.h"

namespace {

// The dispatch tables tests swap entries of, as the program starts with them.
template <typename T, size_t N>
struct TableKept {
    T (&table)[N];
    T kept[N];
    explicit TableKept(T (&t)[N]) : table(t) { std::copy(t, t + N, kept); }
    void Restore() { std::copy(kept, kept + N, table); }
};

void TablesRestore() {
    static TableKept walking(PersonUpdateTable);
    static TableKept slow(PersonSlowUpdateTable);
    static TableKept paint(ElementPaintTable);
    walking.Restore();
    slow.Restore();
    paint.Restore();
}

void TestStateReset() {
    TablesRestore();
    SoundSystemStop();
    // A game started in an earlier test holds its single-instance lock.
    SingleInstanceRelease();
    // Closed through their close events, which free what the windows hold.
    for (int i = 0; i < WindowCount && gWindowNextSlot > gWindows; ++i) WindowClose(gWindowNextSlot[-1]);
    ImageDataUnload();
    std::memset(&gGameState, 0, sizeof gGameState);
    std::memset(gWindows, 0, sizeof gWindows);
    gWindowNextSlot = gWindows;
    ViewportsReset();
    gViewRotation = 0;
    gSceneryWindow = {};
    // The next game frame is the first, with its set-up, on the real clock.
    gGameFrameInitialised = 0;
    // No screen until the next game sets its display up: a test that drew into
    // a buffer of its own, or shut the display down, must not leave the next
    // one drawing there.
    gBufferSize = {};
    gClientSize = {};
    gScreenSize = {};
    gScreenDrawTarget = {};
    gDrawingEnabled = 0;
    GameFrameClockSet(nullptr);
    gPauseFlags = 0;
    gGameRunFlags = 0;
    gIntroState = 0;
    gGameSettings = GameSettingsDefaults();
    GameStateRefusalClear();
    gCommandLine = "";  // a game started by a later test names no file
    MainViewGridlinesReset();
    MainViewUnderwaterReset();
    EngineHooksInstall();
    SimHooksInstall();
    RenderUiHooksInstall();
}

class TestStateResetListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { TestStateReset(); }
};

[[maybe_unused]] const bool gTestStateResetListening = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new TestStateResetListener);
    return true;
}();

}  // namespace
