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

}  // namespace

uint32_t RleChecksum(uint32_t sum, const uint8_t* bytes, size_t count)
{
    for (size_t i = 0; i < count; i++) {
        sum = (sum & 0xFFFFFF00u) | ((sum + bytes[i]) & 0xFFu);
        sum = std::rotl(sum, 3);
    }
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
    for (size_t i = 0; i < count; i++) {
        uint8_t x = in[i];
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
    uint32_t trailer = bytes[0] | bytes[1] << 8 | bytes[2] << 16 | uint32_t{bytes[3]} << 24;
    return trailer == ApplyKey(sum, rule.sign, TrailerKey) || trailer == ApplyKey(sum, rule.sign, rule.acceptedKey);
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
    MemoryChannel memory = MemoryChannelForReading(bytes, size);
    ByteChannel channel = MemoryChannelOpen(memory);
    RleStream stream;
    if (!RleVerifyChecksum(stream, channel, kind)) return RleReadResult::BadChecksum;
    if (!RleReadRewind(stream, channel) || !RleReadBlock(stream, block, blockSize)) return RleReadResult::DataShort;
    return RleReadResult::Ok;
}
