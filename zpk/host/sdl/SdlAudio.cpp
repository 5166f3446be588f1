// SDL2 audio: the device list and one open output pulling the mixer.
#include "zpk/host/sdl/HostAudio.h"
#include "zpk/host/mixer/Mixer.h"
#include <SDL.h>
#include <cstdio>
#include <cstdlib>

// Set by HostAudioStart once SDL's audio subsystem is up. Every other call checks it before
// touching SDL audio.
static bool sAudioStarted;
// The one open output device, or 0 when none is open. HostAudioClose resets it.
static SDL_AudioDeviceID sDevice;

// Runs on SDL's audio thread. A frame of 16-bit stereo is 4 bytes, so the mixer is asked for
// length / 4 frames: 4096 bytes are 1024 frames.
static void AudioPull(void*, Uint8* stream, int length) {
    MixerRender(reinterpret_cast<int16_t*>(stream), static_cast<uint32_t>(length) / 4);
}

bool HostAudioStart() {
    if (sAudioStarted) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    sAudioStarted = true;
    return true;
}

// Closes the device before quitting the subsystem. SDL itself quits only when no other subsystem,
// such as video, is still initialised.
void HostAudioStop() {
    HostAudioClose();
    if (!sAudioStarted) return;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    sAudioStarted = false;
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

int HostAudioDeviceCount() {
    if (!sAudioStarted) return 0;
    int n = SDL_GetNumAudioDevices(0);
    return n < 0 ? 0 : n;
}

bool HostAudioDeviceName(int i, char* name, uint32_t nameSize, char* driver, uint32_t driverSize) {
    if (!sAudioStarted || i < 0 || i >= HostAudioDeviceCount()) return false;
    const char* n = SDL_GetAudioDeviceName(i, 0);
    const char* d = SDL_GetCurrentAudioDriver();
    std::snprintf(name, nameSize, "%s", n ? n : "");
    std::snprintf(driver, driverSize, "%s", d ? d : "");
    return true;
}

// Opening again closes any device already open. The static initialiser registers the exit-time
// close once, on the first successful open.
bool HostAudioOpen(const char* name, uint32_t rate) {
    if (!sAudioStarted) return false;
    HostAudioClose();
    SDL_AudioSpec want{}, have{};
    want.freq = static_cast<int>(rate);
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = AudioPull;
    // The mixer renders at the rate the device really runs at.
    sDevice = SDL_OpenAudioDevice(name, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (sDevice == 0) return false;
    // The audio thread must stop before the mixer's buffers are destroyed at exit.
    static const bool closedAtExit = (std::atexit(HostAudioClose), true);
    (void)closedAtExit;
    // The mixer starts at the rate actually granted before the device is unpaused, so the callback
    // never pulls from a mixer that has not started.
    MixerStart(static_cast<uint32_t>(have.freq));
    SDL_PauseAudioDevice(sDevice, 0);
    return true;
}

void HostAudioClose() {
    if (sDevice == 0) return;
    SDL_CloseAudioDevice(sDevice);
    sDevice = 0;
}
