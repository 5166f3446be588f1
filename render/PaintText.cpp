#include <cstring>
#include "render/PaintArena.h"
#include "render/PaintText.h"
#include "render/TextFormat.h"
#include "ui/Viewport.h"

PaintTextEntry* PaintAddText(uint16_t text, const uint8_t args[12], const int8_t* yOffsets, int16_t z,
                             int16_t extraX) {
    if (PaintBufferFull()) return nullptr;
    PaintTextEntry* t = PaintArenaTakeText();
    t->text = text;
    std::memcpy(t->args, args, 12);
    t->args[12] = t->args[13] = 0;
    t->yOffsets = yOffsets;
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
    if (!gPaintTextList) return;
    // The column as a zoom-0 target.
    DrawTarget t = gPaintTarget;
    int zoom = t.zoom;
    t.x = (int16_t)(t.x >> zoom);
    t.y = (int16_t)(t.y >> zoom);
    t.width = (uint16_t)(t.width >> zoom);
    t.height = (uint16_t)(t.height >> zoom);
    t.zoom = 0;
    char buffer[256];
    for (const PaintTextEntry* e = gPaintTextList; e; e = e->next) {
        TextFormat(e->text, e->args, sizeof e->args, buffer, sizeof buffer);
        DrawTextWavy(t, buffer, 0, e->screenX, e->screenY, e->yOffsets);
    }
}
