// Effect sprites and litter: creation, update, painting and removal.
#pragma once
#include <cstdint>
#include "engine/MiscSprite.h"

// The loaded block's check of the effect and litter sprites.
struct GameState;
bool MiscSpritesStateValidate(const GameState& state);

void MiscSpritesUpdate();
// Drops litter of the kind 4 units ahead of the point in the direction (steps of 8).
void LitterCreate(int32_t x, int32_t y, int32_t z, uint8_t direction, uint8_t kind);
// The explosion and particles of a crash; splashes when it fell into water.
void VehicleCrashEffects(int32_t x, int32_t y, int32_t z, bool water, uint8_t colour1 = 0, uint8_t colour2 = 0);
// Removes the tile's litter within 8 of the point on x and y and 16 in z (a sweeping handyman).
void LitterSweepAt(int32_t x, int32_t y, int32_t z);

bool WaterBirdsCreate();
void MiscSpritePaint(Sprite& sprite, int16_t x, int16_t y, int16_t z, uint8_t direction);
void LitterPaint(Sprite& sprite, int16_t x, int16_t y, int16_t z, uint8_t direction);
// Removes the litter of the tile within 32 z of z (a building site is cleared).
void LitterRemoveAtHeight(int32_t x, int32_t y, int32_t z);

// A balloon a guest let go at the point: rising, or bursting at once.
void MiscSpriteCreateBalloon(int16_t x, int16_t y, int16_t z, bool bursting);
// A floating money text of the amount at a map point; nothing for 0.
void MiscSpriteCreateMoneyEffect(int32_t amount, int16_t x, int16_t y, int16_t z);
inline void MoneyEffectCreate(int16_t x, int16_t y, int16_t z, int32_t amount) {
    MiscSpriteCreateMoneyEffect(amount, x, y, z);
}
// A puff of steam from a locomotive's chimney, only above the land.
void MiscSpriteCreateVehiclePuff(int16_t x, int16_t y, int16_t z);
void MiscSpriteCreateCrashParticle(int16_t x, int16_t y, int16_t z, uint8_t colour1, uint8_t colour2);
void MiscSpriteCreateCrashEffectLarge(int16_t x, int16_t y, int16_t z);
// Kept with the set; a crash makes only the large one.
void MiscSpriteCreateCrashEffectTall(int16_t x, int16_t y, int16_t z);
void MiscSpriteCreateSplash(int16_t x, int16_t y, int16_t z);
// Launches the jets of the jumping fountain of a path element on tile (x, y) (world units).
struct MapElement;
void JumpingFountainStart(const MapElement& path, int32_t x, int32_t y);
// One jet at (x, y, z) with its direction 0-3, flags and hop count.
void JumpingFountainJetCreate(int32_t x, int32_t y, int32_t z, uint8_t direction, uint8_t flags, uint16_t hops);

// Per-tick updates by kind (the Misc list walk calls them).
void JumpingFountainJetUpdate(Sprite& sprite);
void CrashParticleUpdate(Sprite& sprite);
void WaterBirdUpdate(Sprite& sprite);
// Marks an effect's screen box changed, at zoom 0 only for the small kinds.
void MiscSpriteInvalidate(const Sprite& sprite);
// Invalidates and frees the sprite.
void MiscSpriteRemove(Sprite& sprite);
// A fresh effect sprite of the kind at the point with its box, or null.
Sprite* MiscSpriteNew(uint8_t kind, int16_t x, int16_t y, int16_t z);
// Pose 0-13 of a water bird by its state and frame.
uint8_t WaterBirdPose(Sprite& sprite);
