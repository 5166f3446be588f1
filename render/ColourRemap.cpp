// The colour remap tables the blitters read, and the remap state set per image.
#include "render/ColourRemap.h"
#include "render/ImageData.h"
#include <cstring>

// Colours in order, each an offset into its range of remap images; the
// selection and translucency colours do not follow their images' order.
#define REMAP(n) static_cast<uint16_t>(ImageRemapColourFirst + (n))
#define SELECT(n) static_cast<uint16_t>(ImageRemapSelectionFirst + (n))
#define TINT(n) static_cast<uint16_t>(ImageRemapTranslucentFirst + (n))
// The index is the colour number, and the value is the image holding its table. Entries 0-27 are
// remaps and 28-38 are selection colours, with 33 using SELECT(6) and 38 using SELECT(5). Entries
// 39-53 are translucency tables out of order; for example, colour 40 uses TINT(4) and colour 44
// uses TINT(1).
const uint16_t ColourRemapImages[ColourRemapCount] = {
    REMAP(0),  REMAP(1),  REMAP(2),  REMAP(3),  REMAP(4),  REMAP(5),  REMAP(6),  REMAP(7),  REMAP(8),  REMAP(9),
    REMAP(10), REMAP(11), REMAP(12), REMAP(13), REMAP(14), REMAP(15), REMAP(16), REMAP(17), REMAP(18), REMAP(19),
    REMAP(20), REMAP(21), REMAP(22), REMAP(23), REMAP(24), REMAP(25), REMAP(26), REMAP(27),
    SELECT(0), SELECT(1), SELECT(2), SELECT(3), SELECT(4), SELECT(6), SELECT(7), SELECT(8), SELECT(9), SELECT(10),
    SELECT(5),
    TINT(0),   TINT(4),   TINT(5),   TINT(6),   TINT(7),   TINT(1),   TINT(2),   TINT(3),   TINT(8),   TINT(9),
    TINT(10),  TINT(11),  TINT(12),  TINT(13),  TINT(14),
};
#undef REMAP
#undef SELECT
#undef TINT

DrawRemapState gDrawRemapState;
uint8_t gTwoColourRemapTable[256];
// Padding buffer for short tables. gDrawRemapState points into it, so the next short table
// overwrites what the state sees.
static uint8_t gPaddedTable[256];

struct IdentityBytes {
    uint8_t bytes[256];
};
static constexpr IdentityBytes IdentityBytesMake()
{
    IdentityBytes t{};
    for (int i = 0; i < 256; i++)
        t.bytes[i] = static_cast<uint8_t>(i);
    return t;
}
// Built at compile time with byte i holding i, so remapping through it leaves every colour
// unchanged.
static constexpr IdentityBytes gIdentity = IdentityBytesMake();

static const uint8_t* IdentityTable() { return gIdentity.bytes; }

const uint8_t* ColourRemapTableGet(uint32_t colour, size_t* length)
{
    size_t have = 0;
    const uint8_t* table = colour < ColourRemapCount ? ImagePixelsGet(ColourRemapImages[colour], &have) : nullptr;
    // A colour out of range, a missing image or a table under 256 bytes gives the identity table,
    // so callers can index any byte value.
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
        // Bytes past the given length stay 0, and the NonZero span loops skip a remapped 0. A null
        // table becomes all zeros.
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
    // Starts from identity, so only two 12-byte ranges differ. Bytes 0xF3-0xFE take the primary's
    // entries, and 0xCA-0xD5 take the secondary's entries from 0xF3. Every table given is at least
    // 256 bytes, so reading up to 0xFE stays inside it.
    memcpy(gTwoColourRemapTable, gIdentity.bytes, sizeof(gTwoColourRemapTable));
    const uint8_t* first = ColourRemapTableGet(primary, &length);
    memcpy(gTwoColourRemapTable + 0xF3, first + 0xF3, 12);
    const uint8_t* second = ColourRemapTableGet(secondary, &length);
    memcpy(gTwoColourRemapTable + 0xCA, second + 0xF3, 12);
}

void DrawRemapStateFromImageId(uint32_t imageId)
{
    // The mode is in bits 29-30, the primary colour in bits 17-23 and the secondary in bits 24-28.
    uint8_t mode = (imageId >> 29) & 3;
    if (mode == DrawRemapNone) {
        gDrawRemapState.mode = DrawRemapNone;
        return;
    }
    uint32_t primary = (imageId >> 17) & 0x7F;
    uint32_t secondary = (imageId >> 24) & 0x1F;
    size_t length;
    const uint8_t* table;
    // Two-colour images use the combined table, unless the primary is ColourRemapTwoColourAlone,
    // which uses its own table.
    if ((imageId & ImageIdTwoColour) && primary != ColourRemapTwoColourAlone) {
        TwoColourRemapTableBuild(primary, secondary);
        table = gTwoColourRemapTable;
        length = sizeof(gTwoColourRemapTable);
    } else {
        table = ColourRemapTableGet(primary, &length);
    }
    DrawRemapStateSet(mode, table, length);
}
