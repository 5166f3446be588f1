// The person update: the walk over the Persons list, the per-tick update
// with the guests' ageing, state changes with their rider counts and window
// redraws.
#include "people/Person.h"
#include "engine/GameState.h"
#include "engine/SpriteListWalk.h"
#include "people/GuestRideSteps.h"
#include "people/PersonStates.h"
#include "rides/Ride.h"
#include "ui/Window.h"
#include <cstring>

// The memory's fields as stored, which the record keeps private: reached
// only here, where the accessors bring them up to date first.
PersonMemoryFields& PersonMemoryFieldsOf(Person& person);
const PersonMemoryFields& PersonMemoryFieldsOf(const Person& person);

PersonStateRoutine PersonUpdateTable[PersonStateCount] = {
    PersonUpdateFalling,          // Falling
    PersonUpdateResumeWalking,    // ResumeWalking
    PersonUpdateEnteringRide,     // EnteringRide
    PersonUpdateOnRide,           // OnRide
    PersonUpdateLeavingRide,      // LeavingRide
    PersonUpdateWalking,          // Walking
    PersonUpdateQueuing,          // Queuing
    PersonUpdateInRideArea,       // InRideArea
    PersonUpdateSitting,          // Sitting
    nullptr,                      // PickedUp: held by the pick-up tool
    PersonUpdatePatrolling,       // Patrolling
    PersonUpdateMowing,           // Mowing
    PersonUpdateSweeping,         // Sweeping
    PersonUpdateEnteringPark,     // EnteringPark
    PersonUpdateLeavingPark,      // LeavingPark
    PersonUpdateAnswering,        // Answering
    PersonUpdateFixing,           // Fixing
    PersonUpdateBuying,           // Buying
    nullptr,                      // 18: no state
    PersonUpdateEmptyingBin,      // EmptyingBin
    PersonUpdateUsingBin,         // UsingBin
    PersonUpdateWatering,         // Watering
    PersonUpdateHeadingToInspect, // HeadingToInspect
    PersonUpdateFixing,           // Inspecting
};

namespace {

constexpr uint16_t StallRefusalForgetAge = 720;
constexpr uint8_t ThoughtCurrentTicks = 220;
constexpr uint8_t ThoughtMaxAge = 28;
constexpr uint8_t RideRedrawRiders = 0x0c;

bool StateIsRiding(uint8_t state) { return state == PersonStateOnRide || state == PersonStateInRideArea; }

// One tick of a guest's thoughts.
void ThoughtsAge(Person& p, PersonMemoryFields& m)
{
    bool current = false;
    int fresh = -1;
    for (int i = 0; i < PersonThoughtCount;) {
        Thought& t = m.thoughts[i];
        if (t.type == ThoughtNone) break;
        if (t.age == 1) {
            current = true;
            if (++t.ageCounter >= ThoughtCurrentTicks) {
                t.ageCounter = 0;
                t.age = 2;
            }
        } else if (t.age == 0) {
            fresh = i;
        } else if (++t.ageCounter == 0 && ++t.age >= ThoughtMaxAge) {
            ThoughtsRemoveAt(m.thoughts, i);
            p.redrawFlags |= PersonRedrawThoughts;
            if (fresh > i) --fresh;
            continue;  // the record behind moved into this slot
        }
        ++i;
    }
    if (!current && fresh >= 0) m.thoughts[fresh].age = 1;
}

// Ticks in which ThoughtsAge would only count the slots on: none falls due,
// none is promoted or dropped.
unsigned ThoughtsQuietTicks(const PersonMemoryFields& m)
{
    unsigned quiet = ~0u;
    bool current = false, fresh = false;
    for (const Thought& t : m.thoughts) {
        if (t.type == ThoughtNone) break;
        if (t.age == 0) {
            fresh = true;
            continue;
        }
        const unsigned q = t.age == 1 ? (t.ageCounter < ThoughtCurrentTicks - 1 ? ThoughtCurrentTicks - 1u - t.ageCounter : 0u)
                                      : 0xffu - t.ageCounter;
        current |= t.age == 1;
        quiet = q < quiet ? q : quiet;
    }
    return fresh && !current ? 0 : quiet;
}

void ThoughtsCountOn(PersonMemoryFields& m, unsigned ticks)
{
    for (Thought& t : m.thoughts) {
        if (t.type == ThoughtNone) break;
        if (t.age != 0) t.ageCounter = static_cast<uint8_t>(t.ageCounter + ticks);
    }
}

// The refused stall's count, ticks on; forgotten when it reaches the forget
// age (0xffff first wraps to 0). The ticks short of that are counted at
// once and the last is aged as a single tick ages it.
void StallRefusalAge(PersonMemoryFields& m, unsigned ticks)
{
    if (m.lastRefusedStall == PersonRideNone || ticks == 0) return;
    const uint16_t age = m.lastRefusedStallAge;
    const unsigned shortOf = age == 0xffff                      ? StallRefusalForgetAge
                             : age >= StallRefusalForgetAge - 1 ? 0u
                                                                : static_cast<unsigned>(StallRefusalForgetAge - 1 - age);
    const unsigned counted = shortOf < ticks - 1 ? shortOf : ticks - 1;
    m.lastRefusedStallAge = static_cast<uint16_t>(age + counted + 1);
    if (m.lastRefusedStallAge >= StallRefusalForgetAge) m.lastRefusedStall = PersonRideNone;
}

// A guest's refused stall and thoughts, ticks on: the quiet ticks at once,
// each other one, and always the last, as a single tick ages them, so the
// result is that of ageing on every tick, and one tick is that tick's ageing.
void GuestAge(Person& p, unsigned ticks)
{
    PersonMemoryFields& m = PersonMemoryFieldsOf(p);
    StallRefusalAge(m, ticks);
    while (ticks > 0 && m.thoughts[0].type != ThoughtNone) {
        const unsigned quiet = ThoughtsQuietTicks(m);
        const unsigned step = quiet < ticks - 1 ? quiet : ticks - 1;
        ThoughtsCountOn(m, step);
        ticks -= step;
        ThoughtsAge(p, m);
        --ticks;
    }
}

// Ageing every guest on every tick is about 14% of a busy park's tick: the
// walk counts the ticks here instead, by sprite index, and they are applied
// when something reaches the thoughts or the refused stall (only the
// accessors below can), at the latest every AgeingOwedMax ticks. Outside the
// park block, which holds them applied once PersonAgeingCatchUp has run.
uint16_t sAgeingOwed[SpriteCount];
constexpr uint16_t AgeingOwedMax = 128;
// The block and tick the counts belong to: a block replaced since, or with
// other ticks, comes with its counters applied and owes nothing.
uint32_t sAgeingTick, sAgeingGeneration;

void AgeingCheckBlock()
{
    const uint32_t t = gGameState.scenarioTicks;
    if (gGameStateGeneration == sAgeingGeneration && (t == sAgeingTick || t == sAgeingTick + 1)) return;
    std::memset(sAgeingOwed, 0, sizeof sAgeingOwed);
    sAgeingTick = t;
    sAgeingGeneration = gGameStateGeneration;
}

void PersonAgeingCatchUp(Person& p)
{
    if (p.index >= SpriteCount) return;
    AgeingCheckBlock();
    const unsigned owed = sAgeingOwed[p.index];
    sAgeingOwed[p.index] = 0;
    if (p.personKind == PersonKindGuest) GuestAge(p, owed);
}

// Brought up to date: the only way to the memory outside this file.
PersonMemoryFields& MemoryReached(Person& p)
{
    PersonAgeingCatchUp(p);
    return PersonMemoryFieldsOf(p);
}

}  // namespace

PersonMemoryFields& PersonMemoryFieldsOf(Person& person) { return person.memory.fields; }
const PersonMemoryFields& PersonMemoryFieldsOf(const Person& person) { return person.memory.fields; }

std::span<const Thought, PersonThoughtCount> PersonThoughtsGet(Person& p) { return MemoryReached(p).thoughts; }

std::span<Thought, PersonThoughtCount> PersonThoughtsEdit(Person& p) { return MemoryReached(p).thoughts; }

uint8_t PersonRefusedStallGet(Person& p) { return MemoryReached(p).lastRefusedStall; }

void PersonRefusedStallSet(Person& p, uint8_t ride, uint16_t age)
{
    PersonMemoryFields& m = MemoryReached(p);
    m.lastRefusedStall = ride;
    m.lastRefusedStallAge = age;
}

uint8_t PersonRedrawTake(Person& p, uint8_t bits)
{
    PersonAgeingCatchUp(p);
    const uint8_t set = p.redrawFlags & bits;
    p.redrawFlags = static_cast<uint8_t>(p.redrawFlags & ~bits);
    return set;
}

void PersonMemoryReset(Person& p)
{
    if (p.index < SpriteCount) sAgeingOwed[p.index] = 0;
    PersonMemoryFields& m = PersonMemoryFieldsOf(p);
    m.lastRefusedStall = PersonRideNone;
    for (Thought& t : m.thoughts) t = ThoughtEmpty;
}

bool PersonThoughtsStoredValid(const Person& p)
{
    for (const Thought& t : PersonMemoryFieldsOf(p).thoughts)
        if (t.type != ThoughtNone && t.type >= ThoughtTypeCount) return false;
    return true;
}

void PersonThoughtsStoredRepair(Person& p)
{
    bool cut = false;
    for (Thought& t : PersonMemoryFieldsOf(p).thoughts) {
        if (t.type != ThoughtNone && t.type >= ThoughtTypeCount) cut = true;
        if (cut) t = ThoughtEmpty;
    }
}

void PersonsAgeingCatchUpAll()
{
    for (int i = 0; i < SpriteCount; ++i)
        if (Person* p = SpriteAsPerson(gGameState.sprites[i])) PersonAgeingCatchUp(*p);
}

void PersonsAgeingAppliedTo(GameState& copy)
{
    AgeingCheckBlock();
    for (int i = 0; i < SpriteCount; ++i)
        if (Person* p = SpriteAsPerson(copy.sprites[i]); p && p->personKind == PersonKindGuest) GuestAge(*p, sAgeingOwed[i]);
}

void PersonsAgeingReset()
{
    std::memset(sAgeingOwed, 0, sizeof sAgeingOwed);
    sAgeingTick = sAgeingGeneration = 0;
}

void PersonTickUpdate(Person& p)
{
    if (p.personKind == PersonKindGuest && p.index < SpriteCount) {
        if (++sAgeingOwed[p.index] >= AgeingOwedMax) PersonAgeingCatchUp(p);
    }
    const uint32_t sum = p.stepAccumulator + (uint32_t{p.energy} >> ((p.personFlags & PersonFlagSlowWalk) != 0));
    p.stepAccumulator = static_cast<uint8_t>(sum);
    if (sum <= 0xff) return;  // no carry: no step this tick
    if (p.state < PersonStateCount)
        if (PersonStateRoutine routine = PersonUpdateTable[p.state]) routine(p);
}

void PersonsUpdate()
{
    AgeingCheckBlock();
    const uint32_t tick = gGameState.scenarioTicks;
    sAgeingTick = tick;
    uint32_t n = 0;  // the list position, counted over every record on the list
    for (Sprite& sprite : SpriteListWalk<>(SpriteListPersons)) {
        if (Person* person = SpriteAsPerson(sprite)) {
            if ((n & 127) == (tick & 127)) PersonSlowUpdate(*person, n);
            // The slow update may have taken the person away.
            if (sprite.type == SpriteTypePerson && sprite.listId == SpriteListPersons) PersonTickUpdate(*person);
        }
        ++n;
    }
}

namespace {
void StaffSlowUpdateAt(Person& staff, uint32_t) { StaffSlowUpdate(staff); }
}  // namespace

PersonSlowRoutine PersonSlowUpdateTable[2] = {GuestSlowUpdate, StaffSlowUpdateAt};

void PersonSlowUpdate(Person& person, uint32_t listPosition)
{
    PersonAgeingCatchUp(person);
    PersonSlowUpdateTable[person.personKind == PersonKindStaff ? 1 : 0](person, listPosition);
}

void PersonStateLeave(Person& p)
{
    if (!StateIsRiding(p.state)) return;
    if (Ride* ride = RideGet(p.currentRide)) {
        if (ride->guestsOnRide > 0) --ride->guestsOnRide;
        ride->windowRedraw |= RideRedrawRiders;
    }
}

void PersonStateEnter(Person& p)
{
    if (p.personKind == PersonKindStaff) {
        WindowInvalidateByClass(WindowClassPerson, p.index);
        WindowInvalidateByClass(WindowClassStaffList | WindowClassWhole, 0);
        return;
    }
    WindowInvalidateByClass(WindowClassPerson, p.index);
    if (StateIsRiding(p.state))
        if (Ride* ride = RideGet(p.currentRide)) {
            if (ride->guestsOnRide < 0xff) ++ride->guestsOnRide;
            ride->windowRedraw |= RideRedrawRiders;
        }
    WindowInvalidateByClass(WindowClassGuestList | WindowClassWhole, 0);
}

void PersonStateChange(Person& person, uint8_t state)
{
    PersonStateLeave(person);
    person.state = state;
    PersonStateEnter(person);
}
