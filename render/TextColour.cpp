// Text colours: the glyph remap and the text flags set from a TextColour.
#include "render/Text.h"
#include "render/ColourRemap.h"
#include "render/ImageData.h"
#include <cstring>

uint8_t gGlyphRemap[8];
uint16_t gTextFlags;

constexpr uint8_t InterfaceColourCount = 27;

// Shade s (0-7) of interface colour c: the same bytes the window manager's
// colour table copies from the colour's remap.
static uint8_t InterfaceShade(uint8_t colour, int shade)
{
    size_t length;
    const uint8_t* table = ColourRemapTableGet(colour, &length);
    return table[0xF5 + shade];
}

// The text colour's four entries from the text colour data; a colour the data
// does not hold leaves the remap as it is.
void TextColourApply(uint8_t n)
{
    size_t length = 0;
    const uint8_t* data = ImagePixelsGet(ImageTextColours, &length);
    const ImageEntry* e = ImageEntryGet(ImageTextColours);
    size_t have = e ? static_cast<size_t>(e->width) * e->height : 0;
    if (data == nullptr || n >= TextColourCount || static_cast<size_t>(4 * n + 4) > (have < length ? have : length))
        return;
    memcpy(gGlyphRemap + 1, data + 4 * n, 4);
    if (!(gTextFlags & TextFlagOutline))
        gGlyphRemap[2] = 0;
}

void TextColourSet(uint8_t colour)
{
    if (colour == TextColourKeep || colour == TextColourKeepNoTest)
        return;
    gTextFlags = 0;
    if (colour & TextColourOutline)
        gTextFlags |= TextFlagOutline;
    gGlyphRemap[0] = 0;
    if (colour & TextColourInterface) {
        gTextFlags |= TextFlagInterfaceColour;
        uint8_t c = colour & 0x1F;
        if (c >= InterfaceColourCount)
            c = 0;
        gGlyphRemap[1] = InterfaceShade(c, 4);
        gGlyphRemap[2] = InterfaceShade(c, 6);
        gGlyphRemap[3] = 0;
        gGlyphRemap[4] = 0;
        return;
    }
    TextColourApply(colour & 0x1F);
}
