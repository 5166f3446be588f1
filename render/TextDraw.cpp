// DrawText and its partial and wavy forms: one walk over the text's glyphs,
// control codes and colour codes.
#include "render/Text.h"
#include "render/ColourRemap.h"
#include "render/DrawImage.h"
#include "render/ImageData.h"

namespace {

// Filled by GlyphDraw with the eight glyph remap entries; entries 8-255 are never written and stay
// 0, so in the run-length path a pixel value above 7 maps to 0 and is not drawn.
uint8_t gGlyphTable[256];

// Draws a glyph through the glyph remap; a remapped 0 is not drawn.
void GlyphDraw(const DrawTarget& t, uint32_t image, int32_t x, int32_t y)
{
    const ImageEntry* e = ImageEntryGet(image);
    size_t length;
    const uint8_t* data = ImagePixelsGet(image, &length);
    if (e == nullptr || data == nullptr)
        return;
    // The remap is copied on every glyph because colour codes and palette codes met during the
    // walk change gGlyphRemap between glyphs.
    for (int i = 0; i < 8; i++)
        gGlyphTable[i] = gGlyphRemap[i];
    // Images without run-length data go through the general remapped image drawer; run-length
    // images are decoded below so that pixels remapped to 0 can be skipped.
    if (!(e->flags & ImageFlagRle)) {
        DrawRemapStateSet(DrawRemapRemap, gGlyphTable, sizeof(gGlyphTable));
        DrawImageWithRemap(t, image, x, y);
        return;
    }
    int32_t left = x + e->xOffset;
    int32_t top = y + e->yOffset;
    int stride = DrawTargetStride(t);
    // Rows and runs were checked against the data when the image table was loaded.
    for (int row = 0; row < e->height; row++) {
        int32_t py = top + row;
        if (py < t.y || py >= t.y + t.height)
            continue;
        uint8_t* dst = t.bits + static_cast<ptrdiff_t>(py - t.y) * stride;
        // The data starts with two little-endian bytes per row giving that row's first run; for
        // example bytes 0x10, 0x00 put the run at data + 16.
        const uint8_t* run = data + (data[row * 2] | (data[row * 2 + 1] << 8));
        for (;;) {
            // Each run is a header (pixel count in the low 7 bits, bit 7 set on the row's last
            // run), an x offset from the image's left edge, then count pixel values.
            uint8_t header = run[0];
            int count = header & 0x7F;
            int32_t px = left + run[1];
            for (int i = 0; i < count; i++, px++) {
                uint8_t v = gGlyphTable[run[2 + i]];
                // Rows outside the target were skipped above; here each pixel is clipped
                // horizontally.
                if (v && px >= t.x && px < t.x + t.width)
                    dst[px - t.x] = v;
            }
            run += 2 + count;
            if (header & 0x80)
                break;
        }
    }
}

// Little-endian read of the 4-byte image id that follows a TextCodeImage code.
uint32_t Read32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }

// Per-call state of one walk; partial and wavy modes are independent, and offsetAt counts the
// glyphs met so far in wavy mode.
struct TextWalk {
    bool partial = false;
    int count = 0;  // glyphs and images left to draw (partial)
    bool wavy = false;
    const int8_t* offsets = nullptr;
    size_t offsetCount = 0;
    size_t offsetAt = 0;
};

// True when a line at y cannot touch the target vertically; wavy text widens the band by 20 above
// and 60 below. Example: y = -30 with t.y = 0 gives -11 <= 0, hidden; in wavy mode -11 + 60 = 49 >
// 0, drawn.
bool LineHidden(const DrawTarget& t, int32_t y, const TextWalk& w)
{
    int above = w.wavy ? 20 : 0;
    int below = w.wavy ? 60 : 0;
    return y + 19 + below <= t.y || y - above >= t.y + t.height;
}

// Walks and draws; stops at the NUL or when a partial count runs out.
void TextWalkDraw(const DrawTarget& t, const uint8_t* s, int32_t x, int32_t y, uint8_t colour, TextWalk& w)
{
    // A target at any other zoom gets nothing; DrawTextPaintEntry converts its view target to zoom
    // 0 first.
    if (t.zoom != 0)
        return;
    int32_t startX = x, startY = y;
    // TextColourKeepNoTest skips this rough bounds test; the wrapped-text callers pass it for
    // every line.
    if (colour != TextColourKeepNoTest) {
        if (x >= t.x + t.width || x + 1280 <= t.x || y >= t.y + t.height || y + 480 <= t.y)
            return;
    }
    // Resets the flags and remap unless the colour is TextColourKeep or TextColourKeepNoTest.
    TextColourSet(colour);
    bool skip = LineHidden(t, y, w);
    if (w.partial && w.count <= 0)
        return;
    for (;;) {
        uint8_t c = *s++;
        if (c == 0)
            return;
        // Colour codes change nothing under an interface colour, draw nothing and do not count
        // toward a partial count.
        if (c >= TextCodeColourFirst && c < TextCodeColourFirst + TextColourCount) {
            if (!(gTextFlags & TextFlagInterfaceColour))
                TextColourApply(static_cast<uint8_t>(c - TextCodeColourFirst));
            continue;
        }
        // The wavy offset is taken for every glyph, drawn or skipped, so it stays tied to the
        // glyph's position in the text.
        if (c >= 0x20) {
            int8_t dy = 0;
            if (w.wavy) {
                dy = w.offsetAt < w.offsetCount ? w.offsets[w.offsetAt] : 0;
                w.offsetAt++;
            }
            int width = GlyphWidth(gFontBase, c);
            // Only in full mode: once a glyph starts at or past the right edge, the rest of the
            // line just advances x until a control code recomputes skip.
            if (!skip && !w.partial && x >= t.x + t.width) {
                skip = true;  // the rest of the line is right of the target
            } else if (!skip) {
                // Glyphs starting 26 px or more left of the target are not drawn, though x still
                // advances.
                if (x + 26 > t.x)
                    GlyphDraw(t, ImageGlyphFirst + gFontBase + (c - 0x20), x, y + dy);
            }
            x += width;
            // Every glyph counts toward the partial count, whether drawn or clipped.
            if (w.partial && --w.count <= 0)
                return;
            continue;
        }
        // Control codes.
        const uint8_t* arg = s;
        // The arguments are stepped over before the switch so arg points at them; an unknown code
        // still skips its argument bytes.
        s += TextControlArgBytes(c);
        switch (c) {
        case TextCodeTab:
            // The tab stop is measured from the start x, not from the current x.
            x = startX + arg[0];
            break;
        case TextCodePaletteColour:
            // The palette code is ignored under an interface colour or when its argument is past
            // the remap count; entry 2 becomes 1 when outlining, else 0.
            if (!(gTextFlags & TextFlagInterfaceColour) && arg[0] < ColourRemapCount) {
                size_t length;
                gGlyphRemap[1] = ColourRemapTableGet(arg[0], &length)[0xF9];
                gGlyphRemap[2] = (gTextFlags & TextFlagOutline) ? 1 : 0;
            }
            break;
        case TextCodeNewLine:
            x = startX;
            // The height of the font in force at the newline, so a font code earlier on the line
            // changes the spacing.
            y += FontLineHeight(gFontBase);
            break;
        case TextCodeHalfLine:
            x = startX;
            y += FontHalfLineHeight(gFontBase);
            break;
        case TextCodeFontTiny:
        case TextCodeFontBig:
        case TextCodeFontDefault:
        case TextCodeFontTooltip:
            // These four codes lie in 0x07-0x0A, so FontFromCode returns a font here; gFontBase
            // keeps it after the call ends.
            gFontBase = static_cast<uint16_t>(FontFromCode(c));
            break;
        case TextCodeOutlineOn:
            gTextFlags |= TextFlagOutline;
            break;
        case TextCodeOutlineOff:
            gTextFlags &= ~TextFlagOutline;
            break;
        case TextCodeMove:
            x = startX + arg[0];
            y = startY + arg[1];
            break;
        case TextCodeImage: {
            // The id is 4 bytes; only its number part is looked up, and the full id is drawn.
            uint32_t id = Read32(arg);
            // The id comes from the text: only images of the table are drawn.
            const ImageEntry* e = ImageEntryGet(id & ImageIdNumberMask);
            if (e != nullptr) {
                // An image is drawn only when its left x lies inside the target, but x advances by
                // its width and it counts toward the partial count either way.
                if (x >= t.x && x < t.x + t.width && !skip)
                    DrawImage(t, id, x, y);
                x += e->width;
            }
            if (w.partial && --w.count <= 0)
                return;
            break;
        }
        default:
            break;
        }
        // Any control code can move y, so skip is recomputed from LineHidden alone, which also
        // ends a right-of-target skip.
        skip = LineHidden(t, y, w);
    }
}

}  // namespace

void DrawText(const DrawTarget& target, const char* text, int32_t x, int32_t y, uint8_t colour)
{
    TextWalk w;
    TextWalkDraw(target, reinterpret_cast<const uint8_t*>(text), x, y, colour, w);
}

// Returns the count left: count 5 on "Hello world" draws "Hello" and returns 0; count 20 on "Hi"
// returns 18.
int DrawTextPartial(const DrawTarget& target, const char* text, int32_t x, int32_t y, uint8_t colour, int count)
{
    TextWalk w;
    w.partial = true;
    w.count = count;
    TextWalkDraw(target, reinterpret_cast<const uint8_t*>(text), x, y, colour, w);
    return w.count;
}

void DrawTextWavy(const DrawTarget& target, const char* text, int32_t x, int32_t y, uint8_t colour,
                  const int8_t* offsets, size_t offsetCount)
{
    TextWalk w;
    w.wavy = true;
    w.offsets = offsets;
    // With no offsets every glyph's dy is 0.
    w.offsetCount = offsets ? offsetCount : 0;
    TextWalkDraw(target, reinterpret_cast<const uint8_t*>(text), x, y, colour, w);
}
