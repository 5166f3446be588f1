// Benchmarks of text: a 40-character line drawn on a 640 x 480 screen, and a
// scrolling sign text rendered afresh.
#include <benchmark/benchmark.h>
#include <vector>
#include <cstring>
#include "render/ImageData.h"
#include "render/Text.h"
#include "render/TextSprite.h"

namespace {
// Every glyph of every font one 5 x 7 row-run block: two runs a row, body and shadow.
struct BlockFonts {
    std::vector<uint8_t> index = std::vector<uint8_t>(ImageIndexFileSize, 0);
    std::vector<uint8_t> pixels;
    BlockFonts()
    {
        const int rows = 7;
        for (int r = 0; r < rows; r++) {
            pixels.push_back(static_cast<uint8_t>(rows * 2 + r * 7));
            pixels.push_back(0);
        }
        for (int r = 0; r < rows; r++)
            pixels.insert(pixels.end(), {3, 0, 1, 1, 1, 0x81, 4, 2});
        for (uint32_t i = ImageGlyphFirst; i <= ImageGlyphLast; i++) {
            ImageEntry e{0, 5, rows, 0, 0, ImageFlagRle, 0};
            memcpy(index.data() + i * sizeof(ImageEntry), &e, sizeof(e));
        }
        ImageDataLoadFromMemory(index.data(), index.size(), pixels.data(), pixels.size());
        FontsInit();
    }
};
BlockFonts& Fonts()
{
    static BlockFonts fonts;
    return fonts;
}
}  // namespace

// One 40-character line of the default font drawn on a 640 x 480 screen.
static void BM_DrawTextLine(benchmark::State& state)
{
    Fonts();
    std::vector<uint8_t> screen(640 * 480);
    DrawTarget target{screen.data(), 0, 0, 640, 480, 0, 0};
    const char* text = "\x90Guests in park: 1,234 - Park rating: 567";
    for (auto _ : state) {
        gFontBase = FontDefault;
        DrawText(target, text, 10, 10, 0x20);
        benchmark::DoNotOptimize(screen.data());
    }
}
BENCHMARK(BM_DrawTextLine);

// A sign text rendered afresh (every call scrolls it one column on).
static void BM_TextSpriteRender(benchmark::State& state)
{
    Fonts();
    uint16_t scroll = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(TextSpriteGet(1230, scroll++, 2));
}
BENCHMARK(BM_TextSpriteRender);
