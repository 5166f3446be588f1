// Scrolling a list in play: the mouse wheel over it, and its arrows pressed
// and held, through the window messages and the frame's mouse step, in each
// list window of the table.
#include "tests/GameDriver.h"
#include "engine/GameState.h"
#include "engine/SpriteStore.h"
#include "people/Guest.h"
#include "people/Person.h"
#include "ui/Keyboard.h"
#include "ui/Widget.h"
#include "zpk/Shell.h"
#include <algorithm>

namespace {
struct ListCase {
    const char* name;
    uint8_t windowClass;
    void (*open)();
    void (*shorten)();  // makes the list shorter, for the lists that change
};

class ListScroll : public GameDriver, public ::testing::WithParamInterface<ListCase> {
protected:
    void SetUp() override {
        GameDriver::SetUp();
        GetParam().open();
        Frames(1);
        const Window* w = List();
        ASSERT_NE(w, nullptr);
        for (int i = 0; w->widgets[i].type != WidgetListEnd; ++i)
            if (w->widgets[i].type == WidgetScrollView) widget = i;
        ASSERT_GE(widget, 0);
        ASSERT_GT(ScrollMaxOffsetY(*w, 0, widget), 60) << "the list must be longer than its view";
    }
    static Window* List() { return WindowFindByClass(GetParam().windowClass, 0); }
    int32_t Offset() const { return List()->scrollAreas[0].verticalOffset; }
    int32_t MaxOffset() const { return ScrollMaxOffsetY(*List(), 0, widget); }
    const Widget& View() const { return List()->widgets[widget]; }
    // A point inside the list's rows, and one on its down arrow.
    int32_t RowsX() const { return List()->x + (View().left + View().right) / 2 - 20; }
    int32_t RowsY() const { return List()->y + (View().top + View().bottom) / 2; }
    int32_t ArrowX() const { return List()->x + View().right - 5; }
    int32_t ArrowY() const { return List()->y + View().bottom - 5; }
    static void Wheel(int notches, int32_t x, int32_t y) {
        WindowProcedure(MessageMouseWheel, static_cast<uintptr_t>(static_cast<intptr_t>(notches)), 0);
        Frame(x, y);
    }
    int widget = -1;

public:
    static void ShortcutsOpen() { ShortcutsWindowOpen(); }
    // Sixty guests inside the park at its entrance, and the list from its toolbar button.
    static void GuestListOpen() {
        const ParkRecord& park = gGameState.park;
        for (int i = 0; i < 60; ++i) {
            Sprite* s = GuestCreate(static_cast<int16_t>(park.entranceX + 16), static_cast<int16_t>(park.entranceY + 16),
                                    park.entranceZ);
            ASSERT_NE(s, nullptr);
            SpriteAsPerson(*s)->outsidePark = 0;
        }
        ClickToolbarButton(TopToolbarGuests);
    }
    // All but thirty of the list's guests leave the park.
    static void GuestsLeave() {
        int staying = 30;
        for (Person& p : PersonsWalk())
            if (p.personKind == PersonKindGuest && !p.outsidePark && staying-- <= 0) p.outsidePark = 1;
    }
};

TEST_P(ListScroll, TheWheelOverAListScrollsItThreeRowsANotch) {
    ASSERT_EQ(Offset(), 0);
    Wheel(-1, RowsX(), RowsY());  // towards the player: down the list
    EXPECT_EQ(Offset(), ScrollWheelStep);
    Wheel(-2, RowsX(), RowsY());
    EXPECT_EQ(Offset(), 3 * ScrollWheelStep);
    Wheel(1, RowsX(), RowsY());
    EXPECT_EQ(Offset(), 2 * ScrollWheelStep);
    // The thumb follows.
    EXPECT_GT(List()->scrollAreas[0].verticalThumbStart, 11);
    Wheel(-1000, RowsX(), RowsY());
    EXPECT_EQ(Offset(), MaxOffset());
    Wheel(1000, RowsX(), RowsY());
    EXPECT_EQ(Offset(), 0);
    // Away from any list the wheel moves nothing, and is not kept for later.
    Wheel(-1, List()->x + List()->width / 2, List()->y + 5);
    Frame(RowsX(), RowsY());
    EXPECT_EQ(Offset(), 0);
}

TEST_P(ListScroll, AHeldArrowStepsEveryFrameUntilReleased) {
    ASSERT_EQ(Offset(), 0);
    // The press steps, and the frame's pointer over the held arrow steps again.
    Frame(ArrowX(), ArrowY(), {MouseLeftDown});
    EXPECT_EQ(Offset(), 2 * ScrollArrowStep);
    for (int i = 0; i < 10; ++i) Frame(ArrowX(), ArrowY());
    EXPECT_EQ(Offset(), 12 * ScrollArrowStep);
    Frame(ArrowX(), ArrowY(), {MouseLeftUp});
    const int32_t released = Offset();
    Frames(3);
    Frame(ArrowX(), ArrowY());
    EXPECT_EQ(Offset(), released);
}

const ListCase GuestList{"GuestList", WindowClassGuestList, ListScroll::GuestListOpen, ListScroll::GuestsLeave};

INSTANTIATE_TEST_SUITE_P(Lists, ListScroll,
                         ::testing::Values(ListCase{"Shortcuts", WindowClassKeyboardShortcuts, ListScroll::ShortcutsOpen,
                                                    nullptr},
                                           GuestList),
                         [](const ::testing::TestParamInfo<ListCase>& i) { return i.param.name; });

// A list scrolled to its end that becomes shorter shows its new end, and the
// wheel and the arrows go on from there.
class ShrinkingList : public ListScroll {};
TEST_P(ShrinkingList, ItsViewIsPulledBackToItsEnd) {
    Wheel(-1000, RowsX(), RowsY());
    const int32_t bottom = Offset();
    ASSERT_EQ(bottom, MaxOffset());
    GetParam().shorten();
    Frame(RowsX(), RowsY());
    EXPECT_LT(Offset(), bottom);
    EXPECT_EQ(Offset(), MaxOffset());
    Wheel(1, RowsX(), RowsY());
    EXPECT_EQ(Offset(), std::max<int32_t>(0, MaxOffset() - ScrollWheelStep));
}

INSTANTIATE_TEST_SUITE_P(Lists, ShrinkingList, ::testing::Values(GuestList),
                         [](const ::testing::TestParamInfo<ListCase>& i) { return i.param.name; });
}  // namespace
