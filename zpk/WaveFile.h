// The RIFF WAVE reader of the sound streams: the format and the data chunk.
#pragma once
#include <cstdint>

struct WaveFormat {
    uint16_t formatTag;
    uint16_t channels;
    uint32_t samplesPerSecond;
    uint32_t averageBytesPerSecond;
    uint16_t blockAlign;
    uint16_t bitsPerSample;
    uint16_t extraSize;
};

// Extra format bytes beyond this are refused as not a WAVE file.
constexpr uint32_t WaveExtraMax = 256;

struct WaveFile {
    int32_t file;  // -1 when closed
    uint32_t fileLength;
    WaveFormat format;
    uint8_t extra[WaveExtraMax];
    uint32_t riffStart, riffEnd;  // the RIFF chunk's data, clipped to the file
    uint32_t dataStart, dataSize;
    uint32_t dataLeft;  // counts down with every read
};

constexpr uint32_t WaveOk = 0;
constexpr uint32_t WaveErrorCannotOpen = 0xE100;
constexpr uint32_t WaveErrorNotWave = 0xE101;
constexpr uint32_t WaveErrorCannotRead = 0xE102;
constexpr uint32_t WaveErrorNoData = 0xE103;

uint32_t WaveFileOpen(const char* path, WaveFile& wave);
// Finds the data chunk and goes offset bytes into it; reading then stops at
// the chunk's byte count or the end of the file. False when there is no data chunk.
bool WaveDataSeekFrom(WaveFile& wave, uint32_t offset);
// Reads up to count bytes of data; the count read, 0 at the end.
uint32_t WaveDataRead(WaveFile& wave, uint32_t count, void* target);
void WaveFileClose(WaveFile& wave);
// True for plain PCM whose fields agree with each other.
bool WaveFormatIsPcm(const WaveFormat& format);
