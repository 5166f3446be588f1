// Scrolling a list in play: the mouse wheel over it, and its arrows pressed
// and held, through the window messages and the frame's mouse step, in each
// list window of the table; the lists of people light the row under the
// pointer.
#include "tests/GameDriver.h"
#include "engine/GameCommand.h"
#include "engine/GameState.h"
#include "engine/SpriteStore.h"
#include "people/Guest.h"
#include "people/Person.h"
#include "people/Staff.h"
#include "people/StaffCommands.h"
#include "render/Palette.h"
#include "ui/Keyboard.h"
#include "ui/Widget.h"
#include "zpk/Shell.h"
#include <algorithm>
#include <map>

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
    // Forty handymen hired, not yet placed, and the staff list from its toolbar button.
    static void StaffListOpen() {
        for (int i = 0; i < 40; ++i) {
            StaffHireParams hire{StaffTypeHandyman, GameCommandNoPosition, 0, 0, SpriteIndexNone};
            ASSERT_NE(GameCommandExecute(GameCommandStaffHire, GameCommandFlagApply, &hire), GameCommandFailure);
        }
        ClickToolbarButton(TopToolbarStaff);
    }
    // All but ten of the handymen are sacked.
    static void HandymenSacked() {
        std::vector<uint16_t> sacked;
        for (Person& p : PersonsWalk())
            if (p.personKind == PersonKindStaff && p.staffType == StaffTypeHandyman) sacked.push_back(p.index);
        sacked.erase(sacked.begin(), sacked.begin() + std::min<size_t>(10, sacked.size()));
        for (uint16_t index : sacked) {
            StaffFireParams fire{index};
            ASSERT_NE(GameCommandExecute(GameCommandStaffFire, GameCommandFlagApply, &fire), GameCommandFailure);
        }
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
const ListCase StaffList{"StaffList", WindowClassStaffList, ListScroll::StaffListOpen, ListScroll::HandymenSacked};

INSTANTIATE_TEST_SUITE_P(Lists, ListScroll,
                         ::testing::Values(ListCase{"Shortcuts", WindowClassKeyboardShortcuts, ListScroll::ShortcutsOpen,
                                                    nullptr},
                                           GuestList, StaffList),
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

INSTANTIATE_TEST_SUITE_P(Lists, ShrinkingList, ::testing::Values(GuestList, StaffList),
                         [](const ::testing::TestParamInfo<ListCase>& i) { return i.param.name; });

// The row under the pointer in a list of people is lit: a translucent fill
// across it and its name brighter than the others'. The light follows the
// pointer from row to row.
class LitList : public ListScroll {
protected:
    static constexpr int RowHeight = 10;  // both lists' rows
    int32_t RowY(int row) const { return List()->y + View().top + 1 + row * RowHeight - Offset(); }
    // The pointer rests there for two frames: the mouse step finds the row, the next frame draws it.
    static void Rest(int32_t x, int32_t y) {
        Frame(x, y);
        Frame(x, y);
    }
    // On the window's frame below the list: over no row.
    void RestAway() const { Rest(List()->x + 10, List()->y + View().bottom + 3); }
    void RestOnRow(int row) const { Rest(RowsX(), RowY(row) + RowHeight / 2); }
    // The screen's pixels of a row's name column.
    std::vector<uint8_t> NameColumn(int row) const {
        const std::vector<uint8_t> screen = ScreenPixels();
        std::vector<uint8_t> out;
        for (int32_t y = RowY(row); y < RowY(row) + RowHeight; ++y)
            for (int32_t x = List()->x + View().left + 2; x < List()->x + View().left + 100; ++x)
                out.push_back(screen[static_cast<size_t>(y) * gScreenSize.width + x]);
        return out;
    }
    static int Brightness(uint8_t index) {
        const PaletteColour& c = gPaletteEntries[index];
        return 299 * c.red + 587 * c.green + 114 * c.blue;
    }
    // Lit against unlit: every pixel of the panel's face (the most common
    // one) changed, and the name's pixels brighter on the whole.
    static ::testing::AssertionResult Lit(const std::vector<uint8_t>& lit, const std::vector<uint8_t>& unlit) {
        std::map<uint8_t, size_t> counts;
        for (uint8_t v : unlit) counts[v]++;
        const uint8_t face = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                                 return a.second < b.second;
                             })->first;
        int64_t litText = 0, unlitText = 0, textPixels = 0;
        for (size_t i = 0; i < unlit.size(); ++i) {
            if (unlit[i] == face) {
                if (lit[i] == face) return ::testing::AssertionFailure() << "a pixel of the face is not filled";
                continue;
            }
            litText += Brightness(lit[i]);
            unlitText += Brightness(unlit[i]);
            ++textPixels;
        }
        if (textPixels == 0) return ::testing::AssertionFailure() << "no name in the row";
        if (litText <= unlitText) return ::testing::AssertionFailure() << "the name is not brighter";
        return ::testing::AssertionSuccess();
    }
};

TEST_P(LitList, TheRowUnderThePointerIsLit) {
    RestAway();
    const std::vector<uint8_t> unlit2 = NameColumn(2), unlit5 = NameColumn(5);
    ASSERT_NE(unlit2, unlit5) << "two rows of different names";
    RestOnRow(2);
    EXPECT_TRUE(Lit(NameColumn(2), unlit2));
    EXPECT_EQ(NameColumn(5), unlit5);
    RestOnRow(5);
    EXPECT_EQ(NameColumn(2), unlit2);
    EXPECT_TRUE(Lit(NameColumn(5), unlit5));
}

INSTANTIATE_TEST_SUITE_P(Lists, LitList, ::testing::Values(GuestList, StaffList),
                         [](const ::testing::TestParamInfo<ListCase>& i) { return i.param.name; });

// The staff list forgets its lit row every frame and finds it again under
// the pointer: a pointer that leaves the list leaves no row lit.
class LitStaffList : public LitList {};
TEST_P(LitStaffList, TheLightGoesOutWhenThePointerLeaves) {
    RestAway();
    const std::vector<uint8_t> unlit = NameColumn(3);
    RestOnRow(3);
    ASSERT_TRUE(Lit(NameColumn(3), unlit));
    RestAway();
    EXPECT_EQ(NameColumn(3), unlit);
}

INSTANTIATE_TEST_SUITE_P(Lists, LitStaffList, ::testing::Values(StaffList),
                         [](const ::testing::TestParamInfo<ListCase>& i) { return i.param.name; });
}  // namespace
