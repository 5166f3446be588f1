// Breakdown choice, wear by age, income, inspections, fixing, running costs
// and the path checks.
#include "RideFixture.h"
#include <climits>
#include "park/Finance.h"
#include "rides/RideUpdate.h"
#include "world/Entrance.h"
#include "engine/PathElement.h"

namespace {
class RideUpdate : public RideFixture {
protected:
    // Runs the update on a tick that ends in the given low bits.
    static void RunAtTick(uint32_t ticks) {
        // The wear and breakdown checks fire only on some ticks: 256, 512 and 768 are wear ticks
        // in these tests, and 769 is not.
        gGameState.scenarioTicks = ticks;
        RidesUpdate();
    }
};
}  // namespace

TEST_F(RideUpdate, BreakdownChoiceByMaskRainAndRandomByte) {
    struct Case {
        uint8_t type, vehicle, rain, byte;
        int expected;
    };
    // Wooden coaster 0x67: weights 25, 12, 10, 6, 3 (total 56), in rain 25,
    // 12, 10, 6, 30 (83); r = byte x total >> 8.
    const Case cases[] = {
        {RideTypeWoodenCoaster, 0, 0, 0, BreakdownSafetyCutOut},
        {RideTypeWoodenCoaster, 0, 0, 114, BreakdownSafetyCutOut},          // r 24
        {RideTypeWoodenCoaster, 0, 0, 115, BreakdownRestraintsStuckClosed}, // r 25
        {RideTypeWoodenCoaster, 0, 0, 128, BreakdownRestraintsStuckClosed}, // r 28
        {RideTypeWoodenCoaster, 0, 0, 241, BreakdownVehicleMalfunction},    // r 52
        {RideTypeWoodenCoaster, 0, 0, 246, BreakdownStationBrakesFailure},  // r 53
        {RideTypeWoodenCoaster, 0, 0, 255, BreakdownStationBrakesFailure},  // r 55
        {RideTypeWoodenCoaster, 0, 2, 128, BreakdownRestraintsStuckOpen},   // r 41
        {RideTypeWoodenCoaster, 0, 1, 255, BreakdownStationBrakesFailure},  // r 82
        {RideTypeMerryGoRound, 0, 0, 255, BreakdownControlFailure},         // 25 + 3: r 27
        {RideTypeBoatHire, 9, 0, 0, BreakdownVehicleMalfunction},
        {RideTypeBoatHire, 15, 0, 255, BreakdownVehicleMalfunction},
        {RideTypeBoatHire, 0, 0, 0, -1},
        {RideTypeMaze, 0, 0, 0, -1},
    };
    // MakeRide reuses slot 0 for every case; with rain level 2 the total is 83, so byte 128 gives
    // 41, inside the third weight (37 to 46). Boat hire with vehicle 0 and the maze give -1,
    // meaning no breakdown can be chosen.
    for (const Case& c : cases) {
        Ride& r = MakeRide(0, c.type);
        r.vehicleType = c.vehicle;
        gGameState.weather.rainLevel = c.rain;
        // Only the low byte of the draw shows in the traced r values; for example 115 x 56 = 6440,
        // and 6440 >> 8 = 25, so the draw lands just past the 25-weight safety cut-out.
        RandomWillReturn(0xABCDEF00u | c.byte);
        EXPECT_EQ(RideChooseBreakdown(0), c.expected) << "type " << int(c.type) << " byte " << int(c.byte);
    }
}

TEST(RideWear, ReliabilityLossByAge) {
    const struct {
        uint16_t months, loss;
    } cases[] = {{0, 40}, {7, 40}, {8, 45}, {16, 50}, {24, 60}, {39, 60}, {40, 80}, {63, 80}, {64, 120}, {500, 120}};
    // The loss scales with age: under 8 months x1, then 45 (one eighth more), 50 (a quarter more)
    // from 16, x1.5 from 24, x2 from 40 and x3 from 64 months on.
    for (auto c : cases) EXPECT_EQ(RideReliabilityLoss(40, c.months), c.loss) << c.months << " months";
}

TEST_F(RideUpdate, WearStepTakesTheLossAndNeverGoesBelowZero) {
    Ride& r = MakeRide(0, RideTypeWoodenCoaster);
    r.reliabilityLoss = 40;
    r.reliability = 0x5000;
    gGameState.date.months = 100;
    r.monthBuilt = 100;
    // Here a draw with all of the low 20 bits set causes no breakdown, so only the wear shows in
    // reliability.
    RandomWillReturn(0xFFFFF);  // no breakdown
    RunAtTick(256);
    EXPECT_EQ(r.reliability, 0x5000 - 40);
    // 100 - 36 = 64 months old, so the loss is 40 x 3 = 120.
    r.monthBuilt = 36;  // eight years old: three times the loss
    RandomWillReturn(0xFFFFF);
    RunAtTick(512);
    EXPECT_EQ(r.reliability, 0x5000 - 40 - 120);
    // Taking 120 from 50 would go below zero, so the result is stored as 0.
    r.reliability = 50;
    RandomWillReturn(0xFFFFF);
    RunAtTick(768);
    EXPECT_EQ(r.reliability, 0);
    RunAtTick(769);  // not a wear tick
    EXPECT_EQ(r.reliability, 0);
}

TEST_F(RideUpdate, BreakdownRollAtFullReliabilityHitsOnlyOnZeroAndOne) {
    Ride& r = MakeRide(0, RideTypeWoodenCoaster);
    RandomWillReturn(2);
    RunAtTick(256);
    EXPECT_EQ(r.flags & RideFlagBreakdownPending, 0);
    // With 0x100 per percent, as in the fixing test, 0x64FF is the top of the 100 % band; here a
    // roll whose low 20 bits equal 1 starts a breakdown.
    r.reliability = 0x64FF;
    RandomWillReturn(0xFFF00001u);  // only the low 20 bits count
    RunAtTick(512);  // also this ride's breakdown tick: a cut-out takes effect at once
    EXPECT_NE(r.flags & (RideFlagBreakdownPending | RideFlagBrokenDown), 0);
}

TEST_F(RideUpdate, IncomePerHourFromCustomersAndPrice) {
    Ride& r = MakeRide(0, RideTypeWoodenCoaster);
    r.price = 5;
    r.runningCost = 20;
    r.customerHistory[0] = 4;
    r.customerHistory[9] = 6;
    r.periodCustomers = 7;
    r.periodTicks = 958;
    RunAtTick(1);
    // The ten history slots hold 4 + 6 = 10 customers, times 12, times the price of 5, giving 600.
    EXPECT_EQ(r.incomePerHour, 10 * 12 * 5);
    // Profit takes the running cost times 16 from the hourly income: 600 - 320.
    EXPECT_EQ(r.profitPerHour, 600 - 20 * 16);
    RunAtTick(2);  // the period ends: 7 in, the oldest 6 out
    EXPECT_EQ(r.periodTicks, 0);
    // The history shifts by one slot: the period's 7 go into slot 0, the old slot 0 moves to slot
    // 1, and the 6 in slot 9 drop out, so the sum becomes 11 and income 660.
    EXPECT_EQ(r.customerHistory[0], 7);
    EXPECT_EQ(r.customerHistory[1], 4);
    EXPECT_EQ(r.periodCustomers, 0);
    EXPECT_EQ(r.incomePerHour, 11 * 12 * 5);
}

// A loaded park may hold any counts and prices: the hourly figures stay in
// the money range instead of wrapping round.
TEST_F(RideUpdate, IncomeOfALoadedRideStaysInTheMoneyRange) {
    // Ten slots of 0xFFFF, times 12, times a price of 0xFFFF, is far beyond int32; income is held
    // at INT32_MAX, and profit is taken from that held value.
    Ride& r = MakeRide(0, RideTypeWoodenCoaster);
    r.price = 0xFFFF;
    r.runningCost = 0xFFFE;
    for (uint16_t& c : r.customerHistory) c = 0xFFFF;
    RunAtTick(1);
    EXPECT_EQ(r.incomePerHour, INT32_MAX);
    EXPECT_EQ(r.profitPerHour, INT32_MAX - 0xFFFE * 16);
}

TEST(RideIncome, ShopProfitWithOneOrTwoItems) {
    // The arguments run price, cost, second-item flag, second price, second cost; one item gives
    // 15 - 5 = 10, and two give the two margins halved with an arithmetic shift, so 3 - 5 = -2 and
    // 2 - 5 = -3 sum to -5, which shifts to -3.
    EXPECT_EQ(ShopProfitPerSale(15, 5, false, 0, 0), 10);
    EXPECT_EQ(ShopProfitPerSale(15, 5, true, 20, 12), 9);   // (10 + 8) / 2
    EXPECT_EQ(ShopProfitPerSale(15, 5, true, 20, 25), 2);   // (10 - 5) / 2, rounded down
    EXPECT_EQ(ShopProfitPerSale(3, 5, true, 2, 5), -3);     // -5 >> 1 rounds down
}

TEST_F(RideUpdate, InspectionFallsDueAfterTheIntervalButNeverWithNever) {
    Ride& r = MakeRide(0, RideTypeWoodenCoaster);
    // Station 2 is the only station given an exit here, and it is the station picked for the
    // inspection.
    r.stationExits[2] = 0x0505;
    RandomWillReturn(0xFFFFF);
    // On tick 2048 the counter goes from 9 to 10, reaches the 10-minute interval, flags the
    // inspection as due and calls a mechanic.
    r.inspectionInterval = 0;  // 10 minutes
    r.timeSinceInspection = 9;
    RunAtTick(2048);
    EXPECT_EQ(r.timeSinceInspection, 10);
    EXPECT_NE(r.flags & RideFlagInspectionDue, 0);
    EXPECT_EQ(r.mechanicStatus, RideMechanicCallMechanic);
    EXPECT_EQ(r.inspectionStation, 2);

    Ride& never = MakeRide(1, RideTypeWoodenCoaster);
    // Interval 6 is the never setting: the counter stays at 255 and no inspection falls due.
    never.inspectionInterval = 6;
    never.timeSinceInspection = 255;
    RandomWillReturn(0xFFFFF);
    RunAtTick(4096);
    EXPECT_EQ(never.timeSinceInspection, 255);
    EXPECT_EQ(never.flags & RideFlagInspectionDue, 0);
}

TEST_F(RideUpdate, StartedBreakdownPicksTrainAndCarFromOneDraw) {
    Ride& r = MakeRide(0, RideTypeWoodenCoaster);
    r.flags = RideFlagInspectionDue;
    r.trainCount = 4;
    r.carsPerTrain = 6;
    // Byte 0 is 0x80: 128 x 4 >> 8 gives train 2; byte 2 is 0xC0: 192 x 6 >> 8 gives car 4.
    RandomWillReturn(0x00C00080);  // byte 0: 128 x 4 >> 8, byte 2: 192 x 6 >> 8
    RideStartBreakdown(0, BreakdownDoorsStuckOpen);
    // Only the pending flag remains: starting a breakdown clears the inspection-due flag.
    EXPECT_EQ(r.flags, RideFlagBreakdownPending);
    EXPECT_EQ(r.brokenTrain, 2);
    EXPECT_EQ(r.brokenCar, 4);
    EXPECT_EQ(r.mechanicStatus, RideMechanicPending);
    // A second start while one is still pending keeps the first breakdown type.
    RideStartBreakdown(0, BreakdownSafetyCutOut);  // one is already pending
    EXPECT_EQ(r.breakdownType, BreakdownDoorsStuckOpen);
}

TEST_F(RideUpdate, SafetyCutOutTakesEffectAndWaitsForAMechanic) {
    Ride& r = MakeRide(0, RideTypeWoodenCoaster);
    RideStartBreakdown(0, BreakdownSafetyCutOut);
    RideUpdateBreakdown(0);
    EXPECT_EQ(r.flags & (RideFlagBreakdownPending | RideFlagBrokenDown), RideFlagBrokenDown);
    EXPECT_EQ(r.mechanicStatus, RideMechanicCallMechanic);
    EXPECT_EQ(r.lastBreakdownType, BreakdownSafetyCutOut);
    // With no mechanic in the park, the counter drops from 255 to 240 and the ride keeps calling.
    r.notFixedCounter = 255;
    RideUpdateBreakdown(0);  // no mechanic in the park: still calling
    EXPECT_EQ(r.notFixedCounter, 240);
    EXPECT_EQ(r.mechanicStatus, RideMechanicCallMechanic);
}

TEST_F(RideUpdate, FixingAndInspectionRaiseReliabilityWithinItsRange) {
    Ride& r = MakeRide(0, RideTypeWoodenCoaster);
    r.flags = RideFlagBrokenDown | RideFlagBreakdownPending;
    // 0x4000 / 0x100 is 64 %; (100 - 64) / 2 = 18 per energy point, so energy 100 adds 1800.
    r.reliability = 0x4000;  // 64 %: 36 / 2 = 18 per energy point
    RideFixBreakdown(0, 100);
    EXPECT_EQ(r.flags, 0);
    EXPECT_EQ(r.reliability, 0x4000 + 1800);
    // A reliability above 100 % stays as it is instead of wrapping, even at full energy.
    r.reliability = 0x6600;  // above 100 % (a damaged file): no wrap
    RideFixBreakdown(0, 255);
    EXPECT_EQ(r.reliability, 0x6600);
    // 0x1000 is 16 %, so (100 - 16) / 4 = 21 per point; the draw's low byte is 0x10 = 16, which
    // adds 336.
    r.reliability = 0x1000;  // 16 %: 84 / 4 = 21 per point of the draw
    r.timeSinceInspection = 40;
    r.flags = RideFlagInspectionDue;
    RandomWillReturn(0x12345610);
    RideCompleteInspection(0);
    EXPECT_EQ(r.reliability, 0x1000 + 16 * 21);
    EXPECT_EQ(r.timeSinceInspection, 0);
    EXPECT_EQ(r.flags, 0);
}

TEST_F(RideUpdate, RunningCostsArePaidForOpenRidesOnly) {
    gGameState.park.cash = 1000;
    Ride& open = MakeRide(0, RideTypeWoodenCoaster);
    open.runningCost = 30;
    open.crashReputation = 2;
    Ride& closed = MakeRide(1, RideTypeWoodenCoaster, RideStatusClosed);
    closed.runningCost = 40;
    closed.crashReputation = 1;
    // This ride has no running cost yet, so it pays nothing; only the open ride's 30 leaves the
    // cash, while crash reputation drops by one on both the open and the closed ride.
    MakeRide(2, RideTypeWoodenCoaster);  // running cost not known yet
    RidesPayRunningCosts();
    EXPECT_EQ(gGameState.park.cash, 970);
    EXPECT_EQ(open.totalProfit, -30);
    EXPECT_EQ(closed.totalProfit, 0);
    EXPECT_EQ(open.crashReputation, 1);
    EXPECT_EQ(closed.crashReputation, 0);
}

namespace {
// A ride whose station 0 has its entrance at (20, 20) facing -x, so the
// path belongs on (19, 20).
Ride& RideWithEntrance() {
    // The station starts at (21, 20) and the entrance on (20, 20) faces direction 2, so the path
    // it needs lies on (19, 20).
    Ride& r = RideFixture::MakeRide(0, RideTypeWoodenCoaster);
    r.stationStarts[0] = 21 | 20 << 8;
    r.stationHeights[0] = RideFixture::Land;
    r.stationEntrances[0] = 20 | 20 << 8;
    MapElement* e = RideFixture::AddElement(20, 20, MapElementTypeEntrance, 2, RideFixture::Land,
                                            RideFixture::Land + 4);
    e->data[0] = EntranceKindRideEntrance;
    return r;
}
}  // namespace

TEST_F(RideUpdate, EntranceNeedsAPathMeetingIt) {
    const struct {
        bool path;
        uint8_t base, slope;
        uint8_t countdown;
    } cases[] = {
        {false, 0, 0, 3},
        {true, Land, 0, 0},
        {true, Land + 2, 0, 3},
        {true, Land, PathSlopeFlag | 0, 0},      // rises away from the entrance
        {true, Land - 4, PathSlopeFlag | 2, 0},  // rises towards it from below
        {true, Land, PathSlopeFlag | 2, 3},
    };
    for (auto c : cases) {
        // Each case reruns SetUp, so the map and rides start empty again.
        SetUp();
        Ride& r = RideWithEntrance();
        if (c.path) AddElement(19, 20, MapElementTypePath, 0, c.base, c.base + 4)->data[0] = 1 << 4 | c.slope;
        RidesCheckEntranceExitPaths();
        // The countdown is 0 when a path meets the entrance and 3 otherwise: a flat path at Land
        // meets it, one 2 units higher does not, and a slope meets it only when the slope's
        // direction and base height line up with the entrance.
        EXPECT_EQ(r.pathWarningCountdown, c.countdown) << int(c.base) << " " << int(c.slope);
    }
}

TEST_F(RideUpdate, PathWarningWaitsThreeQuarterMonthsAndStopsAtTheMapEdge) {
    Ride& r = MakeRide(0, RideTypeWoodenCoaster);
    r.stationStarts[0] = 1 | 5 << 8;
    r.stationHeights[0] = Land;
    // The exit is on tile (0, 5) and faces off the map, so there is no path tile to find.
    r.stationExits[0] = 0 | 5 << 8;  // at the map's edge, facing off the map
    AddElement(0, 5, MapElementTypeEntrance, 2, Land, Land + 4)->data[0] = EntranceKindRideExit;
    RidesCheckEntranceExitPaths();
    // The first failed check sets the countdown to 3, and each later check lowers it by one, so
    // two more calls leave 1.
    EXPECT_EQ(r.pathWarningCountdown, 3);
    RidesCheckEntranceExitPaths();
    RidesCheckEntranceExitPaths();
    EXPECT_EQ(r.pathWarningCountdown, 1);
    RidesCheckEntranceExitPaths();  // reaches 0 and is checked again
    EXPECT_EQ(r.pathWarningCountdown, 3);
}
