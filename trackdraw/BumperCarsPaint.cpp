// The bumper cars' arena: sixteen tiles of floor, fences round the outline
// and a roof of sections with a see-through grid attached to each. The cars
// are vehicles, drawn by the cars' own painter.
#include "render/ImageIds.h"
#include "rides/RideTables.h"
#include "rides/TrackElement.h"
#include "trackdraw/FlatRideBase.h"

namespace {

constexpr uint16_t ArenaElementCount = 112;
constexpr uint32_t FlatSupportColours = 0x20000000;
constexpr FlatFenceImages ArenaFences{ImageBumperCarsFenceFirst + 3, ImageBumperCarsFenceFirst + 0,
                                      ImageBumperCarsFenceFirst + 1, ImageBumperCarsFenceFirst + 2,
                                      TrackPaintImageSupport};
constexpr int16_t RoofZ = 30, SegmentZ = 36, Clearance = 48;

void ArenaTile(FlatStepWriter& w, uint8_t, uint8_t r, uint8_t tile, const FlatBaseTile& at) {
    FlatWooden(w, r & 1, FlatSupportColours);
    FlatAddImage(w, TrackPaintOpAddWithBox, TrackPaintImageSupport, ImageBumperCarsFloor, 0, 0, 0, 30, 30, 1, 1, 1, 0);
    FlatFarFences(w, at, ArenaFences);
    FlatNearFences(w, at, ArenaFences);
    // The roof's sections alternate by the arena's rows of four tiles; the
    // pair of images turns with the view.
    const uint32_t section = ((tile / 4) & 1 ? 0 : 2) + (r & 1u);
    FlatAddImage(w, TrackPaintOpAddParent, TrackPaintImageTrack, ImageBumperCarsRoofFirst + section, 0, 0, RoofZ, 32,
                 32, 2);
    TrackPaintStep& grid = w.Add();
    grid.op = TrackPaintOpAttach;
    grid.imageKind = TrackPaintImageFixed;
    grid.image = ImageBumperCarsGridColours | (ImageBumperCarsGridFirst + section);
    FlatSegmentHeight(w, 0x1FF, SegmentZ);
    FlatRaise(w, Clearance);
}

}  // namespace

bool BumperCarsPaintBuild() {
    return FlatRidePieceBuild(RideTypeBumperCars, ArenaElementCount, TrackBaseSize4x4, ArenaTile);
}
