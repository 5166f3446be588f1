// Map clicks: what lies under the pointer through the game's hooks, and each
// click handed to the handler of its interaction kind.
#include "ui/MapClick.h"
#include "engine/GameFlags.h"
#include "render/Paint.h"

// Indexed by the ViewportInteraction kind; a null entry leaves clicks on that kind unhandled.
MapClickHandler gViewportLeftClickHandlers[ViewportInteractionKindCount];
MapClickHandler gViewportRightClickHandlers[ViewportInteractionKindCount];
MapClickHooks gMapClickHooks;
MapTooltipRecord gMapTooltip = {MapTooltipNone, {}};

namespace {
// Kind 0 with no subject, which both lookups return while their hook is null.
constexpr ViewportInteraction InteractionNone{ViewportInteractionNone, nullptr, 0, 0, 0};
}  // namespace

ViewportInteraction ViewportGetInteractionAt(int32_t x, int32_t y) {
    return gMapClickHooks.hoverAt ? gMapClickHooks.hoverAt(x, y) : InteractionNone;
}

ViewportInteraction MapTooltipUpdate(int32_t x, int32_t y) {
    return gMapClickHooks.rightClickAt ? gMapClickHooks.rightClickAt(x, y) : InteractionNone;
}

void ViewportInteractionLeftClick(int32_t x, int32_t y) {
    const ViewportInteraction i = ViewportGetInteractionAt(x, y);
    // Kinds from the hook at or past the table size, and kinds with no handler, are dropped.
    if (i.kind < ViewportInteractionKindCount && gViewportLeftClickHandlers[i.kind])
        gViewportLeftClickHandlers[i.kind](i);
}

void ViewportInteractionRightClick(int32_t x, int32_t y) {
    // Right clicks do nothing on the title screen; left clicks have no such check.
    if (GameTitleMode()) return;
    const ViewportInteraction i = MapTooltipUpdate(x, y);
    if (i.kind < ViewportInteractionKindCount && gViewportRightClickHandlers[i.kind])
        gViewportRightClickHandlers[i.kind](i);
}
