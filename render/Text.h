// Text drawing: the four bitmap fonts and their widths, text colours, DrawText
// and the drawing family, and the width, wrapping and clipping routines.
#pragma once
#include <cstdint>
#include <cstddef>
#include "render/DrawTarget.h"
#include "render/TextFormat.h"

// Font bases: the index of each font's first glyph.
constexpr uint16_t FontTooltip = 0;
constexpr uint16_t FontDefault = 0xE0;
constexpr uint16_t FontTiny = 0x1C0;
constexpr uint16_t FontBig = 0x2A0;
constexpr int FontGlyphCount = 224;  // characters 0x20-0xFF
constexpr int FontCount = 4;

// Text control codes.
constexpr uint8_t TextCodeTab = 0x01;
constexpr uint8_t TextCodePaletteColour = 0x02;
constexpr uint8_t TextCodeNewLine = 0x05;
constexpr uint8_t TextCodeHalfLine = 0x06;
constexpr uint8_t TextCodeFontTiny = 0x07;
constexpr uint8_t TextCodeFontBig = 0x08;
constexpr uint8_t TextCodeFontDefault = 0x09;
constexpr uint8_t TextCodeFontTooltip = 0x0A;
constexpr uint8_t TextCodeOutlineOn = 0x0B;
constexpr uint8_t TextCodeOutlineOff = 0x0C;
constexpr uint8_t TextCodeMove = 0x11;
constexpr uint8_t TextCodeImage = 0x17;
constexpr uint8_t TextCodeColourFirst = 0x8E;  // + text colour 0-13
constexpr int TextColourCount = 14;

// TextColour values besides 0-13 and the bits 0x20 (outlines) and 0x40 (interface colour).
constexpr uint8_t TextColourOutline = 0x20;
constexpr uint8_t TextColourInterface = 0x40;
constexpr uint8_t TextColourKeep = 0xFF;
constexpr uint8_t TextColourKeepNoTest = 0xFE;

// Text flags.
constexpr uint16_t TextFlagInterfaceColour = 0x01;
constexpr uint16_t TextFlagOutline = 0x02;

extern uint16_t gFontBase;                                   // the current font, kept between calls
extern uint8_t gGlyphWidthTable[FontCount * FontGlyphCount];  // advance of each glyph
extern uint8_t gGlyphRemap[8];                               // palette colours of glyph values 1-4
extern uint16_t gTextFlags;
extern uint8_t gSignFont[FontGlyphCount][8];                 // 1-bit tiny font: byte = column, bit = row

// Once, after the image table is loaded: widths, the sign font, the sign bitmaps.
void FontsInit();

// The font a control code 0x07-0x0A selects, or -1.
int FontFromCode(uint8_t code);
int FontLineHeight(uint16_t fontBase);
int FontHalfLineHeight(uint16_t fontBase);
// The advance of character c (0x20-0xFF) in the font; 0 for other bytes.
int GlyphWidth(uint16_t fontBase, uint8_t c);
// Argument bytes that follow a control code 0x01-0x1F.
int TextControlArgBytes(uint8_t code);

// Sets the colour as every drawing routine does (0xFE and 0xFF keep it).
void TextColourSet(uint8_t colour);
// Sets text colour n (0-13) into the glyph remap, the outline as the flags say.
void TextColourApply(uint8_t n);

// Draws text in the current font with the top-left of its first glyph at (x, y).
// The text must come whole from TextFormat (no code's argument bytes cut off).
// Text is never scaled: a target at another zoom gets nothing (see DrawTextPaintEntry).
void DrawText(const DrawTarget& target, const char* text, int32_t x, int32_t y, uint8_t colour);
// Draws only the first count glyphs and in-line images; returns the count left.
int DrawTextPartial(const DrawTarget& target, const char* text, int32_t x, int32_t y, uint8_t colour, int count);
// Each glyph, drawn or not, moves down by the next of offsets (0 past offsetCount).
void DrawTextWavy(const DrawTarget& target, const char* text, int32_t x, int32_t y, uint8_t colour,
                  const int8_t* offsets, size_t offsetCount);

// Width of the text in the current font: the glyph widths less 1 (0 when empty).
int TextGetWidth(const char* text);
// Breaks the text in place so that each line fits width (a line keeps at least
// one glyph). capacity bounds the buffer, which may grow by a byte per break.
// Returns the breaks made; the font in force at the end goes to *fontAtEnd.
int TextWrap(char* text, size_t capacity, int width, uint16_t* fontAtEnd);
// Cuts the text with "..." where it is wider than maxWidth; returns the width.
int TextClipToWidth(char* text, size_t capacity, int maxWidth);

// The shared buffer the drawing family formats into.
extern char gTextDrawBuffer[TextBufferSize];

// Each formats id with args into gTextDrawBuffer, selects the default font and draws.
void TextDrawLeft(const DrawTarget& t, StringId id, TextArgs args, uint8_t colour, int32_t x, int32_t y);
void TextDrawLeftClipped(const DrawTarget& t, StringId id, TextArgs args, uint8_t colour, int32_t x, int32_t y,
                         int maxWidth);
void TextDrawCentredClipped(const DrawTarget& t, StringId id, TextArgs args, uint8_t colour, int32_t x, int32_t y,
                            int maxWidth);
int TextDrawRight(const DrawTarget& t, StringId id, TextArgs args, uint8_t colour, int32_t x, int32_t y);
// With maxWidth >= 0 nothing is drawn when the text is wider.
int TextDrawCentred(const DrawTarget& t, StringId id, TextArgs args, uint8_t colour, int32_t x, int32_t y,
                    int maxWidth = -1);
void TextDrawLeftUnderlined(const DrawTarget& t, StringId id, TextArgs args, uint8_t colour, int32_t x, int32_t y);
void TextDrawRightUnderlined(const DrawTarget& t, StringId id, TextArgs args, uint8_t colour, int32_t x, int32_t y);
// Kept with its two siblings; no window draws it.
void TextDrawCentredUnderlined(const DrawTarget& t, StringId id, TextArgs args, uint8_t colour, int32_t x, int32_t y);
void TextDrawWrappedCentred(const DrawTarget& t, StringId id, TextArgs args, uint8_t colour, int32_t x, int32_t y,
                            int width);
void TextDrawWrappedCentredPartial(const DrawTarget& t, StringId id, TextArgs args, uint8_t colour, int32_t x,
                                   int32_t y, int width, int count);
// Returns y below the last line.
int32_t TextDrawWrappedLeft(const DrawTarget& t, StringId id, TextArgs args, uint8_t colour, int32_t x, int32_t y,
                            int width);

// The paint list's floating text (money effects): formats id over its 12
// argument bytes and draws it wavy in colour 0 in the default font at the
// screen position (x, y), on the view target being painted (any zoom).
void DrawTextPaintEntry(const DrawTarget& viewTarget, StringId id, const uint8_t args[12], int16_t x, int16_t y,
                        const int8_t* yOffsets, size_t offsetCount);
