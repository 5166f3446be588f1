// The station count and numbers and the ride types' nouns that the map
// tooltips, the ride window and the news show.
#include <gtest/gtest.h>
#include <string>
#include "engine/GameState.h"
#include "render/TextFormat.h"
#include "rides/Ride.h"
#include "rides/RideWindow.h"

namespace {

// Every test in this file writes into and queries this one ride slot by index.
constexpr uint8_t RideIndex = 5;

// Clears the record at RideIndex, sets its type and marks all four station starts RideTileNone, so
// a test gets only the stations it places itself; the reference lets the caller edit the record
// further.
Ride& RideSet(uint8_t type) {
    Ride& r = gGameState.rides[RideIndex];
    r = Ride{};
    r.type = type;
    for (uint16_t& s : r.stationStarts) s = RideTileNone;
    return r;
}

// Formats the text id with one 16-bit argument into a 128-byte buffer and returns the result as a
// string.
std::string Format(uint16_t id, uint16_t number) {
    char text[128];
    TextFormat(id, &number, sizeof number, text, sizeof text);
    return text;
}

TEST(RideStationText, NumbersCountOnlyTheStationsThatExist) {
    Ride& r = RideSet(RideTypeWoodenCoaster);
    r.stationStarts[1] = 0x1010;
    r.stationStarts[3] = 0x1810;
    r.stationCount = 2;
    EXPECT_EQ(RideStationCountOf(RideIndex), 2);
    // These match one plus the number of existing stations in earlier slots: slot 2 has none of
    // its own but follows slot 1, so it reads 2.
    const uint8_t numbers[RideStationCount] = {1, 1, 2, 2};
    for (uint8_t slot = 0; slot < RideStationCount; slot++)
        EXPECT_EQ(RideStationNumber(RideIndex, slot), numbers[slot]) << int(slot);

    // With the type cleared, the count is 0 and the vehicle noun id is 0, although stationCount
    // and two starts are still set.
    r.type = RideTypeNone;
    EXPECT_EQ(RideStationCountOf(RideIndex), 0);
    EXPECT_EQ(RideGetVehicleNoun(RideIndex), 0);
}

TEST(RideStationText, NounsFollowTheRideType) {
    const struct {
        uint8_t type;
        const char* vehicle;  // numbered, for train 2
        const char* station;  // singular
    } cases[] = {
        {RideTypeWoodenCoaster, "Train 2", "station"},
        {RideTypeBoatHire, "Boat 2", "docking platform"},
        {RideTypeFerrisWheel, "Wheel 2", "station"},
    };
    for (const auto& c : cases) {
        RideSet(c.type);
        // The noun lookups return a base id that is offset by RideNounNumbered or
        // RideNounSingular; the numbered form with argument 2 gives "Train 2".
        EXPECT_EQ(Format(static_cast<uint16_t>(RideGetVehicleNoun(RideIndex) + RideNounNumbered), 2), c.vehicle);
        EXPECT_EQ(Format(static_cast<uint16_t>(RideGetStationNoun(RideIndex) + RideNounSingular), 0), c.station);
    }
}

}  // namespace
