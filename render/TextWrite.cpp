// Number, money, duration, speed and length writers.
#include "render/TextFormat.h"
#include "render/TextOut.h"
#include "render/TextSettings.h"

uint8_t gNumberPadding = 0x30;

namespace {

// Each currency has text written before and after the number.
struct Currency {
    const char* prefix;
    const char* suffix;
    bool tenths;  // written as ten times the amount, no decimals
};

// Index: the currency setting.
constexpr Currency CurrencyTable[CurrencyCount] = {
    {"\xa3", "", false},    // Pounds
    {"$", "", false},       // Dollars
    {"", "F", false},       // Franc
    {"DM", "", false},      // Deutschmark
    {"\xa5", "", true},     // Yen
    {"", "Pts", false},     // Peseta
    {"L", "", true},        // Lira
    {"Dfl.", "", false},    // Guilders
    {"", "kr", false},      // Krona
    {"\xb5", "", false},    // Euros
};

}  // namespace

// Digits are gathered least significant first and padded with zeros up to minDigits. They are then
// written from the most significant, with a comma before each group of three: 1234567 gives
// 1,234,567.
void TextOutDigits(TextOut& o, uint64_t value, bool commas, int minDigits) {
    char digits[24];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (n < minDigits) digits[n++] = '0';
    for (int place = n - 1; place >= 0; place--) {
        o.Put(static_cast<uint8_t>(digits[place]));
        if (commas && place > 0 && place % 3 == 0) o.Put(',');
    }
}

void TextOutInteger(TextOut& o, int64_t value, bool commas) {
    if (value < 0) o.Put('-');
    // Negating in 64 bits, so -2147483648 gives 2147483648.
    uint64_t magnitude = value < 0 ? static_cast<uint64_t>(-value) : static_cast<uint64_t>(value);
    // With padding on, 42 becomes 0000000042.
    TextOutDigits(o, magnitude, commas, gNumberPadding == 0x31 ? 10 : 1);
}

// value is in hundredths. For example, -1234 gives -12.34, and 5 gives 0.05 since the fraction is
// padded to two digits.
void TextOutDecimal2(TextOut& o, int32_t value) {
    int64_t v = value;
    if (v < 0) { o.Put('-'); v = -v; }
    TextOutDigits(o, static_cast<uint64_t>(v / 100), true, 1);
    o.Put('.');
    TextOutDigits(o, static_cast<uint64_t>(v % 100), false, 2);
}

// amount is in tenths of a unit, and the sign comes before the prefix. Most currencies write
// amount/10, then, unless whole, a point, the tenths digit and a 0: 1234 gives 123.40, or 123 when
// whole. Currencies marked tenths write amount*10 with no decimals, so 1234 gives 12,340.
void TextOutMoney(TextOut& o, int32_t amount, uint8_t currency, bool whole) {
    // An out-of-range choice (a damaged settings file) reads as the first currency.
    const Currency& c = CurrencyTable[currency < CurrencyCount ? currency : 0];
    int64_t tenths = amount;
    if (tenths < 0) { o.Put('-'); tenths = -tenths; }
    o.PutText(c.prefix);
    if (c.tenths) {
        TextOutDigits(o, static_cast<uint64_t>(tenths) * 10, true, 1);
    } else {
        TextOutDigits(o, static_cast<uint64_t>(tenths / 10), true, 1);
        if (!whole) {
            o.Put('.');
            o.Put(static_cast<uint8_t>('0' + tenths % 10));
            o.Put('0');
        }
    }
    o.PutText(c.suffix);
}

void TextOutDurationSeconds(TextOut& o, uint16_t seconds) {
    // The minutes part appears only from 60 seconds on: 125 gives 2min:5secs, and 59 gives 59secs.
    if (seconds / 60 != 0) {
        TextOutDigits(o, seconds / 60, false, 1);
        o.PutText("min:");
    }
    TextOutDigits(o, seconds % 60, false, 1);
    o.PutText("secs");
}

void TextOutDurationMinutes(TextOut& o, uint16_t minutes) {
    // For example, 61 gives 1hour:1mins and 150 gives 2hours:30mins. Under an hour only the
    // minutes appear.
    if (minutes / 60 != 0) {
        TextOutDigits(o, minutes / 60, false, 1);
        o.PutText(minutes / 60 == 1 ? "hour:" : "hours:");
    }
    TextOutDigits(o, minutes % 60, false, 1);
    o.PutText("mins");
}

void TextOutSpeed(TextOut& o, int16_t mph, uint8_t metric) {
    if (metric) {
        // Scales by 1648/1024 and drops the fraction: 100 gives 164800 >> 10 = 160.
        TextOutInteger(o, (static_cast<int32_t>(mph) * 1648) >> 10, true);
        o.PutText("kmh\xb9");
    } else {
        TextOutInteger(o, mph, true);
        o.PutText("mph");
    }
}

void TextOutLength(TextOut& o, uint16_t metres, uint8_t metric) {
    if (metric) {
        TextOutInteger(o, metres, true);
        o.Put('m');
    } else {
        // Scales by 840/256 and drops the fraction: 100 gives 84000 >> 8 = 328.
        TextOutInteger(o, (static_cast<int32_t>(metres) * 840) >> 8, true);
        o.PutText("ft");
    }
}

// Public forms: each bounded by its capacity and NUL-terminated.
#define TEXT_WRITER(body)                      \
    if (capacity == 0) return out;             \
    TextOut o = TextOut::Of(out, capacity);    \
    body;                                      \
    return o.End();

// Each writer returns out untouched for capacity 0. Otherwise it writes at most capacity - 1 bytes
// and a NUL, and returns the NUL's address.
char* TextWriteInteger(char* out, size_t capacity, int32_t value) { TEXT_WRITER(TextOutInteger(o, value, false)) }
char* TextWriteIntegerCommas(char* out, size_t capacity, int32_t value) { TEXT_WRITER(TextOutInteger(o, value, true)) }
char* TextWriteDecimal2(char* out, size_t capacity, int32_t value) { TEXT_WRITER(TextOutDecimal2(o, value)) }
// The player's currency setting is read on each call.
char* TextWriteMoney(char* out, size_t capacity, int32_t amount) {
    TEXT_WRITER(TextOutMoney(o, amount, TextCurrencyGet(), false))
}
char* TextWriteMoneyWhole(char* out, size_t capacity, int32_t amount) {
    TEXT_WRITER(TextOutMoney(o, amount, TextCurrencyGet(), true))
}
#undef TEXT_WRITER

bool TextCompare(const char* a, const char* b) {
    // The loop stops at the first difference or at a's NUL. The strings are equal only when both
    // end there, so ab and abc differ.
    while (*a && *a == *b) { a++; b++; }
    return *a == *b;
}
