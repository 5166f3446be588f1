// Files that are hostile or change under the running game: names ending in a
// code whose arguments are cut off, mapped files cut while in use, a scenario
// index that passes its checksum but holds what no play writes, and a
// scenario file damaged after it was indexed.
#include "tests/DesignListClicks.h"
#include "tests/Harness.h"
#include "engine/DataFiles.h"
#include "engine/GameState.h"
#include "engine/InputRecord.h"
#include "engine/RleStream.h"
#include "engine/ScenarioIndex.h"
#include "engine/StringIds.h"
#include "render/FormatArgs.h"
#include "render/Screen.h"
#include "render/TextFormat.h"
#include "rides/RideTables.h"
#include "rides/TrackDesign.h"
#include "rides/TrackDesignWindow.h"
#include "ui/MainWindows.h"
#include "ui/ErrorWindow.h"
#include "zpk/Files.h"
#include "zpk/System.h"
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>
#include <unistd.h>

namespace {

// A text from a file ends where its codes can no longer be whole.
TEST(FileText, ACodeCutOffByTheEndStopsTheText) {
    struct Case {
        const char* name;
        std::string text;  // the field's bytes, size as given
        std::string shown;
    };
    const Case cases[] = {
        {"image code at the end", std::string("Park\x17", 5), "Park"},
        {"image code, two bytes left", std::string("Park\x17\x01\x02", 7), "Park"},
        {"tab at the end", std::string("Ride\x01", 5), "Ride"},
        {"move with one byte", std::string("Guest\x11\x05", 7), "Guest"},
        {"whole image kept", std::string("A\x17\x01\x02\x03\x04" "B", 7), std::string("A\x17\x01\x02\x03\x04" "B", 7)},
        {"code without arguments kept", std::string("A\x05" "B", 3), std::string("A\x05" "B", 3)},
        {"no NUL in the field", std::string("Wide\x17\x01", 6), "Wide"},
        {"colour codes are characters", std::string("\x90Red", 4), "\x90Red"},
    };
    for (const Case& c : cases) {
        char out[TextBufferSize];
        memset(out, 'x', sizeof out);
        TextCopyFileText(c.text.data(), c.text.size(), out, sizeof out);
        EXPECT_EQ(std::string(out, strnlen(out, sizeof out)), c.shown) << c.name;
    }
}

// Names the player typed come from the saved game; texts passed by handle
// come from files too.
TEST(FileText, NamesFormattedFromAFileNeverEndInsideACode) {
    struct Case {
        const char* name;
        const char* slot;   // user string slot 0
        const char* handle; // the text behind a 0x84
        const char* raw;    // the text formatted
        const char* shown;
    };
    const Case cases[] = {
        {"park name", "Park\x17", nullptr, "\x82", "Park"},
        {"ride name before more text", "Ride\x17", nullptr, "\x82 is open", "Ride is open"},
        {"guest name with a cut tab", "Guest 7\x01", nullptr, "\x82!", "Guest 7!"},
        {"news text by handle", nullptr, "News\x11\x02", "\x84.", "News."},
    };
    for (const Case& c : cases) {
        std::memset(gGameState.userStrings[0], 0, sizeof gGameState.userStrings[0]);
        if (c.slot) std::memcpy(gGameState.userStrings[0], c.slot, std::strlen(c.slot));
        uint8_t args[8] = {};
        const uint16_t id = UserStringIdFirst;
        if (c.slot) std::memcpy(args, &id, 2);
        if (c.handle) {
            const uint32_t handle = FormatTextHandleRegister(c.handle);
            std::memcpy(args, &handle, 4);
        }
        TextArgs a = TextArgsOf(args, sizeof args);
        char out[TextBufferSize];
        std::memset(out, 'x', sizeof out);
        TextFormatRaw(c.raw, a, out, sizeof out);
        EXPECT_STREQ(out, c.shown) << c.name;
    }
    std::memset(gGameState.userStrings[0], 0, sizeof gGameState.userStrings[0]);
}

// A mapped file cut to nothing under its view: the view still reads whole,
// small or large.
TEST(FileText, AViewOutlivesItsFileBeingCut) {
    TempDir d;
    for (const size_t size : {size_t{3 * 4096 + 17}, size_t{1} << 20, (size_t{2} << 20) + 17, size_t{5} << 20}) {
        std::string bytes(size, 0);
        for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 + i / 4096);
        d.Write("cut.dat", bytes);
        FileView v = FileMapView((d / "cut.dat").c_str(), 0, 0);
        ASSERT_NE(v.data, nullptr) << size;
        ASSERT_EQ(v.length, size);
        ASSERT_EQ(truncate((d / "cut.dat").c_str(), 0), 0);
        const uint8_t* seen = FileViewAt(v, 0, v.length);
        ASSERT_NE(seen, nullptr) << size;
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(seen), v.length), bytes) << size;
        FileUnmapView(&v);
    }
}

class DamagedFiles : public ::testing::Test {
protected:
    StandInGame game;
    StandInInstall& install = game.install;

    static void RedrawAll(int frames = 2) {
        for (int i = 0; i < frames; ++i) {
            ScreenInvalidateAll();
            StandInGame::Frame(31);
        }
    }
    static const Window* Error() { return WindowFindByClass(WindowClassError | WindowClassAnyNumber, 0); }
    void ScenarioListOpen() {
        gIntroState = 0;
        ScenarioSelectWindowOpen();
        ASSERT_NE(WindowFindByClass(WindowClassScenarioSelect, 0), nullptr);
    }
    // Writes gScenarioIndex and reads it back as the game does at start.
    static void IndexReload() {
        ScenarioIndexSave();
        std::memset(&gScenarioIndex, 0, sizeof gScenarioIndex);
        ScenarioIndexLoad();
    }
    // A stand-in scenario file rewritten with another name.
    void ScenarioRename(int number, const std::string& name) {
        const std::string file = "Scenarios/SC" + std::to_string(number) + ".SC4";
        const std::string bytes = TempDir::Read(install.dir / file);
        static GameState state;
        ASSERT_EQ(RleDecodeFromMemory(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), RleKind::Scenario,
                                      &state, sizeof state),
                  RleReadResult::Ok);
        std::memset(state.scenarioName, 0, sizeof state.scenarioName);
        std::memcpy(state.scenarioName, name.data(), std::min(name.size(), sizeof state.scenarioName - 1));
        std::vector<uint8_t> out(RleEncodedSizeMax(sizeof state));
        size_t size = 0;
        ASSERT_TRUE(RleEncodeToMemory(&state, sizeof state, RleKind::Scenario, out.data(), out.size(), &size));
        install.dir.Write(file, std::string(reinterpret_cast<const char*>(out.data()), size));
    }
};

// Scenario names ending in a code whose arguments run past the name are
// listed, measured and drawn only up to it (under the sanitizers any read
// past the name is a failure).
TEST_F(DamagedFiles, HostileScenarioNamesListWithoutReadingPastThem) {
    GameFrame();
    // From the index: a name filling its 64 bytes up to a cut in-line image.
    std::string name(62, 'I');
    name += '\x17';
    std::memset(gScenarioIndex.names[0], 0, sizeof gScenarioIndex.names[0]);
    std::memcpy(gScenarioIndex.names[0], name.data(), name.size());
    std::memcpy(gScenarioIndex.names[1], "Tab\x01", 5);
    IndexReload();
    ASSERT_EQ(std::string(gScenarioIndex.names[0]), name);
    ScenarioListOpen();
    RedrawAll();
    // From a scenario file: its name taken into the index by a rescan.
    WindowCloseByClass(WindowClassScenarioSelect, 0);
    ScenarioRename(3, std::string(60, 'S') + "\x17");
    std::filesystem::remove(install.dir / "Scenarios/SC.IDX");
    ScenarioIndexLoad();
    ASSERT_EQ(std::string(gScenarioIndex.names[3]), std::string(60, 'S') + "\x17");
    ScenarioListOpen();
    RedrawAll();
    char shown[TextBufferSize];
    TextCopyFileText(gScenarioIndex.names[3], sizeof gScenarioIndex.names[3], shown, sizeof shown);
    EXPECT_EQ(std::string(shown), std::string(60, 'S'));
}

// A design file whose name ends in a cut code: the list and the picture's
// title draw it without reading past it.
TEST_F(DamagedFiles, HostileDesignNameDrawsWithoutReadingPastIt) {
    game.Start();
    const std::filesystem::path tracks = install.dir / "Tracks";
    const std::string hostile(std::string(34, 'D') + "\x17");
    std::filesystem::copy_file(tracks / "Wooden Ring.TD4", tracks / (hostile + ".TD4"));
    std::filesystem::copy_file(tracks / "Wooden Ring.TP4", tracks / (hostile + ".TP4"));
    ASSERT_GE(TrackDesignListBuild(RideTypeWoodenCoaster), 2);
    TrackDesignListWindowOpen(RideTypeWoodenCoaster);
    Window* w = WindowFindByClass(WindowClassTrackDesignList, 0);
    ASSERT_NE(w, nullptr);
    int row = -1;
    for (int i = 0; gTrackDesignNameList[i][0]; ++i)
        if (hostile + ".TD4" == gTrackDesignNameList[i]) row = i;
    ASSERT_GE(row, 0);
    WindowEventArgs a{};
    a.widget = 3;
    a.y = static_cast<int16_t>((row + 1) * 16 + 4);
    WindowEventSend(*w, WindowEventScrollMouseDown, a);
    WindowEventArgs up{};
    up.widget = 5;
    WindowEventSend(*WindowFindByClass(WindowClassTrackDesignList, 0), WindowEventMouseUp, up);
    ASSERT_NE(WindowFindByClass(WindowClassTrackDesignPlace, 0), nullptr);
    RedrawAll();
}

// Files the game keeps open, cut to nothing while in use: the game reads on
// from what it took and draws and plays on (a shared mapping would die of a
// SIGBUS here).
TEST_F(DamagedFiles, DesignPictureCutWhileItsWindowIsOpen) {
    game.Start();
    DesignPictureOpen("Wooden Ring.TD4");
    if (HasFatalFailure()) return;
    ASSERT_NE(WindowFindByClass(WindowClassTrackDesignPlace, 0), nullptr);
    RedrawAll(1);
    ASSERT_EQ(truncate((install.dir / "Tracks/Wooden Ring.TP4").c_str(), 0), 0);
    RedrawAll();
    EXPECT_NE(WindowFindByClass(WindowClassTrackDesignPlace, 0), nullptr);
}

TEST_F(DamagedFiles, ImagePixelsCutWhileTheGameRuns) {
    game.Start();
    ASSERT_EQ(truncate((install.dir / "Data/QZG1.DAT").c_str(), 0), 0);
    RedrawAll();
    for (int i = 0; i < 20; ++i) StandInGame::Frame(124);
}

void TutorialStartBody() { TutorialStart(); }

TEST_F(DamagedFiles, TutorialRecordingCutDuringTheTutorial) {
    GameFrame();
    gIntroState = 0;
    EXPECT_FALSE(FrameExitRun(TutorialStartBody));
    ASSERT_EQ(gInputRecordMode, InputRecordPlayback);
    ASSERT_EQ(truncate((install.dir / "Data/TUTL.DAT").c_str(), 0), 0);
    int frames = 0;
    for (; gInputRecordMode == InputRecordPlayback && frames < 20000; ++frames) StandInGame::Frame(31);
    EXPECT_EQ(gInputRecordMode, InputRecordOff);
    EXPECT_GT(frames, 50);
}

// An index that passes its checksum but holds what no play can have written:
// each field is put right and the rest kept.
TEST_F(DamagedFiles, IndexFieldsNoPlayWritesAreRebuilt) {
    GameFrame();
    const ScenarioIndex fresh = gScenarioIndex;
    struct Case {
        const char* name;
        void (*damage)(ScenarioIndex&);
        void (*check)(const ScenarioIndex&, const ScenarioIndex& fresh);
    };
    const Case cases[] = {
        {"scenario 0 locked",
         [](ScenarioIndex& x) { x.lockMask |= 1; },
         [](const ScenarioIndex& x, const ScenarioIndex&) { EXPECT_EQ(x.lockMask, ScenarioLockMaskNew); }},
        {"random mask and every scenario completed",
         [](ScenarioIndex& x) {
             x.lockMask = 0x5A3C96E1u;
             for (int s = 0; s < ScenarioSlotCount; ++s) x.bestValues[s] = static_cast<int32_t>(0x9E3779B1u * (s + 1));
         },
         [](const ScenarioIndex& x, const ScenarioIndex&) {
             // The mask is the one the completions of the open scenarios leave.
             EXPECT_EQ(x.lockMask & 0x1Fu, 0u);
             for (int s = 0; s < ScenarioLockableSlots; ++s)
                 if (x.lockMask >> s & 1) {
                     EXPECT_EQ(x.bestValues[s], ScenarioNotCompleted) << s;
                 }
             for (int s = 40; s <= 99; ++s) EXPECT_EQ(x.bestValues[s], ScenarioNotCompleted) << s;
         }},
        {"open scenarios not in turn",
         [](ScenarioIndex& x) { x.lockMask = ScenarioLockMaskNew & ~(1u << 12); x.bestValues[12] = 5000; },
         [](const ScenarioIndex& x, const ScenarioIndex&) {
             EXPECT_EQ(x.lockMask, ScenarioLockMaskNew & ~(1u << 5));
             EXPECT_EQ(x.bestValues[12], ScenarioNotCompleted);
         }},
        {"completion of a locked scenario",
         [](ScenarioIndex& x) { x.bestValues[9] = 777; std::memcpy(x.chartNames[9], "Eve", 4); },
         [](const ScenarioIndex& x, const ScenarioIndex&) {
             EXPECT_EQ(x.bestValues[9], ScenarioNotCompleted);
             EXPECT_STREQ(x.chartNames[9], "");
         }},
        {"chart name without a completion",
         [](ScenarioIndex& x) { std::memcpy(x.chartNames[2], "Nobody", 7); },
         [](const ScenarioIndex& x, const ScenarioIndex&) { EXPECT_STREQ(x.chartNames[2], ""); }},
        {"chart name without its NUL",
         [](ScenarioIndex& x) { x.bestValues[1] = 4200; std::memset(x.chartNames[1], 'Z', sizeof x.chartNames[1]); },
         [](const ScenarioIndex& x, const ScenarioIndex&) {
             EXPECT_EQ(x.bestValues[1], 4200);
             EXPECT_STREQ(x.chartNames[1], "");
         }},
        {"file name without its NUL",
         [](ScenarioIndex& x) { std::memset(x.fileNames[3], 'F', sizeof x.fileNames[3]); },
         [](const ScenarioIndex& x, const ScenarioIndex& f) { EXPECT_STREQ(x.fileNames[3], f.fileNames[3]); }},
        {"file name with a path",
         [](ScenarioIndex& x) { std::memcpy(x.fileNames[3], "../SC0.SC4", 11); },
         [](const ScenarioIndex& x, const ScenarioIndex& f) { EXPECT_STREQ(x.fileNames[3], f.fileNames[3]); }},
        {"unlisted number filled",
         [](ScenarioIndex& x) { std::memcpy(x.fileNames[50], "SC0.SC4", 8); },
         [](const ScenarioIndex& x, const ScenarioIndex& f) {
             EXPECT_STREQ(x.fileNames[50], "");
             EXPECT_EQ(x.count, f.count);
         }},
        {"count off",
         [](ScenarioIndex& x) { x.count = 200; },
         [](const ScenarioIndex& x, const ScenarioIndex& f) { EXPECT_EQ(x.count, f.count); }},
        {"scenario name without its NUL",
         [](ScenarioIndex& x) { std::memset(x.names[0], 'W', sizeof x.names[0]); },
         [](const ScenarioIndex& x, const ScenarioIndex& f) { EXPECT_STREQ(x.names[0], f.names[0]); }},
        {"an honest completion is kept",
         [](ScenarioIndex& x) {
             x.bestValues[0] = 123450;
             std::memcpy(x.chartNames[0], "Ada", 4);
             x.lockMask &= ~(1u << 5);
         },
         [](const ScenarioIndex& x, const ScenarioIndex&) {
             EXPECT_EQ(x.bestValues[0], 123450);
             EXPECT_STREQ(x.chartNames[0], "Ada");
             EXPECT_EQ(x.lockMask, ScenarioLockMaskNew & ~(1u << 5));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gScenarioIndex = fresh;
        c.damage(gScenarioIndex);
        IndexReload();
        c.check(gScenarioIndex, fresh);
        // What was put right was written back: a second start reads it as it is.
        const ScenarioIndex repaired = gScenarioIndex;
        std::memset(&gScenarioIndex, 0, sizeof gScenarioIndex);
        ScenarioIndexLoad();
        EXPECT_EQ(std::memcmp(&gScenarioIndex, &repaired, sizeof repaired), 0);
    }
}

// A scenario file damaged after it was indexed, its size unchanged: choosing
// it says so and leaves the title as it was.
TEST_F(DamagedFiles, ScenarioDamagedAfterIndexingSaysSo) {
    GameFrame();
    const std::string path = install.dir / "Scenarios/SC3.SC4";
    std::string bytes = TempDir::Read(path);
    ASSERT_GT(bytes.size(), 1000u);
    for (size_t i = 200; i < 260; ++i) bytes[i] = static_cast<char>(bytes[i] ^ 0xA5);
    install.dir.Write("Scenarios/SC3.SC4", bytes);
    ScenarioIndexLoad();
    ASSERT_STREQ(ScenarioIndexFileName(3), "SC3.SC4");  // same size: still listed
    EXPECT_FALSE(HarnessScenarioStart(3));
    EXPECT_TRUE(GameTitleMode());
    const Window* error = Error();
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->classVariables[ErrorWindowVarTitle], StringIdScenarioDamaged);
    RedrawAll();
}

// Damaged files named on the command line: each is refused with the window
// its kind gets from the game's own lists and a line on standard error that
// names it; nothing is installed and the game stays at the title.
TEST_F(DamagedFiles, DamagedFilesOnTheCommandLineSaySo) {
    const std::string scenario = TempDir::Read(install.dir / "Scenarios/SC3.SC4");
    const std::string design = TempDir::Read(install.dir / "Tracks/Wooden Ring.TD4");
    ASSERT_GT(scenario.size(), 1000u);
    ASSERT_GT(design.size(), 100u);
    const auto flipped = [](std::string bytes) {
        for (size_t i = 40; i < 80; ++i) bytes[i] = static_cast<char>(bytes[i] ^ 0xA5);
        return bytes;
    };
    std::string outOfRange = scenario;  // its trailer right, a ride beyond its table
    {
        static GameState state;
        ASSERT_EQ(RleDecodeFromMemory(reinterpret_cast<const uint8_t*>(scenario.data()), scenario.size(),
                                      RleKind::Scenario, &state, sizeof state),
                  RleReadResult::Ok);
        state.rides[0].type = RideTypeWoodenCoaster;
        state.rides[0].stationCount = 9;
        std::vector<uint8_t> out(RleEncodedSizeMax(sizeof state));
        size_t size = 0;
        ASSERT_TRUE(RleEncodeToMemory(&state, sizeof state, RleKind::Scenario, out.data(), out.size(), &size));
        outOfRange.assign(reinterpret_cast<const char*>(out.data()), size);
    }
    const std::string longName = std::string(250, 'L');
    struct Case {
        const char* name;
        std::string file;   // under the install folder
        std::string bytes;
        uint16_t window;
        std::string said;       // the start of the line on standard error, before the path
        std::string installed;  // where an install would have put it, "" none
    };
    const Case cases[] = {
        {"scenario of junk", "in/Junk.SC4", "not a scenario", StringIdScenarioDamaged, "scenario refused: ", "Scenarios/Junk.SC4"},
        {"scenario with bytes changed", "in/Flip.SC4", flipped(scenario), StringIdScenarioDamaged, "scenario refused: ",
         "Scenarios/Flip.SC4"},
        {"scenario cut short", "in/Cut.SC4", scenario.substr(0, scenario.size() / 2), StringIdScenarioDamaged,
         "scenario refused: ", "Scenarios/Cut.SC4"},
        {"scenario the checks refuse", "in/Ride.SC4", outOfRange, StringIdScenarioDamaged, "scenario refused: ",
         "Scenarios/Ride.SC4"},
        {"scenario path too long", "in/" + longName + ".SC4", scenario, StringIdScenarioDamaged,
         "command line refused: ", "Scenarios/" + longName + ".SC4"},
        {"saved game of junk", "in/Junk.SV4", "not a park", StringIdGameLoadFailed, "load refused: ", ""},
        {"design of junk", "in/Junk.TD4", "not a design", StringDesignLoadFailed, "track design refused: ",
         "Tracks/Junk.TD4"},
        {"design with bytes changed", "in/Flip.TD4", flipped(design), StringDesignLoadFailed, "track design refused: ",
         "Tracks/Flip.TD4"},
    };
    for (const Case& c : cases) {
        install.dir.Write(c.file, c.bytes);
        const std::string path = install.dir / c.file;
        // Each case a game started afresh, as the program is.
        SingleInstanceRelease();
        GameStartReset();
        gCommandLine = path.c_str();
        testing::internal::CaptureStderr();
        GameFrame();
        const std::string said = testing::internal::GetCapturedStderr();
        gCommandLine = "";
        const Window* error = Error();
        ASSERT_NE(error, nullptr) << c.name;
        EXPECT_EQ(error->classVariables[ErrorWindowVarTitle], c.window) << c.name;
        EXPECT_NE(said.find(c.said + path + ": "), std::string::npos) << c.name << ": " << said;
        EXPECT_TRUE(GameTitleMode()) << c.name;
        if (!c.installed.empty()) {
            EXPECT_FALSE(std::filesystem::exists(install.dir / c.installed)) << c.name;
        }
        RedrawAll(1);
    }
}

}  // namespace
