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

FileView sPlayback;
uint32_t sPlaybackPosition;

FileReplacement sRecordFile;
bool sRecordOpen;
uint8_t sRecordBuffer[RecordBufferWords * 2];
uint32_t sRecordFill;  // bytes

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
    if (gInputRecordMode != InputRecordPlayback || sPlayback.data == nullptr ||
        sPlaybackPosition + 2 > sPlayback.length) {
        if (gInputRecordMode == InputRecordPlayback) InputPlaybackStop();
        return 0;
    }
    const uint16_t word = InputWordLoad(sPlayback.data + sPlaybackPosition);
    sPlaybackPosition += 2;
    if (sPlaybackPosition + 2 > sPlayback.length) {
        InputPlaybackStop();
        gTicksSinceSave = 0;
    }
    return word;
}

void InputPlaybackStop()
{
    FileUnmapView(&sPlayback);
    sPlayback = FileView{nullptr, 0};
    sPlaybackPosition = 0;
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
    FileView view = FileMapView(path, 0, 0);
    if (view.data == nullptr) return false;  // missing or unmappable: nothing happens
    if (gInputRecordMode == InputRecordPlayback) InputPlaybackStop();
    sPlayback = view;
    sPlaybackPosition = 0;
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
    FileUnmapView(&sPlayback);
    sPlayback = FileView{nullptr, 0};
    sPlaybackPosition = 0;
    gInputRecordMode = InputRecordOff;
}
