// The staff list and the sacking confirmation: the commands their buttons
// issue, and that they paint over the generated images.
#include "tests/StandInSet.h"
#include <gtest/gtest.h>
#include "datagen/Datagen.h"
#include "engine/GameCommand.h"
#include "engine/GameFlags.h"
#include "engine/GameState.h"
#include "engine/SpriteStore.h"
#include "game/GameCommandTable.h"
#include "people/Person.h"
#include "people/Staff.h"
#include "render/ImageData.h"
#include "render/Text.h"
#include "tests/ScreenFixture.h"
#include <cstring>

namespace {

class StaffWindowTest : public ::testing::Test {
protected:
    ScreenFixture screen{640, 480};

    void SetUp() override {
        ASSERT_TRUE(StandInImagesLoad());
        FontsInit();
        InterfaceColourTableBuild();
        // The zeroing comes before the resets so that the sprite lists, staff slots and staff list
        // window state they rebuild are not wiped again.
        std::memset(&gGameState, 0, sizeof gGameState);
        SpritesReset();
        StaffReset();
        StaffListWindowReset();
        GameCommandTableInstall();
        gGameCommandNesting = 0;
        gPauseFlags = 0;
    }
    void TearDown() override { ImageDataUnload(); }

    static void Send(uint8_t cls, uint16_t number, uint8_t event, int widget) {
        Window* w = WindowFindByClass(cls, number);
        ASSERT_NE(w, nullptr);
        WindowEventArgs a{};
        a.widget = static_cast<int16_t>(widget);
        WindowEventSend(*w, event, a);
    }
    // Calls paint once with no draw target, then twice on the screen target with -1 and 0 as the
    // last argument.
    static void PaintAll(uint8_t cls, uint16_t number) {
        Window* w = WindowFindByClass(cls, number);
        ASSERT_NE(w, nullptr);
        w->paint(*w, nullptr, -1);
        w->paint(*w, &gScreenDrawTarget, -1);
        w->paint(*w, &gScreenDrawTarget, 0);
    }
    // Collects every person by following the persons list from its head; n stops the walk after
    // SpriteCount steps even if the next links never reach SpriteIndexNone.
    static std::vector<Person*> Staff() {
        std::vector<Person*> out;
        for (uint16_t i = SpriteListHead(SpriteListPersons), n = 0; i != SpriteIndexNone && n < SpriteCount;
             i = gGameState.sprites[i].next, ++n)
            out.push_back(SpriteAsPerson(gGameState.sprites[i]));
        return out;
    }
};

// The type tabs start at widget 4, so a type's tab is TabFirst plus the type; Yes is a widget of
// the sacking window.
constexpr int TabFirst = 4, Hire = 11, Yes = 3;

TEST_F(StaffWindowTest, HireButtonHiresTheSelectedTypeToBePlaced) {
    StaffListWindowOpen();
    // No tab has been chosen yet, so this hire uses the type selected after reset, which is a
    // handyman, as checked below.
    Send(WindowClassStaffList, 0, WindowEventMouseUp, Hire);
    Send(WindowClassStaffList, 0, WindowEventMouseDown, TabFirst + StaffTypeEntertainer);
    EXPECT_EQ(gStaffListSelectedType, StaffTypeEntertainer);
    Send(WindowClassStaffList, 0, WindowEventMouseUp, Hire);
    const std::vector<Person*> staff = Staff();
    ASSERT_EQ(staff.size(), 2u);
    // The list order is not relied on, so each member is picked out by type.
    const Person* entertainer = staff[0]->staffType == StaffTypeEntertainer ? staff[0] : staff[1];
    const Person* handyman = staff[0] == entertainer ? staff[1] : staff[0];
    EXPECT_EQ(entertainer->staffType, StaffTypeEntertainer);
    EXPECT_EQ(handyman->staffType, StaffTypeHandyman);
    EXPECT_EQ(entertainer->state, PersonStatePickedUp) << "held until placed";

    Window* w = WindowFindByClass(WindowClassStaffList, 0);
    WindowEventArgs size{};
    WindowEventSend(*w, WindowEventGetScrollSize, size);
    // One entertainer at 10 pixels a row gives a scroll height of 10.
    EXPECT_EQ(size.height, 10) << "one row per entertainer";
    PaintAll(WindowClassStaffList, 0);
    EXPECT_EQ(w->pressedWidgets, 1u << (TabFirst + StaffTypeEntertainer));
}

TEST_F(StaffWindowTest, SackingConfirmedRemovesTheMemberAndClosesTheWindow) {
    StaffListWindowOpen();
    Send(WindowClassStaffList, 0, WindowEventMouseUp, Hire);
    ASSERT_EQ(Staff().size(), 1u);
    const uint16_t member = Staff()[0]->index;
    FireStaffWindowOpen(member);
    PaintAll(WindowClassFireStaff, member);
    Send(WindowClassFireStaff, member, WindowEventMouseUp, Yes);
    EXPECT_TRUE(Staff().empty());
    EXPECT_EQ(WindowFindByClass(WindowClassFireStaff, member), nullptr);
    // The only member took slot 0, so slot 0 is the one that firing must clear.
    EXPECT_FALSE(gGameState.staffSlots[0] & StaffSlotInUse) << "the slot is free again";
}

}  // namespace
