// What the map needs of the people and rides above it; filled by the game,
// null (the neutral answer) while it is not running.
#pragma once
#include <cstdint>

// What a sign shows of a ride.
struct RideSignInfo {
    uint16_t name;  // StringId
    uint32_t nameArguments;
    bool open;      // open and not broken down
};

struct WorldHooks {
    // Persons sitting on benches at the tile and height get up.
    void (*personsStandUpAt)(int32_t x, int32_t y, int32_t z);
    // False for a free ride record.
    bool (*rideSignGet)(uint8_t ride, RideSignInfo& info);
    // Whether the last rides' update found what rideSignGet tells otherwise
    // than the one before, bar the name (a ride opened, closed, broke down,
    // was mended, built or removed); asking clears it.
    bool (*rideSignsChanged)();
    // Highest support of the ride's type, in land steps (255: no limit).
    uint8_t (*rideMaxSupportHeight)(uint8_t ride);
    // The tile (x | y << 8) and height of a station's entrance; false when
    // the ride is free or the station has none.
    bool (*rideStationEntrance)(uint8_t ride, uint8_t station, uint16_t& tile, uint8_t& height);
    // The sides of a track piece's tile that paths may join (bits 0-3), bit 5 when any.
    uint8_t (*trackTileFlags)(uint8_t trackType, uint8_t tileIndex);
};
extern WorldHooks gWorldHooks;
