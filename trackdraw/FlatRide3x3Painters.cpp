// The moving parts of the flat rides on a 3 x 3 base: the merry-go-round,
// the 3D cinema, the gravitron, the space rings, the scrambled eggs and the
// haunted house.
#include <algorithm>
#include "engine/SpriteStore.h"
#include "world/PersonRecord.h"
#include "render/ImageData.h"
#include "render/ImageIds.h"
#include "render/Paint.h"
#include "engine/RideRecord.h"
#include "rides/RideTables.h"
#include "rides/VehicleRecord.h"
#include "trackdraw/FlatRidePaint.h"
#include "render/Viewport.h"

// Height added to the gondola's z at each lift step (647), indexed by GravitronStep.
const int8_t GravitronLift[GravitronLiftSteps] = {
    -10, -10, -9, -7, -4, -1, 2,  6,  11, 16, 21, 26, 31, 37, 42, 47, 52, 57, 61, 64, 67, 70, 72, 73,
    73,  73,  72, 70, 67, 64, 61, 57, 52, 47, 42, 37, 31, 26, 21, 16, 11, 6,  2,  -1, -4, -7, -9, -10,
};
// Distance the gondola moves out along the ride's axis at each lift step. Its sign is set per view
// where it is applied.
const int8_t GravitronReach[GravitronLiftSteps] = {
    0,  4,   9,   13,  17,  21,  24,  27,  29,  31,  33,  34,  34,  34,  33,  31,  29,  27,  24,  21,  17,  13,  9,  4,
    0,  -3,  -8,  -12, -16, -20, -23, -26, -28, -30, -32, -33, -33, -33, -32, -30, -28, -26, -23, -20, -16, -12, -8, -3,
};

namespace {

constexpr uint32_t Remapped = ImageIdTwoColour | ImageIdRemap;
// At or above this restraint value the gondola shows doors. (restraints - 64) >> 6 gives 0 at 64,
// 1 at 128 and 2 at 192, matching the 3 door frames per view.
constexpr uint8_t DoorsOpening = 64;
// Only this breakdown type makes the merry-go-round bounce.
constexpr uint8_t BreakdownControlFailure = 7;

// The parts that stand on the centre: a 24 x 24 box round it.
void CentreBox(int8_t a, int8_t b, int16_t z) {
    // Each painter here sets this shared offset just before adding its parent image. For example,
    // a tile at a = -32 gets an offset of -16.
    gPaintBoxOffset = {static_cast<int16_t>(a + 16), static_cast<int16_t>(b + 16), z};
}

}  // namespace

// The merry-go-round's turn, 0-127: the car's quarter (its direction) with the
// view's, and its frame within the quarter.
uint8_t MerryGoRoundTurn(const Vehicle* car) {
    if (car == nullptr) return 0;
    // The car direction is shifted down to a quarter and added to the view rotation. For example,
    // direction 40 with rotation 2 and pitch 10 gives (7 * 32 + 10) & 127 = 106.
    return static_cast<uint8_t>((((car->direction >> 3) + gViewRotation) * 32 + car->pitch) & 127);
}

// The frame of the rider of seat pair k / 2 at turn t: 68 frames are drawn,
// the riders behind the centre are not (the test is unsigned, so the places
// just before frame 13 wrap round and fail it too).
bool MerryGoRoundRiderFrame(uint8_t t, uint8_t k, uint32_t* frame) {
    static const uint8_t Places[8] = {0, 32, 64, 96, 16, 48, 80, 112};
    // Each seat pair starts at its own place. For example, t = 20 and k = 2 give 52 - 13 = 39,
    // which is drawn. t = 100 and k = 0 give 87, which is not drawn.
    const uint32_t f = ((t + Places[(k / 2) & 7]) & 127u) - 13u;
    if (f >= ImageMerryGoRoundRiderCount) return false;
    *frame = f;
    return true;
}

void MerryGoRoundVehiclePaint(const TrackPaintContext& c, int8_t a, int8_t b, uint8_t) {
    const FlatRideCar hold(c, 0);
    const Vehicle* car = hold.Get();
    int16_t z = static_cast<int16_t>(c.z + 7);
    static const int8_t Bounce[8] = {0, 1, 2, 3, 4, 3, 2, 1};
    const Ride& ride = *c.ride;
    // The bounce applies only to a car that is breaking down or broken down with control failure
    // and whose sound modifier is at least 128. For example, swingPosition 9 gives Bounce[4],
    // which lifts z by 4.
    if (car != nullptr && (ride.flags & (RideFlagBreakdownPending | RideFlagBrokenDown)) &&
        ride.breakdownType == BreakdownControlFailure && ride.breakdownSoundModifier >= 128)
        z = static_cast<int16_t>(z + Bounce[(car->swingPosition >> 1) & 7]);
    const uint8_t t = MerryGoRoundTurn(car);
    CentreBox(a, b, z);
    // The body has 32 frames, so turn 106 shows frame 10.
    PaintAddImageAsParentWithBox(ImageMerryGoRoundFirst + (t & 31u), a, b, z, 24, 24, 48);
    if (car == nullptr || PaintTargetZoom() != 0) return;
    // Stops at the first seat pair past ridersAssigned, and covers at most 8 pairs.
    for (uint8_t k = 0; k < 16 && car->ridersAssigned > k; k += 2) {
        uint32_t frame;
        if (!MerryGoRoundRiderFrame(t, k, &frame)) continue;
        PaintAddImageAsChild(Remapped | FlatRideSeatColours(*car, k) | (ImageMerryGoRoundRiders + frame), a, b, z, 24,
                             24, 48);
    }
}

void Cinema3DVehiclePaint(const TrackPaintContext& c, int8_t a, int8_t b, uint8_t) {
    const FlatRideCar hold(c, 0);
    const int16_t z = static_cast<int16_t>(c.z + 3);
    CentreBox(a, b, z);
    // One image per view, with no riders drawn.
    PaintAddImageAsParentWithBox(Remapped | FlatRideVehicleColours(*c.ride, 0) | (ImageCinema3D + (c.direction & 3u)),
                                 a, b, z, 24, 24, 47);
}

// The gravitron's lift step, kept within its tables: the frame comes from the park file.
uint8_t GravitronStep(const Vehicle* car) {
    // Clamps the pitch to the last step, so an out-of-range value still indexes both tables. With
    // no car it returns step 0.
    return car ? std::min<uint8_t>(car->pitch, GravitronLiftSteps - 1) : 0;
}

void GravitronVehiclePaint(const TrackPaintContext& c, int8_t a, int8_t b, uint8_t) {
    const uint8_t o = c.direction & 3;
    const FlatRideCar hold(c, 0);
    const Vehicle* car = hold.Get();
    const Ride& ride = *c.ride;
    const uint8_t s = GravitronStep(car);
    const uint8_t g = car ? car->bank : 0;
    // Views 2 and 3 run the arm frames backwards. Step 0 stays at 0 and step s becomes
    // ImageGravitronArmSteps - s.
    const uint32_t arm = (o & 2) ? (s == 0 ? 0u : ImageGravitronArmSteps - s) : s;
    // Odd views use the second set of arm frames.
    const uint32_t axis = (o & 1) * ImageGravitronArmSteps;
    const uint32_t supports = Remapped | FlatRideColourPair(ride.trackMainColour, ride.supportsColour);
    const uint32_t arms = Remapped | FlatRideColourPair(ride.trackMainColour, ride.trackAdditionalColour);
    const int16_t z = static_cast<int16_t>(c.z + 3);
    CentreBox(a, b, z);
    PaintAddImageAsParentWithBox(supports | (ImageGravitronSupport + (o & 1) * 2u), a, b, z, 24, 24, 90);
    PaintAddImageAsChild(arms | (ImageGravitronArmBack + axis + arm), a, b, z, 24, 24, 90);
    uint32_t gondola = ImageGravitronGondola + o * 16u + g;
    // Once doors show, they replace the gondola image, and the riders below offset from that
    // image.
    if (car != nullptr && car->restraints >= DoorsOpening)
        gondola = ImageGravitronDoors + o * 3u + static_cast<uint32_t>((car->restraints - DoorsOpening) >> 6);
    // The gondola rides the arm out along the ride's axis and up.
    const int8_t reach = GravitronReach[s];
    int8_t ga = a, gb = b;
    // The sign of the reach follows the view. For example, reach 31 in view 2 moves ga to a + 31.
    switch (o) {
    case 0: ga = static_cast<int8_t>(a - reach); break;
    case 1: gb = static_cast<int8_t>(b + reach); break;
    case 2: ga = static_cast<int8_t>(a + reach); break;
    default: gb = static_cast<int8_t>(b - reach); break;
    }
    const int16_t gz = static_cast<int16_t>(z + GravitronLift[s]);
    PaintAddImageAsChild(Remapped | FlatRideVehicleColours(ride, 0) | gondola, ga, gb, gz, 24, 24, 90);
    // Up to 4 seat pairs are drawn, at zoom 0 or 1. Each pair's image sits
    // ImageGravitronRiderStride past the previous one, starting one stride past the gondola.
    if (car != nullptr && PaintTargetZoom() <= 1)
        for (uint8_t k = 0; k < 8 && car->ridersAssigned > k; k += 2)
            PaintAddImageAsChild(Remapped | FlatRideSeatColours(*car, k) |
                                     (gondola + ImageGravitronRiderStride * (k / 2u + 1)),
                                 ga, gb, gz, 24, 24, 90);
    // The front arm and the front support come last, so they cover the gondola and its riders.
    PaintAddImageAsChild(arms | (ImageGravitronArmFront + axis + arm), a, b, z, 24, 24, 90);
    PaintAddImageAsChild(supports | (ImageGravitronSupport + 1 + (o & 1) * 2u), a, b, z, 24, 24, 90);
}

void SpaceRingsVehiclePaint(const TrackPaintContext& c, int8_t, int8_t, uint8_t ring) {
    const Ride& ride = *c.ride;
    // A ride with stations draws only rings below its train count. A ride with no stations draws
    // every ring.
    if (ride.stationCount != 0 && ring >= ride.trainCount) return;
    const FlatRideCar hold(c, ring);
    const Vehicle* car = hold.Get();
    // The four views interleave within each frame: pitch * 4 selects the frame and the view is
    // added on top.
    const uint32_t f = car ? car->pitch * 4u : 0u;
    // When the scheme's low two bits are 1, each ring takes its own train's colours. Otherwise
    // every ring uses train 0.
    const uint8_t train = (ride.colourScheme & 3) == 1 ? ring : 0;
    const uint32_t image = ImageSpaceRingsFirst + (c.direction & 3u) + f;
    const int16_t z = static_cast<int16_t>(c.z + 3);
    // The offset is fixed, because the rings are called with 0, 0 rather than tile offsets.
    gPaintBoxOffset = {-10, -10, z};
    PaintAddImageAsParentWithBox(Remapped | FlatRideVehicleColours(ride, train) | image, 0, 0, z, 20, 20, 23);
    if (car == nullptr || car->ridersAssigned == 0) return;
    // Only the first rider is drawn, coloured by their shirt and trousers. A missing sprite or a
    // non-person draws nothing.
    const Sprite* s = SpriteGet(car->riders[0]);
    const Person* rider = s != nullptr ? SpriteAsPerson(*s) : nullptr;
    if (rider == nullptr) return;
    PaintAddImageAsChild(Remapped | FlatRideColourPair(rider->shirtColour, rider->trousersColour) |
                             (image + ImageSpaceRingsRiderOffset),
                         0, 0, z, 20, 20, 23);
}

// The scrambled eggs' place round the ride, 0-215: the view's share and the
// car's quarter and frame.
uint32_t ScrambledEggsPlace(const Vehicle* car, uint8_t o) {
    // Each view shifts the place by 88, wrapped once. With the 216 places given above, view 3
    // gives 264 - 216 = 48. Then direction 16 and pitch 7 add 2 * 16 + 7 to reach 87.
    uint32_t p = o * 88u;
    if (p >= ImageScrambledEggsRiderCount) p -= ImageScrambledEggsRiderCount;
    if (car != nullptr) {
        p += (car->direction >> 3) * 16u + car->pitch;
        while (p >= ImageScrambledEggsRiderCount) p -= ImageScrambledEggsRiderCount;
    }
    return p;
}

void ScrambledEggsVehiclePaint(const TrackPaintContext& c, int8_t a, int8_t b, uint8_t) {
    const FlatRideCar hold(c, 0);
    const Vehicle* car = hold.Get();
    const uint32_t p = ScrambledEggsPlace(car, c.direction & 3);
    const int16_t z = static_cast<int16_t>(c.z + 7);
    CentreBox(a, b, z);
    PaintAddImageAsParentWithBox(
        Remapped | FlatRideVehicleColours(*c.ride, 0) | (ImageScrambledEggsFirst + p % ImageScrambledEggsCount), a, b,
        z, 24, 24, 48);
    if (car == nullptr || PaintTargetZoom() != 0) return;
    for (uint8_t k = 0; k < car->ridersAssigned && k < VehicleSeatCount; k += 2) {
        // Each seat pair sits 24 places further round, wrapped once.
        uint32_t place = k * 12u + p;
        if (place >= ImageScrambledEggsRiderCount) place -= ImageScrambledEggsRiderCount;
        PaintAddImageAsChild(Remapped | FlatRideSeatColours(*car, k) | (ImageScrambledEggsRiders + place), a, b, z, 24,
                             24, 48);
    }
}

void HauntedHouseVehiclePaint(const TrackPaintContext& c, int8_t a, int8_t b, uint8_t part) {
    struct Box {
        int16_t a, b, la, lb;
    };
    // Only parts 0, 2 and 4 have real boxes.
    static const Box Boxes[5] = {{6, 0, 42, 24}, {}, {-16, -16, 32, 32}, {}, {0, 6, 24, 42}};
    const uint8_t o = c.direction & 3;
    const FlatRideCar hold(c, 0);
    const Vehicle* car = hold.Get();
    const uint8_t f = car ? car->pitch : 0;
    // A part of 5 or more falls back to entry 2. Parts 1 and 3 get an all-zero box.
    const Box& box = Boxes[part < 5 ? part : 2];
    const int16_t z = static_cast<int16_t>(c.z + 3);
    gPaintBoxOffset = {box.a, box.b, z};
    PaintAddImageAsParentWithBox(ImageHauntedHouse + o, a, b, z, box.la, box.lb, 127);
    // A pitch of 0 means no door image is drawn. Pitch f shows door frame f - 1 of this view.
    if (f != 0)
        PaintAddImageAsChild(ImageHauntedHouseDoors + o * ImageHauntedHouseDoorFrames + (f - 1u), a, b, z, box.la,
                             box.lb, 127);
}
