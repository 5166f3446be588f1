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

// The length from the file itself: the seek's result stops at 2 GiB, and a
// larger file must still be measured to be refused as too large.
int64_t ChannelSeekEnd(void* context)
{
    const int64_t length = FileSizeGet(Handle(context));
    FileSeekFromEnd(Handle(context), 0);
    return length;
}

}  // namespace

ByteChannel FileChannelOpen(int32_t* handle)
{
    return ByteChannel{handle, ChannelWrite, ChannelRead, ChannelSeekStart, ChannelSeekEnd};
}
