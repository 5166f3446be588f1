// The tutorial: recording the input words to TUTL.DAT and playing them back.
// Not built yet: nothing is recorded, and a playback ends at once.
#include "engine/InputRecord.h"
#include "ui/MainWindows.h"

// Word 0 is "no event" in every request of the word form.
uint16_t InputPlaybackNextWord() { return 0; }
void InputRecordingPutWord(uint16_t) {}
void InputPlaybackStop() { gInputRecordMode = InputRecordOff; }
void InputRecordingStopAndSave() { gInputRecordMode = InputRecordOff; }
void TutorialStart() {}
