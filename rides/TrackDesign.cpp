// Track designs: the stored designs and placing one. Not built yet: no
// design is ever found, and the place command refuses.
#include "rides/TrackDesign.h"
#include "engine/GameCommand.h"

int32_t TrackDesignPlaceCommand(uint16_t, TrackDesignPlaceParams*) { return GameCommandNotBuilt(); }
int TrackDesignListBuild(uint8_t) { return 0; }
void TrackDesignListWindowOpen(uint8_t) {}
