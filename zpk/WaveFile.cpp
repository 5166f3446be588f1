// The WAVE reader. Every chunk size comes from the file, so each is checked
// against the RIFF chunk and the file's real length before it is followed.
#include "zpk/WaveFile.h"
#include "zpk/Files.h"
#include <cstring>

static uint32_t Read32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }
static uint16_t Read16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

static bool ReadAt(WaveFile& w, uint32_t offset, void* out, uint32_t count) {
    return FileSeekFromStart(w.file, static_cast<int32_t>(offset)) == static_cast<int32_t>(offset) &&
           FileRead(w.file, out, count, count) == static_cast<int32_t>(count);
}

// The chunk named id among the chunks from `from` to the end of the RIFF
// chunk: its data offset and size (clipped to the RIFF chunk).
static bool ChunkFind(WaveFile& w, uint32_t from, const char* id, uint32_t* start, uint32_t* size) {
    uint64_t at = from;
    while (at + 8 <= w.riffEnd) {
        uint8_t head[8];
        if (!ReadAt(w, static_cast<uint32_t>(at), head, 8)) return false;
        uint32_t length = Read32(head + 4);
        if (std::memcmp(head, id, 4) == 0) {
            *start = static_cast<uint32_t>(at + 8);
            uint64_t room = w.riffEnd - (at + 8);
            *size = length < room ? length : static_cast<uint32_t>(room);
            return true;
        }
        at += 8 + static_cast<uint64_t>(length) + (length & 1);
    }
    return false;
}

uint32_t WaveFileOpen(const char* path, WaveFile& w) {
    std::memset(&w, 0, sizeof w);
    w.file = FileOpenForRead(path);
    if (w.file == FileHandleNone) return WaveErrorCannotOpen;
    uint32_t code = WaveErrorNotWave;
    int32_t length = FileSeekFromEnd(w.file, 0);
    uint8_t head[12];
    if (length < 12 || !ReadAt(w, 0, head, 12)) {
        code = length < 0 ? WaveErrorCannotRead : WaveErrorNotWave;
    } else if (std::memcmp(head, "RIFF", 4) == 0 && std::memcmp(head + 8, "WAVE", 4) == 0) {
        w.fileLength = static_cast<uint32_t>(length);
        uint64_t end = 8 + static_cast<uint64_t>(Read32(head + 4));
        w.riffStart = 8;
        w.riffEnd = end < w.fileLength ? static_cast<uint32_t>(end) : w.fileLength;
        uint32_t start, size;
        uint8_t fmt[18];
        if (ChunkFind(w, 12, "fmt ", &start, &size) && size >= 16 && ReadAt(w, start, fmt, 16)) {
            WaveFormat& f = w.format;
            f.formatTag = Read16(fmt);
            f.channels = Read16(fmt + 2);
            f.samplesPerSecond = Read32(fmt + 4);
            f.averageBytesPerSecond = Read32(fmt + 8);
            f.blockAlign = Read16(fmt + 12);
            f.bitsPerSample = Read16(fmt + 14);
            if (f.formatTag == 1) {
                code = WaveOk;
            } else if (size >= 18 && ReadAt(w, start + 16, fmt + 16, 2)) {
                f.extraSize = Read16(fmt + 16);
                if (f.extraSize <= WaveExtraMax && f.extraSize <= size - 18 &&
                    (f.extraSize == 0 || ReadAt(w, start + 18, w.extra, f.extraSize)))
                    code = WaveOk;
            }
        }
    }
    if (code != WaveOk) WaveFileClose(w);
    return code;
}

bool WaveDataSeekFrom(WaveFile& w, uint32_t offset) {
    uint32_t start, size;
    if (w.file == FileHandleNone || !ChunkFind(w, w.riffStart + 4, "data", &start, &size)) return false;
    w.dataStart = start;
    w.dataSize = size;
    w.dataLeft = size;
    uint64_t at = static_cast<uint64_t>(start) + offset;
    // Past the end of the file there is nothing left to read.
    if (at >= w.fileLength) {
        w.dataLeft = 0;
        at = w.fileLength;
    }
    return FileSeekFromStart(w.file, static_cast<int32_t>(at)) == static_cast<int32_t>(at);
}

uint32_t WaveDataRead(WaveFile& w, uint32_t count, void* target) {
    if (w.file == FileHandleNone) return 0;
    uint32_t n = count < w.dataLeft ? count : w.dataLeft;
    if (n == 0) return 0;
    int32_t got = FileRead(w.file, target, n, n);
    if (got <= 0) {
        w.dataLeft = 0;
        return 0;
    }
    w.dataLeft -= static_cast<uint32_t>(got);
    return static_cast<uint32_t>(got);
}

void WaveFileClose(WaveFile& w) {
    if (w.file != FileHandleNone && w.file != 0) FileClose(w.file);
    w.file = FileHandleNone;
}

bool WaveFormatIsPcm(const WaveFormat& f) {
    return f.formatTag == 1 && (f.channels == 1 || f.channels == 2) && (f.bitsPerSample == 8 || f.bitsPerSample == 16) &&
           f.samplesPerSecond >= 100 && f.samplesPerSecond <= 100000 &&
           f.blockAlign == f.channels * f.bitsPerSample / 8 &&
           f.averageBytesPerSecond == f.samplesPerSecond * f.blockAlign;
}
