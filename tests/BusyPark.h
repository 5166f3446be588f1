// A busy park built through the game's own commands, for the determinism
// tests and the tick benchmark: rows of running wooden coasters, stalls
// facing the streets, a street grid to the gate, and guests placed on the
// streets with arrivals off (no spawn point).
#pragma once
#include <cstring>
#include <string>
#include "datagen/Datagen.h"
#include "datagen/DatagenCommands.h"
#include "engine/Date.h"
#include "engine/GameState.h"
#include "world/MapAnimation.h"
#include "engine/MapElementStore.h"
#include "engine/SpriteStore.h"
#include "park/Park.h"
#include "park/ParkCommands.h"
#include "people/Guest.h"
#include "people/Person.h"
#include "rides/Ride.h"
#include "world/Entrance.h"
#include "world/Footpath.h"
#include "engine/PathElement.h"
#include "world/Surface.h"

namespace busy_park {

// Coaster cells: the ring's 10 x 10 tiles, its entrance row, a queue or path
// row and the street row; a street column between the cells.
constexpr int CellW = 12, CellH = 13, OriginX = 4, OriginY = 2, CellsAcross = 10;
constexpr uint8_t Land = 8;  // land and path height
constexpr uint8_t PathTarmac = 1;

struct Size {
    int coasters;  // at most 60
    int stalls;    // at most coasters
    int guests;
};

inline int CellX(int cell) { return OriginX + CellW * (cell % CellsAcross); }
inline int CellY(int cell) { return OriginY + CellH * (cell / CellsAcross); }
inline int StreetRow(int row) { return OriginY + CellH * row + CellH - 1; }
inline int StreetColumn(int column) { return OriginX - 1 + CellW * column; }  // column 0: west of the cells

inline bool Run(uint8_t command, void* params, int x, int y, std::string& error) {
    return DatagenCommandRun(command, params, x * 32, y * 32, &error);
}

inline bool PathPlace(int x, int y, uint8_t type, std::string& error) {
    FootpathPlaceParams p{static_cast<int16_t>(x * 32), static_cast<int16_t>(y * 32), Land, 0, type, 0};
    return Run(GameCommandFootpathPlace, &p, x, y, error);
}

// The streets' tiles, in the order guests are spread over them.
inline int StreetTiles(int rows, int (*out)[2], int max) {
    int n = 0;
    const int east = StreetColumn(CellsAcross);
    for (int r = 0; r < rows; ++r)
        for (int x = StreetColumn(0); x <= east && n < max; ++x) out[n][0] = x, out[n][1] = StreetRow(r), ++n;
    for (int c = 0; c <= CellsAcross; ++c)
        for (int y = OriginY; y < StreetRow(rows - 1) && n < max; ++y)
            if ((y - OriginY) % CellH != CellH - 1) out[n][0] = StreetColumn(c), out[n][1] = y, ++n;
    return n;
}

// Builds the park into gGameState; false with a message on the first failure.
inline bool Build(const Size& size, std::string& error) {
    std::memset(&gGameState, 0, sizeof gGameState);
    static const MapElement flat = {0x00, MapElementFlagLast, Land, Land, {0, 0, 0, SurfaceLandOwned}};
    for (int i = 0; i < MapTileCount; ++i) gGameState.elementPool[i] = flat;
    for (int i = MapTileCount; i < ElementPoolSize; ++i) std::memset(&gGameState.elementPool[i], 0xFF, 8);
    MapRebuildTileIndex();
    DateReset();
    MapAnimationsReset();
    RidesReset();
    SpritesReset();
    gGameState.randomState[0] = 0x2468ace0;
    gGameState.randomState[1] = 0x13579bdf;
    ParkRecord& park = gGameState.park;
    park.cash = 100000000;
    park.entranceX = GameCommandNoPosition;
    park.spawnPoints[0] = {0xFFFF, 0, 0, 0};
    park.spawnPoints[1] = {0xFFFF, 0, 0, 0};

    DatagenCommandScope commands;
    const int rows = (size.coasters + CellsAcross - 1) / CellsAcross;
    if (rows < 1 || rows * CellH + OriginY >= MapSize - 1) {
        error = "park size out of range";
        return false;
    }
    // The gate on the west end of the first street, guests walking in towards +x.
    ParkEntrancePlaceParams gate{static_cast<int16_t>((StreetColumn(0) - 1) * 32),
                                 static_cast<int16_t>(StreetRow(0) * 32), Land, 2};
    if (!Run(GameCommandParkEntrancePlace, &gate, StreetColumn(0) - 1, StreetRow(0), error)) return false;
    for (int c = 0; c < size.coasters; ++c) {
        const int x0 = CellX(c), y0 = CellY(c);
        if (!DatagenCoasterBuild(x0, y0, Land, error)) return false;
        // The stall faces the street (+y) beside the coaster's queue.
        if (c < size.stalls && !DatagenStallBuild(x0 + 7, y0 + 11, Land, 1, error)) return false;
    }
    for (int c = 0; c < size.coasters; ++c) {
        const int x0 = CellX(c), y0 = CellY(c);
        if (!PathPlace(x0 + DatagenCoasterEntranceDx, y0 + 11, FootpathTypeQueue, error)) return false;
        if (!PathPlace(x0 + DatagenCoasterExitDx, y0 + 11, PathTarmac, error)) return false;
    }
    static int tiles[4096][2];
    const int streetTiles = StreetTiles(rows, tiles, 4096);
    for (int i = 0; i < streetTiles; ++i)
        if (!PathPlace(tiles[i][0], tiles[i][1], PathTarmac, error)) return false;
    ParkSetOpenParams open{1};
    if (!Run(GameCommandParkSetOpen, &open, gate.x / 32, gate.y / 32, error)) return false;

    park.guestInitialCash = 0;  // 500 each
    for (int i = 0; i < size.guests; ++i) {
        // Spread evenly over the streets, a few to a tile.
        const int t = static_cast<int>((static_cast<int64_t>(i) * 7919) % streetTiles);
        const int tx = tiles[t][0], ty = tiles[t][1];
        Sprite* s = GuestCreate(static_cast<int16_t>(tx * 32 + 8 + (i % 4) * 4), static_cast<int16_t>(ty * 32 + 16),
                                Land * 4);
        Person* p = s ? SpriteAsPerson(*s) : nullptr;
        if (!p) {
            error = "no room for the guests";
            return false;
        }
        p->outsidePark = 0;
        p->parkEntryTime = gGameState.scenarioTicks;
        p->nextTileX = static_cast<uint16_t>(tx * 32);
        p->nextTileY = static_cast<uint16_t>(ty * 32);
        p->nextTileZ = Land;
        p->nextTileSlope = 0;
        p->destinationX = static_cast<uint16_t>(p->x);
        p->destinationY = static_cast<uint16_t>(p->y);
        p->walkDirection = static_cast<uint8_t>(i & 3);
        PersonStateChange(*p, PersonStateWalking);
    }
    park.guestsInPark = static_cast<uint16_t>(size.guests);
    park.guestsHeadingForPark = 0;
    return true;
}

}  // namespace busy_park
