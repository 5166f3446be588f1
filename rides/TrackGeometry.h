// Rotation of piece tables by direction and the joints of a placed piece.
#pragma once
#include <cstdint>
#include "rides/TrackPieceData.h"

constexpr int16_t TrackDirectionOffset[4][2] = {{-32, 0}, {0, 32}, {32, 0}, {0, -32}};

struct TrackPoint {
    int32_t x, y;
};
inline TrackPoint TrackRotate(int32_t x, int32_t y, uint8_t d) {
    switch (d & 3) {
    case 1: return {y, -x};
    case 2: return {-x, -y};
    case 3: return {-y, x};
    default: return {x, y};
    }
}
inline uint8_t TrackRotateQuarters(uint8_t q, uint8_t d) {
    d &= 3;
    auto r = [d](uint8_t n) { return static_cast<uint8_t>(((n << d) | (n >> (4 - d))) & 0x0F); };
    return static_cast<uint8_t>(r(q & 0x0F) | (r(q >> 4) << 4));
}
// A piece direction (0-3, or 4-7 diagonal) turned by d.
inline uint8_t TrackDirectionTurn(uint8_t dir, uint8_t d) {
    return static_cast<uint8_t>((dir & 4) | ((dir + d) & 3));
}
// Block n of a piece, or null when the type or index is out of range.
const TrackBlock* TrackBlockGet(uint8_t trackType, uint8_t tileIndex);
const TrackBlock* TrackBlockLast(uint8_t trackType);

// Where a piece's joint lies: the tile and z where the next piece begins
// (or, for the start, where this piece begins) and the direction of travel.
struct TrackJoint {
    int32_t x, y, z;
    uint8_t direction;  // 4-7 diagonal
};
// The piece holding element e (on tile x, y): its origin tile and z.
bool TrackPieceOrigin(const MapElement& e, int32_t x, int32_t y, TrackPoint* origin, int32_t* originZ);
// The joint past the end of the piece of e: the tile the next piece starts on.
bool TrackPieceEndJoint(const MapElement& e, int32_t x, int32_t y, TrackJoint* joint);
// The joint at the start of the piece of e: its origin tile.
bool TrackPieceStartJoint(const MapElement& e, int32_t x, int32_t y, TrackJoint* joint);
