// The flat rides' vehicle painters by ride type, and what they share: the
// car a painter shows (checked, since the ride's train slots come from the
// park file) and the colour bits they read.
#include "trackdraw/FlatRidePaint.h"
#include "engine/MapElement.h"
#include "render/ImageData.h"
#include "render/Paint.h"
#include "engine/RideRecord.h"
#include "engine/TrackElementBytes.h"
#include "rides/RideTables.h"
#include "rides/VehicleRecord.h"

namespace {

struct PainterRow {
    uint8_t rideType;
    FlatRidePainter painter;
};
constexpr PainterRow Painters[] = {
    {RideTypeSwingingShip, SwingingShipVehiclePaint},
    {RideTypeSwingingInverterShip, SwingingInverterShipVehiclePaint},
    {RideTypeMerryGoRound, MerryGoRoundVehiclePaint},
    {RideTypeFerrisWheel, FerrisWheelVehiclePaint},
    {RideTypeMotionSimulator, MotionSimulatorVehiclePaint},
    {RideTypeCinema3D, Cinema3DVehiclePaint},
    {RideTypeGravitron, GravitronVehiclePaint},
    {RideTypeSpaceRings, SpaceRingsVehiclePaint},
    {RideTypeScrambledEggs, ScrambledEggsVehiclePaint},
    {RideTypeHauntedHouse, HauntedHouseVehiclePaint},
};

}  // namespace

void FlatRideVehiclePaint(uint8_t rideType, const TrackPaintContext& context, int8_t a, int8_t b, uint8_t part) {
    for (const PainterRow& row : Painters)
        if (row.rideType == rideType) {
            row.painter(context, a, b, part);
            return;
        }
}

FlatRideCar::FlatRideCar(const TrackPaintContext& c, uint8_t train)
    : car_(nullptr), keptElement_(gPaintCurrentElement), keptKind_(gPaintCurrentKind) {
    if (c.ride == nullptr || c.element == nullptr || train >= RideTrainSlotCount) return;
    if (!(c.ride->flags & RideFlagTrainsExist)) return;
    Vehicle* car = VehicleGet(c.ride->trainHeads[train]);
    if (car == nullptr || car->ride != TrackElementRideGet(*c.element)) return;
    car_ = car;
    PaintInteractionSet(ViewportInteractionSprite, car);
}

FlatRideCar::~FlatRideCar() {
    if (car_ != nullptr) PaintInteractionSet(ViewportInteractionRide, keptElement_);
    else PaintInteractionSet(keptKind_, keptElement_);
}

// Colour numbers keep to their bit fields, as the cars' own painter does.
uint32_t FlatRideColourPair(uint8_t first, uint8_t second) {
    return ImageIdPrimaryColour(first & 0x1F) | ImageIdSecondaryColour(second & 0x1F);
}

uint32_t FlatRideVehicleColours(const Ride& ride, uint8_t train) {
    const uint16_t word = ride.vehicleColours[train < RideTrainSlotCount ? train : 0];
    return FlatRideColourPair(static_cast<uint8_t>(word), static_cast<uint8_t>(word >> 8));
}

uint32_t FlatRideSeatColours(const Vehicle& car, uint8_t k) {
    return FlatRideColourPair(car.riderColours[k & 31], car.riderColours[(k + 1) & 31]);
}
