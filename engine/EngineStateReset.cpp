// The engine folder's run-time state put back, through each owner's reset.
#include "engine/EngineStateReset.h"
#include "engine/GameCommand.h"
#include "engine/GameFlags.h"
#include "engine/GameState.h"
#include "engine/GameStateValidate.h"
#include "engine/InputRecord.h"
#include "engine/ViewRotation.h"

void EngineStateReset() {
    GameStateClear();
    GameStateRefusalClear();
    GameFlagsReset();
    InputRecordReset();
    gViewRotation = 0;
    gGameCommandNesting = 0;  // a test that stopped inside a command
}
