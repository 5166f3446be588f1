// What the painters ask of the layers above them: a null entry answers
// "nothing" (tools and tests that run without the game).
#pragma once
#include <cstdint>

struct PaintHooks {
    // The staff type and patrol slot of the staff member with this sprite
    // index; false when the sprite is no person.
    bool (*staffPatrolOf)(uint16_t sprite, uint8_t& type, uint8_t& slot);
};
extern PaintHooks gPaintHooks;
