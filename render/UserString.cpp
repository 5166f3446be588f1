// The user-string table made safe to draw after a load.
#include "render/UserString.h"
#include "render/TextFormat.h"
#include "render/Text.h"
#include "engine/GameState.h"
#include "engine/GameCommand.h"
#include "engine/UserStringStore.h"
#include <cstring>

void UserStringsValidate() {
    for (auto& slot : gGameState.userStrings) {
        slot[UserStringSize - 1] = 0;
        // Cut before a code whose arguments run past the end, and clear what followed it.
        const int whole = UserStringWholeCodesLength(slot, UserStringTextMax);
        std::memset(slot + whole, 0, static_cast<size_t>(UserStringSize - whole));
    }
}
