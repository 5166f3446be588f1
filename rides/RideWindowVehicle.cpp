// The ride window's Vehicle page: the vehicle type, the number of trains and
// the cars per train, each chosen from a drop-down and sent as a command.
#include "render/FormatArgs.h"
#include "rides/RideWindowPages.h"
#include "rides/Ride.h"
#include "rides/RideCommands.h"
#include "engine/GameCommand.h"
#include "engine/GameState.h"
#include "render/Text.h"
#include "ui/Dropdown.h"
#include "ui/Widget.h"
#include "engine/StringIds.h"
#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

constexpr uint8_t C = RideWindowColour;
// Indices into the window's widget array. The seven entries of Widgets below fill 12 to 18 in this
// order, and each drop-down box is followed by its glyph button.
enum VehicleWidget : uint8_t { TypeBox = 12, TypeButton, Preview, TrainsBox, TrainsButton, CarsBox, CarsButton };
// The Preview entry is an empty widget. Only Draw uses it, placing the train picture inside its
// rectangle.
const Widget Widgets[] = {
    {WidgetDropdownBox, C, 7, 248, 50, 61, WidgetContentNone, WidgetTooltipNone},
    {WidgetTextButton, C, 237, 247, 51, 60, StringDropdownGlyph, WidgetTooltipNone},
    {WidgetEmpty, C, 7, 248, 100, 143, WidgetContentNone, WidgetTooltipNone},
    {WidgetDropdownBox, C, 7, 151, 147, 158, WidgetContentNone, WidgetTooltipNone},
    {WidgetTextButton, C, 140, 150, 148, 157, StringDropdownGlyph, WidgetTooltipNone},
    {WidgetDropdownBox, C, 7, 151, 161, 172, WidgetContentNone, WidgetTooltipNone},
    {WidgetTextButton, C, 140, 150, 162, 171, StringDropdownGlyph, WidgetTooltipNone},
};
// One bit per widget index (13, 16 and 18): the three buttons, and none of the boxes or the
// preview.
constexpr uint32_t Enabled = (1u << TypeButton) | (1u << TrainsButton) | (1u << CarsButton);

// The ride type's vehicle types that research has made available.
int VehicleTypes(const Ride& ride, uint8_t* out) {
    int n = 0;
    // The list stops at RideListEnd or after RideVehicleListSize entries, so out must hold
    // RideVehicleListSize bytes.
    for (int i = 0; i < RideVehicleListSize; ++i) {
        const uint8_t v = RideTypeVehicleLists[ride.type][i];
        if (v == RideListEnd) break;
        // The invented set keeps eight types per byte. For example, type 11 is bit 3 of byte 1.
        if (gGameState.park.researchInventedVehicles[v / 8] & (1u << (v % 8))) out[n++] = v;
    }
    return n;
}
// carLimits packs the minimum in the high nibble and the maximum in the low one. For example, 0x37
// gives cars 3 to 7.
int CarsMin(const Ride& ride) { return ride.carLimits >> 4; }
int CarsMax(const Ride& ride) { return ride.carLimits & 0x0F; }
uint16_t TrainNoun(const Ride& ride, int count) {
    // The singular noun is the ride type's vehicle noun plus 4, and any other count, 0 included,
    // takes plus 5.
    return static_cast<uint16_t>(RideTypeNounTable[ride.type].vehicle + (count == 1 ? 4 : 5));
}

// Hides a box and its button by making both WidgetEmpty when there is nothing to choose: one
// vehicle type or none, at most one train, or a maximum no greater than the minimum. Lines then
// leaves that row out.
void Prepare(Window& w, const Ride& ride) {
    Widget* ws = const_cast<Widget*>(w.widgets);
    uint8_t types[RideVehicleListSize];
    if (VehicleTypes(ride, types) <= 1) ws[TypeBox].type = ws[TypeButton].type = WidgetEmpty;
    if (ride.maxTrains <= 1) ws[TrainsBox].type = ws[TrainsButton].type = WidgetEmpty;
    if (CarsMax(ride) <= CarsMin(ride)) ws[CarsBox].type = ws[CarsButton].type = WidgetEmpty;
}

void Draw(Window& w, const DrawTarget& t, const Ride& ride, int scrollIndex) {
    // Only the window pass draws here. A scroll pass (index 0 or more) returns at once.
    if (scrollIndex >= 0) return;
    const Widget& type = w.widgets[TypeBox];
    // The name string is VehicleTypeNameFirst plus the ride's vehicle type, set 2 pixels in and 1
    // down from the box's corner.
    TextDrawLeft(t, static_cast<uint16_t>(VehicleTypeNameFirst + ride.vehicleType), TextArgsOf(nullptr, 0),
                 TextColourBody, w.x + type.left + 2, w.y + type.top + 1);
    // The description wraps inside a 7-pixel margin on each side of the window, starting 66 pixels
    // down.
    TextDrawWrappedLeft(t, static_cast<uint16_t>(VehicleTypeDescriptionFirst + ride.vehicleType),
                        TextArgsOf(nullptr, 0), TextColourBody, w.x + 7, w.y + 66, RideWindowW - 14);
    const Widget& preview = w.widgets[Preview];
    // Width and height count both edges of the preview's rectangle, hence the +1.
    RideTrainPreviewDraw(t, ride, 0, w.x + preview.left, w.y + preview.top, preview.right - preview.left + 1,
                         preview.bottom - preview.top + 1);
}

// The boxes show the trains and cars the ride runs: the player may have asked
// for more trains than its stations hold.
int Lines(const Window& w, const Ride& ride, RideWindowLine* out) {
    int n = 0;
    const auto add = [&](int box, uint16_t text, uint16_t count) {
        // A row hidden by Prepare gives no line, so n is 0, 1 or 2 and out needs room for two.
        if (w.widgets[box].type == WidgetEmpty) return;
        RideWindowLine& l = out[n++];
        l = {};
        l.text = text;
        // Each line's arguments hold just the count, as a 16-bit value for the string.
        FormatArgsWriter(l.args, sizeof l.args).U16(count);
        l.x = 9;
        l.y = static_cast<int16_t>(w.widgets[box].top + 1);
        l.colour = TextColourBody;
    };
    // For example, trainCount 1 takes the singular noun, and 3 takes the plural with 3 in the
    // arguments.
    add(TrainsBox, TrainNoun(ride, ride.trainCount), ride.trainCount);
    add(CarsBox, ride.carsPerTrain == 1 ? StringCarPerTrain : StringCarsPerTrain, ride.carsPerTrain);
    return n;
}

void ListOpen(const Window& w, int box, int count) {
    const Widget& b = w.widgets[box];
    // The item count is capped at DropdownItemsMax and carries the DropdownStayOpen flag. The list
    // opens on the box, as tall as the box and 3 pixels narrower than its right-left span.
    DropdownOpen(static_cast<uint16_t>(std::min(count, DropdownItemsMax) | DropdownStayOpen), RideWindowColour, w.x + b.left,
                 w.y + b.top, b.bottom - b.top + 1, b.right - b.left - 3);
}

// The drop-downs' choices by item: vehicle types, then trains 1.., then cars min...
uint8_t sChoices[DropdownItemsMax];

int32_t Event(Window& w, uint8_t event, WindowEventArgs& a, uint8_t rideIndex, Ride& ride) {
    if (event == WindowEventMouseDown) {
        int n = 0;
        if (a.widget == TypeButton) {
            uint8_t types[RideVehicleListSize];
            // Only researched types are offered, so a list of types invented later grows on the
            // next click.
            n = VehicleTypes(ride, types);
            ListOpen(w, TypeBox, n);
            for (int i = 0; i < n; ++i) {
                sChoices[i] = types[i];
                gDropdownMenu.items[i] = static_cast<uint16_t>(VehicleTypeNameFirst + types[i]);
                // Each match replaces checked, so only the current type's bit is set.
                if (types[i] == ride.vehicleType) gDropdownMenu.checked = 1u << i;
            }
        } else if (a.widget == TrainsButton) {
            // Item i offers i+1 trains. For example, maxTrains 4 gives 1, 2, 3 and 4.
            n = std::min<int>(ride.maxTrains, DropdownItemsMax);
            ListOpen(w, TrainsBox, n);
            for (int i = 0; i < n; ++i) {
                const uint16_t count = static_cast<uint16_t>(i + 1);
                sChoices[i] = static_cast<uint8_t>(count);
                gDropdownMenu.items[i] = TrainNoun(ride, count);
                FormatArgsWriter(gDropdownMenu.args[i]).U16(count);
                if (count == ride.trainCount) gDropdownMenu.checked = 1u << i;
            }
        } else if (a.widget == CarsButton) {
            // Item i offers the minimum plus i cars. For example, 0x37 limits give five items: 3,
            // 4, 5, 6 and 7.
            n = std::min(CarsMax(ride) - CarsMin(ride) + 1, DropdownItemsMax);
            ListOpen(w, CarsBox, n);
            for (int i = 0; i < n; ++i) {
                const uint16_t count = static_cast<uint16_t>(CarsMin(ride) + i);
                sChoices[i] = static_cast<uint8_t>(count);
                gDropdownMenu.items[i] = count == 1 ? StringCarPerTrain : StringCarsPerTrain;
                FormatArgsWriter(gDropdownMenu.args[i]).U16(count);
                if (count == ride.carsPerTrain) gDropdownMenu.checked = 1u << i;
            }
        }
        return 0;
    }
    // Any other event, and an index outside the list's bound, does nothing. A selection reads the
    // value that the last mouse-down stored in sChoices.
    if (event != WindowEventDropdownSelect || a.value < 0 || a.value >= DropdownItemsMax) return 0;
    // The chosen count or type goes as the value. The kind of change is filled in below.
    RideSetVehiclesParams p{rideIndex, 0, sChoices[a.value]};
    if (a.widget == TypeButton) {
        p.what = 2;
        // The title is set before the command runs, so a refusal reports under the title for the
        // control used.
        gGameCommandErrorTitle = StringCantChangeVehicle;
    } else if (a.widget == TrainsButton) {
        p.what = 0;
        gGameCommandErrorTitle = StringCantChangeTrains;
    } else if (a.widget == CarsButton) {
        p.what = 1;
        gGameCommandErrorTitle = StringCantMakeChanges;
    } else {
        return 0;
    }
    // The command's result is not read. Event returns 0 whatever it gives.
    GameCommandExecute(GameCommandRideSetVehicles, GameCommandFlagApply, &p);
    return 0;
}

}  // namespace

// The widget count comes from the array itself, so adding a widget to Widgets keeps the page's
// count in step.
const RideWindowPage RideWindowVehiclePage = {Widgets, static_cast<int>(std::size(Widgets)), Prepare, Draw, Event,
                                              Enabled, 0, Lines};
