// Screenshot tests: a frame's hash, and the frame written as a PNG in the
// stand-in palette when it differs from what was expected.
#pragma once
#include <gtest/gtest.h>
#include <cstdint>
#include <string>
#include <vector>
#include "datagen/Datagen.h"
#include "render/PngWrite.h"

inline uint64_t Fnv1a(const std::vector<uint8_t>& bytes) {
    uint64_t h = 1469598103934665603ull;
    for (uint8_t b : bytes) h = (h ^ b) * 1099511628211ull;
    return h;
}

inline void FrameWrite(const std::string& name, int width, int height, const std::vector<uint8_t>& frame) {
    uint8_t palette[256][3];
    for (int i = 0; i < 256; ++i) {
        uint8_t bgr[3];
        DatagenPaletteColour(i, bgr);
        palette[i][0] = bgr[2];
        palette[i][1] = bgr[1];
        palette[i][2] = bgr[0];
    }
    const std::string path = std::string(QVN_BINARY_DIR) + "/" + name + ".png";
    EXPECT_TRUE(PngWrite(path, width, height, frame.data(), palette));
    ADD_FAILURE() << "frame differs; written to " << path;
}
