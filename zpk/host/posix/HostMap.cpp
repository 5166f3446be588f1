// Files mapped into memory; the mapping carries its length. A read-only view
// is the file read whole into private memory when it is made, so that
// nothing another program does to the file afterwards (cutting or rewriting
// it) can reach the game, and nothing the game holds stands in its way.
// Also here, as it must be linked whenever the platform layer is: the
// program's zero-initialised data asks for huge pages at start.
#include "zpk/host/posix/PosixHost.h"
#include <cerrno>
#include <climits>
#include <cstdint>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

// Reads length bytes from the start of the file; false when it ends sooner.
static bool ReadWhole(int fd, uint8_t* data, uint64_t length) {
    for (uint64_t done = 0; done < length;) {
        const ssize_t n = pread(fd, data + done, length - done, (off_t)done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += (uint64_t)n;
    }
    return true;
}

// Whether the file has bytes at offset: a whole-file view of a file that grew
// while it was read would be neither the old file nor the new one.
static bool HasMoreAt(int fd, uint64_t offset) {
    uint8_t byte;
    for (;;) {
        const ssize_t n = pread(fd, &byte, 1, (off_t)offset);
        if (n < 0 && errno == EINTR) continue;
        return n != 0;  // an error counts as more: nothing is trusted
    }
}

// The file's first `size` bytes (0: the whole file, refused unnoticed when
// longer than limit) in fresh read-only memory, with their length; null when
// the file is shorter, empty or too large, or keeps changing size while it
// is read (a few tries). The size is taken before anything is read.
static HostMapping FileCopyMap(int fd, uint32_t size, uint64_t limit) {
    constexpr int Tries = 3;
    HostMapping none{nullptr, 0, false, 0};
    for (int attempt = 0; attempt < Tries; ++attempt) {
        struct stat st;
        if (fstat(fd, &st) != 0 || st.st_size < 0) break;
        const uint64_t fileSize = (uint64_t)st.st_size;
        none.fileSize = fileSize;
        if (!size && fileSize > limit) {
            none.tooLarge = true;
            break;
        }
        const uint64_t length = size ? size : fileSize;
        if (length == 0 || length > UINT32_MAX || fileSize < length) break;
        void* p = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) break;
        // Huge pages where the system offers them: filled 4 KB at a time, the
        // image file's copy cost thousands of page faults at every start.
        madvise(p, length, MADV_HUGEPAGE);
        uint8_t* data = static_cast<uint8_t*>(p);
        if (ReadWhole(fd, data, length) && (size || !HasMoreAt(fd, length))) {
            mprotect(data, length, PROT_READ);
            return HostMapping{data, (uint32_t)length, false, fileSize};
        }
        munmap(data, length);  // cut or grown while read: read it again as it is now
    }
    return none;
}

HostMapping HostFileMap(const char* gamePath, bool writable, uint32_t size, uint64_t limit) {
    HostMapping none{nullptr, 0, false, 0};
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
    if (!writable) {
        const HostMapping copy = FileCopyMap(fd, size, limit);
        close(fd);
        return copy;
    }
    uint64_t length = size ? size : (uint64_t)st.st_size;
    // A writable mapping grows the file to the size asked for.
    if (length == 0 || length > UINT32_MAX || ((uint64_t)st.st_size < length && ftruncate(fd, (off_t)length) != 0)) {
        close(fd);
        return none;
    }
    void* p = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    close(fd);  // the mapping alone keeps the file
    if (p == MAP_FAILED) return none;
    return HostMapping{(uint8_t*)p, (uint32_t)length, false, (uint64_t)st.st_size};
}

void HostFileUnmap(HostMapping mapping) {
    if (mapping.data) munmap(mapping.data, mapping.length);
}

// The program's zero-initialised data (the park block, the track tables, the
// file buffers: tens of megabytes) asks for huge pages before the start-up
// constructors write any of it: filled 4 KB at a time it cost thousands of
// page faults before the first frame. Run before every other constructor.
// (Aligning the data itself to 2 MB spared a few hundred more faults, but
// the extra load segment it takes hides the program's symbols from valgrind.)
extern "C" char __bss_start[], _end[];
__attribute__((constructor(101))) static void ZeroDataHugePagesAsk() {
    constexpr uintptr_t HugePageSize = 2u << 20;
    const uintptr_t from = (reinterpret_cast<uintptr_t>(__bss_start) + HugePageSize - 1) / HugePageSize * HugePageSize;
    const uintptr_t to = reinterpret_cast<uintptr_t>(_end) / HugePageSize * HugePageSize;
    if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
}
