// The construction window's picture of the next piece: the piece painted by
// the track painters as fake elements on a few tiles of their own.
#include "rides/ConstructionWindow.h"
#include "engine/MapElementStore.h"
#include "render/Paint.h"
#include "rides/Ride.h"
#include "rides/TrackElement.h"
#include "rides/TrackGeometry.h"
#include "rides/TrackPieceData.h"
#include "render/Viewport.h"
#include "ui/Window.h"

namespace {
// The piece is painted around this tile, far from the map's edges.
constexpr int32_t PreviewX = 64 * 32, PreviewY = 64 * 32;
constexpr int BlockMax = 16;
int TileSlot(int32_t x, int32_t y) { return (y / 32) * MapSize + x / 32; }
}  // namespace

void ConstructionPreviewPaint(const Window& w, const DrawTarget& target) {
    const TrackConstruction& c = gTrackConstruction;
    ConstructionPiece p;
    if (c.state == ConstructionStateSelected) {
        p = {c.pieceType, 0, 0, c.z, static_cast<uint8_t>(c.direction & 3), 0, 0};
    } else if (!ConstructionGetNextPiece(&p)) {
        return;
    }
    const Ride* ride = RideGet(c.ride);
    if (ride == nullptr || p.type >= TrackElementTypeCount) return;
    const Widget& box = w.widgets[23];
    DrawTarget t;
    if (!DrawTargetClip(target, w.x + box.left + 1, box.right - box.left - 1, w.y + box.top + 1,
                        box.bottom - box.top - 1, t))
        return;
    // The blocks as fake elements; their tiles' lists are swapped for them while painting.
    MapElement fakes[BlockMax];
    int32_t tiles[BlockMax][2];
    MapElement* saved[BlockMax];
    int n = 0;
    int32_t sumX = 0, sumY = 0, sumZ = 0;
    const uint8_t clearance = RideTypeInfoTable[ride->type].clearance;
    for (uint8_t i = 0; i < BlockMax; ++i) {
        const TrackBlock* b = TrackBlockGet(p.type, i);
        if (b == nullptr) break;
        const TrackPoint o = TrackRotate(b->x, b->y, p.direction);
        const int32_t z = 64 + TrackElementConnectionTable[p.type].previewZ + b->z;
        MapElement& e = fakes[n];
        e.typeDirection = static_cast<uint8_t>(MapElementTypeTrack << 2 | p.direction | (p.chainLift ? TrackFlagChainLift : 0));
        e.flags = static_cast<uint8_t>(MapElementFlagLast | TrackRotateQuarters(b->quarters & 0x0F, p.direction));
        e.baseHeight = static_cast<uint8_t>(z / 4);
        e.clearanceHeight = static_cast<uint8_t>((z + b->clearance + clearance) / 4);
        e.data[0] = p.type;
        e.data[1] = b->index;
        e.data[2] = 0;
        e.data[3] = c.ride;
        tiles[n][0] = PreviewX + o.x;
        tiles[n][1] = PreviewY + o.y;
        sumX += o.x;
        sumY += o.y;
        sumZ += z;
        ++n;
    }
    if (n == 0) return;
    const uint8_t rotation = gViewRotation & 3;
    const ViewPoint centre = ViewProject(PreviewX + 16 + sumX / n, PreviewY + 16 + sumY / n, sumZ / n, rotation);
    t.x = static_cast<int16_t>(t.x + centre.x - (box.right - box.left - 1) / 2);
    t.y = static_cast<int16_t>(t.y + centre.y - (box.bottom - box.top - 1) / 2);
    for (int i = 0; i < n; ++i) {
        MapElement*& slot = gTileIndex[TileSlot(tiles[i][0], tiles[i][1])];
        saved[i] = slot;
        slot = &fakes[i];
    }
    const DrawTarget savedTarget = gPaintTarget;
    const uint16_t savedFlags = gPaintViewFlags;
    gPaintTarget = t;
    gPaintViewFlags = 0;
    PaintSessionReset();
    for (int i = 0; i < n; ++i) TilePaint(tiles[i][0], tiles[i][1]);
    PaintListSort();
    PaintListDraw();
    // Restored in reverse: a tile met twice gets its own list back last.
    for (int i = n - 1; i >= 0; --i) gTileIndex[TileSlot(tiles[i][0], tiles[i][1])] = saved[i];
    gPaintTarget = savedTarget;
    gPaintViewFlags = savedFlags;
}
