// One park with one ride of every ride type, each built through the game's
// commands (track and bases, entrances and exits, a lake for the boats),
// every one opened, and a guest sent to each: the game's own ticks run until
// every ride has had a customer.
#include "tests/TrackFixture.h"
#include "tests/RideGuest.h"
#include "datagen/DatagenRides.h"
#include <string>
#include <vector>
#include "engine/GameState.h"
#include "engine/SpriteStore.h"
#include "engine/Weather.h"
#include "game/GameFrame.h"
#include "people/GuestRide.h"
#include "people/Person.h"
#include "world/PersonRecord.h"
#include "people/PersonAnimations.h"
#include "people/Thought.h"
#include "rides/Maze.h"
#include "rides/RideTables.h"
#include "rides/TrackGeometry.h"
#include "rides/TrackPieceData.h"
#include "world/Entrance.h"
#include "rides/RideEntrance.h"
#include "engine/PathElement.h"

namespace {

constexpr int32_t Fail = GameCommandFailure;
constexpr int PlotSize = 17;
constexpr int32_t Z = TrackFixture::Land * 4;
constexpr uint8_t LakeLevel = 2;  // water level 2: z 32, over land at z 16
constexpr int Step[4][2] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};

using Kind = DatagenRideKind;

// Where a ride's entrance stands and which way a guest walks in from it.
using Way = GuestWay;

class AllRideTypes : public OpenParkFixture {
protected:
    static void PlotOrigin(uint8_t type, int& tx, int& ty) {
        tx = 8 + (type % 7) * PlotSize;
        ty = 8 + (type / 7) * PlotSize;
    }

    // Places pieces one after another from tile (tx, ty) heading -x; the
    // pieces from liftFirst up to liftEnd carry a chain lift.
    bool Lay(uint8_t ride, int tx, int ty, int32_t z, const std::vector<uint8_t>& plan, size_t liftFirst = 0,
             size_t liftEnd = 0) {
        TrackJoint at{tx * 32, ty * 32, z, 0};
        for (size_t i = 0; i < plan.size(); i++) {
            const uint8_t type = plan[i];
            const int32_t pz = at.z - TrackElementGeometryTable[type].startZ;
            const uint8_t chain = i >= liftFirst && i < liftEnd;
            if (Place(ride, type, at.direction, at.x, at.y, pz, chain) == Fail) {
                ADD_FAILURE() << "piece " << int(type) << " at " << at.x / 32 << "," << at.y / 32 << " text "
                              << gGameCommandErrorText;
                return false;
            }
            if (!TrackPieceEndJoint(*TrackAt(at.x, at.y, static_cast<uint8_t>(pz / 4)), at.x, at.y, &at)) return false;
        }
        return true;
    }
    // An entrance (or exit) beside any tile of the ride's stations that takes
    // one, the first that the command accepts: the tile in front of it.
    static Way Beside(uint8_t ride, uint8_t station, bool exit) {
        const Ride& r = gGameState.rides[ride];
        for (int t = 0; t < MapTileCount; t++) {
            const int tx = t % MapSize, ty = t / MapSize;
            for (MapElement* e = MapGetTileElements(tx * 32, ty * 32); e; ++e) {
                if (TrackElementIs(*e) && TrackElementRideGet(*e) == ride && e->baseHeight == r.stationHeights[station])
                    for (uint8_t d = 0; d < 4; d++) {
                        const int ex = tx + Step[d][0], ey = ty + Step[d][1];
                        RideEntrancePlaceParams p{static_cast<int16_t>(ex * 32), static_cast<int16_t>(ey * 32), ride,
                                                  static_cast<uint8_t>(exit), static_cast<uint8_t>((d + 2) & 3),
                                                  station};
                        if (Run(GameCommandRideEntrancePlace, &p) != Fail)
                            return {ex + Step[d][0], ey + Step[d][1], static_cast<uint8_t>((d + 2) & 3)};
                    }
                if (MapElementRunEnds(e)) break;
            }
        }
        return {};
    }

    // Builds the ride type on its plot; where its guest starts.
    Way Build(uint8_t type) {
        RideCreateParams create{type, 0};
        EXPECT_EQ(Run(GameCommandRideCreate, &create), 0) << "ride type " << int(type);
        const uint8_t ride = create.newRide;
        int tx, ty;
        PlotOrigin(type, tx, ty);
        tx += 8;
        ty += 6;
        const Kind kind = DatagenRideKindOf(type);
        const bool stations = kind != Kind::Stall;
        const DatagenTrackPlan plan = DatagenTrackPlanOf(type, kind == Kind::Circuit ? 3 : 2);
        if (kind == Kind::Circuit && plan.pieces.empty()) ADD_FAILURE() << "no circuit closes for ride type " << int(type);
        if (kind == Kind::Maze) {
            for (int k = 0; k < 3; k++) {
                MazePlaceTileParams p{static_cast<int16_t>((tx - k) * 32), static_cast<int16_t>(ty * 32), Z, ride,
                                      {0, 0}};
                EXPECT_NE(Run(GameCommandMazePlaceTile, &p), Fail) << gGameCommandErrorText;
            }
        } else if (kind == Kind::Boats) {
            // A lake round the dock (flooded as the park's own terrain), its
            // course a short straight from it.
            for (int y = ty - 3; y <= ty + 3; y++)
                for (int x = tx - 6; x <= tx + 1; x++) SurfaceWaterLevelSet(*SurfaceFind(x * 32, y * 32), LakeLevel);
            Lay(ride, tx, ty, LakeLevel * 16, plan.pieces);
        } else {
            Lay(ride, tx, ty, Z, plan.pieces, plan.liftFirst, plan.liftEnd);
        }
        Way way;
        if (stations) {
            const Ride& r = gGameState.rides[ride];
            for (uint8_t s = 0; s < RideStationCount; s++) {
                if (r.stationStarts[s] == RideTileNone) continue;
                const Way in = Beside(ride, s, false), out = Beside(ride, s, true);
                EXPECT_GE(in.tx, 0) << "no entrance for ride type " << int(type);
                EXPECT_GE(out.tx, 0) << "no exit for ride type " << int(type);
                // The queue the guests come up to the entrance by.
                if (in.tx >= 0) PlacePath(in.tx, in.ty, FootpathTypeQueue);
                if (s == 0 || way.tx < 0) way = in;
            }
        } else {
            way = {tx - 1, ty, 2};  // before the stall's counter
            PlacePath(way.tx, way.ty);
        }
        // One car per ride (the heats start when every car has a rider), and
        // everything free, so that no guest turns away for its price.
        if (!(RideTypeFlagsGet(type) & RideTypeFlagNoVehicles) && DatagenRideKindOf(type) != Kind::Stall) {
            RideSetVehiclesParams one{ride, 0, 1};
            Run(GameCommandRideSetVehicles, &one);
        }
        for (uint8_t which = 0; which < 2; which++) {
            RideSetPriceParams free{ride, which, 0};
            Run(GameCommandRideSetPrice, &free);
        }
        RideSetStatusParams open{ride, RideStatusOpen};
        EXPECT_EQ(Run(GameCommandRideSetStatus, &open), 0)
            << "ride type " << int(type) << " does not open: text " << gGameCommandErrorText;
        return way;
    }
    static void PlacePath(int tx, int ty, uint8_t pathType = 1) {
        FootpathPlaceParams p{static_cast<int16_t>(tx * 32), static_cast<int16_t>(ty * 32), Land, 0, pathType, 0};
        Run(GameCommandFootpathPlace, &p);
    }
};

}  // namespace

TEST_F(AllRideTypes, EveryRideTypeIsBuiltOpenedAndRidden) {
    uint8_t rideOf[RideTypeCount];
    Way ways[RideTypeCount];
    for (uint8_t type = 0; type < RideTypeCount; type++) {
        SCOPED_TRACE(testing::Message() << "ride type " << int(type));
        ways[type] = Build(type);
        rideOf[type] = 0xFF;
        for (int i = 0; i < RideCount; i++)
            if (gGameState.rides[i].type == type) rideOf[type] = static_cast<uint8_t>(i);
        ASSERT_NE(rideOf[type], 0xFF);
        ASSERT_EQ(gGameState.rides[rideOf[type]].status, RideStatusOpen);
    }
    for (uint8_t type = 0; type < RideTypeCount; type++) RideGuestSend(rideOf[type], ways[type], Land);
    // The game's own ticks until every ride has had its customer.
    int ticks = 0;
    auto ridden = [&] {
        for (uint8_t type = 0; type < RideTypeCount; type++)
            if (gGameState.rides[rideOf[type]].totalCustomers == 0) return false;
        return true;
    };
    for (; ticks < 60000 && !ridden(); ticks++) {
        GameTick();
        gGameState.weather.rainLevel = 0;  // the weather may turn: the stalls' test wants none
    }
    RecordProperty("ticks", ticks);
    for (uint8_t type = 0; type < RideTypeCount; type++)
        EXPECT_GT(gGameState.rides[rideOf[type]].totalCustomers, 0u)
            << "ride type " << int(type) << " (" << int(rideOf[type]) << ") had no customer";
}
