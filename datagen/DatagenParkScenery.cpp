// The stand-in parks' scenery: woods round the lake, trees and shrubs
// scattered over the open land, flower beds and a fountain by the gate,
// hedges along the entry path and one large object, all placed through the
// game's commands on tiles that nothing else uses.
#include "datagen/Datagen.h"
#include "datagen/DatagenCommands.h"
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
constexpr int OwnedX0 = DatagenOwnedX0, OwnedX1 = DatagenOwnedX1, OwnedY0 = DatagenOwnedY0, OwnedY1 = DatagenOwnedY1;
constexpr int EntryRow = 66, EntryX0 = 35, EntryX1 = 43;
constexpr uint16_t Quiet = GameCommandFlagApply | GameCommandFlagQuiet | GameCommandFlagGhost;

const uint8_t Trees[] = {0, 1, 2, 3, 15, 17, 18, 19, 25, 26, 29, 31, 33, 34, 38, 39, 40, 41, 102, 128, 130, 131};
const uint8_t Shrubs[] = {59, 60, 61, 62, 63, 64, 8, 9, 11, 12, 13};
const uint8_t Gardens[] = {57, 65, 66, 67, 68, 69, 70, 71};
const uint8_t LargeChoices[] = {4, 1, 5, 3, 2, 10};

uint32_t Hash(int a, int b, int c) {
    uint32_t h = (uint32_t)a * 2654435761u ^ (uint32_t)b * 40503u ^ (uint32_t)c * 97531u;
    h = (h ^ (h >> 15)) * 2246822519u;
    return h ^ (h >> 13);
}

// The middle of the map, where the view opens, is left open for building.
constexpr int MiddleX = 64, MiddleY = 64, MiddleReach = 10;

// A footpath that is not a queue line lies on the tile.
bool StreetAt(int x, int y) {
    for (const MapElement* e = MapGetTileElements(x * 32, y * 32); e; ++e) {
        if (PathIs(*e) && !PathIsQueue(*e)) return true;
        if (MapElementRunEnds(e)) break;
    }
    return false;
}

// Only the land lies on the tile, dry, and not in the open middle nor on a
// street's verge, which is kept clear for the player's stalls.
bool TileFree(int x, int y) {
    if (x >= MiddleX - MiddleReach && x <= MiddleX + MiddleReach && y >= MiddleY - MiddleReach &&
        y <= MiddleY + MiddleReach)
        return false;
    const MapElement* e = MapGetTileElements(x * 32, y * 32);
    if (!e || !MapElementRunEnds(e)) return false;
    if (StreetAt(x - 1, y) || StreetAt(x + 1, y) || StreetAt(x, y - 1) || StreetAt(x, y + 1)) return false;
    return MapElementTypeOf(*e) == MapElementTypeSurface && SurfaceWaterLevelGet(*e) == 0;
}

bool Small(int x, int y, uint8_t quarter, uint8_t type) {
    SmallSceneryPlaceParams p{(int16_t)(x * 32), (int16_t)(y * 32), quarter, type};
    return GameCommandExecute(GameCommandSmallSceneryPlace, Quiet, &p) != GameCommandFailure;
}

bool Wall(int x, int y, uint8_t edge, uint8_t type) {
    WallPlaceParams p{(int16_t)(x * 32), (int16_t)(y * 32), edge, type, 0};
    return GameCommandExecute(GameCommandWallPlace, Quiet, &p) != GameCommandFailure;
}

}  // namespace

uint8_t DatagenParkLargeScenery(int number) { return LargeChoices[Hash(number, 7, 7) % sizeof LargeChoices]; }

int DatagenSceneryBuild(int number) {
    DatagenCommandScope commands;
    // Every item is on offer while the park is laid out; the scenario's start
    // leaves only what its research list has invented.
    std::memset(gGameState.park.scenerySetAvailable, 0xFF, sizeof gGameState.park.scenerySetAvailable);
    const DatagenLandFeatures f = DatagenLandFeaturesOf(number);
    int placed = 0;
    // Hedges along both sides of the entry path, and flower beds behind them.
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
    // One large object on open land.
    const uint8_t large = DatagenParkLargeScenery(number);
    bool largePlaced = false;
    for (int y = OwnedY0 + 4; y < OwnedY1 - 6 && !largePlaced; y += 3)
        for (int x = OwnedX1 - 8; x > OwnedX0 + 12 && !largePlaced; x -= 3) {
            const LargeSceneryType& lt = LargeSceneryTypes[large];
            const uint8_t direction = (uint8_t)(Hash(x, y, 3) & 3);
            bool free = true;
            for (int i = 0; i < lt.tileCount && free; i++) {
                // The tiles it covers turned as it will be.
                int32_t dx = lt.tiles[i].dx, dy = lt.tiles[i].dy;
                LargeSceneryOffsetRotate(dx, dy, direction);
                free = TileFree(x + dx / 32, y + dy / 32);
            }
            if (!free) continue;
            LargeSceneryPlaceParams p{(int16_t)(x * 32), (int16_t)(y * 32), large, direction, {6, 0x19}};
            largePlaced = GameCommandExecute(GameCommandLargeSceneryPlace, Quiet, &p) != GameCommandFailure;
        }
    placed += largePlaced;
    // Woods round the lake, scattered trees and shrubs elsewhere.
    for (int y = OwnedY0; y <= OwnedY1; y++)
        for (int x = OwnedX0; x <= OwnedX1; x++) {
            if (!TileFree(x, y)) continue;
            const int dx = x - f.lakeX, dy = y - f.lakeY;
            const int d2 = dx * dx + dy * dy, r = f.lakeRadius;
            const uint32_t h = Hash(number, x, y);
            const bool wood = d2 > (r + 1) * (r + 1) && d2 <= (r + 5) * (r + 5);
            if ((wood && h % 100 < 45) || h % 100 < 5) {
                if (Small(x, y, 0, Trees[(h >> 8) % sizeof Trees])) placed++;
            } else if (h % 100 < 9) {
                const uint8_t shrub = Shrubs[(h >> 8) % sizeof Shrubs];
                for (uint8_t q = 0; q < 4; q++)
                    if (((h >> (16 + q)) & 1) && Small(x, y, q, shrub)) placed++;
            }
        }
    return placed;
}
