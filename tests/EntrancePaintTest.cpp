// Tests of the entrance painters: ride and park entrances by kind, part and
// rotation, their boxes and height marks, and their scrolling signs.
#include "PathPaintFixture.h"
#include "engine/GameState.h"
#include "park/Park.h"
#include "engine/RideRecord.h"
#include "render/Text.h"
#include "render/TextSprite.h"

namespace {

// One expected bounding box: its image, the z where it begins and its z extent.
struct BoxSeen {
    uint32_t image;
    int16_t zStart, zHeight;
};

TEST_F(PathPaintTest, EntrancesByKindPartAndRotation) {
    struct Case {
        const char* name;
        uint8_t kind, part, direction, r;
        // Sign images are folded to ImageSignFirst, so the expectation does not depend on which
        // cache slot the sign took.
        std::vector<uint32_t> images;  // in the order added, signs as 0x3F0
        uint8_t kindSeen;
        int tunnelList;  // -1 none
        uint16_t supportBase;
    };
    // The park case names count the view as direction plus rotation, so direction 2 seen at
    // rotation 1 is "park middle r3". Damaged kind 7 paints nothing at all.
    const Case cases[] = {
        {"ride entrance", 0, 0, 0, 0, {0x9228, 0x922C, ImageSignFirst}, ViewportInteractionRide, TunnelListA, 112},
        {"ride entrance turned", 0, 0, 1, 0, {0x9229, 0x922D, ImageSignFirst}, ViewportInteractionRide, TunnelListB,
         112},
        {"ride exit", 1, 0, 2, 1, {0x9233, 0x9237}, ViewportInteractionRide, TunnelListB, 80},
        {"park middle r0", 2, 0, 0, 0, {0x5505, 0x923E, ImageSignFirst}, ViewportInteractionPark, -1, 112},
        {"park middle r1", 2, 0, 1, 0, {0x9241, 0x550A}, ViewportInteractionPark, -1, 112},
        {"park middle r2", 2, 0, 2, 0, {0x9244, 0x5505}, ViewportInteractionPark, -1, 112},
        {"park middle r3", 2, 0, 2, 1, {0x550A, 0x9247, ImageSignFirst}, ViewportInteractionPark, -1, 112},
        {"park side 1", 2, 1, 1, 0, {0x9242}, ViewportInteractionPark, -1, 112},
        {"park side 2", 2, 2, 0, 3, {0x9249}, ViewportInteractionPark, -1, 112},
        {"damaged kind", 7, 0, 0, 0, {}, 0, -1, 32},
    };
    // Ride 5 gets a type so that entrances naming it belong to a ride in use. It is reset to
    // RideTypeNone after the loop.
    gGameState.rides[5].type = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapElement* e = EntrancePlace(8, c.kind, c.part, c.direction, 5);
        Paint(*e, c.r);
        std::vector<uint32_t> images;
        // Every added entry must carry the expected interaction kind. For the damaged kind nothing
        // is added, so kindSeen 0 is never compared.
        for (const PaintEntry* p : Added(e)) {
            const bool sign = p->image >= ImageSignFirst && p->image < ImageSignFirst + ImageSignCount;
            images.push_back(sign ? ImageSignFirst : p->image);
            EXPECT_EQ(p->kind, c.kindSeen);
        }
        EXPECT_EQ(images, c.images);
        // Exactly one tunnel must land in the expected list and none in the other. When one is
        // expected, it has height 2 and kind 6.
        for (int list = 0; list < 2; list++)
            EXPECT_EQ(gTunnelLists[list].count, list == c.tunnelList ? 1 : 0) << list;
        if (c.tunnelList >= 0) {
            EXPECT_EQ(gTunnelLists[c.tunnelList].entries[0].height, 2);
            EXPECT_EQ(gTunnelLists[c.tunnelList].entries[0].kind, 6);
        }
        EXPECT_EQ(gSupportBaseHeight.height, c.supportBase);
        // Only the three valid kinds are checked for blocked supports, and each blocks 9.
        if (c.kind <= 2) {
            EXPECT_EQ(Blocked().size(), 9u);
        }
        // Removing the element leaves the tile empty for the next case.
        MapElementRemove(e);
    }
    gGameState.rides[5].type = RideTypeNone;
}

TEST_F(PathPaintTest, EntranceBoxes) {
    struct Case {
        const char* name;
        uint8_t kind, part, r;
        std::vector<BoxSeen> boxes;
    };
    // Ride entrance boxes are 75 high and exit boxes 43. The second image of the park middle part
    // has a box of zero height.
    const Case cases[] = {
        {"ride entrance", 0, 0, 0, {{0x9228, 32, 75}, {0x922C, 32, 75}}},
        {"ride exit", 1, 0, 0, {{0x9230, 32, 43}, {0x9234, 32, 43}}},
        {"park middle", 2, 0, 1, {{0x9241, 64, 47}, {0x550A, 32, 0}}},
        {"park side", 2, 1, 0, {{0x923F, 32, 79}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapElement* e = EntrancePlace(8, c.kind, c.part, 0, 0xFF);
        Paint(*e, c.r);
        auto added = Added(e);
        // The ASSERT stops a case before the loop could index c.boxes past its end.
        ASSERT_EQ(added.size(), c.boxes.size());
        for (size_t k = 0; k < added.size(); k++) {
            EXPECT_EQ(added[k]->image, c.boxes[k].image);
            EXPECT_EQ(added[k]->boxZ, c.boxes[k].zStart);
            EXPECT_EQ(added[k]->boxZEnd - added[k]->boxZ, c.boxes[k].zHeight);
        }
        MapElementRemove(e);
    }
    // The two halves of a ride entrance stand on opposite sides of the tile.
    MapElement* e = EntrancePlace(8, 0, 0, 0, 0xFF);
    Paint(*e, 0);
    auto added = Added(e);
    ASSERT_EQ(added.size(), 2u);
    EXPECT_EQ(added[0]->boxY, TileY + 2);
    EXPECT_EQ(added[1]->boxY, TileY + 27);
    EXPECT_EQ(added[0]->boxXEnd - added[0]->boxX, 27);
}

TEST_F(PathPaintTest, EntranceHeightMarkOnlyWhereAPathJoins) {
    struct Case {
        const char* name;
        uint8_t kind, part;
        bool mark;
    };
    const Case cases[] = {
        {"ride entrance", 0, 0, true},
        {"ride exit", 1, 0, true},
        {"park middle", 2, 0, true},
        {"park side", 2, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapElement* e = EntrancePlace(9, c.kind, c.part, 0, 0xFF);
        Paint(*e, 0, true, ViewFlagPathHeightMarks);
        auto added = Added(e);
        ASSERT_FALSE(added.empty());
        // The mark image is 0x20046353 plus (36 + 3) >> 4 = 39 >> 4 = 2, and its box starts at z
        // 36 + 64 = 100. The park side part, which no path joins, gets no mark.
        EXPECT_EQ(added[0]->image == 0x20046353u + ((36 + 3) >> 4), c.mark);
        if (c.mark) {
            EXPECT_EQ(added[0]->kind, ViewportInteractionHeightMark);
            EXPECT_EQ(added[0]->boxZ, 36 + 64);
        }
        // Painted again with the same last argument 1 that the zoom test below uses, the first
        // image must no longer have 0x2004 in its top 16 bits.
        Paint(*e, 0, true, ViewFlagPathHeightMarks, 1);
        EXPECT_NE(Added(e)[0]->image & 0xFFFF0000, 0x20040000u);
        MapElementRemove(e);
    }
}

TEST_F(PathPaintTest, SignsShowOnlyAtZoomZero) {
    gGameState.rides[5].type = 1;
    MapElement* e = EntrancePlace(8, 0, 0, 0, 5);
    // With that last argument set to 1, the third image after the two halves is the fixed
    // ImageSignZoomedOut, not a cached text sign.
    Paint(*e, 0, true, 0, 1);
    auto added = Added(e);
    ASSERT_EQ(added.size(), 3u);
    EXPECT_EQ(added[2]->image, ImageSignZoomedOut);
    gGameState.rides[5].type = RideTypeNone;
}

// Every tiny glyph 3 wide: "Closed - - " is 32 wide, so its scroll runs 0-32.
class SignPaintTest : public PathPaintTest {
protected:
    // Every other glyph width is cleared to 0, so only characters from space to 0x7A add width.
    // Ride 5 is put in use so its entrance signs name it.
    void SetUp() override {
        PathPaintTest::SetUp();
        TextSpriteCacheInit();
        std::memset(gGlyphWidthTable, 0, sizeof gGlyphWidthTable);
        for (int c = 0x20; c < 0x7B; c++) gGlyphWidthTable[FontTiny + c - 0x20] = 3;
        gGameState.rides[5].type = 1;
    }
    void TearDown() override {
        gGameState.rides[5].type = RideTypeNone;
        PathPaintTest::TearDown();
    }
    // The sign record of the element's last sign image, or null.
    static const TextSpriteRecord* SignOf(const void* e) {
        const TextSpriteRecord* found = nullptr;
        for (const PaintEntry* p : Added(e))
            if (p->image >= ImageSignFirst && p->image < ImageSignFirst + ImageSignCount)
                found = &gTextSpriteCache[p->image - ImageSignFirst];
        return found;
    }
};

TEST_F(SignPaintTest, SignsScrollOneColumnEveryTwoTicksOnTheirPath) {
    struct Case {
        const char* name;
        bool queue;
        uint8_t kind, part, direction, r;
        uint32_t ticks;
        uint16_t path, scroll;
    };
    // Scroll is ticks / 2 with the remainder dropped, wrapped over 0 to 32. So 3 ticks give 1, 10
    // give 5, 64 give 32, and 66 give 33, which wraps to 0. The path value changes with kind,
    // direction and rotation.
    const Case cases[] = {
        {"ride entrance", false, 0, 0, 0, 0, 0, 2, 0},
        {"two ticks on", false, 0, 0, 0, 0, 2, 2, 1},
        {"three ticks on", false, 0, 0, 0, 0, 3, 2, 1},
        {"wrapped after the text", false, 0, 0, 0, 0, 66, 2, 0},
        {"park entrance r0", false, 2, 0, 0, 0, 10, 3, 5},
        {"park entrance r3", false, 2, 0, 3, 0, 10, 4, 5},
        {"banner facing 1", true, 0, 0, 1, 0, 64, 0, 32},
        {"banner facing 2", true, 0, 0, 1, 1, 64, 1, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gGameState.scenarioTicks = c.ticks;
        MapElement* e;
        if (c.queue) {
            // A queue path with a banner facing c.direction, belonging to ride 5, takes the place
            // of an entrance.
            e = PathPlace(8, 0, 0x05);
            PathBannerSet(*e, true);
            PathBannerDirectionSet(*e, c.direction);
            PathRideSet(*e, 5);
        } else {
            e = EntrancePlace(8, c.kind, c.part, c.direction, 5);
        }
        Paint(*e, c.r);
        const TextSpriteRecord* sign = SignOf(e);
        ASSERT_NE(sign, nullptr);
        EXPECT_EQ(sign->path, c.path);
        EXPECT_EQ(sign->scroll, c.scroll);
        // In these cases the text id depends only on the kind: park entrances use one id and the
        // ride entrance and banners another.
        EXPECT_EQ(sign->id, c.kind == 2 ? 1706 : 1230);
        MapElementRemove(e);
    }
}

TEST_F(SignPaintTest, SignsNameTheRideOnlyWhileOpenAndWorking) {
    Ride& ride = gGameState.rides[5];
    ride.name = 1;
    struct Case {
        uint8_t status;
        uint16_t flags;
        uint16_t text;
    };
    // Only an open ride without RideFlagBrokenDown gets text 1231. Broken down, closed and testing
    // all fall back to 1230, yet each still carries the ride name in args.
    const Case cases[] = {{RideStatusOpen, 0, 1231}, {RideStatusOpen, RideFlagBrokenDown, 1230},
                          {RideStatusClosed, 0, 1230}, {RideStatusTesting, 0, 1230}};
    for (const Case& c : cases) {
        ride.status = c.status;
        ride.flags = c.flags;
        MapElement* e = EntrancePlace(8, 0, 0, 0, 5);
        Paint(*e, 0);
        const TextSpriteRecord* sign = SignOf(e);
        ASSERT_NE(sign, nullptr);
        EXPECT_EQ(sign->id, c.text) << (int)c.status << " " << c.flags;
        uint16_t name;
        // The name is the first two bytes of args. memcpy reads them without assuming alignment.
        std::memcpy(&name, sign->args, 2);
        EXPECT_EQ(name, 1);
        MapElementRemove(e);
    }
    // The park's sign reads its name while the park is open.
    gGameState.park.name = 777;
    // With ParkFlagOpen set, the park sign's id becomes 1707 instead of the 1706 that the scroll
    // test expects.
    gGameState.park.flags = ParkFlagOpen;
    MapElement* e = EntrancePlace(8, 2, 0, 0, 0xFF);
    Paint(*e, 0);
    ASSERT_NE(SignOf(e), nullptr);
    EXPECT_EQ(SignOf(e)->id, 1707);
    MapElementRemove(e);
}

}  // namespace
