// Floating texts of the paint list (the money effect).
#include <cstring>
#include "render/PaintArena.h"
#include "render/Paint.h"
#include "render/Text.h"
#include "render/TextFormat.h"
#include "render/Viewport.h"

PaintTextEntry* PaintAddText(uint16_t text, const uint8_t args[12], const int8_t* yOffsets, int16_t z,
                             int16_t extraX, uint8_t yOffsetCount) {
    if (PaintBufferFull()) return nullptr;
    PaintTextEntry* t = PaintArenaTakeText();
    t->text = text;
    std::memcpy(t->args, args, 12);
    t->args[12] = t->args[13] = 0;
    t->yOffsets = yOffsets;
    t->yOffsetCount = yOffsets ? yOffsetCount : 0;
    ViewPoint at = ViewProject(gPaintTileOrigin.x, gPaintTileOrigin.y, z, gViewRotation);
    t->screenX = (int16_t)(at.x + extraX);
    t->screenY = (int16_t)at.y;
    // The list is emptied with the session; its tail is found again then.
    static PaintTextEntry* tail;
    if (!gPaintTextList) gPaintTextList = t;
    else tail->next = t;
    tail = t;
    return t;
}

void PaintTextDraw() {
    // The text drawing takes the column at any zoom as a zoom-0 target.
    for (const PaintTextEntry* e = gPaintTextList; e; e = e->next)
        DrawTextPaintEntry(gPaintTarget, e->text, e->args, e->screenX, e->screenY, e->yOffsets, e->yOffsetCount);
}
