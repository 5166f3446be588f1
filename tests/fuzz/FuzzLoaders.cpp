// libFuzzer targets for everything the programs read from files they did not
// write themselves: saved games, scenarios, the run-length stream, the
// settings file, the image index and pixels, the sound bank, WAVE files, the
// setup file, the update file and track designs with their pictures. One source, one binary per loader
// (QVN_FUZZ_LOADER). Saved games and scenarios have two targets each: a fast
// one that decodes, checks and loads, and one that then plays an accepted park
// for a few hundred ticks and paints it whole, so what the game does with it
// is fuzzed too.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>
#include "datagen/Datagen.h"
#include "engine/DataFiles.h"
#include "engine/FrameExit.h"
#include "engine/GameCommand.h"
#include "engine/GameFlags.h"
#include "engine/GameState.h"
#include "engine/GameStateValidate.h"
#include "engine/MapElementStore.h"
#include "engine/RleStream.h"
#include "engine/ScenarioIndex.h"
#include "engine/SavedGame.h"
#include "engine/Settings.h"
#include "rides/TrackDesignFile.h"
#include "engine/SpriteStore.h"
#include "game/GameFrame.h"
#include "park/Park.h"
#include "render/DrawImage.h"
#include "render/ImageData.h"
#include "ui/ScreenRefresh.h"
#include "render/UserString.h"
#include "render/ViewportPaint.h"
#include "rides/TrackDesign.h"
#include "ui/MainViewSave.h"
#include "ui/MainWindows.h"
#include "render/Viewport.h"
#include "ui/Window.h"
#include "updater/GameFileChecksum.h"
#include "updater/UpgradeFile.h"
#include "world/SceneryWindow.h"
#include "zpk/Files.h"
#include "zpk/MidiFile.h"
#include "zpk/Setup.h"
#include "zpk/SoundDevice.h"
#include "zpk/WaveFile.h"
#include "tests/RleReference.h"

namespace {

enum Loader {
    LoaderSavedGame = 0,
    LoaderScenario = 1,
    LoaderRleStream = 2,
    LoaderSettings = 3,
    LoaderImageIndex = 4,
    LoaderImagePixels = 5,
    LoaderSoundBank = 6,
    LoaderWave = 7,
    LoaderSetup = 8,
    LoaderUpgrade = 9,
    LoaderTrackDesign = 10,
    LoaderMidi = 11,
    LoaderSavedGameLoad = 12,
    LoaderScenarioLoad = 13,
};
constexpr bool ParkLoader = QVN_FUZZ_LOADER == LoaderSavedGame || QVN_FUZZ_LOADER == LoaderScenario ||
                            QVN_FUZZ_LOADER == LoaderSavedGameLoad || QVN_FUZZ_LOADER == LoaderScenarioLoad ||
                            QVN_FUZZ_LOADER == LoaderTrackDesign;

// What an accepted park is put through.
constexpr int PlayTicks = 300;

std::string sFolder;      // a stand-in install, removed at the end
GameState sBase;          // a played stand-in park the edits start from
GameState sEdited;
GameState sDecoded;
Bytes sImageIndex, sImagePixels;

std::string Path(const char* name) { return sFolder + "/" + name; }

void FileWriteBytes(const std::string& path, const uint8_t* data, size_t size)
{
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        if (size) std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
}

void FolderRemove() { std::filesystem::remove_all(sFolder); }

// The input as edits of a block: (offset u24, length u8, bytes)... With
// undo, the edited ranges are put back from it instead.
void EditsApply(const uint8_t* data, size_t size, uint8_t* block, size_t blockSize, const uint8_t* undo = nullptr)
{
    for (size_t at = 0; at + 4 <= size;) {
        uint32_t offset = (data[at] | data[at + 1] << 8 | data[at + 2] << 16) % blockSize;
        size_t length = data[at + 3];
        at += 4;
        length = std::min({length, size - at, blockSize - offset});
        std::memcpy(block + offset, undo ? undo + offset : data + at, length);
        at += length;
    }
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

uint32_t sNow = 100000;
uint32_t FakeNow() { return sNow; }
void FakeWait(uint32_t start, uint32_t length)
{
    if (sNow - start < length) sNow = start + length;
}
const FrameClock FakeClock = {FakeNow, FakeWait};

// The game started on the stand-in install and played a while: a real park
// with rides, paths and guests to edit, and every subsystem initialised.
void GameStart()
{
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("QVN_HEADLESS", "1", 0);
    setenv("QUORVANE_SETUP", Path("setup.ini").c_str(), 1);
    setenv("TMPDIR", sFolder.c_str(), 1);
    unsetenv("XDG_RUNTIME_DIR");
    gGameSettings.startupState = StartupPointerNotInFrame;
    GameFrameClockSet(&FakeClock);
    for (int frame = 0; frame < 200; ++frame) {
        sNow += 124;
        GameFrame();
    }
    // Packed as a save writes it, so the unedited park passes the checks.
    ElementPoolDefragment();
    SpritesRebuildBuckets();
    SpritesWipeFree();
    std::memcpy(&sBase, &gGameState, sizeof sBase);
    std::memcpy(&sEdited, &sBase, sizeof sEdited);
    if (!GameStateValidate(sBase)) {
        std::fprintf(stderr, "fuzz: the played stand-in park fails its own checks\n");
        std::abort();
    }
}

void TicksRun()
{
    for (int i = 0; i < PlayTicks; ++i) GameTick();
}

// The whole map painted at the smallest zoom, and the screen drawn.
void PaintAll()
{
    static std::vector<uint8_t> pixels(2048 * 1200);
    DrawTarget target{pixels.data(), 0, 0, 2048, 1200, 0, 0};
    for (uint8_t rotation = 0; rotation < 4; rotation += 3) {
        gViewRotation = rotation;
        Viewport view{2048, 1200, 0, 0, -4096, -600, 8192, 4800, 2, 0};
        ViewportPaint(view, target);
    }
    gViewRotation = 0;
    ScreenInvalidateAll();
    ScreenDrawFrame();
}

// What a load does once the block passed: the run-time tables are rebuilt
// from it and must come out whole, and the sprites placed again. The slow
// targets then open the main view on the park as a load does (which draws
// it), play it and paint it whole.
void LoadedBlockUse(const GameState& block, bool play)
{
    std::memcpy(&gGameState, &block, sizeof gGameState);
    if (!MapRebuildTileIndex()) std::abort();  // the checks let a damaged pool through
    SpritesRebuildBuckets();
    ParkGuestCountClamp();
    // Every accepted slot ends by its last byte, no code's arguments cut off.
    for (const auto& slot : gGameState.userStrings)
        if (slot[UserStringSize - 1] != 0 || slot[UserStringWholeCodesLength(slot, UserStringTextMax)] != 0) std::abort();
    if (!play) {
        SpritesRepositionAll();
        return;
    }
    gGameRunFlags &= ~GameRunFlagTitleMode;
    gPauseFlags = 0;
    WindowManagerReset();
    MainWindowsOpen();
    MainViewRestore();
    SpritesRepositionAll();
    SceneryWindowReset();
    FrameExitRun(TicksRun);
    FrameExitRun(PaintAll);
}

void ParkLoad(const uint8_t* data, size_t size, RleKind kind, bool play)
{
    // The input as a whole file, then with its trailer made to match.
    MemoryChannel memory = MemoryChannelForReading(data, size);
    if (GameStateReadChannel(MemoryChannelOpen(memory), kind, sDecoded)) LoadedBlockUse(sDecoded, play);
    static uint8_t forged[1 << 16];
    size_t n = TrailerForge(data, size, kind, forged, sizeof forged);
    memory = MemoryChannelForReading(forged, n);
    if (GameStateReadChannel(MemoryChannelOpen(memory), kind, sDecoded)) LoadedBlockUse(sDecoded, play);

    // The input as edits of a played park; the stream itself is covered above.
    // sEdited is sBase between inputs: a refused edit is undone range by
    // range, an accepted one (which the repair may have changed anywhere) by
    // a whole copy.
    uint8_t* const edited = reinterpret_cast<uint8_t*>(&sEdited);
    EditsApply(data, size, edited, sizeof sEdited);
    if (GameStateAccept(sEdited)) {
        LoadedBlockUse(sEdited, play);
        std::memcpy(&sEdited, &sBase, sizeof sEdited);
    } else {
        EditsApply(data, size, edited, sizeof sEdited, reinterpret_cast<const uint8_t*>(&sBase));
    }
}

// The reader given a heap block of exactly blockSize bytes, so that a
// sanitizer sees any byte written past it. It must agree with the decoder
// written from the stream's description, which gave all the bytes the runs
// make: the block taken exactly when the runs are whole and make blockSize
// bytes, a refused block left as it was, and the stream reader filling a
// block wherever the runs do.
void RleDecodeCheck(const Bytes& file, RleKind kind, size_t blockSize, const rle_reference::Decoded& all)
{
    const bool filled = all.verified && all.block.size() >= blockSize;
    const bool accepted = filled && all.runsWhole && all.block.size() == blockSize;
    const std::unique_ptr<uint8_t[]> block(new uint8_t[blockSize]);
    std::memset(block.get(), 0xEE, blockSize);
    const RleReadResult result = RleDecodeFromMemory(file.data(), file.size(), kind, block.get(), blockSize);
    if ((result == RleReadResult::Ok) != accepted || (result == RleReadResult::BadChecksum) == all.verified) std::abort();
    const Bytes left = accepted ? all.block : Bytes(blockSize, 0xEE);
    if (blockSize != 0 && std::memcmp(block.get(), left.data(), blockSize) != 0) std::abort();
    if (!all.verified) return;
    MemoryChannel memory = MemoryChannelForReading(file.data(), file.size());
    static RleStream stream;
    const std::unique_ptr<uint8_t[]> streamed(new uint8_t[blockSize]);
    if ((RleReadRewind(stream, MemoryChannelOpen(memory)) && RleReadBlock(stream, streamed.get(), blockSize)) != filled)
        std::abort();
    if (filled && blockSize != 0 && std::memcmp(streamed.get(), all.block.data(), blockSize) != 0) std::abort();
}

// The input as a file of each kind, as given and with its trailer made to
// match, into blocks of the size its runs make, one byte either side, half
// of it, the input's own size (mostly smaller than the runs make) and the
// sizes the game reads (the scenario index, a track design).
void RleLoad(const uint8_t* data, size_t size)
{
    static uint8_t forged[1 << 16];
    const Bytes given(data, data + size);
    for (int kind = 0; kind < 3; ++kind) {
        const RleKind k = static_cast<RleKind>(kind);
        const Bytes file(forged, forged + TrailerForge(data, size, k, forged, sizeof forged));
        const rle_reference::Decoded all = rle_reference::Decode(file, kind, SIZE_MAX);
        const rle_reference::Decoded allGiven = rle_reference::Decode(given, kind, SIZE_MAX);
        const size_t made = all.block.size();
        const size_t read = kind == 2 ? sizeof(TrackDesignBuffer) : sizeof(ScenarioIndex);
        for (size_t blockSize : {made, made + 1, made - (made > 0), made / 2, size, read}) {
            RleDecodeCheck(given, k, blockSize, allGiven);
            RleDecodeCheck(file, k, blockSize, all);
        }
    }
}

void SettingsFileLoad(const uint8_t* data, size_t size)
{
    FileWriteBytes(Path("Data/GAME.CFG"), data, size);
    gGameSettings = GameSettingsDefaults();
    SettingsLoad();
}

// Every image of the table drawn, at full and half size.
void ImagesDraw()
{
    static std::vector<uint8_t> pixels(256 * 256);
    for (uint8_t zoom = 0; zoom < 2; ++zoom) {
        DrawTarget target{pixels.data(), 0, 0, 256, 256, 0, zoom};
        for (uint32_t image = 0; image < ImageCount; ++image)
            DrawImage(target, image, static_cast<int32_t>(image % 200), static_cast<int32_t>(image / 200 % 200));
    }
}

// The index as edits of the stand-in index, the pixels as edits of the
// stand-in pixels and whole; whatever loads is drawn.
void ImageLoad(const uint8_t* data, size_t size, bool index)
{
    static Bytes edited;
    edited = index ? sImageIndex : sImagePixels;
    EditsApply(data, size, edited.data(), edited.size());
    const Bytes& otherIndex = index ? edited : sImageIndex;
    const Bytes& otherPixels = index ? sImagePixels : edited;
    if (ImageDataLoadFromMemory(otherIndex.data(), otherIndex.size(), otherPixels.data(), otherPixels.size()))
        ImagesDraw();
    if (!index && ImageDataLoadFromMemory(sImageIndex.data(), sImageIndex.size(), data, size)) ImagesDraw();
}

void SoundBankLoad(const uint8_t* data, size_t size)
{
    const std::string path = Path("bank.dat");
    FileWriteBytes(path, data, size);
    if (!SoundBankOpen(path.c_str())) return;
    const uint32_t count = std::min<uint32_t>(SoundBankSampleCount(), 64);
    static SoundEffect effects[64];
    for (uint32_t i = 0; i < count; ++i) SoundEffectCreate(i, effects[i], 0, 0);
    for (uint32_t i = 0; i < count; ++i) SoundEffectRelease(effects[i]);
    SoundBankClose();
}

void WaveLoad(const uint8_t* data, size_t size)
{
    const std::string path = Path("sound.wav");
    FileWriteBytes(path, data, size);
    static WaveFile wave;
    if (WaveFileOpen(path.c_str(), wave) != WaveOk) return;
    static uint8_t chunk[4096];
    if (WaveDataSeekFrom(wave, 0))
        for (int i = 0; i < 256 && WaveDataRead(wave, sizeof chunk, chunk) != 0; ++i) {}
    if (wave.dataSize > 2 && WaveDataSeekFrom(wave, wave.dataSize / 2)) WaveDataRead(wave, sizeof chunk, chunk);
    WaveFormatIsPcm(wave.format);
    WaveFileClose(wave);
}

// An accepted song lies on one time line that never runs backwards.
void MidiLoad(const uint8_t* data, size_t size)
{
    static MidiSong song;
    if (MidiFileParse(data, size, song) != MidiFileOk) return;
    uint64_t last = 0;
    for (const MidiEvent& e : song.events) {
        if (e.time < last || e.time > song.length || e.length < 2 || e.length > 3 || e.bytes[0] < 0x80) std::abort();
        last = e.time;
    }
}

void SetupLoad(const uint8_t* data, size_t size)
{
    const std::string path = Path("fuzz-setup.ini");
    FileWriteBytes(path, data, size);
    setenv("QUORVANE_SETUP", path.c_str(), 1);
    SetupSettings record{};
    SetupSettingsRead(&record, "Quorvane Setup");
}

// The table scanned for no program, for the first record's program, and
// the carried program checksummed as the updater does before asking.
void UpgradeLoad(const uint8_t* data, size_t size)
{
    UpgradeTable table;
    UpgradeTableScan(data, static_cast<uint32_t>(size), GameFileChecksum{0xFFFFFFFF, 0xFFFFFFFF}, &table);
    if (size < UpgradeRecordHeaderSize) return;
    GameFileChecksum first{static_cast<uint32_t>(data[1] | data[2] << 8 | data[3] << 16 | uint32_t(data[4]) << 24),
                           static_cast<uint32_t>(data[5] | data[6] << 8 | data[7] << 16 | uint32_t(data[8]) << 24)};
    if (UpgradeTableScan(data, static_cast<uint32_t>(size), first, &table) != UpgradeScanResult::Ok) return;
    // The texts are read to their ends, as the messages do, inside the data.
    if (table.matchedText && std::strlen(table.matchedText) >= size) std::abort();
    if (table.hasTarget && std::strlen(table.targetText) >= size) std::abort();
    GameFileChecksumCompute(data + table.payloadOffset, table.payloadSize);
}

TrackDesignBuffer sDesign;  // a stand-in design the edits start from

// An accepted design is placed where the played park has room and where it
// has none, previewed, built, run a while and painted.
void DesignUse(const TrackDesignBuffer& design)
{
    std::memcpy(&gGameState, &sBase, sizeof gGameState);
    if (!MapRebuildTileIndex()) std::abort();
    SpritesRebuildBuckets();
    std::memcpy(&gTrackDesignBuffer, &design, sizeof design);
    gPauseFlags = 0;
    const int16_t spots[][2] = {{20, 20}, {64, 64}, {1, 126}, {100, 30}};
    for (const auto& spot : spots) {
        const int16_t x = static_cast<int16_t>(spot[0] * 32), y = static_cast<int16_t>(spot[1] * 32);
        for (uint8_t direction = 0; direction < 4; ++direction) {
            const int32_t z = TrackDesignGetPlaceHeight(x, y, direction);
            TrackDesignPlaceTrack(x, y, z, direction, TrackDesignPlacePreview, 0);
            TrackDesignPlaceParams p{x, y, static_cast<int16_t>(z), direction};
            GameCommandExecute(GameCommandTrackDesignPlace, GameCommandFlagQuiet | GameCommandFlagGhost, &p);
        }
    }
    TrackDesignPlaceParams p{20 * 32, 20 * 32, static_cast<int16_t>(TrackDesignGetPlaceHeight(20 * 32, 20 * 32, 1)), 1};
    if (GameCommandExecute(GameCommandTrackDesignPlace, GameCommandFlagApply | GameCommandFlagQuiet, &p) !=
        GameCommandFailure) {
        FrameExitRun(TicksRun);
        FrameExitRun(PaintAll);
    }
}

void TrackDesignFuzz(const uint8_t* data, size_t size)
{
    static TrackDesignBuffer design;
    MemoryChannel memory = MemoryChannelForReading(data, size);
    if (TrackDesignReadChannel(MemoryChannelOpen(memory), design) == TrackDesignLoadResult::Ok) DesignUse(design);
    static uint8_t forged[1 << 16];
    size_t n = TrailerForge(data, size, RleKind::Design, forged, sizeof forged);
    memory = MemoryChannelForReading(forged, n);
    if (TrackDesignReadChannel(MemoryChannelOpen(memory), design) == TrackDesignLoadResult::Ok) DesignUse(design);
    std::memcpy(&design, &sDesign, sizeof design);
    EditsApply(data, size, reinterpret_cast<uint8_t*>(&design), sizeof design);
    if (TrackDesignValid(design)) DesignUse(design);
    // The input as a picture: drawn when its rows pass.
    if (TrackDesignPictureValid(data, size)) {
        ImageEntry entry = {};
        entry.width = TrackDesignPictureWidth;
        entry.height = TrackDesignPictureHeight;
        entry.flags = ImageFlagRle | ImageFlagTransparent;
        static std::vector<uint8_t> pixels(300 * 240);
        DrawTarget target{pixels.data(), 0, 0, 300, 240, 0, 0};
        if (ImageEntrySet(0, entry, data, size)) DrawImage(target, 0, 10, 10);
    }
}

// The whole file, when it can be read and is not empty.
bool FileBytes(const std::string& path, Bytes& into)
{
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    into.clear();
    uint8_t buffer[65536];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) into.insert(into.end(), buffer, buffer + n);
    bool read = !std::ferror(f);
    std::fclose(f);
    return read && !into.empty();
}

// The stand-in install: a copy of the test run's set when ctest names one
// (QVN_STANDIN_SET), else written afresh. The shared set is never written to.
bool StandInSetCopy(std::string& error)
{
    const char* shared = std::getenv("QVN_STANDIN_SET");
    if (!shared || !*shared) return DatagenWriteAll(sFolder, error);
    std::error_code failed;
    std::filesystem::copy(shared, sFolder,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing,
                          failed);
    if (failed) {
        error = std::string(shared) + ": " + failed.message();
        return false;
    }
    return DatagenSetupWrite(sFolder, error);  // the copy's setup record names the copy
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    char folder[] = "/tmp/qvn-fuzz-XXXXXX";
    if (!mkdtemp(folder)) std::abort();
    sFolder = folder;
    std::atexit(FolderRemove);
    std::filesystem::create_directories(Path("Data"));
    if (ParkLoader) {
        std::string error;
        if (!StandInSetCopy(error)) {
            std::fprintf(stderr, "fuzz: %s\n", error.c_str());
            std::abort();
        }
        GameStart();
    }
    if (QVN_FUZZ_LOADER == LoaderTrackDesign) {
        std::vector<DatagenDesignFile> designs;
        std::string error;
        if (!DatagenDesignsBuild(designs, error) ||
            RleDecodeFromMemory(designs[0].design.data(), designs[0].design.size(), RleKind::Design, &sDesign,
                                sizeof sDesign) != RleReadResult::Ok) {
            std::fprintf(stderr, "fuzz: no stand-in design: %s\n", error.c_str());
            std::abort();
        }
    }
    if (QVN_FUZZ_LOADER == LoaderImageIndex || QVN_FUZZ_LOADER == LoaderImagePixels) {
        const char* shared = std::getenv("QVN_STANDIN_SET");
        if (!shared || !*shared || !FileBytes(std::string(shared) + "/Data/QZG1I.DAT", sImageIndex) ||
            !FileBytes(std::string(shared) + "/Data/QZG1.DAT", sImagePixels))
            DatagenImagesBuild(sImageIndex, sImagePixels);
    }
    if (QVN_FUZZ_LOADER == LoaderSettings)
        std::snprintf(gSetupSettings.path, sizeof gSetupSettings.path, "%s", sFolder.c_str());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    switch (QVN_FUZZ_LOADER) {
    case LoaderSavedGame: ParkLoad(data, size, RleKind::SavedGame, true); break;
    case LoaderScenario: ParkLoad(data, size, RleKind::Scenario, true); break;
    case LoaderSavedGameLoad: ParkLoad(data, size, RleKind::SavedGame, false); break;
    case LoaderScenarioLoad: ParkLoad(data, size, RleKind::Scenario, false); break;
    case LoaderRleStream: RleLoad(data, size); break;
    case LoaderSettings: SettingsFileLoad(data, size); break;
    case LoaderImageIndex: ImageLoad(data, size, true); break;
    case LoaderImagePixels: ImageLoad(data, size, false); break;
    case LoaderSoundBank: SoundBankLoad(data, size); break;
    case LoaderWave: WaveLoad(data, size); break;
    case LoaderSetup: SetupLoad(data, size); break;
    case LoaderUpgrade: UpgradeLoad(data, size); break;
    case LoaderTrackDesign: TrackDesignFuzz(data, size); break;
    case LoaderMidi: MidiLoad(data, size); break;
    }
    return 0;
}
