// QVN under Xvfb writes a screenshot of its screen when asked, and the
// screenshot shows the park drawn between the toolbars.
#include <gtest/gtest.h>
#include "tests/Harness.h"
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {
uint32_t Be32(const uint8_t* p) { return (uint32_t)p[0] << 24 | (uint32_t)p[1] << 16 | (uint32_t)p[2] << 8 | p[3]; }

// Reads back the palette-index PNGs the game writes (stored deflate blocks only).
bool PngReadStored(const std::string& path, int& width, int& height, std::vector<uint8_t>& pixels) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    std::vector<uint8_t> file;
    for (int c; (c = std::fgetc(f)) != EOF;) file.push_back((uint8_t)c);
    std::fclose(f);
    std::vector<uint8_t> z;
    width = height = 0;
    for (size_t at = 8; at + 12 <= file.size();) {
        const uint32_t n = Be32(&file[at]);
        if (at + 12 + n > file.size()) return false;
        const std::string type(file.begin() + (long)at + 4, file.begin() + (long)at + 8);
        const uint8_t* data = &file[at + 8];
        if (type == "IHDR") {
            width = (int)Be32(data);
            height = (int)Be32(data + 4);
        }
        if (type == "IDAT") z.insert(z.end(), data, data + n);
        at += 12 + n;
    }
    std::vector<uint8_t> raw;
    for (size_t at = 2; at + 5 <= z.size();) {
        const bool last = z[at] & 1;
        const size_t n = z[at + 1] | z[at + 2] << 8;
        if (at + 5 + n > z.size()) return false;
        raw.insert(raw.end(), z.begin() + (long)at + 5, z.begin() + (long)(at + 5 + n));
        at += 5 + n;
        if (last) break;
    }
    if (width <= 0 || height <= 0 || raw.size() != (size_t)(width + 1) * height) return false;
    pixels.clear();
    for (int y = 0; y < height; ++y)
        pixels.insert(pixels.end(), raw.begin() + (long)y * (width + 1) + 1, raw.begin() + (long)(y + 1) * (width + 1));
    return true;
}
}  // namespace

TEST(Screenshot, QvnDrawsTheParkUnderXvfb) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    StandInInstall install;
    const std::string shot = install.dir / "shot.png";
    // The first run of an install spends 80 frames on the pointer probe.
    const std::string command = std::string("env -u QVN_HEADLESS SDL_VIDEODRIVER=x11 QVN_SCREENSHOT=\"") + shot +
                                "\" QVN_SCREENSHOT_FRAME=120 ASAN_OPTIONS=detect_leaks=0 xvfb-run -a \"" +
                                QVN_BINARY_DIR "/game/QVN\" --frames 121 >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
    ASSERT_TRUE(PngReadStored(shot, width, height, pixels)) << shot;
    ASSERT_GE(width, 640);
    ASSERT_GE(height, 480);
    // The main view between the toolbars shows land of many colours.
    std::set<uint8_t> colours;
    for (int y = 30; y < height - 34; y += 2)
        for (int x = 0; x < width; x += 2) colours.insert(pixels[(size_t)y * width + x]);
    EXPECT_GT(colours.size(), 20u);
    // The toolbars are drawn too: their rows are not all one colour.
    std::set<uint8_t> bar(pixels.begin(), pixels.begin() + (size_t)width * 30);
    EXPECT_GT(bar.size(), 4u);
}
