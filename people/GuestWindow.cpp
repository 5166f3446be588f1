// Opening a person's window, and the guest window: the view with tracking,
// locate, rename and pick-up; needs, statistics, money, thoughts and items.
#include "people/Guest.h"
#include "people/Person.h"
#include "people/PersonWindow.h"
#include "engine/GameCommand.h"
#include "engine/GameFlags.h"
#include "engine/GameState.h"
#include "engine/SpriteStore.h"
#include "render/DrawImage.h"
#include "render/FormatArgs.h"
#include "render/ImageData.h"
#include "render/ImageIds.h"
#include "ui/ScreenRefresh.h"
#include "engine/StringIds.h"
#include "render/Text.h"
#include "rides/Ride.h"
#include "engine/RideRecord.h"
#include "rides/Vehicle.h"
#include "engine/TileQueries.h"
#include "ui/MouseInput.h"
#include "ui/MainWindows.h"
#include "ui/TextInput.h"
#include "render/Viewport.h"
#include "ui/ViewportWindow.h"
#include "ui/Widget.h"
#include "ui/Window.h"
#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

// W and H are the window size and C is the colour index of its widgets. A person whose x equals
// OffMap is not placed on the map, as ViewTarget tests.
constexpr int16_t W = 194, H = 158;
constexpr uint8_t C = 1;
constexpr uint8_t TextColourBody = 0;
constexpr uint32_t TabImage = ImageIdRemap | ImageIdPrimaryColour(C) | ImageWindowTab;
constexpr int16_t OffMap = static_cast<int16_t>(0x8000);

// A page's tab is widget Tab0 + page. The overview must be page 0 to agree with the shared person
// window code.
enum GuestPage : uint8_t { PageOverview, PageNeeds, PageStats, PageMoney, PageThoughts, PageItems };
static_assert(PageOverview == PersonWindowPageOverview);
constexpr int PageCount = 6;
// The frame, caption, close box, panel and six tabs come first, always in this order; page widgets
// start at PageFirst.
enum Common : uint8_t { Frame, Caption, Close, Panel, Tab0, PageFirst = Tab0 + PageCount };
static_assert(Close == PersonWindowWidgetClose);
// These indices are valid only while the overview's widgets are built, and they follow
// OverviewWidgets' order.
enum OverviewWidget : uint8_t { ThoughtLine = PageFirst, View, Status, Tracking, Locate, Rename, PickUp };

// Copied in order to PageFirst onward, so the order must match the OverviewWidget enum.
const Widget OverviewWidgets[] = {
    {WidgetLabel, C, 5, 162, 49, 60, WidgetContentNone, WidgetTooltipNone},
    {WidgetViewport, C, 5, 162, 61, 142, WidgetContentNone, WidgetTooltipNone},
    {WidgetLabel, C, 5, 162, 144, 154, WidgetContentNone, WidgetTooltipNone},
    {WidgetImageButton, C, 167, 190, 117, 140, ImageButtonGuestTrack, TipGuestTracking},
    {WidgetImageButton, C, 167, 190, 93, 116, ImageButtonRideLocate, TipLocate},
    {WidgetImageButton, C, 167, 190, 69, 92, ImageButtonRideName, TipNamePerson},
    {WidgetImageButton, C, 167, 190, 45, 68, ImageButtonPersonPickup, TipPickUpPerson},
};
// Leaves room for the seven overview widgets and the list end.
constexpr int WidgetMax = PageFirst + 8;
// Each window's widget list lives in the row that matches its position in gWindows.
Widget sWidgets[WindowCount][WidgetMax];

// The window's number is the sprite index. Returns null when that sprite is gone, is not a person,
// or is not a guest.
Person* GuestOf(const Window& w) {
    Sprite* s = SpriteGet(w.number);
    Person* p = s ? SpriteAsPerson(*s) : nullptr;
    return p && p->personKind == PersonKindGuest ? p : nullptr;
}

// Rebuilds the whole widget list for the current page and sets the enabled, pressed and disabled
// bits to match.
void WidgetsBuild(Window& w, const Person& p) {
    Widget* out = sWidgets[&w - gWindows];
    out[Frame] = {WidgetFrame, C, 0, W - 1, 0, H - 1, WidgetContentNone, WidgetTooltipNone};
    out[Caption] = {WidgetCaption, C, 1, W - 2, 1, 14, StringJustText, TipCaption};
    out[Close] = {WidgetCloseBox, C, W - 13, W - 3, 2, 13, StringCloseGlyph, TipCloseWindow};
    out[Panel] = {WidgetFrame, C, 0, W - 1, 43, H - 1, WidgetContentNone, WidgetTooltipNone};
    for (int i = 0; i < PageCount; ++i) {
        const int16_t x = static_cast<int16_t>(4 + 31 * i);
        // Tabs sit 31 units apart from x = 4. Tab 0 takes TipGuestTabFirst and tab i > 0 takes
        // TipGuestTabFirst + 1 + i, so tab 1 gets +2 and TipGuestTabFirst + 1 is never used.
        const uint16_t tip = static_cast<uint16_t>(i == 0 ? TipGuestTabFirst : TipGuestTabFirst + 1 + i);
        out[Tab0 + i] = {WidgetTab, C, x, static_cast<int16_t>(x + 30), 17, 43, TabImage, tip};
    }
    int n = PageFirst;
    const int page = w.classVariables[PersonVarPage];
    // The close box and all six tabs (0x3F) are always enabled; the four overview buttons are
    // enabled only on that page.
    uint32_t enabled = (1u << Close) | (0x3Fu << Tab0);
    if (page == PageOverview) {
        for (const Widget& wd : OverviewWidgets) out[n++] = wd;
        enabled |= (1u << Tracking) | (1u << Locate) | (1u << Rename) | (1u << PickUp);
    }
    out[n] = {WidgetListEnd, 0, 0, 0, 0, 0, 0, 0};
    w.widgets = out;
    w.enabledWidgets = enabled;
    // Clears every tab's pressed bit, then presses the current page's tab.
    uint32_t pressed = (w.pressedWidgets & ~(0x3Fu << Tab0)) | (1u << (Tab0 + page));
    // The tracking button shows as pressed exactly when the guest has PersonFlagTracked.
    if (page == PageOverview)
        pressed = (p.personFlags & PersonFlagTracked) ? pressed | (1u << Tracking) : pressed & ~(1u << Tracking);
    w.pressedWidgets = pressed;
    w.disabledWidgets = page == PageOverview && !PersonCanBePickedUp(p) ? 1u << PickUp : 0;
}

// What the view shows: the guest, the car it rides in, or the ride's overview
// tile when it is inside a ride without trains; nothing while carried.
bool ViewTarget(const Person& p, ViewportFocus& f) {
    f = {SpriteIndexNone, 0, 0, 0, 0};
    if (p.state == PersonStatePickedUp) return false;
    // A guest leaving a ride while still off the map is treated as riding, so the view follows its
    // car or ride.
    const bool riding = p.state == PersonStateOnRide || p.state == PersonStateInRideArea ||
                        (p.state == PersonStateLeavingRide && p.x == OffMap);
    if (!riding && p.x != OffMap) {
        f.sprite = p.index;
        return true;
    }
    const Ride* ride = RideGet(p.currentRide);
    if (!ride) return false;
    // Finds the guest's car by following currentCar links from its train's head. A broken chain
    // falls through to the overview tile.
    if (riding && (ride->flags & RideFlagTrainsExist) && p.currentTrain < RideTrainSlotCount) {
        uint16_t car = ride->trainHeads[p.currentTrain];
        for (int i = 0; i < p.currentCar && car != SpriteIndexNone; ++i) {
            car = VehicleNextCarGet(car);
        }
        if (car != SpriteIndexNone && SpriteGet(car)) {
            f.sprite = car;
            return true;
        }
    }
    if (ride->overviewTile == RideTileNone) return false;
    // The low byte of the tile is x and the high byte is y, each taken to the tile's centre. For
    // example, 0x0305 gives x = 5 * 32 + 16 = 176 and y = 3 * 32 + 16 = 112, with z 32 above the
    // land.
    const int32_t x = (ride->overviewTile & 0xFF) * 32 + 16, y = (ride->overviewTile >> 8) * 32 + 16;
    f.x = static_cast<int16_t>(x);
    f.y = static_cast<int16_t>(y);
    f.z = static_cast<int16_t>(MapGetLandHeight(x, y).land + 32);
    return true;
}

// Keeps the existing viewport while its kind and target are unchanged; a sprite target matches on
// the sprite alone. Otherwise it recreates the viewport inside the View widget, inset by one unit,
// and records the target. A failed create leaves no view, and the next call tries again.
void ViewCheck(Window& w, const Person& p) {
    ViewportFocus f;
    if (w.classVariables[PersonVarPage] != PageOverview || !ViewTarget(p, f)) {
        PersonWindowViewDrop(w);
        return;
    }
    const uint16_t kind = f.sprite != SpriteIndexNone ? PersonViewKindSprite : PersonViewKindPoint;
    uint16_t* v = w.classVariables;
    if (w.viewport && v[PersonVarViewKind] == kind && v[PersonVarViewSprite] == f.sprite &&
        (kind == PersonViewKindSprite || (v[PersonVarViewX] == uint16_t(f.x) && v[PersonVarViewY] == uint16_t(f.y))))
        return;
    PersonWindowViewDrop(w);
    const Widget& vw = w.widgets[View];
    if (!ViewportCreate(w, static_cast<int16_t>(w.x + vw.left + 1), static_cast<int16_t>(w.y + vw.top + 1),
                        static_cast<uint16_t>(vw.right - vw.left - 1), static_cast<uint16_t>(vw.bottom - vw.top - 1), f))
        return;
    v[PersonVarViewKind] = kind;
    v[PersonVarViewSprite] = f.sprite;
    v[PersonVarViewX] = static_cast<uint16_t>(f.x);
    v[PersonVarViewY] = static_cast<uint16_t>(f.y);
    v[PersonVarViewZ] = static_cast<uint16_t>(f.z);
    WindowInvalidate(&w);  // the new view is drawn with the window
}

// Out-of-range pages are ignored. Resetting PersonVarFrame restarts the tab animations, and
// dropping the view lets ViewCheck create a fresh one for the overview.
void PageSet(Window& w, Person& p, int page) {
    if (page < 0 || page >= PageCount) return;
    w.classVariables[PersonVarPage] = static_cast<uint16_t>(page);
    w.classVariables[PersonVarFrame] = 0;
    w.pressedWidgets &= ~(0x3Fu << Tab0);
    PersonWindowViewDrop(w);
    WidgetsBuild(w, p);
    WindowInitScrollWidgets(w);
    WindowInvalidate(&w);
}

// The newest thought of age exactly 1 scrolls along the top line.
const Thought* ScrollingThought(Person& p) {
    // Thoughts are read in order. The first empty slot ends the list, so any slots after it are
    // never looked at.
    for (const Thought& t : PersonThoughtsGet(p)) {
        if (t.type == ThoughtNone) return nullptr;
        if (t.age == 1) return &t;
    }
    return nullptr;
}

void OverviewDraw(const Window& w, const DrawTarget& t, Person& p) {
    uint8_t args[12];
    const uint16_t status = PersonGetStatusText(p.index, args);
    const Widget& l = w.widgets[Status];
    // The status string takes its first 6 argument bytes and is centred in the Status widget,
    // clipped to its width.
    TextDrawCentredClipped(t, status, TextArgsOf(args, 6), TextColourBody, w.x + (l.left + l.right) / 2, w.y + l.top,
                           l.right - l.left);
    const Thought* thought = ScrollingThought(p);
    if (!thought) return;
    const Widget& tl = w.widgets[ThoughtLine];
    DrawTarget clip;
    if (!DrawTargetClip(t, w.x + tl.left, tl.right - tl.left, w.y + tl.top, tl.bottom - tl.top, clip)) return;
    std::memset(args, 0, sizeof args);
    const uint16_t text = ThoughtTextGet(*thought, args);
    // Starts at the line's width minus the scroll value, which Tick raises by 2 per tick, so the
    // thought enters from the right and moves left.
    TextDrawLeft(clip, text, TextArgsOf(args, sizeof args), TextColourBody,
                 (tl.right - tl.left) - w.classVariables[PersonVarThoughtScroll], 0);
}

// One need bar: an inset box, filled over v of 256, flashing when it warns.
void BarDraw(const DrawTarget& t, int32_t x, int32_t y, int v, bool warn, uint8_t colour) {
    InterfaceDrawBox(x, x + 121, y, y + 8, C, BoxFlagInset, t);
    const int fill = v * 118 / 256;
    if (fill <= 2) return;
    if (warn && !gPauseFlags && (gGameState.scenarioTicks & 8)) return;
    InterfaceDrawBox(x + 2, x + 2 + fill, y + 1, y + 7, colour, BoxFlagFillOnly, t);
}

void NeedsDraw(const Window& w, const DrawTarget& t, const Person& p) {
    const int32_t x = w.x + w.widgets[Panel].left + 4;
    int32_t y = w.y + w.widgets[Panel].top + 4;
    // Each stat becomes a fill out of 256. Energy 128 gives (96 * 85) / 32 = 255, and its warning
    // uses the value before the floor of 10.
    const int happiness = std::max<int>(p.happiness, 10);
    int energy = (p.energy - 32) * 85 / 32;
    const bool energyWarn = energy < 50;
    energy = std::max(energy, 10);
    // Hunger and thirst are shown reversed: 32 or less gives a full 255, and 190 or more gives 255
    // - 158 * 51 / 32 = 4.
    const auto eat = [](int v) { return 255 - std::max(std::min(v, 190) - 32, 0) * 51 / 32; };
    const int hunger = eat(p.hunger), thirst = eat(p.thirst);
    // Nausea 255 gives 223 * 36 / 32 = 250. Bathroom is capped at 210, which gives 178 * 45 / 32 =
    // 250.
    const int nausea = std::max(p.nausea - 32, 0) * 36 / 32;
    const int bathroom = std::max(std::min<int>(p.bathroom, 210) - 32, 0) * 45 / 32;
    const struct {
        StringId label;
        int v;
        bool warn;
        uint8_t colour;
    } bars[] = {
        {StringGuestHappiness, happiness, happiness < 50, 11}, {StringGuestEnergy, energy, energyWarn, 11},
        {StringGuestHunger, hunger, hunger > 170, 24},         {StringGuestThirst, thirst, thirst > 170, 24},
        {StringGuestNausea, nausea, nausea > 120, 24},         {StringGuestBathroom, bathroom, bathroom > 160, 24},
    };
    for (const auto& b : bars) {
        TextDrawLeft(t, b.label, TextArgsOf(nullptr, 0), TextColourBody, x, y);
        BarDraw(t, x + 60, y, b.v, b.warn, b.colour);
        y += 10;
    }
    y += 4;
    InterfaceDrawBox(x, x + 181, y, y + 1, C, BoxFlagInset, t);
    y += 4;
    TextDrawLeft(t, StringPreferredRide, TextArgsOf(nullptr, 0), TextColourBody, x, y);
    y += 10;
    // With a low nibble of 0, the text says below the high nibble. With a high nibble of 15, it
    // says above the low one. Any other pair shows the range between low and high.
    const uint16_t lo = p.intensityPreference & 0x0F, hi = p.intensityPreference >> 4;
    uint16_t args[2] = {hi, 0};
    StringId text = StringIntensityBelow;
    if (lo != 0 && hi == 15) {
        text = StringIntensityAbove;
        args[0] = lo;
    } else if (lo != 0) {
        text = StringIntensityBetween;
        args[0] = lo;
        args[1] = hi;
    }
    TextDrawLeft(t, text, TextArgsOf(args, sizeof args), TextColourBody, x + 4, y);
    y += 10;
    // Only the low two bits of nauseaTolerance pick the text.
    const uint16_t tolerance = static_cast<uint16_t>(StringToleranceFirst + (p.nauseaTolerance & 3));
    TextDrawLeft(t, StringNauseaTolerance, TextArgsOf(&tolerance, 2), TextColourBody, x + 4, y);
}

void StatsDraw(const Window& w, const DrawTarget& t, const Person& p) {
    // A parkEntryTime of all ones leaves the page blank.
    if (p.parkEntryTime == 0xFFFFFFFFu) return;
    const int32_t x = w.x + w.widgets[Panel].left + 4;
    int32_t y = w.y + w.widgets[Panel].top + 14;
    const uint16_t rides = p.ridesCount;
    // The ride count uses the fourth string after StringItemsEaten. Food, drinks and souvenirs use
    // the first three, each 10 units further down.
    TextDrawLeft(t, StringItemsEaten + 3, TextArgsOf(&rides, 2), TextColourBody, x, y);
    const uint16_t counts[3] = {p.foodBought, p.drinksBought, p.souvenirsBought};
    for (int i = 0; i < 3; ++i)
        TextDrawLeft(t, StringItemsEaten + i, TextArgsOf(&counts[i], 2), TextColourBody, x, y += 10);
    // Counts 2048 ticks as a minute; Tick redraws this page at each 2048-tick mark of the guest's
    // time in the park.
    const uint16_t minutes = static_cast<uint16_t>((gGameState.scenarioTicks - p.parkEntryTime) / 2048);
    TextDrawLeft(t, StringTimeInPark, TextArgsOf(&minutes, 2), TextColourBody, x, y += 20);
}

void MoneyDraw(const Window& w, const DrawTarget& t, const Person& p) {
    const int32_t x = w.x + w.widgets[Panel].left + 4;
    int32_t y = w.y + w.widgets[Panel].top + 14;
    TextDrawLeft(t, StringCashInPocket, TextArgsOf(&p.cash, 4), TextColourBody, x, y);
    TextDrawLeft(t, StringCashSpent, TextArgsOf(&p.cashSpent, 4), TextColourBody, x, y += 10);
    y += 12;
    InterfaceDrawBox(x, x + 181, y, y + 1, C, BoxFlagInset, t);
    y += 4;
    // The four spending fields are widened to 32 bits because each string reads a 4-byte argument.
    const uint16_t spent[4] = {p.spentOnEntry, p.spentOnRides, p.spentOnFood, p.spentOnShops};
    for (int i = 0; i < 4; ++i, y += 10) {
        const int32_t money = spent[i];
        TextDrawLeft(t, StringSpentFirst + i, TextArgsOf(&money, 4), TextColourBody, x, y);
    }
}

// Lists thoughts with an age above 0, each wrapped to W - 8 and moved down by its drawn height. It
// stops at the first empty slot or when fewer than 32 units remain above the panel's bottom.
void ThoughtsDraw(const Window& w, const DrawTarget& t, Person& p) {
    const int32_t x = w.x + w.widgets[Panel].left + 4;
    int32_t y = w.y + w.widgets[Panel].top + 4;
    const int32_t bottom = w.y + w.widgets[Panel].bottom;
    TextDrawLeft(t, StringIdFootpathAdditionFirst /* "Recent thoughts:" */, TextArgsOf(nullptr, 0), TextColourBody, x, y);
    y += 10;
    for (const Thought& th : PersonThoughtsGet(p)) {
        if (th.type == ThoughtNone) break;
        if (th.age == 0) continue;
        if (y + 32 > bottom) break;
        uint8_t args[12] = {};
        const uint16_t text = ThoughtTextGet(th, args);
        y += TextDrawWrappedLeft(t, text, TextArgsOf(args, sizeof args), TextColourBody, x, y, W - 8);
    }
}

// The text of a carried item: its name with the park, ride or coupon it names.
StringId ItemText(const Person& p, int item, uint8_t* args) {
    // The park's name fills the arguments by default. A photo names its ride, and a coupon of type
    // 1 names a ride while type 3 names an item.
    const ParkRecord& park = gGameState.park;
    FormatArgsWriter(args, 6).U16(park.name).U32(park.nameArgs);
    const auto rideArgs = [&](uint8_t rideIndex) {
        if (const Ride* r = RideGet(rideIndex)) {
            FormatArgsWriter(args, 6).U16(r->name).U32(r->nameArguments);
        }
    };
    if (item == PersonItemOnRidePhoto) rideArgs(p.photoRide);
    // Items other than coupons map one-to-one onto strings after StringItemTextFirst. Coupons pick
    // their string by the low two bits of couponType.
    if (item != PersonItemCoupon) return static_cast<StringId>(StringItemTextFirst + item);
    const uint8_t type = p.couponType & 3;
    if (type == 1) rideArgs(p.couponSubject);
    if (type == 3) {
        FormatArgsWriter(args, 6).U16(static_cast<uint16_t>(ItemNameFirst + p.couponSubject));
    }
    return static_cast<StringId>(StringCouponFirst + type);
}

// Lists at most 8 of the 16 item bits, lowest first. Each line passes 12 argument bytes: the
// 4-byte icon, the item's string, and 6 bytes of that string's own arguments.
void ItemsDraw(const Window& w, const DrawTarget& t, const Person& p) {
    const int32_t x = w.x + w.widgets[Panel].left + 4;
    int32_t y = w.y + w.widgets[Panel].top + 2;
    TextDrawLeft(t, StringCarrying, TextArgsOf(nullptr, 0), TextColourBody, x, y);
    y += 10;
    int lines = 0;
    for (int item = 0; item < 16 && lines < 8; ++item) {
        if (!(p.items & (1u << item))) continue;
        uint8_t args[16] = {};
        uint8_t inner[8] = {};
        const StringId text = ItemText(p, item, inner);
        FormatArgsWriter(args).U32(ImageItemIconFirst + static_cast<uint32_t>(item)).U16(text).Bytes(inner, 6);
        y += TextDrawWrappedLeft(t, StringCarriedItem, TextArgsOf(args, 12), TextColourBody, x, y, W - 8);
        ++lines;
    }
    if (lines == 0) TextDrawLeft(t, StringCarryingNothing, TextArgsOf(nullptr, 0), TextColourBody, x, y);
}

// The needs tab shows the guest's face, the sick and angry faces in motion
// while their page is open.
uint32_t NeedsTabImage(const Person& p, bool selected, uint16_t f) {
    // Unselected, the tab shows the still face. Selected, the sick and angry faces step through
    // their frames: the very sick face every 4 window frames, the others every 8.
    const uint32_t face = PersonGetFaceImage(SpriteOf(p)).large;
    if (!selected) return face;
    if (face == ImageFaceLargeVerySick) return face + (f / 4) % ImageFaceLargeVerySickFrames;
    if (face == ImageFaceLargeSicker) return face + (f / 8) % ImageFaceLargeSickerFrames;
    if (face == ImageFaceLargeAngry) return face + (f / 8) % ImageFaceLargeAngryFrames;
    return face;
}

// The selected tab animates from PersonVarFrame at its own rate, and unselected tabs show their
// first image. The items icon never moves.
void TabIconsDraw(const Window& w, const DrawTarget& t, const Person& p) {
    const int page = w.classVariables[PersonVarPage];
    const uint16_t f = w.classVariables[PersonVarFrame];
    for (int i = 0; i < PageCount; ++i) {
        const bool selected = i == page;
        uint32_t image = 0;
        switch (i) {
        case PageOverview: image = ImageTabIconView + (selected ? 1 + (f / 16) % ImageTabIconViewFrames : 0); break;
        case PageNeeds: image = NeedsTabImage(p, selected, f); break;
        case PageStats: image = ImageTabIconStatistics + (selected ? (f / 4) % ImageTabIconStatisticsFrames : 0); break;
        case PageMoney: image = ImageTabIconMoney + (selected ? (f / 2) % ImageTabIconMoneyFrames : 0); break;
        case PageThoughts: image = ImageTabIconThoughts + (selected ? (f / 2) % ImageTabIconThoughtsFrames : 0); break;
        default: image = ImageTabIconItems; break;
        }
        const Widget& tab = w.widgets[Tab0 + i];
        DrawImage(t, image, w.x + tab.left, w.y + tab.top);
    }
}

// Declared ahead because Kind takes these handlers, while Paint and Event themselves use Kind.
void Paint(Window& w, const DrawTarget* t, int);
void Events(Window& w, uint8_t event, WindowEventArgs& a, Person& p);
int32_t Event(Window& w, uint8_t event, WindowEventArgs& a);
const PersonWindowKind Kind{W, H, Event, Paint, GuestOf, Events, WidgetsBuild, ViewCheck, TabIconsDraw, PickUp, Rename, true};

void Paint(Window& w, const DrawTarget* t, int) {
    // The shared painter draws the window's common parts and returns the guest, or null when there
    // is none to draw.
    Person* p = PersonWindowPaintFrame(w, t, Kind);
    if (!p) return;
    switch (w.classVariables[PersonVarPage]) {
    case PageOverview: OverviewDraw(w, *t, *p); break;
    case PageNeeds: NeedsDraw(w, *t, *p); break;
    case PageStats: StatsDraw(w, *t, *p); break;
    case PageMoney: MoneyDraw(w, *t, *p); break;
    case PageThoughts: ThoughtsDraw(w, *t, *p); break;
    case PageItems: ItemsDraw(w, *t, *p); break;
    default: break;
    }
}

void Tick(Window& w, Person& p) {
    uint16_t* v = w.classVariables;
    // PersonVarFrame drives the tab animations and goes back to 0 on each page change.
    v[PersonVarFrame]++;
    const int page = v[PersonVarPage];
    if (page == PageOverview) {
        // The thought line scrolls only while a thought of age 1 exists, and starts again from 0
        // once there is none.
        v[PersonVarThoughtScroll] = ScrollingThought(p) ? static_cast<uint16_t>(v[PersonVarThoughtScroll] + 2) : 0;
        WindowInvalidateWidget(w, ThoughtLine);
        WindowInvalidateWidget(w, Status);
    } else if (page == PageNeeds) {
        // The needs page is redrawn every tick anyway, so the happiness redraw flag is just
        // cleared.
        p.redrawFlags &= static_cast<uint8_t>(~PersonRedrawHappiness);
        WindowInvalidate(&w);
    } else if (page == PageStats) {
        if (((gGameState.scenarioTicks - p.parkEntryTime) & 2047) == 0) WindowInvalidate(&w);
    } else if (page == PageThoughts || page == PageItems) {
        // These pages redraw only when the guest's matching redraw flag is taken. The money page
        // falls to the else and redraws every tick.
        if (PersonRedrawTake(p, page == PageThoughts ? PersonRedrawThoughts : PersonRedrawItems)) WindowInvalidate(&w);
    } else {
        WindowInvalidate(&w);
    }
    WindowInvalidateWidget(w, Tab0 + page);
}

// The events only this window handles.
void Events(Window& w, uint8_t event, WindowEventArgs& a, Person& p) {
    const int page = w.classVariables[PersonVarPage];
    switch (event) {
    case WindowEventMouseUp:
        if (a.widget >= Tab0 && a.widget < Tab0 + PageCount) {
            PageSet(w, p, a.widget - Tab0);
        } else if (page == PageOverview) {
            if (a.widget == PickUp) {
                PersonPickUpStart(w, PickUp, p);
            } else if (a.widget == Tracking) {
                p.personFlags ^= PersonFlagTracked;
                WindowInvalidate(&w);
            } else if (a.widget == Locate) {
                ViewportFocus f;
                if (ViewTarget(p, f))
                    if (Window* main = WindowFindByClass(WindowClassMainView, 0)) {
                        // A sprite target is turned into that sprite's present position, because
                        // the main view scrolls to a map point.
                        if (f.sprite != SpriteIndexNone)
                            if (const Sprite* s = SpriteGet(f.sprite)) f = {SpriteIndexNone, s->x, s->y, s->z, 0};
                        ViewportScrollToMapPosition(*main, f.x, f.y, f.z);
                    }
            } else if (a.widget == Rename) {
                PersonRenameStart(w, Rename, p);
            }
        }
        break;
    case WindowEventTick: Tick(w, p); break;
    default:
        break;
    }
}

// The shared handler is given Kind and calls back into Events for what only this window handles.
int32_t Event(Window& w, uint8_t event, WindowEventArgs& a) { return PersonWindowEvent(w, event, a, Kind); }

}  // namespace

void GuestWindowOpen(Person& p) { PersonWindowOpenAs(p, Kind); }

// Clears the first 24 bytes of the format arguments and puts the person's number at offset 16. The
// text input then opens with the current name string.
void PersonRenameStart(Window& w, int16_t widget, const Person& p) {
    std::memset(gFormatArgs, 0, 24);
    FormatArgsAt(16).U32(p.personNumber);
    TextInputStart(w, widget, StringGuestNameTitle, StringGuestNamePrompt, p.nameStringId);
}

// Null text changes nothing. The name is cut to 35 characters in a zeroed 36-byte buffer and sent
// as three 12-byte slices. The slices go out with steps 1, 2, then 0, so step 0 carries the last
// slice. The first failed command stops the rest.
void PersonNameEntered(const Person& p, const char* text) {
    if (!text) return;
    char name[36] = {};
    std::strncpy(name, text, sizeof name - 1);
    gGameCommandErrorTitle = StringCantNameGuest;
    static const uint8_t steps[3] = {1, 2, 0};
    for (int i = 0; i < 3; ++i) {
        PersonSetNameParams params{steps[i], p.index, {}};
        std::memcpy(params.name, name + 12 * i, sizeof params.name);
        if (GameCommandExecute(GameCommandPersonSetName, GameCommandFlagApply, &params) == GameCommandFailure) return;
    }
}

// Staff get the staff window and every other person gets the guest window. A sprite that is not a
// person opens nothing.
void PersonWindowOpen(Sprite& sprite) {
    Person* p = SpriteAsPerson(sprite);
    if (!p) return;
    if (p->personKind == PersonKindStaff) StaffWindowOpen(*p);
    else GuestWindowOpen(*p);
}
