// The end-to-end harness: a fresh install folder with a newly generated
// stand-in data set, the setup record pointing at it, and the environment a
// game process needs (its own single-instance lock folder).
#pragma once
#include "datagen/Datagen.h"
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
