// Map animations: elements redrawn every tick.
#pragma once

void MapAnimationsUpdate();
