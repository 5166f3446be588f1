// The game's character set against Unicode, and UTF-8.
#include "zpk/TextCharacters.h"

namespace {
constexpr uint8_t LettersFirst = 0xBF;  // from here to 0xFF the game's letters are Latin-1's
// Latin-1's capitals, each 0x20 below its small letter; 0xD7 is the multiplication sign.
constexpr uint32_t CapitalsFirst = 0xC0, CapitalsLast = 0xDE, NoCapital = 0xD7;
// Stray bytes fold to values from 0x110000 to 0x1100FF, past the largest code Utf8Next can give
// (0x10FFFF), so a stray byte matches only the same stray byte.
constexpr uint32_t StrayByte = 0x110000;  // past every character: a byte that is no UTF-8

// One game byte paired with its Unicode code; the table is searched linearly in both directions.
struct Symbol {
    uint8_t character;
    uint32_t code;
};
// The symbols below the letters that the fonts draw as the character of that code.
constexpr Symbol Symbols[] = {{0xA3, 0x00A3}, {0xA5, 0x00A5}, {0xAB, 0x00AB}, {0xB0, 0x00B0},
                              {0xB2, 0x00B2}, {0xB5, 0x20AC}, {0xBB, 0x00BB}};

bool Continuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

uint8_t CharacterFromUnicode(uint32_t code) {
    if (code >= 0x20 && code <= 0x7E) return static_cast<uint8_t>(code);
    if (code >= LettersFirst && code <= 0xFF) return static_cast<uint8_t>(code);
    for (const Symbol& s : Symbols)
        if (s.code == code) return s.character;
    return 0;
}

uint32_t CharacterToUnicode(uint8_t c) {
    if (c >= 0x20 && c <= 0x7E) return c;
    // Bytes 0xBF to 0xFF are Latin-1 already; below that, byte 0xB5 gives 0x20AC, the euro, rather
    // than Latin-1's micro sign.
    if (c >= LettersFirst) return c;
    for (const Symbol& s : Symbols)
        if (s.character == c) return s.code;
    return 0;
}

uint32_t Utf8CharacterLength(const unsigned char* s) {
    const unsigned char c = s[0];
    if (c < 0x80) return c != 0 ? 1 : 0;
    // The second byte's range rules out overlong forms, surrogates and codes past 0x10FFFF.
    uint32_t n;
    unsigned char low = 0x80, high = 0xBF;
    // Lead bytes 0xC0, 0xC1 and 0xF5 and above are refused, since they could only start overlong
    // forms or codes past 0x10FFFF.
    if (c >= 0xC2 && c <= 0xDF) n = 2;
    else if (c >= 0xE0 && c <= 0xEF) n = 3, low = c == 0xE0 ? 0xA0 : 0x80, high = c == 0xED ? 0x9F : 0xBF;
    else if (c >= 0xF0 && c <= 0xF4) n = 4, low = c == 0xF0 ? 0x90 : 0x80, high = c == 0xF4 ? 0x8F : 0xBF;
    else return 0;
    // For example E0 80 80 fails here because E0 needs 0xA0 or more. A zero terminator also fails
    // this range check and the continuation test below, so the scan never reads past the end of
    // the string.
    if (s[1] < low || s[1] > high) return 0;
    for (uint32_t i = 2; i < n; i++)
        if (!Continuation(s[i])) return 0;
    return n;
}

bool Utf8Next(const unsigned char*& s, uint32_t* c) {
    while (*s) {
        const uint32_t n = Utf8CharacterLength(s);
        if (n == 0) {
            s++;  // a malformed byte
            continue;
        }
        // 0x7F >> n keeps the lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07
        // for four. For C3 A9: 0xC3 & 0x1F = 3, then (3 << 6) | 0x29 = 0xE9.
        uint32_t code = n == 1 ? s[0] : s[0] & (0x7F >> n);
        for (uint32_t i = 1; i < n; i++) code = (code << 6) | (s[i] & 0x3F);
        s += n;
        *c = code;
        return true;
    }
    // s is left on the terminating zero.
    return false;
}

uint32_t Utf8Encode(uint32_t code, char out[4]) {
    // Code 0 gives no bytes, so TextToUtf8 leaves out game bytes that stand for no character.
    if (code == 0 || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return 0;
    if (code < 0x80) {
        out[0] = static_cast<char>(code);
        return 1;
    }
    const uint32_t n = code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
    static constexpr uint8_t Lead[5] = {0, 0, 0xC0, 0xE0, 0xF0};
    // Continuation bytes are written last to first, six bits each. For 0x20AC: out[2] = 0xAC and
    // code becomes 0x82; out[1] = 0x82 and code becomes 2; then out[0] = 0xE0 | 2 = 0xE2.
    for (uint32_t i = n - 1; i > 0; i--, code >>= 6) out[i] = static_cast<char>(0x80 | (code & 0x3F));
    out[0] = static_cast<char>(Lead[n] | code);
    return n;
}

uint32_t TextShownFromUtf8(const char* utf8, size_t n, char* out, uint32_t capacity) {
    if (capacity == 0) return 0;
    const unsigned char* s = reinterpret_cast<const unsigned char*>(utf8);
    uint32_t written = 0;
    size_t at = 0;
    // capacity counts the closing zero, so at most capacity - 1 characters are written.
    while (at < n && s[at] != 0 && written + 1 < capacity) {
        uint32_t length = Utf8CharacterLength(s + at);
        char shown = CharacterNotShown;
        if (length == 0 || at + length > n) {
            length = 1;
        } else {
            const unsigned char* one = s + at;
            uint32_t code = 0;
            // The character is known to be well formed here; a copy of the pointer is advanced,
            // and at moves by length instead.
            if (Utf8Next(one, &code)) {
                const uint8_t c = CharacterFromUnicode(code);
                if (c != 0) shown = static_cast<char>(c);
            }
        }
        out[written++] = shown;
        at += length;
    }
    out[written] = 0;
    return written;
}

bool TextToUtf8(const char* text, char* out, size_t capacity) {
    if (capacity == 0) return false;
    size_t n = 0;
    for (const unsigned char* s = reinterpret_cast<const unsigned char*>(text); *s; s++) {
        char bytes[4];
        const uint32_t k = Utf8Encode(CharacterToUnicode(*s), bytes);
        // The + 1 keeps room for the zero. On overflow out is emptied, so no partial name is left.
        if (n + k + 1 > capacity) {
            out[0] = 0;
            return false;
        }
        for (uint32_t i = 0; i < k; i++) out[n++] = bytes[i];
    }
    out[n] = 0;
    return true;
}

uint32_t NameCharacterFolded(const unsigned char* s, uint32_t* length) {
    if (*s == 0) {
        *length = 0;
        return 0;
    }
    uint32_t n = Utf8CharacterLength(s);
    if (n == 0) {
        *length = 1;
        // A stray byte is consumed alone and folds to a value no character has.
        return StrayByte + *s;
    }
    const unsigned char* at = s;
    uint32_t c = 0;
    // n > 0 already proves a well-formed character, so the result is not checked.
    Utf8Next(at, &c);
    *length = n;
    if (c >= 'A' && c <= 'Z') return c + 0x20;
    // For example, 0xC9 folds to 0xE9. The multiplication sign and 0xDF, which lies past
    // CapitalsLast, stay as they are.
    if (c >= CapitalsFirst && c <= CapitalsLast && c != NoCapital) return c + 0x20;
    return c;
}

bool NamesEqualIgnoringCase(const char* a, const char* b) {
    const unsigned char* x = reinterpret_cast<const unsigned char*>(a);
    const unsigned char* y = reinterpret_cast<const unsigned char*>(b);
    for (;;) {
        uint32_t nx, ny;
        const uint32_t cx = NameCharacterFolded(x, &nx), cy = NameCharacterFolded(y, &ny);
        // When one name ends first, its 0 differs from the other's character; two equal stray
        // bytes compare alike.
        if (cx != cy) return false;
        // cx equals cy here, so both names ended together.
        if (nx == 0) return true;
        x += nx;
        y += ny;
    }
}
