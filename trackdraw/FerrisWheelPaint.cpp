// The Ferris wheel: a row of four floored tiles, each drawing the slice of
// the wheel with its frame and riders that stands over it.
#include "engine/SpriteStore.h"
#include "world/PersonRecord.h"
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

constexpr uint16_t WheelElementCount = 123;
// Raised on every tile, so anything above the wheel's floor has to clear this height.
constexpr int16_t WheelClearance = 176;
constexpr uint32_t FlatSupportColours = 0x20000000;
// WheelTile uses FloorEnd only where a tile lies on both near edges and FloorRow everywhere else.
constexpr uint32_t FloorEnd = ImageFlatBaseFloorFirst + 0, FloorRow = ImageFlatBaseFloorFirst + 2;
constexpr uint32_t FenceFarAlongA = ImageFlatBaseFenceFirst + 3, FenceFarAlongB = ImageFlatBaseFenceFirst + 0;
constexpr uint32_t EdgeAlongA = ImageFlatBaseFenceFirst + 1, EdgeAlongB = ImageFlatBaseFenceFirst + 2;
// FlatSegmentsTurn turns this direction-0 mask to match the view direction r of each tile.
constexpr uint16_t RowBlocked = 0x0DF;  // 0, 1, 2, 3, 4, 6, 7 with the row along a

// Paints one floor tile of the row in view direction r. The order is supports, floor, far fences,
// any near edges, this tile's slice of the wheel, then the clearance and the blocked segments. The
// unnamed arguments are not used.
void WheelTile(FlatStepWriter& w, uint8_t, uint8_t r, uint8_t, const FlatBaseTile& at) {
    const bool end = at.nearA && at.nearB;
    FlatWooden(w, r & 1, FlatSupportColours);
    FlatAddImage(w, TrackPaintOpAddWithBox, TrackPaintImageSupport, end ? FloorEnd : FloorRow, 0, 0, 0, 32, 32, 1);
    FlatFarFences(w, at, {FenceFarAlongA, FenceFarAlongB, 0, 0, TrackPaintImageFixed});
    // The near edges are drawn here with fixed images and thin boxes, and only on tiles that lie
    // on those edges, in place of the near fences other flat rides draw.
    if (at.nearB) FlatAddImage(w, TrackPaintOpAddWithBox, TrackPaintImageFixed, EdgeAlongA, 0, 0, 0, 28, 1, 7, 0, 29, 3);
    if (at.nearA) FlatAddImage(w, TrackPaintOpAddWithBox, TrackPaintImageFixed, EdgeAlongB, 0, 0, 0, 1, 32, 7, 30, 0, 2);
    // Passes the tile's offset to the ride centre, so each tile draws the slice of the wheel that
    // stands over it.
    FlatVehicle(w, at.centreA, at.centreB);
    FlatRaise(w, WheelClearance);
    FlatBlock(w, FlatSegmentsTurn(RowBlocked, r));
}

// Returns false for a missing sprite or a non-person. Otherwise it returns true only when the
// person's state is on-ride.
bool RiderOnRide(uint16_t index) {
    const Sprite* s = SpriteGet(index);
    const Person* rider = s != nullptr ? SpriteAsPerson(*s) : nullptr;
    return rider != nullptr && rider->state == PersonStateOnRide;
}

}  // namespace

bool FerrisWheelPaintBuild() {
    return FlatRidePieceBuild(RideTypeFerrisWheel, WheelElementCount, TrackBaseSize4x1Wheel, WheelTile);
}

// Direction o picks one of 4 views. With no car, frame is 0. The box is 32 by 16 across the wheel
// in even views and 16 by 32 in odd ones, offset 8 on the short axis. For example, o = 1 gives a
// box from a = 8 to a = 24, centred on the tile.
void FerrisWheelVehiclePaint(const TrackPaintContext& c, int8_t a, int8_t b, uint8_t) {
    const uint8_t o = c.direction & 3;
    const FlatRideCar hold(c, 0);
    const Vehicle* car = hold.Get();
    const uint8_t frame = car ? car->pitch : 0;
    const bool alongB = o & 1;
    const int16_t la = alongB ? 16 : 32, lb = alongB ? 32 : 16;
    const int16_t z = static_cast<int16_t>(c.z + 7);
    gPaintBoxOffset = {static_cast<int16_t>(alongB ? 8 : 0), static_cast<int16_t>(alongB ? 0 : 8), z};
    // This back half of the frame comes first. The front half is added last, so the wheel and its
    // riders sort between the two.
    PaintAddImageAsParentWithBox(c.trackColours | (ImageFerrisWheelFrame + (o & 1) * 2u), a, b, z, la, lb, 127);
    const uint32_t remap = ImageIdTwoColour | ImageIdRemap;
    // There are 8 wheel frames per view. For example, o = 2 with pitch 11 gives
    // ImageFerrisWheelFirst + 16 + 3.
    PaintAddImageAsChild(remap | FlatRideVehicleColours(*c.ride, 0) | (ImageFerrisWheelFirst + o * 8u + (frame & 7u)),
                         a, b, z, la, lb, 127);
    // Riders are drawn only at zoom 0 or 1, for every second seat. For example, frame 5 and seat 2
    // give (5 + 8) & 0x7F = 13, which becomes 141 in view 1.
    if (car != nullptr && PaintTargetZoom() <= 1) {
        for (uint8_t k = 0; k < VehicleSeatCount; k += 2) {
            if (!RiderOnRide(car->riders[k])) continue;
            const uint32_t rider = ImageFerrisWheelRiders + o * 128u + ((frame + 4u * k) & 0x7Fu);
            PaintAddImageAsChild(remap | FlatRideSeatColours(*car, k) | rider, a, b, z, la, lb, 127);
        }
    }
    PaintAddImageAsChild(c.trackColours | (ImageFerrisWheelFrame + 1 + (o & 1) * 2u), a, b, z, la, lb, 127);
}
