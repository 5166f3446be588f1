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
#include "zpk/host/sdl/WindowHost.h"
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
    {"map", WindowClassMap, [] { Key(KeyTab); }, 0x2766c957aab4216c},
    {"land", WindowClassLand, [] { Toolbar(TopToolbarLand); }, 0x9d3f97eda1d740cb},
    {"water", WindowClassWater, [] { Toolbar(TopToolbarWater); }, 0x14b290fe0f9074e2},
    {"scenery", WindowClassScenery, [] { Toolbar(TopToolbarScenery); }, 0xd58a0f6cdbdd989d},
    {"footpath", WindowClassFootpath, [] { Toolbar(TopToolbarPath); }, 0x56ea8f7cf4527c33},
    {"newride", WindowClassNewRide, [] {
         Toolbar(TopToolbarNewRide);
         ClickWidget(*WindowFindByClass(WindowClassNewRide, 0), 4 + 2);  // the roller coasters' cards
     }, 0xd8d153bdbfc8359a},
    {"finances", WindowClassFinances, [] { Toolbar(TopToolbarFinances); }, 0x5dc8cc58feafd450},
    {"research", WindowClassResearch, [] { Toolbar(TopToolbarResearch); }, 0x78606823dcbbc87b},
    {"ridelist", WindowClassRideList, [] { Toolbar(TopToolbarRides); }, 0xe2a1f8c6601328cd},
    {"ride", WindowClassRide, [] { Toolbar(TopToolbarRides); FirstRow(WindowClassRideList, 10); }, 0xa6555440313c3d52},
    {"park", WindowClassPark, [] { Toolbar(TopToolbarPark); }, 0xdff9d9edd6550254},
    {"guestlist", WindowClassGuestList, [] { Toolbar(TopToolbarGuests); }, 0xec93169d18052c1b},
    {"guest", WindowClassPerson, [] { Toolbar(TopToolbarGuests); FirstRow(WindowClassGuestList, 9); }, 0xd563bcd1a7812bec},
    {"stafflist", WindowClassStaffList, [] { Toolbar(TopToolbarStaff); }, 0x41bde179f7a284ed},
    {"messages", WindowClassRecentMessages, [] { Toolbar(TopToolbarMessages); }, 0x2f3389ceaac48f8d},
    {"options", WindowClassOptions, [] { FileMenuChoose(6); }, 0xd0166877873a7e30},
    // A handyman hired from the staff list: his own window, him on the pointer.
    {"staff", WindowClassPerson, [] {
         Toolbar(TopToolbarStaff);
         ClickWidget(*WindowFindByClass(WindowClassStaffList, 0), 11);
     }, 0x6b4d1e0910956b83},
};

// What the real window shows once the frame is presented, 0xRRGGBB a pixel.
std::vector<uint32_t> DisplayShown() {
    DisplayPresent();
    std::vector<uint32_t> shown((size_t)gScreenSize.width * gScreenSize.height, 0);
    EXPECT_TRUE(HostDisplayReadPicture(shown.data(), gScreenSize.width, gScreenSize.height));
    return shown;
}

// The game window's area of a whole-screen picture.
std::vector<uint32_t> WindowArea(const Window& w, const std::vector<uint32_t>& screen) {
    std::vector<uint32_t> out;
    for (int y = std::max<int>(w.y, 0); y < std::min<int>(w.y + w.height, gScreenSize.height); ++y)
        for (int x = std::max<int>(w.x, 0); x < std::min<int>(w.x + w.width, gScreenSize.width); ++x)
            out.push_back(screen[(size_t)y * gScreenSize.width + x]);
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
        const std::vector<uint32_t> before = DisplayShown();
        s.open();
        Frames(20);
        const std::vector<uint32_t> shown = DisplayShown();
        const Window* w = WindowFindByClass(s.windowClass | WindowClassAnyNumber, 0);
        EXPECT_NE(w, nullptr);
        if (!w) continue;
        // The same area before the window opened is its baseline.
        const std::vector<uint32_t> area = WindowArea(*w, shown);
        const int width = std::min<int>(w->x + w->width, gScreenSize.width) - std::max<int>(w->x, 0);
        const int height = (int)(area.size() / (size_t)width);
        const std::span<const uint8_t> bytes = Bytes(area);
        PictureHashExpect(std::string("window_") + s.name, bytes, Bytes(WindowArea(*w, before)),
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
