// The image table: loading the index against the pixel data, and checking each
// entry so that no drawing routine reads outside the data it was given.
#include "render/ImageData.h"
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>

static ImageEntry gImageTable[ImageCount];
static const uint8_t* gImagePixels[ImageCount];
static size_t gImageLength[ImageCount];
static bool gImageDataLoaded;
static uint32_t gImageRejected;
static uint8_t gImageCheckScratch[ImageLzScratchSize];

bool ImageLzUnpack(const uint8_t* src, size_t srcLen, uint8_t* out, size_t outLen)
{
    size_t in = 0;
    size_t done = 0;
    while (done < outLen) {
        if (in >= srcLen)
            return false;
        int8_t b = static_cast<int8_t>(src[in++]);
        if (b >= 0) {
            size_t n = static_cast<size_t>(b);
            if (n > srcLen - in)
                return false;
            size_t take = n < outLen - done ? n : outLen - done;
            memcpy(out + done, src + in, take);
            in += n;
            done += take;
        } else {
            int count = -(b >> 3);
            if (in >= srcLen)
                return false;
            size_t distance = (static_cast<size_t>(static_cast<uint8_t>(b) & 7) << 8) | src[in++];
            if (distance == 0 || distance > done)
                return false;
            // One byte at a time: a distance below the count repeats bytes.
            for (int i = 0; i < count && done < outLen; i++, done++)
                out[done] = out[done - distance];
        }
    }
    return true;
}

// An ImageRle image is valid when every run of every row ends inside the
// data; the run after a run that is not its row's last begins where that run
// ends, and a header needs its two bytes. Start-up checks every row of the
// whole set, most of them a single run, so the common case is kept short.
constexpr size_t ImageRunMost = 2 + 0x7F;
constexpr size_t ImageRunsBlock = 4 * ImageRunMost + 2;  // four runs and the next header
constexpr size_t ImageRowsRechecked = 64;  // an image of so few rows is checked whenever an entry names it
constexpr size_t ImageRowsSeenSlots = 4096;

// What one load's check has learnt of the pixel data. Rows are walked as
// they come while the runs walked past their first four could all be runs
// of their own: once their bytes exceed the data's, the entries share their
// data, and the check keeps what it finds from then on, so that its work
// stays within the data's size: the run headers known to lead to their
// row's end inside the data (good) or not (bad), a bit a byte of the pixel
// data; and for the tall images last checked, by their data's place, how
// many of their first rows are good and which row was found bad (another
// entry naming the same data, or more of its rows, goes on from there).
// Without room for it the rows are walked as they come.
struct ImageRowsSeen {
    uint64_t key;  // the data's offset + 1; 0 for an empty slot
    size_t good;
    size_t bad;
};
struct ImageCheckMemo {
    const uint8_t* pixels;
    size_t length;
    size_t bytesLeft;     // run bytes that may still be walked as they come
    ImageRowsSeen* seen;  // ImageRowsSeenSlots of them, then good and bad; null until kept
    uint64_t* good;
    uint64_t* bad;
};
static uint64_t gImageCheckWork;

// Keeping what the check finds from now on: zeroed room the system gives
// as it is touched.
static void ImageCheckKeep(ImageCheckMemo& memo)
{
    const size_t words = memo.length / 64 + 1;
    void* room = std::calloc(1, ImageRowsSeenSlots * sizeof(ImageRowsSeen) + 2 * words * sizeof(uint64_t));
    memo.bytesLeft = SIZE_MAX;  // without room the rows go on as they come
    if (room == nullptr)
        return;
    memo.seen = static_cast<ImageRowsSeen*>(room);
    memo.good = reinterpret_cast<uint64_t*>(memo.seen + ImageRowsSeenSlots);
    memo.bad = memo.good + words;
}

static inline bool ImageBitGet(const uint64_t* bits, size_t at) { return (bits[at >> 6] >> (at & 63)) & 1; }
static inline void ImageBitSet(uint64_t* bits, size_t at) { bits[at >> 6] |= uint64_t{1} << (at & 63); }
static inline void ImageBitClear(uint64_t* bits, size_t at) { bits[at >> 6] &= ~(uint64_t{1} << (at & 63)); }

// Where a row's runs begin (a little-endian offset from the image's data).
static inline size_t ImageRowStart(const uint8_t* data, size_t row)
{
    uint16_t start;
    memcpy(&start, data + row * 2, 2);  // one load: the bytes one by one cost a row four instructions more
    if constexpr (std::endian::native == std::endian::big)
        start = static_cast<uint16_t>(start << 8 | start >> 8);
    return start;
}

// Steps over the run at at; true when it was its row's last.
static inline bool ImageRunStep(const uint8_t* data, size_t& at)
{
    const uint8_t header = data[at];
    at += static_cast<size_t>(header & 0x7F) + 2;
    return header & 0x80;
}

// Steps over up to four runs from at without testing the bounds (the caller
// knows ImageRunsBlock bytes lie there); true when the row's last run was
// among them, at then where it ends.
static inline bool ImageRunsStep4(const uint8_t* data, size_t& at)
{
    return ImageRunStep(data, at) || ImageRunStep(data, at) || ImageRunStep(data, at) || ImageRunStep(data, at);
}

// The rest of a row from at, each header marked as it is passed: one
// already known ends the walk with its answer, so no header of the data is
// walked twice.
static bool ImageRowRunsValidKept(const uint8_t* data, size_t length, size_t at, ImageCheckMemo& memo)
{
    const size_t base = static_cast<size_t>(data - memo.pixels);
    const size_t from = at;
    bool valid;
    for (;;) {
        if (at + 2 > length) {
            valid = false;
            break;
        }
        if (ImageBitGet(memo.good, base + at) || ImageBitGet(memo.bad, base + at)) {
            valid = ImageBitGet(memo.good, base + at);
            break;
        }
        ImageBitSet(memo.good, base + at);
        const size_t header = at;
        const bool last = ImageRunStep(data, at);
        gImageCheckWork += at - header;
        if (last) {
            valid = at <= length;
            break;
        }
    }
    if (!valid) {
        // The headers just passed lead outside the data as well.
        for (size_t p = from; p < at; ImageRunStep(data, p)) {
            ImageBitClear(memo.good, base + p);
            ImageBitSet(memo.bad, base + p);
        }
    }
    return valid;
}

// The rest of a row's runs from at, each header tested against the data's
// end (four at a time while they cannot reach it); with a memo, counted
// against what may be walked as it comes, or through what the check keeps.
static bool ImageRowRunsValid(const uint8_t* data, size_t length, size_t at, ImageCheckMemo* memo)
{
    if (memo != nullptr && memo->seen != nullptr)
        return ImageRowRunsValidKept(data, length, at, *memo);
    const size_t from = at;
    bool valid = true;
    for (;;) {
        if (at + 2 > length) {
            valid = false;
            break;
        }
        if (length - at >= ImageRunsBlock) {
            if (ImageRunsStep4(data, at))
                break;
        } else if (ImageRunStep(data, at)) {
            break;
        }
    }
    if (memo != nullptr) {
        const size_t walked = at - from;
        gImageCheckWork += walked;
        if (walked > memo->bytesLeft)
            ImageCheckKeep(*memo);
        else
            memo->bytesLeft -= walked;
    }
    return valid && at <= length;
}

// The first row from first whose runs do not end inside the data, or rows
// when none.
static inline size_t ImageRleBadRow(size_t rows, const uint8_t* data, size_t length, size_t first,
                                    ImageCheckMemo* memo)
{
    if (length < 0xFFFF + ImageRunsBlock) {
        for (size_t row = first; row < rows; row++) {
            if (!ImageRowRunsValid(data, length, ImageRowStart(data, row), memo))
                return row;
        }
        return rows;
    }
    // Far from the end: a row starts below 0x10000, so its first four runs
    // and the header after them lie inside the data.
    for (size_t row = first; row < rows; row++) {
        size_t at = ImageRowStart(data, row);
        if (!ImageRunsStep4(data, at) && !ImageRowRunsValid(data, length, at, memo))
            return row;
    }
    return rows;
}

static inline bool ImageRleRowsValid(const ImageEntry& entry, const uint8_t* data, size_t length,
                                     ImageCheckMemo* memo)
{
    const size_t rows = entry.height;
    if (rows * 2 > length)
        return false;
    if (memo == nullptr)
        return ImageRleBadRow(rows, data, length, 0, nullptr) == rows;
    if (memo->seen == nullptr || rows <= ImageRowsRechecked) {
        const size_t bad = ImageRleBadRow(rows, data, length, 0, memo);
        gImageCheckWork += 2 * (bad < rows ? bad + 1 : rows);
        return bad == rows;
    }
    const uint64_t key = static_cast<uint64_t>(data - memo->pixels) + 1;
    ImageRowsSeen& seen = memo->seen[(static_cast<uint32_t>(key) * 0x9E3779B1u) >> 20];
    static_assert(ImageRowsSeenSlots == 1u << (32 - 20));
    if (seen.key != key)
        seen = {key, 0, SIZE_MAX};
    if (rows <= seen.good)
        return true;
    if (seen.bad < rows)
        return false;
    const size_t bad = ImageRleBadRow(rows, data, length, seen.good, memo);
    gImageCheckWork += 2 * ((bad < rows ? bad + 1 : rows) - seen.good);
    if (bad < rows) {
        seen.bad = bad;
        return false;
    }
    seen.good = rows;
    return true;
}

static inline bool ImageEntryDataValidWith(const ImageEntry& entry, const uint8_t* data, size_t length,
                                           ImageCheckMemo* memo)
{
    if (entry.width == 0 || entry.height == 0)
        return true;  // nothing is ever read
    if (data == nullptr)
        return false;
    if (entry.flags & ImageFlagRle)
        return ImageRleRowsValid(entry, data, length, memo);
    size_t size = static_cast<size_t>(entry.width) * entry.height;
    if (entry.flags & ImageFlagLz)
        return size <= ImageLzScratchSize && ImageLzUnpack(data, length, gImageCheckScratch, size);
    return size <= length;
}

bool ImageEntryDataValid(const ImageEntry& entry, const uint8_t* data, size_t length)
{
    return ImageEntryDataValidWith(entry, data, length, nullptr);
}

uint64_t ImageDataCheckWork() { return gImageCheckWork; }

void ImageDataUnload()
{
    // Not loaded means the tables are zero already (as at start): their
    // megabyte is not written again.
    if (!gImageDataLoaded)
        return;
    memset(gImageTable, 0, sizeof(gImageTable));
    memset(gImagePixels, 0, sizeof(gImagePixels));
    memset(gImageLength, 0, sizeof(gImageLength));
    gImageDataLoaded = false;
    gImageRejected = 0;
    gImageCheckWork = 0;
}

struct ImageDataSaved {
    ImageEntry table[ImageCount];
    const uint8_t* pixels[ImageCount];
    size_t length[ImageCount];
    bool loaded;
    uint32_t rejected;
};

ImageDataSaved* ImageDataSave()
{
    ImageDataSaved* saved = new ImageDataSaved;
    memcpy(saved->table, gImageTable, sizeof(gImageTable));
    memcpy(saved->pixels, gImagePixels, sizeof(gImagePixels));
    memcpy(saved->length, gImageLength, sizeof(gImageLength));
    saved->loaded = gImageDataLoaded;
    saved->rejected = gImageRejected;
    return saved;
}

void ImageDataRestore(ImageDataSaved* saved)
{
    memcpy(gImageTable, saved->table, sizeof(gImageTable));
    memcpy(gImagePixels, saved->pixels, sizeof(gImagePixels));
    memcpy(gImageLength, saved->length, sizeof(gImageLength));
    gImageDataLoaded = saved->loaded;
    gImageRejected = saved->rejected;
    delete saved;
}

// The table, just read, checked against the pixel data.
static void ImageTableCheck(const uint8_t* pixelBytes, size_t pixelLen)
{
    ImageCheckMemo memo{pixelBytes, pixelLen, pixelLen, nullptr, nullptr, nullptr};
    gImageCheckWork = 0;
    for (uint32_t i = 0; i < ImageCount; i++) {
        ImageEntry& entry = gImageTable[i];
        if (entry.width == 0 || entry.height == 0)
            continue;
        bool inside = pixelBytes != nullptr && entry.data < pixelLen;
        const uint8_t* data = inside ? pixelBytes + entry.data : nullptr;
        size_t length = inside ? pixelLen - entry.data : 0;
        if (!inside || !ImageEntryDataValidWith(entry, data, length, &memo)) {
            entry.width = 0;
            entry.height = 0;
            gImageRejected++;
            continue;
        }
        gImagePixels[i] = data;
        gImageLength[i] = length;
    }
    std::free(memo.seen);
    gImageDataLoaded = true;
}

bool ImageDataLoadFromMemory(const uint8_t* indexBytes, size_t indexLen, const uint8_t* pixelBytes,
                             size_t pixelLen)
{
    ImageDataUnload();
    if (indexBytes == nullptr || indexLen < ImageIndexFileSize)
        return false;
    memcpy(gImageTable, indexBytes, ImageIndexFileSize);
    ImageTableCheck(pixelBytes, pixelLen);
    return true;
}

bool ImageDataLoadFromReader(bool (*read)(uint8_t* into, size_t size, void* context), void* context,
                             const uint8_t* pixelBytes, size_t pixelLen)
{
    ImageDataUnload();
    if (!read(reinterpret_cast<uint8_t*>(gImageTable), ImageIndexFileSize, context)) {
        memset(gImageTable, 0, sizeof(gImageTable));
        return false;
    }
    ImageTableCheck(pixelBytes, pixelLen);
    return true;
}

uint32_t ImageDataRejectedCount() { return gImageRejected; }

const ImageEntry* ImageEntryGet(uint32_t image)
{
    if (!gImageDataLoaded || image >= ImageCount)
        return nullptr;
    return &gImageTable[image];
}

const uint8_t* ImagePixelsGet(uint32_t image, size_t* length)
{
    if (!gImageDataLoaded || image >= ImageCount || gImagePixels[image] == nullptr) {
        if (length)
            *length = 0;
        return nullptr;
    }
    if (length)
        *length = gImageLength[image];
    return gImagePixels[image];
}

bool ImageEntrySet(uint32_t image, const ImageEntry& entry, const uint8_t* pixels, size_t length)
{
    bool runTime = image == ImageRunTimeBitmap || (image >= ImageSignFirst && image < ImageSignFirst + ImageSignCount);
    if (!gImageDataLoaded || !runTime || !ImageEntryDataValid(entry, pixels, length))
        return false;
    gImageTable[image] = entry;
    gImageTable[image].data = 0;
    gImagePixels[image] = pixels;
    gImageLength[image] = pixels ? length : 0;
    return true;
}
