// The track commands: placing and removing a piece, and setting a brake's speed.
#include "rides/TrackCommands.h"
#include "rides/Track.h"
#include "rides/TrackGeometry.h"
#include "rides/TrackElement.h"
#include "rides/TrackStation.h"
#include "rides/Ride.h"
#include "rides/Vehicle.h"
#include "engine/GameCommand.h"
#include "engine/MapElementStore.h"
#include "engine/TileQueries.h"
#include "world/MapAnimation.h"
#include "world/MiscSprites.h"
#include "world/Surface.h"
#include "world/Wall.h"
#include "world/LandOwnership.h"
#include "world/Footpath.h"
#include "world/Money.h"
#include "ui/Window.h"
#include "engine/StringIds.h"

namespace {

// No tile's clearance may go above this many height steps.
constexpr uint8_t HeightMax = 252;
// A tile whose base is below the land is charged this many support steps.
constexpr uint8_t SupportStepsUnderground = 5;

int32_t Fail(uint16_t text) {
    // Sets the error text the caller reports, then gives the failure value.
    gGameCommandErrorText = text;
    return GameCommandFailure;
}

// Inside the map with a tile's margin, as every builder keeps it.
bool TileOnMap(int32_t x, int32_t y) {
    // x and y must be whole tiles and one tile in from each edge. For example, 32 passes, while 0
    // and 48 fail.
    return x >= 32 && y >= 32 && x < MapWorldSize - 32 && y < MapWorldSize - 32 && !(x & 31) && !(y & 31);
}

int32_t PieceCost(uint8_t rideType, uint8_t trackType, int32_t supportCost) {
    const int64_t piece = (static_cast<int64_t>(RideTypeTrackPriceTable[rideType].piece) *
                           TrackElementPriceTable[trackType]) >> 16;
    // For example, a price of 100 and a factor of 98304 give 150, and 30 of supports makes
    // (150+30)/2 = 90.
    return static_cast<int32_t>((piece + supportCost) / 2);
}

// Support steps under a tile: land steps from the land up to the base.
int32_t SupportSteps(uint8_t base, uint8_t land) { return base < land ? SupportStepsUnderground : (base - land) / 4; }

bool WaterCarries(const MapElement& surface, uint8_t base) {
    const uint8_t level = SurfaceWaterLevelGet(surface);
    // A water level of 0 means no water, and the water must stand exactly at the piece's base.
    if (level == 0 || level * 4 != base) return false;
    if (surface.baseHeight + 4 == base) {
        const uint8_t slope = SurfaceSlopeGet(surface) & SurfaceSlopeCornerMask;
        // When the land lies one step below the base, the slopes 7, 11, 13 and 14 refuse the
        // piece.
        if (slope == 7 || slope == 11 || slope == 13 || slope == 14) return false;
    }
    return true;
}

}  // namespace

int32_t TrackPlaceCommand(uint16_t flags, TrackPlaceParams* params) {
    const TrackPlaceParams& p = *params;
    const bool apply = (flags & GameCommandFlagApply) != 0;
    gExpenditureCategory = ExpenditureCategoryOf(ExpenditureRideConstruction);
    // The command's position is the centre of the tile, 16 in from its corner.
    gGameCommandPosition = {static_cast<int16_t>(p.x + 16), static_cast<int16_t>(p.y + 16), p.z};
    // Arguments come from windows and design files: checked before any use.
    Ride* ride = RideGet(p.ride);
    // Directions up to 7 are accepted here, and only the low two bits are stored.
    if (ride == nullptr || ride->type >= RideTypeCount || p.trackType >= TrackElementTypeCount || p.direction > 7)
        return Fail(StringIdNone);
    // The design placer passes bit 2 of a diagonal direction along; the element keeps the quarter turn.
    const uint8_t rideType = ride->type, type = p.trackType, dir = p.direction & 3;
    const uint16_t pieceFlags = TrackElementFlagsTable[type];
    // Space in the element pool is checked before any tile is looked at.
    if (!ElementPoolEnsureSpace()) return GameCommandFailure;
    if (GameCommandPausedRefuses(GameCommandTrackPlace, flags)) return GameCommandFailure;
    // A normal piece needs z on a multiple of 16, and a half-step piece needs it 8 past one. For
    // example, z 40 suits only the half-step kind.
    if ((p.z & 15) != ((pieceFlags & TrackElementFlagHalfStep) ? 8 : 0)) return Fail(StringIdNone);
    // A ride may have only one photo section.
    if (type == TrackOnRidePhotoSection && (ride->flags & RideFlagOnRidePhoto)) return Fail(StringOnePhotoSection);
    if (p.chainLift && (pieceFlags & TrackElementFlagSteep) && !(InitialSpecialTrackBits[rideType] & (1u << 4)))
        return Fail(StringTooSteepForLift);
    if (type == TrackBrakes || type == TrackBooster) {
        // At most 30 is allowed, because the element keeps half the speed in a nibble.
        if (p.speed > 30) return Fail(StringIdNone);
    }

    const uint32_t typeFlags = RideTypeFlagsGet(rideType);
    const RideTypeInfoEntry& info = RideTypeInfoTable[rideType];
    const bool station = (TrackElementTileFlags(type, 0) & TrackTileFlagStation) != 0;
    int32_t supportCost = 0;
    uint8_t firstSide = 0;
    // One pass both checks and, with Apply, builds: each tile is inserted before the next tile is
    // checked.
    for (const TrackBlock* b = TrackElementSequenceTable[type]; b->index != 0xFF; ++b) {
        const TrackPoint o = TrackRotate(b->x, b->y, dir);
        const int32_t x = p.x + o.x, y = p.y + o.y, z = p.z + b->z;
        if (!TileOnMap(x, y)) return Fail(StringOffEdgeOfMap);
        if (z < 16) return Fail(StringTooLow);
        const int32_t base = z / 4;
        // The clearance adds the block's and the ride type's clearances, in steps of 4. For
        // example, z 64 gives base 16, and clearances 16+24 give 26.
        const int32_t clearance = base + (b->clearance + info.clearance) / 4;
        if (clearance > HeightMax) return Fail(StringTooHigh);
        const uint8_t quarters = TrackRotateQuarters(b->quarters, dir);
        if (!MapCheckClearance(x, y, static_cast<uint8_t>(base), static_cast<uint8_t>(clearance), quarters & 0x0F,
                               quarters >> 4))
            return GameCommandFailure;
        // Records whether the space lies above ground or underground, as found by the clearance
        // check.
        const uint8_t side = gMapClearanceResult & (MapClearanceAboveGround | MapClearanceUnderground);
        const bool underWater = (gMapClearanceResult & MapClearanceUnderWater) != 0;
        if (apply && !(flags & GameCommandFlagQuiet)) {
            // Litter and walls are removed only when applying, and never under the Quiet flag.
            LitterRemoveAtHeight(x, y, z);
            WallRemoveAtHeight(x, y, z);
        }
        if (!LandCheckConstructionRights(x, y, base * 4)) return GameCommandFailure;
        // The first tile sets the side, and every later tile must lie on the same side.
        if (b == TrackElementSequenceTable[type]) firstSide = side;
        else if (side != firstSide) return Fail(StringPartlyUnderground);
        if ((pieceFlags & TrackElementFlagOnlyAboveGround) && (side & MapClearanceUnderground))
            return Fail(StringOnlyAboveGround);
        if (pieceFlags & TrackElementFlagOnlyUnderwater) {
            if (!underWater) return Fail(StringOnlyUnderwater);
        } else if (underWater) {
            return Fail(StringCantBuildUnderwater);
        }
        MapElement* surface = SurfaceFind(x, y);
        if (surface == nullptr) return Fail(StringOffEdgeOfMap);
        if ((typeFlags & RideTypeFlagTrackOnWater) && !WaterCarries(*surface, static_cast<uint8_t>(base)))
            return Fail(StringOnlyOnWater);
        // For a station, tile 0 is checked with a query first. The same call with true adds it
        // later, after the insert.
        if (b->index == 0 && station &&
            !TrackStationAddTile(p.ride, x, y, static_cast<uint8_t>(base), dir, false))
            return GameCommandFailure;
        const uint8_t land = surface->baseHeight;
        // Supports are limited only when the clearance is at or above the land. For example,
        // clearance 60 over land 20 needs (60-20)/4 = 10 steps.
        if (clearance >= land && (clearance - land) / 4 > info.maxSupportHeight)
            return Fail(StringTooHighForSupports);
        supportCost += SupportSteps(static_cast<uint8_t>(base), land) * RideTypeTrackPriceTable[rideType].supportPerStep;

        // A query stops here for each tile, leaving only the cost.
        if (!apply) continue;
        RideResetTestResults(p.ride);
        if (type == TrackOnRidePhotoSection) ride->flags |= RideFlagOnRidePhoto;
        if (!(flags & GameCommandFlagGhost) && (ride->overviewTile == RideTileNone || station))
            ride->overviewTile = static_cast<uint16_t>((x >> 5) | (y >> 5) << 8);
        MapElement* e = MapElementInsert(x, y, static_cast<uint8_t>(base), quarters & 0x0F);
        if (e == nullptr) return GameCommandFailure;
        // The element type sits above the two direction bits, along with the chain lift flag when
        // asked.
        e->typeDirection = static_cast<uint8_t>(MapElementTypeTrack << 2 | dir | (p.chainLift ? TrackFlagChainLift : 0));
        e->clearanceHeight = static_cast<uint8_t>(clearance);
        if (flags & GameCommandFlagGhostElement) e->flags |= MapElementFlagGhost;
        TrackElementInit(*e, type, b->index, p.ride);
        if (type == TrackWaterfalls) MapAnimationAdd(x, y, e->baseHeight, MapAnimationWaterfall);
        if (type == TrackRapids) MapAnimationAdd(x, y, e->baseHeight, MapAnimationRapids);
        if (type == TrackWhirlpool) MapAnimationAdd(x, y, e->baseHeight, MapAnimationWhirlpool);
        // Stores half the speed. For example, 30 is kept as 15.
        if (type == TrackBrakes || type == TrackBooster) TrackElementSpeedNibbleSet(*e, p.speed / 2);
        if (b->index == 0 && station) {
            TrackStationAddTile(p.ride, x, y, static_cast<uint8_t>(base), dir, true);
            RideSetStationIndexes(p.ride);
            RideUpdateTrainLimits(p.ride);
        }
        // The insert moved the tile's run: the surface is looked up again.
        if (typeFlags & RideTypeFlagTrackOnWater) {
            if (MapElement* land = SurfaceFind(x, y)) land->typeDirection |= SurfaceBoatHireFlag;
        }
        // Station work may have moved the tile's run (entrances dropped) and
        // relabelled the piece: find it again by what stays.
        MapElement* placed = MapGetTileElements(x, y);
        // The search goes by base, direction, tile index and ride. The type is not used, since
        // station work may relabel it.
        for (; placed != nullptr; ++placed) {
            if (TrackElementIs(*placed) && placed->baseHeight == base && MapElementDirectionOf(*placed) == dir &&
                TrackElementTileIndexGet(*placed) == b->index && TrackElementRideGet(*placed) == p.ride)
                break;
            // The run's last element is tested before the search gives up.
            if (MapElementRunEnds(placed)) placed = nullptr;
            if (placed == nullptr) break;
        }
        if (placed != nullptr) FootpathConnectNeighbours(placed, x, y);
        MapInvalidateTileColumn(x, y);
    }
    // Placing costs ten times the halved price. For example, 90 gives 900.
    return PieceCost(rideType, type, supportCost) * 10;
}

int32_t TrackRemoveCommand(uint16_t flags, TrackRemoveParams* params) {
    const TrackRemoveParams& p = *params;
    const bool apply = (flags & GameCommandFlagApply) != 0;
    gExpenditureCategory = ExpenditureCategoryOf(ExpenditureRideConstruction);
    gGameCommandPosition = {static_cast<int16_t>(p.x + 16), static_cast<int16_t>(p.y + 16), p.z};
    if (GameCommandPausedRefuses(GameCommandTrackRemove, flags)) return GameCommandFailure;
    // z must be a whole height step, from 0 to 1020.
    if (p.trackType >= TrackElementTypeCount || p.direction > 3 || p.z < 0 || (p.z & 3) || p.z / 4 > 255)
        return Fail(StringIdNone);
    const TrackBlock* given = TrackBlockGet(p.trackType, p.tileIndex);
    if (given == nullptr) return Fail(StringIdNone);
    if (!MapGetTileElements(p.x, p.y)) return Fail(StringOffEdgeOfMap);
    // The ride is the one of the element found on the given tile.
    MapElement* found = nullptr;
    // The first element matching height, direction, tile and type decides the ride, whichever ride
    // it belongs to.
    for (MapElement* e = MapGetTileElements(p.x, p.y);; ++e) {
        if (TrackElementIs(*e) && e->baseHeight * 4 == p.z && MapElementDirectionOf(*e) == p.direction &&
            TrackElementTileIndexGet(*e) == p.tileIndex && TrackElementTypeGet(*e) == p.trackType) {
            found = e;
            break;
        }
        if (MapElementRunEnds(e)) break;
    }
    if (found == nullptr) return Fail(StringIdNone);
    const uint8_t rideIndex = TrackElementRideGet(*found);
    Ride* ride = RideGet(rideIndex);
    if (ride == nullptr || ride->type >= RideTypeCount) return Fail(StringIdNone);
    const uint8_t type = p.trackType, dir = p.direction;
    const TrackPoint go = TrackRotate(given->x, given->y, dir);
    // The origin is the given tile less its block's rotated offset, and the height is less the
    // block's z.
    const int32_t ox = p.x - go.x, oy = p.y - go.y, oz = p.z - given->z;
    const bool station = (TrackElementTileFlags(type, 0) & TrackTileFlagStation) != 0;
    const uint32_t typeFlags = RideTypeFlagsGet(ride->type);

    // Every tile first, so that a broken piece fails before anything changes.
    int32_t supportCost = 0;
    // All the piece's tiles are checked, and their support steps summed, before anything is
    // removed.
    for (const TrackBlock* b = TrackElementSequenceTable[type]; b->index != 0xFF; ++b) {
        const TrackPoint o = TrackRotate(b->x, b->y, dir);
        const int32_t x = ox + o.x, y = oy + o.y, h = oz + b->z;
        if (h < 0 || h / 4 > 255) return Fail(StringIdNone);
        MapInvalidateTileColumn(x, y);
        MapElement* e = TrackFindElement(x, y, static_cast<uint8_t>(h / 4), type, dir, b->index, rideIndex);
        if (e == nullptr) return Fail(StringIdNone);
        // A station's tile 0 is queried here and is only removed from the station in the apply
        // pass.
        if (b->index == 0 && station && !TrackStationRemoveTile(rideIndex, x, y, e->baseHeight, dir, false))
            return GameCommandFailure;
        const MapElement* surface = SurfaceFind(x, y);
        if (surface != nullptr)
            supportCost += SupportSteps(e->baseHeight, surface->baseHeight) *
                           RideTypeTrackPriceTable[ride->type].supportPerStep;
    }
    if (apply) {
        // Each tile is left by its station before its element goes. Station indexes and train
        // limits are worked out again after each removal.
        for (const TrackBlock* b = TrackElementSequenceTable[type]; b->index != 0xFF; ++b) {
            const TrackPoint o = TrackRotate(b->x, b->y, dir);
            const int32_t x = ox + o.x, y = oy + o.y;
            const uint8_t base = static_cast<uint8_t>((oz + b->z) / 4);
            if (b->index == 0 && station) TrackStationRemoveTile(rideIndex, x, y, base, dir, true);
            MapElement* e = TrackFindElement(x, y, base, type, dir, b->index, rideIndex);
            if (e == nullptr) continue;
            if (typeFlags & RideTypeFlagTrackOnWater) {
                if (MapElement* surface = SurfaceFind(x, y))
                    surface->typeDirection &= static_cast<uint8_t>(~SurfaceBoatHireFlag);
            }
            RideResetTestResults(rideIndex);
            FootpathQueueRidesClear();
            FootpathDisconnectNeighbours(e, x, y);
            MapElementRemove(e);
            RideSetStationIndexes(rideIndex);
            RideUpdateTrainLimits(rideIndex);
            MapInvalidateTileColumn(x, y);
        }
        if (type == TrackOnRidePhotoSection) ride->flags &= static_cast<uint16_t>(~RideFlagOnRidePhoto);
    }
    const int32_t half = PieceCost(ride->type, type, supportCost);
    // The refund is ten times the halved price before the ride has opened, and seven times after.
    // For example, 90 gives -900 or -630.
    return -(half * ((ride->flags & RideFlagOpened) ? 7 : 10));
}

int32_t TrackSetBrakeSpeedCommand(uint16_t flags, TrackSetBrakeSpeedParams* params) {
    const TrackSetBrakeSpeedParams& p = *params;
    gExpenditureCategory = ExpenditureCategoryOf(ExpenditureRideConstruction);
    if (p.trackType >= TrackElementTypeCount || p.z < 0 || p.z / 4 > 255) return Fail(StringIdNone);
    MapElement* e = MapGetTileElements(p.x, p.y);
    if (e == nullptr) return Fail(StringOffEdgeOfMap);
    for (;; ++e) {
        // The first element at that height with that type, whatever its direction or ride.
        if (TrackElementIs(*e) && e->baseHeight * 4 == p.z && TrackElementTypeGet(*e) == p.trackType) break;
        if (MapElementRunEnds(e)) return Fail(StringIdNone);
    }
    const uint8_t rideType = RideGetType(TrackElementRideGet(*e));
    if (rideType >= RideTypeCount) return Fail(StringIdNone);
    // An odd speed or one past the type's brakes would not fit the stored half.
    if (p.speed < 2 || (p.speed & 1) || p.speed > RideTypeFlagsTable[rideType].maxBrakeSpeed || p.speed > 30)
        return Fail(StringIdNone);
    // A query checks everything but changes nothing and costs 0.
    if (!(flags & GameCommandFlagApply)) return 0;
    TrackElementSpeedNibbleSet(*e, p.speed / 2);
    MapInvalidateTileColumn(p.x, p.y);
    return 0;
}
