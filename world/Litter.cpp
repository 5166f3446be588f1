// Litter: dropped on footpaths, capped in number, cleared by building.
#include <cstdlib>
#include <cstring>
#include "engine/GameState.h"
#include "engine/GameStateValidate.h"
#include "engine/MapElementStore.h"
#include "world/MiscSprites.h"
#include "engine/SpriteStore.h"
#include "engine/SpriteListWalk.h"
#include "ui/Window.h"
#include "world/LandOwnership.h"
#include "engine/PathElement.h"

namespace {

// A footpath at z on the tile that lies above the land (the surface comes before it in the run).
bool PathTakesLitter(int32_t x, int32_t y, int32_t z) {
    const MapElement* e = MapGetTileElements(x, y);
    bool pathFound = false;
    // A path counts when z lies within 32 units of 4 × its base height; a path at base 10 takes
    // litter from z 40 to 71. A surface met after such a path makes the answer false.
    for (; e != nullptr; ++e) {
        const uint8_t type = MapElementTypeOf(*e);
        if (type == MapElementTypeSurface && pathFound) return false;
        if (type == MapElementTypePath && e->baseHeight * 4 <= z && z < e->baseHeight * 4 + 32) pathFound = true;
        if (MapElementRunEnds(e)) break;
    }
    return pathFound;
}

void LitterRemoveNewest() {
    // Keeps the litter with the largest createdTick; on a tie, >= keeps the last one walked.
    Sprite* newest = nullptr;
    uint32_t stamp = 0;
    for (LitterSprite& litter : SpriteListWalk<LitterSprite>(SpriteListLitter)) {
        const uint32_t t = litter.createdTick;
        if (!newest || t >= stamp) {
            newest = &SpriteOf(litter);
            stamp = t;
        }
    }
    if (!newest) return;
    SpriteInvalidateZoom0(*newest);
    SpriteRemove(*newest);
}

}  // namespace

void LitterCreate(int32_t x, int32_t y, int32_t z, uint8_t direction, uint8_t kind) {
    // Bits 3 and 4 of direction pick a point 4 units ahead: direction 8 gives row 1, which moves y
    // by +4.
    static constexpr int8_t Ahead[4][2] = {{-4, 0}, {0, 4}, {4, 0}, {0, -4}};
    x += Ahead[(direction >> 3) & 3][0];
    y += Ahead[(direction >> 3) & 3][1];
    // Nothing is dropped off the map, without construction rights there, or where no path takes
    // litter.
    if (x < 0 || y < 0 || x >= MapSize * 32 || y >= MapSize * 32) return;
    if (!LandCheckConstructionRights(x, y, z)) return;
    if (!PathTakesLitter(x, y, z)) return;
    // At the cap one litter sprite is removed first, so the count stays at the limit.
    if (SpriteListCount(SpriteListLitter) >= LitterLimit) LitterRemoveNewest();
    Sprite* s = SpriteCreate(false);
    if (!s) return;
    SpriteMoveToList(*s, SpriteListLitter);
    // The type data is zeroed before any litter field is written.
    std::memset(s->typeData, 0, sizeof s->typeData);
    s->type = SpriteTypeLitter;
    s->subtype = kind;
    s->direction = direction;
    s->boxHalfWidth = 6;
    s->boxHeightAbove = 6;
    s->boxDepthBelow = 3;
    SpriteMove(*s, static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(z));
    SpriteInvalidateZoom0(*s);
    // LitterRemoveNewest compares this tick to choose which litter to remove.
    SpriteAsLitter(*s)->createdTick = gGameState.globalTicks;  // the type was set above
}

void LitterRemoveAtHeight(int32_t x, int32_t y, int32_t z) {
    if (x < 0 || y < 0 || x >= MapSize * 32 || y >= MapSize * 32) return;
    // Looks only at the point's bucket. The guard ends the walk after SpriteCount steps even if
    // the chain loops, and the next index is read before the sprite is removed.
    uint16_t index = gSpriteBuckets[SpriteBucketOf(static_cast<int16_t>(x), static_cast<int16_t>(y))];
    for (int guard = 0; index != SpriteIndexNone && guard < SpriteCount; ++guard) {
        Sprite* s = SpriteGet(index);
        if (!s) break;
        index = s->nextInBucket;
        // Removes any litter within 32 units of z, above or below.
        if (s->type != SpriteTypeLitter || std::abs(s->z - z) > 32) continue;
        SpriteInvalidateZoom0(*s);
        SpriteRemove(*s);
    }
}

bool MiscSpritesStateValidate(const GameState& state) {
    // Refuses a state where an effect sprite has an unknown kind, or where an effect or litter
    // sprite sits on a list other than its type's.
    for (int i = 0; i < SpriteCount; i++) {
        const Sprite& s = state.sprites[i];
        if (s.type == SpriteTypeMisc && s.subtype >= MiscSpriteKindCount)
            return GameStateRefuse("effect sprite %d: unknown kind %d", i, s.subtype);
        if ((s.type == SpriteTypeMisc && s.listId != SpriteListMisc) ||
            (s.type == SpriteTypeLitter && s.listId != SpriteListLitter))
            return GameStateRefuse("sprite %d of type %d on list %d", i, s.type, s.listId);
    }
    return true;
}
