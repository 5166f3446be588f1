// What guests see on the footpaths (litter, vomit, broken furniture, crowds)
// and what they forget when a ride is demolished.
#include <gtest/gtest.h>
#include "tests/PersonFixture.h"
#include "world/MiscSprites.h"
#include "park/Marketing.h"
#include "world/News.h"
#include "people/Guest.h"
#include "people/GuestWalk.h"
#include "people/PersonStates.h"
#include "people/Thought.h"
#include <cstring>

namespace {

// Each test starts from PersonFixture's setup, with the news queue and the park's warning
// cooldowns zeroed, so the warning test sees only what ParkWarningsUpdate adds.
class GuestLookTest : public PersonFixture {
protected:
    void SetUp() override {
        PersonFixture::SetUp();
        std::memset(gGameState.newsQueue, 0, sizeof gGameState.newsQueue);
        std::memset(gGameState.park.warningCooldowns, 0, sizeof gGameState.park.warningCooldowns);
    }
    // Puts count litter sprites of subtype kind on tile (tx, ty) at land height, one world unit
    // apart along x from 8 in. For example, tx = 1 and i = 2 gives x = 42 and y = 168.
    static void Litter(int tx, int ty, uint8_t kind, int count) {
        for (int i = 0; i < count; ++i) {
            Sprite* s = SpriteCreate(false);
            ASSERT_NE(s, nullptr);
            SpriteMoveToList(*s, SpriteListLitter);
            s->type = SpriteTypeLitter;
            s->subtype = kind;
            SpriteMove(*s, static_cast<int16_t>(tx * 32 + 8 + i), static_cast<int16_t>(ty * 32 + 8), Land * 4);
        }
    }
    // The guest walks tiles (tx, 5) for tx = 1..n, looking at each.
    static void Walk(Person& g, int n, bool broken = false) {
        for (int tx = 1; tx <= n; ++tx) GuestLookAtTile(g, tx * 32, 5 * 32, Land * 4, broken);
    }
    // True if any of the guest's thought slots holds this type.
    static bool Thinks(Person& g, uint8_t type) {
        for (const Thought& t : PersonThoughtsGet(g))
            if (t.type == type) return true;
        return false;
    }
};

TEST_F(GuestLookTest, LitterAndVomitOverThreeTilesGiveTheirThoughtsThenRest) {
    struct Case {
        const char* name;
        uint8_t kind;
        int perTile;
        uint8_t thought;
        bool expected;
    } cases[] = {
        {"litter, one a tile", 3, 1, ThoughtLitter, true},
        {"vomit, one a tile", 0, 1, ThoughtPathDisgusting, true},
        {"vomit of the other kind", 1, 1, ThoughtPathDisgusting, true},
        {"clean paths", 3, 0, ThoughtLitter, false},
    };
    // SpritesReset clears the previous case's guest and litter, so each case counts only its own
    // three tiles.
    for (const Case& c : cases) {
        SpritesReset();
        Person& g = PersonAdd(16, 16, PersonStateWalking);
        for (int tx = 1; tx <= 3; ++tx) Litter(tx, 5, c.kind, c.perTile);
        Walk(g, 2);
        EXPECT_FALSE(Thinks(g, c.thought)) << c.name << ": two tiles are not enough";
        // The third dirty tile in a row is the one that brings the thought. A clean case must
        // still think nothing after it.
        GuestLookAtTile(g, 3 * 32, 5 * 32, Land * 4, false);
        EXPECT_EQ(Thinks(g, c.thought), c.expected) << c.name;
        // The clean case has no thought, so there is no history to check.
        if (!c.expected) continue;
        // Just after the thought both cool-down bits are set: vandalism may follow.
        const uint8_t history = c.thought == ThoughtLitter ? g.litterHistory : g.vomitHistory;
        // 0xc0 masks the history's top two bits.
        EXPECT_EQ(history & 0xc0, 0xc0) << c.name;
    }
}

// Six looks in all: broken at x = 32, four clean looks at x = 64, then broken at x = 96. Only the
// first and last tiles show broken furniture.
TEST_F(GuestLookTest, BrokenFurnitureOnTwoOfSixTilesGivesTheVandalismThought) {
    Person& g = PersonAdd(16, 16, PersonStateWalking);
    GuestLookAtTile(g, 32, 160, Land * 4, true);
    for (int i = 0; i < 4; ++i) GuestLookAtTile(g, 64, 160, Land * 4, false);
    EXPECT_FALSE(Thinks(g, ThoughtVandalism));
    GuestLookAtTile(g, 96, 160, Land * 4, true);  // the first is five tiles back: still seen
    EXPECT_TRUE(Thinks(g, ThoughtVandalism));
}

// The guest and GuestLookCrowdThreshold others stand on tile (5, 5). The thought is not certain on
// one look, so the guest looks up to 100 times, stopping once it appears. A guest alone on tile
// (9, 9) must not get it in 100 looks.
TEST_F(GuestLookTest, ACrowdedTileSometimesGivesTheCrowdedThought) {
    Person& g = PersonAdd(5 * 32 + 16, 5 * 32 + 16, PersonStateWalking);
    for (int i = 0; i < GuestLookCrowdThreshold; ++i) PersonAdd(static_cast<int16_t>(5 * 32 + 4 + i), 5 * 32 + 20, PersonStateWalking);
    for (int i = 0; i < 100 && !Thinks(g, ThoughtCrowded); ++i) GuestLookAtTile(g, 5 * 32, 5 * 32, Land * 4, false);
    EXPECT_TRUE(Thinks(g, ThoughtCrowded));
    Person& alone = PersonAdd(9 * 32 + 16, 9 * 32 + 16, PersonStateWalking);
    for (int i = 0; i < 100; ++i) GuestLookAtTile(alone, 9 * 32, 9 * 32, Land * 4, false);
    EXPECT_FALSE(Thinks(alone, ThoughtCrowded));
}

// Twenty guests complaining of litter raise the park's litter warning.
TEST_F(GuestLookTest, LitterComplaintsReachTheParkWarning) {
    // Three pieces of litter on tile (1, 5), the tile each guest looks at, at (32, 160). One look
    // there is enough to give each guest the litter thought.
    Litter(1, 5, 3, 3);
    for (int i = 0; i < 20; ++i) {
        Person& g = PersonAdd(static_cast<int16_t>(16 + i), 16, PersonStateWalking);
        GuestLookAtTile(g, 32, 160, Land * 4, false);
        ASSERT_TRUE(Thinks(g, ThoughtLitter));
        PersonThoughtsEdit(g)[0].age = 1;
    }
    // All 20 complaining guests are counted as the park's whole population.
    gGameState.park.guestsInPark = 20;
    ParkWarningsUpdate();
    bool warned = false;
    // Looks through the usable news slots for a guests item whose subject is the litter thought.
    for (int i = 0; i < NewsQueueUsable; ++i)
        warned |= NewsQueueItem(i).type == NewsTypeGuests && NewsQueueItem(i).subject == ThoughtLitter;
    EXPECT_TRUE(warned);
}

TEST_F(GuestLookTest, GuestsForgetADemolishedRide) {
    constexpr uint8_t Gone = 7, Other = 8;
    Person& g = PersonAdd(16, 16, PersonStateWalking);
    // Gone = 7 sets bit 7 of byte 0; Other = 8 sets bit 0 of byte 1. The two marks sit in
    // different bytes.
    g.ridesRidden[Gone / 8] |= 1 << (Gone % 8);
    g.ridesRidden[Other / 8] |= 1 << (Other % 8);
    // Both the coupon and the photo point at Gone, so forgetting it must clear both item bits.
    g.items = (1u << PersonItemCoupon) | (1u << PersonItemOnRidePhoto);
    g.couponType = MarketingCampaignFreeRide;
    g.couponSubject = Gone;
    g.photoRide = Gone;
    g.targetRide = Gone;
    PersonThoughtsEdit(g)[0] = Thought{ThoughtRideWasGreat, Gone, 1, 0};
    PersonThoughtsEdit(g)[1] = Thought{ThoughtHungry, Gone, 2, 0};  // names no ride: kept
    PersonThoughtsEdit(g)[2] = Thought{ThoughtRideWasGreat, Other, 2, 0};
    // A second guest tied only to Other must keep its coupon and its target ride.
    Person& keeps = PersonAdd(48, 16, PersonStateWalking);
    keeps.items = 1u << PersonItemCoupon;
    keeps.couponType = MarketingCampaignFreeRide;
    keeps.couponSubject = Other;
    keeps.targetRide = Other;

    GuestsForgetRide(Gone);
    EXPECT_FALSE(g.ridesRidden[Gone / 8] & (1 << (Gone % 8)));
    EXPECT_TRUE(g.ridesRidden[Other / 8] & (1 << (Other % 8)));
    EXPECT_EQ(g.items, 0u);
    EXPECT_EQ(g.targetRide, PersonRideNone);
    EXPECT_EQ(PersonThoughtsGet(g)[0].type, ThoughtHungry);  // the later thoughts moved up
    EXPECT_EQ(PersonThoughtsGet(g)[1].type, ThoughtRideWasGreat);
    EXPECT_EQ(PersonThoughtsGet(g)[1].object, Other);
    // After the shift up, the last slot that had been filled is left empty.
    EXPECT_EQ(PersonThoughtsGet(g)[2].type, ThoughtNone);
    EXPECT_EQ(keeps.items, 1u << PersonItemCoupon);
    EXPECT_EQ(keeps.targetRide, Other);
}

}  // namespace
