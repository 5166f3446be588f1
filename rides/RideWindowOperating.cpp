// The ride window's Operating and Income pages: the settings and prices the
// player changes, each through its ride command.
#include "rides/RideWindowPages.h"
#include "rides/Ride.h"
#include "rides/RideCommands.h"
#include "engine/GameCommand.h"
#include "render/FormatArgs.h"
#include "render/Text.h"
#include "ui/Dropdown.h"
#include "ui/Widget.h"
#include <algorithm>
#include <cstring>
#include <iterator>
#include "render/StringIds.h"

namespace {

constexpr uint8_t C = RideWindowColour;

// Operating page.
enum OperatingWidget : uint8_t {
    ModeBox = 12, ModeButton, WaitCheck, LoadBox, LoadButton, LeaveCheck, SyncCheck,
    MinWait, MinWaitUp, MinWaitDown, MaxWait, MaxWaitUp, MaxWaitDown, InspectionBox, InspectionButton,
};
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
    {WidgetDropdownBox, C, 87, 248, 134, 145, WidgetContentNone, WidgetTooltipNone},
    {WidgetTextButton, C, 237, 247, 135, 144, StringDropdownGlyph, WidgetTooltipNone},
};
constexpr uint32_t OperatingEnabled = (1u << ModeButton) | (1u << WaitCheck) | (1u << LoadButton) |
                                      (1u << LeaveCheck) | (1u << SyncCheck) | (1u << MinWaitUp) |
                                      (1u << MinWaitDown) | (1u << MaxWaitUp) | (1u << MaxWaitDown) |
                                      (1u << InspectionButton);
constexpr uint32_t OperatingHold = (1u << MinWaitUp) | (1u << MinWaitDown) | (1u << MaxWaitUp) | (1u << MaxWaitDown);
constexpr int WaitMax = 250;

void Setting(uint8_t rideIndex, uint8_t setting, uint8_t value, uint16_t title) {
    gGameCommandErrorTitle = title;
    RideSetOperatingSettingParams p{rideIndex, setting, value};
    GameCommandExecute(GameCommandRideSetOperatingSetting, GameCommandFlagApply, &p);
}

void DepartureToggle(uint8_t rideIndex, const Ride& ride, uint8_t bit) {
    Setting(rideIndex, RideSettingDepartureFlags, static_cast<uint8_t>(ride.departureFlags ^ bit), StringCantMakeChanges);
}

void OperatingPrepare(Window& w, const Ride& ride) {
    Widget* ws = const_cast<Widget*>(w.widgets);
    const uint32_t f = RideTypeFlagsGet(ride.type);
    ws[ModeBox].content = RideModeNameFirst + ride.mode;
    ws[LoadBox].content = RideLoadNameFirst + (ride.departureFlags & RideDepartureLoadMask);
    ws[InspectionBox].content = StringInspectionFirst + std::min<int>(ride.inspectionInterval, 6);
    ws[LeaveCheck].content = RideTypeNounTable[ride.type].vehicle == RideTypeNounTable[RideTypeBoatHire].vehicle
                                 ? StringLeaveIfBoat
                                 : StringLeaveIfTrain;
    ws[SyncCheck].content = (f & RideTypeFlagPlaysMusic) ? StringPlayMusic : StringSynchronise;
    if (!(f & RideTypeFlagLoadOptions)) ws[WaitCheck].type = ws[LoadBox].type = ws[LoadButton].type = WidgetEmpty;
    if (!(f & RideTypeFlagLeaveIfAnotherArrives)) ws[LeaveCheck].type = WidgetEmpty;
    if (!(f & (RideTypeFlagSynchronisedDeparture | RideTypeFlagPlaysMusic))) ws[SyncCheck].type = WidgetEmpty;
    const uint32_t checks = (1u << WaitCheck) | (1u << LeaveCheck) | (1u << SyncCheck);
    w.pressedWidgets &= ~checks;
    if (ride.departureFlags & RideDepartureWaitForLoad) w.pressedWidgets |= 1u << WaitCheck;
    if (ride.departureFlags & RideDepartureLeaveIfAnotherArrives) w.pressedWidgets |= 1u << LeaveCheck;
    if (ride.departureFlags & RideDepartureSynchroniseOrMusic) w.pressedWidgets |= 1u << SyncCheck;
}

void OperatingDraw(Window& w, const DrawTarget& t, const Ride& ride, int scrollIndex) {
    if (scrollIndex >= 0) return;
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
}

void ListOpen(const Window& w, int box, const uint16_t* items, int count, int checked) {
    const Widget& b = w.widgets[box];
    count = std::min(count, DropdownItemsMax);
    DropdownOpen(static_cast<uint16_t>(count | DropdownStayOpen), RideWindowColour, w.x + b.left, w.y + b.top, b.bottom - b.top + 1,
                 b.right - b.left - 3);
    for (int i = 0; i < count; ++i) gDropdownMenu.items[i] = items[i];
    if (checked >= 0 && checked < count) gDropdownMenu.checked = 1u << checked;
}

int32_t OperatingEvent(Window& w, uint8_t event, WindowEventArgs& a, uint8_t rideIndex, Ride& ride) {
    const uint8_t* modes = RideTypeModeLists[ride.type];
    switch (event) {
    case WindowEventMouseDown:
        switch (a.widget) {
        case MinWaitUp: Setting(rideIndex, RideSettingMinWaitingTime, static_cast<uint8_t>(std::min(ride.minWaitingTime + 1, WaitMax)), StringCantMakeChanges); break;
        case MinWaitDown: Setting(rideIndex, RideSettingMinWaitingTime, static_cast<uint8_t>(std::max(ride.minWaitingTime - 1, 0)), StringCantMakeChanges); break;
        case MaxWaitUp: Setting(rideIndex, RideSettingMaxWaitingTime, static_cast<uint8_t>(std::min(ride.maxWaitingTime + 1, WaitMax)), StringCantMakeChanges); break;
        case MaxWaitDown: Setting(rideIndex, RideSettingMaxWaitingTime, static_cast<uint8_t>(std::max(ride.maxWaitingTime - 1, 0)), StringCantMakeChanges); break;
        case ModeButton: {
            uint16_t items[RideModeListSize];
            int n = 0, checked = -1;
            for (; n < RideModeListSize && modes[n] != RideListEnd; ++n) {
                items[n] = static_cast<uint16_t>(RideModeNameFirst + modes[n]);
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
        if (a.widget == WaitCheck) DepartureToggle(rideIndex, ride, RideDepartureWaitForLoad);
        else if (a.widget == LeaveCheck) DepartureToggle(rideIndex, ride, RideDepartureLeaveIfAnotherArrives);
        else if (a.widget == SyncCheck) DepartureToggle(rideIndex, ride, RideDepartureSynchroniseOrMusic);
        break;
    case WindowEventDropdownSelect:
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
const Widget IncomeWidgets[] = {
    {WidgetTextBox, C, 147, 248, 50, 61, WidgetContentNone, WidgetTooltipNone},
    {WidgetTextButton, C, 237, 247, 51, 55, StringArrowUp, WidgetTooltipNone},
    {WidgetTextButton, C, 237, 247, 56, 60, StringArrowDown, WidgetTooltipNone},
    {WidgetTextBox, C, 147, 248, 94, 105, WidgetContentNone, WidgetTooltipNone},
    {WidgetTextButton, C, 237, 247, 95, 99, StringArrowUp, WidgetTooltipNone},
    {WidgetTextButton, C, 237, 247, 100, 104, StringArrowDown, WidgetTooltipNone},
};
constexpr uint32_t IncomeEnabled = (1u << PriceUp) | (1u << PriceDown) | (1u << SecondPriceUp) | (1u << SecondPriceDown);
constexpr int PriceMax = 200;
constexpr int32_t RideMoneyUnknown = static_cast<int32_t>(0x80000000);

bool HasSecondPrice(const Ride& ride) {
    return (ride.flags & RideFlagOnRidePhoto) || RideTypePriceTable[ride.type].secondItem != PersonItemNone;
}

void IncomePrepare(Window& w, const Ride& ride) {
    Widget* ws = const_cast<Widget*>(w.widgets);
    if (!HasSecondPrice(ride)) ws[SecondPrice].type = ws[SecondPriceUp].type = ws[SecondPriceDown].type = WidgetEmpty;
}

void PriceDraw(const Window& w, const DrawTarget& t, int box, uint16_t label, uint16_t price) {
    const Widget& b = w.widgets[box];
    TextDrawLeft(t, label, TextArgsOf(nullptr, 0), TextColourBody, w.x + 7, w.y + b.top + 1);
    const int32_t money = price;
    if (price == 0) TextDrawLeft(t, StringFree, TextArgsOf(nullptr, 0), TextColourBody, w.x + b.left + 2, w.y + b.top + 1);
    else TextDrawLeft(t, StringMoney, TextArgsOf(&money, 4), TextColourBody, w.x + b.left + 2, w.y + b.top + 1);
}

void IncomeDraw(Window& w, const DrawTarget& t, const Ride& ride, int scrollIndex) {
    if (scrollIndex >= 0) return;
    const bool shop = RideTypeFlagsGet(ride.type) & RideTypeFlagShop;
    const uint8_t item = RideTypePriceTable[ride.type].item;
    PriceDraw(w, t, Price, shop && item != PersonItemNone ? StringItemPriceFirst + item : StringAdmissionPrice,
              ride.price);
    if (HasSecondPrice(ride)) {
        const uint8_t second = RideTypePriceTable[ride.type].secondItem;
        PriceDraw(w, t, SecondPrice, second != PersonItemNone ? StringItemPriceFirst + second : StringAdmissionPrice,
                  ride.secondPrice);
    }
    int32_t y = w.y + 112;
    const int32_t income = ride.incomePerHour, profit = ride.profitPerHour, total = ride.totalProfit;
    if (income != RideMoneyUnknown) TextDrawLeft(t, StringIncomePerHour, TextArgsOf(&income, 4), TextColourBody, w.x + 7, y);
    y += 10;
    if (ride.runningCost != 0xFFFF) {
        const int32_t cost = ride.runningCost * 16;
        TextDrawLeft(t, StringRunningCostPerHour, TextArgsOf(&cost, 4), TextColourBody, w.x + 7, y);
    }
    y += 10;
    if (profit != RideMoneyUnknown) TextDrawLeft(t, StringProfitPerHour, TextArgsOf(&profit, 4), TextColourBody, w.x + 7, y);
    y += 10;
    TextDrawLeft(t, StringTotalProfit, TextArgsOf(&total, 4), TextColourBody, w.x + 7, y);
}

void PriceSet(uint8_t rideIndex, uint8_t which, int price) {
    gGameCommandErrorTitle = StringCantMakeChanges;
    RideSetPriceParams p{rideIndex, which, static_cast<int16_t>(std::clamp(price, 0, PriceMax))};
    GameCommandExecute(GameCommandRideSetPrice, GameCommandFlagApply, &p);
}

int32_t IncomeEvent(Window& w, uint8_t event, WindowEventArgs& a, uint8_t rideIndex, Ride& ride) {
    (void)w;
    if (event == WindowEventTick && (ride.windowRedraw & RideWindowRedrawIncome)) {
        ride.windowRedraw &= static_cast<uint8_t>(~RideWindowRedrawIncome);
        WindowInvalidate(&w);
    }
    if (event != WindowEventMouseDown) return 0;
    switch (a.widget) {
    case PriceUp: if (ride.price < PriceMax) PriceSet(rideIndex, 0, ride.price + 1); break;
    case PriceDown: if (ride.price > 0) PriceSet(rideIndex, 0, ride.price - 1); break;
    case SecondPriceUp: if (ride.secondPrice < PriceMax) PriceSet(rideIndex, 1, ride.secondPrice + 1); break;
    case SecondPriceDown: if (ride.secondPrice > 0) PriceSet(rideIndex, 1, ride.secondPrice - 1); break;
    default: break;
    }
    return 0;
}

}  // namespace

const RideWindowPage RideWindowOperatingPage = {OperatingWidgets, static_cast<int>(std::size(OperatingWidgets)),
                                                OperatingPrepare, OperatingDraw, OperatingEvent, OperatingEnabled,
                                                OperatingHold};
const RideWindowPage RideWindowIncomePage = {IncomeWidgets, static_cast<int>(std::size(IncomeWidgets)), IncomePrepare,
                                             IncomeDraw, IncomeEvent, IncomeEnabled, IncomeEnabled};
