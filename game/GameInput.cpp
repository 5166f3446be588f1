// The frame's mouse input step, shared with the intro screens.
#include "game/GameInput.h"
#include "engine/GameState.h"
#include "park/Finance.h"
#include "ui/MouseInput.h"

void GameInputUpdate(int active) {
    if (active == 0) return;
    gActingPlayer = gGameState.playerNumber;
    InputUpdateMouse();
}
