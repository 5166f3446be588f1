// The drawing tables of flat rides, ships, the wheel and the boat course:
// where each tile of a base piece lies in the view frame of a rotated
// direction, the steps its floor, fences and supports share, and the tables
// of routines generated from a ride type's own step writer.
#pragma once
#include "trackdraw/TrackPaint.h"

// A tile of a base piece seen in one rotated direction: its frame position
// (whole tiles from the piece origin), the outline edges it lies on, and the
// frame offset from its origin to the point the moving part's images hang
// from: half a tile short of the base's middle on each axis.
struct FlatBaseTile {
    int8_t a, b;
    bool farA, farB;    // on the -a / -b edge of the base
    bool nearA, nearB;  // on the +a / +b edge
    int8_t centreA, centreB;
};
FlatBaseTile FlatBaseTileOf(uint8_t piece, uint8_t tile, uint8_t r);

// Collects the steps of one routine.
class FlatStepWriter {
public:
    FlatStepWriter(TrackPaintStep* steps, uint8_t capacity) : steps_(steps), capacity_(capacity) {}
    // A new zeroed step; the last one again once the routine is full (the
    // builder's check reports it).
    TrackPaintStep& Add();
    uint8_t Count() const { return count_; }
    bool Overflowed() const { return overflowed_; }

private:
    TrackPaintStep* steps_;
    uint8_t capacity_;
    uint8_t count_ = 0;
    bool overflowed_ = false;
};

// Step makers shared by the bases.
TrackPaintStep& FlatAddImage(FlatStepWriter& w, uint8_t op, uint8_t kind, uint32_t image, int8_t a, int8_t b,
                             int16_t z, int16_t lengthA, int16_t lengthB, int8_t height, int16_t boxA = 0,
                             int16_t boxB = 0, int16_t boxZ = 0);
void FlatWooden(FlatStepWriter& w, uint8_t type, uint32_t colours);  // colours fixed
void FlatWoodenSupportColoured(FlatStepWriter& w, uint8_t type);
void FlatMetal(FlatStepWriter& w, uint8_t segment, uint8_t type, int16_t z);
void FlatBlock(FlatStepWriter& w, uint16_t segments);
void FlatSegmentHeight(FlatStepWriter& w, uint16_t segments, int16_t z);
void FlatRaise(FlatStepWriter& w, int16_t clearance);
void FlatVehicle(FlatStepWriter& w, int8_t a, int8_t b, uint8_t part = 0);
void FlatTunnel(FlatStepWriter& w, uint8_t list, int16_t z, uint8_t kind);

// The fences of a base's outline in one colour kind: the far ones as
// children of the entry before them, each left out beside the station's
// entrance or exit; the near ones always, as parents.
struct FlatFenceImages {
    uint32_t farAlongA, farAlongB, nearAlongA, nearAlongB;
    uint8_t kind;  // TrackPaintImageKind
};
void FlatFarFences(FlatStepWriter& w, const FlatBaseTile& at, const FlatFenceImages& f);
void FlatNearFences(FlatStepWriter& w, const FlatBaseTile& at, const FlatFenceImages& f);

// The segments along the near edges of the tile: bit s for segment s.
uint16_t FlatNearEdgeSegments(const FlatBaseTile& at);
// A segment mask given for rotated direction 0, turned to r (the base's
// long axis runs along a in even directions, along b in odd ones).
uint16_t FlatSegmentsTurn(uint16_t segments, uint8_t r);

// Writes the steps of tile `tile` of the piece in rotated direction r.
using FlatTileWriter = void (*)(FlatStepWriter& w, uint8_t piece, uint8_t r, uint8_t tile, const FlatBaseTile& at);

// Builds the direction table of a piece of one ride type (its tiles from the
// piece's own block list) and enters it into the ride type's element table,
// N entries long. False when the step pool or a routine ran out of room.
bool FlatRidePieceBuild(uint8_t rideType, uint16_t elementCount, uint8_t piece, FlatTileWriter writer);
// Makes another piece of the ride type drawn by an already built piece.
void FlatRidePieceShare(uint8_t rideType, uint8_t piece, uint8_t drawnAs);
// Builds every flat ride, ship, wheel and boat course table (once) and
// enters them into TrackPaintTable; false when any table did not fit.
bool FlatRidePaintTablesBuild();

// The per-ride-type builders it runs.
bool BumperCarsPaintBuild();
bool SwingingShipsPaintBuild();
bool FerrisWheelPaintBuild();
bool MotionSimulatorPaintBuild();
bool BoatHirePaintBuild();
bool FlatRide3x3PaintBuild();
