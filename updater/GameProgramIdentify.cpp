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

// The whole file in buffer; its size, or -1 when it cannot be read whole.
static int32_t FileReadWhole(const char* path, uint8_t* buffer, uint32_t capacity) {
    int32_t handle = FileOpenForRead(path);
    if (handle == FileHandleNone) return -1;
    int32_t size = FileSeekFromEnd(handle, 0);
    int32_t read = -1;
    if (size >= 0 && (uint32_t)size <= capacity && FileSeekFromStart(handle, 0) == 0)
        read = FileRead(handle, buffer, (uint32_t)size, capacity);
    FileClose(handle);
    return read == size ? size : -1;
}

bool GameProgramIdentify(const char* installPath, uint8_t* buffer, uint32_t capacity, GameFileChecksum* sum) {
    struct Candidate {
        const char* name;
        uint32_t minimum;
    };
    // The check file's checksum needs at least one byte.
    const Candidate candidates[] = {{GameProgramName, GameProgramMinimumSize}, {GameProgramCheckName, 1}};
    for (const Candidate& c : candidates) {
        char path[PathLength];
        if (!GameProgramPath(path, sizeof path, installPath, c.name)) return false;
        int32_t size = FileReadWhole(path, buffer, capacity);
        if (size < 0 || (uint32_t)size < c.minimum) continue;
        *sum = GameFileChecksumCompute(buffer, (uint32_t)size);
        return true;
    }
    return false;
}
