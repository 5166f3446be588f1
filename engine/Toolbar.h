// The bottom toolbar's redraw requests, set by the simulation and the windows.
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
