// Effect sprites and litter: creation, update, painting and removal.
#pragma once
#include <cstddef>
#include <cstdint>
#include "engine/Sprite.h"
#include "render/StringIds.h"
#include "ui/SoundIds.h"

enum MiscSpriteKind : uint8_t {
    MiscSpriteVehiclePuff = 0,
    MiscSpriteMoneyEffect = 1,
    MiscSpriteCrashParticle = 2,
    MiscSpriteCrashEffectLarge = 3,
    MiscSpriteSplash = 4,
    MiscSpriteCrashEffectTall = 5,
    MiscSpriteJumpingFountainJet = 6,
    MiscSpriteBalloon = 7,
    MiscSpriteWaterBird = 8,
    MiscSpriteKindCount = 9,
};

constexpr int LitterLimit = 500;
constexpr uint8_t PathAdditionJumpingFountain = 5;
constexpr int16_t BalloonTopZ = 974;

// An effect: a sprite of type Misc; its subtype is its MiscSpriteKind.
#pragma pack(push, 1)
struct MiscSprite : SpriteHeader {
    static constexpr uint8_t Kind = SpriteTypeMisc;
    uint16_t counter;     // 36: counter or state
    uint16_t frame;       // 38: fraction (low byte) and frame (high byte)
    int32_t amount;       // 40: money effect
    uint8_t colours[2];   // 44: crash particle
    uint8_t shape;        // 46: crash particle shape; jet direction 0-3
    uint8_t jetFlags;     // 47
    uint16_t fraction[3]; // 48: crash particle x, y, z fractions; bird target x, y
    uint8_t unused54[2];
    int32_t velocity[3];  // 56: crash particle, 16.16 per tick
    int16_t textOffset;   // 68: money effect: minus half the text width
    uint16_t wave;        // 70: money effect wave index; jet hop count
    uint8_t birdState;    // 72
    uint8_t rest[183];
};

// Litter: a sprite of type Litter; its subtype is the litter kind.
struct LitterSprite : SpriteHeader {
    static constexpr uint8_t Kind = SpriteTypeLitter;
    uint32_t createdTick;  // 36: GlobalTicks when dropped
    uint8_t rest[216];
};
#pragma pack(pop)
static_assert(sizeof(MiscSprite) == sizeof(Sprite));
static_assert(offsetof(MiscSprite, counter) == 36);
static_assert(offsetof(MiscSprite, frame) == 38);
static_assert(offsetof(MiscSprite, amount) == 40);
static_assert(offsetof(MiscSprite, colours) == 44);
static_assert(offsetof(MiscSprite, shape) == 46);
static_assert(offsetof(MiscSprite, jetFlags) == 47);
static_assert(offsetof(MiscSprite, fraction) == 48);
static_assert(offsetof(MiscSprite, velocity) == 56);
static_assert(offsetof(MiscSprite, textOffset) == 68);
static_assert(offsetof(MiscSprite, wave) == 70);
static_assert(offsetof(MiscSprite, birdState) == 72);
static_assert(sizeof(LitterSprite) == sizeof(Sprite));
static_assert(offsetof(LitterSprite, createdTick) == 36);

// The effect or litter of a sprite, or null when the sprite is of another type.
inline MiscSprite* SpriteAsMisc(SpriteHeader& sprite) { return SpriteAs<MiscSprite>(sprite); }
inline const MiscSprite* SpriteAsMisc(const SpriteHeader& sprite) { return SpriteAs<MiscSprite>(sprite); }
inline LitterSprite* SpriteAsLitter(SpriteHeader& sprite) { return SpriteAs<LitterSprite>(sprite); }
inline const LitterSprite* SpriteAsLitter(const SpriteHeader& sprite) { return SpriteAs<LitterSprite>(sprite); }

// Jet flags of a jumping fountain's jet.
constexpr uint8_t JetFlagShort = 0x01;
constexpr uint8_t JetFlagStraight = 0x02;
constexpr uint8_t JetFlagFan = 0x04;
constexpr uint8_t JetFlagStop = 0x08;
constexpr uint8_t JetFlagBounce = 0x10;
constexpr uint8_t JetFlagSecondTile = 0x80;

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
