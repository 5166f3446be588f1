// The Ride record (one per ride, shop or stall, 255 in GameState), its
// status, modes and flag words.
#pragma once
#include <cstdint>
#include <cstddef>
#include "engine/StringIds.h"

// Stored in type to mark the record as free.
constexpr uint8_t RideTypeNone = 0xFF;  // a free record
// The number of entries in the station arrays of Ride, such as stationStarts and queueLengths.
constexpr uint8_t RideStationCount = 4;
// Twelve slots, the length of vehicleColours and trainHeads.
constexpr uint8_t RideTrainSlotCount = 12;
// A tile word packs x in its low byte and y in its high byte: tile (5, 9) is 0x0905. All ones
// means no tile.
constexpr uint16_t RideTileNone = 0xFFFF;  // tile x | tile y << 8
// The sprite index value that means no sprite.
constexpr uint16_t RideSpriteNone = 0xFFFF;
// The train index value that means no train.
constexpr uint8_t RideTrainNone = 0xFF;
// The value of a rating word, such as excitement, that has not been rated.
constexpr uint16_t RideRatingNone = 0xFFFF;

// Values of the status byte.
enum RideStatus : uint8_t {
    RideStatusClosed = 0,
    RideStatusOpen = 1,
    RideStatusTesting = 2,
};

// Bits of the 16-bit flags word; several can be set at once.
enum RideFlags : uint16_t {
    RideFlagTrainsExist = 0x0001,
    RideFlagTestComplete = 0x0002,
    RideFlagTestRunning = 0x0004,
    RideFlagNoTrackMeasurements = 0x0008,
    RideFlagHeatRunning = 0x0010,
    RideFlagOnRidePhoto = 0x0020,
    RideFlagBreakdownPending = 0x0040,
    RideFlagBrokenDown = 0x0080,
    RideFlagInspectionDue = 0x0100,
    RideFlagGuestRefused = 0x0200,
    RideFlagCrashed = 0x0400,
    RideFlagLateTrainNews = 0x0800,
    RideFlagOpened = 0x1000,  // track refunds drop to 70 %
};

// Text of mode m: StringId RideModeNameFirst + m.
enum RideMode : uint8_t {
    RideModeNormal = 0,
    RideModeContinuousCircuit = 1,
    RideModeReverseInclineLaunchedShuttle = 2,
    RideModePoweredLaunch = 3,
    RideModeShuttle = 4,
    RideModeBoatHire = 5,
    RideModeVerticalLaunch = 6,
    RideModeRotatingLift = 7,
    RideModeStationToStation = 8,
    RideModeSingleRidePerAdmission = 9,
    RideModeUnlimitedRidesPerAdmission = 10,
    RideModeMaze = 11,
    RideModeRace = 12,
    RideModeBumperCar = 13,
    RideModeSwing = 14,
    RideModeShopStall = 15,
    RideModeRotation = 16,
    RideModeForwardRotation = 17,
    RideModeBackwardRotation = 18,
    RideModeFilmAvengingAviators = 19,
    RideModeFilm3DMouseTails = 20,
    RideModeSpaceRings = 21,
    RideModeBeginners = 22,
    RideModeLimPoweredLaunch = 23,
    RideModeFilmThrillRiders = 24,
    RideModeFilm3DStormChasers = 25,
    RideModeFilm3DSpaceRaiders = 26,
    RideModeIntense = 27,
    RideModeBerserk = 28,
    RideModeHauntedHouse = 29,
    // One past the last mode. A mode below it names its text as RideModeNameFirst + mode, so mode
    // 12 uses RideModeNameFirst + 12.
    RideModeCount = 30,
};

// Bits 0-2: the load to wait for (text RideLoadNameFirst + value, 0-4).
enum RideDepartureFlags : uint8_t {
    // departureFlags & 7 gives the load to wait for. For example, 0x4A reads as load 2, with
    // wait-for-load and minimum wait set.
    RideDepartureLoadMask = 0x07,
    RideDepartureWaitForLoad = 0x08,
    RideDepartureLeaveIfAnotherArrives = 0x10,
    RideDepartureSynchroniseOrMusic = 0x20,
    RideDepartureMinimumWait = 0x40,
    RideDepartureMaximumWait = 0x80,
};

// A station's signal byte: the light, and a countdown of 32-tick steps that
// stands still at its top value.
constexpr uint8_t StationSignalGreen = 0x80;
// The low seven bits of a signal byte hold the countdown and the top bit holds the green light.
// 0x85 is green with 5 steps left; 0x05 has the same count without the light.
constexpr uint8_t StationSignalCountdownMask = 0x7F;

#pragma pack(push, 1)
// Income and profit per hour not yet reckoned.
constexpr int32_t RideMoneyUnknown = static_cast<int32_t>(0x80000000);

// Packed so that each field lies at the offset in its note, 608 bytes in all; the asserts below
// check each of these offsets.
struct Ride {
    uint8_t type;                          // +0x000 RideType, 0xff free
    uint8_t vehicleType;                   // +0x001
    uint16_t flags;                        // +0x002 RideFlags
    uint8_t mode;                          // +0x004 RideMode
    // Only bits 0-1 carry the scheme; the higher bits are not part of it.
    uint8_t colourScheme;                  // +0x005 bits 0-1: 0 all alike, 1 per train, 2 per car
    // Each word holds the body colour in its low byte and the trim in its high byte: 0x1C05 is
    // body 5, trim 0x1C.
    uint16_t vehicleColours[12];           // +0x006 body (low), trim (high)
    uint8_t trackMainColour;               // +0x01e
    uint8_t trackAdditionalColour;         // +0x01f
    uint8_t supportsColour;                // +0x020
    uint8_t status;                        // +0x021 RideStatus
    uint16_t name;                         // +0x022 StringId
    // The short name id sits in the low 16 bits and the number in the high 16 bits. Id 0x0123 with
    // number 3 is 0x00030123.
    uint32_t nameArguments;                // +0x024 short name id | number << 16
    uint16_t overviewTile;                 // +0x028
    // Per-station arrays, each with RideStationCount entries and indexed by station alike.
    uint16_t stationStarts[4];             // +0x02a
    uint8_t stationHeights[4];             // +0x032
    uint8_t stationLengths[4];             // +0x036
    // One signal byte per station, laid out as StationSignalGreen and StationSignalCountdownMask
    // describe.
    uint8_t stationSignals[4];             // +0x03a
    uint8_t stationWaitingTrain[4];        // +0x03e
    uint16_t stationEntrances[4];          // +0x042
    uint16_t stationExits[4];              // +0x04a
    uint16_t queueHeads[4];                // +0x052
    uint8_t queueLengths[4];               // +0x05a
    // Twelve words, one per train slot, matching RideTrainSlotCount.
    uint16_t trainHeads[12];               // +0x05e
    // Laid out as RideDepartureFlags: the load in bits 0-2 and one option in each higher bit.
    uint8_t departureFlags;                // +0x076
    uint8_t stationCount;                  // +0x077
    uint8_t trainCount;                    // +0x078
    uint8_t carsPerTrain;                  // +0x079
    uint8_t requestedTrains;               // +0x07a
    uint8_t requestedCars;                 // +0x07b
    uint8_t maxTrains;                     // +0x07c
    // The minimum is in the high nibble and the maximum in the low one: 0x36 allows 3 to 6 cars.
    uint8_t carLimits;                     // +0x07d min << 4 | max
    // Both waiting times count 32-tick units, so 10 means 320 ticks.
    uint8_t minWaitingTime;                // +0x07e units of 32 ticks
    uint8_t maxWaitingTime;                // +0x07f
    uint8_t operationOption;               // +0x080
    uint8_t boatHireReturnDirection;       // +0x081
    uint16_t boatHireReturnTile;           // +0x082
    uint8_t measurement;                   // +0x084 0xff none
    // The low five bits count helices, 0 to 4, and bits 5-7 mark rapids, waterfall and whirlpool.
    // 0x62 is two helices with rapids and a waterfall.
    uint8_t specialTrackElements;          // +0x085 helices 0-4, 0x20 rapids, 0x40 waterfall, 0x80 whirlpool
    uint8_t reserved086[2];                // +0x086
    // Fixed point with 16 fraction bits: 0x000A8000 reads as 10.5.
    int32_t maxSpeed;                      // +0x088 16.16
    int32_t averageSpeed;                  // +0x08c
    uint8_t testStation;                   // +0x090
    uint8_t testSamplePhase;               // +0x091
    uint8_t reserved092[2];                // +0x092
    uint32_t lengths[4];                   // +0x094
    uint16_t times[4];                     // +0x0a4
    int16_t maxPositiveVerticalG;          // +0x0ac
    int16_t maxNegativeVerticalG;          // +0x0ae
    int16_t maxLateralG;                   // +0x0b0
    int16_t testVerticalG;                 // +0x0b2
    int16_t testLateralG;                  // +0x0b4
    uint8_t reserved0b6[2];                // +0x0b6
    uint32_t testState;                    // +0x0b8
    uint16_t testLastTile;                 // +0x0bc
    uint16_t turnCountFlat;                // +0x0be
    uint16_t turnCountBanked;              // +0x0c0
    uint16_t turnCountSloped;              // +0x0c2
    // The low five bits count inversions (0-31) and the top three give shelter in eighths. 0x43 is
    // 3 inversions with 2/8 sheltered.
    uint8_t inversions;                    // +0x0c4 bits 0-4; bits 5-7 shelter eighths
    // The low six bits count drops (0-63) and bits 6-7 count lift hills (0-3). 0x85 is 5 drops and
    // 2 lift hills.
    uint8_t drops;                         // +0x0c5 bits 0-5; lift hills bits 6-7
    uint8_t testDropStartHeight;           // +0x0c6
    uint8_t highestDrop;                   // +0x0c7
    uint32_t undergroundLength;            // +0x0c8
    uint16_t reserved0cc;                  // +0x0cc
    uint8_t undergroundStretches;          // +0x0ce
    uint8_t testLastHeight;                // +0x0cf
    uint16_t periodCustomers;              // +0x0d0
    uint16_t periodTicks;                  // +0x0d2 0-959
    // Ten entries, with index 0 the newest.
    uint16_t customerHistory[10];          // +0x0d4 newest first
    uint16_t price;                        // +0x0e8 Money
    uint16_t firstTerminalTile;            // +0x0ea
    uint16_t lastTerminalTile;             // +0x0ec
    uint8_t firstTerminalHeight;           // +0x0ee
    uint8_t lastTerminalHeight;            // +0x0ef
    // Ratings are scaled by 100, so 652 reads as 6.52; RideRatingNone marks a ride that has no
    // rating.
    uint16_t excitement;                   // +0x0f0 x 100, 0xffff not rated
    uint16_t intensity;                    // +0x0f2
    uint16_t nausea;                       // +0x0f4
    uint16_t value;                        // +0x0f6 0xffff not computed
    uint16_t chairliftBullwheelAngle;      // +0x0f8
    // Steps of 5 %, so 20 is 100 %; 0xFF means no satisfaction value.
    uint8_t satisfaction;                  // +0x0fa x 5 %, 0xff none
    uint8_t satisfactionSamples;           // +0x0fb
    uint8_t satisfactionSum;               // +0x0fc
    uint8_t windowRedraw;                  // +0x0fd
    uint8_t reserved0fe[2];                // +0x0fe
    uint32_t totalCustomers;               // +0x100
    // Signed, so the running profit can go below zero.
    int32_t totalProfit;                   // +0x104
    // Steps of 4 %, so 25 is 100 %; 0xFF means no popularity value.
    uint8_t popularity;                    // +0x108 x 4 %, 0xff none
    uint8_t popularitySamples;             // +0x109
    uint8_t popularitySum;                 // +0x10a
    uint8_t guestsOnRide;                  // +0x10b
    uint8_t musicStyle;                    // +0x10c 0xff none
    uint8_t slideInUse;                    // +0x10d
    uint16_t slidePersonOrMazeTiles;       // +0x10e
    uint8_t reserved110[14];               // +0x110
    uint8_t slidePersonColour;             // +0x11e
    uint8_t reserved11f[7];                // +0x11f
    uint8_t slideProgress;                 // +0x126
    uint8_t reserved127[9];                // +0x127
    uint16_t monthBuilt;                   // +0x130
    uint16_t runningCost;                  // +0x132 0xffff not computed
    uint16_t raceWinner;                   // +0x134
    uint8_t reserved136[2];                // +0x136
    uint32_t musicPosition;                // +0x138
    uint8_t breakdownType;                 // +0x13c
    uint8_t mechanicStatus;                // +0x13d
    uint16_t mechanic;                     // +0x13e
    uint8_t inspectionStation;             // +0x140
    uint8_t brokenTrain;                   // +0x141
    uint8_t brokenCar;                     // +0x142
    uint8_t lastBreakdownType;             // +0x143 0xff none
    uint16_t secondPrice;                  // +0x144
    // The percent sits in the high byte, so 0x6400 reads as 100 %.
    uint16_t reliability;                  // +0x146 high byte percent
    uint8_t reliabilityLoss;               // +0x148
    uint8_t downtime;                      // +0x149
    uint8_t inspectionInterval;            // +0x14a 0-6
    uint8_t timeSinceInspection;           // +0x14b
    // Eight entries, with index 0 the newest.
    uint8_t downtimeHistory[8];            // +0x14c newest first
    uint32_t itemsSold;                    // +0x154
    uint32_t secondItemsSold;              // +0x158
    uint8_t breakdownSoundModifier;        // +0x15c
    uint8_t notFixedCounter;               // +0x15d
    uint8_t crashReputation;               // +0x15e
    uint8_t pathWarningCountdown;          // +0x15f
    int32_t incomePerHour;                 // +0x160
    // Both per-hour money fields are signed 32-bit. RideMoneyUnknown, the lowest int32 value,
    // marks a profit that has not been computed.
    int32_t profitPerHour;                 // +0x164 RideMoneyUnknown not computed
    uint8_t queueTimes[4];                 // +0x168 minutes
    // Zeroed padding from 0x16c: 364 + 244 = 608, so the record ends exactly at sizeof(Ride).
    uint8_t reserved16c[244];              // +0x16c zero
};
#pragma pack(pop)

// Pins the total size. Changing a field's type or order breaks one of these asserts at compile
// time.
static_assert(sizeof(Ride) == 608);
static_assert(offsetof(Ride, type) == 0x000);
static_assert(offsetof(Ride, vehicleType) == 0x001);
static_assert(offsetof(Ride, flags) == 0x002);
static_assert(offsetof(Ride, mode) == 0x004);
static_assert(offsetof(Ride, colourScheme) == 0x005);
static_assert(offsetof(Ride, vehicleColours) == 0x006);
static_assert(offsetof(Ride, trackMainColour) == 0x01e);
static_assert(offsetof(Ride, trackAdditionalColour) == 0x01f);
static_assert(offsetof(Ride, supportsColour) == 0x020);
static_assert(offsetof(Ride, status) == 0x021);
static_assert(offsetof(Ride, name) == 0x022);
static_assert(offsetof(Ride, nameArguments) == 0x024);
static_assert(offsetof(Ride, overviewTile) == 0x028);
static_assert(offsetof(Ride, stationStarts) == 0x02a);
static_assert(offsetof(Ride, stationHeights) == 0x032);
static_assert(offsetof(Ride, stationLengths) == 0x036);
static_assert(offsetof(Ride, stationSignals) == 0x03a);
static_assert(offsetof(Ride, stationWaitingTrain) == 0x03e);
static_assert(offsetof(Ride, stationEntrances) == 0x042);
static_assert(offsetof(Ride, stationExits) == 0x04a);
static_assert(offsetof(Ride, queueHeads) == 0x052);
static_assert(offsetof(Ride, queueLengths) == 0x05a);
static_assert(offsetof(Ride, trainHeads) == 0x05e);
static_assert(offsetof(Ride, departureFlags) == 0x076);
static_assert(offsetof(Ride, stationCount) == 0x077);
static_assert(offsetof(Ride, trainCount) == 0x078);
static_assert(offsetof(Ride, carsPerTrain) == 0x079);
static_assert(offsetof(Ride, requestedTrains) == 0x07a);
static_assert(offsetof(Ride, requestedCars) == 0x07b);
static_assert(offsetof(Ride, maxTrains) == 0x07c);
static_assert(offsetof(Ride, carLimits) == 0x07d);
static_assert(offsetof(Ride, minWaitingTime) == 0x07e);
static_assert(offsetof(Ride, maxWaitingTime) == 0x07f);
static_assert(offsetof(Ride, operationOption) == 0x080);
static_assert(offsetof(Ride, boatHireReturnDirection) == 0x081);
static_assert(offsetof(Ride, boatHireReturnTile) == 0x082);
static_assert(offsetof(Ride, measurement) == 0x084);
static_assert(offsetof(Ride, specialTrackElements) == 0x085);
static_assert(offsetof(Ride, reserved086) == 0x086);
static_assert(offsetof(Ride, maxSpeed) == 0x088);
static_assert(offsetof(Ride, averageSpeed) == 0x08c);
static_assert(offsetof(Ride, testStation) == 0x090);
static_assert(offsetof(Ride, testSamplePhase) == 0x091);
static_assert(offsetof(Ride, reserved092) == 0x092);
static_assert(offsetof(Ride, lengths) == 0x094);
static_assert(offsetof(Ride, times) == 0x0a4);
static_assert(offsetof(Ride, maxPositiveVerticalG) == 0x0ac);
static_assert(offsetof(Ride, maxNegativeVerticalG) == 0x0ae);
static_assert(offsetof(Ride, maxLateralG) == 0x0b0);
static_assert(offsetof(Ride, testVerticalG) == 0x0b2);
static_assert(offsetof(Ride, testLateralG) == 0x0b4);
static_assert(offsetof(Ride, reserved0b6) == 0x0b6);
static_assert(offsetof(Ride, testState) == 0x0b8);
static_assert(offsetof(Ride, testLastTile) == 0x0bc);
static_assert(offsetof(Ride, turnCountFlat) == 0x0be);
static_assert(offsetof(Ride, turnCountBanked) == 0x0c0);
static_assert(offsetof(Ride, turnCountSloped) == 0x0c2);
static_assert(offsetof(Ride, inversions) == 0x0c4);
static_assert(offsetof(Ride, drops) == 0x0c5);
static_assert(offsetof(Ride, testDropStartHeight) == 0x0c6);
static_assert(offsetof(Ride, highestDrop) == 0x0c7);
static_assert(offsetof(Ride, undergroundLength) == 0x0c8);
static_assert(offsetof(Ride, reserved0cc) == 0x0cc);
static_assert(offsetof(Ride, undergroundStretches) == 0x0ce);
static_assert(offsetof(Ride, testLastHeight) == 0x0cf);
static_assert(offsetof(Ride, periodCustomers) == 0x0d0);
static_assert(offsetof(Ride, periodTicks) == 0x0d2);
static_assert(offsetof(Ride, customerHistory) == 0x0d4);
static_assert(offsetof(Ride, price) == 0x0e8);
static_assert(offsetof(Ride, firstTerminalTile) == 0x0ea);
static_assert(offsetof(Ride, lastTerminalTile) == 0x0ec);
static_assert(offsetof(Ride, firstTerminalHeight) == 0x0ee);
static_assert(offsetof(Ride, lastTerminalHeight) == 0x0ef);
static_assert(offsetof(Ride, excitement) == 0x0f0);
static_assert(offsetof(Ride, intensity) == 0x0f2);
static_assert(offsetof(Ride, nausea) == 0x0f4);
static_assert(offsetof(Ride, value) == 0x0f6);
static_assert(offsetof(Ride, chairliftBullwheelAngle) == 0x0f8);
static_assert(offsetof(Ride, satisfaction) == 0x0fa);
static_assert(offsetof(Ride, satisfactionSamples) == 0x0fb);
static_assert(offsetof(Ride, satisfactionSum) == 0x0fc);
static_assert(offsetof(Ride, windowRedraw) == 0x0fd);
static_assert(offsetof(Ride, reserved0fe) == 0x0fe);
static_assert(offsetof(Ride, totalCustomers) == 0x100);
static_assert(offsetof(Ride, totalProfit) == 0x104);
static_assert(offsetof(Ride, popularity) == 0x108);
static_assert(offsetof(Ride, popularitySamples) == 0x109);
static_assert(offsetof(Ride, popularitySum) == 0x10a);
static_assert(offsetof(Ride, guestsOnRide) == 0x10b);
static_assert(offsetof(Ride, musicStyle) == 0x10c);
static_assert(offsetof(Ride, slideInUse) == 0x10d);
static_assert(offsetof(Ride, slidePersonOrMazeTiles) == 0x10e);
static_assert(offsetof(Ride, reserved110) == 0x110);
static_assert(offsetof(Ride, slidePersonColour) == 0x11e);
static_assert(offsetof(Ride, reserved11f) == 0x11f);
static_assert(offsetof(Ride, slideProgress) == 0x126);
static_assert(offsetof(Ride, reserved127) == 0x127);
static_assert(offsetof(Ride, monthBuilt) == 0x130);
static_assert(offsetof(Ride, runningCost) == 0x132);
static_assert(offsetof(Ride, raceWinner) == 0x134);
static_assert(offsetof(Ride, reserved136) == 0x136);
static_assert(offsetof(Ride, musicPosition) == 0x138);
static_assert(offsetof(Ride, breakdownType) == 0x13c);
static_assert(offsetof(Ride, mechanicStatus) == 0x13d);
static_assert(offsetof(Ride, mechanic) == 0x13e);
static_assert(offsetof(Ride, inspectionStation) == 0x140);
static_assert(offsetof(Ride, brokenTrain) == 0x141);
static_assert(offsetof(Ride, brokenCar) == 0x142);
static_assert(offsetof(Ride, lastBreakdownType) == 0x143);
static_assert(offsetof(Ride, secondPrice) == 0x144);
static_assert(offsetof(Ride, reliability) == 0x146);
static_assert(offsetof(Ride, reliabilityLoss) == 0x148);
static_assert(offsetof(Ride, downtime) == 0x149);
static_assert(offsetof(Ride, inspectionInterval) == 0x14a);
static_assert(offsetof(Ride, timeSinceInspection) == 0x14b);
static_assert(offsetof(Ride, downtimeHistory) == 0x14c);
static_assert(offsetof(Ride, itemsSold) == 0x154);
static_assert(offsetof(Ride, secondItemsSold) == 0x158);
static_assert(offsetof(Ride, breakdownSoundModifier) == 0x15c);
static_assert(offsetof(Ride, notFixedCounter) == 0x15d);
static_assert(offsetof(Ride, crashReputation) == 0x15e);
static_assert(offsetof(Ride, pathWarningCountdown) == 0x15f);
static_assert(offsetof(Ride, incomePerHour) == 0x160);
static_assert(offsetof(Ride, profitPerHour) == 0x164);
static_assert(offsetof(Ride, queueTimes) == 0x168);
// The last check: the reserved tail starts at 0x16c, just after the four queue-time bytes.
static_assert(offsetof(Ride, reserved16c) == 0x16c);
