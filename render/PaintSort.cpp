// Orders the paint list back to front: the quadrant lists chained, then
// entries of two neighbouring quadrants reordered by their boxes.
#include "render/PaintArena.h"
#include "render/Viewport.h"

namespace {

constexpr uint8_t SortPlace = 0x01;
constexpr uint8_t SortCompare = 0x02;
constexpr uint8_t SortStop = 0x80;

struct SortTable {
    uint8_t rows[4][64];
};

// Codes (of six box comparisons) that move B before A, by rotation.
constexpr SortTable SortTableBuild() {
    const int codes[4][7] = {{0, 8, 16, 24, 32, 40, 48},
                             {4, 12, 20, 36, 44, 52, 60},
                             {6, 22, 30, 38, 46, 54, 62},
                             {2, 10, 18, 26, 34, 50, 58}};
    SortTable t{};
    for (int r = 0; r < 4; ++r)
        for (int c : codes[r]) t.rows[r][c] = 1;
    return t;
}

constexpr SortTable PaintSortTable = SortTableBuild();

}  // namespace

namespace {

int SortCode(const PaintEntry& a, const PaintEntry& b) {
    auto lt = [](int16_t l, int16_t r) { return (uint16_t)l < (uint16_t)r; };
    return (lt(a.boxX, b.boxXEnd) << 5) | (lt(a.boxY, b.boxYEnd) << 4) | (lt(a.boxZ, b.boxZEnd) << 3) |
           (lt(a.boxXEnd, b.boxX) << 2) | (lt(a.boxYEnd, b.boxY) << 1) | lt(a.boxZEnd, b.boxZ);
}

// Marks the window of quadrants a and a + 1; returns the entry before the
// first marked one. The search starts at from: every entry up to it lies in
// a lower quadrant (passes only move entries after it).
PaintEntry* SortMark(PaintEntry* from, uint16_t a, bool firstPass) {
    PaintEntry* before = from;
    PaintEntry* e = from->next;
    while (e && e->quadrant < a) {
        before = e;
        e = e->next;
    }
    for (; e; e = e->next) {
        if (e->quadrant > a + 1) {
            e->sortMarks = SortStop;
            break;
        }
        if (e->quadrant == a + 1) e->sortMarks = SortPlace | SortCompare;
        else if (e->quadrant == a) e->sortMarks = firstPass ? (SortPlace | SortCompare) : SortPlace;
        else e->sortMarks = 0;
    }
    return before;
}

void SortPass(PaintEntry* start, const uint8_t* row) {
    PaintEntry* p = start;
    while (PaintEntry* a = p->next) {
        if (a->sortMarks & SortStop) return;
        if (!(a->sortMarks & SortPlace)) {
            p = a;
            continue;
        }
        a->sortMarks &= ~SortPlace;
        PaintEntry* before = a;  // the entry before the one being scanned
        PaintEntry* b = a->next;
        while (b && !(b->sortMarks & SortStop)) {
            if ((b->sortMarks & SortCompare) && row[SortCode(*a, *b)]) {
                before->next = b->next;
                b->next = p->next;
                p->next = b;
                b = before->next;
                continue;
            }
            before = b;
            b = b->next;
        }
        // Walk on from P: the entries just moved before A are placed in turn.
    }
}

}  // namespace

void PaintListSort() {
    PaintEntry* head = PaintArenaTakeEntry();  // the head needs no room check
    gPaintSortHead = head;
    if (gPaintQuadrantLowest == 0xFFFF) return;
    PaintEntry* tail = head;
    for (int q = gPaintQuadrantLowest; q <= gPaintQuadrantHighest; ++q) {
        for (PaintEntry* e = gPaintQuadrants[q]; e; e = e->next) {
            e->sortMarks = 0;
            tail->next = e;
            tail = e;
        }
    }
    tail->next = nullptr;

    const uint8_t* row = PaintSortTable.rows[gViewRotation & 3];
    uint16_t lowest = gPaintQuadrantLowest;
    PaintEntry* start = SortMark(head, lowest, true);
    SortPass(start, row);
    for (int a = lowest + 1; a < gPaintQuadrantHighest; ++a) {
        // Two empty quadrants: the pass would find nothing to place. The
        // next mark searches on from the same start to the same entry.
        if (!gPaintQuadrants[a] && !gPaintQuadrants[a + 1]) continue;
        start = SortMark(start, (uint16_t)a, false);
        SortPass(start, row);
    }
}
