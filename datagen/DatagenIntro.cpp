// The start-up screens' pictures: the publisher's logo, a "presents" banner,
// two ride drawings and the closing title picture, drawn with the stand-in
// glyphs and simple shapes in the game palette's ramps. Exact maths only,
// so every run gives the same bytes.
#include "datagen/DatagenCanvas.h"
#include "datagen/DatagenImageSet.h"
#include <cstring>

namespace {

uint8_t Shade(int ramp, int shade) { return DatagenRampShade(ramp, shade); }

enum Ramp { Grey = 0, Brown = 2, Grass = 4, LightBlue = 7, Blue = 8, DarkBlue = 9, Red = 12, Orange = 14,
            Yellow = 15 };

// Letters of the default font, each pixel a scale x scale block.
int TextWidth(const char* text, int scale)
{
    int width = 0;
    for (const char* p = text; *p; p++)
        width += (DatagenGlyphBuild(1, static_cast<uint8_t>(*p)).width + 1) * scale;
    return width - scale;
}

void Text(DatagenCanvas& c, const char* text, int x, int y, int scale, uint8_t body, uint8_t shadow)
{
    for (const char* p = text; *p; p++) {
        DatagenGlyph g = DatagenGlyphBuild(1, static_cast<uint8_t>(*p));
        for (int gy = 0; gy < g.height; gy++)
            for (int gx = 0; gx < g.width; gx++) {
                uint8_t v = g.pixels[static_cast<size_t>(gy) * g.width + gx];
                if (v != 0)
                    c.Fill(x + gx * scale, y + gy * scale, x + (gx + 1) * scale - 1, y + (gy + 1) * scale - 1,
                           v == 1 ? body : shadow);
            }
        x += (g.width + 1) * scale;
    }
}

void TextCentred(DatagenCanvas& c, const char* text, int y, int scale, uint8_t body, uint8_t shadow)
{
    Text(c, text, (c.w - TextWidth(text, scale)) / 2, y, scale, body, shadow);
}

// Eight spoke directions, x and y in 256ths.
const int Spokes[8][2] = {{256, 0}, {181, 181}, {0, 256}, {-181, 181}, {-256, 0}, {-181, -181}, {0, -256},
                          {181, -181}};

void FerrisWheel(DatagenCanvas& c, int cx, int cy, int r, int groundY)
{
    c.LineBold(cx, cy, cx - r * 2 / 3, groundY, Shade(Grey, 4));
    c.LineBold(cx, cy, cx + r * 2 / 3, groundY, Shade(Grey, 4));
    c.RingExact(cx, cy, r, 3, Shade(Red, 7));
    for (const auto& s : Spokes)
        c.LineBold(cx, cy, cx + s[0] * r / 256, cy + s[1] * r / 256, Shade(Grey, 9));
    for (int i = 0; i < 8; i++) {
        int x = cx + Spokes[i][0] * r / 256, y = cy + Spokes[i][1] * r / 256;
        c.Fill(x - 5, y, x + 4, y + 7, Shade(i % 2 ? Yellow : Blue, 8));
    }
    c.DiscExact(cx, cy, 4, Shade(Grey, 2));
}

// A coaster track of parabolic hills with supports down to the ground.
void Coaster(DatagenCanvas& c, int x0, int x1, int groundY, int baseY, int hillWidth, int hillHeight)
{
    int previous = -1;
    for (int x = x0; x < x1; x++) {
        int t = (x - x0) % hillWidth;
        int hill = 4 * hillHeight * t * (hillWidth - t) / (hillWidth * hillWidth);
        int y = baseY - hill;
        if ((x - x0) % 14 == 0)
            for (int sy = y + 3; sy < groundY; sy++)
                c.Put(x, sy, Shade(Brown, 6));
        int from = previous < 0 ? y : previous;
        for (int sy = from < y ? from : y; sy <= (from < y ? y : from); sy++) {
            c.Put(x, sy, Shade(Grey, 10));
            c.Put(x, sy + 1, Shade(Red, 6));
            c.Put(x, sy + 2, Shade(Red, 4));
        }
        previous = y;
    }
}

void PaletteCopySet(ImageSet& set, uint32_t image)
{
    Bytes colours;
    for (uint32_t i = ImageGamePaletteFirst; i < ImageGamePaletteFirst + ImageGamePaletteCount; i++) {
        uint8_t bgr[3];
        DatagenPaletteColour(static_cast<int>(i), bgr);
        colours.insert(colours.end(), bgr, bgr + 3);
    }
    ImagePlainSet(set, image, ImageGamePaletteCount, 1, ImageGamePaletteFirst, 0, colours);
}

void RleCanvasSet(ImageSet& set, uint32_t image, const DatagenCanvas& c, int x0, int w)
{
    Bytes part = c.Cut(x0, 0, w, c.h);
    ImageRleSet(set, image, w, c.h, 0, 0, part.data());
}

}  // namespace

void DatagenIntroImagesSet(ImageSet& set)
{
    // The intro palettes are the game palette: every picture is drawn in its ramps.
    for (uint32_t image : {ImageIntroPaletteLogo, ImageIntroPaletteBanner, ImageIntroPaletteRides,
                           ImageIntroPalettePicture})
        PaletteCopySet(set, image);

    // The publisher's emblem: a sun disc with a great K.
    DatagenCanvas emblem(168, 120);
    emblem.DiscExact(84, 60, 58, Shade(Orange, 3));
    emblem.DiscExact(84, 60, 54, Shade(Orange, 8));
    emblem.RingExact(84, 60, 44, 2, Shade(Yellow, 10));
    Text(emblem, "K", 84 - TextWidth("K", 7) / 2, 60 - 28, 7, Shade(Yellow, 11), Shade(Red, 3));
    RleCanvasSet(set, ImageIntroLogoEmblem, emblem, 0, emblem.w);
    // Its name and line, each in two halves.
    DatagenCanvas name(276, 100);
    TextCentred(name, "KESTRANE", 34, 4, Shade(Orange, 9), Shade(Red, 2));
    RleCanvasSet(set, ImageIntroLogoNameLeft, name, 0, 138);
    RleCanvasSet(set, ImageIntroLogoNameRight, name, 138, 138);
    DatagenCanvas line(280, 40);
    TextCentred(line, "SOFTWARE", 8, 3, Shade(Grey, 10), Shade(Grey, 2));
    RleCanvasSet(set, ImageIntroLogoLineLeft, line, 0, 140);
    RleCanvasSet(set, ImageIntroLogoLineRight, line, 140, 140);

    // A ribbon banner in three parts.
    DatagenCanvas banner(660, 116);
    banner.Fill(0, 20, 659, 95, Shade(Red, 5));
    banner.Fill(0, 24, 659, 91, Shade(Red, 8));
    TextCentred(banner, "PRESENTS", 34, 6, Shade(Yellow, 10), Shade(Red, 2));
    for (uint32_t i = 0; i < ImageIntroBannerCount; i++)
        RleCanvasSet(set, ImageIntroBannerFirst + i, banner, static_cast<int>(i) * 220, 220);

    // Two rides.
    DatagenCanvas coaster(250, 116);
    coaster.Fill(0, 108, 249, 115, Shade(Grass, 6));
    Coaster(coaster, 0, 250, 108, 96, 125, 80);
    ImageRleSet(set, ImageIntroRideLeft, coaster.w, coaster.h, 0, 0, coaster.px.data());
    DatagenCanvas wheel(250, 116);
    wheel.Fill(0, 108, 249, 115, Shade(Grass, 6));
    FerrisWheel(wheel, 125, 54, 48, 108);
    ImageRleSet(set, ImageIntroRideRight, wheel.w, wheel.h, 0, 0, wheel.px.data());

    // The closing picture: the game's name over a park at dusk.
    const int tileW = static_cast<int>(ImageIntroPictureTileWidth), tileH = static_cast<int>(ImageIntroPictureTileHeight);
    DatagenCanvas picture(tileW * 3, tileH * 2);
    for (int y = 0; y < 300; y++)
        picture.Fill(0, y, picture.w - 1, y, Shade(y < 100 ? DarkBlue : y < 200 ? Blue : LightBlue, 3 + y * 8 / 300));
    picture.DiscExact(520, 250, 40, Shade(Yellow, 10));
    for (int x = 0; x < picture.w; x++) {
        int t = x % 330;
        int top = 300 - 40 * t * (330 - t) / (165 * 165);
        picture.Fill(x, top, x, picture.h - 1, Shade(Grass, 4 + (x / 330)));
    }
    FerrisWheel(picture, 150, 250, 80, 340);
    Coaster(picture, 260, 660, 330, 320, 100, 70);
    TextCentred(picture, "QUORVANE", 60, 10, Shade(Yellow, 10), Shade(Brown, 1));
    for (uint32_t i = 0; i < ImageIntroPictureCount; i++) {
        int column = static_cast<int>(i % 3), row = static_cast<int>(i / 3);
        const Bytes tile = picture.Cut(column * tileW, row * tileH, tileW, tileH);
        // Opaque: copied whole over the screen's fill.
        ImagePlainSet(set, ImageIntroPictureFirst + i, tileW, tileH, 0, 0, tile);
    }
}
