// Tests of the drawing primitives: filled, checkerboard and translucent
// rectangles, and lines with their clipping.
#include <gtest/gtest.h>
#include "render/ColourRemap.h"
#include "render/DrawLine.h"
#include "render/DrawRect.h"
#include "tests/ImageFixture.h"

// Renders the target as text: '.' for 0, the last decimal digit of any other value, and '/' after
// each row.
static std::string Rows(const TargetBuffer& b, int width, int height)
{
    std::string s;
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++)
            s += b.At(x, y) ? static_cast<char>('0' + b.At(x, y) % 10) : '.';
        s += '/';
    }
    return s;
}

TEST(DrawRect, CheckerboardKeepsTheWholeRectanglesPattern)
{
    TargetBuffer b(0, 0, 4, 2, 0, 3);
    DrawFillRect(b.target, -1, 10, 0, 5, 1 | FillCheckerboard);
    // The left edge -1 lies outside the target. Pixel 0 is empty and the pattern alternates from
    // there, the phase counted from the rectangle's own left edge.
    EXPECT_EQ(Rows(b, 4, 2), ".1.1/1.1./");
    TargetBuffer c(0, 0, 4, 2);
    DrawFillRect(c.target, 1, 2, 1, 1, 7);
    // Edges are inclusive: left 1, right 2, top 1 and bottom 1 fill two pixels of row 1.
    EXPECT_EQ(Rows(c, 4, 2), "..../.77./");
    DrawFillRect(c.target, 3, 2, 0, 1, 5);  // left > right: nothing
    DrawFillRect(c.target, 4, 6, 0, 1, 5);  // right of the target
    EXPECT_EQ(Rows(c, 4, 2), "..../.77./");
}

TEST(DrawRect, TranslucentFillOnZoomedTargetCoversHalfThePixels)
{
    ImageFixture f;
    std::vector<uint8_t> table(256);
    for (int i = 0; i < 256; i++)
        table[i] = static_cast<uint8_t>(i + 1);
    f.Add(ColourRemapImages[42], 256, 1, 0, 0, 0, table);
    ASSERT_TRUE(f.Load());
    TargetBuffer b(0, 0, 8, 4, 1, 1);
    DrawFillRect(b.target, 0, 7, 0, 3, 42 | FillTranslucent);
    // Table 42 adds 1, turning the 0 ground into 1. World 0..7 at zoom 1 covers pixels 0..3, so
    // column 4 stays untouched.
    EXPECT_EQ(Rows(b, 5, 2), "1111./1111./");
    ImageDataUnload();
}

TEST(DrawLine, RunsAndClipping)
{
    struct Case { int x0, y0, x1, y1; const char* rows; };
    const Case cases[] = {
        {0, 0, 3, 0, "111..../......./......./"},
        {3, 0, 0, 0, "111..../......./......./"},
        {0, 0, 0, 0, "......./......./......./"},
        {0, 0, 6, 2, "11...../..111../.....1./"},
        {0, 0, 1, 3, "1....../1....../.1...../"},
        {1, 0, 0, 3, ".1...../1....../1....../"},
        {-5, 1, 20, 1, "......./1111111/......./"},
        {-5, -5, -1, 9, "......./......./......./"},
    };
    for (const Case& c : cases) {
        TargetBuffer b(0, 0, 7, 3);
        DrawLine(b.target, c.x0, c.y0, c.x1, c.y1, 1);
        EXPECT_EQ(Rows(b, 7, 3), c.rows) << c.x0 << "," << c.y0 << " " << c.x1 << "," << c.y1;
    }
}
