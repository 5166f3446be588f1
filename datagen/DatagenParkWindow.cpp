// The park window's pictures and the news subject icons: tab icons with
// their frames (an entrance gate whose flag waves, a bar chart growing, a
// swinging price tag, a statistics sheet filling its pie, a trophy with a
// travelling glint, a rosette), the open and close switches as green and red
// lamps, the sound view's loudspeaker, the award badges and the news
// ticker's subject buttons.
#include "datagen/DatagenCanvas.h"
#include "datagen/DatagenImageSet.h"
#include "render/ImageIds.h"
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {
uint8_t C(int ramp, int shade) { return DatagenRampShade(ramp, shade); }
enum Ramp { Grey = 0, LightBrown = 1, Brown = 2, Green = 5, LightBlue = 7, Blue = 8, DarkBlue = 9, Purple = 10,
            Pink = 11, Red = 12, Orange = 14, Yellow = 15, DarkGrey = 17 };
constexpr double Pi = 3.14159265358979;

// Tab icons are 25 x 21, placed clear of the 31 x 27 tab's edges.
constexpr int IconW = 25, IconH = 21;
constexpr int16_t IconX = 3, IconY = 4;

// A park entrance: two booths under an arch with a flag that waves by frame.
void GateIcon(ImageSet& set, uint32_t image, int frame) {
    DatagenCanvas c(IconW, IconH);
    c.Fill(2, 8, 7, 20, C(LightBrown, 8));
    c.Fill(17, 8, 22, 20, C(LightBrown, 8));
    c.Fill(2, 8, 2, 20, C(Brown, 4));
    c.Fill(17, 8, 17, 20, C(Brown, 4));
    c.Fill(4, 12, 5, 14, C(DarkBlue, 3));
    c.Fill(19, 12, 20, 14, C(DarkBlue, 3));
    c.Fill(1, 5, 23, 8, C(Red, 7));
    c.Line(1, 8, 23, 8, C(Red, 4));
    c.Fill(12, 0, 12, 5, C(Grey, 2));
    const int wave = frame == 0 ? 0 : frame == 1 ? 1 : -1;
    for (int x = 0; x < 6; x++) {
        const int y = x % 3 == 1 ? wave : 0;
        c.Fill(13 + x, y, 13 + x, y + 2, C(Yellow, 8));
    }
    c.EmitWhole(set, image, IconX, IconY);
}

// Bars that rise one after another.
void GraphIcon(ImageSet& set, uint32_t image, int frame) {
    DatagenCanvas c(IconW, IconH);
    // The left is kept clear for the faces or the guest drawn over it.
    c.Line(8, 20, 24, 20, C(Grey, 1));
    c.Line(8, 6, 8, 20, C(Grey, 1));
    static const int Heights[5] = {5, 8, 6, 10, 12};
    const uint8_t colours[5] = {C(Red, 7), C(Orange, 7), C(Yellow, 8), C(Green, 7), C(Blue, 7)};
    for (int b = 0; b < 5; b++) {
        const int grow = std::clamp(frame + 1 - b, 0, 3);
        const int h = Heights[b] * (grow + 1) / 4;
        if (h > 0) c.Fill(10 + b * 3, 19 - h, 11 + b * 3, 19, colours[b]);
    }
    c.EmitWhole(set, image, IconX, IconY);
}

// A price tag on a string, swinging to and fro.
void PriceIcon(ImageSet& set, uint32_t image, int frame) {
    DatagenCanvas c(IconW, IconH);
    const double a = 0.35 * std::sin(frame * 2 * Pi / 8);
    const double sa = std::sin(a), ca = std::cos(a);
    auto at = [&](double x, double y, int& ox, int& oy) {  // (x, y) below the pin, turned by a
        ox = static_cast<int>(std::lround(12 + x * ca - y * sa));
        oy = static_cast<int>(std::lround(1 + x * sa + y * ca));
    };
    c.Disc(12, 1, 1, C(Grey, 3));
    for (double y = 4; y <= 19; y += 0.5)
        for (double x = -6; x <= 6; x += 0.5) {
            if (y < 9 && std::abs(x) > (y - 4) * 6 / 5) continue;
            int ox, oy;
            at(x, y, ox, oy);
            const bool edge = std::abs(x) > 5.4 || y > 18.4 || (y < 9 && std::abs(x) > (y - 4) * 6 / 5 - 0.6);
            c.Put(ox, oy, edge ? C(Orange, 4) : C(Yellow, 9));
        }
    int sx, sy, hx, hy;
    at(0, 6, hx, hy);
    at(0, 0, sx, sy);
    c.Line(sx, sy, hx, hy, C(Grey, 2));
    c.Disc(hx, hy, 0, C(Grey, 1));
    // A pound-like mark on the tag: a bar and a stroke.
    for (double y = 10; y <= 16; y += 0.5) {
        int ox, oy;
        at(0, y, ox, oy);
        c.Put(ox, oy, C(Green, 3));
    }
    for (double x = -2.5; x <= 2.5; x += 0.5) {
        int ox, oy;
        at(x, 13, ox, oy);
        c.Put(ox, oy, C(Green, 3));
    }
    c.EmitWhole(set, image, IconX, IconY);
}

// A sheet of figures with a pie chart whose slice grows.
void StatisticsIcon(ImageSet& set, uint32_t image, int frame) {
    DatagenCanvas c(IconW, IconH);
    c.Fill(3, 0, 21, 20, C(Grey, 11));
    c.Line(3, 0, 21, 0, C(Grey, 4));
    c.Line(3, 20, 21, 20, C(Grey, 4));
    c.Line(3, 0, 3, 20, C(Grey, 4));
    c.Line(21, 0, 21, 20, C(Grey, 4));
    for (int row = 0; row < 4; row++) c.Line(5, 3 + row * 2, 11, 3 + row * 2, C(DarkGrey, 3));
    const double slice = (frame + 1) * 2 * Pi / 8;
    for (int y = -5; y <= 5; y++)
        for (int x = -5; x <= 5; x++) {
            if (x * x + y * y > 26) continue;
            double a = std::atan2(static_cast<double>(x), static_cast<double>(-y));
            if (a < 0) a += 2 * Pi;
            c.Put(14 + x, 13 + y, a <= slice ? C(Red, 7) : C(Blue, 7));
        }
    c.EmitWhole(set, image, IconX, IconY);
}

// A trophy cup; a glint runs across it and off again.
void ObjectiveIcon(ImageSet& set, uint32_t image, int frame) {
    DatagenCanvas c(IconW, IconH);
    const uint8_t gold = C(Yellow, 8), dark = C(Orange, 5);
    for (int y = 1; y <= 10; y++) {
        const int half = 7 - (y > 5 ? (y - 5) : 0);
        c.Fill(12 - half, y, 12 + half, y, gold);
        c.Put(12 + half, y, dark);
    }
    c.Ring(4, 5, 3, dark);
    c.Ring(20, 5, 3, dark);
    c.Fill(11, 11, 13, 15, gold);
    c.Fill(7, 16, 17, 18, C(Brown, 5));
    c.Line(7, 18, 17, 18, C(Brown, 3));
    const int g = frame - 3;  // the glint's diagonal
    for (int y = 1; y <= 10; y++) {
        const int x = 5 + g + (10 - y) / 2;
        if (x >= 6 && x <= 18) c.Put(x, y, C(Yellow, 11));
    }
    c.EmitWhole(set, image, IconX, IconY);
}

// A rosette: a ring of petals round a disc and two ribbon tails.
void Rosette(DatagenCanvas& c, int cx, int cy, int r, uint8_t petal, uint8_t centre, uint8_t ribbon) {
    c.Fill(cx - r / 2 - 1, cy + r / 2, cx - r / 2 + 1, cy + r + r / 2 + 1, ribbon);
    c.Fill(cx + r / 2 - 1, cy + r / 2, cx + r / 2 + 1, cy + r + r / 2 + 1, ribbon);
    for (int k = 0; k < 8; k++) {
        const double a = k * Pi / 4;
        c.Disc(cx + static_cast<int>(std::lround(r * 0.7 * std::cos(a))),
               cy + static_cast<int>(std::lround(r * 0.7 * std::sin(a))), r / 3, petal);
    }
    c.Disc(cx, cy, r * 2 / 3, centre);
}

void AwardsTabIcon(ImageSet& set) {
    DatagenCanvas c(IconW, IconH);
    Rosette(c, 12, 7, 7, C(Blue, 7), C(Yellow, 8), C(Red, 7));
    c.EmitWhole(set, ImageTabIconAwards, IconX, IconY);
}

// Award badges, 30 x 30: a rosette, blue for praise and brown for shame,
// with the award's emblem in its middle.
void AwardBadge(ImageSet& set, uint32_t type) {
    DatagenCanvas c(30, 30);
    const bool shame = type == 0 || type == 5;
    Rosette(c, 15, 11, 11, shame ? C(Brown, 5) : C(Blue, 7), shame ? C(Grey, 8) : C(Yellow, 9),
            shame ? C(DarkGrey, 4) : C(Red, 7));
    const uint8_t ink = C(Grey, 1);
    switch (type) {
    case 0:  // most untidy: scattered litter
        c.Fill(11, 8, 13, 9, C(LightBrown, 6));
        c.Fill(16, 12, 18, 13, C(Red, 8));
        c.Fill(12, 14, 13, 15, ink);
        c.Put(18, 8, ink);
        break;
    case 1:  // tidiest: a litter bin
        c.Fill(12, 7, 18, 8, C(Green, 4));
        c.Fill(13, 9, 17, 15, C(Green, 6));
        c.Line(15, 10, 15, 14, C(Green, 3));
        break;
    case 2:  // best coasters: a coaster hill
        for (int x = 9; x <= 21; x++) {
            const int y = 15 - static_cast<int>(std::lround(7 * std::sin((x - 9) * Pi / 12)));
            c.Fill(x, y, x, y + 1, C(Red, 7));
            if (x % 3 == 0) c.Line(x, y + 2, x, 16, ink);
        }
        break;
    case 3:  // best value: a gold coin
    case 5:  // worst value: a cracked coin
        c.Disc(15, 11, 5, type == 3 ? C(Orange, 8) : C(Grey, 6));
        c.Ring(15, 11, 5, type == 3 ? C(Orange, 4) : C(Grey, 3));
        c.Line(15, 8, 15, 14, type == 3 ? C(Orange, 4) : C(Grey, 3));
        if (type == 5) c.Line(11, 7, 19, 15, ink);
        break;
    case 4:  // most beautiful: a flower
        for (int k = 0; k < 5; k++) {
            const double a = k * 2 * Pi / 5;
            c.Disc(15 + static_cast<int>(std::lround(3 * std::cos(a))), 10 + static_cast<int>(std::lround(3 * std::sin(a))),
                   2, C(Pink, 8));
        }
        c.Disc(15, 10, 1, C(Yellow, 10));
        c.Line(15, 13, 15, 16, C(Green, 5));
        break;
    default:  // safest: a white cross on a shield
        c.Fill(10, 6, 20, 12, C(Green, 6));
        for (int y = 13; y <= 16; y++) c.Fill(10 + (y - 12) * 5 / 4, y, 20 - (y - 12) * 5 / 4, y, C(Green, 6));
        c.Fill(14, 7, 16, 14, C(Grey, 11));
        c.Fill(12, 9, 18, 11, C(Grey, 11));
        break;
    }
    c.EmitWhole(set, ImageAwardFirst + type, 0, 0);
}

// The open and close switches: a lamp in a dark bezel, lit or dim; the
// pressed one sits a pixel lower and to the right.
void Lamp(ImageSet& set, uint32_t image, int ramp, bool lit) {
    for (int pressed = 0; pressed < 2; pressed++) {
        DatagenCanvas c(14, 14);
        const int m = 6 + pressed;
        c.Disc(m, m, 5, C(DarkGrey, 2));
        c.Disc(m, m, 4, C(ramp, lit ? 9 : 3));
        if (lit) c.Fill(m - 2, m - 2, m - 1, m - 1, C(ramp, 11));
        c.EmitWhole(set, image + static_cast<uint32_t>(pressed), 1, 1);
    }
}

// A loudspeaker with its sound coming out.
void SoundViewMark(ImageSet& set) {
    DatagenCanvas c(12, 11);
    c.Fill(0, 3, 2, 7, C(Grey, 1));
    for (int x = 3; x <= 6; x++) c.Line(x, 3 - (x - 3), x, 7 + (x - 3), C(Grey, 1));
    c.Line(8, 3, 8, 7, C(Grey, 2));
    c.Line(10, 1, 10, 9, C(Grey, 2));
    c.EmitWhole(set, ImageSoundView, 0, 0);
}

// News subject buttons: a 22 x 22 picture inside the 24 x 24 button.
void NewsIcon(ImageSet& set, uint32_t image, int kind) {
    DatagenCanvas c(22, 22);
    switch (kind) {
    case 0:  // a ride: a Ferris wheel
        c.Ring(11, 9, 7, C(Grey, 3));
        c.Line(4, 9, 18, 9, C(Grey, 3));
        c.Line(11, 2, 11, 16, C(Grey, 3));
        for (int k = 0; k < 6; k++) {
            const double a = k * Pi / 3;
            c.Fill(11 + static_cast<int>(std::lround(7 * std::cos(a))) - 1, 9 + static_cast<int>(std::lround(7 * std::sin(a))),
                   11 + static_cast<int>(std::lround(7 * std::cos(a))) + 1, 10 + static_cast<int>(std::lround(7 * std::sin(a))),
                   C(Red, 7));
        }
        c.Line(11, 9, 7, 20, C(Grey, 2));
        c.Line(11, 9, 15, 20, C(Grey, 2));
        break;
    case 1:  // money: a pile of gold coins
        for (int coin = 0; coin < 4; coin++) {
            const int y = 17 - coin * 3;
            c.Fill(5, y - 2, 16, y, C(Orange, 8));
            c.Line(5, y, 16, y, C(Orange, 4));
        }
        c.Disc(16, 16, 3, C(Yellow, 9));
        c.Ring(16, 16, 3, C(Orange, 4));
        break;
    case 2:  // research into a ride: a flask with a small coaster hill
    case 3:  // other research: a flask bubbling
        c.Fill(9, 2, 12, 8, C(LightBlue, 10));
        for (int y = 9; y <= 18; y++) {
            const int half = 2 + (y - 9) * 5 / 9;
            c.Fill(11 - half, y, 10 + half, y, y > 12 ? C(kind == 2 ? Purple : Green, 7) : C(LightBlue, 10));
        }
        c.Line(8, 2, 13, 2, C(Grey, 3));
        c.Line(4, 18, 17, 18, C(Grey, 3));
        if (kind == 2) {
            for (int x = 6; x <= 15; x++) c.Put(x, 15 - static_cast<int>(std::lround(2 * std::sin((x - 6) * Pi / 9))), C(Red, 8));
        } else {
            c.Disc(8, 15, 1, C(Grey, 11));
            c.Disc(13, 14, 1, C(Grey, 11));
            c.Put(11, 6, C(Grey, 11));
        }
        break;
    case 4:  // guests: three heads and shoulders
        for (int k = 0; k < 3; k++) {
            const int x = 5 + k * 6, y = k == 1 ? 4 : 7;
            const uint8_t shirt = k == 0 ? C(Red, 7) : k == 1 ? C(Blue, 7) : C(Green, 7);
            c.Disc(x, y + 2, 2, C(Orange, 9));
            c.Fill(x - 3, y + 6, x + 3, 19, shirt);
        }
        break;
    default:  // an award: a rosette
        Rosette(c, 11, 8, 7, C(Blue, 7), C(Yellow, 9), C(Red, 7));
        break;
    }
    c.EmitWhole(set, image, 1, 1);
}
}  // namespace

void DatagenParkWindowImagesSet(ImageSet& set) {
    for (uint32_t f = 0; f <= ImageTabIconViewFrames; f++) GateIcon(set, ImageTabIconView + f, (int)f);
    for (uint32_t f = 0; f < ImageTabIconGraphFrames; f++) GraphIcon(set, ImageTabIconGraph + f, (int)f);
    for (uint32_t f = 0; f < ImageTabIconPriceFrames; f++) PriceIcon(set, ImageTabIconPrice + f, (int)f);
    for (uint32_t f = 0; f < ImageTabIconStatisticsFrames; f++)
        StatisticsIcon(set, ImageTabIconStatistics + f, (int)f);
    for (uint32_t f = 0; f < ImageTabIconObjectiveFrames; f++) ObjectiveIcon(set, ImageTabIconObjective + f, (int)f);
    AwardsTabIcon(set);
    for (uint32_t type = 0; type < ImageAwardCount; type++) AwardBadge(set, type);
    Lamp(set, ImageParkOpenLit, Green, true);
    Lamp(set, ImageParkOpenDim, Green, false);
    Lamp(set, ImageParkCloseLit, Red, true);
    Lamp(set, ImageParkCloseDim, Red, false);
    SoundViewMark(set);
    NewsIcon(set, ImageNewsRide, 0);
    NewsIcon(set, ImageNewsMoney, 1);
    NewsIcon(set, ImageNewsResearchRide, 2);
    NewsIcon(set, ImageNewsResearchOther, 3);
    NewsIcon(set, ImageNewsGuests, 4);
    NewsIcon(set, ImageNewsAward, 5);
}
