// The sub-position paths of every piece, direction and path variant, and the
// pitch, bank, direction and step tables the car motion reads.
#pragma once
#include <cstdint>

#pragma pack(push, 1)
struct VehiclePathPoint {
    int16_t x, y, z;    // world units from the piece origin
    uint8_t direction;  // 0-31
    uint8_t pitch;
    uint8_t bank;
    uint8_t reserved;
};
#pragma pack(pop)
static_assert(sizeof(VehiclePathPoint) == 10);

struct VehiclePath {
    uint16_t count;
    const VehiclePathPoint* points;
};

constexpr int VehiclePathVariantCount = 9;
enum VehiclePathVariant : uint8_t {
    VehiclePathNormal = 0,
    VehiclePathForward = 1,
    VehiclePathBackward = 2,
    VehiclePathTurnAtLast = 3,
    VehiclePathTurnAtFirst = 4,
    VehiclePathLane5 = 5,
    VehiclePathLane6 = 6,
    VehiclePathLane5To6 = 7,
    VehiclePathLane6To5 = 8,
};

// The path of a piece (type << 2 | direction) in a variant; empty for an
// index out of range. Built once on first use.
VehiclePath VehiclePathGet(uint8_t variant, uint16_t typeDirection);

constexpr int VehiclePitchCount = 60;
constexpr int VehicleBankCount = 16;
constexpr int32_t VehicleStepThreshold = 0x368A;
extern const int32_t VehicleStepDistanceTable[8];
extern const int32_t VehiclePitchAccelerationTable[VehiclePitchCount];
extern const int32_t VehiclePitchCosTable[VehiclePitchCount];  // 0x7fffffff = 1.0
extern const int32_t VehiclePitchSinTable[VehiclePitchCount];
extern const int32_t VehicleBankCosTable[VehicleBankCount];
// One step in each of the 32 directions, x 1024.
extern const int16_t VehicleDirectionX[32];
extern const int16_t VehicleDirectionY[32];
// The direction (0-31) nearest to the heading (dx, dy).
uint8_t VehicleDirectionNearest(int32_t dx, int32_t dy);
// Sound pitch factor of each direction (x 1 / 16384 of the speed term).
extern const int16_t VehicleDopplerTable[32];

// Pitch groups the rest of the car code asks about.
inline bool VehiclePitchSteepDown(uint8_t p) { return (p >= 5 && p <= 8) || (p >= 17 && p <= 23); }
inline bool VehiclePitchSteepUp(uint8_t p) { return (p >= 1 && p <= 4) || (p >= 9 && p <= 15); }
