// The platform's sound operations the game's sound calls, as one table: the
// platform by default, a logging stand-in in tests.
#pragma once
#include <cstdint>
#include "zpk/SoundDevice.h"

struct SoundBackend {
    uint32_t (*deviceCount)();
    const uint8_t* (*deviceId)(uint32_t device);  // 16 bytes, null out of range
    int32_t (*deviceOpen)(int32_t mode, uint32_t device, uint32_t channels, uint32_t rate, uint32_t bits);
    void (*deviceClose)();
    int32_t (*bankOpen)(const char* path);
    int32_t (*bankClose)();
    int32_t (*effectCreate)(uint32_t sample, SoundEffect& effect, uint32_t controls, uint32_t software);
    void (*effectRelease)(SoundEffect& effect);
    int32_t (*effectIsPlaying)(const SoundEffect& effect);
    int32_t (*effectPlay)(SoundEffect& effect, uint32_t loop, int32_t volume, int32_t pan, uint32_t frequency);
    int32_t (*effectSetVolume)(SoundEffect& effect, int32_t volume);
    int32_t (*effectSetPan)(SoundEffect& effect, int32_t pan);
    int32_t (*effectSetFrequency)(SoundEffect& effect, uint32_t frequency);
    int32_t (*streamsStart)();
    void (*streamsStop)();
    int32_t (*streamOpen)(uint32_t channel, const char* path, uint32_t offset);
    int32_t (*streamPlay)(uint32_t channel, uint32_t loop, int32_t volume, int32_t pan, uint32_t frequency);
    int32_t (*streamQueueNext)(uint32_t channel, const char* path, uint32_t loop, uint32_t offset);
    int32_t (*streamIsPlaying)(uint32_t channel);
    uint32_t (*streamGetPosition)(uint32_t channel);
    int32_t (*streamSetVolume)(uint32_t channel, int32_t volume);
    int32_t (*streamSetPan)(uint32_t channel, int32_t pan);
    int32_t (*streamSetFrequency)(uint32_t channel, uint32_t frequency);
    int32_t (*streamStop)(uint32_t channel);
};

extern const SoundBackend SoundBackendPlatform;
extern const SoundBackend* gSoundBackend;
