// Recording a ride into the design buffer, listing designs and placing one.
#include "render/FormatArgs.h"
#include "render/MapSelection.h"
#include "rides/TrackDesign.h"
#include "engine/DataFiles.h"
#include "engine/GameCommand.h"
#include "engine/GameState.h"
#include "engine/MapElementStore.h"
#include "engine/SavedGame.h"
#include "engine/TileQueries.h"
#include "rides/TrackDesignFile.h"
#include "rides/TrackElement.h"
#include "world/Money.h"
#include "rides/Maze.h"
#include "rides/Ride.h"
#include "rides/RideCommands.h"
#include "rides/TrackCommands.h"
#include "rides/TrackGeometry.h"
#include "ui/Tool.h"
#include "world/Entrance.h"
#include "rides/RideEntrance.h"
#include "world/Surface.h"
#include "zpk/Files.h"
#include <cstdio>
#include <cstring>

// There is one row more than the list size, so the empty name that ends the list still fits after
// a full list of TrackDesignNameListSize names.
char gTrackDesignNameList[TrackDesignNameListSize + 1][TrackDesignNameSize];
// Set to the new ride by TrackDesignPlaceCommand after a placement that is applied and succeeds.
uint8_t gTrackDesignLastPlacedRide = 0xFF;

namespace {

// An inclusive range of piece types, first to last, that all mark the same feature bit.
struct FeatureFamily {
    uint8_t first, last;
    uint32_t bit;
};
// Which pieces mark which special-track family in the design.
constexpr FeatureFamily FeatureFamilies[] = {
    {40, 41, TrackDesignFeatureVerticalLoop}, {52, 55, TrackDesignFeatureInlineTwist},
    {56, 57, TrackDesignFeatureHalfLoop},     {58, 61, TrackDesignFeatureHalfCorkscrew},
    {117, 117, TrackDesignFeatureWaterSplash},
};

// Returns the bit of the first family whose range holds the type, or 0 if none does. For example,
// type 53 lies in 52..55 and gives the inline twist bit.
uint32_t FeatureOf(uint8_t type)
{
    for (const FeatureFamily& f : FeatureFamilies)
        if (type >= f.first && type <= f.last) return f.bit;
    return 0;
}

// Clamps the value into a byte instead of wrapping it, so 300 gives 255 and -5 gives 0.
// ToSignedByte clamps the same way into -128..127.
uint8_t ToByte(int32_t v) { return static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v); }
int8_t ToSignedByte(int32_t v) { return static_cast<int8_t>(v < -128 ? -128 : v > 127 ? 127 : v); }

// Overwrites every settings and statistics field of the design from the ride. It then clears the
// feature flags and the piece list, so the recorders always start from a zeroed list.
void SettingsCopy(const Ride& r, TrackDesignBuffer& d)
{
    d.rideType = r.type;
    d.vehicleType = r.vehicleType;
    d.mode = r.mode;
    d.colourScheme = r.colourScheme & 3;
    std::memcpy(d.vehicleColours, r.vehicleColours, sizeof d.vehicleColours);
    d.trackMainColour = r.trackMainColour;
    d.trackAdditionalColour = r.trackAdditionalColour;
    d.supportsColour = r.supportsColour;
    d.departureFlags = r.departureFlags;
    d.trainCount = r.trainCount;
    d.carsPerTrain = r.carsPerTrain;
    d.minWaitingTime = r.minWaitingTime;
    d.maxWaitingTime = r.maxWaitingTime;
    d.operationOption = r.operationOption;
    // Drops the low 16 bits, then clamps: 0x00281234 gives 40.
    d.maxSpeed = ToByte(r.maxSpeed >> 16);
    d.averageSpeed = ToByte(r.averageSpeed >> 16);
    uint64_t length = 0;
    // Sums in 64 bits so the lengths cannot overflow while being added, then keeps the bits above
    // the low 16.
    for (uint32_t l : r.lengths) length += l;
    d.rideLength = static_cast<uint16_t>(length >> 16);
    // Divides by 32 with a shift, then clamps, so 200 gives 6.
    d.maxPositiveG = ToSignedByte(r.maxPositiveVerticalG >> 5);
    d.maxNegativeG = ToSignedByte(r.maxNegativeVerticalG >> 5);
    d.maxLateralG = ToSignedByte(r.maxLateralG >> 5);
    d.inversions = r.inversions;
    d.drops = r.drops;
    d.highestDrop = r.highestDrop;
    // 523 gives 52, and anything above 2559 clamps to 255.
    d.excitement = ToByte(r.excitement / 10);
    d.intensity = ToByte(r.intensity / 10);
    d.nausea = ToByte(r.nausea / 10);
    d.runningCost = r.runningCost;
    d.featureFlags = 0;
    // This zero fill is what MazeRecord relies on for its end record.
    std::memset(d.list, 0, sizeof d.list);
}

// The tile word holds x in the low byte and y in the high byte, both in tiles. Tile 0x0A05 is read
// at map point (160, 320). Returns the first element on that tile that is an entrance of the given
// kind for this ride, or null.
MapElement* RideEntranceElement(uint16_t tile, uint8_t ride, uint8_t kind)
{
    if (tile == RideTileNone) return nullptr;
    MapElement* e = MapGetTileElements((tile & 0xFF) * 32, (tile >> 8) * 32);
    for (; e != nullptr; ++e) {
        if (EntranceIs(*e) && EntranceKindGet(*e) == kind && EntranceRideGet(*e) == ride) return e;
        if (MapElementIsLast(*e)) break;
    }
    return nullptr;
}

// Makes two row-major passes over the 128×128 tiles. The first finds the anchor, the first tile
// holding a track element of this ride. The second stores one 4-byte record per such element:
// signed tile offsets from the anchor, then the low and high bytes of the walls. The entrance and
// exit records go last. Returns false if there is no tile, the list would overflow, an offset
// leaves the signed-byte range, or the entrance or exit is missing.
bool MazeRecord(uint8_t ride, const Ride& r, TrackDesignBuffer& d)
{
    int startX = -1, startY = -1;
    // The break below only leaves the element loop; the startX test in the two outer loops stops
    // the whole search.
    for (int y = 0; y < 128 && startX < 0; ++y)
        for (int x = 0; x < 128 && startX < 0; ++x)
            for (MapElement* e = MapGetTileElements(x * 32, y * 32); e; ++e) {
                if (TrackElementIs(*e) && TrackElementRideGet(*e) == ride) {
                    startX = x;
                    startY = y;
                    break;
                }
                if (MapElementIsLast(*e)) break;
            }
    if (startX < 0) return false;
    int n = 0;
    auto put = [&](int x, int y, uint8_t b2, uint8_t b3) {
        uint8_t* p = d.list + n * 4;
        p[0] = static_cast<uint8_t>(static_cast<int8_t>(x - startX));
        p[1] = static_cast<uint8_t>(static_cast<int8_t>(y - startY));
        p[2] = b2;
        p[3] = b3;
        ++n;
    };
    // The scan resumes at the anchor in row-major order, so y offsets are always 0..127 and only x
    // offsets can be negative. That is why only x is range-checked.
    for (int y = startY; y < 128; ++y)
        for (int x = (y == startY ? startX : 0); x < 128; ++x)
            for (MapElement* e = MapGetTileElements(x * 32, y * 32); e; ++e) {
                if (TrackElementIs(*e) && TrackElementRideGet(*e) == ride) {
                    // A record's offsets are signed bytes: a maze wider than that cannot be kept.
                    if (n >= TrackDesignMazeTileMax + 1 || x - startX > 127 || x - startX < -128) return false;
                    const uint16_t walls = MazeWallsGet(*e);
                    put(x, y, static_cast<uint8_t>(walls), static_cast<uint8_t>(walls >> 8));
                }
                if (MapElementIsLast(*e)) break;
            }
    // Only station 0's entrance and exit are recorded. The kind passed is 0 for the entrance and 1
    // for the exit, as the loop index.
    const uint16_t tiles[2] = {r.stationEntrances[0], r.stationExits[0]};
    const uint8_t markers[2] = {TrackDesignMazeEntrance, TrackDesignMazeExit};
    for (int i = 0; i < 2; ++i) {
        MapElement* e = RideEntranceElement(tiles[i], ride, static_cast<uint8_t>(i));
        if (e == nullptr) return false;
        // These two come after all tile records, because PlaceMaze treats the last two records as
        // the entrance and the exit.
        put(tiles[i] & 0xFF, tiles[i] >> 8, MapElementDirectionOf(*e), markers[i]);
    }
    // The zero record that ends the list is already there.
    return true;
}

// Finds any piece of the ride and walks backwards to the start of the chain. It then walks
// forwards, storing the type and a flags byte for each piece: the chain-lift bit ORed with the
// speed nibble. It also ORs in each piece's feature bit and ends the list with
// TrackDesignPieceEnd. Fails with no track or more than TrackDesignPieceMax pieces.
bool TrackRecord(uint8_t ride, TrackDesignBuffer& d)
{
    TrackPosition start;
    if (!RideFindTrackElement(ride, &start)) return false;
    TrackPosition first = start, previous;
    while (TrackPreviousElement(first, &previous)) {
        first = previous;
        // On a closed circuit the backward walk would never end. Stopping on reaching start again
        // makes start the first recorded piece.
        if (first.element == start.element) break;
    }
    TrackPosition at = first;
    int n = 0;
    for (;;) {
        if (n >= TrackDesignPieceMax) return false;
        const MapElement& e = *at.element;
        const uint8_t type = TrackElementTypeGet(e);
        d.list[n * 2] = type;
        d.list[n * 2 + 1] = static_cast<uint8_t>((TrackElementHasChainLift(e) ? TrackDesignPieceChainLift : 0) |
                                                 TrackElementSpeedNibbleGet(e));
        d.featureFlags |= FeatureOf(type);
        ++n;
        TrackPosition next;
        // Stops at the open end of the track, or when a circuit comes back round to the first
        // piece.
        if (!TrackNextElement(at, &next) || next.element == first.element) break;
        at = next;
    }
    d.list[n * 2] = TrackDesignPieceEnd;
    return true;
}

// The surface's base height times 4, plus 16 if any corner is raised and 16 more if it is steep,
// or the water level times 16 if that is higher. For example, base 10 with one raised corner and
// water 3 gives max(56, 48) = 56. Returns 0 when there is no surface.
int32_t GroundAt(int32_t x, int32_t y)
{
    MapElement* s = SurfaceFind(x, y);
    if (s == nullptr) return 0;
    int32_t ground = s->baseHeight * 4;
    const uint8_t slope = SurfaceSlopeGet(*s);
    if (slope & SurfaceSlopeCornerMask) ground += 16;
    if (slope & SurfaceSlopeSteep) ground += 16;
    const int32_t water = SurfaceWaterLevelGet(*s) * 16;
    return water > ground ? water : ground;
}

// Appends the tile unless it is already listed, and keeps an x of -1 just after the last entry as
// the terminator. Returns true for duplicates and false only when the list is full.
bool SelectionAdd(int& count, int32_t x, int32_t y)
{
    for (int i = 0; i < count; ++i)
        if (gMapSelection.tiles[i].x == x && gMapSelection.tiles[i].y == y) return true;
    if (count >= MapSelectionTileMax) return false;
    gMapSelection.tiles[count++] = {static_cast<int16_t>(x), static_cast<int16_t>(y)};
    gMapSelection.tiles[count].x = -1;
    return true;
}

// The map is 128 tiles of 32 units each way, so valid points run from 0 to 4095.
bool OnMap(int32_t x, int32_t y) { return x >= 0 && y >= 0 && x < 128 * 32 && y < 128 * 32; }

// Walks the design's pieces from the given point, rotating each piece's blocks by the current
// direction. Preview collects the tiles into the map selection. Height measures how far the design
// must rise to clear the ground. Query and Build run a TrackPlace command per piece and sum the
// costs. Returns the offset in Height mode and the total otherwise, or failure on a bad type or a
// refused piece.
int32_t PlaceTrack(int32_t x, int32_t y, int32_t z, uint8_t direction, uint8_t mode, uint8_t ride)
{
    const TrackDesignBuffer& d = gTrackDesignBuffer;
    int32_t total = 0, offset = 0;
    int selected = 0;
    uint8_t dir = direction & 3;
    const int pieces = TrackDesignPieceCount(d);
    for (int i = 0; i < pieces; ++i) {
        const uint8_t type = d.list[i * 2], flags = d.list[i * 2 + 1];
        if (type >= TrackElementTypeCount) return GameCommandFailure;
        const TrackGeometry& g = TrackElementGeometryTable[type];
        // z is the height where the piece starts, so with z 48 and startZ 16 the piece's origin is
        // 32. Block heights and the command use this origin.
        const int32_t originZ = z - g.startZ;
        for (const TrackBlock* b = TrackElementSequenceTable[type]; b->index != 0xFF; ++b) {
            const TrackPoint o = TrackRotate(b->x, b->y, dir);
            const int32_t tx = x + o.x, ty = y + o.y;
            // Blocks with flag bit 1 are left out of the preview.
            if (mode == TrackDesignPlacePreview && !(b->flags & 1)) SelectionAdd(selected, tx, ty);
            if (mode == TrackDesignPlaceHeight && OnMap(tx, ty)) {
                const int32_t ground = GroundAt(tx, ty), at = originZ + b->z + offset;
                // The offset only grows and is included in later heights. For example, a block at
                // 40 over ground 56 adds 16, and that lift also counts for every later piece.
                if (at < ground) offset += ground - at;
            }
        }
        if (mode == TrackDesignPlaceQuery || mode == TrackDesignPlaceBuild) {
            gGameCommandErrorTitle = StringCantConstruct;
            TrackPlaceParams p{static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(originZ), ride, type,
                               static_cast<uint8_t>(dir), static_cast<uint8_t>((flags & TrackDesignPieceChainLift) ? 1 : 0),
                               static_cast<uint8_t>((flags & TrackDesignPieceNibbleMask) * 2)};
            const int32_t cost = GameCommandExecute(
                GameCommandTrackPlace, mode == TrackDesignPlaceBuild ? GameCommandFlagApply : 0, &p);
            if (cost == GameCommandFailure) return GameCommandFailure;
            total += cost;
        }
        const TrackPoint e = TrackRotate(g.endX, g.endY, dir);
        x += e.x;
        y += e.y;
        z += g.endZ - g.startZ;
        // The two low bits turn by the end-start difference, modulo 4: direction 1 with start 0
        // and end 3 gives 0. Bit 4 of the end direction is carried over as it is.
        dir = static_cast<uint8_t>((((dir & 3) + g.endDirection - g.startDirection) & 3) | (g.endDirection & 4));
        // Only when the end direction lacks bit 4 does the position step on by the offset for the
        // new direction.
        if (!(g.endDirection & 4)) {
            x += TrackDirectionOffset[dir & 3][0];
            y += TrackDirectionOffset[dir & 3][1];
        }
    }
    if (mode == TrackDesignPlacePreview) {
        gMapSelection.flags = static_cast<uint16_t>((gMapSelection.flags | MapSelectionFlagTiles | MapSelectionFlagArrow) &
                                                    ~MapSelectionFlagLand);
        MapSelectionInvalidateTiles();
    }
    // Preview and Height also return here with no commands run.
    return mode == TrackDesignPlaceHeight ? offset : total;
}

// Turns the point by d quarter turns; for d 1, (32, 0) becomes (0, -32).
TrackPoint MazeRotate(int32_t x, int32_t y, uint8_t d)
{
    switch (d & 3) {
    case 1: return {y, -x};
    case 2: return {-x, -y};
    case 3: return {-y, x};
    default: return {x, y};
    }
}

// Handles maze designs in the same modes as PlaceTrack. Record offsets are tiles, scaled by 32 and
// rotated. The last two records are placed as the entrance and the exit through the ride-entrance
// command; every other record becomes a maze tile with rotated walls.
int32_t PlaceMaze(int32_t x, int32_t y, int32_t z, uint8_t direction, uint8_t mode, uint8_t ride)
{
    const TrackDesignBuffer& d = gTrackDesignBuffer;
    const int records = TrackDesignMazeRecordCount(d);
    // A negative count means the buffer's records are malformed.
    if (records < 0) return GameCommandFailure;
    int32_t total = 0, offset = 0;
    int selected = 0;
    const uint8_t dir = direction & 3;
    for (int i = 0; i < records; ++i) {
        const uint8_t* r = d.list + i * 4;
        const TrackPoint o = MazeRotate(static_cast<int8_t>(r[0]) * 32, static_cast<int8_t>(r[1]) * 32, dir);
        const int32_t tx = x + o.x, ty = y + o.y;
        const bool entrance = i >= records - 2;
        if (mode == TrackDesignPlacePreview) SelectionAdd(selected, tx, ty);
        if (mode == TrackDesignPlaceHeight && OnMap(tx, ty)) {
            const int32_t ground = GroundAt(tx, ty);
            // The offset ends as the highest ground minus z. With z 32 and grounds of 40 and 56,
            // it becomes 24.
            if (z + offset < ground) offset = ground - z;
        }
        if (mode != TrackDesignPlaceQuery && mode != TrackDesignPlaceBuild) continue;
        const uint16_t flags = mode == TrackDesignPlaceBuild ? GameCommandFlagApply : 0;
        int32_t cost;
        if (!entrance) {
            uint16_t walls = static_cast<uint16_t>(r[2] | r[3] << 8);
            const int s = 4 * dir;
            // Rotates the 16 wall bits left by 4 per quarter turn, so 0x1234 at direction 1 gives
            // 0x2341. At direction 0 the & 15 turns a shift by 16 into a shift by 0.
            walls = static_cast<uint16_t>((walls << s) | (walls >> ((16 - s) & 15)));
            MazePlaceTileParams p{static_cast<int16_t>(tx), static_cast<int16_t>(ty), static_cast<int16_t>(z), ride,
                                  {static_cast<uint8_t>(walls), static_cast<uint8_t>(walls >> 8)}};
            gGameCommandErrorTitle = StringCantConstruct;
            cost = GameCommandExecute(GameCommandMazePlaceTile, flags, &p);
        } else {
            RideEntrancePlaceParams p{static_cast<int16_t>(tx), static_cast<int16_t>(ty), ride,
                                      static_cast<uint8_t>(r[3] == TrackDesignMazeExit ? 1 : 0),
                                      static_cast<uint8_t>((r[2] + dir) & 3), 0};
            if (mode == TrackDesignPlaceQuery) {
                // No station yet: the height goes in the ride's place.
                p.station = RideEntranceCheckOnly;
                p.ride = static_cast<uint8_t>(z / 16);
            }
            cost = GameCommandExecute(GameCommandRideEntrancePlace, flags, &p);
        }
        if (cost == GameCommandFailure) return GameCommandFailure;
        total += cost;
    }
    if (mode == TrackDesignPlacePreview) {
        // Unlike track, the maze preview sets no arrow flag.
        gMapSelection.flags = static_cast<uint16_t>((gMapSelection.flags | MapSelectionFlagTiles) & ~MapSelectionFlagLand);
        MapSelectionInvalidateTiles();
    }
    return mode == TrackDesignPlaceHeight ? offset : total;
}

// Refuses types out of range and any feature bit not researched for this ride type. It then tests
// the vehicle's bit in a byte array: vehicle 13 is bit 5 of byte 1.
bool Invented(uint8_t rideType, uint8_t vehicleType, uint32_t features)
{
    const ParkRecord& park = gGameState.park;
    if (rideType >= RideTypeCount || vehicleType >= VehicleTypeCount) return false;
    if ((features & ~park.researchSpecialTrackBits[rideType]) != 0) return false;
    return (park.researchInventedVehicles[vehicleType / 8] >> (vehicleType % 8)) & 1;
}

}  // namespace

// Records into a static scratch buffer, which SettingsCopy fully resets each call. The global
// buffer is replaced only when recording and validation both succeed, so a failure leaves the
// previous design in place.
bool TrackDesignCreateFromRide(uint8_t ride)
{
    const Ride* r = RideGet(ride);
    if (r == nullptr) return false;
    static TrackDesignBuffer d;
    SettingsCopy(*r, d);
    const bool ok = r->type == RideTypeMaze ? MazeRecord(ride, *r, d) : TrackRecord(ride, d);
    // Only a design the loader would take back replaces the buffer.
    if (!ok || !TrackDesignValid(d)) return false;
    std::memcpy(&gTrackDesignBuffer, &d, sizeof d);
    return true;
}

// Preview empties the selection and sets the arrow before validation, so even an invalid design
// clears the old preview. Off the map the arrow's height is 0.
int32_t TrackDesignPlaceTrack(int32_t x, int32_t y, int32_t z, uint8_t direction, uint8_t mode, uint8_t ride)
{
    if (mode == TrackDesignPlacePreview) {
        gMapSelection.tiles[0].x = -1;
        gMapSelection.arrowX = static_cast<int16_t>(x);
        gMapSelection.arrowY = static_cast<int16_t>(y);
        gMapSelection.arrowZ = static_cast<int16_t>(OnMap(x, y) ? MapGetLandHeight(x, y).land : 0);
        gMapSelection.arrowDirection = direction & 3;
    }
    if (!TrackDesignValid(gTrackDesignBuffer)) return GameCommandFailure;
    if (gTrackDesignBuffer.rideType == RideTypeMaze) return PlaceMaze(x, y, z, direction, mode, ride);
    return PlaceTrack(x, y, z, direction, mode, ride);
}

int32_t TrackDesignGetPlaceHeight(int32_t x, int32_t y, uint8_t direction)
{
    const int32_t ground = GroundAt(x, y);
    const int32_t offset = TrackDesignPlaceTrack(x, y, ground, direction, TrackDesignPlaceHeight, 0);
    // Ride 0 is passed because Height mode runs no commands. If measuring fails, the design stands
    // on plain ground.
    const int32_t z = offset == GameCommandFailure ? ground : ground + offset;
    // Land rises in half steps of track height; pieces stand only on whole
    // ones, so a design over a half step stands on the next whole one up.
    return (z + TrackHeightStep - 1) & ~(TrackHeightStep - 1);
}

// Sets the cost category and the reported position, and refuses while paused unless the command is
// a ghost. It then validates the buffer, creates a new ride, and queries or builds the design into
// it. On failure, or when only querying, the new ride is demolished and the earlier error state
// restored. Otherwise the design's mode, vehicles, settings and colours are applied to the ride.
int32_t TrackDesignPlaceCommand(uint16_t flags, TrackDesignPlaceParams* params)
{
    const TrackDesignPlaceParams& p = *params;
    gExpenditureCategory = ExpenditureCategoryOf(ExpenditureRideConstruction);
    // Adding 16 reports the centre of the 32-unit tile.
    gGameCommandPosition = {static_cast<int16_t>(p.x + 16), static_cast<int16_t>(p.y + 16), p.z};
    if (!(flags & GameCommandFlagGhost) && GameCommandPausedRefuses(GameCommandTrackDesignPlace, flags))
        return GameCommandFailure;
    // The buffer came from a file: nothing is built from a design the checks refuse.
    if (!TrackDesignValid(gTrackDesignBuffer)) {
        gGameCommandErrorText = StringIdNone;
        return GameCommandFailure;
    }
    // The caller's error title is saved because ride creation and placement replace it. It is
    // restored only on the demolish path.
    const uint16_t title = gGameCommandErrorTitle;
    gGameCommandErrorTitle = StringIdCantCreateRide;
    RideCreateParams create{gTrackDesignBuffer.rideType, 0};
    // The ride is created for queries too, so the pieces are checked against a real ride and
    // removed afterwards.
    if (GameCommandExecute(GameCommandRideCreate, GameCommandFlagApply | (flags & GameCommandFlagGhost), &create) ==
        GameCommandFailure)
        return GameCommandFailure;
    const uint8_t ride = create.newRide;
    const bool apply = (flags & GameCommandFlagApply) != 0;
    int32_t cost = TrackDesignPlaceTrack(p.x, p.y, p.z, p.direction, apply ? TrackDesignPlaceBuild : TrackDesignPlaceQuery,
                                         ride);
    // Taken before demolition, since the demolish command may change it.
    const uint16_t errorText = gGameCommandErrorText;
    if (cost == GameCommandFailure || !apply) {
        // The refusal's text names what is in the way: the demolition must not overwrite it.
        uint8_t errorArgs[FormatArgsSize];
        std::memcpy(errorArgs, gFormatArgs, sizeof errorArgs);
        RideDemolishParams demolish{ride};
        GameCommandExecute(GameCommandRideDemolish, GameCommandFlagApply | (flags & GameCommandFlagGhost), &demolish);
        std::memcpy(gFormatArgs, errorArgs, sizeof errorArgs);
        gGameCommandErrorText = errorText;
        gGameCommandErrorTitle = title;
        // Set again after the demolish command, so the returned result carries these values.
        gExpenditureCategory = ExpenditureCategoryOf(ExpenditureRideConstruction);
        gGameCommandPosition = {static_cast<int16_t>(p.x + 16), static_cast<int16_t>(p.y + 16), p.z};
        return cost;
    }
    const TrackDesignBuffer& d = gTrackDesignBuffer;
    // These follow-up commands always apply, and keep the ghost flag of the request.
    const uint16_t f = GameCommandFlagApply | (flags & GameCommandFlagGhost);
    RideSetOperatingSettingParams mode{ride, RideSettingMode, d.mode};
    GameCommandExecute(GameCommandRideSetOperatingSetting, f, &mode);
    // Applied in array order: vehicle type, then train count, then cars per train.
    RideSetVehiclesParams vehicles[3] = {{ride, 2, d.vehicleType}, {ride, 0, d.trainCount}, {ride, 1, d.carsPerTrain}};
    for (RideSetVehiclesParams& v : vehicles) GameCommandExecute(GameCommandRideSetVehicles, f, &v);
    RideSetOperatingSettingParams settings[4] = {{ride, RideSettingDepartureFlags, d.departureFlags},
                                                 {ride, RideSettingMinWaitingTime, d.minWaitingTime},
                                                 {ride, RideSettingMaxWaitingTime, d.maxWaitingTime},
                                                 {ride, RideSettingOperationOption, d.operationOption}};
    for (RideSetOperatingSettingParams& s : settings) GameCommandExecute(GameCommandRideSetOperatingSetting, f, &s);
    if (Ride* r = RideGet(ride)) {
        // Only the low two bits of the colour scheme come from the design; the ride keeps the
        // rest.
        r->colourScheme = static_cast<uint8_t>((r->colourScheme & ~3) | (d.colourScheme & 3));
        r->trackMainColour = d.trackMainColour;
        r->trackAdditionalColour = d.trackAdditionalColour;
        r->supportsColour = d.supportsColour;
        std::memcpy(r->vehicleColours, d.vehicleColours, sizeof r->vehicleColours);
    }
    gTrackDesignLastPlacedRide = ride;
    gExpenditureCategory = ExpenditureCategoryOf(ExpenditureRideConstruction);
    gGameCommandPosition = {static_cast<int16_t>(p.x + 16), static_cast<int16_t>(p.y + 16), p.z};
    return cost;
}

// Rebuilds the name list from the files matching the search pattern. It skips names too long for a
// row, paths that would be cut short, files that fail to load, and designs of another ride type or
// not yet invented. Returns the number of names, which is 0 with an empty list when no file
// matches.
int TrackDesignListBuild(uint8_t rideType)
{
    int n = 0;
    gTrackDesignNameList[0][0] = 0;
    FindRecord record;
    const int32_t search = FileFindFirst(gTrackDesignSearchPattern, &record);
    if (search == -1) return 0;
    char folder[SaveNameSize];
    DirectoryOfPath(gTrackDesignSearchPattern, folder, sizeof folder);
    static TrackDesignBuffer design;
    do {
        // A name of TrackDesignNameSize characters or more would leave no room for its terminator.
        if (std::strlen(record.name) >= TrackDesignNameSize) continue;
        char path[SaveNameSize];
        // snprintf returns the full length it needed, so a value of sizeof path or more means the
        // path was cut short.
        if (std::snprintf(path, sizeof path, "%s%s", folder, record.name) >= static_cast<int>(sizeof path)) continue;
        const TrackDesignLoadResult loaded = TrackDesignLoadFile(path, design);
        if (loaded != TrackDesignLoadResult::Ok) {
            // Left out of the list; said once a listing, as the list is built.
            if (const char* why = TrackDesignLoadRefusal(loaded)) {
                char shown[2 * SaveNameSize];
                FilePathShown(path, shown, sizeof shown);
                std::fprintf(stderr, "track design not listed: %s: %s\n", shown, why);
            }
            continue;
        }
        if (design.rideType != rideType || !Invented(design.rideType, design.vehicleType, design.featureFlags)) continue;
        std::snprintf(gTrackDesignNameList[n], TrackDesignNameSize, "%s", record.name);
        // Keeps the list terminated after each addition; at a full list this writes the extra row.
        gTrackDesignNameList[++n][0] = 0;
    } while (n < TrackDesignNameListSize && FileFindNext(search, &record));
    FileFindClose(search);
    return n;
}
