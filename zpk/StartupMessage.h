// What the program says about its installation and data files outside any
// window: a line on standard error, the last one kept for checks.
#pragma once
#include <cstddef>

constexpr size_t StartupMessageSize = 4400;
extern char gStartupMessageLast[StartupMessageSize];

// Writes "QVN: " and the formatted text as one line.
void StartupMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));
