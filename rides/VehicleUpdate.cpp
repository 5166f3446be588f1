// The per-tick update of every train: the status machine of the station
// cycle, travel, crash and flat rides, the sound slots, late trains and
// the riders lost in a crash.
#include <algorithm>
#include <cstring>
#include "rides/TrackGeometry.h"
#include "rides/TrackPieceData.h"
#include "rides/Vehicle.h"
#include "rides/RideHooks.h"
#include "world/PersonRecord.h"
#include "rides/VehicleRecord.h"
#include "rides/VehicleMotion.h"
#include "rides/VehicleTestRun.h"
#include "rides/VehiclePaths.h"
#include "rides/Ride.h"
#include "render/ImageIds.h"
#include "rides/FlatRideAnimations.h"
#include "rides/RideUpdate.h"
#include "rides/RideCommands.h"
#include "rides/TrackElement.h"
#include "engine/TrackElementBytes.h"
#include "engine/GameCommand.h"
#include "engine/GameState.h"
#include "engine/SpriteStore.h"
#include "engine/SpriteListWalk.h"
#include "engine/Random.h"
#include "world/MiscSprites.h"
#include "world/News.h"
#include "render/FormatArgs.h"
#include "ui/GameSound.h"
#include "engine/MapElementStore.h"
#include "world/Surface.h"
#include "ui/Window.h"
#include "ui/SoundIds.h"
#include "engine/StringIds.h"

namespace {

constexpr int32_t Speed201 = 0x2028F;   // 2.01
constexpr int32_t Speed237 = 0x25EB8;   // 2.37
constexpr int32_t CreepAcceleration = 0xCE2;
constexpr int32_t LiftAcceleration = 0x3CB3;
constexpr uint16_t TowerPauseTicks = 150;
constexpr uint8_t CarTypeSwingingInverter = 48;

// The two car types that sound off as they leave the station: the steam
// locomotive's whistle and the monorail's bell.
struct DepartureSound {
    uint8_t carType, sound;
};
constexpr DepartureSound DepartureSounds[] = {{16, SoundTrainWhistle}, {11, SoundTrainDeparture}};

struct Train {
    Vehicle* head;
    Ride* ride;
    uint8_t index;  // train slot
};

const CarTypeFlagsEntry& CarFlags(const Vehicle& v) { return CarTypeFlagsTable[v.carType < CarTypeCount ? v.carType : 0]; }

bool IsFlatMode(uint8_t mode) {
    switch (mode) {
    case RideModeBumperCar: case RideModeSwing: case RideModeRotation: case RideModeForwardRotation:
    case RideModeBackwardRotation: case RideModeFilmAvengingAviators: case RideModeFilm3DMouseTails:
    case RideModeSpaceRings: case RideModeBeginners: case RideModeIntense: case RideModeBerserk:
    case RideModeHauntedHouse: case RideModeFilmThrillRiders: case RideModeFilm3DStormChasers:
    case RideModeFilm3DSpaceRaiders: return true;
    default: return false;
    }
}

bool SafetyCutOut(const Ride& ride) {
    return (ride.flags & (RideFlagBrokenDown | RideFlagBreakdownPending)) && ride.breakdownType == BreakdownSafetyCutOut;
}

template <typename F>
void ForEachCar(Vehicle& head, F f) {
    int guard = 0;
    for (Vehicle* c = &head; c != nullptr && guard < 64; c = VehicleGet(c->nextCar), guard++) f(*c);
}

int TrainRiders(Vehicle& head) {
    int riders = 0;
    ForEachCar(head, [&](Vehicle& c) { riders += c.ridersSeated; });
    return riders;
}

void SetStatus(Vehicle& head, uint8_t status) {
    head.status = status;
    head.subState = VehicleStepStart;
    RideWindowInvalidateForVehicle(head);
}

// A hired boat off the course: one that roams, set out beside the dock,
// until it has first come back along the course, or one that found no course
// at the return point. It waits, loads and sets off where it is; a boat on
// the course stands in line on the dock.
bool BoatOffCourse(const Train& t) {
    if (t.ride->mode != RideModeBoatHire && !(CarFlags(*t.head).flags & CarFlagRoams)) return false;
    TrackPosition on;
    return !VehicleTrackPosition(*t.head, &on);
}

// A boat goes out onto the water: it is off the course until it rejoins it.
void BoatSetOut(Vehicle& head) {
    SetStatus(head, VehicleStatusTravellingBoat);
    head.velocity = 0;
    head.acceleration = 0;
    head.waitTimer = 0;
    head.trackX = head.trackY = head.trackZ = 0;
    head.trackTypeDirection = 0;
    head.subPosition = 0;
}

bool BreakdownStuckOpen(uint8_t type) {
    return type == BreakdownRestraintsStuckOpen || type == BreakdownDoorsStuckOpen;
}
bool BreakdownStuckClosed(uint8_t type) {
    return type == BreakdownRestraintsStuckClosed || type == BreakdownDoorsStuckClosed;
}

// A broken car's restraints stay put only in the way its breakdown says:
// stuck open ones never close, stuck closed ones never open.
void MoveRestraints(Vehicle& head, bool open, uint8_t breakdownType) {
    ForEachCar(head, [&](Vehicle& c) {
        if (c.flags & VehicleFlagCarBrokenDown) {
            if (!open && BreakdownStuckOpen(breakdownType)) return;
            if (open && BreakdownStuckClosed(breakdownType)) return;
        }
        const int r = c.restraints;
        c.restraints = static_cast<uint8_t>(open ? std::min(255, r + 20) : std::max(0, r - 20));
        // Each quarter of the way is a picture of its own.
        if ((r >> 6) != (c.restraints >> 6)) VehicleInvalidate(c);
    });
}
bool RestraintsAt(Vehicle& head, uint8_t value) {
    bool all = true;
    ForEachCar(head, [&](Vehicle& c) { all = all && c.restraints == value; });
    return all;
}

void CheckLate(Train& t) {
    Ride& ride = *t.ride;
    if (!(RideTypeFlagsGet(ride.type) & RideTypeFlagLateTrainNews)) return;
    if (ride.flags & (RideFlagBrokenDown | RideFlagCrashed)) return;
    if (t.head->ticksSinceDeparture < 0xFFFF) t.head->ticksSinceDeparture++;
    const uint16_t limit = ride.mode == RideModeBoatHire ? 15360 : 9600;
    if (t.head->ticksSinceDeparture <= limit || (ride.flags & RideFlagLateTrainNews)) return;
    ride.flags |= RideFlagLateTrainNews;
    const uint16_t noun = RideGetVehicleNoun(t.head->ride);
    const uint16_t numbered = static_cast<uint16_t>(noun + RideNounNumbered);
    const uint16_t number = static_cast<uint16_t>(t.index + 1);
    const uint16_t station = static_cast<uint16_t>(RideGetStationNoun(t.head->ride) + RideNounSingular);
    FormatArgsAt().U16(numbered).U16(number).U16(ride.name).U32(ride.nameArguments).U16(station);
    NewsItemAdd(NewsTypeRide, NewsTrainLate, t.head->ride);
}

void FirstCrash(Train& t) {
    Ride& ride = *t.ride;
    if (ride.flags & RideFlagCrashed) return;
    RideReportCrash(t.head->ride, t.index);
    if (ride.status != RideStatusClosed) {
        RideSetStatusParams p{t.head->ride, RideStatusClosed};
        GameCommandExecute(GameCommandRideSetStatus, GameCommandFlagApply, &p);
    }
    ride.flags |= RideFlagCrashed;
    VehicleCrashRemoveRiders(*t.head);
    SoundPlayAtMapPosition(SoundCrash, t.head->x, t.head->y, t.head->z);
    VehicleCrashEffects(t.head->x, t.head->y, t.head->z, false);
}

void Crash(Train& t, bool inPlace) {
    if (inPlace) {
        ForEachCar(*t.head, [](Vehicle& c) {
            c.status = VehicleStatusCrashed;
            c.spriteFlags |= VehicleSpriteFlagWreck;
            c.velocity = 0;
        });
    } else {
        VehicleStartCrash(*t.head);
    }
    FirstCrash(t);
}

uint16_t Move(Train& t) {
    uint8_t station = 0;
    const uint16_t f = VehicleMoveAlongTrack(*t.head, &station);
    if ((f & VehicleMotionAtStation) && t.head->station != station) {
        t.head->station = station;
        RideWindowInvalidateForVehicle(*t.head);
    }
    return f;
}

bool AnyOnLift(Vehicle& head) {
    bool lift = false;
    ForEachCar(head, [&](Vehicle& c) { lift = lift || (c.flags & VehicleFlagOnLift); });
    return lift;
}

void LiftPull(Train& t) {
    // The speed first: a train at lift speed already needs no walk over its cars.
    if (t.head->velocity >= Speed237 || SafetyCutOut(*t.ride) || !AnyOnLift(*t.head)) return;
    t.head->acceleration = LiftAcceleration;
}

// The tower rides: their cabin goes straight up and down the tower over
// its base instead of along a path.
bool TowerMode(uint8_t mode) { return mode == RideModeRotatingLift || mode == RideModeVerticalLaunch; }

void StatusMovingToEnd(Train& t) {
    Vehicle& h = *t.head;
    if (IsFlatMode(t.ride->mode) || BoatOffCourse(t)) {
        SetStatus(h, VehicleStatusWaitingForPassengers);
        return;
    }
    const bool backwards = TowerMode(t.ride->mode);
    if (backwards && VehicleTrackType(h) == TrackTowerBase) {
        // A cabin on its tower's base is at the end already.
        h.velocity = 0;
        h.acceleration = 0;
        SetStatus(h, VehicleStatusWaitingForPassengers);
        return;
    }
    if (backwards) {
        if (h.velocity > -Speed201) h.acceleration = -CreepAcceleration;
        else h.velocity -= h.velocity / 16, h.acceleration = 0;
    } else if (h.velocity < Speed201) {
        h.acceleration = CreepAcceleration;
    } else {
        h.velocity -= h.velocity / 16;
        h.acceleration = 0;
    }
    const uint16_t f = Move(t);
    if (f & VehicleMotionCollision) {
        h.velocity = 0;
        h.acceleration = 0;
        if (h.subState < VehicleHeldTicksMax) h.subState++;
        if (t.ride->mode == RideModeRace && h.subState >= VehicleHeldTicksRaceStop) SetStatus(h, VehicleStatusWaitingForPassengers);
        return;
    }
    if ((f & (VehicleMotionAtStation | VehicleMotionEndOfTrack))) {
        h.velocity = 0;
        h.acceleration = 0;
        SetStatus(h, VehicleStatusWaitingForPassengers);
    }
}

bool LoadReached(Train& t) {
    int capacity = 0, riders = 0;
    ForEachCar(*t.head, [&](Vehicle& c) {
        capacity += c.capacity & 0x7F;
        riders += c.ridersAssigned;
    });
    switch (t.ride->departureFlags & RideDepartureLoadMask) {
    case 0: return riders >= capacity / 4;
    case 1: return riders >= capacity / 2;
    case 2: return riders >= capacity * 3 / 4;
    case 3: return riders >= capacity;
    default: return riders > 0;
    }
}

// Where the person in a seat of car `car` of the train stands: aboard (seated
// or getting off), still on the way in to it, or gone from it some other way
// (removed, set down outside, on another ride).
enum class SeatHolder { Gone, Aboard, Coming };
SeatHolder SeatHolderOf(const Train& t, uint8_t car, uint8_t seat, uint16_t index) {
    Sprite* s = SpriteGet(index);
    const Person* p = s ? SpriteAsPerson(*s) : nullptr;
    if (p == nullptr || p->currentRide != t.head->ride || p->currentTrain != t.index || p->currentCar != car ||
        p->currentSeat != seat)
        return SeatHolder::Gone;
    if (p->state == PersonStateOnRide || (p->state == PersonStateLeavingRide && p->subState == PersonRideStepGettingOff))
        return SeatHolder::Aboard;
    return p->state == PersonStateInRideArea ? SeatHolder::Coming : SeatHolder::Gone;
}

// No rider given a seat is still on the way to it. A rider going in when
// its train unloaded kept its seat, which may stand past empty ones.
bool AllSeated(const Train& t) {
    bool all = true;
    uint8_t k = 0;
    ForEachCar(*t.head, [&](Vehicle& c) {
        const uint8_t car = k++;
        for (uint8_t s = 0; s < c.ridersAssigned && s < VehicleSeatCount; s++)
            if (c.riders[s] != SpriteIndexNone && SeatHolderOf(t, car, s, c.riders[s]) == SeatHolder::Coming) all = false;
    });
    return all;
}

// Whether another train of the ride has come in behind this one at its
// station: braking onto the platform, or standing on it while its riders
// get off or while it waits to move up to the stop point.
bool AnotherTrainArrived(const Train& t) {
    const uint8_t station = t.head->station & 3;
    for (uint16_t index : t.ride->trainHeads) {
        const Vehicle* other = VehicleGet(index);
        if (other == nullptr || other == t.head) continue;
        if (other->status != VehicleStatusArriving && other->status != VehicleStatusUnloadingPassengers &&
            other->status != VehicleStatusMovingToEndOfStation)
            continue;
        const uint8_t type = VehicleTrackType(*other);
        TrackPosition at;
        if (type < TrackElementTypeCount && (TrackElementTileFlags(type, 0) & TrackTileFlagStation) &&
            VehicleTrackPosition(*other, &at) && (TrackElementStationGet(*at.element) & 3) == station)
            return true;
    }
    return false;
}

void StatusWaitingForPassengers(Train& t) {
    Vehicle& h = *t.head;
    Ride& ride = *t.ride;
    const uint8_t station = h.station & 3;
    if (h.subState == VehicleStepLoadHoldStation) {
        MoveRestraints(h, true, ride.breakdownType);
        // In a heat every train loads at once (the heat starts when all wait
        // to depart), so none holds the station for itself.
        const bool heat = ride.mode == RideModeRace || ride.mode == RideModeBumperCar;
        if (!heat) {
            if (ride.stationWaitingTrain[station] != 0xFF && ride.stationWaitingTrain[station] != t.index) return;
            ride.stationWaitingTrain[station] = t.index;
        }
        h.waitTimer = 0;
        h.subState = VehicleStepLoading;
        return;
    }
    if (h.subState == VehicleStepLoading) {
        if (h.waitTimer < 0xFFFF) h.waitTimer++;
        if ((ride.status == RideStatusClosed || (ride.flags & RideFlagBrokenDown)) && TrainRiders(h) > 0) {
            SetStatus(h, VehicleStatusUnloadingPassengers);
            return;
        }
        bool ready = true;
        const uint8_t dep = ride.departureFlags;
        const uint32_t typeFlags = RideTypeFlagsGet(ride.type);
        if (typeFlags & RideTypeFlagLoadOptions) {
            // The longest wait overrules the shortest, which overrules a
            // train come in behind, which overrules the load: the cars are
            // counted only when none of them decides.
            const bool leaveForAnother = (typeFlags & RideTypeFlagLeaveIfAnotherArrives) &&
                                         (dep & RideDepartureLeaveIfAnotherArrives);
            if ((dep & RideDepartureMaximumWait) && h.waitTimer > ride.maxWaitingTime * 32) ready = true;
            else if ((dep & RideDepartureMinimumWait) && h.waitTimer < ride.minWaitingTime * 32) ready = false;
            else if (leaveForAnother && AnotherTrainArrived(t)) ready = true;
            else if (dep & RideDepartureWaitForLoad) ready = LoadReached(t);
        }
        if (typeFlags & RideTypeFlagLeavesOnlyWithRiders) {
            if (ready && TrainRiders(h) == 0) ready = false;
        } else if (h.waitTimer < 20) {
            ready = false;
        }
        if (!ready || !AllSeated(t)) return;
        h.subState = VehicleStepClosingRestraints;
        return;
    }
    // Restraints close; a car stuck open puts its breakdown into effect.
    MoveRestraints(h, false, ride.breakdownType);
    bool stuck = false;
    ForEachCar(h, [&](Vehicle& c) { stuck = stuck || (c.flags & VehicleFlagCarBrokenDown); });
    if (stuck && BreakdownStuckOpen(ride.breakdownType)) {
        if (ride.flags & RideFlagBreakdownPending) RideBreakdownTakeEffect(h.ride, h.station);
        return;
    }
    if (RestraintsAt(h, 0)) SetStatus(h, VehicleStatusWaitingToDepartId);
}

void StatusWaitingToDepart(Train& t) {
    Vehicle& h = *t.head;
    Ride& ride = *t.ride;
    if ((ride.flags & RideFlagBrokenDown) && ride.breakdownType != BreakdownRestraintsStuckClosed &&
        ride.breakdownType != BreakdownRestraintsStuckOpen && ride.breakdownType != BreakdownDoorsStuckClosed &&
        ride.breakdownType != BreakdownDoorsStuckOpen) {
        if (TrainRiders(h) > 0) SetStatus(h, VehicleStatusUnloadingPassengers);
        return;
    }
    if (!(ride.stationSignals[h.station & 3] & StationSignalGreen)) return;
    const bool sync = (RideTypeFlagsGet(ride.type) & RideTypeFlagSynchronisedDeparture) &&
                      (ride.departureFlags & RideDepartureSynchroniseOrMusic);
    if (sync && ride.stationCount > 1) {
        // Both trains of neighbouring stations leave together.
        h.flags |= VehicleFlagReadyToDepart | VehicleFlagWaitingForSync;
        Vehicle* partner = nullptr;
        for (uint16_t other : ride.trainHeads) {
            Vehicle* o = VehicleGet(other);
            if (o != nullptr && o != &h && o->station != h.station && o->status == VehicleStatusWaitingToDepartId &&
                (o->flags & VehicleFlagReadyToDepart))
                partner = o;
        }
        if (partner == nullptr) return;
        h.flags &= ~(VehicleFlagWaitingForSync | VehicleFlagReadyToDepart);
        partner->flags &= ~(VehicleFlagWaitingForSync | VehicleFlagReadyToDepart);
        partner->ticksSinceDeparture = 0;
        SetStatus(*partner, VehicleStatusDepartingId);
    }
    h.ticksSinceDeparture = 0;
    static constexpr uint8_t FlatStatus[RideModeCount] = {
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, VehicleStatusTravellingBumperCar, VehicleStatusSwinging, 0,
        VehicleStatusRotating, VehicleStatusFerrisWheelRotating, VehicleStatusFerrisWheelRotating,
        VehicleStatusSimulatorOperating, VehicleStatusShowingFilm, VehicleStatusSpaceRingsRotating,
        VehicleStatusGravitronOperating, 0, VehicleStatusSimulatorOperating, VehicleStatusShowingFilm,
        VehicleStatusShowingFilm, VehicleStatusGravitronOperating, VehicleStatusGravitronOperating,
        VehicleStatusHauntedHouseOperating};
    const uint8_t flat = ride.mode < RideModeCount ? FlatStatus[ride.mode] : 0;
    if (flat != 0) {
        SetStatus(h, flat);
        // The sub-state picks the film or mode; each run starts its sequence afresh.
        h.subState = FlatRideFilmOfMode(ride.mode);
        h.waitTimer = 0;
        h.swingSpeed = 0;
        h.animationAccumulator = 0;
        if (flat == VehicleStatusRotating) h.laps = 0;
        if (flat == VehicleStatusSwinging) {
            // Each run counts its own swings from the first.
            h.laps = 0;
            h.swingPosition = 0;
        }
    } else {
        SetStatus(h, VehicleStatusDepartingId);
    }
    if (ride.stationWaitingTrain[h.station & 3] == t.index && flat != 0) ride.stationWaitingTrain[h.station & 3] = 0xFF;
}

// The train has left its station: another may take it to load, and the
// light holds the next departure for the minimum wait.
void StationLeave(Train& t) {
    Ride& ride = *t.ride;
    const uint8_t station = t.head->station & 3;
    if (ride.stationWaitingTrain[station] == t.index) ride.stationWaitingTrain[station] = 0xFF;
    if (ride.mode == RideModeRace) return;
    // The operating page offers waits up to 250, but a countdown at the top
    // stands still: the light would never turn green again.
    const int wait = (ride.departureFlags & RideDepartureMinimumWait) ? ride.minWaitingTime : 0;
    ride.stationSignals[station] = static_cast<uint8_t>((ride.stationSignals[station] & StationSignalGreen) |
                                                        std::clamp(wait, 3, StationSignalCountdownMask - 1));
}

void StatusDeparting(Train& t) {
    Vehicle& h = *t.head;
    Ride& ride = *t.ride;
    if (h.subState == VehicleStepDepartPending) {
        if (h.flags & VehicleFlagTrainBrokenDown) {
            if (ride.flags & RideFlagBreakdownPending) {
                RideBreakdownTakeEffect(h.ride, h.station);
                WindowInvalidateByClass(WindowClassRide, h.ride);
            }
            h.velocity = 0;
            return;
        }
        for (const DepartureSound& d : DepartureSounds)
            if (h.carType == d.carType) SoundPlayAtMapPosition(d.sound, h.x, h.y, h.z);
        VehicleTestRunDeparture(h);
        h.subState = VehicleStepDeparted;
        if (TowerMode(ride.mode)) {
            // The climb is the departure: the cabin leaves straight upwards.
            const uint8_t station = h.station & 3;
            if (ride.stationWaitingTrain[station] == t.index) ride.stationWaitingTrain[station] = 0xFF;
            h.velocity = 0;
            SetStatus(h, VehicleStatusTravelling);
            return;
        }
    }
    if (BoatOffCourse(t)) {
        // A hired boat waiting beside the dock, off the course, is away at once.
        StationLeave(t);
        BoatSetOut(h);
        return;
    }
    switch (ride.mode) {
    case RideModeReverseInclineLaunchedShuttle:
        if (h.velocity > -Speed201) h.acceleration = -CreepAcceleration;
        break;
    case RideModePoweredLaunch: case RideModeLimPoweredLaunch: case RideModeVerticalLaunch: {
        const int32_t top = int32_t(ride.operationOption) << 16;
        if (h.velocity < top) h.acceleration = (int32_t(ride.operationOption) << 16) / 16;
        break;
    }
    default:
        if (h.velocity < Speed201) h.acceleration = CreepAcceleration;
        break;
    }
    LiftPull(t);
    const uint16_t f = Move(t);
    if ((f & VehicleMotionEndOfTrack) && ride.mode == RideModeBoatHire) {
        // A dock with no course after it: the boat goes out onto the water
        // from its end, as it would from the course's.
        StationLeave(t);
        BoatSetOut(h);
        return;
    }
    if (f & VehicleMotionOnStation) {
        // A chair gives up its place as it sets off, though it still runs
        // along the platform, round the bullwheel and back: the next chair
        // may load. Held until the chair was off the platform, the place
        // kept waiting the chairs set out on the first station's way out
        // when the ride opened, and the chair come round behind them waited
        // for them.
        const uint8_t station = h.station & 3;
        if (ride.mode == RideModeStationToStation && ride.stationWaitingTrain[station] == t.index)
            ride.stationWaitingTrain[station] = 0xFF;
        return;
    }
    StationLeave(t);
    SetStatus(h, VehicleStatusTravelling);
}

// The height the rotating lift's cabin climbs to: the top of the tower
// sections stacked over its base, at least the two sections the base carries.
int32_t TowerTop(const Vehicle& cabin) {
    int32_t top = cabin.trackZ + 64;
    MapElement* e = MapGetTileElements(cabin.trackX, cabin.trackY);
    for (; e != nullptr; ++e) {
        if (TrackElementIs(*e) && TrackElementRideGet(*e) == cabin.ride &&
            TrackElementTypeGet(*e) == TrackTowerVerticalSection && TrackElementTileIndexGet(*e) == 0)
            top = std::max<int32_t>(top, e->baseHeight * 4 + 32);
        if (MapElementRunEnds(e)) break;
    }
    return top;
}

// Moves the cabin straight up or down by its speed; true when it got to z.
bool TowerMove(Vehicle& cabin, int32_t z) {
    cabin.velocity += cabin.acceleration;
    cabin.progress += std::abs(cabin.velocity >> 10) * 42;
    const int dz = z > cabin.z ? 1 : -1;
    for (int guard = 0; cabin.progress >= VehicleStepThreshold && cabin.z != z && guard < 64; guard++) {
        cabin.progress -= VehicleStepDistanceTable[4];
        VehicleSpriteMove(cabin, cabin.x, cabin.y, static_cast<int16_t>(cabin.z + dz));
    }
    return cabin.z == z;
}

// The rotating lift's cabin climbs its tower, rests at the top and comes
// back down (sub-states 0, 1, 2) until it reaches the base again.
void TowerClimb(Train& t) {
    Vehicle& h = *t.head;
    const int32_t base = h.trackZ + RideTypeInfoTable[t.ride->type].vehicleZ;
    switch (h.subState) {
    case VehicleStepTowerClimbing:
        h.acceleration = h.velocity < Speed201 ? CreepAcceleration : 0;
        if (!TowerMove(h, TowerTop(h) - 16)) return;
        h.velocity = 0;
        h.acceleration = 0;
        h.waitTimer = 0;
        h.subState = VehicleStepTowerPause;
        RideWindowInvalidateForVehicle(h);
        return;
    case VehicleStepTowerPause:
        h.velocity = 0;
        h.acceleration = 0;
        if (++h.waitTimer < TowerPauseTicks) return;
        h.subState = VehicleStepTowerDescending;
        RideWindowInvalidateForVehicle(h);
        return;
    default:
        h.acceleration = h.velocity > -Speed201 ? -CreepAcceleration : 0;
        if (!TowerMove(h, base)) return;
        h.velocity = 0;
        h.acceleration = 0;
        SetStatus(h, VehicleStatusArriving);
        return;
    }
}

void StatusTravelling(Train& t) {
    Vehicle& h = *t.head;
    Ride& ride = *t.ride;
    CheckLate(t);
    if (TowerMode(ride.mode)) {
        TowerClimb(t);
        return;
    }
    LiftPull(t);
    const uint16_t f = Move(t);
    if (f & (VehicleMotionLowG | VehicleMotionCrashCollision)) {
        Crash(t, (f & VehicleMotionCrashCollision) != 0);
        return;
    }
    if (f & VehicleMotionEndOfTrack) {
        if (ride.mode == RideModeShuttle && h.subState == VehicleStepOutbound) {
            h.flags ^= VehicleFlagReversed;
            h.velocity = 0;
            h.acceleration = (h.flags & VehicleFlagReversed) ? -CreepAcceleration : CreepAcceleration;
            h.subState = VehicleStepReturning;
            return;
        }
        if (ride.mode == RideModeBoatHire) {
            // The end of the course: out onto the open water.
            BoatSetOut(h);
            return;
        }
        if (h.subState >= VehicleStepReturning) {
            Crash(t, false);
            return;
        }
        h.subState = VehicleStepReturning;
        return;
    }
    if ((f & VehicleMotionOnStation) && VehicleTrackType(h) < TrackElementTypeCount &&
        (TrackElementTileFlags(VehicleTrackType(h), 0) & TrackTileFlagStation))
        SetStatus(h, VehicleStatusArriving);
}

void StatusArriving(Train& t) {
    Vehicle& h = *t.head;
    Ride& ride = *t.ride;
    if (IsFlatMode(ride.mode) || BoatOffCourse(t)) {
        SetStatus(h, VehicleStatusUnloadingPassengers);
        return;
    }
    const bool brakesFailed = (ride.flags & RideFlagBrokenDown) && ride.breakdownType == BreakdownStationBrakesFailure;
    // A running race: once its laps are done the ride stops the heat and the
    // karts brake in the station.
    const bool racing = ride.mode == RideModeRace && ride.status == RideStatusOpen && (ride.flags & RideFlagHeatRunning);
    if (TowerMode(ride.mode)) {
        // The cabin is back on its base.
        h.velocity = 0;
        h.acceleration = 0;
        if (h.laps < 255) h.laps++;
        SetStatus(h, VehicleStatusUnloadingPassengers);
        return;
    }
    if (!brakesFailed && !racing) {
        if (h.velocity > 24 * 0x10000) h.velocity -= h.velocity / 8, h.acceleration = 0;
        else if (h.velocity > Speed201) h.velocity -= h.velocity / 16, h.acceleration = 0;
        else if (h.velocity < Speed201) h.acceleration = CreepAcceleration;
    }
    const uint16_t f = Move(t);
    if (f & VehicleMotionCrashCollision) {
        Crash(t, true);
        return;
    }
    if (brakesFailed && (f & VehicleMotionAtStation)) {
        SetStatus(h, VehicleStatusDepartingId);
        h.subState = VehicleStepDeparted;
        return;
    }
    if (!(f & (VehicleMotionAtStation | VehicleMotionCollision | VehicleMotionEndOfTrack))) {
        if (!(f & VehicleMotionOnStation)) SetStatus(h, VehicleStatusTravelling);
        return;
    }
    h.velocity = 0;
    h.acceleration = 0;
    if (h.laps < 255) h.laps++;
    if (racing || ((CarFlags(h).flags & CarFlagConstantSpeed) && h.laps == 1 && ride.mode != RideModeStationToStation)) {
        SetStatus(h, VehicleStatusDepartingId);
        h.subState = VehicleStepDeparted;
        return;
    }
    SetStatus(h, VehicleStatusUnloadingPassengers);
}

// Riders leave the cars whose restraints are fully open; each counts itself
// off as it gets off, and the train waits until all have gone. A seat whose
// rider went another way is given up here, so no train waits for it.
void StatusUnloading(Train& t) {
    Vehicle& h = *t.head;
    Ride& ride = *t.ride;
    MoveRestraints(h, true, ride.breakdownType);
    bool anyLeft = false;
    uint8_t k = 0;
    ForEachCar(h, [&](Vehicle& c) {
        const uint8_t car = k++;
        const bool open = c.restraints == 255;
        // A car stuck closed in the station puts its breakdown into effect.
        if (!open && (c.flags & VehicleFlagCarBrokenDown) && BreakdownStuckClosed(ride.breakdownType) &&
            (ride.flags & RideFlagBreakdownPending))
            RideBreakdownTakeEffect(h.ride, h.station);
        int aboard = 0, kept = 0;
        for (uint8_t s = 0; s < VehicleSeatCount; s++) {
            if (c.riders[s] == SpriteIndexNone) continue;
            const SeatHolder holder = SeatHolderOf(t, car, s, c.riders[s]);
            if (holder == SeatHolder::Gone) {
                c.riders[s] = SpriteIndexNone;
                continue;
            }
            kept = s + 1;
            if (holder == SeatHolder::Coming) continue;
            aboard++;
            Person& p = *SpriteAsPerson(*SpriteGet(c.riders[s]));
            if (open && p.state == PersonStateOnRide && gRideHooks.riderUnload) gRideHooks.riderUnload(p);
        }
        if (c.ridersSeated > aboard) c.ridersSeated = static_cast<uint8_t>(aboard);
        if (aboard > 0) {
            anyLeft = true;
            return;
        }
        // Empty: the seats still held are those of riders on their way in,
        // who add their mass as they sit down.
        if (c.ridersAssigned != kept) {
            c.ridersAssigned = static_cast<uint8_t>(kept);
            VehicleInvalidate(c);  // its riders are drawn no more
        }
        c.mass = CarTypeTable[c.carType < CarTypeCount ? c.carType : 0].mass;
    });
    if (anyLeft) return;
    VehicleTestRunUnloaded(h);
    SetStatus(h, VehicleStatusMovingToEndOfStation);
}

void StatusCrashing(Train& t) {
    if (VehicleCrashFlight(*t.head)) SetStatus(*t.head, VehicleStatusCrashed);
}

// The wreck smokes through its frames, one every four ticks, round and round.
void StatusCrashed(Train& t) {
    if (gGameState.scenarioTicks & 3) return;
    ForEachCar(*t.head, [](Vehicle& c) {
        c.animationFrame = static_cast<uint8_t>((c.animationFrame + 1) % ImageVehicleWreckCount);
        VehicleInvalidate(c);
    });
}

bool TileHasWater(int32_t x, int32_t y) {
    MapElement* e = MapGetTileElements(x, y);
    for (; e != nullptr; ++e) {
        if (MapElementTypeOf(*e) == MapElementTypeSurface) return SurfaceWaterLevelGet(*e) != 0;
        if (MapElementRunEnds(e)) break;
    }
    return false;
}

bool TileOfRide(int32_t x, int32_t y, uint8_t ride) {
    MapElement* e = MapGetTileElements(x, y);
    for (; e != nullptr; ++e) {
        if (TrackElementIs(*e) && TrackElementRideGet(*e) == ride) return true;
        if (MapElementRunEnds(e)) break;
    }
    return false;
}

uint8_t DirectionTowards(int32_t dx, int32_t dy) {
    uint8_t best = 0;
    int64_t bestDot = INT64_MIN;
    for (uint8_t k = 0; k < 32; k++) {
        const int64_t dot = int64_t(dx) * VehicleDirectionX[k] + int64_t(dy) * VehicleDirectionY[k];
        if (dot > bestDot) bestDot = dot, best = k;
    }
    return best;
}

// Free roaming at a steady 1.0: one unit step at a time along the car's
// direction, turning away (two direction steps) where it may not go.
// Returns true when the car stood on the goal tile.
template <typename Allowed>
bool Roam(Vehicle& car, Allowed allowed, bool randomTurns, int32_t goalX, int32_t goalY) {
    car.velocity = 0x10000;
    car.progress += (car.velocity >> 10) * 42;
    for (int guard = 0; car.progress >= VehicleStepThreshold && guard < 8; guard++) {
        if (goalX != SpriteLocationNull) {
            // Turn two steps at a time towards the goal.
            const uint8_t want = DirectionTowards(goalX - car.x, goalY - car.y);
            const int diff = (want - car.direction) & 31;
            if (diff != 0) car.direction = static_cast<uint8_t>((car.direction + (diff < 16 ? 2 : -2)) & 31);
        } else if (randomTurns && (RandomNext() & 0xFFFF) < 0xB21) {
            car.direction = static_cast<uint8_t>((car.direction + ((RandomNext() & 1) ? 2 : -2)) & 31);
        }
        const int dx = (VehicleDirectionX[car.direction & 31] > 300) - (VehicleDirectionX[car.direction & 31] < -300);
        const int dy = (VehicleDirectionY[car.direction & 31] > 300) - (VehicleDirectionY[car.direction & 31] < -300);
        const int32_t nx = car.x + dx, ny = car.y + dy;
        if (!allowed(nx, ny)) {
            // It turns where it stands: its picture changes in place.
            car.direction = static_cast<uint8_t>((car.direction + 8) & 31);
            VehicleInvalidate(car);
            car.progress = VehicleStepThreshold - 1;
            break;
        }
        car.progress -= VehicleStepDistanceTable[(dx != 0 ? 1 : 0) | (dy != 0 ? 2 : 0)];
        VehicleSpriteMove(car, static_cast<int16_t>(nx), static_cast<int16_t>(ny), car.z);
    }
    return goalX != SpriteLocationNull && (car.x >> 5) == (goalX >> 5) && (car.y >> 5) == (goalY >> 5);
}

enum class Rejoin { Joined, Waits, NoCourse };

// Puts a boat back on the ride's piece at the tile of (x, y), at its start,
// unless another boat of the ride is within a boat's reach of that spot: the
// boat then waits on the water for room at the dock.
Rejoin CourseRejoin(Vehicle& car, const Ride& ride, int32_t x, int32_t y) {
    MapElement* e = MapGetTileElements(x, y);
    for (; e != nullptr; ++e) {
        if (TrackElementIs(*e) && TrackElementRideGet(*e) == car.ride && TrackElementTileIndexGet(*e) == 0) break;
        if (MapElementRunEnds(e)) return Rejoin::NoCourse;
    }
    if (e == nullptr) return Rejoin::NoCourse;
    const uint16_t piece = static_cast<uint16_t>(TrackElementTypeGet(*e) << 2 | MapElementDirectionOf(*e));
    const VehiclePath path = VehiclePathGet(VehiclePathNormal, piece);
    if (path.count == 0) return Rejoin::NoCourse;
    const VehiclePathPoint& p = path.points[0];
    const int32_t px = (x & ~31) + p.x, py = (y & ~31) + p.y;
    for (uint16_t index : ride.trainHeads)
        for (const Vehicle* other = VehicleGet(index); other != nullptr; other = VehicleGet(other->nextCar)) {
            if (other == &car) break;
            if (std::abs(other->x - px) + std::abs(other->y - py) < VehicleReach(car, *other)) return Rejoin::Waits;
        }
    car.trackX = static_cast<uint16_t>(x & ~31);
    car.trackY = static_cast<uint16_t>(y & ~31);
    car.trackZ = static_cast<uint16_t>(e->baseHeight * 4);
    car.trackTypeDirection = piece;
    car.pathVariant = VehiclePathNormal;
    car.subPosition = 0;
    car.progress = 0;
    car.direction = p.direction;
    car.pitch = p.pitch;
    car.bank = p.bank;
    VehicleSpriteMove(car, static_cast<int16_t>(px), static_cast<int16_t>(py),
                      static_cast<int16_t>(car.trackZ + p.z + RideTypeInfoTable[ride.type].vehicleZ));
    return Rejoin::Joined;
}

// Boats go out for the hire time (the operation option x 960 ticks, ours),
// then steer back to the return point, rejoin the course there and ride it
// in to the dock, where they stand in line.
void StatusBoat(Train& t) {
    CheckLate(t);
    Vehicle& h = *t.head;
    Ride& ride = *t.ride;
    const uint32_t hire = uint32_t(std::max<uint8_t>(ride.operationOption, 1)) * 960;
    int32_t gx = SpriteLocationNull, gy = SpriteLocationNull;
    if (h.waitTimer < 0xFFFF) h.waitTimer++;  // the hire clock
    if (h.waitTimer >= hire || ride.status == RideStatusClosed) {
        // The return point, when it is a tile of this ride; else the dock.
        uint16_t tile = ride.boatHireReturnTile;
        if (tile == RideTileNone || !TileOfRide((tile & 0xFF) * 32, (tile >> 8) * 32, h.ride))
            tile = ride.stationStarts[h.station & 3];
        gx = (tile & 0xFF) * 32 + 16;
        gy = (tile >> 8) * 32 + 16;
    }
    const bool home = Roam(
        h, [&](int32_t x, int32_t y) { return TileHasWater(x, y) || TileOfRide(x, y, h.ride); }, false, gx, gy);
    if (!home) return;
    switch (CourseRejoin(h, ride, gx, gy)) {
    case Rejoin::Waits: return;
    case Rejoin::NoCourse:
        // Nothing of the course there: the riders get off where the boat is.
        h.velocity = 0;
        SetStatus(h, VehicleStatusUnloadingPassengers);
        return;
    case Rejoin::Joined:
        h.velocity = 0x10000;
        SetStatus(h, VehicleStatusArriving);
        return;
    }
}

// Bumper cars roam their floor for the heat.
void StatusBumperCars(Train& t) {
    Vehicle& h = *t.head;
    Ride& ride = *t.ride;
    if (SafetyCutOut(ride)) return;
    ForEachCar(h, [&](Vehicle& car) {
        Roam(car, [&](int32_t x, int32_t y) { return TileOfRide(x, y, car.ride); }, true, SpriteLocationNull,
             SpriteLocationNull);
    });
    const uint16_t heat = static_cast<uint16_t>((h.laps << 8 | h.animationFrame) + 1);
    h.laps = static_cast<uint8_t>(heat >> 8);
    h.animationFrame = static_cast<uint8_t>(heat);
    if (!(ride.flags & RideFlagHeatRunning) && heat > 1) {
        SetStatus(h, VehicleStatusUnloadingPassengers);
        h.swingPosition = 0;
    }
}

// Rotating rides speed up, turn steadily and slow down (sub-states 0-2); the
// frame is a quarter turn in 32 steps (16 on the scrambled eggs) and the
// direction counts the quarters. A control failure keeps them turning, faster
// as the breakdown grows.
void StatusRotating(Train& t) {
    Vehicle& h = *t.head;
    Ride& ride = *t.ride;
    if (SafetyCutOut(ride)) return;
    h.swingPosition = static_cast<int16_t>(h.swingPosition + 1);  // the painter's bounce
    const bool control =
        (ride.flags & (RideFlagBrokenDown | RideFlagBreakdownPending)) && ride.breakdownType == BreakdownControlFailure;
    if (control) h.subState = VehicleStepSpinning;
    uint32_t step = RotatingSteadyStep;
    int repeat = 1;
    if (h.subState == VehicleStepSpinUp) {
        step = RotatingRampSteps[std::min<uint16_t>(h.waitTimer, RotatingRampLength - 1)];
        if (++h.waitTimer >= RotatingRampLength) {
            h.subState = VehicleStepSpinning;
            h.waitTimer = 0;
        }
    } else if (h.subState == VehicleStepSpinning) {
        if (control) repeat = ride.breakdownSoundModifier / 64 + 1;
    } else {
        const uint16_t i = std::min<uint16_t>(h.waitTimer, RotatingRampLength - 1);
        step = RotatingRampSteps[RotatingRampLength - 1 - i];
        if (h.waitTimer < 0xFFFF) h.waitTimer++;
    }
    const uint32_t frames = RotatingFramesOf(ride.type);
    const uint32_t Turn = frames << 8;
    for (int r = 0; r < repeat; r++) {
        uint32_t position = h.animationAccumulator % Turn + step;
        const bool turned = position >= Turn;
        if (turned) position -= Turn;
        h.animationAccumulator = position;
        if (!turned) continue;
        h.direction = static_cast<uint8_t>((h.direction + 8) & 31);
        if (h.laps < 255) h.laps++;
        if (h.subState == VehicleStepSpinning && !control) {
            if (!(ride.status == RideStatusOpen && h.laps + 1 < ride.operationOption)) {
                h.subState = VehicleStepSpinDown;
                h.waitTimer = 0;
            }
        } else if (h.subState == VehicleStepSpinDown && h.waitTimer >= RotatingRampLength) {
            // Slowed right down, it stops where it started.
            h.animationAccumulator = 0;
            h.pitch = 0;
            SetStatus(h, VehicleStatusArriving);
            return;
        }
    }
    h.pitch = static_cast<uint8_t>((h.animationAccumulator >> 8) % frames);
}

// Simulators, films, space rings, gravitrons and haunted houses play their
// animation (chosen by the sub-state) step by step to its end.
void StatusAnimated(Train& t) {
    Vehicle& h = *t.head;
    Ride& ride = *t.ride;
    if (SafetyCutOut(ride)) return;
    const FlatRideAnimationStep* steps = FlatRideAnimationGet(h.status, h.subState);
    // The step number may come from a file: walk to it, never past the end.
    uint16_t i = 0;
    while (steps != nullptr && i < h.waitTimer && steps[i].ticks != 0) i++;
    if (steps == nullptr || steps[i].ticks == 0) {
        h.pitch = 0;
        h.bank = 0;
        h.waitTimer = 0;
        if (h.laps < 255) h.laps++;
        SetStatus(h, VehicleStatusArriving);
        return;
    }
    h.waitTimer = i;
    h.pitch = steps[i].frame;
    h.bank = steps[i].second;
    h.swingSpeed = static_cast<int16_t>(h.swingSpeed + 1);
    if (h.swingSpeed >= steps[i].ticks) {
        h.swingSpeed = 0;
        h.waitTimer++;
    }
}

}  // namespace

// One full swing at each amplitude 0-3: the signed frames shown, each held
// for VehicleSwingFrameTicks. The ship has frames -9..9; the inverter ship runs
// -71..71 and goes over the top at amplitude 3.
static const int8_t SwingShipFrames[4][36] = {
    {0, 1, 2, 3, 3, 2, 1, 0, -1, -2, -3, -3, -2, -1, VehicleSwingFramesEnd},
    {0, 1, 2, 3, 4, 5, 5, 4, 3, 2, 1, 0, -1, -2, -3, -4, -5, -5, -4, -3, -2, -1, VehicleSwingFramesEnd},
    {0, 1, 2, 3, 4, 5, 6, 7, 7, 6, 5, 4, 3, 2, 1, 0, -1, -2, -3, -4, -5, -6, -7, -7, -6, -5, -4, -3, -2, -1,
     VehicleSwingFramesEnd},
    {0, 2, 3, 4, 5, 6, 7, 8, 9, 9, 8, 7, 6, 5, 4, 3, 2, 0, -2, -3, -4, -5, -6, -7, -8, -9, -9, -8, -7, -6, -5, -4,
     -3, -2, VehicleSwingFramesEnd},
};
static const int8_t SwingInverterFrames[4][40] = {
    {0, 3, 6, 9, 12, 12, 9, 6, 3, 0, -3, -6, -9, -12, -12, -9, -6, -3, VehicleSwingFramesEnd},
    {0, 4, 8, 12, 16, 20, 24, 24, 20, 16, 12, 8, 4, 0, -4, -8, -12, -16, -20, -24, -24, -20, -16, -12, -8, -4,
     VehicleSwingFramesEnd},
    {0, 5, 10, 15, 20, 25, 30, 34, 34, 30, 25, 20, 15, 10, 5, 0, -5, -10, -15, -20, -25, -30, -34, -34, -30, -25,
     -20, -15, -10, -5, VehicleSwingFramesEnd},
    {0, 4, 8, 12, 16, 20, 24, 28, 32, 36, -32, -28, -24, -20, -16, -12, -8, -4, VehicleSwingFramesEnd},
};

int8_t VehicleSwingFrame(uint8_t carType, uint8_t amplitude, int step) {
    amplitude &= 3;
    const int8_t* frames = carType == CarTypeSwingingInverter ? SwingInverterFrames[amplitude] : SwingShipFrames[amplitude];
    const int cap = carType == CarTypeSwingingInverter ? 40 : 36;
    for (int i = 0; i < cap; i++) {
        if (frames[i] == VehicleSwingFramesEnd) return VehicleSwingFramesEnd;
        if (i == step) return frames[i];
    }
    return VehicleSwingFramesEnd;
}

namespace {

// The swinging ships: the sub-state is the amplitude, the swing position
// counts the ticks of the current swing, the laps byte the swings done.
void StatusSwinging(Train& t) {
    Vehicle& h = *t.head;
    Ride& ride = *t.ride;
    if (SafetyCutOut(ride)) return;
    h.swingPosition = static_cast<int16_t>(h.swingPosition + 1);
    int8_t frame = VehicleSwingFrame(h.carType, h.subState, h.swingPosition / VehicleSwingFrameTicks);
    if (frame == VehicleSwingFramesEnd) {
        // A swing completed: build up while the ride runs its course, then die down.
        if (h.laps < 255) h.laps++;
        h.swingPosition = 0;
        if (ride.status == RideStatusOpen && h.laps + 3 < ride.operationOption) {
            if (h.subState < VehicleStepSwingHighest) h.subState++;
        } else if (h.subState == VehicleStepSwingLowest) {
            h.pitch = 0;
            VehicleInvalidate(h);
            SetStatus(h, VehicleStatusArriving);
            return;
        } else {
            h.subState--;
        }
        frame = VehicleSwingFrame(h.carType, h.subState, 0);
    }
    if (static_cast<uint8_t>(frame) != h.pitch) {
        h.pitch = static_cast<uint8_t>(frame);
        VehicleInvalidate(h);
    }
}

// The Ferris wheel: the rotation 0-127 (pitch byte) steps whenever the
// countdown (+0x4c) runs out; its reload (+0x4d) shortens from 8 to 3 while
// the wheel speeds up and lengthens again as it slows. Laps count at the
// start frame (bank byte); it stops 8 frames past the start.
constexpr uint8_t WheelSlowReload = 8, WheelFastReload = 3, WheelFrames = 128;

void StatusFerrisWheel(Train& t) {
    Vehicle& h = *t.head;
    Ride& ride = *t.ride;
    if (SafetyCutOut(ride)) return;
    uint8_t countdown = static_cast<uint8_t>(h.swingPosition & 0xFF);
    uint8_t reload = static_cast<uint8_t>(static_cast<uint16_t>(h.swingPosition) >> 8);
    if (h.subState == VehicleStepStart) {
        // Turning the laps, then slowing to a stop.
        h.bank = h.pitch;
        reload = countdown = WheelSlowReload;
        h.laps = 0;
        h.subState = VehicleStepSpinning;
    }
    if (countdown > 1) {
        countdown--;
    } else {
        const int step = ride.mode == RideModeBackwardRotation ? -1 : 1;
        h.pitch = static_cast<uint8_t>((h.pitch + step) & (WheelFrames - 1));
        VehicleInvalidate(h);
        // The speed changes every eighth frame.
        if ((h.pitch & 7) == 0) {
            if (h.subState == VehicleStepSpinning && reload > WheelFastReload) reload--;
            if (h.subState == VehicleStepSpinDown && reload < WheelSlowReload) reload++;
        }
        if (h.pitch == h.bank && h.subState == VehicleStepSpinning) {
            if (h.laps < 255) h.laps++;
            if (h.laps >= ride.operationOption || ride.status != RideStatusOpen) h.subState = VehicleStepSpinDown;
        }
        const uint8_t stop = static_cast<uint8_t>((h.bank + step * 8) & (WheelFrames - 1));
        if (h.subState == VehicleStepSpinDown && reload == WheelSlowReload && h.pitch == stop) {
            h.swingPosition = 0;
            SetStatus(h, VehicleStatusArriving);
            return;
        }
        countdown = reload;
    }
    h.swingPosition = static_cast<int16_t>(reload << 8 | countdown);
}

using StatusHandler = void (*)(Train&);
const StatusHandler VehicleStatusTable[VehicleStatusCount] = {
    StatusMovingToEnd, StatusWaitingForPassengers, StatusWaitingToDepart, StatusDeparting, StatusTravelling,
    StatusArriving,    StatusUnloading,            StatusBoat,            StatusCrashing,  StatusCrashed,
    StatusBumperCars,  StatusSwinging,             StatusRotating,        StatusFerrisWheel, StatusAnimated,
    StatusAnimated,    StatusAnimated,             StatusAnimated,        StatusAnimated,
};

constexpr uint8_t ScreamSets[3][5] = {
    {SoundScream1, SoundScream5, SoundScream6, SoundScream7, VehicleSoundNone},
    {SoundScream3, SoundScream1, SoundScream5, SoundScream6, SoundScream7},
    {SoundScream2, SoundScream4, SoundScream1, SoundScream5, SoundScream6},
};
constexpr uint8_t ScreamSetSize[3] = {4, 5, 5};
constexpr uint8_t ScreamNotWanted = 0xFE;

uint8_t ChooseScream(Vehicle& h) {
    const CarTypeSoundEntry& s = CarTypeSoundTable[h.carType < CarTypeCount ? h.carType : 0];
    const int32_t speed = std::abs(h.velocity);
    if (!(CarFlags(h).flags & CarFlagRidersScream)) return VehicleSoundNone;
    // Too slow to scream ends the same with or without riders: decided before counting them.
    if (s.screamSet != 3 && speed < 0x2C000) return h.scream = VehicleSoundNone;  // 2.75
    const int riders = TrainRiders(h);
    if (riders == 0) return h.scream = VehicleSoundNone;
    if (s.screamSet == 3) {
        if (speed >= 4 * 0x10000 && (gGameState.scenarioTicks & 127) == 0 && (RandomNext() & 0xFFFF) < 0x5555)
            return SoundScreamSingle;
        return VehicleSoundNone;
    }
    bool steep = false;
    ForEachCar(h, [&](Vehicle& c) {
        steep = steep || (h.velocity >= 0 ? VehiclePitchSteepDown(c.pitch) : VehiclePitchSteepUp(c.pitch));
    });
    if (!steep) return h.scream = VehicleSoundNone;
    if (h.scream == VehicleSoundNone) {
        const uint32_t r = RandomNext();
        if ((r & 0x0F) <= static_cast<uint32_t>(riders) && s.screamSet < 3) {
            const uint8_t n = ScreamSetSize[s.screamSet];
            h.scream = ScreamSets[s.screamSet][(((r >> 8) & 0xFF) * n) >> 8];
        } else {
            h.scream = ScreamNotWanted;
        }
    }
    return h.scream == ScreamNotWanted ? VehicleSoundNone : h.scream;
}

void SlotUpdate(uint8_t& id, uint8_t& volume, uint8_t wanted, uint8_t target) {
    if (id == wanted) {
        volume = static_cast<uint8_t>(std::min<int>(target, volume + 15));
        return;
    }
    const int v = volume - 9;
    if (v < 0x50 || id == VehicleSoundNone) {
        id = wanted;
        volume = static_cast<uint8_t>(wanted == VehicleSoundNone ? 0 : target / 4);
    } else {
        volume = static_cast<uint8_t>(v);
    }
}

void ChooseSounds(Vehicle& h) {
    const CarTypeSoundEntry& s = CarTypeSoundTable[h.carType < CarTypeCount ? h.carType : 0];
    const int32_t speed = std::abs(h.velocity);
    uint8_t wanted1 = VehicleSoundNone, volume1 = 0;
    if (speed >= 0x10000 && s.running != CarSoundNone) {
        wanted1 = s.running;
        volume1 = static_cast<uint8_t>(std::min<int32_t>(255, 0xD0 + ((speed - 0x10000) >> 15)));
    }
    SlotUpdate(h.sound1Id, h.sound1Volume, wanted1, volume1);
    uint8_t wanted2 = ChooseScream(h), volume2 = 255;
    if (wanted2 == VehicleSoundNone && (h.soundFlags & 2) && s.second != CarSoundNone) wanted2 = s.second, volume2 = 0xF3;
    SlotUpdate(h.sound2Id, h.sound2Volume, wanted2, volume2);
    const int32_t pitch = ((h.velocity >> 14) * VehicleDopplerTable[h.direction & 31]) >> 14;
    h.soundPitch = static_cast<int8_t>(std::clamp(pitch, -127, 127));
}

// What the flat rides' painters show of a car: a change redraws the base.
struct FlatLook {
    uint8_t pitch, bank, restraints, direction, riders;
    bool operator==(const FlatLook&) const = default;
};
FlatLook FlatLookOf(const Vehicle& car) {
    return {car.pitch, car.bank, car.restraints, car.direction, car.ridersAssigned};
}

// The tiles of the base under a flat ride's moving part, up to its clearance.
void FlatRideRedraw(const Ride& ride, const Vehicle& head) {
    const uint8_t station = head.station & 3;
    const uint16_t start = ride.stationStarts[station];
    if (start == RideTileNone) return;
    const int32_t x = (start & 0xFF) * 32, y = (start >> 8) * 32;
    const uint8_t height = ride.stationHeights[station];
    MapElement* e = MapGetTileElements(x, y);
    for (; e != nullptr; ++e) {
        if (TrackElementIs(*e) && e->baseHeight == height && TrackElementRideGet(*e) == head.ride &&
            TrackElementTileIndexGet(*e) == 0)
            break;
        if (MapElementRunEnds(e)) return;
    }
    if (e == nullptr) return;
    const int32_t z = height * 4;
    const int32_t top = z + RideTypeInfoTable[ride.type < RideTypeCount ? ride.type : 0].clearance;
    for (uint8_t k = 0; k < 16; k++) {
        const TrackBlock* b = TrackBlockGet(TrackElementTypeGet(*e), k);
        if (b == nullptr) break;
        const TrackPoint o = TrackRotate(b->x, b->y, MapElementDirectionOf(*e));
        MapInvalidateTile(x + o.x, y + o.y, top, z);
    }
}

}  // namespace

void VehicleUpdate(Vehicle& head) {
    Ride* ride = RideGet(head.ride);
    if (ride == nullptr) return;
    int slot = 0;
    while (slot < RideTrainSlotCount && ride->trainHeads[slot] != head.index) slot++;
    Train t{&head, ride, static_cast<uint8_t>(slot < RideTrainSlotCount ? slot : 0)};
    if (head.flags & VehicleFlagTesting) VehicleTestRunSample(head);
    const uint16_t carFlags = CarFlags(head).flags;
    if (SafetyCutOut(*ride) && (carFlags & CarFlagPowered)) {
        if (!(carFlags & CarFlagRollingStart) || (head.pitch == 2 && head.velocity <= 0x20000))
            head.flags |= VehicleFlagStopped;
    }
    // Flat rides are drawn by their base's tiles, not as sprites.
    const bool flat = (RideTypeFlagsGet(ride->type) & RideTypeFlagFlatRide) && !(carFlags & CarFlagRoams);
    const FlatLook before = FlatLookOf(head);
    if (head.status < VehicleStatusCount) VehicleStatusTable[head.status](t);
    if (flat && !(FlatLookOf(head) == before)) FlatRideRedraw(*ride, head);
    ChooseSounds(head);
}

void VehiclesUpdate() {
    for (Vehicle& head : SpriteListWalk<Vehicle>(SpriteListTrainHeads)) VehicleUpdate(head);
}

void VehicleCrashRemoveRiders(Vehicle& head) {
    Ride* ride = RideGet(head.ride);
    if (ride == nullptr) return;
    const int deaths = TrainRiders(head);
    ride->crashReputation = std::max<uint8_t>(ride->crashReputation, deaths > 0 ? 8 : 2);
    if (deaths > 0) {
        const uint16_t count = static_cast<uint16_t>(deaths);
        FormatArgsAt().U16(count).U16(ride->name).U32(ride->nameArguments);
        NewsItemAdd(NewsTypeRide, NewsCrashDeaths, head.ride);
    }
    ForEachCar(head, [&](Vehicle& c) {
        // A seat kept for a rider on its way in may stand past empty ones:
        // the seats held are counted, not the next free one.
        int held = 0;
        for (uint16_t seat : c.riders) held += seat != SpriteIndexNone;
        if (c.ridersSeated != held) return;
        for (auto& seat : c.riders) {
            Sprite* s = SpriteGet(seat);
            seat = SpriteIndexNone;
            Person* rider = s ? SpriteAsPerson(*s) : nullptr;
            if (rider == nullptr) continue;
            Person& p = *rider;
            if (!p.outsidePark && gGameState.park.guestsInPark > 0) gGameState.park.guestsInPark--;
            if (ride->guestsOnRide > 0) ride->guestsOnRide--;
            if (gRideHooks.personRemove) gRideHooks.personRemove(p);
        }
        c.ridersSeated = 0;
        c.ridersAssigned = 0;
    });
}

void RideWindowInvalidateForVehicle(const Vehicle& car) {
    Window* w = WindowFindByClass(WindowClassRide, car.ride);
    const Ride* ride = RideGet(car.ride);
    if (w == nullptr || ride == nullptr) return;
    // The train holding this car, and whether the view follows one of its cars.
    for (uint16_t headIndex : ride->trainHeads) {
        bool holds = false, followed = false;
        int guard = 0;
        for (Vehicle* c = VehicleGet(headIndex); c != nullptr && guard < 64; c = VehicleGet(c->nextCar), guard++) {
            holds = holds || c == &car;
            followed = followed || c->index == w->followedSprite;
        }
        if (holds) {
            if (followed) WindowInvalidate(w);
            return;
        }
    }
}
