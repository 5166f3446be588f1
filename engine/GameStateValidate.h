// The check of a loaded park block before it may replace the running park:
// every list, link, count and table index the game follows without looking.
#pragma once
#include "engine/GameState.h"
#include "engine/MapElement.h"

// True when the block is safe to run. Only reads: a block the game wrote
// itself always passes unchanged.
bool GameStateValidate(const GameState& state);

// Why a block was refused, for the player's report on standard error: the
// first failure a check met, naming the region, record or element and what
// was wrong ("ride 3 (Hedge Maze 1): station count 1 but 0 stations in
// use"). Empty once a block passed. GameStateValidate starts it afresh.
const char* GameStateRefusal();
void GameStateRefusalClear();
// A check's refusal: records the reason unless an earlier one stands, and
// returns false for the check to return.
bool GameStateRefuse(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Puts where the failure was found (a tile, a list) in front of the reason.
void GameStateRefusalPlace(const char* format, ...) __attribute__((format(printf, 1, 2)));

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
