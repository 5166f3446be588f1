// Colour remap tables: the colour -> image table, the two-colour table and
// the remap state that the image blitters read.
#pragma once
#include <cstdint>
#include <cstddef>

constexpr uint32_t ColourRemapCount = 54;
constexpr uint8_t ColourRemapSelectionFirst = 28;    // 11 selection and marking colours
constexpr uint8_t ColourRemapTranslucentFirst = 39;  // 15 translucency tables
constexpr uint8_t ColourRemapWaterBlend = 27;      // 256 bytes per source value from 1 up
constexpr uint8_t ColourRemapTwoColourAlone = 39;  // a two-colour image in this colour uses its table alone
constexpr uint8_t ColourRemapSeeThrough = 42;
extern const uint16_t ColourRemapImages[ColourRemapCount];

// Remap modes: bits 29 and 30 of an ImageId.
constexpr uint8_t DrawRemapNone = 0;
constexpr uint8_t DrawRemapRemap = 1;
constexpr uint8_t DrawRemapTranslucent = 2;
constexpr uint8_t DrawRemapBlend = 3;

struct DrawRemapState {
    uint8_t mode;
    const uint8_t* table;  // at least 256 bytes; blend tables are longer
    size_t tableLength;
};
extern DrawRemapState gDrawRemapState;
extern uint8_t gTwoColourRemapTable[256];

// The colour's remap table and its length. A colour outside the table, or
// whose image is missing or short, gives the identity table.
const uint8_t* ColourRemapTableGet(uint32_t colour, size_t* length);
// Sets the remap state for DrawImageWithRemap. A table shorter than 256
// bytes is copied and padded with zeros.
void DrawRemapStateSet(uint8_t mode, const uint8_t* table, size_t length);
// Fills gTwoColourRemapTable from the two colours' tables.
void TwoColourRemapTableBuild(uint32_t primary, uint32_t secondary);
// Sets the remap state as an ImageId asks (bits 17-31).
void DrawRemapStateFromImageId(uint32_t imageId);
