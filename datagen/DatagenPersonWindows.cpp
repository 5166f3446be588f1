// The person windows' pictures: the guests' faces (large for the needs tab,
// small for the lists) by mood, with the frames of the sick and angry faces;
// the carried items; the money, thoughts, items, orders and summary tab icons;
// the staff list's order marks, patrol mark and costumes; the tracking mark.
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

// A face's look: skin ramp, mouth curve (-3 sad to 3 glad), eyes (0 open,
// 1 half shut, 2 shut), brows slanted in anger, and an extra by frame.
struct Mood {
    int skin, mouth, eyes;
    bool angry;
    int sick;  // 0 none, 1 pale, 2 green, 3 green and heaving
};

void FaceDraw(DatagenCanvas& c, double cx, double cy, double r, const Mood& m, int frame) {
    const int skinShade = m.sick >= 2 ? 7 : 9;
    c.DiscExact(cx, cy, r, C(m.skin, skinShade - 4));
    c.DiscExact(cx, cy, r - std::max(1.0, r / 10), C(m.skin, skinShade));
    const double eyeY = cy - r * 0.25, eyeDx = r * 0.38;
    const uint8_t ink = C(DarkGrey, 1);
    for (int side = -1; side <= 1; side += 2) {
        const double ex = cx + side * eyeDx;
        if (m.eyes == 0) {
            c.DiscExact(ex, eyeY, std::max(0.6, r * 0.13), ink);
        } else {
            const int half = std::max(1, (int)std::lround(r * 0.18));
            c.Line((int)std::lround(ex) - half, (int)std::lround(eyeY), (int)std::lround(ex) + half,
                   (int)std::lround(eyeY), ink);
            if (m.eyes == 1 && r > 6) c.DiscExact(ex, eyeY + 1, 0.8, ink);
        }
        if (m.angry) {
            const int bx = (int)std::lround(ex), by = (int)std::lround(eyeY - r * 0.3);
            const int half = std::max(1, (int)std::lround(r * 0.2));
            c.Line(bx - half, by - side * (r > 6 ? 2 : 1), bx + half, by + side * (r > 6 ? 2 : 1), ink);
        }
    }
    // The mouth: a curve over the lower face, or a wave when sick.
    const double mouthY = cy + r * 0.38, half = r * 0.45;
    const int steps = std::max(8, (int)(half * 6));
    for (int i = 0; i <= steps; i++) {
        const double t = -1.0 + 2.0 * i / steps;
        double y = mouthY + m.mouth * (1 - t * t) * r * 0.09;  // glad: the middle lower
        if (m.sick >= 2) y = mouthY + std::sin((t + frame * 0.25) * Pi * 2) * r * 0.06;
        c.Put((int)std::lround(cx + t * half), (int)std::lround(y), m.angry ? C(Red, 3) : ink);
    }
    if (m.sick == 3 && r > 6) {  // heaving: the cheeks swell and fall by frame
        const double puff = 1 + (frame % 8 < 4 ? frame % 4 : 3 - frame % 4) * 0.5;
        for (int side = -1; side <= 1; side += 2) c.DiscExact(cx + side * r * 0.55, cy + r * 0.2, puff, C(Green, 5));
    }
    if (m.angry && r > 6) {  // steam rising off the head
        const int s = frame % 4;
        for (int side = -1; side <= 1; side += 2) {
            c.DiscExact(cx + side * (r * 0.7 + s * 0.5), cy - r - 1 - s * 1.2, 1.2, C(Grey, 10));
        }
    }
    if (m.eyes == 2 && r > 6) {  // very tired: a sleepy z
        c.Line((int)(cx + r * 0.6), (int)(cy - r * 0.9), (int)(cx + r * 0.95), (int)(cy - r * 0.9), C(Blue, 6));
        c.Line((int)(cx + r * 0.95), (int)(cy - r * 0.9), (int)(cx + r * 0.6), (int)(cy - r * 0.6), C(Blue, 6));
        c.Line((int)(cx + r * 0.6), (int)(cy - r * 0.6), (int)(cx + r * 0.95), (int)(cy - r * 0.6), C(Blue, 6));
    }
}

void FacePut(ImageSet& set, uint32_t large, uint32_t small, const Mood& m, int frame) {
    DatagenCanvas big(IconW, IconH);
    FaceDraw(big, 12, 11, 9.5, m, frame);
    big.EmitWhole(set, large, IconX, IconY);
    if (small) {
        DatagenCanvas s(8, 8);
        FaceDraw(s, 3.5, 3.5, 3.6, m, frame);
        s.EmitWhole(set, small, 0, 0);
    }
}

void FacesSet(ImageSet& set) {
    for (uint32_t step = 0; step < 7; step++) {
        const Mood m{Yellow, (int)step - 3, 0, false, 0};
        FacePut(set, ImageFaceLargeHappinessFirst + step, ImageFaceSmallHappinessFirst + step, m, 0);
    }
    FacePut(set, ImageFaceLargeTired, ImageFaceSmallTired, Mood{Yellow, 0, 1, false, 0}, 0);
    FacePut(set, ImageFaceLargeVeryTired, ImageFaceSmallVeryTired, Mood{Yellow, -1, 2, false, 0}, 0);
    FacePut(set, ImageFaceLargeSick, ImageFaceSmallSick, Mood{Yellow, -1, 0, false, 1}, 0);
    for (uint32_t f = 0; f < ImageFaceLargeSickerFrames; f++)
        FacePut(set, ImageFaceLargeSicker + f, f == 0 ? ImageFaceSmallSicker : 0, Mood{Green, -1, 1, false, 2}, (int)f);
    for (uint32_t f = 0; f < ImageFaceLargeVerySickFrames; f++)
        FacePut(set, ImageFaceLargeVerySick + f, f == 0 ? ImageFaceSmallVerySick : 0, Mood{Green, -2, 1, false, 3},
                (int)f);
    for (uint32_t f = 0; f < ImageFaceLargeAngryFrames; f++)
        FacePut(set, ImageFaceLargeAngry + f, f == 0 ? ImageFaceSmallAngry : 0, Mood{Red, -3, 0, true, 0}, (int)f);
}

// Items, 12 x 12, drawn in a line of text: their top a little above it.
constexpr int ItemSize = 12;
void ItemsSet(ImageSet& set) {
    for (uint32_t item = 0; item < ImageItemIconCount; item++) {
        DatagenCanvas c(ItemSize, ItemSize);
        switch (item) {
        case 0:  // balloon
            c.Line(6, 7, 5, 11, C(Grey, 4));
            c.DiscExact(6, 4, 3.6, C(Red, 8));
            c.Put(5, 2, C(Red, 11));
            break;
        case 1:  // cuddly toy: a bear
            c.DiscExact(6, 8, 3.5, C(Brown, 7));
            c.DiscExact(6, 3.5, 2.6, C(Brown, 7));
            c.DiscExact(3.5, 1.5, 1.2, C(Brown, 5));
            c.DiscExact(8.5, 1.5, 1.2, C(Brown, 5));
            c.Put(5, 3, C(DarkGrey, 1));
            c.Put(7, 3, C(DarkGrey, 1));
            break;
        case 2:  // park map: a folded sheet with a path
            c.Fill(1, 2, 10, 10, C(Green, 9));
            c.Line(4, 2, 4, 10, C(Green, 6));
            c.Line(7, 2, 7, 10, C(Green, 6));
            c.Line(1, 7, 10, 4, C(LightBrown, 4));
            break;
        case 3:  // photo: a framed picture of a hill
            c.Fill(1, 2, 10, 9, C(Grey, 11));
            c.Fill(2, 3, 9, 8, C(LightBlue, 8));
            c.Line(2, 8, 5, 5, C(Green, 5));
            c.Line(5, 5, 9, 8, C(Green, 5));
            break;
        case 4:  // umbrella
            for (int x = 0; x < 12; x++)
                for (int y = 1; y < 6; y++)
                    if ((x - 5.5) * (x - 5.5) / 30.0 + (y - 5.5) * (y - 5.5) / 20.0 <= 1) c.Put(x, y, C(Purple, 7 + (x / 3) % 2 * 2));
            c.Line(6, 5, 6, 10, C(DarkGrey, 2));
            c.Put(5, 11, C(DarkGrey, 2));
            break;
        case 5:  // drink: a cup with a straw
            c.Fill(3, 4, 8, 11, C(Red, 8));
            c.Fill(3, 4, 8, 5, C(Grey, 11));
            c.Line(6, 0, 7, 4, C(Yellow, 9));
            break;
        case 6:  // burger
            c.DiscExact(6, 4, 4, C(Orange, 8));
            c.Fill(1, 6, 10, 6, C(Green, 6));
            c.Fill(1, 7, 10, 8, C(Brown, 4));
            c.Fill(2, 9, 9, 10, C(Orange, 7));
            break;
        case 7:  // fries
            for (int x = 3; x <= 8; x += 1) c.Line(x, 1 + x % 3, x, 6, C(Yellow, 10));
            c.Fill(2, 6, 9, 11, C(Red, 7));
            break;
        case 8:  // ice cream
            c.DiscExact(6, 3.5, 3, C(Pink, 10));
            for (int y = 6; y < 12; y++) c.Fill(6 - (11 - y) / 2, y, 5 + (11 - y) / 2 + 1, y, C(LightBrown, 7));
            break;
        case 9:  // cotton candy
            c.DiscExact(6, 4, 4, C(Pink, 9));
            c.DiscExact(4, 3, 1.5, C(Pink, 11));
            c.Line(6, 8, 6, 11, C(Grey, 9));
            break;
        case 10:  // empty can
            c.Fill(3, 3, 8, 10, C(Grey, 8));
            c.Line(3, 3, 8, 3, C(Grey, 11));
            c.Fill(4, 5, 7, 7, C(Blue, 6));
            break;
        case 11:  // rubbish: a crumpled ball
            c.DiscExact(6, 7, 3.5, C(Grey, 9));
            c.Line(4, 5, 8, 9, C(Grey, 5));
            c.Line(8, 5, 4, 8, C(Grey, 5));
            break;
        case 12:  // empty burger box
            c.Fill(1, 5, 10, 10, C(Yellow, 9));
            c.Line(1, 5, 10, 2, C(Yellow, 7));
            c.Line(1, 5, 10, 5, C(Orange, 5));
            break;
        case 13:  // pizza slice
            for (int y = 1; y < 11; y++) c.Fill(1 + y / 2, y, 10 - y / 2, y, C(Yellow, 9));
            c.Fill(1, 1, 10, 2, C(LightBrown, 6));
            c.Put(4, 4, C(Red, 6));
            c.Put(7, 5, C(Red, 6));
            c.Put(5, 7, C(Red, 6));
            break;
        case 14:  // coupon: a ticket with a notch
            c.Fill(0, 3, 11, 9, C(Orange, 9));
            c.Put(0, 6, 0);
            c.Put(11, 6, 0);
            c.Line(4, 3, 4, 9, C(Orange, 5));
            c.Fill(6, 5, 9, 7, C(Red, 6));
            break;
        default:  // popcorn
            c.Fill(3, 5, 8, 11, C(Red, 7));
            for (int x = 3; x <= 8; x += 2) c.Line(x, 5, x, 11, C(Grey, 11));
            c.DiscExact(4, 3.5, 1.5, C(Yellow, 11));
            c.DiscExact(7, 3, 1.5, C(Yellow, 11));
            c.DiscExact(5.5, 2, 1.2, C(Yellow, 10));
            break;
        }
        c.EmitWhole(set, ImageItemIconFirst + item, 0, -1);
    }
}

// A coin dropping into a purse, frame by frame.
void MoneyIcon(ImageSet& set, uint32_t image, int frame) {
    DatagenCanvas c(IconW, IconH);
    c.Fill(5, 10, 19, 20, C(Brown, 6));
    c.Fill(5, 10, 19, 11, C(Brown, 3));
    c.DiscExact(12, 15, 1.5, C(Yellow, 9));
    const int y = 1 + frame * 9 / 8;
    if (frame < 7) {
        c.DiscExact(12, y, 2.6, C(Yellow, 9));
        c.Line(12, y - 1, 12, y + 1, C(Orange, 5));
    }
    c.EmitWhole(set, image, IconX, IconY);
}

// A thought bubble whose small puffs rise by frame.
void ThoughtsIcon(ImageSet& set, uint32_t image, int frame) {
    DatagenCanvas c(IconW, IconH);
    c.DiscExact(14, 7, 6.5, C(Grey, 7));
    c.DiscExact(14, 7, 5.5, C(Grey, 11));
    for (int d = 0; d < 3; d++) {
        if ((frame + d) % 8 >= 6) continue;
        c.DiscExact(4 + d * 2.5, 19 - d * 3 - (frame % 2), 1 + d * 0.5, C(Grey, 10));
    }
    c.Line(11, 6, 17, 6, C(Grey, 4));
    c.Line(11, 8, 16, 8, C(Grey, 4));
    c.EmitWhole(set, image, IconX, IconY);
}

// A guest's bag holding a balloon.
void ItemsIcon(ImageSet& set) {
    DatagenCanvas c(IconW, IconH);
    c.Fill(4, 10, 16, 20, C(LightBrown, 8));
    c.Line(4, 10, 16, 10, C(LightBrown, 4));
    c.Line(7, 10, 10, 6, C(LightBrown, 4));
    c.Line(13, 10, 10, 6, C(LightBrown, 4));
    c.Line(19, 11, 18, 19, C(Grey, 4));
    c.DiscExact(19, 6, 4.5, C(Red, 8));
    c.EmitWhole(set, ImageTabIconItems, IconX, IconY);
}

// A clipboard whose tick marks appear one by one.
void OrdersIcon(ImageSet& set, uint32_t image, int frame) {
    DatagenCanvas c(IconW, IconH);
    c.Fill(5, 2, 19, 20, C(LightBrown, 6));
    c.Fill(7, 4, 17, 19, C(Grey, 11));
    c.Fill(9, 1, 15, 3, C(Grey, 5));
    for (int row = 0; row < 4; row++) {
        const int y = 6 + row * 3;
        c.Line(12, y + 1, 16, y + 1, C(Grey, 5));
        if (frame / 2 > row) {
            c.Put(8, y, C(Green, 4));
            c.Put(9, y + 1, C(Green, 4));
            c.Put(10, y, C(Green, 4));
            c.Put(11, y - 1, C(Green, 4));
        }
    }
    c.EmitWhole(set, image, IconX, IconY);
}

// A crowd of faces that turn to the viewer one after another.
void SummaryIcon(ImageSet& set, uint32_t image, int frame) {
    DatagenCanvas c(IconW, IconH);
    for (int k = 0; k < 6; k++) {
        const double x = 5 + (k % 3) * 7.5, y = 6 + (k / 3) * 9;
        const Mood m{Yellow, (k + frame) % 7 - 3, 0, false, 0};
        FaceDraw(c, x, y, 3.8, m, 0);
    }
    c.EmitWhole(set, image, IconX, IconY);
}

// The staff list's marks, 8 x 8: a broom, a watering can, a bin, a mower;
// a spanner and a magnifier; the patrol area's flag; the costumes' heads.
void StaffMarksSet(ImageSet& set) {
    for (int k = 0; k < 10; k++) {
        DatagenCanvas c(8, 8);
        switch (k) {
        case 0:
            c.Line(1, 0, 5, 5, C(Brown, 5));
            c.Fill(4, 5, 7, 7, C(Yellow, 7));
            break;
        case 1:
            c.Fill(1, 3, 5, 7, C(Green, 6));
            c.Line(5, 4, 7, 2, C(Green, 6));
            c.Put(3, 2, C(Green, 4));
            break;
        case 2:
            c.Fill(1, 2, 6, 7, C(Grey, 6));
            c.Line(0, 1, 7, 1, C(Grey, 3));
            break;
        case 3:
            c.Fill(1, 4, 6, 6, C(Red, 7));
            c.Put(1, 7, C(DarkGrey, 1));
            c.Put(6, 7, C(DarkGrey, 1));
            c.Line(5, 4, 7, 0, C(Grey, 3));
            break;
        case 4:
            c.Line(1, 6, 5, 2, C(Grey, 7));
            c.DiscExact(5.5, 1.5, 1.6, C(Grey, 7));
            c.Put(6, 1, 0);
            break;
        case 5:
            c.DiscExact(3, 3, 2.6, C(LightBlue, 6));
            c.DiscExact(3, 3, 1.4, C(LightBlue, 10));
            c.Line(5, 5, 7, 7, C(Brown, 4));
            break;
        case 6:
            c.Line(1, 0, 1, 7, C(Grey, 3));
            c.Fill(2, 0, 6, 3, C(Blue, 7));
            break;
        case 7:  // panda
            c.DiscExact(3.5, 4, 3.3, C(Grey, 11));
            c.Put(2, 3, C(DarkGrey, 0));
            c.Put(5, 3, C(DarkGrey, 0));
            c.Put(0, 1, C(DarkGrey, 0));
            c.Put(7, 1, C(DarkGrey, 0));
            break;
        case 8:  // tiger
            c.DiscExact(3.5, 4, 3.3, C(Orange, 8));
            c.Line(1, 2, 2, 4, C(DarkGrey, 0));
            c.Line(6, 2, 5, 4, C(DarkGrey, 0));
            break;
        default:  // elephant
            c.DiscExact(3.5, 3.5, 3, C(Grey, 7));
            c.Line(3, 5, 2, 7, C(Grey, 5));
            c.DiscExact(0.5, 3, 1.2, C(Grey, 6));
            c.DiscExact(6.5, 3, 1.2, C(Grey, 6));
            break;
        }
        const uint32_t image = k < 4   ? ImageStaffOrdersHandyman + k
                               : k < 6 ? ImageStaffOrdersMechanic + (k - 4)
                               : k == 6 ? ImageStaffPatrolMark
                                        : ImageStaffCostumeFirst + (k - 7);
        c.EmitWhole(set, image, 0, 0);
    }
    // The tracking mark: a small magnifying glass in red.
    DatagenCanvas t(8, 8);
    t.DiscExact(3, 3, 2.8, C(Red, 6));
    t.DiscExact(3, 3, 1.5, C(Grey, 11));
    t.Line(5, 5, 7, 7, C(Red, 4));
    t.EmitWhole(set, ImageTrackingMark, 0, 0);
}
}  // namespace

void DatagenPersonWindowImagesSet(ImageSet& set) {
    FacesSet(set);
    ItemsSet(set);
    for (uint32_t f = 0; f < ImageTabIconMoneyFrames; f++) MoneyIcon(set, ImageTabIconMoney + f, (int)f);
    for (uint32_t f = 0; f < ImageTabIconThoughtsFrames; f++) ThoughtsIcon(set, ImageTabIconThoughts + f, (int)f);
    ItemsIcon(set);
    for (uint32_t f = 0; f < ImageTabIconOrdersFrames; f++) OrdersIcon(set, ImageTabIconOrders + f, (int)f);
    for (uint32_t f = 0; f < ImageTabIconGuestSummaryFrames; f++)
        SummaryIcon(set, ImageTabIconGuestSummary + f, (int)f);
    StaffMarksSet(set);
}
