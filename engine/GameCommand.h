// The game command dispatcher: every change to the park goes through
// GameCommandExecute as one of 49 numbered commands, a query pass then an
// apply pass, with the cost charged once by the outermost command.
#pragma once
#include <cstdint>
#include "engine/StringIds.h"

using Money = int32_t;  // tenths of the currency unit
constexpr int32_t GameCommandFailure = (int32_t)0x80000000;
constexpr int16_t GameCommandNoPosition = (int16_t)0x8000;

enum GameCommandFlag : uint16_t {
    GameCommandFlagApply = 0x01,         // run the apply pass after the query
    GameCommandFlagNoCashCheck = 0x04,
    GameCommandFlagQuiet = 0x08,         // no error window on failure
    GameCommandFlagNoChange = 0x10,      // footpath placing fails on an existing path
    GameCommandFlagGhost = 0x20,         // provisional: no cash check, no payment, no money effect
    GameCommandFlagGhostElement = 0x40,  // placed elements get the ghost flag
};

enum GameCommandId : uint8_t {
    GameCommandRideSetColours = 0,
    GameCommandLandSetHeight = 1,
    GameCommandPauseToggle = 2,
    GameCommandTrackPlace = 3,
    GameCommandTrackRemove = 4,
    GameCommandGameLoadOrQuit = 5,
    GameCommandRideCreate = 6,
    GameCommandRideDemolish = 7,
    GameCommandRideSetStatus = 8,
    GameCommandRideSetVehicles = 9,
    GameCommandRideSetName = 10,
    GameCommandRideSetOperatingSetting = 11,
    GameCommandRideEntrancePlace = 12,
    GameCommandRideEntranceRemove = 13,
    GameCommandSmallSceneryRemove = 14,
    GameCommandSmallSceneryPlace = 15,
    GameCommandWaterSetHeight = 16,
    GameCommandFootpathPlace = 17,
    GameCommandFootpathRemove = 18,
    GameCommandLandChangeType = 19,
    GameCommandRideSetPrice = 20,
    GameCommandPersonSetName = 21,
    GameCommandLandRaise = 22,
    GameCommandLandLower = 23,
    GameCommandLandSmooth = 24,
    GameCommandWaterRaise = 25,
    GameCommandWaterLower = 26,
    GameCommandTrackSetBrakeSpeed = 27,
    GameCommandStaffHire = 28,
    GameCommandStaffSetPatrolArea = 29,
    GameCommandStaffFire = 30,
    GameCommandStaffSetOrders = 31,
    GameCommandParkSetName = 32,
    GameCommandParkSetOpen = 33,
    GameCommandLandSetOwnership = 34,
    GameCommandParkEntrancePlace = 35,
    GameCommandParkEntranceRemove = 36,
    GameCommandMazeBuild = 37,
    GameCommandParkSetEntranceFee = 38,
    GameCommandStaffSetUniformColour = 39,
    GameCommandWallPlace = 40,
    GameCommandWallRemove = 41,
    GameCommandLargeSceneryPlace = 42,
    GameCommandLargeSceneryRemove = 43,
    GameCommandFinanceSetLoan = 44,
    GameCommandResearchSetOptions = 45,
    GameCommandTrackDesignPlace = 46,
    GameCommandMarketingStartCampaign = 47,
    GameCommandMazePlaceTile = 48,
    GameCommandCount = 49,
};

// A handler gets the flags (Apply clear in the query pass) and the command's
// own parameter record; it returns the cost or GameCommandFailure with
// gGameCommandErrorText set. Out values go back through the record.
using GameCommandHandler = int32_t (*)(uint16_t flags, void* params);

// What a command does while the game is paused.
enum class GameCommandPausedRule : uint8_t {
    Runs,                // runs as usual
    Refused,             // fails with 2029
    RefusedUnlessQuiet,  // fails with 2029 unless Quiet
    DoesNothing,         // succeeds, does nothing, costs 0
    NestedRefused,       // its nested height commands fail
};

// How the apply pass's cost stands to the query's. The dispatcher charges
// the lower of the two either way; test and sanitizer builds stop at an
// apply cost that differs from the query's where the command says they agree.
enum class GameCommandCostRule : uint8_t {
    CostAsQuery,    // the apply pass costs what the query said
    CostFromApply,  // only the apply pass knows the cost (refunds of what it removes, steps that see earlier ones)
};

struct GameCommandEntry {
    GameCommandHandler handler;
    const char* name;  // for diagnostics
    GameCommandPausedRule paused = GameCommandPausedRule::Runs;
    GameCommandCostRule cost = GameCommandCostRule::CostAsQuery;
};

// Filled at start-up by the game library from its one row per command
// (GameCommandTableInstall); tests may install their own handlers.
extern GameCommandEntry gGameCommandTable[GameCommandCount];

struct GameCommandPositionRecord {
    int16_t x;  // GameCommandNoPosition: no position
    int16_t y;
    int16_t z;
};

extern uint16_t gGameCommandErrorTitle;  // set by the caller before the call
extern uint16_t gGameCommandErrorText;   // set by a failing handler
extern GameCommandPositionRecord gGameCommandPosition;  // where the money effect appears
extern uint8_t gExpenditureCategory;     // finance column * 4 the cost is booked under
extern uint8_t gGameCommandNesting;      // calls in progress; 0 at every frame start

// Runs the command: query, cash check at top level, apply when asked, then
// payment and money effect at top level. Returns the cost or GameCommandFailure.
int32_t GameCommandExecute(uint8_t command, uint16_t flags, void* params);

// The paused test, called by each handler at its own place in its check
// order (handlers differ in which errors come before it, so the dispatcher
// cannot do it for them). True, with the error text 2029 set, when the
// command must fail now.
bool GameCommandPausedRefuses(uint8_t command, uint16_t flags);
// True while the game is paused for a command that then does nothing at cost 0.
bool GameCommandPausedIdles(uint8_t command);
