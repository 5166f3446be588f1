// The updater's one step: identify the installed game program, read the
// update file beside the updater, and install the newer program it carries.
#pragma once

enum class UpdaterOutcome {
    Updated,             // the new program is in place
    Cancelled,           // the player refused; nothing written
    Latest,              // the installed version needs no update
    WrongLanguage,       // known, but this update file cannot update it
    Unrecognised,        // no setup record, no program, or no matching record
    NoInstallFolder,     // the setup record names no usable installation folder
    UpdateFileUnreadable,
    UpdateFileTooLarge,  // longer than the work buffer: not read
    ProgramTooLarge,     // the installed program (or its check file) is longer than the work buffer
    UpdateFileDamaged,   // a record runs past the end, or the program that follows is too short
    NoTarget,            // updatable, but no record names the new version
    PayloadMismatch,     // the carried program is not the version named
    CreateFailed,        // the new program cannot be created in the installation folder
    WriteFailed,         // writing or checking the new program failed
    NoMemory,
};

// The whole update with its messages; the program is left untouched unless
// the outcome is Updated.
UpdaterOutcome UpdaterStep();
// UpdaterStep, then the quit message: the shell's loop runs it once.
void UpdaterRun();
