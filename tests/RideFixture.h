// A flat map at land height 8 with every ride record free, and helpers to
// lay single-tile track pieces and set what the next random draw returns.
#pragma once
#include <gtest/gtest.h>
#include <bit>
#include <cstring>
#include "engine/GameState.h"
#include "engine/MapElementStore.h"
#include "rides/Ride.h"
#include "world/Surface.h"

// Resets the global game state before each test to a flat map where every tile holds one owned
// surface element at height Land, then rebuilds the tile index and resets the rides. Tests then
// set up rides with MakeRide, place track pieces with AddTrack (which inserts through AddElement),
// find them again with FindTrack, and fix the next random draw with RandomWillReturn. Every helper
// writes straight into gGameState, so SetUp must run first.
class RideFixture : public ::testing::Test {
public:
    static constexpr uint8_t Land = 8;

protected:
    void SetUp() override {
        // Zeroing the whole state first means any field not set below starts at zero in every
        // test.
        std::memset(&gGameState, 0, sizeof gGameState);
        static const MapElement flat = {0x00, MapElementFlagLast, Land, Land, {0, 0, 0, SurfaceLandOwned}};
        for (int i = 0; i < MapTileCount; ++i) gGameState.elementPool[i] = flat;
        for (int i = MapTileCount; i < ElementPoolSize; ++i) std::memset(&gGameState.elementPool[i], 0xFF, 8);
        // If the index cannot be rebuilt, SetUp stops and the test fails before its body runs.
        ASSERT_TRUE(MapRebuildTileIndex());
        RidesReset();
    }

public:
    // RandomNext returns the state's first word turned right by 3.
    static void RandomWillReturn(uint32_t value) { gGameState.randomState[0] = std::rotl(value, 3); }

    static Ride& MakeRide(uint8_t index, uint8_t type, uint8_t status = RideStatusOpen) {
        Ride& r = gGameState.rides[index];
        r.type = type;
        r.status = status;
        // Each station starts with no start, entrance or exit tile, so a test adds only the ones
        // it needs.
        for (int s = 0; s < RideStationCount; s++) {
            r.stationStarts[s] = r.stationEntrances[s] = r.stationExits[s] = RideTileNone;
        }
        for (uint16_t& t : r.trainHeads) t = 0xFFFF;
        r.excitement = r.intensity = r.nausea = RideRatingNone;
        r.value = RideValueNone;
        r.runningCost = 0xFFFF;
        r.musicStyle = 0xFF;
        r.lastBreakdownType = 0xFF;
        r.reliability = 0x64FF;
        return r;
    }

    // Tile coordinates become map units by multiplying by 32. The kind sits above the two
    // direction bits, so kind 1 with dir 2 gives 6. The four data bytes are zeroed so callers set
    // only what they need.
    static MapElement* AddElement(int tx, int ty, uint8_t kind, uint8_t dir, uint8_t base, uint8_t clearance) {
        MapElement* e = MapElementInsert(tx * 32, ty * 32, base, 0);
        EXPECT_NE(e, nullptr);
        e->typeDirection = static_cast<uint8_t>(kind << 2 | dir);
        e->clearanceHeight = clearance;
        std::memset(e->data, 0, 4);
        return e;
    }
    static MapElement* AddTrack(int tx, int ty, uint8_t dir, uint8_t piece, uint8_t ride, uint8_t base = Land,
                                uint8_t clearance = Land + 2) {
        MapElement* e = AddElement(tx, ty, MapElementTypeTrack, dir, base, clearance);
        e->data[0] = piece;
        e->data[3] = ride;
        return e;
    }
    // Walks the tile's run from its first element and returns the first track element at base. It
    // returns null once the run's last element is passed with no match.
    static MapElement* FindTrack(int tx, int ty, uint8_t base = Land) {
        MapElement* e = MapGetTileElements(tx * 32, ty * 32);
        for (;; ++e) {
            if (MapElementTypeOf(*e) == MapElementTypeTrack && e->baseHeight == base) return e;
            if (MapElementRunEnds(e)) return nullptr;
        }
    }
};
