// Marketing campaigns: the start command, the weekly countdown and the window's data.
#include "park/Marketing.h"
#include "engine/GameCommand.h"
#include "engine/GameState.h"
#include "park/Finance.h"
#include "world/News.h"
#include "rides/ShopItems.h"
#include "render/FormatArgs.h"
#include "render/TextFormat.h"
#include "rides/Ride.h"
#include "ui/Window.h"
#include "engine/StringIds.h"
#include <algorithm>
#include <cstring>

// Indexed by campaign type: the weekly cost, which the start command multiplies by the weeks.
const int32_t MarketingCampaignCostTable[6] = {500, 500, 500, 500, 3500, 2000};
const uint16_t MarketingGuestChanceTable[6] = {400, 300, 200, 200, 250, 200};
// The campaign window's type, weeks, subject and open state, read by every MarketingWindow
// function below.
MarketingWindowState gMarketingWindow;

namespace {

constexpr uint32_t NewsSubjectMarketingPage = FinancePageMarketing;

ParkRecord& Park() { return gGameState.park; }

// These two types store a ride index as their subject.
bool CampaignAimsAtRide(uint8_t type) {
    return type == MarketingCampaignFreeRide || type == MarketingCampaignRideAdvertising;
}

// The campaign that cannot run beside this one, or the type itself.
uint8_t CampaignTwin(uint8_t type) {
    // Free entry and half-price entry exclude each other; every other type pairs only with itself.
    if (type == MarketingCampaignFreeEntry) return MarketingCampaignHalfPriceEntry;
    if (type == MarketingCampaignHalfPriceEntry) return MarketingCampaignFreeEntry;
    return type;
}



}  // namespace

bool MarketingCampaignAvailable(uint8_t type) {
    if (type >= MarketingCampaignCount) return false;
    const ParkRecord& park = Park();
    // Blocks the type while it, or its twin, has any nonzero weeks, including the starting-week
    // flag.
    return park.marketingCampaignWeeks[type] == 0 && park.marketingCampaignWeeks[CampaignTwin(type)] == 0;
}

// The window only offers valid campaigns; the command checks them all the
// same, as a recorded or replayed command may carry anything.
int32_t MarketingStartCampaignCommand(uint16_t flags, MarketingStartCampaignParams* params) {
    // Set before the checks so that they hold on failure too.
    gExpenditureCategory = ExpenditureCategoryOf(ExpenditureMarketing);
    gGameCommandPosition.x = GameCommandNoPosition;
    const uint8_t type = params->type;
    if (type >= MarketingCampaignCount || params->weeks < MarketingWeeksMin || params->weeks > MarketingWeeksMax ||
        !MarketingCampaignAvailable(type)) {
        gGameCommandErrorText = StringIdNone;
        return GameCommandFailure;
    }
    // Only ride subjects are checked for existence; a food item subject passes as given.
    if (CampaignAimsAtRide(type)) {
        RideParkInfo info;
        if (!RideParkInfoGet(params->subject, info)) {
            gGameCommandErrorText = StringIdNone;
            return GameCommandFailure;
        }
    }
    if (flags & GameCommandFlagApply) {
        ParkRecord& park = Park();
        // The starting-week flag makes the first MarketingUpdate only clear the flag. Example: 4
        // weeks then count 3, 2, 1, 0, ending on the fifth update.
        park.marketingCampaignWeeks[type] = params->weeks | MarketingCampaignStartingWeek;
        park.marketingCampaignSubject[type] = params->subject;
        WindowInvalidateByClass(WindowClassFinances, 0);
    }
    // Returns the full cost even when only checking: type 4 for 3 weeks costs 3500 * 3 = 10500.
    return MarketingCampaignCostTable[type] * params->weeks;
}

void MarketingUpdate() {
    ParkRecord& park = Park();
    for (uint8_t type = 0; type < MarketingCampaignCount; type++) {
        uint8_t weeks = park.marketingCampaignWeeks[type];
        if (weeks == 0) continue;
        // Any running campaign repaints the finances window, since its remaining weeks are shown
        // there.
        WindowInvalidateByClass(WindowClassFinances, 0);
        if (weeks & MarketingCampaignStartingWeek) {
            park.marketingCampaignWeeks[type] = weeks & ~MarketingCampaignStartingWeek;
            continue;
        }
        // Counts down, and on reaching zero falls through to the finished news.
        park.marketingCampaignWeeks[type] = --weeks;
        if (weeks != 0) continue;

        const uint8_t subject = park.marketingCampaignSubject[type];
        if (CampaignAimsAtRide(type)) {
            RideParkInfo info;
            // If the ride is gone, no arguments are written for the news text.
            if (RideParkInfoGet(subject, info)) {
                FormatArgsAt().U16(info.nameStringId).U32(info.nameArgs);
            }
        } else if (type == MarketingCampaignFreeFoodOrDrink) {
            FormatArgsAt().U16((uint16_t)(StringItemPluralFirst + subject));
        }
        NewsItemAdd(NewsTypeMoney, (uint16_t)(NewsCampaignFinished + type), NewsSubjectMarketingPage);
    }
}

void MarketingWindowWeeksChange(int delta) {
    gMarketingWindow.weeks =
        (uint8_t)std::clamp<int>(gMarketingWindow.weeks + delta, MarketingWeeksMin, MarketingWeeksMax);
    WindowInvalidateByClass(WindowClassCampaign, 0);
}

bool MarketingWindowNeedsSubject() {
    return CampaignAimsAtRide(gMarketingWindow.type) || gMarketingWindow.type == MarketingCampaignFreeFoodOrDrink;
}

bool MarketingWindowCanStart() {
    return gMarketingWindow.open && (!MarketingWindowNeedsSubject() || gMarketingWindow.subject != MarketingSubjectNone);
}

// The modulo keeps any stored type within the cost table.
int32_t MarketingWindowWeeklyCost() { return MarketingCampaignCostTable[gMarketingWindow.type % MarketingCampaignCount]; }

int32_t MarketingWindowTotalCost() { return MarketingWindowWeeklyCost() * gMarketingWindow.weeks; }

int MarketingWindowRideList(uint8_t* rides, int capacity) {
    struct Entry {
        uint8_t ride;
        uint32_t value;  // no value counts as highest
        char name[64];
    };
    // Static, so every call reuses one buffer of RideCount entries.
    static Entry entries[RideCount];
    int count = 0;
    for (int ride = 0; ride < RideCount; ride++) {
        RideParkInfo info;
        if (!RideParkInfoGet((uint8_t)ride, info)) continue;
        const uint32_t typeFlags = RideTypeFlagsGet(info.rideType);
        // Shops, food and drink sellers and bathrooms are left out.
        if (typeFlags & (RideTypeFlagShop | RideTypeFlagSellsFood | RideTypeFlagSellsDrinks | RideTypeFlagBathroom))
            continue;
        Entry& e = entries[count++];
        e.ride = (uint8_t)ride;
        e.value = info.value == RideValueNone ? UINT32_MAX : info.value;
        // The formatted name, up to 64 chars, is the sort key below.
        TextFormat(info.nameStringId, &info.nameArgs, sizeof info.nameArgs, e.name, sizeof e.name);
    }
    // While over MarketingRideListMax, the lowest-valued entry is dropped. Unvalued rides count as
    // UINT32_MAX, so they are the last to go.
    while (count > MarketingRideListMax) {
        int lowest = 0;
        for (int i = 1; i < count; i++)
            if (entries[i].value < entries[lowest].value) lowest = i;
        // Dropping moves the last entry into the freed slot; order does not matter before the
        // sort.
        entries[lowest] = entries[--count];
    }
    std::sort(entries, entries + count, [](const Entry& a, const Entry& b) {
        const int order = std::strcmp(a.name, b.name);
        // Equal names fall back to ride index, so the order is fully fixed.
        return order != 0 ? order < 0 : a.ride < b.ride;
    });
    const int n = std::min(count, capacity);
    for (int i = 0; i < n; i++) rides[i] = entries[i].ride;
    return n;
}

// Lists each food or drink item sold as some ride's first item. Each appears once, in ascending
// item order, up to capacity.
int MarketingWindowItemList(uint8_t* items, int capacity) {
    bool sold[256] = {};
    for (int ride = 0; ride < RideCount; ride++) {
        RideParkInfo info;
        if (!RideParkInfoGet((uint8_t)ride, info)) continue;
        const uint8_t item = RideTypeFirstItem(info.rideType);
        if (item != 0xFF && PersonItemIsFoodOrDrink(item)) sold[item] = true;
    }
    int n = 0;
    for (int item = 0; item < 256 && n < capacity; item++)
        if (sold[item]) items[n++] = (uint8_t)item;
    return n;
}

int32_t MarketingWindowStart() {
    // Fails without running any command when the window cannot start a campaign.
    if (!MarketingWindowCanStart()) return GameCommandFailure;
    gGameCommandErrorTitle = StringIdCantStartCampaign;
    MarketingStartCampaignParams params{gMarketingWindow.type, gMarketingWindow.weeks,
                                        MarketingWindowNeedsSubject() ? gMarketingWindow.subject : (uint8_t)0};
    const int32_t result = GameCommandExecute(GameCommandMarketingStartCampaign, GameCommandFlagApply, &params);
    // The window closes whether the command succeeded or failed.
    MarketingWindowClose();
    return result;
}

// Ends free-ride and ride-advertising campaigns aimed at this ride at once, with no finished news.
void MarketingCampaignsEndForRide(uint8_t ride) {
    ParkRecord& park = Park();
    for (uint8_t type : {MarketingCampaignFreeRide, MarketingCampaignRideAdvertising}) {
        if (park.marketingCampaignWeeks[type] == 0 || park.marketingCampaignSubject[type] != ride) continue;
        park.marketingCampaignWeeks[type] = 0;
        WindowInvalidateByClass(WindowClassFinances, 0);
    }
}
