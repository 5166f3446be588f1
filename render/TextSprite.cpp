// The sign text cache: rendering a text along a scroll path with the 1-bit
// tiny font, and keeping the 16 most recently used results.
#include "render/TextSprite.h"
#include "render/FormatArgs.h"
#include "render/ImageData.h"
#include "render/Paint.h"
#include "render/Text.h"
#include <cstring>

TextSpriteRecord gTextSpriteCache[TextSpriteCacheCount];
uint32_t gTextSpriteClock;

namespace {

constexpr int PathLengthMax = 40;

// Each path: its first column, its column count and the row of each column,
// 2 px across for every 1 px up or down.
struct PathShape {
    int x0;
    int columns;
    int (*row)(int i);
};

const PathShape PathShapes[TextSpritePathCount] = {
    {35, 24, [](int i) { return 12 - i / 2; }},                       // rising, (35,12) to (58,1)
    {5, 24, [](int i) { return 1 + i / 2; }},                         // falling, (5,1) to (28,12)
    {12, 39, [](int i) { return i <= 19 ? 1 + i / 2 : 10 - (i - 19) / 2; }},  // down to (31,10), up to (50,1)
    {16, 33, [](int i) { return (i + 1) / 2; }},                      // falling, (16,0) to (48,16)
    {15, 34, [](int i) { return 17 - (i + 1) / 2; }},                 // rising, (15,17) to (48,0)
};

int16_t gPaths[TextSpritePathCount][PathLengthMax + 1];

void PathsBuild()
{
    for (int p = 0; p < TextSpritePathCount; p++) {
        const PathShape& s = PathShapes[p];
        for (int i = 0; i < s.columns; i++)
            gPaths[p][i] = static_cast<int16_t>(s.row(i) * TextSpriteWidth + s.x0 + i);
        gPaths[p][s.columns] = TextSpritePathEnd;
    }
}

uint8_t SignColour(uint8_t n)
{
    size_t length = 0;
    const uint8_t* data = ImagePixelsGet(ImageTextColours, &length);
    return data && static_cast<size_t>(4 * n) < length ? data[4 * n] : 0;
}

// Draws the text's columns along the path, repeating the text until the
// path is full; skip columns are left out first.
void TextSpriteRender(TextSpriteRecord& r, const uint8_t* text)
{
    const int16_t* path = TextSpritePath(r.path);
    if (path == nullptr)
        return;
    uint8_t colour = SignColour(0);
    uint32_t skip = r.scroll;
    int at = 0;
    for (;;) {
        // A text with no columns at all would go round for ever.
        bool added = false;
        for (const uint8_t* s = text; *s != 0;) {
            uint8_t c = *s++;
            if (c >= TextCodeColourFirst && c < TextCodeColourFirst + TextColourCount) {
                colour = SignColour(static_cast<uint8_t>(c - TextCodeColourFirst));
                continue;
            }
            if (c < 0x20) {
                s += TextControlArgBytes(c);
                continue;
            }
            int columns = GlyphWidth(FontTiny, c);
            for (int col = 0; col < columns; col++) {
                added = true;
                if (skip > 0) {
                    skip--;
                    continue;
                }
                int16_t offset = path[at];
                if (offset == TextSpritePathEnd)
                    return;
                at++;
                if (offset < 0)
                    continue;
                uint8_t bits = col < 8 ? gSignFont[c - 0x20][col] : 0;
                for (int row = 0; row < 8; row++) {
                    int pixel = offset + row * TextSpriteWidth;
                    if ((bits & (1 << row)) && pixel < TextSpriteWidth * TextSpriteHeight)
                        r.bitmap[pixel] = colour;
                }
            }
        }
        if (!added)
            return;
    }
}

}  // namespace

const int16_t* TextSpritePath(uint16_t path)
{
    if (path >= TextSpritePathCount)
        return nullptr;
    if (gPaths[0][0] == 0)
        PathsBuild();
    return gPaths[path];
}

void TextSpriteCacheInit()
{
    PathsBuild();
    gTextSpriteClock = 0;
    for (int i = 0; i < TextSpriteCacheCount; i++) {
        TextSpriteRecord& r = gTextSpriteCache[i];
        r.id = 0xFFFF;
        memset(r.args, 0, sizeof(r.args));
        r.scroll = 0;
        r.path = 0;
        r.stamp = 0;
        memset(r.bitmap, 0, sizeof(r.bitmap));
        // Where the sign stands on its tile is the image data's: only the bitmap and its size are ours.
        const ImageEntry* placed = ImageEntryGet(ImageSignFirst + i);
        ImageEntry e{0, TextSpriteWidth, TextSpriteHeight, placed ? placed->xOffset : int16_t{0},
                     placed ? placed->yOffset : int16_t{0}, ImageFlagTransparent, 0};
        ImageEntrySet(ImageSignFirst + i, e, r.bitmap, sizeof(r.bitmap));
    }
}

uint32_t TextSpriteGet(StringId id, uint16_t scroll, uint16_t path)
{
    if (PaintTargetZoom() != 0 || path >= TextSpritePathCount)
        return ImageSignZoomedOut;
    gTextSpriteClock++;
    for (int i = 0; i < TextSpriteCacheCount; i++) {
        TextSpriteRecord& r = gTextSpriteCache[i];
        if (r.id == id && r.scroll == scroll && r.path == path && memcmp(r.args, gFormatArgs, TextSpriteArgBytes) == 0) {
            r.stamp = gTextSpriteClock;
            return ImageSignFirst + i;
        }
    }
    int slot = 0;
    for (int i = 1; i < TextSpriteCacheCount; i++)
        if (gTextSpriteCache[i].stamp <= gTextSpriteCache[slot].stamp)
            slot = i;
    TextSpriteRecord& r = gTextSpriteCache[slot];
    r.id = id;
    memcpy(r.args, gFormatArgs, TextSpriteArgBytes);
    r.scroll = scroll;
    r.path = path;
    r.stamp = gTextSpriteClock;
    memset(r.bitmap, 0, sizeof(r.bitmap));
    char text[TextBufferSize];
    TextFormat(id, r.args, sizeof(r.args), text, sizeof(text));
    TextSpriteRender(r, reinterpret_cast<const uint8_t*>(text));
    return ImageSignFirst + slot;
}
