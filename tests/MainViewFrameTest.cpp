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
        {0x346baefcf1bc064bull, 0x642fafdb11aa55eaull, 0x5774ee0382574c51ull},
        {0x696f444d853d40a5ull, 0x790ac108035f3da1ull, 0x2155d84db096954cull},
        {0x16a5e61618bd5fd2ull, 0x559e46582b245d37ull, 0xa8b32bea90b7953dull},
        {0xe38f4d53b930c278ull, 0x703029a48b0ffbceull, 0x170b78c5b30711a8ull},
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
