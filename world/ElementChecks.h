// The checks of the world's elements in a park read from a file: every
// byte that picks a table entry, a ride, a station or a height range lies
// where the game can use it. Only reads; elements the game wrote pass.
#pragma once
#include "engine/MapElement.h"

struct GameState;

bool SurfaceElementValid(const MapElement& e, const GameState& state);
bool PathElementValid(const MapElement& e, const GameState& state);
bool SmallSceneryElementValid(const MapElement& e, const GameState& state);
bool WallElementValid(const MapElement& e, const GameState& state);
bool LargeSceneryElementValid(const MapElement& e, const GameState& state);
