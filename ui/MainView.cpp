// The main view of the park: the window at the back that shows the map, its
// place as loads and saves see it, and fitting the main windows to the screen.
#include "ui/MainWindows.h"
#include "engine/GameFlags.h"
#include "engine/Sprite.h"
#include "render/Screen.h"
#include "ui/ScreenRefresh.h"
#include "render/ViewportPaint.h"
#include "ui/MainWindowsHooks.h"
#include "ui/MainWindowsParts.h"
#include "engine/Toolbar.h"
#include "ui/Window.h"
#include "ui/ViewportWindow.h"

// A hook left null is skipped, so the toolbars are then neither opened nor laid out.
MainWindowsHooks gMainWindowsHooks;

namespace {
// Outside title mode the view starts 30 pixels down, and its height is the screen height less 64
// for the toolbars.
constexpr int32_t MainViewTop = 30;
constexpr int32_t ToolbarsHeight = 64;  // the top toolbar and the bottom toolbar
constexpr int32_t ToolbarWidthMin = 640;
// The initial focus follows no sprite and sits at this fixed map point.
constexpr int16_t ViewStartX = 2047, ViewStartY = 2047, ViewStartZ = 512;

// A static list whose viewport widget is rewritten on each open and resize so it spans the whole
// window.
Widget sMainViewWidgets[] = {
    {WidgetViewport, 0, 0, 639, 0, 415, WidgetContentBoxOnly, WidgetTooltipNone},
    {WidgetListEnd, 0, 0, 0, 0, 0, 0, 0},
};

// Ignores every event and returns 0.
int32_t MainViewEvent(Window&, uint8_t, WindowEventArgs&) { return 0; }

// A null target draws nothing. Otherwise widgets are drawn first and the viewport is painted over
// them.
void MainViewPaint(Window& w, const DrawTarget* t, int) {
    if (!t) return;
    WindowDrawWidgets(w, *t);
    if (w.viewport) ViewportPaint(*w.viewport, *t);
}

// Does nothing when the size is unchanged. The window is invalidated before and after so both the
// old and new areas repaint. View size is pixel size shifted by zoom, so 800 wide at zoom 1 gives
// 1600.
void MainViewResize(Window& w, int32_t width, int32_t height) {
    if (w.width == width && w.height == height) return;
    WindowInvalidate(&w);
    w.width = static_cast<int16_t>(width);
    w.height = static_cast<int16_t>(height);
    sMainViewWidgets[0].right = static_cast<int16_t>(width - 1);
    sMainViewWidgets[0].bottom = static_cast<int16_t>(height - 1);
    if (Viewport* v = w.viewport) {
        v->width = static_cast<uint16_t>(width);
        v->height = static_cast<uint16_t>(height);
        v->viewWidth = static_cast<uint16_t>(width << v->zoom);
        v->viewHeight = static_cast<uint16_t>(height << v->zoom);
    }
    WindowInvalidate(&w);
}
}  // namespace

Window* MainViewOpen(int32_t screenWidth, int32_t screenHeight) {
    const bool title = GameTitleMode();
    const int32_t top = title ? 0 : MainViewTop;
    // A 480-pixel screen gives a 416-pixel view, so the widget's bottom becomes 415.
    const int32_t height = title ? screenHeight : screenHeight - ToolbarsHeight;
    sMainViewWidgets[0].right = static_cast<int16_t>(screenWidth - 1);
    sMainViewWidgets[0].bottom = static_cast<int16_t>(height - 1);
    // The stick-to-back flag travels in the high byte alongside the class.
    Window* w = WindowCreate(0, static_cast<int16_t>(top), static_cast<int16_t>(screenWidth),
                             static_cast<int16_t>(height), WindowClassMainView | (WindowFlagStickToBack << 8),
                             MainViewEvent, MainViewPaint);
    if (!w) return nullptr;
    w->widgets = sMainViewWidgets;
    // Opening a main view always resets the rotation to 0.
    gViewRotation = 0;
    const ViewportFocus focus{SpriteIndexNone, ViewStartX, ViewStartY, ViewStartZ, 0};
    ViewportCreate(*w, w->x, w->y, static_cast<uint16_t>(w->width), static_cast<uint16_t>(w->height), focus);
    if (w->viewport) w->viewport->flags |= ViewFlagSoundViewport;
    return w;
}

void MainWindowsLayout(int32_t width, int32_t height) {
    // Non-positive sizes are ignored.
    if (width <= 0 || height <= 0) return;
    if (Window* view = WindowFindByClass(WindowClassMainView, 0))
        MainViewResize(*view, width, GameTitleMode() ? height : height - ToolbarsHeight);
    // The toolbars are laid out at least 640 wide even on narrower screens.
    const int32_t barWidth = width > ToolbarWidthMin ? width : ToolbarWidthMin;
    if (gMainWindowsHooks.toolbarsLayout) gMainWindowsHooks.toolbarsLayout(barWidth, height);
    TitleWindowsLayout(width, height);
}

// Opens the view, then either the title windows or the toolbars, and finally lays everything out
// at the current screen size.
void MainWindowsOpen() {
    const int32_t width = gScreenSize.width, height = gScreenSize.height;
    MainViewOpen(width, height);
    if (GameTitleMode()) {
        TitleWindowsOpen(width, height);
    } else {
        if (gMainWindowsHooks.toolbarsOpen) gMainWindowsHooks.toolbarsOpen(width, height);
    }
    MainWindowsLayout(width, height);
}

bool MainViewPlaceGet(MainViewPlace* place) {
    const Window* w = WindowFindByClass(WindowClassMainView, 0);
    // Returns false and leaves *place untouched when there is no main view or viewport.
    if (!w || !w->viewport) return false;
    const Viewport& v = *w->viewport;
    *place = MainViewPlace{v.viewX, v.viewY, v.viewWidth, v.viewHeight, v.zoom, gViewRotation};
    return true;
}

void MainViewPlaceSet(const MainViewPlace& place) {
    Window* w = WindowFindByClass(WindowClassMainView, 0);
    if (!w || !w->viewport) return;
    Viewport& v = *w->viewport;
    // Stops following any sprite so the restored position holds.
    w->followedSprite = SpriteIndexNone;
    // Zoom values above 2 become 2, and rotation keeps only its low two bits, so 5 becomes 1.
    v.zoom = place.zoom <= 2 ? place.zoom : 2;
    v.viewWidth = static_cast<uint16_t>(v.width << v.zoom);
    v.viewHeight = static_cast<uint16_t>(v.height << v.zoom);
    gViewRotation = place.rotation & 3;
    w->viewTargetX = v.viewX = static_cast<int16_t>(place.viewX);
    w->viewTargetY = v.viewY = static_cast<int16_t>(place.viewY);
    // The target is set equal to the current position and target scrolling is cleared, so the view
    // jumps there instead of scrolling.
    w->flags &= ~WindowFlagScrollingToTarget;
    WindowInvalidate(w);
    ViewportUpdate(*w);
}
