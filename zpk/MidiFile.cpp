// The MIDI file reader. Every length, count and offset comes from the file,
// so each is checked against the chunk and the file before it is followed;
// meta events other than the tempo and system exclusive messages are skipped.
#include "zpk/MidiFile.h"
#include "zpk/Files.h"
#include <algorithm>
#include <cstring>

namespace {

uint32_t Read32Be(const uint8_t* p) { return static_cast<uint32_t>(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3]; }
uint16_t Read16Be(const uint8_t* p) { return static_cast<uint16_t>(p[0] << 8 | p[1]); }

// One message of a track on its tick; tempo marks carry the new tempo.
struct TrackEvent {
    uint64_t tick;
    uint64_t order;  // track, then place in the track, for equal ticks
    uint32_t tempo;  // nonzero: a tempo change
    uint8_t bytes[3];
    uint8_t length;
};

struct Reader {
    const uint8_t* p;
    const uint8_t* end;
    bool Byte(uint8_t* out) {
        if (p >= end) return false;
        *out = *p++;
        return true;
    }
    // A variable-length number: at most four bytes, seven bits each.
    bool Number(uint32_t* out) {
        uint32_t v = 0;
        for (int i = 0; i < 4; i++) {
            uint8_t b;
            if (!Byte(&b)) return false;
            v = v << 7 | (b & 0x7F);
            if (!(b & 0x80)) {
                *out = v;
                return true;
            }
        }
        return false;
    }
    bool Skip(uint32_t n) {
        if (n > static_cast<size_t>(end - p)) return false;
        p += n;
        return true;
    }
};

// Data bytes that follow each status: note off/on, key pressure, control,
// program, channel pressure, pitch bend.
uint8_t DataBytes(uint8_t status) { return (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 1 : 2; }

uint32_t TrackRead(const uint8_t* data, uint32_t size, uint32_t track, uint64_t startTick,
                   std::vector<TrackEvent>& out, uint64_t* endTick) {
    Reader r{data, data + size};
    uint64_t tick = startTick;
    uint8_t running = 0;
    for (uint32_t place = 0;; place++) {
        uint32_t delta;
        uint8_t status;
        if (!r.Number(&delta)) return r.p >= r.end ? MidiFileTruncated : MidiFileBadEvent;
        tick += delta;
        if (tick > MidiTicksMax) return MidiFileTooLong;
        if (!r.Byte(&status)) return MidiFileTruncated;
        TrackEvent e{tick, static_cast<uint64_t>(track) << 32 | place, 0, {0, 0, 0}, 0};
        if (status == 0xFF) {
            uint8_t type;
            uint32_t length;
            if (!r.Byte(&type) || !r.Number(&length)) return MidiFileTruncated;
            const uint8_t* body = r.p;
            if (!r.Skip(length)) return MidiFileTruncated;
            running = 0;
            if (type == 0x2F) {
                *endTick = tick;
                return MidiFileOk;  // bytes after the end of the track are not read
            }
            if (type == 0x51) {
                if (length != 3) return MidiFileBadEvent;
                e.tempo = static_cast<uint32_t>(body[0]) << 16 | body[1] << 8 | body[2];
                if (e.tempo == 0) return MidiFileBadEvent;
                if (out.size() >= MidiEventsMax) return MidiFileTooLarge;
                out.push_back(e);
            }
            continue;
        }
        if (status == 0xF0 || status == 0xF7) {
            uint32_t length;
            if (!r.Number(&length) || !r.Skip(length)) return MidiFileTruncated;
            running = 0;
            continue;
        }
        if (status >= 0xF1) return MidiFileBadEvent;
        if (status < 0x80) {
            if (running == 0) return MidiFileBadEvent;
            r.p--;  // the byte read was the first data byte
            status = running;
        }
        running = status;
        e.bytes[0] = status;
        e.length = static_cast<uint8_t>(1 + DataBytes(status));
        for (uint8_t i = 1; i < e.length; i++) {
            if (!r.Byte(&e.bytes[i])) return MidiFileTruncated;
            if (e.bytes[i] & 0x80) return MidiFileBadEvent;
        }
        if (out.size() >= MidiEventsMax) return MidiFileTooLarge;
        out.push_back(e);
    }
}

}  // namespace

uint32_t MidiFileParse(const uint8_t* data, size_t size, MidiSong& song) {
    song.events.clear();
    song.length = 0;
    if (size > MidiFileBytesMax) return MidiFileTooLarge;
    if (!data || size < 14 || std::memcmp(data, "MThd", 4) != 0) return MidiFileNotMidi;
    const uint32_t headerLength = Read32Be(data + 4);
    if (headerLength < 6 || headerLength > size - 8) return MidiFileBadHeader;
    const uint16_t format = Read16Be(data + 8), tracks = Read16Be(data + 10), division = Read16Be(data + 12);
    // Every track takes at least an 8-byte chunk head and a 4-byte end.
    if (format > 2 || tracks == 0 || (format == 0 && tracks != 1) || tracks > (size - 8 - headerLength) / 12)
        return MidiFileBadHeader;
    // Microseconds a tick: from the tempo (ticks a quarter note), or fixed
    // (frames a second, ticks a frame; 29 stands for 29.97).
    uint64_t tickNumerator = 0, tickDenominator = 0;
    if (division & 0x8000) {
        const int fps = -static_cast<int8_t>(division >> 8);
        const uint32_t ticksPerFrame = division & 0xFF;
        if ((fps != 24 && fps != 25 && fps != 29 && fps != 30) || ticksPerFrame == 0) return MidiFileBadHeader;
        tickNumerator = 100000000ull;
        tickDenominator = (fps == 29 ? 2997ull : fps * 100ull) * ticksPerFrame;
    } else if (division == 0) {
        return MidiFileBadHeader;
    }
    std::vector<TrackEvent> events;
    uint64_t at = 8 + static_cast<uint64_t>(headerLength), start = 0, end = 0;
    uint32_t found = 0;
    while (found < tracks) {
        if (at + 8 > size) return MidiFileTruncated;
        const uint32_t length = Read32Be(data + at + 4);
        if (length > size - at - 8) return MidiFileTruncated;
        if (std::memcmp(data + at, "MTrk", 4) == 0) {
            uint64_t trackEnd = 0;
            uint32_t code = TrackRead(data + at + 8, length, found, start, events, &trackEnd);
            if (code != MidiFileOk) return code;
            end = std::max(end, trackEnd);
            // Tracks of format 2 are songs of their own, played one after another.
            if (format == 2) start = trackEnd;
            found++;
        }
        at += 8 + static_cast<uint64_t>(length);
    }
    std::stable_sort(events.begin(), events.end(), [](const TrackEvent& a, const TrackEvent& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    // Ticks to microseconds, piece by piece between tempo changes.
    uint64_t tempo = MidiTempoDefault, pieceTick = 0, pieceTime = 0;
    auto timeOf = [&](uint64_t tick) {
        if (tickDenominator) return tick * tickNumerator / tickDenominator;
        return pieceTime + (tick - pieceTick) * tempo / division;
    };
    song.events.reserve(events.size());
    for (const TrackEvent& e : events) {
        if (e.tempo) {
            pieceTime = timeOf(e.tick);
            pieceTick = e.tick;
            tempo = e.tempo;
            continue;
        }
        MidiEvent m{timeOf(e.tick), {e.bytes[0], e.bytes[1], e.bytes[2]}, e.length};
        song.events.push_back(m);
    }
    song.length = timeOf(end);
    return MidiFileOk;
}

uint32_t MidiFileLoad(const char* path, MidiSong& song) {
    song.events.clear();
    song.length = 0;
    int32_t file = FileOpenForRead(path);
    if (file == FileHandleNone) return MidiFileCannotOpen;
    const int64_t size = FileSizeGet(file);  // measured before a byte is read, however large
    uint32_t code = MidiFileCannotOpen;
    if (size > static_cast<int64_t>(MidiFileBytesMax)) {
        code = MidiFileTooLarge;
    } else if (size >= 0 && FileSeekFromStart(file, 0) == 0) {
        std::vector<uint8_t> bytes(static_cast<size_t>(size));
        if (size == 0 || FileRead(file, bytes.data(), static_cast<uint32_t>(size), static_cast<uint32_t>(size)) == size)
            code = MidiFileParse(bytes.data(), bytes.size(), song);
    }
    FileClose(file);
    return code;
}
