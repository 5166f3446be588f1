// The maze tile: ground, supports and up to 25 hedge images, each shown when
// the tile's wall word, turned into the view frame, has any of its bits.
#include <array>
#include "render/ImageIds.h"
#include "rides/RideTables.h"
#include "rides/TrackElement.h"
#include "trackdraw/TrackPaintBlocks.h"

namespace {

// One hedge image. MazeRoutineMake copies its fields, one for one, into a wall-bits-gated step.
struct HedgeRow {
    uint16_t bits;
    uint32_t image;
    int8_t a, b;      // image offset
    // These become the step's box origin. The box's z is 2 for every row.
    int16_t boxA, boxB;
    // These become the step's lengthA and lengthB.
    int16_t la, lb;
    int8_t height;
};

// The wall images are consecutive ids counted up from the first hedge wall image.
constexpr uint32_t HedgeWallCentreA = ImageHedgeWallFirst + 0;
constexpr uint32_t HedgeWallCentreB = ImageHedgeWallFirst + 1;
constexpr uint32_t HedgeWallAtB0 = ImageHedgeWallFirst + 2;  // along a
constexpr uint32_t HedgeWallAtA0 = ImageHedgeWallFirst + 3;  // along b
constexpr uint32_t HedgeWallAtB30 = ImageHedgeWallFirst + 4;
constexpr uint32_t HedgeWallAtA30 = ImageHedgeWallFirst + 5;
constexpr uint32_t HedgePostCentre = ImageHedgePostFirst + 0;

// In drawing order; a post shows when any wall that meets it stands.
constexpr HedgeRow HedgeRows[] = {
    {0x0008, ImageHedgeBlock, 2, 2, 3, 3, 10, 10, 9},
    {0x0080, ImageHedgeBlock, 2, 18, 3, 19, 10, 10, 9},
    {0x0800, ImageHedgeBlock, 18, 18, 19, 19, 10, 10, 9},
    {0x8000, ImageHedgeBlock, 18, 2, 19, 3, 10, 10, 9},
    {0x0001, HedgeWallAtB0, 2, 0, 3, 1, 10, 1, 9},
    {0x2000, HedgeWallAtB0, 18, 0, 19, 1, 10, 1, 9},
    {0x0020, HedgeWallAtB30, 2, 30, 3, 30, 10, 1, 9},
    {0x0100, HedgeWallAtB30, 18, 30, 19, 30, 10, 1, 9},
    {0x0002, HedgeWallAtA0, 0, 2, 1, 3, 1, 10, 9},
    {0x0010, HedgeWallAtA0, 0, 18, 1, 19, 1, 10, 9},
    {0x1000, HedgeWallAtA30, 30, 2, 30, 3, 1, 10, 9},
    {0x0200, HedgeWallAtA30, 30, 18, 30, 19, 1, 10, 9},
    {0x0004, HedgeWallCentreA, 2, 14, 3, 14, 10, 4, 9},
    {0x0400, HedgeWallCentreA, 18, 14, 19, 14, 10, 4, 9},
    {0x4000, HedgeWallCentreB, 14, 2, 14, 3, 4, 10, 9},
    {0x0040, HedgeWallCentreB, 14, 18, 14, 19, 4, 10, 9},
    {0x0003, ImageHedgePostFirst + 5, 0, 0, 1, 1, 1, 1, 9},
    {0x0030, ImageHedgePostFirst + 5, 0, 30, 1, 30, 1, 1, 9},
    {0x0300, ImageHedgePostFirst + 5, 30, 30, 30, 30, 1, 1, 9},
    {0x3000, ImageHedgePostFirst + 5, 30, 0, 30, 1, 1, 1, 9},
    {0x6001, ImageHedgePostFirst + 2, 14, 0, 15, 1, 2, 1, 9},
    {0x0160, ImageHedgePostFirst + 4, 14, 30, 15, 30, 2, 1, 9},
    {0x0016, ImageHedgePostFirst + 1, 0, 14, 1, 15, 1, 2, 9},
    {0x1600, ImageHedgePostFirst + 3, 30, 14, 30, 15, 1, 2, 9},
    {0x4444, HedgePostCentre, 14, 14, 15, 15, 2, 2, 8},
};
// Taken from the table's size, so adding a row grows MazeStepCount to match.
constexpr int HedgeRowCount = sizeof HedgeRows / sizeof HedgeRows[0];
// This equals the last row's bits, so the centre segment height and the centre post respond to the
// same walls.
constexpr uint16_t HedgeCentrePostBits = 0x4444;
constexpr uint32_t MazeSupportColours = 0x20280000;

// Ground, supports, blocked segments, the hedges, the centre segment, the base.
constexpr int MazeStepCount = 3 + HedgeRowCount + 2;
using MazeRoutineSteps = std::array<TrackPaintStep, MazeStepCount>;

// Builds the 30 steps for view rotation r. The rotation only changes the hedge steps' param, which
// is the turn given to the wall-bits test. Each step takes one slot, so n ends at MazeStepCount:
// with 25 rows that is 3 + 25 + 2 = 30.
constexpr MazeRoutineSteps MazeRoutineMake(uint8_t r) {
    MazeRoutineSteps out{};
    int n = 0;
    // The ground is the parent for the whole 32 x 32 tile.
    TrackPaintStep& ground = out[n++];
    ground.op = TrackPaintOpAddParent;
    ground.imageKind = TrackPaintImageFixed;
    ground.image = ImageMazeGround;
    ground.lengthA = ground.lengthB = 32;
    // Type 1 in even view rotations, 0 in odd.
    TrackPaintStep& supports = out[n++];
    supports.op = TrackPaintOpWooden;
    supports.imageKind = TrackPaintImageFixed;
    supports.image = MazeSupportColours;
    supports.test = TrackPaintTestRotationParity;
    supports.param = 1;
    supports.amount = 0;
    TrackPaintStep& block = out[n++];
    block.op = TrackPaintOpBlockSegments;
    block.segments = 0x1EF;  // all but the centre
    // Steps are emitted in table order, which is what keeps the drawing order. Each post's bits
    // are the union of its walls' bits. For example, 0x6001 shows if 0x0001, 0x2000 or 0x4000 is
    // set.
    for (const HedgeRow& h : HedgeRows) {
        TrackPaintStep& s = out[n++];
        s.op = TrackPaintOpAddWithBox;
        s.imageKind = TrackPaintImageFixed;
        s.image = h.image;
        s.test = TrackPaintTestWallBits;
        s.param = r;
        s.amount = h.bits;
        s.a = h.a;
        s.b = h.b;
        s.lengthA = h.la;
        s.lengthB = h.lb;
        s.height = h.height;
        s.boxA = h.boxA;
        s.boxB = h.boxB;
        s.boxZ = 2;
    }
    // This sets the centre segment's height to 12 only when a centre wall stands.
    TrackPaintStep& centre = out[n++];
    centre.op = TrackPaintOpSegmentHeight;
    centre.test = TrackPaintTestWallBits;
    centre.param = 4;  // the segment; the turn is irrelevant for the centre post's bits
    centre.amount = HedgeCentrePostBits;
    centre.z = 12;
    // Raises the base a full 32 above the tile.
    TrackPaintStep& raise = out[n++];
    raise.op = TrackPaintOpRaiseBase;
    raise.z = 32;
    return out;
}

// Four whole routines, one per view rotation, built at compile time. The hedge tests then need no
// runtime turn.
constexpr std::array<MazeRoutineSteps, 4> gMazeSteps = {MazeRoutineMake(0), MazeRoutineMake(1), MazeRoutineMake(2),
                                                        MazeRoutineMake(3)};
// Each direction is a single-tile routine: it has a step list and count, zero tiles and no tile
// list.
constexpr TrackPaintDirectionTable gMazeDirections = {{
    {gMazeSteps[0].data(), MazeStepCount, 0, nullptr},
    {gMazeSteps[1].data(), MazeStepCount, 0, nullptr},
    {gMazeSteps[2].data(), MazeStepCount, 0, nullptr},
    {gMazeSteps[3].data(), MazeStepCount, 0, nullptr},
}};

// Sized so that TrackMazeTile is a valid index. Every other entry stays null.
constexpr int MazePieceCount = TrackMazeTile + 1;
constexpr std::array<const TrackPaintDirectionTable*, MazePieceCount> MazePiecesMake() {
    std::array<const TrackPaintDirectionTable*, MazePieceCount> out{};
    out[TrackMazeTile] = &gMazeDirections;
    return out;
}
constexpr std::array<const TrackPaintDirectionTable*, MazePieceCount> gMazePieces = MazePiecesMake();
constexpr TrackPaintElementTable gMazeTable = {gMazePieces.data(), MazePieceCount};

}  // namespace

// Registers the maze's table. gMazeTable has static storage, so the pointer stays valid for the
// program's whole run.
void MazePaintTableSet() { TrackPaintTable[RideTypeMaze] = &gMazeTable; }
