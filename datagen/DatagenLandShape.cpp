// The stand-in parks' land: the engine's random hills, then a raised
// plateau with cliffs, a lake, and regions of terrain and edge styles, made
// through the land commands as a player would; the lake's water and the
// grass lengths are set on the land elements, as no command sets them.
#include <cmath>
#include "datagen/Datagen.h"
#include "datagen/DatagenCommands.h"
#include "engine/GameState.h"
#include "world/MapGenerate.h"
#include "world/Land.h"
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

}  // namespace

// A slope byte and base step for four corner heights; corners that no slope
// can show are brought down to the nearest one that can.
void DatagenSlopeFromCorners(const int corner[4], uint8_t& slope, int& baseStep) {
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

DatagenLandFeatures DatagenLandFeaturesOf(int seed) {
    // Around the middle of the map, moved a little per park.
    int shift = (int)(Hash(seed, 1, 7) % 9) - 4;
    DatagenLandFeatures f{67 + shift, 78 + shift, 54, 63, 56 - shift, 70, 6};
    // The later parks' land follows their names.
    switch (seed) {
    case 5:  // the rides wait by a wide lake
        f.lakeRadius = 9;
        break;
    case 6:  // open grassland, gently rolling
        f.terrains[0] = TerrainGrass;
        f.hills = 4;
        break;
    case 13:  // a mountain in the middle, with a rocky top, over grass, heath and scree
        f.plateauX0 = 62, f.plateauX1 = 88, f.plateauY0 = 38, f.plateauY1 = 63;
        f.mountainPeak = 26;
        f.terrains[0] = TerrainGrass, f.terrains[1] = TerrainBrownDirt, f.terrains[2] = TerrainGreyRocky;
        f.hills = 8;
        break;
    case 14:  // poor land round a lake of its own
        f.lakeX = 80, f.lakeY = 82, f.lakeRadius = 9;
        f.terrains[0] = TerrainBrownDirt, f.terrains[1] = TerrainSand, f.terrains[2] = TerrainGrass;
        break;
    case 16:  // a bay along the park's south side, for the pier to reach out over
        f.lakeX = 60, f.lakeY = 98, f.lakeRadius = 15;
        break;
    case 19:  // rocky, hilly land round a broad plateau
        f.plateauX0 = 64, f.plateauX1 = 82, f.plateauY0 = 52, f.plateauY1 = 64;
        f.terrains[0] = TerrainGreyRocky, f.terrains[1] = TerrainBrownDirt;
        f.hills = 12;
        break;
    case 20:  // wide and open, far from anywhere
        f.terrains[0] = TerrainGrass, f.terrains[1] = TerrainSand;
        f.hills = 3;
        break;
    case 21:  // a far island
        f.island = true;
        break;
    default: break;
    }
    return f;
}

bool DatagenSeaAt(const DatagenLandFeatures& f, int x, int y) {
    return f.island && (x < DatagenOwnedX0 - DatagenSaleMargin || x > DatagenOwnedX1 + DatagenSaleMargin ||
                        y < DatagenOwnedY0 - DatagenSaleMargin || y > DatagenOwnedY1 + DatagenSaleMargin);
}

bool DatagenLandShape(int seed, std::string* error) {
    DatagenCommandScope commands;
    // The land commands change owned land only: the whole map is the park's
    // while it is shaped, and the park's own build sets its bounds.
    for (int ty = 1; ty < MapSize - 1; ++ty)
        for (int tx = 1; tx < MapSize - 1; ++tx)
            if (MapElement* land = SurfaceFind(tx * 32, ty * 32)) SurfaceOwnershipSet(*land, SurfaceLandOwned);

    const DatagenLandFeatures f = DatagenLandFeaturesOf(seed);
    constexpr int WaterStep = 5;  // the water's level: with the untouched ground around
    // Hills near the middle, where the view opens: cones falling one step per tile.
    for (int i = 0; i < f.hills; ++i) {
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
    // A mountain: a cone from the rim of the plateau's rectangle up to its
    // peak, rough and steep enough for crags, meeting the land around at its foot.
    if (f.mountainPeak > 0) {
        const float cx = (f.plateauX0 + f.plateauX1) / 2.0f, cy = (f.plateauY0 + f.plateauY1) / 2.0f;
        const float radius = (f.plateauX1 - f.plateauX0) / 2.0f;
        for (int y = f.plateauY0 - 1; y <= f.plateauY1; ++y)
            for (int x = f.plateauX0 - 1; x <= f.plateauX1; ++x) {
                const float d = std::sqrt((x + 0.5f - cx) * (x + 0.5f - cx) + (y + 0.5f - cy) * (y + 0.5f - cy));
                const int rise = (int)std::lround(f.mountainPeak * (1.0f - d / radius));
                const int h = 5 + rise + (int)(Hash(x, y, seed + 17) % 3) - 1;
                uint8_t& at = gLandscapeScratch[y * LandscapeScratchSide + x];
                if (h > at) at = (uint8_t)h;
            }
    }
    // Heights first, one command a tile that changes; the water after them,
    // as a height change drains a tile.
    static uint8_t water[MapTileCount];
    for (int ty = 1; ty < MapSize - 1; ++ty)
        for (int tx = 1; tx < MapSize - 1; ++tx) {
            water[ty * MapSize + tx] = 0;
            const MapElement* land = SurfaceFind(tx * 32, ty * 32);
            if (!land) continue;
            int corner[4];
            FieldCorners(tx, ty, corner);
            int dx = tx - f.lakeX, dy = ty - f.lakeY;
            bool lake = dx * dx + dy * dy <= f.lakeRadius * f.lakeRadius;
            bool plateau = tx >= f.plateauX0 && tx <= f.plateauX1 && ty >= f.plateauY0 && ty <= f.plateauY1;
            const bool sea = DatagenSeaAt(f, tx, ty);
            if (sea) {
                // The sea bed two steps under the water, one along the island's shore.
                bool shore = false;
                for (int n = 0; n < 4; ++n) shore |= !DatagenSeaAt(f, tx + (n == 0) - (n == 1), ty + (n == 2) - (n == 3));
                for (int& c : corner) c = WaterStep - (shore ? 1 : 2);
            } else if (lake) {
                // The lake bed: the lowest field corner around, two steps under the water.
                int floor = corner[0];
                for (int q = 1; q < 4; ++q) floor = corner[q] < floor ? corner[q] : floor;
                floor = floor > 3 ? 3 : floor;
                bool shore = dx * dx + dy * dy > (f.lakeRadius - 1) * (f.lakeRadius - 1);
                for (int& c : corner) c = shore ? floor + 1 : floor;
            } else if (plateau && f.mountainPeak == 0) {
                for (int& c : corner) c += 3;  // sheer sides: the neighbours keep their own corners
            }
            uint8_t slope;
            int baseStep;
            DatagenSlopeFromCorners(corner, slope, baseStep);
            if (baseStep > 60) baseStep = 60;
            if ((lake || sea) && WaterStep > baseStep) water[ty * MapSize + tx] = WaterStep;
            const uint8_t base = (uint8_t)(baseStep * 4);
            if (land->baseHeight == base && SurfaceSlopeGet(*land) == slope) continue;
            LandSetHeightParams p{(int16_t)(tx * 32), (int16_t)(ty * 32), base, slope};
            if (!DatagenCommandRun(GameCommandLandSetHeight, &p, p.x, p.y, error)) return false;
        }
    // Regions of 12 x 12 tiles: half grass, the rest the other styles; edge styles by region too.
    for (int ry = 0; ry * 12 < MapSize; ++ry)
        for (int rx = 0; rx * 12 < MapSize; ++rx) {
            uint32_t region = Hash(rx, ry, seed);
            uint8_t terrain = (region & 1) ? 0 : (uint8_t)(1 + (region >> 1) % 5);
            int choices = 0;
            while (choices < DatagenTerrainChoicesMax && f.terrains[choices] != 0xFF) ++choices;
            if (choices > 0) terrain = f.terrains[(region >> 1) % choices];
            uint8_t edge = (uint8_t)((region >> 8) % 4);
            int x0 = rx * 12 < 1 ? 1 : rx * 12, y0 = ry * 12 < 1 ? 1 : ry * 12;
            int x1 = rx * 12 + 11 > MapSize - 2 ? MapSize - 2 : rx * 12 + 11;
            int y1 = ry * 12 + 11 > MapSize - 2 ? MapSize - 2 : ry * 12 + 11;
            LandChangeTypeParams p{(int16_t)(x0 * 32), (int16_t)(y0 * 32), (int16_t)(x1 * 32), (int16_t)(y1 * 32),
                                   terrain, edge};
            if (!DatagenCommandRun(GameCommandLandChangeType, &p, p.x0, p.y0, error)) return false;
        }
    // Rock on the plateau, or on a mountain's upper half.
    const int inset = f.mountainPeak > 0 ? (f.plateauX1 - f.plateauX0) / 4 : 0;
    LandChangeTypeParams rock{(int16_t)((f.plateauX0 + inset) * 32), (int16_t)((f.plateauY0 + inset) * 32),
                              (int16_t)((f.plateauX1 - inset) * 32), (int16_t)((f.plateauY1 - inset) * 32),
                              TerrainGreyRocky, 0xFF};
    if (!DatagenCommandRun(GameCommandLandChangeType, &rock, rock.x0, rock.y0, error)) return false;
    for (int ty = 1; ty < MapSize - 1; ++ty)
        for (int tx = 1; tx < MapSize - 1; ++tx) {
            MapElement* land = SurfaceFind(tx * 32, ty * 32);
            if (!land) continue;
            SurfaceWaterLevelSet(*land, water[ty * MapSize + tx]);
            // Grass mostly of middle length, with mown and long patches of 3 x 3 tiles.
            static const uint8_t Lengths[10] = {2, 2, 1, 3, 2, 1, 3, 0, 4, 6};
            SurfaceGrassLengthSet(*land, Lengths[Hash(tx / 3, ty / 3, seed + 3) % 10]);
        }
    return true;
}
