// Mouse input: the input state machine and its flags.
#pragma once
#include <cstdint>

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
};

constexpr uint32_t InputFlagViewScrolled = 0x80;  // by keys or the screen edge this frame

extern uint8_t gInputState;
extern uint32_t gInputFlags;

void InputUpdateMouse();

extern uint8_t gPressedWindowClass;   // the window holding a pressed widget, 0xFF none
extern uint16_t gTooltipCooldownMs;   // milliseconds since the last tooltip closed
extern uint16_t gPressedWindowNumber;
extern uint32_t gPressedWidgetIndex;
