// The display slots on off-screen surfaces in our own memory.
#include "zpk/DisplayMemorySlots.h"
#include "zpk/DisplayPalette.h"
#include "zpk/DisplayPicture.h"
#include <cstdlib>

// Singly linked through next, newest first; SlotCreate pushes and SlotDestroy unlinks.
static Surface* sSurfaces;  // every surface created, for clean-up
static Surface* sBatchSource;
static bool sBatchOpen;

// The record gets the visible picture size but no pixels, so SlotLock refuses it.
static int SlotDescribeDisplay(Surface* s) {
    *s = {};
    s->width = (uint16_t)DisplayPictureVisibleWidth();
    s->height = (uint16_t)DisplayPictureVisibleHeight();
    s->display = 1;
    return 1;
}

// Refuses null, the display, a surface already locked or one with no pixels. The lock is only a
// flag on the record it returns.
static Surface* SlotLock(Surface* s) {
    if (!s || s->display || s->locked || !s->pixels) return nullptr;
    s->locked = 1;
    return s;
}

static void SlotUnlock(Surface* s) {
    if (s) s->locked = 0;
}

static Surface* SlotCreate(int width, int height) {
    if (width <= 0 || height <= 0 || width > 0x7FFF || height > 0x7FFF) return nullptr;
    // The row pitch is rounded up to a multiple of 4, so a width of 13 gets pitch 16. The pixels
    // start zeroed.
    int pitch = (width + 3) & ~3;
    Surface* s = (Surface*)std::calloc(1, sizeof(Surface));
    if (!s) return nullptr;
    s->memory = (uint8_t*)std::calloc((size_t)pitch * height, 1);
    if (!s->memory) {
        std::free(s);
        return nullptr;
    }
    s->pixels = s->memory;
    s->width = (uint16_t)width;
    s->height = (uint16_t)height;
    s->pitch = pitch;
    s->next = sSurfaces;
    sSurfaces = s;
    return s;
}

// Only a surface found on the list is freed; an unknown pointer or the display record is ignored.
static void SlotDestroy(Surface* s) {
    if (!s || s->display) return;
    for (Surface** p = &sSurfaces; *p; p = &(*p)->next)
        if (*p == s) {
            *p = s->next;
            if (sBatchSource == s) sBatchSource = nullptr;
            std::free(s->memory);
            std::free(s);
            return;
        }
}

// Only copies onto the display record; for example, a copy between two off-screen surfaces returns
// 0.
static int SlotBlt(Surface* source, const DisplayRect* sr, Surface* target, const DisplayRect* tr) {
    if (!target || !target->display || !sr || !tr) return 0;
    return DisplayPictureStretch(source, *sr, *tr);
}

static int SlotFastBlt(Surface* source, const DisplayRect* sr, Surface* target, int x, int y) {
    if (!target || !target->display || !sr) return 0;
    return DisplayPictureCopy(source, *sr, x, y);
}

static int SlotBatchBegin(Surface* source, Surface* target) {
    // One batch at a time, from an off-screen surface onto the display.
    if (sBatchOpen || !source || source->display || !target || !target->display) return 0;
    sBatchSource = source;
    sBatchOpen = true;
    return 1;
}

static void SlotBatchEnd() {
    sBatchOpen = false;
    sBatchSource = nullptr;
}

int DisplayMemoryBatchCopy(const DisplayRect* sr, int x, int y) {
    // Yields 0 or 1, not the copy's own return value.
    return sBatchOpen && sr && DisplayPictureCopy(sBatchSource, *sr, x, y);
}

// Sets only these ten slots and leaves the rest of gDisplayBackend as it was.
void DisplayMemorySlotsFill() {
    DisplayBackend& b = gDisplayBackend;
    b.surfaceDescribeDisplay = SlotDescribeDisplay;
    b.surfaceLock = SlotLock;
    b.surfaceUnlock = SlotUnlock;
    b.displaySetPaletteEntries = DisplayPaletteSet;
    b.surfaceCreate = SlotCreate;
    b.surfaceDestroy = SlotDestroy;
    b.surfaceBlt = SlotBlt;
    b.surfaceFastBlt = SlotFastBlt;
    b.batchBegin = SlotBatchBegin;
    b.batchEnd = SlotBatchEnd;
}

// Frees locked surfaces too, then closes any batch so no stale source remains.
void DisplayMemorySurfacesFree() {
    while (sSurfaces) {
        Surface* next = sSurfaces->next;
        std::free(sSurfaces->memory);
        std::free(sSurfaces);
        sSurfaces = next;
    }
    sBatchOpen = false;
    sBatchSource = nullptr;
}
