// Display modes, palette and presentation on SDL's dummy video driver.
#include <gtest/gtest.h>
#include "zpk/Display.h"
#include "zpk/Shell.h"
#include "zpk/host/sdl/WindowHost.h"
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

class DisplayMode : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        unsetenv("QVN_HEADLESS");
        gWindowStateFlags = {};
        ASSERT_TRUE(HostVideoStart());
        DisplayMetricsRead();
    }
    void TearDown() override {
        DisplayShutdown();
        HostVideoStop();
        gDisplayPresentBlitFlag = 0;
    }
};

TEST_F(DisplayMode, WindowedGivesADesktopSizedBuffer) {
    ASSERT_EQ(DisplaySetMode(DisplayModeWindowed), 1);
    EXPECT_EQ(gDisplayCurrentMode, (uint32_t)DisplayModeWindowed);
    EXPECT_EQ(gScreenBuffer.valid, 1u);
    EXPECT_EQ(gClientWidth, 640);
    EXPECT_EQ(gClientHeight, 480);
    EXPECT_EQ(gScreenBuffer.width, std::min(std::max(gDesktopWidth, 640), 1280));
    EXPECT_EQ(gScreenBuffer.pitch % 4, 0u);
    EXPECT_EQ(gDisplayWholeScreenChanged, 1u);
}

TEST_F(DisplayMode, RefusedModes) {
    EXPECT_EQ(DisplaySetMode(9), 0);
    EXPECT_EQ(gDisplayCurrentMode, 0u);
    ASSERT_EQ(DisplaySetMode(DisplayModeWindowed), 1);
    // The desktop is never 8 bits here: the direct window is refused and
    // the current mode stays.
    EXPECT_EQ(DisplaySetMode(DisplayModeDirectWindow), 0);
    EXPECT_EQ(gDisplayCurrentMode, (uint32_t)DisplayModeWindowed);
    // Sizes the display does not list.
    EXPECT_EQ(DisplaySetMode(DisplayModeFullScreen1280x1024), 0);
    EXPECT_EQ(DisplaySetMode(DisplayModeFullScreen640x480x16), 0);
    EXPECT_EQ(gDisplayCurrentMode, 0u);
    // 7 fails, then 6, 8, and 5 works.
    EXPECT_EQ(DisplayModeTry(DisplayModeFullScreen1280x1024), (uint32_t)DisplayModeFullScreen1024x768);
    EXPECT_EQ(gScreenBuffer.width, 1024);
    EXPECT_EQ(gScreenBuffer.height, 768);
}

void Fill(uint8_t colour) {
    for (int y = 0; y < gScreenBuffer.height; y++)
        std::memset(gScreenBuffer.pixels + (size_t)y * gScreenBuffer.pitch, colour, gScreenBuffer.width);
}

TEST_F(DisplayMode, PaletteReadBack) {
    ASSERT_EQ(DisplaySetMode(DisplayModeWindowed), 1);
    PaletteColour colours[256];
    for (int i = 0; i < 256; i++) colours[i] = {(uint8_t)i, (uint8_t)(255 - i), 77, 0};
    colours[100] = {50, 100, 200, 0};  // blue, green, red
    DisplaySetPaletteEntries(colours, 0, 256);  // only 10-245 change
    Fill(0);
    gScreenBuffer.pixels[5 * gScreenBuffer.pitch + 5] = 100;
    gScreenBuffer.pixels[5 * gScreenBuffer.pitch + 6] = 3;
    gScreenBuffer.pixels[5 * gScreenBuffer.pitch + 7] = 250;
    gDisplayWholeScreenChanged = 1;
    DisplayPresent();
    uint8_t rgb[3];
    ASSERT_TRUE(HostDisplayReadPixel(5, 5, rgb));
    EXPECT_EQ(rgb[0], 200);
    EXPECT_EQ(rgb[1], 100);
    EXPECT_EQ(rgb[2], 50);
    ASSERT_TRUE(HostDisplayReadPixel(6, 5, rgb));  // a system colour stays
    EXPECT_EQ(rgb[0], 128);
    EXPECT_EQ(rgb[1], 128);
    EXPECT_EQ(rgb[2], 0);
    ASSERT_TRUE(HostDisplayReadPixel(7, 5, rgb));
    EXPECT_EQ(rgb[0], 0);
    EXPECT_EQ(rgb[1], 255);
    EXPECT_EQ(rgb[2], 0);
    // A palette change shows without the pixels being presented again.
    colours[100] = {0, 0, 10, 0};
    DisplaySetPaletteEntries(colours, 10, 236);
    DisplayPresent();
    ASSERT_TRUE(HostDisplayReadPixel(5, 5, rgb));
    EXPECT_EQ(rgb[0], 10);
    EXPECT_EQ(rgb[2], 0);
}

// Only the shown part is converted on a palette change; what the window
// hid shows in the new colours once it grows again.
TEST_F(DisplayMode, PaletteChangeInASmallWindowShowsWhenItGrows) {
    ASSERT_EQ(DisplaySetMode(DisplayModeWindowed), 1);
    PaletteColour colours[256] = {};
    colours[100] = {0, 0, 200, 0};
    DisplaySetPaletteEntries(colours, 0, 256);
    Fill(100);
    gDisplayWholeScreenChanged = 1;
    DisplayPresent();
    uint8_t rgb[3];
    ASSERT_TRUE(HostDisplayReadPixel(500, 400, rgb));
    EXPECT_EQ(rgb[0], 200);

    WindowProcedure(MessageSize, SizeRestored, MessagePosition(320, 240));
    colours[100] = {0, 0, 10, 0};
    DisplaySetPaletteEntries(colours, 10, 236);
    DisplayPresent();
    ASSERT_TRUE(HostDisplayReadPixel(5, 5, rgb));
    EXPECT_EQ(rgb[0], 10);
    WindowProcedure(MessageSize, SizeRestored, MessagePosition(640, 480));
    DisplayPresent();
    ASSERT_TRUE(HostDisplayReadPixel(500, 400, rgb));
    EXPECT_EQ(rgb[0], 10);
}

// After every present the window shows the frame through the palette:
// blocks drawn and marked since the last one, a few entries of the colour
// cycle changed, the whole screen presented again as in a window on a deep
// desktop. Indices stay within the entries the game sets.
void PresentsShowTheFrame(int frames) {
    gWindowStateFlags.active = 1;
    const int w = gClientWidth, h = gClientHeight;
    PaletteColour colours[256];
    for (int i = 0; i < 256; i++) colours[i] = {(uint8_t)(i * 7), (uint8_t)(i * 13), (uint8_t)(i * 29), 0};
    DisplaySetPaletteEntries(colours, 0, 256);
    uint32_t seed = 1;
    auto next = [&seed](uint32_t n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % n;
    };
    for (int y = 0; y < gScreenBuffer.height; y++)
        for (int x = 0; x < gScreenBuffer.width; x++)
            gScreenBuffer.pixels[(size_t)y * gScreenBuffer.pitch + x] = (uint8_t)(10 + next(236));
    gDisplayWholeScreenChanged = 1;
    std::vector<uint32_t> shown((size_t)w * h);
    for (int frame = 0; frame <= frames; frame++) {
        if (frame > 0) {
            for (int k = 0; k < 3; k++) {
                const int l = (int)next(w), t = (int)next(h), r = l + 1 + (int)next(90), b = t + 1 + (int)next(40);
                for (int y = t; y < std::min(b, h); y++)
                    for (int x = l; x < std::min(r, w); x++)
                        gScreenBuffer.pixels[(size_t)y * gScreenBuffer.pitch + x] = (uint8_t)(10 + next(236));
                DisplayInvalidateRect(l, t, r, b);
            }
            if (frame % 3 != 2)
                for (int i = 230; i < 243; i += 1 + frame % 2) colours[i].red = (uint8_t)(colours[i].red + 17);
            // Entries far apart: the span of changed entries is wider than half the palette.
            if (frame % 5 == 4) colours[12].blue = (uint8_t)(colours[12].blue + 9);
            DisplaySetPaletteEntries(colours, 10, 236);
            if (frame % 4 == 3) gDisplayWholeScreenChanged = 1;
        }
        DisplayPresent();
        ASSERT_TRUE(HostDisplayReadPicture(shown.data(), w, h));
        int wrong = 0;
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) {
                const PaletteColour& c = colours[gScreenBuffer.pixels[(size_t)y * gScreenBuffer.pitch + x]];
                const uint32_t expected = (uint32_t)c.red << 16 | (uint32_t)c.green << 8 | c.blue;
                if (shown[(size_t)y * w + x] != expected && wrong++ == 0)
                    ADD_FAILURE() << "frame " << frame << " at " << x << "," << y;
            }
        EXPECT_EQ(wrong, 0) << "frame " << frame;
    }
}

TEST_F(DisplayMode, WindowShowsTheFrameThroughEveryPresent) {
    ASSERT_EQ(DisplaySetMode(DisplayModeWindowed), 1);
    PresentsShowTheFrame(12);
}

// A window whose width ends inside a block: the cut block's pixels too.
TEST_F(DisplayMode, NarrowWindowShowsTheFrameThroughEveryPresent) {
    ASSERT_EQ(DisplaySetMode(DisplayModeWindowed), 1);
    HostWindowSizeSet(610, 300);
    WindowProcedure(MessageSize, SizeRestored, MessagePosition(610, 300));
    ASSERT_EQ(gClientWidth, 610);
    PresentsShowTheFrame(12);
}

// Full screen shows the picture scaled: through a texture, here at 1:1.
TEST_F(DisplayMode, FullScreenShowsTheFrameThroughEveryPresent) {
    if (gDesktopWidth != 1024 || gDesktopHeight != 768) GTEST_SKIP() << "the dummy desktop is not 1024 x 768";
    ASSERT_EQ(DisplaySetMode(DisplayModeFullScreen1024x768), 1);
    PresentsShowTheFrame(12);
}

// The colour cycle moving one entry that one pixel uses, with the whole
// screen presented again and nothing drawn: only that pixel's block goes to
// the window.
TEST_F(DisplayMode, APaletteChangeHandsOnlyItsPixelsBlocks) {
    ASSERT_EQ(DisplaySetMode(DisplayModeWindowed), 1);
    PaletteColour colours[256] = {};
    DisplaySetPaletteEntries(colours, 0, 256);
    Fill(20);
    gScreenBuffer.pixels[100 * gScreenBuffer.pitch + 300] = 235;
    gDisplayWholeScreenChanged = 1;
    DisplayPresent();
    colours[235] = {0, 0, 250, 0};
    DisplaySetPaletteEntries(colours, 10, 236);
    gDisplayWholeScreenChanged = 1;
    const uint32_t shownBefore = gDisplayShownCount;
    DisplayPresent();
    EXPECT_EQ(gDisplayShownCount, shownBefore + 1);
    EXPECT_LE(HostDisplayPixelsPut(), (uint32_t)(DirtyBlockWidth * DirtyBlockHeight));
    uint8_t rgb[3];
    ASSERT_TRUE(HostDisplayReadPixel(300, 100, rgb));
    EXPECT_EQ(rgb[0], 250);
    // Nothing changed: nothing goes to the window.
    DisplaySetPaletteEntries(colours, 10, 236);
    gDisplayWholeScreenChanged = 1;
    DisplayPresent();
    EXPECT_EQ(gDisplayShownCount, shownBefore + 1);
}

TEST_F(DisplayMode, FullScreenPresentsDirectlyIntoTheDisplay) {
    ASSERT_EQ(DisplaySetMode(DisplayModeFullScreen640x480), 1);
    EXPECT_EQ(gClientWidth, 640);
    gWindowStateFlags.active = 1;
    Fill(42);
    DisplayPresent();
    EXPECT_EQ(gPresentStatistics.path, 1u);
    uint8_t* primary;
    int32_t pitch;
    ASSERT_EQ(DisplayLockPrimarySurface(&primary, &pitch), 1);
    EXPECT_EQ(DisplayLockPrimarySurface(&primary, &pitch), 0);  // already locked
    EXPECT_EQ(primary[479 * pitch + 639], 42);
    DisplayUnlockPrimarySurface();

    // Nothing dirty: nothing copied, the map still cleared.
    DisplayPresent();
    EXPECT_EQ(gPresentStatistics.path, 0u);

    Fill(7);
    DisplayInvalidateRect(0, 0, 10, 10);
    DisplayPresent();
    EXPECT_EQ(gPresentStatistics.path, 3u);
    EXPECT_EQ(gDirtyBlockCount, 0u);
    ASSERT_EQ(DisplayLockPrimarySurface(&primary, &pitch), 1);
    EXPECT_EQ(primary[0], 7);
    EXPECT_EQ(primary[200 * pitch + 200], 42);  // not dirty, not copied
    DisplayUnlockPrimarySurface();

    // Inactive: through the back end's batch instead.
    gWindowStateFlags.active = 0;
    DisplayInvalidateRect(200, 200, 201, 201);
    DisplayPresent();
    EXPECT_EQ(gPresentStatistics.path, 6u);
    // Asked for the blit path.
    gWindowStateFlags.active = 1;
    gDisplayPresentBlitFlag = 1;
    gDisplayWholeScreenChanged = 1;
    DisplayPresent();
    EXPECT_EQ(gPresentStatistics.path, 4u);
}

// The whole screen presented again in full screen with one pixel changed:
// only that pixel's block is converted and handed on.
TEST_F(DisplayMode, FullScreenWholeScreenHandsOnOnlyTheBlocksThatChanged) {
    ASSERT_EQ(DisplaySetMode(DisplayModeFullScreen640x480), 1);
    gWindowStateFlags.active = 1;
    Fill(42);
    gDisplayWholeScreenChanged = 1;
    DisplayPresent();
    gScreenBuffer.pixels[300 * gScreenBuffer.pitch + 500] = 43;
    gDisplayWholeScreenChanged = 1;
    DisplayPresent();
    EXPECT_EQ(gPresentStatistics.path, 1u);
    EXPECT_LE(HostDisplayPixelsPut(), (uint32_t)(DirtyBlockWidth * DirtyBlockHeight));
    uint8_t* primary;
    int32_t pitch;
    ASSERT_EQ(DisplayLockPrimarySurface(&primary, &pitch), 1);
    EXPECT_EQ(primary[300 * pitch + 500], 43);
    DisplayUnlockPrimarySurface();
}

// Every copy a present hands to the back end, with the slots it went through.
struct CopySeen {
    DisplayRect source;
    int x, y;
};
std::vector<CopySeen> gCopiesSeen;
int (*gBatchFastBltSlot)(const DisplayRect*, int, int);
int (*gFastBltSlot)(Surface*, const DisplayRect*, Surface*, int, int);

int BatchFastBltSeen(const DisplayRect* r, int x, int y) {
    gCopiesSeen.push_back({*r, x, y});
    return gBatchFastBltSlot(r, x, y);
}

int FastBltSeen(Surface* source, const DisplayRect* r, Surface* target, int x, int y) {
    gCopiesSeen.push_back({*r, x, y});
    return gFastBltSlot(source, r, target, x, y);
}

// A client area reported larger than the screen buffer and the window: each
// copy reads within the buffer and lands within the display, the buffer's
// far corner still reaches the display's picture, and the window takes no
// more than its own pixels, all of the frame's colour.
TEST_F(DisplayMode, PresentStaysInsideBufferAndDisplay) {
    ASSERT_EQ(DisplaySetMode(DisplayModeWindowed), 1);
    DisplayPresent();
    WindowProcedure(MessageSize, SizeRestored, MessagePosition(3000, 2000));
    int windowWidth = 0, windowHeight = 0;
    HostClientSize(&windowWidth, &windowHeight);  // the window's own size
    ASSERT_LT(windowWidth, 3000);
    gBatchFastBltSlot = gDisplayBackend.batchFastBlt;
    gFastBltSlot = gDisplayBackend.surfaceFastBlt;
    gDisplayBackend.batchFastBlt = BatchFastBltSeen;
    gDisplayBackend.surfaceFastBlt = FastBltSeen;
    Surface display;
    ASSERT_EQ(SurfaceDescribeDisplay(&display), 1);
    gCopiesSeen.clear();

    Fill(9);
    DisplayInvalidateRect(0, 0, 3000, 2000);
    DisplayPresent();
    EXPECT_EQ(gPresentStatistics.path, 6u);
    gDisplayWholeScreenChanged = 1;
    DisplayPresent();
    EXPECT_EQ(gPresentStatistics.path, 4u);

    ASSERT_FALSE(gCopiesSeen.empty());
    for (const CopySeen& c : gCopiesSeen) {
        const DisplayRect& r = c.source;
        const int w = r.right - r.left, h = r.bottom - r.top;
        EXPECT_TRUE(r.left >= 0 && r.top >= 0 && w > 0 && h > 0 && r.right <= gScreenBuffer.width &&
                    r.bottom <= gScreenBuffer.height)
            << "reads " << r.left << "," << r.top << " to " << r.right << "," << r.bottom;
        EXPECT_TRUE(c.x >= 0 && c.y >= 0 && c.x + w <= display.width && c.y + h <= display.height)
            << "lands at " << c.x << "," << c.y << " size " << w << " x " << h;
    }
    uint8_t* primary;
    int32_t pitch;
    ASSERT_EQ(DisplayLockPrimarySurface(&primary, &pitch), 1);
    EXPECT_EQ(primary[(size_t)(gScreenBuffer.height - 1) * pitch + gScreenBuffer.width - 1], 9);
    DisplayUnlockPrimarySurface();
    EXPECT_LE(HostDisplayPixelsPut(), (uint32_t)(windowWidth * windowHeight));
    std::vector<uint32_t> shown((size_t)windowWidth * windowHeight);
    ASSERT_TRUE(HostDisplayReadPicture(shown.data(), windowWidth, windowHeight));
    const uint32_t entry9 = 0xA6CAF0;  // a system colour
    EXPECT_EQ(std::count(shown.begin(), shown.end(), entry9), (long)shown.size());
}

}  // namespace
