// A player's clicks with the construction window's tools in the main view
// of a started game: a new ride's first piece turned with the rotate button
// and placed on a tile, its entrance and exit placed by the entrance tool,
// and paths laid by the path window's land tool, or started with its bridge
// tool.
#pragma once
#include <gtest/gtest.h>
#include <initializer_list>
#include "tests/Harness.h"
#include "engine/GameState.h"
#include "engine/TileQueries.h"
#include "render/MapSelection.h"
#include "render/Viewport.h"
#include "rides/ConstructionWindow.h"
#include "rides/Ride.h"
#include "ui/MainWindows.h"
#include "ui/Window.h"
#include "world/FootpathWindow.h"

namespace construction_clicks {

constexpr int32_t T = 32;
constexpr int Step[4][2] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
constexpr int RotateWidget = 32;  // the construction window's rotate button

struct Tile {
    int x, y;
};
inline Tile Plus(Tile t, int d, int n = 1) { return {t.x + Step[d & 3][0] * n, t.y + Step[d & 3][1] * n}; }

inline void ClickAt(const ViewPoint& p) {
    StandInGame::FrameWithPointer(p.x, p.y);
    StandInGame::FrameWithPointer(p.x, p.y, {MouseLeftDown});
    StandInGame::FrameWithPointer(p.x, p.y, {MouseLeftUp});
}
// Where the middle of the tile's land shows, the view centred on it.
inline ViewPoint OnLand(Tile t) {
    return MainViewCentreOn(t.x * T + 16, t.y * T + 16, MapGetLandHeight(t.x * T + 16, t.y * T + 16).land);
}

// A new ride of the type from the new ride window, its first piece turned
// with the rotate button from where the window starts it and placed by a
// click on the tile.
inline uint8_t FirstPiecePlace(uint8_t type, Tile at, uint8_t direction) {
    EXPECT_TRUE(RideCreateFromWindow(type));
    const uint8_t ride = gTrackConstruction.ride;
    for (int i = 0; i < 4 && (gTrackConstruction.direction & 3) != direction; ++i)
        StandInGame::ClickWidget(WindowFindByClass(WindowClassConstruction, 0), RotateWidget);
    EXPECT_EQ(gTrackConstruction.direction & 3, direction);
    ClickAt(OnLand(at));
    return ride;
}

// The pointer moved over the tile near its edge on side d, at the heights
// given, three rows in from the edge (the first `inward` units in) and
// across it to `across` units either side of the middle, until the tool
// offers what is wanted there; that point clicked. Where the ride hides the
// edge the view is turned. False when no point serves.
template <typename Offered>
inline bool EdgeClick(Tile t, uint8_t d, std::initializer_list<int32_t> heights, int inward, int across,
                      Offered offered) {
    const uint8_t along = static_cast<uint8_t>((d + 1) & 3);
    for (int turn = 0; turn < 4; ++turn) {
        for (int32_t z : heights)
            for (int in = inward; in <= inward + 8; in += 4)
                for (int side = -across; side <= across; side += 4) {
                    const ViewPoint p =
                        MainViewCentreOn(t.x * T + 16 + Step[d][0] * (16 - in) + Step[along][0] * side,
                                         t.y * T + 16 + Step[d][1] * (16 - in) + Step[along][1] * side, z);
                    StandInGame::FrameWithPointer(p.x, p.y);
                    if (!offered()) continue;
                    ClickAt(p);
                    return true;
                }
        StandInGame::ClickWidget(WindowFindByClass(WindowClassTopToolbar, 0), TopToolbarRotate);
    }
    return false;
}

// The entrance tool moved along the edge of the station tile facing `out`
// until it offers the tile beyond, and clicked there.
inline void EntranceClick(Tile station, uint8_t out, uint8_t ride) {
    const int32_t z = RideStationHeightGet(ride, 0) * 4;
    const Tile want = Plus(station, out);
    const bool clicked = EdgeClick(station, out, {z}, 4, 12, [&] {
        const TrackConstruction& c = gTrackConstruction;
        return c.entranceDirection == ((out + 2) & 3) && c.entranceX == want.x * T && c.entranceY == want.y * T;
    });
    if (!clicked) ADD_FAILURE() << "the entrance tool offers no spot at " << want.x << "," << want.y;
}

// The path window's land tool on each tile.
inline void PathsLay(std::initializer_list<Tile> tiles) {
    FootpathWindowOpen();
    for (const Tile& t : tiles) ClickAt(OnLand(t));
    WindowCloseByClass(WindowClassFootpath, 0);
}

// The bridge tool moved over the tile at the heights given, towards its edge
// on the side d, until the tool's arrow stands on that edge, and clicked there.
inline bool BridgeToolClick(Tile t, uint8_t d, std::initializer_list<int32_t> heights) {
    return EdgeClick(t, d, heights, 2, 8, [&] {
        const MapSelection& s = gMapSelection;
        return (s.flags & MapSelectionFlagArrow) && s.arrowX == t.x * T && s.arrowY == t.y * T &&
               (s.arrowDirection & 3) == d;
    });
}

}  // namespace construction_clicks
