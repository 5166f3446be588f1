// The program's cursor resources: 32 x 32 monochrome pictures with their
// hot spots, found by resource id.
#pragma once
#include <cstdint>

constexpr int CursorResourceSize = 32;

// Rows of the picture: 'X' black, 'o' white, '.' clear.
struct CursorResource {
    uint16_t id;
    uint8_t hotX, hotY;
    const char* rows[CursorResourceSize];
};

extern const CursorResource gCursorResources[];
extern const int gCursorResourceCount;

// Null when the program has no cursor of that id.
const CursorResource* CursorResourceFind(uint32_t id);

// The picture as two bit planes, most significant bit leftmost, 4 bytes a row:
// colour set for black, shape set wherever the cursor is not clear.
void CursorResourcePlanes(const CursorResource& cursor, uint8_t colour[128], uint8_t shape[128]);
