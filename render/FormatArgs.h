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

// Packs an argument block: each value goes in little-endian after the last.
// A value that would run past the end of the block is left out whole, and so
// is everything after it, so that no value lands where another belongs.
struct FormatArgsWriter {
    uint8_t* at;
    uint8_t* end;

    FormatArgsWriter(uint8_t* block, size_t size, size_t offset = 0)
        : at(block + (offset < size ? offset : size)), end(block + size) {}
    // A whole array, from its first byte.
    template <size_t N>
    explicit FormatArgsWriter(uint8_t (&block)[N]) : FormatArgsWriter(block, N) {}

    FormatArgsWriter& U16(uint16_t v) { return Put(v, 2); }
    FormatArgsWriter& S16(int16_t v) { return Put(static_cast<uint16_t>(v), 2); }
    FormatArgsWriter& U32(uint32_t v) { return Put(v, 4); }
    FormatArgsWriter& S32(int32_t v) { return Put(static_cast<uint32_t>(v), 4); }
    // The text's handle (see above) as a u32.
    FormatArgsWriter& Text(const char* text) { return Put(FormatTextHandleRegister(text), 4); }
    // Bytes packed elsewhere, such as a name's own arguments.
    FormatArgsWriter& Bytes(const uint8_t* bytes, size_t count) {
        if (count > static_cast<size_t>(end - at)) return Full();
        for (size_t i = 0; i < count; i++) *at++ = bytes[i];
        return *this;
    }

private:
    FormatArgsWriter& Put(uint32_t v, size_t count) {
        if (count > static_cast<size_t>(end - at)) return Full();
        for (size_t i = 0; i < count; i++) *at++ = static_cast<uint8_t>(v >> (8 * i));
        return *this;
    }
    FormatArgsWriter& Full() {
        at = end;
        return *this;
    }
};

// The shared block, from the given byte on.
inline FormatArgsWriter FormatArgsAt(size_t offset = 0) { return FormatArgsWriter(gFormatArgs, FormatArgsSize, offset); }
