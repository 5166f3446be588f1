// Tests of the ride commands: create, name, open and close with their checks,
// operating settings, vehicles, prices, colours and demolish.
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include "engine/GameCommand.h"
#include "engine/GameFlags.h"
#include "engine/GameState.h"
#include "engine/MapElementStore.h"
#include "game/GameCommandTable.h"
#include "render/TextFormat.h"
#include "render/UserString.h"
#include "rides/Ride.h"
#include "rides/RideCommands.h"
#include "engine/SpriteStore.h"
#include "world/MapInit.h"

namespace {
// Each call in these tests passes this flag, and each then checks the records for the change the
// command made.
constexpr uint16_t Apply = GameCommandFlagApply;
// Handlers and GameCommandExecute return this on refusal and 0 on success; after a refusal,
// gGameCommandErrorText holds its text.
constexpr int32_t Fail = GameCommandFailure;

class RideCommands : public ::testing::Test {
protected:
    // The whole game state is zeroed first, because the resets after it would otherwise be wiped.
    // The open-checks test calls this again for each case, so nothing may carry over from one case
    // to the next. The pause flag is cleared because a set pause flag makes demolish fail.
    void SetUp() override {
        std::memset(&gGameState, 0, sizeof gGameState);
        MapInit();
        RidesReset();
        UserStringsReset();
        GameCommandTableInstall();
        SpritesReset();
        std::memset(&gGameState.park, 0, sizeof gGameState.park);
        gGameState.park.cash = 1000000;
        gPauseFlags = 0;
        gGameCommandNesting = 0;
    }

    static uint8_t Create(uint8_t type) {
        // newRide is pre-set to 0xEE and read back after the call, so the handler must write the
        // new index; the record test expects index 0 for the first ride. A failed EXPECT is
        // recorded, but the field is still returned.
        RideCreateParams p{type, 0xEE};
        EXPECT_EQ(GameCommandExecute(GameCommandRideCreate, Apply, &p), 0);
        return p.newRide;
    }
    static int32_t Status(uint8_t ride, uint8_t status) {
        RideSetStatusParams p{ride, status};
        return GameCommandExecute(GameCommandRideSetStatus, Apply, &p);
    }
    static int32_t Setting(uint8_t ride, uint8_t setting, uint8_t value) {
        RideSetOperatingSettingParams p{ride, setting, value};
        return GameCommandExecute(GameCommandRideSetOperatingSetting, Apply, &p);
    }
    static int32_t Rename(uint8_t ride, const char* name) {
        // At most 35 characters are copied into the zeroed 36-byte buffer, so the last byte stays
        // 0 and the third piece carries the terminator. For example "Thunder Run" fills part of
        // the first piece and leaves the other two all zero.
        char whole[36] = {};
        std::strncpy(whole, name, 35);
        // The three 12-byte pieces go out with step numbers 1, 2, then 0; only the last call's
        // result is returned, and that is where the tests see the duplicate and empty-name
        // refusals.
        const uint8_t steps[3] = {1, 2, 0};
        int32_t result = 0;
        for (int i = 0; i < 3; i++) {
            RideSetNameParams p{ride, steps[i], {}};
            std::memcpy(p.name, whole + 12 * i, 12);
            result = GameCommandExecute(GameCommandRideSetName, Apply, &p);
        }
        return result;
    }
    static std::string Name(uint8_t ride) {
        const Ride& r = gGameState.rides[ride];
        char out[TextBufferSize];
        // The name id is formatted with four bytes of arguments taken from nameArguments; the
        // tests read the per-type number from its upper 16 bits.
        TextFormat(r.name, &r.nameArguments, 4, out, sizeof out);
        return out;
    }
    // A station of one tile at (tx, ty), its piece on the map, optionally with entrance and exit.
    static void AddStation(uint8_t ride, uint8_t station, int tx, int ty, bool entrance, bool exit) {
        Ride& r = gGameState.rides[ride];
        // Tiles pack as x | y << 8, so the second station of the open-checks test, at (13, 10), is
        // 0x0A0D. The entrance goes at y + 1 and the exit at y - 1.
        r.stationStarts[station] = static_cast<uint16_t>(tx | ty << 8);
        r.stationHeights[station] = 20;
        r.stationLengths[station] = 1;
        // stationCount is incremented, not set, so stations must be added in index order to a ride
        // that has none.
        r.stationCount++;
        if (entrance) r.stationEntrances[station] = static_cast<uint16_t>(tx | (ty + 1) << 8);
        if (exit) r.stationExits[station] = static_cast<uint16_t>(tx | (ty - 1) << 8);
        // Map coordinates are tile * 32, so tile (12, 12) becomes (384, 384). A failing ASSERT
        // here returns only from this helper.
        MapElement* e = MapElementInsert(tx * 32, ty * 32, 20, 0x0F);
        ASSERT_NE(e, nullptr);
        e->typeDirection = MapElementTypeTrack << 2;
        e->clearanceHeight = 24;
        e->data[0] = 1;  // a station piece
        e->data[3] = ride;
    }
};
}  // namespace

TEST_F(RideCommands, CreateFillsANewRecordFromTheTypeTables) {
    const uint8_t ride = Create(RideTypeBumperCars);
    const Ride& r = gGameState.rides[ride];
    EXPECT_EQ(ride, 0);
    EXPECT_EQ(r.type, RideTypeBumperCars);
    EXPECT_EQ(r.mode, RideModeBumperCar);
    EXPECT_EQ(r.vehicleType, 38);
    // The bumper cars' option range is 20 to 180, as the settings test shows, so the default sits
    // a quarter of the way up: 20 + 160 / 4 = 60.
    EXPECT_EQ(r.operationOption, (3 * 20 + 180) / 4);  // 60
    // The bumper cars get the synchronise-or-music bit on top of 0xCB; the wooden coaster below
    // gets 0xCB alone.
    EXPECT_EQ(r.departureFlags, 0xCB | RideDepartureSynchroniseOrMusic);  // a music type
    EXPECT_EQ(r.carLimits, 0x11);
    EXPECT_EQ(r.price, 15);
    EXPECT_EQ(r.status, RideStatusClosed);
    EXPECT_EQ(r.excitement, RideRatingNone);
    EXPECT_EQ(r.reliability, 0x64FF);
    EXPECT_EQ(r.inspectionInterval, 2);
    EXPECT_EQ(r.stationStarts[3], RideTileNone);
    EXPECT_EQ(r.stationWaitingTrain[0], RideTrainNone);
    EXPECT_EQ(r.trainHeads[11], RideSpriteNone);
    EXPECT_EQ(r.profitPerHour, GameCommandFailure);
    // 12 is the most trains the vehicles command accepts; 13 is refused there.
    EXPECT_EQ(r.requestedTrains, 12);
    EXPECT_EQ(r.minWaitingTime, 5);
    EXPECT_EQ(r.maxWaitingTime, 60);

    const uint8_t coaster = Create(RideTypeWoodenCoaster);
    EXPECT_EQ(gGameState.rides[coaster].departureFlags, 0xCB);
    EXPECT_EQ(gGameState.rides[coaster].price, 20);
    EXPECT_EQ(gGameState.rides[coaster].secondPrice, 20);
}

TEST_F(RideCommands, CreatePricesFollowTheEntranceFeeAndObjective) {
    struct Case {
        uint8_t type;
        uint16_t fee;
        uint8_t objective;
        uint16_t price;
    };
    // Either an entrance fee or objective 4 makes a tracked ride free, while the stall keeps its
    // price of 9 under both.
    const Case cases[] = {
        {RideTypeWoodenCoaster, 0, 0, 20},
        {RideTypeWoodenCoaster, 100, 0, 0},  // the park charges: rides are free
        {RideTypeWoodenCoaster, 0, 4, 0},    // build the best ride
        {RideTypeIceCreamStall, 100, 4, 9},  // items keep their price
    };
    for (const Case& c : cases) {
        // Resetting rides before each case makes every create land in record 0, with no earlier
        // ride left.
        RidesReset();
        gGameState.park.entranceFee = c.fee;
        gGameState.park.objectiveType = c.objective;
        const uint8_t ride = Create(c.type);
        EXPECT_EQ(gGameState.rides[ride].price, c.price) << int(c.type) << " " << c.fee << " " << int(c.objective);
    }
}

TEST_F(RideCommands, CreatingThe256thRideFails) {
    // All RideCount records get a type, so none is free for the create.
    for (int i = 0; i < RideCount; i++) gGameState.rides[i].type = RideTypeMerryGoRound;
    const Ride before = gGameState.rides[254];
    RideCreateParams p{RideTypeWoodenCoaster, 0};
    EXPECT_EQ(GameCommandExecute(GameCommandRideCreate, Apply, &p), Fail);
    EXPECT_EQ(gGameCommandErrorText, 969);
    // A byte-for-byte compare of record 254 shows the refused create wrote nothing there.
    EXPECT_EQ(std::memcmp(&before, &gGameState.rides[254], sizeof before), 0);

    RidesReset();
    // RideTypeCount is the first type past the tables; it is refused and record 0 stays free.
    p = {RideTypeCount, 0};
    EXPECT_EQ(GameCommandExecute(GameCommandRideCreate, Apply, &p), Fail);
    EXPECT_EQ(gGameState.rides[0].type, RideTypeNone);
}

TEST_F(RideCommands, NamesNumberUpAndReuseFreedNumbers) {
    const uint8_t a = Create(RideTypeWoodenCoaster);
    const uint8_t b = Create(RideTypeWoodenCoaster);
    // Numbers are counted per type and start at 1.
    EXPECT_EQ(gGameState.rides[a].nameArguments >> 16, 1u);
    EXPECT_EQ(gGameState.rides[b].nameArguments >> 16, 2u);
    EXPECT_NE(Name(a), Name(b));

    ASSERT_EQ(Rename(a, "Thunder Run"), 0);
    EXPECT_EQ(Name(a), "Thunder Run");
    // Renaming ride a freed number 1, so the next wooden coaster takes 1 again instead of 3.
    const uint8_t c = Create(RideTypeWoodenCoaster);
    EXPECT_EQ(gGameState.rides[c].nameArguments >> 16, 1u);

    // Another type counts on its own.
    const uint8_t d = Create(RideTypeChairlift);
    EXPECT_EQ(gGameState.rides[d].nameArguments >> 16, 1u);
}

TEST_F(RideCommands, RenameChecksAndCutsNames) {
    const uint8_t a = Create(RideTypeMonorail);
    const uint8_t b = Create(RideTypeMonorail);
    ASSERT_EQ(Rename(a, "Sky Line"), 0);
    EXPECT_EQ(Rename(b, "Sky Line"), Fail);
    EXPECT_EQ(gGameCommandErrorText, 824);
    EXPECT_EQ(Rename(b, ""), Fail);
    EXPECT_EQ(gGameCommandErrorText, 1133);
    // Its own current name: nothing changes.
    const std::string before = Name(b);
    // Sending the ride's own formatted name is not treated as a duplicate, and the name field
    // stays 1.
    EXPECT_EQ(Rename(b, before.c_str()), 0);
    EXPECT_EQ(gGameState.rides[b].name, 1);

    // The long name is accepted and stored cut to UserStringTextMax characters instead of being
    // refused.
    ASSERT_EQ(Rename(b, "A name of thirty-five characters!!"), 0);
    EXPECT_EQ(Name(b).size(), static_cast<size_t>(UserStringTextMax));
    // The old user string is freed when renamed again, so the name can be taken.
    ASSERT_EQ(Rename(a, "Ground Line"), 0);
    EXPECT_EQ(Rename(b, "Sky Line"), 0);
}

TEST_F(RideCommands, OpenChecksRunInOrder) {
    struct Case {
        const char* what;
        uint8_t type;
        uint8_t mode;
        int stations;
        bool entrance;
        bool exit;
        bool trainsFail;
        uint16_t error;  // 0: opens
    };
    // The cases follow the order in which the command checks them. The first shows that the
    // two-station shuttle check comes before any entrance check. The last shows that a stall opens
    // with no entrance or exit.
    const Case cases[] = {
        {"shuttle with two stations, before entrances", RideTypeStandUpSteelCoaster, RideModeReverseInclineLaunchedShuttle, 2, false, false, false, 1100},
        {"shuttle mode with two stations", RideTypeMonorail, RideModeShuttle, 2, true, true, false, 1100},
        {"go karts with two stations", RideTypeGoKarts, RideModeRace, 2, true, true, false, 1100},
        {"no entrance", RideTypeWoodenCoaster, RideModeContinuousCircuit, 1, false, false, false, 1199},
        {"no exit", RideTypeWoodenCoaster, RideModeContinuousCircuit, 1, true, false, false, 1200},
        {"no station, tracked", RideTypeWoodenCoaster, RideModeContinuousCircuit, 0, false, false, false, 981},
        {"no station, flat ride", RideTypeMerryGoRound, RideModeRotation, 0, false, false, false, 1717},
        {"no station, maze", RideTypeMaze, RideModeMaze, 0, false, false, false, 1717},
        {"circuit not complete", RideTypeWoodenCoaster, RideModeContinuousCircuit, 1, true, true, false, 982},
        {"station to station, station too short", RideTypeChairlift, RideModeStationToStation, 1, true, true, false, 1506},
        {"no trains", RideTypeMerryGoRound, RideModeRotation, 1, true, true, true, 988},
        {"flat ride opens", RideTypeMerryGoRound, RideModeRotation, 1, true, true, false, 0},
        {"stall needs no entrance", RideTypeDrinkStall, RideModeShopStall, 1, false, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp is rerun so each case starts from a fresh map, ride table and sprite store.
        SetUp();
        const uint8_t ride = Create(c.type);
        gGameState.rides[ride].mode = c.mode;
        // The stations sit three tiles apart in x, so each station, entrance and exit keeps a tile
        // of its own.
        for (int s = 0; s < c.stations; s++) AddStation(ride, static_cast<uint8_t>(s), 10 + 3 * s, 10, c.entrance, c.exit);
        if (c.trainsFail) {
            SpritesReset();
            // Creating sprites until none is left makes train building fail, which gives text 988.
            while (SpriteCreate(false) != nullptr) {}  // no sprite left for a train
        }
        const int32_t result = Status(ride, RideStatusOpen);
        const Ride& r = gGameState.rides[ride];
        if (c.error == 0) {
            EXPECT_EQ(result, 0);
            EXPECT_EQ(r.status, RideStatusOpen);
            EXPECT_TRUE(r.flags & RideFlagOpened);
        } else {
            EXPECT_EQ(result, Fail);
            EXPECT_EQ(gGameCommandErrorText, c.error);
            EXPECT_EQ(r.status, RideStatusClosed);
        }
    }
}

TEST_F(RideCommands, OpeningBuildsTrainsOnceAndClosingTwiceRemovesThem) {
    const uint8_t ride = Create(RideTypeMerryGoRound);
    AddStation(ride, 0, 12, 12, true, true);
    ASSERT_EQ(Status(ride, RideStatusOpen), 0);
    const uint16_t heads = SpriteListCount(SpriteListTrainHeads);
    EXPECT_GT(heads, 0);
    // One head sprite is made per train, so the list count matches trainCount.
    EXPECT_EQ(heads, gGameState.rides[ride].trainCount);
    EXPECT_EQ(Status(ride, RideStatusOpen), 0);  // already open: nothing
    EXPECT_EQ(SpriteListCount(SpriteListTrainHeads), heads);

    gGameState.rides[ride].flags |= RideFlagHeatRunning;
    // The first close from open clears the heat-running flag but leaves the trains in place.
    ASSERT_EQ(Status(ride, RideStatusClosed), 0);
    EXPECT_EQ(gGameState.rides[ride].status, RideStatusClosed);
    EXPECT_FALSE(gGameState.rides[ride].flags & RideFlagHeatRunning);
    EXPECT_EQ(SpriteListCount(SpriteListTrainHeads), heads);  // trains finish their circuit

    gGameState.rides[ride].flags |= RideFlagCrashed;
    // Closing a ride that is already closed removes every train head and clears the crashed flag.
    ASSERT_EQ(Status(ride, RideStatusClosed), 0);
    EXPECT_EQ(SpriteListCount(SpriteListTrainHeads), 0);
    EXPECT_FALSE(gGameState.rides[ride].flags & RideFlagCrashed);

    // A broken-down ride keeps its trains for the mechanic.
    gGameState.rides[ride].flags |= RideFlagBrokenDown;
    ASSERT_EQ(Status(ride, RideStatusClosed), 0);
    EXPECT_TRUE(gGameState.rides[ride].flags & RideFlagBrokenDown);

    EXPECT_EQ(Status(ride, 3), Fail);
}

TEST_F(RideCommands, OperatingSettingsAreCheckedAndBounded) {
    const uint8_t ride = Create(RideTypeBumperCars);
    Ride& r = gGameState.rides[ride];
    struct Case {
        uint8_t setting;
        uint8_t value;
        bool ok;
    };
    // Both operation-option bounds are inclusive: 20 and 180 pass, 19 and 181 fail. Inspection
    // intervals stop at 6.
    const Case cases[] = {
        {RideSettingMode, RideModeBumperCar, true},
        {RideSettingMode, RideModeNormal, false},  // not on the type's list
        {RideSettingDepartureFlags, 0xCB, true},
        {RideSettingDepartureFlags, 0x0D, false},            // load 5 does not exist
        {RideSettingOperationOption, 20, true},
        {RideSettingOperationOption, 180, true},
        {RideSettingOperationOption, 19, false},
        {RideSettingOperationOption, 181, false},
        {RideSettingInspectionInterval, 6, true},
        {RideSettingInspectionInterval, 7, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Setting(ride, c.setting, c.value) != Fail, c.ok) << int(c.setting) << " " << int(c.value);
    }

    // Setting one waiting time past the other drags the other along, so the minimum never exceeds
    // the maximum: 80 raises the maximum from 60, then 10 lowers the minimum from 80.
    ASSERT_EQ(Setting(ride, RideSettingMinWaitingTime, 80), 0);
    EXPECT_EQ(r.minWaitingTime, 80);
    EXPECT_EQ(r.maxWaitingTime, 80);  // raised to the minimum
    ASSERT_EQ(Setting(ride, RideSettingMaxWaitingTime, 10), 0);
    EXPECT_EQ(r.maxWaitingTime, 10);
    EXPECT_EQ(r.minWaitingTime, 10);  // lowered to the maximum

    r.excitement = 500;
    r.flags |= RideFlagTestComplete;
    // Changing the operation option resets excitement to RideRatingNone and clears the
    // test-complete flag.
    ASSERT_EQ(Setting(ride, RideSettingOperationOption, 100), 0);
    EXPECT_EQ(r.operationOption, 100);
    EXPECT_EQ(r.excitement, RideRatingNone);
    EXPECT_FALSE(r.flags & RideFlagTestComplete);

    r.status = RideStatusOpen;
    r.flags |= RideFlagBrokenDown;
    // On an open ride a mode change is refused; when the ride is also broken down, text 1756 is
    // given instead of the open-ride text 987.
    EXPECT_EQ(Setting(ride, RideSettingMode, RideModeBumperCar), Fail);
    EXPECT_EQ(gGameCommandErrorText, 1756);  // broken down is told first
    r.flags &= ~RideFlagBrokenDown;
    EXPECT_EQ(Setting(ride, RideSettingMode, RideModeBumperCar), Fail);
    EXPECT_EQ(gGameCommandErrorText, 987);
    EXPECT_EQ(Setting(ride, RideSettingInspectionInterval, 3), 0);  // other settings need no closing
}

TEST_F(RideCommands, VehiclesChangeOnlyOnAClosedRide) {
    const uint8_t ride = Create(RideTypeSteelCoaster);
    Ride& r = gGameState.rides[ride];
    // Setting 2 picks the vehicle type and setting 0 the train count; changing the type leaves no
    // trains flagged as existing.
    RideSetVehiclesParams p{ride, 2, 1};
    ASSERT_EQ(GameCommandExecute(GameCommandRideSetVehicles, Apply, &p), 0);
    EXPECT_EQ(r.vehicleType, 1);
    EXPECT_FALSE(r.flags & RideFlagTrainsExist);
    p = {ride, 2, 6};  // not offered for this type
    EXPECT_EQ(GameCommandExecute(GameCommandRideSetVehicles, Apply, &p), Fail);
    p = {ride, 0, 4};
    ASSERT_EQ(GameCommandExecute(GameCommandRideSetVehicles, Apply, &p), 0);
    EXPECT_EQ(r.requestedTrains, 4);
    p = {ride, 0, 13};
    EXPECT_EQ(GameCommandExecute(GameCommandRideSetVehicles, Apply, &p), Fail);

    // A testing ride refuses vehicle changes with the same text 987 that the mode change gets on
    // an open ride.
    r.status = RideStatusTesting;
    p = {ride, 1, 5};
    EXPECT_EQ(GameCommandExecute(GameCommandRideSetVehicles, Apply, &p), Fail);
    EXPECT_EQ(gGameCommandErrorText, 987);
}

TEST_F(RideCommands, PricesAndColours) {
    const uint8_t ride = Create(RideTypeInformationKiosk);
    // Index 0 sets price and index 1 sets secondPrice; the command books under column 5, stored as
    // 5 * 4.
    RideSetPriceParams price{ride, 0, 12};
    ASSERT_EQ(GameCommandExecute(GameCommandRideSetPrice, Apply, &price), 0);
    price = {ride, 1, 30};
    ASSERT_EQ(GameCommandExecute(GameCommandRideSetPrice, Apply, &price), 0);
    EXPECT_EQ(gGameState.rides[ride].price, 12);
    EXPECT_EQ(gGameState.rides[ride].secondPrice, 30);
    EXPECT_EQ(gExpenditureCategory, 5 * 4);
    price = {ride, 0, -1};
    EXPECT_EQ(GameCommandExecute(GameCommandRideSetPrice, Apply, &price), Fail);

    Ride& r = gGameState.rides[ride];
    r.vehicleColours[0] = 0x0102;
    // Colour setting 3 writes the high byte of vehicle colour 0 and keeps the low byte, so 0x0102
    // becomes 0x0702.
    RideSetColoursParams colours{ride, 3, 7, 0};
    ASSERT_EQ(GameCommandExecute(GameCommandRideSetColours, Apply, &colours), 0);
    EXPECT_EQ(r.vehicleColours[0], 0x0702);
    colours = {ride, 5, 1, 0};
    // Setting 5 sets the low two bits of colourScheme, after which vehicle colour 11 matches
    // colour 0.
    ASSERT_EQ(GameCommandExecute(GameCommandRideSetColours, Apply, &colours), 0);
    EXPECT_EQ(r.colourScheme & 3, 1);
    EXPECT_EQ(r.vehicleColours[11], 0x0702);
    colours = {ride, 2, 7, 12};  // colour word out of range
    EXPECT_EQ(GameCommandExecute(GameCommandRideSetColours, Apply, &colours), Fail);
    colours = {ride, 0, 28, 0};
    EXPECT_EQ(GameCommandExecute(GameCommandRideSetColours, Apply, &colours), Fail);
}

TEST_F(RideCommands, DemolishFreesTheRecordAndItsName) {
    const uint8_t ride = Create(RideTypeWoodenCoaster);
    ASSERT_EQ(Rename(ride, "Old Timber"), 0);
    const uint16_t name = gGameState.rides[ride].name;
    gPauseFlags = 1;
    RideDemolishParams p{ride};
    // With a pause flag set, even a quiet demolish is refused with the construction-paused text.
    EXPECT_EQ(GameCommandExecute(GameCommandRideDemolish, Apply | GameCommandFlagQuiet, &p), Fail);
    EXPECT_EQ(gGameCommandErrorText, StringIdConstructionPaused);
    gPauseFlags = 0;
    ASSERT_EQ(GameCommandExecute(GameCommandRideDemolish, Apply, &p), 0);
    EXPECT_EQ(gGameState.rides[ride].type, RideTypeNone);
    // The name's low ten bits index the user string table; zeroing its first byte frees the
    // string.
    EXPECT_EQ(gGameState.userStrings[name & 0x3FF][0], 0);
    EXPECT_EQ(SpriteListCount(SpriteListTrainHeads), 0);
    // Every command refuses a ride that is not in use.
    EXPECT_EQ(GameCommandExecute(GameCommandRideDemolish, Apply, &p), Fail);
    EXPECT_EQ(Status(ride, RideStatusClosed), Fail);
    EXPECT_EQ(Setting(ride, 5, 1), Fail);
}

// Each command books under its own finance column, shows no money effect of
// its own and refuses a ride index not in use with no text.
TEST_F(RideCommands, EveryCommandOpensWithItsColumnAndRefusesAFreeRecord) {
    // Record 200 is never created here, so each handler sees a free record.
    constexpr uint8_t FreeRide = 200;
    const struct { const char* name; uint8_t command; uint8_t column; } cases[] = {
        {"set colours", GameCommandRideSetColours, 1},
        {"demolish", GameCommandRideDemolish, 0},
        {"set status", GameCommandRideSetStatus, 1},
        {"set vehicles", GameCommandRideSetVehicles, 1},
        {"set name", GameCommandRideSetName, 1},
        {"set operating setting", GameCommandRideSetOperatingSetting, 1},
        {"set price", GameCommandRideSetPrice, 5},
    };
    for (const auto& c : cases) {
        // Only the first byte, the ride index, is set; every other byte is zero.
        uint8_t params[16] = {FreeRide};  // every record names its ride first
        // Sentinel values are stored before each call, so the checks prove the handler itself
        // wrote the category, cleared the position and blanked the error text.
        gExpenditureCategory = 0xFF;
        gGameCommandPosition = {64, 64, 8};
        gGameCommandErrorText = 1234;
        // The handler is called straight from the table with flags 0, without GameCommandExecute
        // around it.
        EXPECT_EQ(gGameCommandTable[c.command].handler(0, params), Fail) << c.name;
        EXPECT_EQ(gGameCommandErrorText, StringIdNone) << c.name;
        // Categories are stored as column * 4: demolish books under column 0, price under column
        // 5.
        EXPECT_EQ(gExpenditureCategory, c.column * 4) << c.name;
        EXPECT_EQ(gGameCommandPosition.x, GameCommandNoPosition) << c.name;
    }
    gExpenditureCategory = 0xFF;
    gGameCommandPosition = {64, 64, 8};
    // Create also books under column 0 and sets no position, the same as demolish.
    Create(RideTypeBumperCars);
    EXPECT_EQ(gExpenditureCategory, 0);
    EXPECT_EQ(gGameCommandPosition.x, GameCommandNoPosition);
}
