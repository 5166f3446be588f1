// A bounded output cursor shared by the formatter and its writers.
#pragma once
#include <cstdint>
#include <cstddef>
#include <cstring>

struct TextOut {
    char* p;
    char* last;  // the byte kept for the closing NUL

    static TextOut Of(char* out, size_t capacity) { return TextOut{out, out + capacity - 1}; }
    size_t Room() const { return static_cast<size_t>(last - p); }
    void Put(uint8_t b) {
        if (p < last) *p++ = static_cast<char>(b);
    }
    void PutText(const char* s) {
        while (*s && p < last) *p++ = *s++;
    }
    // Codes with argument bytes go in whole or not at all, so a cut result
    // never leaves a code whose arguments run into the NUL.
    void PutWhole(const uint8_t* b, size_t n) {
        if (Room() < n) { last = p; return; }  // closes the output here
        std::memcpy(p, b, n);
        p += n;
    }
    char* End() { *p = 0; return p; }
};

// A text read from a file (its NUL or size bytes end it): characters, and
// codes only when their argument bytes lie inside it; a code cut off by the
// end stops the text.
void TextOutFileText(TextOut& o, const char* text, size_t size);

// The digit writers on a cursor; the public TextWrite* wrap these.
void TextOutDigits(TextOut& o, uint64_t value, bool commas, int minDigits);
void TextOutInteger(TextOut& o, int64_t value, bool commas);
void TextOutDecimal2(TextOut& o, int32_t value);
void TextOutMoney(TextOut& o, int32_t amount, uint8_t currency, bool whole);
void TextOutDurationSeconds(TextOut& o, uint16_t seconds);
void TextOutDurationMinutes(TextOut& o, uint16_t minutes);
void TextOutSpeed(TextOut& o, int16_t mph, uint8_t metric);
void TextOutLength(TextOut& o, uint16_t metres, uint8_t metric);
