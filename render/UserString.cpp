// The user-string table made safe to draw after a load.
#include "render/UserString.h"
#include "render/TextFormat.h"
#include "render/Text.h"
#include "engine/GameState.h"
#include "engine/GameCommand.h"
#include <cstring>

void UserStringsValidate() {
    for (auto& slot : gGameState.userStrings) {
        slot[UserStringSize - 1] = 0;
        for (int i = 0; i < UserStringSize - 1 && slot[i] != 0;) {
            uint8_t c = slot[i];
            int args = c < 0x20 ? TextControlArgBytes(c) : 0;
            bool whole = i + args < UserStringSize - 1;
            for (int k = 1; whole && k <= args; k++)
                whole = slot[i + k] != 0;
            if (!whole) {
                // Cut before the code and clear what followed it.
                std::memset(slot + i, 0, UserStringSize - i);
                break;
            }
            i += 1 + args;
        }
    }
}
