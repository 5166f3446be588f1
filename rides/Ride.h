// Rides: the per-tick update, running costs and breakdowns.
#pragma once

void RidesCheckEntranceExitPaths();
void RidesPayRunningCosts();
