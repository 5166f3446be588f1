// The park record: reset, rating, value, guest generation and histories.
#include "park/Park.h"
#include "world/Surface.h"
#include "park/Award.h"
#include "engine/GameState.h"
#include "engine/MapElementStore.h"
#include "engine/Random.h"
#include "engine/SpriteListWalk.h"
#include "engine/SpriteStore.h"
#include "park/Finance.h"
#include "park/Marketing.h"
#include "world/News.h"
#include "park/ParkHooks.h"
#include "render/FormatArgs.h"
#include "rides/Ride.h"
#include "engine/Toolbar.h"
#include "ui/Window.h"
#include "engine/StringIds.h"
#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// Keeps the park record in the game state up to date. ParkReset and ParkClearHistories give it a
// fresh state. ParkUpdate recomputes rating, value, company value and the arrival chance every 512
// scenario ticks, and rolls for arrivals on each call. ParkUpdateHistories shifts the weekly graph
// data. Rating and arrival chance are each split into a gather step, which reads guests, rides and
// litter, and a pure compute step over an inputs struct. Guest work goes up through gParkHooks; a
// null hook counts or spawns nothing. A spawn point whose x is SpawnPointNone is unused.
constexpr uint16_t SpawnPointNone = 0xFFFF;

ParkRecord& Park() { return gGameState.park; }

// Called after the histories change so the finance and park graphs redraw.
void RedrawParkWindows() {
    WindowInvalidateByClass(WindowClassFinances, 0);
    WindowInvalidateByClass(WindowClassPark, 0);
}

// Packed fields: moved as bytes.
template <typename T>
void HistoryPush(void* history, int count, T value) {
    // Shifts every entry one slot toward the end, dropping the last one, then writes the new value
    // at slot 0, so slot 0 is always the newest week: [a,b,c] with d becomes [d,a,b]. Works on
    // bytes because the fields are packed and may be unaligned. count must be at least 1.
    auto* bytes = static_cast<uint8_t*>(history);
    std::memmove(bytes + sizeof(T), bytes, sizeof(T) * (count - 1));
    std::memcpy(bytes, &value, sizeof(T));
}
// The count comes from sizeof, so this works only on true arrays, never on pointers.
#define HISTORY_PUSH(field, value) HistoryPush(field, (int)(sizeof field / sizeof field[0]), value)

// Litter sprites keep the tick they were dropped at in their first type bytes.
uint32_t LitterStamp(const Sprite& litter) {
    uint32_t stamp;
    // Copied out rather than cast, since typeData need not be aligned for a 32-bit read.
    std::memcpy(&stamp, litter.typeData, 4);
    return stamp;
}

}  // namespace

void ParkClearName() { Park().name = 0; }

void ParkClearHistories() {
    ParkRecord& park = Park();
    // A byte of 0xFF marks an empty week, which GraphDraw skips. The weekly pushes stay below it:
    // rating / 4 is at most 249, guests / 10 at most 250.
    std::memset(park.ratingHistory, 0xFF, sizeof park.ratingHistory);
    std::memset(park.guestCountHistory, 0xFF, sizeof park.guestCountHistory);
    for (int week = 0; week < FinanceHistoryWeeks; week++) {
        // INT32_MIN marks an empty week in the 32-bit histories. The cash push clamps to INT32_MIN
        // + 1, so a real cash entry never equals it.
        park.cashHistory[week] = INT32_MIN;
        park.weeklyProfitHistory[week] = INT32_MIN;
        park.valueHistory[week] = INT32_MIN;
    }
    // monthsLeft 0 means the award is not held; guest generation and the awards page skip such
    // slots.
    for (ParkAward& award : park.awards) award.monthsLeft = 0;
}

void ParkReset() {
    ParkRecord& park = Park();
    gGameState.playerNumber = 0;
    park.name = ParkNameDefault;
    // 0x8000 in entranceX means there is no entrance. With it the park window drops its view and
    // disables Locate.
    park.entranceX = (int16_t)0x8000;
    park.staffUniformColours[0] = 0x18;
    park.staffUniformColours[1] = 6;
    park.staffUniformColours[2] = 0x0E;
    park.flags = 0;
    park.guestsInPark = 0;
    park.guestsLastWeek = 0;
    park.guestsHeadingForPark = 0;
    park.guestTrend = 0;
    park.rating = 0;
    park.guestGenerationProbability = 0;
    park.totalRideValue = 0;
    park.researchFundingLevel = 1;
    park.researchPriorities = 0xFF;
    park.researchLastItem = 0xFFFFFFFF;
    std::memset(park.marketingCampaignWeeks, 0, sizeof park.marketingCampaignWeeks);
    park.researchList[0] = {0xFFFFFFFF, 0};
    park.researchList[1] = {0xFFFFFFFE, 0};
    park.researchList[2] = {0xFFFFFFFD, 0};
    FinanceReset();
    std::memset(park.scenerySetAvailable, 0xFF, sizeof park.scenerySetAvailable);
    park.entranceFee = 100;
    // With no spawn point set, ParkGenerateGuest returns null and no guests arrive.
    for (GuestSpawnPoint& spawn : park.spawnPoints) spawn.x = SpawnPointNone;
    ParkClearHistories();
    std::memset(park.researchInventedRideTypes, 0, sizeof park.researchInventedRideTypes);
    // Sets one bit per ride type, eight types to a byte: type 10 sets bit 2 of byte 1.
    for (int type = 0; type < RideTypeCount; type++)
        park.researchInventedRideTypes[type / 8] |= (uint8_t)(1 << (type % 8));
    std::memset(park.researchInventedVehicles, 0xFF, sizeof park.researchInventedVehicles);
}

// The sum is kept in signed 16 bits, as the rating is; products and
// quotients are taken wider first. A great many lost guests wrap it.
int32_t ParkRatingCompute(const ParkRatingInputs& in) {
    // Starts at 1150. Each block below takes a fixed amount and gives part of it back. Example:
    // 1300 guests with 650 happy, none lost, 10 rides at 90 average uptime, sums 460 and 650, no
    // litter ends at 791.
    int16_t r = 1150;
    const auto sub = [&r](int64_t v) { r = static_cast<int16_t>(r - static_cast<int16_t>(v)); };
    const auto add = [&r](int64_t v) { r = static_cast<int16_t>(r + static_cast<int16_t>(v)); };
    // Up to 150 off for few guests, with the count capped at 2000: 1300 guests cost 50, and 2000
    // guests give back 3.
    sub(150 - std::min<uint32_t>(in.guestsInPark, 2000) / 13);

    sub(500);
    // The happy share is scaled to 300 and capped at 250, then doubled. Half the guests happy
    // gives 150, so 300 of the 500 comes back.
    if (in.guestsInPark != 0) add(2 * std::min<uint64_t>(300ull * in.happyGuests / in.guestsInPark, 250));
    // Each lost guest beyond 24 costs 7: 30 lost guests cost 42.
    if (in.lostGuests >= 25) sub(7 * (int64_t)(in.lostGuests - 25));

    sub(200);
    // Each ride's uptime is 0-100, so the doubled average gives back at most the full 200.
    if (in.ridesInUse != 0) add(2 * (int64_t)(in.uptimeSum / in.ridesInUse));

    const int32_t e = (int32_t)std::min<uint32_t>(in.excitementSum, 1000);
    const int32_t i = (int32_t)std::min<uint32_t>(in.intensitySum, 1000);
    // Each sum is capped at 1000. The cost falls to 0 once the two capped sums reach 2000.
    sub(200 - (e + i) / 10);

    // Four points per old piece, at most 150 pieces, so at most 600.
    sub(4 * (int64_t)std::min<uint32_t>(in.oldLitter, 150));

    sub(100);
    if (in.ratedRides != 0) {
        const int32_t eAverage = (int32_t)(in.excitementSum / in.ratedRides);
        const int32_t iAverage = (int32_t)(in.intensitySum / in.ratedRides);
        // Averages of exactly 46 and 65 give the whole 100 back. Every two points of distance
        // costs one, capped at 50 for each average.
        add(100 - (std::min(std::abs(eAverage - 46) / 2, 50) + std::min(std::abs(iAverage - 65) / 2, 50)));
    }
    return std::clamp<int32_t>(r, 0, 999);
}

ParkRatingInputs ParkRatingGather() {
    ParkRatingInputs in{};
    in.guestsInPark = Park().guestsInPark;

    for (const Sprite& person : SpriteListWalk<>(SpriteListPersons)) {
        GuestParkStatus status;
        // The hook answers false for staff. Guests outside the park and all persons while the hook
        // is null are not counted.
        if (gParkHooks.guestParkStatusGet && gParkHooks.guestParkStatusGet(person, status) && status.inPark) {
            if (status.happiness > 128) in.happyGuests++;
            if (status.leavingPark && status.searchTimer <= 89) in.lostGuests++;
        }
    }

    for (int ride = 0; ride < RideCount; ride++) {
        RideParkInfo info;
        // Ride slots that report no info are skipped entirely and count as neither in use nor
        // rated.
        if (!RideParkInfoGet((uint8_t)ride, info)) continue;
        in.ridesInUse++;
        // Downtime is capped at 100, so each ride adds 0-100.
        in.uptimeSum += 100u - std::min<uint32_t>(info.downtime, 100);
        if (info.excitement != RideRatingNone) {
            in.ratedRides++;
            in.excitementSum += info.excitement / 8u;
            in.intensitySum += info.intensity / 8u;
        }
    }

    // The unsigned difference stays right even after globalTicks has wrapped past the stamp.
    for (const Sprite& litter : SpriteListWalk<>(SpriteListLitter))
        if (gGameState.globalTicks - LitterStamp(litter) >= (uint32_t)ParkLitterAgeTicks) in.oldLitter++;
    return in;
}

int32_t ParkCalculateRating() { return ParkRatingCompute(ParkRatingGather()); }

uint32_t ParkGuestGenerationCompute(const ParkGuestGenerationInputs& in) {
    // Base chance out of 65536: rating minus 200, held to 0-650, plus 50, so 50-700. A rating of
    // 600 gives 450.
    uint32_t p = (uint32_t)std::clamp<int64_t>((int64_t)in.rating - 200, 0, 650) + 50;
    if (in.guests > in.capacity) p /= 4;
    if (in.guests > 2000) p /= 4;
    // Both fee tests can hit. A fee more than twice the ride value divides by 16 in all; fee 5
    // with value 2 divides by 4 only, since 5 / 2 is 2.
    if (in.entranceFee > in.totalRideValue) p /= 4;
    if (in.entranceFee / 2 > in.totalRideValue) p /= 4;
    for (int a = 0; a < in.awardCount; a++) {
        const uint16_t type = in.awardTypes[a];
        // Bad awards take a quarter off, and every other held award adds a quarter, in slot order.
        // One good award turns 450 into 562.
        if (type == AwardTypeMostUntidy || type == AwardTypeWorstValue)
            p -= p / 4;
        else
            p += p / 4;
    }
    return p;
}

uint32_t ParkCalculateGuestGeneration() {
    ParkRecord& park = Park();
    uint32_t capacity = 0;
    uint32_t totalValue = 0;
    for (int ride = 0; ride < RideCount; ride++) {
        RideParkInfo info;
        if (!RideParkInfoGet((uint8_t)ride, info)) continue;
        // Only open rides that are neither broken down nor crashed add capacity or value.
        if (info.status != RideStatusOpen || (info.flags & (RideFlagBrokenDown | RideFlagCrashed))) continue;
        capacity = std::min<uint32_t>(capacity + RideTypeGuestAttraction(info.rideType), 0xFFFF);
        if (info.value != RideValueNone && info.value >= info.price)
            totalValue = std::min<uint32_t>(totalValue + 2u * (info.value - info.price), 0xFFFF);
    }
    // Saturates: a wrapped sum would make a rich park look worthless.
    park.totalRideValue = (uint16_t)totalValue;

    uint16_t awards[ParkAwardCount];
    int awardCount = 0;
    for (const ParkAward& award : park.awards)
        if (award.monthsLeft != 0) awards[awardCount++] = award.type;

    // Guests heading for the park count against capacity along with those inside.
    ParkGuestGenerationInputs in{park.rating, (uint32_t)park.guestsInPark + park.guestsHeadingForPark, capacity,
                                 park.entranceFee, park.totalRideValue, awards, awardCount};
    return ParkGuestGenerationCompute(in);
}

int32_t ParkCalculateValue() {
    int64_t value = 0;
    for (int ride = 0; ride < RideCount; ride++) {
        RideParkInfo info;
        if (!RideParkInfoGet((uint8_t)ride, info) || info.value == RideValueNone) continue;
        // Each valued ride adds its customer history sum plus four times its attraction, times its
        // value; 30 is then added per guest. The result saturates at INT32_MAX.
        value += ((int64_t)info.customerHistorySum + 4 * RideTypeGuestAttraction(info.rideType)) * info.value;
    }
    value += 30 * (int64_t)Park().guestsInPark;
    return (int32_t)std::min<int64_t>(value, INT32_MAX);
}

int32_t ParkCalculateCompanyValue() {
    const ParkRecord& park = Park();
    const int64_t value = (int64_t)park.value + park.cash - park.loan;
    // The lower bound is INT32_MIN + 1, so the result never equals the empty marker of the money
    // histories.
    return (int32_t)std::clamp<int64_t>(value, INT32_MIN + 1, INT32_MAX);
}

Sprite* ParkGenerateGuest() {
    const ParkRecord& park = Park();
    const GuestSpawnPoint* spawn = &park.spawnPoints[0];
    // The second point is drawn for only when it exists.
    if (park.spawnPoints[1].x != SpawnPointNone && (RandomNext() & (1u << 19))) spawn = &park.spawnPoints[1];
    // Reached when the first point is unused and the second was not picked; no guest comes.
    if (spawn->x == SpawnPointNone) return nullptr;
    if (!gParkHooks.guestArrive) return nullptr;
    return gParkHooks.guestArrive((int16_t)spawn->x, (int16_t)spawn->y, (int16_t)(spawn->z * 16), spawn->direction ^ 2);
}

static void GiveCoupon(Sprite& guest, uint8_t type, uint8_t subject) {
    // Without the hook the guest arrives with no coupon.
    if (gParkHooks.guestGiveCoupon) gParkHooks.guestGiveCoupon(guest, type, subject);
}

static void SetTargetRide(Sprite& guest, uint8_t ride) {
    if (gParkHooks.guestSetTargetRide) gParkHooks.guestSetTargetRide(guest, ride);
}

static void ParkGenerateCampaignGuests() {
    const ParkRecord& park = Park();
    for (uint8_t type = 0; type < MarketingCampaignCount; type++) {
        // A weeks value of 0 means the campaign is not running. Each running campaign gets one
        // roll per call.
        if (park.marketingCampaignWeeks[type] == 0) continue;
        const uint8_t subject = park.marketingCampaignSubject[type];
        uint32_t chance = MarketingGuestChanceTable[type];
        // Promotions worth little bring an eighth as many guests: free entry at a fee under 4,
        // half price under 6, a free ride priced under 3. A chance of 400 becomes 50.
        if (type == MarketingCampaignFreeEntry && park.entranceFee < 4) chance /= 8;
        if (type == MarketingCampaignHalfPriceEntry && park.entranceFee < 6) chance /= 8;
        if (type == MarketingCampaignFreeRide) {
            RideParkInfo info;
            if (RideParkInfoGet(subject, info) && info.price < 3) chance /= 8;
        }
        if ((RandomNext() & 0xFFFF) >= chance) continue;
        Sprite* guest = ParkGenerateGuest();
        // No spawn point or no arrival hook: nothing is handed out.
        if (guest == nullptr) continue;
        switch (type) {
        case MarketingCampaignFreeEntry:
        case MarketingCampaignHalfPriceEntry:
            GiveCoupon(*guest, type, 0);
            break;
        case MarketingCampaignFreeRide:
            GiveCoupon(*guest, type, subject);
            SetTargetRide(*guest, subject);
            break;
        case MarketingCampaignFreeFoodOrDrink:
            GiveCoupon(*guest, type, subject);
            break;
        case MarketingCampaignRideAdvertising:
            SetTargetRide(*guest, subject);
            break;
        // Park advertising only brings the guest, with no coupon or target.
        default:
            break;
        }
    }
}

void ParkUpdate() {
    ParkRecord& park = Park();
    // Runs once every 512 scenario ticks. Value comes before company value, and rating before the
    // arrival chance, because each later call reads the stored earlier result.
    if ((gGameState.scenarioTicks & 511) == 0) {
        park.rating = (uint16_t)ParkCalculateRating();
        park.value = ParkCalculateValue();
        park.companyValue = ParkCalculateCompanyValue();
        WindowInvalidateByClass(WindowClassFinances, 0);
        park.guestGenerationProbability = (uint16_t)ParkCalculateGuestGeneration();
        gBottomToolbarRedrawFlags |= BottomToolbarRedrawRating;
        WindowInvalidateByClass(WindowClassPark, 0);
    }
    // One roll per call against the stored chance: 450 brings about one guest every 146 calls.
    if ((RandomNext() & 0xFFFF) < park.guestGenerationProbability) ParkGenerateGuest();
    ParkGenerateCampaignGuests();
}

void ParkUpdateHistories() {
    ParkRecord& park = Park();
    const int32_t change = (int32_t)park.guestsInPark - park.guestsLastWeek;
    // 1 for a drop of 20 or more since last week, 2 for a rise of 20 or more, otherwise 0.
    park.guestTrend = change <= -20 ? 1 : change >= 20 ? 2 : 0;
    park.guestsLastWeek = park.guestsInPark;
    gBottomToolbarRedrawFlags |= BottomToolbarRedrawGuests;

    HISTORY_PUSH(park.ratingHistory, (uint8_t)(ParkCalculateRating() / 4));
    // The count is capped at 2500 so the stored byte is at most 250.
    HISTORY_PUSH(park.guestCountHistory, (uint8_t)(std::min<uint16_t>(park.guestsInPark, 2500) / 10));
    HISTORY_PUSH(park.cashHistory, (int32_t)std::clamp<int64_t>((int64_t)park.cash - park.loan, INT32_MIN + 1, INT32_MAX));
    // With fewer than two samples the sum is used as it stands, which also avoids dividing by
    // zero.
    const int32_t profit = park.profitSamples < 2 ? park.profitSum : park.profitSum / park.profitSamples;
    HISTORY_PUSH(park.weeklyProfitHistory, profit);
    HISTORY_PUSH(park.valueHistory, (int32_t)park.value);
    // The profit accumulators start over for the next week.
    park.profitSum = 0;
    park.profitSamples = 0;
    RedrawParkWindows();
}

void ParkCountOwnedTiles() {
    uint32_t count = 0;
    for (int y = 0; y < MapSize; y++) {
        for (int x = 0; x < MapSize; x++) {
            // Tiles are 32 units apart. Each tile's element run is walked only as far as its first
            // surface element.
            const MapElement* element = MapGetTileElements(x * 32, y * 32);
            for (; element != nullptr; element++) {
                if (MapElementTypeOf(*element) == MapElementTypeSurface) {
                    // Only the surface element's ownership bits decide; the walk stops at the
                    // run's end if no surface is found.
                    if (SurfaceOwnershipGet(*element) & 0x30) count++;
                    break;
                }
                if (MapElementRunEnds(element)) break;
            }
        }
    }
    ParkRecord& park = Park();
    // The park window is redrawn only when the count changes.
    if (park.ownedTiles != count) {
        park.ownedTiles = (uint16_t)count;
        WindowInvalidateByClass(WindowClassPark, 0);
    }
}

void ParkCheckEntranceFee() {
    const ParkRecord& park = Park();
    // Nothing is reported while the park is closed or entry is free.
    if (!(park.flags & ParkFlagOpen) || park.entranceFee == 0) return;
    const uint32_t fee = park.entranceFee;
    const uint32_t value = park.totalRideValue;
    // Packs x into the low 16 bits and y into the high 16 bits of the news subject.
    const uint32_t where = (uint16_t)park.entranceX | ((uint32_t)(uint16_t)park.entranceY << 16);
    // With a total ride value of 200, a fee below 100 counts as cheap and above 300 as too high.
    if (fee < value / 2)
        NewsItemAdd(NewsTypeLocation, NewsEntranceFeeCheap, where);
    else if (fee > value + value / 2)
        NewsItemAdd(NewsTypeLocation, NewsEntranceFeeTooHigh, where);
}

int32_t ParkEntranceFeeGet() { return gGameState.park.entranceFee; }
uint8_t ScenarioObjectiveTypeGet() { return gGameState.park.objectiveType; }

uint16_t ParkGetNameText(uint8_t* args) {
    const ParkRecord& park = Park();
    // args must hold 4 bytes.
    FormatArgsWriter(args, 4).U32(park.nameArgs);
    return park.name;
}

void ParkGuestCountClamp() {
    ParkRecord& park = Park();
    // The count is read as signed 16 bits, so a stored 65535 reads as negative and becomes 0.
    if (static_cast<int16_t>(park.guestsInPark) < 0) park.guestsInPark = 0;
}

void ParkScoresCalculate() {
    ParkRecord& park = Park();
    park.rating = static_cast<uint16_t>(ParkCalculateRating());
    park.value = ParkCalculateValue();
    // Company value reads park.value, so it must follow ParkCalculateValue.
    park.companyValue = ParkCalculateCompanyValue();
}
