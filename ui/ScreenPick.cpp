// The pick and the tools' map conversions through the view of the frontmost
// window under a screen point.
#include "ui/ScreenPick.h"
#include "ui/ViewportWindow.h"

// When no window view lies under the point, gPick still has its mask set and its result emptied,
// so later reads of gPick see no pick. *picked is written in both cases, as null when there is no
// view.
PickResult ViewportPickAtScreenPoint(int32_t x, int32_t y, uint16_t mask, const Viewport** picked) {
    const Viewport* vp = WindowFindViewportAtPoint(x, y);
    if (picked) *picked = vp;
    if (!vp) {
        gPick.mask = mask;
        gPick.result = PickResult{};
        return gPick.result;
    }
    return ViewportPickAt(*vp, x, y, mask);
}

// MapPointNone in x marks "no map point" when no window view lies under the point.
MapPoint ViewportScreenToMap(int32_t x, int32_t y, const Viewport** picked) {
    const Viewport* vp = WindowFindViewportAtPoint(x, y);
    if (picked) *picked = vp;
    if (!vp) return MapPoint{MapPointNone, 0};
    return ViewportScreenToMapIn(*vp, x, y);
}

MapPoint ViewportScreenToMapAtHeight(int32_t x, int32_t y, int32_t z) {
    const Viewport* vp = WindowFindViewportAtPoint(x, y);
    return vp ? ViewportScreenToMapAtHeightIn(*vp, x, y, z) : MapPoint{MapPointNone, 0};
}

namespace {
// Finds the view under the point once and hands it to f. Without a view it returns a TilePart with
// MapPointNone and a null pointer.
template <typename F>
TilePart ThroughWindow(int32_t x, int32_t y, F f) {
    const Viewport* vp = WindowFindViewportAtPoint(x, y);
    return vp ? f(*vp) : TilePart{MapPointNone, 0, 0, nullptr};
}
}  // namespace

// true asks for the centre variant of the quarter conversion; the NoCentre version below passes
// false.
TilePart ViewportScreenToTileQuarter(int32_t x, int32_t y) {
    return ThroughWindow(x, y, [&](const Viewport& v) { return ViewportScreenToTileQuarterIn(v, x, y, true); });
}
TilePart ViewportScreenToTileQuarterNoCentre(int32_t x, int32_t y) {
    return ThroughWindow(x, y, [&](const Viewport& v) { return ViewportScreenToTileQuarterIn(v, x, y, false); });
}
TilePart ViewportScreenToTileEdge(int32_t x, int32_t y) {
    return ThroughWindow(x, y, [&](const Viewport& v) { return ViewportScreenToTileEdgeIn(v, x, y); });
}
TilePart ViewportScreenToMapOnPath(int32_t x, int32_t y) {
    return ThroughWindow(x, y, [&](const Viewport& v) { return ViewportScreenToMapOnPathIn(v, x, y); });
}
TilePart ViewportScreenToMapOnWater(int32_t x, int32_t y) {
    return ThroughWindow(x, y, [&](const Viewport& v) { return ViewportScreenToMapOnWaterIn(v, x, y); });
}
