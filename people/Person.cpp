// The person update: the walk over the Persons list, the per-tick update,
// state changes with their rider counts and window redraws.
#include "people/Person.h"
#include "engine/GameState.h"
#include "engine/SavedGame.h"
#include "engine/SpriteStore.h"
#include "people/GuestRideSteps.h"
#include "people/PersonStates.h"
#include "rides/Ride.h"
#include "ui/Window.h"
#include <array>
#include <bit>
#include <cstddef>
#include <cstring>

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

[[gnu::noinline]] void ThoughtsAge(Person& p)
{
    bool current = false;
    int fresh = -1;
    for (int i = 0; i < PersonThoughtCount;) {
        Thought& t = p.thoughts[i];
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
            for (int k = i; k < PersonThoughtCount - 1; ++k) p.thoughts[k] = p.thoughts[k + 1];
            p.thoughts[PersonThoughtCount - 1] = Thought{ThoughtNone, 0xff, 0, 0};
            p.redrawFlags |= PersonRedrawThoughts;
            if (fresh > i) --fresh;
            continue;  // the record behind moved into this slot
        }
        ++i;
    }
    if (!current && fresh >= 0) p.thoughts[fresh].age = 1;
}

// Ageing ticks owed to each guest, by sprite index: outside the park block,
// which holds them applied once PersonAgeingCatchUp has run. Applied at the
// latest every 128. The walk's count goes without asking who ages: staff
// count too, and so does a person whose index is past the store, in a slot
// of its own (every index has one: the count needs no bounds test); those
// counts are dropped when they come up, never applied.
uint16_t sAgeingOwed[0x10000];
constexpr uint16_t AgeingOwedMax = 128;
// A power of two: counts or-ed together reach it only when one of them does.
static_assert((AgeingOwedMax & (AgeingOwedMax - 1)) == 0);
// The block and tick the counts belong to: a block replaced since, or with
// other ticks, comes with its counters applied and owes nothing.
uint32_t sAgeingTick, sAgeingGeneration;

// Ticks in which ThoughtsAge would only count the slots on: none falls due,
// none is promoted or dropped.
unsigned ThoughtsQuietTicks(const Person& p)
{
    unsigned quiet = ~0u;
    bool current = false, fresh = false;
    for (const Thought& t : p.thoughts) {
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

void ThoughtsCountOn(Person& p, unsigned ticks)
{
    for (Thought& t : p.thoughts) {
        if (t.type == ThoughtNone) break;
        if (t.age != 0) t.ageCounter = static_cast<uint8_t>(t.ageCounter + ticks);
    }
}

void StallRefusalAge(Person& p, unsigned ticks)
{
    if (p.lastRefusedStall == PersonRideNone) return;
    const uint16_t age = p.lastRefusedStallAge;
    // Ticks until the count reaches the forget age (0xffff first wraps to 0).
    const unsigned due = age == 0xffff ? StallRefusalForgetAge + 1u
                         : age >= StallRefusalForgetAge - 1 ? 1u
                                                            : static_cast<unsigned>(StallRefusalForgetAge - age);
    if (ticks < due) {
        p.lastRefusedStallAge = static_cast<uint16_t>(age + ticks);
        return;
    }
    p.lastRefusedStallAge = static_cast<uint16_t>(age + due);
    p.lastRefusedStall = PersonRideNone;
}

void AgeingCheckBlock()
{
    const uint32_t t = gGameState.scenarioTicks;
    if (gGameStateGeneration == sAgeingGeneration && (t == sAgeingTick || t == sAgeingTick + 1)) return;
    std::memset(sAgeingOwed, 0, sizeof sAgeingOwed);
    sAgeingTick = t;
    sAgeingGeneration = gGameStateGeneration;
}

// A step's share of a tick, by energy and gait; the step accumulator after
// this tick, above 0xff when the step falls due.
inline uint32_t StepShare(const Person& p)
{
    return uint32_t{p.energy} >> ((p.personFlags & PersonFlagSlowWalk) != 0);
}
inline uint32_t StepSum(const Person& p) { return p.stepAccumulator + StepShare(p); }

// Most riders sit in their cars: their step is empty. 1 or 0, for counting;
// state and sub-state are compared as one pair.
static_assert(offsetof(Person, subState) == offsetof(Person, state) + 1);
constexpr uint16_t RiderSeatedPair =
    std::bit_cast<uint16_t>(std::array<uint8_t, 2>{PersonStateOnRide, PersonRideStepSeated});
inline uint32_t RiderSeated(const Person& p)
{
    uint16_t pair;
    std::memcpy(&pair, &p.state, sizeof pair);
    return uint32_t{pair == RiderSeatedPair};
}

// The per-tick part, inlined into the walk over the list: most ticks only
// count up and leave, so the call and its frame are kept off that path.
[[gnu::always_inline]] inline void TickUpdate(Person& p)
{
    // Counted whether or not there is anything to age, which keeps the
    // thoughts' cache line off this path: every write to the thoughts or the
    // refused stall brings the counters up to date first, so ticks counted
    // while there was nothing to age are applied to nothing.
    if (p.personKind == PersonKindGuest && p.index < SpriteCount)
        if (++sAgeingOwed[p.index] >= AgeingOwedMax) PersonAgeingCatchUp(p);
    const uint32_t sum = StepSum(p);
    p.stepAccumulator = static_cast<uint8_t>(sum);
    if (sum <= 0xff || RiderSeated(p)) return;
    if (p.state < PersonStateCount)
        if (PersonStateRoutine routine = PersonUpdateTable[p.state]) routine(p);
}

}  // namespace

namespace {
bool WalkCountedAhead(const Person& p);
}  // namespace

// The owed ticks in strides: the quiet ones at once, each other one through
// the per-tick step, so the result is the same as ageing on every tick.

void PersonAgeingCatchUp(Person& p)
{
    if (p.index >= SpriteCount) return;
    AgeingCheckBlock();
    // A person whose turn in the running batch has not come has this tick
    // counted already, ahead of the walk: that tick stays owed.
    const uint16_t ahead = WalkCountedAhead(p) && sAgeingOwed[p.index] > 0 ? 1 : 0;
    unsigned n = sAgeingOwed[p.index] - ahead;
    sAgeingOwed[p.index] = ahead;
    if (p.personKind != PersonKindGuest) return;  // staff: counted, nothing to age
    StallRefusalAge(p, n);
    while (n > 0 && p.thoughts[0].type != ThoughtNone) {
        const unsigned quiet = ThoughtsQuietTicks(p);
        const unsigned step = quiet < n ? quiet : n;
        ThoughtsCountOn(p, step);
        n -= step;
        if (n == 0) break;
        ThoughtsAge(p);
        --n;
    }
}

void PersonsAgeingCatchUpAll()
{
    for (int i = 0; i < SpriteCount; ++i)
        if (Person* p = SpriteAsPerson(gGameState.sprites[i])) PersonAgeingCatchUp(*p);
}

void PersonAgeingForget(Person& p)
{
    if (p.index < SpriteCount) sAgeingOwed[p.index] = 0;
}

namespace {

// Where the walk over the list stands: the record at index, the n-th visit
// (at most one visit per record, even if a routine relinks the list).
struct WalkAt {
    uint16_t index;
    uint32_t n;
    bool Going() const { return index != SpriteIndexNone && n < SpriteCount; }
};

void WalkVisit(WalkAt& at, uint32_t tick)
{
    Sprite* sprite = SpriteGet(at.index);
    if (!sprite) {
        at.index = SpriteIndexNone;
        return;
    }
    const uint16_t next = sprite->next;  // the person may remove itself
    if (Person* person = SpriteAsPerson(*sprite)) {
        if ((at.n & 127) == (tick & 127)) PersonSlowUpdate(*person, at.n);
        if (sprite->type == SpriteTypePerson && sprite->listId == SpriteListPersons) TickUpdate(*person);
    }
    at = {next, at.n + 1};
}

constexpr int WalkBatch = 16;
// How many visits ahead the count fetches the records it will come to.
constexpr int WalkAhead = 8;

// The persons list as last walked, by visit: a guess at each next link. For
// the batch being walked it holds the batch's records, checked: the k-th is
// the walk's visit sWalkFirst + k, the one after it the link it had then.
// The guesses past the end are only fetched ahead.
uint16_t sWalkOrder[SpriteCount + 1 + WalkAhead];

// Brings in the cache lines of a guessed record that the count reads: a
// record's fields are spread over three lines, and the nearest cache holds
// few of them by the time the walk comes round again.
inline void WalkFetchAhead(const Sprite* sprites, uint16_t index)
{
    // A fetch never faults: a guess past the store (the end mark) is fetched
    // as it stands rather than tested, with the address worked out as a number.
    const char* r = reinterpret_cast<const char*>(reinterpret_cast<uintptr_t>(sprites) + uintptr_t{index} * sizeof(Sprite));
    __builtin_prefetch(r);
    __builtin_prefetch(r + offsetof(Person, stepAccumulator), 1);
    __builtin_prefetch(r + offsetof(Person, personFlags));
}

// Whether a guessed link is wrong, compared where the compiler cannot see
// it: knowing them equal, it would take the link's value, and the next load
// would wait for this one again.
inline bool LinkDiffers(uint16_t guess, uint16_t link)
{
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
    bool differs;
    asm("cmpw %w1, %w2" : "=@ccnz"(differs) : "r"(link), "r"(guess));
    return differs;
#else
    return guess != link;
#endif
}

// The batch whose routines are running (its first visit and its size), the
// turn in it, and the times a routine changed another person's state.
uint32_t sWalkFirst;
int sWalkCount, sWalkTurn = -1;
uint32_t sWalkOthersChanged;

// The k-th record of the batch, as the count found it: a person then.
Person& WalkPerson(int k)
{
    return *static_cast<Person*>(static_cast<SpriteHeader*>(&gGameState.sprites[sWalkOrder[sWalkFirst + k]]));
}

// A guest's ageing counter, or none.
bool WalkAges(const Person& p) { return p.personKind == PersonKindGuest && p.index < SpriteCount; }
// The counter the walk counts a person's tick in.
uint16_t& WalkCounter(const Person& p) { return sAgeingOwed[p.index]; }

// Works out the step counts of up to WalkBatch persons from at, stopping
// before the visit due for a slow update and before any record that is not a
// listed person; the due ones are listed, and the ones whose ageing falls due
// are marked in catchUps. Only the counts are written: what undoing them
// needs is in the records and the order.
int WalkBatchCount(const WalkAt& at, uint32_t tick, uint8_t* due, int& dueCount, uint32_t& catchUps)
{
    int count = 0;
    uint8_t* dueEnd = due;  // a pointer: no widening of an index in the loop
    uint16_t owedAny = 0;
    uint16_t index = at.index;
    // One bound for the batch's size, the list's length and the next slow
    // update: a visit at that place is left to WalkVisit.
    const uint32_t slow = at.n + ((tick - at.n) & 127);
    uint32_t end = at.n + WalkBatch < slow ? at.n + WalkBatch : slow;
    end = end < SpriteCount ? end : SpriteCount;
    const int most = static_cast<int>(end - at.n);
    Sprite* const sprites = gGameState.sprites;
    uint16_t* const order = &sWalkOrder[at.n];
    order[0] = index;
    // The end mark, like any index past the store, is left to WalkVisit.
    while (count < most && index < SpriteCount) {
        WalkFetchAhead(sprites, order[count + WalkAhead]);
        Person* p = SpriteAsPerson(sprites[index]);
        if (!p || p->listId != SpriteListPersons) break;
        // The next record is read where last tick's walk found it, and the
        // link checked after: the loads do not wait for each other's links.
        const uint16_t next = p->next;
        index = order[count + 1];
        if (LinkDiffers(index, next)) [[unlikely]] {
            order[count + 1] = next;
            index = next;
        }
        const uint32_t sum = StepSum(*p);
        owedAny = static_cast<uint16_t>(owedAny | ++WalkCounter(*p));
        p->stepAccumulator = static_cast<uint8_t>(sum);
        *dueEnd = static_cast<uint8_t>(count);
        dueEnd += (sum >> 8) & (RiderSeated(*p) ^ 1u);
        ++count;
    }
    sWalkFirst = at.n;
    sWalkCount = count;
    // Ageing seldom falls due (the slow update applies it too): which of the
    // batch it fell due for is looked up only when one has; the counts of
    // those who do not age start again.
    uint32_t ups = 0;
    if (owedAny >= AgeingOwedMax)
        for (int k = 0; k < count; ++k) {
            const Person& p = WalkPerson(k);
            if (WalkAges(p))
                ups |= uint32_t{sAgeingOwed[p.index] >= AgeingOwedMax} << k;
            else
                WalkCounter(p) = 0;
        }
    dueCount = static_cast<int>(dueEnd - due);
    catchUps = ups;
    return count;
}

// Applies the ageing that fell due for the batch's persons up to last, in
// list order, as the walk would have on coming to each.
void WalkCatchUp(uint32_t& catchUps, int last)
{
    const uint32_t upTo = last >= 31 ? ~0u : (2u << last) - 1;
    for (uint32_t m = catchUps & upTo; m; m &= m - 1) PersonAgeingCatchUp(WalkPerson(__builtin_ctz(m)));
    catchUps &= ~upTo;
}

// Takes back the counts of the batch's persons after k. No routine changes
// another person's energy or gait, so each count is undone by its own step.
void WalkUndoAfter(int k)
{
    for (int j = k + 1; j < sWalkCount; ++j) {
        Person& e = WalkPerson(j);
        if (e.type != SpriteTypePerson && e.type != SpriteTypeFree) continue;
        e.stepAccumulator = static_cast<uint8_t>(e.stepAccumulator - StepShare(e));
        if (WalkCounter(e) > 0) --WalkCounter(e);
    }
}

// Runs the batch's routines in list order and moves at past the batch. False
// (with the counts after the routine's person undone and at set after it)
// when a routine relinked the persons list or changed another person's state:
// the counts further on may no longer be the walk's.
bool WalkBatchRun(int count, const uint8_t* due, int dueCount, uint32_t catchUps, WalkAt& at)
{
    for (int d = 0; d < dueCount; ++d) {
        const int k = due[d];
        if (catchUps) WalkCatchUp(catchUps, k);
        Person& p = WalkPerson(k);
        const uint32_t relinks = gSpriteListRelinks, others = sWalkOthersChanged;
        sWalkTurn = k;
        if (p.state < PersonStateCount)
            if (PersonStateRoutine routine = PersonUpdateTable[p.state]) routine(p);
        sWalkTurn = -1;
        if (relinks == gSpriteListRelinks && others == sWalkOthersChanged) continue;
        WalkUndoAfter(k);
        at = {sWalkOrder[at.n + static_cast<uint32_t>(k) + 1], at.n + static_cast<uint32_t>(k) + 1};
        return false;
    }
    if (catchUps) WalkCatchUp(catchUps, count - 1);
    if (count > 0) at = {sWalkOrder[at.n + static_cast<uint32_t>(count)], at.n + static_cast<uint32_t>(count)};
    return true;
}

// True when p is a person of the running batch whose turn has not come: its
// ageing for this tick is counted already.
bool WalkCountedAhead(const Person& p)
{
    if (sWalkTurn < 0) return false;
    for (int j = sWalkTurn + 1; j < sWalkCount; ++j)
        if (&WalkPerson(j) == &p) return WalkAges(p);
    return false;
}

// True while a batch routine runs for a person other than p.
bool WalkOtherThanSubject(const Person& p) { return sWalkTurn >= 0 && &WalkPerson(sWalkTurn) != &p; }

}  // namespace

// Persons are walked in batches: the step counts of a batch are worked out
// first, without a branch on which of them fall due (no pattern a predictor
// can learn, and a miss costs most of a person's share of the tick), then the
// due routines run in list order. The results are those of a walk one person
// at a time:
// - a count depends on the person's energy, gait, state and place in the
//   list; only the walk writes the counts, and no routine changes another
//   person's energy or gait. So the counts hold unless a routine relinks the
//   list or changes another person's state: then the rest of the tick goes
//   back to the one-at-a-time walk from the person after the routine's, with
//   the batch's later counts undone;
// - ageing is counted with the step, applied in list order between the
//   routines when it falls due, and a routine that brings a later person of
//   the batch up to date leaves that person's tick owed;
// - a person due for its slow update is visited on its own.
void PersonsUpdate()
{
    AgeingCheckBlock();
    const uint32_t tick = gGameState.scenarioTicks;
    sAgeingTick = tick;
    WalkAt at{SpriteListHead(SpriteListPersons), 0};
    uint8_t due[WalkBatch];
    while (at.Going()) {
        int dueCount;
        uint32_t catchUps;
        const int count = WalkBatchCount(at, tick, due, dueCount, catchUps);
        if (!WalkBatchRun(count, due, dueCount, catchUps, at)) break;
        if (count == 0 && at.Going()) WalkVisit(at, tick);
    }
    while (at.Going()) WalkVisit(at, tick);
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

void PersonTickUpdate(Person& p) { TickUpdate(p); }

void PersonStateLeave(Person& p)
{
    if (WalkOtherThanSubject(p)) ++sWalkOthersChanged;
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
