// QVN under Xvfb writes a screenshot of its screen when asked, and the
// screenshot shows the park drawn between the toolbars, its coaster among it.
#include <gtest/gtest.h>
#include "tests/Harness.h"
#include "engine/SavedGame.h"
#include "zpk/System.h"
#include "engine/GameFlags.h"
#include "engine/MapElementStore.h"
#include "engine/Settings.h"
#include "game/GameFrame.h"
#include "render/ColourRemap.h"
#include "ui/ScreenRefresh.h"
#include "rides/RideTables.h"
#include "rides/TrackElement.h"
#include "rides/TrackPieceData.h"
#include "engine/GameState.h"
#include "ui/MainWindows.h"
#include "render/Viewport.h"
#include "ui/Window.h"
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

// Runs QVN under Xvfb, with a saved game on its command line (past the
// start-up screens and the title), until it has written a screenshot of frame 120.
void ShotTake(const std::string& shot, const std::string& savedGame) {
    // The first run of an install spends 80 frames on the pointer probe.
    const std::string command = std::string("env -u QVN_HEADLESS SDL_VIDEODRIVER=x11 QVN_SCREENSHOT=\"") + shot +
                                "\" QVN_SCREENSHOT_FRAME=120 ASAN_OPTIONS=detect_leaks=0 xvfb-run -a \"" +
                                QVN_BINARY_DIR "/game/QVN\" --frames 121 \"" + savedGame + "\" >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
}

// The first stand-in scenario started in this process and saved, for QVN to load.
std::string StartedParkSave(StandInGame& game) {
    game.Start();
    const std::string path = game.install.dir / "Saved Games/START.SV4";
    std::snprintf(gLoadSaveFileName, sizeof gLoadSaveFileName, "%s", path.c_str());
    EXPECT_TRUE(GameSave());
    SingleInstanceRelease();  // QVN runs next, beside this process
    return path;
}
}  // namespace

TEST(Screenshot, QvnDrawsTheParkUnderXvfb) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    StandInGame game;
    const std::string shot = game.install.dir / "shot.png";
    ShotTake(shot, StartedParkSave(game));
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

// Where each track element of the start-up park's coaster shows in the same
// main view, the screenshot has its rails or ties in the ride's colours.
TEST(Screenshot, QvnDrawsTheCoasterUnderXvfb) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    StandInGame game;
    const std::string shot = game.install.dir / "shot.png";
    const std::string saved = StartedParkSave(game);
    ShotTake(shot, saved);
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
    ASSERT_TRUE(PngReadStored(shot, width, height, pixels)) << shot;

    // The same park and view in this process.
    std::snprintf(gLoadSaveFileName, sizeof gLoadSaveFileName, "%s", saved.c_str());
    ASSERT_FALSE(FrameExitRun([] { GameLoad(); })) << "the saved game loads";
    MainWindowsLayout(width, height);
    Window* view = WindowFindByClass(WindowClassMainView, 0);
    ASSERT_NE(view, nullptr);
    ViewportUpdate(*view);
    const Viewport& v = *view->viewport;
    const Ride& ride = gGameState.rides[0];
    ASSERT_EQ(ride.type, RideTypeWoodenCoaster);
    TwoColourRemapTableBuild(ride.trackMainColour, ride.trackAdditionalColour);
    const uint8_t rail = gTwoColourRemapTable[0xF3 + 9], tie = gTwoColourRemapTable[0xCA + 6];

    int inView = 0, shown = 0;
    for (int t = 0; t < MapTileCount; t++) {
        const int32_t x = t % MapSize * 32, y = t / MapSize * 32;
        for (const MapElement* e = MapGetTileElements(x, y); e; ++e) {
            // The corner tiles a curve only clips (left out of its highlight) may show no track.
            if (TrackElementIs(*e) && TrackElementRideGet(*e) == 0 &&
                !(TrackElementSequenceTable[TrackElementTypeGet(*e)][TrackElementTileIndexGet(*e)].flags & 1)) {
                const ViewPoint p = ViewProject(x + 16, y + 16, e->baseHeight * 4, gViewRotation);
                const int sx = ((p.x - v.viewX) >> v.zoom) + v.screenX, sy = ((p.y - v.viewY) >> v.zoom) + v.screenY;
                if (sx >= v.screenX + 16 && sy >= v.screenY + 16 && sx < v.screenX + v.width - 16 &&
                    sy < v.screenY + v.height - 16) {
                    inView++;
                    bool seen = false;
                    for (int dy = -12; dy <= 4 && !seen; dy++)
                        for (int dx = -12; dx <= 12 && !seen; dx++) {
                            const uint8_t c = pixels[(size_t)(sy + dy) * width + sx + dx];
                            seen = c == rail || c == tie;
                        }
                    shown += seen;
                }
            }
            if (MapElementRunEnds(e)) break;
        }
    }
    EXPECT_GE(inView, 20);
    EXPECT_GE(shown * 10, inView * 9) << shown << " of " << inView;
}
