// Writing and reading the park block as one stream, and putting a loaded park in place.
#include "engine/SavedGame.h"
#include "engine/DataFiles.h"
#include "engine/EngineHooks.h"
#include "engine/FileChannel.h"
#include "engine/FrameExit.h"
#include "engine/GameFlags.h"
#include "engine/GameStateValidate.h"
#include "engine/InputRecord.h"
#include "engine/MapElementStore.h"
#include "engine/ScenarioIndex.h"
#include "engine/SpriteStore.h"
#include "engine/StringIds.h"
#include "zpk/Files.h"
#include "zpk/Shell.h"
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>

char gLoadSaveFileName[SaveNameSize];
char gSaveGamePath[SaveNameSize];

namespace {

// Loads decode here first, so a file that proves bad never touches the
// running park. Static: the block is too large for the stack.
GameState sScratch;
// A park file whole, read or written in one go. No run holds less than one
// byte of the block in two, so a longer file cannot be one block: it is
// refused by its size before a byte of it is read.
uint8_t sFileBytes[RleFileSizeMax(sizeof(GameState))];
static_assert(sizeof sFileBytes >= RleEncodedSizeMax(sizeof(GameState)));

bool ReadExact(const ByteChannel& channel, uint8_t* bytes, int64_t count)
{
    while (count > 0) {
        const int32_t got = channel.read(channel.context, bytes, static_cast<int32_t>(std::min<int64_t>(count, INT32_MAX)));
        if (got <= 0) return false;
        bytes += got;
        count -= got;
    }
    return true;
}

}  // namespace

bool GameStateWriteFile(const char* path, RleKind kind, const GameState& block)
{
    size_t size = 0;
    if (!RleEncodeToMemory(&block, sizeof block, kind, sFileBytes, sizeof sFileBytes, &size)) return false;
    FileReplacement file;
    if (!FileReplacementBegin(file, path)) return false;
    bool ok = true;
    for (size_t at = 0; ok && at < size;) {
        const int32_t written = FileWrite(file.handle, sFileBytes + at, static_cast<uint32_t>(size - at));
        ok = written > 0;
        if (ok) at += static_cast<size_t>(written);
    }
    return FileReplacementEnd(file, ok, FileReplacementMode::Replace);
}

namespace {

// The steps after a park block replaced the running one, shared by loading
// a game and starting a scenario.
void LoadedParkShow()
{
    gGameRunFlags &= ~GameRunFlagTitleMode;
    EngineHook(gEngineHooks.mainWindowsOpen);
    SpritesRepositionAll();
}

}  // namespace

void ParkBlockReplace(const GameState& block)
{
    std::memcpy(&gGameState, &block, sizeof gGameState);
    ++gGameStateGeneration;
    MapRebuildTileIndex();
    SpritesRebuildBuckets();
}

bool GameStateReadChannel(const ByteChannel& channel, RleKind kind, GameState& block)
{
    GameStateRefusalClear();
    // Read once into memory, then checked and decoded there.
    const int64_t length = channel.seekEnd(channel.context);
    if (length > static_cast<int64_t>(sizeof sFileBytes))
        return GameStateRefuse("%s", FileTooLarge(length, sizeof sFileBytes, "any park takes").text);
    if (length < 0 || !channel.seekStart(channel.context)) return GameStateRefuse("file could not be read whole");
    if (!ReadExact(channel, sFileBytes, length)) return GameStateRefuse("file could not be read whole");
    // The file holds the block and nothing more.
    switch (RleDecodeFromMemory(sFileBytes, static_cast<size_t>(length), kind, &block, sizeof block)) {
    case RleReadResult::Ok: break;
    case RleReadResult::BadChecksum: return GameStateRefuse("checksum or kind of file wrong");
    case RleReadResult::DataShort: return GameStateRefuse("file ends before the park does");
    case RleReadResult::DataLong: return GameStateRefuse("file runs on past the park");
    }
    return GameStateAccept(block);
}

bool GameStateAccept(GameState& block)
{
    if (!GameStateValidate(block)) return false;
    if (gEngineHooks.blockRepair) gEngineHooks.blockRepair(block);
    return true;
}

bool GameStateReadFile(const char* path, RleKind kind, GameState& block)
{
    int32_t handle = FileOpenForRead(path);
    if (handle == FileHandleNone) {
        GameStateRefusalClear();
        return GameStateRefuse("file cannot be opened");
    }
    bool ok = GameStateReadChannel(FileChannelOpen(&handle), kind, block);
    FileClose(handle);
    return ok;
}

namespace {
// A path as this system names it ("/" only), for the lines on standard error.
struct PathShown {
    char text[SaveNameSize];
    explicit PathShown(const char* path) { FilePathShown(path, text, sizeof text); }
};
}  // namespace

void SaveTemporariesRemove(const char* folder)
{
    char pattern[SaveNameSize], path[SaveNameSize];
    if (folder[0] == 0) return;  // no folder named: nothing to search
    const int n = std::snprintf(pattern, sizeof pattern, "%s*.SV4%s", folder, FileTemporarySuffix);
    if (n < 0 || n >= static_cast<int>(sizeof pattern)) return;
    FindRecord record;
    const int32_t search = FileFindFirst(pattern, &record);
    if (search == -1) return;
    do {
        if (record.attributes & FileAttributeDirectory) continue;
        const int m = std::snprintf(path, sizeof path, "%s%s", folder, record.name);
        if (m > 0 && m < static_cast<int>(sizeof path)) FileDelete(path);
    } while (FileFindNext(search, &record));
    FileFindClose(search);
}

bool GameSave()
{
    if (gGameState.scenarioNumber == ScenarioNumberNone) {
        std::fprintf(stderr, "save refused: the park has no scenario number\n");
        return false;
    }
    EngineHook(gEngineHooks.blockBringUpToDate);
    EngineHook(gEngineHooks.constructionWindowsClose);
    ElementPoolDefragment();
    SpritesRebuildBuckets();
    SpritesWipeFree();
    EngineHook(gEngineHooks.savedViewStore);
    // Never a file the loader would refuse: the old file stays instead.
    if (!GameStateValidate(gGameState)) {
        std::fprintf(stderr, "save refused: %s\n", GameStateRefusal());
        return false;
    }
    char folder[SaveNameSize];
    DirectoryOfPath(gLoadSaveFileName, folder, sizeof folder);
    SaveTemporariesRemove(gSavedGamesPath);
    SaveTemporariesRemove(folder);
    if (!GameStateWriteFile(gLoadSaveFileName, RleKind::SavedGame, gGameState)) {
        std::fprintf(stderr, "save failed: %s could not be written: %s\n", PathShown(gLoadSaveFileName).text,
                     FileFailureReason());
        return false;
    }
    EngineHook(gEngineHooks.screenInvalidateAll);
    gTicksSinceSave = 0;
    return true;
}

bool GameLoad()
{
    EngineHook(gEngineHooks.constructionWindowsClose);
    if (!GameStateReadFile(gLoadSaveFileName, RleKind::SavedGame, sScratch)) {
        std::fprintf(stderr, "load refused: %s: %s\n", PathShown(gLoadSaveFileName).text, GameStateRefusal());
        return false;
    }
    // A park without a scenario number could never be saved again.
    if (sScratch.scenarioNumber == ScenarioNumberNone) {
        std::fprintf(stderr, "load refused: %s: the park has no scenario number\n", PathShown(gLoadSaveFileName).text);
        return false;
    }
    ParkBlockReplace(sScratch);
    EngineHook(gEngineHooks.parkLoaded);
    LoadedParkShow();
    EngineHook(gEngineHooks.windowTimersReset);
    EngineHook(gEngineHooks.screenInvalidateAll);
    gTicksSinceSave = 0;
    GameFrameEnd();
}

bool ScenarioLoad(const char* path)
{
    if (!GameStateReadFile(path, RleKind::Scenario, sScratch)) return false;
    ParkBlockReplace(sScratch);
    EngineHook(gEngineHooks.windowTimersReset);
    EngineHook(gEngineHooks.scenarioLoaded);
    return true;
}

void ScenarioStartFromFile(uint8_t slot, const char* path)
{
    const uint32_t seed0 = TimeGetMs() ^ gGameState.randomState[0];
    const uint32_t seed1 = gGameState.randomState[1];
    EngineHook(gEngineHooks.constructionWindowsClose);
    if (!GameStateReadFile(path, RleKind::Scenario, sScratch) || sScratch.scenarioNumber != slot) {
        // Listed but no longer loading as indexed: changed or damaged since.
        std::fprintf(stderr, "scenario refused: %s: %s\n", PathShown(path).text,
                     GameStateRefusal()[0] ? GameStateRefusal() : "its number is not its slot's");
        EngineErrorWindowOpen(StringIdScenarioDamaged, StringIdNone);
        return;
    }
    ParkBlockReplace(sScratch);
    EngineHook(gEngineHooks.windowTimersReset);
    EngineHook(gEngineHooks.scenarioLoaded);
    LoadedParkShow();
    DefaultSaveNameBuild();
    // A recording replays only from the same state: the scenario's own seed.
    if (gInputRecordMode == InputRecordOff) {
        gGameState.randomState[0] = seed0;
        gGameState.randomState[1] = seed1;
    }
    EngineHook(gEngineHooks.scenarioStarted);
    EngineHook(gEngineHooks.screenInvalidateAll);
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
