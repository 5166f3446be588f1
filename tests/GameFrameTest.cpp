// Tests of the game frame (ticks per frame, pause, frame exits, fatal errors,
// the start-up probe) and of the QVN program run headless.
#include <gtest/gtest.h>
#include "tests/Harness.h"
#include "engine/FrameExit.h"
#include "engine/GameCommand.h"
#include "engine/GameFlags.h"
#include "engine/GameState.h"
#include "engine/InputRecord.h"
#include "engine/Settings.h"
#include "game/GameFrame.h"
#include "park/ParkCommands.h"
#include "render/FormatArgs.h"
#include "render/TextFormat.h"
#include "render/ColourRemap.h"
#include "render/DrawRect.h"
#include "render/Overlays.h"
#include "render/Screen.h"
#include "ui/ErrorWindow.h"
#include "ui/MouseInput.h"
#include "ui/Window.h"
#include "zpk/Display.h"
#include "zpk/ErrorReport.h"
#include "zpk/Shell.h"
#include "zpk/System.h"
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace {

class GameFrameTest : public ::testing::Test {
protected:
    StandInGame game;
    void SetUp() override {
        // The first GameFrame call performs set-up rather than a normal frame; 9 is the intro
        // state the notice leaves.
        GameFrame();  // the first call: set-up; the notice shows
        EXPECT_EQ(gIntroState, 9);
        ASSERT_TRUE(HarnessScenarioStart(StandInGame::StartScenario));
    }

    // Runs one frame that lasted deltaMs; returns the ticks it ran.
    static uint32_t Frame(uint32_t deltaMs) { return StandInGame::Frame(deltaMs); }
};

TEST_F(GameFrameTest, TicksFromFrameLength) {
    // The cases show that 10 ms still runs one tick and 150 ms is held to four. 2000 ms is clamped
    // to a delta of 500 before ticks are counted.
    const struct { uint32_t ms; uint32_t ticks; uint16_t delta; } cases[] = {
        {10, 1, 10}, {31, 1, 31}, {62, 2, 62}, {124, 4, 124}, {150, 4, 150}, {2000, 4, 500},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Frame(c.ms), c.ticks) << c.ms;
        EXPECT_EQ(gFrameDeltaMs, c.delta) << c.ms;
    }
    // The unpaused time adds up the clamped deltas, 877 ms, and not the raw 2167.
    EXPECT_EQ(gUnpausedTimeMs, 10u + 31 + 62 + 124 + 150 + 500);
    // Both counters advanced by the same ticks over these frames.
    EXPECT_EQ(gGameState.globalTicks, gGameState.scenarioTicks);
}

// (Playback with nothing to play ends at once: the recorder stands for both.)
TEST_F(GameFrameTest, InputRecordingRunsOneTickPerFrame) {
    // While recording, the frame length is ignored: one tick per frame, with the delta forced to
    // TickLengthMs.
    gInputRecordMode = InputRecordRecording;
    for (uint32_t ms : {10u, 62u, 2000u}) {
        EXPECT_EQ(Frame(ms), 1u) << ms;
        EXPECT_EQ(gFrameDeltaMs, TickLengthMs);
    }
}

TEST_F(GameFrameTest, PausedRunsNoTicksAndKeepsTheMouseButtonFlag) {
    gPauseFlags = PauseFlagPlayer;
    const uint32_t unpaused = gUnpausedTimeMs;
    gWindowStateFlags.mouseButtonSeen = 1;
    // A paused frame runs no ticks, adds no unpaused time and does not consume the mouse-button
    // flag.
    EXPECT_EQ(Frame(150), 0u);
    EXPECT_EQ(gUnpausedTimeMs, unpaused);
    EXPECT_EQ(gWindowStateFlags.mouseButtonSeen, 1u);

    gPauseFlags = 0;
    // The first unpaused frame of 150 ms runs one tick instead of four, because the flag is still
    // set, and that frame clears it.
    EXPECT_EQ(Frame(150), 1u);  // the button message stops the first tick
    EXPECT_EQ(gWindowStateFlags.mouseButtonSeen, 0u);
    EXPECT_EQ(Frame(150), 4u);
}

TEST_F(GameFrameTest, BusyMouseOrScrollRunsOneTick) {
    // A pressed viewport limits the frame to one tick; a scrolled view does the same and its flag
    // is cleared, and only then does a 150 ms frame run four ticks again.
    gInputState = InputStateViewportPressed;
    EXPECT_EQ(Frame(150), 1u);
    gInputState = InputStateNormal;
    gInputFlags = InputFlagViewScrolled;
    EXPECT_EQ(Frame(150), 1u);
    EXPECT_EQ(gInputFlags & InputFlagViewScrolled, 0u);
    EXPECT_EQ(Frame(150), 4u);
}

TEST_F(GameFrameTest, TicksSinceSaveStopsAt65535) {
    // Two ticks from 65534 would reach 65536, but the counter stays at 65535.
    gTicksSinceSave = 65534;
    GameTick();
    GameTick();
    EXPECT_EQ(gTicksSinceSave, 65535);
}

TEST_F(GameFrameTest, MapFlashFlagsMoveToLastFrame) {
    gMapFlashFlags = MapFlashGuest | MapFlashStaff;
    Frame(40);
    // After one frame the current flags move to their last-frame bits and the blink phase is set.
    EXPECT_EQ(gMapFlashFlags, MapFlashBlinkPhase | MapFlashGuestLastFrame | MapFlashStaffLastFrame);
    Frame(40);
    // With nothing new to flash, the second frame clears every bit, including the blink phase.
    EXPECT_EQ(gMapFlashFlags, 0);
}

TEST_F(GameFrameTest, CloseRequestQuitsTheGame) {
    // Clears any quit posted earlier, so the check below sees only this frame's quit.
    ApplicationQuitReset();
    gWindowStateFlags.closeRequested = 1;
    Frame(40);
    EXPECT_EQ(gWindowStateFlags.closeRequested, 0u);
    EXPECT_TRUE(ApplicationQuitPosted());
}

TEST_F(GameFrameTest, StartupProbeSkipsEightyFramesThenRecordsTheResult) {
    gGameSettings.startupState = StartupProbeNotRun;
    // The probe swallows 80 frames with no ticks, leaving startupState at 95.
    for (int i = 0; i < 80; i++) ASSERT_EQ(Frame(40), 0u) << i;
    EXPECT_EQ(gGameSettings.startupState, 95);
    // Frame 81 runs normally and stores the result.
    EXPECT_EQ(Frame(40), 1u);
    EXPECT_EQ(gGameSettings.startupState, StartupPointerNotInFrame);  // no pixels read here
}

TEST_F(GameFrameTest, FrameExitSkipsTheRestAndTheNextFrameStartsFresh) {
    // Counts the pacing waits before the frame, so the test can show the exit skipped them.
    const int waits = gFakeClockWaits;
    const uint16_t flash = gMapFlashFlags;
    gGameCommandNesting = 2;  // as if a load ended the frame inside a command
    // The hook fires inside the clock read, so GameFrameEnd leaves the frame before the ticks, the
    // wait and the flash update.
    gFakeClockHook = [] { GameFrameEnd(); };
    EXPECT_EQ(Frame(100), 0u);
    EXPECT_EQ(gFakeClockWaits, waits);  // not even the pacing wait
    EXPECT_EQ(gMapFlashFlags, flash);
    // A 100 ms frame runs three ticks, puts the leftover nesting back to zero and takes one pacing
    // wait.
    EXPECT_EQ(Frame(100), 3u);
    EXPECT_EQ(gGameCommandNesting, 0);
    EXPECT_EQ(gFakeClockWaits, waits + 1);
}

// A command whose apply pass loads a game: the frame ends there and nothing is charged.
TEST_F(GameFrameTest, FrameExitInsideACommand) {
    // Static, so the lambda below can set it without capturing anything.
    static bool reachedAfter;
    reachedAfter = false;
    gGameCommandTable[GameCommandGameLoadOrQuit] = {[](uint16_t flags, void*) -> int32_t {
                                                        // Only the apply pass ends the frame; the query pass
                                                        // returns 50 like an ordinary command.
                                                        if (flags & GameCommandFlagApply) GameFrameEnd();
                                                        return 50;
                                                    },
                                                    "Loads"};
    gGameState.park.cash = 1000;
    // FrameExitRun returns false when its body was cut short by GameFrameEnd, so the line after
    // the command never runs.
    EXPECT_FALSE(FrameExitRun([] {
        GameCommandExecute(GameCommandGameLoadOrQuit, GameCommandFlagApply, nullptr);
        reachedAfter = true;
    }));
    EXPECT_FALSE(reachedAfter);
    // The exit happens inside the apply pass, so the cost of 50 is never charged.
    EXPECT_EQ(gGameState.park.cash, 1000);
    // The dispatcher never unwound, so nesting stays raised until the next frame clears it.
    EXPECT_EQ(gGameCommandNesting, 1);
    Frame(40);
    EXPECT_EQ(gGameCommandNesting, 0);
    // This fixture's SetUp does not clear the table, so the temporary row is emptied here.
    gGameCommandTable[GameCommandGameLoadOrQuit] = {};
}

TEST_F(GameFrameTest, FatalErrorExitWithTitleFillsTheReport) {
    std::memset(&gErrorReport, 0, sizeof gErrorReport);
    const int waits = gFakeClockWaits;
    // Raised from the clock hook, so the fatal error happens in the middle of a frame.
    gFakeClockHook = [] { FatalErrorExitWithTitle(836, 822); };
    Frame(40);
    char title[256], message[256];
    // The expected strings are formatted with the same global arguments the report used.
    TextFormat(836, gFormatArgs, sizeof gFormatArgs, title, sizeof title);
    TextFormat(822, gFormatArgs, sizeof gFormatArgs, message, sizeof message);
    EXPECT_STREQ(gErrorReport.title, title);
    EXPECT_STREQ(gErrorReport.message, message);
    EXPECT_EQ(gErrorReport.reportPending, 1u);
    EXPECT_EQ(gErrorReport.locationKnown, 0u);
    // The fatal exit also skips the pacing wait.
    EXPECT_EQ(gFakeClockWaits, waits);
    EXPECT_TRUE(ApplicationQuitPosted());
}

TEST_F(GameFrameTest, FatalErrorExitKeepsTheTitleAndStoresTheCode) {
    std::memset(&gErrorReport, 0, sizeof gErrorReport);
    // A title set in advance; FatalErrorExit must keep it rather than format a new one.
    std::strcpy(gErrorReport.title, "ZPK Error Trapper");
    std::strcpy(gErrorReport.message, "old");
    gFakeClockHook = [] { FatalErrorExit(0x1112, StringIdNone); };
    Frame(40);
    EXPECT_STREQ(gErrorReport.title, "ZPK Error Trapper");
    // With StringIdNone as the message id, the old message is cleared to an empty string.
    EXPECT_STREQ(gErrorReport.message, "");
    EXPECT_EQ(gErrorReport.words[0], 0x1112u);
    EXPECT_EQ(gErrorReport.reportPending, 1u);
    EXPECT_EQ(gErrorReport.locationKnown, 1u);
}

// The frame now draws windows: a window behind and the error window in front
// are painted and handed to the platform for presenting.
void BackPaint(Window& w, const DrawTarget* t, int) {
    // The draw target can be null, so the fill only happens when there is one; every pixel gets
    // colour 33.
    if (t) DrawFillRect(*t, t->x, t->x + t->width - 1, t->y, t->y + t->height - 1, 33);
    // Counts paints, so the test can tell that the frame drew this window.
    w.classVariables[1]++;
}

TEST_F(GameFrameTest, FrameDrawsTheErrorWindowArea) {
    ASSERT_TRUE(gDrawingEnabled);
    ASSERT_NE(gScreenDrawTarget.bits, nullptr);
    const int width = gScreenSize.width, height = gScreenSize.height;
    ASSERT_GE(width, 240);
    // With these three windows closed, only the full-screen view below and the error window
    // remain.
    for (uint8_t cls : {WindowClassMainView, WindowClassTopToolbar, WindowClassBottomToolbar}) WindowCloseByClass(cls, 0);
    WindowCreate(0, 0, (int16_t)width, (int16_t)height, WindowClassMainView | (WindowFlagStickToBack << 8), nullptr,
                 BackPaint);
    ErrorWindowOpen(1215, 2073);
    const Window* error = WindowFindByClass(WindowClassError, 0);
    ASSERT_NE(error, nullptr);
    // Cleared so that any marked block must have been marked by this frame.
    std::memset(gDirtyBlockMap, 0, sizeof gDirtyBlockMap);
    Frame(31);
    EXPECT_GT(WindowFindByClass(WindowClassMainView, 0)->classVariables[1], 0);
    const int stride = DrawTargetStride(gScreenDrawTarget);
    // The view behind shows through, tinted by the see-through fill and the
    // box's face; the error texts are drawn over it.
    size_t length;
    // The expected pixel under the error box is colour 33 remapped twice, first by table 0x32 and
    // then by the translucent effect's entry 0x16.
    const uint8_t seeThrough = ColourRemapTableGet(0x32, &length)[33];
    const uint8_t tinted = ColourRemapTableGet(InterfaceTranslucentEffect[0x16], &length)[seeThrough];
    int behind = 0, text = 0;
    for (int y = error->y; y < error->y + error->height; y++)
        for (int x = error->x; x < error->x + error->width; x++) {
            (gScreenDrawTarget.bits[y * stride + x] == tinted ? behind : text)++;
            // Every pixel of the box lies in a dirty block.
            EXPECT_NE(gDirtyBlockMap[(y / DirtyBlockHeight) * DirtyBlockColumns + x / DirtyBlockWidth], 0);
        }
    EXPECT_GT(behind, text);
    EXPECT_GT(text, 0);
    // After presenting, every cell of the dirty grid is back to zero.
    for (int i = 0; i < gDirtyGridColumns * gDirtyGridRows; i++) ASSERT_EQ(gDirtyGrid[i], 0) << i;
}

// The toolbar's pause goes through its game command: no ticks until the
// second press.
TEST_F(GameFrameTest, PauseCommandStopsTheTicksUntilIssuedAgain) {
    PauseToggleParams p{};
    // The toggle costs nothing, and its apply pass sets the player pause flag.
    EXPECT_EQ(GameCommandExecute(GameCommandPauseToggle, GameCommandFlagApply, &p), 0);
    EXPECT_EQ(gPauseFlags, PauseFlagPlayer);
    EXPECT_EQ(Frame(62), 0u);
    EXPECT_EQ(GameCommandExecute(GameCommandPauseToggle, GameCommandFlagApply, &p), 0);
    EXPECT_EQ(gPauseFlags, 0);
    // Once unpaused, 62 ms runs two ticks, the same as in TicksFromFrameLength.
    EXPECT_EQ(Frame(62), 2u);
}

// Rain drawn by the real frame lands on the main view only, never on a window
// without a view, and the next frame without rain takes it away again.
TEST_F(GameFrameTest, RainReachesTheScreenThroughTheFrame) {
    const Window* main = WindowFindByClass(WindowClassMainView, 0);
    ASSERT_NE(main, nullptr);
    ASSERT_NE(main->viewport, nullptr);
    // More than one window is in use, so the toolbars give the loop below windows that must stay
    // free of rain.
    ASSERT_GT(gWindowNextSlot - gWindows, 1);  // the toolbars lie over the view
    gGameState.weather.rainLevel = 2;
    Frame(31);
    // Each drop pixel is recorded in the undo list.
    ASSERT_GT(gRainUndoCount, 1000);
    const Viewport& v = *main->viewport;
    const int stride = DrawTargetStride(gScreenDrawTarget);
    for (int i = 0; i < gRainUndoCount; i++) {
        // Each entry holds the screen offset above its low 8 bits and the colour it replaced in
        // the low 8 bits, as the restore check at the end shows.
        const uint32_t offset = gRainUndoList[i] >> 8;
        const int x = static_cast<int>(offset % stride), y = static_cast<int>(offset / stride);
        const uint8_t colour = gScreenDrawTarget.bits[offset];
        ASSERT_TRUE(colour == 12 || colour == 14 || colour == 16) << x << "," << y;
        // Each drop lies inside the viewport's screen rectangle.
        ASSERT_TRUE(x >= v.screenX && x < v.screenX + v.width && y >= v.screenY && y < v.screenY + v.height);
        // Windows in later slots than the main view must contain no drops.
        for (const Window* w = main + 1; w < gWindowNextSlot; w++)
            ASSERT_FALSE(x >= w->x && x < w->x + w->width && y >= w->y && y < w->y + w->height) << x << "," << y;
    }
    const uint32_t first = gRainUndoList[0];
    gGameState.weather.rainLevel = 0;
    Frame(31);
    EXPECT_EQ(gRainUndoCount, 0);
    // With rain off, the list empties and the first drop's pixel gets its saved colour back.
    EXPECT_EQ(gScreenDrawTarget.bits[first >> 8], first & 0xFF);
}

// The first settings file of a new installation takes its sound from the
// machine: with more than 32 MiB, 6 vehicle sound slots, 6 effect channels
// and sound quality 2.
TEST(GameProgram, FirstSettingsFileRecordsTheMachinesSound) {
    StandInInstall install;
    // A fresh install has no settings file, so the program run below has to create it.
    const std::string cfg = install.dir / "Data/GAME.CFG";
    ASSERT_FALSE(std::filesystem::exists(cfg));
    SystemInfoRead();
    // The expectations below hold only for machines above 32 MiB, so a smaller machine stops here.
    ASSERT_GT(gSystemInfo.totalPhysicalMemory, 32u << 20);
    const int status = std::system(QVN_BINARY_DIR "/game/QVN --frames 4");
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    const std::string bytes = TempDir::Read(cfg);
    // The file is 95 bytes, and bytes 25 to 27 hold 6, 6 and 2.
    ASSERT_EQ(bytes.size(), 95u);
    EXPECT_EQ(static_cast<uint8_t>(bytes[25]), 6);
    EXPECT_EQ(static_cast<uint8_t>(bytes[26]), 6);
    EXPECT_EQ(static_cast<uint8_t>(bytes[27]), 2);
}

TEST(GameProgram, RunsHeadlessForAFewFrames) {
    StandInInstall install;
    const int status = std::system(QVN_BINARY_DIR "/game/QVN --frames 4");
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(GameProgram, MissingDataFileEndsWithTheReportAndAFailure) {
    TempDir empty;
    // A setup file whose paths point at the empty directory, so the program finds none of its
    // data.
    empty.Write("setup.ini", "Path=" + empty.path + "\nSetupPath=" + empty.path + "\n");
    EnvSet setup("QUORVANE_SETUP", (empty / "setup.ini").c_str());
    EnvSet tmp("TMPDIR", empty.path.c_str());
    // Standard error goes to a file in the same directory, so the report text can be searched.
    const std::string command = QVN_BINARY_DIR "/game/QVN --frames 4 2>" + (empty / "err.txt");
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    // Any non-zero status passes; only the two report texts are checked exactly.
    EXPECT_NE(WEXITSTATUS(status), 0);
    const std::string err = TempDir::Read(empty / "err.txt");
    EXPECT_NE(err.find("Game Initialization Failed"), std::string::npos);
    EXPECT_NE(err.find("Missing or inaccessible data file"), std::string::npos);
}
}  // namespace
