// Which way a stall serves and which way a ride gate opens, as a player sees
// them in the main view: every shop facing each of the four ways with a path
// at its counter, the gates with a path at their open end, and, read from
// drawn frames, the awning on the edge the game serves from and the gate's
// threshold on the side a path joins, and nothing of it past the tile there.
#include "tests/StandInSet.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>
#include "datagen/DatagenSolid.h"
#include "datagen/DatagenStallModel.h"
#include "engine/PathElement.h"
#include "render/ViewportPaint.h"
#include "rides/RideTables.h"
#include "rides/Track.h"
#include "rides/TrackElement.h"
#include "tests/FrameCheck.h"
#include "tests/LandPaintFixture.h"
#include "trackdraw/TrackPaintBlocks.h"
#include "world/Entrance.h"
#include "world/MapInit.h"

namespace {

constexpr int16_t Step[4][2] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};  // a tile in each map direction

// Flat land around (64, 64) with rides of the stall types and one tracked
// ride for the gates, painted by the game's own element painters.
struct ServingScene {
    ServingScene() {
        EXPECT_TRUE(StandInImagesLoad());
        std::memset(&gGameState, 0, sizeof gGameState);
        SpritesReset();
        MapInit();
        gMapSelection = MapSelection{};
        gViewRotation = 0;
        for (int ty = 40; ty <= 90; ++ty)
            for (int tx = 40; tx <= 90; ++tx) LandPaintTest::LandSet(tx, ty, 4, 0);
        for (int i = 0; i < StallRideTypeCount; ++i) RideSet((uint8_t)i, StallRideTypes[i], 24);
        RideSet(StallRideTypeCount, RideTypeWoodenCoaster, 0);
    }
    ~ServingScene() {
        ImageDataUnload();
        gViewRotation = 0;
    }
    static void RideSet(uint8_t index, uint8_t type, uint8_t colour) {
        Ride& ride = gGameState.rides[index];
        ride.type = type;
        ride.trackMainColour = colour;
        for (int s = 0; s < 4; ++s) ride.stationEntrances[s] = ride.stationExits[s] = 0xFFFF;
    }
    static MapElement* Insert(int tx, int ty, uint8_t type, uint8_t direction, uint8_t clearance) {
        MapElement* e = MapElementInsert(tx * 32, ty * 32, 4, 0x0F);
        EXPECT_NE(e, nullptr);
        e->typeDirection = (uint8_t)(type << 2 | direction);
        e->clearanceHeight = (uint8_t)(4 + clearance);
        return e;
    }
    static void Stall(int tx, int ty, uint8_t ride, uint8_t direction) {
        MapElement* e = Insert(tx, ty, MapElementTypeTrack, direction, 12);
        const uint8_t type = gGameState.rides[ride].type;
        e->data[0] = (uint8_t)RideTypeTrackPreviewTable[type].firstPiece;
        e->data[3] = ride;
    }
    static void Gate(int tx, int ty, uint8_t kind, uint8_t direction) {
        MapElement* e = Insert(tx, ty, MapElementTypeEntrance, direction, RideGateClearance(kind == EntranceKindRideExit));
        e->data[0] = kind;
        e->data[3] = StallRideTypeCount;
    }
    // A level path (not a queue) with no edges joined.
    static void Path(int tx, int ty) {
        MapElement* e = Insert(tx, ty, MapElementTypePath, 0, 4);
        e->data[0] = 1 << 4;
        e->data[3] = 0xFF;
    }
    static void Clear() {
        for (int ty = 40; ty <= 90; ++ty)
            for (int tx = 40; tx <= 90; ++tx)
                for (bool removed = true; removed;) {
                    removed = false;
                    for (MapElement* e = MapGetTileElements(tx * 32, ty * 32); e; ++e) {
                        if (MapElementTypeOf(*e) != MapElementTypeSurface) {
                            MapElementRemove(e);
                            removed = true;
                            break;
                        }
                        if (MapElementIsLast(*e)) break;
                    }
                }
    }
    static std::vector<uint8_t> Frame(int width, int height, int32_t x, int32_t y) {
        std::vector<uint8_t> screen((size_t)width * (size_t)height, 0);
        DrawTarget target{screen.data(), 0, 0, (uint16_t)width, (uint16_t)height, 0, 0};
        Viewport vp{(uint16_t)width, (uint16_t)height, 0, 0, 0, 0, (uint16_t)width, (uint16_t)height, 0, 0};
        ViewPoint at = ViewportCentreOn(vp, x, y, 32);
        vp.viewX = (int16_t)at.x;
        vp.viewY = (int16_t)at.y;
        ViewportPaint(vp, target);
        return screen;
    }
    template <class Fn>
    static std::vector<uint8_t> Bare(uint8_t kind, Fn frame) {
        return FrameWithoutElements({kind}, frame);
    }
};

// Where, on screen, the pixels that set a frame apart from its bare baseline
// and pass a test lie: their mean position and count.
struct Spot {
    double x = 0, y = 0;
    int n = 0;
};
template <class Pick>
Spot SpotOf(const std::vector<uint8_t>& frame, const std::vector<uint8_t>& bare, int width, Pick pick) {
    Spot s;
    for (size_t i = 0; i < frame.size(); ++i)
        if (frame[i] != bare[i] && pick(frame[i], (int)(i % (size_t)width), (int)(i / (size_t)width))) {
            s.x += (double)(i % (size_t)width);
            s.y += (double)(i / (size_t)width);
            ++s.n;
        }
    if (s.n) s.x /= s.n, s.y /= s.n;
    return s;
}

// The screen direction of each view-frame side (0 -a, 1 +b, 2 +a, 3 -b).
constexpr double SideOnScreen[4][2] = {{1, -0.5}, {1, 0.5}, {-1, 0.5}, {-1, -0.5}};

// Given, for each of the four view-frame sides a thing was turned to face,
// where its marked part lay from the middle of its tile (the frame's centre), the side each offset points to
// most once the part common to all four (its height) is taken away.
std::vector<int> SidesPointedAt(const Spot (&offsets)[4]) {
    double mx = 0, my = 0;
    for (const Spot& o : offsets) mx += o.x / 4, my += o.y / 4;
    std::vector<int> out;
    for (const Spot& o : offsets) {
        int best = -1;
        double bestDot = -1e9;
        for (int side = 0; side < 4; ++side) {
            const double dot = (o.x - mx) * SideOnScreen[side][0] + (o.y - my) * SideOnScreen[side][1];
            if (dot > bestDot) bestDot = dot, best = side;
        }
        out.push_back(best);
    }
    return out;
}

}  // namespace

// Every shop in the default view, its four directions from left to right, a
// path on the edge it serves.
TEST(StallServingSideTest, EveryShopFacingEachWayShowsItsCounterToThePath) {
    ServingScene scene;
    for (int i = 0; i < StallRideTypeCount; ++i)
        for (uint8_t d = 0; d < 4; ++d) {
            const int tx = 48 + 3 * d, ty = 46 + 3 * i;
            ServingScene::Stall(tx, ty, (uint8_t)i, d);
            if (StallRideTypes[i] != RideTypeInformationKiosk) ServingScene::Path(tx + Step[d][0], ty + Step[d][1]);
        }
    const int w = 1400, h = 820;
    const auto frame = [&] { return ServingScene::Frame(w, h, 52 * 32 + 16, 61 * 32 + 16); };
    FrameHashExpect("StallServingSides", w, h, frame(), ServingScene::Bare(MapElementTypeTrack, frame), 0xbc0719ff3108d669ull);
}

// Ride entrances (front row) and exits (back row) facing each way, a path at
// the open end of each.
TEST(StallServingSideTest, RideGatesOpenOntoTheirPaths) {
    ServingScene scene;
    for (uint8_t kind = 0; kind < 2; ++kind)
        for (uint8_t d = 0; d < 4; ++d) {
            const int tx = 60 + 3 * d, ty = 66 - 3 * kind;
            ServingScene::Gate(tx, ty, kind, d);
            ServingScene::Path(tx - Step[d][0], ty - Step[d][1]);
        }
    const int w = 520, h = 320;
    const auto frame = [&] { return ServingScene::Frame(w, h, 64 * 32 + 16, 65 * 32); };
    FrameHashExpect("RideGates", w, h, frame(), ServingScene::Bare(MapElementTypeEntrance, frame), 0x45ecdbf899b7705aull);
}

// The awning stands on the edge the game serves from (the edge a path joins
// the stall at), for every shop with one serving side, every direction and
// every view rotation: its light stripes lie that way from the stall's middle.
TEST(StallServingSideTest, AwningLiesOnTheEdgeTheStallServesFrom) {
    ServingScene scene;
    const uint8_t sides = TrackElementTileFlags(TrackStallBase, 0) & 0x0F;
    ASSERT_EQ(sides & (sides - 1), 0) << "a stall serves from one edge";
    const uint8_t serving = (uint8_t)std::countr_zero(sides);
    const int w = 200, h = 200;
    for (int i = 0; i < StallRideTypeCount; ++i) {
        if (StallRideTypes[i] == RideTypeInformationKiosk) continue;
        for (uint8_t rotation = 0; rotation < 4; ++rotation) {
            gViewRotation = rotation;
            Spot offsets[4];
            for (uint8_t d = 0; d < 4; ++d) {
                ServingScene::Clear();
                ServingScene::Stall(64, 64, (uint8_t)i, d);
                const auto frame = [&] { return ServingScene::Frame(w, h, 64 * 32 + 16, 64 * 32 + 16); };
                const std::vector<uint8_t> drawn = frame(), bare = ServingScene::Bare(MapElementTypeTrack, frame);
                const Spot awning = SpotOf(drawn, bare, w, [](uint8_t c, int, int) { return StallAwningColourIs(c); });
                ASSERT_GT(awning.n, 20) << "type " << int(StallRideTypes[i]) << " d" << int(d) << " rotation " << int(rotation);
                offsets[d] = {awning.x - w / 2, awning.y - h / 2, awning.n};
            }
            const std::vector<int> pointed = SidesPointedAt(offsets);
            for (uint8_t d = 0; d < 4; ++d)
                EXPECT_EQ(pointed[d], (d + serving + rotation) & 3)
                    << "type " << int(StallRideTypes[i]) << " facing " << int(d) << " in rotation " << int(rotation);
        }
    }
}

// Where a pixel of a frame (centred as ServingScene::Frame centres it) meets
// the ground at height z: the world point under it, by undoing the view's
// projection.
struct Ground {
    double x, y;
};
Ground GroundUnder(int px, int py, int width, int height, int32_t cx, int32_t cy, int32_t z) {
    Viewport vp{(uint16_t)width, (uint16_t)height, 0, 0, 0, 0, (uint16_t)width, (uint16_t)height, 0, 0};
    const ViewPoint at = ViewportCentreOn(vp, cx, cy, 32);
    const double sx = at.x + px + 0.5, h = 2.0 * (at.y + py + 0.5 + z);
    switch (gViewRotation & 3) {
    case 0: return {(h - sx) / 2, (h + sx) / 2};
    case 1: return {(-sx - h) / 2, (-sx + h) / 2};
    case 2: return {(sx - h) / 2, (-sx - h) / 2};
    default: return {(sx + h) / 2, (sx - h) / 2};
    }
}

// A gate at (64, 64) facing d, framed alone; calls see(ground out, ground
// across, colour) for every pixel of its picture, with the ground point taken
// at height z above the gate's base and measured from the middle of its tile
// along its path side and across it.
template <class See>
void GatePixels(uint8_t kind, uint8_t d, int32_t lift, See see) {
    const int w = 240, h = 240;
    const int32_t cx = 64 * 32 + 16, cy = 64 * 32 + 16;
    ServingScene::Clear();
    ServingScene::Gate(64, 64, kind, d);
    const auto frame = [&] { return ServingScene::Frame(w, h, cx, cy); };
    const std::vector<uint8_t> drawn = frame(), bare = ServingScene::Bare(MapElementTypeEntrance, frame);
    const int16_t* out = Step[(d + 2) & 3];
    for (size_t p = 0; p < drawn.size(); ++p) {
        if (drawn[p] == bare[p]) continue;
        const Ground g = GroundUnder((int)(p % (size_t)w), (int)(p / (size_t)w), w, h, cx, cy, 16 + lift);
        const double dx = g.x - cx, dy = g.y - cy;
        see(dx * out[0] + dy * out[1], dx * -out[1] + dy * out[0], drawn[p]);
    }
}

// Calls check(kind, direction, what is seen) for an entrance and an exit
// facing each way, in every view rotation.
template <class Check>
void EveryGateView(Check check) {
    for (uint8_t kind = 0; kind < 2; ++kind)
        for (uint8_t d = 0; d < 4; ++d)
            for (uint8_t rotation = 0; rotation < 4; ++rotation) {
                gViewRotation = rotation;
                check(kind, d, std::string(kind ? "exit" : "entrance") + " facing " + std::to_string(d) +
                                   " in rotation " + std::to_string(rotation));
            }
}

// Seen from any side, a gate shows over no ground past the tile in front of
// its open end, where the player lays its path.
TEST(StallServingSideTest, GateShowsOverNoGroundPastTheTileInFront) {
    ServingScene scene;
    EveryGateView([](uint8_t kind, uint8_t d, const std::string& seen) {
        double reach = -1e9;
        int pixels = 0;
        GatePixels(kind, d, 0, [&](double out, double, uint8_t) { reach = std::max(reach, out), ++pixels; });
        EXPECT_GT(pixels, 200);
        // The tile in front spans 16 to 48 out from the gate tile's middle.
        EXPECT_LT(reach, 48) << seen;
    });
}

// Seen from any side, a gate leans little over the tiles beside it: a tall
// part's height carries it up the screen over the ground beside the gate,
// and players laid the path on the tile in front of its neighbour, taking
// that for where the gate ends.
TEST(StallServingSideTest, GateLeansLittleOverTheTilesBesideIt) {
    ServingScene scene;
    EveryGateView([](uint8_t kind, uint8_t d, const std::string& seen) {
        double lean = 0;
        GatePixels(kind, d, 0, [&](double, double across, uint8_t) { lean = std::max(lean, std::abs(across)); });
        // The tiles beside it begin 16 across from the gate tile's middle.
        EXPECT_LT(lean, 16 + 14) << seen;
    });
}

// The open end is marked on the ground: a yellow threshold across the gate's
// edge on its path side shows in every view.
TEST(StallServingSideTest, GateMarksItsPathSideOnTheGround) {
    ServingScene scene;
    std::vector<bool> yellow(256, false);
    for (int shade = 0; shade < 16; ++shade) yellow[InkShade(Ink::Yellow, shade)] = true;
    EveryGateView([&](uint8_t kind, uint8_t d, const std::string& seen) {
        int edge = 0;
        GatePixels(kind, d, 1, [&](double out, double across, uint8_t c) {
            edge += yellow[c] && std::abs(across) <= 12 && out > 10 && out < 17;
        });
        EXPECT_GT(edge, 12) << seen;
    });
}
