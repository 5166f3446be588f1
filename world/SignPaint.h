// Scrolling sign texts of queue banners and entrances: the text image for a
// sign that names a ride or the park, scrolled by the tick counter.
#pragma once
#include <cstdint>

// The sign image of text id with a name (StringId and its 4 argument bytes)
// along scroll path; one column every two ticks, wrapping after the text.
uint32_t SignTextImage(uint16_t id, uint16_t name, uint32_t nameArgs, uint16_t path);
// The text a ride's sign shows: 1231 (its name) while open and working, else 1230 "Closed".
uint16_t SignRideTextId(uint8_t rideIndex);
