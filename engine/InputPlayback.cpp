// The tutorial: recording the input words to TUTL.DAT and playing them back.
#include "engine/DataFiles.h"
#include "engine/EngineHooks.h"
#include "engine/GameFlags.h"
#include "engine/InputRecord.h"
#include "engine/SavedGame.h"
#include "engine/ScenarioIndex.h"
#include "engine/Settings.h"
#include "zpk/Files.h"
#include "zpk/Shell.h"

namespace {

constexpr int TutorialScenarioOrdinal = 2;
constexpr uint32_t RecordBufferWords = 500;

// The recording is read as it is played, a window at a time, in order: a
// recording holds no largest length, and one of any length starts at once
// and holds no more memory than the window.
constexpr uint32_t PlaybackWindowBytes = 0x10000;  // even: no word straddles two windows
int32_t sPlaybackFile = FileHandleNone;
uint64_t sPlaybackLength;    // the file's size when playback began: its end
uint64_t sPlaybackPosition;  // the next word's place in the file
uint64_t sPlaybackWindowStart;
uint32_t sPlaybackWindowFill;
uint8_t sPlaybackWindow[PlaybackWindowBytes];

FileReplacement sRecordFile;
bool sRecordOpen;
uint8_t sRecordBuffer[RecordBufferWords * 2];
uint32_t sRecordFill;  // bytes

// The next window from the file, where the last one ended; false when the
// file no longer holds it (cut while played).
bool PlaybackWindowRead()
{
    const uint64_t left = sPlaybackLength - sPlaybackPosition;
    const uint32_t want = left < PlaybackWindowBytes ? static_cast<uint32_t>(left) : PlaybackWindowBytes;
    sPlaybackWindowStart = sPlaybackPosition;
    sPlaybackWindowFill = 0;
    if (FileRead(sPlaybackFile, sPlaybackWindow, want, sizeof sPlaybackWindow) != static_cast<int32_t>(want)) return false;
    sPlaybackWindowFill = want;
    return true;
}

void PlaybackFileClose()
{
    if (sPlaybackFile != FileHandleNone) FileClose(sPlaybackFile);
    sPlaybackFile = FileHandleNone;
    sPlaybackLength = sPlaybackPosition = sPlaybackWindowStart = 0;
    sPlaybackWindowFill = 0;
}

void RecordFlush()
{
    // Recording errors are not reported; a failed write drops the file at the end.
    if (sRecordOpen && sRecordFill > 0 &&
        FileWrite(sRecordFile.handle, sRecordBuffer, sRecordFill) != static_cast<int32_t>(sRecordFill))
        sRecordOpen = false;
    sRecordFill = 0;
}

}  // namespace

uint16_t InputPlaybackNextWord()
{
    // Past the end of the recording every request reads as nothing.
    if (gInputRecordMode != InputRecordPlayback || sPlaybackFile == FileHandleNone ||
        sPlaybackPosition + 2 > sPlaybackLength ||
        (sPlaybackPosition + 2 > sPlaybackWindowStart + sPlaybackWindowFill && !PlaybackWindowRead())) {
        if (gInputRecordMode == InputRecordPlayback) InputPlaybackStop();
        return 0;
    }
    const uint16_t word = InputWordLoad(sPlaybackWindow + (sPlaybackPosition - sPlaybackWindowStart));
    sPlaybackPosition += 2;
    if (sPlaybackPosition + 2 > sPlaybackLength) {
        InputPlaybackStop();
        gTicksSinceSave = 0;
    }
    return word;
}

void InputPlaybackStop()
{
    PlaybackFileClose();
    gInputRecordMode = InputRecordOff;
    EngineHook(gEngineHooks.screenInvalidateAll);
}

void InputRecordingPutWord(uint16_t word)
{
    if (gInputRecordMode != InputRecordRecording) return;
    if (sRecordFill + 2 > sizeof sRecordBuffer) RecordFlush();
    InputWordStore(sRecordBuffer + sRecordFill, word);
    sRecordFill += 2;
}

void InputRecordingStopAndSave()
{
    if (gInputRecordMode == InputRecordRecording || sRecordOpen) {
        RecordFlush();
        if (sRecordOpen) FileReplacementEnd(sRecordFile, true, FileReplacementMode::Replace);
    }
    sRecordOpen = false;
    sRecordFill = 0;
    gInputRecordMode = InputRecordOff;
}

bool InputPlaybackStartFile(const char* path)
{
    // Missing, empty or unreadable: nothing happens.
    const int32_t file = FileOpenForRead(path);
    if (file == FileHandleNone) return false;
    const int64_t size = FileSizeGet(file);
    if (size <= 0) {
        FileClose(file);
        return false;
    }
    if (gInputRecordMode == InputRecordPlayback) InputPlaybackStop();
    PlaybackFileClose();
    sPlaybackFile = file;
    sPlaybackLength = static_cast<uint64_t>(size);
    if (!PlaybackWindowRead()) {
        PlaybackFileClose();
        return false;
    }
    gInputRecordMode = InputRecordPlayback;
    return true;
}

void TutorialStart()
{
    if (gInputRecordMode != InputRecordOff) return;
    if (!InputPlaybackStartFile(DataFileGetPath(DataFileTutorial))) return;
    EngineHook(gEngineHooks.tutorialDisplaySet);
    ScenarioStart(static_cast<uint8_t>(ScenarioNumberOfOrdinal(TutorialScenarioOrdinal)));
    // Back here only when the scenario could not be started.
    InputPlaybackStop();
}

void InputRecordingStart(const char* path)
{
    if (gInputRecordMode != InputRecordOff) return;
    sRecordFill = 0;
    sRecordOpen = FileReplacementBegin(sRecordFile, path);
    gInputRecordMode = InputRecordRecording;
    EngineHook(gEngineHooks.tutorialDisplaySet);  // recorded where it will be played
    ScenarioStart(static_cast<uint8_t>(ScenarioNumberOfOrdinal(TutorialScenarioOrdinal)));
    InputRecordingStopAndSave();
}

void InputRecordReset()
{
    // A recording left open is dropped unsaved; a playback is let go without
    // the screen redraw its end asks for.
    if (sRecordOpen) FileReplacementEnd(sRecordFile, false, FileReplacementMode::Replace);
    sRecordOpen = false;
    sRecordFill = 0;
    PlaybackFileClose();
    gInputRecordMode = InputRecordOff;
}
