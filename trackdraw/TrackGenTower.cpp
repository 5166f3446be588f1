// The tower frame of the track generator: a 3 x 3 base of floor with a fence
// round its outline and the tower's foot in the middle, and the stacked
// vertical sections with a cap on the topmost. Rows list the foot, the
// section (and the cap), then the fences (far along b, near along a, near
// along b, far along a) as track images; the floor as the one
// support-coloured image.
#include "rides/TrackGeometry.h"
#include "trackdraw/TrackGenWrite.h"

namespace {

constexpr uint8_t TowerBase = 66;
// Every tile of the base stands on supports of this one colour.
constexpr uint32_t BaseSupportColours = 0x20000000;
constexpr uint16_t AllSegments = 0x1FF;
// The segments along each edge of a tile: -a, -b, +a, +b.
constexpr uint16_t EdgeSegments[4] = {(1u << 0) | (1u << 6) | (1u << 2), (1u << 0) | (1u << 5) | (1u << 1),
                                      (1u << 1) | (1u << 7) | (1u << 3), (1u << 2) | (1u << 8) | (1u << 3)};

void Supports(uint8_t r) {
    TrackPaintStep& s = TrackGenEmit(TrackPaintOpWooden);
    s.param = r & 1;
    s.imageKind = TrackPaintImageFixed;
    s.image = BaseSupportColours;
}

uint32_t TrackImage(const TrackPaintRow& row, int k) { return k < row.trackCount ? row.track[k] : 0; }

void Floor(const TrackPaintRow& row) {
    TrackGenImage(TrackPaintOpAddWithBox, TrackPaintImageSupport, row.supportCount ? row.support[0] : 0,
                  {0, 0, 32, 32}, 0, 0, 1);
}

void BaseCentre(const TrackPaintRow& row, uint8_t r) {
    Supports(r);
    Floor(row);
    TrackGenImage(TrackPaintOpAddWithBox, TrackPaintImageTrack, TrackImage(row, 0), {8, 8, 2, 2}, 0, 0, 27, 3);
    TrackGenImage(TrackPaintOpAddWithBox, TrackPaintImageTrack, TrackImage(row, 1), {8, 8, 2, 2}, 0, 32, 30);
    TrackGenImage(TrackPaintOpAddWithBox, TrackPaintImageTrack, TrackImage(row, 1), {8, 8, 2, 2}, 0, 64, 30);
    if (row.verticalTunnel) TrackGenEmit(TrackPaintOpVerticalTunnel).z = row.verticalTunnelOffset;
    TrackGenBlock(AllSegments);
}

// An outer tile: the far fences hung on the floor (left out where the
// station's entrance or exit lies beyond), the near fences standing alone.
void BaseOuter(const TrackPaintRow& row, uint8_t r, int fa, int fb) {
    Supports(r);
    Floor(row);
    uint16_t outline = 0;
    if (fb < 0) {
        TrackPaintStep& s = TrackGenImage(TrackPaintOpAddChild, TrackPaintImageTrackOneColour, TrackImage(row, 5),
                                          {0, 2, 32, 1}, 0, 2, 7);
        s.test = TrackPaintTestEntranceNotBeside;
        s.side = 1;
        outline |= EdgeSegments[1];
    }
    if (fa < 0) {
        TrackPaintStep& s = TrackGenImage(TrackPaintOpAddChild, TrackPaintImageTrackOneColour, TrackImage(row, 2),
                                          {2, 0, 1, 32}, 0, 2, 7);
        s.test = TrackPaintTestEntranceNotBeside;
        s.side = 0;
        outline |= EdgeSegments[0];
    }
    if (fb > 0) {
        TrackGenImage(TrackPaintOpAddWithBox, TrackPaintImageTrackOneColour, TrackImage(row, 3), {0, 30, 32, 1}, 0, 2,
                      7);
        outline |= EdgeSegments[3];
    }
    if (fa > 0) {
        TrackGenImage(TrackPaintOpAddWithBox, TrackPaintImageTrackOneColour, TrackImage(row, 4), {30, 0, 1, 32}, 0, 2,
                      7);
        outline |= EdgeSegments[2];
    }
    TrackGenBlock(outline);
    for (uint8_t s = 0; s < 9; s++) {
        if (outline & (1u << s)) continue;
        TrackPaintStep& height = TrackGenEmit(TrackPaintOpSegmentHeight);
        height.param = s;
        height.z = 2;
    }
}

// A section, and its cap unless another section sits right on top.
void Section(const TrackPaintRow& row) {
    TrackGenImage(TrackPaintOpAddWithBox, TrackPaintImageTrack, TrackImage(row, 0), {8, 8, 2, 2}, 0, 0, 30);
    TrackPaintStep& cap =
        TrackGenImage(TrackPaintOpAddChild, TrackPaintImageTrack, TrackImage(row, 1), {8, 8, 2, 2}, 0, 0, 30);
    cap.test = TrackPaintTestNothingAbove;
    TrackGenBlock(AllSegments);
    if (row.verticalTunnel) TrackGenEmit(TrackPaintOpVerticalTunnel).z = row.verticalTunnelOffset;
}

}  // namespace

void TowerPiecePlan(const TrackPaintRow&) {}

void TowerTileWrite(const TrackPaintRow& row, uint8_t r, uint8_t t) {
    if (row.piece == TowerBase) {
        // Where the tile lies in the view frame's 3 x 3 square.
        const TrackBlock* block = TrackBlockGet(TowerBase, t);
        if (block == nullptr) return;
        const TrackPoint at = TrackRotate(block->x, block->y, r);
        const int fa = at.x / 32, fb = at.y / 32;
        if (fa == 0 && fb == 0) BaseCentre(row, r);
        else BaseOuter(row, r, fa, fb);
        TrackGenRaise(row.clearance[0]);
    } else if (t == 0) {
        // The second tile of a section draws nothing.
        Section(row);
        TrackGenRaise(row.clearance[0]);
    }
}
