// Tests of building the paint list: entries per column in every rotation,
// quadrants, attachments, the buffer budget, tunnels and off-map tiles.
#include "PaintFixture.h"
#include "render/ViewportPaint.h"

namespace {

// The six bounds of an entry's box as one value, so a single EXPECT_EQ checks them all; the
// defaulted == compares field by field.
struct Box {
    int16_t x, y, z, xEnd, yEnd, zEnd;
    bool operator==(const Box&) const = default;
};

Box BoxOf(const PaintEntry& e) { return Box{e.boxX, e.boxY, e.boxZ, e.boxXEnd, e.boxYEnd, e.boxZEnd}; }

// One column over the tile at (2048, 2048), around the image's view position.
TEST_F(PaintTest, ColumnEntryListInEveryRotation) {
    // One expected result: the view rotation, the recipe the test painter follows, and the box,
    // screen position and quadrant its one entry must get.
    struct Case {
        uint8_t rotation;
        PaintRecipe recipe;
        Box box;
        int16_t screenX, screenY;
        uint16_t quadrant;
    };
    using R = PaintRecipe;
    // Row one: at rotation 0 a box at the tile's corner with lengths 32 and height -1 ends at 2048
    // + 32 - 1 = 2079 and z 16 - 1 = 15. Row eight: the box offset {-2, -2, 8} starts it at 2046,
    // and lengths 3 and 2 end it at 2048 and 2047.
    const Case cases[] = {
        {0, {R::Parent, 100, 0, 0, 16, 32, 32, -1, {}, false}, {2048, 2048, 16, 2079, 2079, 15}, 0, 2032, 128},
        {1, {R::Parent, 100, 0, 0, 16, 32, 32, -1, {}, false}, {2080, 2048, 16, 2048, 2079, 15}, -4128, -32, 127},
        {2, {R::Parent, 100, 0, 0, 16, 32, 32, -1, {}, false}, {2080, 2080, 16, 2048, 2048, 15}, 0, -2096, 126},
        {3, {R::Parent, 100, 0, 0, 16, 32, 32, -1, {}, false}, {2048, 2080, 16, 2079, 2048, 15}, 4128, -32, 127},
        {1, {R::Parent, 101, 8, 4, 40, 10, 6, 20, {}, false}, {2076, 2056, 40, 2070, 2065, 60}, -4132, -50, 127},
        {2, {R::WithBox, 101, 2, 3, 24, 4, 5, 7, {10, 12, 30}, false}, {2070, 2068, 30, 2066, 2063, 37}, 1, -2102, 126},
        {3, {R::WithBox, 100, 0, 0, 0, 32, 16, 5, {1, 2, 3}, false}, {2050, 2079, 3, 2065, 2047, 8}, 4128, -16, 127},
        {0, {R::WithBox, 102, 4, -4, 8, 3, 2, 1, {-2, -2, 8}, false}, {2046, 2046, 8, 2048, 2047, 9}, -8, 2040, 127},
    };
    // Placed once: each case repaints this same element, so only rotation and recipe change.
    MapElement* e = TestElementPlace(2048, 2048, 2, 0, ViewportInteractionScenery);
    for (const Case& c : cases) {
        // All cases share one test, so the trace names the failing case.
        SCOPED_TRACE(testing::Message() << "rotation " << (int)c.rotation << " image " << c.recipe.image);
        gViewRotation = c.rotation;
        gPaintRecipes = {c.recipe};
        // A 32-pixel column rounded down to a multiple of 32 around the expected position: -8 &
        // ~31 is -32, 1 & ~31 is 0.
        TargetSet(c.screenX & ~31, c.screenY - 64, 32, 128);
        // Reset per case so entries from an earlier rotation can't be counted for this one.
        PaintSessionReset();
        ViewportPaintTiles();
        auto entries = EntriesOf(e);
        // ASSERT rather than EXPECT: with no single entry there is nothing to compare, and the
        // test stops.
        ASSERT_EQ(entries.size(), 1u);
        const PaintEntry& p = *entries[0];
        EXPECT_EQ(p.image, c.recipe.image);
        EXPECT_EQ(BoxOf(p), c.box);
        EXPECT_EQ(p.screenX, c.screenX);
        EXPECT_EQ(p.screenY, c.screenY);
        EXPECT_EQ(p.quadrant, c.quadrant);
        EXPECT_EQ(p.kind, ViewportInteractionScenery);
        // The map position stays the tile's own in every rotation.
        EXPECT_EQ(p.mapX, 2048);
        EXPECT_EQ(p.mapY, 2048);
    }
}

TEST_F(PaintTest, RotationOneBoxRunsDownInX) {
    gViewRotation = 1;
    gPaintTileOrigin = {96, 64};  // frame origin of the tile at (64, 64)
    TargetSet(-4000, -4000, 8000, 8000);
    // Called directly: only the tile origin and the target decide the box.
    PaintEntry* p = PaintAddImageAsParent(100, 0, 0, 0, 32, 32, 0);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(BoxOf(*p), (Box{96, 64, 0, 64, 95, 0}));
}

// A tile far before the view's first quadrant clamps to 0, one far past the last to 255, and the
// lowest and highest quadrants used follow both.
TEST_F(PaintTest, QuadrantClampsAtBothEnds) {
    TargetSet(-20000, -20000, 40000, 40000);
    gPaintTileOrigin = {-100, 20};
    EXPECT_EQ(PaintAddImageAsParent(100, 0, 0, 0, 1, 1, 0)->quadrant, 0);
    gPaintTileOrigin = {4096, 4096};
    EXPECT_EQ(PaintAddImageAsParent(100, 0, 0, 0, 1, 1, 0)->quadrant, 255);
    EXPECT_EQ(gPaintQuadrantLowest, 0);
    EXPECT_EQ(gPaintQuadrantHighest, 255);
}

TEST_F(PaintTest, ChildAttachAndRefusedParents) {
    TargetSet(-100, -100, 200, 200);
    gPaintTileOrigin = {0, 0};
    // No last entry: a child becomes a parent.
    PaintEntry* parent = PaintAddImageAsChild(100, 0, 0, 0, 1, 1, 0);
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(gPaintQuadrants[0], parent);
    // The last entry is the parent, so this child hangs from it.
    PaintEntry* child = PaintAddImageAsChild(101, 0, 0, 0, 1, 1, 0);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(parent->child, child);
    EXPECT_EQ(child->next, nullptr);
    EXPECT_EQ(gPaintQuadrants[0], parent);  // a child is in no quadrant list

    // A refused child (outside the target) keeps the last entry.
    gPaintTileOrigin = {1000, 1000};
    // Refused: with the origin at (1000, 1000) the image falls outside the target.
    EXPECT_EQ(PaintAddImageAsChild(101, 0, 0, 0, 1, 1, 0), nullptr);
    EXPECT_EQ(gPaintLastEntry, child);
    // Attachments go to the last entry, still the earlier child.
    EXPECT_TRUE(PaintAttachImage(102, 3, 4));
    EXPECT_EQ(child->attached->image, 102u);
    EXPECT_EQ(child->attached->x, 3);

    // A refused parent clears it: attachments are refused, the next child is a parent.
    EXPECT_EQ(PaintAddImageAsParent(100, 0, 0, 0, 1, 1, 0), nullptr);
    EXPECT_FALSE(PaintAttachImage(102, 0, 0));
    gPaintTileOrigin = {0, 0};
    PaintEntry* again = PaintAddImageAsChild(100, 0, 0, 0, 1, 1, 0);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(gPaintQuadrants[0], again);

    // Unlinked: in no list, but the last entry.
    PaintEntry* loose = PaintAddImageUnlinked(100, 0, 0, 0, 1, 1, 0);
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(gPaintQuadrants[0], again);
    EXPECT_EQ(gPaintLastEntry, loose);
}

TEST_F(PaintTest, BufferBudgetRefusesAtTheSamePoint) {
    TargetSet(-100, -100, 200, 200);
    gPaintTileOrigin = {0, 0};
    int added = 0;
    while (PaintAddImageAsParent(100, 0, 0, 0, 1, 1, 0)) ++added;
    // Parents here are 48 bytes apart (3998 × 48 = 191,904), so the 4000th would start at 191,952;
    // the attachment and text asked for next start there too and are refused.
    EXPECT_EQ(added, 3999);  // the last one starts at 191,904, below the 191,936 limit
    EXPECT_FALSE(PaintAttachImage(101, 0, 0));
    EXPECT_EQ(PaintAddText(1, std::vector<uint8_t>(12).data(), nullptr, 0, 0), nullptr);

    PaintSessionReset();
    for (int i = 0; i < 3998; ++i) ASSERT_NE(PaintAddImageAsParent(100, 0, 0, 0, 1, 1, 0), nullptr);
    int attached = 0;
    while (PaintAttachImage(101, 0, 0)) ++attached;
    // Attachments are 12 bytes apart; a fourth would start at 191,940, not below 191,936.
    EXPECT_EQ(attached, 3);  // at 191,904, 191,916 and 191,928
    PaintListSort();         // the head still fits
    int chained = 0;
    // Sorting links every parent after the head: all 3998 are chained.
    for (PaintEntry* e = gPaintSortHead->next; e; e = e->next) ++chained;
    EXPECT_EQ(chained, 3998);
}

// Reset clears the track's remembered entry as well as the last entry, so neither points into an
// earlier session's entries.
TEST_F(PaintTest, SessionResetClearsTheLastTrackEntry) {
    TargetSet(-100, -100, 200, 200);
    gPaintTileOrigin = {0, 0};
    gLastTrackPaintEntry = PaintAddImageAsParent(100, 0, 0, 0, 1, 1, 0);
    ASSERT_NE(gLastTrackPaintEntry, nullptr);
    PaintSessionReset();
    EXPECT_EQ(gLastTrackPaintEntry, nullptr);
    EXPECT_EQ(gPaintLastEntry, nullptr);
}

TEST_F(PaintTest, TunnelListsHoldThirtyTwo) {
    PaintTileStateReset(64, 64);
    // Thirty-two fit; the 33rd is refused and leaves the count at 32.
    for (int i = 0; i < 32; ++i) EXPECT_TRUE(TunnelListAdd(TunnelListA, (uint8_t)i, 1));
    EXPECT_FALSE(TunnelListAdd(TunnelListA, 40, 2));
    EXPECT_EQ(gTunnelLists[TunnelListA].count, 32);
    EXPECT_EQ(gTunnelLists[TunnelListA].entries[31].height, 31);
    // The slot after the last stays 0xFF in height and kind, and list B is untouched.
    EXPECT_EQ(gTunnelLists[TunnelListA].entries[32].height, 0xFF);
    EXPECT_EQ(gTunnelLists[TunnelListA].entries[32].kind, 0xFF);
    EXPECT_EQ(gTunnelLists[TunnelListB].count, 0);
    EXPECT_EQ(gTunnelLists[TunnelListB].entries[0].height, 0xFF);
}

// The first recipe moves the map position to 32 × 7 = 224; its entry records 224, yet the second
// element on the same tile is still painted at 2048, so the position is put back between elements.
TEST_F(PaintTest, MapPositionIsRestoredAfterEachElement) {
    using R = PaintRecipe;
    gPaintRecipes = {{R::Parent, 100, 0, 0, 16, 32, 32, -1, {}, true}, {R::Parent, 101, 0, 0, 48, 32, 32, -1, {}, false}};
    TestElementPlace(2048, 2048, 6, 0, ViewportInteractionScenery);
    TestElementPlace(2048, 2048, 10, 1, ViewportInteractionScenery);
    MapElement* first = MapGetTileElements(2048, 2048);  // both before the land (base 20)
    MapElement* second = first + 1;
    ASSERT_EQ(second->data[3], 1);
    TargetSet(-32, 1900, 64, 200);
    PaintSessionReset();
    TilePaint(2048, 2048);
    ASSERT_EQ(EntriesOf(first).size(), 1u);
    ASSERT_EQ(EntriesOf(second).size(), 1u);
    EXPECT_EQ(EntriesOf(first)[0]->mapX, 224);
    EXPECT_EQ(EntriesOf(second)[0]->mapX, 2048);
    EXPECT_EQ(EntriesOf(second)[0]->mapY, 2048);
}

TEST_F(PaintTest, OffMapTilesCallNoPainter) {
    // Added after SetUp's load, so the images are loaded again.
    images.Add(ImageOffMapTile, 64, 32, -32, 0, 0, std::vector<uint8_t>(64 * 32, 9));
    ASSERT_TRUE(images.Load());
    TestElementPlace(0, 64, 6, 0, ViewportInteractionScenery);  // the border ring
    gPaintRecipes = {{PaintRecipe::Parent, 100, 0, 0, 16, 32, 32, -1, {}, false}};
    TargetSet(-96, -64, 192, 200);
    PaintSessionReset();
    TilePaint(0, 64);
    TilePaint(-32, 0);
    // The test painter records a target first thing on every call, so an empty record means it was
    // never called for either tile.
    EXPECT_TRUE(gPaintTargetsSeen.empty());
    int offMap = 0;
    for (const PaintEntry* head : gPaintQuadrants)
        for (const PaintEntry* p = head; p; p = p->next) {
            EXPECT_EQ(p->image, ImageOffMapTile);
            EXPECT_EQ(p->boxZ, 16);
            EXPECT_EQ(p->kind, ViewportInteractionNone);
            ++offMap;
        }
    // One off-map entry per tile: the border ring and the tile at (-32, 0).
    EXPECT_EQ(offMap, 2);
}

// Twenty-four elements down the diagonal fill a tall view. The painter's recorded targets show the
// view painted in two bands: 384 rows from the top at 1800, then the rest from 1800 + 384 = 2184,
// which at height 800 is 416 rows, more than the first band.
TEST_F(PaintTest, TallPartsArePaintedInTwoBands) {
    for (int k = 0; k < 24; ++k) TestElementPlace(2048 + 32 * k, 2048 + 32 * k, 6, 0, ViewportInteractionScenery);
    for (int height : {500, 800}) {
        gPaintTargetsSeen.clear();
        Viewport vp{32, (uint16_t)height, 0, 0, 0, 1800, 32, (uint16_t)height, 0, 0};
        std::vector<uint8_t> pixels(32 * height);
        DrawTarget screen{pixels.data(), 0, 0, 32, (uint16_t)height, 0, 0};
        ViewportPaint(vp, screen);
        std::vector<std::pair<int, int>> bands;
        // The painter runs once per element in a band, so repeated identical targets merge into
        // one band.
        for (const PaintRect& r : gPaintTargetsSeen) {
            std::pair<int, int> band{r.top, r.bottom - r.top};
            if (bands.empty() || bands.back() != band) bands.push_back(band);
        }
        std::vector<std::pair<int, int>> expected = {{1800, 384}, {2184, height - 384}};
        EXPECT_EQ(bands, expected) << height;
    }
}

}  // namespace
