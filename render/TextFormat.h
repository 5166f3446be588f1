// Text formatting: a StringId and its argument bytes to the text bytes that
// DrawText shows, with the number, money, date, duration, speed and length writers.
#pragma once
#include <cstdint>
#include <cstddef>
#include "render/StringTable.h"
#include "engine/StringIds.h"

constexpr size_t TextBufferSize = 256;           // what every caller formats into
constexpr int TextFormatDepthMax = 8;            // nesting of 0x82/0x83 texts

// While 0x31, the integer writers write all ten digits with leading zeros, so
// that name sort keys order numbers (0x30 normally).
extern uint8_t gNumberPadding;

// A cursor over an argument block. Reads outside the block give 0, so a text
// whose codes want more bytes than the block holds cannot read past it.
struct TextArgs {
    const uint8_t* data;
    size_t size;
    ptrdiff_t pos;
};
inline TextArgs TextArgsOf(const void* data, size_t size) {
    return TextArgs{static_cast<const uint8_t*>(data), size, 0};
}
TextArgs TextArgsGlobal();  // over gFormatArgs

uint16_t TextArgsRead16(TextArgs& args);
uint32_t TextArgsRead32(TextArgs& args);

// Formats id into out (capacity bytes including the NUL, never exceeded) and
// returns a pointer to the written NUL. args advances past what was consumed.
char* TextFormat(StringId id, TextArgs& args, char* out, size_t capacity);
char* TextFormatRaw(const char* text, TextArgs& args, char* out, size_t capacity);
// Over a fresh cursor on a block, for callers that need no cursor back.
char* TextFormat(StringId id, const void* args, size_t argsSize, char* out, size_t capacity);

// Copies a text read from a file (a name from a scenario, the index, a folder
// listing) for drawing: it ends at its NUL or after size bytes, and a code
// whose argument bytes run past that end stops it, so that measuring and
// drawing never read past the name. Returns the written NUL.
char* TextCopyFileText(const char* text, size_t size, char* out, size_t capacity);

// The writers behind the format codes. Each writes a NUL and returns its address.
char* TextWriteInteger(char* out, size_t capacity, int32_t value);
char* TextWriteIntegerCommas(char* out, size_t capacity, int32_t value);
char* TextWriteDecimal2(char* out, size_t capacity, int32_t value);
// The two money forms in the player's currency, for direct callers (none yet).
char* TextWriteMoney(char* out, size_t capacity, int32_t amount);       // with decimals
char* TextWriteMoneyWhole(char* out, size_t capacity, int32_t amount);  // whole units
char* TextWriteMonthName(char* out, size_t capacity, uint16_t value);
char* TextWriteMonthYear(char* out, size_t capacity, uint16_t months);

// Byte-for-byte equality up to the NUL.
bool TextCompare(const char* a, const char* b);
