// FormatArgs: the shared argument block the text formatter consumes.
#pragma once
#include <cstdint>

constexpr int FormatArgsSize = 82;
extern uint8_t gFormatArgs[FormatArgsSize];
