// The 22 mouse cursors: the table loaded at start-up and the one shown.
#pragma once
#include <cstdint>
#include "zpk/System.h"

enum CursorId : uint8_t {
    CursorArrow = 0,
    CursorUpArrow = 1,
    CursorUpDownArrow = 2,
    CursorHandPoint = 3,
    CursorBusy = 4,
    CursorDiagonalArrows = 5,
    CursorPickup = 6,
    CursorTree = 7,
    CursorFence = 8,
    CursorBench = 9,
    CursorFlowers = 10,
    CursorCrosshair = 11,
    CursorLamp = 12,
    CursorSign = 13,
    CursorBush = 14,
    CursorStatue = 15,
    CursorFootpath = 16,
    CursorLand = 17,
    CursorWater = 18,
    CursorRock = 19,
    CursorFountain = 20,
    CursorPatrol = 21,
    CursorCount = 22,
};

// Resource id of each cursor, in id order.
extern const uint16_t gCursorResourceIds[CursorCount];
extern CursorHandle gCursorTable[CursorCount];
// The id shown; CursorNone before the first.
constexpr uint8_t CursorNone = 0xFF;
extern uint8_t gCursorCurrentId;

// Loads the 22 cursors and shows the arrow (declared in render/Graphics.h).
void CursorsLoad();
// Gives the platform the cursor only when the id changes; ids past the
// table are ignored.
void CursorShow(uint8_t cursorId);
