// The element checks of a loaded park, one per element type of the world.
#include "world/ElementChecks.h"
#include "engine/GameState.h"
#include "engine/GameStateValidate.h"
#include "world/Entrance.h"
#include "world/Footpath.h"
#include "world/LargeScenery.h"
#include "engine/PathElement.h"
#include "world/SmallScenery.h"
#include "world/Surface.h"
#include "world/Wall.h"

namespace {
// This is the same limit FootpathPlaceCommand uses when it refuses heights above 0xF0, so paths
// placed by that command pass.
constexpr uint8_t PathBaseMax = 0xF0;

// Equal heights pass; only a base above the clearance fails.
bool HeightsOrdered(const MapElement& e) { return e.baseHeight <= e.clearanceHeight; }
}  // namespace

// Each check returns true or whatever GameStateRefuse returns for its message. None of the five
// reads the state argument.
bool SurfaceElementValid(const MapElement& e, const GameState&)
{
    // The bounds are inclusive at both ends.
    if (e.baseHeight < SurfaceBaseMin || e.baseHeight > SurfaceBaseMax)
        return GameStateRefuse("surface at height %d", e.baseHeight);
    if (!SurfaceSlopeValid(SurfaceSlopeGet(e))) return GameStateRefuse("surface of slope %d", SurfaceSlopeGet(e));
    if (SurfaceEdgeStyleGet(e) >= SurfaceEdgeStyleCount)
        return GameStateRefuse("surface of edge style %d", SurfaceEdgeStyleGet(e));
    return true;
}

bool PathElementValid(const MapElement& e, const GameState&)
{
    // A path shares the surface's lowest height but has its own top, PathBaseMax.
    if (e.baseHeight < SurfaceBaseMin || e.baseHeight > PathBaseMax || !HeightsOrdered(e))
        return GameStateRefuse("path at height %d..%d", e.baseHeight, e.clearanceHeight);
    if (PathTypeGet(e) >= FootpathTypeCount) return GameStateRefuse("path of type %d", PathTypeGet(e));
    if (PathAdditionGet(e) >= FootpathAdditionCount)
        return GameStateRefuse("path addition %d", PathAdditionGet(e));
    // The station byte must index a ride station, whether or not the path is a queue.
    if (PathStationGet(e) >= RideStationCount) return GameStateRefuse("queue of station %d", PathStationGet(e));
    return true;
}

bool SmallSceneryElementValid(const MapElement& e, const GameState&)
{
    const uint8_t type = SmallSceneryTypeOf(e.data);
    if (!HeightsOrdered(e)) return GameStateRefuse("small scenery: base above clearance");
    // The type is checked before SmallSceneryQuartersOf uses it, so that call only sees types
    // inside the table.
    if (type >= SmallSceneryTypeCount) return GameStateRefuse("small scenery of type %d", type);
    if (MapElementQuartersOf(e) != SmallSceneryQuartersOf(type, SmallSceneryQuarterOf(e)))
        return GameStateRefuse("small scenery %d: quarters 0x%x", type, MapElementQuartersOf(e));
    return true;
}

bool WallElementValid(const MapElement& e, const GameState&)
{
    if (!HeightsOrdered(e)) return GameStateRefuse("wall: base above clearance");
    if (!SurfaceSlopeValid(WallSlopeGet(e))) return GameStateRefuse("wall of slope %d", WallSlopeGet(e));
    for (uint8_t edge = 0; edge < 4; ++edge) {
        uint8_t type = WallEdgeTypeOf(e.data, edge);
        // WallTypeNone passes even when it lies past WallTypeCount. Each of the four edges is
        // checked on its own.
        if (type != WallTypeNone && type >= WallTypeCount)
            return GameStateRefuse("wall of type %d on edge %d", type, edge);
    }
    return true;
}

bool LargeSceneryElementValid(const MapElement& e, const GameState&)
{
    const uint16_t type = LargeSceneryTypeOf(e.data);
    if (!HeightsOrdered(e)) return GameStateRefuse("large scenery: base above clearance");
    if (type >= LargeSceneryTypeCount) return GameStateRefuse("large scenery of type %d", type);
    const uint8_t tile = LargeSceneryTileIndexOf(e.data);
    // LargeSceneryTileCountTable is only indexed after the type passed its bound on the line
    // above.
    if (tile >= LargeSceneryTileCountTable[type])
        return GameStateRefuse("large scenery %d: tile %d of its %d", type, tile, LargeSceneryTileCountTable[type]);
    // The quarters must equal those of that tile of the type, turned to the element's direction.
    if (MapElementQuartersOf(e) != LargeSceneryTileQuarters(type, tile, MapElementDirectionOf(e)))
        return GameStateRefuse("large scenery %d: quarters 0x%x", type, MapElementQuartersOf(e));
    return true;
}
