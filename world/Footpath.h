// Footpath and queue line elements and their commands.
#pragma once
#include <cstdint>

struct FootpathPlaceParams {
    int16_t x;
    int16_t y;
    uint8_t height;
    uint8_t slope;
    uint8_t pathType;
    uint8_t addition;
};
int32_t FootpathPlaceCommand(uint16_t flags, FootpathPlaceParams* params);

struct FootpathRemoveParams {
    int16_t x;
    int16_t y;
    uint8_t height;
};
int32_t FootpathRemoveCommand(uint16_t flags, FootpathRemoveParams* params);

struct MapElement;
// Paints one footpath element (rotated direction, base z).
void FootpathPaint(MapElement& element, uint8_t direction, int32_t z);
#include "engine/MapElement.h"
// Walks the queue line from start in direction and links it to ride and station.
void FootpathQueueLinkToRide(MapElement* start, int16_t x, int16_t y, uint8_t direction, uint8_t ride,
                             uint8_t station);
#include "engine/MapElement.h"
// Right-click removal in the main view of a picked path or path addition.
void FootpathRemoveAtElement(int32_t x, int32_t y, MapElement& element);
void FootpathRemoveAdditionAtElement(int32_t x, int32_t y, MapElement& element);
