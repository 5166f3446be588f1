// Calls into engine Parts not built yet. Each goes when its owner lands.
#include "engine/MapAnimation.h"
#include "engine/MiscSprite.h"
#include "engine/MiscSprites.h"
#include "engine/TileUpdater.h"
#include "engine/Title.h"
#include "engine/GameFlags.h"
#include "ui/Window.h"
#include "engine/SavedGame.h"
#include "engine/ScenarioIndex.h"
#include "engine/InputRecord.h"

// No start-up screens yet: the intro ends at once and the whole screen is drawn.
void IntroUpdate() {
    gIntroState = 0;
    ScreenInvalidateAll();
}
void TitleScriptUpdate() {}
void ScenarioIndexLoad() {}
void ScenarioIndexSave() {}
void ScenarioIndexUnlock(int) {}
const char* ScenarioIndexFileName(int) { return ""; }
uint8_t gInputRecordMode;
uint16_t InputPlaybackNextWord() { return 0; }
void InputRecordingPutWord(uint16_t) {}
void InputPlaybackStop() { gInputRecordMode = InputRecordOff; }

void InputRecordingStopAndSave() { gInputRecordMode = InputRecordOff; }

