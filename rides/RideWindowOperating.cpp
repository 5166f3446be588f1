// The ride window's Operating and Income pages: the settings and prices the
// player changes, each through its ride command.
#include "rides/RideWindowPages.h"
#include "rides/Ride.h"
#include "rides/ShopItems.h"
#include "rides/RideCommands.h"
#include "engine/GameCommand.h"
#include "world/PersonRecord.h"
#include "render/FormatArgs.h"
#include "render/Text.h"
#include "render/TextFormat.h"
#include "ui/Dropdown.h"
#include "ui/Widget.h"
#include <algorithm>
#include <cstring>
#include <iterator>
#include "engine/StringIds.h"

namespace {

constexpr uint8_t C = RideWindowColour;

// Operating page.
enum OperatingWidget : uint8_t {
    // These values index the window's widget list from 12 on, in the order of OperatingWidgets.
    // OperatingRowsPlace relies on this when it subtracts ModeBox.
    ModeBox = 12, ModeButton, WaitCheck, LoadBox, LoadButton, LeaveCheck, SyncCheck,
    MinWait, MinWaitUp, MinWaitDown, MaxWait, MaxWaitUp, MaxWaitDown, InspectionBox, InspectionButton,
    Option, OptionUp, OptionDown,
};
// The tops and bottoms here are only shapes. OperatingRowsPlace moves every row below the mode,
// keeping each widget's offset from its row's first widget.
const Widget OperatingWidgets[] = {
    {WidgetDropdownBox, C, 7, 248, 47, 58, WidgetContentNone, WidgetTooltipNone},
    {WidgetTextButton, C, 237, 247, 48, 57, StringDropdownGlyph, WidgetTooltipNone},
    {WidgetCheckBox, C, 7, 86, 62, 73, StringWaitFor, WidgetTooltipNone},
    {WidgetDropdownBox, C, 87, 248, 62, 73, WidgetContentNone, WidgetTooltipNone},
    {WidgetTextButton, C, 237, 247, 63, 72, StringDropdownGlyph, WidgetTooltipNone},
    {WidgetCheckBox, C, 7, 248, 76, 87, StringLeaveIfTrain, WidgetTooltipNone},
    {WidgetCheckBox, C, 7, 248, 90, 101, StringSynchronise, WidgetTooltipNone},
    {WidgetTextBox, C, 147, 248, 104, 115, WidgetContentNone, WidgetTooltipNone},
    {WidgetTextButton, C, 237, 247, 105, 109, StringArrowUp, WidgetTooltipNone},
    {WidgetTextButton, C, 237, 247, 110, 114, StringArrowDown, WidgetTooltipNone},
    {WidgetTextBox, C, 147, 248, 118, 129, WidgetContentNone, WidgetTooltipNone},
    {WidgetTextButton, C, 237, 247, 119, 123, StringArrowUp, WidgetTooltipNone},
    {WidgetTextButton, C, 237, 247, 124, 128, StringArrowDown, WidgetTooltipNone},
    {WidgetDropdownBox, C, 87, 248, 146, 157, WidgetContentNone, WidgetTooltipNone},
    {WidgetTextButton, C, 237, 247, 147, 156, StringDropdownGlyph, WidgetTooltipNone},
    {WidgetTextBox, C, 147, 248, 132, 143, WidgetContentNone, WidgetTooltipNone},
    {WidgetTextButton, C, 237, 247, 133, 137, StringArrowUp, WidgetTooltipNone},
    {WidgetTextButton, C, 237, 247, 138, 142, StringArrowDown, WidgetTooltipNone},
};
constexpr uint32_t OperatingEnabled = (1u << ModeButton) | (1u << WaitCheck) | (1u << LoadButton) |
                                      (1u << LeaveCheck) | (1u << SyncCheck) | (1u << MinWaitUp) |
                                      (1u << MinWaitDown) | (1u << MaxWaitUp) | (1u << MaxWaitDown) |
                                      (1u << InspectionButton) | (1u << OptionUp) | (1u << OptionDown);
// These are the six arrow buttons. The page takes this mask in the field after its enabled mask.
constexpr uint32_t OperatingHold = (1u << MinWaitUp) | (1u << MinWaitDown) | (1u << MaxWaitUp) | (1u << MaxWaitDown) |
                                   (1u << OptionUp) | (1u << OptionDown);

// What the mode's option counts, which sets its label, its error title and how it is shown.
enum OptionKind : uint8_t { OptionLaunchSpeed, OptionSpeed, OptionLaps, OptionTimeLimit, OptionSwings, OptionRotations, OptionPeople };
// errorTitle is set before the option's command runs, and valueText formats the option's value.
// OptionKinds is indexed by OptionKind, so both must keep the same order.
struct OptionKindEntry {
    uint16_t errorTitle;
    uint16_t valueText;
};
const OptionKindEntry OptionKinds[] = {
    {StringCantChangeLaunchSpeed, StringSpeed}, {StringCantChangeSpeed, StringSpeed},
    {StringCantChangeLaps, StringNumber},       {StringCantChangeTimeLimit, StringRideTimeSegment},
    {StringCantChangeSwings, StringNumber},     {StringCantChangeRotations, StringNumber},
    {StringCantChangeThis, StringNumber},
};
// Modes not listed count people when the type has no vehicles, and speed otherwise.
OptionKind OptionKindOf(const Ride& ride) {
    switch (ride.mode) {
    case RideModeReverseInclineLaunchedShuttle:
    case RideModePoweredLaunch:
    case RideModeVerticalLaunch:
    case RideModeLimPoweredLaunch: return OptionLaunchSpeed;
    case RideModeRace: return OptionLaps;
    case RideModeBumperCar:
    case RideModeBoatHire: return OptionTimeLimit;
    case RideModeSwing: return OptionSwings;
    case RideModeRotation:
    case RideModeForwardRotation:
    case RideModeBackwardRotation:
    case RideModeSpaceRings:
    case RideModeBeginners:
    case RideModeIntense:
    case RideModeBerserk: return OptionRotations;
    default: break;
    }
    return (RideTypeFlagsGet(ride.type) & RideTypeFlagNoVehicles) ? OptionPeople : OptionSpeed;
}
bool HasOption(const Ride& ride) {
    // The option row exists only when the type's minimum is below its maximum.
    return RideTypeFlagsTable[ride.type].operationOptionMin < RideTypeFlagsTable[ride.type].operationOptionMax;
}
// Bumper cars step by 10, and every other mode steps by 1.
int OptionStep(const Ride& ride) { return ride.mode == RideModeBumperCar ? 10 : 1; }
// 250 keeps a waiting time within the uint8_t the command carries.
constexpr int WaitMax = 250;

void Setting(uint8_t rideIndex, uint8_t setting, uint8_t value, uint16_t title) {
    // The error title is set before the command runs, so any failure message the command gives
    // uses it.
    gGameCommandErrorTitle = title;
    RideSetOperatingSettingParams p{rideIndex, setting, value};
    GameCommandExecute(GameCommandRideSetOperatingSetting, GameCommandFlagApply, &p);
}

void DepartureToggle(uint8_t rideIndex, const Ride& ride, uint8_t bit) {
    // The whole departure-flags byte is sent with one bit flipped. The other bits are kept as the
    // ride last had them.
    Setting(rideIndex, RideSettingDepartureFlags, static_cast<uint8_t>(ride.departureFlags ^ bit), StringCantMakeChanges);
}

// The rows under the mode, top to bottom: the first widget of each and how
// many it has; each row keeps the shape the widget list gives it.
struct OperatingRow {
    uint8_t first, count;
};
// The wait row holds the check box, the load box and its button. Each waiting-time row holds its
// box and its two arrows. The option row is placed above the inspection row, even though the
// widget list has them the other way round.
constexpr OperatingRow OperatingRows[] = {{WaitCheck, 3}, {LeaveCheck, 1}, {SyncCheck, 1}, {MinWait, 3},
                                          {MaxWait, 3},   {Option, 3},     {InspectionBox, 2}};
constexpr int OperatingRowsTop = 61, OperatingRowPitch = 13;

// The room left of the option's box for its label.
int OptionLabelWidth(const Widget& box) { return box.left - 9; }

// The lines the option's label takes in its room.
int OptionLabelLines(const Ride& ride, int width) {
    // The label is formatted and wrapped in the default font, and TextWrap's result plus one is
    // taken as its line count.
    char text[TextBufferSize];
    TextFormat(RideWindowOptionLabel(ride), nullptr, 0, text, sizeof text);
    gFontBase = FontDefault;
    uint16_t fontAtEnd;
    return TextWrap(text, sizeof text, width, &fontAtEnd) + 1;
}

// The rows close up over those the ride does not have, and the option's
// label has the lines it needs beside its box, so that every label is read
// whole above the lines at the foot of the page.
void OperatingRowsPlace(Widget* ws, const Ride& ride) {
    // A row whose first widget is hidden takes no space. For a ride without load, leave or sync
    // options, the minimum wait row starts at 61.
    int y = OperatingRowsTop;
    for (const OperatingRow& row : OperatingRows) {
        if (ws[row.first].type == WidgetEmpty) continue;
        // Each widget keeps its offset from its row's first widget. The minimum wait box, whose
        // shape top is 104, placed at 61 spans 61 to 72, with its up arrow at 62 to 66 and its
        // down arrow at 67 to 71.
        const int shapeTop = OperatingWidgets[row.first - ModeBox].top;
        for (int i = row.first; i < row.first + row.count; ++i) {
            const Widget& shape = OperatingWidgets[i - ModeBox];
            ws[i].top = static_cast<int16_t>(y + shape.top - shapeTop);
            ws[i].bottom = static_cast<int16_t>(y + shape.bottom - shapeTop);
        }
        int next = y + OperatingRowPitch;
        // The option row is at least 13 pixels tall. It grows to 2 plus its label's lines times
        // the line height, so a two-line label with 10-pixel lines takes 22.
        if (row.first == Option)
            next = std::max(next, y + 2 + OptionLabelLines(ride, OptionLabelWidth(ws[Option])) *
                                             FontLineHeight(FontDefault));
        y = next;
    }
}

void OperatingPrepare(Window& w, const Ride& ride) {
    Widget* ws = const_cast<Widget*>(w.widgets);
    const uint32_t f = RideTypeFlagsGet(ride.type);
    // Each box shows the current mode, load and inspection interval. The interval's text is capped
    // at offset 6.
    ws[ModeBox].content = RideModeNameFirst + ride.mode;
    ws[LoadBox].content = RideLoadNameFirst + (ride.departureFlags & RideDepartureLoadMask);
    ws[InspectionBox].content = StringInspectionFirst + std::min<int>(ride.inspectionInterval, 6);
    // Types whose vehicle noun matches boat hire's get the boat wording.
    ws[LeaveCheck].content = RideTypeNounTable[ride.type].vehicle == RideTypeNounTable[RideTypeBoatHire].vehicle
                                 ? StringLeaveIfBoat
                                 : StringLeaveIfTrain;
    ws[SyncCheck].content = (f & RideTypeFlagPlaysMusic) ? StringPlayMusic : StringSynchronise;
    // Rows are hidden before they are placed, because OperatingRowsPlace skips hidden rows.
    if (!(f & RideTypeFlagLoadOptions)) ws[WaitCheck].type = ws[LoadBox].type = ws[LoadButton].type = WidgetEmpty;
    if (!(f & RideTypeFlagLeaveIfAnotherArrives)) ws[LeaveCheck].type = WidgetEmpty;
    if (!(f & (RideTypeFlagSynchronisedDeparture | RideTypeFlagPlaysMusic))) ws[SyncCheck].type = WidgetEmpty;
    if (!HasOption(ride)) ws[Option].type = ws[OptionUp].type = ws[OptionDown].type = WidgetEmpty;
    OperatingRowsPlace(ws, ride);
    const uint32_t checks = (1u << WaitCheck) | (1u << LeaveCheck) | (1u << SyncCheck);
    // The check boxes' pressed states are rebuilt from the departure flags each time.
    w.pressedWidgets &= ~checks;
    if (ride.departureFlags & RideDepartureWaitForLoad) w.pressedWidgets |= 1u << WaitCheck;
    if (ride.departureFlags & RideDepartureLeaveIfAnotherArrives) w.pressedWidgets |= 1u << LeaveCheck;
    if (ride.departureFlags & RideDepartureSynchroniseOrMusic) w.pressedWidgets |= 1u << SyncCheck;
}

void OperatingDraw(Window& w, const DrawTarget& t, const Ride& ride, int scrollIndex) {
    if (scrollIndex >= 0) return;
    // The values are in seconds. Labels are drawn at x 7 and values 2 pixels inside their box,
    // both on the box's top row.
    const uint16_t values[2] = {ride.minWaitingTime, ride.maxWaitingTime};
    const int boxes[2] = {MinWait, MaxWait};
    const uint16_t labels[2] = {StringMinimumWait, StringMaximumWait};
    for (int i = 0; i < 2; ++i) {
        const Widget& b = w.widgets[boxes[i]];
        if (b.type == WidgetEmpty) continue;
        TextDrawLeft(t, labels[i], TextArgsOf(nullptr, 0), TextColourBody, w.x + 7, w.y + b.top + 1);
        TextDrawLeft(t, StringSeconds, TextArgsOf(&values[i], 2), TextColourBody, w.x + b.left + 2, w.y + b.top + 1);
    }
    const Widget& ib = w.widgets[InspectionBox];
    TextDrawLeft(t, StringInspection, TextArgsOf(nullptr, 0), TextColourBody, w.x + 7, w.y + ib.top + 1);
    const Widget& ob = w.widgets[Option];
    if (ob.type != WidgetEmpty) {
        const uint16_t value = ride.operationOption;
        // The label wraps to the same width OperatingRowsPlace measured, so it fits the height
        // given to the row.
        TextDrawWrappedLeft(t, RideWindowOptionLabel(ride), TextArgsOf(nullptr, 0), TextColourBody, w.x + 7, w.y + ob.top + 1,
                            OptionLabelWidth(ob));
        TextDrawLeft(t, OptionKinds[OptionKindOf(ride)].valueText, TextArgsOf(&value, 2), TextColourBody,
                     w.x + ob.left + 2, w.y + ob.top + 1);
    }
}

RideWindowLine& OperatingLine(RideWindowLine* out, int& n, uint16_t text, int16_t x, int16_t y) {
    RideWindowLine& l = out[n++];
    l = {};
    l.text = text;
    l.x = x;
    l.y = y;
    l.colour = TextColourBody;
    return l;
}

// These lines sit at fixed heights near the foot of the page, with downtime beside reliability at
// x 130.
int OperatingLines(const Window&, const Ride& ride, RideWindowLine* out) {
    int n = 0;
    // Reliability shows its upper byte, so 0x6400 shows 100.
    const uint16_t reliability = static_cast<uint16_t>(ride.reliability >> 8), downtime = ride.downtime;
    FormatArgsWriter(OperatingLine(out, n, StringReliability, 7, 161).args).U16(reliability);
    FormatArgsWriter(OperatingLine(out, n, StringDowntime, 130, 161).args).U16(downtime);
    // 0xFF means no breakdown yet. Otherwise the low 3 bits pick the breakdown's name.
    if (ride.lastBreakdownType != 0xFF) {
        const uint16_t name = static_cast<uint16_t>(BreakdownNameFirst + (ride.lastBreakdownType & 7));
        FormatArgsWriter(OperatingLine(out, n, StringLastBreakdown, 7, 172).args).U16(name);
    }
    const uint16_t since = ride.timeSinceInspection;
    FormatArgsWriter(OperatingLine(out, n, StringSinceInspection, 7, 183).args).U16(since);
    return n;
}

// The count is capped at the dropdown's item limit. A checked index outside the list leaves the
// checked mask untouched.
void ListOpen(const Window& w, int box, const uint16_t* items, int count, int checked) {
    const Widget& b = w.widgets[box];
    count = std::min(count, DropdownItemsMax);
    DropdownOpen(static_cast<uint16_t>(count | DropdownStayOpen), RideWindowColour, w.x + b.left, w.y + b.top, b.bottom - b.top + 1,
                 b.right - b.left - 3);
    for (int i = 0; i < count; ++i) gDropdownMenu.items[i] = items[i];
    if (checked >= 0 && checked < count) gDropdownMenu.checked = 1u << checked;
}

int32_t OperatingEvent(Window& w, uint8_t event, WindowEventArgs& a, uint8_t rideIndex, Ride& ride) {
    // The type's mode list ends at RideListEnd or after RideModeListSize entries.
    const uint8_t* modes = RideTypeModeLists[ride.type];
    switch (event) {
    case WindowEventMouseDown:
        switch (a.widget) {
        // The waiting times move by one second and stay within 0 to 250.
        case MinWaitUp: Setting(rideIndex, RideSettingMinWaitingTime, static_cast<uint8_t>(std::min(ride.minWaitingTime + 1, WaitMax)), StringCantMakeChanges); break;
        case MinWaitDown: Setting(rideIndex, RideSettingMinWaitingTime, static_cast<uint8_t>(std::max(ride.minWaitingTime - 1, 0)), StringCantMakeChanges); break;
        case MaxWaitUp: Setting(rideIndex, RideSettingMaxWaitingTime, static_cast<uint8_t>(std::min(ride.maxWaitingTime + 1, WaitMax)), StringCantMakeChanges); break;
        case MaxWaitDown: Setting(rideIndex, RideSettingMaxWaitingTime, static_cast<uint8_t>(std::max(ride.maxWaitingTime - 1, 0)), StringCantMakeChanges); break;
        case OptionUp:
        case OptionDown: {
            const RideTypeFlagsEntry& limits = RideTypeFlagsTable[ride.type];
            const int step = a.widget == OptionUp ? OptionStep(ride) : -OptionStep(ride);
            // The option moves by its step and is clamped to the type's range, and no command is
            // sent when nothing changes. With a step of 10, 95 with a maximum of 100 becomes 100,
            // and 100 stays 100 with nothing sent.
            const int value = std::clamp(ride.operationOption + step, int{limits.operationOptionMin},
                                         int{limits.operationOptionMax});
            if (value != ride.operationOption)
                Setting(rideIndex, RideSettingOperationOption, static_cast<uint8_t>(value),
                        OptionKinds[OptionKindOf(ride)].errorTitle);
            break;
        }
        case ModeButton: {
            uint16_t items[RideModeListSize];
            int n = 0, checked = -1;
            for (; n < RideModeListSize && modes[n] != RideListEnd; ++n) {
                items[n] = static_cast<uint16_t>(RideModeNameFirst + modes[n]);
                // checked stays -1 when the current mode is not in the list, so no item is ticked.
                if (modes[n] == ride.mode) checked = n;
            }
            ListOpen(w, ModeBox, items, n, checked);
            break;
        }
        case LoadButton: {
            const uint16_t items[5] = {RideLoadNameFirst, RideLoadNameFirst + 1, RideLoadNameFirst + 2, RideLoadNameFirst + 3,
                                       RideLoadNameFirst + 4};
            ListOpen(w, LoadBox, items, 5, ride.departureFlags & RideDepartureLoadMask);
            break;
        }
        case InspectionButton: {
            uint16_t items[7];
            for (int i = 0; i < 7; ++i) items[i] = static_cast<uint16_t>(StringInspectionFirst + i);
            ListOpen(w, InspectionBox, items, 7, ride.inspectionInterval);
            break;
        }
        default: break;
        }
        break;
    case WindowEventMouseUp:
        // The check boxes act on mouse up, and the arrows and lists act on mouse down.
        if (a.widget == WaitCheck) DepartureToggle(rideIndex, ride, RideDepartureWaitForLoad);
        else if (a.widget == LeaveCheck) DepartureToggle(rideIndex, ride, RideDepartureLeaveIfAnotherArrives);
        else if (a.widget == SyncCheck) DepartureToggle(rideIndex, ride, RideDepartureSynchroniseOrMusic);
        break;
    case WindowEventDropdownSelect:
        // Negative choices are ignored, and each list's choice is checked against its own size
        // before a command is sent. A load choice clears the load bits and puts the chosen index
        // in their place.
        if (a.value < 0) break;
        if (a.widget == ModeButton && a.value < RideModeListSize && modes[a.value] != RideListEnd)
            Setting(rideIndex, RideSettingMode, modes[a.value], StringCantChangeMode);
        else if (a.widget == LoadButton && a.value < 5)
            Setting(rideIndex, RideSettingDepartureFlags, static_cast<uint8_t>((ride.departureFlags & ~RideDepartureLoadMask) | a.value),
                    StringCantMakeChanges);
        else if (a.widget == InspectionButton && a.value < 7)
            Setting(rideIndex, RideSettingInspectionInterval, static_cast<uint8_t>(a.value), StringCantMakeChanges);
        break;
    default:
        break;
    }
    return 0;
}

// Income page.
enum IncomeWidget : uint8_t { Price = 12, PriceUp, PriceDown, SecondPrice, SecondPriceUp, SecondPriceDown };
// The first price takes the top box. The second price box sits 28 pixels lower and is hidden when
// the ride has no second price.
const Widget IncomeWidgets[] = {
    {WidgetTextBox, C, 147, 248, 50, 61, WidgetContentNone, WidgetTooltipNone},
    {WidgetTextButton, C, 237, 247, 51, 55, StringArrowUp, WidgetTooltipNone},
    {WidgetTextButton, C, 237, 247, 56, 60, StringArrowDown, WidgetTooltipNone},
    {WidgetTextBox, C, 147, 248, 78, 89, WidgetContentNone, WidgetTooltipNone},
    {WidgetTextButton, C, 237, 247, 79, 83, StringArrowUp, WidgetTooltipNone},
    {WidgetTextButton, C, 237, 247, 84, 88, StringArrowDown, WidgetTooltipNone},
};
constexpr uint32_t IncomeEnabled = (1u << PriceUp) | (1u << PriceDown) | (1u << SecondPriceUp) | (1u << SecondPriceDown);
constexpr int PriceMax = 200;

// A ride has a second price when it takes on-ride photos or its type sells a second item.
bool HasSecondPrice(const Ride& ride) {
    return (ride.flags & RideFlagOnRidePhoto) || RideTypePriceTable[ride.type].secondItem != PersonItemNone;
}

void IncomePrepare(Window& w, const Ride& ride) {
    Widget* ws = const_cast<Widget*>(w.widgets);
    if (!HasSecondPrice(ride)) ws[SecondPrice].type = ws[SecondPriceUp].type = ws[SecondPriceDown].type = WidgetEmpty;
}

void IncomeDraw(Window&, const DrawTarget&, const Ride&, int) {}

// The item a price sells: the second price is the on-ride photo when the ride takes them.
uint8_t PriceItem(const Ride& ride, int which) {
    // 0 is the first price, and any other value is the second.
    if (which == 0) return RideTypePriceTable[ride.type].item;
    return (ride.flags & RideFlagOnRidePhoto) ? uint8_t{PersonItemOnRidePhoto} : RideTypePriceTable[ride.type].secondItem;
}

// Each money line starts at x 7 with the amount as a signed 32-bit value at offset 0.
void MoneyLine(RideWindowLine* out, int& n, uint16_t text, int16_t y, int32_t money) {
    RideWindowLine& l = out[n++];
    l = {};
    l.text = text;
    l.x = 7;
    l.y = y;
    l.colour = TextColourBody;
    FormatArgsWriter(l.args).S32(money);
}

// The label of a price: admission, the item it sells, or the on-ride photo.
uint16_t PriceLabel(const Ride& ride, int which) {
    const uint8_t item = PriceItem(ride, which);
    // The photo label wins over the item's own label for the second price.
    if (which == 1 && (ride.flags & RideFlagOnRidePhoto)) return StringPhotoPrice;
    const bool shop = RideTypeFlagsGet(ride.type) & RideTypeFlagShop;
    // A shop's first price, or any second price, is labelled with its item. Otherwise the label is
    // admission.
    return (shop || which == 1) && item != PersonItemNone ? static_cast<uint16_t>(StringItemPriceFirst + item)
                                                          : StringAdmissionPrice;
}

int IncomeLines(const Window& w, const Ride& ride, RideWindowLine* out) {
    int n = 0;
    const int boxes[2] = {Price, SecondPrice};
    const uint16_t prices[2] = {ride.price, ride.secondPrice};
    for (int which = 0; which < 2; ++which) {
        // The second price is skipped exactly when IncomePrepare hid its boxes.
        const Widget& b = w.widgets[boxes[which]];
        if (which == 1 && !HasSecondPrice(ride)) continue;
        MoneyLine(out, n, PriceLabel(ride, which), static_cast<int16_t>(b.top + 1), 0);
        // The label and the amount share a row, and the amount is moved 2 pixels inside the box. A
        // price of 0 shows as free.
        MoneyLine(out, n, prices[which] == 0 ? StringFree : StringMoney, static_cast<int16_t>(b.top + 1), prices[which]);
        out[n - 1].x = static_cast<int16_t>(b.left + 2);
        const uint8_t item = PriceItem(ride, which);
        if (item == PersonItemNone) continue;
        // A loss is shown as a positive amount on the loss text. A price of 15 against a cost of
        // 20 shows a loss of 5, 3 pixels under the box.
        const int32_t profit = prices[which] - ShopItemCost(item);
        MoneyLine(out, n, profit < 0 ? StringLossPerItem : StringProfitPerItem, static_cast<int16_t>(b.bottom + 3),
                  profit < 0 ? -profit : profit);
    }
    // The totals sit at fixed rows from 112, 10 apart. An unknown income or profit leaves its row
    // blank, but the rows below keep their places.
    int16_t y = 112;
    if (ride.incomePerHour != RideMoneyUnknown) MoneyLine(out, n, StringIncomePerHour, y, ride.incomePerHour);
    y += 10;
    // A running cost of 0xFFFF means unknown. Otherwise the cost is shown times 16.
    if (ride.runningCost != 0xFFFF) MoneyLine(out, n, StringRunningCostPerHour, y, ride.runningCost * 16);
    else MoneyLine(out, n, StringRunningCostUnknown, y, 0);
    y += 10;
    if (ride.profitPerHour != RideMoneyUnknown) MoneyLine(out, n, StringProfitPerHour, y, ride.profitPerHour);
    y += 10;
    MoneyLine(out, n, StringTotalProfit, y, ride.totalProfit);
    return n;
}

void PriceSet(uint8_t rideIndex, uint8_t which, int price) {
    gGameCommandErrorTitle = StringCantMakeChanges;
    // The price is clamped to 0 to 200 before it is narrowed to int16_t.
    RideSetPriceParams p{rideIndex, which, static_cast<int16_t>(std::clamp(price, 0, PriceMax))};
    GameCommandExecute(GameCommandRideSetPrice, GameCommandFlagApply, &p);
}

int32_t IncomeEvent(Window& w, uint8_t event, WindowEventArgs& a, uint8_t rideIndex, Ride& ride) {
    (void)w;
    // The ride's income-redraw flag is cleared as the window redraws, so a change is picked up on
    // one tick only.
    if (event == WindowEventTick && (ride.windowRedraw & RideWindowRedrawIncome)) {
        ride.windowRedraw &= static_cast<uint8_t>(~RideWindowRedrawIncome);
        WindowInvalidate(&w);
    }
    if (event != WindowEventMouseDown) return 0;
    switch (a.widget) {
    // The arrows send no command at the ends of the 0 to 200 range.
    case PriceUp: if (ride.price < PriceMax) PriceSet(rideIndex, 0, ride.price + 1); break;
    case PriceDown: if (ride.price > 0) PriceSet(rideIndex, 0, ride.price - 1); break;
    case SecondPriceUp: if (ride.secondPrice < PriceMax) PriceSet(rideIndex, 1, ride.secondPrice + 1); break;
    case SecondPriceDown: if (ride.secondPrice > 0) PriceSet(rideIndex, 1, ride.secondPrice - 1); break;
    default: break;
    }
    return 0;
}

}  // namespace

uint16_t RideWindowOptionLabel(const Ride& ride) {
    // Label strings follow OptionKind's order from StringOptionLabelFirst.
    return static_cast<uint16_t>(StringOptionLabelFirst + OptionKindOf(ride));
}

const RideWindowPage RideWindowOperatingPage = {OperatingWidgets, static_cast<int>(std::size(OperatingWidgets)),
                                                OperatingPrepare, OperatingDraw, OperatingEvent, OperatingEnabled,
                                                OperatingHold, OperatingLines};
// The Income page passes its enabled mask a second time as the mask that follows it.
const RideWindowPage RideWindowIncomePage = {IncomeWidgets, static_cast<int>(std::size(IncomeWidgets)), IncomePrepare,
                                             IncomeDraw, IncomeEvent, IncomeEnabled, IncomeEnabled, IncomeLines};
