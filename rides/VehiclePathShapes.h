// The true shapes of the pieces a plain curve between their joints cannot
// follow: loops, half loops, corkscrews and in-line twists.
#pragma once
#include <cstdint>
#include "rides/VehiclePaths.h"

// Writes the local-frame (direction 0) path of a shaped piece, from its entry
// joint to its exit joint in unit steps with the attitude of each point; 0 for
// a piece without a shape of its own (or when out does not hold it).
int VehiclePathShapeBuild(uint8_t trackType, VehiclePathPoint* out, int capacity);
