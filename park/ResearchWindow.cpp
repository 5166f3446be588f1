// The research window: what is in development and what came last, and the
// funding page with the funding level and the category priorities. It
// changes research only through the research command.
#include "engine/GameCommand.h"
#include "engine/GameState.h"
#include "world/News.h"
#include "park/Research.h"
#include "render/DrawImage.h"
#include "render/FormatArgs.h"
#include "render/ImageData.h"
#include "render/ImageIds.h"
#include "engine/StringIds.h"
#include "render/Text.h"
#include "rides/RideTables.h"
#include "rides/TrackPieceData.h"
#include "ui/Dropdown.h"
#include "ui/Window.h"
#include <cstring>

namespace {

// The window's colour, passed to every widget, the tab image and the funding dropdown.
constexpr uint8_t Colour = 26;
constexpr uint8_t TextColourBody = 0;
constexpr int16_t W = 300, H = 199;
constexpr int PageCount = 2;
// Indices into classVariables: the open page, and a tick counter that drives the tab animation.
constexpr int VarPage = 0, VarFrame = 1;
// A tab's picture in the window's colour.
constexpr uint32_t TabImage = ImageIdRemap | ImageIdPrimaryColour(Colour) | ImageWindowTab;
// Tab icons: a coaster hill a car runs over for the rides in development, a
// coin dropping into a purse for the funding; game ticks a frame.
struct TabIcon {
    uint32_t first, frames, ticksPerFrame;
};
// Indexed by page number, in the same order as the two tab widgets, so TabIcons[page] is drawn on
// widget WidgetTabDevelopment + page.
constexpr TabIcon TabIcons[PageCount] = {
    {ImageNewRideTabFirst + RideCategoryRollerCoaster * ImageNewRideTabFrames, ImageNewRideTabFrames, 4},
    {ImageTabIconMoney, ImageTabIconMoneyFrames, 2},
};

// Indices from 6 to 8 are shared by both pages and mean different widgets on each, so a widget
// number is only meaningful together with PageOf; enabled, pressed and disabled bit masks are
// rebuilt whenever the page changes.
enum : int {
    WidgetBackground = 0,
    WidgetTitle = 1,
    WidgetClose = 2,
    WidgetPagePanel = 3,
    WidgetTabDevelopment = 4,
    WidgetTabFunding = 5,
    // Development page.
    WidgetCurrentGroup = 6,
    WidgetLastGroup = 7,
    WidgetLastButton = 8,
    // Funding page.
    WidgetFundingGroup = 6,
    WidgetFundingBox = 7,
    WidgetFundingButton = 8,
    WidgetPrioritiesGroup = 9,
    WidgetPriorityFirst = 10,  // one check box a category
};

#define RESEARCH_COMMON_WIDGETS                                                                      \
    {WidgetFrame, Colour, 0, W - 1, 0, H - 1, WidgetContentNone, WidgetTooltipNone},                \
        {WidgetCaption, Colour, 1, W - 2, 1, 14, StringResearchTitle, TipCaption},                  \
        {WidgetCloseBox, Colour, W - 13, W - 3, 2, 13, StringCloseGlyph, TipCloseWindow},           \
        {WidgetFrame, Colour, 0, W - 1, 43, H - 1, WidgetContentNone, WidgetTooltipNone},           \
        {WidgetTab, Colour, 3, 33, 17, 43, TabImage, WidgetTooltipNone},                    \
        {WidgetTab, Colour, 34, 64, 17, 43, TabImage, WidgetTooltipNone}

Widget sDevelopmentWidgets[] = {
    RESEARCH_COMMON_WIDGETS,
    {WidgetLabelledFrame, Colour, 3, W - 4, 47, 116, StringResearchCurrent, WidgetTooltipNone},
    {WidgetLabelledFrame, Colour, 3, W - 4, 123, 188, StringResearchLast, WidgetTooltipNone},
    {WidgetImageButton, Colour, 265, 288, 160, 183, WidgetContentNone, TipResearchShowDetails},
    {WidgetListEnd, 0, 0, 0, 0, 0, 0, 0},
};

// Check box of a category: 12 pixels tall, 13 apart; for example category 5 spans 177 to 188,
// which stays inside the priorities frame (96 to 194).
constexpr int16_t PriorityTop = 112;
constexpr Widget Priority(int category) {
    return {WidgetCheckBox, Colour, 8, W - 9, (int16_t)(PriorityTop + 13 * category),
            (int16_t)(PriorityTop + 13 * category + 11), (uint32_t)(ResearchCategoryNameFirst + category),
            WidgetTooltipNone};
}
// Order must match the enum: funding group 6, box 7, button 8, priorities group 9, then categories
// 0 to 5 at 10 to 15.
Widget sFundingWidgets[] = {
    RESEARCH_COMMON_WIDGETS,
    {WidgetLabelledFrame, Colour, 3, W - 4, 47, 91, StringResearchFunding, WidgetTooltipNone},
    {WidgetDropdownBox, Colour, 8, 167, 61, 72, ResearchFundingNameFirst, WidgetTooltipNone},
    {WidgetTextButton, Colour, 156, 166, 62, 71, StringDropdownGlyph, WidgetTooltipNone},
    {WidgetLabelledFrame, Colour, 3, W - 4, 96, 194, StringResearchPriorities, WidgetTooltipNone},
    Priority(0), Priority(1), Priority(2), Priority(3), Priority(4), Priority(5),
    {WidgetListEnd, 0, 0, 0, 0, 0, 0, 0},
};
#undef RESEARCH_COMMON_WIDGETS

// Close and both tabs; each page adds its own bits in PageSet.
constexpr uint32_t CommonEnabled = (1u << WidgetClose) | (1u << WidgetTabDevelopment) | (1u << WidgetTabFunding);
// With 6 categories: (1 << 6) - 1 = 63, shifted by 10, sets bits 10 to 15, the six priority check
// boxes.
constexpr uint32_t PrioritiesMask = ((1u << ResearchCategoryCount) - 1) << WidgetPriorityFirst;

const ParkRecord& Park() { return gGameState.park; }
// Any stored page outside 0 or 1 is read as the development page.
int PageOf(const Window& w) { return w.classVariables[VarPage] < PageCount ? w.classVariables[VarPage] : 0; }



// Restarts the tab animation and swaps the widget list and enabled mask together, since the shared
// indices 6 to 8 change meaning between the pages.
void PageSet(Window& w, int page) {
    w.classVariables[VarPage] = (uint16_t)page;
    w.classVariables[VarFrame] = 0;
    w.widgets = page == 0 ? sDevelopmentWidgets : sFundingWidgets;
    w.enabledWidgets = CommonEnabled | (page == 0 ? (1u << WidgetLastButton)
                                                  : (1u << WidgetFundingButton) | PrioritiesMask);
    WindowInvalidate(&w);
}

// Runs before every paint and rebuilds the pressed and disabled masks from the park state, so they
// follow research changes with no separate notification.
void Prepare(Window& w) {
    const int page = PageOf(w);
    w.pressedWidgets = 1u << (WidgetTabDevelopment + page);
    w.disabledWidgets = 0;
    if (page == 0) {
        // Shown only while it has something to open.
        const bool opens = ResearchItemOpens(Park().researchLastItem);
        // The button becomes an empty widget as well as disabled. Both the type and the content
        // are written into the shared static widget array, not into this window.
        if (!opens) w.disabledWidgets |= 1u << WidgetLastButton;
        sDevelopmentWidgets[WidgetLastButton].type = opens ? WidgetImageButton : WidgetEmpty;
        // The last item's button shows the research news icon of its kind
        // (a ride or vehicle, or anything else).
        const uint32_t last = Park().researchLastItem;
        // Item numbers from ResearchItemRideTypeBase up to ResearchItemSpecialTrackBase are ride
        // types and vehicles; scenery sets and special track pieces take the other icon.
        sDevelopmentWidgets[WidgetLastButton].content =
            last >= ResearchItemRideTypeBase && last < ResearchItemSpecialTrackBase ? ImageNewsResearchRide
                                                                                   : ImageNewsResearchOther;
        return;
    }
    // Only the low two bits of the level are used, so the text id stays within the four funding
    // names.
    sFundingWidgets[WidgetFundingBox].content = ResearchFundingNameFirst + (Park().researchFundingLevel & 3);
    for (int c = 0; c < ResearchCategoryCount; c++) {
        const uint32_t bit = 1u << (WidgetPriorityFirst + c);
        // A category with nothing left to research is disabled and never shown pressed; otherwise
        // it is pressed when its priority bit is set.
        if (!(gResearchCategoryMask & (1u << c))) w.disabledWidgets |= bit;
        else if (Park().researchPriorities & (1u << c)) w.pressedWidgets |= bit;
    }
}

void DrawDevelopment(const Window& w, const DrawTarget& t) {
    const ParkRecord& park = Park();
    const int32_t x = w.x + 10;
    int32_t y = w.y + 60;
    // Eight bytes hold the widest case: a text id followed by the four argument bytes of the item
    // name.
    uint8_t args[8] = {};
    // Type: unknown at first, the category while designing, the item at the end.
    if (park.researchStage == ResearchStageInitial) {
        FormatArgsWriter(args).U16(StringResearchTypeUnknown);
    } else if (park.researchStage == ResearchStageDesigning) {
        // The modulo keeps the text id within the six category names.
        FormatArgsWriter(args).U16((uint16_t)(ResearchCategoryNameFirst + park.researchCurrentCategory % ResearchCategoryCount));
    } else {
        uint8_t nested[4] = {};
        const uint16_t name = ResearchItemNameText(park.researchCurrentItem, nested);
        // The item's own text id comes first, followed by its four nested argument bytes.
        FormatArgsWriter(args).U16(name).Bytes(nested, sizeof nested);
    }
    TextDrawWrappedLeft(t, StringTypeLine, TextArgsOf(args, sizeof args), TextColourBody, x, y, W - 20);
    y += 25;
    // The modulo keeps the index within the three stage names.
    FormatArgsWriter(args).U16((uint16_t)(ResearchStageNameFirst + park.researchStage % 3));
    TextDrawLeft(t, StringResearchProgress, TextArgsOf(args, 2), TextColourBody, x, y);
    y += 15;
    // 0xFF in the expected day means no date, and the unknown text is shown instead.
    if (park.researchExpectedDay == 0xFF) {
        FormatArgsWriter(args).U16(StringResearchExpectedUnknown);
    } else {
        // The day and month are reduced modulo 31 and 8 so their text ids stay within those
        // tables.
        FormatArgsWriter(args)
            .U16(StringResearchExpectedDate)
            .U16((uint16_t)(StringDayOrdinalFirst + park.researchExpectedDay % 31))
            .U16((uint16_t)(StringIdMonthFirst + park.researchExpectedMonth % 8));
    }
    TextDrawLeft(t, StringResearchExpected, TextArgsOf(args, 6), TextColourBody, x, y);

    const uint32_t last = park.researchLastItem;
    // Nothing has been researched yet, so the last-item section is left blank.
    if (last == ResearchItemNone) return;
    y = w.y + 140;
    // Cleared because the type line's arguments are still in the buffer, and the scenery branch
    // writes only part of it.
    std::memset(args, 0, sizeof args);
    uint16_t text;
    // The item kind follows from its range. For example, ResearchItemVehicle(5, 2) = 0x20000 + 5 *
    // 256 + 2 = 0x20502, which falls in the vehicle branch with ride type (0x20502 >> 8) & 0xFF =
    // 5 and vehicle 2.
    if (last < ResearchItemRideTypeBase) {
        text = StringResearchLastScenery;
        // The name's nested arguments go to args + 2 and its text id to the first two bytes.
        FormatArgsWriter(args).U16(ResearchItemNameText(last, args + 2));
    } else if (last < ResearchItemVehicleBase) {
        text = StringResearchLastRide;
        FormatArgsWriter(args).U16((uint16_t)(RideTypeNameFirst + (last & 0xFF) % RideTypeCount));
    } else if (last < ResearchItemSpecialTrackBase) {
        text = StringResearchLastVehicle;
        FormatArgsWriter(args)
            .U16((uint16_t)(RideTypeNameFirst + ((last >> 8) & 0xFF) % RideTypeCount))
            .U16((uint16_t)(VehicleTypeNameFirst + (last & 0xFF) % VehicleTypeCount));
    } else {
        // Only the low five bits select the table entry. An entry of 0xFFFF means the piece has no
        // name, and then no last-item text is drawn at all.
        const uint16_t name = SpecialTrackNameTable[last & 31];
        if (name == 0xFFFF) return;
        text = StringResearchLastTrack;
        FormatArgsWriter(args).U16((uint16_t)(RideTypeNameFirst + ((last >> 8) & 0xFF) % RideTypeCount)).U16(name);
    }
    TextDrawWrappedLeft(t, text, TextArgsOf(args, sizeof args), TextColourBody, x, y, 250);
}

void DrawFunding(const Window& w, const DrawTarget& t) {
    const int32_t cost = ResearchMonthlyCost();
    // The four bytes of the int32 cost are passed directly as the format arguments.
    TextDrawLeft(t, StringResearchCostPerMonth, TextArgsOf(&cost, 4), TextColourBody, w.x + 10, w.y + 77);
}

void ResearchWindowPaint(Window& w, const DrawTarget* target, int scrollIndex) {
    // Nothing is drawn inside scroll areas; only the main pass continues.
    if (scrollIndex >= 0) return;
    // Prepare runs before the target check, so the masks and the shared widget array are updated
    // even when nothing is drawn.
    Prepare(w);
    if (!target) return;
    WindowDrawWidgets(w, *target);
    for (int page = 0; page < PageCount; page++) {
        const TabIcon& icon = TabIcons[page];
        const uint16_t f = w.classVariables[VarFrame];
        // Only the open page's tab animates. For example, the development tab at frame counter 10
        // with 4 ticks a frame shows frame (10 / 4) % frames = 2; the other tab stays on frame 0.
        const uint32_t frame = page == PageOf(w) ? (f / icon.ticksPerFrame) % icon.frames : 0;
        const Widget& tab = w.widgets[WidgetTabDevelopment + page];
        DrawImage(*target, icon.first + frame, w.x + tab.left, w.y + tab.top);
    }
    if (PageOf(w) == 0) DrawDevelopment(w, *target);
    else DrawFunding(w, *target);
}

// All changes go through the game command: what 0 sets the funding level to value, and what 1 sets
// the whole priorities byte to value.
void SetOption(uint8_t what, uint8_t value) {
    ResearchSetOptionsParams params{what, value};
    GameCommandExecute(GameCommandResearchSetOptions, GameCommandFlagApply, &params);
}

int32_t ResearchWindowEvent(Window& w, uint8_t event, WindowEventArgs& a) {
    switch (event) {
    case WindowEventMouseUp:
        if (a.widget == WidgetClose) {
            WindowClose(w);
        } else if (a.widget == WidgetTabDevelopment || a.widget == WidgetTabFunding) {
            // Clicking the tab that is already open does nothing, so the animation is not
            // restarted.
            if (a.widget - WidgetTabDevelopment != PageOf(w)) PageSet(w, a.widget - WidgetTabDevelopment);
        } else if (PageOf(w) == 0 && a.widget == WidgetLastButton) {
            ResearchItemOpen(Park().researchLastItem);
        } else if (PageOf(w) == 1 && a.widget >= WidgetPriorityFirst &&
                   a.widget < WidgetPriorityFirst + ResearchCategoryCount) {
            const int category = a.widget - WidgetPriorityFirst;
            // Same mask test as in Prepare, so a disabled category cannot be toggled. The XOR
            // flips one bit and sends the whole new byte.
            if (gResearchCategoryMask & (1u << category))
                SetOption(1, (uint8_t)(Park().researchPriorities ^ (1u << category)));
        }
        break;
    case WindowEventMouseDown:
        if (PageOf(w) == 1 && a.widget == WidgetFundingButton) {
            const Widget& box = sFundingWidgets[WidgetFundingBox];
            // The menu has four items and stays open. It is placed at the funding box, as tall as
            // the box, and 3 pixels narrower than it.
            DropdownOpen(ResearchFundingLevelCount | DropdownStayOpen, Colour, w.x + box.left, w.y + box.top, box.bottom - box.top + 1,
                         box.right - box.left - 3);
            for (int level = 0; level < ResearchFundingLevelCount; level++)
                gDropdownMenu.items[level] = (uint16_t)(ResearchFundingNameFirst + level);
            // The current level is checked only when it is a valid index, because 1 << level would
            // otherwise mark no item or a wrong one.
            if (Park().researchFundingLevel < ResearchFundingLevelCount)
                gDropdownMenu.checked = 1u << Park().researchFundingLevel;
        }
        break;
    case WindowEventDropdownSelect:
        // Selections outside 0 to 3 are ignored, so only a valid level reaches the command.
        if (PageOf(w) == 1 && a.widget == WidgetFundingButton && a.value >= 0 && a.value < ResearchFundingLevelCount)
            SetOption(0, (uint8_t)a.value);
        break;
    case WindowEventTick:
        // The counter grows by one each tick and is divided in paint; only the open tab is
        // redrawn.
        w.classVariables[VarFrame]++;
        WindowInvalidateWidget(w, WidgetTabDevelopment + PageOf(w));
        break;
    default:
        break;
    }
    return 0;
}

}  // namespace

void ResearchWindowOpenFunding() {
    // Refreshes the mask first, because Prepare disables the priority check boxes from it.
    ResearchUpdateCategoryMask();
    Window* w = WindowBringToFrontByClass(WindowClassResearch, 0);
    // A new window is created only when none of this class exists; if creation fails, nothing else
    // happens.
    if (!w) w = WindowCreateAutoPlaced(W, H, WindowClassResearch, ResearchWindowEvent, ResearchWindowPaint);
    if (!w) return;
    // Always switches to the funding page, even if an existing window was on the development page.
    PageSet(*w, 1);
}
