// Handymen at work and every member on patrol: finding a job on the tile
// just reached, then mowing, sweeping, emptying bins and watering.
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
#include "people/Staff.h"
#include "people/StaffShared.h"
#include "ui/Window.h"
#include "world/Footpath.h"
#include "engine/PathElement.h"
#include "world/SmallScenery.h"
#include "world/Surface.h"
#include "people/PersonAnimations.h"
#include <cstdlib>

using namespace staff;

namespace {

// Eight tile-relative points that the mower visits in order, with stateVar as the index. The x
// pairs step 28, 20, 12, 4 while y swings between 28 and 4, so the tile is crossed in
// back-and-forth strips.
constexpr uint8_t MowingPoints[8][2] = {{28, 28}, {28, 4}, {20, 4}, {20, 28}, {12, 28}, {12, 4}, {4, 4}, {4, 28}};
constexpr uint8_t MowingPointCount = 8;
// Where the member stands to water the plant in direction d. It uses the same d index as
// TileOffsets in WaterJob and PersonUpdateWatering.
constexpr uint8_t WateringSpots[8][2] = {{3, 16}, {16, 29}, {29, 16}, {16, 3}, {3, 29}, {29, 29}, {29, 3}, {3, 3}};
// Standing spot for emptying the bin on side 0-3, as an offset from the tile corner. Each spot is
// 5 units from the tile centre (16,16).
constexpr uint8_t BinSideOffsets[4][2] = {{11, 16}, {16, 21}, {21, 16}, {16, 11}};
// MowJob refuses until tilesSinceJob reaches this count. The sweeping, bin and watering states
// reset the count to zero.
constexpr uint8_t MowAfterTiles = 12;
constexpr int LitterJobHeight = 16;
constexpr uint8_t GardenPlantFlag = 0x40;
constexpr uint8_t GardenThirstyAge = 55;
constexpr uint8_t GardenThirstySideAge = 40;
// A garden plant counts as within reach when its base height is within this many units of z, on
// either side.
constexpr int GardenHeightRange = 8;
// Each bin side holds a two-bit value. BinJob only acts on BinFull, and PersonUpdateEmptyingBin
// writes BinEmpty back.
constexpr uint8_t BinFull = 0;
constexpr uint8_t BinEmpty = 3;
// Action frames at which sweeping removes the litter and emptying resets the bin.
constexpr uint8_t SweepFrame = 8;
constexpr uint8_t EmptyBinFrame = 11;

// Only grass terrain qualifies, and it needs a bit of 0x06 set in its grass value.
bool LongGrass(const MapElement& land) { return SurfaceTerrainGet(land) == TerrainGrass && (SurfaceGrassGet(land) & 0x06); }

// The path's ride field packs four two-bit bin values, with side 0 in the low bits. For example,
// side 2 reads bits 4-5.
uint8_t BinCapacity(const MapElement& path, uint8_t side) { return (PathRideGet(path) >> (side * 2)) & 3; }

bool HasBin(const MapElement& path)
{
    // Addition 0 means none. An index at or past FootpathAdditionCount is rejected before the
    // table is read.
    const uint8_t a = PathAdditionGet(path);
    return a != 0 && a < FootpathAdditionCount && (FootpathAdditionTable[a].flags & FootpathAdditionLitterBin);
}

// A garden plant on the tile within reach of height z, or null.
MapElement* GardenPlantAt(int32_t x, int32_t y, uint8_t z)
{
    if (!OnMap(x, y)) return nullptr;
    MapElement* e = MapGetTileElements(x, y);
    if (!e) return nullptr;
    // Walks the tile's element run until the run-end marker and returns the first match. Off-map
    // tiles and tiles with no elements give null earlier.
    for (;; ++e) {
        if (MapElementTypeOf(*e) == MapElementTypeSmallScenery && std::abs(e->baseHeight - z) <= GardenHeightRange &&
            (SmallSceneryTypeFlagsGet(SmallSceneryTypeOf(*e)) & GardenPlantFlag))
            return e;
        if (MapElementRunEnds(e)) return nullptr;
    }
}

// Puts the member on the approach sub-state with the job's stateVar. It then changes state and
// sets the target and the tolerance within which arrival counts.
void JobStart(Person& p, uint8_t state, uint8_t stateVar, int32_t x, int32_t y, uint8_t tolerance)
{
    p.subState = PersonSpotStepApproach;
    p.stateVar = stateVar;
    PersonStateChange(p, state);
    p.destinationX = static_cast<uint16_t>(x);
    p.destinationY = static_cast<uint16_t>(y);
    p.destinationTolerance = tolerance;
}

bool LitterJob(Person& p)
{
    uint16_t index = gSpriteBuckets[SpriteBucketOf(p.x, p.y)];
    // Only the bucket of the member's own position is searched. The guard stops the walk after
    // SpriteCount links even if the chain never reaches SpriteIndexNone.
    for (int guard = 0; index != SpriteIndexNone && guard < SpriteCount; ++guard) {
        const Sprite* s = SpriteGet(index);
        if (!s) break;
        index = s->nextInBucket;
        if (s->type != SpriteTypeLitter || std::abs(s->z - p.z) > LitterJobHeight) continue;
        // The litter must lie on the tile just reached, because masking with ~31 rounds a
        // coordinate down to its 32-unit tile corner. For example, x 75 becomes 64 and so matches
        // a nextTileX of 64.
        if ((s->x & ~31) != p.nextTileX || (s->y & ~31) != p.nextTileY) continue;
        JobStart(p, PersonStateSweeping, 0, s->x, s->y, 5);
        return true;
    }
    return false;
}

bool MowJob(Person& p)
{
    if (p.tilesSinceJob < MowAfterTiles || !OnLand(p)) return false;
    const MapElement* land = SurfaceFind(p.nextTileX, p.nextTileY);
    if (!land || !LongGrass(*land)) return false;
    // The walk starts at the first mowing point. For example, tile (64,96) gives the destination
    // (92,124).
    JobStart(p, PersonStateMowing, 0, p.nextTileX + MowingPoints[0][0], p.nextTileY + MowingPoints[0][1], 3);
    return true;
}

bool BinJob(Person& p)
{
    const MapElement* path = PathUnder(p);
    if (!path || !HasBin(*path)) return false;
    // Sides are checked in order 0-3, and the first full bin whose edge bit is clear wins. The
    // side is kept in stateVar for PersonUpdateEmptyingBin.
    for (uint8_t side = 0; side < 4; ++side) {
        if ((PathEdges(*path) & (1 << side)) || BinCapacity(*path, side) != BinFull) continue;
        JobStart(p, PersonStateEmptyingBin, side, p.nextTileX + BinSideOffsets[side][0],
                 p.nextTileY + BinSideOffsets[side][1], 3);
        return true;
    }
    return false;
}

bool WaterJob(Person& p)
{
    // A random start direction makes the scan wrap around all eight neighbours. For example, start
    // 6 checks 6, 7, 0, 1 and on to 5.
    const uint8_t start = RandomNext() & 7;
    for (int k = 0; k < 8; ++k) {
        const uint8_t d = (start + k) & 7;
        const MapElement* plant =
            GardenPlantAt(p.nextTileX + TileOffsets[d][0], p.nextTileY + TileOffsets[d][1], p.nextTileZ);
        // Directions 0-3 need an age of at least 40, and directions 4-7 need at least 55.
        if (!plant || SmallSceneryAgeGet(*plant) < (d < 4 ? GardenThirstySideAge : GardenThirstyAge)) continue;
        JobStart(p, PersonStateWatering, d, p.nextTileX + WateringSpots[d][0], p.nextTileY + WateringSpots[d][1], 3);
        return true;
    }
    return false;
}

void HandymanLookForJob(Person& p)
{
    // Jobs are tried in a fixed priority: litter, then mowing, then bins, then watering. Each is
    // tried only if the orders include it, and the first job that starts ends the search.
    if ((p.staffOrders & StaffOrderSweep) && LitterJob(p)) return;
    if ((p.staffOrders & StaffOrderMow) && MowJob(p)) return;
    if ((p.staffOrders & StaffOrderEmptyBins) && BinJob(p)) return;
    if (p.staffOrders & StaffOrderWater) WaterJob(p);
}

}  // namespace

void PersonUpdatePatrolling(Person& p)
{
    if (!PersonCheckFooting(p)) return;
    // A job is only sought on arriving at a tile, and only if the step left the member still
    // patrolling.
    if (!(PersonWalkStep(p).flags & WalkStepArrived) || p.state != PersonStatePatrolling) return;
    if (OnLand(p)) {
        const MapLandHeight lh = MapGetLandHeight(p.x, p.y);
        // Land under water puts the member at water level and switches them to falling, so no job
        // is sought.
        if (lh.water != 0) {
            MoveTo(p, p.x, p.y, static_cast<int16_t>(lh.water));
            PersonStateChange(p, PersonStateFalling);
            return;
        }
    }
    if (p.staffType == StaffTypeHandyman) HandymanLookForJob(p);
}

void PersonUpdateMowing(Person& p)
{
    if (!PersonCheckFooting(p)) return;
    int16_t x, y;
    // While still stepping toward the current point, the member follows the land height.
    if (PersonStepToDestination(p, x, y)) {
        MoveTo(p, x, y, static_cast<int16_t>(MapGetLandHeight(x, y).land));
        return;
    }
    if (p.stateVar == 0) PersonSetWalkStyle(p, PersonWalkStyleWorking);
    // Arriving at point n makes stateVar n+1. Arriving at point 6 cuts the grass and heads for
    // point 7. Arriving at point 7 makes stateVar 8, which ends the job.
    ++p.stateVar;
    if (p.stateVar >= MowingPointCount) {
        ResumeWalking(p);
        return;
    }
    if (p.stateVar == MowingPointCount - 1) {
        MapElement* land = SurfaceFind(p.nextTileX, p.nextTileY);
        if (land && SurfaceTerrainGet(*land) == TerrainGrass) {
            SurfaceGrassSet(*land, 0);
            // Redraws the tile from the land's base height times 4 up to 16 above that.
            MapInvalidateTileZoom0(p.nextTileX, p.nextTileY, land->baseHeight * 4 + 16, land->baseHeight * 4);
            StatAdd(p, p.spentOnEntry);
        }
    }
    p.destinationX = static_cast<uint16_t>(p.nextTileX + MowingPoints[p.stateVar][0]);
    p.destinationY = static_cast<uint16_t>(p.nextTileY + MowingPoints[p.stateVar][1]);
}

void PersonUpdateSweeping(Person& p)
{
    // Resetting the count makes MowJob wait another MowAfterTiles tiles.
    p.tilesSinceJob = 0;
    // stateVar 0 steps onto the spot and starts the action. Later calls wait for the sweep frame
    // and end the job once the action reaches PersonActionPose or above.
    if (p.stateVar == 0) {
        if (!PersonCheckFooting(p) || StepOnFooting(p)) return;
        PersonActionStart(p, PersonActionSweep);
        p.stateVar = 1;
        return;
    }
    if (ActionReaches(p, SweepFrame)) {
        LitterSweepAt(p.x, p.y, p.z);
        StatAdd(p, p.spentOnFood);
    }
    if (p.action >= PersonActionPose) ResumeWalking(p);
}

void PersonUpdateEmptyingBin(Person& p)
{
    p.tilesSinceJob = 0;
    if (p.subState == PersonSpotStepApproach) {
        if (!PersonCheckFooting(p) || StepOnFooting(p)) return;
        // Faces the bin side: side times 8 gives direction 0, 8, 16 or 24.
        p.direction = static_cast<uint8_t>((p.stateVar & 3) * 8);
        PersonActionStart(p, PersonActionEmptyBin);
        p.subState = PersonSpotStepThere;
        return;
    }
    if (ActionReaches(p, EmptyBinFrame)) {
        MapElement* path = PathUnder(p);
        // The bin is checked again because the path may have changed since BinJob.
        if (path && HasBin(*path)) {
            const uint8_t side = p.stateVar & 3;
            const uint8_t mask = static_cast<uint8_t>(3 << (side * 2));
            // Clears only this side's two bits and writes BinEmpty there. For example, side 1 uses
            // mask 0x0C and writes 3<<2.
            PathRideSet(*path, static_cast<uint8_t>((PathRideGet(*path) & ~mask) | (BinEmpty << (side * 2))));
            MapInvalidateTileZoom0(p.nextTileX, p.nextTileY, path->baseHeight * 4 + 32, path->baseHeight * 4);
            StatAdd(p, p.spentOnShops);
        }
    }
    if (p.action >= PersonActionPose) ResumeWalking(p);
}

void PersonUpdateWatering(Person& p)
{
    p.tilesSinceJob = 0;
    if (p.subState == PersonSpotStepApproach) {
        if (!PersonCheckFooting(p) || StepOnFooting(p)) return;
        p.direction = static_cast<uint8_t>((p.stateVar & 3) * 8);
        PersonActionStart(p, PersonActionWater);
        p.subState = PersonSpotStepThere;
        return;
    }
    int16_t x, y;
    PersonStepToDestination(p, x, y);
    // The plant is looked up again only once the action has ended. Setting its age to 0 puts it
    // back under the thresholds that WaterJob compares against.
    if (p.action < PersonActionPose) return;
    const uint8_t d = p.stateVar & 7;
    const int32_t tx = p.nextTileX + TileOffsets[d][0], ty = p.nextTileY + TileOffsets[d][1];
    if (MapElement* plant = GardenPlantAt(tx, ty, p.nextTileZ)) {
        SmallSceneryAgeSet(*plant, 0);
        MapInvalidateTileZoom0(tx, ty, plant->clearanceHeight * 4, plant->baseHeight * 4);
        StatAdd(p, p.spentOnRides);
    }
    ResumeWalking(p);
}
