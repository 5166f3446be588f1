// Research: the research list, its reset at a scenario's start, the progress
// through its three stages, the weekly payment and the options command.
#include "park/Research.h"
#include "engine/Date.h"
#include "engine/GameCommand.h"
#include "engine/Random.h"
#include "park/Finance.h"
#include "world/News.h"
#include "world/SceneryWindow.h"
#include "world/ScenerySets.h"
#include "render/FormatArgs.h"
#include "engine/StringIds.h"
#include "rides/NewRideWindow.h"
#include "rides/RideTables.h"
#include "rides/TrackPieceData.h"
#include "ui/Window.h"
#include <cstring>
#include <utility>

// Indexed by the funding level masked to 0-3; ResearchPayFunding charges a quarter of the entry
// per call, so level 2 pays 2000 >> 2 = 500.
const int32_t ResearchCostTable[ResearchFundingLevelCount] = {0, 1000, 2000, 4000};
// Added to researchProgress once every 32 ticks; level 0 adds nothing, and
// ResearchUpdateExpectedDate then reports no date.
const uint16_t ResearchSpeedTable[ResearchFundingLevelCount] = {0, 160, 250, 400};

// One bit per category (category & 7) of the entries waiting after the Researched marker;
// ResearchUpdateCategoryMask rebuilds it.
uint16_t gResearchCategoryMask;

namespace {

ParkRecord& Park() { return gGameState.park; }

// Every value from ResearchMarkerEnd upward counts as a marker, and the list scans stop at the
// first one.
bool IsMarker(uint32_t item) { return item >= ResearchMarkerEnd; }

// Index of the marker in the list, or -1 when a damaged list lacks it.
int MarkerIndex(uint32_t marker) {
    for (int i = 0; i < ResearchListCount; i++)
        if (Park().researchList[i].item == marker) return i;
    return -1;
}

// Vehicle and special-track items keep their ride type in the second byte.
uint8_t ItemRideType(uint32_t item) { return (uint8_t)(item >> 8); }

bool RideTypeInvented(uint8_t rideType) {
    // Reads bit (rideType & 7) of byte (rideType >> 3) & 7, so type 13 is bit 5 of byte 1.
    return (Park().researchInventedRideTypes[(rideType >> 3) & 7] >> (rideType & 7)) & 1;
}



void RedrawResearchWindow() { WindowInvalidateByClass(WindowClassResearch, 0); }

// A scenery set's name; a number no set has (a damaged list) names nothing.
uint16_t ScenerySetName(uint32_t set) {
    return set < ScenerySetCount ? (uint16_t)(ScenerySetNameFirst + set) : StringIdNone;
}

}  // namespace

int32_t ResearchMonthlyCost() { return ResearchCostTable[Park().researchFundingLevel & 3]; }

void ResearchPayFunding() {
    // The player and category must be set before FinancePay so the charge is booked as research
    // spending for the scenario's player.
    gActingPlayer = gGameState.playerNumber;
    gExpenditureCategory = ExpenditureCategoryOf(ExpenditureResearch);
    FinancePay(ResearchMonthlyCost() >> 2);
}

// Picks the name by range: below RideTypeBase a scenery set, then a ride type, then a vehicle,
// then a special track. Only the last two fill args and return the combined string.
uint16_t ResearchItemNameText(uint32_t item, uint8_t* args) {
    if (item < ResearchItemRideTypeBase) return ScenerySetName(item);
    // A ride-type byte out of range falls back to type 0.
    const uint8_t rideType = ItemRideType(item) < RideTypeCount ? ItemRideType(item) : 0;
    if (item < ResearchItemVehicleBase) return (uint16_t)(RideTypeNameFirst + (item & 0xFF) % RideTypeCount);
    // Four bytes: the vehicle or track name, then the ride type's.
    FormatArgsWriter(args, 4, 2).U16((uint16_t)(RideTypeNameFirst + rideType));
    // The vehicle name comes from the low byte modulo VehicleTypeCount and is written at offset 0,
    // ahead of the ride type name.
    if (item < ResearchItemSpecialTrackBase) {
        FormatArgsWriter(args, 4).U16((uint16_t)(VehicleTypeNameFirst + (item & 0xFF) % VehicleTypeCount));
    } else {
        // The low five bits pick the track, and a 0xFFFF table entry is written as StringIdNone.
        const uint16_t name = SpecialTrackNameTable[item & 31];
        FormatArgsWriter(args, 4).U16(name == 0xFFFF ? StringIdNone : name);
    }
    return StringResearchItemFor;
}

// Unlocks the item by its range and records it as the last item. It posts news only when some
// branch set text.
void ResearchItemComplete(uint32_t item) {
    ParkRecord& park = Park();
    park.researchLastItem = item;
    RedrawResearchWindow();
    const uint8_t rideType = ItemRideType(item) < RideTypeCount ? ItemRideType(item) : 0;
    uint16_t text = StringIdNone;
    if (item < ResearchItemRideTypeBase) {
        // The scenery news and the tab rebuild happen only when ScenerySetMakeAvailable returns
        // true.
        if (ScenerySetMakeAvailable(item)) {
            FormatArgsAt().U16(ScenerySetName(item));
            text = NewsResearchScenery;
            SceneryTabsRebuild();
        }
    } else if (item < ResearchItemVehicleBase) {
        const uint8_t type = (uint8_t)(item & 0xFF);
        // The invented bit is set only for valid types, while the news name still uses the low
        // byte modulo RideTypeCount.
        if (type < RideTypeCount) park.researchInventedRideTypes[type >> 3] |= (uint8_t)(1 << (type & 7));
        FormatArgsAt().U16((uint16_t)(RideTypeNameFirst + type % RideTypeCount));
        text = NewsResearchRide;
    } else if (item < ResearchItemSpecialTrackBase) {
        const uint8_t vehicle = (uint8_t)(item & 0xFF);
        park.researchInventedVehicles[vehicle >> 3] |= (uint8_t)(1 << (vehicle & 7));
        FormatArgsAt().U16((uint16_t)(RideTypeNameFirst + rideType)).U16((uint16_t)(VehicleTypeNameFirst + vehicle % VehicleTypeCount));
        text = NewsResearchVehicle;
    } else {
        const uint8_t track = (uint8_t)(item & 31);
        // Each ride type has 32 special-track bits; track is at most 31, so the shift stays in
        // range.
        park.researchSpecialTrackBits[rideType] |= 1u << track;
        // Tracks whose name entry is 0xFFFF unlock without any news.
        if (SpecialTrackNameTable[track] != 0xFFFF) {
            FormatArgsAt().U16((uint16_t)(RideTypeNameFirst + rideType)).U16(SpecialTrackNameTable[track]);
            text = NewsResearchSpecialTrack;
        }
    }
    // Only ride-related items affect the new-ride window.
    if (item >= ResearchItemRideTypeBase) WindowInvalidateByClass(WindowClassNewRide, 0);
    if (text != StringIdNone) NewsItemAdd(NewsTypeResearch, text, item);
}

void ResearchReset() {
    ParkRecord& park = Park();
    const int toResearchEnd = MarkerIndex(ResearchMarkerToResearch);
    const int end = MarkerIndex(ResearchMarkerEnd);
    // Each pair consumes one bit. The right rotation means the pattern repeats after 32 pairs.
    uint32_t bits = RandomNext();
    if (toResearchEnd >= 0 && end > toResearchEnd) {
        // Walks pairs between the ToResearch and End markers. With markers at 10 and 15, the pairs
        // are (11,12) and (13,14). An odd last entry stays unpaired.
        for (int i = toResearchEnd + 1; i + 1 < end; i += 2) {
            const bool keep = bits & 1;
            bits = (bits >> 1) | (bits << 31);
            if (keep) continue;
            int a = -1, b = -1;
            // For a 0 bit, finds each pair item among the entries before the ToResearch marker,
            // where the last match wins. Those two entries are swapped, and if either is absent
            // nothing moves.
            for (int j = 0; j < toResearchEnd; j++) {
                if (park.researchList[j].item == park.researchList[i].item) a = j;
                if (park.researchList[j].item == park.researchList[i + 1].item) b = j;
            }
            if (a >= 0 && b >= 0) std::swap(park.researchList[a], park.researchList[b]);
        }
    }
    // The invented state is cleared so the replay below rebuilds it from the list alone.
    std::memset(park.researchInventedRideTypes, 0, sizeof park.researchInventedRideTypes);
    std::memset(park.researchInventedVehicles, 0, sizeof park.researchInventedVehicles);
    // Covers every byte value; types beyond RideTypeCount start with no special track.
    for (int type = 0; type < 256; type++)
        park.researchSpecialTrackBits[type] = type < RideTypeCount ? InitialSpecialTrackBits[type] : 0;
    ScenerySetAvailableClear();
    // Replays completion for each entry before the Researched marker, stopping early at any other
    // marker. This can add news items and set researchLastItem, which is cleared afterwards.
    for (int i = 0; i < ResearchListCount && park.researchList[i].item != ResearchMarkerResearched; i++) {
        if (IsMarker(park.researchList[i].item)) break;
        ResearchItemComplete(park.researchList[i].item);
    }
    park.researchLastItem = ResearchItemNone;
    // Back to the initial stage, so the next progress overflow picks a new item.
    park.researchStage = ResearchStageInitial;
    park.researchProgress = 0;
    SceneryTabsRebuild();  // the park's sets may be none of the ones before
    ResearchUpdateCategoryMask();
    ResearchUpdateExpectedDate();
}

// Scans the entries after the Researched marker up to the next marker. If the marker is missing,
// the mask becomes 0.
void ResearchUpdateCategoryMask() {
    const int start = MarkerIndex(ResearchMarkerResearched);
    uint16_t mask = 0;
    if (start >= 0)
        for (int i = start + 1; i < ResearchListCount && !IsMarker(Park().researchList[i].item); i++)
            mask |= (uint16_t)(1u << (Park().researchList[i].category & 7));
    gResearchCategoryMask = mask;
}

// The first pass takes only categories whose bit is set in researchPriorities; the second takes
// any category. Vehicles and special tracks are skipped until their ride type is invented. If
// nothing is found, the research stays initial and is retried on the next overflow.
void ResearchPickNextItem() {
    ParkRecord& park = Park();
    const int start = MarkerIndex(ResearchMarkerResearched);
    int found = -1;
    for (int pass = 0; pass < 2 && found < 0 && start >= 0; pass++) {
        for (int i = start + 1; i < ResearchListCount && !IsMarker(park.researchList[i].item); i++) {
            const ResearchListEntry& e = park.researchList[i];
            if (pass == 0 && !((park.researchPriorities >> (e.category & 7)) & 1)) continue;
            if (e.item >= ResearchItemVehicleBase && !RideTypeInvented(ItemRideType(e.item))) continue;
            found = i;
            break;
        }
    }
    if (found < 0) {
        park.researchProgress = 0;
        park.researchStage = ResearchStageInitial;
        return;
    }
    const ResearchListEntry picked = park.researchList[found];
    park.researchCurrentItem = picked.item;
    park.researchCurrentCategory = picked.category;
    park.researchProgress = 0;
    park.researchStage = ResearchStageDesigning;
    // Shifts the entries from start to found-1 down one slot, then writes picked at start. With
    // start=5 and found=8, the marker moves to 6 and the picked item sits at 5.
    std::memmove(&park.researchList[start + 1], &park.researchList[start], sizeof(ResearchListEntry) * (found - start));
    park.researchList[start] = picked;
}

void ResearchUpdateExpectedDate() {
    ParkRecord& park = Park();
    const uint16_t speed = ResearchSpeedTable[park.researchFundingLevel & 3];
    if (park.researchStage == ResearchStageInitial || speed == 0) {
        // A day of 0xFF means no expected date.
        park.researchExpectedDay = 0xFF;
        return;
    }
    // The designing stage still owes its own 0x10000 plus the completing stage's 0x10000.
    const uint32_t remaining =
        (park.researchStage == ResearchStageDesigning ? 0x20000u : 0x10000u) - park.researchProgress;
    // Each speed step takes 32 ticks, and the division truncates. Designing from 0 at speed 400
    // gives 131072/400 = 327 steps, which is 10464 ticks.
    const uint32_t ticks = remaining / speed * 32;
    // The high 16 bits of at count months ahead, and the low 16 bits are the fraction of that
    // month.
    const uint32_t at = gGameState.date.fraction + ticks * DateFractionPerTick;
    const uint32_t month = (gGameState.date.months + (at >> 16)) & 7;
    park.researchExpectedMonth = (uint8_t)month;
    // Scales the month fraction by that month's days: 0x8000 in a 31-day month gives day 15.
    park.researchExpectedDay = (uint8_t)(((at & 0xFFFF) * DaysInMonth[month]) >> 16);
}

void ResearchUpdate() {
    // Progress advances only on every 32nd scenario tick.
    if (gGameState.scenarioTicks % 32 != 0) return;
    ParkRecord& park = Park();
    // The 32-bit sum exposes the carry past 0xFFFF; each stage change below then resets progress
    // to 0.
    const uint32_t progress = park.researchProgress + ResearchSpeedTable[park.researchFundingLevel & 3];
    park.researchProgress = (uint16_t)progress;
    if (progress <= 0xFFFF) return;
    switch (park.researchStage) {
    case ResearchStageInitial: ResearchPickNextItem(); break;
    case ResearchStageDesigning:
        park.researchStage = ResearchStageCompleting;
        park.researchProgress = 0;
        break;
    // Reached in the completing stage: the current item is unlocked and the list's remaining
    // categories are recounted.
    default:
        ResearchItemComplete(park.researchCurrentItem);
        park.researchStage = ResearchStageInitial;
        park.researchProgress = 0;
        ResearchUpdateCategoryMask();
        break;
    }
    ResearchUpdateExpectedDate();
    RedrawResearchWindow();
}

// Without the apply flag, nothing changes and the cost is 0. A what of 0 sets the funding level;
// any other value replaces the priority bits used by ResearchPickNextItem.
int32_t ResearchSetOptionsCommand(uint16_t flags, ResearchSetOptionsParams* params) {
    gExpenditureCategory = ExpenditureCategoryOf(ExpenditureResearch);
    gGameCommandPosition.x = GameCommandNoPosition;
    if (!(flags & GameCommandFlagApply)) return 0;
    if (params->what == 0) {
        Park().researchFundingLevel = params->value & 3;
        ResearchUpdateExpectedDate();
    } else {
        Park().researchPriorities = params->value;
    }
    RedrawResearchWindow();
    return 0;
}

// A scenery set opens only when it is a real set. Other items open when they are below
// SpecialTrackBase + 0x10000.
bool ResearchItemOpens(uint32_t item) {
    if (item < ResearchItemRideTypeBase) return item < ScenerySetCount;
    return item < ResearchItemSpecialTrackBase + 0x10000;  // a ride type, vehicle or special track
}

void ResearchItemOpen(uint32_t item) {
    if (!ResearchItemOpens(item)) return;
    if (item < ResearchItemRideTypeBase) {
        SceneryWindowOpenOnTab((uint8_t)ScenerySetTab(item));
        return;
    }
    // Vehicles and tracks open on their own ride type when it is valid. Ride-type items and bad
    // bytes use the low byte modulo RideTypeCount.
    NewRideWindowShowRideType(ItemRideType(item) < RideTypeCount && item >= ResearchItemVehicleBase
                                  ? ItemRideType(item)
                                  : (uint8_t)((item & 0xFF) % RideTypeCount));
}
