// The one drop-down menu: its items and masks, opening it at a widget, drawing
// it, and the item under the pointer.
#pragma once
#include <cstdint>

constexpr int DropdownItemsMax = 32;  // every item addressable by the masks
constexpr uint16_t DropdownStayOpen = 0x8000;  // bit 15 of the count given to DropdownOpen
constexpr uint16_t DropdownHighlightNone = 0xFFFF;
constexpr uint16_t DropdownSeparator = 0;
constexpr int DropdownItemArgBytes = 8;
constexpr int DropdownItemHeight = 10;

struct DropdownMenu {
    uint16_t itemCount;
    uint16_t highlighted;  // DropdownHighlightNone: none
    uint16_t items[DropdownItemsMax];  // StringIds, 0 a separator line
    uint8_t args[DropdownItemsMax][DropdownItemArgBytes];  // FormatArgs per item
    uint32_t disabled;  // greyed, not selectable
    uint32_t checked;   // drawn with a tick (see DropdownItemText)
    uint8_t colour;     // bit 7 see-through
};
extern DropdownMenu gDropdownMenu;

// Opens the menu below the owner widget's screen rectangle (above, or to its
// right at the top of the screen, when it does not fit), items all
// separators; the caller then fills the items. Counts above the maximum are cut.
void DropdownOpen(uint16_t countAndFlags, uint8_t colour, int32_t ownerX, int32_t ownerY, int32_t ownerHeight,
                  int32_t itemWidth);
void DropdownClose();
// The selectable item under the screen point, or -1.
int DropdownItemAt(int32_t x, int32_t y);
// Highlights the item (-1 none), redrawing the menu when it changes.
void DropdownHighlight(int item);

// What item i is drawn with: its text and argument bytes. A menu item text
// (StringDropdownItem, ViewMenuItemText) is followed by its ticked twin and
// is drawn as that twin when checked. Any other text is nested in the item
// text, ticked when checked, whenever the menu marks an item, so that the
// tick column lines up; a menu that marks nothing draws its texts as given.
constexpr int DropdownItemTextArgBytes = 2 + DropdownItemArgBytes;
struct DropdownItemDrawn {
    uint16_t text;
    uint8_t args[DropdownItemTextArgBytes];
};
DropdownItemDrawn DropdownItemText(int item);
