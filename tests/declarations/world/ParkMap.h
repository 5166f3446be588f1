// Declares what its own folder defines.
#pragma once

void ParkMapPicture();
