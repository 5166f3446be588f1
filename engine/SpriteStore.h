// The sprite store: the 5000 sprite records on their six lists and on the
// per-tile spatial buckets, their screen boxes and the sprite painting.
#pragma once
#include <cstdint>
#include "engine/GameState.h"

constexpr int SpriteBucketCount = MapTileCount + 1;
constexpr uint16_t SpriteBucketOffMap = MapTileCount;
constexpr int SpriteMiscReserve = 300;

// Head of each bucket's chain, 0xFFFF empty; the last one holds every record off the map.
extern uint16_t gSpriteBuckets[SpriteBucketCount];


// The record of an index, or null for an index outside the store.
inline Sprite* SpriteGet(uint16_t index) { return index < SpriteCount ? &gGameState.sprites[index] : nullptr; }
inline uint16_t SpriteListCount(SpriteListId list) { return gGameState.spriteListCounts[list / 2]; }
inline uint16_t SpriteListHead(SpriteListId list) { return gGameState.spriteListHeads[list / 2]; }
// The bucket of a position; positions outside the map share the off-map bucket.
uint16_t SpriteBucketOf(int16_t x, int16_t y);

void SpritesReset();
// A record off the map, on Misc (effects) or Unsorted, with type 0xFF for the
// creator to set; null when the store is full or effects are at their limit.
Sprite* SpriteCreate(bool wantMisc);
void SpriteMoveToList(Sprite& sprite, SpriteListId list);
// The caller marks the record's screen box changed first.
void SpriteRemove(Sprite& sprite);
// New position and screen box; marks nothing changed.
void SpriteMove(Sprite& sprite, int16_t x, int16_t y, int16_t z);
void SpritesRepositionAll();
void SpritesRebuildBuckets();
// Clears the leftovers in free records (before saving).
void SpritesWipeFree();
uint16_t SpriteMiscAvailable();
