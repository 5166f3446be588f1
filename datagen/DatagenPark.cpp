// The stand-in parks' entrance, paths, queue lines, owned land and guest
// spawn point, built through the game's commands on the shaped land.
#include "datagen/Datagen.h"
#include "datagen/DatagenCommands.h"
#include "datagen/DatagenParkLand.h"
#include "datagen/DatagenRides.h"
#include "park/ParkCommands.h"
#include "rides/RideCommands.h"
#include "rides/RideTables.h"
#include "rides/TrackElement.h"
#include "engine/GameState.h"
#include "engine/MapElementStore.h"
#include "world/Entrance.h"
#include "rides/RideEntrance.h"
#include "world/Footpath.h"
#include "world/Land.h"
#include "world/LandOwnership.h"
#include "engine/PathElement.h"
#include "world/Surface.h"
#include "world/Water.h"
#include <vector>
#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// The gate on the west side, the entry path along its row from the map edge.
constexpr int EntranceX = 32, EntranceY = DatagenEntryRow;
constexpr uint8_t EntranceDirection = 2;  // guests walk in towards +x
constexpr int OwnedX0 = DatagenOwnedX0, OwnedX1 = DatagenOwnedX1, OwnedY0 = DatagenOwnedY0, OwnedY1 = DatagenOwnedY1;
constexpr int SaleMargin = DatagenSaleMargin;
constexpr int QueueLength = 4;
// The streets: whole rows and columns between the outer ones, and a spur
// into the block west of the middle; tiles in or beside the land's features
// are left out.
const int StreetColumns[] = {34, 44, 64, 86, 96};
constexpr int StreetRows[] = {38, 51, 79, 95};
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

// The rides of a park in ride-number order: the title parks' coaster and
// drink stall where the title sequence looks, the others where they fit.
// The numbers matter: the renames applied to the built-in scenarios on
// loading name the rides at given numbers.
constexpr uint8_t TitleCoaster = 0xFE, TitleStall = 0xFD, ListEnd = 0xFF;
constexpr int RideListMax = 10;
struct ParkRides {
    uint16_t park;
    uint8_t types[RideListMax];
};
const ParkRides ParkRideLists[] = {
    {3, {TitleCoaster, TitleStall, RideTypeBurgerBar, RideTypeSteelCoaster, RideTypeMiniatureRailroad, ListEnd}},
    {7, {TitleCoaster, TitleStall, RideTypeMerryGoRound, RideTypeIceCreamStall, RideTypeBalloonStall,
         RideTypeMiniatureRailroad, ListEnd}},
    {8, {TitleCoaster, TitleStall, RideTypeIceCreamStall, RideTypeSwingingShip, ListEnd}},
    {9, {RideTypeWaterSlide, RideTypeLogFlume, RideTypeLogFlume, RideTypeRiverRapids, RideTypeBoatHire,
         TitleCoaster, TitleStall, ListEnd}},
    {11, {TitleCoaster, RideTypeWoodenCoaster, RideTypeWoodenCoaster, TitleStall, ListEnd}},
    {15, {TitleCoaster, TitleStall, RideTypeMerryGoRound, RideTypeIceCreamStall, RideTypeFerrisWheel,
          RideTypeFriesStall, RideTypeCottonCandyStall, RideTypeBalloonStall, RideTypeBurgerBar, ListEnd}},
    {17, {RideTypeChairlift, RideTypeChairlift, TitleCoaster, TitleStall, ListEnd}},
    {18, {RideTypeMonorail, TitleCoaster, TitleStall, RideTypeSteelCoaster, ListEnd}},
    {5, {RideTypeSteelCoaster, RideTypeDrinkStall, RideTypeFriesStall, RideTypeFerrisWheel, ListEnd}},
    {16, {RideTypeDrinkStall, RideTypeIceCreamStall, RideTypeFriesStall, ListEnd}},
};

// A pier from a street straight out over the water (column x, rows y0 to
// y1) to a head across its end (headHalf tiles to each side). The park's
// stalls stand on it: at the head's two ends and beyond its tip, facing it.
struct Pier {
    uint16_t park;
    int x, y0, y1, headHalf;
};
const Pier Piers[] = {{16, 60, 80, 96, 4}};
constexpr int PierStallSites = 3;
// Names the parks give their own rides: where a rename would give a later
// ride the default name of an earlier one, the earlier one has a name of its own.
struct RideName {
    uint16_t park;
    uint8_t ride;
    const char* name;
};
const RideName RideNames[] = {{3, 0, "Riverbend Racer"}};

const ParkRides TitleParkRides = {0, {TitleCoaster, TitleStall, ListEnd}};
const ParkRides NoRides = {0, {ListEnd}};

const ParkRides& RidesOf(int number, bool title) {
    for (const ParkRides& r : ParkRideLists)
        if (r.park == number) return r;
    return title ? TitleParkRides : NoRides;
}

constexpr int GatePathLength = 2;  // queue and exit path tiles between a ride's gate and its street
constexpr int CircuitStationPieces = 4;
constexpr int ChairliftStationPieces = 3;
constexpr uint8_t BoatCount = 3;

// A ride's entrance or exit: its tile, the way it faces the station, its station.
struct Gate {
    int x, y;
    uint8_t facing;
    uint8_t stationTile;  // which station tile it stands beside (index into the plan's tiles)
    bool exit;
};

// Where a placed ride goes.
struct RideSite {
    uint8_t type = ListEnd;
    int x = 0, y = 0;  // first station tile
    uint8_t direction = 0;
    DatagenTrackPlan plan;
    std::vector<Gate> gates;
    std::vector<std::pair<int, int>> pond;  // boats: the tiles flooded round the dock
};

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
    DatagenLandUse use[MapSize][MapSize];
    const DatagenParkLand* land;

    uint8_t At(int x, int y) const {
        return x >= 0 && y >= 0 && x < MapSize && y < MapSize ? tile[y][x] : (uint8_t)PlanNone;
    }
    DatagenLandUse UseAt(int x, int y) const {
        return x >= 0 && y >= 0 && x < MapSize && y < MapSize ? use[y][x] : DatagenLandUse::Rough;
    }
    // In a feature of the park's land, or beside one: no path goes there.
    bool NearFeature(int x, int y) const {
        for (int dy = -1; dy <= 1; dy++)
            for (int dx = -1; dx <= 1; dx++)
                if (UseAt(x + dx, y + dy) != DatagenLandUse::Open) return true;
        return false;
    }
    // Water, hills, woods or a hollow, which keep their own shapes.
    bool InFeature(int x, int y) const { return UseAt(x, y) != DatagenLandUse::Open; }
    // A free tile beside a path: it lies level with the path, so that a stall
    // or ride a player builds there meets it.
    bool Verge(int x, int y) const {
        if (At(x, y) != PlanNone || InFeature(x, y)) return false;
        for (const auto& s : Step)
            if (At(x + s[0], y + s[1]) == PlanPath) return true;
        return false;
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

const Pier* PierOf(int number) {
    for (const Pier& p : Piers)
        if (p.park == number) return &p;
    return nullptr;
}

// The pier's path from its street out over the water and across its head,
// and the sites of its stalls (in ride-number order), marked in the plan.
bool PierPlan(Plan& plan, const Pier& pier, RideSite sites[PierStallSites], std::string& error) {
    if (plan.At(pier.x, pier.y0 - 1) != PlanPath) {
        error = "the pier starts from no street";
        return false;
    }
    for (int y = pier.y0; y <= pier.y1; y++) plan.tile[y][pier.x] = PlanPath;
    for (int x = pier.x - pier.headHalf; x <= pier.x + pier.headHalf; x++) plan.tile[pier.y1][x] = PlanPath;
    const int ends[PierStallSites][3] = {{pier.x - pier.headHalf - 1, pier.y1, 2},
                                         {pier.x + pier.headHalf + 1, pier.y1, 0},
                                         {pier.x, pier.y1 + 1, 3}};
    for (int k = 0; k < PierStallSites; k++) {
        sites[k].x = ends[k][0], sites[k].y = ends[k][1], sites[k].direction = static_cast<uint8_t>(ends[k][2]);
        plan.tile[sites[k].y][sites[k].x] = PlanRide;
    }
    return true;
}

bool Inside(int x, int y) { return x > OwnedX0 && x < OwnedX1 && y > OwnedY0 && y < OwnedY1; }

// The plan's pieces laid from (x, y) heading d: their tiles, and the gates
// and their paths on the right of each station, out to a street.
bool SiteFits(const Plan& plan, RideSite& site) {
    const int d = site.direction, right = (d + 1) & 3;
    const TrackJoint start{site.x * 32, site.y * 32, 0, static_cast<uint8_t>(d)};
    const std::vector<DatagenTrackTile> tiles = DatagenTrackTiles(start, site.plan.pieces);
    std::vector<std::pair<int, int>> own;  // the gates and their paths
    site.gates.clear();
    // Each run of station pieces: an entrance beside its first tile, an exit beside its last.
    for (size_t i = 0; i < site.plan.pieces.size(); i++) {
        if (site.plan.pieces[i] != TrackStationFront) continue;
        const bool first = i == 0 || site.plan.pieces[i - 1] != TrackStationFront;
        const bool last = i + 1 == site.plan.pieces.size() || site.plan.pieces[i + 1] != TrackStationFront;
        if (!first && !last) continue;
        for (const DatagenTrackTile& t : tiles) {
            if (t.piece != i) continue;
            const uint8_t facing = static_cast<uint8_t>((right + 2) & 3);
            if (first) site.gates.push_back({t.x + Step[right][0], t.y + Step[right][1], facing, (uint8_t)i, false});
            if (last) site.gates.push_back({t.x + Step[right][0], t.y + Step[right][1], facing, (uint8_t)i, true});
            break;
        }
    }
    if (site.gates.empty() && DatagenRideKindOf(site.type) == DatagenRideKind::Base) {
        // A flat ride: the entrance and exit beside the two ends of its side facing the street.
        const DatagenTrackTile* ends[2] = {nullptr, nullptr};
        auto along = [&](const DatagenTrackTile& t) { return t.x * Step[d][0] + t.y * Step[d][1]; };
        for (const DatagenTrackTile& t : tiles) {
            bool edge = true;
            for (const DatagenTrackTile& u : tiles)
                edge = edge && !(u.x == t.x + Step[right][0] && u.y == t.y + Step[right][1]);
            if (!edge) continue;
            if (!ends[0] || along(t) < along(*ends[0])) ends[0] = &t;
            if (!ends[1] || along(t) > along(*ends[1])) ends[1] = &t;
        }
        if (!ends[0] || ends[0] == ends[1]) return false;
        const uint8_t facing = static_cast<uint8_t>((right + 2) & 3);
        for (int k = 0; k < 2; k++)
            site.gates.push_back({ends[k]->x + Step[right][0], ends[k]->y + Step[right][1], facing, 0, k == 1});
    }
    if (site.gates.empty()) return false;
    for (const Gate& g : site.gates) {
        for (int k = 0; k <= GatePathLength; k++) {
            const int x = g.x + Step[right][0] * k, y = g.y + Step[right][1] * k;
            if (!Inside(x, y) || plan.At(x, y) != PlanNone || plan.NearFeature(x, y)) return false;
            // Nothing beside the line for its paths to join.
            for (int side : {(right + 1) & 3, (right + 3) & 3})
                if (k > 0 && plan.At(x + Step[side][0], y + Step[side][1]) != PlanNone) return false;
            own.push_back({x, y});
        }
        const int sx = g.x + Step[right][0] * (GatePathLength + 1), sy = g.y + Step[right][1] * (GatePathLength + 1);
        if (plan.At(sx, sy) != PlanPath) return false;
    }
    // The gates of one station stand apart.
    for (size_t a = 0; a < site.gates.size(); a++)
        for (size_t b = a + 1; b < site.gates.size(); b++)
            if (std::abs(site.gates[a].x - site.gates[b].x) + std::abs(site.gates[a].y - site.gates[b].y) < 2)
                return false;
    std::vector<std::pair<int, int>> cover;
    for (const DatagenTrackTile& t : tiles) cover.push_back({t.x, t.y});
    site.pond.clear();
    if (DatagenRideKindOf(site.type) == DatagenRideKind::Boats) {
        // Water round the dock on every side but the gates'.
        int x0 = site.x, x1 = site.x, y0 = site.y, y1 = site.y;
        for (const DatagenTrackTile& t : tiles) {
            x0 = std::min(x0, t.x), x1 = std::max(x1, t.x), y0 = std::min(y0, t.y), y1 = std::max(y1, t.y);
        }
        x0 -= Step[right][0] == -1 ? 0 : 2, x1 += Step[right][0] == 1 ? 0 : 2;
        y0 -= Step[right][1] == -1 ? 0 : 2, y1 += Step[right][1] == 1 ? 0 : 2;
        for (int y = y0; y <= y1; y++)
            for (int x = x0; x <= x1; x++) site.pond.push_back({x, y});
        cover.insert(cover.end(), site.pond.begin(), site.pond.end());
    }
    for (const auto& [x, y] : cover) {
        if (!Inside(x, y) || plan.At(x, y) != PlanNone || plan.NearFeature(x, y)) return false;
        for (const auto& [gx, gy] : own)
            if (gx == x && gy == y) return false;
        // A tile's width between rides, and nothing joined to the track but its own gates.
        for (int dy = -1; dy <= 1; dy++)
            for (int dx = -1; dx <= 1; dx++) {
                const uint8_t near = plan.At(x + dx, y + dy);
                if (near == PlanRide || near == PlanEntrance) return false;
                if (near == PlanQueue) return false;
            }
    }
    return true;
}

// A stall beside a street, its counter facing it.
bool StallFits(const Plan& plan, RideSite& site) {
    const int fx = site.x + Step[site.direction][0], fy = site.y + Step[site.direction][1];
    if (!Inside(site.x, site.y) || plan.At(site.x, site.y) != PlanNone || plan.NearFeature(site.x, site.y))
        return false;
    if (plan.At(fx, fy) != PlanPath) return false;
    for (int n = 0; n < 4; n++)
        if (n != site.direction && plan.At(site.x + Step[n][0], site.y + Step[n][1]) != PlanNone) return false;
    for (int dy = -1; dy <= 1; dy++)
        for (int dx = -1; dx <= 1; dx++)
            if (plan.At(site.x + dx, site.y + dy) == PlanRide || plan.At(site.x + dx, site.y + dy) == PlanQueue)
                return false;
    return true;
}

// Finds a site for a ride of the type, the nearest that fits to where the
// park's design puts its rides, ties taken from a place of its own; marks it
// in the plan.
bool RidePlan(Plan& plan, int number, int index, uint8_t type, RideSite& site, std::string& error) {
    site = RideSite{};
    site.type = type;
    const DatagenRideKind kind = DatagenRideKindOf(type);
    const bool stall = kind == DatagenRideKind::Stall;
    if (!stall) {
        site.plan = DatagenTrackPlanOf(
            type, kind == DatagenRideKind::Chairlift ? ChairliftStationPieces : CircuitStationPieces);
        if (site.plan.pieces.empty()) {
            error = "no track plan for ride type " + std::to_string(type);
            return false;
        }
    }
    constexpr int Count = MapSize * MapSize;
    const int first = static_cast<int>(Hash(number, index + 11) % Count);
    static uint16_t order[Count];
    for (int i = 0; i < Count; i++) order[i] = static_cast<uint16_t>((first + i) % Count);
    // Nearest first to where the park's design puts its rides, else to the gate.
    int nearX = EntranceX + 1, nearY = EntranceY;
    if (plan.land->ridesX != 0) nearX = plan.land->ridesX, nearY = plan.land->ridesY;
    const auto distance = [&](uint16_t t) {
        const int dx = t % MapSize - nearX, dy = t / MapSize - nearY;
        return dx * dx + dy * dy;
    };
    std::stable_sort(order, order + Count, [&](uint16_t a, uint16_t b) { return distance(a) < distance(b); });
    for (int i = 0; i < Count; i++) {
        const int t = order[i];
        site.x = t % MapSize, site.y = t / MapSize;
        if (!Inside(site.x, site.y)) continue;
        for (int d = 0; d < 4; d++) {
            site.direction = static_cast<uint8_t>((d + first) & 3);
            if (stall ? !StallFits(plan, site) : !SiteFits(plan, site)) continue;
            if (stall) {
                plan.tile[site.y][site.x] = PlanRide;
                return true;
            }
            const int right = (site.direction + 1) & 3;
            for (const DatagenTrackTile& tt : DatagenTrackTiles({site.x * 32, site.y * 32, 0, site.direction},
                                                                site.plan.pieces))
                plan.tile[tt.y][tt.x] = PlanRide;
            for (const auto& [x, y] : site.pond) plan.tile[y][x] = PlanRide;
            for (const Gate& g : site.gates) {
                plan.tile[g.y][g.x] = PlanRide;
                for (int k = 1; k <= GatePathLength; k++)
                    plan.tile[g.y + Step[right][1] * k][g.x + Step[right][0] * k] = g.exit ? PlanPath : PlanQueue;
            }
            return true;
        }
    }
    error = "no room for ride type " + std::to_string(type);
    return false;
}

// Builds a planned ride through the commands: its pond, track, entrances
// and exits; opened.
bool RideBuild(const RideSite& site, uint8_t height, std::string& error) {
    if (DatagenRideKindOf(site.type) == DatagenRideKind::Stall)
        return DatagenStallOfTypeBuild(site.type, site.x, site.y, height, site.direction, error);
    // The pond: its bed a step under the paths, its water level with them.
    for (const auto& [x, y] : site.pond) {
        LandSetHeightParams bed{(int16_t)(x * 32), (int16_t)(y * 32), (uint8_t)(height - 4), 0};
        if (!DatagenCommandRun(GameCommandLandSetHeight, &bed, bed.x, bed.y, &error)) return false;
    }
    for (const auto& [x, y] : site.pond) {
        WaterSetHeightParams water{(int16_t)(x * 32), (int16_t)(y * 32), height};
        if (!DatagenCommandRun(GameCommandWaterSetHeight, &water, water.x, water.y, &error)) return false;
    }
    RideCreateParams create{site.type, 0};
    const int32_t wx = site.x * 32, wy = site.y * 32;
    if (!DatagenCommandRun(GameCommandRideCreate, &create, wx, wy, &error)) return false;
    const uint8_t ride = create.newRide;
    const TrackJoint start{wx, wy, height * 4, site.direction};
    if (!DatagenTrackLay(ride, start, site.plan, error)) return false;
    for (const Gate& g : site.gates) {
        // The station the gate serves: the one the track beside it belongs to.
        const int tx = g.x + Step[g.facing][0], ty = g.y + Step[g.facing][1];
        uint8_t station = 0;
        for (const MapElement* e = MapGetTileElements(tx * 32, ty * 32); e; ++e) {
            if (TrackElementIs(*e) && TrackElementRideGet(*e) == ride) station = TrackElementStationGet(*e);
            if (MapElementRunEnds(e)) break;
        }
        RideEntrancePlaceParams p{(int16_t)(g.x * 32), (int16_t)(g.y * 32), ride, (uint8_t)g.exit, g.facing, station};
        if (!DatagenCommandRun(GameCommandRideEntrancePlace, &p, p.x, p.y, &error)) return false;
    }
    if (DatagenRideKindOf(site.type) == DatagenRideKind::Boats) {
        // Boats set out one at a time from the spot beside the dock: a few fit it.
        RideSetVehiclesParams boats{ride, 0, BoatCount};
        if (!DatagenCommandRun(GameCommandRideSetVehicles, &boats, wx, wy, &error)) return false;
    }
    if (DatagenRideOpen(ride, wx, wy, error)) return true;
    error = "ride " + std::to_string(ride) + " of type " + std::to_string(site.type) + ": " + error;
    return false;
}

// Names a ride or the park through its name command's three steps: bytes
// 0-11, then 12-23, then 24-35 and the rename.
template <typename Params>
bool NameSet(uint8_t command, Params p, const char* name, std::string& error) {
    char bytes[36] = {};
    std::strncpy(bytes, name, sizeof bytes - 1);
    static const uint8_t Steps[3] = {1, 2, 0};
    for (int piece = 0; piece < 3; piece++) {
        p.step = Steps[piece];
        std::memcpy(p.name, bytes + piece * 12, 12);
        if (!DatagenCommandRun(command, &p, 0, 0, &error)) return false;
    }
    return true;
}

// The step a source corner of the grading is held at: the park's level, or
// along the entry path outside the park, its approach.
int TargetStep(const Plan& plan, int cx, int cy) {
    if (cx <= EntranceX && cy >= EntranceY - 2 && cy <= EntranceY + 3) return DatagenApproachStep(*plan.land, cx);
    return plan.land->level;
}

// Lays the land under the plan and the verges beside its paths at their
// steps and grades the land around towards them, one step a tile, so that
// paths run through sloped cuttings and embankments rather than between
// cliffs. Water, hills and hollows keep their own shapes.
bool Grade(const Plan& plan, std::string& error) {
    // Distance (tiles, diagonal steps counted as one) from each tile corner
    // to the nearest corner of a planned tile, and that corner's step.
    constexpr int Side = MapSize + 1;
    static uint8_t distance[Side][Side];
    static int8_t target[Side][Side];
    static uint16_t open[Side * Side];
    memset(distance, 0xFF, sizeof(distance));
    int head = 0, tail = 0;
    for (int y = 0; y < MapSize; y++)
        for (int x = 0; x < MapSize; x++) {
            if (plan.tile[y][x] == PlanNone && !plan.Verge(x, y)) continue;
            for (int v = 0; v < 4; v++) {
                int vx = x + (v & 1), vy = y + (v >> 1);
                if (distance[vy][vx] == 0) continue;
                distance[vy][vx] = 0;
                target[vy][vx] = (int8_t)TargetStep(plan, vx, vy);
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
                target[ny][nx] = target[vy][vx];
                open[tail++] = (uint16_t)(ny * Side + nx);
            }
    }
    // Corner k of tile (x, y) is the map corner (x + CornerX[k], y + CornerY[k]).
    static const int CornerX[4] = {1, 1, 0, 0}, CornerY[4] = {1, 0, 0, 1};
    for (int y = 1; y < MapSize - 1; y++)
        for (int x = 1; x < MapSize - 1; x++) {
            const MapElement* land = SurfaceFind(x * 32, y * 32);
            const DatagenLandUse use = plan.UseAt(x, y);
            if (!land || SurfaceWaterLevelGet(*land) != 0 ||
                (use != DatagenLandUse::Open && use != DatagenLandUse::Wood))
                continue;
            int corner[4];
            bool changed = false;
            for (int k = 0; k < 4; k++) {
                const int c = SurfaceCornerHeight(*land, (uint8_t)k) / 4;
                const int vx = x + CornerX[k], vy = y + CornerY[k];
                const int reach = distance[vy][vx], level = target[vy][vx];
                const int graded = reach == 0xFF ? c : c < level - reach ? level - reach : c > level + reach ? level + reach : c;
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

// The entry path's tile x outside the park: its height, and its slope (the
// way it rises) where it climbs or falls a step towards the gate.
void EntryPathOf(const Plan& plan, int x, uint8_t& height, uint8_t& slope) {
    const int west = DatagenApproachStep(*plan.land, x), east = DatagenApproachStep(*plan.land, x + 1);
    height = (uint8_t)((west < east ? west : east) * 4);
    slope = west == east ? 0 : west < east ? (uint8_t)(PathSlopeFlag | 2) : (uint8_t)(PathSlopeFlag | 0);
}

bool PathsPlace(const Plan& plan, uint8_t height, uint8_t type, std::string& error) {
    for (int y = 1; y < MapSize - 1; y++)
        for (int x = 1; x < MapSize - 1; x++) {
            uint8_t kind = plan.tile[y][x];
            if (kind != PlanPath && kind != PlanQueue) continue;
            FootpathPlaceParams p{(int16_t)(x * 32), (int16_t)(y * 32), height, 0,
                                  kind == PlanQueue ? FootpathTypeQueue : type, 0};
            if (x < EntranceX) EntryPathOf(plan, x, p.height, p.slope);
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

uint8_t DatagenTitleRide(uint16_t number, bool stall)
{
    const ParkRides& rides = RidesOf(number, DatagenIsTitlePark(number));
    for (int i = 0; i < RideListMax && rides.types[i] != ListEnd; i++)
        if (rides.types[i] == (stall ? TitleStall : TitleCoaster)) return static_cast<uint8_t>(i);
    return 0xFF;
}

bool DatagenIsTitlePark(uint16_t number)
{
    for (const TitleView& v : TitleViews)
        if (v.park == number) return true;
    return false;
}

bool DatagenParkBuild(const DatagenScenario& scenario, std::string& error)
{
    const int number = scenario.number;
    DatagenCommandScope commands;
    static Plan plan;
    memset(plan.tile, 0, sizeof(plan.tile));
    plan.land = &DatagenParkLandOf(number);
    for (int y = 0; y < MapSize; y++)
        for (int x = 0; x < MapSize; x++) plan.use[y][x] = DatagenLandUseAt(*plan.land, x, y);
    StreetsPlan(plan);
    const bool title = DatagenIsTitlePark((uint16_t)number);
    if (title && !CoasterPlan(plan, error)) return false;
    if (title) QueuesPlan(plan, number);
    const ParkRides& rides = RidesOf(number, title);
    static RideSite sites[RideListMax];
    // A pier's stalls are the park's first rides; the rest find their own sites.
    int planned = 0;
    if (const Pier* pier = PierOf(number)) {
        if (!PierPlan(plan, *pier, sites, error)) return false;
        for (; planned < PierStallSites && rides.types[planned] != ListEnd; planned++)
            sites[planned].type = rides.types[planned];
    }
    for (int i = planned; i < RideListMax && rides.types[i] != ListEnd; i++) {
        const uint8_t type = rides.types[i];
        if (type != TitleCoaster && type != TitleStall && !RidePlan(plan, number, i, type, sites[i], error))
            return false;
    }
    const uint8_t height = (uint8_t)(plan.land->level * 4);
    if (!Grade(plan, error)) return false;

    // The gate first: the paths beside it join it as they are laid.
    ParkRecord& park = gGameState.park;
    park.entranceX = GameCommandNoPosition;
    ParkEntrancePlaceParams gate{EntranceX * 32, EntranceY * 32, (uint8_t)(height / 4), EntranceDirection};
    if (!DatagenCommandRun(GameCommandParkEntrancePlace, &gate, gate.x, gate.y, &error)) return false;
    // The rides in their numbers' order, before the paths, which join their
    // entrances and exits as they are laid.
    for (int i = 0; i < RideListMax && rides.types[i] != ListEnd; i++) {
        const uint8_t type = rides.types[i];
        const bool built = type == TitleCoaster ? DatagenCoasterBuild(CoasterX0, CoasterY0, height, error)
                           : type == TitleStall ? DatagenStallBuild(StallX, StallY, height, StallDirection, error)
                                                : RideBuild(sites[i], height, error);
        if (!built) return false;
    }
    for (const RideName& n : RideNames)
        if (n.park == number && !NameSet(GameCommandRideSetName, RideSetNameParams{n.ride, 0, {}}, n.name, error))
            return false;
    // The park opens under its scenario's name.
    if (!NameSet(GameCommandParkSetName, ParkSetNameParams{}, scenario.name, error)) return false;
    static const uint8_t Types[4] = {1, 2, 3, 5};  // tarmac, dirt, crazy paving, tiles
    if (!PathsPlace(plan, height, Types[Hash(number, 5) % 4], error)) return false;
    park.ownedTiles = OwnershipSet(plan);

    // Guests arrive at the start of the entry path and walk in towards +x.
    uint8_t edgeHeight, edgeSlope;
    EntryPathOf(plan, 1, edgeHeight, edgeSlope);
    park.spawnPoints[0] = {32 + 16, EntranceY * 32 + 16, (uint8_t)(edgeHeight / 4), (uint8_t)(EntranceDirection ^ 2)};
    park.spawnPoints[1] = {0xFFFF, 0, 0, 0};
    // The entry path runs on off the map's edge: guests going home walk out
    // that way and are gone.
    for (MapElement* e = MapGetTileElements(32, EntranceY * 32); e; ++e) {
        if (PathIs(*e) && e->baseHeight == edgeHeight) e->data[2] |= 1 << (EntranceDirection ^ 2);
        if (MapElementRunEnds(e)) break;
    }
    // The title parks are open, so that guests come in while they show.
    if (title) {
        ParkSetOpenParams open{1};
        if (!DatagenCommandRun(GameCommandParkSetOpen, &open, gate.x, gate.y, &error)) return false;
    }
    return true;
}
