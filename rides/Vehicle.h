// Vehicles and trains.
#pragma once
#include <cstdint>
#include "rides/Track.h"

struct Sprite;
struct Vehicle;
// The ride a vehicle belongs to.
uint8_t VehicleGetRide(const Sprite& vehicle);
// The 1-based position of the vehicle's train among the ride's trains.
uint16_t VehicleGetTrainNumber(const Sprite& vehicle);
// Every train head, in list order, once per tick.
void VehiclesUpdate();
// One train: test-run sampling, safety cut-out, its status handler, sounds.
void VehicleUpdate(Vehicle& head);
// Redraws the ride window when its main view follows this car's train.
void RideWindowInvalidateForVehicle(const Vehicle& car);
// The crashed train's riders are lost: news, reputation, guests removed.
void VehicleCrashRemoveRiders(Vehicle& head);

// Builds the ride's trains from its station piece; false (error 988 set by
// the caller) when not enough sprites are free. Changes nothing unless apply.
bool RideCreateTrains(uint8_t ride, const TrackPosition& station, bool apply);
void RideRemoveTrains(uint8_t ride);
void RideUpdateTrainLimits(uint8_t ride);
void RideApplyVehicleColours(uint8_t ride);
void RideChooseVehicleColours(uint8_t ride);
// Clears the test-run flag of every train head of the ride.
void RideTrainsClearTestRun(uint8_t ride);
// A loaded park's cars take their car types' screen-box sizes: a park saved
// by an earlier build keeps the smaller boxes of then, which mark less of
// the screen than the cars now draw. Their boxes are placed when the park is shown.
struct GameState;
void VehiclesBoxSizesRepair(GameState& state);
// The loaded block's check of the vehicle sprites on the train lists.
bool VehiclesStateValidate(const GameState& state);

// Swinging ships: the signed frame (the car's pitch byte) of step n of one
// swing at amplitude 0-3, or VehicleSwingFramesEnd past the swing's end. Each
// step is held for VehicleSwingFrameTicks ticks.
constexpr int8_t VehicleSwingFramesEnd = -128;
constexpr int VehicleSwingFrameTicks = 3;
int8_t VehicleSwingFrame(uint8_t carType, uint8_t amplitude, int step);

// What the ride update reads and changes of cars; cars are sprite indexes,
// a train is its head car.
enum VehicleStatus : uint8_t {
    VehicleStatusWaitingToDepart = 2,
    VehicleStatusDeparting = 3,
};
enum VehicleFlag : uint16_t {
    VehicleFlagHeldUp = 0x0040,
    VehicleFlagBrokenStop = 0x0080,
    VehicleFlagCarBroken = 0x0100,
    VehicleFlagTrainBroken = 0x0200,
};
uint8_t VehicleStatusGet(uint16_t car);
// Whether the train stands in its station taking riders: restraints open,
// not yet closing them to leave.
bool VehicleTrainLoading(uint16_t head);
uint16_t VehicleLapCountGet(uint16_t car);
// Bumper cars: the ticks of the heat so far.
uint16_t VehicleHeatTimeGet(uint16_t car);
// The first rider's sprite index, 0xFFFF without riders.
uint16_t VehicleFirstRiderGet(uint16_t car);
// The next car of the train, 0xFFFF after the last.
uint16_t VehicleNextCarGet(uint16_t car);
void VehicleFlagsChange(uint16_t car, uint16_t set, uint16_t clear);
uint8_t VehicleCarTypeGet(uint16_t car);
void VehiclePoweredSpeedSet(uint16_t car, uint8_t speed);

// What a guest boarding or leaving a car needs of it.
uint8_t VehicleCapacityGet(uint16_t car);        // bits 0-6 seats, bit 7 riders sit in pairs
uint8_t VehicleRidersAssignedGet(uint16_t car);
// Gives the next seat to the person; the car keeps its index and colour.
void VehicleSeatAssign(uint16_t car, uint8_t seat, uint16_t person, uint8_t colour);
// A rider sits down (seated count and mass up) or gets off from its seat
// (seat freed, seated count and mass down).
void VehicleRiderBoard(uint16_t car, uint8_t mass);
void VehicleRiderAlight(uint16_t car, uint8_t seat, uint16_t person, uint8_t mass);
