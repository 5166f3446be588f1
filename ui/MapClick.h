// Map clicks by interaction kind: the owners' handlers in two tables, and the
// game's reading of what lies under the pointer.
#pragma once
#include <cstdint>
#include "ui/MouseInput.h"

constexpr int ViewportInteractionKindCount = 12;
using MapClickHandler = void (*)(const ViewportInteraction& interaction);
extern MapClickHandler gViewportLeftClickHandlers[ViewportInteractionKindCount];
extern MapClickHandler gViewportRightClickHandlers[ViewportInteractionKindCount];

// Filled by the game; a null entry finds nothing under the pointer.
struct MapClickHooks {
    // Sprites, rides and the park; fills gMapTooltip with the hover text.
    ViewportInteraction (*hoverAt)(int32_t x, int32_t y);
    // Everything but land and water; fills gMapTooltip with right-click hints.
    ViewportInteraction (*rightClickAt)(int32_t x, int32_t y);
};
extern MapClickHooks gMapClickHooks;
