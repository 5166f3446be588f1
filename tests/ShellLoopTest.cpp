// The main loop: bounded runs, quitting and the exit code.
#include <gtest/gtest.h>
#include "tests/Harness.h"
#include "zpk/Display.h"
#include "zpk/ErrorReport.h"
#include "zpk/Shell.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

int gFrames;
void FrameCount() { gFrames++; }
void FrameQuitAtOnce() {
    gFrames++;
    ApplicationQuit();
}
void FrameFatal() {
    gFrames++;
    gErrorReport.reportPending = 1;
    ApplicationQuit();
}
void FrameWithScreen() {
    if (!gScreenBuffer.valid) DisplaySetMode(DisplayModeWindowed);
    gFrames++;
}

class ShellLoop : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test sets the headless flag and TearDown removes it, so the loop presents without
        // opening a window.
        setenv("QVN_HEADLESS", "1", 1);
        // A program's loop starts with no display: one an earlier test left
        // up would present once more at the loop's first invalidate.
        DisplayShutdown();
        gFrames = 0;
        // With the limit left at zero, a test ends the loop through ApplicationQuit in its frame
        // callback.
        gShellFrameLimit = 0;
    }
    void TearDown() override {
        unsetenv("QVN_HEADLESS");
        gShellFrameLimit = 0;
    }
};

TEST_F(ShellLoop, FrameLimitEndsTheLoop) {
    gShellFrameLimit = 5;
    // A limit of 5 runs FrameCount five times and still returns 0.
    EXPECT_EQ(WinMain("", FrameCount), 0);
    EXPECT_EQ(gFrames, 5);
}

TEST_F(ShellLoop, QuitEndsTheLoopAfterThePass) {
    // The quit asked in the first pass takes effect after that pass, so exactly one frame runs.
    EXPECT_EQ(WinMain("park.SV4", FrameQuitAtOnce), 0);
    EXPECT_EQ(gFrames, 1);
    EXPECT_STREQ(gCommandLine, "park.SV4");
    EXPECT_STREQ(gErrorReport.title, "ZPK Error Trapper");
}

TEST_F(ShellLoop, PendingReportGivesFailureCode) {
    // A report left pending when the loop ends turns the exit code from 0 into 1.
    EXPECT_EQ(WinMain("", FrameFatal), 1);
}

TEST_F(ShellLoop, HeadlessPresentsWithoutAWindow) {
    gShellFrameLimit = 3;
    uint32_t before = gDisplayPresentCount;
    EXPECT_EQ(WinMain("", FrameWithScreen), 0);
    // The present count is not reset between tests, so only the rise over these three frames is
    // checked.
    EXPECT_EQ(gDisplayPresentCount - before, 3u);
    EXPECT_EQ(gScreenBuffer.valid, 0u);  // shut down at the end
}

TEST(ShellCommandLine, ArgumentsJoined) {
    const char* args[] = {"QVN", "My", "Park.SV4"};
    char out[16];
    // The first argument is skipped and the rest are joined with spaces; with a 4-byte buffer,
    // three characters and the terminator fit, giving "My ".
    CommandLineJoin(3, (char**)args, out, sizeof out);
    EXPECT_STREQ(out, "My Park.SV4");
    char small[4];
    CommandLineJoin(3, (char**)args, small, sizeof small);
    EXPECT_STREQ(small, "My ");
}

TEST(ShellWindow, QvnShowsFramesUnderXvfb) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    StandInInstall install;
    // The command unsets the headless flag and runs the game under a virtual X display, so frames
    // reach a real window.
    std::string command = std::string("env -u QVN_HEADLESS SDL_VIDEODRIVER=x11 QVN_REPORT_FRAMES=1 "
                                      "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a \"") +
                          QVN_BINARY_DIR "/game/QVN\" --frames 20 2>/dev/null";
    FILE* p = popen(command.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string output;
    char line[256];
    while (std::fgets(line, sizeof line, p)) output += line;
    int status = pclose(p);
    EXPECT_EQ(status, 0) << output;
    unsigned presented = 0, shown = 0;
    const char* at = std::strstr(output.c_str(), "presented ");
    ASSERT_NE(at, nullptr) << output;
    // The game's summary line gives two counts, and both must parse.
    ASSERT_EQ(std::sscanf(at, "presented %u frames, shown %u in a window", &presented, &shown), 2) << output;
    EXPECT_GE(presented, 20u);
    EXPECT_GE(shown, 1u);
}

}  // namespace
