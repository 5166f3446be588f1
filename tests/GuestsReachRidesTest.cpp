// Rides a player builds beside a street in a stand-in park with hills (its
// streets run through cuttings and embankments beyond the level verges
// beside them): a spiral slide whose entrance and exit stand a path tile from
// the street and a stall, built through the construction window's tools and
// joined with the path window's land tool, on land levelled first and on the
// sloping land as it lies past a verge.
// Guests come from the gate, ride and buy within a bounded game time.
#include <gtest/gtest.h>
#include <algorithm>
#include <vector>
#include "tests/Harness.h"
#include "tests/ConstructionClicks.h"
#include "engine/GameCommand.h"
#include "engine/GameState.h"
#include "engine/MapElementStore.h"
#include "engine/PathElement.h"
#include "engine/TileQueries.h"
#include "park/Finance.h"
#include "park/ParkCommands.h"
#include "render/Viewport.h"
#include "rides/ConstructionWindow.h"
#include "rides/Ride.h"
#include "rides/RideCommands.h"
#include "rides/RideTables.h"
#include "rides/TrackElement.h"
#include "ui/MainWindows.h"
#include "ui/Tool.h"
#include "ui/Window.h"
#include "world/FootpathWindow.h"
#include "world/Land.h"
#include "world/Surface.h"

namespace {

using namespace construction_clicks;
constexpr uint8_t PineHollow = 1;
// A land slope whose two raised corners lie on side r: the land tool lays a path rising towards r on it.
constexpr uint8_t LandRisingTowards[4] = {12, 9, 3, 6};
constexpr int TickLimit = 2 * 16384;  // two game months

bool Same(Tile a, Tile b) { return a.x == b.x && a.y == b.y; }

class GuestsReachRides : public ::testing::Test {
protected:
    StandInGame game;
    uint8_t street = 0;  // the streets' height
    std::vector<Tile> used;

    void SetUp() override {
        GameFrame();
        ASSERT_TRUE(HarnessScenarioStart(PineHollow));
        const ParkRecord& park = gGameState.park;
        const Tile gate{park.entranceX / T, park.entranceY / T};
        for (const MapElement* e = MapGetTileElements(Plus(gate, park.entranceDirection).x * T,
                                                      Plus(gate, park.entranceDirection).y * T);
             e; ++e) {
            if (PathIs(*e)) street = e->baseHeight;
            if (MapElementRunEnds(e)) break;
        }
        ASSERT_NE(street, 0);
        FinanceSetLoanParams loan{park.maxLoan};
        ASSERT_NE(GameCommandExecute(GameCommandFinanceSetLoan, GameCommandFlagApply, &loan), GameCommandFailure);
    }

    bool Street(Tile t) const {
        for (const MapElement* e = MapGetTileElements(t.x * T, t.y * T); e; ++e) {
            if (PathIs(*e) && !PathIsQueue(*e) && !PathIsSloped(*e) && e->baseHeight == street) return true;
            if (MapElementRunEnds(e)) break;
        }
        return false;
    }
    // Owned dry land with nothing on it, not taken by another ride of the test.
    bool Bare(Tile t) const {
        if (t.x < 2 || t.y < 2 || t.x >= MapSize - 2 || t.y >= MapSize - 2) return false;
        for (const Tile& u : used)
            if (Same(u, t)) return false;
        const MapElement* e = MapGetTileElements(t.x * T, t.y * T);
        const MapElement* land = SurfaceFind(t.x * T, t.y * T);
        return e != nullptr && MapElementRunEnds(e) && land != nullptr &&
               (SurfaceOwnershipGet(*land) & SurfaceLandOwned) && SurfaceWaterLevelGet(*land) == 0;
    }
    static const MapElement& Land(Tile t) { return *SurfaceFind(t.x * T, t.y * T); }
    // Level land at the street's height, as beside every street.
    bool Verge(Tile t) const { return Bare(t) && Land(t).baseHeight == street && SurfaceSlopeGet(Land(t)) == 0; }
    // Land falling away from the street by a step: the land tool's path on it meets the street.
    bool Ramp(Tile t, int away) const {
        return Bare(t) && Land(t).baseHeight + 4 == street && SurfaceSlopeGet(Land(t)) == LandRisingTowards[(away + 2) & 3];
    }
    void Take(std::initializer_list<Tile> tiles) { used.insert(used.end(), tiles); }
    static void Level(Tile t, uint8_t height) {
        LandSetHeightParams p{static_cast<int16_t>(t.x * T), static_cast<int16_t>(t.y * T), height, 0};
        ASSERT_NE(GameCommandExecute(GameCommandLandSetHeight, GameCommandFlagApply, &p), GameCommandFailure);
    }

    static void Open(uint8_t ride) {
        RideSetStatusParams open{ride, RideStatusOpen};
        EXPECT_NE(GameCommandExecute(GameCommandRideSetStatus, GameCommandFlagApply, &open), GameCommandFailure);
    }

    // A slide two columns wide behind its entrance and exit, a path tile
    // between them and the street; when sloped, a path on the verge and one
    // on the ramp past it.
    struct SlideSite {
        Tile street;
        uint8_t away, side;
        int verge;  // path tiles on the level verge before the ramp
        Tile At(int k, int j) const { return Plus(Plus(street, away, k + verge), side, j); }
    };
    bool SlideSiteFits(const SlideSite& s, bool sloped) const {
        if (!Street(s.At(-s.verge, 0)) || !Street(s.At(-s.verge, 1))) return false;
        int top = 0;
        for (int j = 0; j < 2; ++j) {
            for (int k = 1 - s.verge; k <= 0; ++k)
                if (!Verge(s.At(k, j))) return false;
            for (int k = 1; k <= 4; ++k)
                if (!Bare(s.At(k, j))) return false;
            if (!sloped) continue;
            if (!Ramp(s.At(1, j), s.away) || SurfaceTop(Land(s.At(2, j))) > street - 4) return false;
            for (int k = 3; k <= 4; ++k) top = std::max<int>(top, SurfaceTop(Land(s.At(k, j))));
        }
        return !sloped || top == street - 4;
    }
    // Returns the slide, built and opened; the tiles it needs are taken.
    uint8_t SlideBuild(bool sloped) {
        SlideSite s{};
        bool found = false;
        for (int y = 2; y < MapSize - 2 && !found; ++y)
            for (int x = 2; x < MapSize - 2 && !found; ++x)
                for (uint8_t d = 0; d < 4 && !found; ++d) {
                    s = {{x, y}, d, static_cast<uint8_t>((d + 1) & 3), sloped ? 1 : 0};
                    found = SlideSiteFits(s, sloped);
                }
        EXPECT_TRUE(found) << "no site for a slide";
        if (!found) return RideTypeNone;
        for (int j = 0; j < 2; ++j)
            for (int k = 1 - s.verge; k <= 4; ++k) {
                Take({s.At(k, j)});
                if (!sloped) Level(s.At(k, j), street);
            }
        // The base's first tile is its corner of least x and y when unturned.
        Tile origin = s.At(3, 0);
        for (int k = 3; k <= 4; ++k)
            for (int j = 0; j < 2; ++j) origin = {std::min(origin.x, s.At(k, j).x), std::min(origin.y, s.At(k, j).y)};
        const uint8_t ride = FirstPiecePlace(RideTypeSpiralSlide, origin, 0);
        const uint8_t towardsStreet = static_cast<uint8_t>((s.away + 2) & 3);
        EXPECT_EQ(RideStationHeightGet(ride, 0), sloped ? street - 4 : street);
        EXPECT_EQ(gTrackConstruction.state, ConstructionStateEntranceExit);
        EntranceClick(s.At(3, 0), towardsStreet, ride);
        EntranceClick(s.At(3, 1), towardsStreet, ride);
        const Ride& r = gGameState.rides[ride];
        EXPECT_EQ(r.stationEntrances[0], s.At(2, 0).x | s.At(2, 0).y << 8);
        EXPECT_EQ(r.stationExits[0], s.At(2, 1).x | s.At(2, 1).y << 8);
        EXPECT_EQ(WindowFindByClass(WindowClassConstruction, 0), nullptr);
        if (sloped) PathsLay({s.At(0, 0), s.At(0, 1)});
        PathsLay({s.At(1, 0), s.At(1, 1)});
        Open(ride);
        return ride;
    }

    // A stall facing the street: beside it on level land, past the verge and
    // a path tile down the slope.
    uint8_t StallBuild(bool sloped) {
        Tile site{}, verge{}, path{};
        uint8_t away = 0;
        bool found = false;
        for (int y = 2; y < MapSize - 2 && !found; ++y)
            for (int x = 2; x < MapSize - 2 && !found; ++x)
                for (uint8_t d = 0; d < 4 && !found; ++d) {
                    const Tile s{x, y};
                    if (!Street(s)) continue;
                    away = d;
                    verge = Plus(s, d);
                    path = Plus(s, d, 2);
                    site = sloped ? Plus(s, d, 3) : verge;
                    found = sloped ? Verge(verge) && Ramp(path, d) && Bare(site) && SurfaceSlopeGet(Land(site)) != 0 &&
                                         SurfaceTop(Land(site)) == street - 4
                                   : Bare(site);
                }
        EXPECT_TRUE(found) << "no site for a stall";
        if (!found) return RideTypeNone;
        Take({site, verge, path});
        if (!sloped) Level(site, street);
        const uint8_t ride = FirstPiecePlace(RideTypeBurgerBar, site, static_cast<uint8_t>((away + 2) & 3));
        EXPECT_EQ(RideStationHeightGet(ride, 0), sloped ? street - 4 : street);
        if (sloped) PathsLay({verge, path});
        Open(ride);
        return ride;
    }

    void GuestsRideAndBuy(bool sloped) {
        const uint8_t slide = SlideBuild(sloped);
        const uint8_t stall = StallBuild(sloped);
        ASSERT_NE(slide, RideTypeNone);
        ASSERT_NE(stall, RideTypeNone);
        ParkSetOpenParams open{1};
        ASSERT_NE(GameCommandExecute(GameCommandParkSetOpen, GameCommandFlagApply, &open), GameCommandFailure);
        const Ride& s = gGameState.rides[slide];
        const Ride& b = gGameState.rides[stall];
        int ticks = 0;
        for (; ticks < TickLimit && (s.totalCustomers == 0 || b.totalCustomers == 0); ++ticks) GameTick();
        RecordProperty("ticks", ticks);
        EXPECT_GT(s.totalCustomers, 0u) << "nobody rode the slide in " << ticks << " ticks";
        EXPECT_GT(b.totalCustomers, 0u) << "nobody bought at the stall in " << ticks << " ticks";
    }
};

TEST_F(GuestsReachRides, OnLevelledLand) { GuestsRideAndBuy(false); }
TEST_F(GuestsReachRides, OnTheSlopeAsItLies) { GuestsRideAndBuy(true); }

}  // namespace
