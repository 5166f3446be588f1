// The pictures of a ride's train that the Vehicle and Colours pages show:
// its cars side by side in their colours.
#include "rides/RideWindowPages.h"
#include "rides/Ride.h"
#include "rides/VehicleImages.h"
#include "rides/VehiclePaint.h"
#include "render/DrawImage.h"
#include "render/ImageData.h"
#include <algorithm>

namespace {
// Used twice: as the view direction handed to VehicleSlotSelect, and as the image slot to fall
// back on when that call returns a slot outside the image table.
constexpr uint8_t PreviewDirection = 12;  // seen from the side, heading left
constexpr int32_t CarSpacingMax = 30, CarSpacingMin = 8, CarWidth = 40;
}  // namespace

// The checks run in order first, second, last, so a one-car train's only car takes firstCar and a
// two-car train's car 1 takes secondCar before lastCar is tried; with cars = 5, car 4 takes
// lastCar if one is set.
uint8_t RideCarTypeAt(const Ride& ride, int car, int cars) {
    const VehicleTypeCarsEntry& e = VehicleTypeCarsTable[ride.vehicleType % VehicleTypeCount];
    uint8_t type = e.defaultCar;
    if (car == 0 && e.firstCar != CarTypeSameAsDefault) type = e.firstCar;
    else if (car == 1 && e.secondCar != CarTypeSameAsDefault) type = e.secondCar;
    else if (car == cars - 1 && cars > 1 && e.lastCar != CarTypeSameAsDefault) type = e.lastCar;
    // A table value past the known car types falls back to the default car.
    return type < CarTypeCount ? type : e.defaultCar;
}

// The scheme's low two bits choose: 1 picks the colour word by train, 2 by car, anything else
// gives every car slot 0; both indexes wrap at RideTrainSlotCount.
uint16_t RideCarColours(const Ride& ride, int train, int car) {
    switch (ride.colourScheme & 3) {
    case 1: return ride.vehicleColours[train % RideTrainSlotCount];
    case 2: return ride.vehicleColours[car % RideTrainSlotCount];
    default: return ride.vehicleColours[0];
    }
}

void RideTrainPreviewDraw(const DrawTarget& t, const Ride& ride, int train, int32_t left, int32_t top, int32_t width,
                          int32_t height) {
    DrawTarget box;
    if (!DrawTargetClip(t, left, width, top, height, box)) return;
    const int cars = std::clamp<int>(ride.carsPerTrain, 1, RideTrainSlotCount);
    // The cars close up until the whole train fits.
    const int32_t spacing = std::clamp<int32_t>((width - CarWidth) / std::max(cars - 1, 1), CarSpacingMin, CarSpacingMax);
    // Example: width 140, 4 cars gives (140 - 40) / 3 = 33, clamped to 30; shown = min(4, 1 + 100
    // / 30) = 4. A box narrower than a car can push shown to zero or below, and then no car is
    // drawn.
    const int shown = std::min<int>(cars, 1 + (width - CarWidth) / spacing);
    // x of the first car, centring the span of car positions in the box; with the example above,
    // (140 - 90) / 2 = 25.
    const int32_t start = (width - (shown - 1) * spacing) / 2;
    for (int k = 0; k < shown; ++k) {
        const uint8_t type = RideCarTypeAt(ride, k, cars);
        bool restraint = false;
        int slot = VehicleSlotSelect(0, 0, PreviewDirection, 0, &restraint);
        if (slot < 0 || slot >= VehicleImageSlotCount) slot = PreviewDirection;
        const uint32_t image = VehicleImageTableGet(type).records[slot].image;
        // A car with no image is skipped, but it keeps its place in the spacing.
        if (image == 0) continue;
        const uint16_t colours = RideCarColours(ride, train, k);
        // Body colour comes from the low byte and trim from the high byte, each kept to five bits.
        const uint32_t id = image | ImageIdPrimaryColour(colours & 0x1F) | ImageIdSecondaryColour((colours >> 8) & 0x1F) |
                            ImageIdTwoColour | ImageIdRemap;
        DrawImage(box, id, start + k * spacing, height / 2 + CarTypeTable[type].drawOffset);
    }
}
