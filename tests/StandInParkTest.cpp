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
#include "tests/PathAhead.h"
#include "tests/ParkPlayer.h"
#include "datagen/Datagen.h"
#include "rides/Ride.h"
#include "rides/RideTables.h"
#include "rides/Track.h"
#include "render/TextFormat.h"
#include "world/Entrance.h"
#include "world/LandOwnership.h"
#include "engine/PathElement.h"
#include "world/Surface.h"
#include "world/SmallScenery.h"
#include <algorithm>
#include "world/News.h"
#include "engine/ScenarioIndex.h"
#include "park/Park.h"
#include "render/StringTable.h"
#include "engine/StringIds.h"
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

// Every ride of the shipped parks points its news and money at one of its
// station pieces, as the track command leaves a ride a player builds.
TEST(StandInPark, EveryRideHasAnOverviewTileOnItsStation) {
    StandInInstall install;
    GameCommandTableInstall();
    int rides = 0;
    for (const ShippedFile& file : ShippedFiles(install)) {
        SCOPED_TRACE(file.name);
        ASSERT_TRUE(ScenarioLoad(file.path.c_str()));
        ASSERT_TRUE(MapRebuildTileIndex());
        for (int i = 0; i < RideCount; ++i) {
            const Ride& ride = gGameState.rides[i];
            if (ride.type == RideTypeNone) continue;
            rides++;
            ASSERT_NE(ride.overviewTile, RideTileNone) << "ride " << i;
            bool station = false;
            for (const MapElement* e = MapGetTileElements((ride.overviewTile & 0xFF) * 32, (ride.overviewTile >> 8) * 32);
                 e && !station; ++e) {
                station = TrackElementIs(*e) && TrackElementRideGet(*e) == i && TrackElementIsStation(*e);
                if (MapElementRunEnds(e)) break;
            }
            EXPECT_TRUE(station) << "ride " << i << ", overview tile 0x" << std::hex << ride.overviewTile;
        }
    }
    EXPECT_GT(rides, 0);
}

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

// A coaster's gates beside a street: a path on the tile in front of each
// gate clears the warning that guests can't get to it; a path a tile
// further out, on the street, with the tile in front left bare, does not.
TEST(StandInPark, OnlyAPathOnTheTileInFrontOfAGateReachesIt) {
    constexpr uint32_t MonthTicks = 0x10000 / DateFractionPerTick;
    for (const bool front : {true, false}) {
        SCOPED_TRACE(front ? "path on the tile in front" : "path a tile further out");
        StandInGame game;
        GameFrame();
        ASSERT_TRUE(HarnessScenarioStart(0));
        park_player::Player player;
        ASSERT_TRUE(player.Begin());
        gGameState.park.cash = 1000000;
        park_player::Player::CoasterSite site;
        const uint8_t ride = player.CoasterPlace(site);
        ASSERT_NE(ride, 0xFF) << player.failure;
        const park_player::Tile first = site.origin,
                                last = park_player::Plus(site.origin, site.direction, 1 - park_player::Player::DesignStationPieces());
        for (uint8_t exit = 0; exit < 2; ++exit) {
            const park_player::Tile station = exit ? last : first, gate = park_player::Plus(station, site.side);
            RideEntrancePlaceParams p{static_cast<int16_t>(gate.x * 32), static_cast<int16_t>(gate.y * 32), ride, exit,
                                      static_cast<uint8_t>((site.side + 2) & 3), 0};
            ASSERT_NE(park_player::Player::Run(GameCommandRideEntrancePlace, &p), GameCommandFailure);
            if (!front) continue;  // the street, a tile further out, is there already
            const park_player::Tile path = park_player::Plus(gate, site.side);
            FootpathPlaceParams f{static_cast<int16_t>(path.x * 32), static_cast<int16_t>(path.y * 32), player.height, 0,
                                  park_player::PathTarmac, 0};
            ASSERT_NE(park_player::Player::Run(GameCommandFootpathPlace, &f), GameCommandFailure);
        }
        RideSetStatusParams open{ride, RideStatusOpen};
        ASSERT_NE(park_player::Player::Run(GameCommandRideSetStatus, &open), GameCommandFailure);
        // Past two path checks (each quarter month).
        for (uint32_t t = 0; t < MonthTicks / 2 + 8; ++t) GameTick();
        EXPECT_EQ(NoPathNewsOf(ride), !front);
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

// What a park's land has that a description may speak of, read from its
// map: the park's own land, the streets' step and what lies round them.
struct Surroundings {
    int x0 = MapSize, y0 = MapSize, x1 = -1, y1 = -1;  // the owned land's bounds
    int street = 0;                                    // the streets' step

    Surroundings() {
        for (int y = 1; y < MapSize - 1; ++y)
            for (int x = 1; x < MapSize - 1; ++x)
                if (LandCheckOwned(x * 32, y * 32))
                    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        street = StreetHeight(gGameState.park) / 4;
    }
    // Tiles from the owned land's bounds (0 inside them).
    int Beyond(int x, int y) const {
        const int dx = x < x0 ? x0 - x : x > x1 ? x - x1 : 0, dy = y < y0 ? y0 - y : y > y1 ? y - y1 : 0;
        return std::max(dx, dy);
    }
    // Every map tile within reach of the park, and its land.
    template <typename F>
    void Near(int reach, F f) const {
        for (int y = 1; y < MapSize - 1; ++y)
            for (int x = 1; x < MapSize - 1; ++x)
                if (Beyond(x, y) <= reach)
                    if (const MapElement* land = SurfaceFind(x * 32, y * 32)) f(x, y, *land);
    }
};

int TopStep(const MapElement& land) { return SurfaceTop(land) / 4; }
bool WaterAt(int x, int y) {
    const MapElement* land = SurfaceFind(x * 32, y * 32);
    return land && SurfaceWaterLevelGet(*land) != 0;
}

// The map's bodies of water (tiles joined by their sides).
struct WaterBody {
    int tiles = 0, x0 = MapSize, y0 = MapSize, x1 = -1, y1 = -1;
    bool mapEdge = false;  // it runs to the map's edge: the sea
    std::vector<std::pair<int, int>> at;
};
std::vector<WaterBody> WaterBodies() {
    std::vector<WaterBody> bodies;
    std::vector<bool> seen(MapTileCount, false);
    for (int y = 1; y < MapSize - 1; ++y)
        for (int x = 1; x < MapSize - 1; ++x) {
            if (seen[y * MapSize + x] || !WaterAt(x, y)) continue;
            WaterBody b;
            std::vector<std::pair<int, int>> open{{x, y}};
            seen[y * MapSize + x] = true;
            while (!open.empty()) {
                const auto [tx, ty] = open.back();
                open.pop_back();
                b.tiles++;
                b.at.push_back({tx, ty});
                b.x0 = std::min(b.x0, tx), b.y0 = std::min(b.y0, ty), b.x1 = std::max(b.x1, tx), b.y1 = std::max(b.y1, ty);
                b.mapEdge |= tx == 1 || ty == 1 || tx == MapSize - 2 || ty == MapSize - 2;
                for (const auto& s : Step) {
                    const int nx = tx + s[0] / 32, ny = ty + s[1] / 32;
                    if (nx < 1 || ny < 1 || nx >= MapSize - 1 || ny >= MapSize - 1 || seen[ny * MapSize + nx] ||
                        !WaterAt(nx, ny))
                        continue;
                    seen[ny * MapSize + nx] = true;
                    open.push_back({nx, ny});
                }
            }
            bodies.push_back(b);
        }
    return bodies;
}
bool BodyNear(const WaterBody& b, const Surroundings& s, int reach) {
    for (const auto& [x, y] : b.at)
        if (s.Beyond(x, y) <= reach) return true;
    return false;
}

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

// Water at most six tiles across, forty or more long.
bool Narrow(const WaterBody& b) {
    const int along = b.x1 - b.x0 + b.y1 - b.y0 + 2;  // its length, round a bend
    return b.tiles <= along * 6;
}
bool RiverByThePark() {
    const Surroundings s;
    for (const WaterBody& b : WaterBodies())
        if (std::max(b.x1 - b.x0, b.y1 - b.y0) + 1 >= 40 && Narrow(b) && BodyNear(b, s, 8)) return true;
    return false;
}

// The sea: wide water running to the map's edge, within a few tiles of the park.
bool Sea(const WaterBody& b) { return b.mapEdge && !Narrow(b); }
bool SeaByThePark() {
    const Surroundings s;
    for (const WaterBody& b : WaterBodies())
        if (Sea(b) && BodyNear(b, s, 8)) return true;
    return false;
}

// The sea beyond two sides of the park.
bool ParkOnAPoint() {
    const Surroundings s;
    bool side[4] = {};
    for (const WaterBody& b : WaterBodies()) {
        if (!Sea(b)) continue;
        for (const auto& [x, y] : b.at) {
            if (s.Beyond(x, y) > 10) continue;
            side[0] |= x < s.x0, side[1] |= y > s.y1, side[2] |= x > s.x1, side[3] |= y < s.y0;
        }
    }
    return side[0] + side[1] + side[2] + side[3] >= 2;
}

// Ponds: five or more bodies of water of a dozen tiles or fewer on the park's land.
bool MarshInPark() {
    const Surroundings s;
    int ponds = 0;
    for (const WaterBody& b : WaterBodies()) ponds += b.tiles <= 12 && BodyNear(b, s, 0);
    return ponds >= 5;
}

// Neighbouring tiles near the park whose shared side drops three steps or more.
int CliffEdges(const Surroundings& s, int reach) {
    int cliffs = 0;
    s.Near(reach, [&](int x, int y, const MapElement& a) {
        // The sides towards +x (corners 0 and 1 against the neighbour's 3 and 2) and +y (0 and 3 against 1 and 2).
        const MapElement* east = SurfaceFind((x + 1) * 32, y * 32);
        const MapElement* south = SurfaceFind(x * 32, (y + 1) * 32);
        if (east && std::abs(SurfaceCornerHeight(a, 0) - SurfaceCornerHeight(*east, 3)) >= 12 &&
            std::abs(SurfaceCornerHeight(a, 1) - SurfaceCornerHeight(*east, 2)) >= 12)
            cliffs++;
        if (south && std::abs(SurfaceCornerHeight(a, 0) - SurfaceCornerHeight(*south, 1)) >= 12 &&
            std::abs(SurfaceCornerHeight(a, 3) - SurfaceCornerHeight(*south, 2)) >= 12)
            cliffs++;
    });
    return cliffs;
}
bool CliffsByThePark() { return CliffEdges(Surroundings(), 10) >= 20; }

// How many tiles within reach of the park rise the given steps over the streets.
int TilesRising(int steps, int reach) {
    const Surroundings s;
    int high = 0;
    s.Near(reach, [&](int, int, const MapElement& land) { high += TopStep(land) >= s.street + steps; });
    return high;
}
// Hills and ridges rise four steps within eight tiles of the park, closer
// than the land beyond is let rise; a mountain rises fifteen within twenty.
bool HillsByThePark() { return TilesRising(4, 8) >= 50; }
bool MountainByThePark() { return TilesRising(15, 20) >= 20; }

// Of the tiles the given distance out from each side of the park, how many
// in a hundred rise the given steps over the streets.
void SidesRising(int distance, int steps, int share[4]) {
    const Surroundings s;
    int ring[4] = {}, high[4] = {};
    s.Near(distance, [&](int x, int y, const MapElement& land) {
        if (s.Beyond(x, y) != distance) return;
        const int side = x < s.x0 ? 0 : y > s.y1 ? 1 : x > s.x1 ? 2 : 3;
        ring[side]++;
        high[side] += TopStep(land) >= s.street + steps;
    });
    for (int k = 0; k < 4; ++k) share[k] = ring[k] ? high[k] * 100 / ring[k] : 0;
}
// Most of the land eight tiles out on two opposite sides rises three steps over the streets.
bool ParkInAValley() {
    int share[4];
    SidesRising(8, 3, share);
    return (share[0] > 50 && share[2] > 50) || (share[1] > 50 && share[3] > 50);
}
// Most of the land ten tiles out on every side rises two steps over the streets.
bool ParkInAHollow() {
    int share[4];
    SidesRising(10, 2, share);
    return share[0] > 50 && share[1] > 50 && share[2] > 50 && share[3] > 50;
}

// Nine in ten tiles of the ring ten tiles out from the park are dry land
// three steps or more under the streets.
bool ParkOnASummit() {
    const Surroundings s;
    int ring = 0, low = 0;
    s.Near(10, [&](int x, int y, const MapElement& land) {
        if (s.Beyond(x, y) != 10) return;
        ring++;
        low += SurfaceWaterLevelGet(land) == 0 && TopStep(land) <= s.street - 3;
    });
    return ring > 0 && low * 10 >= ring * 9;
}

// Low land three steps under the streets, with land at the streets' height
// or higher within twelve tiles on both sides across it.
bool CanyonByThePark() {
    const Surroundings s;
    auto high = [&](int x, int y) {
        const MapElement* land = SurfaceFind(x * 32, y * 32);
        return land && TopStep(*land) >= s.street;
    };
    int floor = 0;
    s.Near(10, [&](int x, int y, const MapElement& land) {
        if (SurfaceWaterLevelGet(land) != 0 || land.baseHeight / 4 > s.street - 3) return;
        bool n = false, so = false, w = false, e = false;
        for (int k = 1; k <= 12; ++k) {
            n |= y - k > 0 && high(x, y - k), so |= y + k < MapSize - 1 && high(x, y + k);
            w |= x - k > 0 && high(x - k, y), e |= x + k < MapSize - 1 && high(x + k, y);
        }
        floor += (n && so) || (w && e);
    });
    return floor >= 50;
}

// A level top of a hundred tiles or more three steps over the streets, with
// twenty or more sides of it falling three steps or more as cliffs.
bool PlateauByThePark() {
    const Surroundings s;
    std::vector<bool> seen(MapTileCount, false);
    bool found = false;
    s.Near(20, [&](int x, int y, const MapElement& land) {
        if (found || seen[y * MapSize + x] || SurfaceSlopeGet(land) != 0 || TopStep(land) < s.street + 3) return;
        const int step = TopStep(land);
        int tiles = 0, cliffs = 0;
        std::vector<std::pair<int, int>> open{{x, y}};
        seen[y * MapSize + x] = true;
        while (!open.empty()) {
            const auto [tx, ty] = open.back();
            open.pop_back();
            tiles++;
            for (const auto& st : Step) {
                const int nx = tx + st[0] / 32, ny = ty + st[1] / 32;
                const MapElement* n = SurfaceFind(nx * 32, ny * 32);
                cliffs += n && TopStep(*n) <= step - 3;
                if (!n || seen[ny * MapSize + nx] || SurfaceSlopeGet(*n) != 0 || TopStep(*n) != step) continue;
                seen[ny * MapSize + nx] = true;
                open.push_back({nx, ny});
            }
        }
        found = tiles >= 100 && cliffs >= 20;
    });
    return found;
}

bool RockyByThePark() {
    int rock = 0;
    Surroundings().Near(15, [&](int, int, const MapElement& land) { rock += SurfaceTerrainGet(land) == TerrainGreyRocky; });
    return rock >= 100;
}

// Trees within ten tiles of the park whose names hold one of the words given.
int TreesByThePark(std::initializer_list<const char*> kinds) {
    const Surroundings s;
    int trees = 0;
    s.Near(10, [&](int x, int y, const MapElement&) {
        for (const MapElement* e = MapGetTileElements(x * 32, y * 32); e; ++e) {
            if (MapElementTypeIs(*e, MapElementTypeSmallScenery) &&
                std::string(StringTableGet(SmallSceneryTypes[SmallSceneryTypeOf(*e)].categoryName)) == "Tree") {
                const std::string name = StringTableGet(static_cast<uint16_t>(StringSmallSceneryNameFirst + SmallSceneryTypeOf(*e)));
                for (const char* k : kinds) trees += name.find(k) != std::string::npos;
            }
            if (MapElementRunEnds(e)) break;
        }
    });
    return trees;
}
bool WoodedByThePark() { return TreesByThePark({""}) >= 150; }
bool PinesByThePark() { return TreesByThePark({"Pine", "Fir", "Spruce"}) >= 100; }

}  // namespace

// A scenario's description speaks only of what its park has: each that tells
// of an island, a lake, a pier, a river, the sea, hills, a mountain, a canyon,
// rock or woods is told of a park that has them in or beside it.
TEST(StandInPark, NoDescriptionSpeaksOfWhatItsParkLacks) {
    struct Claim {
        const char* word;
        bool (*holds)();
    };
    const Claim claims[] = {
        {"island", ParkOnAnIsland},   {"lake", LakeInPark},         {"pier", PierInPark},
        {"river", RiverByThePark},    {"harbour", SeaByThePark},    {"point", ParkOnAPoint},
        {"marsh", MarshInPark},       {"cliff", CliffsByThePark},   {"hills", HillsByThePark},
        {"ridge", HillsByThePark},    {"mountain", MountainByThePark}, {"valley", ParkInAValley},
        {"hollow", ParkInAHollow},    {"summit", ParkOnASummit},    {"canyon", CanyonByThePark},
        {"plateau", PlateauByThePark}, {"rocky", RockyByThePark},   {"wooded", WoodedByThePark},
        {"pine", PinesByThePark},
    };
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
