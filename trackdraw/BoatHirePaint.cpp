// The boat hire's course on the water: edge lines along straights, a marking
// and a post on the corners, and docks with platforms as its stations.
// Nothing of it stands on supports.
#include "render/ImageIds.h"
#include "render/Paint.h"
#include "rides/RideTables.h"
#include "rides/TrackElement.h"
#include "trackdraw/FlatRideBase.h"

namespace {

constexpr uint16_t CourseElementCount = 52;
constexpr uint8_t StationTunnel = 6;

void StraightTile(FlatStepWriter& w, uint8_t, uint8_t r, uint8_t, const FlatBaseTile&) {
    const bool odd = r & 1;
    const uint32_t first = ImageBoatHireEdgeFirst + (odd ? 2u : 0u);
    for (int k = 0; k < 2; k++) {
        const int16_t across = k ? 28 : 4;
        FlatAddImage(w, TrackPaintOpAddWithBox, TrackPaintImageTrackOneColour, first + k, 0, 0, 0, odd ? 1 : 32,
                     odd ? 32 : 1, 3, odd ? across : 0, odd ? 0 : across, 0);
    }
    FlatBlock(w, odd ? 0x130 : 0x0D0);  // the centre and the two ends the course passes
    FlatRaise(w, 16);
}

void DockTile(FlatStepWriter& w, uint8_t, uint8_t r, uint8_t, const FlatBaseTile&) {
    const int odd = r & 1;
    FlatBlock(w, 0x1FF);
    FlatTunnel(w, odd ? TunnelListB : TunnelListA, 0, StationTunnel);
    // Far platform (its fence-less twin two before it), near platform, edge.
    TrackPaintStep& far = FlatAddImage(w, TrackPaintOpAddParent, TrackPaintImageSupport,
                                       ImageBoatHireDockFirst + 4 + odd, 0, 0, 0, odd ? 8 : 32, odd ? 32 : 8, 1);
    far.test = TrackPaintTestEntranceBeside;
    far.side = odd ? 0 : 1;
    far.amount = -2;
    FlatAddImage(w, TrackPaintOpAddParent, TrackPaintImageSupport, ImageBoatHireDockFirst + odd, odd ? 24 : 0,
                 odd ? 0 : 24, 0, odd ? 8 : 32, odd ? 32 : 8, 1);
    FlatAddImage(w, TrackPaintOpAddParent, TrackPaintImageSupport, ImageBoatHireDockFirst + 6 + odd, odd ? 31 : 0,
                 odd ? 0 : 31, 2, odd ? 1 : 32, odd ? 32 : 1, 7);
    FlatRaise(w, 32);
}

// The corner turns from the -b edge to the +a edge in direction 0; its post
// stands in the corner between them, turning with the direction.
struct CornerRow {
    uint32_t marking, post;
    int16_t postA, postB;
    uint16_t segments;
    bool postFirst;
};
constexpr CornerRow Corners[4] = {
    {ImageBoatHireCornerFirst + 0, ImageBoatHireCornerFirst + 1, 28, 28, 0x0B0, false},  // 4, 5, 7
    {ImageBoatHireCornerFirst + 2, ImageBoatHireCornerFirst + 3, 28, 1, 0x070, false},   // 4, 5, 6
    {ImageBoatHireCornerFirst + 4, ImageBoatHireCornerFirst + 5, 1, 1, 0x150, false},    // 4, 6, 8
    {ImageBoatHireCornerFirst + 6, ImageBoatHireCornerFirst + 7, 1, 28, 0x190, true},    // 4, 7, 8
};

void CornerLeft(FlatStepWriter& w, uint8_t r) {
    const CornerRow& c = Corners[r & 3];
    auto marking = [&] {
        FlatAddImage(w, TrackPaintOpAddWithBox, TrackPaintImageTrackOneColour, c.marking, 0, 0, 0, 32, 32, 0);
    };
    auto post = [&] {
        FlatAddImage(w, TrackPaintOpAddWithBox, TrackPaintImageTrackOneColour, c.post, 0, 0, 0, 3, 3, 3, c.postA,
                     c.postB, 2);
    };
    if (c.postFirst) post();
    marking();
    if (!c.postFirst) post();
    FlatBlock(w, c.segments);
    FlatRaise(w, 16);
}

void CornerLeftTile(FlatStepWriter& w, uint8_t, uint8_t r, uint8_t, const FlatBaseTile&) { CornerLeft(w, r); }
// The right corner is the left one turned by three.
void CornerRightTile(FlatStepWriter& w, uint8_t, uint8_t r, uint8_t, const FlatBaseTile&) {
    CornerLeft(w, static_cast<uint8_t>((r + 3) & 3));
}

}  // namespace

bool BoatHirePaintBuild() {
    bool fit = FlatRidePieceBuild(RideTypeBoatHire, CourseElementCount, TrackLevel, StraightTile);
    fit = FlatRidePieceBuild(RideTypeBoatHire, CourseElementCount, TrackStationFront, DockTile) && fit;
    FlatRidePieceShare(RideTypeBoatHire, TrackStationRear, TrackStationFront);
    FlatRidePieceShare(RideTypeBoatHire, TrackStationMiddle, TrackStationFront);
    fit = FlatRidePieceBuild(RideTypeBoatHire, CourseElementCount, TrackLeftCurveVerySmall, CornerLeftTile) && fit;
    fit = FlatRidePieceBuild(RideTypeBoatHire, CourseElementCount, TrackRightCurveVerySmall, CornerRightTile) && fit;
    return fit;
}
