// The installed game program: finding it by its checksums, and putting a
// new one in its place without ever leaving a half-written program behind.
#pragma once
#include "updater/GameFileChecksum.h"
#include <cstdint>

constexpr const char* GameProgramName = "QVN.EXE";
// Read only: checksummed when the program itself is missing or too short.
constexpr const char* GameProgramCheckName = "QVN.ICD";
constexpr uint32_t GameProgramMinimumSize = 0x200000;
// The new program is written under this name beside the old one first.
constexpr const char* GameProgramTempName = "QVN_NEW.TMP";

// installPath + "\" + name into out; false when it does not fit.
bool GameProgramPath(char* out, uint32_t capacity, const char* installPath, const char* name);

enum class GameProgramIdentifyResult {
    Identified,
    NotFound,  // neither file can be read whole
    TooLarge,  // the file to checksum is longer than the buffer: not read
};
// The file found too large: its name and size.
struct GameProgramTooLarge {
    const char* name;
    uint64_t size;
};
// Checksums the program in installPath (or its check file, when the program
// is missing or shorter than a release), read whole into buffer. A file
// longer than the buffer is refused by its size before it is read.
GameProgramIdentifyResult GameProgramIdentify(const char* installPath, uint8_t* buffer, uint32_t capacity,
                                              GameFileChecksum* sum, GameProgramTooLarge* tooLarge);

enum class GameProgramReplaceResult {
    Ok,
    CreateFailed,  // the new file could not be made in the install folder
    WriteFailed,   // writing, reading back or renaming it failed
};

// Writes program to the temporary file, reads it back and checks it has the
// expected checksums, then renames it over the installed program (keeping
// the old program's access rights). On any failure the temporary file is
// removed and the installed program is untouched.
GameProgramReplaceResult GameProgramReplace(const char* installPath, const uint8_t* program, uint32_t size,
                                            GameFileChecksum expected);
