// Marketing campaigns: the start command, the weekly countdown and the campaign window's data.
#pragma once
#include <cstdint>

void MarketingUpdate();

enum MarketingCampaignType : uint8_t {
    MarketingCampaignFreeEntry = 0,
    MarketingCampaignFreeRide = 1,
    MarketingCampaignHalfPriceEntry = 2,
    MarketingCampaignFreeFoodOrDrink = 3,
    MarketingCampaignParkAdvertising = 4,
    MarketingCampaignRideAdvertising = 5,
};
constexpr uint8_t MarketingCampaignStartingWeek = 0x80;  // weeks bit: not counted yet
constexpr uint8_t MarketingWeeksMin = 2;
constexpr uint8_t MarketingWeeksMax = 6;

extern const int32_t MarketingCampaignCostTable[6];  // per week
extern const uint16_t MarketingGuestChanceTable[6];  // arrivals out of 65536 per tick

// Whether a campaign of the type may start now: not running, nor its excluded twin.
bool MarketingCampaignAvailable(uint8_t type);

// The campaign window's state (its drawing comes with the widgets).
constexpr uint8_t MarketingSubjectNone = 0xFF;
constexpr int MarketingRideListMax = 40;
struct MarketingWindowState {
    bool open;
    uint8_t type;
    uint8_t weeks;    // 2-6
    uint8_t subject;  // ride or item, MarketingSubjectNone until chosen
};
extern MarketingWindowState gMarketingWindow;

void MarketingWindowOpen(uint8_t type);
void MarketingWindowClose();
void MarketingWindowWeeksChange(int delta);
bool MarketingWindowNeedsSubject();
bool MarketingWindowCanStart();
int32_t MarketingWindowWeeklyCost();
int32_t MarketingWindowTotalCost();
// The rides a ride campaign may choose from: at most 40, the least valuable
// dropped, sorted by name. Returns the count.
int MarketingWindowRideList(uint8_t* rides, int capacity);
// The food and drink items that some stall sells first, in item order.
int MarketingWindowItemList(uint8_t* items, int capacity);
// Issues the start command and closes the window; the command's result.
int32_t MarketingWindowStart();
#include <cstdint>
// Ends a free-ride or advertising campaign aimed at the ride.
void MarketingCampaignsEndForRide(uint8_t ride);
void MarketingCampaignWindowClose();
