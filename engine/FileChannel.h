// The run-length stream's channel over an open platform file handle.
#pragma once
#include <cstdint>
#include "engine/ByteChannel.h"

// The channel keeps a pointer to the caller's handle, which must outlive it.
ByteChannel FileChannelOpen(int32_t* handle);
