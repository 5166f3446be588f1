// Footpath images of the stand-in set: surfaces by edges and corners, slopes,
// the raised-path base, additions, queue railings, banners and raised edges,
// each drawn relative to the anchor its painter uses.
#include "datagen/DatagenCanvas.h"
#include "render/ImageIds.h"
#include "world/Footpath.h"
#include "world/FootpathPaint.h"

namespace {

DatagenCanvas gPathCanvas;

struct PathLook {
    uint32_t set, underground, count;
    int ramp, altRamp, shade;
};
// Queue, tarmac, dirt, crazy paving, type 4, tiled.
const PathLook PathLooks[FootpathTypeCount] = {
    {ImagePathQueue, ImagePathQueueUnderground, ImagePathQueueSetSize, 0, 8, 6},
    {ImagePathTarmac, ImagePathTarmacUnderground, ImagePathSetSize, 17, 0, 4},
    {ImagePathDirt, ImagePathDirtUnderground, ImagePathSetSize, 2, 1, 6},
    {ImagePathCrazy, ImagePathCrazyUnderground, ImagePathSetSize, 12, 15, 6},
    {ImagePathType4, ImagePathType4Underground, ImagePathSetSize, 1, 2, 7},
    {ImagePathTiled, ImagePathTiledUnderground, ImagePathSetSize, 0, 12, 7},
};

// Whether frame point (a, b) is on a path with these edges and corners:
// the middle, an arm to each joined edge, a quarter at each filled corner.
bool PathCovers(uint8_t edges, uint8_t corners, float a, float b) {
    const bool lowA = a < 6, highA = a >= 26, lowB = b < 6, highB = b >= 26;
    const bool midA = !lowA && !highA, midB = !lowB && !highB;
    if (midA && midB) return true;
    if (midB) return lowA ? (edges & 1) != 0 : (edges & 4) != 0;
    if (midA) return highB ? (edges & 2) != 0 : (edges & 8) != 0;
    // Corner c lies between edges c and c + 1.
    const int corner = lowA ? (highB ? 0 : 3) : (highB ? 1 : 2);
    return (corners & (1 << corner)) != 0;
}

// Height above the anchor of a slope rising towards rotated direction d.
float SlopeRise(int d, float a, float b) {
    switch (d) {
    case 0: return 16 * (32 - a) / 32;
    case 1: return 16 * b / 32;
    case 2: return 16 * a / 32;
    default: return 16 * (32 - b) / 32;
    }
}

uint8_t PathPixel(const PathLook& look, int type, float a, float b, bool edge) {
    const int ia = (int)a, ib = (int)b;
    if (edge) return DatagenShade(look.ramp, look.shade - 3);
    switch (type) {
    case 0: return DatagenShade(((ia + ib) / 4) % 2 ? look.ramp : look.altRamp, look.shade);  // queue stripes
    case 3: return DatagenShade(((ia / 5 + ib / 7) % 3) ? look.ramp : look.altRamp, look.shade + (ia * 7 + ib) % 2);
    case 5: return DatagenShade(((ia / 4 + ib / 4) % 2) ? look.ramp : look.altRamp, look.shade);
    default: return DatagenShade(((ia * 13 + ib * 7) % 11) == 0 ? look.altRamp : look.ramp, look.shade);
    }
}

// One surface: flat (edges, corners) or sloped towards d; the underground set dotted.
void PathSurfaceDraw(int type, uint8_t edges, uint8_t corners, int slope, bool underground) {
    const PathLook& look = PathLooks[type];
    for (float a = 0; a < 32; a += 0.5f)
        for (float b = 0; b < 32; b += 0.5f) {
            if (!PathCovers(edges, corners, a, b)) continue;
            if (underground && (((int)(a * 2) + (int)(b * 2)) & 1)) continue;
            const bool edge = !PathCovers(edges, corners, a - 1, b) || !PathCovers(edges, corners, a + 1, b) ||
                              !PathCovers(edges, corners, a, b - 1) || !PathCovers(edges, corners, a, b + 1);
            const bool outside = a - 1 < 0 || b - 1 < 0 || a + 1 >= 32 || b + 1 >= 32;
            gPathCanvas.Plot(a, b, slope < 0 ? 0 : SlopeRise(slope, a, b), PathPixel(look, type, a, b, edge && !outside));
        }
}

void PathSetsDraw(ImageSet& set) {
    // The edges and corners each flat offset of 20 and up stands for.
    uint8_t cornerIndex[ImagePathSetSize] = {};
    for (int i = 0; i < 256; i++) {
        const uint8_t o = FootpathSurfaceImageOffset((uint8_t)i);
        if (o >= 20 && o < ImagePathSetSize) cornerIndex[o] = (uint8_t)i;
    }
    for (int type = 0; type < FootpathTypeCount; type++)
        for (int underground = 0; underground < 2; underground++) {
            const PathLook& look = PathLooks[type];
            for (uint32_t o = 0; o < look.count; o++) {
                gPathCanvas.Clear();
                if (o < 16) PathSurfaceDraw(type, (uint8_t)o, 0, -1, underground);
                else if (o < 20) {
                    const int d = (int)o - 16;
                    PathSurfaceDraw(type, (uint8_t)((1 << d) | (1 << ((d + 2) & 3))), 0, d, underground);
                } else {
                    PathSurfaceDraw(type, cornerIndex[o] & 15, cornerIndex[o] >> 4, -1, underground);
                }
                gPathCanvas.Emit(set, (underground ? look.underground : look.set) + o);
            }
        }
}

// Under a raised path: a deck edge in the support colour, flat by axis or sloped.
void RaisedBasesDraw(ImageSet& set) {
    for (uint32_t k = 0; k < ImagePathRaisedBaseCount; k++) {
        gPathCanvas.Clear();
        const int d = k < 2 ? -1 : (int)k - 2;
        for (float t = 0; t <= 32; t += 0.5f)
            for (float down = 0; down <= 4; down += 0.5f) {
                const float za = d < 0 ? 0 : SlopeRise(d, 32, t), zb = d < 0 ? 0 : SlopeRise(d, t, 32);
                const int plank = ((int)t / 4) % 2;
                gPathCanvas.Plot(32, t, za - down, (uint8_t)(0xF3 + (k == 1 ? 3 : 4) + plank));
                gPathCanvas.Plot(t, 32, zb - down, (uint8_t)(0xF3 + (k == 1 ? 6 : 7) + plank));
            }
        gPathCanvas.Emit(set, ImagePathRaisedBase + k);
    }
}

// Additions: each image drawn once, on the side it is used for.
void AdditionDraw(FootpathAdditionPlace place, int side, bool broken, bool full, int style) {
    // Along the path edge for benches: sides 0 and 2 lie along b, 1 and 3 along a.
    const bool alongB = (side & 1) == 0;
    switch (place) {
    case AdditionPlaceLamp: {
        const uint8_t pole = DatagenShade(broken ? 17 : 0, 3 + style);
        const float lean = broken ? 0.35f : 0;
        for (float z = 0; z <= 20; z += 0.5f) gPathCanvas.Plot(-lean * z / 2, lean * z / 2, z, pole);
        const float top = broken ? 18 : 20;
        const uint8_t glass = broken ? DatagenShade(17, 2) : DatagenShade(15, 10);
        const float dx = -lean * top / 2, dy = lean * top / 2;
        gPathCanvas.Box(dx - 1.5f, dy - 1.5f, top, dx + 1.5f, dy + 1.5f, top + 3, glass, glass, DatagenShade(0, 2));
        break;
    }
    case AdditionPlaceBin: {
        const uint8_t body = DatagenShade(broken ? 17 : 5, broken ? 3 : 5);
        gPathCanvas.Box(-2, -2, 0, 2, 2, 6, body, DatagenShade(broken ? 17 : 5, 3),
                        full ? DatagenShade(15, 9) : DatagenShade(0, 1));
        if (broken) gPathCanvas.Box(1, -3, 0, 4, 0, 1, body, body, body);
        break;
    }
    case AdditionPlaceBench: {
        const uint8_t wood = DatagenShade(2, broken ? 3 : 6), dark = DatagenShade(2, 3);
        const float la = alongB ? 2 : 7, lb = alongB ? 7 : 2;
        if (broken) {
            gPathCanvas.Box(-la, -lb, 0, 0, 0, 3, dark, wood, wood);
            gPathCanvas.Box(1, 1, 0, la, lb, 1, dark, wood, wood);
        } else {
            gPathCanvas.Box(-la, -lb, 3, la, lb, 4, dark, wood, wood);
            const float backA = side == 0 ? -la : side == 2 ? la - 1 : -la, backB = side == 3 ? -lb : side == 1 ? lb - 1 : -lb;
            gPathCanvas.Box(backA, backB, 4, alongB ? backA + 1 : la, alongB ? lb : backB + 1, 8, dark, wood, wood);
            gPathCanvas.Box(-la, -lb, 0, -la + 1, -lb + 1, 3, dark, dark, dark);
            gPathCanvas.Box(la - 1, lb - 1, 0, la, lb, 3, dark, dark, dark);
        }
        break;
    }
    case AdditionPlaceFountain: {
        // Anchored at the tile origin: the jet stands at its corner of the path.
        static const float At[4][2] = {{4, 4}, {4, 28}, {28, 28}, {28, 4}};
        const float a = At[side][0], b = At[side][1];
        gPathCanvas.Box(a - 2, b - 2, 0, a + 2, b + 2, 1, DatagenShade(0, 5), DatagenShade(0, 6), DatagenShade(7, 8));
        for (float z = 1; z <= 12; z += 0.5f) gPathCanvas.Plot(a, b, z, DatagenShade(7, 10));
        break;
    }
    default: break;
    }
}

bool AdditionBroken(uint8_t addition) {
    return addition < FootpathAdditionCount && (FootpathAdditionTable[addition].flags & FootpathAdditionBroken);
}

void AdditionsDraw(ImageSet& set) {
    for (uint8_t addition = 1; addition < 16; addition++) {
        const FootpathAdditionLook& look = FootpathAdditionLookGet(addition);
        for (int side = 0; side < 4 && look.place != AdditionPlaceNone; side++)
            for (int full = 0; full < (look.binFill ? 2 : 1); full++) {
                gPathCanvas.Clear();
                AdditionDraw(look.place, side, AdditionBroken(addition), full, addition % 3);
                gPathCanvas.Emit(set, look.images[side] + (full ? 4u : 0u));
            }
    }
}

// Railing images by offset: along a or b from the anchor, or a post anchored at the tile origin.
enum RailShape : uint8_t { RailA, RailB, RailPost };
struct RailLook {
    RailShape shape;
    int8_t from, to;          // along the rail
    int8_t riseFrom, riseTo;  // height of the ground at each end
    int8_t postA, postB;
};
const RailLook RailLooks[14] = {
    {RailB, 0, 32, 0, 0, 0, 0},   {RailA, 0, 32, 0, 0, 0, 0},   {RailB, 0, 28, 0, 0, 0, 0},
    {RailA, 0, 28, 0, 0, 0, 0},   {RailB, 4, 32, 0, 0, 0, 0},   {RailA, 4, 32, 0, 0, 0, 0},
    {RailB, 0, 32, 16, 0, 0, 0},  {RailB, 0, 32, 0, 16, 0, 0},  {RailA, 0, 32, 16, 0, 0, 0},
    {RailA, 0, 32, 0, 16, 0, 0},  {RailPost, 0, 0, 0, 0, 2, 2}, {RailPost, 0, 0, 0, 0, 2, 30},
    {RailPost, 0, 0, 0, 0, 30, 30}, {RailPost, 0, 0, 0, 0, 30, 2},
};

void RailingsDraw(ImageSet& set, uint32_t first, bool raisedEdge) {
    const uint8_t post = raisedEdge ? DatagenShade(2, 4) : DatagenShade(0, 4);
    const uint8_t rail = raisedEdge ? DatagenShade(2, 6) : DatagenShade(0, 8);
    const float height = raisedEdge ? 3 : 6;
    for (uint32_t k = 0; k < 14; k++) {
        const RailLook& r = RailLooks[k];
        gPathCanvas.Clear();
        if (r.shape == RailPost) {
            gPathCanvas.Box(r.postA - 1, r.postB - 1, 0, r.postA + 1, r.postB + 1, height + 1, post, post, rail);
        } else {
            for (float t = r.from; t <= r.to; t += 0.5f) {
                const float ground = r.riseFrom + (r.riseTo - r.riseFrom) * t / 32;
                const float a = r.shape == RailA ? t : 0, b = r.shape == RailB ? t : 0;
                const bool isPost = ((int)(t * 2) % 16) == 0 || t == r.to;
                for (float z = raisedEdge ? 0 : height - 1; z <= height; z += 0.5f) gPathCanvas.Plot(a, b, ground + z, rail);
                if (isPost)
                    for (float z = 0; z <= height; z += 0.5f) gPathCanvas.Plot(a, b, ground + z, post);
            }
        }
        gPathCanvas.Emit(set, first + k);
    }
}

// Banners: a pole each, the cloth on the first, facing rotated direction v.
void BannersDraw(ImageSet& set) {
    static const float Poles[4][2][2] = {
        {{1, 2}, {1, 30}}, {{2, 31}, {30, 31}}, {{31, 2}, {31, 30}}, {{2, 1}, {30, 1}}};
    for (int v = 0; v < 4; v++)
        for (int k = 0; k < 2; k++) {
            gPathCanvas.Clear();
            const float a = Poles[v][k][0], b = Poles[v][k][1];
            for (float z = 0; z <= 22; z += 0.5f) gPathCanvas.Plot(a, b, z, DatagenShade(0, 3));
            if (k == 0) {
                const float a2 = Poles[v][1][0], b2 = Poles[v][1][1];
                for (float t = 0; t <= 1; t += 1.0f / 64)
                    for (float z = 12; z <= 21; z += 0.5f)
                        gPathCanvas.Plot(a + (a2 - a) * t, b + (b2 - b) * t, z, DatagenShade(12, z > 20 ? 9 : 6));
            }
            gPathCanvas.Emit(set, ImageQueueBanner + (uint32_t)(2 * v + k));
        }
}

// The canvas's drawn pixels cut to their bounds, placed at (x, y) of a button.
void EmitButton(ImageSet& set, uint32_t image, int x, int y) {
    int x0, y0, x1, y1;
    if (!gPathCanvas.Drawn(x0, y0, x1, y1)) return;
    const int w = x1 - x0 + 1, h = y1 - y0 + 1;
    const Bytes out = gPathCanvas.Cut(x0, y0, w, h);
    ImageRleSet(set, image, w, h, (int16_t)x, (int16_t)y, out.data());
}

// A half-size tile of a path type, its frame point scaled up to the full tile.
void SmallPathTile(int type, float z, float size) {
    const PathLook& look = PathLooks[type];
    for (float a = 0; a < size; a += 0.5f)
        for (float b = 0; b < size; b += 0.5f) {
            const bool edge = a < 1 || b < 1 || a >= size - 1 || b >= size - 1;
            gPathCanvas.Plot(a, b, z, PathPixel(look, type, a * 32 / size, b * 32 / size, edge));
        }
}

// A thick arrow on the frame from (a0, b0) to (a1, b1) at height z.
void FrameArrow(float a0, float b0, float a1, float b1, float z, uint8_t c) {
    const float da = a1 - a0, db = b1 - b0;
    const float len = std::sqrt(da * da + db * db);
    for (float t = 0; t <= 1; t += 0.02f)
        for (float w = -1.5f; w <= 1.5f; w += 0.5f) gPathCanvas.Plot(a0 + da * t - db / len * w, b0 + db * t + da / len * w, z, c);
    for (float t = 0; t <= 1; t += 0.02f) {
        const float ha = a1 - da / len * 7 * (1 - t), hb = b1 - db / len * 7 * (1 - t);
        const float half = 5 * (1 - t);
        for (float w = -half; w <= half; w += 0.5f) gPathCanvas.Plot(ha - db / len * w, hb + da / len * w, z, c);
    }
}

// The Path Construction window's buttons: a tile of each path type, a tile
// with an arrow for each direction, slopes, remove, and the two tools.
void WindowButtonsDraw(ImageSet& set) {
    static const int Types[ImagePathTypeButtonCount] = {0, 1, 2, 3, 5};
    for (uint32_t i = 0; i < ImagePathTypeButtonCount; ++i) {
        gPathCanvas.Clear();
        SmallPathTile(Types[i], 0, 15);
        EmitButton(set, ImagePathTypeButtonFirst + i, 3, 6);
    }
    static const float Step[4][2] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
    for (uint32_t d = 0; d < 4; ++d) {
        gPathCanvas.Clear();
        SmallPathTile(1, 0, 12);
        FrameArrow(6 - Step[d][0] * 2, 6 - Step[d][1] * 2, 6 + Step[d][0] * 9, 6 + Step[d][1] * 9, 0,
                   DatagenShade(12, 5));
        EmitButton(set, ImagePathDirectionFirst + d, 2, 6);
    }
    // Down, level, up: a strip of tarmac seen from the side.
    for (int k = 0; k < 3; ++k) {
        gPathCanvas.Clear();
        const float rise = (float)(k - 1) * 8;
        for (float a = 0; a < 18; a += 0.5f)
            for (float w = 0; w < 3; w += 0.5f)
                gPathCanvas.Put((int)(a - 9), (int)(-rise * (a - 9) / 18 + w), PathPixel(PathLooks[1], 1, a, w, w < 1));
        EmitButton(set, ImagePathSlopeFirst + (uint32_t)k, 3, 6);
    }
    // Remove: a red cross over a tile.
    gPathCanvas.Clear();
    SmallPathTile(1, 0, 16);
    for (float t = -7; t <= 7; t += 0.5f)
        for (float w = -1; w <= 1; w += 0.5f) {
            gPathCanvas.Put((int)(t + w), (int)(t + 8), DatagenShade(12, 6));
            gPathCanvas.Put((int)(t + w), (int)(-t + 8), DatagenShade(12, 6));
        }
    EmitButton(set, ImagePathRemove, 14, 1);
    // On land: a path tile laid in grass.
    gPathCanvas.Clear();
    for (float a = 0; a < 20; a += 0.5f)
        for (float b = 0; b < 20; b += 0.5f) gPathCanvas.Plot(a, b, 0, DatagenShade(4, 7 + ((int)(a + b) % 2)));
    for (float a = 5; a < 15; a += 0.5f)
        for (float b = 5; b < 15; b += 0.5f) gPathCanvas.Plot(a, b, 0, PathPixel(PathLooks[1], 1, a * 2, b * 2, false));
    EmitButton(set, ImagePathOnLandTool, 8, 1);
    // Bridge or tunnel: a raised path on two piers.
    gPathCanvas.Clear();
    gPathCanvas.Box(2, 2, 0, 5, 5, 9, DatagenShade(0, 5), DatagenShade(0, 7), DatagenShade(0, 9));
    gPathCanvas.Box(15, 2, 0, 18, 5, 9, DatagenShade(0, 5), DatagenShade(0, 7), DatagenShade(0, 9));
    for (float a = 0; a < 20; a += 0.5f)
        for (float b = 0; b < 8; b += 0.5f) gPathCanvas.Plot(a, b, 10, PathPixel(PathLooks[1], 1, a, b * 4, b < 1 || b >= 7));
    EmitButton(set, ImagePathBridgeTool, 10, 1);
}

}  // namespace

void DatagenPathImagesSet(ImageSet& set) {
    WindowButtonsDraw(set);
    PathSetsDraw(set);
    RaisedBasesDraw(set);
    AdditionsDraw(set);
    RailingsDraw(set, ImageQueueRailingFirst, false);
    RailingsDraw(set, ImagePathRaisedEdgeFirst, true);
    BannersDraw(set);
}
