// Tests of saved games and scenarios: save and load round trips, refusals
// named and leaving the park as it was, the checks by region, fix-ups.
#include <gtest/gtest.h>
#include <bit>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>
#include "engine/DataFiles.h"
#include "engine/FrameExit.h"
#include "engine/GameCommand.h"
#include "engine/GameFlags.h"
#include "engine/GameState.h"
#include "engine/GameStateValidate.h"
#include "engine/MapElementStore.h"
#include "engine/SavedGame.h"
#include "engine/SpriteStore.h"
#include "park/ParkCommands.h"
#include "rides/RideCommands.h"
#include "rides/RideTables.h"
#include "rides/RideUpdate.h"
#include "render/Screen.h"
#include "tests/Harness.h"
#include "tests/TempDir.h"
#include "ui/ErrorWindow.h"
#include "ui/Window.h"
#include "ui/MainViewSave.h"
#include "ui/SaveFileAsk.h"

namespace {
// What the open error window shows; opened 0 when there is none.
struct ErrorShown {
    // Set to 1 by ErrorWindowShown when a window was found and 0 otherwise, so tests can compare
    // it directly with EXPECT_EQ.
    int opened;
    uint16_t title;
    uint16_t text;
};
ErrorShown ErrorWindowShown() {
    // The class is combined with WindowClassAnyNumber before the search, and only the first match,
    // index 0, is read.
    const Window* w = WindowFindByClass(WindowClassError | WindowClassAnyNumber, 0);
    // With no window all three fields are zero, so title and text never hold an id left from an
    // earlier window.
    if (!w) return {0, 0, 0};
    return {1, w->classVariables[ErrorWindowVarTitle], w->classVariables[ErrorWindowVarText]};
}

using Bytes = std::vector<uint8_t>;
namespace fs = std::filesystem;

// A small valid park: one surface element per tile, a few sprites on their
// lists, some bytes in regions the checks do not read.
void ParkBuild(GameState& s, uint16_t number, const char* name)
{
    // Zeroing the whole block first makes every field and padding byte not set below equal across
    // builds, which the memcmp comparisons in the tests rely on.
    std::memset(&s, 0, sizeof s);
    // Every slot is marked free first; the loop below then overwrites only the first MapTileCount
    // slots, so the rest of the pool stays free.
    for (int i = 0; i < ElementPoolSize; ++i) s.elementPool[i].typeDirection = MapElementFree;
    for (int tile = 0; tile < MapTileCount; ++tile) {
        MapElement& e = s.elementPool[tile];
        // Tile n gets slot n and MapElementFlagLast, so each tile's run is one element long; the
        // last byte of the trailing array takes the tile number cut to 8 bits, e.g. tile 300
        // stores 44.
        e = MapElement{0, MapElementFlagLast, 14, 14, {1, 2, 3, static_cast<uint8_t>(tile)}};
    }
    // Tile 5 holds a path above its surface.
    std::memmove(&s.elementPool[7], &s.elementPool[6], sizeof(MapElement) * (MapTileCount - 6));
    // Clearing the last flag on tile 5's surface makes its run continue into slot 6.
    s.elementPool[5].flags = 0;
    // The type sits above the two low bits of typeDirection, and this element carries the last
    // flag, so it closes tile 5's run.
    s.elementPool[6] = MapElement{MapElementTypePath << 2, MapElementFlagLast, 16, 20, {}};
    // The "%s" form copies the name as text and truncates it to the field with a terminator.
    std::snprintf(s.scenarioName, sizeof s.scenarioName, "%s", name);
    s.scenarioNumber = number;
    // Fixed random words make every build of the park identical; the scenario-start test derives
    // its expected values from the second word.
    s.randomState[0] = 0x1234;
    s.randomState[1] = 0x5678;
    // Every ride slot is marked unused and every measurement slot free before ride 3 alone is
    // filled in.
    for (Ride& r : s.rides) r.type = RideTypeNone;
    for (RideMeasurement& m : s.rideMeasurements) m.ride = RideMeasurementRideFree;
    // Ride 3: a pattern of bytes, with the fields the checks read made sound.
    Ride& r = s.rides[3];
    uint8_t* ride = reinterpret_cast<uint8_t*>(&r);
    // Bytes at i*7 fill fields the checks never read, so a save and load must carry them
    // unchanged; e.g. byte 40 holds 280 mod 256 = 24.
    for (int i = 0; i < RideRecordSize; ++i) ride[i] = static_cast<uint8_t>(i * 7);
    r.type = RideTypeWoodenCoaster;
    r.mode = RideModeContinuousCircuit;
    r.vehicleType = 2;
    r.status = RideStatusOpen;
    r.overviewTile = 0x2010;
    for (int st = 0; st < RideStationCount; ++st) {
        // Stations 0, 2 and 3 start at 0x2010, 0x2012 and 0x2013 while station 1 stays empty,
        // giving three stations in use across four slots.
        r.stationStarts[st] = st == 1 ? RideTileNone : static_cast<uint16_t>(0x2010 + st);
        r.stationEntrances[st] = r.stationExits[st] = RideTileNone;
        r.stationWaitingTrain[st] = RideTrainNone;
        r.queueHeads[st] = SpriteIndexNone;
    }
    // Three matches the stations in use above; the validator case that sets four expects "3
    // stations in use".
    r.stationCount = 3;
    r.trainCount = r.maxTrains = 2;
    for (uint16_t& head : r.trainHeads) head = SpriteIndexNone;
    r.flags = 0;  // no trains on the sprite lists
    // Ride 3 points at measurement slot 0 and slot 0 points back at ride 3; the value-initialised
    // record gives zero station, train and sample, all of which pass the checks.
    r.measurement = 0;
    s.rideMeasurements[0] = RideMeasurement{};
    s.rideMeasurements[0].ride = 3;
    r.musicStyle = RideMusicStyleNone;
    r.inspectionInterval = 2;
    r.mechanic = r.raceWinner = SpriteIndexNone;
    // A name in user string slot 2, so a round trip carries a string; snprintf terminates it
    // within UserStringSize.
    std::snprintf(reinterpret_cast<char*>(s.userStrings[2]), UserStringSize, "Bob's Ride");
}

// The same park as the running one, with sprites made through the store.
void RunningParkBuild(uint16_t number, const char* name)
{
    // Builds straight into gGameState, so the sprite calls below act on the running park.
    ParkBuild(gGameState, number, name);
    // Called before any SpriteCreate, so the four sprites below are the only ones made through the
    // store.
    SpritesReset();
    for (int i = 0; i < 3; ++i) {
        Sprite* s = SpriteCreate(false);
        // ASSERT_NE in a void helper returns from this helper only; the calling test goes on.
        ASSERT_NE(s, nullptr);
        s->type = SpriteTypePerson;
        SpriteMoveToList(*s, SpriteListPersons);
        // The three persons sit at 100, 140 and 180 on the first coordinate, with the same 200 and
        // 16 for the other two.
        SpriteMove(*s, static_cast<int16_t>(100 + i * 40), 200, 16);
    }
    // The litter list's head is this sprite; the "sprite on two lists" validator case replaces
    // that head with a person.
    Sprite* litter = SpriteCreate(true);
    litter->type = SpriteTypeLitter;
    SpriteMoveToList(*litter, SpriteListLitter);
    // The index is rebuilt from the layout ParkBuild made; the round-trip test checks
    // gTileIndex[5] and [6] against it after a load.
    ASSERT_TRUE(MapRebuildTileIndex());
}

Bytes Encode(const GameState& s, RleKind kind)
{
    // Sized to the worst case for the block, then shrunk below to the bytes actually written.
    Bytes out(RleEncodedSizeMax(sizeof s));
    size_t size = 0;
    // EXPECT rather than ASSERT, since ASSERT can only be used in functions returning void.
    EXPECT_TRUE(RleEncodeToMemory(&s, sizeof s, kind, out.data(), out.size(), &size));
    out.resize(size);
    return out;
}

// Built from iterators, so zero bytes inside the data are kept.
std::string AsString(const Bytes& b) { return std::string(b.begin(), b.end()); }

Bytes ReadBytes(const std::string& path)
{
    std::string s = TempDir::Read(path);
    return Bytes(s.begin(), s.end());
}

// A file's trailer made to match whatever its data is.
Bytes TrailerForge(Bytes file, RleKind kind)
{
    // Drops the old trailer; the loop below appends four bytes in its place.
    file.resize(file.size() - RleTrailerSize);
    // The checksum covers every byte before the trailer, starting from 0, and is combined with the
    // kind, so the result passes the trailer check whatever the body holds and only decoding or
    // validation can refuse the file.
    uint32_t trailer = RleTrailer(RleChecksum(0, file.data(), file.size()), kind);
    // Low byte first: 0x11223344 is appended as 44 33 22 11.
    for (int i = 0; i < 4; ++i) file.push_back(static_cast<uint8_t>(trailer >> (8 * i)));
    return file;
}

// Everything in a folder, for showing that nothing on disk changed.
std::string Listing(const std::string& dir)
{
    std::string all;
    // Each entry adds its path, and each file adds its contents too, so a change to any name or
    // byte changes the string.
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        all += entry.path().string() + "\n";
        if (entry.is_regular_file()) all += TempDir::Read(entry.path().string());
    }
    return all;
}


// Snapshot of gGameState that tests compare against byte for byte after a load or a refusal.
GameState gExpected;

struct SavedGameTest : ::testing::Test {
    TempDir dir;
    void SetUp() override
    {
        // The three folders the game searches are made before the globals below point into them.
        fs::create_directories(dir / "Saved Games");
        fs::create_directories(dir / "Scenarios");
        fs::create_directories(dir / "Tracks");
        // The trailing slash matters: names are built as gSavedGamesPath plus a file name, e.g.
        // "<dir>/Saved Games/Harbour Heights.SV4".
        std::snprintf(gSavedGamesPath, sizeof gSavedGamesPath, "%s/Saved Games/", dir.path.c_str());
        std::snprintf(gScenarioSearchPattern, sizeof gScenarioSearchPattern, "%s/Scenarios/*.SC4", dir.path.c_str());
        std::snprintf(gTrackDesignSearchPattern, sizeof gTrackDesignSearchPattern, "%s/Tracks/*.TD4",
                      dir.path.c_str());
        // With no windows open, a save finds no main window, and error windows opened by a test
        // are the only ones found.
        WindowManagerReset();
        gIntroState = 8;
        // Title mode is the baseline: a good load leaves it and a refused load keeps it.
        gGameRunFlags = GameRunFlagTitleMode;
        gScenarioRescanRequested = false;
        // Every test starts from scenario 2, "Sunny Flats", built into gGameState.
        RunningParkBuild(2, "Sunny Flats");
    }
    void TearDown() override
    {
        // Tests that install recording handlers change this shared table; clearing both entries
        // keeps the handlers from reaching later tests.
        gGameCommandTable[GameCommandRideSetName] = {};
        gGameCommandTable[GameCommandParkSetName] = {};
    }
    void SaveTo(const std::string& path)
    {
        // GameSave writes to the path held in gLoadSaveFileName, so the path goes there first.
        std::snprintf(gLoadSaveFileName, sizeof gLoadSaveFileName, "%s", path.c_str());
        // A failed save returns from SaveTo only, but the test is still marked failed.
        ASSERT_TRUE(GameSave());
    }
};

TEST_F(SavedGameTest, SaveThenLoadGivesTheSameBlockAndTheFileIsItsEncoding)
{
    const std::string path = dir / "Saved Games/PARK.SV4";
    SaveTo(path);
    // Copied after the save because saving changes gGameState itself: without a main window the
    // saved view is zeroed, as a later test shows.
    std::memcpy(&gExpected, &gGameState, sizeof gExpected);
    // The file is exactly the RLE encoding of the block with the saved-game trailer.
    EXPECT_EQ(ReadBytes(path), Encode(gExpected, RleKind::SavedGame));
    EXPECT_FALSE(fs::exists(path + ".TMP"));

    // A different park and a nonzero save counter make the load's work visible: both must be
    // replaced or reset.
    RunningParkBuild(4, "Another park");
    gTicksSinceSave = 99;
    // The harness reports true for this good file and false for every refused file in the tests
    // below.
    EXPECT_TRUE(HarnessLoadEndsFrame());
    EXPECT_EQ(std::memcmp(&gGameState, &gExpected, sizeof gExpected), 0);
    EXPECT_FALSE(GameTitleMode());
    EXPECT_EQ(gTicksSinceSave, 0);
    // The run-time tables were rebuilt: tile 5 starts its two-element run.
    EXPECT_EQ(gTileIndex[5], &gGameState.elementPool[5]);
    // Slot 6 is the path in tile 5's run, so tile 6's first element is the surface moved to slot
    // 7.
    EXPECT_EQ(gTileIndex[6], &gGameState.elementPool[7]);
}

// A load clears a negative guest count and starts the windows' one-second
// count afresh.
TEST_F(SavedGameTest, LoadClampsANegativeGuestCountAndRestartsTheSecond)
{
    const std::string path = dir / "Saved Games/PARK.SV4";
    // 0xFFFF in the 16-bit count reads as -1 when signed; the load must store 0.
    gGameState.park.guestsInPark = 0xFFFF;
    SaveTo(path);
    // Part of a second already counted, which the load sets back to 0.
    gPeriodicTimerMs = 700;
    EXPECT_TRUE(HarnessLoadEndsFrame());
    EXPECT_EQ(gGameState.park.guestsInPark, 0);
    EXPECT_EQ(gPeriodicTimerMs, 0);
}

TEST_F(SavedGameTest, SaveRefusedWithoutScenarioNumber)
{
    // With ScenarioNumberNone the save is refused, and no file appears, not even an empty one.
    gGameState.scenarioNumber = ScenarioNumberNone;
    std::snprintf(gLoadSaveFileName, sizeof gLoadSaveFileName, "%s", (dir / "Saved Games/X.SV4").c_str());
    EXPECT_FALSE(GameSave());
    EXPECT_FALSE(fs::exists(dir / "Saved Games/X.SV4"));
}

// A refused save or load says on standard error what failed and why.
TEST_F(SavedGameTest, RefusalsNameWhatFailedOnStandardError)
{
    const std::string path = dir / "Saved Games/PARK.SV4";
    SaveTo(path);
    // The good state, restored between the steps so each one starts from the saved park.
    static GameState kept;
    std::memcpy(&kept, &gGameState, sizeof kept);
    // Five stations against four slots: the save is refused before anything is written.
    gGameState.rides[3].stationCount = 5;
    std::snprintf(gLoadSaveFileName, sizeof gLoadSaveFileName, "%s", (dir / "Saved Games/BAD.SV4").c_str());
    testing::internal::CaptureStderr();
    EXPECT_FALSE(GameSave());
    std::string said = testing::internal::GetCapturedStderr();
    // The ride's name sits between "ride 3 (" and "):", so only the text around it is matched.
    EXPECT_NE(said.find("save refused: ride 3 ("), std::string::npos) << said;
    EXPECT_NE(said.find("): station count 5 past the 4 slots\n"), std::string::npos) << said;
    EXPECT_FALSE(fs::exists(dir / "Saved Games/BAD.SV4"));

    std::memcpy(&gGameState, &kept, sizeof kept);
    gGameState.rides[3].stationCount = 5;
    // Encode writes the damaged block to disk without GameSave's checks, so the refusal must come
    // from the load.
    std::ofstream(dir / "Saved Games/BAD.SV4", std::ios::binary) << AsString(Encode(gGameState, RleKind::SavedGame));
    // Restored before the load, so the refused load has to leave the good state in place.
    std::memcpy(&gGameState, &kept, sizeof kept);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(HarnessLoadEndsFrame());
    said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("load refused: " + (dir / "Saved Games/BAD.SV4") + ": ride 3 ("), std::string::npos) << said;

    // Ten bytes with no valid trailer are refused at the checksum and kind check, before any
    // decoding.
    dir.Write("Saved Games/BAD.SV4", "not a park");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(HarnessLoadEndsFrame());
    said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("BAD.SV4: checksum or kind of file wrong"), std::string::npos) << said;
    // After two refused loads the running park still equals the kept copy byte for byte.
    EXPECT_EQ(std::memcmp(&gGameState, &kept, sizeof kept), 0);

    // The game joins its folders with a backslash: the line shows "/".
    std::snprintf(gLoadSaveFileName, sizeof gLoadSaveFileName, "%s\\Saved Games\\BAD.SV4", dir.path.c_str());
    testing::internal::CaptureStderr();
    EXPECT_FALSE(HarnessLoadEndsFrame());
    said = testing::internal::GetCapturedStderr();
    // The message shows the same path as the forward-slash spelling built by dir /.
    EXPECT_NE(said.find("load refused: " + (dir / "Saved Games/BAD.SV4") + ": checksum"), std::string::npos) << said;
}

TEST_F(SavedGameTest, FailedSaveLeavesThePreviousFileWhole)
{
    // Replacing fails when the name is taken by a folder; a missing folder fails at once.
    dir.Write("Saved Games/BUSY.SV4/old", "previous");
    // Two cases: a folder named BUSY.SV4 that holds a file, and a path under a folder, Missing,
    // that does not exist.
    for (std::string path : {dir / "Saved Games/BUSY.SV4", dir / "Missing/NEW.SV4"}) {
        const std::string before = Listing(dir.path);
        std::snprintf(gLoadSaveFileName, sizeof gLoadSaveFileName, "%s", path.c_str());
        EXPECT_FALSE(GameSave()) << path;
        // Equal listings show the failed save changed no file and left nothing new behind,
        // temporary files included.
        EXPECT_EQ(Listing(dir.path), before) << path;
    }
}

TEST_F(SavedGameTest, SaveOverAnOldFileReplacesIt)
{
    const std::string path = dir / "Saved Games/PARK.SV4";
    dir.Write("Saved Games/PARK.SV4", "old contents");
    // The 12 bytes of old contents are replaced whole; the file then equals the encoding of the
    // state as saved.
    SaveTo(path);
    EXPECT_EQ(ReadBytes(path), Encode(gGameState, RleKind::SavedGame));
}

TEST_F(SavedGameTest, SavingWithoutMainWindowStoresAZeroView)
{
    // Nonzero values that the save must overwrite, since SetUp left no main window open.
    gGameState.savedView = {5, 6, 1, 2};
    SaveTo(dir / "Saved Games/V.SV4");
    EXPECT_EQ(gGameState.savedView.centreX, 0);
    EXPECT_EQ(gGameState.savedView.centreY, 0);
    EXPECT_EQ(gGameState.savedView.zoom, 0);
    EXPECT_EQ(gGameState.savedView.rotation, 0);
}

TEST_F(SavedGameTest, DamagedFilesAreRefusedAndChangeNothing)
{
    const std::string path = dir / "Saved Games/PARK.SV4";
    SaveTo(path);
    const Bytes good = ReadBytes(path);
    Bytes broken;
    std::memcpy(&gExpected, &gGameState, sizeof gExpected);

    struct Case {
        const char* name;
        Bytes file;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", {}});
    cases.push_back({"truncated", Bytes(good.begin(), good.begin() + static_cast<long>(good.size() / 2))});
    broken = good;
    // Flips bit 4 of the byte a third of the way in, so the checksum no longer matches.
    broken[broken.size() / 3] ^= 0x10;
    cases.push_back({"bit flipped", broken});
    // A well-formed encoding of the same block, refused only because its trailer names a scenario
    // and a saved game is being loaded.
    cases.push_back({"scenario trailer", Encode(gExpected, RleKind::Scenario)});
    // Trailers forged over damaged contents.
    cases.push_back({"forged short", TrailerForge(Bytes(good.begin(), good.end() - 40), RleKind::SavedGame)});
    broken = good;
    // Two extra bytes just before the trailer make the stream run past the block, and the trailer
    // is forged to match.
    broken.insert(broken.end() - RleTrailerSize, {0x00, 0x41});
    cases.push_back({"forged longer", TrailerForge(broken, RleKind::SavedGame)});
    static GameState bad;
    std::memcpy(&bad, &gExpected, sizeof bad);
    // 6000 lies past the sprites; the validator reports SpriteCount as link 5000.
    bad.spriteListHeads[SpriteListPersons / 2] = 6000;
    cases.push_back({"forged sprite list", Encode(bad, RleKind::SavedGame)});
    std::memcpy(&bad, &gExpected, sizeof bad);
    // After ParkBuild's shift, slot MapTileCount holds the last tile's surface, so clearing its
    // flags leaves that run open.
    bad.elementPool[MapTileCount].flags = 0;  // the last tile's run never closes
    cases.push_back({"forged element pool", Encode(bad, RleKind::SavedGame)});
    std::memcpy(&bad, &gExpected, sizeof bad);
    // RideTypeCount is one past the known ride types; the validator reports it as type 49.
    bad.rides[3].type = RideTypeCount;
    cases.push_back({"forged ride type", Encode(bad, RleKind::SavedGame)});

    // A different running park is the baseline that each refused load must leave untouched.
    RunningParkBuild(4, "Running park");
    std::memcpy(&gExpected, &gGameState, sizeof gExpected);
    for (const Case& c : cases) {
        dir.Write("Saved Games/BAD.SV4", AsString(c.file));
        const std::string before = Listing(dir.path);
        std::snprintf(gLoadSaveFileName, sizeof gLoadSaveFileName, "%s", (dir / "Saved Games/BAD.SV4").c_str());
        // Each case checks that the load ends no frame, gives a false result, leaves state and
        // disk as they were, and stays at the title.
        EXPECT_FALSE(HarnessLoadEndsFrame()) << c.name;
        EXPECT_FALSE(gHarnessLoadResult) << c.name;
        EXPECT_EQ(std::memcmp(&gGameState, &gExpected, sizeof gExpected), 0) << c.name;
        EXPECT_EQ(Listing(dir.path), before) << c.name;
        EXPECT_TRUE(GameTitleMode()) << c.name;
    }
    // A file that does not exist is refused as well.
    std::snprintf(gLoadSaveFileName, sizeof gLoadSaveFileName, "%s", (dir / "Saved Games/NONE.SV4").c_str());
    EXPECT_FALSE(HarnessLoadEndsFrame());
}

TEST_F(SavedGameTest, ValidatorRejectsEachDamagedRegion)
{
    static GameState s;
    ParkBuild(s, 3, "Riverbend Park");
    // ParkBuild leaves the sprite region zero, so the lists made in SetUp are copied in to give
    // the list checks real links.
    std::memcpy(&s.spriteListHeads, &gGameState.spriteListHeads, sizeof s.spriteListHeads);
    std::memcpy(&s.spriteListCounts, &gGameState.spriteListCounts, sizeof s.spriteListCounts);
    std::memcpy(&s.sprites, &gGameState.sprites, sizeof s.sprites);
    static GameState copy;
    std::memcpy(&copy, &s, sizeof copy);
    ASSERT_TRUE(GameStateValidate(s));
    // Validation only reads: the block after a pass equals its copy.
    EXPECT_EQ(std::memcmp(&copy, &s, sizeof s), 0);

    // Head of the persons list: the first of SetUp's three persons, the sprite the list cases
    // damage.
    const uint16_t person = gGameState.spriteListHeads[SpriteListPersons / 2];
    // Each refusal says where and why, for standard error.
    struct Case {
        const char* name;
        void (*damage)(GameState&, uint16_t person);
        const char* reason;
    };
    const Case cases[] = {
        {"run never closes", [](GameState& g, uint16_t) { g.elementPool[MapTileCount].flags = 0; },
         "tile 127,127: element 1 is a free slot"},
        {"unknown element type", [](GameState& g, uint16_t) { g.elementPool[40].typeDirection = 7 << 2; },
         "has unknown type 7"},
        {"free slot inside a run", [](GameState& g, uint16_t) { g.elementPool[5].typeDirection = MapElementFree; },
         "is a free slot"},
        {"list head outside", [](GameState& g, uint16_t) { g.spriteListHeads[2] = SpriteCount; },
         "sprite list 2: link 5000 past the sprites"},
        {"list count", [](GameState& g, uint16_t) { g.spriteListCounts[2]++; }, "sprite list 2:"},
        {"list loops", [](GameState& g, uint16_t p) { g.sprites[p].next = p; }, "met twice"},
        {"back link", [](GameState& g, uint16_t p) { g.sprites[p].previous = 17; }, "back link"},
        {"sprite on two lists", [](GameState& g, uint16_t p) {
             g.spriteListHeads[4] = p;  // the litter list now starts with a person
         }, "sprite list 4:"},
        {"wrong type on list", [](GameState& g, uint16_t p) { g.sprites[p].type = SpriteTypeMisc; }, "has type 2"},
        {"list id", [](GameState& g, uint16_t p) { g.sprites[p].listId = SpriteListMisc; }, "says list 6"},
        {"weather climate", [](GameState& g, uint16_t) { g.weather.climate = 3; }, "weather"},
        {"weather type", [](GameState& g, uint16_t) { g.weather.nextType = 9; }, "weather"},
        {"user string unterminated", [](GameState& g, uint16_t) { std::memset(g.userStrings[7], 'A', 32); },
         "user string 7: not terminated"},
        {"user string code cut", [](GameState& g, uint16_t) {
             std::memset(g.userStrings[8], 'A', 31);
             // Two bytes follow it, byte 30 and the zero at 31, so four argument bytes would run
             // past the 32-byte string.
             g.userStrings[8][29] = 0x17;  // wants four argument bytes
         }, "user string 8: code 0x17 at 29"},
        {"scenario name unterminated", [](GameState& g, uint16_t) { std::memset(g.scenarioName, 'N', ScenarioNameSize); },
         "scenario name"},
        {"map animation count", [](GameState& g, uint16_t) { g.mapAnimationCount = MapAnimationCount + 1; },
         "map animations: count 1001"},
        {"saved zoom", [](GameState& g, uint16_t) { g.savedView.zoom = 4; }, "saved view"},
        {"saved rotation", [](GameState& g, uint16_t) { g.savedView.rotation = 200; }, "saved view"},
        {"ride type", [](GameState& g, uint16_t) { g.rides[3].type = RideTypeCount; }, "ride 3 (unnamed): unknown ride type 49"},
        {"ride mode", [](GameState& g, uint16_t) { g.rides[3].mode = RideModeCount; }, "ride 3 ("},
        {"ride vehicle type", [](GameState& g, uint16_t) { g.rides[3].vehicleType = VehicleTypeCount; },
         "unknown vehicle type"},
        {"ride status", [](GameState& g, uint16_t) { g.rides[3].status = 3; }, "unknown status 3"},
        {"station count above slots in use", [](GameState& g, uint16_t) { g.rides[3].stationCount = 4; },
         "station count 4 but 3 stations in use"},
        {"station count past the slots", [](GameState& g, uint16_t) { g.rides[3].stationCount = 5; },
         "station count 5 past the 4 slots"},
        {"station off the map", [](GameState& g, uint16_t) { g.rides[3].stationStarts[2] = 0x0080; },
         "station 2 starts off the map"},
        {"exit off the map", [](GameState& g, uint16_t) { g.rides[3].stationExits[1] = 0x8000; }, "station 1's entrance or exit"},
        {"waiting train", [](GameState& g, uint16_t) { g.rides[3].stationWaitingTrain[0] = RideTrainSlotCount; },
         "waits for train 12"},
        {"queue head", [](GameState& g, uint16_t) { g.rides[3].queueHeads[3] = SpriteCount; }, "station 3's queue"},
        {"train count", [](GameState& g, uint16_t) { g.rides[3].trainCount = RideTrainSlotCount + 1; }, "13 trains"},
        {"train head", [](GameState& g, uint16_t) { g.rides[3].trainHeads[11] = SpriteCount; }, "train 11 starts"},
        {"overview tile", [](GameState& g, uint16_t) { g.rides[3].overviewTile = 0x9000; }, "overview tile"},
        {"mechanic", [](GameState& g, uint16_t) { g.rides[3].mechanic = SpriteCount; }, "mechanic is sprite 5000"},
        {"measurement index", [](GameState& g, uint16_t) { g.rides[3].measurement = RideMeasurementCount; },
         "measurement 8 past"},
        {"measurement station", [](GameState& g, uint16_t) { g.rideMeasurements[0].station = RideStationCount; },
         "ride measurement 0:"},
        {"measurement train", [](GameState& g, uint16_t) { g.rideMeasurements[0].train = RideTrainSlotCount; },
         "ride measurement 0:"},
        {"measurement sample", [](GameState& g, uint16_t) {
             // One past the sample count puts the current position outside the samples.
             g.rideMeasurements[0].current = RideMeasurementSamples + 1;
         }, "ride measurement 0:"},
        {"music style", [](GameState& g, uint16_t) { g.rides[3].musicStyle = RideMusicStyleCount; }, "music style"},
        {"inspection interval", [](GameState& g, uint16_t) { g.rides[3].inspectionInterval = InspectionIntervalCount; },
         "inspection interval"},
    };
    for (const Case& c : cases) {
        // Restored from the good copy each time, so each case damages exactly one thing.
        std::memcpy(&s, &copy, sizeof s);
        c.damage(s, person);
        EXPECT_FALSE(GameStateValidate(s)) << c.name;
        EXPECT_NE(std::string(GameStateRefusal()).find(c.reason), std::string::npos)
            << c.name << ": " << GameStateRefusal();
    }
    std::memcpy(&s, &copy, sizeof s);
    // After the loop the good block passes again, and the refusal text is cleared to empty.
    EXPECT_TRUE(GameStateValidate(s));
    EXPECT_STREQ(GameStateRefusal(), "");
}

// Scenario files
void ScenarioFileWrite(const std::string& path, uint16_t number, const char* name, bool ridesFree = false)
{
    static GameState s;
    ParkBuild(s, number, name);
    // The renamed ride numbers all hold ride 3's record, or none at all.
    for (int i = 0; i <= 8; ++i)
        if (i != 3) s.rides[i] = s.rides[3];
    // Clears every ride, ride 3 included, so no renamed ride number holds a ride.
    if (ridesFree)
        for (Ride& ride : s.rides) ride.type = RideTypeNone;
    // The same sprite lists as the running park, so the scenario passes the list checks.
    std::memcpy(&s.spriteListHeads, &gGameState.spriteListHeads, sizeof s.spriteListHeads);
    std::memcpy(&s.spriteListCounts, &gGameState.spriteListCounts, sizeof s.spriteListCounts);
    std::memcpy(&s.sprites, &gGameState.sprites, sizeof s.sprites);
    // Written with the scenario trailer, the kind a scenario start or install expects.
    Bytes file = Encode(s, RleKind::Scenario);
    std::ofstream(path, std::ios::binary) << AsString(file);
}

// Globals, so the lambda below, which captures nothing, can read its arguments and report that it
// returned.
bool sStartReturned;
uint8_t sStartSlot;
std::string sStartPath;
bool StartEndsFrame(uint8_t slot, const std::string& path)
{
    sStartSlot = slot;
    sStartPath = path;
    sStartReturned = false;
    bool finished = FrameExitRun([] {
        ScenarioStartFromFile(sStartSlot, sStartPath.c_str());
        sStartReturned = true;
    });
    // True only when ScenarioStartFromFile never returned and FrameExitRun reports the frame
    // unfinished, i.e. the start ended the frame.
    return !finished && !sStartReturned;
}

TEST_F(SavedGameTest, ScenarioWithAnotherNumberLeavesTheParkUntouched)
{
    const std::string path = dir / "Scenarios/SC5.SC4";
    ScenarioFileWrite(path, 5, "Harbour Heights");
    std::memcpy(&gExpected, &gGameState, sizeof gExpected);
    // The file holds scenario 5 while slot 4 is asked for: refused, with the park untouched and
    // still at the title.
    EXPECT_FALSE(StartEndsFrame(4, path));
    EXPECT_EQ(std::memcmp(&gGameState, &gExpected, sizeof gExpected), 0);
    EXPECT_TRUE(GameTitleMode());

    EXPECT_TRUE(StartEndsFrame(5, path));
    EXPECT_EQ(gGameState.scenarioNumber, 5);
    EXPECT_FALSE(GameTitleMode());
    // The second random word carries over, the first is mixed with the clock,
    // then the research reset draws one value from the pair.
    const uint32_t mixed = gGameState.randomState[0] - std::rotr(gExpected.randomState[1] ^ 0x1234567Fu, 7);
    EXPECT_EQ(gGameState.randomState[1], std::rotr(mixed, 3));
    // The default save path is built from the started scenario's name.
    EXPECT_EQ(std::string(gSaveGamePath), std::string(gSavedGamesPath) + "Harbour Heights.SV4");
}

// One recorded name command: which command it was, the ride it named (0 for the park), and the
// whole name.
struct NameCall {
    uint8_t command;
    uint8_t ride;
    std::string name;
};
std::vector<NameCall> sNameCalls;
// Holds the pieces of the name being received until a piece with step 0 completes it.
std::string sPieces;

int32_t RideNameRecord(uint16_t flags, void* params)
{
    auto* p = static_cast<RideSetNameParams*>(params);
    // Only applied calls are recorded, so a call that only checks records nothing and each name is
    // recorded once.
    if (!(flags & GameCommandFlagApply)) return 0;
    // Appends all 12 bytes, zeros included; c_str below cuts the name at the first zero, e.g.
    // "Boat Hire 1" keeps 11 characters.
    sPieces.append(p->name, 12);
    if (p->step == 0) {
        sNameCalls.push_back({GameCommandRideSetName, p->ride, std::string(sPieces.c_str())});
        sPieces.clear();
    }
    return 0;
}

// The same recording for the park name, stored with ride 0.
int32_t ParkNameRecord(uint16_t flags, void* params)
{
    auto* p = static_cast<ParkSetNameParams*>(params);
    if (!(flags & GameCommandFlagApply)) return 0;
    sPieces.append(p->name, 12);
    if (p->step == 0) {
        sNameCalls.push_back({GameCommandParkSetName, 0, std::string(sPieces.c_str())});
        sPieces.clear();
    }
    return 0;
}

TEST_F(SavedGameTest, FixupsRenameByScenarioNumber)
{
    // Recording handlers take the place of the real commands; TearDown clears both entries.
    gGameCommandTable[GameCommandRideSetName] = {RideNameRecord, "RideSetName"};
    gGameCommandTable[GameCommandParkSetName] = {ParkNameRecord, "ParkSetName"};
    struct Case {
        uint16_t number;
        std::vector<NameCall> calls;
    };
    // Each case lists, in order, the name calls the fix-ups make for a scenario number; number 1
    // expects none.
    const Case cases[] = {
        {9,
         {{10, 4, "Boat Hire 1"},
          {10, 1, "Log Flume 1"},
          {10, 2, "Log Flume 2"},
          {10, 3, "River Rapids 1"},
          {10, 0, "Water Slide 1"},
          {32, 0, "Aqua Park"}}},
        {7, {{10, 5, "Miniature Railroad 1"}, {32, 0, "Tamsel's World"}}},
        {13, {{32, 0, "Mothball Mountain"}}},
        {15, {{10, 8, "Burger Bar 1"}, {10, 0, "Woodchip Woodchip"}}},
        {1, {}},
    };
    for (const Case& c : cases) {
        const std::string path = dir / ("Scenarios/SC" + std::to_string(c.number) + ".SC4");
        ScenarioFileWrite(path, c.number, "Stored name");
        sNameCalls.clear();
        sPieces.clear();
        ASSERT_TRUE(ScenarioLoad(path.c_str()));
        // Counts are compared first so the indexing below stays in range.
        ASSERT_EQ(sNameCalls.size(), c.calls.size()) << c.number;
        for (size_t i = 0; i < c.calls.size(); ++i) {
            EXPECT_EQ(sNameCalls[i].command, c.calls[i].command) << c.number << " " << i;
            EXPECT_EQ(sNameCalls[i].ride, c.calls[i].ride) << c.number << " " << i;
            EXPECT_EQ(sNameCalls[i].name, c.calls[i].name) << c.number << " " << i;
        }
    }
    // A park without rides at the renamed numbers keeps its names.
    const std::string path = dir / "Scenarios/SC3.SC4";
    // ridesFree makes every ride slot unused, so no fix-up finds a ride to rename.
    ScenarioFileWrite(path, 3, "Stored name", true);
    sNameCalls.clear();
    ASSERT_TRUE(ScenarioLoad(path.c_str()));
    EXPECT_TRUE(sNameCalls.empty());
    gGameState.scenarioNumber = 16;
    // The name comes from the number, 16, and not from the stored text "Stored name".
    EXPECT_STREQ(ScenarioNameOf(gGameState), "Big Pier");
}

TEST_F(SavedGameTest, DefaultSaveNameIsBoundedAndHasNoSeparators)
{
    std::memset(gGameState.scenarioName, 0, ScenarioNameSize);
    std::snprintf(gGameState.scenarioName, ScenarioNameSize, "..\\../C:etc/park");
    DefaultSaveNameBuild();
    // Backslashes, slashes and the colon are dropped and the dots kept: "..\../C:etc/park" becomes
    // "....Cetcpark".
    EXPECT_EQ(std::string(gSaveGamePath), std::string(gSavedGamesPath) + "....Cetcpark.SV4");

    std::memset(gGameState.scenarioName, 'Q', ScenarioNameSize);  // no terminator
    DefaultSaveNameBuild();
    // All ScenarioNameSize characters are used and no more, since reading stops at the field's
    // end.
    EXPECT_EQ(std::string(gSaveGamePath), std::string(gSavedGamesPath) + std::string(ScenarioNameSize, 'Q') + ".SV4");

    gGameState.scenarioName[0] = 0;
    DefaultSaveNameBuild();
    // An empty name with SetUp's number 2 gives only the folder, with no name and no extension.
    EXPECT_STREQ(gSaveGamePath, gSavedGamesPath);
    gGameState.scenarioNumber = 8;
    DefaultSaveNameBuild();
    // Still with an empty name, number 8 takes the name the game knows for that number.
    EXPECT_EQ(std::string(gSaveGamePath), std::string(gSavedGamesPath) + "Dinky Park.SV4");
}

TEST_F(SavedGameTest, RestoringTheViewShiftsTheSizeByTheZoomDifference)
{
    const MainViewPlace zoom0{0, 0, 640, 400, 0, 0};
    MainViewPlace out = MainViewRestored(zoom0, SavedView{2000, 1000, 2, 3});
    // From zoom 0 to 2 the size grows fourfold: 640 << 2 = 2560 wide and 1600 high.
    EXPECT_EQ(out.viewWidth, 640 << 2);
    EXPECT_EQ(out.viewHeight, 400 << 2);
    // The corner is the centre less half the size: 2000 - 1280 = 720 and 1000 - 800 = 200.
    EXPECT_EQ(out.viewX, 2000 - (640 << 2) / 2);
    EXPECT_EQ(out.viewY, 1000 - (400 << 2) / 2);
    EXPECT_EQ(out.zoom, 2);
    EXPECT_EQ(out.rotation, 3);
    out = MainViewRestored(MainViewPlace{0, 0, 1280, 800, 1, 0}, SavedView{600, 500, 0, 0});
    // From zoom 1 to 0 the width halves, 1280 to 640, and x = 600 - 320 = 280.
    EXPECT_EQ(out.viewWidth, 640);
    EXPECT_EQ(out.viewX, 600 - 320);
    const MainViewPlace place{100, 50, 640, 400, 1, 2};
    SavedView saved = MainViewSaved(&place);
    // The centre is the corner plus half the size: 100 + 320 = 420 and 50 + 200 = 250.
    EXPECT_EQ(saved.centreX, 420);
    EXPECT_EQ(saved.centreY, 250);
    EXPECT_EQ(saved.zoom, 1);
    EXPECT_EQ(saved.rotation, 2);
    // Left of the map's middle the centre is negative: its 16 bits come back signed.
    const MainViewPlace left{-4400, -300, 640, 400, 0, 0};
    // The centre, -4400 + 320 = -4080, goes through the 16-bit store and back to the same corner.
    out = MainViewRestored(left, MainViewSaved(&left));
    EXPECT_EQ(out.viewX, -4400);
    EXPECT_EQ(out.viewY, -300);
}

// Copies
TEST_F(SavedGameTest, CopiesRefuseAnExistingDestinationAndSwapNibbles)
{
    // Over 65536 bytes in a varied pattern, e.g. byte 256 holds 3328 + 1 cut to 8 bits, which is
    // 1.
    std::string big(70000, 0);
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 13 + i / 256);
    dir.Write("src.bin", big);
    dir.Write("taken.bin", "keep me");
    // An existing destination is refused by both copies, and its contents are kept.
    EXPECT_FALSE(FileCopyIfAbsent((dir / "src.bin").c_str(), (dir / "taken.bin").c_str()));
    EXPECT_FALSE(FileCopyNibbleSwapped((dir / "src.bin").c_str(), (dir / "taken.bin").c_str()));
    EXPECT_EQ(TempDir::Read(dir / "taken.bin"), "keep me");
    // A missing source is refused and leaves no destination file.
    EXPECT_FALSE(FileCopyIfAbsent((dir / "none.bin").c_str(), (dir / "out.bin").c_str()));
    EXPECT_FALSE(fs::exists(dir / "out.bin"));

    EXPECT_TRUE(FileCopyIfAbsent((dir / "src.bin").c_str(), (dir / "copy.bin").c_str()));
    EXPECT_EQ(TempDir::Read(dir / "copy.bin"), big);
    EXPECT_TRUE(FileCopyNibbleSwapped((dir / "src.bin").c_str(), (dir / "swap.bin").c_str()));
    const std::string swapped = TempDir::Read(dir / "swap.bin");
    ASSERT_EQ(swapped.size(), big.size());
    for (size_t i = 0; i < big.size(); ++i) {
        uint8_t b = static_cast<uint8_t>(big[i]);
        // Each byte's halves are swapped, e.g. 0x12 becomes 0x21.
        ASSERT_EQ(static_cast<uint8_t>(swapped[i]), static_cast<uint8_t>(b << 4 | b >> 4)) << i;
    }
    dir.Write("nib.bin", std::string("\x12\xAB\x0F", 3));
    EXPECT_TRUE(FileCopyNibbleSwapped((dir / "nib.bin").c_str(), (dir / "nib2.bin").c_str()));
    // The short file checks the edge values too: 0x0F becomes 0xF0.
    EXPECT_EQ(TempDir::Read(dir / "nib2.bin"), std::string("\x21\xBA\xF0", 3));
}

TEST_F(SavedGameTest, BonusInstallCopiesSwappedAndAsksForARescan)
{
    // The setup record is put back after: later tests read the data files through it.
    const SetupSettings savedSetup = gSetupSettings;
    const auto savedFlag = gDataFileSetupPathFlags[DataFileBonusScenario];
    struct Restore {
        const SetupSettings& setup;
        decltype(savedFlag) flag;
        // The destructor restores both values when the test ends, even when an ASSERT returns
        // early.
        ~Restore() { gSetupSettings = setup, gDataFileSetupPathFlags[DataFileBonusScenario] = flag; }
    } restore{savedSetup, savedFlag};
    // The setup path points into the temporary folder, so the install reads its Data and writes
    // its Scenarios there.
    std::snprintf(gSetupSettings.path, sizeof gSetupSettings.path, "%s", dir.path.c_str());
    gDataFileSetupPathFlags[DataFileBonusScenario] = 0;
    dir.Write("Data/MP.DAT", std::string("\x12\x34", 2));
    ScenarioInstallBonus();
    // SC21 holds MP.DAT's bytes with their halves swapped: 12 34 becomes 21 43.
    EXPECT_EQ(TempDir::Read(dir / "Scenarios/SC21.SC4"), std::string("\x21\x43", 2));
    EXPECT_TRUE(gScenarioRescanRequested);
    CommandLineFileSet("");
    CommandLineFileProcess();  // takes the empty command line
    gGameRunFlags = 0;
    CommandLineFileProcess();  // not at the title: waits
    // With run flags 0 the rescan request stays set; the next call, made at the title, clears it.
    EXPECT_TRUE(gScenarioRescanRequested);
    gGameRunFlags = GameRunFlagTitleMode;
    CommandLineFileProcess();
    EXPECT_FALSE(gScenarioRescanRequested);
}

// The command line
bool CommandLineEndsFrame(const std::string& text)
{
    CommandLineFileSet(text.c_str());
    // True when processing the command line kept the frame from finishing.
    return !FrameExitRun([] { CommandLineFileProcess(); });
}

TEST_F(SavedGameTest, CommandLineOfBlanksDoesNothing)
{
    std::memcpy(&gExpected, &gGameState, sizeof gExpected);
    // Blanks, a name with no extension and an unknown extension are all ignored.
    for (const char* text : {"", "   ", " \t ", "noextension", "park.txt"}) {
        EXPECT_FALSE(CommandLineEndsFrame(text)) << text;
        // gIntroState stays at SetUp's 8, so nothing was opened.
        EXPECT_EQ(gIntroState, 8) << text;
        EXPECT_EQ(ErrorWindowShown().opened, 0) << text;
    }
    EXPECT_EQ(std::memcmp(&gGameState, &gExpected, sizeof gExpected), 0);
}

TEST_F(SavedGameTest, CommandLineLowerCaseSavedGameLoads)
{
    SaveTo(dir / "Saved Games/park.sv4");
    std::memcpy(&gExpected, &gGameState, sizeof gExpected);
    RunningParkBuild(4, "Elsewhere");
    // The leading spaces are dropped and the lower-case .sv4 is taken as a saved game.
    EXPECT_TRUE(CommandLineEndsFrame("  " + (dir / "Saved Games/park.sv4")));
    EXPECT_EQ(std::memcmp(&gGameState, &gExpected, sizeof gExpected), 0);
    EXPECT_EQ(gIntroState, 0);
    // The loaded file becomes the save path for the next save.
    EXPECT_EQ(std::string(gSaveGamePath), dir / "Saved Games/park.sv4");
    // Taken once only.
    EXPECT_TRUE(FrameExitRun([] { CommandLineFileProcess(); }));
}

TEST_F(SavedGameTest, CommandLineDamagedSavedGameShowsTheErrorAndKeepsThePark)
{
    dir.Write("bad.SV4", "not a saved game at all");
    std::memcpy(&gExpected, &gGameState, sizeof gExpected);
    EXPECT_FALSE(CommandLineEndsFrame(dir / "bad.SV4"));
    // The damaged file ends no frame, shows the load failure, and leaves the park as it was.
    EXPECT_EQ(ErrorWindowShown().title, StringIdGameLoadFailed);
    EXPECT_EQ(std::memcmp(&gGameState, &gExpected, sizeof gExpected), 0);
}

TEST_F(SavedGameTest, CommandLineScenarioInstalls)
{
    // Scenario 30 is not in Scenarios, so the file is installed there byte for byte.
    ScenarioFileWrite(dir / "NEW.SC4", 30, "Outside");
    EXPECT_FALSE(CommandLineEndsFrame(dir / "NEW.SC4"));
    EXPECT_EQ(ErrorWindowShown().title, StringIdScenarioInstalled);
    // The installed message has a title and no text.
    EXPECT_EQ(ErrorWindowShown().text, StringIdNone);
    EXPECT_EQ(TempDir::Read(dir / "Scenarios/NEW.SC4"), TempDir::Read(dir / "NEW.SC4"));
    EXPECT_EQ(gIntroState, 0);
}

TEST_F(SavedGameTest, CommandLineScenarioAlreadyPresentInstallsNothing)
{
    ScenarioFileWrite(dir / "SC3.SC4", 3, "Outside");
    // The installed copy differs, which shows it is left alone.
    dir.Write("Scenarios/SC3.SC4", "the installed one");
    EXPECT_FALSE(CommandLineEndsFrame(dir / "SC3.SC4"));
    EXPECT_EQ(ErrorWindowShown().title, StringIdScenarioPresent);
    EXPECT_EQ(ErrorWindowShown().opened, 1);
    EXPECT_EQ(TempDir::Read(dir / "Scenarios/SC3.SC4"), "the installed one");
}

TEST_F(SavedGameTest, CommandLineDamagedScenarioIsNotInstalled)
{
    dir.Write("BAD.SC4", "garbage");
    EXPECT_FALSE(CommandLineEndsFrame(dir / "BAD.SC4"));
    EXPECT_EQ(ErrorWindowShown().title, StringIdScenarioDamaged);
    EXPECT_EQ(ErrorWindowShown().opened, 1);
    // The damaged scenario is refused and no copy reaches Scenarios.
    EXPECT_FALSE(fs::exists(dir / "Scenarios/BAD.SC4"));
}

// A design the game itself wrote: what the install takes.
std::string StandInDesign()
{
    // A track design from the generated data set, so the install sees a design it accepts.
    return TempDir::Read(StandInSetFolder() + "/Tracks/Wooden Ring.TD4");
}

TEST_F(SavedGameTest, CommandLineTrackPictureCopiesDesignAndPicture)
{
    const std::string design = StandInDesign();
    dir.Write("in/Loop.TD4", design);
    dir.Write("in/Loop.TP4", "picture");
    // The picture is named on the command line; the design beside it is copied along with it.
    EXPECT_FALSE(CommandLineEndsFrame(dir / "in/Loop.TP4"));
    EXPECT_EQ(TempDir::Read(dir / "Tracks/Loop.TD4"), design);
    EXPECT_EQ(TempDir::Read(dir / "Tracks/Loop.TP4"), "picture");
    EXPECT_EQ(ErrorWindowShown().title, StringIdTrackDesignInstalled);
    EXPECT_EQ(ErrorWindowShown().opened, 1);
}

TEST_F(SavedGameTest, CommandLineFailedTrackInstallReportsOnlyTheFailure)
{
    dir.Write("in/Gone.TP4", "picture only");
    EXPECT_FALSE(CommandLineEndsFrame(dir / "in/Gone.TP4"));
    EXPECT_EQ(ErrorWindowShown().title, StringIdTrackDesignPresent);
    EXPECT_EQ(ErrorWindowShown().opened, 1);
    // With no design beside it, the picture is not copied and only the failure is shown.
    EXPECT_FALSE(fs::exists(dir / "Tracks/Gone.TP4"));

    dir.Write("in/Old.TD4", StandInDesign());
    dir.Write("Tracks/Old.TD4", "old design");
    // Closes the first error window, so the count of one refers to this install alone.
    WindowManagerReset();
    EXPECT_FALSE(CommandLineEndsFrame(dir / "in/Old.TD4"));
    EXPECT_EQ(ErrorWindowShown().title, StringIdTrackDesignPresent);
    EXPECT_EQ(ErrorWindowShown().opened, 1);
    // The design already in Tracks keeps its contents.
    EXPECT_EQ(TempDir::Read(dir / "Tracks/Old.TD4"), "old design");
}

TEST_F(SavedGameTest, CommandLineTooLongOrWildcardIsRefused)
{
    dir.Write("Saved Games/A.SV4", "x");
    std::memcpy(&gExpected, &gGameState, sizeof gExpected);
    // A 300-character name is refused with the load failure, and gIntroState still goes to 0.
    EXPECT_FALSE(CommandLineEndsFrame(dir.path + "/" + std::string(300, 'a') + ".SV4"));
    EXPECT_EQ(ErrorWindowShown().title, StringIdGameLoadFailed);
    EXPECT_EQ(gIntroState, 0);
    // A wildcard is refused even though A.SV4 would match it, and the park stays as it was.
    EXPECT_FALSE(CommandLineEndsFrame(dir / "Saved Games/*.SV4"));
    EXPECT_EQ(std::memcmp(&gGameState, &gExpected, sizeof gExpected), 0);
}


// The generated data set's scenarios are what the game itself writes: every
// one passes the checks unchanged, the bonus one once its nibbles are swapped back.
TEST(SavedGameStandIn, GeneratedScenariosPassTheChecks)
{
    StandInInstall install;
    static GameState block;
    int files = 0;
    // Every file in the generated Scenarios folder must pass the full read and checks.
    for (const auto& entry : fs::directory_iterator(install.dir / "Scenarios")) {
        EXPECT_TRUE(GameStateReadFile(entry.path().c_str(), RleKind::Scenario, block)) << entry.path();
        ++files;
    }
    EXPECT_GT(files, 0);
    // The bonus data is swapped back into a scenario file outside the Scenarios folder, after the
    // loop has run.
    ASSERT_TRUE(FileCopyNibbleSwapped((install.dir / "Data/MP.DAT").c_str(), (install.dir / "SC21.SC4").c_str()));
    EXPECT_TRUE(GameStateReadFile((install.dir / "SC21.SC4").c_str(), RleKind::Scenario, block));
    // The swapped file carries the bonus scenario's number.
    EXPECT_EQ(block.scenarioNumber, BonusScenarioNumber);
}

}  // namespace

#include "zpk/FileDialog.h"

namespace {

// Holds the last request the hook saw, for the checks after each call.
FileDialogRequest sDialogRequest;

TEST_F(SavedGameTest, DialogsStartWhereTheyShouldAndFillTheFileName)
{
    // Stands in for the system dialog: records the request, writes a chosen path that depends on
    // the kind, and returns 1.
    gFileDialogHook = [](const FileDialogRequest& request, char* path, uint32_t capacity) -> int32_t {
        sDialogRequest = request;
        std::snprintf(path, capacity, "/chosen/%s", request.kind == FileDialogOpen ? "OPEN.SV4" : "SAVE.SV4");
        return 1;
    };
    // A backslash spelling, passed on unchanged as the starting folder.
    std::snprintf(gSavedGamesPath, sizeof gSavedGamesPath, "%s\\Saved Games\\", dir.path.c_str());
    EXPECT_TRUE(LoadGameAskFileName());
    EXPECT_EQ(sDialogRequest.kind, FileDialogOpen);
    EXPECT_STREQ(sDialogRequest.initialDirectory, gSavedGamesPath);
    EXPECT_STREQ(gLoadSaveFileName, "/chosen/OPEN.SV4");

    const std::string start = std::string(gSavedGamesPath) + "My Park.SV4";
    std::snprintf(gSaveGamePath, sizeof gSaveGamePath, "%s", start.c_str());
    EXPECT_TRUE(SaveGameAskFileName());
    EXPECT_EQ(sDialogRequest.kind, FileDialogSave);
    // Only the part after the folder is offered as the file name.
    EXPECT_STREQ(sDialogRequest.fileName, "My Park.SV4");
    EXPECT_STREQ(gLoadSaveFileName, "/chosen/SAVE.SV4");

    // A hook that returns 0 plays a cancelled dialog.
    gFileDialogHook = [](const FileDialogRequest&, char*, uint32_t) -> int32_t { return 0; };
    EXPECT_FALSE(SaveGameAskFileName());
    // A cancelled dialog leaves the previous choice in gLoadSaveFileName.
    EXPECT_STREQ(gLoadSaveFileName, "/chosen/SAVE.SV4");
    // Cleared so later tests do not reach this hook.
    gFileDialogHook = nullptr;
}

}  // namespace
