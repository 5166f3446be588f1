// Machine facts, the single-instance guard, memory and cursors.
#include "zpk/System.h"
#include "zpk/MessageBox.h"
#include "zpk/Shell.h"
#include "zpk/host/posix/PosixHost.h"
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

SystemInfo gSystemInfo;
DesktopMetricsHook gDesktopMetricsHook;
CursorHooks gCursorHooks;
CursorHandle gCursorCurrent;

// Clamps a 64-bit byte count to the 32-bit fields; for example 0x200000000 bytes gives 0xFFFFFFFF,
// and anything up to 0xFFFFFFFF passes unchanged.
static uint32_t Saturate(uint64_t v) { return v > 0xFFFFFFFFull ? 0xFFFFFFFFu : (uint32_t)v; }

// On x86 builds this asks the compiler's processor-feature query; on any other architecture it
// gives 0 without asking.
int32_t ProcessorHasMmx() {
#if defined(__x86_64__) || defined(__i386__)
    return __builtin_cpu_supports("mmx") ? 1 : 0;
#else
    return 0;
#endif
}

void SystemInfoRead() {
    HostMachine m;
    HostMachineRead(&m);
    SystemInfo& s = gSystemInfo;
    // The record is zeroed before it is filled, so fields the host does not report (processor
    // level and revision) stay 0, and so do the version fields when osMajor is 0.
    s = SystemInfo{};
    s.platform = m.osMajor ? 2 : -1;
    if (m.osMajor) {
        s.majorVersion = m.osMajor;
        s.minorVersion = m.osMinor;
        s.build = m.osBuild;
    }
    s.processorArchitecture = m.processorArchitecture;
    s.processorCount = m.processorCount;
    s.totalPhysicalMemory = Saturate(m.physicalMemory);
    // The sum is taken in 64 bits before saturating, so memory plus swap past 4 GB clamps instead
    // of wrapping.
    s.totalPageFile = Saturate(m.physicalMemory + m.swapTotal);
    s.totalVirtualMemory = 0x7FFE0000;  // a 32-bit program's user address space
    std::memcpy(s.userName, m.userName, sizeof s.userName);
    std::memcpy(s.computerName, m.computerName, sizeof s.computerName);
    // Defaults go in first and the hook overwrites what it knows; its bool result is ignored, so
    // whatever it wrote stands.
    DesktopMetrics d{640, 480, 32, 0};
    if (gDesktopMetricsHook) gDesktopMetricsHook(&d);
    s.desktopWidth = d.width;
    s.desktopHeight = d.height;
    s.desktopBitsPerPixel = d.bitsPerPixel;
    s.desktopPalette = d.palette;
    s.atLeast8Bits = d.bitsPerPixel >= 8;
    // majorVersion is 0 when the version could not be read, so this flag is then 0 at any depth.
    s.version4With4Bits = s.majorVersion >= 4 && d.bitsPerPixel >= 4;
    s.hasMmx = (uint32_t)ProcessorHasMmx();
}

uint32_t TimerGetMilliseconds() { return TimeGetMs(); }

int32_t SingleInstanceCheck(const char* name) {
    char lockName[256];
    int n = std::snprintf(lockName, sizeof lockName, "%s_ZPKMUTEX", name ? name : "");
    // A name too long for the 255-character lock name, with its suffix, is treated as no other
    // instance running.
    if (n < 0 || n >= (int)sizeof lockName) return 0;
    // A lock file that cannot be opened at all guards nothing: run on.
    return HostLockTake(lockName) == 0 ? 1 : 0;
}

void SingleInstanceRelease() { HostLockReleaseAll(); }

void* MemoryAllocate(uint32_t size, uint32_t flags) {
    if (flags) return nullptr;
    // A zero size asks for one byte, so a successful call always returns a pointer that MemoryFree
    // can release.
    return std::malloc(size ? size : 1);
}

void MemoryFree(void* pointer) { std::free(pointer); }

void SystemErrorBoxShow(const char* caption) {
    char text[260];
    // errno is read at once, before any other call can change it; the text is cut to 259
    // characters.
    std::snprintf(text, sizeof text, "%s", std::strerror(errno));
    MessageBoxShow(caption ? caption : "", text, MessageBoxIconInformation);
}

// Without a load hook the handle is the resource id itself.
CursorHandle CursorLoad(uint32_t resourceId) { return gCursorHooks.load ? gCursorHooks.load(resourceId) : resourceId; }

CursorHandle SystemCursorLoad(uint32_t systemId) {
    return gCursorHooks.systemLoad ? gCursorHooks.systemLoad(systemId) : systemId;
}

void CursorSet(CursorHandle cursor) {
    gCursorCurrent = cursor;
    if (gCursorHooks.set) gCursorHooks.set(cursor);
}

void CursorDestroy(CursorHandle cursor) {
    // The arrow is made current before the old cursor is destroyed, so gCursorCurrent never names
    // a destroyed cursor.
    if (cursor == gCursorCurrent) CursorSet(SystemCursorLoad(SystemCursorArrow));
    if (gCursorHooks.destroy) gCursorHooks.destroy(cursor);
}

int32_t CursorGetPosition(int32_t* x, int32_t* y) {
    // With no hook both outputs are set to 0 and the call reports failure.
    if (gCursorHooks.getPosition) return gCursorHooks.getPosition(x, y) ? 1 : 0;
    *x = 0;
    *y = 0;
    return 0;
}

void CursorSetPosition(int32_t x, int32_t y) {
    if (gCursorHooks.setPosition) gCursorHooks.setPosition(x, y);
}
