// The campaign window: one marketing campaign's subject, length and cost,
// and the button that starts it. Opened by MarketingWindowOpen (park/Marketing.h).
#pragma once
#include <cstdint>

enum CampaignWindowWidget : int {
    CampaignWidgetFrame = 0,
    CampaignWidgetCaption = 1,
    CampaignWidgetClose = 2,
    CampaignWidgetSubject = 3,        // drop-down box: the chosen ride or item
    CampaignWidgetSubjectButton = 4,  // opens the list
    CampaignWidgetWeeks = 5,
    CampaignWidgetWeeksIncrease = 6,
    CampaignWidgetWeeksDecrease = 7,
    CampaignWidgetStart = 8,
};

constexpr int16_t CampaignWindowWidth = 350, CampaignWindowHeight = 107;
// Where the two cost lines are drawn, relative to the window.
constexpr int16_t CampaignCostLeft = 14, CampaignCostTop = 60, CampaignCostLineHeight = 12;
