// The one drop-down menu window and its items.
#pragma once
#include <cstdint>

constexpr int DropdownItemMax = 32;
constexpr uint16_t DropdownHighlightNone = 0xFFFF;
constexpr uint16_t DropdownStayOpen = 0x8000;  // with the item count

struct DropdownMenu {
    uint16_t itemCount;
    uint16_t highlightedItem;
    uint16_t items[DropdownItemMax];  // StringId; 0 a separator
    uint8_t itemArgs[DropdownItemMax][8];
    uint32_t disabledItems;
    uint32_t checkedItems;
    uint8_t colour;
};
extern DropdownMenu gDropdownMenu;

void DropdownOpen(uint16_t countAndFlags, uint8_t colour, int32_t ownerX, int32_t ownerY, int32_t ownerHeight,
                  int32_t itemWidth);
