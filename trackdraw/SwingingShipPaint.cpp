// The swinging ship and the swinging inverter ship: a row of tiles with a
// platform in the middle and supports at the ends, every tile drawing the
// slice of the ship (and its frame) that stands over it.
#include <cstdlib>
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

constexpr uint16_t ShipElementCount = 117, InverterElementCount = 120;
constexpr int16_t ShipClearance = 112, InverterClearance = 176;
constexpr uint32_t ShipFloor = 0x91CA, InverterFloor = 0x91D0;
// The coaster platforms the ships share: far with fence, its fence-less
// twin two on, near, near edge and the platform's end, by axis.
constexpr uint32_t PlatformFar[2] = {0x9194, 0x9195}, PlatformFarOther[2] = {0x9196, 0x9197};
constexpr uint32_t PlatformNear[2] = {0x9192, 0x9193}, PlatformNearOther[2] = {0x9198, 0x9199};
constexpr uint32_t PlatformEdge[2] = {0x919A, 0x919B}, PlatformEndEdge[2] = {0x919C, 0x919D};
constexpr uint32_t PlatformEnd[2] = {0x919E, 0x919F};
constexpr int16_t PlatformZ = 9;
// Segments left free beside the ship's row, given for the row along a.
constexpr uint16_t RowEndBlocked = 0x0DF;  // 0, 1, 2, 3, 4, 6, 7

int Along(const FlatBaseTile& at, uint8_t r) { return (r & 1) ? at.b : at.a; }

void Platforms(FlatStepWriter& w, uint8_t r, bool other, bool fenceTest) {
    const int odd = r & 1;
    if (fenceTest) {
        // The far platform hangs under the floor; beside the entrance or exit
        // its fence-less twin, two images away.
        TrackPaintStep& far = FlatAddImage(w, TrackPaintOpAddChild, TrackPaintImageTrackOneColour,
                                           other ? PlatformFarOther[odd] : PlatformFar[odd], 0, 0, PlatformZ,
                                           odd ? 8 : 32, odd ? 32 : 8, 1, odd ? 0 : -2, odd ? -2 : 0, PlatformZ);
        far.test = TrackPaintTestEntranceBeside;
        far.side = odd ? 0 : 1;
        far.amount = other ? 2 : -2;
    }
    FlatAddImage(w, TrackPaintOpAddParent, TrackPaintImageTrackOneColour,
                 other ? PlatformNearOther[odd] : PlatformNear[odd], odd ? 24 : 0, odd ? 0 : 24, PlatformZ,
                 odd ? 8 : 32, odd ? 32 : 8, 1);
}

void Edge(FlatStepWriter& w, uint8_t r, const FlatBaseTile& at) {
    const int odd = r & 1;
    // The platform's open end lies on the near edge at frame position +1.
    const bool end = Along(at, r) == 1;
    FlatAddImage(w, TrackPaintOpAddParent, TrackPaintImageTrackOneColour,
                 end ? PlatformEndEdge[odd] : PlatformEdge[odd], odd ? 31 : 0, odd ? 0 : 31, PlatformZ + 2,
                 odd ? 1 : 32, odd ? 32 : 1, 7);
    if (end)
        FlatAddImage(w, TrackPaintOpAddParent, TrackPaintImageTrackOneColour, PlatformEnd[odd], odd ? 0 : 31,
                     odd ? 31 : 0, PlatformZ + 2, odd ? 8 : 1, odd ? 1 : 8, 7);
}

void MetalPair(FlatStepWriter& w, uint8_t r) {
    FlatMetal(w, (r & 1) ? 6 : 5, 0, 0);
    FlatMetal(w, (r & 1) ? 7 : 8, 0, 0);
}

// Tiles 0, 2 and 3 carry the platform, 1 and 4 the supports at the ends.
void ShipTile(FlatStepWriter& w, uint8_t, uint8_t r, uint8_t tile, const FlatBaseTile& at) {
    if (tile == 1 || tile == 4) {
        FlatWoodenSupportColoured(w, r & 1);
        FlatBlock(w, FlatSegmentsTurn(RowEndBlocked, r));
    } else {
        MetalPair(w, r);
        FlatAddImage(w, TrackPaintOpAddParent, TrackPaintImageSupport, ShipFloor, 0, 0, 0, 32, 32, 1);
        FlatBlock(w, 0x1FF);
        Platforms(w, r, tile == 2, true);
        Edge(w, r, at);
    }
    FlatVehicle(w, at.centreA, at.centreB);
    FlatRaise(w, ShipClearance);
}

// Tiles 0 and 2 carry the floor and the near platform.
void InverterTile(FlatStepWriter& w, uint8_t, uint8_t r, uint8_t tile, const FlatBaseTile& at) {
    if (tile == 0 || tile == 2) {
        MetalPair(w, r);
        FlatAddImage(w, TrackPaintOpAddParent, TrackPaintImageSupport, InverterFloor, 0, 0, 0, 32, 32, 1);
        FlatBlock(w, 0x1FF);
        Platforms(w, r, false, false);
    } else {
        FlatBlock(w, FlatSegmentsTurn(RowEndBlocked, r));
    }
    FlatVehicle(w, at.centreA, at.centreB);
    FlatRaise(w, InverterClearance);
}

// The slice of the ship over this tile: as long as the row is wide.
struct Slice {
    int16_t la, lb, boxA, boxB;
};
Slice SliceOf(uint8_t o) { return (o & 1) ? Slice{16, 32, 8, 0} : Slice{32, 16, 0, 8}; }

int16_t ShipZ(const TrackPaintContext& c) { return static_cast<int16_t>(c.z + 7); }

}  // namespace

bool SwingingShipsPaintBuild() {
    const bool ship = FlatRidePieceBuild(RideTypeSwingingShip, ShipElementCount, TrackBaseSize5x1, ShipTile);
    const bool inverter =
        FlatRidePieceBuild(RideTypeSwingingInverterShip, InverterElementCount, TrackBaseSize4x1, InverterTile);
    return ship && inverter;
}

// The ship's swing frame: 0 at rest, 1-9 one way, 10-18 the other, seen
// mirrored in orientations 2 and 3. A frame beyond the swing shows the ship
// at rest: the value comes from the park file.
uint8_t SwingingShipFrame(int8_t swing, uint8_t o) {
    if (swing > 9 || swing < -9) return 0;
    int s = (o & 2) ? -swing : swing;
    if (s < 0) s = -s + 9;
    return s < static_cast<int>(ImageSwingingShipFrameCount) ? static_cast<uint8_t>(s) : 0;
}

// The inverter's image: at rest, or the swing step 1-71 (negative steps
// count back from 72), seen mirrored in orientations 2 and 3; a step beyond
// the swing shows it at rest.
uint32_t SwingingInverterShipImage(int8_t swing, uint8_t o) {
    const uint32_t rest = (o & 1) ? ImageInverterShipRestB : ImageInverterShipRestA;
    if (swing == 0) return rest;
    int s = (o & 2) ? -swing : swing;
    if (s < 0) s += 72;
    if (s < 1 || s > static_cast<int>(ImageInverterShipSwingSteps)) return rest;
    return ImageInverterShipSwing + (o & 1) + static_cast<uint32_t>(s - 1) * 2;
}

void SwingingShipVehiclePaint(const TrackPaintContext& c, int8_t a, int8_t b, uint8_t) {
    const uint8_t o = c.direction & 3;
    const FlatRideCar hold(c, 0);
    const Vehicle* car = hold.Get();
    const uint8_t frame = car ? SwingingShipFrame(static_cast<int8_t>(car->pitch), o) : 0;
    const uint32_t ship = ImageSwingingShipFirst + ((o & 1) ? ImageSwingingShipAxisB : 0) +
                          frame * ImageSwingingShipFrameStride;
    const Slice s = SliceOf(o);
    const int16_t z = ShipZ(c);
    gPaintBoxOffset = {s.boxA, s.boxB, z};
    PaintAddImageAsParentWithBox(c.trackColours | (ImageSwingingShipAFrame + (o & 1) * 2u), a, b, z, s.la, s.lb, 80);
    const uint32_t colours = ImageIdTwoColour | ImageIdRemap | FlatRideVehicleColours(*c.ride, 0);
    PaintAddImageAsChild(colours | ship, a, b, z, s.la, s.lb, 80);
    if (car != nullptr && PaintTargetZoom() <= 1) {
        for (uint8_t k = 0; k < 8 && car->ridersAssigned > 2 * k; k++) {
            const uint32_t rider = ship + 1 + 2u * (k >> 1) + static_cast<uint32_t>((k & 1) ^ (o >> 1));
            PaintAddImageAsChild(ImageIdTwoColour | ImageIdRemap | FlatRideSeatColours(*car, 2 * k) | rider, a, b, z,
                                 s.la, s.lb, 80);
        }
    }
    PaintAddImageAsChild(c.trackColours | (ImageSwingingShipAFrame + 1 + (o & 1) * 2u), a, b, z, s.la, s.lb, 80);
}

void SwingingInverterShipVehiclePaint(const TrackPaintContext& c, int8_t a, int8_t b, uint8_t) {
    const uint8_t o = c.direction & 3;
    const FlatRideCar hold(c, 0);
    const Vehicle* car = hold.Get();
    const uint32_t ship = ImageIdTwoColour | ImageIdRemap | FlatRideVehicleColours(*c.ride, 0) |
                          SwingingInverterShipImage(car ? static_cast<int8_t>(car->pitch) : 0, o);
    const Slice s = SliceOf(o);
    const int16_t z = ShipZ(c);
    gPaintBoxOffset = {s.boxA, s.boxB, z};
    const uint32_t frame = ImageIdTwoColour | c.trackColours | (ImageInverterShipFrame + (o & 1));
    if (o < 2) {
        PaintAddImageAsParentWithBox(frame, a, b, z, s.la, s.lb, 127);
        PaintAddImageAsChild(ship, a, b, z, s.la, s.lb, 127);
    } else {
        PaintAddImageAsParentWithBox(ship, a, b, z, s.la, s.lb, 127);
        PaintAddImageAsChild(frame + 2, a, b, z, s.la, s.lb, 127);
    }
}
