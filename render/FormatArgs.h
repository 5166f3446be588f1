// FormatArgs: the shared argument block the text formatter consumes, and the
// text handles that stand in for text pointers in it.
#pragma once
#include <cstdint>
#include <cstddef>

constexpr int FormatArgsSize = 82;
extern uint8_t gFormatArgs[FormatArgsSize];

// Format code 0x84 copies a text given by a 4-byte argument. A pointer does not
// fit in 4 bytes here, so the argument is a handle: the text is copied into a
// small ring of slots, and a handle lives until FormatTextHandleCount newer
// texts have been registered (a window registers its texts as it paints, once
// per dirty area, so a fixed per-frame table would run out). A stale handle,
// 0, or one cleared by FormatTextHandlesClear yields the empty text.
constexpr int FormatTextHandleCount = 32;
constexpr int FormatTextHandleTextSize = 256;

uint32_t FormatTextHandleRegister(const char* text);  // 0 for no text
const char* FormatTextHandleGet(uint32_t handle);     // "" for 0 or a stale handle
void FormatTextHandlesClear();

// Registers the text and writes its handle as a little-endian u32 at args.
void FormatArgsPushTextHandle(uint8_t* args, const char* text);
