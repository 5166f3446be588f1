// The park block itself and its generation count.
#include "engine/GameState.h"

GameState gGameState;
uint32_t gGameStateGeneration;
