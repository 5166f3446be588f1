// Research: the research list, funding, progress and the items it makes available.
#pragma once
#include <cstdint>
#include "engine/GameState.h"

// A research item (u32): below 0x10000 a scenery set number, then a ride
// type, a vehicle design of a ride type, a special track piece of a ride type.
constexpr uint32_t ResearchItemRideTypeBase = 0x10000;      // + ride type
constexpr uint32_t ResearchItemVehicleBase = 0x20000;       // + ride type * 256 + vehicle type
constexpr uint32_t ResearchItemSpecialTrackBase = 0x30000;  // + ride type * 256 + special track number
constexpr uint32_t ResearchItemNone = 0xFFFFFFFF;           // ResearchLastItem with nothing researched

constexpr uint32_t ResearchItemScenerySet(uint8_t set) { return set; }
constexpr uint32_t ResearchItemRideType(uint8_t rideType) { return ResearchItemRideTypeBase + rideType; }
constexpr uint32_t ResearchItemVehicle(uint8_t rideType, uint8_t vehicle) {
    return ResearchItemVehicleBase + (uint32_t)rideType * 256 + vehicle;
}

// The research list: the researched items, ResearchMarkerResearched, the
// items still to research in order, ResearchMarkerToResearch, pairs of items
// that may change places at the scenario's start, ResearchMarkerEnd.
constexpr int ResearchListCount = 200;
constexpr uint32_t ResearchMarkerResearched = 0xFFFFFFFF;  // -1
constexpr uint32_t ResearchMarkerToResearch = 0xFFFFFFFE;  // -2
constexpr uint32_t ResearchMarkerEnd = 0xFFFFFFFD;         // -3

// Category: its bit number in ResearchPriorities; name text ResearchCategoryNameFirst + category.
enum ResearchCategory : uint8_t {
    ResearchCategoryRollerCoaster = 0,
    ResearchCategoryThrill = 1,
    ResearchCategoryGentle = 2,
    ResearchCategoryShop = 3,
    ResearchCategoryScenery = 4,
    ResearchCategoryRideImprovements = 5,
};
constexpr int ResearchCategoryCount = 6;


enum ResearchStage : uint8_t {
    ResearchStageInitial = 0,    // picking the next item
    ResearchStageDesigning = 1,
    ResearchStageCompleting = 2,
};
constexpr int ResearchFundingLevelCount = 4;  // none, minimum, normal, maximum
extern const int32_t ResearchCostTable[ResearchFundingLevelCount];   // Money a month
extern const uint16_t ResearchSpeedTable[ResearchFundingLevelCount]; // progress a step

void ResearchReset();
// Opens the research window, or brings it to the front, on its funding page.
void ResearchWindowOpenFunding();
void ResearchUpdate();       // every tick
void ResearchPayFunding();   // weekly
// What the current funding level costs a month.
int32_t ResearchMonthlyCost();
// Makes the item available and announces it.
void ResearchItemComplete(uint32_t item);
void ResearchPickNextItem();
void ResearchUpdateExpectedDate();
void ResearchUpdateCategoryMask();
// Categories of the items still to research (not saved).
extern uint16_t gResearchCategoryMask;

struct ResearchSetOptionsParams {
    uint8_t what;  // 0 funding level, else priorities
    uint8_t value;
};
int32_t ResearchSetOptionsCommand(uint16_t flags, ResearchSetOptionsParams* params);

// The item's name as a text id and its arguments (up to 4 bytes) at args.
uint16_t ResearchItemNameText(uint32_t item, uint8_t* args);
// Whether opening the item shows anything (a scenery set that exists, or a ride item).
bool ResearchItemOpens(uint32_t item);
// Opens what the item is about: the new-ride window on the ride type, or the
// Scenery & Gardens window on the set's tab.
void ResearchItemOpen(uint32_t item);
