// Screenshot tests: a frame's hash held to its recorded value (tests/HashRecord.h),
// and the frame written as a PNG in the stand-in palette when it differs.
#pragma once
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <source_location>
#include <string>
#include <vector>
#include "datagen/Datagen.h"
#include "render/Paint.h"
#include "render/PngWrite.h"
#include "render/SpritePaint.h"
#include "tests/HashRecord.h"

inline uint64_t Fnv1a(const std::vector<uint8_t>& bytes) {
    uint64_t h = 1469598103934665603ull;
    for (uint8_t b : bytes) h = (h ^ b) * 1099511628211ull;
    return h;
}

// Writes the frame as PATH.png; returns the path, or an empty string.
inline std::string FramePngWrite(const std::string& pathWithoutExtension, int width, int height,
                                 const std::vector<uint8_t>& frame) {
    uint8_t palette[256][3];
    for (int i = 0; i < 256; ++i) {
        uint8_t bgr[3];
        DatagenPaletteColour(i, bgr);
        palette[i][0] = bgr[2];
        palette[i][1] = bgr[1];
        palette[i][2] = bgr[0];
    }
    const std::string path = pathWithoutExtension + ".png";
    return PngWrite(path, width, height, frame.data(), palette) ? path : std::string();
}

// A frame that must not differ from another, written for a look; the check fails.
inline void FrameWrite(const std::string& name, int width, int height, const std::vector<uint8_t>& frame) {
    const std::string path = FramePngWrite(HashReviewFolder() + "/" + name, width, height, frame);
    EXPECT_FALSE(path.empty());
    ADD_FAILURE() << "frame differs; written to " << path;
}

// The frame's hash against the one recorded in the calling test's source,
// once the frame differs from its baseline (PictureHashExpect).
inline bool FrameHashExpect(const std::string& name, int width, int height, const std::vector<uint8_t>& frame,
                            const std::vector<uint8_t>& baseline, uint64_t expected,
                            std::source_location where = std::source_location::current()) {
    return PictureHashExpect(
        name, frame, baseline, Fnv1a(frame), expected,
        [&](const std::string& path) { return FramePngWrite(path, width, height, frame); }, where);
}

// A baseline: the view framed with the painters of the element kinds given
// left out, as it was before the test's subject was placed on it.
template <class FrameFn>
std::vector<uint8_t> FrameWithoutElements(std::initializer_list<uint8_t> kinds, FrameFn frame) {
    ElementPainter saved[7];
    std::copy(std::begin(ElementPaintTable), std::end(ElementPaintTable), saved);
    for (uint8_t kind : kinds) ElementPaintTable[kind] = nullptr;
    std::vector<uint8_t> out = frame();
    std::copy(std::begin(saved), std::end(saved), ElementPaintTable);
    return out;
}

// A baseline: the view framed with the painter of one sprite kind left out.
template <class FrameFn>
std::vector<uint8_t> FrameWithoutSprites(uint8_t kind, FrameFn frame) {
    const SpritePainter saved = SpritePaintTable[kind];
    SpritePaintTable[kind] = nullptr;
    std::vector<uint8_t> out = frame();
    SpritePaintTable[kind] = saved;
    return out;
}
