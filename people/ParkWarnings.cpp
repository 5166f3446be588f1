// The park's weekly warnings, gathered from the guests' newest thoughts.
#include "engine/GameState.h"
#include "engine/SpriteStore.h"
#include "world/News.h"
#include "people/Guest.h"
#include "people/Person.h"
#include "people/GuestNeeds.h"
#include "people/Thought.h"
#include "rides/Ride.h"

namespace {

constexpr uint8_t ThoughtFreshAge = 5;

// A type of 0xff means the target ride has no type, so the guest is counted as not heading to a
// stall.
bool TargetSells(const Person& g, uint32_t flag)
{
    const uint8_t type = RideGetType(g.targetRide);
    return type != 0xff && (RideTypeFlagsGet(type) & flag);
}

struct Warning {
    uint16_t text;
    uint8_t thought;   // the subject, and what is counted
    uint16_t atLeast;
    bool perGuests;    // also at least one in 32 guests in the park
};
// Slot order matches warningCooldowns: each slot has its own cooldown.
constexpr Warning Warnings[ParkWarningCount] = {
    {2845, ThoughtHungry, 25, true},
    {2846, ThoughtThirsty, 25, true},
    {2847, ThoughtBathroom, 28, true},
    {2843, ThoughtLitter, 20, false},
    {2842, ThoughtPathDisgusting, 20, false},
    {2844, ThoughtVandalism, 15, false},
    {2848, ThoughtCantFindExit, 8, false},  // or Lost, below
};
// This threshold applies only in the can't-find-exit slot's fallback to lost guests.
constexpr uint16_t LostAtLeast = 8;

}  // namespace

void ParkWarningsUpdate()
{
    uint16_t rides = 0;
    for (int i = 0; i < RideCount; ++i) rides += RideGet(static_cast<uint8_t>(i)) != nullptr;
    gGameState.ridesInUse = rides;

    // Only in-park guests whose newest thought is fresh are counted. A need is skipped when the
    // guest is already heading to a stall that meets it.
    uint16_t count[ThoughtTypeCount] = {};
    for (Person& g : PersonsWalk()) {
        if (g.personKind != PersonKindGuest || g.outsidePark) continue;
        const Thought& t = PersonThoughtsGet(g)[0];
        if (t.type >= ThoughtTypeCount || t.age > ThoughtFreshAge) continue;
        if (t.type == ThoughtHungry && TargetSells(g, RideTypeFlagSellsFood)) continue;
        if (t.type == ThoughtThirsty && TargetSells(g, RideTypeFlagSellsDrinks)) continue;
        if (t.type == ThoughtBathroom && TargetSells(g, RideTypeFlagBathroom)) continue;
        ++count[t.type];
    }

    // With 1000 guests, share is 31, so the hunger warning needs at least 31 guests rather than
    // 25.
    const uint16_t share = gGameState.park.guestsInPark / 32;
    for (int slot = 0; slot < ParkWarningCount; ++slot) {
        uint8_t& cooldown = gGameState.park.warningCooldowns[slot];
        // A cooling slot only counts down on each call; it neither counts nor warns.
        if (cooldown != 0) {
            --cooldown;
            continue;
        }
        const Warning& w = Warnings[slot];
        uint8_t subject = w.thought;
        bool give = count[w.thought] >= w.atLeast && (!w.perGuests || count[w.thought] >= share);
        // Lost guests stand in for the can't-find-exit warning, and the news item then names the
        // lost thought.
        if (!give && w.thought == ThoughtCantFindExit && count[ThoughtLost] >= LostAtLeast) {
            subject = ThoughtLost;
            give = true;
        }
        if (!give) continue;
        NewsItemAdd(NewsTypeGuests, w.text, subject);
        cooldown = ParkWarningRepeatWeeks;
    }
}
