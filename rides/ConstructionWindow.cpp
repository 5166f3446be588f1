// The construction window itself: its two widget lists (track and maze),
// opening and closing, the button events and what the window shows.
#include "render/ImageIds.h"
#include "rides/ConstructionWindow.h"
#include "engine/GameCommand.h"
#include "engine/GameState.h"
#include "render/FormatArgs.h"
#include "render/Text.h"
#include "rides/Maze.h"
#include "rides/Ride.h"
#include "rides/RideCommands.h"
#include "rides/RideWindow.h"
#include "rides/Track.h"
#include "rides/TrackCommands.h"
#include "rides/TrackElement.h"
#include "rides/TrackPieceData.h"
#include "rides/Vehicle.h"
#include "ui/Dropdown.h"
#include "ui/ErrorWindow.h"
#include "ui/MouseInput.h"
#include "ui/ScreenRefresh.h"
#include "ui/Tool.h"
#include "ui/Window.h"
#include "world/Land.h"
#include "world/Entrance.h"
#include "world/Water.h"
#include "engine/StringIds.h"
#include <algorithm>
#include <cstring>

namespace {

// Colour goes into every widget below; H sizes the track window and MazeH the maze window when
// ConstructionWindowOpen creates it.
constexpr uint8_t Colour = 24;
constexpr int16_t W = 166, H = 394, MazeH = 200;
// Brake and booster speeds start at these values when the window opens; SpeedChange keeps brakes
// between 2 and BrakeSpeedMax.
constexpr uint8_t BrakeSpeedDefault = 8, BoosterSpeedDefault = 18, BoosterSpeedWhoaBelly = 30;
constexpr uint8_t BrakeSpeedMax = 30;

// Arguments are passed through in the order left, right, top, bottom, window-relative pixels.
constexpr Widget Box(int16_t l, int16_t r, int16_t t, int16_t b, uint16_t tip, uint32_t image) {
    return {WidgetImageButton, Colour, l, r, t, b, image, tip};
}
constexpr Widget Frame(int16_t t, int16_t b, uint16_t text) {
    return {WidgetLabelledFrame, Colour, 3, W - 4, t, b, text, WidgetTooltipNone};
}
constexpr Widget Text(int16_t l, int16_t r, int16_t t, int16_t b, uint16_t text, uint16_t tip) {
    return {WidgetTextButton, Colour, l, r, t, b, text, tip};
}
// Unused fills maze indices so that the close box (2), entrance (29) and exit (30) keep their
// track indices and ConstructionWindowEvent can test them once for both lists.
constexpr Widget Unused = {WidgetEmpty, Colour, 0, 0, 0, 0, WidgetContentNone, WidgetTooltipNone};
constexpr Widget End = {WidgetListEnd, 0, 0, 0, 0, 0, 0, 0};

// Track: one Box per curve, slope and bank button; the preview fills widget 23.
Widget sTrackWidgets[] = {
    {WidgetFrame, Colour, 0, W - 1, 0, H - 1, WidgetContentNone, WidgetTooltipNone},
    {WidgetCaption, Colour, 1, W - 2, 1, 14, StringConstructionCaption, TipCaption},
    {WidgetCloseBox, Colour, W - 13, W - 3, 2, 13, StringCloseGlyph, TipCloseWindow},
    Frame(17, 73, StringDirection),
    Frame(76, 114, StringSlope),
    Frame(117, 155, StringBanking),
    Box(6, 27, 29, 52, TipCurveFirst + 0, ImageButtonCurveFirst + 0),
    Box(28, 49, 29, 52, TipCurveFirst + 1, ImageButtonCurveFirst + 1),
    Box(50, 71, 29, 52, TipCurveFirst + 2, ImageButtonCurveFirst + 2),
    Box(72, 93, 29, 52, TipCurveFirst + 3, ImageButtonCurveFirst + 3),
    Box(94, 115, 29, 52, TipCurveFirst + 4, ImageButtonCurveFirst + 4),
    Box(116, 137, 29, 52, TipCurveFirst + 5, ImageButtonCurveFirst + 5),
    Box(138, 159, 29, 52, TipCurveFirst + 6, ImageButtonCurveFirst + 6),
    // A button, not a drop-down box: a press on a box goes to the widget
    // after it, here the steep-slope button.
    {WidgetTextButton, Colour, 30, 135, 56, 67, StringSpecial, TipSpecial},
    Box(6, 29, 88, 111, TipSlopeFirst + 0, ImageButtonSlopeFirst + 0),
    Box(30, 53, 88, 111, TipSlopeFirst + 1, ImageButtonSlopeFirst + 1),
    Box(54, 77, 88, 111, TipSlopeFirst + 2, ImageButtonSlopeFirst + 2),
    Box(78, 101, 88, 111, TipSlopeFirst + 3, ImageButtonSlopeFirst + 3),
    Box(102, 125, 88, 111, TipSlopeFirst + 4, ImageButtonSlopeFirst + 4),
    // Its own picture when pressed: a chain turned off part-way up a hill must be seen.
    {WidgetImageButtonToggle, Colour, 134, 157, 88, 111, ImageButtonChainLift, TipChain},
    Box(45, 68, 129, 152, TipBankFirst + 0, ImageButtonBankFirst + 0),
    Box(69, 92, 129, 152, TipBankFirst + 1, ImageButtonBankFirst + 1),
    Box(93, 116, 129, 152, TipBankFirst + 2, ImageButtonBankFirst + 2),
    {WidgetImageButton, Colour, 3, W - 4, 158, 319, WidgetContentBoxOnly, TipConstruct},
    Box(60, 105, 322, 345, TipRemove, ImageButtonRemove),
    Box(6, 27, 55, 70, TipLargeLeft, ImageButtonCurveLargeLeft),
    Box(6, 29, 322, 345, TipPrevious, ImageButtonPrevious),
    Box(136, 159, 322, 345, TipNext, ImageButtonNext),
    {WidgetFrame, Colour, 3, W - 4, 349, 390, WidgetContentNone, WidgetTooltipNone},
    Text(9, 80, 362, 373, StringEntrance, TipEntrance),
    Text(85, 156, 362, 373, StringExit, TipExit),
    Box(138, 159, 55, 70, TipLargeRight, ImageButtonCurveLargeRight),
    Box(110, 133, 322, 345, TipRotate, ImageButtonRotate),
    End,
};
// 33 widgets, 0 to 32, then End; the event and refresh code address them by these indices.
constexpr int TrackWidgetCount = 33;
static_assert(sizeof sTrackWidgets / sizeof(Widget) == TrackWidgetCount + 1);

Widget sMazeWidgets[] = {
    {WidgetFrame, Colour, 0, W - 1, 0, MazeH - 1, WidgetContentNone, WidgetTooltipNone},
    {WidgetCaption, Colour, 1, W - 2, 1, 14, StringConstructionCaption, TipCaption},
    {WidgetCloseBox, Colour, W - 13, W - 3, 2, 13, StringCloseGlyph, TipCloseWindow},
    Frame(17, 73, StringConstructionMode),
    Unused,
    Unused,
    Box(35, 66, 29, 60, TipBuildMode, ImageButtonMazeModeFirst + 0),
    Box(67, 98, 29, 60, TipMoveMode, ImageButtonMazeModeFirst + 1),
    Box(99, 130, 29, 60, TipFillMode, ImageButtonMazeModeFirst + 2),
    Unused, Unused, Unused, Unused, Unused, Unused, Unused, Unused, Unused, Unused, Unused, Unused, Unused, Unused,
    Frame(76, 152, StringBuild),
    // Each arrow sits on the side of the group it points to (up-right first).
    Box(67, 98, 88, 119, TipMazeArrow, ImageButtonMazeArrowFirst + 0),
    Box(67, 98, 120, 151, TipMazeArrow, ImageButtonMazeArrowFirst + 1),
    Box(35, 66, 120, 151, TipMazeArrow, ImageButtonMazeArrowFirst + 2),
    Box(35, 66, 88, 119, TipMazeArrow, ImageButtonMazeArrowFirst + 3),
    {WidgetFrame, Colour, 3, W - 4, 155, 196, WidgetContentNone, WidgetTooltipNone},
    Text(9, 80, 168, 179, StringEntrance, TipEntrance),
    Text(85, 156, 168, 179, StringExit, TipExit),
    End,
};
// 31 widgets, 0 to 30, then End.
static_assert(sizeof sMazeWidgets / sizeof(Widget) == 32);

// Mask of bits from to to, inclusive: Bits(6, 8) is 0x1C0, and from above to gives 0.
uint32_t Bits(int from, int to) {
    uint32_t m = 0;
    for (int i = from; i <= to; ++i) m |= 1u << i;
    return m;
}

bool IsMaze(uint8_t ride) { return RideGetType(ride) == RideTypeMaze; }

Window* FindWindow() { return WindowFindByClass(WindowClassConstruction, 0); }

// Six bytes: the 16-bit name, then its 32-bit arguments.
void RideNameArgs(uint8_t* args, const Ride& ride) {
    FormatArgsWriter(args, 6).U16(ride.name).U32(ride.nameArguments);
}

// Refuses construction of a ride that is broken down or open.
bool RideMayBeBuilt(uint8_t rideIndex) {
    const Ride* ride = RideGet(rideIndex);
    if (ride == nullptr) return false;
    uint16_t text = 0;
    // Broken down is tested first, so an open ride that is broken down reports that; the ride's
    // name is written 6 bytes into gFormatArgs for the error.
    if (ride->flags & RideFlagBrokenDown) text = StringBrokenDown;
    else if (ride->status != RideStatusClosed) text = StringMustBeClosed;
    if (text == 0) return true;
    RideNameArgs(gFormatArgs + 6, *ride);
    ErrorWindowOpen(StringCantStart, text);
    return false;
}

// Steps the brake or booster speed, as speedMode picks, by delta; a result below 2 or above the
// limit changes nothing. Boosters take their limit from the ride type's table entry, brakes from
// BrakeSpeedMax: a brake at 30 pressed up would reach 32 and stays 30. The ghost is removed before
// the change, a selected placed piece gets the new speed by command, and the cost is cleared.
void SpeedChange(int delta) {
    TrackConstruction& c = gTrackConstruction;
    const bool booster = c.speedMode == ConstructionSpeedModeBooster;
    uint8_t& speed = booster ? c.boosterSpeed : c.brakeSpeed;
    const uint8_t rideType = RideGetType(c.ride);
    const int max = booster ? (rideType < RideTypeCount ? RideTypeFlagsTable[rideType].maxBrakeSpeed : 2) : BrakeSpeedMax;
    const int next = speed + delta;
    if (next < 2 || next > max) return;
    ConstructionRemoveGhost();
    speed = static_cast<uint8_t>(next);
    if (c.state == ConstructionStateSelected) {
        TrackSetBrakeSpeedParams p{c.x, c.y, c.z, c.pieceType, speed};
        GameCommandExecute(GameCommandTrackSetBrakeSpeed, GameCommandFlagApply, &p);
    }
    c.cost = ConstructionCostNone;
    ConstructionWindowRefresh();
}

// Rebuilds the special list and opens it at widget 13's position and size. Item i takes its
// piece's name; its bit is set in disabled when ConstructionSpecialEnabled(i) is false and in
// checked when it is the current curve.
void SpecialDropdownOpen(const Window& w) {
    TrackConstruction& c = gTrackConstruction;
    ConstructionSpecialListBuild();
    // The menu addresses at most DropdownItemsMax entries; the rest are not offered.
    const int count = std::min<int>(c.specialCount, DropdownItemsMax);
    if (count == 0) return;
    const Widget& box = w.widgets[13];
    DropdownOpen(static_cast<uint16_t>(count | DropdownStayOpen), Colour, w.x + box.left, w.y + box.top, box.bottom - box.top + 1,
                 box.right - box.left);
    for (int i = 0; i < count; ++i) {
        gDropdownMenu.items[i] = TrackElementNameTable[c.specials[i]];
        if (!ConstructionSpecialEnabled(i)) gDropdownMenu.disabled |= 1u << i;
        if (c.curve == CurveSpecial + c.specials[i]) gDropdownMenu.checked |= 1u << i;
    }
}

void SpecialChoose(int i) {
    TrackConstruction& c = gTrackConstruction;
    // i comes from the menu but is checked again against the list count and
    // ConstructionSpecialEnabled before anything changes.
    if (i < 0 || i >= c.specialCount || !ConstructionSpecialEnabled(i)) return;
    ConstructionRemoveGhost();
    const uint8_t t = c.specials[i];
    c.curve = static_cast<uint8_t>(CurveSpecial + t);
    // Specials 1, 38 and 39 clear slope, bank and chain; 40 and 41 clear bank and chain but keep
    // the slope.
    if (t == 1 || t == 38 || t == 39) {
        c.slope = 0;
        c.bank = 0;
        c.chainLift = 0;
    } else if (t == 40 || t == 41) {
        c.bank = 0;
        c.chainLift = 0;
    }
    c.cost = ConstructionCostNone;
    ConstructionWindowRefresh();
}

// Maze: the mode buttons and the arrows.
void MazeMouseUp(int widget) {
    TrackConstruction& c = gTrackConstruction;
    // Widgets 6 to 8 set the three maze modes in order, but only once the state has reached a maze
    // mode; in any earlier state, such as first-piece placement, they do nothing. Widgets 24 to 27
    // pass arrows 0 to 3.
    if (widget >= 6 && widget <= 8) {
        if (c.state < ConstructionStateMazeBuild) return;
        c.state = static_cast<uint8_t>(ConstructionStateMazeBuild + widget - 6);
        gMazeCursor.state = c.state;
        ConstructionWindowRefresh();
    } else if (widget >= 24 && widget <= 27) {
        ConstructionMazeArrow(static_cast<uint8_t>(widget - 24));
    }
}

// Maps a track widget index to its action; Curves and Slopes are indexed from widgets 6 and 14, so
// widget 16 chooses slope 0 and widget 14 slope 8.
void TrackMouseUp(int widget) {
    TrackConstruction& c = gTrackConstruction;
    static constexpr uint8_t Curves[7] = {CurveLeftVerySmall, CurveLeftSmall, CurveLeft, CurveStraight,
                                          CurveRight, CurveRightSmall, CurveRightVerySmall};
    static constexpr uint8_t Slopes[5] = {8, 6, 0, 2, 4};
    if (widget >= 6 && widget <= 12) {
        ConstructionChooseCurve(Curves[widget - 6]);
    } else if (widget == 25 || widget == 31) {
        ConstructionChooseCurve(widget == 25 ? CurveLeftLarge : CurveRightLarge);
    } else if (widget >= 14 && widget <= 18) {
        uint8_t slope = Slopes[widget - 14];
        // Relabelled as vertical: at the end of a steep slope.
        if (ConstructionRideHasTrackBit(RideGetType(c.ride), 28)) {
            // With track bit 28, widget 14 after a joint slope of 4 or 10 chooses 10, and widget
            // 18 after 8 or 18 chooses 18; these match the moved buttons in
            // ConstructionWindowRefresh.
            if (widget == 14 && (c.jointSlope == 4 || c.jointSlope == 10)) slope = 10;
            if (widget == 18 && (c.jointSlope == 8 || c.jointSlope == 18)) slope = 18;
        }
        ConstructionChooseSlope(slope);
    } else if (widget == 19) {
        ConstructionToggleChain();
    } else if (widget >= 20 && widget <= 22) {
        // In speed mode widgets 20 and 22 step the speed down and up by 2 and 21 does nothing;
        // otherwise 20, 21 and 22 choose bank 2, 0 and 4.
        if (c.speedMode != 0) {
            if (widget != 21) SpeedChange(widget == 22 ? 2 : -2);
        } else {
            ConstructionChooseBank(static_cast<uint8_t>((widget - 20) == 0 ? 2 : (widget - 20) == 1 ? 0 : 4));
        }
    } else if (widget == 23) {
        ConstructionConstruct();
    } else if (widget == 24) {
        ConstructionRemove();
    } else if (widget == 26 || widget == 27) {
        // The ghost is removed before another piece is selected, and the window is refreshed
        // after.
        ConstructionRemoveGhost();
        if (widget == 27) ConstructionSelectNextPiece();
        else ConstructionSelectPreviousPiece();
        ConstructionWindowRefresh();
    } else if (widget == 32) {
        ConstructionFirstPieceRotate();
    }
}

int32_t ConstructionWindowEvent(Window& w, uint8_t event, WindowEventArgs& a) {
    TrackConstruction& c = gTrackConstruction;
    switch (event) {
    // Closing undoes what opening and the tool set: the ghost, maze cursor, construction aid,
    // selection flags, the underwater and gridline holds, and this window's tool. Then the ride is
    // demolished quietly if it holds no track (for a maze, no overview tile); otherwise its ride
    // window opens.
    case WindowEventClose: {
        ConstructionRemoveGhost();
        MazeCursorHide();
        MainViewSetConstructionAid(0);
        gMapSelection.flags &= static_cast<uint16_t>(~(MapSelectionFlagArea | MapSelectionFlagTiles |
                                                       MapSelectionFlagArrow));
        MainViewUnderwaterRelease();
        MainViewGridlinesRelease();
        // The tool is cancelled only when it belongs to the construction window class.
        if ((gInputFlags & InputFlagToolActive) && gActiveTool.windowClass == WindowClassConstruction) ToolCancel();
        const uint8_t ride = c.ride;
        c.state = ConstructionStateNone;
        c.ride = RideTypeNone;  // the demolish below must not close this window again
        gMazeCursor.state = 0;
        const Ride* r = RideGet(ride);
        if (r == nullptr) break;
        TrackPosition any;
        const bool empty = IsMaze(ride) ? r->overviewTile == RideTileNone : !RideFindTrackElement(ride, &any);
        if (empty) {
            RideDemolishParams p{ride};
            GameCommandExecute(GameCommandRideDemolish, GameCommandFlagApply | GameCommandFlagQuiet, &p);
        } else {
            RideWindowOpen(ride);
        }
        break;
    }
    case WindowEventMouseUp:
        // Close (2), entrance (29) and exit (30) sit at the same index in both lists and are
        // handled before the maze or track split.
        if (a.widget == 2) {
            WindowClose(w);
            return 0;
        }
        if (a.widget == 29 || a.widget == 30) {
            ConstructionEntrancePlacementStart(w, a.widget == 30);
            return 0;
        }
        if (IsMaze(c.ride)) MazeMouseUp(a.widget);
        else TrackMouseUp(a.widget);
        break;
    case WindowEventMouseDown:
        // Only the track list has a widget at 13; in the maze list it is Unused.
        if (a.widget == 13 && !IsMaze(c.ride)) SpecialDropdownOpen(w);
        break;
    case WindowEventDropdownSelect:
        if (a.widget == 13) SpecialChoose(a.value);
        break;
    case WindowEventUpdate:
        ConstructionWindowRefresh();
        break;
    case WindowEventTick:
        if (IsMaze(c.ride)) MazeCursorBlink();
        else ConstructionBlink();
        break;
    case WindowEventToolUpdate:
    case WindowEventToolDown:
    case WindowEventToolAbort:
        ConstructionToolEvent(w, event, a);
        break;
    default:
        break;
    }
    return 0;
}

// Scroll areas are not drawn. The caption's arguments are written 4 bytes into gFormatArgs before
// the target check, so a call with a null target still sets them. Track windows then draw the
// speed, the preview in widget 23 and, when known, the cost.
void ConstructionWindowPaint(Window& w, const DrawTarget* target, int scrollIndex) {
    if (scrollIndex >= 0) return;
    TrackConstruction& c = gTrackConstruction;
    const Ride* ride = RideGet(c.ride);
    if (ride == nullptr) return;
    if (IsMaze(c.ride)) {
        // The maze's caption is the ride type's short name.
        const uint16_t name = static_cast<uint16_t>(RideTypeShortNameFirst + ride->type);
        // The 6 bytes a ride name would fill are zeroed, and only the first two then take the
        // short name.
        std::memset(gFormatArgs + 4, 0, 6);
        FormatArgsAt(4).U16(name);
    } else {
        RideNameArgs(gFormatArgs + 4, *ride);
    }
    if (!target) return;
    WindowDrawWidgets(w, *target);
    if (IsMaze(c.ride)) return;
    const Widget& box = w.widgets[23];
    const int32_t cx = w.x + (box.left + box.right) / 2;
    // Widget 21 is hidden in speed mode, and the speed is drawn centred across it, 6 pixels below
    // its top.
    if (c.speedMode != 0) {
        const uint16_t speed = c.speedMode == ConstructionSpeedModeBooster ? c.boosterSpeed : c.brakeSpeed;
        const Widget& s = w.widgets[21];
        uint8_t args[2];
        FormatArgsWriter(args).U16(speed);
        TextDrawCentred(*target, StringSpeed, TextArgsOf(args, 2), 0, w.x + (s.left + s.right) / 2, w.y + s.top + 6);
    }
    // A disabled widget 23 shows no preview, no prompt and no cost.
    if (WidgetIsDisabled(w, 23)) return;
    ConstructionPreviewPaint(w, *target);
    TextDrawCentred(*target, StringAddThis, TextArgsOf(nullptr, 0), 0, cx, w.y + box.bottom - 23);
    // The choices handled in this file reset the cost to ConstructionCostNone, which hides this
    // line until c.cost is set again.
    if (c.cost != ConstructionCostNone) {
        uint8_t args[4];
        FormatArgsWriter(args).S32(c.cost);
        TextDrawCentred(*target, StringConstructionCost, TextArgsOf(args, 4), 0, cx, w.y + box.bottom - 12);
    }
}

// The type a track widget that research or the piece hides takes again when shown.
uint8_t TrackWidgetShownType(int widget) {
    // For each widget ConstructionWindowRefresh shows or hides, this is the type its entry has in
    // sTrackWidgets: 3 to 5 labelled frames, 13, 29 and 30 text buttons, 19 the toggle, the rest
    // image buttons.
    if (widget >= 3 && widget <= 5) return WidgetLabelledFrame;
    if (widget == 13 || widget == 29 || widget == 30) return WidgetTextButton;
    if (widget == 19) return WidgetImageButtonToggle;
    return WidgetImageButton;
}

}  // namespace

// Recomputes from gTrackConstruction which widgets are shown, pressed and disabled, then
// invalidates the window; for a maze only the pressed mode and the disabled set change.
void ConstructionWindowRefresh() {
    TrackConstruction& c = gTrackConstruction;
    Window* w = FindWindow();
    if (w == nullptr) return;
    if (IsMaze(c.ride)) {
        uint32_t disabled = 0;
        if (c.state == ConstructionStateFirstPiece) disabled = Bits(6, 8) | Bits(24, 27);
        // State MazeBuild + 1 presses 1 << 7, the second mode button; during first-piece placement
        // the modes and arrows are disabled instead.
        w->pressedWidgets = c.state >= ConstructionStateMazeBuild && c.state <= ConstructionStateMazeFill
                                ? 1u << (6 + c.state - ConstructionStateMazeBuild)
                                : 0;
        if (w->disabledWidgets != disabled) WindowSetDisabledWidgets(*w, disabled);
        WindowInvalidate(w);
        return;
    }
    const uint8_t rideType = RideGetType(c.ride);
    // R(n) tests track bit n of the ride type.
    auto R = [rideType](int n) { return ConstructionRideHasTrackBit(rideType, n); };
    const uint32_t flags = RideTypeFlagsGet(rideType);
    // Brakes and boosters show their speed in place of the banking buttons.
    c.speedMode = 0;
    // specialPiece and selected are 0xFF when no special curve or placed piece is chosen; booster
    // is tested after brakes, so a special booster with a selected brake piece gives booster mode.
    const uint8_t specialPiece = c.curve >= CurveSpecial && c.curve != CurveNone ? c.curve - CurveSpecial : 0xFF;
    const uint8_t selected = c.state == ConstructionStateSelected ? c.pieceType : 0xFF;
    if (specialPiece == TrackBrakes || selected == TrackBrakes) c.speedMode = ConstructionSpeedModeBrakes;
    if (specialPiece == TrackBooster || selected == TrackBooster) c.speedMode = ConstructionSpeedModeBooster;
    ConstructionSpecialListBuild();

    Widget* wd = sTrackWidgets;
    // sTrackWidgets is one static list shared by every refresh, so each refresh writes the type of
    // every widget it may hide, and 14 and 18 are put back in place below before the vertical case
    // may move them.
    auto show = [wd](int i, bool on) { wd[i].type = on ? TrackWidgetShownType(i) : uint8_t{WidgetEmpty}; };
    const bool whoaBelly = rideType == RideTypeReverseWhoaBellyCoaster;
    show(9, R(1));
    show(8, R(16));
    show(10, R(16));
    show(7, R(15));
    show(11, R(15));
    show(6, R(14));
    show(12, R(14));
    show(25, flags & RideTypeFlagLargeCurves);
    show(31, flags & RideTypeFlagLargeCurves);
    show(16, R(8) || R(9) || whoaBelly);
    show(15, R(8));
    show(17, R(8) || whoaBelly);
    show(14, R(9));
    show(18, R(9));
    // The chain button is hidden while a special piece is the chosen curve.
    show(19, R(3) && specialPiece == 0xFF);
    show(13, c.specialCount != 0);
    show(29, !(flags & RideTypeFlagShop));
    show(30, !(flags & RideTypeFlagShop));
    // The bank frame and its three buttons are shown each time, as speed or style mode below may
    // have hidden 21.
    show(5, true);
    for (int i = 20; i <= 22; ++i) show(i, true);
    show(32, c.state == ConstructionStateFirstPiece);
    // Vertical slopes: the steep buttons move to the ends of the row and turn vertical.
    wd[14].left = 6, wd[14].right = 29, wd[14].tooltip = TipSlopeFirst + 0;
    wd[18].left = 102, wd[18].right = 125, wd[18].tooltip = TipSlopeFirst + 4;
    // After a joint slope of 4 or 10, widget 14 moves to the right end with the rise tooltip and
    // 18 is hidden; after 8 or 18, widget 18 moves to the left end and 14 is hidden.
    if (R(28)) {
        if (c.jointSlope == 4 || c.jointSlope == 10) {
            wd[14].left = 102, wd[14].right = 125, wd[14].tooltip = TipVerticalRise;
            wd[18].type = WidgetEmpty;
        } else if (c.jointSlope == 8 || c.jointSlope == 18) {
            wd[18].left = 6, wd[18].right = 29, wd[18].tooltip = TipVerticalDrop;
            wd[14].type = WidgetEmpty;
        }
    }
    wd[5].content = StringBanking;
    wd[20].tooltip = TipBankFirst + 0;
    wd[21].tooltip = TipBankFirst + 1;
    wd[22].tooltip = TipBankFirst + 2;
    // Speed mode relabels the bank frame, hides the middle button and gives both others the speed
    // tooltip; a ride type with a track style choice relabels it as style, with open and enclosed
    // tooltips.
    if (c.speedMode != 0) {
        const bool booster = c.speedMode == ConstructionSpeedModeBooster;
        wd[5].content = booster ? StringBoostSpeed : StringBrakeSpeed;
        wd[21].type = WidgetEmpty;
        wd[20].tooltip = wd[22].tooltip = booster ? TipBoostSpeed : TipBrakeSpeed;
    } else if (flags & RideTypeFlagTrackStyleChoice) {
        wd[5].content = StringTrackStyle;
        wd[21].type = WidgetEmpty;
        wd[20].tooltip = TipOpenStyle;
        wd[22].tooltip = TipEnclosedStyle;
    }

    // Pressed: the chosen curve, slope, bank (or style) and the chain.
    uint32_t pressed = 0;
    static constexpr int CurveWidget[9] = {9, 8, 10, 7, 11, 6, 12, 25, 31};
    // Curve values 0 to 8 press their widget, e.g. 7 presses 25; larger values press no curve
    // button.
    if (c.curve < 9) pressed |= 1u << CurveWidget[c.curve];
    // Slope 10 presses 14 and slope 18 presses 18, the widgets that hold the vertical buttons; an
    // unlisted slope presses none.
    const int slopeWidget = c.slope == 8 ? 14 : c.slope == 6 ? 15 : c.slope == 0 ? 16 : c.slope == 2 ? 17
                          : c.slope == 4 ? 18 : c.slope == 10 ? 14 : c.slope == 18 ? 18 : -1;
    if (slopeWidget >= 0) pressed |= 1u << slopeWidget;
    if (c.speedMode == 0) {
        // Without speed mode, either the style is pressed (trackStyle 0 presses 20, any other 22)
        // or the bank (2 presses 20, 4 presses 22, anything else 21).
        if (flags & RideTypeFlagTrackStyleChoice) pressed |= 1u << (c.trackStyle ? 22 : 20);
        else pressed |= 1u << (c.bank == 2 ? 20 : c.bank == 4 ? 22 : 21);
    }
    // Only bit 0 of chainLift is read for the chain button.
    if (c.chainLift & 1) pressed |= 1u << 19;
    if (c.state == ConstructionStateEntranceExit) pressed |= 1u << (c.entranceIsExit ? 30 : 29);
    w->pressedWidgets = pressed;
    const uint32_t disabled = static_cast<uint32_t>(ConstructionDisabledWidgets());
    // Disabled widgets are set only when the set changes; pressed widgets are written every time.
    if (w->disabledWidgets != disabled) WindowSetDisabledWidgets(*w, disabled);
    WindowInvalidate(w);
}

// Closes every construction, footpath and track design list window, then resets gTrackConstruction
// whole before filling in the ride and speed defaults, so no state from an earlier ride remains.
// The window opens at (0, 29), sized for maze or track, and takes the main view's underwater and
// gridline holds, which the close event releases.
void ConstructionWindowOpen(uint8_t rideIndex) {
    const Ride* ride = RideGet(rideIndex);
    if (ride == nullptr) return;
    ConstructionWindowsClose();
    TrackConstruction& c = gTrackConstruction;
    c = TrackConstruction{};
    c.ride = rideIndex;
    c.cost = ConstructionCostNone;
    c.brakeSpeed = BrakeSpeedDefault;
    c.boosterSpeed = ride->type == RideTypeReverseWhoaBellyCoaster ? BoosterSpeedWhoaBelly : BoosterSpeedDefault;
    const bool maze = IsMaze(rideIndex);
    Window* w = WindowCreate(0, 29, W, maze ? MazeH : H, WindowClassConstruction, ConstructionWindowEvent,
                             ConstructionWindowPaint);
    if (w == nullptr) return;
    w->widgets = maze ? sMazeWidgets : sTrackWidgets;
    w->enabledWidgets = maze ? (1u << 2) | Bits(6, 8) | Bits(24, 27) | Bits(29, 30) : (1u << 2) | Bits(6, 27) | Bits(29, 31);  // 32 and up are always enabled
    w->number = 0;
    WindowPushOthersAside(*w);
    MainViewUnderwaterAcquire();
    MainViewGridlinesAcquire();
}

// Returns without change for an unknown ride, a type outside the tables, or one RideMayBeBuilt
// refuses. Trains are removed, the window is reused when it already serves this ride, and
// construction restarts at first-piece placement with the ride type's first preview piece as the
// curve and the tool on widget 23.
void ConstructionWindowOpenForRide(uint8_t rideIndex) {
    const Ride* ride = RideGet(rideIndex);
    if (ride == nullptr || ride->type >= RideTypeCount || !RideMayBeBuilt(rideIndex)) return;
    RideRemoveTrains(rideIndex);
    Window* w = FindWindow();
    if (w == nullptr || gTrackConstruction.ride != rideIndex) {
        ConstructionWindowOpen(rideIndex);
        w = FindWindow();
        if (w == nullptr) return;
    }
    TrackConstruction& c = gTrackConstruction;
    ConstructionRemoveGhost();
    c.state = ConstructionStateFirstPiece;
    c.firstPieceHovered = 0;  // until the tool is over the map
    c.curve = static_cast<uint8_t>(CurveSpecial + RideTypeTrackPreviewTable[ride->type].firstPiece);
    c.slope = c.bank = c.jointSlope = c.jointBank = 0;
    c.chainLift = 0;
    c.cost = ConstructionCostNone;
    ConstructionToolStart(*w, 23);
    ConstructionWindowRefresh();
}

// An entrance element opens the window and starts placing an entrance, or an exit for kind 1; a
// track element opens the window and selects the located piece. If the piece is not located, the
// window stays open in the state ConstructionWindowOpen left.
void ConstructionWindowOpenAtElement(int32_t x, int32_t y, MapElement& element) {
    if (MapElementTypeOf(element) == MapElementTypeEntrance) {
        const uint8_t rideIndex = EntranceRideGet(element);
        if (!RideMayBeBuilt(rideIndex)) return;
        RideRemoveTrains(rideIndex);
        ConstructionWindowOpen(rideIndex);
        Window* w = FindWindow();
        if (w == nullptr) return;
        gTrackConstruction.state = ConstructionStateNone;
        ConstructionEntrancePlacementStart(*w, EntranceKindGet(element) == 1);
        return;
    }
    if (!TrackElementIs(element)) return;
    const uint8_t rideIndex = TrackElementRideGet(element);
    if (!RideMayBeBuilt(rideIndex)) return;
    RideRemoveTrains(rideIndex);
    ConstructionWindowOpen(rideIndex);
    TrackPosition p;
    if (!TrackPieceLocate(x, y, element.baseHeight * 4, TrackElementTypeGet(element), MapElementDirectionOf(element),
                          TrackHighlightKeep, &p))
        return;
    TrackConstruction& c = gTrackConstruction;
    c.state = ConstructionStateSelected;
    c.x = p.x;
    c.y = p.y;
    c.z = static_cast<int16_t>(p.element->baseHeight * 4);
    c.direction = MapElementDirectionOf(*p.element);
    c.pieceType = TrackElementTypeGet(*p.element);
    // A maze is edited through the cursor: build mode, placed at (x + 8, y + 8) and the piece's
    // height.
    if (IsMaze(rideIndex)) {
        c.state = ConstructionStateMazeBuild;
        gMazeCursor = {};
        gMazeCursor.state = c.state;
        gMazeCursor.x = static_cast<int16_t>(x + 8);
        gMazeCursor.y = static_cast<int16_t>(y + 8);
        gMazeCursor.z = c.z;
    }
    ConstructionWindowRefresh();
}

void ConstructionWindowsClose() {
    WindowCloseByClass(WindowClassConstruction | WindowClassAnyNumber, 0);
    WindowCloseByClass(WindowClassFootpath | WindowClassAnyNumber, 0);
    WindowCloseByClass(WindowClassTrackDesignList | WindowClassAnyNumber, 0);
}

// Before a save or a load: no ghost may be saved, no window may outlive its park.
void WindowCloseConstructionWindows() { ConstructionWindowsClose(); }

void RideConstructionWindowClose(uint8_t ride) {
    // Closes only when the open construction window serves this ride.
    if (FindWindow() != nullptr && gTrackConstruction.ride == ride) WindowCloseByClass(WindowClassConstruction, 0);
}

void RideWindowOpenForConstruction(uint8_t ride) {
    // A ride with any track opens on the element found; one without starts placing its first
    // piece.
    TrackPosition p;
    if (RideFindTrackElement(ride, &p)) ConstructionWindowOpenAtElement(p.x, p.y, *p.element);
    else ConstructionWindowOpenForRide(ride);
}

bool RideCreateFromWindow(uint8_t rideType) {
    // The title is set before the command so a failure is reported under it; on success
    // params.newRide names the ride whose construction opens.
    gGameCommandErrorTitle = StringIdCantCreateRide;
    RideCreateParams params{rideType, 0};
    if (GameCommandExecute(GameCommandRideCreate, GameCommandFlagApply, &params) == GameCommandFailure) {
        return false;
    }
    RideWindowOpenForConstruction(params.newRide);
    return true;
}

// A failed opening takes the player to the fault: the main view scrolls there
// and construction opens on it, ready to place a missing entrance or exit.
// The command's error stays as set, its title with the arguments that name
// the ride: the construction window writes its own caption's into the same
// block as it opens.
void RideOpenFailureShow(uint8_t rideIndex, uint16_t error, const TrackPosition* where) {
    Window* main = WindowFindByClass(WindowClassMainView, 0);
    const Ride* ride = RideGet(rideIndex);
    if (main == nullptr || main->viewport == nullptr || ride == nullptr) return;
    // The title and the format arguments are saved here and restored at the end, over whatever the
    // construction window writes while opening.
    const uint16_t title = gGameCommandErrorTitle;
    uint8_t arguments[FormatArgsSize];
    std::memcpy(arguments, gFormatArgs, sizeof arguments);
    if (error == StringEntranceNotBuilt || error == StringExitNotBuilt) {
        const bool exit = error == StringExitNotBuilt;
        // The first station with a start but without the missing entrance or exit is scrolled to.
        // Its tile index packs x in the low byte and y in the high, in 32-unit tiles: 0x0305 gives
        // (5 * 32 + 16, 3 * 32 + 16) = (176, 112), the tile's centre.
        for (int s = 0; s < RideStationCount; ++s) {
            // A maze marks its station present with tile 0: its own tile is the overview's.
            const uint16_t start = ride->type == RideTypeMaze ? ride->overviewTile : ride->stationStarts[s];
            if (ride->stationStarts[s] == RideTileNone ||
                (exit ? ride->stationExits[s] : ride->stationEntrances[s]) != RideTileNone)
                continue;
            ViewportScrollToMapPosition(*main, (start & 0xFF) * 32 + 16, (start >> 8) * 32 + 16,
                                        ride->stationHeights[s] * 4);
            break;
        }
        TrackPosition track;
        // Only a closed ride opens construction here; placement then starts for the missing kind.
        if (ride->status == RideStatusClosed && RideFindTrackElement(rideIndex, &track)) {
            ConstructionWindowOpenAtElement(track.x, track.y, *track.element);
            if (Window* w = WindowFindByClass(WindowClassConstruction, 0)) ConstructionEntrancePlacementStart(*w, exit);
        }
    } else if (where != nullptr && where->element != nullptr) {
        // Any other error with a located element scrolls to that tile's centre at the element's
        // height.
        ViewportScrollToMapPosition(*main, where->x + 16, where->y + 16, where->element->baseHeight * 4);
        if (ride->status == RideStatusClosed) ConstructionWindowOpenAtElement(where->x, where->y, *where->element);
    }
    gGameCommandErrorTitle = title;
    std::memcpy(gFormatArgs, arguments, sizeof arguments);
}
