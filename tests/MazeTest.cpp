// Tests of mazes: building and filling tiles, costs, removing and demolishing,
// the save checks, the cursor, and a guest walking one to its exit.
#include "tests/PersonFixture.h"
#include "engine/GameStateValidate.h"
#include "world/Entrance.h"
#include "people/GuestWalk.h"
#include "people/PersonStates.h"
#include "rides/Maze.h"
#include "rides/MazeWalk.h"
#include "rides/RideCommands.h"
#include "rides/Ride.h"
#include "rides/Track.h"
#include "rides/TrackElement.h"
#include "ui/Tool.h"

namespace {

constexpr int32_t Fail = GameCommandFailure;
constexpr int16_t Z = PathFixture::Land * 4;
constexpr int32_t NewTileCost = 270;  // half the maze's piece price of 55, times ten
// Tiles 6,5 / 6,6 / 7,6 carved quarter by quarter (x, y, side): in at the top
// left beside an entrance on 5,5, out at the bottom right beside an exit on 8,6.
constexpr int16_t CarvedWay[][3] = {{192, 160, MazeSideNone}, {192, 176, 1}, {192, 192, 1},
                                    {208, 192, 2},            {224, 192, 2}, {240, 192, 2}};
constexpr int CarvedWaySteps = 6;

class Maze : public PersonFixture {
protected:
    uint8_t ride = 0;

    void SetUp() override {
        PersonFixture::SetUp();
        RidesReset();
        RideCreateParams p{RideTypeMaze, 0xEE};
        ASSERT_EQ(GameCommandExecute(GameCommandRideCreate, GameCommandFlagApply, &p), 0);
        ride = p.newRide;
    }
    int32_t Build(int32_t x, int32_t y, uint8_t mode, uint8_t side, uint16_t flags = GameCommandFlagApply) {
        MazeBuildParams p{static_cast<int16_t>(x), static_cast<int16_t>(y), Z, ride, mode, side};
        return GameCommandExecute(GameCommandMazeBuild, flags, &p);
    }
    int32_t PlaceTile(int tx, int ty, uint16_t walls) {
        MazePlaceTileParams p{static_cast<int16_t>(tx * 32), static_cast<int16_t>(ty * 32), Z, ride,
                              {static_cast<uint8_t>(walls), static_cast<uint8_t>(walls >> 8)}};
        return GameCommandExecute(GameCommandMazePlaceTile, GameCommandFlagApply, &p);
    }
    int Walls(int tx, int ty) {
        const MapElement* e = MazeTileFind(tx * 32, ty * 32, Land, ride);
        return e == nullptr ? -1 : MazeWallsGet(*e);
    }
    Ride& R() { return gGameState.rides[ride]; }
};

TEST_F(Maze, NewTileCostsHalfThePiecePriceAndAnOldOneNothing) {
    EXPECT_EQ(Build(160, 160, MazeModeBuild, MazeSideNone, 0), NewTileCost);  // query only
    EXPECT_EQ(Walls(5, 5), -1);
    EXPECT_EQ(Build(160, 160, MazeModeBuild, MazeSideNone), NewTileCost);
    EXPECT_EQ(Walls(5, 5), 0xFFF7);  // quarter 3 cleared
    EXPECT_EQ(R().slidePersonOrMazeTiles, 1);
    EXPECT_EQ(R().overviewTile, 5 | 5 << 8);
    EXPECT_EQ(R().stationHeights[0], Land);
    EXPECT_EQ(R().stationStarts[0], 0);
    const MapElement* e = MazeTileFind(160, 160, Land, ride);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->typeDirection, 0x08);
    EXPECT_EQ(e->clearanceHeight, Land + 8);
    EXPECT_EQ(e->flags & 0x0F, 0x0F);
    EXPECT_EQ(TrackElementTypeGet(*e), TrackMazeTile);
    // Down into quarter 7 of the same tile: the inner hedge between them goes.
    EXPECT_EQ(Build(160, 176, MazeModeBuild, 1), 0);
    EXPECT_EQ(Walls(5, 5), 0xFF73);
}

TEST_F(Maze, MissingTileFailsWithAnEmptyTextUnlessBuilding) {
    for (uint8_t mode : {MazeModeMove, MazeModeFillIn}) {
        gGameCommandErrorText = StringIdNone;
        EXPECT_EQ(Build(160, 160, mode, 0), Fail) << int(mode);
        EXPECT_EQ(gGameCommandErrorText, 0) << int(mode);
    }
    gPauseFlags = 1;
    EXPECT_EQ(Build(160, 160, MazeModeBuild, MazeSideNone), Fail);
    EXPECT_EQ(gGameCommandErrorText, StringIdConstructionPaused);
}

// Crossing a tile edge opens the hedge on both sides once the far tile
// exists; before that the outer hedge stays.
TEST_F(Maze, CrossingAnEdgeOpensBothTilesOnlyWhenBothExist) {
    // Tile 6,5 quarter 3, entered across its side 2 from an empty tile.
    ASSERT_EQ(Build(192, 160, MazeModeBuild, 2), NewTileCost);
    EXPECT_EQ(Walls(6, 5), 0xFFF7);  // quarter 3 open, its side-2 hedge (bit 1) kept
    // Back across into tile 5,5 quarter 15 (side 0): both sides of the edge open.
    ASSERT_EQ(Build(176, 160, MazeModeBuild, 0), NewTileCost);
    EXPECT_EQ(Walls(6, 5), 0xFFF5);
    EXPECT_EQ(Walls(5, 5), 0xFFFF & ~(1 << 15 | 1 << 12));
    EXPECT_EQ(R().slidePersonOrMazeTiles, 2);
    EXPECT_EQ(R().overviewTile, RideTileNone);  // only a sideless build sets it
}

TEST_F(Maze, FillingTheLastQuarterRemovesTheTile) {
    ASSERT_EQ(Build(160, 160, MazeModeBuild, MazeSideNone), NewTileCost);
    ASSERT_EQ(Build(176, 160, MazeModeBuild, 0), 0);  // quarter 15 too
    // Fill in from quarter 3 toward 15: the point moves back half a step.
    EXPECT_EQ(Build(160, 160, MazeModeFillIn, 0), 0);
    EXPECT_EQ(Walls(5, 5) & MazeQuarterBits, 0x8888 & ~(1 << 3));
    EXPECT_EQ(Build(176, 160, MazeModeFillIn, 2), 0);
    EXPECT_EQ(Walls(5, 5), -1);
    EXPECT_EQ(R().slidePersonOrMazeTiles, 0);
}

TEST_F(Maze, RemovingTheRideTakesEveryTile) {
    ASSERT_EQ(Build(160, 160, MazeModeBuild, MazeSideNone), NewTileCost);
    ASSERT_EQ(Build(192, 160, MazeModeBuild, 2), NewTileCost);
    ASSERT_EQ(Build(192, 176, MazeModeBuild, 1), 0);
    EXPECT_EQ(RideRemoveAllTrack(ride), 0);
    EXPECT_EQ(Walls(5, 5), -1);
    EXPECT_EQ(Walls(6, 5), -1);
    EXPECT_EQ(R().slidePersonOrMazeTiles, 0);
}

// The maze's one station is marked present by its start and not counted:
// the checks a save runs accept a maze however it was made.
TEST_F(Maze, CarvedAndPlacedMazesPassTheSaveChecks) {
    ASSERT_EQ(Build(192, 160, MazeModeBuild, MazeSideNone), NewTileCost);
    ASSERT_EQ(PlaceTile(7, 5, 0x0000), NewTileCost);
    ASSERT_EQ(PlaceEntrance(5, 5, ride, 0, 2), 0);
    ASSERT_EQ(PlaceEntrance(8, 5, ride, 1, 0), 0);
    ASSERT_EQ(R().stationCount, 0);
    EXPECT_TRUE(RidesStateValidate(gGameState)) << GameStateRefusal();
    // What the checks still refuse: a count the slots do not hold.
    R().stationCount = 1;
    EXPECT_FALSE(RidesStateValidate(gGameState));
    EXPECT_STREQ(GameStateRefusal(), "ride 0 (Maze 1): station count 1 but 0 stations in use");
}

// Demolished, the maze leaves nothing standing: its entrance and exit go
// with its tiles, and removing a maze's tiles refunds nothing.
TEST_F(Maze, DemolishingTakesItsEntranceAndExitToo) {
    ASSERT_EQ(Build(192, 160, MazeModeBuild, MazeSideNone), NewTileCost);
    ASSERT_EQ(Build(224, 160, MazeModeBuild, 2), NewTileCost);
    ASSERT_EQ(PlaceEntrance(5, 5, ride, 0, 2), 0);
    ASSERT_EQ(PlaceEntrance(8, 5, ride, 1, 0), 0);
    RideDemolishParams demolish{ride};
    EXPECT_EQ(GameCommandExecute(GameCommandRideDemolish, GameCommandFlagApply, &demolish), 0);
    EXPECT_EQ(R().type, RideTypeNone);
    int left = 0;
    for (int tx = 4; tx <= 9; ++tx)
        for (const MapElement* e = MapGetTileElements(tx * 32, 5 * 32); e != nullptr; ++e) {
            left += (TrackElementIs(*e) && TrackElementRideGet(*e) == ride) || EntranceIs(*e);
            if (MapElementRunEnds(e)) break;
        }
    EXPECT_EQ(left, 0);
}

TEST_F(Maze, PlacedTileKeepsItsMaskAndRefusesAnOccupiedPoint) {
    EXPECT_EQ(PlaceTile(5, 5, 0x1234), NewTileCost);
    EXPECT_EQ(Walls(5, 5), 0x1234);
    EXPECT_EQ(R().overviewTile, 5 | 5 << 8);
    EXPECT_EQ(PlaceTile(5, 5, 0xFFFF), Fail);
    EXPECT_EQ(PlaceTile(6, 5, 0xFFFF), NewTileCost);
    EXPECT_EQ(R().overviewTile, 5 | 5 << 8);  // the first tile stays the overview
    EXPECT_EQ(R().slidePersonOrMazeTiles, 2);
}

// The cursor arrow shows and hides every sixth tick, pointing at its quarter.
TEST_F(Maze, CursorBlinksOnlyWhileBuilding) {
    gMapSelection = {};
    gMazeCursor = {};
    gMazeCursor.x = 5 * 32 + 16;
    gMazeCursor.y = 7 * 32 + 16;
    gMazeCursor.z = Z;
    MazeCursorBlink();  // no maze state: nothing
    EXPECT_EQ(gMapSelection.flags & MapSelectionFlagArrow, 0);
    gMazeCursor.state = 6;
    std::vector<bool> shown;
    for (int tick = 0; tick < 13; ++tick) {
        MazeCursorBlink();
        shown.push_back(gMapSelection.flags & MapSelectionFlagArrow);
    }
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, true, true, true, false, false, false, false, false, false,
                                        true}));
    EXPECT_EQ(gMapSelection.arrowX, 5 * 32);
    EXPECT_EQ(gMapSelection.arrowY, 7 * 32);
    EXPECT_EQ(gMapSelection.arrowZ, Z + 15);
    EXPECT_EQ(gMapSelection.arrowDirection, 6);  // quarter 11
    MazeCursorHide();
    EXPECT_EQ(gMapSelection.flags & MapSelectionFlagArrow, 0);
}

// A maze carved by the commands, with its entrance and exit: a guest walks
// in, wanders only the carved way and leaves onto the path by the exit.
TEST_F(Maze, GuestWalksACarvedMazeToItsExit) {
    for (const auto& c : CarvedWay) ASSERT_NE(Build(c[0], c[1], MazeModeBuild, static_cast<uint8_t>(c[2])), Fail);
    ASSERT_EQ(PlaceEntrance(5, 5, ride, 0, 2), 0);
    ASSERT_EQ(PlaceEntrance(8, 6, ride, 1, 0), 0);
    RawPath(9, 6, 1, 0);
    R().status = RideStatusOpen;

    Person& g = PersonAdd(5 * 32 + 16, 5 * 32 + 16, PersonStateQueuing);
    g.outsidePark = 0;
    g.cash = 500;
    g.happiness = g.happinessTarget = 128;
    g.currentRide = ride;
    g.currentStation = 0;
    g.subState = 0;
    PersonStateChange(g, PersonStateEnteringRide);
    std::set<std::pair<int, int>> walked;
    int calls = 0;
    for (; calls < 20000 && g.state != PersonStateFalling; ++calls) {
        PersonUpdateTable[g.state](g);
        const int tx = g.x / 32, ty = g.y / 32;
        if (g.state == PersonStateInRideArea && g.subState == 17) {
            walked.insert({tx, ty});
            // Only carved tiles and the entrance it steps in from.
            EXPECT_TRUE((tx == 5 && ty == 5) || (tx == 6 && ty == 5) || (tx == 6 && ty == 6) || (tx == 7 && ty == 6))
                << tx << "," << ty;
        }
    }
    // It went the whole carved way, not straight at the exit.
    EXPECT_TRUE(walked.count({6, 6}) && walked.count({7, 6}));
    ASSERT_EQ(g.state, PersonStateFalling);
    EXPECT_EQ(g.x / 32, 9);
    EXPECT_EQ(g.y / 32, 6);
    EXPECT_EQ(R().totalCustomers, 1u);
}

// Opening or testing needs a way from the entrance to the exit that the
// guests' own walk can take, once the gates have opened the hedges beside
// them; without one the guests wander in it for ever.
struct OpeningCase {
    const char* name;
    int steps;          // of the carved way
    bool routeFilled;   // the quarter beside the entrance on the way filled in after the gates stood
    uint8_t status;
    uint16_t error;     // 0: it opens
    int nearestX, nearestY;  // the tile the refusal points at
};
const OpeningCase OpeningCases[] = {
    {"CarvedToTheExit", CarvedWaySteps, false, RideStatusOpen, 0, 0, 0},
    {"OneHedgeShort", CarvedWaySteps - 1, false, RideStatusOpen, StringMazeExitUnreachable, 7, 6},
    {"OneHedgeShortTested", CarvedWaySteps - 1, false, RideStatusTesting, StringMazeExitUnreachable, 7, 6},
    // The entrance opens that quarter again, but not its way on.
    {"WayFilledBesideTheEntrance", CarvedWaySteps, true, RideStatusOpen, StringMazeExitUnreachable, 6, 5},
};

class MazeOpening : public Maze, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(MazeOpening, OpensOnlyWhenTheWalkReachesTheExit) {
    const OpeningCase& c = GetParam();
    for (int i = 0; i < c.steps; ++i) {
        const auto& at = CarvedWay[i];
        ASSERT_NE(Build(at[0], at[1], MazeModeBuild, static_cast<uint8_t>(at[2])), Fail);
    }
    ASSERT_EQ(PlaceEntrance(5, 5, ride, 0, 2), 0);
    ASSERT_EQ(PlaceEntrance(8, 6, ride, 1, 0), 0);
    if (c.routeFilled) {
        ASSERT_EQ(Build(192, 192, MazeModeFillIn, 1), 0);
    }
    RideSetStatusParams p{ride, c.status};
    gGameCommandErrorText = StringIdNone;
    const int32_t result = GameCommandExecute(GameCommandRideSetStatus, GameCommandFlagApply, &p);
    if (c.error == 0) {
        EXPECT_EQ(result, 0);
        EXPECT_EQ(R().status, c.status);
        return;
    }
    EXPECT_EQ(result, Fail);
    EXPECT_EQ(gGameCommandErrorText, c.error);
    EXPECT_EQ(R().status, RideStatusClosed);
    TrackPosition nearest{};
    EXPECT_FALSE(MazeExitReachable(ride, &nearest));
    ASSERT_NE(nearest.element, nullptr);
    EXPECT_EQ(nearest.x, c.nearestX * 32);
    EXPECT_EQ(nearest.y, c.nearestY * 32);
}

INSTANTIATE_TEST_SUITE_P(Mazes, MazeOpening, ::testing::ValuesIn(OpeningCases),
                         [](const ::testing::TestParamInfo<OpeningCase>& info) { return info.param.name; });

}  // namespace
