// The colour remap tables the blitters read, and the remap state set per image.
#include "render/ColourRemap.h"
#include "render/ImageData.h"
#include <cstring>

const uint16_t ColourRemapImages[ColourRemapCount] = {
    0x5E3C, 0x5E3D, 0x5E3E, 0x5E3F, 0x5E40, 0x5E41, 0x5E42, 0x5E43, 0x5E44, 0x5E45,
    0x5E46, 0x5E47, 0x5E48, 0x5E49, 0x5E4A, 0x5E4B, 0x5E4C, 0x5E4D, 0x5E4E, 0x5E4F,
    0x5E50, 0x5E51, 0x5E52, 0x5E53, 0x5E54, 0x5E55, 0x5E56, 0x5E57,
    0x5788, 0x5789, 0x578A, 0x578B, 0x578C, 0x578E, 0x578F, 0x5790, 0x5791, 0x5792, 0x578D,
    0x5E58, 0x5E5C, 0x5E5D, 0x5E5E, 0x5E5F, 0x5E59, 0x5E5A, 0x5E5B, 0x5E60, 0x5E61,
    0x5E62, 0x5E63, 0x5E64, 0x5E65, 0x5E66,
};

DrawRemapState gDrawRemapState;
uint8_t gTwoColourRemapTable[256];
static uint8_t gIdentityTable[256];
static uint8_t gPaddedTable[256];

static const uint8_t* IdentityTable()
{
    for (int i = 0; i < 256; i++)
        gIdentityTable[i] = static_cast<uint8_t>(i);
    return gIdentityTable;
}

const uint8_t* ColourRemapTableGet(uint32_t colour, size_t* length)
{
    size_t have = 0;
    const uint8_t* table = colour < ColourRemapCount ? ImagePixelsGet(ColourRemapImages[colour], &have) : nullptr;
    if (table == nullptr || have < 256) {
        *length = 256;
        return IdentityTable();
    }
    *length = have;
    return table;
}

void DrawRemapStateSet(uint8_t mode, const uint8_t* table, size_t length)
{
    if (table == nullptr || length < 256) {
        memset(gPaddedTable, 0, sizeof(gPaddedTable));
        if (table)
            memcpy(gPaddedTable, table, length);
        table = gPaddedTable;
        length = 256;
    }
    gDrawRemapState = {static_cast<uint8_t>(mode & 3), table, length};
}

void TwoColourRemapTableBuild(uint32_t primary, uint32_t secondary)
{
    size_t length;
    for (int i = 0; i < 256; i++)
        gTwoColourRemapTable[i] = static_cast<uint8_t>(i);
    const uint8_t* first = ColourRemapTableGet(primary, &length);
    memcpy(gTwoColourRemapTable + 0xF3, first + 0xF3, 12);
    const uint8_t* second = ColourRemapTableGet(secondary, &length);
    memcpy(gTwoColourRemapTable + 0xCA, second + 0xF3, 12);
}

void DrawRemapStateFromImageId(uint32_t imageId)
{
    uint8_t mode = (imageId >> 29) & 3;
    if (mode == DrawRemapNone) {
        gDrawRemapState.mode = DrawRemapNone;
        return;
    }
    uint32_t primary = (imageId >> 17) & 0x7F;
    uint32_t secondary = (imageId >> 24) & 0x1F;
    size_t length;
    const uint8_t* table;
    if ((imageId & ImageIdTwoColour) && primary != ColourRemapTwoColourAlone) {
        TwoColourRemapTableBuild(primary, secondary);
        table = gTwoColourRemapTable;
        length = sizeof(gTwoColourRemapTable);
    } else {
        table = ColourRemapTableGet(primary, &length);
    }
    DrawRemapStateSet(mode, table, length);
}
