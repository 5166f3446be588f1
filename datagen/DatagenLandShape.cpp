// The stand-in parks' land: the engine's random hills, then a raised
// plateau with cliffs, a lake, and regions of terrain and edge styles, all
// set on the land elements directly and kept valid tile by tile.
#include <cmath>
#include "datagen/Datagen.h"
#include "engine/GameState.h"
#include "engine/MapGenerate.h"
#include "world/Surface.h"

namespace {

uint32_t Hash(int a, int b, int seed) {
    uint32_t h = (uint32_t)a * 374761393u + (uint32_t)b * 668265263u + (uint32_t)seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

// Corner heights of the generated field (steps of 16 z), corners in slope bit order.
void FieldCorners(int tx, int ty, int corner[4]) {
    auto at = [](int x, int y) { return (int)gLandscapeScratch[(y & 0xFF) * LandscapeScratchSide + (x & 0xFF)]; };
    corner[0] = at(tx, ty);
    corner[1] = at(tx, ty - 1);
    corner[2] = at(tx - 1, ty - 1);
    corner[3] = at(tx - 1, ty);
}

// A slope byte and base step for four corner heights; corners that no slope
// can show are brought down to the nearest one that can.
void SlopeFromCorners(const int corner[4], uint8_t& slope, int& baseStep) {
    int m = corner[0];
    for (int q = 1; q < 4; ++q) m = corner[q] < m ? corner[q] : m;
    int d[4];
    int twos = 0;
    for (int q = 0; q < 4; ++q) {
        d[q] = corner[q] - m;
        if (d[q] >= 2) ++twos;
    }
    bool steep = false;
    if (twos == 1) {
        for (int q = 0; q < 4; ++q)
            if (d[q] >= 2) steep = d[(q + 2) & 3] == 0 && d[(q + 1) & 3] == 1 && d[(q + 3) & 3] == 1;
    }
    uint8_t bits = 0;
    for (int q = 0; q < 4; ++q)
        if (d[q] >= 1) bits |= (uint8_t)(1 << q);
    if (bits == 0x0F) {  // every corner up: one step higher and flat
        bits = 0;
        ++m;
    }
    slope = (uint8_t)((steep ? SurfaceSlopeSteep : 0) | bits);
    baseStep = m;
}

}  // namespace

void DatagenLandShape(int seed) {
    // Where the features lie: around the middle of the map, moved a little per park.
    int shift = (int)(Hash(seed, 1, 7) % 9) - 4;
    const int plateauX0 = 67 + shift, plateauX1 = 78 + shift, plateauY0 = 54, plateauY1 = 63;
    const int lakeX = 56 - shift, lakeY = 70, lakeRadius = 6;
    // Hills near the middle, where the view opens: cones falling one step per tile.
    for (int i = 0; i < 6; ++i) {
        int cx = 46 + (int)(Hash(seed, i, 11) % 36), cy = 44 + (int)(Hash(seed, i, 12) % 40);
        int peak = 2 + (int)(Hash(seed, i, 13) % 4);
        for (int y = cy - peak - 1; y <= cy + peak + 1; ++y)
            for (int x = cx - peak - 1; x <= cx + peak + 1; ++x) {
                if (x < 0 || y < 0 || x >= MapSize || y >= MapSize) continue;
                float d = std::sqrt((float)((x - cx) * (x - cx) + (y - cy) * (y - cy)));
                int h = 5 + peak - (int)std::lround(d);
                uint8_t& at = gLandscapeScratch[y * LandscapeScratchSide + x];
                if (h > at) at = (uint8_t)h;
            }
    }
    for (int ty = 1; ty < MapSize - 1; ++ty)
        for (int tx = 1; tx < MapSize - 1; ++tx) {
            MapElement* land = SurfaceFind(tx * 32, ty * 32);
            if (!land) continue;
            int corner[4];
            FieldCorners(tx, ty, corner);
            int dx = tx - lakeX, dy = ty - lakeY;
            bool lake = dx * dx + dy * dy <= lakeRadius * lakeRadius;
            bool plateau = tx >= plateauX0 && tx <= plateauX1 && ty >= plateauY0 && ty <= plateauY1;
            uint8_t water = 0;
            if (lake) {
                // The lake bed: the lowest field corner around, two steps under the water.
                int floor = corner[0];
                for (int q = 1; q < 4; ++q) floor = corner[q] < floor ? corner[q] : floor;
                floor = floor > 3 ? 3 : floor;
                bool shore = dx * dx + dy * dy > (lakeRadius - 1) * (lakeRadius - 1);
                for (int& c : corner) c = shore ? floor + 1 : floor;
                water = 5;  // level with the untouched ground around
            } else if (plateau) {
                for (int& c : corner) c += 3;  // sheer sides: the neighbours keep their own corners
            }
            uint8_t slope;
            int baseStep;
            SlopeFromCorners(corner, slope, baseStep);
            if (baseStep > 60) baseStep = 60;
            land->baseHeight = (uint8_t)(baseStep * 4);
            uint8_t clearance = land->baseHeight;
            if (slope & SurfaceSlopeCornerMask) clearance += 4;
            if (slope & SurfaceSlopeSteep) clearance += 4;
            land->clearanceHeight = clearance;
            // Regions of 12 x 12 tiles: half grass, the rest the other styles; edge styles by region too.
            uint32_t region = Hash(tx / 12, ty / 12, seed);
            uint8_t terrain = (region & 1) ? 0 : (uint8_t)(1 + (region >> 1) % 5);
            if (plateau) terrain = 3;  // rock on the plateau
            uint8_t edge = (uint8_t)((region >> 8) % 4);
            land->data[0] = (uint8_t)(slope | (edge << 5));
            land->data[1] = (uint8_t)((water > baseStep ? water : 0) | (terrain << 5));
            // Grass mostly of middle length, with mown and long patches of 3 x 3 tiles.
            static const uint8_t Lengths[10] = {2, 2, 1, 3, 2, 1, 3, 0, 4, 6};
            SurfaceGrassLengthSet(*land, Lengths[Hash(tx / 3, ty / 3, seed + 3) % 10]);
        }
}
