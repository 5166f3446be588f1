// Advisory file locks that stand in for named system mutexes.
#include "zpk/host/posix/PosixHost.h"
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

static int sLockFds[8] = {-1, -1, -1, -1, -1, -1, -1, -1};

int HostLockTake(const char* name) {
    int slot = 0;
    while (slot < 8 && sLockFds[slot] != -1) slot++;
    if (slot == 8) return -1;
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
    int fd = open(path, O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return -1;
    while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        int held = errno == EWOULDBLOCK;
        close(fd);
        return held ? 0 : -1;
    }
    sLockFds[slot] = fd;
    return 1;
}

void HostLockReleaseAll() {
    for (int& fd : sLockFds) {
        if (fd != -1) close(fd);
        fd = -1;
    }
}
