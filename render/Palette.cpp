// The palette images into the display palette, the colour cycles and lightning.
#include "render/Palette.h"
#include "engine/GameFlags.h"
#include "engine/FrameExit.h"
#include "engine/Weather.h"
#include "render/ImageData.h"
#include "zpk/Display.h"

// Staging copy of all 256 display colours: each function writes entries here first and then sends
// one range of them to DisplaySetPaletteEntries.
PaletteColour gPaletteEntries[256];
uint8_t gLightningFlashState;

// Calls colour(c) for every component of the palette image and stores the
// results at the image's own entries. The image must hold 3 bytes a colour.
template <typename Fn>
static void PaletteImageCopy(uint32_t image, Fn colour)
{
    const ImageEntry* entry = ImageEntryGet(image);
    size_t length;
    const uint8_t* bgr = ImagePixelsGet(image, &length);
    if (entry == nullptr || bgr == nullptr)
        return;
    int first = entry->xOffset;
    // Stops at the image width or when the pixel data runs out, whichever comes first; e.g. width
    // 236 with 600 bytes of pixels copies 200 colours.
    for (int i = 0; i < entry->width && static_cast<size_t>(i) * 3 + 3 <= length; i++) {
        int index = first + i;
        // An index outside 0..255, from xOffset plus i, is skipped rather than clamped.
        if (index < 0 || index > 255)
            continue;
        gPaletteEntries[index] = {colour(bgr[i * 3]), colour(bgr[i * 3 + 1]), colour(bgr[i * 3 + 2]), 0};
    }
}

void PaletteLoad()
{
    PaletteImageCopy(ImageGamePalette, [](uint8_t c) { return c; });
    DisplaySetPaletteEntries(gPaletteEntries, PaletteGameFirst, PaletteGameCount);
}

void PaletteSetFaded(uint32_t paletteImage, uint8_t brightness)
{
    // Scales each component by brightness / 256: brightness 128 turns 200 into 100, and brightness
    // 255 turns 255 into 254, so even full brightness darkens slightly; PaletteLoad gives the
    // exact colours.
    PaletteImageCopy(paletteImage, [brightness](uint8_t c) { return static_cast<uint8_t>((c * brightness) >> 8); });
    DisplaySetPaletteEntries(gPaletteEntries, PaletteGameFirst, PaletteGameCount);
}

int PaletteCycleVariant(uint8_t gloom)
{
    // Gloom 0 has no darkening fill, 1 darkens with colour 42, the rest otherwise.
    return gloom == 0 ? 0 : gloom == 1 ? 1 : 2;
}

// Entries first.. get colours start, start + step, ... (mod colours) of the image.
static void PaletteCycleSet(uint32_t image, uint32_t colours, int first, int count, uint32_t start, uint32_t step)
{
    const ImageEntry* entry = ImageEntryGet(image);
    size_t length;
    const uint8_t* bgr = ImagePixelsGet(image, &length);
    if (entry == nullptr || bgr == nullptr || length < colours * 3)
        return;
    for (int i = 0; i < count; i++) {
        // Wraps within the image's colours: colours 8, start 6, step 3 give colours 6, 1, 4, 7 and
        // 2 for five entries.
        uint32_t colour = (start + i * step) % colours;
        const uint8_t* from = bgr + colour * 3;
        gPaletteEntries[first + i] = {from[0], from[1], from[2], 0};
    }
}

void PaletteCycleApply(uint32_t t, int variant)
{
    // 0u - t runs the cycle backwards in time; halving and taking mod 512 gives a 1024 ms period,
    // which is scaled to a start of 0..14, e.g. t = 0 gives 0 and t = 2 gives 14.
    uint32_t k = 15 * (((0u - t) >> 1) % 512) / 512;
    PaletteCycleSet(ImageCycleSetA + variant, ImageCycleSetACount, ImageCycleSetAFirst, 5, k, 3);
    PaletteCycleSet(ImageCycleSetB + variant, ImageCycleSetBCount, ImageCycleSetBFirst, 5, k, 3);
    // Set C turns faster: 960 * t mod 65536 repeats about every 68 ms and is scaled to a start of
    // 0..2.
    uint32_t j = 3 * ((0u - 960u * t) % 65536) / 65536;
    PaletteCycleSet(ImageCycleSetC + variant, ImageCycleSetCCount, ImageCycleSetCFirst, 3, j, 1);
}

void PaletteUpdate()
{
    // The flash call returns before the cycles are applied, so it sends the lightened game palette
    // as it stands.
    if (gLightningFlashState == 1) {
        // Each component moves halfway to 255: 0 becomes 128 and 200 becomes 228.
        PaletteImageCopy(ImageGamePalette, [](uint8_t c) { return static_cast<uint8_t>(255 - ((255 - c) >> 1)); });
        DisplaySetPaletteEntries(gPaletteEntries, PaletteGameFirst, PaletteGameCount);
        gLightningFlashState = 2;
        return;
    }
    bool restore = gLightningFlashState == 2;
    // After a flash the plain game palette is staged again before the cycles overwrite their
    // entries, so no lightened colour stays in the game range.
    if (restore)
        PaletteImageCopy(ImageGamePalette, [](uint8_t c) { return c; });
    PaletteCycleApply(gUnpausedTimeMs, PaletteCycleVariant(WeatherGloomGet()));
    // An ordinary frame sends only the cycle range; the whole game range goes out only on the
    // restoring call.
    DisplaySetPaletteEntries(gPaletteEntries, PaletteCycleFirst, PaletteCycleCount);
    if (restore) {
        DisplaySetPaletteEntries(gPaletteEntries, PaletteGameFirst, PaletteGameCount);
        gLightningFlashState = 0;
    }
    if (DisplayWindowedOnDeepDesktop())
        gDisplayWholeScreenChanged = 1;
}
