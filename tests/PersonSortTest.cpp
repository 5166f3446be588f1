// Tests of the guest list's sorting by name: numbers in full, equal names,
// renaming, and the special names' marks.
#include "tests/PersonFixture.h"
#include "people/Guest.h"
#include "people/PersonSort.h"
#include "people/Staff.h"
#include "people/StaffCommands.h"
#include "render/TextFormat.h"
#include "render/UserString.h"
#include <algorithm>
#include <cstring>
#include <string>

namespace {

// Fixture for the name sort; each SetUp also empties the user strings, so typed names from an
// earlier case are no longer taken.
class PersonSort : public PersonFixture {
protected:
    void SetUp() override {
        PersonFixture::SetUp();
        UserStringsReset();
    }
    // A guest named "Guest <number>", or by a typed name when one is given.
    static Person& Named(uint32_t number, const char* typed = nullptr) {
        // All persons stand at (100, 100); only their names decide the order.
        Person& p = PersonAdd(100, 100, PersonStateWalking);
        p.nameStringId = 767;  // "Guest |"
        p.personNumber = number;
        // A typed name replaces the numbered one before the sort, so p is placed by its typed
        // text.
        if (typed != nullptr) p.nameStringId = UserStringAllocate(typed, 4);
        // Places p in the persons list by its current name; each person is sorted once, right
        // after it is named.
        PersonsSortByName(p);
        return p;
    }
    // The three steps a window issues; the result of the last.
    static int32_t Rename(const Person& p, const char* name) {
        // The name is cut to 36 bytes and zero-padded, so the three 12-byte pieces always read
        // inside the buffer.
        char whole[36] = {};
        std::memcpy(whole, name, std::min(std::strlen(name), sizeof whole));
        int32_t result = 0;
        // Pieces go in step order 1, 2, 0 carrying bytes 0-11, 12-23 and 24-35; the result of step
        // 0, sent last, is the one returned.
        for (uint8_t step : {1, 2, 0}) {
            PersonSetNameParams params{step, p.index, {}};
            std::memcpy(params.name, whole + (step == 1 ? 0 : step == 2 ? 12 : 24), 12);
            result = GameCommandExecute(GameCommandPersonSetName, GameCommandFlagApply, &params);
        }
        return result;
    }
    static std::vector<std::string> ListedNames() {
        std::vector<std::string> names;
        uint16_t previous = SpriteIndexNone;
        for (Sprite* s = SpriteGet(SpriteListHead(SpriteListPersons)); s != nullptr; s = SpriteGet(s->next)) {
            // Each sprite's previous link must be the sprite walked just before it, so the back
            // links are checked along with the order.
            EXPECT_EQ(s->previous, previous);
            previous = s->index;
            uint8_t args[4];
            // The name comes as a text id plus arguments and is formatted as the game would show
            // it.
            const uint16_t id = PersonGetNameText(*s, args);
            TextArgs a = TextArgsOf(args, sizeof args);
            char text[TextBufferSize];
            TextFormat(id, a, text, sizeof text);
            names.emplace_back(text);
        }
        return names;
    }
};

TEST_F(PersonSort, ListFollowsTheNamesWithNumbersInFull) {
    struct Case {
        const char* what;
        std::vector<std::pair<uint32_t, const char*>> made;  // in order of naming
        std::vector<std::string> listed;
    };
    const Case cases[] = {
        {"numbers by value", {{10, nullptr}, {9, nullptr}, {100, nullptr}, {1, nullptr}},
         {"Guest 1", "Guest 9", "Guest 10", "Guest 100"}},
        {"typed names among numbered ones", {{2, nullptr}, {5, "Zed"}, {3, "Anna"}, {1, nullptr}},
         {"Anna", "Guest 1", "Guest 2", "Zed"}},
        {"bytes compare unsigned", {{1, "\xb0" "Cafe"}, {2, "Cafe"}}, {"Cafe", "\xb0" "Cafe"}},
    };
    // Numbers compare by value so 9 precedes 10, typed names sort among the "Guest n" texts, and a
    // leading 0xb0 byte sorts after plain letters.
    for (const Case& c : cases) {
        // A fresh SetUp per case empties the store and the user strings.
        SetUp();
        for (const auto& [number, typed] : c.made) Named(number, typed);
        EXPECT_EQ(ListedNames(), c.listed) << c.what;
        EXPECT_EQ(SpriteListCount(SpriteListPersons), c.listed.size()) << c.what;
        // The sort leaves gNumberPadding at 0x30 in every case.
        EXPECT_EQ(gNumberPadding, 0x30) << c.what;
    }
}

TEST_F(PersonSort, EqualNamesKeepTheEarlierFirstAndRenamingMovesOne) {
    // Typed names are unique; equal names come from equal numbers.
    Person& a = Named(7);
    // b has the same number as a and is named later, so it lands right after a.
    Person& b = Named(7);
    Named(3);
    const Sprite* first = SpriteGet(SpriteListHead(SpriteListPersons));
    ASSERT_NE(first, nullptr);
    // Guest 3 sorts first, so a follows it and b follows a.
    EXPECT_EQ(first->next, a.index);
    EXPECT_EQ(SpriteGet(first->next)->next, b.index);
    a.nameStringId = UserStringAllocate("Al", 4);
    // Only a is sorted again; its new name moves it ahead of Guest 3 and Guest 7.
    PersonsSortByName(a);
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"Al", "Guest 3", "Guest 7"}));
}

// Staff hired from the list among guests who keep arriving: each member
// takes its place by name, and guests who come later sort around it.
TEST_F(PersonSort, HiredStaffTakeTheirPlaceAmongArrivingGuests) {
    StaffReset();
    // Guest numbers start at 1, so the seven arrivals are Guest 1 to 7 whatever staff come between
    // them.
    gGameState.nextGuestNumber = 1;
    const auto arrive = [](int n) {
        // A failed ASSERT here ends only the lambda, not the test.
        for (int i = 0; i < n; ++i) ASSERT_NE(GuestCreate(100, 100, Land * 4), nullptr);
    };
    const auto hire = [](uint8_t type) {
        StaffHireParams params{type, GameCommandNoPosition, 0, 0, SpriteIndexNone};
        ASSERT_EQ(GameCommandExecute(GameCommandStaffHire, GameCommandFlagApply, &params), 0);
    };
    arrive(3);
    hire(StaffTypeHandyman);
    hire(StaffTypeEntertainer);
    arrive(3);
    hire(StaffTypeHandyman);
    arrive(1);
    // Staff numbers count per type apart from guests, and the list orders by the full text, so
    // Entertainer comes before Guest and Handyman after.
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"Entertainer 1", "Guest 1", "Guest 2", "Guest 3", "Guest 4",
                                                       "Guest 5", "Guest 6", "Guest 7", "Handyman 1", "Handyman 2"}));
}

TEST_F(PersonSort, RenamingTable) {
    struct Case {
        const char* what;
        const char* name;
        int32_t result;
        uint16_t errorText;
        bool renamed;
    };
    const Case cases[] = {
        {"a new name", "Marlow", 0, StringIdNone, true},
        {"its own name: nothing changes", "Guest 2", 0, StringIdNone, false},
        {"empty", "", GameCommandFailure, 1486, false},
        {"another's name", "Guest 1", GameCommandFailure, StringIdNameInUse, false},
    };
    for (const Case& c : cases) {
        SetUp();
        // A person numbered 7 holds the typed name "Guest 1", so that text is taken while p shows
        // "Guest 2".
        Named(7, "Guest 1");
        Person& p = Named(2);
        const uint16_t before = p.nameStringId;
        // Cleared so an error left by an earlier case is not read as this one's.
        gGameCommandErrorText = StringIdNone;
        EXPECT_EQ(Rename(p, c.name), c.result) << c.what;
        if (c.result == GameCommandFailure && c.errorText != StringIdNone) {
            EXPECT_EQ(gGameCommandErrorText, c.errorText) << c.what;
        }
        // Renamed means a new name string id; renaming to its own shown text succeeds and keeps
        // the id.
        EXPECT_EQ(p.nameStringId != before, c.renamed) << c.what;
    }
    // Long names are cut to what a name slot holds, and the list follows.
    SetUp();
    Named(5);
    Person& p = Named(9);
    ASSERT_EQ(Rename(p, "A very long name for one guest indeed"), 0);
    // The 37-character name is listed as its first 31 characters and sorts before Guest 5.
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"A very long name for one guest ", "Guest 5"}));
}

TEST_F(PersonSort, SpecialNamesSetTheirMarksAndLoseThemAgain) {
    Person& p = Named(1);
    // Low happiness and high nausea are set so the special name's changes show.
    p.happiness = p.happinessTarget = 20;
    p.nausea = p.nauseaTarget = 200;
    ASSERT_EQ(Rename(p, "Kit Merryweather"), 0);
    // The first special name sets happiness and its target to 250, energy to 127 and nausea to 0.
    EXPECT_EQ(p.happiness, 250);
    EXPECT_EQ(p.happinessTarget, 250);
    EXPECT_EQ(p.energy, 127);
    EXPECT_EQ(p.nausea, 0);
    // The second special name, given here in lower case, sets flag bit 4; a plain name clears it
    // again.
    ASSERT_EQ(Rename(p, "nell briarson"), 0);
    EXPECT_EQ(p.personFlags & (1 << 4), 1 << 4);
    ASSERT_EQ(Rename(p, "Someone Else"), 0);
    EXPECT_EQ(p.personFlags & (1 << 4), 0);
}

}  // namespace
