// Files mapped into memory; the mapping carries its length.
#include "zpk/host/posix/PosixHost.h"
#include <climits>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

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
    void* p = mmap(nullptr, length, writable ? (PROT_READ | PROT_WRITE) : PROT_READ, MAP_SHARED, fd, 0);
    close(fd);  // the mapping alone keeps the file
    if (p == MAP_FAILED) return none;
    return HostMapping{(uint8_t*)p, (uint32_t)length};
}

void HostFileUnmap(HostMapping mapping) {
    if (mapping.data) munmap(mapping.data, mapping.length);
}
