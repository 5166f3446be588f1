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
bool MixerRunning();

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

// While muted every buffer goes on playing and the output is silent.
void MixerOutputMute(bool muted);

// Mixes the next frames of every playing buffer into out (left, right).
void MixerRender(int16_t* out, uint32_t frames);
