// The ride window's track colour pictures, one per ride type: a short
// stretch of track seen from above the corner, its rails in the track's
// main colour, its sleepers in the additional colour, on two posts.
#include "datagen/Datagen.h"
#include "datagen/DatagenImageSet.h"
#include "rides/RideTables.h"
#include <vector>

namespace {
constexpr int Width = 96, Height = 44;
constexpr uint8_t MainColour(int shade) { return static_cast<uint8_t>(0xF3 + shade); }
constexpr uint8_t AdditionalColour(int shade) { return static_cast<uint8_t>(0xCA + shade); }

void Plot(std::vector<uint8_t>& px, int x, int y, uint8_t c) {
    if (x >= 0 && y >= 0 && x < Width && y < Height) px[y * Width + x] = c;
}
}  // namespace

void DatagenTrackPreviewImagesSet(ImageSet& set) {
    std::vector<uint8_t> px(Width * Height, 0);
    // The track runs down to the right at half a pixel per pixel, as the view shows a straight piece.
    for (int x = 4; x < Width - 4; ++x) {
        const int y = 8 + x / 2;
        if (x % 6 < 3)
            for (int k = -4; k <= 4; ++k) Plot(px, x + k / 2, y + k, AdditionalColour(5));
        Plot(px, x, y - 4, MainColour(10));
        Plot(px, x, y - 3, MainColour(7));
        Plot(px, x, y + 3, MainColour(10));
        Plot(px, x, y + 4, MainColour(7));
    }
    const uint8_t post = DatagenRampShade(3, 4);
    for (int x : {24, 70})
        for (int y = 8 + x / 2 + 5; y < Height; ++y) {
            Plot(px, x, y, post);
            Plot(px, x + 1, y, post);
        }
    for (int type = 0; type < RideTypeCount; ++type)
        ImageRleSet(set, RideTypeTrackPreviewTable[type].image, Width, Height, -Width / 2, -Height / 2, px.data());
}
