// A hedge maze in a shipped stand-in park, carved by hand through the
// construction window's arrows or placed from the stored design: every tile
// of it drawn in each turn of the main view and in the ride window's view,
// the park's guests walking it, and the same maze, drawn, after the park is
// saved and loaded.
#include "tests/Harness.h"
#include "tests/ParkRides.h"
#include "engine/GameStateValidate.h"
#include "people/NewsSubject.h"
#include "render/Paint.h"
#include "render/Screen.h"
#include "rides/RideWindow.h"
#include "render/FormatArgs.h"
#include "render/StringTable.h"
#include "render/TextFormat.h"
#include "ui/ErrorWindow.h"
#include "ui/MainWindows.h"
#include "world/News.h"
#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace park_player;

constexpr uint8_t ParkSlot = 3;  // Riverbend Park
// The screen round a tile's middle: its ground and the hedges standing on it.
constexpr int ShotLeft = 32, ShotRight = 32, ShotAbove = 40, ShotBelow = 16;

struct MazeCase {
    const char* name;
    const char* design;  // null: carved by hand
};
const MazeCase Cases[] = {
    {"CarvedByHand", nullptr},
    {"StoredDesign", "Hedge Maze.TD4"},
};

struct MazeTileSeen {
    int x, y;  // tile
    uint8_t base;
    uint16_t walls;
    bool operator==(const MazeTileSeen&) const = default;
};

std::vector<MazeTileSeen> MazeTiles(uint8_t ride) {
    std::vector<MazeTileSeen> tiles;
    for (int ty = 0; ty < MapSize; ++ty)
        for (int tx = 0; tx < MapSize; ++tx)
            for (const MapElement* e = MapGetTileElements(tx * 32, ty * 32); e; ++e) {
                if (TrackElementIs(*e) && TrackElementRideGet(*e) == ride && TrackElementIsMazeTile(*e))
                    tiles.push_back({tx, ty, e->baseHeight, MazeWallsGet(*e)});
                if (MapElementRunEnds(e)) break;
            }
    return tiles;
}

// The track painter drawing of the maze tiles only those on the tile
// shown: all of them when it is MazeShownAll, none when it is off the map.
constexpr int32_t MazeShownAll = -2;
ElementPainter sTrackPainter;
int32_t sShownX, sShownY;
void TrackPaintShownMazeTiles(MapElement& e, uint8_t direction, int32_t z) {
    if (TrackElementIsMazeTile(e) && sShownX != MazeShownAll && (gPaintTileX != sShownX || gPaintTileY != sShownY))
        return;
    sTrackPainter(e, direction, z);
}

// The screen's rectangle as the frame draws it after the whole screen was
// marked for drawing.
std::vector<uint8_t> ScreenShot(int left, int top, int width, int height) {
    ScreenInvalidateAll();
    StandInGame::Frame(31);
    const DrawTarget& s = gScreenDrawTarget;
    std::vector<uint8_t> shot;
    for (int row = std::max(top, 0); row < std::min(top + height, static_cast<int>(gScreenSize.height)); ++row) {
        const uint8_t* line = s.bits + row * DrawTargetStride(s);
        shot.insert(shot.end(), line + std::max(left, 0),
                    line + std::min(left + width, static_cast<int>(gScreenSize.width)));
    }
    return shot;
}

// Whether the screen's rectangle shows the maze tiles on the tile shown (x
// as for TrackPaintShownMazeTiles): it differs from the one with none drawn.
bool MazeShows(int left, int top, int width, int height, int32_t shownX, int32_t shownY) {
    sTrackPainter = ElementPaintTable[MapElementTypeTrack];
    ElementPaintTable[MapElementTypeTrack] = TrackPaintShownMazeTiles;
    sShownX = shownX;
    sShownY = shownY;
    const std::vector<uint8_t> drawn = ScreenShot(left, top, width, height);
    sShownX = -1;
    const bool shows = drawn != ScreenShot(left, top, width, height);
    ElementPaintTable[MapElementTypeTrack] = sTrackPainter;
    return shows;
}

// The main view centred on the tile shows its maze tile.
bool TileDrawn(const MazeTileSeen& t) {
    const ViewPoint at = MainViewCentreOn(t.x * 32 + 16, t.y * 32 + 16, t.base * 4);
    return MazeShows(at.x - ShotLeft, at.y - ShotAbove, ShotLeft + ShotRight, ShotAbove + ShotBelow, t.x * 32,
                     t.y * 32);
}

// Every tile drawn in some turn of the main view: a turn may show a tile
// behind a higher bank of land.
void MazeDrawnExpect(const std::vector<MazeTileSeen>& tiles, const char* when) {
    std::vector<int> turns(tiles.size());
    for (int turn = 0; turn < 4; ++turn) {
        for (size_t i = 0; i < tiles.size(); ++i) turns[i] += TileDrawn(tiles[i]);
        StandInGame::ClickWidget(WindowFindByClass(WindowClassTopToolbar, 0), TopToolbarRotate);
    }
    for (size_t i = 0; i < tiles.size(); ++i)
        EXPECT_GT(turns[i], 0) << when << ": the maze tile at " << tiles[i].x << "," << tiles[i].y << " (hedges 0x"
                               << std::hex << tiles[i].walls << ") is drawn in no turn of the view";
}

class MazeByHand : public ::testing::TestWithParam<MazeCase> {};

TEST_P(MazeByHand, EveryTileDrawnWalkedSavedAndLoaded) {
    const MazeCase& c = GetParam();
    StandInGame game;
    Player player;
    ASSERT_NO_FATAL_FAILURE(ParkStartAMonthAgo(ParkSlot, player));
    RideBuilt built;
    ASSERT_TRUE(RideBuildBesideStreet(player, RideTypeMaze, c.design, built)) << player.failure;
    const uint8_t maze = built.ride;
    const std::vector<MazeTileSeen> tiles = MazeTiles(maze);
    ASSERT_GE(tiles.size(), 6u);
    // Tiles that keep hedges where other pieces keep their tile's number.
    int nibbled = 0;
    for (const MazeTileSeen& t : tiles) nibbled += (t.walls & 0x0F) != 0;
    EXPECT_GT(nibbled, 0);
    // Its news items show the maze, whose station start names no tile.
    const NewsSubjectPosition news = NewsItemGetSubjectPosition(NewsTypeRide, maze);
    ASSERT_TRUE(news.found);
    EXPECT_TRUE(std::any_of(tiles.begin(), tiles.end(),
                            [&](const MazeTileSeen& t) { return t.x == news.x >> 5 && t.y == news.y >> 5; }))
        << "news shows " << news.x << ", " << news.y;

    // Drawn in the ride window's view (building opened it) and in
    // each turn of the main view, with the game paused so that nothing
    // moves between the pictures.
    gPauseFlags |= PauseFlagPlayer;
    RideWindowOpen(maze);
    Window* window = WindowFindByClass(WindowClassRide, maze);
    ASSERT_NE(window, nullptr);
    StandInGame::Frame(31);
    ASSERT_NE(window->viewport, nullptr);
    const Viewport& view = *window->viewport;
    EXPECT_TRUE(MazeShows(view.screenX, view.screenY, view.width, view.height, MazeShownAll, 0))
        << "the ride window's view shows no maze";
    WindowClose(*window);
    MazeDrawnExpect(tiles, "built");
    gPauseFlags &= ~PauseFlagPlayer;

    // The park's guests walk it.
    Tile out{-1, -1};
    for (const GateLine& g : built.gates)
        if (g.exit) out = g.path.front();
    ASSERT_GE(out.x, 0);
    int entered = 0;
    const uint32_t ticks = gGameState.scenarioTicks;
    EXPECT_GT(MazeWalkersThrough(maze, out, entered), 0) << "nobody came through the maze in a month";
    EXPECT_GT(entered, 0);
    ::testing::Test::RecordProperty("ticksToFirstGuestThrough", static_cast<int>(gGameState.scenarioTicks - ticks));

    // Saved and loaded through the game's files: the same maze, drawn.
    const std::vector<MazeTileSeen> walked = MazeTiles(maze);
    const std::string path = game.install.dir / "Saved Games/MAZE.SV4";
    std::snprintf(gLoadSaveFileName, sizeof gLoadSaveFileName, "%s", path.c_str());
    ASSERT_TRUE(GameSave()) << GameStateRefusal();
    ASSERT_TRUE(HarnessLoadEndsFrame()) << GameStateRefusal();
    EXPECT_EQ(MazeTiles(maze), walked);
    gPauseFlags |= PauseFlagPlayer;
    MazeDrawnExpect(walked, "loaded");
}

INSTANTIATE_TEST_SUITE_P(Mazes, MazeByHand, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<MazeCase>& info) { return info.param.name; });

// Six quarters in a row carved from beside the entrance, then the fifth
// filled in again (the cursor moved back onto it, and off it in fill-in
// mode), the cursor moved on to the last: one hedge stands between the way
// in and the exit beside the last quarter.
constexpr MazeStep OneHedgeShort[] = {
    {MazeModeBuild, 2}, {MazeModeBuild, 2}, {MazeModeBuild, 2}, {MazeModeBuild, 2}, {MazeModeBuild, 2},
    {MazeModeMove, 0},  {MazeModeFillIn, 0}, {MazeModeMove, 2},  {MazeModeMove, 2},
};
constexpr int HedgePoint = 4;  // the filled quarter, after the first point

// The Open or Test button of the maze's window, clicked: the error window's
// title and text, or empty ones when it opened.
std::pair<std::string, std::string> RideButtonClick(uint8_t ride, int button) {
    WindowCloseByClass(WindowClassError, 0);
    RideWindowOpen(ride);
    StandInGame::Frame(31);
    StandInGame::ClickWidget(WindowFindByClass(WindowClassRide, ride), button);
    const Window* error = WindowFindByClass(WindowClassError, 0);
    if (error == nullptr) return {};
    char title[256], text[256];
    ErrorWindowTextsFormat(*error, title, text, sizeof title);
    return {title, text};
}

// Players carved a maze by hand, left a hedge standing between its way and
// its exit and opened it: guests walked it for ever, none counted. Opened, it
// is refused and the player taken to it, construction open; with the hedge
// cut it opens and lets its guests out.
TEST(MazeOneHedgeShort, RefusedUntilTheHedgeIsCutThenItsGuestsComeOut) {
    constexpr int OpenButton = 15;  // a maze has no Test button
    StandInGame game;
    Player player;
    ASSERT_NO_FATAL_FAILURE(ParkStartAMonthAgo(ParkSlot, player));
    RideTypeInvent(RideTypeMaze);
    ASSERT_TRUE(NewRideChoose(player, RideTypeMaze));
    RideBuilt built;
    ASSERT_TRUE(MazeCarveBuild(player, built, OneHedgeShort)) << player.failure;
    const uint8_t maze = built.ride;
    const Ride& r = *RideGet(maze);
    char name[64];
    uint8_t nameArgs[6];
    FormatArgsWriter(nameArgs).U16(r.name).U32(r.nameArguments);
    TextFormat(StringJustText, nameArgs, sizeof nameArgs, name, sizeof name);

    Window* main = WindowFindByClass(WindowClassMainView, 0);
    ASSERT_NE(main, nullptr);
    main->flags &= static_cast<uint16_t>(~WindowFlagScrollingToTarget);
    EXPECT_EQ(RideButtonClick(maze, OpenButton),
              std::pair(std::string("Can't open ") + name + "...", std::string(gStringTable[StringMazeExitUnreachable])));
    EXPECT_EQ(r.status, RideStatusClosed);
    EXPECT_TRUE(main->flags & WindowFlagScrollingToTarget) << "the view goes to the maze";
    ASSERT_NE(WindowFindByClass(WindowClassConstruction, 0), nullptr) << "no construction at the maze";
    EXPECT_EQ(gTrackConstruction.ride, maze);
    EXPECT_EQ(gTrackConstruction.state, ConstructionStateMazeBuild);

    // Construction opened on the tile where the way comes nearest the exit:
    // its cursor moved to the way's end, and carved on through the hedge.
    const std::vector<TrackPoint> points = MazeCarvePoints(built.direction, OneHedgeShort);
    const auto at = [&](int i) { return TrackPoint{built.start.x * 32 + points[i].x, built.start.y * 32 + points[i].y}; };
    const auto arrow = [&](int mode, uint8_t side) {
        Window* w = WindowFindByClass(WindowClassConstruction, 0);
        ASSERT_NE(w, nullptr);
        StandInGame::ClickWidget(w, MazeModeWidgetFirst + mode);
        StandInGame::ClickWidget(w, MazeArrowWidgetFirst + ((side + gViewRotation) & 3));
    };
    const Tile nearest = MazePointTile({gMazeCursor.x, gMazeCursor.y}), wayEnd = MazePointTile(at(HedgePoint - 1));
    EXPECT_TRUE(nearest.x == wayEnd.x && nearest.y == wayEnd.y) << "construction opened away from the hedge";
    for (const TrackPoint end = at(HedgePoint - 1); gMazeCursor.x != end.x || gMazeCursor.y != end.y;) {
        const int dx = end.x - gMazeCursor.x, dy = end.y - gMazeCursor.y;
        const uint8_t side = dx < 0 ? 0 : dx > 0 ? 2 : dy > 0 ? 1 : 3;
        const int16_t before = gMazeCursor.x + gMazeCursor.y;
        ASSERT_NO_FATAL_FAILURE(arrow(MazeModeMove, side));
        ASSERT_NE(before, gMazeCursor.x + gMazeCursor.y) << "the cursor cannot move there";
    }
    const uint8_t onward = static_cast<uint8_t>((2 + built.direction) & 3);
    for (int i = 0; i < 2; ++i) ASSERT_NO_FATAL_FAILURE(arrow(MazeModeBuild, onward));
    EXPECT_EQ(gMazeCursor.x, at(HedgePoint + 1).x);
    EXPECT_EQ(gMazeCursor.y, at(HedgePoint + 1).y);
    WindowCloseByClass(WindowClassConstruction, 0);
    EXPECT_EQ(RideButtonClick(maze, OpenButton), (std::pair<std::string, std::string>{}));
    ASSERT_EQ(r.status, RideStatusOpen);

    Tile out{-1, -1};
    for (const GateLine& g : built.gates)
        if (g.exit) out = g.path.front();
    int entered = 0;
    EXPECT_GT(MazeWalkersThrough(maze, out, entered), 0) << "nobody came out of the maze in a month";
    EXPECT_GT(r.totalCustomers, 0u);
}

}  // namespace
