// The game's hook tables, installed once for every test as the game's first
// frame installs them: tests that call lower layers directly see the same
// routines the game does.
#include <gtest/gtest.h>
#include "game/RenderUiHooks.h"

namespace {
class GameHooksEnvironment : public ::testing::Environment {
public:
    void SetUp() override { RenderUiHooksInstall(); }
};

[[maybe_unused]] const auto* const kGameHooks = ::testing::AddGlobalTestEnvironment(new GameHooksEnvironment);
}  // namespace
