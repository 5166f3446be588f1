// Sweeping litter away from a point.
#include "engine/GameState.h"
#include "world/MiscSprites.h"
#include "engine/SpriteStore.h"
#include "ui/Window.h"
#include <cstdlib>

void LitterSweepAt(int32_t x, int32_t y, int32_t z)
{
    // Looks only at the point's bucket and removes litter within 8 units on x and y and 16 on z;
    // the guard caps the walk at SpriteCount steps.
    uint16_t index = gSpriteBuckets[SpriteBucketOf(static_cast<int16_t>(x), static_cast<int16_t>(y))];
    for (int guard = 0; index != SpriteIndexNone && guard < SpriteCount; ++guard) {
        Sprite* s = SpriteGet(index);
        if (!s) break;
        index = s->nextInBucket;  // read before the sprite goes
        if (s->type != SpriteTypeLitter) continue;
        if (std::abs(s->x - x) > 8 || std::abs(s->y - y) > 8 || std::abs(s->z - z) > 16) continue;
        SpriteInvalidateZoom0(*s);
        SpriteRemove(*s);
    }
}
