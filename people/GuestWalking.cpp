// The Walking, Sitting and UsingBin states: the walk with its litter,
// benches and bins.
#include "engine/GameState.h"
#include "engine/MapElementStore.h"
#include "world/MiscSprites.h"
#include "engine/Random.h"
#include "engine/SpriteStore.h"
#include "engine/TileQueries.h"
#include "people/GuestWalk.h"
#include "people/Person.h"
#include "people/PersonPath.h"
#include "people/PersonStates.h"
#include "render/Viewport.h"
#include "ui/Window.h"
#include "world/Footpath.h"
#include "engine/PathElement.h"
#include "people/PersonAnimations.h"
#include <algorithm>
#include <cstdlib>

namespace {

// Seat points on a bench tile, measured from the tile's corner and indexed by stateVar = seat << 2
// | side. Side s uses entry s for seat 0 and entry s + 4 for seat 1, so side 1, seat 1 gives index
// 5 and the point (20, 25).
constexpr uint8_t PersonPathSeatOffsets[8][2] = {{7, 12}, {12, 25}, {25, 20}, {20, 7},
                                                 {7, 20}, {20, 25}, {25, 12}, {12, 7}};
// Where a guest stands to use the bin on each side, measured from the tile's corner; side 0 gives
// (11, 16).
constexpr uint8_t BinSideOffsets[4][2] = {{11, 16}, {16, 21}, {21, 16}, {16, 11}};
// A guest with any of these PersonFlags bits set sometimes starts the paired action while walking.
constexpr uint8_t NameFlagActions[3][2] = {{4, PersonActionWave}, {6, PersonActionAdmire}, {7, PersonActionDraw}};  // PersonFlags bit, action
// Their bits together: most guests have none, and skip the loop.
constexpr uint16_t NameFlagActionsMask =
    (1 << NameFlagActions[0][0]) | (1 << NameFlagActions[1][0]) | (1 << NameFlagActions[2][0]);

// Thresholds compared with this value are chances out of 65536; for example, <= 0x3a8 passes for
// 0x3a9 of the 65536 values.
uint16_t Random16() { return static_cast<uint16_t>(RandomNext()); }

// Finds the path element on the person's next tile whose base height equals nextTileZ. Returns
// null on land, on a tile with no elements, or when the tile's run ends without a match;
// MapElementRunEnds marks the last element of the tile.
MapElement* FootpathUnder(const Person& p)
{
    if (PersonOnLand(p)) return nullptr;
    MapElement* e = MapGetTileElements(p.nextTileX, p.nextTileY);
    if (!e) return nullptr;
    for (;; ++e) {
        if (PathIs(*e) && e->baseHeight == p.nextTileZ) return e;
        if (MapElementRunEnds(e)) return nullptr;
    }
}

// Returns 0 for "no addition" (index 0) and for indices past the table, so callers can test flag
// bits without checking the index first.
uint8_t AdditionFlags(const MapElement& path)
{
    const uint8_t a = PathAdditionGet(path);
    return a < FootpathAdditionCount && a != 0 ? FootpathAdditionTable[a].flags : 0;
}

// Returns the index of the lowest held item within the mask, or -1 when none is held. The guard
// matters because __builtin_ctz is undefined for 0.
int LowestItem(uint16_t items, uint16_t mask)
{
    const uint16_t held = items & mask;
    return held ? __builtin_ctz(held) : -1;
}

// The litter lands a little off the guest's feet: -3..+4 on x from the low
// three bits of one draw and on y from bits 8-10 of the same draw.
void LitterDrop(Person& g, uint8_t item)
{
    const uint32_t r = RandomNext();
    LitterCreate(g.x + static_cast<int>(r & 7) - 3, g.y + static_cast<int>((r >> 8) & 7) - 3, g.z, g.direction,
                 ItemLitterKind(item));
}

// Puts the guest in Sitting on a flat path with a bench, on a side with no path edge. It fails on
// a slope, with no bench, when every side connects, or when both seats on the chosen side are
// taken.
bool TrySit(Person& g, const MapElement& path)
{
    if (PathIsSloped(path) || !(AdditionFlags(path) & FootpathAdditionBench)) return false;
    // Bits 0-3 of PathEdges are the connected sides; a bench seat can only be on a side that does
    // not connect.
    const uint8_t freeSides = static_cast<uint8_t>(~PathEdges(path) & 0x0f);
    if (!freeSides) return false;
    // The side to start from: the low two bits of one draw.
    const uint8_t start = RandomNext() & 3;
    // Tries sides start, start+1, ... modulo 4. Since freeSides is nonzero, the loop always stops
    // on a free side.
    uint8_t side = 0;
    for (int k = 0; k < 4; ++k) {
        side = (start + k) & 3;
        if (freeSides & (1 << side)) break;
    }
    // Scans the sprite bucket at the guest's position for persons sitting on the same tile, height
    // and side. Bit 2 of their stateVar tells which seat they hold.
    bool taken[2] = {false, false};
    const uint16_t bucket = SpriteBucketOf(g.x, g.y);
    uint16_t index = gSpriteBuckets[bucket];
    // The guard stops the walk after SpriteCount links, so a chain that never reaches
    // SpriteIndexNone cannot hang the tick.
    for (int guard = 0; index != SpriteIndexNone && guard < SpriteCount; ++guard) {
        Sprite* s = SpriteGet(index);
        if (!s) break;
        index = s->nextInBucket;
        if (s->type != SpriteTypePerson) continue;
        const Person* oRecord = SpriteAsPerson(*s);
        if (!oRecord) continue;
        const Person& o = *oRecord;
        if (o.state != PersonStateSitting || o.nextTileZ != g.nextTileZ || (o.x & ~31) != g.nextTileX ||
            (o.y & ~31) != g.nextTileY || (o.stateVar & 3) != side)
            continue;
        taken[(o.stateVar >> 2) & 1] = true;
    }
    uint8_t seat;
    if (taken[0] && taken[1]) return false;
    // A single taken seat leaves the other one. With both free, bit 27 of a draw picks the seat;
    // for example, seat 1 and side 3 store stateVar 7.
    if (taken[0]) seat = 1;
    else if (taken[1]) seat = 0;
    else seat = (RandomNext() >> 27) & 1;
    g.subState = PersonSpotStepApproach;
    g.stateVar = static_cast<uint8_t>(seat << 2 | side);
    PersonStateChange(g, PersonStateSitting);
    // stateVar is at most 7 here, so it is a valid row of the seat table.
    g.destinationX = static_cast<uint16_t>(g.nextTileX + PersonPathSeatOffsets[g.stateVar][0]);
    g.destinationY = static_cast<uint16_t>(g.nextTileY + PersonPathSeatOffsets[g.stateVar][1]);
    g.destinationTolerance = 3;
    return true;
}

// Sends the guest to the first bin side, from a random start, that is not a connected edge and
// still has room. Each side's room is a 2-bit field of PathRideGet at bits side*2, and 0 means
// full.
bool TryBin(Person& g, const MapElement& path)
{
    if (!(AdditionFlags(path) & FootpathAdditionLitterBin)) return false;
    const uint8_t start = RandomNext() & 3;  // as for benches
    for (int k = 0; k < 4; ++k) {
        const uint8_t side = (start + k) & 3;
        if (PathEdges(path) & (1 << side)) continue;
        if (((PathRideGet(path) >> (side * 2)) & 3) == 0) continue;
        g.subState = PersonSpotStepApproach;
        g.stateVar = side;
        PersonStateChange(g, PersonStateUsingBin);
        g.destinationX = static_cast<uint16_t>(g.nextTileX + BinSideOffsets[side][0]);
        g.destinationY = static_cast<uint16_t>(g.nextTileY + BinSideOffsets[side][1]);
        g.destinationTolerance = 3;
        return true;
    }
    return false;
}

// Persons of staff kind with this staffType count as security guards.
constexpr uint8_t StaffTypeSecurity = 2;
// The distance is the larger of the x and y gaps in world units, so the watched area is a square
// 448 units across.
constexpr int GuardWatchRange = 224;

// Walks every person, skipping staff off the map, and stops at the first guard in range.
bool SecurityGuardNear(const Person& g)
{
    for (const Person& o : PersonsWalk()) {
        if (o.personKind != PersonKindStaff || o.staffType != StaffTypeSecurity || o.x == SpriteLocationNull) continue;
        if (std::max(std::abs(o.x - g.x), std::abs(o.y - g.y)) < GuardWatchRange) return true;
    }
    return false;
}

// An unhappy, energetic guest that has just seen litter or vomit breaks the
// path's addition unless a security guard is near.
void TryVandalise(Person& g, MapElement& path)
{
    // Only a guest with happiness below 48 and energy of at least 85 can vandalise.
    if (g.happiness >= 48 || g.energy < 85) return;
    // Both top bits of the litter or the vomit history must be set.
    if ((g.litterHistory & 0xc0) != 0xc0 && (g.vomitHistory & 0xc0) != 0xc0) return;
    // About 1 chance in 20: 0xccd of the 65536 values pass.
    if (static_cast<uint16_t>(RandomNext()) > 0xccc) return;
    if (!(AdditionFlags(path) & FootpathAdditionVandalisable)) return;
    if (SecurityGuardNear(g)) return;
    const uint8_t broken = FootpathAdditionTable[PathAdditionGet(path)].brokenForm;
    // A brokenForm at or past FootpathAdditionCount means the addition has no broken form, so
    // nothing changes.
    if (broken >= FootpathAdditionCount) return;
    PathAdditionSet(path, broken);
    // Redraws the tile from the path's base, in world units (baseHeight * 4), up to 32 units above
    // it.
    MapInvalidateTileZoom0(g.nextTileX, g.nextTileY, path.baseHeight * 4 + 32, path.baseHeight * 4);
    g.vandalCountdown = 16;
}

// Holds the person in the pose action with the given animation until another action replaces it.
void HoldPose(Person& p, uint8_t pose)
{
    p.action = PersonActionPose;
    p.poseAnimation = pose;
    PersonUpdateAnimation(p);
}

// The guest's own doings before a step.
void GuestBeforeStep(Person& g)
{
    // Most guests carry none of the three flags and skip the loop. Each flag may start its action
    // only when action is not below PersonActionPose, with a chance of 0x3a9 in 65536 per tick.
    if (g.personFlags & NameFlagActionsMask)
        for (const auto& f : NameFlagActions)
            if ((g.personFlags & (1 << f[0])) && g.action >= PersonActionPose && Random16() <= 0x3a8)
                PersonActionStart(g, f[1]);
    // Each guest passes this test once every 512 ticks, when the low 9 bits of its index match
    // those of the tick count. This spreads litter checks over many ticks.
    if ((g.index & 511) == (gGameState.scenarioTicks & 511)) {
        const int litter = LowestItem(g.items, PersonItemsLitter);
        // Drops the lowest held litter item with a chance of 0x1001 in 65536, but only when off
        // land.
        if (litter >= 0 && !PersonOnLand(g) && Random16() <= 0x1000) {
            g.items &= static_cast<uint16_t>(~(1 << litter));
            g.redrawFlags |= PersonRedrawItems;
            LitterDrop(g, static_cast<uint8_t>(litter));
        }
    }
}

// A walking guest at a tile centre.
void GuestArrived(Person& g)
{
    // Land covered by water above the land makes the guest fall from the water's height instead of
    // walking on.
    if (PersonOnLand(g)) {
        const MapLandHeight lh = MapGetLandHeight(g.x, g.y);
        if (lh.water != 0) {
            PersonSpriteMove(g, g.x, g.y, static_cast<int16_t>(lh.water));
            PersonStateChange(g, PersonStateFalling);
            return;
        }
    }
    GuestUpdateLostCounter(g);
    GuestUpdateRideSearchTimer(g);
    GuestUpdateExitSearchTimer(g);
    // The counters above run on land too; the bench, bin and vandal checks need a path under the
    // guest.
    if (PersonOnLand(g)) return;
    MapElement* path = FootpathUnder(g);
    if (!path) return;
    const bool holdsFood = (g.items & PersonItemsFoodOrDrink) != 0;
    // Sits when holding food while hungry or unhappy (below 128), when nausea is above 170, or
    // when energy is 50 or less. A failed sit still lets the bin and vandal checks run.
    if ((holdsFood && (g.hunger < 128 || g.happiness < 128)) || g.nausea > 170 || g.energy <= 50)
        if (TrySit(g, *path)) return;
    if ((g.items & PersonItemsLitter) && TryBin(g, *path)) return;
    TryVandalise(g, *path);
}

}  // namespace

// The footing check comes first, so a person who has lost footing takes no step. State is checked
// again after the step, so arrival actions run only for a guest still in Walking.
void PersonUpdateWalking(Person& g)
{
    if (!PersonCheckFooting(g)) return;
    if (g.personKind == PersonKindGuest) GuestBeforeStep(g);
    const WalkStep step = PersonWalkStep(g);
    if ((step.flags & WalkStepArrived) && g.personKind == PersonKindGuest && g.state == PersonStateWalking)
        GuestArrived(g);
}

// Approach walks to the seat, then snaps the guest onto the exact seat point. There waits out
// sitTimer, with small seated actions along the way.
void PersonUpdateSitting(Person& g)
{
    if (g.subState == PersonSpotStepApproach) {
        if (!PersonCheckFooting(g)) return;
        int16_t x, y;
        if (PersonStepToDestination(g, x, y)) {
            PersonSpriteMove(g, x, y, PersonHeightAt(g, x, y));
            return;
        }
        const int16_t sx = static_cast<int16_t>(g.nextTileX + PersonPathSeatOffsets[g.stateVar & 7][0]);
        const int16_t sy = static_cast<int16_t>(g.nextTileY + PersonPathSeatOffsets[g.stateVar & 7][1]);
        PersonSpriteMove(g, sx, sy, PersonHeightAt(g, sx, sy));
        // Faces away from the bench's side: side 1 gives ((1 + 2) & 3) * 8 = 24.
        g.direction = static_cast<uint8_t>((((g.stateVar & 3) + 2) & 3) * 8);
        HoldPose(g, PersonAnimationSeated);
        g.subState = PersonSpotStepThere;
        // Lower energy means a longer sit. Energy 100 gives 29 * 16 + 50 = 514 ticks, and energy
        // above 129 goes negative and is raised to the 50-tick minimum.
        const int timer = (129 - g.energy) * 16 + 50;
        g.sitTimer = static_cast<uint16_t>(timer < 50 ? 50 : timer);
        return;
    }
    // While an action below PersonActionPose runs, the person keeps stepping. When the action ends
    // as PersonActionNone, the seated pose is held again.
    if (g.action < PersonActionPose) {
        int16_t x, y;
        PersonStepToDestination(g, x, y);
        if (g.action == PersonActionNone) HoldPose(g, PersonAnimationSeated);
        return;
    }
    if (g.spriteType == PersonSpriteTypeUmbrella) return;
    // A guest holding food or drink only eats now and then (0x51f in 65536) and its timer does not
    // run down.
    if (g.items & PersonItemsFoodOrDrink) {
        if (Random16() <= 0x51e) PersonActionStart(g, PersonActionSitEat);
        return;
    }
    if (g.spriteType != PersonSpriteTypeBalloon) {
        const uint32_t r = RandomNext();
        // A seated action starts with a chance of 0x84 in 65536. Bit 30 picks eating over bit 31's
        // wave; with neither bit set the guest looks.
        if ((r & 0xffff) <= 0x83) {
            uint8_t action = PersonActionSitLook;
            if (r & 0x80000000u) action = PersonActionSitWave;
            if (r & 0x40000000u) action = PersonActionSitEat;
            PersonActionStart(g, action);
            return;
        }
    }
    if (g.sitTimer > 0) --g.sitTimer;
    if (g.sitTimer != 0) return;
    // Time is up: the guest walks again toward its tile's centre, with a wider tolerance of 5.
    PersonStateChange(g, PersonStateWalking);
    g.action = PersonActionNone;
    PersonUpdateAnimation(g);
    g.destinationX = static_cast<uint16_t>(g.nextTileX + 16);
    g.destinationY = static_cast<uint16_t>(g.nextTileY + 16);
    g.destinationTolerance = 5;
}

// Approach walks to the bin side and There empties the guest's litter once its action is done. The
// state then always returns to ResumeWalking, even when the bin is gone.
void PersonUpdateUsingBin(Person& g)
{
    if (g.subState == PersonSpotStepApproach) {
        if (!PersonCheckFooting(g)) return;
        int16_t x, y;
        if (PersonStepToDestination(g, x, y)) {
            PersonSpriteMove(g, x, y, PersonHeightAt(g, x, y));
            return;
        }
        g.subState = PersonSpotStepThere;
        return;
    }
    if (g.action < PersonActionPose) {
        int16_t x, y;
        PersonStepToDestination(g, x, y);
        return;
    }
    MapElement* path = FootpathUnder(g);
    if (path && (AdditionFlags(*path) & FootpathAdditionLitterBin)) {
        const uint8_t side = g.stateVar & 3;
        uint8_t capacity = (PathRideGet(*path) >> (side * 2)) & 3;
        // Every litter item is removed. While capacity remains each item goes in the bin,
        // otherwise it is dropped as litter. scenarioTicks is fixed within the loop, so either
        // each binned item takes one unit of capacity (ticks with low 3 bits 0) or none does. For
        // example, capacity 2 with three items on such a tick: two are binned and one is dropped.
        for (int item = LowestItem(g.items, PersonItemsLitter); item >= 0;
             item = LowestItem(g.items, PersonItemsLitter)) {
            g.items &= static_cast<uint16_t>(~(1 << item));
            if (capacity != 0) {
                if ((gGameState.scenarioTicks & 7) == 0) --capacity;
            } else {
                LitterDrop(g, static_cast<uint8_t>(item));
            }
        }
        g.redrawFlags |= PersonRedrawItems;
        const uint8_t mask = static_cast<uint8_t>(3 << (side * 2));
        // Writes the remaining capacity back into this side's 2-bit field, leaving the other
        // sides' fields as they were.
        PathRideSet(*path, static_cast<uint8_t>((PathRideGet(*path) & ~mask) | (capacity << (side * 2))));
        MapInvalidateTileZoom0(g.nextTileX, g.nextTileY, path->baseHeight * 4 + 32, path->baseHeight * 4);
    }
    PersonStateChange(g, PersonStateResumeWalking);
    PersonSetWalkStyle(g, PersonWalkStyleNormal);
}
