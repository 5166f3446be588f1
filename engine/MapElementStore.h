// The map element store: the element pool, the tile index and its upkeep.
#pragma once

void MapInit();
void ElementPoolCompactStep();
