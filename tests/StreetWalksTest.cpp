// How people find their way along a park's streets: a mechanic sent from
// the park gate walks to the street beside every tile of open land where a
// player may build a ride, and a guest going home walks from there to the
// gate, in every stand-in park as it starts and in Canyon Rise as players
// change it. Both walk by the game's own state routines, a call at a time,
// which choose their way at every tile centre as the game does.
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>
#include "tests/Harness.h"
#include "tests/PathAhead.h"
#include "tests/ParkPlayer.h"
#include "datagen/Datagen.h"
#include "engine/EntranceElement.h"
#include "engine/GameCommand.h"
#include "engine/GameState.h"
#include "engine/MapElementStore.h"
#include "engine/PathElement.h"
#include "engine/SavedGame.h"
#include "engine/SpriteStore.h"
#include "people/Guest.h"
#include "people/Person.h"
#include "people/PersonPath.h"
#include "people/PersonStates.h"
#include "people/Staff.h"
#include "people/StaffCommands.h"
#include "rides/Ride.h"
#include "rides/RideCommands.h"
#include "rides/RideUpdate.h"
#include "world/Footpath.h"
#include "world/LandOwnership.h"
#include "world/ParkFlags.h"
#include "world/Surface.h"

namespace {

constexpr int16_t Step[4][2] = {{-32, 0}, {0, 32}, {32, 0}, {0, -32}};  // one tile in each direction
constexpr int WalkMost = 3;  // times the shortest walk

struct Spot {
    int32_t x, y;  // tile origin
    uint8_t z;     // the path's base
};

int TileOf(int32_t x, int32_t y) { return (y / 32) * MapSize + x / 32; }

const MapElement* PathAt(Spot s) {
    for (const MapElement* e = MapGetTileElements(s.x, s.y); e; ++e) {
        if (PathIs(*e) && e->baseHeight == s.z) return e;
        if (MapElementRunEnds(e)) break;
    }
    return nullptr;
}

// Tiles along the park's paths (joined edges, on its land) from the start
// to every path tile; -1 where none leads.
std::vector<int> WalkDistances(Spot start) {
    std::vector<int> distance(MapTileCount, -1);
    std::vector<Spot> open{start};
    distance[TileOf(start.x, start.y)] = 0;
    for (size_t i = 0; i < open.size(); ++i) {
        const Spot s = open[i];
        const MapElement* path = PathAt(s);
        for (int d = 0; d < 4; ++d) {
            if (!(PathEdges(*path) & (1 << d))) continue;
            const int h = path->baseHeight + (PathIsSloped(*path) && PathSlopeDirection(*path) == d ? 4 : 0);
            const int32_t nx = s.x + Step[d][0], ny = s.y + Step[d][1];
            const MapElement* next = PathAhead(nx, ny, h, d);
            if (!next || !LandCheckConstructionRights(nx, ny, next->baseHeight * 4)) continue;
            if (distance[TileOf(nx, ny)] >= 0) continue;
            distance[TileOf(nx, ny)] = distance[TileOf(s.x, s.y)] + 1;
            open.push_back({nx, ny, next->baseHeight});
        }
    }
    return distance;
}

// Level dry park land at the streets' height with nothing on it: where a
// player builds a ride without clearing.
bool OpenLand(int32_t x, int32_t y, uint8_t height) {
    if (x < 0 || y < 0 || x >= MapWorldSize || y >= MapWorldSize) return false;
    const MapElement* e = MapGetTileElements(x, y);
    return e && MapElementRunEnds(e) && LandCheckOwned(x, y) && SurfaceWaterLevelGet(*e) == 0 &&
           e->baseHeight == height && SurfaceSlopeGet(*e) == 0;
}

// A street tile beside open land, and the way from it onto that land,
// where a ride's exit would stand.
struct Site {
    Spot street;
    uint8_t toLand;
};

std::vector<Site> SitesAt(uint8_t height) {
    std::vector<Site> sites;
    for (int32_t y = 32; y < MapWorldSize - 32; y += 32)
        for (int32_t x = 32; x < MapWorldSize - 32; x += 32) {
            const MapElement* path = PathAt({x, y, height});
            if (!path || PathIsQueue(*path) || PathIsSloped(*path) || !LandCheckOwned(x, y)) continue;
            for (uint8_t d = 0; d < 4; ++d)
                if (OpenLand(x + Step[d][0], y + Step[d][1], height)) {
                    sites.push_back({{x, y, height}, d});
                    break;
                }
        }
    return sites;
}

// The person stands at the centre of the path tile, facing d, with no goal.
void PersonPut(Person& p, Spot at, uint8_t d) {
    PersonSpriteMove(p, static_cast<int16_t>(at.x + 16), static_cast<int16_t>(at.y + 16),
                     static_cast<int16_t>(at.z * 4));
    p.nextTileX = static_cast<uint16_t>(at.x);
    p.nextTileY = static_cast<uint16_t>(at.y);
    p.nextTileZ = at.z;
    p.nextTileSlope = 0;
    p.destinationX = static_cast<uint16_t>(at.x + 16);
    p.destinationY = static_cast<uint16_t>(at.y + 16);
    p.destinationTolerance = 2;
    p.walkDirection = d;
    p.direction = static_cast<uint8_t>(d * 8);
    p.action = PersonActionNone;
    PersonForgetGoal(p);
}

struct Walk {
    bool arrived;
    int tiles;  // tiles stepped onto
};

// Calls of the person's state routine until it arrives, leaves that state
// or has had as many calls as a mechanic gets for a walk.
template <typename Arrived>
Walk WalkOf(Person& p, Arrived arrived) {
    const uint8_t state = p.state;
    Walk w{false, 0};
    uint16_t x = p.nextTileX, y = p.nextTileY;
    for (int call = 0; call <= StaffMechanicGiveUpCalls && p.state == state && !w.arrived; ++call) {
        PersonUpdateTable[state](p);
        if (p.nextTileX != x || p.nextTileY != y) {
            ++w.tiles;
            x = p.nextTileX;
            y = p.nextTileY;
        }
        w.arrived = arrived();
    }
    return w;
}

// The mechanic sent from the gate to a ride whose exit stands on the land
// beside the street tile, until he turns into the exit or gives up.
Walk MechanicWalk(Person& m, Spot gate, uint8_t gateWay, const Site& site, uint8_t ride) {
    Ride& r = gGameState.rides[ride];
    const int32_t ex = site.street.x + Step[site.toLand][0], ey = site.street.y + Step[site.toLand][1];
    MapElement* exit = MapElementInsert(ex, ey, site.street.z, 0x0F);
    EXPECT_NE(exit, nullptr);
    if (!exit) return {false, 0};
    exit->typeDirection = static_cast<uint8_t>(MapElementTypeEntrance << 2 | site.toLand);
    exit->clearanceHeight = static_cast<uint8_t>(site.street.z + 12);
    EntranceInit(*exit, EntranceKindRideExit, 0, 0, ride);
    r.stationExits[0] = static_cast<uint16_t>((ex / 32) | (ey / 32) << 8);
    r.stationHeights[0] = site.street.z;
    r.mechanicStatus = RideMechanicHeading;
    PersonPut(m, gate, gateWay);
    StaffMechanicSend(SpriteOf(m), ride, 0, PersonStateAnswering);
    m.subState = PersonMechanicStepHeading;
    m.jobTimer = 0;
    const Walk w = WalkOf(m, [&] { return m.subState == PersonMechanicStepIntoStation; });
    MapElementRemove(exit);
    PersonStateChange(m, PersonStatePatrolling);
    return w;
}

// A guest who has decided to go home, come off the land beside the street
// tile (out of a ride's exit), until it walks out through the gate.
Walk GuestWalk(Person& g, const Site& site) {
    PersonPut(g, site.street, static_cast<uint8_t>(site.toLand ^ 2));
    PersonStateChange(g, PersonStateWalking);
    g.outsidePark = 0;
    g.personFlags = PersonFlagLeavingPark;
    g.searchTimer = 0xfe;
    g.items = 0;
    return WalkOf(g, [&] { return g.state == PersonStateLeavingPark; });
}

// Paths a player adds: straight runs from (x0, y0) to (x1, y1), tarmac at the streets' height.
struct PathRun {
    int x0, y0, x1, y1;
};

struct WalkCase {
    std::string name;
    uint8_t park;
    std::vector<PathRun> paths;
};

// The stand-in parks as they start (the bonus park as the game installs it),
// and Canyon Rise as players changed it: a spur and a loop of paths beside
// the crossing of its middle street and its third row, where a mechanic
// circled for a month; and a short path off the streets every third tile,
// as a park full of rides has beside its streets.
std::vector<WalkCase> WalkCases() {
    std::vector<WalkCase> cases;
    for (const DatagenScenario& s : DatagenScenarios) cases.push_back({s.name, static_cast<uint8_t>(s.number), {}});
    cases.push_back({DatagenBonusScenario.name, BonusScenarioNumber, {}});
    cases.push_back({"Canyon Rise, a spur and a loop by a crossing", 10, {{58, 74, 58, 78}, {65, 83, 70, 83}, {70, 80, 70, 82}}});
    WalkCase built{"Canyon Rise, built up", 10, {}};
    for (int x = 36; x < 95; x += 3)
        for (int row : {51, 79}) built.paths.push_back(x % 2 ? PathRun{x, row + 1, x, row + 2} : PathRun{x, row - 2, x, row - 1});
    for (int y = 41; y < 94; y += 3)
        if (y < 49 || (y > 53 && y < 77) || y > 81)
            built.paths.push_back(y % 2 ? PathRun{65, y, 66, y} : PathRun{62, y, 63, y});
    cases.push_back(built);
    return cases;
}

TEST(StreetWalks, AMechanicFromTheGateReachesEveryRideSiteAndGuestsFindTheGate) {
    StandInGame game;
    GameFrame();
    ScenarioInstallBonus();
    GameFrame();  // the index takes the bonus park in at the next title frame
    int sites = 0;
    double worst = 0;
    for (const WalkCase& c : WalkCases()) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(HarnessScenarioStart(c.park));
        const ParkEntranceRecord gate = ParkEntranceGet();
        const uint8_t in = gate.direction & 3;
        const int32_t gx = (gate.x & ~31) + Step[in][0], gy = (gate.y & ~31) + Step[in][1];
        const MapElement* inside = PathAhead(gx, gy, gate.z / 4, in);
        ASSERT_NE(inside, nullptr);
        const Spot gatePath{gx, gy, inside->baseHeight};
        gGameState.park.cash = 1000000;
        for (const PathRun& r : c.paths)
            for (int y = std::min(r.y0, r.y1); y <= std::max(r.y0, r.y1); ++y)
                for (int x = std::min(r.x0, r.x1); x <= std::max(r.x0, r.x1); ++x) {
                    FootpathPlaceParams path{static_cast<int16_t>(x * 32), static_cast<int16_t>(y * 32), gatePath.z, 0,
                                             park_player::PathTarmac, 0};
                    ASSERT_NE(GameCommandExecute(GameCommandFootpathPlace, GameCommandFlagApply, &path),
                              GameCommandFailure) << "tile " << x << ", " << y;
                }
        const std::vector<int> shortest = WalkDistances(gatePath);

        StaffHireParams hire{StaffTypeMechanic, static_cast<int16_t>(gx + 16), static_cast<int16_t>(gy + 16),
                             static_cast<int16_t>(gatePath.z * 4), SpriteIndexNone};
        ASSERT_EQ(GameCommandExecute(GameCommandStaffHire, GameCommandFlagApply, &hire), 0);
        Person* mechanic = StaffGet(hire.newSpriteIndex);
        RideCreateParams ride{RideTypeMerryGoRound, 0};
        ASSERT_NE(GameCommandExecute(GameCommandRideCreate, GameCommandFlagApply, &ride), GameCommandFailure);
        Sprite* guest = GuestCreate(static_cast<int16_t>(gx + 16), static_cast<int16_t>(gy + 16),
                                    static_cast<int16_t>(gatePath.z * 4));
        ASSERT_TRUE(mechanic && guest && SpriteAsPerson(*guest));

        int count = 0, lost = 0, guestsLost = 0;
        double mechanicWorst = 0, guestWorst = 0;
        std::string worstAt, lostAt, guestsLostAt;
        for (const Site& site : SitesAt(gatePath.z)) {
            const int walk = shortest[TileOf(site.street.x, site.street.y)];
            if (walk <= 0) continue;
            ++count;
            const std::string at = std::to_string(site.street.x / 32) + "," + std::to_string(site.street.y / 32);
            const Walk m = MechanicWalk(*mechanic, gatePath, in, site, ride.newRide);
            const double ratio = static_cast<double>(m.tiles) / walk;
            if (!m.arrived || ratio > WalkMost) {
                if (lost++ < 10) lostAt += " " + at + (m.arrived ? " (" + std::to_string(ratio) + " times)" : "");
            } else if (ratio > mechanicWorst) {
                mechanicWorst = ratio;
                worstAt = at;
            }
            // Out of the gate: a tile past the path inside it.
            const Walk g = GuestWalk(*SpriteAsPerson(*guest), site);
            if (!g.arrived) {
                if (guestsLost++ < 10) guestsLostAt += " " + at;
            } else {
                guestWorst = std::max(guestWorst, static_cast<double>(g.tiles) / (walk + 1));
            }
        }
        EXPECT_GT(count, 0);
        EXPECT_EQ(lost, 0) << "the mechanic did not reach these in " << WalkMost << " times the shortest walk:" << lostAt;
        EXPECT_EQ(guestsLost, 0) << "a guest going home did not find the gate from these:" << guestsLostAt;
        std::printf("%-46s %4d street tiles by open land; a mechanic walks at worst %.2f times the shortest (to %s), "
                    "a guest going home %.2f\n",
                    c.name.c_str(), count, mechanicWorst, worstAt.c_str(), guestWorst);
        sites += count;
        worst = std::max(worst, mechanicWorst);
    }
    std::printf("%d street tiles in all, the mechanic's worst walk %.2f times the shortest\n", sites, worst);
}

}  // namespace
