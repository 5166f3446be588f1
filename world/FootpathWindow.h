// The Path Construction window: paths laid on land by a tool, or built piece
// by piece from a chosen start with a blinking provisional piece.
#pragma once
#include <cstdint>

constexpr int32_t FootpathCostNone = (int32_t)0x80000000;
constexpr uint8_t FootpathDirectionLockNone = 0xFF;

enum FootpathConstructionMode : uint8_t {
    FootpathModeLand = 0,    // the path-on-land tool
    FootpathModeBridge = 1,  // the bridge-or-tunnel start tool
    FootpathModeBuild = 2,   // building from a start
};
enum FootpathConstructionSlope : uint8_t {
    FootpathSlopeLevel = 0,
    FootpathSlopeUp = 2,
    FootpathSlopeDown = 6,
};
constexpr uint8_t FootpathFlagArrowPhase = 0x01;
constexpr uint8_t FootpathFlagProvisional = 0x02;

// The window's state; it outlives the window (the path type persists).
struct FootpathConstruction {
    int16_t x, y, z;  // construction point, world units
    uint8_t direction;
    uint8_t slope;
    uint8_t flags;
    int8_t countdown;
    int16_t provisionalX, provisionalY;
    uint8_t provisionalHeight;
    uint8_t mode;
    int32_t cost;  // FootpathCostNone: nothing to show
    uint8_t directionLock;
    bool toolFailed;
    uint16_t pathType;
    uint8_t clearanceResult;
};
extern FootpathConstruction gFootpathConstruction;

// Widgets the toolbar and tests press.
enum FootpathWindowWidget : int16_t {
    FootpathWidgetTypeFirst = 4,
    FootpathWidgetDirectionFirst = 11,
    FootpathWidgetSlopeDown = 16,
    FootpathWidgetLevel = 17,
    FootpathWidgetSlopeUp = 18,
    FootpathWidgetBuild = 19,
    FootpathWidgetRemove = 20,
    FootpathWidgetLandTool = 22,
    FootpathWidgetBridgeTool = 23,
};

// Opens the window (an open one comes to the front) with the land tool on.
void FootpathWindowOpen();
// Takes the window's provisional path (or its arrow) off the map.
void FootpathProvisionalRemove();
