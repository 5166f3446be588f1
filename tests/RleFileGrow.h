// Grows a run-length file to a given size, sparse and without writing the
// gap, under a trailer that still matches: zero bytes only turn the checksum,
// so it is found without reading them. For files larger than their format.
#pragma once
#include "engine/RleStream.h"
#include "tests/TempDir.h"
#include <bit>
#include <fcntl.h>
#include <string>
#include <unistd.h>

inline bool RleFileGrow(const std::string& path, int64_t size, RleKind kind) {
    const std::string bytes = TempDir::Read(path);
    if (bytes.size() < RleTrailerSize || size < static_cast<int64_t>(bytes.size())) return false;
    const size_t data = bytes.size() - RleTrailerSize;
    uint32_t sum = RleChecksum(0, reinterpret_cast<const uint8_t*>(bytes.data()), data);
    const int64_t zeros = size - RleTrailerSize - static_cast<int64_t>(data);
    sum = std::rotl(sum, static_cast<int>(zeros * 3 % 32));
    const uint32_t trailer = RleTrailer(sum, kind);
    const uint8_t tail[RleTrailerSize] = {static_cast<uint8_t>(trailer), static_cast<uint8_t>(trailer >> 8),
                                          static_cast<uint8_t>(trailer >> 16), static_cast<uint8_t>(trailer >> 24)};
    const int fd = open(path.c_str(), O_WRONLY);
    if (fd < 0) return false;
    bool ok = ftruncate(fd, static_cast<off_t>(data)) == 0 && ftruncate(fd, static_cast<off_t>(size)) == 0 &&
              pwrite(fd, tail, sizeof tail, static_cast<off_t>(size - RleTrailerSize)) == RleTrailerSize;
    return close(fd) == 0 && ok;
}
