// Fills the hook tables through which the map, rides and park reach the people
// above them, and the ride model the ride windows.
#include "game/SimHooks.h"
#include "park/Marketing.h"
#include "park/Award.h"
#include "park/Park.h"
#include "park/ParkHooks.h"
#include "people/Guest.h"
#include "people/GuestList.h"
#include "people/GuestNeeds.h"
#include "people/Person.h"
#include "people/Staff.h"
#include "rides/ConstructionWindow.h"
#include "rides/Ride.h"
#include "rides/RideHooks.h"
#include "rides/RideWindow.h"
#include "rides/Track.h"
#include "world/WorldHooks.h"

namespace {

// Moves a rider to the getting-off step of leaving the ride. The old state's leave routine runs
// before the fields change and the new state's enter routine runs after, so each sees its own
// state.
void RiderUnload(Person& p) {
    PersonStateLeave(p);
    p.state = PersonStateLeavingRide;
    p.subState = PersonRideStepGettingOff;
    PersonStateEnter(p);
}

// Maps the ride window's list choice to a guest list filter for that ride. Any other list value
// opens nothing.
void GuestListOpen(uint8_t list, uint8_t ride) {
    switch (list) {
    case RideGuestListOnRide: GuestListWindowOpenFiltered(GuestListFilterKindOnRide, ride); break;
    case RideGuestListQueuing: GuestListWindowOpenFiltered(GuestListFilterKindInQueue, ride); break;
    case RideGuestListThinking: GuestListWindowOpenFiltered(GuestListFilterKindAboutRide, ride); break;
    default: break;
    }
}

// Closes the marketing campaign window, then ends the campaigns tied to this ride.
void CampaignsEndForRide(uint8_t ride) {
    MarketingCampaignWindowClose();
    MarketingCampaignsEndForRide(ride);
}

// Creates a guest at the given map point and sets it entering the park in the given direction.
// When creation fails it returns null and starts nothing.
Sprite* GuestArrive(int16_t x, int16_t y, int16_t z, uint8_t direction) {
    Sprite* guest = GuestCreate(x, y, z);
    if (guest != nullptr) GuestStartEnteringPark(*guest, direction);
    return guest;
}

// Rides count as free when the park charges an entry fee or the objective is to build the best
// ride. A zero fee with any other objective gives false.
bool ParkRidesFree() { return ParkEntranceFeeGet() != 0 || ScenarioObjectiveTypeGet() == ObjectiveBuildBestRide; }

}  // namespace

// Members are assigned one at a time, so any member of these tables not named here keeps its
// earlier value.
void SimHooksInstall() {
    gWorldHooks.personsStandUpAt = PersonsStandUpAt;
    gWorldHooks.rideSignGet = RideSignGet;
    gWorldHooks.rideSignsChanged = RideSignsChangedTake;
    gWorldHooks.rideMaxSupportHeight = RideMaxSupportHeight;
    gWorldHooks.rideStationEntrance = RideStationEntranceFind;
    gWorldHooks.trackTileFlags = TrackElementTileFlags;

    // Rides reach the people on and around them, the windows they open and the park's free-rides
    // rule through these hooks.
    gRideHooks.ejectPersonsAtExit = RideEjectPersonsAtExit;
    gRideHooks.personsRemoveFromQueues = PersonsRemoveFromRideQueues;
    gRideHooks.guestsForgetRide = GuestsForgetRide;
    gRideHooks.riderUnload = RiderUnload;
    gRideHooks.personRemove = PersonRemove;
    gRideHooks.slideAdvance = PersonSlideAdvance;
    gRideHooks.personNameText = PersonGetNameText;
    gRideHooks.mechanicCall = StaffMechanicCall;
    gRideHooks.mechanicStillComing = StaffMechanicStillComing;
    gRideHooks.personWindowOpen = PersonWindowOpen;
    gRideHooks.campaignsEndForRide = CampaignsEndForRide;
    gRideHooks.parkRidesFree = ParkRidesFree;
    gRideHooks.guestListOpen = GuestListOpen;
    gRideHooks.vehicleWindowOpen = RideWindowOpenForVehicle;
    gRideHooks.constructionWindowClose = RideConstructionWindowClose;
    gRideHooks.constructionGhostRemove = ConstructionGhostRemoveForRide;
    gRideHooks.openFailureShow = RideOpenFailureShow;
    gRideHooks.rideListResort = RideListWindowResetSelection;

    // The park reaches guests and staff through these hooks: arrivals, coupons, target rides,
    // award counts, objective celebrations and the monthly wage total.
    gParkHooks.guestParkStatusGet = GuestParkStatusGet;
    gParkHooks.guestArrive = GuestArrive;
    gParkHooks.guestGiveCoupon = GuestGiveCoupon;
    gParkHooks.guestSetTargetRide = GuestSetTargetRide;
    gParkHooks.awardGuestsCount = GuestsCountAwardThoughts;
    gParkHooks.guestsCelebrateObjective = GuestsCelebrateObjective;
    gParkHooks.staffMonthlyWagesTotal = StaffMonthlyWagesTotal;
}
