// Tests of the footpath commands and joins: placing, changing and removing
// paths, their costs and errors, edge and corner bits, slopes, litter bins.
#include "tests/PathFixture.h"
#include "world/Wall.h"

namespace {

constexpr int32_t Fail = GameCommandFailure;
constexpr uint8_t Land = PathFixture::Land;
constexpr uint16_t Apply = GameCommandFlagApply;
constexpr uint16_t Quiet = GameCommandFlagQuiet;
constexpr uint16_t NoChange = GameCommandFlagNoChange;
constexpr uint16_t Ghost = GameCommandFlagGhost;

class Footpath : public PathFixture {};

// One placement on row 10: tx is the tile column, result the cost or Fail, and error the error
// text expected.
struct PlaceCase {
    const char* name;
    uint8_t land;     // land height of the tile
    uint8_t water;    // water level of the tile
    uint8_t paused;
    int16_t tx;
    uint8_t height;
    uint8_t slope;
    uint8_t type;
    uint16_t flags;
    int32_t result;
    uint16_t error;
};

// Cost grows with height above the land: 120 flush, 170 at 4 above, 820 at 56 above, 320 dug in 12
// below; 66 above fails. A query without Apply reports the cost but places nothing, and a pause
// fails unless the command is quiet.
const PlaceCase PlaceCases[] = {
    {"flat on the land", 8, 0, 0, 10, 8, 0, 1, Apply, 120, StringIdNone},
    {"query changes nothing", 8, 0, 0, 10, 8, 0, 1, 0, 120, StringIdNone},
    {"4 above the land", 8, 0, 0, 10, 12, 0, 1, Apply, 170, StringIdNone},
    {"sloped on the land", 8, 0, 0, 10, 8, 6, 1, Apply, 120, StringIdNone},
    {"below the land", 16, 0, 0, 10, 4, 0, 1, Apply, 320, StringIdNone},
    {"top 64 above the land", 8, 0, 0, 10, 64, 0, 1, Apply, 820, StringIdNone},
    {"too high for supports", 8, 0, 0, 10, 66, 0, 1, Apply, Fail, 1410},
    {"paused", 8, 0, 1, 10, 8, 0, 1, Apply, Fail, 2029},
    {"paused but quiet", 8, 0, 1, 10, 8, 0, 1, Apply | Quiet, 120, StringIdNone},
    {"unsuitable slope", 8, 0, 0, 10, 8, 0x08, 1, Apply, Fail, 1242},
    {"too low", 8, 0, 0, 10, 2, 0, 1, Apply, Fail, 902},
    {"too high", 8, 0, 0, 10, 0xF2, 0, 1, Apply, Fail, 903},
    {"under water", 8, 5, 0, 10, 8, 0, 1, Apply, Fail, 1244},
    {"in the land", 16, 0, 0, 10, 10, 0, 1, Apply, Fail, 951},
    {"map border", 8, 0, 0, 0, 8, 0, 1, Apply, Fail, 1112},
    {"off the map", 8, 0, 0, 300, 8, 0, 1, Apply, Fail, 1112},
    {"no such path type", 8, 0, 0, 10, 8, 0, 6, Apply, Fail, StringIdNone},
};

TEST_F(Footpath, PlaceCostsAndErrors) {
    for (const PlaceCase& c : PlaceCases) {
        SetUp();
        // Only tile (10, 10) gets the case's land and water height; the map-border cases use other
        // columns.
        if (MapElement* s = Surface(10, 10)) {
            s->baseHeight = s->clearanceHeight = c.land;
            s->data[1] = c.water;
        }
        gPauseFlags = c.paused;
        EXPECT_EQ(PlacePath(c.tx, 10, c.height, c.type, c.slope, 0, c.flags), c.result) << c.name;
        EXPECT_EQ(gGameCommandErrorText, c.error) << c.name;
        const bool placed = c.result != Fail && (c.flags & Apply);
        // Column 300 lies past the 128-tile map, so no lookup is made there.
        MapElement* e = c.tx < 128 ? Path(c.tx, 10, c.height) : nullptr;
        ASSERT_EQ(e != nullptr, placed) << c.name;
        if (!e) continue;
        // Type in the high nibble, slope in the low three bits: type 1 with slope 6 gives 0x16.
        EXPECT_EQ(e->data[0], (c.type << 4) | (c.slope & 7)) << c.name;
        // Clearance is 8 above the base when flat and 12 when the slope bit 4 is set.
        EXPECT_EQ(e->clearanceHeight, c.height + ((c.slope & 4) ? 12 : 8)) << c.name;
        // A new path starts with every bin room bit set.
        EXPECT_EQ(e->data[3], 0xFF) << c.name;
    }
}

struct ChangeCase {
    const char* name;
    uint8_t type;      // of the existing path
    uint8_t slope;
    uint8_t edges;     // its connections
    uint8_t newType;
    uint8_t addition;
    uint16_t flags;
    int32_t result;
    uint16_t error;
};

// Repeating the same path costs 0 but fails with NoChange; a bench fails on a slope, on a queue
// and at a four-way crossing, while fountains fit there.
const ChangeCase ChangeCases[] = {
    {"same again", 1, 0, 0, 1, 0, Apply, 0, StringIdNone},
    {"same again, no change wanted", 1, 0, 0, 1, 0, Apply | NoChange, Fail, StringIdNone},
    {"other type", 1, 0, 0, 2, 0, Apply, 60, StringIdNone},
    {"a bench", 1, 0, 0, 1, 4, Apply, 50, StringIdNone},
    {"a bench on a slope", 1, 6, 0, 1, 4, Apply, Fail, 1239},
    {"a bench on a queue", 0, 0, 0, 0, 4, Apply, Fail, 1673},
    {"a bench at a crossing", 1, 0, 0x0F, 1, 4, Apply, Fail, StringIdNone},
    {"fountains at a crossing", 1, 0, 0x0F, 1, 5, Apply, 200, StringIdNone},
    {"a lamp on a queue", 0, 0, 0, 0, 1, Apply, 40, StringIdNone},
    {"a lamp, no change wanted", 1, 0, 0, 1, 1, Apply | NoChange, Fail, StringIdNone},
};

TEST_F(Footpath, ChangeAnExistingPath) {
    for (const ChangeCase& c : ChangeCases) {
        SetUp();
        // RawPath builds the existing path directly, not through a command; its slope bits are
        // then ORed into data[0].
        MapElement* e = RawPath(10, 10, c.type, c.edges);
        e->data[0] |= c.slope;
        EXPECT_EQ(PlacePath(10, 10, Land, c.newType, c.slope, c.addition, c.flags), c.result) << c.name;
        EXPECT_EQ(gGameCommandErrorText, c.error) << c.name;
        e = Path(10, 10);
        const bool changed = c.result != Fail;
        // A failed change leaves the old type and no addition.
        EXPECT_EQ(PathTypeGet(*e), changed ? c.newType : c.type) << c.name;
        EXPECT_EQ(PathAdditionGet(*e), changed ? c.addition : 0) << c.name;
    }
}

// Adding a bin costs 30 and sets every room bit again, from 0 back to 0xFF.
TEST_F(Footpath, LitterBinFillsItsRoomBits) {
    PlacePath(10, 10, Land);
    Path(10, 10)->data[3] = 0;
    EXPECT_EQ(PlacePath(10, 10, Land, 1, 0, 3), 30);
    EXPECT_EQ(Path(10, 10)->data[3], 0xFF);
}

// Removal costs -100 whether or not anything is there; without Apply nothing is removed, a ghost
// removal costs 0, and a pause fails it.
TEST_F(Footpath, RemoveRefundsEvenWhereNothingLies) {
    PlacePath(10, 10, Land);
    PlacePath(11, 10, Land);
    // (11, 10) has joined (10, 10) through its edge bit 0x01, and loses that bit once (10, 10) is
    // removed.
    EXPECT_EQ(Path(11, 10)->data[2] & 0x0F, 0x01);
    EXPECT_EQ(RemovePath(10, 10, Land, 0), -100);
    EXPECT_NE(Path(10, 10), nullptr);
    EXPECT_EQ(RemovePath(10, 10, Land), -100);
    EXPECT_EQ(Path(10, 10), nullptr);
    EXPECT_EQ(Path(11, 10)->data[2] & 0x0F, 0);
    EXPECT_EQ(RemovePath(10, 10, Land), -100);
    PlacePath(10, 10, Land);
    EXPECT_EQ(RemovePath(10, 10, Land, Apply | Ghost), 0);
    gPauseFlags = 1;
    EXPECT_EQ(RemovePath(11, 10, Land), Fail);
    EXPECT_EQ(gGameCommandErrorText, 2029);
}

// For tarmac, each of the four tiles holds its two edges plus the one corner bit whose edges and
// diagonal tile are all present: (10, 10) has edges 0x06 and corner 0x20, giving 0x26.
TEST_F(Footpath, FourFlatTilesGetTheirCornerBits) {
    for (uint8_t type : {1, 0}) {
        SetUp();
        for (int ty = 10; ty <= 11; ty++)
            for (int tx = 10; tx <= 11; tx++) ASSERT_EQ(PlacePath(tx, ty, Land, type), 120);
        const bool queue = type == 0;
        // A queue tile takes at most two links and never a corner.
        if (queue) {
            for (int ty = 10; ty <= 11; ty++)
                for (int tx = 10; tx <= 11; tx++) EXPECT_EQ(Path(tx, ty)->data[2] & 0xF0, 0);
            continue;
        }
        EXPECT_EQ(Path(10, 10)->data[2], 0x26);
        EXPECT_EQ(Path(11, 10)->data[2], 0x13);
        EXPECT_EQ(Path(10, 11)->data[2], 0x4C);
        EXPECT_EQ(Path(11, 11)->data[2], 0x89);
        // Removing (11, 11) clears every corner bit and the edges that pointed at it: 0x13 becomes
        // 0x01, and 0x4C becomes 0x08.
        RemovePath(11, 11, Land);
        EXPECT_EQ(Path(10, 10)->data[2], 0x06);
        EXPECT_EQ(Path(11, 10)->data[2], 0x01);
        EXPECT_EQ(Path(10, 11)->data[2], 0x08);
    }
}

TEST_F(Footpath, SlopedPathsJoinOnlyAlongTheirSlope) {
    // Rising towards +x from 8 to 12: a flat path at 8 on its low side and
    // one at 12 on its high side join; the sides across it do not.
    PlacePath(10, 10, Land, 1, 4 | 2);
    PlacePath(9, 10, Land);
    Surface(11, 10)->baseHeight = 12;
    PlacePath(11, 10, 12);
    PlacePath(10, 11, Land);
    // The sloped path keeps only its two edges along the slope, 0x05; the low and high neighbours
    // each join it by one edge, and the tile across it gets none.
    EXPECT_EQ(Path(10, 10)->data[2] & 0x0F, 0x05);
    EXPECT_EQ(Path(9, 10)->data[2] & 0x0F, 0x04);
    EXPECT_EQ(Path(11, 10, 12)->data[2] & 0x0F, 0x01);
    EXPECT_EQ(Path(10, 11)->data[2] & 0x0F, 0);
}

TEST_F(Footpath, ConnectingClearsTheNeighboursWall) {
    // A wall on (11, 10) at path height that should go when (10, 10) joins it.
    MapElement* w = MapElementInsert(11 * 32, 10 * 32, Land, 0);
    w->typeDirection = MapElementTypeWall << 2;
    w->clearanceHeight = Land + 4;
    RawPath(11, 10, 1, 0);
    PlacePath(10, 10, Land);
    EXPECT_EQ(Find(11, 10, MapElementTypeWall, Land), nullptr);
    EXPECT_EQ(Path(11, 10)->data[2] & 0x0F, 0x01);
}

// Paths on the map's edge tiles (as a damaged or edited park may hold) join
// only the neighbour on the map. A step off one side must not come back on
// the far side one row over, where the tile index would put it.
TEST_F(Footpath, NeighbourStepsStayOnTheMap) {
    struct Case {
        int tx, ty;          // the edge path
        int inX, inY;        // its neighbour on the map
        uint8_t edge;        // the edge that joins them
        int wrapX, wrapY;    // the tile a step off the map would reach by wrapping
        uint8_t offEdge;     // the edge towards it
    };
    const Case cases[] = {
        {127, 10, 126, 10, 0x01, 0, 11, 2},
        {0, 20, 1, 20, 0x04, 127, 19, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tx);
        SetUp();
        RawPath(c.inX, c.inY, 1, 0);
        // A queue with all four edges on the wrapped tile; any step that wrapped would join it or
        // link it to a ride, which the checks below would catch.
        RawPath(c.wrapX, c.wrapY, FootpathTypeQueue, 0x0F);
        MapElement* e = RawPath(c.tx, c.ty, 1, 0);
        FootpathConnectNeighbours(e, c.tx * 32, c.ty * 32);
        EXPECT_EQ(PathEdges(*Path(c.tx, c.ty)), c.edge);
        // The neighbour gets the opposite edge, the bits turned by two within four: 0x01 becomes
        // 0x04.
        EXPECT_EQ(PathEdges(*Path(c.inX, c.inY)), ((c.edge << 2) | (c.edge >> 2)) & 0x0F);

        // A queue walk off the map stops there.
        e = Path(c.tx, c.ty);
        PathTypeSet(*e, FootpathTypeQueue);
        e->data[2] |= 1 << c.offEdge;
        // Walks the queue off the map towards ride 3; the wrapped tile must stay unlinked.
        FootpathQueueLinkToRide(e, c.tx * 32, c.ty * 32, c.offEdge, 3, 0);
        EXPECT_EQ(PathRideGet(*Path(c.wrapX, c.wrapY)), PathRideNone);

        FootpathQueueRidesClear();
        FootpathDisconnectNeighbours(Path(c.tx, c.ty), c.tx * 32, c.ty * 32);
        EXPECT_EQ(PathEdges(*Path(c.inX, c.inY)), 0);
        // The wrapped queue keeps its 0x0F, so disconnecting did not reach it.
        EXPECT_EQ(PathEdges(*Path(c.wrapX, c.wrapY)), 0x0F);
    }
    // The corners: nothing on the map beside them, nothing joined.
    SetUp();
    // A corner tile has no neighbour on the map on two sides and only empty tiles on the others,
    // so it joins nothing.
    for (auto [tx, ty] : {std::pair{0, 0}, {127, 127}, {0, 127}, {127, 0}}) {
        MapElement* e = RawPath(tx, ty, 1, 0);
        FootpathConnectNeighbours(e, tx * 32, ty * 32);
        EXPECT_EQ(PathEdges(*Path(tx, ty)), 0) << tx << "," << ty;
    }
}

TEST_F(Footpath, SlopeHeightWithinTheTile) {
    struct Case {
        uint8_t slope;
        int32_t xo, yo;
        uint8_t height;
    } cases[] = {
        {0, 31, 31, 0}, {4, 0, 9, 15}, {4, 31, 9, 0}, {5, 9, 31, 15}, {5, 9, 0, 0},
        {6, 31, 0, 15}, {6, 7, 0, 3},  {7, 0, 0, 15}, {7, 0, 31, 0},
    };
    // The tile at (320, 640) is (10, 20), so xo and yo are offsets inside it; bit 4 marks a slope
    // and the low two bits its direction, and heights run from 0 to 15 across the tile, e.g. slope
    // 4 gives 15 at x=0 and 0 at x=31.
    for (const Case& c : cases)
        EXPECT_EQ(FootpathGetSlopeHeight(c.slope, 320 + c.xo, 640 + c.yo), c.height)
            << (int)c.slope << " " << c.xo << "," << c.yo;
}

}  // namespace
