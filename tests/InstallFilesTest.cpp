// The installation and its files as the programs meet them: a setup record
// without a usable installation folder is refused, a FIFO never hangs the
// game, damaged data is reported, and every run keeps the files it does not
// mean to change byte for byte.
#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>
#include <sys/stat.h>
#include <sys/wait.h>
#include "engine/DataFiles.h"
#include "engine/FrameExit.h"
#include "engine/GameFlags.h"
#include "engine/GameState.h"
#include "engine/GameStateValidate.h"
#include "engine/SavedGame.h"
#include "game/Title.h"
#include "engine/Settings.h"
#include "game/GameFrame.h"
#include "render/Graphics.h"
#include "render/ImageData.h"
#include "render/FormatArgs.h"
#include "render/TextFormat.h"
#include "tests/Harness.h"
#include "tests/ImageFixture.h"
#include "zpk/ErrorReport.h"
#include "zpk/ErrorTrap.h"
#include "zpk/MessageBox.h"
#include "zpk/Shell.h"
#include "zpk/StartupMessage.h"
#include "zpk/System.h"
#include "zpk/TextInputDialog.h"
#include "zpk/host/sdl/Dialogs.h"

namespace {
namespace fs = std::filesystem;

// Every file under a folder with its bytes.
std::map<std::string, std::string> Snapshot(const std::string& dir)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        if (entry.is_regular_file()) files[fs::relative(entry.path(), dir).string()] = TempDir::Read(entry.path());
    return files;
}

// The files that differ between two snapshots (changed, added or gone).
std::string Differences(const std::map<std::string, std::string>& before,
                        const std::map<std::string, std::string>& after)
{
    std::string out;
    for (const auto& [name, bytes] : after) {
        auto old = before.find(name);
        if (old == before.end()) out += "+" + name + " ";
        else if (old->second != bytes) out += "~" + name + " ";
    }
    for (const auto& [name, bytes] : before)
        if (!after.count(name)) out += "-" + name + " ";
    return out;
}

struct ProgramRun {
    int status;  // the exit code, or -1 when the program did not exit by itself
    std::string err;
};
// The game program, bounded in time, from the given folder.
ProgramRun GameRun(const std::string& cwd, const std::string& arguments)
{
    const std::string err = cwd + "/../err.txt";
    const std::string command = "cd '" + cwd + "' && timeout 120 " QVN_BINARY_DIR "/game/QVN " + arguments +
                                " 2>'" + err + "'";
    const int status = std::system(command.c_str());
    ProgramRun run{WIFEXITED(status) && WEXITSTATUS(status) != 124 ? WEXITSTATUS(status) : -1, TempDir::Read(err)};
    fs::remove(err);
    return run;
}

// A setup record with no usable installation folder makes the game stop at
// once with the reason, on standard error and in its report, before it reads
// or writes anything relative to an empty or shortened folder name.
TEST(InstallFolder, SetupWithoutUsablePathIsRefused)
{
    TempDir d;
    const std::string padded = d.path + "/" + std::string(InstallPathLengthMax - d.path.size() - 1, 'p');
    std::filesystem::create_directories(padded);
    const std::string setupFile = d / "setup.ini";
    struct Case {
        const char* name;
        std::string setup;
        std::string reason;  // empty: none, the game goes on
    };
    const Case cases[] = {
        {"no Path", "SetupPath=" + d.path + "\n", "Path (the installation folder) is missing"},
        {"empty Path", "Path=\nSetupPath=" + d.path + "\n", "Path (the installation folder) is missing"},
        {"Path line too long to read", "Path=" + std::string(2000, 'p') + "\n", "the Path line is too long"},
        {"Path longer than the record", "Path=" + std::string(300, 'p') + "\n", "Path is longer than 259"},
        {"no room for the folders", "Path=" + padded + "q\n", "leaving no room for the game's folders"},
        {"Path with a NUL byte", "Path=" + d.path + std::string(1, '\0') + "/x\nSetupPath=" + d.path + "\n",
         "Path " + d.path + "\\0/x holds a NUL byte"},
        {"a NUL byte on the line before", "Title=a" + std::string(1, '\0') + "b\nPath=" + padded + "\n", ""},
        {"longest Path that fits", "Path=" + padded + "\n", ""},
    };
    EnvSet runtime("XDG_RUNTIME_DIR", d.path.c_str());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        d.Write("setup.ini", c.setup);
        EnvSet setup("QUORVANE_SETUP", setupFile.c_str());
        gErrorReport = ErrorReport{};
        gStartupMessageLast[0] = 0;
        gSavedGamesPath[0] = 0;
        TextEntryDialogScriptClear();  // the disc prompt is cancelled
        EXPECT_FALSE(FrameExitRun([] { GameDirectoriesInit(); }));
        SingleInstanceRelease();
        EXPECT_EQ(gErrorReport.reportPending, 1u);
        if (!c.reason.empty()) {
            // One line on standard error, the setup file first; in the box
            // the rules' words, the setup file and the reason a line each.
            const std::string said = gStartupMessageLast, named = setupFile + ": ";
            EXPECT_EQ(said.rfind(named, 0), 0u) << said;
            EXPECT_NE(said.find(c.reason), std::string::npos) << said;
            EXPECT_EQ(std::string(gErrorReport.message),
                      "Missing or inaccessible data file\n" + setupFile + ":\n" + said.substr(std::min(named.size(), said.size())));
            EXPECT_STREQ(gSavedGamesPath, "");
        } else {
            EXPECT_EQ(std::string(gSavedGamesPath), padded + "\\Saved Games\\");
        }
    }
}

// The program itself: a message, a failure code, and nothing written in
// its folder or at the file-system root.
TEST(InstallFolder, ProgramWithoutPathStopsWithAMessage)
{
    TempDir d;
    fs::create_directories(d / "cwd");
    d.Write("setup.ini", "SetupPath=" + d.path + "\n");
    EnvSet setup("QUORVANE_SETUP", (d / "setup.ini").c_str()), tmp("TMPDIR", d.path.c_str());
    const bool rootData = fs::exists("/Data"), rootSaves = fs::exists("/Saved Games");
    const ProgramRun run = GameRun(d / "cwd", "--frames 4");
    EXPECT_GT(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("Path (the installation folder) is missing"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("Game Initialization Failed"), std::string::npos) << run.err;
    EXPECT_TRUE(fs::is_empty(d / "cwd"));
    EXPECT_EQ(fs::exists("/Data"), rootData);
    EXPECT_EQ(fs::exists("/Saved Games"), rootSaves);
}

// Started with no setup file anywhere (a fresh home, the program run alone)
// while the window system is up, the game's report reaches a box of its
// own (the game never made its window) and its lines stay on standard error.
struct BoxShown {
    std::string title, text;
    uint32_t flags;
};
std::vector<BoxShown> sBoxesShown;
int BoxCapture(const char* title, const char* text, uint32_t flags)
{
    sBoxesShown.push_back({title, text, flags});
    return MessageBoxResultOk;
}

TEST(InstallFolder, NoSetupFileEndsWithTheReportInABoxAndOnStandardError)
{
    TempDir d;
    EnvSet setup("QUORVANE_SETUP", (d / "missing.ini").c_str()), config("XDG_CONFIG_HOME", d.path.c_str()),
        runtime("XDG_RUNTIME_DIR", d.path.c_str()), driver("SDL_VIDEODRIVER", "dummy"), headless("QVN_HEADLESS", nullptr);
    ASSERT_FALSE(fs::exists(fs::path(QVN_BINARY_DIR) / "tests/setup.ini"));
    sBoxesShown.clear();
    testing::internal::CaptureStderr();
    // The window system puts its own box in place when it starts: the
    // capture takes its place from the first frame on.
    const int code = WinMain("", [] {
        gMessageBoxHook = BoxCapture;
        GameFrame();
    });
    const std::string err = testing::internal::GetCapturedStderr();
    gMessageBoxHook = nullptr;
    EXPECT_EQ(code, ErrorReportExitCode);
    ASSERT_EQ(sBoxesShown.size(), 1u) << err;
    EXPECT_EQ(sBoxesShown[0].title, "Game Initialization Failed");
    // The rules' words, then where the setup file was looked for, in order.
    const std::string text = sBoxesShown[0].text;
    EXPECT_EQ(text.rfind("Missing or inaccessible data file\nno setup file found", 0), 0u) << text;
    const size_t named = text.find(d / "missing.ini"), inConfig = text.find(d / "quorvane/setup.ini"),
                 beside = text.find("/tests/setup.ini");
    EXPECT_TRUE(named != std::string::npos && inConfig != std::string::npos && beside != std::string::npos) << text;
    EXPECT_TRUE(named < inConfig && inConfig < beside) << text;
    EXPECT_EQ(sBoxesShown[0].flags & 0xF0, uint32_t{MessageBoxIconError});
    EXPECT_NE(err.find("QVN: no setup file found"), std::string::npos) << err;
    EXPECT_NE(err.find("Game Initialization Failed\nMissing or inaccessible data file\n"), std::string::npos) << err;
}

// A FIFO named on the command line or standing as a data file is refused
// like a missing file; the game never waits in it. Installing a scenario
// from the command line changes nothing but the new copy, the settings and
// the scenario index.
TEST(InstallFiles, GameKeepsItsFilesAndNeverWaitsOnAFifo)
{
    StandInInstall install;
    TempDir elsewhere;  // the single-instance lock goes here, not into the install
    EnvSet tmp("TMPDIR", elsewhere.path.c_str());
    fs::create_directories(install.dir / "cwd");
    ASSERT_EQ(mkfifo((install.dir / "cwd/pipe.SV4").c_str(), 0600), 0);
    fs::copy_file(install.dir / "Scenarios/SC3.SC4", install.dir / "cwd/NEW.SC4");
    const auto before = Snapshot(install.dir.path);

    // Past the first run's start-up probe, when the command line is handled.
    ProgramRun run = GameRun(install.dir / "cwd", "--frames 100 pipe.SV4");
    EXPECT_EQ(run.status, 0) << run.err;
    run = GameRun(install.dir / "cwd", "--frames 100 " + (install.dir / "cwd/NEW.SC4"));
    EXPECT_EQ(run.status, 0) << run.err;
    // The start-up probe writes the settings once, the scenario index is built
    // by the first scan; the scenario is installed.
    EXPECT_EQ(Differences(before, Snapshot(install.dir.path)), "+Data/GAME.CFG +Scenarios/NEW.SC4 +Scenarios/SC.IDX ");
    EXPECT_EQ(TempDir::Read(install.dir / "Scenarios/NEW.SC4"), TempDir::Read(install.dir / "cwd/NEW.SC4"));

    fs::remove(install.dir / "Data/TUTL.DAT");
    ASSERT_EQ(mkfifo((install.dir / "Data/TUTL.DAT").c_str(), 0600), 0);
    run = GameRun(install.dir / "cwd", "--frames 4");
    EXPECT_GT(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("Missing or inaccessible data file"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("QVN: data file Data/TUTL.DAT is missing or cannot be read: looked for as " +
                           install.dir / "Data/TUTL.DAT"),
              std::string::npos)
        << run.err;
}

// Writing the data set again over an install rewrites the generator's own
// files byte for byte and leaves the player's files alone.
TEST(InstallFiles, DatagenKeepsThePlayersFiles)
{
    StandInInstall install;
    install.dir.Write("Saved Games/MINE.SV4", "the player's park");
    install.dir.Write("Data/GAME.CFG", std::string(95, '\x01'));
    install.dir.Write("Scenarios/SC40.SC4", "a scenario from elsewhere");
    const auto before = Snapshot(install.dir.path);
    std::string error;
    ASSERT_TRUE(DatagenWriteAll(install.dir.path, error)) << error;
    EXPECT_EQ(Differences(before, Snapshot(install.dir.path)), "");
}

uint32_t sNow;
uint32_t FakeNow() { return sNow; }
void FakeWait(uint32_t start, uint32_t length)
{
    if (sNow - start < length) sNow = start + length;
}
const FrameClock FakeClock = {FakeNow, FakeWait};

void FirstFrameRun()
{
    gGameFrameInitialised = 0;
    gPauseFlags = 0;
    gGameRunFlags = 0;
    gGameSettings.startupState = StartupPointerNotInFrame;
    gStartupMessageLast[0] = 0;
    sNow = 100000;
    GameFrameClockSet(&FakeClock);
    GameFrame();
    GameFrameClockSet(nullptr);
}

// A damaged start-up park or image data is named at start; the game goes
// on, at the title with a blank park or without the damaged images. The
// park is named by its path on this system: '/' only, and the file's own
// name where its case differs.
TEST(InstallFiles, DamagedStartupParkIsReported)
{
    struct Case {
        const char* name;
        const char* fileNow;  // the first title park's file as it lies; null: none
        const char* shown;
        const char* why;
    } cases[] = {
        {"damaged", "Scenarios/SC3.SC4", "/Scenarios/SC3.SC4", "checksum or kind of file wrong"},
        {"damaged, named in lower case", "Scenarios/sc3.sc4", "/Scenarios/sc3.sc4", "checksum or kind of file wrong"},
        {"missing", nullptr, "/Scenarios/SC3.SC4", "file cannot be opened"},
    };
    for (const Case& c : cases) {
        StandInInstall install;
        std::string park = TempDir::Read(install.dir / "Scenarios/SC3.SC4");
        park[park.size() / 2] ^= 0x20;
        std::filesystem::remove(install.dir / "Scenarios/SC3.SC4");
        if (c.fileNow) install.dir.Write(c.fileNow, park);
        FirstFrameRun();
        EXPECT_EQ(std::string(gStartupMessageLast),
                  "the title park " + install.dir.path + c.shown + ": " + c.why + "; the title goes on without it")
            << c.name;
        EXPECT_TRUE(GameTitleMode()) << c.name;
    }
}

// A save killed while writing leaves its temporary beside the saved game,
// whole and with a right checksum: it is never listed, and the next start
// or save, under any name, removes it.
TEST(InstallFiles, TemporaryLeftByAKilledSaveIsRemoved)
{
    StandInInstall install;
    static GameState block;
    ASSERT_TRUE(GameStateReadFile((install.dir / "Scenarios/SC3.SC4").c_str(), RleKind::Scenario, block));
    const std::string saved = install.dir / "Saved Games/Lakeside Meadow.SV4";
    const std::string temporary = saved + ".TMP";
    ASSERT_TRUE(GameStateWriteFile(saved.c_str(), RleKind::SavedGame, block));
    ASSERT_TRUE(GameStateWriteFile(temporary.c_str(), RleKind::SavedGame, block));
    FirstFrameRun();
    EXPECT_FALSE(std::filesystem::exists(temporary));
    EXPECT_TRUE(std::filesystem::exists(saved));

    ASSERT_TRUE(GameStateWriteFile(temporary.c_str(), RleKind::SavedGame, block));
    auto list = std::make_unique<FileList>();
    ASSERT_EQ(FileListRead(list.get(), gSavedGamesPath, "*.SV4"), 1);
    EXPECT_STREQ(list->names[0], "Lakeside Meadow.SV4");
    const std::string another = std::string(gSavedGamesPath) + "Another Park.SV4";
    std::snprintf(gLoadSaveFileName, sizeof gLoadSaveFileName, "%s", another.c_str());
    ASSERT_TRUE(GameSave());
    EXPECT_FALSE(std::filesystem::exists(temporary));
    EXPECT_TRUE(std::filesystem::exists(saved));
}

// A later title park that does not load is named and passed over: the
// title goes on over the park it had. One that holds another scenario is
// named and shown as the file holds it.
TEST(InstallFiles, LaterTitleParkThatDoesNotFitIsNamed)
{
    struct Case {
        const char* name;
        bool damaged;        // the second title park's file, SC7.SC4, damaged
        const char* copyOf;  // or in its place a copy of this one; neither: it is missing
        int shown;           // the scenario the title then shows
        const char* says;
    } cases[] = {
        {"missing", false, nullptr, 3, ": file cannot be opened; the title goes on without it"},
        {"damaged", true, nullptr, 3, ": checksum or kind of file wrong; the title goes on without it"},
        {"another scenario", false, "Scenarios/SC8.SC4", 8, " holds scenario 8, not 7; the title shows it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StandInInstall install;
        std::string park = TempDir::Read(install.dir / "Scenarios/SC7.SC4");
        park[park.size() / 2] ^= 0x20;
        std::filesystem::remove(install.dir / "Scenarios/SC7.SC4");
        if (c.damaged) install.dir.Write("Scenarios/SC7.SC4", park);
        if (c.copyOf) std::filesystem::copy_file(install.dir / c.copyOf, install.dir / "Scenarios/SC7.SC4");
        FirstFrameRun();
        ASSERT_EQ(gGameState.scenarioNumber, 3);
        // The first park's views, then its last wait before the second park.
        constexpr size_t SecondLoadAt = 37;
        for (int i = 0; i < 3000 && TitleScriptPosition() != SecondLoadAt; ++i) TitleScriptUpdate();
        ASSERT_EQ(TitleScriptPosition(), SecondLoadAt);
        static MapElement before[ElementPoolSize];
        std::memcpy(before, gGameState.elementPool, sizeof before);
        gStartupMessageLast[0] = 0;
        for (int i = 0; i < 600 && TitleScriptPosition() == SecondLoadAt; ++i) TitleScriptUpdate();
        EXPECT_GT(TitleScriptPosition(), SecondLoadAt);
        EXPECT_EQ(std::string(gStartupMessageLast), "the title park " + install.dir.path + "/Scenarios/SC7.SC4" + c.says);
        EXPECT_EQ(gGameState.scenarioNumber, c.shown);
        EXPECT_EQ(std::memcmp(before, gGameState.elementPool, sizeof before) == 0, c.shown == 3);
        EXPECT_TRUE(GameTitleMode());
    }
}

TEST(InstallFiles, DamagedImageIndexIsReported)
{
    StandInInstall install;
    std::string index = TempDir::Read(install.dir / "Data/QZG1I.DAT");
    for (size_t i = 16 * 1000; i < 16 * 1100; i += 16) index.replace(i, 4, "\xF0\xFF\xFF\x7F");
    install.dir.Write("Data/QZG1I.DAT", index);
    FirstFrameRun();
    EXPECT_EQ(ImageDataRejectedCount(), 100u);
    EXPECT_NE(std::string(gStartupMessageLast).find("100 of 38365 images in " + install.dir.path + "/Data/QZG1I.DAT do not fit " +
                                                     install.dir.path + "/Data/QZG1.DAT"),
              std::string::npos)
        << gStartupMessageLast;
    EXPECT_EQ(gGameState.scenarioNumber, 3);  // the first title park still opens
}

// Crafted image data within the format, named by a hundred entries that
// cannot be drawn from it and a hundred that can: the start checks each row
// and run of it about once, and names the refused ones as it names any
// damaged image data.
TEST(InstallFiles, CraftedImageDataIsCheckedOnceAndReported)
{
    StandInInstall install;
    std::string pixels = TempDir::Read(install.dir / "Data/QZG1.DAT");
    std::string index = TempDir::Read(install.dir / "Data/QZG1I.DAT");
    // The refused image last: its last run ends a byte past the file's end.
    for (bool refused : {false, true}) {
        const ImageEntry entry{static_cast<uint32_t>(pixels.size()), 1, RleSharedRowsHeight, 0, 0, ImageFlagRle, 0};
        const std::vector<uint8_t> data = RleSharedRows(refused);
        pixels.append(data.begin(), data.end());
        const size_t first = refused ? 1100 : 1000;
        for (size_t i = first; i < first + 100; i++) index.replace(i * 16, 16, reinterpret_cast<const char*>(&entry), 16);
    }
    install.dir.Write("Data/QZG1.DAT", pixels);
    install.dir.Write("Data/QZG1I.DAT", index);
    FirstFrameRun();
    EXPECT_EQ(ImageDataRejectedCount(), 100u);
    EXPECT_NE(ImagePixelsGet(1000, nullptr), nullptr);
    EXPECT_EQ(ImagePixelsGet(1100, nullptr), nullptr);
    EXPECT_NE(std::string(gStartupMessageLast).find("100 of 38365 images in " + install.dir.path +
                                                     "/Data/QZG1I.DAT do not fit " + install.dir.path + "/Data/QZG1.DAT"),
              std::string::npos)
        << gStartupMessageLast;
    EXPECT_LE(ImageDataCheckWork(), 3 * pixels.size());
}

// Images whose rows each walk 33,000 runs of no pixels before their last,
// named by every row-run entry: drawing them walked every run of every row
// drawn, and the first frame took seconds. The start refuses and names
// them, and keeps no pixels for any of them: drawing and picking read an
// image's rows only through the pixels the table keeps, so no frame walks
// their runs.
TEST(InstallFiles, RowsOfManyEmptyRunsAreRefusedBeforeTheFirstFrame)
{
    StandInInstall install;
    std::string pixels = TempDir::Read(install.dir / "Data/QZG1.DAT");
    std::string index = TempDir::Read(install.dir / "Data/QZG1I.DAT");
    constexpr size_t Rows = 64, Runs = 33000;
    const ImageEntry entry{static_cast<uint32_t>(pixels.size()), 16, Rows, 0, 0, ImageFlagRle, 0};
    for (size_t row = 0; row < Rows; row++) pixels += {static_cast<char>(2 * Rows), 0};
    pixels.append(2 * (Runs - 1), '\0');
    pixels += {static_cast<char>(0x80), 0};
    std::vector<uint32_t> named;
    for (uint32_t i = 0; i < ImageCount; i++) {
        ImageEntry e;
        std::memcpy(&e, index.data() + i * 16, 16);
        if (!(e.flags & ImageFlagRle)) continue;
        index.replace(i * 16, 16, reinterpret_cast<const char*>(&entry), 16);
        named.push_back(i);
    }
    install.dir.Write("Data/QZG1.DAT", pixels);
    install.dir.Write("Data/QZG1I.DAT", index);
    FirstFrameRun();
    EXPECT_EQ(ImageDataRejectedCount(), named.size());
    const size_t drawable = std::count_if(named.begin(), named.end(),
                                          [](uint32_t i) { return ImagePixelsGet(i, nullptr) != nullptr; });
    EXPECT_EQ(drawable, 0u);
    EXPECT_NE(std::string(gStartupMessageLast).find(std::to_string(named.size()) + " of 38365 images in " + install.dir.path +
                                                     "/Data/QZG1I.DAT do not fit " + install.dir.path + "/Data/QZG1.DAT"),
              std::string::npos)
        << gStartupMessageLast;
}

// The index is read straight into the image table: one that cannot be read
// whole ends the start with the graphics error and leaves nothing loaded, and
// the good index loads again over it.
TEST(InstallFiles, ShortOrMissingImageIndexEndsTheStart)
{
    StandInInstall install;
    FirstFrameRun();
    const std::string path = install.dir / "Data/QZG1I.DAT";
    const std::string good = TempDir::Read(path);
    char title[256], message[256];
    TextFormat(StringGameInitFailed, gFormatArgs, sizeof gFormatArgs, title, sizeof title);
    TextFormat(StringGraphicDataUnreadable, gFormatArgs, sizeof gFormatArgs, message, sizeof message);
    for (const char* damage : {"one record short", "missing"}) {
        SCOPED_TRACE(damage);
        if (damage[0] == 'o') install.dir.Write("Data/QZG1I.DAT", good.substr(0, good.size() - 16));
        else std::filesystem::remove(path);
        std::memset(&gErrorReport, 0, sizeof gErrorReport);
        EXPECT_FALSE(FrameExitRun(GraphicsLoad));  // the frame was ended
        EXPECT_STREQ(gErrorReport.title, title);
        EXPECT_STREQ(gErrorReport.message, message);
        EXPECT_EQ(ImageEntryGet(1), nullptr);
    }
    install.dir.Write("Data/QZG1I.DAT", good);
    EXPECT_TRUE(FrameExitRun(GraphicsLoad));
    ASSERT_NE(ImageEntryGet(1), nullptr);
    EXPECT_EQ(ImageDataRejectedCount(), 0u);
    std::memset(&gErrorReport, 0, sizeof gErrorReport);
    ApplicationQuitReset();
}

// The generated data starts without a word. What the game writes itself
// always passes the loader's checks: the start-up park, played until guests
// ride and the trains run, saves and loads back the same.
TEST(InstallFiles, PlayedParkSavesAndLoadsAgain)
{
    StandInInstall install;
    FirstFrameRun();
    EXPECT_STREQ(gStartupMessageLast, "");
    EXPECT_EQ(ImageDataRejectedCount(), 0u);
    GameFrameClockSet(&FakeClock);
    ASSERT_TRUE(HarnessScenarioStart(3));
    for (int frame = 0; frame < 3000; ++frame) {
        sNow += 124;
        GameFrame();
    }
    GameFrameClockSet(nullptr);
    ASSERT_GT(gGameState.park.guestsInPark, 0);
    std::snprintf(gLoadSaveFileName, sizeof gLoadSaveFileName, "%s", (install.dir / "Saved Games/PLAYED.SV4").c_str());
    ASSERT_TRUE(GameSave());
    static GameState saved;
    std::memcpy(&saved, &gGameState, sizeof saved);
    EXPECT_FALSE(FrameExitRun([] { GameLoad(); }));
    EXPECT_EQ(std::memcmp(&gGameState, &saved, sizeof saved), 0);
    // The reset's new map, drawn with the data set's landscape brushes,
    // passes the same checks.
    GameReset();
    EXPECT_TRUE(GameStateValidate(gGameState));
}

}  // namespace
