// Mechanics in a shipped stand-in park, hired and placed as a player does
// (the staff list, the pick-up tool, the patrol-area tool): the coaster breaks
// down in each way a coaster can, the mechanic answers the call, fixes it and
// the trains run again; the inspection timer calls him at the set interval;
// in every park one from the gate mends a ride on the farthest site.
#include <gtest/gtest.h>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include "tests/GameDriver.h"
#include "tests/ParkRides.h"
#include "engine/Date.h"
#include "engine/GameCommand.h"
#include "engine/GameState.h"
#include "engine/MapElement.h"
#include "engine/MapElementStore.h"
#include "engine/SpriteStore.h"
#include "people/Person.h"
#include "people/PersonStates.h"
#include "people/Staff.h"
#include "people/StaffCommands.h"
#include "rides/Ride.h"
#include "rides/RideCommands.h"
#include "rides/RideUpdate.h"
#include "rides/VehicleRecord.h"
#include "engine/RideRecord.h"
#include "render/Viewport.h"
#include "ui/MainWindows.h"
#include "ui/Tool.h"
#include "ui/Window.h"
#include "world/LandOwnership.h"
#include "world/News.h"
#include "world/ParkFlags.h"
#include "engine/StringIds.h"

namespace {

constexpr uint8_t Coaster = 0;
constexpr uint16_t Faults = RideFlagBreakdownPending | RideFlagBrokenDown | RideFlagInspectionDue;
constexpr int StaffListMechanicsTab = 5, StaffListHire = 11;
constexpr int StaffWindowPatrol = 12;
constexpr int16_t Step[4][2] = {{-32, 0}, {0, 32}, {32, 0}, {0, -32}};  // one tile in each direction

// The footpath element on the tile (tile origin), or none.
const MapElement* PathOn(int32_t x, int32_t y) {
    const MapElement* path = nullptr;
    for (MapElement* e = MapGetTileElements(x, y); e; ++e) {
        if (MapElementTypeOf(*e) == MapElementTypePath) path = e;
        if (MapElementRunEnds(e)) break;
    }
    return path;
}
// The path tile just inside the park entrance (tile origin).
void GatePath(int32_t& x, int32_t& y) {
    const ParkEntranceRecord gate = ParkEntranceGet();
    ASSERT_NE(gate.x, SpriteLocationNull);
    for (uint8_t d = 0; d < 4; ++d) {
        const int32_t nx = (gate.x & ~31) + Step[d][0], ny = (gate.y & ~31) + Step[d][1];
        const MapElement* path = PathOn(nx, ny);
        if (path && LandCheckConstructionRights(nx, ny, path->baseHeight * 4)) {
            x = nx;
            y = ny;
            return;
        }
    }
    FAIL() << "no path inside the park gate";
}

class MechanicPark : public GameDriver {
protected:
    static Ride& TheCoaster() { return gGameState.rides[Coaster]; }

    // The path tile in front of the coaster's exit (tile origin).
    static void ExitPath(int32_t& x, int32_t& y) {
        const Ride& coaster = TheCoaster();
        ASSERT_NE(coaster.stationExits[0], RideTileNone);
        x = (coaster.stationExits[0] & 0xff) * 32;
        y = (coaster.stationExits[0] >> 8) * 32;
        for (MapElement* e = MapGetTileElements(x, y);; ++e) {
            if (MapElementTypeOf(*e) == MapElementTypeEntrance) {
                x -= Step[MapElementDirectionOf(*e)][0];
                y -= Step[MapElementDirectionOf(*e)][1];
                return;
            }
            ASSERT_FALSE(MapElementRunEnds(e)) << "no exit element";
        }
    }
    // Centres the main view on the tile's footpath; the screen point where
    // a carried figure's feet stand on it.
    static ViewPoint PointerOver(int32_t x, int32_t y) {
        const MapElement* path = PathOn(x, y);
        EXPECT_NE(path, nullptr);
        const int32_t z = path ? path->baseHeight * 4 : 0;
        Window* main = MainView();
        EXPECT_TRUE(main && main->viewport);
        Viewport& vp = *main->viewport;
        const ViewPoint centre = ViewportCentreOn(vp, x + 16, y + 16, z);
        vp.viewX = main->viewTargetX = static_cast<int16_t>(centre.x);
        vp.viewY = main->viewTargetY = static_cast<int16_t>(centre.y);
        Frames(1);
        const ViewPoint v = ViewProject(x + 16, y + 16, z, gViewRotation);
        return {vp.screenX + ((v.x - vp.viewX) >> vp.zoom), vp.screenY + ((v.y - vp.viewY) >> vp.zoom) - 16};
    }
    // Hires a mechanic from the staff list and puts him on the path tile
    // with the pick-up tool that comes with the hire.
    static Person* HireMechanicOn(int32_t x, int32_t y) {
        ClickToolbarButton(TopToolbarStaff);
        Window* list = WindowFindByClass(WindowClassStaffList, 0);
        EXPECT_NE(list, nullptr);
        if (!list) return nullptr;
        ClickWidget(*list, StaffListMechanicsTab);
        ClickWidget(*WindowFindByClass(WindowClassStaffList, 0), StaffListHire);
        Person* mechanic = nullptr;
        for (uint16_t i = SpriteListHead(SpriteListPersons); i != SpriteIndexNone; i = gGameState.sprites[i].next) {
            Person* p = SpriteAsPerson(gGameState.sprites[i]);
            if (p && p->personKind == PersonKindStaff && p->staffType == StaffTypeMechanic) mechanic = p;
        }
        EXPECT_NE(mechanic, nullptr);
        if (!mechanic) return nullptr;
        const ViewPoint at = PointerOver(x, y);
        Frame(at.x, at.y);
        Click(at.x, at.y);
        EXPECT_EQ(mechanic->x, x + 16) << "placed on the path";
        EXPECT_EQ(mechanic->y, y + 16);
        return mechanic;
    }
    // With the staff window's patrol tool, the 4 x 4 block of the tile.
    static void PatrolBlockAdd(const Person& mechanic, int32_t x, int32_t y) {
        Window* own = WindowFindByClass(WindowClassPerson, mechanic.index);
        ASSERT_NE(own, nullptr);
        ClickWidget(*own, StaffWindowPatrol);
        ASSERT_TRUE(gInputFlags & InputFlagToolActive);
        const ViewPoint at = PointerOver(x, y);
        Click(at.x, at.y + 16);
        ToolCancel();
        ASSERT_TRUE(StaffIsInPatrolArea(SpriteOf(mechanic), x + 16, y + 16));
    }
    static void CloseWindows() {
        WindowCloseByClass(WindowClassPerson, 0xffff);
        WindowCloseByClass(WindowClassStaffList, 0);
    }
    // Some train of the coaster is out of its station.
    static bool TrainRunning() {
        const Ride& coaster = TheCoaster();
        for (int t = 0; t < coaster.trainCount && t < RideTrainSlotCount; ++t) {
            const Vehicle* head = VehicleGet(coaster.trainHeads[t]);
            if (head && head->status == VehicleStatusTravelling) return true;
        }
        return false;
    }
};

struct BreakdownCase {
    const char* name;
    uint8_t type;
    bool fromGate;   // placed inside the park gate, else beside the exit
    bool patrol;     // a patrol area covering the exit and where he stands
};

// Each breakdown a coaster can have; the mechanic placed beside the exit or
// inside the park gate, across the park, with and without a patrol area.
const BreakdownCase BreakdownCases[] = {
    {"safety cut-out, beside the exit", BreakdownSafetyCutOut, false, false},
    {"restraints stuck closed, beside the exit", BreakdownRestraintsStuckClosed, false, false},
    {"restraints stuck open, from the gate", BreakdownRestraintsStuckOpen, true, false},
    {"vehicle malfunction, patrolling the exit", BreakdownVehicleMalfunction, false, true},
    {"station brakes, from the gate", BreakdownStationBrakesFailure, true, false},
};

}  // namespace
namespace {

// Whether a news item in the queue or the archive reads as the text says.
bool NewsHas(const char* words) {
    for (int i = 0; i < NewsQueueCount; ++i)
        if (NewsQueueItem(i).type != NewsTypeNone && std::strstr(NewsQueueItem(i).text, words)) return true;
    for (int i = 0; i < NewsArchiveCount; ++i)
        if (NewsArchiveItem(i).type != NewsTypeNone && std::strstr(NewsArchiveItem(i).text, words)) return true;
    return false;
}

class MechanicBreakdown : public MechanicPark, public ::testing::WithParamInterface<BreakdownCase> {};

// The breakdown takes effect (with its news), the ride calls, the mechanic
// comes, fixes it and goes back on patrol, and a train leaves the station.
TEST_P(MechanicBreakdown, IsFixedAndTheTrainsRunAgain) {
    const BreakdownCase& c = GetParam();
    int32_t ex = 0, ey = 0;
    ExitPath(ex, ey);
    int32_t px = ex, py = ey;
    if (c.fromGate) GatePath(px, py);
    Person* mechanic = HireMechanicOn(px, py);
    ASSERT_NE(mechanic, nullptr);
    if (c.patrol) PatrolBlockAdd(*mechanic, ex, ey);
    CloseWindows();

    Ride& coaster = TheCoaster();
    ASSERT_EQ(coaster.status, RideStatusOpen);
    ASSERT_TRUE(RideTypeBreakdownMask[coaster.type] & (1u << c.type));
    StandInGame::FramesUntil(200, [] { return TrainRunning(); });
    RideStartBreakdown(Coaster, c.type);
    const uint32_t start = gGameState.scenarioTicks;
    bool inEffect = false, sent = false;
    uint32_t effectTicks = 0;
    StandInGame::FramesUntil(5000, [&] {
        if (!inEffect && (coaster.flags & RideFlagBrokenDown)) {
            inEffect = true;
            effectTicks = gGameState.scenarioTicks - start;
        }
        sent = sent || coaster.mechanicStatus == RideMechanicHeading;
        return inEffect && !(coaster.flags & Faults);
    });
    const uint32_t ticks = gGameState.scenarioTicks - start;
    ASSERT_TRUE(inEffect);
    EXPECT_TRUE(NewsHas("has broken down")) << "the breakdown is told when it takes effect";
    EXPECT_EQ(coaster.lastBreakdownType, c.type);
    EXPECT_TRUE(sent);
    EXPECT_FALSE(coaster.flags & Faults) << "still broken after " << ticks << " ticks, the mechanic in state "
                                         << int(mechanic->state) << " at " << mechanic->x << "," << mechanic->y;
    EXPECT_EQ(mechanic->spentOnEntry, 1) << "rides fixed";
    // Four game minutes beside the ride, eight from across the park.
    EXPECT_LT(ticks - effectTicks, c.fromGate ? 8u * 2048 : 4u * 2048) << "fixed in time";

    EXPECT_LT(StandInGame::FramesUntil(1500, [] { return TrainRunning(); }), 1500) << "a train leaves again";
    EXPECT_EQ(mechanic->state, PersonStatePatrolling) << "back on patrol";
    if (c.patrol) {
        EXPECT_TRUE(StaffIsInPatrolArea(SpriteOf(*mechanic), mechanic->x, mechanic->y));
    }
}

// The inspection interval set in the ride window's drop-down (10 minutes):
// the timer asks for an inspection when it comes round, the mechanic without
// a patrol area answers from across the park, the timer starts again; and
// again a mechanic held to a patrol area round the exit.
TEST_F(MechanicPark, InspectsAtTheSetInterval) {
    int32_t ex = 0, ey = 0, gx = 0, gy = 0;
    ExitPath(ex, ey);
    GatePath(gx, gy);
    Ride& coaster = TheCoaster();
    constexpr uint8_t TenMinutes = 0;
    RideSetOperatingSettingParams setting{Coaster, RideSettingInspectionInterval, TenMinutes};
    ASSERT_NE(GameCommandExecute(GameCommandRideSetOperatingSetting, GameCommandFlagApply, &setting), GameCommandFailure);
    coaster.reliability = 0x6400;  // no breakdown in the way
    for (bool patrol : {false, true}) {
        SCOPED_TRACE(patrol ? "patrol area round the exit" : "no patrol area");
        Person* mechanic = HireMechanicOn(patrol ? ex : gx, patrol ? ey : gy);
        ASSERT_NE(mechanic, nullptr);
        if (patrol) PatrolBlockAdd(*mechanic, ex, ey);
        CloseWindows();
        // Nine minutes gone: the tenth ends at the next 2048-tick step.
        coaster.timeSinceInspection = InspectionIntervalTable[TenMinutes] - 1;
        const uint32_t start = gGameState.scenarioTicks;
        const uint32_t due = (start | 2047) + 1;
        bool asked = false, sent = false;
        StandInGame::FramesUntil(4000, [&] {
            if (!asked && (coaster.flags & RideFlagInspectionDue)) {
                asked = true;
                EXPECT_LE(gGameState.scenarioTicks - due, 4u) << "due at the step that makes ten minutes";
            }
            sent = sent || (asked && coaster.mechanicStatus == RideMechanicHeading);
            return asked && !(coaster.flags & RideFlagInspectionDue);
        });
        EXPECT_TRUE(asked);
        EXPECT_TRUE(sent);
        EXPECT_FALSE(coaster.flags & RideFlagInspectionDue)
            << "still due, the mechanic in state " << int(mechanic->state) << " at " << mechanic->x << ","
            << mechanic->y;
        EXPECT_EQ(mechanic->spentOnRides, 1) << "rides inspected";
        EXPECT_EQ(coaster.timeSinceInspection, 0);
        StandInGame::FramesUntil(400, [&] { return mechanic->state == PersonStatePatrolling; });
        EXPECT_EQ(mechanic->state, PersonStatePatrolling);
        // Out of the way of the next case.
        StaffFireParams fire{mechanic->index};
        ASSERT_EQ(GameCommandExecute(GameCommandStaffFire, GameCommandFlagApply, &fire), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Coaster, MechanicBreakdown, ::testing::ValuesIn(BreakdownCases),
                         [](const ::testing::TestParamInfo<BreakdownCase>& info) {
                             std::string name;
                             for (const char* s = info.param.name; *s; ++s)
                                 if (std::isalnum(static_cast<unsigned char>(*s))) name += *s;
                             return name;
                         });

}  // namespace

namespace {

// Every stand-in park: a mechanic hired inside the park gate reaches each
// pre-built ride that breaks down and fixes it. The others run without
// breakdowns, so that no other call takes him away.
TEST(MechanicStandInParks, OneFromTheGateFixesEveryRide) {
    StandInGame game;
    GameFrame();
    constexpr uint8_t AtOnce[] = {BreakdownSafetyCutOut, BreakdownControlFailure, BreakdownStationBrakesFailure};
    int fixes = 0;
    for (const DatagenScenario& park : DatagenScenarios) {
        for (uint8_t r = 0; r < RideCount; ++r) {
            ASSERT_TRUE(HarnessScenarioStart(static_cast<uint8_t>(park.number))) << park.name;
            Ride& ride = gGameState.rides[r];
            if (ride.type >= RideTypeCount) continue;
            // A breakdown that shows at once, without riders.
            int type = -1;
            for (uint8_t t : AtOnce)
                if (type < 0 && (RideTypeBreakdownMask[ride.type] & (1u << t))) type = t;
            if (type < 0) continue;
            SCOPED_TRACE(std::string(park.name) + ", ride " + std::to_string(r));
            for (Ride& other : gGameState.rides) other.reliability = 0x6400;
            int32_t gx = -1, gy = -1;
            GatePath(gx, gy);
            ASSERT_GE(gx, 0);
            StaffHireParams hire{StaffTypeMechanic, static_cast<int16_t>(gx + 16), static_cast<int16_t>(gy + 16),
                                 static_cast<int16_t>(PathOn(gx, gy)->baseHeight * 4), SpriteIndexNone};
            ASSERT_EQ(GameCommandExecute(GameCommandStaffHire, GameCommandFlagApply, &hire), 0);
            const Person* mechanic = StaffGet(hire.newSpriteIndex);
            ASSERT_NE(mechanic, nullptr);
            RideStartBreakdown(r, static_cast<uint8_t>(type));
            const uint32_t start = gGameState.scenarioTicks;
            // Eight game minutes from across the park.
            StandInGame::FramesUntil(8 * 2048 / 4, [&] { return !(ride.flags & Faults); });
            EXPECT_FALSE(ride.flags & Faults) << "still broken after " << gGameState.scenarioTicks - start
                                              << " ticks, the mechanic in state " << int(mechanic->state) << " on tile "
                                              << mechanic->x / 32 << "," << mechanic->y / 32;
            fixes += mechanic->spentOnEntry;
        }
    }
    EXPECT_GT(fixes, 0);
}

}  // namespace

namespace {

// Every stand-in park: a spiral slide a player builds on the site farthest
// from the gate, opened, and one mechanic hired from the staff list and put
// down on the path inside the gate. The slide's safety cut-out calls him
// across the park; he mends it within 14 game days. The other rides run
// without breakdowns and have just been inspected, so that no other call
// takes him away.
TEST_F(MechanicPark, OneFromTheGateMendsARideOnTheFarthestSiteOfEveryPark) {
    constexpr int Days = 14;
    for (const DatagenScenario& park : DatagenScenarios) {
        SCOPED_TRACE(park.name);
        ASSERT_TRUE(HarnessScenarioStart(static_cast<uint8_t>(park.number)));
        Frames(1);
        park_player::Player player;
        ASSERT_TRUE(player.Begin());
        gGameState.park.cash = 1000000;
        park_player::RideTypeInvent(RideTypeSpiralSlide);
        ASSERT_TRUE(park_player::NewRideChoose(player, RideTypeSpiralSlide)) << player.failure;
        park_player::RideBuilt slide;
        const DatagenTrackPlan base = DatagenTrackPlanOf(RideTypeSpiralSlide, park_player::CircuitStationPieces);
        ASSERT_TRUE(park_player::HandTrackBuild(player, RideTypeSpiralSlide, base, slide, true)) << player.failure;
        RideSetStatusParams open{slide.ride, RideStatusOpen};
        ASSERT_NE(GameCommandExecute(GameCommandRideSetStatus, GameCommandFlagApply, &open), GameCommandFailure);
        for (Ride& r : gGameState.rides) {
            r.reliability = 0x6400;
            r.timeSinceInspection = 0;
        }
        int32_t gx = 0, gy = 0;
        GatePath(gx, gy);
        Person* mechanic = HireMechanicOn(gx, gy);
        ASSERT_NE(mechanic, nullptr);
        CloseWindows();

        Ride& ride = gGameState.rides[slide.ride];
        RideStartBreakdown(slide.ride, BreakdownSafetyCutOut);
        int days = 0;
        for (int day = DateDayOfMonth(gGameState.date.months, gGameState.date.fraction);
             days < Days && (ride.flags & Faults);) {
            GameTick();
            const int now = DateDayOfMonth(gGameState.date.months, gGameState.date.fraction);
            days += now != day;
            day = now;
        }
        const park_player::Tile site = slide.gates.empty() ? park_player::Tile{} : slide.gates.back().gate;
        EXPECT_FALSE(ride.flags & Faults) << "the slide at tile " << site.x << ", " << site.y
                                          << " still broken, the mechanic in state " << int(mechanic->state)
                                          << " on tile " << mechanic->x / 32 << ", " << mechanic->y / 32;
        EXPECT_EQ(mechanic->spentOnEntry, 1) << "rides fixed";
        if (!(ride.flags & Faults))
            std::printf("%-20s the slide at tile %d, %d mended on day %d\n", park.name, site.x, site.y, days);
    }
}

}  // namespace
