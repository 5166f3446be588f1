// Calls into trackdraw Parts not built yet. Each goes when its owner lands.
#include "trackdraw/TrackPaint.h"
void FlatRideVehiclePaint(uint8_t, const TrackPaintContext&, int8_t, int8_t) {}
