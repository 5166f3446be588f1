// The land painter: terrain by slope and style, the overlays tools ask for,
// cliff faces with their tunnel openings, water and park fences, and the
// support heights the support painters start from.
#include "world/SurfacePaint.h"
#include <cstring>
#include "engine/GameState.h"
#include "engine/TileQueries.h"
#include "render/ColourRemap.h"
#include "render/ImageIds.h"
#include "render/MapSelection.h"
#include "render/Paint.h"
#include "render/PaintHooks.h"
#include "render/Viewport.h"
#include "world/Surface.h"

// Indexed by a rotated 5-bit slope, it gives the image offset inside a 19-image terrain set.
// Slopes 0-15 swap corner bits 0/1 and 2/3 (slope 5, corners 0 and 2, gives 10). The steep slopes
// 23, 27, 29 and 30 take 17, 16, 18 and 15, and every other index gives 0.
const uint8_t SlopeImageOffsetTable[32] = {0, 2, 1, 3, 8, 10, 9, 11, 4, 6, 5, 7, 12, 14, 13, 15,
                                           0, 0, 0, 0, 0, 0, 0, 17, 0, 0, 0, 16, 0, 18, 15, 0};

// First image of each 19-image set by terrain style: plain, gridlines, underground.
static const uint16_t TerrainStyleImageTable[6][3] = {
    {0x5194, 0x51A7, 0x51BA}, {0x51CD, 0x51E0, 0x51F3}, {0x52B1, 0x52C4, 0x52D7},
    {0x52EA, 0x52FD, 0x5310}, {0x5206, 0x5219, 0x522C}, {0x523F, 0x5252, 0x5265},
};
// Style 5 uses these sets instead of its table row when the view rotation is odd, one per column
// (plain, gridlines, underground).
static const uint16_t TerrainStyle5OddImages[3] = {0x5278, 0x528B, 0x529E};

// Grass sets (plain, gridlines): length 0 by rotation pair, lengths 4-5 and 6 by tile parity.
static const uint16_t GrassShortImages[2][2] = {{0x5382, 0x5395}, {0x535C, 0x536F}};
// Indexed as [0 for lengths 4-5, 1 for length 6][tile parity 0-3][column], as TerrainImageBase
// reads it.
static const uint16_t GrassLongImages[2][4][2] = {
    {{0x53A8, 0x53BB}, {0x53CE, 0x53E1}, {0x53F4, 0x5407}, {0x541A, 0x542D}},
    {{0x5440, 0x5453}, {0x5466, 0x5479}, {0x548C, 0x549F}, {0x54B2, 0x54C5}},
};

// Read by TunnelDraw by tunnel kind: the steps the opening takes up in the face, the height and z
// offset of its two boxes, and the kind it falls back to when it does not fit under the tile's
// corners.
const TunnelKindInfo TunnelKindTable[TunnelKindCount] = {
    {2, 3, -16, 0}, {3, 3, 0, 0},  {3, 5, -32, 0}, {3, 4, -16, 3}, {4, 4, 0, 3},    {4, 6, -48, 3},
    {2, 3, -16, 6}, {3, 3, 0, 6},  {3, 5, -32, 6}, {3, 4, -16, 6}, {2, 3, -16, 10}, {2, 3, -16, 11},
};

// Heights above the base z and slope flags of the nine support segments, by rotated slope.
struct SegmentCell {
    // Added to the tile's base z to give the segment's support height.
    uint8_t height;
    // Copied unchanged into the segment's entry of gSupportSegments.
    uint8_t flags;
};
// Rows 0-14 are the non-steep slopes by value, and rows 15-18 are the steep slopes 23, 27, 29 and
// 30, as SegmentRow maps them. For example, slope 1 puts segment 3 at base + 12 with flags 0x1B.
static const SegmentCell SupportSegmentSlopeTable[19][9] = {
    {{0, 0x00}, {0, 0x00}, {0, 0x00}, {0, 0x00}, {0, 0x00}, {0, 0x00}, {0, 0x00}, {0, 0x00}, {0, 0x00}},
    {{0, 0x00}, {0, 0x01}, {0, 0x01}, {12, 0x1B}, {0, 0x01}, {0, 0x00}, {0, 0x00}, {6, 0x1B}, {6, 0x1B}},
    {{0, 0x02}, {12, 0x17}, {0, 0x00}, {0, 0x02}, {0, 0x02}, {6, 0x17}, {0, 0x00}, {6, 0x17}, {0, 0x00}},
    {{2, 0x03}, {14, 0x03}, {2, 0x03}, {14, 0x03}, {8, 0x03}, {8, 0x03}, {2, 0x03}, {14, 0x03}, {8, 0x03}},
    {{12, 0x1E}, {0, 0x04}, {0, 0x04}, {0, 0x00}, {0, 0x04}, {6, 0x1E}, {6, 0x1E}, {0, 0x00}, {0, 0x00}},
    {{12, 0x1E}, {0, 0x05}, {0, 0x05}, {12, 0x1B}, {0, 0x05}, {6, 0x1E}, {6, 0x1E}, {6, 0x1B}, {6, 0x1B}},
    {{14, 0x06}, {14, 0x06}, {2, 0x06}, {2, 0x06}, {8, 0x06}, {14, 0x06}, {8, 0x06}, {8, 0x06}, {2, 0x06}},
    {{16, 0x07}, {16, 0x00}, {4, 0x17}, {16, 0x07}, {16, 0x07}, {16, 0x00}, {10, 0x17}, {16, 0x00}, {10, 0x17}},
    {{0, 0x08}, {0, 0x00}, {12, 0x1D}, {0, 0x08}, {0, 0x08}, {0, 0x00}, {6, 0x1D}, {0, 0x00}, {6, 0x1D}},
    {{2, 0x09}, {2, 0x09}, {14, 0x09}, {14, 0x09}, {8, 0x09}, {2, 0x09}, {8, 0x09}, {8, 0x09}, {14, 0x09}},
    {{0, 0x0A}, {12, 0x17}, {12, 0x1D}, {0, 0x0A}, {0, 0x0A}, {6, 0x17}, {6, 0x1D}, {6, 0x17}, {6, 0x1D}},
    {{4, 0x1B}, {16, 0x0B}, {16, 0x0B}, {16, 0x00}, {16, 0x0B}, {10, 0x1B}, {10, 0x1B}, {16, 0x00}, {16, 0x00}},
    {{14, 0x0C}, {2, 0x0C}, {14, 0x0C}, {2, 0x0C}, {8, 0x0C}, {8, 0x0C}, {14, 0x0C}, {2, 0x0C}, {8, 0x0C}},
    {{16, 0x0D}, {4, 0x1D}, {16, 0x00}, {16, 0x0D}, {16, 0x0D}, {10, 0x1D}, {16, 0x00}, {10, 0x1D}, {16, 0x00}},
    {{16, 0x00}, {16, 0x0E}, {16, 0x0E}, {4, 0x1E}, {16, 0x0E}, {16, 0x00}, {16, 0x00}, {10, 0x1E}, {10, 0x1E}},
    {{16, 0x17}, {28, 0x17}, {4, 0x17}, {16, 0x17}, {16, 0x17}, {22, 0x17}, {10, 0x17}, {22, 0x17}, {10, 0x17}},
    {{4, 0x1B}, {16, 0x1B}, {16, 0x1B}, {28, 0x1B}, {16, 0x1B}, {10, 0x1B}, {10, 0x1B}, {22, 0x1B}, {22, 0x1B}},
    {{16, 0x1D}, {4, 0x1D}, {28, 0x1D}, {16, 0x1D}, {16, 0x1D}, {10, 0x1D}, {22, 0x1D}, {10, 0x1D}, {22, 0x1D}},
    {{28, 0x1E}, {16, 0x1E}, {16, 0x1E}, {4, 0x1E}, {16, 0x1E}, {22, 0x1E}, {22, 0x1E}, {10, 0x1E}, {10, 0x1E}},
};

// Row of the segment table for a rotated slope (0 for values not listed).
static int SegmentRow(uint8_t slope) {
    // Values 0-14 are their own row. 15, like any steep value other than the four listed, falls to
    // the flat row 0.
    if (slope < 15) return slope;
    switch (slope) {
    case 23: return 15;
    case 27: return 16;
    case 29: return 17;
    case 30: return 18;
    default: return 0;
    }
}

// Rotates the four corner bits left by rotation and keeps the steep bit 0x10: at rotation 1, slope
// 0x13 has corners 3 become 6, giving 0x16. At rotation 0 the right shift by 4 of a 4-bit value is
// 0, so the slope comes back unchanged.
uint8_t SurfaceSlopeRotate(uint8_t slope, uint8_t rotation) {
    rotation &= 3;
    uint8_t corners = slope & 0x0F;
    corners = (uint8_t)(((corners << rotation) | (corners >> (4 - rotation))) & 0x0F);
    return (uint8_t)((slope & 0x10) | corners);
}

namespace {

// Corner heights of a slope, corner c in byte c: the side painters add a base
// step to all four at once and read them back without a trip through memory.
constexpr uint32_t CornerStepsOf(uint8_t slope) {
    // Corner c is one step up when bit c of the slope is set, else 0.
    uint8_t h[4] = {};
    for (int c = 0; c < 4; ++c) h[c] = (slope >> c) & 1;
    // On a steep slope, the corner opposite the one low corner becomes two steps. Slope 0x17
    // (corners 0-2 raised, corner 3 low) gives steps {1, 2, 1, 0}, packed as 0x00010201.
    if (slope & 0x10) {
        for (int c = 0; c < 4; ++c)
            if (!((slope >> c) & 1)) h[(c + 2) & 3] = 2;
    }
    return (uint32_t)h[0] | (uint32_t)h[1] << 8 | (uint32_t)h[2] << 16 | (uint32_t)h[3] << 24;
}

struct CornerStepsTable {
    uint32_t steps[32];
};
// Built at compile time for all 32 five-bit slope values, so a lookup with slope & 0x1F always
// stays inside the table.
constexpr CornerStepsTable CornerStepsBuild() {
    CornerStepsTable t{};
    for (int s = 0; s < 32; ++s) t.steps[s] = CornerStepsOf((uint8_t)s);
    return t;
}
constexpr CornerStepsTable CornerSteps = CornerStepsBuild();

constexpr uint8_t CornerByte(uint32_t packed, int corner) { return (uint8_t)(packed >> (8 * corner)); }

}  // namespace

// Masks the slope to five bits so any input indexes in range; each height comes out as 0, 1 or 2
// steps above the tile base.
void SurfaceCornerHeights(uint8_t slope, uint8_t heights[4]) {
    uint32_t packed = CornerSteps.steps[slope & 0x1F];
    for (int c = 0; c < 4; ++c) heights[c] = CornerByte(packed, c);
}

namespace {

// Flag bits OR'd into an image id: remap colour, translucency, and the colour number placed from
// bit 17 up.
constexpr uint32_t ImageRemap = 1u << 29;
constexpr uint32_t ImageTranslucent = 1u << 30;
constexpr uint32_t ImageColour(uint32_t colour) { return colour << 17; }

// The order matches SideMembers. The two plus sides are front faces that may carry tunnels; the
// two minus sides are back faces.
enum SideKind { SidePlusA, SidePlusB, SideMinusB, SideMinusA };

// For each side: which own corners meet which neighbour corners, the unit step to the neighbour in
// the view frame (rotated by the view before use), and the offset and box lengths of the face
// images.
struct SideMember {
    uint8_t c1, c2;  // own corners
    uint8_t d1, d2;  // neighbour corners touching them
    int8_t frameA, frameB;  // neighbour step in the frame
    int8_t offA, offB;      // image offset
    // Box lengths of each face piece: 30 along the side, 0 across it.
    int16_t lengthA, lengthB;
};
// For +a, the neighbour is one tile along frame a, and own corners 1 and 0 face its corners 2 and
// 3.
const SideMember SideMembers[4] = {
    {1, 0, 2, 3, 1, 0, 30, 0, 0, 30},   // +a
    {3, 0, 2, 1, 0, 1, 0, 30, 30, 0},   // +b
    {2, 1, 3, 0, 0, -1, 0, -2, 30, 0},  // -b
    {2, 3, 1, 0, -1, 0, -2, 0, 0, 30},  // -a
};

// What the side painters know of a neighbour: its corner heights in steps
// (corner c in byte c) and its water level.
struct Neighbour {
    // Neighbour corner heights in absolute steps, with the base step already added.
    uint32_t corners;
    // The neighbour's water level: 0 where it has none or where there is no neighbour land.
    uint8_t waterLevel;
};

// What a tile's land showed in a paint pass: every tile is looked at from
// four sides and in more than one column, the lookups far apart in the pool.
struct LandSeen {
    uint32_t pass;  // low half of the pass; 0 (as when cleared) is never trusted
    // present is 0 when the tile had no surface element; the other fields are copies of its
    // surface's fields.
    uint8_t present, slope, baseHeight, waterLevel;
};
// One record per map tile, indexed by tile row times MapSize plus tile column.
LandSeen sLandSeen[MapTileCount];
uint32_t sLandSeenEpoch;  // high half of the pass the table was kept for

// Splits gPaintPass into its high half (the epoch) and its low half (the pass): 0x0000000100000005
// is epoch 1, pass 5. A new epoch clears the whole table. Within an epoch, a tile is read from the
// map once per pass and then reused. Pass 0 is always re-read, so zeroed records are never taken
// as current. The returned record is rewritten when the same tile is read in a later pass.
const LandSeen& LandSeenGet(int32_t x, int32_t y) {
    uint32_t epoch = (uint32_t)(gPaintPass >> 32), pass = (uint32_t)gPaintPass;
    if (epoch != sLandSeenEpoch) {
        std::memset(sLandSeen, 0, sizeof sLandSeen);
        sLandSeenEpoch = epoch;
    }
    // Converts world coordinates to a tile index at 32 units per tile. Callers must keep x and y
    // on the map, as NeighbourGet does before calling.
    LandSeen& seen = sLandSeen[(y >> 5) * MapSize + (x >> 5)];
    if (seen.pass != pass || pass == 0) {
        const MapElement* land = SurfaceFind(x, y);
        seen = land ? LandSeen{pass, 1, SurfaceSlopeGet(*land), land->baseHeight, SurfaceWaterLevelGet(*land)}
                    : LandSeen{pass, 0, 0, 0, 0};
    }
    return seen;
}

// Off the map or with no surface, the neighbour reads as all corners at step 1 and no water, so a
// face is drawn on that side only where an own corner is above step 1.
Neighbour NeighbourGet(int32_t tileX, int32_t tileY, const SideMember& m, uint8_t rotation) {
    ViewPoint step = ViewFrameRotate(m.frameA * 32, m.frameB * 32, rotation);
    int32_t x = tileX + step.x, y = tileY + step.y;
    if (x < 0 || y < 0 || x >= MapSize * 32 || y >= MapSize * 32) return {0x01010101u, 0};
    const LandSeen& land = LandSeenGet(x, y);
    if (!land.present) return {0x01010101u, 0};
    // Base steps below 64 and corners at most 2 above: no byte carries into the next.
    uint32_t baseStep = land.baseHeight * 4u / 16u;
    // One add raises all four corner bytes together: rotated slope 0x17 (0x00010201) on base step
    // 12 gives 0x0C0D0E0D.
    uint32_t corners = CornerSteps.steps[SurfaceSlopeRotate(land.slope, rotation)] + baseStep * 0x01010101u;
    return {corners, land.waterLevel};
}

// Built once per SurfacePaint and shared by the land and water passes of all four sides.
struct SurfaceContext {
    uint8_t rotation;
    uint8_t edgeStyle;  // 0-3, checked
    // Own corner heights in absolute steps after rotation: the base step plus 0-2.
    uint8_t ownCorner[4];
    // The tile's z divided by 16.
    int ownBaseStep;
    PaintEntry* terrain;  // entry the back edge lines attach to (the last entry at that time)
};

// Tunnels come from the list of the side's axis: A for +a, B for +b. Entries below the current
// piece height h are dropped from the head, so entries are used up in list order as h climbs.
// Returns true and moves h above the opening only when the head sits exactly at h. Otherwise the
// caller draws a plain piece at h.
bool TunnelDraw(const SurfaceContext& ctx, SideKind side, int& h, int c1, int c2) {
    TunnelList& list = gTunnelLists[side == SidePlusA ? TunnelListA : TunnelListB];
    // The stored count is clamped to the list capacity before use.
    int count = list.count > TunnelListCapacity ? TunnelListCapacity : list.count;
    // Removes the head entry by shifting the rest down, then writes the new count back into the
    // list.
    auto drop = [&]() {
        std::memmove(&list.entries[0], &list.entries[1], sizeof(TunnelEntry) * (size_t)count);
        --count;
        list.count = (uint8_t)count;
    };
    while (count > 0 && list.entries[0].height < h) drop();
    if (count == 0 || list.entries[0].height != h) return false;
    uint8_t kind = list.entries[0].kind;
    if (kind >= TunnelKindCount) {  // not a kind we have images for: a plain piece
        drop();
        return false;
    }
    // An opening taller than either own corner allows is swapped for its substitute kind, and the
    // swap is stored in the entry. The substitute is not checked again.
    if (h + TunnelKindTable[kind].steps > c1 || h + TunnelKindTable[kind].steps > c2) {
        kind = TunnelKindTable[kind].substitute;
        list.entries[0].kind = kind;
    }
    const TunnelKindInfo& info = TunnelKindTable[kind];
    const SideMember& m = SideMembers[side];
    // Each kind has four images in the edge style's tunnel block. +a uses the first two and +b the
    // next two; image and image + 1 are the two halves.
    uint32_t image = ImageLandEdgeFirst + ctx.edgeStyle * ImageLandEdgeStyleStride + ImageLandEdgeTunnel + kind * 4 +
                     (side == SidePlusA ? 0 : 2);
    int32_t boxZ = h * 16 + info.boxZOffset;
    int32_t boxHeight = info.boxSteps * 16 - 1;
    int32_t firstZ = boxZ, firstHeight = boxHeight;
    // The first box is lifted one step whenever it starts below z 16; the second only when it
    // starts exactly at 0. With h 0 and a box z offset of -16, the first moves to z 0 with 16 less
    // height, while the second stays at -16.
    if (firstZ < 16) {
        firstZ += 16;
        firstHeight -= 16;
    }
    int32_t secondZ = boxZ, secondHeight = boxHeight;
    if (secondZ == 0) {
        secondZ += 16;
        secondHeight -= 16;
    }
    // A thin box along the side: 32 by 1 for +a, 1 by 32 for +b.
    int16_t lengthA = side == SidePlusA ? 32 : 1, lengthB = side == SidePlusA ? 1 : 32;
    gPaintBoxOffset = {0, 0, (int16_t)firstZ};
    PaintAddImageAsParentWithBox(image, m.offA, m.offB, (int16_t)(h * 16), lengthA, lengthB, (int8_t)firstHeight);
    // The second half's box sits on the far edge of the tile, at 31 across the side.
    gPaintBoxOffset = side == SidePlusA ? PaintBoxOffset{0, 31, (int16_t)secondZ}
                                        : PaintBoxOffset{31, 0, (int16_t)secondZ};
    PaintAddImageAsParentWithBox(image + 1, m.offA, m.offB, (int16_t)(h * 16), lengthA, lengthB,
                                 (int8_t)secondHeight);
    // Moves h past the opening and uses up the entry, so the caller's loop continues above the
    // tunnel.
    h += info.steps;
    drop();
    return true;
}

// One side's face column. water: own level on both corners (0 for land).
void SurfaceEdgePaint(const SurfaceContext& ctx, SideKind side, uint8_t waterLevel) {
    const SideMember& m = SideMembers[side];
    bool water = waterLevel != 0;
    bool underground = gPaintViewFlags & ViewFlagUnderground;
    bool back = side == SideMinusA || side == SideMinusB;
    // A back land edge only ever adds a line to the terrain entry: without it
    // the neighbour need not be looked at.
    if (back && !water && !underground && !(ctx.terrain && gPaintLastEntry == ctx.terrain)) return;
    Neighbour n = NeighbourGet(gPaintTileX, gPaintTileY, m, ctx.rotation);
    // A water face shows only where the neighbour's water level differs from this tile's.
    if (water && n.waterLevel == waterLevel) return;
    // Water faces run flat at the water level on both corners; land faces follow the own corners.
    int c1 = water ? waterLevel : ctx.ownCorner[m.c1];
    int c2 = water ? waterLevel : ctx.ownCorner[m.c2];
    int d1 = CornerByte(n.corners, m.d1), d2 = CornerByte(n.corners, m.d2);
    // No face when neither own corner is above the neighbour corner it meets. Own 13 and 12
    // against neighbour 12 and 12 still draws one top piece at 12.
    if (c1 <= d1 && c2 <= d2) return;

    uint32_t style = ImageLandEdgeFirst + ctx.edgeStyle * ImageLandEdgeStyleStride;
    uint32_t sideSet = (side == SidePlusB || side == SideMinusB) ? 5 : 0;
    // A back land edge adds no piece of its own. It attaches one of the line images to the terrain
    // entry, chosen by the difference between the two corners and offset by -16 for each step c1
    // is above the tile base.
    if (back && !water && !underground) {
        uint32_t line = style + ImageLandEdgeLine + (side == SideMinusB ? 4 : 1);
        PaintAttachImage(line + (uint32_t)(c2 - c1), 0, (int16_t)(-16 * (c1 - ctx.ownBaseStep)));
        return;
    }
    uint32_t base;
    // Face sets are underground, back (only water gets here) or front, and the b sides use the set
    // five images on. Within a set, offset 0 is a full step, 1 and 2 a top piece where only c1 or
    // c2 rises further, and 3 and 4 a bottom wedge where the neighbour's corners differ.
    if (underground)
        base = style + ImageLandEdgeUndergroundFace + sideSet;
    else if (back)
        base = style + ImageLandEdgeWaterBackFace + sideSet;
    else
        base = style + ImageLandEdgeFrontFace + sideSet;

    auto piece = [&](uint32_t image, int h) {
        PaintAddImageAsParent(image, m.offA, m.offB, (int16_t)(h * 16), m.lengthA, m.lengthB, 15);
    };
    // Pieces start at the neighbour's corners. Where those differ, a wedge fills the sloped gap
    // from the lower one (skipped when it is at an own corner's height), and h starts one step
    // higher. Neighbour 12 and 13 gives a base + 4 wedge at 12 and full pieces from 13.
    int h = d2;
    if (d1 != d2) {
        h = d1 < d2 ? d1 : d2;
        if (h != c1 && h != c2) piece(base + (d2 < d1 ? 3 : 4), h);
        ++h;
    }
    bool front = side == SidePlusA || side == SidePlusB;
    // Full pieces are drawn while h is below both own corners. On front sides, a tunnel at h
    // replaces pieces and has already advanced h, hence the continue.
    while (h < c1 && h < c2) {
        if (front && TunnelDraw(ctx, side, h, c1, c2)) continue;
        piece(base, h);
        ++h;
    }
    // One top piece where one corner is a step above the other: base + 1 when c1 is the higher,
    // base + 2 when c2 is.
    if (h < c1)
        piece(base + 1, h);
    else if (h < c2)
        piece(base + 2, h);
}

// The tile's block bit in a 128-byte patrol map.
bool PatrolBlockSet(const uint8_t* map, int32_t x, int32_t y) {
    // Each bit covers a 4-by-4 block of tiles (128 world units), with 32 blocks per row, so 1024
    // bits fill the 128 bytes. x 640, y 256 is block 5 + 32 * 2 = 69, which is byte 8, bit 5.
    int bit = (x >> 7) + 32 * (y >> 7);
    return (map[bit >> 3] >> (bit & 7)) & 1;
}

// Colour of the patrol overlay for the tile, or -1 for none.
int PatrolColour(int32_t x, int32_t y) {
    uint16_t display = gStaffPatrolHighlight;
    // 0xFFFF shows no overlay.
    if (display == 0xFFFF) return -1;
    const auto& maps = gGameState.staffPatrolMaps;
    // The last four patrol maps are the per-type maps; the ones before them are per-staff slots.
    constexpr int typeMapFirst = StaffPatrolCount - 4;
    // With the high bit set, the low bits name a staff type 0-3, shown from that type's map in
    // colour 6.
    if (display & 0x8000) {
        uint16_t type = display & 0x7FFF;
        if (type >= 4) return -1;
        return PatrolBlockSet(maps[typeMapFirst + type], x, y) ? 6 : -1;
    }
    // A staff member: its slot and type from its person record.
    uint8_t type = 0, slot = 0;
    // Otherwise display is a staff member looked up through the hook; a missing hook or a failed
    // lookup shows nothing. The member's own map wins with colour 6, then its type's map with
    // colour 1.
    if (!gPaintHooks.staffPatrolOf || !gPaintHooks.staffPatrolOf(display, type, slot)) return -1;
    if (slot < typeMapFirst && PatrolBlockSet(maps[slot], x, y)) return 6;
    if (type < 4 && PatrolBlockSet(maps[typeMapFirst + type], x, y)) return 1;
    return -1;
}

bool SelectionHasTile(const MapSelection& sel, int32_t x, int32_t y) {
    // The list ends at the first tile with x of -1, or after MapSelectionTileMax entries.
    for (int i = 0; i < MapSelectionTileMax && sel.tiles[i].x != -1; ++i)
        if (sel.tiles[i].x == x && sel.tiles[i].y == y) return true;
    return false;
}

void ForSaleSignPaint(int32_t x, int32_t y) {
    // The sign is added as its own entry, so the last entry is put back and later overlays still
    // attach to the terrain.
    PaintEntry* keep = gPaintLastEntry;
    // Placed at the land height of the tile centre plus 3.
    int32_t z = MapGetLandHeight(x + 16, y + 16).land + 3;
    PaintAddImageAsParent(ImageForSaleSign, 16, 16, (int16_t)z, 1, 1, 0);
    gPaintLastEntry = keep;
}

uint32_t TerrainImageBase(const MapElement& element, uint8_t column) {
    uint8_t style = SurfaceTerrainGet(element);
    bool underground = gPaintViewFlags & ViewFlagUnderground;
    uint8_t viewRotation = gViewRotation & 3;
    // Grass gets its length-based sets only at zoom 0 outside the underground view; other styles
    // and views use the table. Parity 0-3 comes from the low bit of each tile coordinate.
    if (style == 0 && PaintTargetZoom() == 0 && !underground) {
        uint8_t length = SurfaceGrassLength(element);
        int parity = ((gPaintTileX >> 5) & 1) + 2 * ((gPaintTileY >> 5) & 1);
        if (length == 0) return GrassShortImages[viewRotation & 1][column];
        if (length <= 3) return TerrainStyleImageTable[0][column];
        if (length <= 5) return GrassLongImages[0][parity][column];
        if (length == 6) return GrassLongImages[1][parity][column];
        // Lengths above 6, like styles 6 and up, give 0, and SurfacePaint then draws no terrain
        // and clears the last entry.
        return 0;
    }
    if (style >= 6) return 0;
    if (style == 5 && (viewRotation & 1)) return TerrainStyle5OddImages[column];
    return TerrainStyleImageTable[style][column];
}

void ParkFencesPaint(const MapElement& element, uint8_t rotation, uint8_t slope, int32_t z, int32_t waterZ) {
    uint8_t fences = SurfaceParkFences(element);
    // Fence side bits rotate with the view, like the slope's corner bits.
    fences = (uint8_t)(((fences << rotation) | (fences >> (4 - rotation))) & 0x0F);
    if (!fences) return;
    // Fences register as park for viewport interaction; the surface kind is set back at the end.
    gPaintCurrentKind = ViewportInteractionPark;
    bool steep = slope & 0x10;
    auto bit = [&](int c) { return ((slope >> c) & 1) != 0; };
    // By side: its two corners, the image with neither, the first or the second
    // raised, and on a steep slope the image picked by which other corner is raised.
    struct FenceSide {
        uint8_t first, second;
        uint16_t flat, firstOnly, secondOnly;
        uint8_t steepCornerA;
        uint16_t steepImageA;
        uint8_t steepCornerB;
        uint16_t steepImageB;
        int8_t offA, offB;
        int16_t lengthA, lengthB;
        int8_t boxA, boxB;
    };
    static const FenceSide Sides[4] = {
        {0, 3, 0x9238, 0x923C, 0x923A, 2, 0x923A, 1, 0x923C, 1, 31, 30, 1, 1, 31},
        {0, 1, 0x9239, 0x923D, 0x923B, 2, 0x923B, 3, 0x923D, 31, 0, 1, 30, 31, 1},
        {2, 1, 0x9238, 0x923A, 0x923C, 3, 0x923A, 0, 0x923C, 1, 0, 30, 1, 1, 1},
        {2, 3, 0x9239, 0x923B, 0x923D, 1, 0x923B, 0, 0x923D, 1, 1, 1, 30, 1, 1},
    };
    bool underwater = gPaintViewFlags & ViewFlagUnderwater;
    for (int s = 0; s < 4; ++s) {
        if (!((fences >> s) & 1)) continue;
        const FenceSide& f = Sides[s];
        // Each side's fence follows its two corners. Both raised lifts it one step, and on a steep
        // slope a raised steep corner picks the image; only one raised picks the matching sloped
        // image.
        bool a = bit(f.first), b = bit(f.second);
        uint32_t image = f.flat;
        int32_t fenceZ = z;
        if (a && b) {
            fenceZ += 16;
            if (steep && bit(f.steepCornerA))
                image = f.steepImageA;
            else if (steep && bit(f.steepCornerB))
                image = f.steepImageB;
        } else if (a) {
            image = f.firstOnly;
        } else if (b) {
            image = f.secondOnly;
        }
        // Fences whose foot is below the water surface are hidden unless the view shows
        // underwater.
        if (waterZ > 0 && fenceZ < waterZ && !underwater) continue;
        gPaintBoxOffset = {f.boxA, f.boxB, (int16_t)(fenceZ + 1)};
        PaintAddImageAsParentWithBox(image, f.offA, f.offB, (int16_t)fenceZ, f.lengthA, f.lengthB, 9);
    }
    gPaintCurrentKind = ViewportInteractionSurface;
}

}  // namespace

void SurfacePaint(MapElement& element, uint8_t direction, int32_t z) {
    const int32_t tileX = gPaintTileX, tileY = gPaintTileY;
    uint8_t rotation = direction & 3;
    gPaintCurrentKind = ViewportInteractionSurface;
    gTilePaintFlags |= 1;
    uint16_t flags = gPaintViewFlags;
    bool zoom0 = PaintTargetZoom() == 0;

    // Height marks at zoom 0: markZ is the land height at the tile centre plus 3, and the mark
    // image is markZ / 16, drawn only below ImageLandHeightMarkCount. markZ 115 gives mark 7.
    if ((flags & ViewFlagLandHeightMarks) && zoom0) {
        int32_t markZ = MapGetLandHeight(tileX + 16, tileY + 16).land + 3;
        uint32_t mark = (uint32_t)markZ >> 4;
        if (markZ >= 0 && mark < ImageLandHeightMarkCount)
            PaintAddImageAsParent(ImageRemap | ImageColour(12) | (ImageLandHeightMark + mark), 16, 16,
                                  (int16_t)markZ, 1, 1, 0);
    }

    // Everything below works on the slope rotated into the view.
    uint8_t slope = SurfaceSlopeRotate(SurfaceSlopeGet(element), rotation);
    uint8_t slopeOffset = SlopeImageOffsetTable[slope];
    bool underground = flags & ViewFlagUnderground;
    // Column 1 selects the gridline sets from the terrain tables.
    uint8_t column = (flags & ViewFlagGridlines) ? 1 : 0;

    // A vertical tunnel at this tile's height replaces the terrain image with its four wall
    // pieces.
    if (gVerticalTunnel.height != 0xFF && gVerticalTunnel.height * 16 == z) {
        gPaintBoxOffset = {-2, 1, (int16_t)(z - 40)};
        PaintAddImageAsParentWithBox(ImageVerticalTunnel + 0, 0, 0, (int16_t)z, 1, 30, 39);
        gPaintBoxOffset = {1, 31, (int16_t)z};
        PaintAddImageAsParentWithBox(ImageVerticalTunnel + 1, 0, 0, (int16_t)z, 30, 1, 0);
        gPaintBoxOffset = {31, 1, (int16_t)z};
        PaintAddImageAsParentWithBox(ImageVerticalTunnel + 2, 0, 0, (int16_t)z, 1, 30, 0);
        gPaintBoxOffset = {1, -2, (int16_t)(z - 40)};
        PaintAddImageAsParentWithBox(ImageVerticalTunnel + 3, 0, 0, (int16_t)z, 30, 1, 39);
    } else {
        uint32_t base = TerrainImageBase(element, column);
        if (base) {
            uint32_t image = base + slopeOffset;
            if (underground) image |= ImageTranslucent | ImageColour(ColourRemapSeeThrough);
            PaintAddImageAsParent(image, 0, 0, (int16_t)z, 32, 32, -1);
        } else {
            gPaintLastEntry = nullptr;  // no terrain entry for the overlays to hang on
        }
    }
    // Overlays attach to the last entry. The terrain entry is recorded so back land edges can
    // later check that nothing has been added since.
    PaintEntry* terrain = gPaintLastEntry;

    int patrol = PatrolColour(tileX, tileY);
    // Patrol colour 6 or 1 tints the patrol image for this slope.
    if (patrol >= 0) PaintAttachImage(ImageRemap | ImageColour((uint32_t)patrol) | (ImageLandPatrol + slopeOffset), 0, 0);

    uint8_t ownership = SurfaceOwnershipGet(element);
    if (flags & ViewFlagLandOwnershipMarks) {
        if (ownership & SurfaceLandOwned)
            PaintAttachImage(ImageLandOwned + slopeOffset, 0, 0);
        else if (ownership & SurfaceLandForSale)
            ForSaleSignPaint(tileX, tileY);
    }
    // Rights marks show only on land the park does not own.
    if ((flags & ViewFlagConstructionRightsMarks) && !(ownership & SurfaceLandOwned)) {
        if (ownership & SurfaceRightsOwned)
            PaintAttachImage(ImageLandRightsOwned + slopeOffset, 0, 0);
        else if (ownership & SurfaceRightsForSale)
            ForSaleSignPaint(tileX, tileY);
    }

    uint8_t waterLevel = SurfaceWaterLevelGet(element);
    int32_t waterZ = waterLevel * 16;
    const MapSelection& sel = gMapSelection;
    // Area selection by part: 0-3 the tile image in colours 28-31 turned with the view, 4 the tile
    // in colour 32, 5 a separate shaped entry, 6-9 edge images in colours 34-37, and 10 up quarter
    // images in colours 28-31.
    if ((sel.flags & MapSelectionFlagArea) && tileX >= sel.x0 && tileX <= sel.x1 && tileY >= sel.y0 &&
        tileY <= sel.y1) {
        uint16_t p = sel.part;
        if (p <= 3) {
            PaintAttachImage(ImageRemap | ImageColour(28 + ((p + rotation) & 3)) | (ImageSelectionTile + slopeOffset),
                             0, 0);
        } else if (p == 4) {
            PaintAttachImage(ImageRemap | ImageColour(32) | (ImageSelectionTile + slopeOffset), 0, 0);
        } else if (p == 5) {
            uint8_t shape = slope;
            int32_t shapeZ = z;
            // When water covers the tile, part 5 marks the water surface. One step above a steep
            // tile, it takes the inverted corners turned two places at z + 16 (slope 0x17 inverts
            // to 8 and turns to 2). Otherwise it is flat at the water height.
            if (waterLevel && waterZ > z) {
                if (waterZ == z + 16 && (slope & 0x10)) {
                    uint8_t inverted = (uint8_t)(~slope & 0x0F);
                    shape = (uint8_t)(((inverted << 2) | (inverted >> 2)) & 0x0F);
                    shapeZ = z + 16;
                } else {
                    shape = 0;
                    shapeZ = waterZ;
                }
            }
            // The last entry is put back so this separate entry never receives later overlays.
            PaintEntry* keep = gPaintLastEntry;
            PaintAddImageAsParent(ImageRemap | ImageColour(33) | (ImageSelectionTile + SlopeImageOffsetTable[shape]), 0,
                                  0, (int16_t)shapeZ, 32, 32, 1);
            gPaintLastEntry = keep;
        } else if (p <= 9) {
            PaintAttachImage(
                ImageRemap | ImageColour(34 + ((p - 6 + rotation) & 3)) | (ImageSelectionEdge + slopeOffset), 0, 0);
        } else {
            // Part 10 at rotation 0 gives colour 29.
            PaintAttachImage(
                ImageRemap | ImageColour(28 + ((p - 9 + rotation) & 3)) | (ImageSelectionQuarter + slopeOffset), 0, 0);
        }
    }
    if ((sel.flags & MapSelectionFlagTiles) && SelectionHasTile(sel, tileX, tileY)) {
        // Selection flag 0x0008 switches the tile list's colour from 32 to 38.
        uint32_t colour = (sel.flags & 0x0008) ? 38 : 32;
        PaintAttachImage(ImageRemap | ImageColour(colour) | (ImageSelectionTile + slopeOffset), 0, 0);
    }
    if (underground) {
        uint8_t style = SurfaceTerrainGet(element);
        if (style < 6) {
            // The underground view attaches the style's underground set over the translucent
            // terrain; style 5 at odd rotations uses its own set.
            uint32_t set = (style == 5 && (gViewRotation & 1)) ? TerrainStyle5OddImages[2] : TerrainStyleImageTable[style][2];
            PaintAttachImage(set + slopeOffset, 0, 0);
        }
    }

    // Faces: a style outside the table draws none.
    uint8_t edgeStyle = SurfaceEdgeStyleGet(element);
    SurfaceContext ctx{};
    ctx.rotation = rotation;
    ctx.edgeStyle = edgeStyle;
    // The tile's base step; own corners add 0-2 from the rotated slope.
    ctx.ownBaseStep = z / 16;
    ctx.terrain = terrain;
    uint32_t corners = CornerSteps.steps[slope];
    for (int c = 0; c < 4; ++c) ctx.ownCorner[c] = (uint8_t)(ctx.ownBaseStep + CornerByte(corners, c));
    // The water's faces meet the same tunnels the land's faces used up.
    TunnelList savedTunnels[2];
    if (waterLevel) std::memcpy(savedTunnels, gTunnelLists, sizeof savedTunnels);
    // Back sides go first: their land lines attach only while the terrain is still the last entry,
    // which front face pieces would end.
    static const SideKind Order[4] = {SideMinusB, SideMinusA, SidePlusA, SidePlusB};
    if (edgeStyle < ImageLandEdgeStyleCount)
        for (SideKind side : Order) SurfaceEdgePaint(ctx, side, 0);

    if (waterLevel) {
        gPaintCurrentKind = ViewportInteractionWater;
        gTileWaterHeight = (uint16_t)waterZ;
        uint8_t shape = 0;
        // Water at most one step above the land follows a three-corner slope with one of four
        // shaped images; higher water is flat.
        if (waterZ <= z + 16) {
            switch (slope & 0x0F) {
            case 7: shape = 2; break;
            case 11: shape = 3; break;
            case 13: shape = 1; break;
            case 14: shape = 4; break;
            default: shape = 0; break;
            }
        }
        // The underwater view draws the water translucent with the water blend remap.
        uint32_t image = (flags & ViewFlagUnderwater)
                             ? (ImageRemap | ImageTranslucent | ImageColour(ColourRemapWaterBlend) |
                                (ImageWaterUnderwater + shape))
                             : ImageWater + shape;
        PaintAddImageAsParent(image, 0, 0, (int16_t)waterZ, 32, 32, -1);
        std::memcpy(gTunnelLists, savedTunnels, sizeof savedTunnels);
        if (edgeStyle < ImageLandEdgeStyleCount)
            for (SideKind side : Order) SurfaceEdgePaint(ctx, side, waterLevel);
    }

    // Fences get the water height only when the tile has water; 0 turns the water test off.
    ParkFencesPaint(element, rotation, slope, z, waterLevel ? waterZ : 0);

    gSurfacePainted = true;
    // Supports start from the tile's base z and rotated slope. Each of the nine segments gets z
    // plus its row height, and its row flags, so slope 1 at z 96 puts segment 3 at 108 with flags
    // 0x1B.
    gSupportBaseHeight = {(uint16_t)z, slope};
    const SegmentCell* row = SupportSegmentSlopeTable[SegmentRow(slope)];
    for (int s = 0; s < 9; ++s) gSupportSegments[s] = {(uint16_t)(z + row[s].height), row[s].flags};
}
