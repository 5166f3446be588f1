// Drawing a window's widgets, each type by its own routine, with the pressed,
// held, tool and disabled looks.
#include "render/ColourRemap.h"
#include "render/DrawImage.h"
#include "render/DrawRect.h"
#include "render/ImageData.h"
#include "render/Text.h"
#include "render/TextFormat.h"
#include "ui/MouseInput.h"
#include "ui/Tool.h"
#include "ui/Window.h"
#include "ui/WidgetDrawParts.h"
#include <algorithm>
#include <cstring>

namespace {
// Bit of gInputFlags that WidgetIsPressed requires, together with the pressed window and widget
// record, before a held press counts as pressed.
constexpr uint32_t HeldInputFlag = 0x01;
// Bit of gInputFlags that WidgetIsPressed requires before the active tool's widget counts as
// pressed.
constexpr uint32_t ToolInputFlag = 0x08;
constexpr uint8_t TextColourWidget = 0x22;
constexpr uint8_t TextColourFrameLabel = 0x20;
constexpr uint8_t CaptionDarkenEffect = 0x28;
constexpr uint8_t SeeThroughEffect = 0x32;
constexpr uint8_t FilledRectColour = 10;
constexpr uint8_t FlashColour = 2;
constexpr char GlyphTick = '\xAC';

// Everything a per-type draw routine needs, built once per widget in WindowDrawWidgets: l, r, top
// and b are the window's position plus the widget's inclusive offsets, and pressed and disabled
// are computed there.
struct WidgetContext {
    Window& w;
    const Widget& wd;
    int index;
    const DrawTarget& t;
    int32_t l, r, top, b;  // screen rectangle, inclusive
    bool pressed, disabled;
};

// True only when content holds an id rather than either sentinel; used for images as well as
// strings.
bool HasText(uint32_t content) { return content != WidgetContentNone && content != WidgetContentBoxOnly; }

// A disabled widget's text takes TextColourInterface combined with the widget's colour, with the
// translucent bit 7 masked off; otherwise the caller's colour is used.
uint8_t TextColourOf(const WidgetContext& c, uint8_t normal) {
    return c.disabled ? static_cast<uint8_t>(TextColourInterface | (c.wd.colour & 0x7F)) : normal;
}

// Saturates rather than wraps when narrowing, so 40000 becomes 32767 instead of a negative
// coordinate.
int16_t C16(int32_t v) { return static_cast<int16_t>(std::clamp<int32_t>(v, -32768, 32767)); }

// Inclusive rectangle fill, used both for one-pixel lines and for whole areas.
void Line(const DrawTarget& t, int32_t l, int32_t r, int32_t top, int32_t b, uint32_t colour) {
    DrawFillRect(t, C16(l), C16(r), C16(top), C16(b), colour);
}

// Centred texts: clipped to the widget less 2 px, centred on its middle.
void DrawCentredText(const WidgetContext& c, uint32_t id) {
    // The x centre is the window x plus (left + right + 1) / 2, so left 10 and right 29 give 20;
    // with top 10 and bottom 21 the text starts at y 15 - 4 = 11.
    if (!HasText(c.wd.content)) return;
    TextDrawCentredClipped(c.t, static_cast<StringId>(id), TextArgsGlobal(), TextColourOf(c, TextColourWidget),
                           c.w.x + (c.wd.left + c.wd.right + 1) / 2, c.w.y + (c.wd.top + c.wd.bottom) / 2 - 4,
                           c.wd.right - c.wd.left - 2);
}

// Every non-transparent pixel of the image in one palette colour.
void DrawImageSilhouette(const DrawTarget& t, uint32_t image, int32_t x, int32_t y, uint8_t colour) {
    // Every one of the 256 entries is the same colour, so every palette index the image uses maps
    // to it; the remap state must be set before the draw call, and masking the id drops any remap
    // bits it carries.
    uint8_t table[256];
    std::memset(table, colour, sizeof table);
    DrawRemapStateSet(DrawRemapRemap, table, sizeof table);
    DrawImageWithRemap(t, image & ImageIdNumberMask, x, y);
}

void DrawEmpty(const WidgetContext&) {}

void DrawFrame(const WidgetContext& c) {
    InterfaceDrawBox(c.l, c.r, c.top, c.b, c.wd.colour, 0, c.t);
    // Resizable windows get the size-grip image 18 px in from the bottom-right corner, remapped to
    // the frame colour without its translucent bit.
    if (c.w.flags & WindowFlagResizable) {
        const uint32_t grip = ImageSizeGrip | ImageIdRemap | ImageIdPrimaryColour(c.wd.colour & 0x7F);
        DrawImage(c.t, grip, c.r - 18, c.b - 18);
    }
}

// A BoxOnly button gets an unfilled box and then no image, because HasText rejects that sentinel.
void DrawImageButton(const WidgetContext& c) {
    uint8_t flags = c.pressed ? BoxFlagInset : 0;
    if (c.wd.content == WidgetContentBoxOnly) flags |= BoxFlagNoFill;
    InterfaceDrawBox(c.l, c.r, c.top, c.b, c.wd.colour, flags, c.t);
    if (!HasText(c.wd.content)) return;
    uint32_t image = c.wd.content;
    // A pressed toggle shows the image right after its normal one.
    if (c.wd.type == WidgetImageButtonToggle && c.pressed) image++;
    // Disabled: shade 6 one pixel right and down, then shade 4 on top at the widget's corner,
    // giving an embossed outline instead of the image.
    if (c.disabled) {
        DrawImageSilhouette(c.t, image, c.l + 1, c.top + 1, InterfaceShade(c.wd.colour, 6));
        DrawImageSilhouette(c.t, image, c.l, c.top, InterfaceShade(c.wd.colour, 4));
        return;
    }
    DrawImage(c.t, image, c.l, c.top);
}

void DrawImageWidget(const WidgetContext& c) {
    // A disabled image draws nothing at all.
    if (c.disabled || !HasText(c.wd.content)) return;
    DrawImage(c.t, c.wd.content, c.l, c.top);
}

void DrawTab(const WidgetContext& c) {
    if (c.disabled || !HasText(c.wd.content)) return;
    // A disabled tab draws nothing; a pressed one shows the next image id.
    DrawImage(c.t, c.wd.content + (c.pressed ? 1 : 0), c.l, c.top);
}

void DrawToggleImage(const WidgetContext& c) {
    if (!HasText(c.wd.content)) return;
    // Three consecutive images: normal, pressed and disabled; disabled wins over pressed.
    const uint32_t step = c.disabled ? 2 : c.pressed ? 1 : 0;
    DrawImage(c.t, c.wd.content + step, c.l, c.top);
}

// Also used for close boxes; a pressed text-button toggle shows the next string id.
void DrawTextButton(const WidgetContext& c) {
    InterfaceDrawBox(c.l, c.r, c.top, c.b, c.wd.colour, c.pressed ? BoxFlagInset : 0, c.t);
    uint32_t id = c.wd.content;
    if (c.wd.type == WidgetTextButtonToggle && c.pressed) id++;
    DrawCentredText(c, id);
}

void DrawLabel(const WidgetContext& c) { DrawCentredText(c, c.wd.content); }

// Also serves drop-down boxes and viewport widgets: an inset box with the text 2 px in and 1 px
// down.
void DrawTextBox(const WidgetContext& c) {
    InterfaceDrawBox(c.l, c.r, c.top, c.b, c.wd.colour, BoxFlagInsetFace, c.t);
    if (!HasText(c.wd.content)) return;
    TextDrawLeft(c.t, static_cast<StringId>(c.wd.content), TextArgsGlobal(), TextColourOf(c, TextColourWidget),
                 c.l + 2, c.top + 1);
}

void DrawGrid(const WidgetContext& c) {
    InterfaceDrawBox(c.l, c.r, c.top, c.b, c.wd.colour, BoxFlagInsetFace, c.t);
    // Low byte of content is the column count and the next byte the row count; counts of 0 or 1
    // draw no dividers and skip the division.
    const int columns = static_cast<int>(c.wd.content & 0xFF);
    const int rows = static_cast<int>((c.wd.content >> 8) & 0xFF);
    const uint8_t light = InterfaceShade(c.wd.colour, 6), dark = InterfaceShade(c.wd.colour, 4);
    if (columns > 1) {
        // Cell size is truncated, so a 100 px wide grid with 3 columns gets dividers at 33 and 66
        // and the last cell takes the leftover pixel.
        const int cell = (c.wd.right - c.wd.left + 1) / columns;
        for (int k = 1; k < columns; k++) {
            Line(c.t, c.l + k * cell, c.l + k * cell, c.top + 1, c.b - 1, light);
            Line(c.t, c.l + k * cell - 1, c.l + k * cell - 1, c.top + 1, c.b - 1, dark);
        }
    }
    if (rows > 1) {
        const int cell = (c.wd.bottom - c.wd.top + 1) / rows;
        for (int k = 1; k < rows; k++) {
            Line(c.t, c.l + 1, c.r - 1, c.top + k * cell, c.top + k * cell, light);
            Line(c.t, c.l + 1, c.r - 1, c.top + k * cell - 1, c.top + k * cell - 1, dark);
        }
    }
}

void DrawLabelledFrame(const WidgetContext& c) {
    int32_t labelEnd = c.l + 5;
    // With no label, labelEnd stays at l + 5, so the two top segments l..l+4 and l+5..r join into
    // one unbroken line.
    if (c.wd.content != WidgetContentNone) {
        TextArgs args = TextArgsGlobal();
        TextFormat(static_cast<StringId>(c.wd.content), args, gTextDrawBuffer, sizeof gTextDrawBuffer);
        // The font is set before both the draw and the width measurement, so the gap in the groove
        // matches the drawn label.
        gFontBase = FontDefault;
        DrawText(c.t, gTextDrawBuffer, c.l + 6, c.top, TextColourOf(c, TextColourFrameLabel));
        labelEnd = c.l + 6 + TextGetWidth(gTextDrawBuffer);
    }
    // A groove: the dark outline, and the light one a pixel right and down.
    const int32_t y = c.top + 4;
    for (int k = 0; k < 2; k++) {
        const uint32_t colour = InterfaceShade(c.wd.colour, k == 0 ? 3 : 7);
        const int32_t l = c.l + k, r = c.r - 1 + k, top = y + k, b = c.b - 1 + k;
        Line(c.t, l, c.l + 4, top, top, colour);
        Line(c.t, labelEnd + k, r, top, top, colour);
        Line(c.t, l, l, top, b, colour);
        Line(c.t, r, r, top, b, colour);
        Line(c.t, l, r, b, b, colour);
    }
}

// The interior of the inset box is darkened with a translucent fill before the text is drawn over
// it.
void DrawCaption(const WidgetContext& c) {
    InterfaceDrawBox(c.l, c.r, c.top, c.b, c.wd.colour, BoxFlagInsetFace, c.t);
    Line(c.t, c.l + 1, c.r - 1, c.top + 1, c.b - 1, FillTranslucent | CaptionDarkenEffect);
    if (!HasText(c.wd.content)) return;
    int width = c.wd.right - c.wd.left - 4;
    // Room for up to two close boxes right after the caption.
    for (int k = 1; k <= 2 && c.w.widgets[c.index + k].type == WidgetCloseBox; k++) width -= 10;
    TextDrawCentredClipped(c.t, static_cast<StringId>(c.wd.content), TextArgsGlobal(), TextColourWidget,
                           c.l + 2 + width / 2, c.top + 2, width);
}

void DrawScrollViewWidget(const WidgetContext& c) {
    InterfaceDrawBox(c.l, c.r, c.top, c.b, c.wd.colour, BoxFlagInsetFace, c.t);
    const int area = WindowScrollAreaOf(c.w, c.index);
    // WindowScrollAreaOf gives -1 for a widget that is not a scroll view; only areas
    // 0..WindowScrollAreaCount-1 have records to draw from.
    if (area >= 0 && area < WindowScrollAreaCount) ScrollViewDraw(c.w, c.index, area, c.t);
}

void DrawCheckBoxLabel(const WidgetContext& c) {
    if (!HasText(c.wd.content)) return;
    // The text starts 14 px in, past the 10 px box of a check box.
    TextDrawLeft(c.t, static_cast<StringId>(c.wd.content), TextArgsGlobal(), TextColourOf(c, TextColourWidget),
                 c.l + 14, c.top + 1);
}

void DrawCheckBox(const WidgetContext& c) {
    InterfaceDrawBox(c.l, c.l + 9, c.top, c.b - 1, c.wd.colour, BoxFlagInsetFace, c.t);
    // The tick follows only the window's pressed bit, not held or tool presses, and only the first
    // 32 widgets have such bits.
    if (c.index < 32 && (c.w.pressedWidgets & (1u << c.index))) {
        const char tick[2] = {GlyphTick, 0};
        gFontBase = FontDefault;
        DrawText(c.t, tick, c.l + 1, c.top + 1, TextColourWidget);
    }
    DrawCheckBoxLabel(c);
}

void DrawFilledRect(const WidgetContext& c) { Line(c.t, c.l, c.r, c.top, c.b, FilledRectColour); }

using WidgetDrawProc = void (*)(const WidgetContext&);
// Indexed by WidgetType; WindowDrawWidgets skips any type at or beyond WidgetListEnd before
// indexing.
constexpr WidgetDrawProc WidgetDrawTable[WidgetListEnd] = {
    DrawEmpty,           // Empty
    DrawFrame,           // Frame
    DrawImageButton,     // ImageButton
    DrawImageButton,     // ImageButtonToggle
    DrawImageWidget,     // Image
    DrawTab,             // Tab
    DrawToggleImage,     // ToggleImage
    DrawTextButton,      // TextButton
    DrawTextButton,      // TextButtonToggle
    DrawLabel,           // Label
    DrawTextBox,         // TextBox
    DrawTextBox,         // DropdownBox
    DrawTextBox,         // ViewportWidget
    DrawGrid,            // Grid
    DrawLabelledFrame,   // LabelledFrame
    DrawCaption,         // Caption
    DrawTextButton,      // CloseBox
    DrawScrollViewWidget,// ScrollView
    DrawCheckBox,        // CheckBox
    DrawCheckBoxLabel,   // CheckBoxLabel
    DrawFilledRect,      // FilledRect
};
}  // namespace

// The masks are 32 bits wide, so widgets past index 31 are never disabled.
bool WidgetIsDisabled(const Window& w, int widget) {
    return widget >= 0 && widget < 32 && (w.disabledWidgets & (1u << widget));
}

// Pressed comes from three sources in turn: the window's pressed bit, a held mouse press on
// exactly this window and widget, or the active tool's widget.
bool WidgetIsPressed(const Window& w, int widget) {
    if (widget >= 0 && widget < 32 && (w.pressedWidgets & (1u << widget))) return true;
    // A held press counts only while a widget press or drop-down is in progress and the held flag
    // is set, and class, number and index all match.
    if ((gInputState == InputStateWidgetPressed || gInputState == InputStateDropdownShown) &&
        (gInputFlags & HeldInputFlag) && gPressedWindowClass == w.windowClass && gPressedWindowNumber == w.number &&
        gPressedWidgetIndex == static_cast<int32_t>(widget))
        return true;
    return (gInputFlags & ToolInputFlag) && gActiveTool.windowClass == w.windowClass &&
           gActiveTool.windowNumber == w.number && gActiveTool.widget == widget;
}

void WindowDrawWidgets(Window& w, const DrawTarget& t) {
    // With no widget list neither the widgets nor the flash border are drawn.
    if (!w.widgets) return;
    // The see-through tint covers the whole window before any widget is drawn.
    if ((w.flags & WindowFlagSeeThrough) && !(w.flags & WindowFlagNoBackground))
        Line(t, w.x, w.x + w.width - 1, w.y, w.y + w.height - 1, FillTranslucent | SeeThroughEffect);
    // No-background windows draw every widget, whether or not it meets the target.
    const bool all = (w.flags & WindowFlagNoBackground) != 0;
    for (int i = 0; w.widgets[i].type != WidgetListEnd; i++) {
        const Widget& wd = w.widgets[i];
        const int32_t l = w.x + wd.left, r = w.x + wd.right, top = w.y + wd.top, b = w.y + wd.bottom;
        // Bounds are inclusive, so a widget whose r equals t.x - 1 is wholly outside and skipped.
        if (!all && (r < t.x || l >= t.x + t.width || b < t.y || top >= t.y + t.height)) continue;
        if (wd.type >= WidgetListEnd) continue;
        const WidgetContext c{w, wd, i, t, l, r, top, b, WidgetIsPressed(w, i), WidgetIsDisabled(w, i)};
        WidgetDrawTable[wd.type](c);
    }
    // While the flash countdown is non-zero, an unfilled box in FlashColour outlines the window.
    if (WindowFlashCountdown(w) != 0)
        InterfaceDrawBox(w.x, w.x + w.width - 1, w.y, w.y + w.height - 1, FlashColour, BoxFlagNoFill, t);
}
