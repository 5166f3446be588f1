// The park commands: opening and closing the park, the entrance fee.
#include "park/ParkCommands.h"
#include "engine/GameCommand.h"
#include "engine/GameFlags.h"
#include "engine/GameState.h"
#include "park/Finance.h"
#include "park/Park.h"
#include "ui/MainWindows.h"
#include "ui/Sound.h"
#include "ui/Window.h"
#include <algorithm>

int32_t ParkSetOpenCommand(uint16_t flags, ParkSetOpenParams* params) {
    gExpenditureCategory = ExpenditureCategoryOf(ExpenditureParkEntranceTickets);
    gGameCommandPosition.x = GameCommandNoPosition;
    if (!(flags & GameCommandFlagApply)) return 0;
    ParkRecord& park = gGameState.park;
    const bool open = (park.flags & ParkFlagOpen) != 0;
    if (params->open != 0 && !open) park.flags |= ParkFlagOpen;
    if (params->open == 0 && open) park.flags &= ~ParkFlagOpen;
    WindowInvalidateByClass(WindowClassPark, 0);
    return 0;
}

// The fee is kept within what the park window offers whoever issues the command.
int32_t ParkSetEntranceFeeCommand(uint16_t flags, ParkSetEntranceFeeParams* params) {
    gExpenditureCategory = ExpenditureCategoryOf(ExpenditureParkEntranceTickets);
    gGameCommandPosition.x = GameCommandNoPosition;
    if (!(flags & GameCommandFlagApply)) return 0;
    gGameState.park.entranceFee = (uint16_t)std::clamp<int32_t>(params->fee, 0, ParkEntranceFeeMax);
    WindowInvalidateByClass(WindowClassPark, 0);
    return 0;
}

// The player's pause: bit 0 of the pause flags.
int32_t PauseToggleCommand(uint16_t flags, PauseToggleParams*) {
    gGameCommandPosition.x = GameCommandNoPosition;
    if (!(flags & GameCommandFlagApply)) return 0;
    gPauseFlags ^= PauseFlagPlayer;
    WindowInvalidateByClass(WindowClassTopToolbar, 0);
    if (gPauseFlags & PauseFlagPlayer)
        SoundPause();
    else
        SoundResume();
    return 0;
}

// Renaming the park is not built yet: the command refuses.
int32_t ParkSetNameCommand(uint16_t, ParkSetNameParams*) { return GameCommandNotBuilt(); }
