// The rides' table of calls up into the guests and staff.
#include "rides/RideHooks.h"

RideHooks gRideHooks;
