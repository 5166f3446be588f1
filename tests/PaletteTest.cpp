// Tests of the palette's fades, lightning and colour cycle, and of the rain
// overlay.
#include <gtest/gtest.h>
#include "engine/GameFlags.h"
#include "engine/FrameExit.h"
#include "render/Overlays.h"
#include "render/Palette.h"
#include "render/Screen.h"
#include "tests/ImageFixture.h"

namespace {
void PaletteFixture(ImageFixture& f)
{
    std::vector<uint8_t> game(236 * 3, 0);
    // The image starts at entry 10, so its first byte is entry 10's blue.
    game[0] = 255;  // entry 10 blue 255, green and red 0
    f.Add(ImageGamePalette, 236, 1, 10, 0, 0, game);
    // Three variants: each cycle image's second byte, green, holds its variant number, and blue
    // holds the colour's position in its set.
    for (uint32_t v = 0; v < 3; v++) {
        std::vector<uint8_t> a, c;
        for (int i = 0; i < 15; i++)
            a.insert(a.end(), {static_cast<uint8_t>(i), static_cast<uint8_t>(v), 0});
        for (int i = 0; i < 3; i++)
            c.insert(c.end(), {static_cast<uint8_t>(100 + i), static_cast<uint8_t>(v), 0});
        f.Add(ImageCycleSetA + v, 15, 1, 230, 0, 0, a);
        f.Add(ImageCycleSetB + v, 15, 1, 235, 0, 0, a);
        f.Add(ImageCycleSetC + v, 3, 1, 240, 0, 0, c);
    }
}
}  // namespace

TEST(Palette, FadeAndLightning)
{
    ImageFixture f;
    PaletteFixture(f);
    ASSERT_TRUE(f.Load());
    // Fading at full strength leaves 254, not the 255 that PaletteLoad sets below.
    PaletteSetFaded(ImageGamePalette, 255);
    EXPECT_EQ(gPaletteEntries[10].blue, 254);
    PaletteSetFaded(ImageGamePalette, 0);
    EXPECT_EQ(gPaletteEntries[10].blue, 0);
    PaletteLoad();
    EXPECT_EQ(gPaletteEntries[10].blue, 255);
    EXPECT_EQ(gPaletteEntries[11].blue, 0);
    // State 1 brightens entry 11 from 0 to 128 for one update and moves to 2; the next update
    // restores it and ends at 0.
    gLightningFlashState = 1;
    PaletteUpdate();
    EXPECT_EQ(gPaletteEntries[11].blue, 128);
    EXPECT_EQ(gLightningFlashState, 2);
    PaletteUpdate();
    EXPECT_EQ(gPaletteEntries[11].blue, 0);
    EXPECT_EQ(gLightningFlashState, 0);
    ImageDataUnload();
}

TEST(Palette, CycleSteps)
{
    ImageFixture f;
    PaletteFixture(f);
    ASSERT_TRUE(f.Load());
    // t = 0: k = 0, j = 0. Sets A and B step backwards through 15 colours every 1024 ms.
    struct Case { uint32_t t; int k; int j; };
    // A and B step every 1024 / 15 ≈ 68.3 ms, counted up: t 1 and 68 give one step back, 14; t 69
    // gives two, 13; t 512 gives 7.5, rounded up to 8, so 7.
    const Case cases[] = {{0, 0, 0}, {1, 14, 2}, {68, 14, 0}, {69, 13, 2}, {1024, 0, 0}, {512, 7, 1}};
    for (const Case& c : cases) {
        PaletteCycleApply(c.t, 1);
        for (int i = 0; i < 5; i++) {
            // The five entries read take every third colour of the set: with k 14, entry 231 holds
            // 17 mod 15 = 2.
            EXPECT_EQ(gPaletteEntries[230 + i].blue, (c.k + 3 * i) % 15) << c.t;
            EXPECT_EQ(gPaletteEntries[235 + i].blue, (c.k + 3 * i) % 15) << c.t;
        }
        EXPECT_EQ(gPaletteEntries[240].blue, 100 + c.j) << c.t;
        EXPECT_EQ(gPaletteEntries[230].green, 1);  // variant 1
    }
    // Variants 0 to 2 map to themselves.
    EXPECT_EQ(PaletteCycleVariant(0), 0);
    EXPECT_EQ(PaletteCycleVariant(1), 1);
    EXPECT_EQ(PaletteCycleVariant(2), 2);
    ImageDataUnload();
}

TEST(Overlays, RainFallsOnlyOnUncoveredViewsAndIsRemoved)
{
    std::vector<uint8_t> screen(64 * 32, 3);
    gScreenDrawTarget = {screen.data(), 0, 0, 64, 32, 0, 0};
    gDrawingEnabled = 1;
    gRainUndoCount = 0;
    OverlayWindow windows[3] = {
        {{0, 0, 64, 32}, true, {0, 0, 64, 32}},   // the main view
        {{0, 0, 40, 32}, false, {}},              // a window in front of its left part
        {{40, 0, 64, 32}, false, {}},             // and of its right part
    };
    RainLayer layer{8, 3, 7};
    // The two front windows together cover the whole main view, so no rain is drawn.
    RainDrawOverWindows(windows, 3, &layer, 1, 100);
    EXPECT_EQ(gRainUndoCount, 0);
    // Without the right-hand window, columns 40 to 63 are uncovered: rain lands in column 60 while
    // column 28 stays 3.
    RainDrawOverWindows(windows, 2, &layer, 1, 100);
    // T = 100: column 92 mod 32 = 28 (and 60); rows where (Y - 307) mod 32 is 0-2: 19, 20, 21.
    EXPECT_EQ(gRainUndoCount, 3);
    EXPECT_EQ(screen[19 * 64 + 60], 12);
    EXPECT_EQ(screen[20 * 64 + 60], 14);
    EXPECT_EQ(screen[21 * 64 + 60], 16);
    EXPECT_EQ(screen[19 * 64 + 28], 3);
    // Removing overlays restores every pixel and empties the undo record.
    ScreenRemoveOverlays();
    EXPECT_EQ(gRainUndoCount, 0);
    EXPECT_EQ(std::count(screen.begin(), screen.end(), 3), 64 * 32);
    // Cleared so the screen target no longer points at this test's vector once it is freed.
    gScreenDrawTarget = {};
}
