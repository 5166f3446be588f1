#include "engine/GameState.h"

GameState gGameState;
