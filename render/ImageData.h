// The image table: every picture the game draws, read from the image data files.
#pragma once
#include <cstdint>
#include <cstddef>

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

constexpr uint32_t ImageCount = 38365;

// The image's record, or null when the number is out of range or the image
// data is not loaded.
const ImageEntry* ImageEntryGet(uint32_t image);
// The image's pixel data and its length in bytes, or null.
const uint8_t* ImagePixelsGet(uint32_t image, size_t* length);
