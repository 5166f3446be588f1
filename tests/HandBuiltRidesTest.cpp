// Every ride type built by hand in a shipped stand-in park, one named row a
// type: chosen in the new ride window, its track laid piece by piece with
// the construction window's buttons (a flat ride's base, a stall placed by a
// click, a maze carved tile by tile with the arrows), its gates placed with
// the window's entrance and exit tools, opened, a mechanic hired for it. A
// few rides share each park. Every tile of it is drawn; every train or boat
// goes out of the station within a game month; every breakdown it can have,
// forced, comes into effect, calls the mechanic and is fixed.
#include "tests/Harness.h"
#include "tests/ParkRides.h"
#include "tests/RideGuest.h"
#include "park/Finance.h"
#include "render/Paint.h"
#include "render/ViewportPaint.h"
#include "rides/RideUpdate.h"
#include "rides/VehicleRecord.h"
#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace park_player;

constexpr uint8_t ParkSlot = 3;   // Riverbend Park
constexpr int RidesPerPark = 7;   // the table's rows taken in turn, so many to a park
constexpr uint16_t Faults = RideFlagBreakdownPending | RideFlagBrokenDown | RideFlagInspectionDue;
// A breakdown waits for its moment (a train at the station, leaving or
// loading); the mechanic beside the ride mends it in four game minutes.
constexpr uint32_t EffectTicksMost = 4 * 2048, FixTicksMost = 16 * 2048;

struct HandCase {
    const char* name;
    uint8_t type;
    HandBuild how;
};

constexpr HandBuild Circuit = HandBuild::Circuit, Level = HandBuild::LevelCircuit, Pieces = HandBuild::Pieces,
                    Stall = HandBuild::Stall, Maze = HandBuild::Maze;

const HandCase Cases[] = {
    {"WoodenCoaster", RideTypeWoodenCoaster, Circuit},
    {"StandUpSteelCoaster", RideTypeStandUpSteelCoaster, Circuit},
    {"SuspendedCoaster", RideTypeSuspendedCoaster, Circuit},
    {"InvertedCoaster", RideTypeInvertedCoaster, Circuit},
    {"SteelMiniCoaster", RideTypeSteelMiniCoaster, Level},
    {"MiniatureRailroad", RideTypeMiniatureRailroad, Level},
    {"Monorail", RideTypeMonorail, Level},
    {"SuspendedSingleRailCoaster", RideTypeSuspendedSingleRailCoaster, Circuit},
    {"BoatHire", RideTypeBoatHire, Pieces},
    {"WoodenCrazyRodentCoaster", RideTypeWoodenCrazyRodentCoaster, Circuit},
    {"SingleRailCoaster", RideTypeSingleRailCoaster, Circuit},
    {"CarRide", RideTypeCarRide, Level},
    {"WhoaBelly", RideTypeWhoaBelly, Pieces},
    {"BobsledCoaster", RideTypeBobsledCoaster, Circuit},
    {"ObservationTower", RideTypeObservationTower, Pieces},
    {"SteelCoaster", RideTypeSteelCoaster, Circuit},
    {"WaterSlide", RideTypeWaterSlide, Circuit},
    {"MineTrainCoaster", RideTypeMineTrainCoaster, Circuit},
    {"Chairlift", RideTypeChairlift, Pieces},
    {"SteelCorkscrewCoaster", RideTypeSteelCorkscrewCoaster, Circuit},
    {"Maze", RideTypeMaze, Maze},
    {"SpiralSlide", RideTypeSpiralSlide, Pieces},
    {"GoKarts", RideTypeGoKarts, Level},
    {"LogFlume", RideTypeLogFlume, Circuit},
    {"RiverRapids", RideTypeRiverRapids, Circuit},
    {"BumperCars", RideTypeBumperCars, Pieces},
    {"SwingingShip", RideTypeSwingingShip, Pieces},
    {"SwingingInverterShip", RideTypeSwingingInverterShip, Pieces},
    {"IceCreamStall", RideTypeIceCreamStall, Stall},
    {"FriesStall", RideTypeFriesStall, Stall},
    {"DrinkStall", RideTypeDrinkStall, Stall},
    {"CottonCandyStall", RideTypeCottonCandyStall, Stall},
    {"BurgerBar", RideTypeBurgerBar, Stall},
    {"MerryGoRound", RideTypeMerryGoRound, Pieces},
    {"BalloonStall", RideTypeBalloonStall, Stall},
    {"InformationKiosk", RideTypeInformationKiosk, Stall},
    {"Bathroom", RideTypeBathroom, Stall},
    {"FerrisWheel", RideTypeFerrisWheel, Pieces},
    {"MotionSimulator", RideTypeMotionSimulator, Pieces},
    {"Cinema3D", RideTypeCinema3D, Pieces},
    {"Gravitron", RideTypeGravitron, Pieces},
    {"SpaceRings", RideTypeSpaceRings, Pieces},
    {"ReverseWhoaBellyCoaster", RideTypeReverseWhoaBellyCoaster, Pieces},
    {"SouvenirStall", RideTypeSouvenirStall, Stall},
    {"VerticalCoaster", RideTypeVerticalCoaster, Circuit},
    {"PizzaStall", RideTypePizzaStall, Stall},
    {"ScrambledEggs", RideTypeScrambledEggs, Pieces},
    {"HauntedHouse", RideTypeHauntedHouse, Pieces},
    {"PopcornStall", RideTypePopcornStall, Stall},
};
static_assert(std::size(Cases) == RideTypeCount, "one row per ride type");

// What each row's checks found wrong, by row name, once its park has run.
std::map<std::string, std::vector<std::string>> gFound;

// The view with the ride's elements left out: on one tile, or (x -1) on all.
ElementPainter sTrackPainter;
int32_t sHiddenX, sHiddenY;
uint8_t sHiddenRide;
void TrackPaintHiding(MapElement& e, uint8_t direction, int32_t z) {
    if (TrackElementRideGet(e) == sHiddenRide && (sHiddenX < 0 || (gPaintTileX == sHiddenX && gPaintTileY == sHiddenY)))
        return;
    sTrackPainter(e, direction, z);
}
// Whether the ride's elements on the tile add any image when painted (the
// slice of a flat ride's vehicle that one of its tiles draws may lie off it).
bool sTileAdded;
void TrackPaintNoting(MapElement& e, uint8_t direction, int32_t z) {
    const uint32_t before = gPaintBufferUsed;
    sTrackPainter(e, direction, z);
    if (TrackElementRideGet(e) == sHiddenRide && gPaintTileX == sHiddenX && gPaintTileY == sHiddenY)
        sTileAdded = sTileAdded || gPaintBufferUsed != before;
}

// A view 128 pixels square centred on the tile at height z, of the track
// alone: no land, entrance, path, scenery or person stands in front.
constexpr int PictureSize = 128;
std::vector<uint8_t> TilePicture(int tx, int ty, int32_t z) {
    std::vector<uint8_t> pixels(PictureSize * PictureSize, 0);
    DrawTarget target{pixels.data(), 0, 0, PictureSize, PictureSize, 0, 0};
    Viewport vp{PictureSize, PictureSize, 0, 0, 0, 0, PictureSize, PictureSize, 0, ViewFlagInvisiblePeople};
    const ViewPoint at = ViewportCentreOn(vp, tx * 32 + 16, ty * 32 + 16, z);
    vp.viewX = static_cast<int16_t>(at.x);
    vp.viewY = static_cast<int16_t>(at.y);
    ElementPainter saved[std::size(ElementPaintTable)];
    std::copy(std::begin(ElementPaintTable), std::end(ElementPaintTable), saved);
    for (size_t type = 0; type < std::size(ElementPaintTable); ++type)
        if (type != MapElementTypeTrack) ElementPaintTable[type] = nullptr;
    ViewportPaint(vp, target);
    std::copy(std::begin(saved), std::end(saved), ElementPaintTable);
    return pixels;
}
bool TileAddsImages(int tx, int ty, int32_t z, uint8_t ride) {
    sHiddenX = tx * 32, sHiddenY = ty * 32, sHiddenRide = ride, sTileAdded = false;
    ElementPaintTable[MapElementTypeTrack] = TrackPaintNoting;
    TilePicture(tx, ty, z);
    ElementPaintTable[MapElementTypeTrack] = sTrackPainter;
    return sTileAdded;
}
std::vector<uint8_t> TilePictureHiding(int tx, int ty, int32_t z, uint8_t ride, bool wholeRide) {
    sHiddenX = wholeRide ? -1 : tx * 32, sHiddenY = ty * 32, sHiddenRide = ride;
    ElementPaintTable[MapElementTypeTrack] = TrackPaintHiding;
    std::vector<uint8_t> pixels = TilePicture(tx, ty, z);
    ElementPaintTable[MapElementTypeTrack] = sTrackPainter;
    return pixels;
}
// Whether two views differ inside the tile's own diamond (the tile's top at the view's centre).
bool DiamondDiffers(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    constexpr int C = PictureSize / 2;
    for (int y = 0; y < PictureSize; ++y)
        for (int x = 0; x < PictureSize; ++x)
            if (std::abs(x - C) + 2 * std::abs(y - C) < 32 && a[y * PictureSize + x] != b[y * PictureSize + x])
                return true;
    return false;
}

// The ride's tiles that are not drawn: the view of the tile is the same
// without the ride's elements there, within the tile the same without the
// whole ride (a tile of a piece whose image another of its tiles draws, or
// that the ride's own image covers, is drawn all the same), and its
// elements add no image at all.
std::string TilesNotDrawn(uint8_t ride) {
    std::string missing;
    int tiles = 0;
    sTrackPainter = ElementPaintTable[MapElementTypeTrack];
    for (int ty = 0; ty < MapSize; ++ty)
        for (int tx = 0; tx < MapSize; ++tx) {
            int32_t z = -1;
            std::string pieces;  // piece type and tile index of each of its elements there
            for (const MapElement* e = MapGetTileElements(tx * 32, ty * 32); e; ++e) {
                // A tile a curve only grazes (left out of the construction
                // highlight) may have nothing to show.
                const uint8_t type = TrackElementIs(*e) ? TrackElementTypeGet(*e) : 0;
                const TrackBlock* block =
                    type == TrackMazeTile ? nullptr : TrackBlockGet(type, TrackElementTileIndexGet(*e));
                const bool grazed = block && (block->flags & 1);
                if (TrackElementIs(*e) && TrackElementRideGet(*e) == ride && !MapElementIsGhost(*e) && !grazed) {
                    if (z < 0 || e->baseHeight * 4 < z) z = e->baseHeight * 4;
                    pieces += " piece " + std::to_string(TrackElementTypeGet(*e)) + "." +
                              std::to_string(e->data[1] & 0x0F);
                }
                if (MapElementRunEnds(e)) break;
            }
            if (z < 0) continue;
            ++tiles;
            const std::vector<uint8_t> with = TilePicture(tx, ty, z);
            if (with != TilePictureHiding(tx, ty, z, ride, false) ||
                DiamondDiffers(with, TilePictureHiding(tx, ty, z, ride, true)) || TileAddsImages(tx, ty, z, ride))
                continue;
            missing += " " + std::to_string(tx) + "," + std::to_string(ty) + pieces + ";";
        }
    if (tiles == 0) return "no tiles at all";
    return missing.empty() ? "" : "not drawn at tiles" + missing + " of " + std::to_string(tiles);
}

bool OutOfStation(uint8_t status) {
    return status >= VehicleStatusTravelling && status != VehicleStatusUnloadingPassengers &&
           status != VehicleStatusCrashing && status != VehicleStatusCrashed;
}

// One ride of the park under test.
struct Built {
    const HandCase* row;
    uint8_t ride = 0xFF;
    std::vector<std::string>* found;
    GuestWay queue;  // the queue's first tile before the entrance
    bool out[RideTrainSlotCount] = {};
    // Its breakdowns in turn: the next to force, the one forced now.
    uint8_t nextBreakdown = 0, forced = BreakdownNone;
    uint32_t forcedAt = 0, effectAt = 0;
    bool sent = false, stuck = false;  // stuck: one was never fixed, the rest not tried
    int ridersDue = 0;                 // guests still to send to its queue, one at a time
};

// A ride with trains, cars or boats.
bool HasTrains(const Ride& r) { return !(RideTypeFlagsGet(r.type) & (RideTypeFlagShop | RideTypeFlagNoVehicles)); }

// A ride whose cars leave only with riders gets a guest for every seat,
// so that each of them has a reason to go.
void RidersSend(Built& b) {
    const Ride& r = gGameState.rides[b.ride];
    if (!(RideTypeFlagsGet(r.type) & RideTypeFlagLeavesOnlyWithRiders) || b.queue.tx < 0) return;
    for (int t = 0; t < r.trainCount && t < RideTrainSlotCount; ++t)
        for (const Vehicle* car = VehicleGet(r.trainHeads[t]); car; car = VehicleGet(car->nextCar))
            b.ridersDue += car->capacity & 0x7F;
}
// They come to the entrance one at a time, each once the last has gone in:
// a guest arriving there behind another turns away.
void RidersFeed(Built& b, uint8_t height) {
    if (b.ridersDue == 0 || gGameState.rides[b.ride].queueLengths[0] != 0) return;
    RideGuestSend(b.ride, b.queue, height);
    --b.ridersDue;
}

bool TrainsAllOut(const Built& b) {
    const Ride& r = gGameState.rides[b.ride];
    if (!HasTrains(r)) return true;
    for (int t = 0; t < r.trainCount && t < RideTrainSlotCount; ++t)
        if (!b.out[t]) return false;
    return true;
}

// One breakdown step of a ride: the next breakdown forced when the last is
// mended (with riders for a ride that leaves only with them), the forced one
// watched; false when it has none left.
bool BreakdownStep(Built& b, uint8_t height) {
    Ride& r = gGameState.rides[b.ride];
    const uint32_t mask = RideTypeBreakdownMask[r.type];
    const uint32_t now = gGameState.scenarioTicks;
    if (b.stuck) return false;
    if (b.forced == BreakdownNone) {
        while (b.nextBreakdown < BreakdownTypeCount && !(mask & (1u << b.nextBreakdown))) ++b.nextBreakdown;
        if (b.nextBreakdown >= BreakdownTypeCount) return false;
        if (r.flags & Faults) return true;  // the last one's call still to end
        b.forced = b.nextBreakdown++;
        RideStartBreakdown(b.ride, b.forced);
        RidersSend(b);
        b.forcedAt = now, b.effectAt = 0, b.sent = false;
        return true;
    }
    RidersFeed(b, height);
    const std::string what = "breakdown " + std::to_string(b.forced);
    if (!b.effectAt && (r.flags & RideFlagBrokenDown)) b.effectAt = now;
    b.sent = b.sent || r.mechanicStatus == RideMechanicHeading;
    if (b.effectAt && !(r.flags & Faults)) {
        if (!b.sent) b.found->push_back(what + " was fixed without a mechanic called");
        b.forced = BreakdownNone;
    } else if (!b.effectAt && now - b.forcedAt > EffectTicksMost) {
        b.found->push_back(what + " not in effect after " + std::to_string(EffectTicksMost) + " ticks (ride flags " +
                           std::to_string(r.flags) + ")");
        r.flags &= static_cast<uint16_t>(~Faults);  // on to the next
        b.forced = BreakdownNone;
    } else if (b.effectAt && now - b.effectAt > FixTicksMost) {
        const Sprite& m = gGameState.sprites[r.mechanic % SpriteCount];
        const Person* mechanic = SpriteAsPerson(m);
        const int ex = r.stationExits[0] & 0xFF, ey = r.stationExits[0] >> 8;
        b.found->push_back(what + (b.sent ? " not fixed" : " called no mechanic") + " in " +
                           std::to_string(FixTicksMost) + " ticks (mechanic status " +
                           std::to_string(r.mechanicStatus) + (mechanic ? ", mechanic in state " +
                           std::to_string(mechanic->state) + "." + std::to_string(mechanic->subState) + " on tile " +
                           std::to_string(m.x / 32) + "," + std::to_string(m.y / 32) : std::string()) +
                           ", exit on tile " + std::to_string(ex) + "," + std::to_string(ey) + ")");
        b.stuck = true;
        return false;
    }
    return true;
}

// The park of the rows from first: each built by hand, its tiles looked at,
// its trains watched for a month, its breakdowns forced; what went wrong
// is kept by row.
void ParkRun(size_t first) {
    const size_t last = std::min(std::size(Cases), first + RidesPerPark);
    for (size_t i = first; i < last; ++i) gFound[Cases[i].name] = {"its park did not start"};
    StandInGame game;
    Player player;
    ASSERT_NO_FATAL_FAILURE(ParkStartOpen(ParkSlot, player));
    gGameState.park.cash = 10000000;  // every kind of ride affordable

    std::vector<Built> rides;
    for (size_t i = first; i < last; ++i) {
        const HandCase& c = Cases[i];
        std::vector<std::string>& found = gFound[c.name];
        found.clear();
        RideBuilt built;
        if (!RideBuildByHand(player, c.type, c.how, built)) {
            found.push_back("not built: " + player.failure);
            continue;
        }
        Built b{&c, built.ride, &found, {}};
        for (const GateLine& g : built.gates)
            if (!g.exit && !g.path.empty() && b.queue.tx < 0) b.queue = {g.path.front().x, g.path.front().y, g.facing};
        rides.push_back(b);
    }
    for (Built& b : rides)
        if (std::string drawn = TilesNotDrawn(b.ride); !drawn.empty()) b.found->push_back(drawn);

    for (Built& b : rides) RidersSend(b);
    // A month of the park's own ticks, or until every train has been out.
    const GameDate end{static_cast<uint16_t>(gGameState.date.months + 1), gGameState.date.fraction};
    auto allOut = [&] {
        for (const Built& b : rides)
            if (!TrainsAllOut(b)) return false;
        return true;
    };
    while (!allOut() && (gGameState.date.months < end.months ||
                         (gGameState.date.months == end.months && gGameState.date.fraction < end.fraction))) {
        GameTick();
        for (Built& b : rides) {
            RidersFeed(b, player.height);
            const Ride& r = gGameState.rides[b.ride];
            for (int t = 0; t < r.trainCount && t < RideTrainSlotCount; ++t)
                if (const Vehicle* head = VehicleGet(r.trainHeads[t]); head && OutOfStation(head->status))
                    b.out[t] = true;
        }
    }
    for (const Built& b : rides) {
        const Ride& r = gGameState.rides[b.ride];
        if (!HasTrains(r)) continue;
        if (r.trainCount == 0 || !VehicleGet(r.trainHeads[0])) b.found->push_back("no trains");
        std::string stayed;
        for (int t = 0; t < r.trainCount && t < RideTrainSlotCount; ++t)
            if (!b.out[t]) {
                const Vehicle* head = VehicleGet(r.trainHeads[t]);
                stayed += " train " + std::to_string(t + 1) + " of " + std::to_string(r.trainCount) + " (status " +
                          std::to_string(head ? head->status : 0xFF) + ")";
            }
        if (!stayed.empty()) b.found->push_back("within a month never out of the station:" + stayed);
    }

    // Each breakdown the type can have, forced in turn; no others meanwhile.
    for (Ride& r : gGameState.rides) r.reliability = 0x6400;
    for (bool any = true; any;) {
        GameTick();
        any = false;
        for (Built& b : rides) any = BreakdownStep(b, player.height) || any;
    }
}

// The findings of the row's park, which is run the first time one of its rows asks.
const std::vector<std::string>& Found(size_t row) {
    if (!gFound.count(Cases[row].name)) ParkRun(row / RidesPerPark * RidesPerPark);
    return gFound[Cases[row].name];
}

class HandBuiltRides : public ::testing::TestWithParam<size_t> {};

TEST_P(HandBuiltRides, DrawnRunAndMended) {
    const std::vector<std::string>& found = Found(GetParam());
    for (const std::string& f : found) ADD_FAILURE() << f;
}

INSTANTIATE_TEST_SUITE_P(EveryType, HandBuiltRides, ::testing::Range<size_t>(0, std::size(Cases)),
                         [](const ::testing::TestParamInfo<size_t>& info) { return Cases[info.param].name; });

}  // namespace
