// The top toolbar: twenty buttons for the game, the view, the tools and the
// management windows, with the file and view menus.
#include "game/Toolbars.h"
#include "engine/GameCommand.h"
#include "engine/GameFlags.h"
#include "engine/GameState.h"
#include "park/Finance.h"
#include "park/Park.h"
#include "park/ParkCommands.h"
#include "render/DrawImage.h"
#include "render/DrawRect.h"
#include "render/FormatArgs.h"
#include "render/ImageData.h"
#include "render/ImageIds.h"
#include "engine/StringIds.h"
#include "rides/TrackDesign.h"
#include "rides/TrackDesignWindow.h"
#include "ui/Dropdown.h"
#include "ui/MouseInput.h"
#include "ui/MainWindows.h"
#include "ui/MainWindowsParts.h"
#include "ui/ScreenRefresh.h"
#include "ui/GameSound.h"
#include "ui/Tool.h"
#include "ui/ViewportWindow.h"
#include "ui/Window.h"
#include "world/LandWindow.h"
#include "world/MapWindow.h"
#include "world/SceneryWindow.h"
#include "world/FootpathWindow.h"
#include "world/Water.h"
#include "rides/NewRideWindow.h"
#include "park/Research.h"
#include "people/GuestList.h"
#include "people/Staff.h"
#include "people/RecentMessagesWindow.h"
#include "engine/StringIds.h"
#include <cstring>
#include "ui/SaveFileAsk.h"


namespace {
// Each button is a 30-pixel square: TopToolbarOpen uses this for every button's right and bottom
// edges (x + 29, 29) and for the window height.
constexpr int16_t ButtonSize = 30;
constexpr uint8_t ToolbarColour = 1;
// Every button image gets the remap flag and the primary colour ToolbarColour, so it is drawn
// recoloured; the sound button's image is rebuilt through this on each paint.
constexpr uint32_t ButtonImage(uint32_t image) {
    return ImageIdRemap | ImageIdPrimaryColour(ToolbarColour) | image;
}

struct ButtonRow {
    int16_t x;
    uint32_t image;
    uint16_t tooltip;
};
// One row per button, in widget index order, with x as the left edge in pixels. The wider steps
// (60→104, 224→267, 387→430) leave gaps between button groups. Tooltips are string ids.
const ButtonRow Buttons[TopToolbarButtonCount] = {
    {0, ImageToolbarPause, 834},      {30, ImageToolbarFile, 835},      {60, ImageToolbarSoundOn, 1384},
    {104, ImageToolbarZoomOut, 830},  {134, ImageToolbarZoomIn, 829},   {164, ImageToolbarRotate, 831},
    {194, ImageToolbarView, 955},     {224, ImageToolbarMap, 2841},     {267, ImageToolbarLand, 956},
    {297, ImageToolbarWater, 1213},   {327, ImageToolbarScenery, 1212}, {357, ImageToolbarPath, 1232},
    {387, ImageToolbarNewRide, 1958}, {430, ImageToolbarFinances, 1960}, {460, ImageToolbarResearch, 2261},
    {490, ImageToolbarRides, 1127},   {520, ImageToolbarPark, 2046},    {550, ImageToolbarGuests, 1669},
    {580, ImageToolbarStaff, 1670},   {610, ImageToolbarMessages, 2479},
};

// Used by the one toolbar window. The extra last slot holds the WidgetListEnd entry that
// TopToolbarOpen writes.
Widget sWidgets[TopToolbarButtonCount + 1];

// File menu items.
enum : int {
    // The values are positions in FileMenuItems and in the drop-down selection. Positions 3 and 8
    // are separators, so they have no value here and can never be chosen.
    FileMenuLoad = 0,
    FileMenuSave = 1,
    FileMenuNew = 2,
    FileMenuScreenshot = 4,
    FileMenuSaveTrack = 5,
    FileMenuOptions = 6,
    FileMenuAbout = 7,
    FileMenuQuit = 9,
    FileMenuCount = 10,
};
// String ids in menu order, with separators at 3 and 8.
const uint16_t FileMenuItems[FileMenuCount] = {907, 908, 909, DropdownSeparator, 912, 2316, 2351, 844,
                                               DropdownSeparator, 910};
constexpr int FileMenuWidth = 165;

// Returns null when no main view window exists; every caller checks for that.
Window* MainView() { return WindowFindByClass(WindowClassMainView, 0); }

// FileMenuSelect passes mode 0 for load, 1 for new and 2 for quit. The command runs with only the
// apply flag set.
void GameCommandLoadOrQuit(uint8_t mode) {
    GameLoadOrQuitParams p{0, mode};
    GameCommandExecute(GameCommandGameLoadOrQuit, GameCommandFlagApply, &p);
}

void FileMenuOpen(Window& w, const Widget& wd) {
    // Opens the menu at the button's screen position. The button height (bottom − top + 1 = 30) is
    // passed as the height, and DropdownStayOpen is OR'd into the count.
    DropdownOpen(FileMenuCount | DropdownStayOpen, 22, w.x + wd.left, w.y + wd.top, wd.bottom - wd.top + 1,
                 FileMenuWidth);
    // Items are filled in after DropdownOpen, into the menu it has just set up.
    for (int i = 0; i < FileMenuCount; ++i) gDropdownMenu.items[i] = FileMenuItems[i];
    // Sets only bit 5 in the disabled mask, so "save track" is greyed whenever
    // TrackDesignSaveAvailable() is false.
    gDropdownMenu.disabled = TrackDesignSaveAvailable() ? 0 : 1u << FileMenuSaveTrack;
}

void FileMenuSelect(int item) {
    switch (item) {
    case FileMenuLoad: GameCommandLoadOrQuit(0); break;
    case FileMenuNew: GameCommandLoadOrQuit(1); break;
    case FileMenuQuit: GameCommandLoadOrQuit(2); break;
    case FileMenuSave:
        // Both the save and the track-save paths redraw the whole screen afterwards.
        SaveGameWithDialog();
        ScreenInvalidateAll();
        break;
    // This only sets the countdown to 10; nothing in this file takes the picture.
    case FileMenuScreenshot: gScreenshotCountdown = 10; break;
    case FileMenuSaveTrack:
        TrackDesignSaveFromRideWindow();
        ScreenInvalidateAll();
        break;
    case FileMenuOptions: OptionsWindowOpen(); break;
    case FileMenuAbout: AboutWindowOpen(); break;
    default: break;
    }
}

// The main view is looked up once, and zoom and rotate do nothing when it is missing.
void ButtonMouseUp(Window& w, int16_t widget) {
    Window* view = MainView();
    switch (widget) {
    case TopToolbarPause: {
        PauseToggleParams p{};
        GameCommandExecute(GameCommandPauseToggle, GameCommandFlagApply, &p);
        break;
    }
    case TopToolbarSound: SoundToggle(); break;
    case TopToolbarZoomOut: if (view) ViewportZoomOut(*view); break;
    case TopToolbarZoomIn: if (view) ViewportZoomIn(*view); break;
    case TopToolbarRotate: if (view) ViewportRotate(*view, 1); break;
    case TopToolbarMap: MapWindowOpen(); break;
    case TopToolbarLand: LandToolButtonPress(w); break;
    case TopToolbarWater: WaterToolButtonPress(w); break;
    case TopToolbarScenery:
        // The map-tooltip input flag is set and the scenery window opened only when ToolSet
        // returns true.
        if (ToolSet(w, TopToolbarScenery, CursorArrow)) {
            gInputFlags |= InputFlagToolMapTooltips;
            SceneryWindowOpen();
        }
        break;
    case TopToolbarPath:
        // Acts as a toggle: it opens the footpath window when none exists; otherwise it cancels
        // the tool and closes every footpath window (WindowClassAnyNumber).
        if (!WindowFindByClass(WindowClassFootpath, 0)) {
            FootpathWindowOpen();
        } else {
            ToolCancel();
            WindowCloseByClass(WindowClassFootpath | WindowClassAnyNumber, 0);
        }
        break;
    case TopToolbarNewRide: NewRideWindowOpen(); break;
    case TopToolbarFinances: FinanceWindowOpen(); break;
    case TopToolbarResearch: ResearchWindowOpenFunding(); break;
    case TopToolbarRides: RideListWindowOpen(); break;
    case TopToolbarPark: ParkWindowOpen(); break;
    case TopToolbarGuests: GuestListWindowOpen(); break;
    case TopToolbarStaff: StaffListWindowOpen(); break;
    case TopToolbarMessages: RecentMessagesWindowOpen(); break;
    default: break;
    }
}

// Recomputes the zoom and rotate bits on each update and invalidates only when they change. Zoom 0
// disables zoom-in and zoom 2 or more disables zoom-out, so at zoom 1 both stay enabled. Without a
// main view or viewport, all three are disabled.
void ToolbarUpdate(Window& w) {
    const Window* view = MainView();
    uint32_t disabled = 0;
    if (!view || !view->viewport) {
        disabled = (1u << TopToolbarZoomOut) | (1u << TopToolbarZoomIn) | (1u << TopToolbarRotate);
    } else {
        if (view->viewport->zoom == 0) disabled |= 1u << TopToolbarZoomIn;
        if (view->viewport->zoom >= 2) disabled |= 1u << TopToolbarZoomOut;
    }
    if (disabled != w.disabledWidgets) {
        w.disabledWidgets = disabled;
        WindowInvalidate(&w);
    }
    // Keeps the pause button pressed exactly while the player pause flag is set. Only that one bit
    // is rewritten, and only that widget is invalidated.
    const uint32_t paused = (gPauseFlags & PauseFlagPlayer) ? 1u << TopToolbarPause : 0;
    if ((w.pressedWidgets & (1u << TopToolbarPause)) != paused) {
        w.pressedWidgets = (w.pressedWidgets & ~(1u << TopToolbarPause)) | paused;
        WindowInvalidateWidget(w, TopToolbarPause);
    }
}

// Tool events go to the land, water or scenery handler according to the widget that owns the tool.
// It always returns 0.
int32_t TopToolbarEvent(Window& w, uint8_t event, WindowEventArgs& a) {
    switch (event) {
    case WindowEventMouseUp: ButtonMouseUp(w, a.widget); break;
    case WindowEventMouseDown:
        if (a.widget == TopToolbarFile) FileMenuOpen(w, w.widgets[a.widget]);
        if (a.widget == TopToolbarView) ViewMenuOpen(w, w.widgets[a.widget]);
        break;
    case WindowEventDropdownSelect:
        if (a.widget == TopToolbarFile) FileMenuSelect(a.value);
        if (a.widget == TopToolbarView) ViewMenuSelect(a.value);
        break;
    case WindowEventUpdate: ToolbarUpdate(w); break;
    case WindowEventToolUpdate:
    case WindowEventToolDown:
    case WindowEventToolDrag:
    case WindowEventToolUp:
    case WindowEventToolAbort:
        if (a.widget == TopToolbarLand) LandToolEvent(event, a);
        if (a.widget == TopToolbarWater) WaterToolEvent(event, a);
        if (a.widget == TopToolbarScenery) SceneryToolEvent(event, a);
        break;
    default: break;
    }
    return 0;
}

// A call with a null target is a prepare pass: it only sets the sound image and the pressed bits.
// Path shows pressed while a footpath window is open, and sound shows pressed while sound is off.
// A real paint fills solid colour 10, overlays a checkerboard shade, then draws the widgets and
// the staff figure.
void TopToolbarPaint(Window& w, const DrawTarget* t, int) {
    const bool soundOn = SoundIsOn();
    if (!t) {
        sWidgets[TopToolbarSound].content = ButtonImage(soundOn ? ImageToolbarSoundOn : ImageToolbarSoundOff);
        uint32_t pressed = w.pressedWidgets & ~((1u << TopToolbarPath) | (1u << TopToolbarSound));
        if (WindowFindByClass(WindowClassFootpath, 0)) pressed |= 1u << TopToolbarPath;
        if (!soundOn) pressed |= 1u << TopToolbarSound;
        w.pressedWidgets = pressed;
        return;
    }
    DrawFillRect(*t, w.x, static_cast<int16_t>(w.x + w.width - 1), w.y, static_cast<int16_t>(w.y + w.height - 1), 10);
    DrawFillRect(*t, w.x, static_cast<int16_t>(w.x + w.width - 1), w.y, static_cast<int16_t>(w.y + w.height - 1),
                 InterfaceShade(24, 1) | FillCheckerboard);
    WindowDrawWidgets(w, *t);
    // The staff button wears the handymen's and mechanics' uniforms.
    const Widget& staff = w.widgets[TopToolbarStaff];
    // Both uniform colours are masked to their low five bits (0–31) before they go into the image
    // id.
    const uint8_t* uniform = gGameState.park.staffUniformColours;
    DrawImage(*t,
              ImageToolbarStaffFigure | ImageIdRemap | ImageIdTwoColour | ImageIdPrimaryColour(uniform[0] & 31) |
                  ImageIdSecondaryColour(uniform[1] & 31),
              w.x + staff.left, w.y + staff.top);
}
}  // namespace

// Rebuilds every button as a toggle image spanning y 0–29. The window covers the full screen width
// at 0,0 and is 30 high, with WindowFlagStickToFront passed in the class argument's high byte. If
// creation fails, the widgets are built but no window exists. (1 << 20) − 1 enables bits 0–19, one
// for each button.
void TopToolbarOpen(int32_t screenWidth) {
    for (int i = 0; i < TopToolbarButtonCount; ++i) {
        const ButtonRow& b = Buttons[i];
        sWidgets[i] = {WidgetToggleImage, ToolbarColour, b.x, static_cast<int16_t>(b.x + ButtonSize - 1), 0,
                       ButtonSize - 1, ButtonImage(b.image), b.tooltip};
    }
    sWidgets[TopToolbarButtonCount] = {WidgetListEnd, 0, 0, 0, 0, 0, 0, 0};
    Window* w = WindowCreate(0, 0, static_cast<int16_t>(screenWidth), ButtonSize,
                             WindowClassTopToolbar | (WindowFlagStickToFront << 8), TopToolbarEvent, TopToolbarPaint);
    if (!w) return;
    w->widgets = sWidgets;
    w->enabledWidgets = (1u << TopToolbarButtonCount) - 1;
}

// Does nothing when there is no toolbar or the width is unchanged. Only the window width changes;
// the buttons keep their fixed x positions.
void TopToolbarLayout(int32_t width) {
    Window* w = WindowFindByClass(WindowClassTopToolbar, 0);
    if (!w || w->width == width) return;
    w->width = static_cast<int16_t>(width);
    WindowInvalidate(w);
}
