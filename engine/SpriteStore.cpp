// The sprite records, their lists and tile buckets, and their screen boxes.
#include "engine/SpriteStore.h"
#include <atomic>
#include <cstring>
#include "engine/UserStringStore.h"
#include "engine/ViewRotation.h"
#include "engine/MiscSprite.h"

// One chain head per map tile plus the off-map slot, with records chained through nextInBucket.
// SpriteCreate, SpriteMove and SpriteRemove keep each live record in the chain of its position's
// bucket.
uint16_t gSpriteBuckets[SpriteBucketCount];


namespace {

Sprite* Sprites() { return gGameState.sprites; }

// List slot of a list id; a damaged id falls back to Unsorted's slot so no
// count or head outside the six is ever touched.
int ListSlot(uint8_t listId) { return listId < 12 && !(listId & 1) ? listId / 2 : SpriteListUnsorted / 2; }

// Walks the chain through a pointer to the link itself, so unlinking the head and unlinking a
// middle record are the same store. A record not in the chain, a bad index or a chain longer than
// SpriteCount ends the walk with nothing changed.
void BucketUnlink(Sprite& sprite, uint16_t bucket) {
    uint16_t* link = &gSpriteBuckets[bucket];
    for (int steps = 0; steps < SpriteCount && *link != SpriteIndexNone; ++steps) {
        Sprite* s = SpriteGet(*link);
        if (!s) return;
        if (s == &sprite) {
            *link = sprite.nextInBucket;
            return;
        }
        link = &s->nextInBucket;
    }
}

// Slot number from the address; only meaningful for records inside gGameState.sprites.
uint16_t IndexOf(const Sprite& sprite) { return (uint16_t)(&sprite - Sprites()); }

// Pushes on the front of the chain, so a record still in another chain must be unlinked first or
// that chain is cut off behind it.
void BucketPush(Sprite& sprite, uint16_t bucket) {
    sprite.nextInBucket = gSpriteBuckets[bucket];
    gSpriteBuckets[bucket] = IndexOf(sprite);
}

// Out of line and last, so only the moves that leave their square save registers for the bucket walk.
[[gnu::noinline]] void SpriteRebucket(Sprite& sprite, int16_t oldX, int16_t oldY) {
    // Two off-map positions in different squares share the off-map bucket, so the buckets are
    // compared rather than the squares.
    uint16_t newBucket = SpriteBucketOf(sprite.x, sprite.y);
    uint16_t oldBucket = SpriteBucketOf(oldX, oldY);
    if (newBucket != oldBucket) {
        BucketUnlink(sprite, oldBucket);
        BucketPush(sprite, newBucket);
    }
}

}  // namespace


// Tiles run x-major: x 100, y 40 is tile (3, 1), bucket 3 × MapSize + 1. Any negative coordinate,
// SpriteLocationNull included, gives the off-map bucket.
uint16_t SpriteBucketOf(int16_t x, int16_t y) {
    if (x < 0 || y < 0 || x >= MapSize * 32 || y >= MapSize * 32) return SpriteBucketOffMap;
    return (uint16_t)((x / 32) * MapSize + y / 32);
}

void SpritesReset() {
    ++gGameStateGeneration;
    gGameState.unused1C9640 = 0;
    std::memset(gGameState.sprites, 0, sizeof gGameState.sprites);
    for (int i = 0; i < 6; ++i) {
        gGameState.spriteListHeads[i] = SpriteIndexNone;
        gGameState.spriteListCounts[i] = 0;
    }
    // Chains every slot into the free list in index order, with slot 0 at the head, and each
    // record keeps its own index.
    for (int i = 0; i < SpriteCount; ++i) {
        Sprite& s = Sprites()[i];
        s.type = SpriteTypeFree;
        s.index = (uint16_t)i;
        s.listId = SpriteListFree;
        s.next = SpriteIndexNone;
        s.previous = i == 0 ? SpriteIndexNone : (uint16_t)(i - 1);
        if (i > 0) Sprites()[i - 1].next = (uint16_t)i;
    }
    gGameState.spriteListHeads[SpriteListFree / 2] = 0;
    gGameState.spriteListCounts[SpriteListFree / 2] = SpriteCount;
    // Every record is free here, so this only empties all bucket heads.
    SpritesRebuildBuckets();
}

Sprite* SpriteCreate(bool wantMisc) {
    uint16_t freeCount = SpriteListCount(SpriteListFree);
    if (freeCount == 0) return nullptr;
    // Effects are refused once free records plus existing effects number 300 or fewer, e.g. 250
    // free and 40 effects; other kinds may take any free record.
    if (wantMisc && freeCount + SpriteListCount(SpriteListMisc) <= SpriteMiscReserve) return nullptr;
    Sprite* s = SpriteGet(SpriteListHead(SpriteListFree));
    if (!s) return nullptr;
    // Takes the free list's head; the type stays 0xFF for the creator to set.
    SpriteMoveToList(*s, wantMisc ? SpriteListMisc : SpriteListUnsorted);
    s->x = SpriteLocationNull;
    s->y = SpriteLocationNull;
    s->z = 0;
    // x and y were set to SpriteLocationNull just before, so this is the bucket the first
    // SpriteMove will unlink from.
    BucketPush(*s, SpriteBucketOffMap);
    s->nameStringId = 0;
    s->boxHalfWidth = 16;
    s->boxHeightAbove = 20;
    s->boxDepthBelow = 8;
    s->flags = 0;
    // Not drawn until the first SpriteMove gives it a box.
    s->boxLeft = SpriteLocationNull;
    return s;
}

void SpriteMoveToList(Sprite& sprite, SpriteListId list) {
    // Already on that list: nothing is relinked and the counts stay as they are.
    if (sprite.listId == list) return;
    int oldSlot = ListSlot(sprite.listId);
    Sprite* prev = SpriteGet(sprite.previous);
    Sprite* next = SpriteGet(sprite.next);
    // Unlinks from the old doubly linked list; with no previous record, the record was the head,
    // so the head moves on to its next.
    if (prev)
        prev->next = sprite.next;
    else
        gGameState.spriteListHeads[oldSlot] = sprite.next;
    if (next) next->previous = sprite.previous;

    int newSlot = ListSlot(list);
    sprite.previous = SpriteIndexNone;
    sprite.listId = list;
    // Pushes on the front of the new list.
    sprite.next = gGameState.spriteListHeads[newSlot];
    if (Sprite* head = SpriteGet(sprite.next)) head->previous = IndexOf(sprite);
    gGameState.spriteListHeads[newSlot] = IndexOf(sprite);
    // The counts move with the record, so each count keeps matching its list's length.
    gGameState.spriteListCounts[oldSlot]--;
    gGameState.spriteListCounts[newSlot]++;
}

void SpriteRemove(Sprite& sprite) {
    SpriteMoveToList(sprite, SpriteListFree);
    UserStringFree(sprite.nameStringId);
    sprite.type = SpriteTypeFree;
    // Finds the bucket from the stored position, so the record must sit in that position's bucket,
    // as SpriteMove keeps it.
    BucketUnlink(sprite, SpriteBucketOf(sprite.x, sprite.y));
}

void SpriteMove(Sprite& sprite, int16_t x, int16_t y, int16_t z) {
    const int16_t oldX = sprite.x, oldY = sprite.y;
    sprite.x = x;
    sprite.y = y;
    sprite.z = z;
    // Off the map only boxLeft is marked undrawn; the other box edges keep their old values.
    if (x == SpriteLocationNull) {
        sprite.boxLeft = SpriteLocationNull;
    } else {
        // 16-bit view arithmetic, halving by an arithmetic shift.
        int16_t sum = (int16_t)(x + y), diff = (int16_t)(x - y);
        int16_t sx, sy;
        switch (gViewRotation & 3) {
        // Rotation 0, x 64, y 32, z 16: sx is 32 − 64 = −32 and sy is 96/2 − 16 = 32, so with the
        // default half width 16 boxLeft is −48.
        case 0: [[likely]] sx = (int16_t)(y - x); sy = (int16_t)((sum >> 1) - z); break;  // the view mostly stays unturned
        case 1: sx = (int16_t)(-x - y); sy = (int16_t)(((int16_t)(y - x) >> 1) - z); break;
        case 2: sx = diff; sy = (int16_t)(-(sum >> 1) - z); break;
        default: sx = sum; sy = (int16_t)((diff >> 1) - z); break;
        }
        // Four plain stores: left to itself the compiler packs them into one
        // wide store that costs more to assemble than the stores it saves.
        sprite.boxLeft = (int16_t)(sx - sprite.boxHalfWidth);
        std::atomic_signal_fence(std::memory_order_seq_cst);
        sprite.boxRight = (int16_t)(sx + sprite.boxHalfWidth);
        std::atomic_signal_fence(std::memory_order_seq_cst);
        sprite.boxTop = (int16_t)(sy - sprite.boxHeightAbove);
        std::atomic_signal_fence(std::memory_order_seq_cst);
        sprite.boxBottom = (int16_t)(sy + sprite.boxDepthBelow);
    }
    // Within one 32-unit square the bucket cannot change: most moves stay on their tile.
    if (((x ^ oldX) | (y ^ oldY)) & ~31) SpriteRebucket(sprite, oldX, oldY);
}

// Recomputes every live record's screen box from its unchanged position, as needed after
// gViewRotation changes. With the same x and y the bucket test is zero, so no chain is touched.
void SpritesRepositionAll() {
    for (int i = 0; i < SpriteCount; ++i) {
        Sprite& s = Sprites()[i];
        if (s.type != SpriteTypeFree) SpriteMove(s, s.x, s.y, s.z);
    }
}

void SpritesRebuildBuckets() {
    // Pushes in index order, so within each chain higher indices come first.
    for (uint16_t& head : gSpriteBuckets) head = SpriteIndexNone;
    for (int i = 0; i < SpriteCount; ++i) {
        Sprite& s = Sprites()[i];
        if (s.type == SpriteTypeFree) continue;
        BucketPush(s, SpriteBucketOf(s.x, s.y));
    }
}

// Walks the free list for at most SpriteCount records, zeroing each one except its list links,
// listId, index and free type. Bucket links are zeroed too; SpriteRemove has already taken free
// records out of their buckets.
void SpritesWipeFree() {
    uint16_t index = SpriteListHead(SpriteListFree);
    for (int steps = 0; steps < SpriteCount; ++steps) {
        Sprite* s = SpriteGet(index);
        if (!s) break;
        uint16_t next = s->next, previous = s->previous;
        std::memset(s, 0, sizeof *s);
        s->type = SpriteTypeFree;
        s->next = next;
        s->previous = previous;
        s->listId = SpriteListFree;
        s->index = index;
        index = next;
    }
}

uint16_t SpriteMiscAvailable() {
    // 500 free records and 100 effects give 300; a negative result returns 0.
    int available = SpriteListCount(SpriteListFree) + SpriteListCount(SpriteListMisc) - SpriteMiscReserve;
    return available > 0 ? (uint16_t)available : 0;
}
