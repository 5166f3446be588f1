// The guest's slow update: needs drifting toward their targets, eating and
// drinking, need thoughts, the search for a ride or a shop, going home.
#include "engine/GameState.h"
#include "engine/Random.h"
#include "people/Guest.h"
#include "people/GuestNeeds.h"
#include "people/GuestRide.h"
#include "people/Person.h"
#include "people/PersonPath.h"
#include "people/PersonStates.h"
#include "people/Thought.h"
#include "rides/Ride.h"
#include "ui/Window.h"
#include <algorithm>
#include <bit>

namespace {

constexpr uint16_t PersonFlagWow = 0x0100;  // set by a listed name: "Wow!" on rides
// Counted in Every512 calls, so the surroundings are scanned once every 18 of them.
constexpr uint8_t SurroundingsScanEvery = 18;
// Counts of Every512 calls spent on a ride. From 15 on, each call takes 5 off the happiness
// target. From 22 on, each call also adds a wish to get out or off.
constexpr uint8_t RideLongTime = 15;
constexpr uint8_t RideTooLongTime = 22;
constexpr uint32_t FirstRideWaitUnits = 5;  // of 2048 ticks since entering
// Compared against queueTime. At or above it, each call takes 4 off the happiness target.
constexpr uint16_t QueueLongTime = 2000;
constexpr int8_t WarmDegrees = 21;

// Saturating byte arithmetic: Add stops at 255 and Sub stops at 0.
uint8_t Add(uint8_t v, int n) { return static_cast<uint8_t>(std::min(255, v + n)); }
uint8_t Sub(uint8_t v, int n) { return static_cast<uint8_t>(std::max(0, v - n)); }
uint16_t RandomLow() { return static_cast<uint16_t>(RandomNext() & 0xffff); }

bool InRide(const Person& g) { return g.state == PersonStateOnRide || g.state == PersonStateInRideArea; }

void RideTime(Person& g)
{
    if (!InRide(g)) return;
    g.timeOnRide = Add(g.timeOnRide, 1);
    // Wow guests add the thought on every ride call.
    if (g.personFlags & PersonFlagWow) PersonAddThought(g, ThoughtWow, 0xff);
    if (g.timeOnRide >= RideLongTime) g.happinessTarget = Sub(g.happinessTarget, 5);
    if (g.timeOnRide >= RideTooLongTime) {
        const bool inside = RideTypeFlagsGet(RideGetType(g.currentRide)) & RideTypeFlagGuestsIn;
        PersonAddThought(g, inside ? ThoughtWantToGetOut : ThoughtWantToGetOff, g.currentRide);
    }
}

// Needs the guest may voice; one is picked at random and may send it to a shop.
void NeedThought(Person& g)
{
    uint8_t list[4];
    int count = 0;
    // A guest leaving the park voices only going home.
    if (g.personFlags & PersonFlagLeavingPark) {
        list[count++] = ThoughtGoHome;
    } else {
        const bool holdsFood = (g.items & PersonItemsFoodOrDrink) != 0;
        if (g.energy <= 70 && g.happiness < 128) list[count++] = ThoughtTired;
        if (g.hunger <= 10 && !holdsFood) list[count++] = ThoughtHungry;
        if (g.thirst <= 25 && !holdsFood) list[count++] = ThoughtThirsty;
        if (g.bathroom >= 160) list[count++] = ThoughtBathroom;
    }
    if (count == 0) return;
    // Picks one listed need evenly. With three needs and a random byte of 128, 384 >> 8 = 1 picks
    // the second.
    const uint8_t thought = list[((RandomNext() & 0xff) * count) >> 8];
    PersonAddThought(g, thought, 0xff);
    if (thought == ThoughtHungry) GuestFindShop(g, RideTypeFlagSellsFood);
    else if (thought == ThoughtThirsty) GuestFindShop(g, RideTypeFlagSellsDrinks);
    else if (thought == ThoughtBathroom) GuestFindShop(g, RideTypeFlagBathroom);
}

void HungerStep(Person& g)
{
    // Hunger falls as food digests. Each 2 points digested add 2 to the energy target and 1 to the
    // bathroom need. Below 3 nothing changes.
    if (g.hunger < 3) return;
    g.hunger = static_cast<uint8_t>(g.hunger - 2);
    g.energyTarget = Add(g.energyTarget, 2);
    g.bathroom = Add(g.bathroom, 1);
}

void Drift(Person& g)
{
    // The happiness target creeps one point toward 128 each call. At exactly 128 it drops to 127.
    if (g.happinessTarget < 128) ++g.happinessTarget;
    else --g.happinessTarget;
    g.nauseaTarget = Sub(g.nauseaTarget, 2);
    if (g.energy <= 50) g.happinessTarget = Sub(g.happinessTarget, 2);
    if (g.hunger <= 10) g.happinessTarget = Sub(g.happinessTarget, 1);
    if (g.thirst <= 10) g.happinessTarget = Sub(g.happinessTarget, 1);
    if (g.bathroom >= 195) g.happinessTarget = Sub(g.happinessTarget, 1);
}

// Being sick needs the felt nausea past 128 too: a guest whose target has
// got there first does not draw.
void MaybeBeSick(Person& g)
{
    // Only walking guests whose nausea target is at least 128 can be sick, and only if their
    // current action is at least PersonActionPose.
    if (g.state != PersonStateWalking || g.nauseaTarget < 128 || g.action < PersonActionPose) return;
    if (g.nausea < 128) return;
    // Chance is ((nausea - 128) / 2 + 1) out of 256. A nausea of 200 gives 37/256.
    if ((RandomNext() & 0xff) <= static_cast<uint32_t>((g.nausea - 128) / 2)) PersonActionStart(g, PersonActionBeingSick);
}

// Steps 8 to 10: what the state wears down, going home, hunger and drift.
void NeedsByState(Person& g, bool goHomeNow)
{
    bool hunger = true;
    if (goHomeNow) {
        GuestGoHome(g);
    } else {
        switch (g.state) {
        case PersonStateInRideArea:
            // In the ride area, only the walk round the ride and the maze wear the guest down like
            // walking. Every other ride step skips hunger too.
            if (g.subState != PersonRideStepRoundOut && g.subState != PersonRideStepMaze) {
                hunger = false;
                break;
            }
            [[fallthrough]];
        case PersonStateWalking:
        case PersonStateEnteringPark:
        case PersonStateLeavingPark:
            if (g.energyTarget >= 33) g.energyTarget = static_cast<uint8_t>(g.energyTarget - 2);
            // Warm weather makes a guest thirstier, but thirst never drops below 4 here.
            if (gGameState.weather.temperature >= WarmDegrees && g.thirst >= 5) --g.thirst;
            // Guests outside the park still tire and thirst but never decide to go home here.
            if (g.outsidePark) break;
            if (g.personFlags & PersonFlagLeavingPark) {
                GuestGoHome(g);
                break;
            }
            // (0xccc + 1) / 65536, about 5 % per call, sends a tired, unhappy or poor guest home.
            if ((g.energy < 55 || g.happiness < 45 || g.cash < 50) && RandomLow() <= 0xccc) GuestGoHome(g);
            break;
        case PersonStateQueuing:
            if (g.queueTime >= QueueLongTime) g.happinessTarget = Sub(g.happinessTarget, 4);
            break;
        case PersonStateSitting:
            if (g.energyTarget <= 135) g.energyTarget = static_cast<uint8_t>(g.energyTarget + 5);
            if (g.thirst >= 5) {
                g.thirst = static_cast<uint8_t>(g.thirst - 4);
                g.bathroom = Add(g.bathroom, 3);
            }
            if (g.nauseaTarget >= 50) g.nauseaTarget = static_cast<uint8_t>(g.nauseaTarget - 6);
            // A seated guest digests whatever its nausea.
            break;
        default:
            hunger = false;
            break;
        }
    }
    if (hunger) HungerStep(g);
    Drift(g);
    MaybeBeSick(g);
}

// Runs once per 512 ticks per guest. Different values of n spread guests over different ticks.
void Every512(Person& g, uint32_t n, uint32_t tick)
{
    if (g.vandalCountdown) --g.vandalCountdown;
    if (g.state == PersonStateSitting || g.state == PersonStateWalking) {
        if (++g.surroundingsCounter >= SurroundingsScanEvery) {
            g.surroundingsCounter = 0;
            if (g.x != SpriteLocationNull) {
                // Passes the corner of the guest's tile. A result of look maps to the scenery
                // thought at offset look - 1.
                const uint8_t look = GuestScanSurroundings(g.x & ~31, g.y & ~31, g.z);
                if (look != 0) {
                    g.happinessTarget = Add(g.happinessTarget, 45);
                    PersonAddThought(g, static_cast<uint8_t>(ThoughtScenery + look - 1), 0xff);
                }
            }
        }
    }
    GuestUpdateSpriteType(g);
    RideTime(g);

    const bool inPark = !g.outsidePark;
    // A guest who has ridden nothing after 5 * 2048 ticks in the park gets a choice forced now. If
    // no ride is found, the guest loses 128 happiness target and heads home at once, skipping the
    // rest of the call.
    if (g.state == PersonStateWalking && inPark && g.ridesCount == 0 && !(g.personFlags & PersonFlagLeavingPark) &&
        g.targetRide == PersonRideNone &&
        (gGameState.scenarioTicks - g.parkEntryTime) / 2048 >= FirstRideWaitUnits) {
        GuestChooseRide(g);
        if (g.targetRide == PersonRideNone) {
            g.happinessTarget = Sub(g.happinessTarget, 128);
            NeedsByState(g, true);
            return;
        }
    } else if (RandomLow() <= 0x3f0) {
        GuestChooseRide(g);
    }

    // The low 10 bits match on every other call, so need thoughts and sickness thoughts take
    // turns.
    if ((n & 1023) == (tick & 1023)) {
        if (inPark && (g.state == PersonStateWalking || g.state == PersonStateSitting)) NeedThought(g);
    } else if (g.nausea >= 200) {
        PersonAddThought(g, ThoughtVerySick, 0xff);
    } else if (g.nausea >= 140) {
        PersonAddThought(g, ThoughtSick, 0xff);
    }
    NeedsByState(g, false);
}

void EatAndDrink(Person& g)
{
    // Eating pauses while on a ride. Each other call takes 3 off the timer, and food both fills
    // and dries the guest.
    if (g.eatingTimer == 0 || g.state == PersonStateOnRide) return;
    g.eatingTimer = Sub(g.eatingTimer, 3);
    if (g.items & PersonItemsFood) {
        g.hunger = Add(g.hunger, 7);
        g.thirst = Sub(g.thirst, 3);
        g.bathroom = Add(g.bathroom, 2);
    } else {
        g.thirst = Add(g.thirst, 7);
    }
    if (g.eatingTimer != 0) return;
    const uint16_t held = g.items & PersonItemsFoodOrDrink;
    if (!held) return;
    // When the timer runs out, the lowest-numbered food or drink bit is the item finished. It is
    // swapped for its leftover, if it has one.
    const uint8_t item = static_cast<uint8_t>(std::countr_zero(held));
    g.items = static_cast<uint16_t>(g.items & ~(1u << item));
    const uint8_t leftover = PersonItemEmptyTable[item];
    if (leftover != PersonItemNone) g.items = static_cast<uint16_t>(g.items | (1u << leftover));
    g.redrawFlags |= PersonRedrawItems;
    GuestUpdateSpriteType(g);
}

void MoveToward(uint8_t& value, uint8_t target, uint8_t& redraw, uint8_t bit)
{
    const uint8_t before = value;
    // Moves at most 4 per call and never past the target. The redraw bit is set only on change.
    if (value > target) value = static_cast<uint8_t>(std::max<int>(target, value - 4));
    else if (value < target) value = static_cast<uint8_t>(std::min<int>(target, value + 4));
    if (value != before) redraw |= bit;
}

void FeelingsFollowTargets(Person& g)
{
    const uint8_t energy = g.energy;
    int e = g.energy;
    // Energy falls 2 but rises 4 per call, then is held between 32 and 128. For example, 40 with a
    // target of 100 becomes 44.
    if (e > g.energyTarget) e = std::max<int>(g.energyTarget, e - 2);
    else if (e < g.energyTarget) e = std::min<int>(g.energyTarget, e + 4);
    g.energy = static_cast<uint8_t>(std::clamp(e, 32, 128));
    if (g.energy != energy) g.redrawFlags |= PersonRedrawEnergy;
    MoveToward(g.happiness, g.happinessTarget, g.redrawFlags, PersonRedrawHappiness);
    MoveToward(g.nausea, g.nauseaTarget, g.redrawFlags, PersonRedrawHappiness);
}

}  // namespace

// Leftovers of what is eaten or drunk, by PersonItem.
const uint8_t PersonItemEmptyTable[16] = {
    PersonItemNone, PersonItemNone, PersonItemNone, PersonItemNone,
    PersonItemNone, PersonItemEmptyCan, PersonItemEmptyBurgerBox, PersonItemRubbish,
    PersonItemNone, PersonItemNone, PersonItemNone, PersonItemNone,
    PersonItemNone, PersonItemRubbish, PersonItemNone, PersonItemRubbish,
};

void GuestGoHome(Person& g)
{
    g.targetRide = PersonRideNone;
    // Repeated calls for a guest already leaving add the thought only once searchTimer is at least
    // 60. The first call sets searchTimer to 0xfe.
    if (g.personFlags & PersonFlagLeavingPark) {
        if (g.searchTimer >= 60) PersonAddThought(g, ThoughtGoHome, 0xff);
    } else {
        g.searchTimer = 0xfe;
        g.personFlags |= PersonFlagLeavingPark;
        PersonAddThought(g, ThoughtGoHome, 0xff);
    }
    WindowInvalidateByClass(WindowClassPerson, g.index);
    g.lostCounter = 0;
}

void GuestSlowUpdate(Person& g, uint32_t n)
{
    const uint32_t tick = gGameState.scenarioTicks;
    // Every512 runs on this guest's tick. Eating and feelings move on every call.
    if ((n & 511) == (tick & 511)) Every512(g, n, tick);
    EatAndDrink(g);
    FeelingsFollowTargets(g);
}
