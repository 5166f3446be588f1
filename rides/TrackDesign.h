// Track designs: a ride recorded into the design buffer, the designs listed
// for a ride type, and placing the buffer's design on the map (command 46).
#pragma once
#include <cstdint>

struct TrackDesignPlaceParams {
    int16_t x;
    int16_t y;
    int16_t z;
    uint8_t direction;
};
int32_t TrackDesignPlaceCommand(uint16_t flags, TrackDesignPlaceParams* params);

// Fills the design buffer from a built ride; false when it has no track to
// record (or a maze lacks its station's entrance or exit).
bool TrackDesignCreateFromRide(uint8_t ride);

enum TrackDesignPlaceMode : uint8_t {
    TrackDesignPlacePreview = 0,  // the tiles shown as the map selection
    TrackDesignPlaceQuery = 1,    // cost
    TrackDesignPlaceBuild = 2,
    TrackDesignPlaceHeight = 3,   // how far it must be raised to clear the ground
};
// Lays the buffer's design for a ride at (x, y, z) turned by direction;
// returns the cost (or the height offset in mode 3), GameCommandFailure when
// any piece is refused.
int32_t TrackDesignPlaceTrack(int32_t x, int32_t y, int32_t z, uint8_t direction, uint8_t mode, uint8_t ride);
// The z at which the design stands on the tile holding (x, y).
int32_t TrackDesignGetPlaceHeight(int32_t x, int32_t y, uint8_t direction);

constexpr int TrackDesignNameListSize = 500;
constexpr int TrackDesignNameSize = 40;
// The stored designs fit for a ride type, with extension; an empty entry ends it.
// The ride the last applied placement created.
extern uint8_t gTrackDesignLastPlacedRide;
extern char gTrackDesignNameList[TrackDesignNameListSize + 1][TrackDesignNameSize];
// Fills the list for the type; returns how many.
int TrackDesignListBuild(uint8_t rideType);

