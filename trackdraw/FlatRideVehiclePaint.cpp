// The moving parts of the flat rides, each drawn by its ride type's painter.
// None is built yet: the bases are drawn without them.
#include "trackdraw/TrackPaint.h"

void FlatRideVehiclePaint(uint8_t, const TrackPaintContext&, int8_t, int8_t) {}
