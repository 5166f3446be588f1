// The window manager: the eleven windows from back to front, their events
// and paint routines, creation, placement, raising, closing, finding, and
// marking screen areas changed.
#pragma once
#include <cstdint>
#include <cstddef>
#include "engine/Sprite.h"
#include "render/DrawTarget.h"
#include "render/Screen.h"
#include "render/Viewport.h"
#include "ui/Widget.h"

enum WindowClass : uint8_t {
    WindowClassMainView = 0,
    WindowClassTopToolbar = 1,
    WindowClassBottomToolbar = 2,
    WindowClassTooltip = 5,
    WindowClassDropdown = 6,
    WindowClassAbout = 8,
    WindowClassCredits = 9,
    WindowClassMusicCredits = 10,
    WindowClassRide = 11,
    WindowClassError = 12,
    WindowClassConstruction = 13,
    WindowClassSavePrompt = 14,
    WindowClassRideList = 15,
    WindowClassNewRide = 16,
    WindowClassDemolishRide = 17,
    WindowClassScenery = 18,
    WindowClassOptions = 19,
    WindowClassFootpath = 20,
    WindowClassLand = 21,
    WindowClassWater = 22,
    WindowClassPerson = 23,
    WindowClassGuestList = 24,
    WindowClassStaffList = 25,
    WindowClassFireStaff = 26,
    WindowClassPark = 27,
    WindowClassFinances = 28,
    WindowClassTitleMenu = 29,
    WindowClassRecentMessages = 30,
    WindowClassResearch = 31,
    WindowClassScenarioSelect = 32,
    WindowClassTrackDesignList = 33,
    WindowClassTrackDesignPlace = 34,
    WindowClassCampaign = 35,
    WindowClassKeyboardShortcuts = 36,
    WindowClassChangeShortcut = 37,
    WindowClassMap = 38,
    WindowClassTitleLogo = 39,
};
// Bit 7 of a class argument: any number (finding, closing); a widget (invalidating).
constexpr uint8_t WindowClassAnyNumber = 0x80;
constexpr uint8_t WindowClassWidget = 0x80;
// Bit 6, for invalidating: every window of the class whatever its number.
constexpr uint8_t WindowClassWhole = 0x40;

enum WindowFlags : uint16_t {
    WindowFlagStickToBack = 0x01,
    WindowFlagStickToFront = 0x02,
    WindowFlagNoScrolling = 0x04,
    WindowFlagScrollingToTarget = 0x08,
    WindowFlagSeeThrough = 0x10,
    WindowFlagNoBackground = 0x20,
    WindowFlagResizable = 0x80,
    WindowFlagNoAutoClose = 0x100,
    WindowFlagFlashMask = 0x600,  // FlashCountdown, bits 9-10
};
constexpr int WindowFlashShift = 9;
constexpr uint16_t WindowFlagsStick = WindowFlagStickToBack | WindowFlagStickToFront;

enum WindowEvents : uint8_t {
    WindowEventClose = 0,
    WindowEventMouseUp = 1,
    WindowEventUpdate = 2,
    WindowEventMouseDown = 3,
    WindowEventDropdownSelect = 4,
    WindowEventPeriodic = 5,
    WindowEventTick = 6,
    WindowEventToolUpdate = 7,
    WindowEventToolDown = 8,
    WindowEventToolDrag = 9,
    WindowEventToolUp = 10,
    WindowEventToolAbort = 11,
    WindowEventGetScrollSize = 12,
    WindowEventScrollMouseDown = 13,
    WindowEventScrollMouseOver = 14,
    WindowEventTextInput = 15,
    WindowEventViewRotated = 16,
    WindowEventScrollPartPressed = 17,
    WindowEventTooltipQuery = 18,
    WindowEventCount = 19,
};

// What an event carries in and out; the fields each event uses are those of its table row.
struct WindowEventArgs {
    int16_t widget;     // widget index
    int16_t x, y;       // pointer or content position
    int32_t value;      // drop-down item, scroll index, finished flag or scroll part
    const char* text;   // TextInput: the entered text
    int32_t width, height;  // GetScrollSize result
};

struct Window;
// Returns -1 from TooltipQuery to show no tooltip; 0 otherwise.
using WindowEventProc = int32_t (*)(Window& window, uint8_t event, WindowEventArgs& args);
// target null: prepare; scrollIndex -1: the window itself, else that scroll view's content.
using WindowPaintProc = void (*)(Window& window, const DrawTarget* target, int scrollIndex);

constexpr int WindowScrollAreaCount = 3;
constexpr int WindowClassVariableCount = 11;

struct Window {
    WindowPaintProc paint;
    WindowEventProc event;
    Viewport* viewport;
    uint32_t enabledWidgets;
    uint32_t disabledWidgets;
    uint32_t pressedWidgets;
    uint32_t holdRepeatWidgets;
    const Widget* widgets;
    int16_t x, y;
    int16_t width, height;
    int16_t minWidth, maxWidth, minHeight, maxHeight;
    uint16_t number;
    uint16_t flags;
    ScrollArea scrollAreas[WindowScrollAreaCount];
    uint16_t classVariables[WindowClassVariableCount];
    uint16_t followedSprite;
    int16_t viewTargetX, viewTargetY;
    uint8_t windowClass;
    uint8_t reserved[225];  // the record keeps its full size
};
static_assert(sizeof(Window) == 376);
static_assert(offsetof(Window, viewport) == 16);
static_assert(offsetof(Window, enabledWidgets) == 24);
static_assert(offsetof(Window, widgets) == 40);
static_assert(offsetof(Window, x) == 48);
static_assert(offsetof(Window, number) == 64);
static_assert(offsetof(Window, flags) == 66);
static_assert(offsetof(Window, scrollAreas) == 68);
static_assert(offsetof(Window, classVariables) == 122);
static_assert(offsetof(Window, followedSprite) == 144);
static_assert(offsetof(Window, viewTargetX) == 146);
static_assert(offsetof(Window, windowClass) == 150);

constexpr int WindowCount = 11;
extern Window gWindows[WindowCount];
extern Window* gWindowNextSlot;  // first free slot: the end of the array in use
extern uint16_t gWidgetAnimationCounter;

inline int WindowFlashCountdown(const Window& w) { return (w.flags & WindowFlagFlashMask) >> WindowFlashShift; }
inline void WindowFlashSet(Window& w, int n) {
    w.flags = static_cast<uint16_t>((w.flags & ~WindowFlagFlashMask) | ((n & 3) << WindowFlashShift));
}

// Null when all eleven slots hold windows that may not be evicted.
Window* WindowCreate(int16_t x, int16_t y, int16_t width, int16_t height, uint32_t classAndFlags,
                     WindowEventProc event, WindowPaintProc paint);
Window* WindowCreateAutoPlaced(int16_t width, int16_t height, uint32_t classAndFlags, WindowEventProc event,
                               WindowPaintProc paint);
void WindowClose(Window& window);
void WindowCloseByClass(uint8_t windowClass, uint16_t number);
Window* WindowFindByClass(uint8_t windowClass, uint16_t number);
Window* WindowBringToFrontByClass(uint8_t windowClass, uint16_t number);
void WindowBringToFront(Window& window);
Window* WindowFindAtPoint(int32_t x, int32_t y);
// Widget index or -1.
int WindowFindWidgetAtPoint(Window& window, int32_t x, int32_t y);
// Sends the event and returns the handler's result. The handler may close or
// move windows: find the window again by class and number afterwards.
int32_t WindowEventSend(Window& window, uint8_t event, WindowEventArgs& args);
int32_t WindowEventSend(Window& window, uint8_t event);

void WindowInvalidate(const Window* window);
// Bit 7 of the class: only widget `widget` of each match; bit 6: any number.
void WindowInvalidateByClass(uint8_t windowClass, uint16_t number, int widget = -1);
void WindowInvalidateWidget(const Window& window, int widget);
void WindowSetDisabledWidgets(Window& window, uint32_t mask);

// No windows, viewports, input state, tooltip wait or map selection, as at
// start (the windows dropped without their close events); the full reset
// also builds the interface colour table from the loaded images.
void WindowManagerReset();
void WindowManagerStateReset();
void WindowTickAll();
void WindowsUpdateFrame();
void WindowsPeriodic();
void WindowsKeepOnScreen();
void WindowPushOthersAside(const Window& window);
// The target cut to (left, top)-(left + width, top + height) with its origin
// moved there; false when nothing is left.
bool DrawTargetClip(const DrawTarget& target, int32_t left, int32_t width, int32_t top, int32_t height,
                    DrawTarget& out);

// Drawn by the widgets module, sized by the scroll bars, coloured by the
// interface colour table.
void WindowDrawWidgets(Window& window, const DrawTarget& target);
void WindowUpdateScrollSizes(Window& window);
void InterfaceColourTableBuild();
// Restarts the windows' one-second timer.
void WindowOneSecondTimerReset();
