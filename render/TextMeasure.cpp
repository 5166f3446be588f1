// Text widths, wrapping to a width and clipping with an ellipsis.
#include "render/Text.h"
#include "render/ImageData.h"
#include <cstring>

static uint32_t TextImageArg(const uint8_t* p)
{
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}

// Width of an in-line image; 0 for an id outside the image table.
static int TextImageWidth(const uint8_t* arg)
{
    const ImageEntry* e = ImageEntryGet(TextImageArg(arg) & ImageIdNumberMask);
    return e ? e->width : 0;
}

int TextGetWidth(const char* text)
{
    const uint8_t* s = reinterpret_cast<const uint8_t*>(text);
    uint16_t font = gFontBase;
    int width = 0;
    for (;;) {
        uint8_t c = *s++;
        if (c == 0)
            break;
        if (c >= 0x20) {
            width += GlyphWidth(font, c);
            continue;
        }
        int f = FontFromCode(c);
        if (f >= 0)
            font = static_cast<uint16_t>(f);
        else if (c == TextCodeImage)
            width += TextImageWidth(s);
        s += TextControlArgBytes(c);
    }
    return width > 0 ? width - 1 : 0;
}

int TextWrap(char* text, size_t capacity, int width, uint16_t* fontAtEnd)
{
    uint8_t* s = reinterpret_cast<uint8_t*>(text);
    if (capacity == 0)
        return 0;
    // The length steps over codes' argument bytes: an in-line image's id may hold zeros.
    size_t length = 0;
    while (length < capacity && s[length] != 0)
        length += s[length] < 0x20 ? 1 + static_cast<size_t>(TextControlArgBytes(s[length])) : 1;
    if (length >= capacity) {
        length = capacity - 1;
        s[length] = 0;  // keep the NUL inside the buffer
    }
    uint16_t font = gFontBase;
    int breaks = 0;
    int lineWidth = 0;
    int sinceSpace = 0;     // width after the line's last space
    uint8_t* space = nullptr;  // the line's last space
    int glyphs = 0;         // glyphs and images on the line
    int glyphsSinceSpace = 0;
    for (size_t at = 0; at < length && s[at] != 0;) {
        uint8_t c = s[at];
        int advance;
        if (c == TextCodeNewLine) {
            s[at++] = 0;
            breaks++;
            lineWidth = sinceSpace = glyphs = glyphsSinceSpace = 0;
            space = nullptr;
            continue;
        }
        if (c < 0x20) {
            int f = FontFromCode(c);
            if (f >= 0)
                font = static_cast<uint16_t>(f);
            int args = TextControlArgBytes(c);
            if (c != TextCodeImage || at + 5 > length) {
                at += 1 + args;
                continue;
            }
            advance = TextImageWidth(s + at + 1);
        } else {
            advance = GlyphWidth(font, c);
        }
        lineWidth += advance;
        sinceSpace += advance;
        glyphs++;
        glyphsSinceSpace++;
        if (c == ' ') {
            space = s + at;
            sinceSpace = 0;
            glyphsSinceSpace = 0;
        }
        if (lineWidth > width) {
            if (space != nullptr) {
                *space = 0;
                breaks++;
                lineWidth = sinceSpace;
                glyphs = glyphsSinceSpace;
                space = nullptr;
            } else if (glyphs > 1) {
                // Break inside the word: the glyph that did not fit starts the next line.
                if (length + 2 > capacity) {
                    s[at] = 0;  // no room to move the rest on: the text ends here
                    break;
                }
                memmove(s + at + 1, s + at, length - at + 1);
                s[at] = 0;
                length++;
                at++;
                breaks++;
                lineWidth = sinceSpace = advance;
                glyphs = glyphsSinceSpace = 1;
            }
            // A glyph wider than the width stays alone on its line.
        }
        at += c == TextCodeImage ? 5 : 1;
    }
    if (fontAtEnd)
        *fontAtEnd = font;
    return breaks;
}

int TextClipToWidth(char* text, size_t capacity, int maxWidth)
{
    uint8_t* s = reinterpret_cast<uint8_t*>(text);
    uint16_t font = gFontBase;
    auto limitOf = [&](uint16_t f) { return maxWidth - 3 * GlyphWidth(f, '.'); };
    int limit = limitOf(font);
    int running = 0;
    uint8_t* cut = s;
    for (uint8_t* p = s;;) {
        uint8_t c = *p;
        if (c == 0)
            break;
        if (c < 0x20) {
            uint8_t* arg = p + 1;
            p += 1 + TextControlArgBytes(c);
            int f = FontFromCode(c);
            if (f >= 0) {
                font = static_cast<uint16_t>(f);
                limit = limitOf(font);
                continue;
            }
            if (c == TextCodeTab) {
                running = arg[0];
                continue;
            }
            if (c != TextCodeImage)
                continue;
            running += TextImageWidth(arg);
        } else {
            running += GlyphWidth(font, c);
            p++;
        }
        if (running <= limit)
            cut = p;
        if (running > maxWidth) {
            // Without room for "..." and its NUL the text just ends at the cut.
            if (static_cast<size_t>(cut - s) + 4 > capacity)
                *cut = 0;
            else
                memcpy(cut, "...", 4);
            return maxWidth;
        }
    }
    return running;
}
