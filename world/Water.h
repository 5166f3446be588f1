// Water: the water level held by each tile's surface.
#pragma once

void WaterInitLevels();
