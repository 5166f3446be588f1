// Flat rides: the way a guest walks from the station's entry to its place on
// the ride and back out, by ride type. Round rides are walked round on a
// ring inside their fence, so that guests go past the ride rather than
// through it; the simulator's stairs are climbed.
#include "people/GuestRideSteps.h"
#include <cstdlib>
#include "engine/MapElementStore.h"
#include "engine/SpriteStore.h"
#include "people/Person.h"
#include "rides/Ride.h"
#include "rides/RideTables.h"
#include "rides/TrackElement.h"
#include "rides/TrackGeometry.h"
#include "rides/TrackPieceData.h"
#include "rides/VehiclePaths.h"
#include "rides/VehicleRecord.h"

namespace {

// Where a guest of the ride type takes its place.
enum class Place : uint8_t {
    Car,    // at its car, wherever the car stands
    Ring,   // round the turning centre, by the car's turn (merry-go-round)
    Tubs,   // round the arms, one place per pair of seats
    Row,    // on the platform beside the ship's row of seats
    Wheel,  // at the wheel's lowest cabin
    Front,  // at the door on the structure's front
    Rings,  // at its own ring
    Stairs, // up the stairs to the capsule's door
};

struct WalkRow {
    uint8_t rideType;
    Place place;
    int8_t reach;  // from the ride's centre to the place
    int8_t ring;   // radius of the walk round the ride, 0 straight across
};
constexpr WalkRow Rows[] = {
    {RideTypeBumperCars, Place::Car, 0, 0},
    {RideTypeSwingingShip, Place::Row, 12, 0},
    {RideTypeSwingingInverterShip, Place::Row, 12, 0},
    {RideTypeMerryGoRound, Place::Ring, 28, 40},
    {RideTypeFerrisWheel, Place::Wheel, 10, 0},
    {RideTypeMotionSimulator, Place::Stairs, 28, 26},
    {RideTypeCinema3D, Place::Front, 16, 40},
    {RideTypeGravitron, Place::Front, 16, 40},
    {RideTypeSpaceRings, Place::Rings, 0, 40},
    {RideTypeScrambledEggs, Place::Tubs, 30, 40},
    {RideTypeHauntedHouse, Place::Front, 22, 40},
};

const WalkRow* RowOf(uint8_t rideType) {
    for (const WalkRow& row : Rows)
        if (row.rideType == rideType) return &row;
    return nullptr;
}

// The simulator's stairs, foot to door, from the capsule's centre on its
// stairs side, with the height climbed.
struct StairPoint {
    int8_t across, z;
};
constexpr StairPoint Stairs[] = {{28, 0}, {21, 8}, {14, 16}};
constexpr uint8_t StairCount = sizeof Stairs / sizeof Stairs[0];
constexpr int16_t ClimbPerStep = 2;

// Points of the walk round a ride, every other entry of the vehicle
// direction table (whose entry k heads at 180 - 11.25 k degrees): close
// enough that a guest's step between two stays near the ring.
constexpr uint8_t RoundPointCount = 16;
constexpr uint8_t RoundPointStep = 32 / RoundPointCount;

struct Point {
    int32_t x, y;
    int16_t z;
};

// A point at radius r on direction k (0-31) from (cx, cy).
Point Round(const FlatRideBase& base, int r, uint8_t k, int16_t z) {
    return {base.centreX + VehicleDirectionX[k & 31] * r / 1024, base.centreY + VehicleDirectionY[k & 31] * r / 1024,
            z};
}

// The walk's point nearest to the heading from the middle to (x, y).
uint8_t RoundPointOf(const FlatRideBase& base, int32_t x, int32_t y) {
    const uint8_t k = VehicleDirectionNearest(x - base.centreX, y - base.centreY);
    return static_cast<uint8_t>((k + RoundPointStep / 2) / RoundPointStep % RoundPointCount);
}

const Vehicle* CarOfGuest(const Person& g, const Ride& ride) {
    if (g.currentTrain >= RideTrainSlotCount) return nullptr;
    uint16_t car = ride.trainHeads[g.currentTrain];
    for (int k = 0; k < g.currentCar && car != SpriteIndexNone; ++k) {
        const Vehicle* v = VehicleGet(car);
        car = v ? v->nextCar : SpriteIndexNone;
    }
    return VehicleGet(car);
}

// The side of the ride's long axis the guest stands on: +1 or -1.
int SideOf(const FlatRideBase& base, const Person& g) {
    const TrackPoint local = TrackRotate(g.x - base.centreX, g.y - base.centreY, static_cast<uint8_t>(-base.direction & 3));
    return local.y < 0 ? -1 : 1;
}

Point Local(const FlatRideBase& base, int32_t lx, int32_t ly, int16_t z) {
    const TrackPoint w = TrackRotate(lx, ly, base.direction);
    return {base.centreX + w.x, base.centreY + w.y, z};
}

// Where the guest takes its place on the ride.
Point PlaceOf(const WalkRow& row, const FlatRideBase& base, const Person& g, const Ride& ride) {
    const Vehicle* car = CarOfGuest(g, ride);
    const int16_t floor = base.z;
    const uint8_t pair = static_cast<uint8_t>(g.currentSeat / 2);
    switch (row.place) {
    case Place::Car:
        if (car != nullptr) return {car->x, car->y, floor};
        return {base.centreX, base.centreY, floor};
    case Place::Ring: {
        // The turn's places of the pairs, in 128ths of a turn, as the ride draws them.
        static const uint8_t Places[8] = {0, 32, 64, 96, 16, 48, 80, 112};
        const uint32_t turn = car ? (car->direction >> 3) * 32u + car->pitch : base.direction * 32u;
        return Round(base, row.reach, static_cast<uint8_t>(((turn + Places[pair & 7]) & 127) / 4), floor);
    }
    case Place::Tubs: {
        // Nine tubs of two round the arms.
        const uint32_t turn = car ? (car->direction >> 3) * 8u : base.direction * 8u;
        return Round(base, row.reach, static_cast<uint8_t>(turn + (pair % 9) * 32u / 9), floor);
    }
    case Place::Row: {
        const int along = -36 + 24 * ((pair >> 1) & 3);
        return Local(base, along, SideOf(base, g) * row.reach,
                     static_cast<int16_t>(floor + RideTypeInfoTable[ride.type].personZ));
    }
    case Place::Wheel: return Local(base, 0, SideOf(base, g) * row.reach, floor);
    case Place::Front: return Local(base, 0, row.reach, floor);
    case Place::Rings: {
        // Ring t stands at the centre tile's corner (t + direction) & 3.
        static const int8_t Corners[4][2] = {{-16, -16}, {-16, 16}, {16, 16}, {16, -16}};
        const uint8_t corner = static_cast<uint8_t>((g.currentTrain + base.direction) & 3);
        return {base.centreX + Corners[corner][0], base.centreY + Corners[corner][1], floor};
    }
    case Place::Stairs: {
        const StairPoint& top = Stairs[StairCount - 1];
        return Local(base, 0, top.across, static_cast<int16_t>(floor + top.z));
    }
    }
    return {base.centreX, base.centreY, floor};
}

// The point the walk round the ride heads for.
uint8_t TargetPoint(const WalkRow& row, const FlatRideBase& base, const Person& g, const Ride& ride) {
    Point p = PlaceOf(row, base, g, ride);
    if (row.place == Place::Stairs) p = Local(base, 0, Stairs[0].across, base.z);
    return RoundPointOf(base, p.x, p.y);
}

// A step toward p, the height following; false on arrival.
bool StepTo(Person& g, const Point& p, uint8_t tolerance) {
    GuestRideDestinationSet(g, p.x, p.y, tolerance);
    int16_t x, y;
    if (!PersonStepToDestination(g, x, y)) {
        if (g.z != p.z) GuestRideMoveTo(g, g.x, g.y, p.z);
        return false;
    }
    int16_t z = g.z;
    if (x != g.x || y != g.y) {
        const int16_t dz = static_cast<int16_t>(p.z - z);
        z = static_cast<int16_t>(z + (std::abs(dz) < ClimbPerStep ? dz : (dz > 0 ? ClimbPerStep : -ClimbPerStep)));
    }
    GuestRideMoveTo(g, x, y, z);
    return true;
}

// One step of the walk round from point to point toward `target` (the
// current point in stateVar), the shorter way; false once at the target.
bool StepRound(Person& g, const WalkRow& row, const FlatRideBase& base, uint8_t target) {
    const uint8_t at = g.stateVar % RoundPointCount;
    if (StepTo(g, Round(base, row.ring, static_cast<uint8_t>(at * RoundPointStep), base.z), 1)) return true;
    if (at == target) return false;
    const int turn = (target - at + RoundPointCount) % RoundPointCount;
    g.stateVar = static_cast<uint8_t>((at + (turn <= RoundPointCount / 2 ? 1 : RoundPointCount - 1)) % RoundPointCount);
    return true;
}

}  // namespace

bool FlatRideBaseFind(const Ride& ride, uint8_t station, FlatRideBase& out) {
    const uint16_t start = ride.stationStarts[station & 3];
    if (start == RideTileNone) return false;
    const int32_t x = (start & 0xFF) * 32, y = (start >> 8) * 32;
    const uint8_t height = ride.stationHeights[station & 3];
    const uint8_t index = static_cast<uint8_t>(&ride - RideGet(0));
    MapElement* e = MapGetTileElements(x, y);
    for (; e != nullptr; ++e) {
        if (TrackElementIs(*e) && e->baseHeight == height && TrackElementRideGet(*e) == index &&
            TrackElementTileIndexGet(*e) == 0)
            break;
        if (MapElementRunEnds(e)) return false;
    }
    if (e == nullptr) return false;
    // The middle of the piece's tiles.
    int32_t sumX = 0, sumY = 0, n = 0;
    for (uint8_t k = 0; k < 16; k++) {
        const TrackBlock* b = TrackBlockGet(TrackElementTypeGet(*e), k);
        if (b == nullptr) break;
        sumX += b->x;
        sumY += b->y;
        n++;
    }
    if (n == 0) return false;
    out.direction = MapElementDirectionOf(*e);
    const TrackPoint mid = TrackRotate(sumX / n, sumY / n, out.direction);
    out.centreX = x + mid.x + 16;
    out.centreY = y + mid.y + 16;
    out.z = static_cast<int16_t>(height * 4);
    return true;
}

bool GuestRideHasWalkPoints(uint8_t rideType) { return RowOf(rideType) != nullptr; }

void GuestWalkPointsIn(Person& g) {
    Ride* ride = RideGet(g.currentRide);
    FlatRideBase base;
    const WalkRow* row = ride ? RowOf(ride->type) : nullptr;
    if (row == nullptr || !FlatRideBaseFind(*ride, g.currentStation, base)) {
        g.subState = PersonRideStepBoarding;
        return;
    }
    if (g.subState != PersonRideStepRoundIn && g.subState != PersonRideStepInToPlace) {
        g.subState = row->ring != 0 ? PersonRideStepRoundIn : PersonRideStepInToPlace;
        g.stateVar = row->ring != 0 ? RoundPointOf(base, g.x, g.y) : 0;
    }
    if (g.subState == PersonRideStepRoundIn) {
        if (StepRound(g, *row, base, TargetPoint(*row, base, g, *ride))) return;
        g.subState = PersonRideStepInToPlace;
        g.stateVar = 0;
    }
    // In to the place; the stairs one step at a time.
    if (row->place == Place::Stairs && g.stateVar < StairCount) {
        const StairPoint& s = Stairs[g.stateVar];
        if (StepTo(g, Local(base, 0, s.across, static_cast<int16_t>(base.z + s.z)), 0)) return;
        g.stateVar++;
        return;
    }
    if (StepTo(g, PlaceOf(*row, base, g, *ride), 1)) return;
    // At its place: the car's own boarding step takes over.
    g.subState = PersonRideStepBoarding;
}

void GuestWalkPointsOut(Person& g) {
    Ride* ride = RideGet(g.currentRide);
    FlatRideBase base;
    const WalkRow* row = ride ? RowOf(ride->type) : nullptr;
    if (row == nullptr || !FlatRideBaseFind(*ride, g.currentStation, base)) {
        if (ride) GuestRideTowardExit(g, *ride);
        return;
    }
    if (g.subState != PersonRideStepOutOfPlace && g.subState != PersonRideStepRoundOut) {
        // Off the car at its place.
        const Point p = PlaceOf(*row, base, g, *ride);
        GuestRideMoveTo(g, static_cast<int16_t>(p.x), static_cast<int16_t>(p.y), p.z);
        g.subState = PersonRideStepOutOfPlace;
        g.stateVar = row->place == Place::Stairs ? StairCount - 1 : 0;
    }
    if (g.subState == PersonRideStepOutOfPlace) {
        if (row->place == Place::Stairs) {
            const StairPoint& s = Stairs[g.stateVar < StairCount ? g.stateVar : 0];
            if (StepTo(g, Local(base, 0, s.across, static_cast<int16_t>(base.z + s.z)), 0)) return;
            if (g.stateVar > 0 && g.stateVar < StairCount) {
                g.stateVar--;
                return;
            }
        } else if (StepTo(g, {g.x, g.y, base.z}, 0)) {
            return;
        }
        if (row->ring == 0) {
            GuestRideTowardExit(g, *ride);
            return;
        }
        g.subState = PersonRideStepRoundOut;
        g.stateVar = RoundPointOf(base, g.x, g.y);
    }
    const uint16_t exit = ride->stationExits[g.currentStation & 3];
    const uint8_t target =
        exit == RideTileNone ? g.stateVar % RoundPointCount : RoundPointOf(base, (exit & 0xFF) * 32 + 16, (exit >> 8) * 32 + 16);
    if (StepRound(g, *row, base, target)) return;
    GuestRideTowardExit(g, *ride);
}
