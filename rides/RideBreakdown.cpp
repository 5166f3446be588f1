// Breakdowns and inspections: choosing and starting a breakdown, calling
// mechanics, fixing and inspecting.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include "engine/GameState.h"
#include "engine/Random.h"
#include "rides/RideTables.h"
#include "engine/SpriteStore.h"
#include "engine/Weather.h"
#include "world/News.h"
#include "render/FormatArgs.h"
#include "render/TextFormat.h"
#include "rides/Ride.h"
#include "rides/RideHooks.h"
#include "rides/RideUpdate.h"
#include "rides/Vehicle.h"
#include "render/Viewport.h"
#include "ui/Window.h"
#include "world/LandOwnership.h"
#include "engine/StringIds.h"

namespace {
// A new ride's reliability; the high byte is the percentage that ReliabilityPercentLeft reads, so
// 0x64 in it means 100 percent.
constexpr uint16_t ReliabilityFull = 0x64FF;  // 100 %, as a new ride has it
// The three fault flags that fixing a ride clears together, and that a ride type with no
// breakdowns has cleared when a mechanic would be called.
constexpr uint16_t FaultFlags = RideFlagBreakdownPending | RideFlagBrokenDown | RideFlagInspectionDue;
// Boat hire can break down only with one of these two vehicle types; with any other,
// RideChooseBreakdown uses an empty mask and returns -1.
constexpr uint8_t BoatHireBreakingVehicles[2] = {VehicleTypeSwanPedalBoats, 15};
// Relative chances, one per breakdown type and indexed by its number; only the types in the ride
// type's mask take part in the draw.
constexpr uint8_t BreakdownWeights[BreakdownTypeCount] = {25, 12, 10, 13, 10, 6, 3, 3};
// Replaces the station brakes weight while any rain falls, so that failure becomes more likely in
// wet weather.
constexpr uint8_t StationBrakesWeightInRain = 30;

// Racers whose names give their trains a different powered speed; entries
// 0, 1, 2 and 4 add a bonus, entry 3 is slow.
constexpr const char* RaceFavourites[5] = {"Tansy Vell", "Orrin Pike", "Maud Quarrel", "Slow Ned", "Fenna Brisk"};
// Paired by position with RaceFavouriteBonus: entry i picks a name in RaceFavourites and the bonus
// at i is added to a train whose first rider has that name.
constexpr int RaceFavouriteOrder[4] = {0, 1, 2, 4};
constexpr int RaceFavouriteBonus[4] = {35, 25, 55, 14};
// A rider with this name sets the train's powered speed to RaceSlowSpeed outright, replacing
// whatever the base and bonuses gave.
constexpr int RaceSlowFavourite = 3;
constexpr uint8_t RaceSlowSpeed = 9;

// No range check; callers pass an index that RideGet has already accepted.
Ride& RideAt(uint8_t index) { return gGameState.rides[index]; }

// Pushes the name string id and its arguments into the format arguments that the following news
// item reads.
void PushRideName(const Ride& ride) {
    FormatArgsAt().U16(ride.name).U32(ride.nameArguments);
}

// Returns station 0 when no station has an exit, so the mechanic's target tile then comes from
// station 0's exit entry.
uint8_t FirstStationWithExit(const Ride& ride) {
    for (uint8_t s = 0; s < RideStationCount; s++) {
        if (ride.stationExits[s] != RideTileNone) return s;
    }
    return 0;
}

// The car'th car of the train'th train, or none.
uint16_t TrainCar(const Ride& ride, uint8_t train, uint8_t car) {
    // A slot past the train array has no head; within it, an empty slot's head is already
    // SpriteIndexNone and the walk below does nothing.
    if (train >= RideTrainSlotCount) return SpriteIndexNone;
    uint16_t sprite = ride.trainHeads[train];
    // Follows car links car times, stopping early if a train is shorter; for example car 2 of a
    // two-car train returns SpriteIndexNone.
    for (int i = 0; i < car && sprite != SpriteIndexNone; i++) sprite = VehicleNextCarGet(sprite);
    return sprite;
}

// Calls fn on every car of every train; each train's walk stops after the
// most cars a train can have, so a damaged ring cannot loop.
template <typename Fn>
void ForEachCar(const Ride& ride, Fn fn) {
    // Bounded by both the ride's train count and the slot count, so a damaged count cannot read
    // past trainHeads.
    for (int t = 0; t < ride.trainCount && t < RideTrainSlotCount; t++) {
        uint16_t car = ride.trainHeads[t];
        for (int i = 0; i < SpriteCount && car != SpriteIndexNone; i++) {
            fn(car);
            car = VehicleNextCarGet(car);
        }
    }
}

// False when the hook is unset, which makes RideUpdateBreakdown treat the mechanic as lost and
// call again.
bool MechanicStillComing(const Ride& ride, uint8_t index, bool arrived) {
    return gRideHooks.mechanicStillComing && gRideHooks.mechanicStillComing(ride.mechanic, index, arrived);
}

void CallMechanic(uint8_t index) {
    Ride& ride = RideAt(index);
    // A ride type with no breakdown bits never needs a mechanic, so its fault flags are cleared
    // instead of calling one.
    if (RideTypeBreakdownMask[ride.type] == 0) {
        ride.flags &= ~FaultFlags;
        return;
    }
    // Only the low two bits are kept, so the station index always stays within 0 to 3.
    const uint8_t station = ride.inspectionStation & 3;
    const uint16_t exit = ride.stationExits[station];
    // The exit tile holds x in the low byte and y in the high byte; times 32 plus 16 gives the
    // tile's centre in world units, e.g. tile 0x0305 gives x 176, y 112.
    const int32_t x = (exit & 0xFF) * 32 + 16;
    const int32_t y = (exit >> 8) * 32 + 16;
    // With no breakdown pending or in effect, the only reason left to call is an inspection.
    const bool inspection = !(ride.flags & (RideFlagBreakdownPending | RideFlagBrokenDown));
    // Without the hook, or when no mechanic is found, the status stays at calling, so the next
    // breakdown update tries again.
    if (!gRideHooks.mechanicCall) return;
    const uint16_t mechanic = gRideHooks.mechanicCall(index, station, x, y, inspection);
    if (mechanic == SpriteIndexNone) return;
    ride.mechanic = mechanic;
    ride.mechanicStatus = RideMechanicHeading;
}

// Capped at ReliabilityFull; the max keeps a reliability already above full from being lowered.
// Example: 0x5000 plus 1000 gives 0x53E8.
void ReliabilityRaise(Ride& ride, uint32_t amount) {
    // Capped at a new ride's reliability: more would wrap the word.
    const uint32_t raised = std::min<uint32_t>(ride.reliability + amount, ReliabilityFull);
    ride.reliability = static_cast<uint16_t>(std::max<uint32_t>(ride.reliability, raised));
}

uint8_t ReliabilityPercentLeft(const Ride& ride) {
    // The high byte is the percentage, so 0x50xx is 80 and leaves 20; anything at or above 100
    // leaves 0.
    const int percent = ride.reliability >> 8;
    return static_cast<uint8_t>(percent >= 100 ? 0 : 100 - percent);
}
}  // namespace

int RideChooseBreakdown(uint8_t rideIndex) {
    const Ride* ride = RideGet(rideIndex);
    if (ride == nullptr) return -1;
    // Bit t of the mask allows breakdown type t.
    uint32_t mask = RideTypeBreakdownMask[ride->type];
    if (ride->type == RideTypeBoatHire && ride->vehicleType != BoatHireBreakingVehicles[0] &&
        ride->vehicleType != BoatHireBreakingVehicles[1]) {
        mask = 0;
    }
    uint8_t weights[BreakdownTypeCount];
    std::memcpy(weights, BreakdownWeights, sizeof weights);
    if (WeatherRainLevelGet() != 0) weights[BreakdownStationBrakesFailure] = StationBrakesWeightInRain;
    // A uint8_t total is enough: the eight weights sum to 82, and the rain weight keeps the total
    // well under 256.
    uint8_t total = 0;
    for (int t = 0; t < BreakdownTypeCount; t++) {
        if (mask & (1u << t)) total = static_cast<uint8_t>(total + weights[t]);
    }
    if (total == 0) return -1;
    // Scales a random byte into 0..total-1, because (255 * total) >> 8 is below total. Example:
    // mask bits 0 to 2 give total 47; a byte of 128 gives r = 23, and 23 - 25 < 0 picks type 0.
    int r = static_cast<int>(((RandomNext() & 0xFF) * total) >> 8);
    for (int t = 0; t < BreakdownTypeCount; t++) {
        if (!(mask & (1u << t))) continue;
        r -= weights[t];
        if (r < 0) return t;
    }
    return -1;
}

void RideStartBreakdown(uint8_t rideIndex, uint8_t type) {
    Ride* ride = RideGet(rideIndex);
    if (ride == nullptr || type >= BreakdownTypeCount) return;
    // A ride that is already faulty or has crashed keeps its current state; a second breakdown
    // cannot start on top of it.
    if (ride->flags & (RideFlagBreakdownPending | RideFlagBrokenDown | RideFlagCrashed)) return;
    // A breakdown replaces a due inspection; the mechanic who fixes it clears every fault flag
    // anyway.
    ride->flags &= ~RideFlagInspectionDue;
    ride->flags |= RideFlagBreakdownPending;
    ride->breakdownType = type;
    // Pending status is what RideUpdateBreakdown checks before it lets the three station faults
    // take effect.
    ride->mechanicStatus = RideMechanicPending;
    ride->breakdownSoundModifier = 0;
    ride->notFixedCounter = 0;
    switch (type) {
    case BreakdownSafetyCutOut:
    case BreakdownControlFailure:
        // Station faults need the station whose exit the mechanic will use.
        ride->inspectionStation = FirstStationWithExit(*ride);
        break;
    case BreakdownRestraintsStuckClosed:
    case BreakdownRestraintsStuckOpen:
    case BreakdownDoorsStuckClosed:
    case BreakdownDoorsStuckOpen:
    case BreakdownVehicleMalfunction: {
        const uint32_t r = RandomNext();
        const bool wholeTrain = type == BreakdownVehicleMalfunction;
        // Bits 0-7 of one draw choose the train and bits 16-23 the car, each scaled into
        // 0..count-1. Example: three trains and byte 200 give train 600 >> 8 = 2.
        ride->brokenTrain = static_cast<uint8_t>(((r & 0xFF) * ride->trainCount) >> 8);
        ride->brokenCar = wholeTrain ? 0 : static_cast<uint8_t>((((r >> 16) & 0xFF) * ride->carsPerTrain) >> 8);
        const uint16_t car = TrainCar(*ride, ride->brokenTrain, ride->brokenCar);
        // With no trains, or when the chosen car does not exist, no vehicle is flagged, but the
        // breakdown still stays pending.
        if (ride->trainCount != 0 && car != SpriteIndexNone) {
            VehicleFlagsChange(car, wholeTrain ? VehicleFlagTrainBroken : VehicleFlagCarBroken, 0);
        }
        break;
    }
    case BreakdownStationBrakesFailure:
        // A station is drawn and not used; the draw stays so the random
        // sequence (saved games, playback) stays the same.
        RandomNext();
        ride->inspectionStation = FirstStationWithExit(*ride);
        break;
    }
}

void RideUpdateBreakdown(uint8_t rideIndex) {
    Ride* ride = RideGet(rideIndex);
    if (ride == nullptr) return;
    if (ride->flags & RideFlagBrokenDown) {
        // Counts updates while broken down; after 255 it drops to 240 rather than 0, so the low
        // four bits keep cycling and the news repeats every 16 updates.
        ride->notFixedCounter = static_cast<uint8_t>(ride->notFixedCounter == 255 ? 240 : ride->notFixedCounter + 1);
        // No reminder is sent once the mechanic has arrived or finished.
        if ((ride->notFixedCounter & 15) == 0 && ride->mechanicStatus != RideMechanicArrived &&
            ride->mechanicStatus != RideMechanicFixed) {
            PushRideName(*ride);
            NewsItemAdd(NewsTypeRide, NewsRideNotFixed, rideIndex);
        }
    }
    switch (ride->mechanicStatus) {
    case RideMechanicPending:
        // Only these three faults take effect here, at once; the vehicle faults stay pending until
        // something calls RideBreakdownTakeEffect.
        if (ride->breakdownType == BreakdownSafetyCutOut || ride->breakdownType == BreakdownStationBrakesFailure ||
            ride->breakdownType == BreakdownControlFailure) {
            RideBreakdownTakeEffect(rideIndex, ride->inspectionStation);
        }
        break;
    case RideMechanicCallMechanic:
        CallMechanic(rideIndex);
        break;
    case RideMechanicHeading:
    case RideMechanicArrived:
        // When the hook reports the mechanic is no longer coming, or is missing, the ride goes
        // back to calling and calls at once.
        if (!MechanicStillComing(*ride, rideIndex, ride->mechanicStatus == RideMechanicArrived)) {
            ride->mechanicStatus = RideMechanicCallMechanic;
            CallMechanic(rideIndex);
        }
        break;
    default:
        break;
    }
}

void RideBreakdownTakeEffect(uint8_t rideIndex, uint8_t station) {
    Ride* ride = RideGet(rideIndex);
    // Only a pending breakdown can take effect, so a second call does nothing.
    if (ride == nullptr || !(ride->flags & RideFlagBreakdownPending)) return;
    ride->flags = static_cast<uint16_t>((ride->flags & ~RideFlagBreakdownPending) | RideFlagBrokenDown);
    ride->windowRedraw |= 0x1C;
    ride->mechanicStatus = RideMechanicCallMechanic;
    // Kept after the fault is fixed, since breakdownType is reused by the next breakdown.
    ride->lastBreakdownType = ride->breakdownType;
    // The mechanic goes in by the exit of the station where the fault shows.
    ride->inspectionStation =
        station < RideStationCount && ride->stationExits[station] != RideTileNone ? station : FirstStationWithExit(*ride);
    // Reports the breakdown as news once, when it takes effect rather than when it was chosen.
    RideReportBreakdown(rideIndex);
}

void RideFixBreakdown(uint8_t rideIndex, uint8_t energy) {
    Ride* ride = RideGet(rideIndex);
    if (ride == nullptr) return;
    // Clears all three fault flags, the inspection flag among them, so a fix also counts as the
    // due inspection.
    ride->flags &= ~FaultFlags;
    ride->windowRedraw |= 0x1C;
    // Car flags exist only while the ride has trains; otherwise the train heads are not walked.
    if (ride->flags & RideFlagTrainsExist) {
        ForEachCar(*ride, [](uint16_t car) {
            VehicleFlagsChange(car, 0, VehicleFlagBrokenStop | VehicleFlagCarBroken | VehicleFlagTrainBroken);
        });
    }
    // The gain grows with energy and with how far reliability is below full. Example: 80 percent
    // and energy 100 add 100 * (20 / 2) = 1000.
    ReliabilityRaise(*ride, static_cast<uint32_t>(energy) * (ReliabilityPercentLeft(*ride) / 2));
}

void RideCompleteInspection(uint8_t rideIndex) {
    Ride* ride = RideGet(rideIndex);
    if (ride == nullptr) return;
    ride->flags &= ~RideFlagInspectionDue;
    // A random byte times a quarter of the missing percentage. Example: 80 percent gives 5, so the
    // gain is 0 to 1275; at full reliability it is always 0.
    ReliabilityRaise(*ride, (RandomNext() & 0xFF) * (ReliabilityPercentLeft(*ride) / 4u));
    ride->timeSinceInspection = 0;
    ride->windowRedraw |= 0x1C;
}

void RideReportBreakdown(uint8_t rideIndex) {
    const Ride* ride = RideGet(rideIndex);
    if (ride == nullptr) return;
    PushRideName(*ride);
    NewsItemAdd(NewsTypeRide, NewsRideBrokenDown, rideIndex);
}

void RideReportCrash(uint8_t rideIndex, uint8_t train) {
    const Ride* ride = RideGet(rideIndex);
    if (ride == nullptr) return;
    // The window and viewport steps are taken only for a valid train slot whose head sprite
    // exists; the crash news is added in every case.
    if (train < RideTrainSlotCount) {
        if (Sprite* head = SpriteGet(ride->trainHeads[train])) {
            if (gRideHooks.vehicleWindowOpen) gRideHooks.vehicleWindowOpen(*head);
            Window* w = WindowFindByClass(WindowClassRide, rideIndex);
            if (w != nullptr && w->viewport != nullptr) w->viewport->flags |= ViewFlagSoundViewport;
        }
    }
    PushRideName(*ride);
    NewsItemAdd(NewsTypeRide, NewsRideCrashed, rideIndex);
}

void RideVaryTrainSpeeds(uint8_t rideIndex) {
    const Ride* ride = RideGet(rideIndex);
    if (ride == nullptr) return;
    for (int t = 0; t < ride->trainCount && t < RideTrainSlotCount; t++) {
        const uint16_t head = ride->trainHeads[t];
        if (SpriteGet(head) == nullptr) continue;
        VehicleFlagsChange(head, 0, VehicleFlagHeldUp);
        const uint8_t carType = VehicleCarTypeGet(head);
        // The car type's powered speed plus a random step from -8 to +7; an unknown car type
        // starts from 0.
        int speed = (carType < CarTypeCount ? CarTypeFlagsTable[carType].poweredSpeed : 0) +
                    static_cast<int>(RandomNext() & 15) - 8;
        const Sprite* rider = SpriteGet(VehicleFirstRiderGet(head));
        if (rider != nullptr && gRideHooks.personNameText) {
            uint8_t args[8] = {};
            // The hook fills the name string id and its arguments, which TextFormat turns into
            // plain text for the comparisons below.
            const uint16_t nameId = gRideHooks.personNameText(*rider, args);
            char name[64] = {};
            TextFormat(nameId, args, sizeof args, name, sizeof name);
            for (int i = 0; i < 4; i++) {
                // Checks every favourite, but a rider matches at most one name, so at most one
                // bonus is added.
                if (std::strcmp(name, RaceFavourites[RaceFavouriteOrder[i]]) == 0) speed += RaceFavouriteBonus[i];
            }
            if (std::strcmp(name, RaceFavourites[RaceSlowFavourite]) == 0) speed = RaceSlowSpeed;
        }
        // A slow car type with a low draw would wrap to a top speed.
        VehiclePoweredSpeedSet(head, static_cast<uint8_t>(std::clamp(speed, 0, 255)));
    }
}
