// Tests of text drawing (glyphs, clipping, wrapping, control codes, sign
// texts) and of the mends to user strings and money text.
#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include "render/ColourRemap.h"
#include "render/FormatArgs.h"
#include "render/Text.h"
#include "render/TextFormat.h"
#include "render/TextSprite.h"
#include "render/UserString.h"
#include "engine/GameState.h"
#include "engine/Settings.h"
#include "engine/GameCommand.h"
#include "tests/ImageFixture.h"

namespace {

uint32_t Glyph(uint16_t font, char c) { return ImageGlyphFirst + font + (static_cast<uint8_t>(c) - 0x20); }

// A font set with a few drawn glyphs:
//  default 'A' 3 x 2: row 0 "1 2 .", row 1 ". 1 3"; 'B' 2 x 1 "1 1"; ' ' 2 wide; '.' 1 wide;
//  tiny 'A' 2 x 2: "1 ." / "1 1" (advance 3); big 'A' 4 wide (advance 5);
//  glyph 0x90 6 wide (a colour code: no room); image 7 is 7 x 1.
// Text colour n is {10 + 4n .. 13 + 4n}; interface colour c has shade s = 100 + 8c + s.
class TextDrawTest : public ::testing::Test {
protected:
    ImageFixture f;
    void SetUp() override
    {
        f.Add(Glyph(FontDefault, 'A'), 3, 2, 0, 0, ImageFlagRle, RleBuild({{{0, {1, 2}}}, {{1, {1, 3}}}}));
        f.Add(Glyph(FontDefault, 'B'), 2, 1, 0, 0, ImageFlagRle, RleBuild({{{0, {1, 1}}}}));
        f.Add(Glyph(FontDefault, ' '), 2, 1, 0, 0, ImageFlagRle, RleBuild({{}}));
        f.Add(Glyph(FontDefault, '.'), 1, 1, 0, 0, ImageFlagRle, RleBuild({{{0, {1}}}}));
        f.Add(Glyph(FontDefault, '\x90'), 6, 1, 0, 0, ImageFlagRle, RleBuild({{{0, {1}}}}));
        f.Add(Glyph(FontTiny, 'A'), 2, 2, 0, 0, ImageFlagRle, RleBuild({{{0, {1}}}, {{0, {1, 1}}}}));
        f.Add(Glyph(FontBig, 'A'), 4, 1, 0, 0, ImageFlagRle, RleBuild({{{0, {1, 1, 1, 1}}}}));
        f.Add(7, 7, 1, 0, 0, 0, {5, 5, 5, 5, 5, 5, 5});
        std::vector<uint8_t> colours;
        for (int i = 0; i < 56; i++)
            colours.push_back(static_cast<uint8_t>(10 + i));
        f.Add(ImageTextColours, 56, 1, 0, 0, 0, colours);
        for (int c = 0; c < 28; c++) {
            std::vector<uint8_t> table(256);
            for (int s = 0; s < 8; s++)
                table[0xF5 + s] = static_cast<uint8_t>(100 + 8 * c + s);
            f.Add(ColourRemapImages[c], 256, 1, 0, 0, 0, table);
        }
        ASSERT_TRUE(f.Load());
        FontsInit();
        gFontBase = FontDefault;
        gTextFlags = 0;
        UserStringsReset();
        memset(gFormatArgs, 0, sizeof(gFormatArgs));
    }
    void TearDown() override { ImageDataUnload(); }

    StringId Name(const char* text) { return UserStringAllocate(text, 0); }
};

std::string Bytes(const char* s, size_t n) { return std::string(s, n); }

}  // namespace

TEST_F(TextDrawTest, GlyphWidthsFollowTheFontRules)
{
    EXPECT_EQ(GlyphWidth(FontDefault, 'A'), 3);
    EXPECT_EQ(GlyphWidth(FontTiny, 'A'), 3);  // image width + 1
    EXPECT_EQ(GlyphWidth(FontBig, 'A'), 5);
    EXPECT_EQ(GlyphWidth(FontDefault, '\x90'), 0);  // colour codes take no room
    const struct { const char* text; int width; } cases[] = {
        {"", 0},
        {"A", 2},
        {"AB", 4},
        {"A\x90" "B", 4},
        {"\x07" "AA", 5},           // tiny from the code on
        {"A\x08" "A", 7},
        {"A\x17\x07\0\0\0" "B", 11},  // an in-line image adds its width
        {"A\x17\xff\xff\x01\0" "B", 4},  // an id outside the table adds nothing
        {"A\x01\x30" "B", 4},       // other codes are stepped over with their arguments
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextGetWidth(c.text), c.width) << c.text;
    EXPECT_EQ(gFontBase, FontDefault);  // measuring leaves the current font
}

TEST_F(TextDrawTest, DrawTextPlacesGlyphPixelsInTheirColours)
{
    TargetBuffer b(100, 50, 10, 3);
    memset(b.bits.data(), 0xEE, b.bits.size());
    DrawText(b.target, "AB", 101, 51, 0);
    EXPECT_EQ(b.At(1, 1), 10);    // body
    EXPECT_EQ(b.At(2, 1), 0xEE);  // outline off: not drawn
    EXPECT_EQ(b.At(2, 2), 10);
    EXPECT_EQ(b.At(3, 2), 12);    // value 3
    EXPECT_EQ(b.At(4, 1), 10);    // 'B' after A's 3 px
    EXPECT_EQ(b.At(5, 1), 10);
    EXPECT_EQ(b.At(6, 1), 0xEE);

    memset(b.bits.data(), 0xEE, b.bits.size());
    DrawText(b.target, "A\x90" "B", 101, 51, TextColourOutline);
    EXPECT_EQ(b.At(2, 1), 11);  // outline on
    EXPECT_EQ(b.At(4, 1), 18);  // colour code 0x90: text colour 2

    // Interface colour 3: shades 4 and 6; colour codes have no effect.
    memset(b.bits.data(), 0xEE, b.bits.size());
    DrawText(b.target, "A\x90" "B", 101, 51, TextColourInterface | 3);
    EXPECT_EQ(b.At(1, 1), 128);
    EXPECT_EQ(b.At(2, 1), 130);
    EXPECT_EQ(b.At(4, 1), 128);

    // 0xFF keeps the colour in force.
    memset(b.bits.data(), 0xEE, b.bits.size());
    DrawText(b.target, "B", 101, 51, TextColourKeep);
    EXPECT_EQ(b.At(1, 1), 128);
}

TEST_F(TextDrawTest, DrawTextClipsAndFollowsControlCodes)
{
    TargetBuffer b(0, 0, 8, 12);
    // Half off the left edge, a new line, a tab and a move.
    DrawText(b.target, "A\x05" "B\x01\x05" "B\x11\x02\x0a" "B", -1, 0, 0);
    EXPECT_EQ(b.At(0, 0), 0);   // A's column 1 is the outline
    EXPECT_EQ(b.At(0, 1), 10);  // A's row 1, column 1
    EXPECT_EQ(b.At(0, 10), 10); // B on the next line (x back to -1)
    EXPECT_EQ(b.At(4, 10), 10); // tab: x = -1 + 5
    EXPECT_EQ(b.At(1, 10), 10); // move: x = -1 + 2, y = 0 + 10
    EXPECT_EQ(b.At(2, 10), 10);
    EXPECT_EQ(b.At(3, 10), 0);
    // Remap numbers from the text are checked; an unknown one is ignored.
    TargetBuffer c(0, 0, 8, 2);
    DrawText(c.target, "\x02\xff" "B\x02\x03" "B", 0, 0, 0);
    EXPECT_EQ(c.At(0, 0), 10);
    EXPECT_EQ(c.At(2, 0), 128);  // entry 0xF9 of remap 3
    // In-line images: drawn with their own flags; ids outside the table are skipped.
    TargetBuffer d(0, 0, 12, 1);
    DrawText(d.target, "\x17\x07\0\0\0" "B\x17\xff\xff\xff\x7f" "B", 0, 0, 0);
    EXPECT_EQ(d.At(6, 0), 5);
    EXPECT_EQ(d.At(7, 0), 10);
    EXPECT_EQ(d.At(9, 0), 10);
    EXPECT_EQ(d.At(11, 0), 0);
}

TEST_F(TextDrawTest, DrawTextPartialStopsAfterCountGlyphs)
{
    TargetBuffer b(0, 0, 12, 1);
    EXPECT_EQ(DrawTextPartial(b.target, "BBBB", 0, 0, 0, 2), 0);
    EXPECT_EQ(b.At(2, 0), 10);
    EXPECT_EQ(b.At(4, 0), 0);
    EXPECT_EQ(DrawTextPartial(b.target, "BB", 0, 0, 0, 5), 3);
}

TEST_F(TextDrawTest, WrapBreaksAtSpacesInsideWordsAndKeepsAGlyphPerLine)
{
    const struct { const char* text; int width; const char* want; size_t wantLen; int breaks; } cases[] = {
        {"AB AB AB", 10, "AB\0AB\0AB", 9, 2},
        {"AAAAA", 7, "AA\0AA\0A", 8, 2},  // a word longer than the width
        {"AA", 2, "A\0A", 4, 1},          // each glyph wider than the width: one per line
        {"A\x05" "B", 50, "A\0B", 4, 1},
        {"AB", 50, "AB", 3, 0},
    };
    for (const auto& c : cases) {
        char buffer[64] = {};
        strcpy(buffer, c.text);
        uint16_t font = 0xFFFF;
        EXPECT_EQ(TextWrap(buffer, sizeof(buffer), c.width, &font), c.breaks) << c.text;
        EXPECT_EQ(Bytes(buffer, c.wantLen), Bytes(c.want, c.wantLen)) << c.text;
        EXPECT_EQ(font, FontDefault);
    }
    // A tiny-font code changes the widths from there and is the font at the end.
    char tiny[32] = "AA\x07" "AAA";
    uint16_t font;
    EXPECT_EQ(TextWrap(tiny, sizeof(tiny), 7, &font), 2);
    EXPECT_EQ(Bytes(tiny, 9), Bytes("AA\x07\0AA\0A", 9));
    EXPECT_EQ(font, FontTiny);
    // An in-line image whose id holds zero bytes: the text after it still wraps.
    char image[32] = {0x17, 0x01, 0, 0, 0, 'A', 'B', ' ', 'A', 'B', ' ', 'A', 'B', 0};
    EXPECT_EQ(TextWrap(image, sizeof(image), 10, &font), 2);
    EXPECT_EQ(Bytes(image + 5, 9), Bytes("AB\0AB\0AB", 9));
    // No room to move the rest on: the text ends at the break.
    char full[6] = "AAAAA";
    EXPECT_EQ(TextWrap(full, sizeof(full), 7, &font), 0);
    EXPECT_STREQ(full, "AA");
}

TEST_F(TextDrawTest, ClipCutsWithAnEllipsis)
{
    const struct { const char* text; int max; const char* want; int width; } cases[] = {
        {"AB", 8, "AB", 5},
        {"AAAA", 8, "A...", 8},
        {"AAAA", 2, "...", 2},          // not even the ellipsis fits: cut at the start
        {"A\x01\x06" "AB", 10, "A...", 10},  // the tab sets the running width
    };
    for (const auto& c : cases) {
        char buffer[32] = {};
        strcpy(buffer, c.text);
        EXPECT_EQ(TextClipToWidth(buffer, sizeof(buffer), c.max), c.width) << c.text;
        EXPECT_STREQ(buffer, c.want);
    }
}

TEST_F(TextDrawTest, FamilyPlacesTheText)
{
    TargetBuffer b(0, 0, 20, 40);
    StringId id = Name("AB AB AB");
    ASSERT_NE(id, 0);
    EXPECT_EQ(TextDrawWrappedLeft(b.target, id, TextArgsGlobal(), 0, 1, 2, 10), 32);
    EXPECT_EQ(b.At(1, 2), 10);
    EXPECT_EQ(b.At(1, 12), 10);
    EXPECT_EQ(b.At(1, 22), 10);
    TargetBuffer r(0, 0, 20, 2);
    StringId ab = Name("AB");
    EXPECT_EQ(TextDrawRight(r.target, ab, TextArgsGlobal(), 0, 10, 0), 4);
    EXPECT_EQ(r.At(6, 0), 10);  // starts at 10 - 4
    EXPECT_EQ(r.At(5, 0), 0);
    TargetBuffer c(0, 0, 20, 2);
    EXPECT_EQ(TextDrawCentred(c.target, ab, TextArgsGlobal(), 0, 10, 0, 3), 4);  // too wide: not drawn
    EXPECT_EQ(std::count(c.bits.begin(), c.bits.end(), 10), 0);
    TargetBuffer u(0, 0, 20, 12);
    TextDrawLeftUnderlined(u.target, ab, TextArgsGlobal(), TextColourOutline, 2, 0);
    EXPECT_EQ(u.At(2, 10), 10);
    EXPECT_EQ(u.At(5, 10), 10);
    EXPECT_EQ(u.At(6, 10), 0);
    EXPECT_EQ(u.At(6, 11), 11);  // the outline line 1 px right and lower
}

TEST_F(TextDrawTest, WrappedColourCodesShowWithOutline)
{
    TargetBuffer b(0, 0, 20, 4);
    StringId id = Name("\x90" "A");
    DrawTarget t = b.target;
    TextDrawWrappedLeft(t, id, TextArgsGlobal(), 0, 0, 0, 50);
    EXPECT_EQ(b.At(0, 0), 18);
    EXPECT_EQ(b.At(1, 0), 19);
}

namespace {
// The column pattern of the sign text at each path entry: the bitmap byte at
// the entry's offset for rows 0 and 1.
std::vector<int> SignColumns(const TextSpriteRecord& r, uint16_t path)
{
    std::vector<int> out;
    for (const int16_t* p = TextSpritePath(path); *p != TextSpritePathEnd; p++)
        out.push_back((r.bitmap[*p] ? 1 : 0) | (r.bitmap[*p + 64] ? 2 : 0));
    return out;
}
}  // namespace

TEST_F(TextDrawTest, SignFontIsTheTinyFontInBits)
{
    EXPECT_EQ(gSignFont['A' - 0x20][0], 0x03);
    EXPECT_EQ(gSignFont['A' - 0x20][1], 0x02);
    EXPECT_EQ(gSignFont['A' - 0x20][2], 0x00);
}

TEST_F(TextDrawTest, SignCacheHitsEvictsTheOldestAndScrolls)
{
    StringId a = Name("A");
    uint32_t image = TextSpriteGet(a, 0, 1);
    ASSERT_GE(image, ImageSignFirst);
    int slot = static_cast<int>(image - ImageSignFirst);
    EXPECT_EQ(slot, 15);  // of equal stamps the last
    size_t length;
    EXPECT_EQ(ImagePixelsGet(image, &length), gTextSpriteCache[slot].bitmap);
    // "A" repeats along the whole path: columns 11, 10, blank.
    std::vector<int> cols = SignColumns(gTextSpriteCache[slot], 1);
    ASSERT_EQ(cols.size(), 24u);
    const int pattern[3] = {3, 2, 0};
    for (size_t i = 0; i < cols.size(); i++)
        EXPECT_EQ(cols[i], pattern[i % 3]) << i;
    EXPECT_EQ(gTextSpriteCache[slot].bitmap[TextSpritePath(1)[0]], 10);  // text colour 0

    // A hit re-stamps and does not render again.
    gTextSpriteCache[slot].bitmap[0] = 99;
    EXPECT_EQ(TextSpriteGet(a, 0, 1), image);
    EXPECT_EQ(gTextSpriteCache[slot].bitmap[0], 99);
    // Different arguments are another entry.
    gFormatArgs[7] = 1;
    EXPECT_NE(TextSpriteGet(a, 0, 1), image);
    gFormatArgs[7] = 0;

    // Scrolling by one shifts the text by one column.
    uint32_t scrolled = TextSpriteGet(a, 1, 1);
    std::vector<int> next = SignColumns(gTextSpriteCache[scrolled - ImageSignFirst], 1);
    for (size_t i = 0; i + 1 < cols.size(); i++)
        EXPECT_EQ(next[i], cols[i + 1]);

    // Sixteen other texts: the first entry is the least recently used and goes.
    TextSpriteGet(a, 0, 1);
    for (int i = 0; i < 15; i++)
        TextSpriteGet(a, static_cast<uint16_t>(100 + i), 0);
    EXPECT_EQ(TextSpriteGet(a, 0, 1), image);  // still cached
    TextSpriteGet(a, 200, 0);                  // evicts scroll 1, the oldest
    bool found = false;
    for (const auto& r : gTextSpriteCache)
        found |= r.id == a && r.scroll == 1;
    EXPECT_FALSE(found);
}

TEST_F(TextDrawTest, SignTextWithoutColumnsEnds)
{
    // Empty, or only codes and colours: a pass adds nothing and rendering stops.
    StringId colourOnly = Name("\x93");
    for (StringId id : {StringId(0), colourOnly}) {
        uint32_t image = TextSpriteGet(id, 5, 2);
        const auto& r = gTextSpriteCache[image - ImageSignFirst];
        EXPECT_EQ(std::count(std::begin(r.bitmap), std::end(r.bitmap), 0), 64 * 32);
    }
    EXPECT_EQ(TextSpriteGet(colourOnly, 0, 5), ImageSignZoomedOut);  // no such path
}

TEST_F(TextDrawTest, PaintEntryDrawsWavyOnTheShiftedTarget)
{
    // A zoom-1 view target of 8 x 4 pixels standing for 16 x 8 view units at (20, 10).
    TargetBuffer b(20, 10, 16, 8, 1);
    StringId ab = Name("AB");
    uint8_t args[12] = {};
    const int8_t offsets[] = {0, 2};
    DrawTextPaintEntry(b.target, ab, args, 10, 5, offsets, 2);
    EXPECT_EQ(b.At(0, 0), 10);  // A at (10, 5), the target's first pixel
    EXPECT_EQ(b.At(3, 2), 10);  // B 2 px lower
    EXPECT_EQ(b.At(3, 0), 0);
}

TEST(UserStringMends, EmptyNamesAreRefused)
{
    UserStringsReset();
    gGameCommandErrorText = 0;
    EXPECT_EQ(UserStringAllocate("", 4), 0);
    EXPECT_EQ(gGameCommandErrorText, StringIdNone);
    for (auto& slot : gGameState.userStrings)
        EXPECT_EQ(slot[0], 0);
}

TEST(MoneyMends, ExtremeAmountsInEveryCurrencyDoNotOverflow)
{
    // Through the money codes (0x80 with decimals, 0x81 whole) in the chosen currency.
    const auto money = [](int32_t amount, uint8_t currency, bool whole) {
        gGameSettings.currency = currency;
        uint8_t args[4];
        std::memcpy(args, &amount, sizeof args);
        char out[TextBufferSize];
        TextArgs a = TextArgsOf(args, sizeof args);
        TextFormatRaw(whole ? "\x81" : "\x80", a, out, sizeof out);
        return std::string(out);
    };
    const uint8_t chosen = gGameSettings.currency;
    EXPECT_EQ(money(INT32_MIN, 4, false), "-\xa5" "21,474,836,480");
    EXPECT_EQ(money(INT32_MAX, 6, true), "L21,474,836,470");
    EXPECT_EQ(money(INT32_MIN, 0, false), "-\xa3" "214,748,364.80");
    gGameSettings.currency = chosen;
}
