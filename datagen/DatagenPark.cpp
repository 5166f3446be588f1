// The stand-in parks' entrance, paths, queue lines, owned land and guest
// spawn point, built through the game's commands on the shaped land.
#include "datagen/Datagen.h"
#include "datagen/DatagenCommands.h"
#include "park/ParkCommands.h"
#include "engine/GameState.h"
#include "engine/MapElementStore.h"
#include "world/Entrance.h"
#include "world/Footpath.h"
#include "world/Land.h"
#include "world/LandOwnership.h"
#include "world/PathElement.h"
#include "world/Surface.h"
#include <cstring>

namespace {

// The gate on the west side, the entry path along its row from the map edge.
constexpr int EntranceX = 32, EntranceY = 66;
constexpr uint8_t EntranceDirection = 2;  // guests walk in towards +x
constexpr int OwnedX0 = 33, OwnedX1 = 100, OwnedY0 = 34, OwnedY1 = 98;
constexpr int SaleMargin = 6;  // land for sale around the park
constexpr int QueueLength = 4;
// The streets: whole rows and columns between the outer ones, and a spur
// between the lake and the plateau; tiles near those are left out.
const int StreetColumns[] = {34, 44, 64, 86, 96};
constexpr int StreetRows[] = {38, 51, 79, 94};
constexpr int SpurY = 58, SpurX0 = 44, SpurX1 = 60;
// The title parks' coaster: south of the plateau, east of the middle street,
// in view where the park opens; its queue and exit path run south to the street.
constexpr int CoasterPathLength = 2;
constexpr int CoasterX0 = 68, CoasterY0 = StreetRows[2] - CoasterPathLength - 1 - DatagenCoasterSize;
// The drink stall just west of the coaster's exit path, facing it: guests
// leaving the coaster walk past its front.
constexpr int StallX = CoasterX0 + DatagenCoasterExitDx - 1, StallY = CoasterY0 + DatagenCoasterSize + 1;
constexpr uint8_t StallDirection = 2;
const int8_t Step[4][2] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};

enum : uint8_t { PlanNone, PlanPath, PlanQueue, PlanEntrance, PlanRide };

// Where the title sequence looks in each title park (tiles): the queue lines go near them.
struct TitleView {
    uint16_t park;
    uint8_t x, y;
};
const TitleView TitleViews[] = {
    {3, 47, 99},  {3, 90, 48},  {3, 86, 43},  {3, 57, 50},  {3, 86, 64},  {7, 48, 44},  {7, 64, 41},  {8, 56, 64},
    {9, 96, 88},  {9, 84, 95},  {10, 64, 37}, {11, 84, 56}, {11, 34, 36}, {11, 33, 65}, {12, 50, 50}, {12, 35, 39},
    {12, 62, 39}, {15, 57, 94}, {15, 44, 84}, {15, 76, 59}, {15, 76, 48}, {17, 80, 49}, {17, 60, 62}, {18, 50, 77},
};

uint32_t Hash(int a, int b) {
    uint32_t h = (uint32_t)a * 2654435761u ^ (uint32_t)b * 40503u;
    h = (h ^ (h >> 15)) * 2246822519u;
    return h ^ (h >> 13);
}

struct Plan {
    uint8_t tile[MapSize][MapSize];  // [y][x]
    DatagenLandFeatures f;

    uint8_t At(int x, int y) const {
        return x >= 0 && y >= 0 && x < MapSize && y < MapSize ? tile[y][x] : (uint8_t)PlanNone;
    }
    // Near the lake or the plateau: no path goes there.
    bool NearFeature(int x, int y) const {
        int dx = x - f.lakeX, dy = y - f.lakeY, r = f.lakeRadius + 1;
        if (dx * dx + dy * dy <= r * r) return true;
        return x >= f.plateauX0 - 1 && x <= f.plateauX1 + 1 && y >= f.plateauY0 - 1 && y <= f.plateauY1 + 1;
    }
    void Path(int x, int y) {
        if (!NearFeature(x, y)) tile[y][x] = PlanPath;
    }
};

void StreetsPlan(Plan& plan) {
    const int x0 = StreetColumns[0], x1 = StreetColumns[4], y0 = StreetRows[0], y1 = StreetRows[3];
    for (int y : StreetRows)
        for (int x = x0; x <= x1; x++) plan.Path(x, y);
    for (int x : StreetColumns)
        for (int y = y0; y <= y1; y++) plan.Path(x, y);
    for (int x = SpurX0; x <= SpurX1; x++) plan.Path(x, SpurY);
    for (int x = 1; x < EntranceX; x++) plan.tile[EntranceY][x] = PlanPath;
    plan.tile[EntranceY][EntranceX + 1] = PlanPath;
    for (int d : {-1, 0, 1}) plan.tile[EntranceY + d][EntranceX] = PlanEntrance;

    // Pieces the features cut off from the gate are left out.
    static uint8_t reached[MapSize][MapSize];
    memset(reached, 0, sizeof(reached));
    static uint16_t queue[MapTileCount];
    int head = 0, tail = 0;
    queue[tail++] = (uint16_t)(EntranceY * MapSize + EntranceX + 1);
    reached[EntranceY][EntranceX + 1] = 1;
    while (head < tail) {
        int x = queue[head] % MapSize, y = queue[head] / MapSize;
        head++;
        for (const auto& s : Step) {
            int nx = x + s[0], ny = y + s[1];
            if (plan.At(nx, ny) != PlanPath || reached[ny][nx]) continue;
            reached[ny][nx] = 1;
            queue[tail++] = (uint16_t)(ny * MapSize + nx);
        }
    }
    for (int y = 0; y < MapSize; y++)
        for (int x = EntranceX + 1; x < MapSize; x++)
            if (plan.tile[y][x] == PlanPath && !reached[y][x]) plan.tile[y][x] = PlanNone;
}

// A straight queue line of QueueLength tiles from beside street tile (x, y)
// in direction d, touching nothing but that street tile.
bool QueueFits(const Plan& plan, int x, int y, int d) {
    for (int k = 1; k <= QueueLength; k++) {
        int qx = x + Step[d][0] * k, qy = y + Step[d][1] * k;
        if (qx <= OwnedX0 || qx >= OwnedX1 || qy <= OwnedY0 || qy >= OwnedY1) return false;
        if (plan.At(qx, qy) != PlanNone || plan.NearFeature(qx, qy)) return false;
        for (int n = 0; n < 4; n++) {
            int nx = qx + Step[n][0], ny = qy + Step[n][1];
            bool along = (n == d) || (n == (d + 2) % 4);  // the line itself and the street behind it
            if (!along && plan.At(nx, ny) != PlanNone) return false;
        }
        int ax = qx + Step[d][0], ay = qy + Step[d][1];  // nothing past the line's end
        if (k == QueueLength && plan.At(ax, ay) != PlanNone) return false;
    }
    return true;
}

// A queue line near each of the park's title views, from the nearest street tile that has room.
void QueuesPlan(Plan& plan, int park) {
    for (const TitleView& v : TitleViews) {
        if (v.park != park) continue;
        bool placed = false;
        for (int r = 0; r <= 6 && !placed; r++)
            for (int y = v.y - r; y <= v.y + r && !placed; y++)
                for (int x = v.x - r; x <= v.x + r && !placed; x++) {
                    if (plan.At(x, y) != PlanPath || x <= EntranceX + 1) continue;
                    if (x != v.x - r && x != v.x + r && y != v.y - r && y != v.y + r) continue;  // the ring only
                    for (int d = 0; d < 4 && !placed; d++) {
                        if (!QueueFits(plan, x, y, d)) continue;
                        for (int k = 1; k <= QueueLength; k++)
                            plan.tile[y + Step[d][1] * k][x + Step[d][0] * k] = PlanQueue;
                        placed = true;
                    }
                }
    }
}

// The coaster's ring and gate row, its queue line from the street to the
// entrance and a path from the exit to the street.
bool CoasterPlan(Plan& plan, std::string& error) {
    const int gateY = CoasterY0 + DatagenCoasterSize;
    const int streetY = gateY + CoasterPathLength + 1;
    for (int y = CoasterY0; y <= streetY - 1; y++)
        for (int x = CoasterX0 - 1; x <= CoasterX0 + DatagenCoasterSize; x++)
            if (plan.At(x, y) != PlanNone || plan.NearFeature(x, y)) {
                error = "no room for the coaster at tile " + std::to_string(x) + ", " + std::to_string(y);
                return false;
            }
    if (plan.At(CoasterX0 + DatagenCoasterEntranceDx, streetY) != PlanPath ||
        plan.At(CoasterX0 + DatagenCoasterExitDx, streetY) != PlanPath) {
        error = "the coaster's paths reach no street";
        return false;
    }
    for (int y = CoasterY0; y <= gateY; y++)
        for (int x = CoasterX0; x < CoasterX0 + DatagenCoasterSize; x++) plan.tile[y][x] = PlanRide;
    for (int y = gateY + 1; y < streetY; y++) {
        plan.tile[y][CoasterX0 + DatagenCoasterEntranceDx] = PlanQueue;
        plan.tile[y][CoasterX0 + DatagenCoasterExitDx] = PlanPath;
    }
    plan.tile[StallY][StallX] = PlanRide;
    return true;
}

// The height the paths are laid at: the middle of the land heights under them.
uint8_t PathHeight(const Plan& plan) {
    int count[256] = {};
    int total = 0;
    for (int y = 1; y < MapSize - 1; y++)
        for (int x = 1; x < MapSize - 1; x++)
            if (plan.tile[y][x] != PlanNone && plan.tile[y][x] != PlanRide) {
                const MapElement* land = SurfaceFind(x * 32, y * 32);
                if (land) count[land->baseHeight]++, total++;
            }
    int seen = 0;
    for (int h = 0; h < 256; h++) {
        seen += count[h];
        if (seen * 2 >= total) return (uint8_t)(h < 8 ? 8 : h > 0x60 ? 0x60 : h & ~3);
    }
    return 20;
}

// Lays the land under the plan flat at the path height and grades the land
// around it towards that height, one step a tile, so paths run through
// sloped cuttings and embankments rather than between cliffs. The lake and
// the plateau keep their own shapes.
bool Grade(const Plan& plan, uint8_t height, std::string& error) {
    // Distance (tiles, diagonal steps counted as one) from each tile corner
    // to the nearest corner of a planned tile.
    constexpr int Side = MapSize + 1;
    static uint8_t distance[Side][Side];
    static uint16_t open[Side * Side];
    memset(distance, 0xFF, sizeof(distance));
    int head = 0, tail = 0;
    for (int y = 0; y < MapSize; y++)
        for (int x = 0; x < MapSize; x++) {
            if (plan.tile[y][x] == PlanNone) continue;
            for (int v = 0; v < 4; v++) {
                int vx = x + (v & 1), vy = y + (v >> 1);
                if (distance[vy][vx] == 0) continue;
                distance[vy][vx] = 0;
                open[tail++] = (uint16_t)(vy * Side + vx);
            }
        }
    while (head < tail) {
        int vx = open[head] % Side, vy = open[head] / Side;
        head++;
        for (int dy = -1; dy <= 1; dy++)
            for (int dx = -1; dx <= 1; dx++) {
                int nx = vx + dx, ny = vy + dy;
                if (nx < 0 || ny < 0 || nx >= Side || ny >= Side || distance[ny][nx] != 0xFF) continue;
                distance[ny][nx] = (uint8_t)(distance[vy][vx] + 1);
                open[tail++] = (uint16_t)(ny * Side + nx);
            }
    }
    // Corner k of tile (x, y) is the map corner (x + CornerX[k], y + CornerY[k]).
    static const int CornerX[4] = {1, 1, 0, 0}, CornerY[4] = {1, 0, 0, 1};
    const int level = height / 4;
    const DatagenLandFeatures& f = plan.f;
    for (int y = 1; y < MapSize - 1; y++)
        for (int x = 1; x < MapSize - 1; x++) {
            const MapElement* land = SurfaceFind(x * 32, y * 32);
            if (!land || SurfaceWaterLevelGet(*land) != 0) continue;
            int dx = x - f.lakeX, dy = y - f.lakeY;
            if (dx * dx + dy * dy <= f.lakeRadius * f.lakeRadius) continue;
            if (x >= f.plateauX0 && x <= f.plateauX1 && y >= f.plateauY0 && y <= f.plateauY1) continue;
            int corner[4];
            bool changed = false;
            for (int k = 0; k < 4; k++) {
                int c = SurfaceCornerHeight(*land, (uint8_t)k) / 4;
                int reach = distance[y + CornerY[k]][x + CornerX[k]];
                int graded = c < level - reach ? level - reach : c > level + reach ? level + reach : c;
                changed |= graded != c;
                corner[k] = graded;
            }
            if (!changed) continue;
            uint8_t slope;
            int step;
            DatagenSlopeFromCorners(corner, slope, step);
            LandSetHeightParams p{(int16_t)(x * 32), (int16_t)(y * 32), (uint8_t)(step * 4), slope};
            if (p.baseHeight == land->baseHeight && slope == SurfaceSlopeGet(*land)) continue;
            if (!DatagenCommandRun(GameCommandLandSetHeight, &p, p.x, p.y, &error)) return false;
        }
    return true;
}

bool PathsPlace(const Plan& plan, uint8_t height, uint8_t type, std::string& error) {
    for (int y = 1; y < MapSize - 1; y++)
        for (int x = 1; x < MapSize - 1; x++) {
            uint8_t kind = plan.tile[y][x];
            if (kind != PlanPath && kind != PlanQueue) continue;
            FootpathPlaceParams p{(int16_t)(x * 32), (int16_t)(y * 32), height, 0,
                                  kind == PlanQueue ? FootpathTypeQueue : type, 0};
            if (!DatagenCommandRun(GameCommandFootpathPlace, &p, p.x, p.y, &error)) return false;
        }
    // Lamps along the streets, where a path is not a crossing.
    for (int y = 1; y < MapSize - 1; y++)
        for (int x = EntranceX + 1; x < MapSize - 1; x++) {
            if (plan.tile[y][x] != PlanPath || (x + y) % 5 != 0) continue;
            const MapElement* path = nullptr;
            for (const MapElement* e = MapGetTileElements(x * 32, y * 32); e && !path; ++e) {
                if (PathIs(*e) && e->baseHeight == height) path = e;
                if (MapElementRunEnds(e)) break;
            }
            if (!path || PathEdges(*path) == 0x0F) continue;
            FootpathPlaceParams p{(int16_t)(x * 32), (int16_t)(y * 32), height, 0, type, 1};
            if (!DatagenCommandRun(GameCommandFootpathPlace, &p, p.x, p.y, &error)) return false;
        }
    return true;
}

// The park's land and the land and rights for sale around it; the fences
// follow from them. Returns the owned tiles.
uint16_t OwnershipSet(const Plan& plan) {
    uint16_t owned = 0;
    for (int y = 1; y < MapSize - 1; y++)
        for (int x = 1; x < MapSize - 1; x++) {
            MapElement* land = SurfaceFind(x * 32, y * 32);
            if (!land) continue;
            uint8_t bits = 0;
            if (x >= OwnedX0 && x <= OwnedX1 && y >= OwnedY0 && y <= OwnedY1) {
                bits = SurfaceLandOwned;
                owned++;
            } else if (x >= OwnedX0 - SaleMargin && x <= OwnedX1 + SaleMargin && y >= OwnedY0 - SaleMargin &&
                     y <= OwnedY1 + SaleMargin && plan.tile[y][x] == PlanNone)
                bits = SurfaceLandForSale | SurfaceRightsForSale;
            SurfaceOwnershipSet(*land, bits);
        }
    for (int y = 1; y < MapSize - 1; y++)
        for (int x = 1; x < MapSize - 1; x++) ParkFenceUpdate(x * 32, y * 32);
    return owned;
}

}  // namespace

bool DatagenIsTitlePark(uint16_t number)
{
    for (const TitleView& v : TitleViews)
        if (v.park == number) return true;
    return false;
}

bool DatagenParkBuild(int number, std::string& error)
{
    DatagenCommandScope commands;
    static Plan plan;
    memset(plan.tile, 0, sizeof(plan.tile));
    plan.f = DatagenLandFeaturesOf(number);
    StreetsPlan(plan);
    const bool title = DatagenIsTitlePark((uint16_t)number);
    if (title && !CoasterPlan(plan, error)) return false;
    if (title) QueuesPlan(plan, number);
    const uint8_t height = PathHeight(plan);
    if (!Grade(plan, height, error)) return false;

    // The gate first: the paths beside it join it as they are laid.
    ParkRecord& park = gGameState.park;
    park.entranceX = GameCommandNoPosition;
    ParkEntrancePlaceParams gate{EntranceX * 32, EntranceY * 32, (uint8_t)(height / 4), EntranceDirection};
    if (!DatagenCommandRun(GameCommandParkEntrancePlace, &gate, gate.x, gate.y, &error)) return false;
    // The coaster's entrance and the stall before the paths, which join them as they are laid.
    if (title && !DatagenCoasterBuild(CoasterX0, CoasterY0, height, error)) return false;
    if (title && !DatagenStallBuild(StallX, StallY, height, StallDirection, error)) return false;
    static const uint8_t Types[4] = {1, 2, 3, 5};  // tarmac, dirt, crazy paving, tiles
    if (!PathsPlace(plan, height, Types[Hash(number, 5) % 4], error)) return false;
    park.ownedTiles = OwnershipSet(plan);

    // Guests arrive at the start of the entry path and walk in towards +x.
    park.spawnPoints[0] = {32 + 16, EntranceY * 32 + 16, (uint8_t)(height / 4), (uint8_t)(EntranceDirection ^ 2)};
    park.spawnPoints[1] = {0xFFFF, 0, 0, 0};
    // The entry path runs on off the map's edge: guests going home walk out
    // that way and are gone.
    for (MapElement* e = MapGetTileElements(32, EntranceY * 32); e; ++e) {
        if (PathIs(*e) && e->baseHeight == height) e->data[2] |= 1 << (EntranceDirection ^ 2);
        if (MapElementRunEnds(e)) break;
    }
    // The title parks are open, so that guests come in while they show.
    if (title) {
        ParkSetOpenParams open{1};
        if (!DatagenCommandRun(GameCommandParkSetOpen, &open, gate.x, gate.y, &error)) return false;
    }
    return true;
}
