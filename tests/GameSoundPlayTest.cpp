// The running game's sound: what it plays through SDL's disk audio driver,
// and the same park after the same frames with the sound on or off.
#include <gtest/gtest.h>
#include "tests/Harness.h"
#include "engine/GameFlags.h"
#include "engine/GameState.h"
#include "engine/InputRecord.h"
#include "engine/Settings.h"
#include "game/GameFrame.h"
#include "ui/MouseInput.h"
#include "ui/GameSound.h"
#include "zpk/Shell.h"
#include "zpk/SoundDevice.h"
#include <chrono>
#include <cmath>
#include <thread>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/wait.h>

namespace {
uint32_t sNow;
uint32_t FakeNow() { return sNow; }
void FakeWait(uint32_t start, uint32_t length) {
    if (sNow - start < length) sNow = start + length;
}
const FrameClock FakeClock = {FakeNow, FakeWait};

// Run by the test below in a process of its own: a stormy park for 400
// frames of 31 ms, the sound as QVN_TEST_SOUND says, the park block written
// to QVN_TEST_PARK.
TEST(GameSoundReplay, Child) {
    const char* sound = std::getenv("QVN_TEST_SOUND");
    const char* out = std::getenv("QVN_TEST_PARK");
    if (!sound || !out) GTEST_SKIP() << "run by GameSoundReplay.SameParkWithSoundOnOrOff";
    StandInInstall install;
    sNow = 100000;
    GameFrameClockSet(&FakeClock);
    GameFrame();
    gIntroState = 0;
    if (std::strcmp(sound, "off") == 0) SoundToggle();
    ASSERT_EQ(SoundIsOn(), std::strcmp(sound, "on") == 0);
    gGameState.weather.effect = 2;  // rain and thunder
    for (int i = 0; i < 400; i++) {
        sNow = gFrameStartMs + 31;
        GameFrame();
    }
    FILE* f = std::fopen(out, "wb");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(std::fwrite(&gGameState, sizeof gGameState, 1, f), 1u);
    std::fclose(f);
    GameFrameClockSet(nullptr);
}

TEST(GameSoundReplay, SameParkWithSoundOnOrOff) {
    TempDir dir;
    std::string parks[2];
    const char* modes[2] = {"on", "off"};
    for (int i = 0; i < 2; i++) {
        parks[i] = dir / (std::string("park-") + modes[i]);
        const std::string command = std::string("QVN_TEST_SOUND=") + modes[i] + " QVN_TEST_PARK=" + parks[i] +
                                    " " QVN_BINARY_DIR "/tests/qvn_tests --gtest_filter=GameSoundReplay.Child >" +
                                    (dir / "log.txt") + " 2>&1";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), 0) << TempDir::Read(dir / "log.txt");
    }
    const std::string on = TempDir::Read(parks[0]), off = TempDir::Read(parks[1]);
    ASSERT_EQ(on.size(), sizeof(GameState));
    EXPECT_TRUE(on == off) << "the park depends on the sound";
}

// The loudness (RMS of 16-bit stereo) of each tenth of a second.
std::vector<double> Levels(const std::string& raw) {
    std::vector<double> levels;
    const size_t window = 22050 / 10 * 4;
    for (size_t at = 0; at + window <= raw.size(); at += window) {
        double sum = 0;
        for (size_t i = at; i < at + window; i += 2) {
            const int16_t v = static_cast<int16_t>(static_cast<uint8_t>(raw[i]) | static_cast<uint8_t>(raw[i + 1]) << 8);
            sum += static_cast<double>(v) * v;
        }
        levels.push_back(std::sqrt(sum / (window / 2)));
    }
    return levels;
}

// The running game recorded by SDL's disk driver: the start-up park in the
// rain, then the toolbar's switch turns the sound off.
TEST(GameSoundPlay, TheRunningGameIsHeardThroughTheDiskDriver) {
    StandInInstall install;
    const std::string raw = install.dir / "out.raw";
    EnvSet driver("SDL_AUDIODRIVER", "disk");
    EnvSet file("SDL_DISKAUDIOFILE", raw.c_str());
    sNow = 100000;
    GameFrameClockSet(&FakeClock);
    GameFrame();
    gIntroState = 0;
    ASSERT_NE(SoundDeviceIndexGet(), -1);
    gGameState.weather.effect = 1;
    // The disk driver takes the sound at its own pace: frames at about the game's.
    auto frames = [](int n) {
        for (int i = 0; i < n; i++) {
            sNow = gFrameStartMs + 31;
            GameFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
    };
    frames(120);
    SoundToggle();
    frames(60);
    SoundShutdown();
    SoundSystemStop();
    GameFrameClockSet(nullptr);
    const std::vector<double> levels = Levels(TempDir::Read(raw));
    ASSERT_GE(levels.size(), 20u) << "the recording is too short";
    int heard = 0;
    for (double level : levels) heard += level > 300;
    EXPECT_GE(heard, 5) << "the rain was not heard";
    for (size_t i = levels.size() - 5; i < levels.size(); i++) EXPECT_LT(levels[i], 1.0) << "still heard after the switch";
}
}  // namespace
