// What the guest and staff member's windows share: their class variables,
// opening, painting up to the page, the events they handle alike, the pick-up
// tool, and the staff window's entry point.
#pragma once
#include <cstdint>
#include "world/PersonRecord.h"
#include "people/PersonAnimations.h"
#include "people/Thought.h"
#include "ui/Window.h"

// Class variables of a person's window.
enum PersonWindowVar : uint8_t {
    PersonVarPage = 0,
    PersonVarFrame = 1,          // +1 per game tick, 0 on a page change
    PersonVarThoughtScroll = 2,  // the guest's scrolling thought line
    PersonVarPickupFrame = 3,    // 0-47 while carried
    PersonVarOldX = 4,           // where a picked-up person goes back to
    PersonVarViewKind = 5,       // what the view shows: a PersonViewKind
    PersonVarViewSprite = 6,
    PersonVarViewX = 7,
    PersonVarViewY = 8,
    PersonVarViewZ = 9,
};
// What a person window's view shows (PersonVarViewKind).
enum PersonViewKind : uint16_t { PersonViewKindNone = 0, PersonViewKindSprite = 1, PersonViewKindPoint = 2 };
// Both windows' first page, the one they open on: the view.
constexpr uint16_t PersonWindowPageOverview = 0;
// Both windows' close button.
constexpr int16_t PersonWindowWidgetClose = 2;

// Where the guest's and the staff member's windows differ in what they do
// alike: size, routines, person, widgets, view and tab icons, and buttons.
struct PersonWindowKind {
    int16_t width, height;
    WindowEventProc event;
    WindowPaintProc paint;
    Person* (*person)(const Window& w);  // null once the person has gone
    // The events the window handles itself (PersonWindowEvent has the rest).
    void (*events)(Window& w, uint8_t event, WindowEventArgs& a, Person& person);
    void (*widgetsBuild)(Window& w, const Person& person);
    void (*viewCheck)(Window& w, const Person& person);
    void (*tabIconsDraw)(const Window& w, const DrawTarget& target, const Person& person);
    int16_t pickUpWidget, renameWidget;
    bool pickUpShowsTile;  // the pick-up tool marks the tile under the pointer
};
// Opens the person's window, or brings it to the front, on the overview;
// null when no window can be made.
Window* PersonWindowOpenAs(Person& person, const PersonWindowKind& kind);
// Either window's event routine: a window whose person has gone closes; the
// close button, the pick-up tool, the typed name and closing are handled
// here, every other event by the kind's own events.
int32_t PersonWindowEvent(Window& w, uint8_t event, WindowEventArgs& a, const PersonWindowKind& kind);
// Either window's paint routine up to its page: widgets, view and caption
// prepared and, with a target, the widgets, tab icons and view drawn. The
// person when the page is to be drawn, else null.
Person* PersonWindowPaintFrame(Window& w, const DrawTarget* target, const PersonWindowKind& kind);
// The window lets go of its view.
void PersonWindowViewDrop(Window& w);

// By state: walking, queuing, sitting, patrolling and working people may be
// picked up; riding, entering, leaving, buying, fixing and inspecting ones not.
bool PersonCanBePickedUp(const Person& person);
// Starts the owner window's pick-up tool on the widget, lifts the person
// off the map and remembers where it was.
void PersonPickUpStart(Window& w, int16_t widget, Person& person);
// While the tool moves: the tile under the pointer as the selection, and the
// person dangling under the pointer wherever a view lies beneath it.
void PersonPickUpToolMove(Window& w, const Person& person, int32_t x, int32_t y, bool showTile);
// A press: sets the person down on the tile under the pointer (true), or
// shows why not (false) and keeps carrying it.
bool PersonPickUpPlace(Window& w, Person& person, int32_t x, int32_t y);
// The tool ended while still carrying: back where it was, 8 units higher.
void PersonPickUpPutBack(Window& w, Person& person);
// This person window's tool (pick-up or patrol area) is the active one.
bool PersonWindowToolActive(const Window& w);

// The rename button: the text input with the person's name, and the typed
// name given to the person through the naming command.
void PersonRenameStart(Window& w, int16_t widget, const Person& person);
void PersonNameEntered(const Person& person, const char* text);

void StaffWindowOpen(Person& staff);
// The staff window's patrol-area button.
constexpr int16_t StaffWindowPatrolWidget = 12;
void GuestWindowOpen(Person& guest);
