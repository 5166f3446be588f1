// Staff: hiring and the other staff commands, patrol areas, wages, and the
// work itself (a handyman sweeping, a mechanic fixing a stand-in park's coaster).
#include <gtest/gtest.h>
#include "tests/Harness.h"
#include "tests/PersonFixture.h"
#include "engine/GameCommand.h"
#include "engine/GameState.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "engine/SpriteStore.h"
#include "game/GameFrame.h"
#include "park/Finance.h"
#include "people/Person.h"
#include "people/PersonStates.h"
#include "people/Staff.h"
#include "people/StaffCommands.h"
#include "rides/Ride.h"
#include "engine/RideRecord.h"
#include "rides/RideUpdate.h"

namespace {

class StaffTest : public PersonFixture {
protected:
    void SetUp() override {
        PersonFixture::SetUp();
        StaffReset();
    }

    static Person* Hire(uint8_t type, int tx, int ty, uint16_t flags = GameCommandFlagApply) {
        StaffHireParams params{type, static_cast<int16_t>(tx * 32 + 16), static_cast<int16_t>(ty * 32 + 16),
                               static_cast<int16_t>(Land * 4), SpriteIndexNone};
        if (GameCommandExecute(GameCommandStaffHire, flags, &params) == GameCommandFailure) return nullptr;
        return (flags & GameCommandFlagApply) ? StaffGet(params.newSpriteIndex) : nullptr;
    }
    static void Fire(const Person& p) {
        StaffFireParams params{p.index};
        EXPECT_EQ(GameCommandExecute(GameCommandStaffFire, GameCommandFlagApply, &params), 0);
    }
    static void TogglePatrol(const Person& p, int tx, int ty) {
        StaffSetPatrolAreaParams params{p.index, static_cast<int16_t>(tx * 32), static_cast<int16_t>(ty * 32)};
        EXPECT_EQ(GameCommandExecute(GameCommandStaffSetPatrolArea, GameCommandFlagApply, &params), 0);
    }
    static int PersonCount() { return SpriteListCount(SpriteListPersons); }
    // A mechanic hired on tile (tx, ty) and answering ride 0's call; the
    // ride's exit on tile (ex, ey), walked into in direction d.
    static Person* MechanicCalled(int tx, int ty, int ex, int ey, uint8_t d) {
        MapElement* exit = MapElementInsert(ex * 32, ey * 32, Land, 0x0F);
        exit->typeDirection = static_cast<uint8_t>(MapElementTypeEntrance << 2 | d);
        exit->clearanceHeight = Land + 8;
        exit->data[0] = EntranceKindRideExit;
        exit->data[1] = 0;
        exit->data[3] = 0;
        Ride& ride = gGameState.rides[0];
        ride.type = 1;
        ride.stationExits[0] = static_cast<uint16_t>(ex | ey << 8);
        ride.stationHeights[0] = Land;
        ride.mechanicStatus = RideMechanicHeading;
        Person* m = Hire(StaffTypeMechanic, tx, ty);
        if (!m) return nullptr;
        StaffMechanicSend(SpriteOf(*m), 0, 0, PersonStateAnswering);
        m->subState = PersonMechanicStepHeading;
        return m;
    }
    static void Ticks(int n) {
        for (int i = 0; i < n; ++i) {
            PersonsUpdate();
            ++gGameState.scenarioTicks;
        }
    }
};

TEST_F(StaffTest, HireMakesAStaffMemberWhereAsked) {
    EXPECT_EQ(Hire(StaffTypeMechanic, 10, 10, 0), nullptr);
    EXPECT_EQ(PersonCount(), 0) << "a query leaves no sprite behind";

    gGameState.park.staffUniformColours[StaffTypeMechanic] = 7;
    Person* p = Hire(StaffTypeMechanic, 10, 10);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(PersonCount(), 1);
    EXPECT_EQ(p->x, 10 * 32 + 16);
    EXPECT_EQ(p->state, PersonStateFalling);
    EXPECT_EQ(p->personKind, PersonKindStaff);
    EXPECT_EQ(p->staffType, StaffTypeMechanic);
    EXPECT_EQ(p->spriteType, PersonSpriteTypeMechanic);
    EXPECT_EQ(p->staffOrders, StaffOrderInspectRides | StaffOrderFixRides);
    EXPECT_EQ(p->shirtColour, 7);
    EXPECT_EQ(p->energy, 96);
    EXPECT_EQ(p->nameStringId, 768 + StaffTypeMechanic);
    EXPECT_EQ(p->personNumber, 1u);
    EXPECT_EQ(gGameState.staffSlots[p->staffSlot], StaffSlotInUse);

    StaffHireParams offMap{StaffTypeHandyman, GameCommandNoPosition, 0, 0, SpriteIndexNone};
    ASSERT_EQ(GameCommandExecute(GameCommandStaffHire, GameCommandFlagApply, &offMap), 0);
    const Person* held = StaffGet(offMap.newSpriteIndex);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->state, PersonStatePickedUp);
    EXPECT_EQ(held->staffOrders, 0x0f);

    // Once placed, the mechanic finds its feet and patrols.
    Ticks(16);
    EXPECT_EQ(p->state, PersonStatePatrolling);
}

TEST_F(StaffTest, HireTakesTheLowestFreeNumberAndFailsWhenSlotsRunOut) {
    Person* h[4];
    for (Person*& p : h) p = Hire(StaffTypeHandyman, 5, 5);
    EXPECT_EQ(Hire(StaffTypeMechanic, 5, 5)->personNumber, 1u) << "numbers count per type";
    Fire(*h[2]);
    EXPECT_EQ(Hire(StaffTypeHandyman, 5, 5)->personNumber, 3u);

    for (int i = 0; i < StaffMemberSlotCount; ++i) gGameState.staffSlots[i] |= StaffSlotInUse;
    StaffHireParams params{StaffTypeHandyman, 160, 160, 32, SpriteIndexNone};
    EXPECT_EQ(GameCommandExecute(GameCommandStaffHire, GameCommandFlagApply | GameCommandFlagQuiet, &params),
              GameCommandFailure);
    EXPECT_EQ(gGameCommandErrorText, 1682);
}

TEST_F(StaffTest, FireOrdersAndUniformColour) {
    Person* a = Hire(StaffTypeHandyman, 5, 5);
    Person* b = Hire(StaffTypeHandyman, 6, 5);
    Person* e = Hire(StaffTypeEntertainer, 7, 5);
    const uint16_t aIndex = a->index;

    StaffSetOrdersParams orders{b->index, StaffOrderSweep | StaffOrderMow};
    GameCommandExecute(GameCommandStaffSetOrders, GameCommandFlagApply, &orders);
    EXPECT_EQ(b->staffOrders, StaffOrderSweep | StaffOrderMow);
    StaffSetOrdersParams costume{e->index, 0x80 | 2};
    GameCommandExecute(GameCommandStaffSetOrders, GameCommandFlagApply, &costume);
    EXPECT_EQ(e->spriteType, PersonSpriteTypeEntertainerElephant);

    StaffSetUniformColourParams colour{StaffTypeHandyman, 12};
    GameCommandExecute(GameCommandStaffSetUniformColour, GameCommandFlagApply, &colour);
    EXPECT_EQ(a->shirtColour, 12);
    EXPECT_EQ(b->trousersColour, 12);
    EXPECT_NE(e->shirtColour, 12);

    Fire(*a);
    EXPECT_EQ(StaffGet(aIndex), nullptr);
    EXPECT_EQ(PersonCount(), 2);
}

TEST_F(StaffTest, PatrolAreaHoldsTheMemberToItsBlocks) {
    Person* p = Hire(StaffTypeSecurityGuard, 10, 10);
    const Sprite& s = SpriteOf(*p);
    EXPECT_TRUE(StaffIsInPatrolArea(s, 100 * 32, 100 * 32)) << "no area: anywhere the park may build";

    TogglePatrol(*p, 9, 9);  // the block of tiles 8-11
    EXPECT_TRUE(gGameState.staffSlots[p->staffSlot] & StaffSlotHasPatrol);
    struct Case { int tx, ty; bool allowed; } cases[] = {
        {8, 8, true}, {11, 11, true}, {12, 11, false}, {7, 9, false}, {100, 100, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StaffIsInPatrolArea(s, c.tx * 32 + 16, c.ty * 32 + 16), c.allowed) << c.tx << "," << c.ty;
    const uint8_t* guards = gGameState.staffPatrolMaps[StaffMemberSlotCount + StaffTypeSecurityGuard];
    EXPECT_TRUE(StaffPatrolMapHas(guards, 8 * 32, 8 * 32)) << "the type's union follows";

    TogglePatrol(*p, 11, 8);
    EXPECT_FALSE(gGameState.staffSlots[p->staffSlot] & StaffSlotHasPatrol);
    EXPECT_FALSE(StaffPatrolMapHas(guards, 8 * 32, 8 * 32));

    // Land the park has no rights on is out of bounds with or without an area.
    Surface(20, 20)->data[3] = 0;
    EXPECT_FALSE(StaffIsInPatrolArea(s, 20 * 32 + 16, 20 * 32 + 16));
}

TEST_F(StaffTest, WagesAreAQuarterOfTheMonthlyWageEachWeek) {
    struct Case { uint8_t type; int32_t monthly; int32_t weekly; } cases[] = {
        {StaffTypeHandyman, 350, 87},
        {StaffTypeMechanic, 550, 137},
        {StaffTypeSecurityGuard, 450, 112},
        {StaffTypeEntertainer, 400, 100},
    };
    for (const Case& c : cases) {
        SpritesReset();
        StaffReset();
        Person* p = Hire(c.type, 5, 5);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(StaffMonthlyWagesTotal(), c.monthly);
        const int32_t cash = gGameState.park.cash;
        const int32_t column = gGameState.park.expenditureTable[0][ExpenditureStaffWages];
        StaffPayWages();
        EXPECT_EQ(cash - gGameState.park.cash, c.weekly) << int(c.type);
        EXPECT_EQ(column - gGameState.park.expenditureTable[0][ExpenditureStaffWages], c.weekly);
    }
    Hire(StaffTypeHandyman, 5, 5);
    EXPECT_EQ(StaffMonthlyWagesTotal(), 400 + 350);
}

TEST_F(StaffTest, HandymanSweepsTheLitterOnHisPath) {
    std::vector<Tile> tiles;
    Row(tiles, 10, 16, 10);
    PathsLay(tiles);
    Sprite* litter = SpriteCreate(false);
    ASSERT_NE(litter, nullptr);
    litter->type = SpriteTypeLitter;
    SpriteMoveToList(*litter, SpriteListLitter);
    SpriteMove(*litter, 14 * 32 + 12, 10 * 32 + 18, Land * 4);

    Person* h = Hire(StaffTypeHandyman, 10, 10);
    ASSERT_NE(h, nullptr);
    int ticks = 0;
    for (; ticks < 4000 && SpriteListCount(SpriteListLitter) != 0; ++ticks) Ticks(1);
    EXPECT_EQ(SpriteListCount(SpriteListLitter), 0) << "after " << ticks << " ticks";
    EXPECT_EQ(h->spentOnFood, 1) << "litter swept";
    Ticks(200);
    EXPECT_EQ(h->state, PersonStatePatrolling);
}

// A handyman finds the job on the tile he stands on: long grass to mow
// (only after 12 tiles since his last job), a full bin side to empty.
TEST_F(StaffTest, HandymanMowsAndEmptiesBins) {
    struct Case {
        const char* name;
        uint8_t orders;
        uint8_t tilesSinceJob;
        bool path;
        bool done;
    } cases[] = {
        {"mow", StaffOrderMow, 12, false, true},
        {"mow too soon", StaffOrderMow, 0, false, false},
        {"empty bin", StaffOrderEmptyBins, 0, true, true},
        {"bin not ordered", StaffOrderSweep, 0, true, false},
    };
    for (const Case& c : cases) {
        SetUp();
        MapElement* path = nullptr;
        if (c.path) {
            path = RawPath(10, 10, 1, 0);
            PathAdditionSet(*path, 3);  // a litter bin
            path->data[3] = 0xFC;      // side 0 full, the others empty
        } else {
            SurfaceGrassSet(*Surface(10, 10), 0x06);
        }
        Person* h = Hire(StaffTypeHandyman, 10, 10);
        ASSERT_NE(h, nullptr);
        h->staffOrders = c.orders;
        h->tilesSinceJob = c.tilesSinceJob;
        Ticks(600);
        if (c.path) {
            EXPECT_EQ(path->data[3] == 0xFF, c.done) << c.name;
            EXPECT_EQ(h->spentOnShops, c.done ? 1 : 0) << c.name;
        } else {
            EXPECT_EQ(SurfaceGrassGet(*Surface(10, 10)) == 0, c.done) << c.name;
            EXPECT_EQ(h->spentOnEntry, c.done ? 1 : 0) << c.name;
        }
    }
}

// A mechanic that cannot reach the ride within 2500 calls gives up and the
// ride calls for another; one whose ride no longer waits for it stops at once.
TEST_F(StaffTest, MechanicGivesUpAfterTooLong) {
    struct Case { uint16_t timer; uint8_t status; uint8_t stateAfter; uint8_t statusAfter; } cases[] = {
        {2499, RideMechanicHeading, PersonStateAnswering, RideMechanicHeading},
        {2500, RideMechanicHeading, PersonStateFalling, RideMechanicCallMechanic},
        {0, RideMechanicCallMechanic, PersonStateFalling, RideMechanicCallMechanic},
    };
    for (const Case& c : cases) {
        SetUp();
        RawPath(10, 10, 1, 0);
        Ride& ride = gGameState.rides[0];
        ride.type = 1;
        ride.mechanicStatus = c.status;
        Person* m = Hire(StaffTypeMechanic, 10, 10);
        ASSERT_NE(m, nullptr);
        Ticks(16);
        StaffMechanicSend(SpriteOf(*m), 0, 0, PersonStateAnswering);
        m->subState = 2;
        m->jobTimer = c.timer;
        PersonUpdateAnswering(*m);
        EXPECT_EQ(m->state, c.stateAfter) << c.timer;
        EXPECT_EQ(ride.mechanicStatus, c.statusAfter) << c.timer;
    }
}

// A mechanic on a call chooses among the ways ahead of him, never the way
// he came, though the exit lies behind him: a row along y 20 from x 14 (the
// exit beyond it, at 13) to 24, with a dead-end spur south at x 20; he walks
// east, past the exit's path.
TEST_F(StaffTest, MechanicOnACallGoesOnPastTheWayHeCame) {
    struct Case {
        const char* name;
        int x;  // his tile on the row
    } cases[] = {
        {"at the junction", 20},
        {"on the straight", 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        std::vector<Tile> tiles;
        Row(tiles, 14, 24, 20);
        Column(tiles, 20, 21, 22);
        PathsLay(tiles);
        Path(14, 20)->data[2] |= 1 << 0;  // joined to the exit
        Person* m = MechanicCalled(c.x, 20, 13, 20, 0);  // the exit walked into westward
        ASSERT_NE(m, nullptr);
        m->nextTileX = static_cast<uint16_t>(c.x * 32);
        m->nextTileY = 20 * 32;
        m->nextTileZ = Land;
        m->nextTileSlope = 0;
        m->walkDirection = 2;
        ASSERT_TRUE(StaffChooseDirection(*m));
        EXPECT_NE(m->walkDirection, 0) << "not back toward the exit";
    }
}

// On bare land a mechanic on a call first tries the way toward the exit
// tile along the longer axis: the exit two tiles east and three south of
// him, its path tile in front of it (north) as far east as south.
TEST_F(StaffTest, MechanicOnLandHeadsForTheExitTile) {
    Person* m = MechanicCalled(20, 20, 22, 23, 1);  // the exit walked into southward
    ASSERT_NE(m, nullptr);
    m->nextTileSlope = PersonTileLand;
    // The next draw has bit 30 clear: he takes the way toward the exit.
    for (;;) {
        const uint32_t s0 = gGameState.randomState[0], s1 = gGameState.randomState[1];
        if (!(RandomNext() & (1u << 30))) {
            gGameState.randomState[0] = s0;
            gGameState.randomState[1] = s1;
            break;
        }
    }
    ASSERT_TRUE(StaffChooseDirection(*m));
    EXPECT_EQ(m->walkDirection, 1);
}

// An entertainer's cheer lifts the walking guests near it and shortens the
// queue time of the queuing ones, never below 0; guests further off miss out.
TEST_F(StaffTest, EntertainerCheersGuestsNearby) {
    std::vector<Tile> tiles;
    Row(tiles, 10, 12, 10);
    PathsLay(tiles);
    Person* e = Hire(StaffTypeEntertainer, 11, 10);
    ASSERT_NE(e, nullptr);
    Person& walking = PersonAdd(11 * 32 + 16, 11 * 32 + 16, PersonStateWalking);
    Person& queuing = PersonAdd(11 * 32 + 16, 9 * 32 + 16, PersonStateQueuing);
    Person& far = PersonAdd(20 * 32 + 16, 10 * 32 + 16, PersonStateWalking);
    walking.happinessTarget = queuing.happinessTarget = far.happinessTarget = 100;
    queuing.queueTime = 150;
    for (int i = 0; i < 20000 && queuing.happinessTarget == 100; ++i) PersonTickUpdate(*e);
    EXPECT_EQ(queuing.queueTime, 0);
    EXPECT_EQ(queuing.happinessTarget, 103);
    EXPECT_EQ(walking.happinessTarget, 104);
    EXPECT_EQ(far.happinessTarget, 100);
}

// The first stand-in scenario's coaster breaks down; a mechanic hired by its
// exit walks in, fixes it and walks out again.
// One call to the coaster: a breakdown or an inspection.
void MechanicCalledToTheCoaster(bool inspection) {
    StandInGame game;
    game.Start();
    Ride& coaster = gGameState.rides[0];
    ASSERT_NE(coaster.stationExits[0], RideTileNone);
    const int ex = (coaster.stationExits[0] & 0xff) * 32, ey = (coaster.stationExits[0] >> 8) * 32;
    // The path in front of the exit.
    int fx = ex, fy = ey;
    for (MapElement* e = MapGetTileElements(ex, ey); e; ++e) {
        if (MapElementTypeOf(*e) == MapElementTypeEntrance) {
            static const int off[4][2] = {{-32, 0}, {0, 32}, {32, 0}, {0, -32}};
            fx -= off[MapElementDirectionOf(*e)][0];
            fy -= off[MapElementDirectionOf(*e)][1];
            break;
        }
        if (MapElementRunEnds(e)) break;
    }
    StaffHireParams hire{StaffTypeMechanic, static_cast<int16_t>(fx + 16), static_cast<int16_t>(fy + 16),
                         static_cast<int16_t>(coaster.stationHeights[0] * 4), SpriteIndexNone};
    ASSERT_EQ(GameCommandExecute(GameCommandStaffHire, GameCommandFlagApply, &hire), 0);
    const Person* mechanic = StaffGet(hire.newSpriteIndex);
    ASSERT_NE(mechanic, nullptr);
    // The ride calls for a mechanic once every 512 ticks, at a point that
    // depends on the tick count: he patrols the block of tiles round the exit
    // meanwhile, as a player would set him, not wherever his walk takes him.
    StaffSetPatrolAreaParams patrol{mechanic->index, static_cast<int16_t>(fx), static_cast<int16_t>(fy)};
    ASSERT_EQ(GameCommandExecute(GameCommandStaffSetPatrolArea, GameCommandFlagApply, &patrol), 0);
    coaster.reliability = 0x3200;  // 50 %
    if (inspection) {
        coaster.flags |= RideFlagInspectionDue;
        coaster.mechanicStatus = RideMechanicCallMechanic;
        coaster.inspectionStation = 0;
    } else {
        RideStartBreakdown(0, BreakdownSafetyCutOut);
    }
    const uint16_t faults = RideFlagBreakdownPending | RideFlagBrokenDown | RideFlagInspectionDue;

    bool sent = false, done = false;
    int frames = 0;
    for (; frames < 20000 && !done; ++frames) {
        gFakeClockMs += 124;
        GameFrame();
        sent = sent || coaster.mechanicStatus == RideMechanicHeading;
        done = sent && !(coaster.flags & faults);
    }
    game.FramesUntil(400, [] { return false; });
    EXPECT_TRUE(sent);
    EXPECT_TRUE(done) << "after " << frames << " frames, mechanic state " << int(mechanic->state);
    // Worn as it is, the coaster may break down again in the frames after,
    // and a breakdown during the call drops the inspection: he fixes it instead.
    if (inspection) {
        EXPECT_GE(mechanic->spentOnRides + mechanic->spentOnEntry, 1) << "rides inspected or fixed";
    } else {
        EXPECT_GE(mechanic->spentOnEntry, 1) << "rides fixed";
        EXPECT_GT(coaster.reliability, 0x3200);
    }
    EXPECT_EQ(mechanic->state, PersonStatePatrolling) << "back on patrol outside the ride";
}

TEST(StaffPark, MechanicFixesTheBrokenCoaster) { MechanicCalledToTheCoaster(false); }
TEST(StaffPark, MechanicInspectsTheCoaster) { MechanicCalledToTheCoaster(true); }

}  // namespace
