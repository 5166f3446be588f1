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
}  // namespace
