// The engine's table of calls up into the game.
#include "engine/EngineHooks.h"

EngineHooks gEngineHooks;
