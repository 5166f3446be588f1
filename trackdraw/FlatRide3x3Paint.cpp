// The six flat rides on a 3 x 3 base: a floor and fences on every tile, and
// the moving part drawn from the tiles it covers, each with its offset to the
// ride's centre so that it sorts with everything on those tiles.
#include "render/ImageIds.h"
#include "rides/RideTables.h"
#include "rides/TrackElement.h"
#include "trackdraw/FlatRideBase.h"

namespace {

constexpr uint16_t BaseElementCount = 124;
constexpr uint32_t FlatSupportColours = 0x20000000;
constexpr int16_t SegmentZ = 2;

enum class Calls : uint8_t { Around, House, Rings };

struct RideRow {
    uint8_t rideType;
    int16_t clearance;
    Calls calls;
    bool plainCentre;  // the centre's floor without the track colour
    FlatFenceImages fences;
};
constexpr FlatFenceImages BaseFences{ImageFlatBaseFenceFirst + 3, ImageFlatBaseFenceFirst + 0,
                                     ImageFlatBaseFenceFirst + 1, ImageFlatBaseFenceFirst + 2, TrackPaintImageFixed};
constexpr FlatFenceImages RingsFences{ImageSpaceRingsFenceFirst + 3, ImageSpaceRingsFenceFirst + 0,
                                      ImageSpaceRingsFenceFirst + 1, ImageSpaceRingsFenceFirst + 2,
                                      TrackPaintImageFixed};
constexpr RideRow Rows[] = {
    {RideTypeMerryGoRound, 64, Calls::Around, true, BaseFences},
    {RideTypeCinema3D, 128, Calls::Around, false, BaseFences},
    {RideTypeGravitron, 112, Calls::Around, false, BaseFences},
    {RideTypeSpaceRings, 48, Calls::Rings, false, RingsFences},
    {RideTypeScrambledEggs, 64, Calls::Around, true, BaseFences},
    {RideTypeHauntedHouse, 128, Calls::House, false, BaseFences},
};
const RideRow* gRow = nullptr;

// The floor by the tile's place, from the near corner in.
uint32_t FloorOf(const FlatBaseTile& at) {
    if (at.a == 1 && at.b == 1) return ImageFlatBaseFloorFirst + 0;
    if ((at.a == 1 && at.b == 0) || (at.a == 0 && at.b == 1)) return ImageFlatBaseFloorFirst + 1;
    if (at.a + at.b == 0 && at.a != 0) return ImageFlatBaseFloorFirst + 2;
    return ImageFlatBaseFloorFirst + 3;
}

// Where the painters are called, by place in the frame: every place but the
// centre and the two far edge middles; the house from three; the rings from
// the four around the centre's near corner, ring (q - r) & 3.
void Painter(FlatStepWriter& w, uint8_t r, const FlatBaseTile& at) {
    switch (gRow->calls) {
    case Calls::Around:
        if ((at.a == 0 && at.b <= 0) || (at.a == -1 && at.b == 0)) return;
        FlatVehicle(w, at.centreA, at.centreB);
        return;
    case Calls::House:
        if (at.a == -1 && at.b == 1) FlatVehicle(w, at.centreA, at.centreB, 0);
        else if (at.a == 1 && at.b == -1) FlatVehicle(w, at.centreA, at.centreB, 4);
        else if (at.a == 1 && at.b == 1) FlatVehicle(w, at.centreA, at.centreB, 2);
        return;
    case Calls::Rings: {
        int q = -1;
        if (at.a == 0 && at.b == 0) q = 0;
        else if (at.a == 0 && at.b == 1) q = 1;
        else if (at.a == 1 && at.b == 1) q = 2;
        else if (at.a == 1 && at.b == 0) q = 3;
        if (q >= 0) FlatVehicle(w, 0, 0, static_cast<uint8_t>((q - r) & 3));
        return;
    }
    }
}

void BaseTile(FlatStepWriter& w, uint8_t, uint8_t r, uint8_t, const FlatBaseTile& at) {
    FlatWooden(w, r & 1, FlatSupportColours);
    const bool centre = at.a == 0 && at.b == 0;
    FlatAddImage(w, TrackPaintOpAddWithBox,
                 centre && gRow->plainCentre ? TrackPaintImageFixed : TrackPaintImageTrackOneColour, FloorOf(at), 0,
                 0, 0, 32, 32, 1);
    FlatFarFences(w, at, gRow->fences);
    FlatNearFences(w, at, gRow->fences);
    Painter(w, r, at);
    const uint16_t near = FlatNearEdgeSegments(at);
    FlatSegmentHeight(w, near, SegmentZ);
    FlatBlock(w, static_cast<uint16_t>(0x1FF & ~near));
    FlatRaise(w, gRow->clearance);
}

}  // namespace

bool FlatRide3x3PaintBuild() {
    bool fit = true;
    for (const RideRow& row : Rows) {
        gRow = &row;
        fit = FlatRidePieceBuild(row.rideType, BaseElementCount, TrackBaseSize3x3, BaseTile) && fit;
    }
    gRow = nullptr;
    return fit;
}
