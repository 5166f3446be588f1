// A guest's way through a ride: from the entrance into the station, onto a
// car, off it and out through the exit; walk-through rides and bathrooms.
#include "engine/GameCommand.h"
#include "engine/GameState.h"
#include "engine/MapElementStore.h"
#include "engine/Random.h"
#include "engine/SpriteStore.h"
#include "park/Finance.h"
#include "park/Marketing.h"
#include "world/News.h"
#include "people/GuestRide.h"
#include "people/GuestRideSteps.h"
#include "people/GuestWalk.h"
#include "people/Person.h"
#include "people/PersonPath.h"
#include "people/PersonStates.h"
#include "people/Thought.h"
#include "render/FormatArgs.h"
#include "rides/Ride.h"
#include "rides/RideWindow.h"
#include "rides/Vehicle.h"
#include "ui/GameSound.h"
#include "ui/Window.h"
#include "world/Footpath.h"
#include "engine/PathElement.h"
#include "ui/SoundIds.h"
#include "engine/StringIds.h"
#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// One 32-unit tile step for each direction index 0 to 3 (-x, +y, +x, -y). IntoStation scales a
// step down to StationWalkIn, and SubOut uses full steps to look at the tiles around the exit.
constexpr int16_t StepOffsets[4][2] = {{-32, 0}, {0, 32}, {32, 0}, {0, -32}};
constexpr uint8_t VehicleStatusWaitingForPassengers = 1;
// TrainFind takes the heat path for this mode and for the mode one above it (13).
constexpr uint8_t RideModeHeatFirst = 12;  // Race and BumperCar
// When the picked car has no half-filled pair, SubAtEntrance biases the choice toward the first or
// last car for ride types with this flag.
constexpr uint8_t RideTypeFlagPreferEnds = 0x80;
constexpr uint8_t RideRedrawQueueTime = 0x04;
constexpr uint8_t RideRedrawIncome = 0x04;
constexpr uint8_t RideRedrawCustomers = 0x01;
// The distance, in world units, that IntoStation walks the guest past the entrance. For direction
// 2 the target is (x + 32*21/32, y) = (x + 21, y).
constexpr uint8_t StationWalkIn = 21;

// Can be null for a ride index that has no ride. SubCarless does not check for null itself, but it
// is reached only through SubFlatWalk, which does.
Ride* CurrentRide(const Person& g) { return RideGet(g.currentRide); }

// Posts a news item only for tracked guests. The guest's name string id goes at byte 0, with its
// arguments written from byte 2. The ride's name id goes at byte 6, with its arguments from byte
// 8. All 12 bytes are cleared first, so unused arguments read as zero.
void NewsAboutRide(const Person& g, uint16_t text)
{
    if (!(g.personFlags & PersonFlagTracked)) return;
    std::memset(gFormatArgs, 0, 12);
    FormatArgsAt().U16(PersonGetNameText(SpriteOf(g), gFormatArgs + 2));
    FormatArgsAt(6).U16(RideGetNameText(g.currentRide, gFormatArgs + 8));
    NewsItemAdd(NewsTypeGuest, text, g.index);
}

// Ride tiles pack x in the low byte and y in the high byte, and a tile is 32 units wide. Tile
// 0x0305 has its centre at x = 5*32+16 = 176 and y = 3*32+16 = 112.
uint16_t TileCentreX(uint16_t tile) { return static_cast<uint16_t>((tile & 0xff) * 32 + 16); }
uint16_t TileCentreY(uint16_t tile) { return static_cast<uint16_t>((tile >> 8) * 32 + 16); }

// A coupon counts only when it is a free-ride coupon for this exact ride. A coupon for another
// ride is kept, and the guest pays.
bool HoldsFreeRideCoupon(const Person& g)
{
    return (g.items & (1 << PersonItemCoupon)) && g.couponType == MarketingCampaignFreeRide &&
           g.couponSubject == g.currentRide;
}

// An out-of-range slot gives RideSpriteNone, so any car walk that starts from it stops at once.
uint16_t TrainHead(const Ride& ride, uint8_t train)
{
    return train < RideTrainSlotCount ? ride.trainHeads[train] : RideSpriteNone;
}

// A train of the ride to board; false while none is loading. A train that
// has begun to close its restraints takes no one more: its riders would wait
// on the platform until it came round again.
bool TrainFind(const Ride& ride, uint8_t station, uint8_t& train)
{
    // In heat modes, no one boards while a heat runs. Otherwise the first loading train with any
    // car that has a free seat is chosen. The low 7 bits of a car's capacity are its seats, and
    // each walk stops after 32 cars.
    if (ride.mode == RideModeHeatFirst || ride.mode == RideModeHeatFirst + 1) {
        if (ride.flags & RideFlagHeatRunning) return false;
        for (uint8_t t = 0; t < ride.trainCount && t < RideTrainSlotCount; ++t) {
            const uint16_t head = ride.trainHeads[t];
            if (head == RideSpriteNone || !VehicleTrainLoading(head)) continue;
            for (uint16_t car = head, n = 0; car != RideSpriteNone && n < 32; car = VehicleNextCarGet(car), ++n)
                if ((VehicleCapacityGet(car) & 0x7f) > VehicleRidersAssignedGet(car)) {
                    train = t;
                    return true;
                }
        }
        return false;
    }
    // In every other mode, only the train the station has marked as waiting can be boarded, and
    // only while it is loading.
    train = ride.stationWaitingTrain[station & 3];
    const uint16_t head = TrainHead(ride, train);
    return head != RideSpriteNone && VehicleTrainLoading(head);
}

// The guest leaves the queue and falls back onto the path.
void RefuseAtEntrance(Person& g)
{
    PersonRemoveFromQueue(g);
    PersonStateChange(g, PersonStateFalling);
}

// The price at the entrance point, unless a free-ride coupon covers it.
bool PriceTestAgain(Person& g, const Ride& ride)
{
    // A coupon or a zero price lets the guest in before any money test. Otherwise the tests run in
    // order: no cash at all, a price above the cash, then a price above twice the ride's value.
    // With a value of 10, a price of 20 passes and 21 is refused. A ride with no value skips the
    // last test.
    if (HoldsFreeRideCoupon(g) || ride.price == 0) return true;
    if (g.cash <= 0) {
        PersonAddThought(g, ThoughtSpentAllMoney, g.currentRide);
        return false;
    }
    if (ride.price > g.cash) {
        PersonAddThought(g, ThoughtCantAffordRide, g.currentRide);
        return false;
    }
    if (ride.value != RideValueNone && 2u * ride.value < ride.price) {
        PersonAddThought(g, ThoughtRideBadValue, g.currentRide);
        return false;
    }
    return true;
}

void IntoStation(Person& g)
{
    const uint8_t d = g.walkDirection & 3;
    // Tolerance 2 lets the guest stop within 2 units of the point. The queue is left only now,
    // once a place on the ride is settled.
    GuestRideDestinationSet(g, g.x + StepOffsets[d][0] * StationWalkIn / 32, g.y + StepOffsets[d][1] * StationWalkIn / 32, 2);
    g.boardWaitCounter = 0;
    g.timeOnRide = 0;
    PersonRemoveFromQueue(g);
}

// Declared ahead because SubAtEntrance lets maze guests pay at the entrance itself.
void PayAtStation(Person& g, Ride& ride);

void SubAtEntrance(Person& g)
{
    Ride* ride = CurrentRide(g);
    // Without a ride, or with a station index past the ride's stations, the guest gives up and
    // falls back onto the path.
    if (!ride || g.currentStation >= RideStationCount) {
        RefuseAtEntrance(g);
        return;
    }
    const uint16_t entrance = ride->stationEntrances[g.currentStation];
    if (entrance != RideTileNone) {
        // Walks to the centre of the entrance tile first. While steps remain, it returns and tries
        // again on the next call. A station with no entrance skips the walk.
        GuestRideDestinationSet(g, TileCentreX(entrance), TileCentreY(entrance), 0);
        if (GuestRideWalkFlat(g)) return;
    }
    // A closed or broken-down ride is not a refusal. The guest stays at the entrance and is
    // checked again on each call.
    if (ride->status != RideStatusOpen || (ride->flags & RideFlagBrokenDown)) return;
    const uint32_t typeFlags = RideTypeFlagsGet(ride->type);
    if (typeFlags & RideTypeFlagNoVehicles) {
        // Guests on the ride are capped by operationOption, with a minimum of 1. An option of 0
        // still lets one guest in at a time.
        if (ride->guestsOnRide >= std::max<uint8_t>(ride->operationOption, 1)) return;
        if (!PriceTestAgain(g, *ride)) {
            RefuseAtEntrance(g);
            return;
        }
        // Mazes are paid for and counted here and entered at once. Other carless rides pay later,
        // in SubCarless, after walking into the station.
        if (ride->type == RideTypeMaze) {
            PayAtStation(g, *ride);
            if (ride->periodCustomers < 0xffff) ++ride->periodCustomers;
            GuestRateRide(g, g.currentRide, GuestRateBoarding);
            PersonRemoveFromQueue(g);
            GuestMazeEnter(g, *ride);
            PersonStateChange(g, PersonStateInRideArea);
            return;
        }
        IntoStation(g);
        g.subState = PersonRideStepRoundIn;
        PersonStateChange(g, PersonStateInRideArea);
        return;
    }
    uint8_t train;
    if (!TrainFind(*ride, g.currentStation, train)) return;
    uint16_t cars[32];
    uint8_t carIndexes[32];
    int count = 0;
    int pairCar = -1;
    uint8_t k = 0;
    // Collects up to 32 cars with free seats. A car with capacity bit 0x80 and an odd number of
    // seats taken already holds half a pair, so it is chosen at once to complete the pair.
    for (uint16_t car = TrainHead(*ride, train); car != RideSpriteNone && k < 32; car = VehicleNextCarGet(car), ++k) {
        const uint8_t capacity = VehicleCapacityGet(car), taken = VehicleRidersAssignedGet(car);
        if ((capacity & 0x7f) <= taken) continue;
        if ((capacity & 0x80) && (taken & 1)) {
            pairCar = count;
            cars[count] = car;
            carIndexes[count++] = k;
            break;
        }
        cars[count] = car;
        carIndexes[count++] = k;
    }
    // A train with every seat taken keeps the guest waiting. The price test comes only after this
    // check, so a guest refused at the price never holds a seat.
    if (count == 0) return;
    if (!PriceTestAgain(g, *ride)) {
        RefuseAtEntrance(g);
        return;
    }
    const uint32_t r = RandomNext();
    // (r & 0xff) * count >> 8 maps a byte onto 0 to count-1. With 3 cars and a byte of 200, 600 >>
    // 8 gives car 2.
    int pick = pairCar >= 0 ? pairCar : static_cast<int>(((r & 0xff) * static_cast<uint32_t>(count)) >> 8);
    if (pairCar < 0 && (typeFlags & RideTypeFlagPreferEnds)) {
        // The top two bits of the same random number pick the first car for 0, the last car for 1
        // or 2, and keep the random pick for 3.
        const uint32_t top = r >> 30;
        if (top == 0) pick = 0;
        else if (top == 1 || top == 2) pick = count - 1;
    }
    const uint16_t car = cars[pick];
    g.currentTrain = train;
    g.currentCar = carIndexes[pick];
    // The seat number is the count already assigned, so seats fill in order from 0.
    g.currentSeat = VehicleRidersAssignedGet(car);
    VehicleSeatAssign(car, g.currentSeat, g.index, g.shirtColour);
    IntoStation(g);
    g.subState = PersonRideStepIntoStation;
    PersonStateChange(g, PersonStateInRideArea);
}

// Follows the next-car links currentCar times from the train's head. It returns RideSpriteNone if
// the chain ends sooner.
uint16_t CarOf(const Person& g, const Ride& ride)
{
    uint16_t car = TrainHead(ride, g.currentTrain);
    for (int k = 0; k < g.currentCar && car != RideSpriteNone; ++k) car = VehicleNextCarGet(car);
    return car;
}

// The coupon is used up instead of money, so a coupon guest adds nothing to the ride's profit. The
// expenditure category must be set before PersonPay so the ticket is booked under ride tickets.
void PayAtStation(Person& g, Ride& ride)
{
    if (HoldsFreeRideCoupon(g)) {
        g.items &= static_cast<uint16_t>(~(1 << PersonItemCoupon));
        g.redrawFlags |= PersonRedrawItems;
    } else if (ride.price != 0) {
        ride.totalProfit += ride.price;
        ride.windowRedraw |= RideRedrawIncome;
        gExpenditureCategory = ExpenditureCategoryOf(ExpenditureRideTickets);
        PersonPay(g, ride.price, g.spentOnRides);
    }
    // The stored queue time is (queueDays + 3) / 2, capped at 127. For example, 10 days gives 6,
    // and anything above 252 gives 255 / 2 = 127. The ride's window is redrawn only when the value
    // changes.
    const uint8_t minutes = static_cast<uint8_t>((g.queueDays > 252 ? 255 : g.queueDays + 3) / 2);
    if (ride.queueTimes[g.currentStation & 3] != minutes) {
        ride.queueTimes[g.currentStation & 3] = minutes;
        ride.windowRedraw |= RideRedrawQueueTime;
    }
    NewsAboutRide(g, (RideTypeFlagsGet(ride.type) & RideTypeFlagGuestsIn) ? NewsGuestInRide : NewsGuestOnRide);
    if (ride.type == RideTypeSpiralSlide) PersonSetWalkStyle(g, PersonWalkStyleCarrying);
}

void SubIntoStation(Person& g)
{
    Ride* ride = CurrentRide(g);
    if (!ride) {
        PersonStateChange(g, PersonStateFalling);
        return;
    }
    // PayAtStation runs once, on the call where the walk in ends, because the sub-state changes
    // right after it.
    if (GuestRideWalkFlat(g)) return;
    PayAtStation(g, *ride);
    const uint16_t car = CarOf(g, *ride);
    const Sprite* carSprite = car == RideSpriteNone ? nullptr : SpriteGet(car);
    // Aims at the assigned car's position. If the car can't be found, the old destination stays.
    if (carSprite) GuestRideDestinationSet(g, carSprite->x, carSprite->y, 2);
    g.subState = PersonRideStepBoarding;
    // On walk-point rides, GuestWalkPointsIn takes over this same call and routes the guest round
    // the ride before boarding.
    if (GuestRideHasWalkPoints(ride->type)) GuestWalkPointsIn(g);
}

void SubBoarding(Person& g)
{
    Ride* ride = CurrentRide(g);
    if (!ride) {
        PersonStateChange(g, PersonStateFalling);
        return;
    }
    if (GuestRideWalkFlat(g)) return;
    const uint16_t car = CarOf(g, *ride);
    // The guest stands by the car until the train's head reports that it is waiting for
    // passengers.
    if (car == RideSpriteNone || VehicleStatusGet(TrainHead(*ride, g.currentTrain)) != VehicleStatusWaitingForPassengers)
        return;
    VehicleRiderBoard(car, g.mass);
    // The customer count stops at 0xffff instead of wrapping to 0.
    if (ride->periodCustomers < 0xffff) ++ride->periodCustomers;
    // The car draws its riders; the person itself leaves the map meanwhile.
    GuestRideMoveTo(g, SpriteLocationNull, g.y, g.z);
    g.subState = PersonRideStepSeated;
    PersonStateChange(g, PersonStateOnRide);
    g.timeOnRide = 0;
    GuestRateRide(g, g.currentRide, GuestRateBoarding);
}

void SubGettingOff(Person& g)
{
    Ride* ride = CurrentRide(g);
    if (!ride) {
        PersonStateChange(g, PersonStateFalling);
        return;
    }
    // Every 4th of the guest's own calls: its step energy sets the ticks its
    // routine runs on, so a test of the tick counter could miss them all.
    // The state variable is free until the guest walks on.
    if ((++g.stateVar & 3) != 0) return;
    // If the car still exists, the guest is freed from its seat and placed where the car stands.
    // If the car is gone and the guest is off the map, the guest is put at the centre of the
    // station's start tile, at the station height * 4.
    const uint16_t car = CarOf(g, *ride);
    if (const Sprite* s = car == RideSpriteNone ? nullptr : SpriteGet(car)) {
        VehicleRiderAlight(car, g.currentSeat, g.index, g.mass);
        GuestRideMoveTo(g, s->x, s->y, s->z);
    } else if (g.x == SpriteLocationNull) {
        const uint16_t start = ride->stationStarts[g.currentStation & 3];
        if (start != RideTileNone) GuestRideMoveTo(g, TileCentreX(start), TileCentreY(start), ride->stationHeights[g.currentStation & 3] * 4);
    }
    if (GuestRideHasWalkPoints(ride->type)) GuestWalkPointsOut(g);
    else GuestRideTowardExit(g, *ride);
}

void SubToExit(Person& g)
{
    Ride* ride = CurrentRide(g);
    if (!ride) {
        PersonStateChange(g, PersonStateFalling);
        return;
    }
    if (GuestRideWalkFlat(g)) return;
    // A ride type past the price table falls back to entry 0. The photo is charged at the ride's
    // second price when the photo is that type's second item, and at its main price otherwise.
    const RideTypePriceEntry& items = RideTypePriceTable[ride->type < RideTypeCount ? ride->type : 0];
    if ((ride->flags & RideFlagOnRidePhoto) &&
        GuestTryBuyItem(g, PersonItemOnRidePhoto, g.currentRide,
                        items.secondItem == PersonItemOnRidePhoto ? ride->secondPrice : ride->price))
        ++ride->secondItemsSold;
    g.subState = PersonRideStepOut;
}

// Out through the exit onto the path beside it.
void SubOut(Person& g)
{
    Ride* ride = CurrentRide(g);
    if (ride) {
        const uint16_t exit = ride->stationExits[g.currentStation & 3];
        const uint8_t h = ride->stationHeights[g.currentStation & 3];
        if (exit != RideTileNone) {
            // The exit tile's corner, not its centre. Each neighbour is then offset by one step
            // and by +16 to reach that tile's centre.
            const int32_t ex = (exit & 0xff) * 32, ey = (exit >> 8) * 32;
            for (uint8_t d = 0; d < 4; ++d) {
                MapElement* e = MapGetTileElements(ex + StepOffsets[d][0], ey + StepOffsets[d][1]);
                MapElement* path = nullptr;
                for (; e; ++e) {
                    // A path counts if its base height is from h-4 up to h. For a station at 14,
                    // path heights 10 to 14 qualify. The search of a tile ends at the last element
                    // of its run.
                    if (PathIs(*e) && e->baseHeight + 4 >= h && e->baseHeight <= h) {
                        path = e;
                        break;
                    }
                    if (MapElementRunEnds(e)) break;
                }
                if (!path) continue;
                const int32_t px = ex + StepOffsets[d][0] + 16, py = ey + StepOffsets[d][1] + 16;
                GuestRideMoveTo(g, static_cast<int16_t>(px), static_cast<int16_t>(py),
                       static_cast<int16_t>(path->baseHeight * 4 + FootpathGetSlopeHeight(PathSlopeBits(*path), px, py)));
                // The guest faces the way it stepped, as d * 8. If no neighbouring tile has a
                // path, the guest stays where it is and still falls.
                g.direction = static_cast<uint8_t>(d * 8);
                break;
            }
        }
        GuestRateRide(g, g.currentRide, GuestRateLeaving);
        NewsAboutRide(g, NewsGuestLeftRide);
    }
    // Runs even when the ride is gone, so the guest always leaves the ride states.
    g.lastRefusedRide = PersonRideNone;
    PersonSetWalkStyle(g, PersonWalkStyleNormal);
    PersonStateChange(g, PersonStateFalling);
}

// Rides without cars (the spiral slide): into the station and pay, then the
// ride's own way up, down and off.
void SubCarless(Person& g)
{
    Ride* ride = CurrentRide(g);
    // Every sub-state after the walk in belongs to the slide.
    if (g.subState != PersonRideStepRoundIn) {
        GuestSlideUpdate(g);
        return;
    }
    if (GuestRideWalkFlat(g)) return;
    PayAtStation(g, *ride);
    if (ride->periodCustomers < 0xffff) ++ride->periodCustomers;
    GuestRateRide(g, g.currentRide, GuestRateBoarding);
    g.subState = PersonRideStepInToPlace;
}

// Flat rides: round to the guest's place and in (12, 13), out from it and
// round to the exit (14, 15); rides without cars have their own way.
void SubFlatWalk(Person& g)
{
    const Ride* ride = CurrentRide(g);
    if (!ride) {
        PersonStateChange(g, PersonStateFalling);
        return;
    }
    if (!GuestRideHasWalkPoints(ride->type)) {
        SubCarless(g);
        return;
    }
    // Sub-states up to InToPlace are the walk in, and later ones are the walk out.
    if (g.subState <= PersonRideStepInToPlace) GuestWalkPointsIn(g);
    else GuestWalkPointsOut(g);
}

void SubBathroom(Person& g)
{
    Ride* ride = CurrentRide(g);
    if (!ride) {
        PersonStateChange(g, PersonStateFalling);
        return;
    }
    switch (g.subState) {
    case PersonRideStepRoomIn:
        if (GuestRideWalkFlat(g)) return;
        g.subState = PersonRideStepRoomInside;
        return;
    case PersonRideStepRoomInside:
        // Each call while inside uses up one point of bathroom need. The guest comes out only when
        // it reaches 0.
        if (g.bathroom > 0) {
            --g.bathroom;
            return;
        }
        SoundPlayAtMapPosition(SoundFlush, g.x, g.y, g.z);
        // Happiness jumps straight to the raised target, capped at 255, instead of drifting toward
        // it.
        g.happinessTarget = static_cast<uint8_t>(std::min(255, g.happinessTarget + 30));
        g.happiness = g.happinessTarget;
        PersonRemoveNeedThoughts(g, ride->type);
        // The guest heads back to its next path tile's centre, with a tolerance of 5.
        GuestRideDestinationSet(g, g.nextTileX + 16, g.nextTileY + 16, 5);
        g.subState = PersonRideStepRoomOut;
        return;
    default: {
        int16_t x, y;
        // Unlike GuestRideWalkFlat, the walk out takes each step's height from the map.
        if (PersonStepToDestination(g, x, y)) {
            GuestRideMoveTo(g, x, y, PersonHeightAt(g, x, y));
            return;
        }
        PersonStateChange(g, PersonStateWalking);
        // Satisfaction is happiness / 64, which is 0 to 3.
        if (ride->totalCustomers < 0xffffffffu) ++ride->totalCustomers;
        ride->windowRedraw |= RideRedrawCustomers;
        GuestRecordRideSatisfaction(g.currentRide, static_cast<uint8_t>(g.happiness / 64));
        return;
    }
    }
}

using SubRoutine = void (*)(Person& guest);
// By SubState.
const SubRoutine PersonRideSubStateTable[PersonRideStepCount] = {
    SubAtEntrance,  SubIntoStation, SubIntoStation, SubIntoStation, SubBoarding, SubBoarding,
    nullptr,        SubGettingOff,  SubToExit,      SubToExit,      nullptr,     nullptr,
    SubFlatWalk,    SubFlatWalk,    SubFlatWalk,    SubFlatWalk,    SubFlatWalk, GuestMazeWalk,
    SubOut,         SubBathroom,    SubBathroom,    SubBathroom,
};

// A sub-state out of range, or one with a null table entry, makes the guest fall. The exception is
// Seated, where nothing is done here.
void RideSubStateUpdate(Person& g)
{
    if (g.subState < PersonRideStepCount)
        if (SubRoutine routine = PersonRideSubStateTable[g.subState]) {
            routine(g);
            return;
        }
    if (g.subState != PersonRideStepSeated) PersonStateChange(g, PersonStateFalling);  // a sub-state no ride step knows
}

}  // namespace

void GuestRideMoveTo(Person& p, int16_t x, int16_t y, int16_t z)
{
    Sprite& s = SpriteOf(p);
    // Invalidating before the move marks the old spot and invalidating after marks the new one.
    // Both are needed so the old spot is cleared when redrawn.
    SpriteInvalidate(s);
    SpriteMove(s, x, y, z);
    SpriteInvalidate(s);
}

bool GuestRideWalkFlat(Person& g)
{
    int16_t x, y;
    // Returns true only when a step was taken. The height stays at the guest's current z.
    if (!PersonStepToDestination(g, x, y)) return false;
    GuestRideMoveTo(g, x, y, g.z);
    return true;
}

void GuestRideDestinationSet(Person& g, int32_t x, int32_t y, uint8_t tolerance)
{
    // Coordinates are truncated to 16 bits.
    g.destinationX = static_cast<uint16_t>(x);
    g.destinationY = static_cast<uint16_t>(y);
    g.destinationTolerance = tolerance;
}

void GuestRideTowardExit(Person& g, Ride& ride)
{
    const uint16_t exit = ride.stationExits[g.currentStation & 3];
    // A station with no exit keeps the old destination, but the sub-state still moves on.
    if (exit != RideTileNone) GuestRideDestinationSet(g, TileCentreX(exit), TileCentreY(exit), 2);
    g.subState = PersonRideStepToExit;
}

// All four ride states share one dispatcher keyed only by subState.
void PersonUpdateEnteringRide(Person& g) { RideSubStateUpdate(g); }
void PersonUpdateInRideArea(Person& g) { RideSubStateUpdate(g); }
void PersonUpdateOnRide(Person& g) { RideSubStateUpdate(g); }
void PersonUpdateLeavingRide(Person& g) { RideSubStateUpdate(g); }
