// GameState: the one block of all park state, laid out byte for byte as
// saved games and scenarios hold it (little-endian, no header). Regions whose
// owner is not built yet stay byte arrays of their exact size; an owner
// replaces its array with a packed record of the same size.
#pragma once
#include <cstdint>
#include <cstddef>
#include "engine/MapElement.h"
#include "engine/Sprite.h"
#include "engine/Weather.h"
#include "rides/RideRecord.h"

constexpr int MapSize = 128;
constexpr int MapTileCount = MapSize * MapSize;
constexpr int ElementPoolSize = 49152;
constexpr int RideCount = 255;
constexpr int RideRecordSize = 608;
constexpr int UserStringCount = 1024;
constexpr int UserStringSize = 32;
constexpr int MapAnimationCount = 1000;
constexpr int RideMeasurementCount = 8;
constexpr int RideMeasurementSize = 19212;
constexpr int StaffPatrolCount = 120;
constexpr int NewsQueueCount = 11;
constexpr int NewsArchiveCount = 50;
constexpr int NewsItemSize = 268;
constexpr int ScenarioNameSize = 62;
constexpr uint16_t ScenarioNumberNone = 0xFFFF;

#pragma pack(push, 1)
struct GameDate {
    uint16_t months;    // months since the scenario began, eight a year
    uint16_t fraction;  // fraction of the month
};
static_assert(sizeof(GameDate) == 4);

struct SavedView {
    uint16_t centreX;
    uint16_t centreY;
    uint8_t zoom;
    uint8_t rotation;
};
static_assert(sizeof(SavedView) == 6);

struct MapAnimation {
    uint8_t baseHeight;
    uint8_t kind;
    uint16_t x;
    uint16_t y;
};
static_assert(sizeof(MapAnimation) == 6);

struct GameState {
    GameDate date;                                        // 0x000000
    uint32_t globalTicks;                                 // 0x000004
    uint32_t randomState[2];                              // 0x000008
    MapElement elementPool[ElementPoolSize];              // 0x000010
    uint32_t elementCompactCursor;                        // 0x060010
    Sprite sprites[SpriteCount];                          // 0x060014
    uint16_t spriteListHeads[6];                          // 0x198814
    uint16_t spriteListCounts[6];                         // 0x198820
    uint8_t park[5028];                                   // 0x19882C
    uint8_t reserved199BD0[72];                           // 0x199BD0
    uint32_t bestObjectiveResult;                         // 0x199C18
    uint8_t reserved199C1C[4];                            // 0x199C1C
    uint16_t ridesInUse;                                  // 0x199C20
    uint8_t reserved199C22[2];                            // 0x199C22
    uint8_t unused199C24[7288];                           // 0x199C24
    uint8_t userStrings[UserStringCount][UserStringSize]; // 0x19B89C
    uint32_t scenarioTicks;                               // 0x1A389C
    Ride rides[RideCount];                                // 0x1A38A0
    uint16_t unused1C9640;                                // 0x1C9640 zeroed by the sprite reset
    SavedView savedView;                                  // 0x1C9642
    MapAnimation mapAnimations[MapAnimationCount];        // 0x1C9648
    uint16_t mapAnimationCount;                           // 0x1CADB8
    uint8_t unused1CADBA[2];                              // 0x1CADBA
    uint8_t rideRatingsState[136];                        // 0x1CADBC
    uint8_t rideMeasurements[RideMeasurementCount][RideMeasurementSize]; // 0x1CAE44
    uint32_t nextGuestNumber;                             // 0x1F06A4
    uint16_t tileUpdaterCursor;                           // 0x1F06A8
    uint8_t staffPatrolMaps[StaffPatrolCount][128];       // 0x1F06AA
    uint8_t staffSlots[StaffPatrolCount];                 // 0x1F42AA
    uint8_t unused1F4322[2];                              // 0x1F4322
    uint8_t playerNumber;                                 // 0x1F4324 always 0
    uint8_t unused1F4325[5];                              // 0x1F4325
    WeatherState weather;                                 // 0x1F432A
    uint8_t newsQueue[NewsQueueCount][NewsItemSize];      // 0x1F4338
    uint8_t newsArchive[NewsArchiveCount][NewsItemSize];  // 0x1F4EBC
    char scenarioName[ScenarioNameSize];                  // 0x1F8314
    uint16_t scenarioNumber;                              // 0x1F8352
    uint8_t unused1F8354[440];                            // 0x1F8354
};
#pragma pack(pop)

static_assert(sizeof(Ride) == RideRecordSize);
static_assert(sizeof(GameState) == 2065676);
static_assert(offsetof(GameState, date) == 0x000000);
static_assert(offsetof(GameState, globalTicks) == 0x000004);
static_assert(offsetof(GameState, randomState) == 0x000008);
static_assert(offsetof(GameState, elementPool) == 0x000010);
static_assert(offsetof(GameState, elementCompactCursor) == 0x060010);
static_assert(offsetof(GameState, sprites) == 0x060014);
static_assert(offsetof(GameState, spriteListHeads) == 0x198814);
static_assert(offsetof(GameState, spriteListCounts) == 0x198820);
static_assert(offsetof(GameState, park) == 0x19882C);
static_assert(offsetof(GameState, reserved199BD0) == 0x199BD0);
static_assert(offsetof(GameState, bestObjectiveResult) == 0x199C18);
static_assert(offsetof(GameState, reserved199C1C) == 0x199C1C);
static_assert(offsetof(GameState, ridesInUse) == 0x199C20);
static_assert(offsetof(GameState, reserved199C22) == 0x199C22);
static_assert(offsetof(GameState, unused199C24) == 0x199C24);
static_assert(offsetof(GameState, userStrings) == 0x19B89C);
static_assert(offsetof(GameState, scenarioTicks) == 0x1A389C);
static_assert(offsetof(GameState, rides) == 0x1A38A0);
static_assert(offsetof(GameState, unused1C9640) == 0x1C9640);
static_assert(offsetof(GameState, savedView) == 0x1C9642);
static_assert(offsetof(GameState, mapAnimations) == 0x1C9648);
static_assert(offsetof(GameState, mapAnimationCount) == 0x1CADB8);
static_assert(offsetof(GameState, unused1CADBA) == 0x1CADBA);
static_assert(offsetof(GameState, rideRatingsState) == 0x1CADBC);
static_assert(offsetof(GameState, rideMeasurements) == 0x1CAE44);
static_assert(offsetof(GameState, nextGuestNumber) == 0x1F06A4);
static_assert(offsetof(GameState, tileUpdaterCursor) == 0x1F06A8);
static_assert(offsetof(GameState, staffPatrolMaps) == 0x1F06AA);
static_assert(offsetof(GameState, staffSlots) == 0x1F42AA);
static_assert(offsetof(GameState, unused1F4322) == 0x1F4322);
static_assert(offsetof(GameState, playerNumber) == 0x1F4324);
static_assert(offsetof(GameState, weather) == 0x1F432A);
static_assert(offsetof(GameState, newsQueue) == 0x1F4338);
static_assert(offsetof(GameState, newsArchive) == 0x1F4EBC);
static_assert(offsetof(GameState, scenarioName) == 0x1F8314);
static_assert(offsetof(GameState, scenarioNumber) == 0x1F8352);
static_assert(offsetof(GameState, unused1F8354) == 0x1F8354);

// The running park. Loads replace it whole.
extern GameState gGameState;
