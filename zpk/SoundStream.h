// The four streamed sound channels: each plays a WAVE file through a
// 1.2-second circular buffer that a 50 ms timer refills from the file.
#pragma once
#include "zpk/WaveFile.h"
#include <atomic>
#include <cstdint>

constexpr int SoundStreamCount = 4;

struct SoundStream {
    int32_t playing;
    int32_t queued;
    char queuedPath[260];
    uint32_t queuedOffset;
    int32_t queuedLoop;
    uint32_t rewindOffset;
    WaveFile wave;  // its format and chunks; file -1 or 0 when closed
    uint32_t buffer;
    uint32_t bufferSize;
    uint32_t writeCursor;
    uint32_t position;  // start offset + bytes played since
    uint32_t silenceLeft;
    int32_t stopPending;
    int32_t loop;
    int32_t ended;
};

extern SoundStream gSoundStreams[SoundStreamCount];
// 0 free, 1 taken; only ever changed by an atomic exchange.
extern std::atomic<uint32_t> gSoundStreamLock;
// The refill period; 0 starts no timer and leaves TimeFunc to the caller.
extern uint32_t gSoundStreamTimerPeriod;

int32_t SoundStreamsStart();
void SoundStreamsStop();
int32_t SoundStreamOpen(uint32_t channel, const char* path, uint32_t startOffset);
int32_t SoundStreamPlay(uint32_t channel, uint32_t loop, int32_t volume, int32_t pan, uint32_t frequency);
int32_t SoundStreamStop(uint32_t channel);
int32_t SoundStreamIsPlaying(uint32_t channel);
int32_t SoundStreamSetVolume(uint32_t channel, int32_t volume);
int32_t SoundStreamSetPan(uint32_t channel, int32_t pan);
int32_t SoundStreamSetFrequency(uint32_t channel, uint32_t frequency);
uint32_t SoundStreamGetPosition(uint32_t channel);
int32_t SoundStreamQueueNext(uint32_t channel, const char* path, uint32_t loop, uint32_t startOffset);
// The periodic refill of every playing channel.
void TimeFunc();

// Kept with the channel operations; the game calls neither.
// 1 while a next file waits.
int32_t SoundStreamIsQueued(uint32_t channel);
// Plays the open file again from its rewind offset; 0 without a file.
int32_t SoundStreamRestart(uint32_t channel);

// Start-up and end of the MIDI side (zpk/Midi.h).
void MidiStart();
void MidiStop();
