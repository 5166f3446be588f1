// The ride window's Main page: the view choice, the open / test / close
// lights, the status line, construction, naming, locating and demolishing.
#include "render/ImageIds.h"
#include "rides/RideWindowPages.h"
#include "rides/RideWindow.h"
#include "rides/NewRideWindow.h"
#include "rides/ConstructionWindow.h"
#include "rides/Ride.h"
#include "rides/VehicleRecord.h"
#include "rides/RideCommands.h"
#include "engine/GameCommand.h"
#include "render/FormatArgs.h"
#include "render/Text.h"
#include "ui/Dropdown.h"
#include "ui/TextInput.h"
#include "render/Viewport.h"
#include "ui/ViewportWindow.h"
#include "engine/Sprite.h"
#include "engine/SpriteStore.h"
#include "render/ViewportPaint.h"
#include "ui/Widget.h"
#include "engine/StringIds.h"
#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

// These values index the window's widget list from 12 on, in the same order as Widgets below.
enum MainWidget : uint8_t {
    View = 12, ViewBox, ViewButton, OpenLight, TestLight, CloseLight, Status, Construction, Name, Locate, Demolish,
};
constexpr uint8_t C = RideWindowColour;
const Widget Widgets[] = {
    {WidgetViewport, C, 3, 228, 60, 177, WidgetContentNone, WidgetTooltipNone},
    {WidgetDropdownBox, C, 3, 228, 46, 57, WidgetContentNone, WidgetTooltipNone},
    {WidgetTextButton, C, 217, 227, 47, 56, StringDropdownGlyph, TipViewSelection},
    {WidgetImageButtonToggle, C, 231, 254, 46, 59, ImageRideLightOpen, TipOpenRide},
    {WidgetImageButtonToggle, C, 231, 254, 60, 73, ImageRideLightTest, TipTestRide},
    {WidgetImageButtonToggle, C, 231, 254, 74, 87, ImageRideLightClosed, TipCloseRide},
    {WidgetLabel, C, 3, 228, 181, 192, WidgetContentNone, WidgetTooltipNone},
    {WidgetImageButton, C, 231, 254, 90, 113, ImageButtonRideConstruction, TipConstruction},
    {WidgetImageButton, C, 231, 254, 114, 137, ImageButtonRideName, TipNameRide},
    {WidgetImageButton, C, 231, 254, 138, 161, ImageButtonRideLocate, TipLocate},
    {WidgetImageButton, C, 231, 254, 162, 185, ImageButtonRideDemolish, TipDemolishRide},
};
// The view box, the status label and the viewport are left out, so only buttons respond.
constexpr uint32_t Enabled = (1u << ViewButton) | (1u << OpenLight) | (1u << TestLight) | (1u << CloseLight) |
                             (1u << Construction) | (1u << Name) | (1u << Locate) | (1u << Demolish);

// Views: 0 overall, 1..trains a train, then the existing stations.
int ViewCount(const Ride& ride) {
    // With 2 trains and 2 built stations there are 5 views: 0 is overall, 1 and 2 are the trains,
    // and 3 and 4 are the stations.
    int n = 1 + ride.trainCount;
    for (uint16_t s : ride.stationStarts) n += s != RideTileNone;
    return n;
}

constexpr uint16_t ViewNone = 0xFFFF;

// The view's focus: the overview tile, a train's head car, or a station's start tile.
bool ViewFocus(const Window& w, const Ride& ride, ViewportFocus& focus) {
    const int view = w.classVariables[RideVarView];
    focus = {SpriteIndexNone, 0, 0, 0, 0};
    uint16_t tile = ride.overviewTile;
    int height = -1;
    // A train view follows the head car's sprite. The view has no focus, and so no viewport, while
    // the train has no head.
    if (view >= 1 && view <= ride.trainCount) {
        const uint16_t head = ride.trainHeads[(view - 1) % RideTrainSlotCount];
        if (head == RideSpriteNone) return false;
        focus.sprite = head;
        return true;
    }
    if (view > ride.trainCount) {
        // among counts down once per built station, and the station where it reaches 0 is chosen.
        // With 2 trains, view 4 gives among 1, which is the second built station. Later stations
        // push among below 0, so they cannot match.
        int among = view - ride.trainCount - 1;
        for (int s = 0; s < RideStationCount; ++s)
            if (ride.stationStarts[s] != RideTileNone && among-- == 0) {
                tile = ride.stationStarts[s];
                height = ride.stationHeights[s];
            }
    }
    const int first = RideFirstStation(ride);
    if (tile == RideTileNone && first >= 0) tile = ride.stationStarts[first];  // no overview tile recorded
    if (tile == RideTileNone) return false;
    // A height of -1 means no station view set it, so the first station's height is used, or 0
    // when the ride has none.
    if (height < 0) {
        height = first >= 0 ? ride.stationHeights[first] : 0;
    }
    // The tile keeps x in its low byte and y in its high byte, with 32 units per tile and 16 added
    // to reach the centre. Tile 0x0305 gives x 176 and y 112. z is the height times 4.
    focus.x = static_cast<int16_t>((tile & 0xFF) * 32 + 16);
    focus.y = static_cast<int16_t>((tile >> 8) * 32 + 16);
    focus.z = static_cast<int16_t>(height * 4);
    return true;
}

// Makes the page's view show the chosen view, replacing the old one when the choice changed.
void ViewUpdate(Window& w, const Ride& ride) {
    // A viewport is rebuilt only when there is none or the view chosen differs from the one shown.
    if (w.viewport && w.classVariables[RideVarViewShown] == w.classVariables[RideVarView]) return;
    if (w.viewport) {
        // The old viewport is given zero width and detached before a new one is made.
        w.viewport->width = 0;
        w.viewport = nullptr;
    }
    // The shown view is marked as none first, so if finding a focus or making the viewport fails,
    // the next call tries again.
    w.classVariables[RideVarViewShown] = ViewNone;
    ViewportFocus focus;
    if (!ViewFocus(w, ride, focus)) return;
    const Widget& v = w.widgets[View];
    // The viewport sits one pixel inside the widget's border. The view widget at 3 to 228 gives an
    // x offset of 4 and a width of 224.
    if (ViewportCreate(w, static_cast<int16_t>(w.x + v.left + 1), static_cast<int16_t>(w.y + v.top + 1),
                       static_cast<uint16_t>(v.right - v.left - 1), static_cast<uint16_t>(v.bottom - v.top - 1),
                       focus))
        w.classVariables[RideVarViewShown] = w.classVariables[RideVarView];
}

// The main view turned: a view of a map point is centred on it again in the
// new turn (its stored target was where the old turn showed it); a view that
// follows a train finds it by itself.
void ViewRecentre(Window& w, const Ride& ride) {
    ViewportFocus focus;
    // Only views of a map point are recentred. A train view and a missing viewport are left alone.
    if (w.viewport == nullptr || !ViewFocus(w, ride, focus) || focus.sprite != SpriteIndexNone) return;
    ViewportCentreAt(w, focus.x, focus.y, focus.z);
}

void Prepare(Window& w, const Ride& ride) {
    ViewUpdate(w, ride);
    // Types that leave only with riders have no test light. The close light moves up into the test
    // light's place, from 60 to 73.
    const bool noTest = RideTypeFlagsGet(ride.type) & RideTypeFlagLeavesOnlyWithRiders;
    Widget* ws = const_cast<Widget*>(w.widgets);
    if (noTest) {
        ws[TestLight].type = WidgetEmpty;
        ws[CloseLight].top = 60;
        ws[CloseLight].bottom = 73;
    }
    // Exactly one light is pressed. Any status other than open or testing lights the close light.
    const int lit = ride.status == RideStatusOpen ? OpenLight : ride.status == RideStatusTesting ? TestLight : CloseLight;
    w.pressedWidgets = (w.pressedWidgets & ~((1u << OpenLight) | (1u << TestLight) | (1u << CloseLight))) |
                       (1u << lit);
    // The hidden test light is also taken out of the enabled mask.
    if (noTest) w.enabledWidgets &= ~(1u << TestLight);
}

void StatusDraw(const Window& w, const DrawTarget& t) {
    uint8_t args[12] = {};
    // RideWindowViewStatus fills args. An id of 0 means there is nothing to draw.
    const uint16_t id = RideWindowViewStatus(w, args);
    if (id == 0) return;
    // The text is red only in the overall view, and only for the broken-down and crashed texts.
    const bool alarm = w.classVariables[RideVarView] == 0 && (id == StringRideBrokenDown || id == StringRideCrashed);
    const Widget& s = w.widgets[Status];
    TextDrawCentredClipped(t, id, TextArgsOf(args, sizeof args), alarm ? TextColourRed : TextColourBody,
                           w.x + (s.left + s.right) / 2, w.y + s.top, s.right - s.left);
}

void Draw(Window& w, const DrawTarget& t, const Ride&, int scrollIndex) {
    // Drawing is done only on the pass that is not for a scroll area, where scrollIndex is
    // negative.
    if (scrollIndex >= 0) return;
    if (w.viewport) ViewportPaint(*w.viewport, t);
    StatusDraw(w, t);
}

void StatusSet(uint8_t rideIndex, const Ride& ride, uint8_t status) {
    // The table is indexed by the status value, so the three status constants must number 0 to 2
    // in this table's order.
    static const uint16_t titles[3] = {StringCantClose, StringCantOpen, StringCantTest};
    RideWindowSetErrorName(titles[status], ride);
    RideSetStatusParams p{rideIndex, status};
    GameCommandExecute(GameCommandRideSetStatus, GameCommandFlagApply, &p);
}

void NameEntered(uint8_t rideIndex, const char* text) {
    if (text == nullptr) return;
    // The name is copied into a zero-filled 36-byte buffer, so it keeps at most 35 characters.
    // Each of the three commands carries the next 12-byte part, with its own step value, and the
    // first failure stops the rest.
    char name[36] = {};
    std::strncpy(name, text, sizeof name - 1);
    gGameCommandErrorTitle = StringCantRename;
    static const uint8_t steps[3] = {1, 2, 0};
    for (int i = 0; i < 3; ++i) {
        RideSetNameParams p{rideIndex, steps[i], {}};
        std::memcpy(p.name, name + 12 * i, sizeof p.name);
        if (GameCommandExecute(GameCommandRideSetName, GameCommandFlagApply, &p) == GameCommandFailure) return;
    }
}

// Scrolls the main view to what the page's view shows.
void LocateOnMainView(const Window& w, const Ride& ride) {
    Window* main = WindowFindByClass(WindowClassMainView, 0);
    ViewportFocus f;
    if (main == nullptr || main->viewport == nullptr || !ViewFocus(w, ride, f)) return;
    // A train view uses the head car's current position in place of its sprite.
    if (f.sprite != SpriteIndexNone) {
        const Sprite* s = SpriteGet(f.sprite);
        if (s == nullptr) return;
        f = {SpriteIndexNone, s->x, s->y, s->z, 0};
    }
    // The point is stored as the main window's view target, with its scrolling-to-target flag set,
    // rather than the viewport being moved here.
    const ViewPoint p = ViewportCentreOn(*main->viewport, f.x, f.y, f.z);
    main->viewTargetX = static_cast<int16_t>(p.x);
    main->viewTargetY = static_cast<int16_t>(p.y);
    main->flags |= WindowFlagScrollingToTarget;
}

// A view's name: "Overall view", or the train's or station's noun with its number.
uint16_t ViewName(const Window& w, const Ride& ride, int view, uint16_t& number) {
    number = 0;
    // A station gone since it was chosen leaves the view on the overall position.
    if (view <= 0 || view >= ViewCount(ride)) return StringOverallView;
    // Trains are numbered by their view, and stations by their place among built stations. With 2
    // trains, view 4 names station 2.
    const bool train = view <= ride.trainCount;
    const uint16_t base = train ? RideGetVehicleNoun(static_cast<uint8_t>(w.number))
                                : RideGetStationNoun(static_cast<uint8_t>(w.number));
    number = static_cast<uint16_t>(train ? view : view - ride.trainCount);
    return static_cast<uint16_t>(base + RideNounNumbered);  // "Train {number}"
}

void ViewDropdownOpen(const Window& w, const Ride& ride) {
    // The list is capped at the dropdown's item limit, and the stay-open flag is added to the
    // count.
    const int count = std::min(ViewCount(ride), DropdownItemsMax);
    const Widget& box = w.widgets[ViewBox];
    DropdownOpen(static_cast<uint16_t>(count | DropdownStayOpen), RideWindowColour, w.x + box.left, w.y + box.top,
                 box.bottom - box.top + 1, box.right - box.left - 3);
    // Each item is the checkable item text around its name, so that the
    // checked view shows a tick instead of the text after the name's.
    for (int i = 0; i < count; ++i) {
        gDropdownMenu.items[i] = StringDropdownItem;
        uint16_t number;
        const uint16_t name = ViewName(w, ride, i, number);
        FormatArgsWriter(gDropdownMenu.args[i]).U16(name).U16(number);
    }
    // A view past the last item checks the last item.
    gDropdownMenu.checked = 1u << std::min<int>(w.classVariables[RideVarView], DropdownItemsMax - 1);
}

// The view box names the view shown.
int Lines(const Window& w, const Ride& ride, RideWindowLine* out) {
    // This writes one line, so out needs room for only one. The text sits 2 pixels in from the
    // box's left edge and 1 pixel down from its top.
    const Widget& box = w.widgets[ViewBox];
    RideWindowLine& l = out[0];
    l = {};
    uint16_t number;
    l.text = ViewName(w, ride, w.classVariables[RideVarView], number);
    FormatArgsWriter(l.args, sizeof l.args).U16(number);
    l.x = static_cast<int16_t>(box.left + 2);
    l.y = static_cast<int16_t>(box.top + 1);
    l.colour = TextColourBody;
    return 1;
}

int32_t Event(Window& w, uint8_t event, WindowEventArgs& a, uint8_t rideIndex, Ride& ride) {
    switch (event) {
    case WindowEventMouseUp:
        switch (a.widget) {
        case Construction:
            // Any construction window for the ride is closed before the ride is reopened for
            // construction.
            RideConstructionWindowClose(rideIndex);
            RideWindowOpenForConstruction(rideIndex);
            break;
        case Name:
            // The first 24 bytes of the global arguments are cleared, and the ride's name
            // arguments are put at offset 16 before the text input starts.
            std::memset(gFormatArgs, 0, 24);
            FormatArgsAt(16).U32(ride.nameArguments);
            TextInputStart(w, Name, StringRideNameTitle, StringRideNamePrompt, ride.name);
            break;
        case Locate: LocateOnMainView(w, ride); break;
        case Demolish: RideDemolishWindowOpen(rideIndex); break;
        default: break;
        }
        break;
    case WindowEventMouseDown:
        // The lights and the view list act on mouse down, while the other buttons act on mouse up.
        if (a.widget == OpenLight) StatusSet(rideIndex, ride, RideStatusOpen);
        else if (a.widget == TestLight) StatusSet(rideIndex, ride, RideStatusTesting);
        else if (a.widget == CloseLight) StatusSet(rideIndex, ride, RideStatusClosed);
        else if (a.widget == ViewButton) ViewDropdownOpen(w, ride);
        break;
    case WindowEventDropdownSelect:
        // The choice is checked against the current view count before it is stored, and the window
        // is redrawn so the viewport follows it.
        if (a.widget == ViewButton && a.value >= 0 && a.value < ViewCount(ride)) {
            w.classVariables[RideVarView] = static_cast<uint16_t>(a.value);
            WindowInvalidate(&w);
        }
        break;
    case WindowEventTick: {
        const int view = w.classVariables[RideVarView];
        // A train view is redrawn every tick.
        if (view >= 1 && view <= ride.trainCount) WindowInvalidate(&w);  // the train's status and speed
        break;
    }
    case WindowEventTextInput:
        // Only a value of 1 sends the name, and NameEntered also ignores null text.
        if (a.widget == Name && a.value == 1) NameEntered(rideIndex, a.text);
        break;
    case WindowEventViewRotated:
        ViewRecentre(w, ride);
        break;
    default:
        break;
    }
    return 0;
}

}  // namespace

const RideWindowPage RideWindowMainPage = {Widgets, static_cast<int>(std::size(Widgets)), Prepare, Draw, Event,
                                           Enabled, 0, Lines};

// The ride is found by the window's number. The result is 0 when the ride is gone or the view's
// station or train is gone, and args is filled per view.
uint16_t RideWindowViewStatus(const Window& w, uint8_t* args) {
    const uint8_t rideIndex = static_cast<uint8_t>(w.number);
    const Ride* found = RideGet(rideIndex);
    if (found == nullptr) return 0;
    const Ride& ride = *found;
    uint16_t id = 0;
    const int view = w.classVariables[RideVarView];
    if (view == 0) {
        id = RideGetStatusText(rideIndex, args);
    } else if (view > ride.trainCount) {
        // Stations are counted the same way as in ViewFocus, but the loop stops at the first
        // match.
        int among = view - ride.trainCount - 1, station = -1;
        for (int s = 0; s < RideStationCount && station < 0; ++s)
            if (ride.stationStarts[s] != RideTileNone && among-- == 0) station = s;
        if (station < 0) return 0;
        const uint16_t queue = ride.queueLengths[station];
        // A missing entrance comes first, then a missing exit, then the queue text. The queue
        // length is written at offset 0 in all three cases.
        if (ride.stationEntrances[station] == RideTileNone) id = StringEntranceNotBuilt;
        else if (ride.stationExits[station] == RideTileNone) id = StringExitNotBuilt;
        else id = queue == 0 ? StringNobodyInQueue : queue == 1 ? StringOneInQueue : StringPeopleInQueue;
        FormatArgsWriter(args, 4).U16(queue);
    } else {
        const Vehicle* head = VehicleGet(ride.trainHeads[(view - 1) % RideTrainSlotCount]);
        if (head == nullptr) return 0;
        // The vehicle's status picks its text, capped at the last one.
        id = static_cast<uint16_t>(VehicleStatusTextFirst + std::min<int>(head->status, VehicleStatusCount - 1));
        const int64_t velocity = head->velocity;
        // The speed uses the absolute velocity scaled as in Mph, so -0x100000 shows 36. It goes at
        // offset 0, and the station's singular noun goes at offset 2.
        const uint16_t speed = static_cast<uint16_t>(((velocity < 0 ? -velocity : velocity) * 9) >> 18);
        const uint16_t noun = static_cast<uint16_t>(RideGetStationNoun(rideIndex) + RideNounSingular);
        FormatArgsWriter(args, 4).U16(speed).U16(noun);
    }
    return id;
}
