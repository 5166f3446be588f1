// The run-time state of every folder put back, lowest folder first.
#include "game/ProgramStateReset.h"
#include "engine/EngineStateReset.h"
#include "game/EngineHooksInstall.h"
#include "game/GameCommandTable.h"
#include "game/GameFrame.h"
#include "game/RenderUiHooks.h"
#include "game/SimHooks.h"
#include "game/Title.h"
#include "park/ParkStateReset.h"
#include "people/PeopleStateReset.h"
#include "render/RenderStateReset.h"
#include "rides/RidesStateReset.h"
#include "trackdraw/TrackDrawStateReset.h"
#include "ui/UiStateReset.h"
#include "world/WorldStateReset.h"

// Folder resets run from the engine up through rendering, interface, world, rides, track drawing,
// park and people, then the game's title and frame state.
void ProgramStateReset() {
    EngineStateReset();
    RenderStateReset();
    UiStateReset();
    WorldStateReset();
    RidesStateReset();
    TrackDrawStateReset();
    ParkStateReset();
    PeopleStateReset();
    TitleStateReset();
    GameFrameStateReset();
    // The command table and the three hook tables are filled only after every reset has run.
    GameCommandTableInstall();
    EngineHooksInstall();
    SimHooksInstall();
    RenderUiHooksInstall();
}
