// Tables of the flat rides' bases, built once from each ride type's step
// writer into fixed pools: routines per rotated direction and tile, their
// direction tables and the ride types' element tables.
#include "trackdraw/FlatRideBase.h"
#include <algorithm>
#include "rides/TrackGeometry.h"
#include "rides/TrackPieceData.h"
#include "trackdraw/TrackPaintBlocks.h"

namespace {

// The pools are shared by every ride type's pieces and are never freed; each counter below only
// grows, so a piece built twice keeps its first routines' room in use.
constexpr int StepPoolSize = 8192;
constexpr int RoutinePoolSize = 640;
constexpr int DirectionPoolSize = 32;
constexpr int TableCount = 16;
// Each tile's routine gets a window of 24 steps, but only the steps it wrote are counted as used,
// so the next routine starts right after them.
constexpr int StepsPerRoutine = 24;
constexpr int MaxTiles = 16;

TrackPaintStep gSteps[StepPoolSize];
int gStepsUsed = 0;
TrackPaintRoutine gRoutines[RoutinePoolSize];
// Runs parallel to gRoutines: entry i points at gRoutines[i], so a multi-tile direction's pointer
// array is a contiguous slice starting at the same index as its routines.
const TrackPaintRoutine* gTilePointers[RoutinePoolSize];
int gRoutinesUsed = 0;
TrackPaintDirectionTable gDirections[DirectionPoolSize];
int gDirectionsUsed = 0;

// Binds a ride type to its element table, whose entries array is this record's own pieces array.
struct RideTable {
    uint8_t rideType;
    const TrackPaintDirectionTable* pieces[TrackPaintPieceCount];
    TrackPaintElementTable table;
};
RideTable gTables[TableCount];
int gTablesUsed = 0;

// Finds the ride type's table or makes one. The element count is fixed by the first call and
// ignored after that. A new table is entered into TrackPaintTable at once. Returns null when all
// 16 tables are taken or the count exceeds TrackPaintPieceCount.
RideTable* TableOf(uint8_t rideType, uint16_t elementCount) {
    for (int i = 0; i < gTablesUsed; i++)
        if (gTables[i].rideType == rideType) return &gTables[i];
    if (gTablesUsed == TableCount || elementCount > TrackPaintPieceCount) return nullptr;
    RideTable& t = gTables[gTablesUsed++];
    t.rideType = rideType;
    t.table = {t.pieces, elementCount};
    TrackPaintTable[rideType] = &t.table;
    return &t;
}

// The tiles of a piece with their offsets from its origin.
int PieceTiles(uint8_t piece, TrackPoint* offsets) {
    // Reads at most MaxTiles blocks and stops at the first index with no block, so a piece with no
    // blocks yields 0.
    int n = 0;
    for (uint8_t k = 0; k < MaxTiles; k++) {
        const TrackBlock* block = TrackBlockGet(piece, k);
        if (block == nullptr) break;
        offsets[n++] = {block->x, block->y};
    }
    return n;
}

}  // namespace

FlatBaseTile FlatBaseTileOf(uint8_t piece, uint8_t tile, uint8_t r) {
    TrackPoint offsets[MaxTiles];
    const int n = PieceTiles(piece, offsets);
    FlatBaseTile out{};
    // A tile index past the piece's last tile gets an all-zero tile: no edge flags and no centre
    // offset.
    if (tile >= n) return out;
    int minA = 0, minB = 0, maxA = 0, maxB = 0;
    for (int k = 0; k < n; k++) {
        // A piece offset seen in the view frame of rotated direction r.
        const TrackPoint f = TrackRotate(offsets[k].x, offsets[k].y, r);
        // The first tile seeds both the minimum and the maximum, so the outline holds even when
        // every offset is positive.
        if (k == 0 || f.x < minA) minA = f.x;
        if (k == 0 || f.y < minB) minB = f.y;
        if (k == 0 || f.x > maxA) maxA = f.x;
        if (k == 0 || f.y > maxB) maxB = f.y;
    }
    const TrackPoint f = TrackRotate(offsets[tile].x, offsets[tile].y, r);
    // Integer division truncates toward zero; for offsets of -32, 0 and 32 this gives -1, 0 and 1.
    out.a = static_cast<int8_t>(f.x / 32);
    out.b = static_cast<int8_t>(f.y / 32);
    out.farA = f.x == minA;
    out.farB = f.y == minB;
    out.nearA = f.x == maxA;
    out.nearB = f.y == maxB;
    // The span runs from minA to maxA + 32. For a two-tile base at offsets 0 and 32 this gives (0
    // + 32 + 32) / 2 - 16 = 16, so the tile at 0 gets 16 and the tile at 32 gets -16.
    out.centreA = static_cast<int8_t>((minA + maxA + 32) / 2 - 16 - f.x);
    out.centreB = static_cast<int8_t>((minB + maxB + 32) / 2 - 16 - f.y);
    return out;
}

// Once full, the writer sets the overflow flag and hands back the last step again. Later makers
// overwrite that step, and Count stays at capacity.
TrackPaintStep& FlatStepWriter::Add() {
    if (count_ == capacity_) {
        overflowed_ = true;
        return steps_[capacity_ - 1];
    }
    // The step is cleared, so any field a maker leaves unset reads as zero.
    steps_[count_] = TrackPaintStep{};
    return steps_[count_++];
}

TrackPaintStep& FlatAddImage(FlatStepWriter& w, uint8_t op, uint8_t kind, uint32_t image, int8_t a, int8_t b,
                             int16_t z, int16_t lengthA, int16_t lengthB, int8_t height, int16_t boxA, int16_t boxB,
                             int16_t boxZ) {
    TrackPaintStep& s = w.Add();
    s.op = op;
    s.imageKind = kind;
    s.image = image;
    s.a = a;
    s.b = b;
    s.z = z;
    s.lengthA = lengthA;
    s.lengthB = lengthB;
    s.height = height;
    s.boxA = boxA;
    s.boxB = boxB;
    s.boxZ = boxZ;
    return s;
}

void FlatWooden(FlatStepWriter& w, uint8_t type, uint32_t colours) {
    TrackPaintStep& s = w.Add();
    s.op = TrackPaintOpWooden;
    s.param = type;
    s.imageKind = TrackPaintImageFixed;
    s.image = colours;
}

void FlatWoodenSupportColoured(FlatStepWriter& w, uint8_t type) {
    TrackPaintStep& s = w.Add();
    s.op = TrackPaintOpWooden;
    s.param = type;
    s.imageKind = 0;  // the support colours
}

void FlatMetal(FlatStepWriter& w, uint8_t segment, uint8_t type, int16_t z) {
    TrackPaintStep& s = w.Add();
    s.op = TrackPaintOpMetal;
    s.a = static_cast<int8_t>(segment);
    s.b = static_cast<int8_t>(type);
    s.z = z;
    s.imageKind = 0;
}

void FlatBlock(FlatStepWriter& w, uint16_t segments) {
    // An empty mask writes no step at all.
    if (segments == 0) return;
    TrackPaintStep& s = w.Add();
    s.op = TrackPaintOpBlockSegments;
    s.segments = segments;
}

void FlatSegmentHeight(FlatStepWriter& w, uint16_t segments, int16_t z) {
    // Writes one step per set bit among segments 0-8; higher bits are ignored. For example, mask
    // 0x0A gives two steps, with params 1 and 3.
    for (uint8_t k = 0; k < 9; k++) {
        if (!(segments & (1u << k))) continue;
        TrackPaintStep& s = w.Add();
        s.op = TrackPaintOpSegmentHeight;
        s.param = k;
        s.z = z;
    }
}

void FlatRaise(FlatStepWriter& w, int16_t clearance) {
    TrackPaintStep& s = w.Add();
    s.op = TrackPaintOpRaiseBase;
    s.z = clearance;
}

void FlatVehicle(FlatStepWriter& w, int8_t a, int8_t b, uint8_t part) {
    TrackPaintStep& s = w.Add();
    s.op = TrackPaintOpVehicle;
    s.a = a;
    s.b = b;
    s.param = part;
}

void FlatTunnel(FlatStepWriter& w, uint8_t list, int16_t z, uint8_t kind) {
    TrackPaintStep& s = w.Add();
    s.op = TrackPaintOpTunnel;
    s.param = list;
    s.z = z;
    s.segments = kind;
}

void FlatFarFences(FlatStepWriter& w, const FlatBaseTile& at, const FlatFenceImages& f) {
    // Far fences are children, each with a test that drops it beside an entrance or exit. Side 1
    // marks the -b edge and side 0 the -a edge.
    if (at.farB) {
        TrackPaintStep& s = FlatAddImage(w, TrackPaintOpAddChild, f.kind, f.farAlongA, 0, 0, 0, 32, 1, 7, 0, 2, 2);
        s.test = TrackPaintTestEntranceNotBeside;
        s.side = 1;
    }
    if (at.farA) {
        TrackPaintStep& s = FlatAddImage(w, TrackPaintOpAddChild, f.kind, f.farAlongB, 0, 0, 0, 1, 32, 7, 2, 0, 2);
        s.test = TrackPaintTestEntranceNotBeside;
        s.side = 0;
    }
}

void FlatNearFences(FlatStepWriter& w, const FlatBaseTile& at, const FlatFenceImages& f) {
    // Near fences are boxed parents whose box starts at 30 on the edge's axis, i.e. on the tile's
    // near side.
    if (at.nearB) FlatAddImage(w, TrackPaintOpAddWithBox, f.kind, f.nearAlongA, 0, 0, 0, 32, 1, 7, 0, 30, 2);
    if (at.nearA) FlatAddImage(w, TrackPaintOpAddWithBox, f.kind, f.nearAlongB, 0, 0, 0, 1, 32, 7, 30, 0, 2);
}

uint16_t FlatNearEdgeSegments(const FlatBaseTile& at) {
    // Segments at a = 28 are 1, 3, 7; at b = 28 are 2, 3, 8.
    uint16_t mask = 0;
    if (at.nearA) mask |= (1u << 1) | (1u << 3) | (1u << 7);
    if (at.nearB) mask |= (1u << 2) | (1u << 3) | (1u << 8);
    return mask;
}

uint16_t FlatSegmentsTurn(uint16_t segments, uint8_t r) {
    // Even directions keep the mask as it is. Odd ones swap segments by the table, so segment 1
    // becomes 2 while 0, 3 and 4 stay put.
    if (!(r & 1)) return segments;
    // Mirror a and b: segment positions (a, b) become (b, a).
    static const uint8_t Swapped[9] = {0, 2, 1, 3, 4, 6, 5, 8, 7};
    uint16_t out = 0;
    for (int k = 0; k < 9; k++)
        if (segments & (1u << k)) out |= static_cast<uint16_t>(1u << Swapped[k]);
    return out;
}

// For each of the four directions, runs the writer once per tile. Each tile's routine records
// where its steps start and how many there are. A one-tile piece stores that routine directly; a
// longer one stores a routine holding the tile count and its pointer slice.
bool FlatRidePieceBuild(uint8_t rideType, uint16_t elementCount, uint8_t piece, FlatTileWriter writer) {
    RideTable* table = TableOf(rideType, elementCount);
    if (table == nullptr || piece >= elementCount || gDirectionsUsed == DirectionPoolSize) return false;
    TrackPoint offsets[MaxTiles];
    const int tiles = PieceTiles(piece, offsets);
    // The routine room for all four directions is checked up front, but the step room is checked
    // per tile below.
    if (tiles == 0 || gRoutinesUsed + 4 * tiles > RoutinePoolSize) return false;
    TrackPaintDirectionTable& d = gDirections[gDirectionsUsed++];
    bool fit = true;
    for (uint8_t r = 0; r < 4; r++) {
        TrackPaintRoutine* first = &gRoutines[gRoutinesUsed];
        const TrackPaintRoutine** pointers = &gTilePointers[gRoutinesUsed];
        for (uint8_t k = 0; k < tiles; k++) {
            if (gStepsUsed + StepsPerRoutine > StepPoolSize) return false;
            FlatStepWriter w(&gSteps[gStepsUsed], StepsPerRoutine);
            writer(w, piece, r, k, FlatBaseTileOf(piece, k, r));
            // An overflow only clears fit. Building goes on and the piece is still entered, so a
            // false result can come with a table in place.
            fit = fit && !w.Overflowed();
            first[k] = {&gSteps[gStepsUsed], w.Count(), 0, nullptr};
            pointers[k] = &first[k];
            gStepsUsed += w.Count();
        }
        gRoutinesUsed += tiles;
        d.directions[r] = tiles == 1 ? first[0] : TrackPaintRoutine{nullptr, 0, static_cast<uint8_t>(tiles), pointers};
    }
    // Building the same piece again replaces this pointer.
    table->pieces[piece] = &d;
    return fit;
}

// Copies drawnAs's current entry, so drawnAs must be built first or the piece gets whatever is
// there. An unknown ride type or an out-of-range piece changes nothing.
void FlatRidePieceShare(uint8_t rideType, uint8_t piece, uint8_t drawnAs) {
    for (int i = 0; i < gTablesUsed; i++)
        if (gTables[i].rideType == rideType && piece < gTables[i].table.count)
            gTables[i].pieces[piece] = gTables[i].pieces[drawnAs];
}

bool FlatRidePaintTablesBuild() {
    // Both flags are static, so later calls return the first run's result without building
    // anything again.
    static bool built = false, fit = true;
    if (built) return fit;
    built = true;
    // The builder is written before `&& fit`, so it still runs after an earlier builder has
    // failed.
    fit = BumperCarsPaintBuild() && fit;
    fit = SwingingShipsPaintBuild() && fit;
    fit = FerrisWheelPaintBuild() && fit;
    fit = MotionSimulatorPaintBuild() && fit;
    fit = BoatHirePaintBuild() && fit;
    fit = FlatRide3x3PaintBuild() && fit;
    return fit;
}
