// The interface colour table: eight shades per colour, copied from the colours'
// remap images, and the translucency effect of each see-through variant.
#include "render/ImageData.h"
#include "ui/Widget.h"

uint8_t gInterfaceColourTable[InterfaceColourCount][8];

const uint8_t InterfaceTranslucentEffect[InterfaceColourCount] = {
    47, 47, 47, 40, 51, 51, 51, 40, 40, 40, 40, 40, 40, 40,
    40, 40, 40, 40, 40, 40, 40, 40, 44, 40, 40, 40, 40,
};

namespace {
constexpr uint32_t ShadeFirstByte = 0xF5;
}

uint8_t InterfaceShade(uint8_t colour, int shade) {
    uint8_t c = colour & 0x7F;
    if (c >= InterfaceColourCount) c = 0;
    return gInterfaceColourTable[c][shade & 7];
}

void InterfaceColourTableBuild() {
    for (int c = 0; c < InterfaceColourCount; c++) {
        size_t length = 0;
        const uint8_t* pixels = ImagePixelsGet(ImageRemapColourFirst + c, &length);
        for (int s = 0; s < 8; s++) {
            // Without the image the shade keeps the remappable index itself.
            const uint32_t at = ShadeFirstByte + s;
            gInterfaceColourTable[c][s] = (pixels && at < length) ? pixels[at] : static_cast<uint8_t>(at);
        }
    }
}
