// The ride list, new ride and demolish windows.
#pragma once
#include <cstdint>

// The ride list (opened by the toolbar).
void RideListWindowOpen();
extern uint8_t gRideListInformationType;  // what the second column shows, 0-7
// The rides the open list shows, in its order; returns how many.
int RideListWindowRides(uint8_t* out, int capacity);

// The new ride window: one tab per ride category, a card per invented type.
void NewRideWindowOpen();
// Makes the type the highlighted one of its category and shows that tab.
void NewRideWindowShowRideType(uint8_t rideType);
void NewRideWindowReset();
// What the window quotes for building the type: the first piece's price
// times the pieces it counts.
int32_t NewRideApproximateCost(uint8_t rideType);
extern uint8_t gNewRideTab;
extern uint8_t gNewRideHighlighted[6];  // per tab, 0xFF none

// Asks before demolishing the ride.
void RideDemolishWindowOpen(uint8_t ride);
