// Advisory file locks that stand in for named system mutexes.
#include "zpk/host/posix/PosixHost.h"
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

// A record lock (not flock, not an open-file-description lock) belongs to
// the process alone: a child forked by a library, such as a message box
// shown from a copy of the process, neither shares nor keeps it, and the
// kernel drops it when the process ends.
constexpr int HostLockSlots = 8;
struct HostLockSlot {
    bool held;
    int fd;
    char path[PATH_MAX];
};
static HostLockSlot sLocks[HostLockSlots];

int HostLockTake(const char* name) {
    // The runtime directory is the user's own; the temp directory is shared,
    // so there the user id keeps users apart.
    char path[PATH_MAX];
    const char* runtime = getenv("XDG_RUNTIME_DIR");
    int n;
    if (runtime && *runtime) {
        n = std::snprintf(path, sizeof path, "%s/%s", runtime, name);
    } else {
        const char* tmp = getenv("TMPDIR");
        n = std::snprintf(path, sizeof path, "%s/%s-%u", tmp && *tmp ? tmp : "/tmp", name, (unsigned)getuid());
    }
    if (n < 0 || n >= (int)sizeof path) return -1;
    // A record lock does not stop its own process: a name this process holds
    // is held. Opening the file again and closing it would even drop the lock.
    HostLockSlot* slot = nullptr;
    for (HostLockSlot& s : sLocks) {
        if (s.held && std::strcmp(s.path, path) == 0) return 0;
        if (!s.held && !slot) slot = &s;
    }
    if (!slot) return -1;
    int fd = open(path, O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return -1;
    struct flock whole{};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    while (fcntl(fd, F_SETLK, &whole) != 0) {
        if (errno == EINTR) continue;
        const bool busy = errno == EACCES || errno == EAGAIN;
        close(fd);
        return busy ? 0 : -1;
    }
    slot->held = true;
    slot->fd = fd;
    std::memcpy(slot->path, path, (size_t)n + 1);
    return 1;
}

void HostLockReleaseAll() {
    for (HostLockSlot& s : sLocks) {
        if (s.held) close(s.fd);
        s = HostLockSlot{};
    }
}
