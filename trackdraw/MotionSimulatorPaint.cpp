// The motion simulator: a 2 x 2 floor with fences, and the capsule with its
// base and stairs drawn from the three tiles it covers, each time with that
// tile's box, so that it sorts with everything on them.
#include "render/ImageData.h"
#include "render/ImageIds.h"
#include "render/Paint.h"
#include "engine/RideRecord.h"
#include "rides/RideTables.h"
#include "rides/TrackElement.h"
#include "rides/VehicleRecord.h"
#include "trackdraw/FlatRideBase.h"
#include "trackdraw/FlatRidePaint.h"

namespace {

// The number of track elements handed to FlatRidePieceBuild for this ride.
constexpr uint16_t SimulatorElementCount = 111;
// Each tile raises its base by this height, the room the capsule needs above the floor.
constexpr int16_t SimulatorClearance = 128;
constexpr uint32_t FlatSupportColours = 0x20000000;
constexpr uint32_t SimulatorFloor = ImageFlatBaseFloorFirst;
// The spiral slide's fences: far along a, far along b, near along a, near along b.
constexpr FlatFenceImages SimulatorFences{ImageSpiralSlideFenceFirst + 3, ImageSpiralSlideFenceFirst + 0,
                                          ImageSpiralSlideFenceFirst + 1, ImageSpiralSlideFenceFirst + 2,
                                          TrackPaintImageTrackOneColour};
// Every capsule, base and stairs box below is this tall.
constexpr int8_t CapsuleHeight = 44;
// At or above this restraint value the frame comes from the doors. For example, 64 gives frame 1
// and 192 gives frame 3.
constexpr uint8_t DoorsOpening = 64;

// Adds one tile's steps in draw order: supports chosen by the low bit of r, the floor in its own
// 32 by 32 by 1 box, the far then near fences, the vehicle, the blocked segments and the raised
// base.
void SimulatorTile(FlatStepWriter& w, uint8_t, uint8_t r, uint8_t, const FlatBaseTile& at) {
    FlatWooden(w, r & 1, FlatSupportColours);
    FlatAddImage(w, TrackPaintOpAddWithBox, TrackPaintImageSupport, SimulatorFloor, 0, 0, 0, 32, 32, 1);
    FlatFarFences(w, at, SimulatorFences);
    FlatNearFences(w, at, SimulatorFences);
    // Only the tile that is far on both axes skips the vehicle, so the three other tiles each draw
    // the capsule at their own centre offset.
    if (!(at.farA && at.farB)) FlatVehicle(w, at.centreA, at.centreB);
    FlatBlock(w, 0x1FF);
    FlatRaise(w, SimulatorClearance);
}

}  // namespace

// Builds the ride's pieces on a 2 x 2 base, with every tile drawn by SimulatorTile, and passes on
// whether the build succeeded.
bool MotionSimulatorPaintBuild() {
    return FlatRidePieceBuild(RideTypeMotionSimulator, SimulatorElementCount, TrackBaseSize2x2, SimulatorTile);
}

// The capsule's frame: the doors while they open, else its motion.
uint8_t MotionSimulatorFrame(const Vehicle* car) {
    // With no car, frame 0 is drawn.
    if (car == nullptr) return 0;
    if (car->restraints >= DoorsOpening) return static_cast<uint8_t>(car->restraints >> 6);
    // Otherwise the frame follows the car's pitch.
    return car->pitch;
}

void MotionSimulatorVehiclePaint(const TrackPaintContext& c, int8_t a, int8_t b, uint8_t) {
    const uint8_t o = c.direction & 3;
    // The ride's first car; Get may give null, which MotionSimulatorFrame turns into frame 0.
    const FlatRideCar hold(c, 0);
    // Frames are four images apart, one per direction. For example, direction 2 with frame 3 picks
    // capsule image 2 + 12 = 14 past the first.
    const uint32_t capsule = ImageIdTwoColour | ImageIdRemap | FlatRideVehicleColours(*c.ride, 0) |
                             (ImageSimulatorCapsule + o + 4u * MotionSimulatorFrame(hold.Get()));
    const int16_t z = static_cast<int16_t>(c.z + 2);
    const uint32_t base = ImageSimulatorBase + o, stairs = ImageSimulatorStairs + o;
    // Facing 0 or 1, the capsule is the parent with the base as its child, and the stairs get
    // their own box 32 along b or 34 along a. Facing 2 or 3, the stairs come first with the offset
    // pulled back 10, then the base at +5 is the parent with the capsule as its child. Each parent
    // uses the gPaintBoxOffset set just before it, so keep each assignment ahead of its call.
    switch (o) {
    case 0:
        gPaintBoxOffset = {a, b, z};
        PaintAddImageAsParentWithBox(capsule, a, b, z, 20, 20, CapsuleHeight);
        PaintAddImageAsChild(base, a, b, z, 20, 20, CapsuleHeight);
        gPaintBoxOffset.b = static_cast<int16_t>(b + 32);
        PaintAddImageAsParentWithBox(stairs, a, b, z, 20, 2, CapsuleHeight);
        break;
    case 1:
        gPaintBoxOffset = {a, b, z};
        PaintAddImageAsParentWithBox(capsule, a, b, z, 20, 20, CapsuleHeight);
        PaintAddImageAsChild(base, a, b, z, 20, 20, CapsuleHeight);
        gPaintBoxOffset.a = static_cast<int16_t>(a + 34);
        PaintAddImageAsParentWithBox(stairs, a, b, z, 2, 20, CapsuleHeight);
        break;
    case 2:
        gPaintBoxOffset = {a, static_cast<int16_t>(b - 10), z};
        PaintAddImageAsParentWithBox(stairs, a, b, z, 20, 2, CapsuleHeight);
        gPaintBoxOffset.b = static_cast<int16_t>(b + 5);
        PaintAddImageAsParentWithBox(base, a, b, z, 20, 20, CapsuleHeight);
        PaintAddImageAsChild(capsule, a, b, z, 20, 20, CapsuleHeight);
        break;
    default:
        gPaintBoxOffset = {static_cast<int16_t>(a - 10), b, z};
        PaintAddImageAsParentWithBox(stairs, a, b, z, 2, 20, CapsuleHeight);
        gPaintBoxOffset.a = static_cast<int16_t>(a + 5);
        PaintAddImageAsParentWithBox(base, a, b, z, 20, 20, CapsuleHeight);
        PaintAddImageAsChild(capsule, a, b, z, 20, 20, CapsuleHeight);
        break;
    }
}
