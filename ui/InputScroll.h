// Scroll views under the mouse: arrows, troughs, thumbs and the right-button drag.
#pragma once
#include <cstdint>

struct Window;
// The scroll index (n-th scroll view) of a widget.
int ScrollIndexOfWidget(const Window& window, int widget);
// A press on a bar part: the window hears ScrollPartPressed, then the part acts once.
void InputScrollPartPress(Window& window, int widget, int area, int32_t part);
// The button still down, the pointer over the widget: held arrows step, held thumbs follow.
void InputScrollPressedMove(Window& window, int widget, int area, int32_t part, int32_t x, int32_t y);
// Clears the held flags and redraws the widget.
void InputScrollRelease(Window& window, int widget, int area);
// A right-button drag in the content moves both shown axes like thumbs.
void InputScrollDrag(Window& window, int widget, int area, int32_t dx, int32_t dy);
