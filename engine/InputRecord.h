// Input recording and the tutorial playback: the mode, and the 16-bit word
// form in which the mouse step's reads are recorded and played back.
#pragma once
#include <cstdint>

enum InputRecordModeValue : uint8_t { InputRecordOff = 0, InputRecordPlayback = 1, InputRecordRecording = 2 };
extern uint8_t gInputRecordMode;

// Mouse actions as the words number them (not the platform queue's kinds).
enum InputWordAction : uint16_t {
    InputWordNone = 0,
    InputWordLeftDown = 1,
    InputWordLeftUp = 2,
    InputWordRightDown = 3,
    InputWordRightUp = 4,
};

// The pointer position read once a frame: x, y.
struct InputWordPosition {
    int16_t x, y;
};

// One request for the next mouse action while the mouse is not captured:
// a presence word (0 none), then the action, x and y when one follows.
struct InputWordEvent {
    uint16_t action;  // InputWordAction; InputWordNone when nothing follows
    int16_t x, y;
};

// One request while a right-button drag holds the mouse: the device word
// (0 ends the drag), the buttons word when the device answered (bit 7 clear
// ends the drag), then the relative motion, always.
struct InputWordCapture {
    uint16_t deviceValid;
    uint16_t buttons;  // 0 when the device did not answer
    int16_t motionX, motionY;
};

// Where the words go and where they come from: the recorder's file buffer,
// the player's file, or a test's memory.
using InputWordPut = void (*)(uint16_t word);
using InputWordNext = uint16_t (*)();

void InputWordsPutPosition(InputWordPut put, const InputWordPosition& p);
InputWordPosition InputWordsGetPosition(InputWordNext next);
void InputWordsPutEvent(InputWordPut put, const InputWordEvent& e);
// An action word outside 1-4 reads as no event; its x and y are still taken.
InputWordEvent InputWordsGetEvent(InputWordNext next);
void InputWordsPutCapture(InputWordPut put, const InputWordCapture& c);
InputWordCapture InputWordsGetCapture(InputWordNext next);
// True when the captured request ends the drag (the action is then a right
// release with the last motion, else a move).
bool InputWordCaptureEnds(const InputWordCapture& c);

// From the platform queue's kinds (1 left down, 2 right down, 3 left up,
// 4 right up) to the word actions; 0 for anything else.
uint16_t InputWordActionFromMouseKind(uint32_t kind);

// The file holds the words little-endian, with no header.
inline void InputWordStore(uint8_t* p, uint16_t word) {
    p[0] = (uint8_t)word;
    p[1] = (uint8_t)(word >> 8);
}
inline uint16_t InputWordLoad(const uint8_t* p) { return (uint16_t)(p[0] | (p[1] << 8)); }

// The tutorial file's word stream (recording and playback).
uint16_t InputPlaybackNextWord();
void InputRecordingPutWord(uint16_t word);
void InputPlaybackStop();
// Ends a recording and keeps what was recorded.
void InputRecordingStopAndSave();
// Plays a recording from the start (the tutorial button names TUTL.DAT);
// false, with nothing changed, when the file is missing, empty or cannot be
// read. A recording of any length starts at once: it is read as it is
// played, a window at a time.
bool InputPlaybackStartFile(const char* path);
// Records into a new file from the start of the tutorial's scenario; ends
// the frame like a scenario start (returns only when that failed).
void InputRecordingStart(const char* path);
// Plays TUTL.DAT over the tutorial's scenario; ends the frame like a scenario
// start (returns only when nothing started).
void TutorialStart();
// Neither recording nor playing, as at start.
void InputRecordReset();
