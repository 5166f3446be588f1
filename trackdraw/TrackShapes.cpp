// The shape templates, authored once for every ride type that uses them.
#include "trackdraw/TrackShapes.h"
#include "render/Paint.h"

namespace {

// N keeps the support lists one column wide; SupportTurn hands it back unchanged for every r, so a
// tile without a support has none in any direction.
constexpr uint8_t N = TrackShapeNoSupport;
// Bits 2, 6 and 8 of the nine-segment mask: a tile whose track is not drawn blocks only these,
// turned to its direction, where a drawn tile blocks all nine (0x1FF).
constexpr uint16_t InnerSegments = (1u << 2) | (1u << 6) | (1u << 8);

// Support types 2-5 stand under one corner of the tile, the one a curve or
// a diagonal crosses: in direction 0 the -a -b, -a +b, +a +b and +a -b corner.
const TrackShape Shapes[] = {
    {TrackShapeStraight, 1, {0, 1, 2, 3}, false, {0}, {true}, {true}, {0}},
    {TrackShapeStation, 1, {0, 1, 2, 3}, false, {0}, {true}, {false}, {0}},
    {TrackShapePhoto, 1, {0, 1, 2, 3}, false, {0}, {true}, {false}, {0}},
    {TrackShapeSplash, 5, {0, 1, 2, 3}, false, {0, 0, 0, 0, 0}, {true, true, true, true, true}, {}, {}},
    {TrackShapeCurve, 7, {3, 0, 1, 2}, true, {0, N, 5, 3, N, 5, 1},
     {true, false, true, true, false, true, true}, {true, false, false, false, false, false, true},
     {0, 0, 0, 0, 1, 1, 1}},
    {TrackShapeSBend, 4, {3, 0, 1, 2}, true, {0, 5, 3, 0}, {true, true, true, true}, {}, {}},
    {TrackShapeCurveSmall, 4, {3, 0, 1, 2}, true, {2, N, 5, 4}, {true, false, true, true}, {}, {0, 0, 1, 1}},
    {TrackShapeLargeDiagonal, 5, {3, 0, 1, 2}, true, {0, 2, N, 4, 3}, {true, true, false, true, true}, {}, {}},
    {TrackShapeDiagonal, 4, {0, 1, 2, 3}, false, {N, 2, 4, N}, {true, true, true, true}, {}, {0, 0, 1, 1}},
    {TrackShapeCurveVerySmall, 1, {0, 1, 2, 3}, false, {5}, {true}, {}, {0}},
};
// The right-hand S-bend crosses the other corners of its middle tiles.
const TrackShape SBendRight = {TrackShapeSBend, 4, {3, 0, 1, 2}, true, {0, 4, 2, 0}, {true, true, true, true}, {}, {}};

// The tile of a diagonal piece that carries its images, by r.
const uint8_t DiagonalImageTile[4] = {1, 3, 2, 0};

// Types 0 and 1 swap on each odd quarter turn, so type 0 is 1 at r = 1 and 0 again at r = 2;
// corner types 2 to 5 step one corner on per quarter turn and wrap, so type 5 at r = 1 gives 2 +
// ((3 + 1) & 3) = 2.
uint8_t SupportTurn(uint8_t type, uint8_t r) {
    if (type == N) return N;
    if (type < 2) return static_cast<uint8_t>(type ^ (r & 1));
    return static_cast<uint8_t>(2 + ((type - 2 + r) & 3));
}

}  // namespace

// Piece numbers are tested first and the tile count only when none matched, so a four-tile piece
// 38 is an S-bend, not a small curve.
const TrackShape& TrackShapeOf(uint8_t piece, uint8_t tiles) {
    TrackShapeKind kind = TrackShapeStraight;
    if (piece >= 1 && piece <= 3) kind = TrackShapeStation;
    else if (piece == 114) kind = TrackShapePhoto;
    else if (piece == 117) kind = TrackShapeSplash;
    else if (piece >= 141 && piece <= 171) kind = TrackShapeDiagonal;
    else if (piece >= 133 && piece <= 140) kind = TrackShapeLargeDiagonal;
    else if (piece == 38 || piece == 39) kind = TrackShapeSBend;
    else if (piece == 50 || piece == 51) kind = TrackShapeCurveVerySmall;
    else if (tiles == 7) kind = TrackShapeCurve;
    else if (tiles == 4) kind = TrackShapeCurveSmall;
    // Shapes is indexed by kind, so its entries must stay in the enum's order. If the template's
    // tile count differs from the one asked for, the one-tile straight comes back instead: piece
    // 117 given 3 tiles meets Splash's 5 and gets the straight.
    const TrackShape& shape = piece == 39 && kind == TrackShapeSBend ? SBendRight : Shapes[kind];
    return shape.tiles == tiles ? shape : Shapes[TrackShapeStraight];
}

// Twelve piece numbers, all inside the 141 to 171 range that TrackShapeOf draws as diagonals.
bool TrackShapeIsDiagonalDown(uint8_t piece) {
    switch (piece) {
    case 148: case 149: case 150: case 151: case 152: case 153: case 156: case 157:
    case 166: case 167: case 168: case 169: return true;
    default: return false;
    }
}

uint8_t TrackShapeDiagonalImageTile(uint8_t r) {
    static const uint8_t Tile[4] = {1, 3, 2, 0};
    return Tile[r & 3];
}

// A diagonal draws on one tile per direction (r = 2 gives tile 2); other kinds read the
// direction-0 drawn flag of the same tile, whatever r is.
bool TrackShapeDrawsImage(const TrackShape& shape, uint8_t r, uint8_t tile) {
    if (tile >= shape.tiles) return false;
    if (shape.kind == TrackShapeDiagonal) return tile == DiagonalImageTile[r & 3];
    return shape.drawn[tile];
}

// Tiles mirror about the middle: at r = 1, tile 0 shows r = 3's tile 3 and tile 1 its tile 2. On a
// false return fromR and fromT are left as they were.
bool TrackShapeImageTwin(const TrackShape& shape, uint8_t r, uint8_t t, uint8_t& fromR, uint8_t& fromT) {
    if (shape.kind != TrackShapeSBend || ((r & 3) != 1 && (r & 3) != 2) || t >= shape.tiles) return false;
    fromR = static_cast<uint8_t>((r + 2) & 3);
    fromT = static_cast<uint8_t>(shape.tiles - 1 - t);
    return true;
}

// Each quarter turn moves a segment at (a, b) to the one listed at (b, 32 - a), so one at (8, 0)
// moves to the one at (0, 24); a position with no listed match keeps its own bit. The turn repeats
// r & 3 times.
uint16_t TrackShapeSegmentsTurn(uint16_t mask, uint8_t r) {
    uint16_t out = mask;
    for (uint8_t q = 0; q < (r & 3); q++) {
        uint16_t turned = 0;
        for (int s = 0; s < 9; s++) {
            if (!(out & (1u << s))) continue;
            int a = SupportSegmentPositions[s][0], b = SupportSegmentPositions[s][1];
            int ta = b, tb = 32 - a;
            int found = s;
            for (int u = 0; u < 9; u++)
                if (SupportSegmentPositions[u][0] == ta && SupportSegmentPositions[u][1] == tb) found = u;
            turned = static_cast<uint16_t>(turned | (1u << found));
        }
        out = turned;
    }
    return out;
}

// Any tile but 1 and 2 gets segment 4. For the middle tiles the column flips in r = 1 and 2: left,
// r = 0, tile 2 gives Middle[0][1] = 6, but at r = 1 the test is false and gives 5.
uint8_t TrackShapeSBendColumn(bool left, uint8_t r, uint8_t t) {
    static const uint8_t Middle[2][2] = {{5, 6}, {7, 8}};  // left, right: tiles 1 and 2 in directions 0 and 3
    if (t != 1 && t != 2) return 4;
    const bool swapped = (r & 3) == 1 || (r & 3) == 2;
    return Middle[left ? 0 : 1][(t == 2) != swapped ? 1 : 0];
}

TrackShapeTile TrackShapeTileGet(const TrackShape& shape, uint8_t r, uint8_t tile) {
    TrackShapeTile t{};
    if (tile >= shape.tiles) return t;
    t.supportType = SupportTurn(shape.support[tile], r);
    // Diagonal tiles 1 and 2 override the template with corner type 2 turned by r and by r + 2, so
    // they stand at opposite corners: at r = 0, types 2 and 4.
    if (shape.kind == TrackShapeDiagonal && tile == 2) t.supportType = SupportTurn(2, static_cast<uint8_t>(r + 2));
    if (shape.kind == TrackShapeDiagonal && tile == 1) t.supportType = SupportTurn(2, r);
    t.topPiece = shape.top[tile];
    t.clearanceIndex = shape.clearanceIndex[tile];
    bool partial = shape.kind != TrackShapeDiagonal && !shape.drawn[tile];
    t.blocked = partial ? TrackShapeSegmentsTurn(InnerSegments, r) : 0x1FF;
    // Diagonals return here, so none of their tiles gets a tunnel.
    if (shape.kind == TrackShapeDiagonal) return t;
    bool last = tile == shape.tiles - 1;
    // The tunnel tests compare r with 0 to 3 unmasked, so r must already be in that range.
    if (shape.kind == TrackShapeCurveVerySmall) {
        // Both ends lie on far edges in direction 1.
        t.tunnel = r != 1;
        t.tunnelAtStart = r == 0 || r == 3;
    } else if (shape.tiles == 1) {
        t.tunnel = true;
        t.tunnelAtStart = r == 0 || r == 3;
    } else if (tile == 0 && (r == 0 || r == 3)) {
        t.tunnel = t.tunnelAtStart = true;
    } else if (last && (r == 1 || r == 2)) {
        t.tunnel = true;
    }
    return t;
}

// Only the front row turns the light on, at r = 0 and 3, where it also has no end image.
const TrackStationImages TrackStationTable[3][4] = {
    {{0x91A4, 8, 0x91AC, 0x919A, 0, true},
     {0x9195, -2, 0x9193, 0x91AB, 0x91A9, false},
     {0x9194, -2, 0x9192, 0x91AA, 0x91A8, false},
     {0x91A5, 8, 0x91AD, 0x919B, 0, true}},
    {{0x9194, -2, 0x9192, 0x919C, 0x919E, false},
     {0x9197, 2, 0x9199, 0x919B, 0, false},
     {0x9196, 2, 0x9198, 0x919A, 0, false},
     {0x9195, -2, 0x9193, 0x919D, 0x919F, false}},
    {{0x9194, -2, 0x9192, 0x919A, 0, false},
     {0x9195, -2, 0x9193, 0x919B, 0, false},
     {0x9194, -2, 0x9192, 0x919A, 0, false},
     {0x9195, -2, 0x9193, 0x919B, 0, false}},
};

const uint16_t TrackHangingStationEdges[3][4] = {
    {0x91B0, 0x91B5, 0x91B4, 0x91B1},
    {0x91B2, 0x91B1, 0x91B0, 0x91B3},
    {0x91B0, 0x91B1, 0x91B0, 0x91B1},
};
