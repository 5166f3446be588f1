// The game's main view over the first stand-in park, turned and zoomed by the
// toolbar's own calls, compared by hash in 4 rotations x 3 zooms; a PNG of
// each differing frame is written next to the build.
#include <gtest/gtest.h>
#include "tests/FrameCheck.h"
#include "tests/Harness.h"
#include "datagen/Datagen.h"
#include "engine/GameFlags.h"
#include "engine/Settings.h"
#include "game/GameFrame.h"
#include "render/PngWrite.h"
#include "render/ScreenRefresh.h"
#include "render/ViewportPaint.h"
#include "ui/MainWindows.h"
#include "ui/Window.h"
#include <string>
#include <vector>

namespace {
uint32_t sNow;
uint32_t FakeNow() { return sNow; }
void FakeWait(uint32_t start, uint32_t length) {
    if (sNow - start < length) sNow = start + length;
}
const FrameClock FakeClock = {FakeNow, FakeWait};



// The main view's picture, its size fixed whatever the screen.
std::vector<uint8_t> MainViewFrame(Window& view) {
    ViewportUpdate(view);
    Viewport v = *view.viewport;
    v.screenX = v.screenY = 0;
    std::vector<uint8_t> pixels((size_t)v.width * v.height, 0);
    const DrawTarget target{pixels.data(), 0, 0, v.width, v.height, 0, 0};
    ViewportPaint(v, target);
    return pixels;
}
}  // namespace

TEST(MainViewFrame, StartupParkInEveryRotationAndZoomMatchesItsHash) {
    StandInInstall install;
    gGameFrameInitialised = 0;
    gPauseFlags = 0;
    gGameRunFlags = 0;
    gGameSettings.startupState = StartupPointerNotInFrame;
    sNow = 100000;
    GameFrameClockSet(&FakeClock);
    GameFrame();
    ASSERT_TRUE(HarnessScenarioStart(3));
    MainWindowsLayout(640, 480);
    Window* view = WindowFindByClass(WindowClassMainView, 0);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->viewport->width, 640);
    ASSERT_EQ(view->viewport->height, 416);
    const uint64_t expected[4][3] = {
        {0x69bce397cd251575ull, 0xe53474b6ed55d769ull, 0xce48cd8a08b18300ull},
        {0x5b8a1dc2a5c55310ull, 0x064e3b2494df2a31ull, 0x5a1e968d73334755ull},
        {0xc64ea8c28b3aecf1ull, 0x7012fd7f1d1a5b2aull, 0xe9d9ee434fd8c94eull},
        {0x804386066db72d5eull, 0x5b93ee9607fdceb0ull, 0x3f507a0edce6029bull},
    };
    for (int rotation = 0; rotation < 4; ++rotation) {
        for (int zoom = 0; zoom < 3; ++zoom) {
            ASSERT_EQ(view->viewport->zoom, zoom);
            ASSERT_EQ(gViewRotation, rotation);
            const std::vector<uint8_t> frame = MainViewFrame(*view);
            const uint64_t hash = Fnv1a(frame);
            if (hash != expected[rotation][zoom]) {
                ADD_FAILURE() << "rotation " << rotation << " zoom " << zoom << std::hex << ": hash 0x" << hash;
                FrameWrite("MainView" + std::to_string(rotation) + std::to_string(zoom), 640, 416, frame);
            }
            if (zoom < 2) ViewportZoomOut(*view);
        }
        ViewportZoomIn(*view);
        ViewportZoomIn(*view);
        ViewportUpdate(*view);  // as a frame would before the next click: the view turns about its centre
        ViewportRotate(*view, 1);
    }
    WindowManagerReset();
    GameFrameClockSet(nullptr);
}
