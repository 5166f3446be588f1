// Every test process starts with the game's hook tables filled, as the
// game's start-up fills them: tests that call lower layers directly see the
// same routines the game does.
#include <gtest/gtest.h>
#include "game/EngineHooksInstall.h"
#include "game/RenderUiHooks.h"
#include "game/SimHooks.h"

namespace {

class GameHooksEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        EngineHooksInstall();
        SimHooksInstall();
        RenderUiHooksInstall();
    }
};

[[maybe_unused]] ::testing::Environment* const gGameHooksEnvironment =
    ::testing::AddGlobalTestEnvironment(new GameHooksEnvironment);

}  // namespace
