// RleStream: the run-length encoding with a checksum trailer in which saved
// games, scenarios, track designs and the scenario index are stored. Streams
// work through 1024-byte buffers on a ByteChannel, so blocks can be written
// or read one after another as one stream; whole blocks are also decoded
// straight from a file held in memory.
#pragma once
#include <cstddef>
#include <cstdint>
#include "engine/ByteChannel.h"

// The trailer kind: saved games and the scenario index, scenarios, track designs.
enum class RleKind : uint8_t { SavedGame = 0, Scenario = 1, Design = 2 };

constexpr int RleBufferSize = 1024;
constexpr int RleRunMax = 125;  // longest run the encoder writes
constexpr int RleTrailerSize = 4;

struct RleStream {
    ByteChannel channel;
    uint8_t buffer[RleBufferSize];
    int32_t bufferPosition;  // writer: bytes held; reader: next byte
    int32_t bufferFill;      // reader: bytes in the buffer
    // Writer
    uint8_t encoderState;
    uint8_t held;            // the byte of a single or a repeat run
    int32_t runLength;
    uint8_t run[RleRunMax];  // the literal run
    bool writeError;         // the channel took fewer bytes than given
    uint32_t checksum;
    // Reader
    uint8_t decoderState;
    int32_t decoderLeft;     // bytes left in the current run
    uint8_t decoderByte;
    int64_t inputLeft;       // encoded bytes not yet read, up to the trailer
};

// The running checksum over encoded bytes.
uint32_t RleChecksum(uint32_t sum, const uint8_t* bytes, size_t count);
// The trailer written for a checksum.
uint32_t RleTrailer(uint32_t sum, RleKind kind);

void RleWriteBegin(RleStream& stream, const ByteChannel& channel);
void RleWriteBlock(RleStream& stream, const void* bytes, size_t count);
void RleWriteFinish(RleStream& stream);
// The trailer for kinds 0 and 1; callers test writeError after it.
void RleWriteChecksum(RleStream& stream, RleKind kind);
void RleWriteDesignChecksum(RleStream& stream);

// The largest file a block of this size can be stored in: each byte a
// literal run of one (two encoded bytes), then the trailer. Anything longer
// is refused before a byte of it is read.
constexpr int64_t RleFileSizeMax(size_t blockSize) { return 2 * static_cast<int64_t>(blockSize) + RleTrailerSize; }
// False when the channel holds more than RleFileSizeMax(blockSize) bytes (or
// has no length); leaves the position at the start. The length found (-1
// for none) goes to *length when asked for.
bool RleChannelFitsBlock(const ByteChannel& channel, size_t blockSize, int64_t* length = nullptr);

// Checks the whole channel's trailer; leaves the position at the end.
bool RleVerifyChecksum(RleStream& stream, const ByteChannel& channel, RleKind kind);
bool RleVerifyDesignChecksum(RleStream& stream, const ByteChannel& channel);
// Back to the start with the decoder idle; the trailer is not data.
bool RleReadRewind(RleStream& stream, const ByteChannel& channel);
// Fails when the encoded data ends before count bytes are decoded.
bool RleReadBlock(RleStream& stream, void* bytes, size_t count);

// Whole blocks in memory. The whole file's checksum is checked first, then
// the runs must make exactly the block: a refused file never writes it.
enum class RleReadResult : uint8_t { Ok, BadChecksum, DataShort, DataLong };
// Enough room for any block of this size with its trailer.
constexpr size_t RleEncodedSizeMax(size_t size) { return size + size / 3 + 8; }
// Encodes a block with its trailer; false when it does not fit.
bool RleEncodeToMemory(const void* block, size_t size, RleKind kind, uint8_t* out, size_t capacity,
                       size_t* encodedSize);
// DataShort: the runs end before the block does, or a run lacks its bytes;
// DataLong: the runs go on past the block's end.
RleReadResult RleDecodeFromMemory(const uint8_t* bytes, size_t size, RleKind kind, void* block,
                                  size_t blockSize);
