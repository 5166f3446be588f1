// The renames applied to the built-in scenarios after every scenario load.
#include "game/ScenarioFixups.h"
#include "engine/SavedGame.h"
#include "engine/GameCommand.h"
#include "park/ParkCommands.h"
#include "rides/RideCommands.h"
#include "engine/RideRecord.h"
#include <cstring>

namespace {

constexpr int NameCommandBytes = 36;  // three pieces of 12

struct RideRename {
    uint16_t scenario;
    uint8_t ride;
    const char* name;
};

const RideRename RideRenames[] = {
    {3, 3, "Roller Coaster 1"},  {3, 4, "Indiana Railroad"},
    {5, 0, "Roller Coaster 1"},  {5, 3, "Ferris Wheel 1"},
    {7, 5, "Miniature Railroad 1"},
    {8, 3, "Swinging Ship 1"},
    {9, 4, "Boat Hire 1"},       {9, 1, "Log Flume 1"},      {9, 2, "Log Flume 2"},
    {9, 3, "River Rapids 1"},    {9, 0, "Water Slide 1"},
    {11, 1, "Big Woodchip"},     {11, 2, "Bigger Woodchip"},
    {15, 8, "Burger Bar 1"},     {15, 0, "Woodchip Woodchip"},
    {17, 0, "Chairlift 1"},      {17, 1, "Chairlift 2"},
    {18, 3, "Force Nine"},       {18, 0, "Monorail 1"},
};

// The name command's three steps: bytes 0-11, 12-23, then 24-35 and the rename.
constexpr uint8_t NameSteps[3] = {1, 2, 0};

void RideRenameIssue(uint8_t ride, const char* name)
{
    char bytes[NameCommandBytes] = {};
    std::strncpy(bytes, name, sizeof bytes - 1);
    for (int piece = 0; piece < 3; ++piece) {
        RideSetNameParams params{ride, NameSteps[piece], {}};
        std::memcpy(params.name, bytes + piece * 12, 12);
        GameCommandExecute(GameCommandRideSetName, GameCommandFlagApply, &params);
    }
}

void ParkRenameIssue(const char* name)
{
    char bytes[NameCommandBytes] = {};
    std::strncpy(bytes, name, sizeof bytes - 1);
    for (int piece = 0; piece < 3; ++piece) {
        ParkSetNameParams params{NameSteps[piece], {}};
        std::memcpy(params.name, bytes + piece * 12, 12);
        GameCommandExecute(GameCommandParkSetName, GameCommandFlagApply, &params);
    }
}

}  // namespace

void ScenarioFixupsApply()
{
    const uint16_t scenario = gGameState.scenarioNumber;
    // A damaged park without the ride at that number keeps its names: the
    // rename would only fail with an error window over the park.
    for (const RideRename& r : RideRenames)
        if (r.scenario == scenario && gGameState.rides[r.ride].type != RideTypeNone) RideRenameIssue(r.ride, r.name);
    if (const char* park = ScenarioFixedParkName(scenario)) ParkRenameIssue(park);
}
