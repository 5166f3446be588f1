// The footpath tools' pick: a ride entrance's open side, else the path, the
// water or the land.
#include "world/FootpathPick.h"
#include "engine/MapElement.h"
#include "render/Paint.h"
#include "ui/ViewportWindow.h"
#include "world/Entrance.h"

// Only a ride entrance with at least one open side is taken from this pick. Any other hit, or an
// entrance with every side closed, falls through to the path-or-water pick below.
TilePart ViewportScreenToMapOnPathOrEntranceIn(const Viewport& viewport, int32_t x, int32_t y) {
    PickResult r = ViewportPickAt(viewport, x, y, 0xFFDA);
    if (r.kind == ViewportInteractionRide && r.element) {
        const MapElement& e = *static_cast<const MapElement*>(r.element);
        if (MapElementTypeOf(e) == MapElementTypeEntrance) {
            uint8_t sides = EntranceOpenSides(e) & 0x0F;
            if (sides) {
                // The lowest open side is turned by the entrance's own direction into a map side.
                // For example, sides 0b0100 with direction 3 give (2 + 3) & 3 = 1.
                uint8_t lowest = 0;
                while (!(sides & (1 << lowest))) ++lowest;
                return TilePart{r.mapX, r.mapY, (uint8_t)((lowest + MapElementDirectionOf(e)) & 3), r.element};
            }
        }
    }
    return ViewportScreenToMapOnPathOrWaterIn(viewport, x, y);
}

TilePart ViewportScreenToMapOnPathOrEntrance(int32_t x, int32_t y) {
    const Viewport* vp = WindowFindViewportAtPoint(x, y);
    return vp ? ViewportScreenToMapOnPathOrEntranceIn(*vp, x, y) : TilePart{MapPointNone, 0, 0, nullptr};
}
