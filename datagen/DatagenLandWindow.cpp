// The Land window's pictures: the smaller and larger buttons, the tool size
// pictures, and a little block of land for each terrain and edge style.
#include "datagen/DatagenCanvas.h"
#include "datagen/DatagenImageSet.h"
#include "render/ImageIds.h"
#include <vector>

namespace {
constexpr uint8_t Remap(int shade) { return static_cast<uint8_t>(0xF3 + shade); }

// A bevelled 16 x 16 button with a minus or plus, raised or pressed.
void SizeButtonSet(ImageSet& set, uint32_t image, bool plus, bool pressed) {
    DatagenCanvas c(16, 16);
    const uint8_t light = Remap(pressed ? 2 : 9), dark = Remap(pressed ? 9 : 2);
    c.Fill(0, 0, 15, 15, Remap(pressed ? 5 : 6));
    c.Fill(0, 0, 15, 0, light);
    c.Fill(0, 0, 0, 15, light);
    c.Fill(0, 15, 15, 15, dark);
    c.Fill(15, 0, 15, 15, dark);
    const int d = pressed ? 1 : 0;
    c.Fill(4 + d, 7 + d, 11 + d, 8 + d, Remap(0));
    if (plus) c.Fill(7 + d, 4 + d, 8 + d, 11 + d, Remap(0));
    ImageRleSet(set, image, c.w, c.h, 0, 0, c.px.data());
}

// Size n: an n x n grid of grass tiles; size 0: a smoothed mound.
void ToolSizeSet(ImageSet& set, uint32_t image, int n) {
    DatagenCanvas c(32, 32);
    const uint8_t grass = DatagenRampShade(4, 7), line = DatagenRampShade(17, 2);
    if (n == 0) {
        for (int x = 4; x < 28; x++) {
            const int dx = x - 16;
            const int top = 10 + dx * dx / 16;
            c.Fill(x, top, x, 24, grass);
            c.Put(x, top, DatagenRampShade(4, 10));
        }
        c.Fill(4, 25, 27, 25, line);
    } else {
        const int cell = 24 / n, size = cell * n, o = (32 - size) / 2;
        c.Fill(o, o, o + size, o + size, grass);
        for (int k = 0; k <= n; k++) {
            c.Fill(o + k * cell, o, o + k * cell, o + size, line);
            c.Fill(o, o + k * cell, o + size, o + k * cell, line);
        }
    }
    ImageRleSet(set, image, c.w, c.h, 0, 0, c.px.data());
}

// A block of land: a diamond top of 38 x 19 over a 7 px face, drawn by the
// colour functions of its top and face.
template <typename Top, typename Face>
void LandBlockSet(ImageSet& set, uint32_t image, Top top, Face face) {
    constexpr int W = 38, Half = 9, FaceHeight = 7;
    DatagenCanvas c(W, 2 * Half + 1 + FaceHeight);
    for (int y = 0; y <= 2 * Half; y++) {
        const int r = y <= Half ? y : 2 * Half - y;
        for (int x = W / 2 - 2 * r - 1; x <= W / 2 + 2 * r; x++) c.Put(x, y, top(x, y));
    }
    for (int x = 0; x < W; x++) {
        const int edge = x < W / 2 ? Half + x / 2 : Half + (W - 1 - x) / 2;
        for (int y = edge + 1; y <= edge + FaceHeight; y++) c.Put(x, y, face(x, y - edge - 1, x < W / 2));
    }
    ImageRleSet(set, image, c.w, c.h, 2, 2, c.px.data());
}

uint8_t Rock(int x, int y, bool left) { return DatagenRampShade(17, (left ? 4 : 6) + ((x * 7 + y * 3) % 5 == 0)); }
}  // namespace

void DatagenLandWindowImagesSet(ImageSet& set) {
    SizeButtonSet(set, ImageLandToolSmaller, false, false);
    SizeButtonSet(set, ImageLandToolSmaller + 1, false, true);
    SizeButtonSet(set, ImageLandToolLarger, true, false);
    SizeButtonSet(set, ImageLandToolLarger + 1, true, true);
    for (uint32_t n = 0; n < ImageLandToolSizeCount; n++) ToolSizeSet(set, ImageLandToolSizeFirst + n, static_cast<int>(n));

    // Terrain styles: grass, sand, brown dirt, grey rock, martian, checkerboard.
    static const int TerrainRamps[ImageTerrainButtonCount] = {4, 15, 2, 0, 13, 0};
    for (uint32_t t = 0; t < ImageTerrainButtonCount; t++) {
        const int ramp = TerrainRamps[t];
        LandBlockSet(
            set, ImageTerrainButtonFirst + t,
            [&](int x, int y) -> uint8_t {
                if (t == 5) return DatagenRampShade(0, ((x / 6 + y / 3) & 1) ? 10 : 2);
                const bool speck = (x * 5 + y * 11) % 7 == 0;
                return DatagenRampShade(ramp, speck && t >= 2 ? 5 : 8);
            },
            Rock);
    }
    // Edge styles: rock, brick, rusty iron, wood, below a grass top.
    const auto grass = [](int, int) { return DatagenRampShade(4, 8); };
    LandBlockSet(set, ImageEdgeButtonFirst + 0, grass, Rock);
    LandBlockSet(set, ImageEdgeButtonFirst + 1, grass, [](int x, int y, bool left) {
        const bool mortar = y % 3 == 2 || (x + (y / 3 % 2) * 3) % 6 == 0;
        return mortar ? DatagenRampShade(0, 8) : DatagenRampShade(12, left ? 4 : 6);
    });
    LandBlockSet(set, ImageEdgeButtonFirst + 2, grass, [](int x, int y, bool left) {
        return (x * 3 + y) % 5 == 0 ? DatagenRampShade(13, 4) : DatagenRampShade(14, left ? 3 : 5);
    });
    LandBlockSet(set, ImageEdgeButtonFirst + 3, grass, [](int x, int, bool left) {
        return x % 4 == 0 ? DatagenRampShade(2, 2) : DatagenRampShade(2, left ? 5 : 7);
    });
}
