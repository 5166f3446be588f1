// A stall built as a player builds one in a shipped stand-in park: the new
// ride window's shops tab, a card, "Build this...", then a click on a tile
// beside a footpath with the construction window's tool.
#include "tests/GameDriver.h"
#include "engine/GameState.h"
#include "engine/MapElementStore.h"
#include "engine/TileQueries.h"
#include "render/Viewport.h"
#include "rides/ConstructionWindow.h"
#include "rides/NewRideWindow.h"
#include "rides/Ride.h"
#include "rides/RideTables.h"
#include "rides/TrackElement.h"
#include "ui/Window.h"
#include "engine/PathElement.h"
#include "world/Surface.h"

namespace {
constexpr int32_t T = 32;
constexpr int NewRideShopsTab = 4 + 5, NewRideCards = 10, NewRideBuild = 11;

class StallBuild : public GameDriver {
protected:
    struct Spot {
        int32_t x, y, z;
    };
    // A bare, flat, owned tile beside a flat footpath inside the park; x < 0 when none.
    static Spot TileBesidePath() {
        static const int step[4][2] = {{-T, 0}, {0, T}, {T, 0}, {0, -T}};
        for (int32_t ty = 2; ty < MapSize - 2; ++ty)
            for (int32_t tx = 2; tx < MapSize - 2; ++tx) {
                const MapElement* e = MapGetTileElements(tx * T, ty * T);
                const MapElement* path = nullptr;
                for (; e != nullptr; ++e) {
                    if (PathIs(*e) && !PathIsSloped(*e) && !PathIsQueue(*e)) path = e;
                    if (MapElementRunEnds(e)) break;
                }
                if (path == nullptr) continue;
                for (const auto& d : step) {
                    const int32_t x = tx * T + d[0], y = ty * T + d[1];
                    const MapElement* s = MapGetTileElements(x, y);
                    if (s == nullptr || !MapElementRunEnds(s) || MapElementTypeOf(*s) != MapElementTypeSurface) continue;
                    if (SurfaceSlopeGet(*s) != 0 || SurfaceWaterLevelGet(*s) != 0) continue;
                    if (!(SurfaceOwnershipGet(*s) & SurfaceLandOwned) || s->baseHeight != path->baseHeight) continue;
                    return {x, y, s->baseHeight * 4};
                }
            }
        return {-1, -1, 0};
    }
    static const MapElement* TrackOf(const Spot& s, uint8_t ride) {
        for (const MapElement* e = MapGetTileElements(s.x, s.y); e != nullptr; ++e) {
            if (TrackElementIs(*e) && TrackElementRideGet(*e) == ride && !MapElementIsGhost(*e)) return e;
            if (MapElementRunEnds(e)) break;
        }
        return nullptr;
    }
};

// The stall is built on the tile clicked and paid for; construction closes
// and the stall's own window opens.
TEST_F(StallBuild, ShopCardThenAClickBesideThePathBuildsAndChargesTheStall) {
    const Spot spot = TileBesidePath();
    ASSERT_GE(spot.x, 0) << "no bare tile beside a path";
    ClickToolbarButton(TopToolbarNewRide);
    Window* w = WindowFindByClass(WindowClassNewRide, 0);
    ASSERT_NE(w, nullptr);
    ClickWidget(*w, NewRideShopsTab);
    ASSERT_EQ(gNewRideTab, 5);
    const Widget& row = w->widgets[NewRideCards];
    Click(w->x + row.left + 60, w->y + row.top + 40);  // the first card
    const uint8_t type = gNewRideHighlighted[5];
    ASSERT_LT(type, RideTypeCount);
    ASSERT_TRUE(RideTypeFlagsGet(type) & RideTypeFlagShop);
    ClickWidget(*w, NewRideBuild);
    ASSERT_NE(WindowFindByClass(WindowClassConstruction, 0), nullptr);
    ASSERT_EQ(gTrackConstruction.state, ConstructionStateFirstPiece);
    const uint8_t ride = gTrackConstruction.ride;
    ASSERT_EQ(RideGetType(ride), type);

    const int32_t cash = gGameState.park.cash;
    const ViewPoint p = MainViewCentreOn(spot.x + 16, spot.y + 16, spot.z);
    Frame(p.x, p.y);  // the tool shows the footprint
    Frame(p.x, p.y);
    Click(p.x, p.y);
    Frames(2);
    EXPECT_NE(TrackOf(spot, ride), nullptr) << "nothing built at " << spot.x / T << "," << spot.y / T;
    EXPECT_LT(gGameState.park.cash, cash);
    EXPECT_EQ(WindowFindByClass(WindowClassError, 0), nullptr);
    EXPECT_EQ(WindowFindByClass(WindowClassConstruction, 0), nullptr) << "construction stays open";
    EXPECT_NE(WindowFindByClass(WindowClassRide, ride), nullptr);
    ASSERT_NE(RideGet(ride), nullptr) << "the stall is gone";
    EXPECT_NE(TrackOf(spot, ride), nullptr);
}

// A first piece that cannot go where it was asked says why, and nothing is built.
TEST_F(StallBuild, FirstPieceOffTheMapIsRefusedAloud) {
    ASSERT_TRUE(RideCreateFromWindow(RideTypeDrinkStall));
    const int32_t cash = gGameState.park.cash;
    EXPECT_FALSE(ConstructionPlaceFirstPiece(0, 0));
    EXPECT_NE(WindowFindByClass(WindowClassError, 0), nullptr);
    EXPECT_EQ(gTrackConstruction.state, ConstructionStateFirstPiece);
    EXPECT_EQ(gGameState.park.cash, cash);
}
}  // namespace
