// Effect sprites and litter: their records in the sprite table.
#pragma once
#include <cstddef>
#include <cstdint>
#include "engine/Sprite.h"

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
