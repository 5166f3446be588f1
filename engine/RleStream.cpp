// Run-length encoding and decoding through buffered channels, with the checksum trailers.
#include "engine/RleStream.h"
#include <algorithm>
#include <bit>
#include <cstring>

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

void OutputFlush(RleStream& s)
{
    if (s.bufferPosition == 0) return;
    s.checksum = RleChecksum(s.checksum, s.buffer, static_cast<size_t>(s.bufferPosition));
    int32_t written = s.channel.write(s.channel.context, s.buffer, s.bufferPosition);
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

// The encoder one byte at a time: where a block ends inside a run.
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

// What the byte machine writes from idle at in[0], in one step: a literal up
// to the first byte that equals the one before it (at most RleRunMax bytes),
// then the repeat of that byte (at most RleRunMax). Reads at most
// UnitReach bytes and writes at most UnitRoom; returns the bytes taken.
constexpr size_t UnitReach = 2 * RleRunMax;
constexpr int32_t UnitRoom = RleRunMax + 1;
size_t EncodeUnit(const uint8_t* in, uint8_t*& out)
{
    size_t literal = 1;
    while (literal < RleRunMax && in[literal] != in[literal - 1]) literal++;
    if (literal == RleRunMax) {
        out[0] = RleRunMax - 1;
        std::memcpy(out + 1, in, RleRunMax);
        out += RleRunMax + 1;
        return RleRunMax;
    }
    literal--;  // the byte equal to the next one begins the repeat
    if (literal != 0) {
        // Copied whole: the room kept for a step holds it.
        out[0] = static_cast<uint8_t>(literal - 1);
        std::memcpy(out + 1, in, RleRunMax - 2);
        out += literal + 1;
    }
    const uint8_t b = in[literal];
    size_t n = 2;
    // Eight bytes a compare over long repeats (a park is mostly zeros).
    const uint64_t same = b * 0x0101010101010101ull;
    for (uint64_t word; n + 8 <= RleRunMax; n += 8) {
        std::memcpy(&word, in + literal + n, 8);
        if (word != same) break;
    }
    while (n < RleRunMax && in[literal + n] == b) n++;
    out[0] = static_cast<uint8_t>(1 - static_cast<int>(n));
    out[1] = b;
    out += 2;
    return literal + n;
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
// repeats of one byte.
inline size_t RunLength(uint8_t c) { return c < 0x80 ? c + 1u : 257u - c; }
inline size_t RunData(uint8_t c) { return c < 0x80 ? c + 1u : 1u; }

// Walks the runs from p to end. Refused when a run lacks bytes the runs do
// not hold, reaches past the block's size, or the runs stop short of it.
RleReadResult RunsMeasure(const uint8_t* p, const uint8_t* end, size_t size)
{
    size_t at = 0;
    while (p != end) {
        const uint8_t c = *p++;
        if (static_cast<size_t>(end - p) < RunData(c)) return RleReadResult::DataShort;
        if (size - at < RunLength(c)) return RleReadResult::DataLong;
        p += RunData(c);
        at += RunLength(c);
    }
    return at == size ? RleReadResult::Ok : RleReadResult::DataShort;
}

// Writes runs that RunsMeasure found to make exactly the block. A short run
// is written as a whole 16-byte piece where the block and the runs both hold
// 16 more bytes: the runs after it write over the bytes beyond it.
void RunsWrite(const uint8_t* p, const uint8_t* end, uint8_t* block, size_t size)
{
    constexpr size_t Piece = 16;
    size_t at = 0;
    while (p != end) {
        const uint8_t c = *p++;
        const size_t n = RunLength(c);
        const bool piece = n <= Piece && size - at >= Piece && static_cast<size_t>(end - p) >= Piece;
        if (c < 0x80) {
            if (piece) std::memcpy(block + at, p, Piece);
            else std::memcpy(block + at, p, n);
            p += n;
        } else {
            if (piece) std::memset(block + at, *p, Piece);
            else std::memset(block + at, *p, n);
            p++;
        }
        at += n;
    }
}

}  // namespace

uint32_t RleChecksum(uint32_t sum, const uint8_t* bytes, size_t count)
{
    for (size_t i = 0; i < count; i++) sum = std::rotl((sum & 0xFFFFFF00u) | ((sum + bytes[i]) & 0xFFu), 3);
    return sum;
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
    // Whole steps while one cannot reach the block's end; the rest byte by byte.
    while (count - i > UnitReach) {
        if (RleBufferSize - s.bufferPosition < UnitRoom) OutputFlush(s);
        uint8_t* out = s.buffer + s.bufferPosition;
        i += EncodeUnit(in + i, out);
        s.bufferPosition = static_cast<int32_t>(out - s.buffer);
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

bool RleChannelFitsBlock(const ByteChannel& channel, size_t blockSize, int64_t* lengthFound)
{
    const int64_t length = channel.seekEnd(channel.context);
    if (lengthFound) *lengthFound = length;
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
    MemoryChannel memory = MemoryChannelForWriting(out, capacity);
    RleStream stream;
    RleWriteBegin(stream, MemoryChannelOpen(memory));
    RleWriteBlock(stream, block, size);
    RleWriteFinish(stream);
    RleWriteChecksum(stream, kind);
    if (encodedSize) *encodedSize = memory.size;
    return !stream.writeError;
}

RleReadResult RleDecodeFromMemory(const uint8_t* bytes, size_t size, RleKind kind, void* block, size_t blockSize)
{
    // The whole file's checksum first, then the runs measured against the
    // block, and only then written into it.
    if (static_cast<int64_t>(size) < TrailerRules[static_cast<int>(kind)].minimumSize) return RleReadResult::BadChecksum;
    const size_t runs = size - RleTrailerSize;
    if (!TrailerAccepted(RleChecksum(0, bytes, runs), bytes + runs, kind)) return RleReadResult::BadChecksum;
    const RleReadResult fits = RunsMeasure(bytes, bytes + runs, blockSize);
    if (fits == RleReadResult::Ok) RunsWrite(bytes, bytes + runs, static_cast<uint8_t*>(block), blockSize);
    return fits;
}
