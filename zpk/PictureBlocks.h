// Which 64 x 8 blocks of the shown picture a present converts (their indices
// changed) or hands to the window (the palette pass converted their pixels
// already), and gathering the marked blocks into the window's rectangles.
#pragma once
#include <cstdint>
#include "zpk/Display.h"

constexpr uint8_t PictureBlockConvert = 1, PictureBlockPut = 2;
extern uint8_t gPictureBlocks[DirtyBlockRows * DirtyBlockColumns];  // row * 20 + column

struct PictureRect {
    int32_t x, y, w, h;
};
// The most rectangles a take gives: one a block.
constexpr int PictureRectsMax = DirtyBlockRows * DirtyBlockColumns;

// Marks the blocks of the picture rectangle [left, right) x [top, bottom).
void PictureBlocksMark(int left, int top, int right, int bottom, uint8_t mark);
bool PictureBlocksAny();
void PictureBlocksClear();
// Gathers every marked block, cut to width x height, into rectangles: runs
// down each column, a run joined to the one left of it when both span the
// same rows. Each block marked to convert goes to `convert` first.
// Clears the marks; returns the number of rectangles.
using PictureBlockConverter = void (*)(const PictureRect& block, void* context);
int PictureBlocksTake(int width, int height, PictureRect* rects, PictureBlockConverter convert, void* context);
