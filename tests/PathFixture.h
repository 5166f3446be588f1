// A flat map at land height 8, every ride closed with no stations built,
// no park entrance, and the game's command table.
#pragma once
#include <gtest/gtest.h>
#include <cstring>
#include "engine/GameCommand.h"
#include "engine/GameFlags.h"
#include "engine/MapElementStore.h"
#include "game/GameCommandTable.h"
#include "rides/Ride.h"
#include "world/Surface.h"
#include <cstring>
#include "park/Park.h"
#include "rides/Ride.h"
#include "world/Surface.h"
#include "world/Entrance.h"
#include "rides/RideEntrance.h"
#include "world/Footpath.h"
#include "engine/PathElement.h"

// Fixture that rebuilds the whole game state before each test and then lays every tile as land.
// The helpers take tile coordinates and multiply them by 32 into world coordinates before calling
// the map store or a game command.
class PathFixture : public ::testing::Test {
public:
    // Every surface gets this as both its base and clearance height, and Path looks for a path at
    // this height unless told otherwise.
    static constexpr uint8_t Land = 8;

protected:

    void SetUp() override {
        // The state is zeroed first, so everything set afterwards is all that differs from zero.
        std::memset(&gGameState, 0, sizeof gGameState);
        // Each of the first MapTileCount pool slots gets a copy of this surface, flagged last, so
        // each tile's run starts as exactly that one element.
        static const MapElement flat = {0x00, MapElementFlagLast, Land, Land, {0, 0, 0, SurfaceLandOwned}};
        for (int i = 0; i < MapTileCount; ++i) gGameState.elementPool[i] = flat;
        // Pool slots past the tiles get 0xFF in their first 8 bytes instead of staying zero from
        // the memset. MapRebuildTileIndex then has to succeed over this pool.
        for (int i = MapTileCount; i < ElementPoolSize; ++i) std::memset(&gGameState.elementPool[i], 0xFF, 8);
        // A fatal failure in SetUp makes GoogleTest skip the test body.
        ASSERT_TRUE(MapRebuildTileIndex());
        for (int r = 0; r < RideCount; r++)
            for (uint8_t s = 0; s < 4; s++) {
                // Each ride's four stations are left with no entrance and no exit tile.
                RideStationEntranceSet((uint8_t)r, s, RideTileNone);
                RideStationExitSet((uint8_t)r, s, RideTileNone);
            }
        ParkEntranceSet({GameCommandNoPosition, 0, 0, 0});
        // Installing the table lets the helpers below reach the footpath and ride entrance
        // commands through GameCommandExecute.
        GameCommandTableInstall();
        gGameCommandNesting = 0;
        gGameCommandErrorText = StringIdNone;
        gPauseFlags = 0;
        // A large balance to pay for what the tests build.
        gGameState.park.cash = 1000000;
        FootpathQueueRidesClear();
    }

    // After SetUp the first element of a tile's run is its surface.
    static MapElement* Surface(int tx, int ty) { return MapGetTileElements(tx * 32, ty * 32); }

    // Walks the tile's run and stops at the element flagged as ending it. It returns the first
    // element that matches both type and base height, or null if the tile has no run or nothing
    // matches.
    static MapElement* Find(int tx, int ty, uint8_t type, uint8_t base) {
        MapElement* e = MapGetTileElements(tx * 32, ty * 32);
        if (!e) return nullptr;
        for (;; ++e) {
            if (MapElementTypeOf(*e) == type && e->baseHeight == base) return e;
            if (MapElementRunEnds(e)) return nullptr;
        }
    }
    static MapElement* Path(int tx, int ty, uint8_t base = Land) { return Find(tx, ty, MapElementTypePath, base); }

    static int32_t PlacePath(int tx, int ty, uint8_t h, uint8_t type = 1, uint8_t slope = 0, uint8_t addition = 0,
                             uint16_t flags = GameCommandFlagApply) {
        // x and y are world coordinates, so tile (3, 4) becomes (96, 128).
        FootpathPlaceParams p{(int16_t)(tx * 32), (int16_t)(ty * 32), h, slope, type, addition};
        // The flags pass straight to GameCommandExecute, and the helper returns whatever it
        // returns.
        return GameCommandExecute(GameCommandFootpathPlace, flags, &p);
    }
    static int32_t RemovePath(int tx, int ty, uint8_t h, uint16_t flags = GameCommandFlagApply) {
        FootpathRemoveParams p{(int16_t)(tx * 32), (int16_t)(ty * 32), h};
        return GameCommandExecute(GameCommandFootpathRemove, flags, &p);
    }
    static int32_t PlaceEntrance(int tx, int ty, uint8_t ride, uint8_t isExit, uint8_t d, uint16_t station = 0,
                                 uint16_t flags = GameCommandFlagApply) {
        RideEntrancePlaceParams p{(int16_t)(tx * 32), (int16_t)(ty * 32), ride, isExit, d, station};
        return GameCommandExecute(GameCommandRideEntrancePlace, flags, &p);
    }
    static int32_t RemoveEntrance(int tx, int ty, uint8_t ride, uint8_t station = 0,
                                  uint16_t flags = GameCommandFlagApply) {
        RideEntranceRemoveParams p{(int16_t)(tx * 32), (int16_t)(ty * 32), ride, station};
        return GameCommandExecute(GameCommandRideEntranceRemove, flags, &p);
    }
    // Writes a path element directly, without connecting it.
    static MapElement* RawPath(int tx, int ty, uint8_t type, uint8_t edges, uint8_t base = Land) {
        // Unlike the command helpers, this neither charges nor joins neighbours. Its clearance is
        // base + 8, and the type goes in the high nibble of data[0], leaving the low nibble (the
        // slope in the painting fixture) at zero.
        MapElement* e = MapElementInsert(tx * 32, ty * 32, base, 0x0F);
        e->typeDirection = MapElementTypePath << 2;
        e->clearanceHeight = (uint8_t)(base + 8);
        e->data[0] = (uint8_t)(type << 4);
        e->data[1] = 0;
        e->data[2] = edges;
        e->data[3] = 0xFF;
        return e;
    }
};
