// The random landscape of a new map.
#include "world/MapGenerate.h"
#include <cstring>
#include "engine/GameState.h"
#include "engine/MapElementStore.h"
#include "engine/Random.h"
#include "render/ImageData.h"
#include "world/Surface.h"


namespace {

// Coordinates wrap to 0-255, so -1 reads column 255.
uint8_t& Height(int x, int y) { return gLandscapeScratch[(y & 0xFF) * LandscapeScratchSide + (x & 0xFF)]; }

void HillDraw(uint32_t r) {
    // The low byte of r picks one of ImageLandBrushCount brushes. Bits 8 and 9 transpose and
    // mirror it, and the top two bytes place it.
    uint32_t image = ImageLandBrushFirst + (((r & 0xFF) * ImageLandBrushCount) >> 8);
    const ImageEntry* entry = ImageEntryGet(image);
    size_t length = 0;
    const uint8_t* pixels = ImagePixelsGet(image, &length);
    // Run-length images, and pixel data shorter than width × height, are skipped.
    if (!entry || !pixels || (entry->flags & ImageFlagRle)) return;
    int w = entry->width, h = entry->height;
    if ((size_t)w * (size_t)h > length) return;
    bool transpose = (r >> 8) & 1;
    bool mirror = (r >> 9) & 1;
    int cx = (r >> 16) & 0xFF;
    int cy = (r >> 24) & 0xFF;
    for (int row = 0; row < h; ++row) {
        for (int col = 0; col < w; ++col) {
            uint8_t v = pixels[row * w + col];
            int along = mirror ? w - 1 - col : col;
            uint8_t& under = transpose ? Height(cx + row, cy + along) : Height(cx + along, cy + row);
            // Each pixel can only raise the height under it, so overlapping hills merge by
            // maximum.
            if (v >= under) under = v;
        }
    }
}

void SurfaceFromCorners(int tx, int ty) {
    MapElement* e = gTileIndex[ty * MapSize + tx];
    for (;;) {
        if (MapElementTypeOf(*e) == MapElementTypeSurface) break;
        if (MapElementRunEnds(e)) return;
        ++e;
    }
    // Corners in slope bit order 0..3.
    int corner[4] = {Height(tx, ty), Height(tx, ty - 1), Height(tx - 1, ty - 1), Height(tx - 1, ty)};
    int m = corner[0];
    for (int c : corner) m = c < m ? c : m;
    int steps = 0;
    uint8_t bits = 0;
    for (int q = 0; q < 4; ++q) {
        // Measures each corner against the lowest; a corner two above sets its bit and counts a
        // step. Corners 5, 6, 7, 6 give bits 1110 and one step, so slope 16 + 14 = 30.
        int d = corner[q] - m;
        if (d == 2) {
            ++steps;
            d = 1;
        }
        bits |= (uint8_t)((d & 1) << q);
    }
    uint8_t slope = (uint8_t)(steps * 16 + bits);
    // The brushes are image data: where they climb faster than a tile can
    // show, the tile takes the nearest shape it can have.
    if (!SurfaceSlopeValid(slope)) slope = bits;
    // A base above the surface limit is held at the limit and made flat.
    if (m * 4 > SurfaceBaseMax) {
        m = SurfaceBaseMax / 4;
        slope = bits = 0;
    }
    e->baseHeight = (uint8_t)(m * 4);
    SurfaceSlopeSet(*e, slope);
    SurfaceEdgeStyleSet(*e, EdgeRock);
    // Clearance is four above base for any raised corner and four more for a step, so slope 30
    // gives base + 8.
    uint8_t clearance = e->baseHeight;
    if (bits) clearance += 4;
    if (slope & 0x10) clearance += 4;
    e->clearanceHeight = clearance;
}

}  // namespace

void MapGenerateLandscape() {
    std::memset(gLandscapeScratch, 5, MapSize * LandscapeScratchSide);
    uint32_t hills = 40 + (RandomNext() & 0x1FF);
    // The hill draws use a saved random state that is restored afterwards, so only the hill count
    // advances the game's random state.
    uint32_t saved[2] = {gGameState.randomState[0], gGameState.randomState[1]};
    for (uint32_t i = 0; i < hills; ++i) HillDraw(RandomNext());
    gGameState.randomState[0] = saved[0];
    gGameState.randomState[1] = saved[1];
    // Tiles in the map's outermost rows and columns keep their surfaces.
    for (int ty = 1; ty <= MapSize - 2; ++ty)
        for (int tx = 1; tx <= MapSize - 2; ++tx) SurfaceFromCorners(tx, ty);
}
