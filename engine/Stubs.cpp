// Calls into engine Parts not built yet. Each goes when its owner lands.
#include "engine/Random.h"
#include "engine/Date.h"
#include "engine/Weather.h"
#include "engine/MapElementStore.h"
#include "engine/SpriteStore.h"
#include "engine/MiscSprites.h"
#include "engine/TileUpdater.h"
#include "engine/MapAnimation.h"
#include "engine/Title.h"
#include "engine/SavedGame.h"
#include "engine/Settings.h"
#include "engine/ScenarioIndex.h"
#include "engine/InputRecord.h"

uint32_t RandomNext() { return 0; }
void DateReset() {}
void DateUpdate() {}
void WeatherSetClimate(uint8_t) {}
void WeatherUpdate() {}
void MapInit() {}
void ElementPoolCompactStep() {}
void SpritesReset() {}
void MiscSpritesUpdate() {}
void MapTileUpdater() {}
void MapAnimationsUpdate() {}
void GameReset() {}
void IntroUpdate() {}
void TitleScriptUpdate() {}
void CommandLineFileSet(const char*) {}
void CommandLineFileProcess() {}
GameSettings gGameSettings;
void GameDirectoriesInit() {}
void SettingsLoad() {}
void SettingsSave() {}
void ScenarioIndexLoad() {}
uint8_t gInputRecordMode;
