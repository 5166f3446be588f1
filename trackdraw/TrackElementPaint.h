// The track element painter's hand-over to the per-ride-type drawing routines,
// and the colour bits it sets for them.
#pragma once
#include <cstdint>
#include "engine/MapElement.h"
#include "engine/RideRecord.h"
#include "rides/RideTables.h"

// Paints one track element (rotated direction, base z).
void TrackElementPaint(MapElement& element, uint8_t direction, int32_t z);

// What a track drawing routine is given.
struct TrackPaintArgs {
    MapElement* element;
    uint8_t tileIndex;   // within the piece
    uint8_t direction;   // rotated, 0-3
    int32_t z;           // base height x 4
    uint8_t ride;
    const Ride* rideRecord;
    uint32_t trackColourFlags;
    uint32_t supportColourFlags;
    int16_t tileX, tileY;  // the tile being painted, world units
};
// The hand-over to the ride type's drawing routines (the TrackPaintTable of
// the track drawing library); tests swap it to watch what reaches it.
using TrackPaintHandOver = void (*)(const TrackPaintArgs& args, uint8_t rideType, uint8_t piece);
extern TrackPaintHandOver gTrackPaintHandOver;
void TrackPaintHandOverToTables(const TrackPaintArgs& args, uint8_t rideType, uint8_t piece);

// Set per element before its routine runs.
extern uint32_t gTrackColourFlags;
extern uint32_t gSupportColourFlags;
constexpr uint32_t TrackColourHighlight = 0x204E0000;
constexpr uint32_t ImageTrackHeightMarkFirst = 0x200C6353;
