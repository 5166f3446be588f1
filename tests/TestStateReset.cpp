// Every test starts from the state a fresh test process has, so that the
// whole program also passes run as one process, in any order: the game keeps
// its state in globals, each put back by its owner's reset, which the first
// frame's set-up calls too. Here only what tests alone change: the dispatch
// tables they swap entries of, and what the platform and the program's entry
// set up before a first frame.
#include <gtest/gtest.h>
#include <algorithm>
#include "engine/Settings.h"
#include "game/GameFrame.h"
#include "game/ProgramStateReset.h"
#include "people/Person.h"
#include "render/Paint.h"
#include "ui/Window.h"
#include "zpk/PlatformStateReset.h"
#include "zpk/SoundDevice.h"
#include "zpk/System.h"

namespace {

// The dispatch tables tests swap entries of, as the program starts with them.
template <typename T, size_t N>
struct TableKept {
    T (&table)[N];
    T kept[N];
    explicit TableKept(T (&t)[N]) : table(t) { std::copy(t, t + N, kept); }
    void Restore() { std::copy(kept, kept + N, table); }
};

void TablesRestore() {
    static TableKept walking(PersonUpdateTable);
    static TableKept slow(PersonSlowUpdateTable);
    static TableKept paint(ElementPaintTable);
    walking.Restore();
    slow.Restore();
    paint.Restore();
}

void TestStateReset() {
    TablesRestore();
    // Closed through their close events, which free what the windows hold.
    for (int i = 0; i < WindowCount && gWindowNextSlot > gWindows; ++i) WindowClose(gWindowNextSlot[-1]);
    ProgramStateReset();
    // What a program run holds until its end: the sound devices, and the
    // single-instance lock of a game started by an earlier test.
    SoundSystemStop();
    SingleInstanceRelease();
    PlatformStateReset();
    SettingsReset();
    GameFrameRestart();
}

class TestStateResetListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { TestStateReset(); }
};

[[maybe_unused]] const bool gTestStateResetListening = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new TestStateResetListener);
    return true;
}();

}  // namespace
