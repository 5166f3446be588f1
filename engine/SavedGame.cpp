#include "engine/SavedGame.h"
#include "engine/DataFiles.h"
#include "engine/FileChannel.h"
#include "engine/FrameExit.h"
#include "engine/GameFlags.h"
#include "engine/GameStateValidate.h"
#include "engine/InputRecord.h"
#include "engine/MapElementStore.h"
#include "engine/ScenarioIndex.h"
#include "engine/SpriteStore.h"
#include "park/News.h"
#include "people/Person.h"
#include "park/Park.h"
#include "park/Research.h"
#include "ui/MainWindows.h"
#include "ui/Window.h"
#include "world/SceneryWindow.h"
#include "zpk/Files.h"
#include "zpk/Shell.h"
#include <cstdio>
#include <cstring>

char gLoadSaveFileName[SaveNameSize];
char gSaveGamePath[SaveNameSize];

void (*gParkBlockBeforeSave)();

namespace {

// Loads decode here first, so a file that proves bad never touches the
// running park. Static: the block is too large for the stack.
GameState sScratch;

bool GameStateWriteFile(const char* path, RleKind kind, const GameState& block)
{
    FileReplacement file;
    if (!FileReplacementBegin(file, path)) return false;
    static RleStream stream;
    RleWriteBegin(stream, FileChannelOpen(&file.handle));
    RleWriteBlock(stream, &block, sizeof block);
    RleWriteFinish(stream);
    RleWriteChecksum(stream, kind);
    return FileReplacementEnd(file, !stream.writeError, FileReplacementMode::Replace);
}

// A decoded block becomes the running park, with the run-time tables that
// are built from it: nothing may run on a replaced block before this.
void ParkBlockReplace(const GameState& block)
{
    std::memcpy(&gGameState, &block, sizeof gGameState);
    MapRebuildTileIndex();
    SpritesRebuildBuckets();
}

// The steps after a park block replaced the running one, shared by loading
// a game and starting a scenario.
void LoadedParkShow()
{
    gGameRunFlags &= ~GameRunFlagTitleMode;
    WindowManagerReset();
    MainWindowsOpen();
    MainViewRestore();
    SpritesRepositionAll();
    SceneryWindowReset();
}

}  // namespace

bool GameStateReadChannel(const ByteChannel& channel, RleKind kind, GameState& block)
{
    static RleStream stream;
    if (!RleVerifyChecksum(stream, channel, kind)) return false;
    if (!RleReadRewind(stream, channel) || !RleReadBlock(stream, &block, sizeof block)) return false;
    // The file holds the block and nothing more.
    bool whole = stream.decoderLeft == 0 && stream.bufferPosition == stream.bufferFill && stream.inputLeft == 0;
    return whole && GameStateAccept(block);
}

bool GameStateAccept(GameState& block)
{
    if (!GameStateValidate(block)) return false;
    PersonsStateRepair(block);
    return true;
}

bool GameStateReadFile(const char* path, RleKind kind, GameState& block)
{
    int32_t handle = FileOpenForRead(path);
    if (handle == FileHandleNone) return false;
    bool ok = GameStateReadChannel(FileChannelOpen(&handle), kind, block);
    FileClose(handle);
    return ok;
}

SavedView MainViewSaved(const MainViewPlace* place)
{
    if (!place) return SavedView{0, 0, 0, 0};
    return SavedView{static_cast<uint16_t>(place->viewX + place->viewWidth / 2),
                     static_cast<uint16_t>(place->viewY + place->viewHeight / 2), place->zoom, place->rotation};
}

MainViewPlace MainViewRestored(const MainViewPlace& place, const SavedView& saved)
{
    MainViewPlace out = place;
    int d = static_cast<int>(saved.zoom) - static_cast<int>(place.zoom);
    out.zoom = saved.zoom;
    out.rotation = saved.rotation;
    if (d >= 0) {
        out.viewWidth = place.viewWidth * (1 << d);
        out.viewHeight = place.viewHeight * (1 << d);
    } else {
        out.viewWidth = place.viewWidth >> -d;
        out.viewHeight = place.viewHeight >> -d;
    }
    out.viewX = saved.centreX - out.viewWidth / 2;
    out.viewY = saved.centreY - out.viewHeight / 2;
    return out;
}

void MainViewRestore()
{
    MainViewPlace place;
    if (!MainViewPlaceGet(&place)) return;
    MainViewPlaceSet(MainViewRestored(place, gGameState.savedView));
}

bool GameSave()
{
    if (gGameState.scenarioNumber == ScenarioNumberNone) return false;
    if (gParkBlockBeforeSave) gParkBlockBeforeSave();
    WindowCloseConstructionWindows();
    ElementPoolDefragment();
    SpritesRebuildBuckets();
    SpritesWipeFree();
    MainViewPlace place;
    gGameState.savedView = MainViewSaved(MainViewPlaceGet(&place) ? &place : nullptr);
    // Never a file the loader would refuse: the old file stays instead.
    if (!GameStateValidate(gGameState)) return false;
    if (!GameStateWriteFile(gLoadSaveFileName, RleKind::SavedGame, gGameState)) return false;
    ScreenInvalidateAll();
    gTicksSinceSave = 0;
    return true;
}

bool GameLoad()
{
    WindowCloseConstructionWindows();
    if (!GameStateReadFile(gLoadSaveFileName, RleKind::SavedGame, sScratch)) return false;
    // A park without a scenario number could never be saved again.
    if (sScratch.scenarioNumber == ScenarioNumberNone) return false;
    ParkBlockReplace(sScratch);
    ParkGuestCountClamp();
    LoadedParkShow();
    WindowOneSecondTimerReset();
    ScreenInvalidateAll();
    gTicksSinceSave = 0;
    GameFrameEnd();
}

bool ScenarioLoad(const char* path)
{
    if (!GameStateReadFile(path, RleKind::Scenario, sScratch)) return false;
    ParkBlockReplace(sScratch);
    WindowOneSecondTimerReset();
    ScenarioFixupsApply();
    return true;
}

void ScenarioStartFromFile(uint8_t slot, const char* path)
{
    const uint32_t seed0 = TimeGetMs() ^ gGameState.randomState[0];
    const uint32_t seed1 = gGameState.randomState[1];
    WindowCloseConstructionWindows();
    if (!GameStateReadFile(path, RleKind::Scenario, sScratch) || sScratch.scenarioNumber != slot) return;
    ParkBlockReplace(sScratch);
    WindowOneSecondTimerReset();
    ScenarioFixupsApply();
    LoadedParkShow();
    DefaultSaveNameBuild();
    // A recording replays only from the same state: the scenario's own seed.
    if (gInputRecordMode == InputRecordOff) {
        gGameState.randomState[0] = seed0;
        gGameState.randomState[1] = seed1;
    }
    ResearchReset();
    NewsItemsClear();
    ParkObjectiveWindowShow();
    ParkScoresCalculate();
    ScreenInvalidateAll();
    gTicksSinceSave = 0;
    GameFrameEnd();
}

void ScenarioStart(uint8_t slot)
{
    char name[16], directory[SaveNameSize], path[SaveNameSize];
    if (!FileNameFromText(ScenarioIndexFileName(slot), sizeof name, name, sizeof name)) return;
    DirectoryOfPath(gScenarioSearchPattern, directory, sizeof directory);
    int n = std::snprintf(path, sizeof path, "%s%s", directory, name);
    if (n < 0 || n >= static_cast<int>(sizeof path)) return;
    ScenarioStartFromFile(slot, path);
}
