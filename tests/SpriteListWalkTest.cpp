// The one walk over a sprite list: it visits every record once, lets the
// visit move the record off the list, passes over records of another type and
// ends on a list that loops.
#include <gtest/gtest.h>
#include <vector>
#include "engine/SpriteListWalk.h"
#include "engine/SpriteStore.h"
#include "world/PersonRecord.h"

namespace {

std::vector<uint16_t> ThreePersons()
{
    SpritesReset();
    std::vector<uint16_t> made;
    for (int i = 0; i < 3; ++i) {
        Sprite* s = SpriteCreate(false);
        s->type = SpriteTypePerson;
        SpriteMoveToList(*s, SpriteListPersons);
        made.push_back(s->index);
    }
    return made;
}

std::vector<uint16_t> Walked()
{
    std::vector<uint16_t> seen;
    for (Person& p : PersonsWalk()) seen.push_back(p.index);
    return seen;
}

TEST(SpriteListWalk, VisitsEachPersonOnceInListOrder)
{
    const std::vector<uint16_t> made = ThreePersons();
    EXPECT_EQ(Walked(), (std::vector<uint16_t>{made[2], made[1], made[0]}));
}

TEST(SpriteListWalk, AVisitMayTakeItsRecordOffTheList)
{
    ThreePersons();
    int visits = 0;
    for (Person& p : PersonsWalk()) {
        SpriteMoveToList(SpriteOf(p), SpriteListMisc);
        ++visits;
    }
    EXPECT_EQ(visits, 3);
    EXPECT_EQ(SpriteListCount(SpriteListPersons), 0);
}

TEST(SpriteListWalk, PassesOverOtherTypesAndEndsOnALoop)
{
    const std::vector<uint16_t> made = ThreePersons();
    gGameState.sprites[made[1]].type = SpriteTypeMisc;
    EXPECT_EQ(Walked(), (std::vector<uint16_t>{made[2], made[0]}));
    gGameState.sprites[made[0]].next = made[2];  // the last links back to the first
    int visits = 0;
    for (Sprite& s : SpriteListWalk<>(SpriteListPersons)) {
        (void)s;
        ++visits;
    }
    EXPECT_EQ(visits, SpriteCount);
}

}  // namespace
