// Calls into engine Parts not built yet. Each goes when its owner lands.
#include "engine/MiscSprite.h"

bool WaterBirdsCreate() { return false; }

#include "engine/MapAnimation.h"
#include "engine/MiscSprite.h"
void MapAnimationsReset() {}
void MiscSpritePaint(Sprite&, int16_t, int16_t, int16_t, uint8_t) {}
void LitterPaint(Sprite&, int16_t, int16_t, int16_t, uint8_t) {}
void MiscSpriteCreateVehiclePuff(int16_t, int16_t, int16_t) {}
#include "engine/MiscSprites.h"
#include "engine/TileUpdater.h"
#include "engine/Title.h"
#include "engine/GameFlags.h"
#include "ui/Window.h"
#include "engine/SavedGame.h"
#include "engine/ScenarioIndex.h"
#include "engine/InputRecord.h"

void MiscSpritesUpdate() {}
void MapTileUpdater() {}
void MapAnimationsUpdate() {}
void GameReset() {}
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
void LitterRemoveAtHeight(int32_t, int32_t, int32_t) {}
void MoneyEffectCreate(int16_t, int16_t, int16_t, int32_t) {}
uint16_t InputPlaybackNextWord() { return 0; }
void InputRecordingPutWord(uint16_t) {}
void InputPlaybackStop() { gInputRecordMode = InputRecordOff; }
#include "engine/GameStateValidate.h"
bool MiscSpritesStateValidate(const GameState&) { return true; }
void MapAnimationAdd(int32_t, int32_t, uint8_t, uint8_t) {}
void LitterCreate(int32_t, int32_t, int32_t, uint8_t, uint8_t) {}

void InputRecordingStopAndSave() { gInputRecordMode = InputRecordOff; }
void VehicleCrashEffects(int32_t, int32_t, int32_t, bool) {}
void MiscSpriteCreateBalloon(int16_t, int16_t, int16_t, bool) {}
