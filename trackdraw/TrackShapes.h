// Geometry templates of the track piece shapes that the coasters draw: per
// rotated direction and tile, whether track shows, the support under it, the
// segments it blocks, its tunnel and its clearance.
#pragma once
#include <cstdint>

enum TrackShapeKind : uint8_t {
    TrackShapeStraight = 0,  // one tile
    TrackShapeStation,
    TrackShapePhoto,
    TrackShapeSplash,        // five tiles in a row
    TrackShapeCurve,         // seven tiles
    TrackShapeSBend,         // four tiles
    TrackShapeCurveSmall,    // four tiles
    TrackShapeLargeDiagonal, // five tiles, to or from the diagonal
    TrackShapeDiagonal,      // four tiles, the whole image on one of them
    TrackShapeCurveVerySmall,// a quarter turn on one tile
};

constexpr uint8_t TrackShapeNoSupport = 0xFF;

struct TrackShape {
    uint8_t kind;
    uint8_t tiles;
    uint8_t primaryOrder[4];  // directions in the order the images run
    bool tilesDescending;
    // Direction 0: per tile support type (TrackShapeNoSupport none), track
    // shown, special top piece allowed, clearance index.
    uint8_t support[16];
    bool drawn[16];
    bool top[16];
    uint8_t clearanceIndex[16];
};

struct TrackShapeTile {
    uint8_t supportType;
    bool topPiece;
    uint16_t blocked;  // segment mask
    bool tunnel;
    bool tunnelAtStart;  // the start end (the low end of a slope) is on a near edge
    uint8_t clearanceIndex;
};

// The shape a piece is drawn with (by piece number and its tile count).
const TrackShape& TrackShapeOf(uint8_t piece, uint8_t tiles);
bool TrackShapeIsDiagonalDown(uint8_t piece);
bool TrackShapeDrawsImage(const TrackShape& shape, uint8_t r, uint8_t tile);
// The tile of a diagonal piece that carries its images, by r (whether the
// piece climbs or drops: both cover the same four tiles).
uint8_t TrackShapeDiagonalImageTile(uint8_t r);
TrackShapeTile TrackShapeTileGet(const TrackShape& shape, uint8_t r, uint8_t tile);
// Whether tile t in direction r shows the images of another direction's
// tile (set in fromR, fromT): an S-bend turned half round covers the same
// shape on its tiles in reverse order, so directions 1 and 2 show those of 3 and 0.
bool TrackShapeImageTwin(const TrackShape& shape, uint8_t r, uint8_t t, uint8_t& fromR, uint8_t& fromT);
// A segment mask turned by r quarter turns.
uint16_t TrackShapeSegmentsTurn(uint16_t mask, uint8_t r);
// The support segment of an S-bend's tile t in direction r: the end tiles'
// in the middle, the middle tiles' off it, to the side the track leans. A
// bend turned half round covers the same ground with its tiles in reverse,
// so stands its columns in the same places.
uint8_t TrackShapeSBendColumn(bool left, uint8_t r, uint8_t t);

// Station platforms of the coaster family, by station piece (front, rear,
// middle) and r: far (fenced), the amount to the unfenced one, near, near
// edge, end (0 none), light on the platforms.
struct TrackStationImages {
    uint16_t far;
    int8_t unfenced;
    uint16_t nearPlatform, edge, end;
    bool light;
};
extern const TrackStationImages TrackStationTable[3][4];
// The near edges of the hanging coasters' platforms, by station piece and r.
extern const uint16_t TrackHangingStationEdges[3][4];
