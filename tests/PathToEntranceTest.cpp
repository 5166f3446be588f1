// A path up to a ride a step above a street, in every stand-in park as the
// scenario list starts it: on open land beside a street the player raises
// the ground a step under a spiral slide, whose station then stands on posts
// above the sloping edge of its site, its entrance and exit facing the
// street a tile off. The path window's bridge tool on the street's edge, its
// slope-up button and its build button lay a path up to each gate, and
// guests walk up it to ride. Where a path cannot meet a gate, or there is no
// piece to take away, the window's buttons say so.
#include <gtest/gtest.h>
#include <algorithm>
#include <initializer_list>
#include <string>
#include "tests/ConstructionClicks.h"
#include "tests/Harness.h"
#include "datagen/Datagen.h"
#include "engine/GameCommand.h"
#include "engine/GameState.h"
#include "engine/MapElementStore.h"
#include "engine/PathElement.h"
#include "engine/TileQueries.h"
#include "park/Finance.h"
#include "park/ParkCommands.h"
#include "render/Viewport.h"
#include "rides/ConstructionWindow.h"
#include "rides/Ride.h"
#include "rides/RideCommands.h"
#include "rides/RideTables.h"
#include "ui/ErrorWindow.h"
#include "ui/MainWindows.h"
#include "ui/Window.h"
#include "world/FootpathWindow.h"
#include "world/Land.h"
#include "world/Surface.h"

namespace {

using construction_clicks::BridgeToolClick;
using construction_clicks::ClickAt;
using construction_clicks::Plus;
using construction_clicks::Step;
using construction_clicks::T;
using construction_clicks::Tile;
// A land slope whose two raised corners lie on side r.
constexpr uint8_t LandRisingTowards[4] = {12, 9, 3, 6};
constexpr int TickLimit = 2 * 16384;  // two game months

// The plain level path of a street on the tile, or null.
const MapElement* StreetAt(Tile t) {
    for (const MapElement* e = MapGetTileElements(t.x * T, t.y * T); e; ++e) {
        if (PathIs(*e) && !PathIsQueue(*e) && !PathIsSloped(*e) && !MapElementIsGhost(*e)) return e;
        if (MapElementRunEnds(e)) break;
    }
    return nullptr;
}

// Owned dry land with nothing on it.
bool OpenLand(Tile t) {
    if (t.x < 2 || t.y < 2 || t.x >= MapSize - 2 || t.y >= MapSize - 2) return false;
    const MapElement* e = MapGetTileElements(t.x * T, t.y * T);
    const MapElement* land = SurfaceFind(t.x * T, t.y * T);
    return e != nullptr && MapElementRunEnds(e) && land != nullptr &&
           (SurfaceOwnershipGet(*land) & SurfaceLandOwned) && SurfaceWaterLevelGet(*land) == 0;
}

// Two street tiles side by side, and beyond them, away from the street, two
// columns of open land four tiles deep: a path tile, a gate tile and the
// slide's two rows in each.
struct Site {
    Tile street;
    uint8_t away, side;
    uint8_t height;  // the street's
    Tile At(int k, int j) const { return Plus(Plus(street, away, k), side, j); }
};

bool SiteFind(Site& out) {
    for (int y = 2; y < MapSize - 2; ++y)
        for (int x = 2; x < MapSize - 2; ++x)
            for (uint8_t d = 0; d < 4; ++d) {
                const Site s{{x, y}, d, static_cast<uint8_t>((d + 1) & 3), 0};
                const MapElement* a = StreetAt(s.At(0, 0));
                const MapElement* b = StreetAt(s.At(0, 1));
                if (a == nullptr || b == nullptr || a->baseHeight != b->baseHeight) continue;
                bool open = true;
                for (int k = 1; k <= 4 && open; ++k)
                    for (int j = 0; j < 2 && open; ++j) open = OpenLand(s.At(k, j));
                if (!open) continue;
                out = s;
                out.height = a->baseHeight;
                return true;
            }
    return false;
}

// Every path on the map, ghosts left out.
int CountPaths() {
    int n = 0;
    for (int y = 0; y < MapSize; ++y)
        for (int x = 0; x < MapSize; ++x)
            for (const MapElement* e = MapGetTileElements(x * T, y * T); e; ++e) {
                if (PathIs(*e) && !MapElementIsGhost(*e)) ++n;
                if (MapElementRunEnds(e)) break;
            }
    return n;
}

void LandSet(Tile t, uint8_t height, uint8_t slope) {
    LandSetHeightParams p{static_cast<int16_t>(t.x * T), static_cast<int16_t>(t.y * T), height, slope};
    ASSERT_NE(GameCommandExecute(GameCommandLandSetHeight, GameCommandFlagApply, &p), GameCommandFailure)
        << t.x << "," << t.y;
}

// The park started as the scenario list starts it, with its loan taken.
class GateStepUp : public ::testing::Test {
protected:
    StandInGame game;

    static void Start(uint8_t slot) {
        GameFrame();
        ASSERT_TRUE(HarnessScenarioStart(slot));
        FinanceSetLoanParams loan{gGameState.park.maxLoan};
        ASSERT_NE(GameCommandExecute(GameCommandFinanceSetLoan, GameCommandFlagApply, &loan), GameCommandFailure);
    }

    // The site's ground as the player shapes it: the path and gate rows level
    // with the street (or the gate row already rising), the slide's near row
    // rising a step away from it and its far row a step up.
    static void GroundShape(const Site& s, bool gateRowRising) {
        for (int j = 0; j < 2; ++j) {
            LandSet(s.At(1, j), s.height, 0);
            LandSet(s.At(2, j), s.height, gateRowRising ? LandRisingTowards[s.away] : 0);
            LandSet(s.At(3, j), s.height, LandRisingTowards[s.away]);
            LandSet(s.At(4, j), static_cast<uint8_t>(s.height + 4), 0);
        }
    }

    // The slide from the new ride window, placed by a click, its entrance and
    // exit placed facing the street by the construction window's tool.
    static uint8_t SlideBuild(const Site& s) {
        EXPECT_TRUE(RideCreateFromWindow(RideTypeSpiralSlide));
        const uint8_t ride = gTrackConstruction.ride;
        Tile origin = s.At(3, 0);
        for (int k = 3; k <= 4; ++k)
            for (int j = 0; j < 2; ++j) origin = {std::min(origin.x, s.At(k, j).x), std::min(origin.y, s.At(k, j).y)};
        ClickAt(MainViewCentreOn(origin.x * T + 16, origin.y * T + 16,
                                 MapGetLandHeight(origin.x * T + 16, origin.y * T + 16).land));
        EXPECT_EQ(gTrackConstruction.state, ConstructionStateEntranceExit);
        for (int j = 0; j < 2; ++j)
            EXPECT_TRUE(ConstructionPlaceEntrance(s.At(2, j).x * T, s.At(2, j).y * T, s.away, 0)) << "gate " << j;
        return ride;
    }

    // A site of the park with the slide a step up, its entrance in column 0
    // and its exit in column 1; the path window open.
    static uint8_t SiteBuild(Site& s, bool gateRowRising = false) {
        EXPECT_TRUE(SiteFind(s)) << "no open land beside a street";
        GroundShape(s, gateRowRising);
        const uint8_t ride = SlideBuild(s);
        EXPECT_EQ(RideStationHeightGet(ride, 0), s.height + 4) << "the station stands a step above the street";
        const Ride& r = gGameState.rides[ride];
        EXPECT_EQ(r.stationEntrances[0], s.At(2, 0).x | s.At(2, 0).y << 8);
        EXPECT_EQ(r.stationExits[0], s.At(2, 1).x | s.At(2, 1).y << 8);
        StandInGame::ClickWidget(WindowFindByClass(WindowClassTopToolbar, 0), TopToolbarPath);
        return ride;
    }

    // The bridge tool on the edge of column j's street tile towards its gate.
    static void BridgeFromStreet(const Site& s, int j) {
        Window* w = WindowFindByClass(WindowClassFootpath, 0);
        ASSERT_NE(w, nullptr);
        StandInGame::ClickWidget(w, FootpathWidgetBridgeTool);
        ASSERT_TRUE(BridgeToolClick(s.At(0, j), s.away, {s.height * 4})) << "the bridge tool offers no edge";
        ASSERT_EQ(gFootpathConstruction.mode, FootpathModeBuild);
        EXPECT_EQ(gFootpathConstruction.z, s.height * 4);
    }

    static void WidgetClick(int widget) { StandInGame::ClickWidget(WindowFindByClass(WindowClassFootpath, 0), widget); }

    // The first path on the tile, or null.
    static const MapElement* PathOn(Tile t) {
        for (const MapElement* e = MapGetTileElements(t.x * T, t.y * T); e; ++e) {
            if (PathIs(*e) && !MapElementIsGhost(*e)) return e;
            if (MapElementRunEnds(e)) break;
        }
        return nullptr;
    }

    // From the street tile of column j: the bridge tool on its edge towards
    // the gate, slope up, build. The piece laid rises from the street to the gate.
    static void PathUp(const Site& s, int j) {
        BridgeFromStreet(s, j);
        WidgetClick(FootpathWidgetSlopeUp);
        for (int i = 0; i < 14; ++i) StandInGame::Frame(31);  // a whole blink: the piece priced
        EXPECT_NE(gFootpathConstruction.cost, FootpathCostNone) << "the sloped piece is not offered";
        WidgetClick(FootpathWidgetBuild);
        EXPECT_EQ(WindowFindByClass(WindowClassError, 0), nullptr);
        const MapElement* path = PathOn(s.At(1, j));
        ASSERT_NE(path, nullptr) << "no path built";
        EXPECT_EQ(path->baseHeight, s.height);
        EXPECT_TRUE(PathIsSloped(*path));
        EXPECT_EQ(PathSlopeDirection(*path), s.away);
        const uint8_t joined = static_cast<uint8_t>(1u << s.away | 1u << ((s.away + 2) & 3));
        EXPECT_EQ(PathEdges(*path) & joined, joined) << "the path meets the street and the gate";
    }
};

class PathToEntrance : public GateStepUp, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override { Start(static_cast<uint8_t>(GetParam())); }
};

TEST_P(PathToEntrance, SlopedPathFromTheStreetMeetsAGateAStepUp) {
    Site s{};
    const uint8_t ride = SiteBuild(s);
    ASSERT_FALSE(HasFailure());
    const Ride& r = gGameState.rides[ride];
    PathUp(s, 0);
    PathUp(s, 1);
    WindowCloseByClass(WindowClassFootpath, 0);

    RideSetStatusParams open{ride, RideStatusOpen};
    ASSERT_NE(GameCommandExecute(GameCommandRideSetStatus, GameCommandFlagApply, &open), GameCommandFailure);
    ParkSetOpenParams park{1};
    ASSERT_NE(GameCommandExecute(GameCommandParkSetOpen, GameCommandFlagApply, &park), GameCommandFailure);
    int ticks = 0;
    for (; ticks < TickLimit && r.totalCustomers == 0; ++ticks) GameTick();
    EXPECT_GT(r.totalCustomers, 0u) << "nobody rode in " << ticks << " ticks";
}

INSTANTIATE_TEST_SUITE_P(EveryPark, PathToEntrance, ::testing::Range(0, DatagenScenarioCount),
                         [](const ::testing::TestParamInfo<int>& info) {
                             std::string name = DatagenScenarios[info.param].name;
                             name.erase(std::remove_if(name.begin(), name.end(), [](char ch) { return !std::isalnum(ch); }),
                                        name.end());
                             return name;
                         });

// A level path from the street stops a step below a gate: the next piece,
// into the gate, is refused with the reason that the gate stands at another
// height, for the entrance and the exit alike, and where the land under the
// gate rises to it (the land is what the clearance meets first).
struct GateCase {
    const char* name;
    int column;
    bool gateRowRising;
    uint16_t text;
};
const GateCase GateCases[] = {
    {"Entrance", 0, false, StringPathMeetsEntranceElsewhere},
    {"Exit", 1, false, StringPathMeetsExitElsewhere},
    {"EntranceOnRisingGround", 0, true, StringPathMeetsEntranceElsewhere},
};
void PrintTo(const GateCase& c, std::ostream* out) { *out << c.name; }

class LevelPathIntoAGate : public GateStepUp, public ::testing::WithParamInterface<GateCase> {
protected:
    void SetUp() override { Start(0); }
};

TEST_P(LevelPathIntoAGate, IsRefusedForTheGatesHeight) {
    Site s{};
    SiteBuild(s, GetParam().gateRowRising);
    ASSERT_FALSE(HasFailure());
    const int j = GetParam().column;
    BridgeFromStreet(s, j);
    ASSERT_FALSE(HasFailure());
    WidgetClick(FootpathWidgetBuild);  // level: laid a step below the gate
    const MapElement* path = PathOn(s.At(1, j));
    ASSERT_NE(path, nullptr);
    EXPECT_FALSE(PathIsSloped(*path));
    EXPECT_EQ(PathEdges(*path) & (1u << s.away), 0) << "a level path a step below the gate meets it";
    for (int i = 0; i < 14; ++i) StandInGame::Frame(31);
    EXPECT_EQ(gFootpathConstruction.cost, FootpathCostNone) << "a piece into the gate is offered";
    WidgetClick(FootpathWidgetBuild);
    const Window* error = WindowFindByClass(WindowClassError, 0);
    ASSERT_NE(error, nullptr) << "the refusal says nothing";
    EXPECT_EQ(error->classVariables[ErrorWindowVarTitle], StringCantBuildFootpathHere);
    EXPECT_EQ(error->classVariables[ErrorWindowVarText], GetParam().text);
    EXPECT_EQ(PathOn(s.At(2, j)), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Gates, LevelPathIntoAGate, ::testing::ValuesIn(GateCases),
                         [](const ::testing::TestParamInfo<GateCase>& info) { return std::string(info.param.name); });

// Started on a gate, the window has no piece behind it to take away: the
// remove button says it can't rather than doing nothing.
class RemoveAtAGate : public GateStepUp {
protected:
    void SetUp() override { Start(0); }
};

TEST_F(RemoveAtAGate, SaysItCannot) {
    Site s{};
    const uint8_t ride = SiteBuild(s);
    ASSERT_FALSE(HasFailure());
    Window* w = WindowFindByClass(WindowClassFootpath, 0);
    ASSERT_NE(w, nullptr);
    StandInGame::ClickWidget(w, FootpathWidgetBridgeTool);
    const int32_t z = RideStationHeightGet(ride, 0) * 4;
    const uint8_t towardsStreet = static_cast<uint8_t>((s.away + 2) & 3);
    ASSERT_TRUE(BridgeToolClick(s.At(2, 0), towardsStreet, {z + 8, z + 24, z + 40})) << "the gate is not offered";
    ASSERT_EQ(gFootpathConstruction.mode, FootpathModeBuild);
    EXPECT_EQ(gFootpathConstruction.z, z);
    const int paths = CountPaths();
    WidgetClick(FootpathWidgetRemove);
    const Window* error = WindowFindByClass(WindowClassError, 0);
    ASSERT_NE(error, nullptr) << "the remove button did nothing and said nothing";
    EXPECT_EQ(error->classVariables[ErrorWindowVarTitle], StringCantRemoveFootpath);
    EXPECT_EQ(CountPaths(), paths);
}

}  // namespace
