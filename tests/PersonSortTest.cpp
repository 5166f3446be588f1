#include "tests/PersonFixture.h"
#include "people/PersonSort.h"
#include "render/TextFormat.h"
#include "render/UserString.h"
#include <string>

namespace {

class PersonSort : public PersonFixture {
protected:
    void SetUp() override {
        PersonFixture::SetUp();
        UserStringsReset();
    }
    // A guest named "Guest <number>", or by a typed name when one is given.
    static Person& Named(uint32_t number, const char* typed = nullptr) {
        Person& p = PersonAdd(100, 100, PersonStateWalking);
        p.nameStringId = 767;  // "Guest |"
        p.personNumber = number;
        if (typed != nullptr) p.nameStringId = UserStringAllocate(typed, 4);
        PersonsSortByName(p);
        return p;
    }
    static std::vector<std::string> ListedNames() {
        std::vector<std::string> names;
        uint16_t previous = SpriteIndexNone;
        for (Sprite* s = SpriteGet(SpriteListHead(SpriteListPersons)); s != nullptr; s = SpriteGet(s->next)) {
            EXPECT_EQ(s->previous, previous);
            previous = s->index;
            uint8_t args[4];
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
    for (const Case& c : cases) {
        SetUp();
        for (const auto& [number, typed] : c.made) Named(number, typed);
        EXPECT_EQ(ListedNames(), c.listed) << c.what;
        EXPECT_EQ(SpriteListCount(SpriteListPersons), c.listed.size()) << c.what;
        EXPECT_EQ(gNumberPadding, 0x30) << c.what;
    }
}

TEST_F(PersonSort, EqualNamesKeepTheEarlierFirstAndRenamingMovesOne) {
    // Typed names are unique; equal names come from equal numbers.
    Person& a = Named(7);
    Person& b = Named(7);
    Named(3);
    const Sprite* first = SpriteGet(SpriteListHead(SpriteListPersons));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->next, a.index);
    EXPECT_EQ(SpriteGet(first->next)->next, b.index);
    a.nameStringId = UserStringAllocate("Al", 4);
    PersonsSortByName(a);
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"Al", "Guest 3", "Guest 7"}));
}

}  // namespace
