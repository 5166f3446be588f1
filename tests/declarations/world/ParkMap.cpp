/*
 * Empty definitions: ParkMapOpen is declared by ui/Toolbar.h, and ParkMapPicture by its own
 * header.
 */
#include "world/ParkMap.h"

void ParkMapOpen() {}
void ParkMapPicture() {}
