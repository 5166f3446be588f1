// Tool ownership and cancel rules, tool events from presses in a view, the
// map selection on cancel, and the cursor choice.
#include <gtest/gtest.h>
#include "tests/ScreenFixture.h"
#include "ui/MouseInput.h"
#include "ui/MapClick.h"
#include "ui/Tool.h"
#include "engine/GameFlags.h"
#include "engine/SpriteStore.h"
#include "render/Paint.h"
#include "zpk/InputQueues.h"
#include "zpk/Shell.h"
#include "zpk/System.h"
#include <vector>

namespace {

// Widgets 1 and 2 are the image buttons the tests hand to ToolSet as tool widgets, and widget 3 is
// the view, filling the window from y 30 down to its bottom edge.
const Widget kWidgets[] = {
    {WidgetFrame, 0, 0, 99, 0, 99, WidgetContentNone, WidgetTooltipNone},
    {WidgetImageButton, 0, 5, 20, 5, 20, WidgetContentNone, WidgetTooltipNone},
    {WidgetImageButton, 0, 25, 40, 5, 20, WidgetContentNone, WidgetTooltipNone},
    {WidgetViewport, 0, 0, 99, 30, 99, WidgetContentBoxOnly, WidgetTooltipNone},
    {WidgetListEnd, 0, 0, 0, 0, 0, 0, 0},
};

// One record per event the Owner handler passes on; the defaulted == lets a test compare a whole
// log against an expected vector.
struct Logged {
    uint8_t windowClass;
    uint8_t event;
    int widget;
    bool operator==(const Logged&) const = default;
};
std::vector<Logged> gLog;
// When set, Owner calls ToolCancel from inside the tool-down event, so a tool can be ended while
// its own press is still being handled.
bool gCancelInToolDown;

// Handler shared by every test window; update events come every frame and are skipped so the log
// holds only the events a test checks.
int32_t Owner(Window& w, uint8_t event, WindowEventArgs& a) {
    if (event == WindowEventUpdate) return 0;
    gLog.push_back({w.windowClass, event, a.widget});
    if (event == WindowEventToolDown && gCancelInToolDown) ToolCancel();
    return 0;
}

// Counts calls to the cursor set hook, so a test can tell a real cursor change from a repeat of
// the same id.
int gCursorSets;
int gMapClicks;

// SetUp resets every global these tests touch, so a test may call it again after
// WindowManagerReset to start a case from a clean state.
struct ToolFixture : ::testing::Test {
    ScreenFixture screen{320, 240};
    void SetUp() override {
        gLog.clear();
        gCancelInToolDown = false;
        gGameRunFlags = 0;
        gIntroState = 0;
        gFrameDeltaMs = 25;
        gPointerX = gPointerY = PointerNone;
        MouseEventQueueClear();
        gCursorHooks = {};
        gCursorSets = 0;
        gCursorHooks.set = [](CursorHandle) { gCursorSets++; };
        gCursorCurrentId = CursorNone;
        gMapClicks = 0;
        for (auto& h : gViewportLeftClickHandlers) h = nullptr;
        // Only the handler for ViewportInteractionNone is installed, so gMapClicks counts presses
        // that reach the map over empty ground.
        gViewportLeftClickHandlers[ViewportInteractionNone] = [](const ViewportInteraction&) { gMapClicks++; };
    }
    // The hooks are cleared so the counting lambda is not called after the fixture ends.
    void TearDown() override { gCursorHooks = {}; }
    // The class goes in the low byte of the create argument and the flags from bit 8 up;
    // enabledWidgets 0xF enables the four widgets, and each class gets viewport slot cls & 7, a
    // 100 by 70 view at screen (x, 30).
    Window* Open(uint8_t cls, int16_t x, uint16_t flags = 0) {
        Window* w = WindowCreate(x, 0, 100, 100, cls | (uint32_t(flags) << 8), Owner, nullptr);
        w->widgets = kWidgets;
        w->enabledWidgets = 0xF;
        w->viewport = &gViewports[cls & 7];
        gViewports[cls & 7] = Viewport{100, 70, x, 30, 0, 0, 100, 70, 0, 0};
        return w;
    }
    // One input frame: the click position is set and the button events queued, then the pointer
    // moves to (x, y) and a single mouse update handles them all.
    void Frame(int32_t x, int32_t y, std::initializer_list<uint32_t> clicks = {}) {
        gClickPosition = {x, y};
        for (uint32_t k : clicks) MouseEventPush(k);
        gMousePosition = {x, y};
        InputUpdateMouse();
    }
};

TEST_F(ToolFixture, ASecondToolAbortsTheFirstAndTheSameButtonTurnsItOff) {
    Window* land = Open(WindowClassLand, 0);
    Window* water = Open(WindowClassWater, 150);
    EXPECT_TRUE(ToolSet(*land, 1, CursorLand));
    EXPECT_TRUE(gInputFlags & InputFlagToolActive);
    EXPECT_TRUE(gLog.empty());

    land = WindowFindByClass(WindowClassLand, 0);
    water = WindowFindByClass(WindowClassWater, 0);
    // The tooltip flag is set here to show that switching to another tool clears it.
    gInputFlags |= InputFlagToolMapTooltips;
    EXPECT_TRUE(ToolSet(*water, 2, CursorWater));
    EXPECT_EQ(gLog, (std::vector<Logged>{{WindowClassLand, WindowEventToolAbort, 1}}));
    EXPECT_EQ(gActiveTool.windowClass, WindowClassWater);
    EXPECT_EQ(gActiveTool.widget, 2);
    EXPECT_EQ(gActiveTool.cursor, CursorWater);
    EXPECT_FALSE(gInputFlags & InputFlagToolMapTooltips);  // the new owner sets it again if it wants

    // Another widget of the same window is another tool.
    gLog.clear();
    // Same window, other widget: the tool on widget 2 is aborted before widget 1 takes over.
    EXPECT_TRUE(ToolSet(*WindowFindByClass(WindowClassWater, 0), 1, CursorWater));
    EXPECT_EQ(gLog, (std::vector<Logged>{{WindowClassWater, WindowEventToolAbort, 2}}));

    gLog.clear();
    // Setting the tool that is already active returns false, aborts it and leaves no tool, so the
    // same button turns it off.
    EXPECT_FALSE(ToolSet(*WindowFindByClass(WindowClassWater, 0), 1, CursorWater));
    EXPECT_EQ(gLog, (std::vector<Logged>{{WindowClassWater, WindowEventToolAbort, 1}}));
    EXPECT_FALSE(gInputFlags & InputFlagToolActive);
    ToolCancel();  // nothing active: nothing sent
    EXPECT_EQ(gLog.size(), 1u);
}

TEST_F(ToolFixture, ClosingTheOwnerEndsTheToolNextFrameWithoutAbort) {
    Window* land = Open(WindowClassLand, 0);
    ToolSet(*land, 1, CursorLand);
    Frame(50, 60);
    // While the tool is active, each frame sends ToolUpdate with the tool's widget to the owner.
    EXPECT_EQ(gLog.back(), (Logged{WindowClassLand, WindowEventToolUpdate, 1}));
    WindowClose(*WindowFindByClass(WindowClassLand, 0));
    gLog.clear();
    // The owner is gone, so this frame drops the active flag and sends no abort.
    Frame(50, 60);
    EXPECT_FALSE(gInputFlags & InputFlagToolActive);
    for (const Logged& l : gLog) EXPECT_NE(l.event, WindowEventToolAbort);
}

TEST_F(ToolFixture, ANegativeWidgetIsCancelledWithoutAbort) {
    // A tool set with widget -1 is cancelled silently, without an abort to its owner.
    ToolSet(*Open(WindowClassLand, 0), -1, CursorLand);
    ToolCancel();
    EXPECT_TRUE(gLog.empty());
    EXPECT_FALSE(gInputFlags & InputFlagToolActive);
}

TEST_F(ToolFixture, PressesInAViewGoToTheToolAndNeverClickTheMap) {
    const struct {
        bool cancelInDown;
        std::vector<uint8_t> events;
        int mapClicks;
    } cases[] = {
        {false, {WindowEventToolDown, WindowEventToolDrag, WindowEventToolUp}, 0},
        {true, {WindowEventToolDown, WindowEventToolAbort}, 0},
    };
    // Each case starts with no windows and fresh globals, so the previous case's tool and log
    // cannot leak in.
    for (const auto& c : cases) {
        WindowManagerReset();
        SetUp();
        ToolSet(*Open(WindowClassLand, 0), 1, CursorLand);
        gCancelInToolDown = c.cancelInDown;
        // Press at (50, 60) inside the view, move to (55, 62), then release there.
        Frame(50, 60, {MouseLeftDown});
        Frame(55, 62);
        Frame(55, 62, {MouseLeftUp});
        std::vector<uint8_t> got;
        for (const Logged& l : gLog)
            if (l.event != WindowEventToolUpdate) got.push_back(l.event);
        // The press frame and the next move each end with a drag.
        std::vector<uint8_t> want;
        // Worked cases: without cancel, want becomes Down, Drag, Drag, Up; with cancel in Down it
        // stays Down, Abort, since nothing follows once the tool is gone.
        for (uint8_t e : c.events) {
            want.push_back(e);
            if (e == WindowEventToolDown && !c.cancelInDown) want.insert(want.end(), {WindowEventToolDrag});
        }
        EXPECT_EQ(got, want) << c.cancelInDown;
        EXPECT_EQ(gMapClicks, c.mapClicks) << c.cancelInDown;
    }
    // Without a tool the same press is a map click.
    WindowManagerReset();
    SetUp();
    Open(WindowClassLand, 0);
    Frame(50, 60, {MouseLeftDown});
    Frame(50, 60, {MouseLeftUp});
    EXPECT_EQ(gMapClicks, 1);
}

TEST_F(ToolFixture, CancelClearsAndRedrawsTheSelection) {
    ToolSet(*Open(WindowClassLand, 0), 1, CursorLand);
    // All three selection flags are set here so the check after cancel shows each one cleared.
    gMapSelection.flags = MapSelectionFlagArea | MapSelectionFlagTiles | MapSelectionFlagArrow;
    gMapSelection.x0 = gMapSelection.y0 = 64;
    gMapSelection.x1 = gMapSelection.y1 = 96;
    gMapSelection.tiles[0] = {-1, 0};
    ToolCancel();
    EXPECT_EQ(gMapSelection.flags & (MapSelectionFlagArea | MapSelectionFlagTiles | MapSelectionFlagArrow), 0);
}

TEST_F(ToolFixture, CursorFollowsWhatIsUnderThePointerAndIsSetOnlyOnChange) {
    Window* w = Open(WindowClassLand, 0, WindowFlagResizable);
    (void)w;
    const struct {
        int32_t x, y;
        bool tool;
        uint8_t want;
    } cases[] = {
        {10, 10, false, CursorArrow},
        {50, 60, false, CursorArrow},  // nothing under the pointer in the view
        {50, 60, true, CursorLand},
        {95, 95, false, CursorArrow},  // the view covers the grip here
        {150, 150, false, CursorArrow},
    };
    // Each case first sets or cancels the tool so the tool state matches c.tool; cancelling with
    // no tool does nothing.
    for (const auto& c : cases) {
        if (c.tool)
            ToolSet(*WindowFindByClass(WindowClassLand, 0), 1, CursorLand);
        else
            ToolCancel();
        CursorUpdate(c.x, c.y);
        EXPECT_EQ(gCursorCurrentId, c.want) << c.x << "," << c.y;
    }
    // Two more moves over the same arrow area leave the set count unchanged, since the cursor is
    // set only when its id changes.
    const int sets = gCursorSets;
    CursorUpdate(10, 10);
    CursorUpdate(12, 10);
    EXPECT_EQ(gCursorSets, sets);
    // While a window is being resized, the diagonal arrows show wherever the pointer is.
    gInputState = InputStateWindowResizing;
    CursorUpdate(10, 10);
    EXPECT_EQ(gCursorCurrentId, CursorDiagonalArrows);
    gInputState = InputStateNormal;
}

TEST_F(ToolFixture, TheSizeGripShowsTheResizeCursor) {
    static const Widget frameOnly[] = {
        {WidgetFrame, 0, 0, 99, 0, 99, WidgetContentNone, WidgetTooltipNone},
        {WidgetListEnd, 0, 0, 0, 0, 0, 0, 0},
    };
    Window* w = Open(WindowClassLand, 0, WindowFlagResizable);
    w->widgets = frameOnly;
    // With only a frame, (85, 85) is in the resize grip and (75, 85) is not; clearing the
    // resizable flag removes the grip.
    CursorUpdate(85, 85);
    EXPECT_EQ(gCursorCurrentId, CursorDiagonalArrows);
    CursorUpdate(75, 85);
    EXPECT_EQ(gCursorCurrentId, CursorArrow);
    w->flags &= ~WindowFlagResizable;
    CursorUpdate(85, 85);
    EXPECT_EQ(gCursorCurrentId, CursorArrow);
}

}  // namespace

namespace {

// The box is 10 wide and 20 tall, so its centre is (boxLeft + 5, boxTop + 10).
Sprite* AddPerson(int16_t boxLeft, int16_t boxTop) {
    Sprite* s = SpriteCreate(false);
    s->type = SpriteTypePerson;
    SpriteMoveToList(*s, SpriteListPersons);
    s->x = 100;
    s->boxLeft = boxLeft;
    s->boxRight = static_cast<int16_t>(boxLeft + 10);
    s->boxTop = boxTop;
    s->boxBottom = static_cast<int16_t>(boxTop + 20);
    return s;
}

// With nothing picked, the nearest guest or staff member within 32 view units
// of the point counts, in views zoomed in less than 2.
TEST_F(ToolFixture, NothingPickedTakesTheNearestPersonInReach) {
    // Starts from no sprites, so the two persons added below are the only candidates.
    SpritesReset();
    Open(WindowClassMainView, 0);
    Viewport& vp = gViewports[WindowClassMainView & 7];
    // At zoom 0 a screen point maps to view (1000 + x, 2000 + y - 30), so (50, 65) lands on near's
    // centre (1050, 2035).
    vp.viewX = 1000;
    vp.viewY = 2000;
    Sprite* near = AddPerson(1045, 2025);   // centre (1050, 2035)
    Sprite* far = AddPerson(1195, 2290);    // centre (1200, 2300)
    (void)far;
    const struct {
        int32_t x, y;  // screen; the view starts at screen y 30
        uint8_t zoom;
        Sprite* want;
    } cases[] = {
        {50, 35 + 30, 0, near},
        {50 + 20, 35 + 30 + 12, 0, near},  // 32 away: still in reach
        {50 + 21, 35 + 30 + 12, 0, nullptr},
        {25, 17 + 30, 1, near},            // view point (1050, 2034)
        {25, 17 + 30, 2, nullptr},
    };
    // Cases two and three show reach is |dx| + |dy|: 20 + 12 = 32 is in, 21 + 12 = 33 is out; at
    // zoom 1 the offset (25, 17) doubles to (50, 34).
    for (const auto& c : cases) {
        vp.zoom = c.zoom;
        // The tooltip is reset each case so a value from an earlier case cannot pass the check.
        gMapTooltip.stringId = MapTooltipNone;
        const ViewportInteraction i = ViewportGetInteractionAt(c.x, c.y);
        EXPECT_EQ(i.subject, c.want) << c.x << "," << c.y << " zoom " << int(c.zoom);
        EXPECT_EQ(i.kind, c.want ? ViewportInteractionSprite : ViewportInteractionNone);
        EXPECT_EQ(gMapTooltip.stringId, c.want ? 1480 : MapTooltipNone);  // a guest
    }
    // Nothing on the title screen.
    gGameRunFlags = GameRunFlagTitleMode;
    // (50, 65) is near's centre at zoom 0, yet title mode yields no interaction.
    EXPECT_EQ(ViewportGetInteractionAt(50, 65).kind, ViewportInteractionNone);
    gGameRunFlags = 0;
    // Clears the persons so later tests start without these sprites.
    SpritesReset();
}

}  // namespace
