// Stalls, kiosks and the bathroom: one base piece on one tile. A stall
// standing above its support base shows the floor with the structure hung
// under it, so the two never sort apart; on the ground the structure alone.
#include <array>
#include "render/ImageIds.h"
#include "rides/RideTables.h"
#include "rides/TrackElement.h"
#include "trackdraw/TrackPaintBlocks.h"

namespace {

// Every stall's supports and floor take this one colour.
constexpr uint32_t StallFixedColours = 0x20280000;

// One stall's drawing data: its ride type, the piece it draws on, one image per rotation, and the
// box height and clearance shared by all four rotations.
struct StallRow {
    uint8_t rideType;
    uint8_t piece;
    uint32_t images[4];  // by rotated direction
    // Only the bathroom row fills this, and only for rotations 1 and 2. A non-zero rotation-1
    // entry is what marks a row as the bathroom.
    uint32_t second[4];  // a second structure image, 0 none (the bathroom)
    int8_t boxHeight;
    uint8_t clearance;
};

// The structure images of a row lie one after another, one per direction: first + r.
constexpr uint32_t Four(uint32_t first, int r) { return first + static_cast<uint32_t>(r); }

// Builds a row from four consecutive images, with no second image. In every row the clearance is
// the box height plus 3, for example 77 and 80 for the fries stall.
constexpr StallRow Row(uint8_t rideType, uint32_t first, int8_t height, uint8_t clearance,
                       uint8_t piece = TrackStallBase) {
    return {rideType, piece, {Four(first, 0), Four(first, 1), Four(first, 2), Four(first, 3)}, {}, height, clearance};
}

// Indexed like StallRideTypes. The bathroom's row is written out by hand because its images are
// not in direction order and it has second images.
constexpr StallRow StallRows[StallRideTypeCount] = {
    Row(RideTypeIceCreamStall, ImageStallIceCream, 45, 48),
    Row(RideTypeFriesStall, ImageStallFries, 77, 80),
    Row(RideTypeDrinkStall, ImageStallDrink, 45, 48),
    Row(RideTypeCottonCandyStall, ImageStallCottonCandy, 45, 48),
    Row(RideTypeBurgerBar, ImageStallBurger, 29, 32),
    Row(RideTypeBalloonStall, ImageStallBalloon, 61, 64),
    Row(RideTypeInformationKiosk, ImageInformationKiosk, 45, 48, TrackKioskBase),
    {RideTypeBathroom, TrackStallBase, {ImageBathroom + 2, ImageBathroom + 3, ImageBathroom + 0, ImageBathroom + 1},
     {0, ImageBathroom + 5, ImageBathroom + 4, 0}, 29, 32},
    Row(RideTypeSouvenirStall, ImageStallSouvenir, 77, 80),
    Row(RideTypePizzaStall, ImageStallPizza, 77, 80),
    Row(RideTypePopcornStall, ImageStallPopcorn, 77, 80),
};

// Checked at compile time, so a row added out of order or missing stops the build. This matters
// because the same index selects the steps, the direction table and the element table.
constexpr bool StallRowsInTypeOrder() {
    for (int i = 0; i < StallRideTypeCount; i++)
        if (StallRows[i].rideType != StallRideTypes[i]) return false;
    return true;
}
static_assert(StallRowsInTypeOrder());

// Where a structure's box lies: the whole tile but a 2-unit rim, or for the
// bathroom a slab along one wall (and its second wall).
struct StallBox {
    // The box origin is (a, b) and its lengths are (la, lb). For example, bathroom rotation 0 is
    // {2, 28, 28, 2}: a 28 by 2 slab at the far b edge.
    int16_t a, b, la, lb;
};
constexpr StallBox StallTileBox{2, 2, 28, 28};
constexpr StallBox BathroomBoxes[4] = {{2, 28, 28, 2}, {2, 2, 28, 2}, {2, 2, 2, 28}, {28, 2, 2, 28}};
// Rotations 0 and 3 have no second image, so their boxes stay empty.
constexpr StallBox BathroomSecondBoxes[4] = {{}, {28, 2, 2, 28}, {2, 28, 28, 2}, {}};

constexpr TrackPaintStep Structure(uint8_t op, uint8_t kind, uint32_t image, uint8_t test, const StallBox& box,
                                   int8_t height) {
    TrackPaintStep s{};
    s.op = op;
    s.imageKind = kind;
    s.image = image;
    s.test = test;
    s.lengthA = box.la;
    s.lengthB = box.lb;
    s.height = height;
    s.boxA = box.a;
    s.boxB = box.b;
    return s;
}

// The bathroom's longest routine takes seven steps: supports, block, floor, structure as child,
// structure alone, second image, raise.
constexpr int StallStepCapacity = 7;
struct StallRoutineSteps {
    std::array<TrackPaintStep, StallStepCapacity> steps;
    uint8_t count;
};

// Both structure steps are written. The support tests pick at draw time between the floor with the
// structure as its child and the structure standing alone.
constexpr StallRoutineSteps StallRoutineMake(const StallRow& row, int r) {
    StallRoutineSteps out{};
    uint8_t n = 0;
    TrackPaintStep& supports = out.steps[n++];
    supports.op = TrackPaintOpWooden;
    // Supports are chosen by axis only, so rotations 0 and 2 share them, as do 1 and 3.
    supports.param = static_cast<uint8_t>(r & 1);
    supports.imageKind = TrackPaintImageFixed;
    supports.image = StallFixedColours;
    TrackPaintStep& block = out.steps[n++];
    block.op = TrackPaintOpBlockSegments;
    // Blocks all nine segments, 0 to 8.
    block.segments = 0x1FF;
    const bool bathroom = row.second[1] != 0;
    const StallBox box = bathroom ? BathroomBoxes[r] : StallTileBox;
    // There are two floor images, one per axis, in the fixed support colour.
    const uint32_t floor = StallFixedColours | (ImageStallFloor + static_cast<uint32_t>(r & 1));
    out.steps[n++] = Structure(TrackPaintOpAddWithBox, TrackPaintImageFixed, floor, TrackPaintTestSupportDrawn, box,
                               row.boxHeight);
    out.steps[n++] = Structure(TrackPaintOpAddChild, TrackPaintImageTrackOneColour, row.images[r],
                               TrackPaintTestSupportDrawn, box, row.boxHeight);
    out.steps[n++] = Structure(TrackPaintOpAddWithBox, TrackPaintImageTrackOneColour, row.images[r],
                               TrackPaintTestSupportNotDrawn, box, row.boxHeight);
    // This runs without a test, so the bathroom's second wall is drawn whether or not supports
    // were drawn.
    if (row.second[r] != 0)
        out.steps[n++] = Structure(TrackPaintOpAddWithBox, TrackPaintImageTrackOneColour, row.second[r],
                                   TrackPaintTestNone, BathroomSecondBoxes[r], row.boxHeight);
    TrackPaintStep& raise = out.steps[n++];
    raise.op = TrackPaintOpRaiseBase;
    // The clearance is raised last, after every image step.
    raise.z = row.clearance;
    out.count = n;
    return out;
}

using StallSteps = std::array<std::array<StallRoutineSteps, 4>, StallRideTypeCount>;
constexpr StallSteps StallStepsMake() {
    StallSteps out{};
    for (int i = 0; i < StallRideTypeCount; i++)
        for (int r = 0; r < 4; r++) out[static_cast<size_t>(i)][static_cast<size_t>(r)] = StallRoutineMake(StallRows[i], r);
    return out;
}
constexpr StallSteps gStallSteps = StallStepsMake();

using StallDirections = std::array<TrackPaintDirectionTable, StallRideTypeCount>;
constexpr StallDirections StallDirectionsMake() {
    StallDirections out{};
    for (size_t i = 0; i < StallRideTypeCount; i++)
        for (size_t r = 0; r < 4; r++)
            out[i].directions[r] = {gStallSteps[i][r].steps.data(), gStallSteps[i][r].count, 0, nullptr};
    return out;
}
constexpr StallDirections gStallDirections = StallDirectionsMake();

// Element tables: up to KioskBase; every other piece draws nothing.
constexpr int StallPieceCount = TrackKioskBase + 1;
using StallPieces = std::array<std::array<const TrackPaintDirectionTable*, StallPieceCount>, StallRideTypeCount>;
constexpr StallPieces StallPiecesMake() {
    StallPieces out{};
    // Every other piece slot stays null.
    for (size_t i = 0; i < StallRideTypeCount; i++) out[i][StallRows[i].piece] = &gStallDirections[i];
    return out;
}
constexpr StallPieces gStallPieces = StallPiecesMake();

using StallTables = std::array<TrackPaintElementTable, StallRideTypeCount>;
constexpr StallTables StallTablesMake() {
    StallTables out{};
    for (size_t i = 0; i < StallRideTypeCount; i++)
        out[i] = {gStallPieces[i].data(), static_cast<uint16_t>(StallRows[i].piece + 1)};
    return out;
}
constexpr StallTables gStallTables = StallTablesMake();

}  // namespace


// Needs no build step first. Every table it points to is made at compile time, and each stall ride
// type's slot is overwritten with its own table.
void StallPaintTablesSet() {
    for (int i = 0; i < StallRideTypeCount; i++) TrackPaintTable[StallRows[i].rideType] = &gStallTables[static_cast<size_t>(i)];
}
