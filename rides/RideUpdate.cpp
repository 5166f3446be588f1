// The per-tick update of every ride in use.
#include "rides/RideUpdate.h"
#include "rides/TrackElement.h"
#include "rides/RideHooks.h"
#include "world/PersonRecord.h"
#include <cstring>
#include <algorithm>
#include <climits>
#include "engine/GameState.h"
#include "engine/MapElementStore.h"
#include "engine/Random.h"
#include "rides/Ride.h"
#include "rides/ShopItems.h"
#include "rides/Track.h"
#include "rides/Vehicle.h"
#include "ui/GameSound.h"
#include "ui/Window.h"

namespace {
// Base music playback rate; a breakdown moves it by MusicDetunePerStep per step of
// breakdownSoundModifier. At modifier 10, a control failure plays at 22050 + 700 = 22750 and other
// breakdowns play at 21350.
constexpr int32_t MusicFrequency = 22050;
constexpr int32_t MusicDetunePerStep = 70;
// Ticks per customer-history period. UpdateCustomers shifts the history when its counter reaches
// this value.
constexpr uint16_t PeriodTicks = 960;
// Multiplies the ten-period customer sum to give the per-hour figure.
constexpr int CustomersPerHourFactor = 12;
// Multiplies runningCost when it is subtracted from incomePerHour to give profitPerHour.
constexpr int RunningCostPeriodsPerHour = 16;
// Steps of slideProgress per use of the slide. At one step every fourth tick, one use lasts 192
// ticks.
constexpr uint8_t SlideTurns = 48;
// Any of these flags makes RideUpdateOne call RideUpdateBreakdown, and stops UpdateInspectionTimer
// from flagging a new inspection.
constexpr uint16_t FaultFlags = RideFlagBreakdownPending | RideFlagBrokenDown | RideFlagInspectionDue;

uint32_t Ticks() { return gGameState.scenarioTicks; }
// Never 0x80000000, which stands for "not computed".
int32_t MoneyClamp(int64_t amount) { return static_cast<int32_t>(std::clamp<int64_t>(amount, -INT32_MAX, INT32_MAX)); }
// True while a breakdown is pending or in effect; a crash alone does not count.
bool BrokenOrPending(const Ride& r) { return (r.flags & (RideFlagBreakdownPending | RideFlagBrokenDown)) != 0; }
// Turns a tile coordinate into the world coordinate of the tile's centre, at 32 units per tile:
// tile 5 gives 176.
int32_t TileCentre(uint16_t tileCoord) { return tileCoord * 32 + 16; }

// Keeps the ride's music style and position going and offers them, with the ride's index, as a
// candidate to the music mixer.
void UpdateMusic(Ride& ride, uint8_t index) {
    if (!(RideTypeFlagsGet(ride.type) & RideTypeFlagPlaysMusic)) return;
    // A ride that is not open, or has music switched off, drops its style, so a fresh random pick
    // is made when music starts again.
    if (ride.status != RideStatusOpen || !(ride.departureFlags & RideDepartureSynchroniseOrMusic)) {
        ride.musicStyle = RideMusicStyleNone;
        return;
    }
    int32_t frequency = MusicFrequency;
    if (BrokenOrPending(ride)) {
        const bool control = ride.breakdownType == BreakdownControlFailure;
        // The modifier climbs by one each tick, or only on every eighth tick during a control
        // failure, and stops at 255.
        if (ride.breakdownSoundModifier != 255 && (!control || (Ticks() & 7) == 0)) ride.breakdownSoundModifier++;
        // A safety cut-out goes silent once the modifier has climbed to 255.
        if (ride.breakdownType == BreakdownSafetyCutOut && ride.breakdownSoundModifier == 255) {
            ride.musicStyle = RideMusicStyleNone;
            return;
        }
        const int32_t detune = MusicDetunePerStep * ride.breakdownSoundModifier;
        // A control failure raises the pitch; every other breakdown lowers it.
        frequency = control ? frequency + detune : frequency - detune;
    }
    const RideMusicList& list = RideTypeMusicTable[ride.type];
    if (ride.musicStyle == RideMusicStyleNone) {
        // A type with no styles keeps None and returns here on every tick.
        if (list.count == 0) return;
        // Picks a style uniformly: a random byte times the count, shifted right by 8, gives 0 to
        // count-1. With 3 styles, byte 200 gives 600 >> 8 = 2.
        ride.musicStyle = list.styles[((RandomNext() & 0xFF) * list.count) >> 8];
        ride.musicPosition = 0;
    }
    // Music plays from the first station's start tile, packed as x in the low byte and y in the
    // high byte. The height times 4 gives z.
    const uint16_t tile = ride.stationStarts[0];
    if (tile == RideTileNone) return;
    const RideMusicCandidate played =
        RideMusicAddCandidate(TileCentre(tile & 0xFF), TileCentre(tile >> 8), ride.stationHeights[0] * 4, index,
                              ride.musicStyle, ride.musicPosition, frequency);
    // Keeps what the mixer hands back, so the next tick continues from there.
    ride.musicStyle = played.style;
    ride.musicPosition = played.position;
}

// Whether every train of the ride is in one of the two statuses.
bool TrainsAllIn(const Ride& ride, uint8_t a, uint8_t b) {
    // Looks at no more than RideTrainSlotCount trains even if trainCount is larger. A ride with no
    // trains gives true.
    for (int t = 0; t < ride.trainCount && t < RideTrainSlotCount; t++) {
        const uint8_t status = VehicleStatusGet(ride.trainHeads[t]);
        if (status != a && status != b) return false;
    }
    return true;
}

// Returns whether a race's light shows green. With no heat running, a heat starts only once every
// train is waiting or departing: speeds are varied, the flag is set and the light turns green.
// During a heat, the first train that has left and has done operationOption laps ends the heat and
// turns the light red. That train's first rider, when it has one, becomes the race winner.
bool RaceLight(Ride& ride, uint8_t index) {
    if (!(ride.flags & RideFlagHeatRunning)) {
        if (!TrainsAllIn(ride, VehicleStatusWaitingToDepart, VehicleStatusDeparting)) return false;
        RideVaryTrainSpeeds(index);
        ride.flags |= RideFlagHeatRunning;
        return true;
    }
    for (int t = 0; t < ride.trainCount && t < RideTrainSlotCount; t++) {
        const uint16_t head = ride.trainHeads[t];
        if (VehicleStatusGet(head) == VehicleStatusWaitingToDepart) continue;
        if (VehicleLapCountGet(head) < ride.operationOption) continue;
        ride.flags &= ~RideFlagHeatRunning;
        const uint16_t rider = VehicleFirstRiderGet(head);
        if (rider != SpriteIndexNone) ride.raceWinner = rider;
        return false;
    }
    return true;
}

// Bumper cars follow the same pattern. A heat starts once every car is waiting to depart, and it
// ends as soon as any car's heat time reaches operationOption * 32; with option 3, that is at 96.
bool BumperCarLight(Ride& ride) {
    if (!(ride.flags & RideFlagHeatRunning)) {
        if (!TrainsAllIn(ride, VehicleStatusWaitingToDepart, VehicleStatusWaitingToDepart)) return false;
        ride.flags |= RideFlagHeatRunning;
        return true;
    }
    for (int t = 0; t < ride.trainCount && t < RideTrainSlotCount; t++) {
        if (VehicleHeatTimeGet(ride.trainHeads[t]) >= ride.operationOption * 32) {
            ride.flags &= ~RideFlagHeatRunning;
            return false;
        }
    }
    return true;
}

// Sets the signal on the station's track piece and redraws that tile over 32 height units from the
// piece's base. A station whose piece cannot be found is skipped.
void SetStationLight(uint8_t index, uint8_t station, bool green) {
    TrackPosition piece{};
    if (!RideFindStationPiece(index, station, &piece)) return;
    TrackElementSignalSet(*piece.element, green);
    const int32_t z = piece.element->baseHeight * 4;
    MapInvalidateTileZoomBelow2(piece.x, piece.y, z + 32, z);
}

// A heat's light asks after the trains, and may start or end the heat.
void UpdateHeatLights(Ride& ride, uint8_t index, bool working, bool countDown) {
    for (uint8_t s = 0; s < RideStationCount; s++) {
        if (ride.stationStarts[s] == RideTileNone) continue;
        uint8_t& signal = ride.stationSignals[s];
        const uint8_t countdown = signal & StationSignalCountdownMask;
        // The countdown drops by one on every 32nd tick while it is between 1 and one below the
        // mask value. Both 0 and the full mask value stay as they are.
        if (countDown && countdown != 0 && countdown != StationSignalCountdownMask) signal--;
        // A ride that is not working shows red without asking the trains, so no heat starts or
        // ends.
        const bool green = working && (ride.mode == RideModeRace ? RaceLight(ride, index) : BumperCarLight(ride));
        // Only a change rewrites the green bit, keeping the countdown, and redraws the light.
        if (green == ((signal & StationSignalGreen) != 0)) continue;
        signal = static_cast<uint8_t>((signal & StationSignalCountdownMask) | (green ? StationSignalGreen : 0));
        SetStationLight(index, s, green);
    }
}

void UpdateStationLights(Ride& ride, uint8_t index, uint32_t ticks) {
    // Mazes have no station lights to update.
    if (ride.type == RideTypeMaze) return;
    // A test run sends its trains out as an open ride does.
    const bool working =
        ride.status != RideStatusClosed && !(ride.flags & (RideFlagBrokenDown | RideFlagCrashed));
    // True on one tick in 32.
    const bool countDown = (ticks & 31) == 0;
    if (ride.mode == RideModeRace || ride.mode == RideModeBumperCar) {
        UpdateHeatLights(ride, index, working, countDown);
        return;
    }
    // Unrolled: most rides have one station, and the empty slots then cost a compare each.
#pragma GCC unroll 4
    for (uint8_t s = 0; s < RideStationCount; s++) {
        if (ride.stationStarts[s] == RideTileNone) continue;
        uint8_t signal = ride.stationSignals[s];
        const uint8_t countdown = signal & StationSignalCountdownMask;
        if (countDown && countdown != 0 && countdown != StationSignalCountdownMask) ride.stationSignals[s] = --signal;
        // Outside heats, a light is green only when the ride is working and its countdown has
        // reached 0. A countdown of 2 drops at two 32-tick marks, and the light turns green on the
        // second. A countdown at the full mask value keeps the light red.
        const bool green = working && (signal & StationSignalCountdownMask) == 0;
        if (green == ((signal & StationSignalGreen) != 0)) continue;
        ride.stationSignals[s] = static_cast<uint8_t>((signal & StationSignalCountdownMask) | (green ? StationSignalGreen : 0));
        SetStationLight(index, s, green);
    }
}

// Every PeriodTicks ticks, the period's customer count is pushed onto the front of the ten-entry
// history. Income and profit are recomputed on every tick.
void UpdateCustomers(Ride& ride, uint8_t index) {
    if (++ride.periodTicks >= PeriodTicks) {
        ride.periodTicks = 0;
        // Shifts entries 0 to 8 up by one; entry 9 is dropped.
        std::copy_backward(ride.customerHistory, ride.customerHistory + 9, ride.customerHistory + 10);
        ride.customerHistory[0] = ride.periodCustomers;
        ride.periodCustomers = 0;
        ride.windowRedraw |= 0x01;
    }
    // Spelt out: summed on every tick for every ride, and a ten-round loop
    // over the packed record costs more than the adds.
    static_assert(sizeof(Ride::customerHistory) == 10 * sizeof(uint16_t));
    const uint16_t* h = ride.customerHistory;
    int32_t customers = (h[0] + h[1]) + (h[2] + h[3]) + (h[4] + h[5]) + (h[6] + h[7]) + (h[8] + h[9]);
    // With 30 customers over the ten periods, this gives 360 per hour.
    customers *= CustomersPerHourFactor;
    // Held to the money range: a loaded park's counts and prices may be anything.
    ride.incomePerHour = MoneyClamp(int64_t(customers) * RideProfitPerSale(index));
    // A running cost of 0xFFFF leaves profitPerHour as it was. Otherwise, income 500 with a
    // running cost of 10 gives 500 - 160 = 340.
    if (ride.runningCost != 0xFFFF) {
        ride.profitPerHour = MoneyClamp(int64_t(ride.incomePerHour) - int64_t(ride.runningCost) * RunningCostPeriodsPerHour);
    }
}

// Redraws the tile whose packed coordinate is given, over 32 units above height * 4. The none
// value does nothing.
void InvalidateTileAt(uint16_t tile, uint8_t height) {
    if (tile == RideTileNone) return;
    const int32_t z = height * 4;
    MapInvalidateTile((tile & 0xFF) * 32, (tile >> 8) * 32, z + 32, z);
}

void UpdateChairlift(Ride& ride) {
    if (ride.type != RideTypeChairlift || !(ride.flags & RideFlagTrainsExist)) return;
    // The chairlift stands still while a safety cut-out is pending or in effect.
    if (BrokenOrPending(ride) && ride.breakdownType == BreakdownSafetyCutOut) return;
    const uint16_t old = ride.chairliftBullwheelAngle;
    // The angle wraps in 16 bits. The terminals are redrawn only when its top two bits change.
    // With option 4, the angle advances 0x2000 a tick, so they are redrawn every second tick.
    ride.chairliftBullwheelAngle = static_cast<uint16_t>(old + ride.operationOption * 0x800);
    if ((old >> 14) == (ride.chairliftBullwheelAngle >> 14)) return;
    InvalidateTileAt(ride.firstTerminalTile, ride.firstTerminalHeight);
    InvalidateTileAt(ride.lastTerminalTile, ride.lastTerminalHeight);
}

void UpdateSpiralSlide(Ride& ride, uint32_t ticks) {
    // The slide moves only every fourth tick, and only while slideInUse is nonzero. Every 48
    // steps, one use ends and the hook, if set, is told.
    if (ride.type != RideTypeSpiralSlide || (ticks & 3) != 0 || ride.slideInUse == 0) return;
    if (++ride.slideProgress >= SlideTurns) {
        ride.slideProgress = 0;
        ride.slideInUse--;
        if (gRideHooks.slideAdvance) gRideHooks.slideAdvance(ride.slidePersonOrMazeTiles);
    }
    for (uint8_t s = 0; s < RideStationCount; s++) {
        const uint16_t tile = ride.stationStarts[s];
        if (tile == RideTileNone) continue;
        // The slide stands on the station's block; its tower is the tile at +x +y.
        const int32_t z = ride.stationHeights[s] * 4;
        // The redraw spans 64 units up from the station's height.
        MapInvalidateTileZoom0((tile & 0xFF) * 32 + 32, (tile >> 8) * 32 + 32, z + 64, z);
    }
}

// Called every 256th tick.
void UpdateWear(Ride& ride, uint8_t index, uint32_t ticks) {
    if (ride.flags & (RideFlagBrokenDown | RideFlagCrashed)) {
        // Each wear step spent broken down or crashed adds one to the newest downtime entry, which
        // is capped at 255.
        if (ride.downtimeHistory[0] != 0xFF) ride.downtimeHistory[0]++;
    }
    // Every 8192 ticks, which is every 32 wear steps, downtime becomes half the sum of the eight
    // entries, at most 100; entries summing 90 give 45. The history then shifts and a new entry
    // starts at 0.
    if ((ticks & 8191) == 0) {
        int sum = 0;
        for (uint8_t d : ride.downtimeHistory) sum += d;
        ride.downtime = static_cast<uint8_t>(std::min(100, sum / 2));
        std::copy_backward(ride.downtimeHistory, ride.downtimeHistory + 7, ride.downtimeHistory + 8);
        ride.downtimeHistory[0] = 0;
        ride.windowRedraw |= 0x10;
    }
    if (ride.status == RideStatusClosed) return;
    // Rides that are closed, already faulted or crashed neither wear nor break down.
    if (ride.flags & (RideFlagBreakdownPending | RideFlagBrokenDown | RideFlagCrashed)) return;
    const uint16_t age = static_cast<uint16_t>(gGameState.date.months - ride.monthBuilt);
    const uint16_t loss = RideReliabilityLoss(ride.reliabilityLoss, age);
    // Reliability stops at 0 instead of wrapping.
    ride.reliability = static_cast<uint16_t>(std::max(0, ride.reliability - loss));
    ride.windowRedraw |= 0x10;
    // A breakdown comes when a 20-bit random value is at or below 0x6500 minus reliability, so
    // higher reliability shrinks the chance. At reliability 0x6500 only a draw of 0 triggers one;
    // above that, none does.
    if (static_cast<int32_t>(RandomNext() & 0xFFFFF) <= 0x6500 - static_cast<int32_t>(ride.reliability)) {
        const int type = RideChooseBreakdown(index);
        // A negative result means the ride can suffer no breakdown now, so nothing starts.
        if (type >= 0) RideStartBreakdown(index, static_cast<uint8_t>(type));
    }
}

// Picks the station the inspection is called to: the first station with an exit, or station 0 if
// none has one.
uint8_t FirstStationWithExit(const Ride& ride) {
    for (uint8_t s = 0; s < RideStationCount; s++) {
        if (ride.stationExits[s] != RideTileNone) return s;
    }
    return 0;
}

// Called every 2048 ticks; the counter stops at 255.
void UpdateInspectionTimer(Ride& ride) {
    if (ride.timeSinceInspection != 255) ride.timeSinceInspection++;
    // An index past the table (a damaged file) means never.
    const uint8_t minutes =
        ride.inspectionInterval < InspectionIntervalCount ? InspectionIntervalTable[ride.inspectionInterval] : 0;
    // Nothing is flagged when the interval means never, when the type has no breakdowns, or before
    // the counter reaches the interval. Index 1 (20) flags an inspection once the counter reaches
    // 20.
    if (minutes == 0 || RideTypeBreakdownMask[ride.type] == 0 || minutes > ride.timeSinceInspection) return;
    // A ride already faulted, due for inspection or crashed gets no new call.
    if (ride.flags & (FaultFlags | RideFlagCrashed)) return;
    ride.flags |= RideFlagInspectionDue;
    ride.mechanicStatus = RideMechanicCallMechanic;
    ride.inspectionStation = FirstStationWithExit(ride);
}

// The tick is read once: stores into the ride would otherwise reload it.
void RideUpdateOne(Ride& ride, uint8_t index, uint32_t ticks) {
    UpdateMusic(ride, index);
    UpdateStationLights(ride, index, ticks);
    UpdateCustomers(ride, index);
    UpdateChairlift(ride);
    UpdateSpiralSlide(ride, ticks);
    if ((ticks & 255) == 0) UpdateWear(ride, index, ticks);
    // A fault advances on two ticks in every 512, the ones where ticks/2 mod 256 equals the index.
    // For ride 3, these are ticks 6 and 7, 518 and 519, and so on.
    if ((ride.flags & FaultFlags) && ((ticks / 2) & 255) == index) RideUpdateBreakdown(index);
    if ((ticks & 2047) == 0) UpdateInspectionTimer(ride);
}
}  // namespace

// Index 3 gives 45, so the inspection is flagged after 45 steps of the 2048-tick counter.
const uint8_t InspectionIntervalTable[InspectionIntervalCount] = {10, 20, 30, 45, 60, 120, 0};

// Counts ageMonths / 8 as years; extra loss grows with them, reaching 2l at 8 years or more for a
// total of 3l. At 20 months (2 years), a loss of 16 becomes 16 + 4 = 20.
uint16_t RideReliabilityLoss(uint8_t lossPerStep, uint16_t ageMonths) {
    const uint16_t years = ageMonths / 8;
    const uint16_t l = lossPerStep;
    uint16_t extra;
    if (years == 0) extra = 0;
    else if (years == 1) extra = l / 8;
    else if (years == 2) extra = l / 4;
    else if (years <= 4) extra = l / 2;
    else if (years <= 7) extra = l;
    else extra = 2 * l;
    return static_cast<uint16_t>(l + extra);
}

int32_t RideProfitPerSale(uint8_t rideIndex) {
    const Ride* ride = RideGet(rideIndex);
    if (ride == nullptr) return 0;
    const RideTypePriceEntry& items = RideTypePriceTable[ride->type];
    // A missing ride gives 0. Non-shops, and shops with no item, use the price as it stands.
    if (!(RideTypeFlagsGet(ride->type) & RideTypeFlagShop) || items.item == PersonItemNone) return ride->price;
    const bool second = items.secondItem != PersonItemNone;
    return ShopProfitPerSale(ride->price, ShopItemCost(items.item), second, ride->secondPrice,
                             second ? ShopItemCost(items.secondItem) : 0);
}

int32_t ShopProfitPerSale(int32_t price, int32_t cost, bool hasSecond, int32_t secondPrice, int32_t secondCost) {
    const int32_t profit = price - cost;
    // With a second item, the two profits are averaged by a shift. Price 150 with cost 60, plus
    // 100 with cost 40, gives (90 + 60) >> 1 = 75. A negative sum rounds downward.
    return hasSecond ? (profit + secondPrice - secondCost) >> 1 : profit;
}

namespace {
// What each ride's signs read after the last update (0 free, 1 closed, 3
// open), and whether one read otherwise than the update before since asked.
uint8_t sSignStates[RideCount];
bool sSignsChanged;
}  // namespace

// After a reset, every ride that exists reads 1 or 3 against the stored 0, so it counts as changed
// on the next update.
void RideSignStatesReset() {
    std::memset(sSignStates, 0, sizeof sSignStates);
    sSignsChanged = false;
}

// Reads and clears the flag, so each batch of changes is reported once.
bool RideSignsChangedTake() {
    const bool changed = sSignsChanged;
    sSignsChanged = false;
    return changed;
}

void RidesUpdate() {
    // Every ride's music candidate is offered between RideMusicBegin and RideMusicPlay.
    RideMusicBegin();
    const uint32_t ticks = Ticks();
    for (int i = 0; i < RideCount; i++) {
        Ride* ride = RideGet(static_cast<uint8_t>(i));
        // A missing ride records 0, so a ride that disappears counts as a change.
        uint8_t sign = 0;
        if (ride != nullptr) {
            RideUpdateOne(*ride, static_cast<uint8_t>(i), ticks);
            // After the update, which may break the ride down. Between ticks
            // only commands change what the signs read, and the next update sees it.
            if ((ride = RideGet(static_cast<uint8_t>(i))) != nullptr) sign = RideSignReadsOpen(*ride) ? 3 : 1;
        }
        if (sign != sSignStates[i]) [[unlikely]] {
            sSignStates[i] = sign;
            sSignsChanged = true;
        }
    }
    RideMusicPlay();
}
