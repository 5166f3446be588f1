// Mechanics on a call: sent by the ride update, they walk to the ride's
// exit, step into the station and fix the breakdown or inspect the ride.
#include "engine/GameState.h"
#include "engine/MapElementStore.h"
#include "engine/Random.h"
#include "engine/SpriteStore.h"
#include "people/GuestWalk.h"
#include "people/Person.h"
#include "people/PersonPath.h"
#include "people/PersonStates.h"
#include "people/Staff.h"
#include "people/StaffShared.h"
#include "rides/Ride.h"
#include "rides/RideTables.h"
#include "rides/RideUpdate.h"
#include "rides/TrackElement.h"
#include "rides/Vehicle.h"
#include "ui/GameSound.h"
#include "world/Entrance.h"
#include "world/LandOwnership.h"
#include "ui/SoundIds.h"
#include "people/PersonAnimations.h"
#include <algorithm>
#include <cstdlib>
#include <initializer_list>

using namespace staff;

namespace {

// With 32-unit tiles the destination lies 53 past the exit's centre: from a centre at 16 that is
// 69, two tiles on from the exit.
constexpr int EnterPastExit = 53;      // from the exit's centre into the station
// Inside the station the walk keeps the floor height until the Manhattan distance left is 20 or
// less: 25 left walks at the floor, 18 at the platform.
constexpr int PlatformNearEnd = 20;    // the platform height applies this close to the goal
// Measured from the exit's centre along its direction: 20 inward lands 4 into the next tile, 19
// outward lands 3 into the tile beyond.
constexpr int InsideExit = 20;
constexpr int OutsideExit = 19;
// The car walk stops 12 short of the broken car, on the exit's side of it.
constexpr int BeforeCar = 12;
// Indexed by the station's track direction, pointing as directions 0 to 3 do (-x, +y, +x, -y); the
// controls lie 12 ahead of the front tile's centre, the station end 12 behind the back tile's
// centre.
constexpr int StationControlOffsets[4][2] = {{-12, 0}, {0, 12}, {12, 0}, {0, -12}};
// Ride types whose flags share a bit with this mask skip the walk to the controls.
constexpr uint32_t NoControlPointTypes = 0x8008;
// Frames of the brake action at which a tool sound plays; the ride counts as fixed at frame 40.
constexpr uint8_t BrakeSoundFrames[5] = {19, 25, 31, 37, 43};
constexpr uint8_t BrakeFixedFrame = 40;

// Steps a breakdown needs, by BreakdownType; step 0 always runs first.
constexpr uint16_t Steps(std::initializer_list<int> steps)
{
    uint16_t mask = 1;
    for (int s : steps) mask = static_cast<uint16_t>(mask | 1 << s);
    return mask;
}
constexpr uint16_t ControlSteps =
    Steps({PersonFixStepToControls, PersonFixStepCheckControls, PersonFixStepToStationEnd, PersonFixStepCheckStationEnd});
constexpr uint16_t LeaveSteps = Steps({PersonFixStepToInsideExit, PersonFixStepReport, PersonFixStepOutOfExit});
// Indexed by breakdownType & 7, so every type value picks one of the eight.
constexpr uint16_t BreakdownStepMasks[8] = {
    ControlSteps | LeaveSteps,                            // SafetyCutOut
    Steps({PersonFixStepToCar, PersonFixStepRestraintsClosed}) | LeaveSteps,  // RestraintsStuckClosed
    Steps({PersonFixStepToCar, PersonFixStepRestraintsOpen}) | LeaveSteps,    // RestraintsStuckOpen
    Steps({PersonFixStepToCar, PersonFixStepDoorsClosed}) | LeaveSteps,       // DoorsStuckClosed
    Steps({PersonFixStepToCar, PersonFixStepDoorsOpen}) | LeaveSteps,         // DoorsStuckOpen
    Steps({PersonFixStepToCar, PersonFixStepVehicle}) | LeaveSteps,           // VehicleMalfunction
    Steps({PersonFixStepToStationEnd, PersonFixStepBrakes}) | LeaveSteps,     // StationBrakesFailure
    ControlSteps | LeaveSteps,                            // ControlFailure
};
// An inspection walks the control and station-end checks and the leaving steps, with no car or
// brake work.
constexpr uint16_t InspectionStepMask = ControlSteps | LeaveSteps;

void Fall(Person& p) { PersonStateChange(p, PersonStateFalling); }

uint8_t StationZ(const Ride& ride, uint8_t station) { return ride.stationHeights[station & 3]; }

// Station base height times 4 plus the ride type's person offset: base height 10 with an offset of
// 3 gives 43. An unknown ride type uses entry 0.
int16_t PlatformZ(const Ride& ride, uint8_t station)
{
    const uint8_t type = ride.type < RideTypeCount ? ride.type : 0;
    return static_cast<int16_t>(StationZ(ride, station) * 4 + RideTypeInfoTable[type].personZ);
}

// Walks straight toward the destination inside the ride; false on arrival.
bool WalkInside(Person& p, int16_t z)
{
    // Moves at the fixed height z rather than the ground height StepOnFooting uses.
    int16_t x, y;
    if (!PersonStepToDestination(p, x, y)) return false;
    MoveTo(p, x, y, z);
    return true;
}

void DestinationSet(Person& p, int32_t x, int32_t y, uint8_t tolerance)
{
    p.destinationX = static_cast<uint16_t>(x);
    p.destinationY = static_cast<uint16_t>(y);
    p.destinationTolerance = tolerance;
}

uint16_t CarOf(const Ride& ride, uint8_t train, uint8_t car)
{
    // A train index past the slots gives SpriteIndexNone; otherwise the chain is followed car
    // times, stopping early at its end.
    if (train >= RideTrainSlotCount) return SpriteIndexNone;
    uint16_t sprite = ride.trainHeads[train];
    for (int i = 0; i < car && sprite != SpriteIndexNone; ++i) sprite = VehicleNextCarGet(sprite);
    return sprite;
}

// The station's front tile and the direction trains leave it by.
bool StationFront(const Ride& ride, uint8_t station, int32_t& x, int32_t& y, uint8_t& direction)
{
    // Low byte is the tile x, high byte the tile y: 0x0A05 gives x = 160, y = 320. Direction is
    // that of the first track element at station height, else 0.
    const uint16_t tile = ride.stationStarts[station & 3];
    if (tile == RideTileNone) return false;
    x = (tile & 0xff) * 32;
    y = (tile >> 8) * 32;
    direction = 0;
    MapElement* e = MapGetTileElements(x, y);
    for (; e; ++e) {
        if (MapElementTypeOf(*e) == MapElementTypeTrack && e->baseHeight == StationZ(ride, station)) {
            direction = MapElementDirectionOf(*e);
            break;
        }
        if (MapElementRunEnds(e)) break;
    }
    return true;
}

// The point a walking step heads for; false when the step is skipped.
bool WalkPoint(const Person& p, const Ride& ride, uint8_t step, int32_t& x, int32_t& y)
{
    // With no exit, direction 0 supplies the unit steps, and only the two exit steps then report a
    // skip.
    int32_t ex = 0, ey = 0;
    const MapElement* exit = StationExitFind(ride, p.currentStation, ex, ey);
    const uint8_t exitDirection = exit ? MapElementDirectionOf(*exit) : 0;
    const int ux = TileOffsets[exitDirection][0] / 32, uy = TileOffsets[exitDirection][1] / 32;
    int32_t fx, fy;
    uint8_t d;
    switch (step) {
    case PersonFixStepToCar: {
        const Sprite* car = SpriteGet(CarOf(ride, ride.brokenTrain, ride.brokenCar));
        if (!car || car->x == SpriteLocationNull) return false;
        x = car->x - BeforeCar * ux;
        y = car->y - BeforeCar * uy;
        return true;
    }
    case PersonFixStepToControls:
        if (RideTypeFlagsGet(ride.type) & NoControlPointTypes) return false;
        if (!StationFront(ride, p.currentStation, fx, fy, d)) return false;
        x = fx + 16 + StationControlOffsets[d][0];
        y = fy + 16 + StationControlOffsets[d][1];
        return true;
    case PersonFixStepToStationEnd: {
        if (!StationFront(ride, p.currentStation, fx, fy, d)) return false;
        // A station 3 tiles long puts its back tile two tiles behind the front; a length of 0 is
        // taken as 1.
        const int back = ride.stationLengths[p.currentStation & 3] > 0 ? ride.stationLengths[p.currentStation & 3] - 1 : 0;
        x = fx + 16 - TileOffsets[d][0] * back - StationControlOffsets[d][0];
        y = fy + 16 - TileOffsets[d][1] * back - StationControlOffsets[d][1];
        return true;
    }
    case PersonFixStepToInsideExit:
        if (!exit) return false;
        x = ex + 16 + InsideExit * ux;
        y = ey + 16 + InsideExit * uy;
        return true;
    case PersonFixStepOutOfExit:
        if (!exit) return false;
        x = ex + 16 - OutsideExit * ux;
        y = ey + 16 - OutsideExit * uy;
        return true;
    default:
        return false;
    }
}

void FaceCar(Person& p, const Ride& ride)
{
    const Sprite* car = SpriteGet(CarOf(ride, ride.brokenTrain, ride.brokenCar));
    if (!car || car->x == SpriteLocationNull) return;
    const int dx = car->x - p.x, dy = car->y - p.y;
    const uint8_t d = std::abs(dx) >= std::abs(dy) ? (dx < 0 ? 0 : 2) : (dy > 0 ? 1 : 3);
    p.direction = static_cast<uint8_t>(d * 8);
}

void CarFlagsClear(const Ride& ride, uint8_t car, uint16_t flags)
{
    const uint16_t sprite = CarOf(ride, ride.brokenTrain, car);
    if (SpriteGet(sprite)) VehicleFlagsChange(sprite, 0, flags);
}

// One call of the current step; true when it has ended.
bool StepRun(Person& p, Ride& ride, uint8_t rideIndex, bool inspecting)
{
    const uint8_t step = p.subState;
    // stateVar 0 marks the first call of a step; it is set to 1 at once and cleared by
    // PersonUpdateFixing on each advance.
    const bool starting = p.stateVar == 0;
    p.stateVar = 1;
    switch (step) {
    case PersonFixStepArrived:
        ride.mechanicStatus = RideMechanicArrived;
        return true;
    case PersonFixStepToCar: case PersonFixStepToControls: case PersonFixStepToStationEnd:
    case PersonFixStepToInsideExit: case PersonFixStepOutOfExit: {
        if (starting) {
            int32_t x, y;
            if (!WalkPoint(p, ride, step, x, y)) {
                // A missing point skips the step, except on the last step, where the job ends.
                if (step != PersonFixStepLast) return true;
                Fall(p);
                return false;
            }
            DestinationSet(p, x, y, 2);
        }
        // The walk out of the exit stays at the station floor; the other walks are at platform
        // height.
        const int16_t z = step == PersonFixStepOutOfExit ? static_cast<int16_t>(StationZ(ride, p.currentStation) * 4)
                                     : PlatformZ(ride, p.currentStation);
        if (WalkInside(p, z)) return false;
        // Reaching the point outside the exit ends the job; returning false keeps
        // PersonUpdateFixing from advancing.
        if (step == PersonFixStepOutOfExit) {
            Fall(p);
            return false;
        }
        return true;
    }
    case PersonFixStepRestraintsClosed: case PersonFixStepDoorsClosed: case PersonFixStepRestraintsOpen:
    case PersonFixStepDoorsOpen: {
        if (starting) {
            FaceCar(p, ride);
            PersonActionStart(p, (RandomNext() & (1u << 20)) ? PersonActionFixHigh : PersonActionFixLow);
            return false;
        }
        // The clearing frame depends on the action drawn: 80 for the high fix, 37 for the low.
        const uint8_t frame = p.action == PersonActionFixHigh ? 80 : 37;
        if (ActionReaches(p, frame)) CarFlagsClear(ride, ride.brokenCar, VehicleFlagCarBroken);
        return p.action >= PersonActionPose;
    }
    case PersonFixStepVehicle:
        if (starting) {
            FaceCar(p, ride);
            PersonActionStart(p, PersonActionFixVehicle);
            return false;
        }
        // The vehicle fix clears the train flag on car 0, the train's head, at frame 101.
        if (ActionReaches(p, 101)) CarFlagsClear(ride, 0, VehicleFlagTrainBroken);
        return p.action >= PersonActionPose;
    case PersonFixStepCheckControls: case PersonFixStepCheckStationEnd: {
        if (starting) {
            PersonActionStart(p, PersonActionCheckControls);
            return false;
        }
        int16_t x, y;
        PersonStepToDestination(p, x, y);
        return p.action >= PersonActionPose;
    }
    case PersonFixStepBrakes: {
        if (starting) {
            PersonActionStart(p, PersonActionFixBrakes);
            return false;
        }
        const uint8_t before = p.actionFrame;
        // Each listed frame crossed on this call plays one sound: going from frame 24 to 26 plays
        // the one for 25.
        if (ActionReaches(p, BrakeFixedFrame)) ride.mechanicStatus = RideMechanicFixed;
        for (uint8_t f : BrakeSoundFrames)
            if (p.action < PersonActionPose && before < f && p.actionFrame >= f)
                SoundPlayAtMapPosition(SoundMechanicTool, p.x, p.y, p.z);
        return p.action >= PersonActionPose;
    }
    case PersonFixStepReport:
        // An inspection reports at once, adding one to p.spentOnRides; a repair adds one to
        // p.spentOnEntry on its first call and fixes the breakdown, with his energy, once the
        // report action ends.
        if (inspecting) {
            RideCompleteInspection(rideIndex);
            StatAdd(p, p.spentOnRides);
            return true;
        }
        if (starting) {
            StatAdd(p, p.spentOnEntry);
            PersonActionStart(p, PersonActionFixDone);
            return false;
        }
        {
            int16_t x, y;
            PersonStepToDestination(p, x, y);
        }
        if (p.action < PersonActionPose) return false;
        RideFixBreakdown(rideIndex, p.energy);
        return true;
    default:
        return true;
    }
}

void ArriveAtRide(Person& p, bool answering)
{
    // Every fix or inspection begins at the Arrived step with its first-call marker clear.
    p.subState = PersonFixStepArrived;
    p.stateVar = 0;
    PersonStateChange(p, answering ? PersonStateFixing : PersonStateInspecting);
}

// Answering and HeadingToInspect share the walk to the ride.
void HeadToRide(Person& p, bool answering)
{
    Ride* ride = RideGet(p.currentRide);
    if (!ride) {
        Fall(p);
        return;
    }
    // Either job ends when the ride no longer expects a mechanic; an inspection also ends when it
    // is no longer due.
    if (ride->mechanicStatus != RideMechanicHeading || (!answering && !(ride->flags & RideFlagInspectionDue))) {
        Fall(p);
        return;
    }
    // An inspection of a station without an exit clears the due flag before ending.
    if (!answering && ride->stationExits[p.currentStation & 3] == RideTileNone) {
        ride->flags &= static_cast<uint16_t>(~RideFlagInspectionDue);
        Fall(p);
        return;
    }
    switch (p.subState) {
    // Answering opens with a radio action; an inspection goes straight to the walk. jobTimer
    // counts the calls spent walking.
    case PersonMechanicStepStart:
        if (answering) {
            PersonActionStart(p, PersonActionRadio);
            p.subState = PersonMechanicStepRadioCall;
            return;
        }
        p.subState = PersonMechanicStepHeading;
        p.jobTimer = 0;
        return;
    case PersonMechanicStepRadioCall: {
        int16_t x, y;
        PersonStepToDestination(p, x, y);
        if (p.action < PersonActionPose) return;
        p.subState = PersonMechanicStepHeading;
        p.jobTimer = 0;
        PersonForgetGoal(p);
        return;
    }
    case PersonMechanicStepHeading:
    case PersonMechanicStepHeadingSingleWay: {
        // jobTimer rises once per call; past StaffMechanicGiveUpCalls he gives up.
        if (++p.jobTimer > StaffMechanicGiveUpCalls) {
            // Another mechanic is called.
            if (ride->mechanicStatus == RideMechanicHeading) ride->mechanicStatus = RideMechanicCallMechanic;
            Fall(p);
            return;
        }
        if (!PersonCheckFooting(p)) return;
        const WalkStep step = PersonWalkStep(p);
        // Only a step onto the exit of this ride and station starts the way in; any other step
        // just continues the walk.
        if (!(step.flags & WalkStepRideExit) || !step.exit) return;
        const MapElement& exit = *step.exit;
        if (EntranceRideGet(exit) != p.currentRide || EntranceStationGet(exit) != (p.currentStation & 3)) return;
        const uint8_t d = MapElementDirectionOf(exit);
        int32_t ex, ey;
        if (!StationExitFind(*ride, p.currentStation, ex, ey)) return;
        p.direction = static_cast<uint8_t>(d * 8);
        DestinationSet(p, ex + 16 + EnterPastExit * TileOffsets[d][0] / 32, ey + 16 + EnterPastExit * TileOffsets[d][1] / 32, 2);
        // Lifts him to the exit's height, base height times 4, before walking in.
        MoveTo(p, p.x, p.y, static_cast<int16_t>(exit.baseHeight * 4));
        p.subState = PersonMechanicStepIntoStation;
        return;
    }
    default: {
        const int left = std::abs(p.x - static_cast<int16_t>(p.destinationX)) + std::abs(p.y - static_cast<int16_t>(p.destinationY));
        const int16_t z = left <= PlatformNearEnd ? PlatformZ(*ride, p.currentStation)
                                                  : static_cast<int16_t>(StationZ(*ride, p.currentStation) * 4);
        if (WalkInside(p, z)) return;
        ArriveAtRide(p, answering);
        return;
    }
    }
}

}  // namespace

// The old state is left before ride, station and state change; the new state is entered at the
// Start step.
void StaffMechanicSend(Sprite& mechanic, uint8_t ride, uint8_t station, uint8_t state)
{
    Person* pRecord = SpriteAsPerson(mechanic);
    if (!pRecord) return;
    Person& p = *pRecord;
    PersonStateLeave(p);
    p.state = state;
    p.subState = PersonMechanicStepStart;
    p.currentRide = ride;
    p.currentStation = station;
    PersonStateEnter(p);
}

void PersonUpdateAnswering(Person& p) { HeadToRide(p, true); }
void PersonUpdateHeadingToInspect(Person& p) { HeadToRide(p, false); }

// Fixing and Inspecting: the steps of the breakdown's (or the inspection's) mask.
void PersonUpdateFixing(Person& p)
{
    Ride* ride = RideGet(p.currentRide);
    if (!ride) {
        Fall(p);
        return;
    }
    const bool inspecting = p.state == PersonStateInspecting;
    const uint16_t mask = inspecting ? InspectionStepMask : BreakdownStepMasks[ride->breakdownType & 7];
    // A sub-state above the last fix step is pulled down to it.
    if (p.subState > PersonFixStepLast) p.subState = PersonFixStepLast;
    const uint8_t state = p.state;
    // A step that changed the state, as Fall does, must not advance, so the state is read before
    // the step runs.
    if (!StepRun(p, *ride, p.currentRide, inspecting) || p.state != state) return;
    uint8_t next = static_cast<uint8_t>(p.subState + 1);
    while (next <= PersonFixStepLast && !(mask & (1 << next))) ++next;
    if (next > PersonFixStepLast) {
        Fall(p);
        return;
    }
    p.subState = next;
    p.stateVar = 0;
}

namespace {
// A mechanic heading to inspect may be taken for a breakdown only while his sub-state is below
// IntoStation.
constexpr uint8_t MechanicSubStateLimit = PersonMechanicStepIntoStation;
}  // namespace

// True while he heads to this ride; fixing or inspecting it counts only when arrived is set.
bool StaffMechanicStillComing(uint16_t mechanic, uint8_t ride, bool arrived) {
    const Sprite* sprite = SpriteGet(mechanic);
    MechanicStatus m{};
    if (sprite == nullptr || !StaffMechanicStatusGet(*sprite, m) || m.currentRide != ride) return false;
    if (m.state == PersonStateHeadingToInspect || m.state == PersonStateAnswering) return true;
    return arrived && (m.state == PersonStateFixing || m.state == PersonStateInspecting);
}

uint16_t StaffMechanicCall(uint8_t ride, uint8_t station, int32_t x, int32_t y, bool inspection) {
    // On owned land only mechanics whose patrol area holds x, y are taken; elsewhere any free one
    // may be.
    const bool owned = LandCheckOwned(x, y);
    Sprite* best = nullptr;
    int bestDistance = 0;
    for (Sprite& personSprite : SpriteListWalk<>(SpriteListPersons)) {
        Sprite* person = &personSprite;
        MechanicStatus m{};
        if (!StaffMechanicStatusGet(*person, m) || person->x == SpriteLocationNull) continue;
        if (inspection) {
            if (m.state != PersonStatePatrolling || !(m.orders & StaffOrderInspectRides)) continue;
        } else {
            const bool free = m.state == PersonStatePatrolling ||
                              (m.state == PersonStateHeadingToInspect && m.subState < MechanicSubStateLimit);
            if (!free || !(m.orders & StaffOrderFixRides)) continue;
        }
        if (owned && !StaffIsInPatrolArea(*person, x, y)) continue;
        // Chebyshev distance, the larger gap; on a tie the mechanic found first is kept.
        const int distance = std::max(std::abs(person->x - x), std::abs(person->y - y));
        if (best == nullptr || distance < bestDistance) {
            best = person;
            bestDistance = distance;
        }
    }
    if (best == nullptr) return SpriteIndexNone;
    // His old state is left, so a walk to inspect is dropped for a breakdown.
    StaffMechanicSend(*best, ride, station, inspection ? PersonStateHeadingToInspect : PersonStateAnswering);
    return best->index;
}
