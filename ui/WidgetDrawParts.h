// Drawing helpers shared by the widget drawing files.
#pragma once
#include "render/DrawTarget.h"

struct Window;
// The bars and the content of a scroll view (its box is drawn already).
void ScrollViewDraw(Window& window, int widget, int scrollArea, const DrawTarget& target);
