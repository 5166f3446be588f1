// The Vehicle record: one car of a train, laid over the 256-byte sprite, with
// its flags, statuses and the motion result flags.
#pragma once
#include <cstddef>
#include <cstdint>
#include "engine/Sprite.h"
#include "engine/SpriteStore.h"
#include "engine/StringIds.h"

enum VehicleFlags : uint16_t {
    VehicleFlagOnLift = 0x0001,
    VehicleFlagJustCreated = 0x0002,
    VehicleFlagWaitingForSync = 0x0004,
    VehicleFlagReversed = 0x0008,
    VehicleFlagReadyToDepart = 0x0010,
    VehicleFlagTesting = 0x0020,
    VehicleFlagHeldUpByCar = 0x0040,
    VehicleFlagStopped = 0x0080,
    VehicleFlagCarBrokenDown = 0x0100,
    VehicleFlagTrainBrokenDown = 0x0200,
    VehicleFlagHoldingBrake = 0x0400,
};

enum VehicleStatusId : uint8_t {
    VehicleStatusMovingToEndOfStation = 0,
    VehicleStatusWaitingForPassengers = 1,
    VehicleStatusWaitingToDepartId = 2,
    VehicleStatusDepartingId = 3,
    VehicleStatusTravelling = 4,
    VehicleStatusArriving = 5,
    VehicleStatusUnloadingPassengers = 6,
    VehicleStatusTravellingBoat = 7,
    VehicleStatusCrashing = 8,
    VehicleStatusCrashed = 9,
    VehicleStatusTravellingBumperCar = 10,
    VehicleStatusSwinging = 11,
    VehicleStatusRotating = 12,
    VehicleStatusFerrisWheelRotating = 13,
    VehicleStatusSimulatorOperating = 14,
    VehicleStatusShowingFilm = 15,
    VehicleStatusSpaceRingsRotating = 16,
    VehicleStatusGravitronOperating = 17,
    VehicleStatusHauntedHouseOperating = 18,
    VehicleStatusCount = 19,
};

// Steps within a status (the head car's `subState`); every status starts at
// VehicleStepStart.
enum VehicleStep : uint8_t {
    VehicleStepStart = 0,
    // WaitingForPassengers
    VehicleStepLoadHoldStation = 0,
    VehicleStepLoading = 1,
    VehicleStepClosingRestraints = 2,
    // Departing
    VehicleStepDepartPending = 0,
    VehicleStepDeparted = 1,
    // Travelling on a tower ride
    VehicleStepTowerClimbing = 0,
    VehicleStepTowerPause = 1,
    VehicleStepTowerDescending = 2,
    // Travelling: a shuttle's run out and back
    VehicleStepOutbound = 0,
    VehicleStepReturning = 1,
    // Rotating, Ferris wheel
    VehicleStepSpinUp = 0,
    VehicleStepSpinning = 1,
    VehicleStepSpinDown = 2,
    // Swinging: the swing's height
    VehicleStepSwingLowest = 0,
    VehicleStepSwingHighest = 3,
};
// MovingToEndOfStation counts the ticks it is held up in `subState`.
constexpr uint8_t VehicleHeldTicksMax = 255;
constexpr uint8_t VehicleHeldTicksRaceStop = 40;

enum VehicleMotionFlags : uint16_t {
    VehicleMotionAtStation = 0x01,
    VehicleMotionCollision = 0x02,
    VehicleMotionCollisionBackwards = 0x04,
    VehicleMotionOnStation = 0x08,
    VehicleMotionOnLift = 0x10,
    VehicleMotionEndOfTrack = 0x20,
    VehicleMotionLowG = 0x40,
    VehicleMotionCrashCollision = 0x80,
    VehicleMotionLiftLeftBackwards = 0x100,
    VehicleMotionLiftEnteredBackwards = 0x200,
};

constexpr uint16_t VehicleSpriteFlagWreck = 0x80;
constexpr uint8_t VehicleSoundNone = 0xFF;
constexpr int VehicleSeatCount = 32;

#pragma pack(push, 1)
// One car of a train: a sprite of type Vehicle. Header bytes: subtype 0 for
// the train's head car, 1 for the others; spriteFlags 0x80 wreck; pitch, bank.
struct Vehicle : SpriteHeader {
    static constexpr uint8_t Kind = SpriteTypeVehicle;
    int32_t progress;             // +0x24
    int32_t velocity;             // +0x28 16.16
    int32_t acceleration;         // +0x2c
    uint8_t ride;                 // +0x30
    uint8_t carType;              // +0x31
    uint16_t colours;             // +0x32 body low, trim high
    uint16_t subPosition;         // +0x34
    uint16_t trackTypeDirection;  // +0x36 type << 2 | direction
    uint16_t trackX, trackY, trackZ;  // +0x38
    uint16_t nextCar;             // +0x3e
    uint16_t previousOnRide;      // +0x40
    uint16_t nextOnRide;          // +0x42
    uint16_t spacing;             // +0x44
    uint16_t mass;                // +0x46
    uint16_t flags;               // +0x48 VehicleFlags
    uint8_t swingFrame;           // +0x4a
    uint8_t station;              // +0x4b
    int16_t swingPosition;        // +0x4c
    int16_t swingSpeed;           // +0x4e crash flight: z speed
    uint8_t status;               // +0x50
    uint8_t subState;             // +0x51
    uint16_t riders[32];          // +0x52
    uint8_t riderColours[32];     // +0x92
    uint8_t capacity;             // +0xb2
    uint8_t ridersAssigned;       // +0xb3
    uint8_t ridersSeated;         // +0xb4
    uint8_t restraints;           // +0xb5
    int16_t spinSpeed;            // +0xb6 crash flight: x speed
    uint16_t soundFlags;          // +0xb8
    uint8_t spinAngle;            // +0xba
    uint8_t sound1Id, sound1Volume;  // +0xbb
    uint8_t sound2Id, sound2Volume;  // +0xbd
    int8_t soundPitch;            // +0xbf
    uint16_t waitTimer;           // +0xc0 crash flight: y speed
    uint8_t poweredSpeed;         // +0xc2
    uint8_t poweredAcceleration;  // +0xc3
    uint8_t heldUpCounter;        // +0xc4
    uint8_t animationFrame;       // +0xc5
    uint8_t reservedC6[2];        // +0xc6
    uint32_t animationAccumulator;  // +0xc8
    uint8_t scream;               // +0xcc
    uint8_t pathVariant;          // +0xcd
    uint8_t laps;                 // +0xce
    uint8_t brakeSpeed;           // +0xcf
    uint16_t ticksSinceDeparture;  // +0xd0
    int8_t holdingBrakeTimer;     // +0xd2
    uint8_t reservedD3[45];       // +0xd3
};
#pragma pack(pop)
static_assert(sizeof(Vehicle) == 256);
static_assert(sizeof(Vehicle) == sizeof(Sprite));
static_assert(offsetof(Vehicle, boxHeightAbove) == 0x09);
static_assert(offsetof(Vehicle, spriteFlags) == 0x0c);
static_assert(offsetof(Vehicle, x) == 0x0e);
static_assert(offsetof(Vehicle, boxHalfWidth) == 0x14);
static_assert(offsetof(Vehicle, direction) == 0x1e);
static_assert(offsetof(Vehicle, pitch) == 0x1f);
static_assert(offsetof(Vehicle, bank) == 0x20);
static_assert(offsetof(Vehicle, progress) == 0x24);
static_assert(offsetof(Vehicle, velocity) == 0x28);
static_assert(offsetof(Vehicle, acceleration) == 0x2c);
static_assert(offsetof(Vehicle, ride) == 0x30);
static_assert(offsetof(Vehicle, colours) == 0x32);
static_assert(offsetof(Vehicle, subPosition) == 0x34);
static_assert(offsetof(Vehicle, trackTypeDirection) == 0x36);
static_assert(offsetof(Vehicle, trackX) == 0x38);
static_assert(offsetof(Vehicle, nextCar) == 0x3e);
static_assert(offsetof(Vehicle, previousOnRide) == 0x40);
static_assert(offsetof(Vehicle, spacing) == 0x44);
static_assert(offsetof(Vehicle, mass) == 0x46);
static_assert(offsetof(Vehicle, flags) == 0x48);
static_assert(offsetof(Vehicle, swingFrame) == 0x4a);
static_assert(offsetof(Vehicle, swingPosition) == 0x4c);
static_assert(offsetof(Vehicle, status) == 0x50);
static_assert(offsetof(Vehicle, riders) == 0x52);
static_assert(offsetof(Vehicle, riderColours) == 0x92);
static_assert(offsetof(Vehicle, capacity) == 0xb2);
static_assert(offsetof(Vehicle, restraints) == 0xb5);
static_assert(offsetof(Vehicle, spinSpeed) == 0xb6);
static_assert(offsetof(Vehicle, soundFlags) == 0xb8);
static_assert(offsetof(Vehicle, sound1Id) == 0xbb);
static_assert(offsetof(Vehicle, soundPitch) == 0xbf);
static_assert(offsetof(Vehicle, waitTimer) == 0xc0);
static_assert(offsetof(Vehicle, poweredSpeed) == 0xc2);
static_assert(offsetof(Vehicle, animationFrame) == 0xc5);
static_assert(offsetof(Vehicle, animationAccumulator) == 0xc8);
static_assert(offsetof(Vehicle, scream) == 0xcc);
static_assert(offsetof(Vehicle, pathVariant) == 0xcd);
static_assert(offsetof(Vehicle, brakeSpeed) == 0xcf);
static_assert(offsetof(Vehicle, ticksSinceDeparture) == 0xd0);
static_assert(offsetof(Vehicle, holdingBrakeTimer) == 0xd2);

// The car of a sprite, or null when the sprite is not a car.
inline Vehicle* SpriteAsVehicle(SpriteHeader& sprite) { return SpriteAs<Vehicle>(sprite); }
inline const Vehicle* SpriteAsVehicle(const SpriteHeader& sprite) { return SpriteAs<Vehicle>(sprite); }

// The car at a sprite index, or null when the index is outside the store or
// the record is not a car.
inline Vehicle* VehicleGet(uint16_t index) {
    Sprite* s = SpriteGet(index);
    return s ? SpriteAsVehicle(*s) : nullptr;
}
inline uint8_t VehicleTrackType(const Vehicle& v) { return static_cast<uint8_t>(v.trackTypeDirection >> 2); }
inline uint8_t VehicleTrackDirection(const Vehicle& v) { return v.trackTypeDirection & 3; }
