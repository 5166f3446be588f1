// What rides need of the guests and staff above them, and what the ride
// model needs of the ride windows beside it (which it otherwise only marks
// through the window manager); filled by the game, null (the neutral answer)
// while it is not running.
#pragma once
#include <cstdint>

struct Person;
struct Sprite;
struct TrackPosition;

// The guest lists a ride window opens.
enum RideGuestList : uint8_t {
    RideGuestListOnRide = 0,
    RideGuestListQueuing = 1,
    RideGuestListThinking = 2,
};

struct RideHooks {
    // Riders are put out at the ride's exit.
    void (*ejectPersonsAtExit)(uint8_t ride);
    void (*personsRemoveFromQueues)(uint8_t ride);
    void (*guestsForgetRide)(uint8_t ride);
    // A rider leaves the car for the station.
    void (*riderUnload)(Person& rider);
    void (*personRemove)(Person& person);
    void (*slideAdvance)(uint16_t sprite);
    // The person's name as a text id with its arguments; 0 without a name.
    uint16_t (*personNameText)(const Sprite& person, uint8_t* args);
    // Sends the nearest free mechanic to the station whose exit is at x, y;
    // the mechanic's sprite index, or 0xFFFF when none came.
    uint16_t (*mechanicCall)(uint8_t ride, uint8_t station, int32_t x, int32_t y, bool inspection);
    // Whether the ride's mechanic is still on the way (or, arrived, at work).
    bool (*mechanicStillComing)(uint16_t mechanic, uint8_t ride, bool arrived);
    void (*personWindowOpen)(Sprite& person);
    // The park's side of a demolished ride: its campaigns end.
    void (*campaignsEndForRide)(uint8_t ride);
    // Whether rides without an item are free (the park charges admission, or
    // the objective is to build the best ride).
    bool (*parkRidesFree)();
    void (*guestListOpen)(uint8_t list, uint8_t ride);

    // The ride windows.
    // Shows the train of the vehicle in its ride's window (a crash).
    void (*vehicleWindowOpen)(Sprite& vehicle);
    // Closes the construction window when it is working on this ride.
    void (*constructionWindowClose)(uint8_t ride);
    // Removes the construction window's ghost piece of this ride; true when
    // there was one.
    bool (*constructionGhostRemove)(uint8_t ride);
    // After a failed opening: shows the player where (null for no place).
    void (*openFailureShow)(uint8_t ride, uint16_t error, const TrackPosition* where);
    // A ride was renamed: the ride list sorts itself again.
    void (*rideListResort)();
};
extern RideHooks gRideHooks;
