// The paint buffer's storage, taken in order and dropped at once.
#include "render/PaintArena.h"

// The budget counts bytes, not records, and it is shared by all three kinds of record.
uint32_t gPaintBufferUsed;

namespace {
PaintEntry sEntries[PaintEntryMax];
AttachedPaintEntry sAttached[AttachedPaintEntryMax];
PaintTextEntry sTexts[PaintTextEntryMax];
int sEntryCount, sAttachedCount, sTextCount;
}  // namespace

PaintEntry* PaintArenaTakeEntry() {
    gPaintBufferUsed += PaintEntrySize;
    // Every record is zeroed as it is taken, so next, child and attached start out null.
    PaintEntry* e = &sEntries[sEntryCount++];
    *e = PaintEntry{};
    return e;
}

AttachedPaintEntry* PaintArenaTakeAttached() {
    gPaintBufferUsed += AttachedPaintEntrySize;
    AttachedPaintEntry* e = &sAttached[sAttachedCount++];
    *e = AttachedPaintEntry{};
    return e;
}

PaintTextEntry* PaintArenaTakeText() {
    gPaintBufferUsed += PaintTextEntrySize;
    PaintTextEntry* e = &sTexts[sTextCount++];
    *e = PaintTextEntry{};
    return e;
}

// Only the counts rewind; old records stay in place until they are taken again.
void PaintArenaReset() {
    gPaintBufferUsed = 0;
    sEntryCount = sAttachedCount = sTextCount = 0;
}
