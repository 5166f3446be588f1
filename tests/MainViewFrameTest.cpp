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
#include "ui/ScreenRefresh.h"
#include "render/ViewportPaint.h"
#include "ui/MainWindows.h"
#include "ui/Window.h"
#include "ui/ViewportWindow.h"
#include <string>
#include <vector>

namespace {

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
    StandInGame game;
    game.Start();
    MainWindowsLayout(640, 480);
    Window* view = WindowFindByClass(WindowClassMainView, 0);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->viewport->width, 640);
    ASSERT_EQ(view->viewport->height, 416);
    const uint64_t expected[4][3] = {
        {0x05898e2a3ce64db4ull, 0x5278733d7a17eb25ull, 0x41c93e122dd11041ull},
        {0xa6896754f04ab0a2ull, 0x2ea104ec30f8c15cull, 0x58f6393f8c9fcf21ull},
        {0xa44c4c3e6053d403ull, 0x23c3ec5ee28ff832ull, 0xcb5086b8a29d6d5aull},
        {0x1761411b36c4ce58ull, 0x0fad1a722a476752ull, 0xc3006f858036e801ull},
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
}
