// The ratings calculators: a wooden coaster worked by hand from its test
// results, flat rides, a maze, a stall, and the shared parts' clamps.
#include "RideFixture.h"
#include "rides/RideRatingCalc.h"
#include "rides/RideRatings.h"

namespace {
constexpr int32_t Unit = 0x10000;

class RideRatingCalc : public RideFixture {
protected:
    // Station at tile (10, 10) with two scenery items in reach: scenery value 10.
    static Ride& Measured(uint8_t type) {
        Ride& r = MakeRide(0, type);
        r.stationStarts[0] = 10 | 10 << 8;
        r.stationHeights[0] = Land;
        r.stationCount = 1;
        r.trainCount = 2;
        r.carsPerTrain = 4;
        r.flags = RideFlagTestComplete;
        r.lengths[0] = 400 * Unit;
        r.maxSpeed = 12 * Unit;
        r.averageSpeed = 6 * Unit;
        r.times[0] = 100;
        r.maxPositiveVerticalG = 300;
        r.maxNegativeVerticalG = -50;
        r.maxLateralG = 120;
        r.turnCountFlat = 1 << 8;  // one long flat turn
        r.drops = 3 | 1 << 6;      // three drops, one lift hill
        r.highestDrop = 30;
        r.inversions = 0xE0;       // stale shelter bits
        r.reliabilityLoss = 1;
        AddElement(11, 12, MapElementTypeSmallScenery, 0, Land, Land + 4);
        AddElement(6, 15, MapElementTypeLargeScenery, 0, Land, Land + 4);
        return r;
    }
    static void Rate() { RideRatingsTable[gGameState.rides[0].type](0); }
};

// Hand-worked: length 5, cars 8, speeds 8 + 33 / 76 / 6, time 39; G forces
// 81, 478, 149 weighted to 35, 260, 112; turns 0, 0, 3; drops 24, 39, 25;
// surroundings 50 -> 17; scenery 10 -> 1; base 300, 250, 200.
TEST_F(RideRatingCalc, WoodenCoasterFromItsTestResults) {
    struct Case {
        const char* name;
        void (*tweak)(Ride&);
        uint16_t e, i, n;
    };
    const Case cases[] = {
        {"as measured", [](Ride&) {}, 470, 625, 346},
        {"backwards train, synchronised",
         [](Ride& r) {
             r.vehicleType = 16;
             r.departureFlags = RideDepartureSynchroniseOrMusic;
         },
         517, 705, 426},
        {"three inversions", [](Ride& r) { r.inversions = 3; }, 503, 725, 391},
        // Excitement of the G forces halved; intensity 1402 costs four quarters: 455 -> 145.
        {"lateral G over 310", [](Ride& r) { r.maxLateralG = 320; }, 145, 1402, 852},
        // Drop, speed, negative G, first length and drop count all fail: 1/32 of 433, 567, 312.
        {"no requirement met",
         [](Ride& r) {
             r.highestDrop = 10;
             r.maxSpeed = 9 * Unit + 0xFFFF;
             r.maxNegativeVerticalG = 20;
             r.lengths[0] = 300 * Unit;
             r.lengths[1] = 100 * Unit;
             r.drops = 1 | 1 << 6;
         },
         13, 17, 9},
    };
    for (const Case& c : cases) {
        SetUp();
        Ride& r = Measured(RideTypeWoodenCoaster);
        c.tweak(r);
        Rate();
        EXPECT_EQ(r.excitement, c.e) << c.name;
        EXPECT_EQ(r.intensity, c.i) << c.name;
        EXPECT_EQ(r.nausea, c.n) << c.name;
        EXPECT_EQ(r.reliabilityLoss, 19) << c.name;
        // 10 + 80 lift + 7 length + 20 trains + 12 cars + 40 station = 169.
        EXPECT_EQ(r.runningCost, 105) << c.name;
        EXPECT_EQ(r.windowRedraw & 0x02, 0x02) << c.name;
        EXPECT_EQ(r.inversions >> 5, 0) << c.name;  // nothing underground
    }
}

TEST_F(RideRatingCalc, UntestedTrackedRideKeepsEverythingButBoatHireRuns) {
    Ride& r = Measured(RideTypeWoodenCoaster);
    r.flags = 0;
    r.excitement = 123;
    r.runningCost = 77;
    Rate();
    EXPECT_EQ(r.excitement, 123);
    EXPECT_EQ(r.intensity, RideRatingNone);
    EXPECT_EQ(r.reliabilityLoss, 1);
    EXPECT_EQ(r.runningCost, 77);

    // Boats with vehicle 15: 190 + 20 + 35, surroundings 50 -> 15, scenery 10 -> 3.
    SetUp();
    Ride& boat = Measured(RideTypeBoatHire);
    boat.flags = 0;
    boat.vehicleType = 15;
    Rate();
    EXPECT_EQ(boat.excitement, 263);
    EXPECT_EQ(boat.intensity, 40);
    EXPECT_EQ(boat.nausea, 110);
    EXPECT_EQ(boat.reliabilityLoss, 16);
    EXPECT_EQ(boat.flags, 0);
}

TEST_F(RideRatingCalc, FlatRidesAndMazeMarkTheirOwnResults) {
    struct Case {
        uint8_t type, mode, option, trains;
        uint16_t e, i, n;
        uint8_t loss, shelter;
        uint16_t runningCost;
    };
    const Case cases[] = {
        {RideTypeSwingingShip, RideModeSwing, 10, 1, 202, 240, 241, 16, 0, 31},
        {RideTypeGravitron, RideModeBerserk, 0, 1, 321, 680, 794, 19, 0, 31},
        {RideTypeCinema3D, RideModeFilm3DStormChasers, 0, 1, 400, 265, 125, 13, 7, 31},
        {RideTypeBumperCars, RideModeBumperCar, 30, 4, 240, 65, 35, 16, 7, 43},
        {RideTypeSpiralSlide, RideModeUnlimitedRidesPerAdmission, 0, 1, 193, 160, 115, 16, 2, 31},
        // 150 tiles count as 100; no entrance: the scenery around the start.
        {RideTypeMaze, RideModeMaze, 0, 1, 233, 100, 0, 8, 0, 31},
    };
    for (const Case& c : cases) {
        SetUp();
        Ride& r = Measured(c.type);
        r.flags = 0;
        r.mode = c.mode;
        r.operationOption = c.option;
        r.trainCount = c.trains;
        r.slidePersonOrMazeTiles = 150;
        Rate();
        EXPECT_EQ(r.excitement, c.e) << int(c.type);
        EXPECT_EQ(r.intensity, c.i) << int(c.type);
        EXPECT_EQ(r.nausea, c.n) << int(c.type);
        EXPECT_EQ(r.reliabilityLoss, c.loss) << int(c.type);
        EXPECT_EQ(r.inversions >> 5, c.shelter) << int(c.type);
        EXPECT_EQ(r.runningCost, c.runningCost) << int(c.type);
        EXPECT_EQ(r.flags, RideFlagTestComplete | RideFlagNoTrackMeasurements) << int(c.type);
    }
}

TEST_F(RideRatingCalc, StallOnlyCostsMoney) {
    Ride& r = Measured(RideTypeDrinkStall);
    r.flags = 0;
    Rate();
    EXPECT_EQ(r.runningCost, 31);  // 50 x 10 / 16
    EXPECT_EQ(r.excitement, RideRatingNone);
    EXPECT_EQ(r.reliabilityLoss, 1);
    EXPECT_EQ(r.flags, 0);
    EXPECT_EQ(r.inversions, 0xE0);
}

TEST_F(RideRatingCalc, ReliabilityLossByModeVehicleAndOption) {
    struct Case {
        uint8_t type, mode, vehicle, option, loss;
    };
    const Case cases[] = {
        {RideTypeStandUpSteelCoaster, RideModeContinuousCircuit, 0, 0, 17},
        {RideTypeStandUpSteelCoaster, RideModePoweredLaunch, 0, 0, 22},
        {RideTypeBoatHire, RideModeBoatHire, 9, 0, 7},
        {RideTypeBoatHire, RideModeBoatHire, 11, 0, 0},
        {RideTypeChairlift, RideModeStationToStation, 0, 5, 24},
    };
    for (const Case& c : cases) {
        SetUp();
        Ride& r = Measured(c.type);
        r.mode = c.mode;
        r.vehicleType = c.vehicle;
        r.operationOption = c.option;
        Rate();
        EXPECT_EQ(r.reliabilityLoss, c.loss) << int(c.type) << " mode " << int(c.mode);
    }
}

TEST_F(RideRatingCalc, ChairliftWithOneStationIsNoThrill) {
    Ride& r = Measured(RideTypeChairlift);
    r.stationCount = 2;
    Rate();
    const uint16_t twoStations = r.intensity;
    EXPECT_GT(r.excitement, 0);
    r.stationCount = 1;
    Rate();
    EXPECT_EQ(r.excitement, 0);
    EXPECT_EQ(r.intensity, twoStations / 2);
}

// Shelter is always 7; half the length underground costs three quarters of the excitement.
TEST_F(RideRatingCalc, MonorailShelterAndUnderground) {
    Ride& r = Measured(RideTypeMonorail);
    Rate();
    EXPECT_EQ(r.excitement, 290);
    EXPECT_EQ(r.inversions >> 5, 7);
    r.undergroundLength = 200 * Unit;
    Rate();
    EXPECT_EQ(r.excitement, 73);  // 292 / 4
    EXPECT_EQ(r.intensity, 33);
    EXPECT_EQ(r.nausea, 20);
    EXPECT_EQ(r.inversions >> 5, 7);
}

// Measurements from a damaged file must not wrap into huge ratings or "not rated".
TEST_F(RideRatingCalc, NegativeSumsStoreZero) {
    Ride& r = Measured(RideTypeWoodenCoaster);
    r.maxPositiveVerticalG = -3000;
    r.highestDrop = 0;
    Rate();
    EXPECT_EQ(r.intensity, 0);
    EXPECT_LT(r.excitement, 1000);
    EXPECT_LT(r.nausea, 1000);
}

TEST(RideRatingParts, WeighShiftsByType) {
    EXPECT_EQ(RideRatingWeigh(400, 873), 5);
    EXPECT_EQ(RideRatingWeigh(65536, 65537), 1);  // the 32-bit product wraps
    EXPECT_EQ(RideRatingWeigh(100, -6425), -10);       // negative weights round down
    EXPECT_EQ(RideRatingWeigh(-3, 65536), -3);
}

TEST(RideRatingParts, IntensityPenaltyQuarters) {
    const std::pair<int32_t, int32_t> cases[] = {{999, 1000}, {1000, 750}, {1449, 318}, {1450, 239}, {0xFFFF, 239}};
    for (auto [intensity, excitement] : cases) {
        EXPECT_EQ(RideRatingsIntensityPenalty(1000, intensity), excitement) << intensity;
    }
}

TEST(RideRatingParts, SurroundingsTerms) {
    struct Case {
        int counter;
        uint16_t count;
        int32_t excitement;  // including the 50 of the queue term
    };
    const Case cases[] = {
        {-1, 0, 50},                                  // no queue at all still gives 50
        {RideRatingsQueueBelow, 10, 75},              // capped at 12
        {RideRatingsQueueUnder, 1, 90},               // flat 40
        {RideRatingsPathUnder, 1, 50 + 41},           // biased by 10
        {RideRatingsOwnTrackClose, 9, 50 + 30},       // capped at 5
        {RideRatingsLoopCrossingTrack, 1, 50 + 100},  // biased by 4
        {RideRatingsLoopCrossingTrack, 5, 50 + 120},  // capped at 6
        {RideRatingsInterlockingLoops, 3, 150},
        {RideRatingsWaterBelow, 100, 50 + 39},  // capped at 60
        {RideRatingsBrakesPieces, 10, 50},      // not a surroundings counter
    };
    for (const Case& c : cases) {
        uint16_t counters[RideRatingsCounterCount] = {};
        if (c.counter >= 0) counters[c.counter] = c.count;
        EXPECT_EQ(RideRatingsSurroundings(counters), c.excitement) << c.counter;
    }
}

TEST_F(RideRatingCalc, SceneryAroundTheStation) {
    Ride& r = Measured(RideTypeWoodenCoaster);
    for (int i = 0; i < 60; i++) AddElement(8 + i % 5, 8 + i / 12, MapElementTypeSmallScenery, 0, Land, Land + 2);
    AddElement(16, 10, MapElementTypeSmallScenery, 0, Land, Land + 2);  // out of reach
    EXPECT_EQ(RideRatingsCountScenery(r), 235);                         // 62 capped at 47
    r.stationHeights[0] = Land - 1;  // below the land: underground
    EXPECT_EQ(RideRatingsCountScenery(r), 40);
    // At the map's corner only the tiles on the map are looked at.
    r.stationStarts[0] = 0;
    r.stationHeights[0] = Land;
    AddElement(0, 0, MapElementTypeSmallScenery, 0, Land, Land + 2);
    EXPECT_EQ(RideRatingsCountScenery(r), 5);
    // A maze looks around its entrance.
    r.type = RideTypeMaze;
    r.stationEntrances[0] = 30 | 30 << 8;
    EXPECT_EQ(RideRatingsCountScenery(r), 0);
    r.stationStarts[0] = RideTileNone;
    EXPECT_EQ(RideRatingsCountScenery(r), 0);
}

// A race of three or more karts adds 140 and 50, and 30 and 15 for each lap past the first.
TEST_F(RideRatingCalc, KartRaceBonus) {
    Ride& r = Measured(RideTypeGoKarts);
    r.mode = RideModeRace;
    r.trainCount = 2;
    r.operationOption = 3;
    Rate();
    const uint16_t e = r.excitement, i = r.intensity;
    r.trainCount = 3;
    Rate();
    EXPECT_EQ(r.excitement, e + 200);
    EXPECT_EQ(r.intensity, i + 80);
}

TEST(RideRatingParts, UndergroundEighths) {
    struct Case {
        uint32_t length, underground;
        uint8_t eighths;
    };
    const Case cases[] = {
        {800 * Unit, 0, 0}, {800 * Unit, 99 * Unit, 0}, {800 * Unit, 100 * Unit, 1},
        {800 * Unit, 799 * Unit, 7}, {800 * Unit, 900 * Unit, 7}, {7, 0, 7},
    };
    for (const Case& c : cases) {
        Ride r{};
        r.lengths[2] = c.length;
        r.undergroundLength = c.underground;
        EXPECT_EQ(RideGetUndergroundEighths(r), c.eighths) << c.length << " " << c.underground;
    }
}
}  // namespace
