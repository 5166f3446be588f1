// The map reset that every new park starts from.
#pragma once

// A new map: flat grass, a random landscape and the initial water.
void MapInit();
