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
#include <algorithm>
#include <climits>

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
        TrackElementInit(e, p.type, b->index, c.ride);
        tiles[n][0] = PreviewX + o.x;
        tiles[n][1] = PreviewY + o.y;
        sumX += o.x;
        sumY += o.y;
        sumZ += z;
        ++n;
    }
    if (n == 0) return;
    const uint8_t rotation = gViewRotation & 3;
    ViewPoint centre = ViewProject(PreviewX + 16 + sumX / n, PreviewY + 16 + sumY / n, sumZ / n, rotation);
    const int32_t boxWidth = box.right - box.left - 1, boxHeight = box.bottom - box.top - 1;
    // What the piece covers on the screen: its tiles' corners, from the
    // floor to the top of its clearance.
    int32_t left = INT32_MAX, right = INT32_MIN, top = INT32_MAX, bottom = INT32_MIN;
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < 8; ++k) {
            const int32_t z = (k & 4 ? fakes[i].clearanceHeight : fakes[i].baseHeight) * 4;
            const ViewPoint v = ViewProject(tiles[i][0] + (k & 1 ? 32 : 0), tiles[i][1] + (k & 2 ? 32 : 0), z, rotation);
            left = std::min(left, v.x), right = std::max(right, v.x);
            top = std::min(top, v.y), bottom = std::max(bottom, v.y);
        }
    const auto fits = [&](const ViewPoint& at, int zoom) {
        return std::max(at.x - left, right - at.x) <= (boxWidth / 2 << zoom) &&
               std::max(at.y - top, bottom - at.y) <= (boxHeight / 2 << zoom);
    };
    // Full size when the piece fits around its tiles' middle; else smaller,
    // centred on what it covers.
    int zoom = 0;
    if (!fits(centre, 0)) {
        centre = {(left + right) / 2, (top + bottom) / 2};
        zoom = fits(centre, 1) ? 1 : 2;
        centre.x &= ~((1 << zoom) - 1);
        centre.y &= ~((1 << zoom) - 1);
    }
    t.x = static_cast<int16_t>(centre.x + ((t.x - boxWidth / 2) << zoom));
    t.y = static_cast<int16_t>(centre.y + ((t.y - boxHeight / 2) << zoom));
    t.width = static_cast<uint16_t>(t.width << zoom);
    t.height = static_cast<uint16_t>(t.height << zoom);
    t.zoom = static_cast<uint16_t>(zoom);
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
