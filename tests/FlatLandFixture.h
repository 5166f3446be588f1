// A map of flat owned grass at base 8 with no water, the command table
// installed and the given cash: where the land and water commands are tested.
#pragma once
#include <cstring>
#include "engine/GameCommand.h"
#include "engine/GameFlags.h"
#include "engine/GameState.h"
#include "engine/MapElementStore.h"
#include "game/GameCommandTable.h"
#include "world/Surface.h"
#include "world/MapInit.h"

inline void FlatLandSet(int32_t cash)
{
    std::memset(&gGameState, 0, sizeof gGameState);
    MapInit();
    for (int32_t ty = 0; ty < MapSize; ++ty)
        for (int32_t tx = 0; tx < MapSize; ++tx) {
            MapElement& s = *SurfaceFind(tx * 32, ty * 32);
            s.typeDirection = 0;
            s.baseHeight = s.clearanceHeight = 8;
            s.data[0] = 0;
            s.data[1] = 0;
            s.data[2] = 1;
            s.data[3] = SurfaceLandOwned;
        }
    GameCommandTableInstall();
    gPauseFlags = 0;
    gGameCommandNesting = 0;
    gGameCommandErrorText = StringIdNone;
    std::memset(&gGameState.park, 0, sizeof gGameState.park);
    gGameState.park.cash = cash;
}
