// The stand-in scenarios: each a new map made by the engine's own map
// initialisation from a fixed seed, its land and park then built through the
// game's commands, its rides measured and rated, stored as the whole park
// block in a kind-1 run-length stream. The running park is put back afterwards.
#include "datagen/Datagen.h"
#include "park/Park.h"
#include "engine/GameState.h"
#include "engine/MapElementStore.h"
#include "world/MapGenerate.h"
#include "engine/RleStream.h"
#include "engine/SpriteStore.h"
#include "render/ImageData.h"
#include "render/Viewport.h"
#include "datagen/DatagenParkLand.h"
#include "rides/Ride.h"
#include "rides/RideRatings.h"
#include "rides/RideUpdate.h"
#include "rides/Vehicle.h"
#include "world/Surface.h"
#include <cstdio>
#include <cstring>
#include <memory>
#include "world/MapInit.h"

const DatagenScenario DatagenScenarios[DatagenScenarioCount] = {
    {0, "Lakeside Meadow"},    {1, "Pine Hollow"},      {2, "Sunny Flats"},     {3, "Riverbend Park"},
    {4, "Harbour Heights"},    {5, "Willow Lake"},      {6, "Greenacre Plains"}, {7, "Tamsel's World"},
    {8, "Dinky Park"},         {9, "Aqua Park"},        {10, "Canyon Rise"},    {11, "Woodchip Valley"},
    {12, "Summit Gardens"},    {13, "Mothball Mountain"}, {14, "Reedwater Marsh"}, {15, "Fairground Fields"},
    {16, "Big Pier"},          {17, "Chairlift Ridge"}, {18, "Windy Point"},    {19, "Boulder Gap"},
    {20, "Far Horizons"},
};
const DatagenScenario DatagenBonusScenario = {21, "Starlight Isle"};

// Everything outside the park block that building a map touches.
struct RunningPark {
    GameState state;
    MapElement* tileIndex[MapTileCount];
    uint32_t poolUsedEnd;
    uint16_t buckets[SpriteBucketCount];
    uint8_t landscape[sizeof(gLandscapeScratch)];
};

// The view opens over the middle of the map (tile 64, 64), or where a lake
// fills the middle, over the land a few tiles past its shore towards the gate.
static SavedView ScenarioViewOf(int number)
{
    const DatagenParkLand& land = DatagenParkLandOf(number);
    constexpr int ShoreReach = 4;
    int x = MapSize / 2;
    const int y = MapSize / 2;
    while (x > DatagenOwnedX0 && DatagenLandUseAt(land, x, y) != DatagenLandUse::Open) x--;
    if (x == MapSize / 2) return {0, MapWorldSize / 2, 0, 0};
    x -= ShoreReach;
    const MapElement* e = SurfaceFind(x * 32 + 16, y * 32 + 16);
    const ViewPoint centre = ViewProject(x * 32 + 16, y * 32 + 16, e ? e->baseHeight * 4 : 0, 0);
    // Kept as 16 bits, as the game keeps a view's position.
    return {static_cast<uint16_t>(centre.x), static_cast<uint16_t>(centre.y), 0, 0};
}

static void RunningParkKeep(RunningPark& park)
{
    memcpy(&park.state, &gGameState, sizeof(GameState));
    memcpy(park.tileIndex, gTileIndex, sizeof(gTileIndex));
    park.poolUsedEnd = gElementPoolUsedEnd;
    memcpy(park.buckets, gSpriteBuckets, sizeof(gSpriteBuckets));
    memcpy(park.landscape, gLandscapeScratch, sizeof(gLandscapeScratch));
}

static void RunningParkPutBack(const RunningPark& park)
{
    memcpy(&gGameState, &park.state, sizeof(GameState));
    memcpy(gTileIndex, park.tileIndex, sizeof(gTileIndex));
    gElementPoolUsedEnd = park.poolUsedEnd;
    memcpy(gSpriteBuckets, park.buckets, sizeof(gSpriteBuckets));
    memcpy(gLandscapeScratch, park.landscape, sizeof(gLandscapeScratch));
}

// Every ride that can be rated has been: stalls never are.
static bool RidesRated()
{
    for (const Ride& ride : gGameState.rides)
        if (ride.type < RideTypeCount && !(RideTypeFlagsGet(ride.type) & RideTypeFlagShop) &&
            ride.excitement == RideRatingNone)
            return false;
    return true;
}

// The test run's results and the ratings they give.
static void RideResultsCopy(const Ride& tested, Ride& ride)
{
    constexpr uint16_t Results = RideFlagTestComplete | RideFlagNoTrackMeasurements;
    ride.flags = static_cast<uint16_t>((ride.flags & ~Results) | (tested.flags & Results));
    constexpr size_t MeasuredFirst = offsetof(Ride, maxSpeed), MeasuredEnd = offsetof(Ride, periodCustomers);
    memcpy(reinterpret_cast<uint8_t*>(&ride) + MeasuredFirst, reinterpret_cast<const uint8_t*>(&tested) + MeasuredFirst,
           MeasuredEnd - MeasuredFirst);
    ride.excitement = tested.excitement;
    ride.intensity = tested.intensity;
    ride.nausea = tested.nausea;
    ride.value = tested.value;
    ride.runningCost = tested.runningCost;
    ride.reliabilityLoss = tested.reliabilityLoss;
}

// A shipped park's rides have made their test runs and been rated, so its
// value counts them from the start. The trains run alone (no guests, no
// date) until every ride is rated; then the park goes back to as it was
// built, trains in their stations, and keeps only each ride's results.
static bool ScenarioRidesRate(std::string& error)
{
    if (RidesRated()) return true;
    auto built = std::make_unique<RunningPark>();
    RunningParkKeep(*built);
    constexpr int TicksMax = 20000;  // every stand-in ride is rated in under 4,000
    for (int tick = 0; tick < TicksMax && !RidesRated(); tick++) {
        gGameState.scenarioTicks++;
        VehiclesUpdate();
        RidesUpdate();
        RideRatingsUpdate();
    }
    const bool rated = RidesRated();
    auto tested = std::make_unique<Ride[]>(RideCount);
    memcpy(tested.get(), gGameState.rides, sizeof(gGameState.rides));
    RunningParkPutBack(*built);
    if (!rated) {
        error = "a ride was not rated in its test runs";
        return false;
    }
    for (int i = 0; i < RideCount; i++)
        if (gGameState.rides[i].type < RideTypeCount) RideResultsCopy(tested[i], gGameState.rides[i]);
    return true;
}

static bool ScenarioStateBuild(const DatagenScenario& scenario, std::string& error)
{
    memset(&gGameState, 0, sizeof(gGameState));
    // Fixed seeds, one per scenario, so every run draws the same landscape.
    gGameState.randomState[0] = 0x5C4A0000u + scenario.number * 0x9E37u;
    gGameState.randomState[1] = 0x0000B17Eu ^ (static_cast<uint32_t>(scenario.number) << 20);
    SpritesReset();
    RidesReset();  // a zeroed ride slot reads as a ride in use
    // A new park's record: its starting money and loan, and every ride type
    // and vehicle on offer while research is not there to invent them. The
    // stand-in parks keep free entry: their guests pay for each ride.
    ParkReset();
    gGameState.park.entranceFee = 0;
    MapInit();
    if (!DatagenLandShape(scenario.number, &error) || !DatagenParkBuild(scenario, error)) {
        error = std::string(scenario.name) + ": " + error;
        return false;
    }
    if (!DatagenParkTermsSet(scenario.number)) {
        error = std::string(scenario.name) + ": no objective or money set";
        return false;
    }
    DatagenSceneryBuild(scenario.number);
    ElementPoolDefragment();
    SpritesWipeFree();
    if (!ScenarioRidesRate(error)) {
        error = std::string(scenario.name) + ": " + error;
        return false;
    }
    gGameState.savedView = ScenarioViewOf(scenario.number);
    snprintf(gGameState.scenarioName, sizeof(gGameState.scenarioName), "%s", scenario.name);
    gGameState.scenarioNumber = scenario.number;
    return true;
}

static bool ScenarioEncode(Bytes& out)
{
    // One room for every encoding: clearing megabytes per scenario shows in the run time.
    static Bytes room(RleEncodedSizeMax(sizeof(GameState)));
    size_t size = 0;
    if (!RleEncodeToMemory(&gGameState, sizeof(GameState), RleKind::Scenario, room.data(), room.size(), &size))
        return false;
    out.assign(room.begin(), room.begin() + static_cast<std::ptrdiff_t>(size));
    return true;
}

bool DatagenScenariosBuild(const Bytes& index, const Bytes& pixels, std::vector<Bytes>& files, Bytes& bonus,
                           std::string& error)
{
    // The landscape brushes come from our own image set, whatever is loaded.
    auto running = std::make_unique<RunningPark>();
    RunningParkKeep(*running);
    ImageDataSaved* images = ImageDataSave();
    bool ok = ImageDataLoadFromMemory(index.data(), index.size(), pixels.data(), pixels.size());
    files.assign(DatagenScenarioCount, Bytes{});
    std::string buildError;
    bool built = true;
    for (int i = 0; ok && i < DatagenScenarioCount; i++) {
        ok = built = ScenarioStateBuild(DatagenScenarios[i], buildError);
        ok = ok && ScenarioEncode(files[i]);
    }
    if (ok) {
        ok = built = ScenarioStateBuild(DatagenBonusScenario, buildError);
        ok = ok && ScenarioEncode(bonus);
        // The bonus park is installed with every byte's two halves exchanged back.
        for (uint8_t& b : bonus)
            b = static_cast<uint8_t>((b << 4) | (b >> 4));
    }
    ImageDataRestore(images);
    RunningParkPutBack(*running);
    if (!ok)
        error = built ? "cannot encode the scenarios" : buildError;
    return ok;
}
