// The footpath painter: surface, height mark, additions, queue railings and
// banner, raised edges, tunnels, wooden supports and support segments.
#include "world/FootpathPaint.h"
#include "engine/MapElementStore.h"
#include "render/ImageIds.h"
#include "render/Paint.h"
#include "render/Supports.h"
#include "world/WorldHooks.h"
#include "render/Viewport.h"
#include "world/Footpath.h"
#include "engine/PathElement.h"
#include "world/SignPaint.h"
#include "world/Surface.h"

namespace {

// Additions by number: images by side and where they stand.
const FootpathAdditionLook FootpathAdditionLooks[16] = {
    {AdditionPlaceNone, {}, false},
    {AdditionPlaceLamp, {0x56FE, 0x56FE, 0x56FE, 0x56FE}, false},
    {AdditionPlaceLamp, {0x5707, 0x5708, 0x5707, 0x5708}, false},
    {AdditionPlaceBin, {0x5715, 0x5716, 0x5713, 0x5714}, true},
    {AdditionPlaceBench, {0x5721, 0x5722, 0x571F, 0x5720}, false},
    {AdditionPlaceFountain, {0x5727, 0x5728, 0x5729, 0x572A}, false},
    {AdditionPlaceLamp, {0x570B, 0x570C, 0x570D, 0x570E}, false},
    {AdditionPlaceLamp, {0x5703, 0x5704, 0x5703, 0x5704}, false},
    {AdditionPlaceLamp, {0x5700, 0x5701, 0x5702, 0x56FF}, false},
    {AdditionPlaceLamp, {0x5709, 0x570A, 0x5709, 0x570A}, false},
    {AdditionPlaceBin, {0x571D, 0x571E, 0x571B, 0x571C}, false},
    {AdditionPlaceBench, {0x5725, 0x5726, 0x5723, 0x5724}, false},
    {AdditionPlaceLamp, {0x570F, 0x5710, 0x5711, 0x5712}, false},
    {AdditionPlaceLamp, {0x5705, 0x5706, 0x5705, 0x5706}, false},
    {AdditionPlaceNone, {}, false},
    {AdditionPlaceNone, {}, false},
};

constexpr uint32_t PathColourFlags = 0x20260000;        // supports and the raised base
constexpr uint32_t PathHeightMarkImage = 0x20020000 | ImageLandHeightMark;  // + height in steps of 16
constexpr uint8_t FootpathFlushSlopeTable[4] = {0x0C, 0x09, 0x03, 0x06};

// Normal and Underground sets by path type.
constexpr uint32_t FootpathTypeImageTable[FootpathTypeCount][2] = {
    {ImagePathQueue, ImagePathQueueUnderground},   {ImagePathTarmac, ImagePathTarmacUnderground},
    {ImagePathDirt, ImagePathDirtUnderground},     {ImagePathCrazy, ImagePathCrazyUnderground},
    {ImagePathType4, ImagePathType4Underground},   {ImagePathTiled, ImagePathTiledUnderground},
};

}  // namespace

// A type out of range falls back to entry 1; only the normal set is returned.
uint32_t FootpathTypeImageGet(uint8_t type) { return FootpathTypeImageTable[type < FootpathTypeCount ? type : 1][0]; }

namespace {
// This table is indexed by the rotated four-bit edge mask. It gives the axis passed to the wooden
// supports and the flat raised-base image offset.
constexpr uint8_t FootpathSupportAxisTable[16] = {0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 1, 1, 0, 0, 1, 0};

struct CornerSurface {
    uint8_t index;  // E | C << 4
    uint8_t offset;
};
// Flat surfaces whose corners fill in: every other index shows its edges only.
constexpr CornerSurface FootpathCornerSurfaces[] = {
    {0x13, 20}, {0x17, 22}, {0x1B, 26}, {0x1F, 36}, {0x26, 21}, {0x27, 23}, {0x2E, 33}, {0x2F, 37},
    {0x37, 24}, {0x3F, 38}, {0x4C, 29}, {0x4D, 30}, {0x4E, 34}, {0x4F, 39}, {0x5F, 40}, {0x6E, 35},
    {0x6F, 41}, {0x7F, 42}, {0x89, 25}, {0x8B, 27}, {0x8D, 31}, {0x8F, 43}, {0x9B, 28}, {0x9F, 44},
    {0xAF, 45}, {0xBF, 46}, {0xCD, 32}, {0xCF, 47}, {0xDF, 48}, {0xEF, 49}, {0xFF, 50},
};

// Rotates a four-bit mask left by r, with bit 3 wrapping to bit 0. Bits 0b1000 with r=1 give
// 0b0001.
uint8_t Rotate4(uint8_t bits, uint8_t r) {
    r &= 3;
    return (uint8_t)(((bits << r) | (bits >> (4 - r))) & 0x0F);
}

// Each side's image offset pair, box origin pair and box lengths.
struct SidePlace {
    int8_t imageA, imageB;
    int8_t boxA, boxB;
    int8_t lengthA, lengthB;
};
constexpr SidePlace LampPlaces[4] = {
    {2, 16, 3, 16, 1, 1}, {16, 30, 16, 29, 1, 1}, {30, 16, 29, 16, 1, 1}, {16, 2, 16, 3, 1, 1}};
constexpr SidePlace BinPlaces[4] = {
    {7, 16, 7, 16, 1, 1}, {16, 25, 16, 25, 1, 1}, {25, 16, 25, 16, 1, 1}, {16, 7, 16, 7, 1, 1}};
constexpr SidePlace BenchPlaces[4] = {
    {7, 16, 6, 8, 0, 16}, {16, 25, 8, 23, 16, 0}, {25, 16, 23, 8, 0, 16}, {16, 7, 8, 6, 16, 0}};
constexpr SidePlace FountainPlaces[4] = {
    {0, 0, 3, 3, 1, 1}, {0, 0, 3, 29, 1, 1}, {0, 0, 29, 29, 1, 1}, {0, 0, 29, 3, 1, 1}};

// Fountains draw all four corners, and only at zoom 0. Lamps, bins and benches draw only on sides
// with no edge, so they stand at open sides. Lamps are 23 high and the rest 7. On a slope every
// kind except benches is lifted by 8.
void AdditionsPaint(MapElement& element, uint8_t r, int32_t z, uint8_t edges, bool sloped) {
    const FootpathAdditionLook& look = FootpathAdditionLookGet(PathAdditionGet(element));
    if (look.place == AdditionPlaceNone) return;
    PaintInteractionSet(ViewportInteractionFootpathItem, &element);
    if (look.place == AdditionPlaceFountain) {
        if (PaintTargetZoom() != 0) return;
        for (int s = 0; s < 4; s++) {
            const SidePlace& p = FountainPlaces[s];
            gPaintBoxOffset = {p.boxA, p.boxB, (int16_t)(z + 2)};
            PaintAddImageAsParentWithBox(look.images[s], p.imageA, p.imageB, (int16_t)z, p.lengthA, p.lengthB, 2);
        }
        return;
    }
    const SidePlace* places = look.place == AdditionPlaceLamp ? LampPlaces : look.place == AdditionPlaceBin ? BinPlaces : BenchPlaces;
    const int8_t height = look.place == AdditionPlaceLamp ? 23 : 7;
    const int32_t imageZ = z + (sloped && look.place != AdditionPlaceBench ? 8 : 0);
    // Two bits of room per side, turned with the view.
    const uint8_t rot = (uint8_t)(2 * (r & 3));
    // The byte from PathRideGet is rotated left by 2r bits as eight bits, so each side's two-bit
    // field follows the view. For example, 0x03 with r=1 becomes 0x0C. Side 0 then reads 0 and a
    // bin there takes image +4, while side 1 reads 3 and keeps its image.
    const uint8_t bins = (uint8_t)((PathRideGet(element) << rot) | (PathRideGet(element) >> ((8 - rot) & 7)));
    for (int s = 0; s < 4; s++) {
        if (edges & (1 << s)) continue;
        uint32_t image = look.images[s];
        if (look.binFill && ((bins >> (2 * s)) & 3) == 0) image += 4;
        const SidePlace& p = places[s];
        gPaintBoxOffset = {p.boxA, p.boxB, (int16_t)(imageZ + 2)};
        PaintAddImageAsParentWithBox(image, p.imageA, p.imageB, (int16_t)imageZ, p.lengthA, p.lengthB, height);
    }
}

// Railing and edge pieces: image offset from the railing base, box origin and
// lengths; posts carry the corner bit (4-7) that hides a raised-edge post.
struct EdgePiece {
    uint8_t image;  // offset from the first railing image
    int8_t a, b;
    int8_t lengthA, lengthB;
    uint8_t cornerBit;  // 0: not a post
};
// Only the first count pieces are drawn.
struct EdgeRow {
    uint8_t count;
    EdgePiece pieces[4];
};
constexpr uint8_t Post0 = 0x0A, Post1 = 0x0B, Post2 = 0x0C, Post3 = 0x0D;  // boxes (0,0) (0,28) (28,28) (28,0)
// A cornerBit from 4 to 7 maps to corner bit cornerBit-4. This post is hidden by corner 3,
// PostAt0E by 0, PostAtEE by 1 and PostAtE0 by 2.
constexpr EdgePiece PostAt00{Post0, 0, 0, 4, 4, 7};
constexpr EdgePiece PostAt0E{Post1, 0, 28, 4, 4, 4};
constexpr EdgePiece PostAtEE{Post2, 28, 28, 4, 4, 5};
constexpr EdgePiece PostAtE0{Post3, 28, 0, 4, 4, 6};

// Rows shared by queue railings and raised edges, by index 0-19.
constexpr EdgeRow RailingRows[20] = {
    {0, {}},
    {2, {{3, 0, 4, 28, 1, 0}, {3, 0, 28, 28, 1, 0}}},
    {2, {{4, 4, 0, 1, 28, 0}, {4, 28, 0, 1, 28, 0}}},
    {3, {{3, 0, 4, 28, 1, 0}, {4, 28, 0, 1, 28, 0}, PostAt0E}},
    {2, {{5, 0, 4, 28, 1, 0}, {5, 0, 28, 28, 1, 0}}},
    {2, {{1, 0, 4, 32, 1, 0}, {1, 0, 28, 32, 1, 0}}},
    {3, {{4, 4, 0, 1, 28, 0}, {5, 0, 4, 28, 1, 0}, PostAtEE}},
    {0, {}},
    {2, {{2, 4, 0, 1, 28, 0}, {2, 28, 0, 1, 28, 0}}},
    {3, {{2, 28, 0, 1, 28, 0}, {3, 0, 28, 28, 1, 0}, PostAt00}},
    {2, {{0, 4, 0, 1, 32, 0}, {0, 28, 0, 1, 32, 0}}},
    {0, {}},
    {3, {{2, 4, 0, 1, 28, 0}, {5, 0, 28, 28, 1, 0}, PostAtE0}},
    {0, {}},
    {0, {}},
    {0, {}},
    {2, {{8, 0, 4, 32, 1, 0}, {8, 0, 28, 32, 1, 0}}},
    {2, {{7, 4, 0, 1, 32, 0}, {7, 28, 0, 1, 32, 0}}},
    {2, {{9, 0, 4, 32, 1, 0}, {9, 0, 28, 32, 1, 0}}},
    {2, {{6, 4, 0, 1, 32, 0}, {6, 28, 0, 1, 32, 0}}},
};
// Raised edges where queues have none: three-sided and four-sided paths.
constexpr EdgeRow RaisedExtraRow(uint8_t index) {
    // These rows are used only for raised edges whose shared row is empty: edge masks 7, 11, 13
    // and 14 (three sides) and 15 (four sides). Index 0 stays empty.
    switch (index) {
    case 7: return {3, {{1, 0, 4, 32, 1, 0}, PostAt0E, PostAtEE}};
    case 11: return {3, {{0, 28, 0, 1, 32, 0}, PostAt0E, PostAt00}};
    case 13: return {3, {{1, 0, 28, 32, 1, 0}, PostAtE0, PostAt00}};
    case 14: return {3, {{0, 4, 0, 1, 32, 0}, PostAtEE, PostAtE0}};
    case 15: return {4, {PostAt0E, PostAtEE, PostAtE0, PostAt00}};
    default: return {0, {}};
    }
}

// Index 0-15 is the rotated edge mask, and 16-19 a rotated slope, whose pieces stand 23 high. On
// raised edges a post is skipped when its corner is filled. Posts draw with image offset zero;
// other pieces use their box origin as image offset.
void EdgesPaint(uint8_t index, bool raised, uint8_t corners, int32_t z) {
    EdgeRow row = RailingRows[index];
    if (raised && row.count == 0) row = RaisedExtraRow(index);
    const uint32_t first = raised ? ImagePathRaisedEdgeFirst : ImageQueueRailingFirst;
    const int8_t height = index >= 16 ? 23 : 7;
    for (int k = 0; k < row.count; k++) {
        const EdgePiece& p = row.pieces[k];
        if (raised && p.cornerBit && (corners & (1 << (p.cornerBit - 4)))) continue;
        gPaintBoxOffset = {p.a, p.b, (int16_t)(z + 2)};
        const int8_t imageA = p.cornerBit ? 0 : p.a, imageB = p.cornerBit ? 0 : p.b;
        PaintAddImageAsParentWithBox(first + p.image, imageA, imageB, (int16_t)z, p.lengthA, p.lengthB, height);
    }
}

constexpr int8_t BannerBoxes[4][2][2] = {
    {{0, 2}, {0, 30}}, {{2, 31}, {30, 31}}, {{31, 2}, {31, 30}}, {{2, 0}, {30, 0}}};

void BannerPaint(MapElement& element, uint8_t r, int32_t z) {
    PaintInteractionSet(ViewportInteractionRide, &element);
    const uint8_t b = PathBannerDirection(element);
    // The banner's stored direction is turned by the view rotation; v picks the boxes and the
    // image pair 2v and 2v+1.
    const uint8_t v = (uint8_t)((b + r) & 3);
    // A slope rising toward the banner lifts it by 16.
    if (PathIsSloped(element) && PathSlopeDirection(element) == b) z += 16;
    for (int k = 0; k < 2; k++) {
        gPaintBoxOffset = {BannerBoxes[v][k][0], BannerBoxes[v][k][1], (int16_t)(z + 2)};
        PaintAddImageAsParentWithBox(ImageQueueBanner + 2 * v + k, 0, 0, (int16_t)z, 1, 1, 21);
    }
    const uint8_t rideIndex = PathRideGet(element);
    // Ride text is drawn only for views 1 and 2, passed on as 0 or 1. When the hook is absent or
    // fails, name and arguments go as 0.
    if ((v != 1 && v != 2) || rideIndex == PathRideNone) return;
    RideSignInfo ride{};
    const bool found = gWorldHooks.rideSignGet && gWorldHooks.rideSignGet(rideIndex, ride);
    const uint32_t text = SignTextImage(SignRideTextId(rideIndex), found ? ride.name : 0,
                                        found ? ride.nameArguments : 0, (uint16_t)(v - 1));
    PaintAddImageAsChild(text, 0, 0, (int16_t)(z + 7), 1, 1, 21);
}

// Returns the first surface element of the tile being painted, or null for a missing tile. below
// turns true when any surface comes after this path in the tile's run.
const MapElement* TileSurface(const MapElement& path, bool* below) {
    *below = false;
    const MapElement* e = MapGetTileElements(gPaintTileX, gPaintTileY);
    if (!e) return nullptr;
    const MapElement* surface = nullptr;
    bool past = false;
    for (;; ++e) {
        if (e == &path) past = true;
        else if (MapElementTypeOf(*e) == MapElementTypeSurface) {
            if (!surface) surface = e;
            if (past) *below = true;
        }
        if (MapElementRunEnds(e)) break;
    }
    return surface;
}

}  // namespace

// Only the low four bits are used, and indices 14 and 15 draw nothing, like 0.
const FootpathAdditionLook& FootpathAdditionLookGet(uint8_t addition) { return FootpathAdditionLooks[addition & 15]; }

uint8_t FootpathSurfaceImageOffset(uint8_t index) {
    // Listed edge-and-corner combinations get a filled-corner image. Any other index keeps only
    // its edge bits, so 0x1F gives 36 while 0x1E gives 14.
    for (const CornerSurface& c : FootpathCornerSurfaces)
        if (c.index == index) return c.offset;
    return index & 0x0F;
}

void FootpathPaint(MapElement& element, uint8_t r, int32_t z) {
    r &= 3;
    PaintInteractionSet(ViewportInteractionFootpath, &element);
    const uint16_t flags = gPaintViewFlags;
    const uint16_t zoom = PaintTargetZoom();
    const bool landDrawn = (gTilePaintFlags & 1) != 0;
    const bool underground = (flags & ViewFlagUnderground) != 0;
    const bool sloped = PathIsSloped(element);
    const uint8_t rise = PathSlopeDirection(element);
    const uint8_t riseRotated = (uint8_t)((rise + r) & 3);
    const uint8_t edges = Rotate4(PathEdges(element), r);
    const uint8_t corners = Rotate4(PathCorners(element), r);
    // Edges go in the low nibble and corners in the high nibble, both already turned to the view.
    const uint8_t index = (uint8_t)(edges | corners << 4);

    bool belowLand = false;
    const MapElement* surface = TileSurface(element, &belowLand);
    bool flush = false;
    // The path lies flush only when the tile's first surface shares its base. A flat path needs
    // flat land, and a sloped one needs the land slope listed for its unrotated rise. With no
    // surface, the path counts as raised.
    if (surface && surface->baseHeight == element.baseHeight) {
        const uint8_t landSlope = SurfaceSlopeGet(*surface);
        flush = sloped ? landSlope == FootpathFlushSlopeTable[rise] : landSlope == 0;
    }
    const bool raised = !flush;

    if ((flags & ViewFlagPathHeightMarks) && zoom == 0) {
        const int32_t m = z + 3 + (sloped ? 8 : 0);
        PaintAddImageAsParent(PathHeightMarkImage + (uint32_t)(m >> 4), 16, 16, (int16_t)m, 1, 1, 0);
    }

    // A damaged type shows as tarmac rather than reading past the table.
    uint8_t type = PathTypeGet(element);
    if (type >= FootpathTypeCount) type = 1;
    // The underground set is used when the view flag is on and no surface follows the path on the
    // tile.
    const uint32_t set = FootpathTypeImageTable[type][underground && !belowLand ? 1 : 0];
    // A sloped path uses offset 16 plus the rotated rise. A flat one uses the surface offset, for
    // example 15 for four edges and 50 with every corner too.
    const uint32_t image = set + (sloped ? 16u + riseRotated : FootpathSurfaceImageOffset(index));

    if (landDrawn) {
        // An edgeless side is inset 3 units. With edge bits 0 and 2, a runs 0..32 and b runs
        // 3..29, giving lengths 32 and 26.
        const int16_t a0 = (edges & 1) ? 0 : 3, a1 = (edges & 4) ? 32 : 29;
        const int16_t b0 = (edges & 8) ? 0 : 3, b1 = (edges & 2) ? 32 : 29;
        gPaintBoxOffset = {a0, b0, (int16_t)(z + 1)};
        const int16_t la = (int16_t)(a1 - a0), lb = (int16_t)(b1 - b0);
        // The raised base is drawn only above ground at zoom 0, and the surface is attached to it
        // as a child.
        if (raised && !underground && zoom == 0) {
            const uint32_t base = PathColourFlags | (ImagePathRaisedBase + (sloped ? 2u + riseRotated
                                                                                  : FootpathSupportAxisTable[edges]));
            PaintAddImageAsParentWithBox(base, 0, 0, (int16_t)z, la, lb, 0);
            PaintAddImageAsChild(image, 0, 0, (int16_t)z, la, lb, 0);
        } else {
            PaintAddImageAsParentWithBox(image, 0, 0, (int16_t)z, la, lb, 0);
        }
    } else {
        // Without bit 0 of gTilePaintFlags, a fixed 26-by-26 box inset by 3 is used.
        gPaintBoxOffset = {3, 3, (int16_t)(z + 1)};
        PaintAddImageAsParentWithBox(image, 0, 0, (int16_t)z, 26, 26, 0);
    }

    if (zoom < 2) {
        AdditionsPaint(element, r, z, edges, sloped);
        // The interaction is reset because AdditionsPaint switches it to the footpath item.
        PaintInteractionSet(ViewportInteractionFootpath, &element);
        const uint8_t edgeIndex = sloped ? (uint8_t)(16 + riseRotated) : edges;
        if (PathIsQueue(element)) {
            EdgesPaint(edgeIndex, false, corners, z);
            if (PathHasBanner(element)) BannerPaint(element, r, z);
        } else if (landDrawn && raised) {
            EdgesPaint(edgeIndex, true, corners, z);
        }
        PaintInteractionSet(ViewportInteractionFootpath, &element);
    }

    if (edges & 2) {
        // A slope rising out of that side raises its tunnel by 16; edge bit 1 feeds list B and
        // edge bit 2 list A.
        if (sloped && riseRotated == 1) TunnelListAdd(TunnelListB, (uint8_t)((z + 16) >> 4), 10);
        else TunnelListAdd(TunnelListB, (uint8_t)(z >> 4), (edges & 1) ? 11 : 10);
    }
    if (edges & 4) {
        if (sloped && riseRotated == 2) TunnelListAdd(TunnelListA, (uint8_t)((z + 16) >> 4), 10);
        else TunnelListAdd(TunnelListA, (uint8_t)(z >> 4), (edges & 8) ? 11 : 10);
    }

    // The table picks the support axis, and a sloped path passes 25 plus its rotated rise.
    SupportsPaintWooden(FootpathSupportAxisTable[edges], z, sloped ? (uint8_t)(25 + riseRotated) : 0, PathColourFlags);

    // The support base is raised to the path's top: z=48 sloped gives 96.
    const int32_t supportTop = z + 32 + (sloped ? 16 : 0);
    if (gSupportBaseHeight.height < supportTop) gSupportBaseHeight = {(uint16_t)supportTop, 0x20};

    // Queues and raised paths block every support segment. A flat path with every edge and corner
    // set (0xFF, whatever the rotation) blocks segments 5-8. Any other flat path blocks segment 4
    // plus one segment per edge.
    if (PathIsQueue(element) || raised) {
        for (SupportSegment& s : gSupportSegments) s.height = 0xFFFF;
    } else if (PathEdgesAndCorners(element) == 0xFF) {
        for (int s = 5; s <= 8; s++) gSupportSegments[s].height = 0xFFFF;
    } else {
        gSupportSegments[4].height = 0xFFFF;
        static constexpr uint8_t EdgeSegments[4] = {6, 8, 7, 5};
        for (int d = 0; d < 4; d++)
            if (edges & (1 << d)) gSupportSegments[EdgeSegments[d]].height = 0xFFFF;
    }
}
