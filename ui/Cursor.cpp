// The cursor table and the cursor shown.
#include "ui/Cursor.h"
#include "render/Graphics.h"

const uint16_t gCursorResourceIds[CursorCount] = {
    116, 109, 110, 112, 120, 119, 124, 131, 127, 128, 129,
    130, 132, 133, 138, 137, 139, 141, 142, 143, 144, 145,
};
CursorHandle gCursorTable[CursorCount];
uint8_t gCursorCurrentId = CursorNone;

void CursorsLoad() {
    for (int i = 0; i < CursorCount; i++) gCursorTable[i] = CursorLoad(gCursorResourceIds[i]);
    gCursorCurrentId = CursorNone;
    CursorShow(CursorArrow);
}

void CursorShow(uint8_t cursorId) {
    // Asking the platform only on a change keeps the pointer from flickering.
    if (cursorId >= CursorCount || cursorId == gCursorCurrentId) return;
    gCursorCurrentId = cursorId;
    CursorSet(gCursorTable[cursorId]);
}
