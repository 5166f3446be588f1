// Drawing a car: the slot image of its pose in its two colours, the riders
// in their seat pairs' colours, and its effect; wrecks and special cars.
#include "rides/VehiclePaint.h"
#include "engine/GameState.h"
#include "render/ImageData.h"
#include "render/Paint.h"
#include "rides/Ride.h"
#include "engine/RideRecord.h"
#include "rides/RideTables.h"
#include "rides/TrackElement.h"
#include "rides/VehicleImages.h"
#include "rides/VehicleRecord.h"
#include "render/Viewport.h"

namespace {

constexpr uint32_t TwoColourRemap = ImageIdTwoColour | ImageIdRemap;
// Velocity the train's head must exceed, strictly, before splash and wake effects are drawn.
constexpr int32_t EffectSpeed = 0x50000;

// Each colour is masked to its low five bits, so colour 33 is drawn as colour 1; the two-colour
// remap flags are always set.
uint32_t Coloured(uint32_t image, uint8_t body, uint8_t trim) {
    return image | ImageIdPrimaryColour(body & 0x1F) | ImageIdSecondaryColour(trim & 0x1F) | TwoColourRemap;
}
uint32_t CarColoured(const Vehicle& v, uint32_t image) {
    // The low byte of colours is the body colour and the next byte is the trim.
    return Coloured(image, static_cast<uint8_t>(v.colours), static_cast<uint8_t>(v.colours >> 8));
}
// Pair k takes riderColours[2k] as primary and [2k+1] as secondary; exchanged swaps the two.
uint32_t PairColoured(const Vehicle& v, uint32_t image, int pair, bool exchanged = false) {
    const uint8_t a = v.riderColours[2 * pair], b = v.riderColours[2 * pair + 1];
    return exchanged ? Coloured(image, b, a) : Coloured(image, a, b);
}

// Pitch 0 and pitches 44 to 49 take the level branch of slot selection.
bool Level(uint8_t p) { return p == 0 || (p >= 44 && p <= 49); }

// The box of a record at the car's height; the image drawn as the parent.
PaintEntry* CarAdd(uint32_t image, const VehicleImageRecord& r, int16_t z) {
    // The box offset must be set before the add call, because the parent add reads it.
    gPaintBoxOffset = {r.offsetX, r.offsetY, static_cast<int16_t>(z + r.offsetZ)};
    return PaintAddImageAsParentWithBox(image, 0, 0, z, r.lengthX, r.lengthY, static_cast<int8_t>(r.height));
}
void ChildAdd(uint32_t image, const VehicleImageRecord& r, int16_t z) {
    PaintAddImageAsChild(image, 0, 0, z, r.lengthX, r.lengthY, static_cast<int8_t>(r.height));
}
void FixedAdd(uint32_t image, int8_t a, int8_t b, int16_t z, int16_t length, int8_t height) {
    gPaintBoxOffset = {a, b, static_cast<int16_t>(z + 1)};
    PaintAddImageAsParentWithBox(image, 0, 0, z, length, length, height);
}

// Riders are drawn only below zoom level 2 and only when at least one rider is assigned.
bool RidersShown(const Vehicle& v) { return PaintTargetZoom() < 2 && v.ridersAssigned > 0; }
// Pairs 0-3 while the riders fill them.
int RiderPairs(const Vehicle& v) {
    // One pair per two riders, rounded up and capped at 4; for 5 riders the loop steps 1, 2, 3 and
    // stops because 5 > 6 is false, giving 3.
    int pairs = 1;
    while (pairs < 4 && v.ridersAssigned > 2 * pairs) pairs++;
    return pairs;
}

// The head car of the train a car belongs to.
const Vehicle* TrainHeadOf(const Vehicle& v) {
    // A subtype-0 car is taken as its own head; any other car is found by walking each train's
    // chain, capped at 256 steps so a looped chain ends.
    if (v.subtype == 0) return &v;
    const Ride* ride = RideGet(v.ride);
    if (!ride) return nullptr;
    for (uint16_t head : ride->trainHeads) {
        int steps = 0;
        for (const Vehicle* c = VehicleGet(head); c != nullptr && steps < 256; c = VehicleGet(c->nextCar), steps++)
            if (c == &v) return VehicleGet(head);
    }
    return nullptr;
}
bool TrainFast(const Vehicle& v) {
    const Vehicle* head = TrainHeadOf(v);
    // The head's velocity is used, so every car of a train shows its effect at once.
    return head != nullptr && head->velocity > EffectSpeed;
}

uint32_t EffectFrame(const Vehicle& v) {
    // Eight frames for each of four view-relative headings, advancing every two ticks; direction
    // 24 with view rotation 1 gives (3+1)&3 = 0, and tick 13 gives frame 6.
    return 8 * (((v.direction >> 3) + gViewRotation) & 3) + ((gGameState.scenarioTicks >> 1) & 7);
}

// The effect is drawn as a child in the car's box.
void EffectNone(const Vehicle&, const VehicleImageRecord&, int16_t) {}
void EffectSplash(const Vehicle& v, const VehicleImageRecord& r, int16_t z) {
    // Splash appears only on water-splash track while subPosition is within 0x30 to 0x6F.
    if (VehicleTrackType(v) != TrackWaterSplash || v.subPosition < 0x30 || v.subPosition > 0x6F) return;
    if (TrainFast(v)) ChildAdd(ImageVehicleSplash + EffectFrame(v), r, z);
}
void Wake(const Vehicle& v, const VehicleImageRecord& r, int16_t z, uint32_t first) {
    // A wake needs pitch 0 and a direction that is a multiple of 8 out of 32.
    if (v.pitch != 0 || (v.direction & 7) != 0 || !TrainFast(v)) return;
    ChildAdd(first + EffectFrame(v), r, z);
}
void EffectWakeA(const Vehicle& v, const VehicleImageRecord& r, int16_t z) { Wake(v, r, z, ImageVehicleWakeA); }
void EffectWakeB(const Vehicle& v, const VehicleImageRecord& r, int16_t z) { Wake(v, r, z, ImageVehicleSplash); }

using EffectPainter = void (*)(const Vehicle&, const VehicleImageRecord&, int16_t);
// Car types not listed get no effect.
EffectPainter EffectOf(uint8_t carType) {
    switch (carType) {
    case 2: case 20: return EffectSplash;
    case 44: return EffectWakeA;
    case 45: return EffectWakeB;
    default: return EffectNone;
    }
}

uint16_t RestraintImage(const VehicleImageSet& set, int quadrant, uint8_t restraints) {
    // Three images per quadrant; (restraints - 0x40) >> 6 gives 0 to 2 for restraints 0x40 to
    // 0xFF, so restraints 0x80 in quadrant 2 reads header[First + 6 + 1]; callers reach here only
    // with restraints at or above 0x40.
    return set.header[VehicleImageRestraintFirst + 3 * (quadrant & 3) + ((restraints - 0x40) >> 6)];
}

void GenericPaint(Vehicle& v, int16_t z, uint8_t d32) {
    // d32 is one of 32 directions; d16 halves it to 16, and c is its quadrant from 0 to 3.
    const uint8_t d16 = d32 >> 1, c = d16 >> 2;
    const VehicleImageSet& set = VehicleImageTableGet(v.carType);
    const uint16_t flags = CarTypeFlagsTable[v.carType].flags;
    bool restraint = false;
    int slot = VehicleSlotSelect(v.pitch, v.bank, d16, v.restraints, &restraint);
    if (slot >= VehicleImageSlotCount) slot = d16;  // a pose beyond every table (a damaged save)
    const VehicleImageRecord& r = set.records[slot];
    // A restraint image replaces the record image and takes no swing frame.
    uint32_t image = restraint ? RestraintImage(set, c, v.restraints) : r.image + v.swingFrame;
    if (flags & CarFlagAnimated) image += v.animationFrame;
    CarAdd(CarColoured(v, image), r, z);

    // Rider images follow the car image at multiples of this stride; a stride of 0 means the set
    // has none.
    const uint16_t stride = set.header[VehicleImageRiderStride];
    if (RidersShown(v) && stride != 0) {
        const int pairs = RiderPairs(v);
        for (int k = 0; k < pairs; k++) {
            // Pair k sits at (k+1) strides past the final car image, so with stride 8 pair 0 is at
            // +8 and pair 2 at +24.
            uint32_t rider = image + static_cast<uint32_t>((k + 1) * stride);
            // Only the first pair animates; frame 1 adds just the base, and frame 3 adds the base
            // plus two steps.
            if (k == 0 && (flags & CarFlagAnimatedAlt) && v.animationFrame > 0)
                rider += set.header[VehicleImageRiderAnimationBase] +
                         (v.animationFrame - 1u) * set.header[VehicleImageRiderAnimationStep];
            ChildAdd(PairColoured(v, rider, k), r, z);
        }
    }
    // The effect goes in last, as a child of the car's box.
    EffectOf(v.carType)(v, r, z);
}

// Sixteen spin frames, turned four per view rotation; spinAngle 0xC0 under rotation 2 gives (12 +
// 8) & 15 = 4.
uint8_t SpinFrame(const Vehicle& v) { return static_cast<uint8_t>(((v.spinAngle >> 4) + 4 * gViewRotation) & 15); }

void SpinningPaint(Vehicle& v, int16_t z, uint8_t d32) {
    uint8_t d16 = d32 >> 1;
    const uint8_t s16 = SpinFrame(v), spin = s16 & 3;
    const VehicleImageSet& set = VehicleImageTableGet(v.carType);
    const uint8_t p = v.pitch;
    // Pitches 5-8 and 53-55 pair with 1-4 and 50-52 in the switch and turn the direction by half
    // of 16.
    if ((p >= 5 && p <= 8) || (p >= 53 && p <= 55)) d16 ^= 8;
    int slot = spin;
    bool restraint = false;
    switch (p) {
    // Most pitches take four spin frames per quadrant, picked by d16 & 12; pitch 2/6 instead keeps
    // four for each of the 16 directions.
    case 1: case 5: slot = 4 + (d16 & 12) + spin; break;
    case 2: case 6: slot = 0x34 + 4 * d16 + spin; break;
    case 3: case 7: slot = ((d16 & 2) ? 0x94 : 0x14) + (d16 & 12) + spin; break;
    case 4: case 8: slot = 0x24 + (d16 & 12) + spin; break;
    case 50: case 53: slot = 0x74 + (d16 & 12) + spin; break;
    case 51: case 54: slot = 0x84 + (d16 & 12) + spin; break;
    case 52: case 55: slot = 0xA4 + (d16 & 12) + spin; break;
    default:
        // Level cars show restraints only at 0x40 or more, choosing the image by spin quadrant
        // rather than direction.
        if (v.restraints >= 0x40) {
            restraint = true;
            slot = 0;
        }
        break;
    }
    const VehicleImageRecord& r = set.records[slot];
    const uint32_t image = restraint ? RestraintImage(set, s16 >> 2, v.restraints) : r.image;
    CarAdd(CarColoured(v, image), r, z);
    const uint16_t s = set.header[VehicleImageRiderStride];
    if (RidersShown(v) && s != 0) {
        // The pairs take the strides +1 and +2, swapped when s16 bit 2 is set; for s16 = 5, pair 0
        // is at +2s unexchanged and pair 1 at +s exchanged.
        ChildAdd(PairColoured(v, image + s + ((s16 & 4) ? s : 0), 0, (s16 & 8) != 0), r, z);
        // The second pair is drawn only with more than two riders.
        if (v.ridersAssigned > 2) {
            const bool exchanged = (s16 & 12) == 4 || (s16 & 12) == 8;
            ChildAdd(PairColoured(v, image + s + ((s16 & 4) ? 0 : s), 1, exchanged), r, z);
        }
    }
    EffectOf(v.carType)(v, r, z);
}

void RapidsBoatPaint(Vehicle& v, int16_t z, uint8_t d32) {
    uint8_t d16 = d32 >> 1;
    const uint8_t s16 = SpinFrame(v), spin = s16 & 3;
    const VehicleImageSet& set = VehicleImageTableGet(v.carType);
    if (v.pitch == 5 || v.pitch == 6) d16 ^= 8;
    int slot = spin;
    // Pitch 1/5 uses slots 4-19 and pitch 2/6 uses slots from 0x14; any other pitch uses slot 0 to
    // 3 by spin alone.
    if (v.pitch == 1 || v.pitch == 5) slot = 4 + (d16 & 12) + spin;
    if (v.pitch == 2 || v.pitch == 6) slot = 0x14 + (d16 & 12) + spin;
    const VehicleImageRecord& r = set.records[slot];
    CarAdd(CarColoured(v, r.image), r, z);
    const uint16_t s = set.header[VehicleImageRiderStride];
    if (RidersShown(v) && s != 0) {
        // Pairs face half, quarter and three-quarter turns from the first; for s16 = 6 and k = 1,
        // (6 + 8) >> 2 = 3 gives seat 4, at image + 4s.
        static constexpr uint8_t Turn[4] = {0, 8, 4, 12};
        const int pairs = RiderPairs(v);
        for (int k = 0; k < pairs; k++) {
            const uint32_t seat = 1u + (((s16 + Turn[k]) >> 2) & 3);
            ChildAdd(PairColoured(v, r.image + s * seat, k), r, z);
        }
    }
    EffectOf(v.carType)(v, r, z);
}

// Tower and belly cage: each restraint stage has its pair of images.
void WhoaBellyPaint(Vehicle& v, int16_t z, uint8_t d32) {
    // stage is the top two bits of restraints, from 0 to 3.
    const uint8_t stage = v.restraints >> 6, c = (d32 >> 1) >> 2;
    // Odd images go in a narrow 2 by 2 box and even ones in a 16 by 16 box, both 41 high.
    FixedAdd(CarColoured(v, ImageWhoaBellyFirst + 1 + 2u * stage), -11, -11, z, 2, 41);
    FixedAdd(CarColoured(v, ImageWhoaBellyFirst + 2u * stage), -5, -5, z, 16, 41);
    if (!RidersShown(v)) return;
    // Stage 3 seats riders as stage 2 does.
    const uint8_t seated = stage == 3 ? 2 : stage;
    // ChildAdd reads only the lengths and height of this record.
    const VehicleImageRecord box{0, -5, -5, 1, 16, 16, 41};
    const int pairs = RiderPairs(v);
    // For c = 1, k = 2 and seated 1, 3*3 | 1 = 9 gives ImageWhoaBellyFirst + 17.
    for (int k = 0; k < pairs; k++)
        ChildAdd(PairColoured(v, ImageWhoaBellyFirst + 8 + ((3u * ((c + k) & 3)) | seated), k), box, z);
}

void RotatingCabinPaint(Vehicle& v, int16_t z, uint8_t d32) {
    const uint8_t stage = v.restraints >> 6, c = (d32 >> 1) >> 2;
    uint32_t image = ImageRotatingCabinFirst;
    // Stage 0 animates with two images per frame; otherwise only quadrants 1 and 2 change image,
    // and stage 2 in quadrant 2 gives First + 0x1C + 4 - 6 = First + 0x1A.
    if (stage == 0) image += 2u * v.animationFrame;
    else if (c != 0 && c != 3) image = ImageRotatingCabinFirst + 0x1C + 2u * stage - (c == 1 ? 0 : 6);
    FixedAdd(CarColoured(v, image), -11, -11, z, 2, 41);
    FixedAdd(CarColoured(v, image + 1), -5, -5, z, 16, 41);
}

void NonePaint(Vehicle&, int16_t, uint8_t) {}

using CarPainter = void (*)(Vehicle&, int16_t, uint8_t);
// Listed types draw nothing, as does any type at or past CarTypeCount, which keeps the table
// lookups inside their range.
CarPainter PainterOf(uint8_t carType) {
    switch (carType) {
    case 7: return SpinningPaint;
    case 31: return WhoaBellyPaint;
    case 34: return RotatingCabinPaint;
    case 44: return RapidsBoatPaint;
    case 47: case 48: case 49: case 50: case 51: case 52: case 53: case 54: case 58: case 59: return NonePaint;
    default: return carType < CarTypeCount ? GenericPaint : NonePaint;
    }
}

}  // namespace

// cardinal means d16 is a multiple of 4; on level track bank 1 at d16 4 gives 0x51, at d16 5 gives
// 0x17D, and banks of 5 or more take four slots each from 0xBC.
int VehicleSlotSelect(uint8_t p, uint8_t b, uint8_t d16, uint8_t restraints, bool* restraint) {
    d16 &= 15;
    const int c = d16 >> 2;
    const bool cardinal = (d16 & 3) == 0;
    *restraint = false;
    if (Level(p)) {
        switch (b) {
        case 0:
            *restraint = restraints >= 0x40 && cardinal;
            return d16;
        case 1: return cardinal ? 0x50 + c : 0x17C + c;
        case 2: return 0x30 + d16;
        case 3: return cardinal ? 0x54 + c : 0x180 + c;
        case 4: return 0x40 + d16;
        default: return 0xBC + 4 * (b - 5) + c;
        }
    }
    if (b == 0) {
        if (p >= 50) {
            // Indexes 2 and 6 are skipped, and the order of the two steps matters: pitch 52 gives
            // v 3, pitch 55 gives 5, then 6, then 7.
            int v = p - 50;
            if (v >= 5) v++;
            if (v >= 2) v++;
            return 0x14C + 4 * v + c;
        }
        if (cardinal) {
            // Pitches 1-8 take eight slots per quadrant, so pitch 3 in quadrant 2 gives 0x10 + 16
            // + 2 = 0x22.
            if (p <= 8) return 0x10 + 8 * c + (p - 1);
            if (p <= 23) return 0x80 + 4 * (p - 9) + c;
            return 0xE4 + 4 * (p - 24) + c;
        }
        if (p == 3) return 0x154 + c;
        if (p == 7) return 0x164 + c;
        // Off-cardinal directions take three slots per quadrant for d16 & 3 from 1 to 3; pitch 2
        // at d16 6 gives 0x68 + 3 + 2 - 1 = 0x6C.
        const int t = p == 2 ? 0x68 : p == 6 ? 0x74 : p == 4 ? 0x134 : 0x140;
        return t + 3 * c + (d16 & 3) - 1;
    }
    // Pitched and banked cars add 8 unless pitch is 1 or 50, and 4 unless bank is 1.
    if (cardinal) return 0x58 + c + (p != 1 ? 8 : 0) + (b != 1 ? 4 : 0);
    return 0x16C + c + (p != 50 ? 8 : 0) + (b != 1 ? 4 : 0);
}

void VehiclePaint(Sprite& sprite, int16_t, int16_t, int16_t z, uint8_t direction) {
    Vehicle* car = SpriteAsVehicle(sprite);
    if (car == nullptr) return;
    Vehicle& v = *car;
    // Wrecks of every car type draw one image chosen by animationFrame, in a 1 by 1 box.
    if (v.spriteFlags & VehicleSpriteFlagWreck) {
        gPaintBoxOffset = {0, 0, static_cast<int16_t>(z + 2)};
        PaintAddImageAsParentWithBox(ImageVehicleWreck + v.animationFrame, 0, 0, z, 1, 1, 0);
        return;
    }
    // The direction is masked to 0-31 before the car's painter is chosen.
    PainterOf(v.carType)(v, z, direction & 31);
}
