// The timber frame of the track generator: rails over the middle of the tile
// on whole-tile wooden trestles (the templates' types, moved up on the mine
// train), its stations on metal columns or trestles, and on the helices a
// choice between a trestle and a column by what lies below.
#include <cstring>
#include <initializer_list>
#include "trackdraw/TrackGenWrite.h"

namespace {

constexpr uint8_t MetalColumnType = 3;
constexpr uint16_t AllSegments = 0x1FF;
constexpr uint16_t InnerSegments = (1u << 2) | (1u << 6) | (1u << 8);
constexpr uint16_t UnderStraight = (1u << 4) | (1u << 6) | (1u << 7);
constexpr uint8_t SlopeUpToVertical = 124, VerticalTrack = 125;

constexpr uint16_t Seg(std::initializer_list<int> list) {
    uint16_t m = 0;
    for (int s : list) m = static_cast<uint16_t>(m | (1u << s));
    return m;
}

bool IsHelix(uint8_t piece) { return piece >= 87 && piece <= 94; }
bool IsSmallHelix(uint8_t piece) { return piece >= 87 && piece <= 90; }
bool IsLeftHelix(uint8_t piece) { return piece == 87 || piece == 91; }

const TrackGenStyle& Style() { return *gTrackGen.style; }
uint8_t TrackKind() { return Style().oneColourTrack ? TrackPaintImageTrackOneColour : TrackPaintImageTrack; }

TrackPaintStep& Wooden(const TrackPaintRow& row, uint8_t type, uint8_t top) {
    TrackPaintStep& s = TrackGenEmit(row.lowFoot ? TrackPaintOpWoodenLowFoot : TrackPaintOpWooden);
    s.param = type;
    s.segments = top;
    return s;
}
TrackPaintStep& Metal(uint8_t segment, uint8_t type, uint16_t extra) {
    TrackPaintStep& s = TrackGenEmit(TrackPaintOpMetal);
    s.a = static_cast<int8_t>(segment);
    s.b = static_cast<int8_t>(type);
    s.segments = extra;
    return s;
}
void Gate(TrackPaintStep& s, uint8_t test) { s.test = test; }

void Lift(TrackPaintStep& s, const TrackPaintRow& row, uint8_t r) {
    if (row.liftCount == 0) return;
    s.test = TrackPaintTestLift;
    s.amount = row.liftCount == 2 ? row.lift[r >= 2 ? 1 : 0] : row.lift[0];
}

// The image of each (direction, tile): primaries in the shape's order, then
// what is left as second images (a bank's raised rail, a hanging support
// piece's track, a helix's outer wall).
struct Plan {
    int32_t image[2][4][16];
};
Plan gPlan;

uint8_t HelixHalf(uint8_t piece) { return IsSmallHelix(piece) ? 4 : 7; }
bool HelixCarries(uint8_t piece, uint8_t t) {
    if (IsSmallHelix(piece)) return t == 0 || t == 2 || t == 3;
    return t == 0 || t == 2 || t == 3 || t == 5 || t == 6;
}
// A helix's upper half is its lower half turned a quarter on.
void HelixSource(uint8_t piece, uint8_t r, uint8_t t, uint8_t& fromR, uint8_t& fromT) {
    uint8_t half = HelixHalf(piece);
    fromR = r;
    fromT = t;
    if (t < half) return;
    fromR = static_cast<uint8_t>((r + (IsLeftHelix(piece) ? 3 : 1)) & 3);
    fromT = static_cast<uint8_t>(t - half);
}

void PlanMake(const TrackPaintRow& row, const TrackShape& shape, Plan& plan) {
    std::memset(&plan, 0xFF, sizeof plan);
    int n = row.trackCount;
    if (n == 0) return;
    bool helix = IsHelix(row.piece);
    bool down = shape.kind == TrackShapeDiagonal && TrackShapeIsDiagonalDown(row.piece);
    static const uint8_t Turning[4] = {3, 0, 1, 2};
    uint8_t own = helix ? HelixHalf(row.piece) : row.tiles;
    int k = 0;
    const bool ordered = shape.kind == TrackShapeStraight && n >= 4;
    for (int i = 0; i < 4; i++) {
        uint8_t r = helix ? Turning[i] : ordered ? Style().slopeOrder[i] & 3 : shape.primaryOrder[i];
        uint8_t slot = down ? static_cast<uint8_t>((r + 2) & 3) : r;
        for (int j = 0; j < own; j++) {
            uint8_t t = static_cast<uint8_t>(helix || shape.tilesDescending ? own - 1 - j : j);
            bool carries = helix ? HelixCarries(row.piece, t) : TrackShapeDrawsImage(shape, r, t);
            if (row.metalCount && shape.kind == TrackShapeCurveSmall) carries = t == 0 || t == 3;
            // A down diagonal's image lies on the image tile of the direction
            // it is drawn in.
            if (carries) plan.image[0][slot][down ? TrackShapeDiagonalImageTile(slot) : t] = row.track[k++ % n];
        }
    }
    static const uint8_t Order[4] = {1, 2, 0, 3}, HelixOrder[4] = {0, 3, 1, 2};
    for (int i = 0; i < 4 && k < n; i++) {
        uint8_t r = (helix ? HelixOrder : Order)[i];
        uint8_t slot = down ? static_cast<uint8_t>((r + 2) & 3) : r;
        for (uint8_t t = 0; t < own && k < n; t++) {
            if (plan.image[0][slot][t] < 0 || (helix && t != 0)) continue;
            plan.image[1][slot][t] = row.track[k++];
        }
    }
    if (!helix) return;
    for (uint8_t r = 0; r < 4; r++)
        for (uint8_t t = own; t < row.tiles; t++) {
            uint8_t fr, ft;
            HelixSource(row.piece, r, t, fr, ft);
            plan.image[0][r][t] = plan.image[0][fr][ft];
            plan.image[1][r][t] = plan.image[1][fr][ft];
        }
}

// Track along the axis of r: 32 x 20 over the middle of the tile; a second
// image stands along the near side, after the first is kept for a support
// top piece to hang under.
const TrackGenRect TrackRect{0, 6, 32, 20};

void TrackImages(const TrackPaintRow& row, const Plan& plan, uint8_t r, uint8_t t, bool straight, uint8_t top) {
    int32_t first = plan.image[0][r][t], second = plan.image[1][r][t];
    if (first < 0) return;
    if (straight) {
        Lift(TrackGenImage(TrackPaintOpAddWithBox, TrackKind(), static_cast<uint32_t>(first), TrackRect, r, 0, 1), row,
             r);
        if (top || second >= 0) TrackGenEmit(TrackPaintOpSaveLastEntry);
        if (second >= 0)
            Lift(TrackGenImage(TrackPaintOpAddWithBox, TrackKind(), static_cast<uint32_t>(second), {0, 26, 32, 1}, r,
                               0, 9, 5),
                 row, r);
        return;
    }
    TrackPaintStep& s =
        TrackGenImage(TrackPaintOpAddParent, TrackKind(), static_cast<uint32_t>(first), {0, 0, 32, 32}, 0, 0, 2);
    Lift(s, row, r);
    if (top) TrackGenEmit(TrackPaintOpSaveLastEntry);
    if (second >= 0)
        Lift(TrackGenImage(TrackPaintOpAddChild, TrackKind(), static_cast<uint32_t>(second), {0, 0, 32, 32}, 0, 0, 2),
             row, r);
}

// The diagonal's one image, boxed over the middle of the piece.
void DiagonalImages(const TrackPaintRow& row, const Plan& plan, uint8_t r, uint8_t t) {
    for (int k = 0; k < 2; k++) {
        if (plan.image[k][r][t] < 0) continue;
        TrackPaintStep& s = TrackGenImage(k ? TrackPaintOpAddChild : TrackPaintOpAddWithBox, TrackKind(),
                                          static_cast<uint32_t>(plan.image[k][r][t]), {-16, -16, 32, 32}, 0, 0, 2);
        s.a = s.b = -16;
        Lift(s, row, r);
    }
}

// The floor as the parent, the track hung under it, two columns.
void TileStation(const TrackPaintRow& row, const Plan& plan, uint8_t r) {
    bool odd = r & 1;
    TrackGenImage(TrackPaintOpAddWithBox, TrackPaintImageFixed, TrackGenFixed(row, r & 1), {0, 2, 32, 28}, r, -2, 1, 2);
    TrackPaintStep& track = TrackGenImage(TrackPaintOpAddChild, TrackKind(),
                                          static_cast<uint32_t>(plan.image[0][r][0]), TrackRect, r, 0, 1);
    track.boxA = track.boxB = 0;
    if (Style().stationTrestles) {
        Wooden(row, static_cast<uint8_t>(Style().woodenTypeShift + (r & 1)), 0);
    } else {
        Metal(odd ? 6 : 5, MetalColumnType, 0);
        Metal(odd ? 7 : 8, MetalColumnType, 0);
    }
    TrackGenBlock(AllSegments);
    TrackGenTunnel(r & 1, row.tunnelOffset[0], row.tunnelKind[0]);
    TrackGenPlatforms(row, r, Style().platformZ, false);
    TrackGenRaise(row.clearance[0]);
}

void TilePhoto(const TrackPaintRow& row, const Plan& plan, uint8_t r) {
    TrackGenImage(TrackPaintOpAddWithBox, TrackKind(), static_cast<uint32_t>(plan.image[0][r][0]), TrackRect, r, 0, 1);
    Wooden(row, static_cast<uint8_t>(Style().woodenTypeShift + (r & 1)), 0);
    TrackGenTunnel(r & 1, row.tunnelOffset[0], row.tunnelKind[0]);
    TrackGenBlock(AllSegments);
    // Posts on both sides and the camera: the four images after the first
    // four, and the first four.
    uint32_t post = TrackGenFixed(row, 4 + r), camera = TrackGenFixed(row, (r + 2) & 3);
    TrackGenImage(TrackPaintOpAddParent, TrackPaintImageFixed, post, {26, 0, 1, 1}, r, 3, 19);
    TrackGenImage(TrackPaintOpAddParent, TrackPaintImageFixed, post, {26, 31, 1, 1}, r, 3, 19);
    TrackPaintStep& flash = TrackGenImage(TrackPaintOpAddParent, TrackPaintImageFixed, camera, {6, 0, 1, 1}, r, 3, 19);
    flash.test = TrackPaintTestFlash;
    flash.amount = 4;
    TrackGenRaise(row.clearance[0]);
}

// A wooden type of the templates for this piece; one tile of the left small
// curved slope stands on the type 3 its row lists among its own.
uint8_t WoodenType(const TrackPaintRow& row, uint8_t templateType, uint8_t r, uint8_t t) {
    if (row.piece == 46 && r == 0 && t == 2 && (row.woodenTypes & (1u << 3))) return 3;
    return static_cast<uint8_t>(templateType + Style().woodenTypeShift);
}

// Level track over the middle of the tile that blocks only the segments
// under its rail and leaves the others at z for columns of other pieces.
void TileLevelNarrow(const TrackPaintRow& row, const Plan& plan, uint8_t r) {
    uint8_t op = Style().levelAsParent ? TrackPaintOpAddParent : TrackPaintOpAddWithBox;
    Lift(TrackGenImage(op, TrackKind(), static_cast<uint32_t>(plan.image[0][r][0]), TrackRect, r, 0, 1), row, r);
    Wooden(row, static_cast<uint8_t>(Style().woodenTypeShift + (r & 1)), 0);
    uint16_t under = TrackShapeSegmentsTurn(UnderStraight, r);
    TrackGenBlock(under);
    for (uint8_t s = 0; s < 9; s++)
        if (!(under & (1u << s))) TrackGenEmit(TrackPaintOpSegmentHeight).param = s;
    TrackGenTunnel(r & 1, row.tunnelOffset[0], row.tunnelKind[0]);
    TrackGenRaise(row.clearance[0]);
}

// A small curved slope on one column: the track on its two end tiles (the
// start along r, the end across it), the column under each, the middle
// tiles only raising the base.
void TileCurveOnColumn(const TrackPaintRow& row, const Plan& plan, uint8_t r, uint8_t t) {
    bool end = t == 3;
    if (t == 0 || end) {
        uint8_t along = static_cast<uint8_t>(end ? r + 1 : r);
        Lift(TrackGenImage(TrackPaintOpAddParent, TrackKind(), static_cast<uint32_t>(plan.image[0][r][t]), TrackRect,
                           along, 0, 1),
             row, r);
        Metal(4, row.metalType[0], 8);
        TrackGenBlock(TrackShapeSegmentsTurn(end ? Seg({3, 4, 5, 8}) : Seg({0, 4, 6, 7}), r));
    }
    // The low end where the start lies on a near edge, the high end where
    // the end (a quarter turn on) does.
    uint8_t heading = static_cast<uint8_t>((r + (row.piece == 47 ? 1 : 3)) & 3);
    int low = row.tunnelOffset[0] < row.tunnelOffset[1] ? 0 : 1;
    if (t == 0 && (r == 0 || r == 3)) TrackGenTunnel(r & 1, row.tunnelOffset[low], row.tunnelKind[low]);
    if (end && (heading == 1 || heading == 2))
        TrackGenTunnel(heading & 1, row.tunnelOffset[1 - low], row.tunnelKind[1 - low]);
    TrackGenRaise(row.clearance[(t == 0 || end) && row.clearanceCount > 1 ? 1 : 0]);
}

void TileGeneric(const TrackPaintRow& row, const TrackShape& shape, const Plan& plan, uint8_t r, uint8_t t) {
    TrackShapeTile tile = TrackShapeTileGet(shape, r, t);
    uint8_t top = tile.topPiece && row.topByDirection[r] ? row.topByDirection[r] : 0;
    if (shape.kind == TrackShapeDiagonal) DiagonalImages(row, plan, r, t);
    else TrackImages(row, plan, r, t, shape.kind == TrackShapeStraight, top);
    if (tile.supportType != TrackShapeNoSupport) Wooden(row, WoodenType(row, tile.supportType, r, t), top);
    if (tile.tunnel && row.tunnelCount) {
        int entry = row.tunnelCount == 2 && tile.tunnelAtStart ? 1 : 0;
        TrackGenTunnel(r & 1, row.tunnelOffset[entry], row.tunnelKind[entry]);
    }
    TrackGenBlock(tile.blocked);
    TrackGenRaise(row.clearance[tile.clearanceIndex < row.clearanceCount ? tile.clearanceIndex : 0]);
}

// The rise to the vertical: under each tile's track the structure that
// carries it (the parent, the track hung under it), growing with the climb;
// under the vertical part a tower, standing on a floor where the supports
// drew. Per direction the rows list six track images (tiles 0-4 and 6) and,
// after the two floors, seven structures (tiles 0-4, 6 and 5).
void TileRiseToVertical(const TrackPaintRow& row, uint8_t r, uint8_t t) {
    static const int8_t Heights[5] = {1, 6, 14, 27, 59};
    const int slot = t <= 4 ? t : t == 6 ? 5 : 6;
    const int structureAt = 2 + 7 * (r & 3) + slot, trackAt = 6 * (r & 3) + (t <= 4 ? t : 5);
    if (structureAt >= row.supportCount || (t != 5 && trackAt >= row.trackCount)) return;
    const uint32_t structure = row.support[structureAt];
    const uint8_t trestle = static_cast<uint8_t>(Style().woodenTypeShift + (r & 1));
    if (t <= 4) {
        TrackGenImage(TrackPaintOpAddWithBox, TrackPaintImageSupport, structure, TrackRect, r, 0, Heights[t]);
        TrackGenImage(TrackPaintOpAddChild, TrackKind(), row.track[trackAt], TrackRect, r, 0, Heights[t]);
        Wooden(row, trestle, 0);
        if (t == 0 && (r == 0 || r == 3)) TrackGenTunnel(r & 1, row.tunnelOffset[0], row.tunnelKind[0]);
        TrackGenBlock(AllSegments);
    } else if (t == 5) {
        const TrackGenRect tower{3, 3, 26, 26};
        Wooden(row, trestle, 0);
        TrackGenBlock(AllSegments);
        Gate(TrackGenImage(TrackPaintOpAddWithBox, TrackPaintImageSupport, row.support[r & 1], tower, r, 0, 126),
             TrackPaintTestSupportDrawn);
        Gate(TrackGenImage(TrackPaintOpAddChild, TrackPaintImageSupport, structure, tower, r, 0, 126),
             TrackPaintTestSupportDrawn);
        Gate(TrackGenImage(TrackPaintOpAddWithBox, TrackPaintImageSupport, structure, tower, r, 0, 126),
             TrackPaintTestSupportNotDrawn);
    } else {
        const TrackGenRect foot{0, 6, 2, 20};
        TrackGenImage(TrackPaintOpAddWithBox, TrackPaintImageSupport, structure, foot, r, 0, 126, 100);
        TrackGenImage(TrackPaintOpAddChild, TrackKind(), row.track[trackAt], foot, r, 0, 126, 100);
        if (row.verticalTunnel) TrackGenEmit(TrackPaintOpVerticalTunnel).z = row.verticalTunnelOffset;
        Wooden(row, trestle, 0);
        TrackGenBlock(AllSegments);
    }
    TrackGenRaise(row.clearance[t < row.clearanceCount ? t : 0]);
}

// The vertical track: the tower on the first tile, the track up its side on
// the second, with the shaft where it goes into the ground.
void TileVerticalTrack(const TrackPaintRow& row, uint8_t r, uint8_t t) {
    if (t == 0 && (r & 3) < row.supportCount)
        TrackGenImage(TrackPaintOpAddWithBox, TrackPaintImageSupport, row.support[r & 3], {3, 3, 26, 26}, r, 0, 79);
    if (t == 1 && (r & 3) < row.trackCount) {
        TrackGenImage(TrackPaintOpAddWithBox, TrackKind(), row.track[r & 3], {0, 6, 2, 20}, r, 0, 79);
        if (row.verticalTunnel) TrackGenEmit(TrackPaintOpVerticalTunnel).z = row.verticalTunnelOffset;
    }
    TrackGenBlock(AllSegments);
    TrackGenRaise(row.clearance[0]);
}

// The column of a helix tile, as a segment of direction 0.
uint8_t HelixColumn(uint8_t piece, uint8_t t) {
    static const uint8_t Large[7] = {4, 0xFF, 5, 4, 0xFF, 7, 4};
    return IsSmallHelix(piece) ? 4 : Large[t % 7];
}

// A helix tile: a trestle with the segments beside the track left at z when
// the tile's support base lies below z, else one column (a lower piece of
// the tile reaches up to it, or there is no land).
void TileHelix(const TrackPaintRow& row, const Plan& plan, uint8_t r, uint8_t t) {
    uint8_t fr, ft;
    HelixSource(row.piece, r, t, fr, ft);
    const TrackShape& shape = TrackShapeOf(IsSmallHelix(row.piece) ? 42 : 16, IsSmallHelix(row.piece) ? 4 : 7);
    bool carries = plan.image[0][r][t] >= 0;
    if (carries && plan.image[1][r][t] >= 0) {
        // The helix's ends: the rail and its outer wall.
        TrackGenImage(TrackPaintOpAddWithBox, TrackKind(), static_cast<uint32_t>(plan.image[0][r][t]), TrackRect, fr, 0,
                      1);
        TrackGenImage(TrackPaintOpAddWithBox, TrackKind(), static_cast<uint32_t>(plan.image[1][r][t]), {0, 27, 32, 1},
                      fr, 0, 26);
    } else if (carries) {
        TrackGenImage(TrackPaintOpAddParent, TrackKind(), static_cast<uint32_t>(plan.image[0][r][t]), {0, 0, 32, 32},
                      0, 0, 2);
    }
    if (carries) {
        // The trestle types run a quarter behind the curves'.
        TrackShapeTile tile = TrackShapeTileGet(shape, static_cast<uint8_t>(fr + 3), ft);
        uint16_t under = TrackShapeSegmentsTurn(Seg({0, 4, 5, 6, 7}), fr);
        Gate(Wooden(row, static_cast<uint8_t>(tile.supportType + Style().woodenTypeShift), 0), TrackPaintTestAboveBase);
        Gate(TrackGenBlock(under), TrackPaintTestAboveBase);
        for (uint8_t s = 0; s < 9; s++) {
            if (under & (1u << s)) continue;
            TrackPaintStep& height = TrackGenEmit(TrackPaintOpSegmentHeight);
            height.param = s;
            Gate(height, TrackPaintTestAboveBase);
        }
        uint8_t column = TrackGenSegmentTurn(HelixColumn(row.piece, ft), fr);
        Gate(Metal(column, fr & 1 ? 2 : 1, 2), TrackPaintTestNotAboveBase);
        Gate(TrackGenBlock(TrackShapeSegmentsTurn(Seg({0, 4, 6, 7}), fr)), TrackPaintTestNotAboveBase);
    } else {
        TrackGenBlock(TrackShapeSegmentsTurn(InnerSegments, fr));
    }
    // The start on a near edge (r 0 and 3), the end, half a turn on, when
    // its heading is 1 or 2.
    if (t == 0 && (r == 0 || r == 3)) TrackGenTunnel(r & 1, 0, row.tunnelKind[0]);
    uint8_t heading = static_cast<uint8_t>((r + 2) & 3);
    if (t == row.tiles - 1 && (heading == 1 || heading == 2)) TrackGenTunnel(heading & 1, 8, row.tunnelKind[0]);
    TrackGenRaise(row.clearance[0]);
}

}  // namespace

void TimberPiecePlan(const TrackPaintRow& row) {
    // The rise to the vertical and the vertical track take their images by tile.
    if (row.piece == SlopeUpToVertical || row.piece == VerticalTrack) return;
    PlanMake(row, TrackShapeOf(row.piece, row.tiles), gPlan);
}

void TimberTileWrite(const TrackPaintRow& row, uint8_t r, uint8_t t) {
    const TrackShape& shape = TrackShapeOf(row.piece, row.tiles);
    if (row.piece == SlopeUpToVertical) TileRiseToVertical(row, r, t);
    else if (row.piece == VerticalTrack) TileVerticalTrack(row, r, t);
    else if (IsHelix(row.piece)) TileHelix(row, gPlan, r, t);
    else if (row.piece == 0 && Style().levelLeavesSegments) TileLevelNarrow(row, gPlan, r);
    else if (row.metalCount && shape.kind == TrackShapeCurveSmall) TileCurveOnColumn(row, gPlan, r, t);
    else if (shape.kind == TrackShapeStation) TileStation(row, gPlan, r);
    else if (shape.kind == TrackShapePhoto) TilePhoto(row, gPlan, r);
    else TileGeneric(row, shape, gPlan, r, t);
}
