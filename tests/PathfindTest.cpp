// Tests of the path finder: junction choices, junction memory and budgets,
// queue lines, look-ahead, dead ends and land walkers.
#include "tests/PersonFixture.h"
#include <cstring>
#include "world/Entrance.h"

namespace {

class Pathfind : public PersonFixture {
protected:
    Person person{};
    void SetUp() override {
        PersonFixture::SetUp();
        std::memset(&person, 0, sizeof person);
        person.goalTile = PersonGoalNone;
        person.targetRide = PersonRideNone;
        person.action = PersonActionNone;
    }
    // A T: a row through (20, 20) from x 17 to 23 and a column down to y 23.
    static void TLay() {
        std::vector<Tile> t;
        Row(t, 17, 23, 20);
        Column(t, 20, 21, 23);
        PathsLay(t);
    }
    int Choose(Person* p = nullptr) { return PersonChooseDirection(p, 20 * 32, 20 * 32, Land); }
    // On the paths alone, the choice at (20, 20) toward the goal tile of a
    // guest going home long lost or of a staff member (both budgets 16).
    int ChooseOn(const std::vector<Tile>& paths, uint8_t kind, int gx, int gy, uint8_t offered) {
        SetUp();
        PathsLay(paths);
        person.personKind = kind;
        person.personFlags = PersonFlagLeavingPark;
        person.searchTimer = 0;
        GoalTile(gx, gy, PersonSearchModePark);
        return PersonChooseDirection(&person, 20 * 32, 20 * 32, Land, offered);
    }
};

TEST_F(Pathfind, TJunctionTakesTheArmThatReachesTheGoal) {
    TLay();
    GoalTile(20, 23);
    EXPECT_EQ(Choose(), 1);
    GoalTile(23, 20);
    EXPECT_EQ(Choose(), 2);
    GoalTile(16, 21);
    EXPECT_EQ(Choose(), 0);
}

TEST_F(Pathfind, EqualScoresAndStepsGoToTheEarlierDirection) {
    TLay();
    GoalTile(20, 16);  // straight ahead across the row: both arms score alike
    EXPECT_EQ(Choose(), 0);
}

TEST_F(Pathfind, JunctionMemoryTriesEachWayOnceThenGivesUp) {
    TLay();
    GoalTile(20, 23);
    EXPECT_EQ(Choose(&person), 1);
    EXPECT_EQ(person.goalTile, (20 | 23 << 8));
    EXPECT_EQ(person.nextJunctionSlot, 1);
    EXPECT_EQ(person.junctionMemory[0].untried, 0x0d);
    EXPECT_EQ(Choose(&person), 0);
    EXPECT_EQ(Choose(&person), 2);
    EXPECT_EQ(Choose(&person), -1);
    // A new goal drops the memory.
    GoalTile(23, 20);
    EXPECT_EQ(Choose(&person), 2);
    EXPECT_EQ(person.junctionMemory[0].untried, 0x0b);
    EXPECT_EQ(person.junctionMemory[1].tile, 0xffff);
    PersonForgetGoal(person);
    EXPECT_EQ(person.goalTile, PersonGoalNone);
}

// From (20, 20): west a short dead end; east a corridor with seven single
// spurs (each junction after a straight tile costs 2, the first 1: 13 in
// all) that turns back north to the goal at (20, 16).
void BudgetLay(std::vector<PersonFixture::Tile>& t)
{
    PersonFixture::Row(t, 18, 34, 20);
    for (int k = 1; k <= 13; k += 2) t.push_back({20 + k, 21, 1});
    PersonFixture::Column(t, 34, 16, 19);
    PersonFixture::Row(t, 20, 33, 16);
}

TEST_F(Pathfind, JunctionBudgetDependsOnWhoSearches) {
    std::vector<Tile> t;
    BudgetLay(t);
    PathsLay(t);
    struct Case {
        const char* name;
        uint8_t kind;
        uint16_t flags;
        uint16_t items;
        uint8_t searchTimer;
        int direction;
    };
    const Case cases[] = {
        {"plain guest: 8", PersonKindGuest, 0, 0, 0, 0},
        {"leaving: 12", PersonKindGuest, PersonFlagLeavingPark, 0, 200, 0},
        {"park map: 14", PersonKindGuest, 0, 1 << PersonItemParkMap, 0, 2},
        {"leaving, searched long: 16", PersonKindGuest, PersonFlagLeavingPark, 0, 89, 2},
        {"wide search: 16", PersonKindGuest, PersonFlagWideSearch, 0, 0, 2},
        {"staff: 16", PersonKindStaff, 0, 0, 0, 2},
    };
    for (const Case& c : cases) {
        person.personKind = c.kind;
        person.personFlags = c.flags;
        person.items = c.items;
        person.searchTimer = c.searchTimer;
        person.goalTile = PersonGoalNone;
        GoalTile(20, 16, PersonSearchModePark);
        EXPECT_EQ(Choose(&person), c.direction) << c.name;
    }
    EXPECT_EQ(Choose(nullptr), 0);
}

// The ways of a guest's search share its budget, searched from direction 0
// up; a staff member's each have a budget of their own. At the crossing
// (20, 20), come from the west, south, east and north are offered. North
// leads to the goal (15, 12) past one junction at (20, 12); south winds past
// spurs to a dead end at (15, 16), nearer the goal as the crow flies but not
// joined to it. With spurs on the east arm too, south and east spend a shared
// budget and north stops at (20, 12), so south wins; without them north has
// budget left and reaches the goal, as it does with a budget of its own. A
// grid of long streets did the same to a mechanic on a call.
TEST_F(Pathfind, WaysShareTheBudgetOnlyInAGuestsSearch) {
    std::vector<Tile> t;
    Row(t, 18, 28, 20);
    Column(t, 20, 12, 24);
    Row(t, 15, 22, 12);  // the goal's row, with a spur east of the junction
    Row(t, 15, 19, 24);
    Column(t, 15, 16, 23);
    for (int k : {19, 17}) t.push_back({k, 25, 1});
    for (int k : {18, 20, 22}) t.push_back({14, k, 1});
    std::vector<Tile> eastSpurs = t;
    for (int k : {22, 24, 26, 28}) eastSpurs.push_back({k, 19, 1});
    EXPECT_EQ(ChooseOn(eastSpurs, PersonKindGuest, 15, 12, 0x0e), 1) << "guest: north cut short";
    EXPECT_EQ(ChooseOn(t, PersonKindGuest, 15, 12, 0x0e), 3) << "guest, budget left for north: the goal";
    EXPECT_EQ(ChooseOn(eastSpurs, PersonKindStaff, 15, 12, 0x0e), 3) << "staff, each way its own budget: the goal";
}

// At every junction of a staff member's search the way nearest the goal is
// tried first; a guest's tries them from direction 0 up. From the crossing
// (20, 20), come from the west, north and south are offered; the goal is
// (26, 12). North meets a junction at (20, 16): west a row of spurs that
// spends the budget, east the way on to the goal past a spur at (23, 16).
// South is a long street without junctions to a dead end at (27, 14), nearer
// the goal than (23, 16). Searched west first, north's east arm stops at
// (23, 16) and south wins; searched east first, north reaches the goal.
TEST_F(Pathfind, StaffSearchTheWayNearestTheGoalFirst) {
    std::vector<Tile> t;
    Row(t, 19, 20, 20);
    Column(t, 20, 16, 24);
    Row(t, 4, 26, 16);
    for (int k = 5; k <= 19; k += 2) t.push_back({k, 15, 1});  // spurs off the west arm
    t.push_back({23, 17, 1});
    Column(t, 26, 12, 15);
    Row(t, 20, 30, 24);  // south: east along row 24, north up column 30, west to the dead end
    Column(t, 30, 14, 23);
    Row(t, 27, 29, 14);
    EXPECT_EQ(ChooseOn(t, PersonKindGuest, 26, 12, 0x0a), 1) << "guest: west first, north cut short";
    EXPECT_EQ(ChooseOn(t, PersonKindStaff, 26, 12, 0x0a), 3) << "staff: east first, the goal";
}

TEST_F(Pathfind, QueueLinesEndTheSearchOnlyTowardThePark) {
    // West arm toward the goal's row; the south arm reaches the goal but
    // starts with a plain queue tile.
    std::vector<Tile> t;
    Row(t, 17, 21, 20);
    t.push_back({20, 21, FootpathTypeQueue});
    Column(t, 20, 22, 24);
    Row(t, 17, 19, 24);
    PathsLay(t);
    GoalTile(17, 24, PersonSearchModeRide);
    EXPECT_EQ(Choose(), 1);
    GoalTile(17, 24, PersonSearchModePark);
    EXPECT_EQ(Choose(), 0);
}

TEST_F(Pathfind, WidePavedTilesOfferNoWays) {
    TLay();
    Path(20, 20)->data[2] = 0xff;
    GoalTile(20, 23);
    EXPECT_EQ(Choose(&person), -1);
    Path(20, 20)->data[2] = 0x7f;  // corners 0-2: only edges 0 and 3 count
    EXPECT_EQ(Choose(&person), 0);
}

TEST_F(Pathfind, LookAheadReportsWhatLiesAlongTheWay) {
    std::vector<Tile> t;
    Row(t, 10, 20, 20);       // junction at 20 with a south arm and a long east corridor
    Column(t, 20, 21, 22);    // dead end
    Row(t, 21, 50, 20);
    Column(t, 15, 21, 21);    // a junction at (15, 20) to the west
    PathsLay(t);
    const MapElement& j = *Path(20, 20);
    EXPECT_EQ(PathLookAhead(j, 20 * 32, 20 * 32, 1).kind, PathLookAheadDeadEnd);
    EXPECT_EQ(PathLookAhead(j, 20 * 32, 20 * 32, 0).kind, PathLookAheadJunction);
    EXPECT_EQ(PathLookAhead(j, 20 * 32, 20 * 32, 2).kind, PathLookAheadFar);
}

TEST_F(Pathfind, LookAheadFindsRideEntrancesAndExitsFacingTheWalker) {
    std::vector<Tile> t;
    Row(t, 10, 12, 20);
    PathsLay(t);
    auto entrance = [](int tx, uint8_t kind, uint8_t direction) {
        MapElement* e = MapElementInsert(tx * 32, 20 * 32, Land, 0x0F);
        e->typeDirection = static_cast<uint8_t>(MapElementTypeEntrance << 2 | direction);
        e->clearanceHeight = Land + 8;
        e->data[0] = kind;
        e->data[1] = 0;
        e->data[3] = 7;
    };
    entrance(13, EntranceKindRideExit, 2);
    entrance(9, EntranceKindRideEntrance, 0);
    Path(12, 20)->data[2] |= 1 << 2;  // the end paths join the entrances
    Path(10, 20)->data[2] |= 1 << 0;
    const MapElement& start = *Path(11, 20);
    PathLookAheadResult r = PathLookAhead(start, 11 * 32, 20 * 32, 2);
    EXPECT_EQ(r.kind, PathLookAheadRideExit);
    EXPECT_EQ(r.ride, 7);
    r = PathLookAhead(start, 11 * 32, 20 * 32, 0);
    EXPECT_EQ(r.kind, PathLookAheadRideEntrance);
    EXPECT_EQ(r.ride, 7);
}

TEST_F(Pathfind, GuestTakesTheOnlyWayAndStaysOffTheMapEdge) {
    std::vector<Tile> t;
    Row(t, 0, 3, 10);
    PathsLay(t);
    Person& g = PersonAdd(2 * 32 + 16, 10 * 32 + 16, PersonStateWalking);
    g.walkDirection = 2;
    ASSERT_TRUE(GuestChooseDirection(g));
    EXPECT_EQ(g.walkDirection, 2);
    EXPECT_EQ(g.destinationX, 3 * 32 + 16);
    EXPECT_EQ(g.destinationY, 10 * 32 + 16);
    EXPECT_GE(g.destinationTolerance, 2);
    EXPECT_LE(g.destinationTolerance, 9);
    // At the map edge the path's way out leads off the map: no endless choosing.
    Path(0, 10)->data[2] = 0x01;
    g.nextTileX = 0;
    g.walkDirection = 2;
    EXPECT_FALSE(GuestChooseDirection(g));
    // No footing path: the guest stays.
    g.nextTileZ = 30;
    EXPECT_FALSE(GuestChooseDirection(g));
}

TEST_F(Pathfind, DeadEndTurnsBackAndRunsTheTimers) {
    std::vector<Tile> t;
    Row(t, 10, 12, 10);
    PathsLay(t);
    gGameState.ridesInUse = 2;
    Person& g = PersonAdd(12 * 32 + 16, 10 * 32 + 16, PersonStateWalking);
    g.walkDirection = 2;
    g.lostCounter = 253;
    g.targetRide = 5;
    g.searchTimer = 1;
    g.happinessTarget = 100;
    ASSERT_TRUE(GuestChooseDirection(g));
    EXPECT_EQ(g.walkDirection, 0);
    EXPECT_EQ(g.lostCounter, 220);
    EXPECT_EQ(g.targetRide, PersonRideNone);
    EXPECT_EQ(g.happinessTarget, 70);
}

TEST_F(Pathfind, ExitSearchTimerRestartsAt90) {
    Person& g = PersonAdd(100, 100, PersonStateWalking);
    g.personFlags = PersonFlagLeavingPark;
    g.searchTimer = 2;
    g.happinessTarget = 50;
    GuestUpdateExitSearchTimer(g);
    EXPECT_EQ(g.happinessTarget, 50);
    GuestUpdateExitSearchTimer(g);
    EXPECT_EQ(g.happinessTarget, 20);
    EXPECT_EQ(g.searchTimer, 90);
}

TEST_F(Pathfind, LandWalkersAvoidWallsAndWater) {
    Person& g = PersonAdd(20 * 32 + 16, 20 * 32 + 16, PersonStateWalking);
    g.nextTileSlope = 8;
    Surface(19, 20)->data[1] = 5;  // water above the land
    Surface(21, 20)->data[1] = 5;
    Surface(20, 21)->data[1] = 5;
    // Only north is walkable: the three tested turns find it, or it is the
    // fourth, taken untested.
    for (int i = 0; i < 8; ++i) {
        ASSERT_TRUE(GuestChooseDirection(g));
        EXPECT_EQ(g.walkDirection, 3) << i;
    }
    EXPECT_TRUE(PersonFindWalkableTile(20 * 32, 19 * 32));
    EXPECT_FALSE(PersonFindWalkableTile(19 * 32, 20 * 32));
    EXPECT_FALSE(PersonFindWalkableTile(-32, 20 * 32));
}

}  // namespace
