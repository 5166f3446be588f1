// The drop-down menu window: placement on screen, its items, separators,
// disabled and checked marks and the highlighted item.
#include "ui/Dropdown.h"
#include "render/DrawRect.h"
#include "render/Screen.h"
#include "render/Text.h"
#include "render/TextFormat.h"
#include "ui/MouseInput.h"
#include "ui/Window.h"
#include <algorithm>
#include <cstring>

// The open menu's state: DropdownOpen resets it, callers then fill items, args, disabled and
// checked bits, and paint, hit test and highlight read it.
DropdownMenu gDropdownMenu;

namespace {
// Input flag bits cleared on every open; the stay-open bit is set again when the count carries
// DropdownStayOpen.
constexpr uint32_t StayOpenInputFlag = 0x02;
constexpr uint32_t FirstReleaseInputFlag = 0x04;
constexpr uint8_t HighlightEffect = 0x28;
constexpr uint8_t TextColourItem = 0x22;

// The box that covers the whole menu, sized when the menu opens.
Widget sDropdownWidgets[] = {
    {WidgetImageButton, 0, 0, 0, 0, 0, WidgetContentNone, WidgetTooltipNone},
    {WidgetListEnd, 0, 0, 0, 0, 0, 0, 0},
};

// Saturates instead of wrapping: 40000 becomes 32767.
int16_t C16(int32_t v) { return static_cast<int16_t>(std::clamp<int32_t>(v, -32768, 32767)); }

// Colour bit 7 marks a see-through menu and the low seven bits are the interface colour. Rows
// start 6 pixels below the top, one DropdownItemHeight apart.
void DropdownPaint(Window& w, const DrawTarget* t, int) {
    if (!t) return;
    WindowDrawWidgets(w, *t);
    const DropdownMenu& m = gDropdownMenu;
    const uint8_t colour = m.colour;
    const bool seeThrough = (colour & 0x80) != 0;
    const uint8_t c = colour & 0x7F;
    const int count = std::min<int>(m.itemCount, DropdownItemsMax);
    const int32_t l = w.x + 2, r = w.x + w.width - 3;
    for (int i = 0; i < count; i++) {
        const int32_t y = w.y + 6 + DropdownItemHeight * i;
        // A separator is two one-pixel lines, dark at y + 4 over light at y + 5; a see-through
        // menu takes them from its colour's translucent effect plus 1 and plus 2, reading colour
        // 0's entry when the index is past the table.
        if (m.items[i] == DropdownSeparator) {
            uint32_t dark = InterfaceShade(c, InterfaceShadeDark), light = InterfaceShade(c, InterfaceShadeLight);
            if (seeThrough) {
                const uint8_t e = InterfaceTranslucentEffect[c < InterfaceColourCount ? c : 0];
                dark = FillTranslucent | (e + 1u);
                light = FillTranslucent | (e + 2u);
            }
            DrawFillRect(*t, C16(l), C16(r), C16(y + 4), C16(y + 4), dark);
            DrawFillRect(*t, C16(l), C16(r), C16(y + 5), C16(y + 5), light);
            continue;
        }
        if (m.highlighted == i)
            DrawFillRect(*t, C16(l), C16(r), C16(y), C16(y + 9), FillTranslucent | HighlightEffect);
        // Bit i of disabled draws the item in the interface colour; text is clipped to the window
        // width less 5.
        const bool disabled = (m.disabled >> i) & 1;
        const DropdownItemDrawn drawn = DropdownItemText(i);
        const uint8_t textColour = disabled ? static_cast<uint8_t>(TextColourInterface | c) : TextColourItem;
        TextDrawLeftClipped(*t, drawn.text, TextArgsOf(drawn.args, sizeof drawn.args), textColour, w.x + 3, y,
                            w.width - 5);
    }
}
}  // namespace

void DropdownClose() { WindowCloseByClass(WindowClassDropdown, 0); }

// The low 15 bits are the item count, capped at DropdownItemsMax; the height adds 6 pixels above
// and below the rows, the width 4 to the item width.
void DropdownOpen(uint16_t countAndFlags, uint8_t colour, int32_t ownerX, int32_t ownerY, int32_t ownerHeight,
                  int32_t itemWidth) {
    gInputFlags &= ~(StayOpenInputFlag | FirstReleaseInputFlag);
    if (countAndFlags & DropdownStayOpen) gInputFlags |= StayOpenInputFlag;
    // Closing first keeps at most one drop-down window open.
    DropdownClose();
    const int count = std::min<int>(countAndFlags & 0x7FFF, DropdownItemsMax);
    gDropdownMenu.itemCount = static_cast<uint16_t>(count);
    gDropdownMenu.colour = colour;
    const int32_t height = count * DropdownItemHeight + 12;
    const int32_t width = std::clamp<int32_t>(itemWidth, 0, 0x7FFF - 4) + 4;

    const int32_t screenW = gScreenSize.width, screenH = gScreenSize.height;
    int32_t x = ownerX;
    int32_t y = ownerY + ownerHeight;
    // Below the owner first, then above, then at the top of the screen to the owner's right. Owner
    // at y = 400, 12 high, menu 132 high, screen 480 high: 412 + 132 > 480, so it opens at 268.
    if (y + height > screenH || y < 0) {
        y = ownerY - height;
        if (y + height > screenH || y < 0) {
            x = ownerX + itemWidth + 3;
            y = 0;
        }
    }
    // The max is taken last, so a menu wider than the screen starts at x = 0.
    x = std::max<int32_t>(0, std::min<int32_t>(x, screenW - width));

    uint16_t flags = WindowFlagStickToFront;
    if (colour & WidgetColourTranslucent) flags |= WindowFlagSeeThrough;
    sDropdownWidgets[0].colour = colour;
    sDropdownWidgets[0].right = C16(width - 1);
    sDropdownWidgets[0].bottom = C16(height - 1);
    Window* w = WindowCreate(C16(x), C16(y), C16(width), C16(height),
                             WindowClassDropdown | (static_cast<uint32_t>(flags) << 8), nullptr, DropdownPaint);
    if (w) {
        w->widgets = sDropdownWidgets;
        w->enabledWidgets = 0;
    }
    // Reset after the window exists, so callers fill the items after DropdownOpen returns; items
    // left unfilled stay separators and cannot be picked.
    for (int i = 0; i < DropdownItemsMax; i++) gDropdownMenu.items[i] = DropdownSeparator;
    gDropdownMenu.highlighted = DropdownHighlightNone;
    gDropdownMenu.disabled = 0;
    gDropdownMenu.checked = 0;
    gInputState = InputStateDropdownShown;
}

// The two ids with a checked form take it as the next string id. When any item is checked, the
// other items are wrapped in StringDropdownItem, their id in the first two argument bytes, low
// byte first, with their own arguments after.
DropdownItemDrawn DropdownItemText(int item) {
    DropdownItemDrawn d{};
    if (item < 0 || item >= DropdownItemsMax) return d;
    const DropdownMenu& m = gDropdownMenu;
    const StringId id = m.items[item];
    const bool checked = (m.checked >> item) & 1;
    if (id == StringDropdownItem || id == ViewMenuItemText) {
        d.text = static_cast<uint16_t>(id + (checked ? 1 : 0));
        std::memcpy(d.args, m.args[item], DropdownItemArgBytes);
    } else if (m.checked != 0) {
        d.text = static_cast<uint16_t>(StringDropdownItem + (checked ? 1 : 0));
        d.args[0] = static_cast<uint8_t>(id);
        d.args[1] = static_cast<uint8_t>(id >> 8);
        std::memcpy(d.args + 2, m.args[item], DropdownItemArgBytes);
    } else {
        d.text = id;
        std::memcpy(d.args, m.args[item], DropdownItemArgBytes);
    }
    return d;
}

// Returns -1 with no menu, outside its width (right edge excluded), above the first row, past the
// item count, or on a disabled item or a separator. With an item height of 10, a point 25 pixels
// below the first row's top is item 2.
int DropdownItemAt(int32_t x, int32_t y) {
    const Window* w = WindowFindByClass(WindowClassDropdown, 0);
    if (!w) return -1;
    if (x < w->x || x >= w->x + w->width) return -1;
    const int32_t dy = y - w->y - 6;
    if (dy < 0) return -1;
    const int32_t item = dy / DropdownItemHeight;
    if (item >= std::min<int>(gDropdownMenu.itemCount, DropdownItemsMax)) return -1;
    if ((gDropdownMenu.disabled >> item) & 1) return -1;
    if (gDropdownMenu.items[item] == DropdownSeparator) return -1;
    return static_cast<int>(item);
}

// A negative item clears the highlight; the window is invalidated only on a change, so moving
// within one item redraws nothing.
void DropdownHighlight(int item) {
    const uint16_t value = item < 0 ? DropdownHighlightNone : static_cast<uint16_t>(item);
    if (gDropdownMenu.highlighted == value) return;
    gDropdownMenu.highlighted = value;
    WindowInvalidateByClass(WindowClassDropdown, 0);
}
