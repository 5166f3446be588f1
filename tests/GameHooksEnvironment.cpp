// Every test process starts with the game's hooks installed, as the game's
// start-up would: the engine's upward calls and the date's schedule.
#include <gtest/gtest.h>
#include "game/EngineHooks.h"

namespace {

class GameHooksEnvironment : public testing::Environment {
public:
    void SetUp() override { EngineHooksInstall(); }
};

[[maybe_unused]] testing::Environment* const gGameHooks = testing::AddGlobalTestEnvironment(new GameHooksEnvironment);

}  // namespace
