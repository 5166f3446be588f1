// The table of every ride type's drawing; ride types not drawn yet have none.
#include "trackdraw/FlatRideBase.h"
#include "trackdraw/TrackPaintBlocks.h"
#include "rides/RideTables.h"
#include "trackdraw/TrackPaintRows.h"

const TrackPaintElementTable* TrackPaintTable[TrackPaintRideTypeCount];

namespace {

// The coasters' tables are generated from their rows, the most work of all:
// each is built when its ride type is first drawn, not at start.
struct CoasterBuild {
    uint8_t rideType;
    const TrackPaintElementTable* table;
    void (*build)();
};
const CoasterBuild CoasterBuilds[] = {
    {RideTypeWoodenCoaster, &WoodenCoasterPaintTable, WoodenCoasterPaintBuild},
    {RideTypeSteelCoaster, &SteelCoasterPaintTable, SteelCoasterPaintBuild},
    {RideTypeSteelCorkscrewCoaster, &SteelCorkscrewCoasterPaintTable, SteelCorkscrewCoasterPaintBuild},
    {RideTypeStandUpSteelCoaster, &StandUpCoasterPaintTable, StandUpCoasterPaintBuild},
    {RideTypeSteelMiniCoaster, &SteelMiniCoasterPaintTable, SteelMiniCoasterPaintBuild},
    {RideTypeMineTrainCoaster, &MineTrainCoasterPaintTable, MineTrainCoasterPaintBuild},
    {RideTypeSuspendedCoaster, &SuspendedCoasterPaintTable, SuspendedCoasterPaintBuild},
    {RideTypeInvertedCoaster, &InvertedCoasterPaintTable, InvertedCoasterPaintBuild},
    {RideTypeSuspendedSingleRailCoaster, &SuspendedSingleRailCoasterPaintTable, SuspendedSingleRailCoasterPaintBuild},
    {RideTypeWoodenCrazyRodentCoaster, &WoodenCrazyRodentCoasterPaintTable, WoodenCrazyRodentCoasterPaintBuild},
    {RideTypeSingleRailCoaster, &SingleRailCoasterPaintTable, SingleRailCoasterPaintBuild},
    {RideTypeCarRide, &CarRidePaintTable, CarRidePaintBuild},
    {RideTypeWhoaBelly, &WhoaBellyPaintTable, WhoaBellyPaintBuild},
    {RideTypeBobsledCoaster, &BobsledCoasterPaintTable, BobsledCoasterPaintBuild},
    {RideTypeObservationTower, &ObservationTowerPaintTable, ObservationTowerPaintBuild},
    {RideTypeReverseWhoaBellyCoaster, &ReverseWhoaBellyCoasterPaintTable, ReverseWhoaBellyCoasterPaintBuild},
    {RideTypeVerticalCoaster, &VerticalCoasterPaintTable, VerticalCoasterPaintBuild},
};
bool gCoasterBuilt[sizeof CoasterBuilds / sizeof CoasterBuilds[0]];  // zero before any constructor runs

void CoasterTableBuild(size_t i) {
    if (gCoasterBuilt[i]) return;
    gCoasterBuilt[i] = true;
    CoasterBuilds[i].build();
    TrackPaintTable[CoasterBuilds[i].rideType] = CoasterBuilds[i].table;
}

// The other ride types' tables are little work: all are set together.
void OtherTablesBuild() {
    static bool built;  // zero before any constructor runs
    if (built) return;
    built = true;
    StallPaintTablesSet();
    MazePaintTableSet();
    GentleTrackPaintBuild();
    ChairliftPaintTableSet();
    SpiralSlidePaintTableSet();
    FlatRidePaintTablesBuild();
}

}  // namespace

void TrackPaintTableBuild(uint8_t rideType) {
    static bool ready[TrackPaintRideTypeCount];  // every element drawn asks: one test when built
    if (rideType >= TrackPaintRideTypeCount || ready[rideType]) return;
    ready[rideType] = true;
    for (size_t i = 0; i < sizeof CoasterBuilds / sizeof CoasterBuilds[0]; i++)
        if (CoasterBuilds[i].rideType == rideType) return CoasterTableBuild(i);
    OtherTablesBuild();
}

void TrackPaintTablesBuild() {
    for (size_t i = 0; i < sizeof CoasterBuilds / sizeof CoasterBuilds[0]; i++) CoasterTableBuild(i);
    OtherTablesBuild();
}
