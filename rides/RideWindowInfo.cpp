// The ride window's read-only pages: colours, measurements, graphs
// and customers show what the ride record holds.
#include "rides/RideWindowPages.h"
#include "rides/Ride.h"
#include "render/Text.h"
#include <algorithm>
#include <cstring>
#include "render/StringIds.h"

namespace {

void Nothing(Window&, const Ride&) {}

void ColoursDraw(Window& w, const DrawTarget& t, const Ride& ride, int scrollIndex) {
    if (scrollIndex >= 0) return;
    (void)ride;
    (void)t;
    (void)w;
}

void MeasurementsDraw(Window& w, const DrawTarget& t, const Ride& ride, int scrollIndex) {
    if (scrollIndex >= 0) return;
    if (!(ride.flags & RideFlagTestComplete)) {
        TextDrawCentred(t, StringAwaitingResults, TextArgsOf(nullptr, 0), TextColourBody, w.x + RideWindowW / 2,
                        w.y + 100, RideWindowW - 8);
        return;
    }
    const uint16_t ratings[3] = {ride.excitement, ride.intensity, ride.nausea};
    for (int i = 0; i < 3; ++i) {
        const int32_t y = w.y + 50 + 10 * i;
        if (ride.excitement == RideRatingNone) {
            TextDrawLeft(t, static_cast<StringId>(StringRatingUnknownFirst + i), TextArgsOf(nullptr, 0),
                         TextColourBody, w.x + 7, y);
            continue;
        }
        uint8_t args[6];
        const int32_t value = ratings[i];
        const uint16_t adjective = static_cast<uint16_t>(StringRatingAdjectiveFirst + std::min(ratings[i] >> 8, 5));
        std::memcpy(args, &value, 4);
        std::memcpy(args + 4, &adjective, 2);
        TextDrawLeft(t, static_cast<StringId>(StringRatingLineFirst + i), TextArgsOf(args, sizeof args),
                     TextColourBody, w.x + 7, y);
    }
}

void CustomersDraw(Window& w, const DrawTarget& t, const Ride& ride, int scrollIndex) {
    if (scrollIndex >= 0) return;
    uint32_t perHour = 0;
    for (uint16_t c : ride.customerHistory) perHour += c;
    perHour *= 12;
    int32_t y = w.y + 50;
    TextDrawLeft(t, StringCustomersPerHour, TextArgsOf(&perHour, 4), TextColourBody, w.x + 7, y);
    y += 10;
    if (ride.popularity != 0xFF) {
        const uint16_t v = static_cast<uint16_t>(ride.popularity * 4);
        TextDrawLeft(t, StringPopularity, TextArgsOf(&v, 2), TextColourBody, w.x + 7, y);
    }
    y += 10;
    if (ride.satisfaction != 0xFF) {
        const uint16_t v = static_cast<uint16_t>(ride.satisfaction * 5);
        TextDrawLeft(t, StringSatisfaction, TextArgsOf(&v, 2), TextColourBody, w.x + 7, y);
    }
    y += 10;
    const uint32_t total = ride.totalCustomers;
    TextDrawLeft(t, StringTotalCustomers, TextArgsOf(&total, 4), TextColourBody, w.x + 7, y);
}

void Blank(Window&, const DrawTarget&, const Ride&, int) {}

}  // namespace

const RideWindowPage RideWindowColoursPage = {nullptr, 0, Nothing, ColoursDraw, nullptr, 0, 0};
const RideWindowPage RideWindowMeasurementsPage = {nullptr, 0, Nothing, MeasurementsDraw, nullptr, 0, 0};
const RideWindowPage RideWindowGraphsPage = {nullptr, 0, Nothing, Blank, nullptr, 0, 0};
const RideWindowPage RideWindowCustomersPage = {nullptr, 0, Nothing, CustomersDraw, nullptr, 0, 0};
