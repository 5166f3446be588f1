// The park entrance and its commands; what every entrance element answers.
#include "world/Entrance.h"
#include "world/LandOwnership.h"
#include "world/Money.h"
#include "world/ParkFlags.h"
#include "engine/GameCommand.h"
#include "engine/GameState.h"
#include "world/MapAnimation.h"
#include "engine/MapElementStore.h"
#include "engine/TileQueries.h"
#include "ui/Window.h"

namespace {

// Each direction steps one tile: 0 along -x, 1 along +y, 2 along +x, 3 along -y.
constexpr int16_t DirectionOffset[4][2] = {{-32, 0}, {0, 32}, {32, 0}, {0, -32}};

}  // namespace

MapElement* EntranceFind(int32_t x, int32_t y, uint8_t base, int kind) {
    MapElement* e = MapGetTileElements(x, y);
    if (!e) return nullptr;
    // The walk starts at the tile's first element and stops after the element for which
    // MapElementRunEnds holds, returning the first match.
    for (;; ++e) {
        if (EntranceIs(*e) && (base == 0xFF || e->baseHeight == base) && (kind < 0 || EntranceKindGet(*e) == kind))
            return e;
        if (MapElementRunEnds(e)) return nullptr;
    }
}

uint8_t EntranceOpenSidesGet(uint8_t kind, uint8_t part) {
    // Only part 0 of a park entrance takes paths, on sides 0 and 2. Ride entrances and exits take
    // them on side 2 only. Every other kind or part takes none.
    if (kind == EntranceKindPark) return part == 0 ? 0x5 : 0;
    return kind == EntranceKindRideEntrance || kind == EntranceKindRideExit ? 0x4 : 0;
}

int32_t ParkEntrancePlaceCommand(uint16_t flags, ParkEntrancePlaceParams* params) {
    gExpenditureCategory = ExpenditureCategoryOf(ExpenditureLandPurchase);
    // Without the apply flag the command costs 0 and changes nothing.
    if (!(flags & GameCommandFlagApply)) return 0;
    // Room for the three parts is made before the old entrance goes.
    if (!ElementPoolEnsureSpace()) return GameCommandFailure;
    const ParkEntranceRecord old = ParkEntranceGet();
    if (old.x != GameCommandNoPosition) {
        ParkEntranceRemoveParams r{old.x, old.y};
        // The old entrance goes through its own command with the same flags, which also clears the
        // stored record.
        GameCommandExecute(GameCommandParkEntranceRemove, flags, &r);
    }
    const int32_t x = params->x, y = params->y;
    const uint8_t d = params->direction & 3;
    // With height 10 the base is 40 and the clearance 64, while the record keeps z = 16 * 10 =
    // 160.
    const uint8_t base = (uint8_t)(4 * params->height);
    // Part 0 sits on the given tile, part 1 one tile toward d + 3, part 2 one tile toward d + 1.
    // For d = 0 that puts part 1 at y - 32 and part 2 at y + 32.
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
        EntranceInit(*e, EntranceKindPark, part, 0, 0);
        ParkFenceUpdate(tx, ty);
        MapInvalidateTile(tx, ty, 4 * (base + 24), 4 * base);
        // Only the middle part gets an animation entry, matching ParkEntranceAnimate, which looks
        // for part 0.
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
    // The record is cleared before the tiles are walked, so it already reads as empty even if some
    // part is missing.
    entrance.x = GameCommandNoPosition;
    ParkEntranceSet(entrance);
    // These are the tiles placement used: the centre, d + 1 and d + 3. The walk starts from the
    // given position, not from the stored one, and finds a park part at any height.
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

// Its own walk rather than the general find: each entrance's record asks every tick.
bool RideEntranceAnimate(int32_t x, int32_t y, uint8_t base) {
    const MapElement* e = MapGetTileElements(x, y);
    if (!e) return true;
    for (;; ++e) {
        if (EntranceIs(*e) && e->baseHeight == base && EntranceKindGet(*e) == EntranceKindRideEntrance) break;
        if (MapElementRunEnds(e)) return true;
    }
    // A true result tells the caller the element is gone. While the entrance exists, its sign area
    // is redrawn only on ticks when signs change.
    if (gMapAnimationSignsChange) MapInvalidateTileZoom0(x, y, 4 * base + 56, 4 * base + 40);
    return false;
}

bool ParkEntranceAnimate(int32_t x, int32_t y, uint8_t base) {
    const MapElement* e = MapGetTileElements(x, y);
    if (!e) return true;
    for (;; ++e) {
        // The animation belongs to part 0 alone, so a side part at that height does not keep it
        // alive.
        if (EntranceIs(*e) && e->baseHeight == base && EntranceKindGet(*e) == EntranceKindPark &&
            EntrancePartGet(*e) == 0)
            break;
        if (MapElementRunEnds(e)) return true;
    }
    if (gMapAnimationSignsChange) MapInvalidateTileZoom0(x, y, 4 * base + 64, 4 * base + 48);
    return false;
}
