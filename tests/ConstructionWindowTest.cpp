// The construction window over a generated install: a new ride opens it for
// its first piece, the buttons choose pieces, building and removing go
// through the track commands, and the piece and button rules as tables.
#include <gtest/gtest.h>
#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>
#include "tests/Harness.h"
#include "tests/FrameCheck.h"
#include "datagen/Datagen.h"
#include "rides/VehicleRecord.h"
#include "engine/SpriteStore.h"
#include "engine/GameCommand.h"
#include "engine/GameFlags.h"
#include "engine/GameState.h"
#include "engine/MapElementStore.h"
#include "engine/Settings.h"
#include "engine/StringIds.h"
#include "game/GameFrame.h"
#include "render/DrawImage.h"
#include "render/Screen.h"
#include "rides/ConstructionWindow.h"
#include "rides/Ride.h"
#include "rides/RideCommands.h"
#include "rides/RideWindow.h"
#include "rides/Track.h"
#include "rides/TrackElement.h"
#include "rides/TrackGeometry.h"
#include "rides/TrackPieceData.h"
#include "ui/Dropdown.h"
#include "ui/MainWindows.h"
#include "ui/MouseInput.h"
#include "ui/Tool.h"
#include "render/Viewport.h"
#include "rides/Maze.h"
#include "ui/Window.h"
#include "world/Surface.h"
#include "zpk/InputQueues.h"
#include "zpk/Shell.h"

namespace {
constexpr int32_t T = 32;
constexpr uint8_t Land = 8;  // height units: z 32
constexpr uint8_t Coaster = RideTypeSteelCoaster;

class Construction : public ::testing::Test {
protected:
    StandInGame game;

    void SetUp() override {
        game.Start();
        // Clear air over flat land: the park's own rides go first.
        for (int i = 0; i < RideCount; ++i) {
            if (gGameState.rides[i].type == RideTypeNone) continue;
            RideDemolishParams demolish{static_cast<uint8_t>(i)};
            ASSERT_NE(GameCommandExecute(GameCommandRideDemolish, GameCommandFlagApply | GameCommandFlagGhost, &demolish),
                      GameCommandFailure);
        }
        for (int32_t ty = 1; ty < MapSize - 1; ++ty)
            for (int32_t tx = 1; tx < MapSize - 1; ++tx) {
                MapElement& s = *SurfaceFind(tx * T, ty * T);
                s.baseHeight = s.clearanceHeight = Land;
                s.data[0] = 0;
                s.data[1] = 0;
                s.data[3] = SurfaceLandOwned;
            }
        gGameState.park.cash = 1000000;
        gGameState.park.flags = 0;
        for (int t = 0; t < RideTypeCount; ++t)
            gGameState.park.researchSpecialTrackBits[t] = InitialSpecialTrackBits[t];
        gTrackConstruction = {};
    }
    // The park's trees, walls and statues off the tiles from (x0, y0) to (x1, y1).
    static void SceneryClear(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
        for (int32_t ty = y0; ty <= y1; ++ty)
            for (int32_t tx = x0; tx <= x1; ++tx)
                for (MapElement* e = MapGetTileElements(tx * T, ty * T); e != nullptr;) {
                    const uint8_t kind = MapElementTypeOf(*e);
                    if (kind == MapElementTypeSmallScenery || kind == MapElementTypeWall ||
                        kind == MapElementTypeLargeScenery) {
                        MapElementRemove(e);
                        e = MapGetTileElements(tx * T, ty * T);
                        continue;
                    }
                    if (MapElementRunEnds(e)) break;
                    ++e;
                }
    }
    static Window* ConstructionWindow() { return WindowFindByClass(WindowClassConstruction, 0); }
    static void Press(int widget) {
        Window* w = ConstructionWindow();
        ASSERT_NE(w, nullptr);
        WindowEventArgs a{};
        a.widget = static_cast<int16_t>(widget);
        WindowEventSend(*w, WindowEventMouseUp, a);
    }
    // A widget of the construction window clicked through the mouse queue.
    static void Click(int widget) { StandInGame::ClickWidget(ConstructionWindow(), widget); }
    static uint8_t NewRide(uint8_t type) {
        EXPECT_TRUE(RideCreateFromWindow(type));
        return gTrackConstruction.ride;
    }
    // The track elements of the ride, ghosts left out.
    static int TrackCount(uint8_t ride) {
        int n = 0;
        for (int i = 0; i < ElementPoolSize; ++i) {
            const MapElement& e = gGameState.elementPool[i];
            if (e.typeDirection == 0xFF && e.flags == 0xFF) continue;
            if (TrackElementIs(e) && TrackElementRideGet(e) == ride && !MapElementIsGhost(e)) ++n;
        }
        return n;
    }
    // Everything but the land off the tiles from (x0, y0) to (x1, y1).
    static void GroundClear(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
        for (int32_t ty = y0; ty <= y1; ++ty)
            for (int32_t tx = x0; tx <= x1; ++tx)
                for (MapElement* e = MapGetTileElements(tx * T, ty * T); e != nullptr;) {
                    if (MapElementTypeOf(*e) != MapElementTypeSurface) {
                        MapElementRemove(e);
                        e = MapGetTileElements(tx * T, ty * T);
                        continue;
                    }
                    if (MapElementRunEnds(e)) break;
                    ++e;
                }
    }
    // The buttons pressed, then "Build this": the window offers the piece
    // wanted (with the chain when asked) and builds it.
    static void Build(uint8_t ride, std::initializer_list<int> buttons, uint8_t want, bool chain = false) {
        for (int b : buttons) {
            ASSERT_FALSE(WidgetIsDisabled(*ConstructionWindow(), b)) << "button " << b;
            Press(b);
        }
        ConstructionPiece next{};
        ASSERT_TRUE(ConstructionGetNextPiece(&next)) << "piece " << int(want);
        ASSERT_EQ(next.type, want);
        EXPECT_EQ(next.chainLift, chain) << "piece " << int(want);
        const int before = TrackCount(ride);
        Press(23);
        ASSERT_GT(TrackCount(ride), before) << "piece " << int(want) << ": " << gGameCommandErrorText;
    }
    static MapElement* TrackAt(int tx, int ty, uint8_t ride) {
        MapElement* e = MapGetTileElements(tx * T, ty * T);
        for (;; ++e) {
            if (TrackElementIs(*e) && TrackElementRideGet(*e) == ride && !MapElementIsGhost(*e)) return e;
            if (MapElementRunEnds(e)) return nullptr;
        }
    }
};

TEST_F(Construction, NewRideOpensForTheFirstPieceAndBuildsStraightOn) {
    const uint8_t ride = NewRide(Coaster);
    Window* w = ConstructionWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->width, 166);
    EXPECT_EQ(w->height, 394);
    EXPECT_EQ(gTrackConstruction.state, ConstructionStateFirstPiece);
    EXPECT_EQ(gTrackConstruction.curve, CurveSpecial + TrackStationFront);
    EXPECT_TRUE(gInputFlags & InputFlagToolActive);
    EXPECT_EQ(gActiveTool.windowClass, WindowClassConstruction);
    EXPECT_EQ(gActiveTool.widget, 23);

    gTrackConstruction.direction = 2;  // building towards +x
    ASSERT_TRUE(ConstructionPlaceFirstPiece(40 * T, 40 * T));
    EXPECT_FALSE(gInputFlags & InputFlagToolActive);
    EXPECT_EQ(gTrackConstruction.state, ConstructionStateForwards);
    EXPECT_EQ(gTrackConstruction.x, 41 * T);
    EXPECT_EQ(gTrackConstruction.z, Land * 4);
    ASSERT_NE(TrackAt(40, 40, ride), nullptr);
    EXPECT_TRUE(TrackElementIsStation(*TrackAt(40, 40, ride)));

    Press(23);  // another station tile: the station piece stays chosen after a station
    Press(9);   // straight
    EXPECT_EQ(gTrackConstruction.curve, CurveStraight);
    Press(23);
    Press(17);  // slope up
    Press(23);
    EXPECT_EQ(TrackCount(ride), 4);
    EXPECT_EQ(TrackElementTypeGet(*TrackAt(42, 40, ride)), TrackLevel);
    EXPECT_EQ(TrackElementTypeGet(*TrackAt(43, 40, ride)), TrackLevelToSlopeUp);
    EXPECT_EQ(gTrackConstruction.jointSlope, 2);
    EXPECT_EQ(gTrackConstruction.x, 44 * T);
    EXPECT_EQ(gTrackConstruction.z, Land * 4 + 8);
    EXPECT_LT(gGameState.park.cash, 1000000);
}

TEST_F(Construction, ConstructButtonClickedWithTheMouseBuildsThePiece) {
    const uint8_t ride = NewRide(Coaster);
    gTrackConstruction.direction = 2;
    ASSERT_TRUE(ConstructionPlaceFirstPiece(40 * T, 40 * T));
    Click(9);
    Click(23);
    EXPECT_EQ(TrackCount(ride), 2);
    ASSERT_NE(TrackAt(41, 40, ride), nullptr);
    EXPECT_EQ(TrackElementTypeGet(*TrackAt(41, 40, ride)), TrackLevel);
}

// The special drop-down opened and an entry chosen with the mouse, as a
// player does: every entry is a named piece, and the one clicked is built.
TEST_F(Construction, SpecialPieceChosenWithTheMouseIsBuilt) {
    const uint8_t ride = NewRide(RideTypeSteelCoaster);
    gTrackConstruction.direction = 2;
    ASSERT_TRUE(ConstructionPlaceFirstPiece(40 * T, 40 * T));
    Click(13);
    const Window* menu = WindowFindByClass(WindowClassDropdown, 0);
    ASSERT_NE(menu, nullptr);
    int sBend = -1;
    for (int i = 0; i < gDropdownMenu.itemCount; ++i) {
        EXPECT_NE(gDropdownMenu.items[i], DropdownSeparator) << "piece " << int(gTrackConstruction.specials[i]);
        if (gTrackConstruction.specials[i] == TrackSBendLeft) sBend = i;
    }
    ASSERT_GE(sBend, 0);
    StandInGame::Click(menu->x + 10, menu->y + 6 + DropdownItemHeight * sBend + 4);
    EXPECT_EQ(gTrackConstruction.curve, CurveSpecial + TrackSBendLeft);
    Click(23);
    ASSERT_NE(TrackAt(41, 40, ride), nullptr);
    EXPECT_EQ(TrackElementTypeGet(*TrackAt(41, 40, ride)), TrackSBendLeft);
}

// The wooden coaster's piece pictures, as the window shows them while the
// track is built by the buttons a player presses: an S-bend, a curve, a
// slope into a steep climb and the steep climb, each railed track on ties
// as the pieces look built.
TEST_F(Construction, WoodenPiecePicturesShowTheTrackTheyBuild) {
    NewRide(RideTypeWoodenCoaster);
    gTrackConstruction.direction = 0;
    ASSERT_TRUE(ConstructionPlaceFirstPiece(40 * T, 40 * T));
    const Window* w = ConstructionWindow();
    ASSERT_NE(w, nullptr);
    const Widget& box = w->widgets[23];
    const int bw = box.right - box.left - 1, bh = box.bottom - box.top - 1;
    std::vector<uint8_t> strip;
    // The box as the next frame draws it, under the last row.
    const auto shoot = [&] {
        ScreenInvalidateAll();
        StandInGame::Frame(31);
        const DrawTarget& s = gScreenDrawTarget;
        for (int row = w->y + box.top + 1; row < w->y + box.top + 1 + bh; ++row) {
            const uint8_t* line = s.bits + row * DrawTargetStride(s) + w->x + box.left + 1;
            strip.insert(strip.end(), line, line + bw);
        }
    };
    const std::vector<uint8_t> station = (shoot(), strip);
    Click(13);
    const Window* menu = WindowFindByClass(WindowClassDropdown, 0);
    ASSERT_NE(menu, nullptr);
    for (int i = 0; i < gDropdownMenu.itemCount; ++i)
        if (gTrackConstruction.specials[i] == TrackSBendLeft)
            StandInGame::Click(menu->x + 10, menu->y + 6 + DropdownItemHeight * i + 4);
    ASSERT_EQ(gTrackConstruction.curve, CurveSpecial + TrackSBendLeft);
    strip.clear();
    shoot();
    Click(7);  // a left curve
    shoot();
    Click(9);
    Click(17);  // up
    Click(23);
    Click(18);  // steep
    shoot();
    Click(23);
    shoot();
    std::vector<uint8_t> baseline;
    for (int k = 0; k < 4; ++k) baseline.insert(baseline.end(), station.begin(), station.end());
    ASSERT_EQ(strip.size(), baseline.size());
    FrameHashExpect("WoodenPiecePictures", bw, bh * 4, strip, baseline, 0x4bee48b94b6bdd9dull);
}

// The chain button clicked on and off as a player does: pressed, it looks
// plainly other than released (most of its face changes colour, not only
// its edges), so a chain turned off part-way up a hill is seen at once.
TEST_F(Construction, ChainButtonLooksPlainlyPressed) {
    NewRide(RideTypeWoodenCoaster);
    gTrackConstruction.direction = 0;
    ASSERT_TRUE(ConstructionPlaceFirstPiece(40 * T, 40 * T));
    Click(9);  // straight
    const Window* w = ConstructionWindow();
    ASSERT_NE(w, nullptr);
    const Widget& chain = w->widgets[19];
    // The button's face within its edges, in the colours the player sees.
    const auto face = [&] {
        ScreenInvalidateAll();
        StandInGame::FrameWithPointer(0, 0);
        const DrawTarget& s = gScreenDrawTarget;
        std::vector<int> rgb;
        for (int y = w->y + chain.top + 1; y < w->y + chain.bottom; ++y)
            for (int x = w->x + chain.left + 1; x < w->x + chain.right; ++x) {
                uint8_t bgr[3];
                DatagenPaletteColour(s.bits[y * DrawTargetStride(s) + x], bgr);
                rgb.insert(rgb.end(), {bgr[2], bgr[1], bgr[0]});
            }
        return rgb;
    };
    ASSERT_EQ(gTrackConstruction.chainLift & 1, 0);
    const std::vector<int> released = face();
    Click(19);
    ASSERT_EQ(gTrackConstruction.chainLift & 1, 1);
    const std::vector<int> pressed = face();
    int plain = 0;
    const int pixels = static_cast<int>(released.size() / 3);
    for (int i = 0; i < pixels; ++i) {
        const int apart = std::abs(pressed[3 * i] - released[3 * i]) + std::abs(pressed[3 * i + 1] - released[3 * i + 1]) +
                          std::abs(pressed[3 * i + 2] - released[3 * i + 2]);
        plain += apart >= 120;
    }
    EXPECT_GE(plain * 2, pixels) << plain << " of " << pixels << " pixels plainly changed";
    Click(19);
    EXPECT_EQ(gTrackConstruction.chainLift & 1, 0);
    EXPECT_EQ(face(), released);
}

TEST_F(Construction, GhostBlinksAtTheJointAndIsGoneBeforeBuilding) {
    const uint8_t ride = NewRide(Coaster);
    gTrackConstruction.direction = 2;
    ASSERT_TRUE(ConstructionPlaceFirstPiece(40 * T, 40 * T));
    Press(9);
    gTrackConstruction.blinkCountdown = 0;
    ConstructionBlink();
    ConstructionBlink();  // the countdown runs out: shown
    ASSERT_TRUE(gTrackConstruction.ghostShown);
    MapElement* e = MapGetTileElements(41 * T, 40 * T);
    bool ghost = false;
    for (;; ++e) {
        if (TrackElementIs(*e) && MapElementIsGhost(*e)) ghost = true;
        if (MapElementRunEnds(e)) break;
    }
    EXPECT_TRUE(ghost);
    EXPECT_NE(gTrackConstruction.cost, ConstructionCostNone);
    const Money cash = gGameState.park.cash;
    Press(23);  // the ghost goes first, then the piece is built in its place
    EXPECT_FALSE(gTrackConstruction.ghostShown);
    EXPECT_EQ(TrackCount(ride), 2);
    EXPECT_LT(gGameState.park.cash, cash);
}

TEST_F(Construction, CircuitCheckDoesNotWalkOntoTheGhost) {
    const uint8_t ride = NewRide(Coaster);
    gTrackConstruction.direction = 2;
    ASSERT_TRUE(ConstructionPlaceFirstPiece(40 * T, 40 * T));
    Press(9);
    gTrackConstruction.blinkCountdown = 0;
    ConstructionBlink();
    ConstructionBlink();
    ASSERT_TRUE(gTrackConstruction.ghostShown);
    const TrackPosition from{40 * T, 40 * T, TrackAt(40, 40, ride)};
    TrackPosition stop{};
    EXPECT_FALSE(TrackCheckCircuit(from, &stop));
    EXPECT_FALSE(gTrackConstruction.ghostShown);
    EXPECT_EQ(stop.x, 40 * T);  // the break is at the station's end, not past the ghost
    ASSERT_NE(stop.element, nullptr);
    EXPECT_FALSE(MapElementIsGhost(*stop.element));

    ConstructionBlink();  // off
    gTrackConstruction.blinkCountdown = 0;
    ConstructionBlink();
    ASSERT_TRUE(gTrackConstruction.ghostShown);
    WindowCloseConstructionWindows();  // as before a save: the window and its ghost go
    EXPECT_EQ(ConstructionWindow(), nullptr);
    MapElement* e = MapGetTileElements(41 * T, 40 * T);
    for (;; ++e) {
        EXPECT_FALSE(TrackElementIs(*e) && MapElementIsGhost(*e));
        if (MapElementRunEnds(e)) break;
    }
}

TEST_F(Construction, RemovingPiecesStepsBackAndTheLastReturnsToFirstPiecePlacement) {
    const uint8_t ride = NewRide(Coaster);
    gTrackConstruction.direction = 2;
    ASSERT_TRUE(ConstructionPlaceFirstPiece(40 * T, 40 * T));
    Press(9);
    Press(23);
    Press(23);
    ASSERT_EQ(TrackCount(ride), 3);
    Press(24);  // the last piece
    EXPECT_EQ(TrackCount(ride), 2);
    EXPECT_EQ(TrackAt(42, 40, ride), nullptr);
    EXPECT_EQ(gTrackConstruction.state, ConstructionStateForwards);
    EXPECT_EQ(gTrackConstruction.x, 42 * T);
    Press(26);  // previous section: the piece before the joint is selected
    EXPECT_EQ(gTrackConstruction.state, ConstructionStateSelected);
    EXPECT_EQ(gTrackConstruction.x, 41 * T);
    Press(24);  // removing the selected piece goes on building into the gap it leaves
    EXPECT_EQ(gTrackConstruction.state, ConstructionStateForwards);
    EXPECT_EQ(gTrackConstruction.x, 41 * T);
    Press(24);
    EXPECT_EQ(TrackCount(ride), 0);
    EXPECT_EQ(gTrackConstruction.state, ConstructionStateFirstPiece);
    EXPECT_EQ(gActiveTool.widget, 23);
}

// Played as in the game: frames run between the clicks, so the ghost blinks
// at the joint while the player removes a piece and builds on again.
TEST_F(Construction, AfterRemovingAPieceTheNextOneBuildsAgain) {
    const uint8_t ride = NewRide(Coaster);
    gTrackConstruction.direction = 2;
    ASSERT_TRUE(ConstructionPlaceFirstPiece(40 * T, 40 * T));
    Click(9);
    for (int i = 0; i < 3; ++i) {
        Click(23);
        StandInGame::FramesUntil(6, [] { return false; });
    }
    ASSERT_EQ(TrackCount(ride), 4);
    for (int removed = 1; removed <= 2; ++removed) {
        Click(24);
        StandInGame::FramesUntil(6, [] { return false; });
        ASSERT_EQ(TrackCount(ride), 4 - removed);
    }
    for (int built = 1; built <= 2; ++built) {
        Click(23);
        EXPECT_EQ(WindowFindByClass(WindowClassError, 0), nullptr) << "build " << built << " refused";
        EXPECT_EQ(TrackCount(ride), 2 + built);
        StandInGame::FramesUntil(6, [] { return false; });
    }
    Press(26);  // a piece selected, then removed, then built again in its place
    StandInGame::FramesUntil(6, [] { return false; });
    Click(24);
    StandInGame::FramesUntil(6, [] { return false; });
    ASSERT_EQ(TrackCount(ride), 3);
    EXPECT_EQ(gTrackConstruction.state, ConstructionStateForwards);  // at the gap
    EXPECT_EQ(gTrackConstruction.x, 43 * T);
    Click(23);
    EXPECT_EQ(WindowFindByClass(WindowClassError, 0), nullptr);
    EXPECT_EQ(TrackCount(ride), 4);
}

TEST_F(Construction, BuildingBackwardsMirrorsTheChoices) {
    const uint8_t ride = NewRide(Coaster);
    gTrackConstruction.direction = 2;
    ASSERT_TRUE(ConstructionPlaceFirstPiece(40 * T, 40 * T));
    Press(26);  // select the station, then step back past the start
    Press(26);
    ASSERT_EQ(gTrackConstruction.state, ConstructionStateBackwards);
    EXPECT_EQ(gTrackConstruction.x, 39 * T);
    Press(9);
    Press(15);  // slope down: the new piece starts sloping and ends level at the joint
    ConstructionPiece p;
    ASSERT_TRUE(ConstructionGetNextPiece(&p));
    EXPECT_EQ(p.type, TrackSlopeDownToLevel);
    EXPECT_EQ(p.direction, 2);
    EXPECT_EQ(p.x, 39 * T);
    Press(23);
    ASSERT_NE(TrackAt(39, 40, ride), nullptr);
    EXPECT_EQ(TrackElementTypeGet(*TrackAt(39, 40, ride)), TrackSlopeDownToLevel);
    EXPECT_EQ(gTrackConstruction.state, ConstructionStateBackwards);
    EXPECT_EQ(gTrackConstruction.x, 38 * T);
    EXPECT_EQ(gTrackConstruction.z, Land * 4 + 8);
}

TEST_F(Construction, ClosingWithoutTrackDemolishesTheRide) {
    const uint8_t ride = NewRide(Coaster);
    ASSERT_NE(RideGet(ride), nullptr);
    Press(2);
    EXPECT_EQ(ConstructionWindow(), nullptr);
    EXPECT_EQ(RideGet(ride), nullptr);
    EXPECT_FALSE(gInputFlags & InputFlagToolActive);

    const uint8_t kept = NewRide(Coaster);
    ASSERT_TRUE(ConstructionPlaceFirstPiece(40 * T, 40 * T));
    Press(2);
    EXPECT_NE(RideGet(kept), nullptr);
}

TEST_F(Construction, OpenRidesAndBrokenRidesAreRefused) {
    const uint8_t ride = NewRide(Coaster);
    ASSERT_TRUE(ConstructionPlaceFirstPiece(40 * T, 40 * T));
    Press(2);
    MapElement* e = TrackAt(40, 40, ride);
    ASSERT_NE(e, nullptr);
    gGameState.rides[ride].status = RideStatusOpen;
    ConstructionWindowOpenAtElement(40 * T, 40 * T, *e);
    EXPECT_EQ(ConstructionWindow(), nullptr);
    EXPECT_NE(WindowFindByClass(WindowClassError, 0), nullptr);
    WindowCloseByClass(WindowClassError, 0);
    gGameState.rides[ride].status = RideStatusClosed;
    ConstructionWindowOpenAtElement(40 * T, 40 * T, *e);
    ASSERT_NE(ConstructionWindow(), nullptr);
    EXPECT_EQ(gTrackConstruction.state, ConstructionStateSelected);
    EXPECT_EQ(gTrackConstruction.x, 40 * T);
}

TEST_F(Construction, PreviewPaintsThePieceAndGivesTheTilesBack) {
    NewRide(RideTypeWoodenCoaster);
    gTrackConstruction.direction = 2;
    ASSERT_TRUE(ConstructionPlaceFirstPiece(40 * T, 40 * T));
    Press(9);
    const Window* w = ConstructionWindow();
    ASSERT_NE(w, nullptr);
    std::vector<MapElement*> tiles(gTileIndex, gTileIndex + MapTileCount);
    std::vector<uint8_t> pixels(1024 * 768, 0);
    const DrawTarget screen{pixels.data(), 0, 0, 1024, 768, 0, 0};
    ConstructionPreviewPaint(*w, screen);
    EXPECT_TRUE(std::equal(tiles.begin(), tiles.end(), gTileIndex));
    const Widget& box = w->widgets[23];
    int drawn = 0, outside = 0;
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; ++x) {
            if (pixels[y * 1024 + x] == 0) continue;
            const bool in = x > w->x + box.left && x < w->x + box.right && y > w->y + box.top && y < w->y + box.bottom;
            ++(in ? drawn : outside);
        }
    EXPECT_GT(drawn, 50);
    EXPECT_EQ(outside, 0);
}

// A piece wider than the preview box (a large curve, a large helix) is drawn
// whole, smaller, with a margin on every side; a plain piece keeps full size.
TEST_F(Construction, PreviewOfALargePieceStaysInsideItsBox) {
    NewRide(Coaster);
    gTrackConstruction.direction = 2;
    ASSERT_TRUE(ConstructionPlaceFirstPiece(40 * T, 40 * T));
    const Window* w = ConstructionWindow();
    ASSERT_NE(w, nullptr);
    const Widget& box = w->widgets[23];
    const int left = w->x + box.left + 1, right = w->x + box.right - 1;
    const int top = w->y + box.top + 1, bottom = w->y + box.bottom - 1;
    const struct {
        int curve;  // the button pressed
        bool large;
    } cases[] = {{9, false}, {8, true}, {10, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.curve);
        Press(c.curve);
        std::vector<uint8_t> pixels(1024 * 768, 0);
        const DrawTarget screen{pixels.data(), 0, 0, 1024, 768, 0, 0};
        ConstructionPreviewPaint(*w, screen);
        int drawn = 0, edge = 0, minX = 1024, maxX = -1;
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x) {
                if (pixels[y * 1024 + x] == 0) continue;
                ++drawn;
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                if (x <= left + 1 || x >= right - 1 || y <= top + 1) ++edge;
            }
        EXPECT_GT(drawn, 50);
        EXPECT_EQ(edge, 0) << "cut at the box's edge";
        if (!c.large) {
            EXPECT_GT(maxX - minX, 40) << "a plain piece at full size";
        }
    }
}

TEST_F(Construction, EntranceThenExitAtTheStationEndThePlacement) {
    const uint8_t ride = NewRide(Coaster);
    gTrackConstruction.direction = 2;
    ASSERT_TRUE(ConstructionPlaceFirstPiece(40 * T, 40 * T));
    Press(23);  // a second station tile
    Press(29);
    EXPECT_EQ(gTrackConstruction.state, ConstructionStateEntranceExit);
    EXPECT_EQ(gActiveTool.widget, 29);
    ASSERT_TRUE(ConstructionPlaceEntrance(40 * T, 39 * T, 1, 0));  // beside the station, facing it
    EXPECT_NE(gGameState.rides[ride].stationEntrances[0], RideTileNone);
    EXPECT_EQ(gTrackConstruction.state, ConstructionStateEntranceExit);  // on to the exit
    EXPECT_TRUE(gTrackConstruction.entranceIsExit);
    EXPECT_EQ(gActiveTool.widget, 30);
    ASSERT_TRUE(ConstructionPlaceEntrance(41 * T, 41 * T, 3, 0));
    EXPECT_NE(gGameState.rides[ride].stationExits[0], RideTileNone);
    EXPECT_FALSE(gInputFlags & InputFlagToolActive);
    EXPECT_EQ(gTrackConstruction.state, ConstructionStateForwards);  // back to building
}

// Hovering with the entrance tool over a flat ride's base offers the rim's
// outer edges, whichever base tile is under the pointer: the tiles other than
// the first name their own open sides, and the piece counts as a station by
// its first tile alone.
TEST_F(Construction, EntranceToolOffersTheOuterEdgesOfAFlatRidesBase) {
    const uint8_t ride = NewRide(RideTypeMerryGoRound);  // a 3 x 3 base centred on its first tile
    ASSERT_TRUE(ConstructionPlaceFirstPiece(40 * T, 40 * T));
    ASSERT_EQ(gTrackConstruction.state, ConstructionStateEntranceExit);
    Window* main = WindowFindByClass(WindowClassMainView, 0);
    ASSERT_TRUE(main != nullptr && main->viewport != nullptr);
    Viewport& vp = *main->viewport;
    vp.zoom = 0;
    const ViewPoint centre = ViewportCentreOn(vp, 40 * T + 16, 40 * T + 16, Land * 4);
    vp.viewX = main->viewTargetX = static_cast<int16_t>(centre.x);
    vp.viewY = main->viewTargetY = static_cast<int16_t>(centre.y);
    const struct {
        int tx, ty;    // the base tile pointed at
        int dx, dy;    // the point within it
        int wantX, wantY;  // the entrance tile; -1: none offered
        uint8_t facing;
    } cases[] = {
        {41, 40, 28, 16, 42, 40, 0},  // the rim, outwards
        {40, 40, 16, 28, -1, -1, 0},  // over the middle (the canopy, a far corner's): none
        {41, 40, 4, 16, -1, -1, 0},   // the rim's inner half: none
        {39, 41, 16, 28, 39, 42, 3},  // a corner, both its outer sides
        {39, 41, 4, 16, 38, 41, 2},
        {39, 41, 16, 4, -1, -1, 0},   // its inner side: none
    };
    for (const auto& c : cases) {
        const ViewPoint v = ViewProject(c.tx * T + c.dx, c.ty * T + c.dy, Land * 4, gViewRotation);
        const int32_t sx = vp.screenX + (v.x - vp.viewX), sy = vp.screenY + (v.y - vp.viewY);
        StandInGame::FrameWithPointer(sx, sy);
        SCOPED_TRACE(testing::Message() << "tile " << c.tx << "," << c.ty << " at " << c.dx << "," << c.dy);
        if (c.wantX < 0) {
            EXPECT_EQ(gTrackConstruction.entranceDirection, 0xFF);
            continue;
        }
        EXPECT_EQ(gTrackConstruction.entranceX, c.wantX * T);
        EXPECT_EQ(gTrackConstruction.entranceY, c.wantY * T);
        EXPECT_EQ(gTrackConstruction.entranceDirection, c.facing);
    }
    // A click there places the entrance, and the ride keeps it.
    const ViewPoint v = ViewProject(41 * T + 28, 40 * T + 16, Land * 4, gViewRotation);
    const int32_t sx = vp.screenX + (v.x - vp.viewX), sy = vp.screenY + (v.y - vp.viewY);
    StandInGame::FrameWithPointer(sx, sy, {MouseLeftDown});
    StandInGame::FrameWithPointer(sx, sy, {MouseLeftUp});
    EXPECT_EQ(gGameState.rides[ride].stationEntrances[0], (40 << 8) | 42);
    RideSetStationIndexes(ride);  // an entrance with no open side beside it would be dropped here
    EXPECT_EQ(gGameState.rides[ride].stationEntrances[0], (40 << 8) | 42);
}

// The stall's ghost under the pointer, turned the window's way: its
// direction, or 0xFF when none stands on the tile.
uint8_t GhostFacing(int tx, int ty, uint8_t ride) {
    for (MapElement* e = MapGetTileElements(tx * T, ty * T);; ++e) {
        if (TrackElementIs(*e) && TrackElementRideGet(*e) == ride && MapElementIsGhost(*e))
            return MapElementDirectionOf(*e);
        if (MapElementRunEnds(e)) return 0xFF;
    }
}

ViewPoint PointOnTile(int tx, int ty) { return MainViewCentreOn(tx * T + 16, ty * T + 16, Land * 4); }

// Placing a stall: its ghost stands on the tile under the pointer, facing
// the window's way; the rotate button and the Z key turn it, and the click
// builds it facing the last way shown.
TEST_F(Construction, StallGhostTurnsWithTheRotateButtonAndTheKeyAndIsBuiltThatWay) {
    const uint8_t ride = NewRide(RideTypeBurgerBar);
    ASSERT_EQ(gTrackConstruction.state, ConstructionStateFirstPiece);
    const ViewPoint p = PointOnTile(40, 40);
    StandInGame::FrameWithPointer(p.x, p.y);
    const uint8_t first = gTrackConstruction.direction & 3;
    EXPECT_EQ(GhostFacing(40, 40, ride), first) << "no ghost under the pointer";
    EXPECT_EQ(TrackCount(ride), 0);
    Click(32);  // the pointer left the map for the button: the ghost stays and turns
    EXPECT_EQ(GhostFacing(40, 40, ride), (first + 1) & 3);
    KeyEventPush('Z');
    StandInGame::FrameWithPointer(p.x, p.y);
    EXPECT_EQ(GhostFacing(40, 40, ride), (first + 2) & 3);
    // Elsewhere the ghost follows the pointer; only one stands at a time.
    const ViewPoint q = PointOnTile(43, 40);
    StandInGame::FrameWithPointer(q.x, q.y);
    EXPECT_EQ(GhostFacing(43, 40, ride), (first + 2) & 3);
    EXPECT_EQ(GhostFacing(40, 40, ride), 0xFF);
    StandInGame::FrameWithPointer(q.x, q.y, {MouseLeftDown});
    StandInGame::FrameWithPointer(q.x, q.y, {MouseLeftUp});
    MapElement* built = TrackAt(43, 40, ride);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(MapElementDirectionOf(*built), (first + 2) & 3);
    EXPECT_EQ(GhostFacing(43, 40, ride), 0xFF);
    EXPECT_EQ(TrackCount(ride), 1);
    EXPECT_EQ(ConstructionWindow(), nullptr);
}

// Leaving the placement takes the ghost away: the ride has nothing on the map
// and is demolished with the window.
TEST_F(Construction, FirstPieceGhostGoesWithTheTool) {
    const uint8_t ride = NewRide(RideTypeBurgerBar);
    const ViewPoint p = PointOnTile(40, 40);
    StandInGame::FrameWithPointer(p.x, p.y);
    ASSERT_NE(GhostFacing(40, 40, ride), 0xFF);
    ToolCancel();
    EXPECT_EQ(GhostFacing(40, 40, ride), 0xFF);
    EXPECT_FALSE(gTrackConstruction.ghostShown);
    Click(2);
    EXPECT_EQ(RideGet(ride), nullptr);
}

// The ghost of the first piece is not built: it reads no right-click hint,
// and a right click on it leaves the placement as it was. The stall once
// built, closed still, reads the hint.
TEST_F(Construction, FirstPieceGhostIsNotAPieceToModify) {
    const uint8_t ride = NewRide(RideTypeBurgerBar);
    const ViewPoint p = PointOnTile(40, 40);
    StandInGame::FrameWithPointer(p.x, p.y);
    ASSERT_NE(GhostFacing(40, 40, ride), 0xFF);
    EXPECT_NE(gMapTooltip.stringId, StringIdRightClickModify);
    StandInGame::FrameWithPointer(p.x, p.y, {MouseRightDown});
    StandInGame::FrameWithPointer(p.x, p.y, {MouseRightUp});
    StandInGame::FrameWithPointer(p.x, p.y);
    EXPECT_EQ(gTrackConstruction.state, ConstructionStateFirstPiece);
    EXPECT_NE(GhostFacing(40, 40, ride), 0xFF);
    StandInGame::FrameWithPointer(p.x, p.y, {MouseLeftDown});
    StandInGame::FrameWithPointer(p.x, p.y, {MouseLeftUp});
    ASSERT_NE(TrackAt(40, 40, ride), nullptr);
    EXPECT_TRUE(RideIsClosed(ride));
    StandInGame::FrameWithPointer(p.x, p.y);
    EXPECT_EQ(gMapTooltip.stringId, StringIdRightClickModify);
}

// What the player sees of the ghost: the stall's counter on the side it
// will face. Each picture is recorded; turned a quarter, it differs.
TEST_F(Construction, StallGhostShowsItsFacing) {
    NewRide(RideTypeBurgerBar);
    gViewRotation = 0;
    const ViewPoint p = PointOnTile(40, 40);
    constexpr int W = 96, H = 88;
    std::vector<std::vector<uint8_t>> shots;
    const uint64_t recorded[4] = {0xd5f375bae1ee609a, 0x7fb4c12aa5e06c65, 0xd44c48304e3cdb46, 0x5de573646c44d599};
    auto shoot = [&](int x, int y) {
        StandInGame::FrameWithPointer(x, y);
        StandInGame::FrameWithPointer(x, y);
        std::vector<uint8_t> shot;
        const DrawTarget& s = gScreenDrawTarget;
        for (int row = p.y - H + 24; row < p.y + 24; ++row)
            shot.insert(shot.end(), s.bits + row * DrawTargetStride(s) + p.x - W / 2,
                        s.bits + row * DrawTargetStride(s) + p.x + W / 2);
        return shot;
    };
    // The tile before the ghost came over it: the pointer six tiles to the left.
    std::vector<uint8_t> before = shoot(p.x - 200, p.y);
    for (int turn = 0; turn < 4; ++turn) {
        if (turn > 0) Click(32);
        const std::vector<uint8_t> shot = shoot(p.x, p.y);
        FrameHashExpect("stall_ghost_facing_" + std::to_string(gTrackConstruction.direction & 3), W, H, shot, before,
                        recorded[turn]);
        before = shot;
        for (const auto& other : shots) EXPECT_NE(shot, other) << "facing " << int(gTrackConstruction.direction & 3);
        shots.push_back(shot);
    }
}

TEST_F(Construction, MazeStartsItsCursorAndTheArrowsCarve) {
    const uint8_t ride = NewRide(RideTypeMaze);
    Window* w = ConstructionWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->height, 200);
    EXPECT_EQ(gTrackConstruction.state, ConstructionStateFirstPiece);
    ASSERT_TRUE(ConstructionPlaceFirstPiece(40 * T, 40 * T));
    EXPECT_EQ(gTrackConstruction.state, ConstructionStateMazeBuild);
    EXPECT_EQ(gMazeCursor.state, ConstructionStateMazeBuild);
    ASSERT_NE(TrackAt(40, 40, ride), nullptr);
    gViewRotation = 0;
    Press(26);  // towards +x: the next quarter, then the next tile
    Press(26);
    EXPECT_EQ(gMazeCursor.x, 41 * T + 8);
    ASSERT_NE(TrackAt(41, 40, ride), nullptr);
    Press(7);  // move mode: the cursor walks back without building
    EXPECT_EQ(gTrackConstruction.state, ConstructionStateMazeMove);
    Press(24);
    EXPECT_EQ(gMazeCursor.x, 40 * T + 24);
    Press(2);
    EXPECT_NE(RideGet(ride), nullptr);  // a maze with tiles stays
}

// A maze tile picked with the right button opens construction with the
// maze cursor on it, whatever hedges the tile keeps.
TEST_F(Construction, PickedMazeTileStartsTheCursorOnIt) {
    const uint8_t ride = NewRide(RideTypeMaze);
    ASSERT_TRUE(ConstructionPlaceFirstPiece(40 * T, 40 * T));
    gViewRotation = 0;
    Press(26);
    Press(26);  // into the next tile: its first quarter carved, its outer hedge kept
    Press(2);
    ASSERT_EQ(ConstructionWindow(), nullptr);
    MapElement* tile = TrackAt(41, 40, ride);
    ASSERT_NE(tile, nullptr);
    ASSERT_NE(MazeWallsGet(*tile) & 0x0F, 0);
    ConstructionWindowOpenAtElement(41 * T, 40 * T, *tile);
    ASSERT_NE(ConstructionWindow(), nullptr);
    EXPECT_EQ(gTrackConstruction.state, ConstructionStateMazeBuild);
    EXPECT_EQ(gMazeCursor.x, 41 * T + 8);
    EXPECT_EQ(gMazeCursor.y, 40 * T + 8);
}

// Which way a picture points on the screen: from the middle of its extent
// towards where more of its pixels lie (an arrow's head), each axis -1, 0 or 1.
ViewPoint PictureLeaning(uint32_t image) {
    constexpr int Size = 64;
    std::vector<uint8_t> pixels(Size * Size, 0);
    DrawImage(DrawTarget{pixels.data(), 0, 0, Size, Size, 0, 0}, image, Size / 4, Size / 4);
    int left = Size, right = -1, top = Size, bottom = -1;
    long sumX = 0, sumY = 0, n = 0;
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            if (pixels[y * Size + x] == 0) continue;
            left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
            sumX += x, sumY += y, ++n;
        }
    const auto sign = [](long v) { return v > 0 ? 1 : v < 0 ? -1 : 0; };
    return {sign(2 * sumX - n * (left + right)), sign(2 * sumY - n * (top + bottom))};
}

// The screen round the maze's first tile and the construction window, the
// view's people left out, as the next frame draws it.
std::vector<uint8_t> MazeShot(const Window& construction) {
    Viewport& view = *WindowFindByClass(WindowClassMainView, 0)->viewport;
    view.flags |= ViewFlagInvisiblePeople;
    const ViewPoint at = MainViewCentreOn(40 * T + 8, 40 * T + 8, Land * 4);
    ScreenInvalidateAll();
    StandInGame::Frame(31);
    const DrawTarget& s = gScreenDrawTarget;
    std::vector<uint8_t> shot;
    const auto rows = [&](int left, int top, int width, int height) {
        for (int row = top; row < top + height; ++row) {
            const uint8_t* line = s.bits + row * DrawTargetStride(s) + left;
            shot.insert(shot.end(), line, line + width);
        }
    };
    rows(construction.x, construction.y, construction.width, construction.height);
    rows(at.x - construction.width / 2, at.y - 64, construction.width, 96);
    return shot;
}

// Each maze arrow carves the way its picture points on the screen and sits
// on that side of the four, in every turn of the view; the window and the
// carved hedges in each turn.
TEST_F(Construction, MazeArrowsCarveTheWayTheirPicturesPoint) {
    const uint8_t ride = NewRide(RideTypeMaze);
    // Bare land round the maze: the picture shows the maze and nothing of the park.
    GroundClear(34, 34, 46, 46);
    ASSERT_TRUE(ConstructionPlaceFirstPiece(40 * T, 40 * T));
    const uint64_t expected[4] = {0x3297b206b2f1c540ull, 0x383ec9cbab1b2ecaull, 0xe3b477a7bf9b9895ull,
                                 0xc25eeba5d4a5752aull};
    for (int turn = 0; turn < 4; ++turn) {
        SCOPED_TRACE(turn);
        Window* w = ConstructionWindow();
        ASSERT_NE(w, nullptr);
        const std::vector<uint8_t> before = MazeShot(*w);
        const uint16_t effects = SpriteListCount(SpriteListMisc);
        const Widget& first = w->widgets[24];
        int left = first.left, right = first.right, top = first.top, bottom = first.bottom;
        for (int k = 1; k < 4; ++k) {
            const Widget& a = w->widgets[24 + k];
            left = std::min<int>(left, a.left), right = std::max<int>(right, a.right);
            top = std::min<int>(top, a.top), bottom = std::max<int>(bottom, a.bottom);
        }
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE(k);
            const Widget& arrow = w->widgets[24 + k];
            const ViewPoint points = PictureLeaning(arrow.content);
            ASSERT_NE(points.x, 0);
            ASSERT_NE(points.y, 0);
            const ViewPoint place{arrow.left + arrow.right - left - right, arrow.top + arrow.bottom - top - bottom};
            EXPECT_EQ(place.x > 0 ? 1 : -1, points.x) << "the arrow sits on the other side of the four";
            EXPECT_EQ(place.y > 0 ? 1 : -1, points.y) << "the arrow sits on the other side of the four";
            const int32_t x = gMazeCursor.x, y = gMazeCursor.y;
            StandInGame::ClickWidget(w, 24 + k);
            const ViewPoint carved = ViewProject(gMazeCursor.x - x, gMazeCursor.y - y, 0, gViewRotation);
            EXPECT_EQ(carved.x > 0 ? 1 : carved.x < 0 ? -1 : 0, points.x) << "carved the other way on the screen";
            EXPECT_EQ(carved.y > 0 ? 1 : carved.y < 0 ? -1 : 0, points.y) << "carved the other way on the screen";
            const MapElement* tile = MazeTileFind(gMazeCursor.x, gMazeCursor.y, Land, ride);
            ASSERT_NE(tile, nullptr);
            EXPECT_EQ(MazeWallsGet(*tile) & (1u << MazeQuarterOf(gMazeCursor.x, gMazeCursor.y)), 0u);
        }
        // What the carving cost floats away before the picture.
        StandInGame::FramesUntil(200, [&] { return SpriteListCount(SpriteListMisc) <= effects; });
        FrameHashExpect("MazeArrows" + std::to_string(turn), w->width, w->height + 96, MazeShot(*w), before,
                        expected[turn]);
        StandInGame::ClickWidget(WindowFindByClass(WindowClassTopToolbar, 0), TopToolbarRotate);
    }
}

TEST_F(Construction, VerticalLoopNeedsARisingJoint) {
    NewRide(RideTypeSteelCorkscrewCoaster);
    TrackConstruction& c = gTrackConstruction;
    c.state = ConstructionStateForwards;
    c.x = c.y = 40 * T;
    c.z = 64;
    c.curve = CurveSpecial + TrackVerticalLoopLeft;
    ConstructionPiece p;
    const struct { uint8_t jointSlope, jointBank; bool found; } cases[] = {
        {0, 0, false}, {4, 0, false}, {2, 0, true}, {2, 2, false},
    };
    for (const auto& k : cases) {
        c.jointSlope = c.slope = k.jointSlope;
        c.jointBank = c.bank = k.jointBank;
        EXPECT_EQ(ConstructionGetNextPiece(&p), k.found) << int(k.jointSlope) << " " << int(k.jointBank);
    }
}

// A player's circuit for the wooden coaster, every piece from the window's
// buttons: the station, a level piece and a lift hill of three pieces with
// the chain on, two quarter turns by one curve button, back down the same
// length, two more turns home. Per curve button, the pieces a quarter turn
// takes (the large curves turn through the diagonal in two).
struct CircuitTurn {
    const char* name;
    int button;
    bool left;
    uint8_t pieces[2];
    int count;
};
const CircuitTurn CircuitTurns[] = {
    {"LeftCurve", 8, true, {TrackLeftCurve}, 1},
    {"RightCurve", 10, false, {TrackRightCurve}, 1},
    {"LeftCurveSmall", 7, true, {TrackLeftCurveSmall}, 1},
    {"RightCurveSmall", 11, false, {TrackRightCurveSmall}, 1},
    {"LeftCurveLarge", 25, true, {TrackLeftCurveLargeToDiagonal, TrackLeftCurveLargeFromDiagonal}, 2},
    {"RightCurveLarge", 31, false, {TrackRightCurveLargeToDiagonal, TrackRightCurveLargeFromDiagonal}, 2},
};

class ConstructionCircuit : public Construction, public ::testing::WithParamInterface<CircuitTurn> {};

TEST_P(ConstructionCircuit, ClosesOverALiftHillInEveryDirectionAndOpens) {
    const CircuitTurn& turn = GetParam();
    for (uint8_t d = 0; d < 4; ++d) {
        SCOPED_TRACE("direction " + std::to_string(d));
        const int32_t sx = 24 + 40 * (d & 1), sy = 24 + 40 * (d >> 1);
        GroundClear(sx - 16, sy - 16, sx + 16, sy + 16);
        const uint8_t ride = NewRide(RideTypeWoodenCoaster);
        gTrackConstruction.direction = d;
        ASSERT_TRUE(ConstructionPlaceFirstPiece(sx * T, sy * T));
        const uint8_t station = RideTypeTrackPreviewTable[RideTypeWoodenCoaster].firstPiece;
        ASSERT_NO_FATAL_FAILURE(Build(ride, {}, station));
        ASSERT_NO_FATAL_FAILURE(Build(ride, {9}, TrackLevel));
        ASSERT_NO_FATAL_FAILURE(Build(ride, {17, 19}, TrackLevelToSlopeUp, true));
        ASSERT_NO_FATAL_FAILURE(Build(ride, {}, TrackSlopeUp, true));
        ASSERT_NO_FATAL_FAILURE(Build(ride, {16}, TrackSlopeUpToLevel, true));
        for (int side = 0; side < 2; ++side) {
            for (int quarter = 0; quarter < 2; ++quarter)
                for (int k = 0; k < turn.count; ++k)
                    ASSERT_NO_FATAL_FAILURE(Build(ride, {turn.button}, turn.pieces[k]));
            if (side == 1) break;
            ASSERT_NO_FATAL_FAILURE(Build(ride, {9, 15}, TrackLevelToSlopeDown));
            ASSERT_NO_FATAL_FAILURE(Build(ride, {}, TrackSlopeDown));
            ASSERT_NO_FATAL_FAILURE(Build(ride, {16}, TrackSlopeDownToLevel));
            for (int k = 0; k < 3; ++k) ASSERT_NO_FATAL_FAILURE(Build(ride, {9}, TrackLevel));
        }
        TrackPosition gap{};
        EXPECT_TRUE(TrackCheckCircuit({static_cast<int16_t>(sx * T), static_cast<int16_t>(sy * T),
                                       TrackAt(sx, sy, ride)}, &gap))
            << "breaks at " << gap.x / T << "," << gap.y / T;
        // The entrance and exit beside the two station tiles, on the side
        // away from the turns, facing the station.
        const uint8_t out = static_cast<uint8_t>((d + (turn.left ? 1 : 3)) & 3);
        Press(29);
        for (int k = 0; k < 2; ++k) {
            const int32_t gx = sx * T + k * TrackDirectionOffset[d][0] + TrackDirectionOffset[out][0];
            const int32_t gy = sy * T + k * TrackDirectionOffset[d][1] + TrackDirectionOffset[out][1];
            ASSERT_TRUE(ConstructionPlaceEntrance(gx, gy, (out + 2) & 3, 0)) << "gate " << k << ": "
                                                                            << gGameCommandErrorText;
        }
        ConstructionWindowsClose();
        RideSetStatusParams open{ride, RideStatusOpen};
        gGameCommandErrorText = StringIdNone;
        EXPECT_NE(GameCommandExecute(GameCommandRideSetStatus, GameCommandFlagApply, &open), GameCommandFailure)
            << "error " << gGameCommandErrorText;
        EXPECT_EQ(gGameState.rides[ride].status, RideStatusOpen);
        WindowCloseByClass(WindowClassRide, 0);
    }
}

// A player's circuit one straight piece short: a station, a U-turn of two
// left curves, four straight pieces back, another U-turn and one straight
// piece, which ends a tile short of the station's rear. Opening it fails;
// the window opens on the last piece, and the next section offers the
// straight piece in the gap, which closes the circuit.
TEST_F(Construction, ACircuitOnePieceShortShowsItsGapAndTheNextPieceClosesIt) {
    constexpr int32_t sx = 40, sy = 40;
    GroundClear(sx - 8, sy - 2, sx + 8, sy + 8);
    const uint8_t ride = NewRide(RideTypeWoodenCoaster);
    gTrackConstruction.direction = 2;  // towards +x, the curves turning to +y
    ASSERT_TRUE(ConstructionPlaceFirstPiece(sx * T, sy * T));
    ASSERT_NO_FATAL_FAILURE(Build(ride, {}, RideTypeTrackPreviewTable[RideTypeWoodenCoaster].firstPiece));
    for (int side = 0; side < 2; ++side) {
        for (int k = 0; k < 2; ++k) ASSERT_NO_FATAL_FAILURE(Build(ride, {8}, TrackLeftCurve));
        for (int k = 0; k < (side == 0 ? 4 : 1); ++k) ASSERT_NO_FATAL_FAILURE(Build(ride, {9}, TrackLevel));
    }
    EXPECT_EQ(gTrackConstruction.x, (sx - 1) * T);  // the joint: the tile behind the station
    EXPECT_EQ(gTrackConstruction.y, sy * T);
    Press(29);
    ASSERT_TRUE(ConstructionPlaceEntrance(sx * T, (sy - 1) * T, 1, 0));
    ASSERT_TRUE(ConstructionPlaceEntrance((sx + 1) * T, (sy - 1) * T, 1, 0));
    ConstructionWindowsClose();

    RideSetStatusParams open{ride, RideStatusOpen};
    EXPECT_EQ(GameCommandExecute(GameCommandRideSetStatus, GameCommandFlagApply, &open), GameCommandFailure);
    EXPECT_EQ(gGameCommandErrorText, StringIdNotCircuit);
    ASSERT_NE(ConstructionWindow(), nullptr);
    EXPECT_EQ(gTrackConstruction.state, ConstructionStateSelected);
    EXPECT_EQ(gTrackConstruction.x, (sx - 2) * T);  // the last piece
    EXPECT_EQ(gTrackConstruction.pieceType, TrackLevel);
    Press(27);
    EXPECT_EQ(gTrackConstruction.state, ConstructionStateForwards);
    ConstructionPiece next{};
    ASSERT_TRUE(ConstructionGetNextPiece(&next));
    EXPECT_EQ(next.x, (sx - 1) * T);
    EXPECT_EQ(next.y, sy * T);
    ASSERT_NO_FATAL_FAILURE(Build(ride, {}, TrackLevel));
    ConstructionWindowsClose();
    EXPECT_NE(GameCommandExecute(GameCommandRideSetStatus, GameCommandFlagApply, &open), GameCommandFailure)
        << "error " << gGameCommandErrorText;
    EXPECT_EQ(gGameState.rides[ride].status, RideStatusOpen);
}

INSTANTIATE_TEST_SUITE_P(WoodenCoaster, ConstructionCircuit, ::testing::ValuesIn(CircuitTurns),
                         [](const ::testing::TestParamInfo<CircuitTurn>& i) { return std::string(i.param.name); });

}  // namespace

// The piece for each choice of curve, slopes and banks.
TEST(ConstructionPieces, ChoicesGiveTheirPiece) {
    const struct {
        uint8_t curve, ss, es, sb, eb;
        bool diagonal, backwards;
        uint8_t piece;
    } cases[] = {
        {CurveStraight, 0, 0, 0, 0, false, false, 0},      // Level
        {CurveStraight, 0, 0, 0, 2, false, false, 18},     // LevelToLeftBank
        {CurveStraight, 0, 0, 4, 0, false, false, 21},     // RightBankToLevel
        {CurveStraight, 0, 0, 2, 2, false, false, 32},     // LeftBank
        {CurveStraight, 0, 0, 2, 4, false, false, 0xFF},   // left to right in one piece: none
        {CurveStraight, 0, 2, 4, 0, false, false, 25},     // RightBankToSlopeUp
        {CurveStraight, 6, 0, 0, 2, false, false, 30},     // SlopeDownToLeftBank
        {CurveStraight, 4, 10, 0, 0, false, false, 128},   // SteepSlopeUpToVerticalRise
        {CurveStraight, 0, 0, 0, 0, true, false, 141},     // DiagonalLevel
        {CurveStraight, 2, 4, 0, 0, true, false, 145},     // DiagonalSlopeUpToSteepSlopeUp
        {CurveStraight, 0, 0, 0, 4, true, false, 159},     // DiagonalLevelToRightBank
        {CurveStraight, 10, 10, 0, 0, true, false, 0xFF},  // no diagonal vertical track
        {CurveStraight, 2, 6, 0, 0, false, false, 0xFF},
        {CurveLeft, 0, 0, 0, 0, false, false, 16},
        {CurveRight, 0, 0, 2, 4, false, false, 23},        // RightCurveBanked
        {CurveLeft, 6, 6, 0, 2, false, false, 36},         // LeftCurveSlopeDown
        {CurveLeft, 4, 4, 0, 0, false, false, 0xFF},
        {CurveLeft, 0, 2, 0, 0, false, false, 0xFF},       // slopes must match
        {CurveRightSmall, 8, 8, 0, 0, false, false, 98},   // RightCurveSmallSteepSlopeDown
        {CurveLeftVerySmall, 0, 0, 0, 2, false, false, 50},
        {CurveRightVerySmall, 4, 4, 0, 0, false, false, 96},
        {CurveLeftLarge, 0, 0, 0, 0, false, false, 133},   // to diagonal forwards
        {CurveLeftLarge, 0, 0, 0, 0, true, false, 135},    // from diagonal forwards
        {CurveRightLarge, 0, 0, 0, 4, true, true, 138},    // backwards into a diagonal
        {CurveRightLarge, 0, 0, 0, 2, false, true, 140},
        {CurveSpecial + 99, 0, 0, 0, 0, false, false, 99},  // Brakes
    };
    for (const auto& k : cases)
        EXPECT_EQ(ConstructionPieceChoose(k.curve, k.ss, k.es, k.sb, k.eb, k.diagonal, k.backwards), k.piece)
            << int(k.curve) << " " << int(k.ss) << "-" << int(k.es) << " " << int(k.sb) << "-" << int(k.eb)
            << (k.diagonal ? " diagonal" : "") << (k.backwards ? " backwards" : "");
}

// Which buttons are greyed for a choice, by the ride type's track bits.
TEST(ConstructionPieces, ButtonsFollowTheTrackRules) {
    constexpr uint8_t Ride = 0;
    const struct {
        const char* what;
        uint8_t state, curve, slope, jointSlope, bank, jointBank, direction, chain;
        uint32_t bits;
        std::initializer_list<int> disabled, enabled;
    } cases[] = {
        {"level joint, all bits", 1, 0, 0, 0, 0, 0, 0, 0, 0xFFFFFFFFu, {27}, {6, 7, 8, 9, 10, 14, 15, 16, 17, 18, 19, 20, 23, 26}},
        {"no steep slopes", 1, 0, 0, 0, 0, 0, 0, 0, 1u << 8 | 1u << 1, {14, 18, 5, 20}, {15, 16, 17}},
        {"level-to-steep needs its bit", 1, 0, 0, 0, 0, 0, 0, 0, 0xFFFFFFFFu & ~(1u << 10), {14, 18}, {15, 17}},
        {"rising joint", 1, 0, 2, 2, 0, 0, 0, 0, 0xFFFFFFFFu, {14, 15, 20, 22, 25, 31}, {16, 17, 18}},
        {"slopes do not curve without bit 11", 1, 0, 2, 2, 0, 0, 0, 0, 0xFFFFFFFFu & ~(1u << 11), {6, 7, 8, 10, 11, 12}, {9}},
        {"left-banked joint", 1, 0, 0, 0, 2, 2, 0, 0, 0xFFFFFFFFu, {10, 11, 22, 31, 19}, {7, 8}},
        {"diagonal", 1, 0, 0, 0, 0, 0, 4, 0, 0xFFFFFFFFu, {6, 7, 8, 10, 11, 12}, {9, 25, 31}},
        {"a special chosen", 1, 17, 0, 0, 0, 0, 0, 0, 0xFFFFFFFFu, {4, 5, 14, 15, 16, 17, 18, 19, 20, 21, 22}, {}},
        {"piece selected", 3, 0, 0, 0, 0, 0, 0, 0, 0xFFFFFFFFu, {3, 9, 22, 25, 31}, {23, 24, 26, 27}},
        {"no state", 0, 0, 0, 0, 0, 0, 0, 0, 0xFFFFFFFFu, {23, 24, 26, 27}, {}},
        {"chain without steep lifts", 1, 0, 4, 4, 0, 0, 0, 1, 0xFFFFFFFFu & ~(1u << 4), {18}, {}},
        {"upside down", 1, 0, 0, 0, 0, 15, 0, 0, 0xFFFFFFFFu, {7, 8, 9, 10, 11, 25, 31}, {}},
    };
    RidesReset();
    gGameState.rides[Ride].type = RideTypeSteelCoaster;
    for (const auto& k : cases) {
        gGameState.park.researchSpecialTrackBits[RideTypeSteelCoaster] = k.bits;
        TrackConstruction& c = gTrackConstruction;
        c = {};
        c.ride = Ride;
        c.state = k.state;
        c.curve = k.curve;
        c.slope = k.slope;
        c.jointSlope = k.jointSlope;
        c.bank = k.bank;
        c.jointBank = k.jointBank;
        c.direction = k.direction;
        c.chainLift = k.chain;
        const uint64_t d = ConstructionDisabledWidgets();
        for (int w : k.disabled) EXPECT_TRUE(d >> w & 1) << k.what << ": " << w << " should be greyed";
        for (int w : k.enabled) EXPECT_FALSE(d >> w & 1) << k.what << ": " << w << " should be usable";
    }
    RidesReset();
}

// The special pieces on offer at a joint, and which of them may be chosen.
TEST(ConstructionPieces, SpecialListFollowsTheJoint) {
    constexpr uint8_t Ride = 0;
    RidesReset();
    gGameState.rides[Ride].type = RideTypeSteelCoaster;
    gGameState.park.researchSpecialTrackBits[RideTypeSteelCoaster] = InitialSpecialTrackBits[RideTypeSteelCoaster];
    enum Offer { Absent, Greyed, Usable };
    const struct {
        const char* what;
        uint8_t state, jointSlope, jointBank, direction;
        uint8_t piece;
        Offer offer;
    } cases[] = {
        {"station at a level joint", 1, 0, 0, 0, TrackStationFront, Usable},
        {"brakes", 1, 0, 0, 0, TrackBrakes, Usable},
        {"s-bend", 1, 0, 0, 0, TrackSBendLeft, Usable},
        {"no loop without its track bit", 1, 2, 0, 0, TrackVerticalLoopLeft, Absent},
        {"banked helix listed at an unbanked joint", 1, 0, 0, 0, 87, Greyed},
        {"banked helix at a left-banked joint", 1, 0, 2, 0, 87, Usable},
        {"banked helix not at a right-banked joint", 1, 0, 4, 0, 87, Absent},
        {"station on a slope", 1, 2, 0, 0, TrackStationFront, Greyed},
        {"diagonal", 1, 0, 0, 4, TrackStationFront, Greyed},
        {"backwards", 2, 0, 0, 0, TrackBrakes, Usable},
        {"nothing while a piece is selected", 3, 0, 0, 0, TrackBrakes, Absent},
    };
    for (const auto& k : cases) {
        TrackConstruction& c = gTrackConstruction;
        c = {};
        c.ride = Ride;
        c.state = k.state;
        c.jointSlope = k.jointSlope;
        c.jointBank = k.jointBank;
        c.direction = k.direction;
        ConstructionSpecialListBuild();
        Offer offer = Absent;
        for (int i = 0; i < c.specialCount; ++i)
            if (c.specials[i] == k.piece) offer = ConstructionSpecialEnabled(i) ? Usable : Greyed;
        EXPECT_EQ(offer, k.offer) << k.what;
    }
    RidesReset();
}

// The smaller coasters built through the windows: a new ride of each, a
// station and a loop of small left curves closes into a circuit; opened, its
// train leaves the station and goes on round.
TEST_F(Construction, SmallCoastersCloseACircuitAndTheirTrainsRun) {
    const uint8_t types[] = {RideTypeWoodenCrazyRodentCoaster, RideTypeSingleRailCoaster,
                             RideTypeCarRide,                  RideTypeBobsledCoaster,
                             RideTypeSuspendedSingleRailCoaster, RideTypeVerticalCoaster};
    SceneryClear(36, 26, 52, 76);  // the rows the rides go in: the park's trees may stand there
    int row = 0;
    for (uint8_t type : types) {
        SCOPED_TRACE(int(type));
        const int32_t y0 = 30 + 8 * row++;
        const uint8_t ride = NewRide(type);
        gTrackConstruction.direction = 2;  // towards +x
        ASSERT_TRUE(ConstructionPlaceFirstPiece(40 * T, y0 * T));
        Press(23);  // a second station tile
        Press(9);
        Press(23);  // level track
        for (int side = 0; side < 2; ++side) {
            Press(7);  // two small left curves turn it round
            Press(23);
            Press(23);
            if (side == 0) {
                Press(9);
                for (int k = 0; k < 3; ++k) Press(23);  // back along the station's length
            }
        }
        EXPECT_EQ(TrackCount(ride), 22);  // tiles: 2 station, 4 level, 4 curves of 4
        MapElement* station = TrackAt(40, y0, ride);
        ASSERT_NE(station, nullptr);
        TrackPosition gap{};
        EXPECT_TRUE(TrackCheckCircuit({40 * T, static_cast<int16_t>(y0 * T), station}, &gap));
        Press(29);  // the entrance and the exit beside the station, facing it
        ASSERT_TRUE(ConstructionPlaceEntrance(40 * T, (y0 - 1) * T, 1, 0));
        ASSERT_TRUE(ConstructionPlaceEntrance(41 * T, (y0 - 1) * T, 1, 0));
        ConstructionWindowsClose();

        std::string error;
        ASSERT_TRUE(DatagenRideOpen(ride, 40 * T, y0 * T, error)) << error;
        Ride& r = gGameState.rides[ride];
        r.departureFlags = 0;  // no guests come: leave without waiting for a load
        // Some train of the ride leaves its place (the first in the station may
        // wait behind another).
        std::vector<std::pair<const Vehicle*, int32_t>> heads;
        for (uint16_t index : r.trainHeads) {
            const Vehicle* head = reinterpret_cast<const Vehicle*>(SpriteGet(index));
            if (index != 0xFFFF && head != nullptr) heads.push_back({head, head->x | head->y << 16});
        }
        ASSERT_FALSE(heads.empty());
        bool moved = false;
        for (int frame = 0; frame < 600 && !moved; ++frame) {
            StandInGame::FrameWithPointer(0, 0);
            for (const auto& h : heads) moved = moved || (h.first->x | h.first->y << 16) != h.second;
        }
        EXPECT_TRUE(moved);
    }
}

// The tower rides and the reverse whoa belly coaster through the windows:
// the base with its sections, or the station, the rise to the vertical and
// the vertical track, chosen from the special pieces; opened, the car sets
// off.
TEST_F(Construction, TowersAndTheVerticalShuttleBuildAndRun) {
    auto chooseSpecial = [&](uint8_t piece) {
        Window* w = ConstructionWindow();
        ASSERT_NE(w, nullptr);
        WindowEventArgs a{};
        a.widget = 13;
        WindowEventSend(*w, WindowEventMouseDown, a);
        const TrackConstruction& c = gTrackConstruction;
        int index = -1;
        for (int i = 0; i < c.specialCount; ++i)
            if (c.specials[i] == piece) index = i;
        ASSERT_GE(index, 0) << "piece " << int(piece) << " not offered";
        a.value = static_cast<int16_t>(index);
        WindowEventSend(*w, WindowEventDropdownSelect, a);
        EXPECT_EQ(c.curve, CurveSpecial + piece);
    };
    const struct {
        uint8_t type;
        bool tower;
    } cases[] = {{RideTypeWhoaBelly, true}, {RideTypeObservationTower, true}, {RideTypeReverseWhoaBellyCoaster, false}};
    int row = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.type));
        const int32_t y0 = 30 + 12 * row++;
        const uint8_t ride = NewRide(c.type);
        gTrackConstruction.direction = 2;
        if (c.tower) {
            EXPECT_EQ(gTrackConstruction.curve, CurveSpecial + TrackTowerBase);
            ASSERT_TRUE(ConstructionPlaceFirstPiece(40 * T, y0 * T));
            // The base carries the tower's first two sections; nothing follows
            // it, and the window goes on to the entrance.
            EXPECT_EQ(TrackCount(ride), 9);
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) EXPECT_NE(TrackAt(40 + dx, y0 + dy, ride), nullptr) << dx << " " << dy;
            EXPECT_EQ(gTrackConstruction.state, ConstructionStateEntranceExit);
            ASSERT_TRUE(ConstructionPlaceEntrance(40 * T, (y0 - 2) * T, 1, 0)) << gGameCommandErrorText;
            ASSERT_TRUE(ConstructionPlaceEntrance(40 * T, (y0 + 2) * T, 3, 0));
        } else {
            ASSERT_TRUE(ConstructionPlaceFirstPiece(40 * T, y0 * T));
            Press(23);  // a second station tile
            Press(9);
            Press(23);
            chooseSpecial(TrackSlopeUpToVertical);
            Press(23);
            chooseSpecial(TrackVerticalTrack);
            Press(23);
            EXPECT_EQ(TrackCount(ride), 2 + 1 + 7 + 2);
            Press(29);
            ASSERT_TRUE(ConstructionPlaceEntrance(40 * T, (y0 - 1) * T, 1, 0));
            ASSERT_TRUE(ConstructionPlaceEntrance(41 * T, (y0 - 1) * T, 1, 0));
        }
        ConstructionWindowsClose();
        std::string error;
        ASSERT_TRUE(DatagenRideOpen(ride, 40 * T, y0 * T, error)) << error;
        Ride& r = gGameState.rides[ride];
        r.departureFlags = 0;  // no guests come: leave without waiting for a load
        ASSERT_NE(r.trainHeads[0], 0xFFFF);
        const Vehicle* head = reinterpret_cast<const Vehicle*>(SpriteGet(r.trainHeads[0]));
        ASSERT_NE(head, nullptr);
        const int16_t x = head->x, y = head->y, z = head->z;
        bool moved = false;
        for (int frame = 0; frame < 600 && !moved; ++frame) {
            StandInGame::FrameWithPointer(0, 0);
            moved = head->x != x || head->y != y || head->z != z;
        }
        EXPECT_TRUE(moved) << "state " << int(head->status);
    }
}
