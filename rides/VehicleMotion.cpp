// The integer car motion: 16.16 speeds, step costs through the piece paths,
// the piece rules (brakes, boosters, holding brakes), the train's pull and
// drag, collisions between trains, G-forces and the crash flight.
#include "rides/VehicleMotion.h"
#include "rides/VehiclePaint.h"
#include "render/Viewport.h"
#include <algorithm>
#include <cstdlib>
#include "rides/VehiclePaths.h"
#include "rides/Ride.h"
#include "rides/RideUpdate.h"
#include "rides/TrackElement.h"
#include "rides/TrackGeometry.h"
#include "rides/TrackPieceData.h"
#include "engine/SpriteStore.h"
#include "engine/Random.h"
#include "world/MiscSprites.h"
#include "world/MapAnimation.h"
#include "ui/GameSound.h"
#include "ui/Window.h"
#include "ui/SoundIds.h"

namespace {

constexpr int32_t OneSpeed = 0x10000;
constexpr int32_t PoweredSpinLimit = 0x200;

// The car types that splash down where a slope runs onto the level.
bool SplashesOnLevelling(uint8_t carType) { return carType == 45 || carType == 60; }

int32_t Clamp32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

const CarTypeFlagsEntry& CarFlags(const Vehicle& v) { return CarTypeFlagsTable[v.carType < CarTypeCount ? v.carType : 0]; }

bool TrackStepOn(Vehicle& car, const TrackPosition& next, uint8_t variant) {
    car.trackX = static_cast<uint16_t>(next.x);
    car.trackY = static_cast<uint16_t>(next.y);
    car.trackZ = static_cast<uint16_t>(next.element->baseHeight * 4);
    car.trackTypeDirection =
        static_cast<uint16_t>(TrackElementTypeGet(*next.element) << 2 | MapElementDirectionOf(*next.element));
    car.pathVariant = variant;
    return true;
}

bool JointsMatch(const MapElement& from, const MapElement& to) {
    const TrackConnection& a = TrackElementConnectionTable[TrackElementTypeGet(from)];
    const TrackConnection& b = TrackElementConnectionTable[TrackElementTypeGet(to)];
    return a.endSlope == b.startSlope && a.endBank == b.startBank;
}

// Where a path entry puts a car on the piece whose origin is (tx, ty, tz).
struct PathSpot {
    int16_t x, y, z;
    uint8_t direction;
};
[[gnu::always_inline]] inline PathSpot PathSpotOf(int32_t tx, int32_t ty, int32_t tz, const VehiclePathPoint& p,
                                                  int32_t vehicleZ) {
    return {static_cast<int16_t>(tx + p.x), static_cast<int16_t>(ty + p.y), static_cast<int16_t>(tz + p.z + vehicleZ),
            p.direction};
}

// Takes position, attitude and the step cost from the path entry.
// Level only is the car's swings-on-level-only flag, known once per car.
[[gnu::always_inline]] inline int32_t PlaceOnPath(Vehicle& car, const VehiclePathPoint& p, int32_t vehicleZ, bool levelOnly) {
    const auto [x, y, z, direction] = PathSpotOf(car.trackX, car.trackY, car.trackZ, p, vehicleZ);
    const int index = (x != car.x ? 1 : 0) | (y != car.y ? 2 : 0) | (z != car.z ? 4 : 0);
    car.direction = direction;
    car.pitch = p.pitch;
    car.bank = p.bank;
    SpriteMove(SpriteOf(car), x, y, z);
    if (levelOnly && p.pitch != 0) car.swingPosition = 0;
    return VehicleStepDistanceTable[index];
}

void ApplyPieceEntry(Vehicle& car, const MapElement& e) {
    car.flags = static_cast<uint16_t>((car.flags & ~VehicleFlagOnLift) | (TrackElementHasChainLift(e) ? VehicleFlagOnLift : 0));
    const uint8_t type = TrackElementTypeGet(e);
    car.brakeSpeed = static_cast<uint8_t>((TrackElementSpeedNibbleGet(e)) * 2);
    if (type == TrackOnRidePhotoSection) {
        // The camera flashes for each car that passes.
        MapElement& m = const_cast<MapElement&>(e);
        TrackElementSpeedNibbleSet(m, 3);
        MapAnimationAdd(car.trackX, car.trackY, e.baseHeight, MapAnimationOnRidePhoto);
    }
}

// Whether car c runs into car f with a step to the spot: within reach of f
// and heading about the same way there, and the step takes it nearer. The
// car stays put on a hit, so a blocked train never creeps into the one
// ahead; the nearing tells the car in front from the car behind, which are
// one car when two trains of a car each run. The heading is the spot's: a
// chair turning round at the end of its line steps back towards the chair
// behind it, which is also its car in front, and is not held by it. On f's
// very spot no step takes the car nearer: it is held there when onSpot says.
bool Closes(const Vehicle& c, const PathSpot& to, const Vehicle& f, bool onSpot = false) {
    if (c.flags & VehicleFlagJustCreated) return false;
    if (&c == &f) return false;
    const int32_t reach = VehicleReach(c, f);
    const int32_t now = std::abs(c.x - f.x) + std::abs(c.y - f.y) + std::abs(c.z - f.z);
    if (now >= reach) return false;
    if (((to.direction - f.direction + 7) & 31) >= 15) return false;
    if (now == 0) return onSpot;
    return std::abs(to.x - f.x) + std::abs(to.y - f.y) + std::abs(to.z - f.z) < now;
}

struct MoveContext {
    Ride* ride;
    Vehicle* head;
    int32_t velocity;
    int32_t vehicleZ;
    uint16_t flags;
    uint8_t station;
    int32_t paid;  // the step costs of the car moving now, forwards positive
};

// Whether the car is one of the train's own: the ring of a ride's cars
// closes from a lone train's head back to its own last car, which is behind it.
bool OfTrain(const Vehicle& head, const Vehicle& car) {
    const Vehicle* c = &head;
    for (int n = 0; c != nullptr && n < 256; n++, c = VehicleGet(c->nextCar))
        if (c == &car) return true;
    return false;
}

// The head of the car's train, which holds the train's speed: the other
// cars' speeds are only copies from the train's last move.
Vehicle& TrainHeadOf(const Ride& ride, Vehicle& car) {
    for (uint16_t index : ride.trainHeads)
        if (Vehicle* head = VehicleGet(index); head != nullptr && OfTrain(*head, car)) return *head;
    return car;
}

// The car the step runs into: the car in front (the last car of the train
// ahead), or on a boat hire, whose boats come back to the dock in any order,
// any other boat of the ride.
Vehicle* CarInTheWay(const MoveContext& m, const Vehicle& car, const PathSpot& to) {
    if (m.ride->mode != RideModeBoatHire) {
        Vehicle* front = VehicleGet(car.previousOnRide);
        if (front == nullptr || front == &car || front->ride != car.ride) return nullptr;
        if (OfTrain(*m.head, *front)) return nullptr;
        if (front->status == VehicleStatusCrashing || front->status == VehicleStatusCrashed) return nullptr;
        // A car on the very spot of the one in front waits for it to move
        // off: trains set out beyond the start of a line pile up where the
        // track begins, and went on together. Two chairs, each the other's
        // car in front, would wait for each other.
        const bool onSpot = front->previousOnRide != car.index;
        return Closes(car, to, *front, onSpot) ? front : nullptr;
    }
    for (uint16_t index : m.ride->trainHeads) {
        Vehicle* other = VehicleGet(index);
        if (other == nullptr || OfTrain(*m.head, *other)) continue;
        for (int n = 0; other != nullptr && n < 256; n++, other = VehicleGet(other->nextCar))
            if (other->status != VehicleStatusCrashing && other->status != VehicleStatusCrashed && Closes(car, to, *other))
                return other;
    }
    return nullptr;
}

// Whether the head stepping to the spot runs into a car; on a hit the trains
// trade speeds.
bool HitsCarAhead(MoveContext& m, Vehicle& car, const PathSpot& to) {
    Vehicle* front = CarInTheWay(m, car, to);
    if (front == nullptr) return false;
    car.progress = VehicleStepThreshold - 1;
    Vehicle& ahead = TrainHeadOf(*m.ride, *front);
    const int32_t relative = std::abs(m.velocity - ahead.velocity);
    if (relative > 14 * OneSpeed && !(CarFlags(car).flags & CarFlagBumps)) m.flags |= VehicleMotionCrashCollision;
    if (CarFlags(car).flags & CarFlagTwoLanes) {
        m.velocity -= m.velocity / 4;
    } else {
        const int32_t mine = m.velocity;
        m.velocity = ahead.velocity / 2;
        ahead.velocity = mine / 2;
    }
    m.flags |= VehicleMotionCollision;
    return true;
}

// Whether a piece asks anything of a car stepping forwards along it (a speed
// rule before the step or a splash after it); most pieces ask nothing.
bool PieceHasForwardRule(const MoveContext& m, uint8_t type) {
    return type == TrackBrakes || type == TrackBooster || type == TrackHoldingBrakeForDrop || type == TrackWaterSplash ||
           type == TrackSlopeDownToLevel || (type == TrackLevel && m.ride->type == RideTypeReverseWhoaBellyCoaster);
}

// Steps one car forwards while its progress allows; false when it stopped at the end.
// Head is whether the car is the train's head, known once per car rather than asked every step.
// The piece's type and path stay the same until the car steps onto the next piece.
template <bool Head>
void MoveCarForwards(MoveContext& m, Vehicle& car, int32_t& sum, int32_t& steps) {
    const uint16_t carFlags = CarFlags(car).flags;
    const bool levelOnly = (carFlags & CarFlagSwingsOnLevelOnly) != 0;
    uint8_t type = VehicleTrackType(car);
    bool ruled = PieceHasForwardRule(m, type);
    VehiclePath now = VehiclePathGet(car.pathVariant, car.trackTypeDirection);
    for (int guard = 0; car.progress >= VehicleStepThreshold && guard < 1000; guard++) {
        // Piece rules before the step.
        if (!ruled) {
        } else if (type == TrackBrakes) {
            const bool failed = m.ride->breakdownType == BreakdownStationBrakesFailure && (m.ride->flags & RideFlagBrokenDown);
            if (!failed && (int32_t(car.brakeSpeed) << 16) < m.velocity)
                sum = Clamp32(-int64_t(m.velocity) * 16);
        } else if (type == TrackBooster || (type == TrackLevel && m.ride->type == RideTypeReverseWhoaBellyCoaster)) {
            if (type == TrackLevel || (int32_t(car.brakeSpeed) << 16) > m.velocity)
                sum = RideTypeFlagsTable[m.ride->type].boosterAcceleration << 16;
        } else if (type == TrackHoldingBrakeForDrop && Head && !(car.flags & VehicleFlagHoldingBrake)) {
            if (car.subPosition >= 8) sum = Clamp32(-int64_t(m.velocity) * 16);
            if (car.subPosition >= 24) {
                car.flags |= VehicleFlagHoldingBrake;
                car.holdingBrakeTimer = 90;
            }
        }
        // The head tests the car in front before it steps.
        uint16_t sub = static_cast<uint16_t>(car.subPosition + 1);
        if (sub < now.count) {
            if (Head && HitsCarAhead(m, car, PathSpotOf(car.trackX, car.trackY, car.trackZ, now.points[sub], m.vehicleZ)))
                return;
        } else {
            TrackPosition at, next;
            // The way back of a shuttle runs the pieces in reverse.
            const bool back = car.pathVariant == VehiclePathBackward || car.pathVariant == VehiclePathTurnAtLast;
            const bool joined = VehicleTrackPosition(car, &at) &&
                                (back ? TrackPreviousElement(at, &next) && JointsMatch(*next.element, *at.element)
                                      : TrackNextElement(at, &next) && JointsMatch(*at.element, *next.element));
            if (!joined) {
                m.flags |= VehicleMotionEndOfTrack;
                car.progress = VehicleStepThreshold - 1;
                return;
            }
            uint8_t variant = car.pathVariant;
            if (variant == VehiclePathLane5To6) variant = VehiclePathLane6;
            if (variant == VehiclePathLane6To5) variant = VehiclePathLane5;
            if (variant == VehiclePathTurnAtLast) variant = VehiclePathBackward;
            if (variant == VehiclePathTurnAtFirst) variant = VehiclePathForward;
            const uint8_t nextType = TrackElementTypeGet(*next.element);
            if (carFlags & CarFlagConstantSpeed) {
                const uint16_t tile = static_cast<uint16_t>((next.x >> 5) | (next.y >> 5) << 8);
                if (variant == VehiclePathForward && tile == m.ride->lastTerminalTile &&
                    next.element->baseHeight == m.ride->lastTerminalHeight)
                    variant = VehiclePathTurnAtLast;
                else if (variant == VehiclePathBackward && tile == m.ride->firstTerminalTile &&
                         next.element->baseHeight == m.ride->firstTerminalHeight)
                    variant = VehiclePathTurnAtFirst;
            }
            if (Head) {
                // A lane change starts in the lane the car is in.
                const VehiclePath onto =
                    VehiclePathGet(variant, static_cast<uint16_t>(nextType << 2 | MapElementDirectionOf(*next.element)));
                if (onto.count > 0 && HitsCarAhead(m, car, PathSpotOf(next.x, next.y, next.element->baseHeight * 4,
                                                                      onto.points[0], m.vehicleZ)))
                    return;
            }
            if ((carFlags & CarFlagTwoLanes) && nextType == TrackLevel) {
                const bool held = (car.flags & VehicleFlagHeldUpByCar) != 0;
                car.flags &= ~VehicleFlagHeldUpByCar;
                if ((RandomNext() & 0xFFFF) < (held ? 0x8000u : 0xA3Du))
                    variant = variant == VehiclePathLane5 ? VehiclePathLane5To6 : VehiclePathLane6To5;
            }
            TrackStepOn(car, next, variant);
            ApplyPieceEntry(car, *next.element);
            sub = 0;
            type = VehicleTrackType(car);
            ruled = PieceHasForwardRule(m, type);
            now = VehiclePathGet(car.pathVariant, car.trackTypeDirection);
            if (now.count == 0) {
                car.subPosition = sub;
                m.flags |= VehicleMotionEndOfTrack;
                car.progress = VehicleStepThreshold - 1;
                return;
            }
        }
        // Here sub is below the path's count.
        car.subPosition = sub;
        const int32_t cost = PlaceOnPath(car, now.points[sub], m.vehicleZ, levelOnly);
        car.progress -= cost;
        m.paid += cost;
        if (ruled) {
            if (Head && sub == 48 && type == TrackWaterSplash)
                SoundPlayAtMapPosition(SoundSplash, car.x, car.y, car.z);
            if (sub == 12 && type == TrackSlopeDownToLevel && SplashesOnLevelling(car.carType))
                SoundPlayAtMapPosition(SoundSplash, car.x, car.y, car.z);
        }
        sum += VehiclePitchAccelerationTable[car.pitch < VehiclePitchCount ? car.pitch : 0];
        steps++;
    }
}

void MoveCarBackwards(MoveContext& m, Vehicle& car, int32_t& sum, int32_t& steps) {
    // The train's last car tests the car behind it (the head of the train behind).
    Vehicle* behind = nullptr;
    if (car.nextCar == SpriteIndexNone && !(car.flags & VehicleFlagJustCreated)) {
        behind = VehicleGet(car.nextOnRide);
        if (behind != nullptr && (behind == &car || behind->ride != car.ride || OfTrain(*m.head, *behind))) behind = nullptr;
    }
    VehiclePath now = VehiclePathGet(car.pathVariant, car.trackTypeDirection);
    for (int guard = 0; car.progress < 0 && guard < 1000; guard++) {
        const uint8_t type = VehicleTrackType(car);
        if (type == TrackBrakes && m.velocity < -(int32_t(car.brakeSpeed) << 16))
            sum = Clamp32(-int64_t(m.velocity) * 16);
        if (type == TrackLevel && m.ride->type == RideTypeReverseWhoaBellyCoaster && m.velocity < -8 * OneSpeed)
            sum = Clamp32(-int64_t(m.velocity) * 2);
        TrackPosition previous{};
        VehiclePath onto = now;
        uint16_t sub = static_cast<uint16_t>(car.subPosition - 1);
        if (car.subPosition == 0) {
            TrackPosition at;
            if (!VehicleTrackPosition(car, &at) || !TrackPreviousElement(at, &previous) ||
                !JointsMatch(*previous.element, *at.element)) {
                m.flags |= VehicleMotionEndOfTrack;
                car.progress = 0;
                return;
            }
            onto = VehiclePathGet(car.pathVariant, static_cast<uint16_t>(TrackElementTypeGet(*previous.element) << 2 |
                                                                           MapElementDirectionOf(*previous.element)));
            sub = static_cast<uint16_t>(onto.count > 0 ? onto.count - 1 : 0);
        }
        if (behind != nullptr && onto.count > 0) {
            const int32_t tx = previous.element ? previous.x : car.trackX, ty = previous.element ? previous.y : car.trackY;
            const int32_t tz = previous.element ? previous.element->baseHeight * 4 : car.trackZ;
            const VehiclePathPoint& p = onto.points[std::min<int>(sub, onto.count - 1)];
            if (Closes(car, PathSpotOf(tx, ty, tz, p, m.vehicleZ), *behind)) {
                car.progress = 0;
                Vehicle& following = TrainHeadOf(*m.ride, *behind);
                const int32_t mine = m.velocity;
                m.velocity = following.velocity / 2;
                following.velocity = mine / 2;
                m.flags |= VehicleMotionCollisionBackwards;
                return;
            }
        }
        if (previous.element) {
            TrackStepOn(car, previous, car.pathVariant);
            ApplyPieceEntry(car, *previous.element);
            now = onto;
        }
        car.subPosition = sub;
        if (now.count == 0) {
            m.flags |= VehicleMotionEndOfTrack;
            car.progress = 0;
            return;
        }
        const int32_t cost = PlaceOnPath(car, now.points[std::min<int>(car.subPosition, now.count - 1)], m.vehicleZ,
                                         (CarFlags(car).flags & CarFlagSwingsOnLevelOnly) != 0);
        car.progress += cost;
        m.paid -= cost;
        sum += VehiclePitchAccelerationTable[car.pitch < VehiclePitchCount ? car.pitch : 0];
        steps++;
    }
}

void SwingUpdate(Vehicle& car, int32_t velocity) {
    const uint16_t flags = CarFlags(car).flags;
    int32_t speed = car.swingSpeed - (car.swingPosition >> 6);
    const uint16_t pieceFlags = TrackElementFlagsTable[VehicleTrackType(car) % TrackElementTypeCount];
    if (pieceFlags & TrackElementFlagTurnLeft) speed -= velocity >> 13;
    if (pieceFlags & TrackElementFlagTurnRight) speed += velocity >> 13;
    int32_t position = car.swingPosition + speed;
    speed -= speed >> 5;
    int32_t low = -0x0c71, high = 0x0c71;
    if (flags & CarFlagWideSwing) low = -0x138e, high = 0x138e;
    if (flags & CarFlagSwingsOnLevelOnly) low = -0x71c, high = 0x71c;
    if (flags & CarFlagSuspendedSwing) {
        low = -0x14fa, high = 0x14fa;
        const uint8_t type = VehicleTrackType(car) % TrackElementTypeCount;
        if ((TrackElementTileFlags(type, 0) & TrackTileFlagStation) || (car.flags & VehicleFlagOnLift)) low = high = 0;
        if (TrackElementConnectionTable[type].startBank == TrackBankLeft) low = -0x333, high = 0x2a4f;
        if (TrackElementConnectionTable[type].startBank == TrackBankRight) low = -0x2a4f, high = 0x333;
    }
    if (position < low) position = low, speed = 0;
    if (position > high) position = high, speed = 0;
    car.swingPosition = static_cast<int16_t>(position);
    car.swingSpeed = static_cast<int16_t>(speed);
    static constexpr int32_t Bounds[6] = {910, 2730, 4550, 6371, 8191, 10012};
    uint8_t frame = 0;
    for (int i = 0; i < 6; i++)
        if (std::abs(position) > Bounds[i]) frame = static_cast<uint8_t>(i * 2 + (position < 0 ? 1 : 2));
    if (frame != car.swingFrame) {
        car.swingFrame = frame;
        VehicleInvalidate(car);
    }
}

void SpinUpdate(Vehicle& car, int32_t velocity) {
    const uint16_t pieceFlags = TrackElementFlagsTable[VehicleTrackType(car) % TrackElementTypeCount];
    int32_t speed = car.spinSpeed;
    if (pieceFlags & TrackElementFlagTurnLeft) speed -= velocity >> 13;
    if (pieceFlags & TrackElementFlagTurnRight) speed += velocity >> 13;
    speed = std::clamp(speed, -0x600, 0x600);
    car.spinAngle = static_cast<uint8_t>(car.spinAngle + (speed >> 8));
    speed -= speed >> 8;
    car.spinSpeed = static_cast<int16_t>(speed);
}

}  // namespace

void VehicleInvalidate(Vehicle& car) { SpriteInvalidate(SpriteOf(car)); }

void VehicleSpriteMove(Vehicle& car, int16_t x, int16_t y, int16_t z) {
    Sprite& s = SpriteOf(car);
    const SpriteBox before = SpriteBoxOf(s);
    SpriteMove(s, x, y, z);
    SpriteInvalidateMoved(s, before);
}

bool VehicleTrackPosition(const Vehicle& car, TrackPosition* out) {
    MapElement* e = TrackFindElement(car.trackX, car.trackY, static_cast<uint8_t>(car.trackZ / 4), VehicleTrackType(car),
                                     VehicleTrackDirection(car), 0, car.ride);
    if (e == nullptr) return false;
    *out = {static_cast<int16_t>(car.trackX), static_cast<int16_t>(car.trackY), e};
    return true;
}

uint16_t VehicleMoveAlongTrack(Vehicle& head, uint8_t* station) {
    Ride* ride = RideGet(head.ride);
    if (ride == nullptr) return VehicleMotionEndOfTrack;
    MoveContext m{ride, &head, 0, RideTypeInfoTable[ride->type].vehicleZ, 0, 0, 0};
    const uint16_t headFlags = CarFlags(head).flags;
    if ((headFlags & CarFlagSuspendedSwing) && !(VehicleTrackType(head) >= 68 && VehicleTrackType(head) <= 86)) {
        const VehicleGForces g = VehicleGetGForces(head);
        const int32_t limit = VehiclePitchAccelerationTable[head.pitch % VehiclePitchCount] < 0 ? -35 : -70;
        if (g.vertical <= limit && head.pitch != 8) m.flags |= VehicleMotionLowG;
    }
    if (headFlags & CarFlagConstantSpeed) {
        const bool cutOut = (ride->flags & (RideFlagBrokenDown | RideFlagBreakdownPending)) && ride->breakdownType == BreakdownSafetyCutOut;
        head.velocity = cutOut ? 0 : int32_t(ride->operationOption) << 16;
        head.acceleration = 0;
    }
    int32_t v = static_cast<int32_t>(std::clamp<int64_t>(int64_t(head.velocity) + head.acceleration, INT32_MIN, INT32_MAX));
    if (head.flags & VehicleFlagStopped) v = 0;
    if (head.flags & VehicleFlagHoldingBrake) {
        if (head.holdingBrakeTimer >= 0) {
            v = 0;
            head.acceleration = 0;
        }
        head.holdingBrakeTimer = static_cast<int8_t>(head.holdingBrakeTimer - 1);
        if (head.holdingBrakeTimer <= -70) head.flags &= ~VehicleFlagHoldingBrake;
    }
    head.velocity = v;
    m.velocity = v;
    const int32_t distance = (v >> 10) * 42;

    // The train's cars, head first forwards, last first backwards.
    Vehicle* cars[64];
    int n = 0;
    for (Vehicle* c = &head; c != nullptr && n < 64; c = VehicleGet(c->nextCar)) cars[n++] = c;
    int32_t totalMass = 0, accelerationSum = 0;
    // How far the moving end car got when it was blocked.
    int32_t covered = 0;
    for (int k = 0; k < n; k++) {
        Vehicle& car = *cars[v < 0 ? n - 1 - k : k];
        const uint16_t f = CarFlags(car).flags;
        if (f & CarFlagSwings) SwingUpdate(car, m.velocity);
        if (f & CarFlagSpins) SpinUpdate(car, m.velocity);
        int32_t sum = VehiclePitchAccelerationTable[car.pitch < VehiclePitchCount ? car.pitch : car.pitch % VehiclePitchCount];
        int32_t steps = 1;
        // Where the car's picture was: the steps move the sprite without marking it.
        const SpriteBox before = SpriteBoxOf(SpriteOf(car));
        // The moving end car goes first and is the one a car in the way
        // blocks; the cars after it then go only as far as it got, so a
        // train pressing on the one in front keeps its length.
        const bool blocked = (m.flags & (VehicleMotionCollision | VehicleMotionCollisionBackwards)) != 0;
        const int32_t moved = blocked ? covered : distance;
        const int32_t start = car.progress;
        m.paid = 0;
        // Saturating: a loaded park may hold any progress.
        int32_t progress;
        if (__builtin_add_overflow(car.progress, moved, &progress)) progress = moved > 0 ? INT32_MAX : INT32_MIN;
        car.progress = progress;
        if (car.progress >= VehicleStepThreshold) {
            if (&car == &head) MoveCarForwards<true>(m, car, sum, steps);
            else MoveCarForwards<false>(m, car, sum, steps);
        }
        if (car.progress < 0) MoveCarBackwards(m, car, sum, steps);
        if (!blocked && (m.flags & (VehicleMotionCollision | VehicleMotionCollisionBackwards))) {
            const int64_t got = int64_t(m.paid) + car.progress - start;
            covered = static_cast<int32_t>(std::clamp<int64_t>(got, std::min(0, distance), std::max(0, distance)));
        }
        if (steps > 1) SpriteInvalidateMoved(SpriteOf(car), before);
        VehicleUpdateAnimationFrame(car, std::abs(moved));
        // Most cars take a single step in a tick.
        car.acceleration = steps == 1 ? sum : sum / steps;
        car.velocity = m.velocity;
        const uint8_t type = VehicleTrackType(car);
        if (type < TrackElementTypeCount && (TrackElementTileFlagsTable[type][0] & TrackTileFlagStation)) m.flags |= VehicleMotionOnStation;
        if (car.flags & VehicleFlagOnLift) m.flags |= VehicleMotionOnLift;
        totalMass += car.mass;
        accelerationSum += car.acceleration;
    }
    head.velocity = m.velocity;
    v = m.velocity;
    // The stop point of the station.
    if (VehicleTrackType(head) == TrackStationFront) {
        const bool constant = (headFlags & CarFlagConstantSpeed) != 0;
        int stop = constant ? 6 : 17;
        if (headFlags & CarFlagTwoLanes) stop = head.pathVariant == VehiclePathLane6 ? 18 : 20;
        if ((v >= 0 && head.subPosition > stop) || (v < 0 && head.subPosition <= 22)) {
            m.flags |= VehicleMotionAtStation;
            TrackPosition at;
            m.station = VehicleTrackPosition(head, &at) ? TrackElementStationGet(*at.element) : 0;
        }
    }
    // The train's pull and drag.
    const int32_t mean = n > 0 ? accelerationSum / n : 0;
    int64_t a = (int64_t(mean) * 21) >> 9;
    a -= v >> 12;
    if (totalMass > 0) {
        const int64_t s = v >> 8;
        // The square takes the speed's sign before the shift, which rounds
        // a backward drag away from zero.
        const int64_t drag = (s * s + (v < 0 ? 15 : 0)) >> 4;
        // The narrow division is the quicker, and fits at any usual speed.
        const int64_t share = drag <= INT32_MAX ? int64_t(uint32_t(drag) / uint32_t(totalMass)) : drag / totalMass;
        a -= v < 0 ? -share : share;
    }
    if ((headFlags & CarFlagPowered) && totalMass > 0 && head.poweredSpeed > 0) {
        int32_t speed = head.poweredSpeed;
        if (VehicleTrackType(head) == TrackLeftCurveVerySmall || VehicleTrackType(head) == 51)
            speed = head.pathVariant == VehiclePathLane6 ? speed / 2 : speed * 3 / 4;
        int64_t target = int64_t(speed) << 14;
        if (head.flags & VehicleFlagReversed) target = -target;
        const int64_t divisor = (int64_t(speed) * totalMass) >> 2;
        int64_t p = divisor > 0 ? (target - v) * (int64_t(head.poweredAcceleration) * 2) / divisor : 0;
        if (headFlags & CarFlagRollingStart) {
            if (p < 0) p /= 16;
            if (head.pitch != 0 && p < 0) p = 0;
        }
        // A motor-driven spinner turns gently, and not at all on the lift.
        for (int k = 0; k < n; k++) {
            Vehicle& car = *cars[k];
            if (!(CarFlags(car).flags & CarFlagSpins)) continue;
            car.spinSpeed = static_cast<int16_t>(car.pitch == 2 ? 0 : std::clamp<int32_t>(car.spinSpeed, -PoweredSpinLimit, PoweredSpinLimit));
        }
        if (std::abs(v) <= OneSpeed && !(headFlags & CarFlagRollingStart)) a = p;
        else a += p;
    }
    if (VehicleTrackType(head) == TrackWaterSplash && head.subPosition >= 48 && head.subPosition <= 128) a -= v >> 6;
    // Below the speed that covers any distance the friction term rounds to
    // nothing, so a train with nothing else acting on it would keep that
    // speed for ever without moving: it comes to rest.
    if (a == 0 && v > 0 && (v >> 10) == 0) a = -v;
    head.acceleration = static_cast<int32_t>(std::clamp<int64_t>(a, INT32_MIN, INT32_MAX));
    (void)m.head;
    if (station) *station = m.station;
    return m.flags;
}

VehicleGForces VehicleGetGForces(const Vehicle& car) {
    const uint8_t pitch = car.pitch % VehiclePitchCount, bank = car.bank % VehicleBankCount;
    int64_t vertical = (int64_t(0x280000) * VehiclePitchCosTable[pitch]) >> 32;
    vertical = (vertical * VehicleBankCosTable[bank]) >> 32;
    int64_t lateral = 0;
    const uint8_t type = VehicleTrackType(car);
    if (type < TrackElementTypeCount) {
        const uint16_t f = TrackElementFlagsTable[type];
        const TrackConnection& c = TrackElementConnectionTable[type];
        const int tiles = TrackPieceTileCount(type);
        const int64_t speed = std::abs(int64_t(car.velocity));
        // Lateral radius: larger curves cover more tiles.
        if (f & (TrackElementFlagTurnLeft | TrackElementFlagTurnRight)) {
            const int64_t r = tiles >= 7 ? 96 : tiles >= 4 ? 64 : 32;
            lateral += speed * 98 / ((f & TrackElementFlagTurnLeft) ? -r : r);
        }
        // Vertical radius from the change of slope along the piece.
        auto rank = [](uint8_t s) {
            switch (s) {
            case TrackJointUp: return 1;
            case TrackJointSteepUp: return 2;
            case TrackJointDown: return -1;
            case TrackJointSteepDown: return -2;
            default: return 0;
            }
        };
        const int change = rank(c.endSlope) - rank(c.startSlope);
        if (f & TrackElementFlagInversion) vertical += speed * 98 / 48;
        else if (change != 0) vertical += speed * 98 / (change > 0 ? 160 / change : 160 / change);
    }
    return {static_cast<int32_t>((vertical * 10) >> 16), static_cast<int32_t>((lateral * 10) >> 16)};
}

void VehicleStartCrash(Vehicle& from) {
    Ride* ride = RideGet(from.ride);
    for (Vehicle* car = &from; car != nullptr; car = VehicleGet(car->nextCar)) {
        car->status = VehicleStatusCrashing;
        car->subState = VehicleStepStart;
        const int32_t v = car->velocity >> 10;
        const uint8_t pitch = car->pitch % VehiclePitchCount;
        const int64_t cosp = VehiclePitchCosTable[pitch];
        const int32_t xs = static_cast<int32_t>(((VehicleDirectionX[car->direction & 31] * 32 * cosp >> 15) >> 16) * v >> 8);
        const int32_t ys = static_cast<int32_t>(((VehicleDirectionY[car->direction & 31] * 32 * cosp >> 15) >> 16) * v >> 8);
        const int32_t zs = static_cast<int32_t>((int64_t(VehiclePitchSinTable[pitch] >> 23) * v) >> 8);
        car->spinSpeed = static_cast<int16_t>(xs + int32_t(RandomNext() & 0x0F) - 8);
        car->waitTimer = static_cast<uint16_t>(ys + int32_t(RandomNext() & 0x0F) - 8);
        car->swingSpeed = static_cast<int16_t>(zs + int32_t(RandomNext() & 0x0F) - 8);
        car->trackX = car->trackY = car->trackZ = 0;
        // Out of the ride's ring.
        Vehicle* before = VehicleGet(car->previousOnRide);
        Vehicle* after = VehicleGet(car->nextOnRide);
        if (before && after && before != car) {
            before->nextOnRide = after->index;
            after->previousOnRide = before->index;
        }
        car->previousOnRide = car->nextOnRide = car->index;
    }
    (void)ride;
}

bool VehicleCrashFlight(Vehicle& head) {
    bool allLanded = true;
    for (Vehicle* car = &head; car != nullptr; car = VehicleGet(car->nextCar)) {
        if (car->status != VehicleStatusCrashing) continue;
        allLanded = false;
        car->swingSpeed = static_cast<int16_t>(car->swingSpeed - 1);  // gravity
        const int32_t x = car->x + car->spinSpeed / 16, y = car->y + static_cast<int16_t>(car->waitTimer) / 16,
                      z = car->z + car->swingSpeed / 16;
        const int32_t ground = 0;
        VehicleInvalidate(*car);
        if (x < 32 || y < 32 || x >= (MapSize - 1) * 32 || y >= (MapSize - 1) * 32 || z <= ground + 8) {
            car->status = VehicleStatusCrashed;
            car->spriteFlags |= VehicleSpriteFlagWreck;
            continue;
        }
        SpriteMove(SpriteOf(*car), static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(z));
    }
    return allLanded;
}
