// Floors and fences of the flat rides' bases, the bumper cars' arena with its
// roof and see-through grid, and the boat hire's course of floats on the
// water with its wooden docks. Every image is a tile's worth, anchored at the
// tile's origin as the steps that add them place it.
#include <cmath>
#include "datagen/DatagenFlatRides.h"
#include "render/ImageIds.h"

namespace {

constexpr float Pi = 3.14159265f;

// A floor slab of the tile: planks across a, with a border where asked.
void Floor(Solid& s, float a0, float b0, float la, float lb, Ink ink, int border, int pattern) {
    s.Quad({a0, b0, 1}, {a0 + la, b0, 1}, {a0 + la, b0 + lb, 1}, {a0, b0 + lb, 1}, ink, -1);
    s.Quad({a0, b0 + lb, 0}, {a0 + la, b0 + lb, 0}, {a0 + la, b0 + lb, 1}, {a0, b0 + lb, 1}, ink, -3);
    s.Quad({a0 + la, b0, 0}, {a0 + la, b0 + lb, 0}, {a0 + la, b0 + lb, 1}, {a0 + la, b0, 1}, ink, -2);
    for (float b = b0 + 4; b < b0 + lb; b += 4)
        s.Quad({a0, b, 1.05f}, {a0 + la, b, 1.05f}, {a0 + la, b + 0.5f, 1.05f}, {a0, b + 0.5f, 1.05f}, ink, -3);
    if (pattern)
        for (float a = a0 + 8; a < a0 + la; a += 8)
            s.Quad({a, b0, 1.05f}, {a + 0.5f, b0, 1.05f}, {a + 0.5f, b0 + lb, 1.05f}, {a, b0 + lb, 1.05f}, ink,
                   pattern);
    if (border) {
        const float w = 2;
        s.Quad({a0, b0, 1.1f}, {a0 + la, b0, 1.1f}, {a0 + la, b0 + w, 1.1f}, {a0, b0 + w, 1.1f}, ink, border);
        s.Quad({a0, b0 + lb - w, 1.1f}, {a0 + la, b0 + lb - w, 1.1f}, {a0 + la, b0 + lb, 1.1f}, {a0, b0 + lb, 1.1f},
               ink, border);
        s.Quad({a0, b0, 1.1f}, {a0 + w, b0, 1.1f}, {a0 + w, b0 + lb, 1.1f}, {a0, b0 + lb, 1.1f}, ink, border);
        s.Quad({a0 + la - w, b0, 1.1f}, {a0 + la, b0, 1.1f}, {a0 + la, b0 + lb, 1.1f}, {a0 + la - w, b0 + lb, 1.1f},
               ink, border);
    }
}

// A fence along a (at b) or along b (at a): posts every 8 units and two rails.
void Fence(Solid& s, bool alongA, float at, float z0, float height, Ink post, Ink rail) {
    auto p = [&](float along, float across, float z) { return alongA ? Vec3{along, across, z} : Vec3{across, along, z}; };
    for (float t = 1; t < 32; t += 7.5f) s.Beam(p(t, at, z0), p(t, at, z0 + height), 1.2f, post, 1);
    for (float h : {height * 0.45f, height - 0.5f}) s.Beam(p(0, at, z0 + h), p(32, at, z0 + h), 0.8f, rail, 2);
}

void BaseFloorsAndFences(ImageSet& set, Solid& s) {
    // Near corner, near edge, side corner, the rest.
    static const int Borders[4] = {-3, 2, -2, 0};
    static const int Patterns[4] = {1, 0, 1, 0};
    for (uint32_t k = 0; k < 4; k++) {
        s.Clear();
        Floor(s, 0, 0, 32, 32, Ink::First, Borders[k], Patterns[k]);
        s.Emit(set, ImageFlatBaseFloorFirst + k);
    }
    // Fences: far along b, near along a, near along b, far along a.
    struct FenceAt {
        bool alongA;
        float at;
    };
    static const FenceAt Fences[4] = {{false, 2}, {true, 30.5f}, {false, 30.5f}, {true, 2}};
    for (uint32_t k = 0; k < 4; k++) {
        s.Clear();
        Fence(s, Fences[k].alongA, Fences[k].at, 2, 7, Ink::White, Ink::White);
        s.Emit(set, ImageFlatBaseFenceFirst + k);
        s.Clear();
        Fence(s, Fences[k].alongA, Fences[k].at, 2, 7, Ink::Red, Ink::Yellow);
        s.Emit(set, ImageSpaceRingsFenceFirst + k);
        s.Clear();
        Fence(s, Fences[k].alongA, Fences[k].at, 2, 7, Ink::First, Ink::Dark);
        s.Emit(set, ImageBumperCarsFenceFirst + k);
    }
}

// The arena: a dark floor with a grid of lines, a roof of panels on beams at
// z 30 and, hung under it, the lattice the light comes through.
void BumperArena(ImageSet& set, Solid& s) {
    s.Clear();
    s.Quad({1, 1, 1}, {31, 1, 1}, {31, 31, 1}, {1, 31, 1}, Ink::First, -4);
    for (float t = 1; t < 31; t += 6) {
        s.Quad({t, 1, 1.05f}, {t + 0.6f, 1, 1.05f}, {t + 0.6f, 31, 1.05f}, {t, 31, 1.05f}, Ink::First, -1);
        s.Quad({1, t, 1.05f}, {31, t, 1.05f}, {31, t + 0.6f, 1.05f}, {1, t + 0.6f, 1.05f}, Ink::First, -1);
    }
    s.Emit(set, ImageBumperCarsFloor);
    // Sections by axis (0: beams along a, 1: along b), two styles that alternate by row.
    for (uint32_t k = 0; k < 4; k++) {
        const bool alongB = k & 1, lit = k >= 2;
        s.Clear();
        auto p = [&](float along, float across, float z) {
            return alongB ? Vec3{across, along, z} : Vec3{along, across, z};
        };
        // Drawn from the roof's own height (the arena's z + 30).
        for (float across : {1.0f, 31.0f}) s.Beam(p(0, across, 1), p(32, across, 1), 1.5f, Ink::First, 0);
        for (float along = 2; along < 32; along += 10) s.Beam(p(along, 0, 1.5f), p(along, 32, 1.5f), 1.0f, Ink::Second);
        if (lit)
            for (float along = 7; along < 32; along += 10) s.Sphere(p(along, 16, 0), 1.2f, Ink::Yellow, 3);
        s.Emit(set, ImageBumperCarsRoofFirst + k);
        // The lattice between the beams (drawn through the translucency table).
        s.Clear();
        for (float t = 3; t < 30; t += 4) {
            s.Beam(p(t, 2, 2), p(t, 30, 2), 0.5f, Ink::Grey);
            s.Beam(p(2, t, 2), p(30, t, 2), 0.5f, Ink::Grey);
        }
        s.Emit(set, ImageBumperCarsGridFirst + k);
    }
}

// A line of floats on a rope, from p to q.
void Floats(Solid& s, Vec3 p, Vec3 q, Ink ink) {
    s.Beam(p, q, 0.4f, Ink::White);
    const float length = std::sqrt((q.a - p.a) * (q.a - p.a) + (q.b - p.b) * (q.b - p.b));
    for (float t = 2; t < length; t += 4) {
        const float u = t / length;
        s.Sphere(p + (q - p) * u + Vec3{0, 0, 0.8f}, 1.3f, ink, (static_cast<int>(t) / 4) % 2 ? 2 : 0);
    }
}

void BoatCourse(ImageSet& set, Solid& s) {
    // Straights: by axis, the far and the near line.
    for (uint32_t k = 0; k < 4; k++) {
        const bool alongB = k >= 2;
        const float at = (k & 1) ? 28.5f : 4.5f;
        s.Clear();
        Floats(s, alongB ? Vec3{at, 0, 1} : Vec3{0, at, 1}, alongB ? Vec3{at, 32, 1} : Vec3{32, at, 1}, Ink::First);
        s.Emit(set, ImageBoatHireEdgeFirst + k);
    }
    // Corners: the course turns from the -b edge to the +a edge in direction 0;
    // each direction turns the drawing a quarter about the tile's middle.
    for (uint8_t r = 0; r < 4; r++) {
        auto turn = [&](float a, float b, float z) {
            const float x = a - 16, y = b - 16;
            switch (r) {
            case 1: return Vec3{16 + y, 16 - x, z};
            case 2: return Vec3{16 - x, 16 - y, z};
            case 3: return Vec3{16 - y, 16 + x, z};
            default: return Vec3{a, b, z};
            }
        };
        s.Clear();
        for (float radius : {27.5f, 3.5f}) {
            const int n = radius > 10 ? 10 : 2;
            for (int i = 0; i < n; i++) {
                const float t0 = Pi / 2 * static_cast<float>(i) / static_cast<float>(n);
                const float t1 = Pi / 2 * static_cast<float>(i + 1) / static_cast<float>(n);
                Floats(s, turn(32 - radius * std::cos(t0), radius * std::sin(t0), 1),
                       turn(32 - radius * std::cos(t1), radius * std::sin(t1), 1), Ink::First);
            }
        }
        s.Emit(set, ImageBoatHireCornerFirst + 2u * r);
        s.Clear();
        const Vec3 post = turn(29.5f, 29.5f, 0);
        s.Cylinder(post, post + Vec3{0, 0, 5}, 1.5f, Ink::First, 10);
        s.Sphere(post + Vec3{0, 0, 5.5f}, 1.5f, Ink::White, 2);
        s.Emit(set, ImageBoatHireCornerFirst + 2u * r + 1);
    }
    // Docks by axis: near planks, far planks without and with their fence, the edge.
    for (uint32_t odd = 0; odd < 2; odd++) {
        auto p = [&](float along, float across, float z) { return odd ? Vec3{across, along, z} : Vec3{along, across, z}; };
        auto planks = [&](float across0) {
            s.Quad(p(0, across0, 1), p(32, across0, 1), p(32, across0 + 8, 1), p(0, across0 + 8, 1), Ink::First, 0);
            for (float t = 3; t < 32; t += 4)
                s.Quad(p(t, across0, 1.05f), p(t + 0.5f, across0, 1.05f), p(t + 0.5f, across0 + 8, 1.05f),
                       p(t, across0 + 8, 1.05f), Ink::First, -3);
            for (float t : {2.0f, 30.0f})
                s.Cylinder(p(t, across0 + 4, -6), p(t, across0 + 4, 1), 1.0f, Ink::Wood, 8, false);
        };
        s.Clear();
        planks(24);
        s.Emit(set, ImageBoatHireDockFirst + odd);
        s.Clear();
        planks(0);
        s.Emit(set, ImageBoatHireDockFirst + 2 + odd);
        s.Clear();
        planks(0);
        for (float t = 1; t < 32; t += 7.5f) s.Beam(p(t, 1, 1), p(t, 1, 8), 1.0f, Ink::First, 2);
        s.Beam(p(0, 1, 7.5f), p(32, 1, 7.5f), 0.8f, Ink::First, 3);
        s.Emit(set, ImageBoatHireDockFirst + 4 + odd);
        s.Clear();
        // The edge stands 2 above the docks, where its step places it.
        s.Beam(p(0, 31.5f, 0.5f), p(32, 31.5f, 0.5f), 1.0f, Ink::First, 1);
        for (float t = 1; t < 32; t += 10) s.Beam(p(t, 31.5f, 0), p(t, 31.5f, 5), 0.8f, Ink::First, 2);
        s.Emit(set, ImageBoatHireDockFirst + 6 + odd);
    }
}

}  // namespace

Solid& DatagenSolidArea() {
    static Solid area;
    return area;
}

void DatagenFlatBaseImagesSet(ImageSet& set) {
    Solid& s = DatagenSolidArea();
    s.write = true;
    BaseFloorsAndFences(set, s);
    BumperArena(set, s);
    BoatCourse(set, s);
}

void DatagenFlatRideImagesSet(ImageSet& set) {
    DatagenFlatBaseImagesSet(set);
    DatagenSwingAndWheelImagesSet(set);
    DatagenFlatRide3x3ImagesSet(set);
}
