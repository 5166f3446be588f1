// A boat hire at the shore of every stand-in park that owns water, built as
// a player builds it: chosen in the new ride window, its dock laid on the
// water a tile out from its gates, which stand on the water too (where the
// water leaves room); each gate joined to the street with the path window
// alone, its land tool clicked on every tile from the street out to the
// gate, the water in front of the gate like the land. Guests come along the
// queue and ride. And the path window's bridge tool started on the water
// starts at its surface.
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>
#include "tests/ConstructionClicks.h"
#include "tests/Harness.h"
#include "tests/ParkRides.h"
#include "engine/GameCommand.h"
#include "engine/GameState.h"
#include "engine/MapElementStore.h"
#include "engine/PathElement.h"
#include "engine/TileQueries.h"
#include "rides/ConstructionWindow.h"
#include "rides/RideWindow.h"
#include "rides/TrackElement.h"
#include "ui/ErrorWindow.h"
#include "ui/MainWindows.h"
#include "ui/Window.h"
#include "world/FootpathWindow.h"
#include "world/Surface.h"

namespace {

using construction_clicks::ClickAt;
using construction_clicks::OnLand;
using construction_clicks::Plus;
using construction_clicks::T;
using construction_clicks::Tile;

constexpr int DockPieces = 3;  // the gates stand beside the first and the last
constexpr int RouteMost = 12;  // tiles from a gate to its street
constexpr int BuildWidget = 23, EntranceWidget = 29, ExitWidget = 30, RotateWidget = 32;
constexpr int RideOpenWidget = 15;
constexpr int PathTypeQueue = 0, PathTypeTarmac = 1;
// A land slope whose two raised corners lie on side r: the land tool lays a path rising towards r on it.
constexpr uint8_t LandRisingTowards[4] = {12, 9, 3, 6};
constexpr uint32_t TickLimit = 6 * 16384;  // six game months

// The tile's only element is its land, owned by the park.
const MapElement* OwnedBare(Tile t) {
    if (t.x < 2 || t.y < 2 || t.x >= MapSize - 2 || t.y >= MapSize - 2) return nullptr;
    const MapElement* e = MapGetTileElements(t.x * T, t.y * T);
    if (e == nullptr || !MapElementRunEnds(e) || MapElementTypeOf(*e) != MapElementTypeSurface) return nullptr;
    return (SurfaceOwnershipGet(*e) & SurfaceLandOwned) ? e : nullptr;
}
// Owned, bare, and under water at the height h (element units).
bool WaterAt(Tile t, uint8_t h) {
    const MapElement* s = OwnedBare(t);
    return s != nullptr && SurfaceWaterLevelGet(*s) * 4 == h && h > s->baseHeight;
}
// Anything built on the tile that a new path beside it could join.
bool Built(Tile t) {
    for (const MapElement* e = MapGetTileElements(t.x * T, t.y * T); e; ++e) {
        if (MapElementTypeOf(*e) != MapElementTypeSurface && MapElementTypeOf(*e) != MapElementTypeSmallScenery)
            return true;
        if (MapElementRunEnds(e)) break;
    }
    return false;
}
// A street's plain level path at the height h.
bool StreetAt(Tile t, uint8_t h) {
    for (const MapElement* e = MapGetTileElements(t.x * T, t.y * T); e; ++e) {
        if (PathIs(*e) && !PathIsQueue(*e) && !PathIsSloped(*e) && !MapElementIsGhost(*e) && e->baseHeight == h)
            return true;
        if (MapElementRunEnds(e)) break;
    }
    return false;
}

bool Same(Tile a, Tile b) { return a.x == b.x && a.y == b.y; }
bool Among(const std::vector<Tile>& tiles, Tile t) {
    return std::any_of(tiles.begin(), tiles.end(), [&](const Tile& u) { return Same(u, t); });
}

// A gate on the water (the water in front of it too), or on the bank, and
// the way the land tool can lay from the tile in front of it to a street:
// water level with the gate, bare land level with the way, or bare land a
// step up or down along it; none of its tiles beside anything built but the
// street it ends at, or beside the tiles to keep clear (the dock, the other
// gate and its way).
struct GateWay {
    Tile gate;
    std::vector<Tile> tiles;  // from the tile in front of the gate to the last before the street
};
bool GateWayFind(Tile gate, uint8_t out, uint8_t h, bool onWater, const std::vector<Tile>& clear, GateWay& way) {
    way = {gate, {}};
    const MapElement* bank = OwnedBare(gate);
    if (onWater ? !WaterAt(gate, h)
                : bank == nullptr || SurfaceWaterLevelGet(*bank) != 0 || SurfaceSlopeGet(*bank) != 0 ||
                      bank->baseHeight != h)
        return false;
    struct Node {
        Tile t;
        uint8_t h;
        int8_t onward;  // a sloped tile is left the way it rises or falls; -1 any way
        int from;
    };
    std::vector<Node> nodes{{gate, h, static_cast<int8_t>(out), -1}};
    const auto seen = [&](Tile t, uint8_t height) {
        return std::any_of(nodes.begin(), nodes.end(), [&](const Node& n) { return Same(n.t, t) && n.h == height; });
    };
    for (size_t i = 0; i < nodes.size(); ++i) {
        const Node n = nodes[i];
        int depth = 0;
        for (int k = n.from; k >= 0; k = nodes[k].from) ++depth;
        if (depth >= RouteMost) continue;
        for (uint8_t m = 0; m < 4; ++m) {
            if (n.onward >= 0 && m != n.onward) continue;
            const Tile next = Plus(n.t, m);
            if (i > 0 && StreetAt(next, n.h)) {
                for (int k = static_cast<int>(i); k > 0; k = nodes[k].from) way.tiles.insert(way.tiles.begin(), nodes[k].t);
                return true;
            }
            const MapElement* land = OwnedBare(next);
            if (land == nullptr || Among(clear, next) || seen(next, n.h)) continue;
            bool alone = true;
            for (uint8_t d = 0; d < 4 && alone; ++d) {
                const Tile beside = Plus(next, d);
                alone = Same(beside, n.t) || (!Among(clear, beside) && (!Built(beside) || StreetAt(beside, n.h)));
            }
            if (!alone) continue;
            const uint8_t slope = SurfaceSlopeGet(*land);
            if (WaterAt(next, n.h))
                nodes.push_back({next, n.h, -1, static_cast<int>(i)});
            else if ((i == 0 && onWater) || SurfaceWaterLevelGet(*land) != 0)
                continue;  // the tile in front of a gate on the water is water
            else if (slope == 0 && land->baseHeight == n.h)
                nodes.push_back({next, n.h, -1, static_cast<int>(i)});
            else if (slope == LandRisingTowards[m] && land->baseHeight == n.h)
                nodes.push_back({next, static_cast<uint8_t>(n.h + 4), static_cast<int8_t>(m), static_cast<int>(i)});
            else if (slope == LandRisingTowards[(m + 2) & 3] && land->baseHeight + 4 == n.h)
                nodes.push_back({next, static_cast<uint8_t>(n.h - 4), static_cast<int8_t>(m), static_cast<int>(i)});
        }
    }
    return false;
}

// The dock's tiles in a row on the water with water beyond it for the
// boats, a gate beside its first and its last on the other side, the ways
// from the gates to the streets as short as can be.
struct ShoreSite {
    Tile dock;          // the first piece
    uint8_t along = 0;  // the dock's direction
    uint8_t out = 0;    // from the dock to its gates
    uint8_t height = 0;  // the water's
    GateWay entrance, exit;
};
bool ShoreSiteFind(bool onWater, ShoreSite& best) {
    size_t bestLength = 0;
    for (int y = 2; y < MapSize - 2; ++y)
        for (int x = 2; x < MapSize - 2; ++x) {
            const MapElement* s = OwnedBare({x, y});
            if (s == nullptr || SurfaceWaterLevelGet(*s) == 0) continue;
            const uint8_t h = static_cast<uint8_t>(SurfaceWaterLevelGet(*s) * 4);
            for (uint8_t out = 0; out < 4; ++out)
                for (uint8_t along : {(out + 1) & 3, (out + 3) & 3}) {
                    ShoreSite site{{x, y}, along, out, h, {}, {}};
                    std::vector<Tile> dock;
                    bool water = true, beyond = false;
                    for (int j = 0; j < DockPieces; ++j) {
                        dock.push_back(Plus(site.dock, along, j));
                        water = water && WaterAt(dock.back(), h);
                        beyond = beyond || WaterAt(Plus(dock.back(), out + 2), h);
                    }
                    if (!water || !beyond) continue;
                    const Tile in = Plus(site.dock, out), exit = Plus(in, along, DockPieces - 1);
                    std::vector<Tile> clear = dock;  // for the entrance's way: the exit and its front
                    clear.insert(clear.end(), {exit, Plus(exit, out)});
                    if (!GateWayFind(in, out, h, onWater, clear, site.entrance)) continue;
                    clear = dock;  // for the exit's way: the entrance and its way
                    clear.push_back(in);
                    clear.insert(clear.end(), site.entrance.tiles.begin(), site.entrance.tiles.end());
                    if (!GateWayFind(exit, out, h, onWater, clear, site.exit)) continue;
                    const size_t length = site.entrance.tiles.size() + site.exit.tiles.size();
                    if (bestLength == 0 || length < bestLength) best = site, bestLength = length;
                }
        }
    return bestLength != 0;
}

// Where the middle of the tile shows: on the water, or on its land.
ViewPoint OnTop(Tile t) {
    const MapElement* s = SurfaceFind(t.x * T, t.y * T);
    if (s != nullptr && SurfaceWaterLevelGet(*s) * 4 > s->baseHeight)
        return MainViewCentreOn(t.x * T + 16, t.y * T + 16, SurfaceWaterLevelGet(*s) * 16);
    return OnLand(t);
}

const MapElement* PathOn(Tile t) {
    for (const MapElement* e = MapGetTileElements(t.x * T, t.y * T); e; ++e) {
        if (PathIs(*e) && !MapElementIsGhost(*e)) return e;
        if (MapElementRunEnds(e)) break;
    }
    return nullptr;
}

struct ShorePark {
    const char* name;
    uint8_t slot;
    bool gatesOnWater;
};
// Every stand-in park whose owned land holds water. Aqua Park's pond is
// its own boat hire's: a second finds no water for gates beside its dock,
// only the bank.
const ShorePark ShoreParks[] = {
    {"LakesideMeadow", 0, true}, {"SunnyFlats", 2, true},      {"WillowLake", 5, true}, {"GreenacrePlains", 6, true},
    {"AquaPark", 9, false},      {"ReedwaterMarsh", 14, true}, {"BigPier", 16, true},
};

class ShoreBoatHire : public ::testing::TestWithParam<ShorePark> {
protected:
    StandInGame game;
    park_player::Player player;

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(park_player::ParkStartOpen(GetParam().slot, player));
        gGameState.park.cash = 10000000;
    }

    static Window* Construction() { return WindowFindByClass(WindowClassConstruction, 0); }

    // The dock from the new ride window: turned with the rotate button, its
    // first piece placed by a click on the water, the rest by "Build this".
    uint8_t DockBuild(const ShoreSite& s) {
        park_player::RideTypeInvent(RideTypeBoatHire);
        EXPECT_TRUE(park_player::NewRideChoose(player, RideTypeBoatHire));
        if (Window* list = WindowFindByClass(WindowClassTrackDesignList, 0)) {
            WindowEventArgs a{};  // the list's first row: "Build custom design"
            a.widget = 3;
            a.y = 4;
            WindowEventSend(*list, WindowEventScrollMouseDown, a);
        }
        EXPECT_NE(Construction(), nullptr);
        const uint8_t ride = gTrackConstruction.ride;
        for (int i = 0; i < 4 && (gTrackConstruction.direction & 3) != s.along; ++i)
            StandInGame::ClickWidget(Construction(), RotateWidget);
        ClickAt(OnLand(s.dock));
        for (int j = 1; j < DockPieces; ++j) {
            EXPECT_TRUE(TrackElementTileFlags(park_player::ConstructionNextType(), 0) & TrackTileFlagStation)
                << "the next piece is no dock";
            StandInGame::ClickWidget(Construction(), BuildWidget);
        }
        return ride;
    }
};

TEST_P(ShoreBoatHire, GatesJoinedToTheStreetWithThePathWindowAndGuestsRide) {
    ShoreSite s;
    ASSERT_TRUE(ShoreSiteFind(GetParam().gatesOnWater, s)) << "no shore with a street near it";
    SCOPED_TRACE("dock at " + std::to_string(s.dock.x) + "," + std::to_string(s.dock.y) + " along " +
                 std::to_string(s.along) + ", gates towards " + std::to_string(s.out) + ", ways of " +
                 std::to_string(s.entrance.tiles.size()) + " and " + std::to_string(s.exit.tiles.size()) + " tiles");
    const uint8_t ride = DockBuild(s);
    ASSERT_FALSE(HasFailure());
    const Ride& r = gGameState.rides[ride];
    ASSERT_EQ(RideStationHeightGet(ride, 0), s.height) << "the dock floats on the water";

    // The gates beside the first and the last dock, on the street's side.
    for (const bool exit : {false, true}) {
        const TrackConstruction& c = gTrackConstruction;
        if (c.state != ConstructionStateEntranceExit || c.entranceIsExit != exit)
            StandInGame::ClickWidget(Construction(), exit ? ExitWidget : EntranceWidget);
        construction_clicks::EntranceClick(Plus(s.dock, s.along, exit ? DockPieces - 1 : 0), s.out, ride);
    }
    WindowCloseByClass(WindowClassConstruction, 0);
    ASSERT_EQ(r.stationEntrances[0], s.entrance.gate.x | s.entrance.gate.y << 8);
    ASSERT_EQ(r.stationExits[0], s.exit.gate.x | s.exit.gate.y << 8);

    // The path window: its land tool on each tile from the street out to the
    // gate, a queue line to the entrance and a path from the exit.
    StandInGame::ClickWidget(WindowFindByClass(WindowClassTopToolbar, 0), TopToolbarPath);
    for (const GateWay* way : {&s.entrance, &s.exit}) {
        Window* w = WindowFindByClass(WindowClassFootpath, 0);
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(gFootpathConstruction.mode, FootpathModeLand);
        const bool queue = way == &s.entrance;
        StandInGame::ClickWidget(w, FootpathWidgetTypeFirst + (queue ? PathTypeQueue : PathTypeTarmac));
        for (auto t = way->tiles.rbegin(); t != way->tiles.rend(); ++t) {
            ClickAt(OnTop(*t));
            const Window* error = WindowFindByClass(WindowClassError, 0);
            ASSERT_EQ(error, nullptr) << "at " << t->x << "," << t->y << ": "
                                      << (error ? error->classVariables[ErrorWindowVarText] : 0);
            ASSERT_NE(PathOn(*t), nullptr) << "no path at " << t->x << "," << t->y;
        }
        const MapElement* front = PathOn(way->tiles.front());
        EXPECT_EQ(front->baseHeight, s.height) << "not level with the gate";
        EXPECT_TRUE(PathEdges(*front) & (1u << ((s.out + 2) & 3))) << "the path meets the gate";
        EXPECT_EQ(PathIsQueue(*front), queue);
    }
    WindowCloseByClass(WindowClassFootpath, 0);

    RideWindowOpen(ride);
    StandInGame::Frame(31);
    StandInGame::ClickWidget(WindowFindByClass(WindowClassRide, ride), RideOpenWidget);
    ASSERT_EQ(r.status, RideStatusOpen) << "error text " << gGameCommandErrorText;
    WindowCloseByClass(WindowClassRide, ride);
    uint32_t ticks = 0;
    for (; ticks < TickLimit && r.totalCustomers == 0; ++ticks) GameTick();
    EXPECT_GT(r.totalCustomers, 0u) << "nobody rode in " << ticks << " ticks";
}

INSTANTIATE_TEST_SUITE_P(Parks, ShoreBoatHire, ::testing::ValuesIn(ShoreParks),
                         [](const ::testing::TestParamInfo<ShorePark>& info) { return std::string(info.param.name); });

// The bridge tool over open water in Willow Lake: its arrow and the start it
// gives stand on the water's surface, and "Build this" lays the first piece
// there, on the next tile of water.
TEST(BridgeOnWater, StartsAtTheSurface) {
    constexpr uint8_t WillowLake = 5;
    StandInGame game;
    GameFrame();
    ASSERT_TRUE(HarnessScenarioStart(WillowLake));
    Tile start{0, 0};
    uint8_t h = 0;
    constexpr uint8_t d = 1;  // +y
    for (int y = 2; y < MapSize - 4 && h == 0; ++y)
        for (int x = 2; x < MapSize - 2 && h == 0; ++x) {
            const MapElement* s = OwnedBare({x, y});
            if (s == nullptr || SurfaceWaterLevelGet(*s) == 0) continue;
            const uint8_t w = static_cast<uint8_t>(SurfaceWaterLevelGet(*s) * 4);
            bool open = true;
            for (int k = -1; k <= 3 && open; ++k)
                for (int a = -1; a <= 1 && open; ++a) open = WaterAt({x + a, y + k}, w);
            if (open) start = {x, y}, h = w;
        }
    ASSERT_NE(h, 0) << "no open water";
    StandInGame::ClickWidget(WindowFindByClass(WindowClassTopToolbar, 0), TopToolbarPath);
    StandInGame::ClickWidget(WindowFindByClass(WindowClassFootpath, 0), FootpathWidgetBridgeTool);
    ASSERT_TRUE(construction_clicks::BridgeToolClick(start, d, {h * 4})) << "the water is not offered";
    ASSERT_EQ(gFootpathConstruction.mode, FootpathModeBuild);
    EXPECT_EQ(gFootpathConstruction.z, h * 4) << "started under the water";
    for (int i = 0; i < 14; ++i) StandInGame::Frame(31);  // a whole blink: the piece priced
    EXPECT_NE(gFootpathConstruction.cost, FootpathCostNone) << "no piece offered";
    StandInGame::ClickWidget(WindowFindByClass(WindowClassFootpath, 0), FootpathWidgetBuild);
    EXPECT_EQ(WindowFindByClass(WindowClassError, 0), nullptr);
    const MapElement* path = PathOn(Plus(start, d));
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->baseHeight, h);
    WindowCloseByClass(WindowClassFootpath, 0);
}

}  // namespace
