// Tests of the footpath painter: surfaces by edges, corners and slope,
// railings, additions, queue banners, tunnels and supports, height marks.
#include "PathPaintFixture.h"
#include "world/FootpathPaint.h"

namespace {

// Path type values as PathPlace takes them.
constexpr uint8_t Tarmac = 1, Queue = 0;

// The first entry painted for a path is its surface; its image offset follows the edge and corner
// bits turned by the view rotation, and its box follows which edges are open.
TEST_F(PathPaintTest, SurfaceImageAndBoxByEdgesCornersSlopeAndRotation) {
    struct Case {
        const char* name;
        uint8_t type, edgesCorners, slope, r;
        bool landDrawn;
        uint16_t flags;
        uint32_t image;
        // Start corner (a0, b0) and end (a1, b1) in the unrotated frame; e.g. "two opposite edges"
        // runs 0 to 32 along a and is inset 3 on each side along b.
        int16_t a0, b0, a1, b1;  // box in the frame, exclusive end
    };
    // Rotation turns the edge bits: 0x05 at r=1 reads as 0x0A, hence offset 10 and the box
    // swapped. Corner bit 0x10 counts only with both its edges (0x13 gives 20), while 0x11 falls
    // back to offset 1.
    const Case cases[] = {
        {"two opposite edges", Tarmac, 0x05, 0, 0, true, 0, ImagePathTarmac + 5, 0, 3, 32, 29},
        {"turned once", Tarmac, 0x05, 0, 1, true, 0, ImagePathTarmac + 10, 3, 0, 29, 32},
        {"no edges", Tarmac, 0x00, 0, 0, true, 0, ImagePathTarmac + 0, 3, 3, 29, 29},
        {"all edges and corners", Tarmac, 0xFF, 0, 0, true, 0, ImagePathTarmac + 50, 0, 0, 32, 32},
        {"one corner filled", Tarmac, 0x13, 0, 0, true, 0, ImagePathTarmac + 20, 0, 3, 29, 32},
        {"the same corner turned", Tarmac, 0x13, 0, 1, true, 0, ImagePathTarmac + 21, 3, 3, 32, 32},
        {"corner without its edges", Tarmac, 0x11, 0, 0, true, 0, ImagePathTarmac + 1, 0, 3, 29, 29},
        {"sloped", Tarmac, 0x0A, 0x04 | 1, 2, true, 0, ImagePathTarmac + 16 + 3, 3, 0, 29, 32},
        {"land not drawn", Tarmac, 0x05, 0, 0, false, 0, ImagePathTarmac + 5, 3, 3, 29, 29},
        {"queue", Queue, 0x05, 0, 0, true, 0, ImagePathQueue + 5, 0, 3, 32, 29},
        {"underground above the land", 2, 0x05, 0, 0, true, ViewFlagUnderground, ImagePathDirtUnderground + 5, 0, 3,
         32, 29},
        {"tiled", 5, 0x0F, 0, 3, true, 0, ImagePathTiled + 15, 0, 0, 32, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LandSet(8, (c.slope & 4) ? 0x09 : 0);  // flush with the land either way
        MapElement* path = PathPlace(8, c.type, c.edgesCorners, c.slope);
        Paint(*path, c.r, c.landDrawn, c.flags);
        // Only the entries this path added, in paint order; the surface is first.
        auto added = Added(path);
        ASSERT_FALSE(added.empty());
        const PaintEntry& e = *added[0];
        EXPECT_EQ(e.image, c.image);
        EXPECT_EQ(e.kind, ViewportInteractionFootpath);
        // Every case here, sloped ones too, expects a flat box at 33.
        EXPECT_EQ(e.boxZ, 33);
        EXPECT_EQ(e.boxZEnd, 33);
        // The start is rotated into the view frame; the end is checked only at r=0, where no
        // rotation applies, and the exclusive end needs the minus one.
        const ViewPoint start = ViewFrameRotate(c.a0, c.b0, c.r);
        EXPECT_EQ(e.boxX, gPaintTileOrigin.x + start.x);
        EXPECT_EQ(e.boxY, gPaintTileOrigin.y + start.y);
        if (c.r == 0) {
            EXPECT_EQ(e.boxXEnd, TileX + c.a1 - 1);
            EXPECT_EQ(e.boxYEnd, TileY + c.b1 - 1);
        }
        // Removed so the next case places its own path on an empty tile.
        MapElementRemove(path);
    }
}

TEST_F(PathPaintTest, CornerSurfacesMatchTheirEdgesAndCorners) {
    // Each corner image stands for exactly one combination, and only where both edges of the corner exist.
    std::set<uint8_t> offsets;
    // All 256 edge and corner bytes. Offsets below 20 are plain edge images equal to the low
    // nibble, so stray corner bits are ignored.
    for (int i = 0; i < 256; i++) {
        uint8_t o = FootpathSurfaceImageOffset((uint8_t)i);
        if (o < 20) {
            EXPECT_EQ(o, i & 15) << i;
            continue;
        }
        // Each corner image must come from a single byte.
        EXPECT_TRUE(offsets.insert(o).second) << i;
        for (int c = 0; c < 4; c++)
            if (i & (0x10 << c)) {
                // Corner c needs edges c and c+1 modulo 4; e.g. corner bit 0x10 needs 0x01 | 0x02
                // = 0x03.
                const int both = (1 << c) | (1 << ((c + 1) & 3));
                EXPECT_EQ(i & both, both) << i;
            }
    }
    // The number of distinct corner images the cases must reach.
    EXPECT_EQ(offsets.size(), 31u);
}

// A path above the land gets a base image drawn first with the surface as its child at the same
// box height, but only at zoom 0, above ground and with the land drawn.
TEST_F(PathPaintTest, RaisedPathStandsOnItsBaseAtZoomZeroOnly) {
    struct Case {
        const char* name;
        uint8_t edges, slope, r;
        uint16_t zoom, flags;
        bool landDrawn;
        // 0 means no base is expected, so the surface comes first with no child.
        uint32_t base;  // 0: none
    };
    const Case cases[] = {
        {"flat along a", 0x05, 0, 0, 0, 0, true, 0x20265889},
        {"flat along b", 0x0A, 0, 0, 0, 0, true, 0x2026588A},
        {"sloped", 0x0A, 0x04 | 1, 1, 0, 0, true, 0x2026588B + 2},
        {"zoom 1", 0x05, 0, 0, 1, 0, true, 0},
        {"underground", 0x05, 0, 0, 0, ViewFlagUnderground, true, 0},
        {"land not drawn", 0x05, 0, 0, 0, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapElement* path = PathPlace(16, Tarmac, c.edges, c.slope);
        Paint(*path, c.r, c.landDrawn, c.flags, c.zoom);
        auto added = Added(path);
        ASSERT_GE(added.size(), 1u);
        if (c.base) {
            ASSERT_GE(added.size(), 2u);
            EXPECT_EQ(added[0]->image, c.base);
            EXPECT_EQ(added[0]->child, added[1]);
            EXPECT_EQ(added[1]->boxZ, added[0]->boxZ);
        } else {
            // Masks off the flag bits so only the image number is compared.
            EXPECT_LT(added[0]->image & ImageIdNumberMask, 0x5700u);
            EXPECT_EQ(added[0]->child, nullptr);
        }
        MapElementRemove(path);
    }
}

// Queue railings and raised edges, collected as one image range in paint order; their box starts 2
// above the base height in units of 4 (base 8 gives 34, base 12 gives 50) and is 7 deep, or 23 on
// a slope.
TEST_F(PathPaintTest, RailingsAndRaisedEdgesByIndex) {
    struct Case {
        const char* name;
        uint8_t type, base, edgesCorners, slope;
        std::vector<uint32_t> images;
        int boxHeight;
    };
    // Queues with three or four edges, flush tarmac and a fully filled crossing draw none of these
    // images.
    const Case cases[] = {
        {"queue straight", Queue, 8, 0x05, 0, {0x5734, 0x5734}, 7},
        {"queue end", Queue, 8, 0x01, 0, {0x5736, 0x5736}, 7},
        {"queue corner with post", Queue, 8, 0x03, 0, {0x5736, 0x5737, 0x573E}, 7},
        {"queue three edges", Queue, 8, 0x07, 0, {}, 0},
        {"queue four edges", Queue, 8, 0x0F, 0, {}, 0},
        {"queue sloped", Queue, 8, 0x05, 0x04 | 2, {0x573C, 0x573C}, 23},
        {"flush tarmac", Tarmac, 8, 0x05, 0, {}, 0},
        {"raised straight", Tarmac, 12, 0x05, 0, {0x5742, 0x5742}, 7},
        {"raised corner, corner filled", Tarmac, 12, 0x13, 0, {0x5744, 0x5745}, 7},
        {"raised corner, corner open", Tarmac, 12, 0x03, 0, {0x5744, 0x5745, 0x574C}, 7},
        {"raised three edges", Tarmac, 12, 0x07, 0, {0x5742, 0x574C, 0x574D}, 7},
        {"raised crossing, two corners filled", Tarmac, 12, 0x5F, 0, {0x574D, 0x574B}, 7},
        {"raised crossing, all filled", Tarmac, 12, 0xFF, 0, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapElement* path = PathPlace(c.base, c.type, c.edgesCorners, c.slope);
        Paint(*path, 0);
        EXPECT_EQ(ImagesIn(path, ImageQueueRailingFirst, ImagePathRaisedEdgeFirst + 13), c.images);
        for (const PaintEntry* e : Added(path))
            if ((e->image & ImageIdNumberMask) >= ImageQueueRailingFirst &&
                (e->image & ImageIdNumberMask) <= ImagePathRaisedEdgeFirst + 13) {
                EXPECT_EQ(e->boxZ, c.base * 4 + 2);
                EXPECT_EQ(e->boxZEnd - e->boxZ, c.boxHeight);
                EXPECT_EQ(e->kind, ViewportInteractionFootpath);
            }
        MapElementRemove(path);
    }
}

// Each case sets an addition, the bin bits in data[3] and a zoom; the addition images and their
// box height (32 for a path at 8, plus 8 on a slope, plus 2) are checked.
TEST_F(PathPaintTest, AdditionsBySideAndZoom) {
    struct Case {
        const char* name;
        uint8_t addition, edges, slope, r, bins;
        uint16_t zoom;
        std::vector<uint32_t> images;
        int zRaise;
    };
    const Case cases[] = {
        {"lamp on open sides", 1, 0x05, 0, 0, 0, 0, {0x56FE, 0x56FE}, 0},
        {"lamp, no open side", 1, 0x0F, 0, 0, 0, 0, {}, 0},
        {"broken lamp by side", 8, 0x00, 0, 0, 0, 0, {0x5700, 0x5701, 0x5702, 0x56FF}, 0},
        {"lamp on a slope", 2, 0x05, 0x04, 0, 0, 0, {0x5708, 0x5708}, 8},
        {"bin with room", 3, 0x0E, 0, 0, 0x03, 0, {0x5715}, 0},
        {"full bin", 3, 0x0E, 0, 0, 0x00, 0, {0x5719}, 0},
        {"bin turned with the view", 3, 0x0D, 0, 1, 0x0C, 0, {0x5713}, 0},
        {"bench", 4, 0x0A, 0, 0, 0, 0, {0x5721, 0x571F}, 0},
        {"fountains on every path", 5, 0x0F, 0, 0, 0, 0, {0x5727, 0x5728, 0x5729, 0x572A}, 0},
        {"fountains not at zoom 1", 5, 0x0F, 0, 0, 0, 1, {}, 0},
        {"lamp at zoom 1", 1, 0x05, 0, 0, 0, 1, {0x56FE, 0x56FE}, 0},
        {"nothing at zoom 2", 1, 0x05, 0, 0, 0, 2, {}, 0},
    };
    // Lamps still draw at zoom 1, fountains do not, and nothing draws at zoom 2.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapElement* path = PathPlace(8, Tarmac, c.edges, c.slope);
        // Land is raised to match a sloped path, then set back to flat at the end of each case so
        // the next one starts flat.
        LandSet(8, c.slope ? 0x0C : 0);
        PathAdditionSet(*path, c.addition);
        path->data[3] = c.bins;
        Paint(*path, c.r, true, 0, c.zoom);
        EXPECT_EQ(ImagesIn(path, ImagePathAdditionFirst, ImagePathAdditionFirst + ImagePathAdditionCount - 1),
                  c.images);
        for (const PaintEntry* e : Added(path))
            if ((e->image & ImageIdNumberMask) >= ImagePathAdditionFirst &&
                (e->image & ImageIdNumberMask) < ImageQueueBanner) {
                EXPECT_EQ(e->kind, ViewportInteractionFootpathItem);
                EXPECT_EQ(e->boxZ, 32 + c.zRaise + 2);
            }
        MapElementRemove(path);
        LandSet(8, 0);
    }
}

// Two banner images per facing, the facing being the banner's direction turned by the view;
// scrolling text appears only for some facings and only with a ride linked (0xFF is none).
TEST_F(PathPaintTest, QueueBannerAndItsScrollingText) {
    struct Case {
        const char* name;
        uint8_t bannerDirection, r, ride;
        uint16_t zoom;
        std::vector<uint32_t> banners;
        bool text;
    };
    const Case cases[] = {
        {"facing 0", 0, 0, 3, 0, {0x572B, 0x572C}, false},
        {"facing 1 with a ride", 1, 0, 3, 0, {0x572D, 0x572E}, true},
        {"turned to 2", 1, 1, 3, 0, {0x572F, 0x5730}, true},
        {"facing 3", 3, 0, 3, 0, {0x5731, 0x5732}, false},
        {"no ride", 1, 0, 0xFF, 0, {0x572D, 0x572E}, false},
        {"zoom 2", 1, 0, 3, 2, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapElement* path = PathPlace(8, Queue, 0x05);
        PathBannerSet(*path, true);
        PathBannerDirectionSet(*path, c.bannerDirection);
        PathRideSet(*path, c.ride);
        Paint(*path, c.r, true, 0, c.zoom);
        EXPECT_EQ(ImagesIn(path, ImageQueueBanner, ImageQueueBanner + 7), c.banners);
        const PaintEntry* text = nullptr;
        for (const PaintEntry* e : Added(path)) {
            if ((e->image & ImageIdNumberMask) >= ImageQueueBanner &&
                (e->image & ImageIdNumberMask) < ImageQueueBanner + 8) {
                EXPECT_EQ(e->kind, ViewportInteractionRide);
            }
            // The sign range is matched on the whole image ID, flags included.
            if (e->image >= ImageSignFirst && e->image <= ImageSignZoomedOut) text = e;
        }
        EXPECT_EQ(text != nullptr, c.text);
        if (text) {
            EXPECT_LT(text->image, ImageSignFirst + ImageSignCount);
            EXPECT_EQ(text->kind, ViewportInteractionRide);
            EXPECT_EQ(text->boxZEnd - text->boxZ, 21);
        }
        MapElementRemove(path);
    }
}

// The painter's side effects: tunnel entries pushed to lists A and B, the support base height, and
// the blocked segments.
TEST_F(PathPaintTest, TunnelsSupportBaseAndSegments) {
    struct Case {
        const char* name;
        uint8_t type, base, edgesCorners, slope, r;
        std::vector<uint8_t> listA, listB;  // height, kind pairs
        uint16_t supportBase;
        std::vector<uint16_t> blocked;
    };
    // Support base is the height times 4 plus 32 when flat (8 gives 64, 12 gives 80) and plus 48
    // when sloped (8 gives 80); queues and raised paths block all nine segments 0 to 8.
    const Case cases[] = {
        {"flush straight", Tarmac, 8, 0x05, 0, 0, {2, 10}, {}, 64, {4, 6, 7}},
        {"flush crossing", Tarmac, 8, 0x0F, 0, 0, {2, 11}, {2, 11}, 64, {4, 5, 6, 7, 8}},
        {"flush with every corner", Tarmac, 8, 0xFF, 0, 0, {2, 11}, {2, 11}, 64, {5, 6, 7, 8}},
        {"sloped up to rotated 1", Tarmac, 8, 0x0A, 0x04 | 1, 0, {}, {3, 10}, 80, {4, 5, 8}},
        {"sloped up to rotated 2", Tarmac, 8, 0x0A, 0x04 | 1, 1, {3, 10}, {}, 80, {4, 6, 7}},
        {"queue", Queue, 8, 0x05, 0, 0, {2, 10}, {}, 64, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"raised", Tarmac, 12, 0x02, 0, 0, {}, {3, 10}, 80, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const uint8_t rise = c.slope & 3;
        // Land slope that lies flush under a path rising in each of the four directions, indexed
        // by slope & 3.
        static const uint8_t Flush[4] = {0x0C, 0x09, 0x03, 0x06};
        LandSet(8, c.slope ? Flush[rise] : 0);
        MapElement* path = PathPlace(c.base, c.type, c.edgesCorners, c.slope);
        Paint(*path, c.r);
        std::vector<uint8_t> a, b;
        for (int k = 0; k < gTunnelLists[TunnelListA].count; k++)
            a.insert(a.end(), {gTunnelLists[TunnelListA].entries[k].height, gTunnelLists[TunnelListA].entries[k].kind});
        for (int k = 0; k < gTunnelLists[TunnelListB].count; k++)
            b.insert(b.end(), {gTunnelLists[TunnelListB].entries[k].height, gTunnelLists[TunnelListB].entries[k].kind});
        EXPECT_EQ(a, c.listA);
        EXPECT_EQ(b, c.listB);
        EXPECT_EQ(gSupportBaseHeight.height, c.supportBase);
        EXPECT_EQ(gSupportBaseHeight.slope, 0x20);
        EXPECT_EQ(Blocked(), c.blocked);
        MapElementRemove(path);
    }
}

TEST_F(PathPaintTest, HeightMarksAndZoomTwo) {
    // Path at 18, so its height is 72 in z units.
    MapElement* path = PathPlace(18, Tarmac, 0x05, 0x04);
    LandSet(18, 0x0C);
    Paint(*path, 0, true, ViewFlagPathHeightMarks);
    auto added = Added(path);
    ASSERT_FALSE(added.empty());
    // The mark image moves up by (72 + 3 + 8) >> 4 = 83 >> 4 = 5, and the box sits at that same
    // 83.
    EXPECT_EQ(added[0]->image, 0x20026353u + ((72 + 3 + 8) >> 4));
    EXPECT_EQ(added[0]->boxZ, 83);
    Paint(*path, 0, true, ViewFlagPathHeightMarks, 1);
    EXPECT_NE(Added(path)[0]->image & 0xFFFF0000, 0x20020000u);
    // Zoom 2: the surface, tunnels and supports state, nothing else.
    PathAdditionSet(*path, 1);
    Paint(*path, 0, true, 0, 2);
    EXPECT_EQ(Added(path).size(), 1u);
    // The support base is still set at zoom 2: 72 + 48 for a sloped path.
    EXPECT_EQ(gSupportBaseHeight.height, 72 + 48);
}

TEST_F(PathPaintTest, BadTypeShowsAsTarmac) {
    // Type 9 is not a known type; its surface is drawn with the tarmac images, here offset 5 for
    // edges 0x05.
    MapElement* path = PathPlace(8, 9, 0x05);
    Paint(*path, 0);
    EXPECT_EQ(Added(path)[0]->image, ImagePathTarmac + 5);
}

}  // namespace
