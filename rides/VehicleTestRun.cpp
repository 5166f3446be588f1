// The test run: per-tick sampling of speed, G-forces, drops, turns and
// features into the ride's results; and the 8 data-logging records.
#include <algorithm>
#include <cstdlib>
#include "rides/VehicleTestRun.h"
#include "rides/VehicleMotion.h"
#include "rides/VehiclePaths.h"
#include "rides/RideMeasurement.h"
#include "rides/Ride.h"
#include "rides/TrackElement.h"
#include "rides/TrackPieceData.h"
#include "engine/GameState.h"
#include "engine/GameCommand.h"
#include "engine/MapElementStore.h"
#include "engine/StringIds.h"

namespace {

// Bits of ride.testState used by the test run: 0x01 while inside a drop, 0x02 while underground,
// 0x40 while on a lift, bits 11-15 the running turn length and bits 16-17 the kind of the current
// turn.
constexpr uint32_t TestStateInDrop = 0x01;
constexpr uint32_t TestStateOnLift = 0x40;

// Types past the end of the flags table give 0, so such a piece counts as no turn, drop, inversion
// or helix.
uint16_t PieceFlags(uint8_t type) { return type < TrackElementTypeCount ? TrackElementFlagsTable[type] : 0; }

// Counts a finished turn of `tiles` tiles into its kind's counter.
void TurnCount(uint16_t& counter, int tiles, bool sloped) {
    // The counter packs several saturating fields; each field stops at all ones (31 for 5 bits, 7
    // for 3 bits) so an increment never carries into its neighbour.
    auto add = [&](int shift, int bits) {
        const uint16_t mask = static_cast<uint16_t>(((1 << bits) - 1) << shift);
        const int value = (counter & mask) >> shift;
        if (value < (1 << bits) - 1) counter = static_cast<uint16_t>((counter & ~mask) | ((value + 1) << shift));
    };
    // Field by run length: bits 0-4 for 1, bits 5-7 for 2, bits 8-10 for 3 or any longer unsloped
    // run, bits 11-15 for sloped runs of 4 or more. For example, a 4-step banked run lands in bits
    // 8-10.
    if (tiles <= 1) add(0, 5);
    else if (tiles == 2) add(5, 3);
    else if (tiles == 3 || !sloped) add(8, 3);
    else add(11, 5);
}

// Walks the tile's element run from its first element to the first surface element and returns its
// base height; gives 0 when the tile has no elements or the run ends without a surface.
uint8_t LandHeightAt(int32_t x, int32_t y) {
    MapElement* e = MapGetTileElements(x, y);
    if (e == nullptr) return 0;
    for (;; ++e) {
        if (MapElementTypeOf(*e) == MapElementTypeSurface) return e->baseHeight;
        if (MapElementRunEnds(e)) return 0;
    }
}

// Runs only when the head car's tile or height changes, so each counter here advances once per
// such step, not once per tick.
void NewTileOrHeight(Ride& ride, Vehicle& head) {
    const uint8_t type = VehicleTrackType(head);
    const uint16_t f = PieceFlags(type);
    // Lifts.
    if (head.flags & VehicleFlagOnLift) {
        // A lift is counted once on entry and rearmed on leaving; the count lives in the top 2
        // bits of drops and stops at 3.
        if (!(ride.testState & TestStateOnLift)) {
            ride.testState |= TestStateOnLift;
            const int lifts = ride.drops >> 6;
            if (lifts < 3) ride.drops = static_cast<uint8_t>((ride.drops & 0x3F) | (lifts + 1) << 6);
        }
    } else {
        ride.testState &= ~TestStateOnLift;
    }
    // Bit 0x20 marks rapids, or a water splash taken at a speed of at least 11.0 in 16.16 units.
    if (type == TrackRapids || (type == TrackWaterSplash && std::abs(head.velocity) >= 11 * 0x10000))
        ride.specialTrackElements |= 0x20;
    if (type == TrackWaterfalls) ride.specialTrackElements |= 0x40;
    if (type == TrackWhirlpool) ride.specialTrackElements |= 0x80;
    // Turns: the running length in bits 11-15 of the flat counter's spare state.
    const bool turning = (f & (TrackElementFlagTurnLeft | TrackElementFlagTurnRight)) != 0;
    // Each turning step lengthens the run and overwrites its kind, so a run takes the kind of its
    // last turning piece; the first non-turning step files the run and clears both fields. For
    // example, 3 steps ending banked give TurnCount(turnCountBanked, 3, false).
    int length = (ride.testState >> 11) & 0x1F;
    const uint32_t kindBits = (ride.testState >> 16) & 3;  // 1 plain, 2 banked, 3 sloped
    if (turning) {
        if (length < 31) length++;
        const uint32_t kind = (f & TrackElementFlagTurnSloped) ? 3 : (f & TrackElementFlagTurnBanked) ? 2 : 1;
        ride.testState = (ride.testState & ~(0x1Fu << 11) & ~(3u << 16)) | (uint32_t(length) << 11) | (kind << 16);
    } else if (length > 0) {
        uint16_t& counter = kindBits == 3 ? ride.turnCountSloped : kindBits == 2 ? ride.turnCountBanked : ride.turnCountFlat;
        TurnCount(counter, length, kindBits == 3);
        ride.testState &= ~(0x1Fu << 11) & ~(3u << 16);
    }
    // Drops.
    const bool down = head.velocity >= 0 ? (f & TrackElementFlagDown) != 0 : (f & TrackElementFlagUp) != 0;
    // Height in z / 4 units clamped to 0-255; z = 1100 gives 275, stored as 255.
    const uint8_t height = static_cast<uint8_t>(std::clamp(head.z / 4, 0, 255));
    // A drop is counted (low 6 bits of drops, stopping at 63) when it starts; when it ends, start
    // minus end height can raise highestDrop. For example, start 60 and end 20 record 40; a drop
    // that ends higher gives a negative value and records nothing.
    if (down && !(ride.testState & TestStateInDrop)) {
        ride.testState |= TestStateInDrop;
        if ((ride.drops & 0x3F) < 63) ride.drops++;
        ride.testDropStartHeight = height;
    } else if (!down && (ride.testState & TestStateInDrop)) {
        ride.testState &= ~TestStateInDrop;
        const int drop = ride.testDropStartHeight - height;
        if (drop > ride.highestDrop) ride.highestDrop = static_cast<uint8_t>(drop);
    }
    // Low 5 bits count, stopping at 31; the top 3 bits of inversions are kept, matching what
    // departure preserves.
    if (f & TrackElementFlagInversion) {
        if ((ride.inversions & 0x1F) < 31) ride.inversions++;
    }
    if (f & TrackElementFlagHelix) {
        if ((ride.specialTrackElements & 0x1F) < 31) ride.specialTrackElements++;
    }
}

}  // namespace

// Called each tick for a train's head car. The phase cycles 0-31, so average speed and
// times[station] take one sample every 32 ticks, and only above 0x8000 (0.5 in 16.16).
void VehicleTestRunSample(Vehicle& head) {
    Ride* ride = RideGet(head.ride);
    if (ride == nullptr) return;
    const int32_t speed = std::abs(head.velocity);
    ride->testSamplePhase = static_cast<uint8_t>((ride->testSamplePhase + 1) & 31);
    ride->maxSpeed = std::max(ride->maxSpeed, speed);
    const uint8_t station = ride->testStation & 3;
    if (ride->testSamplePhase == 0 && speed > 0x8000) {
        ride->averageSpeed += speed;
        ride->times[station]++;
    }
    // Distance this tick: (acceleration + velocity) >> 10, times 42; velocity 0x10000 with no
    // acceleration adds 64 * 42 = 2688. Backward movement adds nothing.
    const int32_t moved = ((head.acceleration + head.velocity) >> 10) * 42;
    if (moved > 0) ride->lengths[station] += static_cast<uint32_t>(moved);
    if (RideTypeFlagsGet(ride->type) & RideTypeFlagGForces) {
        const VehicleGForces g = VehicleGetGForces(head);
        // Each reading is averaged with the running value, so the extremes track a smoothed G: 100
        // running with a new 300 gives 200. Lateral keeps the largest magnitude.
        ride->testVerticalG = static_cast<int16_t>((g.vertical + ride->testVerticalG) / 2);
        ride->testLateralG = static_cast<int16_t>((g.lateral + ride->testLateralG) / 2);
        ride->maxPositiveVerticalG = std::max<int16_t>(ride->maxPositiveVerticalG, ride->testVerticalG);
        ride->maxNegativeVerticalG = std::min<int16_t>(ride->maxNegativeVerticalG, ride->testVerticalG);
        ride->maxLateralG = std::max<int16_t>(ride->maxLateralG, static_cast<int16_t>(std::abs(ride->testLateralG)));
    }
    // Tile key: x >> 5 in the low byte and y >> 5 in the high byte; x = 100, y = 70 gives 0x0203.
    const uint16_t tile = static_cast<uint16_t>((head.x >> 5 & 0xFF) | (head.y >> 5 & 0xFF) << 8);
    const uint8_t height = static_cast<uint8_t>(std::clamp(head.z / 4, 0, 255));
    if (tile != ride->testLastTile || height != ride->testLastHeight) {
        ride->testLastTile = tile;
        ride->testLastHeight = height;
        NewTileOrHeight(*ride, head);
    }
    // Underground stretches.
    const bool under = head.z / 4 < LandHeightAt(head.x, head.y);
    if (under) {
        if (!(ride->testState & 0x02)) {
            ride->testState |= 0x02;
            if ((ride->undergroundStretches & 0x1F) < 31) ride->undergroundStretches++;
        }
        if (head.pitch != 0) ride->undergroundStretches |= 0x20;
        if (head.bank != 0) ride->undergroundStretches |= 0x40;
        if (moved > 0) ride->undergroundLength += static_cast<uint32_t>(moved);
    } else {
        ride->testState &= ~0x02u;
    }
}

namespace {

// Divides the summed speed samples by their count over all stations, at least 1 so no samples
// gives no division by zero; 0x60000 over 3 samples gives 0x20000.
void TestEnd(Ride& ride, Vehicle& head) {
    ride.flags = static_cast<uint16_t>((ride.flags & ~RideFlagTestRunning) | RideFlagTestComplete);
    head.flags &= ~VehicleFlagTesting;
    uint32_t total = 0;
    for (uint16_t t : ride.times) total += t;
    ride.averageSpeed = static_cast<int32_t>(uint32_t(ride.averageSpeed) / std::max<uint32_t>(1, total));
}

}  // namespace

// A testing train's departure moves to the next station leg; the test ends once that reaches
// stationCount (at least 1). With 2 stations, the second departure after the start ends it.
void VehicleTestRunDeparture(Vehicle& head) {
    Ride* ride = RideGet(head.ride);
    if (ride == nullptr) return;
    if (head.flags & VehicleFlagTesting) {
        ride->testStation++;
        if (ride->testStation >= std::max<uint8_t>(1, ride->stationCount)) TestEnd(*ride, head);
        return;
    }
    // Otherwise a test starts only if none is running or complete; boat hire is marked complete
    // with no track measurements.
    if (ride->flags & (RideFlagTestComplete | RideFlagTestRunning)) return;
    if (ride->mode == RideModeBoatHire) {
        ride->flags |= RideFlagTestComplete | RideFlagNoTrackMeasurements;
        return;
    }
    ride->flags = static_cast<uint16_t>((ride->flags | RideFlagTestRunning) & ~RideFlagNoTrackMeasurements);
    head.flags |= VehicleFlagTesting;
    ride->maxSpeed = ride->averageSpeed = 0;
    ride->testStation = 0;
    ride->testSamplePhase = 0;
    // G extremes and the running vertical G start at 100 and lateral at 0, the baseline the
    // smoothing averages from.
    ride->maxPositiveVerticalG = 100;
    ride->maxNegativeVerticalG = 100;
    ride->maxLateralG = 0;
    ride->testVerticalG = 100;
    ride->testLateralG = 0;
    ride->testState = 0;
    // Tile and height begin at all-ones so the first sample can differ from them and run the tile
    // step.
    ride->testLastTile = 0xFFFF;
    ride->testLastHeight = 0xFF;
    ride->turnCountFlat = ride->turnCountBanked = ride->turnCountSloped = 0;
    ride->inversions = static_cast<uint8_t>(ride->inversions & 0xE0);
    ride->drops = 0;
    ride->highestDrop = 0;
    ride->testDropStartHeight = 0;
    ride->undergroundLength = 0;
    ride->undergroundStretches = 0;
    ride->specialTrackElements = 0;
    for (auto& l : ride->lengths) l = 0;
    for (auto& t : ride->times) t = 0;
}

void VehicleTestRunUnloaded(Vehicle& head) {
    Ride* ride = RideGet(head.ride);
    if (ride == nullptr || !(head.flags & VehicleFlagTesting)) return;
    // Unloading on the last leg ends the test; with one station this happens at the first unload.
    if (ride->testStation + 1 >= ride->stationCount) TestEnd(*ride, head);
}

// Returns the slot index when logging is already active, otherwise -1 with an error text. The ride
// keeps its own slot if the slot still names it; else the first free slot; else the one with the
// lowest lastUse, whose former ride loses its link.
int RideMeasurementStart(uint8_t rideIndex) {
    Ride* ride = RideGet(rideIndex);
    if (ride == nullptr || !(RideTypeFlagsGet(ride->type) & RideTypeFlagDataLogging)) {
        gGameCommandErrorText = StringIdNoLogging;
        return -1;
    }
    int index = ride->measurement < RideMeasurementCount ? ride->measurement : -1;
    if (index >= 0 && gGameState.rideMeasurements[index].ride != rideIndex) index = -1;
    if (index < 0) {
        for (int i = 0; i < RideMeasurementCount && index < 0; i++)
            if (gGameState.rideMeasurements[i].ride == RideMeasurementRideFree) index = i;
    }
    if (index < 0) {
        uint32_t oldest = UINT32_MAX;
        for (int i = 0; i < RideMeasurementCount; i++) {
            if (gGameState.rideMeasurements[i].lastUse < oldest) {
                oldest = gGameState.rideMeasurements[i].lastUse;
                index = i;
            }
        }
        if (Ride* former = RideGet(gGameState.rideMeasurements[index].ride)) former->measurement = 0xFF;
    }
    RideMeasurement& m = gGameState.rideMeasurements[index];
    // Taking a slot for a new ride resets it and copies the G-force flag from the ride type;
    // logging itself starts later in RideMeasurementsUpdate.
    if (m.ride != rideIndex) {
        m.ride = rideIndex;
        m.flags = (RideTypeFlagsGet(ride->type) & RideTypeFlagGForces) ? RideMeasurementGForces : 0;
        m.filled = 0;
        m.current = 0;
        m.train = 0;
        m.station = 0;
        ride->measurement = static_cast<uint8_t>(index);
    }
    // Stamped on each call, so slots that are asked for often are the last to be taken.
    m.lastUse = gGameState.scenarioTicks;
    if (m.flags & RideMeasurementLogging) return index;
    gGameCommandErrorText = StringIdLoggingWillStart;
    return -1;
}

// Frees the slot only while it still names this ride; the ride's link is cleared in every case.
void RideDataLoggingStop(uint8_t rideIndex) {
    Ride* ride = RideGet(rideIndex);
    if (ride == nullptr || ride->measurement >= RideMeasurementCount) return;
    RideMeasurement& m = gGameState.rideMeasurements[ride->measurement];
    if (m.ride == rideIndex) m.ride = RideMeasurementRideFree;
    ride->measurement = 0xFF;
}

void RideMeasurementsUpdate() {
    for (auto& m : gGameState.rideMeasurements) {
        if (m.ride == RideMeasurementRideFree) continue;
        Ride* ride = RideGet(m.ride);
        // A slot whose ride is gone, or whose ride no longer points back to it, is freed.
        if (ride == nullptr || ride->measurement >= RideMeasurementCount ||
            &gGameState.rideMeasurements[ride->measurement] != &m) {
            m.ride = RideMeasurementRideFree;
            continue;
        }
        if (!(ride->flags & RideFlagTrainsExist)) continue;
        if (!(m.flags & RideMeasurementLogging)) {
            // Before logging, the first train slot whose head is departing is chosen, and its
            // station is kept for the restart check.
            for (int t = 0; t < RideTrainSlotCount; t++) {
                const Vehicle* head = VehicleGet(ride->trainHeads[t]);
                if (head == nullptr || head->status != VehicleStatusDepartingId) continue;
                m.train = static_cast<uint8_t>(t);
                m.station = head->station;
                m.flags = static_cast<uint8_t>((m.flags | RideMeasurementLogging) & ~RideMeasurementBackInStation);
                break;
            }
            if (!(m.flags & RideMeasurementLogging)) continue;
        }
        Vehicle* head = VehicleGet(ride->trainHeads[m.train % RideTrainSlotCount]);
        if (head == nullptr) continue;
        // After the chosen train unloads, logging waits for it to depart again from the same
        // station, then rewrites samples from index 0 while filled keeps the highest count
        // reached.
        if (m.flags & RideMeasurementBackInStation) {
            if (head->status != VehicleStatusDepartingId || head->station != m.station) continue;
            m.flags &= ~RideMeasurementBackInStation;
            m.current = 0;
        }
        if (head->status == VehicleStatusUnloadingPassengers) {
            m.flags |= RideMeasurementBackInStation;
            continue;
        }
        if (m.current >= RideMeasurementSamples) continue;
        int8_t vertical = 0, lateral = 0;
        if (m.flags & RideMeasurementGForces) {
            const VehicleGForces g = VehicleGetGForces(*head);
            // G divided by 8 and clamped to fit a signed byte.
            vertical = static_cast<int8_t>(std::clamp(g.vertical / 8, -127, 127));
            lateral = static_cast<int8_t>(std::clamp(g.lateral / 8, -127, 127));
        }
        // velocity * 5 >> 16, made positive and capped at 255; 0x20000 gives 10.
        const uint8_t speed = static_cast<uint8_t>(std::min<int64_t>(255, std::abs((int64_t(head->velocity) * 5) >> 16)));
        const uint8_t altitude = static_cast<uint8_t>(std::clamp(head->z / 4, 0, 255));
        const uint16_t i = m.current;
        // Each sample spans two ticks: an even tick writes the values, the odd tick averages them
        // in and advances, so speeds 10 then 12 store 11.
        if ((gGameState.scenarioTicks & 1) == 0) {
            m.vertical[i] = vertical;
            m.lateral[i] = lateral;
            m.speed[i] = speed;
            m.altitude[i] = altitude;
        } else {
            m.vertical[i] = static_cast<int8_t>((vertical + m.vertical[i]) >> 1);
            m.lateral[i] = static_cast<int8_t>((lateral + m.lateral[i]) >> 1);
            m.speed[i] = static_cast<uint8_t>((speed + m.speed[i]) >> 1);
            m.altitude[i] = static_cast<uint8_t>((altitude + m.altitude[i]) >> 1);
            m.filled = std::max<uint16_t>(m.filled, static_cast<uint16_t>(i + 1));
            m.current++;
        }
    }
}
