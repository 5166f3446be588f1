// One picture per window: the game in a real window under Xvfb opens each
// window through its toolbar button, shortcut or list, lets it run a moment,
// and the window's area of what the real window shows (read back from the
// display, in colour) must hash to the value recorded when its picture was
// last looked at; a differing window is written as a PNG.
#include "tests/GameDriver.h"
#include "tests/FrameCheck.h"
#include "engine/GameState.h"
#include "ui/Keyboard.h"
#include "ui/Tool.h"
#include "render/PngWrite.h"
#include "zpk/Display.h"
#include "zpk/Shell.h"
#include "zpk/host/sdl/WindowHost.h"
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>

namespace {
// The child run inside Xvfb is told so by this variable (tests/Headless.cpp
// then leaves the video driver as given).
constexpr const char* ShotsVariable = "QVN_WINDOW_SHOTS";

struct Shot {
    const char* name;
    uint8_t windowClass;
    void (*open)();
    uint64_t hash;
};

class WindowShotsInXvfb : public GameDriver {
protected:
    // The display opens its real window on the video driver named.
    void SetUp() override {
        if (!std::getenv(ShotsVariable)) GTEST_SKIP() << "run by WindowShots.UnderXvfb";
        ASSERT_TRUE(HostVideoStart());
        // As the program's start does: a full-screen window covers the desktop it read.
        DisplayMetricsRead();
        GameDriver::SetUp();
    }
    void TearDown() override {
        if (!std::getenv(ShotsVariable)) return;
        GameDriver::TearDown();
        DisplayShutdown();
        HostVideoStop();
    }
    static void Toolbar(int button) { ClickToolbarButton(button); }
    // The first row of a list window's scroll view.
    static void FirstRow(uint8_t cls, int widget) {
        const Window* w = WindowFindByClass(cls, 0);
        ASSERT_NE(w, nullptr);
        const Widget& rows = w->widgets[widget];
        Click(w->x + rows.left + 20, w->y + rows.top + 4);
    }
    static const Shot Shots[];
};

const Shot WindowShotsInXvfb::Shots[] = {
    {"map", WindowClassMap, [] { Key(KeyTab); }, 0xa23ea6b4b4fe64b8},
    {"land", WindowClassLand, [] { Toolbar(TopToolbarLand); }, 0x9e4be4d9c833260f},
    {"water", WindowClassWater, [] { Toolbar(TopToolbarWater); }, 0x69692cbe8efe3ac2},
    {"scenery", WindowClassScenery, [] { Toolbar(TopToolbarScenery); }, 0xb40cd95e0a1183ef},
    {"footpath", WindowClassFootpath, [] { Toolbar(TopToolbarPath); }, 0xf5441c9a2817c36b},
    {"newride", WindowClassNewRide, [] {
         Toolbar(TopToolbarNewRide);
         ClickWidget(*WindowFindByClass(WindowClassNewRide, 0), 4 + 2);  // the roller coasters' cards
     }, 0xb6bbbccc3854a1e9},
    {"finances", WindowClassFinances, [] { Toolbar(TopToolbarFinances); }, 0x68b68a6d4200b1ee},
    {"research", WindowClassResearch, [] { Toolbar(TopToolbarResearch); }, 0x9abf3c6fe7ee745a},
    {"ridelist", WindowClassRideList, [] { Toolbar(TopToolbarRides); }, 0x237b5affcc040e9b},
    {"ride", WindowClassRide, [] { Toolbar(TopToolbarRides); FirstRow(WindowClassRideList, 10); }, 0x7d991fdb1a7d38e3},
    {"park", WindowClassPark, [] { Toolbar(TopToolbarPark); }, 0x23313623d1c07479},
    {"guestlist", WindowClassGuestList, [] { Toolbar(TopToolbarGuests); }, 0x4a274dc8c8e1ca3b},
    {"guest", WindowClassPerson, [] { Toolbar(TopToolbarGuests); FirstRow(WindowClassGuestList, 9); }, 0x57a6271b60744d19},
    {"stafflist", WindowClassStaffList, [] { Toolbar(TopToolbarStaff); }, 0x9f7a2eaac4119600},
    {"messages", WindowClassRecentMessages, [] { Toolbar(TopToolbarMessages); }, 0xa10f4c33786b295d},
    {"options", WindowClassOptions, [] { FileMenuChoose(6); }, 0xf750a107bcc4538b},
    // A handyman hired from the staff list: his own window, him on the pointer.
    {"staff", WindowClassPerson, [] {
         Toolbar(TopToolbarStaff);
         ClickWidget(*WindowFindByClass(WindowClassStaffList, 0), 11);
     }, 0x2dac4987501e2a9c},
};

// What the real window shows once the frame is presented, 0xRRGGBB a pixel:
// a full-screen window covers the desktop with the picture scaled to fit.
struct Shown {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
};

Shown DisplayShown() {
    DisplayPresent();
    Shown s;
    if (HostFullScreen()) {
        s.width = gDesktopWidth;
        s.height = gDesktopHeight;
    } else {
        HostClientSize(&s.width, &s.height);
    }
    s.pixels.assign((size_t)s.width * s.height, 0);
    EXPECT_TRUE(HostDisplayReadPicture(s.pixels.data(), s.width, s.height));
    return s;
}

// The game window's area as the real window shows it, the screen's
// coordinates scaled and centred as the picture is.
std::vector<uint32_t> WindowArea(const Window& w, const Shown& shown, int* width) {
    const double scale = std::min((double)shown.width / gScreenSize.width, (double)shown.height / gScreenSize.height);
    const double offsetX = (shown.width - gScreenSize.width * scale) / 2;
    const double offsetY = (shown.height - gScreenSize.height * scale) / 2;
    auto at = [](double v, double scale, double offset, int limit) {
        return std::clamp((int)std::lround(v * scale + offset), 0, limit);
    };
    const int left = at(std::max<int>(w.x, 0), scale, offsetX, shown.width);
    const int right = at(std::min<int>(w.x + w.width, gScreenSize.width), scale, offsetX, shown.width);
    const int top = at(std::max<int>(w.y, 0), scale, offsetY, shown.height);
    const int bottom = at(std::min<int>(w.y + w.height, gScreenSize.height), scale, offsetY, shown.height);
    std::vector<uint32_t> out;
    for (int y = top; y < bottom; ++y)
        out.insert(out.end(), shown.pixels.begin() + (long)y * shown.width + left,
                   shown.pixels.begin() + (long)y * shown.width + right);
    *width = right - left;
    return out;
}

std::span<const uint8_t> Bytes(const std::vector<uint32_t>& pixels) {
    return {reinterpret_cast<const uint8_t*>(pixels.data()), pixels.size() * sizeof pixels[0]};
}

TEST_F(WindowShotsInXvfb, EachWindowMatchesItsPicture) {
    StandInGame::FramesUntil(4000, [] { return gGameState.park.guestsInPark >= 1; });
    ASSERT_GE(gGameState.park.guestsInPark, 1);
    for (const Shot& s : Shots) {
        SCOPED_TRACE(s.name);
        ToolCancel();
        ShortcutRun(ShortcutCloseAllWindows);
        Frames(2);
        const Shown before = DisplayShown();
        s.open();
        Frames(20);
        const Shown shown = DisplayShown();
        const Window* w = WindowFindByClass(s.windowClass | WindowClassAnyNumber, 0);
        EXPECT_NE(w, nullptr);
        if (!w) continue;
        // The same area before the window opened is its baseline.
        int width = 0;
        const std::vector<uint32_t> area = WindowArea(*w, shown, &width);
        const std::vector<uint32_t> under = WindowArea(*w, before, &width);
        ASSERT_GT(width, 0);
        const int height = (int)(area.size() / (size_t)width);
        const std::span<const uint8_t> bytes = Bytes(area);
        PictureHashExpect(std::string("window_") + s.name, bytes, Bytes(under),
                          Fnv1a(std::vector<uint8_t>(bytes.begin(), bytes.end())), s.hash,
                          [&](const std::string& path) {
                              return PngWriteRgb(path + ".png", width, height, area.data()) ? path + ".png"
                                                                                             : std::string();
                          });
    }
}
}  // namespace

TEST(WindowShots, UnderXvfb) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    // This test program again, running only the windows' pictures; its own
    // report names the windows that differ.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string command = std::string("env -u QVN_HEADLESS ") + ShotsVariable +
                                "=1 SDL_VIDEODRIVER=x11 ASAN_OPTIONS=detect_leaks=0 xvfb-run -a "
                                "-s '-screen 0 1024x768x24' \"" + self + "\" --gtest_filter=WindowShotsInXvfb.* 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
}
