// Tests of the image data reader: the compressed stream, damaged or short
// index entries, and the run-time bitmaps.
#include <gtest/gtest.h>
#include <random>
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

namespace {

// Row-run data checked row by row, each run's header and end tested against
// the data's end: what the loader's check must accept and refuse.
bool RleRowsWalkValid(size_t rows, const uint8_t* data, size_t length)
{
    if (rows * 2 > length) return false;
    for (size_t row = 0; row < rows; row++) {
        size_t at = data[row * 2] | (data[row * 2 + 1] << 8);
        for (;;) {
            if (at + 2 > length) return false;
            const uint8_t header = data[at];
            at += 2 + (header & 0x7F);
            if (header & 0x80) break;
        }
        if (at > length) return false;
    }
    return true;
}

}  // namespace

// Random row-run data of every length class (short, ending within reach of a
// row's first runs, and far longer) with row starts and runs that end just
// inside, at or past the data's end: the check agrees with the walk, and an
// exact-length copy lets the sanitizer see any read past the end.
TEST(ImageData, RleCheckAgreesWithRowByRowWalk)
{
    std::mt19937 random(4711);
    // Headers mostly ending their row, or long chains that run to the end.
    std::vector<uint8_t> noise[2];
    for (uint32_t kind = 0; kind < 2; kind++) {
        noise[kind].resize(140000);
        for (uint8_t& b : noise[kind])
            b = static_cast<uint8_t>((random() & 0x7F) | (random() % 256 < (kind ? 128u : 8u) ? 0x80 : 0));
    }
    uint32_t refused = 0, accepted = 0;
    for (int trial = 0; trial < 6000; trial++) {
        const size_t lengths[] = {2 + random() % 600, 0xFFFF + 518 - 300 + random() % 600, 66000 + random() % 4000};
        const size_t length = lengths[trial % 3];
        const std::vector<uint8_t>& from = noise[trial % 4 == 0 ? 0 : 1];
        const size_t at = random() % (from.size() - length);
        std::vector<uint8_t> data(from.begin() + static_cast<ptrdiff_t>(at),
                                  from.begin() + static_cast<ptrdiff_t>(at + length));
        const size_t rows = 1 + random() % 6;
        for (size_t row = 0; row < rows && row * 2 + 1 < length; row++) {
            size_t start;
            switch (random() % 4) {
            case 0: start = length - std::min<size_t>(length, random() % 140); break;  // near the end
            case 1: start = 0xFFFF - random() % 8; break;                               // the highest starts
            default: start = rows * 2 + random() % 600; break;
            }
            start = std::min<size_t>(start, 0xFFFF);
            data[row * 2] = static_cast<uint8_t>(start);
            data[row * 2 + 1] = static_cast<uint8_t>(start >> 8);
        }
        ImageEntry entry{0, 1, static_cast<uint16_t>(rows), 0, 0, ImageFlagRle, 0};
        const bool want = RleRowsWalkValid(rows, data.data(), data.size());
        ASSERT_EQ(ImageEntryDataValid(entry, data.data(), data.size()), want) << "trial " << trial;
        (want ? accepted : refused)++;
    }
    // The last row start, four of the longest runs from it ending one byte
    // past the data, and exactly at its end.
    for (size_t over : {1, 0}) {
        std::vector<uint8_t> data(0xFFFF + 4 * 129 - over, 0);
        data[0] = 0xFF;
        data[1] = 0xFF;
        for (size_t run = 0; run < 4; run++) data[0xFFFF + run * 129] = run == 3 ? 0xFF : 0x7F;
        ImageEntry entry{0, 1, 1, 0, 0, ImageFlagRle, 0};
        EXPECT_EQ(ImageEntryDataValid(entry, data.data(), data.size()), over == 0) << over;
    }
    // Both answers were asked for often.
    EXPECT_GT(accepted, 500u);
    EXPECT_GT(refused, 500u);
}

namespace {

// The image of RleSharedRows named by the first entries of the index (the
// rest empty), its last run ending inside the data or past its end.
struct SharedRowsCase {
    const char* name;
    uint32_t entries;
    bool lastRunPastTheEnd;
};

}  // namespace

// However many entries name the image, its rows and runs are looked at about
// once: the check's work stays within the data's size (walking every run of
// every row of every entry took minutes); the image is refused just when a
// row-by-row walk refuses it.
TEST(ImageData, RowsSharedByEveryEntryAreCheckedOnce)
{
    const SharedRowsCase cases[] = {
        {"one entry", 1, false},
        {"every entry", ImageCount, false},
        {"one entry, last run past the end", 1, true},
        {"every entry, last run past the end", ImageCount, true},
    };
    for (const SharedRowsCase& c : cases) {
        const std::vector<uint8_t> pixels = RleSharedRows(c.lastRunPastTheEnd);
        std::vector<uint8_t> index(ImageIndexFileSize, 0);
        const ImageEntry entry{0, 1, RleSharedRowsHeight, 0, 0, ImageFlagRle, 0};
        for (uint32_t i = 0; i < c.entries; i++) memcpy(index.data() + i * sizeof(ImageEntry), &entry, sizeof(entry));
        ASSERT_TRUE(ImageDataLoadFromMemory(index.data(), index.size(), pixels.data(), pixels.size())) << c.name;
        const bool refused = !RleRowsWalkValid(entry.height, pixels.data(), pixels.size());
        EXPECT_EQ(refused, c.lastRunPastTheEnd) << c.name;
        EXPECT_EQ(ImageDataRejectedCount(), refused ? c.entries : 0u) << c.name;
        EXPECT_EQ(ImagePixelsGet(c.entries - 1, nullptr) != nullptr, !refused) << c.name;
        // The data walked as it comes (and a row more), then kept, and the
        // row starts of the first two entries.
        EXPECT_LE(ImageDataCheckWork(), 3 * pixels.size() + 2 * 2 * RleSharedRowsHeight) << c.name;
        ImageDataUnload();
    }
}

// Entries at 20,000 places two bytes apart, their row tables overlapping,
// every row of each starting on one chain of 20,000 runs of no pixels that
// ends at the data's end: each entry's rows start further along it than the
// one's before, and walking each row to the end (1.6 billion runs) took
// three seconds in an optimised build. The check keeps what it finds, so
// that it walks each run about once and looks at each row once.
TEST(ImageData, RowsAlongOneChainFromEveryPlaceAreWalkedOnce)
{
    constexpr size_t Entries = 20000, Rows = 8, Start = 2 * (Entries + Rows) + 16;
    std::vector<uint8_t> pixels(Start + 2 * Entries, 0);
    for (size_t at = 0; at < Start; at += 2) {
        pixels[at] = static_cast<uint8_t>(Start);
        pixels[at + 1] = static_cast<uint8_t>(Start >> 8);
    }
    pixels[pixels.size() - 2] = 0x80;  // the chain's last run
    std::vector<uint8_t> index(ImageIndexFileSize, 0);
    for (uint32_t i = 0; i < Entries; i++) {
        const ImageEntry e{2 * i, 1, Rows, 0, 0, ImageFlagRle, 0};
        memcpy(index.data() + i * sizeof(ImageEntry), &e, sizeof(e));
    }
    ASSERT_TRUE(ImageDataLoadFromMemory(index.data(), index.size(), pixels.data(), pixels.size()));
    EXPECT_EQ(ImageDataRejectedCount(), 0u);
    EXPECT_TRUE(RleRowsWalkValid(Rows, pixels.data() + 2 * (Entries - 1), pixels.size() - 2 * (Entries - 1)));
    EXPECT_LE(ImageDataCheckWork(), 3 * pixels.size() + 2 * Entries * Rows);
    ImageDataUnload();
}

// Entries whose rows and runs overlap, as the load's check meets them: rows
// of a hundred runs and more, starting at a few shared places (some running
// past the data's end), short and tall images, the same data named again
// with more rows. Every entry is kept just when a row-by-row walk of its own
// rows accepts it.
TEST(ImageData, LoadAgreesWithRowByRowWalkWhereEntriesShareData)
{
    std::mt19937 random(1913);
    uint32_t refused = 0, accepted = 0, tallAccepted = 0;
    for (int trial = 0; trial < 24; trial++) {
        const size_t lengths[] = {4000 + random() % 3000, 0xFFFF + 518 - 300 + random() % 600, 70000 + random() % 4000};
        std::vector<uint8_t> pixels(lengths[trial % 3]);
        // Short runs, few of them ending their row: rows of hundreds of runs.
        const uint32_t lastEvery = trial % 2 ? 300 : 100;
        for (uint8_t& b : pixels) b = static_cast<uint8_t>((random() & 0x03) | (random() % lastEvery == 0 ? 0x80 : 0));
        // Where the rows start: past the entries' row tables, some close to the end.
        const size_t tables = pixels.size() / 4;
        std::vector<size_t> starts(24);
        for (size_t& at : starts)
            at = random() % 2 ? pixels.size() - 1 - random() % 1500 : tables + random() % (pixels.size() - tables);
        std::vector<uint8_t> index(ImageIndexFileSize, 0);
        struct Named {
            uint32_t image;
            size_t offset, rows;
        };
        std::vector<Named> named;
        for (uint32_t image = 1; image <= 400; image++) {
            Named n{image, random() % (tables - 200), random() % 4 ? 1 + random() % 5 : 60 + random() % 20};
            // Each row at one of two of the shared starts; or the data of an
            // entry before named again, some with a row or two more.
            size_t first = 0;
            if (!named.empty() && random() % 3 == 0) {
                const Named& before = named[random() % named.size()];
                n.offset = before.offset;
                first = before.rows;
                n.rows = before.rows + random() % 3;
            }
            const size_t pick[2] = {starts[random() % starts.size()], starts[random() % starts.size()]};
            for (size_t row = first; row < n.rows; row++) {
                const size_t start = std::min<size_t>(pick[random() % 2] - n.offset, 0xFFFF);
                pixels[n.offset + row * 2] = static_cast<uint8_t>(start);
                pixels[n.offset + row * 2 + 1] = static_cast<uint8_t>(start >> 8);
            }
            const ImageEntry e{static_cast<uint32_t>(n.offset), 1, static_cast<uint16_t>(n.rows), 0, 0, ImageFlagRle, 0};
            memcpy(index.data() + image * sizeof(ImageEntry), &e, sizeof(e));
            named.push_back(n);
        }
        // Exact-length copy so the sanitizer sees any read past the end.
        const std::vector<uint8_t> data(pixels);
        ASSERT_TRUE(ImageDataLoadFromMemory(index.data(), index.size(), data.data(), data.size()));
        for (const Named& n : named) {
            const bool want = RleRowsWalkValid(n.rows, data.data() + n.offset, data.size() - n.offset);
            ASSERT_EQ(ImagePixelsGet(n.image, nullptr) != nullptr, want) << "trial " << trial << " image " << n.image;
            (want ? accepted : refused)++;
            tallAccepted += want && n.rows > 64;
        }
        EXPECT_LE(ImageDataCheckWork(), 3 * data.size() + 2 * 400 * 82) << "trial " << trial;
        ImageDataUnload();
    }
    EXPECT_GT(accepted, 500u);
    EXPECT_GT(refused, 500u);
    EXPECT_GT(tallAccepted, 50u);
}
