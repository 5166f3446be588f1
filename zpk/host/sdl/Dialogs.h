// Our own modal dialogs drawn on SDL (the text entry and the open/save file
// dialogs), their edit-field and file-list logic, and the installation of
// the window system's hooks (dialogs, cursors, desktop metrics).
#pragma once
#include <cstdint>
#include "zpk/FileDialog.h"
#include "zpk/TextInputDialog.h"

// One line of text the player edits: typing inserts at the cursor,
// Backspace removes the character before it and Delete the one after it;
// never more than limit bytes. A text that is wholly selected is replaced by
// the next character and cleared by Backspace or Delete. The text is the
// game's characters, a byte each, or UTF-8 (a file name as on disk), whose
// characters are taken whole and whose stray bytes count as a character each.
struct EditField {
    char text[FilePathSize];
    uint32_t length;
    uint32_t limit;
    bool selectedAll;
    bool utf8;
    uint32_t cursor;  // 0..length: the bytes before it, at a character's start
};
void EditFieldInit(EditField* field, const char* text, uint32_t limit, bool utf8 = false);
bool EditFieldInsert(EditField* field, uint8_t character);  // false when full or not printable
// Text the window system typed (UTF-8): each character the field's text can
// hold (in game characters, those the game's fonts have). Characters taken.
uint32_t EditFieldInsertUtf8(EditField* field, const char* utf8);
bool EditFieldBackspace(EditField* field);
bool EditFieldDelete(EditField* field);
// Sets the text with the cursor after it.
void EditFieldSet(EditField* field, const char* text);
// The keys that move the cursor; each ends a whole selection (Left at the
// start of the text, Right at its end).
enum EditFieldMove { EditMoveLeft, EditMoveRight, EditMoveHome, EditMoveEnd };
void EditFieldCursorMove(EditField* field, EditFieldMove move);
// The text as drawn, a game character a character (TextShownFromUtf8), and
// the characters before the cursor; the count shown.
uint32_t EditFieldShown(const EditField& field, char* out, uint32_t capacity, uint32_t* cursorShown);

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

// The glyph of a game character: DialogGlyphRows rows of 5 columns (bit 4
// leftmost), the first DialogGlyphAbove above the line's top, for the
// accents of capitals; a character the font lacks is drawn as '?'.
constexpr int DialogGlyphRows = 11;
constexpr int DialogGlyphAbove = 2;
void DialogGlyph(uint8_t character, uint8_t rows[DialogGlyphRows]);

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
// text typed, a key pressed and released (SDL's key name: "Return"), the
// pointer moved over the main window (unscaled: its client position).
void HostEventQueueText(const char* utf8);
void HostEventQueueKey(const char* keyName);
void HostEventQueueMotion(int x, int y);
