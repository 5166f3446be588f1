// What the park views mark on the land for the player.
#include "render/MapSelection.h"

MapSelection gMapSelection;
uint16_t gStaffPatrolHighlight = 0xFFFF;
