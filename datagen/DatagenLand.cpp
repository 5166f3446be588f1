// Land, water, overlays, fences and supports drawn in the engine's own
// projection (a 64 x 32 tile diamond, one pixel per z unit). Each image is
// drawn relative to the frame point and height its painter anchors it at,
// so the boxes the painters give and the pictures agree.
#include <cmath>
#include <cstdio>
#include <cstring>
#include "datagen/DatagenCanvas.h"
#include "datagen/DatagenImageSet.h"
#include "render/ImageIds.h"
#include "render/Supports.h"
#include "world/SurfacePaint.h"

namespace {

// A drawing area around the anchor; pixels at or beyond its edges are dropped.

DatagenCanvas gCanvas(224, 224, 112, 160);

uint8_t Shade(int ramp, int shade) { return DatagenRampShade(ramp, shade < 0 ? 0 : shade > 11 ? 11 : shade); }
constexpr uint8_t RemapShade(int shade) { return (uint8_t)(0xF3 + (shade < 0 ? 0 : shade > 10 ? 10 : shade)); }

// A small fixed noise for textures.
int Noise(int a, int b, int seed) {
    uint32_t h = (uint32_t)a * 73856093u ^ (uint32_t)b * 19349663u ^ (uint32_t)seed * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return (int)(h & 0xFF);
}

// The slope drawn by each position of a 19-image set (the inverse of the painter's table;
// position 15 serves the steep slope 30, as the painter asks).
uint8_t SlopeOfSetPosition(int position) {
    for (int s = 0; s < 15; ++s)
        if (SlopeImageOffsetTable[s] == position) return (uint8_t)s;
    static const uint8_t Steep[4] = {30, 27, 23, 29};
    return Steep[position - 15];
}

// Height (z above the base) of a slope at frame point (a, b): bilinear over the corners.
float SlopeHeight(uint8_t slope, float a, float b) {
    uint8_t h[4];
    SurfaceCornerHeights(slope, h);
    float u = a / 32, v = b / 32;
    // Corners: 0 (high a, high b), 1 (high a, low b), 2 (low a, low b), 3 (low a, high b).
    return 16 * (h[2] * (1 - u) * (1 - v) + h[1] * u * (1 - v) + h[0] * u * v + h[3] * (1 - u) * v);
}

// Fills a slope surface from back to front; colour(a, b, light) gives each pixel (0 skips it).
template <typename Colour>
void SurfaceDraw(uint8_t slope, float lift, Colour colour) {
    for (float sum = 0; sum < 64; sum += 0.5f)
        for (float a = 0; a < 32; a += 0.5f) {
            float b = sum - a;
            if (b < 0 || b >= 32) continue;
            float z = SlopeHeight(slope, a, b);
            float dza = SlopeHeight(slope, a + 0.5f > 32 ? 32 : a + 0.5f, b) - SlopeHeight(slope, a - 0.5f < 0 ? 0 : a - 0.5f, b);
            float dzb = SlopeHeight(slope, a, b + 0.5f > 32 ? 32 : b + 0.5f) - SlopeHeight(slope, a, b - 0.5f < 0 ? 0 : b - 0.5f);
            int light = (int)std::lround(-3 * dza + 2 * dzb);
            uint8_t c = colour(a, b, light);
            if (c) gCanvas.Plot(a, b, z + lift, c);
        }
}

// Terrain looks by style: ramp, second ramp, texture.
struct TerrainLook {
    int ramp, altRamp, base;
};
const TerrainLook TerrainLooks[6] = {{4, 3, 6}, {15, 1, 6}, {2, 1, 5}, {0, 17, 6}, {12, 13, 6}, {0, 17, 7}};

uint8_t TerrainPixel(int style, bool odd, float a, float b, int light, bool grid, int seed) {
    if (grid && (a < 0.5f || b < 0.5f)) return Shade(17, 2);
    const TerrainLook& t = TerrainLooks[style];
    int n = Noise((int)(a * 2), (int)(b * 2), seed);
    if (style == 5) {
        bool check = ((a < 16) != (b < 16)) != odd;
        return Shade(check ? t.ramp : t.altRamp, t.base + light - (check ? 0 : 3));
    }
    int ramp = (n < 40) ? t.altRamp : t.ramp;
    return Shade(ramp, t.base + light + (n & 1) - (n > 220 ? 1 : 0));
}

void TerrainSetsDraw(ImageSet& set) {
    // Rows in image order: styles 0, 1, 4, 5, 5 (odd rotations), 2, 3.
    static const int RowStyle[ImageTerrainRowCount] = {0, 1, 4, 5, 5, 2, 3};
    for (uint32_t row = 0; row < ImageTerrainRowCount; ++row) {
        int style = RowStyle[row];
        bool odd = row == 4;
        for (int column = 0; column < 3; ++column)
            for (int p = 0; p < (int)ImageSlopeSetCount; ++p) {
                uint8_t slope = SlopeOfSetPosition(p);
                gCanvas.Clear();
                if (column < 2) {
                    SurfaceDraw(slope, 0, [&](float a, float b, int light) {
                        return TerrainPixel(style, odd, a, b, light, column == 1, style * 7 + p);
                    });
                } else {
                    // Underground overlay: the tile's outline only.
                    SurfaceDraw(slope, 0, [&](float a, float b, int) -> uint8_t {
                        return (a < 0.5f || b < 0.5f || a >= 31.5f || b >= 31.5f) ? Shade(0, 9) : 0;
                    });
                }
                gCanvas.Emit(set, ImageTerrainFirst + (row * 3 + (uint32_t)column) * ImageSlopeSetCount + (uint32_t)p);
            }
    }
}

void GrassSetsDraw(ImageSet& set) {
    for (uint32_t g = 0; g < ImageGrassSetCount; ++g) {
        bool grid = g & 1;
        int kind = (int)g / 2;  // 0 mown (rotations 1, 3), 1 mown (0, 2), 2-5 long by parity, 6-9 longest by parity
        for (int p = 0; p < (int)ImageSlopeSetCount; ++p) {
            uint8_t slope = SlopeOfSetPosition(p);
            gCanvas.Clear();
            SurfaceDraw(slope, 0, [&](float a, float b, int light) -> uint8_t {
                if (grid && (a < 0.5f || b < 0.5f)) return Shade(17, 2);
                if (kind < 2) {
                    float along = kind == 0 ? a : b;
                    bool stripe = ((int)(along / 4)) & 1;
                    return Shade(5, 6 + light + (stripe ? 1 : -1));
                }
                int parity = (kind - 2) & 3;
                int n = Noise((int)(a * 2) + parity * 64, (int)(b * 2) + parity * 32, kind);
                int length = kind < 6 ? 1 : 2;
                int tuft = n < 30 * length ? -2 : 0;
                return Shade(n < 20 ? 3 : 4, 5 - length + light + tuft + (n & 1));
            });
            gCanvas.Emit(set, ImageGrassFirst + g * ImageSlopeSetCount + (uint32_t)p);
        }
    }
}

// Overlays that follow a slope.
template <typename Pick>
void SlopeOverlayDraw(ImageSet& set, uint32_t first, Pick pick) {
    for (int p = 0; p < (int)ImageSlopeSetCount; ++p) {
        gCanvas.Clear();
        SurfaceDraw(SlopeOfSetPosition(p), 0, [&](float a, float b, int light) { return pick(a, b, light); });
        gCanvas.Emit(set, first + (uint32_t)p);
    }
}

bool Border(float a, float b, float inset, float width) {
    float d = std::fmin(std::fmin(a - inset, b - inset), std::fmin(32 - inset - a, 32 - inset - b));
    return d >= 0 && d < width;
}

void OverlaysDraw(ImageSet& set) {
    SlopeOverlayDraw(set, ImageLandPatrol, [](float a, float b, int light) -> uint8_t {
        return (((int)(a * 2) + (int)(b * 2)) % 4 == 0) ? RemapShade(6 + light) : 0;
    });
    SlopeOverlayDraw(set, ImageLandOwned, [](float a, float b, int) -> uint8_t {
        return Border(a, b, 2, 1.5f) ? Shade(15, 9) : 0;
    });
    SlopeOverlayDraw(set, ImageLandRightsOwned, [](float a, float b, int) -> uint8_t {
        return Border(a, b, 2, 1.5f) && (((int)(a + b) / 3) & 1) ? Shade(14, 9) : 0;
    });
    SlopeOverlayDraw(set, ImageSelectionTile, [](float a, float b, int light) -> uint8_t {
        if (Border(a, b, 0, 1)) return Shade(0, 11);
        return (((int)(a * 2) + (int)(b * 2)) % 3 == 0) ? Shade(0, 8 + light) : 0;
    });
    SlopeOverlayDraw(set, ImageSelectionQuarter, [](float a, float b, int) -> uint8_t {
        return Border(a, b, 8, 1.5f) ? Shade(0, 11) : 0;
    });
    SlopeOverlayDraw(set, ImageSelectionEdge, [](float a, float b, int) -> uint8_t {
        return Border(a, b, 0, 2) ? Shade(0, 11) : 0;
    });
}

// A vertical face along b (axis 0) or a (axis 1) at distance 2 from the anchor,
// running 0..32 along its axis, between bottom and top heights that go linearly
// from the first end to the second.
template <typename Colour>
void FaceDraw(int axis, float bottom1, float bottom2, float top1, float top2, Colour colour) {
    for (float t = 0; t < 32; t += 0.5f) {
        float f = t / 32;
        float lo = bottom1 + (bottom2 - bottom1) * f, hi = top1 + (top2 - top1) * f;
        for (float z = lo; z < hi; z += 0.5f) {
            uint8_t c = colour(t, z);
            if (!c) continue;
            if (axis == 0)
                gCanvas.Plot(2, t, z, c);
            else
                gCanvas.Plot(t, 2, z, c);
        }
    }
}

struct EdgeLook {
    int ramp, shade;
};
const EdgeLook EdgeLooks[ImageLandEdgeStyleCount] = {{0, 5}, {2, 5}, {16, 4}, {17, 5}};

void EdgeStylesDraw(ImageSet& set) {
    // Bottom and top heights at the two ends for the five face roles.
    static const float Roles[5][4] = {{0, 0, 16, 16}, {0, 0, 16, 0}, {0, 0, 0, 16}, {16, 0, 16, 16}, {0, 16, 16, 16}};
    for (uint32_t style = 0; style < ImageLandEdgeStyleCount; ++style) {
        uint32_t first = ImageLandEdgeFirst + style * ImageLandEdgeStyleStride;
        const EdgeLook& look = EdgeLooks[style];
        // Front faces, water back faces, underground faces; the a-side set then the b-side set.
        static const uint32_t Kinds[3] = {ImageLandEdgeFrontFace, ImageLandEdgeWaterBackFace, ImageLandEdgeUndergroundFace};
        for (int kind = 0; kind < 3; ++kind)
            for (int axis = 0; axis < 2; ++axis)
                for (int role = 0; role < 5; ++role) {
                    gCanvas.Clear();
                    int shade = look.shade + (axis == 0 ? 2 : 0) - (kind == 2 ? 2 : 0) + (kind == 1 ? 1 : 0);
                    const float* r = Roles[role];
                    FaceDraw(axis, r[0], r[1], r[2], r[3], [&](float t, float z) -> uint8_t {
                        int n = Noise((int)(t * 2), (int)(z * 2), (int)style);
                        if (kind == 1) return ((int)(z * 2) % 6 == 0) ? Shade(8, 8) : Shade(7, shade + (n & 1));
                        int strata = ((int)z % 8 == 7) ? -2 : 0;
                        return Shade(look.ramp, shade + strata + (n < 30 ? -1 : 0));
                    });
                    gCanvas.Emit(set, first + Kinds[kind] + (uint32_t)axis * 5 + (uint32_t)role);
                }
        // Edge lines: -a (along b) then -b (along a), falling, level, rising.
        for (int axis = 0; axis < 2; ++axis)
            for (int rise = -1; rise <= 1; ++rise) {
                gCanvas.Clear();
                for (float t = 0; t < 32; t += 0.25f) {
                    float z = rise * 16 * t / 32;
                    if (axis == 0)
                        gCanvas.Plot(0, t, z, Shade(look.ramp, 2));
                    else
                        gCanvas.Plot(t, 0, z, Shade(look.ramp, 2));
                }
                gCanvas.Emit(set, first + ImageLandEdgeLine + (uint32_t)axis * 3 + (uint32_t)(rise + 1));
            }
        // Tunnels: per kind, two halves on each front side (the near and far half along the face).
        for (uint32_t k = 0; k < ImageTunnelKindCount; ++k) {
            int steps = TunnelKindTable[k].steps;
            bool square = k >= 10;
            for (int axis = 0; axis < 2; ++axis)
                for (int half = 0; half < 2; ++half) {
                    gCanvas.Clear();
                    float top = steps * 16.0f;
                    float archTop = top - 6;
                    FaceDraw(axis, 0, 0, top, top, [&](float t, float z) -> uint8_t {
                        if ((t < 16) != (half == 0)) return 0;
                        float dx = (t - 16) / 11;
                        float archZ = square ? archTop - 4 : archTop - 12 + 12 * std::sqrt(std::fmax(0.0f, 1 - dx * dx));
                        bool opening = std::fabs(t - 16) < 11 && z < archZ;
                        bool rim = std::fabs(t - 16) < 13 && z < archZ + 2 && !opening;
                        if (opening) return Shade(17, 0);
                        if (rim) return Shade(look.ramp, 2);
                        return Shade(look.ramp, look.shade + (axis == 0 ? 2 : 0));
                    });
                    gCanvas.Emit(set, first + ImageLandEdgeTunnel + k * 4 + (uint32_t)axis * 2 + (uint32_t)half);
                }
        }
    }
    // The vertical shaft: its two inner walls going down 40, and the two near rims.
    for (uint32_t i = 0; i < ImageVerticalTunnelCount; ++i) {
        gCanvas.Clear();
        for (float t = 0; t < 32; t += 0.5f)
            for (float z = -40; z < 0; z += 0.5f) {
                if (i == 0) gCanvas.Plot(0, t, z, Shade(17, 1 + (int)(z + 40) / 8));
                if (i == 3) gCanvas.Plot(t, 0, z, Shade(17, 2 + (int)(z + 40) / 8));
            }
        for (float t = 0; t < 32; t += 0.25f) {
            if (i == 1) gCanvas.Plot(t, 31, 0, Shade(0, 4));
            if (i == 2) gCanvas.Plot(31, t, 0, Shade(0, 4));
        }
        gCanvas.Emit(set, ImageVerticalTunnel + i);
    }
}

// Whether (a, b) is in the part of the tile a water shape covers (0 whole tile;
// 1-4 the triangle at the corner that stays low).
bool WaterCovers(uint32_t shape, float a, float b) {
    switch (shape) {
    case 1: return (32 - a) + b < 32;   // low corner b1 (high a, low b)
    case 2: return a + (32 - b) < 32;   // b3 (low a, high b)
    case 3: return a + b < 32;          // b2
    case 4: return (32 - a) + (32 - b) < 32;  // b0
    default: return true;
    }
}

void WaterDraw(ImageSet& set) {
    for (uint32_t shape = 0; shape < ImageWaterShapeCount; ++shape) {
        for (int under = 0; under < 2; ++under) {
            gCanvas.Clear();
            SurfaceDraw(0, 0, [&](float a, float b, int) -> uint8_t {
                if (!WaterCovers(shape, a, b)) return 0;
                if (under) return Shade(7, 7);
                // The animated water colours 230-234, in waves across the tile.
                int wave = ((int)(a * 0.3f + b * 0.6f) + Noise((int)a, (int)b, 5) % 2) % 5;
                return (uint8_t)(230 + wave);
            });
            gCanvas.Emit(set, (under ? ImageWaterUnderwater : ImageWater) + shape);
        }
    }
}

void MiscDraw(ImageSet& set) {
    // Off-map ground: a dark flat tile.
    gCanvas.Clear();
    SurfaceDraw(0, 0, [](float a, float b, int) { return Shade(17, 1 + (Noise((int)a, (int)b, 9) & 1)); });
    gCanvas.Emit(set, ImageOffMapTile);
    // Construction arrows: 3 kinds x 4 frame directions (0 -a, 1 +b, 2 +a, 3 -b), flat on the tile.
    static const int ArrowRamps[3] = {15, 5, 12};
    for (uint32_t i = 0; i < ImageConstructionArrowCount; ++i) {
        int dir = (int)(i & 3);
        gCanvas.Clear();
        SurfaceDraw(0, 0, [&](float a, float b, int) -> uint8_t {
            // Along the arrow u (0 tail .. 32 head) and across it v.
            float u, v;
            switch (dir) {
            case 0: u = 32 - a; v = b - 16; break;
            case 1: u = b; v = a - 16; break;
            case 2: u = a; v = b - 16; break;
            default: u = 32 - b; v = a - 16; break;
            }
            bool shaft = u > 4 && u < 20 && std::fabs(v) < 4;
            bool head = u >= 20 && u < 30 && std::fabs(v) < (30 - u);
            return shaft || head ? Shade(ArrowRamps[i / 4], 8) : 0;
        });
        gCanvas.Emit(set, ImageConstructionArrow + i);
    }
    // Height marks: the step number on a small plate, in remappable shades.
    for (uint32_t n = 0; n < ImageLandHeightMarkCount; ++n) {
        gCanvas.Clear();
        char text[4];
        snprintf(text, sizeof text, "%u", n);
        std::vector<DatagenGlyph> glyphs;
        int width = 0, height = 0;
        for (const char* c = text; *c; ++c) {
            glyphs.push_back(DatagenGlyphBuild(1, *c));
            width += glyphs.back().width;
            height = glyphs.back().height > height ? glyphs.back().height : height;
        }
        int x0 = -width / 2 - 1, y0 = -height - 2;
        for (int y = y0; y < 0; ++y)
            for (int x = x0; x < x0 + width + 2; ++x) gCanvas.Put(x, y, RemapShade(8));
        int x = x0 + 1;
        for (const DatagenGlyph& g : glyphs) {
            for (int gy = 0; gy < g.height; ++gy)
                for (int gx = 0; gx < g.width; ++gx)
                    if (g.pixels[(size_t)(gy * g.width + gx)] == 1) gCanvas.Put(x + gx, y0 + 1 + gy, RemapShade(1));
            x += g.width;
        }
        gCanvas.Emit(set, ImageLandHeightMark + n);
    }
    // Park fences: along a, along b; flat, then rising at the start, then at the end (a, b alternate).
    for (uint32_t i = 0; i < ImageParkFenceCount; ++i) {
        int axis = (int)(i & 1);
        int rise = (int)(i / 2);  // 0 flat, 1 start higher, 2 end higher
        gCanvas.Clear();
        for (float t = 0; t <= 30; t += 0.25f) {
            float lift = rise == 1 ? 16 * (1 - t / 30) : rise == 2 ? 16 * t / 30 : 0;
            auto plot = [&](float z, uint8_t c) {
                if (axis == 0)
                    gCanvas.Plot(t, 0, z + lift, c);
                else
                    gCanvas.Plot(0, t, z + lift, c);
            };
            bool post = std::fmod(t, 10.0f) < 1.0f;
            if (post)
                for (float z = 0; z < 12; z += 0.5f) plot(z, Shade(2, 3));
            plot(5, Shade(0, 7));
            plot(10, Shade(0, 7));
        }
        gCanvas.Emit(set, ImageParkFence + i);
    }
    // The for-sale sign: a board on a post.
    gCanvas.Clear();
    for (int y = -10; y < 0; ++y) gCanvas.Put(0, y, Shade(2, 3));
    for (int y = -22; y < -10; ++y)
        for (int x = -8; x <= 8; ++x) {
            bool frame = y == -22 || y == -11 || x == -8 || x == 8;
            bool line = (y == -18 || y == -15) && x > -6 && x < 6;
            gCanvas.Put(x, y, frame ? Shade(12, 4) : line ? Shade(12, 7) : Shade(0, 11));
        }
    gCanvas.Emit(set, ImageForSaleSign);
}

// Metal support columns: a thin column of each piece height; +16 the banded full piece.
void MetalSupportsDraw(ImageSet& set) {
    static const uint32_t Columns[9] = {ImageMetalColumnA, ImageMetalColumnB, ImageMetalColumnC,
                                        ImageMetalColumnD, ImageMetalColumnE, ImageMetalColumnF,
                                        ImageMetalColumnG, ImageMetalColumnH, ImageMetalColumnI};
    for (int c = 0; c < 9; ++c) {
        int half = 1 + (c % 3);
        for (uint32_t p = 0; p < ImageMetalColumnPieces; ++p) {
            int height = p < 16 ? (int)p + 1 : 16;
            gCanvas.Clear();
            for (int y = -height; y < 0; ++y)
                for (int x = -half; x <= half; ++x) {
                    bool band = p == 16 && (y == -9 || y == -8);
                    gCanvas.Put(x, y, band ? Shade(0, 3) : Shade(0, x < 0 ? 8 : x > 0 ? 5 : 7));
                }
            gCanvas.Emit(set, Columns[c] + p);
        }
    }
    static const uint32_t Plates[4] = {ImageMetalPlateA, ImageMetalPlateB, ImageMetalPlateC, ImageMetalPlateD};
    for (uint32_t plate : Plates)
        for (uint32_t p = 0; p < ImageMetalPlatePieces; ++p) {
            gCanvas.Clear();
            for (float z = 0; z < 5; z += 0.5f)
                for (float a = -4; a < 4; a += 0.5f)
                    for (float b = -4; b < 4; b += 0.5f)
                        if (z >= 4.5f || a >= 3.5f || b >= 3.5f)
                            gCanvas.Plot(a, b, z, Shade(0, z >= 4.5f ? 9 : a >= 3.5f ? 7 : 5));
            gCanvas.Emit(set, plate + p);
        }
    // Crossbeams: along a or b, 18 or 32 long, from the anchor; 4 images a set.
    for (uint32_t i = 0; i < ImageMetalCrossbeamCount; ++i) {
        bool alongB = i & 1;
        float length = (i & 2) ? 32 : 18;
        gCanvas.Clear();
        for (float t = 0; t < length; t += 0.25f)
            for (float z = -1; z < 2; z += 0.5f) {
                uint8_t c = Shade(0, z < 0 ? 5 : 8);
                if (alongB)
                    gCanvas.Plot(1.5f, t, z, c);
                else
                    gCanvas.Plot(t, 1.5f, z, c);
            }
        gCanvas.Emit(set, ImageMetalCrossbeamFirst + i);
    }
}

// Where a wooden trestle's four posts stand on the tile (frame units).
struct Trestle {
    float a0, a1, b0, b1;
};
constexpr Trestle WholeTile{6, 26, 6, 26};

// The trestle of a wooden support type: the whole tile, or for the corner
// types 2-5 the corner a curve or a diagonal crosses: -a -b, -a +b, +a +b, +a -b.
Trestle TrestleOf(int type) {
    const int corner = type >= 2 && type < 6 ? type - 2 : -1;
    if (corner < 0) return WholeTile;
    const bool plusA = corner >= 2, plusB = corner == 1 || corner == 2;
    return {plusA ? 17.0f : 4.0f, plusA ? 28.0f : 15.0f, plusB ? 17.0f : 4.0f, plusB ? 28.0f : 15.0f};
}

// Posts of a wooden trestle between two heights (above the anchor) that may follow a slope.
template <typename Bottom>
void WoodenPosts(Bottom bottom, float top, int ramp, const Trestle& at = WholeTile) {
    const float Posts[4][2] = {{at.a0, at.b0}, {at.a1, at.b0}, {at.a0, at.b1}, {at.a1, at.b1}};
    for (const auto& post : Posts)
        for (float da = -1.5f; da < 1.5f; da += 0.5f)
            for (float db = -1.5f; db < 1.5f; db += 0.5f) {
                float a = post[0] + da, b = post[1] + db;
                for (float z = bottom(a, b); z < top; z += 0.5f)
                    gCanvas.Plot(a, b, z, Shade(ramp, da > 0.5f ? 4 : db > 0.5f ? 6 : 7));
            }
    // Braces on the two near sides.
    const float spanA = at.a1 - at.a0, spanB = at.b1 - at.b0;
    for (float t = 0; t < spanB; t += 0.25f) {
        float z = top - 2 - t * (top - 4) / spanB;
        if (z >= bottom(at.a1, at.b0 + t)) gCanvas.Plot(at.a1 + 1.5f, at.b0 + t, z, Shade(ramp, 3));
    }
    for (float t = 0; t < spanA; t += 0.25f) {
        float z = top - 2 - t * (top - 4) / spanA;
        if (z >= bottom(at.a0 + t, at.b1)) gCanvas.Plot(at.a0 + t, at.b1 + 1.5f, z, Shade(ramp, 5));
    }
}

void WoodenSupportsDraw(ImageSet& set) {
    struct BlockSet {
        uint32_t first;
        int count;  // images: block 32, block 16 and the feet, in the painter's table
        int ramp;
    };
    auto flat = [](float, float) { return 0.0f; };
    auto block = [&](uint32_t image, float height, int ramp, const Trestle& at = WholeTile) {
        gCanvas.Clear();
        WoodenPosts(flat, height, ramp, at);
        gCanvas.Emit(set, image);
    };
    // A frame of sills round the trestle's posts.
    auto foot = [&](uint32_t image, int ramp, const Trestle& at = WholeTile) {
        gCanvas.Clear();
        for (float a = at.a0 - 4; a < at.a1 + 4; a += 0.5f)
            for (float b = at.b0 - 4; b < at.b1 + 4; b += 0.5f)
                if (a < at.a0 + 4 || a > at.a1 - 4 || b < at.b0 + 4 || b > at.b1 - 4) gCanvas.Plot(a, b, 0, Shade(ramp, 5));
        gCanvas.Emit(set, image);
    };
    // Types 0-1 and 6-7: two pairs of blocks then flat feet.
    static const int RampsA[2] = {2, 1};
    for (int s = 0; s < 2; ++s) {
        uint32_t first = s == 0 ? ImageWoodenBlocksA : ImageWoodenBlocksC;
        int ramp = RampsA[s];
        block(first + 0, 32, ramp);
        block(first + 1, 16, ramp);
        block(first + 2, 32, ramp);
        block(first + 3, 16, ramp);
        foot(first + 4, ramp);
        if (s == 1) foot(first + 5, ramp);
    }
    // Types 2-5 and 8-11: block 32, block 16, flat foot each.
    for (int s = 0; s < 2; ++s)
        for (int t = 0; t < 4; ++t) {
            uint32_t first = (s == 0 ? ImageWoodenBlocksB : ImageWoodenBlocksD) + (uint32_t)t * 3;
            // Types 2-5 stand under the same track as types 0 and 1: the same wood.
            int ramp = s == 0 ? RampsA[0] : 1 + (t & 1);
            const Trestle at = TrestleOf((s == 0 ? 2 : 8) + t);
            block(first + 0, 32, ramp, at);
            block(first + 1, 16, ramp, at);
            foot(first + 2, ramp, at);
        }
    // Top pieces: crosspieces, and boards that hang under a track piece.
    for (int s = 0; s < 2; ++s) {
        uint32_t first = s == 0 ? ImageWoodenTopPieceA : ImageWoodenTopPieceB;
        uint32_t count = s == 0 ? ImageWoodenTopPieceCount : ImageWoodenFootC - ImageWoodenTopPieceB;
        for (uint32_t n = 1; n <= count; ++n) {
            gCanvas.Clear();
            bool alongB = n == 14 || n == 18 || n == 22;
            bool alongA = n == 15 || n == 19 || n == 23;
            if (alongA || alongB) {
                float height = n >= 22 ? 76 : 44;
                for (float t = 0; t < 32; t += 0.5f)
                    for (float z = 0; z < height; z += 0.5f)
                        if (alongB)
                            gCanvas.Plot(12, t, z, Shade(2, (int)z % 8 == 0 ? 3 : 6));
                        else
                            gCanvas.Plot(t, 12, z, Shade(2, (int)z % 8 == 0 ? 3 : 5));
            } else {
                float height = (n >= 25 && n <= 28) ? 4 : 8;
                for (float t = 2; t < 30; t += 0.5f)
                    for (float z = 0; z < height; z += 0.5f) gCanvas.Plot(t, t, z, Shade(2, 6 + (int)(n % 3)));
            }
            gCanvas.Emit(set, first + n - 1);
        }
    }
    // Sloped feet: posts from the land up to 16 (or, for steep slopes, to 32 in two blocks).
    static const uint32_t Feet[12] = {ImageWoodenFootA + ImageWoodenFootPieces, ImageWoodenFootA,
                                      ImageWoodenFootB,
                                      ImageWoodenFootB + ImageWoodenFootPieces,
                                      ImageWoodenFootB + 2 * ImageWoodenFootPieces,
                                      ImageWoodenFootB + 3 * ImageWoodenFootPieces,
                                      ImageWoodenFootC + ImageWoodenFootPieces,
                                      ImageWoodenFootC,
                                      ImageWoodenFootD,
                                      ImageWoodenFootD + ImageWoodenFootPieces,
                                      ImageWoodenFootD + 2 * ImageWoodenFootPieces,
                                      ImageWoodenFootD + 3 * ImageWoodenFootPieces};
    static const uint8_t SteepOfOffset[4] = {23, 30, 29, 27};
    for (int type = 0; type < 12; ++type) {
        int ramp = type < 6 || type == 6 || type == 7 ? 2 : 1 + (type & 1);
        for (uint32_t o = 0; o < ImageWoodenFootPieces; ++o) {
            uint8_t slope;
            float lift = 0;
            if (o < 14) {
                slope = (uint8_t)(o + 1);
            } else if (o < 18) {
                slope = SteepOfOffset[o - 14];
            } else {
                slope = SteepOfOffset[o - 18];
                lift = 16;  // the upper block, drawn 16 higher
            }
            gCanvas.Clear();
            WoodenPosts([&](float a, float b) { return std::fmax(0.0f, SlopeHeight(slope, a, b) - lift); }, 16, ramp,
                        TrestleOf(type));
            gCanvas.Emit(set, Feet[type] + o);
        }
    }
}

}  // namespace

void DatagenLandImagesSet(ImageSet& set) {
    TerrainSetsDraw(set);
    GrassSetsDraw(set);
    OverlaysDraw(set);
    EdgeStylesDraw(set);
    WaterDraw(set);
    MiscDraw(set);
    MetalSupportsDraw(set);
    WoodenSupportsDraw(set);
}
