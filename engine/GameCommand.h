// The game command dispatcher: every change to the park goes through GameCommandExecute.
#pragma once
#include <cstdint>

constexpr uint16_t StringIdNone = 0xFFFF;

extern uint16_t gGameCommandErrorTitle;
extern uint16_t gGameCommandErrorText;
