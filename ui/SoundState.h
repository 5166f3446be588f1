// The game sound's run-time state (never saved), shared by its files.
#pragma once
#include <cstdint>
#include "zpk/SoundDevice.h"

struct Window;
struct Viewport;

constexpr uint16_t SoundFree = 0xFFFF;
constexpr int SoundChannelCount = 6;
constexpr int VehicleSoundSlotCount = 6;
constexpr int RideMusicListMax = 5;
constexpr int RideMusicStreamCount = 2;
constexpr int32_t VolumeStateNotPlaying = 1;
constexpr uint8_t ThunderFree = 8;
constexpr uint8_t ThunderPlaying = 0;
constexpr uint8_t ThunderLeftStarted = 1;

struct SoundChannel {
    uint16_t id;  // SoundFree when free
    SoundEffect effect;
};

struct VehicleSoundPart {
    SoundEffect effect;
    uint16_t id;  // SoundFree: none
    int16_t volume, pan;
    uint16_t frequency;
};

struct VehicleSoundSlot {
    uint16_t sprite;  // SoundFree when free
    uint8_t drop;
    VehicleSoundPart part[2];
};

struct VehicleSoundCandidate {
    uint16_t sprite;
    int16_t panX, panY;
    uint16_t frequency;
    uint8_t targetDrop;
};

struct RideMusicListed {
    uint8_t ride;  // 0xFF dropped
    uint8_t style;
    uint32_t position;
    int16_t volume, pan;
    uint16_t frequency;
};

struct RideMusicStreamRecord {
    uint8_t ride;  // 0xFF free
    uint8_t style;
    int16_t volume, pan;
    uint16_t frequency;
    bool finished;  // its tune played out before the ride's ended: not opened again
};

struct SoundView {
    Window* window;  // null: no view hears anything
    Viewport* viewport;
};

struct SoundState {
    int32_t deviceIndex;
    bool streamsOn;
    bool on;
    uint8_t pauseCount;
    SoundEffect preloaded[17];
    SoundChannel channels[SoundChannelCount];
    VehicleSoundSlot slots[VehicleSoundSlotCount];
    RideMusicListed listed[RideMusicListMax];
    int listedCount;
    bool musicViewThisTick;
    SoundView musicView;
    int32_t musicAttenuation;
    RideMusicStreamRecord musicStreams[RideMusicStreamCount];
    SoundEffect rain;
    int32_t rainVolume;
    SoundEffect thunder[2];
    uint8_t thunderState[2];
    uint8_t thunderId;
    int32_t thunderVolume;
    uint16_t stormCountdown, lightningCountdown;
    uint32_t randomState;  // presentation only: never the park's random source
    int32_t crowdVolume;
    bool titleStarted;
};

extern SoundState gSound;

// The topmost window whose view carries the sound flag.
SoundView SoundViewFind();
bool SoundDeviceOpenNow();
// Pans handed to the platform: clamped, and 0 in mono.
int32_t SoundPanOut(int32_t pan);
// The presentation-only random source of thunder and lightning.
uint32_t SoundRandomNext();
// The surface base height x 4 of the tile under (x, y), or a very low value off the map.
int32_t SoundGroundZ(int32_t x, int32_t y);
