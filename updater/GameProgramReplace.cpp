// Installing a new game program: write it beside the old one, read it back,
// and only a complete, verified file is renamed over the old program.
#include "updater/GameProgram.h"
#include "zpk/Files.h"
#include "zpk/Shell.h"

static bool FileChecksumOf(const char* path, GameFileChecksum* sum) {
    int32_t handle = FileOpenForRead(path);
    if (handle == FileHandleNone) return false;
    *sum = GameFileChecksum{0, 0};
    static uint8_t chunk[0x10000];
    int32_t n;
    while ((n = FileRead(handle, chunk, sizeof chunk, sizeof chunk)) > 0) GameFileChecksumAdd(sum, chunk, (uint32_t)n);
    FileClose(handle);
    return n == 0;
}

static bool FileWriteAll(const char* path, const uint8_t* data, uint32_t size, bool* created) {
    // A stale file (or link) of that name is removed, never written through.
    int32_t handle = FileCreateTemporary(path);
    *created = handle != FileHandleNone;
    if (!*created) return false;
    bool ok = FileWrite(handle, data, size) == (int32_t)size;
    ok = FileFlush(handle) == 1 && ok;
    return FileClose(handle) == 1 && ok;
}

GameProgramReplaceResult GameProgramReplace(const char* installPath, const uint8_t* program, uint32_t size,
                                            GameFileChecksum expected) {
    char target[PathLength], temp[PathLength];
    if (!GameProgramPath(target, sizeof target, installPath, GameProgramName) ||
        !GameProgramPath(temp, sizeof temp, installPath, GameProgramTempName))
        return GameProgramReplaceResult::CreateFailed;
    bool created;
    bool ok = FileWriteAll(temp, program, size, &created);
    if (!created) return GameProgramReplaceResult::CreateFailed;
    GameFileChecksum written;
    ok = ok && FileChecksumOf(temp, &written) && written == expected;
    // An old program's rights (it may be executable) carry over; a first
    // install keeps the new file's.
    if (ok) FileRightsCopy(target, temp);
    ok = ok && FileRename(temp, target) == 1;
    if (!ok) {
        FileDelete(temp);
        return GameProgramReplaceResult::WriteFailed;
    }
    return GameProgramReplaceResult::Ok;
}
