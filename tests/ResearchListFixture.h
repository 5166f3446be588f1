// A research list laid out for a test from its three parts, as the stand-in
// scenarios lay theirs out.
#pragma once
#include "park/Research.h"
#include "rides/RideTables.h"

// The category a ride type is researched under (by its new-ride tab).
inline ResearchCategory ResearchCategoryOfRideType(uint8_t rideType) {
    if (rideType >= RideTypeCount) return ResearchCategoryGentle;
    switch (RideTypeInfoTable[rideType].newRideTab) {
    case RideCategoryRollerCoaster: return ResearchCategoryRollerCoaster;
    case RideCategoryThrill: return ResearchCategoryThrill;
    case RideCategoryShop: return ResearchCategoryShop;
    default: return ResearchCategoryGentle;
    }
}

// Swap pairs: an even count of entries. False, with the list untouched, when
// they do not fit.
inline bool ResearchListBuild(ResearchListEntry* list, const ResearchListEntry* researched, int researchedCount,
                              const ResearchListEntry* toResearch, int toResearchCount,
                              const ResearchListEntry* swapPairs, int swapPairCount) {
    if (researchedCount < 0 || toResearchCount < 0 || swapPairCount < 0 || (swapPairCount & 1)) return false;
    if (researchedCount + toResearchCount + swapPairCount + 3 > ResearchListCount) return false;
    int n = 0;
    for (int i = 0; i < researchedCount; i++) list[n++] = researched[i];
    list[n++] = {ResearchMarkerResearched, 0};
    for (int i = 0; i < toResearchCount; i++) list[n++] = toResearch[i];
    list[n++] = {ResearchMarkerToResearch, 0};
    for (int i = 0; i < swapPairCount; i++) list[n++] = swapPairs[i];
    list[n++] = {ResearchMarkerEnd, 0};
    return true;
}
