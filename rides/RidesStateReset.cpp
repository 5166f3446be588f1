// The rides folder's run-time state put back, through each owner's reset.
#include "rides/RidesStateReset.h"
#include "rides/ConstructionWindow.h"
#include "rides/Maze.h"
#include "rides/NewRideWindow.h"
#include "rides/Ride.h"
#include "rides/TrackDesign.h"

void RidesStateReset() {
    RideSignStatesReset();
    gTrackConstruction = {};
    gMazeCursor = {};
    gTrackDesignLastPlacedRide = 0xFF;  // none
    gRideListInformationType = 0;
}
