// The stand-in parks' scenery: the woods, reeds and lakeside willows of the
// park's land design, flower beds, hedges, a fountain and statues in the
// garden by the gate and one large object in the narrow blocks beside it,
// all placed through the game's commands on tiles that nothing else uses;
// the blocks between the streets are left open for building.
#include "datagen/Datagen.h"
#include "datagen/DatagenCommands.h"
#include "datagen/DatagenParkLand.h"
#include "engine/GameState.h"
#include "engine/MapElementStore.h"
#include "engine/PathElement.h"
#include "world/LargeScenery.h"
#include "world/SmallScenery.h"
#include "world/Surface.h"
#include "world/Wall.h"
#include <cstring>

namespace {

// Owned land and the entry path (tiles), as the park builder lays them.
constexpr int OwnedY0 = DatagenOwnedY0, OwnedY1 = DatagenOwnedY1;
constexpr int EntryRow = 66, EntryX0 = 35, EntryX1 = 43;

const uint8_t Trees[] = {0, 1, 2, 3, 15, 17, 18, 19, 25, 26, 29, 31, 33, 34, 38, 39, 40, 41, 102, 128, 130, 131};
const uint8_t Pines[] = {25, 27, 28, 30, 31, 32, 33, 119};
const uint8_t Shrubs[] = {59, 60, 61, 62, 63, 64, 8, 9, 11, 12, 13};
constexpr uint8_t WeepingWillow = 39, Bullrushes = 111;
// How many in a hundred tiles of woods, of a marsh and of a lake's shore bear a plant.
constexpr uint32_t WoodsShare = 35, MarshShare = 45, WillowShare = 30;
const uint8_t Gardens[] = {57, 65, 66, 67, 68, 69, 70, 71};
const uint8_t LargeChoices[] = {4, 1, 5, 3, 2, 10};

uint32_t Hash(int a, int b, int c) {
    uint32_t h = (uint32_t)a * 2654435761u ^ (uint32_t)b * 40503u ^ (uint32_t)c * 97531u;
    h = (h ^ (h >> 15)) * 2246822519u;
    return h ^ (h >> 13);
}

// A footpath that is not a queue line lies on the tile.
bool StreetAt(int x, int y) {
    for (const MapElement* e = MapGetTileElements(x * 32, y * 32); e; ++e) {
        if (PathIs(*e) && !PathIsQueue(*e)) return true;
        if (MapElementRunEnds(e)) break;
    }
    return false;
}

// Only the land lies on the tile, dry, and not on a street's verge, which is
// kept clear for the player's stalls.
bool TileFree(int x, int y) {
    const MapElement* e = MapGetTileElements(x * 32, y * 32);
    if (!e || !MapElementRunEnds(e)) return false;
    if (StreetAt(x - 1, y) || StreetAt(x + 1, y) || StreetAt(x, y - 1) || StreetAt(x, y + 1)) return false;
    return MapElementTypeOf(*e) == MapElementTypeSurface && SurfaceWaterLevelGet(*e) == 0;
}

bool Small(int x, int y, uint8_t quarter, uint8_t type) {
    SmallSceneryPlaceParams p{(int16_t)(x * 32), (int16_t)(y * 32), quarter, type};
    return GameCommandExecute(GameCommandSmallSceneryPlace, DatagenCommandFlags, &p) != GameCommandFailure;
}

bool Wall(int x, int y, uint8_t edge, uint8_t type) {
    WallPlaceParams p{(int16_t)(x * 32), (int16_t)(y * 32), edge, type, 0};
    return GameCommandExecute(GameCommandWallPlace, DatagenCommandFlags, &p) != GameCommandFailure;
}

}  // namespace

uint8_t DatagenParkLargeScenery(int number) { return LargeChoices[Hash(number, 7, 7) % sizeof LargeChoices]; }

int DatagenSceneryBuild(int number) {
    DatagenCommandScope commands;
    // Every item is on offer while the park is laid out; the scenario's start
    // leaves only what its research list has invented.
    std::memset(gGameState.park.scenerySetAvailable, 0xFF, sizeof gGameState.park.scenerySetAvailable);
    // The woods run on past the park's land: the whole map takes scenery
    // while it is planted, and the park's bounds are put back after.
    static uint8_t ownership[MapSize][MapSize];
    for (int y = 0; y < MapSize; y++)
        for (int x = 0; x < MapSize; x++)
            if (MapElement* land = SurfaceFind(x * 32, y * 32)) {
                ownership[y][x] = SurfaceOwnershipGet(*land);
                if (x > 0 && y > 0 && x < MapSize - 1 && y < MapSize - 1) SurfaceOwnershipSet(*land, SurfaceLandOwned);
            }
    const DatagenParkLand& land = DatagenParkLandOf(number);
    int placed = 0;
    // Hedges along both sides of the way in from the gate, and flower beds behind them.
    for (int x = EntryX0; x <= EntryX1; x++) {
        if (TileFree(x, EntryRow - 1) && Wall(x, EntryRow - 1, 1, 4)) placed++;
        if (TileFree(x, EntryRow + 1) && Wall(x, EntryRow + 1, 3, 4)) placed++;
        const uint8_t bed = Gardens[Hash(number, x, 1) % sizeof Gardens];
        if ((x & 1) && TileFree(x, EntryRow - 2) && Small(x, EntryRow - 2, 0, bed)) placed++;
        if (!(x & 1) && TileFree(x, EntryRow + 2) && Small(x, EntryRow + 2, 0, bed)) placed++;
    }
    // A fountain and two statues near the gate.
    for (int k = 0; k < 12; k++) {
        const int x = EntryX0 + 2 + k % 4, y = EntryRow - 4 - k / 4;
        if (TileFree(x, y) && Small(x, y, 0, k % 2 ? 58 : 43)) {
            placed++;
            break;
        }
    }
    for (int k = 0; k < 8; k++) {
        const int x = EntryX0 + 1 + k, y = EntryRow + 4;
        if (TileFree(x, y) && Small(x, y, 0, k % 2 ? 51 : 80)) placed++;
        if (placed > 0 && k > 3) break;
    }
    // One large object in the narrow blocks by the gate, the nearest to the
    // gate's row past the garden.
    const uint8_t large = DatagenParkLargeScenery(number);
    bool largePlaced = false;
    for (int r = 8; r < OwnedY1 - OwnedY0 && !largePlaced; r++)
        for (int side : {-1, 1}) {
            const int y = EntryRow + side * r;
            if (y <= OwnedY0 || y >= OwnedY1 || largePlaced) continue;
            for (int x = EntryX0; x <= EntryX1 && !largePlaced; x++) {
                const LargeSceneryType& lt = LargeSceneryTypes[large];
                const uint8_t direction = (uint8_t)(Hash(x, y, 3) & 3);
                bool free = true;
                for (int i = 0; i < lt.tileCount && free; i++) {
                    // The tiles it covers turned as it will be.
                    int32_t dx = lt.tiles[i].dx, dy = lt.tiles[i].dy;
                    LargeSceneryOffsetRotate(dx, dy, direction);
                    free = TileFree(x + dx / 32, y + dy / 32) && x + dx / 32 >= EntryX0 && x + dx / 32 <= EntryX1;
                }
                if (!free) continue;
                LargeSceneryPlaceParams p{(int16_t)(x * 32), (int16_t)(y * 32), large, direction, {6, 0x19}};
                largePlaced = GameCommandExecute(GameCommandLargeSceneryPlace, DatagenCommandFlags, &p) != GameCommandFailure;
            }
        }
    placed += largePlaced;
    // The design's woods and marshes, and willows along a lake's shore.
    for (int y = 1; y < MapSize - 1; y++)
        for (int x = 1; x < MapSize - 1; x++) {
            if (!TileFree(x, y)) continue;
            const uint32_t h = Hash(number, x, y);
            const DatagenLandUse use = DatagenLandUseAt(land, x, y);
            bool marsh = false, willows = false, woods = use == DatagenLandUse::Wood;
            for (const DatagenFeature& f : land.features) {
                marsh |= f.kind == DatagenFeatureKind::Marsh && DatagenFeatureCovers(f, x, y);
                // Woods climb the hills they cover.
                woods |= f.kind == DatagenFeatureKind::Woods && use == DatagenLandUse::Rough && DatagenFeatureCovers(f, x, y);
                if (!(f.flags & DatagenFeatureWillows)) continue;
                for (int n = 0; n < 4; n++) {
                    const int nx = x + (n == 0) - (n == 1), ny = y + (n == 2) - (n == 3);
                    willows |= DatagenWaterFeatureAt(land, nx, ny) == &f;
                }
            }
            if (marsh) {
                if (h % 100 < MarshShare) {
                    const uint8_t plant = h & 0x100 ? Bullrushes : Shrubs[(h >> 9) % sizeof Shrubs];
                    for (uint8_t q = 0; q < 4; q++)
                        if (((h >> (16 + q)) & 1) && Small(x, y, q, plant)) placed++;
                }
            } else if (woods && h % 100 < WoodsShare) {
                const uint8_t tree = land.trees == DatagenTrees::Pines ? Pines[(h >> 8) % sizeof Pines]
                                                                       : Trees[(h >> 8) % sizeof Trees];
                if (Small(x, y, 0, tree)) placed++;
            } else if (willows && h % 100 < WillowShare && Small(x, y, 0, WeepingWillow)) {
                placed++;
            }
        }
    for (int y = 0; y < MapSize; y++)
        for (int x = 0; x < MapSize; x++)
            if (MapElement* e = SurfaceFind(x * 32, y * 32)) SurfaceOwnershipSet(*e, ownership[y][x]);
    return placed;
}
