// A new flat map: the element pool, the landscape, water and climate.
#include "world/MapInit.h"
#include "engine/Date.h"
#include "engine/MapElementStore.h"
#include "engine/Weather.h"
#include "world/MapAnimation.h"
#include "world/MapGenerate.h"
#include "world/Water.h"

void MapInit() {
    DateReset();
    MapAnimationsReset();
    gGameState.elementCompactCursor = 0;
    // Each tile's pool entry starts as one element flagged last, so every tile's run is a single
    // flat surface before any landscape is raised.
    static const MapElement flat = {0x00, MapElementFlagLast, 4, 0, {0x00, 0x00, 0x01, 0x00}};
    for (int i = 0; i < MapTileCount; ++i) gGameState.elementPool[i] = flat;
    gGameState.tileUpdaterCursor = 0;
    // The tile index is rebuilt from the freshly filled pool before the landscape is generated on
    // it.
    MapRebuildTileIndex();
    MapGenerateLandscape();
    WaterInitLevels();
    WeatherSetClimate(1);
}
