// Every stand-in park, started from the scenario list as a player starts it,
// laid out for a player who has never played: most of its land open and
// level at the streets' height, every stored design its research offers
// placed by the game beside a street with nothing to clear or level, a
// stored coaster taken at a third or more of the tiles by the gate, and a
// stall and a flat ride built beside a street through the construction
// window reached by guests within a game month.
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>
#include "tests/ConstructionClicks.h"
#include "tests/Harness.h"
#include "tests/ParkPlayer.h"
#include "datagen/Datagen.h"
#include "engine/Date.h"
#include "engine/GameCommand.h"
#include "engine/GameState.h"
#include "engine/MapElementStore.h"
#include "engine/SavedGame.h"
#include "park/Finance.h"
#include "park/ParkCommands.h"
#include "park/Research.h"
#include "rides/Ride.h"
#include "rides/RideCommands.h"
#include "rides/RideTables.h"
#include "rides/TrackDesign.h"
#include "rides/TrackDesignFile.h"
#include "rides/TrackDesignWindow.h"
#include "ui/Tool.h"
#include "ui/Window.h"
#include "world/Surface.h"

namespace {

using construction_clicks::Tile;
using construction_clicks::Plus;
constexpr uint32_t MonthTicks = 0x10000 / DateFractionPerTick;

class StandInParkLand : public ::testing::TestWithParam<uint8_t> {
protected:
    StandInGame game;
    park_player::Player player;

    void SetUp() override {
        GameFrame();
        if (GetParam() == BonusScenarioNumber) {
            ScenarioInstallBonus();
            GameFrame();  // the index takes it in at the next title frame
        }
        ASSERT_TRUE(HarnessScenarioStart(GetParam()));
        ASSERT_TRUE(player.Begin());
    }

    // Owned dry land, level at the streets' height, with nothing on it: the
    // scripted player's land that needs no clearing.
    bool Open(Tile t) const { return player.ClearCost({t.x, t.y}) == 0; }
    // Owned dry land with nothing on it, whatever its slope.
    static bool Bare(Tile t) {
        if (t.x < 2 || t.y < 2 || t.x >= MapSize - 2 || t.y >= MapSize - 2) return false;
        const MapElement* e = MapGetTileElements(t.x * 32, t.y * 32);
        return e && MapElementRunEnds(e) && (SurfaceOwnershipGet(*e) & SurfaceLandOwned) &&
               SurfaceWaterLevelGet(*e) == 0;
    }
    bool Street(Tile t) const { return player.StreetAt({t.x, t.y}); }
    static int MiddleDistance(Tile t) {
        const ParkRecord& park = gGameState.park;
        return std::abs(t.x - park.entranceX / 32) + std::abs(t.y - park.entranceY / 32);
    }
};

std::string ParkName(const ::testing::TestParamInfo<uint8_t>& info) {
    std::string name = info.param < DatagenScenarioCount ? DatagenScenarios[info.param].name : DatagenBonusScenario.name;
    std::string out;
    for (char c : name)
        if (std::isalnum(static_cast<unsigned char>(c))) out += c;
    return out;
}

// Most of the park's own dry land lies open and level at the streets' height.
TEST_P(StandInParkLand, MostOfTheLandIsOpenAndLevelAtTheStreets) {
    int dry = 0, open = 0;
    for (int y = 1; y < MapSize - 1; ++y)
        for (int x = 1; x < MapSize - 1; ++x) {
            const MapElement* land = SurfaceFind(x * 32, y * 32);
            if (!land || !(SurfaceOwnershipGet(*land) & SurfaceLandOwned) || SurfaceWaterLevelGet(*land) != 0) continue;
            dry++;
            open += Open({x, y});
        }
    ASSERT_GT(dry, 0);
    EXPECT_GE(open * 4, dry * 3) << open << " of " << dry << " owned dry tiles open and level";
}

// No ground anywhere on the map in the two styles the land window offers
// only with their scenery, which a new player reads as a warning overlay.
TEST_P(StandInParkLand, NoGroundInTheStylesOfferedOnlyWithTheirScenery) {
    int special = 0, firstX = -1, firstY = -1;
    for (int y = 1; y < MapSize - 1; ++y)
        for (int x = 1; x < MapSize - 1; ++x) {
            const MapElement* land = SurfaceFind(x * 32, y * 32);
            if (!land || (SurfaceTerrainGet(*land) != TerrainMartian && SurfaceTerrainGet(*land) != TerrainCheckerboard))
                continue;
            if (special++ == 0) firstX = x, firstY = y;
        }
    EXPECT_EQ(special, 0) << "the first at tile " << firstX << ", " << firstY;
}

// Each stored design the park's research offers, chosen in the design list,
// finds a site beside a street where the game's placement takes it at the
// streets' height with nothing cleared or levelled: a coaster with its gates
// and a path tile between its station and the street, a maze touching one.
TEST_P(StandInParkLand, EveryStoredDesignFindsAnOpenSiteBesideAStreet) {
    FinanceSetLoanParams loan{gGameState.park.maxLoan};
    ASSERT_NE(park_player::Player::Run(GameCommandFinanceSetLoan, &loan), GameCommandFailure);
    const ParkRecord& park = gGameState.park;
    int designs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(game.install.dir / "Tracks")) {
        if (entry.path().extension() != ".TD4") continue;
        TrackDesignBuffer design{};
        ASSERT_EQ(TrackDesignLoadFile(entry.path().c_str(), design), TrackDesignLoadResult::Ok);
        bool offered = false;
        for (const ResearchListEntry& r : park.researchList) {
            if (r.item == ResearchMarkerEnd) break;
            offered |= r.item == ResearchItemRideType(design.rideType);
        }
        if (!offered) continue;
        SCOPED_TRACE(entry.path().filename().string());
        designs++;
        // Invented now, as research brings it.
        ParkRecord& p = gGameState.park;
        p.researchInventedVehicles[design.vehicleType / 8] |= static_cast<uint8_t>(1 << (design.vehicleType % 8));
        p.researchSpecialTrackBits[design.rideType] |= design.featureFlags;
        p.researchInventedRideTypes[design.rideType / 8] |= static_cast<uint8_t>(1 << (design.rideType % 8));
        // Chosen in the list as a player chooses it.
        TrackDesignListWindowOpen(design.rideType);
        Window* list = WindowFindByClass(WindowClassTrackDesignList, 0);
        ASSERT_NE(list, nullptr);
        int row = -1;
        for (int i = 0; gTrackDesignNameList[i][0]; ++i)
            if (entry.path().filename() == gTrackDesignNameList[i]) row = i;
        ASSERT_GE(row, 0) << "not in the design list";
        WindowEventArgs a{};
        a.widget = 3;
        a.y = static_cast<int16_t>((row + 1) * 16 + 4);
        WindowEventSend(*list, WindowEventScrollMouseDown, a);
        bool placed = false;
        if (design.rideType != RideTypeMaze) {
            park_player::Player::CoasterSite site;
            placed = player.CoasterSiteFind(site) && site.cost == 0;
            if (placed) {
                TrackDesignPlaceParams q{static_cast<int16_t>(site.origin.x * 32), static_cast<int16_t>(site.origin.y * 32),
                                         static_cast<int16_t>(player.height * 4), site.direction};
                EXPECT_EQ(TrackDesignGetPlaceHeight(q.x, q.y, q.direction), q.z);
                EXPECT_NE(GameCommandExecute(GameCommandTrackDesignPlace, 0, &q), GameCommandFailure);
            }
        } else {
            // The maze and its gates on open land, one of its tiles beside a street.
            for (int y = 2; y < MapSize - 2 && !placed; ++y)
                for (int x = 2; x < MapSize - 2 && !placed; ++x)
                    for (uint8_t d = 0; d < 4 && !placed; ++d) {
                        if (!Open({x, y})) continue;
                        TrackDesignPlaceTrack(x * 32, y * 32, player.height * 4, d, TrackDesignPlacePreview, 0);
                        bool open = gMapSelection.tiles[0].x != -1, beside = false;
                        for (int n = 0; n < MapSelectionTileMax && gMapSelection.tiles[n].x != -1 && open; ++n) {
                            const Tile t{gMapSelection.tiles[n].x / 32, gMapSelection.tiles[n].y / 32};
                            open = Open(t);
                            for (int s = 0; s < 4; ++s) beside |= Street(Plus(t, s));
                        }
                        gMapSelection.tiles[0].x = -1;
                        if (!open || !beside) continue;
                        TrackDesignPlaceParams q{static_cast<int16_t>(x * 32), static_cast<int16_t>(y * 32),
                                                 static_cast<int16_t>(player.height * 4), d};
                        placed = GameCommandExecute(GameCommandTrackDesignPlace, 0, &q) != GameCommandFailure;
                    }
        }
        WindowCloseByClass(WindowClassTrackDesignList, 0);
        EXPECT_TRUE(placed) << "no open site beside a street";
    }
    EXPECT_GE(designs, 2) << "the park's research offers the wooden coaster and the maze from the start";
}

// Where a new player first tries a stored coaster, by the gate, it fits: at
// a third or more of the level, empty, owned tiles within 15 tiles of the
// park entrance, some stored coaster design the park offers from the start
// is taken, in one of its four turns, by the query the design list's
// placement tool asks while it hovers.
TEST_P(StandInParkLand, AStoredCoasterFitsAtAThirdOfTheTilesByTheGate) {
    constexpr int Reach = 15;
    std::vector<std::string> designs;
    for (uint8_t type = 0; type < RideTypeCount; ++type) {
        const bool invented = (gGameState.park.researchInventedRideTypes[type / 8] >> (type % 8)) & 1;
        if (!invented || RideTypeInfoTable[type].newRideTab != RideCategoryRollerCoaster) continue;
        TrackDesignListBuild(type);
        for (int i = 0; gTrackDesignNameList[i][0]; ++i)
            designs.push_back(game.install.dir / (std::string("Tracks/") + gTrackDesignNameList[i]));
    }
    ASSERT_FALSE(designs.empty()) << "no stored coaster offered at the start";
    const int gateX = gGameState.park.entranceX / 32, gateY = gGameState.park.entranceY / 32;
    std::vector<Tile> tiles;
    for (int y = gateY - Reach; y <= gateY + Reach; ++y)
        for (int x = gateX - Reach; x <= gateX + Reach; ++x) {
            const bool inside = x > 0 && y > 0 && x < MapSize - 1 && y < MapSize - 1;
            const MapElement* e = inside ? MapGetTileElements(x * 32, y * 32) : nullptr;
            if (e && MapElementRunEnds(e) && SurfaceSlopeGet(*e) == 0 && SurfaceWaterLevelGet(*e) == 0 &&
                (SurfaceOwnershipGet(*e) & SurfaceLandOwned))
                tiles.push_back({x, y});
        }
    ASSERT_FALSE(tiles.empty());
    std::vector<bool> fits(tiles.size());
    for (const std::string& path : designs) {
        ASSERT_EQ(TrackDesignLoadFile(path.c_str(), gTrackDesignBuffer), TrackDesignLoadResult::Ok) << path;
        for (size_t i = 0; i < tiles.size(); ++i)
            for (uint8_t d = 0; d < 4 && !fits[i]; ++d) {
                const int16_t x = static_cast<int16_t>(tiles[i].x * 32), y = static_cast<int16_t>(tiles[i].y * 32);
                TrackDesignPlaceParams q{x, y, static_cast<int16_t>(TrackDesignGetPlaceHeight(x, y, d)), d};
                fits[i] = GameCommandExecute(GameCommandTrackDesignPlace, GameCommandFlagQuiet | GameCommandFlagGhost,
                                             &q) != GameCommandFailure;
            }
    }
    const int taken = static_cast<int>(std::count(fits.begin(), fits.end(), true)), all = static_cast<int>(tiles.size());
    std::printf("%-18s a stored coaster fits at %3d of %3d tiles by the gate (%2d%%)\n", gGameState.scenarioName, taken,
                all, taken * 100 / all);
    RecordProperty("fits", taken);
    RecordProperty("tiles", all);
    EXPECT_GE(taken * 3, all) << taken << " of " << all << " tiles";
}

// A drink stall and a spiral slide built where a player finds open land
// beside a street nearest the park's middle, through the construction
// window: the stall turned with the rotate button to face the street, the
// slide's entrance and exit placed by the entrance tool on the tiles
// between its base and the street. With the park open, guests buy at the
// stall and ride the slide within a game month.
TEST_P(StandInParkLand, AStallAndAFlatRideBesideAStreetAreReachedWithinAMonth) {
    using namespace construction_clicks;
    // The slide: two street tiles side by side, its gates beside them and
    // its 2 x 2 base beyond; the stall beside another street tile apart from it.
    struct SlideSite {
        Tile street;
        uint8_t away, along;
        Tile At(int k, int j) const { return Plus(Plus(street, away, k), along, j); }
    };
    SlideSite slide{};
    int best = -1;
    for (int y = 2; y < MapSize - 2; ++y)
        for (int x = 2; x < MapSize - 2; ++x)
            for (uint8_t d = 0; d < 4; ++d) {
                const SlideSite s{{x, y}, d, static_cast<uint8_t>((d + 1) & 3)};
                bool fits = Street(s.At(0, 0)) && Street(s.At(0, 1));
                for (int k = 1; k <= 3 && fits; ++k)
                    for (int j = 0; j <= 1 && fits; ++j) fits = Bare(s.At(k, j));
                if (fits && (best < 0 || MiddleDistance(s.street) < best)) best = MiddleDistance(s.street), slide = s;
            }
    ASSERT_GE(best, 0) << "no open land beside a street for a slide";
    Tile stall{};
    uint8_t stallFacing = 0;
    best = -1;
    for (int y = 2; y < MapSize - 2; ++y)
        for (int x = 2; x < MapSize - 2; ++x)
            for (uint8_t d = 0; d < 4; ++d) {
                const Tile t{x, y};
                bool apart = true;
                for (int k = 0; k <= 4; ++k)
                    for (int j = -1; j <= 2; ++j) {
                        const Tile u = slide.At(k, j);
                        apart = apart && (std::abs(u.x - t.x) > 1 || std::abs(u.y - t.y) > 1);
                    }
                if (!apart || !Bare(t) || !Street(Plus(t, d))) continue;
                if (best < 0 || MiddleDistance(t) < best) best = MiddleDistance(t), stall = t, stallFacing = d;
            }
    ASSERT_GE(best, 0) << "no open land beside a street for a stall";
    FinanceSetLoanParams loan{gGameState.park.maxLoan};
    ASSERT_NE(park_player::Player::Run(GameCommandFinanceSetLoan, &loan), GameCommandFailure);

    // The slide's base: its corner of least x and y is the tile the piece is placed on.
    Tile origin = slide.At(2, 0);
    for (int k = 2; k <= 3; ++k)
        for (int j = 0; j <= 1; ++j) origin = {std::min(origin.x, slide.At(k, j).x), std::min(origin.y, slide.At(k, j).y)};
    const uint8_t slideRide = FirstPiecePlace(RideTypeSpiralSlide, origin, 0);
    ASSERT_LT(slideRide, RideCount);
    ASSERT_EQ(gTrackConstruction.state, ConstructionStateEntranceExit) << "the base was not placed";
    const uint8_t towardsStreet = static_cast<uint8_t>((slide.away + 2) & 3);
    EntranceClick(slide.At(2, 0), towardsStreet, slideRide);
    EntranceClick(slide.At(2, 1), towardsStreet, slideRide);
    ToolCancel();
    WindowCloseByClass(WindowClassConstruction, 0);
    const uint8_t stallRide = FirstPiecePlace(RideTypeDrinkStall, stall, stallFacing);
    ASSERT_LT(stallRide, RideCount);
    ToolCancel();
    WindowCloseByClass(WindowClassConstruction, 0);
    for (uint8_t r : {slideRide, stallRide}) {
        RideSetStatusParams open{r, RideStatusOpen};
        EXPECT_NE(park_player::Player::Run(GameCommandRideSetStatus, &open), GameCommandFailure) << "ride " << int(r);
    }
    ParkSetOpenParams open{1};
    ASSERT_NE(park_player::Player::Run(GameCommandParkSetOpen, &open), GameCommandFailure);
    const Ride& s = gGameState.rides[slideRide];
    const Ride& b = gGameState.rides[stallRide];
    uint32_t ticks = 0;
    for (; ticks < MonthTicks && (s.totalCustomers == 0 || b.totalCustomers == 0); ++ticks) GameTick();
    RecordProperty("ticks", static_cast<int>(ticks));
    EXPECT_GT(s.totalCustomers, 0u) << "nobody rode the slide at tile " << origin.x << ", " << origin.y;
    EXPECT_GT(b.totalCustomers, 0u) << "nobody bought at the stall at tile " << stall.x << ", " << stall.y;
}

INSTANTIATE_TEST_SUITE_P(EveryPark, StandInParkLand, ::testing::Range<uint8_t>(0, BonusScenarioNumber + 1), ParkName);

}  // namespace
