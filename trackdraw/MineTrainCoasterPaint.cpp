// The mine train coaster's routines, generated once from its rows and the
// shape templates: track on whole-tile wooden trestles (the templates' types
// moved up to 6-11), metal columns under the stations, and on the helices a
// choice between a trestle and a column by what lies below.
#include <cstring>
#include <initializer_list>
#include "trackdraw/TrackPaintRows.h"
#include "trackdraw/TrackShapes.h"

namespace {

// The templates' wooden types 0-5 are this ride's 6-11.
constexpr uint8_t WoodenTypeShift = 6;
constexpr uint8_t MetalColumnType = 3;
constexpr uint16_t AllSegments = 0x1FF;
constexpr uint16_t InnerSegments = (1u << 2) | (1u << 6) | (1u << 8);

constexpr uint16_t Seg(std::initializer_list<int> list) {
    uint16_t m = 0;
    for (int s : list) m = static_cast<uint16_t>(m | (1u << s));
    return m;
}

bool IsHelix(uint8_t piece) { return piece >= 87 && piece <= 94; }
bool IsSmallHelix(uint8_t piece) { return piece >= 87 && piece <= 90; }
bool IsLeftHelix(uint8_t piece) { return piece == 87 || piece == 91; }

// The generated routines take about 4230 steps, 900 tile routines and 1330
// tile pointers; a full pool leaves the piece short and the rows check names
// it.
constexpr int StepCapacity = 4608;
constexpr int RoutineCapacity = 1024;
constexpr int TilePointerCapacity = 1536;

TrackPaintStep gSteps[StepCapacity];
int gStepCount;
TrackPaintRoutine gTileRoutines[RoutineCapacity];
int gTileRoutineCount;
const TrackPaintRoutine* gTilePointers[TilePointerCapacity];
int gTilePointerCount;
TrackPaintDirectionTable gDirections[TrackPaintPieceCount];
const TrackPaintDirectionTable* gPieces[TrackPaintPieceCount];
bool gBuilt;
TrackPaintStep* gOpen;
uint8_t gOpenCount;

TrackPaintStep& Emit(uint8_t op) {
    static TrackPaintStep overflow;
    if (gStepCount >= StepCapacity) return overflow = {};
    TrackPaintStep& s = gSteps[gStepCount++];
    s = {};
    s.op = op;
    gOpenCount++;
    return s;
}

// A box [a, a + la) x [b, b + lb) of direction 0 turned r quarters about the
// tile's centre.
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
    auto low = [](int x, int y) { return static_cast<int16_t>((x < y ? x : y) + 16); };
    auto span = [](int x, int y) { return static_cast<int16_t>(x < y ? y - x : x - y); };
    return {low(a0, a1), low(b0, b1), span(a0, a1), span(b0, b1)};
}

// An image at frame offset (0, 0) (or the box corner for a plain parent)
// with its box turned by r.
TrackPaintStep& Image(uint8_t op, uint8_t kind, uint32_t image, Rect box, uint8_t r, int16_t z, int8_t height,
                      int16_t boxZ = 0) {
    Rect t = RectTurn(box, r);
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

TrackPaintStep& Wooden(const TrackPaintRow& row, uint8_t type, uint8_t top) {
    TrackPaintStep& s = Emit(row.lowFoot ? TrackPaintOpWoodenLowFoot : TrackPaintOpWooden);
    s.param = type;
    s.segments = top;
    return s;
}
TrackPaintStep& Metal(uint8_t segment, uint8_t type, uint16_t extra) {
    TrackPaintStep& s = Emit(TrackPaintOpMetal);
    s.a = static_cast<int8_t>(segment);
    s.b = static_cast<int8_t>(type);
    s.segments = extra;
    return s;
}
TrackPaintStep& Block(uint16_t mask) {
    TrackPaintStep& s = Emit(TrackPaintOpBlockSegments);
    s.segments = mask;
    return s;
}
void Raise(int16_t clearance) { Emit(TrackPaintOpRaiseBase).z = clearance; }
void Tunnel(uint8_t list, int16_t offset, uint8_t kind) {
    TrackPaintStep& s = Emit(TrackPaintOpTunnel);
    s.param = list;
    s.z = offset;
    s.segments = kind;
}
void Gate(TrackPaintStep& s, uint8_t test) { s.test = test; }

void Lift(TrackPaintStep& s, const TrackPaintRow& row, uint8_t r) {
    if (row.liftCount == 0) return;
    s.test = TrackPaintTestLift;
    s.amount = row.liftCount == 2 ? row.lift[r >= 2 ? 1 : 0] : row.lift[0];
}

uint8_t SegmentTurn(uint8_t segment, uint8_t r) {
    uint16_t m = TrackShapeSegmentsTurn(static_cast<uint16_t>(1u << segment), r);
    for (uint8_t s = 0; s < 9; s++)
        if (m & (1u << s)) return s;
    return segment;
}

// The image of each (direction, tile): primaries in the shape's order, then
// what is left as second images (a bank's raised rail, a hanging support
// piece's track, a helix's outer wall).
struct Plan {
    int32_t image[2][4][16];
};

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
    for (int i = 0; i < 4; i++) {
        uint8_t r = helix ? Turning[i] : shape.primaryOrder[i];
        uint8_t slot = down ? static_cast<uint8_t>((r + 2) & 3) : r;
        for (int j = 0; j < own; j++) {
            uint8_t t = static_cast<uint8_t>(helix || shape.tilesDescending ? own - 1 - j : j);
            bool carries = helix ? HelixCarries(row.piece, t) : TrackShapeDrawsImage(shape, r, t);
            // A down piece runs its tiles the other way: its image tile is
            // where the up piece's lies.
            if (carries) plan.image[0][slot][down ? 3 - t : t] = row.track[k++ % n];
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
const Rect TrackRect{0, 6, 32, 20};

void TrackImages(const TrackPaintRow& row, const Plan& plan, uint8_t r, uint8_t t, bool straight, uint8_t top) {
    int32_t first = plan.image[0][r][t], second = plan.image[1][r][t];
    if (first < 0) return;
    if (straight) {
        Lift(Image(TrackPaintOpAddWithBox, TrackPaintImageTrack, static_cast<uint32_t>(first), TrackRect, r, 0, 1), row,
             r);
        if (top || second >= 0) Emit(TrackPaintOpSaveLastEntry);
        if (second >= 0)
            Lift(Image(TrackPaintOpAddWithBox, TrackPaintImageTrack, static_cast<uint32_t>(second), {0, 26, 32, 1}, r,
                       0, 9, 5),
                 row, r);
        return;
    }
    TrackPaintStep& s = Image(TrackPaintOpAddParent, TrackPaintImageTrack, static_cast<uint32_t>(first),
                              {0, 0, 32, 32}, 0, 0, 2);
    Lift(s, row, r);
    if (top) Emit(TrackPaintOpSaveLastEntry);
    if (second >= 0)
        Lift(Image(TrackPaintOpAddChild, TrackPaintImageTrack, static_cast<uint32_t>(second), {0, 0, 32, 32}, 0, 0,
                   2),
             row, r);
}

// The diagonal's one image, boxed over the middle of the piece.
void DiagonalImages(const TrackPaintRow& row, const Plan& plan, uint8_t r, uint8_t t) {
    for (int k = 0; k < 2; k++) {
        if (plan.image[k][r][t] < 0) continue;
        TrackPaintStep& s = Image(k ? TrackPaintOpAddChild : TrackPaintOpAddWithBox, TrackPaintImageTrack,
                                  static_cast<uint32_t>(plan.image[k][r][t]), {-16, -16, 32, 32}, 0, 0, 2);
        s.a = s.b = -16;
        Lift(s, row, r);
    }
}

void Platforms(const TrackPaintRow& row, uint8_t r) {
    const TrackStationImages& s = TrackStationTable[row.piece - 1][r];
    bool odd = r & 1;
    const int16_t platformZ = 5, edgeZ = 7;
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
    Image(TrackPaintOpAddParent, TrackPaintImageSupport, s.edge, odd ? Rect{31, 0, 1, 32} : Rect{0, 31, 32, 1}, 0,
          edgeZ, 7);
    if (s.end)
        Image(TrackPaintOpAddParent, TrackPaintImageSupport, s.end, odd ? Rect{0, 31, 8, 1} : Rect{31, 0, 1, 8}, 0,
              edgeZ, 7);
}

uint32_t Fixed(const TrackPaintRow& row, int k) { return row.fixedFlags[k] | row.fixed[k]; }

// The floor as the parent, the track hung under it, two columns.
void TileStation(const TrackPaintRow& row, const Plan& plan, uint8_t r) {
    bool odd = r & 1;
    Image(TrackPaintOpAddWithBox, TrackPaintImageFixed, Fixed(row, r & 1), {0, 2, 32, 28}, r, -2, 1, 2);
    TrackPaintStep& track = Image(TrackPaintOpAddChild, TrackPaintImageTrack,
                                  static_cast<uint32_t>(plan.image[0][r][0]), TrackRect, r, 0, 1);
    track.boxA = track.boxB = 0;
    Metal(odd ? 6 : 5, MetalColumnType, 0);
    Metal(odd ? 7 : 8, MetalColumnType, 0);
    Block(AllSegments);
    Tunnel(r & 1, row.tunnelOffset[0], row.tunnelKind[0]);
    Platforms(row, r);
    Raise(row.clearance[0]);
}

void TilePhoto(const TrackPaintRow& row, const Plan& plan, uint8_t r) {
    Image(TrackPaintOpAddWithBox, TrackPaintImageTrack, static_cast<uint32_t>(plan.image[0][r][0]), TrackRect, r, 0,
          1);
    Wooden(row, static_cast<uint8_t>(WoodenTypeShift + (r & 1)), 0);
    Tunnel(r & 1, row.tunnelOffset[0], row.tunnelKind[0]);
    Block(AllSegments);
    // Posts on both sides and the camera: the four images after the first
    // four, and the first four.
    uint32_t post = Fixed(row, 4 + r), camera = Fixed(row, (r + 2) & 3);
    Image(TrackPaintOpAddParent, TrackPaintImageFixed, post, {26, 0, 1, 1}, r, 3, 19);
    Image(TrackPaintOpAddParent, TrackPaintImageFixed, post, {26, 31, 1, 1}, r, 3, 19);
    TrackPaintStep& flash = Image(TrackPaintOpAddParent, TrackPaintImageFixed, camera, {6, 0, 1, 1}, r, 3, 19);
    flash.test = TrackPaintTestFlash;
    flash.amount = 4;
    Raise(row.clearance[0]);
}

// A wooden type of the templates for this piece; one tile of the left small
// curved slope stands on the wooden coaster's type.
uint8_t WoodenType(const TrackPaintRow& row, uint8_t templateType, uint8_t r, uint8_t t) {
    if (row.piece == 46 && r == 0 && t == 2 && (row.woodenTypes & (1u << templateType))) return templateType;
    return static_cast<uint8_t>(templateType + WoodenTypeShift);
}

void TileGeneric(const TrackPaintRow& row, const TrackShape& shape, const Plan& plan, uint8_t r, uint8_t t) {
    TrackShapeTile tile = TrackShapeTileGet(shape, r, t);
    uint8_t top = tile.topPiece && row.topByDirection[r] ? row.topByDirection[r] : 0;
    if (shape.kind == TrackShapeDiagonal) DiagonalImages(row, plan, r, t);
    else TrackImages(row, plan, r, t, shape.kind == TrackShapeStraight, top);
    if (tile.supportType != TrackShapeNoSupport) Wooden(row, WoodenType(row, tile.supportType, r, t), top);
    if (tile.tunnel && row.tunnelCount) {
        int entry = row.tunnelCount == 2 && tile.tunnelAtStart ? 1 : 0;
        Tunnel(r & 1, row.tunnelOffset[entry], row.tunnelKind[entry]);
    }
    Block(tile.blocked);
    Raise(row.clearance[tile.clearanceIndex < row.clearanceCount ? tile.clearanceIndex : 0]);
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
        Image(TrackPaintOpAddWithBox, TrackPaintImageTrack, static_cast<uint32_t>(plan.image[0][r][t]), TrackRect, fr,
              0, 1);
        Image(TrackPaintOpAddWithBox, TrackPaintImageTrack, static_cast<uint32_t>(plan.image[1][r][t]),
              {0, 27, 32, 1}, fr, 0, 26);
    } else if (carries) {
        Image(TrackPaintOpAddParent, TrackPaintImageTrack, static_cast<uint32_t>(plan.image[0][r][t]), {0, 0, 32, 32},
              0, 0, 2);
    }
    if (carries) {
        // The trestle types run a quarter behind the curves'.
        TrackShapeTile tile = TrackShapeTileGet(shape, static_cast<uint8_t>(fr + 3), ft);
        uint16_t under = TrackShapeSegmentsTurn(Seg({0, 4, 5, 6, 7}), fr);
        Gate(Wooden(row, static_cast<uint8_t>(tile.supportType + WoodenTypeShift), 0), TrackPaintTestAboveBase);
        Gate(Block(under), TrackPaintTestAboveBase);
        for (uint8_t s = 0; s < 9; s++) {
            if (under & (1u << s)) continue;
            TrackPaintStep& height = Emit(TrackPaintOpSegmentHeight);
            height.param = s;
            Gate(height, TrackPaintTestAboveBase);
        }
        uint8_t column = SegmentTurn(HelixColumn(row.piece, ft), fr);
        Gate(Metal(column, fr & 1 ? 2 : 1, 2), TrackPaintTestNotAboveBase);
        Gate(Block(TrackShapeSegmentsTurn(Seg({0, 4, 6, 7}), fr)), TrackPaintTestNotAboveBase);
    } else {
        Block(TrackShapeSegmentsTurn(InnerSegments, fr));
    }
    // The start on a near edge (r 0 and 3), the end, half a turn on, when
    // its heading is 1 or 2.
    if (t == 0 && (r == 0 || r == 3)) Tunnel(r & 1, 0, row.tunnelKind[0]);
    uint8_t heading = static_cast<uint8_t>((r + 2) & 3);
    if (t == row.tiles - 1 && (heading == 1 || heading == 2)) Tunnel(heading & 1, 8, row.tunnelKind[0]);
    Raise(row.clearance[0]);
}

TrackPaintRoutine* TileRoutineTake() {
    if (gTileRoutineCount >= RoutineCapacity) return nullptr;
    return &gTileRoutines[gTileRoutineCount++];
}

const TrackPaintRoutine** TilePointersTake(int count) {
    if (gTilePointerCount + count > TilePointerCapacity) return nullptr;
    const TrackPaintRoutine** p = &gTilePointers[gTilePointerCount];
    gTilePointerCount += count;
    return p;
}

void PieceBuild(const TrackPaintRow& row) {
    const TrackShape& shape = TrackShapeOf(row.piece, row.tiles);
    Plan plan;
    PlanMake(row, shape, plan);
    TrackPaintDirectionTable& table = gDirections[row.piece];
    for (uint8_t r = 0; r < 4; r++) {
        const TrackPaintRoutine** tiles = row.tiles > 1 ? TilePointersTake(row.tiles) : nullptr;
        if (row.tiles > 1 && tiles == nullptr) return;
        for (uint8_t t = 0; t < row.tiles; t++) {
            gOpen = &gSteps[gStepCount];
            gOpenCount = 0;
            if (IsHelix(row.piece)) TileHelix(row, plan, r, t);
            else if (shape.kind == TrackShapeStation) TileStation(row, plan, r);
            else if (shape.kind == TrackShapePhoto) TilePhoto(row, plan, r);
            else TileGeneric(row, shape, plan, r, t);
            TrackPaintRoutine routine{gOpen, gOpenCount, 0, nullptr};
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
    gPieces[row.piece] = &table;
}

void MirrorBuild(const TrackPaintRow& row) {
    const TrackPaintDirectionTable* twin = gPieces[row.aliasOf];
    if (twin == nullptr) return;
    TrackPaintDirectionTable& table = gDirections[row.piece];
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
    gPieces[row.piece] = &table;
}

}  // namespace

const TrackPaintElementTable MineTrainCoasterPaintTable = {gPieces, TrackPaintPieceCount};

void MineTrainCoasterPaintBuild() {
    if (gBuilt) return;
    gBuilt = true;
    TrackPaintRow row;
    const char* error;
    for (int pass = 0; pass < 2; pass++)
        for (int i = 0; i < MineTrainCoasterRowCount; i++) {
            if (!TrackPaintRowParse(MineTrainCoasterRows[i], MineTrainCoasterRows, MineTrainCoasterRowCount, row,
                                    &error))
                continue;
            if (pass == 0 && row.aliasOf < 0) PieceBuild(row);
            if (pass == 1 && row.aliasOf >= 0) MirrorBuild(row);
        }
}
