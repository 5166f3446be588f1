// The RIFF WAVE reader of the sound streams (the format and the data chunk),
// and the writer with its whole-file routines, kept whole though the game
// writes no WAVE file.
#pragma once
#include "zpk/Files.h"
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
constexpr uint32_t WaveErrorCannotWrite = 0xE104;
constexpr uint32_t WaveErrorOutOfMemory = 0xE000;

uint32_t WaveFileOpen(const char* path, WaveFile& wave);
// Finds the data chunk and goes offset bytes into it; reading then stops at
// the chunk's byte count or the end of the file. False when there is no data chunk.
bool WaveDataSeekFrom(WaveFile& wave, uint32_t offset);
// Reads up to count bytes of data; the count read, 0 at the end.
uint32_t WaveDataRead(WaveFile& wave, uint32_t count, void* target);
void WaveFileClose(WaveFile& wave);
// True for plain PCM whose fields agree with each other.
bool WaveFormatIsPcm(const WaveFormat& format);

// The writer: a "RIFF" file with form "WAVE", a "fmt " chunk (16 bytes for
// PCM, else 18 and the extra bytes), a "fact" chunk holding the sample count
// (-1 until closed), any copied chunks, then the "data" chunk. The file is
// written beside its name and takes its place only when closed whole.
struct WaveWriter {
    FileReplacement file;
    bool ok;
    bool inData;
    uint32_t length;   // bytes written so far
    uint32_t factAt;   // offset of the fact value
    uint32_t dataAt;   // offset of the data chunk's size
    uint32_t windowUsed;
    uint8_t window[4096];
};

// Data larger than this is not loaded or written whole.
constexpr uint32_t WaveWholeBytesMax = 64u << 20;

uint32_t WaveFileCreate(const char* path, const WaveFormat& format, const uint8_t* extra, WaveWriter& writer);
uint32_t WaveDataWriteStart(WaveWriter& writer);
// The count written (all of it unless writing failed).
uint32_t WaveDataWrite(WaveWriter& writer, const void* data, uint32_t count);
// Ends both chunks, puts the sample count in the fact chunk and puts the
// file in place; on any earlier failure the old file is left as it was.
uint32_t WaveFileCloseWritten(WaveWriter& writer, uint32_t sampleCount);
// Copies one chunk of the RIFF chunk of an open file (found by id) into the
// writer before its data chunk; false when absent or on failure.
bool WaveChunkCopy(WaveFile& source, WaveWriter& writer, const char id[4]);
// Copies the "DISP" and "plst" chunks a source file has.
uint32_t WaveExtraChunksCopy(const char* sourcePath, WaveWriter& writer);
// The whole file: its format (extra bytes in extra), the data (allocated with
// new[], the caller deletes it) and its byte count.
uint32_t WaveFileLoad(const char* path, WaveFormat& format, uint8_t extra[WaveExtraMax], uint8_t** data,
                      uint32_t* bytes);
uint32_t WaveFileSave(const char* path, const WaveFormat& format, const uint8_t* extra, uint32_t sampleCount,
                      const void* data, uint32_t bytes);
