// Standard MIDI files: every chunk of a file read and checked, and its
// channel messages laid out on one time line in microseconds.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct MidiEvent {
    uint64_t time;  // microseconds from the start
    uint8_t bytes[3];
    uint8_t length;  // 2 or 3
};

struct MidiSong {
    std::vector<MidiEvent> events;  // in time order
    uint64_t length;                // microseconds, to the last end of track
};

enum MidiFileError : uint32_t {
    MidiFileOk = 0,
    MidiFileCannotOpen,
    MidiFileTooLarge,    // the file or its number of events
    MidiFileNotMidi,     // no header chunk
    MidiFileBadHeader,   // format, track count or division
    MidiFileTruncated,   // a chunk or an event runs past its end, or tracks are missing
    MidiFileBadEvent,    // a data byte without status, an unknown status, a bad length
    MidiFileTooLong,     // the ticks of a track pass what can be timed
};

constexpr uint32_t MidiFileBytesMax = 4u << 20;
constexpr uint32_t MidiEventsMax = 1u << 20;
// Ticks a song may last.
constexpr uint64_t MidiTicksMax = 0xFFFFFFFFull;
constexpr uint32_t MidiTempoDefault = 500000;  // microseconds a quarter note

uint32_t MidiFileParse(const uint8_t* data, size_t size, MidiSong& song);
uint32_t MidiFileLoad(const char* path, MidiSong& song);
