// Facts about the machine and the user, read from the system.
#include "zpk/host/posix/PosixHost.h"
#include <climits>
#include <cstdio>
#include <cstring>
#include <pwd.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>
#include <unistd.h>

// snprintf truncates to cap - 1 bytes and always terminates; a null text becomes an empty string.
static void CopyBounded(char* out, size_t cap, const char* text) {
    std::snprintf(out, cap, "%s", text ? text : "");
}

void HostMachineRead(HostMachine* m) {
    *m = HostMachine{};
    long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGESIZE);
    // Memory is pages × page size, for example 4,000,000 × 4096 bytes. It stays 0 when either
    // value is unknown.
    if (pages > 0 && pageSize > 0) m->physicalMemory = (uint64_t)pages * (uint64_t)pageSize;
    struct sysinfo si;
    // totalswap is counted in units of mem_unit bytes, hence the multiplication.
    if (sysinfo(&si) == 0) m->swapTotal = (uint64_t)si.totalswap * si.mem_unit;
    long cpus = sysconf(_SC_NPROCESSORS_ONLN);
    // If sysconf gives no count, the processor count is 1.
    m->processorCount = cpus > 0 ? (uint32_t)cpus : 1;
#if defined(__x86_64__)
    m->processorArchitecture = 9;
#elif defined(__i386__)
    m->processorArchitecture = 0;
#elif defined(__aarch64__)
    m->processorArchitecture = 12;
#else
    m->processorArchitecture = 0xFFFF;
#endif
    struct utsname u;
    // Parsing stops at the first field that doesn't fit the form; any field not reached keeps the
    // 0 from the reset above.
    if (uname(&u) == 0) std::sscanf(u.release, "%u.%u.%u", &m->osMajor, &m->osMinor, &m->osBuild);
    struct passwd pw, *found = nullptr;
    char buf[1024];
    if (getpwuid_r(getuid(), &pw, buf, sizeof buf, &found) == 0 && found) CopyBounded(m->userName, sizeof m->userName, pw.pw_name);
    char host[256] = {};
    // Passing one byte less than the buffer keeps the zeroed last byte, so the name stays
    // terminated even when gethostname truncates it.
    if (gethostname(host, sizeof host - 1) == 0) CopyBounded(m->computerName, sizeof m->computerName, host);
}

bool HostProgramDirectory(char* out, size_t capacity) {
    char exe[PATH_MAX];
    // readlink adds no terminator. Capping it at sizeof exe - 1 leaves room for the one written
    // next.
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0) return false;
    exe[n] = 0;
    char* slash = std::strrchr(exe, '/');
    if (!slash) return false;
    *slash = 0;
    // The directory and its terminator must fit in `out`, or nothing is written.
    if (std::strlen(exe) + 1 > capacity) return false;
    std::strcpy(out, exe);
    return true;
}
