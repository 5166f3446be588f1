#include "rides/RideHooks.h"

RideHooks gRideHooks;
