// Every test runs with the hook tables filled, as the game's start fills them.
#include <gtest/gtest.h>
#include "game/SimHooks.h"

namespace {

class GameHooksEnvironment : public ::testing::Environment {
public:
    void SetUp() override { SimHooksInstall(); }
};

[[maybe_unused]] ::testing::Environment* const gGameHooksEnvironment =
    ::testing::AddGlobalTestEnvironment(new GameHooksEnvironment);

}  // namespace
