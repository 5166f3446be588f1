// The tutorial recording: the game itself, started headless on the written
// set in a child process, records the input words of the lesson played in
// the first scenario through its own recorder.
#include "datagen/Datagen.h"
#include "datagen/DatagenTutorialHand.h"
#include "datagen/DatagenTutorialLesson.h"
#include "engine/FrameExit.h"
#include "engine/GameFlags.h"
#include "engine/InputRecord.h"
#include "engine/Settings.h"
#include "game/GameFrame.h"
#include "ui/MouseInput.h"
#include "ui/Window.h"
#include "zpk/Shell.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string sTutorialPath;
void RecordingStart() { InputRecordingStart(sTutorialPath.c_str()); }

// The lesson played and recorded; the child's exit code says how far it got.
int RecordInChild(const std::string& folder, const std::string& runtime)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("QVN_HEADLESS", "1", 1);
    setenv("QUORVANE_SETUP", (folder + "/setup.ini").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    gGameFrameInitialised = 0;
    gInputRecordMode = InputRecordOff;
    gPauseFlags = 0;
    gWindowStateFlags = {};
    ApplicationQuitReset();
    gInputState = InputStateReset;
    gInputFlags = 0;
    gGameRunFlags = 0;
    gGameSettings = GameSettingsDefaults();
    gGameSettings.startupState = StartupPointerNotInFrame;
    HandStart();
    HandFirstFrame();
    gIntroState = 0;
    sTutorialPath = folder + "/Data/TUTL.DAT";
    if (FrameExitRun(RecordingStart) || gInputRecordMode != InputRecordRecording) return 3;
    const int failed = TutorialLessonPlay();
    if (failed != 0) return failed;
    InputRecordingStopAndSave();
    HandStop();
    return 0;
}

}  // namespace

namespace {
// What the game writes of its own as it runs: put back as it was, so that a
// player's settings and scenario records survive and a new set holds neither.
const char* const GameWrittenFiles[] = {"/Data/GAME.CFG", "/Scenarios/SC.IDX"};
struct FileKept {
    bool present;
    std::string bytes;
};
FileKept FileKeep(const std::string& path)
{
    FileKept k{false, {}};
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        k.present = true;
        char buffer[4096];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) k.bytes.append(buffer, n);
        std::fclose(f);
    }
    return k;
}
void FilePutBack(const std::string& path, const FileKept& k)
{
    if (!k.present) {
        std::remove(path.c_str());
        return;
    }
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(k.bytes.data(), 1, k.bytes.size(), f);
        std::fclose(f);
    }
}
}  // namespace

bool DatagenTutorialRecord(const std::string& folder, std::string& error)
{
    // The recording game takes the single-instance lock like any game: in a
    // runtime folder of its own, so that neither a game the player is running
    // nor the set being written holds it, and removed with its lock after.
    std::error_code ec;
    std::string runtime = (std::filesystem::temp_directory_path(ec) / "qvn-tutorial-XXXXXX").string();
    if (ec || mkdtemp(runtime.data()) == nullptr) {
        error = "the tutorial recorder has no runtime folder";
        return false;
    }
    FileKept kept[2];
    for (int i = 0; i < 2; ++i) kept[i] = FileKeep(folder + GameWrittenFiles[i]);
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) {
        std::filesystem::remove_all(runtime, ec);
        error = "the tutorial recorder cannot start";
        return false;
    }
    if (child == 0) _exit(RecordInChild(folder, runtime));
    int status = 0;
    const bool waited = waitpid(child, &status, 0) == child;
    std::filesystem::remove_all(runtime, ec);
    for (int i = 0; i < 2; ++i) FilePutBack(folder + GameWrittenFiles[i], kept[i]);
    if (!waited || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = "the tutorial recording failed (step " +
                std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + ")";
        return false;
    }
    return true;
}
