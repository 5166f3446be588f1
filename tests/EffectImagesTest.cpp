// Tests that every effect image of the stand-in set (crash particles, puffs,
// balloons, splashes, fountain jets, litter, water birds) draws and animates.
#include "tests/StandInSet.h"
#include <gtest/gtest.h>
#include <cstdlib>
#include <vector>
#include "datagen/Datagen.h"
#include "render/DrawImage.h"
#include "render/ImageData.h"
#include "render/ImageIds.h"
#include "render/PngWrite.h"

namespace {

// Each frame is drawn alone on its own 96 by 96 canvas.
constexpr int Cell = 96;

// The canvas starts at zero and the image is anchored at (48, 72), so any non-zero byte is a pixel
// the image wrote.
std::vector<uint8_t> Draw(uint32_t image) {
    std::vector<uint8_t> bits(Cell * Cell, 0);
    DrawTarget target{bits.data(), 0, 0, Cell, Cell, 0, 0};
    DrawImage(target, image, Cell / 2, Cell * 3 / 4);
    return bits;
}

int Drawn(const std::vector<uint8_t>& bits) {
    int n = 0;
    for (uint8_t p : bits) n += p != 0;
    return n;
}

TEST(EffectImages, EveryEffectFrameIsDrawnAndAnimates) {
    ASSERT_TRUE(StandInImagesLoad());
    struct Range {
        const char* name;
        uint32_t first, count;
        int minPixels;
    };
    // count is the number of consecutive image ids checked from first. minPixels is the fewest
    // drawn pixels any frame of that set may have.
    const Range ranges[] = {
        {"crash particles", ImageCrashParticleFirst, 60, 2},
        {"puffs", ImageVehiclePuffFirst, ImageVehiclePuffCount, 10},
        {"balloons", ImageBalloonFirst, 8 + ImageBalloonBurstCount, 5},
        {"large crash", ImageCrashEffectLargeFirst, ImageCrashEffectLargeCount, 40},
        {"tall crash", ImageCrashEffectTallFirst, ImageCrashEffectTallCount, 40},
        {"splashes", ImageSplashFirst, ImageSplashCount, 10},
        {"fountain jets", ImageFountainJetFirst, 64, 3},
        {"litter", ImageLitterFirst, 10, 4},
        {"water birds", ImageWaterBirdFirst, 56, 15},
    };
    std::vector<uint8_t> sheet;
    for (const Range& r : ranges) {
        // previous starts empty, so the first frame of each set always differs from it. After
        // that, each frame must differ from the frame before it.
        std::vector<uint8_t> previous;
        for (uint32_t i = 0; i < r.count; ++i) {
            const std::vector<uint8_t> bits = Draw(r.first + i);
            EXPECT_GE(Drawn(bits), r.minPixels) << r.name << " " << i;
            EXPECT_NE(bits, previous) << r.name << " " << i;
            previous = bits;
            // Frames are appended in drawing order, one 9216-byte cell each, to feed the optional
            // contact sheet.
            sheet.insert(sheet.end(), bits.begin(), bits.end());
        }
    }
    // Crash particles take the two remap colours of the crashed train.
    const std::vector<uint8_t> particle = Draw(ImageCrashParticleFirst);
    bool remapped = false;
    // The check passes if any pixel of the first crash particle falls in either of the two colour
    // ranges.
    for (uint8_t p : particle) remapped |= (p >= 0xF3 && p <= 0xFE) || (p >= 0xCA && p <= 0xD5);
    EXPECT_TRUE(remapped);
    // A contact sheet on request, to look at.
    if (const char* path = std::getenv("QVN_EFFECT_SHEET")) {
        // Cells are laid out 16 to a row with the row count rounded up. For example, 20 cells make
        // 2 rows, and cell c lands in row c / 16, column c % 16.
        const int cells = static_cast<int>(sheet.size() / (Cell * Cell)), columns = 16;
        const int rows = (cells + columns - 1) / columns;
        std::vector<uint8_t> out(static_cast<size_t>(columns * Cell * rows * Cell), 0);
        for (int c = 0; c < cells; ++c)
            for (int y = 0; y < Cell; ++y)
                for (int x = 0; x < Cell; ++x)
                    out[static_cast<size_t>(((c / columns) * Cell + y) * columns * Cell + (c % columns) * Cell + x)] =
                        sheet[static_cast<size_t>(c * Cell * Cell + y * Cell + x)];
        // DatagenPaletteColour fills blue, green, red, and the swap hands PngWrite red, green,
        // blue.
        uint8_t palette[256][3];
        for (int i = 0; i < 256; ++i) {
            uint8_t bgr[3];
            DatagenPaletteColour(i, bgr);
            palette[i][0] = bgr[2];
            palette[i][1] = bgr[1];
            palette[i][2] = bgr[0];
        }
        PngWrite(path, columns * Cell, rows * Cell, out.data(), palette);
    }
    // Releases the images that StandInImagesLoad brought in. It is reached only if that load
    // succeeded, since the ASSERT returns early otherwise.
    ImageDataUnload();
}

}  // namespace
