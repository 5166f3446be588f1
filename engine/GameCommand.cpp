// The command dispatcher: query, cash check, apply, and the cost charged once.
#include "engine/GameCommand.h"
#include "engine/GameFlags.h"
#include "engine/EngineHooks.h"
#include <cstdio>
#include <cstdlib>

GameCommandEntry gGameCommandTable[GameCommandCount];
uint16_t gGameCommandErrorTitle;
uint16_t gGameCommandErrorText = StringIdNone;
GameCommandPositionRecord gGameCommandPosition = {GameCommandNoPosition, 0, 0};
uint8_t gExpenditureCategory;
uint8_t gGameCommandNesting;

// A handler whose apply pass costs other than its query promised: the
// player's build charges the lower as always, test builds stop here.
static void GameCommandApplyCostCheck(uint8_t command, int32_t query, int32_t applied) {
#if QVN_CHECKED
    const GameCommandEntry& entry = gGameCommandTable[command];
    if (entry.cost == GameCommandCostRule::CostAsQuery && applied != query) {
        std::fprintf(stderr, "game command %d (%s): the apply pass costs %d, the query %d\n", command,
                     entry.name ? entry.name : "?", applied, query);
        std::abort();
    }
#else
    (void)command, (void)query, (void)applied;
#endif
}

static int32_t GameCommandFail(uint16_t flags) {
    gGameCommandNesting--;
    if (gGameCommandNesting != 0) return GameCommandFailure;
    if ((flags & GameCommandFlagApply) && !(flags & GameCommandFlagQuiet))
        EngineErrorWindowOpen(gGameCommandErrorTitle, gGameCommandErrorText);
    return GameCommandFailure;
}

// Handlers take the flags by value, so a nested command cannot change the
// flags word of the command that issued it.
int32_t GameCommandExecute(uint8_t command, uint16_t flags, void* params) {
    if (command >= GameCommandCount || gGameCommandTable[command].handler == nullptr) {
        if (gGameCommandNesting == 0) gGameCommandErrorText = StringIdNone;
        return GameCommandFailure;
    }
    const GameCommandHandler handler = gGameCommandTable[command].handler;
    if (gGameCommandNesting == 0) gGameCommandErrorText = StringIdNone;
    gGameCommandNesting++;
    const bool topLevel = gGameCommandNesting == 1;

    int32_t cost = handler(flags & ~GameCommandFlagApply, params);
    if (cost == GameCommandFailure) return GameCommandFail(flags);

    if (topLevel && !(flags & (GameCommandFlagNoCashCheck | GameCommandFlagGhost)) && cost != 0) {
        if (gEngineHooks.cashCheck && gEngineHooks.cashCheck(cost) == GameCommandFailure) return GameCommandFail(flags);
    }
    if (!(flags & GameCommandFlagApply)) {
        gGameCommandNesting--;
        return cost;
    }

    // A failing apply pass fails the command: the park was not changed as
    // the query promised, so nothing is charged.
    const int32_t applied = handler(flags, params);
    if (applied == GameCommandFailure) return GameCommandFail(flags);
    GameCommandApplyCostCheck(command, cost, applied);
    if (applied <= cost) cost = applied;

    gGameCommandNesting--;
    if (gGameCommandNesting != 0) return cost;
    if (!(flags & GameCommandFlagGhost)) {
        if (gEngineHooks.cashPay) gEngineHooks.cashPay(cost);
        if (cost != 0 && gEngineHooks.moneyEffectShow) gEngineHooks.moneyEffectShow(cost);
    }
    return cost;
}

bool GameCommandPausedRefuses(uint8_t command, uint16_t flags) {
    if (gPauseFlags == 0 || command >= GameCommandCount) return false;
    const GameCommandPausedRule rule = gGameCommandTable[command].paused;
    const bool refused = rule == GameCommandPausedRule::Refused ||
                         (rule == GameCommandPausedRule::RefusedUnlessQuiet && !(flags & GameCommandFlagQuiet));
    if (refused) gGameCommandErrorText = StringIdConstructionPaused;
    return refused;
}

bool GameCommandPausedIdles(uint8_t command) {
    return gPauseFlags != 0 && command < GameCommandCount &&
           gGameCommandTable[command].paused == GameCommandPausedRule::DoesNothing;
}
