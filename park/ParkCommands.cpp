// The park commands: opening and closing the park, the entrance fee.
#include "park/ParkCommands.h"
#include "engine/GameCommand.h"
#include "engine/GameFlags.h"
#include "engine/GameState.h"
#include "park/Finance.h"
#include "park/Park.h"
#include "ui/MainWindows.h"
#include "ui/GameSound.h"
#include "ui/Window.h"
#include "ui/ScreenRefresh.h"
#include "render/TextFormat.h"
#include "render/UserString.h"
#include <algorithm>
#include <cstring>

// Game commands that change the park. The open, fee and name commands set the expenditure category
// and clear the command position, and the pause clears the position too. Every command returns 0
// without change unless the apply flag is set, except the name command, which on a query still
// checks and allocates the new name. ParkSetNameText sends a name as three commands, steps 1, 2,
// then 0, because the final step reads the bytes the first two stored in a shared buffer.
int32_t ParkSetOpenCommand(uint16_t flags, ParkSetOpenParams* params) {
    gExpenditureCategory = ExpenditureCategoryOf(ExpenditureParkEntranceTickets);
    gGameCommandPosition.x = GameCommandNoPosition;
    if (!(flags & GameCommandFlagApply)) return 0;
    ParkRecord& park = gGameState.park;
    const bool open = (park.flags & ParkFlagOpen) != 0;
    // Opening an open park or closing a closed one changes nothing, but the window is still
    // redrawn.
    if (params->open != 0 && !open) park.flags |= ParkFlagOpen;
    if (params->open == 0 && open) park.flags &= ~ParkFlagOpen;
    WindowInvalidateByClass(WindowClassPark, 0);
    return 0;
}

// The fee is stored as given: the park window keeps it within its range.
int32_t ParkSetEntranceFeeCommand(uint16_t flags, ParkSetEntranceFeeParams* params) {
    gExpenditureCategory = ExpenditureCategoryOf(ExpenditureParkEntranceTickets);
    gGameCommandPosition.x = GameCommandNoPosition;
    if (!(flags & GameCommandFlagApply)) return 0;
    gGameState.park.entranceFee = params->fee;
    WindowInvalidateByClass(WindowClassPark, 0);
    return 0;
}

// The player's pause: bit 0 of the pause flags.
int32_t PauseToggleCommand(uint16_t flags, PauseToggleParams*) {
    gGameCommandPosition.x = GameCommandNoPosition;
    if (!(flags & GameCommandFlagApply)) return 0;
    gPauseFlags ^= PauseFlagPlayer;
    WindowInvalidateByClass(WindowClassTopToolbar, 0);
    // Sound follows the new state of the bit: paused on set, resumed on clear.
    if (gPauseFlags & PauseFlagPlayer)
        SoundPause();
    else
        SoundResume();
    return 0;
}

namespace {
// The name arrives in three commands of twelve bytes.
char sParkNameBuffer[36];
}  // namespace

int32_t ParkSetNameCommand(uint16_t flags, ParkSetNameParams* params) {
    gExpenditureCategory = ExpenditureCategoryOf(ExpenditureLandscaping);
    gGameCommandPosition.x = GameCommandNoPosition;
    const bool apply = (flags & GameCommandFlagApply) != 0;
    if (params->step == 1 || params->step == 2) {
        // A query stores nothing. Step 1 fills bytes 0-11 and step 2 bytes 12-23.
        if (apply) std::memcpy(sParkNameBuffer + (params->step - 1) * 12, params->name, sizeof params->name);
        return 0;
    }
    if (params->step != 0) {
        // Any other step fails without error text.
        gGameCommandErrorText = StringIdNone;
        return GameCommandFailure;
    }
    // The whole name as it will stand, cut to what a user string holds.
    char text[UserStringTextMax + 1] = {};
    char whole[sizeof sParkNameBuffer + 1] = {};
    // The final step joins the stored first 24 bytes with its own 12. The result is correct only
    // after steps 1 and 2 have been applied.
    std::memcpy(whole, sParkNameBuffer, 24);
    std::memcpy(whole + 24, params->name, sizeof params->name);
    std::memcpy(text, whole, UserStringTextMax);
    if (apply) std::memcpy(sParkNameBuffer + 24, params->name, sizeof params->name);

    uint8_t args[4];
    const uint16_t name = ParkGetNameText(args);
    char current[TextBufferSize];
    TextFormat(name, args, sizeof args, current, sizeof current);
    // A name equal to the current one succeeds without changing anything.
    if (std::strcmp(current, text) == 0) return 0;
    // An empty name is refused with its own error text.
    if (text[0] == 0) {
        gGameCommandErrorText = StringInvalidParkName;
        return GameCommandFailure;
    }
    const StringId id = UserStringAllocate(text, 4);
    if (id == 0) return GameCommandFailure;
    if (!apply) {
        // On a query the new string is freed at once; the query only proves a string could be had.
        UserStringFree(id);
        return 0;
    }
    ParkRecord& park = gGameState.park;
    // Only a user string is freed; a built-in name id is simply replaced.
    if (UserStringIdValid(park.name)) UserStringFree(park.name);
    park.name = id;
    park.nameArgs = 0;
    ScreenInvalidateAll();
    return 0;
}

void ParkSetNameText(const char* text36) {
    char bytes[36] = {};
    // Text longer than 36 bytes is cut, and shorter text leaves zeros in the remaining bytes.
    std::memcpy(bytes, text36, std::min<size_t>(std::strlen(text36), sizeof bytes));
    const uint8_t steps[3] = {1, 2, 0};
    for (int i = 0; i < 3; i++) {
        ParkSetNameParams params{steps[i], {}};
        std::memcpy(params.name, bytes + 12 * i, 12);
        GameCommandExecute(GameCommandParkSetName, GameCommandFlagApply, &params);
    }
}
