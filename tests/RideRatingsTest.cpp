// The ratings walk over a small oval laid tile by tile, and the ride value.
#include <algorithm>
#include <array>
#include <vector>
#include "RideFixture.h"
#include "rides/RideRatings.h"
#include "engine/PathElement.h"

namespace {
// The oval: six single-tile pieces of ride 0 going round a 3 x 2 block.
struct OvalPiece {
    int tx, ty;
    uint8_t dir, piece;
};
constexpr OvalPiece Oval[6] = {
    {10, 10, 2, 2},    // start: station
    {11, 10, 2, 1},    // station
    {12, 10, 1, 99},   // brakes
    {12, 11, 0, 0},
    {11, 11, 0, 100},  // booster
    {10, 11, 3, 0},
};
bool gOvalOpen;   // the joint from the last piece back to the first is missing
int gCalculations;
std::array<uint16_t, RideRatingsCounterCount> gSeen;

int OvalIndex(const TrackPosition& at) {
    for (int i = 0; i < 6; i++) {
        if (Oval[i].tx * 32 == at.x && Oval[i].ty * 32 == at.y) return i;
    }
    return -1;
}
bool OvalStep(const TrackPosition& at, TrackPosition* out, int step) {
    const int i = OvalIndex(at);
    if (i < 0) return false;
    if (gOvalOpen && ((step > 0 && i == 5) || (step < 0 && i == 0))) return false;
    const OvalPiece& p = Oval[(i + step + 6) % 6];
    out->x = static_cast<int16_t>(p.tx * 32);
    out->y = static_cast<int16_t>(p.ty * 32);
    out->element = RideFixture::FindTrack(p.tx, p.ty);
    return out->element != nullptr;
}
bool OvalNext(const TrackPosition& at, TrackPosition* out) { return OvalStep(at, out, 1); }
bool OvalPrevious(const TrackPosition& at, TrackPosition* out) { return OvalStep(at, out, -1); }
void Calculator(uint8_t) {
    gCalculations++;
    for (int i = 0; i < RideRatingsCounterCount; i++) gSeen[i] = gGameState.rideRatingsState.counters[i];
}

class RideRatings : public RideFixture {
protected:
    void SetUp() override {
        RideFixture::SetUp();
        gOvalOpen = false;
        gCalculations = 0;
        gSeen = {};
        gRideRatingsWalk = {OvalNext, OvalPrevious};
        for (auto& c : RideRatingsTable) c = Calculator;
        Ride& r = MakeRide(0, RideTypeWoodenCoaster);
        r.stationStarts[0] = 10 | 10 << 8;
        r.stationHeights[0] = Land;
        for (const OvalPiece& p : Oval) AddTrack(p.tx, p.ty, p.dir, p.piece, 0);
        // Surroundings: water at level 1 under the fourth piece, a queue line
        // on top of the second, another ride's track 4 units above the fifth,
        // scenery beside the brakes and a footpath beside the start.
        MapGetTileElements(12 * 32, 11 * 32)->data[1] |= 1;
        AddElement(11, 10, MapElementTypePath, 0, Land + 2, Land + 4)->data[0] = FootpathTypeQueue << 4;
        AddTrack(11, 11, 1, 0, 1, Land + 6, Land + 8);
        AddElement(13, 10, MapElementTypeSmallScenery, 0, Land, Land + 4);
        AddElement(10, 9, MapElementTypePath, 0, Land, Land + 4)->data[0] = 1 << 4;
        gGameState.rideRatingsState.ride = 254;
    }
    const RideRatingsWalk savedWalk = gRideRatingsWalk;
    std::array<RideRatingsCalculator, RideTypeCount> savedTable = std::to_array(RideRatingsTable);
    void TearDown() override {
        gRideRatingsWalk = savedWalk;
        std::copy(savedTable.begin(), savedTable.end(), RideRatingsTable);
    }
    // Steps until the walk hands over to the next ride; the number of steps.
    static int RunOneRide() {
        int steps = 0;
        do {
            RideRatingsUpdate();
            steps++;
        } while (gGameState.rideRatingsState.step != RideRatingsStepNextRide && steps < 1000);
        return steps;
    }
};

std::array<uint16_t, RideRatingsCounterCount> Counters(std::initializer_list<std::pair<int, uint16_t>> set) {
    std::array<uint16_t, RideRatingsCounterCount> c{};
    for (auto [i, v] : set) c[i] = v;
    return c;
}
}  // namespace

// Path beside: the footpath beside the start, and the queue line beside the
// brakes and the booster (it lies on the tile between them).
TEST_F(RideRatings, ClosedOvalScoresEachPieceOnce) {
    EXPECT_EQ(RunOneRide(), 9);  // next ride, initialise, six pieces, calculate
    EXPECT_EQ(gCalculations, 1);
    const auto expected = Counters({{RideRatingsPiecesScored, 6}, {RideRatingsWaterBelow, 1},
                                    {RideRatingsWaterJustBelow, 1}, {RideRatingsTrackAtLand, 6},
                                    {RideRatingsQueueOver, 1}, {RideRatingsOtherTrackOnTile, 1},
                                    {RideRatingsOtherTrackClose, 1}, {RideRatingsSceneryBeside, 1},
                                    {RideRatingsPathBeside, 3}, {RideRatingsBrakesPieces, 1},
                                    {RideRatingsBoosterPieces, 1}});
    EXPECT_EQ(gSeen, expected);
}

TEST_F(RideRatings, OpenTrackScoresItsStartTwice) {
    gOvalOpen = true;
    EXPECT_EQ(RunOneRide(), 11);  // six forwards, begin backwards, the start again
    EXPECT_EQ(gCalculations, 1);
    EXPECT_EQ(gSeen[RideRatingsPiecesScored], 7);
    EXPECT_EQ(gSeen[RideRatingsTrackAtLand], 7);
    EXPECT_EQ(gSeen[RideRatingsPathBeside], 4);
    EXPECT_EQ(gSeen[RideRatingsBrakesPieces], 1);
}

TEST_F(RideRatings, PieceRemovedMidWalkEndsWithoutCalculation) {
    for (int i = 0; i < 4; i++) RideRatingsUpdate();  // next, initialise, two pieces
    MapElementRemove(FindTrack(12, 10));
    RideRatingsUpdate();
    EXPECT_EQ(gGameState.rideRatingsState.step, RideRatingsStepNextRide);
    EXPECT_EQ(gCalculations, 0);
    RideRatingsUpdate();
    EXPECT_EQ(gGameState.rideRatingsState.ride, 1);
}

TEST_F(RideRatings, ClosedRideIsAbandonedAndOthersAreSkipped) {
    for (int i = 0; i < 3; i++) RideRatingsUpdate();
    gGameState.rides[0].status = RideStatusClosed;
    RideRatingsUpdate();
    EXPECT_EQ(gGameState.rideRatingsState.step, RideRatingsStepNextRide);
    // A whole pass over 255 free or closed records takes 255 steps.
    for (int i = 0; i < 255; i++) RideRatingsUpdate();
    EXPECT_EQ(gGameState.rideRatingsState.ride, 0);
    EXPECT_EQ(gGameState.rideRatingsState.step, RideRatingsStepNextRide);
    EXPECT_EQ(gCalculations, 0);
}

TEST_F(RideRatings, MazeCalculatesAtOnceAndStationlessRideNever) {
    Ride& maze = MakeRide(0, RideTypeMaze);
    maze.stationStarts[0] = 10 | 10 << 8;
    EXPECT_EQ(RunOneRide(), 3);
    EXPECT_EQ(gCalculations, 1);
    EXPECT_EQ(gSeen, Counters({}));

    MakeRide(1, RideTypeWoodenCoaster);  // no station
    EXPECT_EQ(RunOneRide(), 2);
    EXPECT_EQ(gCalculations, 1);
}

TEST_F(RideRatings, CalculationStoresTheValue) {
    gGameState.rides[0].excitement = 500;
    gGameState.rides[0].intensity = 400;
    gGameState.rides[0].nausea = 300;
    RunOneRide();
    EXPECT_EQ(gGameState.rides[0].value, 67);  // 24 + 11 + 2, new: + 30
}

TEST(RideValue, ByAgeSharedTypeAndSign) {
    struct Case {
        uint8_t type;
        uint16_t e, i, n, age;
        bool twin;
        uint16_t value;
    };
    // Wooden coaster factors 50, 30, 10: 500, 400, 300 give 24 + 11 + 2 = 37.
    const Case cases[] = {
        {RideTypeWoodenCoaster, 500, 400, 300, 0, false, 67},
        {RideTypeWoodenCoaster, 500, 400, 300, 4, false, 67},
        {RideTypeWoodenCoaster, 500, 400, 300, 5, false, 47},
        {RideTypeWoodenCoaster, 500, 400, 300, 12, false, 47},
        {RideTypeWoodenCoaster, 500, 400, 300, 13, false, 37},
        {RideTypeWoodenCoaster, 500, 400, 300, 40, false, 28},
        {RideTypeWoodenCoaster, 500, 400, 300, 104, false, 12},
        {RideTypeWoodenCoaster, 500, 400, 300, 128, false, 3},
        {RideTypeWoodenCoaster, 500, 400, 300, 13, true, 28},
        // Railroad nausea factor -10: -320000 >> 15 rounds down to -10, kept at 0.
        {RideTypeMiniatureRailroad, 0, 0, 1000, 13, false, 0},
    };
    for (const Case& c : cases) {
        std::memset(&gGameState, 0, sizeof gGameState);
        RidesReset();
        Ride& r = gGameState.rides[3];
        r.type = c.type;
        r.excitement = c.e;
        r.intensity = c.i;
        r.nausea = c.n;
        gGameState.date.months = 200;
        r.monthBuilt = static_cast<uint16_t>(200 - c.age);
        if (c.twin) gGameState.rides[9].type = c.type;
        EXPECT_EQ(RideComputeValue(3), c.value) << "age " << c.age << " type " << int(c.type);
    }
}

// A vertical loop at the map's corner: the tile ahead and one side tile lie
// off the map and are passed over.
TEST_F(RideRatings, LoopAtTheMapEdgeLooksOnlyAtTilesOnTheMap) {
    Ride& r = MakeRide(0, RideTypeWoodenCoaster);
    r.stationStarts[0] = 127;
    r.stationHeights[0] = Land;
    AddTrack(127, 0, 2, 40, 0);
    AddTrack(127, 0, 1, 0, 1, Land + 8, Land + 10);  // another ride across, 8 above
    AddElement(127, 0, MapElementTypePath, 0, Land + 4, Land + 6)->data[0] = 1 << 4;
    RunOneRide();  // no joints: the piece is scored forwards and backwards
    EXPECT_EQ(gSeen, Counters({{RideRatingsPiecesScored, 2}, {RideRatingsTrackAtLand, 2},
                               {RideRatingsOtherTrackOnTile, 2}, {RideRatingsOtherTrackClose, 2},
                               {RideRatingsLoopCrossingTrack, 2}, {RideRatingsLoopPathAbove, 2}}));
}
