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

// Checksums the program in installPath (or its check file), read whole into
// buffer; false when neither can be read whole into it.
bool GameProgramIdentify(const char* installPath, uint8_t* buffer, uint32_t capacity, GameFileChecksum* sum);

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
