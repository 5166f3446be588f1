// The new ride window: a tab per ride category, a row of cards with the
// preview of each invented ride type of the category, what the type under
// the pointer (else the highlighted one) is and costs, and building it.
#include "render/ImageData.h"
#include "render/ImageIds.h"
#include "rides/NewRideWindow.h"
#include "rides/ConstructionWindow.h"
#include "rides/RideWindowPages.h"
#include "rides/Ride.h"
#include "rides/TrackDesign.h"
#include "rides/TrackDesignWindow.h"
#include "engine/GameState.h"
#include "render/DrawRect.h"
#include "render/Text.h"
#include "render/DrawImage.h"
#include "render/TextRaw.h"
#include "render/TextFormat.h"
#include "rides/RideTables.h"
#include "rides/TrackPieceData.h"
#include "ui/MouseInput.h"
#include "ui/GameSound.h"
#include "ui/Widget.h"
#include "ui/Window.h"
#include <algorithm>
#include <iterator>
#include <cstring>
#include "engine/StringIds.h"
#include "ui/SoundIds.h"

// The tab the window shows. Most reads take it modulo TabCount before indexing the per-tab arrays,
// and RowBuild matches it against each type's newRideTab.
uint8_t gNewRideTab;
// Holds one highlighted type per tab, or TypeNone. RowBuild moves an entry to the row's first type
// when its type is not in the row.
uint8_t gNewRideHighlighted[6];

namespace {

// The window's size. The frame, caption, close box and information width are laid out from it.
constexpr int16_t W = 440, H = 348;
constexpr uint8_t Colour = 1;
// A tab's picture in the window's colour.
constexpr uint32_t TabImage = ImageIdRemap | ImageIdPrimaryColour(Colour) | ImageWindowTab;
// CardWidth is both a card's drawn width and the divisor that turns a scroll x into a card index:
// with 122, x 250 falls in card 2.
constexpr int TabCount = 6, CardWidth = 122, CardHeight = 120;
constexpr uint8_t TypeNone = 0xFF;
// Game ticks a frame of each category's tab icon lasts.
constexpr uint16_t TabIconTicks[TabCount] = {3, 4, 2, 3, 5, 6};
// The information panel starts below the card scroll, which ends at 191. Its text wraps at
// InfoWidth, 432, and each fixed line moves y down by LineHeight.
constexpr int32_t InfoTop = 194, InfoLeft = 3, InfoWidth = W - 8, LineHeight = 10;
// The slot in the window's classVariables that counts ticks for the current tab's icon.
enum NewRideVar { VarFrame };
// Widget indices in the order of Widgets. Tab0 to Tab0 + 5 are the six tabs, so Cards is 10 and
// Build is 11.
enum NewRideWidget : uint8_t { Frame, Caption, Close, Panel, Tab0, Cards = 10, Build = 11 };
const Widget Widgets[] = {
    {WidgetFrame, Colour, 0, W - 1, 0, H - 1, WidgetContentNone, WidgetTooltipNone},
    {WidgetCaption, Colour, 1, W - 2, 1, 14, StringNewRideTitle, TipCaption},
    {WidgetCloseBox, Colour, W - 13, W - 3, 2, 13, StringCloseGlyph, TipCloseWindow},
    {WidgetFrame, Colour, 0, W - 1, 43, H - 1, WidgetContentNone, WidgetTooltipNone},
    {WidgetTab, Colour, 3, 33, 17, 43, TabImage, RideCategoryTooltipFirst + 0},
    {WidgetTab, Colour, 34, 64, 17, 43, TabImage, RideCategoryTooltipFirst + 1},
    {WidgetTab, Colour, 65, 95, 17, 43, TabImage, RideCategoryTooltipFirst + 2},
    {WidgetTab, Colour, 96, 126, 17, 43, TabImage, RideCategoryTooltipFirst + 3},
    {WidgetTab, Colour, 127, 157, 17, 43, TabImage, RideCategoryTooltipFirst + 4},
    {WidgetTab, Colour, 158, 188, 17, 43, TabImage, RideCategoryTooltipFirst + 5},
    {WidgetScrollView, Colour, 3, 436, 46, 191, ScrollContentHorizontal, WidgetTooltipNone},
    {WidgetTextButton, Colour, 330, 436, 329, 342, StringBuildThis, TipBuildThis},
    {WidgetListEnd, 0, 0, 0, 0, 0, 0, 0},
};
// The card row's tooltip follows the card under the pointer.
Widget sWidgets[std::size(Widgets)];
// One bit per widget index: the close box, the six tabs (0x3F shifted to bits 4 to 9) and the
// build button. The card scroll is not in the set.
constexpr uint32_t Enabled = (1u << Close) | (0x3Fu << Tab0) | (1u << Build);

// The current tab's row: types[0..count) in display order. count bounds every card lookup.
struct CardRow {
    uint8_t types[RideTypeCount];
    int count;
};
CardRow sRow;
uint8_t sHovered = TypeNone;  // the card under the pointer

// Invented types are one bit each in the park's research bitmap: type 10 is bit 2 of byte 1. A
// type out of range counts as not invented.
bool Invented(uint8_t type) {
    return type < RideTypeCount && (gGameState.park.researchInventedRideTypes[type / 8] & (1u << (type % 8)));
}
bool VehicleInvented(uint8_t vehicle) {
    return vehicle < VehicleTypeCount && (gGameState.park.researchInventedVehicles[vehicle / 8] & (1u << (vehicle % 8)));
}

// The invented types of the current tab in display order; the tab keeps its
// highlighted type only while it is among them.
void RowBuild() {
    sRow.count = 0;
    // The display order stops at its first 0xFF or after RideTypeCount entries. Types out of range
    // or in another tab are skipped.
    for (int i = 0; i < RideTypeCount && RideTypeDisplayOrder[i] != 0xFF; ++i) {
        const uint8_t type = RideTypeDisplayOrder[i];
        if (type < RideTypeCount && RideTypeInfoTable[type].newRideTab == gNewRideTab && Invented(type))
            sRow.types[sRow.count++] = type;
    }
    // This is a reference, so the fallback below rewrites the tab's stored highlight.
    uint8_t& chosen = gNewRideHighlighted[gNewRideTab % TabCount];
    // If the tab held a type that is no longer in the row, the first card's type becomes
    // highlighted. An empty row leaves TypeNone.
    if (std::find(sRow.types, sRow.types + sRow.count, chosen) == sRow.types + sRow.count)
        chosen = sRow.count > 0 ? sRow.types[0] : TypeNone;
    // The old hover belonged to the previous row. Clearing it makes Shown fall back to the
    // highlight.
    sHovered = TypeNone;
}

uint8_t Highlighted() { return gNewRideHighlighted[gNewRideTab % TabCount]; }
// What the information panel describes: the card under the pointer, else the highlighted one.
uint8_t Shown() { return sHovered != TypeNone ? sHovered : Highlighted(); }

void ScrollToHighlighted(Window& w) {
    // Finds the highlighted card's index, which equals count when the type is absent (for example
    // TypeNone); then no scroll happens. Otherwise the card's left edge, at * 122, is scrolled to.
    const int at = static_cast<int>(std::find(sRow.types, sRow.types + sRow.count, Highlighted()) - sRow.types);
    if (at < sRow.count) WindowScrollTo(w, Cards, 0, at * CardWidth, 0);
}

// Draws in the scroll's own coordinates: card i spans i*122 to i*122+121, so card 2 starts at 244.
void CardsDraw(const DrawTarget& t) {
    for (int i = 0; i < sRow.count; ++i) {
        const int16_t x = static_cast<int16_t>(i * CardWidth);
        // The highlighted card draws as an inset box, with its preview shifted one pixel right and
        // down.
        const bool pressed = sRow.types[i] == Highlighted();
        InterfaceDrawBox(x, x + CardWidth - 1, 0, CardHeight + 7, Colour, pressed ? BoxFlagInset : 0, t);
        DrawImage(t, ImageRidePreviewFirst + sRow.types[i], x + (CardWidth - (int)ImageRidePreviewWidth) / 2 + pressed,
                  3 + pressed);
        TextDrawCentredClipped(t, RideTypeNameFirst + sRow.types[i], TextArgsOf(nullptr, 0), TextColourBody,
                               x + CardWidth / 2, 3 + ImageRidePreviewHeight + 2, CardWidth - 6);
    }
}

void TabIconsDraw(const Window& w, const DrawTarget& t) {
    const uint16_t f = w.classVariables[VarFrame];
    for (int tab = 0; tab < TabCount; ++tab) {
        // Only the current tab animates. Its frame is the tick count divided by that tab's
        // TabIconTicks, wrapped to the frame count; with 3 ticks, tick 10 gives step 3. The other
        // tabs show frame 0.
        const uint32_t frame = tab == gNewRideTab ? (f / TabIconTicks[tab]) % ImageNewRideTabFrames : 0;
        const Widget& wd = w.widgets[Tab0 + tab];
        // Each tab's frames are consecutive images, ImageNewRideTabFrames apiece, drawn at the tab
        // widget's corner in screen coordinates.
        DrawImage(t, ImageNewRideTabFirst + tab * ImageNewRideTabFrames + frame, w.x + wd.left, w.y + wd.top);
    }
}

// Names joined by ", " after a line's heading, as one text.
struct NameList {
    char text[TextBufferSize];
    char* end;
    bool any;
    // The text starts with the formatted heading, and end points at its terminator so that names
    // append after it.
    explicit NameList(StringId heading) : any(false) { end = TextFormat(heading, nullptr, 0, text, sizeof text); }
    void Add(StringId name) {
        const size_t room = sizeof text - static_cast<size_t>(end - text);
        // The separator goes in only after a first name, and only while more than three bytes
        // remain; with less room, the next name is formatted straight on.
        if (any && room > 3) {
            *end++ = ',';
            *end++ = ' ';
            *end = 0;
        }
        // Each name formats into what is left of the buffer, and end moves to where TextFormat
        // stops.
        end = TextFormat(name, nullptr, 0, end, sizeof text - static_cast<size_t>(end - text));
        any = true;
    }
};

int32_t ListDraw(const DrawTarget& t, const NameList& list, int32_t x, int32_t y) {
    // Wraps the whole list at the panel width. The caller continues from the y it returns.
    return TextDrawWrappedLeftRaw(t, list.text, TextColourBody, x, y, InfoWidth);
}

void InformationDraw(const Window& w, const DrawTarget& t, uint8_t type) {
    const int32_t x = w.x + InfoLeft;
    int32_t y = w.y + InfoTop;
    const uint32_t flags = RideTypeFlagsGet(type);
    const uint16_t name = static_cast<uint16_t>(RideTypeNameFirst + type);
    TextDrawLeft(t, StringNewRideType, TextArgsOf(&name, 2), TextColourBody, x, y);
    y += LineHeight;
    const uint16_t description = static_cast<uint16_t>(RideTypeDescriptionFirst + type);
    // A type whose price entry names an item is described with the selling wording; any other type
    // gets the construction wording.
    const bool sells = RideTypePriceTable[type].item != PersonItemNone;
    y = TextDrawWrappedLeft(t, sells ? StringNewRideSells : StringNewRideConstruction, TextArgsOf(&description, 2),
                            TextColourBody, x, y, InfoWidth);
    NameList special(StringNewRideSpecialTrack);
    const uint32_t bits = gGameState.park.researchSpecialTrackBits[type];
    uint16_t last = StringIdNone;
    for (int bit = 0; bit < 32; ++bit) {
        const uint16_t id = SpecialTrackNameTable[bit];
        // Unnamed bits are skipped. last skips a name equal to the one added just before, so a run
        // of bits sharing a name lists it once.
        if (!(bits & (1u << bit)) || id == StringIdNone || id == last) continue;
        special.Add(id);
        last = id;
    }
    // The special track line appears only when at least one named piece is researched.
    if (special.any) y = ListDraw(t, special, x, y);
    for (int i = 0; i < RideTypeInformationLines; ++i) {
        const uint16_t value = RideTypeInformationTexts[type][i];
        // Zero marks a line the type does not have. Any other value fills line i's text.
        if (value == 0) continue;
        TextDrawLeft(t, static_cast<StringId>(StringNewRideInfoFirst + i), TextArgsOf(&value, 2), TextColourBody, x, y);
        y += LineHeight;
    }
    if (flags & RideTypeFlagCostFromSupports) {
        // The stored maximum support height is scaled by 4/3 for display: 60 shows as 80.
        const uint16_t height = static_cast<uint16_t>(RideTypeInfoTable[type].maxSupportHeight * 4 / 3);
        TextDrawLeft(t, StringNewRideMaxHeight, TextArgsOf(&height, 2), TextColourBody, x, y);
        y += LineHeight;
    }
    // Types flagged as having no vehicles get no vehicle line. Other types draw the heading even
    // when no vehicle is invented.
    if (!(flags & RideTypeFlagNoVehicles)) {
        NameList vehicles(StringNewRideVehicles);
        // The list ends at RideListEnd or after RideVehicleListSize entries. Only invented
        // vehicles are named.
        for (const uint8_t* v = RideTypeVehicleLists[type]; v < RideTypeVehicleLists[type] + RideVehicleListSize && *v != RideListEnd; ++v)
            if (VehicleInvented(*v)) vehicles.Add(static_cast<StringId>(VehicleTypeNameFirst + *v));
        y = ListDraw(t, vehicles, x, y);
    }
    const int32_t cost = NewRideApproximateCost(type);
    TextDrawLeft(t, (flags & RideTypeFlagFlatRide) ? StringNewRideCostFlat : StringNewRideCost, TextArgsOf(&cost, 4),
                 TextColourBody, x, y);
}

void Paint(Window& w, const DrawTarget* t, int scrollIndex) {
    // The pressed tab is set on every paint call, including one with no target, before anything is
    // drawn.
    w.pressedWidgets = 1u << (Tab0 + gNewRideTab % TabCount);
    if (!t) return;
    // A non-negative scrollIndex means this call paints the card scroll's content, not the window
    // body.
    if (scrollIndex >= 0) {
        CardsDraw(*t);
        return;
    }
    WindowDrawWidgets(w, *t);
    TabIconsDraw(w, *t);
    // The panel describes the hovered card, else the highlighted one; with neither, it stays
    // empty.
    if (Shown() != TypeNone) InformationDraw(w, *t, Shown());
}

void BuildChosen(Window& w) {
    const uint8_t type = Highlighted();
    if (type == TypeNone) return;
    // The window closes before the next one opens. A type with track designs opens the designs
    // list; any other type creates a ride directly.
    WindowClose(w);
    if (TrackDesignListBuild(type) > 0) TrackDesignListWindowOpen(type);
    else RideCreateFromWindow(type);
}

void HoverSet(Window& w, uint8_t type) {
    // Only an actual change retargets the card tooltip, closes any open tooltip so the new name
    // can show, and repaints.
    if (type == sHovered) return;
    sHovered = type;
    sWidgets[Cards].tooltip = type == TypeNone ? WidgetTooltipNone : static_cast<uint16_t>(RideTypeNameFirst + type);
    TooltipClose();
    WindowInvalidate(&w);
}

// Tests the pointer in screen coordinates. The hover is otherwise changed only by mouse-over on
// the cards, so Update uses this test to clear it once the pointer leaves.
bool PointerOverCards(const Window& w) {
    const Widget& c = sWidgets[Cards];
    return gPointerX >= w.x + c.left && gPointerX <= w.x + c.right && gPointerY >= w.y + c.top && gPointerY <= w.y + c.bottom;
}

int32_t Event(Window& w, uint8_t event, WindowEventArgs& a) {
    switch (event) {
    case WindowEventMouseUp:
        if (a.widget == Close) WindowClose(w);
        else if (a.widget == Build) BuildChosen(w);
        break;
    case WindowEventMouseDown:
        // Only a press on a tab other than the current one switches tabs. The icon counter then
        // restarts and the row is rebuilt for the new tab.
        if (a.widget >= Tab0 && a.widget < Tab0 + TabCount && a.widget - Tab0 != gNewRideTab) {
            gNewRideTab = static_cast<uint8_t>(a.widget - Tab0);
            w.classVariables[VarFrame] = 0;
            RowBuild();
            // The new row has its own width and highlighted card: refit the bar and scroll to that card.
            w.scrollAreas[0].horizontalOffset = 0;
            WindowUpdateScrollSizes(w);
            ScrollToHighlighted(w);
            WindowInvalidate(&w);
        }
        break;
    case WindowEventGetScrollSize:
        // The scroll content is exactly as wide as the row: 5 cards give 610.
        a.width = sRow.count * CardWidth;
        break;
    case WindowEventScrollMouseDown: {
        // a.x is in content coordinates, so dividing by the card width gives the card. Clicks past
        // the last card are ignored.
        const int card = a.x / CardWidth;
        if (card < 0 || card >= sRow.count) break;
        gNewRideHighlighted[gNewRideTab % TabCount] = sRow.types[card];
        SoundPlayPanned(SoundClickDown, w.x + w.width / 2);
        WindowInvalidate(&w);
        break;
    }
    case WindowEventScrollMouseOver: {
        const int card = a.x / CardWidth;
        // Pointing past the last card clears the hover.
        HoverSet(w, card >= 0 && card < sRow.count ? sRow.types[card] : TypeNone);
        break;
    }
    case WindowEventUpdate:
        if (sHovered != TypeNone && !PointerOverCards(w)) HoverSet(w, TypeNone);
        break;
    case WindowEventTick:
        // The counter drives the current tab's animation, and only that tab's widget is repainted
        // each tick.
        ++w.classVariables[VarFrame];
        WindowInvalidateWidget(w, Tab0 + gNewRideTab % TabCount);
        break;
    default:
        break;
    }
    return 0;
}

}  // namespace

void NewRideWindowReset() {
    gNewRideTab = 0;
    // memset fills each byte with 0xFF, which equals TypeNone, because the array holds bytes.
    std::memset(gNewRideHighlighted, TypeNone, sizeof gNewRideHighlighted);
    gRideListInformationType = 0;
}

void NewRideWindowOpen() {
    Window* w = WindowBringToFrontByClass(WindowClassNewRide, 0);
    // An open window is only brought forward and refreshed. Only a new window gets the widget
    // copy, the enabled set, a first row and its scroll widgets.
    if (w == nullptr) {
        w = WindowCreateAutoPlaced(W, H, WindowClassNewRide, Event, Paint);
        if (w == nullptr) return;
        // The widgets are copied so that HoverSet can change the card tooltip without touching the
        // constant table.
        std::copy(std::begin(Widgets), std::end(Widgets), sWidgets);
        w->widgets = sWidgets;
        w->enabledWidgets = Enabled;
        RowBuild();
        WindowInitScrollWidgets(*w);
    }
    // The row is rebuilt on every open, so a reused window picks up newly invented types and any
    // tab set by NewRideWindowShowRideType.
    RowBuild();
    // The scroll bar must know the new row's width, or the scroll stops short.
    WindowUpdateScrollSizes(*w);
    ScrollToHighlighted(*w);
    WindowInvalidate(w);
}

int32_t NewRideApproximateCost(uint8_t type) {
    if (type >= RideTypeCount) return 0;
    const uint8_t piece = static_cast<uint8_t>(RideTypeTrackPreviewTable[type].firstPiece);
    if (piece >= TrackElementTypeCount) return 0;
    // The quote multiplies the type's price factor by its first preview piece's price. For
    // example, a factor of 0x10000 times 40 is shifted down to 40, halved to 20, times 10 gives
    // 200, and with 4 pieces the quote is 800. Out-of-range types or pieces quote 0.
    const int64_t price = static_cast<int64_t>(RideTypeTrackPriceTable[type].piece) * TrackElementPriceTable[piece];
    return static_cast<int32_t>(((price >> 16) >> 1) * 10 * RideTypeInfoTable[type].costPieces);
}

void NewRideWindowShowRideType(uint8_t type) {
    if (type >= RideTypeCount) return;
    // The type's own tab becomes current and its slot takes the type. The open then rebuilds the
    // row, which keeps the type only if it is invented.
    gNewRideTab = static_cast<uint8_t>(RideTypeInfoTable[type].newRideTab % TabCount);
    gNewRideHighlighted[gNewRideTab] = type;
    NewRideWindowOpen();
}
