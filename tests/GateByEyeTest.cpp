// A new player's stored coaster: placed beside a street in each of its four
// turns, its gates put with the construction window's tool, and a path laid
// to each gate by eye: the view turned so the gate's path side faces away,
// the path window's land tool clicked just past where the gate's picture
// ends. The path meets the gate and guests ride within a game month.
#include <gtest/gtest.h>
#include <algorithm>
#include <vector>
#include "tests/ConstructionClicks.h"
#include "tests/Harness.h"
#include "tests/ParkPlayer.h"
#include "engine/Date.h"
#include "engine/EntranceElement.h"
#include "render/Paint.h"
#include "render/ViewportPaint.h"
#include "ui/MainWindows.h"
#include "ui/ScreenPick.h"
#include "ui/ScreenRefresh.h"
#include "world/FootpathWindow.h"

namespace {

using park_player::Player;
using park_player::Tile;
using park_player::Plus;

constexpr uint32_t MonthTicks = 0x10000 / DateFractionPerTick;
constexpr int WidgetEntrance = 29;
// How far past the end of the gate's picture the player clicks, in world units.
constexpr double ClickPast = 4;

// The entrance painter drawing one gate alone.
const MapElement* gGateShown;
ElementPainter gEntrancePainter;
void GateAlonePaint(MapElement& e, uint8_t r, int32_t z) {
    if (&e == gGateShown) gEntrancePainter(e, r, z);
}

const MapElement* GateOn(Tile t) {
    for (const MapElement* e = MapGetTileElements(t.x * 32, t.y * 32); e; ++e) {
        if (EntranceIs(*e) && !MapElementIsGhost(*e)) return e;
        if (MapElementRunEnds(e)) break;
    }
    return nullptr;
}

const MapElement* PathOn(Tile t) {
    for (const MapElement* e = MapGetTileElements(t.x * 32, t.y * 32); e; ++e) {
        if (PathIs(*e) && !MapElementIsGhost(*e)) return e;
        if (MapElementRunEnds(e)) break;
    }
    return nullptr;
}

// The view turned by the toolbar's button until map direction `side` faces
// away from the viewer, up the screen to the right or to the left.
void ViewTurnAway(uint8_t side, bool left) {
    const uint8_t want = static_cast<uint8_t>(((left ? 3 : 0) - side) & 3);  // view-frame side 0 (-a) or 3 (-b)
    for (int i = 0; i < 4 && gViewRotation != want; ++i)
        StandInGame::ClickWidget(WindowFindByClass(WindowClassTopToolbar, 0), TopToolbarRotate);
    ASSERT_EQ(gViewRotation, want);
}

// How far out over the ground the gate's picture reaches: for each of its
// pixels, the ground under it at the gate's base, measured in world units out
// from the middle of the gate's tile along its path side. A player takes the
// ground its picture covers for the gate's and clicks in line with the gate
// just past the farthest of it.
struct PictureEnd {
    double reach;
    ViewPoint click;
};
PictureEnd GatePictureEnd(const MapElement& gate, Tile t, uint8_t side) {
    Window* main = WindowFindByClass(WindowClassMainView, 0);
    const int32_t z = gate.baseHeight * 4, cx = t.x * 32 + 16, cy = t.y * 32 + 16;
    MainViewCentreOn(cx, cy, z);
    const Viewport& vp = *main->viewport;
    gGateShown = &gate;
    gEntrancePainter = ElementPaintTable[MapElementTypeEntrance];
    ElementPaintTable[MapElementTypeEntrance] = GateAlonePaint;
    const std::vector<uint8_t> drawn = MainViewFrame(*main);
    ElementPaintTable[MapElementTypeEntrance] = nullptr;
    const std::vector<uint8_t> bare = MainViewFrame(*main);
    ElementPaintTable[MapElementTypeEntrance] = gEntrancePainter;
    const int ox = park_player::Step[side][0], oy = park_player::Step[side][1];
    double reach = -1e9;
    for (size_t i = 0; i < drawn.size(); ++i) {
        if (drawn[i] == bare[i]) continue;
        const MapPoint m = ViewportScreenToMapAtHeight(vp.screenX + (int32_t)(i % vp.width),
                                                        vp.screenY + (int32_t)(i / vp.width), z);
        if (m.x != MapPointNone) reach = std::max(reach, (double)((m.x - cx) * ox + (m.y - cy) * oy));
    }
    const int32_t at = (int32_t)(reach + ClickPast);
    const ViewPoint v = ViewProject(cx + ox * at, cy + oy * at, z, gViewRotation);
    return {reach, {vp.screenX + (v.x - vp.viewX), vp.screenY + (v.y - vp.viewY)}};
}

class GateByEye : public ::testing::TestWithParam<uint8_t> {
protected:
    StandInGame game;
    Player player;

    void SetUp() override {
        GameFrame();
        ASSERT_TRUE(HarnessScenarioStart(0));  // Lakeside Meadow
        ASSERT_TRUE(player.Begin());
        gGameState.park.cash = 1000000;
    }
};

TEST_P(GateByEye, PathLaidWhereTheGateSeemsToEndLeadsGuestsIn) {
    Player::CoasterSite site;
    const uint8_t ride = player.CoasterPlace(site, RideTypeWoodenCoaster, "Wooden Ring.TD4", GetParam());
    ASSERT_NE(ride, 0xFF) << player.failure;
    ASSERT_EQ(site.direction, GetParam());
    // The gates, where the tool offers them beside the station's ends.
    ConstructionWindowOpenForRide(ride);
    StandInGame::ClickWidget(WindowFindByClass(WindowClassConstruction, 0), WidgetEntrance);
    const Tile first = site.origin, last = Plus(site.origin, site.direction, 1 - Player::DesignStationPieces());
    for (const Tile& station : {first, last}) construction_clicks::EntranceClick({station.x, station.y}, site.side, ride);
    ToolCancel();
    WindowCloseByClass(WindowClassConstruction, 0);
    const Ride& r = gGameState.rides[ride];
    const Tile gates[2] = {Plus(first, site.side), Plus(last, site.side)};
    ASSERT_EQ(r.stationEntrances[0], gates[0].x | gates[0].y << 8);
    ASSERT_EQ(r.stationExits[0], gates[1].x | gates[1].y << 8);

    // A path to each gate where its picture seems to end, its path side facing away.
    ViewTurnAway(site.side, GetParam() & 1);
    for (const Tile& g : gates) {
        const MapElement* gate = GateOn(g);
        ASSERT_NE(gate, nullptr);
        const PictureEnd end = GatePictureEnd(*gate, g, site.side);
        EXPECT_LT(end.reach, 48) << "the gate's picture covers ground past the tile in front of it";
        FootpathWindowOpen();
        construction_clicks::ClickAt(end.click);
        WindowCloseByClass(WindowClassFootpath, 0);
        const Tile front = Plus(g, site.side);
        EXPECT_NE(PathOn(front), nullptr) << "no path on the tile in front of the gate at " << g.x << "," << g.y;
    }

    RideSetStatusParams open{ride, RideStatusOpen};
    ASSERT_NE(Player::Run(GameCommandRideSetStatus, &open), GameCommandFailure);
    ParkSetOpenParams park{1};
    ASSERT_NE(Player::Run(GameCommandParkSetOpen, &park), GameCommandFailure);
    uint32_t ticks = 0;
    for (; ticks < MonthTicks && r.totalCustomers == 0; ++ticks) GameTick();
    EXPECT_GT(r.totalCustomers, 0u) << "nobody rode the coaster turned " << int(GetParam());
}

INSTANTIATE_TEST_SUITE_P(EveryTurn, GateByEye, ::testing::Range<uint8_t>(0, 4));

}  // namespace
