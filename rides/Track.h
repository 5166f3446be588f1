// Track pieces: their tables, construction, and the walks along a ride's track.
#pragma once
#include <cstdint>
#include "engine/MapElement.h"
#include "world/MapAnimation.h"

// Whether a wall may stand on side (0-3, before rotation) of tile tileIndex of the piece.
bool TrackPieceAllowsWall(uint8_t trackType, uint8_t tileIndex, uint8_t side);

struct MapElement;
// A track element and the world position of its tile.
struct TrackPosition {
    int16_t x;
    int16_t y;
    MapElement* element;
};
struct TrackJoint;

// The track element of the ride at that height with that type, direction and tile index, or null.
MapElement* TrackFindElement(int32_t x, int32_t y, uint8_t base, uint8_t trackType, uint8_t direction,
                             uint8_t tileIndex, uint8_t ride);
// The piece joined to the end of at's piece (its tile 0); nextStart, when given,
// gets the joint searched even when nothing joins.
bool TrackNextElement(const TrackPosition& at, TrackPosition* next, TrackJoint* nextStart = nullptr);
// The piece of the ride that starts at a joint (tile, z, direction of travel).
bool TrackNextFromJoint(uint8_t ride, const TrackJoint& joint, TrackPosition* next);
// The element whose piece ends where `at` starts: that piece's tile 0.
bool TrackPreviousElement(const TrackPosition& at, TrackPosition* previous);

enum TrackHighlight : uint8_t { TrackHighlightKeep = 0, TrackHighlightClear = 1, TrackHighlightSet = 2 };
// Finds the piece with a tile at (x, y, z), redraws (and highlights) every
// tile of it and returns its tile 0.
bool TrackPieceLocate(int32_t x, int32_t y, int32_t z, uint8_t trackType, uint8_t direction, TrackHighlight option,
                      TrackPosition* out);
// One track element of the ride, a station front when there is one.
bool RideFindTrackElement(uint8_t ride, TrackPosition* out);

// Walks forwards from `from`; true when the track comes back to it with every
// joint matching. On failure `stop` is the first break.
bool TrackCheckCircuit(const TrackPosition& from, TrackPosition* stop);
// True when every run of station pieces is at least 2 pieces long.
bool TrackCheckStationLengths(const TrackPosition& from, TrackPosition* stop);
// The first and last pieces must be stations; stores them in the ride's terminal fields.
bool TrackFindTerminalStations(uint8_t ride, const TrackPosition& from, TrackPosition* stop);
// Removes every track element of the ride; returns the summed cost (refunds).
int32_t RideRemoveAllTrack(uint8_t ride);
void RideSetStationIndexes(uint8_t ride);
// Whether a track element's piece is part of a station.
bool TrackElementIsStation(const MapElement& element);
// Per tile of a piece: sides where an entrance may join (bits 0-3), station
// tile (0x10), a footpath may join (0x20).
uint8_t TrackElementTileFlags(uint8_t trackType, uint8_t tileIndex);

// Map animation handlers of track pieces; true when the piece is gone.
// Each marks its tile only on the ticks that change what it draws.
bool TrackAnimateWaterfall(int32_t x, int32_t y, uint8_t baseHeight);
bool TrackAnimateRapids(int32_t x, int32_t y, uint8_t baseHeight);
bool TrackAnimateOnRidePhoto(int32_t x, int32_t y, uint8_t baseHeight);
bool TrackAnimateWhirlpool(int32_t x, int32_t y, uint8_t baseHeight);
// The water of rapids and waterfalls shows the next of its frames every 2
// global ticks, the whirlpool's every 4: the shifts of the tick count.
constexpr int TrackWaterFrameShift = 1, TrackWhirlpoolFrameShift = 2;
