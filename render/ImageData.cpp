// The image table: loading the index against the pixel data, and checking each
// entry so that no drawing routine reads outside the data it was given or
// walks more runs than a row may hold.
#include "render/ImageData.h"
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

static ImageEntry gImageTable[ImageCount];
static const uint8_t* gImagePixels[ImageCount];
static size_t gImageLength[ImageCount];
static bool gImageDataLoaded;
static bool gImageIndexHeld;  // a table read and not yet checked
static uint32_t gImageRejected;
static uint64_t gImageCheckWork;
static uint8_t gImageCheckScratch[ImageLzScratchSize];

// Unpacks until outLen bytes exist or the stream fails; returns how many
// bytes existed before the step that failed (outLen when none did), and in
// read the stream bytes read. A shorter output of the same stream is made
// just when it is no longer than what this returns.
static size_t ImageLzUnpackReach(const uint8_t* src, size_t srcLen, uint8_t* out, size_t outLen, size_t& read)
{
    size_t in = 0;
    size_t done = 0;
    while (done < outLen) {
        read = in;
        if (in >= srcLen)
            return done;
        int8_t b = static_cast<int8_t>(src[in++]);
        if (b >= 0) {
            size_t n = static_cast<size_t>(b);
            if (n > srcLen - in)
                return done;
            size_t take = n < outLen - done ? n : outLen - done;
            memcpy(out + done, src + in, take);
            in += n;
            done += take;
        } else {
            int count = -(b >> 3);
            if (in >= srcLen)
                return done;
            size_t distance = (static_cast<size_t>(static_cast<uint8_t>(b) & 7) << 8) | src[in++];
            if (distance == 0 || distance > done)
                return done;
            // One byte at a time: a distance below the count repeats bytes.
            for (int i = 0; i < count && done < outLen; i++, done++)
                out[done] = out[done - distance];
        }
    }
    read = in;
    return done;
}

bool ImageLzUnpack(const uint8_t* src, size_t srcLen, uint8_t* out, size_t outLen)
{
    size_t read;
    return ImageLzUnpackReach(src, srcLen, out, outLen, read) == outLen;
}

// Where a row's runs begin (a little-endian offset from the image's data).
static inline size_t ImageRowStart(const uint8_t* data, size_t row)
{
    uint16_t start;
    memcpy(&start, data + row * 2, 2);  // one load: the bytes one by one cost a row four instructions more
    if constexpr (std::endian::native == std::endian::big)
        start = static_cast<uint16_t>(start << 8 | start >> 8);
    return start;
}

// The load's check of row-run rows. Rows are walked as they come while the
// run headers walked add up to no more than half the data's bytes and one
// row's (a header and its column take two, so until then no header need
// have been walked twice). Past that, rows share their runs, and the check keeps what it
// finds from then on: for each header walked, how many runs its row holds
// from there, or that the row runs past the data or holds too many. The
// places are checked in the order of the data and no row reaches further
// than ImageRunReach past its image's data, so a table of 2^18 slots, each
// place in the slot its low bits name, keeps every header a place still to
// come can reach (one pushed out lies behind all of them): each header is
// walked about twice at most, in room that does not grow with the data.
// A walk that goes on for twice the runs a row may hold marks the first half
// and one as holding too many and leaves the rest to a later walk.
constexpr size_t ImageRunWalkMost = 2 * ImageRowRunsMost;  // a walk's runs before it keeps what it found
constexpr size_t ImageRunReach = 0xFFFF + ImageRunWalkMost * (2 + 0x7F);
constexpr unsigned ImageRunMemoBits = 18;
static_assert(ImageRunReach < (size_t{1} << ImageRunMemoBits));
constexpr uint32_t ImageRunMemoRuns = 0x1FF;  // low bits: 0 unknown, runs 1..ImageRowRunsMost, or refused
constexpr uint32_t ImageRunRefused = ImageRowRunsMost + 1;
static_assert(ImageRunRefused <= ImageRunMemoRuns);
static uint32_t gImageRunMemo[size_t{1} << ImageRunMemoBits];  // (place >> 18) << 9 | runs, for places below 2^41

struct ImageRowCheck {
    const uint8_t* pixels;
    size_t length;
    size_t headersLeft;  // run headers that may still be walked as they come
    bool kept;           // the memo is in use
    uint64_t work;       // bytes read
};

static inline uint32_t ImageRunMemoTag(size_t at) { return static_cast<uint32_t>(at >> ImageRunMemoBits) << 9; }

static inline void ImageRunMemoSet(size_t at, uint32_t runs)
{
    gImageRunMemo[at & ((size_t{1} << ImageRunMemoBits) - 1)] = ImageRunMemoTag(at) | runs;
}

// The runs of the row from the header at at (a place in the whole data),
// or ImageRunRefused, through what is kept.
static uint32_t ImageRowRunsKept(ImageRowCheck& check, size_t at)
{
    size_t walked[ImageRunWalkMost];
    size_t count = 0;
    uint32_t after;  // runs after the walked ones
    for (;;) {
        if (at + 2 > check.length) {
            after = ImageRunRefused;
            break;
        }
        const uint32_t known = gImageRunMemo[at & ((size_t{1} << ImageRunMemoBits) - 1)];
        if ((known & ~ImageRunMemoRuns) == ImageRunMemoTag(at) && (known & ImageRunMemoRuns) != 0) {
            after = known & ImageRunMemoRuns;
            break;
        }
        if (count == ImageRunWalkMost) {
            // The first headers walked have more runs after them than a
            // row may hold; the rest are left unknown.
            for (size_t i = 0; i + ImageRowRunsMost <= ImageRunWalkMost; i++)
                ImageRunMemoSet(walked[i], ImageRunRefused);
            return ImageRunRefused;
        }
        walked[count++] = at;
        check.work++;
        const uint8_t header = check.pixels[at];
        at += static_cast<size_t>(header & 0x7F) + 2;
        if (header & 0x80) {
            after = at <= check.length ? 0 : ImageRunRefused;
            break;
        }
    }
    for (size_t i = count; i-- > 0;) {
        if (after != ImageRunRefused && ++after > ImageRowRunsMost)
            after = ImageRunRefused;
        ImageRunMemoSet(walked[i], after);
    }
    return after;
}

// Steps over the run at at; true when it was its row's last.
static inline bool ImageRunStep(const uint8_t* pixels, size_t& at)
{
    const uint8_t header = pixels[at];
    at += static_cast<size_t>(header & 0x7F) + 2;
    return header & 0x80;
}

// Walks the rest of a row from at (a place in the whole data), runs of it
// walked already: the runs it holds; or, when one runs past the data or it
// holds more than ImageRowRunsMost, the run headers stepped over with
// ImageRowInvalid set.
constexpr size_t ImageRowInvalid = ~(SIZE_MAX >> 1);
static inline size_t ImageRowRunsWalk(const uint8_t* pixels, size_t length, size_t at, size_t runs)
{
    while (runs < ImageRowRunsMost && at + 2 <= length) {
        runs++;
        if (ImageRunStep(pixels, at))
            return at <= length ? runs : runs | ImageRowInvalid;
    }
    return runs | ImageRowInvalid;
}

// How many of the first rows of the image data at place are valid, up to rows.
static size_t ImageRowsValid(ImageRowCheck& check, size_t place, size_t rows)
{
    constexpr size_t RowsBetweenLooks = 64;  // rows walked between looks at what may still be walked
    const uint8_t* const data = check.pixels + place;
    size_t row = 0;
    if (!check.kept) {
        // Kept in locals, so that the walk keeps them in registers.
        const uint8_t* const pixels = check.pixels;
        const size_t length = check.length;
        // Below fastEnd, four runs and the header after them cannot reach
        // the data's end.
        constexpr size_t RunsBlock = 4 * (2 + 0x7F) + 2;
        const size_t fastEnd = length >= RunsBlock ? length - RunsBlock + 1 : 0;
        while (row < rows && !check.kept) {
            // Never more rows than the headers left may cover: past them by
            // one row's runs at most.
            const size_t between = std::clamp(check.headersLeft / ImageRowRunsMost, size_t{1}, RowsBetweenLooks);
            const size_t from = row, end = std::min(rows, row + between);
            size_t walked = 0;
            bool valid = true;
            for (; row < end; row++) {
                size_t at = place + ImageRowStart(data, row);
                size_t runs = 0;
                if (at < fastEnd) {
                    // Most rows are one run: stepped without a bound test.
                    if (ImageRunStep(pixels, at)) {
                        walked += 1;
                        continue;
                    }
                    if (ImageRunStep(pixels, at)) {
                        walked += 2;
                        continue;
                    }
                    if (ImageRunStep(pixels, at)) {
                        walked += 3;
                        continue;
                    }
                    if (ImageRunStep(pixels, at)) {
                        walked += 4;
                        continue;
                    }
                    runs = 4;
                }
                runs = ImageRowRunsWalk(pixels, length, at, runs);
                walked += runs & ~ImageRowInvalid;
                if (runs & ImageRowInvalid) {
                    valid = false;
                    break;
                }
            }
            check.work += walked + 2 * (row - from + !valid);
            if (walked <= check.headersLeft) {
                check.headersLeft -= walked;
            } else {
                // Rows share their runs: keep what is found from now on.
                memset(gImageRunMemo, 0, sizeof gImageRunMemo);
                check.kept = true;
            }
            if (!valid)
                return row;
        }
    }
    for (; row < rows; row++) {
        check.work += 2;
        if (ImageRowRunsKept(check, place + ImageRowStart(data, row)) == ImageRunRefused)
            return row;
    }
    return rows;
}

bool ImageEntryDataValid(const ImageEntry& entry, const uint8_t* data, size_t length)
{
    if (entry.width == 0 || entry.height == 0)
        return true;  // nothing is ever read
    if (data == nullptr)
        return false;
    if (entry.flags & ImageFlagRle) {
        ImageRowCheck check{data, length, SIZE_MAX, false, 0};
        return static_cast<size_t>(entry.height) * 2 <= length &&
               ImageRowsValid(check, 0, entry.height) == entry.height;
    }
    size_t size = static_cast<size_t>(entry.width) * entry.height;
    if (entry.flags & ImageFlagLz)
        return size <= ImageLzScratchSize && ImageLzUnpack(data, length, gImageCheckScratch, size);
    return size <= length;
}

uint64_t ImageDataCheckWork() { return gImageCheckWork; }

void ImageDataUnload()
{
    // Not loaded means the tables are zero already (as at start): their
    // megabyte is not written again.
    if (!gImageDataLoaded && !gImageIndexHeld)
        return;
    gImageIndexHeld = false;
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
    gImageIndexHeld = !saved->loaded;  // whatever the table holds is zeroed by the next unload
    gImageRejected = saved->rejected;
    delete saved;
}

// The entries that name data, by its place: the place above the low 16
// bits, the image number in them.
static uint64_t gImageCheckOrder[ImageCount];
static uint64_t gImageCheckSpare[ImageCount];
static_assert(ImageCount <= 0x10000);

// Sorts the first count entries of gImageCheckOrder by place, 11 bits of it
// at a time from the lowest (digits all entries share are skipped).
static void ImageCheckOrderSort(size_t count)
{
    constexpr unsigned DigitBits = 11, Digits = 3, Shift = 16;
    static_assert(DigitBits * Digits >= 32);
    constexpr uint64_t DigitMask = (1u << DigitBits) - 1;
    uint32_t counts[Digits][1u << DigitBits] = {};
    for (size_t i = 0; i < count; i++)
        for (unsigned d = 0; d < Digits; d++)
            counts[d][(gImageCheckOrder[i] >> (Shift + DigitBits * d)) & DigitMask]++;
    uint64_t* from = gImageCheckOrder;
    uint64_t* to = gImageCheckSpare;
    for (unsigned d = 0; d < Digits; d++) {
        uint32_t at = 0;
        bool one = false;
        for (uint32_t& n : counts[d]) {
            one = one || n == count;
            const uint32_t here = n;
            n = at;
            at += here;
        }
        if (one)
            continue;
        for (size_t i = 0; i < count; i++)
            to[counts[d][(from[i] >> (Shift + DigitBits * d)) & DigitMask]++] = from[i];
        std::swap(from, to);
    }
    if (from != gImageCheckOrder)
        memcpy(gImageCheckOrder, from, count * sizeof *from);
}

static void ImageEntryRefuse(uint32_t image)
{
    gImageTable[image].width = 0;
    gImageTable[image].height = 0;
    gImageRejected++;
}

// The entries naming one place in the data, checked together: their data
// is what lies there up to the next place an entry names (span), or shared
// with later images' runs and plain pixels up to the data's end.
static void ImagePlaceCheck(ImageRowCheck& check, const uint64_t* first, const uint64_t* last, size_t span)
{
    const size_t place = static_cast<size_t>(*first >> 16);
    const size_t length = check.length - place;
    const uint8_t* data = check.pixels + place;
    // The most rows, and the longest unpacked image, any entry asks for.
    size_t rows = 0, unpacked = 0;
    for (const uint64_t* it = first; it != last; it++) {
        const ImageEntry& entry = gImageTable[*it & 0xFFFF];
        const size_t size = static_cast<size_t>(entry.width) * entry.height;
        if (entry.flags & ImageFlagRle)
            rows = std::max(rows, entry.height * 2 <= span ? size_t{entry.height} : 0);
        else if (entry.flags & ImageFlagLz)
            unpacked = std::max(unpacked, size <= ImageLzScratchSize ? size : 0);
    }
    const size_t rowsValid = rows ? ImageRowsValid(check, place, rows) : 0;
    size_t made = 0;
    if (unpacked) {
        size_t read = 0;
        made = ImageLzUnpackReach(data, span, gImageCheckScratch, unpacked, read);
        check.work += read + made;
    }
    for (const uint64_t* it = first; it != last; it++) {
        const uint32_t image = static_cast<uint32_t>(*it & 0xFFFF);
        const ImageEntry& entry = gImageTable[image];
        const size_t size = static_cast<size_t>(entry.width) * entry.height;
        bool valid;
        if (entry.flags & ImageFlagRle)
            valid = entry.height * 2 <= span && entry.height <= rowsValid;
        else if (entry.flags & ImageFlagLz)
            valid = size <= ImageLzScratchSize && size <= made;
        else
            valid = size <= length;
        if (!valid) {
            ImageEntryRefuse(image);
            continue;
        }
        gImagePixels[image] = data;
        gImageLength[image] = length;
    }
}

// The table, just read, checked against the pixel data.
static void ImageTableCheck(const uint8_t* pixelBytes, size_t pixelLen)
{
    size_t named = 0;
    for (uint32_t i = 0; i < ImageCount; i++) {
        const ImageEntry& entry = gImageTable[i];
        if (entry.width == 0 || entry.height == 0)
            continue;
        if (pixelBytes == nullptr || entry.data >= pixelLen)
            ImageEntryRefuse(i);
        else
            gImageCheckOrder[named++] = static_cast<uint64_t>(entry.data) << 16 | i;
    }
    ImageCheckOrderSort(named);
    ImageRowCheck check{pixelBytes, pixelLen, pixelLen / 2, false, 0};
    for (size_t at = 0; at < named;) {
        const uint64_t place = gImageCheckOrder[at] >> 16;
        size_t next = at + 1;
        while (next < named && gImageCheckOrder[next] >> 16 == place)
            next++;
        const size_t end = next < named ? static_cast<size_t>(gImageCheckOrder[next] >> 16) : pixelLen;
        ImagePlaceCheck(check, gImageCheckOrder + at, gImageCheckOrder + next, end - place);
        at = next;
    }
    gImageCheckWork = check.work;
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

bool ImageIndexRead(bool (*read)(uint8_t* into, size_t size, void* context), void* context)
{
    ImageDataUnload();
    if (!read(reinterpret_cast<uint8_t*>(gImageTable), ImageIndexFileSize, context)) {
        memset(gImageTable, 0, sizeof(gImageTable));
        return false;
    }
    gImageIndexHeld = true;
    return true;
}

uint64_t ImagePixelFileSizeMost()
{
    uint64_t most = 0;
    for (const ImageEntry& entry : gImageTable) {
        if (entry.width == 0 || entry.height == 0)
            continue;  // never named: drawn from no data
        const uint64_t size = ImageDataSizeMost(entry.width, entry.height, entry.flags);
        if (size != 0)
            most = std::max(most, entry.data + size);
    }
    return most;
}

void ImageIndexCheck(const uint8_t* pixelBytes, size_t pixelLen)
{
    gImageIndexHeld = false;
    ImageTableCheck(pixelBytes, pixelLen);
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
