// File handles: a fixed table of descriptors behind small numbers.
#include "zpk/host/posix/PosixHost.h"
#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Slot i holds the descriptor behind handle i + 1, or -1 when free. Static storage starts at 0,
// which would look like an open descriptor, so FileTableReady fills the table before any slot is
// read.
static int sFileFds[HostFileTableSize];
static bool sFileTableReady;
// The last failure's error number. A later success does not clear it, so it only means something
// right after a call that reported failure.
static int sFileError;

int HostFileError() { return sFileError; }
void HostFileErrorSet(int error) { sFileError = error; }

// A failure's reason kept; the result passed on.
template <typename T>
static T Failed(T result, int error = errno) {
    sFileError = error;
    return result;
}

static void FileTableReady() {
    if (sFileTableReady) return;
    for (int& fd : sFileFds) fd = -1;
    sFileTableReady = true;
}

// Handles are slot + 1 so that 0 never names a file.
static int FileFd(int32_t handle) {
    FileTableReady();
    // Only handles 1 to HostFileTableSize map to slots 0 to 63. Handle 0 or 65 gives -1, the same
    // as a free slot, so every caller treats both as EBADF.
    if (handle < 1 || handle > HostFileTableSize) return -1;
    return sFileFds[handle - 1];
}

int32_t HostFileOpen(const char* gamePath, HostOpenMode mode) {
    FileTableReady();
    // The lowest free slot is taken, so handles are reused. With handles 1 to 3 open, closing 2
    // makes the next open return 2 again.
    int slot = 0;
    while (slot < HostFileTableSize && sFileFds[slot] != -1) slot++;
    if (slot == HostFileTableSize) return Failed(-1, EMFILE);
    char path[PATH_MAX];
    if (!HostPathResolve(gamePath, path, sizeof path)) return Failed(-1, ENAMETOOLONG);
    // Non-blocking while opening: a FIFO or device named as a file would
    // otherwise hang here; it is refused below like a folder.
    int flags = O_CLOEXEC | O_NONBLOCK;
    switch (mode) {
    case HostOpenRead: flags |= O_RDONLY; break;
    case HostOpenCreate: flags |= O_WRONLY | O_CREAT | O_TRUNC; break;
    case HostOpenReadWrite: flags |= O_RDWR | O_CREAT; break;
    case HostOpenCreateNew: flags |= O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW; break;
    }
    // The mode 0644 matters only with O_CREAT, and the process umask still applies to it.
    int fd = open(path, flags, 0644);
    if (fd < 0) return Failed(-1);
    struct stat st;
    // O_NONBLOCK is cleared again so that later reads and writes block as usual. The error is
    // saved before close, which may overwrite errno.
    if (fstat(fd, &st) != 0 || fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        const int error = errno;
        close(fd);
        return Failed(-1, error);
    }
    // A directory gives EISDIR. A FIFO, device or socket gives EINVAL, and its descriptor is
    // closed and never stored in the table.
    if (!S_ISREG(st.st_mode)) {
        close(fd);
        return Failed(-1, S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
    }
    sFileFds[slot] = fd;
    return slot + 1;
}

int32_t HostFileRead(int32_t handle, void* buffer, uint32_t count) {
    int fd = FileFd(handle);
    if (fd < 0 || (!buffer && count)) return Failed(-1, EBADF);
    // The count is capped so that the byte total always fits the int32_t result. For example,
    // asking for 0x90000000 bytes reads at most 0x7FFFFFFF.
    if (count > INT32_MAX) count = INT32_MAX;
    uint32_t done = 0;
    while (done < count) {
        ssize_t n = read(fd, (char*)buffer + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        // After a partial read, the bytes already read are returned rather than -1, but the error
        // is still recorded.
        if (n < 0) return Failed(done ? (int32_t)done : -1);
        // End of file ends the loop early, so a short count means the file ran out.
        if (n == 0) break;
        done += (uint32_t)n;
    }
    return (int32_t)done;
}

int32_t HostFileWrite(int32_t handle, const void* buffer, uint32_t count) {
    int fd = FileFd(handle);
    if (fd < 0 || (!buffer && count)) return Failed(-1, EBADF);
    if (count > INT32_MAX) count = INT32_MAX;
    uint32_t done = 0;
    while (done < count) {
        ssize_t n = write(fd, (const char*)buffer + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        // A write that returns 0 makes no progress; it is recorded as ENOSPC so the loop cannot
        // spin forever.
        if (n <= 0) return Failed(done ? (int32_t)done : -1, n < 0 ? errno : ENOSPC);
        done += (uint32_t)n;
    }
    return (int32_t)done;
}

int64_t HostFileSeek(int32_t handle, int64_t offset, int whence) {
    int fd = FileFd(handle);
    if (fd < 0) return Failed(-1, EBADF);
    const int64_t at = lseek(fd, offset, whence);
    // `whence` goes straight to lseek, so it takes the system's SEEK_SET, SEEK_CUR and SEEK_END.
    return at >= 0 ? at : Failed(-1);
}

int64_t HostFileSize(int32_t handle) {
    int fd = FileFd(handle);
    struct stat st;
    if (fd < 0) return Failed(-1, EBADF);
    if (fstat(fd, &st) != 0) return Failed(-1);
    return st.st_size;
}

bool HostFileSync(int32_t handle) {
    int fd = FileFd(handle);
    if (fd < 0) return Failed(false, EBADF);
    // `Failed(false)` returns false, so the `||` yields false while keeping fsync's errno.
    return fsync(fd) == 0 || Failed(false);
}

bool HostFileClose(int32_t handle) {
    int fd = FileFd(handle);
    if (fd < 0) return Failed(false, EBADF);
    // The slot is freed before close, so even a failed close leaves the handle invalid. Closing it
    // again gives EBADF and never reaches a reused descriptor.
    sFileFds[handle - 1] = -1;
    return close(fd) == 0 || Failed(false);
}

bool HostFileDelete(const char* gamePath) {
    char path[PATH_MAX];
    // Unlike the other operations, a failed delete records no error number.
    return HostPathResolve(gamePath, path, sizeof path) && unlink(path) == 0;
}

bool HostFileRename(const char* fromGamePath, const char* toGamePath) {
    char from[PATH_MAX], to[PATH_MAX];
    if (!HostPathResolve(fromGamePath, from, sizeof from) || !HostPathResolve(toGamePath, to, sizeof to))
        return Failed(false, ENAMETOOLONG);
    // std::rename replaces an existing `to`; HostFileRenameNoReplace below is the variant that
    // refuses.
    return std::rename(from, to) == 0 || Failed(false);
}

bool HostFileRenameNoReplace(const char* fromGamePath, const char* toGamePath) {
    char from[PATH_MAX], to[PATH_MAX];
    if (!HostPathResolve(fromGamePath, from, sizeof from) || !HostPathResolve(toGamePath, to, sizeof to))
        return Failed(false, ENAMETOOLONG);
    if (renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return true;
    // EEXIST and other real errors stop here. Only EINVAL or ENOSYS, meaning the file system or
    // kernel lacks the flag, fall through to link and unlink.
    if (errno != EINVAL && errno != ENOSYS) return Failed(false);
    // File systems without the exclusive rename: a new link fails just the same
    // when the name is taken (even by a dangling link).
    return (link(from, to) == 0 && unlink(from) == 0) || Failed(false);
}

bool HostFileModeCopy(const char* fromGamePath, const char* toGamePath) {
    char from[PATH_MAX], to[PATH_MAX];
    struct stat st;
    if (!HostPathResolve(fromGamePath, from, sizeof from) || !HostPathResolve(toGamePath, to, sizeof to))
        return Failed(false, ENAMETOOLONG);
    // stat follows links. The mask keeps the permission, setuid, setgid and sticky bits and drops
    // the file type bits.
    return (stat(from, &st) == 0 && chmod(to, st.st_mode & 07777) == 0) || Failed(false);
}
