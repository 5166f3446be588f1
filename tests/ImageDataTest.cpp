// Tests of the image data reader: the compressed stream, damaged or short
// index entries, and the run-time bitmaps.
#include <gtest/gtest.h>
#include <algorithm>
#include <random>
#include "tests/ImageFixture.h"

namespace {

// An image set made for a test: the index's entries and the pixel data.
struct CraftedSet {
    std::vector<uint8_t> index = std::vector<uint8_t>(ImageIndexFileSize, 0);
    std::vector<uint8_t> pixels;
    void Set(uint32_t image, const ImageEntry& e) { memcpy(index.data() + image * sizeof(ImageEntry), &e, sizeof e); }
};

void Put16(std::vector<uint8_t>& data, size_t at, size_t value)
{
    data[at] = static_cast<uint8_t>(value);
    data[at + 1] = static_cast<uint8_t>(value >> 8);
}

}  // namespace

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

// A compressed image is unpacked from its own data: an entry is kept when
// its stream makes its pixels before the data of the image named next
// begins, whichever other entries name the same stream.
TEST(ImageData, CompressedStreamsEndBeforeTheNextImage)
{
    const uint8_t copy6 = static_cast<uint8_t>(-(6 << 3));
    const std::vector<uint8_t> stream = {2, 'a', 'b', copy6, 2, 9};  // "abababab", then a byte to spare
    struct Case {
        const char* name;
        size_t next;  // where the next image's data begins; 0: no image after
        std::vector<std::pair<uint16_t, bool>> widths;  // of entries naming the stream, and whether each is kept
    } cases[] = {
        {"stream ends where the next image begins", 5, {{8, true}, {6, true}, {9, false}}},
        {"stream runs into the next image", 4, {{8, false}, {2, true}}},
        {"no image after it", 0, {{8, true}, {9, false}}},
    };
    for (const Case& c : cases) {
        CraftedSet set;
        set.pixels = stream;
        uint32_t image = 1;
        for (const auto& [width, kept] : c.widths) set.Set(image++, {0, width, 1, 0, 0, ImageFlagLz, 0});
        if (c.next) set.Set(image, {static_cast<uint32_t>(c.next), 1, 1, 0, 0, 0, 0});
        ASSERT_TRUE(ImageDataLoadFromMemory(set.index.data(), set.index.size(), set.pixels.data(), set.pixels.size()));
        image = 1;
        for (const auto& [width, kept] : c.widths)
            EXPECT_EQ(ImagePixelsGet(image++, nullptr) != nullptr, kept) << c.name << ", width " << width;
        if (c.next) {
            EXPECT_NE(ImagePixelsGet(image, nullptr), nullptr) << c.name;
        }
        ImageDataUnload();
    }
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

// The longest pixel file an index can use: the furthest byte any entry that
// can be drawn reaches from its place, by its format. A longer file is
// refused at start before it is read.
TEST(ImageData, PixelFileSizeMostIsTheFurthestAnEntryReaches)
{
    // The last place a 16-bit row start names, and a row of 256 runs of 127 pixels.
    constexpr uint64_t RowRunReach = 0xFFFF + 256 * (2 + 127);
    const struct {
        const char* name;
        std::vector<ImageEntry> entries;
        uint64_t most;
    } cases[] = {
        {"none", {}, 0},
        {"plain", {{1000, 10, 20, 0, 0, 0, 0}}, 1000 + 200},
        {"a palette: three bytes a colour", {{5000, 236, 1, 0, 0, 0, 0}}, 5000 + 3 * 236},
        {"compressed: two bytes a pixel, the last step 128", {{0, 100, 100, 0, 0, ImageFlagLz, 0}}, 2 * 10000 + 126},
        {"compressed, too large to be drawn", {{7, 200, 200, 0, 0, ImageFlagLz, 0}}, 0},
        {"row-run", {{50, 256, 200, 0, 0, ImageFlagRle, 0}}, 50 + RowRunReach},
        {"row-run, its row table the longer", {{0, 1, 60000, 0, 0, ImageFlagRle, 0}}, 2 * 60000},
        {"an empty entry", {{0xFFFFFF00u, 0, 5, 0, 0, 0, 0}}, 0},
        {"the furthest of several",
         {{1000, 10, 20, 0, 0, 0, 0}, {400000, 4, 4, 0, 0, 0, 0}, {390000, 1, 1, 0, 0, ImageFlagRle, 0}},
         390000 + RowRunReach},
    };
    for (const auto& c : cases) {
        CraftedSet set;
        for (size_t i = 0; i < c.entries.size(); i++) set.Set(static_cast<uint32_t>(i + 1), c.entries[i]);
        const auto read = [](uint8_t* into, size_t size, void* context) {
            const std::vector<uint8_t>& index = static_cast<CraftedSet*>(context)->index;
            if (size > index.size()) return false;
            memcpy(into, index.data(), size);
            return true;
        };
        ASSERT_TRUE(ImageIndexRead(read, &set)) << c.name;
        EXPECT_EQ(ImagePixelFileSizeMost(), c.most) << c.name;
        ImageDataUnload();
        EXPECT_EQ(ImageEntryGet(1), nullptr) << c.name;
    }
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
// the data's end and the runs of a row counted: what the loader's check must
// accept and refuse.
bool RleRowsWalkValid(size_t rows, const uint8_t* data, size_t length)
{
    if (rows * 2 > length) return false;
    for (size_t row = 0; row < rows; row++) {
        size_t at = data[row * 2] | (data[row * 2 + 1] << 8);
        for (size_t runs = 1;; runs++) {
            if (at + 2 > length || runs > ImageRowRunsMost) return false;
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
    // A row of as many runs as a row may hold, and of one more.
    for (size_t runs : {ImageRowRunsMost, ImageRowRunsMost + 1}) {
        std::vector<uint8_t> data(2 + 2 * runs, 0);
        data[0] = 2;
        data[data.size() - 2] = 0x80;
        ImageEntry entry{0, 1, 1, 0, 0, ImageFlagRle, 0};
        EXPECT_EQ(ImageEntryDataValid(entry, data.data(), data.size()), runs == ImageRowRunsMost) << runs;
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

namespace {

// Entries 8 bytes apart over an all-zero block, each of 65,535 rows: every
// entry's row table runs over the next entries' data, and each row starts
// at its own entry's data, on runs of no pixels up to a last run at the
// block's end.
CraftedSet RowTablesOverOtherImages()
{
    CraftedSet set;
    constexpr uint32_t Entries = 1000;
    set.pixels.assign(8 * Entries + 2 * 0xFFFF + 2, 0);
    set.pixels[set.pixels.size() - 2] = 0x80;
    for (uint32_t i = 0; i < Entries; i++) set.Set(i, {8 * i, 1, 0xFFFF, 0, 0, ImageFlagRle, 0});
    return set;
}

// Every entry names one image of 32,767 rows, each row the same four runs,
// in data long enough that a row's first runs cannot reach its end.
CraftedSet RowsEndingOnTheirFourthRunAtOnePlace()
{
    CraftedSet set;
    constexpr uint32_t Entries = 1000;
    constexpr size_t Rows = 32767, Start = 2 * Rows;
    set.pixels.assign(Start + 8 + 4096, 0);
    for (size_t row = 0; row < Rows; row++) Put16(set.pixels, row * 2, Start);
    set.pixels[Start + 6] = 0x80;
    for (uint32_t i = 0; i < Entries; i++) set.Set(i, {0, 1, Rows, 0, 0, ImageFlagRle, 0});
    return set;
}

// Compressed entries 128 bytes apart over zeros: each control byte 0 copies
// nothing and moves on a byte, so each stream runs over the data of the
// entries after it.
CraftedSet CompressedStreamsOverZeros()
{
    CraftedSet set;
    constexpr uint32_t Entries = 2000;
    set.pixels.assign(128 * Entries, 0);
    for (uint32_t i = 0; i < Entries; i++) set.Set(i, {128 * i, 16, 16, 0, 0, ImageFlagLz, 0});
    return set;
}

// Entries at 20,000 places two bytes apart, their row tables overlapping,
// every row of each starting on one chain of 20,000 runs of no pixels that
// ends at the data's end, further along it for each entry. Only the last
// entry's table stays clear of the others' data, and its rows start on the
// chain's last run.
CraftedSet RowsAlongOneChainFromEveryPlace()
{
    CraftedSet set;
    constexpr uint32_t Entries = 20000;
    constexpr size_t Rows = 8, Start = 2 * (Entries + Rows) + 16;
    set.pixels.assign(Start + 2 * Entries, 0);
    for (size_t at = 0; at < Start; at += 2) Put16(set.pixels, at, Start);
    set.pixels[set.pixels.size() - 2] = 0x80;
    for (uint32_t i = 0; i < Entries; i++) set.Set(i, {2 * i, 1, Rows, 0, 0, ImageFlagRle, 0});
    return set;
}

// Every entry names one image whose 64 rows each walk 33,000 runs of no
// pixels before their last: within the data, but each row drawn walks them all.
CraftedSet RowsOfManyEmptyRuns()
{
    CraftedSet set;
    constexpr size_t Rows = 64, Runs = 33000, Start = 2 * Rows;
    set.pixels.assign(Start + 2 * Runs, 0);
    for (size_t row = 0; row < Rows; row++) Put16(set.pixels, row * 2, Start);
    set.pixels[set.pixels.size() - 2] = 0x80;
    for (uint32_t i = 0; i < ImageCount; i++) set.Set(i, {0, 16, Rows, 0, 0, ImageFlagRle, 0});
    return set;
}

// One image of 64 rows over little data, every row the same chain of as
// many runs as a row may hold: the rows walked before the check keeps what
// it finds are few enough to stay within the data's size.
CraftedSet FullRowsOverLittleData()
{
    CraftedSet set;
    constexpr size_t Rows = 64, Start = 2 * Rows;
    set.pixels.assign(Start + 2 * ImageRowRunsMost, 0);
    for (size_t row = 0; row < Rows; row++) Put16(set.pixels, row * 2, Start);
    set.pixels[set.pixels.size() - 2] = 0x80;
    set.Set(1, {0, 1, Rows, 0, 0, ImageFlagRle, 0});
    return set;
}

struct CraftedShape {
    const char* name;
    CraftedSet (*build)();
    uint32_t refused;
};

}  // namespace

// Crafted image data in the format that made the check's work grow with the
// number of entries, rows or runs rather than with the data: each is checked
// within a small multiple of the data's size, and refused where its row
// tables or streams run into other images' data or its rows hold more runs
// than a row can start at.
TEST(ImageData, CraftedShapesAreCheckedWithinASmallMultipleOfTheData)
{
    const CraftedShape shapes[] = {
        {"row tables over other images' data", RowTablesOverOtherImages, 1000},
        {"rows ending on their fourth run, at one place", RowsEndingOnTheirFourthRunAtOnePlace, 0},
        {"compressed streams over zeros", CompressedStreamsOverZeros, 2000},
        {"rows along one chain from every place", RowsAlongOneChainFromEveryPlace, 19999},
        {"rows of 33,000 empty runs", RowsOfManyEmptyRuns, ImageCount},
        {"full rows over little data", FullRowsOverLittleData, 0},
    };
    for (const CraftedShape& shape : shapes) {
        const CraftedSet set = shape.build();
        ASSERT_TRUE(ImageDataLoadFromMemory(set.index.data(), set.index.size(), set.pixels.data(), set.pixels.size()))
            << shape.name;
        EXPECT_EQ(ImageDataRejectedCount(), shape.refused) << shape.name;
        EXPECT_LE(ImageDataCheckWork(), 3 * set.pixels.size()) << shape.name;
        ImageDataUnload();
    }
}

// Entries whose rows and runs overlap, as the load's check meets them: rows
// of a hundred runs and more, starting at places the entries around them
// share (some running past the data's end), short and tall images, the same
// data named again with more rows, row tables that run into the next
// entry's data, and data far longer than what the check keeps at a time.
// Every entry is kept just when its row table stays clear of the data the
// other entries name and a row-by-row walk of its own rows accepts it.
TEST(ImageData, LoadAgreesWithRowByRowWalkWhereEntriesShareData)
{
    std::mt19937 random(1913);
    uint32_t refused = 0, accepted = 0, tallAccepted = 0;
    for (int trial = 0; trial < 24; trial++) {
        const size_t lengths[] = {4000 + random() % 3000, 0xFFFF + 518 - 300 + random() % 600,
                                  70000 + random() % 4000, 600000 + random() % 4000};
        std::vector<uint8_t> pixels(lengths[trial % 4]);
        // Short runs, few of them ending their row: rows of hundreds of runs.
        const uint32_t lastEvery = trial % 2 ? 300 : 100;
        for (uint8_t& b : pixels) b = static_cast<uint8_t>((random() & 0x03) | (random() % lastEvery == 0 ? 0x80 : 0));
        // Where rows start: a few places in every stretch of the data, more near its end.
        std::vector<size_t> starts;
        for (size_t i = 0; i < pixels.size() / 256; i++) starts.push_back(random() % pixels.size());
        for (size_t i = 0; i < 8; i++) starts.push_back(pixels.size() - 1 - random() % 1500);
        std::sort(starts.begin(), starts.end());
        std::vector<uint8_t> index(ImageIndexFileSize, 0);
        struct Named {
            uint32_t image;
            size_t offset, rows;
        };
        std::vector<Named> named;
        // The entries' data one after another in the first half, a few bytes
        // apart (in the longest data some hundreds), now and then the next
        // starting inside the table before.
        const size_t gapMost = pixels.size() > 0x40000 ? 1400 : 4;
        size_t end = 0;
        for (uint32_t image = 1; image <= 400; image++) {
            Named n{image, end + random() % gapMost, random() % 2 ? 1 + random() % 5 : 60 + random() % 20};
            if (!named.empty() && random() % 8 == 0) n.offset = std::max(named.back().offset + 1, end - 1 - random() % 8);
            // Or the data of an entry before named again, some with a row or two more.
            size_t first = 0;
            if (!named.empty() && random() % 3 == 0) {
                const Named& before = named[random() % named.size()];
                n.offset = before.offset;
                first = before.rows;
                n.rows = before.rows + random() % 3;
            }
            if (n.offset + 2 * n.rows > pixels.size() / 2) break;
            // Each row at one of two starts within its reach.
            const auto from = std::lower_bound(starts.begin(), starts.end(), n.offset + 2 * n.rows);
            const auto to = std::upper_bound(starts.begin(), starts.end(), n.offset + 0xFFFF);
            size_t pick[2];
            for (size_t& at : pick)
                at = from < to ? from[random() % (to - from)] : n.offset + 2 * n.rows + random() % 600;
            for (size_t row = first; row < n.rows; row++) {
                const size_t start = pick[random() % 2] - n.offset;
                pixels[n.offset + row * 2] = static_cast<uint8_t>(start);
                pixels[n.offset + row * 2 + 1] = static_cast<uint8_t>(start >> 8);
            }
            const ImageEntry e{static_cast<uint32_t>(n.offset), 1, static_cast<uint16_t>(n.rows), 0, 0, ImageFlagRle, 0};
            memcpy(index.data() + image * sizeof(ImageEntry), &e, sizeof(e));
            named.push_back(n);
            end = std::max(end, n.offset + 2 * n.rows);
        }
        // Exact-length copy so the sanitizer sees any read past the end.
        const std::vector<uint8_t> data(pixels);
        ASSERT_TRUE(ImageDataLoadFromMemory(index.data(), index.size(), data.data(), data.size()));
        for (const Named& n : named) {
            size_t next = data.size();
            for (const Named& other : named)
                if (other.offset > n.offset) next = std::min(next, other.offset);
            const bool want = n.offset + 2 * n.rows <= next &&
                              RleRowsWalkValid(n.rows, data.data() + n.offset, data.size() - n.offset);
            ASSERT_EQ(ImagePixelsGet(n.image, nullptr) != nullptr, want) << "trial " << trial << " image " << n.image;
            (want ? accepted : refused)++;
            tallAccepted += want && n.rows > 64;
        }
        EXPECT_LE(ImageDataCheckWork(), 3 * data.size()) << "trial " << trial;
        ImageDataUnload();
    }
    EXPECT_GT(accepted, 500u);
    EXPECT_GT(refused, 500u);
    EXPECT_GT(tallAccepted, 50u);
}

// One chain of 700 runs of no pixels, and entries with a row starting at
// each of its runs, their tables clear of each other: from its first run
// on, back from its last, and from its first again, so that the check,
// keeping what it finds once the rows' runs add up, meets the chain from
// every side. An entry is kept just when its row's runs from there to the
// chain's last are no more than a row may hold.
TEST(ImageData, RowsJoiningAChainAlreadyWalkedCountItsRuns)
{
    constexpr size_t Runs = 700, Entries = 3 * Runs, Chain = 2 * Entries;
    std::vector<uint8_t> pixels(Chain + 2 * Runs, 0);
    pixels[Chain + 2 * (Runs - 1)] = 0x80;
    std::vector<uint8_t> index(ImageIndexFileSize, 0);
    uint32_t kept = 0;
    for (size_t i = 0; i < Entries; i++) {
        const size_t run = i / Runs == 1 ? Runs - 1 - i % Runs : i % Runs;
        const size_t start = Chain + 2 * run - 2 * i;
        pixels[2 * i] = static_cast<uint8_t>(start);
        pixels[2 * i + 1] = static_cast<uint8_t>(start >> 8);
        const ImageEntry e{static_cast<uint32_t>(2 * i), 1, 1, 0, 0, ImageFlagRle, 0};
        memcpy(index.data() + (i + 1) * sizeof(ImageEntry), &e, sizeof(e));
        kept += Runs - run <= ImageRowRunsMost;
    }
    ASSERT_TRUE(ImageDataLoadFromMemory(index.data(), index.size(), pixels.data(), pixels.size()));
    for (size_t i = 0; i < Entries; i++) {
        const size_t run = i / Runs == 1 ? Runs - 1 - i % Runs : i % Runs;
        EXPECT_EQ(ImagePixelsGet(static_cast<uint32_t>(i + 1), nullptr) != nullptr, Runs - run <= ImageRowRunsMost)
            << "entry " << i << " from run " << run;
    }
    EXPECT_EQ(ImageDataRejectedCount(), Entries - kept);
    EXPECT_LE(ImageDataCheckWork(), 3 * pixels.size());
    ImageDataUnload();
}

// Rows far apart in long data, met once the check keeps what it finds:
// every row of a tall image on one chain of as many runs as a row may hold
// (so many runs walked that the check keeps them), then rows starting
// exactly 256 KiB and 512 KiB further on, at a chain of one run too many and
// at a single run. Each is judged by its own runs, not by what was found
// for the places it shares room with.
TEST(ImageData, RowsFarApartAreJudgedByTheirOwnRuns)
{
    constexpr size_t Rows = 32767, Chain = 2 * Rows, Far = size_t{1} << 18, Lead = 16;
    std::vector<uint8_t> pixels(Chain + 2 * Far + 2, 0);
    for (size_t row = 0; row < Rows; row++) Put16(pixels, 2 * row, Chain);
    pixels[Chain + 2 * (ImageRowRunsMost - 1)] = 0x80;
    pixels[Chain + Far + 2 * ImageRowRunsMost] = 0x80;
    pixels[Chain + 2 * Far] = 0x80;
    Put16(pixels, Chain + Far - Lead, Lead);
    Put16(pixels, Chain + 2 * Far - Lead, Lead);
    CraftedSet set;
    set.pixels = pixels;
    set.Set(1, {0, 1, Rows, 0, 0, ImageFlagRle, 0});
    set.Set(2, {static_cast<uint32_t>(Chain + Far - Lead), 1, 1, 0, 0, ImageFlagRle, 0});
    set.Set(3, {static_cast<uint32_t>(Chain + 2 * Far - Lead), 1, 1, 0, 0, ImageFlagRle, 0});
    ASSERT_TRUE(ImageDataLoadFromMemory(set.index.data(), set.index.size(), set.pixels.data(), set.pixels.size()));
    EXPECT_NE(ImagePixelsGet(1, nullptr), nullptr);
    EXPECT_EQ(ImagePixelsGet(2, nullptr), nullptr);
    EXPECT_NE(ImagePixelsGet(3, nullptr), nullptr);
    EXPECT_LE(ImageDataCheckWork(), 3 * set.pixels.size());
    ImageDataUnload();
}
