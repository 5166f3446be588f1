// ByteChannel: the few byte operations the run-length stream needs from
// whatever holds its bytes, with an in-memory implementation.
#pragma once
#include <cstddef>
#include <cstdint>

struct ByteChannel {
    void* context;
    // Bytes taken (fewer on a full device), -1 on error.
    int32_t (*write)(void* context, const uint8_t* bytes, int32_t count);
    // Bytes read, 0 at the end, -1 on error.
    int32_t (*read)(void* context, uint8_t* bytes, int32_t count);
    bool (*seekStart)(void* context);
    // Moves to the end; the length, or -1 on error.
    int64_t (*seekEnd)(void* context);
};

// A channel over a caller's buffer: writes stop at its capacity, reads at
// its size. Used by the tests and the data generator.
struct MemoryChannel {
    uint8_t* data;
    size_t capacity;
    size_t size;
    size_t position;
    bool readOnly;
};

// An empty buffer to write into.
MemoryChannel MemoryChannelForWriting(uint8_t* buffer, size_t capacity);
// Bytes to read.
MemoryChannel MemoryChannelForReading(const uint8_t* bytes, size_t size);
ByteChannel MemoryChannelOpen(MemoryChannel& memory);

// Open files get their channel from engine/FileChannel.h, over the
// platform file layer.
