// Map animations: elements that are redrawn every tick without moving.
#pragma once

void MapAnimationsReset();


void MapAnimationsUpdate();
