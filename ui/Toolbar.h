// The main windows and toolbars: the bottom toolbar's redraw requests.
#pragma once
#include <cstdint>

// Set by other modules, served by the bottom toolbar on its tick.
enum : uint16_t {
    BottomToolbarRedrawCash = 1 << 0,
    BottomToolbarRedrawDate = 1 << 1,
    BottomToolbarRedrawGuests = 1 << 2,
    BottomToolbarRedrawWeather = 1 << 3,
    BottomToolbarRedrawRating = 1 << 4,
};
extern uint16_t gBottomToolbarRedrawFlags;
