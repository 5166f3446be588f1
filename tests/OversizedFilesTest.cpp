// Files far larger than any of their kind (4 GiB, sparse: they cost no
// disk): each is refused by its size before a byte of it is read, with a
// line that names it as too large, and the game goes on; a data file the
// game cannot start without ends the start with a report that names it.
// The tutorial recording has no largest size: it plays, read as it goes.
#include "tests/DesignListClicks.h"
#include "tests/Harness.h"
#include "engine/DataFiles.h"
#include "engine/FrameExit.h"
#include "engine/GameFlags.h"
#include "engine/InputRecord.h"
#include "engine/SavedGame.h"
#include "engine/ScenarioIndex.h"
#include "engine/Settings.h"
#include "game/Title.h"
#include "render/Graphics.h"
#include "render/ImageData.h"
#include "render/Screen.h"
#include "rides/RideTables.h"
#include "rides/TrackDesign.h"
#include "rides/TrackDesignWindow.h"
#include "ui/ErrorWindow.h"
#include "ui/GameSound.h"
#include "ui/SoundState.h"
#include "ui/Window.h"
#include "zpk/ErrorReport.h"
#include "zpk/Files.h"
#include "zpk/Shell.h"
#include "zpk/SoundDevice.h"
#include "zpk/StartupMessage.h"
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

constexpr off_t Huge = off_t{1} << 32;

// The file made 4 GiB of nothing: no block of it is ever written.
void SparseMake(const std::string& path)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0) << path;
    ASSERT_EQ(ftruncate(fd, Huge), 0) << path;
    close(fd);
}

void RedrawAll()
{
    for (int i = 0; i < 2; ++i) {
        ScreenInvalidateAll();
        StandInGame::Frame(31);
    }
}

void TutorialStartBody() { TutorialStart(); }

// Each case meets its oversized file as the player would and checks that
// the game went on as it should; false when it did not.
struct Case {
    const char* name;
    const char* file;  // under the install folder
    bool refused;      // named on standard error (or in the report) as too large
    bool (*meet)(StandInInstall& install, const std::string& path);
};

const Case Cases[] = {
    {"saved game", "Saved Games/Huge.SV4", true,
     [](StandInInstall&, const std::string& path) {
         std::snprintf(gLoadSaveFileName, sizeof gLoadSaveFileName, "%s", path.c_str());
         return !GameLoad() && gGameState.scenarioNumber == StandInGame::StartScenario;
     }},
    {"scenario", "Scenarios/Huge.SC4", true,
     [](StandInInstall&, const std::string& path) {
         ScenarioStartFromFile(StandInGame::StartScenario, path.c_str());  // returns only when refused
         return gGameState.scenarioNumber == StandInGame::StartScenario;
     }},
    {"scenario, left out of the list", "Scenarios/SC1.SC4", true,
     [](StandInInstall&, const std::string&) {
         ScenarioIndexLoad();  // the scenarios' total size changed: they are read again
         return ScenarioIndexFileName(1)[0] == 0 && ScenarioIndexFileName(StandInGame::StartScenario)[0] != 0;
     }},
    {"title park, passed over", "Scenarios/SC3.SC4", true,
     [](StandInInstall&, const std::string&) {
         GameReset();  // the title script loads its first park at once
         return GameTitleMode();
     }},
    {"scenario index, rebuilt", "Scenarios/SC.IDX", true,
     [](StandInInstall& install, const std::string&) {
         ScenarioIndexLoad();
         return gScenarioIndex.count > 0 && std::filesystem::file_size(install.dir / "Scenarios/SC.IDX") < 65536;
     }},
    {"track design, left out of the list", "Tracks/Huge.TD4", true,
     [](StandInInstall&, const std::string&) {
         const int listed = TrackDesignListBuild(RideTypeWoodenCoaster);
         for (int i = 0; i < listed; ++i)
             if (std::strcmp(gTrackDesignNameList[i], "Huge.TD4") == 0) return false;
         return listed >= 1;
     }},
    {"track design picture", "Tracks/Wooden Ring.TP4", true,
     [](StandInInstall&, const std::string&) {
         DesignPictureOpen("Wooden Ring.TD4");
         const Window* error = WindowFindByClass(WindowClassError | WindowClassAnyNumber, 0);
         const bool refused = WindowFindByClass(WindowClassTrackDesignPlace, 0) == nullptr && error &&
                              error->classVariables[ErrorWindowVarTitle] == StringDesignLoadFailed;
         RedrawAll();
         return refused;
     }},
    {"track design picture on the command line", "in/Ring.TP4", true,
     [](StandInInstall& install, const std::string& path) {
         install.dir.Write("in/Ring.TD4", TempDir::Read(install.dir / "Tracks/Wooden Ring.TD4"));
         CommandLineFileSet(path.c_str());
         CommandLineFileProcess();
         // The design is installed, its picture left behind.
         return std::filesystem::exists(install.dir / "Tracks/Ring.TD4") &&
                !std::filesystem::exists(install.dir / "Tracks/Ring.TP4");
     }},
    {"bonus scenario", "Data/MP.DAT", true,
     [](StandInInstall& install, const std::string&) {
         ScenarioInstallBonus();
         gScenarioRescanRequested = false;
         return !std::filesystem::exists(install.dir / "Scenarios/SC21.SC4");
     }},
    {"settings", "Data/GAME.CFG", true,
     [](StandInInstall&, const std::string&) {
         gGameSettings = GameSettingsDefaults();
         gGameSettings.gridlines = 0;
         SettingsLoad();
         return gGameSettings.gridlines == 0;  // kept as it was
     }},
    {"sound bank: played without effects", "Data/QZS1.DAT", true,
     [](StandInInstall&, const std::string&) {
         // As the options window does: the device and the bank opened afresh.
         if (!SoundDeviceOpenNow()) return false;
         SoundSelectDevice(SoundDeviceIndexGet());
         const bool silent = !SoundDeviceOpenNow() && SoundBankSampleCount() == 0;
         RedrawAll();
         return silent;
     }},
    {"tutorial recording, played as read", "Data/TUTL.DAT", false,
     [](StandInInstall&, const std::string&) {
         gIntroState = 0;
         if (FrameExitRun(TutorialStartBody) || gInputRecordMode != InputRecordPlayback) return false;
         for (int i = 0; i < 20; ++i) StandInGame::Frame(31);
         const bool playing = gInputRecordMode == InputRecordPlayback;
         InputPlaybackStop();
         return playing;
     }},
    {"image index, at start", "Data/QZG1I.DAT", true,
     [](StandInInstall&, const std::string&) { return !FrameExitRun(GraphicsLoad) && gErrorReport.reportPending; }},
    {"image pixels, at start", "Data/QZG1.DAT", true,
     [](StandInInstall&, const std::string&) { return !FrameExitRun(GraphicsLoad) && gErrorReport.reportPending; }},
};

TEST(OversizedFiles, RefusedUnreadByTheirSizeAndNamed)
{
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.name);
        StandInGame game;
        game.Start();
        const std::string path = game.install.dir / c.file;
        const std::string kept = std::filesystem::exists(path) ? TempDir::Read(path) : std::string();
        SparseMake(path);
        gStartupMessageLast[0] = 0;
        std::memset(&gErrorReport, 0, sizeof gErrorReport);
        testing::internal::CaptureStderr();
        const bool wentOn = c.meet(game.install, path);
        const std::string said = testing::internal::GetCapturedStderr() + gErrorReport.message;
        EXPECT_TRUE(wentOn);
        const std::string named = path + " is too large: 4294967296 bytes";
        const std::string namedAfter = path + ": too large: ";
        const bool tooLarge = said.find(named) != std::string::npos || said.find(namedAfter) != std::string::npos;
        EXPECT_EQ(tooLarge, c.refused) << said;
        // The installation as it was, for the next case and test.
        if (kept.empty()) std::filesystem::remove(path);
        else game.install.dir.Write(c.file, kept);
        if (gErrorReport.reportPending) {
            std::memset(&gErrorReport, 0, sizeof gErrorReport);
            ApplicationQuitReset();
            EXPECT_TRUE(FrameExitRun(GraphicsLoad));
        }
    }
}

}  // namespace
