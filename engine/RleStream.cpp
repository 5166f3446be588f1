// Run-length encoding and decoding through buffered channels, with the checksum trailers.
#include "engine/RleStream.h"
#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

enum EncoderState : uint8_t { EncoderIdle, EncoderOne, EncoderRepeat, EncoderLiteral };
enum DecoderState : uint8_t { DecoderIdle, DecoderLiteral, DecoderRepeat };

constexpr uint32_t TrailerKey = 0x1A67C;

struct TrailerRule {
    int32_t sign;           // +1 adds the key, -1 subtracts it
    uint32_t acceptedKey;   // the other key readers take
    int64_t minimumSize;
};
constexpr TrailerRule TrailerRules[3] = {
    {+1, 0x1A655, 8},
    {-1, 0x1A655, 8},
    {-1, 0x1A650, 14},
};

uint32_t ApplyKey(uint32_t sum, int32_t sign, uint32_t key) { return sign > 0 ? sum + key : sum - key; }

bool TrailerAccepted(uint32_t sum, const uint8_t* bytes, RleKind kind)
{
    const TrailerRule& rule = TrailerRules[static_cast<int>(kind)];
    const uint32_t trailer = bytes[0] | bytes[1] << 8 | bytes[2] << 16 | uint32_t{bytes[3]} << 24;
    return trailer == ApplyKey(sum, rule.sign, TrailerKey) || trailer == ApplyKey(sum, rule.sign, rule.acceptedKey);
}

// Word-wide helpers for the encoder's searches and the decoder's copies.
inline uint64_t Load64(const uint8_t* p)
{
    uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
}
[[maybe_unused]] constexpr uint64_t EveryByte = 0x0101010101010101ull;  // the word forms, where SSE2 is missing
// Room the fast encoder leaves before the end of its input: a long
// literal's search and the run after it look up to 251 bytes on, 64 at a
// time.
constexpr size_t EncodeMargin = 272;
// The most the fast encoder writes in one step, with its literals' copies in
// 16 or 64 bytes: the units of 64 bytes (a 4-byte unit for every 3), or one
// long literal and the run after it.
constexpr size_t EncodeUnitRoom = 160;

[[maybe_unused]] inline uint64_t LoadLittle64(const uint8_t* p)
{
    uint64_t v = Load64(p);
    if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap64(v);
    return v;
}

// Bit k set when in[k] equals in[k - 1], for k in [0, 16).
inline uint32_t EqualNeighbours16(const uint8_t* in)
{
#if defined(__SSE2__)
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in - 1));
    return static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(a, b)));
#else
    // 0x80 in the equal bytes, gathered to one bit a byte by a multiply.
    const auto zeroBytes = [](uint64_t x) {
        constexpr uint64_t low7 = 0x7F7F7F7F7F7F7F7Full;
        return ~(((x & low7) + low7) | x | low7);
    };
    constexpr uint64_t gather = 0x0102040810204080ull;
    const uint64_t lo = zeroBytes(LoadLittle64(in) ^ LoadLittle64(in - 1)) >> 7;
    const uint64_t hi = zeroBytes(LoadLittle64(in + 8) ^ LoadLittle64(in + 7)) >> 7;
    return static_cast<uint32_t>((lo * gather) >> 56 | ((hi * gather) >> 56) << 8);
#endif
}

// Bit b set when in[b + 1] equals in[b], for b in [0, 64).
inline uint64_t EqualNeighbours64(const uint8_t* in)
{
    return uint64_t{EqualNeighbours16(in + 1)} | uint64_t{EqualNeighbours16(in + 17)} << 16 |
           uint64_t{EqualNeighbours16(in + 33)} << 32 | uint64_t{EqualNeighbours16(in + 49)} << 48;
}

// True when the 128 bytes from in[0] all are b.
inline bool Same128(const uint8_t* in, uint8_t b)
{
#if defined(__SSE2__)
    const __m128i same = _mm_set1_epi8(static_cast<char>(b));
    __m128i all = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in)), same);
    for (int g = 1; g < 8; g++)
        all = _mm_and_si128(all, _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 16 * g)), same));
    return _mm_movemask_epi8(all) == 0xFFFF;
#else
    uint64_t differ = 0;
    for (int g = 0; g < 16; g++) differ |= Load64(in + 8 * g) ^ b * EveryByte;
    return differ == 0;
#endif
}

// How many bytes from in[0] on have a neighbour after them that differs
// (want false) or equals them (want true), up to limit.
template <bool want>
inline size_t NeighboursLike(const uint8_t* in, size_t limit)
{
    for (size_t count = 0; count < limit; count += 64) {
        const uint64_t w = want ? ~EqualNeighbours64(in + count) : EqualNeighbours64(in + count);
        if (w != 0) return std::min(count + static_cast<size_t>(std::countr_zero(w)), limit);
    }
    return limit;
}

uint32_t ChecksumBytewise(uint32_t sum, const uint8_t* bytes, size_t count)
{
    for (size_t i = 0; i < count; i++) {
        sum = (sum & 0xFFFFFF00u) | ((sum + bytes[i]) & 0xFFu);
        sum = std::rotl(sum, 3);
    }
    return sum;
}

// Byte j lands in the low byte of the sum as v[j] = 8 v[j-1] + c[j] (mod
// 256), with c[j] = bytes[j] + (the top three bits of v[j-9]): the three bits
// the rotations bring back. As 8^3 = 0 mod 256, v[j] = c[j] + 8 c[j-1] +
// 64 c[j-2]: no chain from one byte to the next, only from nine back. All of
// it is mod 256, so bytes, which spare the masks. Nine bytes at a time, so
// that the encoder can carry the sum along from one piece to the next.
struct ChecksumChain {
    uint8_t top[9];  // the top bits of v[j - 9] for the next j with j % 9 == m
    uint8_t c1;      // c[j-1]
    uint8_t t;       // c[j-1] + 8 c[j-2]
    uint8_t v;
};

// From a sum, where the windows before the first byte left the top bits.
inline ChecksumChain ChecksumChainBegin(uint32_t sum)
{
    ChecksumChain k;
    for (int m = 0; m < 9; m++) k.top[m] = static_cast<uint8_t>(std::rotr(sum, (3 * (8 - m) + 8) & 31) & 7);
    k.c1 = static_cast<uint8_t>(sum >> 3);  // stands for c[-1]
    k.t = k.c1;
    k.v = 0;
    return k;
}

// One byte of the chain, in locals top, c1, t and v.
#define RLE_CHECKSUM_STEP(m)                                           \
    {                                                                  \
        const uint8_t c = static_cast<uint8_t>(bytes[j + m] + top[m]); \
        v = static_cast<uint8_t>(c + 8 * t);                           \
        t = static_cast<uint8_t>(c + 8 * c1);                          \
        c1 = c;                                                        \
        top[m] = static_cast<uint8_t>(v >> 5);                         \
    }
#define RLE_CHECKSUM_NINE                                                                                   \
    RLE_CHECKSUM_STEP(0) RLE_CHECKSUM_STEP(1) RLE_CHECKSUM_STEP(2) RLE_CHECKSUM_STEP(3) RLE_CHECKSUM_STEP(4) \
    RLE_CHECKSUM_STEP(5) RLE_CHECKSUM_STEP(6) RLE_CHECKSUM_STEP(7) RLE_CHECKSUM_STEP(8)

// The whole nines from done (a multiple of nine) to count, in registers;
// the bytes summed.
inline size_t ChecksumChainRun(ChecksumChain& k, const uint8_t* bytes, size_t done, size_t count)
{
    uint8_t top[9], c1 = k.c1, t = k.t, v = k.v;
    std::memcpy(top, k.top, sizeof top);
    size_t j = done;
    for (; j + 9 <= count; j += 9) {
        RLE_CHECKSUM_NINE
    }
    std::memcpy(k.top, top, sizeof top);
    k.c1 = c1;
    k.t = t;
    k.v = v;
    return j;
}

// The bytes from done (a multiple of nine) to count, and the sum of all
// count bytes (at least nine) again: the last window whole, the eight
// before by their top bits.
inline uint32_t ChecksumChainEnd(ChecksumChain k, const uint8_t* bytes, size_t done, size_t count)
{
    const size_t j = ChecksumChainRun(k, bytes, done, count);
    uint8_t top[9], c1 = k.c1, t = k.t, v = k.v;
    std::memcpy(top, k.top, sizeof top);
    for (size_t m = 0; j + m < count; m++) RLE_CHECKSUM_STEP(m)
    uint32_t out = uint32_t{v} << 3;
    for (size_t m = 1; m <= 8; m++) out |= uint32_t{top[(count - 1 - m) % 9]} << ((3 * m + 8) & 31);
    return out;
}
#undef RLE_CHECKSUM_NINE
#undef RLE_CHECKSUM_STEP

// The sum of a whole stream from zero, summed nine bytes every few runs
// beside the decoder: its chain and the decoder's wait on different things,
// so the two overlap.
#if defined(__SSE2__)
// The chain nine bytes at a time in the first nine lanes of vectors, with
// v[j] = B[j] + A[j]: B[j] = b[j] + 8 b[j-1] + 64 b[j-2] from the bytes
// alone, A[j] = a[j-9] + 8 a[j-10] + 64 a[j-11] from the top bits a of the
// nine before. Few instructions, in the vector units, so that they fit
// beside the decoder's.
struct ChecksumAlong {
    __m128i v;    // v of the last nine bytes
    __m128i a8;   // 8 a and 64 a (a's low two bits) of the nine before
    __m128i a64;  // them; lanes 9-15 clear
    const uint8_t* bytes;
    size_t count;
    const uint8_t* at;    // two before the bytes not yet summed (a multiple
                          // of nine on); null when count < 16
    const uint8_t* last;  // the last at from which 16 bytes can be read
};

// Masks of the first nine lanes, and of all.
template <uint8_t Value, int Lanes>
struct LaneMask {
    alignas(16) static constexpr uint8_t bytes[16] = {
        Lanes > 0 ? Value : 0,  Lanes > 1 ? Value : 0,  Lanes > 2 ? Value : 0,  Lanes > 3 ? Value : 0,
        Lanes > 4 ? Value : 0,  Lanes > 5 ? Value : 0,  Lanes > 6 ? Value : 0,  Lanes > 7 ? Value : 0,
        Lanes > 8 ? Value : 0,  Lanes > 9 ? Value : 0,  Lanes > 10 ? Value : 0, Lanes > 11 ? Value : 0,
        Lanes > 12 ? Value : 0, Lanes > 13 ? Value : 0, Lanes > 14 ? Value : 0, Lanes > 15 ? Value : 0};
    static __m128i Get() { return _mm_load_si128(reinterpret_cast<const __m128i*>(bytes)); }
};

// Nine bytes, given as the 16 from two before them.
[[gnu::always_inline]] inline void ChecksumAlongNine(ChecksumAlong& s, __m128i l)
{
    const __m128i mc0 = LaneMask<0xC0, 9>::Get();
    const __m128i b = _mm_add_epi8(
        _mm_add_epi8(_mm_srli_si128(l, 2), _mm_srli_si128(_mm_and_si128(_mm_slli_epi16(l, 3), LaneMask<0xF8, 16>::Get()), 1)),
        _mm_and_si128(_mm_slli_epi16(l, 6), mc0));
    const __m128i old = _mm_add_epi8(_mm_srli_si128(s.a8, 8), _mm_srli_si128(s.a64, 7));
    const __m128i a = _mm_and_si128(_mm_srli_epi16(s.v, 5), LaneMask<0x07, 9>::Get());
    const __m128i a8 = _mm_and_si128(_mm_srli_epi16(s.v, 2), LaneMask<0x38, 9>::Get());
    const __m128i a64 = _mm_and_si128(_mm_slli_epi16(s.v, 1), mc0);
    s.v = _mm_add_epi8(_mm_add_epi8(a, _mm_slli_si128(a8, 1)), _mm_add_epi8(_mm_slli_si128(a64, 2), _mm_add_epi8(b, old)));
    s.a8 = a8;
    s.a64 = a64;
}

[[gnu::always_inline]] inline ChecksumAlong ChecksumAlongBegin(const uint8_t* bytes, size_t count)
{
    ChecksumAlong s;
    s.v = s.a8 = s.a64 = _mm_setzero_si128();  // the sum zero: no bits before the first byte
    s.bytes = bytes;
    s.count = count;
    s.at = nullptr;
    s.last = nullptr;
    if (count >= 16) {
        uint8_t first[16] = {};
        std::memcpy(first + 2, bytes, 14);
        ChecksumAlongNine(s, _mm_loadu_si128(reinterpret_cast<const __m128i*>(first)));
        s.at = bytes + 7;
        s.last = bytes + count - 16;
    }
    return s;
}

// Nine bytes on, where they can be read.
[[gnu::always_inline]] inline void ChecksumAlongStepUnchecked(ChecksumAlong& s)
{
    ChecksumAlongNine(s, _mm_loadu_si128(reinterpret_cast<const __m128i*>(s.at)));
    s.at += 9;
}

[[gnu::always_inline]] inline void ChecksumAlongStep(ChecksumAlong& s)
{
    if (s.at && s.at <= s.last) ChecksumAlongStepUnchecked(s);
}

// How many pairs of unchecked steps can be taken.
inline size_t ChecksumAlongPairs(const ChecksumAlong& s)
{
    return s.at && s.at <= s.last ? static_cast<size_t>(s.last - s.at) / 18 : 0;
}

// The rest, and the sum of all count bytes.
[[gnu::always_inline]] inline uint32_t ChecksumAlongEnd(ChecksumAlong& s)
{
    if (!s.at) return RleChecksum(0, s.bytes, s.count);
    while (s.at <= s.last) ChecksumAlongStepUnchecked(s);
    const size_t j = static_cast<size_t>(s.at - s.bytes) + 2;
    // Back to the byte chain at j.
    alignas(16) uint8_t v[16], a8[16];
    _mm_store_si128(reinterpret_cast<__m128i*>(v), s.v);
    _mm_store_si128(reinterpret_cast<__m128i*>(a8), s.a8);
    ChecksumChain k;
    for (int m = 0; m < 9; m++) k.top[m] = static_cast<uint8_t>(v[m] >> 5);
    const uint8_t c1 = static_cast<uint8_t>(s.bytes[j - 1] + (a8[8] >> 3));
    const uint8_t c2 = static_cast<uint8_t>(s.bytes[j - 2] + (a8[7] >> 3));
    k.c1 = c1;
    k.t = static_cast<uint8_t>(c1 + 8 * c2);
    k.v = v[8];
    return ChecksumChainEnd(k, s.bytes, j, s.count);
}
#else
struct ChecksumAlong {
    const uint8_t* bytes;
    size_t count;
};
inline ChecksumAlong ChecksumAlongBegin(const uint8_t* bytes, size_t count) { return {bytes, count}; }
inline void ChecksumAlongStep(ChecksumAlong&) {}
inline void ChecksumAlongStepUnchecked(ChecksumAlong&) {}
inline size_t ChecksumAlongPairs(const ChecksumAlong&) { return 0; }
inline uint32_t ChecksumAlongEnd(ChecksumAlong& s) { return RleChecksum(0, s.bytes, s.count); }
#endif

// The encoder works through a block in pieces of this many bytes, so that
// what it wrote is summed while it is still in the nearest cache.
constexpr size_t EncodePiece = 16384;

// Encodes from in[i], the encoder idle there, while EncodeMargin bytes are
// left and out has not passed outLimit; the encoder is idle again where it
// stops. Writes what the byte machine below writes: a literal up to the
// first byte equal to the one before it (at most 125), then that pair's run
// (at most 125). In the mask of which of 64 bytes equal the one after them,
// each run is a stretch of set bits and the literal before it the clear
// bits before that: the units that end within the mask are found with no
// chain from one to the next; a unit that does not is searched on from its
// start.
size_t EncodeFast(const uint8_t* in, size_t i, size_t n, uint8_t*& outRef, const uint8_t* outLimit)
{
    uint8_t* out = outRef;
    while (i + EncodeMargin <= n && out <= outLimit) {
        const uint8_t* const at = in + i;
        const uint64_t m = EqualNeighbours64(at);
        // Bit e of ends: the run through at[e] ends there; starts: a run
        // starts at the byte.
        uint64_t ends = ~m & m << 1;
        if (ends != 0) [[likely]] {
            uint64_t starts = m & ~(m << 1);
            size_t p = 0;
            do {
                // Neither is empty here: every end has its start before it.
                const size_t s = static_cast<unsigned>(__builtin_ctzll(starts));
                const size_t e = static_cast<unsigned>(__builtin_ctzll(ends));
                starts &= starts - 1;
                ends &= ends - 1;
                // The literal before the run; when it is empty its control
                // byte is written and then overwritten.
                const size_t literal = s - p;
                out[0] = static_cast<uint8_t>(literal - 1);
                std::memcpy(out + 1, at + p, 16);
                if (literal > 16) [[unlikely]]
                    std::memcpy(out + 17, at + p + 16, 48);
                out += literal + (literal != 0);  // no branch: empty literals come at random
                out[0] = static_cast<uint8_t>(s - e);  // 1 - (e - s + 1)
                out[1] = at[s];
                out += 2;
                p = e + 1;
            } while (ends != 0);
            i += p;
        } else {
            // A literal or a run of 64 bytes or more: one unit, searched on.
            const size_t literal = NeighboursLike<false>(at, RleRunMax - 1);
            if (literal == RleRunMax - 1) {
                // No pair within reach: a whole literal.
                out[0] = RleRunMax - 1;
                std::memcpy(out + 1, at, RleRunMax);
                out += RleRunMax + 1;
                i += RleRunMax;
            } else {
                out[0] = static_cast<uint8_t>(literal - 1);
                std::memcpy(out + 1, at, literal);
                out += literal + (literal != 0);
                const size_t k = NeighboursLike<true>(at + literal, RleRunMax - 1) + 1;
                out[0] = static_cast<uint8_t>(1 - static_cast<int>(k));
                out[1] = at[literal];
                out += 2;
                i += literal + k;
                // A run at its limit: whole runs more while the next 125
                // bytes are its byte too (the 128 that end with them).
                if (k == RleRunMax) {
                    const uint8_t b = at[literal];
                    while (i + EncodeMargin <= n && out <= outLimit && Same128(in + i - 3, b)) {
                        out[0] = static_cast<uint8_t>(1 - RleRunMax);
                        out[1] = b;
                        out += 2;
                        i += RleRunMax;
                    }
                }
            }
        }
    }
    outRef = out;
    return i;
}

void OutputFlush(RleStream& s)
{
    if (s.bufferPosition == 0) return;
    const uint8_t* bytes = s.buffer;
    s.checksum = RleChecksum(s.checksum, bytes, static_cast<size_t>(s.bufferPosition));
    int32_t written = s.channel.write(s.channel.context, bytes, s.bufferPosition);
    if (written != s.bufferPosition) s.writeError = true;
    s.bufferPosition = 0;
}

void OutputByte(RleStream& s, uint8_t b)
{
    if (s.bufferPosition == RleBufferSize) OutputFlush(s);
    s.buffer[s.bufferPosition++] = b;
}

void OutputLiteral(RleStream& s, const uint8_t* bytes, int32_t n)
{
    OutputByte(s, static_cast<uint8_t>(n - 1));
    while (n > 0) {
        if (s.bufferPosition == RleBufferSize) OutputFlush(s);
        int32_t take = std::min(n, RleBufferSize - s.bufferPosition);
        std::memcpy(s.buffer + s.bufferPosition, bytes, static_cast<size_t>(take));
        s.bufferPosition += take;
        bytes += take;
        n -= take;
    }
}

void OutputRepeat(RleStream& s, uint8_t b, int32_t n)
{
    OutputByte(s, static_cast<uint8_t>(1 - n));
    OutputByte(s, b);
}

// The encoder one byte at a time, for the ends of blocks.
void EncodeByte(RleStream& s, uint8_t x)
{
    switch (s.encoderState) {
    case EncoderIdle:
        s.held = x;
        s.encoderState = EncoderOne;
        break;
    case EncoderOne:
        if (x == s.held) {
            s.runLength = 2;
            s.encoderState = EncoderRepeat;
        } else {
            s.run[0] = s.held;
            s.run[1] = x;
            s.runLength = 2;
            s.encoderState = EncoderLiteral;
        }
        break;
    case EncoderRepeat:
        if (x == s.held && s.runLength < RleRunMax) {
            s.runLength++;
        } else {
            OutputRepeat(s, s.held, s.runLength);
            s.held = x;
            s.encoderState = EncoderOne;
        }
        break;
    case EncoderLiteral:
        if (s.runLength >= RleRunMax) {
            OutputLiteral(s, s.run, s.runLength);
            s.held = x;
            s.encoderState = EncoderOne;
        } else if (x == s.run[s.runLength - 1]) {
            // The last literal byte starts a repeat run instead.
            s.runLength--;
            OutputLiteral(s, s.run, s.runLength);
            s.held = x;
            s.runLength = 2;
            s.encoderState = EncoderRepeat;
        } else {
            s.run[s.runLength++] = x;
        }
        break;
    }
}

void WriteRaw(RleStream& s, const uint8_t* bytes, int32_t count)
{
    if (s.channel.write(s.channel.context, bytes, count) != count) s.writeError = true;
}

// Refills the input buffer; false when the data before the trailer is used up.
bool InputFill(RleStream& s)
{
    if (s.inputLeft <= 0) return false;
    int32_t want = static_cast<int32_t>(std::min<int64_t>(s.inputLeft, RleBufferSize));
    int32_t got = s.channel.read(s.channel.context, s.buffer, want);
    if (got <= 0) return false;
    s.bufferPosition = 0;
    s.bufferFill = got;
    s.inputLeft -= got;
    return true;
}

bool InputByte(RleStream& s, uint8_t& b)
{
    if (s.bufferPosition == s.bufferFill && !InputFill(s)) return false;
    b = s.buffer[s.bufferPosition++];
    return true;
}

bool ReadExact(const ByteChannel& channel, uint8_t* bytes, int32_t count)
{
    while (count > 0) {
        int32_t got = channel.read(channel.context, bytes, count);
        if (got <= 0) return false;
        bytes += got;
        count -= got;
    }
    return true;
}

// The bytes a run's control byte stands for: c + 1 literal bytes, or 257 - c
// repeats.
constexpr auto RunLengths = [] {
    std::array<uint8_t, 256> lengths{};
    for (int c = 0; c < 256; c++) lengths[c] = static_cast<uint8_t>(c < 0x80 ? c + 1 : 257 - c);
    return lengths;
}();

// One run from p to o, in 16-byte pieces with no branch on its kind: a
// literal's bytes, and over them a repeat's byte, or for a literal that byte
// where nothing reads it (aside). Reads up to 130 bytes from p (a control
// byte, a 128-byte literal and a byte beyond) and writes up to 128 from o.
[[gnu::always_inline]] inline void RunDecodeWide(const uint8_t*& p, uint8_t*& o, uint8_t* aside)
{
    const size_t c = p[0];
    const bool literal = c < 0x80;
    const size_t n = RunLengths[c];
#if defined(__x86_64__)
    // Both selects by conditional moves on one compare: the kind comes at
    // random, so a branch on it would be mispredicted.
    uint8_t* repeatTo = aside;
    const uint8_t* next = p + 2;
    const uint8_t* const afterLiteral = p + c + 2;
    __asm__("cmpq $0x80, %[c]\n\tcmovaeq %[o], %[to]\n\tcmovbq %[lit], %[next]"
            : [to] "+r"(repeatTo), [next] "+r"(next)
            : [c] "r"(c), [o] "r"(o), [lit] "r"(afterLiteral)
            : "cc");
#else
    // The kind as a mask the compiler cannot see through, so that it keeps
    // the select rather than branch on it.
    uintptr_t mask = 0 - static_cast<uintptr_t>(literal);
    __asm__("" : "+r"(mask));
    const uintptr_t to = reinterpret_cast<uintptr_t>(o), away = reinterpret_cast<uintptr_t>(aside);
    uint8_t* const repeatTo = reinterpret_cast<uint8_t*>(to ^ ((to ^ away) & mask));
    const uint8_t* const next = literal ? p + c + 2 : p + 2;
#endif
#if defined(__SSE2__)
    // The repeat's byte spread from the literal's first.
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 1));
    __m128i same = _mm_unpacklo_epi8(bytes, bytes);
    same = _mm_shufflelo_epi16(same, 0);
    same = _mm_unpacklo_epi64(same, same);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(o), bytes);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(repeatTo), same);
#else
    const uint64_t same = p[1] * EveryByte;
    std::memcpy(o, p + 1, 16);
    std::memcpy(repeatTo, &same, 8);
    std::memcpy(repeatTo + 8, &same, 8);
#endif
    if (n > 16) [[unlikely]] {
#if defined(__SSE2__)
        if (literal) {
            for (size_t k = 16; k < n; k += 16) std::memcpy(o + k, p + 1 + k, 16);
        } else {
            for (size_t k = 16; k < n; k += 16) _mm_storeu_si128(reinterpret_cast<__m128i*>(o + k), same);
        }
#else
        for (size_t k = 16; k < n; k += 16) {
            if (literal) {
                std::memcpy(o + k, p + 1 + k, 16);
            } else {
                std::memcpy(o + k, &same, 8);
                std::memcpy(o + k + 8, &same, 8);
            }
        }
#endif
    }
    o += n;
    // The next control byte: the load's latency and one step (a select, not
    // masks) are the chain from run to run.
    p = next;
}

// A second chain of runs, begun in the middle of the stream, is decoded here
// beside the first, so that the two chains' waits overlap. Its output is
// moved into the block when the first chain lands on one of its first
// controls (a chain begun anywhere soon lands on a true control byte, and
// from there on follows the true chain); if the first never does, the
// second's work is dropped. Not reentrant.
constexpr size_t SecondChainRoom = 512 * 1024;
constexpr size_t SecondChainMinimum = 4096;  // runs of fewer bytes: one chain
constexpr int SecondChainMarks = 64;         // the second's first controls kept
uint8_t sSecondChainOut[SecondChainRoom];

// Decodes runs[0, size) into out[0, count); false when the runs end first.
// whole: the last run ended with the block and no runs are left. sum: the
// checksum of all size bytes of runs, summed as the runs are decoded.
bool DecodeRuns(const uint8_t* p, size_t size, uint8_t* o, size_t count, bool& whole, uint32_t& sum)
{
    ChecksumAlong along = ChecksumAlongBegin(p, size);
    unsigned beat = 0;
    const uint8_t* const end = p + size;
    uint8_t* const oend = o + count;
    // Whole runs while their 16-byte pieces fit.
    const bool roomy = size >= 130 && count >= 128;
    const uint8_t* const pLast = roomy ? end - 130 : p;
    const uint8_t* const oLast = roomy ? oend - 128 : o;
    alignas(16) uint8_t aside[16];
    // Nine bytes summed every third run: a run is two or three bytes mostly,
    // so the sum keeps up.
    const auto first = [&]() __attribute__((always_inline)) {
        RunDecodeWide(p, o, aside);
        if (++beat == 3) {
            beat = 0;
            ChecksumAlongStep(along);
        }
    };
    if (roomy && size >= SecondChainMinimum) {
        const uint8_t* q = p + size / 2;
        uint8_t* r = sSecondChainOut;
        // Moving its bytes costs more than decoding them where runs are
        // long: at most two bytes for each byte of runs.
        uint8_t* const rLast = sSecondChainOut + std::min(SecondChainRoom, 2 * size) - 144;
        uint8_t* rRun = r;  // where its last run began
        alignas(16) uint8_t asideSecond[16];
        const uint8_t* markP[SecondChainMarks];
        uint8_t* markO[SecondChainMarks];
        int marks = 0;
        for (; marks < SecondChainMarks && q <= pLast && r <= rLast; marks++) {
            markP[marks] = q;
            markO[marks] = r;
            rRun = r;
            RunDecodeWide(q, r, asideSecond);
        }
        if (marks > 0) {
            const uint8_t* const meet = markP[0];
            // Counted rounds of three runs of each chain that cannot pass a
            // bound (a run reads at most 129 bytes on and writes at most
            // 128), so that the loop keeps everything in registers; with
            // the sum's steps where they can be taken.
            while (q <= pLast && r <= rLast) {
                const size_t chains = std::min({static_cast<size_t>(meet - p) / 387, static_cast<size_t>(oLast - o) / 384,
                                                static_cast<size_t>(pLast - q) / 387, static_cast<size_t>(rLast - r) / 384});
                if (chains == 0) break;
                const size_t summed = std::min(chains, ChecksumAlongPairs(along));
                for (size_t k = summed; k != 0; k--) {
                    RunDecodeWide(p, o, aside);
                    rRun = r;
                    RunDecodeWide(q, r, asideSecond);
                    ChecksumAlongStepUnchecked(along);
                    RunDecodeWide(p, o, aside);
                    rRun = r;
                    RunDecodeWide(q, r, asideSecond);
                    ChecksumAlongStepUnchecked(along);
                    RunDecodeWide(p, o, aside);
                    rRun = r;
                    RunDecodeWide(q, r, asideSecond);
                }
                if (summed != 0) continue;
                for (size_t k = chains; k != 0; k--) {
                    RunDecodeWide(p, o, aside);
                    rRun = r;
                    RunDecodeWide(q, r, asideSecond);
                    RunDecodeWide(p, o, aside);
                    rRun = r;
                    RunDecodeWide(q, r, asideSecond);
                    RunDecodeWide(p, o, aside);
                    rRun = r;
                    RunDecodeWide(q, r, asideSecond);
                }
            }
            while (p < meet && o <= oLast && q <= pLast && r <= rLast) {
                RunDecodeWide(p, o, aside);
                rRun = r;
                RunDecodeWide(q, r, asideSecond);
                beat += 2;
                if (beat >= 3) {
                    beat -= 3;
                    ChecksumAlongStep(along);
                }
            }
            while (p < meet && o <= oLast) first();
            // On to a control of the second chain's, or past them all.
            int m = 0;
            while (m < marks && p <= pLast && o <= oLast && p != markP[m]) {
                if (p > markP[m]) m++;
                else first();
            }
            const bool met = m < marks && p == markP[m] && o <= oLast;
            const size_t done = met ? static_cast<size_t>(r - markO[m]) : 0;
            if (done != 0 && done <= static_cast<size_t>(oLast - o)) {
                // The bytes its runs from there wrote, with the last one's
                // 16-byte pieces beyond.
                const size_t reach = static_cast<size_t>(rRun - markO[m]) + ((static_cast<size_t>(r - rRun) + 15) & ~size_t{15});
                std::memcpy(o, markO[m], reach);
                o += done;
                p = q;
            }
        }
    }
    while (roomy && p <= pLast && o <= oLast) first();
    // The rest one run at a time, the last perhaps cut by the block's end.
    bool cut = false, ok = true;
    while (ok && o < oend) {
        if (p == end) {
            ok = false;
            break;
        }
        const uint32_t c = *p++;
        if (c < 0x80) {
            const size_t n = c + 1, take = std::min<size_t>(n, static_cast<size_t>(oend - o));
            if (static_cast<size_t>(end - p) < take) {
                ok = false;
                break;
            }
            std::memcpy(o, p, take);
            p += take;
            o += take;
            cut = take < n;
        } else {
            if (p == end) {
                ok = false;
                break;
            }
            const size_t n = 257 - c, take = std::min<size_t>(n, static_cast<size_t>(oend - o));
            std::memset(o, *p++, take);
            o += take;
            cut = take < n;
        }
    }
    sum = ChecksumAlongEnd(along);
    whole = ok && !cut && p == end;
    return ok;
}

RleReadResult DecodeFromMemory(const uint8_t* bytes, size_t size, RleKind kind, void* block, size_t blockSize,
                               bool& whole)
{
    whole = false;
    if (static_cast<int64_t>(size) < TrailerRules[static_cast<int>(kind)].minimumSize) return RleReadResult::BadChecksum;
    const size_t runs = size - RleTrailerSize;
    // Decoded and summed at once: the block is written before the sum is
    // known.
    uint32_t sum = 0;
    const bool full = DecodeRuns(bytes, runs, static_cast<uint8_t*>(block), blockSize, whole, sum);
    if (!TrailerAccepted(sum, bytes + runs, kind)) {
        whole = false;
        return RleReadResult::BadChecksum;
    }
    return full ? RleReadResult::Ok : RleReadResult::DataShort;
}

}  // namespace

uint32_t RleChecksum(uint32_t sum, const uint8_t* bytes, size_t count)
{
    if (count < 9) return ChecksumBytewise(sum, bytes, count);
    ChecksumChain chain = ChecksumChainBegin(sum);
    return ChecksumChainEnd(chain, bytes, 0, count);
}

uint32_t RleTrailer(uint32_t sum, RleKind kind)
{
    return ApplyKey(sum, TrailerRules[static_cast<int>(kind)].sign, TrailerKey);
}

void RleWriteBegin(RleStream& s, const ByteChannel& channel)
{
    s.channel = channel;
    s.bufferPosition = 0;
    s.bufferFill = 0;
    s.encoderState = EncoderIdle;
    s.runLength = 0;
    s.writeError = false;
    s.checksum = 0;
}

void RleWriteBlock(RleStream& s, const void* bytes, size_t count)
{
    const uint8_t* in = static_cast<const uint8_t*>(bytes);
    size_t i = 0;
    // Close the run the last block left open. A run just closed leaves the
    // encoder holding one byte: the encoder is as if idle before that byte.
    while (i < count && s.encoderState != EncoderIdle) {
        EncodeByte(s, in[i++]);
        if (s.encoderState == EncoderOne) {
            s.encoderState = EncoderIdle;
            i--;
        }
    }
    while (i + EncodeMargin <= count) {
        uint8_t* out = s.buffer + s.bufferPosition;
        i = EncodeFast(in, i, count, out, s.buffer + RleBufferSize - EncodeUnitRoom);
        s.bufferPosition = static_cast<int32_t>(out - s.buffer);
        if (s.bufferPosition > RleBufferSize - static_cast<int32_t>(EncodeUnitRoom)) OutputFlush(s);
    }
    for (; i < count; i++) EncodeByte(s, in[i]);
}

void RleWriteFinish(RleStream& s)
{
    switch (s.encoderState) {
    case EncoderOne: OutputLiteral(s, &s.held, 1); break;
    case EncoderRepeat: OutputRepeat(s, s.held, s.runLength); break;
    case EncoderLiteral: OutputLiteral(s, s.run, s.runLength); break;
    default: break;
    }
    s.encoderState = EncoderIdle;
    OutputFlush(s);
}

void RleWriteChecksum(RleStream& s, RleKind kind)
{
    uint32_t trailer = RleTrailer(s.checksum, kind);
    uint8_t bytes[RleTrailerSize] = {static_cast<uint8_t>(trailer), static_cast<uint8_t>(trailer >> 8),
                                     static_cast<uint8_t>(trailer >> 16), static_cast<uint8_t>(trailer >> 24)};
    WriteRaw(s, bytes, RleTrailerSize);
}

void RleWriteDesignChecksum(RleStream& s) { RleWriteChecksum(s, RleKind::Design); }

bool RleVerifyChecksum(RleStream& s, const ByteChannel& channel, RleKind kind)
{
    const TrailerRule& rule = TrailerRules[static_cast<int>(kind)];
    s.channel = channel;
    int64_t length = channel.seekEnd(channel.context);
    if (length < rule.minimumSize) return false;
    if (!channel.seekStart(channel.context)) return false;

    uint32_t sum = 0;
    for (int64_t left = length - RleTrailerSize; left > 0;) {
        int32_t piece = static_cast<int32_t>(std::min<int64_t>(left, RleBufferSize));
        if (!ReadExact(channel, s.buffer, piece)) return false;
        sum = RleChecksum(sum, s.buffer, static_cast<size_t>(piece));
        left -= piece;
    }
    uint8_t bytes[RleTrailerSize];
    if (!ReadExact(channel, bytes, RleTrailerSize)) return false;
    return TrailerAccepted(sum, bytes, kind);
}

bool RleChannelFitsBlock(const ByteChannel& channel, size_t blockSize)
{
    const int64_t length = channel.seekEnd(channel.context);
    return length >= 0 && length <= RleFileSizeMax(blockSize) && channel.seekStart(channel.context);
}

bool RleVerifyDesignChecksum(RleStream& s, const ByteChannel& channel)
{
    return RleVerifyChecksum(s, channel, RleKind::Design);
}

bool RleReadRewind(RleStream& s, const ByteChannel& channel)
{
    s.channel = channel;
    s.bufferPosition = 0;
    s.bufferFill = 0;
    s.decoderState = DecoderIdle;
    s.decoderLeft = 0;
    s.inputLeft = 0;
    int64_t length = channel.seekEnd(channel.context);
    if (length < 0 || !channel.seekStart(channel.context)) return false;
    s.inputLeft = std::max<int64_t>(length - RleTrailerSize, 0);
    return true;
}

bool RleReadBlock(RleStream& s, void* bytes, size_t count)
{
    uint8_t* out = static_cast<uint8_t*>(bytes);
    while (count > 0) {
        if (s.decoderLeft == 0) {
            uint8_t c;
            if (!InputByte(s, c)) return false;
            if (c <= 0x7F) {
                s.decoderState = DecoderLiteral;
                s.decoderLeft = c + 1;
            } else {
                s.decoderState = DecoderRepeat;
                s.decoderLeft = 1 - static_cast<int8_t>(c);
                if (!InputByte(s, s.decoderByte)) return false;
            }
        }
        size_t take = std::min<size_t>(count, static_cast<size_t>(s.decoderLeft));
        if (s.decoderState == DecoderRepeat) {
            std::memset(out, s.decoderByte, take);
        } else {
            if (s.bufferPosition == s.bufferFill && !InputFill(s)) return false;
            take = std::min<size_t>(take, static_cast<size_t>(s.bufferFill - s.bufferPosition));
            std::memcpy(out, s.buffer + s.bufferPosition, take);
            s.bufferPosition += static_cast<int32_t>(take);
        }
        s.decoderLeft -= static_cast<int32_t>(take);
        out += take;
        count -= take;
    }
    return true;
}

bool RleEncodeToMemory(const void* block, size_t size, RleKind kind, uint8_t* out, size_t capacity,
                       size_t* encodedSize)
{
    // Straight into out while it has room for any unit; the end of the block
    // (and all of it when out is nearly full) through a stream, which stops
    // at the capacity.
    const uint8_t* in = static_cast<const uint8_t*>(block);
    uint8_t* at = out;
    ChecksumChain chain = ChecksumChainBegin(0);
    size_t done = 0, summed = 0;
    if (capacity > EncodeUnitRoom) {
        for (size_t before = SIZE_MAX; done != before;) {
            before = done;
            done = EncodeFast(in, done, std::min(size, done + EncodePiece), at, out + capacity - EncodeUnitRoom);
            summed = ChecksumChainRun(chain, out, summed, static_cast<size_t>(at - out));
        }
    }
    const size_t head = static_cast<size_t>(at - out);
    MemoryChannel memory = MemoryChannelForWriting(out + head, capacity - head);
    RleStream stream;
    RleWriteBegin(stream, MemoryChannelOpen(memory));
    stream.checksum = head < 9 ? RleChecksum(0, out, head) : ChecksumChainEnd(chain, out, summed, head);
    RleWriteBlock(stream, in + done, size - done);
    RleWriteFinish(stream);
    RleWriteChecksum(stream, kind);
    if (encodedSize) *encodedSize = head + memory.size;
    return !stream.writeError;
}

RleReadResult RleDecodeFromMemory(const uint8_t* bytes, size_t size, RleKind kind, void* block, size_t blockSize)
{
    bool whole;
    return DecodeFromMemory(bytes, size, kind, block, blockSize, whole);
}

RleReadResult RleDecodeWholeFromMemory(const uint8_t* bytes, size_t size, RleKind kind, void* block,
                                       size_t blockSize)
{
    bool whole;
    const RleReadResult result = DecodeFromMemory(bytes, size, kind, block, blockSize, whole);
    return result == RleReadResult::Ok && !whole ? RleReadResult::DataLong : result;
}
