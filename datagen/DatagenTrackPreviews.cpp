// The ride window's track colour pictures, one per ride type: a short
// stretch of track seen from above the corner, its rails in the track's
// main colour, its sleepers in the additional colour, on two posts.
#include "datagen/Datagen.h"
#include "datagen/DatagenCanvas.h"
#include "datagen/DatagenImageSet.h"
#include "rides/RideTables.h"
#include <vector>

namespace {
constexpr int Width = 96, Height = 44;
constexpr uint8_t MainColour(int shade) { return static_cast<uint8_t>(0xF3 + shade); }
constexpr uint8_t AdditionalColour(int shade) { return static_cast<uint8_t>(0xCA + shade); }
}  // namespace

void DatagenTrackPreviewImagesSet(ImageSet& set) {
    DatagenCanvas canvas(Width, Height);
    // The track runs down to the right at half a pixel per pixel, as the view shows a straight piece.
    for (int x = 4; x < Width - 4; ++x) {
        const int y = 8 + x / 2;
        if (x % 6 < 3)
            for (int k = -4; k <= 4; ++k) canvas.Put(x + k / 2, y + k, AdditionalColour(5));
        canvas.Put(x, y - 4, MainColour(10));
        canvas.Put(x, y - 3, MainColour(7));
        canvas.Put(x, y + 3, MainColour(10));
        canvas.Put(x, y + 4, MainColour(7));
    }
    const uint8_t post = DatagenRampShade(3, 4);
    for (int x : {24, 70})
        for (int y = 8 + x / 2 + 5; y < Height; ++y) {
            canvas.Put(x, y, post);
            canvas.Put(x + 1, y, post);
        }
    for (int type = 0; type < RideTypeCount; ++type)
        canvas.EmitWhole(set, RideTypeTrackPreviewTable[type].image, -Width / 2, -Height / 2);
}
