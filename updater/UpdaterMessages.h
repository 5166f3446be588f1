// What the updater tells the player: its texts and its two kinds of box.
#pragma once

constexpr const char* UpdaterTitle = "Quorvane Version Update";
// Where a player with the wrong language's update is sent.
constexpr const char* UpdaterDownloadAddress = "https://www.kestrane.example/quorvane/updates";

constexpr const char* UpdaterTextFailure =
    "Unable to update files\r\n\r\nUnrecognised game version, wrong language, or game files are corrupted.";
constexpr const char* UpdaterTextFound = "Found: ";
constexpr const char* UpdaterTextWrongLanguage =
    "\r\n\r\nUnable to update this version - Please download the correct language update patch from ";
constexpr const char* UpdaterTextWillUpdate = "\r\nThis patch will update this to ";
constexpr const char* UpdaterTextAreYouSure = "\r\n\r\nAre you sure you want to continue?";
constexpr const char* UpdaterTextSuccess =
    "Files updated successfully.\r\n\r\nThe update process will be completed automatically the next time the "
    "game is started.";
constexpr const char* UpdaterTextLatest = "\r\n\r\nThis is the latest version and does not require updating.";
// The cases the original texts do not cover.
constexpr const char* UpdaterTextNoUpdateFile =
    "Unable to update files\r\n\r\nThe update file UPGRADE.DAT could not be read.";
// printf: what ("update file", "game file"), its name, and why it is too large (FileTooLarge).
constexpr const char* UpdaterTextTooLarge =
    "Unable to update files\r\n\r\nThe %s %s is %s. Nothing has been changed.";
constexpr const char* UpdaterTextDamaged =
    "Unable to update files\r\n\r\nThe update file is damaged or incomplete. Nothing has been changed.";
constexpr const char* UpdaterTextWriteFailed =
    "Unable to update files\r\n\r\nThe new game program could not be written. Nothing has been changed.";
constexpr const char* UpdaterTextNoInstallFolder =
    "Unable to update files\r\n\r\nThe setup file names no usable game folder (Path). Nothing has been changed.";
constexpr const char* UpdaterTextCannotWrite =
    "Unable to update files\r\n\r\nThe game folder cannot be written to. Nothing has been changed.";
constexpr const char* UpdaterTextNoMemory = "Unable to update files\r\n\r\nNot enough memory.";

// OK and Cancel with the question icon: 1 OK, 2 Cancel. When no window can
// show it, the question is asked on the terminal: written to standard error
// and answered on standard input ("ok"); no answer is Cancel.
int UpdaterAsk(const char* text);
// The warning icon and OK.
void UpdaterShowMessage(const char* text);
