// The steel frame of the track generator: rails on metal columns, from the
// rows: which tiles carry track and which image, where it sits, the column
// under it, the segments it blocks, its tunnels and its clearance. The
// hanging style raises the rail onto its columns' tops.
#include <cstring>
#include <initializer_list>
#include "trackdraw/TrackGenWrite.h"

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
    SteelVertical,       // up or down the vertical, drawn on the first tile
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
    case 126: case 128: case 129: case 130: case 131: return SteelVertical;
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
    case 16: case 22: case 34: case 42: case 44: case 46: case 50: case 58: case 95: case 102: case 106: return 3;
    case 35: case 47: case 51: case 59: case 96: case 103: case 107: return 1;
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

const TrackGenStyle& Style() { return *gTrackGen.style; }
bool Hanging() { return Style().hanging; }
// The hanging track's image and box lie this far above the element, and its
// columns reach up to the second height.
int16_t HangingTrackZ() { return Style().hangingTrackZ; }
int16_t HangingColumnTop() { return Style().hangingColumnTop; }
int16_t ColumnTop() { return Hanging() ? HangingColumnTop() : 0; }
uint8_t TrackKind() { return Style().oneColourTrack ? TrackPaintImageTrackOneColour : TrackPaintImageTrack; }

using Rect = TrackGenRect;
TrackPaintStep& Emit(uint8_t op) { return TrackGenEmit(op); }
Rect RectTurn(Rect rect, uint8_t r) { return TrackGenRectTurn(rect, r); }
uint8_t SegmentTurn(uint8_t segment, uint8_t r) { return TrackGenSegmentTurn(segment, r); }

// An image with its box turned by r: the frame offset is the box's corner
// (PaintAddImageAsParent) or (0, 0) with the box origin at the corner.
TrackPaintStep& Image(uint8_t op, uint8_t kind, uint32_t image, Rect box, uint8_t r, int16_t z, int8_t height,
                      int16_t boxZ = 0) {
    if (kind == TrackPaintImageTrack) {
        kind = TrackKind();
        if (Hanging()) z = static_cast<int16_t>(z + HangingTrackZ());
    }
    return TrackGenImage(op, kind, image, box, r, z, height, boxZ);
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
    if (row.metalCount == 4 && row.metalType[0] != row.metalType[2]) {
        // Two types, each listed at its own pair: the first under the even
        // directions, the second under the odd.
        int k = odd ? 2 : 0;
        Metal(row, row.metalSegment[k], row.metalType[k], z, extra, false);
        Metal(row, row.metalSegment[k + 1], row.metalType[k + 1], z, extra, false);
        return;
    }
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
    // The holding brake starts high, where the car tips towards the drop.
    if (piece == 132) low = 0;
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
    case SteelVertical: return t == 0;
    default: return true;
    }
}

// Tiles whose images are another tile's: the loop's way down is its way up
// mirrored across the loop's middle, a helix's upper half is its lower half
// turned, an S-bend turned half round covers the same shape on its tiles in
// reverse order.
bool TileBorrows(SteelShape shape, uint8_t piece, uint8_t r, uint8_t t, uint8_t& fromR, uint8_t& fromT) {
    if (shape == SteelSBend) return TrackShapeImageTwin(TrackShapeOf(piece, 4), r, t, fromR, fromT);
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
    // The holding brake lists its images from direction 2 on, and its second
    // images for directions 3 and 0.
    static const uint8_t HoldingBrake[4] = {2, 3, 0, 1};
    const bool holding = row.piece == 132;
    // A down diagonal and the vertical drops draw their up twins' images in
    // the opposite directions.
    bool down = (shape == SteelDiagonal && TrackShapeIsDiagonalDown(row.piece)) ||
                (shape == SteelVertical && (row.piece == 129 || row.piece == 131));
    auto slot = [&](int r) { return down ? (r + 2) & 3 : r; };
    // A down diagonal's image lies on the image tile of the direction it is
    // drawn in.
    auto at = [&](int r, int t) { return down && shape == SteelDiagonal ? DiagonalImageTile[slot(r)] : t; };
    bool twoPerAxis = (row.piece == 99 || row.piece == 100) && n == 4;
    // A trough's rows list every tile's trough, then every tile's front wall.
    bool trough = Style().trough && shape != SteelStation && n >= 2;
    int half = trough ? n / 2 : n;
    // A small curve listing two images a direction shows them on its end
    // tiles, which draw the track over its middle tile too.
    const bool endsOnly = shape == SteelCurveSmall && half == 8;
    // Whether a tile takes images of its own (else none, or another tile's).
    auto takes = [&](int r, int t) {
        uint8_t fr, ft;
        if (endsOnly) return t == 0 || t == 3;
        return TileCarries(shape, static_cast<uint8_t>(r), static_cast<uint8_t>(t)) &&
               !TileBorrows(shape, row.piece, static_cast<uint8_t>(r), static_cast<uint8_t>(t), fr, ft);
    };
    int k = 0;
    for (int i = 0; i < 4; i++) {
        int r = (turning ? Turning : holding ? HoldingBrake : Straight)[i];
        for (int j = 0; j < own; j++) {
            int t = turning ? own - 1 - j : j;
            if (!takes(r, t)) continue;
            plan.image[0][slot(r)][at(r, t)] = row.track[twoPerAxis ? (r & 1) * 2 : k % half];
            if (twoPerAxis) plan.image[1][slot(r)][at(r, t)] = row.track[(r & 1) * 2 + 1];
            if (trough) plan.image[1][slot(r)][at(r, t)] = row.track[k % half + half];
            k++;
        }
    }
    plan.second = trough || (!twoPerAxis && k < n);
    if (plan.second && !trough) {
        // What is left are second images: the loop's far side, a helix's
        // outer wall, a bank's raised rail.
        static const uint8_t Order[4] = {1, 2, 0, 3}, HelixOrder[4] = {0, 3, 1, 2}, HoldingOrder[4] = {3, 0, 1, 2};
        bool helix = shape == SteelHelixSmall || shape == SteelHelixLarge;
        for (int i = 0; i < 4 && k < n; i++) {
            int r = shape == SteelLoop ? i : (helix ? HelixOrder : holding ? HoldingOrder : Order)[i];
            for (int t = 0; t < own && k < n; t++) {
                if (!takes(r, t)) continue;
                if (shape == SteelLoop && t != 2) continue;
                if (helix && t != 0) continue;
                plan.image[1][slot(r)][at(r, t)] = row.track[k++];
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

int8_t TrackHeight() { return Style().trackHeight ? Style().trackHeight : 3; }
// Level track of a style that draws it as a plain parent.
uint8_t LevelOp(const TrackPaintRow& row) {
    return Style().levelAsParent && row.piece < 4 ? TrackPaintOpAddParent : TrackPaintOpAddWithBox;
}

void TileStraight(const TrackPaintRow& row, const Plan& plan, uint8_t r) {
    Lift(Image(LevelOp(row), TrackPaintImageTrack, static_cast<uint32_t>(plan.image[0][r][0]), TrackRect, r, 0,
               TrackHeight()),
         row, r, plan.second);
    if (plan.image[1][r][0] >= 0)
        Lift(Image(TrackPaintOpAddWithBox, TrackPaintImageTrack, static_cast<uint32_t>(plan.image[1][r][0]), WallRect,
                   r, 0, 26),
             row, r, true, true);
    if (Hanging() && row.metalCount < 4) {
        // Level track blocks the segments under it before its column.
        Block(TrackShapeSegmentsTurn(UnderStraight, r));
        if (row.metalCount) Metal(row, 4, MetalType(row, r), HangingColumnTop(), 0, false);
    } else {
        // The holding brake's column reaches up to its tipped end.
        Columns(row, r, ColumnTop(), row.piece == 132 ? 16 : 0);
        Block(TrackShapeSegmentsTurn(UnderStraight, r));
    }
    Tunnels(row, row.piece, SteelStraight, r, true, true);
    Raise(row.clearance[0]);
}

void Platforms(const TrackPaintRow& row, uint8_t r, int16_t platformZ) {
    TrackGenPlatforms(row, r, platformZ, Hanging());
}

uint32_t Fixed(const TrackPaintRow& row, int k) { return TrackGenFixed(row, k); }

// The hanging station: the floor on the ground, the track high with its
// roof hung on it, columns up from the floor, the platforms.
void TileStationHanging(const TrackPaintRow& row, const Plan& plan, uint8_t r) {
    bool odd = r & 1;
    Image(TrackPaintOpAddWithBox, TrackPaintImageFixed, Fixed(row, r & 1), {0, 2, 32, 28}, r, 0, 1);
    Image(LevelOp(row), TrackPaintImageTrack, static_cast<uint32_t>(plan.image[0][r][0]), TrackRect, r, 0,
          TrackHeight());
    Rect at = RectTurn(TrackRect, r);
    uint16_t roof = row.supportCount >= 2 ? row.support[row.supportCount - 2 + (r & 1)] : 0;
    TrackPaintStep& child = Image(TrackPaintOpAddChild, TrackPaintImageSupport, roof, TrackRect, r, HangingTrackZ(), 3);
    child.a = static_cast<int8_t>(at.a);
    child.b = static_cast<int8_t>(at.b);
    Metal(row, odd ? 6 : 5, row.metalType[0], 0, 0, false);
    Metal(row, odd ? 7 : 8, row.metalType[0], 0, 0, false);
    Block(AllSegments);
    Tunnel(r & 1, row.tunnelOffset[0], row.tunnelKind[0]);
    Platforms(row, r, Style().platformZ);
    Raise(row.clearance[0]);
}

void TileStation(const TrackPaintRow& row, const Plan& plan, uint8_t r) {
    if (Hanging()) return TileStationHanging(row, plan, r);
    uint32_t track = static_cast<uint32_t>(plan.image[0][r][0]);
    if (Style().floorUnderTrack) {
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
    Platforms(row, r, Style().platformZ);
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
        Columns(row, r, ColumnTop(), 8);
        Block(TrackShapeSegmentsTurn(UnderStraight, r));
        break;
    case 1:
        Image(TrackPaintOpAddWithBox, TrackPaintImageTrack, image, TrackRect, r, 0, 3);
        Columns(row, r, ColumnTop(), 20);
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
        Columns(row, r, ColumnTop(), 0);
        Block(TrackShapeSegmentsTurn(UnderStraight, r));
        Tunnels(row, row.piece, SteelTwist, r, t == 0, t == 2);
    }
    Raise(row.clearance[0]);
}

// Up or down the vertical, drawn on the first tile only (the second draws
// nothing and leaves the tile's support state alone): no columns, and the
// shaft where the track goes into the ground.
void TileVertical(const TrackPaintRow& row, const Plan& plan, uint8_t r, uint8_t t) {
    if (t != 0) return;
    uint8_t piece = row.piece;
    // The vertical track stands thin over the middle of the tile; the pieces
    // to and from the steep slopes lie along it.
    if (piece == 126)
        Image(TrackPaintOpAddWithBox, TrackPaintImageTrack, static_cast<uint32_t>(plan.image[0][r][0]), {4, 6, 2, 20},
              r, 0, 31, 8);
    else
        Image(TrackPaintOpAddWithBox, TrackPaintImageTrack, static_cast<uint32_t>(plan.image[0][r][0]), TrackRect, r,
              0, 3);
    if (row.verticalTunnel) Emit(TrackPaintOpVerticalTunnel).z = row.verticalTunnelOffset;
    Block(TrackShapeSegmentsTurn(UnderStraight, r));
    // The steep end's tunnel: at the start of the pieces that begin on the
    // steep slope, at the end of the others.
    bool steepStart = piece == 128 || piece == 131;
    Tunnels(row, piece, SteelVertical, r, steepStart, !steepStart);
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

// The 7-tile curve of a narrow track: each image boxed where the rail
// crosses its tile, a column under it at the rail (of the type for the axis
// the rail runs along there), and only the segments under the rail blocked.
void TileNarrowCurve(const TrackPaintRow& row, const Plan& plan, uint8_t r, uint8_t t) {
    struct NarrowTile {
        Rect box;
        uint8_t column;  // segment of direction 0, 0xFF none
        bool across;     // the rail runs across r here
        int8_t top;      // the column's top
        uint16_t blocked;
    };
    static const NarrowTile Tiles[7] = {
        {{0, 6, 32, 20}, 4, false, 0, Seg({0, 4, 6, 7})},
        {{0, 0, 0, 0}, 0xFF, false, 0, 0},
        {{0, 0, 32, 16}, 5, false, 0, Seg({0, 1, 4, 5, 6, 7})},
        {{0, 16, 16, 16}, 0xFF, false, 0, Seg({2, 4, 6, 8})},
        {{0, 0, 0, 0}, 0xFF, false, 0, 0},
        {{16, 0, 16, 32}, 7, true, 0, Seg({1, 3, 4, 5, 7, 8})},
        {{6, 0, 20, 32}, 4, true, -3, Seg({3, 4, 5, 8})},
    };
    const NarrowTile& n = Tiles[t % 7];
    if (plan.image[0][r][t] >= 0)
        Image(TrackPaintOpAddParent, TrackPaintImageTrack, static_cast<uint32_t>(plan.image[0][r][t]), n.box, r, 0,
              TrackHeight());
    if (n.column != 0xFF && row.metalCount)
        Metal(row, SegmentTurn(n.column, r), MetalType(row, static_cast<uint8_t>(r + n.across)), n.top, t == 0,
              false);
    if (n.blocked) Block(TrackShapeSegmentsTurn(n.blocked, r));
    Tunnels(row, row.piece, SteelCurve, r, t == 0, t == 6);
    Raise(ClearanceIndex(row, SteelCurve, t));
}

void TileTurning(const TrackPaintRow& row, SteelShape shape, const Plan& plan, uint8_t r, uint8_t t) {
    if (Style().narrowCurves && shape == SteelCurve && row.piece == 16) return TileNarrowCurve(row, plan, r, t);
    bool carries = plan.image[0][r][t] >= 0;
    // The middle tile of a small curve drawn from its ends still holds the track up.
    bool crosses = carries || (shape == SteelCurveSmall && t == 2);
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
    } else if (carries && Style().trough) {
        // The trough, and its front wall flat over it; the ends of a piece
        // lie along its heading.
        bool end = t == 0 || t == row.tiles - 1;
        Rect box = end ? TrackRect : Rect{0, 0, 32, 32};
        Image(TrackPaintOpAddWithBox, TrackPaintImageTrack, static_cast<uint32_t>(plan.image[0][r][t]), box, r, 0, 2);
        if (plan.image[1][r][t] >= 0)
            Image(TrackPaintOpAddWithBox, TrackPaintImageTrack, static_cast<uint32_t>(plan.image[1][r][t]), box, r, 0,
                  0, 27);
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
            Metal(row, SegmentTurn(1, r), MetalType(row, r), ColumnTop(),
                  row.metalNoDiagonal ? 8 : 0, false);
        static const uint16_t Blocked[4] = {Seg({2, 4, 6, 8}), Seg({0, 4, 5, 6}), Seg({3, 4, 7, 8}), Seg({1, 4, 5, 7})};
        Block(TrackShapeSegmentsTurn(Blocked[t & 3], r));
    } else if (shape == SteelSBend) {
        const uint8_t column = TrackShapeSBendColumn(row.piece == 38, r, t);
        if (Hanging() && column == 4) Block(1u << 4);
        Metal(row, column, MetalType(row, r), ColumnTop(), 0, false);
        Block(AllSegments);
    } else {
        uint8_t column = crosses ? TurningColumn(shape, t) : 0xFF;
        if (column != 0xFF && row.metalCount) {
            // Rows that list only the centre keep every column there.
            uint8_t segment = SegmentTurn(column, r);
            if (!(row.metalSegments & (1u << segment))) segment = 4;
            if (Hanging() && segment == 4) Block(1u << 4);
            Metal(row, segment, MetalType(row, r), ColumnTop(), helix ? 2 : 0, false);
        }
        uint16_t blocked = crosses ? (helix ? Seg({0, 4, 5, 6, 7}) : AllSegments) : InnerSegments;
        Block(TrackShapeSegmentsTurn(blocked, r));
    }
    if (shape != SteelDiagonal) Tunnels(row, row.piece, shape, r, t == 0, t == row.tiles - 1);
    Raise(ClearanceIndex(row, shape, t));
}

Plan gPlan;

}  // namespace

void SteelPiecePlan(const TrackPaintRow& row) { PlanMake(row, SteelShapeOf(row.piece), gPlan); }

void SteelTileWrite(const TrackPaintRow& row, uint8_t r, uint8_t t) {
    SteelShape shape = SteelShapeOf(row.piece);
    const Plan& plan = gPlan;
    switch (shape) {
    case SteelStation: TileStation(row, plan, r); break;
    case SteelPhoto: TilePhoto(row, plan, r); break;
    case SteelStraight: TileStraight(row, plan, r); break;
    case SteelHalfLoop: TileHalfLoop(row, plan, r, t); break;
    case SteelTwist: TileTwist(row, plan, r, t); break;
    case SteelVertical: TileVertical(row, plan, r, t); break;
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
}
