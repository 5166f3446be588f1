// Awards and the scenario objective: once a month the park may win one award
// for five months, and the objective is judged when its deadline comes.
#include "park/Award.h"
#include "engine/Date.h"
#include "engine/GameState.h"
#include "engine/SpriteStore.h"
#include "engine/Random.h"
#include "engine/SavedGame.h"
#include "engine/ScenarioIndex.h"
#include "park/News.h"
#include "park/Park.h"
#include "people/GuestNeeds.h"
#include "people/Person.h"
#include "people/Thought.h"
#include "render/StringIds.h"
#include "rides/Ride.h"
#include "rides/RideTables.h"
#include "ui/Dropdown.h"
#include "ui/Window.h"

namespace {

// Thoughts older than 5 are ignored by the award counts.
constexpr uint8_t ThoughtRecentAge = 5;
// Number of open, uncrashed roller coasters needed for the best-coasters award.
constexpr int BestCoastersNeeded = 6;

// The types that may not be held together, both ways.
struct AwardExclusion {
    uint16_t type, excluded;
};
// Each pair appears in both directions, so AwardTestPasses needs to match only e.type.
const AwardExclusion AwardExclusions[] = {
    {AwardMostUntidy, AwardTidiest}, {AwardTidiest, AwardMostUntidy},
    {AwardBestValue, AwardWorstValue}, {AwardWorstValue, AwardBestValue},
};

// A slot counts as held only while its monthsLeft is nonzero; expired slots are ignored.
bool AwardHeld(uint16_t type) {
    for (const ParkAward& a : gGameState.park.awards)
        if (a.monthsLeft != 0 && a.type == type) return true;
    return false;
}

// Only guests inside the park are counted, and only their first thought if it is recent. Ages are
// caught up first so they are current. A vandalism thought counts both as a complaint and as
// vandalism. The guard stops the walk after SpriteCount steps, and a null sprite also ends it.
AwardGuestCounts AwardGuestsCount() {
    AwardGuestCounts counts{};
    counts.guestsInPark = gGameState.park.guestsInPark;
    PersonsAgeingCatchUpAll();
    uint16_t index = SpriteListHead(SpriteListPersons);
    for (int guard = 0; index != SpriteIndexNone && guard < SpriteCount; ++guard) {
        Sprite* sprite = SpriteGet(index);
        if (!sprite) break;
        index = sprite->next;
        const Person* g = SpriteAsPerson(*sprite);
        if (!g || g->personKind != PersonKindGuest || g->outsidePark) continue;
        const Thought& t = g->thoughts[0];
        if (t.type == ThoughtNone || t.age > ThoughtRecentAge) continue;
        counts.complaints += t.type == ThoughtLitter || t.type == ThoughtPathDisgusting || t.type == ThoughtVandalism;
        counts.clean += t.type == ThoughtClean;
        counts.scenery += t.type == ThoughtScenery;
        counts.vandalism += t.type == ThoughtVandalism;
    }
    return counts;
}

// Ride types outside the table are skipped before RideTypeInfoTable is indexed.
int OpenCoasterCount() {
    int n = 0;
    for (const Ride& r : gGameState.rides) {
        if (r.type == RideTypeNone || r.type >= RideTypeCount) continue;
        if (RideTypeInfoTable[r.type].newRideTab != RideCategoryRollerCoaster) continue;
        if (r.status == RideStatusOpen && !(r.flags & RideFlagCrashed)) ++n;
    }
    return n;
}

bool AnyRideCrashReputation() {
    for (const Ride& r : gGameState.rides)
        if (r.type != RideTypeNone && r.crashReputation != 0) return true;
    return false;
}

void ParkWindowRedraw() { WindowInvalidateByClass(WindowClassPark, 0); }

}  // namespace

// Exclusions are checked first. With 320 guests: untidy needs more than 20 complaints; tidiest
// needs more than 5 clean thoughts and at most 5 complaints; beautiful needs more than 2 scenery
// thoughts and at most 15 complaints. Best value with ride value 300 passes at fee 140 (141 < 150)
// but fails at fee 149 (150 < 150 is false). Worst value needs a nonzero fee.
bool AwardTestPasses(uint16_t type, const AwardGuestCounts& c) {
    for (const AwardExclusion& e : AwardExclusions)
        if (e.type == type && AwardHeld(e.excluded)) return false;
    const ParkRecord& park = gGameState.park;
    const int32_t rideValue = park.totalRideValue, fee = park.entranceFee;
    switch (type) {
    case AwardMostUntidy: return c.complaints > c.guestsInPark / 16;
    case AwardTidiest: return c.clean > c.guestsInPark / 64 && c.complaints <= 5;
    case AwardBestCoasters: return OpenCoasterCount() >= BestCoastersNeeded;
    case AwardBestValue: return rideValue >= 100 && fee + 1 < rideValue / 2;
    case AwardMostBeautiful: return c.scenery > c.guestsInPark / 128 && c.complaints <= 15;
    case AwardWorstValue: return fee > 0 && rideValue < fee;
    case AwardSafest: return c.vandalism <= 2 && !AnyRideCrashReputation();
    default: return false;
    }
}

// A type is drawn only while the park is open. (r & 0xFF) × 7 >> 8 maps 0–255 onto 0–6; for
// example, 255 × 7 = 1785, and 1785 >> 8 = 6. A held type is redrawn. The award takes the first
// free slot and is dropped if none is free. The countdown loop then also decrements the new award,
// taking it from 5 to 4 in the same call.
void ParkAwardsUpdate() {
    ParkRecord& park = gGameState.park;
    if (park.flags & ParkFlagOpen) {
        uint16_t type;
        do {
            type = static_cast<uint16_t>(((RandomNext() & 0xFF) * AwardTypeCount) >> 8);
        } while (AwardHeld(type));
        if (AwardTestPasses(type, AwardGuestsCount())) {
            for (ParkAward& a : park.awards) {
                if (a.monthsLeft != 0) continue;
                a.monthsLeft = AwardMonths;
                a.type = type;
                NewsItemAdd(NewsTypeAward, static_cast<uint16_t>(NewsAwardFirst + type), 0);
                ParkWindowRedraw();
                break;
            }
        }
    }
    for (ParkAward& a : park.awards) {
        if (a.monthsLeft == 0) continue;
        if (--a.monthsLeft == 0) ParkWindowRedraw();
    }
}

// Decides at most once, only for the guests-and-rating and park-value objectives, and only in the
// month equal to objectiveYear × MonthsPerYear. On success it stores company value as the result.
// A first completion clears the lowest set bit of lockMask if it is below ScenarioCompletableCount
// (0b1100 → bit 2 → 0b1000); this happens even when the slot is outside the index. A first or
// better result in an indexed slot is saved. The bonus is installed once every completable slot
// has a value.
void ScenarioObjectiveCheck() {
    ParkRecord& park = gGameState.park;
    if (park.objectiveResult != ObjectiveUndecided) return;
    if (park.objectiveType != ObjectiveGuestsAndRating && park.objectiveType != ObjectiveParkValue) return;
    if (gGameState.date.months != park.objectiveYear * MonthsPerYear) return;
    const bool met = park.objectiveType == ObjectiveGuestsAndRating
                         ? park.rating >= ObjectiveRatingNeeded && park.guestsInPark >= park.objectiveGuests
                         : park.value >= park.objectiveParkValue;
    if (met) {
        const int32_t result = park.companyValue;
        park.objectiveResult = static_cast<uint32_t>(result);
        GuestsCelebrateObjective();
        const int slot = gGameState.scenarioNumber;
        const bool indexed = slot < ScenarioSlotCount;
        const int32_t best = indexed ? gScenarioIndex.bestValues[slot] : ScenarioNotCompleted;
        bool counts = true;
        if (best == ScenarioNotCompleted) {
            const uint32_t locked = gScenarioIndex.lockMask;
            if (locked != 0) {
                int lowest = 0;
                while (!(locked >> lowest & 1)) ++lowest;
                if (lowest < ScenarioCompletableCount) gScenarioIndex.lockMask &= ~(1u << lowest);
            }
        } else {
            counts = result > best;
        }
        if (counts && indexed) {
            park.flags |= ParkFlagObjectiveNameDue;
            gScenarioIndex.bestValues[slot] = result;
            gGameState.bestObjectiveResult = static_cast<uint32_t>(result);
            ScenarioIndexSave();
            bool all = true;
            for (int s = 0; s < ScenarioCompletableCount; ++s)
                all = all && gScenarioIndex.bestValues[s] != ScenarioNotCompleted;
            if (all) ScenarioInstallBonus();
        }
    } else {
        park.objectiveResult = ObjectiveFailed;
    }
    DropdownClose();
    // Walks the window array from its end down to the first window, closing each one that lacks
    // WindowFlagsStick before the objective window is shown.
    for (Window* w = gWindowNextSlot; w > gWindows;) {
        --w;
        if (!(w->flags & WindowFlagsStick)) WindowClose(*w);
    }
    ParkObjectiveWindowShow();
}
