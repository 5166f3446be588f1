#include "park/ParkHooks.h"

ParkHooks gParkHooks;
