// The check of a loaded park block before it may replace the running park:
// every list, link, count and table index the game follows without looking.
#pragma once
#include "engine/GameState.h"

// True when the block is safe to run. Only reads: a block the game wrote
// itself always passes unchanged.
bool GameStateValidate(const GameState& state);

// The checks of regions whose records belong to other subsystems, each in
// its owner's module.
bool RidesStateValidate(const GameState& state);     // ride records and the ride counts
bool VehiclesStateValidate(const GameState& state);  // vehicle sprites on the train lists
bool PersonsStateValidate(const GameState& state);   // guest and staff sprites, staff slots
bool MiscSpritesStateValidate(const GameState& state);  // effect and litter sprites
