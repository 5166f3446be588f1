// The stand-in parks' land as a park designer lays it out: level building
// land at the streets' height between them, and the features each park's
// description names (lakes, a river, the sea, hills, a mountain, a ridge, a
// plateau, a canyon, a hollow, a marsh, woods) beyond the fence, along an
// edge or in a block of their own, where they leave the blocks open.
#pragma once
#include <cstdint>

enum class DatagenFeatureKind : uint8_t {
    Lake,     // water in the ellipse of the box
    River,    // water along the segment (x0, y0)-(x1, y1), width tiles across
    Sea,      // water over the rectangle, which may run off the map
    Hill,     // a cone in the ellipse of the box, height steps at its top
    Ridge,    // a long hill along the segment, width tiles across at its foot
    Plateau,  // the rectangle level, height steps over the park, with cliffs all round
    Canyon,   // the rectangle cut height steps down, with cliffs, a stream along its floor
    Hollow,   // the rectangle sunk height steps, its sides a step a tile
    Marsh,    // ponds and reeds over the rectangle
    Woods,    // trees over the ellipse of the box
};
enum : uint8_t {
    DatagenFeatureRocky = 1,    // grey rock where it rises (hills, ridges, plateaus, canyons)
    DatagenFeatureCliffs = 2,   // water under sheer sides rather than a shore
    DatagenFeatureWillows = 4,  // a lake with willows along its shore
};
enum class DatagenTrees : uint8_t { Mixed, Pines };

struct DatagenFeature {
    DatagenFeatureKind kind;
    int16_t x0, y0, x1, y1;  // tiles
    int8_t height;           // steps up (hills, ridges, plateaus) or down (canyons, hollows, water under the land)
    uint8_t width;           // rivers and ridges
    uint8_t flags;
};

constexpr int DatagenFeaturesMax = 8;
constexpr int DatagenGroundStylesMax = 3;
struct DatagenParkLand {
    uint16_t park;
    uint8_t level;   // the streets' and the building land's step
    int8_t beyond;   // the hills beyond the park: their foot over the park's level (under it when negative)
    uint8_t ground[DatagenGroundStylesMax];  // the open land's terrain styles by region; 0xFF: none
    DatagenTrees trees;                      // what grows in its woods
    uint8_t ridesX, ridesY;                  // the tile its rides stand nearest; 0, 0: the gate
    DatagenFeature features[DatagenFeaturesMax];
};

// A park's land design (the default one for a number without its own).
const DatagenParkLand& DatagenParkLandOf(int number);

// The tile lies in the feature's ellipse, rectangle or band.
bool DatagenFeatureCovers(const DatagenFeature& f, int x, int y);

// What a tile of the park's land is for.
enum class DatagenLandUse : uint8_t {
    Open,   // level land at the park's level: building land, streets, verges
    Water,
    Rough,  // hills, cliffs, rock: no paths
    Wood,   // trees: no paths
    Low,    // a hollow's sides and floor: level land a step or two under the streets, no streets
};
DatagenLandUse DatagenLandUseAt(const DatagenParkLand& land, int x, int y);
// The water feature that floods the tile (the first in the design's order), or null.
const DatagenFeature* DatagenWaterFeatureAt(const DatagenParkLand& land, int x, int y);
// The water's level (steps) on a water tile, 0 on land.
int DatagenWaterLevelAt(const DatagenParkLand& land, int x, int y);

// The entry path's land from the map's edge to the park: the step of map
// corner column cx (0-32) along the entry row, rising or falling from the
// land beyond to the park's level a step every second tile.
int DatagenApproachStep(const DatagenParkLand& land, int cx);
// Where the entry path leaves the map, and its first step in from the edge.
constexpr int DatagenEntryRow = 66;
