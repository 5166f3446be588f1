// Sign text sprites: 16 cached 64 x 32 bitmaps (images 0x3F0-0x3FF) in which
// scrolling sign texts are drawn along the isometric diagonals.
#pragma once
#include <cstdint>
#include "render/StringTable.h"

constexpr int TextSpriteCacheCount = 16;
constexpr int TextSpriteWidth = 64;
constexpr int TextSpriteHeight = 32;
constexpr int TextSpriteArgBytes = 8;
constexpr int TextSpritePathCount = 5;
constexpr int16_t TextSpritePathEnd = -1;
constexpr int16_t TextSpritePathGap = -2;  // any negative entry but -1 leaves a column out

struct TextSpriteRecord {
    StringId id;  // 0xFFFF free
    uint8_t args[TextSpriteArgBytes];
    uint16_t scroll;
    uint16_t path;
    uint32_t stamp;  // LRU
    uint8_t bitmap[TextSpriteWidth * TextSpriteHeight];
};

extern TextSpriteRecord gTextSpriteCache[TextSpriteCacheCount];
extern uint32_t gTextSpriteClock;

// The scroll path's bitmap offsets (y * 64 + x), ended by -1.
const int16_t* TextSpritePath(uint16_t path);

// Marks every record free and points the sign images at the bitmaps.
void TextSpriteCacheInit();
// The image of id with the first 8 bytes of gFormatArgs, scrolled by scroll
// columns along path; image 0x400 (no text) when the view is not at zoom 0.
uint32_t TextSpriteGet(StringId id, uint16_t scroll, uint16_t path);
