// Tests that the stand-in set's glyphs fit the font rules and that the fonts
// start over the generated images.
#include "tests/StandInSet.h"
#include <gtest/gtest.h>
#include <set>
#include "datagen/Datagen.h"
#include "render/ImageData.h"
#include "render/Text.h"

// The generated fonts: glyph values are body and shadow only, the symbols
// the widgets and texts name have their own shapes, and line heights hold.
TEST(FontData, GeneratedGlyphsFitTheFontRules)
{
    for (int font = 0; font < FontCount; font++) {
        int maxHeight = font == 2 ? 6 : font == 3 ? 18 : 10;
        for (int c = 0x20; c < 0x100; c++) {
            DatagenGlyph g = DatagenGlyphBuild(font, c);
            EXPECT_LE(g.height, maxHeight) << font << " " << c;
            for (uint8_t v : g.pixels)
                EXPECT_LE(v, 2) << font << " " << c;
        }
    }
    // Symbols: none is drawn as the box of a missing character, and no two look alike.
    DatagenGlyph box = DatagenGlyphBuild(1, 0xA1);
    std::set<std::vector<uint8_t>> shapes;
    for (int c : {0xA0, 0xA3, 0xA5, 0xAA, 0xAB, 0xAC, 0xAF, 0xB0, 0xB2, 0xB4, 0xB5, 0xBB, 0xBE, 0xD7}) {
        DatagenGlyph g = DatagenGlyphBuild(1, c);
        EXPECT_NE(g.pixels, box.pixels) << c;
        shapes.insert(g.pixels);
    }
    EXPECT_EQ(shapes.size(), 14u);
}

TEST(FontData, FontsInitOverTheGeneratedImages)
{
    ASSERT_TRUE(StandInImagesLoad());
    FontsInit();
    EXPECT_GT(GlyphWidth(FontDefault, 'W'), GlyphWidth(FontDefault, 'i'));
    EXPECT_EQ(GlyphWidth(FontTiny, 'A'), ImageEntryGet(ImageGlyphFirst + FontTiny + 'A' - 0x20)->width + 1);
    for (int c = 0x7B; c <= 0x9E; c++)
        EXPECT_EQ(GlyphWidth(FontBig, static_cast<uint8_t>(c)), 0);
    // The sign font has the tiny 'I' as one full column of five rows.
    int columns = 0;
    for (int col = 0; col < 8; col++)
        columns += gSignFont['I' - 0x20][col] == 0x1F;
    EXPECT_EQ(columns, 1);
    ImageDataUnload();
}
