// Text formatting: a StringId and its argument bytes to the text bytes shown.
#pragma once
#include <cstdint>
#include <cstddef>

// Formats id with the argument block into out (capacity bytes including the
// NUL, never exceeded); returns the address of the written NUL.
char* TextFormat(uint16_t id, const void* args, size_t argsSize, char* out, size_t capacity);
