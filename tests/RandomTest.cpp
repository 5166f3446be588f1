// Tests of the random number generator's steps from a zero state.
#include <gtest/gtest.h>
#include "engine/GameState.h"
#include "engine/Random.h"

TEST(Random, StepsFromZeroState)
{
    // Both state words start at zero, so the sequence is fixed; the first call returns 0 while the
    // first state word already moves away from zero.
    gGameState.randomState[0] = 0;
    gGameState.randomState[1] = 0;
    struct Step { uint32_t r, s0, s1; };
    const Step steps[] = {
        {0x00000000, 0xFE2468AC, 0x00000000},
        {0x9FC48D15, 0xFC48D158, 0x9FC48D15},
        {0x1F891A2B, 0xD164B30E, 0x1F891A2B},
        {0xDA2C9661, 0x79802DA6, 0xDA2C9661},
    };
    // In every row the second state word equals the value returned.
    for (const Step& step : steps) {
        EXPECT_EQ(RandomNext(), step.r);
        EXPECT_EQ(gGameState.randomState[0], step.s0);
        EXPECT_EQ(gGameState.randomState[1], step.s1);
    }
}
