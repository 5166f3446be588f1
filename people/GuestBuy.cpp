// Buying at stalls: the item tables, the guest's value judgement, the money
// on both sides, and the Buying state.
#include "engine/GameCommand.h"
#include "engine/GameState.h"
#include "engine/Random.h"
#include "park/Finance.h"
#include "park/Marketing.h"
#include "world/News.h"
#include "people/Guest.h"
#include "people/GuestRide.h"
#include "people/GuestWalk.h"
#include "people/Person.h"
#include "people/PersonPath.h"
#include "people/PersonStates.h"
#include "people/Thought.h"
#include "render/FormatArgs.h"
#include "rides/Ride.h"
#include "rides/RideWindow.h"
#include "engine/StringIds.h"
#include "rides/ShopItems.h"
#include <algorithm>
#include <cstring>

// Time each item adds to the guest's eating timer when bought, indexed by item number 0-15; the
// sum is capped at 255, so a guest at 200 buying an item worth 100 reaches 255.
const uint8_t ItemConsumeTimeTable[16] = {0, 0, 0, 0, 0, 100, 150, 120, 60, 50, 0, 0, 0, 150, 0, 75};

namespace {

constexpr uint8_t RideRedrawCustomers = 0x01;

bool Raining() { return gGameState.weather.rainLevel != 0; }

// Picks the weather column of the item's row: 21 degrees or warmer takes valueHot, 11 or colder
// takes valueCold, 12 to 20 the plain value.
uint16_t ItemValue(uint8_t item)
{
    const int t = gGameState.weather.temperature;
    const ShopItemEntry& e = ShopItemTable[item & 15];
    return t >= 21 ? e.valueHot : t <= 11 ? e.valueCold : e.value;
}

bool ItemIsFood(uint8_t item) { return (PersonItemsFood >> item) & 1; }
bool ItemIsDrink(uint8_t item) { return (PersonItemsDrink >> item) & 1; }

// Index of the lowest-numbered food or drink item held, found by counting trailing zero bits; 0xff
// when none is held, so the bit count never runs on zero.
int LowestFoodOrDrink(uint16_t items)
{
    const uint16_t held = items & PersonItemsFoodOrDrink;
    return held ? __builtin_ctz(held) : 0xff;
}

}  // namespace

// Tests the refusals in order: already held, food or drink in hand, nausea, weather, appetite,
// souvenir whim, money, value. On success it sets the item bit, updates the counters and books
// money on both sides, then returns true.
bool GuestTryBuyItem(Person& g, uint8_t item, uint8_t stall, uint16_t price)
{
    if (item >= 16) return false;
    const uint16_t bit = static_cast<uint16_t>(1 << item);
    if (g.items & bit) {
        PersonAddThought(g, ThoughtAlreadyHave, item);
        return false;
    }
    if (PersonItemIsFoodOrDrink(item)) {
        // Only one food or drink at a time; the thought names the lowest one already held.
        if (g.items & PersonItemsFoodOrDrink) {
            PersonAddThought(g, ThoughtNotFinished, static_cast<uint8_t>(LowestFoodOrDrink(g.items)));
            return false;
        }
        if (g.nausea >= 145) return false;
    }
    if ((item == PersonItemBalloon || item == PersonItemIceCream || item == PersonItemCottonCandy) && Raining())
        return false;
    if (item == PersonItemIceCream && gGameState.weather.temperature < 12) return false;
    if (ItemIsFood(item) && g.hunger > 75) {
        PersonAddThought(g, ThoughtNotHungry, 0xff);
        return false;
    }
    if (ItemIsDrink(item) && g.thirst > 75) {
        PersonAddThought(g, ThoughtNotThirsty, 0xff);
        return false;
    }
    // The coupon counts only for the free food or drink campaign and this exact item; it skips the
    // whim, the money checks and the value judgement.
    const bool coupon = (g.items & (1 << PersonItemCoupon)) && g.couponType == MarketingCampaignFreeFoodOrDrink &&
                        g.couponSubject == item;
    // An umbrella is a souvenir only in dry weather; in rain it is bought without a whim.
    const bool souvenir = item == PersonItemBalloon || item == PersonItemCuddlyToy || item == PersonItemOnRidePhoto ||
                          (item == PersonItemUmbrella && !Raining());
    if (souvenir && !coupon) {
        // The whim: the low seven bits of one draw.
        const int whim = 115 + static_cast<int>(RandomNext() & 127);
        // The whim runs from 115 to 242. At happiness 200, draws 86-127 refuse, 42 in 128. A guest
        // with fewer than three rides always refuses.
        if (whim > g.happiness || g.ridesCount < 3) return false;
    }

    int d = 0;
    if (!coupon) {
        if (price > 0) {
            if (g.cash == 0) {
                PersonAddThought(g, ThoughtSpentAllMoney, 0xff);
                return false;
            }
            if (price > g.cash) {
                PersonAddThought(g, ThoughtCantAffordItem, item);
                return false;
            }
        }
        // With value 20 and price 15, d is 5: a good-value thought on 6 draws in 8, and both
        // happiness values rise by 20, capped at 255. Capping d at 8 limits the gain to 32.
        d = static_cast<int>(ItemValue(item)) - price;
        if (d >= 0) {
            if (d > 8) d = 8;
            // A random 0-7: the low three bits of one draw.
            if (static_cast<int>(RandomNext() & 7) <= d)
                PersonAddThought(g, static_cast<uint8_t>(ThoughtItemGoodValueFirst + item), stall);
            g.happinessTarget = static_cast<uint8_t>(std::min(255, g.happinessTarget + 4 * d));
            g.happiness = static_cast<uint8_t>(std::min(255, g.happiness + 4 * d));
        } else if (!(item == PersonItemUmbrella && Raining())) {
            // The overcharge is halved from happiness 128 and again from 180. At d of -6 and
            // happiness 190, e is 1, which refuses on 1 draw in 8. An e of 8 or more always
            // refuses.
            int e = -d;
            if (g.happiness >= 128) e /= 2;
            if (g.happiness >= 180) e /= 2;
            if (static_cast<int>(RandomNext() & 7) < e) {
                PersonAddThought(g, static_cast<uint8_t>(ThoughtItemBadValueFirst + item), stall);
                return false;
            }
        }
        // Sample from d: -8 or below gives 0, -7 to -3 gives 1, -2 to 3 gives 2, 4 or more gives
        // 3. Coupon purchases record none.
        GuestRecordRideSatisfaction(stall, d <= -8 ? 0 : d <= -3 ? 1 : d <= 3 ? 2 : 3);
    }

    g.items |= bit;
    if (item == PersonItemParkMap) PersonForgetGoal(g);
    g.eatingTimer = static_cast<uint8_t>(std::min(255, g.eatingTimer + ItemConsumeTimeTable[item]));
    if (item == PersonItemOnRidePhoto) g.photoRide = stall;
    g.redrawFlags |= PersonRedrawItems;
    GuestUpdateSpriteType(g);
    if (g.personFlags & PersonFlagTracked) {
        // News arguments: 12 bytes are cleared, the name text goes at offset 0 with its arguments
        // from offset 2, and the item's name text goes at offset 6.
        std::memset(gFormatArgs, 0, 12);
        FormatArgsAt().U16(PersonGetNameText(SpriteOf(g), gFormatArgs + 2));
        FormatArgsAt(6).U16(static_cast<uint16_t>(ItemNameWithArticleFirst + item));
        NewsItemAdd(NewsTypeGuest, NewsGuestBought, g.index);
    }
    // Items numbered up to the umbrella count as souvenirs before food or drink is tested; each
    // counter stops at 255.
    if (item <= PersonItemUmbrella) {
        if (g.souvenirsBought < 255) ++g.souvenirsBought;
    } else if (ItemIsDrink(item)) {
        if (g.drinksBought < 255) ++g.drinksBought;
    } else if (ItemIsFood(item)) {
        if (g.foodBought < 255) ++g.foodBought;
    }

    const bool foodOrDrink = PersonItemIsFoodOrDrink(item);
    // Stock cost is paid on every purchase, coupon or not. The sale is booked under a separate
    // category, so the category is set before each payment.
    const uint16_t cost = ShopItemTable[item].cost;
    gExpenditureCategory = ExpenditureCategoryOf(foodOrDrink ? ExpenditureFoodDrinkStock : ExpenditureShopStock);
    FinancePay(cost);
    int32_t paid = 0;
    if (coupon) {
        // The coupon is used up and paid stays 0, so the stall's profit falls by the stock cost.
        g.items &= static_cast<uint16_t>(~(1 << PersonItemCoupon));
    } else if (price > 0) {
        paid = price;
        gExpenditureCategory = ExpenditureCategoryOf(foodOrDrink ? ExpenditureFoodDrinkSales : ExpenditureShopSales);
        PersonPay(g, price, foodOrDrink ? g.spentOnFood : g.spentOnShops);
    }
    if (Ride* ride = RideGet(stall)) {
        // Example: price 30 and cost 12 add 18 to the stall's profit.
        ride->totalProfit += paid - cost;
        if (ride->periodCustomers < 0xffff) ++ride->periodCustomers;
        if (ride->totalCustomers < 0xffffffffu) ++ride->totalCustomers;
        ride->windowRedraw |= RideRedrawCustomers;
    }
    return true;
}

void PersonUpdateBuying(Person& g)
{
    if (!PersonCheckFooting(g)) return;
    Ride* ride = RideGet(g.currentRide);
    // A stall that is gone or not open sends the guest into the falling state.
    if (!ride || ride->status != RideStatusOpen) {
        PersonStateChange(g, PersonStateFalling);
        return;
    }
    // The purchase happens once, on the approach step; the sub-state then moves on, so later calls
    // only walk.
    if (g.subState == PersonSpotStepApproach) {
        // A stall refused before gets a 0 popularity sample and no purchase.
        if (g.currentRide == PersonRefusedStallGet(g)) {
            GuestRecordRidePopularity(g.currentRide, 0);
        } else {
            const RideTypePriceEntry& items = RideTypePriceTable[ride->type < RideTypeCount ? ride->type : 0];
            bool bought = false;
            // The second item is tried first; both can be bought on one visit, and each is counted
            // separately.
            if (items.secondItem != PersonItemNone && GuestTryBuyItem(g, items.secondItem, g.currentRide, ride->secondPrice)) {
                ++ride->secondItemsSold;
                bought = true;
            }
            if (items.item != PersonItemNone && GuestTryBuyItem(g, items.item, g.currentRide, ride->price)) {
                ++ride->itemsSold;
                bought = true;
            }
            if (bought) {
                GuestRecordRidePopularity(g.currentRide, 1);
                PersonRemoveNeedThoughts(g, ride->type);
            } else {
                GuestRecordRidePopularity(g.currentRide, 0);
                // When nothing is bought the stall is remembered as refused, so the next approach
                // skips buying.
                PersonRefusedStallSet(g, g.currentRide);
            }
        }
        g.subState = PersonSpotStepThere;
        return;
    }
    if (g.action < PersonActionPose) {
        int16_t x, y;
        PersonStepToDestination(g, x, y);
        return;
    }
    // Once the action reaches the pose, this flips bit 1 of the walk direction and aims 16 units
    // into the next tile on both axes, within 5, before walking resumes.
    g.walkDirection ^= 2;
    g.destinationX = static_cast<uint16_t>(g.nextTileX + 16);
    g.destinationY = static_cast<uint16_t>(g.nextTileY + 16);
    g.destinationTolerance = 5;
    PersonStateChange(g, PersonStateWalking);
}
