// Effect sprites: creation of the simple kinds and the per-tick walk of the Misc list.
#include <cstring>
#include "engine/GameState.h"
#include "world/MiscSprites.h"
#include "engine/Random.h"
#include "engine/SpriteStore.h"
#include "engine/SpriteListWalk.h"
#include "render/FormatArgs.h"
#include "render/Text.h"
#include "render/TextFormat.h"
#include "ui/GameSound.h"
#include "render/Viewport.h"
#include "ui/Window.h"
#include "world/Surface.h"

namespace {

// Per-kind collision box, indexed by kind and copied onto each new sprite by MiscSpriteNew.
struct MiscBox {
    uint8_t halfWidth, heightAbove, depthBelow;
};
constexpr MiscBox MiscBoxes[MiscSpriteKindCount] = {
    {20, 18, 16}, {64, 20, 30}, {8, 8, 8}, {44, 32, 34}, {33, 51, 16},
    {25, 85, 8},  {33, 36, 12}, {13, 22, 11}, {9, 12, 9},
};

// Frame steps per tick and the frame that ends the simple kinds.
void FrameAnimate(Sprite& s, uint16_t step, uint16_t end) {
    // Invalidated before the frame changes so the old screen box is repainted; each tick adds step
    // and removal comes at end, e.g. the large crash effect lasts 0x1200 / 0x80 = 36 ticks.
    MiscSpriteInvalidate(s);
    MiscSprite* record = SpriteAsMisc(s);
    if (!record) return;
    MiscSprite& f = *record;
    f.frame = static_cast<uint16_t>(f.frame + step);
    if (f.frame >= end) MiscSpriteRemove(s);
}

void VehiclePuffUpdate(Sprite& s) {
    MiscSpriteInvalidate(s);
    MiscSprite* record = SpriteAsMisc(s);
    if (!record) return;
    MiscSprite& f = *record;
    // Summed in 32 bits so a carry past 16 bits can be seen; adding 0x5555 carries about every
    // third tick, and each carry lifts the puff one z.
    const uint32_t counter = f.counter + 0x5555u;
    f.counter = static_cast<uint16_t>(counter);
    if (counter > 0xFFFF) SpriteMove(s, s.x, s.y, static_cast<int16_t>(s.z + 1));
    // Created at frame 0x100, the puff reaches 0xE00 after (0xE00 - 0x100) / 0x40 = 52 ticks.
    f.frame = static_cast<uint16_t>(f.frame + 0x40);
    if (f.frame >= 0xE00) MiscSpriteRemove(s);
}

void MoneyEffectUpdate(Sprite& s) {
    MiscSpriteInvalidate(s);
    MiscSprite* record = SpriteAsMisc(s);
    if (!record) return;
    MiscSprite& f = *record;
    // The wave index cycles 0..21, one step every tick.
    f.wave = static_cast<uint16_t>((f.wave + 1) % 22);
    // The counter toggles, so the text moves only on the ticks where it returns to 0.
    f.counter ^= 1;
    if (f.counter) return;  // moves on every second tick
    // One step up the screen in the current view rotation.
    static constexpr int8_t Steps[4][2] = {{1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
    const int8_t* d = Steps[gViewRotation & 3];
    SpriteMove(s, static_cast<int16_t>(s.x + d[0]), static_cast<int16_t>(s.y + d[1]), s.z);
    f.frame++;
    // The frame counts moves, so 55 moves at one per two ticks make about 110 ticks.
    if (f.frame >= 55) MiscSpriteRemove(s);
}

void CrashEffectLargeUpdate(Sprite& s) { FrameAnimate(s, 0x80, 0x1200); }
void SplashUpdate(Sprite& s) { FrameAnimate(s, 0x55, 0x1C00); }
void CrashEffectTallUpdate(Sprite& s) { FrameAnimate(s, 0x40, 0x1F00); }

void BalloonUpdate(Sprite& s) {
    MiscSpriteInvalidate(s);
    MiscSprite* record = SpriteAsMisc(s);
    if (!record) return;
    MiscSprite& f = *record;
    // Counter 1 means bursting: the frame rises 0x100 a tick and the sprite is removed at 0x500,
    // after five ticks.
    if (f.counter == 1) {
        f.frame = static_cast<uint16_t>(f.frame + 0x100);
        if (f.frame >= 0x500) MiscSpriteRemove(s);
        return;
    }
    const uint32_t frame = f.frame + 0x55u;
    // The low byte is a fraction of a z step; when adding 0x55 wraps it, the balloon rises one z,
    // about every third tick.
    if ((frame & 0xFF) < (f.frame & 0xFF)) {  // the fraction overflowed
        SpriteMove(s, s.x, s.y, static_cast<int16_t>(s.z + 1));
        MiscSpriteInvalidate(s);
    }
    f.frame = static_cast<uint16_t>(frame);
    // At the top the balloon switches to bursting with frame 0, so the next ticks take the branch
    // above.
    if (s.z >= BalloonTopZ) {
        f.counter = 1;
        f.frame = 0;
        SoundPlayAtMapPosition(SoundBalloonBurst, s.x, s.y, s.z);
    }
}

using MiscUpdate = void (*)(Sprite&);
// Indexed by subtype, so the order must follow the kind values; MiscSpritesUpdate skips any
// subtype at or above the count.
constexpr MiscUpdate MiscUpdateTable[MiscSpriteKindCount] = {
    VehiclePuffUpdate, MoneyEffectUpdate, CrashParticleUpdate, CrashEffectLargeUpdate, SplashUpdate,
    CrashEffectTallUpdate, JumpingFountainJetUpdate, BalloonUpdate, WaterBirdUpdate,
};

}  // namespace

void MiscSpriteInvalidate(const Sprite& s) {
    const uint8_t k = s.subtype;
    // These three kinds are invalidated at zoom 0 only; every other kind at all zooms.
    if (k == MiscSpriteCrashParticle || k == MiscSpriteJumpingFountainJet || k == MiscSpriteWaterBird)
        SpriteInvalidateZoom0(s);
    else
        SpriteInvalidate(s);
}

void MiscSpriteRemove(Sprite& s) {
    MiscSpriteInvalidate(s);
    SpriteRemove(s);
}

Sprite* MiscSpriteNew(uint8_t kind, int16_t x, int16_t y, int16_t z) {
    Sprite* s = SpriteCreate(true);
    if (!s) return nullptr;
    // Zeroed type data makes frame, counter and the other fields start at 0; kind indexes
    // MiscBoxes unchecked, so it must be below MiscSpriteKindCount.
    std::memset(s->typeData, 0, sizeof s->typeData);
    s->type = SpriteTypeMisc;
    s->subtype = kind;
    s->direction = 0;
    s->boxHalfWidth = MiscBoxes[kind].halfWidth;
    s->boxHeightAbove = MiscBoxes[kind].heightAbove;
    s->boxDepthBelow = MiscBoxes[kind].depthBelow;
    SpriteMove(*s, x, y, z);
    return s;
}

void MiscSpritesUpdate() {
    // The walk reads the next link first: the update may free this one.
    for (Sprite& s : SpriteListWalk<>(SpriteListMisc))
        if (s.subtype < MiscSpriteKindCount) MiscUpdateTable[s.subtype](s);
}

void MiscSpriteCreateVehiclePuff(int16_t x, int16_t y, int16_t z) {
    const MapElement* surface = SurfaceFind(x, y);
    // A puff is skipped when a surface is found and z is at or below its base height times four.
    if (surface && z <= surface->baseHeight * 4) return;
    if (Sprite* s = MiscSpriteNew(MiscSpriteVehiclePuff, x, y, z)) SpriteAsMisc(*s)->frame = 0x100;
}

void MiscSpriteCreateMoneyEffect(int32_t amount, int16_t x, int16_t y, int16_t z) {
    if (amount == 0) return;
    Sprite* s = MiscSpriteNew(MiscSpriteMoneyEffect, x, y, z);
    if (!s) return;
    // Not null: MiscSpriteNew just set the type to Misc.
    MiscSprite& f = *SpriteAsMisc(*s);  // the type was just set
    f.amount = amount;
    uint8_t args[8] = {};
    // The absolute amount is formatted; the string chosen by the sign shows cost or income.
    FormatArgsWriter(args).S32(amount < 0 ? -amount : amount);
    char text[64];
    TextFormat(amount < 0 ? StringMoneyEffectCost : StringMoneyEffectIncome, args, sizeof args, text, sizeof text);
    // Width is measured in the default font, which is restored afterwards; half the width to the
    // left centres the text on the point.
    const uint16_t font = gFontBase;
    gFontBase = FontDefault;
    f.textOffset = static_cast<int16_t>(-(TextGetWidth(text) / 2));
    gFontBase = font;
}

void MiscSpriteCreateCrashEffectLarge(int16_t x, int16_t y, int16_t z) {
    MiscSpriteNew(MiscSpriteCrashEffectLarge, x, y, z);
}

void MiscSpriteCreateCrashEffectTall(int16_t x, int16_t y, int16_t z) {
    MiscSpriteNew(MiscSpriteCrashEffectTall, x, y, static_cast<int16_t>(z + 4));
}

void MiscSpriteCreateSplash(int16_t x, int16_t y, int16_t z) {
    MiscSpriteNew(MiscSpriteSplash, x, y, static_cast<int16_t>(z + 3));
}

void MiscSpriteCreateBalloon(int16_t x, int16_t y, int16_t z, bool bursting) {
    if (Sprite* s = MiscSpriteNew(MiscSpriteBalloon, x, y, z)) SpriteAsMisc(*s)->counter = bursting ? 1 : 0;
}

void VehicleCrashEffects(int32_t x, int32_t y, int32_t z, bool water, uint8_t colour1, uint8_t colour2) {
    const int16_t px = static_cast<int16_t>(x), py = static_cast<int16_t>(y), pz = static_cast<int16_t>(z);
    // Water gives five splashes in place of the large effect; ten particles come in either case.
    if (water)
        for (int i = 0; i < 5; ++i) MiscSpriteCreateSplash(px, py, pz);
    else
        MiscSpriteCreateCrashEffectLarge(px, py, pz);
    for (int i = 0; i < 10; ++i) MiscSpriteCreateCrashParticle(px, py, pz, colour1, colour2);
}
