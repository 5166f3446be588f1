// Painting of effect sprites and litter.
#include <cstring>
#include "engine/MiscSprite.h"
#include "render/FormatArgs.h"
#include "render/ImageData.h"
#include "render/ImageIds.h"
#include "render/Paint.h"

namespace {

// Vertical offsets for the money text, one per wave step, rising to 3 and falling through -3
// before coming back up. The painter gets the table from the sprite's wave index on, with the
// count that is left: wave 5 passes the entries from index 5 and a count of 17.
constexpr int8_t MoneyWave[22] = {0, 1, 2, 2, 3, 3, 3, 3, 2, 2, 1, 0, -1, -2, -2, -3, -3, -3, -3, -2, -2, -1};
// Five crash particle shapes, each a block of twelve images; the particle's frame is added to the
// first image of its block.
constexpr uint32_t CrashParticleShapes[5] = {ImageCrashParticleFirst, ImageCrashParticleFirst + 12,
                                              ImageCrashParticleFirst + 24, ImageCrashParticleFirst + 36,
                                              ImageCrashParticleFirst + 48};

// The frame is the high byte of the 16-bit frame field, so 0x0340 gives frame 3; a sprite that is
// not an effect paints frame 0.
uint32_t FrameOf(const Sprite& s) {
    const MiscSprite* effect = SpriteAsMisc(s);
    return effect ? effect->frame >> 8 : 0;
}

// Paints the image with a 1 x 1 box of no height at the sprite's own z, with the box offset at the
// same height.
void PaintSimple(uint32_t image, int16_t z) {
    gPaintBoxOffset = {0, 0, z};
    PaintAddImageAsParentWithBox(image, 0, 0, z, 1, 1, 0);
}

// The view turn q (direction / 8, kept to 0-3) picks the jet's box and its block of 16 images. The
// box sits 3 to one side or the other by the parity of three bits: bit 1 of q, the second-tile
// flag and bit 1 of shape. With q 2, the second-tile flag set and shape 0 there are two ones, so
// side is 3.
void JetPaint(Sprite& s, int16_t z, uint8_t direction) {
    const MiscSprite* record = SpriteAsMisc(s);
    if (!record) return;
    const MiscSprite& f = *record;
    const uint8_t q = static_cast<uint8_t>(direction / 8) & 3;
    const int ones = ((q >> 1) & 1) + ((f.jetFlags & JetFlagSecondTile) ? 1 : 0) + ((f.shape >> 1) & 1);
    const int8_t side = (ones & 1) ? -3 : 3;
    struct Box {
        int8_t a, b;
        int16_t la, lb;
    };
    // One box per view turn: 32 long along x for turns 0 and 2 and along y for 1 and 3, one unit
    // thick and 3 high.
    const Box boxes[4] = {{-32, side, 32, 1}, {side, 0, 1, 32}, {0, side, 32, 1}, {side, -32, 1, 32}};
    const Box& b = boxes[q];
    const int16_t jetZ = static_cast<int16_t>(z + 6);
    gPaintBoxOffset = {b.a, b.b, jetZ};
    PaintAddImageAsParentWithBox(ImageFountainJetFirst + 16 * q + (f.frame >> 8), 0, 0, jetZ, b.la, b.lb, 3);
}

}  // namespace

// Chooses the image by subtype. Money, crash particles, jets and birds paint only at zoom 0, and
// an unknown subtype paints nothing.
void MiscSpritePaint(Sprite& s, int16_t, int16_t, int16_t z, uint8_t direction) {
    const bool zoom0 = PaintTargetZoom() == 0;
    MiscSprite* record = SpriteAsMisc(s);
    if (!record) return;
    MiscSprite& f = *record;
    switch (s.subtype) {
    case MiscSpriteVehiclePuff: PaintSimple(ImageVehiclePuffFirst + FrameOf(s), z); break;
    case MiscSpriteMoneyEffect: {
        if (!zoom0) break;
        uint8_t args[12] = {};
        FormatArgsWriter(args).S32(f.amount < 0 ? -f.amount : f.amount);
        // A wave index of 22 or more restarts at 0, so the pointer and the count stay inside
        // MoneyWave.
        const uint16_t wave = f.wave < 22 ? f.wave : 0;
        PaintAddText(f.amount < 0 ? StringMoneyEffectCost : StringMoneyEffectIncome, args, MoneyWave + wave, z,
                     f.textOffset, static_cast<uint8_t>(22 - wave));
        break;
    }
    case MiscSpriteCrashParticle: {
        if (!zoom0) break;
        // Shapes 5 and above fall back to shape 0, and each colour keeps only its low five bits.
        const uint32_t image = CrashParticleShapes[f.shape < 5 ? f.shape : 0] + FrameOf(s);
        PaintSimple(image | ImageIdRemap | ImageIdTwoColour | ImageIdPrimaryColour(f.colours[0] & 31) |
                        ImageIdSecondaryColour(f.colours[1] & 31),
                    z);
        break;
    }
    case MiscSpriteCrashEffectLarge: PaintSimple(ImageCrashEffectLargeFirst + FrameOf(s), z); break;
    case MiscSpriteSplash: PaintSimple(ImageSplashFirst + FrameOf(s), z); break;
    case MiscSpriteCrashEffectTall: PaintSimple(ImageCrashEffectTallFirst + FrameOf(s), z); break;
    case MiscSpriteJumpingFountainJet:
        if (zoom0) JetPaint(s, z, direction);
        break;
    case MiscSpriteBalloon:
        // The low three frame bits pick one of eight images; a counter of 1 moves to the next
        // eight.
        PaintSimple(ImageBalloonFirst + (FrameOf(s) & 7) + (f.counter == 1 ? 8 : 0), z);
        break;
    case MiscSpriteWaterBird:
        if (zoom0) PaintSimple(ImageWaterBirdFirst + 4 * WaterBirdPose(s) + direction / 8, z);
        break;
    default: break;
    }
}

void LitterPaint(Sprite& s, int16_t, int16_t, int16_t z, uint8_t direction) {
    if (PaintTargetZoom() != 0) return;
    // Two images per litter kind, with kinds 5 and above drawn as kind 0; the low bit of direction
    // / 8 picks between the two.
    const uint32_t image = ImageLitterFirst + 2 * (s.subtype < 5 ? s.subtype : 0) + ((direction / 8) & 1);
    // As tall as a box may be: litter sorts behind anything standing on its tile.
    gPaintBoxOffset = {-4, -4, static_cast<int16_t>(z + 2)};
    PaintAddImageAsParentWithBox(image, 0, 0, z, 4, 4, 127);
}
