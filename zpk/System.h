// Small system services: machine facts, the single-instance guard, memory,
// the millisecond clock, cursors and the last-system-error box. The clock,
// cursor destruction and the error box are kept with the set; nothing calls them.
#pragma once
#include <cstdint>

struct SystemInfo {
    int32_t platform;  // 2 on this system; -1 when the version cannot be read
    uint32_t majorVersion, minorVersion, build;
    uint16_t processorArchitecture, processorLevel, processorRevision;
    uint32_t processorCount;
    uint32_t totalPhysicalMemory;  // bytes, at most 0xFFFFFFFF
    uint32_t totalPageFile;
    uint32_t totalVirtualMemory;
    char userName[80];
    char computerName[80];
    uint32_t desktopWidth, desktopHeight, desktopBitsPerPixel, desktopPalette;
    uint32_t atLeast8Bits;
    uint32_t version4With4Bits;
    uint32_t hasMmx;
};
extern SystemInfo gSystemInfo;

// The desktop's size and depth, from the windowed back end when it installs
// this hook; 640 x 480 at 32 bits otherwise.
struct DesktopMetrics {
    uint32_t width, height, bitsPerPixel, palette;
};
using DesktopMetricsHook = bool (*)(DesktopMetrics* out);
extern DesktopMetricsHook gDesktopMetricsHook;

void SystemInfoRead();
int32_t ProcessorHasMmx();
uint32_t TimerGetMilliseconds();

// 1 when another instance holds the guard for this name, else 0 (the guard
// is then held until the process ends).
int32_t SingleInstanceCheck(const char* name);
void SingleInstanceRelease();

void* MemoryAllocate(uint32_t size, uint32_t flags);  // nonzero flags give 0
void MemoryFree(void* pointer);

// Message box with the system's text for the last error.
void SystemErrorBoxShow(const char* caption);

// Cursors are the windowed back end's; without hooks a cursor is its
// resource id and setting it only records it.
using CursorHandle = uintptr_t;
struct CursorHooks {
    CursorHandle (*load)(uint32_t resourceId);
    CursorHandle (*systemLoad)(uint32_t systemId);
    void (*set)(CursorHandle cursor);
    void (*destroy)(CursorHandle cursor);
    bool (*getPosition)(int32_t* x, int32_t* y);
    void (*setPosition)(int32_t x, int32_t y);
};
extern CursorHooks gCursorHooks;
extern CursorHandle gCursorCurrent;
constexpr uint32_t SystemCursorArrow = 32512;

CursorHandle CursorLoad(uint32_t resourceId);
CursorHandle SystemCursorLoad(uint32_t systemId);
void CursorSet(CursorHandle cursor);
void CursorDestroy(CursorHandle cursor);
int32_t CursorGetPosition(int32_t* x, int32_t* y);
void CursorSetPosition(int32_t x, int32_t y);
