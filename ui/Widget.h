// The widget record of a window's static widget list, and the scroll area a
// window keeps per scroll view.
#pragma once
#include <cstdint>
#include <cstddef>

enum WidgetType : uint8_t {
    WidgetEmpty = 0,
    WidgetFrame = 1,
    WidgetImageButton = 2,
    WidgetImageButtonToggle = 3,
    WidgetImage = 4,
    WidgetTab = 5,
    WidgetToggleImage = 6,
    WidgetTextButton = 7,
    WidgetTextButtonToggle = 8,
    WidgetLabel = 9,
    WidgetTextBox = 10,
    WidgetDropdownBox = 11,
    WidgetViewport = 12,
    WidgetGrid = 13,
    WidgetLabelledFrame = 14,
    WidgetCaption = 15,
    WidgetCloseBox = 16,
    WidgetScrollView = 17,
    WidgetCheckBox = 18,
    WidgetCheckBoxLabel = 19,
    WidgetFilledRect = 20,
    WidgetListEnd = 21,
};

constexpr uint32_t WidgetContentNone = 0xFFFFFFFF;
constexpr uint32_t WidgetContentBoxOnly = 0xFFFFFFFE;
constexpr uint16_t WidgetTooltipNone = 0xFFFF;
constexpr uint8_t WidgetColourTranslucent = 0x80;

#pragma pack(push, 1)
struct Widget {
    uint8_t type;    // WidgetType
    uint8_t colour;  // interface colour 0-26; bit 7 translucent
    int16_t left, right, top, bottom;  // inclusive, relative to the window
    uint32_t content;
    uint16_t tooltip;
};

struct ScrollArea {
    uint16_t flags;
    uint16_t horizontalOffset, contentWidth, horizontalThumbStart, horizontalThumbEnd;
    uint16_t verticalOffset, contentHeight, verticalThumbStart, verticalThumbEnd;
};
#pragma pack(pop)
static_assert(sizeof(Widget) == 16);
static_assert(offsetof(Widget, content) == 10);
static_assert(sizeof(ScrollArea) == 18);

struct Window;
// Hit parts of a scroll view.
enum ScrollPart : int32_t {
    ScrollPartNone = -1,
    ScrollPartContent = 0,
    ScrollPartLeftArrow = 1,
    ScrollPartRightArrow = 2,
    ScrollPartLeftTrough = 3,
    ScrollPartRightTrough = 4,
    ScrollPartHorizontalThumb = 5,
    ScrollPartUpArrow = 6,
    ScrollPartDownArrow = 7,
    ScrollPartUpTrough = 8,
    ScrollPartDownTrough = 9,
    ScrollPartVerticalThumb = 10,
};
constexpr uint16_t ScrollFlagHorizontalShown = 0x01;
constexpr uint16_t ScrollFlagHorizontalThumbHeld = 0x02;
constexpr uint16_t ScrollFlagLeftArrowHeld = 0x04;
constexpr uint16_t ScrollFlagRightArrowHeld = 0x08;
constexpr uint16_t ScrollFlagVerticalShown = 0x10;
constexpr uint16_t ScrollFlagVerticalThumbHeld = 0x20;
constexpr uint16_t ScrollFlagUpArrowHeld = 0x40;
constexpr uint16_t ScrollFlagDownArrowHeld = 0x80;

struct ScrollPartHit {
    int32_t part;        // ScrollPart
    int32_t scrollArea;  // the scroll index of the widget
    int32_t contentX, contentY;
};
ScrollPartHit WindowScrollGetPart(Window& window, int widget, int32_t x, int32_t y);
void WindowUpdateScrollThumbs(Window& window, int scrollArea, int widget);
