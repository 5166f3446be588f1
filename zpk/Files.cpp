// The game's file operations on top of the host's files.
#include "zpk/Files.h"
#include "zpk/host/posix/PosixHost.h"
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

// Maps the game's file calls onto the host's file functions and converts their results to the
// game's conventions. Most calls return 1 or 0, failed seeks return -1, and positions are kept
// within int32 range. FileReplacement writes to the path plus FileTemporarySuffix and renames over
// the target only after the flush and close both succeed; otherwise it deletes the temporary, so
// Begin must come before End on the same record. The find and map calls turn host entries into
// FindRecord and FileView, and the path helpers report resolved paths, path kinds and the current
// folder.
int32_t FileOpenForRead(const char* path) { return HostFileOpen(path, HostOpenRead); }
int32_t FileCreate(const char* path) { return HostFileOpen(path, HostOpenCreate); }
int32_t FileCreateTemporary(const char* path) {
    // Deleting first means a temporary left over from an earlier attempt is not in the way of the
    // create.
    HostFileDelete(path);  // a link is removed, not followed
    return HostFileOpen(path, HostOpenCreateNew);
}

int32_t FileRead(int32_t handle, void* buffer, uint32_t count, uint32_t capacity) {
    // Finds the current position and the end, restores the position, then reads the rest; at 100
    // in a 300-byte file that is 200 bytes, cut to capacity.
    if (count == FileReadToEnd) {
        int64_t at = HostFileSeek(handle, 0, SEEK_CUR);
        int64_t end = HostFileSeek(handle, 0, SEEK_END);
        // A failed seek, or failure to return to the start position, makes the read return -1.
        if (at < 0 || end < 0 || HostFileSeek(handle, at, SEEK_SET) != at) return -1;
        int64_t rest = end > at ? end - at : 0;
        // Capped at 0x7FFFFFFF so the count fits the int32 result.
        count = rest > 0x7FFFFFFF ? 0x7FFFFFFF : (uint32_t)rest;
    }
    if (count > capacity) count = capacity;
    return HostFileRead(handle, buffer, count);
}

int32_t FileWrite(int32_t handle, const void* buffer, uint32_t count) { return HostFileWrite(handle, buffer, count); }

int32_t FileClose(int32_t handle) {
    // Handle 0 counts as already closed and succeeds.
    if (handle == 0) return 1;
    return HostFileClose(handle) ? 1 : 0;
}

static int32_t Seek(int32_t handle, int32_t offset, int whence) {
    int64_t at = HostFileSeek(handle, offset, whence);
    // A position beyond int32 range is returned as -1, the same as a failure.
    return (at < 0 || at > 0x7FFFFFFF) ? -1 : (int32_t)at;
}
int32_t FileSeekFromStart(int32_t handle, int32_t offset) { return Seek(handle, offset, SEEK_SET); }
int32_t FileSeekFromCurrent(int32_t handle, int32_t offset) { return Seek(handle, offset, SEEK_CUR); }
int32_t FileSeekFromEnd(int32_t handle, int32_t offset) { return Seek(handle, offset, SEEK_END); }

int64_t FileSizeGet(int32_t handle) { return HostFileSize(handle); }

int64_t FileSizeOfPath(const char* path) {
    const int32_t handle = FileOpenForRead(path);
    if (handle == FileHandleNone) return -1;
    const int64_t size = FileSizeGet(handle);
    FileClose(handle);
    return size;
}

int64_t FileReadWhole(const char* path, uint8_t* buffer, uint32_t capacity, uint64_t* tooLarge) {
    const int32_t handle = FileOpenForRead(path);
    if (handle == FileHandleNone) return -1;
    const int64_t size = FileSizeGet(handle);
    int64_t result = -1;
    // Returns -2 and sets *tooLarge to the size when the file exceeds capacity; returns -1 when it
    // cannot be opened, sized or fully read.
    if (size > static_cast<int64_t>(capacity)) {
        *tooLarge = static_cast<uint64_t>(size);
        result = -2;
    } else if (size >= 0 && FileRead(handle, buffer, static_cast<uint32_t>(size), capacity) == size) {
        result = size;
    }
    FileClose(handle);
    return result;
}

FileTooLargeWords FileTooLarge(uint64_t size, uint64_t most, const char* what) {
    FileTooLargeWords words;
    // snprintf cuts the text to the array's size, and a null what becomes empty.
    std::snprintf(words.text, sizeof words.text, "too large: %llu bytes, more than the %llu %s",
                  static_cast<unsigned long long>(size), static_cast<unsigned long long>(most), what ? what : "");
    return words;
}

int32_t FileDelete(const char* path) { return HostFileDelete(path) ? 0 : -1; }
int32_t FileFlush(int32_t handle) { return HostFileSync(handle) ? 1 : 0; }
int32_t FileRename(const char* from, const char* to) { return HostFileRename(from, to) ? 1 : 0; }
int32_t FileRenameNoReplace(const char* from, const char* to) { return HostFileRenameNoReplace(from, to) ? 1 : 0; }

bool FileReplacementBegin(FileReplacement& r, const char* path) {
    r.handle = FileHandleNone;
    r.temp[0] = 0;
    int n = std::snprintf(r.path, sizeof r.path, "%s", path);
    // An overlong path records ENAMETOOLONG as the host error, so FileFailureReason names it; the
    // comma expression then returns false.
    if (n < 0 || (size_t)n >= sizeof r.path) return HostFileErrorSet(ENAMETOOLONG), false;
    // The temporary's name is the target's name plus the suffix.
    n = std::snprintf(r.temp, sizeof r.temp, "%s%s", path, FileTemporarySuffix);
    if (n < 0 || (size_t)n >= sizeof r.temp) return HostFileErrorSet(ENAMETOOLONG), false;
    r.handle = FileCreateTemporary(r.temp);
    return r.handle != FileHandleNone;
}

bool FileReplacementEnd(FileReplacement& r, bool ok, FileReplacementMode mode) {
    // Without a successful Begin, nothing is flushed, renamed or deleted.
    if (r.handle == FileHandleNone) return false;
    // A failure in the caller's writes skips the flush, but the handle is still closed.
    ok = ok && FileFlush(r.handle);
    // Close is evaluated first, so a false ok never skips it.
    ok = FileClose(r.handle) && ok;
    r.handle = FileHandleNone;
    // Replace renames over the target; the other mode uses the rename that does not replace an
    // existing file.
    if (ok) ok = mode == FileReplacementMode::Replace ? FileRename(r.temp, r.path) : FileRenameNoReplace(r.temp, r.path);
    // On any failure the temporary is removed.
    if (!ok) FileDelete(r.temp);
    return ok;
}

const char* FileFailureReason() { return std::strerror(HostFileError()); }

int32_t FileRightsCopy(const char* from, const char* to) { return HostFileModeCopy(from, to) ? 1 : 0; }

static void FindRecordFill(FindRecord* record, const HostFindEntry& e) {
    *record = FindRecord{};
    // Every entry is either a directory or an archive, and read-only is added when set.
    record->attributes = e.directory ? FileAttributeDirectory : FileAttributeArchive;
    if (e.readOnly) record->attributes |= FileAttributeReadOnly;
    record->writeTime = e.writeTime;
    // The 64-bit size is split into high and low 32-bit words.
    record->sizeHigh = (uint32_t)(e.size >> 32);
    record->sizeLow = (uint32_t)e.size;
    std::memcpy(record->name, e.name, sizeof record->name);
}

int32_t FileFindFirst(const char* pattern, FindRecord* record) {
    if (!record) return -1;
    HostFindEntry e;
    int32_t search = HostFindFirst(pattern, &e);
    // The record is filled only when the search started; -1 is passed back unchanged.
    if (search != -1) FindRecordFill(record, e);
    return search;
}

int32_t FileFindNext(int32_t search, FindRecord* record) {
    if (!record) return 0;
    HostFindEntry e;
    if (!HostFindNext(search, &e)) return 0;
    FindRecordFill(record, e);
    return 1;
}

int32_t FileFindClose(int32_t search) { return HostFindClose(search) ? 1 : 0; }

FileView FileMapView(const char* path, uint32_t access, uint32_t size) {
    // Only access 0 and access 1 are accepted, and 1 asks for a writable mapping.
    if (access > 1) return FileView{nullptr, 0};
    HostMapping m = HostFileMap(path, access == 1, size, UINT64_MAX);
    return FileView{m.data, m.length};
}

FileView FileMapViewAtMost(const char* path, uint64_t limit, FileViewRefusal* refusal, uint64_t* size) {
    HostMapping m = HostFileMap(path, false, 0, limit);
    if (refusal)
        *refusal = m.data ? FileViewRefusal::None : m.tooLarge ? FileViewRefusal::TooLarge : FileViewRefusal::Unreadable;
    if (size) *size = m.fileSize;
    return FileView{m.data, m.length};
}

void FileUnmapView(FileView* view) {
    if (!view || !view->data) return;
    // Unmapping needs only the data pointer and the length.
    HostFileUnmap(HostMapping{view->data, view->length, false, 0});
    *view = FileView{nullptr, 0};
}

const uint8_t* FileViewAt(const FileView& view, uint32_t offset, uint32_t count) {
    // count is checked against the bytes left after offset, so offset + count cannot overflow;
    // length 100, offset 90, count 20 gives null.
    if (!view.data || offset > view.length || count > view.length - offset) return nullptr;
    return view.data + offset;
}

void FilePathShown(const char* path, char* out, size_t capacity) {
    if (capacity == 0) return;
    if (!path) path = "";
    // A resolved path is used as is; otherwise the path is copied, cut to capacity, and its
    // backslashes are turned into '/'.
    if (HostPathResolve(path, out, capacity)) return;
    std::snprintf(out, capacity, "%s", path);  // too long to resolve: shown cut
    for (char* p = out; *p; ++p)
        if (*p == '\\') *p = '/';
}

PathKind PathKindOf(const char* path) {
    char resolved[4096];
    struct stat st;
    // A null path, or a failure to resolve or stat it, counts as missing.
    if (!path || !HostPathResolve(path, resolved, sizeof resolved) || stat(resolved, &st) != 0) return PathKindMissing;
    return S_ISDIR(st.st_mode) ? PathKindFolder : PathKindOther;
}

uint32_t DirectoryGetCurrent(char* buffer, uint32_t capacity) {
    if (!buffer || capacity == 0) return 0;
    char cwd[4096];
    if (!getcwd(cwd, sizeof cwd)) {
        buffer[0] = 0;
        return 0;
    }
    // At most 128 characters, and fewer when the buffer is smaller: capacity 50 gives at most 49.
    uint32_t limit = capacity < 129 ? capacity - 1 : 128;
    size_t n = std::strlen(cwd);
    if (n > limit) n = limit;
    std::memcpy(buffer, cwd, n);
    buffer[n] = 0;
    return (uint32_t)n;
}
