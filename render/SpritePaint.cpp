// The sprites of a tile in the paint pass, each drawn by its type's painter.
#include "render/SpritePaint.h"
#include "engine/SpriteStore.h"
#include "render/Paint.h"
#include "engine/ViewRotation.h"

SpritePainter SpritePaintTable[4];

void SpritesPaintTile(int32_t x, int32_t y) {
    // Returns without painting sprites at zoom 2 and beyond.
    if (PaintTargetZoom() >= 2) return;
    // Coordinates are world units, 32 per tile; positions off the map are dropped before the
    // bucket lookup.
    if (x < 0 || y < 0 || x >= MapSize * 32 || y >= MapSize * 32) return;
    PaintRect target = PaintTargetRect();
    uint16_t index = gSpriteBuckets[SpriteBucketOf((int16_t)x, (int16_t)y)];
    uint8_t rotation = gViewRotation & 3;
    // Follows nextInBucket for at most SpriteCount steps, so a chain that loops still ends.
    for (int steps = 0; steps < SpriteCount; ++steps) {
        Sprite* s = SpriteGet(index);
        if (!s) break;
        index = s->nextInBucket;
        if (!(target.bottom > s->boxTop && s->boxBottom > target.top && target.right > s->boxLeft &&
              s->boxRight > target.left))
            continue;
        if (s->type >= 4 || !SpritePaintTable[s->type]) continue;
        PaintInteractionSet(ViewportInteractionSprite, s);
        PaintTileOriginSet(s->x, s->y);
        // Rotation times 8 plus the sprite's direction, mod 32: rotation 1 and direction 30 give
        // 6.
        SpritePaintTable[s->type](*s, s->x, s->y, s->z, (uint8_t)((rotation * 8 + s->direction) & 31));
    }
}
