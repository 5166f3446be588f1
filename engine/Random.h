// RandomNext: the one random source of the simulation; its state lives in
// the GameState block.
#pragma once
#include <cstdint>

uint32_t RandomNext();
