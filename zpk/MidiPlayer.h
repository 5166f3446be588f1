// Plays one MIDI song on the system's MIDI output: start, stop (which keeps
// the place), resume, and the output volume applied to every channel's own
// volume. Time moves only through MidiPlayerAdvance, called by the player's
// clock thread or by a test.
#pragma once
#include "zpk/MidiFile.h"
#include <cstdint>

// Where the messages go. open is asked once per opened song; send gets each
// message with its time in the song (microseconds).
struct MidiOutput {
    bool (*open)();
    void (*send)(const uint8_t* bytes, uint32_t length, uint64_t time);
    void (*close)();
};
// The system's sequencer; null when the program was built without one.
const MidiOutput* HostMidiOutput();
// The output used; a test puts its own here.
extern const MidiOutput* gMidiOutput;
// The clock thread's period; 0 starts no thread and leaves the time to the caller.
extern uint32_t gMidiClockPeriod;
// The system's sequencer on the clock thread again, as at start.
void MidiPlayerOutputReset();

// Takes the song and opens the output; false (nothing open) when there is none.
bool MidiPlayerOpen(MidiSong&& song);
void MidiPlayerClose();
// Plays from the start.
bool MidiPlayerPlayFromStart();
// Stops, silencing every note, and keeps the place.
bool MidiPlayerStop();
// Plays on from where it stopped.
bool MidiPlayerResume();
// True until stopped or until the song has played to its end.
bool MidiPlayerIsPlaying();
uint64_t MidiPlayerPosition();  // microseconds into the song
// Moves time on: sends every message that falls due.
void MidiPlayerAdvance(uint64_t microseconds);
// 0 silent to 0xFFFF full; scales each channel's volume control.
void MidiPlayerVolumeSet(uint16_t volume);
