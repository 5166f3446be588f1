// The stand-in track designs: two wooden coasters, a mine train and a hedge
// maze, each built through the game's commands on a flat scratch map,
// recorded as the game records a ride, and a plan of it as the picture.
#include "datagen/Datagen.h"
#include "datagen/DatagenCommands.h"
#include "engine/GameState.h"
#include "engine/MapElementStore.h"
#include "engine/RleStream.h"
#include "rides/TrackDesignFile.h"
#include "rides/Maze.h"
#include "rides/Ride.h"
#include "rides/RideCommands.h"
#include "rides/TrackCommands.h"
#include "rides/TrackDesign.h"
#include "rides/TrackGeometry.h"
#include "ui/Tool.h"
#include "world/Entrance.h"
#include "rides/RideEntrance.h"
#include "world/Surface.h"
#include <algorithm>
#include <cstring>

namespace {

constexpr uint8_t Land = 4;
constexpr int32_t OriginX = 64 * 32, OriginY = 64 * 32;

struct Piece {
    uint8_t type;
    uint8_t chain;
};
// From the station westwards: a chain lift, a turn at the top, a long drop,
// a hill for the riders' airtime and a turn back into the station.
const Piece WoodenRing[] = {
    {TrackStationFront, 0},     {TrackStationFront, 0},   {TrackStationFront, 0},     {TrackStationFront, 0},
    {TrackLevelToSlopeUp, 1},   {TrackSlopeUp, 1},        {TrackSlopeUp, 1},          {TrackSlopeUp, 1},
    {TrackSlopeUp, 1},          {TrackSlopeUp, 1},        {TrackSlopeUp, 1},          {TrackSlopeUpToLevel, 1},
    {TrackLeftCurve, 0},        {TrackLeftCurve, 0},      {TrackLevelToSlopeDown, 0}, {TrackSlopeDown, 0},
    {TrackSlopeDown, 0},        {TrackSlopeDown, 0},      {TrackSlopeDown, 0},        {TrackSlopeDown, 0},
    {TrackSlopeDown, 0},        {TrackSlopeDownToLevel, 0}, {TrackLevelToSlopeUp, 0}, {TrackSlopeUpToLevel, 0},
    {TrackLevelToSlopeDown, 0}, {TrackSlopeDownToLevel, 0}, {TrackLeftCurve, 0},      {TrackLeftCurve, 0},
};
// A wooden coaster for the small plots a player tries first, 10 x 4 tiles:
// out of a short station round a tight turn, up the chain lift, round at
// the top and down a steep drop into the station. Only the station, the
// turn after it and the lift's and drop's feet stand on the ground; the
// rest clears paths and low scenery.
const Piece WoodenHopper[] = {
    {TrackStationFront, 0},     {TrackStationFront, 0},
    {TrackLeftCurveSmall, 0},   {TrackLeftCurveSmall, 0},
    {TrackLevelToSlopeUp, 1},   {TrackSlopeUp, 1},  {TrackSlopeUp, 1}, {TrackSlopeUp, 1}, {TrackSlopeUp, 1},
    {TrackSlopeUpToLevel, 1},
    {TrackLeftCurveSmall, 0},   {TrackLeftCurveSmall, 0},
    {TrackLevelToSlopeDown, 0}, {TrackSlopeDownToSteepSlopeDown, 0}, {TrackSteepSlopeDownToSlopeDown, 0},
    {TrackSlopeDownToLevel, 0},
};
// Out of the station through a long turn on the diagonal, up the chain
// lift, round at the top, down the drop and straight over a hill for the
// riders' airtime, and home.
const Piece MineTrainRun[] = {
    {TrackStationFront, 0},        {TrackStationFront, 0},    {TrackStationFront, 0},  {TrackLevel, 0},
    {TrackLevel, 0},               {TrackLevel, 0},           {TrackLevel, 0},
    {TrackLeftCurveLargeToDiagonal, 0}, {TrackLeftCurveLargeFromDiagonal, 0},
    {TrackLevelToSlopeUp, 1},      {TrackSlopeUp, 1},         {TrackSlopeUp, 1},       {TrackSlopeUp, 1},
    {TrackSlopeUpToLevel, 1},      {TrackLeftCurve, 0},
    {TrackLevelToSlopeDown, 0},    {TrackSlopeDown, 0},       {TrackSlopeDown, 0},     {TrackSlopeDown, 0},
    {TrackSlopeDownToLevel, 0},    {TrackLevelToSlopeUp, 0},  {TrackSlopeUpToLevel, 0}, {TrackLevelToSlopeDown, 0},
    {TrackSlopeDownToLevel, 0},    {TrackLeftCurve, 0},
    {TrackLevel, 0},               {TrackLevel, 0},           {TrackLevel, 0},         {TrackLevel, 0},
    {TrackLevel, 0},               {TrackLevel, 0},           {TrackLevel, 0},         {TrackLeftCurve, 0},
};
// A 5 x 5 hedge maze: the wall bits of each tile, rows from the north. The
// first tile has walls: a record of zeros would end the design's list.
constexpr int MazeSize = 5;
const uint16_t MazeWalls[MazeSize][MazeSize] = {
    {0x8008, 0x0EE0, 0x0000, 0x0777, 0x0000},
    {0x0770, 0x0000, 0x7700, 0x0000, 0x0EE0},
    {0x0000, 0x0E0E, 0x0000, 0x0770, 0x0000},
    {0x0EE0, 0x0000, 0x0077, 0x0000, 0x7007},
    {0x0000, 0x0770, 0x0000, 0x0EE0, 0x0000},
};

struct DesignStats {
    uint8_t excitement, intensity, nausea, maxSpeed, averageSpeed;
    uint16_t length;
    int8_t positiveG, negativeG, lateralG;
    uint8_t drops, highestDrop;
    uint16_t runningCost;
};

void FlatMap()
{
    static const MapElement flat = {0x00, MapElementFlagLast, Land, Land, {0, 0, 0, SurfaceLandOwned}};
    for (int i = 0; i < MapTileCount; ++i) gGameState.elementPool[i] = flat;
    for (int i = MapTileCount; i < ElementPoolSize; ++i) std::memset(&gGameState.elementPool[i], 0xFF, 8);
    MapRebuildTileIndex();
    RidesReset();
}

// A diagonal piece shares its first tile with the piece before it: the
// piece's own first block is the one with its type and index 0.
MapElement* TrackAtBase(int32_t x, int32_t y, int base, uint8_t type)
{
    for (MapElement* e = MapGetTileElements(x, y); e; ++e) {
        if (TrackElementIs(*e) && e->baseHeight == base && TrackElementTypeGet(*e) == type &&
            TrackElementTileIndexGet(*e) == 0)
            return e;
        if (MapElementRunEnds(e)) break;
    }
    return nullptr;
}

bool TrackRideBuild(uint8_t rideType, const Piece* pieces, size_t count, uint8_t* ride, std::string& error)
{
    RideCreateParams create{rideType, 0};
    if (!DatagenCommandRun(GameCommandRideCreate, &create, OriginX, OriginY, &error)) return false;
    *ride = create.newRide;
    TrackJoint at{OriginX, OriginY, Land * 4, 0};
    for (size_t i = 0; i < count; ++i) {
        const int32_t z = at.z - TrackElementGeometryTable[pieces[i].type].startZ;
        TrackPlaceParams p{(int16_t)at.x, (int16_t)at.y, (int16_t)z, *ride, pieces[i].type, at.direction,
                           pieces[i].chain, 0};
        if (!DatagenCommandRun(GameCommandTrackPlace, &p, at.x, at.y, &error)) return false;
        const MapElement* placed = TrackAtBase(at.x, at.y, z / 4, pieces[i].type);
        if (!placed || !TrackPieceEndJoint(*placed, at.x, at.y, &at)) {
            error = "a design's track does not join";
            return false;
        }
    }
    if (at.x != OriginX || at.y != OriginY || at.z != Land * 4) {
        error = "a design's circuit does not close (ride type " + std::to_string(rideType) + ")";
        return false;
    }
    return true;
}

bool MazeBuild(uint8_t* ride, std::string& error)
{
    RideCreateParams create{RideTypeMaze, 0};
    if (!DatagenCommandRun(GameCommandRideCreate, &create, OriginX, OriginY, &error)) return false;
    *ride = create.newRide;
    for (int row = 0; row < MazeSize; ++row)
        for (int col = 0; col < MazeSize; ++col) {
            const uint16_t walls = MazeWalls[row][col];
            MazePlaceTileParams p{(int16_t)(OriginX + col * 32), (int16_t)(OriginY + row * 32), (int16_t)(Land * 4),
                                  *ride, {(uint8_t)walls, (uint8_t)(walls >> 8)}};
            if (!DatagenCommandRun(GameCommandMazePlaceTile, &p, p.x, p.y, &error)) return false;
        }
    // Entrance west of the north-west corner facing +x, exit east of the south-east corner facing -x.
    RideEntrancePlaceParams entrance{(int16_t)(OriginX - 32), (int16_t)OriginY, *ride, 0, 2, 0};
    if (!DatagenCommandRun(GameCommandRideEntrancePlace, &entrance, entrance.x, entrance.y, &error)) return false;
    RideEntrancePlaceParams exit{(int16_t)(OriginX + MazeSize * 32), (int16_t)(OriginY + (MazeSize - 1) * 32), *ride,
                                 1, 0, 0};
    return DatagenCommandRun(GameCommandRideEntrancePlace, &exit, exit.x, exit.y, &error);
}

// A plan of the design seen from above: its tiles on grass, the start tile
// marked, as one 256 x 200 row-run picture.
Bytes PictureBuild()
{
    constexpr int W = TrackDesignPictureWidth, H = TrackDesignPictureHeight;
    static uint8_t pixels[H][W];
    std::memset(pixels, DatagenRampShade(4, 5), sizeof pixels);
    gMapSelection.tiles[0].x = -1;
    TrackDesignPlaceTrack(OriginX, OriginY, Land * 4, 0, TrackDesignPlacePreview, 0);
    int minX = 1 << 20, minY = 1 << 20, maxX = -(1 << 20), maxY = -(1 << 20), n = 0;
    for (; n < MapSelectionTileMax && gMapSelection.tiles[n].x != -1; ++n) {
        minX = std::min<int>(minX, gMapSelection.tiles[n].x / 32);
        maxX = std::max<int>(maxX, gMapSelection.tiles[n].x / 32);
        minY = std::min<int>(minY, gMapSelection.tiles[n].y / 32);
        maxY = std::max<int>(maxY, gMapSelection.tiles[n].y / 32);
    }
    if (n > 0) {
        const int size = std::min(std::min((W - 16) / (maxX - minX + 1), (H - 16) / (maxY - minY + 1)), 24);
        const int left = (W - size * (maxX - minX + 1)) / 2, top = (H - size * (maxY - minY + 1)) / 2;
        for (int i = 0; i < n; ++i) {
            const int tx = gMapSelection.tiles[i].x / 32 - minX, ty = gMapSelection.tiles[i].y / 32 - minY;
            const bool start = gMapSelection.tiles[i].x == OriginX && gMapSelection.tiles[i].y == OriginY;
            const uint8_t colour = start ? DatagenRampShade(15, 8) : DatagenRampShade(12, 7);
            for (int y = 1; y < size - 1; ++y)
                for (int x = 1; x < size - 1; ++x) pixels[top + ty * size + y][left + tx * size + x] = colour;
        }
    }
    gMapSelection.tiles[0].x = -1;
    gMapSelection.flags = 0;
    // Row table, then each row as runs of at most 127 pixels.
    Bytes out(H * 2);
    for (int y = 0; y < H; ++y) {
        out[y * 2] = static_cast<uint8_t>(out.size());
        out[y * 2 + 1] = static_cast<uint8_t>(out.size() >> 8);
        for (int x = 0; x < W; x += 127) {
            const int length = std::min(127, W - x);
            out.push_back(static_cast<uint8_t>(length | (x + length >= W ? 0x80 : 0)));
            out.push_back(static_cast<uint8_t>(x));
            out.insert(out.end(), &pixels[y][x], &pixels[y][x] + length);
        }
    }
    return out;
}

}  // namespace

bool DatagenDesignsBuild(std::vector<DatagenDesignFile>& files, std::string& error)
{
    // The running park and its tile index are put back as they were.
    static GameState saved;
    static MapElement* savedIndex[MapTileCount];
    std::memcpy(&saved, &gGameState, sizeof saved);
    std::memcpy(savedIndex, gTileIndex, sizeof savedIndex);
    const MapSelection selection = gMapSelection;
    bool ok = true;
    {
        DatagenCommandScope scope;
        struct Plan {
            const char* name;
            uint8_t rideType;
            const Piece* pieces;
            size_t count;
            DesignStats stats;
        };
        const Plan plans[] = {
            {"Wooden Ring", RideTypeWoodenCoaster, WoodenRing, std::size(WoodenRing),
             {21, 28, 16, 16, 4, 204, 6, -1, 5, 0x42, 28, 95}},
            {"Wooden Hopper", RideTypeWoodenCoaster, WoodenHopper, std::size(WoodenHopper),
             {4, 5, 3, 15, 2, 112, 5, -1, 1, 0x41, 20, 92}},
            {"Mine Train Run", RideTypeMineTrainCoaster, MineTrainRun, std::size(MineTrainRun),
             {10, 11, 8, 12, 3, 238, 5, 0, 4, 0x42, 16, 95}},
            {"Hedge Maze", RideTypeMaze, nullptr, 0, {21, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10}},
        };
        for (const Plan& plan : plans) {
            std::memset(&gGameState, 0, sizeof gGameState);
            FlatMap();
            uint8_t ride = 0;
            ok = plan.pieces ? TrackRideBuild(plan.rideType, plan.pieces, plan.count, &ride, error)
                             : MazeBuild(&ride, error);
            if (!ok) break;
            if (!TrackDesignCreateFromRide(ride)) {
                error = std::string("the design ") + plan.name + " cannot be recorded";
                ok = false;
                break;
            }
            // The ride is not run here: the list shows the figures a test run
            // of the same track gives in a park.
            TrackDesignBuffer& d = gTrackDesignBuffer;
            d.excitement = plan.stats.excitement;
            d.intensity = plan.stats.intensity;
            d.nausea = plan.stats.nausea;
            d.maxSpeed = plan.stats.maxSpeed;
            d.averageSpeed = plan.stats.averageSpeed;
            d.rideLength = plan.stats.length;
            d.maxPositiveG = plan.stats.positiveG;
            d.maxNegativeG = plan.stats.negativeG;
            d.maxLateralG = plan.stats.lateralG;
            d.drops = plan.stats.drops;
            d.highestDrop = plan.stats.highestDrop;
            d.runningCost = plan.stats.runningCost;
            DatagenDesignFile file;
            file.name = plan.name;
            file.design.resize(RleEncodedSizeMax(sizeof d));
            size_t size = 0;
            if (!RleEncodeToMemory(&d, sizeof d, RleKind::Design, file.design.data(), file.design.size(), &size)) {
                error = "a design does not encode";
                ok = false;
                break;
            }
            file.design.resize(size);
            file.picture = PictureBuild();
            files.push_back(file);
        }
    }
    std::memcpy(&gGameState, &saved, sizeof saved);
    std::memcpy(gTileIndex, savedIndex, sizeof savedIndex);
    gMapSelection = selection;
    return ok;
}
