// The running and screaming sounds of trains: up to six candidate trains in
// the sound view, each bound to a slot with two sounds that fade in and out.
#include <algorithm>
#include "engine/Settings.h"
#include "game/TickSounds.h"
#include "engine/SpriteStore.h"
#include "engine/SpriteListWalk.h"
#include "render/Screen.h"
#include "rides/RideTables.h"
#include "rides/VehicleRecord.h"
#include "ui/GameSound.h"
#include "ui/SoundBackend.h"
#include "ui/SoundState.h"
#include "render/Viewport.h"
#include "ui/Window.h"

namespace {
// At most six trains are gathered per update; any further train in view gets no sound that tick.
constexpr int CandidateMax = 6;
// Drop is taken off the volume factor. A train below ground aims for the full 48, and the drop
// moves toward its target by 4 per update, so going underground fades over 12 updates.
constexpr uint8_t DropFull = 48;
constexpr uint8_t DropStep = 4;
// Floor for a part's computed volume.
constexpr int32_t VolumeSilent = -10000;

// A fixed array plus a count. CandidateAdd fills it in order and stops at six.
struct Gathered {
    VehicleSoundCandidate list[CandidateMax];
    int count;
};

// Any id at or past SoundIdCount means the car has no sound there.
bool HasSound(uint8_t id) { return id < SoundIdCount; }

// A train head is added only if it has at least one sound, a placed box, and a box that overlaps
// the view. The main view widens the test by a quarter of its width on every side, so trains just
// off screen are heard.
void CandidateAdd(Gathered& g, const Vehicle& head, const SoundView& view) {
    if (g.count >= CandidateMax) return;
    if (!HasSound(head.sound1Id) && !HasSound(head.sound2Id)) return;
    if (head.boxLeft == SpriteLocationNull) return;
    const Viewport& v = *view.viewport;
    const int32_t margin = view.window->windowClass == WindowClassMainView ? v.viewWidth / 4 : 0;
    const int32_t left = v.viewX, top = v.viewY, right = v.viewX + v.viewWidth, bottom = v.viewY + v.viewHeight;
    if (!(left - margin < head.boxRight && top - margin < head.boxBottom && right + margin >= head.boxLeft &&
          bottom + margin >= head.boxTop))
        return;
    // Screen point of the box centre: map position less the view origin, shifted by zoom, plus the
    // viewport's screen position. For example, box 100..200 with viewX 0, zoom 1 and screenX 10
    // gives (150 >> 1) + 10 = 85.
    const int32_t cx = ((((head.boxLeft + head.boxRight) / 2) - v.viewX) >> v.zoom) + v.screenX;
    const int32_t cy = ((((head.boxTop + head.boxBottom) / 2) - v.viewY) >> v.zoom) + v.screenY;
    // Car types outside the table fall back to entry 0.
    const CarTypeSoundEntry& sounds = CarTypeSoundTable[head.carType < CarTypeCount ? head.carType : 0];
    int64_t velocity = head.velocity;
    if (sounds.mixerFlag & 1) velocity *= 2;
    if (velocity < 0) velocity = -velocity;
    // Pitch rises from 11025 with speed, which is doubled for mixer flag 1 and taken as its
    // absolute value first. For example, velocity 65536 with pitch 0 gives 11025 + ((2048 * 5512)
    // >> 14) = 11025 + 689 = 11714.
    const int64_t frequency = 11025 + (((velocity >> 5) * 5512) >> 14) + head.soundPitch * 16;
    VehicleSoundCandidate& c = g.list[g.count++];
    c.sprite = head.index;
    c.panX = static_cast<int16_t>(std::clamp(SoundScreenPan(cx, gScreenSize.width), -32768, 32767));
    c.panY = static_cast<int16_t>(std::clamp(SoundScreenPan(cy, gScreenSize.height), -32768, 32767));
    c.frequency = static_cast<uint16_t>(std::clamp<int64_t>(frequency, 100, 0xFFFF));
    // A head below the ground height at its point targets full drop; otherwise it targets none.
    c.targetDrop = head.z < SoundGroundZ(head.x, head.y) ? DropFull : 0;
}

// Volume factor along one screen axis from the pan. It is a full 255 within 2048 of the centre,
// then falls by one for every 4 units, reaching 0 at 3072. For example, a pan of 2560 gives 512 >>
// 2 = 128.
int32_t AxisFactor(int32_t pan) {
    const int32_t p = std::min(pan < 0 ? -pan : pan, 4095);
    if (p <= 2048) return 255;
    return std::clamp((1024 - (p - 2048)) >> 2, 0, 255);
}

// A train keeps the slot it already has. Otherwise it takes the first free slot among the first
// vehicleSoundSlots, capped at VehicleSoundSlotCount. A new slot starts at full drop with both
// parts empty, so the train fades in. Returns null when no slot is free.
VehicleSoundSlot* SlotFor(uint16_t sprite) {
    for (VehicleSoundSlot& s : gSound.slots)
        if (s.sprite == sprite) return &s;
    const int m = std::min<int>(gGameSettings.vehicleSoundSlots, VehicleSoundSlotCount);
    for (int i = 0; i < m; i++) {
        VehicleSoundSlot& s = gSound.slots[i];
        if (s.sprite != SoundFree) continue;
        s.sprite = sprite;
        s.drop = DropFull;
        s.part[0].id = s.part[1].id = SoundFree;
        return &s;
    }
    return nullptr;
}

// One of the slot's two sounds: started, changed or released to match the car.
void PartUpdate(VehicleSoundPart& part, uint8_t id, uint8_t volumeByte, int32_t f, int32_t pan, uint16_t frequency,
                bool ownFrequency) {
    const SoundBackend& b = *gSoundBackend;
    if (!HasSound(id)) {
        if (part.id != SoundFree) b.effectRelease(part.effect);
        part.id = SoundFree;
        return;
    }
    // The volume is the car's volume byte times the factor, divided by 8, less 8191, and never
    // below VolumeSilent. For example, byte 255 and factor 255 give 8128 - 8191 = -63.
    const int32_t volume = std::max(((volumeByte * f) >> 3) - 8191, VolumeSilent);
    const int32_t panOut = SoundPanOut(pan);
    // The second part passes 0 and keeps its own frequency; the first follows the train's speed.
    const uint16_t wanted = ownFrequency ? 0 : frequency;
    // A changed id releases any old effect and starts the new one at the current settings, which
    // become the part's recorded state.
    if (part.id != id) {
        if (part.id != SoundFree) b.effectRelease(part.effect);
        b.effectCreate(id, part.effect, SoundControlsPanVolume, 1);
        b.effectPlay(part.effect, SoundLoopTable[id], volume, panOut, wanted);
        part.id = id;
        part.volume = static_cast<int16_t>(volume);
        part.pan = static_cast<int16_t>(pan);
        part.frequency = wanted;
        return;
    }
    // On an unchanged id only the settings that differ from the recorded ones are sent to the
    // backend.
    if (part.volume != volume) b.effectSetVolume(part.effect, volume);
    part.volume = static_cast<int16_t>(volume);
    // Pan changes reach the backend only with stereo on, while the recorded pan follows the train
    // either way.
    if (part.pan != pan && gGameSettings.stereo) b.effectSetPan(part.effect, panOut);
    part.pan = static_cast<int16_t>(pan);
    if (!ownFrequency && part.frequency != wanted) b.effectSetFrequency(part.effect, wanted);
    part.frequency = wanted;
}
}  // namespace

void VehicleSoundsUpdate() {
    // Nothing runs without an open device, while sound is paused, or with sound off.
    if (!SoundDeviceOpenNow() || gSound.pauseCount != 0 || !gSound.on) return;
    const SoundView view = SoundViewFind();
    if (!view.viewport) return;
    // Each zoom step takes 35 off every train's volume factor.
    const int32_t attenuation = view.viewport->zoom * 35;
    Gathered g{};
    // Trains of several cars first, then single cars.
    for (int pass = 0; pass < 2 && g.count < CandidateMax; pass++) {
        for (const Vehicle& head : SpriteListWalk<Vehicle>(SpriteListTrainHeads)) {
            // A head with no next car is a single car. Pass 0 takes trains of several cars and
            // pass 1 single cars, so longer trains win the six places.
            const bool single = head.nextCar == SpriteIndexNone;
            if (single == (pass == 1)) CandidateAdd(g, head, view);
        }
    }
    const SoundBackend& b = *gSoundBackend;
    // Slots whose train was not gathered this update are freed and their sounds released before
    // any slot is handed out below. This way a train that left the view frees its slot for one
    // entering it.
    for (VehicleSoundSlot& slot : gSound.slots) {
        if (slot.sprite == SoundFree) continue;
        bool wanted = false;
        for (int i = 0; i < g.count; i++) wanted |= g.list[i].sprite == slot.sprite;
        if (wanted) continue;
        for (VehicleSoundPart& part : slot.part) {
            if (part.id != SoundFree) b.effectRelease(part.effect);
            part.id = SoundFree;
        }
        slot.sprite = SoundFree;
    }
    for (int i = 0; i < g.count; i++) {
        const VehicleSoundCandidate& c = g.list[i];
        // The factor is the weaker of the two axes less the zoom attenuation. A centred train at
        // zoom 2 gets 255 - 70 = 185.
        int32_t f = std::max(std::min(AxisFactor(c.panX), AxisFactor(c.panY)) - attenuation, 0);
        VehicleSoundSlot* slot = SlotFor(c.sprite);
        if (!slot) continue;
        // The drop moves 4 toward its target per update. For example, a new slot at 48 heading for
        // 0 is fully faded in after 12 updates.
        if (slot->drop < c.targetDrop) slot->drop = static_cast<uint8_t>(slot->drop + DropStep);
        else if (slot->drop > c.targetDrop) slot->drop = static_cast<uint8_t>(slot->drop - DropStep);
        f = std::max(f - slot->drop, 0);
        // The head is looked up again for its current sound ids and volumes; a missing sprite
        // skips the update.
        const Vehicle* head = VehicleGet(c.sprite);
        if (!head) continue;
        // Both parts take only the horizontal pan.
        PartUpdate(slot->part[0], head->sound1Id, head->sound1Volume, f, c.panX, c.frequency, false);
        PartUpdate(slot->part[1], head->sound2Id, head->sound2Volume, f, c.panX, c.frequency, true);
    }
}
