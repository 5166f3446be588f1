// The end-to-end harness: a fresh install folder with a newly generated
// stand-in data set, the setup record pointing at it, and the environment a
// game process needs (its own single-instance lock folder).
#pragma once
#include "datagen/Datagen.h"
#include "engine/FrameExit.h"
#include "engine/GameFlags.h"
#include "engine/GameState.h"
#include "engine/SavedGame.h"
#include "tests/TempDir.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>

struct StandInInstall {
    TempDir dir;
    std::unique_ptr<EnvSet> setup, tmp, runtime;

    StandInInstall() {
        std::string error;
        EXPECT_TRUE(DatagenWriteAll(dir.path, error)) << error;
        setup = std::make_unique<EnvSet>("QUORVANE_SETUP", (dir / "setup.ini").c_str());
        tmp = std::make_unique<EnvSet>("TMPDIR", dir.path.c_str());
        runtime = std::make_unique<EnvSet>("XDG_RUNTIME_DIR", nullptr);
    }
};

// Ends the start-up screens and starts a scenario of the index as its window
// does (after the first game frame); then seeds the random state with fixed
// values, so that the run repeats. True when the scenario runs.
inline uint8_t gHarnessStartSlot;
inline void HarnessScenarioStartBody() { ScenarioStart(gHarnessStartSlot); }
inline bool HarnessScenarioStart(uint8_t slot) {
    gIntroState = 0;
    gHarnessStartSlot = slot;
    const bool returned = FrameExitRun(HarnessScenarioStartBody);
    gGameState.randomState[0] = 0x5C4A0000u + slot * 0x9E37u;
    gGameState.randomState[1] = 0x0000B17Eu ^ (static_cast<uint32_t>(slot) << 20);
    return !returned && gGameState.scenarioNumber == slot && !GameTitleMode();
}
