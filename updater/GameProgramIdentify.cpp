// Which game program is installed: the checksums of the whole program, or
// of its check file when the program is missing or shorter than a release.
#include "updater/GameProgram.h"
#include "zpk/Files.h"
#include "zpk/Shell.h"
#include <cstdio>

bool GameProgramPath(char* out, uint32_t capacity, const char* installPath, const char* name) {
    int n = std::snprintf(out, capacity, "%s\\%s", installPath, name);
    return n > 0 && (uint32_t)n < capacity;
}

// The whole file in buffer; its size, -1 when it cannot be read whole, or
// -2 when it is longer than the buffer (its size then in *size, nothing read).
static int64_t FileReadWhole(const char* path, uint8_t* buffer, uint32_t capacity, uint64_t* size) {
    int32_t handle = FileOpenForRead(path);
    if (handle == FileHandleNone) return -1;
    const int64_t length = FileSizeGet(handle);
    int64_t result = -1;
    if (length > (int64_t)capacity) {
        *size = (uint64_t)length;
        result = -2;
    } else if (length >= 0 && FileSeekFromStart(handle, 0) == 0 &&
               FileRead(handle, buffer, (uint32_t)length, capacity) == (int32_t)length) {
        result = length;
    }
    FileClose(handle);
    return result;
}

GameProgramIdentifyResult GameProgramIdentify(const char* installPath, uint8_t* buffer, uint32_t capacity,
                                              GameFileChecksum* sum, GameProgramTooLarge* tooLarge) {
    struct Candidate {
        const char* name;
        uint32_t minimum;
    };
    // The check file's checksum needs at least one byte.
    const Candidate candidates[] = {{GameProgramName, GameProgramMinimumSize}, {GameProgramCheckName, 1}};
    for (const Candidate& c : candidates) {
        char path[PathLength];
        if (!GameProgramPath(path, sizeof path, installPath, c.name)) return GameProgramIdentifyResult::NotFound;
        uint64_t large = 0;
        const int64_t size = FileReadWhole(path, buffer, capacity, &large);
        if (size == -2) {
            *tooLarge = GameProgramTooLarge{c.name, large};
            return GameProgramIdentifyResult::TooLarge;
        }
        if (size < 0 || (uint64_t)size < c.minimum) continue;
        *sum = GameFileChecksumCompute(buffer, (uint32_t)size);
        return GameProgramIdentifyResult::Identified;
    }
    return GameProgramIdentifyResult::NotFound;
}
