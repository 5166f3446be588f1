// A drawing area for the larger moving structures of the stand-in set (flat
// rides, ships, the wheel): solid shapes in the engine's projection with a
// depth per pixel, lit from above, and the inks they are drawn in.
#pragma once
#include <cstdint>
#include "datagen/DatagenImageSet.h"

struct Vec3 {
    float a, b, z;
};
inline Vec3 operator+(Vec3 p, Vec3 q) { return {p.a + q.a, p.b + q.b, p.z + q.z}; }
inline Vec3 operator-(Vec3 p, Vec3 q) { return {p.a - q.a, p.b - q.b, p.z - q.z}; }
inline Vec3 operator*(Vec3 p, float k) { return {p.a * k, p.b * k, p.z * k}; }

enum class Ink : uint8_t {
    First,   // the first remap colour (body, track or supports by the image's flags)
    Second,  // the second remap colour (trim)
    Grey, Wood, Skin, Hair, Gold, Red, White, Dark, Green, Blue, Purple, Yellow, Orange, Water, Black, Pink,
};
uint8_t InkShade(Ink ink, int shade);

struct Solid {
    static constexpr int W = 384, H = 360, OX = 192, OY = 264;
    uint8_t px[H][W];
    float depth[H][W];
    int x0 = 0, y0 = 0, x1 = W - 1, y1 = H - 1;
    bool write = true;  // false: fill the depth only, so later shapes hide behind
    float lift = 0;     // added to the depth of what is drawn: a decal on a surface wins over it

    void Clear();
    void Plot(Vec3 p, uint8_t colour);
    void Emit(ImageSet& set, uint32_t image) const;
    // Keep the depth of what was drawn; later clears keep it as the start.
    void DepthKeep();
    void DepthRestore();

    // Surfaces, lit by their normals. Points are in the view frame, relative
    // to the image's anchor.
    void Quad(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, Ink ink, int bright = 0);
    void Tri(Vec3 p0, Vec3 p1, Vec3 p2, Ink ink, int bright = 0);
    void Beam(Vec3 from, Vec3 to, float width, Ink ink, int bright = 0);
    void Cylinder(Vec3 base, Vec3 top, float radius, Ink ink, int sides = 16, bool caps = true, int bright = 0);
    void Cone(Vec3 base, Vec3 apex, float radius, Ink ink, int sides = 16, int bright = 0);
    void Disc(Vec3 centre, Vec3 normal, float radius, Ink ink, int bright = 0);
    void Sphere(Vec3 centre, float radius, Ink ink, int bright = 0);
    // A box given by its centre and three half-axes.
    void Box(Vec3 centre, Vec3 u, Vec3 v, Vec3 w, Ink ink, int bright = 0);
    // A small person standing (or sitting, legs forward) at feet, facing
    // along `facing`, in a shirt and trousers.
    void Figure(Vec3 feet, Vec3 facing, Ink shirt, Ink trousers, bool seated, float scale = 1.0f);

private:
    uint8_t Lit(Vec3 n, Ink ink, int bright) const;
    float keptDepth_[H][W];
    int kx0_ = 0, ky0_ = 0, kx1_ = -1, ky1_ = -1;
};

// A ride's own axes seen in a view: local (x along, y across, z up) from the
// ride's middle, turned by the orientation into the view frame, about `at`.
struct RideAxes {
    Vec3 at;
    uint8_t orientation;
    Vec3 Map(float x, float y, float z) const;
    Vec3 Dir(float x, float y, float z) const;  // a direction, not moved
};
