// Image numbers with a fixed role in the image table, named once for the
// engine and the data generator alike. Ranges are a first number and a count.
#pragma once
#include <cstdint>

constexpr uint32_t ImageCount = 38365;

// Entry 0 is pointed at a caller's own pixels while it is drawn.
constexpr uint32_t ImageRunTimeBitmap = 0;

// Palette images: blue, green, red triples; width = colours, x offset = first entry.
constexpr uint32_t ImageGamePalette = 0x3E6;  // colours 10-245
constexpr uint32_t ImageGamePaletteFirst = 10;
constexpr uint32_t ImageGamePaletteCount = 236;
// The animated colour sets, three weather variants each (image + variant 0-2).
constexpr uint32_t ImageCycleVariantCount = 3;
constexpr uint32_t ImageCycleSetA = 0x3E7;
constexpr uint32_t ImageCycleSetB = 0x3EA;
constexpr uint32_t ImageCycleSetC = 0x3ED;
constexpr uint32_t ImageCycleSetACount = 15;
constexpr uint32_t ImageCycleSetBCount = 15;
constexpr uint32_t ImageCycleSetCCount = 3;
// The palette entries each set animates.
constexpr uint32_t ImageCycleSetAFirst = 230;
constexpr uint32_t ImageCycleSetBFirst = 235;
constexpr uint32_t ImageCycleSetCFirst = 240;

// In-world sign text bitmaps (run-time, 64 x 32) and their zoomed-out stand-in.
constexpr uint32_t ImageSignFirst = 0x3F0;
constexpr uint32_t ImageSignCount = 16;
constexpr uint32_t ImageSignWidth = 64;
constexpr uint32_t ImageSignHeight = 32;
constexpr uint32_t ImageSignZoomedOut = 0x400;

// Remap tables (256 bytes of plain data each): the 28 remappable colours,
// the 11 selection and marking colours, the 15 translucency tables.
constexpr uint32_t ImageRemapColourFirst = 0x5E3C;
constexpr uint32_t ImageRemapColourCount = 28;
constexpr uint32_t ImageRemapSelectionFirst = 0x5788;
constexpr uint32_t ImageRemapSelectionCount = 11;
constexpr uint32_t ImageRemapTranslucentFirst = 0x5E58;
constexpr uint32_t ImageRemapTranslucentCount = 15;

// A resizable window's size grip, drawn in remappable shades (18 x 18).
constexpr uint32_t ImageSizeGrip = 0x5E71;
constexpr uint32_t ImageSizeGripSize = 18;

// Font glyphs: 4 fonts x 224 characters (0x20-0xFF), and the text colours.
constexpr uint32_t ImageGlyphFirst = 0x5A1E;
constexpr uint32_t ImageGlyphLast = 0x5D9D;
constexpr uint32_t ImageGlyphsPerFont = 224;
constexpr uint32_t ImageFontCount = 4;
constexpr uint32_t ImageTextColours = 0x5E3B;  // 14 text colours x 4 bytes
constexpr uint32_t ImageTextColourCount = 14;

// Landscape height brushes (plain bytes, heights) for new maps.
constexpr uint32_t ImageLandBrushFirst = 0x70B8;
constexpr uint32_t ImageLandBrushCount = 4;

// The mark of a completed scenario in the scenario list.
constexpr uint32_t ImageScenarioCompleted = 38337;

// The start-up screens: the logo sequences, their palettes and the closing
// picture (six tiles of 220 x 240 making a 660 x 480 picture).
constexpr uint32_t ImageIntroLogoEmblem = 38345;
constexpr uint32_t ImageIntroLogoNameLeft = 38346;
constexpr uint32_t ImageIntroLogoNameRight = 38347;
constexpr uint32_t ImageIntroLogoLineLeft = 38348;
constexpr uint32_t ImageIntroLogoLineRight = 38349;
constexpr uint32_t ImageIntroPaletteLogo = 38350;
constexpr uint32_t ImageIntroBannerFirst = 38351;  // 3 parts, 220 wide
constexpr uint32_t ImageIntroBannerCount = 3;
constexpr uint32_t ImageIntroPaletteBanner = 38354;
constexpr uint32_t ImageIntroRideLeft = 38355;
constexpr uint32_t ImageIntroRideRight = 38356;
constexpr uint32_t ImageIntroPaletteRides = 38357;
constexpr uint32_t ImageIntroPictureFirst = 38358;  // 6 tiles, rows of 3
constexpr uint32_t ImageIntroPictureCount = 6;
constexpr uint32_t ImageIntroPictureTileWidth = 220;
constexpr uint32_t ImageIntroPictureTileHeight = 240;
constexpr uint32_t ImageIntroPalettePicture = 38364;

// Person animation images: every set's animations, laid out from the guest
// walk in the order of the person animation table (facing + 4 x frame).
constexpr uint32_t ImagePersonFirst = 0x6393;
constexpr uint32_t ImagePersonCount = 956;
