// The tutorial recording: the game itself, started headless on the written
// set in a child process, records the input words of a short scripted game
// (trees planted about the park entrance) through its own recorder.
#include "datagen/Datagen.h"
#include "engine/FrameExit.h"
#include "engine/GameFlags.h"
#include "engine/GameState.h"
#include "engine/InputRecord.h"
#include "engine/MapElementStore.h"
#include "engine/Settings.h"
#include "game/GameFrame.h"
#include "ui/MouseInput.h"
#include "ui/MainWindows.h"
#include "render/PaintPick.h"
#include "render/Viewport.h"
#include "ui/Window.h"
#include "world/Land.h"
#include "zpk/InputQueues.h"
#include "zpk/Shell.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace {

uint32_t sNow = 100000;
uint32_t FakeNow() { return sNow; }
void FakeWait(uint32_t start, uint32_t length)
{
    if (sNow - start < length) sNow = start + length;
}
const FrameClock FakeClock = {FakeNow, FakeWait};

std::string sTutorialPath;
void RecordingStart() { InputRecordingStart(sTutorialPath.c_str()); }

void Frame(int32_t x, int32_t y, std::initializer_list<uint32_t> clicks = {})
{
    gMousePosition = {x, y};
    gClickPosition = {x, y};
    for (uint32_t k : clicks) MouseEventPush(k);
    sNow += 31;
    GameFrame();
}

void Click(int32_t x, int32_t y)
{
    Frame(x, y, {MouseLeftDown});
    Frame(x, y, {MouseLeftUp});
    Frame(x, y);
}

bool WidgetCentre(uint8_t windowClass, int widget, int32_t* x, int32_t* y)
{
    const Window* w = WindowFindByClass(windowClass, 0);
    if (w == nullptr || w->widgets == nullptr) return false;
    const Widget& wd = w->widgets[widget];
    *x = w->x + (wd.left + wd.right) / 2;
    *y = w->y + (wd.top + wd.bottom) / 2;
    return true;
}

// Where the centre of a map tile shows in the main view, or false when it is off screen.
bool TileOnScreen(int tx, int ty, int32_t* x, int32_t* y)
{
    const Window* w = WindowFindByClass(WindowClassMainView, 0);
    if (w == nullptr || w->viewport == nullptr) return false;
    const Viewport& v = *w->viewport;
    const MapElement* s = MapGetTileElements(tx * 32, ty * 32);
    if (s == nullptr) return false;
    const ViewPoint p = ViewProject(tx * 32 + 16, ty * 32 + 16, s->baseHeight * 4, gViewRotation);
    *x = v.screenX + ((p.x - v.viewX) >> v.zoom);
    *y = v.screenY + ((p.y - v.viewY) >> v.zoom);
    return *x > v.screenX + 8 && *y > v.screenY + 8 && *x < v.screenX + v.width - 8 && *y < v.screenY + v.height - 8;
}

int SmallSceneryCount()
{
    int n = 0;
    for (const MapElement& e : gGameState.elementPool)
        if (e.typeDirection != 0xFF && MapElementTypeOf(e) == MapElementTypeSmallScenery) ++n;
    return n;
}

// The scripted game; the child's exit code says how far it got.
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
    GameFrameClockSet(&FakeClock);
    MouseEventQueueClear();
    gMousePosition = {320, 240};
    GameFrame();
    gIntroState = 0;
    sTutorialPath = folder + "/Data/TUTL.DAT";
    if (FrameExitRun(RecordingStart) || gInputRecordMode != InputRecordRecording) return 3;
    for (int i = 0; i < 40; ++i) Frame(320, 240);
    const int before = SmallSceneryCount();
    int32_t x, y;
    // The scenario opens on its objective: closed by its close box, as a player would.
    if (WidgetCentre(WindowClassPark, 2, &x, &y)) Click(x, y);
    if (!WidgetCentre(WindowClassTopToolbar, TopToolbarScenery, &x, &y)) return 4;
    Click(x, y);
    if (WindowFindByClass(WindowClassScenery, 0) == nullptr) return 5;
    // A ring of trees around the middle of the view, on whatever tiles show there.
    const Window* main = WindowFindByClass(WindowClassMainView, 0);
    const Viewport& v = *main->viewport;
    const MapPoint centre = ViewportScreenToMapIn(v, v.screenX + v.width / 2, v.screenY + v.height / 2);
    if (centre.x == MapPointNone) return 6;
    const int cx = centre.x / 32, cy = centre.y / 32;
    const int ring[][2] = {{-3, -3}, {-3, 0}, {-3, 3}, {0, -3}, {0, 3}, {3, -3}, {3, 0}, {3, 3}, {-5, 1}, {5, -1}};
    for (const auto& r : ring) {
        if (!TileOnScreen(cx + r[0], cy + r[1], &x, &y)) continue;
        // Below the scenery window only.
        const Window* at = WindowFindAtPoint(x, y);
        if (at == nullptr || at->windowClass != WindowClassMainView) continue;
        Click(x, y);
        for (int i = 0; i < 4; ++i) Frame(x, y);
    }
    if (WidgetCentre(WindowClassScenery, 2, &x, &y)) Click(x, y);  // its close box
    for (int i = 0; i < 60; ++i) Frame(320, 240);
    if (SmallSceneryCount() < before + 4) return 7;
    InputRecordingStopAndSave();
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
