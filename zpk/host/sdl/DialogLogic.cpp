// The dialogs' edit field and file list: plain logic, no drawing.
#include "zpk/host/sdl/Dialogs.h"
#include "zpk/host/posix/PosixHost.h"
#include "zpk/TextCharacters.h"
#include <cstdio>
#include <cstring>

namespace {
// The bytes of the character at at (below the length): 1 for a game
// character or a stray byte.
uint32_t CharacterBytes(const EditField& f, uint32_t at) {
    if (!f.utf8) return 1;
    const uint32_t n = Utf8CharacterLength(reinterpret_cast<const unsigned char*>(f.text) + at);
    // Utf8CharacterLength returning 0 at a stray byte is taken as 1, so stepping always moves
    // forward.
    return n != 0 ? n : 1;
}

// Where the character before at starts.
uint32_t CharacterBefore(const EditField& f, uint32_t at) {
    // It walks from the start because a character's start can't be found from its end here. In
    // "aé" with the cursor at 3, p goes 0 → 1 and stops, since 1 + 2 is not below 3.
    uint32_t p = 0;
    while (p + CharacterBytes(f, p) < at) p += CharacterBytes(f, p);
    return p;
}

bool InsertBytes(EditField* f, const char* bytes, uint32_t n) {
    // Typing over a whole-field selection first empties the field.
    if (f->selectedAll) EditFieldSet(f, "");
    // The limit is at most FilePathSize - 1, so the text and its terminator always fit.
    if (f->length + n > f->limit) return false;
    if (f->cursor > f->length) f->cursor = f->length;
    std::memmove(f->text + f->cursor + n, f->text + f->cursor, f->length - f->cursor + 1);
    std::memcpy(f->text + f->cursor, bytes, n);
    f->cursor += n;
    f->length += n;
    return true;
}

// Removes the character at at (below the length).
void RemoveAt(EditField* f, uint32_t at) {
    const uint32_t n = CharacterBytes(*f, at);
    std::memmove(f->text + at, f->text + at + n, f->length - at - n + 1);
    f->length -= n;
}

bool SelectionClear(EditField* f) {
    // Returns whether there was anything to clear, so an empty field reports no change.
    bool had = f->length > 0;
    EditFieldSet(f, "");
    return had;
}
}  // namespace

void EditFieldInit(EditField* f, const char* text, uint32_t limit, bool utf8) {
    *f = EditField{};
    f->limit = limit < FilePathSize - 1 ? limit : FilePathSize - 1;
    f->utf8 = utf8;
    EditFieldSet(f, text);
}

void EditFieldSet(EditField* f, const char* text) {
    size_t n = text ? std::strlen(text) : 0;
    if (n > f->limit) n = f->limit;
    if (n) std::memcpy(f->text, text, n);
    f->text[n] = 0;
    // A text cut at the limit keeps its characters whole.
    uint32_t whole = 0;
    while (whole < n && whole + CharacterBytes(*f, whole) <= n) whole += CharacterBytes(*f, whole);
    // With limit 2, "aé" (3 bytes) is cut to 2 bytes. The loop keeps "a" because the 2-byte é
    // would end at 3, so the length is 1.
    f->text[whole] = 0;
    f->length = whole;
    f->cursor = f->length;
    f->selectedAll = false;
}

bool EditFieldInsert(EditField* f, uint8_t c) {
    // Control bytes and DEL are refused. In a UTF-8 field a single byte of 0x80 or above would be
    // a broken sequence, so those characters go through EditFieldInsertUtf8 instead.
    if (c < 0x20 || c == 0x7F || (f->utf8 && c >= 0x80)) return false;
    const char byte = static_cast<char>(c);
    return InsertBytes(f, &byte, 1);
}

bool EditFieldBackspace(EditField* f) {
    if (f->selectedAll) return SelectionClear(f);
    if (f->cursor > f->length) f->cursor = f->length;
    if (f->cursor == 0) return false;
    f->cursor = CharacterBefore(*f, f->cursor);
    RemoveAt(f, f->cursor);
    return true;
}

bool EditFieldDelete(EditField* f) {
    if (f->selectedAll) return SelectionClear(f);
    if (f->cursor >= f->length) return false;
    RemoveAt(f, f->cursor);
    return true;
}

void EditFieldCursorMove(EditField* f, EditFieldMove move) {
    if (f->cursor > f->length) f->cursor = f->length;
    if (f->selectedAll) {
        f->selectedAll = false;
        // With everything selected, Left and Home go to the start and Right and End to the end;
        // the selection is dropped and no character is stepped over.
        f->cursor = move == EditMoveLeft || move == EditMoveHome ? 0 : f->length;
        return;
    }
    switch (move) {
    case EditMoveLeft: if (f->cursor > 0) f->cursor = CharacterBefore(*f, f->cursor); break;
    case EditMoveRight: if (f->cursor < f->length) f->cursor += CharacterBytes(*f, f->cursor); break;
    case EditMoveHome: f->cursor = 0; break;
    case EditMoveEnd: f->cursor = f->length; break;
    }
}

uint32_t EditFieldInsertUtf8(EditField* f, const char* text) {
    const unsigned char* s = (const unsigned char*)text;
    uint32_t taken = 0, c;
    while (s && Utf8Next(s, &c)) {
        if (!f->utf8) {
            // A 0 from CharacterFromUnicode means the character has no game counterpart and is
            // skipped. `taken` counts only characters actually inserted.
            const uint8_t character = CharacterFromUnicode(c);
            if (character != 0 && EditFieldInsert(f, character)) taken++;
            continue;
        }
        // Any character but a control one may stand in a file name.
        char bytes[4];
        // C0 controls, DEL and C1 controls are refused; every other code point is encoded and
        // inserted.
        const uint32_t n = c < 0x20 || (c >= 0x7F && c < 0xA0) ? 0 : Utf8Encode(c, bytes);
        if (n != 0 && InsertBytes(f, bytes, n)) taken++;
    }
    return taken;
}

uint32_t EditFieldShown(const EditField& f, char* out, uint32_t capacity, uint32_t* cursorShown) {
    const uint32_t cursor = f.cursor < f.length ? f.cursor : f.length;
    if (!f.utf8) {
        // Without UTF-8, at most capacity - 1 bytes are shown, and the cursor is clamped to that
        // shown length.
        const uint32_t n = capacity == 0 ? 0 : (f.length < capacity - 1 ? f.length : capacity - 1);
        if (capacity) {
            std::memcpy(out, f.text, n);
            out[n] = 0;
        }
        *cursorShown = cursor < n ? cursor : n;
        return n;
    }
    *cursorShown = TextShownFromUtf8(f.text, cursor, out, capacity);
    return TextShownFromUtf8(f.text, f.length, out, capacity);
}

int FileListRead(FileList* list, const char* directory, const char* pattern) {
    // The list is reset first, so any failure below leaves it empty with no selection.
    list->count = 0;
    list->selected = -1;
    list->top = 0;
    char search[FilePathSize];
    if (!FileDialogPathJoin(directory, pattern && *pattern ? pattern : "*.*", search, sizeof search)) return 0;
    FindRecord record;
    int32_t handle = FileFindFirst(search, &record);
    if (handle == -1) return 0;
    do {
        // Inside do-while, `continue` jumps to the condition, so FileFindNext still runs after a
        // skipped folder.
        if (record.attributes & FileAttributeDirectory) continue;
        if (list->count == FileListMax) break;
        // The name is copied at its full size and its last byte forced to 0, so every stored name
        // is terminated.
        std::memcpy(list->names[list->count], record.name, FilePathSize);
        list->names[list->count][FilePathSize - 1] = 0;
        list->count++;
    } while (FileFindNext(handle, &record));
    FileFindClose(handle);
    return list->count;
}

bool FileListSelect(FileList* list, int index, EditField* name) {
    if (index < 0 || index >= list->count) return false;
    list->selected = index;
    if (name) EditFieldSet(name, list->names[index]);
    return true;
}

// This keeps `index` among the `rows` visible rows. With 10 names, 4 rows and index 9, top becomes
// 6. With fewer names than rows, the negative top is raised to 0.
void FileListScrollTo(FileList* list, int index, int rows) {
    if (rows <= 0) return;
    if (index < list->top) list->top = index;
    if (index >= list->top + rows) list->top = index - rows + 1;
    if (list->top > list->count - rows) list->top = list->count - rows;
    if (list->top < 0) list->top = 0;
}

const char* FileFilterPattern(const char* filter) {
    // A filter is a description followed by its pattern after the description's terminator. For
    // example, "Parks\0*.sv6\0" gives "*.sv6", and an empty pattern gives "*.*".
    const char* p = filter + std::strlen(filter) + 1;
    return *p ? p : "*.*";
}

bool FileDialogPathJoin(const char* directory, const char* name, char* out, uint32_t capacity) {
    if (capacity == 0) return false;
    out[0] = 0;
    // A name starting with a separator or a drive letter like "C:" already names its folder and is
    // not joined.
    bool ownFolder = name[0] == '/' || name[0] == '\\' || (name[0] && name[1] == ':');
    int n;
    if (directory && *directory && !ownFolder) {
        size_t length = std::strlen(directory);
        // A '\' is added only when the directory doesn't already end in a separator.
        bool cut = directory[length - 1] == '\\' || directory[length - 1] == '/';
        n = std::snprintf(out, capacity, "%s%s%s", directory, cut ? "" : "\\", name);
    } else {
        n = std::snprintf(out, capacity, "%s", name);
    }
    // Cut short, the path would name another file.
    if (n >= 0 && (uint32_t)n < capacity) return true;
    out[0] = 0;
    return false;
}

void FileDialogFolderShown(const char* folder, char* out, uint32_t capacity) {
    if (capacity == 0) return;
    out[0] = 0;
    // An empty folder is shown as ".", and a '/' is appended only when it and the terminator still
    // fit.
    FilePathShown(folder && *folder ? folder : ".", out, capacity);
    const size_t n = std::strlen(out);
    if (n > 0 && out[n - 1] != '/' && n + 1 < capacity) {
        out[n] = '/';
        out[n + 1] = 0;
    }
}
