// Drawing a scroll view's bars (arrows, grooved trough, thumb), asking the
// window to paint the content that shows through it, and the look of a list
// row under the pointer.
#include "render/DrawRect.h"
#include "render/Text.h"
#include "ui/WidgetDrawParts.h"
#include "ui/Window.h"
#include <algorithm>

namespace {
constexpr char GlyphLeft = '\xBE', GlyphRight = '\xAF', GlyphUp = '\xA0', GlyphDown = '\xAA';
constexpr uint8_t TextColourArrow = 0;
constexpr uint8_t TextColourRow = 0, TextColourRowHighlighted = 2;
constexpr uint8_t RowHighlightEffect = 49;  // the fill's translucency colour

// Clamps instead of truncating, so a coordinate such as 40000 becomes 32767 rather than wrapping
// to a negative value that would turn the rectangle inside out.
int16_t C16(int32_t v) { return static_cast<int16_t>(std::clamp<int32_t>(v, -32768, 32767)); }

void Fill(const DrawTarget& t, int32_t l, int32_t r, int32_t top, int32_t b, uint32_t value) {
    DrawFillRect(t, C16(l), C16(r), C16(top), C16(b), value);
}

void Glyph(const DrawTarget& t, char glyph, int32_t x, int32_t y) {
    const char text[2] = {glyph, 0};
    // gFontBase is shared state, so it is set to the default before every arrow rather than
    // relying on whatever text was drawn last.
    gFontBase = FontDefault;
    DrawText(t, text, x, y, TextColourArrow);
}

// Any set bit of held gives the inset (pressed) look; otherwise 0 gives a raised box.
uint8_t HeldLook(uint16_t flags, uint16_t held) { return (flags & held) ? BoxFlagInset : 0; }

void Trough(const DrawTarget& t, int32_t l, int32_t r, int32_t top, int32_t b, uint8_t colour) {
    // A bar too short to leave room between its arrows gives an empty trough, which is skipped.
    if (l > r || top > b) return;
    // A light base is filled first and a dark checkerboard is drawn over it, so the trough shows
    // both shades.
    Fill(t, l, r, top, b, InterfaceShade(colour, InterfaceShadeLight));
    Fill(t, l, r, top, b, FillCheckerboard | InterfaceShade(colour, InterfaceShadeDark));
}

void HorizontalBar(const Window& w, const Widget& wd, const ScrollArea& a, const DrawTarget& t) {
    // The bar takes the widget's bottom ScrollBarSize rows, inset one pixel from the left. It
    // stops short of the vertical bar's column when both bars are shown, so the corner is drawn by
    // neither.
    const int32_t top = w.y + wd.bottom - ScrollBarSize, bottom = w.y + wd.bottom - 1;
    const int32_t left = w.x + wd.left + 1;
    const int32_t right = w.x + wd.right - 1 - ((a.flags & ScrollFlagVertical) ? ScrollBarSize : 0);
    const uint8_t c = wd.colour;
    // The arrow boxes span left..left+9 and right-9..right, and the trough spans
    // left+10..right-10. For example, left 100 and right 200 give a trough of 110..190.
    InterfaceDrawBox(left, left + 9, top, bottom, c, HeldLook(a.flags, ScrollFlagLeftHeld), t);
    Glyph(t, GlyphLeft, left + 3, top + 1);
    InterfaceDrawBox(right - 9, right, top, bottom, c, HeldLook(a.flags, ScrollFlagRightHeld), t);
    Glyph(t, GlyphRight, right - 9, top + 1);
    const int32_t tl = left + 10, tr = right - 10;
    Trough(t, tl, tr, top, bottom, c);
    if (tl <= tr) {
        // Rows 2, 3, 7 and 8 below the bar's top. Even k is dark and odd k is light, so each
        // groove is a dark line over a light one.
        static constexpr int Grooves[4] = {2, 3, 7, 8};
        for (int k = 0; k < 4; k++)
            Fill(t, tl, tr, top + Grooves[k], top + Grooves[k],
                 InterfaceShade(c, (k & 1) ? InterfaceShadeLight : InterfaceShadeDark));
    }
    // A thumb end of 0 means no thumb is drawn. The thumb's start and end are offsets from the
    // widget's left edge.
    if (a.horizontalThumbEnd != 0)
        InterfaceDrawBox(w.x + wd.left + a.horizontalThumbStart, w.x + wd.left + a.horizontalThumbEnd, top, bottom, c,
                         HeldLook(a.flags, ScrollFlagHorizontalThumbHeld), t);
}

void VerticalBar(const Window& w, const Widget& wd, const ScrollArea& a, const DrawTarget& t) {
    // Mirrors the horizontal bar. It takes the widget's right ScrollBarSize columns and stops
    // above the horizontal bar when both are shown.
    const int32_t left = w.x + wd.right - ScrollBarSize, right = w.x + wd.right - 1;
    const int32_t top = w.y + wd.top + 1;
    const int32_t bottom = w.y + wd.bottom - 1 - ((a.flags & ScrollFlagHorizontal) ? ScrollBarSize : 0);
    const uint8_t c = wd.colour;
    InterfaceDrawBox(left, right, top, top + 9, c, HeldLook(a.flags, ScrollFlagUpHeld), t);
    Glyph(t, GlyphUp, left + 2, top);
    InterfaceDrawBox(left, right, bottom - 9, bottom, c, HeldLook(a.flags, ScrollFlagDownHeld), t);
    Glyph(t, GlyphDown, left + 2, bottom - 9);
    // The trough runs from 10 below the up box's top to 10 above the down box's bottom.
    const int32_t tt = top + 10, tb = bottom - 10;
    Trough(t, left, right, tt, tb, c);
    if (tt <= tb) {
        // Columns 2, 3, 7 and 8 from the bar's left edge, shaded in dark and light pairs as in the
        // horizontal bar.
        static constexpr int Grooves[4] = {2, 3, 7, 8};
        for (int k = 0; k < 4; k++)
            Fill(t, left + Grooves[k], left + Grooves[k], tt, tb,
                 InterfaceShade(c, (k & 1) ? InterfaceShadeLight : InterfaceShadeDark));
    }
    if (a.verticalThumbEnd != 0)
        InterfaceDrawBox(left, right, w.y + wd.top + a.verticalThumbStart, w.y + wd.top + a.verticalThumbEnd, c,
                         HeldLook(a.flags, ScrollFlagVerticalThumbHeld), t);
}
}  // namespace

void ScrollViewDraw(Window& w, int widget, int area, const DrawTarget& t) {
    const Widget& wd = w.widgets[widget];
    const ScrollArea& a = w.scrollAreas[area];
    if (a.flags & ScrollFlagHorizontal) HorizontalBar(w, wd, a, t);
    if (a.flags & ScrollFlagVertical) VerticalBar(w, wd, a, t);
    // A window without a paint callback gets its bars only.
    if (!w.paint) return;
    // The inner size leaves out the border and any bar. For example, a widget from 4 to 335 gives
    // 330 before ScrollBarSize is taken off for a vertical bar.
    const int32_t width = wd.right - wd.left - 1 - ((a.flags & ScrollFlagVertical) ? ScrollBarSize : 0);
    const int32_t height = wd.bottom - wd.top - 1 - ((a.flags & ScrollFlagHorizontal) ? ScrollBarSize : 0);
    DrawTarget content;
    if (width <= 0 || height <= 0) return;
    // A false return means nothing of the content area is visible in t, so paint is not called.
    if (!DrawTargetClip(t, w.x + wd.left + 1, width, w.y + wd.top + 1, height, content)) return;
    // Adding the offsets moves the target's coordinate frame, so the callback can draw rows from y
    // 0 in content coordinates while the clip keeps only the visible part.
    content.x = static_cast<int16_t>(content.x + a.horizontalOffset);
    content.y = static_cast<int16_t>(content.y + a.verticalOffset);
    w.paint(w, &content, area);
}

// When the row is not highlighted, nothing is drawn and only the plain text colour is returned.
uint8_t ScrollRowHighlight(const DrawTarget& content, int32_t y, int32_t height, bool highlighted) {
    if (!highlighted) return TextColourRow;
    // The translucent fill spans the content target's full width and the rows y..y+height-1. For
    // example, y 30 with height 10 fills rows 30 to 39.
    Fill(content, content.x, content.x + content.width - 1, y, y + height - 1, FillTranslucent | RowHighlightEffect);
    return TextColourRowHighlighted;
}
