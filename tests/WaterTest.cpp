// Water commands (one tile's height, raising and lowering an area), the
// initial water of a new map, buying land and rights, and the main view's
// underwater and ownership holds.
#include <gtest/gtest.h>
#include "tests/FlatLandFixture.h"
#include <cstring>
#include <functional>
#include "engine/GameCommand.h"
#include "engine/GameFlags.h"
#include "engine/MapElementStore.h"
#include "game/GameCommandTable.h"
#include "park/Park.h"
#include "world/LandOwnership.h"
#include "world/Surface.h"
#include "world/Water.h"

namespace {

constexpr uint16_t Apply = GameCommandFlagApply;
constexpr int32_t Fail = GameCommandFailure;
constexpr int32_t T = 32;

class Water : public ::testing::Test {
protected:
    void SetUp() override { FlatLandSet(100000); }
    static MapElement& S(int32_t tx, int32_t ty) { return *SurfaceFind(tx * T, ty * T); }
    static int W(int32_t tx, int32_t ty) { return SurfaceWaterLevelGet(S(tx, ty)) * 4; }
    static int32_t SetHeight(int32_t tx, int32_t ty, uint8_t w, uint16_t flags = Apply) {
        WaterSetHeightParams p{(int16_t)(tx * T), (int16_t)(ty * T), w};
        return GameCommandExecute(GameCommandWaterSetHeight, flags, &p);
    }
    static int32_t Area(uint8_t command, int32_t tx0, int32_t ty0, int32_t tx1, int32_t ty1) {
        WaterAreaParams p{(int16_t)(tx0 * T), (int16_t)(ty0 * T), (int16_t)(tx1 * T), (int16_t)(ty1 * T)};
        return GameCommandExecute(command, Apply, &p);
    }
};

TEST_F(Water, SetHeightErrorsInOrder) {
    struct Case {
        const char* what;
        std::function<void()> setup;
        uint8_t w;
        uint16_t error;  // 0xFFFF: succeeds at 250
    };
    const Case cases[] = {
        {"paused before everything", [] { gPauseFlags = 1; gGameState.park.flags = ParkFlagLandscapeForbidden; }, 2,
         StringIdConstructionPaused},
        {"forbidden before too low", [] { gGameState.park.flags = ParkFlagLandscapeForbidden; }, 2,
         StringForbiddenByLocalAuthority},
        {"too low", [] {}, 3, StringTooLow},
        {"too high", [] {}, 0x74, StringTooHigh},
        {"highest allowed", [] {}, 0x70, 0xFFFF},
        {"not owned", [] { S(10, 10).data[3] = 0; }, 0x70, StringLandNotOwned},
        {"something in the way", [] {
             MapElement* e = MapElementInsert(10 * T, 10 * T, 12, 0x0F);
             e->typeDirection = MapElementTypeSmallScenery << 2;
             e->clearanceHeight = 16;
         }, 16, 0xFFFE},
        {"boat hire track", [] { S(10, 10).typeDirection |= SurfaceBoatHireFlag; }, 16, 0},
        {"dry land above stays dry", [] {}, 8, 0xFFFF},
    };
    for (const Case& c : cases) {
        SetUp();
        c.setup();
        const int32_t cash = gGameState.park.cash;
        const int32_t r = SetHeight(10, 10, c.w);
        if (c.error == 0xFFFF) {
            EXPECT_EQ(r, 250) << c.what;
            EXPECT_EQ(gGameState.park.cash, cash - 250) << c.what;
        } else {
            EXPECT_EQ(r, Fail) << c.what;
            if (c.error != 0xFFFE) {
                EXPECT_EQ(gGameCommandErrorText, c.error) << c.what;
            }
            EXPECT_EQ(W(10, 10), 0) << c.what;
            EXPECT_EQ(gGameState.park.cash, cash) << c.what;
        }
    }
    SetUp();
    EXPECT_EQ(SetHeight(10, 10, 20), 250);
    EXPECT_EQ(W(10, 10), 20);
    EXPECT_EQ(SetHeight(10, 10, 8), 250);  // down to the land: the water goes
    EXPECT_EQ(W(10, 10), 0);
}

// A pond beside dry land and a hill: the pond's water and the dry land share
// the lowest level, so both get water one step above it; the hill stays dry.
TEST_F(Water, RaiseFillsTheLowestFirst) {
    S(5, 5).baseHeight = S(5, 5).clearanceHeight = 4;
    SurfaceWaterLevelSet(S(5, 5), 2);  // water at 8 over land at 4
    S(7, 5).baseHeight = S(7, 5).clearanceHeight = 20;
    EXPECT_EQ(Area(GameCommandWaterRaise, 5, 5, 7, 5), 250 + 250);  // the pond and the dry tile at 8
    EXPECT_EQ(W(5, 5), 12);
    EXPECT_EQ(W(6, 5), 12);
    EXPECT_EQ(W(7, 5), 0);
    EXPECT_EQ(Area(GameCommandWaterRaise, 5, 5, 7, 5), 500);
    EXPECT_EQ(W(5, 5), 16);
    EXPECT_EQ(W(6, 5), 16);
    EXPECT_EQ(W(7, 5), 0);
}

TEST_F(Water, LowerTakesTheHighestAndRemovesWaterAtTheLand) {
    SurfaceWaterLevelSet(S(5, 5), 4);  // 16
    SurfaceWaterLevelSet(S(6, 5), 3);  // 12
    EXPECT_EQ(Area(GameCommandWaterLower, 5, 5, 6, 5), 250);
    EXPECT_EQ(W(5, 5), 12);
    EXPECT_EQ(W(6, 5), 12);
    EXPECT_EQ(Area(GameCommandWaterLower, 5, 5, 6, 5), 500);
    EXPECT_EQ(W(5, 5), 0);  // 8 is the land: dry
    EXPECT_EQ(W(6, 5), 0);
    const int32_t cash = gGameState.park.cash;
    EXPECT_EQ(Area(GameCommandWaterLower, 5, 5, 6, 5), 0);  // nothing left to lower
    EXPECT_EQ(gGameState.park.cash, cash);
}

TEST_F(Water, OneRefusedTileRefusesTheWholeArea) {
    S(6, 5).data[3] = 0;  // not owned
    const int32_t cash = gGameState.park.cash;
    EXPECT_EQ(Area(GameCommandWaterRaise, 5, 5, 6, 5), Fail);
    EXPECT_EQ(gGameCommandErrorText, StringLandNotOwned);
    EXPECT_EQ(W(5, 5), 0);
    EXPECT_EQ(gGameState.park.cash, cash);
}

TEST_F(Water, NewMapHasWaterOnLowInnerTiles) {
    for (int32_t ty = 0; ty < MapSize; ++ty)
        for (int32_t tx = 0; tx < MapSize; ++tx) {
            S(tx, ty).baseHeight = (tx == 20) ? 24 : 20;
            S(tx, ty).data[1] = 0;
        }
    WaterInitLevels();
    EXPECT_EQ(S(10, 10).data[1], 6);  // z 96, grass
    EXPECT_EQ(S(20, 10).data[1], 0);  // land at 24 stays dry
    EXPECT_EQ(S(0, 10).data[1], 0);   // the outer ring stays dry
    EXPECT_EQ(S(10, MapSize - 1).data[1], 0);
    EXPECT_EQ(S(MapSize - 2, MapSize - 2).data[1], 6);
}

class Ownership : public Water {};

TEST_F(Ownership, BuyingLandAndRights) {
    struct Case {
        const char* what;
        uint8_t bits;  // the tile's ownership byte before
        uint8_t action;
        int32_t cost;  // Fail: refused
        uint16_t error;
        uint8_t after;
    };
    constexpr uint8_t Own = SurfaceLandOwned, Rights = SurfaceRightsOwned, LandSale = SurfaceLandForSale,
                      RightsSale = SurfaceRightsForSale;
    const Case cases[] = {
        {"buy land for sale", LandSale, 0, 300, 0, LandSale | Own},
        {"land already owned costs nothing", Own, 0, 0, 0, Own},
        {"land not for sale", RightsSale, 0, Fail, StringLandNotForSale, RightsSale},
        {"an unknown action buys land", LandSale, 9, 300, 0, LandSale | Own},
        {"buy rights for sale", RightsSale, 2, 70, 0, RightsSale | Rights},
        {"rights with owned land cost nothing", Own, 2, 0, 0, Own},
        {"rights not for sale", LandSale, 2, Fail, StringRightsNotForSale, LandSale},
        {"give up land and rights", Own | Rights, 1, 0, 0, 0},
        {"give up rights", Own | Rights, 3, 0, 0, Own},
        {"land put up for sale", 0, 4, 0, 0, LandSale},
        {"rights put up for sale", 0, 5, 0, 0, RightsSale},
    };
    for (const Case& c : cases) {
        SetUp();
        gGameState.park.landPrice = 300;
        gGameState.park.constructionRightsPrice = 70;
        S(10, 10).data[3] = c.bits;
        LandSetOwnershipParams p{10 * T, 10 * T, c.action};
        gGameCommandErrorText = StringIdNone;
        const int32_t cash = gGameState.park.cash;
        EXPECT_EQ(GameCommandExecute(GameCommandLandSetOwnership, Apply, &p), c.cost) << c.what;
        if (c.cost == Fail) {
            EXPECT_EQ(gGameCommandErrorText, c.error) << c.what;
        }
        EXPECT_EQ(gGameState.park.cash, cash - (c.cost == Fail ? 0 : c.cost)) << c.what;
        EXPECT_EQ(SurfaceOwnershipGet(S(10, 10)) & 0xF0, c.after) << c.what;
    }
}

// Buying a tile in unowned land fences it in: the tile loses its fences and
// its unowned neighbours gain one on the side facing it.
TEST_F(Ownership, BuyingLandMovesTheFences) {
    for (int32_t ty = 8; ty <= 12; ++ty)
        for (int32_t tx = 8; tx <= 12; ++tx) S(tx, ty).data[3] = SurfaceLandForSale;
    S(9, 10).data[3] = SurfaceLandForSale | SurfaceLandOwned;
    ParkFenceUpdate(10 * T, 10 * T);
    EXPECT_EQ(SurfaceParkFences(S(10, 10)), 8);  // facing -x, the owned tile
    gGameState.park.landPrice = 50;
    LandSetOwnershipParams p{10 * T, 10 * T, 0};
    EXPECT_EQ(GameCommandExecute(GameCommandLandSetOwnership, Apply, &p), 50);
    EXPECT_EQ(SurfaceParkFences(S(10, 10)), 0);
    EXPECT_EQ(SurfaceParkFences(S(11, 10)), 8);  // its -x side faces the new tile
    EXPECT_EQ(SurfaceParkFences(S(10, 11)), 4);  // -y
    EXPECT_EQ(SurfaceParkFences(S(10, 9)), 1);   // +y
    EXPECT_EQ(gGameState.park.cash, 100000 - 50);
}

}  // namespace
