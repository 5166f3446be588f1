// The moving parts of flat rides: what every painter does around its images
// (finding its car, making a click on the part pick the car), the colours it
// reads, and the painters by ride type.
#pragma once
#include <cstdint>
#include "trackdraw/TrackPaint.h"

struct Vehicle;

// A painter's hold on its car: found only when the ride has trains and the
// train's head is a car of this ride; while held, the images it adds show the
// car. End puts the element and the interaction kind back.
class FlatRideCar {
public:
    FlatRideCar(const TrackPaintContext& context, uint8_t train);
    ~FlatRideCar();
    FlatRideCar(const FlatRideCar&) = delete;
    FlatRideCar& operator=(const FlatRideCar&) = delete;
    const Vehicle* Get() const { return car_; }

private:
    const Vehicle* car_;
    void* keptElement_;
    uint8_t keptKind_;
};

// Colour bits of the ride's vehicle colour word of a train (body, trim).
uint32_t FlatRideVehicleColours(const Ride& ride, uint8_t train);
// Colour bits of seats k and k + 1 of a car.
uint32_t FlatRideSeatColours(const Vehicle& car, uint8_t k);
// Colour bits of two colour numbers (first and second remap colour).
uint32_t FlatRideColourPair(uint8_t first, uint8_t second);

// A painter: the context of the tile routine, the offset (a, b) from the tile
// to the part's centre, the part.
using FlatRidePainter = void (*)(const TrackPaintContext& context, int8_t a, int8_t b, uint8_t part);
void SwingingShipVehiclePaint(const TrackPaintContext& c, int8_t a, int8_t b, uint8_t part);
void SwingingInverterShipVehiclePaint(const TrackPaintContext& c, int8_t a, int8_t b, uint8_t part);
void FerrisWheelVehiclePaint(const TrackPaintContext& c, int8_t a, int8_t b, uint8_t part);
void MotionSimulatorVehiclePaint(const TrackPaintContext& c, int8_t a, int8_t b, uint8_t part);
void MerryGoRoundVehiclePaint(const TrackPaintContext& c, int8_t a, int8_t b, uint8_t part);
void Cinema3DVehiclePaint(const TrackPaintContext& c, int8_t a, int8_t b, uint8_t part);
void GravitronVehiclePaint(const TrackPaintContext& c, int8_t a, int8_t b, uint8_t part);
void SpaceRingsVehiclePaint(const TrackPaintContext& c, int8_t a, int8_t b, uint8_t part);
void ScrambledEggsVehiclePaint(const TrackPaintContext& c, int8_t a, int8_t b, uint8_t part);
void HauntedHouseVehiclePaint(const TrackPaintContext& c, int8_t a, int8_t b, uint8_t part);

// What the painters read from their car, each kept within its images: the
// frame comes from the park file.
uint8_t SwingingShipFrame(int8_t swing, uint8_t orientation);             // 0-18
uint32_t SwingingInverterShipImage(int8_t swing, uint8_t orientation);    // the image number
uint8_t MotionSimulatorFrame(const Vehicle* car);
uint8_t MerryGoRoundTurn(const Vehicle* car);                            // 0-127, with the view
bool MerryGoRoundRiderFrame(uint8_t turn, uint8_t seat, uint32_t* frame);  // false: hidden
uint8_t GravitronStep(const Vehicle* car);                               // 0-47
uint32_t ScrambledEggsPlace(const Vehicle* car, uint8_t orientation);    // 0-215

// The gravitron's arm: the height (z units) and the reach along the arm of
// its gondola at each of the 48 lift steps.
constexpr int GravitronLiftSteps = 48;
extern const int8_t GravitronLift[GravitronLiftSteps];
extern const int8_t GravitronReach[GravitronLiftSteps];
