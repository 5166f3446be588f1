// The campaign window: the ride or item list, the weeks spinner, the costs and
// the start button, over the state in gMarketingWindow (one window at a time).
#include "park/CampaignWindow.h"
#include "engine/GameState.h"
#include "park/Marketing.h"
#include "render/FormatArgs.h"
#include "render/Text.h"
#include "rides/Ride.h"
#include "ui/Dropdown.h"
#include "ui/Window.h"
#include "render/StringIds.h"
#include <algorithm>
#include <cstring>

namespace {

// Used for the frame and all the buttons, and passed as the drop-down colour.
constexpr uint8_t Colour = 24;
constexpr uint8_t TextColourBody = 0;
constexpr int16_t W = CampaignWindowWidth, H = CampaignWindowHeight;
// Labels are drawn at LabelLeft, one pixel below the top of the widget row they belong to.
constexpr int16_t LabelLeft = 14, SubjectTop = 24, WeeksTop = 41;

// One window at a time: its caption and subject widgets follow the campaign.
Widget sWidgets[] = {
    {WidgetFrame, Colour, 0, W - 1, 0, H - 1, WidgetContentNone, WidgetTooltipNone},
    {WidgetCaption, Colour, 1, W - 2, 1, 14, StringCampaignTitleFirst, TipCaption},
    {WidgetCloseBox, Colour, W - 13, W - 3, 2, 13, StringCloseGlyph, TipCloseWindow},
    {WidgetDropdownBox, Colour, 100, 341, SubjectTop, SubjectTop + 11, StringNotSelected, WidgetTooltipNone},
    {WidgetTextButton, Colour, 330, 340, SubjectTop + 1, SubjectTop + 10, StringDropdownGlyph, WidgetTooltipNone},
    {WidgetTextBox, Colour, 100, 199, WeeksTop, WeeksTop + 11, StringWeeksFirst, WidgetTooltipNone},
    {WidgetTextButton, Colour, 188, 198, WeeksTop + 1, WeeksTop + 5, StringArrowUp, WidgetTooltipNone},
    {WidgetTextButton, Colour, 188, 198, WeeksTop + 6, WeeksTop + 10, StringArrowDown, WidgetTooltipNone},
    {WidgetTextButton, Colour, LabelLeft, W - 15, H - 18, H - 7, StringCampaignStart, WidgetTooltipNone},
    {WidgetListEnd, 0, 0, 0, 0, 0, 0, 0},
};
// The frame, caption and weeks box are left out, so only the close button, subject, subject
// button, both arrows and start respond.
constexpr uint32_t EnabledWidgets = (1u << CampaignWidgetClose) | (1u << CampaignWidgetSubject) |
                                    (1u << CampaignWidgetSubjectButton) | (1u << CampaignWidgetWeeksIncrease) |
                                    (1u << CampaignWidgetWeeksDecrease) | (1u << CampaignWidgetStart);

// The subjects the open drop-down lists, in its order.
uint8_t sSubjects[DropdownItemsMax];
// Zero when the last list was empty. DropdownSelect checks the chosen index against this.
int sSubjectCount;

// Free-ride and ride-advertising campaigns take a ride as their subject; the other types take an
// item.
bool AimsAtRide() {
    return gMarketingWindow.type == MarketingCampaignFreeRide ||
           gMarketingWindow.type == MarketingCampaignRideAdvertising;
}

// The subject as a text id with its arguments; false when none is chosen.
bool SubjectText(uint8_t subject, uint16_t& id, uint32_t& args) {
    // Returns false for no subject, and also when the ride lookup fails, so that Prepare can reset
    // the subject.
    if (subject == MarketingSubjectNone) return false;
    if (AimsAtRide()) {
        RideParkInfo info;
        if (!RideParkInfoGet(subject, info)) return false;
        id = info.nameStringId;
        args = info.nameArgs;
        return true;
    }
    // An item's name is the plural item string at StringItemPluralFirst + subject, with no
    // arguments.
    id = (uint16_t)(StringItemPluralFirst + subject);
    args = 0;
    return true;
}

// Runs on every paint before any drawing. The caption follows type % MarketingCampaignCount, and
// the subject widgets become WidgetEmpty when no subject is needed. Weeks maps as StringWeeksFirst
// − 1 + weeks, so 1 week gives StringWeeksFirst. Start stays disabled while
// MarketingWindowCanStart() is false.
void Prepare(Window& w) {
    const bool needsSubject = MarketingWindowNeedsSubject();
    sWidgets[CampaignWidgetCaption].content = StringCampaignTitleFirst + gMarketingWindow.type % MarketingCampaignCount;
    sWidgets[CampaignWidgetSubject].type = needsSubject ? WidgetDropdownBox : WidgetEmpty;
    sWidgets[CampaignWidgetSubjectButton].type = needsSubject ? WidgetTextButton : WidgetEmpty;
    uint16_t id = StringNotSelected;
    uint32_t args = 0;
    if (needsSubject && !SubjectText(gMarketingWindow.subject, id, args)) {
        gMarketingWindow.subject = MarketingSubjectNone;  // the ride has gone
        id = StringNotSelected;
    }
    sWidgets[CampaignWidgetSubject].content = id;
    FormatArgsAt().U32(args);
    sWidgets[CampaignWidgetWeeks].content = StringWeeksFirst - 1 + gMarketingWindow.weeks;
    w.widgets = sWidgets;
    w.disabledWidgets = MarketingWindowCanStart() ? 0 : 1u << CampaignWidgetStart;
}

// Costs are passed as 4-byte arguments. The total is drawn one line below the weekly cost, at y +
// 72.
void Draw(const Window& w, const DrawTarget& t) {
    if (MarketingWindowNeedsSubject())
        TextDrawLeft(t, AimsAtRide() ? StringRideLabel : StringItemLabel, TextArgsOf(nullptr, 0), TextColourBody,
                     w.x + LabelLeft, w.y + SubjectTop + 1);
    TextDrawLeft(t, StringWeeksLabel, TextArgsOf(nullptr, 0), TextColourBody, w.x + LabelLeft, w.y + WeeksTop + 1);
    const int32_t weekly = MarketingWindowWeeklyCost(), total = MarketingWindowTotalCost();
    TextDrawLeft(t, StringCostPerWeek, TextArgsOf(&weekly, 4), TextColourBody, w.x + CampaignCostLeft,
                 w.y + CampaignCostTop);
    TextDrawLeft(t, StringTotalCost, TextArgsOf(&total, 4), TextColourBody, w.x + CampaignCostLeft,
                 w.y + CampaignCostTop + CampaignCostLineHeight);
}

// Scroll paints are ignored. Prepare runs even with a null target, so widget state is current
// before a real paint.
void CampaignWindowPaint(Window& w, const DrawTarget* target, int scrollIndex) {
    if (scrollIndex >= 0) return;
    Prepare(w);
    if (!target) return;
    WindowDrawWidgets(w, *target);
    Draw(w, *target);
}

// The list goes into a stack buffer of MarketingRideListMax and is capped at DropdownItemsMax; no
// menu opens when it is empty. sSubjects maps each menu index back to its subject. The menu width
// is box width − 3, which is 238 here.
void SubjectDropdownOpen(const Window& w) {
    uint8_t list[MarketingRideListMax];
    const int count = AimsAtRide() ? MarketingWindowRideList(list, MarketingRideListMax)
                                   : MarketingWindowItemList(list, MarketingRideListMax);
    // The menu addresses at most DropdownItemsMax entries; the rest are not offered.
    sSubjectCount = std::min(count, DropdownItemsMax);
    if (sSubjectCount == 0) return;
    std::copy(list, list + sSubjectCount, sSubjects);
    const Widget& box = sWidgets[CampaignWidgetSubject];
    DropdownOpen((uint16_t)(sSubjectCount | DropdownStayOpen), Colour, w.x + box.left, w.y + box.top, box.bottom - box.top + 1,
                 box.right - box.left - 3);
    for (int i = 0; i < sSubjectCount; i++) {
        uint16_t id = 0;
        uint32_t args = 0;
        SubjectText(sSubjects[i], id, args);
        gDropdownMenu.items[i] = id;
        FormatArgsWriter(gDropdownMenu.args[i]).U32(args);
    }
}

int32_t CampaignWindowEvent(Window& w, uint8_t event, WindowEventArgs& a) {
    switch (event) {
    case WindowEventClose:
        gMarketingWindow.open = false;
        break;
    case WindowEventMouseUp:
        if (a.widget == CampaignWidgetClose) WindowClose(w);
        else if (a.widget == CampaignWidgetStart) MarketingWindowStart();
        break;
    case WindowEventMouseDown:
        // The subject list opens only while the campaign type needs a subject.
        if (a.widget == CampaignWidgetSubjectButton && MarketingWindowNeedsSubject()) SubjectDropdownOpen(w);
        else if (a.widget == CampaignWidgetWeeksIncrease) MarketingWindowWeeksChange(+1);
        else if (a.widget == CampaignWidgetWeeksDecrease) MarketingWindowWeeksChange(-1);
        break;
    case WindowEventDropdownSelect:
        // The index is checked against sSubjectCount, so a stale or negative value changes
        // nothing.
        if (a.widget == CampaignWidgetSubjectButton && a.value >= 0 && a.value < sSubjectCount) {
            gMarketingWindow.subject = sSubjects[a.value];
            WindowInvalidate(&w);
        }
        break;
    default:
        break;
    }
    return 0;
}

}  // namespace

// Out-of-range types are ignored. If the same type is already open, its window is brought to the
// front. Otherwise any campaign window is closed and the state is reset to the minimum weeks and
// no subject. If the window can't be created, the state is marked closed.
void MarketingWindowOpen(uint8_t type) {
    if (type >= MarketingCampaignCount) return;
    Window* w = WindowFindByClass(WindowClassCampaign, 0);
    if (w && gMarketingWindow.open && gMarketingWindow.type == type) {
        WindowBringToFrontByClass(WindowClassCampaign, 0);
        return;
    }
    if (w) WindowClose(*w);
    gMarketingWindow = {true, type, MarketingWeeksMin, MarketingSubjectNone};
    w = WindowCreateAutoPlaced(W, H, WindowClassCampaign, CampaignWindowEvent, CampaignWindowPaint);
    if (!w) {
        gMarketingWindow.open = false;
        return;
    }
    w->widgets = sWidgets;
    w->enabledWidgets = EnabledWidgets;
}

// The flag is cleared even when no window was open.
void MarketingWindowClose() {
    WindowCloseByClass(WindowClassCampaign, 0);
    gMarketingWindow.open = false;
}

void MarketingCampaignWindowClose() { MarketingWindowClose(); }
