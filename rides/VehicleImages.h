// The car images of every car type: a header and one record per image slot
// (image number and bounding box), and the pose each slot shows.
#pragma once
#include <cstdint>

#pragma pack(push, 1)
struct VehicleImageRecord {
    uint16_t image;
    int8_t offsetX, offsetY, offsetZ;  // z added to the car's z
    int8_t lengthX, lengthY;
    uint8_t height;
};
#pragma pack(pop)
static_assert(sizeof(VehicleImageRecord) == 8);

// Generic cars use slots 0-0x183; spinning cars and rapids boats their own.
constexpr int VehicleImageSlotCount = 0x184;
enum VehicleImageHeader : uint8_t {
    VehicleImageRiderAnimationBase = 0,
    VehicleImageRiderAnimationStep = 1,
    VehicleImageRiderStride = 3,
    VehicleImageRestraintFirst = 4,  // 4 quadrants x 3 stages
};
constexpr int VehicleImageHeaderWords = 16;

struct VehicleImageSet {
    uint16_t header[VehicleImageHeaderWords];
    VehicleImageRecord records[VehicleImageSlotCount];
};

// The image set of a car type (an empty one beyond the 61). Built on first use.
const VehicleImageSet& VehicleImageTableGet(uint8_t carType);

// What a slot shows: the car's pitch and bank, its view direction (0-15)
// and, for spinning cars and rapids boats, its spin frame mod 4.
struct VehicleSlotPose {
    uint8_t pitch, bank, direction, spin;
};
// Per car type: the pose of a slot; false when the type has no image there.
bool VehicleSlotPoseGet(uint8_t carType, int slot, VehicleSlotPose* pose);

// The car's shape as its images draw it, and how many images per slot
// (swing or animation frames) and rider pairs it has.
struct VehicleShape {
    uint8_t length, width, height;
    uint8_t frames;
    uint8_t riderPairs;
    bool restraints;
};
VehicleShape VehicleShapeGet(uint8_t carType);
// False when the car images overran their ranges (some types left without).
bool VehicleImagesFit();
