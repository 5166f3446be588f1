// The chairlift: a cable high over the track, pylons where it bends or
// climbs, and stations whose end tiles, recognised from the map, turn the
// cable round a bullwheel. Written once in direction 0 and turned.
#include <initializer_list>
#include "render/ImageIds.h"
#include "rides/RideTables.h"
#include "rides/TrackElement.h"
#include "trackdraw/TrackBoxTurn.h"
#include "trackdraw/TrackPaintBlocks.h"
#include "trackdraw/TrackShapes.h"

namespace {

constexpr int StepCapacity = 640;
TrackPaintStep gSteps[StepCapacity];
int gStepCount;
TrackPaintDirectionTable gDirections[ChairliftPieceCount];
const TrackPaintDirectionTable* gPieces[ChairliftPieceCount];
TrackPaintStep* gOpen;
uint8_t gOpenCount;

constexpr uint32_t StationSupportColours = 0x20000000;
constexpr uint8_t MetalPylon = 10;
constexpr uint8_t Ahead = 0, Behind = 1;
constexpr uint8_t ChairliftRightCorner = 51;

TrackPaintStep& Emit(uint8_t op) {
    static TrackPaintStep overflow;
    if (gStepCount >= StepCapacity) return overflow = {};
    TrackPaintStep& s = gSteps[gStepCount++];
    s = {};
    s.op = op;
    gOpenCount++;
    return s;
}

TrackPaintStep& Image(uint8_t op, uint8_t kind, uint32_t image, TrackBox box, uint8_t r, int16_t z, int8_t height,
                      int16_t boxZ) {
    TrackBox t = TrackBoxTurn(box, r);
    TrackPaintStep& s = Emit(op);
    s.imageKind = kind;
    s.image = image;
    s.z = z;
    s.lengthA = t.la;
    s.lengthB = t.lb;
    s.height = height;
    s.boxA = t.a;
    s.boxB = t.b;
    s.boxZ = boxZ;
    if (op == TrackPaintOpAddChild) {
        s.a = static_cast<int8_t>(t.a);
        s.b = static_cast<int8_t>(t.b);
    }
    return s;
}

void Block() { Emit(TrackPaintOpBlockSegments).segments = 0x1FF; }
void Raise(int16_t clearance) { Emit(TrackPaintOpRaiseBase).z = clearance; }
void Tunnel(uint8_t list, int16_t offset, uint8_t kind) {
    TrackPaintStep& s = Emit(TrackPaintOpTunnel);
    s.param = list;
    s.z = offset;
    s.segments = kind;
}
// The tunnels of a piece that enters on the start edge and leaves turned
// by exitTurn: on the edges that lie near the view.
void Tunnels(uint8_t r, uint8_t exitTurn, int16_t startZ, uint8_t startKind, int16_t endZ, uint8_t endKind) {
    if (r == 0 || r == 3) Tunnel(r & 1, startZ, startKind);
    uint8_t heading = static_cast<uint8_t>((r + exitTurn) & 3);
    if (heading == 1 || heading == 2) Tunnel(heading & 1, endZ, endKind);
}

uint8_t SegmentTurn(uint8_t segment, uint8_t r) {
    uint16_t m = TrackShapeSegmentsTurn(static_cast<uint16_t>(1u << segment), r);
    for (uint8_t s = 0; s < 9; s++)
        if (m & (1u << s)) return s;
    return segment;
}

void Pylon(uint8_t segment, uint8_t op, uint8_t gate) {
    TrackPaintStep& s = Emit(op);
    s.a = static_cast<int8_t>(segment);
    s.b = MetalPylon;
    s.test = gate;
}

// The cable along the track, high on the tile.
void Cable(uint32_t image, uint8_t r) {
    Image(TrackPaintOpAddWithBox, TrackPaintImageTrackOneColour, image, {0, 13, 32, 6}, r, 0, 2, 28);
}

// A fence of the station floor by the edge its turned box lies on: the far
// ones hang under the floor and give way to an entrance or exit beside.
void Fence(TrackBox box, uint8_t r, int16_t z, uint8_t gate, uint8_t side) {
    TrackBox t = TrackBoxTurn(box, r);
    bool alongA = t.la > t.lb;
    bool far = alongA ? t.b < 16 : t.a < 16;
    uint32_t image = alongA ? (far ? ImageTowerBaseFenceFirst + 3 : ImageTowerBaseFenceFirst + 1)
                            : (far ? ImageTowerBaseFenceFirst : ImageTowerBaseFenceFirst + 2);
    TrackPaintStep& s = Image(far ? TrackPaintOpAddChild : TrackPaintOpAddWithBox, TrackPaintImageTrackOneColour, image,
                              box, r, 0, 7, z);
    if (far) {
        s.test = TrackPaintTestEntranceNotBeside;
        s.side = alongA ? 1 : 0;
    }
    s.test2 = gate;
    s.amount2 = side;
}

void Gate(TrackPaintStep& s, uint8_t gate, uint8_t side) {
    s.test2 = gate;
    s.amount2 = side;
}

// A station tile drawn through (posts on both ends of the cable), its steps
// run only under gate.
void StationMiddle(uint8_t r, uint8_t gate, uint8_t side) {
    TrackPaintStep& wood = Emit(TrackPaintOpWooden);
    wood.imageKind = TrackPaintImageFixed;
    wood.image = StationSupportColours;
    wood.param = r & 1;
    Gate(wood, gate, side);
    Gate(Image(TrackPaintOpAddWithBox, TrackPaintImageTrackOneColour, ImageChairliftStationCable + r, {0, 13, 32, 6}, r,
               0, 2, 28),
         gate, side);
    Gate(Image(TrackPaintOpAddWithBox, TrackPaintImageSupport, ImageTowerBaseFloor, {0, 0, 32, 32}, r, 0, 1, 0), gate,
         side);
    Fence({0, 2, 32, 1}, r, 2, gate, side);
    Fence({0, 30, 32, 1}, r, 2, gate, side);
    for (int16_t a : {0, 30}) {
        TrackPaintStep& post = Image(TrackPaintOpAddWithBox, TrackPaintImageTrackOneColour,
                                     ImageChairliftPost + (r & 1), {static_cast<int16_t>(a + 1), 16, 1, 1}, r, 2, 7, 2);
        Gate(post, gate, side);
    }
}

// A station end: the bullwheel turning the cable back, the end fenced.
// Written for the end that lies on the +a edge in direction 0.
void StationEnd(uint8_t q, uint8_t gate, uint8_t side) {
    TrackPaintStep& wood = Emit(TrackPaintOpWooden);
    wood.imageKind = TrackPaintImageFixed;
    wood.image = StationSupportColours;
    wood.param = q & 1;
    Gate(wood, gate, side);
    Gate(Image(TrackPaintOpAddWithBox, TrackPaintImageSupport, ImageTowerBaseFloor, {0, 0, 32, 32}, q, 0, 1, 0), gate,
         side);
    Fence({0, 2, 32, 1}, q, 4, gate, side);
    Fence({0, 30, 32, 1}, q, 4, gate, side);
    Fence({30, 2, 1, 28}, q, 4, gate, side);
    TrackPaintStep& wheel = Image(TrackPaintOpAddWithBox, TrackPaintImageTrackOneColour, ImageChairliftBullwheel,
                                  {14, 14, 4, 4}, q, 0, 26, 4);
    wheel.test = TrackPaintTestBullwheel;
    Gate(wheel, gate, side);
    Gate(Image(TrackPaintOpAddChild, TrackPaintImageTrackOneColour, ImageChairliftHub + q, {14, 14, 4, 4}, q, 0, 26, 4),
         gate, side);
    Gate(Image(TrackPaintOpAddWithBox, TrackPaintImageTrackOneColour, ImageChairliftPost + (q & 1), {1, 16, 1, 1}, q, 2,
               7, 2),
         gate, side);
}

// StationFront looks ahead for more station, StationRear behind; without it
// the tile is an end whose open side faces the way it looked.
void Station(uint8_t piece, uint8_t r) {
    uint8_t side = piece == TrackStationRear ? Behind : Ahead;
    if (piece == TrackStationMiddle) {
        StationMiddle(r, TrackPaintTestNone, 0);
    } else {
        StationMiddle(r, TrackPaintTestStationGoesOn, side);
        StationEnd(piece == TrackStationRear ? r : static_cast<uint8_t>((r + 2) & 3), TrackPaintTestStationEnds, side);
    }
    Block();
    Tunnel(r & 1, 0, 6);
    Raise(32);
}

void SlopePiece(uint8_t piece, uint8_t r) {
    switch (piece) {
        case TrackLevel:
            Cable(ImageChairliftCable + (r & 1), r);
            Tunnels(r, 0, 0, 6, 0, 6);
            Raise(32);
            return;
        case TrackSlopeUp:
            Cable(ImageChairliftSlopeCable + 8 + r, r);
            Tunnels(r, 0, -8, 7, 8, 8);
            Raise(56);
            return;
        default: break;
    }
    bool toSlope = piece == TrackLevelToSlopeUp;
    Cable(ImageChairliftSlopeCable + (toSlope ? 0 : 4) + r, r);
    Image(TrackPaintOpAddWithBox, TrackPaintImageSupport, ImageChairliftSlopePylon + (toSlope ? 0 : 4) + r,
          {14, 14, 4, 4}, r, 0, 25, 1);
    Pylon(4, TrackPaintOpMetal, TrackPaintTestNone);
    Pylon(4, TrackPaintOpMetalFromBase, TrackPaintTestSupportFailed);
    Block();
    if (toSlope)
        Tunnels(r, 0, 0, 6, 0, 8);
    else
        Tunnels(r, 0, -8, 7, 8, 6);
    Raise(toSlope ? 48 : 40);
}

// The corner pylon: the cable bends over two legs.
void Corner(uint8_t r) {
    Image(TrackPaintOpAddWithBox, TrackPaintImageTrackOneColour, ImageChairliftCornerCable + r, {16, 0, 16, 16}, r, 0,
          2, 28);
    Image(TrackPaintOpAddWithBox, TrackPaintImageSupport, ImageChairliftCornerLegs + r, {16, 4, 2, 2}, r, 0, 27, 0);
    Image(TrackPaintOpAddWithBox, TrackPaintImageSupport, ImageChairliftCornerLegs + 4 + r, {28, 4, 2, 2}, r, 0, 27, 0);
    uint8_t first = SegmentTurn(5, r), second = SegmentTurn(7, r);
    Pylon(first, TrackPaintOpMetal, TrackPaintTestNone);
    Pylon(second, TrackPaintOpMetal, TrackPaintTestNone);
    Pylon(first, TrackPaintOpMetalFromBase, TrackPaintTestAnyMetalFailed);
    Pylon(second, TrackPaintOpMetalFromBase, TrackPaintTestAnyMetalFailed);
    Block();
    Tunnels(r, 3, 0, 6, 0, 6);
    Raise(32);
}

void PieceBuild(uint8_t piece) {
    TrackPaintDirectionTable& table = gDirections[piece];
    for (uint8_t r = 0; r < 4; r++) {
        gOpen = &gSteps[gStepCount];
        gOpenCount = 0;
        if (piece >= TrackStationFront && piece <= TrackStationMiddle)
            Station(piece, r);
        else if (piece == TrackLeftCurveVerySmall)
            Corner(r);
        else
            SlopePiece(piece, r);
        table.directions[r] = {gOpen, gOpenCount, 0, nullptr};
    }
    gPieces[piece] = &table;
}

// The down slopes and the right corner are their twins turned.
void TwinBuild(uint8_t piece, uint8_t twin, uint8_t turn) {
    for (uint8_t r = 0; r < 4; r++) gDirections[piece].directions[r] = gDirections[twin].directions[(r + turn) & 3];
    gPieces[piece] = &gDirections[piece];
}

}  // namespace

const TrackPaintElementTable ChairliftPaintTable = {gPieces, ChairliftPieceCount};

void ChairliftPaintTableSet() {
    if (gPieces[TrackLevel] == nullptr) {
        for (uint8_t piece : {TrackLevel, TrackStationFront, TrackStationRear, TrackStationMiddle, TrackSlopeUp,
                              TrackLevelToSlopeUp, TrackSlopeUpToLevel, TrackLeftCurveVerySmall})
            PieceBuild(piece);
        TwinBuild(TrackSlopeDown, TrackSlopeUp, 2);
        TwinBuild(TrackLevelToSlopeDown, TrackSlopeUpToLevel, 2);
        TwinBuild(TrackSlopeDownToLevel, TrackLevelToSlopeUp, 2);
        TwinBuild(ChairliftRightCorner, TrackLeftCurveVerySmall, 3);
    }
    TrackPaintTable[RideTypeChairlift] = &ChairliftPaintTable;
}
