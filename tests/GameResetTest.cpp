// The reset to the title screen and the scenario named on the command line:
// whatever branch the install takes, the running park afterwards is blank,
// consistent with its run-time tables, and saves and loads again. A save
// never writes a park the loader would refuse.
#include <gtest/gtest.h>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include "engine/DataFiles.h"
#include "engine/FrameExit.h"
#include "engine/GameFlags.h"
#include "engine/GameState.h"
#include "engine/GameStateValidate.h"
#include "engine/MapElementStore.h"
#include "engine/SavedGame.h"
#include "engine/SpriteStore.h"
#include "game/Title.h"
#include "rides/Ride.h"
#include "render/ImageData.h"
#include "render/ImageIds.h"
#include "tests/ImageFixture.h"
#include "tests/TempDir.h"
#include "ui/ErrorWindow.h"
#include "ui/MainWindowsParts.h"
#include "ui/Window.h"
#include "zpk/FileDialog.h"
#include "world/MapInit.h"

namespace {
namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

constexpr uint8_t ScenarioRide = 3;

uint16_t ErrorTitleShown()
{
    const Window* w = WindowFindByClass(WindowClassError | WindowClassAnyNumber, 0);
    return w ? w->classVariables[ErrorWindowVarTitle] : 0;
}

// A park whose pool is laid out unlike a new map's: every tenth tile holds a
// path above its surface. One ride in use, a few guests.
void ParkBuild(uint16_t number)
{
    std::memset(&gGameState, 0, sizeof gGameState);
    SpritesReset();
    RidesReset();
    for (MapElement& e : gGameState.elementPool) e.typeDirection = MapElementFree;
    int slot = 0;
    for (int tile = 0; tile < MapTileCount; ++tile) {
        gGameState.elementPool[slot++] = MapElement{0, MapElementFlagLast, 14, 14, {0, 0, 1, 0x30}};
        if (tile % 10 != 5) continue;
        gGameState.elementPool[slot - 1].flags = 0;
        gGameState.elementPool[slot++] =
            MapElement{MapElementTypePath << 2, 0x0F | MapElementFlagLast, 16, 24, {0x10, 0, 0, 0xFF}};
    }
    Ride& ride = gGameState.rides[ScenarioRide];
    ride.type = RideTypeWoodenCoaster;
    for (uint16_t& start : ride.stationStarts) start = RideTileNone;  // a ride not yet built
    for (int i = 0; i < 3; ++i) {
        Sprite* s = SpriteCreate(false);
        s->type = SpriteTypePerson;
        SpriteMoveToList(*s, SpriteListPersons);
    }
    std::snprintf(gGameState.scenarioName, sizeof gGameState.scenarioName, "Outside Park");
    gGameState.scenarioNumber = number;
    ASSERT_TRUE(MapRebuildTileIndex());
    SpritesRebuildBuckets();
}

Bytes Encode(const GameState& s, RleKind kind)
{
    Bytes out(RleEncodedSizeMax(sizeof s));
    size_t size = 0;
    EXPECT_TRUE(RleEncodeToMemory(&s, sizeof s, kind, out.data(), out.size(), &size));
    out.resize(size);
    return out;
}

void FileWrite(const std::string& path, const Bytes& bytes)
{
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), (std::streamsize)bytes.size());
}

GameState sRunning;

// A scenario file made from a park built aside; the running park is kept.
void ScenarioFileWrite(const std::string& path, uint16_t number)
{
    std::memcpy(&sRunning, &gGameState, sizeof sRunning);
    ParkBuild(number);
    FileWrite(path, Encode(gGameState, RleKind::Scenario));
    std::memcpy(&gGameState, &sRunning, sizeof gGameState);
    MapRebuildTileIndex();
    SpritesRebuildBuckets();
}

// The tile index and sprite buckets are what a rebuild from the block gives.
bool TablesMatchTheBlock()
{
    static MapElement* index[MapTileCount];
    static uint16_t buckets[SpriteBucketCount];
    std::memcpy(index, gTileIndex, sizeof index);
    std::memcpy(buckets, gSpriteBuckets, sizeof buckets);
    if (!MapRebuildTileIndex()) return false;
    SpritesRebuildBuckets();
    return std::memcmp(index, gTileIndex, sizeof index) == 0 && std::memcmp(buckets, gSpriteBuckets, sizeof buckets) == 0;
}

GameState sSaved;

struct GameResetTest : ::testing::Test {
    TempDir dir;
    fs::path oldCwd = fs::current_path();
    void SetUp() override
    {
        for (const char* sub : {"Saved Games", "Scenarios", "Tracks", "in"}) fs::create_directories(dir / sub);
        std::snprintf(gSavedGamesPath, sizeof gSavedGamesPath, "%s/Saved Games/", dir.path.c_str());
        std::snprintf(gScenarioSearchPattern, sizeof gScenarioSearchPattern, "%s/Scenarios/*.SC4", dir.path.c_str());
        std::snprintf(gTrackDesignSearchPattern, sizeof gTrackDesignSearchPattern, "%s/Tracks/*.TD4",
                      dir.path.c_str());
        WindowManagerReset();
        gIntroState = 8;
        gGameRunFlags = 0;
        gPauseFlags = 0;
        ParkBuild(2);
    }
    void TearDown() override { fs::current_path(oldCwd); }

    // The running park saves, and the file loads back to the same park.
    void SavesAndLoadsAgain(const char* name)
    {
        std::snprintf(gLoadSaveFileName, sizeof gLoadSaveFileName, "%s", (dir / "Saved Games/AGAIN.SV4").c_str());
        ASSERT_TRUE(GameSave()) << name;
        std::memcpy(&sSaved, &gGameState, sizeof sSaved);
        gGameState.park.cash = 12345;
        EXPECT_FALSE(FrameExitRun([] { GameLoad(); })) << name;  // a load ends the frame
        EXPECT_EQ(std::memcmp(&gGameState, &sSaved, sizeof sSaved), 0) << name;
    }
};

// A blank park: a new map's surfaces only, no ride, no sprite in use.
void ExpectBlankPark(const char* name)
{
    EXPECT_TRUE(GameTitleMode()) << name;
    EXPECT_TRUE(TablesMatchTheBlock()) << name;
    EXPECT_TRUE(GameStateValidate(gGameState)) << name;
    for (int tile = 0; tile < MapTileCount; ++tile) {
        ASSERT_TRUE(MapElementIsLast(*gTileIndex[tile])) << name << " tile " << tile;
        ASSERT_EQ(MapElementTypeOf(*gTileIndex[tile]), MapElementTypeSurface) << name << " tile " << tile;
    }
    EXPECT_EQ(RideGet(ScenarioRide), nullptr) << name;
    EXPECT_EQ(gGameState.spriteListCounts[SpriteListFree / 2], SpriteCount) << name;
    EXPECT_NE(WindowFindByClass(WindowClassMainView, 0), nullptr) << name;
    EXPECT_NE(WindowFindByClass(WindowClassTitleMenu, 0), nullptr) << name;
}

TEST_F(GameResetTest, ResetLeavesABlankConsistentParkAtTheTitle)
{
    gTicksSinceSave = 500;
    GameReset();
    ExpectBlankPark("reset");
    EXPECT_EQ(gTicksSinceSave, 0);
    SavesAndLoadsAgain("reset");
}

TEST_F(GameResetTest, EveryBranchOfTheScenarioInstallLeavesABlankParkThatSaves)
{
    ScenarioFileWrite(dir / "in/SC3.SC4", 3);
    dir.Write("Scenarios/SC3.SC4", "the installed one");
    ScenarioFileWrite(dir / "in/NEW.SC4", 30);
    ScenarioFileWrite(dir / "LOCAL.SC4", 31);
    dir.Write("in/BAD.SC4", "not a scenario");
    fs::current_path(dir.path);
    struct Case {
        const char* name;
        std::string commandLine;
        uint16_t window;       // the title shown, 0 none
        std::string installed;  // the file in Scenarios afterwards, "" none
        std::string expected;   // its bytes
    };
    const Case cases[] = {
        {"damaged", dir / "in/BAD.SC4", StringIdScenarioDamaged, "BAD.SC4", ""},
        {"already installed", dir / "in/SC3.SC4", StringIdScenarioPresent, "SC3.SC4", "the installed one"},
        {"no folder in the path", "LOCAL.SC4", StringIdScenarioPresent, "LOCAL.SC4", ""},
        {"new", dir / "in/NEW.SC4", StringIdScenarioInstalled, "NEW.SC4", TempDir::Read(dir / "in/NEW.SC4")},
    };
    for (const Case& c : cases) {
        ParkBuild(2);
        WindowManagerReset();
        CommandLineFileSet(c.commandLine.c_str());
        EXPECT_TRUE(FrameExitRun([] { CommandLineFileProcess(); })) << c.name;
        EXPECT_EQ(ErrorTitleShown(), c.window) << c.name;
        EXPECT_EQ(gIntroState, 0) << c.name;
        const std::string installed = dir / ("Scenarios/" + c.installed);
        EXPECT_EQ(fs::exists(installed), !c.expected.empty()) << c.name;
        if (!c.expected.empty()) {
            EXPECT_EQ(TempDir::Read(installed), c.expected) << c.name;
        }
        ExpectBlankPark(c.name);
        SavesAndLoadsAgain(c.name);
    }
}

// The scenario's block never runs with the old park's tables: its own pool
// layout is indexed as soon as it is loaded.
TEST_F(GameResetTest, ScenarioLoadRebuildsTheTablesFromTheNewBlock)
{
    ScenarioFileWrite(dir / "Scenarios/SC30.SC4", 30);
    MapInit();  // one surface a tile: another layout than the scenario's
    ASSERT_TRUE(ScenarioLoad((dir / "Scenarios/SC30.SC4").c_str()));
    EXPECT_TRUE(TablesMatchTheBlock());
    EXPECT_EQ(gTileIndex[6], &gGameState.elementPool[7]);  // tile 5 holds two elements
    EXPECT_EQ(MapElementTypeOf(gTileIndex[5][1]), MapElementTypePath);
}

TEST_F(GameResetTest, SaveRefusesAParkTheLoaderWouldRefuseAndKeepsTheOldFile)
{
    const std::string path = dir / "Saved Games/PARK.SV4";
    std::snprintf(gLoadSaveFileName, sizeof gLoadSaveFileName, "%s", path.c_str());
    ASSERT_TRUE(GameSave());
    const std::string before = TempDir::Read(path);
    gTileIndex[5][1].data[0] = 6 << 4;  // a footpath type beyond the table
    EXPECT_FALSE(GameSave());
    EXPECT_EQ(TempDir::Read(path), before);
    EXPECT_FALSE(fs::exists(path + ".TMP"));

    // Through the toolbar's save: the error window says so.
    gFileDialogHook = [](const FileDialogRequest&, char* chosen, uint32_t capacity) -> int32_t {
        std::snprintf(chosen, capacity, "%s", gLoadSaveFileName);
        return 1;
    };
    WindowManagerReset();
    EXPECT_FALSE(SaveGameWithDialog());
    gFileDialogHook = nullptr;
    EXPECT_EQ(ErrorTitleShown(), StringIdGameSaveFailed);
    EXPECT_EQ(TempDir::Read(path), before);
}

// A saved game without a scenario number could never be saved again: it is
// refused when it is loaded, and the park stays as it was.
TEST_F(GameResetTest, SavedGameWithoutScenarioNumberIsRefused)
{
    std::memcpy(&sRunning, &gGameState, sizeof sRunning);
    sRunning.scenarioNumber = ScenarioNumberNone;
    FileWrite(dir / "Saved Games/NONE.SV4", Encode(sRunning, RleKind::SavedGame));
    std::memcpy(&sSaved, &gGameState, sizeof sSaved);
    std::snprintf(gLoadSaveFileName, sizeof gLoadSaveFileName, "%s", (dir / "Saved Games/NONE.SV4").c_str());
    bool returned = false;
    static bool* sReturned;
    sReturned = &returned;
    EXPECT_TRUE(FrameExitRun([] { *sReturned = !GameLoad(); }));
    EXPECT_TRUE(returned);
    EXPECT_EQ(std::memcmp(&gGameState, &sSaved, sizeof sSaved), 0);

    CommandLineFileSet((dir / "Saved Games/NONE.SV4").c_str());
    EXPECT_TRUE(FrameExitRun([] { CommandLineFileProcess(); }));
    EXPECT_EQ(ErrorTitleShown(), StringIdGameLoadFailed);
    EXPECT_EQ(std::memcmp(&gGameState, &sSaved, sizeof sSaved), 0);
}

// The new map's hills come from brush images in the image data: brushes of
// any heights, steep or towering, still give every tile a shape and height
// a tile can have, so the reset's park is one the checks accept.
TEST_F(GameResetTest, NewMapFromAnyBrushesHasOnlyValidSurfaces)
{
    ImageFixture images;
    std::vector<uint8_t> steep(32 * 32), tower(16 * 16, 200);
    for (size_t i = 0; i < steep.size(); ++i) steep[i] = static_cast<uint8_t>((i * 7 + i / 32 * 3) % 11 + 5);
    for (uint32_t brush = 0; brush < ImageLandBrushCount; ++brush)
        images.Add(ImageLandBrushFirst + brush, brush == 3 ? 16 : 32, brush == 3 ? 16 : 32, 0, 0, 0,
                   brush == 3 ? tower : steep);
    ASSERT_TRUE(images.Load());
    gGameState.randomState[0] = 0x1234567;
    GameReset();
    ImageDataUnload();
    EXPECT_TRUE(GameStateValidate(gGameState));
    int raised = 0;
    for (int tile = 0; tile < MapTileCount; ++tile) raised += gTileIndex[tile]->baseHeight > 20;
    EXPECT_GT(raised, 1000);  // the brushes did draw hills
}

}  // namespace
