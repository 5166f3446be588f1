// The error window that shows a failed command's title and text.
#pragma once
#include <cstddef>
#include <cstdint>

struct Window;

// The window keeps its periodic count, title and text in these class variables.
constexpr int ErrorWindowVarPeriodics = 0;
constexpr int ErrorWindowVarTitle = 1;
constexpr int ErrorWindowVarText = 2;
constexpr int ErrorWindowWidth = 240;
constexpr int ErrorWindowHeight = 42;

void ErrorWindowOpen(uint16_t title, uint16_t text);
// The window's title and text as it shows them, with the arguments it kept.
void ErrorWindowTextsFormat(const Window& w, char* title, char* text, size_t capacity);
