// Tests of the effect sprites: money effects, balloons, crash particles, water
// birds, litter and jumping fountains.
#include <gtest/gtest.h>
#include <vector>
#include "engine/GameState.h"
#include "world/MiscSprites.h"
#include "engine/Random.h"
#include "engine/SpriteStore.h"
#include "render/Paint.h"
#include "tests/PathFixture.h"
#include "render/Viewport.h"

namespace {

// Each test starts on the path fixture's map with view rotation 0, no sprites and a fixed random
// state. Counts and positions that depend on random draws therefore come out the same on every
// run.
class MiscSprites : public PathFixture {
protected:
    void SetUp() override {
        PathFixture::SetUp();
        gViewRotation = 0;
        SpritesReset();
        gGameState.randomState[0] = 0x1234567;
        gGameState.randomState[1] = 0x89ABCDE;
    }
    // Collects pointers to the misc sprites of one subtype. Tests keep them across updates and see
    // a freed sprite as its type turning to SpriteTypeFree.
    static std::vector<Sprite*> Misc(uint8_t kind) {
        std::vector<Sprite*> out;
        for (Sprite& s : gGameState.sprites)
            if (s.type == SpriteTypeMisc && s.subtype == kind) out.push_back(&s);
        return out;
    }
    // Asks the predicate about every tile and sets the given water level on each tile where it
    // returns true.
    static void SetWater(bool (*wet)(int tx, int ty), uint8_t level) {
        for (int tx = 0; tx < MapSize; ++tx)
            for (int ty = 0; ty < MapSize; ++ty)
                if (wet(tx, ty)) SurfaceWaterLevelSet(*Surface(tx, ty), level);
    }
};

TEST_F(MiscSprites, MoneyEffectDriftsAndExpires) {
    // A zero amount creates no effect.
    MiscSpriteCreateMoneyEffect(0, 1000, 1000, 80);
    EXPECT_TRUE(Misc(MiscSpriteMoneyEffect).empty());
    MiscSpriteCreateMoneyEffect(-250, 1000, 1000, 80);
    auto effects = Misc(MiscSpriteMoneyEffect);
    ASSERT_EQ(effects.size(), 1u);
    Sprite& s = *effects[0];
    EXPECT_EQ(SpriteAsMisc(s)->amount, -250);
    // After 109 updates the effect still exists; the next update frees it, leaving the misc list
    // empty.
    for (int tick = 0; tick < 109; ++tick) MiscSpritesUpdate();
    ASSERT_EQ(s.type, SpriteTypeMisc);
    EXPECT_EQ(s.x, 1054);  // 54 steps of (+1, -1) in rotation 0
    EXPECT_EQ(s.y, 946);
    MiscSpritesUpdate();
    EXPECT_EQ(s.type, SpriteTypeFree);
    EXPECT_EQ(SpriteListCount(SpriteListMisc), 0);
}

TEST_F(MiscSprites, MoneyEffectShowsTheSignAndTheSizeOfTheAmountAtZoom0Only) {
    for (const int32_t amount : {250, -250}) {
        for (const uint16_t zoom : {0, 1}) {
            SpritesReset();
            MiscSpriteCreateMoneyEffect(amount, 1000, 1000, 80);
            // A fresh sprite store per pass keeps the effect at index 0.
            Sprite& s = *Misc(MiscSpriteMoneyEffect).at(0);
            // Static so the draw target's pointer stays valid after the loop body.
            static uint8_t none;
            gPaintTarget = DrawTarget{&none, -4000, -4000, 8000, 8000, 0, zoom};
            PaintSessionReset();
            PaintTileOriginSet(s.x, s.y);
            MiscSpritePaint(s, s.x, s.y, s.z, 0);
            // At zoom 1 no text is queued at all.
            if (zoom != 0) {
                EXPECT_EQ(gPaintTextList, nullptr);
                continue;
            }
            ASSERT_NE(gPaintTextList, nullptr);
            // Text 1426 for a negative amount and 1425 for a positive one. The argument shown is
            // 250 either way, the size without the sign.
            EXPECT_EQ(gPaintTextList->text, amount < 0 ? 1426 : 1425);
            int32_t shown;
            std::memcpy(&shown, gPaintTextList->args, 4);
            EXPECT_EQ(shown, 250);
        }
    }
}

TEST_F(MiscSprites, BalloonRisesToTheTopThenBursts) {
    MiscSpriteCreateBalloon(500, 500, 900, false);
    Sprite& s = *Misc(MiscSpriteBalloon).at(0);
    int ticks = 0;
    // The counter turns nonzero when the balloon reaches the top; the 1000-tick bound only stops a
    // balloon that never gets there.
    while (SpriteAsMisc(s)->counter == 0 && ticks < 1000) {
        MiscSpritesUpdate();
        ++ticks;
    }
    EXPECT_EQ(s.z, BalloonTopZ);
    EXPECT_GT(ticks, 74 * 3 - 3);  // a unit about every third tick
    EXPECT_LT(ticks, 74 * 3 + 3);
    // After reaching the top, four more updates leave the balloon alive and the fifth frees it.
    for (int i = 0; i < 4; ++i) MiscSpritesUpdate();
    EXPECT_EQ(s.type, SpriteTypeMisc);
    MiscSpritesUpdate();
    EXPECT_EQ(s.type, SpriteTypeFree);
}

TEST_F(MiscSprites, CrashParticlesBounceOnLandAndSplashIntoWater) {
    // Dry land: every particle stays at or above the land until it dies.
    VehicleCrashEffects(64 * 32, 64 * 32, 100, false, 3, 5);
    // This call gives 10 particles and one large crash effect.
    ASSERT_EQ(Misc(MiscSpriteCrashParticle).size(), 10u);
    EXPECT_EQ(Misc(MiscSpriteCrashEffectLarge).size(), 1u);
    for (int tick = 0; tick < 300; ++tick) {
        MiscSpritesUpdate();
        // Land is in height units; × 4 turns it into z.
        for (Sprite* p : Misc(MiscSpriteCrashParticle)) ASSERT_GE(p->z, Land * 4);
    }
    EXPECT_TRUE(Misc(MiscSpriteCrashParticle).empty());
    EXPECT_TRUE(Misc(MiscSpriteSplash).empty());

    // Water everywhere: each particle ends in a splash.
    SetWater([](int, int) { return true; }, 4);
    // With water level 4, the splash appears at 4 × 16 + 3 = 67.
    MiscSpriteCreateCrashParticle(64 * 32, 64 * 32, 100, 1, 2);
    for (int tick = 0; tick < 300 && !Misc(MiscSpriteCrashParticle).empty(); ++tick) MiscSpritesUpdate();
    EXPECT_TRUE(Misc(MiscSpriteCrashParticle).empty());
    ASSERT_EQ(Misc(MiscSpriteSplash).size(), 1u);
    EXPECT_EQ(Misc(MiscSpriteSplash)[0]->z, 4 * 16 + 3);
}

TEST_F(MiscSprites, WaterBirdsNeedALakeOfTwentyFiveTiles) {
    // Water on every other row: no 7 x 7 square holds more than 21 water tiles.
    SetWater([](int, int ty) { return ty % 2 == 0; }, 4);
    // All 100 attempts fail and leave no sprite behind.
    for (int i = 0; i < 100; ++i) EXPECT_FALSE(WaterBirdsCreate());
    EXPECT_EQ(SpriteListCount(SpriteListMisc), 0);

    SetWater([](int, int) { return true; }, 4);
    ASSERT_TRUE(WaterBirdsCreate());
    const auto birds = Misc(MiscSpriteWaterBird);
    EXPECT_GE(birds.size(), 2u);
    EXPECT_LE(birds.size(), 5u);
    for (Sprite* b : birds) {  // they start high on a map edge
        EXPECT_EQ(b->z, 496);
        // The birds start within 63 units of an edge of the 0 to 4095 coordinate range.
        EXPECT_TRUE(b->x <= 63 || b->y <= 63 || b->x >= 4095 - 63 || b->y >= 4095 - 63);
    }
    // They fly in; those that settle swim on the water, the others leave the map.
    for (int tick = 0; tick < 20000; ++tick) {
        // The update reads scenarioTicks, so it is advanced along with each update.
        gGameState.scenarioTicks = static_cast<uint32_t>(tick);
        MiscSpritesUpdate();
    }
    for (Sprite* b : birds) {
        if (b->type != SpriteTypeMisc) continue;
        EXPECT_NE(SpriteAsMisc(*b)->birdState, 0);
        if (SpriteAsMisc(*b)->birdState == 1) {
            // Level 4 water lies at z 4 × 16 = 64.
            EXPECT_EQ(b->z, 64);
        }
    }
}

TEST_F(MiscSprites, LitterIsDroppedOnlyOnAPathAndCappedAt500) {
    RawPath(10, 10, 0, 0);
    const int32_t z = Land * 4;
    // Dropped 4 units ahead in the direction: from the next tile onto the path, or off it.
    LitterCreate(10 * 32 + 16, 10 * 32 + 16, z, 0, 1);
    LitterCreate(11 * 32 + 2, 10 * 32 + 16, z, 0, 1);   // lands on the path tile
    LitterCreate(10 * 32 + 30, 10 * 32 + 16, z, 16, 1);  // lands on the next tile: no path
    LitterCreate(10 * 32 + 16, 10 * 32 + 16, z + 40, 0, 1);  // above the path
    EXPECT_EQ(SpriteListCount(SpriteListLitter), 2);
    // 498 more litter sprites from ticks 2 to 499 bring the count to 500.
    for (uint32_t t = 2; t < 500; ++t) {
        gGameState.globalTicks = t;
        LitterCreate(10 * 32 + 2 + static_cast<int32_t>(t % 28), 10 * 32 + 16, z, 8, 2);
    }
    EXPECT_EQ(SpriteListCount(SpriteListLitter), 500);
    gGameState.globalTicks = 1000;
    LitterCreate(10 * 32 + 16, 10 * 32 + 16, z, 8, 3);
    EXPECT_EQ(SpriteListCount(SpriteListLitter), 500);
    int stamped499 = 0;
    for (Sprite& s : gGameState.sprites)
        if (s.type == SpriteTypeLitter && s.typeData[0] == (499 & 0xFF) && s.typeData[1] == (499 >> 8)) ++stamped499;
    EXPECT_EQ(stamped499, 0);  // the newest made way

    // Removing at z+40 takes nothing.
    LitterRemoveAtHeight(10 * 32, 10 * 32, z + 40);
    EXPECT_EQ(SpriteListCount(SpriteListLitter), 500);
    LitterSweepAt(10 * 32 + 16, 10 * 32 + 16, z);
    const int left = SpriteListCount(SpriteListLitter);
    EXPECT_LT(left, 500);
    EXPECT_GT(left, 0);
    // Removing at z+32 takes all the litter left.
    LitterRemoveAtHeight(10 * 32, 10 * 32, z + 32);
    EXPECT_EQ(SpriteListCount(SpriteListLitter), 0);
}

TEST_F(MiscSprites, JumpingFountainJetsStopOrBounceByPattern) {
    // Jumping fountains are set on a 3 × 3 block of paths, tiles 20 to 22 by 19 to 21.
    for (int tx = 20; tx < 23; ++tx)
        for (int ty = 19; ty < 22; ++ty) PathAdditionSet(*RawPath(tx, ty, 0, 0x0F), PathAdditionJumpingFountain);
    struct Case {
        uint32_t pattern;
        size_t jets;
        int aliveAt;  // ticks after which some jet still flies
        int goneBy;
    };
    // Pattern 0 launches four jets that stop where they land; pattern 2 two
    // that bounce between fountains until their eighth hop.
    for (const Case c : {Case{0, 4, 20, 30}, Case{2, 2, 100, 300}}) {
        // The pattern is set through bits 11 and up of scenarioTicks: pattern 0 gives four jets
        // and pattern 2 gives two.
        gGameState.scenarioTicks = c.pattern << 11;
        JumpingFountainStart(*Path(21, 20), 21 * 32, 20 * 32);
        EXPECT_EQ(Misc(MiscSpriteJumpingFountainJet).size(), c.jets);
        for (int tick = 1; tick <= c.goneBy; ++tick) {
            MiscSpritesUpdate();
            for (Sprite* j : Misc(MiscSpriteJumpingFountainJet)) ASSERT_EQ(j->z, Land * 4);
            if (tick == c.aliveAt) {
                EXPECT_FALSE(Misc(MiscSpriteJumpingFountainJet).empty()) << c.pattern;
            }
        }
        EXPECT_TRUE(Misc(MiscSpriteJumpingFountainJet).empty()) << c.pattern;
    }
}

}  // namespace
