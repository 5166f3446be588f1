// The entrance painter: ride entrances and exits with their signs, and the
// three parts of the park entrance with its sign.
#include "engine/GameState.h"
#include "render/ImageIds.h"
#include "render/Paint.h"
#include "render/Supports.h"
#include "world/WorldHooks.h"
#include "world/ParkFlags.h"
#include "render/Viewport.h"
#include "world/Entrance.h"
#include "world/SignPaint.h"
#include "engine/StringIds.h"

namespace {

constexpr uint32_t EntranceColourFlags = 0x20260000;      // supports
constexpr uint32_t EntranceHeightMarkImage = 0x20040000 | ImageLandHeightMark;  // + height in steps of 16

void SupportsFinish(uint8_t r, int32_t z, int32_t top) {
    // Supports are wooden, and the rotation's low bit picks their axis.
    SupportsPaintWooden(r & 1, z, 0, EntranceColourFlags);
    // Every support segment is set to 0xFFFF, and the base height is only ever raised, to the
    // element's top.
    for (SupportSegment& s : gSupportSegments) s.height = 0xFFFF;
    if (gSupportBaseHeight.height < top) gSupportBaseHeight = {(uint16_t)top, 0x20};
}

void RideEntrancePaint(MapElement& element, uint8_t r, int32_t z, bool exit) {
    PaintInteractionSet(ViewportInteractionRide, &element);
    const uint32_t image = (exit ? ImageRideExit : ImageRideEntrance) + r;
    // The entrance is 75 high and the exit 43; SupportsFinish is given tops of z + 80 and z + 48.
    const int8_t height = exit ? 43 : 75;
    const bool even = (r & 1) == 0;
    gPaintBoxOffset = {2, 2, (int16_t)z};
    // Even rotations use a box 28 long in x, odd ones 28 long in y. The second image, image + 4,
    // sits at offset 27 on the other axis, so the two halves form the near and far walls.
    PaintAddImageAsParentWithBox(image, 0, 0, (int16_t)z, even ? 28 : 2, even ? 2 : 28, height);
    gPaintBoxOffset = {(int16_t)(even ? 2 : 27), (int16_t)(even ? 27 : 2), (int16_t)z};
    PaintAddImageAsParentWithBox(image + 4, 0, 0, (int16_t)z, even ? 28 : 2, even ? 2 : 28, height);
    // Even rotations feed tunnel list A and odd ones list B, at z / 16.
    TunnelListAdd(even ? TunnelListA : TunnelListB, (uint8_t)(z >> 4), 6);
    if (!exit) {
        const uint8_t rideIndex = EntranceRideGet(element);
        RideSignInfo ride;
        // No sign is drawn when the hook is absent or says the ride has none. The text is drawn as
        // a child of the far wall, 32 above z.
        if (gWorldHooks.rideSignGet && gWorldHooks.rideSignGet(rideIndex, ride)) {
            const uint32_t text = SignTextImage(SignRideTextId(rideIndex), ride.name, ride.nameArguments, 2);
            gPaintBoxOffset = {2, 2, (int16_t)z};
            PaintAddImageAsChild(text, 0, 0, (int16_t)(z + 32), 28, 28, 75);
        }
    }
    SupportsFinish(r, z, z + (exit ? 48 : 80));
}

// The sign hangs on the arch: its box is the arch's.
void ParkEntranceSignPaint(int32_t z, int32_t signZ, uint16_t path) {
    const ParkRecord& park = gGameState.park;
    // The sign's text follows the park's open flag each time it is painted.
    const uint16_t id = (ParkFlagsGet() & ParkFlagOpen) ? StringSignParkOpen : StringSignParkClosed;
    const uint32_t text = SignTextImage(id, park.name, park.nameArgs, path);
    gPaintBoxOffset = {2, 2, (int16_t)(z + 32)};
    PaintAddImageAsChild(text, 0, 0, (int16_t)signZ, 28, 28, 47);
}

void ParkEntranceArchPaint(uint32_t image, int32_t z) {
    gPaintBoxOffset = {2, 2, (int16_t)(z + 32)};
    PaintAddImageAsParentWithBox(image, 0, 0, (int16_t)(z + 32), 28, 28, 47);
}

void ParkEntrancePathPaint(uint8_t r, int32_t z) {
    const bool even = (r & 1) == 0;
    gPaintBoxOffset = {(int16_t)(even ? 0 : 2), (int16_t)(even ? 2 : 0), (int16_t)z};
    PaintAddImageAsParentWithBox(ImagePathTarmac + (even ? 5 : 10), 0, 0, (int16_t)z, even ? 32 : 28, even ? 28 : 32, 0);
}

void ParkEntrancePaint(MapElement& element, uint8_t r, int32_t z) {
    const uint8_t part = EntrancePartGet(element);
    // Part numbers above 2 come from damaged data and draw nothing.
    if (part > 2) return;
    PaintInteractionSet(ViewportInteractionPark, &element);
    if (part == 0) {
        const uint32_t arch = ImageParkEntrance + 3 * r;
        // Rotations 0 and 3 draw path, arch, then sign, at z + 81 and z + 82 with path arguments 3
        // and 4. Rotations 1 and 2 draw the arch before the path and no sign.
        switch (r) {
        case 0:
            ParkEntrancePathPaint(r, z);
            ParkEntranceArchPaint(arch, z);
            ParkEntranceSignPaint(z, z + 81, 3);
            break;
        case 1:
        case 2:
            ParkEntranceArchPaint(arch, z);
            ParkEntrancePathPaint(r, z);
            break;
        default:
            ParkEntrancePathPaint(r, z);
            ParkEntranceArchPaint(arch, z);
            ParkEntranceSignPaint(z, z + 82, 4);
            break;
        }
    } else {
        gPaintBoxOffset = {2, 2, (int16_t)z};
        // The side parts use images 3r + 1 and 3r + 2, next to the arch at 3r.
        PaintAddImageAsParentWithBox(ImageParkEntrance + 3 * r + part, 0, 0, (int16_t)z, 28, 28, 79);
    }
    SupportsFinish(r, z, z + 80);
}

}  // namespace

void EntrancePaint(MapElement& element, uint8_t r, int32_t z) {
    // Only the low two bits of the rotation are used, so r indexes the four image sets.
    r &= 3;
    // Height marks appear only at zoom 0, with the path-height flag on, and on kinds and parts
    // that take paths.
    if ((gPaintViewFlags & ViewFlagPathHeightMarks) && PaintTargetZoom() == 0 && EntranceOpenSides(element)) {
        PaintInteractionSet(ViewportInteractionHeightMark, &element);
        gPaintBoxOffset = {31, 31, (int16_t)(z + 64)};
        // For base 40, m = 163 and the mark image is EntranceHeightMarkImage + 10.
        const int32_t m = 4 * element.baseHeight + 3;
        PaintAddImageAsParentWithBox(EntranceHeightMarkImage + (uint32_t)(m >> 4), 16, 16, (int16_t)m, 1, 1, 0);
    }
    switch (EntranceKindGet(element)) {
    case EntranceKindRideEntrance: RideEntrancePaint(element, r, z, false); break;
    case EntranceKindRideExit: RideEntrancePaint(element, r, z, true); break;
    case EntranceKindPark: ParkEntrancePaint(element, r, z); break;
    default: break;  // a damaged kind draws nothing
    }
}
