// The stand-in data set, generated once per test run (ctest's set-up test
// writes it and names it in QVN_STANDIN_SET) or, run outside ctest, once per
// process; and its images, read once per process and shared.
#pragma once
#include "datagen/Datagen.h"
#include "render/ImageData.h"
#include "tests/TempDir.h"
#include <gtest/gtest.h>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

constexpr const char* StandInSetVariable = "QVN_STANDIN_SET";

// The set ctest's set-up wrote, or empty outside ctest.
inline std::string StandInSetShared() {
    const char* shared = std::getenv(StandInSetVariable);
    return shared ? shared : "";
}

// The stand-in data set of this run, never written to: the shared one, or
// one generated once for this process. Empty when it cannot be had.
inline const std::string& StandInSetFolder() {
    static std::unique_ptr<TempDir> own;
    static const std::string folder = [] {
        if (std::string shared = StandInSetShared(); !shared.empty()) return shared;
        own = std::make_unique<TempDir>();
        std::string error;
        if (!DatagenWriteAll(own->path, error)) {
            ADD_FAILURE() << error;
            return std::string();
        }
        return own->path;
    }();
    return folder;
}

struct StandInImages {
    Bytes index, pixels;
};

// The set's images: read from the shared set, else generated. The loaded
// image table points into them, so no test may change them (a test that
// damages images builds its own copy).
inline const StandInImages& StandInImagesGet() {
    static const StandInImages images = [] {
        StandInImages got;
        const std::string shared = StandInSetShared();
        auto read = [](const std::string& path, Bytes& into) {
            std::ifstream in(path, std::ios::binary);
            into.assign(std::istreambuf_iterator<char>(in), {});
            return in.good() || in.eof();
        };
        if (shared.empty() || !read(shared + "/Data/QZG1I.DAT", got.index) ||
            !read(shared + "/Data/QZG1.DAT", got.pixels) || got.index.empty() || got.pixels.empty())
            DatagenImagesBuild(got.index, got.pixels);
        return got;
    }();
    return images;
}

// Loads the set's images as the game's.
inline bool StandInImagesLoad() {
    const StandInImages& images = StandInImagesGet();
    return ImageDataLoadFromMemory(images.index.data(), images.index.size(), images.pixels.data(),
                                   images.pixels.size());
}
