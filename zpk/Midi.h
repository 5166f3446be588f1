// MIDI output: the kind of synthesizer the system offers, the MIDI volume
// kept and put back, and one sequencer device driven by command strings.
#pragma once
#include <cstdint>

// 0 none, 1 a synthesizer, 2 an FM synthesizer, 3 a wavetable card.
extern uint32_t gMidiDeviceKind;
// Where the system lists its MIDI clients; a test points it elsewhere.
extern const char* gMidiClientListPath;

uint32_t MidiDeviceKindDetect();
// Music closed, the volume put back, no device, the system's client list and
// the system's sequencer, as at start.
void MidiStateReset();
// Runs one command string ("close all", "open FILE type sequencer alias
// MUSIC", "play MUSIC [from 0]", "stop MUSIC", "status MUSIC mode"); 0 on
// success, else an error number. The status reply goes to reply.
uint32_t MciSendString(const char* command, char* reply, uint32_t replySize);
void MciCloseAll();

// Volume 0-0xFFFF per side in the low and high words; 1/0.
int32_t MidiVolumeSet(uint32_t volume);
uint32_t MidiVolumeGet();

// The music routines that nothing calls: a MIDI file on the sequencer.
int32_t MusicOpen(const char* path);
int32_t MusicPlayFromStart();
int32_t MusicStop();
int32_t MusicResume();
int32_t MusicIsPlaying();
