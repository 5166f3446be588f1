// Tests of text formatting: numbers, money, dates, durations, units, nested
// texts and their arguments, held texts, and its bounds.
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>
#include "render/StringTable.h"
#include "render/TextFormat.h"
#include "render/TextSettings.h"
#include "render/FormatArgs.h"
#include "render/UserString.h"
#include "engine/GameState.h"

namespace {

// Builds a little-endian argument block.
struct Args {
    std::vector<uint8_t> b;
    Args& w(uint16_t v) { b.push_back(uint8_t(v)); b.push_back(uint8_t(v >> 8)); return *this; }
    Args& d(uint32_t v) { for (int i = 0; i < 4; i++) b.push_back(uint8_t(v >> (8 * i))); return *this; }
};

std::string Raw(const char* text, const Args& a = Args{}) {
    char out[TextBufferSize];
    TextArgs args = TextArgsOf(a.b.data(), a.b.size());
    TextFormatRaw(text, args, out, sizeof out);
    return out;
}

std::string Id(StringId id, const Args& a = Args{}) {
    char out[TextBufferSize];
    TextFormat(id, a.b.data(), a.b.size(), out, sizeof out);
    return out;
}

using Writer = char* (*)(char*, size_t, int32_t);
std::string Write(Writer f, int32_t v) {
    char out[64];
    f(out, sizeof out, v);
    return out;
}

// An amount through the money codes (0x80 with decimals, 0x81 whole) with
// the currency setting as given.
std::string Money(int32_t amount, uint8_t currency, bool whole) {
    const uint8_t chosen = gGameSettings.currency;
    gGameSettings.currency = currency;
    const std::string out = Raw(whole ? "\x81" : "\x80", Args{}.d(static_cast<uint32_t>(amount)));
    gGameSettings.currency = chosen;
    return out;
}

// A speed (0x87) or length (0x8c) with the units setting as given.
std::string Measure(const char* code, uint16_t value, uint8_t metric) {
    const uint8_t chosen = gGameSettings.metricUnits;
    gGameSettings.metricUnits = metric;
    const std::string out = Raw(code, Args{}.w(value));
    gGameSettings.metricUnits = chosen;
    return out;
}

class TextFormatTest : public ::testing::Test {
protected:
    void SetUp() override {
        gNumberPadding = 0x30;
        UserStringsReset();
        FormatTextHandlesClear();
    }
    void TearDown() override { gNumberPadding = 0x30; }
};

}  // namespace

TEST_F(TextFormatTest, IntegerWriters) {
    struct { int32_t v; const char* plain; const char* commas; } cases[] = {
        {0, "0", "0"},
        {7, "7", "7"},
        {-5, "-5", "-5"},
        {999, "999", "999"},
        {1000, "1000", "1,000"},
        {1234567, "1234567", "1,234,567"},
        {-1234567890, "-1234567890", "-1,234,567,890"},
        {INT32_MIN, "-2147483648", "-2,147,483,648"},
    };
    for (auto& c : cases) {
        EXPECT_EQ(Write(TextWriteInteger, c.v), c.plain);
        EXPECT_EQ(Write(TextWriteIntegerCommas, c.v), c.commas);
    }
}

TEST_F(TextFormatTest, PaddingWritesTenDigits) {
    gNumberPadding = 0x31;
    EXPECT_EQ(Write(TextWriteInteger, 9), "0000000009");
    EXPECT_EQ(Write(TextWriteIntegerCommas, 10), "0,000,000,010");
    EXPECT_LT(Write(TextWriteInteger, 9), Write(TextWriteInteger, 10));
}

TEST_F(TextFormatTest, Decimal2) {
    EXPECT_EQ(Write(TextWriteDecimal2, 5), "0.05");
    EXPECT_EQ(Write(TextWriteDecimal2, 123456), "1,234.56");
    EXPECT_EQ(Write(TextWriteDecimal2, 100), "1.00");
    EXPECT_EQ(Write(TextWriteDecimal2, -5), "-0.05");
    EXPECT_EQ(Write(TextWriteDecimal2, 12345678), "123,456.78");
}

TEST_F(TextFormatTest, MoneyPerCurrency) {
    struct { uint8_t currency; int32_t amount; const char* decimals; const char* whole; } cases[] = {
        {0, 15, "\xa3" "1.50", "\xa3" "1"},
        {0, 0, "\xa3" "0.00", "\xa3" "0"},
        {0, -1, "-\xa3" "0.10", "-\xa3" "0"},
        {0, -25, "-\xa3" "2.50", "-\xa3" "2"},
        {0, 12345678, "\xa3" "1,234,567.80", "\xa3" "1,234,567"},
        {1, 15, "$1.50", "$1"},
        {2, 12345, "1,234.50F", "1,234F"},
        {3, 15, "DM1.50", "DM1"},
        {4, 12345, "\xa5" "123,450", "\xa5" "123,450"},
        {4, -3, "-\xa5" "30", "-\xa5" "30"},
        {5, 15, "1.50Pts", "1Pts"},
        {6, 12345, "L123,450", "L123,450"},
        {7, 15, "Dfl.1.50", "Dfl.1"},
        {8, 15, "1.50kr", "1kr"},
        {9, 15, "\xb5" "1.50", "\xb5" "1"},
        {200, 15, "\xa3" "1.50", "\xa3" "1"},  // a damaged setting reads as the first currency
        {0x81, 15, "$1.50", "$1"},             // the setting's top bit is not the currency's
    };
    for (auto& c : cases) {
        EXPECT_EQ(Money(c.amount, c.currency, false), c.decimals) << int(c.currency) << " " << c.amount;
        EXPECT_EQ(Money(c.amount, c.currency, true), c.whole) << int(c.currency) << " " << c.amount;
    }
}

TEST_F(TextFormatTest, NumberCodesConsumeInOrder) {
    Args a;
    a.d(uint32_t(-1234567)).d(1234567).d(123456).w(uint16_t(-2000)).w(65535);
    EXPECT_EQ(Raw("\x7b/\x7c/\x7d/\x7e/\x7f", a), "-1,234,567/1234567/1,234.56/-2,000/65535");
}

TEST_F(TextFormatTest, SkipAndBackCodes) {
    EXPECT_EQ(Raw("\x88\x89\x7f", Args{}.w(11).w(22)), "11");
    EXPECT_EQ(Raw("\x88\x7f", Args{}.w(11).w(22)), "22");
    EXPECT_EQ(Raw("\x7f \x89\x7f", Args{}.w(11)), "11 11");
}

TEST_F(TextFormatTest, Dates) {
    EXPECT_EQ(Raw("\x85", Args{}.w(0)), "March, Year 1");
    EXPECT_EQ(Raw("\x85", Args{}.w(17)), "April, Year 3");
    EXPECT_EQ(Raw("\x86 \x86", Args{}.w(7).w(9)), "October April");
    char out[32];
    TextWriteMonthYear(out, sizeof out, 15);
    EXPECT_STREQ(out, "October, Year 2");
    TextWriteMonthName(out, sizeof out, 2);
    EXPECT_STREQ(out, "May");
}

TEST_F(TextFormatTest, Durations) {
    EXPECT_EQ(Raw("\x8a", Args{}.w(75)), "1min:15secs");
    EXPECT_EQ(Raw("\x8a", Args{}.w(40)), "40secs");
    EXPECT_EQ(Raw("\x8b", Args{}.w(130)), "2hours:10mins");
    EXPECT_EQ(Raw("\x8b", Args{}.w(61)), "1hour:1mins");
    EXPECT_EQ(Raw("\x8b", Args{}.w(0)), "0mins");
}

TEST_F(TextFormatTest, SpeedsAndLengthsInBothUnits) {
    struct { int16_t mph; const char* imperial; const char* metric; } speeds[] = {
        {50, "50mph", "80kmh\xb9"},
        {0, "0mph", "0kmh\xb9"},
        {-10, "-10mph", "-17kmh\xb9"},  // arithmetic shift rounds down
        {1000, "1,000mph", "1,609kmh\xb9"},
    };
    for (auto& s : speeds) {
        EXPECT_EQ(Measure("\x87", static_cast<uint16_t>(s.mph), 0), s.imperial);
        EXPECT_EQ(Measure("\x87", static_cast<uint16_t>(s.mph), 1), s.metric);
    }
    struct { uint16_t m; const char* imperial; const char* metric; } lengths[] = {
        {10, "32ft", "10m"},
        {1000, "3,281ft", "1,000m"},
        {65535, "215,036ft", "65,535m"},
    };
    for (auto& l : lengths) {
        EXPECT_EQ(Measure("\x8c", l.m, 0), l.imperial);
        EXPECT_EQ(Measure("\x8c", l.m, 1), l.metric);
    }
}

TEST_F(TextFormatTest, NestedTextsShareTheArguments) {
    // 1224 "{0x82} - {0x82} {0x7e}": two nested names, then a number.
    Args a;
    a.w(1).w(2).w(7)  // "{0x82} {0x7e}" with "Wooden Roller Coaster" and 7
        .w(2051)      // "March"
        .w(42);
    EXPECT_EQ(Id(1224, a), "Wooden Roller Coaster 7 - March 42");
    // The same through 0x83, whose id sits in the text.
    EXPECT_EQ(Raw("\x83\x01\x00", Args{}), "");  // cut short inside the code: nothing
    EXPECT_EQ(Raw("<\x83\x03\x08>", Args{}), "<March>");
}

TEST_F(TextFormatTest, UserNameSkipsTheDefaultNameArguments) {
    StringId name = UserStringAllocate("Big Dipper", 4);
    ASSERT_NE(name, 0);
    Args a;
    a.w(name).w(0x101).w(3).w(99);  // the name, the default name's 4 bytes, then a number
    EXPECT_EQ(Raw("\x82: \x7e", a), "Big Dipper: 99");
}

// Values go in little-endian one after another; one that would run past the
// end of the block is left out whole, and so is everything after it.
TEST(FormatArgsWriterTest, PacksLittleEndianAndStopsAtTheEnd) {
    uint8_t block[9];
    std::memset(block, 0xEE, sizeof block);
    FormatArgsWriter(block, sizeof block, 1).U16(0x1234).S32(-2).U32(0x01020304);
    const uint8_t want[9] = {0xEE, 0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF, 0xEE, 0xEE};
    EXPECT_EQ(std::memcmp(block, want, sizeof block), 0);

    FormatArgsWriter tail(block, sizeof block, 7);
    tail.U32(7).S16(-1);  // the short value would land where the long one belongs
    EXPECT_EQ(block[7], 0xEE);
    EXPECT_EQ(block[8], 0xEE);
    FormatArgsWriter(block, sizeof block, 20).U16(0);  // an offset past the end writes nothing
    const uint8_t nested[3] = {1, 2, 3};
    FormatArgsWriter(block, sizeof block, 6).Bytes(nested, 3).Bytes(nested, 3);
    EXPECT_EQ(block[6], 1);
    EXPECT_EQ(block[8], 3);
    EXPECT_EQ(block[0], 0xEE);
}

TEST_F(TextFormatTest, ImagesAndHeldTexts) {
    std::string s = Raw("a\x8d" "b", Args{}.d(0x20015A1E));
    ASSERT_EQ(s.size(), 7u);
    EXPECT_EQ(std::memcmp(s.data(), "a\x17\x1e\x5a\x01\x20" "b", 7), 0);

    char held[] = "Typed {text}";
    uint8_t block[8] = {};
    FormatArgsWriter(block).Text(held);
    held[0] = 'X';  // the handle keeps the text as it was registered
    char out[TextBufferSize];
    TextFormat(1229, block, sizeof block, out, sizeof out);  // 1229 "{0x84}"
    EXPECT_STREQ(out, "Typed {text}");
    FormatTextHandlesClear();
    TextFormat(1229, block, sizeof block, out, sizeof out);
    EXPECT_STREQ(out, "");  // a handle from an earlier frame
    EXPECT_STREQ(FormatTextHandleGet(0), "");
}

// Texts never run out: the oldest handle goes stale once the ring has turned,
// and every newer one still finds its own text.
TEST_F(TextFormatTest, HandlesLiveUntilTheRingTurns) {
    const uint32_t first = FormatTextHandleRegister("first");
    uint32_t handles[FormatTextHandleCount];
    for (int i = 0; i < FormatTextHandleCount; i++) {
        handles[i] = FormatTextHandleRegister(std::to_string(i).c_str());
        ASSERT_NE(handles[i], 0u);
    }
    EXPECT_STREQ(FormatTextHandleGet(first), "");
    for (int i = 0; i < FormatTextHandleCount; i++) EXPECT_EQ(FormatTextHandleGet(handles[i]), std::to_string(i));
}

TEST_F(TextFormatTest, InvalidIdsGiveEmptyText) {
    for (StringId id : {StringId(StringTableCount), StringId(0x7FFF), StringId(0x9000), StringId(0xFFFF)}) {
        Args a;
        a.w(5);
        char out[16];
        TextArgs args = TextArgsOf(a.b.data(), a.b.size());
        TextFormat(id, args, out, sizeof out);
        EXPECT_STREQ(out, "") << id;
        EXPECT_EQ(args.pos, 0) << id;
    }
}

TEST_F(TextFormatTest, ArgumentsOutsideTheBlockReadAsZero) {
    // The dword's upper half lies past the block; then the cursor goes before its start.
    EXPECT_EQ(Raw("\x7b \x89\x89\x89\x7f", Args{}.w(5)), "5 0");
}

TEST_F(TextFormatTest, SelfNestingStopsAtTheDepthLimit) {
    // Every argument names 1195 "{0x01}{0x0a}{0x82}", which nests again.
    Args a;
    for (int i = 0; i < 41; i++) a.w(1195);
    char out[TextBufferSize];
    TextArgs args = TextArgsOf(a.b.data(), a.b.size());
    char* end = TextFormat(1195, args, out, sizeof out);
    EXPECT_EQ(size_t(end - out), size_t(2 * (TextFormatDepthMax + 1)));
}

TEST_F(TextFormatTest, CapacityIsNeverOverrun) {
    // A long nested text with codes that carry argument bytes.
    Args a;
    a.w(2794).d(123456789);  // the objective congratulation with a company value
    const char* text = "\x0b\x90\x82\x8d\x11\x05\x05 tail";
    std::string full;
    {
        Args b = a;
        b.d(0x12345678);
        full = Raw(text, b);
    }
    a.d(0x12345678);
    for (size_t cap = 1; cap <= full.size() + 2; cap++) {
        std::vector<char> buf(cap + 8, '\x55');
        TextArgs args = TextArgsOf(a.b.data(), a.b.size());
        char* end = TextFormatRaw(text, args, buf.data(), cap);
        ASSERT_LT(size_t(end - buf.data()), cap);
        EXPECT_EQ(*end, 0);
        for (size_t i = cap; i < buf.size(); i++) ASSERT_EQ(buf[i], '\x55') << "cap " << cap;
        // Whatever fits is the start of the full text, and no code is cut from its arguments.
        std::string got(buf.data(), end);
        EXPECT_EQ(full.compare(0, got.size(), got), 0) << "cap " << cap;
        size_t tail = got.size();
        if (tail >= 1 && got[tail - 1] == '\x17') ADD_FAILURE() << "image code cut at cap " << cap;
    }
    char small[4];
    TextWriteIntegerCommas(small, sizeof small, 123456);
    EXPECT_STREQ(small, "123");
    EXPECT_EQ(TextWriteInteger(small, 0, 5), small);
}

TEST_F(TextFormatTest, TextCompareIsByteForByte) {
    EXPECT_TRUE(TextCompare("Park", "Park"));
    EXPECT_FALSE(TextCompare("Park", "park"));
    EXPECT_FALSE(TextCompare("Park", "Park "));
    EXPECT_TRUE(TextCompare("", ""));
}
