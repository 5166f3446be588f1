// Every file the game touches: open, create, read, write, seek, delete,
// directory search and mapped views. Paths are the game's own ("Data\X.DAT").
// Results as the game tests them: a failed handle or transfer is -1, a
// failed view has no data.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int32_t FileHandleNone = -1;
constexpr uint32_t FileReadToEnd = 0xFFFFFFFF;
constexpr int FilePathSize = 260;

int32_t FileOpenForRead(const char* path);
int32_t FileCreate(const char* path);
// Creates a temporary file afresh: a leftover file or link of that name is
// removed first, and the new one is created exclusively without following
// links, so nothing planted there is ever written through. -1 on failure.
int32_t FileCreateTemporary(const char* path);
// Reads count bytes, never more than capacity; count FileReadToEnd reads
// from the position to the end of the file. Bytes read or -1.
int32_t FileRead(int32_t handle, void* buffer, uint32_t count, uint32_t capacity);
int32_t FileWrite(int32_t handle, const void* buffer, uint32_t count);
int32_t FileClose(int32_t handle);  // nonzero on success; a handle of 0 gives 1
int32_t FileSeekFromStart(int32_t handle, int32_t offset);
int32_t FileSeekFromCurrent(int32_t handle, int32_t offset);
int32_t FileSeekFromEnd(int32_t handle, int32_t offset);
// The open file's size in bytes, however large (the seeks above stop at
// 2 GiB), or -1.
int64_t FileSizeGet(int32_t handle);
// The size of the file at path, measured without reading it (opened and
// closed again), or -1 when it cannot be opened.
int64_t FileSizeOfPath(const char* path);
// The whole file into buffer when it holds at most capacity bytes: its size,
// -1 when it cannot be read whole, or -2 when it is larger (measured first,
// nothing read; its size then in *tooLarge).
int64_t FileReadWhole(const char* path, uint8_t* buffer, uint32_t capacity, uint64_t* tooLarge);
// The words of every refusal of a file by its size: "too large: N bytes,
// more than the M " and what M is ("any park takes").
struct FileTooLargeWords {
    char text[192];
};
FileTooLargeWords FileTooLarge(uint64_t size, uint64_t most, const char* what);
int32_t FileDelete(const char* path);  // 0 or -1
// Writes the file's data through to the disk; 1/0.
int32_t FileFlush(int32_t handle);
// Replaces `to` by `from` in one step; 1/0.
int32_t FileRename(const char* from, const char* to);
// Renames `from` to `to` only when `to` does not exist; 1/0.
int32_t FileRenameNoReplace(const char* from, const char* to);
// Gives `to` the access rights of `from`; 1/0.
int32_t FileRightsCopy(const char* from, const char* to);
// The system's words for why the last file operation that failed did
// ("No space left on device"), for messages; deletes leave it as it was.
const char* FileFailureReason();

// A file written whole or not at all: the bytes go to the name + ".TMP",
// made by FileCreateTemporary, which takes the file's place only once
// written, flushed and closed. Saved games, the settings file and the
// installed copies are all written this way.
constexpr const char* FileTemporarySuffix = ".TMP";
struct FileReplacement {
    int32_t handle;  // the temporary, open for writing
    char temp[FilePathSize + 4];
    char path[FilePathSize];
};
// Starts the temporary beside path; false (nothing created) when the name
// does not fit or the file cannot be made.
bool FileReplacementBegin(FileReplacement& r, const char* path);
enum class FileReplacementMode {
    Replace,   // the old file, if any, is replaced
    IfAbsent,  // fails when the file exists by then
};
// Ends the write: when ok, flushes, closes and renames the temporary into
// place; on any failure (or ok false) the temporary is removed and the
// file is left as it was, FileFailureReason saying why. True when the new
// file is in place.
bool FileReplacementEnd(FileReplacement& r, bool ok, FileReplacementMode mode);

// The directory-entry record of a search; the game reads the name.
struct FindRecord {
    uint32_t attributes;  // 0x10 directory, 0x20 file, 0x01 read-only
    int64_t writeTime;
    uint32_t sizeHigh;
    uint32_t sizeLow;
    char name[FilePathSize];
};
constexpr uint32_t FileAttributeReadOnly = 0x01;
constexpr uint32_t FileAttributeDirectory = 0x10;
constexpr uint32_t FileAttributeArchive = 0x20;

// A name holding a backslash is never listed: every listed name is used as
// one component inside the searched folder.
int32_t FileFindFirst(const char* pattern, FindRecord* record);  // search handle or -1
int32_t FileFindNext(int32_t search, FindRecord* record);        // nonzero while found
int32_t FileFindClose(int32_t search);

// A mapped file and its length; readers check every offset against it.
struct FileView {
    uint8_t* data;
    uint32_t length;
};
// access 0 read only (the file must exist; the view is a copy taken now, so a
// file changed or cut later leaves it whole), 1 read and write (created when
// missing); size 0 maps the whole file.
FileView FileMapView(const char* path, uint32_t access, uint32_t size);
// Why a bounded view was not made.
enum class FileViewRefusal : uint8_t { None, Unreadable, TooLarge };
// A read-only view of a whole file that holds at most limit bytes. The size
// is checked before a byte is read: a longer file is refused at once as
// TooLarge, costing neither memory nor time; missing, empty or unreadable
// files are Unreadable. The size found goes to *size when asked for.
FileView FileMapViewAtMost(const char* path, uint64_t limit, FileViewRefusal* refusal, uint64_t* size = nullptr);
void FileUnmapView(FileView* view);
// The count bytes at offset, or null when they do not lie inside the view.
const uint8_t* FileViewAt(const FileView& view, uint32_t offset, uint32_t count);

// A game path as this system names it, for messages: '/' in place of '\',
// and each existing folder and file as it is spelled on disk.
void FilePathShown(const char* path, char* out, size_t capacity);

// What a game path names: nothing there (or nothing that can be reached), a
// folder (a link to one counts), or something else.
enum PathKind : uint8_t { PathKindMissing, PathKindFolder, PathKindOther };
PathKind PathKindOf(const char* path);

// The current directory, at most 128 characters; its length. Nothing calls it.
uint32_t DirectoryGetCurrent(char* buffer, uint32_t capacity);
