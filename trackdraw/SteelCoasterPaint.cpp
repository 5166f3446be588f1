// The steel coaster family's generator and the two steel coasters' routines,
// generated once from their rows: which tiles carry track and which image,
// where it sits, the column under it, the segments it blocks, its tunnels and
// its clearance. The hanging style raises the rail onto its columns' tops.
#include <cstring>
#include <initializer_list>
#include "trackdraw/SteelCoasterGen.h"
#include "trackdraw/TrackShapes.h"

namespace {

enum SteelShape : uint8_t {
    SteelStraight = 0,
    SteelStation,
    SteelPhoto,
    SteelCurve,          // seven tiles
    SteelCurveSmall,     // four tiles
    SteelSBend,
    SteelLargeDiagonal,
    SteelDiagonal,
    SteelLoop,           // ten tiles: up one lane, over, down the other
    SteelHalfLoop,
    SteelCorkscrew,
    SteelHelixSmall,     // two small curves, one above the other
    SteelHelixLarge,     // two curves
    SteelTwist,          // three tiles in a row, rolling over on the middle one
};

SteelShape SteelShapeOf(uint8_t piece) {
    switch (piece) {
    case 1: case 2: case 3: return SteelStation;
    case 114: return SteelPhoto;
    case 16: case 22: case 34: case 35: return SteelCurve;
    case 42: case 44: case 46: case 47: return SteelCurveSmall;
    case 38: case 39: return SteelSBend;
    case 40: case 41: return SteelLoop;
    case 56: return SteelHalfLoop;
    case 58: case 59: return SteelCorkscrew;
    case 87: case 88: return SteelHelixSmall;
    case 91: case 92: return SteelHelixLarge;
    case 102: case 103: case 106: case 107: return SteelCurve;
    case 52: case 53: return SteelTwist;
    default: break;
    }
    if (piece >= 133 && piece <= 140) return SteelLargeDiagonal;
    if (piece >= 141) return SteelDiagonal;
    return SteelStraight;
}

// The quarter turn between a piece's start heading and its end heading (0
// straight on, 1 right, 2 back, 3 left); the end tunnel follows it.
uint8_t SteelExitTurn(uint8_t piece, SteelShape shape) {
    switch (piece) {
    case 16: case 22: case 34: case 42: case 44: case 46: case 58: case 95: case 102: case 106: return 3;
    case 35: case 47: case 59: case 96: case 103: case 107: return 1;
    default: break;
    }
    switch (shape) {
    case SteelLoop: case SteelHalfLoop: case SteelHelixSmall: case SteelHelixLarge: return 2;
    default: return 0;
    }
}

constexpr uint16_t Seg(std::initializer_list<int> list) {
    uint16_t m = 0;
    for (int s : list) m = static_cast<uint16_t>(m | (1u << s));
    return m;
}
constexpr uint16_t AllSegments = 0x1FF;
constexpr uint16_t UnderStraight = (1u << 4) | (1u << 6) | (1u << 7);
constexpr uint16_t InnerSegments = (1u << 2) | (1u << 6) | (1u << 8);
constexpr uint8_t DiagonalImageTile[4] = {1, 3, 2, 0};

SteelPool gSteel, gCorkscrew;

// The generator's state for the routine being written.
struct Gen {
    SteelPool* pool;
    SteelStyle style;
    TrackPaintStep* open;
    uint8_t openCount;
};
Gen g;

bool Hanging() { return g.style.hanging; }
// The hanging track's image and box lie this far above the element, and its
// columns reach up to the second height.
constexpr int16_t HangingTrackZ = 29;
constexpr int16_t HangingColumnTop = 44;

TrackPaintStep& Emit(uint8_t op) {
    static TrackPaintStep overflow;
    if (g.pool->stepCount >= SteelPool::StepCapacity) return overflow = {};
    TrackPaintStep& s = g.pool->steps[g.pool->stepCount++];
    s = {};
    s.op = op;
    g.openCount++;
    return s;
}

// A box [a, a + la) x [b, b + lb) of direction 0 turned r quarters about the
// tile's centre, as the piece turns.
struct Rect {
    int16_t a, b, la, lb;
};
Rect RectTurn(Rect rect, uint8_t r) {
    int a0 = rect.a - 16, b0 = rect.b - 16, a1 = rect.a + rect.la - 16, b1 = rect.b + rect.lb - 16;
    for (uint8_t q = 0; q < (r & 3); q++) {
        int t0 = a0, t1 = a1;
        a0 = b0;
        b0 = -t0;
        a1 = b1;
        b1 = -t1;
    }
    int lowA = a0 < a1 ? a0 : a1, lowB = b0 < b1 ? b0 : b1;
    return {static_cast<int16_t>(lowA + 16), static_cast<int16_t>(lowB + 16), static_cast<int16_t>(a0 < a1 ? a1 - a0 : a0 - a1),
            static_cast<int16_t>(b0 < b1 ? b1 - b0 : b0 - b1)};
}

uint8_t SegmentTurn(uint8_t segment, uint8_t r) {
    uint16_t m = TrackShapeSegmentsTurn(static_cast<uint16_t>(1u << segment), r);
    for (uint8_t s = 0; s < 9; s++)
        if (m & (1u << s)) return s;
    return segment;
}

// An image with its box turned by r: the frame offset is the box's corner
// (PaintAddImageAsParent) or (0, 0) with the box origin at the corner.
TrackPaintStep& Image(uint8_t op, uint8_t kind, uint32_t image, Rect box, uint8_t r, int16_t z, int8_t height,
                      int16_t boxZ = 0) {
    Rect t = RectTurn(box, r);
    if (kind == TrackPaintImageTrack && Hanging()) z = static_cast<int16_t>(z + HangingTrackZ);
    TrackPaintStep& s = Emit(op);
    s.imageKind = kind;
    s.image = image;
    if (op == TrackPaintOpAddParent) {
        s.a = static_cast<int8_t>(t.a);
        s.b = static_cast<int8_t>(t.b);
    }
    s.z = z;
    s.lengthA = t.la;
    s.lengthB = t.lb;
    s.height = height;
    s.boxA = t.a;
    s.boxB = t.b;
    s.boxZ = static_cast<int16_t>(z + boxZ);
    return s;
}

void Metal(const TrackPaintRow& row, uint8_t segment, uint8_t type, int16_t z, uint16_t extra, bool trackColours) {
    // A row may list plain columns and no-diagonal ones at other segments.
    bool plain = row.metalPlainSegments & (1u << segment);
    TrackPaintStep& s = Emit(row.metalNoDiagonal && !plain ? TrackPaintOpMetalNoDiagonal : TrackPaintOpMetal);
    s.a = static_cast<int8_t>(segment);
    s.b = static_cast<int8_t>(type);
    s.z = z;
    s.segments = extra;
    s.imageKind = trackColours ? 1 : 0;
}
void Block(uint16_t mask) { Emit(TrackPaintOpBlockSegments).segments = mask; }

// The column type of direction r: a row listing a second type stands it
// under the odd directions.
uint8_t MetalType(const TrackPaintRow& row, uint8_t r) {
    if (r & 1)
        for (int k = 1; k < row.metalCount; k++)
            if (row.metalType[k] != row.metalType[0]) return row.metalType[k];
    return row.metalType[0];
}

// The columns of a tile: one at segment 4, or a pair beside the track where
// the row lists segments 5 to 8. A hanging rail's centre column finds its
// segment blocked and stands beside the track with a crossbeam.
void Columns(const TrackPaintRow& row, uint8_t r, int16_t z, uint16_t extra) {
    if (row.metalCount == 0) return;
    if (row.metalSegments & (1u << 4) || row.metalCount < 4) {
        if (Hanging()) Block(1u << 4);
        Metal(row, 4, MetalType(row, r), z, extra, false);
        return;
    }
    bool odd = r & 1;
    Metal(row, odd ? 6 : 5, row.metalType[0], z, extra, false);
    Metal(row, odd ? 7 : 8, row.metalType[0], z, extra, false);
}
void Raise(int16_t clearance) { Emit(TrackPaintOpRaiseBase).z = clearance; }
void Tunnel(uint8_t list, int8_t offset, uint8_t kind) {
    TrackPaintStep& s = Emit(TrackPaintOpTunnel);
    s.param = list;
    s.z = offset;
    s.segments = kind;
}

// Two amounts split the lift images by direction (r 0-1, r 2-3); on pieces
// with second images the first lifts the second images, the other the rails.
void Lift(TrackPaintStep& s, const TrackPaintRow& row, uint8_t r, bool withSecond = false, bool second = false) {
    if (row.liftCount == 0) return;
    s.test = TrackPaintTestLift;
    if (row.liftCount < 2) s.amount = row.lift[0];
    else if (withSecond) s.amount = row.lift[second ? 0 : 1];
    else s.amount = row.lift[r >= 2 ? 1 : 0];
}

// The tunnels of a tile that holds the piece's start or end: the start edge
// is near for r 0 and 3, the end edge when the end heading is 1 or 2. Of the
// listed entries the lowest belongs to the start, the others to the end; two
// entries of one end go to list A and list B.
void Tunnels(const TrackPaintRow& row, uint8_t piece, SteelShape shape, uint8_t r, bool start, bool end) {
    if (row.tunnelCount == 0) return;
    int low = 0;
    for (int e = 1; e < row.tunnelCount; e++)
        if (row.tunnelOffset[e] < row.tunnelOffset[low]) low = e;
    auto pick = [&](bool forStart, uint8_t list) {
        int found[3], n = 0;
        for (int e = 0; e < row.tunnelCount; e++) {
            bool isStart = row.tunnelCount == 3 ? row.tunnelOffset[e] == row.tunnelOffset[low] : e == low;
            if (row.tunnelCount == 1 || isStart == forStart) found[n++] = e;
        }
        int e = n == 0 ? 0 : found[n > 1 && list == 1 ? 1 : 0];
        Tunnel(list, row.tunnelOffset[e], row.tunnelKind[e]);
    };
    if (start && (r == 0 || r == 3)) pick(true, r & 1);
    uint8_t heading = static_cast<uint8_t>((r + SteelExitTurn(piece, shape)) & 3);
    if (end && (heading == 1 || heading == 2) && shape != SteelLargeDiagonal) pick(false, heading & 1);
}

// The images of each (direction, tile): primaries and second images.
struct Plan {
    int32_t image[2][4][16];
    bool second;  // some tile carries a second image
};

bool TileCarries(SteelShape shape, uint8_t r, uint8_t t) {
    switch (shape) {
    case SteelCurve: case SteelHelixLarge: return t == 0 || t == 2 || t == 3 || t == 5 || t == 6;
    case SteelCurveSmall: case SteelHelixSmall: return t == 0 || t == 2 || t == 3;
    case SteelLargeDiagonal: return t != 2;
    case SteelDiagonal: return t == DiagonalImageTile[r & 3];
    case SteelLoop: return t <= 3;
    default: return true;
    }
}

// Tiles whose images are another tile's: the loop's way down is its way up
// mirrored across the loop's middle, a helix's upper half is its lower half
// turned.
bool TileBorrows(SteelShape shape, uint8_t piece, uint8_t r, uint8_t t, uint8_t& fromR, uint8_t& fromT) {
    uint8_t half = shape == SteelHelixSmall ? 4 : shape == SteelHelixLarge ? 7 : 0;
    if (shape == SteelLoop && t >= 6) {
        fromR = r;
        fromT = static_cast<uint8_t>(9 - t);
        return true;
    }
    if (half && t >= half) {
        fromR = static_cast<uint8_t>((r + (piece == 87 || piece == 91 ? 3 : 1)) & 3);
        fromT = static_cast<uint8_t>(t - half);
        return true;
    }
    return false;
}

void PlanMake(const TrackPaintRow& row, SteelShape shape, Plan& plan) {
    std::memset(&plan, 0xFF, sizeof plan);
    plan.second = false;
    int n = row.trackCount;
    if (n == 0) return;
    uint8_t tiles = row.tiles;
    uint8_t own = shape == SteelHelixSmall ? 4 : shape == SteelHelixLarge ? 7 : tiles;
    bool turning = shape == SteelCurve || shape == SteelCurveSmall || shape == SteelSBend ||
                   shape == SteelLargeDiagonal || shape == SteelHelixSmall || shape == SteelHelixLarge;
    static const uint8_t Straight[4] = {0, 1, 2, 3}, Turning[4] = {3, 0, 1, 2};
    bool down = shape == SteelDiagonal && TrackShapeIsDiagonalDown(row.piece);
    auto slot = [&](int r) { return down ? (r + 2) & 3 : r; };
    bool twoPerAxis = (row.piece == 99 || row.piece == 100) && n == 4;
    int k = 0;
    for (int i = 0; i < 4; i++) {
        int r = (turning ? Turning : Straight)[i];
        for (int j = 0; j < own; j++) {
            int t = turning ? own - 1 - j : j;
            if (!TileCarries(shape, static_cast<uint8_t>(r), static_cast<uint8_t>(t))) continue;
            plan.image[0][slot(r)][t] = row.track[twoPerAxis ? (r & 1) * 2 : k % n];
            if (twoPerAxis) plan.image[1][slot(r)][t] = row.track[(r & 1) * 2 + 1];
            k++;
        }
    }
    plan.second = !twoPerAxis && k < n;
    if (plan.second) {
        // What is left are second images: the loop's far side, a helix's
        // outer wall, a bank's raised rail.
        static const uint8_t Order[4] = {1, 2, 0, 3}, HelixOrder[4] = {0, 3, 1, 2};
        bool helix = shape == SteelHelixSmall || shape == SteelHelixLarge;
        for (int i = 0; i < 4 && k < n; i++) {
            int r = shape == SteelLoop ? i : (helix ? HelixOrder : Order)[i];
            for (int t = 0; t < own && k < n; t++) {
                if (!TileCarries(shape, static_cast<uint8_t>(r), static_cast<uint8_t>(t))) continue;
                if (shape == SteelLoop && t != 2) continue;
                if (helix && t != 0) continue;
                plan.image[1][slot(r)][t] = row.track[k++];
            }
        }
    }
    for (uint8_t r = 0; r < 4; r++)
        for (uint8_t t = 0; t < tiles; t++) {
            uint8_t fr, ft;
            if (!TileBorrows(shape, row.piece, r, t, fr, ft)) continue;
            plan.image[0][r][t] = plan.image[0][fr][ft];
            plan.image[1][r][t] = plan.image[1][fr][ft];
        }
}

// Clearance index by tile, into the row's clearances in their listed order.
uint8_t ClearanceIndex(const TrackPaintRow& row, SteelShape shape, uint8_t t) {
    static const uint8_t Loop[10] = {1, 2, 3, 0, 0, 0, 0, 3, 2, 1};
    static const uint8_t HalfLoop[4] = {1, 2, 3, 0};
    uint8_t i = 0;
    switch (shape) {
    case SteelLoop: i = Loop[t % 10]; break;
    case SteelHalfLoop: i = HalfLoop[t & 3]; break;
    case SteelCorkscrew: i = t == 1; break;
    case SteelCurve: i = t >= 4; break;
    case SteelCurveSmall: case SteelDiagonal: i = t >= 2; break;
    default: break;
    }
    return row.clearance[i < row.clearanceCount ? i : 0];
}

// Straight track along the axis of r: the rail (32 x 20, 3 high, over the
// middle of the tile), and a second image along the near side.
const Rect TrackRect{0, 6, 32, 20};
const Rect WallRect{0, 27, 32, 1};

void TileStraight(const TrackPaintRow& row, const Plan& plan, uint8_t r) {
    Lift(Image(TrackPaintOpAddWithBox, TrackPaintImageTrack, static_cast<uint32_t>(plan.image[0][r][0]), TrackRect,
               r, 0, 3),
         row, r, plan.second);
    if (plan.image[1][r][0] >= 0)
        Lift(Image(TrackPaintOpAddWithBox, TrackPaintImageTrack, static_cast<uint32_t>(plan.image[1][r][0]), WallRect,
                   r, 0, 26),
             row, r, true, true);
    if (Hanging() && row.metalCount < 4) {
        // Level track blocks the segments under it before its column.
        Block(TrackShapeSegmentsTurn(UnderStraight, r));
        if (row.metalCount) Metal(row, 4, MetalType(row, r), HangingColumnTop, 0, false);
    } else {
        Columns(row, r, Hanging() ? HangingColumnTop : 0, 0);
        Block(TrackShapeSegmentsTurn(UnderStraight, r));
    }
    Tunnels(row, row.piece, SteelStraight, r, true, true);
    Raise(row.clearance[0]);
}

void Platforms(const TrackPaintRow& row, uint8_t r, int16_t platformZ) {
    const TrackStationImages& s = TrackStationTable[row.piece - 1][r];
    bool odd = r & 1;
    TrackPaintStep& far = Image(TrackPaintOpAddParent, TrackPaintImageSupport, s.far,
                                odd ? Rect{0, 0, 8, 32} : Rect{0, 0, 32, 8}, 0, platformZ, 1);
    far.test = TrackPaintTestEntranceBeside;
    far.amount = s.unfenced;
    far.side = odd ? 0 : 1;
    if (s.light) {
        far.test2 = TrackPaintTestStationLight;
        far.amount2 = 2;
    }
    TrackPaintStep& near = Image(TrackPaintOpAddParent, TrackPaintImageSupport, s.nearPlatform,
                                 odd ? Rect{24, 0, 8, 32} : Rect{0, 24, 32, 8}, 0, platformZ, 1);
    if (s.light) {
        near.test = TrackPaintTestStationLight;
        near.amount = 2;
    }
    int16_t edgeZ = static_cast<int16_t>(platformZ + 2);
    uint16_t edge = Hanging() ? TrackHangingStationEdges[row.piece - 1][r] : s.edge;
    Image(TrackPaintOpAddParent, TrackPaintImageSupport, edge, odd ? Rect{31, 0, 1, 32} : Rect{0, 31, 32, 1}, 0,
          edgeZ, 7);
    if (s.end)
        Image(TrackPaintOpAddParent, TrackPaintImageSupport, s.end, odd ? Rect{0, 31, 8, 1} : Rect{31, 0, 1, 8}, 0,
              edgeZ, 7);
}

uint32_t Fixed(const TrackPaintRow& row, int k) { return row.fixedFlags[k] | row.fixed[k]; }

// The hanging station: the floor on the ground, the track high with its
// roof hung on it, columns up from the floor, the platforms.
void TileStationHanging(const TrackPaintRow& row, const Plan& plan, uint8_t r) {
    bool odd = r & 1;
    Image(TrackPaintOpAddWithBox, TrackPaintImageFixed, Fixed(row, r & 1), {0, 2, 32, 28}, r, 0, 1);
    Image(TrackPaintOpAddWithBox, TrackPaintImageTrack, static_cast<uint32_t>(plan.image[0][r][0]), TrackRect, r, 0,
          3);
    Rect at = RectTurn(TrackRect, r);
    uint16_t roof = row.supportCount >= 2 ? row.support[row.supportCount - 2 + (r & 1)] : 0;
    TrackPaintStep& child = Image(TrackPaintOpAddChild, TrackPaintImageSupport, roof, TrackRect, r, HangingTrackZ, 3);
    child.a = static_cast<int8_t>(at.a);
    child.b = static_cast<int8_t>(at.b);
    Metal(row, odd ? 6 : 5, row.metalType[0], 0, 0, false);
    Metal(row, odd ? 7 : 8, row.metalType[0], 0, 0, false);
    Block(AllSegments);
    Tunnel(r & 1, row.tunnelOffset[0], row.tunnelKind[0]);
    Platforms(row, r, g.style.platformZ);
    Raise(row.clearance[0]);
}

void TileStation(const TrackPaintRow& row, const Plan& plan, uint8_t r) {
    if (Hanging()) return TileStationHanging(row, plan, r);
    uint32_t track = static_cast<uint32_t>(plan.image[0][r][0]);
    if (g.style.floorUnderTrack) {
        // The floor sunk 2 under the track, the track hung on it.
        Image(TrackPaintOpAddWithBox, TrackPaintImageFixed, Fixed(row, r & 1), {0, 2, 32, 28}, r, -2, 1, 2);
        TrackPaintStep& s = Image(TrackPaintOpAddChild, TrackPaintImageTrack, track, TrackRect, r, 0, 1);
        Rect t = RectTurn(TrackRect, r);
        s.a = static_cast<int8_t>(t.a);
        s.b = static_cast<int8_t>(t.b);
    } else {
        Image(TrackPaintOpAddWithBox, TrackPaintImageTrack, track, TrackRect, r, 0, 1, 3);
        Image(TrackPaintOpAddParent, TrackPaintImageFixed, Fixed(row, r & 1), {0, 0, 32, 32}, 0, 0, 1);
    }
    bool odd = r & 1;
    Metal(row, odd ? 6 : 5, row.metalType[0], 0, 0, false);
    Metal(row, odd ? 7 : 8, row.metalType[0], 0, 0, false);
    Block(AllSegments);
    Tunnel(r & 1, row.tunnelOffset[0], row.tunnelKind[0]);
    Platforms(row, r, g.style.platformZ);
    Raise(row.clearance[0]);
}

void TilePhoto(const TrackPaintRow& row, const Plan& plan, uint8_t r) {
    bool odd = r & 1;
    Tunnel(r & 1, row.tunnelOffset[0], row.tunnelKind[0]);
    Image(TrackPaintOpAddParent, TrackPaintImageFixed, Fixed(row, row.fixedCount - 1), {0, 0, 32, 32}, 0, 0, 1);
    Metal(row, odd ? 6 : 5, row.metalType[0], 0, 0, false);
    Metal(row, odd ? 7 : 8, row.metalType[0], 0, 0, false);
    Block(AllSegments);
    Image(TrackPaintOpAddWithBox, TrackPaintImageTrack, static_cast<uint32_t>(plan.image[0][r][0]), TrackRect, r, 0, 0,
          3);
    // Cameras and posts: the first four plain images and the four after them.
    uint32_t post = Fixed(row, 4 + r), camera = Fixed(row, (r + 2) & 3);
    Image(TrackPaintOpAddParent, TrackPaintImageFixed, post, {26, 0, 1, 1}, r, 3, 19);
    Image(TrackPaintOpAddParent, TrackPaintImageFixed, post, {26, 31, 1, 1}, r, 3, 19);
    TrackPaintStep& flash = Image(TrackPaintOpAddParent, TrackPaintImageFixed, camera, {6, 0, 1, 1}, r, 3, 19);
    flash.test = TrackPaintTestFlash;
    flash.amount = 4;
    Raise(row.clearance[0]);
}

// The standing sides of a vertical loop (tiles 2 and 7): the side image, and
// on a loop listing four columns (the steel coaster's) a column in the track
// colours with the far side hung under the near one only when it stood.
void TileLoopSide(const TrackPaintRow& row, const Plan& plan, uint8_t r, uint8_t t) {
    const Rect side{16, 0, 3, 16};
    Image(TrackPaintOpAddWithBox, TrackPaintImageTrack, static_cast<uint32_t>(plan.image[0][r][t]), side, r, 0, 119);
    if (row.metalCount >= 4) {
        // Even directions take the first two columns, odd the last two; the
        // way down mirrors the way up.
        int pair = (r & 1) * 2 + ((t == 7) != (r >= 2));
        Emit(TrackPaintOpKeepEntry);
        Metal(row, row.metalSegment[pair], row.metalType[pair], -8, 0, true);
        Emit(TrackPaintOpRestoreEntry);
        if (plan.image[1][r][t] >= 0) {
            TrackPaintStep& s =
                Image(TrackPaintOpAddChild, TrackPaintImageTrack, static_cast<uint32_t>(plan.image[1][r][t]), side, r,
                      0, 119);
            s.test = TrackPaintTestSupportHeld;
        }
    }
    Block(TrackShapeSegmentsTurn(t == 2 ? Seg({1, 4, 5, 7}) : Seg({2, 4, 6, 8}), r));
    Raise(ClearanceIndex(row, SteelLoop, t));
}

void TileHalfLoop(const TrackPaintRow& row, const Plan& plan, uint8_t r, uint8_t t) {
    uint32_t image = static_cast<uint32_t>(plan.image[0][r][t]);
    switch (t) {
    case 0:
        Image(TrackPaintOpAddParent, TrackPaintImageTrack, image, TrackRect, r, 0, 3);
        Columns(row, r, Hanging() ? HangingColumnTop : 0, 8);
        Block(TrackShapeSegmentsTurn(UnderStraight, r));
        break;
    case 1:
        Image(TrackPaintOpAddWithBox, TrackPaintImageTrack, image, TrackRect, r, 0, 3);
        Columns(row, r, Hanging() ? HangingColumnTop : 0, 20);
        Block(AllSegments);
        break;
    case 2:
        Image(TrackPaintOpAddParent, TrackPaintImageTrack, image, {16, 0, 2, 16}, r, 0, 119);
        Block(TrackShapeSegmentsTurn(Seg({1, 3, 4, 5, 7, 8}), r));
        break;
    default:
        Image(TrackPaintOpAddParent, TrackPaintImageTrack, image, {0, 0, 32, 16}, r, 32, 3);
        Block(TrackShapeSegmentsTurn(UnderStraight, r));
        break;
    }
    Tunnels(row, row.piece, SteelHalfLoop, r, t == 0, t == 3);
    Raise(ClearanceIndex(row, SteelHalfLoop, t));
}

// An in-line twist: columns under its two end tiles, none under the roll.
void TileTwist(const TrackPaintRow& row, const Plan& plan, uint8_t r, uint8_t t) {
    uint32_t image = static_cast<uint32_t>(plan.image[0][r][t]);
    if (t == 1) {
        Image(TrackPaintOpAddParent, TrackPaintImageTrack, image, TrackRect, r, 0, 3);
        Block(TrackShapeSegmentsTurn(Seg({2, 3, 4, 6, 7, 8}), r));
    } else {
        Image(TrackPaintOpAddWithBox, TrackPaintImageTrack, image, TrackRect, r, 0, 3);
        Columns(row, r, Hanging() ? HangingColumnTop : 0, 0);
        Block(TrackShapeSegmentsTurn(UnderStraight, r));
        Tunnels(row, row.piece, SteelTwist, r, t == 0, t == 2);
    }
    Raise(row.clearance[0]);
}

// The column of a tile of a turning piece, as a segment of direction 0 (to
// be turned by r), or 0xFF for none.
uint8_t TurningColumn(SteelShape shape, uint8_t t) {
    switch (shape) {
    case SteelCurve: case SteelHelixLarge: {
        static const uint8_t C[7] = {4, 0xFF, 5, 4, 0xFF, 7, 4};
        return C[t % 7];
    }
    case SteelCurveSmall: case SteelHelixSmall: return t % 4 == 1 ? 0xFF : 4;
    case SteelLargeDiagonal: {
        static const uint8_t C[5] = {4, 4, 0xFF, 0, 4};
        return C[t % 5];
    }
    case SteelCorkscrew: return t == 1 ? 0xFF : 4;
    default: return 4;
    }
}

void TileTurning(const TrackPaintRow& row, SteelShape shape, const Plan& plan, uint8_t r, uint8_t t) {
    bool carries = plan.image[0][r][t] >= 0;
    bool helix = shape == SteelHelixSmall || shape == SteelHelixLarge;
    if (carries && shape == SteelDiagonal) {
        // The whole piece's image, boxed over the middle of the piece.
        TrackPaintStep& s = Image(TrackPaintOpAddWithBox, TrackPaintImageTrack,
                                  static_cast<uint32_t>(plan.image[0][r][t]), {-16, -16, 32, 32}, 0, 0, 3);
        s.a = s.b = -16;
        Lift(s, row, r);
        if (plan.image[1][r][t] >= 0) {
            TrackPaintStep& second = Image(TrackPaintOpAddChild, TrackPaintImageTrack,
                                           static_cast<uint32_t>(plan.image[1][r][t]), {-16, -16, 32, 32}, 0, 0, 3);
            second.a = second.b = -16;
        }
    } else if (carries && helix && plan.image[1][r][t] >= 0) {
        // The helix's start: the rail and its outer wall.
        Image(TrackPaintOpAddWithBox, TrackPaintImageTrack, static_cast<uint32_t>(plan.image[0][r][t]), TrackRect, r, 0,
              3);
        Image(TrackPaintOpAddWithBox, TrackPaintImageTrack, static_cast<uint32_t>(plan.image[1][r][t]), WallRect, r, 0,
              26);
    } else if (carries) {
        Lift(Image(TrackPaintOpAddParent, TrackPaintImageTrack, static_cast<uint32_t>(plan.image[0][r][t]),
                   {0, 0, 32, 32}, 0, 0, 2),
             row, r, plan.second);
        if (plan.image[1][r][t] >= 0)
            Lift(Image(TrackPaintOpAddChild, TrackPaintImageTrack, static_cast<uint32_t>(plan.image[1][r][t]),
                       {0, 0, 32, 32}, 0, 0, 2),
                 row, r, true, true);
    }
    if (shape == SteelDiagonal) {
        // One column, on the end tile.
        if (t == 3 && row.metalCount)
            Metal(row, SegmentTurn(1, r), MetalType(row, r), Hanging() ? HangingColumnTop : 0,
                  row.metalNoDiagonal ? 8 : 0, false);
        static const uint16_t Blocked[4] = {Seg({2, 4, 6, 8}), Seg({0, 4, 5, 6}), Seg({3, 4, 7, 8}), Seg({1, 4, 5, 7})};
        Block(TrackShapeSegmentsTurn(Blocked[t & 3], r));
    } else if (shape == SteelSBend) {
        // The bend's middle tiles stand their columns off the middle, to the
        // side the track leans.
        bool left = row.piece == 38;
        uint8_t column = 4;
        if (t == 1) column = left ? (r & 1 ? 6 : 5) : (r & 1 ? 8 : 7);
        if (t == 2) column = left ? (r & 1 ? 5 : 6) : (r & 1 ? 7 : 8);
        if (Hanging() && column == 4) Block(1u << 4);
        Metal(row, column, MetalType(row, r), Hanging() ? HangingColumnTop : 0, 0, false);
        Block(AllSegments);
    } else {
        uint8_t column = carries ? TurningColumn(shape, t) : 0xFF;
        if (column != 0xFF && row.metalCount) {
            // Rows that list only the centre keep every column there.
            uint8_t segment = SegmentTurn(column, r);
            if (!(row.metalSegments & (1u << segment))) segment = 4;
            if (Hanging() && segment == 4) Block(1u << 4);
            Metal(row, segment, MetalType(row, r), Hanging() ? HangingColumnTop : 0, helix ? 2 : 0, false);
        }
        uint16_t blocked = carries ? (helix ? Seg({0, 4, 5, 6, 7}) : AllSegments) : InnerSegments;
        Block(TrackShapeSegmentsTurn(blocked, r));
    }
    if (shape != SteelDiagonal) Tunnels(row, row.piece, shape, r, t == 0, t == row.tiles - 1);
    Raise(ClearanceIndex(row, shape, t));
}

TrackPaintRoutine* TileRoutineTake() {
    if (g.pool->tileRoutineCount >= SteelPool::RoutineCapacity) return nullptr;
    return &g.pool->tileRoutines[g.pool->tileRoutineCount++];
}

const TrackPaintRoutine** TilePointersTake(int count) {
    if (g.pool->tilePointerCount + count > SteelPool::TilePointerCapacity) return nullptr;
    const TrackPaintRoutine** p = &g.pool->tilePointers[g.pool->tilePointerCount];
    g.pool->tilePointerCount += count;
    return p;
}

void PieceBuild(const TrackPaintRow& row) {
    SteelShape shape = SteelShapeOf(row.piece);
    Plan plan;
    PlanMake(row, shape, plan);
    TrackPaintDirectionTable& table = g.pool->directions[row.piece];
    for (uint8_t r = 0; r < 4; r++) {
        const TrackPaintRoutine** tiles = row.tiles > 1 ? TilePointersTake(row.tiles) : nullptr;
        if (row.tiles > 1 && tiles == nullptr) return;
        for (uint8_t t = 0; t < row.tiles; t++) {
            g.open = &g.pool->steps[g.pool->stepCount];
            g.openCount = 0;
            switch (shape) {
            case SteelStation: TileStation(row, plan, r); break;
            case SteelPhoto: TilePhoto(row, plan, r); break;
            case SteelStraight: TileStraight(row, plan, r); break;
            case SteelHalfLoop: TileHalfLoop(row, plan, r, t); break;
            case SteelTwist: TileTwist(row, plan, r, t); break;
            case SteelLoop:
                if (t == 2 || t == 7) {
                    TileLoopSide(row, plan, r, t);
                } else if (t == 4 || t == 5) {
                    Raise(ClearanceIndex(row, shape, t));
                } else {
                    Image(TrackPaintOpAddParent, TrackPaintImageTrack, static_cast<uint32_t>(plan.image[0][r][t]),
                          {0, 0, 32, 32}, 0, 0, 3);
                    // A loop listing one column stands it under its two ends.
                    if (row.metalCount == 1 && (t == 0 || t == 9)) Metal(row, 4, MetalType(row, r), 0, 8, false);
                    Block(AllSegments);
                    Tunnels(row, row.piece, shape, r, t == 0, t == 9);
                    Raise(ClearanceIndex(row, shape, t));
                }
                break;
            default: TileTurning(row, shape, plan, r, t); break;
            }
            TrackPaintRoutine routine{g.open, g.openCount, 0, nullptr};
            if (row.tiles == 1) {
                table.directions[r] = routine;
            } else {
                TrackPaintRoutine* slot = TileRoutineTake();
                if (slot == nullptr) return;
                *slot = routine;
                tiles[t] = slot;
            }
        }
        if (row.tiles > 1) table.directions[r] = {nullptr, 0, row.tiles, tiles};
    }
    g.pool->pieces[row.piece] = &table;
}

void MirrorBuild(const TrackPaintRow& row) {
    const TrackPaintDirectionTable* twin = g.pool->pieces[row.aliasOf];
    if (twin == nullptr) return;
    TrackPaintDirectionTable& table = g.pool->directions[row.piece];
    for (uint8_t r = 0; r < 4; r++) {
        const TrackPaintRoutine& from = twin->directions[(r + row.turn) & 3];
        if (from.tileCount == 0) {
            table.directions[r] = from;
            continue;
        }
        if (from.tileCount != row.tiles) return;
        const TrackPaintRoutine** tiles = TilePointersTake(row.tiles);
        if (tiles == nullptr) return;
        for (uint8_t k = 0; k < row.tiles; k++) tiles[k] = from.tiles[row.order[k]];
        table.directions[r] = {nullptr, 0, row.tiles, tiles};
    }
    g.pool->pieces[row.piece] = &table;
}

}  // namespace

void SteelRoutinesBuild(SteelPool& pool, const SteelStyle& style, const TrackPaintRowText* rows, int rowCount) {
    if (pool.built) return;
    pool.built = true;
    g = {&pool, style, nullptr, 0};
    TrackPaintRow row;
    const char* error;
    for (int pass = 0; pass < 2; pass++)
        for (int i = 0; i < rowCount; i++) {
            if (!TrackPaintRowParse(rows[i], rows, rowCount, row, &error)) continue;
            if (pass == 0 && row.aliasOf < 0) PieceBuild(row);
            if (pass == 1 && row.aliasOf >= 0) MirrorBuild(row);
        }
}

const TrackPaintElementTable SteelCoasterPaintTable = {gSteel.pieces, TrackPaintPieceCount};
const TrackPaintElementTable SteelCorkscrewCoasterPaintTable = {gCorkscrew.pieces, TrackPaintPieceCount};

void SteelCoasterPaintBuild() {
    SteelRoutinesBuild(gSteel, SteelStyleStanding, SteelCoasterRows, SteelCoasterRowCount);
    SteelRoutinesBuild(gCorkscrew, SteelStyleCorkscrew, SteelCorkscrewCoasterRows, SteelCorkscrewCoasterRowCount);
}
