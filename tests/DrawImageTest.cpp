// Tests of image drawing: row-run and plain images, clipping, zoom, remap and
// translucent modes, and the pick test.
#include <gtest/gtest.h>
#include "render/ColourRemap.h"
#include "render/DrawImage.h"
#include "render/DrawImageSpans.h"
#include "tests/ImageFixture.h"

namespace {
// A 3 x 3 row-run image: row 0 "5 6 7", row 1 only column 1 "8", row 2 columns 0 and 2.
std::vector<uint8_t> Rle3x3() { return RleBuild({{{0, {5, 6, 7}}}, {{1, {8}}}, {{0, {9}}, {2, {10}}}}); }
// Expected pixels of Rle3x3 by row and column; 0 marks a cell no run covers, which is also what
// the checks expect of a target pixel nothing was drawn on.
const int Rle3x3Pixels[3][3] = {{5, 6, 7}, {0, 8, 0}, {9, 0, 10}};

// Builds a 256-entry remap table by calling fn on each index. The tests add it as the pixels of a
// 256 x 1 image under a ColourRemapImages id.
std::vector<uint8_t> Table(uint8_t (*fn)(int))
{
    std::vector<uint8_t> t(256);
    for (int i = 0; i < 256; i++)
        t[i] = fn(i);
    return t;
}
}  // namespace

TEST(DrawImage, RleClipsAtEveryEdgeAtZoom0)
{
    ImageFixture f;
    // The image is added with 1 and -1 as its offsets.
    f.Add(1, 3, 3, 1, -1, ImageFlagRle, Rle3x3());
    ASSERT_TRUE(f.Load());
    // Positions of the image's top-left relative to a 4 x 4 target at (10, 20).
    const int cases[][2] = {{0, 0}, {-2, -2}, {2, 2}, {3, 3}, {-2, 3}, {3, -2}, {-3, 0}, {4, 0}, {0, -3}, {0, 4}};
    for (const auto& c : cases) {
        TargetBuffer b(10, 20, 4, 4);
        // The drawing point is moved by the opposite of the offsets (-1 on x, +1 on y) so the
        // image's top-left lands on target pixel (c[0], c[1]), as the expected-pixel check below
        // assumes. For example, case {3, -2} leaves only image row 2, columns 0 and... only column
        // 0's 9 at (3, 0).
        DrawImage(b.target, 1, 10 + c[0] - 1, 20 + c[1] + 1);
        for (int py = 0; py < 4; py++)
            for (int px = 0; px < 4; px++) {
                int ix = px - c[0], iy = py - c[1];
                // Cases {-3, 0}, {4, 0}, {0, -3} and {0, 4} put the whole image outside the 4 x 4
                // target, so every pixel must stay 0.
                int want = ix >= 0 && ix < 3 && iy >= 0 && iy < 3 ? Rle3x3Pixels[iy][ix] : 0;
                EXPECT_EQ(b.At(px, py), want) << c[0] << "," << c[1] << " at " << px << "," << py;
            }
    }
    // Unloads the images the fixture loaded so the next test's fixture starts without them.
    ImageDataUnload();
}

TEST(DrawImage, PlainOpaqueAndTransparent)
{
    ImageFixture f;
    f.Add(1, 2, 2, 0, 0, 0, {0, 3, 4, 0});
    f.Add(2, 2, 2, 0, 0, ImageFlagTransparent, {0, 3, 4, 0});
    f.Add(3, 6, 1, 0, 0, ImageFlagLz, {2, 1, 2, static_cast<uint8_t>(-(4 << 3)), 2});  // "121212"
    f.Add(ColourRemapImages[0], 256, 1, 0, 0, 0, Table([](int i) { return static_cast<uint8_t>(i ? i + 100 : 0); }));
    ASSERT_TRUE(f.Load());
    TargetBuffer b(0, 0, 2, 2);
    // Filling with 9 first makes any pixel a transparent image skips visible, since the images'
    // own pixels are 0, 3 and 4.
    memset(b.bits.data(), 9, 4);
    DrawImage(b.target, 2, 0, 0);
    // The transparent image leaves the 9s under its two zero pixels.
    EXPECT_EQ(std::vector<uint8_t>(b.bits.begin(), b.bits.begin() + 4), (std::vector<uint8_t>{9, 3, 4, 9}));
    DrawImage(b.target, 1, 0, 0);  // opaque: zeros copied
    EXPECT_EQ(std::vector<uint8_t>(b.bits.begin(), b.bits.begin() + 4), (std::vector<uint8_t>{0, 3, 4, 0}));
    memset(b.bits.data(), 9, 4);
    DrawImage(b.target, 1 | ImageIdRemap, 0, 0);  // opaque: no remap drawing at all
    EXPECT_EQ(b.At(1, 0), 9);
    // With no primary colour bits set, the remap goes through table 0: 3 becomes 103 and 4 becomes
    // 104, while the zero pixels still leave the 9s.
    DrawImage(b.target, 2 | ImageIdRemap, 0, 0);
    EXPECT_EQ(std::vector<uint8_t>(b.bits.begin(), b.bits.begin() + 4), (std::vector<uint8_t>{9, 103, 104, 9}));
    TargetBuffer z(0, 0, 4, 4, 1);
    DrawImage(z.target, 1, 0, 0);  // opaque: not drawn zoomed
    EXPECT_EQ(z.At(0, 0), 0);
    TargetBuffer lz(0, 0, 6, 1);
    DrawImage(lz.target, 3, 0, 0);
    // The LZ-flagged image fills all six pixels of the one-row target with the pattern the data
    // line names.
    EXPECT_EQ(std::vector<uint8_t>(lz.bits.begin(), lz.bits.begin() + 6), (std::vector<uint8_t>{1, 2, 1, 2, 1, 2}));
    ImageDataUnload();
}

TEST(DrawImage, RleOddHeightAtZoom1DropsFirstRow)
{
    ImageFixture f;
    f.Add(1, 4, 3, 0, 0, ImageFlagRle, RleBuild({{{0, {1, 1, 1, 1}}}, {{1, {3, 4, 5}}}, {{0, {2, 2, 2, 2}}}}));
    ASSERT_TRUE(f.Load());
    TargetBuffer b(0, 0, 8, 8, 1);
    DrawImage(b.target, 1, 0, 0);
    // Source row 1 at pixel row 0; its run at column 1 is moved to start at column 2.
    EXPECT_EQ(b.At(0, 0), 0);
    // A pixel at zoom 1 samples every second column. Value 4 on pixel 1 means the moved run begins
    // with 4 at column 2.
    EXPECT_EQ(b.At(1, 0), 4);
    // Nothing of the run reaches column 4, so pixel 2 stays 0.
    EXPECT_EQ(b.At(2, 0), 0);
    EXPECT_EQ(b.At(0, 1), 0);
    ImageDataUnload();
}

TEST(DrawImage, HalfSizeAndNoZoomFlags)
{
    ImageFixture f;
    f.Add(1, 4, 4, 0, 0, ImageFlagTransparent | ImageFlagHalfSize, std::vector<uint8_t>(16, 7), 2);
    f.Add(2, 1, 1, 0, 0, ImageFlagTransparent, {8});
    f.Add(3, 2, 2, 0, 0, ImageFlagTransparent | ImageFlagNoZoom, {6, 6, 6, 6});
    ASSERT_TRUE(f.Load());
    TargetBuffer b(0, 0, 8, 8, 1);
    DrawImage(b.target, 1, 4, 2);  // half-size image at (2, 1) in a zoom-0 target
    // The 8 here can only be image 2's single pixel. It appears at (2, 1), half of the drawing
    // point (4, 2).
    EXPECT_EQ(b.At(2, 1), 8);
    // Pixel (0, 0) stays 0, so none of image 1's 7s were drawn on the zoomed target.
    EXPECT_EQ(b.At(0, 0), 0);
    DrawImage(b.target, 3, 0, 0);
    // The no-zoom image draws nothing on the zoom-1 target.
    EXPECT_EQ(b.At(0, 0), 0);
    TargetBuffer zero(0, 0, 4, 4);
    DrawImage(zero.target, 1, 0, 0);
    // On a zoom-0 target the half-size image draws its own 7s, filling the 4 x 4 target to its
    // last pixel.
    EXPECT_EQ(zero.At(3, 3), 7);
    ImageDataUnload();
}

TEST(DrawImage, TranslucentBlendAndTwoColourTables)
{
    ImageFixture f;
    f.Add(1, 3, 1, 0, 0, ImageFlagRle, RleBuild({{{0, {1, 2, 0xF3}}}}));
    f.Add(ColourRemapImages[39], 256, 1, 0, 0, 0, Table([](int i) { return static_cast<uint8_t>(i / 2); }));
    f.Add(ColourRemapImages[1], 256, 1, 0, 0, 0, Table([](int i) { return static_cast<uint8_t>(i == 0xF3 ? 50 : i); }));
    f.Add(ColourRemapImages[2], 256, 1, 0, 0, 0, Table([](int i) { return static_cast<uint8_t>(i == 0xF3 ? 60 : i); }));
    std::vector<uint8_t> blend(2 * 256);
    for (int d = 0; d < 256; d++) {
        blend[d] = static_cast<uint8_t>(d + 1);        // source 1
        blend[256 + d] = static_cast<uint8_t>(d + 2);  // source 2
    }
    f.Add(ColourRemapImages[ColourRemapWaterBlend], 256, 2, 0, 0, 0, blend);
    ASSERT_TRUE(f.Load());
    TargetBuffer b(0, 0, 3, 1);
    memset(b.bits.data(), 40, 3);
    // Translucent mode passes each ground pixel through table 39 and ignores the source value, so
    // every covered 40 becomes 20.
    DrawImage(b.target, 1 | ImageIdTranslucent | ImageIdPrimaryColour(39), 0, 0);
    EXPECT_EQ(std::vector<uint8_t>(b.bits.begin(), b.bits.begin() + 3), (std::vector<uint8_t>{20, 20, 20}));
    // Blend: source 0xF3 lies beyond the short table and leaves its pixel.
    DrawImage(b.target, 1 | ImageIdTranslucent | ImageIdRemap | ImageIdPrimaryColour(ColourRemapWaterBlend), 0, 0);
    // Row 1 of the blend table adds 1 and row 2 adds 2 to the ground 20, giving 21 and 22.
    EXPECT_EQ(std::vector<uint8_t>(b.bits.begin(), b.bits.begin() + 3), (std::vector<uint8_t>{21, 22, 20}));
    DrawImage(b.target, 1 | ImageIdRemap | ImageIdTwoColour | ImageIdPrimaryColour(1) | ImageIdSecondaryColour(2), 0, 0);
    EXPECT_EQ(b.At(2, 0), 50);
    // 60 can only come from the secondary table's entry for 0xF3, so index 0xCA of the combined
    // table is read from that table. Index 0xC9 keeps its own value.
    EXPECT_EQ(gTwoColourRemapTable[0xCA], 60);
    EXPECT_EQ(gTwoColourRemapTable[0xCB], 0xF4);
    EXPECT_EQ(gTwoColourRemapTable[0xC9], 0xC9);
    // Primary 39 with two colours: colour 39's table alone.
    DrawImage(b.target, 1 | ImageIdRemap | ImageIdTwoColour | ImageIdPrimaryColour(39) | ImageIdSecondaryColour(2), 0, 0);
    // Primary colour 39 uses table 39 alone, so 0xF3 halves to 0x79 and the secondary colour is
    // not used.
    EXPECT_EQ(b.At(2, 0), 0xF3 / 2);
    ImageDataUnload();
}

TEST(DrawImage, PickHitsOnlyWhereTheImageCovers)
{
    ImageFixture f;
    // Row 0 is a run of three zero pixels, row 1 has a single 8 at column 1, and row 2 has no
    // runs.
    f.Add(1, 3, 3, 0, 0, ImageFlagRle, RleBuild({{{0, {0, 0, 0}}}, {{1, {8}}}, {}}));
    f.Add(2, 2, 2, 0, 0, 0, {0, 0, 0, 0});
    f.Add(3, 2, 1, 0, 0, ImageFlagTransparent, {0, 5});
    ASSERT_TRUE(f.Load());
    TargetBuffer b(0, 0, 1, 1);
    struct Case { uint32_t id; int16_t tx, ty; bool hit; };
    const Case cases[] = {
        {1, 0, 0, true},  {1, 2, 0, true},  {1, 0, 1, false}, {1, 1, 1, true}, {1, 1, 2, false},
        {2, 1, 1, true},  {2 | ImageIdRemap, 1, 1, false},    {2, 2, 0, false},
        {3, 0, 0, false}, {3, 1, 0, true},  {3 | ImageIdTranslucent, 1, 0, true},
    };
    for (const Case& c : cases) {
        b.target.x = c.tx;
        b.target.y = c.ty;
        EXPECT_EQ(DrawImagePick(b.target, c.id, 0, 0), c.hit) << c.id << " " << c.tx << "," << c.ty;
    }
    TargetBuffer z(0, 0, 1, 1, 1);
    EXPECT_FALSE(DrawImagePick(z.target, 2, 0, 0));  // opaque plain never hits zoomed
    // Picking draws nothing: the one target pixel is still 0.
    EXPECT_EQ(b.At(0, 0), 0);
    ImageDataUnload();
}

// Each zoom and remap mode has its own row-run walk: every pair draws the
// source pixel at (x << zoom, y << zoom), through that mode's table.
TEST(DrawImage, RleEveryZoomAndRemapMode)
{
    // 8 x 8, runs starting on odd and even columns; each row's pixels differ.
    std::vector<std::vector<std::pair<int, std::vector<uint8_t>>>> rows;
    // Expected value of each source cell, 0 where no run covers it.
    int source[8][8] = {};
    for (int r = 0; r < 8; r++) {
        std::vector<std::pair<int, std::vector<uint8_t>>> runs;
        // Row 0 gets runs at columns 0-2 and 4-6, and row 1 at columns 1-2 and 5-7. In every row
        // the first run ends before 4 and the second ends by column 8, so runs never overlap.
        const int starts[2] = {r % 3, 4 + (r % 2)}, lengths[2] = {2 + (r % 3 == 0), 4 - (r % 2) - (r % 3 == 0)};
        for (int k = 0; k < 2; k++) {
            std::vector<uint8_t> px;
            for (int i = 0; i < lengths[k]; i++) {
                // The value 1 + row * 8 + column keeps every cell distinct and nonzero, at most
                // 64.
                px.push_back(static_cast<uint8_t>(1 + r * 8 + starts[k] + i));
                source[r][starts[k] + i] = px.back();
            }
            runs.push_back({starts[k], px});
        }
        rows.push_back(runs);
    }
    ImageFixture f;
    f.Add(1, 8, 8, 0, 0, ImageFlagRle, RleBuild(rows));
    f.Add(ColourRemapImages[3], 256, 1, 0, 0, 0, Table([](int i) { return static_cast<uint8_t>(255 - i); }));
    std::vector<uint8_t> blend(64 * 256);
    for (size_t i = 0; i < blend.size(); i++)
        blend[i] = static_cast<uint8_t>(i * 7 + 3);
    // The blend image has 64 rows, one for each source value 1 to 64. The blend lambda reads row s
    // - 1 at the ground value.
    f.Add(ColourRemapImages[ColourRemapWaterBlend], 256, 64, 0, 0, 0, blend);
    ASSERT_TRUE(f.Load());
    const uint8_t ground = 100;
    struct Mode {
        const char* name;
        uint32_t bits;
        int (*want)(int source, int ground, const std::vector<uint8_t>& blend);
    };
    const Mode modes[] = {
        {"copy", 0, [](int s, int, const std::vector<uint8_t>&) { return s; }},
        {"remap", ImageIdRemap | ImageIdPrimaryColour(3), [](int s, int, const std::vector<uint8_t>&) { return 255 - s; }},
        {"translucent", ImageIdTranslucent | ImageIdPrimaryColour(3),
         [](int, int g, const std::vector<uint8_t>&) { return 255 - g; }},
        {"blend", ImageIdTranslucent | ImageIdRemap | ImageIdPrimaryColour(ColourRemapWaterBlend),
         [](int s, int g, const std::vector<uint8_t>& t) { return static_cast<int>(t[(s - 1) * 256 + g]); }},
    };
    for (uint16_t zoom = 0; zoom <= 2; zoom++)
        for (const Mode& m : modes) {
            TargetBuffer b(0, 0, 8, 8, zoom);
            memset(b.bits.data(), ground, b.bits.size());
            DrawImage(b.target, 1 | m.bits, 0, 0);
            // A zoom-z target shows 8 >> z pixels a side; each pixel samples source cell (px << z,
            // py << z).
            for (int py = 0; py < (8 >> zoom); py++)
                for (int px = 0; px < (8 >> zoom); px++) {
                    int s = source[py << zoom][px << zoom];
                    // A cell no run covers keeps the ground value 100 in every mode.
                    int want = s ? m.want(s, ground, blend) : ground;
                    EXPECT_EQ(b.At(px, py), want) << m.name << " zoom " << zoom << " at " << px << "," << py;
                }
        }
    ImageDataUnload();
}

// A run's pixels are copied in fixed-size pieces that overlap at the end:
// every length a run can have writes exactly its pixels and nothing beside.
TEST(DrawImage, RunCopyWritesExactlyItsPixels)
{
    // Counts 0 to 127 cover every length tested, including 0.
    for (int count = 0; count <= 0x7F; count++) {
        std::vector<uint8_t> src(static_cast<size_t>(count));
        for (int i = 0; i < count; i++) src[static_cast<size_t>(i)] = static_cast<uint8_t>(i + 1);
        // 16 guard bytes of 0xEE on each side catch any write before or after the run.
        std::vector<uint8_t> dst(static_cast<size_t>(count) + 32, 0xEE);
        ImageSpanCopy(dst.data() + 16, src.data(), count, 1);
        for (int i = 0; i < count + 32; i++) {
            const bool inside = i >= 16 && i < 16 + count;
            // Byte i inside the run must hold src[i - 16], which is i - 15.
            ASSERT_EQ(dst[static_cast<size_t>(i)], inside ? i - 15 : 0xEE) << "count " << count << " byte " << i;
        }
    }
}
