// The element checks of a loaded park, one per element type of the world.
#include "world/ElementChecks.h"
#include "engine/GameState.h"
#include "world/Entrance.h"
#include "world/Footpath.h"
#include "world/LargeScenery.h"
#include "engine/PathElement.h"
#include "world/SmallScenery.h"
#include "world/Surface.h"
#include "world/Wall.h"

namespace {
constexpr uint8_t PathBaseMax = 0xF0;

bool HeightsOrdered(const MapElement& e) { return e.baseHeight <= e.clearanceHeight; }
}  // namespace

bool SurfaceElementValid(const MapElement& e, const GameState&)
{
    return e.baseHeight >= SurfaceBaseMin && e.baseHeight <= SurfaceBaseMax && SurfaceSlopeValid(SurfaceSlopeGet(e)) &&
           SurfaceEdgeStyleGet(e) < SurfaceEdgeStyleCount;
}

bool PathElementValid(const MapElement& e, const GameState&)
{
    return e.baseHeight >= SurfaceBaseMin && e.baseHeight <= PathBaseMax && HeightsOrdered(e) &&
           PathTypeGet(e) < FootpathTypeCount && PathAdditionGet(e) < FootpathAdditionCount &&
           PathStationGet(e) < RideStationCount;
}

bool SmallSceneryElementValid(const MapElement& e, const GameState&)
{
    const uint8_t type = SmallSceneryTypeOf(e.data);
    return HeightsOrdered(e) && type < SmallSceneryTypeCount &&
           (e.flags & 0x0F) == SmallSceneryQuartersOf(type, (uint8_t)(e.typeDirection >> 6));
}

bool WallElementValid(const MapElement& e, const GameState&)
{
    if (!HeightsOrdered(e) || !SurfaceSlopeValid(WallSlopeGet(e))) return false;
    for (uint8_t edge = 0; edge < 4; ++edge) {
        uint8_t type = WallEdgeTypeOf(e.data, edge);
        if (type != WallTypeNone && type >= WallTypeCount) return false;
    }
    return true;
}

bool LargeSceneryElementValid(const MapElement& e, const GameState&)
{
    const uint16_t type = LargeSceneryTypeOf(e.data);
    return HeightsOrdered(e) && type < LargeSceneryTypeCount &&
           LargeSceneryTileIndexOf(e.data) < LargeSceneryTileCountTable[type] &&
           (e.flags & 0x0F) == LargeSceneryTileQuarters(type, LargeSceneryTileIndexOf(e.data), MapElementDirectionOf(e));
}
