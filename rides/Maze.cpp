// Maze tiles: one track element per tile whose mask says where hedges stand.
// Four quarters per tile, each with four wall segments; the outer segments
// continue into the neighbouring tile's matching bit.
#include "rides/Maze.h"
#include "rides/Ride.h"
#include "rides/Track.h"
#include "rides/TrackElement.h"
#include "rides/TrackPieceData.h"
#include "engine/GameCommand.h"
#include "engine/MapElementStore.h"
#include "world/MiscSprites.h"
#include "engine/TileQueries.h"
#include "world/Money.h"
#include "ui/Tool.h"
#include "ui/Window.h"
#include "world/LandOwnership.h"
#include "world/Surface.h"
#include "world/Wall.h"
#include "engine/StringIds.h"

// Holds the cursor state shared by MazeCursorBlink and MazeCursorHide.
MazeCursor gMazeCursor;

namespace {

// A maze tile stands 8 height units above its base. Both commands reject a z where base + 8 would
// overflow a byte.
constexpr uint8_t MazeClearance = 8;
// After a toggle the countdown runs from 5 down to 0 without effect, and reaching -1 toggles
// again, so the arrow flips every 6 calls.
constexpr uint8_t CursorBlinkReset = 5;
// Rows are world offsets of 32 units, one tile. Subtracting the row for a side gives the
// neighbouring tile on that side.
constexpr int16_t Step[4][2] = {{-32, 0}, {0, 32}, {32, 0}, {0, -32}};

// Wall bit of quarter 3, 7, 11, 15 (row q / 4) toward side 0-3.
constexpr uint8_t WallBits[4][4] = {{14, 0, 1, 2}, {6, 2, 4, 5}, {9, 10, 6, 8}, {12, 13, 14, 10}};

// For each bit: the side whose neighbour shares it and the bit there;
// side 0xFF for quarter and inner bits.
struct OuterWall {
    // This is the side of the tile whose neighbour holds a copy of the bit. Any value above 3
    // means there is none.
    uint8_t side;
    // This is the bit number in the neighbour's mask that mirrors this bit.
    uint8_t match;
};
// The table is indexed by bit number, and pairs point at each other. For example, bit 0 faces side
// 1, where the neighbour's bit 5 mirrors it, and bit 5's entry points back through side 3 to bit
// 0.
constexpr OuterWall Outer[16] = {
    {1, 5},    {2, 12},   {0xFF, 0}, {0xFF, 0}, {2, 9},    {3, 0},    {0xFF, 0}, {0xFF, 0},
    {3, 13},   {0, 4},    {0xFF, 0}, {0xFF, 0}, {0, 1},    {1, 8},    {0xFF, 0}, {0xFF, 0},
};

// Sets the error text and returns the failure code, so a check can fail in one line.
int32_t Fail(uint16_t text) {
    gGameCommandErrorText = text;
    return GameCommandFailure;
}

// Rounds a world coordinate down to its tile corner, for example 75 to 64.
int32_t TileOf(int32_t v) { return v & ~31; }

bool OnMap(int32_t x, int32_t y) { return x >= 0 && y >= 0 && x < MapWorldSize && y < MapWorldSize; }

void Invalidate(int32_t x, int32_t y, const MapElement& e) {
    // Element heights are multiplied by 4 to get back to world z, since the commands divide z by
    // 4.
    MapInvalidateTile(TileOf(x), TileOf(y), e.clearanceHeight * 4, e.baseHeight * 4);
}

// Masks the bit number to 0-15, so wrapped arithmetic such as q - 5 still picks one of the 16 mask
// bits.
uint16_t Bit(uint8_t b) { return static_cast<uint16_t>(1u << (b & 15)); }

int32_t TileCost(uint8_t rideType) {
    // This is fixed-point arithmetic. For example, a piece price of 65536 times a tile price of 4,
    // shifted down 16, gives 4; halving gives 2, and times 10 gives a cost of 20.
    const int64_t piece = (static_cast<int64_t>(RideTypeTrackPriceTable[rideType].piece) *
                           TrackElementPriceTable[TrackMazeTile]) >> 16;
    return static_cast<int32_t>(piece >> 1) * 10;
}

// Steps 1-5 shared by both commands; failure leaves the error text.
bool CommonChecks(uint8_t command, uint16_t flags, int32_t x, int32_t y, int32_t z, const Ride& ride) {
    if (!ElementPoolEnsureSpace()) return false;
    if (GameCommandPausedRefuses(command, flags)) return false;
    // Litter and walls are cleared only when the command is applied and not quiet, so a cost query
    // changes nothing.
    if ((flags & GameCommandFlagApply) && !(flags & GameCommandFlagQuiet)) {
        LitterRemoveAtHeight(TileOf(x), TileOf(y), z);
        WallRemoveAtHeight(TileOf(x), TileOf(y), z);
    }
    if (!LandCheckConstructionRights(TileOf(x), TileOf(y), z)) return false;
    const MapElement* surface = SurfaceFind(TileOf(x), TileOf(y));
    // With no surface element, the command fails with StringIdNone as its error text.
    if (surface == nullptr) {
        gGameCommandErrorText = StringIdNone;
        return false;
    }
    // h is the height above the surface in element units. For example, z = 64 over a surface base
    // of 8 gives 96 / 4 - 8 = 16, so 16 / 4 = 4 is compared with the support limit. A negative h
    // skips the limit.
    const int32_t h = (z + 32) / 4 - surface->baseHeight;
    if (h >= 0 && h / 4 > RideTypeInfoTable[ride.type].maxSupportHeight) {
        gGameCommandErrorText = StringTooHighForSupports;
        return false;
    }
    return true;
}

// The clearance, water and ground checks of a new tile.
bool NewTileChecks(int32_t x, int32_t y, uint8_t base) {
    // The whole tile must be clear from base to base + 8.
    if (!MapCheckClearance(TileOf(x), TileOf(y), base, static_cast<uint8_t>(base + MazeClearance), 0x0F, 0))
        return false;
    // gMapClearanceResult is read only after the clearance check it belongs to has passed.
    if (gMapClearanceResult & MapClearanceUnderWater) {
        gGameCommandErrorText = StringCantBuildUnderwater;
        return false;
    }
    if (gMapClearanceResult & MapClearanceUnderground) {
        gGameCommandErrorText = StringOnlyAboveGround;
        return false;
    }
    return true;
}

MapElement* TileInsert(int32_t x, int32_t y, uint8_t base, uint8_t rideIndex, Ride& ride, uint16_t walls) {
    MapElement* e = MapElementInsert(TileOf(x), TileOf(y), base, 0x0F);
    // A failed insert returns null, and both commands report that as failure.
    if (e == nullptr) return nullptr;
    // The track type is stored above the two low bits of typeDirection, so the direction stays 0.
    e->typeDirection = static_cast<uint8_t>(MapElementTypeTrack << 2);
    e->clearanceHeight = static_cast<uint8_t>(base + MazeClearance);
    TrackElementTypeSet(*e, TrackMazeTile);
    MazeWallsSet(*e, walls);
    TrackElementRideSet(*e, rideIndex);
    MapInvalidateTileColumn(TileOf(x), TileOf(y));
    // The tile count stops at 0xFFFF instead of wrapping.
    if (ride.slidePersonOrMazeTiles < 0xFFFF) ++ride.slidePersonOrMazeTiles;
    // Each new tile moves station 0 to this tile's base height.
    ride.stationHeights[0] = base;
    ride.stationStarts[0] = 0;
    return e;
}

// Tile x goes in the low byte and tile y in the high byte. For example, world (96, 64) is tile (3,
// 2), which gives 0x0203.
uint16_t TileWord(int32_t x, int32_t y) { return static_cast<uint16_t>(((x >> 5) & 0xFF) | ((y >> 5) & 0xFF) << 8); }

// Sets or clears the neighbour's copy of outer bit w of the tile at (x, y).
bool NeighbourWall(int32_t x, int32_t y, uint8_t base, uint8_t ride, uint8_t w, bool set) {
    const OuterWall& o = Outer[w & 15];
    // Bits with no outer neighbour return false and touch nothing.
    if (o.side > 3) return false;
    // Only a maze tile of the same ride at the same base counts as the neighbour.
    MapElement* n = MazeTileFind(TileOf(x) - Step[o.side][0], TileOf(y) - Step[o.side][1], base, ride);
    if (n == nullptr) return false;
    uint16_t walls = MazeWallsGet(*n);
    walls = set ? static_cast<uint16_t>(walls | Bit(o.match)) : static_cast<uint16_t>(walls & ~Bit(o.match));
    MazeWallsSet(*n, walls);
    Invalidate(TileOf(x) - Step[o.side][0], TileOf(y) - Step[o.side][1], *n);
    return true;
}

}  // namespace

// Returns the quarter's bit number from the 16 bit of each coordinate. For example, x = 20, y = 5
// gives 15, and quarter / 4 selects the WallBits row.
uint8_t MazeQuarterOf(int32_t x, int32_t y) {
    if (x & 16) return (y & 16) ? 11 : 15;
    return (y & 16) ? 7 : 3;
}

uint8_t MazeWallBit(uint8_t quarter, uint8_t side) { return WallBits[(quarter >> 2) & 3][side & 3]; }

// For example, d = 0 gives bits 9 and 12, and d = 1 gives bits 13 and 0, with the bit numbers
// wrapping at 16.
uint16_t MazeGateClosedWalls(uint8_t d) {
    const uint8_t b1 = static_cast<uint8_t>((4 * d + 9) & 15), b2 = static_cast<uint8_t>((b1 + 3) & 15);
    return static_cast<uint16_t>(Bit(b1) | Bit(b2));
}

// For example, d = 0 gives bits 10, 11 and 15 added to the closed bits 9 and 12. Bit() wraps b4 +
// 4 past 15.
uint16_t MazeGateOpenWalls(uint8_t d) {
    const uint8_t b2 = static_cast<uint8_t>((4 * d + 12) & 15);
    const uint8_t b3 = static_cast<uint8_t>((b2 - 2) & 15), b4 = static_cast<uint8_t>((b3 + 1) & 15);
    return static_cast<uint16_t>(MazeGateClosedWalls(d) | Bit(b3) | Bit(b4) | Bit(b4 + 4));
}

MapElement* MazeTileFind(int32_t x, int32_t y, uint8_t base, uint8_t ride) {
    // The coordinates are checked before the tile is read.
    if (!OnMap(x, y)) return nullptr;
    MapElement* e = MapGetTileElements(x, y);
    for (; e != nullptr; ++e) {
        if (TrackElementIs(*e) && TrackElementTypeGet(*e) == TrackMazeTile && TrackElementRideGet(*e) == ride &&
            e->baseHeight == base)
            return e;
        // The scan stops at the tile's last element and returns the first maze element of that
        // ride at that base.
        if (MapElementRunEnds(e)) break;
    }
    return nullptr;
}

int32_t MazeBuildCommand(uint16_t flags, MazeBuildParams* params) {
    const MazeBuildParams& p = *params;
    const bool apply = (flags & GameCommandFlagApply) != 0;
    gExpenditureCategory = ExpenditureCategoryOf(ExpenditureRideConstruction);
    // The reported position is 8 units on from the given point in x and y.
    gGameCommandPosition = {static_cast<int16_t>(p.x + 8), static_cast<int16_t>(p.y + 8), p.z};
    // The point, ride, mode and side come from tools and files: checked first.
    Ride* ride = RideGet(p.ride);
    // z must leave room for base + 8 within a byte. For example, z = 988 gives 247 + 8 = 255 and
    // passes, while 992 is rejected.
    if (ride == nullptr || ride->type >= RideTypeCount || p.mode > MazeModeFillIn || p.direction > MazeSideNone ||
        !OnMap(p.x, p.y) || p.z < 0 || p.z / 4 + MazeClearance > 0xFF)
        return Fail(StringIdNone);
    const int32_t x = p.x, y = p.y;
    const uint8_t base = static_cast<uint8_t>(p.z / 4), d = p.direction;
    if (!CommonChecks(GameCommandMazeBuild, flags, x, y, p.z, *ride)) return GameCommandFailure;

    int32_t cost = 0;
    MapElement* e = MazeTileFind(x, y, base, p.ride);
    if (e == nullptr) {
        // A missing tile can only be created in build mode. Other modes fail with empty text.
        if (p.mode != MazeModeBuild) return Fail(StringEmpty);
        if (!NewTileChecks(x, y, base)) return GameCommandFailure;
        cost = TileCost(ride->type);
        // A query stops here with the tile's price, before anything is inserted.
        if (!apply) return cost;
        // A new tile starts with all 16 bits set, so everything is hedge. The build step below
        // then opens the cursor's quarter.
        e = TileInsert(x, y, base, p.ride, *ride, 0xFFFF);
        if (e == nullptr) return GameCommandFailure;
        if (d == MazeSideNone) ride->overviewTile = TileWord(x, y);
    }
    // A query on an existing tile costs 0 and changes nothing.
    if (!apply) return cost;

    // The element whose quarters the command fills, and the point it stands on.
    int32_t ex = x, ey = y;
    if (p.mode == MazeModeBuild) {
        const uint8_t q = MazeQuarterOf(x, y);
        // Clearing the quarter's bit opens that quarter.
        uint16_t walls = static_cast<uint16_t>(MazeWallsGet(*e) & ~Bit(q));
        if (d != MazeSideNone) {
            // This is the hedge between the quarter and side d.
            const uint8_t w = MazeWallBit(q, d);
            walls = static_cast<uint16_t>(walls & ~Bit(w));
            // An outer hedge stays where no maze tile lies beyond it.
            if (Outer[w].side <= 3 && !NeighbourWall(x, y, base, p.ride, w, false)) walls |= Bit(w);
        }
        MazeWallsSet(*e, walls);
    } else if (p.mode == MazeModeFillIn && d != MazeSideNone) {
        // Moves the point 16 units toward side d. For example, x = 20 with d = 0 gives 36, which
        // lies in the next tile.
        ex = x - Step[d][0] / 2;
        ey = y - Step[d][1] / 2;
        e = MazeTileFind(ex, ey, base, p.ride);
        // When no maze lies there, nothing is filled and the cost is returned unchanged.
        if (e == nullptr) return cost;
        MapInvalidateTileColumn(TileOf(ex), TileOf(ey));
        const uint8_t q = MazeQuarterOf(ex, ey);
        // Sets the quarter bit and three hedge bits. For example, q = 3 sets bits 3, 2, 14 and 1,
        // with q - 5 wrapping to 14.
        MazeWallsSet(*e, static_cast<uint16_t>(MazeWallsGet(*e) | Bit(q) | Bit(q - 1) | Bit(q - 5) | Bit(q - 2)));
        // Copies outer bits q - 2 and q - 3 into the neighbours. For example, q = 3 gives bits 1
        // and 0, which face sides 2 and 1.
        NeighbourWall(ex, ey, base, p.ride, static_cast<uint8_t>((q - 2) & 15), true);
        NeighbourWall(ex, ey, base, p.ride, static_cast<uint8_t>((q - 3) & 15), true);
    }

    Invalidate(ex, ey, *e);
    // Once every quarter bit is set, the tile is all hedge. The element is removed, the station
    // indexes are recomputed, and the count drops but never below 0.
    if ((MazeWallsGet(*e) & MazeQuarterBits) == MazeQuarterBits) {
        MapElementRemove(e);
        RideSetStationIndexes(p.ride);
        if (ride->slidePersonOrMazeTiles > 0) --ride->slidePersonOrMazeTiles;
    }
    return cost;
}

int32_t MazePlaceTileCommand(uint16_t flags, MazePlaceTileParams* params) {
    const MazePlaceTileParams& p = *params;
    gExpenditureCategory = ExpenditureCategoryOf(ExpenditureRideConstruction);
    gGameCommandPosition = {static_cast<int16_t>(p.x + 8), static_cast<int16_t>(p.y + 8), p.z};
    Ride* ride = RideGet(p.ride);
    if (ride == nullptr || ride->type >= RideTypeCount || !OnMap(p.x, p.y) || p.z < 0 ||
        p.z / 4 + MazeClearance > 0xFF)
        return Fail(StringIdNone);
    const uint8_t base = static_cast<uint8_t>(p.z / 4);
    if (!CommonChecks(GameCommandMazePlaceTile, flags, p.x, p.y, p.z, *ride)) return GameCommandFailure;
    if (!NewTileChecks(p.x, p.y, base)) return GameCommandFailure;
    const int32_t cost = TileCost(ride->type);
    if (!(flags & GameCommandFlagApply)) return cost;
    // walls[0] supplies the low byte of the mask and walls[1] the high byte.
    const uint16_t walls = static_cast<uint16_t>(p.walls[0] | p.walls[1] << 8);
    if (TileInsert(p.x, p.y, base, p.ride, *ride, walls) == nullptr) return GameCommandFailure;
    // The overview tile follows only the first tile placed, when the count has just reached 1.
    if (ride->slidePersonOrMazeTiles == 1) ride->overviewTile = TileWord(p.x, p.y);
    return cost;
}

void MazeCursorBlink() {
    // Only cursor states 6 to 8 blink. Any other state leaves the arrow as it is.
    if (gMazeCursor.state < 6 || gMazeCursor.state > 8) return;
    if (--gMazeCursor.blinkCountdown >= 0) return;
    gMazeCursor.blinkCountdown = CursorBlinkReset;
    gMazeCursor.blinkShown = !gMazeCursor.blinkShown;
    gMapSelection.arrowX = static_cast<int16_t>(TileOf(gMazeCursor.x));
    gMapSelection.arrowY = static_cast<int16_t>(TileOf(gMazeCursor.y));
    gMapSelection.arrowZ = static_cast<int16_t>(gMazeCursor.z + 15);
    // The arrow direction is 4 to 7 by quarter: 3 gives 4, 7 gives 5, 11 gives 6 and 15 gives 7.
    gMapSelection.arrowDirection = static_cast<uint8_t>(4 + MazeQuarterOf(gMazeCursor.x, gMazeCursor.y) / 4);
    if (gMazeCursor.blinkShown) gMapSelection.flags |= MapSelectionFlagArrow;
    else gMapSelection.flags &= static_cast<uint16_t>(~MapSelectionFlagArrow);
    MapInvalidateTileColumn(gMapSelection.arrowX, gMapSelection.arrowY);
}

void MazeCursorHide() {
    // When no arrow is shown there is nothing to do. Otherwise the column the arrow was drawn in
    // is repainted before the flag is cleared.
    if (!(gMapSelection.flags & MapSelectionFlagArrow)) return;
    MapInvalidateTileColumn(gMapSelection.arrowX, gMapSelection.arrowY);
    gMapSelection.flags &= static_cast<uint16_t>(~MapSelectionFlagArrow);
}
