// The table of every ride type's drawing; ride types not drawn yet have none.
#include "trackdraw/FlatRideBase.h"
#include "trackdraw/TrackPaintBlocks.h"
#include "rides/RideTables.h"
#include "trackdraw/TrackPaintRows.h"

const TrackPaintElementTable* TrackPaintTable[TrackPaintRideTypeCount] = {
    &WoodenCoasterPaintTable, &StandUpCoasterPaintTable, &SuspendedCoasterPaintTable, &InvertedCoasterPaintTable,
    &SteelMiniCoasterPaintTable, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, &SteelCoasterPaintTable, nullptr, &MineTrainCoasterPaintTable, nullptr,
    &SteelCorkscrewCoasterPaintTable,
};

void TrackPaintTablesBuild() {
    static bool built;  // zero before any constructor runs
    if (built) return;
    built = true;
    WoodenCoasterPaintBuild();
    StallPaintTablesSet();
    MazePaintTableSet();
    SteelCoasterPaintBuild();
    SteelCorkscrewCoasterPaintBuild();
    StandUpCoasterPaintBuild();
    SteelMiniCoasterPaintBuild();
    MineTrainCoasterPaintBuild();
    SuspendedCoasterPaintBuild();
    InvertedCoasterPaintBuild();
    const struct {
        uint8_t rideType;
        const TrackPaintElementTable* table;
        void (*build)();
    } generated[] = {
        {RideTypeSuspendedSingleRailCoaster, &SuspendedSingleRailCoasterPaintTable,
         SuspendedSingleRailCoasterPaintBuild},
        {RideTypeWoodenCrazyRodentCoaster, &WoodenCrazyRodentCoasterPaintTable, WoodenCrazyRodentCoasterPaintBuild},
        {RideTypeSingleRailCoaster, &SingleRailCoasterPaintTable, SingleRailCoasterPaintBuild},
        {RideTypeCarRide, &CarRidePaintTable, CarRidePaintBuild},
        {RideTypeWhoaBelly, &WhoaBellyPaintTable, WhoaBellyPaintBuild},
        {RideTypeBobsledCoaster, &BobsledCoasterPaintTable, BobsledCoasterPaintBuild},
        {RideTypeObservationTower, &ObservationTowerPaintTable, ObservationTowerPaintBuild},
        {RideTypeReverseWhoaBellyCoaster, &ReverseWhoaBellyCoasterPaintTable, ReverseWhoaBellyCoasterPaintBuild},
        {RideTypeVerticalCoaster, &VerticalCoasterPaintTable, VerticalCoasterPaintBuild},
    };
    for (const auto& g : generated) {
        g.build();
        TrackPaintTable[g.rideType] = g.table;
    }
    GentleTrackPaintBuild();
    ChairliftPaintTableSet();
    SpiralSlidePaintTableSet();
    FlatRidePaintTablesBuild();
}

// Built before main, so that a caller indexing the table directly finds it
// whole; the rows are constant data, ready before any constructor runs.
static const bool gTrackPaintTablesReady = (TrackPaintTablesBuild(), true);
