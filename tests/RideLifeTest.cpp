// Every ride type's whole life in a shipped stand-in park, one named row a
// type: chosen in the new ride window and built beside a street by the
// scripted player (a stored design, or a short circuit or base laid through
// the track command), its entrance and exit joined to the street by a queue
// line and a path, opened; a game month with the park's guests on it; saved
// and loaded through the game's own files, the block unchanged; demolished
// through its ride window, leaving nothing of it and paying its refund; and
// the park saved again.
#include "tests/Harness.h"
#include "tests/ParkRides.h"
#include "engine/FrameExit.h"
#include "engine/GameStateValidate.h"
#include "engine/SpriteListWalk.h"
#include "park/Finance.h"
#include "people/PersonStates.h"
#include "render/ImageIds.h"
#include "rides/RideWindow.h"
#include "rides/VehicleRecord.h"
#include "world/Entrance.h"
#include <cstring>
#include <set>
#include <vector>
#include <string>

namespace {

using namespace park_player;

// Riverbend Park: open rides and stalls, and guests who have used them.
constexpr uint8_t ParkSlot = 3;
constexpr int MonthsForAFirstCustomer = 3;

struct RideLifeCase {
    const char* name;
    uint8_t type;
    const char* design = nullptr;  // the stored design placed from the list; else built from the type's plan
    uint8_t park = ParkSlot;       // the scenario it is built in
    int months = MonthsForAFirstCustomer;  // how long its first customer may take
};

const RideLifeCase Cases[] = {
    {"WoodenCoaster", RideTypeWoodenCoaster, "Wooden Ring.TD4"},
    {"StandUpSteelCoaster", RideTypeStandUpSteelCoaster, nullptr},
    {"SuspendedCoaster", RideTypeSuspendedCoaster, nullptr},
    {"InvertedCoaster", RideTypeInvertedCoaster, nullptr},
    {"SteelMiniCoaster", RideTypeSteelMiniCoaster, nullptr},
    {"MiniatureRailroad", RideTypeMiniatureRailroad, nullptr},
    {"Monorail", RideTypeMonorail, nullptr},
    {"SuspendedSingleRailCoaster", RideTypeSuspendedSingleRailCoaster, nullptr},
    {"BoatHire", RideTypeBoatHire, nullptr},
    {"WoodenCrazyRodentCoaster", RideTypeWoodenCrazyRodentCoaster, nullptr},
    {"SingleRailCoaster", RideTypeSingleRailCoaster, nullptr},
    {"CarRide", RideTypeCarRide, nullptr},
    {"WhoaBelly", RideTypeWhoaBelly, nullptr},
    {"BobsledCoaster", RideTypeBobsledCoaster, nullptr},
    {"ObservationTower", RideTypeObservationTower, nullptr},
    {"SteelCoaster", RideTypeSteelCoaster, nullptr},
    {"WaterSlide", RideTypeWaterSlide, nullptr},
    // Its ring needs more room beside a street than Riverbend Park has.
    {"MineTrainCoaster", RideTypeMineTrainCoaster, "Mine Train Run.TD4", 0},
    {"Chairlift", RideTypeChairlift, nullptr},
    {"SteelCorkscrewCoaster", RideTypeSteelCorkscrewCoaster, nullptr},
    {"Maze", RideTypeMaze, "Hedge Maze.TD4"},
    {"SpiralSlide", RideTypeSpiralSlide, nullptr},
    {"GoKarts", RideTypeGoKarts, nullptr},
    {"LogFlume", RideTypeLogFlume, nullptr},
    {"RiverRapids", RideTypeRiverRapids, nullptr},
    {"BumperCars", RideTypeBumperCars, nullptr},
    {"SwingingShip", RideTypeSwingingShip, nullptr},
    {"SwingingInverterShip", RideTypeSwingingInverterShip, nullptr},
    {"IceCreamStall", RideTypeIceCreamStall, nullptr},
    {"FriesStall", RideTypeFriesStall, nullptr},
    {"DrinkStall", RideTypeDrinkStall, nullptr},
    {"CottonCandyStall", RideTypeCottonCandyStall, nullptr},
    {"BurgerBar", RideTypeBurgerBar, nullptr},
    {"MerryGoRound", RideTypeMerryGoRound, nullptr},
    // A balloon is bought on a whim, by a happy guest who has had three
    // rides: a park of many rides, and months for the whim to come.
    {"BalloonStall", RideTypeBalloonStall, nullptr, 8, 8},
    {"InformationKiosk", RideTypeInformationKiosk, nullptr},
    // Guests need a bathroom after eating and drinking: a park with food
    // and drink stalls.
    {"Bathroom", RideTypeBathroom, nullptr, 15},
    {"FerrisWheel", RideTypeFerrisWheel, nullptr},
    {"MotionSimulator", RideTypeMotionSimulator, nullptr},
    {"Cinema3D", RideTypeCinema3D, nullptr},
    {"Gravitron", RideTypeGravitron, nullptr},
    {"SpaceRings", RideTypeSpaceRings, nullptr},
    {"ReverseWhoaBellyCoaster", RideTypeReverseWhoaBellyCoaster, nullptr},
    {"SouvenirStall", RideTypeSouvenirStall, nullptr},
    {"VerticalCoaster", RideTypeVerticalCoaster, nullptr},
    {"PizzaStall", RideTypePizzaStall, nullptr},
    {"ScrambledEggs", RideTypeScrambledEggs, nullptr},
    {"HauntedHouse", RideTypeHauntedHouse, nullptr},
    {"PopcornStall", RideTypePopcornStall, nullptr},
};
static_assert(std::size(Cases) == RideTypeCount, "one row per ride type");


// What of the ride stands anywhere: its track, maze tiles, entrances and
// exits, queue tiles still tied to it, cars and persons on or at it.
std::string RideLeftovers(uint8_t ride) {
    std::string left;
    for (int ty = 0; ty < MapSize; ++ty)
        for (int tx = 0; tx < MapSize; ++tx)
            for (const MapElement* e = MapGetTileElements(tx * 32, ty * 32); e; ++e) {
                const char* what = nullptr;
                if (TrackElementIs(*e) && TrackElementRideGet(*e) == ride) what = "track";
                if (EntranceIs(*e) && EntranceKindGet(*e) != EntranceKindPark && EntranceRideGet(*e) == ride)
                    what = "entrance or exit";
                if (PathIs(*e) && PathIsQueue(*e) && PathRideGet(*e) == ride) what = "queue tied to it";
                if (what) left += std::string(what) + " at " + std::to_string(tx) + "," + std::to_string(ty) + "; ";
                if (MapElementRunEnds(e)) break;
            }
    for (const Sprite& s : gGameState.sprites) {
        if (const Vehicle* car = SpriteAsVehicle(s); car && s.listId != SpriteListFree && car->ride == ride)
            left += "a car; ";
    }
    for (const Person& p : PersonsWalk()) {
        const bool riding = p.state == PersonStateQueuing || p.state == PersonStateEnteringRide ||
                            p.state == PersonStateOnRide || p.state == PersonStateLeavingRide ||
                            p.state == PersonStateInRideArea;
        if ((riding && p.currentRide == ride) || (p.personKind == PersonKindGuest && p.targetRide == ride))
            left += "a guest at it; ";
    }
    return left;
}

// A widget of a window by the text or tooltip it shows.
int WidgetShowing(const Window& w, uint32_t content, uint16_t tip) {
    for (int i = 0; w.widgets[i].type != WidgetListEnd; ++i)
        if (w.widgets[i].content == content || w.widgets[i].tooltip == tip) return i;
    return -1;
}

// Those who used the ride: the customers who have left it, the boardings
// of its recent periods and the riders on it now.
int Customers(uint8_t ride) {
    const Ride& r = gGameState.rides[ride];
    int n = static_cast<int>(r.totalCustomers) + r.periodCustomers;
    for (uint16_t period : r.customerHistory) n += period;
    for (const Person& g : PersonsWalk())
        n += g.currentRide == ride && (g.state == PersonStateOnRide || g.state == PersonStateInRideArea ||
                                       g.state == PersonStateLeavingRide);
    return n;
}

class RideLife : public ::testing::TestWithParam<RideLifeCase> {};

TEST_P(RideLife, BuiltRiddenSavedLoadedAndDemolished) {
    const RideLifeCase& c = GetParam();
    StandInGame game;
    Player player;
    ASSERT_NO_FATAL_FAILURE(ParkStartAMonthAgo(c.park, player));
    RideBuilt built;
    ASSERT_TRUE(RideBuildBesideStreet(player, c.type, c.design, built)) << player.failure;
    const uint8_t ride = built.ride;
    ASSERT_EQ(RideGetType(ride), c.type);
    ASSERT_EQ(gGameState.rides[ride].status, RideStatusOpen);

    // A month of the park's own ticks: its guests find the ride and use it.
    // What few guests want (souvenirs, a bathroom, a gentle train) may take
    // another month or two to find its first customer.
    int months = 0;
    do {
        MonthRun();
        ++months;
    } while (Customers(ride) == 0 && months < c.months);
    const Ride& r = gGameState.rides[ride];
    EXPECT_GT(Customers(ride), 0) << "nobody used it in " << months << " months: " << gGameState.park.guestsInPark
                                  << " guests, ride status " << +r.status << ", flags 0x" << std::hex << r.flags;
    ::testing::Test::RecordProperty("customers", Customers(ride));
    ::testing::Test::RecordProperty("months", months);

    // Saved and loaded through the game's files: the very block again.
    const std::string path = game.install.dir / "Saved Games/RIDE.SV4";
    std::snprintf(gLoadSaveFileName, sizeof gLoadSaveFileName, "%s", path.c_str());
    ASSERT_TRUE(GameSave()) << GameStateRefusal();
    static GameState saved;
    std::memcpy(&saved, &gGameState, sizeof saved);
    ASSERT_TRUE(HarnessLoadEndsFrame()) << GameStateRefusal();
    for (size_t at = 0; at < sizeof saved; ++at)
        if (reinterpret_cast<const uint8_t*>(&saved)[at] != reinterpret_cast<const uint8_t*>(&gGameState)[at]) {
            ADD_FAILURE() << "the loaded block differs first at offset " << at;
            break;
        }

    // Demolished through its ride window's button and the question after.
    const int32_t cash = gGameState.park.cash;
    RideWindowOpen(ride);
    Window* window = WindowFindByClass(WindowClassRide, ride);
    ASSERT_NE(window, nullptr);
    const int demolish = WidgetShowing(*window, ImageButtonRideDemolish, TipDemolishRide);
    ASSERT_GE(demolish, 0);
    WidgetPress(*window, demolish);
    Window* question = WindowFindByClass(WindowClassDemolishRide, ride);
    ASSERT_NE(question, nullptr);
    const int yes = WidgetShowing(*question, StringDemolish, TipDemolishRide);
    ASSERT_GE(yes, 0);
    WidgetPress(*question, yes);
    EXPECT_EQ(RideGetType(ride), RideTypeNone);
    EXPECT_EQ(RideLeftovers(ride), "");
    // The track comes back at 70% of its price once the ride has opened; a
    // maze's tiles are filled in again, which costs and refunds nothing.
    const int32_t refund = c.type == RideTypeMaze ? 0 : built.trackSpend / 10 * 7;
    EXPECT_EQ(gGameState.park.cash - cash, refund) << "built for " << built.trackSpend;
    EXPECT_TRUE(GameSave()) << GameStateRefusal();
}

INSTANTIATE_TEST_SUITE_P(EveryType, RideLife, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<RideLifeCase>& info) { return info.param.name; });

// The stored hedge maze beside a street of the first park: its guests go in
// at the entrance, wander its tiles and come out by the exit onto its path.
TEST(RideLifeMaze, GuestsWalkTheMazeAndLeaveByItsExit) {
    StandInGame game;
    Player player;
    ASSERT_NO_FATAL_FAILURE(ParkStartAMonthAgo(0, player));
    RideBuilt built;
    ASSERT_TRUE(RideBuildBesideStreet(player, RideTypeMaze, "Hedge Maze.TD4", built)) << player.failure;
    Tile out{-1, -1};
    for (const GateLine& g : built.gates)
        if (g.exit) out = g.path.front();
    ASSERT_GE(out.x, 0);
    int entered = 0;
    const int through = MazeWalkersThrough(built.ride, out, entered);
    EXPECT_GT(entered, 0);
    EXPECT_GT(through, 0) << "nobody came through the maze in a month";
}

}  // namespace
