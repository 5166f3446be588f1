// Files mapped into memory; the mapping carries its length. A read-only view
// is a private copy of the file: a file cut by another program while in use
// would make every later read of a shared mapping's lost pages a SIGBUS.
#include "zpk/host/posix/PosixHost.h"
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

// The file's first length bytes read into fresh pages, then made read-only;
// null when the file ends sooner (cut while it was read).
static uint8_t* FileCopyMap(int fd, uint64_t length) {
    void* p = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) return nullptr;
    uint8_t* data = static_cast<uint8_t*>(p);
    for (uint64_t done = 0; done < length;) {
        const ssize_t n = pread(fd, data + done, length - done, (off_t)done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            munmap(p, length);
            return nullptr;
        }
        done += (uint64_t)n;
    }
    mprotect(p, length, PROT_READ);
    return data;
}

HostMapping HostFileMap(const char* gamePath, bool writable, uint32_t size) {
    HostMapping none{nullptr, 0};
    char path[PATH_MAX];
    if (!HostPathResolve(gamePath, path, sizeof path)) return none;
    // Non-blocking: a FIFO must not hang the open; it is refused below.
    int fd = open(path, (writable ? (O_RDWR | O_CREAT) : O_RDONLY) | O_CLOEXEC | O_NONBLOCK, 0644);
    if (fd < 0) return none;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return none;
    }
    uint64_t length = size ? size : (uint64_t)st.st_size;
    if ((uint64_t)st.st_size < length) {
        // A writable mapping grows the file; a read-only one cannot.
        if (!writable || ftruncate(fd, (off_t)length) != 0) {
            close(fd);
            return none;
        }
    }
    if (length == 0 || length > UINT32_MAX) {
        close(fd);
        return none;
    }
    if (!writable) {
        uint8_t* copy = FileCopyMap(fd, length);
        close(fd);
        return copy ? HostMapping{copy, (uint32_t)length} : none;
    }
    void* p = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    close(fd);  // the mapping alone keeps the file
    if (p == MAP_FAILED) return none;
    return HostMapping{(uint8_t*)p, (uint32_t)length};
}

void HostFileUnmap(HostMapping mapping) {
    if (mapping.data) munmap(mapping.data, mapping.length);
}
