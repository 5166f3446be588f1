// Tests of picking in a view (what lies under a point) and of converting
// screen to map positions.
#include "PaintFixture.h"
#include "engine/TileQueries.h"
#include "render/PaintPick.h"
#include "ui/ScreenPick.h"
#include "render/ViewportPaint.h"

namespace {

// Tile (2048, 2048): a land-like image (32 x 32, kind Surface) and a small
// scenery image in front of it (16 x 16); tile (2080, 2048): a wall image.
// The viewport shows view (-32, 2016) at screen (0, 0), so screen (32, 32)
// is view (0, 2048).
class ViewportPickTest : public PaintTest {
protected:
    Viewport vp{64, 64, 0, 0, -32, 2016, 64, 64, 0, 0};
    void SetUp() override {
        PaintTest::SetUp();
        using R = PaintRecipe;
        gPaintRecipes = {
            {R::Parent, 100, 16, 16, 16, 32, 32, -1, {}, false},  // screen (0, 2048)
            {R::Parent, 102, 16, 16, 24, 4, 4, 8, {}, false},     // screen (0, 2040)
            {R::Parent, 103, 16, 16, 16, 4, 4, 8, {}, false},     // screen (-32, 2064)
        };
        // The last argument is the interaction kind, and the pick test reads it back from data[2]
        // of the picked element, so each placed element carries its own kind there.
        TestElementPlace(2048, 2048, 6, 0, ViewportInteractionSurface);
        TestElementPlace(2048, 2048, 8, 1, ViewportInteractionScenery);
        TestElementPlace(2080, 2048, 6, 2, ViewportInteractionWall);
        // The loop has no bound of its own: it relies on the tile holding at least one element.
        // The break comes after the surface check, so the last element of the run is examined too.
        for (MapElement* e = MapGetTileElements(2048, 2048);; ++e) {
            if (MapElementTypeOf(*e) == MapElementTypeSurface) {
                e->baseHeight = 4;  // flat land at z 16
                e->data[0] = 0;
            }
            if (MapElementRunEnds(e)) break;
        }
    }
};

// Traced through the cases, a set mask bit hides one kind: bit 0 hides the surface (0xFFFE), bit 4
// hides scenery (0xFFEF), bit 8 hides the wall (0x0100), and 0xFFFF hides all three. At (32, 26)
// the scenery lies in front of the land, so it wins unless it is masked.
TEST_F(ViewportPickTest, PointAndMaskGiveKindAndTile) {
    struct Case {
        int32_t x, y;
        uint16_t mask;
        uint8_t kind;
        int16_t mapX, mapY;
    };
    const Case cases[] = {
        {32, 26, 0x0000, ViewportInteractionScenery, 2048, 2048},
        {32, 26, 0xFFFE, ViewportInteractionSurface, 2048, 2048},
        {32, 26, 0xFFEF, ViewportInteractionScenery, 2048, 2048},
        {32, 26, 0xFFFF, 0, 0, 0},
        {32, 40, 0x0000, ViewportInteractionSurface, 2048, 2048},
        {0, 48, 0x0000, ViewportInteractionWall, 2080, 2048},
        {0, 48, 0x0100, 0, 0, 0},
        {60, 4, 0x0000, 0, 0, 0},
        {64, 32, 0x0000, 0, 0, 0},  // outside the viewport
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " mask " << c.mask);
        PickResult r = ViewportPickAt(vp, c.x, c.y, c.mask);
        EXPECT_EQ(r.kind, c.kind);
        // Kind 0 means nothing was picked, so no map position or element is checked for it.
        if (c.kind) {
            EXPECT_EQ(r.mapX, c.mapX);
            EXPECT_EQ(r.mapY, c.mapY);
            ASSERT_NE(r.element, nullptr);
            // The element pointer must lead back to the placed element whose data[2] holds the
            // kind it was placed with, not just to some element on the tile.
            EXPECT_EQ(static_cast<MapElement*>(r.element)->data[2], c.kind);
        }
    }
}

// Each pick must use the flags of the viewport passed to it, not those left behind by the last
// paint. Painting with vp and then picking in hidden still finds nothing, and the reverse order
// still finds the scenery.
TEST_F(ViewportPickTest, PickUsesThePickedViewportsFlags) {
    Viewport hidden = vp;
    hidden.flags = ViewFlagInvisibleSupports;  // the test painter draws nothing with it
    std::vector<uint8_t> pixels(64 * 64);
    DrawTarget screen{pixels.data(), 0, 0, 64, 64, 0, 0};

    ViewportPaint(vp, screen);  // leaves flags 0 behind
    EXPECT_EQ(ViewportPickAt(hidden, 32, 26, 0).kind, 0);
    ViewportPaint(hidden, screen);
    EXPECT_EQ(ViewportPickAt(vp, 32, 26, 0).kind, ViewportInteractionScenery);
}

TEST_F(ViewportPickTest, ScreenToMapOnTheLand) {
    // Screen (32, 32) is view (0, 2048), which on flat land at z 16 is map (2064, 2064). That lies
    // 16 units into tile (2048, 2048) on both axes, so its offset is (16, 16). TileQuarterOf(16,
    // 16, true) gives 4 and TileEdgeOf(16, 16) gives 2, matching the checks below.
    MapPoint p = ViewportScreenToMapIn(vp, 32, 32);
    EXPECT_EQ(p.x, 2064);
    EXPECT_EQ(p.y, 2064);
    TilePart q = ViewportScreenToTileQuarterIn(vp, 32, 32, true);
    EXPECT_EQ(q.x, 2048);
    EXPECT_EQ(q.y, 2048);
    EXPECT_EQ(q.part, 4);
    TilePart edge = ViewportScreenToTileEdgeIn(vp, 32, 32);
    EXPECT_EQ(edge.part, 2);
    // A point on no land.
    EXPECT_EQ(ViewportScreenToMapIn(vp, 60, 4).x, MapPointNone);
    EXPECT_EQ(ViewportScreenToTileQuarterIn(vp, 60, 4, true).x, MapPointNone);
    // No window anywhere yet: nothing.
    EXPECT_EQ(ViewportScreenToMap(32, 32).x, MapPointNone);
    EXPECT_EQ(ViewportPickAtScreenPoint(32, 26, 0).kind, 0);
}

TEST_F(ViewportPickTest, ScreenToMapAtHeight) {
    // View (0, 2048) at height 16 is world (2064, 2064).
    MapPoint p = ViewportScreenToMapAtHeightIn(vp, 32, 32, 16);
    EXPECT_EQ(p.x, 2064);
    EXPECT_EQ(p.y, 2064);
    // Moving the view far down puts screen (32, 32) where no map position can be found at height
    // 0.
    Viewport far = vp;
    far.viewY = 5000;
    EXPECT_EQ(ViewportScreenToMapAtHeightIn(far, 32, 32, 0).x, MapPointNone);
}

TEST(ViewConversions, InverseProjectionUndoesTheProjection) {
    // The round trip must land on the same map point for all four rotations at the same height.
    for (uint8_t rotation = 0; rotation < 4; ++rotation) {
        ViewPoint v = ViewProject(2058, 2054, 16, rotation);
        MapPoint p = ViewInverseProject(v.x, v.y, 16, rotation);
        EXPECT_EQ(p.x, 2058) << (int)rotation;
        EXPECT_EQ(p.y, 2054) << (int)rotation;
    }
}

TEST(ViewConversions, QuartersAndEdges) {
    struct Quarter {
        int dx, dy;
        bool centre;
        uint8_t quarter;
    };
    // The offsets lie within a 32-unit tile. With centre set, points near the middle give 4.
    // Without it, the same (16, 16) falls into quarter 3.
    for (const Quarter& c : {Quarter{16, 16, true, 4}, Quarter{17, 16, true, 4}, Quarter{24, 30, true, 0},
                             Quarter{24, 2, true, 1}, Quarter{16, 16, false, 3}, Quarter{8, 8, false, 2},
                             Quarter{24, 16, false, 0}})
        EXPECT_EQ(TileQuarterOf(c.dx, c.dy, c.centre), c.quarter) << c.dx << "," << c.dy;
    struct Edge {
        int dx, dy;
        uint8_t edge;
    };
    // The exact centre (16, 16) resolves to edge 2, the same result the viewport test gets for
    // screen (32, 32).
    for (const Edge& c : {Edge{20, 5, 3}, Edge{30, 20, 2}, Edge{5, 20, 0}, Edge{10, 28, 1}, Edge{16, 16, 2}})
        EXPECT_EQ(TileEdgeOf(c.dx, c.dy), c.edge) << c.dx << "," << c.dy;
}

}  // namespace
