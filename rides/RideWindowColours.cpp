// The ride window's Colours page: the track's main, additional and supports
// colours, the vehicles' colour scheme and each train's or car's body and
// trim, every choice sent as the ride's colour command.
#include "render/FormatArgs.h"
#include "rides/RideWindowPages.h"
#include "rides/Ride.h"
#include "rides/RideCommands.h"
#include "rides/RideWindow.h"
#include "engine/GameCommand.h"
#include "render/DrawImage.h"
#include "render/ImageData.h"
#include "render/Text.h"
#include "ui/Dropdown.h"
#include "ui/Widget.h"
#include <algorithm>
#include <cstring>
#include <iterator>
#include "render/StringIds.h"

namespace {

// A short alias for the window colour, used throughout the widget table.
constexpr uint8_t C = RideWindowColour;
// Colour values are taken modulo this count before a swatch text is picked, so any stored byte
// maps to one of the swatches. The colour dropdowns list exactly this many entries.
constexpr int ColourCount = 27;

// Numbering starts at 12, where the ride window places page widgets. Each box is followed directly
// by its button, and the hide lambda in Prepare relies on that order (box + 1).
enum ColoursWidget : uint8_t {
    TrackFrame = 12, MainBox, MainButton, AdditionalBox, AdditionalButton, SupportsBox, SupportsButton, TrackPreview,
    VehicleFrame, SchemeBox, SchemeButton, VehicleBox, VehicleButton, BodyBox, BodyButton, TrimBox, TrimButton,
    VehiclePreview,
};
// Entries follow the ColoursWidget order one for one, because the enum values index this row once
// it is copied into the window.
const Widget Widgets[] = {
    {WidgetFrame, C, 3, 252, 46, 104, WidgetContentNone, WidgetTooltipNone},
    {WidgetDropdownBox, C, 8, 127, 50, 61, WidgetContentNone, WidgetTooltipNone},
    {WidgetTextButton, C, 116, 126, 51, 60, StringDropdownGlyph, WidgetTooltipNone},
    {WidgetDropdownBox, C, 8, 127, 65, 76, WidgetContentNone, WidgetTooltipNone},
    {WidgetTextButton, C, 116, 126, 66, 75, StringDropdownGlyph, WidgetTooltipNone},
    {WidgetDropdownBox, C, 8, 127, 80, 91, WidgetContentNone, WidgetTooltipNone},
    {WidgetTextButton, C, 116, 126, 81, 90, StringDropdownGlyph, WidgetTooltipNone},
    {WidgetFilledRect, C, 132, 248, 50, 100, WidgetContentNone, WidgetTooltipNone},
    {WidgetFrame, C, 3, 252, 107, 194, WidgetContentNone, WidgetTooltipNone},
    {WidgetDropdownBox, C, 8, 248, 111, 122, WidgetContentNone, TipColourScheme},
    {WidgetTextButton, C, 237, 247, 112, 121, StringDropdownGlyph, TipColourScheme},
    {WidgetDropdownBox, C, 8, 127, 126, 137, WidgetContentNone, TipColourVehicle},
    {WidgetTextButton, C, 116, 126, 127, 136, StringDropdownGlyph, TipColourVehicle},
    {WidgetDropdownBox, C, 8, 127, 141, 152, WidgetContentNone, WidgetTooltipNone},
    {WidgetTextButton, C, 116, 126, 142, 151, StringDropdownGlyph, WidgetTooltipNone},
    {WidgetDropdownBox, C, 8, 127, 156, 167, WidgetContentNone, WidgetTooltipNone},
    {WidgetTextButton, C, 116, 126, 157, 166, StringDropdownGlyph, WidgetTooltipNone},
    {WidgetFilledRect, C, 132, 248, 126, 190, WidgetContentNone, WidgetTooltipNone},
};
// Only the buttons take clicks; a box shows its value and its button opens the list.
constexpr uint32_t Enabled = (1u << MainButton) | (1u << AdditionalButton) | (1u << SupportsButton) |
                             (1u << SchemeButton) | (1u << VehicleButton) | (1u << BodyButton) | (1u << TrimButton);

// These are the low two bits of colourScheme, and every use masks with & 3 before comparing.
enum Scheme : uint8_t { SchemeAllAlike = 0, SchemePerTrain = 1, SchemePerCar = 2 };

bool HasVehicles(const Ride& ride) { return !(RideTypeFlagsGet(ride.type) & RideTypeFlagNoVehicles); }
// Clamped to at least 1, so that subtracting 1 in Selected never gives a negative index.
int Cars(const Ride& ride) { return std::clamp<int>(ride.requestedCars, 1, RideTrainSlotCount); }
int Trains(const Ride& ride) { return std::clamp<int>(ride.requestedTrains, 1, RideTrainSlotCount); }
// The per-car scheme is offered only when the low four bits of carLimits exceed 1.
bool AllowsManyCars(const Ride& ride) { return (ride.carLimits & 0x0F) > 1; }
// The colour word the body and trim buttons change.
int Selected(const Window& w, const Ride& ride) {
    // Picks the vehicleColours index to edit. In the per-train scheme, with a stored choice of 5
    // and 3 trains, this gives min(5, 2) = 2. The all-alike scheme always edits word 0.
    const int sel = w.classVariables[RideVarColourVehicle];
    switch (ride.colourScheme & 3) {
    case SchemePerTrain: return std::min(sel, Trains(ride) - 1);
    case SchemePerCar: return std::min(sel, Cars(ride) - 1);
    default: return 0;
    }
}
uint16_t TrainNoun(const Ride& ride, uint16_t form) {
    // The ride type's vehicle noun base plus a form offset picks the singular, capitalised or
    // other wording.
    return static_cast<uint16_t>(RideTypeNounTable[ride.type].vehicle + form);
}

// Edits this window's widget copy: it fills the swatches, hides the track boxes whose colour flag
// the ride type lacks, and hides the vehicle frame down to the vehicle preview when the ride has
// no vehicles.
void Prepare(Window& w, const Ride& ride) {
    Widget* ws = const_cast<Widget*>(w.widgets);
    const uint32_t f = RideTypeFlagsGet(ride.type);
    const auto hide = [&](int box) { ws[box].type = ws[box + 1].type = WidgetEmpty; };
    ws[MainBox].content = StringColourSwatchFirst + ride.trackMainColour % ColourCount;
    ws[AdditionalBox].content = StringColourSwatchFirst + ride.trackAdditionalColour % ColourCount;
    ws[SupportsBox].content = StringColourSwatchFirst + ride.supportsColour % ColourCount;
    // The main track colour shows for either the track main colour flag or the colour tab flag.
    if (!(f & (RideTypeFlagTrackMainColour | RideTypeFlagColourTab))) hide(MainBox);
    if (!(f & RideTypeFlagTrackAdditionalColour)) hide(AdditionalBox);
    if (!(f & RideTypeFlagSupportsColour)) hide(SupportsBox);
    if (!HasVehicles(ride)) {
        for (int i = VehicleFrame; i <= VehiclePreview; ++i) ws[i].type = WidgetEmpty;
        return;
    }
    const uint16_t word = ride.vehicleColours[Selected(w, ride)];
    // The body colour is the low byte of the selected word and the trim is the high byte; the
    // command parts 2 and 3 in Event change them.
    ws[BodyBox].content = StringColourSwatchFirst + (word & 0xFF) % ColourCount;
    ws[TrimBox].content = StringColourSwatchFirst + (word >> 8) % ColourCount;
    ws[SchemeBox].content = WidgetContentNone;
    ws[VehicleBox].content = WidgetContentNone;
    // With one scheme for all vehicles there is nothing to choose between, so the vehicle chooser
    // and its button are hidden.
    if ((ride.colourScheme & 3) == SchemeAllAlike) hide(VehicleBox);
}

// Texts of the scheme and vehicle choices, with their arguments.
uint16_t SchemeText(const Ride& ride, int scheme, uint8_t* args) {
    // Only the per-train scheme's text takes an argument, the vehicle noun. The text id is the
    // first scheme text plus the scheme number.
    if (scheme == SchemePerTrain) {
        FormatArgsWriter(args, 2).U16(TrainNoun(ride, RideNounSingular));
    }
    return static_cast<uint16_t>(StringColourSchemeFirst + scheme);
}
uint16_t VehicleText(const Ride& ride, int index, uint8_t* args) {
    // Numbers shown are 1-based, so index 0 is listed as 1.
    const uint16_t number = static_cast<uint16_t>(index + 1);
    if ((ride.colourScheme & 3) == SchemePerTrain) {
        FormatArgsWriter(args, 4).U16(TrainNoun(ride, RideNounCapitalised)).U16(number);
        return StringIdRideDefaultName;  // "{noun} {number}"
    }
    FormatArgsWriter(args, 4, 2).U16(number);
    return StringVehicleNumbered;
}

// Draws only in the frame pass. The track image is clipped to the inside of the preview rectangle
// and drawn at its centre. Its recolouring uses the main and additional colours masked to five
// bits, and a zero image is skipped.
void Draw(Window& w, const DrawTarget& t, const Ride& ride, int scrollIndex) {
    if (scrollIndex >= 0) return;
    const Widget& tp = w.widgets[TrackPreview];
    const uint32_t track = RideTypeTrackPreviewTable[ride.type].image;
    DrawTarget box;
    if (track != 0 && DrawTargetClip(t, w.x + tp.left + 1, tp.right - tp.left - 1, w.y + tp.top + 1,
                                     tp.bottom - tp.top - 1, box))
        DrawImage(box,
                  track | ImageIdPrimaryColour(ride.trackMainColour & 0x1F) |
                      ImageIdSecondaryColour(ride.trackAdditionalColour & 0x1F) | ImageIdTwoColour | ImageIdRemap,
                  (tp.right - tp.left) / 2, (tp.bottom - tp.top) / 2);
    if (!HasVehicles(ride)) return;
    uint8_t args[8] = {};
    const Widget& sb = w.widgets[SchemeBox];
    // Clipped to the box width less 14 pixels, so the text stops short of the dropdown button.
    TextDrawLeftClipped(t, SchemeText(ride, ride.colourScheme & 3, args), TextArgsOf(args, sizeof args),
                        TextColourBody, w.x + sb.left + 2, w.y + sb.top + 1, sb.right - sb.left - 14);
    const Widget& vb = w.widgets[VehicleBox];
    if (vb.type != WidgetEmpty) {
        std::memset(args, 0, sizeof args);
        TextDrawLeftClipped(t, VehicleText(ride, Selected(w, ride), args), TextArgsOf(args, sizeof args),
                            TextColourBody, w.x + vb.left + 2, w.y + vb.top + 1, vb.right - vb.left - 14);
    }
    const Widget& vp = w.widgets[VehiclePreview];
    const int selected = Selected(w, ride);
    // The per-train scheme previews the chosen train; the other schemes preview train 0.
    RideTrainPreviewDraw(t, ride, (ride.colourScheme & 3) == SchemePerTrain ? selected : 0, w.x + vp.left + 1,
                         w.y + vp.top + 1, vp.right - vp.left - 1, vp.bottom - vp.top - 1);
}

// The item count is capped at DropdownItemsMax. The tick is set as a one-bit mask only when the
// current value falls within the listed items, so an out-of-range colour shows no tick.
void ListOpen(const Window& w, int box, int count, int checked) {
    const Widget& b = w.widgets[box];
    count = std::min(count, DropdownItemsMax);
    DropdownOpen(static_cast<uint16_t>(count | DropdownStayOpen), RideWindowColour, w.x + b.left, w.y + b.top,
                 b.bottom - b.top + 1, b.right - b.left - 3);
    if (checked >= 0 && checked < count) gDropdownMenu.checked = 1u << checked;
}

// Items are the checkable item text around their own text, so that the
// current one shows its tick.
void ItemSet(int i, uint16_t text, const uint8_t* args, int argBytes) {
    // The first two argument bytes hold the inner text id, so the caller's arguments are cut to
    // DropdownItemArgBytes - 2 bytes.
    gDropdownMenu.items[i] = StringDropdownItem;
    FormatArgsWriter item(gDropdownMenu.args[i]);
    item.U16(text);
    if (args != nullptr) item.Bytes(args, static_cast<size_t>(std::min(argBytes, DropdownItemArgBytes - 2)));
}

void ColoursOpen(const Window& w, int box, uint8_t current) {
    ListOpen(w, box, ColourCount, current);
    for (int c = 0; c < ColourCount; ++c) ItemSet(c, static_cast<uint16_t>(StringColourSwatchFirst + c), nullptr, 0);
}

void Send(uint8_t rideIndex, uint8_t part, uint8_t colour, uint8_t index) {
    // The error title is set before the command runs, so a refusal is reported under this title.
    gGameCommandErrorTitle = StringCantMakeChanges;
    RideSetColoursParams p{rideIndex, part, colour, index};
    GameCommandExecute(GameCommandRideSetColours, GameCommandFlagApply, &p);
}

int32_t Event(Window& w, uint8_t event, WindowEventArgs& a, uint8_t rideIndex, Ride& ride) {
    // A button press opens the list for its box with the current value ticked. The scheme list has
    // three entries only when per-car colours are allowed; otherwise it has two.
    if (event == WindowEventMouseDown) {
        const uint16_t word = ride.vehicleColours[Selected(w, ride)];
        switch (a.widget) {
        case MainButton: ColoursOpen(w, MainBox, ride.trackMainColour); break;
        case AdditionalButton: ColoursOpen(w, AdditionalBox, ride.trackAdditionalColour); break;
        case SupportsButton: ColoursOpen(w, SupportsBox, ride.supportsColour); break;
        case BodyButton: ColoursOpen(w, BodyBox, static_cast<uint8_t>(word & 0xFF)); break;
        case TrimButton: ColoursOpen(w, TrimBox, static_cast<uint8_t>(word >> 8)); break;
        case SchemeButton: {
            const int count = AllowsManyCars(ride) ? 3 : 2;
            ListOpen(w, SchemeBox, count, ride.colourScheme & 3);
            for (int s = 0; s < count; ++s) {
                uint8_t args[6] = {};
                const uint16_t text = SchemeText(ride, s, args);
                ItemSet(s, text, args, sizeof args);
            }
            break;
        }
        case VehicleButton: {
            // Lists trains in the per-train scheme and cars otherwise, with the same clamps
            // Selected uses.
            const int count = (ride.colourScheme & 3) == SchemePerTrain ? Trains(ride) : Cars(ride);
            ListOpen(w, VehicleBox, count, Selected(w, ride));
            for (int i = 0; i < std::min(count, DropdownItemsMax); ++i) {
                uint8_t args[6] = {};
                const uint16_t text = VehicleText(ride, i, args);
                ItemSet(i, text, args, sizeof args);
            }
            break;
        }
        default: break;
        }
        return 0;
    }
    if (event == WindowEventTick) {
        WindowInvalidate(&w);  // the vehicle preview moves with the ride's colours
        return 0;
    }
    // A negative value means the list closed without a choice.
    if (event != WindowEventDropdownSelect || a.value < 0) return 0;
    const uint8_t value = static_cast<uint8_t>(a.value);
    const uint8_t index = static_cast<uint8_t>(Selected(w, ride));
    switch (a.widget) {
    // Part codes sent with the command: 0 main, 1 additional, 2 body, 3 trim, 4 supports, 5
    // scheme. Body and trim also carry the vehicle colour index.
    case MainButton: Send(rideIndex, 0, value, 0); break;
    case AdditionalButton: Send(rideIndex, 1, value, 0); break;
    case SupportsButton: Send(rideIndex, 4, value, 0); break;
    case BodyButton: Send(rideIndex, 2, value, index); break;
    case TrimButton: Send(rideIndex, 3, value, index); break;
    case SchemeButton:
        Send(rideIndex, 5, value, 0);
        // A new scheme has a different number of entries, so the chosen vehicle goes back to the
        // first.
        w.classVariables[RideVarColourVehicle] = 0;
        break;
    case VehicleButton:
        // Choosing a vehicle only changes this window's state; no command is sent.
        w.classVariables[RideVarColourVehicle] = value;
        WindowInvalidate(&w);
        break;
    default: break;
    }
    return 0;
}

}  // namespace

// The page has no text lines and no hold-repeat widgets.
const RideWindowPage RideWindowColoursPage = {Widgets, static_cast<int>(std::size(Widgets)), Prepare, Draw, Event,
                                              Enabled, 0, nullptr};
