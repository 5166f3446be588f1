// The stand-in images of the flat rides, ships, the wheel, the bumper cars'
// arena and the boat hire's course, by group.
#pragma once
#include "datagen/DatagenImageSet.h"
#include "datagen/DatagenSolid.h"

// The drawing area every group shares (large: one is enough).
Solid& DatagenSolidArea();

// Floors and fences of the flat-ride bases, the bumper cars' arena, the boat
// course and its docks.
void DatagenFlatBaseImagesSet(ImageSet& set);
// The swinging ships, the Ferris wheel and the motion simulator.
void DatagenSwingAndWheelImagesSet(ImageSet& set);
// The moving parts of the rides on a 3 x 3 base.
void DatagenFlatRide3x3ImagesSet(ImageSet& set);
