// Map animations: elements whose pictures change without moving, looked at
// every tick and marked for redrawing on the ticks that change them.
#pragma once
#include <cstdint>

enum MapAnimationKind : uint8_t {
    MapAnimationRideEntrance = 0,
    MapAnimationQueueBanner = 1,
    MapAnimationSmallScenery = 2,
    MapAnimationParkEntrance = 3,
    MapAnimationWaterfall = 4,
    MapAnimationRapids = 5,
    MapAnimationOnRidePhoto = 6,
    MapAnimationWhirlpool = 7,
    MapAnimationKindCount = 8,
};

// A kind's handler: marks its element at (tile x, y in world units, base
// height) when its picture changes; true when the element is gone or its
// animation has ended.
using MapAnimationHandler = bool (*)(int32_t x, int32_t y, uint8_t baseHeight);
// Filled at start-up for the kinds of higher layers (the track kinds).
extern MapAnimationHandler MapAnimationHandlerTable[MapAnimationKindCount];

// Registers an element (tile x, y in world units, base height) for its
// handler every tick; a duplicate or a full list adds nothing.
void MapAnimationAdd(int32_t x, int32_t y, uint8_t baseHeight, uint8_t kind);

void MapAnimationsReset();

// Runs every record's handler once, dropping the finished ones in place.
void MapAnimationsUpdate();

// Whether this tick changes what the entrances' and queue banners' signs
// draw: their text scrolls a pixel every second tick, and otherwise changes
// only when a ride or the park opens or closes (a new name redraws the whole
// screen). Set by MapAnimationsUpdate for the handlers.
extern bool gMapAnimationSignsChange;
