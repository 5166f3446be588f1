// Running game commands while the stand-in parks are built: the game's own
// command table, unpaused, with nothing paid and no error windows.
#pragma once
#include <cstdint>
#include <string>
#include "engine/EngineHooks.h"
#include "engine/GameCommand.h"
#include "park/ParkHooks.h"
#include "rides/RideHooks.h"
#include "world/WorldHooks.h"

// The stand-in parks are built as a player builds, not as previews: a ride's
// pieces give it the overview tile its news and money point at, which a
// ghost piece never does. The scope below turns paying off instead.
constexpr uint16_t DatagenCommandFlags = GameCommandFlagApply | GameCommandFlagQuiet | GameCommandFlagNoCashCheck;

// Installs the game's command table and unpauses for its lifetime, with
// nothing paid and no money shown (the park's cash is the scenario's own);
// the table, the hooks, the pause flags and the command globals are put back
// when it ends. The scenery window's and the view's rotations (statues that
// keep the window's rotation are placed by it) start from none, as in a
// fresh program, so that a running game's choices do not turn them.
struct DatagenCommandScope {
    GameCommandEntry table[GameCommandCount];
    EngineHooks engineHooks;
    uint8_t pauseFlags;
    uint16_t errorTitle;
    uint16_t errorText;
    GameCommandPositionRecord position;
    uint8_t expenditureCategory;
    RideHooks rideHooks;
    ParkHooks parkHooks;
    WorldHooks worldHooks;
    uint8_t sceneryRotation;
    uint8_t viewRotation;

    DatagenCommandScope();
    ~DatagenCommandScope();
    DatagenCommandScope(const DatagenCommandScope&) = delete;
    DatagenCommandScope& operator=(const DatagenCommandScope&) = delete;
};

// Runs one command (query and apply, quiet, unpaid); false with a message
// naming the command, the tile and the error text when it fails.
bool DatagenCommandRun(uint8_t command, void* params, int32_t x, int32_t y, std::string* error);
