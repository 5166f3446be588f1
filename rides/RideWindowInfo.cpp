// The ride window's read-only pages: the measurements of the last test run
// and the customers, each a list of lines read from the ride record.
#include "render/FormatArgs.h"
#include "rides/RideWindowPages.h"
#include "rides/Ride.h"
#include "engine/GameState.h"
#include "people/GuestList.h"
#include "people/PersonRecord.h"
#include "render/ImageIds.h"
#include "render/Text.h"
#include "ui/Widget.h"
#include <algorithm>
#include <cstring>
#include <iterator>
#include "render/StringIds.h"

namespace {

constexpr uint8_t C = RideWindowColour;
// Each line added sits 10 pixels below the one before, so lines starting at 50 fall at 50, 60, 70
// and so on, all at x 7.
constexpr int16_t LineX = 7, LineStep = 10;

// Builds lines into the caller's array. n counts the lines written and is what each page's line
// function returns, so the array must have room for every line the page can add.
struct LineWriter {
    RideWindowLine* out;
    int n = 0;
    int16_t y;
    // Adds a line at the current height and moves down; the caller fills its arguments.
    RideWindowLine& Add(uint16_t text) {
        RideWindowLine& l = out[n++];
        // The slot is reset first so that arguments, a centred flag or a colour left from an
        // earlier fill do not carry over.
        l = {};
        l.text = text;
        l.x = LineX;
        l.y = y;
        l.colour = TextColourBody;
        y = static_cast<int16_t>(y + LineStep);
        return l;
    }
};

// Writes v at byte offset at in the line's arguments: 2-byte types as 16 bits and 4-byte types as
// 32 bits. A negative int16_t keeps its bit pattern through the unsigned cast.
template <typename T>
void Put(RideWindowLine& l, int at, T v) {
    static_assert(sizeof v == 2 || sizeof v == 4);
    FormatArgsWriter a(l.args, sizeof l.args, static_cast<size_t>(at));
    if constexpr (sizeof v == 2) a.U16(static_cast<uint16_t>(v));
    else a.U32(static_cast<uint32_t>(v));
}

// Speeds in 16.16 to the miles per hour the speed code shows.
int16_t Mph(int32_t speed) { return static_cast<int16_t>((static_cast<int64_t>(speed) * 9) >> 18); }

// "a / b / c": each segment is a text with its value and, unless it is the
// last, the text of the rest.
void SegmentsPut(RideWindowLine& l, const uint16_t* values, int count, uint16_t last, uint16_t more) {
    // Each segment takes 4 bytes: its text id at at and its value at at+2. With two segments,
    // bytes 0, 2, 4 and 6 hold more, values[0], last and values[1]. A count of 0 writes nothing.
    int at = 0;
    for (int i = 0; i < count; ++i) {
        Put<uint16_t>(l, at, i + 1 < count ? more : last);
        Put<uint16_t>(l, at + 2, values[i]);
        at += 4;
    }
}

int MeasurementsLines(const Window&, const Ride& ride, RideWindowLine* out) {
    // Lines start 50 pixels down.
    LineWriter w{out, 0, 50};
    // Until a test completes, the page is one line centred across the window at height 100.
    if (!(ride.flags & RideFlagTestComplete)) {
        RideWindowLine& l = w.Add(StringAwaitingResults);
        l.x = RideWindowW / 2;
        l.y = 100;
        l.centred = true;
        return w.n;
    }
    // The order excitement, intensity, nausea matches the +0, +1, +2 offsets of the rating
    // strings.
    const uint16_t ratings[3] = {ride.excitement, ride.intensity, ride.nausea};
    for (int i = 0; i < 3; ++i) {
        // Only excitement is checked, so an unknown excitement makes all three lines show the
        // unknown text.
        if (ride.excitement == RideRatingNone) {
            w.Add(static_cast<uint16_t>(StringRatingUnknownFirst + i));
            continue;
        }
        RideWindowLine& l = w.Add(static_cast<uint16_t>(StringRatingLineFirst + i));
        Put<int32_t>(l, 0, ratings[i]);
        // The adjective is the rating shifted right by 8 and capped at 5. A rating of 650 gives 2,
        // 1500 gives 5, and 2000 gives 7, which is capped to 5.
        Put<uint16_t>(l, 4, static_cast<uint16_t>(StringRatingAdjectiveFirst + std::min(ratings[i] >> 8, 5)));
    }
    // Rides flagged with no track measurements stop after the three rating lines.
    if (ride.flags & RideFlagNoTrackMeasurements) return w.n;
    w.y = static_cast<int16_t>(w.y + 5);
    // Mph multiplies by 9 and shifts right by 18. A speed of 16.0 (0x100000) gives 9437184 >> 18 =
    // 36.
    Put<int16_t>(w.Add(StringMaxSpeed), 0, Mph(ride.maxSpeed));
    Put<int16_t>(w.Add(StringAverageSpeed), 0, Mph(ride.averageSpeed));
    // Only stations with a start tile add a segment, and their values are packed to the front of
    // the arrays, so segments ends up as the count of built stations.
    uint16_t times[RideStationCount], lengths[RideStationCount];
    int segments = 0;
    for (int s = 0; s < RideStationCount; ++s) {
        if (ride.stationStarts[s] == RideTileNone) continue;
        times[segments] = ride.times[s];
        // Only the upper 16 bits of each length are shown.
        lengths[segments] = static_cast<uint16_t>(ride.lengths[s] >> 16);
        ++segments;
    }
    // A ride with no built stations still gets both label lines, with no segments in them.
    SegmentsPut(w.Add(StringRideTime), times, segments, StringRideTimeSegment, StringRideTimeSegmentMore);
    SegmentsPut(w.Add(StringRideLength), lengths, segments, StringRideLengthSegment, StringRideLengthSegmentMore);
    const uint32_t f = RideTypeFlagsGet(ride.type);
    if (f & RideTypeFlagGForces) {
        const int16_t g[3] = {ride.maxPositiveVerticalG, ride.maxNegativeVerticalG, ride.maxLateralG};
        for (int i = 0; i < 3; ++i) Put<int32_t>(w.Add(static_cast<uint16_t>(StringGForceFirst + i)), 0, g[i]);
    }
    if (f & RideTypeFlagDropStatistics) {
        // Drops show only the low 6 bits of the field. The highest drop is divided by 3, so 30
        // shows as 10.
        Put<int16_t>(w.Add(StringDrops), 0, static_cast<int16_t>(ride.drops & 0x3F));
        Put<uint16_t>(w.Add(StringHighestDrop), 0, static_cast<uint16_t>(ride.highestDrop / 3));
    }
    // Inversions use the low 5 bits, and the line appears only when they are nonzero.
    if (ride.inversions & 0x1F) Put<int16_t>(w.Add(StringInversions), 0, static_cast<int16_t>(ride.inversions & 0x1F));
    return w.n;
}

// Customers page: the three guest-list buttons, the shops' only the first.
enum CustomersWidget : uint8_t { ShowThinking = 12, ShowOnRide, ShowQueuing };
// These three buttons take indices 12 to 14 in the order of CustomersWidget.
const Widget CustomersWidgets[] = {
    {WidgetImageButton, C, 231, 254, 50, 73, ImageNewsGuests, TipGuestsThinking},
    {WidgetImageButton, C, 231, 254, 74, 97, ImageToolbarGuests, TipGuestsOnRide},
    {WidgetImageButton, C, 231, 254, 98, 121, ImageButtonGuestTrack, TipGuestsQueuing},
};
constexpr uint32_t CustomersEnabled = (1u << ShowThinking) | (1u << ShowOnRide) | (1u << ShowQueuing);
// Guest-list filter kinds by button.
constexpr uint8_t GuestFilterOnRide = 0, GuestFilterQueuing = 1, GuestFilterThinking = 2;

bool IsShop(const Ride& ride) { return RideTypeFlagsGet(ride.type) & RideTypeFlagShop; }

// Shops keep only the thinking button. The other two are hidden by setting their type to empty in
// the window's own widget list.
void CustomersPrepare(Window& w, const Ride& ride) {
    if (!IsShop(ride)) return;
    Widget* ws = const_cast<Widget*>(w.widgets);
    ws[ShowOnRide].type = ws[ShowQueuing].type = WidgetEmpty;
}

int CustomersLines(const Window&, const Ride& ride, RideWindowLine* out) {
    LineWriter w{out, 0, 50};
    uint32_t perHour = 0;
    // The per-hour figure is the sum of the history entries times 12, so a history totalling 25
    // shows 300.
    for (uint16_t c : ride.customerHistory) perHour += c;
    Put<uint32_t>(w.Add(StringCustomersPerHour), 0, perHour * 12);
    // 0xFF marks an unknown value. Popularity is shown times 4 (20 shows 80) and satisfaction
    // times 5 (18 shows 90).
    if (ride.popularity != 0xFF) Put<uint16_t>(w.Add(StringPopularity), 0, static_cast<uint16_t>(ride.popularity * 4));
    else w.Add(StringPopularityUnknown);
    if (ride.satisfaction != 0xFF)
        Put<uint16_t>(w.Add(StringSatisfaction), 0, static_cast<uint16_t>(ride.satisfaction * 5));
    else w.Add(StringSatisfactionUnknown);
    // The queue time shown is the longest among stations that have both a start and an entrance.
    // If no station has an entrance, the line is left out. Exactly 1 takes the singular text.
    bool entrance = false;
    uint16_t queue = 0;
    for (int s = 0; s < RideStationCount; ++s) {
        if (ride.stationStarts[s] == RideTileNone || ride.stationEntrances[s] == RideTileNone) continue;
        entrance = true;
        queue = std::max<uint16_t>(queue, ride.queueTimes[s]);
    }
    if (entrance) Put<uint16_t>(w.Add(queue == 1 ? StringQueueTimeMinute : StringQueueTimeMinutes), 0, queue);
    const RideTypePriceEntry& items = RideTypePriceTable[ride.type];
    if (items.item != PersonItemNone) {
        // Item lines carry the item's plural name at offset 0 and the 32-bit count sold at offset
        // 2.
        RideWindowLine& l = w.Add(StringItemsSold);
        Put<uint16_t>(l, 0, static_cast<uint16_t>(StringItemPluralFirst + items.item));
        Put<uint32_t>(l, 2, ride.itemsSold);
    }
    // A ride taking on-ride photos shows photos in place of the type's own second item.
    const uint8_t second = (ride.flags & RideFlagOnRidePhoto) ? uint8_t{PersonItemOnRidePhoto} : items.secondItem;
    if (second != PersonItemNone) {
        RideWindowLine& l = w.Add(StringItemsSold);
        Put<uint16_t>(l, 0, static_cast<uint16_t>(StringItemPluralFirst + second));
        Put<uint32_t>(l, 2, ride.secondItemsSold);
    }
    Put<uint32_t>(w.Add(StringTotalCustomers), 0, ride.totalCustomers);
    // The month difference is taken modulo 65536 and then divided by 8. For example, months 100
    // and built 75 give 25 >> 3 = 3, which picks the text at offset min(3, 2) = 2 and shows 3.
    const uint16_t years = static_cast<uint16_t>(static_cast<uint16_t>(gGameState.date.months - ride.monthBuilt) >> 3);
    Put<uint16_t>(w.Add(static_cast<uint16_t>(StringBuiltFirst + std::min<int>(years, 2))), 0, years);
    return w.n;
}

// Only mouse-up acts. Each button opens the guest list for this ride under its own filter kind.
// The result is always 0.
int32_t CustomersEvent(Window&, uint8_t event, WindowEventArgs& a, uint8_t rideIndex, Ride&) {
    if (event != WindowEventMouseUp) return 0;
    if (a.widget == ShowThinking) GuestListWindowOpenFiltered(GuestFilterThinking, rideIndex);
    else if (a.widget == ShowOnRide) GuestListWindowOpenFiltered(GuestFilterOnRide, rideIndex);
    else if (a.widget == ShowQueuing) GuestListWindowOpenFiltered(GuestFilterQueuing, rideIndex);
    return 0;
}

// These are the prepare and draw functions for pages that need neither.
void Nothing(Window&, const Ride&) {}
void Blank(Window&, const DrawTarget&, const Ride&, int) {}

}  // namespace

// The measurements page has no widgets, no event handler and empty masks, so all it shows is its
// lines.
const RideWindowPage RideWindowMeasurementsPage = {nullptr, 0, Nothing, Blank, nullptr, 0, 0, MeasurementsLines};
const RideWindowPage RideWindowCustomersPage = {CustomersWidgets, static_cast<int>(std::size(CustomersWidgets)),
                                                CustomersPrepare, Blank, CustomersEvent, CustomersEnabled, 0,
                                                CustomersLines};
