// A flat owned map at land height 4 (z 16), the game's command table and
// helpers to place and find track pieces.
#pragma once
#include <gtest/gtest.h>
#include <cstring>
#include "engine/GameCommand.h"
#include "engine/GameFlags.h"
#include "engine/GameState.h"
#include "engine/MapElementStore.h"
#include "engine/SpriteStore.h"
#include "game/GameCommandTable.h"
#include "park/Park.h"
#include "rides/Ride.h"
#include "rides/RideCommands.h"
#include "rides/Track.h"
#include "rides/TrackCommands.h"
#include "rides/TrackElement.h"
#include "rides/TrackGeometry.h"
#include "rides/TrackPieceData.h"
#include "world/Footpath.h"
#include "world/ParkFlags.h"
#include "world/Surface.h"

// Each test starts from a zeroed game state with every tile flat, owned land at height Land. The
// full game command table is installed and the park has ample cash, so track commands run through
// the real command path.
class TrackFixture : public ::testing::Test {
public:
    // Land height 4 is z 16, because the map counts four z units per height step.
    static constexpr uint8_t Land = 4;

protected:
    // State is zeroed first because the map, rides, sprites and command table set up below all
    // write into it. Cash is set after the zeroing, so placement costs are not refused.
    void SetUp() override {
        std::memset(&gGameState, 0, sizeof gGameState);
        FlatMap();
        RidesReset();
        SpritesReset();
        GameCommandTableInstall();
        gGameCommandNesting = 0;
        gGameCommandErrorText = StringIdNone;
        gPauseFlags = 0;
        gGameState.park.cash = 10000000;
        FootpathQueueRidesClear();
    }

    static void FlatMap() {
        // One surface element per tile, flagged as the last of its run, with base and clearance
        // both at Land and the land marked owned.
        static const MapElement flat = {0x00, MapElementFlagLast, Land, Land, {0, 0, 0, SurfaceLandOwned}};
        for (int i = 0; i < MapTileCount; ++i) gGameState.elementPool[i] = flat;
        // Pool slots past the one surface element per tile get their first 8 bytes set to 0xFF.
        for (int i = MapTileCount; i < ElementPoolSize; ++i) std::memset(&gGameState.elementPool[i], 0xFF, 8);
        // An ASSERT here returns only from FlatMap, not from the calling test.
        ASSERT_TRUE(MapRebuildTileIndex());
    }

    static uint8_t Create(uint8_t type) {
        RideCreateParams p{type, 0xEE};
        // The command writes the new ride's index into p.newRide. EXPECT rather than ASSERT lets
        // the function still return it after a failure.
        EXPECT_EQ(GameCommandExecute(GameCommandRideCreate, GameCommandFlagApply, &p), 0);
        return p.newRide;
    }

    // Coordinates are narrowed to int16_t. The return value is the command's result, which is 0 on
    // success, as Create expects. The flags argument lets a caller run the command with other
    // flags than apply.
    static int32_t Place(uint8_t ride, uint8_t type, uint8_t dir, int32_t x, int32_t y, int32_t z, uint8_t chain = 0,
                         uint16_t flags = GameCommandFlagApply, uint8_t speed = 0) {
        TrackPlaceParams p{static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(z), ride, type,
                           dir, chain, speed};
        return GameCommandExecute(GameCommandTrackPlace, flags, &p);
    }
    static int32_t Remove(uint8_t type, uint8_t dir, int32_t x, int32_t y, int32_t z, uint8_t tile = 0) {
        TrackRemoveParams p{static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(z), type, tile,
                            dir};
        return GameCommandExecute(GameCommandTrackRemove, GameCommandFlagApply, &p);
    }
    // Walks the tile's run from its first element and returns the first track element at that base
    // height. It stops at the run's last element and returns nullptr if none matches.
    static MapElement* TrackAt(int32_t x, int32_t y, uint8_t base) {
        MapElement* e = MapGetTileElements(x, y);
        for (; e != nullptr; ++e) {
            if (TrackElementIs(*e) && e->baseHeight == base) return e;
            if (MapElementRunEnds(e)) break;
        }
        return nullptr;
    }
};

// The same map as an open park with cash to spare, in fine warm weather
// (nothing refused for rain or cold), for rides built and run with guests.
class OpenParkFixture : public TrackFixture {
protected:
    // ParkReset runs after the base set-up. Cash, the open flag and the weather are written after
    // it, so they keep these values whatever ParkReset sets.
    void SetUp() override {
        TrackFixture::SetUp();
        ParkReset();
        gGameState.park.cash = 100000000;
        gGameState.park.flags |= ParkFlagOpen;
        gGameState.weather.temperature = 24;
        gGameState.weather.rainLevel = 0;
    }
    static int32_t Run(uint16_t command, void* params) {
        return GameCommandExecute(command, GameCommandFlagApply, params);
    }
};
