// The stand-in image files: every one of the 38365 entries valid; the
// images with roles in the game drawn for those roles, the rest a small marker.
#include "datagen/Datagen.h"
#include "datagen/DatagenImageSet.h"
#include "render/ColourRemap.h"
#include "render/ImageData.h"
#include <cstring>

// Writes little-endian, low byte first, so 0x1234 goes out as 34 12.
void BytesPut16(Bytes& out, uint16_t value)
{
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

// Writes the low half before the high half, so 0x12345678 goes out as 78 56 34 12.
void BytesPut32(Bytes& out, uint32_t value)
{
    BytesPut16(out, static_cast<uint16_t>(value));
    BytesPut16(out, static_cast<uint16_t>(value >> 16));
}

// The offset is the pixel file's size before the append, so offsets rise in call order. Empty data
// adds nothing and returns the current end.
uint32_t ImageDataAdd(ImageSet& set, const Bytes& data)
{
    uint32_t offset = static_cast<uint32_t>(set.pixels.size());
    set.pixels.insert(set.pixels.end(), data.begin(), data.end());
    return offset;
}

void ImagePlainSet(ImageSet& set, uint32_t image, int width, int height, int16_t xOffset, uint16_t flags,
                          const Bytes& data)
{
    // Fills the whole entry. yOffset and halfSizeImage are zero, and width and height are
    // truncated to 16 bits.
    set.entries[image] = {ImageDataAdd(set, data), static_cast<uint16_t>(width), static_cast<uint16_t>(height),
                          xOffset, 0, flags, 0};
}

// Row-run data: runs of non-zero pixels, at most 127 long.
Bytes RleEncode(int width, int height, const uint8_t* pixels)
{
    // rows holds one 16-bit offset per row and runs holds the row data. The runs are appended
    // after rows at the end, so each offset counts from the buffer's start, and height * 2 skips
    // the offset table itself.
    Bytes rows;
    Bytes runs;
    for (int y = 0; y < height; y++) {
        // Taken before this row's runs are added, so it points at the row's first run header.
        BytesPut16(rows, static_cast<uint16_t>(height * 2 + runs.size()));
        const uint8_t* row = pixels + y * width;
        size_t lastHeader = SIZE_MAX;
        for (int x = 0; x < width;) {
            if (row[x] == 0) {
                x++;
                continue;
            }
            int start = x;
            // The cap of 127 keeps the length byte's top bit free for the last-run mark. A longer
            // stretch continues as a new run: 200 pixels become a run of 127, then a run of 73
            // starting at x 127.
            while (x < width && row[x] != 0 && x - start < 127)
                x++;
            lastHeader = runs.size();
            // Each run is a length byte, a start-x byte and then its pixels. For example, the row
            // 0,5,5,0 encodes as 82 01 05 05 once the last-run mark is set.
            runs.push_back(static_cast<uint8_t>(x - start));
            runs.push_back(static_cast<uint8_t>(start));
            runs.insert(runs.end(), row + start, row + x);
        }
        // A fully transparent row still needs a terminator, so it gets a zero-length run already
        // marked last.
        if (lastHeader == SIZE_MAX) {
            runs.push_back(0x80);
            runs.push_back(0);
        } else {
            runs[lastHeader] |= 0x80;
        }
    }
    rows.insert(rows.end(), runs.begin(), runs.end());
    return rows;
}

void ImageRleSet(ImageSet& set, uint32_t image, int width, int height, int16_t xOffset, int16_t yOffset,
                        const uint8_t* pixels)
{
    set.entries[image] = {ImageDataAdd(set, RleEncode(width, height, pixels)), static_cast<uint16_t>(width),
                          static_cast<uint16_t>(height), xOffset, yOffset, ImageFlagRle, 0};
}

// The marker every image without a drawn role shows: a small grey diamond.
static void PlaceholdersSet(ImageSet& set)
{
    const int w = 16, h = 8;
    uint8_t pixels[w * h] = {};
    for (int y = 0; y < h; y++) {
        // half goes 1..4 down the top half and 4..1 down the bottom half, and each row fills
        // 4*half pixels around the middle. Row 0 covers columns 6-9, while rows 3 and 4 cover all
        // 16.
        int half = y < h / 2 ? y + 1 : h - y;
        for (int x = w / 2 - half * 2; x < w / 2 + half * 2; x++)
            pixels[y * w + x] = DatagenRampShade(0, y < h / 2 ? 7 : 5);
    }
    // The offsets -8,-8 centre the diamond horizontally and put its bottom edge on the anchor.
    ImageEntry marker{ImageDataAdd(set, RleEncode(w, h, pixels)), w, h, -w / 2, -h, ImageFlagRle, 0};
    // ImageSetIsPlaceholder compares data offsets. Every entry copied from the marker shares this
    // offset, and any later set stores new data at a new offset, so only untouched entries still
    // match.
    set.placeholderData = marker.data;
    for (uint32_t i = 0; i < ImageCount; i++)
        set.entries[i] = marker;
    // The run-time bitmaps: an empty transparent pixel until pointed elsewhere.
    ImageEntry empty{ImageDataAdd(set, Bytes{0}), 1, 1, 0, 0, ImageFlagTransparent, 0};
    set.entries[ImageRunTimeBitmap] = empty;
    // The sign bitmaps, 64 wide, stand centred on their tile, low enough
    // that a gate's sign shows over no ground past the tile in front of it.
    ImageEntry sign = empty;
    // The sign entries share the empty pixel's data and differ from it only in their anchor.
    sign.xOffset = -32;
    sign.yOffset = 18;
    for (uint32_t i = 0; i < ImageSignCount; i++)
        set.entries[ImageSignFirst + i] = sign;
}

static void PalettesSet(ImageSet& set)
{
    Bytes game;
    for (uint32_t i = ImageGamePaletteFirst; i < ImageGamePaletteFirst + ImageGamePaletteCount; i++) {
        uint8_t bgr[3];
        DatagenPaletteColour(i, bgr);
        game.insert(game.end(), bgr, bgr + 3);
    }
    // Width is the colour count and xOffset holds the first palette index the BGR triples belong
    // to.
    ImagePlainSet(set, ImageGamePalette, ImageGamePaletteCount, 1, ImageGamePaletteFirst, 0, game);
    // Cycle sets by weather variant: each gloomier variant is darker.
    for (uint32_t v = 0; v < ImageCycleVariantCount; v++) {
        // dim is in tenths: variant 0 keeps full brightness and variant 1 keeps 8/10.
        int dim = 10 - v * 2;
        Bytes a, b, c;
        for (uint32_t i = 0; i < ImageCycleSetACount; i++) {
            int wave = i < 8 ? i : 15 - i;  // 0..7..1
            // Bytes are in BGR order, as in the game palette. At wave 7 and dim 10, water is
            // 240,216,170 (blue-heavy) and fire is 20,220,250 (red-heavy).
            uint8_t water[3] = {static_cast<uint8_t>((170 + wave * 10) * dim / 10),
                                static_cast<uint8_t>((90 + wave * 18) * dim / 10),
                                static_cast<uint8_t>((30 + wave * 20) * dim / 10)};
            uint8_t fire[3] = {static_cast<uint8_t>(20 * dim / 10), static_cast<uint8_t>((80 + wave * 20) * dim / 10),
                               static_cast<uint8_t>((180 + wave * 10) * dim / 10)};
            a.insert(a.end(), water, water + 3);
            b.insert(b.end(), fire, fire + 3);
        }
        for (uint32_t i = 0; i < ImageCycleSetCCount; i++) {
            // Entry 0 is red, 1 is green and 2 is blue at 250 with the other channels at 50. Any
            // further entries are an even grey of 50.
            uint8_t light[3] = {static_cast<uint8_t>((i == 2 ? 250 : 50) * dim / 10),
                                static_cast<uint8_t>((i == 1 ? 250 : 50) * dim / 10),
                                static_cast<uint8_t>((i == 0 ? 250 : 50) * dim / 10)};
            c.insert(c.end(), light, light + 3);
        }
        ImagePlainSet(set, ImageCycleSetA + v, ImageCycleSetACount, 1, ImageCycleSetAFirst, 0, a);
        ImagePlainSet(set, ImageCycleSetB + v, ImageCycleSetBCount, 1, ImageCycleSetBFirst, 0, b);
        ImagePlainSet(set, ImageCycleSetC + v, ImageCycleSetCCount, 1, ImageCycleSetCFirst, 0, c);
    }
}

// Reverses DatagenPaletteColour's BGR bytes into red, green, blue order.
static void Rgb(int index, int rgb[3])
{
    uint8_t bgr[3];
    DatagenPaletteColour(index, bgr);
    rgb[0] = bgr[2];
    rgb[1] = bgr[1];
    rgb[2] = bgr[0];
}

// Weights red, green and blue 3:6:1, then scales 0..255 down to 0..11. White maps to 11 and black
// to 0.
static int Shade12(int index)
{
    int rgb[3];
    Rgb(index, rgb);
    int luminance = (rgb[0] * 3 + rgb[1] * 6 + rgb[2]) / 10;
    return luminance * 12 / 256;
}

// Remap tables: the remappable colours, the water blend, the selection
// colours and the translucency tints.
static void RemapTablesSet(ImageSet& set)
{
    // Each table is the identity except entries 0xF3..0xFE, which get the colour's shades 0..11,
    // so only pixels in that range change.
    for (uint32_t colour = 0; colour < ColourRemapWaterBlend; colour++) {
        Bytes table(256);
        for (int i = 0; i < 256; i++)
            table[i] = static_cast<uint8_t>(i);
        for (int s = 0; s < 12; s++)
            table[0xF3 + s] = DatagenColourShade(static_cast<int>(colour), s);
        ImagePlainSet(set, ColourRemapImages[colour], 256, 1, 0, 0, table);
    }
    // Water blend: for source values 1-255, the colour halfway between source and destination.
    Bytes blend(255 * 256);
    // Computed once and reused by the translucency tables below.
    int rgbs[256][3];
    for (int i = 0; i < 256; i++)
        Rgb(i, rgbs[i]);
    // Row s-1 holds source s against every destination d. Source 0 gets no row, which is why the
    // entry is 256 wide and 255 tall.
    for (int s = 1; s < 256; s++)
        for (int d = 0; d < 256; d++)
            blend[(s - 1) * 256 + d] = DatagenPaletteNearest((rgbs[s][0] + rgbs[d][0]) / 2, (rgbs[s][1] + rgbs[d][1]) / 2,
                                                             (rgbs[s][2] + rgbs[d][2]) / 2);
    ImagePlainSet(set, ColourRemapImages[ColourRemapWaterBlend], 256, 255, 0, 0, blend);
    // Selection and marking colours 28-38: every colour in one hue, by brightness.
    static const int SelectionRamps[ImageRemapSelectionCount] = {15, 12, 5, 8, 14, 11, 0, 7, 4, 10, 6};
    for (uint32_t k = 0; k < ImageRemapSelectionCount; k++) {
        Bytes table(256);
        // Index 0 keeps the table's initial zero. Every other index maps to the ramp shade
        // matching its luminance, so light and dark survive in one hue.
        for (int i = 1; i < 256; i++)
            table[i] = DatagenRampShade(SelectionRamps[k], Shade12(i));
        ImagePlainSet(set, ColourRemapImages[ColourRemapSelectionFirst + k], 256, 1, 0, 0, table);
    }
    // Translucency 39-53: tint (red, green, blue) mixed in by amount/16.
    // 42 is both the light gloom over the views and the see-through look:
    // a mild darkening, lighter than the deeper gloom of 43.
    static const int Tints[ImageRemapTranslucentCount][4] = {
        {0, 0, 0, 8},     {20, 20, 60, 5},   {60, 60, 60, 6},   {10, 10, 40, 4},    {20, 20, 50, 9},
        {255, 0, 0, 6},   {0, 255, 0, 6},    {0, 0, 255, 6},    {255, 255, 0, 6},   {255, 255, 255, 8},
        {255, 128, 0, 6}, {128, 0, 255, 6},  {0, 255, 255, 6},  {255, 0, 255, 6},   {0, 0, 0, 12},
    };
    for (uint32_t k = 0; k < ImageRemapTranslucentCount; k++) {
        Bytes table(256);
        const int* t = Tints[k];
        // Tables are indexed by the destination colour. The first tint {0,0,0,8} halves each
        // channel (red 200 becomes 100), and the last {0,0,0,12} keeps a quarter (200 becomes 50).
        for (int d = 0; d < 256; d++)
            table[d] = DatagenPaletteNearest((rgbs[d][0] * (16 - t[3]) + t[0] * t[3]) / 16,
                                             (rgbs[d][1] * (16 - t[3]) + t[1] * t[3]) / 16,
                                             (rgbs[d][2] * (16 - t[3]) + t[2] * t[3]) / 16);
        ImagePlainSet(set, ColourRemapImages[ColourRemapTranslucentFirst + k], 256, 1, 0, 0, table);
    }
}

static void GlyphsSet(ImageSet& set)
{
    // Codes 0x20..0xFF give 224 glyphs per font, stored at font * ImageGlyphsPerFont + (c - 0x20)
    // with no anchor offset.
    for (uint32_t font = 0; font < ImageFontCount; font++)
        for (int c = 0x20; c < 0x100; c++) {
            DatagenGlyph glyph = DatagenGlyphBuild(font, c);
            ImageRleSet(set, ImageGlyphFirst + font * ImageGlyphsPerFont + (c - 0x20), glyph.width, glyph.height, 0, 0,
                        glyph.pixels.data());
        }
    // Text colours: body, outline, and two more shades per colour.
    static const int BodyRamps[ImageTextColourCount] = {17, 0, 0, 12, 5, 15, 14, 7, 8, 11, 10, 1, 4, 16};
    Bytes colours;
    for (uint32_t n = 0; n < ImageTextColourCount; n++) {
        // Text colour 0 uses body shade 1, colour 2 uses shade 11 and the rest use 9.
        int shade = n == 0 ? 1 : n == 2 ? 11 : 9;
        colours.push_back(DatagenRampShade(BodyRamps[n], shade));
        colours.push_back(DatagenRampShade(0, 0));
        // The two extra shades step 3 and 6 down, or up when that would go too low. Shade 9 gives
        // 6 and 3, shade 1 gives 4 and 7, and shade 11 gives 8 and 5.
        colours.push_back(DatagenRampShade(BodyRamps[n], shade > 3 ? shade - 3 : shade + 3));
        colours.push_back(DatagenRampShade(BodyRamps[n], shade > 6 ? shade - 6 : shade + 6));
    }
    // Four bytes per text colour, so the width is four times ImageTextColourCount.
    ImagePlainSet(set, ImageTextColours, static_cast<int>(colours.size()), 1, 0, 0, colours);
}

// Landscape hills: domes of heights 5 up, greatest in the middle.
static void LandBrushesSet(ImageSet& set)
{
    static const int Sizes[ImageLandBrushCount][3] = {{8, 8, 3}, {12, 12, 4}, {16, 12, 5}, {24, 24, 7}};
    for (uint32_t b = 0; b < ImageLandBrushCount; b++) {
        int w = Sizes[b][0], h = Sizes[b][1], peak = Sizes[b][2];
        // rx and ry are the squared half-sizes. dx and dy are twice a pixel centre's distance from
        // the middle, so each term reaches 1024 at the edge along its own axis.
        int rx = w * w / 4, ry = h * h / 4;
        Bytes heights(static_cast<size_t>(w) * h);
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) {
                int dx = 2 * x + 1 - w, dy = 2 * y + 1 - h;
                // 1024 at the centre, 0 at the ellipse's edge.
                int inside = 1024 - (dx * dx * 256 / rx + dy * dy * 256 / ry);
                // For the 8x8 brush with peak 3, a middle pixel (dx = dy = -1) gives 16+16, so
                // inside is 992 and the height is 5 + 2976/1024 = 7. A corner (dx = dy = -7) gives
                // 784+784, so inside is negative and the height is 5. Even sizes never reach
                // inside 1024, so the middle stays below 5 + peak.
                heights[y * w + x] = static_cast<uint8_t>(5 + (inside > 0 ? peak * inside / 1024 : 0));
            }
        ImagePlainSet(set, ImageLandBrushFirst + b, w, h, 0, 0, heights);
    }
}

void DatagenImagesBuild(Bytes& index, Bytes& pixels)
{
    // The set lives in static storage and is reused across calls, so it is cleared first. Starting
    // from an empty pixel file also puts the marker at offset 0.
    static ImageSet set;
    set.pixels.clear();
    memset(set.entries, 0, sizeof(set.entries));
    // Must run first because it overwrites every entry. Each later call replaces particular
    // entries, and a later call wins for any image set twice.
    PlaceholdersSet(set);
    PalettesSet(set);
    RemapTablesSet(set);
    GlyphsSet(set);
    LandBrushesSet(set);
    DatagenIntroImagesSet(set);
    DatagenWidgetImagesSet(set);
    DatagenLandImagesSet(set);
    DatagenPathImagesSet(set);
    DatagenEntranceImagesSet(set);
    DatagenPersonImagesSet(set);

    DatagenToolbarImagesSet(set);

    DatagenWoodenCoasterImagesSet(set);
    DatagenVehicleImagesSet(set);
    DatagenStallImagesSet(set);
    DatagenSteelCoasterImagesSet(set);
    // Mine train and suspended coaster images follow the steel coaster's because they take its
    // floors and cameras; the track families follow all the other coasters.
    DatagenMineTrainImagesSet(set);
    DatagenEffectImagesSet(set);
    DatagenSuspendedCoasterImagesSet(set);
    DatagenTrackFamiliesImagesSet(set);
    DatagenGentleTrackImagesSet(set);
    DatagenFlatRideImagesSet(set);
    DatagenSmallSceneryImagesSet(set);
    DatagenWallImagesSet(set);
    DatagenLargeSceneryImagesSet(set);
    DatagenSceneryWindowImagesSet(set);
    // Each record is data as 32 bits, then width, height, xOffset, yOffset, flags and
    // halfSizeImage as 16 bits each, all little-endian. The signed offsets go out as two's
    // complement, so -8 becomes F8 FF.
    index.resize(ImageIndexFileSize);
    for (uint32_t i = 0; i < ImageCount; i++) {
        const ImageEntry& e = set.entries[i];
        uint8_t* out = index.data() + i * sizeof(ImageEntry);
        Bytes record;
        BytesPut32(record, e.data);
        BytesPut16(record, e.width);
        BytesPut16(record, e.height);
        BytesPut16(record, static_cast<uint16_t>(e.xOffset));
        BytesPut16(record, static_cast<uint16_t>(e.yOffset));
        BytesPut16(record, e.flags);
        BytesPut16(record, e.halfSizeImage);
        memcpy(out, record.data(), record.size());
    }
    // Copies the collected pixel bytes out to the caller's buffer.
    pixels = set.pixels;
}
