// Inside the track generator: the steps a frame's tile writers emit into the
// routine being written, and each frame's two entries (plan a piece, write
// one of its tile routines).
#pragma once
#include "trackdraw/TrackGen.h"
#include "trackdraw/TrackShapes.h"

// The pool and style being written, and the length of the open routine.
struct TrackGenState {
    TrackGenPool* pool;
    const TrackGenStyle* style;
    uint8_t openCount;
};
extern TrackGenState gTrackGen;

// A new step of the open routine; a full pool hands out a scratch step that
// no routine counts, so the piece comes out short and the rows check names it.
TrackPaintStep& TrackGenEmit(uint8_t op);

// A box [a, a + la) x [b, b + lb) of direction 0, turned r quarters about the
// tile's centre as the piece turns.
struct TrackGenRect {
    int16_t a, b, la, lb;
};
TrackGenRect TrackGenRectTurn(TrackGenRect rect, uint8_t r);
uint8_t TrackGenSegmentTurn(uint8_t segment, uint8_t r);

// An image with its box turned by r: a plain parent at the box's corner, the
// boxed kinds at (0, 0) with the box origin at the corner.
TrackPaintStep& TrackGenImage(uint8_t op, uint8_t kind, uint32_t image, TrackGenRect box, uint8_t r, int16_t z,
                              int8_t height, int16_t boxZ = 0);
TrackPaintStep& TrackGenBlock(uint16_t mask);
void TrackGenRaise(int16_t clearance);
void TrackGenTunnel(uint8_t list, int16_t offset, uint8_t kind);
// The station platforms, near edge and end of station piece row.piece at
// platformZ, the edge 2 above; hanging rides take their own near edges.
void TrackGenPlatforms(const TrackPaintRow& row, uint8_t r, int16_t platformZ, bool hangingEdges);
// Other image k of a row with its constant colour bits.
uint32_t TrackGenFixed(const TrackPaintRow& row, int k);

// The frames' writers: plan a piece's images, then write its tile routines.
void WoodenPiecePlan(const TrackPaintRow& row);
void WoodenTileWrite(const TrackPaintRow& row, uint8_t r, uint8_t t);
void TimberPiecePlan(const TrackPaintRow& row);
void TimberTileWrite(const TrackPaintRow& row, uint8_t r, uint8_t t);
void SteelPiecePlan(const TrackPaintRow& row);
void SteelTileWrite(const TrackPaintRow& row, uint8_t r, uint8_t t);
void TowerPiecePlan(const TrackPaintRow& row);
void TowerTileWrite(const TrackPaintRow& row, uint8_t r, uint8_t t);
