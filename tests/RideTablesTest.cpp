// Tests of the ride and vehicle type tables: lists ended and in range, shops'
// items, display order, car rules, and the rides' reset.
#include <gtest/gtest.h>
#include <cstring>
#include <set>
#include <vector>
#include "engine/GameState.h"
#include "rides/Ride.h"
#include "rides/RideTables.h"

namespace {
// Sold item ids must be below this bound; PersonItemNone is checked separately as the no-item
// marker.
constexpr int PersonItemCount = 16;
// Each track colour preset's main, additional and supports colour must be below this bound.
constexpr int RideColourCount = 28;

}  // namespace

// For each ride type, both lists must open with a real entry (the default), hold only in-range
// ids, and end with RideListEnd within their fixed size; the default mode must also pass
// RideTypeAllowsMode.
TEST(RideTables, ModeAndVehicleListsAreEndedAndInRange) {
    for (int t = 0; t < RideTypeCount; t++) {
        SCOPED_TRACE(t);
        const uint8_t* modes = RideTypeModeLists[t];
        ASSERT_NE(modes[0], RideListEnd) << "a default mode";
        bool ended = false;
        // The loop stops at the first end marker; if none appears within RideModeListSize, ended
        // stays false and the check below fails.
        for (int i = 0; i < RideModeListSize && !ended; i++) {
            ended = modes[i] == RideListEnd;
            if (!ended) {
                EXPECT_LT(modes[i], RideModeCount);
            }
        }
        EXPECT_TRUE(ended);
        EXPECT_TRUE(RideTypeAllowsMode(t, modes[0]));

        const uint8_t* vehicles = RideTypeVehicleLists[t];
        ASSERT_NE(vehicles[0], RideListEnd) << "a default vehicle type";
        ended = false;
        for (int i = 0; i < RideVehicleListSize && !ended; i++) {
            ended = vehicles[i] == RideListEnd;
            if (!ended) {
                EXPECT_LT(vehicles[i], VehicleTypeCount);
            }
        }
        EXPECT_TRUE(ended);
    }
}

TEST(RideTables, ShopsSellItemsAndOtherTypesDoNot) {
    for (int t = 0; t < RideTypeCount; t++) {
        SCOPED_TRACE(t);
        const uint32_t flags = RideTypeFlagsTable[t].flags;
        const RideTypePriceEntry& p = RideTypePriceTable[t];
        // A type sells items only when it has the shop flag and lacks RideTypeFlagUsedNotBought;
        // those need an in-range item, the shop tab and no vehicles, and every other type must
        // have PersonItemNone.
        const bool sells = (flags & RideTypeFlagShop) && !(flags & RideTypeFlagUsedNotBought);
        if (sells) {
            EXPECT_LT(p.item, PersonItemCount);
            EXPECT_EQ(RideTypeInfoTable[t].newRideTab, RideCategoryShop);
            EXPECT_TRUE(flags & RideTypeFlagNoVehicles);
        } else {
            EXPECT_EQ(p.item, PersonItemNone);
        }
        // A second item is either none or in range, and a type with no first item may not have a
        // second one.
        EXPECT_TRUE(p.secondItem == PersonItemNone || p.secondItem < PersonItemCount);
        if (p.item == PersonItemNone) {
            EXPECT_EQ(p.secondItem, PersonItemNone);
        }
    }
}

TEST(RideTables, RangesHoldForEveryType) {
    for (int t = 0; t < RideTypeCount; t++) {
        SCOPED_TRACE(t);
        const RideTypeFlagsEntry& f = RideTypeFlagsTable[t];
        EXPECT_LE(f.operationOptionMin, f.operationOptionMax);
        EXPECT_LE(RideTypeInfoTable[t].newRideTab, RideCategoryShop);
        const RideTrackColourPresetList& colours = RideTypeTrackColourPresets[t];
        // Each type offers between one and seven track colour presets.
        EXPECT_GE(colours.count, 1);
        EXPECT_LE(colours.count, 7);
        for (int i = 0; i < colours.count; i++) {
            EXPECT_LT(colours.presets[i].main, RideColourCount);
            EXPECT_LT(colours.presets[i].additional, RideColourCount);
            EXPECT_LT(colours.presets[i].supports, RideColourCount);
        }
        // Music lists exactly for the types that play music.
        EXPECT_EQ(RideTypeMusicTable[t].count != 0, (f.flags & RideTypeFlagPlaysMusic) != 0);
        // Both noun ids must be nonzero, the value RideGetVehicleNoun gives for a slot with no
        // ride.
        EXPECT_NE(RideTypeNounTable[t].vehicle, 0);
        EXPECT_NE(RideTypeNounTable[t].station, 0);
    }
}

// The first RideTypeCount entries must all be valid types; a set size equal to RideTypeCount then
// means each type appears exactly once, and 0xFF must follow them.
TEST(RideTables, DisplayOrderListsEveryTypeOnce) {
    std::set<int> seen;
    for (int i = 0; i < RideTypeCount; i++) {
        ASSERT_LT(RideTypeDisplayOrder[i], RideTypeCount);
        seen.insert(RideTypeDisplayOrder[i]);
    }
    EXPECT_EQ(seen.size(), static_cast<size_t>(RideTypeCount));
    EXPECT_EQ(RideTypeDisplayOrder[RideTypeCount], 0xFF);
}

TEST(VehicleTables, IdsAndLimitsInRange) {
    for (int v = 0; v < VehicleTypeCount; v++) {
        SCOPED_TRACE(v);
        const VehicleTypeCarsEntry& c = VehicleTypeCarsTable[v];
        EXPECT_LT(c.defaultCar, CarTypeCount);
        // The first, second and last car entries are either CarTypeSameAsDefault or a real car
        // type.
        for (uint8_t car : {c.firstCar, c.secondCar, c.lastCar}) {
            EXPECT_TRUE(car == CarTypeSameAsDefault || car < CarTypeCount);
        }
        const VehicleTypeTrainLimitsEntry& l = VehicleTypeTrainLimits[v];
        EXPECT_GE(l.minCars, 1);
        EXPECT_LE(l.minCars, l.maxCars);
        EXPECT_LE(l.maxCars, 12);  // fits the car list and the car limits nibble
        // A train count is either taken from the stations or fixed at 1 to 12, and a colour preset
        // count is either fixed or 1 to 12.
        EXPECT_TRUE(l.fixedTrains == VehicleTrainsFromStations || (l.fixedTrains >= 1 && l.fixedTrains <= 12));
        const VehicleColourPresetList& p = VehicleTypeColourPresets[v];
        EXPECT_TRUE(p.count == VehicleColourPresetFixed || (p.count >= 1 && p.count <= 12));
    }
    // Every vehicle type that a ride type offers has cars with riders or is a structure.
    for (int t = 0; t < RideTypeCount; t++) {
        // Types with no vehicles are skipped; for the others, only the default vehicle type is
        // checked: its default car must have a nonzero capacity in the low seven bits.
        if (RideTypeFlagsTable[t].flags & RideTypeFlagNoVehicles) continue;
        const uint8_t v = RideTypeVehicleLists[t][0];
        EXPECT_NE(CarTypeTable[VehicleTypeCarsTable[v].defaultCar].capacity & 0x7F, 0) << t;
    }
}

// Cars that go at a constant speed take it from the operation option: a new
// ride of every type they run on starts with one that moves them.
TEST(VehicleTables, ConstantSpeedCarsStartAtASpeed) {
    for (int t = 0; t < RideTypeCount; t++) {
        for (int i = 0; i < RideVehicleListSize && RideTypeVehicleLists[t][i] != RideListEnd; i++) {
            const uint8_t car = VehicleTypeCarsTable[RideTypeVehicleLists[t][i]].defaultCar;
            if (!(CarTypeFlagsTable[car].flags & CarFlagConstantSpeed)) continue;
            const RideTypeFlagsEntry& f = RideTypeFlagsTable[t];
            // The weighted value (3 min + max) / 4 must be above zero: min 0 and max 3 give 0 and
            // fail, min 0 and max 4 give 1 and pass.
            EXPECT_GT((3 * f.operationOptionMin + f.operationOptionMax) / 4, 0) << "ride type " << t;
        }
    }
}

TEST(VehicleTables, CarListsFollowTheFirstSecondAndLastRules) {
    struct Case {
        uint8_t vehicle;
        uint8_t cars;
        std::vector<uint8_t> expected;
    };
    const Case cases[] = {
        {0, 3, {0, 1, 1}},            // streamlined front car, then cars
        {10, 4, {11, 10, 10, 12}},    // monorail: first, middle, last
        {10, 1, {11}},                // the first-car rule wins over the last
        {13, 4, {16, 15, 17, 17}},    // locomotive, tender, carriages
        {13, 2, {16, 15}},            // the second-car rule wins over the last
        {9, 1, {9}},
    };
    for (const Case& c : cases) {
        // Thirteen bytes hold up to twelve cars plus the 0xFF end marker.
        uint8_t out[13];
        VehicleTypeCarList(c.vehicle, c.cars, out);
        for (size_t i = 0; i < c.expected.size(); i++) EXPECT_EQ(out[i], c.expected[i]) << int(c.vehicle) << " " << i;
        // The byte after the last expected car must be 0xFF, so the list is neither cut short nor
        // longer than expected.
        EXPECT_EQ(out[c.expected.size()], 0xFF);
    }
    uint8_t out[13];
    // A vehicle type out of range gives an empty list: only the end marker is written.
    VehicleTypeCarList(VehicleTypeCount, 2, out);
    EXPECT_EQ(out[0], 0xFF);
}

TEST(Rides, ResetFreesEveryRecordAndMeasurement) {
    // Filling the records and the ratings state with nonzero bytes makes any field that the reset
    // leaves alone show up in the checks below.
    std::memset(gGameState.rides, 0x11, sizeof gGameState.rides);
    std::memset(&gGameState.rideRatingsState, 0x22, sizeof gGameState.rideRatingsState);
    RidesReset();
    for (int i = 0; i < RideCount; i++) {
        EXPECT_EQ(gGameState.rides[i].type, RideTypeNone);
        EXPECT_EQ(RideGet(static_cast<uint8_t>(i)), nullptr);
    }
    // Each measurement slot must have its ride set to 0xFF after the reset.
    for (auto& m : gGameState.rideMeasurements) EXPECT_EQ(m.ride, 0xFF);
    EXPECT_EQ(gGameState.rideRatingsState.x, 0);
    EXPECT_EQ(gGameState.rideRatingsState.step, RideRatingsStepNextRide);
    // Lookups out of range give RideTypeNone for ride 255 and no flags for type RideTypeCount.
    EXPECT_EQ(RideGetType(255), RideTypeNone);
    EXPECT_EQ(RideTypeFlagsGet(RideTypeCount), 0u);
    EXPECT_EQ(RideTypeFlagsGet(RideTypeBoatHire) & RideTypeFlagTrackOnWater, RideTypeFlagTrackOnWater);
}
