// The construction window's entrance and exit tool over a ride's stations:
// the pointer over either long side of a station tile (or a flat ride's rim,
// or a maze tile's side) offers that side in every view rotation and at
// zoom 0 and 1, and a click there places the entrance on that side.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "tests/Harness.h"
#include "tests/ParkRides.h"
#include "engine/SurfaceElement.h"
#include "render/Paint.h"
#include "render/PaintPick.h"
#include "render/MapSelection.h"
#include "render/SpritePaint.h"
#include "render/ViewportPaint.h"
#include "rides/ConstructionWindow.h"
#include "rides/Maze.h"
#include "rides/RideEntrance.h"
#include "rides/RideWindow.h"
#include "ui/ErrorWindow.h"
#include "ui/ScreenPick.h"
#include "ui/ViewportWindow.h"

namespace {
using namespace park_player;

constexpr int WidgetEntrance = 29, WidgetExit = 30;
constexpr uint16_t PickRidesOnly = static_cast<uint16_t>(~(1u << (ViewportInteractionRide - 1)));

// A place an entrance may go: beside the tile, on its side.
struct Spot {
    Tile tile;
    uint8_t side;
};

// How the ride is built and where its tool must offer spots.
enum class Build : uint8_t { WoodenRing, Station, FlatRide, Maze };
struct RideCase {
    const char* name;
    Build build;
    uint8_t type;
    int floor;  // what the pointer is over, above the base: a platform's top, a maze's ground
};

const RideCase Cases[] = {
    {"WoodenRingDesign", Build::WoodenRing, RideTypeWoodenCoaster, 10},
    {"SteelCoasterShortStation", Build::Station, RideTypeSteelCoaster, 6},
    {"InvertedCoasterShortStation", Build::Station, RideTypeInvertedCoaster, 7},
    {"MiniatureRailroadShortStation", Build::Station, RideTypeMiniatureRailroad, 8},
    {"MerryGoRoundBase", Build::FlatRide, RideTypeMerryGoRound, 0},
    {"HedgeMazeDesign", Build::Maze, RideTypeMaze, 1},
};

void PrintTo(const RideCase& c, std::ostream* out) { *out << c.name; }

class EntranceToolFixture : public ::testing::Test {
protected:
    StandInGame game;
    Player player;
    uint8_t ride = 0xFF;
    int32_t z = 0;  // the station's base
    std::vector<Tile> stations;
    std::vector<Spot> spots;

    void SetUp() override {
        GameFrame();
        ASSERT_TRUE(HarnessScenarioStart(0));  // Lakeside Meadow
        ASSERT_TRUE(player.Begin());
        gGameState.park.cash = 1000000;
    }

    // w x h free tiles near the park gate, cleared and levelled; the corner.
    Tile SiteClear(int w, int h) {
        const ParkRecord& park = gGameState.park;
        const Tile gate{park.entranceX / 32, park.entranceY / 32};
        Tile best{-1, -1};
        int bestDistance = 0;
        for (int y = 2; y + h < MapSize - 2; ++y)
            for (int x = 2; x + w < MapSize - 2; ++x) {
                const int distance = std::abs(x - gate.x) + std::abs(y - gate.y);
                if (best.x >= 0 && distance >= bestDistance) continue;
                bool free = true;
                for (int dy = 0; dy < h && free; ++dy)
                    for (int dx = 0; dx < w && free; ++dx) free = player.ClearCost({x + dx, y + dy}) >= 0;
                if (free) best = {x, y}, bestDistance = distance;
            }
        EXPECT_GE(best.x, 0) << "no free site";
        for (int dy = 0; dy < h && best.x >= 0; ++dy)
            for (int dx = 0; dx < w; ++dx) EXPECT_TRUE(player.Clear({best.x + dx, best.y + dy}));
        return best;
    }

    // A new ride of the type through the window's path: invented, created, its
    // construction window open for the first piece.
    void RideNew(uint8_t type) {
        RideTypeInvent(type);
        ASSERT_TRUE(RideCreateFromWindow(type));
        ride = gTrackConstruction.ride;
        ASSERT_NE(WindowFindByClass(WindowClassConstruction, 0), nullptr);
    }

    void RideBuild(const RideCase& c) {
        z = player.height * 4;
        switch (c.build) {
        case Build::WoodenRing: {
            // Placed as the design list's tool places it: the construction window follows.
            Player::CoasterSite site;
            ride = player.CoasterPlace(site);
            ASSERT_NE(ride, 0xFF) << player.failure;
            ConstructionWindowOpenForRide(ride);
            for (int k = 0; k < Player::DesignStationPieces(); ++k) {
                const Tile t = Plus(site.origin, site.direction, -k);
                stations.push_back(t);
                for (int side : {(site.direction + 1) & 3, (site.direction + 3) & 3}) {
                    if (!Player::Built(Plus(t, side))) {
                        ASSERT_TRUE(player.Clear(Plus(t, side)));
                    }
                    spots.push_back({t, static_cast<uint8_t>(side)});
                }
            }
            return;
        }
        case Build::Station: {
            // Two station pieces along +x, both long sides clear.
            const Tile o = SiteClear(4, 3);
            RideNew(c.type);
            gTrackConstruction.direction = 2;
            ASSERT_TRUE(ConstructionPlaceFirstPiece((o.x + 1) * 32, (o.y + 1) * 32));
            Press(23);
            for (int k = 1; k <= 2; ++k) {
                stations.push_back({o.x + k, o.y + 1});
                spots.push_back({{o.x + k, o.y + 1}, 1});
                spots.push_back({{o.x + k, o.y + 1}, 3});
            }
            ASSERT_EQ(StationTiles(), 2);
            return;
        }
        case Build::FlatRide: {
            // A 3 x 3 base centred on its first tile: a rim tile and a corner.
            const Tile o = SiteClear(5, 5);
            const Tile centre{o.x + 2, o.y + 2};
            RideNew(c.type);
            ASSERT_TRUE(ConstructionPlaceFirstPiece(centre.x * 32, centre.y * 32));
            for (int side = 0; side < 4; ++side) stations.push_back(Plus(centre, side));
            spots = {{Plus(centre, 2), 2}, {Plus(centre, 0), 0}, {Plus(centre, 1), 1}, {Plus(centre, 3), 3},
                     {{centre.x - 1, centre.y + 1}, 0}, {{centre.x - 1, centre.y + 1}, 1},
                     {{centre.x + 1, centre.y - 1}, 2}, {{centre.x + 1, centre.y - 1}, 3}};
            return;
        }
        case Build::Maze: {
            // The stored maze beside a street, its construction opened from its ride window.
            RideTypeInvent(c.type);
            ASSERT_TRUE(NewRideChoose(player, c.type));
            RideBuilt built;
            ASSERT_TRUE(DesignBuild(player, c.type, "Hedge Maze.TD4", built)) << player.failure;
            ride = built.ride;
            RideWindowOpenForConstruction(ride);
            // Every outer side of its tiles with a hedge: nothing built beyond it.
            for (int y = 1; y < MapSize - 1; ++y)
                for (int x = 1; x < MapSize - 1; ++x) {
                    if (!MazeAt({x, y})) continue;
                    if (stations.empty()) stations.push_back({x, y});
                    for (uint8_t side = 0; side < 4; ++side) {
                        const Tile beyond = Plus({x, y}, side);
                        // Behind a fence or raised land the hedge does not show.
                        if (MazeAt(beyond) || Player::Built(beyond) || Hides(beyond)) continue;
                        ASSERT_TRUE(player.Clear(beyond));
                        spots.push_back({{x, y}, side});
                    }
                }
            return;
        }
        }
    }

    static void Press(int widget) {
        Window* w = WindowFindByClass(WindowClassConstruction, 0);
        ASSERT_NE(w, nullptr);
        WindowEventArgs a{};
        a.widget = static_cast<int16_t>(widget);
        WindowEventSend(*w, WindowEventMouseUp, a);
    }
    bool MazeAt(Tile t) const {
        for (const MapElement* e = MapGetTileElements(t.x * 32, t.y * 32); e; ++e) {
            if (TrackElementIs(*e) && TrackElementRideGet(*e) == ride && TrackElementTypeGet(*e) == TrackMazeTile)
                return true;
            if (MapElementRunEnds(e)) break;
        }
        return false;
    }
    // A fence on the tile, or its land above the ride's floor.
    bool Hides(Tile t) const {
        for (const MapElement* e = MapGetTileElements(t.x * 32, t.y * 32); e; ++e) {
            if (MapElementTypeOf(*e) == MapElementTypeWall) return true;
            if (MapElementTypeOf(*e) == MapElementTypeSurface && (e->baseHeight * 4 > z || SurfaceSlopeGet(*e) != 0))
                return true;
            if (MapElementRunEnds(e)) break;
        }
        return false;
    }
    // The ride's station tiles on the map (ghosts left out).
    int StationTiles() const {
        int n = 0;
        for (int i = 0; i < ElementPoolSize; ++i) {
            const MapElement& e = gGameState.elementPool[i];
            if (e.typeDirection == 0xFF && e.flags == 0xFF) continue;
            if (TrackElementIs(e) && TrackElementRideGet(e) == ride && !MapElementIsGhost(e) &&
                (TrackElementTileFlags(TrackElementTypeGet(e), 0) & TrackTileFlagStation))
                ++n;
        }
        return n;
    }

    // The main view turned and zoomed as the player would, centred on the tile.
    static void ViewSet(uint8_t rotation, uint8_t zoom, Tile t, int32_t z) {
        Window* main = WindowFindByClass(WindowClassMainView, 0);
        ASSERT_TRUE(main != nullptr && main->viewport != nullptr);
        while (gViewRotation != rotation) ViewportRotate(*main, 1);
        while (main->viewport->zoom > zoom) ViewportZoomIn(*main);
        while (main->viewport->zoom < zoom) ViewportZoomOut(*main);
        Viewport& vp = *main->viewport;
        const ViewPoint centre = ViewportCentreOn(vp, t.x * 32 + 16, t.y * 32 + 16, z);
        vp.viewX = main->viewTargetX = static_cast<int16_t>(centre.x);
        vp.viewY = main->viewTargetY = static_cast<int16_t>(centre.y);
        WindowInvalidate(main);
    }
    // Where a world point shows on the screen in the main view.
    static ViewPoint ScreenPoint(int32_t x, int32_t y, int32_t z) {
        const Viewport& vp = *WindowFindByClass(WindowClassMainView, 0)->viewport;
        const ViewPoint v = ViewProject(x, y, z, gViewRotation);
        return {vp.screenX + ((v.x - vp.viewX) >> vp.zoom), vp.screenY + ((v.y - vp.viewY) >> vp.zoom)};
    }
    // A point of the tile q units in from the side's edge, `along` units along it.
    static ViewPoint SpotPoint(const Spot& s, int along, int q, int32_t z) {
        const int32_t x0 = s.tile.x * 32, y0 = s.tile.y * 32;
        switch (s.side) {
        case 0: return ScreenPoint(x0 + q, y0 + along, z);
        case 1: return ScreenPoint(x0 + along, y0 + 31 - q, z);
        case 2: return ScreenPoint(x0 + 31 - q, y0 + along, z);
        default: return ScreenPoint(x0 + along, y0 + q, z);
        }
    }
    static bool Near(uint8_t side) { return side == ((1 - gViewRotation) & 3) || side == ((2 - gViewRotation) & 3); }
    static const char* HalfName(uint8_t side) { return Near(side) ? "near" : "far"; }

    // The pointer at the spot's points: the tool offers that spot. A point
    // where something else hides the ride (a hedge on raised land, a fence)
    // is passed over; how many were tried.
    int SpotOffered(const Spot& s, int q, std::initializer_list<int> alongs, int32_t floorZ) {
        int tried = 0;
        for (int along : alongs) {
            SCOPED_TRACE(testing::Message() << "tile " << s.tile.x << "," << s.tile.y << " side " << int(s.side) << " ("
                                            << HalfName(s.side) << " half) along " << along);
            // A point over the ride's picture (there or on a tile in front),
            // a little farther in where the edge shows bare ground.
            int in = q;
            ViewPoint p = SpotPoint(s, along, in, floorZ);
            while (ViewportPickAtScreenPoint(p.x, p.y, PickRidesOnly).kind != ViewportInteractionRide && in < q + 6)
                p = SpotPoint(s, along, ++in, floorZ);
            if (ViewportPickAtScreenPoint(p.x, p.y, PickRidesOnly).kind != ViewportInteractionRide) continue;
            ++tried;
            StandInGame::FrameWithPointer(p.x, p.y);
            const Tile want = Plus(s.tile, s.side);
            EXPECT_EQ(gTrackConstruction.entranceDirection, (s.side + 2) & 3);
            EXPECT_EQ(gTrackConstruction.entranceX, want.x * 32);
            EXPECT_EQ(gTrackConstruction.entranceY, want.y * 32);
        }
        return tried;
    }
    // A click on the spot (its side's middle) places what the tool holds there.
    void SpotClick(const Spot& s, int q, int32_t floorZ) {
        const ViewPoint p = SpotPoint(s, 16, q, floorZ);
        StandInGame::FrameWithPointer(p.x, p.y, {MouseLeftDown});
        StandInGame::FrameWithPointer(p.x, p.y, {MouseLeftUp});
    }
    // The construction window's Entrance or Exit button, clicked unless its tool is on.
    void ToolButton(int widget) const {
        if ((gInputFlags & InputFlagToolActive) && gActiveTool.widget == widget) return;
        // A maze's construction closes once its entrance and exit stand: opened again.
        if (WindowFindByClass(WindowClassConstruction, 0) == nullptr) RideWindowOpenForConstruction(ride);
        StandInGame::ClickWidget(WindowFindByClass(WindowClassConstruction, 0), widget);
        ASSERT_EQ(gActiveTool.widget, widget);
    }
    static uint16_t Packed(const Spot& s) {
        const Tile t = Plus(s.tile, s.side);
        return static_cast<uint16_t>(t.x | (t.y << 8));
    }
};

class EntranceTool : public EntranceToolFixture, public ::testing::WithParamInterface<RideCase> {};

TEST_P(EntranceTool, EitherSideOfTheStationIsOfferedAndTaken) {
    const RideCase& c = GetParam();
    RideBuild(c);
    if (HasFatalFailure()) return;
    ASSERT_NE(ride, 0xFF);
    const bool station = c.build == Build::WoodenRing || c.build == Build::Station;
    const int q = station ? 6 : c.build == Build::Maze ? 3 : 4;  // on a platform, a maze's border, a rim's outer half
    ASSERT_GE(spots.size(), 2u);
    Window* w = WindowFindByClass(WindowClassConstruction, 0);
    ASSERT_NE(w, nullptr);
    // The Entrance button, clicked (a flat ride's base starts the placement itself).
    if (gActiveTool.widget != WidgetEntrance || !(gInputFlags & InputFlagToolActive))
        StandInGame::ClickWidget(w, WidgetEntrance);
    ASSERT_EQ(gTrackConstruction.state, ConstructionStateEntranceExit);
    const int32_t floorZ = z + c.floor;
    std::vector<int> seen(spots.size());
    for (uint8_t rotation = 0; rotation < 4; ++rotation)
        for (uint8_t zoom : {uint8_t{1}, uint8_t{0}}) {
            SCOPED_TRACE(testing::Message() << "rotation " << int(rotation) << " zoom " << int(zoom));
            for (const Spot& s : spots) {
                // Each spot in the middle of the view, clear of the construction window.
                ViewSet(rotation, zoom, s.tile, z);
                StandInGame::FrameWithPointer(320, 60);
                const int tried = SpotOffered(
                    s, q, station ? std::initializer_list<int>{6, 16, 25} : std::initializer_list<int>{10, 16, 22}, floorZ);
                // A station's platforms show whole in every view.
                if (station) {
                    EXPECT_EQ(tried, 3) << "tile " << s.tile.x << "," << s.tile.y << " side " << int(s.side);
                }
                seen[&s - spots.data()] += tried;
            }
        }
    // Elsewhere each side shows in some view (hedges on a slope hide some).
    for (size_t i = 0; i < spots.size(); ++i)
        EXPECT_GT(seen[i], 0) << "tile " << spots[i].tile.x << "," << spots[i].tile.y << " side " << int(spots[i].side);
    // In each view a click places the entrance where the tool showed it: on
    // a station, its first tile's near side in one view, its far side in the next.
    for (uint8_t rotation = 0; rotation < 4; ++rotation) {
        SCOPED_TRACE(testing::Message() << "rotation " << int(rotation));
        ViewSet(rotation, 0, stations.front(), z);
        Spot spot = spots[rotation % spots.size()];
        if (station) spot = Near(spots[0].side) == (rotation % 2 == 0) ? spots[0] : spots[1];
        ToolButton(WidgetEntrance);
        const bool exitBuilt = gGameState.rides[ride].stationExits[0] != RideTileNone;
        SpotClick(spot, q, floorZ);
        EXPECT_EQ(gGameState.rides[ride].stationEntrances[0], Packed(spot))
            << HalfName(spot.side) << " side, error text " << gGameCommandErrorText;
        // On to the exit while it is missing.
        EXPECT_EQ((gInputFlags & InputFlagToolActive) ? gActiveTool.widget : -1, exitBuilt ? -1 : WidgetExit);
        // Taken up again, so that it hides no side in the next view.
        const Tile t = Plus(spot.tile, spot.side);
        RideEntranceRemoveParams remove{static_cast<int16_t>(t.x * 32), static_cast<int16_t>(t.y * 32), ride, 0};
        ASSERT_NE(GameCommandExecute(GameCommandRideEntranceRemove, GameCommandFlagApply, &remove), GameCommandFailure);
    }
    // The entrance and the exit on two sides: both kept, the tool done.
    const Spot in = spots[0], out = spots[spots.size() - 1];
    ToolButton(WidgetEntrance);
    ViewSet(0, 0, in.tile, z);
    SpotClick(in, q, floorZ);
    if (gActiveTool.widget != WidgetExit || !(gInputFlags & InputFlagToolActive)) ToolButton(WidgetExit);
    ViewSet(0, 0, out.tile, z);
    SpotClick(out, q, floorZ);
    EXPECT_EQ(gGameState.rides[ride].stationEntrances[0], Packed(in));
    EXPECT_EQ(gGameState.rides[ride].stationExits[0], Packed(out)) << "error text " << gGameCommandErrorText;
    EXPECT_FALSE(gInputFlags & InputFlagToolActive);
}

// A player points at the empty ground where the entrance should go rather
// than at the station: that ground, beside an open side of a station tile,
// is offered too, and a click there places the entrance.
TEST_P(EntranceTool, TheGroundBesideAStationSideIsOfferedAndTaken) {
    const RideCase& c = GetParam();
    if (c.build != Build::WoodenRing && c.build != Build::Station) GTEST_SKIP() << "a station's sides only";
    RideBuild(c);
    if (HasFatalFailure()) return;
    StandInGame::ClickWidget(WindowFindByClass(WindowClassConstruction, 0), WidgetEntrance);
    ASSERT_EQ(gTrackConstruction.state, ConstructionStateEntranceExit);
    // The middle of the ground tile, unless the ride hides it in this view.
    const auto groundPoint = [&](Tile t, ViewPoint* p) {
        int32_t ground = 0;
        for (const MapElement* e = MapGetTileElements(t.x * 32, t.y * 32); e; ++e) {
            if (MapElementTypeOf(*e) == MapElementTypeSurface) ground = e->baseHeight * 4;
            if (MapElementRunEnds(e)) break;
        }
        *p = ScreenPoint(t.x * 32 + 16, t.y * 32 + 16, ground);
        return ViewportPickAtScreenPoint(p->x, p->y, PickRidesOnly).kind != ViewportInteractionRide;
    };
    std::vector<int> seen(spots.size());
    for (uint8_t rotation = 0; rotation < 4; ++rotation)
        for (const Spot& s : spots) {
            const Tile want = Plus(s.tile, s.side);
            SCOPED_TRACE(testing::Message() << "rotation " << int(rotation) << " ground " << want.x << "," << want.y);
            ViewSet(rotation, 0, want, z);
            ViewPoint p;
            if (!groundPoint(want, &p)) continue;
            ++seen[&s - spots.data()];
            StandInGame::FrameWithPointer(p.x, p.y);
            EXPECT_EQ(gTrackConstruction.entranceDirection, (s.side + 2) & 3);
            EXPECT_EQ(gTrackConstruction.entranceX, want.x * 32);
            EXPECT_EQ(gTrackConstruction.entranceY, want.y * 32);
        }
    for (size_t i = 0; i < spots.size(); ++i)
        EXPECT_GT(seen[i], 0) << "the ground beside tile " << spots[i].tile.x << "," << spots[i].tile.y << " side "
                              << int(spots[i].side) << " shows in no view";
    // A click on that ground places the entrance there.
    const Spot s = spots[0];
    const Tile want = Plus(s.tile, s.side);
    ViewPoint p{};
    for (uint8_t rotation = 0; rotation < 4; ++rotation) {
        ViewSet(rotation, 0, want, z);
        if (groundPoint(want, &p)) break;
    }
    StandInGame::FrameWithPointer(p.x, p.y, {MouseLeftDown});
    StandInGame::FrameWithPointer(p.x, p.y, {MouseLeftUp});
    EXPECT_EQ(gGameState.rides[ride].stationEntrances[0], Packed(s)) << "error text " << gGameCommandErrorText;
}

// Before the click the tool shows the gate it would build, with its
// threshold on the side its path is to join: on a flat ride's corner, where
// two sides are open, the picture tells which one the click takes. The view
// with the gate shown is the view with the gate built.
TEST_P(EntranceTool, TheGateShownBeforeTheClickIsTheGateBuilt) {
    const RideCase& c = GetParam();
    RideBuild(c);
    if (HasFatalFailure()) return;
    const bool station = c.build == Build::WoodenRing || c.build == Build::Station;
    const int q = station ? 6 : c.build == Build::Maze ? 3 : 4;
    // The gates alone, as the view draws them (a ride draws itself apart
    // where a gate is built, and sprites move), signs scrolled as at the tick
    // given.
    const auto frame = [](uint32_t ticks) {
        const uint16_t flags = gMapSelection.flags;
        const uint32_t now = gGameState.scenarioTicks;
        SpritePainter sprites[std::size(SpritePaintTable)];
        std::copy(std::begin(SpritePaintTable), std::end(SpritePaintTable), sprites);
        std::fill(std::begin(SpritePaintTable), std::end(SpritePaintTable), nullptr);
        ElementPainter elements[std::size(ElementPaintTable)];
        std::copy(std::begin(ElementPaintTable), std::end(ElementPaintTable), elements);
        for (size_t k = 0; k < std::size(ElementPaintTable); ++k)
            if (k != MapElementTypeEntrance) ElementPaintTable[k] = nullptr;
        gMapSelection.flags &= static_cast<uint16_t>(~MapSelectionFlagArea);
        gGameState.scenarioTicks = ticks;
        Window* main = WindowFindByClass(WindowClassMainView, 0);
        Viewport v = *main->viewport;
        v.screenX = v.screenY = 0;
        std::vector<uint8_t> pixels((size_t)v.width * v.height, 0);
        ViewportPaint(v, DrawTarget{pixels.data(), 0, 0, v.width, v.height, 0, 0});
        gMapSelection.flags = flags;
        gGameState.scenarioTicks = now;
        std::copy(std::begin(sprites), std::end(sprites), SpritePaintTable);
        std::copy(std::begin(elements), std::end(elements), ElementPaintTable);
        return pixels;
    };
    int compared = 0;
    for (const Spot& s : spots) {
        SCOPED_TRACE(testing::Message() << "tile " << s.tile.x << "," << s.tile.y << " side " << int(s.side));
        // One entrance at a time: a stored design's own is taken up first.
        if (const uint16_t at = gGameState.rides[ride].stationEntrances[0]; at != RideTileNone) {
            RideEntranceRemoveParams remove{static_cast<int16_t>((at & 0xFF) * 32), static_cast<int16_t>((at >> 8) * 32), ride, 0};
            ASSERT_NE(GameCommandExecute(GameCommandRideEntranceRemove, GameCommandFlagApply, &remove), GameCommandFailure);
        }
        ToolButton(WidgetEntrance);
        ViewSet(0, 0, s.tile, z);
        const ViewPoint p = SpotPoint(s, 16, q, z + c.floor);
        StandInGame::FrameWithPointer(p.x, p.y);
        const Tile want = Plus(s.tile, s.side);
        if (gTrackConstruction.entranceX != want.x * 32 || gTrackConstruction.entranceY != want.y * 32) continue;
        ASSERT_TRUE(gMapSelection.flags & MapSelectionFlagGate);
        const uint32_t ticks = gGameState.scenarioTicks;
        const std::vector<uint8_t> shown = frame(ticks);
        gMapSelection.flags &= static_cast<uint16_t>(~MapSelectionFlagGate);
        EXPECT_NE(frame(ticks), shown) << "no gate shown";
        StandInGame::FrameWithPointer(p.x, p.y, {MouseLeftDown});
        StandInGame::FrameWithPointer(p.x, p.y, {MouseLeftUp});
        ASSERT_EQ(gGameState.rides[ride].stationEntrances[0], Packed(s)) << "error text " << gGameCommandErrorText;
        gMapSelection.flags &= static_cast<uint16_t>(~MapSelectionFlagGate);
        EXPECT_EQ(frame(ticks), shown) << "the gate built differs from the gate shown";
        ++compared;
    }
    EXPECT_GT(compared, 0);
}

INSTANTIATE_TEST_SUITE_P(Rides, EntranceTool, ::testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<RideCase>& i) { return std::string(i.param.name); });

// The ground a station tile stands on shows beside the track's picture
// (between a platform and the track's supports, say): a player pointing
// there means the side it lies along. With the entrance built on one side,
// every point of an 8-pixel screen grid along either long side of a
// two-piece station offers the exit on that side, in each view; where the
// side is taken by the entrance, that spot or none.
struct GroundCase {
    const char* name;
    uint8_t type;
    uint8_t rotation;
};
const GroundCase GroundCases[] = {
    {"WoodenCoasterView0", RideTypeWoodenCoaster, 0},     {"WoodenCoasterView1", RideTypeWoodenCoaster, 1},
    {"WoodenCoasterView2", RideTypeWoodenCoaster, 2},     {"WoodenCoasterView3", RideTypeWoodenCoaster, 3},
    {"InvertedCoasterView0", RideTypeInvertedCoaster, 0}, {"InvertedCoasterView1", RideTypeInvertedCoaster, 1},
    {"InvertedCoasterView2", RideTypeInvertedCoaster, 2}, {"InvertedCoasterView3", RideTypeInvertedCoaster, 3},
    {"GoKartsView0", RideTypeGoKarts, 0},                 {"GoKartsView1", RideTypeGoKarts, 1},
    {"GoKartsView2", RideTypeGoKarts, 2},                 {"GoKartsView3", RideTypeGoKarts, 3},
};
void PrintTo(const GroundCase& c, std::ostream* out) { *out << c.name; }

class PlatformGround : public EntranceToolFixture, public ::testing::WithParamInterface<GroundCase> {};

TEST_P(PlatformGround, EveryPointAlongALongSideOffersThatSide) {
    const GroundCase g = GetParam();
    const int floor = RideTypeInfoTable[g.type].personZ;
    RideBuild({g.name, Build::Station, g.type, floor});
    if (HasFatalFailure()) return;
    ASSERT_EQ(stations.size(), 2u);
    // The entrance on the first tile's +y side; the tool moves on to the exit.
    const Spot entrance = spots[0];
    ASSERT_EQ(entrance.side, 1);
    ToolButton(WidgetEntrance);
    ViewSet(0, 0, entrance.tile, z);
    SpotClick(entrance, 6, z + floor);
    ASSERT_EQ(gGameState.rides[ride].stationEntrances[0], Packed(entrance)) << "error text " << gGameCommandErrorText;
    ASSERT_EQ(gActiveTool.widget, WidgetExit);

    ViewSet(g.rotation, 0, stations[0], z);
    StandInGame::FrameWithPointer(320, 60);
    const Window* main = WindowFindByClass(WindowClassMainView, 0);
    const int32_t x0 = stations[0].x * 32, y0 = stations[0].y * 32;
    int points[4] = {};
    for (int sy = 0; sy < main->y + main->height; sy += 8)
        for (int sx = 0; sx < main->x + main->width; sx += 8) {
            if (WindowFindAtPoint(sx, sy) != main) continue;
            // Where the pointer is: on the ride, at the floor persons walk
            // on; elsewhere on the ground. (The gate shown for the last
            // point is no part of the ride.)
            gMapSelection.flags &= static_cast<uint16_t>(~MapSelectionFlagGate);
            const bool onRide = ViewportPickAtScreenPoint(sx, sy, PickRidesOnly).kind == ViewportInteractionRide;
            const MapPoint m = ViewportScreenToMapAtHeight(sx, sy, z + (onRide ? floor : 0));
            if (m.x == MapPointNone) continue;
            const int u = m.x - x0, v = m.y - y0;  // along the station, across it
            if (u < 4 || u >= 60) continue;
            uint8_t side;
            if (v >= -8 && v < 8) side = 3;
            else if (v >= 24 && v < 40) side = 1;
            else continue;
            ++points[side];
            const Spot want{stations[u / 32], side};
            StandInGame::FrameWithPointer(sx, sy);
            const TrackConstruction& t = gTrackConstruction;
            // Over the ride a part of one tile may be drawn over the next:
            // the side, at either tile; on the ground, that tile's side.
            bool offered = false;
            for (const Tile& station : stations) {
                const Tile at = Plus(station, side);
                if ((onRide || station.x == want.tile.x) && t.entranceDirection == ((side + 2) & 3) &&
                    t.entranceX == at.x * 32 && t.entranceY == at.y * 32)
                    offered = true;
            }
            const bool taken = Packed(want) == Packed(entrance);
            EXPECT_TRUE(offered || (taken && t.entranceDirection == 0xFF))
                << "point " << sx << "," << sy << " " << u << " along, " << v << " across"
                << (onRide ? " on the ride" : " on the ground") << ": offered "
                << (t.entranceDirection == 0xFF ? std::string("none")
                                                : std::to_string(t.entranceX / 32) + "," + std::to_string(t.entranceY / 32) +
                                                      " facing " + std::to_string(t.entranceDirection));
        }
    EXPECT_GE(points[1], 8);
    EXPECT_GE(points[3], 8);
}

INSTANTIATE_TEST_SUITE_P(Views, PlatformGround, ::testing::ValuesIn(GroundCases),
                         [](const testing::TestParamInfo<GroundCase>& i) { return std::string(i.param.name); });

}  // namespace
