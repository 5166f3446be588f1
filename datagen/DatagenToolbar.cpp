// The toolbars' and title screen's pictures: the top toolbar's buttons (a
// small drawing each, plain, pressed and greyed), the rating faces, weather
// icons, the locate button, the title menu buttons and the logo.
#include "datagen/DatagenCanvas.h"
#include "datagen/DatagenImageSet.h"
#include "render/ImageIds.h"
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {
// Remap adds the shade to a fixed base index with no clamp, so it gives a different colour set
// from C; the pressed button face and the staff figure use it.
constexpr uint8_t Remap(int shade) { return static_cast<uint8_t>(0xF3 + shade); }
// C(ramp, shade) is DatagenRampShade with a name from the Ramp enum, so every icon below can name
// its colours by ramp.
uint8_t C(int ramp, int shade) { return DatagenRampShade(ramp, shade); }
// These values are the ramp indices passed to DatagenRampShade; the indices 3, 6 and 13 have no
// name here and are not used in this file.
enum Ramp { Grey = 0, LightBrown = 1, Brown = 2, Grass = 4, Green = 5, LightBlue = 7, Blue = 8, DarkBlue = 9,
            Purple = 10, Pink = 11, Red = 12, Orange = 14, Yellow = 15, Salmon = 16, DarkGrey = 17 };

using Icon = std::function<void(DatagenCanvas&)>;

// A 30 x 30 toolbar button: the icon alone, on an inset face when pressed,
// greyed when disabled.
void ButtonSet(ImageSet& set, uint32_t image, int states, const Icon& icon) {
    // The states get consecutive image ids from image: state 0 is plain, 1 pressed and 2 greyed.
    // With states equal to 2 no greyed image is written, so only the zoom buttons (3 states) get
    // one.
    for (int state = 0; state < states; state++) {
        DatagenCanvas c(30, 30);
        // The pressed face is filled before the icon runs, so the icon is drawn over it: a face in
        // shade 4, top and left edges in shade 1, bottom and right edges in shade 9.
        if (state == 1) {
            c.Fill(0, 0, 29, 29, Remap(4));
            c.Fill(0, 0, 29, 0, Remap(1));
            c.Fill(0, 0, 0, 29, Remap(1));
            c.Fill(0, 29, 29, 29, Remap(9));
            c.Fill(29, 0, 29, 29, Remap(9));
            c.ox = c.oy = 1;
        }
        // Each state starts on a fresh canvas, and stipple is set before icon(c) so that every
        // drawing call of the icon sees it. Only state 2 gets a non-zero stipple.
        c.stipple = state == 2 ? C(Grey, 5) : 0;
        icon(c);
        // Each state is stored with no offset, at image + state.
        ImageRleSet(set, image + state, c.w, c.h, 0, 0, c.px.data());
    }
}

// A glass disc of radius 7 inside a ring of radius 8 at (12,12), with a minus bar across it.
// Passing plus adds the vertical bar.
void Magnifier(DatagenCanvas& c, bool plus) {
    c.Disc(12, 12, 7, C(LightBlue, 10));
    c.Ring(12, 12, 8, C(DarkGrey, 2));
    c.Fill(8, 11, 16, 13, C(Grey, 0));
    if (plus) c.Fill(11, 8, 13, 16, C(Grey, 0));
    // The handle is seven overlapping 3 x 2 blocks stepping one pixel down-right, from (18,18) to
    // the last block ending at (26,25).
    for (int i = 0; i < 7; i++) c.Fill(18 + i, 18 + i, 20 + i, 19 + i, C(Brown, 4));
}

// A figure hangs down from (x, y): the head spans rows y to y+6, the shirt y+7 to y+14, and two
// 3-wide legs y+15 to y+21 with a one-column gap at x.
void Person(DatagenCanvas& c, int x, int y, uint8_t shirt, uint8_t trousers) {
    c.Disc(x, y + 3, 3, C(Salmon, 7));
    c.Fill(x - 3, y + 7, x + 3, y + 14, shirt);
    c.Fill(x - 3, y + 15, x - 1, y + 21, trousers);
    c.Fill(x + 1, y + 15, x + 3, y + 21, trousers);
}

void ToolbarButtonsSet(ImageSet& set) {
    ButtonSet(set, ImageToolbarPause, 2, [](DatagenCanvas& c) {
        c.Fill(8, 6, 12, 23, C(Grey, 10));
        c.Fill(17, 6, 21, 23, C(Grey, 10));
        // A shade-4 column on the right edge of each pause bar shades it.
        c.Fill(12, 6, 12, 23, C(Grey, 4));
        c.Fill(21, 6, 21, 23, C(Grey, 4));
    });
    ButtonSet(set, ImageToolbarFile, 2, [](DatagenCanvas& c) {  // a disk
        c.Fill(5, 5, 24, 24, C(DarkBlue, 6));
        c.Fill(9, 5, 20, 12, C(Grey, 10));
        c.Fill(16, 6, 18, 11, C(DarkBlue, 4));
        c.Fill(8, 16, 21, 24, C(Grey, 11));
    });
    // Shared by both sound buttons. The cone widens one row each way per column: column 10 spans
    // rows 11 to 18 and column 15 spans rows 6 to 23. on adds two arcs, each made of a pair of
    // lines; off adds a red cross.
    const auto speaker = [](DatagenCanvas& c, bool on) {
        c.Fill(5, 11, 9, 18, C(Grey, 10));
        for (int i = 0; i < 6; i++) c.Fill(10 + i, 11 - i, 10 + i, 18 + i, C(Grey, 10));
        if (on) {
            c.Line(19, 10, 21, 14, C(Grey, 10));
            c.Line(21, 15, 19, 19, C(Grey, 10));
            c.Line(22, 7, 25, 14, C(Grey, 10));
            c.Line(25, 15, 22, 22, C(Grey, 10));
        } else {
            c.Line(18, 9, 26, 20, C(Red, 8));
            c.Line(26, 9, 18, 20, C(Red, 8));
        }
    };
    ButtonSet(set, ImageToolbarSoundOn, 2, [&](DatagenCanvas& c) { speaker(c, true); });
    ButtonSet(set, ImageToolbarSoundOff, 2, [&](DatagenCanvas& c) { speaker(c, false); });
    ButtonSet(set, ImageToolbarZoomOut, 3, [](DatagenCanvas& c) { Magnifier(c, false); });
    ButtonSet(set, ImageToolbarZoomIn, 3, [](DatagenCanvas& c) { Magnifier(c, true); });
    ButtonSet(set, ImageToolbarRotate, 2, [](DatagenCanvas& c) {  // a turning arrow
        // Dots of radius 1 every 4 degrees over 270 degrees of a radius-8 circle. y subtracts the
        // sine, so a = 0 lands at (23,15) and a = 90 at (15,7).
        for (int a = 0; a < 270; a += 4) {
            const double r = a * 3.14159265 / 180.0;
            c.Disc(15 + static_cast<int>(8 * std::cos(r)), 15 - static_cast<int>(8 * std::sin(r)), 1, C(Yellow, 6));
        }
        // The arrowhead is a triangle widening by one pixel each side per row, from (15,20) to a
        // 9-wide row at y 24.
        for (int i = 0; i < 5; i++) c.Fill(15 - i, 20 + i, 15 + i, 20 + i, C(Yellow, 6));
    });
    ButtonSet(set, ImageToolbarView, 2, [](DatagenCanvas& c) {  // an eye
        for (int x = 4; x <= 25; x++) {
            // Half-height of the eye at column x, by integer division: x = 15 gives 6, x = 4 gives
            // 0 and x = 25 gives 1. The outline pixels are put at both ends of each column.
            const int d = 6 - std::abs(x - 15) * 6 / 11;
            c.Fill(x, 15 - d, x, 15 + d, C(Grey, 11));
            c.Put(x, 15 - d, C(Grey, 1));
            c.Put(x, 15 + d, C(Grey, 1));
        }
        c.Disc(15, 15, 4, C(Blue, 7));
        c.Disc(15, 15, 2, C(Grey, 0));
    });
    ButtonSet(set, ImageToolbarMap, 2, [](DatagenCanvas& c) {  // a folded map
        c.Fill(4, 6, 25, 23, C(LightBrown, 10));
        c.Fill(11, 6, 11, 23, C(Brown, 5));
        c.Fill(18, 6, 18, 23, C(Brown, 5));
        c.Disc(8, 12, 2, C(Grass, 7));
        c.Fill(12, 16, 20, 18, C(Blue, 7));
        c.Disc(22, 10, 2, C(Red, 8));
    });
    ButtonSet(set, ImageToolbarLand, 2, [](DatagenCanvas& c) {  // a hill with a shovel
        for (int x = 3; x <= 26; x++) {
            // A parabola peaking at row 14 for x = 15. x = 3 gives 14 + 144/14 = 24 and x = 26
            // gives 22.
            const int top = 14 + (x - 15) * (x - 15) / 14;
            c.Fill(x, top, x, 25, C(Grass, 7));
            // The soil band starts at row 21 or at the grass top if that is lower, so the low ends
            // are all soil.
            c.Fill(x, std::max(top, 21), x, 25, C(Brown, 5));
        }
        c.Line(20, 3, 12, 13, C(Brown, 3));
        c.Fill(9, 12, 13, 16, C(Grey, 6));
    });
    ButtonSet(set, ImageToolbarWater, 2, [](DatagenCanvas& c) {  // waves
        c.Fill(4, 12, 25, 25, C(Blue, 7));
        for (int k = 0; k < 3; k++)
            for (int x = 4; x <= 25; x++) c.Put(x, 14 + k * 4 + ((x / 3) & 1), C(LightBlue, 10));
    });
    ButtonSet(set, ImageToolbarScenery, 2, [](DatagenCanvas& c) {  // a tree
        c.Fill(13, 17, 16, 26, C(Brown, 4));
        c.Disc(15, 11, 8, C(Green, 6));
        c.Disc(12, 9, 2, C(Green, 9));
    });
    ButtonSet(set, ImageToolbarPath, 2, [](DatagenCanvas& c) {  // paving slabs
        for (int y = 0; y < 3; y++)
            for (int x = 0; x < 3; x++) c.Fill(5 + x * 7, 5 + y * 7, 10 + x * 7, 10 + y * 7, C(Grey, 7 + ((x + y) & 1)));
    });
    ButtonSet(set, ImageToolbarNewRide, 2, [](DatagenCanvas& c) {  // a coaster hill
        for (int x = 3; x <= 26; x++) {
            // A half sine from row 22 at x = 3 back to about row 22 at x = 26, peaking near row 8.
            // Every column divisible by 5 gets a support down to row 26.
            const int y = 22 - static_cast<int>(14 * std::sin((x - 3) * 3.14159265 / 23));
            c.Fill(x, y, x, y + 1, C(Red, 8));
            if (x % 5 == 0) c.Fill(x, y + 2, x, 26, C(Grey, 5));
        }
        c.Fill(4, 18, 9, 21, C(Yellow, 7));
    });
    ButtonSet(set, ImageToolbarFinances, 2, [](DatagenCanvas& c) {  // a coin with a sign
        c.Disc(15, 15, 10, C(Yellow, 7));
        c.Ring(15, 15, 10, C(Orange, 4));
        c.Fill(12, 9, 18, 10, C(Orange, 3));
        c.Fill(12, 11, 13, 14, C(Orange, 3));
        c.Fill(12, 14, 18, 15, C(Orange, 3));
        c.Fill(17, 16, 18, 19, C(Orange, 3));
        c.Fill(12, 19, 18, 20, C(Orange, 3));
        c.Fill(14, 7, 15, 22, C(Orange, 3));
    });
    ButtonSet(set, ImageToolbarResearch, 2, [](DatagenCanvas& c) {  // a flask
        c.Fill(12, 4, 17, 12, C(Grey, 10));
        // Below the neck the flask widens one pixel each side every two rows, so row 25 spans 6 to
        // 23. The liquid from row 18 is inset one pixel.
        for (int y = 13; y <= 25; y++) c.Fill(12 - (y - 13) / 2, y, 17 + (y - 13) / 2, y, C(Grey, 10));
        for (int y = 18; y <= 25; y++) c.Fill(13 - (y - 13) / 2, y, 16 + (y - 13) / 2, y, C(Green, 8));
    });
    ButtonSet(set, ImageToolbarRides, 2, [](DatagenCanvas& c) {  // a wheel
        c.Ring(15, 13, 9, C(Purple, 8));
        for (int a = 0; a < 8; a++) {
            // Eight spokes at 45-degree steps, each ending in a car disc on the rim. Two legs then
            // run from the hub to row 26.
            const double r = a * 3.14159265 / 4;
            c.Line(15, 13, 15 + static_cast<int>(9 * std::cos(r)), 13 + static_cast<int>(9 * std::sin(r)), C(Grey, 6));
            c.Disc(15 + static_cast<int>(9 * std::cos(r)), 13 + static_cast<int>(9 * std::sin(r)), 1, C(Pink, 8));
        }
        c.Line(15, 13, 10, 26, C(Grey, 3));
        c.Line(15, 13, 20, 26, C(Grey, 3));
    });
    ButtonSet(set, ImageToolbarPark, 2, [](DatagenCanvas& c) {  // a gate with a flag
        c.Fill(5, 10, 8, 26, C(LightBrown, 6));
        c.Fill(21, 10, 24, 26, C(LightBrown, 6));
        c.Fill(5, 8, 24, 11, C(Red, 7));
        c.Fill(14, 2, 14, 8, C(Grey, 2));
        c.Fill(15, 2, 20, 5, C(Yellow, 7));
    });
    ButtonSet(set, ImageToolbarGuests, 2, [](DatagenCanvas& c) {
        Person(c, 10, 4, C(Blue, 7), C(DarkBlue, 4));
        Person(c, 19, 4, C(Green, 7), C(Brown, 4));
    });
    // The staff button states carry only the pressed face, since the icon draws nothing. Its
    // figures are stored apart as ImageToolbarStaffFigure.
    ButtonSet(set, ImageToolbarStaff, 2, [](DatagenCanvas&) {});  // the figure is drawn over it
    {
        DatagenCanvas c(30, 30);
        // Shirts and cap use Remap shades while the trousers use ramp colours.
        Person(c, 11, 4, Remap(7), C(DarkBlue, 4));
        c.Fill(8, 3, 14, 4, Remap(3));  // cap
        Person(c, 20, 5, Remap(5), C(DarkGrey, 3));
        ImageRleSet(set, ImageToolbarStaffFigure, c.w, c.h, 0, 0, c.px.data());
    }
    ButtonSet(set, ImageToolbarMessages, 2, [](DatagenCanvas& c) {  // an envelope
        c.Fill(4, 8, 25, 22, C(Grey, 11));
        c.Line(4, 8, 14, 16, C(Grey, 3));
        c.Line(25, 8, 15, 16, C(Grey, 3));
        c.Fill(4, 22, 25, 22, C(Grey, 3));
    });
}

// A 10 x 10 face, with a yellow disc of radius 4 for happy and a red one otherwise. It has two eye
// pixels and a five-pixel mouth.
void Face(ImageSet& set, uint32_t image, bool happy) {
    DatagenCanvas c(10, 10);
    c.Disc(4, 4, 4, happy ? C(Yellow, 8) : C(Red, 7));
    c.Put(3, 3, C(Grey, 0));
    c.Put(6, 3, C(Grey, 0));
    for (int x = 2; x <= 6; x++) c.Put(x, happy ? 6 + (x == 2 || x == 6 ? -1 : 0) : 7 - (x == 2 || x == 6 ? 1 : 0) - 1, C(Grey, 0));
    ImageRleSet(set, image, c.w, c.h, 0, 0, c.px.data());
}

void WeatherIconsSet(ImageSet& set) {
    // Sunny, partly cloudy, cloudy, rain, heavy rain, thunder, storm.
    for (uint32_t type = 0; type < ImageWeatherCount; type++) {
        DatagenCanvas c(24, 18);
        // The sun is drawn only for types 0 and 1, shifted left to x 8 for type 1 so the cloud
        // drawn afterwards covers part of it.
        if (type <= 1) c.Disc(type == 0 ? 11 : 8, 7, 6, C(Yellow, 8));
        if (type >= 1) {
            // The cloud gets darker as the weather worsens: shade 10 for types 1 and 2, 5 for
            // types 3 to 5, and 2 for type 6.
            const uint8_t cloud = type == 6 ? C(Grey, 2) : type >= 3 ? C(Grey, 5) : C(Grey, 10);
            c.Disc(9, 9, 5, cloud);
            c.Disc(15, 8, 5, cloud);
            c.Fill(5, 9, 20, 13, cloud);
        }
        if (type >= 3)
            for (int i = 0; i < (type == 3 ? 3 : 6); i++) c.Line(6 + i * 3, 15, 5 + i * 3, 17, C(Blue, 8));
        // Type 5 and above get one yellow bolt; type 6 adds a second.
        if (type >= 5) c.Line(13, 12, 10, 17, C(Yellow, 10));
        if (type == 6) c.Line(18, 12, 15, 17, C(Yellow, 10));
        ImageRleSet(set, ImageWeatherFirst + type, c.w, c.h, 0, 0, c.px.data());
    }
    // A 10 x 8 arrow pointing right. Its shaft covers rows 3 to 4, and its head narrows from
    // column 6, full height, to column 9, rows 3 to 4.
    DatagenCanvas arrow(10, 8);
    arrow.Fill(0, 3, 6, 4, C(Grey, 1));
    for (int i = 0; i < 4; i++) arrow.Fill(6 + i, i, 6 + i, 7 - i, C(Grey, 1));
    ImageRleSet(set, ImageWeatherArrow, arrow.w, arrow.h, 0, 0, arrow.px.data());
}

void TitleImagesSet(ImageSet& set) {
    const Icon icons[4] = {
        [](DatagenCanvas& c) {  // new game: a coaster
            for (int x = 10; x <= 72; x++) {
                // The coaster hill rises from row 60 at x = 10 to a peak of 24 at x = 41 and falls
                // back to 60 at x = 72. Every eighth column gets a support down to row 75.
                const int y = 60 - static_cast<int>(36 * std::sin((x - 10) * 3.14159265 / 62));
                c.Fill(x, y, x, y + 3, C(Red, 8));
                if (x % 8 == 0) c.Fill(x, y + 4, x, 75, C(Grey, 5));
            }
        },
        [](DatagenCanvas& c) {  // load: a disk
            c.Fill(16, 16, 66, 66, C(DarkBlue, 6));
            c.Fill(26, 16, 56, 36, C(Grey, 10));
            c.Fill(22, 44, 60, 66, C(Grey, 11));
        },
        [](DatagenCanvas& c) {  // tutorial: a question mark
            // The ring of radius 14 spans x 27 to 55 and y 16 to 44. The zero fill then erases its
            // lower-left quarter, leaving the hook, above the stem and dot.
            c.Ring(41, 30, 14, C(Yellow, 8));
            c.Fill(27, 30, 40, 44, 0);
            c.Fill(38, 43, 44, 56, C(Yellow, 8));
            c.Disc(41, 66, 4, C(Yellow, 8));
        },
        [](DatagenCanvas& c) {  // exit: a cross
            // Nine parallel one-pixel diagonals per stroke give the cross a thickness of 9.
            for (int i = -4; i <= 4; i++) {
                c.Line(18 + i, 18, 64 + i, 64, C(Red, 8));
                c.Line(64 + i, 18, 18 + i, 64, C(Red, 8));
            }
        },
    };
    // The menu icons take four consecutive ids from ImageTitleMenuFirst, in the order of the
    // array.
    for (int k = 0; k < 4; k++) {
        DatagenCanvas c(82, 82);
        icons[k](c);
        ImageRleSet(set, ImageTitleMenuFirst + static_cast<uint32_t>(k), c.w, c.h, 0, 0, c.px.data());
    }
    DatagenCanvas logo(200, 133);
    logo.Disc(100, 60, 50, C(Orange, 8));
    logo.Disc(100, 60, 40, C(Yellow, 9));
    for (int x = 40; x <= 160; x++) {
        // An arc from row 95 at x = 40 up to row 55 at x = 100 and back down, over two discs
        // making a sun and above a blue strip.
        const int y = 95 - static_cast<int>(40 * std::sin((x - 40) * 3.14159265 / 120));
        logo.Fill(x, y, x, y + 4, C(Red, 7));
    }
    logo.Fill(30, 110, 170, 125, C(Blue, 6));
    ImageRleSet(set, ImageTitleLogo, logo.w, logo.h, 0, 0, logo.px.data());
    // The credits' heading: a small coaster hill.
    DatagenCanvas head(76, 48);
    for (int x = 2; x < 74; x++) {
        // A hill from row 40 peaking at row 6 near x = 38, with a support every sixth column down
        // to the bottom row.
        const int y = 40 - static_cast<int>(34 * std::sin((x - 2) * 3.14159265 / 72));
        head.Fill(x, y, x, y + 2, C(Red, 8));
        if (x % 6 == 0) head.Fill(x, y + 3, x, 47, C(Grey, 5));
    }
    ImageRleSet(set, ImageCreditsHeading, head.w, head.h, 0, 0, head.px.data());
}
}  // namespace

// The scenario list's mark of a completed scenario: a green tick on a gold disc.
static void CompletedMarkSet(ImageSet& set) {
    DatagenCanvas c(16, 16);
    // A radius-6 disc over a radius-7 one leaves a one-pixel rim in the darker shade.
    c.Disc(7, 7, 7, C(Yellow, 5));
    c.Disc(7, 7, 6, C(Yellow, 9));
    // The tick is drawn twice, one row apart, to make it two pixels thick.
    for (int k = 0; k < 2; k++) {
        c.Line(3, 7 + k, 6, 10 + k, C(Green, 4));
        c.Line(6, 10 + k, 11, 4 + k, C(Green, 4));
    }
    ImageRleSet(set, ImageScenarioCompleted, c.w, c.h, 0, 0, c.px.data());
}

// Each step writes its own image ids, so the order of these calls does not matter to the result.
void DatagenToolbarImagesSet(ImageSet& set) {
    ToolbarButtonsSet(set);
    Face(set, ImageRatingSad, false);
    Face(set, ImageRatingHappy, true);
    WeatherIconsSet(set);
    // The locate button has only one state, with no pressed or greyed image. It sets ox and oy to
    // -3 before drawing a crosshair: a ring of radius 7 at (15,15) and arms from 5 to 25.
    ButtonSet(set, ImageLocateButton, 1, [](DatagenCanvas& c) {
        c.ox = -3;
        c.oy = -3;
        c.Ring(15, 15, 7, C(Red, 8));
        c.Fill(15, 5, 15, 25, C(Red, 8));
        c.Fill(5, 15, 25, 15, C(Red, 8));
    });
    TitleImagesSet(set);
    CompletedMarkSet(set);
}
