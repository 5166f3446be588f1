// Ride entrances and exits, the park entrance, and the maze walls beside them.
#include "world/Entrance.h"
#include "world/Footpath.h"
#include "world/LandOwnership.h"
#include "world/Wall.h"
#include "engine/GameCommand.h"
#include "engine/GameState.h"
#include "world/MapAnimation.h"
#include "engine/MapElementStore.h"
#include "world/MiscSprites.h"
#include "engine/TileQueries.h"
#include "park/Park.h"
#include "rides/Ride.h"
#include "rides/Vehicle.h"
#include "ui/Window.h"
#include "engine/SpriteStore.h"
#include "people/GuestRide.h"
#include "people/Person.h"
#include "people/PersonRecord.h"
#include "engine/StringIds.h"
#include "park/Finance.h"
#include <algorithm>

namespace {

constexpr uint8_t TrackElementMaze = 0x65;
constexpr int16_t DirectionOffset[4][2] = {{-32, 0}, {0, 32}, {32, 0}, {0, -32}};

int32_t Fail(uint16_t text) {
    gGameCommandErrorText = text;
    return GameCommandFailure;
}

uint8_t ClearanceOf(uint8_t isExit) { return isExit ? 12 : 20; }

uint16_t TileWord(int32_t x, int32_t y) { return (uint16_t)(((x >> 5) & 0xFF) | ((y >> 5) & 0xFF) << 8); }

// The maze piece of the ride beside the entrance, at the entrance's base.
MapElement* MazeBeside(const MapElement& entrance, int32_t x, int32_t y) {
    const uint8_t d = MapElementDirectionOf(entrance);
    MapElement* e = MapGetTileElements(x + DirectionOffset[d][0], y + DirectionOffset[d][1]);
    if (!e) return nullptr;
    for (;; ++e) {
        if (MapElementTypeOf(*e) == MapElementTypeTrack && e->data[0] == TrackElementMaze &&
            e->data[3] == EntranceRideGet(entrance) && e->baseHeight == entrance.baseHeight)
            return e;
        if (MapElementRunEnds(e)) return nullptr;
    }
}

void MazeWallBits(uint8_t d, uint8_t bits[5]) {
    bits[0] = (uint8_t)((4 * d + 9) & 15);
    bits[1] = (uint8_t)((bits[0] + 3) & 15);
    bits[2] = (uint8_t)((bits[1] - 2) & 15);
    bits[3] = (uint8_t)((bits[2] + 1) & 15);
    bits[4] = (uint8_t)((bits[3] + 4) & 15);
}

void MazeWallsChange(const MapElement& entrance, int32_t x, int32_t y, bool open) {
    MapElement* m = MazeBeside(entrance, x, y);
    if (!m) return;
    uint8_t bits[5];
    MazeWallBits(MapElementDirectionOf(entrance), bits);
    uint16_t walls = (uint16_t)(m->data[1] | m->data[2] << 8);
    if (open) {
        for (uint8_t b : bits) walls &= (uint16_t)~(1u << b);
    } else {
        walls |= (uint16_t)(1u << bits[0] | 1u << bits[1]);
    }
    m->data[1] = (uint8_t)walls;
    m->data[2] = (uint8_t)(walls >> 8);
    const uint8_t d = MapElementDirectionOf(entrance);
    MapInvalidateTile(x + DirectionOffset[d][0], y + DirectionOffset[d][1], 4 * m->clearanceHeight, 4 * m->baseHeight);
}

MapElement* EntranceFind(int32_t x, int32_t y, uint8_t base, int kind) {
    MapElement* e = MapGetTileElements(x, y);
    if (!e) return nullptr;
    for (;; ++e) {
        if (EntranceIs(*e) && (base == 0xFF || e->baseHeight == base) && (kind < 0 || EntranceKindGet(*e) == kind))
            return e;
        if (MapElementRunEnds(e)) return nullptr;
    }
}

int32_t RideEntranceCheckPlacement(uint16_t flags, const RideEntrancePlaceParams& p) {
    if (flags & GameCommandFlagApply) return Fail(StringIdNone);
    const uint8_t h = p.ride;
    if (!LandCheckConstructionRights(p.x, p.y, 16 * h)) return GameCommandFailure;
    // A height whose top would not fit the element's byte is too high before
    // the clearance is asked about it.
    if (4 * h + ClearanceOf(p.isExit) > 0xFF) return Fail(StringTooHigh);
    if (!MapCheckClearance(p.x, p.y, (uint8_t)(4 * h), (uint8_t)(4 * h + ClearanceOf(p.isExit)), 0x0F, 0))
        return GameCommandFailure;
    if (gMapClearanceResult & MapClearanceUnderWater) return Fail(StringCantBuildUnderwater);
    if (16 * h > 0x3A0) return Fail(StringTooHigh);
    return 0;
}

}  // namespace

uint8_t EntranceOpenSidesGet(uint8_t kind, uint8_t part) {
    if (kind == EntranceKindPark) return part == 0 ? 0x5 : 0;
    return kind == EntranceKindRideEntrance || kind == EntranceKindRideExit ? 0x4 : 0;
}

void MazeOpenToEntrance(const MapElement& entrance, int32_t x, int32_t y) { MazeWallsChange(entrance, x, y, true); }
void MazeCloseToEntrance(const MapElement& entrance, int32_t x, int32_t y) { MazeWallsChange(entrance, x, y, false); }

int32_t RideEntrancePlaceCommand(uint16_t flags, RideEntrancePlaceParams* params) {
    const RideEntrancePlaceParams& p = *params;
    const bool apply = (flags & GameCommandFlagApply) != 0;
    const int32_t x = p.x, y = p.y;
    gExpenditureCategory = ExpenditureCategoryOf(ExpenditureRideConstruction);
    if (!ElementPoolEnsureSpace()) return GameCommandFailure;
    if (GameCommandPausedRefuses(GameCommandRideEntrancePlace, flags)) return GameCommandFailure;
    // Tile, ride and station come from a window: checked before any use.
    if (!MapGetTileElements(x, y)) return Fail(StringOffEdgeOfMap);
    if (p.station == RideEntranceCheckOnly) return RideEntranceCheckPlacement(flags, p);
    if (p.station > 3 || p.ride >= RideCount || p.isExit > 1) return Fail(StringIdNone);
    const uint8_t ride = p.ride, station = (uint8_t)p.station, isExit = p.isExit;
    if (RideStatusGet(ride) != RideStatusClosed) return Fail(StringMustBeClosed);
    if (apply) {
        RideRemoveTrains(ride);
        RideEjectPersonsAtExit(ride);
    }
    const uint16_t old = isExit ? RideStationExitGet(ride, station) : RideStationEntranceGet(ride, station);
    if (old != RideTileNone) {
        RideEntranceRemoveParams r{(int16_t)((old & 0xFF) * 32), (int16_t)((old >> 8) * 32), ride, station};
        if (GameCommandExecute(GameCommandRideEntranceRemove, flags, &r) == GameCommandFailure)
            return GameCommandFailure;
    }
    const uint8_t base = RideStationHeightGet(ride, station);
    const int32_t z = 4 * base;
    if (apply) {
        LitterRemoveAtHeight(x, y, z);
        WallRemoveAtHeight(x, y, z);
    }
    if (!LandCheckConstructionRights(x, y, z)) return GameCommandFailure;
    // The station height comes from the ride record: a top past the height
    // byte is refused as too high rather than wrapped.
    if (base + ClearanceOf(isExit) > 0xFF) return Fail(StringTooHigh);
    const uint8_t clearance = (uint8_t)(base + ClearanceOf(isExit));
    if (!MapCheckClearance(x, y, base, clearance, 0x0F, 0)) return GameCommandFailure;
    if (gMapClearanceResult & MapClearanceUnderWater) return Fail(StringCantBuildUnderwater);
    if (base > 0xE8) return Fail(StringTooHigh);
    if (apply) {
        MapElement* e = MapElementInsert(x, y, base, 0x0F);
        if (!e) return GameCommandFailure;
        e->typeDirection = (uint8_t)(MapElementTypeEntrance << 2 | (p.direction & 3));
        e->clearanceHeight = clearance;
        e->data[0] = isExit;
        e->data[1] = (uint8_t)(station << 4);
        e->data[2] = 0;
        e->data[3] = ride;
        if (isExit) {
            RideStationExitSet(ride, station, TileWord(x, y));
        } else {
            RideStationEntranceSet(ride, station, TileWord(x, y));
            RideStationQueueHeadSet(ride, station, 0xFFFF);
            RideStationQueueLengthSet(ride, station, 0);
            MapAnimationAdd(x, y, base, MapAnimationRideEntrance);
        }
        FootpathQueueRidesClear();
        MazeOpenToEntrance(*e, x, y);
        FootpathConnectNeighbours(e, x, y);
        FootpathQueueRidesRelink();
        MapInvalidateTileColumn(x, y);
    }
    return 0;
}

int32_t RideEntranceRemoveCommand(uint16_t flags, RideEntranceRemoveParams* params) {
    const int32_t x = params->x, y = params->y;
    gExpenditureCategory = ExpenditureCategoryOf(ExpenditureRideConstruction);
    if (GameCommandPausedRefuses(GameCommandRideEntranceRemove, flags)) return GameCommandFailure;
    if (params->ride >= RideCount || params->station > 3) return Fail(StringIdNone);
    const uint8_t ride = params->ride, station = params->station;
    if (RideStatusGet(ride) != RideStatusClosed) return Fail(StringMustBeClosed);
    if (!(flags & GameCommandFlagApply)) return 0;
    RideRemoveTrains(ride);
    RideEjectPersonsAtExit(ride);
    // The element at the station's height; without one the tile is left alone.
    // Only this ride's own entrance or exit goes: a park entrance or another
    // ride's element at that height is left alone.
    MapElement* e = EntranceFind(x, y, RideStationHeightGet(ride, station), -1);
    if (!e || EntranceKindGet(*e) == EntranceKindPark || EntranceRideGet(*e) != ride) return 0;
    const uint8_t kind = EntranceKindGet(*e);
    FootpathQueueRidesClear();
    MazeCloseToEntrance(*e, x, y);
    FootpathDisconnectNeighbours(e, x, y);
    MapElementRemove(e);
    if (kind == EntranceKindRideExit)
        RideStationExitSet(ride, station, RideTileNone);
    else
        RideStationEntranceSet(ride, station, RideTileNone);
    FootpathQueueRidesRelink();
    MapInvalidateTileColumn(x, y);
    return 0;
}

void RideEjectPersonsAtExit(uint8_t ride) {
    if (ride >= RideCount) return;
    // The common exit point: beside the first station's exit, facing away from the ride.
    bool haveExit = false;
    int32_t ex = 0, ey = 0, ez = 0;
    uint8_t facing = 0;
    for (uint8_t s = 0; s < 4 && !haveExit; s++) {
        const uint16_t tile = RideStationExitGet(ride, s);
        if (tile == RideTileNone) continue;
        const int32_t x = (tile & 0xFF) * 32, y = (tile >> 8) * 32;
        const uint8_t height = RideStationHeightGet(ride, s);
        MapElement* e = MapGetTileElements(x, y);
        for (; e; ++e) {
            if (MapElementTypeOf(*e) == MapElementTypeEntrance && e->baseHeight == height &&
                EntranceKindGet(*e) == EntranceKindRideExit && EntranceRideGet(*e) == ride) {
                const uint8_t d = MapElementDirectionOf(*e);
                ex = x + 16 - DirectionOffset[d][0] * 20 / 32;
                ey = y + 16 - DirectionOffset[d][1] * 20 / 32;
                ez = 4 * height + 2;
                facing = (uint8_t)(8 * ((d + 2) & 3));
                haveExit = true;
                break;
            }
            if (MapElementRunEnds(e)) break;
        }
    }
    uint16_t i = gGameState.spriteListHeads[SpriteListPersons / 2];
    for (int n = 0; i != SpriteIndexNone && n < SpriteCount; n++) {
        Sprite& sprite = gGameState.sprites[i];
        i = sprite.next;
        Person* pRecord = SpriteAsPerson(sprite);
        if (!pRecord) continue;
        Person& p = *pRecord;
        if (p.currentRide != ride) continue;
        const uint8_t state = p.state;
        if (state != PersonStateEnteringRide && state != PersonStateOnRide && state != PersonStateLeavingRide &&
            state != PersonStateInRideArea)
            continue;
        PersonStateLeave(p);
        if (state == PersonStateEnteringRide && p.subState == 0) PersonRemoveFromQueue(p);
        SpriteInvalidate(sprite);
        if (haveExit) {
            SpriteMove(sprite, (int16_t)ex, (int16_t)ey, (int16_t)ez);
            sprite.direction = facing;
        } else {
            const int32_t z = 4 * p.nextTileZ + ((p.nextTileSlope & 4) ? 8 : 0) + 1;
            SpriteMove(sprite, (int16_t)(p.nextTileX + 16), (int16_t)(p.nextTileY + 16), (int16_t)z);
        }
        SpriteInvalidate(sprite);
        p.state = PersonStateFalling;
        PersonStateEnter(p);
        p.action = PersonActionNone;
        PersonSetWalkStyle(p, 0);
        PersonUpdateAnimation(p);
        const uint8_t mood = std::min(p.happiness, p.happinessTarget) / 2;
        p.happiness = p.happinessTarget = mood;
        p.redrawFlags |= PersonRedrawHappiness;
    }
    RideGuestsOnRideSet(ride, 0);
    RideWindowRedrawRequest(ride, 0x04);
}

int32_t ParkEntrancePlaceCommand(uint16_t flags, ParkEntrancePlaceParams* params) {
    gExpenditureCategory = ExpenditureCategoryOf(ExpenditureLandPurchase);
    if (!(flags & GameCommandFlagApply)) return 0;
    // Room for the three parts is made before the old entrance goes.
    if (!ElementPoolEnsureSpace()) return GameCommandFailure;
    const ParkEntranceRecord old = ParkEntranceGet();
    if (old.x != GameCommandNoPosition) {
        ParkEntranceRemoveParams r{old.x, old.y};
        GameCommandExecute(GameCommandParkEntranceRemove, flags, &r);
    }
    const int32_t x = params->x, y = params->y;
    const uint8_t d = params->direction & 3;
    const uint8_t base = (uint8_t)(4 * params->height);
    const uint8_t sideDir[3] = {d, (uint8_t)((d + 3) & 3), (uint8_t)((d + 1) & 3)};
    for (uint8_t part = 0; part < 3; part++) {
        int32_t tx = x, ty = y;
        if (part) {
            tx += DirectionOffset[sideDir[part]][0];
            ty += DirectionOffset[sideDir[part]][1];
        }
        // A part off the map is left out rather than written past the index.
        if (!MapGetTileElements(tx, ty)) continue;
        MapElement* e = MapElementInsert(tx, ty, base, 0x0F);
        if (!e) continue;
        e->typeDirection = (uint8_t)(MapElementTypeEntrance << 2 | d);
        e->clearanceHeight = (uint8_t)(base + 24);
        e->data[0] = EntranceKindPark;
        e->data[1] = part;
        e->data[2] = 0;
        e->data[3] = 0;
        ParkFenceUpdate(tx, ty);
        MapInvalidateTile(tx, ty, 4 * (base + 24), 4 * base);
        if (part == 0) MapAnimationAdd(tx, ty, base, MapAnimationParkEntrance);
    }
    ParkEntranceSet({(int16_t)x, (int16_t)y, (int16_t)(16 * params->height), d});
    return 0;
}

int32_t ParkEntranceRemoveCommand(uint16_t flags, ParkEntranceRemoveParams* params) {
    gExpenditureCategory = ExpenditureCategoryOf(ExpenditureLandPurchase);
    if (!(flags & GameCommandFlagApply)) return 0;
    ParkEntranceRecord entrance = ParkEntranceGet();
    if (entrance.x == GameCommandNoPosition) return 0;
    const uint8_t d = entrance.direction & 3;
    entrance.x = GameCommandNoPosition;
    ParkEntranceSet(entrance);
    const uint8_t dirs[3] = {0xFF, (uint8_t)((d + 1) & 3), (uint8_t)((d + 3) & 3)};
    for (uint8_t dir : dirs) {
        int32_t tx = params->x, ty = params->y;
        if (dir != 0xFF) {
            tx += DirectionOffset[dir][0];
            ty += DirectionOffset[dir][1];
        }
        MapElement* e = EntranceFind(tx, ty, 0xFF, EntranceKindPark);
        if (!e) continue;
        MapInvalidateTile(tx, ty, 4 * e->clearanceHeight, 4 * e->baseHeight);
        MapElementRemove(e);
        ParkFenceUpdate(tx, ty);
    }
    return 0;
}

bool RideEntranceAnimate(int32_t x, int32_t y, uint8_t base) {
    if (!EntranceFind(x, y, base, EntranceKindRideEntrance)) return true;
    MapInvalidateTileZoom0(x, y, 4 * base + 56, 4 * base + 40);
    return false;
}

bool ParkEntranceAnimate(int32_t x, int32_t y, uint8_t base) {
    const MapElement* e = MapGetTileElements(x, y);
    if (!e) return true;
    for (;; ++e) {
        if (EntranceIs(*e) && e->baseHeight == base && EntranceKindGet(*e) == EntranceKindPark &&
            EntrancePartGet(*e) == 0)
            break;
        if (MapElementRunEnds(e)) return true;
    }
    MapInvalidateTileZoom0(x, y, 4 * base + 64, 4 * base + 48);
    return false;
}
