// The stalls', the kiosk's and the bathroom's look as solids: one model per
// ride type, built in the stall's own axes and turned into the view frame, so
// that every picture of a stall (its four directions on the map and the new
// ride window's card) shows its counter, awning and sign on the side it
// serves and plain walls on the others.
#pragma once
#include <cstdint>
#include "datagen/DatagenSolid.h"

// Where a stall model stands: the tile's middle at ground level in the view
// frame, a size (1: the tile's own 32 units), and the view-frame side the
// stall serves (0 -a, 1 +b, 2 +a, 3 -b: the rotated direction of its element).
struct StallPlace {
    Vec3 middle;
    float scale;
    uint8_t side;
};

// Draws the stall of a ride type, its structure no taller than boxHeight.
void StallModelDraw(Solid& s, const StallPlace& place, uint8_t rideType, int boxHeight);

// The bathroom's painter sorts it in two directions as a back part (the slab
// opposite its doors) and a front part. Whether a pixel of its drawing (at x,
// y from the solid's origin) goes to the back part: it lies beyond the line
// across the roof's middle. The two parts share no pixel, so they draw the
// same building in either order.
bool StallPixelIsBack(const StallPlace& place, int boxHeight, int x, int y);

// The height of a stall type's structure box, as its track painter gives it.
int StallBoxHeight(uint8_t rideType);

// Whether a palette index is one of the awning's light stripes: an ink that
// no other part of a stall is drawn in, so the awning can be found in a
// drawn frame.
bool StallAwningColourIs(uint8_t paletteIndex);
