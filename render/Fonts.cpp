// The fonts: glyph widths, the 1-bit sign font and the current font.
#include "render/Text.h"
#include "render/TextSprite.h"
#include "render/DrawImage.h"
#include "render/ImageData.h"
#include <cstring>

// GlyphWidth uses a font base as the offset of that font's first glyph in gGlyphWidthTable.
uint16_t gFontBase = FontDefault;
uint8_t gGlyphWidthTable[FontCount * FontGlyphCount];
// There are eight column bytes per glyph, and bit r is set where row r of that column has a pixel.
uint8_t gSignFont[FontGlyphCount][8];

int FontFromCode(uint8_t code)
{
    switch (code) {
    case TextCodeFontTiny: return FontTiny;
    case TextCodeFontBig: return FontBig;
    case TextCodeFontDefault: return FontDefault;
    case TextCodeFontTooltip: return FontTooltip;
    default: return -1;
    }
}

int FontLineHeight(uint16_t fontBase)
{
    // The tiny font is 6 high, the big font 18, and every other base 10.
    return fontBase == FontTiny ? 6 : fontBase == FontBig ? 18 : 10;
}

int FontHalfLineHeight(uint16_t fontBase) { return FontLineHeight(fontBase) / 2; }

int GlyphWidth(uint16_t fontBase, uint8_t c)
{
    if (c < 0x20)
        return 0;
    // Codes below 0x20 take no width, and an index past the table gives 0 rather than a read
    // outside it.
    size_t at = static_cast<size_t>(fontBase) + (c - 0x20);
    return at < sizeof(gGlyphWidthTable) ? gGlyphWidthTable[at] : 0;
}

int TextControlArgBytes(uint8_t code)
{
    if (code >= 0x01 && code <= 0x04)
        return 1;
    if (code >= 0x11 && code <= 0x16)
        return 2;
    if (code >= 0x17 && code <= 0x1F)
        return 4;
    return 0;
}

static void GlyphWidthsBuild()
{
    for (int font = 0; font < FontCount; font++) {
        // The tiny and big glyphs carry no spacing column of their own.
        int extra = font >= 2 ? 1 : 0;
        for (int i = 0; i < FontGlyphCount; i++) {
            int c = 0x20 + i;
            const ImageEntry* e = ImageEntryGet(ImageGlyphFirst + font * FontGlyphCount + i);
            // ImageEntryGet returns null until the image data is loaded, and a missing glyph gets
            // width 0.
            int w = e ? e->width + extra : 0;
            // Format and colour codes never take room.
            if (c >= 0x7B && c <= 0x9E)
                w = 0;
            gGlyphWidthTable[font * FontGlyphCount + i] = static_cast<uint8_t>(w > 255 ? 255 : w);
        }
    }
}

static void SignFontBuild()
{
    uint8_t scratch[8 * 8];
    // The target is an 8 x 8 scratch buffer with zoom 0 and no line skip, so the stride is 8 and
    // pixel (col, row) is scratch[row * 8 + col].
    DrawTarget t{scratch, 0, 0, 8, 8, 0, 0};
    for (int i = 0; i < FontGlyphCount; i++) {
        memset(scratch, 0, sizeof(scratch));
        DrawImage(t, ImageGlyphFirst + FontTiny + i, 0, 0);
        for (int col = 0; col < 8; col++) {
            uint8_t bits = 0;
            for (int row = 0; row < 8; row++)
                if (scratch[row * 8 + col])
                    bits |= static_cast<uint8_t>(1 << row);
            // For example, pixels in rows 0 and 3 of column 2 give 0x09.
            gSignFont[i][col] = bits;
        }
    }
}

void FontsInit()
{
    // The widths and sign font are read from the image table, so GraphicsLoad must already have
    // run.
    GlyphWidthsBuild();
    SignFontBuild();
    TextSpriteCacheInit();
    gFontBase = FontDefault;
}
