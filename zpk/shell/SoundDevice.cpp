// The sound device list and the open device. The default device comes
// first with a zero identifier; the others are identified by a hash of
// their name, so a stored choice finds the same device next time.
#include "zpk/SoundDevice.h"
#include "zpk/SoundStream.h"
#include "zpk/host/mixer/Mixer.h"
#include "zpk/host/sdl/HostAudio.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>

uint32_t gSoundDeviceCount;
SoundDevice* gSoundDevices;
int32_t gSoundStickyFocus;

static bool sDeviceOpen;

static void GuidOfName(const char* name, uint8_t guid[16]) {
    uint64_t a = 0xcbf29ce484222325ull, b = 0x84222325cbf29ce4ull;
    for (const char* p = name; *p; p++) {
        a = (a ^ static_cast<uint8_t>(*p)) * 0x100000001b3ull;
        b = (b ^ static_cast<uint8_t>(*p)) * 0x100000001b3ull + 1;
    }
    std::memcpy(guid, &a, 8);
    std::memcpy(guid + 8, &b, 8);
}

uint32_t SoundDeviceListBuild() {
    SoundDeviceListFree();
    if (!HostAudioStart()) return 0;
    int count = HostAudioDeviceCount();
    gSoundDevices = static_cast<SoundDevice*>(std::calloc(static_cast<size_t>(count) + 1, sizeof(SoundDevice)));
    if (!gSoundDevices) return 0;
    const char* driver = "";
    std::snprintf(gSoundDevices[0].description, sizeof gSoundDevices[0].description, "Default sound device");
    gSoundDeviceCount = 1;
    for (int i = 0; i < count; i++) {
        SoundDevice& d = gSoundDevices[gSoundDeviceCount];
        if (!HostAudioDeviceName(i, d.description, sizeof d.description, d.module, sizeof d.module)) continue;
        GuidOfName(d.description, d.guid);
        driver = d.module;
        gSoundDeviceCount++;
    }
    std::snprintf(gSoundDevices[0].module, sizeof gSoundDevices[0].module, "%s", driver);
    return gSoundDeviceCount;
}

void SoundDeviceListFree() {
    std::free(gSoundDevices);
    gSoundDevices = nullptr;
    gSoundDeviceCount = 0;
}

int32_t SoundDeviceOpen(int32_t mode, uint32_t device, uint32_t channels, uint32_t samplesPerSecond,
                        uint32_t bitsPerSample) {
    if (mode != 0 && mode != 1) return 0;
    if (!gSoundDevices) SoundDeviceListBuild();
    if (device != 0 && device >= gSoundDeviceCount) return 0;
    // The format asked for must be one a primary buffer could take; the mixer
    // itself always puts out 16-bit stereo.
    if ((channels != 1 && channels != 2) || (bitsPerSample != 8 && bitsPerSample != 16) ||
        samplesPerSecond < 8000 || samplesPerSecond > 48000)
        return 0;
    SoundDeviceClose();
    const char* name = device == 0 ? nullptr : gSoundDevices[device].description;
    if (!HostAudioOpen(name, samplesPerSecond)) return 0;
    sDeviceOpen = true;
    // Mode 1: a listener one unit to the left, gentle rolloff, strong Doppler.
    if (mode == 1 && !SoundListenerCreate()) {
        SoundDeviceClose();
        return 0;
    }
    return 1;
}

void SoundDeviceClose() {
    SoundEffectReleaseAll();
    SoundListenerDestroy();
    if (!sDeviceOpen) return;
    HostAudioClose();
    MixerStop();
    sDeviceOpen = false;
}

bool SoundDeviceIsOpen() { return sDeviceOpen; }

void SoundFocusChanged(bool active) { MixerOutputMute(!active && gSoundStickyFocus == 0); }

void SoundSystemStop() {
    // The streams play on the device: their timer ends before it closes.
    SoundStreamsStop();
    SoundDeviceListFree();
    SoundDeviceClose();
    SoundBankClose();
    HostAudioStop();
}
