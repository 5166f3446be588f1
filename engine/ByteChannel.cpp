// The in-memory byte channel: a fixed buffer written or read in order.
#include "engine/ByteChannel.h"
#include <algorithm>
#include <cstring>

namespace {

// Copies only as many bytes as fit before capacity, so a short count means the buffer is full. For
// example, capacity 10, position 8 and count 5 take 2 bytes. Size grows only when the position
// passes it, so rewriting after MemorySeekStart keeps the longer length.
int32_t MemoryWrite(void* context, const uint8_t* bytes, int32_t count)
{
    auto& m = *static_cast<MemoryChannel*>(context);
    if (m.readOnly || count < 0) return -1;
    size_t n = std::min<size_t>(static_cast<size_t>(count), m.capacity - m.position);
    if (n != 0) std::memcpy(m.data + m.position, bytes, n);
    m.position += n;
    m.size = std::max(m.size, m.position);
    return static_cast<int32_t>(n);
}

// Reads stop at size, not capacity, so unwritten room is never returned. At the end n is 0, which
// callers take as end of data.
int32_t MemoryRead(void* context, uint8_t* bytes, int32_t count)
{
    auto& m = *static_cast<MemoryChannel*>(context);
    if (count < 0) return -1;
    size_t n = std::min<size_t>(static_cast<size_t>(count), m.size - m.position);
    if (n != 0) std::memcpy(bytes, m.data + m.position, n);
    m.position += n;
    return static_cast<int32_t>(n);
}

bool MemorySeekStart(void* context)
{
    static_cast<MemoryChannel*>(context)->position = 0;
    return true;
}

int64_t MemorySeekEnd(void* context)
{
    auto& m = *static_cast<MemoryChannel*>(context);
    // The position goes to the written length, not the capacity, so a following write appends.
    m.position = m.size;
    return static_cast<int64_t>(m.size);
}

}  // namespace

MemoryChannel MemoryChannelForWriting(uint8_t* buffer, size_t capacity)
{
    return MemoryChannel{buffer, capacity, 0, 0, false};
}

MemoryChannel MemoryChannelForReading(const uint8_t* bytes, size_t size)
{
    // Never written through: the channel refuses writes.
    return MemoryChannel{const_cast<uint8_t*>(bytes), size, size, 0, true};
}

// The channel keeps the MemoryChannel's address, so that object must outlive every use of the
// channel.
ByteChannel MemoryChannelOpen(MemoryChannel& memory)
{
    return ByteChannel{&memory, MemoryWrite, MemoryRead, MemorySeekStart, MemorySeekEnd};
}
