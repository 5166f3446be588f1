// Tests of the track piece tables (rows, rotated blocks, flags) and of walking
// to the next and previous piece.
#include "TrackFixture.h"
#include "render/StringTable.h"
#include <map>
#include <set>
#include <tuple>

namespace {

// Slopes 2 to 8 count as 8 and all others as 0 when joint heights are compared modulo 16.
int JointClass(uint8_t slope) { return slope >= 2 && slope <= 8 ? 8 : 0; }
bool Vertical(uint8_t slope) { return slope == TrackJointVerticalUp || slope == TrackJointVerticalDown; }

TEST(TrackPieceTables, GivenRowsComeOutExactly) {
    // The left curve's seven rows, each starting with its tile index. The last row, at (-64, -64),
    // lands on the geometry's end.
    const TrackBlock curve[7] = {{0, 0, 0, 0, 0, 15, 0},   {1, 0, -32, 0, 0, 8, 1},  {2, -32, 0, 0, 0, 7, 0},
                                 {3, -32, -32, 0, 0, 13, 0}, {4, -32, -64, 0, 0, 8, 1}, {5, -64, -32, 0, 0, 7, 0},
                                 {6, -64, -64, 0, 0, 15, 0}};
    ASSERT_EQ(TrackPieceTileCount(TrackLeftCurve), 7);
    EXPECT_EQ(std::memcmp(TrackElementSequenceTable[TrackLeftCurve], curve, sizeof curve), 0);
    struct Geo {
        uint8_t type;
        TrackGeometry g;
    } geos[] = {{TrackLevel, {0, 0, 0, 0, 0, 0}},           {TrackSlopeUp, {0, 0, 0, 16, 0, 0}},
                {TrackLevelToSlopeUp, {0, 0, 0, 8, 0, 0}},  {TrackLeftCurve, {0, 3, 0, 0, -64, -64}},
                {TrackRightCurve, {0, 1, 0, 0, -64, 64}},   {TrackHalfLoopUp, {0, 2, 0, 152, -32, 0}},
                {TrackDiagonalLevel, {4, 4, 0, 0, -32, 32}}};
    for (const Geo& c : geos)
        EXPECT_EQ(std::memcmp(&TrackElementGeometryTable[c.type], &c.g, sizeof c.g), 0) << int(c.type);
    const uint8_t counts[][2] = {{TrackLevel, 1},     {TrackLeftCurveSmall, 4},   {TrackSBendLeft, 4},
                                 {TrackHalfLoopUp, 4}, {TrackDiagonalLevel, 4},   {TrackLeftCurve, 7},
                                 {TrackTowerBase, 9},  {TrackTowerVerticalSection, 2}, {TrackBaseSize3x3, 9},
                                 {TrackVerticalLoopLeft, 10},
                                 {TrackHelixUpLargeLeft, 14}, {TrackBaseSize4x4, 16}};
    for (auto& c : counts) EXPECT_EQ(TrackPieceTileCount(c[0]), c[1]) << int(c[0]);
    const uint16_t flags[][2] = {{TrackLevel, 0x1000},          {TrackSlopeUp, 0x1140}, {TrackSteepSlopeUp, 0x1540},
                                 {TrackLeftCurve, 0x0002},      {34, 0x3152},           {TrackVerticalLoopLeft, 0x0180},
                                 {TrackHalfLoopUp, 0x01c0}};
    for (auto& c : flags) EXPECT_EQ(TrackElementFlagsTable[c[0]], c[1]) << c[0];
    const struct {
        uint8_t type;
        double factor;
    } prices[] = {{TrackLevel, 1.0},          {TrackStationFront, 1.5},      {TrackSlopeUp, 1.21875},
                  {TrackSteepSlopeUp, 1.75},  {TrackLeftCurve, 3.927},       {TrackLeftCurveSmall, 2.3562},
                  {TrackLeftCurveVerySmall, 0.7854}, {TrackVerticalLoopLeft, 7.5}, {TrackHelixUpLargeLeft, 8.3477},
                  {TrackBaseSize4x4, 16.0},   {TrackBooster, 3.0},           {TrackBrakes, 1.375},
                  {TrackDiagonalLevel, 1.4142}};
    // Prices are 16.16 fixed point, so the factor times 65536 is the table value. The tolerance is
    // half a unit plus 1e-4.
    for (const auto& c : prices)
        EXPECT_NEAR(TrackElementPriceTable[c.type] / 65536.0, c.factor, 0.5 / 65536 + 1e-4) << int(c.type);
    // 0x3ed4f = 257359, and 257359 / 65536 ≈ 3.92699, the left curve's factor.
    EXPECT_EQ(TrackElementPriceTable[TrackLeftCurve], 0x3ed4fu);
    // Mask bits name tiles that get a height mark: 0x41 is tiles 0 and 6.
    EXPECT_EQ(TrackElementHeightMarkMask[TrackLeftCurve], 0x41u);
    EXPECT_EQ(TrackElementHeightMarkMask[TrackTowerBase], 0xcau);
    EXPECT_EQ(TrackElementHeightMarkMask[TrackBaseSize4x4], 0x9009u);
    const uint8_t tower[9] = {0x10, 0x09, 0x01, 0x03, 0x08, 0x02, 0x0c, 0x06, 0x04};
    EXPECT_EQ(std::memcmp(TrackElementTileFlagsTable[TrackTowerBase], tower, 9), 0);
    EXPECT_EQ(TrackElementNameTable[TrackStationFront], 973);
    EXPECT_EQ(TrackElementNameTable[TrackHoldingBrakeForDrop], 2045);
    EXPECT_EQ(TrackElementConnectionTable[TrackWaterfalls].availability, 152);
    EXPECT_EQ(TrackElementConnectionTable[TrackHalfLoopUp].curveAfter, 73);
    EXPECT_EQ(TrackElementEnclosedVariant[TrackLevel], 68);
}

// The special drop-down shows each piece by its name, and an entry without
// one is a separator the pointer cannot choose: every piece the list can offer
// has a text of its own, and pieces offered together at one joint are told
// apart.
TEST(TrackPieceTables, EverySpecialPieceIsNamedAndToldApart) {
    // Names are keyed by availability, start slope and start bank. insert().second is false when
    // two offered pieces at one joint share a name.
    std::map<std::tuple<int, int, int>, std::set<uint16_t>> together;
    for (int t = 0; t < TrackElementTypeCount; ++t) {
        const TrackConnection& k = TrackElementConnectionTable[t];
        // A piece with zero availability is never offered, so its name is not checked.
        if (k.availability == 0) continue;
        const uint16_t name = TrackElementNameTable[t];
        ASSERT_NE(name, 0) << "piece " << t;
        ASSERT_LT(name, StringTableCount) << "piece " << t;
        // The name must be nonzero, inside the string table and not an empty text.
        EXPECT_NE(gStringTable[name][0], '\0') << "piece " << t << " text " << name;
        EXPECT_TRUE(together[std::make_tuple(int{k.availability}, int{k.startSlope}, int{k.startBank})].insert(name).second)
            << "piece " << t << " shares its name with another offered at the same joint";
    }
}

// Every piece in every direction: blocks rotate onto the geometry's end, the
// heights keep joints on their step, and the flags say what the joints say.
TEST(TrackPieceTables, RotatedBlocksMeetTheEndAndFlagsAgree) {
    for (int t = 0; t < TrackElementTypeCount; t++) {
        const TrackGeometry& g = TrackElementGeometryTable[t];
        const TrackConnection& c = TrackElementConnectionTable[t];
        const uint16_t f = TrackElementFlagsTable[t];
        const uint8_t n = TrackPieceTileCount(static_cast<uint8_t>(t));
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 16);
        // Rows must be numbered 0 to n−1 in order, with n between 1 and 16.
        for (uint8_t i = 0; i < n; i++) EXPECT_EQ(TrackElementSequenceTable[t][i].index, i) << t;
        const TrackBlock* last = TrackBlockLast(static_cast<uint8_t>(t));
        // Flat-ride bases, towers and maze tiles have no joints.
        const bool joints = c.curveBefore != 255;
        for (uint8_t d = 0; d < 4 && joints; d++) {
            // The geometry end and the last block are rotated by the same direction and must meet.
            // For a vertical end, the last block lies one direction step beyond the geometry's
            // end.
            TrackPoint end = TrackRotate(g.endX, g.endY, d);
            const uint8_t endDir = TrackDirectionTurn(g.endDirection, d);
            if (Vertical(c.endSlope)) {
                end.x += TrackDirectionOffset[endDir & 3][0];
                end.y += TrackDirectionOffset[endDir & 3][1];
            }
            const TrackPoint at = TrackRotate(last->x, last->y, d);
            EXPECT_EQ(at.x, end.x) << t << " dir " << int(d);
            EXPECT_EQ(at.y, end.y) << t << " dir " << int(d);
        }
        // The joint's height class minus the piece's z, modulo 16, must be the same at both ends.
        // For example, class 8 with endZ 16 gives (8 − 16) & 15 = 8, a half step, which must agree
        // with the half-step flag.
        const int step = (JointClass(c.startSlope) - g.startZ) & 15;
        EXPECT_EQ(step, (JointClass(c.endSlope) - g.endZ) & 15) << t;
        EXPECT_EQ((f & TrackElementFlagHalfStep) != 0, step == 8) << t;
        EXPECT_EQ((f & TrackElementFlagUp) != 0, g.endZ > g.startZ) << t;
        EXPECT_EQ((f & TrackElementFlagDown) != 0, g.endZ < g.startZ) << t;
        // A piece counts as steep when either end has slope 4, slope 8 or a vertical joint.
        const bool steep = c.startSlope == 4 || c.startSlope == 8 || c.endSlope == 4 || c.endSlope == 8 ||
                           Vertical(c.startSlope) || Vertical(c.endSlope);
        EXPECT_EQ((f & TrackElementFlagSteep) != 0, steep) << t;
        // An up joint at either end means the piece never ends lower than it starts, and a down
        // joint means it never ends higher.
        if (c.startSlope == TrackJointUp || c.endSlope == TrackJointUp) {
            EXPECT_GE(g.endZ, g.startZ) << t;
        }
        if (c.startSlope == TrackJointDown || c.endSlope == TrackJointDown) {
            EXPECT_LE(g.endZ, g.startZ) << t;
        }
        if (f & TrackElementFlagTurnLeft) {
            EXPECT_FALSE(f & TrackElementFlagTurnRight) << t;
        }
    }
}

// Each test gets a fresh flat map and a new steel coaster ride, whose index every inserted tile
// carries.
class TrackWalk : public TrackFixture {
protected:
    uint8_t ride = 0;
    void SetUp() override {
        TrackFixture::SetUp();
        ride = Create(RideTypeSteelCoaster);
    }
    // Inserts every tile of a piece without the command's checks.
    void Insert(uint8_t type, uint8_t dir, int32_t x, int32_t y, int32_t z) {
        // Walks the piece's rows up to the 0xFF index and rotates each offset by the direction.
        // The z is turned into a base as (z + row z) / 4, so z 400 with row z 0 gives base 100.
        // Clearance is set 4 above the base.
        for (const TrackBlock* b = TrackElementSequenceTable[type]; b->index != 0xFF; ++b) {
            const TrackPoint o = TrackRotate(b->x, b->y, dir);
            MapElement* e = MapElementInsert(x + o.x, y + o.y, static_cast<uint8_t>((z + b->z) / 4), 0x0F);
            ASSERT_NE(e, nullptr);
            e->typeDirection = static_cast<uint8_t>(MapElementTypeTrack << 2 | dir);
            e->clearanceHeight = static_cast<uint8_t>(e->baseHeight + 4);
            e->data[0] = type;
            e->data[1] = b->index;
            e->data[2] = 0;
            e->data[3] = ride;
        }
    }
};

// A follower placed at every piece's end is found by TrackNextElement, and
// TrackPreviousElement leads back to the piece's tile 0.
TEST_F(TrackWalk, NextFindsThePlacedFollowerAndPreviousInvertsIt) {
    // Only pieces with joints are walked. Each direction starts from a new flat map, so earlier
    // pieces cannot be found. Half-step pieces are placed 8 higher.
    for (int t = 0; t < TrackElementTypeCount; t++) {
        if (TrackElementConnectionTable[t].curveBefore == 255) continue;
        for (uint8_t d = 0; d < 4; d++) {
            FlatMap();
            const int32_t x = 64 * 32, y = 64 * 32;
            const int32_t z = 400 + ((TrackElementFlagsTable[t] & TrackElementFlagHalfStep) ? 8 : 0);
            Insert(static_cast<uint8_t>(t), d, x, y, z);
            TrackPosition piece{static_cast<int16_t>(x), static_cast<int16_t>(y),
                                TrackFindElement(x, y, static_cast<uint8_t>((z + TrackElementSequenceTable[t][0].z) / 4), static_cast<uint8_t>(t), d, 0, ride)};
            ASSERT_NE(piece.element, nullptr) << t;
            TrackPosition next;
            TrackJoint end{};
            // With no follower placed, the call fails but still fills end with the position,
            // height and direction a follower needs.
            EXPECT_FALSE(TrackNextElement(piece, &next, &end)) << t;
            // A level follower of the end's kind, straight or diagonal.
            const uint8_t follower = (end.direction & 4) ? TrackDiagonalLevel : TrackLevel;
            Insert(follower, end.direction & 3, end.x, end.y, end.z);
            // The insert may move the tile's run.
            piece.element = TrackFindElement(x, y, static_cast<uint8_t>((z + TrackElementSequenceTable[t][0].z) / 4), static_cast<uint8_t>(t), d, 0, ride);
            ASSERT_TRUE(TrackNextElement(piece, &next)) << t << " dir " << int(d) << " end " << end.x - x << "," << end.y - y << "," << end.z << "," << int(end.direction);
            EXPECT_EQ(TrackElementTypeGet(*next.element), follower);
            EXPECT_EQ(next.x, end.x);
            EXPECT_EQ(next.y, end.y);
            TrackPosition back;
            // Walking back from the follower must land on the original piece's tile 0 element at
            // the piece's origin.
            ASSERT_TRUE(TrackPreviousElement(next, &back)) << t << " dir " << int(d);
            EXPECT_EQ(back.element, piece.element) << t;
            EXPECT_EQ(back.x, x);
            EXPECT_EQ(back.y, y);
        }
    }
}

}  // namespace
