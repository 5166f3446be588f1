// The park window. Not built yet: it does not open, so neither does its
// objective page at the start of a scenario.
#include "park/Park.h"

void ParkWindowOpen() {}
void ParkObjectiveWindowShow() {}
