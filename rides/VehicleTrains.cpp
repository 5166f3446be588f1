// Building and removing a ride's trains, the train and car limits, vehicle
// colours, and the car accessors the ride code reads.
#include <algorithm>
#include "rides/Vehicle.h"
#include "rides/VehicleRecord.h"
#include "rides/VehicleMotion.h"
#include "rides/Ride.h"
#include "rides/RideMeasurement.h"
#include "rides/TrackElement.h"
#include "rides/TrackGeometry.h"
#include "rides/TrackPieceData.h"
#include "engine/SpriteStore.h"
#include "engine/Random.h"
#include "ui/Window.h"
#include "engine/MapElementStore.h"
#include "world/Surface.h"
#include <cstdlib>

namespace {
// How far each picture of the car type reaches about its position.
void BoxSizesSet(Vehicle& v) {
    // Car types at or past CarTypeCount read row 0 of the flags table rather than indexing past
    // it, so even a car with a bad type gets a box; the three sizes are copied straight from that
    // row.
    const CarTypeFlagsEntry& cf = CarTypeFlagsTable[v.carType < CarTypeCount ? v.carType : 0];
    v.boxHalfWidth = cf.halfWidth;
    v.boxHeightAbove = cf.heightAbove;
    v.boxDepthBelow = cf.heightBelow;
}
}  // namespace

// Like the accessors after it, a car index that VehicleGet cannot resolve gives a neutral value: 0
// for counts, types and status, and SpriteIndexNone for sprite links.
uint8_t VehicleStatusGet(uint16_t car) {
    const Vehicle* v = VehicleGet(car);
    return v ? v->status : 0;
}
// True only while the head waits for passengers and its sub-step is loading; a missing head reads
// as not loading.
bool VehicleTrainLoading(uint16_t head) {
    const Vehicle* v = VehicleGet(head);
    return v && v->status == VehicleStatusWaitingForPassengers && v->subState == VehicleStepLoading;
}
uint16_t VehicleLapCountGet(uint16_t car) {
    const Vehicle* v = VehicleGet(car);
    return v ? v->laps : 0;
}
uint16_t VehicleHeatTimeGet(uint16_t car) {
    const Vehicle* v = VehicleGet(car);
    // Laps fill the high byte and the animation frame the low byte, so laps 3 and frame 0x20 give
    // 0x0320; laps above 255 lose their high bits in the cast.
    return v ? static_cast<uint16_t>(v->laps << 8 | v->animationFrame) : 0;
}
uint16_t VehicleFirstRiderGet(uint16_t car) {
    const Vehicle* v = VehicleGet(car);
    // The first rider is whoever holds seat 0.
    return v ? v->riders[0] : SpriteIndexNone;
}
uint16_t VehicleNextCarGet(uint16_t car) {
    const Vehicle* v = VehicleGet(car);
    return v ? v->nextCar : SpriteIndexNone;
}
void VehicleFlagsChange(uint16_t car, uint16_t set, uint16_t clear) {
    // The clear mask is applied before the set mask, so a bit named in both ends up set: flags
    // 0x0006 with clear 0x0002 and set 0x0002 stay 0x0006.
    if (Vehicle* v = VehicleGet(car)) v->flags = static_cast<uint16_t>((v->flags & ~clear) | set);
}
uint8_t VehicleCarTypeGet(uint16_t car) {
    const Vehicle* v = VehicleGet(car);
    return v ? v->carType : 0;
}
void VehiclePoweredSpeedSet(uint16_t car, uint8_t speed) {
    if (Vehicle* v = VehicleGet(car)) v->poweredSpeed = speed;
}

uint8_t VehicleCapacityGet(uint16_t car) {
    const Vehicle* v = VehicleGet(car);
    return v ? v->capacity : 0;
}

uint8_t VehicleRidersAssignedGet(uint16_t car) {
    const Vehicle* v = VehicleGet(car);
    return v ? v->ridersAssigned : 0;
}

void VehicleSeatAssign(uint16_t car, uint8_t seat, uint16_t person, uint8_t colour) {
    Vehicle* v = VehicleGet(car);
    // A missing car, or a seat at or past VehicleSeatCount, changes nothing.
    if (!v || seat >= VehicleSeatCount) return;
    v->riders[seat] = person;
    v->riderColours[seat] = colour;
    // ridersAssigned counts calls, capped at VehicleSeatCount, so assigning the same seat twice
    // counts it twice.
    if (v->ridersAssigned < VehicleSeatCount) v->ridersAssigned++;
    VehicleInvalidate(*v);  // the rider shows in the car from now
}

void VehicleRiderBoard(uint16_t car, uint8_t mass) {
    if (Vehicle* v = VehicleGet(car)) {
        // ridersSeated only rises while it is below ridersAssigned.
        if (v->ridersSeated < v->ridersAssigned) v->ridersSeated++;
        // Mass is added in 32 bits and capped at 0xFFFF, so 0xFFF0 plus 0x20 gives 0xFFFF rather
        // than wrapping to 0x0010.
        v->mass = (uint16_t)std::min<uint32_t>(0xFFFF, v->mass + mass);
    }
}

// Only the rider the seat still holds counts itself off: the car gave up the
// seat of one that went another way.
void VehicleRiderAlight(uint16_t car, uint8_t seat, uint16_t person, uint8_t mass) {
    Vehicle* v = VehicleGet(car);
    if (v == nullptr || seat >= VehicleSeatCount || v->riders[seat] != person) return;
    v->riders[seat] = SpriteIndexNone;
    if (v->ridersSeated > 0) v->ridersSeated--;
    // Mass floors at 0 instead of wrapping: a car of mass 50 losing a rider of 80 reads 0.
    v->mass = v->mass > mass ? (uint16_t)(v->mass - mass) : 0;
}

namespace {

// Walks a car list up to its 0xFF terminator, as VehicleTypeCarList writes it, and sums each car
// type's length; unknown types add 0. TrainMass below sums mass the same way.
uint32_t TrainLength(const uint8_t* cars) {
    uint32_t length = 0;
    for (int i = 0; cars[i] != 0xFF; i++) length += cars[i] < CarTypeCount ? CarTypeTable[cars[i]].length : 0;
    return length;
}
uint32_t TrainMass(const uint8_t* cars) {
    uint32_t mass = 0;
    for (int i = 0; cars[i] != 0xFF; i++) mass += cars[i] < CarTypeCount ? CarTypeTable[cars[i]].mass : 0;
    return mass;
}

// The launch and shuttle modes for which RideUpdateTrainLimits allows a single train, whatever the
// station length.
bool ModeAllowsOneTrain(uint8_t mode) {
    return mode == RideModeReverseInclineLaunchedShuttle || mode == RideModePoweredLaunch ||
           mode == RideModeShuttle || mode == RideModeLimPoweredLaunch;
}

}  // namespace

// Recomputes maxTrains, the packed car limits, and the trains and cars in use, from the vehicle
// type's limits and, for station-sized types, the shortest station; the ride window redraws only
// when the counts in use change.
void RideUpdateTrainLimits(uint8_t rideIndex) {
    Ride* ride = RideGet(rideIndex);
    if (ride == nullptr || ride->vehicleType >= VehicleTypeCount || ride->type >= RideTypeCount) return;
    const VehicleTypeTrainLimitsEntry& limits = VehicleTypeTrainLimits[ride->vehicleType];
    uint8_t trains = ride->trainCount, cars = ride->carsPerTrain;
    // Types with a fixed train count take it as it stands; carLimits packs min cars in the high
    // nibble and max cars in the low one, so min 1 and max 1 give 0x11.
    if (limits.fixedTrains != VehicleTrainsFromStations) {
        ride->maxTrains = limits.fixedTrains;
        ride->carLimits = static_cast<uint8_t>(limits.minCars << 4 | (limits.maxCars & 0x0F));
        trains = std::min(ride->requestedTrains, limits.fixedTrains);
        cars = limits.maxCars;
    } else {
        // Finds the shortest length among built stations, skipping any slot whose start is
        // RideTileNone; with no station at all the ride is left unchanged.
        int shortest = 0;
        for (int s = 0; s < RideStationCount; s++) {
            if (ride->stationStarts[s] == RideTileNone) continue;
            if (shortest == 0 || ride->stationLengths[s] < shortest) shortest = ride->stationLengths[s];
        }
        if (shortest == 0) return;
        // Station room in track units, held in 64 bits so large lengths cannot overflow.
        const uint64_t room = uint64_t(shortest) * TrackUnitsPerTile;
        // The ride type's train mass limit, scaled by 256; a limit of 0 turns the mass check off.
        const uint32_t massLimit = uint32_t(RideTypeInfoTable[ride->type].maxTrainMass) << 8;
        uint8_t list[13];
        // At most 12 cars, since the list holds 12 cars plus the terminator.
        uint8_t maxCars = std::max<uint8_t>(1, std::min<uint8_t>(limits.maxCars, 12));
        // Steps down from the most cars until a train of that many fits both the room and the mass
        // limit; at 1 car it stops whether or not it fits.
        for (; maxCars > 1; maxCars--) {
            VehicleTypeCarList(ride->vehicleType, maxCars, list);
            if (TrainLength(list) <= room && (massLimit == 0 || TrainMass(list) <= massLimit)) break;
        }
        const uint8_t minCars = std::max<uint8_t>(1, limits.minCars);
        // The type's minimum wins over the fitted maximum, and the requested cars are then held
        // within [minCars, maxCars].
        maxCars = std::max(maxCars, minCars);
        uint8_t requested = std::max(ride->requestedCars, minCars);
        requested = std::min(requested, maxCars);
        ride->carLimits = static_cast<uint8_t>(minCars << 4 | (maxCars & 0x0F));
        VehicleTypeCarList(ride->vehicleType, requested, list);
        const uint64_t length = TrainLength(list);
        // Spacing kept besides the trains: half a train for one-car trains, a quarter of a train
        // otherwise.
        const uint64_t gap = requested == 1 ? length / 2 : length / 4;
        uint8_t maxTrains = 1;
        if (length > 0) {
            // maxTrains ends at the first n whose n trains plus the gap overrun the room, or at
            // 12. With length 100, gap 25 and room 260, n of 1 and 2 give 125 and 225, which fit,
            // and n of 3 gives 325, which is over, so the result is 3.
            for (uint8_t n = 1; n <= 12; n++) {
                maxTrains = n;
                if (gap + n * length > room) break;
            }
        } else {
            // Zero-length trains never overrun the room, so the count takes the cap of 12.
            maxTrains = 12;
        }
        if (ModeAllowsOneTrain(ride->mode)) maxTrains = 1;
        ride->maxTrains = maxTrains;
        trains = std::min(ride->requestedTrains, maxTrains);
        cars = requested;
    }
    if (trains != ride->trainCount || cars != ride->carsPerTrain) {
        ride->trainCount = trains;
        ride->carsPerTrain = cars;
        WindowInvalidateByClass(WindowClassRide, rideIndex);
    }
}

namespace {

// Keeps every car of the ride on a circular, doubly linked ring headed by ringFirst. An empty ring
// starts with the car linked to itself; each later car goes in just before the first car, at the
// ring's tail. If the first car or its predecessor cannot be resolved, the car is left off the
// ring.
void RingInsert(Ride& ride, Vehicle& car, uint16_t& ringFirst) {
    if (ringFirst == SpriteIndexNone) {
        ringFirst = car.index;
        car.previousOnRide = car.nextOnRide = car.index;
        return;
    }
    Vehicle* first = VehicleGet(ringFirst);
    Vehicle* last = first ? VehicleGet(first->previousOnRide) : nullptr;
    if (first == nullptr || last == nullptr) return;
    car.nextOnRide = first->index;
    car.previousOnRide = last->index;
    last->nextOnRide = car.index;
    first->previousOnRide = car.index;
    (void)ride;
}

// Takes back the cars of a failed creation.
void RemoveCreated(Ride& ride, const uint16_t* created, int count) {
    // Each created car first clears any train head slot still naming it, so no slot keeps the
    // index of a removed sprite; cars of earlier trains in the same creation are removed too.
    for (int i = 0; i < count; i++) {
        for (auto& head : ride.trainHeads)
            if (head == created[i]) head = SpriteIndexNone;
        if (Sprite* s = SpriteGet(created[i])) SpriteRemove(*s);
    }
}

// Scans the tile's element run up to its surface element and reports water when that surface has a
// nonzero water level; a run that ends with no surface reads as dry.
bool TileHasWater(int32_t x, int32_t y) {
    MapElement* e = MapGetTileElements(x, y);
    for (; e != nullptr; ++e) {
        if (MapElementTypeOf(*e) == MapElementTypeSurface) return SurfaceWaterLevelGet(*e) != 0;
        if (MapElementRunEnds(e)) break;
    }
    return false;
}

constexpr int BoatSpotTries = 64;  // random tries before the boats are set out in turn
constexpr int BoatSpotRange = 16;  // offsets 8-23 across the tile
constexpr int BoatSpotApart = 12;  // boats start at least this far apart (|dx| + |dy|)

struct BoatPlace {
    int32_t x, y;
};

// Uses Manhattan distance with an exclusive limit, so spots exactly 12 apart, such as (10,10) and
// (16,16), count as clear.
bool BoatSpotClear(BoatPlace p, const BoatPlace* taken, int count) {
    for (int i = 0; i < count; i++)
        if (std::abs(taken[i].x - p.x) + std::abs(taken[i].y - p.y) < BoatSpotApart) return false;
    return true;
}

// The first spot in turn across the tile (tx, ty) clear of the taken ones.
bool BoatSpotInTurn(int32_t tx, int32_t ty, const BoatPlace* taken, int count, BoatPlace* out) {
    // Tries spots row by row over the 16 by 16 offsets, 256 in all: k 0 is (tx+8, ty+8) and k 17
    // is (tx+9, ty+9).
    for (int k = 0; k < BoatSpotRange * BoatSpotRange; k++) {
        const BoatPlace p{tx + 8 + k % BoatSpotRange, ty + 8 + k / BoatSpotRange};
        if (BoatSpotClear(p, taken, count)) {
            *out = p;
            return true;
        }
    }
    return false;
}

// A spot on the water tile (tx, ty) clear of the boats placed so far (the
// created sprites already moved): a random one; failing that, every boat is
// set out again in turn across the tile, since random spots can leave no
// room for the last boats where the same number fits side by side.
bool BoatSpot(int32_t tx, int32_t ty, const uint16_t* created, int count, int32_t* x, int32_t* y) {
    if (!TileHasWater(tx, ty)) return false;
    // Sized for every car one creation can make: RideTrainSlotCount trains of up to 13 entries.
    BoatPlace taken[RideTrainSlotCount * 13];
    Sprite* boats[RideTrainSlotCount * 13];
    int placed = 0;
    for (int i = 0; i < count; i++) {
        Sprite* other = SpriteGet(created[i]);
        // Sprites still at SpriteLocationNull take no spot and are not moved in the fallback.
        if (other == nullptr || other->x == SpriteLocationNull) continue;
        boats[placed] = other;
        taken[placed++] = {other->x, other->y};
    }
    for (int attempt = 0; attempt < BoatSpotTries; attempt++) {
        const uint32_t r = RandomNext();
        // The low four bits give the x offset and bits 8 to 11 the y offset, each from 8 to 23, so
        // r 0x0305 gives (tx+13, ty+11).
        const BoatPlace p{tx + 8 + static_cast<int32_t>(r & 0x0F), ty + 8 + static_cast<int32_t>((r >> 8) & 0x0F)};
        if (BoatSpotClear(p, taken, placed)) {
            *x = p.x;
            *y = p.y;
            return true;
        }
    }
    // Lays out the placed boats again, then the new boat at index placed, each spot clear of those
    // laid before it. Boats are only moved after every spot is found, so a failure leaves the
    // earlier boats where they were.
    for (int i = 0; i <= placed; i++) {
        BoatPlace p;
        if (!BoatSpotInTurn(tx, ty, taken, i, &p)) return false;
        taken[i] = p;
    }
    for (int i = 0; i < placed; i++) {
        // Each boat is invalidated at its old spot before it moves.
        SpriteInvalidateZoom0(*boats[i]);
        SpriteMove(*boats[i], static_cast<int16_t>(taken[i].x), static_cast<int16_t>(taken[i].y), boats[i]->z);
    }
    *x = taken[placed].x;
    *y = taken[placed].y;
    return true;
}

bool IsFlatRide(const Ride& ride) { return (RideTypeFlagsGet(ride.type) & RideTypeFlagFlatRide) != 0; }

}  // namespace

// With apply false, only checks that the sprite store has room for trains times cars: 3 trains of
// 8 cars need 24 free. With apply true, builds and links the cars, places them as floor roamers,
// boats or track cars, then moves the track trains and applies colours.
bool RideCreateTrains(uint8_t rideIndex, const TrackPosition& station, bool apply) {
    Ride* ride = RideGet(rideIndex);
    if (ride == nullptr || ride->vehicleType >= VehicleTypeCount || station.element == nullptr) return false;
    // Trains are capped at the head slots and cars clamped to 1 to 12, the sizes the car list and
    // the created array hold.
    const int trains = std::min<int>(ride->trainCount, RideTrainSlotCount);
    const int carsPerTrain = std::clamp<int>(ride->carsPerTrain, 1, 12);
    if (trains * carsPerTrain > SpriteMiscAvailable()) return false;
    if (!apply) return true;

    TrackPosition start = station;
    // Station-to-station rides start one piece behind the station when a previous element exists.
    if (ride->mode == RideModeStationToStation) {
        TrackPosition behind;
        if (TrackPreviousElement(station, &behind)) start = behind;
    }
    const MapElement& e = *start.element;
    const uint8_t pieceDirection = MapElementDirectionOf(e);
    const uint8_t pieceType = TrackElementTypeGet(e);
    const int32_t z = e.baseHeight * 4 + RideTypeInfoTable[ride->type].vehicleZ;
    const bool flat = IsFlatRide(*ride);
    uint16_t ringFirst = SpriteIndexNone;
    // New cars join the ring already headed by the first existing train head.
    for (int s = 0; s < RideTrainSlotCount; s++) {
        Vehicle* h = VehicleGet(ride->trainHeads[s]);
        if (h != nullptr && ringFirst == SpriteIndexNone) ringFirst = h->index;
    }
    uint8_t list[13];
    VehicleTypeCarList(ride->vehicleType, static_cast<uint8_t>(carsPerTrain), list);
    // Track progress counts back from 0: the first car of the first train starts half its length
    // back, each car steps back its own length, and each train steps back a further quarter tile.
    int32_t progress = 0;
    uint16_t created[RideTrainSlotCount * 13];
    int createdCount = 0;
    for (int t = 0; t < trains; t++) {
        // Each train takes the first free head slot; when none is free, creation stops early and
        // still succeeds.
        int slot = 0;
        while (slot < RideTrainSlotCount && ride->trainHeads[slot] != SpriteIndexNone) slot++;
        if (slot == RideTrainSlotCount) break;
        Vehicle* previous = nullptr;
        for (int c = 0; list[c] != 0xFF; c++) {
            const uint8_t carType = list[c] < CarTypeCount ? list[c] : 0;
            Sprite* s = SpriteCreate(false);
            // A failed sprite takes back every car made so far, earlier trains included, before
            // creation reports failure.
            if (s == nullptr) {
                RemoveCreated(*ride, created, createdCount);
                return false;
            }
            const uint16_t index = s->index;
            created[createdCount++] = index;
            s->type = SpriteTypeVehicle;
            Vehicle& v = *SpriteAsVehicle(*s);  // the type was just set
            // Clear everything past the common header.
            std::fill(reinterpret_cast<uint8_t*>(&v) + sizeof(SpriteHeader), reinterpret_cast<uint8_t*>(&v) + sizeof(Vehicle), 0);
            // Subtype 0 marks the head car and 1 every car behind it.
            v.subtype = c == 0 ? 0 : 1;
            if (c == 0) {
                SpriteMoveToList(*s, SpriteListTrainHeads);
                ride->trainHeads[slot] = index;
            }
            const CarTypeEntry& ct = CarTypeTable[carType];
            const CarTypeFlagsEntry& cf = CarTypeFlagsTable[carType];
            v.ride = rideIndex;
            v.carType = carType;
            // Spacing is the car length divided by 1024, so 0x48598 gives 289.
            v.spacing = static_cast<uint16_t>(ct.length >> 10);
            v.mass = ct.mass;
            v.capacity = ct.capacity;
            v.poweredSpeed = cf.poweredSpeed;
            v.poweredAcceleration = cf.poweredAcceleration;
            BoxSizesSet(v);
            v.sound1Id = v.sound2Id = VehicleSoundNone;
            v.scream = VehicleSoundNone;
            for (auto& r : v.riders) r = SpriteIndexNone;
            v.nextCar = SpriteIndexNone;
            v.station = 0;
            int32_t x = start.x, y = start.y;
            if ((cf.flags & CarFlagRoams) && flat) {
                // Cars that roam a flat ride's floor (bumper cars) start spread
                // over its tiles, a train to a tile, in the middle of each.
                const TrackBlock* b = TrackBlockGet(pieceType, 0);
                // Counts the piece's track blocks, up to 16; train t starts on block t modulo that
                // count, so with 4 blocks train 5 uses block 1, offset to the middle of that tile.
                int tiles = 0;
                while (tiles < 16 && TrackBlockGet(pieceType, static_cast<uint8_t>(tiles)) != nullptr) tiles++;
                if (tiles > 0) b = TrackBlockGet(pieceType, static_cast<uint8_t>(t % tiles));
                const TrackPoint o = b ? TrackRotate(b->x, b->y, pieceDirection) : TrackPoint{0, 0};
                x = start.x + o.x + 16;
                y = start.y + o.y + 16;
                // Car direction is the piece direction times 8, so piece direction 2 gives 16.
                v.direction = static_cast<uint8_t>(pieceDirection * 8);
                v.status = VehicleStatusMovingToEndOfStation;
            } else if (cf.flags & CarFlagRoams) {
                // Boats start beside the dock on free water: ahead of it, else
                // off either side or behind it (a dock built along a shore
                // may end against dry land); a dock with none fails.
                bool afloat = false;
                // Tries the tile 32 units off the dock, turning 0, 1, 3 and then 2 quarter turns;
                // BoatSpot may re-lay the earlier boats on that tile.
                for (const uint8_t turn : {0, 1, 3, 2}) {
                    const TrackPoint o = TrackRotate(-32, 0, static_cast<uint8_t>((pieceDirection + turn) & 3));
                    afloat = BoatSpot(start.x + o.x, start.y + o.y, created, createdCount, &x, &y);
                    if (afloat) break;
                }
                if (!afloat) {
                    RemoveCreated(*ride, created, createdCount);
                    return false;
                }
                // A random even direction from 0 to 30.
                v.direction = static_cast<uint8_t>((RandomNext() & 0x0F) * 2);
                v.status = VehicleStatusMovingToEndOfStation;
            } else {
                // Constant-speed cars take path variant 1; two-lane cars override that with 6 on
                // odd trains and 5 on even ones.
                v.pathVariant = (cf.flags & CarFlagConstantSpeed) ? 1 : 0;
                if (cf.flags & CarFlagTwoLanes) v.pathVariant = (t & 1) ? 6 : 5;
                v.trackX = static_cast<uint16_t>(start.x);
                v.trackY = static_cast<uint16_t>(start.y);
                v.trackZ = static_cast<uint16_t>(e.baseHeight * 4);
                v.direction = static_cast<uint8_t>(pieceDirection * 8);
                if (c == 0 && t == 0) progress = -static_cast<int32_t>(ct.length / 2);
                v.progress = progress;
                // Two-lane trains do not step back after even cars past the first, so cars 2 and 3
                // share a position, as do 4 and 5, while cars 0 and 1 stand apart.
                if (!((cf.flags & CarFlagTwoLanes) && (c & 1) == 0 && c > 0)) progress -= static_cast<int32_t>(ct.length);
                // Space rings, and flat rides on pieces other than type 119, sit at the tile
                // middle, +16 on x and y.
                const bool centre = ride->type == RideTypeSpaceRings || (flat && pieceType != 119);
                x += centre ? 16 : 0;
                y += centre ? 16 : 0;
                // The piece type sits above the low two bits, which hold the direction, so type 5
                // facing 3 gives 23.
                v.trackTypeDirection = static_cast<uint16_t>(pieceType << 2 | pieceDirection);
                v.subPosition = 31;
                v.flags = VehicleFlagJustCreated;
                v.status = VehicleStatusMovingToEndOfStation;
            }
            SpriteMove(*s, static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(z));
            // Each previous car links forward to this one, so nextCar chains run from head to
            // tail.
            if (previous) previous->nextCar = index;
            previous = &v;
            RingInsert(*ride, v, ringFirst);
        }
        // A gap between trains.
        progress -= static_cast<int32_t>(TrackUnitsPerTile / 4);
    }
    ride->flags |= RideFlagTrainsExist;
    // Each station signal keeps its green bit, drops its other bits and gets bit 0 set.
    for (int s = 0; s < RideStationCount; s++) ride->stationSignals[s] = static_cast<uint8_t>((ride->stationSignals[s] & StationSignalGreen) | 1);
    // On rides that are not flat, VehicleMoveAlongTrack runs once on each non-roaming head, and
    // then every car of that train loses its just-created flag.
    if (!flat) {
        for (int s = 0; s < RideTrainSlotCount; s++) {
            Vehicle* head = VehicleGet(ride->trainHeads[s]);
            if (head == nullptr || (CarTypeFlagsTable[head->carType].flags & CarFlagRoams)) continue;
            VehicleMoveAlongTrack(*head, nullptr);
            for (Vehicle* car = head; car; car = VehicleGet(car->nextCar)) car->flags &= ~VehicleFlagJustCreated;
        }
    }
    // Colours are applied last, once every head slot is filled.
    RideApplyVehicleColours(rideIndex);
    return true;
}

void RideRemoveTrains(uint8_t rideIndex) {
    Ride* ride = RideGet(rideIndex);
    if (ride == nullptr) return;
    // Data logging stops and the breakdown flags clear even when the ride has no trains.
    RideDataLoggingStop(rideIndex);
    ride->flags &= static_cast<uint16_t>(~(RideFlagBreakdownPending | RideFlagBrokenDown));
    ride->windowRedraw |= 0x0C;
    if (ride->flags & RideFlagTrainsExist) {
        ride->flags &= static_cast<uint16_t>(~(RideFlagTrainsExist | RideFlagTestRunning | RideFlagLateTrainNews));
        for (auto& head : ride->trainHeads) {
            // Every car of the train, bounded by the store size.
            uint16_t index = head;
            // nextCar is read before the car is removed, and the walk stops after SpriteCount
            // steps, so a looping chain cannot hang it.
            for (int guard = 0; guard < SpriteCount && index != SpriteIndexNone; guard++) {
                Vehicle* car = VehicleGet(index);
                if (car == nullptr) break;
                index = car->nextCar;
                SpriteInvalidate(SpriteOf(*car));
                SpriteRemove(SpriteOf(*car));
            }
            head = SpriteIndexNone;
        }
        // No station is left waiting on a train: each slot reads 0xFF.
        for (auto& w : ride->stationWaitingTrain) w = 0xFF;
    }
    WindowInvalidateByClass(WindowClassRide, rideIndex);
}

void RideApplyVehicleColours(uint8_t rideIndex) {
    Ride* ride = RideGet(rideIndex);
    if (ride == nullptr) return;
    // Scheme 1 colours each train by its slot, and scheme 2 colours each car by its place in the
    // train, capped at the last slot word. Any other scheme gives every car word 0. Under scheme
    // 2, car 3 of any train uses word 3.
    const uint8_t scheme = ride->colourScheme & 3;
    for (int t = 0; t < RideTrainSlotCount; t++) {
        int c = 0;
        uint16_t index = ride->trainHeads[t];
        // At most 64 cars per train are coloured.
        for (Vehicle* car = VehicleGet(index); car && c < 64; car = VehicleGet(car->nextCar), c++) {
            const int word = scheme == 1 ? t : scheme == 2 ? std::min(c, RideTrainSlotCount - 1) : 0;
            car->colours = ride->vehicleColours[word];
        }
    }
    // Flat rides and space rings redraw the whole screen.
    if ((RideTypeFlagsGet(ride->type) & RideTypeFlagFlatRide) || ride->type == RideTypeSpaceRings) ScreenInvalidateAll();
}

void RideChooseVehicleColours(uint8_t rideIndex) {
    Ride* ride = RideGet(rideIndex);
    if (ride == nullptr || ride->vehicleType >= VehicleTypeCount) return;
    const VehicleColourPresetList& presets = VehicleTypeColourPresets[ride->vehicleType];
    // Fixed presets switch the ride to the per-train scheme and give slot i preset i.
    if (presets.count == VehicleColourPresetFixed) {
        ride->colourScheme = static_cast<uint8_t>((ride->colourScheme & ~3) | 1);
        for (int i = 0; i < RideTrainSlotCount; i++)
            ride->vehicleColours[i] = static_cast<uint16_t>(presets.colours[i].body | presets.colours[i].trim << 8);
        return;
    }
    const uint8_t count = std::clamp<uint8_t>(presets.count, 1, 12);
    ride->colourScheme = static_cast<uint8_t>(ride->colourScheme & ~3);
    uint16_t word = 0;
    for (int attempt = 0; attempt < 200; attempt++) {
        // Scales a random byte to a preset index below count: byte 200 with 4 presets gives 800 >>
        // 8 = 3.
        const uint32_t pick = ((RandomNext() & 0xFF) * count) >> 8;
        // The body colour goes in the low byte and the trim in the high byte.
        word = static_cast<uint16_t>(presets.colours[pick].body | presets.colours[pick].trim << 8);
        bool clash = false;
        // A pick clashes when another ride of the same vehicle type already uses it as its first
        // colour word; after 200 clashes, the last pick is kept.
        for (int r = 0; r < RideCount && !clash; r++) {
            const Ride* other = RideGet(static_cast<uint8_t>(r));
            clash = other != nullptr && other != ride && other->vehicleType == ride->vehicleType &&
                    other->vehicleColours[0] == word;
        }
        if (!clash) break;
    }
    // Every word gets the same pick, so under scheme 0 all trains look alike.
    for (auto& w : ride->vehicleColours) w = word;
}

void RideTrainsClearTestRun(uint8_t rideIndex) {
    Ride* ride = RideGet(rideIndex);
    if (ride == nullptr) return;
    // Only each train's head car loses the testing flag.
    for (uint16_t head : ride->trainHeads)
        if (Vehicle* v = VehicleGet(head)) v->flags &= ~VehicleFlagTesting;
}

uint8_t VehicleGetRide(const Sprite& vehicle) {
    const Vehicle* car = SpriteAsVehicle(vehicle);
    // 0xFF when the sprite is not a vehicle.
    return car ? car->ride : 0xFF;
}

// Returns the one-based slot of the train holding this car, found by walking every train's cars.
// It returns 1 when the sprite is not a vehicle, its ride is missing, or no train holds it.
uint16_t VehicleGetTrainNumber(const Sprite& vehicle) {
    const Vehicle* record = SpriteAsVehicle(vehicle);
    if (record == nullptr) return 1;
    const Vehicle& car = *record;
    const Ride* ride = RideGet(car.ride);
    if (ride == nullptr) return 1;
    for (int t = 0; t < RideTrainSlotCount; t++) {
        for (const Vehicle* c = VehicleGet(ride->trainHeads[t]); c != nullptr; c = VehicleGet(c->nextCar))
            if (c == &car) return static_cast<uint16_t>(t + 1);
    }
    return 1;
}

#include "engine/GameStateValidate.h"
// Train heads and car links of every ride must point at cars of that ride.
bool VehiclesStateValidate(const GameState& state) {
    // Follows each live head of each ride that has trains. A link past the sprite store, a sprite
    // that is not a car, or ring links past the store refuse the state, and a chain that reaches a
    // 66th car is refused as endless.
    for (int r = 0; r < RideCount; r++) {
        const Ride& ride = state.rides[r];
        if (ride.type == RideTypeNone || !(ride.flags & RideFlagTrainsExist)) continue;
        for (int t = 0; t < RideTrainSlotCount; t++) {
            const uint16_t head = ride.trainHeads[t];
            if (head == SpriteIndexNone) continue;
            int guard = 0;
            for (uint16_t i = head; i != SpriteIndexNone; guard++) {
                if (i >= SpriteCount) return GameStateRefuse("ride %d, train %d: car link %d past the sprites", r, t, i);
                if (guard > 64) return GameStateRefuse("ride %d, train %d: cars never end", r, t);
                const Vehicle* car = SpriteAsVehicle(state.sprites[i]);
                if (car == nullptr) return GameStateRefuse("ride %d, train %d: sprite %d is not a car", r, t, i);
                const Vehicle& v = *car;
                if (v.previousOnRide >= SpriteCount || v.nextOnRide >= SpriteCount)
                    return GameStateRefuse("ride %d, train %d: car %d's ride links past the sprites", r, t, i);
                i = v.nextCar;
            }
        }
    }
    // Every vehicle sprite not on the free list must have a known status, a known car type and a
    // path variant below 9, and its nextCar must be SpriteIndexNone or inside the store.
    for (int i = 0; i < SpriteCount; i++) {
        const Sprite& s = state.sprites[i];
        const Vehicle* car = SpriteAsVehicle(s);
        if (car == nullptr || s.listId == SpriteListFree) continue;
        const Vehicle& v = *car;
        if (v.status >= VehicleStatusCount) return GameStateRefuse("car %d: unknown status %d", i, v.status);
        if (v.pathVariant >= 9) return GameStateRefuse("car %d: unknown path variant %d", i, v.pathVariant);
        if (v.carType >= CarTypeCount) return GameStateRefuse("car %d: unknown car type %d", i, v.carType);
        if (v.nextCar != SpriteIndexNone && v.nextCar >= SpriteCount)
            return GameStateRefuse("car %d: next car %d past the sprites", i, v.nextCar);
    }
    return true;
}

// Recomputes each live car's box from the flags table, so the boxes follow the table rather than
// the stored values.
void VehiclesBoxSizesRepair(GameState& state) {
    for (Sprite& s : state.sprites)
        if (Vehicle* car = SpriteAsVehicle(s); car != nullptr && s.listId != SpriteListFree) BoxSizesSet(*car);
}
