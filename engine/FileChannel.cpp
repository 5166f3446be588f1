// The byte channel over an open file handle.
#include "engine/FileChannel.h"
#include "zpk/Files.h"

namespace {

int32_t Handle(void* context) { return *static_cast<int32_t*>(context); }

int32_t ChannelWrite(void* context, const uint8_t* bytes, int32_t count)
{
    if (count < 0) return -1;
    return FileWrite(Handle(context), bytes, static_cast<uint32_t>(count));
}

int32_t ChannelRead(void* context, uint8_t* bytes, int32_t count)
{
    if (count < 0) return -1;
    return FileRead(Handle(context), bytes, static_cast<uint32_t>(count), static_cast<uint32_t>(count));
}

bool ChannelSeekStart(void* context) { return FileSeekFromStart(Handle(context), 0) == 0; }

int64_t ChannelSeekEnd(void* context) { return FileSeekFromEnd(Handle(context), 0); }

}  // namespace

ByteChannel FileChannelOpen(int32_t* handle)
{
    return ByteChannel{handle, ChannelWrite, ChannelRead, ChannelSeekStart, ChannelSeekEnd};
}
