// The image table: every picture the game draws, read from the image data files
// (an index of 16-byte records and a pixel file), plus the images with fixed roles.
#pragma once
#include <cstdint>
#include <cstddef>
#include "render/ImageIds.h"

#pragma pack(push, 1)
// One 16-byte record of the index file. In the file, data is the offset of
// the image's pixels in the pixel file; run-time pointers are kept apart.
struct ImageEntry {
    uint32_t data;
    uint16_t width;
    uint16_t height;
    int16_t xOffset;
    int16_t yOffset;
    uint16_t flags;
    uint16_t halfSizeImage;
};
#pragma pack(pop)
static_assert(sizeof(ImageEntry) == 16);

constexpr size_t ImageIndexFileSize = ImageCount * sizeof(ImageEntry);  // 613,840
constexpr size_t ImageLzScratchSize = 32768;

// ImageFlags
constexpr uint16_t ImageFlagTransparent = 0x01;  // colour 0 is not drawn
constexpr uint16_t ImageFlagLz = 0x02;           // ImageLz-packed plain data
constexpr uint16_t ImageFlagRle = 0x04;          // row-run data
constexpr uint16_t ImageFlagHalfSize = 0x10;     // draw halfSizeImage at zoom 1 and 2
constexpr uint16_t ImageFlagNoZoom = 0x20;       // not drawn at zoom 1 and 2

// ImageId bits
constexpr uint32_t ImageIdNumberMask = 0x1FFFF;
constexpr uint32_t ImageIdRemap = 0x20000000;
constexpr uint32_t ImageIdTranslucent = 0x40000000;
constexpr uint32_t ImageIdTwoColour = 0x80000000;
constexpr uint32_t ImageIdNone = 0xFFFFFFFF;
constexpr uint32_t ImageIdPrimaryColour(uint32_t colour) { return colour << 17; }
constexpr uint32_t ImageIdSecondaryColour(uint32_t colour) { return colour << 24; }
// The walking guest drawn on tabs wears these fixed colours.
constexpr uint32_t ImageTabGuestColours =
    ImageIdRemap | ImageIdTwoColour | ImageIdPrimaryColour(7) | ImageIdSecondaryColour(12);

// Loads the table from the index and pixel files' contents, which must stay
// valid while images are drawn. Entries whose data would be read past the
// end of the pixel data are made empty, and so are those whose row table or
// compressed stream runs into the data of an image named at another place
// (an image's data is its own, or shared whole by entries naming the same
// place) and those with a row of more than ImageRowRunsMost runs. False
// (nothing loaded) when the index is shorter than the full table.
bool ImageDataLoadFromMemory(const uint8_t* indexBytes, size_t indexLen, const uint8_t* pixelBytes,
                             size_t pixelLen);
// The same in two steps, so that the pixel file's size can be checked
// against the index before a byte of it is read. First the index straight
// into the table by read (false, nothing loaded, when it could not give all
// size bytes): a file is not read into a copy first.
bool ImageIndexRead(bool (*read)(uint8_t* into, size_t size, void* context), void* context);
// The longest pixel file the index just read can use: the furthest byte
// any entry that can be drawn reaches from its place (ImageDataSizeMost). A
// longer file holds bytes no image names.
uint64_t ImagePixelFileSizeMost();
// Then the index just read checked against the pixel data, as
// ImageDataLoadFromMemory does.
void ImageIndexCheck(const uint8_t* pixelBytes, size_t pixelLen);
void ImageDataUnload();
// The loaded table set aside while another image set is loaded for a while
// (the data generator draws maps with its own brushes); restoring puts it
// back as it was and frees the copy.
struct ImageDataSaved;
ImageDataSaved* ImageDataSave();
void ImageDataRestore(ImageDataSaved* saved);
// Entries rejected by the last load.
uint32_t ImageDataRejectedCount();
// The work of the last load's check, in bytes of the pixel data it read:
// two for each row start, one for each run header, and for compressed data
// each byte of the stream read and each byte unpacked. Each place in the data
// is checked once however many entries name it, and a row table or a stream
// that runs into the data of the image named next is refused, so the row
// starts and the streams read add up to the data's size at most, the run
// headers to two and a half times it and one row's runs (ImageRowRunsMost)
// more, and the bytes unpacked to eight times the streams read: row-run data
// is checked within three and a half times the data's size and 256 bytes,
// compressed data within nine times it, data named both ways within the sum.
uint64_t ImageDataCheckWork();

// A row of row-run data holds at most this many runs, one for each column
// a run can start at (the column is a byte): more is refused, so that
// drawing a row walks a bounded number of runs.
constexpr size_t ImageRowRunsMost = 256;

// The most bytes an entry's data can take from its place, by its format:
// plain data width x height bytes (a palette's three a colour); compressed
// data two stream bytes at most for each byte it makes, and up to 128 for
// the last step, whose literal may hold bytes past the image (an image
// larger than ImageLzScratchSize is never drawn); row-run data its row
// table, or a row starting at the last place a 16-bit row start names with
// ImageRowRunsMost runs of 127 pixels, whichever reaches further.
constexpr uint64_t ImageRleSizeMost(uint64_t rows)
{
    const uint64_t table = 2 * rows, lastRow = 0xFFFF + ImageRowRunsMost * (2 + 0x7F);
    return table > lastRow ? table : lastRow;
}
constexpr uint64_t ImageDataSizeMost(uint16_t width, uint16_t height, uint16_t flags)
{
    const uint64_t pixels = uint64_t{width} * height;
    if (flags & ImageFlagRle)
        return ImageRleSizeMost(height);
    if (flags & ImageFlagLz)
        return pixels <= ImageLzScratchSize ? 2 * pixels + 126 : 0;
    return pixels > 3 * uint64_t{width} ? pixels : 3 * uint64_t{width};
}

// The image's record, or null when the number is out of range or the image
// data is not loaded.
const ImageEntry* ImageEntryGet(uint32_t image);
// The image's pixel data and the bytes that may be read from it, or null.
const uint8_t* ImagePixelsGet(uint32_t image, size_t* length);
// Points a run-time image (0, or a sign bitmap 0x3F0-0x3FF) at the caller's
// pixels. False (entry left alone) for other images or data that does not fit.
bool ImageEntrySet(uint32_t image, const ImageEntry& entry, const uint8_t* pixels, size_t length);

// Checks one entry's data against the bytes available; false when drawing it
// could read past them, or a row holds more than ImageRowRunsMost runs.
bool ImageEntryDataValid(const ImageEntry& entry, const uint8_t* data, size_t length);
// Unpacks ImageLz data into out (exactly outLen bytes); false on a stream
// that runs outside its input or refers back before the output's start.
bool ImageLzUnpack(const uint8_t* src, size_t srcLen, uint8_t* out, size_t outLen);
