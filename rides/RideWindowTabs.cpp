// The ride window's tab icons.
#include "rides/RideWindowPages.h"
#include "render/DrawImage.h"
#include "render/ImageIds.h"
#include "ui/Widget.h"

namespace {
struct TabIcon {
    uint32_t first;
    uint16_t frames;
    uint16_t ticksPerFrame;
};
// By page: the ride's view, a car, a spanner, a paint brush, a statistics
// sheet, a graph, a price tag and a queue of guests.
constexpr TabIcon TabIcons[RidePageCount] = {
    {ImageTabIconView, ImageTabIconViewFrames, 16},     {ImageRideTabVehicle, ImageRideTabFrames, 4},
    {ImageRideTabOperating, ImageRideTabFrames, 2},     {ImageRideTabColours, ImageRideTabFrames, 4},
    {ImageTabIconStatistics, ImageTabIconStatisticsFrames, 4}, {ImageTabIconGraph, ImageTabIconGraphFrames, 8},
    {ImageTabIconPrice, ImageTabIconPriceFrames, 2},    {ImageRideTabCustomers, ImageRideTabFrames, 4},
};
}  // namespace

void RideWindowTabIconsDraw(const Window& w, const DrawTarget& t) {
    const int page = w.classVariables[RideVarPage] % RidePageCount;
    const uint16_t f = w.classVariables[RideVarTabAnimation];
    for (int p = 0; p < RidePageCount; ++p) {
        const Widget& tab = w.widgets[RideWidgetTab0 + p];
        if (tab.type != WidgetTab) continue;
        const TabIcon& icon = TabIcons[p];
        uint32_t image = icon.first;
        // The view icon's frames follow its still picture.
        if (p == page) image += (p == RidePageMain ? 1 : 0) + (f / icon.ticksPerFrame) % icon.frames;
        DrawImage(t, image, w.x + tab.left, w.y + tab.top);
    }
}
