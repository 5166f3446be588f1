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
