#include "engine/GameState.h"

GameState gGameState;
uint32_t gGameStateGeneration;
