// The game's sound: the device, the effect channels, positioned plays, the
// sound switch and pausing, and the stop steps of every kind of sound.
#include "ui/GameSound.h"
#include <algorithm>
#include <cstdio>
#include <cstring>
#include "engine/DataFiles.h"
#include "engine/MapElementStore.h"
#include "engine/Settings.h"
#include "render/Screen.h"
#include "ui/SoundBackend.h"
#include "ui/SoundState.h"
#include "render/Viewport.h"
#include "ui/Window.h"
#include "zpk/WaveFile.h"

namespace {
// Keeps all sound state in the global gSound record and reaches the platform only through the
// gSoundBackend table. SoundInit picks the device whose saved 16-byte id matches, or device 0
// otherwise. SoundSelectDevice opens that device, the effect bank and the preloaded effects, and
// tries to start streams. SoundShutdown runs every stop step, then releases everything. One-shot
// effects take the first free channel within the quality limit, and SoundChannelsUpdate frees each
// channel once its effect stops playing. Map-positioned effects take their pan and volume from the
// sound viewport. Each stop step checks that the device or streams are open and marks its records
// free, so calling it again finds nothing to release.
SoundState SoundStateFresh() {
    SoundState s{};
    s.deviceIndex = -1;
    s.on = true;
    for (SoundChannel& c : s.channels) c.id = SoundFree;
    for (VehicleSoundSlot& v : s.slots) v.sprite = SoundFree;
    for (RideMusicStreamRecord& r : s.musicStreams) r.ride = 0xFF;
    s.rainVolume = s.crowdVolume = VolumeStateNotPlaying;
    s.thunderState[0] = s.thunderState[1] = ThunderFree;
    s.randomState = 0x2545F491u;
    return s;
}
}  // namespace

// Built at static initialisation, so the device index reads -1 (closed) and sound is on before
// SoundInit runs.
SoundState gSound = SoundStateFresh();

void SoundStateReset() {
    // A device left open is closed through its back end, so that nothing it
    // holds is lost with the record.
    SoundShutdown();
    gSound = SoundStateFresh();
}

// Per-id offsets added to the positioned volume in SoundPlayAtMapPosition. Negative entries make
// that effect quieter, on the same scale as VolumeSilent.
const int32_t SoundBaseVolumeTable[SoundIdCount] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -400,                       // 0-13
    0, 0, 0, 0, 0, 0, -1000, 0, -800, -1700, -700, -700, -700, -700,  // 14-27
    0, 0, 0, 0, 0, 0, -700, 0, -1000, 0, 0, 0, 0, -900, -900, -900,   // 28-43
    0, -600, -700, -700,                                               // 44-47
};
const uint8_t SoundLoopTable[SoundIdCount] = {
    1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0,
    0, 0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
};
// The preload loop in SoundSelectDevice counts with sizeof, so this pins that size at 17.
static_assert(sizeof(SoundPreloadIds) == 17);

// The length field is what StyleLength falls back to when a style's file cannot be opened or read
// as a wave file.
const RideMusicStyle RideMusicStyleTable[RideMusicStyleTableCount] = {
    {8139054, 1378, 4},   {7796656, 1378, 5},   {15787850, 1378, 6},  {15331658, 1378, 7},
    {17503414, 1378, 8},  {7005802, 1378, 9},   {10111806, 1378, 10}, {7023288, 1378, 11},
    {11390590, 1378, 12}, {3373390, 1378, 13},  {20783042, 1378, 14}, {10009312, 1378, 15},
    {7011306, 1378, 16},  {1244886, 689, 17},   {0xFFFFFFFF, 1378, 21},
};
// Filled once per style by SoundInit.
uint32_t gRideMusicStyleLength[RideMusicStyleTableCount];

namespace {
constexpr uint32_t SoundRate = 22050;
constexpr int32_t VolumeSilent = -10000;
constexpr int32_t PanLimit = 10000;
constexpr int32_t MuffleShift = 10;
}  // namespace

// The screen maps to 0..65536, and subtracting the middle and shifting by 4 gives -2048..2048. For
// example, with a width of 640, x 0 gives -2048, x 320 gives 0 and x 640 gives 2048. The width is
// floored at 64, so a zero width never divides.
int32_t SoundScreenPan(int32_t p, int32_t size) {
    // 64 bits: p x 65536 leaves 32 bits for a point far off the screen.
    const int64_t scaled = static_cast<int64_t>(p) * 65536 / std::max(size, 64);
    const int64_t pan = (scaled - 32768) >> 4;
    return static_cast<int32_t>(std::clamp<int64_t>(pan, INT32_MIN, INT32_MAX));
}

// With stereo off every sound is centred. Otherwise the pan is limited to ±10000.
int32_t SoundPanOut(int32_t pan) { return gGameSettings.stereo ? std::clamp(pan, -PanLimit, PanLimit) : 0; }

uint32_t SoundRandomNext() {
    // xorshift32: thunder and lightning only; the park's random source is untouched.
    uint32_t x = gSound.randomState;
    // Seeded nonzero in SoundStateFresh. A xorshift step never turns a nonzero state into 0, so
    // the sequence never sticks.
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return gSound.randomState = x;
}

int32_t SoundGroundZ(int32_t x, int32_t y) {
    // The z of the tile's land surface element.
    for (const MapElement* e = MapGetTileElements(x, y); e; ++e) {
        // Free elements are skipped. Base height is scaled by 4 into the z units the callers
        // compare against.
        if (e->typeDirection != MapElementFree && MapElementTypeOf(*e) == MapElementTypeSurface) return e->baseHeight * 4;
        if (MapElementRunEnds(e)) break;
    }
    // No surface gives INT32_MIN. No z can beat that in the muffle test, so such a sound is never
    // muffled.
    return INT32_MIN;
}

// A device index of -1 means no device is open.
bool SoundDeviceOpenNow() { return gSound.deviceIndex != -1; }
int32_t SoundDeviceIndexGet() { return gSound.deviceIndex; }

SoundView SoundViewFind() {
    // Scans from the last used window slot down to gWindows and returns the first window whose
    // viewport carries the sound flag, or an empty SoundView if none does.
    for (Window* w = gWindowNextSlot; w > gWindows;) {
        --w;
        if (w->viewport && (w->viewport->flags & ViewFlagSoundViewport)) return SoundView{w, w->viewport};
    }
    return SoundView{};
}

void SoundSelectDevice(int32_t device) {
    const SoundBackend& b = *gSoundBackend;
    // Whatever was open is shut and every slot and channel is marked free, even when the new
    // device is negative and sound stays off.
    SoundShutdown();
    for (VehicleSoundSlot& v : gSound.slots) v.sprite = SoundFree;
    for (SoundChannel& c : gSound.channels) c.id = SoundFree;
    if (device < 0) return;
    // Opens with 2 channels, 22050 Hz and 16 bits.
    if (!b.deviceOpen(0, static_cast<uint32_t>(device), 2, SoundRate, 16)) return;
    // If the bank fails to open, the device is closed again, so the device index stays -1.
    if (!b.bankOpen(DataFileGetPath(DataFileSoundEffects))) {
        b.deviceClose();
        return;
    }
    for (size_t i = 0; i < sizeof SoundPreloadIds; i++)
        b.effectCreate(SoundPreloadIds[i], gSound.preloaded[i], SoundControlsPanVolume, 1);
    // The index is set only after the device, bank and preloaded effects are in place.
    gSound.deviceIndex = device;
    // The 16-byte id is saved so SoundInit can find the same device later by id, even if its index
    // changes.
    if (const uint8_t* id = b.deviceId(static_cast<uint32_t>(device))) {
        std::memcpy(gGameSettings.soundDeviceId, id, sizeof gGameSettings.soundDeviceId);
        gGameSettings.soundDeviceChosen = 1;
        SettingsSave();
    }
    // If streams fail to start, streamsOn stays false. Effects still play, and every stream-based
    // stop step returns early.
    if (b.streamsStart()) {
        gSound.streamsOn = true;
        for (RideMusicStreamRecord& r : gSound.musicStreams) r.ride = 0xFF;
    }
}

// The data length of a style's installed file, or the table's when it is
// not a wave file we can read; 0 for a placeholder.
static uint32_t StyleLength(int style) {
    const RideMusicStyle& s = RideMusicStyleTable[style];
    const char* path = DataFileGetPath(s.dataFile);
    uint8_t head[4];
    FILE* f = std::fopen(path, "rb");
    if (!f) return s.length;
    const size_t got = std::fread(head, 1, 4, f);
    std::fclose(f);
    // A file beginning with the four-byte placeholder marker counts as length 0.
    if (got == 4 && std::memcmp(head, "xxxx", 4) == 0) return 0;
    // The title tune only ever loops; the ride tunes end where their file ends.
    if (style == RideMusicStyleTitle) return s.length;
    WaveFile wave;
    if (WaveFileOpen(path, wave) != WaveOk) return s.length;
    // The data size is capped by the bytes actually left after the data start. For example, a data
    // size of 1000 with file length 900 and data start 44 gives 856.
    const uint32_t length = WaveDataSeekFrom(wave, 0) ? std::min(wave.dataSize, wave.fileLength - wave.dataStart) : s.length;
    WaveFileClose(wave);
    return length;
}

void SoundInit() {
    const SoundBackend& b = *gSoundBackend;
    // Device 0 is used when no choice was saved or no device id matches.
    int32_t device = 0;
    if (gGameSettings.soundDeviceChosen) {
        for (uint32_t i = 0; i < b.deviceCount(); i++) {
            const uint8_t* id = b.deviceId(i);
            if (id && std::memcmp(id, gGameSettings.soundDeviceId, 16) == 0) {
                device = static_cast<int32_t>(i);
                break;
            }
        }
    }
    SoundSelectDevice(device);
    // Lengths are measured whether or not a device opened.
    for (int style = 0; style < RideMusicStyleTableCount; style++) gRideMusicStyleLength[style] = StyleLength(style);
}

// The stop steps run first because they test the device index and streamsOn. Clearing those flags
// earlier would make the vehicle and weather steps return without releasing anything.
void SoundShutdown() {
    if (!SoundDeviceOpenNow()) return;
    const SoundBackend& b = *gSoundBackend;
    WeatherSoundsStop();
    CrowdSoundStop();
    TitleMusicStop();
    VehicleSoundsStopAll();
    RideMusicStopAll();
    if (gSound.streamsOn) {
        gSound.streamsOn = false;
        b.streamsStop();
    }
    for (SoundChannel& c : gSound.channels) {
        b.effectRelease(c.effect);
        c.id = SoundFree;
    }
    for (SoundEffect& e : gSound.preloaded) b.effectRelease(e);
    b.bankClose();
    b.deviceClose();
    gSound.deviceIndex = -1;
}

void SoundToggle() {
    gSound.on = !gSound.on;
    if (gSound.on) return;
    WeatherSoundsStop();
    VehicleSoundsStopAll();
    RideMusicStopAll();
    CrowdSoundStop();
    TitleMusicStop();
}

bool SoundIsOn() { return gSound.on; }

void SoundPause() {
    // Only the first of nested pauses stops anything; later pauses only raise the count. Unlike
    // SoundToggle, title music keeps playing.
    if (++gSound.pauseCount != 1) return;
    WeatherSoundsStop();
    VehicleSoundsStopAll();
    RideMusicStopAll();
    CrowdSoundStop();
}

void SoundResume() {
    // The count never drops below 0. Nothing is restarted here.
    if (gSound.pauseCount > 0) gSound.pauseCount--;
}

void SoundChannelsUpdate() {
    if (!SoundDeviceOpenNow()) return;
    const SoundBackend& b = *gSoundBackend;
    for (SoundChannel& c : gSound.channels) {
        // A channel still playing is kept. A finished channel is released and freed for
        // ChannelPlay to reuse.
        if (c.id == SoundFree || b.effectIsPlaying(c.effect)) continue;
        b.effectRelease(c.effect);
        c.id = SoundFree;
    }
}

namespace {
// Takes a free channel among those the quality setting allows and plays once.
void ChannelPlay(uint8_t id, int32_t volume, int32_t pan) {
    const SoundBackend& b = *gSoundBackend;
    // The setting is capped at SoundChannelCount. When every allowed channel is busy, the sound is
    // dropped.
    const int n = std::min<int>(gGameSettings.effectChannels, SoundChannelCount);
    for (int i = 0; i < n; i++) {
        SoundChannel& c = gSound.channels[i];
        if (c.id != SoundFree) continue;
        c.id = id;
        b.effectCreate(id, c.effect, SoundControlsPanVolume, 1);
        b.effectPlay(c.effect, 0, volume, SoundPanOut(pan), 0);
        return;
    }
}
}  // namespace

void SoundPlayPanned(uint8_t soundId, int32_t screenX) {
    if (!gSound.on || soundId >= SoundIdCount) return;
    // Volume 0 is the loudest; positioned sounds subtract from it.
    ChannelPlay(soundId, 0, SoundScreenPan(screenX, gScreenSize.width));
}

void SoundPlayCentred(uint8_t soundId) {
    if (!gSound.on || soundId >= SoundIdCount) return;
    // Pan 0 places the sound in the centre.
    ChannelPlay(soundId, 0, 0);
}

void SoundPlayAtMapPosition(uint8_t soundId, int32_t x, int32_t y, int32_t z) {
    if (!gSound.on || soundId >= SoundIdCount) return;
    // Below ground: muffled, from zoom 1 on silent.
    // Off the map there is no ground: the ground's z is then the lowest int, so
    // the margin goes on the sound's side.
    const int32_t shift = SoundGroundZ(x, y) > z + 5 ? MuffleShift : 0;
    const ViewPoint p = ViewProject(x, y, z, gViewRotation);
    const SoundView view = SoundViewFind();
    if (!view.viewport) return;
    const Viewport& v = *view.viewport;
    // A point outside the viewport's view rectangle plays nothing.
    if (p.x < v.viewX || p.x >= v.viewX + v.viewWidth || p.y < v.viewY || p.y >= v.viewY + v.viewHeight) return;
    // The offset into the view is scaled down by zoom. For example, 400 view units at zoom 1 is
    // 200 pixels from the viewport's screen x.
    const int32_t screenX = ((p.x - v.viewX) >> v.zoom) + v.screenX;
    // A multiplication: the step is a shift of a negative value.
    const int32_t volume = (-(v.zoom * 1024) - 1) * (1 << shift) + 1 + SoundBaseVolumeTable[soundId];
    // For example, zoom 1 unmuffled gives (-1025)*1 + 1 = -1024 plus the base offset. Zoom 0
    // muffled gives -1024 + 1 = -1023. Zoom 1 muffled gives -1049599, which is below VolumeSilent,
    // so no channel is taken.
    if (volume < VolumeSilent) return;
    ChannelPlay(soundId, volume, SoundScreenPan(screenX, gScreenSize.width));
}

void VehicleSoundsStopAll() {
    if (!SoundDeviceOpenNow()) return;
    const SoundBackend& b = *gSoundBackend;
    for (VehicleSoundSlot& s : gSound.slots) {
        if (s.sprite == SoundFree) continue;
        // Each in-use part's effect is released, and every part is marked free.
        for (VehicleSoundPart& part : s.part) {
            if (part.id != SoundFree) b.effectRelease(part.effect);
            part.id = SoundFree;
        }
        s.sprite = SoundFree;
    }
}

void RideMusicStopAll() {
    if (!gSound.streamsOn) return;
    for (int i = 0; i < RideMusicStreamCount; i++) {
        RideMusicStreamRecord& r = gSound.musicStreams[i];
        if (r.ride == 0xFF) continue;
        // Stream channel numbers are the record indices, so record i stops channel i.
        gSoundBackend->streamStop(static_cast<uint32_t>(i));
        r.ride = 0xFF;
    }
}

void WeatherSoundsStop() {
    if (!SoundDeviceOpenNow()) return;
    const SoundBackend& b = *gSoundBackend;
    // Rain and both thunder effects are released only while in use, then all three records are
    // marked free.
    if (gSound.rainVolume != VolumeStateNotPlaying) b.effectRelease(gSound.rain);
    for (int i = 0; i < 2; i++)
        if (gSound.thunderState[i] != ThunderFree) b.effectRelease(gSound.thunder[i]);
    gSound.rainVolume = VolumeStateNotPlaying;
    gSound.thunderState[0] = gSound.thunderState[1] = ThunderFree;
}

void CrowdSoundStop() {
    if (!gSound.streamsOn) return;
    // The crowd stream is stopped only while it plays. The record is then marked not playing
    // either way.
    if (gSound.crowdVolume != VolumeStateNotPlaying) gSoundBackend->streamStop(StreamChannelCrowd);
    gSound.crowdVolume = VolumeStateNotPlaying;
}

void TitleMusicStop() {
    if (!gSound.streamsOn) return;
    // The title stream is stopped only if it was started, and the flag is then cleared.
    if (gSound.titleStarted) gSoundBackend->streamStop(StreamChannelTitle);
    gSound.titleStarted = false;
}
