// The setup record the installer leaves: install and source directories,
// the dialog font and the text-entry dialog's button texts. It lives in a
// key=value file, looked for in this order: the file named by the
// environment variable QUORVANE_SETUP; $XDG_CONFIG_HOME (or ~/.config)
// /quorvane/setup.ini; setup.ini beside the program. The game never writes it.
#pragma once
#include <cstddef>
#include <cstdint>

struct SetupSettings {
    uint32_t installLevel;
    char title[260];
    char path[260];       // the install directory, writable
    char setupPath[260];  // where the installation came from, read-only
};

// The text-entry dialog's font. height is a cell height in pixels; 0 leaves
// the size, and charSet 0 the character set, to the back end.
struct DialogFont {
    uint32_t present;
    int32_t height;
    uint32_t weight;
    uint8_t charSet;
    char faceName[32];
};
extern DialogFont gDialogFont;
extern char gTextInputOkPrompt[260];
extern char gTextInputCancelPrompt[260];

// The largest setup file read: far beyond any written by hand, so that a
// larger file is no setup and is refused by its size, unread.
constexpr uint64_t SetupFileSizeMost = 65536;

// Fills the record from the setup file; 1, or 0 (record untouched) when
// there is none. The product name is kept for the callers' sake. A file
// larger than SetupFileSizeMost, or a Path that is missing, empty, too long
// for the record or on a line too long to read, or holding a NUL byte,
// leaves the record's path empty and says why in gSetupProblem.
int32_t SetupSettingsRead(SetupSettings* record, const char* productName);
constexpr size_t SetupProblemSize = 4200;
extern char gSetupProblem[SetupProblemSize];  // empty when Path was read
// The setup file that would be read, in the order above; programDirectory
// null means the running program's. False when none exists.
bool SetupFileFind(char* out, size_t capacity, const char* programDirectory);
// Where the setup file is looked for, in that order, each place after the
// separator.
void SetupPlacesDescribe(char* out, size_t capacity, const char* separator);
// Drops the dialog font (the end of the program).
void DialogFontDelete();
