// The title screen's windows: the menu of four big buttons and the logo.
#include "ui/MainWindows.h"
#include "engine/GameCommand.h"
#include "engine/GameFlags.h"
#include "engine/InputRecord.h"
#include "render/DrawImage.h"
#include "render/ImageIds.h"
#include "ui/MainWindowsParts.h"
#include "ui/Window.h"

namespace {
// The menu's top sits 102 above the screen bottom, leaving 102 - 82 = 20 pixels under it.
constexpr int16_t MenuWidth = 328, MenuHeight = 82, MenuBottomGap = 102;
constexpr int16_t LogoWidth = 200, LogoHeight = 133;

// Four 82-pixel buttons sit side by side across the 328-wide menu. Each button's index is the
// widget number MenuEvent switches on, and the end entry closes the list.
const Widget MenuWidgets[] = {
    {WidgetImageButton, 2, 0, 81, 0, 81, ImageTitleMenuFirst + 0, 1985},
    {WidgetImageButton, 2, 82, 163, 0, 81, ImageTitleMenuFirst + 1, 1986},
    {WidgetImageButton, 2, 164, 245, 0, 81, ImageTitleMenuFirst + 2, 1987},
    {WidgetImageButton, 2, 246, 327, 0, 81, ImageTitleMenuFirst + 3, 1988},
    {WidgetListEnd, 0, 0, 0, 0, 0, 0, 0},
};

void LoadOrQuit(uint8_t mode) {
    GameLoadOrQuitParams p{0, mode};
    GameCommandExecute(GameCommandGameLoadOrQuit, GameCommandFlagApply, &p);
}

int32_t MenuEvent(Window&, uint8_t event, WindowEventArgs& a) {
    // Clicks are ignored while gIntroState is nonzero.
    if (event != WindowEventMouseUp || gIntroState != 0) return 0;
    switch (a.widget) {
    case 0: ScenarioSelectWindowOpen(); break;
    case 1: LoadOrQuit(0); break;
    case 2: TutorialStart(); break;
    case 3: LoadOrQuit(2); break;
    default: break;
    }
    return 0;
}
// Does nothing when called with no target.
void MenuPaint(Window& w, const DrawTarget* t, int) {
    if (t) WindowDrawWidgets(w, *t);
}

int32_t LogoEvent(Window&, uint8_t, WindowEventArgs&) { return 0; }
void LogoPaint(Window& w, const DrawTarget* t, int) {
    if (t) DrawImage(*t, ImageTitleLogo, w.x, w.y);
}
}  // namespace

// Window flags are packed above bit 8 of the class argument. Example: a 640 by 480 screen puts the
// menu at x = (640 - 328) / 2 = 156 and y = 480 - 102 = 378, with the logo at x = 440.
void TitleWindowsOpen(int32_t screenWidth, int32_t screenHeight) {
    Window* menu = WindowCreate(static_cast<int16_t>((screenWidth - MenuWidth) / 2),
                                static_cast<int16_t>(screenHeight - MenuBottomGap), MenuWidth, MenuHeight,
                                WindowClassTitleMenu | (WindowFlagStickToFront << 8), MenuEvent, MenuPaint);
    if (menu) {
        menu->widgets = MenuWidgets;
        // Bits 0-3 enable the four buttons.
        menu->enabledWidgets = 0xF;
    }
    Window* logo = WindowCreate(static_cast<int16_t>(screenWidth - LogoWidth), 0, LogoWidth, LogoHeight,
                                WindowClassTitleLogo | ((WindowFlagStickToFront | WindowFlagSeeThrough) << 8),
                                LogoEvent, LogoPaint);
    if (logo) {
        // The logo gets an end-only widget list, so it has no widgets to hit or draw.
        static const Widget none[] = {{WidgetListEnd, 0, 0, 0, 0, 0, 0, 0}};
        logo->widgets = none;
    }
}

void TitleWindowsLayout(int32_t screenWidth, int32_t screenHeight) {
    if (Window* menu = WindowFindByClass(WindowClassTitleMenu, 0)) {
        // Invalidating before and after the move redraws both the old and the new area.
        WindowInvalidate(menu);
        menu->x = static_cast<int16_t>(screenWidth / 2 - MenuWidth / 2);
        menu->y = static_cast<int16_t>(screenHeight - MenuBottomGap);
        WindowInvalidate(menu);
    }
    if (Window* logo = WindowFindByClass(WindowClassTitleLogo, 0)) {
        WindowInvalidate(logo);
        logo->x = static_cast<int16_t>(screenWidth - LogoWidth);
        WindowInvalidate(logo);
    }
}
