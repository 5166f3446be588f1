// The guest's yes-or-no at a ride, queue or stall, the choice of a ride or
// shop to head for, the rating of a ride, and the ride's sample counters.
#include "engine/GameState.h"
#include "engine/MapElementStore.h"
#include "engine/Random.h"
#include "engine/SpriteStore.h"
#include "engine/Weather.h"
#include "park/Marketing.h"
#include "people/GuestRide.h"
#include "people/Person.h"
#include "people/PersonPath.h"
#include "people/PersonStates.h"
#include "people/Thought.h"
#include "rides/Ride.h"
#include "rides/TrackElement.h"
#include "ui/GameSound.h"
#include "ui/Window.h"
#include "ui/SoundIds.h"
#include <algorithm>
#include <cstdlib>

namespace {

// Per nausea tolerance (its low two bits), the nausea band the guest likes, minimum then maximum.
// The maximum plus happiness is GuestDecideRide's refusal ceiling; both ends, widened by
// happiness, are GuestRateRide's bands.
constexpr uint16_t NauseaToleranceLimits[4][2] = {{0, 300}, {0, 600}, {200, 800}, {400, 1000}};
constexpr uint8_t RideRedrawSamples = 0x02;
constexpr uint8_t RideRedrawCustomers = 0x01;
constexpr int ScanRadius = 10;  // 21 x 21 tiles

// Clamps at 255 rather than wrapping; the sample sums use it.
uint8_t SaturatingAdd(uint8_t v, int add) { return static_cast<uint8_t>(v + add > 255 ? 255 : v + add); }
uint8_t ClampByte(int v) { return static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v); }

bool Raining() { return gGameState.weather.rainLevel != 0; }

bool RideRated(const Ride& r) { return r.excitement != RideRatingNone; }

bool HoldsFreeRideCoupon(const Person& g, uint8_t ride)
{
    return (g.items & (1 << PersonItemCoupon)) && g.couponType == MarketingCampaignFreeRide && g.couponSubject == ride;
}

// A set of ride indices, one bit each.
struct RideSet {
    uint64_t words[4] = {};
    void Set(uint8_t i) { words[i >> 6] |= uint64_t{1} << (i & 63); }
    void SetAll() { std::fill(words, words + 4, ~uint64_t{0}); }
};

// Calls f with each ride index of the set, lowest first: by word, so the
// empty stretches cost nothing.
template <class F>
void RideSetEach(const RideSet& set, F f)
{
    // bits &= bits - 1 clears the lowest set bit, so each pass visits the next higher index.
    for (int w = 0; w < 4; ++w)
        for (uint64_t bits = set.words[w]; bits; bits &= bits - 1) {
            const int i = w * 64 + __builtin_ctzll(bits);
            // Indices only grow, so the first one past RideCount ends the whole walk.
            if (i >= RideCount) return;
            f(i);
        }
}

// Rides with a track piece on the tiles around the guest.
void RidesNearby(const Person& g, RideSet& out)
{
    // The square cut to the map once, so the tiles are read by row.
    const int cx = g.x / 32, cy = g.y / 32;
    const int x0 = std::max(cx - ScanRadius, 0), x1 = std::min(cx + ScanRadius, MapSize - 1);
    const int y0 = std::max(cy - ScanRadius, 0), y1 = std::min(cy + ScanRadius, MapSize - 1);
    for (int ty = y0; ty <= y1; ++ty) {
        MapElement* const* row = &gTileIndex[ty * MapSize];
        for (int tx = x0; tx <= x1; ++tx)
            for (const MapElement* e = row[tx]; e; ++e) {
                // A ride with many pieces in range is still set only once.
                if (TrackElementIs(*e)) out.Set(TrackElementRideGet(*e));
                // A tile's elements lie next to each other; the run-end mark stops the walk after
                // the last one.
                if (MapElementRunEnds(e)) break;
            }
    }
}

void Candidates(const Person& g, RideSet& out)
{
    // A guest holding a cuddly toy considers every ride index, not only those within the square.
    if (g.items & (1 << PersonItemCuddlyToy)) out.SetAll();
    else RidesNearby(g, out);
}

// Points the guest at a ride: 200 ticks on the search timer, old goal dropped, lost counter reset,
// guest window redrawn.
void TargetSet(Person& g, uint8_t ride)
{
    g.targetRide = ride;
    g.searchTimer = 200;
    PersonForgetGoal(g);
    WindowInvalidateByClass(WindowClassPerson, g.index);
    g.lostCounter = 0;
}

// One decision about one ride. When silent is set, thoughts, popularity samples and the refusal
// memory are skipped, but Dislike still lowers the happiness target and Done still clears the
// target.
struct Decision {
    Person& g;
    uint8_t ride;
    bool silent;
    bool Done(bool accepted) const
    {
        // Deciding on the ride the guest was heading for clears that target, whatever the answer.
        if (ride == g.targetRide) {
            g.targetRide = PersonRideNone;
            WindowInvalidateByClass(WindowClassPerson, g.index);
        }
        return accepted;
    }
    void Think(uint8_t type) const
    {
        if (!silent) PersonAddThought(g, type, ride);
    }
    void Popularity(uint8_t sample) const
    {
        if (!silent) GuestRecordRidePopularity(ride, sample);
    }
    void Remember() const
    {
        if (silent) return;
        // The same slot that DecideStall and PersonUpdateBuying read back through
        // PersonRefusedStallGet.
        PersonRefusedStallSet(g, ride);
    }
    bool Refuse() const
    {
        Remember();
        return Done(false);
    }
    bool Dislike(uint8_t thought) const
    {
        Think(thought);
        // The happiness target drops by 8 only from 64 up, so this route never takes it below 56.
        if (g.happinessTarget >= 64) g.happinessTarget -= 8;
        Popularity(0);
        return Refuse();
    }
    // False when the guest will not or cannot pay.
    bool PriceOk(uint16_t price) const
    {
        if (price == 0) return true;
        if (g.cash <= 0) {
            Think(ThoughtSpentAllMoney);
            return false;
        }
        if (price > g.cash) {
            Think(ThoughtCantAffordRide);
            return false;
        }
        return true;
    }
};

bool DecideStall(const Decision& d, Ride& ride)
{
    Person& g = d.g;
    // A stall refused before is turned down quietly, with no new thought or sample.
    if (d.ride == PersonRefusedStallGet(g)) return d.Done(false);
    // A stall that sells no item is judged by the bathroom need. Below 70 it is not wanted;
    // otherwise 40 times the price must stay under 256 and not exceed the need. Price 3 gives 120,
    // accepted at need 130 and refused at 100; price 7 gives 280 and is always refused.
    if (RideTypePriceTable[ride.type].item == PersonItemNone) {
        if (g.bathroom < 70) return d.Done(false);
        const uint32_t scaled = static_cast<uint32_t>(ride.price) * 40;
        if (!(scaled < 256 && scaled <= g.bathroom)) {
            d.Think(ThoughtBathroomBadValue);
            if (g.happinessTarget >= 60) g.happinessTarget -= 16;
            d.Popularity(0);
            return d.Refuse();
        }
    }
    // Stalls that pass still face the money check, then get a 1 popularity sample.
    if (!d.PriceOk(ride.price)) return d.Refuse();
    d.Popularity(1);
    return d.Done(true);
}

}  // namespace

// Tests in a fixed order: ride usable, shop rules, queue, earlier refusal, money, crash record,
// thrill and nausea fit, value. Each refusal returns at once, so later tests never run for it.
bool GuestDecideRide(Person& g, uint8_t rideIndex, uint8_t station, uint8_t flags)
{
    const Decision d{g, rideIndex, (flags & GuestDecideSilent) != 0};
    Ride* ride = RideGet(rideIndex);
    if (!ride || ride->status != RideStatusOpen || (ride->flags & RideFlagBrokenDown) ||
        (g.personFlags & PersonFlagLeavingPark))
        return d.Done(false);
    if (RideTypeFlagsGet(ride->type) & RideTypeFlagShop) return DecideStall(d, *ride);

    if (!(flags & GuestDecideNoQueueTest)) {
        bool refused = false;
        // A bad station number or a queue of 255 refuses at once.
        if (station >= RideStationCount || ride->queueLengths[station] >= 255) {
            refused = true;
        } else if (flags & GuestDecideQueueEnd) {
            const Sprite* last = SpriteGet(ride->queueHeads[station]);
            if (const Person* lastPerson = last ? SpriteAsPerson(*last) : nullptr) {
                const Person& o = *lastPerson;
                const int dist = std::max(std::abs(o.x - g.x), std::abs(o.y - g.y));
                if (std::abs(o.z - g.z) <= 6 && dist <= 13 && (o.queueTime > 10 || dist < 8)) refused = true;
            }
        } else if (ride->queueHeads[station] != SpriteIndexNone) {
            refused = true;
        }
        if (refused) {
            // Marks the ride so GuestChooseRide skips it; an accepted guest clears the mark.
            ride->flags |= RideFlagGuestRefused;
            return d.Refuse();
        }
    }
    if (rideIndex == PersonRefusedStallGet(d.g)) return d.Done(false);

    // A free-ride coupon for this ride skips both the money check and the value test.
    const bool coupon = HoldsFreeRideCoupon(g, rideIndex);
    if (!coupon && !d.PriceOk(ride->price)) return d.Refuse();

    // Any crash record refuses unless happiness is 225 or more.
    if (ride->crashReputation != 0 && g.happiness < 225) return d.Dislike(ThoughtNotSafe);

    const bool rated = RideRated(*ride);
    // For the ride the guest set out for, only an intensity over 1000 can refuse.
    if (rideIndex == g.targetRide) {
        if (rated && ride->intensity > 1000) return d.Dislike(ThoughtTooIntense);
    } else if (rated) {
        bool tests = true;
        // In rain a rated ride is refused unless its inversions field shifted right by 5 is 4 or
        // more; such a ride then skips the intensity and nausea tests.
        if (Raining()) {
            if ((ride->inversions >> 5) >= 4) tests = false;
            else return d.Dislike(ThoughtNotInRain);
        }
        if (tests) {
            const int h = g.happiness;
            // The preference holds the highest liked intensity in its high nibble and the lowest
            // in its low nibble, in hundreds; happiness widens both ends. Preference 0x73 at
            // happiness 128 accepts intensity 172 to 828.
            const int high = g.intensityPreference >> 4, low = g.intensityPreference & 15;
            const int maxIntensity = std::min(high * 100, 1000) + h;
            const int minIntensity = low * 100 - h;
            if (ride->intensity < minIntensity) return d.Dislike(ThoughtMoreThrilling);
            if (ride->intensity > maxIntensity) return d.Dislike(ThoughtTooIntense);
            // At tolerance 1 and happiness 100, a ride with nausea above 700 is refused.
            if (ride->nausea > NauseaToleranceLimits[g.nauseaTolerance & 3][1] + h)
                return d.Dislike(ThoughtTooNauseating);
        }
        // A very nauseating ride and a nauseous guest give a quiet no: no thought, no sample, no
        // memory.
        if (ride->nausea >= 140 && g.nausea > 160) return d.Done(false);
    }

    if (ride->value != RideValueNone && !coupon) {
        // A guest who paid to enter the park values the ride at a quarter of its value.
        const uint32_t v = (g.personFlags & PersonFlagPaidEntry) ? ride->value / 4u : ride->value;
        // The ride is refused when twice its worth is below the price, and praised when half its
        // worth covers the price. Worth 40 refuses a price of 81 and praises any price of 20 or
        // less.
        if (2 * v < ride->price) {
            d.Think(ThoughtRideBadValue);
            if (g.happinessTarget >= 60) g.happinessTarget -= 16;
            d.Popularity(0);
            return d.Refuse();
        }
        if (v / 2 >= ride->price) d.Think(ThoughtRideGoodValue);
    }
    d.Popularity(1);
    // An accepted guest clears the refused mark that the queue test sets.
    ride->flags &= static_cast<uint16_t>(~RideFlagGuestRefused);
    return d.Done(true);
}

// Picks the most intense rated ride that the guest has not ridden, that has no refused mark, that
// is not a shop, and that GuestDecideRide accepts silently without the queue test.
void GuestChooseRide(Person& g)
{
    // Runs only for a walking guest inside the park who has no target, is not leaving and holds no
    // food or drink.
    if (g.state != PersonStateWalking || g.outsidePark || g.targetRide != PersonRideNone ||
        (g.personFlags & PersonFlagLeavingPark) || (g.items & PersonItemsFoodOrDrink))
        return;
    RideSet candidates;
    Candidates(g, candidates);
    int best = -1;
    int bestIntensity = 0;
    RideSetEach(candidates, [&](int i) {
        const Ride* ride = RideGet(static_cast<uint8_t>(i));
        if (!ride) return;
        if ((g.ridesRidden[i >> 3] >> (i & 7)) & 1) return;
        if (ride->flags & RideFlagGuestRefused) return;
        if (RideTypeFlagsGet(ride->type) & RideTypeFlagShop) return;
        if (!GuestDecideRide(g, static_cast<uint8_t>(i), 0, GuestDecideSilent | GuestDecideNoQueueTest)) return;
        if (!RideRated(*ride)) return;
        // Using >= lets a later index win a tie.
        if (best < 0 || ride->intensity >= bestIntensity) {
            best = i;
            bestIntensity = ride->intensity;
        }
    });
    // A best intensity of 0 sets no target.
    if (best >= 0 && bestIntensity > 0) TargetSet(g, static_cast<uint8_t>(best));
}

// Sends the guest to the nearest ride whose type flags match wanted, measured in tiles from that
// ride's first station.
void GuestFindShop(Person& g, uint32_t wanted)
{
    if ((g.state != PersonStateWalking && g.state != PersonStateSitting) || g.outsidePark ||
        (g.personFlags & PersonFlagLeavingPark))
        return;
    constexpr uint32_t needs = RideTypeFlagSellsFood | RideTypeFlagSellsDrinks | RideTypeFlagBathroom;
    // A guest already heading for a food, drink or bathroom stall keeps that target.
    if (const Ride* target = RideGet(g.targetRide))
        if (RideTypeFlagsGet(target->type) & needs) return;
    // Looking for food or drink while already holding some does nothing.
    if ((wanted & (RideTypeFlagSellsFood | RideTypeFlagSellsDrinks)) && (g.items & PersonItemsFoodOrDrink)) return;
    RideSet candidates;
    Candidates(g, candidates);
    int best = -1;
    int bestDistance = 0;
    RideSetEach(candidates, [&](int i) {
        const Ride* ride = RideGet(static_cast<uint8_t>(i));
        if (!ride || !(RideTypeFlagsGet(ride->type) & wanted)) return;
        if (!GuestDecideRide(g, static_cast<uint8_t>(i), 0, GuestDecideSilent | GuestDecideNoQueueTest)) return;
        const int station = RideFirstStation(*ride);
        if (station < 0) return;
        const uint16_t tile = ride->stationStarts[station];
        // Station tiles pack x in the low byte and y in the high byte; the distance adds both axis
        // gaps. A station at (10, 20) and a guest on tile (13, 18) give 5.
        const int distance = std::abs((tile & 0xff) - g.x / 32) + std::abs((tile >> 8) - g.y / 32);
        // Strict < keeps the lower index on a tie.
        if (best < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    });
    if (best >= 0) TargetSet(g, static_cast<uint8_t>(best));
}

// When leaving, settles happiness and nausea to their targets and may send the guest round again.
// Otherwise it scores the ride just ridden and moves both targets.
void GuestRateRide(Person& g, uint8_t rideIndex, uint8_t when)
{
    Ride* ride = RideGet(rideIndex);
    if (!ride) return;
    const bool rated = RideRated(*ride);
    if (when == GuestRateLeaving) {
        g.happiness = g.happinessTarget;
        g.nausea = g.nauseaTarget;
        g.redrawFlags |= PersonRedrawHappiness;
        // One draw serves both the ride-again choice and the preference creep.
        const uint32_t r = RandomNext();
        if ((RideTypeFlagsGet(ride->type) & RideTypeFlagRideAgain) && rated && ride->intensity <= 1000 &&
            g.happiness >= 180 && g.energy >= 100 && g.nausea <= 160 && g.hunger >= 30 && g.thirst >= 20 &&
            g.bathroom <= 170) {
            const uint8_t b = (r >> 8) & 0xff;
            // Draw bits 8-15 above 128 always choose a second ride; 64 or less choose it only for
            // a guest with 7 or fewer rides.
            if (b > 128 || (b <= 64 && g.ridesCount <= 7)) {
                g.targetRide = rideIndex;
                g.searchTimer = 200;
                PersonForgetGoal(g);
                WindowInvalidateByClass(WindowClassPerson, g.index);
            }
        }
        // When the draw's low byte is at least the whole preference byte, the high nibble (the top
        // liked intensity) rises by one, up to 15.
        if (g.happiness >= 200 && (r & 0xff) >= g.intensityPreference && (g.intensityPreference >> 4) < 15)
            g.intensityPreference = static_cast<uint8_t>(g.intensityPreference + 0x10);
        if (g.happiness >= 215 && g.nausea <= 120 && rated && ride->intensity <= 1000) {
            PersonAddThought(g, ThoughtRideWasGreat, rideIndex);
            // 3 chances in 8 from the low three bits, the sound from bits 8-15.
            const uint32_t s = RandomNext();
            if ((s & 7) < 3)
                SoundPlayAtMapPosition(static_cast<uint8_t>(SoundRideGreat1 + ((s >> 8) & 0xff) % 3), g.x, g.y, g.z);
        }
        // Customers are counted when the guest leaves the ride.
        if (ride->totalCustomers < 0xffffffffu) ++ride->totalCustomers;
        ride->windowRedraw |= RideRedrawCustomers;
        return;
    }

    const int h = g.happiness;
    bool a1 = true, a2 = true, a3 = true, b1 = true, b2 = true, b3 = true;
    // Three widening bands each for intensity (a) and nausea (b): exact, then low end minus 2h and
    // high end plus h, then minus 4h and plus 2h. Preference low 2, high 6 at h 100 gives 200-600,
    // 0-700 and -200-800. An unrated ride passes every band.
    if (rated) {
        const int lo = (g.intensityPreference & 15) * 100, hi = (g.intensityPreference >> 4) * 100;
        const int i = ride->intensity;
        a1 = i >= lo && i <= hi;
        a2 = i >= lo - 2 * h && i <= hi + h;
        a3 = i >= lo - 4 * h && i <= hi + 2 * h;
        const int mn = NauseaToleranceLimits[g.nauseaTolerance & 3][0], mx = NauseaToleranceLimits[g.nauseaTolerance & 3][1];
        const int n = ride->nausea;
        b1 = n >= mn && n <= mx;
        b2 = n >= mn - 2 * h && n <= mx + h;
        b3 = n >= mn - 4 * h && n <= mx + 2 * h;
    }
    int s = 0;
    // Value score: no value known adds 15, value covering the price adds 40, value plus
    // happiness/256 of itself covering it adds 15, anything else subtracts 45.
    if (ride->value == RideValueNone) s += 15;
    else if (ride->value >= ride->price) s += 40;
    else if (ride->value + ride->value * h / 256 >= ride->price) s += 15;
    else s -= 45;
    // Fit score: both exact bands add 70. Otherwise one exact band adds 15, then both second bands
    // add 35 or one adds 10, then both third bands add 10 or else 60 is subtracted.
    if (a1 && b1) {
        s += 70;
    } else {
        if (a1 || b1) s += 15;
        if (a2 && b2) {
            s += 35;
        } else {
            if (a2 || b2) s += 10;
            if (a3 && b3) s += 10;
            else s -= 60;
        }
    }
    // A queue wait of 2250 or more costs 10 and one of 4500 or more costs 35 in all; 750 or less
    // gains 10.
    if (g.queueTime >= 2250) s -= 10;
    if (g.queueTime >= 4500) s -= 25;
    if (g.queueTime <= 750) s += 10;
    uint8_t& ridden = g.ridesRidden[rideIndex >> 3];
    // Having ridden this ride, or this ride type, before each add 10; both bits are set
    // afterwards.
    if ((ridden >> (rideIndex & 7)) & 1) s += 10;
    ridden |= static_cast<uint8_t>(1 << (rideIndex & 7));
    if (g.ridesCount < 255) ++g.ridesCount;
    if (ride->type < RideTypeCount) {
        uint8_t& typeBits = g.rideTypesRidden[ride->type >> 3];
        if ((typeBits >> (ride->type & 7)) & 1) s += 10;
        typeBits |= static_cast<uint8_t>(1 << (ride->type & 7));
    }
    // Sample: a score below 0 gives 0, 0-19 gives 1, 20-39 gives 2, 40 or more gives 3.
    GuestRecordRideSatisfaction(rideIndex, s < 0 ? 0 : s < 20 ? 1 : s < 40 ? 2 : 3);
    g.happinessTarget = ClampByte(g.happinessTarget + s);
    const int nausea = rated ? ride->nausea : 0;
    // Nausea gain is ride nausea times calm (256 minus the new happiness target, kept within
    // 64-200) over 512, times hunger (at least 128) over 128, then doubled and halved once per
    // tolerance step. Nausea 300, target 156, hunger 128 and tolerance 1 give 58.
    const int calm = std::clamp(256 - g.happinessTarget, 64, 200);
    int add = (((nausea * calm) >> 9) * std::max<int>(g.hunger, 128)) >> 7;
    add = (add * 2) >> (g.nauseaTolerance & 3);
    g.nauseaTarget = ClampByte(g.nauseaTarget + add);
}

// Adds a 0-3 sample; after 20 samples the sum over 4 (0-15) becomes the satisfaction and counting
// restarts.
void GuestRecordRideSatisfaction(uint8_t rideIndex, uint8_t sample)
{
    Ride* ride = RideGet(rideIndex);
    if (!ride) return;
    ride->satisfactionSum = SaturatingAdd(ride->satisfactionSum, sample);
    if (++ride->satisfactionSamples >= 20) {
        ride->satisfaction = static_cast<uint8_t>(ride->satisfactionSum / 4);
        ride->satisfactionSum = 0;
        ride->satisfactionSamples = 0;
    }
    ride->windowRedraw |= RideRedrawSamples;
}

// Adds a 0 or 1 sample; after 25 samples the sum itself (0-25) becomes the popularity.
void GuestRecordRidePopularity(uint8_t rideIndex, uint8_t sample)
{
    Ride* ride = RideGet(rideIndex);
    if (!ride) return;
    ride->popularitySum = SaturatingAdd(ride->popularitySum, sample);
    if (++ride->popularitySamples >= 25) {
        ride->popularity = ride->popularitySum;
        ride->popularitySum = 0;
        ride->popularitySamples = 0;
    }
    ride->windowRedraw |= RideRedrawSamples;
}

// Removes every thought of the one need the stall type serves, testing food before drinks before
// bathroom. The rest keep their order, and the freed tail is filled with empty thoughts.
void PersonRemoveNeedThoughts(Person& g, uint8_t rideType)
{
    const uint32_t flags = RideTypeFlagsGet(rideType);
    uint8_t type;
    if (flags & RideTypeFlagSellsFood) type = ThoughtHungry;
    else if (flags & RideTypeFlagSellsDrinks) type = ThoughtThirsty;
    else if (flags & RideTypeFlagBathroom) type = ThoughtBathroom;
    else return;
    const std::span<Thought, PersonThoughtCount> thoughts = PersonThoughtsEdit(g);
    int out = 0;
    for (int i = 0; i < PersonThoughtCount; ++i)
        if (thoughts[i].type != type) thoughts[out++] = thoughts[i];
    for (; out < PersonThoughtCount; ++out) thoughts[out] = ThoughtEmpty;
    g.redrawFlags |= PersonRedrawThoughts;
}
