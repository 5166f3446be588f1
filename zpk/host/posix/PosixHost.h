// Our POSIX stand-in for the system services the platform layer calls:
// game paths, file handles, directory search, mapping, locks, machine facts.
#pragma once
#include <cstddef>
#include <cstdint>

// Game paths use '\' and were written on a case-insensitive system: turn
// '\' into '/' and match each existing component ignoring case. A component
// that does not exist is kept as given (so a new file is created by that
// name). False when the result does not fit.
bool HostPathResolve(const char* gamePath, char* out, size_t capacity);

// File handles from a fixed table; 0 is never a handle, -1 is failure.
constexpr int HostFileTableSize = 64;
// Every file operation below but a delete that fails keeps the system's
// error number for the caller's message, until the next failure.
int HostFileError();
void HostFileErrorSet(int error);
// HostOpenCreateNew fails when the name exists (even as a link): nothing
// already there is ever written through. Only regular files open: a folder,
// FIFO or device fails at once instead of blocking.
enum HostOpenMode { HostOpenRead, HostOpenCreate, HostOpenReadWrite, HostOpenCreateNew };
int32_t HostFileOpen(const char* gamePath, HostOpenMode mode);
int32_t HostFileRead(int32_t handle, void* buffer, uint32_t count);
int32_t HostFileWrite(int32_t handle, const void* buffer, uint32_t count);
int64_t HostFileSeek(int32_t handle, int64_t offset, int whence);  // new position or -1
int64_t HostFileSize(int32_t handle);  // the open file's size, or -1
bool HostFileSync(int32_t handle);
bool HostFileClose(int32_t handle);
bool HostFileDelete(const char* gamePath);
bool HostFileRename(const char* fromGamePath, const char* toGamePath);
// The same, but fails when `to` exists (as anything, a dangling link too).
bool HostFileRenameNoReplace(const char* fromGamePath, const char* toGamePath);
// Gives `to` the permission bits of `from`.
bool HostFileModeCopy(const char* fromGamePath, const char* toGamePath);

// Directory search: the names in a directory matching a wildcard pattern
// ('*', '?', ignoring case), sorted so every run lists them alike.
constexpr int HostFindTableSize = 16;
struct HostFindEntry {
    char name[260];
    uint64_t size;
    int64_t writeTime;  // seconds since 1970
    bool directory;
    bool readOnly;
};
int32_t HostFindFirst(const char* gamePattern, HostFindEntry* entry);  // search handle or -1
bool HostFindNext(int32_t search, HostFindEntry* entry);
bool HostFindClose(int32_t search);
bool HostWildcardMatch(const char* pattern, const char* name);

// A whole file (or its first `size` bytes) mapped into memory. A read-only
// whole-file view of a file longer than `limit` bytes is refused before a
// byte of it is read, with tooLarge set; fileSize is the size then found.
struct HostMapping {
    uint8_t* data;
    uint32_t length;
    bool tooLarge;
    uint64_t fileSize;
};
HostMapping HostFileMap(const char* gamePath, bool writable, uint32_t size, uint64_t limit);
void HostFileUnmap(HostMapping mapping);

// An advisory lock on a file in the user's runtime or temp directory, held
// by this process alone (a forked child does not keep it); the kernel drops
// it when the process ends. 1 taken, 0 held by another process or already
// by this one, -1 the lock file cannot be opened.
int HostLockTake(const char* name);
void HostLockReleaseAll();

// From now on every child forked from this process, by us or by a library
// (the window system's message box is shown from a forked copy of the
// program), is killed when the thread that forked it ends: no copy of the
// program outlives it. Once per process; later calls do nothing.
void HostForkedChildrenTie();

struct HostMachine {
    uint64_t physicalMemory;
    uint64_t swapTotal;
    uint32_t processorCount;
    uint16_t processorArchitecture;  // 0 x86, 9 x86-64, 12 ARM64, 0xFFFF other
    uint32_t osMajor, osMinor, osBuild;
    char userName[80];
    char computerName[80];
};
void HostMachineRead(HostMachine* machine);
// The directory of the running program, with no trailing '/'.
bool HostProgramDirectory(char* out, size_t capacity);
