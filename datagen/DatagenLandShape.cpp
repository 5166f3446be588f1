// The stand-in parks' land: level at the park's step over the park and the
// land for sale round it, the engine's random hills beyond graded down (or
// up) to it a step a tile, and the features of the park's design; made
// through the land commands as a player would. The water and the grass
// lengths are set on the land elements, as no command sets them.
#include <algorithm>
#include <cmath>
#include "datagen/Datagen.h"
#include "datagen/DatagenCommands.h"
#include "datagen/DatagenParkLand.h"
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

using K = DatagenFeatureKind;
constexpr int Side = MapSize + 1;  // map corners a side
constexpr int StepMin = 1, StepMax = SurfaceBaseMax / 4 - 2;
// The land kept level round the park: the land for sale and a tile more.
constexpr int LevelX0 = DatagenOwnedX0 - DatagenSaleMargin, LevelX1 = DatagenOwnedX1 + DatagenSaleMargin + 1;
constexpr int LevelY0 = DatagenOwnedY0 - DatagenSaleMargin, LevelY1 = DatagenOwnedY1 + DatagenSaleMargin + 1;
// Corner k of tile (x, y) is map corner (x + CornerX[k], y + CornerY[k]).
constexpr int CornerX[4] = {1, 1, 0, 0}, CornerY[4] = {1, 0, 0, 1};

// The engine's random hills at a map corner (steps of 16 z).
int FieldCorner(int cx, int cy) { return gLandscapeScratch[((cy - 1) & 0xFF) * LandscapeScratchSide + ((cx - 1) & 0xFF)]; }

int Clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

// The fraction of the way out from an ellipse's middle to its rim at a map corner.
float EllipseReach(const DatagenFeature& f, int cx, int cy) {
    const float rx = (f.x1 - f.x0 + 1) / 2.0f, ry = (f.y1 - f.y0 + 1) / 2.0f;
    const float dx = (cx - f.x0 - rx) / rx, dy = (cy - f.y0 - ry) / ry;
    return std::sqrt(dx * dx + dy * dy);
}

float SegmentReach(const DatagenFeature& f, int cx, int cy) {
    const float ax = f.x0 + 0.5f, ay = f.y0 + 0.5f, vx = (float)(f.x1 - f.x0), vy = (float)(f.y1 - f.y0);
    const float length = vx * vx + vy * vy;
    float t = length > 0 ? ((cx - ax) * vx + (cy - ay) * vy) / length : 0;
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    const float dx = cx - ax - t * vx, dy = cy - ay - t * vy;
    return std::sqrt(dx * dx + dy * dy) / (f.width / 2.0f);
}

bool Used(const DatagenFeature& f) { return f.x1 > f.x0 || f.y1 > f.y0; }

static int8_t sCorner[Side][Side];  // [cy][cx], steps
static uint8_t sWater[MapSize][MapSize];
static const DatagenFeature* sWaterBy[MapSize][MapSize];
static uint8_t sTerrain[MapSize][MapSize];

// The shared corners: the hills beyond graded to the park's level, the
// entry path's approach, then the hills, ridges and hollows of the design.
void CornersShape(const DatagenParkLand& land, int seed) {
    const int level = land.level;
    for (int cy = 0; cy < Side; cy++)
        for (int cx = 0; cx < Side; cx++) {
            const int dx = cx < LevelX0 ? LevelX0 - cx : cx > LevelX1 ? cx - LevelX1 : 0;
            const int dy = cy < LevelY0 ? LevelY0 - cy : cy > LevelY1 ? cy - LevelY1 : 0;
            const int d = dx > dy ? dx : dy;
            // Under a summit the hills beyond are low, so that the land falls away on every side.
            const int hills = FieldCorner(cx, cy) - 5;
            const int field = level + land.beyond + (land.beyond < 0 ? hills / 4 : hills);
            sCorner[cy][cx] = (int8_t)Clamp(Clamp(field, level - d, level + d), StepMin, StepMax);
        }
    for (int cy = DatagenEntryRow - 2; cy <= DatagenEntryRow + 3; cy++)
        for (int cx = 0; cx < LevelX0; cx++) sCorner[cy][cx] = (int8_t)DatagenApproachStep(land, cx);
    for (const DatagenFeature& f : land.features) {
        if (!Used(f)) continue;
        for (int cy = 0; cy < Side; cy++)
            for (int cx = 0; cx < Side; cx++) {
                int8_t& c = sCorner[cy][cx];
                if (f.kind == K::Hill || f.kind == K::Ridge) {
                    const float reach = f.kind == K::Hill ? EllipseReach(f, cx, cy) : SegmentReach(f, cx, cy);
                    if (reach >= 1.0f) continue;
                    int rise = (int)std::lround(f.height * (1.0f - reach));
                    // Crags on rocky slopes.
                    if ((f.flags & DatagenFeatureRocky) && rise > 2) rise += (int)(Hash(cx, cy, seed + 17) % 3) - 1;
                    c = (int8_t)Clamp(c > level + rise ? c : level + rise, StepMin, StepMax);
                } else if (f.kind == K::Hollow && cx > f.x0 && cx <= f.x1 && cy > f.y0 && cy <= f.y1) {
                    c = (int8_t)(c < level - f.height ? c : level - f.height);
                }
            }
    }
    // Shores a step or more under the land slope down to the water, unless cliffs fall to it.
    for (int y = 1; y < MapSize - 1; y++)
        for (int x = 1; x < MapSize - 1; x++) {
            const DatagenFeature* f = sWaterBy[y][x];
            if (!f || (f->flags & DatagenFeatureCliffs) || sWater[y][x] >= level) continue;
            for (int k = 0; k < 4; k++) {
                int8_t& c = sCorner[y + CornerY[k]][x + CornerX[k]];
                c = (int8_t)(c < sWater[y][x] ? c : sWater[y][x]);
            }
        }
}

// A tile's four corners: the shared ones, or a plateau's level top, or a
// canyon's floor, and under water its bed: a step under the water at the shore,
// two further out, sheer where cliffs fall to it.
void TileCorners(const DatagenParkLand& land, int x, int y, int corner[4]) {
    for (int k = 0; k < 4; k++) corner[k] = sCorner[y + CornerY[k]][x + CornerX[k]];
    for (const DatagenFeature& f : land.features) {
        if (!Used(f) || x < f.x0 || x > f.x1 || y < f.y0 || y > f.y1) continue;
        for (int k = 0; k < 4; k++) {
            if (f.kind == K::Plateau) corner[k] = land.level + f.height;
            if (f.kind == K::Canyon) corner[k] = land.level - f.height;
        }
    }
    const int water = sWater[y][x];
    if (water == 0) return;
    const bool cliffs = (sWaterBy[y][x]->flags & DatagenFeatureCliffs) != 0;
    for (int k = 0; k < 4; k++) {
        const int cx = x + CornerX[k], cy = y + CornerY[k];
        int around = 0;
        for (int ty = cy - 1; ty <= cy; ty++)
            for (int tx = cx - 1; tx <= cx; tx++) around += sWater[ty][tx] != 0;
        const int bed = cliffs || around == 4 ? water - 2 : water - 1;
        corner[k] = corner[k] < bed ? corner[k] : bed;
    }
}

// A smooth noise between 0 and 1: values at the corners of 10-tile cells,
// blended across them, so that what it chooses lies in rounded patches.
float PatchNoise(int x, int y, int seed) {
    constexpr int Cell = 10;
    const int gx = x / Cell, gy = y / Cell;
    const float fx = (x % Cell + 0.5f) / Cell, fy = (y % Cell + 0.5f) / Cell;
    auto at = [&](int cx, int cy) { return (Hash(cx, cy, seed) % 1000) / 1000.0f; };
    const float top = at(gx, gy) * (1 - fx) + at(gx + 1, gy) * fx;
    const float bottom = at(gx, gy + 1) * (1 - fx) + at(gx + 1, gy + 1) * fx;
    return top * (1 - fy) + bottom * fy;
}

// The ground: the park's first style, the others in rounded patches of a
// quarter of the land or so; sand on the shores, rock where a rocky feature
// rises, dirt in a marsh.
void TerrainPlan(const DatagenParkLand& land, int seed) {
    constexpr float PatchFrom = 0.62f;  // the noise over which a patch of another style lies
    int styles = 0;
    while (styles < DatagenGroundStylesMax && land.ground[styles] != 0xFF) ++styles;
    for (int y = 0; y < MapSize; y++)
        for (int x = 0; x < MapSize; x++) {
            uint8_t t = styles > 0 ? land.ground[0] : (uint8_t)TerrainGrass;
            if (styles > 1 && PatchNoise(x, y, seed) > PatchFrom)
                t = land.ground[1 + (int)(PatchNoise(x, y, seed + 5) * (styles - 1) * 0.999f)];
            sTerrain[y][x] = t;
        }
    for (int y = 1; y < MapSize - 1; y++)
        for (int x = 1; x < MapSize - 1; x++) {
            for (const DatagenFeature& f : land.features) {
                if (!Used(f)) continue;
                const bool in = x >= f.x0 && x <= f.x1 && y >= f.y0 && y <= f.y1;
                if (f.kind == K::Marsh && in) sTerrain[y][x] = TerrainBrownDirt;
                if (!(f.flags & DatagenFeatureRocky)) continue;
                if ((f.kind == K::Plateau || f.kind == K::Canyon) && in) sTerrain[y][x] = TerrainGreyRocky;
                if (f.kind == K::Hill || f.kind == K::Ridge) {
                    int top = 0;
                    for (int k = 0; k < 4; k++) top = std::max<int>(top, sCorner[y + CornerY[k]][x + CornerX[k]]);
                    const float reach = f.kind == K::Hill ? EllipseReach(f, x, y) : SegmentReach(f, x, y);
                    if (reach < 1.0f && top >= land.level + 3) sTerrain[y][x] = TerrainGreyRocky;
                }
            }
            if (sWater[y][x] != 0) continue;
            bool shore = false;
            for (int dy = -1; dy <= 1; dy++)
                for (int dx = -1; dx <= 1; dx++) {
                    const DatagenFeature* f = sWaterBy[y + dy][x + dx];
                    shore |= f && f->kind != K::Marsh && f->kind != K::Canyon;
                }
            if (shore) sTerrain[y][x] = TerrainSand;
        }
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

bool DatagenLandShape(int seed, std::string* error) {
    DatagenCommandScope commands;
    // The land commands change owned land only: the whole map is the park's
    // while it is shaped, and the park's own build sets its bounds.
    for (int ty = 1; ty < MapSize - 1; ++ty)
        for (int tx = 1; tx < MapSize - 1; ++tx)
            if (MapElement* land = SurfaceFind(tx * 32, ty * 32)) SurfaceOwnershipSet(*land, SurfaceLandOwned);

    const DatagenParkLand& land = DatagenParkLandOf(seed);
    for (int ty = 0; ty < MapSize; ++ty)
        for (int tx = 0; tx < MapSize; ++tx) {
            const bool inside = tx > 0 && ty > 0 && tx < MapSize - 1 && ty < MapSize - 1;
            sWater[ty][tx] = inside ? (uint8_t)DatagenWaterLevelAt(land, tx, ty) : 0;
            sWaterBy[ty][tx] = sWater[ty][tx] ? DatagenWaterFeatureAt(land, tx, ty) : nullptr;
        }
    CornersShape(land, seed);
    // Heights first, one command a tile that changes; the water after them,
    // as a height change drains a tile.
    for (int ty = 1; ty < MapSize - 1; ++ty)
        for (int tx = 1; tx < MapSize - 1; ++tx) {
            const MapElement* e = SurfaceFind(tx * 32, ty * 32);
            if (!e) continue;
            int corner[4];
            TileCorners(land, tx, ty, corner);
            for (int& c : corner) c = Clamp(c, StepMin, StepMax);
            uint8_t slope;
            int baseStep;
            DatagenSlopeFromCorners(corner, slope, baseStep);
            const uint8_t base = (uint8_t)(baseStep * 4);
            if (e->baseHeight == base && SurfaceSlopeGet(*e) == slope) continue;
            LandSetHeightParams p{(int16_t)(tx * 32), (int16_t)(ty * 32), base, slope};
            if (!DatagenCommandRun(GameCommandLandSetHeight, &p, p.x, p.y, error)) return false;
        }
    // The ground, a run of tiles of one style at a time along each row.
    TerrainPlan(land, seed);
    for (int ty = 1; ty < MapSize - 1; ++ty)
        for (int tx = 1; tx < MapSize - 1;) {
            int end = tx;
            while (end + 1 < MapSize - 1 && sTerrain[ty][end + 1] == sTerrain[ty][tx]) ++end;
            LandChangeTypeParams p{(int16_t)(tx * 32), (int16_t)(ty * 32), (int16_t)(end * 32), (int16_t)(ty * 32),
                                   sTerrain[ty][tx], 0xFF};
            if (!DatagenCommandRun(GameCommandLandChangeType, &p, p.x0, p.y0, error)) return false;
            tx = end + 1;
        }
    for (int ty = 1; ty < MapSize - 1; ++ty)
        for (int tx = 1; tx < MapSize - 1; ++tx) {
            MapElement* e = SurfaceFind(tx * 32, ty * 32);
            if (!e) continue;
            SurfaceWaterLevelSet(*e, sWater[ty][tx]);
            // Grass mostly of middle length, with mown and long patches of 3 x 3 tiles.
            static const uint8_t Lengths[10] = {2, 2, 1, 3, 2, 1, 3, 0, 4, 6};
            SurfaceGrassLengthSet(*e, Lengths[Hash(tx / 3, ty / 3, seed + 3) % 10]);
        }
    return true;
}
