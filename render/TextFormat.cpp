// TextFormat: expands the format codes of a built-in text or copies a user string.
#include "render/TextFormat.h"
#include "render/TextOut.h"
#include "render/TextSettings.h"
#include "render/FormatArgs.h"
#include "engine/GameState.h"
#include <cstring>

namespace {

// Argument bytes that follow each control code 0x01-0x1F.
int ControlArgBytes(uint8_t c) {
    // Code ranges map to argument byte counts: 0x01-0x04 take one, 0x05-0x10 none, 0x11-0x16 two,
    // and 0x17 and above four. The last matches the five-byte image code built for 0x8D.
    if (c <= 0x04) return 1;
    if (c <= 0x10) return 0;
    if (c <= 0x16) return 2;
    return 4;
}

// "{0x88}{0x86}, Year {0x89}{0x89}{0x7e}{0x88}" over the words year, month.
constexpr const char MonthYearText[] = "\x88\x86, Year \x89\x89\x7e\x88";

// The two words the month-year text reads: year from 1, then the month.
void MonthYearWords(uint16_t months, uint8_t words[4]) {
    // Eight months make a year. For example, months 19 gives year 19/8+1 = 3 and month 19&7 = 3,
    // stored as the little-endian words 03 00 03 00.
    uint16_t year = static_cast<uint16_t>(months / 8 + 1);
    words[0] = static_cast<uint8_t>(year);
    words[1] = static_cast<uint8_t>(year >> 8);
    words[2] = static_cast<uint8_t>(months & 7);
    words[3] = 0;
}

// FormatId is declared here because it and FormatText call each other for nested texts.
void FormatId(TextOut& o, StringId id, TextArgs& args, int depth);

void FormatText(TextOut& o, const uint8_t* s, TextArgs& args, int depth) {
    for (;;) {
        uint8_t c = *s++;
        if (c == 0) return;
        if (c < 0x20) {
            // A control code goes to the output with its argument bytes for the drawing code to
            // act on. The code array holds the largest, 1 + 4 bytes.
            int n = ControlArgBytes(c);
            uint8_t code[5] = {c};
            // A built-in code's arguments may hold a zero (an image id, a move
            // to 0): texts from files come here only through TextOutFileText.
            for (int i = 0; i < n; i++) code[1 + i] = *s++;
            o.PutWhole(code, 1 + n);
            continue;
        }
        // Bytes outside the format range 0x7B-0x8D, including 0x8E-0xFF, are written as ordinary
        // characters.
        if (c < 0x7B || c > 0x8D) {
            o.Put(c);
            continue;
        }
        switch (c) {
        // Each format code reads its value from the argument cursor, low byte first, moving it 2
        // or 4 bytes. 0x7E and 0x7F read the same 16 bits as signed and unsigned.
        case 0x7B: TextOutInteger(o, static_cast<int32_t>(TextArgsRead32(args)), true); break;
        case 0x7C: TextOutInteger(o, static_cast<int32_t>(TextArgsRead32(args)), false); break;
        case 0x7D: TextOutDecimal2(o, static_cast<int32_t>(TextArgsRead32(args))); break;
        case 0x7E: TextOutInteger(o, static_cast<int16_t>(TextArgsRead16(args)), true); break;
        case 0x7F: TextOutInteger(o, TextArgsRead16(args), false); break;
        case 0x80:
        case 0x81:
            TextOutMoney(o, static_cast<int32_t>(TextArgsRead32(args)), TextCurrencyGet(), c == 0x81);
            break;
        // The nested text reads from the same cursor, so its codes use up the caller's bytes in
        // order.
        case 0x82: FormatId(o, TextArgsRead16(args), args, depth + 1); break;
        case 0x83: {
            // The id follows in the text, low byte first. Because a zero byte ends the text here,
            // an id with a zero byte cannot be written this way.
            uint8_t lo = *s++;
            if (lo == 0) return;  // the text ended inside the code
            uint8_t hi = *s++;
            if (hi == 0) return;
            FormatId(o, static_cast<StringId>(lo | hi << 8), args, depth + 1);
            break;
        }
        case 0x84: TextOutFileText(o, FormatTextHandleGet(TextArgsRead32(args)), FormatTextHandleTextSize); break;
        case 0x85: {
            uint8_t words[4];
            // A private four-byte block lets the month-year text's 0x88 and 0x89 steps move over
            // its own words, not the caller's.
            MonthYearWords(TextArgsRead16(args), words);
            TextArgs inner = TextArgsOf(words, sizeof words);
            FormatText(o, reinterpret_cast<const uint8_t*>(MonthYearText), inner, depth + 1);
            break;
        }
        case 0x86: {
            TextArgs none = TextArgsOf(nullptr, 0);
            // The empty block keeps the month text from taking the caller's arguments. Only the
            // low 3 bits pick the month.
            FormatId(o, static_cast<StringId>(StringIdMonthFirst + (TextArgsRead16(args) & 7)), none, depth + 1);
            break;
        }
        case 0x87: TextOutSpeed(o, static_cast<int16_t>(TextArgsRead16(args)), TextMeasurementUnitsGet()); break;
        // These step forward or back one word. pos may go below zero, where reads give 0.
        case 0x88: args.pos += 2; break;
        case 0x89: args.pos -= 2; break;
        case 0x8A: TextOutDurationSeconds(o, TextArgsRead16(args)); break;
        case 0x8B: TextOutDurationMinutes(o, TextArgsRead16(args)); break;
        case 0x8C: TextOutLength(o, TextArgsRead16(args), TextMeasurementUnitsGet()); break;
        case 0x8D: {
            uint32_t image = TextArgsRead32(args);
            // Repacks the argument as in-line image code 0x17 with its four id bytes, low first,
            // written whole or not at all.
            uint8_t code[5] = {0x17, static_cast<uint8_t>(image), static_cast<uint8_t>(image >> 8),
                               static_cast<uint8_t>(image >> 16), static_cast<uint8_t>(image >> 24)};
            o.PutWhole(code, 5);
            break;
        }
        }
    }
}

// depth starts at 0 for the caller's text and rises by one per nested text.
void FormatId(TextOut& o, StringId id, TextArgs& args, int depth) {
    // Deeper nesting than any real text uses means a loop of texts: stop there.
    if (depth > TextFormatDepthMax) return;
    // Ids below UserStringIdFirst are built-in texts and have their codes expanded. User strings
    // are only copied.
    if (id < UserStringIdFirst) {
        FormatText(o, reinterpret_cast<const uint8_t*>(StringTableGet(id)), args, depth);
        return;
    }
    if (id >= UserStringIdEnd) return;  // not a text
    // The slot comes from a saved game: at most its 31 text bytes even when
    // the file left no NUL in it.
    TextOutFileText(o, reinterpret_cast<const char*>(gGameState.userStrings[id & 0x3FF]), UserStringSize - 1);
    // The two bits above the slot index give the argument pairs to step over: id bits 0x800 skip 4
    // bytes, 0xC00 skip 6.
    args.pos += (id & 0xC00) / 512;
}

}  // namespace

void TextOutFileText(TextOut& o, const char* text, size_t size) {
    const uint8_t* s = reinterpret_cast<const uint8_t*>(text);
    // The text ends at its NUL or after size bytes, whichever comes first.
    const size_t end = strnlen(text, size);
    for (size_t at = 0; at < end;) {
        const uint8_t c = s[at];
        if (c >= 0x20) {
            o.Put(c);
            at++;
            continue;
        }
        const size_t n = 1 + static_cast<size_t>(ControlArgBytes(c));
        // For example, a 0x17 two bytes before the end needs 5 bytes with 2 left, so copying stops
        // before it.
        if (n > end - at) return;  // its arguments would run past the text
        o.PutWhole(s + at, n);
        at += n;
    }
}

char* TextCopyFileText(const char* text, size_t size, char* out, size_t capacity) {
    // With capacity 0 there is no byte for the NUL, so nothing is written and out is returned.
    if (capacity == 0) return out;
    TextOut o = TextOut::Of(out, capacity);
    TextOutFileText(o, text, size);
    return o.End();
}

TextArgs TextArgsGlobal() { return TextArgsOf(gFormatArgs, sizeof gFormatArgs); }

static uint8_t ArgByte(const TextArgs& a, ptrdiff_t at) {
    // A position before the block, or at or past its end, reads 0, so an empty block always gives
    // 0.
    return at >= 0 && static_cast<size_t>(at) < a.size ? a.data[at] : 0;
}

uint16_t TextArgsRead16(TextArgs& a) {
    // pos moves by 2 even when the bytes lay outside the block, so later reads stay in step with
    // the text's codes.
    uint16_t v = static_cast<uint16_t>(ArgByte(a, a.pos) | ArgByte(a, a.pos + 1) << 8);
    a.pos += 2;
    return v;
}

uint32_t TextArgsRead32(TextArgs& a) {
    uint32_t v = static_cast<uint32_t>(ArgByte(a, a.pos)) | static_cast<uint32_t>(ArgByte(a, a.pos + 1)) << 8 |
                 static_cast<uint32_t>(ArgByte(a, a.pos + 2)) << 16 | static_cast<uint32_t>(ArgByte(a, a.pos + 3)) << 24;
    a.pos += 4;
    return v;
}

char* TextFormat(StringId id, TextArgs& args, char* out, size_t capacity) {
    if (capacity == 0) return out;
    TextOut o = TextOut::Of(out, capacity);
    // The result is cut at capacity - 1 bytes and given its NUL by End.
    FormatId(o, id, args, 0);
    return o.End();
}

char* TextFormat(StringId id, const void* args, size_t argsSize, char* out, size_t capacity) {
    // The cursor's advanced position is dropped on return.
    TextArgs a = TextArgsOf(args, argsSize);
    return TextFormat(id, a, out, capacity);
}

char* TextFormatRaw(const char* text, TextArgs& args, char* out, size_t capacity) {
    if (capacity == 0) return out;
    TextOut o = TextOut::Of(out, capacity);
    // The raw text is expanded like a built-in one: its control codes are copied without the
    // file-text end checks.
    FormatText(o, reinterpret_cast<const uint8_t*>(text), args, 0);
    return o.End();
}

char* TextWriteMonthName(char* out, size_t capacity, uint16_t value) {
    TextArgs none = TextArgsOf(nullptr, 0);
    // Only the low 3 bits count, so 9 gives the second month text.
    return TextFormat(static_cast<StringId>(StringIdMonthFirst + (value & 7)), none, out, capacity);
}

char* TextWriteMonthYear(char* out, size_t capacity, uint16_t months) {
    uint8_t words[4];
    MonthYearWords(months, words);
    TextArgs inner = TextArgsOf(words, sizeof words);
    return TextFormatRaw(MonthYearText, inner, out, capacity);
}
