// Ride entrances and exits: their commands, and the maze walls beside them.
#include "rides/RideEntrance.h"
#include "rides/Ride.h"
#include "rides/RideHooks.h"
#include "rides/TrackGeometry.h"
#include "world/Entrance.h"
#include "rides/TrackElement.h"
#include "rides/Maze.h"
#include "world/Footpath.h"
#include "world/LandOwnership.h"
#include "world/Money.h"
#include "world/Wall.h"
#include "engine/GameCommand.h"
#include "engine/GameState.h"
#include "world/MapAnimation.h"
#include "engine/MapElementStore.h"
#include "world/MiscSprites.h"
#include "engine/TileQueries.h"
#include "rides/Vehicle.h"
#include "ui/Window.h"
#include "engine/StringIds.h"

namespace {

// Records the error text in the shared global and hands back the failure code, so a caller can
// fail with a message in one return.
int32_t Fail(uint16_t text) {
    gGameCommandErrorText = text;
    return GameCommandFailure;
}

uint16_t TileWord(int32_t x, int32_t y) { return (uint16_t)(((x >> 5) & 0xFF) | ((y >> 5) & 0xFF) << 8); }

// The maze piece of the ride beside the entrance, at the entrance's base.
MapElement* MazeBeside(const MapElement& entrance, int32_t x, int32_t y) {
    // The tile looked at is one step from the entrance along its own direction, taken from
    // TrackDirectionOffset.
    const uint8_t d = MapElementDirectionOf(entrance);
    MapElement* e = MapGetTileElements(x + TrackDirectionOffset[d][0], y + TrackDirectionOffset[d][1]);
    if (!e) return nullptr;
    // Walks the tile's elements until the run's end marker. A match must be a maze tile of the
    // same ride at exactly the entrance's base height; otherwise the result is null.
    for (;; ++e) {
        if (MapElementTypeOf(*e) == MapElementTypeTrack && TrackElementIsMazeTile(*e) &&
            TrackElementRideGet(*e) == EntranceRideGet(entrance) && e->baseHeight == entrance.baseHeight)
            return e;
        if (MapElementRunEnds(e)) return nullptr;
    }
}

// Opening clears the direction's open-wall bits, and closing sets its closed-wall bits. The two
// masks come from separate calls, so closing need not undo opening bit for bit. Without a maze
// piece beside the entrance nothing changes.
void MazeWallsChange(const MapElement& entrance, int32_t x, int32_t y, bool open) {
    MapElement* m = MazeBeside(entrance, x, y);
    if (!m) return;
    const uint8_t d = MapElementDirectionOf(entrance);
    const uint16_t walls = MazeWallsGet(*m);
    MazeWallsSet(*m, open ? (uint16_t)(walls & ~MazeGateOpenWalls(d)) : (uint16_t)(walls | MazeGateClosedWalls(d)));
    // Redraws the maze tile, not the entrance tile, between its clearance and base heights scaled
    // by 4.
    MapInvalidateTile(x + TrackDirectionOffset[d][0], y + TrackDirectionOffset[d][1], 4 * m->clearanceHeight, 4 * m->baseHeight);
}

// In the check-only mode the ride field carries a height in 16-unit steps. That height is used as
// 16*h for land rights and 4*h for element heights. For h = 10, rights are checked at 160 and the
// element spans 40 to 40 plus the gate clearance. This mode never builds: with the apply flag it
// fails without text.
int32_t RideEntranceCheckPlacement(uint16_t flags, const RideEntrancePlaceParams& p) {
    if (flags & GameCommandFlagApply) return Fail(StringIdNone);
    const uint8_t h = p.ride;
    if (!LandCheckConstructionRights(p.x, p.y, 16 * h)) return GameCommandFailure;
    // A height whose top would not fit the element's byte is too high before
    // the clearance is asked about it.
    if (4 * h + RideGateClearance(p.isExit) > 0xFF) return Fail(StringTooHigh);
    // The 0x0F argument is the full quadrant mask used for the gate element.
    if (!MapCheckClearance(p.x, p.y, (uint8_t)(4 * h), (uint8_t)(4 * h + RideGateClearance(p.isExit)), 0x0F, 0))
        return GameCommandFailure;
    if (gMapClearanceResult & MapClearanceUnderWater) return Fail(StringCantBuildUnderwater);
    // 0x3A0 is 16 * 58, so any height step above 58 is refused here.
    if (16 * h > 0x3A0) return Fail(StringTooHigh);
    return 0;
}

}  // namespace

void MazeOpenToEntrance(const MapElement& entrance, int32_t x, int32_t y) { MazeWallsChange(entrance, x, y, true); }
void MazeCloseToEntrance(const MapElement& entrance, int32_t x, int32_t y) { MazeWallsChange(entrance, x, y, false); }

// Replaces a station's entrance or exit. A new gate first goes through the remove command, so a
// station keeps at most one of each. The new element's height is taken from the station record,
// not from the parameters.
int32_t RideEntrancePlaceCommand(uint16_t flags, RideEntrancePlaceParams* params) {
    const RideEntrancePlaceParams& p = *params;
    const bool apply = (flags & GameCommandFlagApply) != 0;
    const int32_t x = p.x, y = p.y;
    // The expenditure category is set before any check, so even a failure is booked under ride
    // construction.
    gExpenditureCategory = ExpenditureCategoryOf(ExpenditureRideConstruction);
    if (!ElementPoolEnsureSpace()) return GameCommandFailure;
    if (GameCommandPausedRefuses(GameCommandRideEntrancePlace, flags)) return GameCommandFailure;
    // Tile, ride and station come from a window: checked before any use.
    if (!MapGetTileElements(x, y)) return Fail(StringOffEdgeOfMap);
    // Check-only requests go off before the ride and station checks, since their ride field is a
    // height, not a ride index.
    if (p.station == RideEntranceCheckOnly) return RideEntranceCheckPlacement(flags, p);
    if (p.station > 3 || p.ride >= RideCount || p.isExit > 1) return Fail(StringIdNone);
    const uint8_t ride = p.ride, station = (uint8_t)p.station, isExit = p.isExit;
    if (RideStatusGet(ride) != RideStatusClosed) return Fail(StringMustBeClosed);
    // Trains and riders are dealt with only when applying; a query run leaves the ride as it is.
    if (apply) {
        RideRemoveTrains(ride);
        if (gRideHooks.ejectPersonsAtExit) gRideHooks.ejectPersonsAtExit(ride);
    }
    // The old gate's tile word is looked up in the slot for the kind being placed, entrance or
    // exit.
    const uint16_t old = isExit ? RideStationExitGet(ride, station) : RideStationEntranceGet(ride, station);
    if (old != RideTileNone) {
        RideEntranceRemoveParams r{(int16_t)((old & 0xFF) * 32), (int16_t)((old >> 8) * 32), ride, station};
        // The nested remove runs with the same flags, so a query run also asks whether the old
        // gate could go.
        if (GameCommandExecute(GameCommandRideEntranceRemove, flags, &r) == GameCommandFailure)
            return GameCommandFailure;
    }
    const uint8_t base = RideStationHeightGet(ride, station);
    const int32_t z = 4 * base;
    if (apply) {
        // Litter and walls at the station height are cleared only when applying.
        LitterRemoveAtHeight(x, y, z);
        WallRemoveAtHeight(x, y, z);
    }
    if (!LandCheckConstructionRights(x, y, z)) return GameCommandFailure;
    // The station height comes from the ride record: a top past the height
    // byte is refused as too high rather than wrapped.
    if (base + RideGateClearance(isExit) > 0xFF) return Fail(StringTooHigh);
    const uint8_t clearance = (uint8_t)(base + RideGateClearance(isExit));
    if (!MapCheckClearance(x, y, base, clearance, 0x0F, 0)) return GameCommandFailure;
    if (gMapClearanceResult & MapClearanceUnderWater) return Fail(StringCantBuildUnderwater);
    // A base above 0xE8 is too high, even when its top still fits the byte.
    if (base > 0xE8) return Fail(StringTooHigh);
    if (apply) {
        MapElement* e = MapElementInsert(x, y, base, 0x0F);
        if (!e) return GameCommandFailure;
        // The element type sits above bit 2 and the direction in the low two bits; direction
        // values above 3 wrap.
        e->typeDirection = (uint8_t)(MapElementTypeEntrance << 2 | (p.direction & 3));
        e->clearanceHeight = clearance;
        EntranceInit(*e, isExit ? EntranceKindRideExit : EntranceKindRideEntrance, 0, station, ride);
        if (isExit) {
            RideStationExitSet(ride, station, TileWord(x, y));
        } else {
            RideStationEntranceSet(ride, station, TileWord(x, y));
            // A new entrance starts with an empty queue: a head of 0xFFFF and a length of 0. An
            // exit keeps no queue and gets no animation.
            RideStationQueueHeadSet(ride, station, 0xFFFF);
            RideStationQueueLengthSet(ride, station, 0);
            MapAnimationAdd(x, y, base, MapAnimationRideEntrance);
        }
        // Queue links are cleared before the maze and paths change and relinked after, so they are
        // built against the new layout.
        FootpathQueueRidesClear();
        MazeOpenToEntrance(*e, x, y);
        FootpathConnectNeighbours(e, x, y);
        FootpathQueueRidesRelink();
        MapInvalidateTileColumn(x, y);
    }
    return 0;
}

// A query run checks only the ride, the station and the closed status, then reports success
// without looking at the tile. The removal and its side effects happen only under the apply flag.
int32_t RideEntranceRemoveCommand(uint16_t flags, RideEntranceRemoveParams* params) {
    const int32_t x = params->x, y = params->y;
    gExpenditureCategory = ExpenditureCategoryOf(ExpenditureRideConstruction);
    if (GameCommandPausedRefuses(GameCommandRideEntranceRemove, flags)) return GameCommandFailure;
    if (params->ride >= RideCount || params->station > 3) return Fail(StringIdNone);
    const uint8_t ride = params->ride, station = params->station;
    if (RideStatusGet(ride) != RideStatusClosed) return Fail(StringMustBeClosed);
    if (!(flags & GameCommandFlagApply)) return 0;
    RideRemoveTrains(ride);
    if (gRideHooks.ejectPersonsAtExit) gRideHooks.ejectPersonsAtExit(ride);
    // The element at the station's height; without one the tile is left alone.
    // Only this ride's own entrance or exit goes: a park entrance or another
    // ride's element at that height is left alone.
    MapElement* e = EntranceFind(x, y, RideStationHeightGet(ride, station), -1);
    if (!e || EntranceKindGet(*e) == EntranceKindPark || EntranceRideGet(*e) != ride) return 0;
    // The kind is read before MapElementRemove, since the element is gone after it.
    const uint8_t kind = EntranceKindGet(*e);
    FootpathQueueRidesClear();
    // Maze walls are closed and paths unlinked while the element still exists to give its
    // direction and position.
    MazeCloseToEntrance(*e, x, y);
    FootpathDisconnectNeighbours(e, x, y);
    MapElementRemove(e);
    // The slot cleared follows the found element's kind, entrance or exit.
    if (kind == EntranceKindRideExit)
        RideStationExitSet(ride, station, RideTileNone);
    else
        RideStationEntranceSet(ride, station, RideTileNone);
    FootpathQueueRidesRelink();
    MapInvalidateTileColumn(x, y);
    return 0;
}

