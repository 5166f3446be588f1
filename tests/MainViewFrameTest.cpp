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

TEST(MainViewFrame, StartupParkInEveryRotationAndZoomMatchesItsHash) {
    StandInGame game;
    game.Start();
    MainWindowsLayout(640, 480);
    Window* view = WindowFindByClass(WindowClassMainView, 0);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->viewport->width, 640);
    ASSERT_EQ(view->viewport->height, 416);
    const uint64_t expected[4][3] = {
        {0x23ea140a0864f3d7ull, 0x2b8e4b4c4266906aull, 0xefca541b88faf414ull},
        {0x8033b12ebacf432bull, 0x7d1b1e10386aa339ull, 0xec6277ae8846a7efull},
        {0x86556df7f92f6835ull, 0x3b5437a657c83839ull, 0x1f53e8300babbbb1ull},
        {0x03cfb3f9911b0f67ull, 0x0322f6c9479835afull, 0x01f396dc6313e5b3ull},
    };
    // Each picture against the one before the turn or zoom, the first against the empty view.
    std::vector<uint8_t> before((size_t)640 * 416, 0);
    for (int rotation = 0; rotation < 4; ++rotation) {
        for (int zoom = 0; zoom < 3; ++zoom) {
            ASSERT_EQ(view->viewport->zoom, zoom);
            ASSERT_EQ(gViewRotation, rotation);
            const std::vector<uint8_t> frame = MainViewFrame(*view);
            FrameHashExpect("MainView" + std::to_string(rotation) + std::to_string(zoom), 640, 416, frame, before,
                            expected[rotation][zoom]);
            before = frame;
            if (zoom < 2) ViewportZoomOut(*view);
        }
        ViewportZoomIn(*view);
        ViewportZoomIn(*view);
        ViewportUpdate(*view);  // as a frame would before the next click: the view turns about its centre
        ViewportRotate(*view, 1);
    }
}
