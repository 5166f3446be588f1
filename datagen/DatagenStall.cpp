// The stalls of the stand-in parks: one tile beside a path, built and opened
// through the ride and track commands.
#include "datagen/Datagen.h"
#include "datagen/DatagenCommands.h"
#include "datagen/DatagenRides.h"
#include "rides/RideCommands.h"
#include "engine/RideRecord.h"
#include "rides/RideTables.h"
#include "rides/TrackCommands.h"

bool DatagenStallBuild(int x, int y, uint8_t height, uint8_t direction, std::string& error) {
    return DatagenStallOfTypeBuild(RideTypeDrinkStall, x, y, height, direction, error);
}

// Runs three commands in order (create, place the type's first track piece, open), each at the
// tile's world position, and returns false at the first one that fails, with error as that command
// left it.
bool DatagenStallOfTypeBuild(uint8_t type, int x, int y, uint8_t height, uint8_t direction, std::string& error) {
    RideCreateParams create{type, 0};
    // Tiles are 32 world units wide, so tile (3, 5) is commanded at (96, 160).
    const int32_t wx = x * 32, wy = y * 32;
    if (!DatagenCommandRun(GameCommandRideCreate, &create, wx, wy, &error)) return false;
    const uint8_t piece = (uint8_t)RideTypeTrackPreviewTable[type].firstPiece;
    // The height is multiplied by 4 for the track command, so height 2 places the piece at z 8.
    TrackPlaceParams p{(int16_t)wx, (int16_t)wy, (int16_t)(height * 4), create.newRide, piece, direction, 0, 0};
    if (!DatagenCommandRun(GameCommandTrackPlace, &p, wx, wy, &error)) return false;
    // Opens the ride whose number is read back from the create params.
    return DatagenRideOpen(create.newRide, wx, wy, error);
}

bool DatagenRideOpen(uint8_t ride, int32_t x, int32_t y, std::string& error) {
    RideSetStatusParams open{ride, RideStatusOpen};
    return DatagenCommandRun(GameCommandRideSetStatus, &open, x, y, &error);
}
