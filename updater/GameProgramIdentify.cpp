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
