// Track paint routines: the step records one engine interprets, the tables
// that find a routine by ride type, piece, rotated direction and tile, and
// the run of a routine for one track element.
#pragma once
#include <cstdint>
#include "engine/MapElement.h"

struct Ride;

enum TrackPaintOp : uint8_t {
    TrackPaintOpAddParent = 0,   // PaintAddImageAsParent
    TrackPaintOpAddWithBox,      // PaintAddImageAsParentWithBox, box origin set first
    TrackPaintOpAddChild,        // PaintAddImageAsChild
    TrackPaintOpAttach,          // PaintAttachImage at frame offset (a, b)
    TrackPaintOpWooden,          // SupportsPaintWooden
    TrackPaintOpWoodenLowFoot,   // SupportsPaintWoodenLowFoot
    TrackPaintOpMetal,           // SupportsPaintMetal
    TrackPaintOpMetalNoDiagonal, // SupportsPaintMetalNoDiagonal
    TrackPaintOpBlockSegments,   // segments in mask
    TrackPaintOpSegmentHeight,   // segment := z + k
    TrackPaintOpRaiseBase,       // clearance
    TrackPaintOpTunnel,          // list, z + k, kind
    TrackPaintOpVerticalTunnel,  // z + k
    TrackPaintOpSaveLastEntry,
    TrackPaintOpVehicle,         // the ride type's vehicle painter, frame offset (a, b), part in param
    TrackPaintOpKeepEntry,       // keep the last paint entry aside
    TrackPaintOpRestoreEntry,    // make the kept entry the last entry again
    TrackPaintOpMetalFromBase,   // SupportsPaintMetal with its segment at the support base for the call
    TrackPaintOpCount,
};

// Where an image's colour bits come from.
enum TrackPaintImageKind : uint8_t {
    TrackPaintImageTrack = 0,     // TrackColourFlags | 0x80000000
    TrackPaintImageSupport,       // SupportColourFlags
    TrackPaintImageTrackOneColour,// TrackColourFlags
    TrackPaintImageFixed,         // the image as it stands
};

// The tests a step may make; each changes the step's image.
enum TrackPaintTest : uint8_t {
    TrackPaintTestNone = 0,
    TrackPaintTestLift,           // chain lift: image + amount
    TrackPaintTestStationLight,   // station light: image + amount
    TrackPaintTestFlash,          // photo flash timer running: image + amount
    TrackPaintTestEntranceBeside, // entrance or exit on frame side `side`: image + amount
    TrackPaintTestUnderwater,     // Underwater view: image becomes `amount` (the see-through one)
    TrackPaintTestSupportDrawn,   // only when the last wooden support drew
    TrackPaintTestSupportFailed,  // only when the last metal support failed
    TrackPaintTestSupportNotDrawn,// only when the last wooden support drew nothing
    TrackPaintTestWallBits,       // only when the element's wall word (bytes +5, +6) turned left
                                  // by 4 x param bits has any bit of amount
    TrackPaintTestRotationParity, // wooden support: type param in even view rotations, amount in odd
    TrackPaintTestSupportHeld,    // only when the last metal support did not fail
    TrackPaintTestAboveBase,      // only when z lies above the support base (unsigned)
    TrackPaintTestNotAboveBase,   // only when it does not
    TrackPaintTestTicks,          // image + ((tick count >> (amount & 0xFF)) & (amount >> 8)): animated water
    TrackPaintTestBullwheel,      // image + the top two bits of the ride's bullwheel angle
    TrackPaintTestStationGoesOn,  // only when a station piece of the ride continues on the next tile
                                  // (side 0: ahead, 1: behind)
    TrackPaintTestStationEnds,    // only when none does
    TrackPaintTestSlideGuest,     // only with a guest on the slide at zoom 0: image + the slide frame,
                                  // in the guest's colour
    TrackPaintTestEntranceNotBeside, // only without the entrance or exit on frame side `side`
    TrackPaintTestAnyMetalFailed, // only when a metal support of this routine failed
    TrackPaintTestNothingAbove,   // only when no element of the tile starts at this one's clearance height
};
// Gates (tests that decide whether a step runs) may also stand in test2,
// the station tests then reading their side from amount2.

struct TrackPaintStep {
    uint8_t op;          // TrackPaintOp
    uint8_t imageKind;   // TrackPaintImageKind; supports: 0 support colours, 1 track colours,
                         // TrackPaintImageFixed the constant colours in image
    uint8_t test;        // TrackPaintTest
    uint8_t side;        // frame side for the entrance test
    int8_t a, b;         // frame offset; metal: segment in a, type in b
    int8_t height;       // box height
    uint8_t param;       // wooden type / tunnel list / segment
    int16_t z;           // z + k
    int16_t lengthA, lengthB;
    int16_t boxA, boxB, boxZ;  // box origin (boxZ relative to z)
    uint16_t segments;   // segment mask; wooden top piece; tunnel kind; metal extra
    uint32_t image;
    int32_t amount;      // of the test
    uint8_t test2;       // a second test on the same image (station light on a far platform)
    int32_t amount2;
};

// A routine is its steps, or a dispatch over its piece's tile routines.
struct TrackPaintRoutine {
    const TrackPaintStep* steps;
    uint8_t count;
    uint8_t tileCount;                 // non-zero: dispatch by tile index
    const TrackPaintRoutine* const* tiles;
};

struct TrackPaintDirectionTable {
    TrackPaintRoutine directions[4];
};

struct TrackPaintElementTable {
    const TrackPaintDirectionTable* const* pieces;  // null entries draw nothing
    uint16_t count;                                 // N
};

constexpr int TrackPaintRideTypeCount = 49;
constexpr int TrackPaintPieceCount = 172;
extern const TrackPaintElementTable* TrackPaintTable[TrackPaintRideTypeCount];

// What a routine is given for one element.
struct TrackPaintContext {
    MapElement* element;
    uint8_t tileIndex;
    uint8_t direction;  // rotated
    int32_t z;
    const Ride* ride;
    int16_t tileX, tileY;  // world origin of the painted tile
    uint32_t trackColours;
    uint32_t supportColours;
};

// Runs a routine; a tile index past a dispatch's tiles draws nothing.
void TrackPaintRun(const TrackPaintRoutine& routine, const TrackPaintContext& context);
// Finds and runs the routine of ride type, piece and direction. False, drawing
// nothing, when any of them lies outside the tables.
bool TrackPaintDispatch(uint8_t rideType, uint8_t piece, const TrackPaintContext& context);

// Builds the table of one ride type on its first use (idempotent); the
// dispatch does so itself. A caller reading TrackPaintTable directly builds
// all of them first.
void TrackPaintTableBuild(uint8_t rideType);
void TrackPaintTablesBuild();

// Optional observer of every primitive and support call the engine makes, as
// one text line each (for the trace tests and debugging).
using TrackPaintTraceSink = void (*)(const char* line);
extern TrackPaintTraceSink gTrackPaintTrace;

// The moving part of a flat ride, drawn by its ride type's painter: offset
// (a, b) from the tile to the part's centre; part picks a piece of it (the
// space rings' ring, the haunted house's section).
void FlatRideVehiclePaint(uint8_t rideType, const TrackPaintContext& context, int8_t a, int8_t b, uint8_t part);
