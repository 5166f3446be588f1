// What lies behind a modal file dialog: the game as it stands when the
// dialog opens, without the menu that asked for it or a tooltip.
#include "tests/GameDriver.h"
#include "render/DrawRect.h"
#include "tests/FrameCheck.h"
#include "ui/ScreenRefresh.h"

namespace {
class ModalDialogScreen : public GameDriver {
protected:
    void TearDown() override {
        gFileDialogHook = nullptr;
        GameDriver::TearDown();
    }
    // The screen and the windows open at the moment the dialog shows.
    static inline std::vector<uint8_t> sBehind;
    static inline int sMenus, sTooltips, sShown;
    static int32_t Shown(const FileDialogRequest&, char*, uint32_t) {
        sShown++;
        sBehind = ScreenPixels();
        sMenus = WindowFindByClass(WindowClassDropdown, 0) != nullptr;
        sTooltips = WindowFindByClass(WindowClassTooltip | WindowClassAnyNumber, 0) != nullptr;
        return 0;  // cancelled
    }
};

TEST_F(ModalDialogScreen, SaveFromTheFileMenuOpensOverTheGameWithoutTheMenu) {
    gFileDialogHook = Shown;
    sShown = 0;
    ClickToolbarButton(TopToolbarFile);
    const Window* menu = WindowFindByClass(WindowClassDropdown, 0);
    ASSERT_NE(menu, nullptr);
    const int left = menu->x, top = menu->y, right = menu->x + menu->width, bottom = menu->y + menu->height;
    for (int y = top; y < bottom; ++y)
        if (DropdownItemAt(left + 20, y) == 1) {  // Save Game
            Click(left + 20, y + 1);
            break;
        }
    ASSERT_EQ(sShown, 1);
    EXPECT_EQ(sMenus, 0);
    EXPECT_EQ(sTooltips, 0);
    // Where the menu was, the screen shows what a whole redraw shows now.
    DrawTargetClear(gScreenDrawTarget, 0xEE);
    ScreenInvalidateAll();
    ScreenFlushDirty();
    const std::vector<uint8_t> now = ScreenPixels();
    int differ = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) differ += sBehind[(size_t)y * gScreenSize.width + x] != now[(size_t)y * gScreenSize.width + x];
    if (differ) FrameWrite("behind_save_dialog", gScreenSize.width, gScreenSize.height, sBehind);
    EXPECT_EQ(differ, 0);
}
// The widget with a tooltip at a point, under any drop-down menu, and its
// window's class: 0xFF where there is none.
struct TipOwner {
    uint8_t windowClass = 0xFF;
    int widget = -1;
};
TipOwner TipOwnerAt(int32_t x, int32_t y) {
    for (Window* w = gWindowNextSlot; w-- != gWindows;) {
        if (w->windowClass == WindowClassDropdown || x < w->x || y < w->y || x >= w->x + w->width ||
            y >= w->y + w->height)
            continue;
        const int widget = WindowFindWidgetAtPoint(*w, x, y);
        if (widget < 0 || w->widgets[widget].tooltip == WidgetTooltipNone) return {};
        return {w->windowClass, widget};
    }
    return {};
}

// The Save dialog over the game: the player moves the pointer onto it and
// cancels. Like the window system, the dialog tells the game where the
// pointer went once it is gone.
ShellPoint sPointerInDialog;
int32_t PointerMovedInTheDialog(const FileDialogRequest&, char*, uint32_t) {
    WindowProcedure(MessageMouseMove, 0, MessagePosition(sPointerInDialog.x, sPointerInDialog.y));
    return 0;
}

// After the Save dialog no tooltip opens for the widget under the menu item
// that asked for it, nor at once for the widget the pointer was left on (the
// dialog ran no ticks, so a tooltip shown before it is long past): that one
// opens once the pointer has rested there a full second.
TEST_F(ModalDialogScreen, AfterTheSaveDialogTheTooltipIsOfWhereThePointerRests) {
    ClickToolbarButton(TopToolbarPark);  // its window opens below the File menu
    const Window* bar = WindowFindByClass(WindowClassTopToolbar, 0);
    ASSERT_NE(bar, nullptr);
    const Widget& map = bar->widgets[TopToolbarMap];
    sPointerInDialog = {bar->x + (map.left + map.right) / 2, bar->y + (map.top + map.bottom) / 2};
    const TipOwner rested = TipOwnerAt(sPointerInDialog.x, sPointerInDialog.y);
    ASSERT_EQ(rested.windowClass, WindowClassTopToolbar);

    // A tooltip shown just before: the File button's, the pointer resting on it.
    const Widget& file = bar->widgets[TopToolbarFile];
    const int32_t fx = bar->x + (file.left + file.right) / 2, fy = bar->y + (file.top + file.bottom) / 2;
    for (int i = 0; i < 60 && !WindowFindByClass(WindowClassTooltip | WindowClassAnyNumber, 0); i++) Frame(fx, fy);
    ASSERT_NE(WindowFindByClass(WindowClassTooltip | WindowClassAnyNumber, 0), nullptr);
    Click(fx, fy);
    const Window* menu = WindowFindByClass(WindowClassDropdown, 0);
    ASSERT_NE(menu, nullptr);
    // Save Game over a widget of the park window.
    int32_t px = -1, py = -1;
    for (int y = menu->y; y < menu->y + menu->height && px < 0; ++y)
        for (int x = menu->x; x < menu->x + menu->width && px < 0; ++x)
            if (DropdownItemAt(x, y) == 1 && TipOwnerAt(x, y).windowClass == WindowClassPark) px = x, py = y;
    ASSERT_GE(px, 0) << "Save Game lies over no widget of the park window";
    gFileDialogHook = PointerMovedInTheDialog;
    Click(px, py);
    ASSERT_EQ(WindowFindByClass(WindowClassDropdown, 0), nullptr);

    // The pointer rests where the dialog left it; the frames move it no more.
    int shownAfterMs = -1;
    for (int ms = 0; ms < 3000 && shownAfterMs < 0; ms += 31) {
        StandInGame::Frame(31);
        if (WindowFindByClass(WindowClassTooltip | WindowClassAnyNumber, 0)) shownAfterMs = ms;
    }
    EXPECT_GE(shownAfterMs, 900) << "a tooltip at once";
    EXPECT_EQ(gTooltip.ownerClass, rested.windowClass);
    EXPECT_EQ(gTooltip.ownerWidget, rested.widget);
}
}  // namespace
