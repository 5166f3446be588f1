// libFuzzer targets for everything the game reads from files it did not
// write itself: saved games, scenarios, the run-length stream and the
// settings file. One source, one binary per loader (QVN_FUZZ_LOADER).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include "engine/DataFiles.h"
#include "engine/GameState.h"
#include "engine/GameStateValidate.h"
#include "engine/MapElementStore.h"
#include "engine/RleStream.h"
#include "engine/SavedGame.h"
#include "engine/Settings.h"
#include "engine/SpriteStore.h"
#include "render/UserString.h"

namespace {

enum Loader { LoaderSavedGame = 0, LoaderScenario = 1, LoaderRleStream = 2, LoaderSettings = 3 };

GameState sBase;     // a valid park the edits start from
GameState sEdited;
GameState sDecoded;

void BaseBuild()
{
    std::memset(&gGameState, 0, sizeof gGameState);
    for (MapElement& e : gGameState.elementPool) e.typeDirection = MapElementFree;
    for (int tile = 0; tile < MapTileCount; ++tile)
        gGameState.elementPool[tile] = MapElement{0, MapElementFlagLast, 14, 14, {}};
    SpritesReset();
    for (int i = 0; i < 4; ++i) {
        Sprite* s = SpriteCreate(i == 3);
        s->type = i == 3 ? SpriteTypeMisc : SpriteTypePerson;
        SpriteMoveToList(*s, i == 3 ? SpriteListMisc : SpriteListPersons);
    }
    std::snprintf(gGameState.scenarioName, sizeof gGameState.scenarioName, "Fuzz Park");
    gGameState.scenarioNumber = 9;
    std::memcpy(&sBase, &gGameState, sizeof sBase);
}

// A trailer that matches whatever the data is, so the decoder and the checks
// behind the checksum get the input too.
size_t TrailerForge(const uint8_t* data, size_t size, RleKind kind, uint8_t* out, size_t capacity)
{
    if (size + RleTrailerSize > capacity) size = capacity - RleTrailerSize;
    std::memcpy(out, data, size);
    uint32_t trailer = RleTrailer(RleChecksum(0, out, size), kind);
    for (int i = 0; i < 4; ++i) out[size + i] = static_cast<uint8_t>(trailer >> (8 * i));
    return size + RleTrailerSize;
}

// What a load does once the block passed: the run-time tables are rebuilt
// from it, and must come out whole.
void LoadedBlockUse(const GameState& block)
{
    std::memcpy(&gGameState, &block, sizeof gGameState);
    if (!MapRebuildTileIndex()) std::abort();  // the checks let a damaged pool through
    SpritesRebuildBuckets();
    UserStringsValidate();
    if (std::memcmp(&gGameState.userStrings, &block.userStrings, sizeof block.userStrings) != 0) std::abort();
}

void ParkLoad(const uint8_t* data, size_t size, RleKind kind)
{
    // The input as a whole file, then with its trailer made to match.
    MemoryChannel memory = MemoryChannelForReading(data, size);
    if (GameStateReadChannel(MemoryChannelOpen(memory), kind, sDecoded)) LoadedBlockUse(sDecoded);
    static uint8_t forged[1 << 16];
    size_t n = TrailerForge(data, size, kind, forged, sizeof forged);
    memory = MemoryChannelForReading(forged, n);
    if (GameStateReadChannel(MemoryChannelOpen(memory), kind, sDecoded)) LoadedBlockUse(sDecoded);

    // The input as edits of a valid park: (offset u24, length u8, bytes)...
    std::memcpy(&sEdited, &sBase, sizeof sEdited);
    for (size_t at = 0; at + 4 <= size;) {
        uint32_t offset = (data[at] | data[at + 1] << 8 | data[at + 2] << 16) % sizeof(GameState);
        size_t length = data[at + 3];
        at += 4;
        length = std::min({length, size - at, sizeof(GameState) - offset});
        std::memcpy(reinterpret_cast<uint8_t*>(&sEdited) + offset, data + at, length);
        at += length;
    }
    // The stream itself is covered above; here the checks and the rebuild.
    if (GameStateValidate(sEdited)) LoadedBlockUse(sEdited);
}

void RleLoad(const uint8_t* data, size_t size)
{
    static uint8_t block[14864];
    static uint8_t forged[1 << 16];
    for (int kind = 0; kind < 3; ++kind) {
        RleDecodeFromMemory(data, size, static_cast<RleKind>(kind), block, sizeof block);
        size_t n = TrailerForge(data, size, static_cast<RleKind>(kind), forged, sizeof forged);
        RleDecodeFromMemory(forged, n, static_cast<RleKind>(kind), block, kind == 2 ? 8058 : sizeof block);
    }
}

std::string sSettingsFolder;

void SettingsFolderRemove()
{
    std::string data = sSettingsFolder + "/Data";
    std::remove((data + "/GAME.CFG").c_str());
    rmdir(data.c_str());
    rmdir(sSettingsFolder.c_str());
}

void SettingsFileLoad(const uint8_t* data, size_t size)
{
    std::string path = sSettingsFolder + "/Data/GAME.CFG";
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    gGameSettings = GameSettingsDefaults();
    SettingsLoad();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    BaseBuild();
    char folder[] = "/tmp/qvn-fuzz-XXXXXX";
    if (mkdtemp(folder)) {
        sSettingsFolder = folder;
        std::string data = sSettingsFolder + "/Data";
        mkdir(data.c_str(), 0700);
        std::snprintf(gSetupSettings.path, sizeof gSetupSettings.path, "%s", folder);
        std::atexit(SettingsFolderRemove);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    switch (QVN_FUZZ_LOADER) {
    case LoaderSavedGame: ParkLoad(data, size, RleKind::SavedGame); break;
    case LoaderScenario: ParkLoad(data, size, RleKind::Scenario); break;
    case LoaderRleStream: RleLoad(data, size); break;
    case LoaderSettings: SettingsFileLoad(data, size); break;
    }
    return 0;
}
