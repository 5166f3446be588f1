// Our own modal dialogs drawn on SDL (the text entry and the open/save file
// dialogs), their edit-field and file-list logic, and the installation of
// the window system's hooks (dialogs, cursors, desktop metrics).
#pragma once
#include <cstdint>
#include "zpk/FileDialog.h"
#include "zpk/TextInputDialog.h"

// One line of text the player edits: typing inserts at the cursor,
// Backspace removes the character before it and Delete the one after it;
// never more than limit characters. A text that is wholly selected is
// replaced by the next character and cleared by Backspace or Delete.
struct EditField {
    char text[FilePathSize];
    uint32_t length;
    uint32_t limit;
    bool selectedAll;
    uint32_t cursor;  // 0..length: the characters before it
};
void EditFieldInit(EditField* field, const char* text, uint32_t limit);
bool EditFieldInsert(EditField* field, uint8_t character);  // false when full or not printable
// The next character of UTF-8 text into c, skipping malformed bytes; false at the end.
bool Utf8Next(const unsigned char*& s, uint32_t* c);
// UTF-8 from the window system; characters above 0xFF are dropped. Characters taken.
uint32_t EditFieldInsertUtf8(EditField* field, const char* utf8);
bool EditFieldBackspace(EditField* field);
bool EditFieldDelete(EditField* field);
// Sets the text with the cursor after it.
void EditFieldSet(EditField* field, const char* text);
// The keys that move the cursor; each ends a whole selection (Left at the
// start of the text, Right at its end).
enum EditFieldMove { EditMoveLeft, EditMoveRight, EditMoveHome, EditMoveEnd };
void EditFieldCursorMove(EditField* field, EditFieldMove move);

// The files of one folder that match a pattern, in the file layer's order.
constexpr int FileListMax = 512;
struct FileList {
    int count;
    int selected;  // -1 for none
    int top;       // first entry shown
    char names[FileListMax][FilePathSize];
};
// Fills the list with the files (not folders) of directory matching pattern
// (case-insensitive, as the file layer searches). Returns the count.
int FileListRead(FileList* list, const char* directory, const char* pattern);
// Selects entry index and puts its name into the name field; false when out of range.
bool FileListSelect(FileList* list, int index, EditField* name);
// Keeps the selection within the rows shown.
void FileListScrollTo(FileList* list, int index, int rows);
// The pattern of a filter (description, 0, pattern, 0, 0); "*.*" when empty.
const char* FileFilterPattern(const char* filter);
// Folder + name into out; a name with its own folder (or an absolute one)
// stands as given. False, and out empty, when the path does not fit.
bool FileDialogPathJoin(const char* directory, const char* name, char* out, uint32_t capacity);

// The folder as the player writes it on this system: separated by '/', each
// existing component spelt as on disk, ending in '/'.
void FileDialogFolderShown(const char* folder, char* out, uint32_t capacity);

// The 5 x 7 glyph of a character, one byte per row (bit 4 leftmost).
const uint8_t* DialogGlyph(uint8_t character);

// Installs the dialog, cursor and desktop hooks; HostVideoStart calls it on a
// real video driver (not dummy nor offscreen). Tests call it directly.
void HostDialogHooksInstall();
void HostDialogHooksRemove();

// Draws the text-entry dialog as shown with this text into pixels (ARGB,
// width x height as returned by HostTextDialogSize); false on failure.
void HostTextDialogSize(int* width, int* height);
bool HostTextDialogSnapshot(const TextInputDialogRequest& request, const char* text, uint32_t* pixels);
// Writes ARGB pixels as a BMP file; false on failure.
bool HostImageSave(const char* path, const uint32_t* pixels, int width, int height);

// Queues made-up window-system events for a dialog's loop to take (tests):
// text typed, and a key pressed and released (SDL's key name: "Return").
void HostEventQueueText(const char* utf8);
void HostEventQueueKey(const char* keyName);
