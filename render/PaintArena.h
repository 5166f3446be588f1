// The paint buffer's storage: records taken in order of adding, counted
// against the buffer's byte budget; everything is dropped at once.
#pragma once
#include "render/Paint.h"

// Room for the most records of each kind the budget can let start, plus the sort head.
constexpr int PaintEntryMax = PaintBufferSize / PaintEntrySize + 2;
constexpr int AttachedPaintEntryMax = PaintBufferSize / AttachedPaintEntrySize + 1;
constexpr int PaintTextEntryMax = PaintBufferSize / PaintTextEntrySize + 1;

inline bool PaintBufferFull() { return gPaintBufferUsed >= PaintBufferSize; }
// Take a record; the caller has checked PaintBufferFull (the sort head is taken unchecked).
PaintEntry* PaintArenaTakeEntry();
AttachedPaintEntry* PaintArenaTakeAttached();
PaintTextEntry* PaintArenaTakeText();
void PaintArenaReset();
