// The park block itself and its generation count.
#include "engine/GameState.h"
#include <cstring>

GameState gGameState;
uint32_t gGameStateGeneration;

void GameStateClear() {
    std::memset(&gGameState, 0, sizeof gGameState);
    ++gGameStateGeneration;
}
