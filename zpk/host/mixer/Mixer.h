// Our small software mixer in place of the sound card's buffers: PCM buffers
// (8 or 16 bit, mono or stereo) with volume, pan, frequency, looping and a
// play cursor, mixed into one 16-bit stereo output. Safe to call from the
// audio thread, the stream timer and the main thread at once.
#pragma once
#include <cstdint>

constexpr int MixerBufferCount = 128;
// Volumes in hundredths of a decibel (0 full, -10000 silent), pans -10000
// (left) to 10000 (right), frequencies in Hz with 0 the buffer's own rate.
constexpr int32_t MixerVolumeMin = -10000;
constexpr uint32_t MixerFrequencyMin = 100;
constexpr uint32_t MixerFrequencyMax = 100000;
constexpr uint32_t MixerBufferBytesMax = 64u << 20;

struct MixerFormat {
    uint16_t channels;  // 1 or 2
    uint32_t rate;      // samples per second
    uint16_t bits;      // 8 (unsigned) or 16 (signed)
};
bool MixerFormatValid(const MixerFormat& format);

// Resets every buffer; the output runs at outputRate frames per second.
void MixerStart(uint32_t outputRate);
// Releases every buffer; handles given out before are dead from then on.
void MixerStop();

// A handle is never 0; a released or dead handle is refused by every call.
uint32_t MixerBufferCreate(const MixerFormat& format, uint32_t bytes);  // cleared to silence
uint32_t MixerBufferDuplicate(uint32_t handle);  // shares the data, own controls
void MixerBufferRelease(uint32_t handle);
bool MixerBufferAlive(uint32_t handle);
uint32_t MixerBufferSize(uint32_t handle);  // bytes, 0 for a dead handle
// True when both handles read the same data.
bool MixerBufferSharesData(uint32_t a, uint32_t b);

// Gives the bytes from offset (up to two parts, since the buffer circles)
// and holds the mixer until MixerBufferUnlock. False (nothing held) for a
// dead or lost handle or more bytes than the buffer has.
bool MixerBufferLock(uint32_t handle, uint32_t offset, uint32_t bytes, uint8_t** part1, uint32_t* bytes1,
                     uint8_t** part2, uint32_t* bytes2);
void MixerBufferUnlock();

bool MixerBufferSetVolume(uint32_t handle, int32_t volume);
bool MixerBufferSetPan(uint32_t handle, int32_t pan);
bool MixerBufferSetFrequency(uint32_t handle, uint32_t frequency);
bool MixerBufferPlay(uint32_t handle, bool loop);
bool MixerBufferStop(uint32_t handle);
bool MixerBufferIsPlaying(uint32_t handle);
bool MixerBufferPlayCursor(uint32_t handle, uint32_t* bytes);
bool MixerBufferSetPlayCursor(uint32_t handle, uint32_t bytes);

// A lost buffer (after the output device went away) is silent and refuses
// locks until it is restored; its data must then be written again.
void MixerBuffersLose();
bool MixerBufferIsLost(uint32_t handle);
bool MixerBufferRestore(uint32_t handle);

// 3-D sound. A 3-D buffer is placed relative to one listener: its distance
// (clamped between the buffer's minimum and maximum) attenuates it by
// min / (min + rolloff x (distance - min)), its side (x relative to the
// listener) pans it, and the velocities along the line between them shift its
// frequency (Doppler, sound at 343.3 units a second). The result adds to the
// buffer's own volume and pan. Units are metres and metres a second.
struct Mixer3dBuffer {
    float position[3];
    float velocity[3];
    float minDistance;  // 1 by default
    float maxDistance;  // 1e9 by default
};
struct MixerListener {
    float position[3];
    float velocity[3];
    float rolloffFactor;  // 0 (no attenuation) to 10
    float dopplerFactor;  // 0 (none) to 10
};
constexpr float MixerSpeedOfSound = 343.3f;
bool MixerBufferEnable3d(uint32_t handle);  // at creation; default placement
bool MixerBuffer3dSet(uint32_t handle, const Mixer3dBuffer& placement);
bool MixerBuffer3dGet(uint32_t handle, Mixer3dBuffer* placement);
// The listener is there from MixerListenerSet until MixerStop; without one,
// 3-D buffers play as plain ones.
bool MixerListenerSet(const MixerListener& listener);
bool MixerListenerGet(MixerListener* listener);
// The volume, pan and frequency (Hz) a buffer is mixed with, 3-D included.
bool MixerBufferHeard(uint32_t handle, int32_t* volume, int32_t* pan, uint32_t* frequency);

// The share of the processor the mixing takes, in percent of the time the
// mixed audio lasts, over the last whole second of output (until then, over
// what was mixed so far). The clock (nanoseconds) may be replaced by a test.
uint32_t MixerCpuShare();
extern uint64_t (*gMixerClock)();

// While muted every buffer goes on playing and the output is silent.
void MixerOutputMute(bool muted);

// Mixes the next frames of every playing buffer into out (left, right).
void MixerRender(int16_t* out, uint32_t frames);
