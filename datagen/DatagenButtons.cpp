// Button pictures of the stand-in set: line drawings in dark grey for the
// construction window (curves bending by their radius, slopes at their
// angle, a chain off and on, banked track seen end on, remove, step and turn), the maze
// window's modes and arrows, and the ride window's side buttons.
#include "datagen/Datagen.h"
#include "datagen/DatagenCanvas.h"
#include "datagen/DatagenImageSet.h"
#include "render/ImageIds.h"
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {
using Icon = DatagenCanvas;

// A line two pixels thick, at any slope.
void Stroke(Icon& c, double x0, double y0, double x1, double y1, uint8_t colour) {
    const int n = static_cast<int>(std::max(std::abs(x1 - x0), std::abs(y1 - y0)) * 2) + 1;
    for (int i = 0; i <= n; i++) {
        const double x = x0 + (x1 - x0) * i / n, y = y0 + (y1 - y0) * i / n;
        c.Put(static_cast<int>(x), static_cast<int>(y), colour);
        c.Put(static_cast<int>(x) + 1, static_cast<int>(y), colour);
    }
}

// An arrowhead at (x, y) pointing along (dx, dy).
void Head(Icon& c, double x, double y, double dx, double dy, uint8_t colour) {
    const double len = std::sqrt(dx * dx + dy * dy);
    if (len == 0) return;
    dx /= len;
    dy /= len;
    const double s = 4;
    Stroke(c, x, y, x - dx * s - dy * s * 0.7, y - dy * s + dx * s * 0.7, colour);
    Stroke(c, x, y, x - dx * s + dy * s * 0.7, y - dy * s - dx * s * 0.7, colour);
}

uint8_t Ink() { return DatagenRampShade(0, 1); }
uint8_t Light() { return DatagenRampShade(0, 10); }

// A round lamp in a dark housing, 20 x 12: dim when off, bright with a glint when lit.
Icon Lamp(int ramp, bool lit) {
    Icon c(20, 12);
    c.Fill(3, 0, 16, 11, DatagenRampShade(0, 0));
    for (int y = 0; y < 12; y++)
        for (int x = 0; x < 20; x++) {
            const double dx = x - 9.5, dy = y - 5.5, d = dx * dx + dy * dy;
            if (d <= 20.25) c.Put(x, y, DatagenRampShade(ramp, lit ? (d <= 4 ? 11 : 9) : 3));
        }
    return c;
}

void Put(ImageSet& set, uint32_t image, const Icon& icon) {
    ImageRleSet(set, image, icon.w, icon.h, 1, 1, icon.px.data());
}

// A track curve leaving the bottom and bending by `bend` pixels (negative left).
Icon Curve(int w, int h, double bend) {
    Icon c(w, h);
    const double x0 = w / 2.0 - 1, y0 = h - 2, y1 = 3;
    double px = x0, py = y0;
    for (int i = 1; i <= 12; i++) {
        const double t = i / 12.0;
        const double x = x0 + bend * t * t, y = y0 + (y1 - y0) * t;
        Stroke(c, px, py, x, y, Ink());
        px = x;
        py = y;
    }
    Head(c, px, py, bend * 2 * 1.0, y1 - y0 + 0.0 + (bend == 0 ? 0 : 0), Ink());
    return c;
}

// Track at an angle: dy pixels of rise over the width (negative falls).
Icon Slope(int w, int h, double rise) {
    Icon c(w, h);
    const double mid = h / 2.0;
    Stroke(c, 2, mid + rise / 2, w - 4, mid - rise / 2, Ink());
    for (int x = 4; x < w - 4; x += 4) {
        const double y = mid + rise / 2 - rise * (x - 2) / (w - 6);
        c.Put(x, static_cast<int>(y) + 2, Light());
    }
    return c;
}

// Track seen end on: two rails on a sleeper tilted by `tilt` pixels.
Icon Bank(int w, int h, double tilt) {
    Icon c(w, h);
    const double cy = h / 2.0 + 2;
    Stroke(c, 4, cy + tilt, w - 6, cy - tilt, Ink());
    c.Fill(6, static_cast<int>(cy + tilt * 0.6) - 3, 7, static_cast<int>(cy + tilt * 0.6) - 1, Ink());
    c.Fill(w - 8, static_cast<int>(cy - tilt * 0.6) - 3, w - 7, static_cast<int>(cy - tilt * 0.6) - 1, Ink());
    return c;
}

Icon Arrow(int w, int h, double dx, double dy) {
    Icon c(w, h);
    const double cx = w / 2.0 - 1, cy = h / 2.0 - 1, r = std::min(w, h) / 2.0 - 4;
    Stroke(c, cx - dx * r, cy - dy * r, cx + dx * r, cy + dy * r, Ink());
    Head(c, cx + dx * r, cy + dy * r, dx, dy, Ink());
    return c;
}

Icon Cross(int w, int h) {
    Icon c(w, h);
    const double cx = w / 2.0 - 1, cy = h / 2.0 - 1, r = std::min(w, h) / 2.0 - 5;
    Stroke(c, cx - r, cy - r, cx + r, cy + r, Ink());
    Stroke(c, cx - r, cy + r, cx + r, cy - r, Ink());
    return c;
}

Icon Turn(int w, int h) {
    Icon c(w, h);
    const double cx = w / 2.0 - 1, cy = h / 2.0 - 1, r = std::min(w, h) / 2.0 - 5;
    double px = cx + r, py = cy;
    for (int i = 1; i <= 20; i++) {
        const double a = i * 0.25;
        const double x = cx + r * std::cos(a), y = cy - r * std::sin(a);
        Stroke(c, px, py, x, y, Ink());
        px = x;
        py = y;
    }
    Head(c, px, py, std::sin(5.0), std::cos(5.0), Ink());
    return c;
}

// A chain of links up a slope; switched on, dark links on a lit face that
// fills the button, so that on and off are told apart at a glance.
Icon Chain(int w, int h, bool on) {
    Icon c(w, h);
    if (on) c.Fill(0, 0, w - 1, h - 1, DatagenRampShade(15, 9));
    const Icon slope = Slope(w, h, 10);
    for (size_t i = 0; i < c.px.size(); i++)
        if (slope.px[i]) c.px[i] = slope.px[i];
    for (int x = 4; x < w - 5; x += 3) {
        const double y = h / 2.0 + 5 - 10.0 * (x - 2) / (w - 6);
        c.Fill(x, static_cast<int>(y) - 3, x + 1, static_cast<int>(y) - 2, on ? Ink() : DatagenRampShade(17, 6));
    }
    return c;
}

Icon HedgeBlock(int w, int h, bool full) {
    Icon c(w, h);
    const uint8_t green = DatagenRampShade(14, 4);
    if (full) {
        c.Fill(5, 5, w - 7, h - 7, green);
    } else {
        c.Fill(5, 5, w - 7, 8, green);
        c.Fill(5, 5, 8, h - 7, green);
    }
    return c;
}

Icon Magnifier(int w, int h) {
    Icon c(w, h);
    const double cx = w / 2.0 - 3, cy = h / 2.0 - 3, r = 5;
    for (int i = 0; i < 24; i++) {
        const double a0 = i * 6.2832 / 24, a1 = (i + 1) * 6.2832 / 24;
        Stroke(c, cx + r * std::cos(a0), cy + r * std::sin(a0), cx + r * std::cos(a1), cy + r * std::sin(a1), Ink());
    }
    Stroke(c, cx + 4, cy + 4, w - 5, h - 5, Ink());
    return c;
}

Icon Pencil(int w, int h) {
    Icon c(w, h);
    Stroke(c, 5, h - 6, w - 7, 5, DatagenRampShade(17, 5));
    Stroke(c, 6, h - 5, w - 6, 6, Ink());
    c.Put(4, h - 5, Ink());
    return c;
}

// A folded map with a marked spot.
Icon FoldedMap(int w, int h) {
    Icon i(w, h);
    i.Fill(2, 4, w - 3, h - 5, Light());
    for (int x = 2; x < w - 2; x += 6) i.Fill(x, 4, x, h - 5, Ink());
    i.Fill(2, 4, w - 3, 4, Ink());
    i.Fill(2, h - 5, w - 3, h - 5, Ink());
    i.Fill(w / 2 - 1, h / 2 - 1, w / 2 + 1, h / 2 + 1, Ink());
    return i;
}

Icon Spanner(int w, int h) {
    Icon c(w, h);
    Stroke(c, 5, h - 6, w - 9, 8, Ink());
    c.Fill(w - 10, 4, w - 6, 6, Ink());
    c.Fill(w - 8, 7, w - 6, 9, Ink());
    return c;
}
}  // namespace

void DatagenButtonImagesSet(ImageSet& set) {
    // Curve buttons (faces 20 x 22): very small, small and normal radius, straight, and the large ones.
    const double bends[7] = {-9, -7, -5, 0, 5, 7, 9};
    for (int i = 0; i < 7; i++) Put(set, ImageButtonCurveFirst + i, Curve(20, 22, bends[i]));
    Put(set, ImageButtonCurveLargeLeft, Curve(20, 14, -4));
    Put(set, ImageButtonCurveLargeRight, Curve(20, 14, 4));
    const double rises[5] = {-16, -8, 0, 8, 16};
    for (int i = 0; i < 5; i++) Put(set, ImageButtonSlopeFirst + i, Slope(22, 22, rises[i]));
    Put(set, ImageButtonChainLift, Chain(22, 22, false));
    Put(set, ImageButtonChainLift + 1, Chain(22, 22, true));
    const double tilts[3] = {4, 0, -4};
    for (int i = 0; i < 3; i++) Put(set, ImageButtonBankFirst + i, Bank(22, 22, tilts[i]));
    Put(set, ImageButtonRemove, Cross(44, 22));
    Put(set, ImageButtonPrevious, Arrow(22, 22, -1, 0));
    Put(set, ImageButtonNext, Arrow(22, 22, 1, 0));
    Put(set, ImageButtonRotate, Turn(22, 22));
    Put(set, ImageButtonMazeModeFirst + 0, HedgeBlock(30, 30, false));
    Put(set, ImageButtonMazeModeFirst + 1, Arrow(30, 30, 0.7, -0.7));
    Put(set, ImageButtonMazeModeFirst + 2, HedgeBlock(30, 30, true));
    // Arrow k carves side (k - view rotation) of the maze, which the view
    // shows the same way in every rotation: up-right, down-right, down-left, up-left.
    const double arrows[4][2] = {{0.9, -0.45}, {0.9, 0.45}, {-0.9, 0.45}, {-0.9, -0.45}};
    for (int i = 0; i < 4; i++) Put(set, ImageButtonMazeArrowFirst + i, Arrow(30, 30, arrows[i][0], arrows[i][1]));
    Put(set, ImageButtonRideConstruction, Spanner(22, 22));
    Put(set, ImageButtonRideName, Pencil(22, 22));
    Put(set, ImageButtonRideLocate, Magnifier(22, 22));
    Put(set, ImageButtonRideDemolish, Cross(22, 22));
    Put(set, ImageButtonPersonPickup, Arrow(22, 22, 0, -1));
    Put(set, ImageButtonPatrolArea, HedgeBlock(22, 22, false));
    Put(set, ImageButtonGuestTrack, Arrow(22, 22, 1, 0.5));
    Put(set, ImageButtonMapShow, FoldedMap(22, 22));
    Icon swatch(16, 9);
    swatch.Fill(0, 0, 15, 8, 0xF3 + 2);
    swatch.Fill(1, 1, 14, 7, 0xF3 + 7);
    Put(set, ImageColourSwatch, swatch);
    const uint32_t lights[3] = {ImageRideLightOpen, ImageRideLightTest, ImageRideLightClosed};
    const int lightRamps[3] = {5, 15, 12};  // green, yellow, red
    for (int i = 0; i < 3; i++)
        for (int lit = 0; lit < 2; lit++) Put(set, lights[i] + lit, Lamp(lightRamps[i], lit != 0));
}
