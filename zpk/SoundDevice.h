// Sound devices, the sound-effect bank and one playable buffer per effect.
// Volumes in hundredths of a decibel (0 full, -10000 silent), pans -10000
// (left) to 10000 (right), frequencies in Hz (0 the sample's own rate).
#pragma once
#include "zpk/host/mixer/Mixer.h"
#include <cstdint>

struct SoundDevice {
    uint8_t guid[16];  // all zero for the default device
    char description[256];
    char module[256];
};
static_assert(sizeof(SoundDevice) == 528);

extern uint32_t gSoundDeviceCount;
extern SoundDevice* gSoundDevices;
// 0: buffers fall silent while the program does not have the focus.
extern int32_t gSoundStickyFocus;

// The game keeps one per playing or ready sound; buffer 0 means none.
struct SoundEffect {
    uint32_t buffer;
    uint32_t sample;
    uint32_t controls;
    uint32_t bytes;
    SoundEffect* next;
};

// Controls of SoundEffectCreate: 0 none; 2 3-D; 3 3-D, frequency, pan, volume
// and position notification; anything else frequency, pan and volume.
constexpr uint32_t SoundControlsPanVolume = 1;
constexpr uint32_t SoundControls3d = 2;
constexpr uint32_t SoundControls3dAll = 3;

uint32_t SoundDeviceListBuild();
void SoundDeviceListFree();
// mode 0 plain, 1 with a 3-D listener; device 0 is the default device.
int32_t SoundDeviceOpen(int32_t mode, uint32_t device, uint32_t channels, uint32_t samplesPerSecond,
                        uint32_t bitsPerSample);
void SoundDeviceClose();
bool SoundDeviceIsOpen();

// The bank: a sample count, a table of entry offsets, and per entry the PCM
// byte count, an 18-byte PCM format and the data. 1/0. A bank is never
// longer than its table, or than its furthest entry's head and the longest
// sample the mixer plays (64 MiB): a longer file is refused before it is
// read, with a line on standard error naming it as too large.
constexpr uint32_t SoundBankEntryHeadSize = 22;
int32_t SoundBankOpen(const char* path);
int32_t SoundBankClose();  // 1 when one was open
uint32_t SoundBankSampleCount();
void SoundSystemStop();

int32_t SoundEffectCreate(uint32_t sample, SoundEffect& effect, uint32_t controls, uint32_t software);
void SoundEffectRelease(SoundEffect& effect);
void SoundEffectReleaseAll();
int32_t SoundEffectIsPlaying(const SoundEffect& effect);
int32_t SoundEffectPlay(SoundEffect& effect, uint32_t loop, int32_t volume, int32_t pan, uint32_t frequency);
int32_t SoundEffectSetVolume(SoundEffect& effect, int32_t volume);
int32_t SoundEffectSetPan(SoundEffect& effect, int32_t pan);
int32_t SoundEffectSetFrequency(SoundEffect& effect, uint32_t frequency);
// Kept with the set though the game calls none of them: release when
// finished, stop, the mixing's share, 3-D placement and the listener's settings.
int32_t SoundEffectReleaseIfFinished(SoundEffect& effect);
// Releases every listed effect that has finished playing.
void SoundEffectReleaseFinished();
int32_t SoundEffectStop(SoundEffect& effect);
// The share of the processor the mixing takes, in percent.
uint32_t SoundEffectCpuOverheadRead();
// 3-D placement of an effect made with 3-D controls (2 or 3): position,
// velocity and the distances between which it fades; 1/0.
using Sound3dBuffer = Mixer3dBuffer;
int32_t SoundEffect3dGet(const SoundEffect& effect, Sound3dBuffer& placement);
int32_t SoundEffect3dSet(SoundEffect& effect, const Sound3dBuffer& placement);
// The listener exists only on a device opened in mode 1. Its settings are
// deferred until SoundListenerCommit; both give 0 without a listener.
using SoundListener = MixerListener;
int32_t SoundListenerSet(const SoundListener& listener);
int32_t SoundListenerCommit();
// The listener a mode-1 device starts with.
constexpr SoundListener SoundListenerDefault = {{-1.0f, 0.0f, 0.0f}, {0, 0, 0}, 0.25f, 9.9f};
bool SoundListenerExists();
// Made (with the default settings committed) and removed by the device.
bool SoundListenerCreate();
void SoundListenerDestroy();
// After the program is activated again: refills every lost buffer.
void SoundBuffersRestore();
// The window's activation: without sticky focus the sound falls silent
// while another program has the focus, and comes back with it.
void SoundFocusChanged(bool active);
