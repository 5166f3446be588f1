// Widget images of the stand-in set: the size grip of resizable windows,
// drawn in remappable shades so that it takes the frame's colour, then the
// windows' own pictures.
#include "datagen/DatagenImageSet.h"
#include "render/ImageIds.h"

void DatagenWidgetImagesSet(ImageSet& set)
{
    // Three diagonal ridges in the bottom-right corner, light over dark.
    constexpr int n = ImageSizeGripSize;
    constexpr uint8_t Light = 0xF5 + 7, Dark = 0xF5 + 3;
    uint8_t pixels[n * n] = {};
    for (int y = 0; y < n; y++)
        for (int x = 0; x < n; x++) {
            const int d = x + y - (n - 1);  // 0 on the corner's diagonal, up to n - 1 in the corner
            if (d < 3)
                continue;
            const int phase = d % 4;
            if (phase == 0)
                pixels[y * n + x] = Light;
            else if (phase == 1)
                pixels[y * n + x] = Dark;
        }
    ImageRleSet(set, ImageSizeGrip, n, n, 0, 0, pixels);
    DatagenLandWindowImagesSet(set);
    DatagenFinanceWindowImagesSet(set);
    DatagenParkWindowImagesSet(set);
    DatagenButtonImagesSet(set);
    DatagenPersonWindowImagesSet(set);
    DatagenRideWindowImagesSet(set);
    DatagenTrackPreviewImagesSet(set);
}
