// Each stand-in park's land design: its level, the hills beyond it, its
// ground and the features its description names, laid out round the street
// grid (columns 34, 44, 64, 86 and 96, rows 38, 51, 79 and 95 and a spur along row 58, the owned land
// x 33-100 and y 34-98, the land for sale six tiles round it) so that the
// blocks between the streets stay open and level.
#include "datagen/DatagenParkLand.h"
#include "datagen/Datagen.h"
#include "engine/GameState.h"
#include "world/Surface.h"
#include <cmath>

namespace {

using K = DatagenFeatureKind;
constexpr uint8_t Rocky = DatagenFeatureRocky, Cliffs = DatagenFeatureCliffs;
constexpr DatagenTrees Mixed = DatagenTrees::Mixed, Pines = DatagenTrees::Pines;
constexpr uint8_t Grass = TerrainGrass, Sand = TerrainSand, Dirt = TerrainBrownDirt, None = 0xFF;

// Woods on the land for sale to the north and south, beyond the fences.
#define WOODS_NORTH {K::Woods, 24, 14, 110, 31, 0, 0, 0}
#define WOODS_SOUTH {K::Woods, 24, 101, 110, 118, 0, 0, 0}

const DatagenParkLand Lands[] = {
    // Lakeside Meadow: a meadow beside a large lake that runs on past the east fence.
    {0, 6, 0, {Grass, None, None}, Mixed, 0, 0, {{K::Lake, 92, 51, 114, 81, 0, 0, 0}, WOODS_NORTH, WOODS_SOUTH}},
    // Pine Hollow: the park in a hollow among pine woods, a rocky plateau
    // beyond the north fence, and a sunken garden of two terraces in the
    // block south of the coaster's street.
    {1, 6, 2, {Grass, Dirt, None}, Pines, 0, 0,
     {{K::Plateau, 46, 10, 90, 24, 7, 0, Rocky},
      {K::Hollow, 66, 81, 84, 93, 1, 0, 0},
      {K::Hollow, 70, 82, 80, 92, 2, 0, 0},
      {K::Woods, 18, 20, 112, 33, 0, 0, 0},
      {K::Woods, 18, 100, 112, 116, 0, 0, 0},
      {K::Woods, 12, 26, 31, 106, 0, 0, 0},
      {K::Woods, 102, 26, 120, 106, 0, 0, 0}}},
    // Sunny Flats: a large lake in the middle, the streets round it.
    {2, 6, 0, {Grass, Sand, None}, Mixed, 0, 0, {{K::Lake, 51, 55, 79, 75, 0, 0, 0}, WOODS_NORTH, WOODS_SOUTH}},
    // Riverbend Park: a river comes in from the east, turns south past the
    // east fence and west along the south one.
    {3, 6, 0, {Grass, Dirt, None}, Mixed, 76, 62,
     {{K::River, 127, 44, 109, 54, 0, 5, 0},
      {K::River, 109, 54, 109, 102, 0, 5, 0},
      {K::River, 109, 102, 0, 104, 0, 5, 0},
      WOODS_NORTH}},
    // Harbour Heights: the park high above the sea, cliffs falling to it and
    // to the harbour cut into the coast below the south fence; hills behind.
    {4, 9, 0, {Grass, Sand, None}, Mixed, 0, 0,
     {{K::Sea, 0, 103, 127, 127, 4, 0, Cliffs},
      {K::Sea, 54, 100, 78, 102, 4, 0, Cliffs},
      {K::Hill, 24, 0, 70, 30, 6, 0, 0},
      {K::Hill, 68, 0, 116, 28, 8, 0, Rocky}}},
    // Willow Lake: the lake the rides wait by, in the block east of the middle.
    {5, 6, 0, {Grass, None, None}, Mixed, 76, 66, {{K::Lake, 68, 58, 84, 74, 0, 0, DatagenFeatureWillows}, WOODS_NORTH, WOODS_SOUTH}},
    // Greenacre Plains: grassland, a lake at the north-east corner, a rocky
    // plateau beyond the north-west fence.
    {6, 6, 0, {Grass, None, None}, Mixed, 0, 0,
     {{K::Lake, 93, 33, 107, 47, 0, 0, 0}, {K::Plateau, 18, 10, 56, 25, 4, 0, Rocky}, WOODS_SOUTH}},
    // Tamsel's World: its rides round the middle, leaving the blocks by the
    // gate open for the coaster a new player builds first; likewise in Aqua
    // Park and Woodchip Valley, and in Fairground Fields south of the gate.
    {7, 6, 0, {Grass, Dirt, None}, Mixed, 70, 66, {WOODS_NORTH, WOODS_SOUTH}},
    {8, 6, 0, {Grass, None, None}, Mixed, 0, 0, {WOODS_NORTH, WOODS_SOUTH}},
    // Aqua Park: a lake beyond the east fence; its rides round the middle.
    {9, 6, 0, {Grass, Sand, None}, Mixed, 70, 66, {{K::Lake, 104, 40, 122, 62, 0, 0, 0}, WOODS_NORTH, WOODS_SOUTH}},
    // Canyon Rise: a deep rocky canyon, a stream along its floor, beyond the north fence.
    {10, 6, 1, {Dirt, Grass, None}, Mixed, 0, 0, {{K::Canyon, 0, 20, 127, 29, 4, 0, Rocky}, WOODS_SOUTH}},
    // Woodchip Valley: wooded ridges beyond the north and south fences; its
    // rides south-east of the gate, where a mechanic from the gate finds them.
    {11, 6, 0, {Grass, Dirt, None}, Mixed, 56, 90,
     {{K::Ridge, 0, 20, 127, 20, 8, 26, 0},
      {K::Ridge, 0, 111, 127, 111, 8, 26, 0},
      {K::Woods, 0, 6, 127, 30, 0, 0, 0},
      {K::Woods, 0, 102, 127, 124, 0, 0, 0}}},
    // Summit Gardens: the park on a hilltop, the land falling away beyond
    // the land for sale; the entry path climbs to it.
    {12, 10, -5, {Grass, None, None}, Mixed, 0, 0, {}},
    // Mothball Mountain: a craggy mountain beyond the north fence, its top rock.
    {13, 6, 0, {Grass, Dirt, None}, Mixed, 0, 0, {{K::Hill, 40, -8, 92, 33, 24, 0, Rocky}, WOODS_SOUTH}},
    // Reedwater Marsh: poor land, a lake at the south-east corner and a marsh
    // in the east blocks.
    {14, 6, 0, {Dirt, Sand, Grass}, Mixed, 0, 0,
     {{K::Lake, 80, 90, 104, 110, 0, 0, 0}, {K::Marsh, 87, 57, 100, 78, 0, 0, 0}, WOODS_NORTH}},
    // Fairground Fields: its rides and stalls in the blocks south of the gate.
    {15, 6, 0, {Grass, None, None}, Mixed, 40, 88, {WOODS_NORTH, WOODS_SOUTH}},
    // Big Pier: a bay of the sea a step under the land, along the south side
    // west of the middle, for the pier to reach out over.
    {16, 6, 0, {Grass, Sand, None}, Mixed, 0, 0,
     {{K::Lake, 45, 83, 75, 113, 1, 0, 0}, {K::Sea, 0, 112, 127, 127, 1, 0, 0}, WOODS_NORTH}},
    // Chairlift Ridge: a long ridge beyond the north fence, pines on its
    // slopes; the chairlifts and the coaster along its foot.
    {17, 6, 0, {Grass, Dirt, None}, Pines, 64, 40,
     {{K::Ridge, 0, 20, 127, 17, 9, 26, Rocky}, {K::Woods, 0, 4, 127, 31, 0, 0, 0}, WOODS_SOUTH}},
    // Windy Point: the sea beyond the east and south fences, a beach a step
    // down; the rides out on the point.
    {18, 6, 0, {Grass, Sand, None}, Mixed, 90, 88,
     {{K::Sea, 104, 0, 127, 127, 1, 0, 0}, {K::Sea, 0, 102, 127, 127, 1, 0, 0}, WOODS_NORTH}},
    // Boulder Gap: rocky hills close in from the north and the south.
    {19, 6, 0, {Dirt, Grass, None}, Mixed, 0, 0,
     {{K::Hill, 28, 4, 112, 33, 10, 0, Rocky}, {K::Hill, 24, 99, 112, 128, 10, 0, Rocky}}},
    {20, 6, 0, {Grass, Sand, None}, Mixed, 0, 0, {{K::Woods, 0, 0, 20, 127, 0, 0, 0}, {K::Woods, 112, 0, 127, 127, 0, 0, 0}}},
    // Starlight Isle: the sea all round beyond the land for sale, a beach a step down.
    {21, 6, 0, {Grass, Sand, None}, Mixed, 0, 0,
     {{K::Sea, 0, 0, 127, 27, 1, 0, 0},
      {K::Sea, 0, 105, 127, 127, 1, 0, 0},
      {K::Sea, 0, 0, 26, 127, 1, 0, 0},
      {K::Sea, 107, 0, 127, 127, 1, 0, 0}}},
};
#undef WOODS_NORTH
#undef WOODS_SOUTH

const DatagenParkLand DefaultLand = {0xFFFF, 6, 0, {Grass, None, None}, Mixed, 0, 0, {}};

uint32_t Hash(int a, int b, int c) {
    uint32_t h = (uint32_t)a * 374761393u + (uint32_t)b * 668265263u + (uint32_t)c * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

bool Used(const DatagenFeature& f) { return f.x1 > f.x0 || f.y1 > f.y0; }

// The tile's middle in the ellipse inscribed in the box.
bool EllipseHas(const DatagenFeature& f, int x, int y) {
    const float rx = (f.x1 - f.x0 + 1) / 2.0f, ry = (f.y1 - f.y0 + 1) / 2.0f;
    const float dx = (x + 0.5f - f.x0 - rx) / rx, dy = (y + 0.5f - f.y0 - ry) / ry;
    return dx * dx + dy * dy <= 1.0f;
}

bool RectHas(const DatagenFeature& f, int x, int y) { return x >= f.x0 && x <= f.x1 && y >= f.y0 && y <= f.y1; }

// Distance from the tile's middle to the feature's segment.
float SegmentDistance(const DatagenFeature& f, float px, float py) {
    const float ax = f.x0 + 0.5f, ay = f.y0 + 0.5f, bx = f.x1 + 0.5f, by = f.y1 + 0.5f;
    const float vx = bx - ax, vy = by - ay, length = vx * vx + vy * vy;
    float t = length > 0 ? ((px - ax) * vx + (py - ay) * vy) / length : 0;
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    const float dx = px - ax - t * vx, dy = py - ay - t * vy;
    return std::sqrt(dx * dx + dy * dy);
}

// A marsh's ponds: clusters of two to six tiles on a coarse grid, with reeds between.
bool PondAt(const DatagenFeature& f, int x, int y) {
    if (!RectHas(f, x, y) || x == f.x0 || x == f.x1 || y == f.y0 || y == f.y1) return false;
    const int cx = (x - f.x0) / 4, cy = (y - f.y0) / 4;
    const uint32_t h = Hash(cx, cy, f.x0 * 131 + f.y0);
    if (h % 3 == 0) return false;  // a cell of reeds alone
    const int px = f.x0 + cx * 4 + 1 + (int)((h >> 4) % 2), py = f.y0 + cy * 4 + 1 + (int)((h >> 6) % 2);
    const int w = 1 + (int)((h >> 8) % 3), d = 1 + (int)((h >> 10) % 2);
    return x >= px && x < px + w && y >= py && y < py + d;
}

// The tile lies on the entry path or beside it, outside the park.
bool EntryCorridor(int x, int y) { return x <= DatagenOwnedX0 && y >= DatagenEntryRow - 2 && y <= DatagenEntryRow + 2; }

}  // namespace

bool DatagenFeatureCovers(const DatagenFeature& f, int x, int y) {
    if (!Used(f)) return false;
    switch (f.kind) {
    case K::Lake:
    case K::Hill:
    case K::Woods: return EllipseHas(f, x, y);
    case K::River:
    case K::Ridge: return SegmentDistance(f, x + 0.5f, y + 0.5f) <= f.width / 2.0f;
    default: return RectHas(f, x, y);
    }
}

const DatagenParkLand& DatagenParkLandOf(int number) {
    for (const DatagenParkLand& l : Lands)
        if (l.park == number) return l;
    return DefaultLand;
}

const DatagenFeature* DatagenWaterFeatureAt(const DatagenParkLand& land, int x, int y) {
    if (x < 1 || y < 1 || x >= MapSize - 1 || y >= MapSize - 1) return nullptr;
    for (const DatagenFeature& f : land.features) {
        if (!Used(f)) continue;
        bool water = false;
        switch (f.kind) {
        case K::Lake:
        case K::River:
        case K::Sea: water = DatagenFeatureCovers(f, x, y); break;
        case K::Marsh: water = PondAt(f, x, y); break;
        // The stream along the floor's middle.
        case K::Canyon: water = RectHas(f, x, y) && (y == (f.y0 + f.y1) / 2 || y == (f.y0 + f.y1) / 2 + 1); break;
        default: break;
        }
        // Only the sea crosses the entry path: a bridge takes it over.
        if (water && (f.kind == K::Sea || !EntryCorridor(x, y))) return &f;
    }
    return nullptr;
}

int DatagenWaterLevelAt(const DatagenParkLand& land, int x, int y) {
    const DatagenFeature* f = DatagenWaterFeatureAt(land, x, y);
    if (!f) return 0;
    return f->kind == K::Marsh ? land.level : land.level - f->height;
}

DatagenLandUse DatagenLandUseAt(const DatagenParkLand& land, int x, int y) {
    if (DatagenWaterLevelAt(land, x, y) != 0) return DatagenLandUse::Water;
    DatagenLandUse use = DatagenLandUse::Open;
    for (const DatagenFeature& f : land.features) {
        if (!DatagenFeatureCovers(f, x, y)) continue;
        switch (f.kind) {
        case K::Hill:
        case K::Ridge:
        case K::Plateau:
        case K::Canyon: return DatagenLandUse::Rough;
        case K::Woods:
            if (!EntryCorridor(x, y)) use = DatagenLandUse::Wood;
            break;
        case K::Marsh: use = DatagenLandUse::Wood; break;
        case K::Hollow:
            if (use == DatagenLandUse::Open) use = DatagenLandUse::Low;
            break;
        default: break;
        }
    }
    return use;
}

int DatagenApproachStep(const DatagenParkLand& land, int cx) {
    // Ramps at tiles 26, 24, 22 and on: each a step nearer the land beyond.
    const int rises = land.beyond < 0 ? -land.beyond : land.beyond;
    int ramps = 0;
    for (int i = 0; i < rises; i++)
        if (26 - 2 * i >= cx) ramps++;
    return land.level + (land.beyond < 0 ? -ramps : ramps);
}
