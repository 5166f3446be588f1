// Tests of the image data reader: the compressed stream, damaged or short
// index entries, and the run-time bitmaps.
#include <gtest/gtest.h>
#include "tests/ImageFixture.h"

TEST(ImageData, LzBackReferencesRepeatWhenDistanceIsBelowCount)
{
    // Literal "ab", then 6 bytes from distance 2 (count 6: b = -(6 << 3) | 0), then distance 1 x 2.
    int8_t copy6 = static_cast<int8_t>(-(6 << 3));
    int8_t copy2 = static_cast<int8_t>(-(2 << 3));
    std::vector<uint8_t> packed = {2, 'a', 'b', static_cast<uint8_t>(copy6), 2, static_cast<uint8_t>(copy2), 1};
    uint8_t out[10];
    ASSERT_TRUE(ImageLzUnpack(packed.data(), packed.size(), out, sizeof(out)));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(out), 10), "ababababbb");
}

TEST(ImageData, LzRejectsStreamsOutsideTheirData)
{
    uint8_t out[8];
    std::vector<std::vector<uint8_t>> bad = {
        {5, 1, 2},                                          // literal past the input
        {1, 7, static_cast<uint8_t>(-(3 << 3)), 2},         // distance before the start
        {1, 7, static_cast<uint8_t>(-(3 << 3)), 0},         // distance 0
        {1, 7, static_cast<uint8_t>(-(3 << 3))},            // distance byte missing
        {2, 1, 2},                                          // ends before the output is full
    };
    for (const auto& packed : bad)
        EXPECT_FALSE(ImageLzUnpack(packed.data(), packed.size(), out, sizeof(out)));
}

TEST(ImageData, BadEntriesAreEmptyAndNeverReadPastTheData)
{
    ImageFixture f;
    f.Add(1, 2, 2, 0, 0, 0, {1, 2, 3, 4});                             // good plain
    f.Add(2, 40, 40, 0, 0, 0, {1, 2});                                 // plain past the end
    f.Add(3, 2, 1, 0, 0, ImageFlagRle, {0x02, 0xFF, 0x81, 0});          // row offset outside
    f.Add(4, 2, 1, 0, 0, ImageFlagRle, {0x02, 0x00, 0xFF, 0, 1});       // run longer than the data
    f.Add(5, 200, 200, 0, 0, ImageFlagLz, {0x7F});                     // over the scratch size
    f.Add(6, 1, 1, 0, 0, ImageFlagRle, {0x02, 0x00, 0x01, 0x00});       // no last-run mark: runs off the end
    ImageEntry far{0xFFFFFF00u, 1, 1, 0, 0, 0, 0};
    memcpy(f.index.data() + 7 * sizeof(ImageEntry), &far, sizeof(far));  // offset beyond the file
    // Exact-length copy so the sanitizer sees any read past the end.
    std::vector<uint8_t> pixels(f.pixels);
    ASSERT_TRUE(ImageDataLoadFromMemory(f.index.data(), f.index.size(), pixels.data(), pixels.size()));
    EXPECT_EQ(ImageDataRejectedCount(), 6u);
    EXPECT_NE(ImagePixelsGet(1, nullptr), nullptr);
    for (uint32_t image = 2; image <= 7; image++) {
        EXPECT_EQ(ImagePixelsGet(image, nullptr), nullptr) << image;
        EXPECT_EQ(ImageEntryGet(image)->width, 0) << image;
    }
    EXPECT_EQ(ImageEntryGet(ImageCount), nullptr);
    ImageDataUnload();
}

TEST(ImageData, ShortIndexLoadsNothing)
{
    ImageFixture f;
    f.Add(1, 1, 1, 0, 0, 0, {1});
    EXPECT_FALSE(ImageDataLoadFromMemory(f.index.data(), f.index.size() - 1, f.pixels.data(), f.pixels.size()));
    EXPECT_EQ(ImageEntryGet(1), nullptr);
}

TEST(ImageData, RunTimeBitmapsOnlyForEntryZeroAndSigns)
{
    ImageFixture f;
    ASSERT_TRUE(f.Load());
    uint8_t bitmap[64 * 32] = {};
    ImageEntry sign{0, 64, 32, 0, 0, ImageFlagTransparent, 0};
    EXPECT_TRUE(ImageEntrySet(ImageSignFirst + 15, sign, bitmap, sizeof(bitmap)));
    EXPECT_EQ(ImagePixelsGet(ImageSignFirst + 15, nullptr), bitmap);
    EXPECT_TRUE(ImageEntrySet(0, sign, bitmap, sizeof(bitmap)));
    EXPECT_FALSE(ImageEntrySet(ImageSignFirst + 16, sign, bitmap, sizeof(bitmap)));
    EXPECT_FALSE(ImageEntrySet(0, sign, bitmap, sizeof(bitmap) - 1));
    ImageDataUnload();
}
