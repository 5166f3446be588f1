// The WAVE reader. Every chunk size comes from the file, so each is checked
// against the RIFF chunk and the file's real length before it is followed.
#include "zpk/WaveFile.h"
#include "zpk/Files.h"
#include <cstring>
#include <new>

// Little-endian; the top byte is widened first so the shift by 24 is done on an unsigned value.
static uint32_t Read32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }
static uint16_t Read16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

static bool ReadAt(WaveFile& w, uint32_t offset, void* out, uint32_t count) {
    // An absolute seek followed by a read that must return exactly count bytes; a short read
    // counts as failure.
    return FileSeekFromStart(w.file, static_cast<int32_t>(offset)) == static_cast<int32_t>(offset) &&
           FileRead(w.file, out, count, count) == static_cast<int32_t>(count);
}

// The chunk named id among the chunks from `from` to the end of the RIFF
// chunk: its data offset and size (clipped to the RIFF chunk).
static bool ChunkFind(WaveFile& w, uint32_t from, const char* id, uint32_t* start, uint32_t* size) {
    uint64_t at = from;
    // at is 64-bit, so a declared length near 0xFFFFFFFF plus padding cannot wrap and loop back.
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
        // Odd-length chunks are followed by one pad byte; a chunk at 12 with length 5 puts the
        // next header at 12 + 8 + 5 + 1 = 26.
        at += 8 + static_cast<uint64_t>(length) + (length & 1);
    }
    return false;
}

uint32_t WaveFileOpen(const char* path, WaveFile& w) {
    // Zeroing first gives format, extra and the data fields known values on every path.
    std::memset(&w, 0, sizeof w);
    w.file = FileOpenForRead(path);
    if (w.file == FileHandleNone) return WaveErrorCannotOpen;
    uint32_t code = WaveErrorNotWave;
    int32_t length = FileSeekFromEnd(w.file, 0);
    uint8_t head[12];
    if (length < 12 || !ReadAt(w, 0, head, 12)) {
        // A negative length means the seek failed; a short file is simply not WAVE.
        code = length < 0 ? WaveErrorCannotRead : WaveErrorNotWave;
    } else if (std::memcmp(head, "RIFF", 4) == 0 && std::memcmp(head + 8, "WAVE", 4) == 0) {
        w.fileLength = static_cast<uint32_t>(length);
        uint64_t end = 8 + static_cast<uint64_t>(Read32(head + 4));
        w.riffStart = 8;
        // The declared RIFF size is summed in 64 bits and clipped to the real length; 0xFFFFFFFF
        // declared in a 1000-byte file gives riffEnd 1000.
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
            // Tag 1 needs only the 16 basic bytes; any other tag needs the 18-byte form with an
            // extra block that fits both WaveExtraMax and the chunk.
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
    // Every failure closes the file, so the caller closes only after WaveOk.
    if (code != WaveOk) WaveFileClose(w);
    return code;
}

bool WaveDataSeekFrom(WaveFile& w, uint32_t offset) {
    uint32_t start, size;
    // The search starts at offset 12, after "WAVE", as the fmt search does.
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
    // A failed or empty read ends the data, so later calls return 0.
    if (got <= 0) {
        w.dataLeft = 0;
        return 0;
    }
    w.dataLeft -= static_cast<uint32_t>(got);
    return static_cast<uint32_t>(got);
}

void WaveFileClose(WaveFile& w) {
    // The handle is reset afterwards, so a second close does nothing.
    if (w.file != FileHandleNone && w.file != 0) FileClose(w.file);
    w.file = FileHandleNone;
}

bool WaveFormatIsPcm(const WaveFormat& f) {
    // For example, stereo 16-bit audio at 44100 per second needs blockAlign 4 and
    // averageBytesPerSecond 176400.
    return f.formatTag == 1 && (f.channels == 1 || f.channels == 2) && (f.bitsPerSample == 8 || f.bitsPerSample == 16) &&
           f.samplesPerSecond >= 100 && f.samplesPerSecond <= 100000 &&
           f.blockAlign == f.channels * f.bitsPerSample / 8 &&
           f.averageBytesPerSecond == f.samplesPerSecond * f.blockAlign;
}

// The writer keeps a window of bytes and writes it out when full; sizes are
// filled in at the end by seeking back.
static void Put32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; i++) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
static void Put16(uint8_t* p, uint16_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

static bool WindowFlush(WaveWriter& w) {
    // Once ok is false, nothing more is written, but the window is still emptied.
    if (w.ok && w.windowUsed && FileWrite(w.file.handle, w.window, w.windowUsed) != static_cast<int32_t>(w.windowUsed))
        w.ok = false;
    w.windowUsed = 0;
    return w.ok;
}

static bool WindowPut(WaveWriter& w, const void* data, uint32_t count) {
    const uint8_t* p = static_cast<const uint8_t*>(data);
    // A RIFF file cannot pass 4 GB.
    if (count > 0xFFFFFFF0u - w.length) w.ok = false;
    while (w.ok && count) {
        uint32_t room = static_cast<uint32_t>(sizeof w.window) - w.windowUsed;
        uint32_t n = count < room ? count : room;
        std::memcpy(w.window + w.windowUsed, p, n);
        w.windowUsed += n;
        w.length += n;
        p += n;
        count -= n;
        if (w.windowUsed == sizeof w.window) WindowFlush(w);
    }
    return w.ok;
}

// Writes straight to the file, past the window, so the window must be flushed first.
static bool PatchAt(WaveWriter& w, uint32_t offset, uint32_t value) {
    uint8_t b[4];
    Put32(b, value);
    return FileSeekFromStart(w.file.handle, static_cast<int32_t>(offset)) == static_cast<int32_t>(offset) &&
           FileWrite(w.file.handle, b, 4) == 4;
}

// Layout: "RIFF" and its size at 0, "WAVEfmt " at 8, the fmt size at 16, the fields from 20, and
// extraSize at 36 for tags other than PCM (38 bytes of header, against 36 for PCM).
uint32_t WaveFileCreate(const char* path, const WaveFormat& format, const uint8_t* extra, WaveWriter& w) {
    std::memset(&w, 0, sizeof w);
    w.file.handle = FileHandleNone;
    const bool pcm = format.formatTag == 1;
    const uint16_t extraSize = pcm ? 0 : format.extraSize;
    if (extraSize > WaveExtraMax || (extraSize && !extra)) return WaveErrorCannotWrite;
    if (!FileReplacementBegin(w.file, path)) return WaveErrorCannotOpen;
    w.ok = true;
    uint8_t head[12 + 8 + 18];
    std::memcpy(head, "RIFF", 4);
    Put32(head + 4, 0);  // filled in at the end
    std::memcpy(head + 8, "WAVEfmt ", 8);
    const uint32_t fmtSize = pcm ? 16 : 18u + extraSize;
    Put32(head + 16, fmtSize);
    Put16(head + 20, format.formatTag);
    Put16(head + 22, format.channels);
    Put32(head + 24, format.samplesPerSecond);
    Put32(head + 28, format.averageBytesPerSecond);
    Put16(head + 32, format.blockAlign);
    Put16(head + 34, format.bitsPerSample);
    Put16(head + 36, extraSize);
    WindowPut(w, head, pcm ? 36 : 38);
    if (extraSize) WindowPut(w, extra, extraSize);
    // The empty literal supplies its zero as the pad byte.
    if (fmtSize & 1) WindowPut(w, "", 1);
    uint8_t fact[12];
    std::memcpy(fact, "fact", 4);
    Put32(fact + 4, 4);
    Put32(fact + 8, 0xFFFFFFFFu);
    // The fact chunk starts at the current length, so its value lies 8 bytes on; the value is
    // filled in at close.
    w.factAt = w.length + 8;
    WindowPut(w, fact, 12);
    if (w.ok) return WaveOk;
    // A failed header abandons the replacement, leaving any existing file as it was.
    FileReplacementEnd(w.file, false, FileReplacementMode::Replace);
    return WaveErrorCannotWrite;
}

uint32_t WaveDataWriteStart(WaveWriter& w) {
    if (!w.ok || w.inData) return WaveErrorCannotWrite;
    uint8_t head[8];
    std::memcpy(head, "data", 4);
    Put32(head + 4, 0);
    // dataAt is the offset of the data chunk's size field, just after "data".
    w.dataAt = w.length + 4;
    w.inData = WindowPut(w, head, 8);
    return w.ok ? WaveOk : WaveErrorCannotWrite;
}

uint32_t WaveDataWrite(WaveWriter& w, const void* data, uint32_t count) {
    if (!w.inData || !data) return 0;
    uint32_t before = w.length;
    WindowPut(w, data, count);
    // Returns the bytes accepted, or 0 once the writer has failed.
    return w.ok ? w.length - before : 0;
}

uint32_t WaveFileCloseWritten(WaveWriter& w, uint32_t sampleCount) {
    if (w.file.handle == FileHandleNone) return WaveErrorCannotWrite;
    bool ok = w.ok && w.inData;
    if (ok) {
        // This counts the bytes after the size field; the pad byte is added afterwards, so it is
        // not counted.
        const uint32_t dataBytes = w.length - (w.dataAt + 4);
        if (dataBytes & 1) WindowPut(w, "", 1);
        // The window is flushed before the patches, because each patch seeks.
        ok = WindowFlush(w) && PatchAt(w, 4, w.length - 8) && PatchAt(w, w.dataAt, dataBytes) &&
             PatchAt(w, w.factAt, sampleCount);
    }
    // The replacement is committed only when every step succeeded; a second close then finds no
    // handle and fails.
    ok = FileReplacementEnd(w.file, ok, FileReplacementMode::Replace);
    w.file.handle = FileHandleNone;
    w.ok = false;
    return ok ? WaveOk : WaveErrorCannotWrite;
}

bool WaveChunkCopy(WaveFile& source, WaveWriter& w, const char id[4]) {
    uint32_t start, size;
    // Chunks can be copied only before the data chunk starts; the copy uses the chunk's clipped
    // size.
    if (source.file == FileHandleNone || !w.ok || w.inData || !ChunkFind(source, source.riffStart + 4, id, &start, &size))
        return false;
    uint8_t head[8];
    std::memcpy(head, id, 4);
    Put32(head + 4, size);
    WindowPut(w, head, 8);
    uint8_t part[4096];
    for (uint32_t done = 0; w.ok && done < size;) {
        uint32_t n = size - done < sizeof part ? size - done : static_cast<uint32_t>(sizeof part);
        // A failed read returns at once, with the header and any pieces already written left in
        // the writer.
        if (!ReadAt(source, start + done, part, n)) return false;
        WindowPut(w, part, n);
        done += n;
    }
    if (size & 1) WindowPut(w, "", 1);
    return w.ok;
}

uint32_t WaveExtraChunksCopy(const char* sourcePath, WaveWriter& w) {
    WaveFile source;
    uint32_t code = WaveFileOpen(sourcePath, source);
    if (code != WaveOk) return code;
    // A chunk missing from the source is skipped; only the writer's state decides the result.
    WaveChunkCopy(source, w, "DISP");
    WaveChunkCopy(source, w, "plst");
    WaveFileClose(source);
    return w.ok ? WaveOk : WaveErrorCannotWrite;
}

uint32_t WaveFileLoad(const char* path, WaveFormat& format, uint8_t extra[WaveExtraMax], uint8_t** data,
                      uint32_t* bytes) {
    *data = nullptr;
    *bytes = 0;
    WaveFile w;
    uint32_t code = WaveFileOpen(path, w);
    if (code != WaveOk) return code;
    if (!WaveDataSeekFrom(w, 0)) {
        WaveFileClose(w);
        return WaveErrorNoData;
    }
    // The data chunk is clipped to the file, so its size is what is there.
    uint32_t size = w.dataSize < w.fileLength - w.dataStart ? w.dataSize : w.fileLength - w.dataStart;
    if (size > WaveWholeBytesMax) {
        WaveFileClose(w);
        return WaveErrorOutOfMemory;
    }
    // Empty data still gets a one-byte allocation, so a successful load always returns a buffer to
    // free with delete[].
    uint8_t* buffer = new (std::nothrow) uint8_t[size ? size : 1];
    if (!buffer) {
        WaveFileClose(w);
        return WaveErrorOutOfMemory;
    }
    uint32_t got = size ? WaveDataRead(w, size, buffer) : 0;
    // format and extra are filled in even when the read below falls short.
    format = w.format;
    std::memcpy(extra, w.extra, WaveExtraMax);
    WaveFileClose(w);
    if (got != size) {
        delete[] buffer;
        return WaveErrorCannotRead;
    }
    *data = buffer;
    *bytes = size;
    return WaveOk;
}

uint32_t WaveFileSave(const char* path, const WaveFormat& format, const uint8_t* extra, uint32_t sampleCount,
                      const void* data, uint32_t bytes) {
    // sampleCount goes into the fact chunk unchecked.
    if (bytes > WaveWholeBytesMax || (bytes && !data)) return WaveErrorCannotWrite;
    WaveWriter w;
    uint32_t code = WaveFileCreate(path, format, extra, w);
    if (code != WaveOk) return code;
    // A failure in either step marks the writer failed, so the close discards the replacement.
    if (WaveDataWriteStart(w) != WaveOk || WaveDataWrite(w, data, bytes) != bytes) w.ok = false;
    return WaveFileCloseWritten(w, sampleCount);
}
