// Mouse input: the ten-state machine that turns button events into window,
// widget, tool and map events, the tooltip timers, and the map tooltip text.
#pragma once
#include <cstdint>
#include <cstddef>
#include <climits>

enum InputStateValue : uint8_t {
    InputStateReset = 0,
    InputStateNormal = 1,
    InputStateWidgetPressed = 2,
    InputStateWindowMoving = 3,
    InputStateViewportDragging = 4,
    InputStateDropdownShown = 5,
    InputStateViewportPressed = 6,
    InputStateScrollViewPressed = 7,
    InputStateWindowResizing = 8,
    InputStateScrollViewDragging = 9,
    InputStateCount = 10,
};

constexpr uint32_t InputFlagWidgetHeld = 0x01;            // drawn inset while the button is down over it
constexpr uint32_t InputFlagDropdownStayOpen = 0x02;      // the menu survives the release that opened it
constexpr uint32_t InputFlagDropdownFirstRelease = 0x04;  // ... and that release has happened
constexpr uint32_t InputFlagToolActive = 0x08;
constexpr uint32_t InputFlagPressToTool = 0x10;           // the current press in a view went to the tool
constexpr uint32_t InputFlagCaptured = 0x20;              // right-button drag: relative motion
constexpr uint32_t InputFlagToolMapTooltips = 0x40;       // right-click hints while the tool is on
constexpr uint32_t InputFlagViewScrolled = 0x80;          // by keys or the screen edge this frame

extern uint8_t gInputState;
extern uint32_t gInputFlags;

enum MouseAction : uint8_t {
    MouseActionMove = 0,
    MouseActionLeftDown = 1,
    MouseActionLeftUp = 2,
    MouseActionRightDown = 3,
    MouseActionRightUp = 4,
};

// The pressed widget (gPressedWindowClass 0xFF: none) and its hold-repeat counter.
extern uint8_t gPressedWindowClass;
extern uint16_t gPressedWindowNumber;
extern int32_t gPressedWidgetIndex;
extern uint16_t gHoldRepeatCounter;

// What a move, resize, view press or drag acts on, and where it last was.
struct InputDragTarget {
    uint8_t windowClass;
    uint16_t windowNumber;
    int32_t widget;
    uint8_t scrollIndex;
    int32_t x, y;
};
extern InputDragTarget gDragTarget;
extern uint16_t gDragTimerMs;
// The scroll part held in ScrollViewPressed and its scroll area.
extern int32_t gScrollPressedPart;
extern int32_t gScrollPressedArea;

struct TooltipState {
    uint16_t hoverMs;     // how long the pointer has rested
    uint8_t ownerClass;   // 0xFF none
    uint16_t ownerNumber;
    int32_t ownerWidget;
    int32_t refX, refY;
};
extern TooltipState gTooltip;
// Milliseconds since a tooltip was last shown: 0xFFFF at reset, held at 0
// while one is open, and it stops at 0xFFFF instead of wrapping.
extern uint16_t gTooltipCooldownMs;
constexpr uint16_t TooltipCooldownLongAgo = 0xFFFF;
void TooltipCooldownAdvance(uint16_t ms);
// After a modal dialog of the window system, which runs no ticks: the time
// it was up counts as long since a tooltip, and the pointer starts to rest
// afresh from wherever it now is.
void TooltipTimersRestart();

#pragma pack(push, 1)
struct MapTooltipRecord {
    uint16_t stringId;  // 0xFFFF none
    uint8_t args[38];
};
#pragma pack(pop)
static_assert(sizeof(MapTooltipRecord) == 40);
constexpr uint16_t MapTooltipNone = 0xFFFF;
extern MapTooltipRecord gMapTooltip;

// The pointer as last read; x PointerNone until the next read.
constexpr int32_t PointerNone = INT32_MIN;
extern int32_t gPointerX, gPointerY;

struct MouseActionEvent {
    uint8_t action;  // MouseAction
    int32_t x, y;    // screen position, or the relative motion while captured
};

// Each frame, after the frame is drawn.
void InputUpdateMouse();
void InputReadMousePosition();
MouseActionEvent InputGetMouseAction();
void InputStateDispatch(uint8_t action, int32_t x, int32_t y);

struct Window;
void TooltipOpen(Window* window, int widget, int32_t x, int32_t y);
void TooltipClose();

// What lies under a point in a view, for clicks and the hover cursor.
struct ViewportInteraction {
    uint8_t kind;   // ViewportInteractionKind, 0 nothing
    void* subject;  // the MapElement, or the Sprite for kind Sprite
    int16_t mapX, mapY;
    uint8_t detail;  // a wall's rotated edge
};
// Sprites, rides and the park; fills gMapTooltip.
ViewportInteraction ViewportGetInteractionAt(int32_t x, int32_t y);
// Everything but land and water; fills gMapTooltip with right-click hints.
ViewportInteraction MapTooltipUpdate(int32_t x, int32_t y);
// A left click on the map without a tool, and a right click.
void ViewportInteractionLeftClick(int32_t x, int32_t y);
void ViewportInteractionRightClick(int32_t x, int32_t y);
