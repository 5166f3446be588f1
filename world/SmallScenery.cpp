// Small scenery: trees, shrubs and other one-tile objects. The type table,
// the commands, the painter and the removal are not built yet: no type has a
// name or flags, the commands refuse and nothing is drawn. The map animation
// of the fountains needs only the element, and is built.
#include "world/SmallScenery.h"
#include "engine/GameCommand.h"
#include "engine/GameState.h"
#include "engine/MapElementStore.h"
#include "ui/Window.h"

namespace {
// The fountain types, whose map animation redraws them.
constexpr uint8_t SmallSceneryAnimatedTypes[] = {43, 86, 79, 58};

bool SmallSceneryIsAnimated(const MapElement& e) {
    if (MapElementTypeOf(e) != MapElementTypeSmallScenery) return false;
    for (uint8_t t : SmallSceneryAnimatedTypes)
        if (e.data[0] == t) return true;
    return false;
}
}  // namespace

uint16_t SmallSceneryNameGet(uint8_t) { return 0; }
uint16_t SmallSceneryTypeFlagsGet(uint8_t) { return 0; }
int32_t SmallSceneryRemoveCommand(uint16_t, SmallSceneryRemoveParams*) { return GameCommandNotBuilt(); }
int32_t SmallSceneryPlaceCommand(uint16_t, SmallSceneryPlaceParams*) { return GameCommandNotBuilt(); }
void SmallSceneryPaint(MapElement&, uint8_t, int32_t) {}
void SmallSceneryRemoveAtElement(int32_t, int32_t, MapElement&) {}

bool SmallSceneryAnimate(int32_t x, int32_t y, uint8_t baseHeight) {
    const MapElement* e = MapGetTileElements(x, y);
    if (!e) return true;
    for (;; ++e) {
        if (e->baseHeight == baseHeight && SmallSceneryIsAnimated(*e)) break;
        if (MapElementRunEnds(e)) return true;
    }
    if ((gGameState.scenarioTicks & 1) == 0)
        MapInvalidateTileZoom0(x, y, 4 * e->clearanceHeight, 4 * e->baseHeight);
    return false;
}
