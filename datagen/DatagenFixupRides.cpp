// The rides that the built-in scenarios' renames name by ride number: a ride
// record of a fitting type stands at each of those numbers, so that every
// rename finds its ride. The records hold no track yet: the player builds it
// or demolishes them.
#include "datagen/Datagen.h"
#include "datagen/DatagenCommands.h"
#include "engine/GameCommand.h"
#include "engine/GameState.h"
#include "engine/SavedGame.h"
#include "rides/RideCommands.h"
#include "rides/RideTables.h"
#include <algorithm>
#include <string>

namespace {

struct FixupRideType {
    uint16_t scenario;
    uint8_t ride;
    uint8_t type;
};
// The type each renamed ride number is given in the stand-in parks.
const FixupRideType FixupRideTypes[] = {
    {3, 3, RideTypeSteelCoaster},        {3, 4, RideTypeMiniatureRailroad},
    {5, 0, RideTypeSteelCoaster},        {5, 3, RideTypeFerrisWheel},
    {7, 5, RideTypeMiniatureRailroad},   {8, 3, RideTypeSwingingShip},
    {9, 0, RideTypeWaterSlide},          {9, 1, RideTypeLogFlume},      {9, 2, RideTypeLogFlume},
    {9, 3, RideTypeRiverRapids},         {9, 4, RideTypeBoatHire},
    {11, 1, RideTypeWoodenCoaster},      {11, 2, RideTypeWoodenCoaster},
    {15, 0, RideTypeWoodenCoaster},      {15, 8, RideTypeBurgerBar},
    {17, 0, RideTypeChairlift},          {17, 1, RideTypeChairlift},
    {18, 0, RideTypeMonorail},           {18, 3, RideTypeSwingingInverterShip},
};
constexpr uint8_t FillerType = RideTypeDrinkStall;

int TypeFor(uint16_t scenario, uint8_t ride) {
    for (const FixupRideType& f : FixupRideTypes)
        if (f.scenario == scenario && f.ride == ride) return f.type;
    return -1;
}

}  // namespace

bool DatagenFixupRidesBuild(int number, bool beforeTitleRides, std::string& error) {
    uint8_t numbers[RideCount];
    const int count = ScenarioFixupRideNumbers(static_cast<uint16_t>(number), numbers, RideCount);
    int highest = -1, lowest = RideCount;
    for (int k = 0; k < count; ++k) {
        highest = std::max<int>(highest, numbers[k]);
        lowest = std::min<int>(lowest, numbers[k]);
    }
    if (highest < 0) return true;
    // Renamed numbers among the title rides' own (the coaster, then the stall)
    // are taken before those are built; the others after.
    if ((lowest < DatagenTitleRideCount) != beforeTitleRides) return true;
    // New rides take the lowest free number: fill every gap up to the highest,
    // then take the fillers away again.
    uint8_t fillers[RideCount];
    int fillerCount = 0;
    for (int ride = 0; ride <= highest; ++ride) {
        if (gGameState.rides[ride].type != RideTypeNone) continue;
        const int type = TypeFor(static_cast<uint16_t>(number), static_cast<uint8_t>(ride));
        RideCreateParams create{static_cast<uint8_t>(type < 0 ? FillerType : type), 0};
        if (!DatagenCommandRun(GameCommandRideCreate, &create, 0, 0, &error)) return false;
        if (create.newRide != ride) {
            error = "ride " + std::to_string(ride) + " was created as " + std::to_string(create.newRide);
            return false;
        }
        if (type < 0) fillers[fillerCount++] = create.newRide;
    }
    for (int k = 0; k < fillerCount; ++k) {
        RideDemolishParams demolish{fillers[k]};
        if (!DatagenCommandRun(GameCommandRideDemolish, &demolish, 0, 0, &error)) return false;
    }
    for (int k = 0; k < count; ++k) {
        if (gGameState.rides[numbers[k]].type != TypeFor(static_cast<uint16_t>(number), numbers[k])) {
            error = "ride " + std::to_string(numbers[k]) + " is not of its renamed type";
            return false;
        }
    }
    return true;
}
