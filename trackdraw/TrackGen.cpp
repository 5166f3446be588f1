// The track generator's core: the steps every frame emits, the piece loop
// that writes each (direction, tile) routine through the style's frame, the
// mirrors that reuse a twin's routines turned, and the walk over the rows.
#include "trackdraw/TrackGenWrite.h"

// Writes one ride type's track paint routines into a pool the caller sizes. TrackGenPoolBuild
// fills gTrackGen, the pool, style and open-step count that every emit helper reads. It then walks
// the rows twice: the first pass builds pieces with their own images, the second builds mirrors
// from twins already made. Each routine is a run of consecutive steps whose length is counted by
// openCount. If steps, routines or pointers run out, pool.full is set and the build goes on.
TrackGenState gTrackGen;

TrackPaintStep& TrackGenEmit(uint8_t op) {
    static TrackPaintStep overflow;
    TrackGenPool& pool = *gTrackGen.pool;
    // Once the pool is full, the caller gets a zeroed static step it may write into. openCount is
    // not raised, so the routine's length covers only the steps actually stored.
    if (pool.stepCount >= pool.stepCapacity) {
        pool.full = true;
        return overflow = {};
    }
    TrackPaintStep& s = pool.steps[pool.stepCount++];
    s = {};
    s.op = op;
    gTrackGen.openCount++;
    return s;
}

// Turns a box by quarter turns about the tile centre (16, 16): each turn maps a corner (a, b) to
// (b, -a), then the low corner and spans are rebuilt. For {0, 6, 32, 20} at r = 1, the corners
// (-16, -10) and (16, 10) become (-10, 16) and (10, -16), which gives {6, 0, 20, 32}.
TrackGenRect TrackGenRectTurn(TrackGenRect rect, uint8_t r) {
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

uint8_t TrackGenSegmentTurn(uint8_t segment, uint8_t r) {
    // The single segment is turned as a one-bit mask, and the first of the 9 bits set is returned.
    // If the turned mask is empty, the segment comes back unchanged.
    uint16_t m = TrackShapeSegmentsTurn(static_cast<uint16_t>(1u << segment), r);
    for (uint8_t s = 0; s < 9; s++)
        if (m & (1u << s)) return s;
    return segment;
}

TrackPaintStep& TrackGenImage(uint8_t op, uint8_t kind, uint32_t image, TrackGenRect box, uint8_t r, int16_t z,
                              int8_t height, int16_t boxZ) {
    TrackGenRect t = TrackGenRectTurn(box, r);
    TrackPaintStep& s = TrackGenEmit(op);
    s.imageKind = kind;
    s.image = image;
    // Only a plain parent takes the turned corner as its frame offset; every image takes it as its
    // box origin. boxZ is measured from z.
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

TrackPaintStep& TrackGenBlock(uint16_t mask) {
    TrackPaintStep& s = TrackGenEmit(TrackPaintOpBlockSegments);
    s.segments = mask;
    return s;
}

void TrackGenRaise(int16_t clearance) { TrackGenEmit(TrackPaintOpRaiseBase).z = clearance; }

void TrackGenTunnel(uint8_t list, int16_t offset, uint8_t kind) {
    TrackPaintStep& s = TrackGenEmit(TrackPaintOpTunnel);
    s.param = list;
    s.z = offset;
    s.segments = kind;
}

// A fixed image is its flags ORed with its image number.
uint32_t TrackGenFixed(const TrackPaintRow& row, int k) { return row.fixedFlags[k] | row.fixed[k]; }

void TrackGenPlatforms(const TrackPaintRow& row, uint8_t r, int16_t platformZ, bool hangingEdges) {
    bool odd = r & 1;
    // Station pieces index the table from 1, so row.piece must be at least 1.
    TrackStationImages s = TrackStationTable[row.piece - 1][r];
    if (gTrackGen.style->plainPlatforms) {
        // One set for every station piece: no light, no end.
        s = {static_cast<uint16_t>(odd ? 0x91C7 : 0x91C6), 2, static_cast<uint16_t>(odd ? 0x91C5 : 0x91C4),
             static_cast<uint16_t>(odd ? 0x919B : 0x919A), 0, false};
    }
    // The far platform carries the entrance-beside test and, when the station has a light, the
    // light test as a second test. The near platform carries only the light test.
    TrackPaintStep& far = TrackGenImage(TrackPaintOpAddParent, TrackPaintImageSupport, s.far,
                                        odd ? TrackGenRect{0, 0, 8, 32} : TrackGenRect{0, 0, 32, 8}, 0, platformZ, 1);
    far.test = TrackPaintTestEntranceBeside;
    far.amount = s.unfenced;
    far.side = odd ? 0 : 1;
    if (s.light) {
        far.test2 = TrackPaintTestStationLight;
        far.amount2 = 2;
    }
    TrackPaintStep& near =
        TrackGenImage(TrackPaintOpAddParent, TrackPaintImageSupport, s.nearPlatform,
                      odd ? TrackGenRect{24, 0, 8, 32} : TrackGenRect{0, 24, 32, 8}, 0, platformZ, 1);
    if (s.light) {
        near.test = TrackPaintTestStationLight;
        near.amount = 2;
    }
    // The edge and end images sit 2 above the platform and are 7 high; a hanging style takes its
    // edges from TrackHangingStationEdges.
    int16_t edgeZ = static_cast<int16_t>(platformZ + 2);
    uint16_t edge = hangingEdges ? TrackHangingStationEdges[row.piece - 1][r] : s.edge;
    TrackGenImage(TrackPaintOpAddParent, TrackPaintImageSupport, edge,
                  odd ? TrackGenRect{31, 0, 1, 32} : TrackGenRect{0, 31, 32, 1}, 0, edgeZ, 7);
    if (s.end)
        TrackGenImage(TrackPaintOpAddParent, TrackPaintImageSupport, s.end,
                      odd ? TrackGenRect{0, 31, 8, 1} : TrackGenRect{31, 0, 1, 8}, 0, edgeZ, 7);
}

namespace {

struct FrameWriter {
    void (*plan)(const TrackPaintRow& row);
    void (*tile)(const TrackPaintRow& row, uint8_t r, uint8_t t);
};
// Ordered as the TrackGenFrame values; the static_assert keeps the count in step with the enum,
// and PieceBuild wraps any larger frame with %.
const FrameWriter FrameWriters[] = {
    {WoodenPiecePlan, WoodenTileWrite},
    {TimberPiecePlan, TimberTileWrite},
    {SteelPiecePlan, SteelTileWrite},
    {TowerPiecePlan, TowerTileWrite},
};
static_assert(sizeof FrameWriters / sizeof FrameWriters[0] == TrackGenFrameCount);

TrackPaintRoutine* TileRoutineTake() {
    TrackGenPool& pool = *gTrackGen.pool;
    // Returns null when full and reserves nothing.
    if (pool.routineCount >= pool.routineCapacity) return nullptr;
    return &pool.tileRoutines[pool.routineCount++];
}

const TrackPaintRoutine** TilePointersTake(int count) {
    TrackGenPool& pool = *gTrackGen.pool;
    // Reserves count pointers in one block, or none at all.
    if (pool.pointerCount + count > pool.pointerCapacity) return nullptr;
    const TrackPaintRoutine** p = &pool.tilePointers[pool.pointerCount];
    pool.pointerCount += count;
    return p;
}

void PieceBuild(const TrackPaintRow& row) {
    TrackGenPool& pool = *gTrackGen.pool;
    const FrameWriter& writer = FrameWriters[gTrackGen.style->frame % TrackGenFrameCount];
    // The plan is made once per piece, before any of its tiles are written.
    writer.plan(row);
    TrackPaintDirectionTable& table = pool.directions[row.piece];
    for (uint8_t r = 0; r < 4; r++) {
        const TrackPaintRoutine** tiles = row.tiles > 1 ? TilePointersTake(row.tiles) : nullptr;
        if (row.tiles > 1 && tiles == nullptr) {
            pool.full = true;
            return;
        }
        for (uint8_t t = 0; t < row.tiles; t++) {
            // The tile writer appends its steps at stepCount, so the routine starts there; the
            // count is reset first so it holds only this tile's steps.
            TrackPaintStep* open = &pool.steps[pool.stepCount];
            gTrackGen.openCount = 0;
            writer.tile(row, r, t);
            TrackPaintRoutine routine{open, gTrackGen.openCount, 0, nullptr};
            // A one-tile piece keeps its routine inline in the direction. A larger piece stores a
            // tile count and a pointer array instead.
            if (row.tiles == 1) {
                table.directions[r] = routine;
                continue;
            }
            TrackPaintRoutine* slot = TileRoutineTake();
            if (slot == nullptr) {
                pool.full = true;
                return;
            }
            *slot = routine;
            tiles[t] = slot;
        }
        if (row.tiles > 1) table.directions[r] = {nullptr, 0, row.tiles, tiles};
    }
    // The piece is registered only when all four directions are complete. A piece left short stays
    // null, and MirrorBuild then skips any mirror of it.
    pool.pieces[row.piece] = &table;
}

// A mirror takes its twin's routines in the turned directions, a multi-tile
// piece its twin's tiles in the row's order.
void MirrorBuild(const TrackPaintRow& row) {
    TrackGenPool& pool = *gTrackGen.pool;
    const TrackPaintDirectionTable* twin = pool.pieces[row.aliasOf];
    if (twin == nullptr) return;
    TrackPaintDirectionTable& table = pool.directions[row.piece];
    for (uint8_t r = 0; r < 4; r++) {
        // Direction r takes the twin's direction (r + turn) & 3: with turn 1, r = 3 takes the
        // twin's 0. A one-tile routine is copied, so both pieces share its steps.
        const TrackPaintRoutine& from = twin->directions[(r + row.turn) & 3];
        if (from.tileCount == 0) {
            table.directions[r] = from;
            continue;
        }
        // A twin with a different tile count leaves this piece unregistered.
        if (from.tileCount != row.tiles) return;
        const TrackPaintRoutine** tiles = TilePointersTake(row.tiles);
        if (tiles == nullptr) {
            pool.full = true;
            return;
        }
        // The row's order permutes the twin's tiles: tile k is the twin's tile order[k].
        for (uint8_t k = 0; k < row.tiles; k++) tiles[k] = from.tiles[row.order[k]];
        table.directions[r] = {nullptr, 0, row.tiles, tiles};
    }
    pool.pieces[row.piece] = &table;
}

}  // namespace

void TrackGenPoolBuild(TrackGenPool& pool, const TrackGenStyle& style, const TrackPaintRowText* rows, int rowCount) {
    if (pool.built) return;
    // The flag is set before building, so a build that ran out of room is not retried.
    pool.built = true;
    gTrackGen = {&pool, &style, 0};
    TrackPaintRow row;
    // Two passes make every twin exist before any mirror reads it, whatever the order of the rows.
    for (int pass = 0; pass < 2; pass++)
        for (int i = 0; i < rowCount; i++) {
            TrackPaintRowParseOrStop(rows[i], rows, rowCount, row);
            if (pass == 0 && row.aliasOf < 0) PieceBuild(row);
            if (pass == 1 && row.aliasOf >= 0) MirrorBuild(row);
        }
}
