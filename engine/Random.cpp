// The simulation's one random source.
#include "engine/Random.h"
#include <bit>
#include "engine/GameState.h"

// Returns old s0 rotated right 3, which becomes s1; s0 adds old s1, xor-mixed and rotated by 7.
uint32_t RandomNext()
{
    uint32_t& s0 = gGameState.randomState[0];
    uint32_t& s1 = gGameState.randomState[1];
    uint32_t t = std::rotr(s1 ^ 0x1234567Fu, 7);
    uint32_t r = std::rotr(s0, 3);
    s0 += t;
    s1 = r;
    return r;
}
