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

constexpr uint8_t FootpathTypeCount = 6;
constexpr uint8_t FootpathAdditionCount = 14;

enum FootpathAdditionFlag : uint8_t {
    FootpathAdditionNotSloped = 0x01,
    FootpathAdditionNotQueue = 0x02,
    FootpathAdditionLitterBin = 0x04,
    FootpathAdditionBench = 0x08,
    FootpathAdditionVandalisable = 0x10,
    FootpathAdditionBroken = 0x20,
};

struct FootpathAdditionEntry {
    uint16_t name;      // StringId
    int32_t price;      // Money
    uint8_t flags;      // FootpathAdditionFlag
    uint8_t brokenForm; // what a vandalised one becomes, 0xFF none
};
extern const FootpathAdditionEntry FootpathAdditionTable[FootpathAdditionCount];

// Connections: Disconnect before an element (path, entrance or track piece)
// changes or goes, Connect after it is placed or changed.
void FootpathConnectNeighbours(MapElement* element, int32_t x, int32_t y);
void FootpathDisconnectNeighbours(MapElement* element, int32_t x, int32_t y);

// The rides whose queue lines a change may cut or join: bracket the change
// with Clear ... Relink.
void FootpathQueueRidesClear();
void FootpathQueueRideAdd(uint8_t ride);
void FootpathQueueRidesRelink();
// Walks the queue line from start (a path or ride entrance on tile x, y) in
// the direction given, writing ride and station (ride 0xFF unlinks).
void FootpathQueueLinkToRide(MapElement* start, int32_t x, int32_t y, uint8_t direction, uint8_t ride,
                             uint8_t station);

// Height above the path's base (world z, 0..15) at point x, y, from byte +4.
uint8_t FootpathGetSlopeHeight(uint8_t slopeByte, int32_t x, int32_t y);

// Map animation kind 1; true when the banner is gone.
bool FootpathAnimateQueueBanner(int32_t x, int32_t y, uint8_t baseHeight);

// The main view's right-click removal of a path and of its addition.
void FootpathRemoveAtElement(const MapElement& element, int32_t x, int32_t y);
void FootpathRemoveAdditionAtElement(const MapElement& element, int32_t x, int32_t y);
