// The dialogs' edit field and file list: plain logic, no drawing.
#include "zpk/host/sdl/Dialogs.h"
#include "zpk/host/posix/PosixHost.h"
#include <cstdio>
#include <cstring>

void EditFieldInit(EditField* f, const char* text, uint32_t limit) {
    *f = EditField{};
    f->limit = limit < FilePathSize - 1 ? limit : FilePathSize - 1;
    EditFieldSet(f, text);
}

void EditFieldSet(EditField* f, const char* text) {
    size_t n = text ? std::strlen(text) : 0;
    if (n > f->limit) n = f->limit;
    if (n) std::memcpy(f->text, text, n);
    f->text[n] = 0;
    f->length = (uint32_t)n;
    f->cursor = f->length;
    f->selectedAll = false;
}

bool EditFieldInsert(EditField* f, uint8_t c) {
    if (c < 0x20 || c == 0x7F) return false;
    if (f->selectedAll) EditFieldSet(f, "");
    if (f->length >= f->limit) return false;
    if (f->cursor > f->length) f->cursor = f->length;
    std::memmove(f->text + f->cursor + 1, f->text + f->cursor, f->length - f->cursor + 1);
    f->text[f->cursor++] = (char)c;
    f->length++;
    return true;
}

// Removes the character at index at (below the length).
static void EditFieldRemoveAt(EditField* f, uint32_t at) {
    std::memmove(f->text + at, f->text + at + 1, f->length - at);
    f->length--;
}

static bool EditFieldSelectionClear(EditField* f) {
    bool had = f->length > 0;
    EditFieldSet(f, "");
    return had;
}

bool EditFieldBackspace(EditField* f) {
    if (f->selectedAll) return EditFieldSelectionClear(f);
    if (f->cursor > f->length) f->cursor = f->length;
    if (f->cursor == 0) return false;
    EditFieldRemoveAt(f, --f->cursor);
    return true;
}

bool EditFieldDelete(EditField* f) {
    if (f->selectedAll) return EditFieldSelectionClear(f);
    if (f->cursor >= f->length) return false;
    EditFieldRemoveAt(f, f->cursor);
    return true;
}

void EditFieldCursorMove(EditField* f, EditFieldMove move) {
    if (f->cursor > f->length) f->cursor = f->length;
    if (f->selectedAll) {
        f->selectedAll = false;
        f->cursor = move == EditMoveLeft || move == EditMoveHome ? 0 : f->length;
        return;
    }
    switch (move) {
    case EditMoveLeft: if (f->cursor > 0) f->cursor--; break;
    case EditMoveRight: if (f->cursor < f->length) f->cursor++; break;
    case EditMoveHome: f->cursor = 0; break;
    case EditMoveEnd: f->cursor = f->length; break;
    }
}

bool Utf8Next(const unsigned char*& s, uint32_t* c) {
    while (*s) {
        int extra;
        if (*s < 0x80) { *c = *s; extra = 0; }
        else if ((*s & 0xE0) == 0xC0) { *c = *s & 0x1F; extra = 1; }
        else if ((*s & 0xF0) == 0xE0) { *c = *s & 0x0F; extra = 2; }
        else if ((*s & 0xF8) == 0xF0) { *c = *s & 0x07; extra = 3; }
        else { s++; continue; }  // a stray continuation byte
        s++;
        bool ok = true;
        for (int i = 0; i < extra; i++) {
            if ((*s & 0xC0) != 0x80) { ok = false; break; }
            *c = (*c << 6) | (*s & 0x3F);
            s++;
        }
        if (ok) return true;
    }
    return false;
}

uint32_t EditFieldInsertUtf8(EditField* f, const char* text) {
    const unsigned char* s = (const unsigned char*)text;
    uint32_t taken = 0, c;
    while (s && Utf8Next(s, &c))
        if (c <= 0xFF && EditFieldInsert(f, (uint8_t)c)) taken++;
    return taken;
}

int FileListRead(FileList* list, const char* directory, const char* pattern) {
    list->count = 0;
    list->selected = -1;
    list->top = 0;
    char search[FilePathSize];
    if (!FileDialogPathJoin(directory, pattern && *pattern ? pattern : "*.*", search, sizeof search)) return 0;
    FindRecord record;
    int32_t handle = FileFindFirst(search, &record);
    if (handle == -1) return 0;
    do {
        if (record.attributes & FileAttributeDirectory) continue;
        if (list->count == FileListMax) break;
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

void FileListScrollTo(FileList* list, int index, int rows) {
    if (rows <= 0) return;
    if (index < list->top) list->top = index;
    if (index >= list->top + rows) list->top = index - rows + 1;
    if (list->top > list->count - rows) list->top = list->count - rows;
    if (list->top < 0) list->top = 0;
}

const char* FileFilterPattern(const char* filter) {
    const char* p = filter + std::strlen(filter) + 1;
    return *p ? p : "*.*";
}

bool FileDialogPathJoin(const char* directory, const char* name, char* out, uint32_t capacity) {
    if (capacity == 0) return false;
    out[0] = 0;
    bool ownFolder = name[0] == '/' || name[0] == '\\' || (name[0] && name[1] == ':');
    int n;
    if (directory && *directory && !ownFolder) {
        size_t length = std::strlen(directory);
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
    FilePathShown(folder && *folder ? folder : ".", out, capacity);
    const size_t n = std::strlen(out);
    if (n > 0 && out[n - 1] != '/' && n + 1 < capacity) {
        out[n] = '/';
        out[n + 1] = 0;
    }
}
