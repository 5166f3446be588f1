// The park's table of calls up into the guests and staff.
#include "park/ParkHooks.h"

ParkHooks gParkHooks;
