// The end-to-end harness: a fresh install folder with the data set, the
// setup record pointing at it, and the environment a game process needs
// (its own single-instance lock folder).
#pragma once
#include "engine/DataFiles.h"
#include "tests/TempDir.h"
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

struct StandInInstall {
    TempDir dir;
    std::unique_ptr<EnvSet> setup, tmp, runtime;

    StandInInstall() {
        dir.Write("setup.cfg", "Path=" + dir.path + "\nSetupPath=" + dir.path + "\n");
        for (int i = 0; i < DataFileCount; i++) {
            if (i == DataFileSettings) continue;
            std::string name = DataFileNameTable[i];
            std::replace(name.begin(), name.end(), '\\', '/');
            dir.Write(name, "");
        }
        for (const char* folder : {"Saved Games", "Scenarios", "Tracks"})
            std::filesystem::create_directories(dir / folder);
        setup = std::make_unique<EnvSet>("QUORVANE_SETUP", (dir / "setup.cfg").c_str());
        tmp = std::make_unique<EnvSet>("TMPDIR", dir.path.c_str());
        runtime = std::make_unique<EnvSet>("XDG_RUNTIME_DIR", nullptr);
    }
};
