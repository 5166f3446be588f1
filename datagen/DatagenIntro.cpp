// The start-up screens' pictures: the publisher's logo, a "presents" banner,
// two ride drawings and the closing title picture, drawn with the stand-in
// glyphs and simple shapes in the game palette's ramps. Integer maths only,
// so every run gives the same bytes.
#include "datagen/DatagenImageSet.h"
#include <cstring>

namespace {

struct Canvas {
    int width;
    int height;
    Bytes pixels;  // 0 = transparent
    Canvas(int w, int h, uint8_t fill = 0) : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}
    void Set(int x, int y, uint8_t colour)
    {
        if (x >= 0 && x < width && y >= 0 && y < height)
            pixels[static_cast<size_t>(y) * width + x] = colour;
    }
    void Rect(int x0, int y0, int x1, int y1, uint8_t colour)
    {
        for (int y = y0; y < y1; y++)
            for (int x = x0; x < x1; x++)
                Set(x, y, colour);
    }
    // A part of the canvas as its own picture.
    Bytes Cut(int x0, int y0, int w, int h) const
    {
        Bytes out(static_cast<size_t>(w) * h);
        for (int y = 0; y < h; y++)
            memcpy(&out[static_cast<size_t>(y) * w], &pixels[static_cast<size_t>(y0 + y) * width + x0], w);
        return out;
    }
};

uint8_t Shade(int ramp, int shade) { return DatagenRampShade(ramp, shade); }

enum Ramp { Grey = 0, Brown = 2, Grass = 4, LightBlue = 7, Blue = 8, DarkBlue = 9, Red = 12, Orange = 14,
            Yellow = 15 };

void Disc(Canvas& c, int cx, int cy, int r, uint8_t colour)
{
    for (int y = -r; y <= r; y++)
        for (int x = -r; x <= r; x++)
            if (x * x + y * y <= r * r)
                c.Set(cx + x, cy + y, colour);
}

void Ring(Canvas& c, int cx, int cy, int r, int thickness, uint8_t colour)
{
    int inner = (r - thickness) * (r - thickness);
    for (int y = -r; y <= r; y++)
        for (int x = -r; x <= r; x++) {
            int d = x * x + y * y;
            if (d <= r * r && d > inner)
                c.Set(cx + x, cy + y, colour);
        }
}

void Line(Canvas& c, int x0, int y0, int x1, int y1, uint8_t colour)
{
    int dx = x1 > x0 ? x1 - x0 : x0 - x1, dy = y1 > y0 ? y1 - y0 : y0 - y1;
    int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int error = dx - dy;
    for (;;) {
        c.Set(x0, y0, colour);
        c.Set(x0 + 1, y0, colour);
        if (x0 == x1 && y0 == y1)
            break;
        int e2 = 2 * error;
        if (e2 > -dy) {
            error -= dy;
            x0 += sx;
        }
        if (e2 < dx) {
            error += dx;
            y0 += sy;
        }
    }
}

// Letters of the default font, each pixel a scale x scale block.
int TextWidth(const char* text, int scale)
{
    int width = 0;
    for (const char* p = text; *p; p++)
        width += (DatagenGlyphBuild(1, static_cast<uint8_t>(*p)).width + 1) * scale;
    return width - scale;
}

void Text(Canvas& c, const char* text, int x, int y, int scale, uint8_t body, uint8_t shadow)
{
    for (const char* p = text; *p; p++) {
        DatagenGlyph g = DatagenGlyphBuild(1, static_cast<uint8_t>(*p));
        for (int gy = 0; gy < g.height; gy++)
            for (int gx = 0; gx < g.width; gx++) {
                uint8_t v = g.pixels[static_cast<size_t>(gy) * g.width + gx];
                if (v != 0)
                    c.Rect(x + gx * scale, y + gy * scale, x + (gx + 1) * scale, y + (gy + 1) * scale,
                           v == 1 ? body : shadow);
            }
        x += (g.width + 1) * scale;
    }
}

void TextCentred(Canvas& c, const char* text, int y, int scale, uint8_t body, uint8_t shadow)
{
    Text(c, text, (c.width - TextWidth(text, scale)) / 2, y, scale, body, shadow);
}

// Eight spoke directions, x and y in 256ths.
const int Spokes[8][2] = {{256, 0}, {181, 181}, {0, 256}, {-181, 181}, {-256, 0}, {-181, -181}, {0, -256},
                          {181, -181}};

void FerrisWheel(Canvas& c, int cx, int cy, int r, int groundY)
{
    Line(c, cx, cy, cx - r * 2 / 3, groundY, Shade(Grey, 4));
    Line(c, cx, cy, cx + r * 2 / 3, groundY, Shade(Grey, 4));
    Ring(c, cx, cy, r, 3, Shade(Red, 7));
    for (const auto& s : Spokes)
        Line(c, cx, cy, cx + s[0] * r / 256, cy + s[1] * r / 256, Shade(Grey, 9));
    for (int i = 0; i < 8; i++) {
        int x = cx + Spokes[i][0] * r / 256, y = cy + Spokes[i][1] * r / 256;
        c.Rect(x - 5, y, x + 5, y + 8, Shade(i % 2 ? Yellow : Blue, 8));
    }
    Disc(c, cx, cy, 4, Shade(Grey, 2));
}

// A coaster track of parabolic hills with supports down to the ground.
void Coaster(Canvas& c, int x0, int x1, int groundY, int baseY, int hillWidth, int hillHeight)
{
    int previous = -1;
    for (int x = x0; x < x1; x++) {
        int t = (x - x0) % hillWidth;
        int hill = 4 * hillHeight * t * (hillWidth - t) / (hillWidth * hillWidth);
        int y = baseY - hill;
        if ((x - x0) % 14 == 0)
            for (int sy = y + 3; sy < groundY; sy++)
                c.Set(x, sy, Shade(Brown, 6));
        int from = previous < 0 ? y : previous;
        for (int sy = from < y ? from : y; sy <= (from < y ? y : from); sy++) {
            c.Set(x, sy, Shade(Grey, 10));
            c.Set(x, sy + 1, Shade(Red, 6));
            c.Set(x, sy + 2, Shade(Red, 4));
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

void RleCanvasSet(ImageSet& set, uint32_t image, const Canvas& c, int x0, int w)
{
    Bytes part = c.Cut(x0, 0, w, c.height);
    ImageRleSet(set, image, w, c.height, 0, 0, part.data());
}

}  // namespace

void DatagenIntroImagesSet(ImageSet& set)
{
    // The intro palettes are the game palette: every picture is drawn in its ramps.
    for (uint32_t image : {ImageIntroPaletteLogo, ImageIntroPaletteBanner, ImageIntroPaletteRides,
                           ImageIntroPalettePicture})
        PaletteCopySet(set, image);

    // The publisher's emblem: a sun disc with a great K.
    Canvas emblem(168, 120);
    Disc(emblem, 84, 60, 58, Shade(Orange, 3));
    Disc(emblem, 84, 60, 54, Shade(Orange, 8));
    Ring(emblem, 84, 60, 44, 2, Shade(Yellow, 10));
    Text(emblem, "K", 84 - TextWidth("K", 7) / 2, 60 - 28, 7, Shade(Yellow, 11), Shade(Red, 3));
    RleCanvasSet(set, ImageIntroLogoEmblem, emblem, 0, emblem.width);
    // Its name and line, each in two halves.
    Canvas name(276, 100);
    TextCentred(name, "KESTRANE", 34, 4, Shade(Orange, 9), Shade(Red, 2));
    RleCanvasSet(set, ImageIntroLogoNameLeft, name, 0, 138);
    RleCanvasSet(set, ImageIntroLogoNameRight, name, 138, 138);
    Canvas line(280, 40);
    TextCentred(line, "SOFTWARE", 8, 3, Shade(Grey, 10), Shade(Grey, 2));
    RleCanvasSet(set, ImageIntroLogoLineLeft, line, 0, 140);
    RleCanvasSet(set, ImageIntroLogoLineRight, line, 140, 140);

    // A ribbon banner in three parts.
    Canvas banner(660, 116);
    banner.Rect(0, 20, 660, 96, Shade(Red, 5));
    banner.Rect(0, 24, 660, 92, Shade(Red, 8));
    TextCentred(banner, "PRESENTS", 34, 6, Shade(Yellow, 10), Shade(Red, 2));
    for (uint32_t i = 0; i < ImageIntroBannerCount; i++)
        RleCanvasSet(set, ImageIntroBannerFirst + i, banner, static_cast<int>(i) * 220, 220);

    // Two rides.
    Canvas coaster(250, 116);
    coaster.Rect(0, 108, 250, 116, Shade(Grass, 6));
    Coaster(coaster, 0, 250, 108, 96, 125, 80);
    ImageRleSet(set, ImageIntroRideLeft, coaster.width, coaster.height, 0, 0, coaster.pixels.data());
    Canvas wheel(250, 116);
    wheel.Rect(0, 108, 250, 116, Shade(Grass, 6));
    FerrisWheel(wheel, 125, 54, 48, 108);
    ImageRleSet(set, ImageIntroRideRight, wheel.width, wheel.height, 0, 0, wheel.pixels.data());

    // The closing picture: the game's name over a park at dusk.
    const int tileW = static_cast<int>(ImageIntroPictureTileWidth), tileH = static_cast<int>(ImageIntroPictureTileHeight);
    Canvas picture(tileW * 3, tileH * 2);
    for (int y = 0; y < 300; y++)
        picture.Rect(0, y, picture.width, y + 1, Shade(y < 100 ? DarkBlue : y < 200 ? Blue : LightBlue, 3 + y * 8 / 300));
    Disc(picture, 520, 250, 40, Shade(Yellow, 10));
    for (int x = 0; x < picture.width; x++) {
        int t = x % 330;
        int top = 300 - 40 * t * (330 - t) / (165 * 165);
        picture.Rect(x, top, x + 1, picture.height, Shade(Grass, 4 + (x / 330)));
    }
    FerrisWheel(picture, 150, 250, 80, 340);
    Coaster(picture, 260, 660, 330, 320, 100, 70);
    TextCentred(picture, "QUORVANE", 60, 10, Shade(Yellow, 10), Shade(Brown, 1));
    for (uint32_t i = 0; i < ImageIntroPictureCount; i++) {
        int column = static_cast<int>(i % 3), row = static_cast<int>(i / 3);
        Bytes tile(static_cast<size_t>(tileW) * tileH);
        for (int y = 0; y < tileH; y++)
            memcpy(&tile[static_cast<size_t>(y) * tileW],
                   &picture.pixels[static_cast<size_t>(row * tileH + y) * picture.width + column * tileW], tileW);
        // Opaque: copied whole over the screen's fill.
        ImagePlainSet(set, ImageIntroPictureFirst + i, tileW, tileH, 0, 0, tile);
    }
}
