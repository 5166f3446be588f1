// The engine's calls up into the game: windows, money, loads and resets that
// live in higher layers. The game fills the table at start-up; every entry
// may be null (tools and unit tests), and the caller then does nothing.
#pragma once
#include <cstddef>
#include <cstdint>

struct GameState;

struct EngineHooks {
    // The dispatcher's error window and money.
    void (*errorWindowOpen)(uint16_t title, uint16_t text);
    // The cost, or GameCommandFailure with the error text set when the park
    // cannot afford it.
    int32_t (*cashCheck)(int32_t cost);
    void (*cashPay)(int32_t cost);
    void (*moneyEffectShow)(int32_t cost);  // at gGameCommandPosition

    // Loads and saves.
    void (*constructionWindowsClose)();  // before the park block changes hands
    void (*blockBringUpToDate)();        // before a save: counters kept outside the block applied
    void (*mainWindowsOpen)();           // the windows and view of a newly loaded park
    void (*savedViewStore)();            // the main view into the block, before a save
    void (*windowTimersReset)();
    void (*blockRepair)(GameState& block);  // a loaded block made safe to run
    void (*parkLoaded)();                   // a saved game is the running park
    void (*scenarioLoaded)();               // a scenario's block is the running park
    void (*scenarioStarted)();              // a new game from it begins
    // Why a design file that can be read holds no design the game can use,
    // or null when it does (or cannot be read at all).
    const char* (*trackDesignDamage)(const char* path);
    // Why a design's picture file is too large to be one (its size named),
    // found before a byte of it is read; null when it is not (or is missing).
    const char* (*trackPictureTooLarge)(const char* path);

    void (*gameReset)();  // back to the title screen
    void (*tutorialDisplaySet)();  // the display the tutorial was recorded on
    void (*busyCursorShow)();
    void (*screenInvalidateAll)();

    // The fatal exits: the report's text, formatted with gFormatArgs, and
    // the program's quit.
    void (*reportFormat)(uint16_t text, char* out, size_t capacity);
    void (*gameQuit)();
};
extern EngineHooks gEngineHooks;

inline void EngineHook(void (*hook)()) {
    if (hook) hook();
}
inline void EngineErrorWindowOpen(uint16_t title, uint16_t text) {
    if (gEngineHooks.errorWindowOpen) gEngineHooks.errorWindowOpen(title, text);
}
inline void EngineGameReset() { EngineHook(gEngineHooks.gameReset); }
