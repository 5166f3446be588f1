// Tests of the guests: creation, the park gate, queues, choosing and rating
// rides, buying items, needs, thoughts, seats and litter bins.
#include "tests/PersonFixture.h"
#include "engine/Random.h"
#include "park/Marketing.h"
#include "people/Guest.h"
#include "people/GuestRide.h"
#include "people/GuestWalk.h"
#include "people/PersonStates.h"
#include "people/Thought.h"
#include "world/Surface.h"
#include <bit>

namespace {

class Guests : public PersonFixture {
protected:
    // The baseline is an open park at 15 degrees with no rain; the weather cases in the tables
    // below each change only one of these.
    void SetUp() override {
        PersonFixture::SetUp();
        RidesReset();
        gGameState.park.flags = ParkFlagOpen;
        gGameState.weather.temperature = 15;
        gGameState.weather.rainLevel = 0;
    }
    // RandomNext returns the first state word turned right by 3.
    static void RandomWillReturn(uint32_t value) { gGameState.randomState[0] = std::rotl(value, 3); }

    // Resets one ride slot to an open ride of the given type with no stations, empty queues, no
    // trains and no ratings; each test then sets only the fields it needs.
    static Ride& MakeRide(uint8_t index, uint8_t type) {
        Ride& r = gGameState.rides[index];
        r.type = type;
        r.status = RideStatusOpen;
        for (int s = 0; s < RideStationCount; s++) {
            r.stationStarts[s] = r.stationEntrances[s] = r.stationExits[s] = RideTileNone;
            r.queueHeads[s] = SpriteIndexNone;
            r.queueLengths[s] = 0;
        }
        for (uint16_t& t : r.trainHeads) t = 0xFFFF;
        r.excitement = r.intensity = r.nausea = RideRatingNone;
        r.value = RideValueNone;
        return r;
    }
    // The guest stands at the centre of the tile (tx * 32 + 16), and its destination is its own
    // position with zero tolerance. The intensity preference packs the nibbles 2 and 6, which the
    // inline comment reads as a range of 200 to 600; that is why the table below takes a ride
    // rated 400 and turns down 900 and 50.
    static Person& Guest(int tx, int ty, uint8_t state = PersonStateWalking) {
        Person& g = PersonAdd(static_cast<int16_t>(tx * 32 + 16), static_cast<int16_t>(ty * 32 + 16), state);
        g.happiness = g.happinessTarget = 128;
        g.cash = 500;
        g.hunger = g.thirst = 128;
        g.intensityPreference = 0x62;  // 200 to 600
        g.nauseaTolerance = 2;
        g.destinationX = static_cast<uint16_t>(g.x);
        g.destinationY = static_cast<uint16_t>(g.y);
        g.destinationTolerance = 0;
        return g;
    }
    // A one-tile stall's track piece.
    static void AddTrackPiece(int tx, int ty, uint8_t ride) {
        // data[3] carries the ride index, which is how the walking and choosing code ties this
        // tile to a ride.
        MapElement* e = MapElementInsert(tx * 32, ty * 32, Land, 0x0F);
        ASSERT_NE(e, nullptr);
        // The element type sits above the two low bits, which are left at 0 here.
        e->typeDirection = MapElementTypeTrack << 2;
        e->clearanceHeight = Land + 8;
        std::memset(e->data, 0, 4);
        e->data[3] = ride;
    }
};

// ---- creation ----

TEST_F(Guests, CreatedGuestTakesItsFieldsFromOneDraw) {
    gGameState.park.initialHappiness = 0;  // 128 then
    gGameState.park.initialHunger = 200;
    gGameState.park.initialThirst = 5;
    gGameState.park.guestInitialCash = 300;
    // mass bits 0-4 = 10, intensity bits 5-7 = 5, tolerance bits 8-10 = 7,
    // happiness bits 11-15 = 31, hunger bits 16-20 = 0, thirst 21-25 = 0, cash 26-27 = 3.
    const uint32_t r = 10u | 5u << 5 | 7u << 8 | 31u << 11 | 0u << 16 | 0u << 21 | 3u << 26;
    // Every field of the new guest is cut from this one draw, so fixing it fixes them all.
    RandomWillReturn(r);
    gGameState.nextGuestNumber = 41;
    Sprite* s = GuestCreate(500, 600, 64);
    ASSERT_NE(s, nullptr);
    Person& g = *SpriteAsPerson(*s);
    EXPECT_EQ(g.mass, 55);
    // a = 3 + 5 = 8: low nibble 4, high nibble 15.
    EXPECT_EQ(g.intensityPreference, 0xf4);
    EXPECT_EQ(g.nauseaTolerance, 3);
    // The 5-bit fields have 15 taken off: happiness 31 gives 128 + 16 = 144, hunger 0 gives 200 -
    // 15 = 185, and thirst 0 gives 5 - 15, which clamps at 0.
    EXPECT_EQ(g.happiness, 128 + 31 - 15);
    EXPECT_EQ(g.happinessTarget, g.happiness);
    EXPECT_EQ(g.hunger, 185);
    EXPECT_EQ(g.thirst, 0);  // 5 - 15 clamped
    // The cash field of 3 is expected to give 300 + 300 - 100 = 500 on top of the initial cash.
    EXPECT_EQ(g.cash, 300 + 300 - 100);
    // The low six bits of the draw set energy: r & 63 is 10 + 32 = 42 (bit 5 comes from the
    // intensity field), so energy is 107.
    EXPECT_EQ(g.energy, 65 + (r & 63));
    EXPECT_EQ(g.state, PersonStateFalling);
    EXPECT_EQ(g.outsidePark, 1);
    EXPECT_EQ(g.personNumber, 41u);
    EXPECT_EQ(gGameState.nextGuestNumber, 42u);
    EXPECT_EQ(g.nameStringId, 767);
    EXPECT_EQ(g.parkEntryTime, 0xffffffffu);
    EXPECT_EQ(gGameState.park.guestsHeadingForPark, 1);
    EXPECT_LT(g.shirtColour, 27);
    EXPECT_EQ(PersonThoughtsGet(g)[0].type, ThoughtNone);
}

TEST_F(Guests, CreatedGuestNeedsClampAndCashRules) {
    struct Case {
        uint8_t happiness, hunger;
        uint16_t cash;
        uint32_t bits;
        uint8_t wantHappiness, wantHunger;
        int32_t wantCash;
    };
    // Case one: 250 + 31 - 15 = 266 clamps at 255. Case two: 5 - 15 and 3 - 15 clamp at 0. Case
    // three: 100 - 15 = 85, and cash of 50 with a field of 0 would go below zero, so it is held at
    // 0.
    const Case cases[] = {
        {250, 250, 0, 31u << 11 | 31u << 16, 255, 255, 500},  // above 255, cash 0 means 500
        {5, 3, 0xffff, 0, 0, 0, 0},                         // below 0, cash 0xffff means none
        {100, 100, 50, 0, 85, 85, 0},                       // 50 - 100 does not go negative
    };
    for (const Case& c : cases) {
        // SetUp is called again for each case, because TEST_F runs the fixture setup only once per
        // test.
        SetUp();
        gGameState.park.initialHappiness = c.happiness;
        gGameState.park.initialHunger = c.hunger;
        gGameState.park.guestInitialCash = c.cash;
        RandomWillReturn(c.bits);
        Sprite* s = GuestCreate(500, 600, 64);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(SpriteAsPerson(*s)->happiness, c.wantHappiness);
        EXPECT_EQ(SpriteAsPerson(*s)->hunger, c.wantHunger);
        EXPECT_EQ(SpriteAsPerson(*s)->cash, c.wantCash);
    }
}

TEST_F(Guests, NoGuestWithoutFourHundredFreeSprites) {
    while (SpriteListCount(SpriteListFree) >= 400) SpriteCreate(false);
    EXPECT_EQ(GuestCreate(500, 600, 64), nullptr);
    EXPECT_EQ(gGameState.park.guestsHeadingForPark, 0);
}

TEST_F(Guests, RemovedGuestsLeaveTheCounts) {
    Sprite* inside = GuestCreate(500, 600, 64);
    Sprite* arriving = GuestCreate(500, 600, 64);
    ASSERT_TRUE(inside && arriving);
    // Removing a guest lowers guestsInPark when outsidePark is 0 and guestsHeadingForPark
    // otherwise; both counts are set by hand first, so each removal must lower exactly one of
    // them.
    SpriteAsPerson(*inside)->outsidePark = 0;
    gGameState.park.guestsInPark = 1;
    gGameState.park.guestsHeadingForPark = 1;
    PersonRemove(*SpriteAsPerson(*inside));
    EXPECT_EQ(gGameState.park.guestsInPark, 0);
    EXPECT_EQ(gGameState.park.guestsHeadingForPark, 1);
    PersonRemove(*SpriteAsPerson(*arriving));
    EXPECT_EQ(gGameState.park.guestsHeadingForPark, 0);
    EXPECT_EQ(SpriteListCount(SpriteListPersons), 0);
}

// ---- the park gate ----

class Gate : public Guests {
protected:
    void SetUp() override {
        Guests::SetUp();
        // Outside: tiles 5-9 on row 10; the gate on 10 facing +x; inside 11-13.
        ParkEntrancePlaceParams gate{10 * 32, 10 * 32, Land / 4, 2};
        // Places the gate on tile (10,10); paths are then laid on both sides, leaving the gate
        // tile itself free.
        ASSERT_NE(GameCommandExecute(GameCommandParkEntrancePlace, GameCommandFlagApply, &gate), GameCommandFailure);
        for (int x = 5; x <= 13; ++x)
            if (x != 10) {
                ASSERT_NE(PlacePath(x, 10, Land), GameCommandFailure);
            }
        // Ownership 0 is set on columns 0 to 9, the side the comment above calls outside.
        for (int x = 0; x <= 9; ++x)
            for (int y = 0; y < 20; ++y) SurfaceOwnershipSet(*Surface(x, y), 0);
    }
    // Creates a guest two tiles west of the gate and starts it walking in. An initial cash of 0
    // would give 500, so the cash is set afterwards to the amount the test wants.
    Person& Arrival(int32_t cash) {
        gGameState.park.guestInitialCash = 0;
        Sprite* s = GuestCreate(8 * 32 + 16, 10 * 32 + 16, Land * 4);
        EXPECT_NE(s, nullptr);
        Person& g = *SpriteAsPerson(*s);
        g.cash = cash;
        GuestStartEnteringPark(*s, 2);
        return g;
    }
    // Stops at Falling, which the admission tests take as landing inside, or once the sprite is no
    // longer a person; a state with no routine is skipped.
    static void Run(Person& g, int calls) {
        for (int i = 0; i < calls && g.state != PersonStateFalling && SpriteGet(g.index)->type == SpriteTypePerson; ++i)
            if (PersonStateRoutine r = PersonUpdateTable[g.state]) r(g);
    }
};

TEST_F(Gate, FreeEntryAdmitsWithoutPaying) {
    gGameState.park.entranceFee = 0;
    Person& g = Arrival(100);
    // With free entry the guest must not pay, and its half-price coupon is not used up; it ends on
    // tile 11, the first tile inside.
    GuestGiveCoupon(SpriteOf(g), MarketingCampaignFreeEntry, 0);
    Run(g, 400);
    EXPECT_EQ(g.state, PersonStateFalling);
    EXPECT_EQ(g.outsidePark, 0);
    EXPECT_EQ(g.cash, 100);
    EXPECT_FALSE(g.personFlags & PersonFlagPaidEntry);
    EXPECT_TRUE(g.items & (1 << PersonItemCoupon));  // not used up
    EXPECT_EQ(gGameState.park.admissions, 1u);
    EXPECT_EQ(gGameState.park.guestsInPark, 1);
    EXPECT_EQ(gGameState.park.guestsHeadingForPark, 0);
    EXPECT_EQ(g.x / 32, 11);
}

TEST_F(Gate, FeeIsPaidAndHalvedByACoupon) {
    gGameState.park.entranceFee = 40;
    Person& g = Arrival(100);
    GuestGiveCoupon(SpriteOf(g), MarketingCampaignHalfPriceEntry, 0);
    Run(g, 400);
    EXPECT_EQ(g.outsidePark, 0);
    // The fee of 40 is halved to 20 by the coupon, so the cash goes from 100 to 80, and the park
    // books 20 of admission income.
    EXPECT_EQ(g.cash, 80);
    EXPECT_EQ(g.spentOnEntry, 20);
    EXPECT_TRUE(g.personFlags & PersonFlagPaidEntry);
    EXPECT_FALSE(g.items & (1 << PersonItemCoupon));
    EXPECT_EQ(gGameState.park.admissionIncome, 20u);
}

// The fee of 150 is halved to 75, which is still more than the 50 held, so the guest keeps its
// coupon, keeps trying and stays west of the gate.
TEST_F(Gate, PoorGuestBouncesAndKeepsTrying) {
    gGameState.park.entranceFee = 150;
    Person& g = Arrival(100);
    GuestGiveCoupon(SpriteOf(g), MarketingCampaignHalfPriceEntry, 0);  // 75: still too dear at 50
    g.cash = 50;
    Run(g, 600);
    EXPECT_EQ(g.state, PersonStateEnteringPark);
    EXPECT_EQ(g.outsidePark, 1);
    EXPECT_EQ(g.cash, 50);
    EXPECT_TRUE(g.items & (1 << PersonItemCoupon));  // a coupon goes only with a payment
    EXPECT_EQ(gGameState.park.admissions, 0u);
    EXPECT_LE(g.x / 32, 9);
}

TEST_F(Gate, ClosedParkTurnsArrivalsAwayToTheMapEdge) {
    gGameState.park.flags = 0;
    Person& g = Arrival(100);
    const uint16_t index = g.index;
    // Within 60 calls the arrival turns to leave, and it stops counting as heading for the park at
    // once.
    Run(g, 60);
    EXPECT_EQ(g.state, PersonStateLeavingPark);
    EXPECT_EQ(gGameState.park.guestsHeadingForPark, 0);
    EXPECT_EQ(gGameState.park.guestsInPark, 0);
    // Walks back out; the path ends at tile 5, so it paces there, outside.
    Run(g, 400);
    EXPECT_EQ(SpriteGet(index)->type, SpriteTypePerson);
    EXPECT_LE(g.x / 32, 9);
    EXPECT_EQ(gGameState.park.guestsHeadingForPark, 0);
}

// While the park is open, a walking guest turns back at the gate. Once the park is closed it
// leaves, and the last loop runs until stateVar leaves 0, after which the guest counts as outside.
TEST_F(Gate, WalkingGuestLeavesThroughTheGateOnceClosed) {
    Person& g = Guest(11, 10);
    g.outsidePark = 0;
    g.walkDirection = 0;
    g.destinationX = 11 * 32 + 16;
    g.destinationY = 10 * 32 + 16;
    gGameState.park.guestsInPark = 1;
    // Open and not leaving: it turns back at the gate.
    for (int i = 0; i < 200 && g.state == PersonStateWalking; ++i) PersonUpdateWalking(g);
    EXPECT_EQ(g.state, PersonStateWalking);
    gGameState.park.flags = 0;
    for (int i = 0; i < 400 && g.state == PersonStateWalking; ++i) PersonUpdateWalking(g);
    ASSERT_EQ(g.state, PersonStateLeavingPark);
    for (int i = 0; i < 100 && g.stateVar == 0; ++i) PersonUpdateLeavingPark(g);
    EXPECT_EQ(g.outsidePark, 1);
    EXPECT_EQ(gGameState.park.guestsInPark, 0);
}

// ---- queues ----

TEST_F(Guests, QueueLinksEachJoinerBehindTheOneBefore) {
    MakeRide(3, RideTypeWoodenCoaster);
    Person& a = Guest(4, 4);
    Person& b = Guest(4, 5);
    Person& c = Guest(4, 6);
    // The ride's queue head is always the newest joiner, and each queueNext points to the guest
    // who joined just before it, so a, the first to join, ends the chain with none.
    for (Person* p : {&a, &b, &c}) GuestJoinQueue(*p, 3, 1, 10);
    const Ride& ride = gGameState.rides[3];
    EXPECT_EQ(ride.queueHeads[1], c.index);
    EXPECT_EQ(ride.queueLengths[1], 3);
    EXPECT_EQ(c.queueNext, b.index);
    EXPECT_EQ(b.queueNext, a.index);
    EXPECT_EQ(a.queueNext, SpriteIndexNone);
    EXPECT_EQ(c.state, PersonStateQueuing);

    // Taking out b, the middle guest, relinks c to a, and removing the head passes the head role
    // to the next guest in the chain.
    PersonRemoveFromQueue(b);  // the middle: its follower takes its place
    EXPECT_EQ(c.queueNext, a.index);
    EXPECT_EQ(ride.queueLengths[1], 2);
    PersonRemoveFromQueue(c);  // the last joiner
    EXPECT_EQ(ride.queueHeads[1], a.index);
    PersonRemoveFromQueue(a);
    EXPECT_EQ(ride.queueHeads[1], SpriteIndexNone);
    EXPECT_EQ(ride.queueLengths[1], 0);
}

TEST_F(Guests, UnlinkingFromABrokenQueueEnds) {
    MakeRide(3, RideTypeWoodenCoaster);
    Person& a = Guest(4, 4);
    Person& b = Guest(4, 5);
    Person& stray = Guest(4, 6);
    GuestJoinQueue(a, 3, 0, 10);
    GuestJoinQueue(b, 3, 0, 10);
    // Together with b.queueNext pointing to a, this closes a two-guest loop.
    a.queueNext = b.index;  // a loop, as a damaged file may hold
    stray.currentRide = 3;
    stray.currentStation = 0;
    // The stray guest is never found in the chain, yet the expected length still falls by one on
    // each call: the first call ends on the loop, the second on the out-of-range index.
    PersonRemoveFromQueue(stray);  // not in the chain: the walk stops
    EXPECT_EQ(gGameState.rides[3].queueLengths[0], 1);
    b.queueNext = 4999;  // an index past anything in use
    PersonRemoveFromQueue(stray);
    EXPECT_EQ(gGameState.rides[3].queueLengths[0], 0);
}

TEST_F(Guests, ClosingARideEmptiesItsQueue) {
    MakeRide(2, RideTypeWoodenCoaster);
    Person& a = Guest(4, 4);
    Person& b = Guest(4, 5);
    GuestJoinQueue(a, 2, 0, 10);
    GuestJoinQueue(b, 2, 0, 10);
    // Emptying the queue drops each queued guest into Falling and leaves the queue with no head
    // and a length of 0.
    PersonsRemoveFromRideQueues(2);
    EXPECT_EQ(a.state, PersonStateFalling);
    EXPECT_EQ(b.state, PersonStateFalling);
    EXPECT_EQ(gGameState.rides[2].queueLengths[0], 0);
    EXPECT_EQ(gGameState.rides[2].queueHeads[0], SpriteIndexNone);
}

TEST_F(Guests, WalkingGuestJoinsAQueueLineAndWaitsBehindTheOneAhead) {
    MakeRide(1, RideTypeWoodenCoaster);
    PathsLay({{3, 3, 1}, {4, 3, 0}, {5, 3, 0}});
    // The two queue tiles carry ride 1 in data[3], the ride whose queue the walker joins.
    Path(4, 3)->data[3] = 1;
    Path(5, 3)->data[3] = 1;
    Person& g = Guest(3, 3);
    g.outsidePark = 0;
    g.walkDirection = 2;
    for (int i = 0; i < 40 && g.state == PersonStateWalking; ++i) PersonUpdateWalking(g);
    ASSERT_EQ(g.state, PersonStateQueuing);
    EXPECT_EQ(g.subState, 10);
    EXPECT_EQ(gGameState.rides[1].queueHeads[0], g.index);

    // A refused ride's queue is walked past.
    Person& h = Guest(3, 3);
    h.outsidePark = 0;
    h.walkDirection = 2;
    // A guest that last refused ride 1 walks past its queue and is still walking after 40 calls.
    h.lastRefusedRide = 1;
    for (int i = 0; i < 40; ++i) PersonUpdateWalking(h);
    EXPECT_EQ(h.state, PersonStateWalking);
}

// ---- deciding on a ride ----

TEST_F(Guests, DecideRideTable) {
    struct Case {
        const char* name;
        void (*arrange)(Person&, Ride&);
        uint8_t flags;
        bool accepted;
        uint8_t thought;
        bool remembered;
    };
    // Each case changes one thing from a base ride 4 priced at 50 and rated 500, 400 and 300. The
    // checks are whether it is accepted, the newest thought and its object, and whether ride 4 is
    // remembered as refused. The silent flag suppresses both the thought and the memory, and
    // GuestDecideNoQueueTest lets a full queue through.
    const Case cases[] = {
        {"plain", [](Person&, Ride&) {}, 0, true, ThoughtNone, false},
        {"closed", [](Person&, Ride& r) { r.status = RideStatusClosed; }, 0, false, ThoughtNone, false},
        {"broken", [](Person&, Ride& r) { r.flags |= RideFlagBrokenDown; }, 0, false, ThoughtNone, false},
        {"leaving", [](Person& g, Ride&) { g.personFlags |= PersonFlagLeavingPark; }, 0, false, ThoughtNone, false},
        {"broke", [](Person& g, Ride&) { g.cash = 0; }, 0, false, ThoughtSpentAllMoney, true},
        {"dear", [](Person& g, Ride&) { g.cash = 20; }, 0, false, ThoughtCantAffordRide, true},
        {"coupon", [](Person& g, Ride&) {
             g.cash = 0;
             GuestGiveCoupon(SpriteOf(g), MarketingCampaignFreeRide, 4);
         }, 0, true, ThoughtNone, false},
        {"crash", [](Person&, Ride& r) { r.crashReputation = 2; }, 0, false, ThoughtNotSafe, true},
        {"too intense", [](Person&, Ride& r) { r.intensity = 900; }, 0, false, ThoughtTooIntense, true},
        {"too mild", [](Person&, Ride& r) { r.intensity = 50; }, 0, false, ThoughtMoreThrilling, true},
        {"target skips intensity", [](Person& g, Ride& r) { r.intensity = 900; g.targetRide = 4; }, 0, true, ThoughtNone, false},
        {"rain", [](Person&, Ride&) { gGameState.weather.rainLevel = 1; }, 0, false, ThoughtNotInRain, true},
        {"sheltered rain", [](Person&, Ride& r) {
             gGameState.weather.rainLevel = 1;
             r.intensity = 2000;
             r.inversions = 4 << 5;
         }, 0, true, ThoughtNone, false},
        {"bad value", [](Person&, Ride& r) { r.value = 20; }, 0, false, ThoughtRideBadValue, true},
        {"paid entry quarters value", [](Person& g, Ride& r) {
             r.value = 96;  // a quarter is 24: 48 is below the price
             g.personFlags |= PersonFlagPaidEntry;
         }, 0, false, ThoughtRideBadValue, true},
        {"good value", [](Person&, Ride& r) { r.value = 200; }, 0, true, ThoughtRideGoodValue, false},
        {"silent refusal", [](Person& g, Ride&) { g.cash = 20; }, GuestDecideSilent, false, ThoughtNone, false},
        {"queue full", [](Person&, Ride& r) { r.queueLengths[0] = 255; }, 0, false, ThoughtNone, true},
        {"queue not empty at entrance", [](Person&, Ride& r) { r.queueHeads[0] = 1; }, 0, false, ThoughtNone, true},
        {"queue ignored", [](Person&, Ride& r) { r.queueLengths[0] = 255; }, GuestDecideNoQueueTest, true, ThoughtNone, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Ride& ride = MakeRide(4, RideTypeWoodenCoaster);
        ride.price = 50;
        ride.excitement = 500;
        ride.intensity = 400;
        ride.nausea = 300;
        Person& g = Guest(5, 5);
        c.arrange(g, ride);
        // The target is read before the call, because an accepted ride that was the target must
        // come back cleared.
        const uint8_t target = g.targetRide;
        EXPECT_EQ(GuestDecideRide(g, 4, 0, c.flags), c.accepted);
        EXPECT_EQ(PersonThoughtsGet(g)[0].type, c.thought);
        if (c.thought != ThoughtNone) {
            EXPECT_EQ(PersonThoughtsGet(g)[0].object, 4);
        }
        EXPECT_EQ(PersonRefusedStallGet(g) == 4, c.remembered);
        if (target == 4) {
            EXPECT_EQ(g.targetRide, PersonRideNone);
        }
    }
}

TEST_F(Guests, QueueEndRefusedNearAGuestThatHasWaited) {
    Ride& ride = MakeRide(4, RideTypeWoodenCoaster);
    Person& last = Guest(5, 5);
    GuestJoinQueue(last, 4, 0, 10);
    Person& g = Guest(5, 5);
    g.x = static_cast<int16_t>(last.x + 10);
    last.queueTime = 10;
    // With a distance of 10 from the last joiner, a wait of 10 ticks still lets the guest join,
    // but 11 is refused and marks the ride as refused by a guest.
    EXPECT_TRUE(GuestDecideRide(g, 4, 0, GuestDecideQueueEnd));
    last.queueTime = 11;
    EXPECT_FALSE(GuestDecideRide(g, 4, 0, GuestDecideQueueEnd));
    EXPECT_TRUE(ride.flags & RideFlagGuestRefused);
    // Clears the refusal the call above stored, so that the last call is decided on distance
    // alone.
    PersonRefusedStallSet(g, PersonRideNone);
    last.queueTime = 0;
    g.x = static_cast<int16_t>(last.x + 5);  // closer than 8
    // Even with no wait at all, standing within 8 of the last joiner refuses the queue end.
    EXPECT_FALSE(GuestDecideRide(g, 4, 0, GuestDecideQueueEnd));
}

TEST_F(Guests, PopularityCountsTwentyFiveSamples) {
    Ride& ride = MakeRide(4, RideTypeWoodenCoaster);
    // Alternating 0 and 1 gives 12 ones in 24 samples; the 25th sample, a 1, brings the count to
    // 13, completes the batch and resets the sample count to 0.
    for (int i = 0; i < 24; ++i) GuestRecordRidePopularity(4, i & 1);
    EXPECT_EQ(ride.popularitySamples, 24);
    GuestRecordRidePopularity(4, 1);
    EXPECT_EQ(ride.popularity, 13);
    EXPECT_EQ(ride.popularitySamples, 0);
    for (int i = 0; i < 20; ++i) GuestRecordRideSatisfaction(4, 3);
    EXPECT_EQ(ride.satisfaction, 15);
}

TEST_F(Guests, RatingAGoodRideRaisesTheTarget) {
    Ride& ride = MakeRide(4, RideTypeWoodenCoaster);
    ride.excitement = 600;
    ride.intensity = 400;
    ride.nausea = 300;
    ride.value = 60;
    ride.price = 50;
    Person& g = Guest(5, 5);
    g.happinessTarget = 100;
    GuestRateRide(g, 4, GuestRateBoarding);
    // Good value 40, both in range 70, a short queue 10.
    EXPECT_EQ(g.happinessTarget, 220);
    EXPECT_EQ(g.ridesCount, 1);
    EXPECT_TRUE(g.ridesRidden[0] & (1 << 4));
    EXPECT_EQ(ride.satisfactionSum, 3);
    // Leaving the ride brings happiness up to the target and counts the customer; boarding alone
    // has already set bit 4 of the first ridden word.
    GuestRateRide(g, 4, GuestRateLeaving);
    EXPECT_EQ(g.happiness, 220);
    EXPECT_EQ(ride.totalCustomers, 1u);
}

// ---- buying ----

TEST_F(Guests, TryBuyItemTable) {
    struct Case {
        const char* name;
        uint8_t item;
        uint16_t price;
        void (*arrange)(Person&);
        bool bought;
        uint8_t thought;
    };
    // Each case starts from a guest with hunger and thirst at 20 and changes one thing. The "still
    // eating" case shows that holding a drink blocks a burger; "queasy", the cold and rain cases
    // and the souvenir case refuse with no thought; the ice cream cases differ from the 15-degree,
    // dry baseline.
    const Case cases[] = {
        {"burger", PersonItemBurger, 15, [](Person&) {}, true, ThoughtNone},
        {"already has", PersonItemBalloon, 10, [](Person& g) { g.items = 1 << PersonItemBalloon; }, false, ThoughtAlreadyHave},
        {"still eating", PersonItemBurger, 15, [](Person& g) { g.items = 1 << PersonItemDrink; }, false, ThoughtNotFinished},
        {"queasy", PersonItemBurger, 15, [](Person& g) { g.nausea = 145; }, false, ThoughtNone},
        {"not hungry", PersonItemBurger, 15, [](Person& g) { g.hunger = 76; }, false, ThoughtNotHungry},
        {"not thirsty", PersonItemDrink, 10, [](Person& g) { g.thirst = 76; }, false, ThoughtNotThirsty},
        {"ice cream in rain", PersonItemIceCream, 10, [](Person&) { gGameState.weather.rainLevel = 1; }, false, ThoughtNone},
        {"ice cream in cold", PersonItemIceCream, 10, [](Person&) { gGameState.weather.temperature = 11; }, false, ThoughtNone},
        {"broke", PersonItemBurger, 15, [](Person& g) { g.cash = 0; }, false, ThoughtSpentAllMoney},
        {"too dear", PersonItemBurger, 15, [](Person& g) { g.cash = 14; }, false, ThoughtCantAffordItem},
        {"rip-off", PersonItemBurger, 60, [](Person& g) { g.happiness = 0; }, false, ThoughtItemBadValueFirst + int(PersonItemBurger)},
        {"souvenir for the few-rides guest", PersonItemBalloon, 10, [](Person& g) { g.happiness = 255; }, false, ThoughtNone},
        {"coupon", PersonItemBurger, 15, [](Person& g) {
             g.cash = 0;
             GuestGiveCoupon(SpriteOf(g), MarketingCampaignFreeFoodOrDrink, PersonItemBurger);
         }, true, ThoughtNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        MakeRide(6, RideTypeBurgerBar);
        Person& g = Guest(5, 5);
        g.hunger = 20;
        g.thirst = 20;
        c.arrange(g);
        const int32_t cash = g.cash;
        EXPECT_EQ(GuestTryBuyItem(g, c.item, 6, c.price), c.bought);
        // A refusal must always leave the expected thought and the same cash; a purchase is
        // checked for a thought only when one is expected.
        if (!c.bought || c.thought != ThoughtNone) {
            EXPECT_EQ(PersonThoughtsGet(g)[0].type, c.thought);
        }
        if (c.bought) {
            EXPECT_TRUE(g.items & (1 << c.item));
        }
        if (!c.bought) {
            EXPECT_EQ(g.cash, cash);
        }
    }
}

TEST_F(Guests, BoughtItemMovesTheMoney) {
    Ride& stall = MakeRide(6, RideTypeBurgerBar);
    Person& g = Guest(5, 5);
    g.hunger = 20;
    gGameState.park.cash = 1000;
    ASSERT_TRUE(GuestTryBuyItem(g, PersonItemBurger, 6, 15));
    EXPECT_EQ(g.cash, 485);
    EXPECT_EQ(g.spentOnFood, 15);
    EXPECT_EQ(g.foodBought, 1);
    EXPECT_EQ(g.eatingTimer, 150);
    // The burger costs the stall 5, so the sale adds 15 - 5 = 10 to the stall's profit, and park
    // cash goes from 1000 to 1010.
    EXPECT_EQ(stall.totalProfit, 15 - 5);
    EXPECT_EQ(gGameState.park.cash, 1000 - 5 + 15);
}

TEST_F(Guests, CouponItemCostsTheStallItsCost) {
    Ride& stall = MakeRide(6, RideTypeBurgerBar);
    Person& g = Guest(5, 5);
    g.hunger = 20;
    GuestGiveCoupon(SpriteOf(g), MarketingCampaignFreeFoodOrDrink, PersonItemBurger);
    ASSERT_TRUE(GuestTryBuyItem(g, PersonItemBurger, 6, 15));
    EXPECT_EQ(g.cash, 500);
    EXPECT_FALSE(g.items & (1 << PersonItemCoupon));
    // With a coupon the guest pays nothing and the coupon is used up, but the stall still bears
    // the cost of 5.
    EXPECT_EQ(stall.totalProfit, -5);
}

TEST_F(Guests, GuestAtAStallBuysAndWalksOn) {
    Ride& stall = MakeRide(6, RideTypeBurgerBar);
    stall.price = 15;
    PathsLay({{5, 5, 1}});
    Person& g = Guest(5, 5, PersonStateBuying);
    g.currentRide = 6;
    g.hunger = 20;
    // The first call buys and the second sends the guest walking on, so a stall visit takes two
    // updates.
    PersonUpdateBuying(g);
    EXPECT_TRUE(g.items & (1 << PersonItemBurger));
    EXPECT_EQ(stall.itemsSold, 1u);
    EXPECT_EQ(stall.popularitySum, 1);
    PersonUpdateBuying(g);
    EXPECT_EQ(g.state, PersonStateWalking);
    // Refused once, it is not asked again until it forgets.
    Person& h = Guest(5, 5, PersonStateBuying);
    h.currentRide = 6;
    h.hunger = 200;
    // A guest with hunger 200 turns the burger down, and stall 6 is stored as its refused stall.
    PersonUpdateBuying(h);
    EXPECT_EQ(PersonRefusedStallGet(h), 6);
}

TEST_F(Guests, BathroomVisitEmptiesTheNeed) {
    Ride& bathroom = MakeRide(7, RideTypeBathroom);
    bathroom.price = 2;
    RawPath(3, 3, 1, 1 << 2);
    AddTrackPiece(4, 3, 7);
    Person& g = Guest(3, 3);
    g.outsidePark = 0;
    g.bathroom = 120;
    g.walkDirection = 2;
    PersonAddThought(g, ThoughtBathroom, 0xff);
    // Walking onto the track piece of ride 7 takes the bathroom price of 2 at once, so the guest
    // enters sub-state 19 with 498.
    for (int i = 0; i < 40 && g.state == PersonStateWalking; ++i) PersonUpdateWalking(g);
    ASSERT_EQ(g.state, PersonStateInRideArea);
    EXPECT_EQ(g.subState, 19);
    EXPECT_EQ(g.cash, 498);
    // Using the bathroom sets the need to 0, counts one customer and leaves the bathroom thought
    // no longer first.
    for (int i = 0; i < 400 && g.state == PersonStateInRideArea; ++i) PersonUpdateInRideArea(g);
    EXPECT_EQ(g.state, PersonStateWalking);
    EXPECT_EQ(g.bathroom, 0);
    EXPECT_EQ(bathroom.totalCustomers, 1u);
    EXPECT_NE(PersonThoughtsGet(g)[0].type, ThoughtBathroom);
}

// ---- thoughts ----

TEST_F(Guests, ThoughtsGoNewestFirstAndRepeatsReplaceTheirTwin) {
    Person& g = Guest(5, 5);
    for (uint8_t t = 0x13; t <= 0x16; ++t) PersonAddThought(g, t, 0xff);
    PersonAddThought(g, ThoughtRideGoodValue, 3);
    // Five slots: after 0x13 to 0x16 and the good-value thought, the repeat of 0x15 moves to the
    // front, giving 0x15, good value, 0x16, 0x14, 0x13.
    PersonAddThought(g, 0x15, 0xff);  // a repeat moves to the front
    EXPECT_EQ(PersonThoughtsGet(g)[0].type, 0x15);
    EXPECT_EQ(PersonThoughtsGet(g)[1].type, ThoughtRideGoodValue);
    EXPECT_EQ(PersonThoughtsGet(g)[2].type, 0x16);
    EXPECT_EQ(PersonThoughtsGet(g)[3].type, 0x14);
    EXPECT_EQ(PersonThoughtsGet(g)[4].type, 0x13);
    // A new thought pushes 0x13, the oldest, out of the last slot.
    PersonAddThought(g, 0x02, 0xff);  // the oldest drops off
    EXPECT_EQ(PersonThoughtsGet(g)[4].type, 0x14);
    // Thoughts with object 0xff leave the action at 0xff, while the cannot-afford thought with an
    // object sets action 2.
    EXPECT_EQ(g.action, 0xff);
    PersonAddThought(g, ThoughtCantAffordRide, 3);  // starts its action
    EXPECT_EQ(g.action, 2);
}

TEST_F(Guests, ThoughtsAgeFromNewToCurrentToOld) {
    Person& g = Guest(5, 5);
    PersonAddThought(g, 0x14, 0xff);
    PersonAddThought(g, 0x15, 0xff);
    g.energy = 0;  // no state routine
    PersonTickUpdate(g);  // the ticks are applied when the thoughts are read
    // One fresh thought becomes current at a time: the oldest fresh one.
    EXPECT_EQ(PersonThoughtsGet(g)[1].age, 1);
    EXPECT_EQ(PersonThoughtsGet(g)[0].age, 0);
    // After 221 more ticks the older thought is at age 2 and the newer at age 1, so they move on
    // one at a time in the same order.
    for (int i = 0; i < 221; ++i) PersonTickUpdate(g);
    EXPECT_EQ(PersonThoughtsGet(g)[1].age, 2);
    EXPECT_EQ(PersonThoughtsGet(g)[0].age, 1);
}

}  // namespace

namespace {

// A car-less ride: a queue line to its entrance, the station tile, and an
// exit with a path beyond it.
TEST_F(Guests, QueueToEntranceThroughARideAndOut) {
    uint8_t type = RideTypeCount;
    // Picks the first ride type with no vehicles that is not a shop, so the ride runs with no
    // trains or pod to set up.
    for (uint8_t t = 0; t < RideTypeCount && type == RideTypeCount; ++t)
        if ((RideTypeFlagsGet(t) & RideTypeFlagNoVehicles) && !(RideTypeFlagsGet(t) & RideTypeFlagShop)) type = t;
    ASSERT_NE(type, RideTypeCount);
    Ride& ride = MakeRide(0, type);
    ride.stationStarts[0] = 6 | 3 << 8;
    ride.stationHeights[0] = Land;
    ride.stationEntrances[0] = 5 | 3 << 8;
    ride.stationExits[0] = 6 | 4 << 8;
    RawPath(3, 3, 1, 1 << 2);
    // The queue tile carries ride 0 in data[3], linking it to the ride built here.
    RawPath(4, 3, 0, 1 << 0 | 1 << 2)->data[3] = 0;
    RawPath(6, 5, 1, 0);
    // The element at (5,3), kind 0, matches the station entrance, and the one at (6,4), kind 1,
    // matches the exit.
    for (auto [x, y, kind] : {std::tuple{5, 3, 0}, std::tuple{6, 4, 1}}) {
        MapElement* e = MapElementInsert(x * 32, y * 32, Land, 0x0F);
        ASSERT_NE(e, nullptr);
        e->typeDirection = MapElementTypeEntrance << 2;
        e->clearanceHeight = Land + 8;
        e->data[0] = static_cast<uint8_t>(kind);
        e->data[1] = 0;
        e->data[2] = 0;
        e->data[3] = 0;
    }
    Person& g = Guest(3, 3);
    g.outsidePark = 0;
    g.walkDirection = 2;
    std::vector<uint8_t> states;
    // States are recorded only on change, and the loop ends at ResumeWalking, after the guest has
    // landed on the path at (6,5) beyond the exit.
    for (int i = 0; i < 2000 && g.state != PersonStateResumeWalking; ++i) {
        if (states.empty() || states.back() != g.state) states.push_back(g.state);
        PersonUpdateTable[g.state](g);
    }
    const std::vector<uint8_t> want = {PersonStateWalking,   PersonStateQueuing,      PersonStateEnteringRide,
                                       PersonStateInRideArea, PersonStateLeavingRide, PersonStateFalling};
    EXPECT_EQ(states, want);
    EXPECT_EQ(g.state, PersonStateResumeWalking);
    EXPECT_EQ(g.x / 32, 6);
    EXPECT_EQ(g.y / 32, 5);
    EXPECT_EQ(ride.queueLengths[0], 0);
    EXPECT_EQ(ride.queueHeads[0], SpriteIndexNone);
    EXPECT_EQ(ride.guestsOnRide, 0);
    EXPECT_EQ(ride.totalCustomers, 1u);
    EXPECT_TRUE(g.ridesRidden[0] & 1);
    // A completed ride leaves no refused ride recorded.
    EXPECT_EQ(g.lastRefusedRide, PersonRideNone);
}

}  // namespace

namespace {

TEST_F(Guests, TiredGuestSitsOnAFreeSeatOnly) {
    struct Case {
        int seatsTaken;
        bool sits;
    };
    // Sitting needs a free place on the open side: with 0 or 1 guests there the new guest sits,
    // and with 2 it does not.
    for (const Case c : {Case{0, true}, Case{1, true}, Case{2, false}}) {
        SCOPED_TRACE(c.seatsTaken);
        SetUp();
        MapElement* path = RawPath(5, 5, 1, 0b1101);  // only side 1 free
        PathAdditionSet(*path, 4);                    // a bench
        for (int s = 0; s < c.seatsTaken; ++s) {
            Person& o = Guest(5, 5, PersonStateSitting);
            // stateVar keeps the side in its two low bits and the seat slot above them, so these
            // sitters take side 1, slots 0 and 1.
            o.stateVar = static_cast<uint8_t>(s << 2 | 1);
        }
        Person& g = Guest(5, 5);
        g.outsidePark = 0;
        g.energy = 40;
        PersonUpdateWalking(g);
        EXPECT_EQ(g.state == PersonStateSitting, c.sits);
        if (c.sits) {
            EXPECT_EQ(g.stateVar & 3, 1);
            // With one place taken the newcomer must take slot 1; with none taken, the expression
            // compares the slot with itself, so any slot passes.
            EXPECT_EQ(g.stateVar >> 2, c.seatsTaken == 1 ? 1 : g.stateVar >> 2);
            for (int i = 0; i < 40 && g.subState == 0; ++i) PersonUpdateSitting(g);
            EXPECT_EQ(g.subState, 1);
            EXPECT_EQ(g.action, PersonActionPose);
            const uint16_t timer = g.sitTimer;
            // With energy 40 the timer is (129 - 40) * 16 + 50 = 1474.
            EXPECT_EQ(timer, (129 - 40) * 16 + 50);
        }
    }
}

TEST_F(Guests, LitterGoesInTheBinUntilItsSideIsFull) {
    struct Case {
        uint8_t capacity;
        uint32_t tick;
        uint8_t capacityAfter;
    };
    // Two pieces each time; the room falls only on every 8th tick; a full
    // side leaves both on the ground.
    for (const Case c : {Case{2, 8, 0}, Case{2, 9, 2}, Case{1, 8, 0}, Case{0, 8, 0}}) {
        SetUp();
        MapElement* path = RawPath(5, 5, 1, 0b1101);
        PathAdditionSet(*path, 3);  // a litter bin
        path->data[3] = static_cast<uint8_t>(c.capacity << 2);  // side 1
        Person& g = Guest(5, 5, PersonStateUsingBin);
        g.subState = 1;
        g.stateVar = 1;
        g.items = 1 << PersonItemEmptyCan | 1 << PersonItemRubbish;
        gGameState.scenarioTicks = c.tick;
        PersonUpdateUsingBin(g);
        EXPECT_EQ(g.items, 0);
        EXPECT_EQ((path->data[3] >> 2) & 3, c.capacityAfter);
        EXPECT_EQ(g.state, PersonStateResumeWalking);
    }
}

}  // namespace

namespace {

TEST_F(Guests, ChoosesTheMostIntenseRideNearbyAndTheNearestShop) {
    // Each ride gets a track piece on row 12, so its distance from the guest at (10,10) is set by
    // tx alone.
    auto rated = [](uint8_t index, uint16_t intensity, int tx) -> Ride& {
        Ride& r = MakeRide(index, RideTypeWoodenCoaster);
        r.excitement = 300;
        r.intensity = intensity;
        r.nausea = 100;
        AddTrackPiece(tx, 12, index);
        return r;
    };
    rated(1, 300, 12);
    rated(2, 500, 14);
    rated(3, 700, 40);  // off the 21 x 21 tiles
    Ride& ridden = rated(4, 550, 13);
    Person& g = Guest(10, 10);
    g.outsidePark = 0;
    g.ridesRidden[0] = 1 << 4;
    // Ride 3 lies outside the window, and ride 4, at 550, is already ridden (bit 4), so ride 2 at
    // 500 is chosen over ride 1 at 300, and the search timer is set to 200.
    GuestChooseRide(g);
    EXPECT_EQ(g.targetRide, 2);
    EXPECT_EQ(g.searchTimer, 200);
    (void)ridden;

    // A cuddly toy opens the whole park to it.
    g.targetRide = PersonRideNone;
    g.items |= 1 << PersonItemCuddlyToy;
    // With the cuddly toy, ride 3 at tile 40 is chosen even though it lies outside the window.
    GuestChooseRide(g);
    EXPECT_EQ(g.targetRide, 3);

    Ride& far = MakeRide(5, RideTypeDrinkStall);
    far.stationStarts[0] = 20 | 10 << 8;
    AddTrackPiece(20, 10, 5);
    Ride& near = MakeRide(6, RideTypeDrinkStall);
    near.stationStarts[0] = 12 | 10 << 8;
    AddTrackPiece(12, 10, 6);
    g.targetRide = PersonRideNone;
    g.items = 0;
    // Of the two drink stalls the nearer one, 2 tiles away at (12,10), wins over the one 10 tiles
    // away at (20,10).
    GuestFindShop(g, RideTypeFlagSellsDrinks);
    EXPECT_EQ(g.targetRide, 6);
}

}  // namespace
