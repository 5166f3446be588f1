// Coasters a player builds by hand in Lakeside Meadow: a custom design
// chosen in the new ride window, a station, left curves and straights laid
// piece by piece with the construction window's buttons into a closed
// circuit, an entrance and exit with their queue and path to a street, and
// the ride opened with the trains the game chose (or a count set in the
// ride's vehicle settings). Every train must leave the station and come
// round again within a game month.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "tests/Harness.h"
#include "tests/ParkRides.h"
#include "game/GameFrame.h"
#include "rides/ConstructionWindow.h"
#include "rides/Track.h"
#include "rides/VehicleRecord.h"

namespace {
using namespace park_player;

constexpr int WidgetLeftCurveSmall = 7, WidgetLeftCurve = 8, WidgetStraight = 9, WidgetConstruct = 23;
constexpr int DesignListRows = 3;    // the design list's scrolled list
constexpr int TicksPerMonth = 16384;
constexpr int Months = 2;

struct HandCircuit {
    const char* name;
    uint8_t type;
    int stationTiles;  // the station, straight on from the first piece
    int sideStraights;  // level track after the station (the far side as long as both)
    int endStraights;   // level track between the two curves at each end
    uint8_t curve;      // LeftCurve or LeftCurveSmall
    uint8_t trains;     // asked for in the ride's vehicle settings; 0: as the game chose
    uint8_t running;    // the trains that then run
};

const HandCircuit Cases[] = {
    // As a player built it: a two-tile station; the game chose two 'ladybird' trains.
    {"MiniTwoTileStationGameTrains", RideTypeSteelMiniCoaster, 2, 0, 1, TrackLeftCurve, 0, 2},
    {"MiniTwoTileStationOneTrain", RideTypeSteelMiniCoaster, 2, 0, 1, TrackLeftCurve, 1, 1},
    {"MiniFourTileStationGameTrains", RideTypeSteelMiniCoaster, 4, 1, 1, TrackLeftCurve, 0, 5},
    {"MiniFourTileStationThreeTrains", RideTypeSteelMiniCoaster, 4, 1, 1, TrackLeftCurve, 3, 3},
    {"RodentTwoTileStationGameTrains", RideTypeWoodenCrazyRodentCoaster, 2, 1, 0, TrackLeftCurveSmall, 0, 3},
    {"RodentTwoTileStationTwoTrains", RideTypeWoodenCrazyRodentCoaster, 2, 1, 0, TrackLeftCurveSmall, 2, 2},
    {"SteelThreeTileStationGameTrains", RideTypeSteelCoaster, 3, 1, 1, TrackLeftCurve, 0, 2},
    {"SteelFourTileStationGameTrains", RideTypeSteelCoaster, 4, 0, 1, TrackLeftCurve, 0, 2},
};

void PrintTo(const HandCircuit& c, std::ostream* out) { *out << c.name; }

// The pieces in the order they are laid: station, straights, then four left
// turns with straights between that bring the track back to the station.
DatagenTrackPlan CircuitOf(const HandCircuit& c) {
    DatagenTrackPlan plan;
    std::vector<uint8_t>& p = plan.pieces;
    p.assign(static_cast<size_t>(c.stationTiles), TrackStationFront);
    p.insert(p.end(), static_cast<size_t>(c.sideStraights), TrackLevel);
    for (int side = 0; side < 2; ++side) {
        p.push_back(c.curve);
        p.insert(p.end(), static_cast<size_t>(c.endStraights), TrackLevel);
        p.push_back(c.curve);
        const int along = side == 0 ? c.stationTiles + c.sideStraights : 0;
        p.insert(p.end(), static_cast<size_t>(along), TrackLevel);
    }
    return plan;
}

class HandBuiltTrains : public ::testing::TestWithParam<HandCircuit> {
protected:
    StandInGame game;
    Player player;

    void SetUp() override {
        GameFrame();
        ASSERT_TRUE(HarnessScenarioStart(0));  // Lakeside Meadow
        ASSERT_TRUE(player.Begin());
        gGameState.park.cash = 1000000;
    }

    static Window* Construction() { return WindowFindByClass(WindowClassConstruction, 0); }
    static void Press(int widget) {
        Window* w = Construction();
        ASSERT_NE(w, nullptr);
        WindowEventArgs a{};
        a.widget = static_cast<int16_t>(widget);
        WindowEventSend(*w, WindowEventMouseUp, a);
    }
    static int TrackPieces(uint8_t ride) {
        int n = 0;
        for (int i = 0; i < ElementPoolSize; ++i) {
            const MapElement& e = gGameState.elementPool[i];
            if (e.typeDirection == 0xFF && e.flags == 0xFF) continue;
            if (TrackElementIs(e) && TrackElementRideGet(e) == ride && !MapElementIsGhost(e) &&
                TrackElementTileIndexGet(e) == 0)
                ++n;
        }
        return n;
    }

    // The circuit laid through the construction window of a new custom
    // design, the window closed, the entrance and exit placed beside the
    // station on the side away from the ring.
    uint8_t Build(const HandCircuit& c) {
        const DatagenTrackPlan plan = CircuitOf(c);
        const TrackJoint end = DatagenTrackFollow({0, 0, 0, 0}, plan.pieces);
        EXPECT_TRUE(end.x == 0 && end.y == 0 && end.direction == 0) << "the plan does not close";
        // The ring turns left: the gates stand on the right of the station.
        const auto shapeOf = [&](uint8_t d) {
            RideShape shape = PlanShape(plan, d);
            shape.gates.clear();
            for (int k = 0; k < c.stationTiles; k += c.stationTiles - 1)
                shape.track.push_back(Plus(Plus({0, 0}, d, k), (d + 1) & 3));
            return shape;
        };
        RideSite site;
        if (!RideSiteFind(player, c.type, shapeOf, site)) {
            ADD_FAILURE() << "no site for the circuit";
            return 0xFF;
        }
        EXPECT_TRUE(SiteClear(player, site)) << player.failure;
        EXPECT_TRUE(NewRideChoose(player, c.type)) << player.failure;
        if (Window* list = WindowFindByClass(WindowClassTrackDesignList, 0)) {
            WindowEventArgs a{};  // the list's first row: "Build custom design"
            a.widget = DesignListRows;
            a.y = 4;
            WindowEventSend(*list, WindowEventScrollMouseDown, a);
        }
        if (Construction() == nullptr) {
            ADD_FAILURE() << "no construction window";
            return 0xFF;
        }
        const uint8_t ride = gTrackConstruction.ride;
        gTrackConstruction.direction = site.direction;
        if (!ConstructionPlaceFirstPiece(site.start.x * 32, site.start.y * 32)) {
            ADD_FAILURE() << "the first piece (error text " << gGameCommandErrorText << ")";
            return 0xFF;
        }
        EXPECT_EQ(gTrackConstruction.z, player.height * 4);
        for (size_t i = 1; i < plan.pieces.size(); ++i) {
            const uint8_t piece = plan.pieces[i];
            if (piece == TrackLevel) Press(WidgetStraight);
            if (piece == TrackLeftCurve) Press(WidgetLeftCurve);
            if (piece == TrackLeftCurveSmall) Press(WidgetLeftCurveSmall);
            // A station piece: the window offers another after a station.
            if (piece == TrackStationFront) {
                EXPECT_EQ(gTrackConstruction.curve, CurveSpecial + TrackStationFront);
            }
            Press(WidgetConstruct);
            EXPECT_EQ(TrackPieces(ride), static_cast<int>(i + 1)) << "piece " << i << " (error text " << gGameCommandErrorText << ")";
        }
        TrackPosition first{};
        EXPECT_TRUE(RideFindStationPiece(ride, 0, &first));
        TrackPosition gap{};
        EXPECT_TRUE(first.element && TrackCheckCircuit(first, &gap)) << "the circuit does not close";
        ConstructionWindowsClose();
        for (int k = 0; k < c.stationTiles; k += c.stationTiles - 1) {
            const uint8_t side = (site.direction + 1) & 3;
            const Tile gate = Plus(Plus(site.start, site.direction, k), side);
            RideEntrancePlaceParams place{static_cast<int16_t>(gate.x * 32), static_cast<int16_t>(gate.y * 32), ride,
                                          static_cast<uint8_t>(k != 0), static_cast<uint8_t>((side + 2) & 3), 0};
            EXPECT_NE(Player::Run(GameCommandRideEntrancePlace, &place), GameCommandFailure)
                << (k ? "the exit" : "the entrance") << " (error text " << gGameCommandErrorText << ")";
        }
        return ride;
    }
};

TEST_P(HandBuiltTrains, EveryTrainLeavesTheStationAndComesRound) {
    const HandCircuit& c = GetParam();
    RideTypeInvent(c.type);
    const uint8_t ride = Build(c);
    ASSERT_NE(ride, 0xFF);
    ASSERT_FALSE(HasFailure());
    if (c.trains != 0) {
        RideSetVehiclesParams trains{ride, 0, c.trains};
        ASSERT_NE(Player::Run(GameCommandRideSetVehicles, &trains), GameCommandFailure);
    }
    RideSetStatusParams open{ride, RideStatusOpen};
    ASSERT_NE(Player::Run(GameCommandRideSetStatus, &open), GameCommandFailure) << "error text " << gGameCommandErrorText;
    const Ride& r = gGameState.rides[ride];
    ASSERT_EQ(r.trainCount, c.running);

    // Each month every train comes round at least once more.
    bool left[RideTrainSlotCount] = {};
    auto lapped = [&](int laps) {
        for (int t = 0; t < c.running; ++t) {
            const Vehicle* head = VehicleGet(r.trainHeads[t]);
            if (head == nullptr || head->laps < laps) return false;
        }
        return true;
    };
    int ticks = 0;
    for (int month = 1; month <= Months; ++month) {
        for (; ticks < month * TicksPerMonth && !lapped(month); ++ticks) {
            GameTick();
            for (int t = 0; t < c.running; ++t)
                if (const Vehicle* head = VehicleGet(r.trainHeads[t]); head && head->status == VehicleStatusTravelling)
                    left[t] = true;
        }
        for (int t = 0; t < c.running; ++t) {
            const Vehicle* head = VehicleGet(r.trainHeads[t]);
            ASSERT_NE(head, nullptr) << "train " << t + 1;
            EXPECT_TRUE(left[t]) << "train " << t + 1 << " never left the station: status " << int(head->status);
            ASSERT_GE(head->laps, month) << "month " << month << ", train " << t + 1 << ": status "
                                         << int(head->status) << " at (" << head->x << ", " << head->y << ")";
        }
    }
    RecordProperty("ticks", ticks);
}

INSTANTIATE_TEST_SUITE_P(Circuits, HandBuiltTrains, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
