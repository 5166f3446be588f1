// The MIDI song player. One lock guards its state: the clock thread moves the
// time, the main thread starts and stops.
#include "zpk/MidiPlayer.h"
#include "zpk/host/posix/HostMidiClock.h"
#include <mutex>

// Clock period in milliseconds; MidiPlayerOutputReset puts it back after a test sets
// gMidiClockPeriod.
constexpr uint32_t MidiClockPeriodMs = 5;
// Set during static initialisation and may be null, in which case MidiPlayerOpen fails.
const MidiOutput* gMidiOutput = HostMidiOutput();
uint32_t gMidiClockPeriod = MidiClockPeriodMs;

void MidiPlayerOutputReset() {
    gMidiOutput = HostMidiOutput();
    gMidiClockPeriod = MidiClockPeriodMs;
}

namespace {

constexpr uint8_t ControlChange = 0xB0, ControlVolume = 7, ControlAllSoundOff = 120, ControlResetAll = 121,
                  ControlAllNotesOff = 123;
constexpr uint8_t VolumeDefault = 100;  // a channel's volume before the song sets it
constexpr int ChannelCount = 16;

std::recursive_mutex sLock;
MidiSong sSong;
// Non-null exactly while a song is open: each entry point checks it before touching the song, and
// Send relies on it.
const MidiOutput* sOutput;  // the output opened for the song
// Index of the first song event not yet sent; sPosition is microseconds into the song.
size_t sNext;
uint64_t sPosition;
bool sPlaying;
uint16_t sVolume = 0xFFFF;
// Each channel's volume as the song last set it, unscaled, so MidiPlayerVolumeSet can rescale all
// 16.
uint8_t sChannelVolume[ChannelCount];

void Send(uint8_t a, uint8_t b, uint8_t c) {
    const uint8_t bytes[3] = {a, b, c};
    sOutput->send(bytes, 3, sPosition);
}

// Widened to 32 bits so 127 * 0xFFFF cannot overflow; for example 100 at volume 0x8000 gives
// 3276800 / 65535 = 50.
uint8_t Scaled(uint8_t value) { return static_cast<uint8_t>(value * static_cast<uint32_t>(sVolume) / 0xFFFF); }

void Silence() {
    for (uint8_t c = 0; c < ChannelCount; c++) {
        Send(static_cast<uint8_t>(ControlChange | c), ControlAllSoundOff, 0);
        Send(static_cast<uint8_t>(ControlChange | c), ControlAllNotesOff, 0);
    }
}

// Resets controllers, then sends the scaled default volume, so the output volume applies before
// the song's first note.
void ChannelsReset() {
    for (uint8_t c = 0; c < ChannelCount; c++) {
        sChannelVolume[c] = VolumeDefault;
        Send(static_cast<uint8_t>(ControlChange | c), ControlResetAll, 0);
        Send(static_cast<uint8_t>(ControlChange | c), ControlVolume, Scaled(VolumeDefault));
    }
}

void Tick(uint64_t microseconds) { MidiPlayerAdvance(microseconds); }

// With a period of 0 no thread starts, and the caller must drive MidiPlayerAdvance itself.
void ClockStart() {
    if (gMidiClockPeriod) HostMidiClockStart(gMidiClockPeriod, Tick);
}

}  // namespace

bool MidiPlayerOpen(MidiSong&& song) {
    // Runs before the lock is taken, because Close stops the clock first; on a failed open,
    // nothing stays open.
    MidiPlayerClose();
    std::lock_guard<std::recursive_mutex> hold(sLock);
    const MidiOutput* output = gMidiOutput;
    if (!output || !output->open()) return false;
    sOutput = output;
    sSong = std::move(song);
    sNext = 0;
    sPosition = 0;
    sPlaying = false;
    for (uint8_t& v : sChannelVolume) v = VolumeDefault;
    return true;
}

void MidiPlayerClose() {
    // The clock stops first, so no tick runs while the song goes.
    HostMidiClockStop();
    std::lock_guard<std::recursive_mutex> hold(sLock);
    if (!sOutput) return;
    if (sPlaying) Silence();
    sOutput->close();
    sOutput = nullptr;
    sSong = MidiSong{};
    sPlaying = false;
}

bool MidiPlayerPlayFromStart() {
    {
        std::lock_guard<std::recursive_mutex> hold(sLock);
        if (!sOutput) return false;
        if (sPlaying) Silence();
        sNext = 0;
        sPosition = 0;
        ChannelsReset();
        // Marked playing before the clock starts, so the first tick finds the song running.
        sPlaying = true;
    }
    ClockStart();
    return true;
}

bool MidiPlayerStop() {
    std::lock_guard<std::recursive_mutex> hold(sLock);
    if (!sOutput) return false;
    if (sPlaying) Silence();
    sPlaying = false;
    return true;
}

bool MidiPlayerResume() {
    {
        std::lock_guard<std::recursive_mutex> hold(sLock);
        if (!sOutput) return false;
        // At or past the end, it reports success but does not play again.
        if (sPlaying || sPosition >= sSong.length) return true;
        sPlaying = true;
    }
    ClockStart();
    return true;
}

bool MidiPlayerIsPlaying() {
    std::lock_guard<std::recursive_mutex> hold(sLock);
    return sPlaying;
}

uint64_t MidiPlayerPosition() {
    std::lock_guard<std::recursive_mutex> hold(sLock);
    return sPosition;
}

void MidiPlayerAdvance(uint64_t microseconds) {
    std::lock_guard<std::recursive_mutex> hold(sLock);
    if (!sOutput || !sPlaying) return;
    // Example: position 1000 advanced by 5 gives target 1005; an event at 1003 is sent, and one at
    // 1006 waits.
    const uint64_t target = sPosition + microseconds;
    while (sNext < sSong.events.size() && sSong.events[sNext].time <= target) {
        MidiEvent e = sSong.events[sNext++];
        sPosition = e.time;
        // The raw value is kept for rescaling, and the scaled value is what is sent.
        if ((e.bytes[0] & 0xF0) == ControlChange && e.bytes[1] == ControlVolume) {
            sChannelVolume[e.bytes[0] & 0x0F] = e.bytes[2];
            e.bytes[2] = Scaled(e.bytes[2]);
        }
        sOutput->send(e.bytes, e.length, e.time);
    }
    sPosition = target;
    // Stops only after every event is sent and the song's length is reached; the position is
    // clamped to the length.
    if (sNext >= sSong.events.size() && sPosition >= sSong.length) {
        sPosition = sSong.length;
        sPlaying = false;
    }
}

void MidiPlayerVolumeSet(uint16_t volume) {
    std::lock_guard<std::recursive_mutex> hold(sLock);
    // Kept even with no song open, and applied by the next ChannelsReset.
    if (volume == sVolume) return;
    sVolume = volume;
    if (!sOutput) return;
    for (uint8_t c = 0; c < ChannelCount; c++)
        Send(static_cast<uint8_t>(ControlChange | c), ControlVolume, Scaled(sChannelVolume[c]));
}
