// Widgets: the record of a window's static widget list, the interface colours
// and bevelled boxes they are drawn with, and the scroll views with their bars.
#pragma once
#include <cstdint>
#include <cstddef>
#include "render/DrawTarget.h"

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

// ScrollArea flags.
constexpr uint16_t ScrollFlagHorizontal = 0x01;
constexpr uint16_t ScrollFlagHorizontalThumbHeld = 0x02;
constexpr uint16_t ScrollFlagLeftHeld = 0x04;
constexpr uint16_t ScrollFlagRightHeld = 0x08;
constexpr uint16_t ScrollFlagVertical = 0x10;
constexpr uint16_t ScrollFlagVerticalThumbHeld = 0x20;
constexpr uint16_t ScrollFlagUpHeld = 0x40;
constexpr uint16_t ScrollFlagDownHeld = 0x80;
constexpr uint16_t ScrollFlagsHeld = 0xEE;

// Scroll view content bits: which bars it has.
constexpr uint32_t ScrollContentHorizontal = 0x01;
constexpr uint32_t ScrollContentVertical = 0x02;
constexpr int ScrollBarSize = 11;  // bar thickness, arrow length + 1
constexpr int ScrollArrowStep = 2;
constexpr int ScrollWheelStep = 30;  // one wheel notch: three rows of a list

enum ScrollPart : int8_t {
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

// The 27 interface colours, 8 shade bytes each (palette indices).
constexpr int InterfaceColourCount = 27;
extern uint8_t gInterfaceColourTable[InterfaceColourCount][8];
// Translucency effect (a translucent colour number) of each colour's see-through variant.
extern const uint8_t InterfaceTranslucentEffect[InterfaceColourCount];
constexpr int InterfaceShadeDark = 3;
constexpr int InterfaceShadeFace = 5;
constexpr int InterfaceShadePressed = 6;
constexpr int InterfaceShadeLight = 7;
// Shade s of colour c (bit 7 ignored; a colour out of range is colour 0).
uint8_t InterfaceShade(uint8_t colour, int shade);
// Fills the table from the colours' remap images (at start-up, after the image data).
void InterfaceColourTableBuild();

// InterfaceDrawBox flags.
constexpr uint8_t BoxFlagFillBlack = 0x04;
constexpr uint8_t BoxFlagFillOnly = 0x08;
constexpr uint8_t BoxFlagNoFill = 0x10;
constexpr uint8_t BoxFlagInset = 0x20;
constexpr uint8_t BoxFlagInsetFace = 0x40;
// A bevelled box over the inclusive rectangle (screen coordinates); colour bit 7: see-through.
void InterfaceDrawBox(int32_t left, int32_t right, int32_t top, int32_t bottom, uint8_t colour, uint8_t flags,
                      const DrawTarget& target);

struct Window;
// Draws every widget of the window that meets the target.
void WindowDrawWidgets(Window& window, const DrawTarget& target);
// Whether the widget shows pressed: its pressed bit, held by the mouse, or the active tool's.
bool WidgetIsPressed(const Window& window, int widget);
bool WidgetIsDisabled(const Window& window, int widget);

// Scroll views. A window's n-th ScrollView widget uses scroll area n.
// Once after the window has its widgets: content sizes, offsets 0, bars from the content bits.
void WindowInitScrollWidgets(Window& window);
// Each frame: measures the content again; a changed size moves the thumbs and redraws.
void WindowUpdateScrollSizes(Window& window);
void WindowUpdateScrollThumbs(Window& window, int scrollArea, int widget);
// The scroll area of a ScrollView widget, or -1.
int WindowScrollAreaOf(const Window& window, int widget);

struct ScrollHit {
    int part;        // ScrollPart
    int scrollArea;  // -1 when the widget is not a scroll view
    int32_t x, y;    // content coordinates for ScrollPartContent
};
// The part of the scroll view under the screen point.
ScrollHit WindowScrollGetPart(const Window& window, int widget, int32_t x, int32_t y);
// Pixels of content shown along an axis, and the largest offset.
int32_t ScrollVisibleWidth(const Window& window, int scrollArea, int widget);
int32_t ScrollVisibleHeight(const Window& window, int scrollArea, int widget);
int32_t ScrollMaxOffsetX(const Window& window, int scrollArea, int widget);
int32_t ScrollMaxOffsetY(const Window& window, int scrollArea, int widget);

// What a left press on the scroll view does: the window gets ScrollMouseDown
// in the content, or ScrollPartPressed and then the part's first action.
// Returns what was hit; the window may have gone when the event returns.
ScrollHit WindowScrollPress(Window& window, int widget, int32_t x, int32_t y);
// A bar part's first action: an arrow is held and steps, a trough moves a
// visible length, a thumb is held.
void WindowScrollPartAct(Window& window, int widget, int scrollArea, int part);
// While the button stays down over the pressed part: a held arrow steps again.
void WindowScrollPartRepeat(Window& window, int widget, int scrollArea, int part);
// A held thumb follows the pointer motion (the held thumb's axis only).
void WindowScrollThumbDrag(Window& window, int widget, int scrollArea, int32_t dx, int32_t dy);
// Right-drag in the content: both shown axes move as a thumb drag would.
void WindowScrollDrag(Window& window, int widget, int scrollArea, int32_t dx, int32_t dy);
// Release, or the pointer left the widget: nothing is held any more.
void WindowScrollRelease(Window& window, int widget, int scrollArea);
// The mouse wheel over the scroll view: notches away from the player scroll
// up (left when it has no vertical bar), each by ScrollWheelStep.
void WindowScrollWheel(Window& window, int widget, int32_t notches);
// A list whose content height is now `height`: when that is shorter than
// before, its view is pulled back to end no lower than the list's end (the
// scroll-size event of a list calls it; the thumbs follow with the new size).
void WindowScrollPullBack(Window& window, int widget, int32_t height);
// A list row of the content from y, height tall: under the pointer it gets
// a translucent fill. Returns the text colour for its texts: brighter there
// than the body text elsewhere.
uint8_t ScrollRowHighlight(const DrawTarget& content, int32_t y, int32_t height, bool highlighted);
// Sets both offsets (clamped), moves the thumbs and redraws the widget.
void WindowScrollTo(Window& window, int widget, int scrollArea, int32_t x, int32_t y);
