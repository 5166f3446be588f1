// The shown picture without a window: copies onto it cut to their source
// and to the visible part, and its conversion into the window's copy kept
// within the shown area, each against guard bytes around what it may touch.
#include <gtest/gtest.h>
#include "zpk/DisplayPalette.h"
#include "zpk/DisplayPicture.h"
#include "zpk/PictureConvert.h"
#include "zpk/Shell.h"
#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr uint8_t Guard = 0xEE, Inside = 9;
constexpr int Margin = 16;

// A picture of 640 x 480 in a window whose client area is 200 x 100.
class DisplayPictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        desktop = {gDesktopWidth, gDesktopHeight};
        client = {gClientWidth, gClientHeight};
        gDesktopWidth = 640;
        gDesktopHeight = 480;
        gClientWidth = 200;
        gClientHeight = 100;
        ASSERT_TRUE(DisplayPictureCreate(DisplayBackendDib, 640, 480, false));
    }
    void TearDown() override {
        DisplayPictureFree();
        gDesktopWidth = desktop.x;
        gDesktopHeight = desktop.y;
        gClientWidth = client.x;
        gClientHeight = client.y;
    }
    ShellPoint desktop, client;
};

// An off-screen surface of 100 x 60 pixels of index 9, framed by guard bytes.
struct GuardedSurface {
    static constexpr int W = 100, H = 60, Pitch = W + 2 * Margin;
    std::vector<uint8_t> bytes = std::vector<uint8_t>((size_t)Pitch * (H + 2 * Margin), Guard);
    Surface surface{};
    GuardedSurface() {
        for (int y = 0; y < H; y++) std::memset(&bytes[(size_t)(Margin + y) * Pitch + Margin], Inside, W);
        surface.pixels = &bytes[(size_t)Margin * Pitch + Margin];
        surface.width = W;
        surface.height = H;
        surface.pitch = Pitch;
    }
};

struct CopyCase {
    const char* what;
    DisplayRect source;
    int x, y;
};

// Each picture pixel holds 9 exactly where the cut copy lands: within the
// visible part, and from within both the source rectangle and the surface.
// A picture made again over one still held lets the old one go: the leak
// check of the sanitized build fails this suite otherwise.
TEST_F(DisplayPictureTest, MadeAgainLetsTheOldPictureGo) {
    ASSERT_TRUE(DisplayPictureCreate(DisplayBackendDib, 320, 240, true));
    EXPECT_EQ(gDisplayPicture.width, 320);
    ASSERT_TRUE(DisplayPictureCreate(DisplayBackendDib, 640, 480, false));
    EXPECT_EQ(gDisplayPicture.width, 640);
}

TEST_F(DisplayPictureTest, CopiesStayInsideTheSourceAndTheVisiblePart) {
    const CopyCase cases[] = {
        {"inside", {10, 10, 50, 40}, 5, 5},
        {"source beyond the surface on every side", {-20, -30, 150, 90}, 30, 35},
        {"target above and left", {0, 0, 100, 60}, -40, -20},
        {"target beyond the visible part", {0, 0, 100, 60}, 150, 80},
        {"corners the wrong way", {50, 50, 40, 60}, 0, 0},
    };
    GuardedSurface source;
    const DisplayPicture& p = gDisplayPicture;
    for (const CopyCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::memset(p.pixels, 0, (size_t)p.width * p.height);
        EXPECT_EQ(DisplayPictureCopy(&source.surface, c.source, c.x, c.y), 1);
        int wrong = 0;
        for (int y = 0; y < p.height; y++)
            for (int x = 0; x < p.width; x++) {
                const int sx = x - c.x + c.source.left, sy = y - c.y + c.source.top;
                const bool lands = x < gClientWidth && y < gClientHeight && sx >= c.source.left &&
                                   sx < c.source.right && sy >= c.source.top && sy < c.source.bottom && sx >= 0 &&
                                   sy >= 0 && sx < GuardedSurface::W && sy < GuardedSurface::H;
                if (p.pixels[(size_t)y * p.width + x] != (lands ? Inside : 0) && wrong++ == 0)
                    ADD_FAILURE() << "at " << x << "," << y;
            }
        EXPECT_EQ(wrong, 0);
    }
}

// A stretch reaching past the surface and the display reads no guard byte
// and writes nothing outside the visible part.
TEST_F(DisplayPictureTest, StretchStaysInsideTheSourceAndTheVisiblePart) {
    GuardedSurface source;
    const DisplayPicture& p = gDisplayPicture;
    std::memset(p.pixels, 0, (size_t)p.width * p.height);
    EXPECT_EQ(DisplayPictureStretch(&source.surface, {-10, -10, 110, 70}, {-50, -40, 400, 300}), 1);
    int inside = 0, wrong = 0;
    for (int y = 0; y < p.height; y++)
        for (int x = 0; x < p.width; x++) {
            const uint8_t v = p.pixels[(size_t)y * p.width + x];
            const bool visible = x < gClientWidth && y < gClientHeight;
            inside += v == Inside;
            if ((v == Guard || (!visible && v != 0)) && wrong++ == 0) ADD_FAILURE() << "at " << x << "," << y;
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(inside, 0);
}

// The window's copy of 200 x 100 shown pixels framed by guard words: the
// whole conversion, a palette change and blocks marked past the shown area
// write only the shown pixels, in their entries' colours, and the rectangles
// handed on lie within it. 200 x 100 cuts the last block of each row and column.
TEST_F(DisplayPictureTest, ConversionStaysInsideTheShownArea) {
    constexpr int W = 200, H = 100, Pitch = W + 2 * Margin;
    constexpr uint32_t GuardWord = 0xEEEEEEEE;
    std::vector<uint32_t> words((size_t)Pitch * (H + 2 * Margin), GuardWord);
    const PictureStore store = {&words[(size_t)Margin * Pitch + Margin], Pitch};
    const DisplayPicture& p = gDisplayPicture;
    for (int i = 0; i < p.width * p.height; i++) p.pixels[i] = (uint8_t)(10 + i % 236);
    PaletteColour colours[256];
    for (int i = 0; i < 256; i++) colours[i] = {(uint8_t)i, (uint8_t)(i * 3), (uint8_t)(255 - i), 0};
    DisplayPaletteSet(colours, 0, 256);
    std::vector<PictureRect> rects(PictureRectsMax);

    auto check = [&](const char* step, int count) {
        SCOPED_TRACE(step);
        int wrong = 0;
        for (int y = -Margin; y < H + Margin; y++)
            for (int x = -Margin; x < W + Margin; x++) {
                const uint32_t word = store.pixels[(ptrdiff_t)y * Pitch + x];
                const bool shown = x >= 0 && y >= 0 && x < W && y < H;
                const uint32_t expected =
                    shown ? gDisplayPalette.packed[p.pixels[(size_t)y * p.width + x]] : GuardWord;
                if (word != expected && wrong++ == 0) ADD_FAILURE() << "at " << x << "," << y;
            }
        EXPECT_EQ(wrong, 0);
        for (int i = 0; i < count; i++) {
            const PictureRect& r = rects[i];
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.w > 0 && r.h > 0 && r.x + r.w <= W && r.y + r.h <= H)
                << r.x << "," << r.y << " " << r.w << " x " << r.h;
        }
    };
    PictureStoreLost();
    ASSERT_TRUE(PicturePresentConverts(W, H));
    check("whole", PicturePresentConvert(store, W, H, rects.data()));

    colours[100].red = 1;
    colours[240].green = 2;
    DisplayPaletteSet(colours, 10, 236);
    check("palette change", PicturePresentConvert(store, W, H, rects.data()));

    for (int y = 0; y < p.height; y++) std::memset(p.pixels + (size_t)y * p.width, 77, (size_t)p.width);
    DisplayPictureChanged({-100, -100, 2000, 2000});
    check("marked past the shown area", PicturePresentConvert(store, W, H, rects.data()));
    EXPECT_FALSE(PicturePresentConverts(W, H));
}

}  // namespace
