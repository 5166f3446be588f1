// Calls into rides Parts not built yet. Each goes when its owner lands.
#include "rides/Ride.h"
void RidesCheckEntranceExitPaths() {}
void RidesPayRunningCosts() {}
