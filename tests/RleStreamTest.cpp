// Tests of the run-length stream: encoding and decoding, trailers, checksum,
// refusals of short or damaged data, and the park block's round trip.
#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <vector>
#include "engine/GameState.h"
#include "engine/RleStream.h"
#include "tests/RleReference.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The runs alone, without a trailer.
Bytes EncodeRuns(const Bytes& input)
{
    Bytes out(RleEncodedSizeMax(input.size()));
    MemoryChannel memory = MemoryChannelForWriting(out.data(), out.size());
    RleStream stream;
    RleWriteBegin(stream, MemoryChannelOpen(memory));
    RleWriteBlock(stream, input.data(), input.size());
    RleWriteFinish(stream);
    EXPECT_FALSE(stream.writeError);
    // memory.size counts the bytes the writer put out, so the buffer, sized by the
    // RleEncodedSizeMax bound, is trimmed to just the runs.
    out.resize(memory.size);
    return out;
}

// Runs with a good trailer of the kind appended.
Bytes WithTrailer(Bytes runs, RleKind kind, uint32_t key = 0)
{
    // A nonzero key is added to the checksum as given, with no sign taken from the kind, so
    // callers pass keys already negated for the kinds that subtract; a zero key means the kind's
    // own trailer from RleTrailer.
    uint32_t trailer = key ? RleChecksum(0, runs.data(), runs.size()) + key : RleTrailer(RleChecksum(0, runs.data(), runs.size()), kind);
    // The trailer goes out low byte first, the order in which the tests read it back.
    for (int i = 0; i < 4; i++) runs.push_back(static_cast<uint8_t>(trailer >> (8 * i)));
    return runs;
}

Bytes Filled(size_t n, uint8_t b) { return Bytes(n, b); }

Bytes Counting(size_t n)
{
    Bytes bytes(n);
    for (size_t i = 0; i < n; i++) bytes[i] = static_cast<uint8_t>(i);
    return bytes;
}

Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

Bytes Decode(const Bytes& file, RleKind kind, size_t size, RleReadResult expected = RleReadResult::Ok)
{
    // The 0xEE fill marks bytes the decoder never wrote, so a caller comparing the result sees any
    // partial write; the block is returned whatever the result was.
    Bytes out(size, 0xEE);
    EXPECT_EQ(RleDecodeFromMemory(file.data(), file.size(), kind, out.data(), out.size()), expected);
    return out;
}

// The decoder alone, on runs too short to pass as a file; false when short.
bool DecodeRuns(Bytes runs, size_t size, Bytes& out)
{
    // The reader treats the channel's last four bytes as the trailer and never decodes them; no
    // checksum is verified here, so their value does not matter.
    runs.insert(runs.end(), 4, 0);  // stands for the trailer
    MemoryChannel memory = MemoryChannelForReading(runs.data(), runs.size());
    RleStream stream;
    out.assign(size, 0xEE);
    // Rewind must come before any read; either step failing, or the runs ending before size bytes,
    // gives false.
    return RleReadRewind(stream, MemoryChannelOpen(memory)) && RleReadBlock(stream, out.data(), size);
}

Bytes DecodeRuns(const Bytes& runs, size_t size)
{
    Bytes out;
    // For runs a test expects to decode whole.
    EXPECT_TRUE(DecodeRuns(runs, size, out));
    return out;
}

Bytes EncodeByteByByte(const Bytes& input) { return rle_reference::EncodeRuns(input); }

// Bytes that repeat the one before with the given chance in 256, else are
// drawn from the first alphabet values.
Bytes Stretch(size_t n, uint32_t seed, uint32_t repeatChance, uint32_t alphabet)
{
    Bytes bytes(n);
    for (size_t i = 0; i < n; i++) {
        // One linear congruential step per byte. The top byte compared with repeatChance gives the
        // chance in 256, so 0 never repeats and 250 almost always does, while bits 8 and up, taken
        // modulo alphabet, pick a fresh byte; the first byte never repeats.
        seed = seed * 1103515245u + 12345u;
        bytes[i] = i && (seed >> 24) < repeatChance ? bytes[i - 1] : uint8_t((seed >> 8) % alphabet);
    }
    return bytes;
}

// The benchmarks' park-like block: mostly zero, a third of varied bytes and short runs.
Bytes ParkLikeBlock()
{
    // Sized as a GameState; only the first third is filled and the rest stays zero.
    Bytes block(sizeof(GameState), 0);
    uint32_t x = 12345;
    for (size_t i = 0; i < block.size() / 3; i++) {
        x = x * 1103515245u + 12345u;
        // A top byte under 96 copies the byte before (for i of 0, block[0] itself, still zero);
        // otherwise the low byte of x>>16 is taken.
        block[i] = (x >> 24) < 96 ? block[i ? i - 1 : 0] : static_cast<uint8_t>(x >> 16);
    }
    return block;
}

bool Verify(const Bytes& file, RleKind kind)
{
    MemoryChannel memory = MemoryChannelForReading(file.data(), file.size());
    RleStream stream;
    // Checks the trailer only; nothing is decoded.
    return RleVerifyChecksum(stream, MemoryChannelOpen(memory), kind);
}

}  // namespace

TEST(RleStream, EncodesRuns)
{
    struct Case { Bytes input; Bytes encoded; };
    Bytes counting126 = Counting(126);
    // Repeats are written as 1 minus their count and literals as their count minus 1: two 0x41
    // give 0xFF, three give 0xFE, a literal pair 0x01. A literal that meets a pair gives up its
    // last byte to a repeat, as 41 42 42 shows. Runs stop at 125 bytes: 126 sevens become a repeat
    // of 125 (0x84) and a one-byte literal, and 126 counting bytes a 125-byte literal (0x7C) and
    // one more.
    const Case cases[] = {
        {{0x41, 0x41}, {0xFF, 0x41}},
        {{0x41, 0x42}, {0x01, 0x41, 0x42}},
        {{0x41, 0x41, 0x41, 0x42}, {0xFE, 0x41, 0x00, 0x42}},
        {{0x41, 0x42, 0x42}, {0x00, 0x41, 0xFF, 0x42}},
        {{0x41}, {0x00, 0x41}},
        {Filled(126, 7), {0x84, 7, 0x00, 7}},
        {counting126, Concat({{0x7C}, Bytes(counting126.begin(), counting126.begin() + 125), {0x00, 125}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input.size());
        EXPECT_EQ(EncodeRuns(c.input), c.encoded);
        // Each encoding also decodes back through the stream reader.
        EXPECT_EQ(DecodeRuns(c.encoded, c.input.size()), c.input);
    }
}

TEST(RleStream, DecoderTakesEveryControlValue)
{
    // The decoder takes more than the encoder writes: 0x80 repeats its byte 129 times, and 0x7F
    // carries a 128-byte literal.
    EXPECT_EQ(DecodeRuns({0x80, 0x41}, 129), Filled(129, 0x41));
    EXPECT_EQ(DecodeRuns(Concat({{0x7F}, Counting(128)}), 128), Counting(128));
    // Every control value in turn, in memory (whose fast path writes whole
    // 16-byte pieces) and through a stream.
    Bytes runs, expected;
    for (int c = 0; c < 256; c++) {
        runs.push_back(uint8_t(c));
        if (c < 0x80) {
            // Literal control c carries c+1 bytes, here c*7+i cut to a byte.
            for (int i = 0; i <= c; i++) runs.push_back(uint8_t(c * 7 + i));
            expected.insert(expected.end(), runs.end() - (c + 1), runs.end());
        } else {
            runs.push_back(uint8_t(c + 3));
            // Repeat control c yields 257-c copies: 0x80 gives 129 and 0xFF gives 2.
            expected.insert(expected.end(), 257 - c, uint8_t(c + 3));
        }
    }
    // The same runs are read in memory behind a saved-game trailer, then through the stream reader
    // without one.
    EXPECT_TRUE(Decode(WithTrailer(runs, RleKind::SavedGame), RleKind::SavedGame, expected.size()) == expected);
    EXPECT_TRUE(DecodeRuns(runs, expected.size()) == expected);
}

TEST(RleStream, TrailersByKind)
{
    // FF 41 sums to 0x39C8.
    struct Case { RleKind kind; uint32_t written; uint32_t alternativeKey; };
    // 0x39C8 plus 0x1A67C is 0x1E044, the trailer written for a saved game; scenarios and designs
    // subtract the key, 0x39C8 minus 0x1A67C wrapping to 0xFFFE934C. The alternative keys are
    // given already signed, since WithTrailer adds them as they stand.
    const Case cases[] = {
        {RleKind::SavedGame, 0x0001E044, 0x1A655},
        {RleKind::Scenario, 0xFFFE934C, uint32_t(-0x1A655)},
        {RleKind::Design, 0xFFFE934C, uint32_t(-0x1A650)},
    };
    const Bytes pair = {0x41, 0x41};
    const Bytes input = Counting(20);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        Bytes file(16);
        size_t size = 0;
        ASSERT_TRUE(RleEncodeToMemory(pair.data(), pair.size(), c.kind, file.data(), file.size(), &size));
        // Two run bytes and the four-byte trailer.
        ASSERT_EQ(size, 6u);
        EXPECT_EQ(file[2] | file[3] << 8 | file[4] << 16 | uint32_t{file[5]} << 24, c.written);

        Bytes written = WithTrailer(EncodeRuns(input), c.kind);
        EXPECT_EQ(Decode(written, c.kind, input.size()), input);
        // The reader accepts the kind's other key as well as the one it writes.
        EXPECT_EQ(Decode(WithTrailer(EncodeRuns(input), c.kind, c.alternativeKey), c.kind, input.size()), input);
    }
}

TEST(RleStream, ChecksumIsTheByteMachines)
{
    // Lengths on both sides of the wide paths' steps, from sums whose every
    // bit is set somewhere, and whole stretches summed in uneven pieces.
    const Bytes bytes = Stretch(5000, 7, 60, 256);
    const uint32_t sums[] = {0, 0xFFFFFFFFu, 0x9E3779B9u, 0x0000001Fu, 0xE0000000u};
    // Sums start one byte into the stretch, so the data never begins at the vector's own start.
    const size_t lengths[] = {0, 1, 8, 9, 10, 15, 16, 17, 18, 24, 31, 32, 33, 40, 47, 48, 49, 63, 64, 65, 100, 1024, 4999};
    for (uint32_t sum : sums) {
        for (size_t length : lengths) {
            SCOPED_TRACE(testing::Message() << std::hex << sum << std::dec << " over " << length);
            EXPECT_EQ(RleChecksum(sum, bytes.data() + 1, length), rle_reference::Checksum(sum, bytes.data() + 1, length));
        }
    }
    uint32_t sum = 0;
    // Pieces of 3, 16, 81, 155, 23 and onward, each sum carried into the next call, must give the
    // same sum as one pass over the whole stretch.
    for (size_t at = 0, piece = 3; at < bytes.size(); at += piece, piece = piece * 5 % 251 + 1)
        sum = RleChecksum(sum, bytes.data() + at, std::min(piece, bytes.size() - at));
    EXPECT_EQ(sum, rle_reference::Checksum(0, bytes.data(), bytes.size()));
}

TEST(RleStream, VerifyRejects)
{
    Bytes design = WithTrailer(EncodeRuns(Counting(20)), RleKind::Design);
    struct Case { const char* what; Bytes file; RleKind kind; };
    // Seven bytes fall under the eight-byte minimum; the two kind mix-ups fail because scenarios
    // subtract the key a saved game adds; a flipped bit in the runs changes the checksum.
    const Case cases[] = {
        {"7 bytes", Bytes(7, 0), RleKind::SavedGame},
        {"13-byte design", Bytes(design.begin() + 8, design.end()), RleKind::Design},
        {"scenario read as a saved game", WithTrailer(EncodeRuns(Counting(10)), RleKind::Scenario), RleKind::SavedGame},
        {"saved game read as a scenario", WithTrailer(EncodeRuns(Counting(10)), RleKind::SavedGame), RleKind::Scenario},
        {"changed byte", [] { Bytes b = WithTrailer(EncodeRuns(Counting(10)), RleKind::SavedGame); b[3] ^= 1; return b; }(),
         RleKind::SavedGame},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(Verify(c.file, c.kind));
    }
    MemoryChannel memory = MemoryChannelForReading(design.data(), design.size());
    RleStream stream;
    EXPECT_TRUE(RleVerifyDesignChecksum(stream, MemoryChannelOpen(memory)));
    // Verifying a design reads the channel through to the end of the file.
    EXPECT_EQ(memory.position, design.size());
}

TEST(RleStream, ShortDataFailsTheDecode)
{
    // Good trailers over runs that end before the bytes asked for: the
    // decoder must stop at the trailer, not read it or stale buffer bytes.
    struct Case { const char* what; Bytes runs; size_t want; };
    Bytes bigLiteral = EncodeRuns(Counting(3000));
    // DecodeRuns appends four zero bytes to each of these, which would otherwise supply what is
    // missing: the rest of the cut literal, or the repeat's byte.
    const Case cases[] = {
        {"repeat too short", {0xFF, 0x41}, 3},
        {"literal cut", {0x04, 1, 2, 3}, 5},
        {"repeat byte missing", {0x00, 1, 0xFE}, 4},
        {"no runs", {}, 1},
        {"cut after a full buffer", Bytes(bigLiteral.begin(), bigLiteral.begin() + 2000), 3000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes out;
        EXPECT_FALSE(DecodeRuns(c.runs, c.want, out));
    }
    // Through the whole-buffer helper, with a good trailer over the cut runs.
    Decode(WithTrailer(Bytes(bigLiteral.begin(), bigLiteral.begin() + 2000), RleKind::SavedGame), RleKind::SavedGame,
           3000, RleReadResult::DataShort);
}

TEST(RleStream, HostileFilesAreRefusedUnwritten)
{
    // Each decoded into a heap block of exactly its size, so that a sanitizer
    // sees any byte written past it; a refused file leaves the block as it was.
    struct Case { const char* what; Bytes file; RleKind kind; size_t block; RleReadResult expected; };
    // 0x80 0x41 makes 129 bytes and 0x7E with 127 bytes another 127, 256 in all.
    const Bytes overflow = Concat({{0x80, 0x41, 0x7E}, Counting(127)});
    Bytes wrongTrailer = WithTrailer(overflow, RleKind::SavedGame);
    // Flips one bit in the trailer's top byte.
    wrongTrailer.back() ^= 0x40;
    // Traced counts: a 128-byte block cannot hold the 129-byte repeat; 128 plus 129 is one past
    // 256; three 129-byte repeats make 387 against 386; 6 literal bytes and a 0xC0 repeat of 65
    // pass 60. A 0x7F literal with only 50 bytes, a repeat control with no byte, and 4 bytes
    // against 5 are short. The 9-byte design runs with trailer make 13 bytes, under the design
    // minimum of 14, so the file fails as a bad checksum. In the kind mix-up the 256 bytes would
    // fit, so only the trailer refuses it.
    const Case cases[] = {
        {"0x80 repeat at the block's end", WithTrailer(overflow, RleKind::SavedGame), RleKind::SavedGame, 128,
         RleReadResult::DataLong},
        {"0x80 repeat one byte past the block", WithTrailer(Concat({{0x7F}, Counting(128), {0x80, 9}}), RleKind::SavedGame),
         RleKind::SavedGame, 256, RleReadResult::DataLong},
        {"0x80 repeats, the block one short", WithTrailer(Concat({Bytes{0x80, 1}, {0x80, 2}, {0x80, 3}}), RleKind::Scenario),
         RleKind::Scenario, 3 * 129 - 1, RleReadResult::DataLong},
        {"literal past the end", WithTrailer(Concat({{0x7F}, Counting(128)}), RleKind::SavedGame), RleKind::SavedGame, 100,
         RleReadResult::DataLong},
        {"repeat past the end", WithTrailer(Concat({{0x05}, Counting(6), {0xC0, 7}}), RleKind::SavedGame), RleKind::SavedGame,
         60, RleReadResult::DataLong},
        {"runs go on after the block is full", WithTrailer({0xFF, 0x41, 0x00, 0x42}, RleKind::SavedGame), RleKind::SavedGame,
         2, RleReadResult::DataLong},
        {"literal longer than the file", WithTrailer(Concat({{0x7F}, Counting(50)}), RleKind::SavedGame), RleKind::SavedGame,
         128, RleReadResult::DataShort},
        {"repeat without its byte", WithTrailer({0x01, 0x41, 0x42, 0xFF}, RleKind::SavedGame), RleKind::SavedGame, 4,
         RleReadResult::DataShort},
        {"runs stop short of the block", WithTrailer({0xFF, 0x41, 0xFF, 0x41}, RleKind::SavedGame), RleKind::SavedGame, 5,
         RleReadResult::DataShort},
        {"wrong checksum over runs that would overflow", wrongTrailer, RleKind::SavedGame, 128, RleReadResult::BadChecksum},
        {"trailer of another kind", WithTrailer(overflow, RleKind::Scenario), RleKind::SavedGame, 256,
         RleReadResult::BadChecksum},
        {"empty file", {}, RleKind::SavedGame, 16, RleReadResult::BadChecksum},
        {"only a trailer", WithTrailer({}, RleKind::Scenario), RleKind::Scenario, 16, RleReadResult::BadChecksum},
        {"design shorter than its minimum", WithTrailer(Concat({{0x07}, Counting(8)}), RleKind::Design), RleKind::Design,
         8, RleReadResult::BadChecksum},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A heap block exactly c.block long, filled with 0xEE.
        const std::unique_ptr<uint8_t[]> block(new uint8_t[c.block]);
        std::memset(block.get(), 0xEE, c.block);
        EXPECT_EQ(RleDecodeFromMemory(c.file.data(), c.file.size(), c.kind, block.get(), c.block), c.expected);
        // Every case here fails, so every byte must still be 0xEE.
        EXPECT_TRUE(std::all_of(block.get(), block.get() + c.block, [](uint8_t b) { return b == 0xEE; }));
    }
}

TEST(RleStream, WriterReportsAFullChannel)
{
    Bytes input = Counting(3000);
    Bytes out(2000);
    size_t size = 0;
    // 3000 distinct bytes take 24 literals of 125, each with one control byte, 3024 run bytes
    // before the trailer, well past 2000; size then reports the channel filled to its end.
    EXPECT_FALSE(RleEncodeToMemory(input.data(), input.size(), RleKind::SavedGame, out.data(), out.size(), &size));
    EXPECT_EQ(size, out.size());
}

TEST(RleStream, WorstCaseFitsTheBound)
{
    // One-byte literals between two-byte repeats cost the most.
    Bytes input;
    // Each triple encodes as a one-byte literal (2 bytes) and a two-byte repeat (2 bytes), 4 bytes
    // for every 3: 12000 run bytes plus the trailer for 9000 input, which RleEncodedSizeMax must
    // cover.
    for (int i = 0; i < 3000; i++) input.insert(input.end(), {uint8_t(i), uint8_t(i + 100), uint8_t(i + 100)});
    Bytes out(RleEncodedSizeMax(input.size()));
    size_t size = 0;
    ASSERT_TRUE(RleEncodeToMemory(input.data(), input.size(), RleKind::SavedGame, out.data(), out.size(), &size));
    out.resize(size);
    EXPECT_EQ(Decode(out, RleKind::SavedGame, input.size()), input);
}

TEST(RleStream, BlocksInPiecesMakeOneStream)
{
    // Runs cross block and buffer boundaries both ways.
    Bytes input;
    // Every third group of seven indices takes i, varied bytes, and the rest take i/50, runs of up
    // to 50 equal bytes broken by those groups.
    for (int i = 0; i < 5000; i++) input.push_back(static_cast<uint8_t>((i / 7) % 3 == 0 ? i : i / 50));
    Bytes file(RleEncodedSizeMax(input.size()));
    MemoryChannel out = MemoryChannelForWriting(file.data(), file.size());
    RleStream stream;
    RleWriteBegin(stream, MemoryChannelOpen(out));
    // Pieces of 1, 4, 13, 40, 121, 364, 72 and onward, all fed to the one stream.
    for (size_t at = 0, piece = 1; at < input.size(); at += piece, piece = piece * 3 % 1021 + 1)
        RleWriteBlock(stream, input.data() + at, std::min(piece, input.size() - at));
    RleWriteFinish(stream);
    // The trailer is written after RleWriteFinish, the same order as WithTrailer: runs, then
    // trailer.
    RleWriteChecksum(stream, RleKind::Scenario);
    ASSERT_FALSE(stream.writeError);
    file.resize(out.size);
    EXPECT_EQ(file, WithTrailer(EncodeRuns(input), RleKind::Scenario));

    MemoryChannel in = MemoryChannelForReading(file.data(), file.size());
    ByteChannel channel = MemoryChannelOpen(in);
    // Verifying reads the channel, so RleReadRewind must follow it before any block is read.
    ASSERT_TRUE(RleVerifyChecksum(stream, channel, RleKind::Scenario));
    ASSERT_TRUE(RleReadRewind(stream, channel));
    Bytes back(input.size());
    for (size_t at = 0, piece = 2; at < back.size(); at += piece, piece = piece * 5 % 997 + 1)
        ASSERT_TRUE(RleReadBlock(stream, back.data() + at, std::min(piece, back.size() - at)));
    EXPECT_EQ(back, input);
    uint8_t extra;
    // The runs are all consumed, so one more byte fails.
    EXPECT_FALSE(RleReadBlock(stream, &extra, 1));
}

TEST(RleStream, AllZeroGameStateRoundTrips)
{
    auto zero = std::make_unique<GameState>();
    std::memset(zero.get(), 0, sizeof(GameState));
    Bytes file(RleEncodedSizeMax(sizeof(GameState)));
    size_t size = 0;
    ASSERT_TRUE(RleEncodeToMemory(zero.get(), sizeof(GameState), RleKind::SavedGame, file.data(), file.size(), &size));
    file.resize(size);
    // Each repeat of 125 zeros costs two bytes, about one in 62, under the one in 50 required.
    EXPECT_LT(size, sizeof(GameState) / 50);

    auto back = std::make_unique<GameState>();
    // The 0xA5 fill makes any byte the decoder skips show in the comparison.
    std::memset(back.get(), 0xA5, sizeof(GameState));
    ASSERT_EQ(RleDecodeFromMemory(file.data(), file.size(), RleKind::SavedGame, back.get(), sizeof(GameState)),
              RleReadResult::Ok);
    EXPECT_EQ(std::memcmp(back.get(), zero.get(), sizeof(GameState)), 0);
}

TEST(RleStream, EncoderWritesWhatTheByteMachineWrites)
{
    // Literals and runs on both sides of the 125-byte limit, a pair just at
    // the limit, and stretches of every texture, whole and in pieces.
    Bytes distinct125 = Counting(125);
    struct Case { const char* what; Bytes input; };
    // In "pair at the limit" the lone 124 matches the last byte of a full 125-byte literal; the
    // reference encoder closes a full literal before it looks for a pair, so the 124 starts a new
    // literal instead of a repeat.
    const Case cases[] = {
        {"runs about the limit", Concat({Filled(124, 1), Filled(125, 2), Filled(126, 3), Filled(250, 4), Filled(251, 5),
                                         Filled(2, 6), Filled(1, 7), Filled(300, 0)})},
        {"literals about the limit", Concat({Counting(124), Filled(3, 9), Counting(125), Counting(126), Counting(251),
                                             Counting(250), Filled(1, 0)})},
        {"pair at the limit", Concat({distinct125, {124}, Counting(40), distinct125, {124, 124}, Counting(300)})},
        {"pair after a full literal", Concat({Counting(124), {123}, Counting(200), Filled(2, 0)})},
        {"choppy", Stretch(20000, 1, 96, 256)},
        {"choppy few values", Stretch(20000, 2, 40, 3)},
        {"two values", Stretch(20000, 3, 0, 2)},
        {"long runs", Stretch(20000, 4, 250, 256)},
        {"varied", Stretch(20000, 5, 0, 256)},
        {"runs and literals about the searches' words", [] {
             Bytes all;
             // For each n, a counting literal, a repeat of n+1, a repeat of n and a single zero,
             // which pairs with the 0 that opens the next counting literal.
             for (size_t n : {15, 16, 17, 31, 32, 33, 55, 56, 57, 58, 63, 64, 65, 111, 112, 113, 114, 123, 124})
                 all = Concat({all, Counting(n), Filled(n + 1, uint8_t(200 + n % 7)), Filled(n, uint8_t(n)), {0}});
             return all;
         }()},
        {"a stretch of one byte that fills the stream's buffer", Concat({Counting(50), Filled(70000, 0), Counting(9)})},
        {"runs across the encoder's pieces", [] {
             Bytes all;
             // Stretches of 8100 to 8300 bytes in steps of 13, each followed by a 250-byte repeat
             // and a counting literal.
             for (size_t at = 8100; at < 8300; at += 13)
                 all = Concat({all, Stretch(at, uint32_t(at), 96, 256), Filled(250, 7), Counting(200)});
             return all;
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The reference encoder's bytes are the expectation for every writer below.
        const Bytes expected = EncodeByteByByte(c.input);
        EXPECT_EQ(EncodeRuns(c.input), expected);
        Bytes file(RleEncodedSizeMax(c.input.size()));
        MemoryChannel out = MemoryChannelForWriting(file.data(), file.size());
        RleStream stream;
        RleWriteBegin(stream, MemoryChannelOpen(out));
        // Pieces of 1, 8, 57, 400, 256 and onward.
        for (size_t at = 0, piece = 1; at < c.input.size(); at += piece, piece = piece * 7 % 509 + 1)
            RleWriteBlock(stream, c.input.data() + at, std::min(piece, c.input.size() - at));
        RleWriteFinish(stream);
        file.resize(out.size);
        EXPECT_EQ(file, expected);
        // And in one piece, which fills the stream's buffer within runs.
        Bytes onePiece(RleEncodedSizeMax(c.input.size()));
        MemoryChannel outWhole = MemoryChannelForWriting(onePiece.data(), onePiece.size());
        // The same stream is begun again after its finish, on a new channel.
        RleWriteBegin(stream, MemoryChannelOpen(outWhole));
        RleWriteBlock(stream, c.input.data(), c.input.size());
        RleWriteFinish(stream);
        onePiece.resize(outWhole.size);
        EXPECT_EQ(onePiece, expected);
        EXPECT_EQ(DecodeRuns(expected, c.input.size()), c.input);
        // Behind a saved-game trailer the in-memory reader also gives the input back.
        EXPECT_EQ(Decode(WithTrailer(expected, RleKind::SavedGame), RleKind::SavedGame, c.input.size()), c.input);
        // Straight into memory, in pieces larger than the stream's buffer.
        Bytes whole(RleEncodedSizeMax(c.input.size()));
        size_t size = 0;
        // RleEncodeToMemory must append exactly the trailer that WithTrailer builds.
        ASSERT_TRUE(RleEncodeToMemory(c.input.data(), c.input.size(), RleKind::SavedGame, whole.data(), whole.size(), &size));
        whole.resize(size);
        EXPECT_EQ(whole, WithTrailer(expected, RleKind::SavedGame));
    }
}

TEST(RleStream, ParkLikeBlockEncodesAsRecorded)
{
    // Recorded from the byte-at-a-time encoder.
    const Bytes block = ParkLikeBlock();
    Bytes file(RleEncodedSizeMax(block.size()));
    size_t size = 0;
    ASSERT_TRUE(RleEncodeToMemory(block.data(), block.size(), RleKind::SavedGame, file.data(), file.size(), &size));
    file.resize(size);
    // A 64-bit FNV-1a hash of the file, checked with its size against the recorded values.
    uint64_t h = 1469598103934665603ull;
    for (uint8_t b : file) h = (h ^ b) * 1099511628211ull;
    EXPECT_EQ(size, 712492u);
    EXPECT_EQ(h, 0xab2bd200da1844e9ull);
    // It also matches the reference saved-game encoder, which adds 0x1A67C to the checksum.
    EXPECT_TRUE(file == rle_reference::EncodeSavedGame(block));
    EXPECT_TRUE(Decode(file, RleKind::SavedGame, block.size()) == block);
}

namespace {

// Random runs of every control value, each with the bytes it needs.
Bytes RandomRuns(std::mt19937& random, size_t runs)
{
    Bytes out;
    for (size_t r = 0; r < runs; r++) {
        // A draw whose low two bits are zero takes any control from bits 8 and up; otherwise the
        // control keeps the draw's bit 7 and adds 0 to 3, giving literals of 1 to 4 bytes or
        // repeats of 126 to 129.
        const uint32_t draw = random();
        // Mostly short runs, as a park's, and some of each extreme.
        uint8_t c = static_cast<uint8_t>(draw % 4 == 0 ? draw >> 8 : (draw & 0x80) | (draw >> 8) % 4);
        // Draws of 1 modulo 16 override the control chosen above.
        if (draw % 16 == 1) c = draw & 1 ? 0x80 : 0x7F;
        out.push_back(c);
        // Literal control c needs c+1 data bytes; a repeat needs one.
        const size_t data = c < 0x80 ? c + 1u : 1u;
        // Data bytes run from 0 to 4, so neighbouring runs often hold equal bytes.
        for (size_t i = 0; i < data; i++) out.push_back(static_cast<uint8_t>(random() % 5));
    }
    return out;
}

}  // namespace

TEST(RleStream, ReaderAgreesWithTheDescribedDecoder)
{
    // Generated streams, whole and damaged, under good and bad trailers of
    // every kind, read into blocks of exactly the size they make and near
    // it: the in-memory reader takes a block exactly when the described
    // decoder does, with the same bytes, and the stream reader gives the same
    // bytes wherever the runs fill the block.
    std::mt19937 random(4711);
    for (int round = 0; round < 3000; round++) {
        Bytes runs = RandomRuns(random, 1 + random() % 40);
        // The reference decode of the undamaged runs, behind a saved-game trailer and with a block
        // size it never reaches, counts the bytes they make (zero when the file is under the
        // eight-byte minimum); the sizes tried below centre on it.
        const size_t made = rle_reference::Decode(WithTrailer(runs, RleKind::SavedGame), 0, SIZE_MAX / 2).block.size();
        // One of six changes: none, a cut anywhere, one byte replaced, a trailing repeat control
        // without its byte, more runs, or a random stretch in place of the runs.
        switch (random() % 6) {
        case 0: break;
        case 1: runs.resize(random() % (runs.size() + 1)); break;  // cut anywhere
        // Runs hold at least one control and its byte here, so the modulo never divides by zero.
        case 2: runs[random() % runs.size()] = static_cast<uint8_t>(random()); break;
        case 3: runs.push_back(static_cast<uint8_t>(0x80 | random())); break;  // a lone repeat control
        case 4: {
            const Bytes more = RandomRuns(random, 1 + random() % 3);
            runs.insert(runs.end(), more.begin(), more.end());
            break;
        }
        case 5: runs = Stretch(random() % 300, static_cast<uint32_t>(random()), 40, 256); break;
        }
        const RleKind kind = static_cast<RleKind>(random() % 3);
        Bytes file = WithTrailer(runs, kind);
        // One file in five gets one byte, in the runs or the trailer, changed by a nonzero xor.
        if (random() % 5 == 0) file[random() % file.size()] ^= static_cast<uint8_t>(1 + random() % 255);
        // Exact, one over, one under (held at zero), 129 under (or half when made is 129 or less),
        // and a random size below 400.
        const size_t sizes[] = {made, made + 1, made - (made > 0), made > 129 ? made - 129 : made / 2,
                                static_cast<size_t>(random() % 400)};
        for (size_t size : sizes) {
            SCOPED_TRACE(testing::Message() << "round " << round << ", block " << size);
            const rle_reference::Decoded expected = rle_reference::Decode(file, static_cast<int>(kind), size);
            Bytes block(size, 0xEE);
            const RleReadResult result = RleDecodeFromMemory(file.data(), file.size(), kind, block.data(), size);
            // The in-memory reader is held to the reference: Ok exactly when it accepts,
            // BadChecksum exactly when its trailer check fails.
            ASSERT_EQ(result == RleReadResult::Ok, expected.accepted);
            ASSERT_EQ(result == RleReadResult::BadChecksum, !expected.verified);
            if (expected.accepted) {
                ASSERT_TRUE(block == expected.block);
            } else {
                // Any refusal leaves the block untouched.
                ASSERT_TRUE(block == Bytes(size, 0xEE));
            }
            // The stream reader is compared only where the trailer passed.
            if (!expected.verified) continue;
            MemoryChannel memory = MemoryChannelForReading(file.data(), file.size());
            RleStream stream;
            Bytes streamed(size, 0xEE);
            // The stream reader needs only size bytes from the runs, not that they end with the
            // block, so it is held to filled rather than accepted.
            ASSERT_EQ(RleReadRewind(stream, MemoryChannelOpen(memory)) && RleReadBlock(stream, streamed.data(), size),
                      expected.filled);
            if (expected.filled) {
                ASSERT_TRUE(streamed == expected.block);
            }
        }
    }
}
