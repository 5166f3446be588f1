// The map animation list: records in the order added, handlers by kind.
#include "world/MapAnimation.h"
#include <cstring>
#include "engine/GameState.h"
#include "world/Entrance.h"
#include "world/Footpath.h"
#include "world/ParkFlags.h"
#include "world/SmallScenery.h"
#include "world/WorldHooks.h"

// The track kinds are the rides' own; the game installs them.
MapAnimationHandler MapAnimationHandlerTable[MapAnimationKindCount] = {
    RideEntranceAnimate, FootpathAnimateQueueBanner, SmallSceneryAnimate, ParkEntranceAnimate,
};

void MapAnimationsReset() {
    gGameState.mapAnimationCount = 0;
}

void MapAnimationAdd(int32_t x, int32_t y, uint8_t baseHeight, uint8_t kind) {
    uint16_t& count = gGameState.mapAnimationCount;
    if (count >= MapAnimationCount) return;
    for (uint16_t i = 0; i < count; ++i) {
        const MapAnimation& a = gGameState.mapAnimations[i];
        if (a.x == static_cast<uint16_t>(x) && a.y == static_cast<uint16_t>(y) && a.baseHeight == baseHeight &&
            a.kind == kind)
            return;
    }
    gGameState.mapAnimations[count++] = {baseHeight, kind, static_cast<uint16_t>(x), static_cast<uint16_t>(y)};
}

bool gMapAnimationSignsChange = true;

namespace {
bool sParkOpen;

// Whether a sign reads otherwise than at the last tick. Asked every tick, so
// that an odd tick compares with the one before.
bool SignsChanged() {
    const bool rides = gWorldHooks.rideSignsChanged && gWorldHooks.rideSignsChanged();
    const bool park = (ParkFlagsGet() & ParkFlagOpen) != 0;
    const bool changed = rides || park != sParkOpen;
    sParkOpen = park;
    return changed;
}
}  // namespace

void MapAnimationsUpdate() {
    gMapAnimationSignsChange = SignsChanged() || (gGameState.scenarioTicks & 1) == 0;
    uint16_t& count = gGameState.mapAnimationCount;
    if (count > MapAnimationCount) count = MapAnimationCount;  // never walk past the table
    MapAnimation* list = gGameState.mapAnimations;
    for (uint16_t i = 0; i < count;) {
        const MapAnimation a = list[i];
        // A kind with no handler installed keeps its record, undrawn.
        const MapAnimationHandler handler = a.kind < MapAnimationKindCount ? MapAnimationHandlerTable[a.kind] : nullptr;
        const bool finished = a.kind >= MapAnimationKindCount || (handler && handler(a.x, a.y, a.baseHeight));
        if (!finished) {
            ++i;
            continue;
        }
        std::memmove(&list[i], &list[i + 1], (count - i - 1) * sizeof(MapAnimation));
        --count;
    }
}
