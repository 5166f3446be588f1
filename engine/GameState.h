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
#include "engine/RideRecord.h"
#include "engine/RideRatingsState.h"
#include "engine/RideMeasurementRecord.h"

// The map is 128 by 128 tiles, so MapTileCount is 16384.
constexpr int MapSize = 128;
constexpr int MapTileCount = MapSize * MapSize;
// 49152 elements is three per tile on average over 16384 tiles. The pool runs from 0x10 to
// elementCompactCursor at 0x060010, which is 0x60000 bytes, so the offset asserts hold only while
// each MapElement takes 8 bytes.
constexpr int ElementPoolSize = 49152;
// 255 records of 608 bytes is 155040 = 0x25DA0 bytes. Starting at 0x1A38A0, they end exactly at
// 0x1C9640, where unused1C9640 begins. Changing either constant moves every later field and fails
// the offset asserts.
constexpr int RideCount = 255;
constexpr int RideRecordSize = 608;
// 1024 strings of 32 bytes take 0x8000 bytes, running from 0x19B89C up to scenarioTicks at
// 0x1A389C.
constexpr int UserStringCount = 1024;
constexpr int UserStringSize = 32;
// 1000 animations of 6 bytes take 6000 = 0x1770 bytes, so the array ends where mapAnimationCount
// sits at 0x1CADB8.
constexpr int MapAnimationCount = 1000;
// Eight measurements of 19212 bytes take 0x25860 bytes, running from 0x1CAE44 to nextGuestNumber
// at 0x1F06A4.
constexpr int RideMeasurementCount = 8;
constexpr int RideMeasurementSize = 19212;
// There are 120 patrol maps of 128 bytes (0x3C00 in all), followed by 120 staff slot bytes (0x78).
// Together they fill 0x1F06AA to 0x1F4322.
constexpr int StaffPatrolCount = 120;
// Queue and archive items share NewsItemSize. 11 times 268 is 0xB84 and 50 times 268 is 0x3458,
// which puts newsArchive at 0x1F4EBC and scenarioName at 0x1F8314.
constexpr int NewsQueueCount = 11;
constexpr int NewsArchiveCount = 50;
constexpr int NewsItemSize = 268;
// No byte of scenarioName is set aside for a terminator, so a reader bounds its copy by this size.
// The save-name builder does this with its %.*s format.
constexpr int ScenarioNameSize = 62;
constexpr uint16_t ScenarioNumberNone = 0xFFFF;

#pragma pack(push, 1)
// A year has eight months, so months 17 is the second month of the third year: 17 / 8 gives 2
// whole years, with remainder 1.
struct GameDate {
    uint16_t months;    // months since the scenario began, eight a year
    uint16_t fraction;  // fraction of the month
};
// Every size assert here depends on pack(1), which leaves no padding between fields and none at a
// record's end.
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

struct GuestSpawnPoint {
    uint16_t x;  // 0xFFFF: none
    uint16_t y;
    uint8_t z;   // units of 16
    uint8_t direction;
};
static_assert(sizeof(GuestSpawnPoint) == 6);

struct ParkAward {
    uint16_t monthsLeft;  // 0: free slot
    uint16_t type;
};
static_assert(sizeof(ParkAward) == 4);

// Without pack(1), this 5-byte entry would pad to 8. Packed, researchList's 200 entries take 1000
// = 0x3E8 bytes and end at researchCurrentItem's 0x199538.
struct ResearchListEntry {
    uint32_t item;  // or a marker -1, -2, -3
    uint8_t category;
};
static_assert(sizeof(ResearchListEntry) == 5);

constexpr int ExpenditureMonths = 16;
constexpr int ExpenditureTypeCount = 14;
constexpr int ParkHistoryWeeks = 32;
constexpr int FinanceHistoryWeeks = 128;
constexpr int MarketingCampaignCount = 6;
constexpr int ParkAwardCount = 4;

// The park as a business and a place: cash, loan, entrance, guests, rating,
// histories, research availability, objective and marketing.
struct ParkRecord {
    // The hex number beside each field is its offset within GameState, not within this record. The
    // offsetof asserts below subtract the record's base, 0x19882C, to compare.
    uint16_t name;                               // 0x19882C StringId
    // A uint32 at record offset 2, which is possible only because the record is packed.
    uint32_t nameArgs;                           // 0x19882E
    uint8_t reserved198832[2];                   // 0x198832
    // Record offset 8: name 2, plus nameArgs 4, plus the 2 reserved bytes.
    int32_t cash;                                // 0x198834
    int32_t loan;                                // 0x198838
    uint32_t flags;                              // 0x19883C
    uint16_t entranceFee;                        // 0x198840
    int16_t entranceX;                           // 0x198842 0x8000: none
    int16_t entranceY;                           // 0x198844
    int16_t entranceZ;                           // 0x198846
    uint8_t entranceDirection;                   // 0x198848
    uint8_t reserved198849;                      // 0x198849
    // Two 6-byte points take 12 bytes, running from 0x19884A to guestTrend at 0x198856.
    GuestSpawnPoint spawnPoints[2];              // 0x19884A
    uint8_t guestTrend;                          // 0x198856 0 steady, 1 falling, 2 rising
    uint8_t researchFundingLevel;                // 0x198857
    uint8_t reserved198858[4];                   // 0x198858
    uint8_t researchInventedRideTypes[8];        // 0x19885C
    uint8_t reserved198864[24];                  // 0x198864
    uint8_t researchInventedVehicles[32];        // 0x19887C
    // 256 words take 0x400 bytes, reaching guestsInPark at 0x198C9C.
    uint32_t researchSpecialTrackBits[256];      // 0x19889C
    uint16_t guestsInPark;                       // 0x198C9C
    uint16_t guestsHeadingForPark;               // 0x198C9E
    // 16 months by 14 types of four bytes is 896 = 0x380 bytes, running up to guestsLastWeek at
    // 0x199020.
    int32_t expenditureTable[ExpenditureMonths][ExpenditureTypeCount];  // 0x198CA0
    uint16_t guestsLastWeek;                     // 0x199020
    uint8_t reserved199022[3];                   // 0x199022
    uint8_t staffUniformColours[3];              // 0x199025
    uint32_t scenerySetAvailable[56];            // 0x199028
    uint16_t rating;                             // 0x199108 0-999
    // Stored as the rating divided by 4, so the top rating, 999, becomes 249 and stays below the
    // 0xFF empty marker.
    uint8_t ratingHistory[ParkHistoryWeeks];     // 0x19910A rating / 4, 0xFF empty
    uint8_t guestCountHistory[ParkHistoryWeeks]; // 0x19912A guests / 10, 0xFF empty
    uint8_t researchPriorities;                  // 0x19914A
    uint8_t researchStage;                       // 0x19914B
    uint32_t researchLastItem;                   // 0x19914C
    ResearchListEntry researchList[200];         // 0x199150
    uint32_t researchCurrentItem;                // 0x199538
    uint16_t researchProgress;                   // 0x19953C
    uint8_t researchCurrentCategory;             // 0x19953E
    uint8_t researchExpectedDay;                 // 0x19953F
    uint8_t researchExpectedMonth;               // 0x199540
    uint8_t initialHappiness;                    // 0x199541 0: 128
    uint16_t ownedTiles;                         // 0x199542
    uint16_t guestGenerationProbability;         // 0x199544 out of 65536 per tick
    uint16_t totalRideValue;                     // 0x199546
    int32_t maxLoan;                             // 0x199548
    uint16_t guestInitialCash;                   // 0x19954C 0: 500, 0xFFFF: none
    uint8_t initialHunger;                       // 0x19954E
    uint8_t initialThirst;                       // 0x19954F
    uint8_t objectiveType;                       // 0x199550
    uint8_t objectiveYear;                       // 0x199551
    uint8_t reserved199552[2];                   // 0x199552
    int32_t objectiveParkValue;                  // 0x199554
    uint16_t objectiveGuests;                    // 0x199558
    // Only MarketingCampaignCount (6) of these 20 bytes are used, but all 20 still take space,
    // which puts marketingCampaignSubject at 0x19956E.
    uint8_t marketingCampaignWeeks[20];          // 0x19955A 6 used; bit 7: starting week
    // 22 bytes from 0x19956E reach cashHistory at 0x199584.
    uint8_t marketingCampaignSubject[22];        // 0x19956E 6 used
    // Each of the three 128-week histories takes 128 times 4 = 0x200 bytes. This one ends at
    // incomeToday at 0x199784, weeklyProfitHistory ends at value at 0x199994, and valueHistory
    // ends at objectiveResult at 0x199B98.
    int32_t cashHistory[FinanceHistoryWeeks];    // 0x199584
    int32_t incomeToday;                         // 0x199784
    int32_t weeklyProfit;                        // 0x199788
    int32_t profitSum;                           // 0x19978C
    uint16_t profitSamples;                      // 0x199790
    uint8_t reserved199792[2];                   // 0x199792
    int32_t weeklyProfitHistory[FinanceHistoryWeeks];  // 0x199794
    int32_t value;                               // 0x199994
    int32_t valueHistory[FinanceHistoryWeeks];   // 0x199998
    uint32_t objectiveResult;                    // 0x199B98
    uint32_t admissions;                         // 0x199B9C
    uint32_t admissionIncome;                    // 0x199BA0
    int32_t companyValue;                        // 0x199BA4
    uint8_t warningCooldowns[16];                // 0x199BA8 7 used
    // Four awards of 4 bytes take 16 bytes, running from 0x199BB8 to landPrice at 0x199BC8.
    ParkAward awards[ParkAwardCount];            // 0x199BB8
    int16_t landPrice;                           // 0x199BC8 one tile of land
    int16_t constructionRightsPrice;             // 0x199BCA one tile's construction rights
    // These last 4 bytes end the record at 0x199BD0, which is exactly where GameState's
    // reserved199BD0 begins.
    uint8_t otherValues[4];                      // 0x199BCC kept by track construction
};
// 5028 = 0x13A4 bytes, so the record spans 0x19882C to 0x199BD0.
static_assert(sizeof(ParkRecord) == 5028);
// Each offset here is checked relative to the record. A field added, removed or resized ahead of
// any of them moves all the later ones and stops the build at the first that moved.
static_assert(offsetof(ParkRecord, cash) == 0x198834 - 0x19882C);
static_assert(offsetof(ParkRecord, loan) == 0x198838 - 0x19882C);
static_assert(offsetof(ParkRecord, flags) == 0x19883C - 0x19882C);
static_assert(offsetof(ParkRecord, entranceFee) == 0x198840 - 0x19882C);
static_assert(offsetof(ParkRecord, entranceX) == 0x198842 - 0x19882C);
static_assert(offsetof(ParkRecord, entranceDirection) == 0x198848 - 0x19882C);
static_assert(offsetof(ParkRecord, spawnPoints) == 0x19884A - 0x19882C);
static_assert(offsetof(ParkRecord, guestTrend) == 0x198856 - 0x19882C);
static_assert(offsetof(ParkRecord, researchFundingLevel) == 0x198857 - 0x19882C);
static_assert(offsetof(ParkRecord, researchInventedRideTypes) == 0x19885C - 0x19882C);
static_assert(offsetof(ParkRecord, researchInventedVehicles) == 0x19887C - 0x19882C);
static_assert(offsetof(ParkRecord, researchSpecialTrackBits) == 0x19889C - 0x19882C);
static_assert(offsetof(ParkRecord, guestsInPark) == 0x198C9C - 0x19882C);
static_assert(offsetof(ParkRecord, guestsHeadingForPark) == 0x198C9E - 0x19882C);
static_assert(offsetof(ParkRecord, expenditureTable) == 0x198CA0 - 0x19882C);
static_assert(offsetof(ParkRecord, guestsLastWeek) == 0x199020 - 0x19882C);
static_assert(offsetof(ParkRecord, staffUniformColours) == 0x199025 - 0x19882C);
static_assert(offsetof(ParkRecord, scenerySetAvailable) == 0x199028 - 0x19882C);
static_assert(offsetof(ParkRecord, rating) == 0x199108 - 0x19882C);
static_assert(offsetof(ParkRecord, ratingHistory) == 0x19910A - 0x19882C);
static_assert(offsetof(ParkRecord, guestCountHistory) == 0x19912A - 0x19882C);
static_assert(offsetof(ParkRecord, researchPriorities) == 0x19914A - 0x19882C);
static_assert(offsetof(ParkRecord, researchStage) == 0x19914B - 0x19882C);
static_assert(offsetof(ParkRecord, researchLastItem) == 0x19914C - 0x19882C);
static_assert(offsetof(ParkRecord, researchList) == 0x199150 - 0x19882C);
static_assert(offsetof(ParkRecord, researchCurrentItem) == 0x199538 - 0x19882C);
static_assert(offsetof(ParkRecord, researchExpectedMonth) == 0x199540 - 0x19882C);
static_assert(offsetof(ParkRecord, initialHappiness) == 0x199541 - 0x19882C);
static_assert(offsetof(ParkRecord, ownedTiles) == 0x199542 - 0x19882C);
static_assert(offsetof(ParkRecord, guestGenerationProbability) == 0x199544 - 0x19882C);
static_assert(offsetof(ParkRecord, totalRideValue) == 0x199546 - 0x19882C);
static_assert(offsetof(ParkRecord, maxLoan) == 0x199548 - 0x19882C);
static_assert(offsetof(ParkRecord, guestInitialCash) == 0x19954C - 0x19882C);
static_assert(offsetof(ParkRecord, initialHunger) == 0x19954E - 0x19882C);
static_assert(offsetof(ParkRecord, objectiveType) == 0x199550 - 0x19882C);
static_assert(offsetof(ParkRecord, objectiveParkValue) == 0x199554 - 0x19882C);
static_assert(offsetof(ParkRecord, objectiveGuests) == 0x199558 - 0x19882C);
static_assert(offsetof(ParkRecord, marketingCampaignWeeks) == 0x19955A - 0x19882C);
static_assert(offsetof(ParkRecord, marketingCampaignSubject) == 0x19956E - 0x19882C);
static_assert(offsetof(ParkRecord, cashHistory) == 0x199584 - 0x19882C);
static_assert(offsetof(ParkRecord, incomeToday) == 0x199784 - 0x19882C);
static_assert(offsetof(ParkRecord, profitSamples) == 0x199790 - 0x19882C);
static_assert(offsetof(ParkRecord, weeklyProfitHistory) == 0x199794 - 0x19882C);
static_assert(offsetof(ParkRecord, value) == 0x199994 - 0x19882C);
static_assert(offsetof(ParkRecord, valueHistory) == 0x199998 - 0x19882C);
static_assert(offsetof(ParkRecord, objectiveResult) == 0x199B98 - 0x19882C);
static_assert(offsetof(ParkRecord, admissions) == 0x199B9C - 0x19882C);
static_assert(offsetof(ParkRecord, admissionIncome) == 0x199BA0 - 0x19882C);
static_assert(offsetof(ParkRecord, companyValue) == 0x199BA4 - 0x19882C);
static_assert(offsetof(ParkRecord, warningCooldowns) == 0x199BA8 - 0x19882C);
static_assert(offsetof(ParkRecord, awards) == 0x199BB8 - 0x19882C);
static_assert(offsetof(ParkRecord, landPrice) == 0x199BC8 - 0x19882C);
static_assert(offsetof(ParkRecord, constructionRightsPrice) == 0x199BCA - 0x19882C);
static_assert(offsetof(ParkRecord, otherValues) == 0x199BCC - 0x19882C);

// Fields run back to back with no padding. The last one, unused1F8354, starts at 0x1F8354 and runs
// 440 = 0x1B8 bytes to 0x1F850C, which is 2065676, the asserted size of the whole block.
struct GameState {
    GameDate date;                                        // 0x000000
    uint32_t globalTicks;                                 // 0x000004
    uint32_t randomState[2];                              // 0x000008
    MapElement elementPool[ElementPoolSize];              // 0x000010
    uint32_t elementCompactCursor;                        // 0x060010
    // The sprite array fills 0x138800 bytes, from 0x060014 to spriteListHeads at 0x198814.
    Sprite sprites[SpriteCount];                          // 0x060014
    // Six heads and six counts of two bytes take 12 bytes each, so the park record starts at
    // 0x19882C.
    uint16_t spriteListHeads[6];                          // 0x198814
    uint16_t spriteListCounts[6];                         // 0x198820
    ParkRecord park;                                      // 0x19882C
    uint8_t reserved199BD0[72];                           // 0x199BD0
    uint32_t bestObjectiveResult;                         // 0x199C18
    uint8_t reserved199C1C[4];                            // 0x199C1C
    uint16_t ridesInUse;                                  // 0x199C20
    uint8_t reserved199C22[2];                            // 0x199C22
    // 7288 = 0x1C78 bytes, running from 0x199C24 to userStrings at 0x19B89C.
    uint8_t unused199C24[7288];                           // 0x199C24
    uint8_t userStrings[UserStringCount][UserStringSize]; // 0x19B89C
    uint32_t scenarioTicks;                               // 0x1A389C
    Ride rides[RideCount];                                // 0x1A38A0
    uint16_t unused1C9640;                                // 0x1C9640 zeroed by the sprite reset
    // Six bytes, so mapAnimations starts at 0x1C9648.
    SavedView savedView;                                  // 0x1C9642
    MapAnimation mapAnimations[MapAnimationCount];        // 0x1C9648
    uint16_t mapAnimationCount;                           // 0x1CADB8
    uint8_t unused1CADBA[2];                              // 0x1CADBA
    // RideRatingsState must take 0x88 = 136 bytes, the gap up to rideMeasurements at 0x1CAE44.
    RideRatingsState rideRatingsState;                    // 0x1CADBC
    RideMeasurement rideMeasurements[RideMeasurementCount];  // 0x1CAE44
    uint32_t nextGuestNumber;                             // 0x1F06A4
    uint16_t tileUpdaterCursor;                           // 0x1F06A8
    uint8_t staffPatrolMaps[StaffPatrolCount][128];       // 0x1F06AA
    uint8_t staffSlots[StaffPatrolCount];                 // 0x1F42AA
    uint8_t unused1F4322[2];                              // 0x1F4322
    uint8_t playerNumber;                                 // 0x1F4324 always 0
    uint8_t unused1F4325[5];                              // 0x1F4325
    // WeatherState must take 14 bytes, the gap up to newsQueue at 0x1F4338.
    WeatherState weather;                                 // 0x1F432A
    uint8_t newsQueue[NewsQueueCount][NewsItemSize];      // 0x1F4338
    uint8_t newsArchive[NewsArchiveCount][NewsItemSize];  // 0x1F4EBC
    char scenarioName[ScenarioNameSize];                  // 0x1F8314
    // scenarioNumber follows the 62 name bytes: 0x1F8314 + 0x3E = 0x1F8352.
    uint16_t scenarioNumber;                              // 0x1F8352
    uint8_t unused1F8354[440];                            // 0x1F8354
};
#pragma pack(pop)

// Ride's size is pinned twice: directly here, and through the offset of unused1C9640 after the 255
// records.
static_assert(sizeof(Ride) == RideRecordSize);
// The block is 2065676 = 0x1F850C bytes. The bonus scenario install refuses any file larger than
// RleFileSizeMax(sizeof(GameState)), so changing this size changes that limit as well.
static_assert(sizeof(GameState) == 2065676);
// With no padding, one wrong size ahead of a field fails this assert and every one after it. The
// first assert that fails points at the field just after the one whose size changed.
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
// The eight measurements' offsets hold only at 19212 bytes each, so the record size is checked
// beside the arrays that depend on it.
static_assert(sizeof(RideMeasurement) == RideMeasurementSize);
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
// Counts the times the running block was replaced or reset: counters kept
// outside it for its records start afresh when this moves.
extern uint32_t gGameStateGeneration;
// The block all zero, as at start; a new generation.
void GameStateClear();
