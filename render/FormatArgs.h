// FormatArgs: the argument bytes the text formatter consumes.
#pragma once
#include <cstdint>

constexpr int FormatArgsSize = 80;
extern uint8_t gFormatArgs[FormatArgsSize];
