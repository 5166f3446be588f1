/*
 * Saves every global the datagen commands touch, installs the game's command table and hooks, then
 * clears paying, money effects, pausing and both rotations; the destructor copies each saved value
 * back, so commands run inside a scope leave the running game as it was. DatagenCommandRun
 * executes one command with the fixed datagen flags and, on failure, turns the command number, the
 * tile and the game's error text into a message.
 */
#include "datagen/DatagenCommands.h"
#include <cstring>
#include "engine/GameFlags.h"
#include "engine/ViewRotation.h"
#include "game/EngineHooksInstall.h"
#include "game/GameCommandTable.h"
#include "game/SimHooks.h"
#include "world/SceneryWindow.h"

DatagenCommandScope::DatagenCommandScope()
{
    memcpy(table, gGameCommandTable, sizeof(table));
    engineHooks = gEngineHooks;
    pauseFlags = gPauseFlags;
    errorTitle = gGameCommandErrorTitle;
    errorText = gGameCommandErrorText;
    position = gGameCommandPosition;
    expenditureCategory = gExpenditureCategory;
    rideHooks = gRideHooks;
    parkHooks = gParkHooks;
    worldHooks = gWorldHooks;
    sceneryRotation = gSceneryWindow.rotation;
    viewRotation = gViewRotation;
    // All saves come before these installs, so the destructor restores the values from before the
    // scope, not the installed ones.
    GameCommandTableInstall();
    EngineHooksInstall();
    SimHooksInstall();
    gEngineHooks.cashPay = nullptr;
    gEngineHooks.moneyEffectShow = nullptr;
    gPauseFlags = 0;
    gSceneryWindow.rotation = 0;
    gViewRotation = 0;
}

DatagenCommandScope::~DatagenCommandScope()
{
    memcpy(gGameCommandTable, table, sizeof(table));
    gEngineHooks = engineHooks;
    gPauseFlags = pauseFlags;
    gGameCommandErrorTitle = errorTitle;
    gGameCommandErrorText = errorText;
    gGameCommandPosition = position;
    gExpenditureCategory = expenditureCategory;
    gRideHooks = rideHooks;
    gParkHooks = parkHooks;
    gWorldHooks = worldHooks;
    gSceneryWindow.rotation = sceneryRotation;
    gViewRotation = viewRotation;
}

bool DatagenCommandRun(uint8_t command, void* params, int32_t x, int32_t y, std::string* error)
{
    if (GameCommandExecute(command, DatagenCommandFlags, params) != GameCommandFailure)
        return true;
    if (error != nullptr)
        *error = "command " + std::to_string(command) + " failed at tile " + std::to_string(x / 32) + ", " +
                 std::to_string(y / 32) + " (text " + std::to_string(gGameCommandErrorText) + ")";
    return false;
}
