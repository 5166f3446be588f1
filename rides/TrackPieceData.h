// The static per-piece tables of every track element type: tile blocks,
// joints, flags, entrance sides, prices, names and height marks.
#pragma once
#include <cstdint>
#include "rides/TrackElement.h"

#pragma pack(push, 1)
// One tile of a piece, for direction 0; a list ends with index 0xFF.
struct TrackBlock {
    uint8_t index;
    int16_t x, y, z;     // world units from the piece's origin
    uint8_t clearance;   // world units; the ride type's clearance is added
    uint8_t quarters;    // low nibble occupied, high nibble ground exemptions
    uint8_t flags;       // bit 0: left out of the construction highlight
};
static_assert(sizeof(TrackBlock) == 10);

struct TrackGeometry {
    uint8_t startDirection;  // 4-7: diagonal
    uint8_t endDirection;
    int16_t startZ, endZ;
    int16_t endX, endY;
};
static_assert(sizeof(TrackGeometry) == 10);

struct TrackConnection {
    uint8_t availability;  // 0 basic, 0x80 | ride type, else a special-track bit
    uint8_t curveAfter;    // construction's curve code chosen after the piece
    uint8_t curveBefore;
    uint8_t endSlope, startSlope;
    uint8_t endBank, startBank;
    int8_t previewZ;
};
static_assert(sizeof(TrackConnection) == 8);
#pragma pack(pop)

// Joint slopes and banks of the connection table.
enum TrackJointSlope : uint8_t {
    TrackJointLevel = 0, TrackJointUp = 2, TrackJointSteepUp = 4, TrackJointDown = 6, TrackJointSteepDown = 8,
    TrackJointVerticalUp = 10, TrackJointVerticalDown = 18,
};
enum TrackJointBank : uint8_t { TrackBankNone = 0, TrackBankLeft = 2, TrackBankRight = 4, TrackBankUpsideDown = 15 };

enum TrackElementFlag : uint16_t {
    TrackElementFlagOnlyUnderwater = 0x0001,
    TrackElementFlagTurnLeft = 0x0002,
    TrackElementFlagTurnRight = 0x0004,
    TrackElementFlagTurnBanked = 0x0008,
    TrackElementFlagTurnSloped = 0x0010,
    TrackElementFlagDown = 0x0020,
    TrackElementFlagUp = 0x0040,
    TrackElementFlagInversion = 0x0080,
    TrackElementFlagHalfStep = 0x0100,  // z must be 8 mod 16
    TrackElementFlagOnlyAboveGround = 0x0200,
    TrackElementFlagSteep = 0x0400,
    TrackElementFlagHelix = 0x0800,
    TrackElementFlagAllowLift = 0x1000,
    TrackElementFlagCurveLift = 0x2000,
};

constexpr uint8_t TrackTileFlagStation = 0x10;
constexpr uint8_t TrackTileFlagFootpath = 0x20;

extern const TrackBlock* const TrackElementSequenceTable[TrackElementTypeCount];
extern const TrackGeometry TrackElementGeometryTable[TrackElementTypeCount];
extern const TrackConnection TrackElementConnectionTable[TrackElementTypeCount];
extern const uint16_t TrackElementFlagsTable[TrackElementTypeCount];
extern const uint8_t TrackElementTileFlagsTable[TrackElementTypeCount][16];
// Sides (bits 0-3, before rotation) of each tile where a wall may stand.
extern const uint8_t TrackElementWallSidesTable[TrackElementTypeCount][16];
extern const uint32_t TrackElementPriceTable[TrackElementTypeCount];  // 16.16
extern const uint16_t TrackElementNameTable[TrackElementTypeCount];
extern const uint32_t TrackElementHeightMarkMask[TrackElementTypeCount];
extern const uint8_t TrackElementEnclosedVariant[TrackElementTypeCount];
// Special-track bits each ride type starts with when research is reset.
extern const uint32_t InitialSpecialTrackBits[49];
extern const uint16_t SpecialTrackNameTable[32];

// Tiles in the piece's sequence.
uint8_t TrackPieceTileCount(uint8_t trackType);
