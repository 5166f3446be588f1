// The text drawing family: format a StringId into the shared buffer, select
// the default font and draw it placed, clipped, underlined or wrapped.
#include "render/Text.h"
#include "render/TextRaw.h"
#include "render/DrawRect.h"
#include <cstring>

// Every member of the family overwrites this buffer, so a pointer from TextPrepare is good only
// until the next drawing call.
char gTextDrawBuffer[TextBufferSize];

// Resetting gFontBase after formatting means a font left by an earlier text's codes never carries
// into this one, and the width routines below measure in the default font.
static char* TextPrepare(StringId id, TextArgs args)
{
    TextFormat(id, args, gTextDrawBuffer, sizeof(gTextDrawBuffer));
    gFontBase = FontDefault;
    return gTextDrawBuffer;
}

void TextDrawLeft(const DrawTarget& t, StringId id, TextArgs args, uint8_t colour, int32_t x, int32_t y)
{
    DrawText(t, TextPrepare(id, args), x, y, colour);
}

void TextDrawLeftClipped(const DrawTarget& t, StringId id, TextArgs args, uint8_t colour, int32_t x, int32_t y,
                         int maxWidth)
{
    char* text = TextPrepare(id, args);
    TextClipToWidth(text, sizeof(gTextDrawBuffer), maxWidth);
    DrawText(t, text, x, y, colour);
}

void TextDrawCentredClipped(const DrawTarget& t, StringId id, TextArgs args, uint8_t colour, int32_t x, int32_t y,
                            int maxWidth)
{
    char* text = TextPrepare(id, args);
    int w = TextClipToWidth(text, sizeof(gTextDrawBuffer), maxWidth);
    // Centres on (w - 1) / 2: w = 40 starts 19 left of x, where TextDrawCentred uses w / 2 and
    // starts 20 left.
    DrawText(t, text, x - (w - 1) / 2, y, colour);
}

int TextDrawRight(const DrawTarget& t, StringId id, TextArgs args, uint8_t colour, int32_t x, int32_t y)
{
    char* text = TextPrepare(id, args);
    int w = TextGetWidth(text);
    DrawText(t, text, x - w, y, colour);
    // The width is returned so callers can place things beside the text.
    return w;
}

int TextDrawCentred(const DrawTarget& t, StringId id, TextArgs args, uint8_t colour, int32_t x, int32_t y,
                    int maxWidth)
{
    char* text = TextPrepare(id, args);
    int w = TextGetWidth(text);
    // A negative maxWidth means no limit; the width is returned even when nothing is drawn.
    if (maxWidth < 0 || w <= maxWidth)
        DrawText(t, text, x - w / 2, y, colour);
    return w;
}

// A 1-px line under the text's w pixels and its shadow when the outline colour is set.
static void TextUnderline(const DrawTarget& t, int32_t x, int32_t y, int w)
{
    // An empty text has width 0 and gets no underline.
    if (w <= 0)
        return;
    // Runs after DrawText, so the colours are those left in the remap at the text's end, including
    // any colour code inside it; the shadow sits one row lower and one pixel right.
    DrawFillRect(t, static_cast<int16_t>(x), static_cast<int16_t>(x + w - 1), static_cast<int16_t>(y + 10),
                 static_cast<int16_t>(y + 10), gGlyphRemap[1]);
    if (gGlyphRemap[2] != 0)
        DrawFillRect(t, static_cast<int16_t>(x + 1), static_cast<int16_t>(x + w), static_cast<int16_t>(y + 11),
                     static_cast<int16_t>(y + 11), gGlyphRemap[2]);
}

void TextDrawLeftUnderlined(const DrawTarget& t, StringId id, TextArgs args, uint8_t colour, int32_t x, int32_t y)
{
    char* text = TextPrepare(id, args);
    int w = TextGetWidth(text);
    DrawText(t, text, x, y, colour);
    TextUnderline(t, x, y, w);
}

void TextDrawRightUnderlined(const DrawTarget& t, StringId id, TextArgs args, uint8_t colour, int32_t x, int32_t y)
{
    char* text = TextPrepare(id, args);
    int w = TextGetWidth(text);
    DrawText(t, text, x - w, y, colour);
    TextUnderline(t, x - w, y, w);
}

void TextDrawCentredUnderlined(const DrawTarget& t, StringId id, TextArgs args, uint8_t colour, int32_t x, int32_t y)
{
    char* text = TextPrepare(id, args);
    int w = TextGetWidth(text);
    DrawText(t, text, x - w / 2, y, colour);
    TextUnderline(t, x - w / 2, y, w);
}

namespace {

// text is the first line, lines is breaks + 1, and lineHeight is the height of the font in force
// at the text's end.
struct WrappedText {
    const char* text;
    int lines;
    int lineHeight;
};

WrappedText TextPrepareWrapped(StringId id, TextArgs args, uint8_t colour, int width)
{
    // The colour is set once here and the lines are drawn with TextColourKeepNoTest, which keeps
    // it and skips the rough bounds test; setting gTextFlags below also clears
    // TextFlagInterfaceColour, so colour codes in the lines take effect.
    TextColourSet(colour);
    char* text = TextPrepare(id, args);
    uint16_t fontAtEnd;
    int breaks = TextWrap(text, sizeof(gTextDrawBuffer), width, &fontAtEnd);
    // Colour codes inside wrapped texts show with their outline.
    gTextFlags = TextFlagOutline;
    // Every line is spaced by the last font's height, even when the text switches font partway.
    return WrappedText{text, breaks + 1, FontLineHeight(fontAtEnd)};
}

// The byte after the line's NUL, stepping over control-code arguments.
const char* TextNextLine(const char* line)
{
    // Argument bytes are stepped over so an argument of 0 is not taken for the line's NUL.
    const uint8_t* s = reinterpret_cast<const uint8_t*>(line);
    for (;;) {
        uint8_t c = *s++;
        if (c == 0)
            return reinterpret_cast<const char*>(s);
        if (c < 0x20)
            s += TextControlArgBytes(c);
    }
}

void TextDrawWrappedCentredCount(const DrawTarget& t, StringId id, TextArgs args, uint8_t colour, int32_t x, int32_t y,
                                 int width, int count, bool partial)
{
    WrappedText w = TextPrepareWrapped(id, args, colour, width);
    // Moves up half a line per extra line: 3 lines of height 10 give y - 10, so they sit at y -
    // 10, y and y + 10.
    y -= (w.lines - 1) * (w.lineHeight / 2);
    const char* line = w.text;
    for (int i = 0; i < w.lines; i++) {
        int lineWidth = TextGetWidth(line);
        // Each line is centred by its own width.
        int32_t lx = x - lineWidth / 2;
        if (partial) {
            // The count carries from line to line; once it runs out no further lines are drawn.
            count = DrawTextPartial(t, line, lx, y, TextColourKeepNoTest, count);
            if (count <= 0)
                return;
        } else {
            DrawText(t, line, lx, y, TextColourKeepNoTest);
        }
        line = TextNextLine(line);
        y += w.lineHeight;
    }
}

}  // namespace

void TextDrawWrappedCentred(const DrawTarget& t, StringId id, TextArgs args, uint8_t colour, int32_t x, int32_t y,
                            int width)
{
    // The count is unused when not partial.
    TextDrawWrappedCentredCount(t, id, args, colour, x, y, width, 0, false);
}

void TextDrawWrappedCentredPartial(const DrawTarget& t, StringId id, TextArgs args, uint8_t colour, int32_t x,
                                   int32_t y, int width, int count)
{
    TextDrawWrappedCentredCount(t, id, args, colour, x, y, width, count, true);
}

static int32_t WrappedLeftDraw(const DrawTarget& t, const WrappedText& w, int32_t x, int32_t y)
{
    const char* line = w.text;
    for (int i = 0; i < w.lines; i++) {
        DrawText(t, line, x, y, TextColourKeepNoTest);
        line = TextNextLine(line);
        y += w.lineHeight;
    }
    // The start y plus lines × lineHeight.
    return y;
}

int32_t TextDrawWrappedLeftRaw(const DrawTarget& t, const char* text, uint8_t colour, int32_t x, int32_t y, int width)
{
    // The raw text is copied unformatted, cut to the buffer less one byte and NUL-terminated; then
    // the same steps as TextPrepareWrapped follow.
    std::strncpy(gTextDrawBuffer, text, sizeof(gTextDrawBuffer) - 1);
    gTextDrawBuffer[sizeof(gTextDrawBuffer) - 1] = 0;
    gFontBase = FontDefault;
    TextColourSet(colour);
    uint16_t fontAtEnd;
    const int breaks = TextWrap(gTextDrawBuffer, sizeof(gTextDrawBuffer), width, &fontAtEnd);
    gTextFlags = TextFlagOutline;
    return WrappedLeftDraw(t, WrappedText{gTextDrawBuffer, breaks + 1, FontLineHeight(fontAtEnd)}, x, y);
}

int32_t TextDrawWrappedLeft(const DrawTarget& t, StringId id, TextArgs args, uint8_t colour, int32_t x, int32_t y,
                            int width)
{
    return WrappedLeftDraw(t, TextPrepareWrapped(id, args, colour, width), x, y);
}

void DrawTextPaintEntry(const DrawTarget& viewTarget, StringId id, const uint8_t args[12], int16_t x, int16_t y,
                        const int8_t* yOffsets, size_t offsetCount)
{
    // Two bytes past the 12 arguments stay zero; with no args the text is formatted over all-zero
    // arguments.
    uint8_t block[14] = {};
    if (args)
        memcpy(block, args, 12);
    TextFormat(id, block, sizeof(block), gTextDrawBuffer, sizeof(gTextDrawBuffer));
    gFontBase = FontDefault;
    // Text is not scaled: draw into the view's pixels as a zoom-0 target.
    DrawTarget t = viewTarget;
    // Shifting by zoom gives the view's pixel coordinates: zoom 1 with x 400 and width 200 gives x
    // 200 and width 100.
    t.x = static_cast<int16_t>(viewTarget.x >> viewTarget.zoom);
    t.y = static_cast<int16_t>(viewTarget.y >> viewTarget.zoom);
    t.width = static_cast<uint16_t>(viewTarget.width >> viewTarget.zoom);
    t.height = static_cast<uint16_t>(viewTarget.height >> viewTarget.zoom);
    t.zoom = 0;
    // Colour 0 is not TextColourKeepNoTest, so DrawText's rough bounds test still applies.
    DrawTextWavy(t, gTextDrawBuffer, x, y, 0, yOffsets, offsetCount);
}
