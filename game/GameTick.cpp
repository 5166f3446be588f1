// One game tick. The order is fixed: other modules rely on it (persons move
// before the trains, effects after them, the title script last).
#include "game/GameFrame.h"
#include "engine/Date.h"
#include "engine/GameFlags.h"
#include "engine/GameState.h"
#include "world/MapAnimation.h"
#include "engine/MapElementStore.h"
#include "world/MiscSprites.h"
#include "world/TileUpdater.h"
#include "game/Title.h"
#include "game/TickSounds.h"
#include "engine/Weather.h"
#include "world/News.h"
#include "park/Park.h"
#include "park/Research.h"
#include "people/Person.h"
#include "rides/RideMeasurement.h"
#include "rides/RideRatings.h"
#include "rides/RideUpdate.h"
#include "rides/Vehicle.h"
#include "ui/GameSound.h"
#include "ui/Window.h"

void GameTick() {
    gGameState.scenarioTicks++;
    gGameState.globalTicks++;
    if (gTicksSinceSave != 0xFFFF) gTicksSinceSave++;
    ElementPoolCompactStep();
    DateUpdate();
    WeatherUpdate();
    MapTileUpdater();
    PersonsUpdate();
    VehiclesUpdate();
    MiscSpritesUpdate();
    RidesUpdate();
    ParkUpdate();
    ResearchUpdate();
    RideRatingsUpdate();
    RideMeasurementsUpdate();
    MapAnimationsUpdate();
    VehicleSoundsUpdate();
    CrowdSoundUpdate();
    WeatherSoundsUpdate();
    TitleMusicUpdate();
    NewsUpdate();
    WindowTickAll();
    TitleScriptUpdate();
}
