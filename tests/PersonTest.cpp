// Tests of the persons walk and the common person routines: update rates,
// lists changed during the walk, thought ageing, movement, animations, loaded
// persons repaired.
#include "tests/PersonFixture.h"
#include "engine/ByteChannel.h"
#include "engine/RleStream.h"
#include "engine/SavedGame.h"
#include "people/GuestRideSteps.h"
#include "people/GuestWalk.h"
#include "people/Person.h"
#include "engine/EntranceElement.h"
#include "people/PersonStates.h"
#include "people/PersonAnimations.h"
#include "render/ImageIds.h"
#include "rides/Ride.h"
#include <map>
#include <memory>
#include <vector>

namespace {

// Keyed by sprite index; each run of the walking routine adds the scenario tick it ran at.
std::map<uint16_t, std::vector<uint32_t>> gRuns;  // state routine runs by sprite: the ticks
// Each slow update adds the list position it is given, counted from the head at 0.
std::map<uint16_t, std::vector<uint32_t>> gSlow;  // slow updates by sprite: the list positions

void RunRecord(Person& p) { gRuns[p.index].push_back(gGameState.scenarioTicks); }
void SlowRecord(Person& p, uint32_t n) { gSlow[p.index].push_back(n); }
// Removes the running person from the sprite store in the middle of the persons walk.
void RunRemoveSelf(Person& p) { SpriteRemove(SpriteOf(p)); }
// Runs, and gives every other person of the list a thought.
void RunThinkAtOthers(Person& p)
{
    RunRecord(p);
    // The loop stops when SpriteGet yields null at the list's end; every person but p gets thought
    // type 5.
    for (uint16_t i = SpriteListHead(SpriteListPersons); Sprite* s = SpriteGet(i); i = s->next)
        if (Person* o = SpriteAsPerson(*s); o && o != &p) PersonAddThought(*o, 5, 0xff);
}
// Runs, and takes every rider of the list off its ride.
void RunFreeRiders(Person& p)
{
    RunRecord(p);
    // Only persons on a ride are set walking, so the walker itself is untouched.
    for (uint16_t i = SpriteListHead(SpriteListPersons); Sprite* s = SpriteGet(i); i = s->next)
        if (Person* o = SpriteAsPerson(*s); o && o != &p && o->state == PersonStateOnRide)
            PersonStateChange(*o, PersonStateWalking);
}

// Puts recorders in the global routine tables for the walking state and both slow updates, and
// puts the saved routines back in TearDown so later tests run the real ones.
class Persons : public PersonFixture {
protected:
    void SetUp() override {
        savedWalking = PersonUpdateTable[PersonStateWalking];
        savedSlow[0] = PersonSlowUpdateTable[0];
        savedSlow[1] = PersonSlowUpdateTable[1];
        PersonUpdateTable[PersonStateWalking] = RunRecord;
        PersonSlowUpdateTable[0] = PersonSlowUpdateTable[1] = SlowRecord;
        Restart();
    }
    // A fresh sprite store and record, the recording routines kept in place
    // (a second SetUp would save them as the routines to restore).
    void Restart() {
        PersonFixture::SetUp();
        gRuns.clear();
        // Records are cleared with the store, since sprite indices repeat after a reset.
        gSlow.clear();
    }
    void TearDown() override {
        PersonUpdateTable[PersonStateWalking] = savedWalking;
        PersonSlowUpdateTable[0] = savedSlow[0];
        PersonSlowUpdateTable[1] = savedSlow[1];
    }
    // Each tick updates all persons and then advances the tick, so the first update sees the
    // starting tick.
    static void Ticks(int n) {
        for (int i = 0; i < n; ++i) {
            PersonsUpdate();
            ++gGameState.scenarioTicks;
        }
    }
    PersonStateRoutine savedWalking;
    PersonSlowRoutine savedSlow[2];
};

TEST_F(Persons, StateRoutineRunsInProportionToEnergy) {
    struct Case {
        uint8_t energy;
        bool slowWalk;
        size_t runsIn64;
    };
    // Over 64 ticks the walking routine runs energy / 4 times: 128 gives 32, 32 gives 8, 64 gives
    // 16; the slow-walk flag halves 128's 32 to 16.
    const Case cases[] = {{128, false, 32}, {32, false, 8}, {128, true, 16}, {64, false, 16}};
    for (const Case& c : cases) {
        // Restart keeps the recorders and empties the store, so each case counts the runs of one
        // fresh person.
        Restart();
        Person& p = PersonAdd(100, 100, PersonStateWalking);
        p.energy = c.energy;
        if (c.slowWalk) p.personFlags |= PersonFlagSlowWalk;
        Ticks(64);
        EXPECT_EQ(gRuns[p.index].size(), c.runsIn64) << int(c.energy) << " " << c.slowWalk;
    }
}

TEST_F(Persons, EachPersonGetsOneSlowUpdatePer128Ticks) {
    std::vector<uint16_t> ids;
    // Picked-up persons whose kind alternates between 0 and 1, so both kinds share the slow cycle.
    for (int i = 0; i < 5; ++i) ids.push_back(PersonAdd(100, 100, PersonStatePickedUp, i & 1).index);
    // 256 ticks are two slow cycles of 128 ticks.
    Ticks(256);
    for (uint16_t id : ids) EXPECT_EQ(gSlow[id].size(), 2u);
    // Taking out the head moves everyone behind it one slot forward.
    const uint16_t head = SpriteListHead(SpriteListPersons);
    const uint16_t second = SpriteGet(head)->next;
    // Removing the head makes the old second person position 0 in the next cycle.
    SpriteRemove(*SpriteGet(head));
    gSlow.clear();
    Ticks(128);
    ASSERT_EQ(gSlow[second].size(), 1u);
    EXPECT_EQ(gSlow[second][0], 0u);
}

TEST_F(Persons, APersonRemovedInItsOwnUpdateDoesNotBreakTheWalk) {
    // Saved so it can be put back at the end; TearDown restores only the walking and slow
    // routines.
    const PersonStateRoutine queuing = PersonUpdateTable[PersonStateQueuing];
    PersonUpdateTable[PersonStateWalking] = RunRemoveSelf;
    PersonUpdateTable[PersonStateQueuing] = RunRecord;
    Person& last = PersonAdd(100, 100, PersonStateQueuing);
    // Added last, it becomes the head, so it runs first and removes itself before the queuing
    // person's turn.
    Person& first = PersonAdd(100, 100, PersonStateWalking);  // the head of the list
    const uint16_t lastIndex = last.index;
    ASSERT_EQ(SpriteListHead(SpriteListPersons), first.index);
    // At energy 128 each person runs once in two ticks.
    Ticks(2);
    PersonUpdateTable[PersonStateQueuing] = queuing;
    // Only the queuing person is left, and it still ran once.
    EXPECT_EQ(SpriteListCount(SpriteListPersons), 1);
    EXPECT_EQ(gRuns[lastIndex].size(), 1u);
}

// Between ticks the list is reordered: the next walk follows the new links,
// each person once, in their new order.
TEST_F(Persons, AListReorderedBetweenTicksIsWalkedInItsNewOrder) {
    // Static so the lambda needs no capture and converts to the routine pointer type.
    static std::vector<uint16_t> visits;
    PersonUpdateTable[PersonStateWalking] = [](Person& p) { visits.push_back(p.index); };
    // Energy 255 makes each person's step come due on nearly every tick.
    for (int i = 0; i < 40; ++i) PersonAdd(100, 100, PersonStateWalking).energy = 255;
    gGameState.scenarioTicks = 64;  // no slow update among the first 64 in the list
    // Three ticks are walked on the old order before the reorder.
    Ticks(3);
    // Every third person goes to the head, by way of another list.
    std::vector<uint16_t> moved;
    // k counts positions from 0; positions 1, 4, 7 and so on are moved.
    for (uint16_t i = SpriteListHead(SpriteListPersons), k = 0; Sprite* s = SpriteGet(i); i = s->next, ++k)
        if (k % 3 == 1) moved.push_back(i);
    for (uint16_t i : moved) {
        SpriteMoveToList(*SpriteGet(i), SpriteListMisc);
        SpriteMoveToList(*SpriteGet(i), SpriteListPersons);
    }
    std::vector<uint16_t> order;
    // The new order read back from the links: the order the next tick must visit.
    for (uint16_t i = SpriteListHead(SpriteListPersons); Sprite* s = SpriteGet(i); i = s->next) order.push_back(i);
    // A full accumulator makes every person due on the next tick, so each is visited exactly once.
    for (uint16_t i : order) SpriteAsPerson(*SpriteGet(i))->stepAccumulator = 255;  // all due
    visits.clear();
    Ticks(1);
    EXPECT_EQ(visits, order);
}

// A seated rider's step does nothing; one freed by a routine earlier in the
// same walk takes its step as a walker at once, as if visited after it.
TEST_F(Persons, ARiderFreedEarlierInTheWalkStepsInTheSameTick) {
    PersonUpdateTable[PersonStateWalking] = RunFreeRiders;
    std::vector<uint16_t> riders;
    for (int i = 0; i < 20; ++i) {
        Person& r = PersonAdd(100, 100, PersonStateOnRide);
        r.subState = PersonRideStepSeated;
        // At 128 the rider comes due this tick; the expected 0 afterwards shows the step was
        // spent.
        r.stepAccumulator = 128;
        riders.push_back(r.index);
    }
    // Added last, the walker is the head and frees every rider before their turn comes.
    Person& first = PersonAdd(100, 100, PersonStateWalking);  // the head of the list
    first.stepAccumulator = 128;
    ASSERT_EQ(SpriteListHead(SpriteListPersons), first.index);
    gGameState.scenarioTicks = 64;  // no slow update among the first 64 in the list
    const uint32_t tick = gGameState.scenarioTicks;
    Ticks(1);
    // The walker ran once, at this tick.
    EXPECT_EQ(gRuns[first.index], std::vector<uint32_t>{tick});
    for (uint16_t r : riders) {
        // Each freed rider ran the walking routine in the same tick and spent its accumulator.
        EXPECT_EQ(gRuns[r], std::vector<uint32_t>{tick}) << r;
        EXPECT_EQ(SpriteAsPerson(gGameState.sprites[r])->stepAccumulator, 0);
    }
}

// A thought given by a routine earlier in the walk ages with the tick of the
// later person's own visit, as in a walk one person at a time.
TEST_F(Persons, AThoughtGivenEarlierInTheWalkAgesWithTheLaterVisit) {
    PersonUpdateTable[PersonStateWalking] = RunThinkAtOthers;
    // Picked up, so it runs no walking routine; only its thoughts age.
    Person& later = PersonAdd(100, 100, PersonStatePickedUp);
    Person& first = PersonAdd(100, 100, PersonStateWalking);  // the head of the list
    first.stepAccumulator = 128;
    ASSERT_EQ(SpriteListHead(SpriteListPersons), first.index);
    gGameState.scenarioTicks = 64;  // no slow update among the first 64 in the list
    Ticks(1);
    // The thought from the head's run is in the later person's first slot.
    EXPECT_EQ(PersonThoughtsGet(later)[0].type, 5);
    EXPECT_EQ(PersonThoughtsGet(later)[0].age, 1);  // promoted by the one tick after it came
}

TEST_F(Persons, RiderCountsChangeOncePerTransition) {
    Ride& ride = gGameState.rides[3];
    // Type 0 and no riders, so the count starts from a known value.
    ride.type = 0;
    ride.guestsOnRide = 0;
    Person& p = PersonAdd(100, 100, PersonStateWalking);
    p.currentRide = 3;
    const struct {
        uint8_t state;
        uint8_t riders;
    } steps[] = {{PersonStateQueuing, 0}, {PersonStateEnteringRide, 0}, {PersonStateInRideArea, 1},
                 {PersonStateOnRide, 1},  {PersonStateLeavingRide, 0},  {PersonStateFalling, 0}};
    for (const auto& s : steps) {
        ride.windowRedraw = 0;
        // A transition touches riding when the old or the new state is OnRide or InRideArea; only
        // then is a redraw of 0x0c expected.
        const bool riding = p.state == PersonStateOnRide || p.state == PersonStateInRideArea ||
                            s.state == PersonStateOnRide || s.state == PersonStateInRideArea;
        PersonStateChange(p, s.state);
        // The count rises once on entering InRideArea, stays through OnRide and falls once on
        // leaving, so a rider is counted once.
        EXPECT_EQ(ride.guestsOnRide, s.riders) << int(s.state);
        EXPECT_EQ(ride.windowRedraw, riding ? 0x0c : 0) << int(s.state);
    }
}

TEST_F(Persons, ThoughtsBecomeCurrentAgeAndGo) {
    Person& p = PersonAdd(100, 100, PersonStatePickedUp);
    // Thought type 5 in slot 0 at age 0.
    PersonThoughtsEdit(p)[0] = Thought{5, 0xff, 0, 0};
    // The ticks are applied when the thoughts are read.
    const auto after = [&](int n) -> const Thought& {
        Ticks(n);
        return PersonThoughtsGet(p)[0];
    };
    EXPECT_EQ(after(1).age, 1);
    EXPECT_EQ(after(219).age, 1);
    // The second age step comes 220 ticks after the first: still 1 after 1 + 219 ticks, 2 on tick
    // 221.
    EXPECT_EQ(after(1).age, 2);
    EXPECT_EQ(after(26 * 256 - 1).type, 5);
    // The thought is dropped on the 26 * 256th tick after it reached age 2, and the person is
    // marked for a thoughts redraw.
    EXPECT_EQ(after(1).type, ThoughtNone);
    EXPECT_TRUE(PersonRedrawTake(p, PersonRedrawThoughts));
}

TEST_F(Persons, RefusedStallIsForgottenAfter720Ticks) {
    Person& p = PersonAdd(100, 100, PersonStatePickedUp);
    // Refused stall 7 is held for 719 ticks and cleared on tick 720.
    PersonRefusedStallSet(p, 7);
    Ticks(719);
    EXPECT_EQ(PersonRefusedStallGet(p), 7);
    Ticks(1);
    EXPECT_EQ(PersonRefusedStallGet(p), PersonRideNone);
}

TEST_F(Persons, AParkLoadedAtTheSameTickOwesNoAgeing) {
    Person& p = PersonAdd(100, 100, PersonStatePickedUp);
    PersonThoughtsEdit(p)[0] = Thought{5, 0xff, 0, 0};
    // The copy is taken before the ticks, so its guest's thought is still fresh.
    auto loaded = std::make_unique<GameState>(gGameState);
    Ticks(60);  // the running park's guest owes these
    // The copy gets the running park's tick, so it owes no ticks when it replaces the state.
    loaded->scenarioTicks = gGameState.scenarioTicks;
    ParkBlockReplace(*loaded);
    Person& again = *SpriteAsPerson(gGameState.sprites[p.index]);
    // After the swap the thought shows neither the 60 ticks owed by the replaced park nor any of
    // its own.
    EXPECT_EQ(PersonThoughtsGet(again)[0].age, 0);
    EXPECT_EQ(PersonThoughtsGet(again)[0].ageCounter, 0);
}

TEST_F(Persons, MovementEndsExactlyOnAnOddDistance) {
    Person& p = PersonAdd(100, 100, PersonStateWalking);
    p.destinationX = 105;
    p.destinationY = 100;
    p.destinationTolerance = 0;
    std::vector<int16_t> xs;
    int16_t x, y;
    for (int i = 0; i < 10 && PersonStepToDestination(p, x, y); ++i) {
        SpriteMove(SpriteOf(p), x, y, p.z);
        xs.push_back(x);
    }
    // Steps of 2 take x from 100 to 102 and 104; the last step of 1 lands exactly on 105, after
    // which the step reports arrival.
    EXPECT_EQ(xs, (std::vector<int16_t>{102, 104, 105}));
    // Direction is stored in eighths: toward larger x is direction 2, stored as 16.
    EXPECT_EQ(p.direction, 2 * 8);
}

TEST_F(Persons, StepsAlongTheLongerAxisTiesToX) {
    const struct {
        int16_t dx, dy;
        uint8_t direction;
    } cases[] = {{-10, 10, 0}, {10, 10, 2}, {3, 10, 1}, {3, -10, 3}};
    // (-10, 10) ties to the x axis and negative x gives 0; (10, 10) gives 2; (3, 10), with y
    // longer and positive, gives 1; (3, -10) gives 3.
    for (const auto& c : cases) {
        Person& p = PersonAdd(100, 100, PersonStateWalking);
        p.destinationX = static_cast<uint16_t>(100 + c.dx);
        p.destinationY = static_cast<uint16_t>(100 + c.dy);
        int16_t x, y;
        EXPECT_TRUE(PersonStepToDestination(p, x, y));
        EXPECT_EQ(p.direction, c.direction * 8) << c.dx << "," << c.dy;
    }
}

TEST_F(Persons, WalkFramesCycleAndActionsEndOnTheirMark) {
    Person& p = PersonAdd(100, 100, PersonStateWalking);
    p.destinationX = 300;
    p.destinationY = 100;
    int16_t x, y;
    std::vector<uint8_t> frames;
    for (int i = 0; i < 7; ++i) {
        // Each step advances the walk frame by one, 1 to 5 and then back to 0.
        PersonStepToDestination(p, x, y);
        frames.push_back(p.frame);
    }
    EXPECT_EQ(frames, (std::vector<uint8_t>{1, 2, 3, 4, 5, 0, 1}));
    // Starting an action takes its animation from ActionAnimationTable and holds the person in
    // place while it plays.
    PersonActionStart(p, 2);  // shaking the head: 7 frames
    EXPECT_EQ(p.animationId, ActionAnimationTable[2]);
    int steps = 0;
    // The 50-step cap ends the loop if the action never ends.
    while (p.action != PersonActionNone && steps < 50) {
        EXPECT_TRUE(PersonStepToDestination(p, x, y));
        // While acting the step returns true but leaves x where the person stands.
        EXPECT_EQ(x, p.x);
        ++steps;
    }
    EXPECT_EQ(steps, 7);
    // When the action ends the person is back on walk animation 0 at frame 0.
    EXPECT_EQ(p.animationId, 0);
    EXPECT_EQ(p.frame, 0);
}

TEST_F(Persons, BeingSickLandsOnTheFifteenthStep) {
    Person& p = PersonAdd(100, 100, PersonStateWalking);
    p.hunger = 200;
    p.nauseaTarget = 100;
    p.nausea = 20;
    PersonActionStart(p, PersonActionBeingSick);
    int16_t x, y;
    // Fourteen steps leave hunger untouched; the fifteenth brings the effect.
    for (int i = 0; i < 14; ++i) PersonStepToDestination(p, x, y);
    EXPECT_EQ(p.hunger, 200);
    PersonStepToDestination(p, x, y);
    // Being sick halves hunger 200 to 100 and nauseaTarget 100 to 50, clears nausea and marks
    // energy for redraw.
    EXPECT_EQ(p.hunger, 100);
    EXPECT_EQ(p.nauseaTarget, 50);
    EXPECT_EQ(p.nausea, 0);
    EXPECT_TRUE(p.redrawFlags & PersonRedrawEnergy);
}

// What a walking step reports, and where it leaves the person: a step on its
// tile, arrival where no footpath offers a way on, the map's edge from
// outside and inside the park, a ride exit walked into.
TEST_F(Persons, WalkStepReportsWhatItMet) {
    // The centre of tile 3: 3 * 32 + 16 = 112.
    constexpr int Centre = 3 * 32 + 16;
    const struct Case {
        const char* name;
        int16_t x, destinationX;
        uint8_t outsidePark;
        bool exitAhead;
        uint16_t flags;
        int16_t xAfter, destinationXAfter;
    } cases[] = {
        {"on its tile", Centre, Centre + 9, 0, false, 0, Centre + 2, Centre + 9},
        {"arrived, no footpath", Centre, Centre + 1, 0, false, WalkStepArrived, Centre, Centre + 1},
        {"map edge outside", 33, 16, 1, false, WalkStepMapEdge, 33, 48},
        {"map edge inside", 33, 16, 0, false, 0, 33, 48},
        {"ride exit", 4 * 32 - 1, 5 * 32, 0, true, WalkStepRideExit, 4 * 32 - 1, Centre},
    };
    // On its tile the step moves x by 2 toward the destination; within tolerance 1 and with no
    // footpath it reports arrival and stays; at x 33 heading to 16 the destination is moved back
    // to 48 and only a person outside the park gets the map-edge flag; walking into the exit
    // returns that element and resets the destination to the tile centre.
    for (const Case& c : cases) {
        Restart();
        MapElement* exit = nullptr;
        if (c.exitAhead) {
            // The exit stands on tile (4, 3) with direction 2, just past the person at x 127.
            exit = MapElementInsert(4 * 32, 3 * 32, Land, 0x0F);
            exit->typeDirection = static_cast<uint8_t>(MapElementTypeEntrance << 2 | 2);
            exit->clearanceHeight = Land + 8;
            exit->data[0] = EntranceKindRideExit;
        }
        Person& p = PersonAdd(c.x, Centre, PersonStateWalking);
        p.outsidePark = c.outsidePark;
        p.destinationX = static_cast<uint16_t>(c.destinationX);
        p.destinationY = Centre;
        // Tolerance 1 lets a destination one unit away count as reached.
        p.destinationTolerance = 1;
        const WalkStep step = PersonWalkStep(p);
        EXPECT_EQ(step.flags, c.flags) << c.name;
        EXPECT_EQ(step.exit, exit) << c.name;
        EXPECT_EQ(p.x, c.xAfter) << c.name;
        EXPECT_EQ(p.destinationX, c.destinationXAfter) << c.name;
    }
}

TEST_F(Persons, FootingIsCheckedEverySixteenthCall) {
    // The person is set on a real footpath that is then removed, so only the footing check can
    // notice it is gone.
    ASSERT_EQ(PlacePath(3, 3, Land), 120);
    Person& p = PersonAdd(3 * 32 + 16, 3 * 32 + 16, PersonStateWalking);
    RemovePath(3, 3, Land);
    // Bounded at 40 calls; the check returns false once it finds no footing.
    int calls = 0;
    while (PersonCheckFooting(p) && calls < 40) ++calls;
    // The missing path is noticed within the first 16 calls, and the person starts falling.
    EXPECT_LT(calls, 16);
    EXPECT_EQ(p.state, PersonStateFalling);
}

TEST_F(Persons, LoadedPersonsOutOfRangeStartFalling) {
    Ride& ride = gGameState.rides[4];
    ride.type = 0;
    ride.guestsOnRide = 1;
    struct Case {
        const char* name;
        void (*spoil)(Person&);
    };
    const Case cases[] = {
        {"state", [](Person& p) { p.state = 18; }},
        {"state past the table", [](Person& p) { p.state = 200; }},
        {"sprite type without a set", [](Person& p) { p.spriteType = 9; }},
        {"action", [](Person& p) { p.action = 40; }},
        {"animation", [](Person& p) { p.animationId = 60; }},
        {"frame", [](Person& p) { p.frame = 30; }},
        {"queue link", [](Person& p) { p.queueNext = 6000; }},
        {"thought type", [](Person& p) { PersonThoughtsEdit(p)[0] = Thought{200, 0, 1, 0}; }},
    };
    // Each case spoils one field of the second person; validate still accepts the state, repair
    // sets the bad one falling with a usable sprite type and no action, and the good one keeps
    // every byte.
    for (const Case& c : cases) {
        // Only the sprites are reset, so ride 4 keeps its set-up.
        SpritesReset();
        Person& good = PersonAdd(100, 100, PersonStateWalking);
        Person& bad = PersonAdd(100, 100, PersonStateWalking);
        c.spoil(bad);
        // A copy of the good person, compared byte for byte after repair.
        const Person before = good;
        EXPECT_TRUE(PersonsStateValidate(gGameState)) << c.name;
        PersonsStateRepair(gGameState);
        EXPECT_EQ(bad.state, PersonStateFalling) << c.name;
        EXPECT_LT(bad.spriteType, PersonSpriteTypeCount) << c.name;
        EXPECT_NE(PersonAnimationTable[bad.spriteType].animations, nullptr) << c.name;
        EXPECT_EQ(bad.action, PersonActionNone) << c.name;
        EXPECT_EQ(std::memcmp(&before, &good, sizeof good), 0) << c.name;
    }
    // A new person's junction slot (0xff, taken modulo 4) is no damage.
    SpritesReset();
    Person& fresh = PersonAdd(100, 100, PersonStateWalking);
    // Repair leaves 0xff in the junction slot, so the person stays byte-identical.
    fresh.nextJunctionSlot = 0xff;
    const Person kept = fresh;
    PersonsStateRepair(gGameState);
    EXPECT_EQ(std::memcmp(&kept, &fresh, sizeof fresh), 0);
    // A kind that is neither guest nor staff cannot be repaired.
    PersonAdd(100, 100, PersonStateWalking).personKind = 7;
    // A kind other than guest or staff makes the whole state fail validation.
    EXPECT_FALSE(PersonsStateValidate(gGameState));
}

TEST_F(Persons, RepairOfARiderLowersItsRideCount) {
    Ride& ride = gGameState.rides[4];
    ride.type = 0;
    ride.guestsOnRide = 2;
    Person& p = PersonAdd(100, 100, PersonStateOnRide);
    p.currentRide = 4;
    // Sprite type 8 has no animation set, so repair must take the rider off ride 4.
    p.spriteType = 8;
    PersonsStateRepair(gGameState);
    EXPECT_EQ(p.state, PersonStateFalling);
    // The rider's count on ride 4 goes from 2 to 1.
    EXPECT_EQ(ride.guestsOnRide, 1);
}

TEST(PersonAnimations, EverySetHasWalkingFramesInsideItsImages) {
    EXPECT_EQ(PersonAnimationTable[0].animations[0].baseImage, 0x6393u);
    // Byte 0 is skipped by the frame check below; frames 0 to 5 follow and 0xff ends the list.
    const uint8_t walk[] = {6, 0, 1, 2, 3, 4, 5, 0xff};
    EXPECT_EQ(std::memcmp(PersonAnimationTable[0].animations[0].frames, walk, sizeof walk), 0);
    EXPECT_EQ(PersonAnimationTable[0].bounds[0].halfWidth, 8);
    EXPECT_EQ(PersonAnimationTable[0].bounds[0].heightAbove, 16);
    EXPECT_EQ(PersonAnimationTable[0].bounds[0].heightBelow, 5);
    for (int t = 0; t < PersonSpriteTypeCount; ++t) {
        const PersonAnimation* set = PersonAnimationTable[t].animations;
        // Exactly sprite types 7 to 11 have no animation set.
        EXPECT_EQ(set == nullptr, t >= 7 && t <= 11) << t;
        if (!set) continue;
        for (int a = 0; a < PersonAnimationCount; ++a) {
            int n = 1;
            // Frames from index 1 up to the 0xff end must each be below the look's frame count;
            // the cap of 64 stops a list with no end.
            for (; set[a].frames[n] != 0xff; ++n) {
                ASSERT_LT(n, 64);
                EXPECT_LT(set[a].frames[n], PersonAnimationLooks[a].frameCount) << t << " " << a;
            }
            EXPECT_GE(set[a].baseImage, ImagePersonFirst);
            // Four facings of every frame must lie inside the person image range.
            EXPECT_LE(set[a].baseImage + 4u * PersonAnimationLooks[a].frameCount, ImagePersonFirst + ImagePersonCount);
        }
    }
}

}  // namespace

namespace {

// Saves the state through the run-length encoded saved-game path, reads it back, and checks that
// loading repaired the bad person.
TEST_F(Persons, LoadingAFileRepairsItsBadPersons) {
    Person& bad = PersonAdd(100, 100, PersonStateWalking);
    bad.state = 77;
    bad.spriteType = 200;
    const uint16_t index = bad.index;
    // No rides: the fixture's blank ride records are not ones a game writes.
    for (Ride& r : gGameState.rides) r.type = RideTypeNone;
    static GameState block;
    // Sized for the largest encoding the state can take.
    std::vector<uint8_t> file(RleEncodedSizeMax(sizeof gGameState));
    size_t size = 0;
    ASSERT_TRUE(RleEncodeToMemory(&gGameState, sizeof gGameState, RleKind::SavedGame, file.data(), file.size(), &size));
    MemoryChannel memory = MemoryChannelForReading(file.data(), size);
    // The file is read into block, not gGameState, so the checks below look at the loaded copy.
    ASSERT_TRUE(GameStateReadChannel(MemoryChannelOpen(memory), RleKind::SavedGame, block));
    const Person& loaded = *SpriteAsPerson(block.sprites[index]);
    // Loading turned the bad state into falling and the bad sprite type into the guest type.
    EXPECT_EQ(loaded.state, PersonStateFalling);
    EXPECT_EQ(loaded.spriteType, PersonSpriteTypeGuest);
}

}  // namespace
