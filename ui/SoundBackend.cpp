// The platform's sound operations behind the game's sound.
#include "ui/SoundBackend.h"
#include "zpk/SoundStream.h"

namespace {
// Fills the SoundBackend table with the platform's sound functions in field order and points
// gSoundBackend at it. Only the device count and id lookup are wrapped, so an absent device list
// reads as zero devices and an out-of-range index gives null.
uint32_t DeviceCount() { return gSoundDevices ? gSoundDeviceCount : 0; }
const uint8_t* DeviceId(uint32_t device) {
    return gSoundDevices && device < gSoundDeviceCount ? gSoundDevices[device].guid : nullptr;
}
}  // namespace

const SoundBackend SoundBackendPlatform = {
    DeviceCount,          DeviceId,           SoundDeviceOpen,       SoundDeviceClose,       SoundBankOpen,
    SoundBankClose,       SoundEffectCreate,  SoundEffectRelease,    SoundEffectIsPlaying,   SoundEffectPlay,
    SoundEffectSetVolume, SoundEffectSetPan,  SoundEffectSetFrequency, SoundStreamsStart,    SoundStreamsStop,
    SoundStreamOpen,      SoundStreamPlay,    SoundStreamQueueNext,  SoundStreamIsPlaying,   SoundStreamGetPosition,
    SoundStreamSetVolume, SoundStreamSetPan,  SoundStreamSetFrequency, SoundStreamStop,
};
const SoundBackend* gSoundBackend = &SoundBackendPlatform;
