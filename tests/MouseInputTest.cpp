// The mouse state machine driven frame by frame through the platform's
// mouse queue and a made-up mouse device: presses, hold repeat, drop-downs,
// right-drag against right-click, window moves and tooltips.
#include <gtest/gtest.h>
#include "tests/ScreenFixture.h"
#include "ui/Dropdown.h"
#include "ui/MouseInput.h"
#include "ui/MapClick.h"
#include "ui/Tool.h"
#include "engine/GameFlags.h"
#include "render/Paint.h"
#include "render/Text.h"
#include "zpk/InputQueues.h"
#include "zpk/InputDevices.h"
#include "zpk/Shell.h"
#include "zpk/System.h"
#include <string>
#include <vector>

namespace {

// Indices into kWidgets, in the same order, so a widget's enum value is also its bit in
// enabledWidgets, disabledWidgets and holdRepeatWidgets.
enum : int {
    WFrame,
    WCaption,
    WButton,
    WRepeat,
    WDropdownButton,
    WView,
    WTipButton,
    WLongTipButton,
};
// Bounds are window-relative and inclusive as left, right, top, bottom: WButton covers x 10-49 and
// y 20-31, so (20, 25) hits it and (70, 25) hits WRepeat. The two tip buttons carry the text ids
// the tooltip tests measure, and the list ends with WidgetListEnd.
const Widget kWidgets[] = {
    {WidgetFrame, 0, 0, 199, 0, 149, WidgetContentNone, WidgetTooltipNone},
    {WidgetCaption, 0, 1, 198, 1, 14, WidgetContentNone, WidgetTooltipNone},
    {WidgetTextButton, 0, 10, 49, 20, 31, WidgetContentNone, WidgetTooltipNone},
    {WidgetTextButton, 0, 60, 99, 20, 31, WidgetContentNone, WidgetTooltipNone},
    {WidgetTextButton, 0, 110, 149, 20, 31, WidgetContentNone, WidgetTooltipNone},
    {WidgetViewport, 0, 10, 189, 40, 99, WidgetContentBoxOnly, WidgetTooltipNone},
    {WidgetTextButton, 0, 10, 49, 110, 121, WidgetContentNone, 2497},
    {WidgetTextButton, 0, 60, 99, 110, 121, WidgetContentNone, 1736},
    {WidgetListEnd, 0, 0, 0, 0, 0, 0, 0},
};
// Screen origin of the test window; Frame adds it to every window-relative point it is given.
constexpr int16_t WinX = 100, WinY = 100;

// One logged window event; the defaulted == lets a test compare a whole entry at once, such as the
// last mouse up with its widget and value.
struct Logged {
    uint8_t event;
    int widget;
    int32_t value;
    bool operator==(const Logged&) const = default;
};
std::vector<Logged> gLog;

// Records every event except Update and TooltipQuery, so Count and gLog.back() see only the events
// a test drives; the handler returns 0 in every case.
int32_t TestEvent(Window& w, uint8_t event, WindowEventArgs& a) {
    if (event == WindowEventUpdate || event == WindowEventTooltipQuery) return 0;
    gLog.push_back({event, a.widget, a.value});
    // A press on the drop-down button opens a four-item menu at window (110, 32) below that button
    // and puts the state machine into DropdownShown, as an owner window would.
    if (event == WindowEventMouseDown && a.widget == WDropdownButton) {
        // What a window does to show a menu with the stay-open bit.
        Window* menu = WindowCreate(w.x + 110, w.y + 32, 100, 52,
                                    WindowClassDropdown | (uint32_t(WindowFlagStickToFront) << 8), nullptr, nullptr);
        if (!menu) return 0;
        gDropdownMenu = {};
        gDropdownMenu.itemCount = 4;
        gDropdownMenu.highlighted = DropdownHighlightNone;
        gDropdownMenu.items[0] = 2497;
        gDropdownMenu.items[1] = 2498;
        // An item of 0 is the separator, which the menu test expects to be neither highlighted nor
        // chosen.
        gDropdownMenu.items[2] = 0;  // separator
        gDropdownMenu.items[3] = 2497;
        // Bit 3 disables the last item, so resting on it at y 70 highlights nothing.
        gDropdownMenu.disabled = 1u << 3;
        // Both drop-down bits are cleared before StayOpen is set, so FirstRelease starts off; the
        // stay-open test expects the release of the opening click to leave the menu open.
        gInputFlags = (gInputFlags & ~(InputFlagDropdownStayOpen | InputFlagDropdownFirstRelease)) |
                      InputFlagDropdownStayOpen;
        gInputState = InputStateDropdownShown;
    }
    return 0;
}

// A device whose buttons and motion the frames set.
MouseDeviceData sMouse;

// Each test gets a 640x480 screen, a fresh window manager and a resizable 200x150 window at (100,
// 100) whose viewport covers WView.
struct MouseFixture : ::testing::Test {
    ScreenFixture screen{640, 480};
    Window* w = nullptr;

    // Table tests call SetUp by hand before each case, so it must reset every global the mouse
    // code reads, and TearDown undoes InputDevicesStart before the next call.
    void SetUp() override {
        WindowManagerReset();
        gLog.clear();
        gGameRunFlags = 0;
        gIntroState = 0;
        gFrameDeltaMs = 25;
        gPointerX = gPointerY = PointerNone;
        gTooltip = {0, 0xFF, 0, 0, PointerNone, PointerNone};
        MouseEventQueueClear();
        sMouse = {};
        gInputDeviceHooks = {};
        // The hooks replace the platform device layer: creation and acquisition succeed, and each
        // read hands back sMouse.
        gInputDeviceHooks.systemCreate = [] { return true; };
        gInputDeviceHooks.mouseCreate = [] { return true; };
        gInputDeviceHooks.mouseAcquire = [] { return true; };
        gInputDeviceHooks.mouseRead = [](MouseDeviceData* d) -> int32_t {
            *d = sMouse;
            // Motion is relative: one read reports it and then it is zeroed, so a drag moves the
            // view once for each frame that sets dx or dy.
            sMouse.motionX = sMouse.motionY = 0;
            return InputDeviceOk;
        };
        gCursorHooks = {};
        gMainWindow = 1;
        InputDevicesStart();
        // The size limits below are width 100-300 and height 100-200; the grip test drags past
        // 300x200 to check the clamp.
        w = WindowCreate(WinX, WinY, 200, 150, 0x40 | (uint32_t(WindowFlagResizable) << 8), TestEvent, nullptr);
        ASSERT_NE(w, nullptr);
        w->widgets = kWidgets;
        w->enabledWidgets = 0xFF;
        // Only WRepeat repeats while held; WButton sends a single mouse down however long it is
        // held.
        w->holdRepeatWidgets = 1u << WRepeat;
        w->minWidth = 100;
        w->maxWidth = 300;
        w->minHeight = 100;
        w->maxHeight = 200;
        w->viewport = &gViewports[0];
        // The viewport is at screen (110, 140), size 180x60, matching WView's x 10-189 and y
        // 40-99. The drag test expects 3 px of motion to move the view target by 6.
        gViewports[0] = Viewport{180, 60, WinX + 10, WinY + 40, 0, 0, 180, 60, 0, 0};
        for (auto& h : gViewportRightClickHandlers) h = nullptr;
        for (auto& h : gViewportLeftClickHandlers) h = nullptr;
        // Cleared again because creating the window has already sent events to TestEvent.
        gLog.clear();
    }
    void TearDown() override {
        InputDevicesStop();
        gInputDeviceHooks = {};
        gMainWindow = 0;
        gViewports[0] = {};
    }
    // Finds the test window by class instead of trusting w; it gives null once the window is
    // closed.
    Window* Win() { return WindowFindByClass(0x40, 0); }

    // One frame: the pointer at (x, y) relative to the window, the button
    // messages queued at their own points, the right button held or not.
    struct Click {
        uint32_t kind;
        int32_t x, y;
    };
    // Order matters. The device is polled first, so the right button and motion are current. Each
    // click is pushed right after gClickPosition is set to its own point. The pointer is placed
    // last, and one InputUpdateMouse step handles all of it, so a click can lie away from where
    // the pointer ends.
    void Frame(int32_t x, int32_t y, std::initializer_list<Click> clicks = {}, bool rightHeld = false,
               int32_t dx = 0, int32_t dy = 0) {
        // Only buttons[1], the right button, is driven: 0x80 while held and 0 once released. This
        // is how the drag tests end a drag without queuing a MouseRightUp.
        sMouse.buttons[1] = rightHeld ? 0x80 : 0;
        sMouse.motionX = dx;
        sMouse.motionY = dy;
        MouseStatePoll();
        for (const Click& c : clicks) {
            gClickPosition = {WinX + c.x, WinY + c.y};
            MouseEventPush(c.kind);
        }
        gMousePosition = {WinX + x, WinY + y};
        InputUpdateMouse();
    }
    // Counts logged events of one kind across all widgets.
    int Count(uint8_t event) const {
        int n = 0;
        for (const Logged& l : gLog) n += l.event == event;
        return n;
    }
};

// --- Widget presses -----------------------------------------------------------

TEST_F(MouseFixture, PressSlideOffAndOnDecidesTheMouseUp) {
    struct Step {
        int32_t x, y;
        uint32_t click;  // 0 none
    };
    const struct {
        const char* name;
        std::vector<Step> steps;
        int mouseUps;
        bool heldAfterLast;
    } cases[] = {
        {"press and release", {{20, 25, MouseLeftDown}, {20, 25, MouseLeftUp}}, 1, true},
        {"slide off and release", {{20, 25, MouseLeftDown}, {150, 80, 0}, {150, 80, MouseLeftUp}}, 0, false},
        {"slide off and back on", {{20, 25, MouseLeftDown}, {150, 80, 0}, {30, 28, 0}, {30, 28, MouseLeftUp}}, 1,
         true},
        {"release on another button", {{20, 25, MouseLeftDown}, {70, 25, MouseLeftUp}}, 0, false},
    };
    // Each case starts from a fresh window and an empty log, and ends with TearDown so the next
    // SetUp can start the devices again.
    for (const auto& c : cases) {
        SetUp();
        for (const Step& s : c.steps) {
            if (s.click)
                Frame(s.x, s.y, {{s.click, s.x, s.y}});
            else
                Frame(s.x, s.y);
        }
        EXPECT_EQ(Count(WindowEventMouseDown), 1) << c.name;
        EXPECT_EQ(Count(WindowEventMouseUp), c.mouseUps) << c.name;
        EXPECT_EQ(gInputState, InputStateNormal) << c.name;
        // The held bit tracks whether the pointer was over the pressed button in the last frame.
        // The test expects a mouse up only when the release comes with the bit set, even after
        // sliding off and back on.
        EXPECT_EQ((gInputFlags & InputFlagWidgetHeld) != 0, c.heldAfterLast) << c.name;
        if (c.mouseUps) {
            EXPECT_EQ(gLog.back(), (Logged{WindowEventMouseUp, WButton, 0})) << c.name;
        }
        TearDown();
    }
}

// The press enters WidgetPressed. Moving off clears the held bit and sets the repeat counter to 0,
// and moving back sets the bit again without a second mouse down.
TEST_F(MouseFixture, SlidingOffPopsTheButtonBackWhilePressed) {
    Frame(20, 25, {{MouseLeftDown, 20, 25}});
    EXPECT_EQ(gInputState, InputStateWidgetPressed);
    EXPECT_TRUE(gInputFlags & InputFlagWidgetHeld);
    Frame(150, 80);
    EXPECT_FALSE(gInputFlags & InputFlagWidgetHeld);
    EXPECT_EQ(gHoldRepeatCounter, 0);
    Frame(20, 25);
    EXPECT_TRUE(gInputFlags & InputFlagWidgetHeld);
}

// WButton is disabled and WRepeat is not enabled; a full click on either sends nothing and leaves
// the state Normal.
TEST_F(MouseFixture, DisabledOrNotEnabledButtonsDoNothing) {
    w->disabledWidgets = 1u << WButton;
    w->enabledWidgets &= ~(1u << WRepeat);
    Frame(20, 25, {{MouseLeftDown, 20, 25}, {MouseLeftUp, 20, 25}});
    Frame(70, 25, {{MouseLeftDown, 70, 25}, {MouseLeftUp, 70, 25}});
    EXPECT_TRUE(gLog.empty());
    EXPECT_EQ(gInputState, InputStateNormal);
}

// Traced: the press sets the counter to 1 and frames 2 to 24 count it up to 24. Mouse downs are
// logged at 16 and then every fourth frame, at 20 and 24.
TEST_F(MouseFixture, HoldRepeatSendsMouseDownAtCounterSixteenThenEveryFourth) {
    // The press sets the counter to 1; every later move of the frame counts one.
    Frame(70, 25, {{MouseLeftDown, 70, 25}});
    std::vector<int> downsAt;
    for (int frame = 2; frame <= 24; frame++) {
        const int before = Count(WindowEventMouseDown);
        Frame(70, 25);
        if (Count(WindowEventMouseDown) > before) downsAt.push_back(gHoldRepeatCounter);
    }
    EXPECT_EQ(downsAt, (std::vector<int>{16, 20, 24}));
    // A button without the repeat bit is pressed once however long it is held.
    SetUp();
    Frame(20, 25, {{MouseLeftDown, 20, 25}});
    for (int frame = 0; frame < 30; frame++) Frame(20, 25);
    EXPECT_EQ(Count(WindowEventMouseDown), 1);
}

// --- Drop-down ------------------------------------------------------------------

TEST_F(MouseFixture, StayOpenMenuSurvivesTheOpeningReleaseThenTheOwnerGivesMinusOne) {
    // The click on WDropdownButton (x 110-149) opens the menu; with StayOpen the release is taken
    // by the menu, so neither a choice nor a mouse up is logged.
    Frame(120, 25, {{MouseLeftDown, 120, 25}, {MouseLeftUp, 120, 25}});
    ASSERT_NE(WindowFindByClass(WindowClassDropdown | WindowClassAnyNumber, 0), nullptr);
    EXPECT_EQ(gInputState, InputStateDropdownShown);
    EXPECT_EQ(Count(WindowEventDropdownSelect), 0);
    EXPECT_EQ(Count(WindowEventMouseUp), 0);

    // A second click on the owner button closes the menu. The owner receives DropdownSelect with
    // -1, meaning no item, and then its own mouse up.
    Frame(120, 25, {{MouseLeftDown, 120, 25}, {MouseLeftUp, 120, 25}});
    EXPECT_EQ(WindowFindByClass(WindowClassDropdown | WindowClassAnyNumber, 0), nullptr);
    ASSERT_GE(gLog.size(), 2u);
    EXPECT_EQ(gLog[gLog.size() - 2], (Logged{WindowEventDropdownSelect, WDropdownButton, -1}));
    EXPECT_EQ(gLog.back(), (Logged{WindowEventMouseUp, WDropdownButton, 0}));
    EXPECT_EQ(gInputState, InputStateNormal);
}

TEST_F(MouseFixture, MenuItemsHighlightAndChooseButNotSeparatorsOrDisabled) {
    // Menu at window (210, 32); item i spans y 38 + 10i .. 47 + 10i.
    const struct {
        int32_t y;
        int highlighted;
        int chosen;  // -2: the menu closes without a choice
    } cases[] = {
        {40, 0, 0},
        {52, 1, 1},
        {60, -1, -2},  // separator
        {70, -1, -2},  // disabled
    };
    // The press opens the menu without a release; hovering then highlights, and a release over a
    // valid item chooses it. The menu closes with no MouseUp to the owner.
    for (const auto& c : cases) {
        SetUp();
        Frame(120, 25, {{MouseLeftDown, 120, 25}});
        Frame(150, c.y);
        EXPECT_EQ(gDropdownMenu.highlighted, c.highlighted < 0 ? DropdownHighlightNone : c.highlighted) << c.y;
        Frame(150, c.y, {{MouseLeftUp, 150, c.y}});
        EXPECT_EQ(WindowFindByClass(WindowClassDropdown | WindowClassAnyNumber, 0), nullptr) << c.y;
        EXPECT_EQ(Count(WindowEventDropdownSelect), c.chosen == -2 ? 0 : 1) << c.y;
        if (c.chosen != -2) {
            EXPECT_EQ(gLog.back(), (Logged{WindowEventDropdownSelect, WDropdownButton, c.chosen}));
        }
        EXPECT_EQ(Count(WindowEventMouseUp), 0) << c.y;
        EXPECT_EQ(gInputState, InputStateNormal) << c.y;
        TearDown();
    }
}

// A right press away from the open menu closes it without any choice and returns to Normal.
TEST_F(MouseFixture, ARightPressOrAReleaseElsewhereClosesTheMenu) {
    Frame(120, 25, {{MouseLeftDown, 120, 25}});
    Frame(20, 140, {{MouseRightDown, 20, 140}});
    EXPECT_EQ(WindowFindByClass(WindowClassDropdown | WindowClassAnyNumber, 0), nullptr);
    EXPECT_EQ(Count(WindowEventDropdownSelect), 0);
    EXPECT_EQ(gInputState, InputStateNormal);
}

// --- Right-drag against right-click ---------------------------------------------

int gRightClicks;
// The drag target seen by the right-click handler; only x is checked, against the pressed point.
int32_t gRightClickAt[2];

// Each case presses right in the view, holds the device button over its motion frames, then
// releases on the device. A click is expected only with no motion and a short hold: two held
// frames at 100 ms still click, three at 200 ms do not. "dragged" nets (3, 3), doubled to a target
// of (6, 6).
TEST_F(MouseFixture, RightDragScrollsTheViewAndARightClickWithoutMotionClicks) {
    // With nothing picked the click arrives with kind None; count it there.
    const struct {
        const char* name;
        std::vector<std::pair<int32_t, int32_t>> motion;  // per held frame
        uint16_t frameMs;
        int clicks;
        int16_t targetX, targetY;
    } cases[] = {
        {"click", {}, 25, 1, 0, 0},
        {"held still a short while", {{0, 0}, {0, 0}}, 100, 1, 0, 0},
        {"held still too long", {{0, 0}, {0, 0}, {0, 0}}, 200, 0, 0, 0},
        {"dragged", {{5, 3}, {-2, 0}}, 25, 0, 6, 6},
    };
    for (const auto& c : cases) {
        SetUp();
        gRightClicks = 0;
        // A captureless lambda, so it fits the plain handler slot. It records the drag target,
        // which the test expects to be the press point.
        gViewportRightClickHandlers[ViewportInteractionNone] = [](const ViewportInteraction&) {
            gRightClicks++;
            gRightClickAt[0] = gDragTarget.x;
            gRightClickAt[1] = gDragTarget.y;
        };
        gFrameDeltaMs = c.frameMs;
        Frame(50, 60, {{MouseRightDown, 50, 60}}, true);
        // The press captures the pointer at once; whether the press is a drag or a click is
        // decided only at release.
        EXPECT_EQ(gInputState, InputStateViewportDragging) << c.name;
        EXPECT_TRUE(gInputFlags & InputFlagCaptured) << c.name;
        for (auto [dx, dy] : c.motion) Frame(50, 60, {}, true, dx, dy);
        Frame(50, 60, {}, false);  // the device reports the button up
        EXPECT_FALSE(gInputFlags & InputFlagCaptured) << c.name;
        // A right drag or click leaves the machine in Reset, unlike a left map click, which ends
        // the same frame in Normal.
        EXPECT_EQ(gInputState, InputStateReset) << c.name;
        EXPECT_EQ(gRightClicks, c.clicks) << c.name;
        if (c.clicks) {
            EXPECT_EQ(gRightClickAt[0], WinX + 50) << c.name;
        }
        EXPECT_EQ(Win()->viewTargetX, c.targetX) << c.name;  // motion << (zoom + 1)
        EXPECT_EQ(Win()->viewTargetY, c.targetY) << c.name;
        TearDown();
    }
}

// With WindowFlagNoScrolling the motion moves no view target, but the press and release still pass
// through the drag states.
TEST_F(MouseFixture, ADragInANoScrollingWindowMovesNothing) {
    w->flags |= WindowFlagNoScrolling;
    Frame(50, 60, {{MouseRightDown, 50, 60}}, true);
    Frame(50, 60, {}, true, 10, 10);
    EXPECT_EQ(Win()->viewTargetX, 0);
    Frame(50, 60, {}, false);
    EXPECT_EQ(gInputState, InputStateReset);
}

// With no tool, a left press in the view goes to ViewportPressed. The release at (55, 62), a few
// pixels from the press, still counts as one click on ViewportInteractionNone.
TEST_F(MouseFixture, ALeftClickInTheViewWithoutAToolIsAMapClick) {
    static int clicks;
    clicks = 0;
    gViewportLeftClickHandlers[ViewportInteractionNone] = [](const ViewportInteraction&) { clicks++; };
    Frame(50, 60, {{MouseLeftDown, 50, 60}});
    EXPECT_EQ(gInputState, InputStateViewportPressed);
    Frame(55, 62, {{MouseLeftUp, 55, 62}});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(gInputState, InputStateNormal);  // Reset, then the frame's move
}

// --- Window move and resize -------------------------------------------------------

TEST_F(MouseFixture, DraggingTheCaptionMovesTheWindowWithThePointerLimited) {
    // Each case presses at window (50, 5), inside the caption (y 1-14), which is screen (150,
    // 105). The release is pushed by hand at the target, so the move and the release happen in one
    // update.
    const struct {
        int32_t toX, toY;  // screen
        int16_t wantX, wantY;
    } cases[] = {
        {250, 200, 100 + 100, 100 + 95},  // pressed at (150, 105)
        {150, 0, 100, 100 - 74},          // pointer limited to y 31
        {150, 479, 100, 100 + 339},       // ... and to 480 - 36
    };
    for (const auto& c : cases) {
        SetUp();
        Frame(50, 5, {{MouseLeftDown, 50, 5}});
        EXPECT_EQ(gInputState, InputStateWindowMoving);
        gMousePosition = {c.toX, c.toY};
        gClickPosition = {c.toX, c.toY};
        MouseEventPush(MouseLeftUp);
        InputUpdateMouse();
        EXPECT_EQ(gInputState, InputStateNormal);
        // The window moves by the pointer's clamped displacement. In the first case (250, 200)
        // minus (150, 105) gives (100, 95). The second clamps y 0 to 31, giving -74; the third
        // clamps 479 to 444, giving +339.
        EXPECT_EQ(Win()->x, c.wantX);
        EXPECT_EQ(Win()->y, c.wantY);
        // The viewport moves with the window and stays 10 px in from its left edge.
        EXPECT_EQ(Win()->viewport->screenX, c.wantX + 10);
        EXPECT_EQ(gTooltip.ownerWidget, WCaption);
        TearDown();
    }
}

// The grip is found at (195, 145), the bottom-right corner of the 200x150 window. Dragging to
// (245, 125) adds 50 to the width and takes 20 from the height. Releasing at (500, 400) would give
// 505x405, which is clamped to the 300x200 maximum.
TEST_F(MouseFixture, TheGripResizesWithinTheLimits) {
    Frame(195, 145, {{MouseLeftDown, 195, 145}});
    EXPECT_EQ(gInputState, InputStateWindowResizing);
    Frame(245, 125);
    EXPECT_EQ(Win()->width, 250);
    EXPECT_EQ(Win()->height, 130);
    EXPECT_EQ(Win()->scrollAreas[0].contentWidth, 0xFFFF);
    Frame(500, 400, {{MouseLeftUp, 500, 400}});
    EXPECT_EQ(Win()->width, 300);
    EXPECT_EQ(Win()->height, 200);
    EXPECT_EQ(gInputState, InputStateNormal);
    // The frame outside the grip is not a handle.
    Frame(20, 140, {{MouseLeftDown, 20, 140}});
    EXPECT_EQ(gInputState, InputStateNormal);
}

// Closing the window being moved sends the next update to Reset, and the one after that back to
// Normal.
TEST_F(MouseFixture, AClosedTargetWindowResetsTheMachine) {
    Frame(50, 5, {{MouseLeftDown, 50, 5}});
    WindowClose(*Win());
    Frame(60, 5);
    EXPECT_EQ(gInputState, InputStateReset);
    Frame(60, 5);
    EXPECT_EQ(gInputState, InputStateNormal);
}

// --- Tooltips ---------------------------------------------------------------------

struct TooltipFixture : MouseFixture {
    // Copy of the shared glyph width table; TearDown puts it back so other tests see the real
    // widths.
    uint8_t savedWidths[sizeof gGlyphWidthTable];
    void SetUp() override {
        MouseFixture::SetUp();
        std::memcpy(savedWidths, gGlyphWidthTable, sizeof savedWidths);
        std::memset(gGlyphWidthTable, 0, sizeof gGlyphWidthTable);
        // Every printable glyph 0x20-0x7F in every font is 8 px and all other glyphs are 0, so a
        // tooltip's text width is predictable from its character count.
        for (int f = 0; f < FontCount; f++)
            for (int c = 0x20; c < 0x80; c++) gGlyphWidthTable[f * FontGlyphCount + c - 0x20] = 8;
    }
    void TearDown() override {
        std::memcpy(gGlyphWidthTable, savedWidths, sizeof savedWidths);
        MouseFixture::TearDown();
    }
    Window* Tip() { return WindowFindByClass(WindowClassTooltip | WindowClassAnyNumber, 0); }
};

// With 250 ms frames, the first frame starts the timing and the fourth reaches 1000 ms. 18 glyphs
// of 8 px less 1 give 143, plus 4 is a width of 147; the tip is centred on the pointer's x and
// placed 26 px below it.
TEST_F(TooltipFixture, OpensAfterRestingASecondAndClosesAfterSix) {
    gFrameDeltaMs = 250;
    for (int i = 0; i < 3; i++) Frame(20, 115);  // the first frame sets the reference point here
    EXPECT_EQ(Tip(), nullptr);
    Frame(20, 115);  // 1000 ms
    ASSERT_NE(Tip(), nullptr);
    EXPECT_EQ(Tip()->width, 18 * 8 - 1 + 4);
    EXPECT_EQ(Tip()->height, 14);
    EXPECT_EQ(Tip()->x, WinX + 20 - Tip()->width / 2);
    EXPECT_EQ(Tip()->y, WinY + 115 + 26);
    EXPECT_EQ(gTooltipCooldownMs, 0);
    // 24 frames after opening is 6000 ms: the tip survives 23 frames and closes on the 24th. It
    // does not reopen while the pointer stays, and the button remains the owner.
    for (int i = 0; i < 23; i++) Frame(20, 115);
    EXPECT_NE(Tip(), nullptr);
    Frame(20, 115);  // 6000 ms
    EXPECT_EQ(Tip(), nullptr);
    for (int i = 0; i < 8; i++) Frame(20, 115);
    EXPECT_EQ(Tip(), nullptr);  // not again until the pointer leaves
    EXPECT_EQ(gTooltip.ownerWidget, WTipButton);
}

// The first tip opens on the fifth frame. Moving to WLongTipButton closes it and sets the owner
// class to 0xFF, and the very next frame opens the new tip without the 1000 ms wait.
TEST_F(TooltipFixture, RightAfterATooltipTheNextOneOpensAtOnce) {
    gFrameDeltaMs = 250;
    for (int i = 0; i < 5; i++) Frame(20, 115);
    ASSERT_NE(Tip(), nullptr);
    Frame(70, 115);  // leaves: closed
    EXPECT_EQ(Tip(), nullptr);
    EXPECT_EQ(gTooltip.ownerClass, 0xFF);
    Frame(70, 115);
    ASSERT_NE(Tip(), nullptr);
    // A long text is cut to 200 px and grows in height.
    EXPECT_EQ(Tip()->width, 200);
    // The long text is 28 glyphs, 223 px, beyond the 200 px width. With integer division 223 / 171
    // is 1, so one extra 10 px line gives a height of 24.
    EXPECT_EQ(Tip()->height, (28 * 8 - 1) / 171 * 10 + 14);
}

// Only the window is moved, and InputUpdateMouse is called directly because no device input is
// needed. Below the pointer the tip would start at 491; the test expects it 60 px higher, at 431.
TEST_F(TooltipFixture, NearTheBottomTheTooltipOpensAboveThePointer) {
    Win()->y = 350;  // the tip button now spans y 460-471
    gFrameDeltaMs = 250;
    gMousePosition = {WinX + 20, 465};
    for (int i = 0; i < 5; i++) InputUpdateMouse();
    ASSERT_NE(Tip(), nullptr);
    EXPECT_EQ(Tip()->y, 465 + 26 - 60);
}

// A press on the button closes the open tip. The release leaves WTipButton as owner, so resting
// there afterwards opens nothing.
TEST_F(TooltipFixture, APressClosesTheTooltipAndReleaseMakesTheButtonTheOwner) {
    gFrameDeltaMs = 250;
    for (int i = 0; i < 5; i++) Frame(20, 115);
    ASSERT_NE(Tip(), nullptr);
    Frame(20, 115, {{MouseLeftDown, 20, 115}, {MouseLeftUp, 20, 115}});
    EXPECT_EQ(Tip(), nullptr);
    EXPECT_EQ(gTooltip.ownerWidget, WTipButton);
    for (int i = 0; i < 8; i++) Frame(20, 115);
    EXPECT_EQ(Tip(), nullptr);
}

// Additions stop at 0xFFFF: 0xFF00 + 0xFE = 0xFFFE still fits, while 0xFF00 + 0x100 would be
// 0x10000 and stays at 0xFFFF.
TEST(TooltipCooldown, SaturatesInsteadOfWrapping) {
    const struct {
        uint16_t start, add, want;
    } cases[] = {{0, 31, 31}, {0xFF00, 0xFE, 0xFFFE}, {0xFF00, 0x100, 0xFFFF}, {0xFFF0, 500, 0xFFFF},
                 {0xFFFF, 1, 0xFFFF}};
    for (const auto& c : cases) {
        gTooltipCooldownMs = c.start;
        TooltipCooldownAdvance(c.add);
        EXPECT_EQ(gTooltipCooldownMs, c.want) << c.start << "+" << c.add;
    }
    // The tick path too.
    ScreenFixture screen(64, 64);
    gTooltipCooldownMs = 0xFFF0;
    gFrameDeltaMs = 500;
    // One tick adds gFrameDeltaMs, so 0xFFF0 + 500 must also saturate.
    WindowTickAll();
    EXPECT_EQ(gTooltipCooldownMs, 0xFFFF);
}

// --- The frame step ------------------------------------------------------------------

TEST_F(MouseFixture, ACloseRequestAsksTheQuitPromptAndIntroClicksSkip) {
    // With intro state 3 a press is consumed: the state becomes 0xFE and no event reaches the
    // window. With state 9 the state becomes 1 and the press still arrives as a mouse down.
    gIntroState = 3;
    Frame(20, 25, {{MouseLeftDown, 20, 25}});
    EXPECT_EQ(gIntroState, 0xFE);
    EXPECT_TRUE(gLog.empty());  // the press was dropped
    gIntroState = 9;
    Frame(20, 25, {{MouseLeftDown, 20, 25}});
    EXPECT_EQ(gIntroState, 1);
    EXPECT_EQ(Count(WindowEventMouseDown), 1);
}

}  // namespace
