// The ride windows' pictures: a preview card for every ride type (a small
// isometric sketch of the ride on a patch of grass, in the type's first
// track colours), the new ride window's category tab icons, the ride list's
// tab icon, the ride window's own tab icons and the park window's buy-land
// and buy-rights buttons.
#include "datagen/DatagenCanvas.h"
#include "datagen/DatagenFlatRides.h"
#include "datagen/DatagenImageSet.h"
#include "datagen/DatagenStallModel.h"
#include "render/ImageIds.h"
#include "rides/RideTables.h"
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {
// Clamps the shade to 0 to 11, so the offsets used in the sketch's shapes (shade - 4, shade + 2)
// never leave the ramp. Example: a box with shade 10 has its top at shade 12, which is drawn as
// 11.
uint8_t C(int ramp, int shade) { return DatagenRampShade(ramp, std::clamp(shade, 0, 11)); }
enum Ramp { Grey = 0, LightBrown = 1, Brown = 2, Green = 5, LightBlue = 7, Blue = 8, DarkBlue = 9, Purple = 10,
            Pink = 11, Red = 12, Orange = 14, Yellow = 15, DarkGrey = 17 };
constexpr double Pi = 3.14159265358979;

// A ride colour number as a shade of its ramp, as the remap tables show it.
uint8_t RideColour(int colour, int shade) { return DatagenColourShade(colour % DatagenColourCount, shade); }
// The ramp a ride colour number is drawn from.
int Hue(int colour) { return DatagenColourLookGet(colour % DatagenColourCount).ramp; }

// An isometric sketch with a depth buffer: world (a, b, z) in map units,
// nearer points (greater a + b + z) hide farther ones.
struct Sketch {
    static constexpr int W = ImageRidePreviewWidth, H = ImageRidePreviewHeight;
    // At scale S, the map point (0, 0, 0) lands at pixel (CX, 48). A point on the patch's near
    // corner, (96, 96, 0), lands 52.8 rows lower.
    static constexpr double S = 0.55, CX = W / 2.0, CY = 48;
    // Colour 0 is left wherever nothing was plotted.
    uint8_t px[H][W] = {};
    // Starts far below any real depth, so the first point plotted on a pixel always takes it.
    float depth[H][W];
    Sketch() {
        for (auto& row : depth)
            for (float& d : row) d = -1e9f;
    }
    // Projects (a, b, z) and fills a disc of `radius` pixels around it. A pixel is skipped only
    // when its stored depth is strictly greater, so a later point of equal depth draws over an
    // earlier one. Example: (48, 48, 0) lands at column CX and row 74. With radius 0 a single
    // pixel is set.
    void Plot(double a, double b, double z, uint8_t c, double radius = 0) {
        const double sx = CX + (b - a) * S, sy = CY + (a + b) * S / 2 - z * S;
        const float d = (float)(a + b + z);
        const int r = (int)std::ceil(radius);
        for (int dy = -r; dy <= r; dy++)
            for (int dx = -r; dx <= r; dx++) {
                // The 0.01 slack keeps the centre pixel at radius 0 and softens the edge of round
                // discs.
                if (dx * dx + dy * dy > radius * radius + 0.01) continue;
                const int x = (int)std::floor(sx) + dx, y = (int)std::floor(sy) + dy;
                if (x < 0 || y < 0 || x >= W || y >= H || depth[y][x] > d) continue;
                depth[y][x] = d;
                px[y][x] = c;
            }
    }
    // Samples twice per map unit along the longest axis, so gaps never open. Example: a 10-unit
    // line takes n = 20, which gives 21 plotted points. n is at least 1, so a zero-length line
    // still plots.
    void Line(double a0, double b0, double z0, double a1, double b1, double z1, uint8_t c, double radius = 0) {
        const double len = std::max({std::abs(a1 - a0), std::abs(b1 - b0), std::abs(z1 - z0)});
        const int n = std::max(1, (int)(len * 2));
        for (int i = 0; i <= n; i++) {
            const double t = (double)i / n;
            Plot(a0 + (a1 - a0) * t, b0 + (b1 - b0) * t, z0 + (z1 - z0) * t, c, radius);
        }
    }
    // A solid box: its top and its two faces towards the viewer.
    void Box(double a0, double b0, double z0, double a1, double b1, double z1, int ramp, int shade) {
        // Only the faces at a1, b1 and z1 are drawn, since those have the greatest a + b + z.
        // Steps of 0.8 units are 0.44 pixels at S = 0.55, so each face fills without holes. The +a
        // face is 2 shades down and the top is 2 shades up.
        for (double b = b0; b <= b1; b += 0.8)
            for (double z = z0; z <= z1; z += 0.8) Plot(a1, b, z, C(ramp, shade - 2));
        for (double a = a0; a <= a1; a += 0.8)
            for (double z = z0; z <= z1; z += 0.8) Plot(a, b1, z, C(ramp, shade));
        for (double a = a0; a <= a1; a += 0.8)
            for (double b = b0; b <= b1; b += 0.8) Plot(a, b, z1, C(ramp, shade + 2));
    }
    // Boxes are drawn in a ride colour's own ramp, starting from shade 7 offset by that colour's
    // lift.
    void BoxColour(double a0, double b0, double z0, double a1, double b1, double z1, int colour) {
        const DatagenColourLook look = DatagenColourLookGet(colour % DatagenColourCount);
        Box(a0, b0, z0, a1, b1, z1, look.ramp, 7 + look.lift);
    }
    // An upright cylinder (with its top) and a cone.
    void Cylinder(double ca, double cb, double z0, double z1, double r, int ramp, int shade) {
        // Walls are plotted around the circle at 0.05-radian steps. The shade shifts by up to +2
        // where sin(t + π/4) peaks, at t = π/4, the side where a and b both grow. It shifts by up
        // to -2 on the opposite side. The top disc at z1 is drawn after the walls.
        for (double t = 0; t < 2 * Pi; t += 0.05) {
            const double a = ca + std::cos(t) * r, b = cb + std::sin(t) * r;
            const int s = shade + (int)std::lround(std::sin(t + Pi / 4) * 2);
            for (double z = z0; z <= z1; z += 0.8) Plot(a, b, z, C(ramp, s));
        }
        Disc(ca, cb, z1, r, C(ramp, shade + 2));
    }
    // A flat disc: the square grid of points inside radius r, at height z.
    void Disc(double ca, double cb, double z, double r, uint8_t c) {
        for (double a = -r; a <= r; a += 0.8)
            for (double b = -r; b <= r; b += 0.8)
                if (a * a + b * b <= r * r) Plot(ca + a, cb + b, z, c);
    }
    // Rings shrink linearly from radius r at z0 to nothing at z0 + h. With stripes on, t·4/π
    // splits the circle into eight sectors and the odd ones are 4 shades darker. Example: t = 1.0
    // gives 1.27, sector 1, which is dark.
    void Cone(double ca, double cb, double z0, double h, double r, int ramp, int shade, bool stripes = false) {
        for (double k = 0; k <= h; k += 0.8) {
            const double rr = r * (1 - k / h);
            for (double t = 0; t < 2 * Pi; t += 0.06) {
                const int s = stripes && ((int)(t * 4 / Pi) % 2) ? shade - 4 : shade;
                Plot(ca + std::cos(t) * rr, cb + std::sin(t) * rr, z0 + k, C(ramp, s + (int)std::lround(std::sin(t + Pi / 4) * 2)));
            }
        }
    }
    // The patch of grass the ride stands on: 96 x 96 map units.
    void Ground(int ramp = Green) {
        // Squares of 16 units alternate between shades 6 and 7. The last unit along a = 96 and b =
        // 96 is a darker rim at shade 3.
        for (double a = 0; a <= 96; a += 0.8)
            for (double b = 0; b <= 96; b += 0.8) {
                const bool edge = a > 95 || b > 95;
                const int check = ((int)(a / 16) + (int)(b / 16)) % 2;
                Plot(a, b, 0, edge ? C(ramp, 3) : C(ramp, 6 + check), 0);
            }
        // Depths of the ground's far corner reach 192, which would hide anything standing at small
        // a + b + z. For example, a pole at (10, 10) has depth 20 + z. Capping the depth at -1e6
        // lets every later plot win over the grass, while pixels still empty stay at -1e9.
        for (auto& row : depth)
            for (float& d : row) d = std::min(d, -1e6f);  // the ground never hides what stands on it
    }
    // The whole pixel grid becomes the preview image, with no offset.
    void Emit(ImageSet& set, uint32_t image) const {
        ImageRleSet(set, image, W, H, 0, 0, &px[0][0]);
    }
};

// A closed circuit: point t (0-1) at (a, b, z).
struct TrackPoint {
    double a, b, z;
};
using Circuit = TrackPoint (*)(double t, int variant);

// An ellipse of radius 38 along a and 30 along b around the patch's middle. Its height rises in a
// squared hump over the half where sin u > 0; variant % 3 picks a hump of 40, 28 or 18. Bit 4 of
// variant adds a threefold ripple of 0 to 16. z never drops below 4. Example, variant 0 at t =
// 0.25: a = 48, b = 78, z = 46.
TrackPoint Oval(double t, int variant) {
    const double u = t * 2 * Pi;
    const double hill = variant % 3 == 0 ? 40 : variant % 3 == 1 ? 28 : 18;
    double z = 6 + hill * std::pow(std::max(0.0, std::sin(u)), 2) + (variant & 4 ? 8 * std::sin(3 * u) + 8 : 0);
    return {48 + 38 * std::cos(u), 48 + 30 * std::sin(u + variant * 0.1), std::max(4.0, z)};
}
// a makes one swing while b makes two, which draws a figure eight. Height goes from 46 at t = 0
// down to 10 at t = 0.5. A nonzero variant scales the hump by 0.6, so the peak becomes 31.6.
TrackPoint FigureEight(double t, int variant) {
    const double u = t * 2 * Pi;
    return {48 + 38 * std::sin(u), 48 + 30 * std::sin(2 * u), 10 + 18 * (1 + std::cos(u)) * (variant ? 0.6 : 1)};
}
// Four rows run back and forth along a between 12 and 84. In the last tenth of each row b shifts
// by up to 20 to reach the next row. Each row is 7 units lower, starting at 34. Example, t = 0.6:
// row 2 at f = 0.4, which gives a = 40.8, b = 54, z = 20.
TrackPoint Zigzag(double t, int) {
    // Back and forth across the patch, climbing at the start.
    const double rows = 4, p = t * rows;
    const int row = (int)p;
    const double f = p - row;
    const double a = 12 + (row % 2 ? 72 * (1 - f) : 72 * f);
    return {a, 14 + row * 20 + (f > 0.9 ? (f - 0.9) * 200 : 0), 34 - row * 7.0};
}
// Stays at height 2. A nonzero variant adds a three-lobed wobble along a.
TrackPoint FlatLoop(double t, int variant) {
    const double u = t * 2 * Pi;
    return {48 + 36 * std::cos(u) + (variant ? 8 * std::cos(3 * u) : 0), 48 + 34 * std::sin(u) + 6 * std::sin(2 * u), 2};
}

struct CoasterLook {
    Circuit path;
    int variant;
    double trackRadius;
    // When true, cars hang 7 below the track on a hanger line, and are not drawn 3 above it.
    bool hanging;     // cars below the track
    bool wooden;      // lattice supports
    bool trough;      // a half-pipe in place of rails
    int loops;        // vertical loops along the way
    bool corkscrew;
};

void CoasterDraw(Sketch& s, const CoasterLook& look, int main, int extra, int supports) {
    const int n = 240;
    for (int i = 0; i < n; i++) {
        const TrackPoint p = look.path((double)i / n, look.variant);
        const TrackPoint q = look.path((double)(i + 1) / n, look.variant);
        s.Line(p.a, p.b, p.z, q.a, q.b, q.z, RideColour(main, 7), look.trackRadius);
        if (look.trough) s.Line(p.a, p.b, p.z + 2, q.a, q.b, q.z + 2, RideColour(extra, 9), look.trackRadius);
        // Supports stand at every 6th sample for wooden track and every 15th otherwise, and only
        // where the track is above 4. Wooden track higher than 14 also gets two diagonal braces.
        if (i % (look.wooden ? 6 : 15) == 0 && p.z > 4) {
            s.Line(p.a, p.b, 0, p.a, p.b, p.z - 1, RideColour(supports, 5), look.wooden ? 0.6 : 0.8);
            if (look.wooden && p.z > 14) {
                s.Line(p.a - 3, p.b, 0, p.a, p.b, p.z - 1, RideColour(supports, 4), 0);
                s.Line(p.a + 3, p.b, 0, p.a, p.b, p.z * 0.5, RideColour(supports, 4), 0);
            }
        }
        // A train on the first stretch.
        if (i >= 12 && i < 28 && i % 4 == 0) {
            const double dz = look.hanging ? -7 : 3;
            s.Line(p.a, p.b, p.z + dz, q.a, q.b, q.z + dz, RideColour(extra, 8), 2.2);
            if (look.hanging) s.Line(p.a, p.b, p.z, p.a, p.b, p.z + dz, C(Grey, 3), 0);
        }
    }
    // Loops start at t = 0.55 and then every 0.12 along the path. Each is a circle of radius 14
    // that rises from the track point to 28 above it. Because a and b move together, the loop
    // leans along the a = b diagonal.
    for (int l = 0; l < look.loops; l++) {
        const TrackPoint p = look.path(0.55 + l * 0.12, look.variant);
        for (double u = 0; u < 2 * Pi; u += 0.03) {
            const double r = 14;
            s.Plot(p.a + std::sin(u) * r * 0.7, p.b + std::sin(u) * r * 0.7, p.z + r - std::cos(u) * r,
                   RideColour(main, 8), look.trackRadius);
        }
    }
    // Two turns of a helix of radius 7, centred 8 above the track point at t = 0.75. It runs about
    // 31 units along a, starting 12 units before the point.
    if (look.corkscrew) {
        const TrackPoint p = look.path(0.75, look.variant);
        for (double u = 0; u < 4 * Pi; u += 0.03)
            s.Plot(p.a - 12 + u * 2.5, p.b + std::cos(u) * 7, p.z + 8 + std::sin(u) * 7, RideColour(main, 9),
                   look.trackRadius);
    }
}

// A stall as it stands on the map (its model, DatagenStallModel.h), drawn as
// large as the card holds it, serving toward the near right edge of the
// patch, where a path runs past its counter and a guest stands buying; the
// booth takes the type's first colour.
void StallDraw(Sketch& s, int colour, uint32_t type) {
    // k is pixels per model unit, chosen so the model is at most 66 pixels tall and never larger
    // than 1.1. Example: height 40 gives 1.65, capped to 1.1; height 100 gives 0.66.
    const int height = StallBoxHeight((uint8_t)type);
    const float k = std::min(1.1f, 66.0f / (float)height);  // pixels per model unit
    // Example: k = 1.1 at S = 0.55 makes one model unit two patch units.
    const double unit = k / Sketch::S;                       // patch units per model unit
    // mb is chosen so the model's near edge, 16.5 units out, falls at b = 80. That leaves a
    // 16-unit strip up to the patch's edge for the path.
    const double ma = 46, mb = 96 - 16 - 16.5 * unit;        // the model's middle on the patch
    // The path covers a from 4 to 92 and b from 80 to 95, at height 0.5. It has kerbs within 1.6
    // units of both sides and paving in 9-unit squares of shades 6 and 7.
    for (double a = 4; a <= 92; a += 0.8)
        for (double b = mb + 16.5 * unit; b <= 95; b += 0.8) {
            const bool kerb = b < mb + 16.5 * unit + 1.6 || b > 93.4;
            s.Plot(a, b, 0.5, kerb ? C(Grey, 4) : C(Grey, ((int)(a / 9) + (int)(b / 9)) % 2 ? 6 : 7));
        }
    // The solid is cleared first, because the copy loop below takes every nonzero pixel it holds.
    Solid& solid = DatagenSolidArea();
    solid.write = true;
    solid.Clear();
    const Vec3 middle{0, 0, 0};
    StallModelDraw(solid, {middle, k, 1}, (uint8_t)type, height);
    // The buying guest stands in front of the counter at (10k, 19k), facing -b. The information
    // kiosk gets no guest.
    if (type != RideTypeInformationKiosk)
        solid.Figure(middle + Vec3{10 * k, 19 * k, 0}, {0, -1, 0}, Ink::Blue, Ink::Dark, false, 1.1f * k);
    // The screen pixel of the model's middle (ma, mb, 0) under the sketch's projection. The
    // solid's origin (OX, OY) is placed there.
    const int mx = (int)std::lround(Sketch::CX + (mb - ma) * Sketch::S), my = (int)std::lround(Sketch::CY + (ma + mb) * Sketch::S / 2);
    // Solid pixels are written straight into px, skipping the depth buffer, so the stall covers
    // the path under it. Pixels of 0 and pixels off the card are skipped.
    for (int y = 0; y < Solid::H; y++)
        for (int x = 0; x < Solid::W; x++) {
            uint8_t c = solid.px[y][x];
            const int cx = mx + x - Solid::OX, cy = my + y - Solid::OY;
            if (c == 0 || cx < 0 || cy < 0 || cx >= Sketch::W || cy >= Sketch::H) continue;
            // The solid's 0xF3 to 0xFE shades become shades 0 to 11 of the booth's ride colour.
            // Example: 0xF5 becomes shade 2.
            if (c >= 0xF3 && c <= 0xFE) c = RideColour(colour, c - 0xF3);
            s.px[cy][cx] = c;
        }
}

// Draws each flat ride from boxes, cylinders, cones and plotted curves. A type with no case draws
// nothing over the ground.
void FlatRideDraw(Sketch& s, uint32_t type, int main, int extra, int supports) {
    switch (type) {
    case RideTypeMerryGoRound:
        // A base platform. Eight poles sit at radius 26, and their horses alternate between
        // heights 12 and 16. A central column carries a striped roof cone.
        s.Cylinder(48, 48, 0, 4, 34, Hue(supports), 6);
        for (int k = 0; k < 8; k++) {
            const double u = k * Pi / 4, a = 48 + 26 * std::cos(u), b = 48 + 26 * std::sin(u);
            s.Line(a, b, 4, a, b, 36, C(Yellow, 9), 0.6);
            s.Box(a - 3, b - 2, 12 + (k % 2) * 4, a + 3, b + 2, 18 + (k % 2) * 4, Grey, 9);
        }
        s.Cylinder(48, 48, 4, 36, 8, Hue(main), 6);
        s.Cone(48, 48, 36, 26, 36, Hue(extra), 8, true);
        break;
    case RideTypeFerrisWheel:
        // The wheel turns in the plane along a, on an A-frame either side.
        for (int side = -1; side <= 1; side += 2) {
            // Two A-frames with legs at a = 28 and 68 meet at the hub (48, 52). Below, the rim of
            // radius 34 is plotted in the a-z plane at b = 48, with eight spokes. Each car hangs 3
            // to 10 units below a spoke's end.
            s.Line(28, 48 + side * 8, 0, 48, 48 + side * 5, 52, RideColour(supports, 5), 1);
            s.Line(68, 48 + side * 8, 0, 48, 48 + side * 5, 52, RideColour(supports, 5), 1);
        }
        for (double u = 0; u < 2 * Pi; u += 0.01)
            s.Plot(48 + std::cos(u) * 34, 48, 52 + std::sin(u) * 34, RideColour(main, 8), 1);
        for (int k = 0; k < 8; k++) {
            const double u = k * Pi / 4, a = 48 + std::cos(u) * 34, z = 52 + std::sin(u) * 34;
            s.Line(48, 48, 52, a, 48, z, RideColour(main, 5), 0.5);
            s.Box(a - 4, 44, z - 10, a + 4, 52, z - 3, Hue(extra), 8);
        }
        break;
    case RideTypeSwingingShip:
    case RideTypeSwingingInverterShip: {
        // The ship hangs from an arm on an A-frame and swings along a.
        const bool inverter = type == RideTypeSwingingInverterShip;
        for (int side = -1; side <= 1; side += 2) {
            s.Line(30, 48 + side * 22, 0, 48, 48 + side * 20, 64, RideColour(supports, 5), 1.2);
            s.Line(66, 48 + side * 22, 0, 48, 48 + side * 20, 64, RideColour(supports, 5), 1.2);
        }
        s.Line(48, 28, 64, 48, 68, 64, C(Grey, 5), 1);
        // The normal ship hangs at 0.5 radians: its middle is at a 26.9, z 25.4. The inverter's
        // 2.4 radians lies past upright, so cos is about -0.74 and the ship sits above the pivot
        // at z 96.4.
        const double tilt = inverter ? 2.4 : 0.5, arm = 44;
        const double ca = 48 - std::sin(tilt) * arm, cz = 64 - std::cos(tilt) * arm;
        s.Line(48, 48, 64, ca, 48, cz, C(Grey, 5), 1.2);
        // Above the pivot, the sag of the hull and its trim line are flipped, so the hull bows
        // toward the side away from the pivot.
        const double flip = inverter && std::cos(tilt) < 0 ? -1 : 1;
        // The hull is 56 units long and sags by up to 8 at its middle. Its deck spans b 40 to 56,
        // with the edge beyond 55 in shade 9. A trim line of radius 0.8 runs at b = 57 in `extra`.
        for (double t = -1; t <= 1; t += 0.02) {
            const double along = t * 28, sag = (1 - t * t) * 8 * flip;
            const double a = ca + along * std::cos(tilt), z = cz + along * std::sin(tilt);
            for (double b = 40; b <= 56; b += 0.8) s.Plot(a, b, z - sag, RideColour(main, b > 55 ? 9 : 7));
            s.Plot(a, 57, z - sag * 0.8 + 3 * flip, RideColour(extra, 9), 0.8);
        }
        s.Cylinder(48, 48, 60, 68, 3, Grey, 6);
        break;
    }
    // A floor box, then five cars at positions spread by multiples of 37 and 23 modulo 60; for
    // example, car 1 sits at (59, 43). Each car has a pole up to the ceiling grid at height 30.
    // Roof edges run along a = 8 and b = 8, and three corner posts stand at (8, 8), (88, 8) and
    // (8, 88).
    case RideTypeBumperCars:
        s.Box(8, 8, 0, 88, 88, 3, DarkGrey, 4);
        for (int k = 0; k < 5; k++) {
            const double a = 22 + (k * 37) % 60, b = 20 + (k * 23) % 60;
            const int ramps[5] = {Red, Blue, Yellow, Green, Purple};
            s.Box(a - 5, b - 4, 3, a + 5, b + 4, 8, ramps[k], 8);
            s.Line(a, b, 8, a, b, 28, C(Grey, 6), 0);
        }
        for (double a = 8; a <= 88; a += 1) {
            s.Plot(a, 8, 30, RideColour(main, 8), 0.5);
            s.Plot(8, a, 30, RideColour(main, 8), 0.5);
        }
        s.Line(8, 8, 0, 8, 8, 30, RideColour(supports, 6), 1);
        s.Line(88, 8, 0, 88, 8, 30, RideColour(supports, 6), 1);
        s.Line(8, 88, 0, 8, 88, 30, RideColour(supports, 6), 1);
        break;
    case RideTypeMotionSimulator:
        // A base, a cabin raised on two struts, and a dark door on the cabin's +b face.
        s.Box(30, 30, 0, 66, 66, 8, DarkGrey, 5);
        s.Box(34, 34, 14, 62, 62, 40, Hue(main), 7);
        s.Line(38, 38, 8, 40, 40, 14, C(Grey, 5), 1.5);
        s.Line(58, 58, 8, 56, 56, 14, C(Grey, 5), 1.5);
        s.Box(40, 62, 24, 56, 63, 34, DarkBlue, 3);
        break;
    case RideTypeCinema3D:
        // The dome is stacked discs of radius 26·cos u at height 30 + 20·sin u. Its shade rises
        // from 8 to 11 toward the top.
        s.Box(20, 20, 0, 76, 76, 30, Hue(main), 7);
        for (double u = 0; u < Pi / 2; u += 0.04) s.Disc(48, 48, 30 + std::sin(u) * 20, 26 * std::cos(u), RideColour(extra, 8 + (int)(u * 2)));
        s.Box(40, 76, 0, 56, 77, 16, DarkGrey, 2);
        break;
    case RideTypeGravitron:
        s.Cylinder(48, 48, 0, 6, 36, Hue(supports), 5);
        s.Line(48, 48, 6, 48, 48, 30, C(Grey, 5), 2);
        // The drum's height follows cos u × 12 around its circle of radius 30, so it is tilted.
        // The wall is 10 units tall, in shades 6 to 8 rising up the wall. Its lid is a disc at 36.
        for (double u = 0; u < 2 * Pi; u += 0.04)
            for (double k = 0; k < 10; k += 1)
                s.Plot(48 + std::cos(u) * 30, 48 + std::sin(u) * 30, 24 + k + std::cos(u) * 12, RideColour(main, 6 + (int)(k / 4)));
        s.Disc(48, 48, 36, 29, RideColour(extra, 9));
        break;
    case RideTypeSpaceRings:
        // Four rings on a 2 × 2 grid, each drawn in the a-z plane between two posts. A ±3 swing in
        // b leans alternate rings opposite ways. Each has a seat at its centre with radius 2.5.
        for (int k = 0; k < 4; k++) {
            const double a = 28 + (k % 2) * 40, b = 28 + (k / 2) * 40;
            s.Line(a - 14, b, 0, a - 14, b, 24, C(Grey, 5), 0.8);
            s.Line(a + 14, b, 0, a + 14, b, 24, C(Grey, 5), 0.8);
            for (double u = 0; u < 2 * Pi; u += 0.04)
                s.Plot(a + std::cos(u) * 12, b + std::sin(u) * 3 * (k % 2 ? -1 : 1), 24 + std::sin(u) * 12, RideColour(main, 8), 1);
            s.Plot(a, b, 24, RideColour(extra, 8), 2.5);
        }
        break;
    case RideTypeScrambledEggs:
        s.Cylinder(48, 48, 0, 4, 38, Hue(supports), 6);
        s.Line(48, 48, 4, 48, 48, 18, C(Grey, 4), 2);
        // Three arms stand 120 degrees apart at radius 22, each with four cars at radius 9. The
        // cars' angles shift by the arm's number. Hue(main + arm) gives each arm the next colour
        // number, wrapped by Hue.
        for (int arm = 0; arm < 3; arm++) {
            const double u = arm * 2 * Pi / 3, a = 48 + std::cos(u) * 22, b = 48 + std::sin(u) * 22;
            s.Line(48, 48, 18, a, b, 14, C(Grey, 6), 1.2);
            for (int k = 0; k < 4; k++) {
                const double v = k * Pi / 2 + arm;
                const double ca = a + std::cos(v) * 9, cb = b + std::sin(v) * 9;
                s.Cylinder(ca, cb, 5, 11, 4, Hue(main + arm), 7);
            }
        }
        break;
    case RideTypeHauntedHouse:
        s.Box(22, 22, 0, 74, 74, 34, Purple, 5);
        // The roof ridge runs along b. Its height is 34 + (28 - |a - 48|) × 0.7, peaking at 53.6
        // over a = 48, with stripes every 4 units. A door and two yellow windows follow on the +b
        // face.
        for (double a = 20; a <= 76; a += 0.8)
            for (double b = 20; b <= 76; b += 0.8)
                s.Plot(a, b, 34 + (28 - std::abs(a - 48)) * 0.7, C(DarkGrey, 2 + ((int)a / 4) % 2));
        s.Box(42, 74, 0, 54, 75, 16, DarkGrey, 1);
        s.Box(28, 74, 18, 36, 75, 26, Yellow, 9);
        s.Box(60, 74, 18, 68, 75, 26, Yellow, 9);
        break;
    default:
        break;
    }
}

// A base box and a mast from 6 to 90. The observation tower adds a cabin of radius 12 from 50 to
// 62 with a wider rim. The other type gets a cage from 70 to 76 with six legs hanging down to 62.
void TowerDraw(Sketch& s, uint32_t type, int main, int extra, int supports) {
    const bool observation = type == RideTypeObservationTower;
    s.Box(36, 36, 0, 60, 60, 6, DarkGrey, 6);
    s.Cylinder(48, 48, 6, 90, observation ? 4 : 3, Hue(supports), 6);
    if (observation) {
        s.Cylinder(48, 48, 50, 62, 12, Hue(main), 7);
        s.Cylinder(48, 48, 62, 64, 13, Hue(extra), 9);
    } else {
        // The belly cage high on the tower, riders' legs dangling.
        s.Cylinder(48, 48, 70, 76, 10, Hue(main), 7);
        for (int k = 0; k < 6; k++) {
            const double u = k * Pi / 3;
            s.Line(48 + std::cos(u) * 10, 48 + std::sin(u) * 10, 70, 48 + std::cos(u) * 10, 48 + std::sin(u) * 10, 62,
                   RideColour(extra, 8), 0.8);
        }
    }
}

void SpiralSlideDraw(Sketch& s, int main, int extra) {
    s.Cylinder(48, 48, 0, 70, 9, Hue(main), 6);
    s.Cone(48, 48, 70, 12, 11, Hue(extra), 8);
    // Three turns (6π) of radius 17 wind round the tower, falling 3.3 per radian from 66 to about
    // 3.8.
    for (double u = 0; u < 6 * Pi; u += 0.03)
        s.Plot(48 + std::cos(u) * 17, 48 + std::sin(u) * 17, 66 - u * 3.3, RideColour(extra, 9), 1.6);
}

void MazeDraw(Sketch& s) {
    static const char* Rows[8] = {"########", "#..#...#", "#.##.#.#", "#....#.#",
                                  "###.##.#", "#...#..#", "#.#...#.", "########"};
    // Row r runs along a and column c along b. Each '#' is a hedge box 9 units wide and 12 high at
    // a 10-unit pitch, so neighbouring boxes have a one-unit gap.
    for (int r = 0; r < 8; r++)
        for (int c = 0; c < 8; c++)
            if (Rows[r][c] == '#') s.Box(8 + r * 10, 8 + c * 10, 0, 17 + r * 10, 17 + c * 10, 12, Green, 4);
}

void ChairliftDraw(Sketch& s, int main, int supports) {
    const double z = 46;
    // Three towers with crossbars at a = 16, 48 and 80. Two cables at b = 22 and 38 carry five
    // chairs each, hanging 12 to 16 below the cable, with the second cable's chairs shifted 7
    // along a. Station boxes stand at both ends.
    for (int k = 0; k < 3; k++) {
        const double a = 16 + k * 32;
        s.Line(a, 30, 0, a, 30, z, RideColour(supports, 5), 1.2);
        s.Line(a, 22, z, a, 38, z, RideColour(supports, 5), 1);
    }
    for (int side = 0; side < 2; side++) {
        const double b = 22 + side * 16;
        s.Line(10, b, z, 86, b, z, C(DarkGrey, 2), 0);
        for (int k = 0; k < 5; k++) {
            const double a = 18 + k * 15 + side * 7;
            s.Line(a, b, z, a, b, z - 12, C(Grey, 4), 0);
            s.Box(a - 3, b - 3, z - 16, a + 3, b + 3, z - 12, Hue(main), 8);
        }
    }
    s.Box(6, 16, 0, 18, 44, 12, Grey, 7);
    s.Box(80, 16, 0, 92, 44, 12, Grey, 7);
}

void TransportDraw(Sketch& s, uint32_t type, int main, int extra, int supports) {
    const bool monorail = type == RideTypeMonorail;
    // The monorail beam runs at height 26 on a pillar every 20 samples. The railway lies at ground
    // level, with a bed and a rail.
    const double z = monorail ? 26 : 2;
    for (int i = 0; i < 240; i++) {
        const TrackPoint p = FlatLoop(i / 240.0, 1), q = FlatLoop((i + 1) / 240.0, 1);
        if (monorail) {
            s.Line(p.a, p.b, z, q.a, q.b, z, RideColour(main, 8), 1.6);
            if (i % 20 == 0) s.Line(p.a, p.b, 0, p.a, p.b, z, RideColour(supports, 5), 1.2);
        } else {
            s.Line(p.a, p.b, 1, q.a, q.b, 1, C(Brown, 4), 2.2);  // sleepers' bed
            s.Line(p.a, p.b, 2, q.a, q.b, 2, C(Grey, 8), 0.6);
        }
    }
    // Four cars start at t = 0.05, spaced 0.04 apart. On the railway the first car is a
    // locomotive, with a chimney and a smoke puff above it.
    for (int car = 0; car < 4; car++) {
        const TrackPoint p = FlatLoop(0.05 + car * 0.04, 1);
        if (monorail) {
            s.Box(p.a - 5, p.b - 4, z + 2, p.a + 5, p.b + 4, z + 12, Hue(extra), 8);
        } else if (car == 0) {  // the locomotive with its chimney
            s.Box(p.a - 6, p.b - 4, 3, p.a + 6, p.b + 4, 12, Hue(main), 6);
            s.Cylinder(p.a + 3, p.b, 12, 19, 1.6, DarkGrey, 3);
            s.Plot(p.a + 3, p.b, 24, C(Grey, 10), 3);
        } else {
            s.Box(p.a - 5, p.b - 4, 3, p.a + 5, p.b + 4, 10, Hue(extra), 8);
        }
    }
}

void WaterRideDraw(Sketch& s, uint32_t type, int main, int extra, int supports) {
    // Boat hire returns after drawing a pond, a jetty and four boats spread 1.4 radians apart.
    // Each boat's colour number is 3 beyond the last.
    if (type == RideTypeBoatHire) {
        s.Disc(48, 48, 1, 38, C(LightBlue, 7));
        s.Box(6, 40, 0, 16, 56, 5, Brown, 6);
        for (int k = 0; k < 4; k++) {
            const double u = k * 1.4 + 0.3, a = 48 + std::cos(u) * 22, b = 48 + std::sin(u) * 22;
            s.Box(a - 5, b - 3, 1, a + 5, b + 3, 5, Hue(main + k * 3), 8);
            s.Plot(a, b, 9, C(Yellow, 9), 1.5);
        }
        return;
    }
    const bool slide = type == RideTypeWaterSlide, rapids = type == RideTypeRiverRapids;
    // A channel in `main`, with water 1 above it. The water alternates shade every 6 samples and
    // is 1.5 units narrower. The slide follows Zigzag; rapids use Oval variant 2 and the others
    // variant 1. Supports stand every 16 samples where the channel is higher than 6.
    for (int i = 0; i < 240; i++) {
        TrackPoint p = slide ? Zigzag(i / 240.0, 0) : Oval(i / 240.0, rapids ? 2 : 1);
        TrackPoint q = slide ? Zigzag((i + 1) / 240.0, 0) : Oval((i + 1) / 240.0, rapids ? 2 : 1);
        const double w = rapids ? 4.5 : 3;
        s.Line(p.a, p.b, p.z, q.a, q.b, q.z, RideColour(main, 6), w);
        s.Line(p.a, p.b, p.z + 1, q.a, q.b, q.z + 1, C(LightBlue, 8 + (i / 6) % 2), w - 1.5);
        if (i % 16 == 0 && p.z > 6) s.Line(p.a, p.b, 0, p.a, p.b, p.z - 1, RideColour(supports, 5), 0.8);
    }
    // Two vehicles: round rafts on the rapids, riders on the slide, and log boats otherwise.
    for (int k = 0; k < 2; k++) {
        const TrackPoint p = slide ? Zigzag(0.3 + k * 0.3, 0) : Oval(0.1 + k * 0.4, rapids ? 2 : 1);
        if (rapids) s.Cylinder(p.a, p.b, p.z + 1, p.z + 5, 5, Hue(extra), 7);
        else if (slide) s.Plot(p.a, p.b, p.z + 4, C(Red, 8), 2.5);
        else s.Box(p.a - 6, p.b - 3, p.z + 1, p.a + 6, p.b + 3, p.z + 6, Brown, 7);
    }
    if (type == RideTypeLogFlume) {  // the splash at the foot of the drop
        // At t = 0.5, sin u is 0, so Oval variant 1 is at its lowest, z 6. The twelve spray points
        // there take angles of 0 to 11 radians.
        const TrackPoint p = Oval(0.5, 1);
        for (int k = 0; k < 12; k++) s.Plot(p.a + std::cos(k) * 6, p.b + std::sin(k) * 6, p.z + 4 + (k % 3) * 3, C(LightBlue, 11), 1);
    }
}

void KartsDraw(Sketch& s, uint32_t type, int main, int extra) {
    const bool karts = type == RideTypeGoKarts;
    // Go-karts run on grey tarmac with white dashes on 6 of every 12 samples. The car ride's track
    // is in `main`.
    for (int i = 0; i < 240; i++) {
        const TrackPoint p = FlatLoop(i / 240.0, 0), q = FlatLoop((i + 1) / 240.0, 0);
        s.Line(p.a, p.b, 1, q.a, q.b, 1, karts ? C(DarkGrey, 4) : RideColour(main, 6), 3.5);
        if (karts && i % 12 < 6) s.Line(p.a, p.b, 1.5, q.a, q.b, 1.5, C(Grey, 11), 0.4);
    }
    // Three vehicles spaced 0.25 apart, each three colour numbers beyond the last. Car-ride
    // vehicles are taller and have a yellow head.
    for (int k = 0; k < 3; k++) {
        const TrackPoint p = FlatLoop(0.1 + k * 0.25, 0);
        s.Box(p.a - 4, p.b - 3, 2, p.a + 4, p.b + 3, karts ? 5 : 9, Hue(extra + k * 4), 8);
        if (!karts) s.Plot(p.a, p.b, 12, C(Yellow, 9), 1.5);
    }
}

void PreviewDraw(ImageSet& set, uint32_t type) {
    // Static, so the sketch's two buffers are not on the stack. It is reset for each type by
    // assigning a fresh Sketch.
    static Sketch s;
    s = Sketch();
    // Every preview takes the colours of the type's first track-colour preset.
    const RideTrackColours colours = RideTypeTrackColourPresets[type].presets[0];
    const int main = colours.main, extra = colours.additional, supports = colours.supports;
    s.Ground(type == RideTypeMaze ? LightBrown : Green);
    switch (type) {
    // CoasterLook fields in order: path, variant, track radius, hanging, wooden, trough, loop
    // count, corkscrew.
    case RideTypeWoodenCoaster: CoasterDraw(s, {Oval, 0, 1.2, false, true, false, 0, false}, main, extra, supports); break;
    case RideTypeStandUpSteelCoaster: CoasterDraw(s, {Oval, 1, 1.0, false, false, false, 1, false}, main, extra, supports); break;
    case RideTypeSuspendedCoaster: CoasterDraw(s, {FigureEight, 0, 1.0, true, false, false, 0, false}, main, extra, supports); break;
    case RideTypeInvertedCoaster: CoasterDraw(s, {Oval, 4, 1.0, true, false, false, 2, false}, main, extra, supports); break;
    case RideTypeSteelMiniCoaster: CoasterDraw(s, {Oval, 2, 0.8, false, false, false, 0, false}, main, extra, supports); break;
    case RideTypeSuspendedSingleRailCoaster: CoasterDraw(s, {FigureEight, 1, 0.7, true, false, false, 0, false}, main, extra, supports); break;
    case RideTypeWoodenCrazyRodentCoaster: CoasterDraw(s, {Zigzag, 0, 1.0, false, true, false, 0, false}, main, extra, supports); break;
    case RideTypeSingleRailCoaster: CoasterDraw(s, {FigureEight, 0, 0.7, false, false, false, 0, false}, main, extra, supports); break;
    case RideTypeBobsledCoaster: CoasterDraw(s, {Oval, 5, 2.4, false, false, true, 0, false}, main, extra, supports); break;
    case RideTypeSteelCoaster: CoasterDraw(s, {Oval, 4, 1.0, false, false, false, 0, false}, main, extra, supports); break;
    case RideTypeMineTrainCoaster:
        s.Box(30, 34, 0, 62, 62, 16, Brown, 5);  // the rocky hill the track winds round
        CoasterDraw(s, {Oval, 2, 1.1, false, true, false, 0, false}, main, extra, supports);
        break;
    case RideTypeSteelCorkscrewCoaster: CoasterDraw(s, {Oval, 1, 1.0, false, false, false, 0, true}, main, extra, supports); break;
    case RideTypeReverseWhoaBellyCoaster:
    // A level run at height 4 from a = 10 to 72 meets a tower rising to 90. On the vertical type
    // the tower leans out by 0.08 per unit of height. Rungs every 12 and a back strut brace it. At
    // the other end, the vertical type gets a straight upright to 60, and the other type a slope
    // leaning back to 50. A car box sits on the level run.
    case RideTypeVerticalCoaster: {
        const bool vertical = type == RideTypeVerticalCoaster;
        for (double a = 10; a <= 72; a += 0.5) s.Plot(a, 48, 4, RideColour(main, 7), 1.8);
        for (double z = 4; z <= 90; z += 0.5) s.Plot(vertical ? 72 + z * 0.08 : 74, 48, z, RideColour(main, 8), 1.8);
        for (double z = 0; z <= 86; z += 12) s.Line(vertical ? 76 + z * 0.08 : 78, 44, z, vertical ? 76 + z * 0.08 : 78, 52, z, RideColour(supports, 5), 0.8);
        s.Line(80, 48, 0, vertical ? 86 : 80, 48, 90, RideColour(supports, 5), 1.2);
        if (vertical) s.Line(10, 48, 4, 10, 48, 60, RideColour(main, 8), 1.8);
        else for (double z = 4; z <= 50; z += 0.5) s.Plot(10 - z * 0.1, 48, z, RideColour(main, 8), 1.8);
        s.Box(30, 43, 5, 48, 53, 12, Hue(extra), 8);
        break;
    }
    case RideTypeMiniatureRailroad:
    case RideTypeMonorail: TransportDraw(s, type, main, extra, supports); break;
    case RideTypeChairlift: ChairliftDraw(s, main, supports); break;
    case RideTypeBoatHire:
    case RideTypeWaterSlide:
    case RideTypeLogFlume:
    case RideTypeRiverRapids: WaterRideDraw(s, type, main, extra, supports); break;
    case RideTypeCarRide:
    case RideTypeGoKarts: KartsDraw(s, type, main, extra); break;
    case RideTypeWhoaBelly:
    case RideTypeObservationTower: TowerDraw(s, type, main, extra, supports); break;
    case RideTypeMaze: MazeDraw(s); break;
    case RideTypeSpiralSlide: SpiralSlideDraw(s, main, extra); break;
    case RideTypeIceCreamStall:
    case RideTypeFriesStall:
    case RideTypeDrinkStall:
    case RideTypeCottonCandyStall:
    case RideTypeBurgerBar:
    case RideTypeBalloonStall:
    case RideTypeInformationKiosk:
    case RideTypeBathroom:
    case RideTypeSouvenirStall:
    case RideTypePizzaStall:
    case RideTypePopcornStall: StallDraw(s, main, type); break;
    default: FlatRideDraw(s, type, main, extra, supports); break;
    }
    // Each type's preview is stored at ImageRidePreviewFirst plus its type number.
    s.Emit(set, ImageRidePreviewFirst + type);
}

// Tab icons, 25 x 21 at (3, 4) on a 31 x 27 tab, drawn flat.
constexpr int IconW = 25, IconH = 21;

// Places a 25 × 21 icon at (3, 4) on the tab.
void IconEmit(const DatagenCanvas& c, ImageSet& set, uint32_t image) { c.EmitWhole(set, image, 3, 4); }

// A line at any slope, each point rounded to the nearest pixel.
void Stroke(DatagenCanvas& c, double x0, double y0, double x1, double y1, uint8_t colour) {
    // Samples twice the longest whole extent plus one. Example: (0, 18) to (24, 18) gives n = 49,
    // so 50 points are drawn.
    const int n = (int)std::max(std::abs(x1 - x0), std::abs(y1 - y0)) * 2 + 1;
    for (int i = 0; i <= n; i++)
        c.Put((int)std::lround(x0 + (x1 - x0) * i / n), (int)std::lround(y0 + (y1 - y0) * i / n), colour);
}

// The categories: a train on a line of rails, a turning carousel, a coaster
// hill with a car running over it, a swinging ship, a boat on waves, a stall
// whose awning flaps.
void CategoryIcon(ImageSet& set, int category, int f) {
    DatagenCanvas c(IconW, IconH);
    switch (category) {
    // The engine moves one pixel right per frame from x = 10, with a car 2 to 9 pixels behind it.
    // Four wheels sit on the rail at row 18.
    case 0: {
        Stroke(c, 0, 18, 24, 18, C(Grey, 4));
        const int x = 10 + f;
        c.Fill(x, 10, x + 8, 16, C(Red, 7));
        c.Fill(x + 5, 6, x + 6, 9, C(DarkGrey, 2));
        c.Fill(x - 9, 11, x - 2, 16, C(Blue, 7));
        for (int k : {x + 1, x + 6, x - 7, x - 3}) c.DiscExact(k, 17, 1.3, C(DarkGrey, 1));
        break;
    }
    case 1: {
        // Roof rows alternate between shades 6 and 9. Four poles stand a quarter turn apart on a
        // circle that advances an eighth turn per frame, so the poles slide across as it turns.
        // Horses bob by the parity of f + k.
        c.Fill(2, 17, 22, 19, C(Yellow, 6));
        for (int y = 2; y < 9; y++) c.Fill(12 - (y - 1) * 3 / 2, y, 12 + (y - 1) * 3 / 2, y, C(Red, 6 + (y % 2) * 3));
        for (int k = 0; k < 4; k++) {
            const double x = 12 + 8 * std::cos((f + k * 2) * Pi / 4);
            const int y = 11 + ((f + k) % 2);
            Stroke(c, x, 9, x, 16, C(Grey, 8));
            c.Fill((int)x - 1, y, (int)x + 1, y + 2, C(k % 2 ? Blue : Green, 8));
        }
        break;
    }
    case 2: {
        // Two bell-shaped bumps over a baseline at row 19: one 15 tall at x = 9 and one 6 tall at
        // x = 19. The car moves 3 pixels per frame, wrapping at 25, and rides 2 above the curve.
        auto hill = [](double x) { return 19 - 15 * std::exp(-(x - 9) * (x - 9) / 20) - 6 * std::exp(-(x - 19) * (x - 19) / 10); };
        for (double x = 0; x < 25; x += 0.5) c.Put((int)x, (int)std::lround(hill(x)), C(Red, 6));
        for (int x = 3; x < 25; x += 5) Stroke(c, x, hill(x) + 1, x, 20, C(Grey, 6));
        const double cx = (f * 3) % 25;
        c.DiscExact(cx, hill(cx) - 2, 2, C(Blue, 8));
        break;
    }
    case 3: {
        Stroke(c, 4, 20, 12, 2, C(Brown, 4));
        Stroke(c, 20, 20, 12, 2, C(Brown, 4));
        // The swing angle is 0.9 × sin(2πf / 8) on a 13-pixel arm from the apex (12, 2). The hull
        // is 13 columns wide, with a top that curves down at its ends.
        const double u = std::sin(f * 2 * Pi / 8) * 0.9;
        const double sx = 12 + std::sin(u) * 13, sy = 2 + std::cos(u) * 13;
        Stroke(c, 12, 2, sx, sy, C(Grey, 5));
        for (int k = -6; k <= 6; k++) Stroke(c, sx + k, sy + 1 - (k * k) / 12.0, sx + k, sy + 4, C(Red, 7));
        break;
    }
    case 4: {
        // A wave with a 12-pixel period and an amplitude of 1.5 moves 2 pixels per frame. The boat
        // drops one row on frames 2 and 3 of every four.
        for (int x = 0; x < 25; x++) {
            const int y = 16 + (int)std::lround(std::sin((x + f * 2) * Pi / 6) * 1.5);
            c.Fill(x, y, x, 20, C(LightBlue, (x + f) % 6 < 3 ? 7 : 9));
        }
        const int by = 12 + (f % 4 < 2 ? 0 : 1);
        c.Fill(6, by, 18, by + 3, C(Brown, 6));
        Stroke(c, 12, by, 12, by - 9, C(Grey, 3));
        for (int y = 0; y < 7; y++) c.Fill(13, by - 9 + y, 13 + (7 - y) / 2, by - 9 + y, C(Grey, 11));
        break;
    }
    default: {
        c.Fill(4, 9, 20, 20, C(LightBrown, 8));
        c.Fill(7, 12, 17, 16, C(DarkGrey, 2));
        // Red and white stripes alternate every 3 columns. The red ones hang one row lower on
        // frames where f % 4 is 3.
        const int flap = f % 4 == 3 ? 1 : 0;
        for (int x = 2; x <= 22; x++) c.Fill(x, 4, x, 8 + ((x / 3) % 2 ? flap : 0), (x / 3) % 2 ? C(Red, 7) : C(Grey, 11));
        c.DiscExact(12, 2, 2, C(Yellow, 9));
        break;
    }
    }
    // Each category's frames are contiguous, starting at category × ImageNewRideTabFrames.
    IconEmit(c, set, ImageNewRideTabFirst + category * ImageNewRideTabFrames + f);
}

// The ride list: a list of lines with a marker running down it.
void RideListIcon(ImageSet& set, int f) {
    DatagenCanvas c(IconW, IconH);
    c.Fill(3, 1, 21, 20, C(Grey, 11));
    for (int row = 0; row < 5; row++) {
        const int y = 3 + row * 4;
        c.Fill(9, y, 19, y + 1, C(Grey, 4));
        // The marker is red on row f % 5 and green on the other rows.
        c.DiscExact(6, y + 0.5, 1.4, row == f % 5 ? C(Red, 7) : C(Green, 5));
    }
    IconEmit(c, set, ImageRideListTab + f);
}

// The ride window: a car whose wheels turn, a spanner that turns, a brush
// painting a stripe, a queue of heads that moves along.
void RideTabIcons(ImageSet& set) {
    // Each frame draws all four tab icons: vehicle, operating, colours and customers.
    for (int f = 0; f < (int)ImageRideTabFrames; f++) {
        DatagenCanvas v(IconW, IconH);
        v.Fill(3, 8, 21, 15, C(Red, 7));
        v.Fill(7, 4, 17, 8, C(Red, 9));
        for (int x : {7, 17}) {
            v.DiscExact(x, 16, 3, C(DarkGrey, 1));
            const double u = f * Pi / 4;
            // The spoke turns π/4 per frame about each wheel at x 7 and 17.
            Stroke(v, x - 2 * std::cos(u), 16 - 2 * std::sin(u), x + 2 * std::cos(u), 16 + 2 * std::sin(u), C(Grey, 9));
        }
        IconEmit(v, set, ImageRideTabVehicle + f);

        DatagenCanvas o(IconW, IconH);
        const double u = f * Pi / 4;
        const double ca = std::cos(u), sa = std::sin(u);
        for (double t = -9; t <= 9; t += 0.5)
            o.DiscExact(12 + ca * t, 10 + sa * t, 1.5, C(Grey, 7));
        // The head at 9 along the shaft is overdrawn at 10.5 with a disc of colour 0.
        o.DiscExact(12 + ca * 9, 10 + sa * 9, 3.5, C(Grey, 7));
        o.DiscExact(12 + ca * 10.5, 10 + sa * 10.5, 1.6, 0);
        IconEmit(o, set, ImageRideTabOperating + f);

        DatagenCanvas p(IconW, IconH);
        const int ramps[4] = {Red, Yellow, Green, Blue};
        for (int k = 0; k < 4; k++) p.Fill(2 + k * 5, 14, 5 + k * 5, 19, C(ramps[k], 8));
        // The brush moves 2 pixels per frame. The stripe behind it takes the colour of swatch f %
        // 4.
        const int bx = 3 + f * 2;
        p.Fill(2, 11, bx, 12, C(ramps[f % 4], 8));
        Stroke(p, bx + 1, 11, bx + 6, 2, C(Brown, 5));
        p.Fill(bx, 9, bx + 2, 12, C(Grey, 10));
        IconEmit(p, set, ImageRideTabColours + f);

        DatagenCanvas q(IconW, IconH);
        for (int k = 0; k < 4; k++) {
            // Heads move one pixel left per frame, in a cycle of 6. Any head left of x = 1 is
            // skipped.
            const double x = 4 + k * 6 - (f % 6);
            if (x < 1) continue;
            q.DiscExact(x, 8, 2.4, C(Yellow, 9));
            q.Fill((int)x - 2, 11, (int)x + 2, 19, C(k % 2 ? Blue : Green, 7));
        }
        Stroke(q, 0, 20, 24, 20, C(Grey, 4));
        IconEmit(q, set, ImageRideTabCustomers + f);
    }
}

// The park window's buttons, 24 x 24: a plot of land with a for-sale sign,
// and the same land with a crane over it for the rights to build.
void ParkButtons(ImageSet& set) {
    for (int k = 0; k < 2; k++) {
        DatagenCanvas c(24, 24);
        auto set1 = [&](int x, int y, uint8_t colour) { c.Put(x, y, colour); };
        for (int y = 12; y < 22; y++) {
            // The land diamond spans rows 12 to 21 with half-widths 1, 3, 5, 7, 9, 9, 7, 5, 3, 1.
            // Example: row 16 has half-width 9 and covers x 3 to 20.
            const int half = y < 17 ? (y - 12) * 2 + 1 : (21 - y) * 2 + 1;
            for (int x = 12 - half; x <= 11 + half; x++) set1(x, y, C(Green, (x + y) % 4 ? 6 : 5));
        }
        if (k == 0) {
            for (int y = 4; y < 17; y++) set1(12, y, C(Brown, 4));
            for (int y = 3; y < 9; y++)
                for (int x = 6; x < 19; x++) set1(x, y, C(Red, 8));
            for (int x = 8; x < 17; x += 2) set1(x, 5, C(Grey, 11));
        } else {
            // The crane's mast stands at x = 6 and its jib runs along row 2. Its hook line drops
            // at x = 19 to a block on row 10. Yellow shade 6 alternates between x 6 and 7 down the
            // mast to give a lattice.
            for (int y = 2; y < 17; y++) set1(6, y, C(Yellow, 8));
            for (int x = 6; x < 21; x++) set1(x, 2, C(Yellow, 8));
            for (int y = 3; y < 10; y++) set1(19, y, C(DarkGrey, 3));
            for (int x = 17; x < 22; x++) set1(x, 10, C(Grey, 6));
            for (int y = 3; y < 16; y++) set1(6 + (y % 2), y, C(Yellow, 6));
        }
        c.EmitWhole(set, k == 0 ? ImageParkBuyLand : ImageParkBuyRights, 0, 0);
    }
}
}  // namespace

// Previews for every type number are drawn first, then six categories with all their frames, then
// the ride list tab, the ride window's tabs and the park buttons. Each call writes its own image
// ids.
void DatagenRideWindowImagesSet(ImageSet& set) {
    for (uint32_t type = 0; type < RideTypeCount; type++) PreviewDraw(set, type);
    for (int category = 0; category < 6; category++)
        for (int f = 0; f < (int)ImageNewRideTabFrames; f++) CategoryIcon(set, category, f);
    for (int f = 0; f < (int)ImageRideListTabFrames; f++) RideListIcon(set, f);
    RideTabIcons(set);
    ParkButtons(set);
}
