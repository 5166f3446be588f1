// The park window: the entrance with its view and the open and close
// switch, the rating and guest graphs, the entrance fee, statistics, the
// objective and the awards. It changes the park only through commands.
#include "render/MapSelection.h"
#include "engine/Date.h"
#include "engine/GameCommand.h"
#include "engine/GameState.h"
#include "engine/ScenarioIndex.h"
#include "engine/Settings.h"
#include "engine/SpriteStore.h"
#include "park/Award.h"
#include "park/Park.h"
#include "park/ParkCommands.h"
#include "world/PersonRecord.h"
#include "render/DrawImage.h"
#include "render/DrawLine.h"
#include "render/DrawRect.h"
#include "render/FormatArgs.h"
#include "render/ImageData.h"
#include "render/ImageIds.h"
#include "render/PaintPick.h"
#include "render/Screen.h"
#include "render/TextFormat.h"
#include "render/ViewportPaint.h"
#include "rides/Ride.h"
#include "ui/MouseInput.h"
#include <algorithm>
#include "ui/ScreenRefresh.h"
#include "engine/StringIds.h"
#include "render/Text.h"
#include "rides/RideTables.h"
#include "ui/TextInput.h"
#include "ui/Tool.h"
#include "render/Viewport.h"
#include "ui/ViewportWindow.h"
#include "ui/ScreenPick.h"
#include "ui/Widget.h"
#include "ui/Window.h"
#include "engine/TileQueries.h"
#include "world/Land.h"
#include "world/LandOwnership.h"
#include "world/Water.h"
#include <cstring>

namespace {

// Builds the park window: seven pages in one window, each with its own widget list and enabled
// mask, switched by PageSet, which also drops the view and restarts the tab animation. Class
// variables hold the page, the animation counters, the cached ride and staff counts and the view's
// last focus. ViewCheck compares that focus so the entrance view is rebuilt only when the entrance
// or the rotation changes. Painting runs Prepare first, which rewrites shared widget content and
// format arguments for the page. Clicks become park commands, text input or the land-buying tools.
constexpr uint8_t Colour = 1;
constexpr uint8_t TextColourBody = 0;
constexpr int16_t W = 230, H = 182;
// Must match the Page enum and the per-page arrays PageWidgets, PageEnabled and TabIcons.
constexpr int PageCount = 7;
enum Page { PageEntrance, PageRating, PageGuests, PagePrice, PageStats, PageObjective, PageAwards };
// Class variables.
enum { VarPage, VarFrame, VarGuestFrame, VarRides, VarStaff, VarViewX, VarViewY, VarViewZ, VarViewRotation };
// A count not yet taken; StatsDraw leaves out the line for it.
constexpr uint16_t CountUnknown = 0xFFFF;
// In VarViewX it means no view focus, so Locate does nothing.
constexpr uint16_t ViewNone = 0xFFFF;
constexpr uint32_t RemapFlag = 0x20000000;
constexpr size_t FeeArgsOffset = 6;  // where the fee text reads its amount
constexpr int RemapColourShift = 17;
// The window tab image, drawn with the window colour at the remap shift.
constexpr uint32_t TabImage = RemapFlag | ((uint32_t)Colour << RemapColourShift) | ImageWindowTab;

// Entrance, price and objective reuse indices 11-18 for different widgets, so a widget number
// means something only together with the page.
enum : int {
    WidgetBackground = 0,
    WidgetTitle = 1,
    WidgetClose = 2,
    WidgetPanel = 3,
    WidgetTabFirst = 4,  // seven tabs
    WidgetView = 11,     // entrance page
    WidgetOpen = 12,
    WidgetCloseParkButton = 13,
    WidgetStatus = 14,
    WidgetBuyLand = 15,
    WidgetBuyRights = 16,
    WidgetLocate = 17,
    WidgetRename = 18,
    WidgetFeeLabel = 11,  // price page
    WidgetFee = 12,
    WidgetFeeUp = 13,
    WidgetFeeDown = 14,
    WidgetEnterName = 11,  // objective page
};

constexpr Widget Tab(int page) {
    // Tabs are 30 wide and 31 apart: tab 2 spans 66-96.
    return {WidgetTab, Colour, (int16_t)(4 + 31 * page), (int16_t)(4 + 31 * page + 30), 18, 44, TabImage,
            (uint16_t)(TipParkTabFirst + page)};
}
// The first eleven widgets of every page: background, title, close, panel, then the seven tabs,
// matching indices 0-10.
#define PARK_COMMON_WIDGETS                                                                               \
    {WidgetFrame, Colour, 0, W - 1, 0, H - 1, WidgetContentNone, WidgetTooltipNone},                     \
        {WidgetCaption, Colour, 1, W - 2, 1, 14, StringRawText, TipCaption},                            \
        {WidgetCloseBox, Colour, W - 13, W - 3, 2, 13, StringCloseGlyph, TipCloseWindow},                \
        {WidgetFrame, Colour, 2, 227, 44, 179, WidgetContentNone, WidgetTooltipNone}, Tab(0), Tab(1), Tab(2), \
        Tab(3), Tab(4), Tab(5), Tab(6)
constexpr Widget End = {WidgetListEnd, 0, 0, 0, 0, 0, 0, 0};

Widget sEntranceWidgets[] = {
    PARK_COMMON_WIDGETS,
    {WidgetViewport, Colour, 5, 198, 47, 166, WidgetContentNone, WidgetTooltipNone},
    {WidgetImageButtonToggle, Colour, 206, 219, 63, 76, WidgetContentNone, TipOpenParkButton},
    {WidgetImageButtonToggle, Colour, 206, 219, 49, 62, WidgetContentNone, TipCloseParkButton},
    {WidgetLabel, Colour, 5, 198, 168, 178, WidgetContentNone, WidgetTooltipNone},
    {WidgetImageButton, Colour, 201, 224, 81, 104, ImageParkBuyLand, TipBuyLand},
    {WidgetImageButton, Colour, 201, 224, 105, 128, ImageParkBuyRights, TipBuyRights},
    {WidgetImageButton, Colour, 201, 224, 129, 152, ImageLocateButton, TipLocate},
    {WidgetImageButton, Colour, 201, 224, 153, 176, ImageButtonRideName, TipNamePark},
    End,
};
// The rating, guests, stats and awards pages draw everything themselves, so they share a list with
// no extra widgets.
Widget sGraphWidgets[] = {PARK_COMMON_WIDGETS, End};
Widget sPriceWidgets[] = {
    PARK_COMMON_WIDGETS,
    {WidgetLabel, Colour, 7, 146, 50, 61, StringAdmissionPrice, WidgetTooltipNone},
    {WidgetTextBox, Colour, 147, 222, 50, 61, StringEntranceFee, WidgetTooltipNone},
    {WidgetTextButton, Colour, 211, 221, 51, 55, StringArrowUp, WidgetTooltipNone},
    {WidgetTextButton, Colour, 211, 221, 56, 60, StringArrowDown, WidgetTooltipNone},
    End,
};
Widget sObjectiveWidgets[] = {
    PARK_COMMON_WIDGETS,
    {WidgetTextButton, Colour, 10, 219, 162, 173, StringEnterScenarioName, WidgetTooltipNone},
    End,
};
#undef PARK_COMMON_WIDGETS

Widget* const PageWidgets[PageCount] = {sEntranceWidgets, sGraphWidgets, sGraphWidgets, sPriceWidgets,
                                        sGraphWidgets,    sObjectiveWidgets, sGraphWidgets};
// Bits 4-10: (1 << 7) - 1 is 127, shifted up by four.
constexpr uint32_t TabsMask = ((1u << PageCount) - 1) << WidgetTabFirst;
constexpr uint32_t CommonEnabled = (1u << WidgetClose) | TabsMask;
// The objective page's mask is built in Prepare, since its one button depends on ChartNameDue.
constexpr uint32_t PageEnabled[PageCount] = {
    (1u << WidgetOpen) | (1u << WidgetCloseParkButton) | (1u << WidgetBuyLand) | (1u << WidgetBuyRights) |
        (1u << WidgetLocate) | (1u << WidgetRename),
    0, 0, (1u << WidgetFeeUp) | (1u << WidgetFeeDown), 0, 0, 0};

// Tab icons: first image, frames, ticks a frame.
struct TabIcon {
    uint32_t first;
    uint16_t frames, ticksPerFrame;
};
// Frame count and ticks per frame for each page's animated tab. The awards tab has one frame and
// never moves.
constexpr TabIcon TabIcons[PageCount] = {{ImageTabIconView, ImageTabIconViewFrames, 16},
                                         {ImageTabIconGraph, ImageTabIconGraphFrames, 8},
                                         {ImageTabIconGraph, ImageTabIconGraphFrames, 8},
                                         {ImageTabIconPrice, ImageTabIconPriceFrames, 2},
                                         {ImageTabIconStatistics, ImageTabIconStatisticsFrames, 4},
                                         {ImageTabIconObjective, ImageTabIconObjectiveFrames, 4},
                                         {ImageTabIconAwards, 1, 1}};
// Lets award.type % AwardTypeCount pick both the award's image and its name.
static_assert(ImageAwardCount == AwardTypeCount);
// The guests tab's walking figure wears fixed colours.
constexpr uint16_t ViewFlagSound = 0x800;

const ParkRecord& Park() { return gGameState.park; }
// An out-of-range page falls back to the entrance, so arrays indexed by page stay in bounds.
int PageOf(const Window& w) { return w.classVariables[VarPage] < PageCount ? w.classVariables[VarPage] : 0; }
bool ParkOpen() { return (Park().flags & ParkFlagOpen) != 0; }

// A new best awaits the player's name, and the index still holds this game's result as the best.
bool ChartNameDue() {
    const int slot = gGameState.scenarioNumber;
    // The slot is checked against ScenarioSlotCount before bestValues is indexed.
    return (Park().flags & ParkFlagObjectiveNameDue) && slot < ScenarioSlotCount &&
           gScenarioIndex.bestValues[slot] == static_cast<int32_t>(gGameState.bestObjectiveResult);
}

struct Args {
    // Arguments are appended in call order; size is the next write position. U16 then U32 leaves
    // size 6.
    uint8_t bytes[16] = {};
    int size = 0;
    Args& U16(uint16_t v) { return Packed(FormatArgsWriter(bytes, sizeof bytes, (size_t)size).U16(v)); }
    Args& U32(uint32_t v) { return Packed(FormatArgsWriter(bytes, sizeof bytes, (size_t)size).U32(v)); }
    Args& Packed(const FormatArgsWriter& w) {
        size = (int)(w.at - bytes);
        return *this;
    }
    TextArgs Text() const { return TextArgsOf(bytes, (size_t)size); }
};

void ViewRemove(Window& w) {
    // ViewCheck and PageSet call this before making a new view, so a window holds at most one.
    if (!w.viewport) return;
    w.viewport->width = 0;
    w.viewport = nullptr;
    ViewportListRebuild();
}

// Page 0's view follows the park entrance's middle tile.
void ViewCheck(Window& w) {
    if (PageOf(w) != PageEntrance) return;
    const ParkRecord& park = Park();
    const bool has = park.entranceX != (int16_t)0x8000;
    // The focus is the middle of the entrance tile, 16 into a 32-unit tile, raised 32.
    const uint16_t x = has ? (uint16_t)(park.entranceX + 16) : ViewNone;
    const uint16_t y = has ? (uint16_t)(park.entranceY + 16) : ViewNone;
    const uint16_t z = has ? (uint16_t)(park.entranceZ + 32) : ViewNone;
    const uint16_t rotation = gViewRotation;
    const bool same = w.classVariables[VarViewX] == x && w.classVariables[VarViewY] == y &&
                      w.classVariables[VarViewZ] == z && w.classVariables[VarViewRotation] == rotation;
    // Unchanged focus and rotation keep the view as it is.
    if (w.viewport && same) return;
    // A rebuilt view keeps the old flags, the sound toggle among them; a first view takes
    // gridlines from the settings.
    const uint16_t flags = w.viewport ? w.viewport->flags : (gGameSettings.gridlines ? ViewFlagGridlines : 0);
    ViewRemove(w);
    w.classVariables[VarViewX] = x;
    w.classVariables[VarViewY] = y;
    w.classVariables[VarViewZ] = z;
    w.classVariables[VarViewRotation] = rotation;
    // Without an entrance the cached focus becomes ViewNone, which Locate then ignores.
    if (!has) return;
    const Widget& v = sEntranceWidgets[WidgetView];
    ViewportFocus focus{SpriteIndexNone, (int16_t)x, (int16_t)y, (int16_t)z, 0};
    // The view sits inside the view widget's one-pixel border.
    if (Viewport* view = ViewportCreate(w, (int16_t)(w.x + v.left + 1), (int16_t)(w.y + v.top + 1),
                                        (uint16_t)(v.right - v.left - 1), (uint16_t)(v.bottom - v.top - 1), focus))
        view->flags = flags;
    WindowInvalidate(&w);
}

void PageSet(Window& w, int page) {
    // Leaving or re-entering a page ends a land tool this window started.
    if (gInputFlags & InputFlagToolActive)
        if (gActiveTool.windowClass == WindowClassPark) ToolCancel();
    w.classVariables[VarPage] = (uint16_t)page;
    w.classVariables[VarFrame] = 0;
    w.classVariables[VarGuestFrame] = 0;
    ViewRemove(w);
    // Clearing the cached focus makes the ViewCheck below build a fresh view.
    w.classVariables[VarViewX] = ViewNone;
    w.widgets = PageWidgets[page];
    w.enabledWidgets = CommonEnabled | PageEnabled[page];
    for (ScrollArea& scroll : w.scrollAreas) scroll = ScrollArea{};
    ViewCheck(w);
    WindowInvalidate(&w);
}

void Prepare(Window& w) {
    const int page = PageOf(w);
    // The widget lists are static, so their content is rewritten for the page on every paint.
    w.widgets = PageWidgets[page];
    w.pressedWidgets = 1u << (WidgetTabFirst + page);
    w.disabledWidgets = 0;
    uint8_t args[4];
    const uint16_t name = ParkGetNameText(args);
    char text[TextBufferSize];
    TextFormat(name, args, sizeof args, text, sizeof text);
    // The caption reads the park name as formatted text from the shared format arguments.
    FormatArgsAt().Text(text);
    if (page == PageEntrance) {
        // Exactly one of the two switch buttons is lit and pressed, showing whether the park is
        // open.
        sEntranceWidgets[WidgetOpen].content = ParkOpen() ? ImageParkOpenLit : ImageParkOpenDim;
        sEntranceWidgets[WidgetCloseParkButton].content = ParkOpen() ? ImageParkCloseDim : ImageParkCloseLit;
        if (ParkOpen()) w.pressedWidgets |= 1u << WidgetOpen;
        else w.pressedWidgets |= 1u << WidgetCloseParkButton;
        // Locate is disabled when there is no entrance to scroll to.
        if (Park().entranceX == (int16_t)0x8000) w.disabledWidgets |= 1u << WidgetLocate;
    } else if (page == PagePrice) {
        // A fee of 0 shows the free text in place of an amount.
        sPriceWidgets[WidgetFee].content = Park().entranceFee == 0 ? StringFree : StringEntranceFee;
        // The fee text skips three words before its amount.
        const int32_t fee = Park().entranceFee;
        FormatArgsAt(FeeArgsOffset).S32(fee);
    } else if (page == PageObjective) {
        const bool due = ChartNameDue();
        // The enter-name button is visible and clickable only while a best result awaits a name.
        sObjectiveWidgets[WidgetEnterName].type = due ? WidgetTextButton : WidgetEmpty;
        w.enabledWidgets = CommonEnabled | (due ? 1u << WidgetEnterName : 0);
    }
}

void TabIconsDraw(const Window& w, const DrawTarget& t) {
    const int page = PageOf(w);
    const uint16_t f = w.classVariables[VarFrame];
    for (int p = 0; p < PageCount; p++) {
        const TabIcon& icon = TabIcons[p];
        uint32_t image = icon.first;
        if (p == page) {
            // Only the current page's tab animates: frame = ticks / ticksPerFrame modulo frames.
            // At 8 ticks a frame, tick 20 gives frame 2. The entrance page starts one image later.
            image += p == PageEntrance ? 1 + (f / icon.ticksPerFrame) % icon.frames
                                       : (f / icon.ticksPerFrame) % icon.frames;
        }
        const Widget& tab = w.widgets[WidgetTabFirst + p];
        const int32_t x = w.x + tab.left, y = w.y + tab.top;
        DrawImage(t, image, x, y);
        if (p == PageRating) {
            DrawImage(t, ImageRatingHappy, x + 3, y + 4);
            DrawImage(t, ImageRatingSad, x + 3, y + 15);
        } else if (p == PageGuests) {
            // The guest frame counts 0-23. Clearing the low two bits changes the figure every four
            // ticks, giving frames 1, 5, 9 and so on up to 21.
            const uint32_t frame = (uint32_t)(w.classVariables[VarGuestFrame] & ~3) + 1;
            DrawImage(t, (ImagePersonFirst + frame) | ImageTabGuestColours, x + 7, y + 18);
        }
    }
}

void EntranceDraw(const Window& w, const DrawTarget& t) {
    if (w.viewport) ViewportPaint(*w.viewport, t);
    if (w.viewport && (w.viewport->flags & ViewFlagSound)) DrawImage(t, ImageSoundView, w.x + 2, w.y + 2);
    const Widget& status = sEntranceWidgets[WidgetStatus];
    TextDrawCentred(t, ParkOpen() ? StringParkOpen : StringParkClosed, TextArgsOf(nullptr, 0), TextColourBody,
                    w.x + (status.left + status.right) / 2, w.y + status.top, status.right - status.left);
}

// Thirty-two weeks of a history byte, oldest at the left.
void GraphDraw(const Window& w, const DrawTarget& t, const uint8_t* history) {
    const Widget& panel = w.widgets[WidgetPanel];
    const int32_t left = w.x + panel.left, top = w.y + panel.top, right = w.x + panel.right,
                  bottom = w.y + panel.bottom;
    InterfaceDrawBox(left + 4, right - 4, top + 15, bottom - 4, Colour, BoxFlagInset, t);
    const int32_t graphTop = top + 26;
    const int quarter = gGameState.date.fraction >> 14;
    // Position in a 32-step cycle of eight months, four steps each; the quarter is the top two
    // bits of the date fraction. Month 3 at quarter 2 gives 14.
    const int now = (gGameState.date.months % 8) * 4 + quarter;
    const auto pointX = [&](int k) { return left + 22 + 6 * k; };
    // A value of 0 sits 100 pixels down, and 255 sits 1 pixel below graphTop, since 255 × 100 /
    // 256 is 99.
    const auto pointY = [&](uint8_t v) { return graphTop + 100 - (v * 100) / 256; };
    for (int k = 0; k < 32; k++) {
        // history[0] is the newest entry, drawn at the right, k = 31.
        const uint8_t v = history[31 - k];
        const int week = ((now - 31 + k) % 32 + 32) % 32;
        // Month labels go only on steps divisible by four. With now at 14, k = 29 is step 12 and
        // is labelled.
        if (v == 0xFF || week % 4 != 0) continue;
        const uint16_t month = (uint16_t)(StringMonthShortFirst + (week / 4) % 8);
        TextDrawCentred(t, StringSmallText, TextArgsOf(&month, 2), TextColourBody, pointX(k), graphTop - 10);
        DrawFillRect(t, (int16_t)pointX(k), (int16_t)pointX(k), (int16_t)graphTop, (int16_t)(graphTop + 3), 10);
    }
    // The first pass draws an offset shadow and the second draws the line over it.
    for (int pass = 0; pass < 2; pass++) {
        const uint8_t colour = pass == 0 ? 10 : 21;
        for (int k = 0; k < 32; k++) {
            const uint8_t v = history[31 - k];
            if (v == 0xFF) continue;
            const int32_t x = pointX(k), y = pointY(v);
            // history[32 - k] is the point drawn at k - 1. A segment is drawn only when that point
            // exists.
            if (k > 0 && history[32 - k] != 0xFF) {
                const int32_t px = pointX(k - 1), py = pointY(history[32 - k]);
                if (pass == 0) {
                    DrawLine(t, px + 1, py + 1, x + 1, y + 1, colour);
                    DrawLine(t, px, py + 1, x, y + 1, colour);
                } else {
                    DrawLine(t, px, py, x, y, colour);
                }
            }
            // The newest point gets a small square marker.
            if (k == 31) {
                if (pass == 0) DrawFillRect(t, (int16_t)x, (int16_t)(x + 2), (int16_t)y, (int16_t)(y + 2), colour);
                else DrawFillRect(t, (int16_t)(x - 1), (int16_t)(x + 1), (int16_t)(y - 1), (int16_t)(y + 1), colour);
            }
        }
    }
}

void RatingDraw(const Window& w, const DrawTarget& t) {
    const Widget& panel = w.widgets[WidgetPanel];
    const int16_t rating = (int16_t)Park().rating;
    TextDrawLeft(t, StringParkRatingLine, TextArgsOf(&rating, 2), TextColourBody, w.x + panel.left + 4,
                 w.y + panel.top + 4);
    GraphDraw(w, t, Park().ratingHistory);
}

void GuestsDraw(const Window& w, const DrawTarget& t) {
    const Widget& panel = w.widgets[WidgetPanel];
    const int16_t guests = (int16_t)Park().guestsInPark;
    TextDrawLeft(t, StringGuestsInParkLine, TextArgsOf(&guests, 2), TextColourBody, w.x + panel.left + 4,
                 w.y + panel.top + 4);
    GraphDraw(w, t, Park().guestCountHistory);
}

void PriceDraw(const Window& w, const DrawTarget& t) {
    const Widget& box = sPriceWidgets[WidgetFee];
    // With the fee box at 147 this resolves to 11 pixels into the window, just inside the label
    // column that starts at 7.
    const int32_t x = w.x + box.left + 4 - 147 + 7, y = w.y + box.top + 30;
    const uint32_t admissions = Park().admissions;
    TextDrawLeft(t, StringTotalAdmissions, TextArgsOf(&admissions, 4), TextColourBody, x, y);
    const int32_t income = (int32_t)Park().admissionIncome;
    TextDrawLeft(t, StringAdmissionIncome, TextArgsOf(&income, 4), TextColourBody, x, y + 10);
}

void StatsDraw(const Window& w, const DrawTarget& t) {
    const Widget& panel = w.widgets[WidgetPanel];
    const int32_t x = w.x + panel.left + 4;
    int32_t y = w.y + panel.top + 14;
    // Owned tiles times 10 for metric and times 110 otherwise.
    const uint32_t size = Park().ownedTiles * (gGameSettings.metricUnits ? 10u : 110u);
    TextDrawLeft(t, gGameSettings.metricUnits ? StringParkSizeMetric : StringParkSizeImperial, TextArgsOf(&size, 4),
                 TextColourBody, x, y);
    y += 10;
    // The ride and staff lines appear only once StatsCount has run on this page.
    if (w.classVariables[VarRides] != CountUnknown) {
        const uint16_t rides = w.classVariables[VarRides];
        TextDrawLeft(t, StringRideCountLine, TextArgsOf(&rides, 2), TextColourBody, x, y);
        y += 10;
    }
    if (w.classVariables[VarStaff] != CountUnknown) {
        const uint16_t staff = w.classVariables[VarStaff];
        TextDrawLeft(t, StringStaffCountLine, TextArgsOf(&staff, 2), TextColourBody, x, y);
        y += 10;
    }
    const int16_t guests = (int16_t)Park().guestsInPark;
    TextDrawLeft(t, StringGuestsInParkLine, TextArgsOf(&guests, 2), TextColourBody, x, y);
}

void ObjectiveDraw(const Window& w, const DrawTarget& t) {
    const ParkRecord& park = Park();
    const Widget& panel = w.widgets[WidgetPanel];
    const int32_t x = w.x + panel.left + 4;
    int32_t y = w.y + panel.top + 7;
    TextDrawLeft(t, StringYourObjective, TextArgsOf(nullptr, 0), TextColourBody, x, y);
    y += 10;
    Args args;
    if (park.objectiveType == ObjectiveBuildBestRide) {
        uint16_t first = 0;
        // Uses the invented ride type with the lowest index, or type 0 when none is invented.
        for (int type = 0; type < RideTypeCount; type++)
            if (park.researchInventedRideTypes[type / 8] & (1u << (type % 8))) {
                first = (uint16_t)type;
                break;
            }
        args.U16((uint16_t)(RideTypeNameFirst + first));
    } else {
        args.U16(park.objectiveGuests);
    }
    // Arguments follow the subject: the objective year times 8 minus 1 (year 2 gives 15), then the
    // park value.
    args.U16((uint16_t)(park.objectiveYear * 8 - 1)).U32((uint32_t)park.objectiveParkValue);
    // The type is taken modulo 12, so any value picks one of the twelve objective texts.
    y = TextDrawWrappedLeft(t, (StringId)(StringObjectiveFirst + park.objectiveType % 12), args.Text(), TextColourBody,
                            x, y, 221);
    y += 5;
    // An undecided objective shows no result line.
    if (park.objectiveResult == ObjectiveFailed) {
        TextDrawWrappedLeft(t, StringObjectiveFailed, TextArgsOf(nullptr, 0), TextColourBody, x, y, 222);
    } else if (park.objectiveResult != ObjectiveUndecided) {
        const uint32_t result = park.objectiveResult;
        TextDrawWrappedLeft(t, StringObjectiveAchieved, TextArgsOf(&result, 4), TextColourBody, x, y, 222);
    }
}

void AwardsDraw(const Window& w, const DrawTarget& t) {
    const Widget& panel = w.widgets[WidgetPanel];
    const int32_t x = w.x + panel.left + 4;
    int32_t y = w.y + panel.top + 4;
    int held = 0;
    for (const ParkAward& award : Park().awards) {
        // Only held awards are listed, 32 pixels apart; with none held, a single line says so.
        if (award.monthsLeft == 0) continue;
        DrawImage(t, ImageAwardFirst + award.type % AwardTypeCount, x, y);
        TextDrawWrappedLeft(t, (StringId)(StringAwardNameFirst + award.type % AwardTypeCount), TextArgsOf(nullptr, 0),
                            TextColourBody, x + 34, y + 6, 180);
        y += 32;
        held++;
    }
    if (held == 0)
        TextDrawLeft(t, StringNoRecentAwards, TextArgsOf(nullptr, 0), TextColourBody, w.x + panel.left + 6,
                     w.y + panel.top + 10);
}

void ParkWindowPaint(Window& w, const DrawTarget* target, int scrollIndex) {
    // Scroll areas are not drawn by this window.
    if (scrollIndex >= 0) return;
    // Prepare runs even without a target, so the widget state is set before any early return.
    Prepare(w);
    if (!target) return;
    const DrawTarget& t = *target;
    WindowDrawWidgets(w, t);
    TabIconsDraw(w, t);
    switch (PageOf(w)) {
    case PageEntrance: EntranceDraw(w, t); break;
    case PageRating: RatingDraw(w, t); break;
    case PageGuests: GuestsDraw(w, t); break;
    case PagePrice: PriceDraw(w, t); break;
    case PageStats: StatsDraw(w, t); break;
    case PageObjective: ObjectiveDraw(w, t); break;
    default: AwardsDraw(w, t); break;
    }
}

void ParkCommand(uint8_t command, void* params, StringId errorTitle = StringIdNone) {
    // The title is set first so a failed command reports which action failed. Commands are always
    // applied.
    gGameCommandErrorTitle = errorTitle;
    GameCommandExecute(command, GameCommandFlagApply, params);
}

void StatsCount(Window& w) {
    uint16_t rides = 0, staff = 0;
    // Counts every ride slot with a type, and every person who is staff.
    for (const Ride& ride : gGameState.rides) rides += ride.type != RideTypeNone;
    for (const Person& p : PersonsWalk()) {
        staff += p.personKind == PersonKindStaff;
    }
    // The window is redrawn only when a count changed.
    if (rides != w.classVariables[VarRides] || staff != w.classVariables[VarStaff]) {
        w.classVariables[VarRides] = rides;
        w.classVariables[VarStaff] = staff;
        WindowInvalidate(&w);
    }
}

// The land tools: a click or drag buys the tile under the pointer.
void LandToolApply(const Window& w, int32_t x, int32_t y) {
    const MapPoint at = ViewportScreenToMap(x, y);
    // A point outside the map buys nothing.
    if (at.x == MapPointNone) return;
    const bool land = gActiveTool.widget == WidgetBuyLand;
    // The coordinates are snapped to the tile corner. The active widget chooses land or
    // construction rights, and the error title to match.
    LandSetOwnershipParams params{(int16_t)(at.x & ~31), (int16_t)(at.y & ~31), (uint8_t)(land ? 0 : 2)};
    ParkCommand(GameCommandLandSetOwnership, &params, land ? StringCantBuyLand : StringCantBuyRights);
    (void)w;
}

// While a buying tool is on, the main view shows the grid, the land under
// water and the marks of what can be bought.
void LandToolHolds(bool land, bool on) {
    // Each acquire must be matched by a release. Mouse up acquires only after ToolSet succeeds,
    // and tool abort releases for the same widget.
    if (on) {
        MainViewUnderwaterAcquire();
        MainViewGridlinesAcquire();
        if (land) MainViewLandOwnershipAcquire();
        else MainViewConstructionRightsAcquire();
    } else {
        MainViewUnderwaterRelease();
        MainViewGridlinesRelease();
        if (land) MainViewLandOwnershipRelease();
        else MainViewConstructionRightsRelease();
    }
}

// The whole tile under the pointer is selected.
void LandToolSelect(int32_t x, int32_t y) {
    // The old area is invalidated before the change and the new one after it, so both redraw.
    MapSelectionInvalidateArea();
    gMapSelection.flags &= (uint16_t)~MapSelectionFlagArea;
    const MapPoint at = ViewportScreenToMap(x, y);
    if (at.x == MapPointNone) return;
    gMapSelection.x0 = gMapSelection.x1 = (int16_t)(at.x & ~31);
    gMapSelection.y0 = gMapSelection.y1 = (int16_t)(at.y & ~31);
    // The whole tile is selected, with both corners on the same tile.
    gMapSelection.part = 4;
    gMapSelection.flags |= MapSelectionFlagArea;
    MapSelectionInvalidateArea();
}

int32_t ParkWindowEvent(Window& w, uint8_t event, WindowEventArgs& a) {
    const int page = PageOf(w);
    switch (event) {
    case WindowEventClose:
        // Ends a land tool that belongs to this window, so it does not outlive the window.
        if ((gInputFlags & InputFlagToolActive) && gActiveTool.windowClass == WindowClassPark) ToolCancel();
        break;
    case WindowEventMouseUp:
        if (a.widget == WidgetClose) {
            WindowClose(w);
            break;
        }
        if (a.widget >= WidgetTabFirst && a.widget < WidgetTabFirst + PageCount) {
            const int next = a.widget - WidgetTabFirst;
            if (next == PageEntrance && page == PageEntrance && w.viewport) {
                // The entrance tab on its own page switches the sound view.
                const uint16_t flags = w.viewport->flags ^ ViewFlagSound;
                PageSet(w, next);
                if (w.viewport) w.viewport->flags = flags;
            } else {
                PageSet(w, next);
            }
            break;
        }
        if (page == PageEntrance) {
            if (a.widget == WidgetOpen || a.widget == WidgetCloseParkButton) {
                // The open button sends 1 and the close button sends 0.
                ParkSetOpenParams params{(uint8_t)(a.widget == WidgetOpen ? 1 : 0)};
                ParkCommand(GameCommandParkSetOpen, &params);
            } else if (a.widget == WidgetLocate) {
                Window* main = WindowFindByClass(WindowClassMainView, 0);
                // Scrolls only when a view focus is known, which needs an entrance.
                if (main && w.classVariables[VarViewX] != ViewNone)
                    ViewportScrollToMapPosition(*main, w.classVariables[VarViewX], w.classVariables[VarViewY],
                                                w.classVariables[VarViewZ]);
            } else if (a.widget == WidgetRename) {
                uint8_t args[4];
                const uint16_t name = ParkGetNameText(args);
                // Places the current name id and its arguments at byte 16 of the shared format
                // arguments before the text input starts.
                FormatArgsAt(16).U16(name).Bytes(args, sizeof args);
                TextInputStart(w, WidgetRename, StringParkNameTitle, StringParkNamePrompt, name);
            } else if ((a.widget == WidgetBuyLand || a.widget == WidgetBuyRights) &&
                       ToolSet(w, (int16_t)a.widget, 1)) {
                LandToolHolds(a.widget == WidgetBuyLand, true);
            }
        } else if (page == PageObjective && a.widget == WidgetEnterName && ChartNameDue()) {
            TextInputStart(w, WidgetEnterName, StringEnterNameTitle, StringEnterNamePrompt, StringEmpty);
        }
        break;
    case WindowEventMouseDown:
        if (page == PagePrice && (a.widget == WidgetFeeUp || a.widget == WidgetFeeDown)) {
            const int32_t fee = Park().entranceFee;
            // Steps of 10 held to 0 and ParkEntranceFeeMax: 995 up gives 1000, 5 down gives 0.
            ParkSetEntranceFeeParams params{static_cast<uint16_t>(
                a.widget == WidgetFeeUp ? std::min(fee + 10, ParkEntranceFeeMax) : std::max(fee - 10, 0))};
            ParkCommand(GameCommandParkSetEntranceFee, &params);
        }
        break;
    case WindowEventTextInput:
        // The name goes out through three commands, all under the rename error title.
        if (page == PageEntrance && a.widget == WidgetRename && a.value != 0 && a.text) {
            gGameCommandErrorTitle = StringCantRenamePark;
            ParkSetNameText(a.text);
        }
        if (page == PageObjective && a.widget == WidgetEnterName && a.value != 0 && a.text && ChartNameDue() &&
            ScenarioIndexChartNameSet(gGameState.scenarioNumber, a.text)) {
            gGameState.park.flags &= ~ParkFlagObjectiveNameDue;
            WindowInvalidate(&w);
        }
        break;
    case WindowEventUpdate:
        ViewCheck(w);
        break;
    case WindowEventViewRotated:
        ViewCheck(w);
        break;
    case WindowEventTick:
        // VarFrame counts ticks for the tab animation; the guest frame wraps at 24.
        w.classVariables[VarFrame]++;
        if (page == PageGuests && ++w.classVariables[VarGuestFrame] >= 24) w.classVariables[VarGuestFrame] = 0;
        if (page == PageStats) StatsCount(w);
        // Only the current page's tab is redrawn each tick.
        WindowInvalidateWidget(w, WidgetTabFirst + page);
        break;
    case WindowEventToolUpdate:
        LandToolSelect(a.x, a.y);
        break;
    case WindowEventToolDown:
    case WindowEventToolDrag:
        LandToolApply(w, a.x, a.y);
        break;
    case WindowEventToolAbort:
        if (a.widget == WidgetBuyLand || a.widget == WidgetBuyRights) LandToolHolds(a.widget == WidgetBuyLand, false);
        break;
    default:
        break;
    }
    return 0;
}

Window* ParkWindowOpenOn(int page) {
    // An open park window is reused. A new one starts with unknown counts and no view focus, and
    // PageSet always runs.
    Window* w = WindowBringToFrontByClass(WindowClassPark, 0);
    if (!w) {
        w = WindowCreateAutoPlaced(W, H, WindowClassPark, ParkWindowEvent, ParkWindowPaint);
        if (!w) return nullptr;
        w->classVariables[VarRides] = CountUnknown;
        w->classVariables[VarStaff] = CountUnknown;
        w->classVariables[VarViewX] = ViewNone;
    }
    PageSet(*w, page);
    return w;
}

}  // namespace

void ParkWindowOpen() { ParkWindowOpenOn(PageEntrance); }
void ParkWindowOpenRatingPage() { ParkWindowOpenOn(PageRating); }
void ParkWindowOpenGuestsPage() { ParkWindowOpenOn(PageGuests); }
void ParkWindowOpenAwardsPage() { ParkWindowOpenOn(PageAwards); }

void ParkWindowOpenObjectivePage() {
    Window* w = ParkWindowOpenOn(PageObjective);
    if (!w) return;
    WindowInvalidate(w);
    // 115 and 91 are half the window's 230 by 182, centring it on the screen; the invalidations
    // before and after the move redraw both places.
    w->x = (int16_t)(gScreenSize.width / 2 - 115);
    w->y = (int16_t)(gScreenSize.height / 2 - 91);
    WindowInvalidate(w);
}

// A scenario with an objective shows it when it starts.
void ParkObjectiveWindowShow() {
    // An objective type of 0 opens nothing.
    if (Park().objectiveType != 0) ParkWindowOpenObjectivePage();
}
