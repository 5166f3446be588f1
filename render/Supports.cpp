// Wooden and metal support painters over the per-tile support state.
#include "render/Supports.h"
#include "render/ImageIds.h"
#include "render/Paint.h"
#include "render/Viewport.h"

namespace {

// Image ids per wooden support type; topPieces is the first of a run indexed by topPiece - 1.
struct WoodenSupportType {
    uint16_t block32, block16, flatFoot, slopedFoot, topPieces;  // 0 none
};
const WoodenSupportType WoodenSupportTypeTable[WoodenSupportTypeCount] = {
    {0x5886, 0x5887, 0x5888, 0x58D9, 0x5893}, {0x5884, 0x5885, 0x5888, 0x58C3, 0x5893},
    {0x58EF, 0x58F0, 0x58F1, 0x58FB, 0},      {0x58F2, 0x58F3, 0x58F4, 0x5911, 0},
    {0x58F5, 0x58F6, 0x58F7, 0x5927, 0},      {0x58F8, 0x58F9, 0x58FA, 0x593D, 0},
    {0x5966, 0x5967, 0x5969, 0x59A4, 0x596A}, {0x5964, 0x5965, 0x5968, 0x598E, 0x596A},
    {0x59BA, 0x59BB, 0x59BC, 0x59C6, 0},      {0x59BD, 0x59BE, 0x59BF, 0x59DC, 0},
    {0x59C0, 0x59C1, 0x59C2, 0x59F2, 0},      {0x59C3, 0x59C4, 0x59C5, 0x5A08, 0},
};

// Offset from slopedFoot by the slope's low five bits: 1 to 14 give 0 to 13, four further values
// give 14 to 17, and anything else gives 0.
uint8_t WoodenFootOffset(uint8_t slope) {
    slope &= 0x1F;
    if (slope >= 1 && slope <= 14) return (uint8_t)(slope - 1);
    switch (slope) {
    case 23: return 14;
    case 27: return 17;
    case 29: return 16;
    case 30: return 15;
    default: return 0;
    }
}

// A top piece's box: a and b offset it, zOffset lifts it, the lengths and height size it; hang
// pieces go under the last track paint entry when there is one.
struct TopPiece {
    int8_t a, b, zOffset;
    int16_t lengthA, lengthB;
    int8_t height;
    bool hang;
};

// Pieces 14, 15, 18, 19, 22 and 23 hang; 25 to 28 get a 1 by 1 box 4 high; any other number a 1 by
// 1 box 8 high.
TopPiece TopPieceGet(uint8_t n) {
    switch (n) {
    case 14: case 18: return {10, 0, 0, 10, 32, 44, true};
    case 15: case 19: return {0, 10, 0, 32, 10, 44, true};
    case 22: return {10, 0, 2, 10, 32, 76, true};
    case 23: return {0, 10, 2, 32, 10, 76, true};
    case 25: case 26: case 27: case 28: return {0, 0, 0, 1, 1, 4, false};
    default: return {0, 0, 0, 1, 1, 8, false};
    }
}

// drop lowers the height at which crossbeams are placed; column is the first of the column-piece
// images; crossbeams holds one image per crossbeam kind.
struct MetalSupportType {
    uint8_t drop;
    uint16_t plate;  // 0 none
    uint16_t column;
    uint16_t crossbeams[8];
};
#define BEAMS_A {0x5874, 0x5875, 0x5874, 0x5875, 0x5876, 0x5877, 0x5876, 0x5877}
#define BEAMS_B {0x5878, 0x5879, 0x5878, 0x5879, 0x587A, 0x587B, 0x587A, 0x587B}
#define BEAMS_C {0x587C, 0x5881, 0x587C, 0x5881, 0x587E, 0x5883, 0x587E, 0x5883}
#define BEAMS_D {0x5880, 0x587D, 0x5880, 0x587D, 0x5882, 0x587F, 0x5882, 0x587F}
const MetalSupportType MetalSupportTypeTable[MetalSupportTypeCount] = {
    {6, 0x5806, 0x57F5, BEAMS_A}, {3, 0x582A, 0x5819, BEAMS_B}, {3, 0x583D, 0x5819, BEAMS_B},
    {6, 0x5861, 0x5850, BEAMS_A}, {3, 0, 0x5953, BEAMS_B},      {3, 0, 0x5953, BEAMS_B},
    {6, 0, 0x57B1, BEAMS_C},      {6, 0, 0x57C2, BEAMS_C},      {6, 0, 0x57D3, BEAMS_D},
    {6, 0, 0x57E4, BEAMS_D},      {4, 0, 0x57A0, {0x587C, 0x587D, 0x587C, 0x587D, 0x587E, 0x587F, 0x587E, 0x587F}},
};
#undef BEAMS_A
#undef BEAMS_B
#undef BEAMS_C
#undef BEAMS_D

// Like WoodenFootOffset, but 0 to 14 keep their value and four further values give 15 to 18.
uint8_t MetalFootOffset(uint8_t flags) {
    flags &= 0x1F;
    if (flags <= 14) return flags;
    switch (flags) {
    case 23: return 15;
    case 27: return 16;
    case 29: return 17;
    case 30: return 18;
    default: return 0;
    }
}

// A segment a metal support may stand on instead, with the crossbeam kind that reaches it.
struct Alternative {
    uint8_t segment, kind;
};
// One row per segment, its four alternatives tried in order.
const Alternative MetalSupportNeighbourTable[9][4] = {
    {{5, 2}, {6, 1}, {1, 6}, {2, 5}}, {{7, 1}, {5, 0}, {3, 5}, {0, 4}}, {{6, 3}, {8, 2}, {0, 7}, {3, 6}},
    {{8, 0}, {7, 3}, {2, 4}, {1, 7}}, {{5, 3}, {6, 0}, {8, 1}, {7, 2}}, {{1, 2}, {0, 0}, {4, 1}, {8, 5}},
    {{0, 3}, {2, 1}, {4, 2}, {7, 6}}, {{3, 1}, {1, 3}, {4, 0}, {6, 4}}, {{2, 0}, {3, 2}, {4, 3}, {5, 7}},
};
// The centre segment's alternatives turn with the view.
const Alternative MetalSupportCentreTable[4][4] = {
    {{5, 3}, {6, 0}, {8, 1}, {7, 2}},
    {{6, 0}, {8, 1}, {7, 2}, {5, 3}},
    {{8, 1}, {7, 2}, {5, 3}, {6, 0}},
    {{7, 2}, {5, 3}, {6, 0}, {8, 1}},
};

// Hidden by the view flag, or when no surface was painted for the tile.
bool SupportsHidden() { return (gPaintViewFlags & ViewFlagInvisibleSupports) || !gSurfacePainted; }

// The result's first flag says whether anything was drawn; the second is set for an unknown type,
// for z below the base and when a slope leaves no room.
SupportResult WoodenPaint(uint8_t type, int32_t z, uint8_t topPiece, uint32_t colours, bool lowFoot) {
    if (SupportsHidden()) return {false, false};
    if (type >= WoodenSupportTypeCount) return {false, true};
    const WoodenSupportType& t = WoodenSupportTypeTable[type];
    // Base rounded up to a multiple of 16 (37 becomes 48); steps counts 16-unit pieces from there
    // to z.
    int32_t base = (gSupportBaseHeight.height + 15) & ~15;
    if (z < base) return {false, true};
    int32_t steps = (z - base) / 16;
    bool drawn = false;
    uint8_t slope = gSupportBaseHeight.slope;
    int8_t footHeight = lowFoot ? 3 : 11;
    auto flatFoot = [&](int32_t footZ) {
        // With the low foot, a flat foot is drawn only when at least one step remains.
        if (lowFoot && steps < 1) return;
        PaintAddImageAsParent(t.flatFoot | colours, 0, 0, (int16_t)footZ, 32, 32, 0);
        drawn = true;
    };
    auto slopedFoot = [&](uint32_t image, int32_t footZ, int8_t height) {
        gPaintBoxOffset = {0, 0, (int16_t)(footZ + 2)};
        PaintAddImageAsParentWithBox(image | colours, 0, 0, (int16_t)footZ, 32, 32, height);
        drawn = true;
    };
    // Bit 0x20 gets a flat foot 2 below the base; bit 0x10 takes two steps and two foot images;
    // any low four bits take one step and one foot image.
    if (slope & 0x20) {
        flatFoot(base - 2);
    } else if (slope & 0x10) {
        steps -= 2;
        if (steps < 0) return {drawn, true};
        if (!t.slopedFoot) {
            flatFoot(base + 30);
        } else {
            uint32_t foot = t.slopedFoot + WoodenFootOffset(slope);
            slopedFoot(foot, base, 11);
            slopedFoot(foot + 4, base + 16, footHeight);
        }
        base += 32;
    } else if (slope & 0x0F) {
        steps -= 1;
        if (steps < 0) return {drawn, true};
        if (!t.slopedFoot)
            flatFoot(base + 14);
        else
            slopedFoot(t.slopedFoot + WoodenFootOffset(slope), base, footHeight);
        base += 16;
    }
    // A 32-high block where base is on a 32 boundary, two steps remain and base + 16 is not the
    // water height, else a 16-high one: base 48 and 3 steps give a 16 block to 64, then a 32 block
    // to 96.
    while (steps > 0) {
        if ((base & 31) == 0 && steps >= 2 && base + 16 != gTileWaterHeight) {
            // The last block's box (23, or 7 below) is shorter than a middle block's (28, or 12).
            PaintAddImageAsParent(t.block32 | colours, 0, 0, (int16_t)base, 32, 32, steps == 2 ? 23 : 28);
            base += 32;
            steps -= 2;
        } else {
            PaintAddImageAsParent(t.block16 | colours, 0, 0, (int16_t)base, 32, 32, steps == 1 ? 7 : 12);
            base += 16;
            steps -= 1;
        }
        drawn = true;
    }
    // topPiece 0 means none; numbers past WoodenSupportTopPieceCount, or types with no top pieces,
    // draw none.
    if (topPiece && topPiece <= WoodenSupportTopPieceCount && t.topPieces) {
        TopPiece p = TopPieceGet(topPiece);
        uint32_t image = (t.topPieces + topPiece - 1u) | colours;
        gPaintBoxOffset = {p.a, p.b, (int16_t)(base + p.zOffset)};
        // A hanging piece becomes the first child of the last track paint entry, ahead of its
        // existing children, rather than a new parent.
        if (p.hang && gLastTrackPaintEntry) {
            PaintEntry* hung = PaintAddImageUnlinked(image, 0, 0, (int16_t)base, p.lengthA, p.lengthB, p.height);
            if (hung) {
                hung->child = gLastTrackPaintEntry->child;
                gLastTrackPaintEntry->child = hung;
            }
        } else {
            PaintAddImageAsParentWithBox(image, 0, 0, (int16_t)base, p.lengthA, p.lengthB, p.height);
        }
        drawn = true;
    }
    return {drawn, false};
}

// Column pieces from bottom to top at a segment position: the first up to
// the next multiple of 16, then 16 each. banded: every fourth after the first
// full piece uses the banded image.
template <typename Add>
void ColumnPieces(uint32_t columnBase, int32_t bottom, int32_t top, bool banded, Add add) {
    // next is the multiple of 16 above at, so bottom 37 and top 80 give pieces of 11, 16 and 16
    // with images base + 10, base + 15 and base + 15.
    int32_t at = bottom;
    int count = 0;
    while (at < top) {
        int32_t next = (at & ~15) + 16;
        if (next > top) next = top;
        int32_t p = next - at;
        uint32_t image = columnBase + (uint32_t)p - 1;
        // The pieces counted 4, 8, 12 and so on (the fifth, ninth...) take image base + 16 when
        // they are a full 16.
        if (banded && count > 0 && count % 4 == 0 && p == 16) image = columnBase + 16;
        add(image, at, p);
        at = next;
        ++count;
    }
}

// Returns true when the support cannot be placed: bad segment or type, no alternative lower than z
// - drop, or only kinds 4 to 7 with noDiagonal. Hidden supports and z - drop below 0 return false.
bool MetalPaint(uint8_t segment, uint8_t type, int32_t z, int32_t extra, uint32_t colours, bool noDiagonal) {
    if (SupportsHidden()) return false;
    if (segment > 8 || type >= MetalSupportTypeCount) return true;
    const MetalSupportType& t = MetalSupportTypeTable[type];
    const int32_t givenTop = z;
    uint8_t stand = segment;
    uint16_t newHeight;
    // When z reaches the segment's recorded height the column stands on it and the segment later
    // records 0xFFFF; otherwise a neighbour is sought.
    if (z >= 0 && (uint32_t)z >= gSupportSegments[segment].height) {
        newHeight = 0xFFFF;
    } else {
        newHeight = (uint16_t)z;
        z -= t.drop;
        if (z < 0) return false;
        // The centre segment 4 uses the row for the view rotation; the first alternative whose
        // height is below z - drop wins.
        const Alternative* alts =
            segment == 4 ? MetalSupportCentreTable[gViewRotation & 3] : MetalSupportNeighbourTable[segment];
        const Alternative* found = nullptr;
        for (int i = 0; i < 4; ++i)
            if (gSupportSegments[alts[i].segment].height < (uint32_t)z) {
                found = &alts[i];
                break;
            }
        if (!found) return true;
        if (noDiagonal && found->kind >= 4) return true;
        const MetalCrossbeamKind& k = MetalCrossbeamKinds[found->kind];
        // Placed at the segment's position shifted by the kind's offsets, at z - drop, one unit
        // high.
        PaintAddImageAsParent(t.crossbeams[found->kind] | colours,
                              (int8_t)(SupportSegmentPositions[segment][0] + k.a),
                              (int8_t)(SupportSegmentPositions[segment][1] + k.b), (int16_t)z, k.lengthA, k.lengthB,
                              1);
        stand = found->segment;
    }
    // The segment the column stands on: the given one, or the alternative found.
    SupportSegment& seg = gSupportSegments[stand];
    int8_t a = SupportSegmentPositions[stand][0], b = SupportSegmentPositions[stand][1];
    int32_t start = seg.height;
    // A plate only without slope bit 0x20, when the type has one and the column is at least 6
    // high; the column then starts 6 higher.
    if (!(seg.slope & 0x20) && z >= seg.height + 6 && t.plate) {
        PaintAddImageAsParent((t.plate + MetalFootOffset(seg.slope)) | colours, a, b, (int16_t)seg.height, 0, 0, 5);
        start += 6;
    }
    ColumnPieces(t.column, start, z, true, [&](uint32_t image, int32_t at, int32_t p) {
        PaintAddImageAsParent(image | colours, a, b, (int16_t)at, 0, 0, (int8_t)(p - 1));
    });
    // Slope 0x20 is stored, so a later support on this segment gets no plate.
    seg = {newHeight, 0x20};
    // Unbanded pieces from the given top upward, at the given segment's position, each boxed from
    // givenTop.
    if (extra > 0) {
        int8_t sa = SupportSegmentPositions[segment][0], sb = SupportSegmentPositions[segment][1];
        ColumnPieces(t.column, givenTop, givenTop + extra, false, [&](uint32_t image, int32_t at, int32_t) {
            gPaintBoxOffset = {sa, sb, (int16_t)givenTop};
            PaintAddImageAsParentWithBox(image | colours, sa, sb, (int16_t)at, 0, 0, 0);
        });
    }
    return false;
}

}  // namespace

// Offsets a and b and box lengths per crossbeam kind; kinds 4 to 7 are 32 long, 0 to 3 are 18.
const MetalCrossbeamKind MetalCrossbeamKinds[8] = {
    {-15, -1, 18, 3}, {0, -2, 3, 18}, {-2, -1, 18, 3}, {-1, -15, 3, 18},
    {-26, -1, 32, 3}, {0, -2, 3, 32}, {-2, -1, 32, 3}, {-1, -26, 3, 32},
};

// The wooden pair differs only in lowFoot, the metal pair only in noDiagonal.
SupportResult SupportsPaintWooden(uint8_t type, int32_t z, uint8_t topPiece, uint32_t colours) {
    return WoodenPaint(type, z, topPiece, colours, false);
}

SupportResult SupportsPaintWoodenLowFoot(uint8_t type, int32_t z, uint8_t topPiece, uint32_t colours) {
    return WoodenPaint(type, z, topPiece, colours, true);
}

bool SupportsPaintMetal(uint8_t segment, uint8_t type, int32_t z, int32_t extra, uint32_t colours) {
    return MetalPaint(segment, type, z, extra, colours, false);
}

bool SupportsPaintMetalNoDiagonal(uint8_t segment, uint8_t type, int32_t z, int32_t extra, uint32_t colours) {
    return MetalPaint(segment, type, z, extra, colours, true);
}
