// Files mapped into memory; the mapping carries its length. A read-only view
// must never lose its bytes: a file cut by another program while in use would
// make every later read of a plain mapping's lost pages a SIGBUS. So a view
// is the file's own pages only while we hold a read lease on it (the kernel
// then holds back any other opening for writing, and any cut, until we let
// go, and tells us first: we copy the view into private memory then); a file
// we cannot lease is copied at once.
#include "zpk/host/posix/PosixHost.h"
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

// Fresh memory for a private copy of length bytes. A large copy (the image
// pixels, the sound bank) lies on 2 MB boundaries and asks for huge pages:
// filling 4 KB pages one fault at a time cost more than the read itself. The
// rounding is cut off again once the copy is made (CopyTrim), so that the
// mapping is the length's pages as for any other view.
constexpr uint64_t HugePageSize = 2u << 20;
constexpr uint64_t PageSize = 4096;
static uint64_t RoundUp(uint64_t n, uint64_t to) { return (n + to - 1) / to * to; }

static uint8_t* CopyReserve(uint64_t length) {
    if (length < HugePageSize / 2) {
        void* p = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        return p == MAP_FAILED ? nullptr : static_cast<uint8_t*>(p);
    }
    const uint64_t span = RoundUp(length, HugePageSize);
    void* p = mmap(nullptr, span + HugePageSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) return nullptr;
    uint8_t* raw = static_cast<uint8_t*>(p);
    uint8_t* data = reinterpret_cast<uint8_t*>(RoundUp(reinterpret_cast<uintptr_t>(raw), HugePageSize));
    if (data > raw) munmap(raw, (size_t)(data - raw));
    munmap(data + span, (size_t)(raw + HugePageSize - data));  // never empty: data lies below raw + HugePageSize
    madvise(data, span, MADV_HUGEPAGE);  // a hint: without huge pages the copy still works
    return data;
}

// What CopyReserve mapped beyond the length's pages is given back.
static void CopyTrim(uint8_t* data, uint64_t length) {
    if (length < HugePageSize / 2) return;
    const uint64_t pages = RoundUp(length, PageSize), span = RoundUp(length, HugePageSize);
    if (span > pages) munmap(data + pages, (size_t)(span - pages));
}

// The file's first length bytes read into fresh pages, then made read-only;
// null when the file ends sooner (cut while it was read).
static uint8_t* FileCopyMap(int fd, uint64_t length) {
    uint8_t* data = CopyReserve(length);
    if (!data) return nullptr;
    for (uint64_t done = 0; done < length;) {
        const ssize_t n = pread(fd, data + done, length - done, (off_t)done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            CopyTrim(data, length);
            munmap(data, length);
            return nullptr;
        }
        done += (uint64_t)n;
    }
    CopyTrim(data, length);
    mprotect(data, length, PROT_READ);
    return data;
}

// The leased views. A slot is claimed (Busy) by whoever changes it: the
// mapping call, the unmapping, or the lease signal on any thread.
namespace {
enum LeaseState : int { LeaseFree, LeaseBusy, LeaseHeld };
struct LeaseSlot {
    std::atomic<int> state;
    uint8_t* data;
    uint64_t length;
    int fd;
};
constexpr int LeaseSlotCount = 16;  // more views at once are copied
LeaseSlot sLeases[LeaseSlotCount];

int LeaseSignal() { return SIGRTMIN + 5; }

bool LeaseClaim(LeaseSlot& slot, int from) { return slot.state.compare_exchange_strong(from, LeaseBusy); }

// Another program wants to write or cut the file: the view becomes a private
// copy of the bytes it has now (the other program waits for us), and the
// lease is let go. Only calls that are safe in a signal handler.
void LeaseBreak(int, siginfo_t* info, void*) {
    const int saved = errno;
    for (LeaseSlot& slot : sLeases) {
        if (slot.state.load(std::memory_order_acquire) != LeaseHeld || slot.fd != info->si_fd ||
            !LeaseClaim(slot, LeaseHeld))
            continue;
        void* copy = mmap(nullptr, slot.length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (copy != MAP_FAILED) {
            std::memcpy(copy, slot.data, slot.length);
            mprotect(copy, slot.length, PROT_READ);
            // Moved over the view in one step: a reader sees the old bytes or the copy.
            if (mremap(copy, slot.length, slot.length, MREMAP_MAYMOVE | MREMAP_FIXED, slot.data) == MAP_FAILED)
                munmap(copy, slot.length);
        }
        fcntl(slot.fd, F_SETLEASE, F_UNLCK);
        close(slot.fd);
        slot.fd = -1;
        slot.state.store(LeaseFree, std::memory_order_release);
    }
    errno = saved;
}

bool LeaseHandlerInstall() {
    static bool installed;
    if (installed) return true;
    struct sigaction action {};
    action.sa_sigaction = LeaseBreak;
    action.sa_flags = SA_SIGINFO | SA_RESTART;  // the waiting writer's call goes on once we let go
    sigemptyset(&action.sa_mask);
    installed = sigaction(LeaseSignal(), &action, nullptr) == 0;
    return installed;
}
}  // namespace

// The file's pages mapped read-only under a read lease, keeping fd; null
// (fd left to the caller) when the file cannot be leased (not ours, open for
// writing elsewhere, no slot left).
static uint8_t* LeasedMap(int fd, uint64_t length) {
    LeaseSlot* slot = nullptr;
    for (LeaseSlot& s : sLeases)
        if (LeaseClaim(s, LeaseFree)) {
            slot = &s;
            break;
        }
    if (!slot) return nullptr;
    struct stat st;
    void* p = MAP_FAILED;
    if (LeaseHandlerInstall() && fcntl(fd, F_SETSIG, LeaseSignal()) == 0 && fcntl(fd, F_SETOWN, getpid()) == 0 &&
        fcntl(fd, F_SETLEASE, F_RDLCK) == 0) {
        // Cut before the lease took hold: not a view of length bytes any more.
        if (fstat(fd, &st) == 0 && (uint64_t)st.st_size >= length)
            p = mmap(nullptr, length, PROT_READ, MAP_PRIVATE, fd, 0);
        if (p == MAP_FAILED) fcntl(fd, F_SETLEASE, F_UNLCK);
    }
    if (p == MAP_FAILED) {
        slot->state.store(LeaseFree, std::memory_order_release);
        return nullptr;
    }
    slot->data = static_cast<uint8_t*>(p);
    slot->length = length;
    slot->fd = fd;
    slot->state.store(LeaseHeld, std::memory_order_release);
    return slot->data;
}

// Lets go of the view's lease, if it still has one; waits out a copy being
// made on another thread.
static void LeaseRelease(const uint8_t* data) {
    for (LeaseSlot& slot : sLeases) {
        for (;;) {
            const int state = slot.state.load(std::memory_order_acquire);
            if (state == LeaseFree || slot.data != data) break;
            if (state == LeaseBusy) continue;
            if (!LeaseClaim(slot, LeaseHeld)) continue;
            fcntl(slot.fd, F_SETLEASE, F_UNLCK);
            close(slot.fd);
            slot.fd = -1;
            slot.state.store(LeaseFree, std::memory_order_release);
            break;
        }
    }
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
        if (uint8_t* leased = LeasedMap(fd, length)) return HostMapping{leased, (uint32_t)length};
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
    if (!mapping.data) return;
    LeaseRelease(mapping.data);
    munmap(mapping.data, mapping.length);
}

// The program's zero-initialised data (the park block, the track tables, the
// file buffers: tens of megabytes) asks for huge pages before the start-up
// constructors write any of it: filled 4 KB at a time it cost thousands of
// page faults before the first frame. Run before every other constructor.
// (Aligning the data itself to 2 MB spared a few hundred more faults, but
// the extra load segment it takes hides the program's symbols from valgrind.)
extern "C" char __bss_start[], _end[];
__attribute__((constructor(101))) static void ZeroDataHugePagesAsk() {
    const uintptr_t from = RoundUp(reinterpret_cast<uintptr_t>(__bss_start), HugePageSize);
    const uintptr_t to = reinterpret_cast<uintptr_t>(_end) / HugePageSize * HugePageSize;
    if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
}
