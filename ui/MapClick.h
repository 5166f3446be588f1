// Map clicks by interaction kind: the owners' handlers in two tables.
#pragma once
#include <cstdint>
#include "ui/Input.h"

constexpr int ViewportInteractionKindCount = 12;
using MapClickHandler = void (*)(const ViewportInteraction& interaction);
extern MapClickHandler gViewportLeftClickHandlers[ViewportInteractionKindCount];
extern MapClickHandler gViewportRightClickHandlers[ViewportInteractionKindCount];
