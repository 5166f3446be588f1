/*
 * Pins sizeof(GameState) to an exact byte count, so any layout change fails this test.
 */
#include <gtest/gtest.h>
#include "engine/GameState.h"

TEST(GameState, BlockIsItsFileSize) { EXPECT_EQ(sizeof(GameState), 2065676u); }
