// Tests of the sprite store: create and remove, list limits, the tile
// buckets, moves, screen boxes by rotation and the free list.
#include <gtest/gtest.h>
#include <cstring>
#include <vector>
#include "engine/SpriteStore.h"
#include "render/Viewport.h"

namespace {

// Each test starts from zeroed game state, view rotation 0 and a reset store, so every record
// begins on the free list.
class SpriteStore : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(&gGameState, 0, sizeof gGameState);
        gViewRotation = 0;
        SpritesReset();
    }

    // The chain follows nextInBucket from the bucket's head. The size cap stops a looping chain at
    // SpriteCount + 1 entries, so a bad link fails a comparison instead of hanging.
    static std::vector<uint16_t> Chain(uint16_t bucket) {
        std::vector<uint16_t> chain;
        for (uint16_t i = gSpriteBuckets[bucket]; i != SpriteIndexNone && chain.size() <= SpriteCount;
             i = gGameState.sprites[i].nextInBucket)
            chain.push_back(i);
        return chain;
    }

    // Besides counting, the walk checks that each record's previous link names the record before
    // it and that its listId matches. The same cap stops a loop.
    static int ListLength(SpriteListId list) {
        int n = 0;
        uint16_t prev = SpriteIndexNone;
        for (uint16_t i = SpriteListHead(list); i != SpriteIndexNone && n <= SpriteCount;
             i = gGameState.sprites[i].next, ++n) {
            EXPECT_EQ(gGameState.sprites[i].previous, prev);
            EXPECT_EQ(gGameState.sprites[i].listId, list);
            prev = i;
        }
        return n;
    }
};

// After a reset, creates hand out indices 0, 1, 2 in order. New records are typed free, have null
// positions and sit in the off-map bucket, newest first.
TEST_F(SpriteStore, ResetCreateRemoveReusesTheLastRemoved) {
    EXPECT_EQ(SpriteListCount(SpriteListFree), SpriteCount);
    Sprite* a = SpriteCreate(false);
    Sprite* b = SpriteCreate(false);
    Sprite* c = SpriteCreate(false);
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->index, 0);
    EXPECT_EQ(b->index, 1);
    EXPECT_EQ(c->index, 2);
    EXPECT_EQ(b->type, SpriteTypeFree);
    EXPECT_EQ(b->x, SpriteLocationNull);
    EXPECT_EQ(b->boxLeft, SpriteLocationNull);
    EXPECT_EQ(Chain(SpriteBucketOffMap), (std::vector<uint16_t>{2, 1, 0}));

    b->type = SpriteTypeLitter;
    // Removal turns the type back to free and takes the record out of its bucket. The next create
    // then returns index 1, the last removed, not 3.
    SpriteRemove(*b);
    EXPECT_EQ(b->type, SpriteTypeFree);
    EXPECT_EQ(Chain(SpriteBucketOffMap), (std::vector<uint16_t>{2, 0}));
    Sprite* again = SpriteCreate(false);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->index, 1);

    // The kept counts are checked against walked lengths, so counters and links must agree.
    EXPECT_EQ(SpriteListCount(SpriteListUnsorted), 3);
    EXPECT_EQ(ListLength(SpriteListUnsorted), 3);
    EXPECT_EQ(SpriteListCount(SpriteListFree), SpriteCount - 3);
    EXPECT_EQ(ListLength(SpriteListFree), SpriteCount - 3);
    // Moving a record to the persons list takes it off the unsorted one.
    SpriteMoveToList(*again, SpriteListPersons);
    EXPECT_EQ(ListLength(SpriteListPersons), 1);
    EXPECT_EQ(ListLength(SpriteListUnsorted), 2);
    EXPECT_EQ(SpriteListCount(SpriteListUnsorted), 2);
}

TEST_F(SpriteStore, EffectsStopWhenOtherListsHold4700) {
    Sprite* last = nullptr;
    // Only ordinary records are created here, leaving 300 free that effects still may not take.
    for (int i = 0; i < SpriteCount - 300; ++i) ASSERT_NE(last = SpriteCreate(false), nullptr);
    EXPECT_EQ(SpriteMiscAvailable(), 0);
    EXPECT_EQ(SpriteCreate(true), nullptr);  // free 300 + misc 0
    ASSERT_NE(SpriteCreate(false), nullptr);  // other records are still given

    SpriteRemove(*last);
    SpriteRemove(*SpriteGet(0));
    EXPECT_EQ(SpriteMiscAvailable(), 1);
    // Below 4700 on the other lists, effects may take every free record.
    for (int i = 0; i < 301; ++i) ASSERT_NE(SpriteCreate(true), nullptr) << i;
    EXPECT_EQ(SpriteListCount(SpriteListMisc), 301);
    EXPECT_EQ(SpriteListCount(SpriteListFree), 0);
    // Once the free list is empty, both kinds of create return null.
    EXPECT_EQ(SpriteCreate(true), nullptr);
    EXPECT_EQ(SpriteCreate(false), nullptr);
}

TEST_F(SpriteStore, PositionsOutsideTheMapUseTheOffMapBucket) {
    EXPECT_EQ(SpriteBucketOf(SpriteLocationNull, 0), SpriteBucketOffMap);
    EXPECT_EQ(SpriteBucketOf(4096, 0), SpriteBucketOffMap);
    EXPECT_EQ(SpriteBucketOf(0, 4096), SpriteBucketOffMap);
    EXPECT_EQ(SpriteBucketOf(-40, 100), SpriteBucketOffMap);
    EXPECT_EQ(SpriteBucketOf(32767, 32767), SpriteBucketOffMap);
    // 64/32 is tile 2 and 32/32 is tile 1, in rows of 128 tiles: bucket 2*128+1, which is 257.
    EXPECT_EQ(SpriteBucketOf(64, 32), 2 * 128 + 1);  // x-major

    Sprite* s = SpriteCreate(false);
    s->type = SpriteTypeLitter;
    SpriteMove(*s, -40, 100, 0);
    EXPECT_EQ(Chain(SpriteBucketOffMap), std::vector<uint16_t>{0});
    SpriteMove(*s, 100, 100, 0);
    EXPECT_TRUE(Chain(SpriteBucketOffMap).empty());
    EXPECT_EQ(Chain(SpriteBucketOf(100, 100)), std::vector<uint16_t>{0});
    // Moving to the null location also clears the screen box and files the record off the map.
    SpriteMove(*s, SpriteLocationNull, 0, 0);
    EXPECT_EQ(s->boxLeft, SpriteLocationNull);
    EXPECT_EQ(Chain(SpriteBucketOffMap), std::vector<uint16_t>{0});

    // A stored position from a damaged file is off the map too.
    s->x = 30000;
    s->y = -3;
    // The fields were written directly, without SpriteMove. The rebuild still files x 30000 and y
    // -3 off the map.
    SpritesRebuildBuckets();
    EXPECT_EQ(Chain(SpriteBucketOffMap), std::vector<uint16_t>{0});
    SpriteRemove(*s);
    EXPECT_TRUE(Chain(SpriteBucketOffMap).empty());
}

TEST_F(SpriteStore, MoveWithinATileKeepsTheChain) {
    Sprite* a = SpriteCreate(false);
    Sprite* b = SpriteCreate(false);
    a->type = b->type = SpriteTypePerson;
    // 640 and 650 both divide by 32 to tile 20, so both records share one bucket, newest first.
    SpriteMove(*a, 640, 640, 0);
    SpriteMove(*b, 650, 650, 0);
    uint16_t bucket = SpriteBucketOf(640, 640);
    EXPECT_EQ(Chain(bucket), (std::vector<uint16_t>{1, 0}));
    // 660 and 670 stay in tile 20, so the chain order is untouched. 700 later falls in tile 21.
    SpriteMove(*a, 660, 670, 8);
    EXPECT_EQ(Chain(bucket), (std::vector<uint16_t>{1, 0}));
    SpriteMove(*b, 700, 650, 0);  // next tile along x
    EXPECT_EQ(Chain(bucket), std::vector<uint16_t>{0});
    EXPECT_EQ(Chain(SpriteBucketOf(700, 650)), std::vector<uint16_t>{1});
}

// Moves that stay within a 32-unit square skip the bucket look-up: at every
// edge of a square, of the map and of the off-map values the record still
// ends in the bucket of its new position and nowhere else.
TEST_F(SpriteStore, MovesAcrossEdgesLandInTheBucketOfTheNewPosition) {
    struct Case {
        int16_t fromX, fromY, toX, toY;
    };
    const Case cases[] = {
        {31, 40, 32, 40},     {32, 40, 31, 40},       {40, 63, 40, 64},        {0, 40, -1, 40},
        {-1, 40, 0, 40},      {-5, 40, -20, 40},      {4095, 40, 4096, 40},    {4096, 40, 4095, 40},
        {4100, 40, 4120, 40}, {SpriteLocationNull, 0, 5, 5}, {5, 5, SpriteLocationNull, 0}, {40, 0, 40, -1},
    };
    Sprite* s = SpriteCreate(false);
    s->type = SpriteTypeLitter;
    // Each case first moves the record to its start, so every move is made from a known bucket.
    // Crossing 31 to 32, or 4095 to 4096, changes the bucket. Moving from -5 to -20 stays off the
    // map.
    for (const Case& c : cases) {
        SpriteMove(*s, c.fromX, c.fromY, 0);
        SpriteMove(*s, c.toX, c.toY, 0);
        const uint16_t bucket = SpriteBucketOf(c.toX, c.toY);
        EXPECT_EQ(Chain(bucket), std::vector<uint16_t>{0}) << c.fromX << "," << c.fromY << " to " << c.toX << "," << c.toY;
        if (bucket != SpriteBucketOf(c.fromX, c.fromY)) {
            EXPECT_TRUE(Chain(SpriteBucketOf(c.fromX, c.fromY)).empty());
        }
    }
}

TEST_F(SpriteStore, ScreenBoxByRotation) {
    Sprite* s = SpriteCreate(false);
    s->type = SpriteTypeMisc;
    struct Case {
        uint8_t rotation;
        int16_t sx, sy;
    };
    // x 64, y 33, z 8: the odd sum shows how the halving rounds.
    const Case cases[] = {{0, -31, 40}, {1, -97, -24}, {2, 31, -56}, {3, 97, 7}};
    for (const Case& c : cases) {
        gViewRotation = c.rotation;
        SpriteMove(*s, 64, 33, 8);
        // The box is 16 either side of the point, 20 above it and 8 below it.
        EXPECT_EQ(s->boxLeft, c.sx - 16) << (int)c.rotation;
        EXPECT_EQ(s->boxRight, c.sx + 16) << (int)c.rotation;
        EXPECT_EQ(s->boxTop, c.sy - 20) << (int)c.rotation;
        EXPECT_EQ(s->boxBottom, c.sy + 8) << (int)c.rotation;
    }
}

TEST_F(SpriteStore, WipeFreeKeepsOnlyTheLinks) {
    Sprite* s = SpriteCreate(false);
    s->type = SpriteTypeLitter;
    s->typeData[5] = 99;
    SpriteRemove(*s);
    // The wipe clears a free record's data but keeps its index and links. The free list still
    // walks all SpriteCount records afterwards.
    SpritesWipeFree();
    EXPECT_EQ(s->typeData[5], 0);
    EXPECT_EQ(s->type, SpriteTypeFree);
    EXPECT_EQ(s->index, 0);
    EXPECT_EQ(ListLength(SpriteListFree), SpriteCount);
}

}  // namespace
