// The generated parks as the game loads them: a guest arriving at a spawn
// point can walk the footpaths outside the park to the park entrance.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "engine/GameState.h"
#include "engine/MapElementStore.h"
#include "engine/SavedGame.h"
#include "game/GameCommandTable.h"
#include "tests/Harness.h"
#include "datagen/Datagen.h"
#include "rides/Ride.h"
#include "rides/RideTables.h"
#include "rides/Track.h"
#include "render/TextFormat.h"
#include "world/Entrance.h"
#include "world/LandOwnership.h"
#include "engine/PathElement.h"
#include "world/Surface.h"
#include "world/News.h"
#include "engine/ScenarioIndex.h"
#include "park/Park.h"
#include "render/StringTable.h"
#include "engine/GameCommand.h"
#include "engine/Date.h"
#include "park/ParkCommands.h"
#include "rides/RideCommands.h"
#include "rides/TrackCommands.h"
#include <cstdio>
#include <cctype>
#include <cstring>
#include <iterator>

namespace {

const int Step[4][2] = {{-32, 0}, {0, 32}, {32, 0}, {0, -32}};

// The path a guest walking in direction d at height h steps onto.
const MapElement* PathAhead(int32_t x, int32_t y, int h, int d) {
    for (const MapElement* e = MapGetTileElements(x, y); e; ++e) {
        if (PathIs(*e)) {
            if (e->baseHeight == h && (!PathIsSloped(*e) || PathSlopeDirection(*e) == d)) return e;
            if (e->baseHeight + 4 == h && PathIsSloped(*e) && PathSlopeDirection(*e) == ((d + 2) & 3)) return e;
        }
        if (MapElementRunEnds(e)) break;
    }
    return nullptr;
}

bool ParkEntranceAt(int32_t x, int32_t y, int h) {
    for (const MapElement* e = MapGetTileElements(x, y); e; ++e) {
        if (EntranceIs(*e) && EntranceKindGet(*e) == EntranceKindPark && EntrancePartGet(*e) == 0 &&
            e->baseHeight == h)
            return true;
        if (MapElementRunEnds(e)) break;
    }
    return false;
}

// Breadth first along joined path edges, on land outside the park (a guest
// outside turns back from park paths); true when a step enters the park
// entrance in its own direction.
bool WalkReachesEntrance(const GuestSpawnPoint& spawn, const ParkRecord& park) {
    struct Place {
        int32_t x, y;
        const MapElement* path;
    };
    const int32_t sx = spawn.x & ~31, sy = spawn.y & ~31;
    const MapElement* start = PathAhead(sx, sy, spawn.z * 4, 0);
    if (!start) return false;
    std::vector<Place> open{{sx, sy, start}};
    std::vector<bool> seen(MapTileCount, false);
    seen[(sy / 32) * MapSize + sx / 32] = true;
    for (size_t i = 0; i < open.size(); ++i) {
        const Place p = open[i];
        for (int d = 0; d < 4; ++d) {
            if (!(PathEdges(*p.path) & (1 << d))) continue;
            int h = p.path->baseHeight + (PathIsSloped(*p.path) && PathSlopeDirection(*p.path) == d ? 4 : 0);
            int32_t nx = p.x + Step[d][0], ny = p.y + Step[d][1];
            if (nx == park.entranceX && ny == park.entranceY && h == park.entranceZ / 4 &&
                d == park.entranceDirection && ParkEntranceAt(nx, ny, h))
                return true;
            const MapElement* next = PathAhead(nx, ny, h, d);
            if (!next || seen[(ny / 32) * MapSize + nx / 32]) continue;
            if (LandCheckConstructionRights(nx, ny, next->baseHeight * 4)) continue;  // inside the park
            seen[(ny / 32) * MapSize + nx / 32] = true;
            open.push_back({nx, ny, next});
        }
    }
    return false;
}

}  // namespace

TEST(StandInPark, AGuestCanWalkFromTheSpawnPointIntoThePark) {
    StandInInstall install;
    GameCommandTableInstall();
    for (const DatagenScenario& scenario : DatagenScenarios) {
        const std::string path = install.dir / ("Scenarios/SC" + std::to_string(scenario.number) + ".SC4");
        ASSERT_TRUE(ScenarioLoad(path.c_str())) << scenario.name;
        ASSERT_TRUE(MapRebuildTileIndex()) << scenario.name;
        const ParkRecord& park = gGameState.park;
        ASSERT_NE(park.entranceX, (int16_t)0x8000) << scenario.name;
        ASSERT_NE(park.spawnPoints[0].x, 0xFFFF) << scenario.name;
        EXPECT_TRUE(WalkReachesEntrance(park.spawnPoints[0], park)) << scenario.name;
        // Past the gate the guest needs a footpath on park land.
        const int d = park.entranceDirection & 3;
        const int32_t ix = park.entranceX + Step[d][0], iy = park.entranceY + Step[d][1];
        const MapElement* inside = PathAhead(ix, iy, park.entranceZ / 4, d);
        ASSERT_NE(inside, nullptr) << scenario.name;
        EXPECT_FALSE(PathIsQueue(*inside)) << scenario.name;
        EXPECT_TRUE(LandCheckConstructionRights(ix, iy, inside->baseHeight * 4)) << scenario.name;
    }
}

// Each title park's coaster stands on a closed circuit, open, and its
// entrance is reached by a queue line that leaves a street; its drink stall is
// open and the path in front of it joins it.
TEST(StandInPark, TitleParksQueueFromAStreetIntoTheCoaster) {
    StandInInstall install;
    GameCommandTableInstall();
    for (const DatagenScenario& scenario : DatagenScenarios) {
        if (!DatagenIsTitlePark(scenario.number)) continue;
        SCOPED_TRACE(scenario.name);
        const std::string file = install.dir / ("Scenarios/SC" + std::to_string(scenario.number) + ".SC4");
        ASSERT_TRUE(ScenarioLoad(file.c_str()));
        ASSERT_TRUE(MapRebuildTileIndex());
        const uint8_t coaster = DatagenTitleRide(scenario.number, false);
        ASSERT_LT(coaster, RideCount);
        const Ride& ride = gGameState.rides[coaster];
        ASSERT_EQ(ride.type, RideTypeWoodenCoaster);
        EXPECT_EQ(ride.status, RideStatusOpen);
        EXPECT_EQ(ride.stationLengths[0], 4);
        ASSERT_LT(DatagenTitleRide(scenario.number, true), RideCount);
        const Ride& stall = gGameState.rides[DatagenTitleRide(scenario.number, true)];
        EXPECT_EQ(stall.type, RideTypeDrinkStall);
        EXPECT_EQ(stall.status, RideStatusOpen);
        {
            const int32_t sx = (stall.stationStarts[0] & 0xFF) * 32, sy = (stall.stationStarts[0] >> 8) * 32;
            const MapElement* front = nullptr;
            for (int d = 0; d < 4 && !front; d++) {
                const MapElement* p = PathAhead(sx + Step[d][0], sy + Step[d][1], stall.stationHeights[0], d);
                if (p && (PathEdges(*p) & (1 << ((d + 2) & 3)))) front = p;
            }
            EXPECT_NE(front, nullptr);
        }
        ASSERT_NE(ride.stationEntrances[0], RideTileNone);
        ASSERT_NE(ride.stationExits[0], RideTileNone);
        TrackPosition from{}, stop;
        ASSERT_TRUE(RideFindTrackElement(coaster, &from));
        EXPECT_TRUE(TrackCheckCircuit(from, &stop));

        int32_t x = (ride.stationEntrances[0] & 0xFF) * 32, y = (ride.stationEntrances[0] >> 8) * 32;
        const MapElement* entrance = nullptr;
        for (const MapElement* e = MapGetTileElements(x, y); e && !entrance; ++e) {
            if (EntranceIs(*e) && EntranceKindGet(*e) == EntranceKindRideEntrance) entrance = e;
            if (MapElementRunEnds(e)) break;
        }
        ASSERT_NE(entrance, nullptr);
        // Out from the entrance, against its facing, along the queue's joined edges to a street.
        const int d = MapElementDirectionOf(*entrance), back = (d + 2) & 3;
        int queueTiles = 0;
        const MapElement* path = nullptr;
        for (int i = 0; i < 8; i++) {
            x += Step[back][0];
            y += Step[back][1];
            path = PathAhead(x, y, entrance->baseHeight, back);
            ASSERT_NE(path, nullptr);
            EXPECT_TRUE(PathEdges(*path) & (1 << d)) << "tile " << x / 32 << ", " << y / 32;
            if (!PathIsQueue(*path)) break;
            queueTiles++;
        }
        EXPECT_EQ(queueTiles, 2);
        EXPECT_FALSE(PathIsQueue(*path));
    }
}

// The built-in scenarios' renames name real rides: every rename of a
// scenario in the set lands, on loading, on an open ride of the kind it names.
TEST(StandInPark, EveryRenameLandsOnARideOfItsKind) {
    struct Case {
        uint16_t scenario;
        uint8_t ride;
        const char* name;
        uint8_t types[2];  // either kind
    };
    constexpr uint8_t Wooden = RideTypeWoodenCoaster, Steel = RideTypeSteelCoaster;
    const Case cases[] = {
        {3, 3, "Roller Coaster 1", {Wooden, Steel}},
        {3, 4, "Indiana Railroad", {RideTypeMiniatureRailroad, RideTypeMiniatureRailroad}},
        {5, 0, "Roller Coaster 1", {Wooden, Steel}},
        {5, 3, "Ferris Wheel 1", {RideTypeFerrisWheel, RideTypeFerrisWheel}},
        {7, 5, "Miniature Railroad 1", {RideTypeMiniatureRailroad, RideTypeMiniatureRailroad}},
        {8, 3, "Swinging Ship 1", {RideTypeSwingingShip, RideTypeSwingingShip}},
        {9, 0, "Water Slide 1", {RideTypeWaterSlide, RideTypeWaterSlide}},
        {9, 1, "Log Flume 1", {RideTypeLogFlume, RideTypeLogFlume}},
        {9, 2, "Log Flume 2", {RideTypeLogFlume, RideTypeLogFlume}},
        {9, 3, "River Rapids 1", {RideTypeRiverRapids, RideTypeRiverRapids}},
        {9, 4, "Boat Hire 1", {RideTypeBoatHire, RideTypeBoatHire}},
        {11, 1, "Big Woodchip", {Wooden, Wooden}},
        {11, 2, "Bigger Woodchip", {Wooden, Wooden}},
        {15, 0, "Woodchip Woodchip", {Wooden, Wooden}},
        {15, 8, "Burger Bar 1", {RideTypeBurgerBar, RideTypeBurgerBar}},
        {17, 0, "Chairlift 1", {RideTypeChairlift, RideTypeChairlift}},
        {17, 1, "Chairlift 2", {RideTypeChairlift, RideTypeChairlift}},
        {18, 0, "Monorail 1", {RideTypeMonorail, RideTypeMonorail}},
        {18, 3, "Force Nine", {Wooden, Steel}},
    };
    StandInInstall install;
    GameCommandTableInstall();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scenario " << c.scenario << " ride " << int(c.ride));
        bool held = false;
        for (const DatagenScenario& s : DatagenScenarios) held = held || s.number == c.scenario;
        ASSERT_TRUE(held) << "a scenario the set does not hold";
        const std::string file = install.dir / ("Scenarios/SC" + std::to_string(c.scenario) + ".SC4");
        ASSERT_TRUE(ScenarioLoad(file.c_str()));
        const Ride& r = gGameState.rides[c.ride];
        EXPECT_TRUE(r.type == c.types[0] || r.type == c.types[1]) << "type " << int(r.type);
        EXPECT_EQ(r.status, RideStatusOpen);
        char name[TextBufferSize];
        TextFormat(r.name, &r.nameArguments, 4, name, sizeof name);
        EXPECT_STREQ(name, c.name);
        if (!(RideTypeFlagsGet(r.type) & RideTypeFlagShop)) {
            EXPECT_NE(r.stationEntrances[0], RideTileNone);
            EXPECT_NE(r.stationExits[0], RideTileNone);
        }
    }
}

// The parks the renames name are in the set, and load under those names.
TEST(StandInPark, EveryParkRenameNamesAParkOfTheSet) {
    struct Case {
        uint16_t scenario;
        const char* name;
    };
    const Case cases[] = {{7, "Tamsel's World"}, {8, "Dinky Park"}, {9, "Aqua Park"},
                          {13, "Mothball Mountain"}, {16, "Big Pier"}};
    StandInInstall install;
    GameCommandTableInstall();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool held = false;
        for (const DatagenScenario& s : DatagenScenarios) held = held || s.number == c.scenario;
        ASSERT_TRUE(held) << "a scenario the set does not hold";
        const std::string file = install.dir / ("Scenarios/SC" + std::to_string(c.scenario) + ".SC4");
        ASSERT_TRUE(ScenarioLoad(file.c_str()));
        char name[TextBufferSize];
        TextFormat(gGameState.park.name, &gGameState.park.nameArgs, 4, name, sizeof name);
        EXPECT_STREQ(name, c.name);
    }
}

namespace {

// Every park the set ships: the scenarios, and the bonus park as the game
// installs it (its bytes' halves exchanged back).
struct ShippedFile {
    std::string path;
    std::string name;
};
std::vector<ShippedFile> ShippedFiles(const StandInInstall& install) {
    std::vector<ShippedFile> files;
    for (const DatagenScenario& s : DatagenScenarios)
        files.push_back({install.dir / ("Scenarios/SC" + std::to_string(s.number) + ".SC4"), s.name});
    const std::string bonus = install.dir / "SC21.SC4";
    EXPECT_TRUE(FileCopyNibbleSwapped((install.dir / "Data/MP.DAT").c_str(), bonus.c_str()));
    files.push_back({bonus, DatagenBonusScenario.name});
    return files;
}

// The streets' height: the path just inside the park gate.
int StreetHeight(const ParkRecord& park) {
    const int d = park.entranceDirection & 3;
    const MapElement* inside = PathAhead(park.entranceX + Step[d][0], park.entranceY + Step[d][1], park.entranceZ / 4, d);
    return inside ? inside->baseHeight : -1;
}

bool StreetAt(int32_t x, int32_t y, int height) {
    if (x < 0 || y < 0 || x >= MapWorldSize || y >= MapWorldSize) return false;
    for (const MapElement* e = MapGetTileElements(x, y); e; ++e) {
        if (PathIs(*e) && !PathIsQueue(*e) && e->baseHeight == height) return true;
        if (MapElementRunEnds(e)) break;
    }
    return false;
}

// What stands beside a street, as a player wanting to build there finds it.
enum class Beside { Verge, Built, Water, NotOwned, Sloped, Cluttered };
const char* const BesideNames[] = {"a level verge", "built on", "water", "not the park's", "not level", "cluttered"};

Beside BesideOf(int32_t x, int32_t y, int height) {
    bool clutter = false;
    for (const MapElement* e = MapGetTileElements(x, y); e; ++e) {
        const uint8_t type = MapElementTypeOf(*e);
        if (type == MapElementTypePath || type == MapElementTypeTrack || type == MapElementTypeEntrance)
            return Beside::Built;
        clutter |= type != MapElementTypeSurface;
        if (MapElementRunEnds(e)) break;
    }
    const MapElement* land = SurfaceFind(x, y);
    if (land == nullptr || !LandCheckOwned(x, y)) return Beside::NotOwned;
    if (SurfaceWaterLevelGet(*land) != 0) return Beside::Water;
    if (land->baseHeight != height || SurfaceSlopeGet(*land) != 0) return Beside::Sloped;
    return clutter ? Beside::Cluttered : Beside::Verge;
}

}  // namespace

// Beside every street on the park's land, on both sides, lies either a level
// verge at the street's height with nothing on it, so that a stall built
// there meets the street, or something with a reason of its own: the park's
// paths, rides and gates, or water (the pier's).
TEST(StandInPark, EveryStreetHasALevelVergeOnBothSides) {
    StandInInstall install;
    GameCommandTableInstall();
    for (const ShippedFile& file : ShippedFiles(install)) {
        SCOPED_TRACE(file.name);
        ASSERT_TRUE(ScenarioLoad(file.path.c_str()));
        ASSERT_TRUE(MapRebuildTileIndex());
        const int height = StreetHeight(gGameState.park);
        ASSERT_GT(height, 0);
        int counts[std::size(BesideNames)] = {};
        int failures = 0;
        for (int32_t y = 32; y < MapWorldSize - 32; y += 32)
            for (int32_t x = 32; x < MapWorldSize - 32; x += 32) {
                if (!StreetAt(x, y, height) || !LandCheckOwned(x, y)) continue;
                for (int d = 0; d < 4; d++) {
                    const int32_t nx = x + Step[d][0], ny = y + Step[d][1];
                    const Beside b = BesideOf(nx, ny, height);
                    counts[static_cast<int>(b)]++;
                    if ((b == Beside::Sloped || b == Beside::Cluttered) && failures++ < 5)
                        ADD_FAILURE() << "beside the street at tile " << x / 32 << ", " << y / 32 << ": tile "
                                      << nx / 32 << ", " << ny / 32 << " is " << BesideNames[static_cast<int>(b)];
                }
            }
        EXPECT_EQ(failures, 0);
        EXPECT_GT(counts[static_cast<int>(Beside::Verge)], counts[static_cast<int>(Beside::Water)]);
    }
}

namespace {

// A drink stall a player builds on the tile facing direction d, through the
// commands, at the height the construction tool takes there: the top of the
// land. Its ride number, or RideCount when it cannot be built.
uint8_t PlayerStallBuild(int32_t x, int32_t y, uint8_t d) {
    RideCreateParams create{RideTypeDrinkStall, 0};
    if (GameCommandExecute(GameCommandRideCreate, GameCommandFlagApply, &create) == GameCommandFailure)
        return RideCount;
    const MapElement* land = SurfaceFind(x, y);
    const uint8_t piece = static_cast<uint8_t>(RideTypeTrackPreviewTable[RideTypeDrinkStall].firstPiece);
    TrackPlaceParams place{static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(SurfaceTop(*land) * 4),
                           create.newRide, piece, d, 0, 0};
    RideSetStatusParams open{create.newRide, RideStatusOpen};
    if (GameCommandExecute(GameCommandTrackPlace, GameCommandFlagApply, &place) == GameCommandFailure ||
        GameCommandExecute(GameCommandRideSetStatus, GameCommandFlagApply, &open) == GameCommandFailure)
        return RideCount;
    return create.newRide;
}

// Nothing but dry land on the park's tile: where a player builds without clearing.
bool OpenLand(int32_t x, int32_t y) {
    const MapElement* e = MapGetTileElements(x, y);
    return e && MapElementRunEnds(e) && LandCheckOwned(x, y) && SurfaceWaterLevelGet(*e) == 0;
}

// The first straight street tiles a guest meets walking in from the gate
// with open land on both sides: a tile of each side and the way from it to the street.
struct StallSite {
    int32_t x, y;
    uint8_t facing;
};
std::vector<StallSite> SitesBesideStreets(const ParkRecord& park, int height, size_t streets) {
    std::vector<StallSite> sites;
    const int gate = park.entranceDirection & 3;
    std::vector<std::pair<int32_t, int32_t>> open{{park.entranceX + Step[gate][0], park.entranceY + Step[gate][1]}};
    std::vector<bool> seen(MapTileCount, false);
    for (size_t i = 0; i < open.size() && sites.size() < 2 * streets; ++i) {
        const auto [x, y] = open[i];
        bool street[4];
        for (int d = 0; d < 4; d++) street[d] = StreetAt(x + Step[d][0], y + Step[d][1], height);
        for (int d = 0; d < 2; d++) {
            const int across = d + 1;  // the two sides of a street running along d
            const int32_t ax = x + Step[across][0], ay = y + Step[across][1];
            const int32_t bx = x + Step[across ^ 2][0], by = y + Step[across ^ 2][1];
            if (street[d] && street[d + 2] && !street[across] && !street[across ^ 2] && OpenLand(ax, ay) &&
                OpenLand(bx, by)) {
                sites.push_back({ax, ay, static_cast<uint8_t>(across ^ 2)});
                sites.push_back({bx, by, static_cast<uint8_t>(across)});
            }
        }
        for (int d = 0; d < 4; d++) {
            const int32_t nx = x + Step[d][0], ny = y + Step[d][1];
            if (!street[d] || seen[(ny / 32) * MapSize + nx / 32]) continue;
            seen[(ny / 32) * MapSize + nx / 32] = true;
            open.push_back({nx, ny});
        }
    }
    return sites;
}

// News 2871 told of the ride.
bool NoPathNewsOf(uint8_t ride) {
    const Ride& r = gGameState.rides[ride];
    char name[TextBufferSize];
    TextFormat(r.name, &r.nameArguments, 4, name, sizeof name);
    const std::string told = std::string("Guests can't get to the entrance of ") + name + " !";
    auto tells = [&](const uint8_t* bytes) {
        const NewsItem& item = *reinterpret_cast<const NewsItem*>(bytes);
        return item.type == NewsTypeRide && item.subject == ride &&
               std::string(item.text, strnlen(item.text, sizeof item.text)).find(told) != std::string::npos;
    };
    for (const auto& item : gGameState.newsQueue)
        if (tells(item)) return true;
    for (const auto& item : gGameState.newsArchive)
        if (tells(item)) return true;
    return false;
}

}  // namespace

// In every shipped park, started from the scenario list, stalls a player
// builds beside the first streets from the gate, one on each side of each,
// facing the street, meet it: the path check a quarter month later finds the
// way in, and guests of the opened park come and buy.
TEST(StandInPark, AStallBuiltOnEitherSideOfAStreetIsReachedByGuests) {
    constexpr size_t StreetsTried = 2;
    constexpr uint32_t MonthTicks = 0x10000 / DateFractionPerTick;
    for (uint16_t number = 0; number <= BonusScenarioNumber; number++) {
        StandInGame game;
        GameFrame();
        if (number == BonusScenarioNumber) {
            ScenarioInstallBonus();
            GameFrame();  // the index takes it in at the next title frame
        }
        ASSERT_TRUE(HarnessScenarioStart(static_cast<uint8_t>(number))) << number;
        SCOPED_TRACE(ScenarioNameOf(gGameState));
        WindowManagerReset();  // no frame drawn: the park runs the same
        const int height = StreetHeight(gGameState.park);
        const std::vector<StallSite> sites = SitesBesideStreets(gGameState.park, height, StreetsTried);
        ASSERT_EQ(sites.size(), 2 * StreetsTried);
        std::vector<uint8_t> stalls;
        for (const StallSite& s : sites) {
            stalls.push_back(PlayerStallBuild(s.x, s.y, s.facing));
            ASSERT_LT(stalls.back(), RideCount) << "tile " << s.x / 32 << ", " << s.y / 32;
        }
        ParkSetOpenParams open{1};
        GameCommandExecute(GameCommandParkSetOpen, GameCommandFlagApply, &open);
        const uint32_t start = gGameState.scenarioTicks;
        auto served = [&] {
            for (uint8_t s : stalls)
                if (gGameState.rides[s].totalCustomers == 0) return false;
            return true;
        };
        // Past two path checks (each quarter month), until every stall has served.
        game.FramesUntil(2 * MonthTicks / 4,
                         [&] { return served() && gGameState.scenarioTicks - start >= MonthTicks / 2; });
        for (size_t k = 0; k < stalls.size(); k++) {
            SCOPED_TRACE(testing::Message() << "stall at tile " << sites[k].x / 32 << ", " << sites[k].y / 32);
            EXPECT_FALSE(NoPathNewsOf(stalls[k]));
            EXPECT_GT(gGameState.rides[stalls[k]].totalCustomers, 0u);
        }
    }
}

// Each shipped park, started from the scenario list, opens under its
// scenario's name, which the park window shows.
TEST(StandInPark, EveryParkOpensUnderItsScenarioName) {
    StandInGame game;
    GameFrame();
    ScenarioInstallBonus();
    GameFrame();  // the index takes the bonus park in at the next title frame
    std::vector<DatagenScenario> parks(std::begin(DatagenScenarios), std::end(DatagenScenarios));
    parks.push_back(DatagenBonusScenario);
    for (const DatagenScenario& s : parks) {
        ASSERT_TRUE(HarnessScenarioStart(static_cast<uint8_t>(s.number))) << s.name;
        uint8_t args[4];
        const uint16_t text = ParkGetNameText(args);
        char name[TextBufferSize];
        TextFormat(text, args, sizeof args, name, sizeof name);
        EXPECT_STREQ(name, s.name);
    }
}

namespace {

// What a park's land has that a description may speak of.
bool LakeInPark() {
    int water = 0;
    for (int32_t y = 32; y < MapWorldSize - 32; y += 32)
        for (int32_t x = 32; x < MapWorldSize - 32; x += 32) {
            const MapElement* land = SurfaceFind(x, y);
            water += land && LandCheckOwned(x, y) && SurfaceWaterLevelGet(*land) != 0;
        }
    return water >= 50;
}

bool PierInPark() {
    for (int32_t y = 32; y < MapWorldSize - 32; y += 32)
        for (int32_t x = 32; x < MapWorldSize - 32; x += 32) {
            const MapElement* land = SurfaceFind(x, y);
            if (land && LandCheckOwned(x, y) && SurfaceWaterLevelGet(*land) != 0 &&
                StreetAt(x, y, StreetHeight(gGameState.park)))
                return true;
        }
    return false;
}

// No dry land leads from the park gate to the map's edge: the way in crosses water.
bool ParkOnAnIsland() {
    const ParkRecord& park = gGameState.park;
    const int d = park.entranceDirection & 3;
    std::vector<std::pair<int32_t, int32_t>> open{{park.entranceX + Step[d][0], park.entranceY + Step[d][1]}};
    std::vector<bool> seen(MapTileCount, false);
    for (size_t i = 0; i < open.size(); ++i) {
        const auto [x, y] = open[i];
        if (x <= 32 || y <= 32 || x >= MapWorldSize - 64 || y >= MapWorldSize - 64) return false;
        for (const auto& s : Step) {
            const int32_t nx = x + s[0], ny = y + s[1];
            const MapElement* land = SurfaceFind(nx, ny);
            if (!land || SurfaceWaterLevelGet(*land) != 0 || seen[(ny / 32) * MapSize + nx / 32]) continue;
            seen[(ny / 32) * MapSize + nx / 32] = true;
            open.push_back({nx, ny});
        }
    }
    return true;
}

}  // namespace

// A scenario's description speaks only of what its park has: each that tells
// of an island, a lake or a pier is told of a park that has one.
TEST(StandInPark, NoDescriptionSpeaksOfWhatItsParkLacks) {
    struct Claim {
        const char* word;
        bool (*holds)();
    };
    const Claim claims[] = {{"island", ParkOnAnIsland}, {"lake", LakeInPark}, {"pier", PierInPark}};
    StandInInstall install;
    GameCommandTableInstall();
    const std::vector<ShippedFile> files = ShippedFiles(install);
    int told = 0;
    for (const ShippedFile& file : files) {
        SCOPED_TRACE(file.name);
        ASSERT_TRUE(ScenarioLoad(file.path.c_str()));
        ASSERT_TRUE(MapRebuildTileIndex());
        std::string description = StringTableGet(ScenarioDescriptionText(gGameState.scenarioNumber));
        for (char& c : description) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (const Claim& claim : claims) {
            if (description.find(claim.word) == std::string::npos) continue;
            told++;
            EXPECT_TRUE(claim.holds()) << "it speaks of: " << claim.word;
        }
    }
    EXPECT_GE(told, static_cast<int>(std::size(claims)));  // each claim is put to the test
}
