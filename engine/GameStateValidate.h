// The check of a loaded park block before it may replace the running park:
// every list, link, count and table index the game follows without looking.
#pragma once
#include "engine/GameState.h"
#include "engine/MapElement.h"

// True when the block is safe to run. Only reads: a block the game wrote
// itself always passes unchanged.
bool GameStateValidate(const GameState& state);

// The checks of regions and elements whose records belong to other
// subsystems, each in its owner's module, filled in by the game at start.
// A missing check fails the block: nothing unchecked is ever run.
constexpr int GameStateElementTypeCount = 7;
struct GameStateChecks {
    bool (*element[GameStateElementTypeCount])(const MapElement&, const GameState&);  // by MapElementType
    bool (*rides)(const GameState&);        // ride records and the ride counts
    bool (*vehicles)(const GameState&);     // vehicle sprites on the train lists
    bool (*persons)(const GameState&);      // guest and staff sprites, staff slots
    bool (*miscSprites)(const GameState&);  // effect and litter sprites
    int (*textControlArgBytes)(uint8_t code);  // argument bytes after a text control code
};
extern GameStateChecks gGameStateChecks;

bool RidesStateValidate(const GameState& state);
bool VehiclesStateValidate(const GameState& state);
bool PersonsStateValidate(const GameState& state);
bool MiscSpritesStateValidate(const GameState& state);
