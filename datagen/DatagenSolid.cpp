// Solid shapes for the stand-in structures: each surface sampled finely
// enough to leave no gaps, kept where it is nearest the viewer, its shade
// from its normal under a light from above.
#include "datagen/DatagenSolid.h"
#include <cmath>
#include <cstring>
#include <vector>
#include "datagen/DatagenCanvas.h"

namespace {

constexpr float Pi = 3.14159265f;
constexpr float Step = 0.45f;  // sample spacing: under a pixel in every direction

// A right-handed cross product over the (a, b, z) fields.
Vec3 Cross(Vec3 p, Vec3 q) { return {p.b * q.z - p.z * q.b, p.z * q.a - p.a * q.z, p.a * q.b - p.b * q.a}; }
float Length(Vec3 p) { return std::sqrt(p.a * p.a + p.b * p.b + p.z * p.z); }
Vec3 Unit(Vec3 p) {
    const float l = Length(p);
    // A zero-length vector becomes straight up, so a degenerate face still gets a normal and
    // Across gets a direction.
    return l > 0 ? p * (1.0f / l) : Vec3{0, 0, 1};
}
// Two unit vectors across a direction.
void Across(Vec3 d, Vec3& u, Vec3& v) {
    // The helper axis is chosen so it is never near-parallel to d, making u and v unit vectors at
    // right angles to d and to each other.
    const Vec3 helper = std::fabs(d.z) < 0.9f ? Vec3{0, 0, 1} : Vec3{1, 0, 0};
    u = Unit(Cross(d, helper));
    v = Unit(Cross(d, u));
}

}  // namespace

uint8_t InkShade(Ink ink, int shade) {
    // shade is clamped to 0 to 11 first, and the per-ink offsets below are applied after the
    // clamp. For example, Ink::White at 10 asks DatagenShade for 13, and Ink::Hair at 2 asks for
    // -2.
    const int s = shade < 0 ? 0 : shade > 11 ? 11 : shade;
    switch (ink) {
    case Ink::First: return static_cast<uint8_t>(0xF3 + s);
    case Ink::Second: return static_cast<uint8_t>(0xCA + s);
    case Ink::Grey: return DatagenShade(0, s);
    case Ink::Wood: return DatagenShade(2, s);
    case Ink::Skin: return DatagenShade(1, s);
    case Ink::Hair: return DatagenShade(2, s - 4);
    case Ink::Gold: return DatagenShade(15, s - 1);
    case Ink::Red: return DatagenShade(12, s);
    case Ink::White: return DatagenShade(0, s + 3);
    case Ink::Dark: return DatagenShade(17, s - 5);
    case Ink::Green: return DatagenShade(5, s);
    case Ink::Blue: return DatagenShade(8, s);
    case Ink::Purple: return DatagenShade(10, s);
    case Ink::Yellow: return DatagenShade(15, s);
    case Ink::Orange: return DatagenShade(14, s);
    case Ink::Water: return DatagenShade(7, s);
    case Ink::Pink: return DatagenShade(11, s);
    default: return DatagenShade(17, s - 8);
    }
}

void Solid::Clear() {
    // Only the dirty rectangle is reset. Depth -1e9 lets any plot win. The rectangle is then
    // emptied (x0 = W, x1 = -1), so a second Clear does nothing.
    for (int y = y0; y <= y1; y++)
        for (int x = x0; x <= x1; x++) {
            px[y][x] = 0;
            depth[y][x] = -1e9f;
        }
    x0 = W, y0 = H, x1 = -1, y1 = -1;
}

void Solid::Plot(Vec3 p, uint8_t colour) {
    // Isometric projection: x = b - a and y = (a + b) / 2 - z. For example, (2, 4, 3) lands at (2
    // + OX, 0 + OY). A larger a + b + z + lift is nearer, and an equal depth lets the later plot
    // win.
    const int x = static_cast<int>(std::floor(p.b - p.a)) + OX;
    const int y = static_cast<int>(std::floor((p.a + p.b) / 2 - p.z)) + OY;
    const float d = p.a + p.b + p.z + lift;
    if (x < 0 || y < 0 || x >= W || y >= H || d < depth[y][x]) return;
    depth[y][x] = d;
    // With write off, only depth and bounds change, so such plots hide later farther ones without
    // colouring anything.
    if (write) px[y][x] = colour;
    x0 = x < x0 ? x : x0;
    x1 = x > x1 ? x : x1;
    y0 = y < y0 ? y : y0;
    y1 = y > y1 ? y : y1;
}

void Solid::Emit(ImageSet& set, uint32_t image) const {
    // Bounds are recomputed over non-zero pixels, because the dirty rectangle also counts
    // depth-only plots.
    int ex0 = W, ey0 = H, ex1 = -1, ey1 = -1;
    for (int y = y0; y <= y1; y++)
        for (int x = x0; x <= x1; x++)
            if (px[y][x]) {
                ex0 = x < ex0 ? x : ex0;
                ex1 = x > ex1 ? x : ex1;
                ey0 = y < ey0 ? y : ey0;
                ey1 = y > ey1 ? y : ey1;
            }
    // A canvas with no pixels becomes a 1 x 1 transparent image.
    if (ex1 < 0) {
        uint8_t none = 0;
        ImageRleSet(set, image, 1, 1, 0, 0, &none);
        return;
    }
    const int w = ex1 - ex0 + 1, h = ey1 - ey0 + 1;
    std::vector<uint8_t> out(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y)
        std::memcpy(&out[static_cast<size_t>(y) * static_cast<size_t>(w)], &px[ey0 + y][ex0], static_cast<size_t>(w));
    ImageRleSet(set, image, w, h, static_cast<int16_t>(ex0 - OX), static_cast<int16_t>(ey0 - OY), out.data());
}

void Solid::DepthKeep() {
    // Saves the rectangle and the depth inside it. DepthRestore later rebuilds this occlusion on a
    // cleared canvas with no pixels.
    kx0_ = x0, ky0_ = y0, kx1_ = x1, ky1_ = y1;
    if (x1 < x0) return;
    for (int y = y0; y <= y1; y++)
        std::memcpy(&keptDepth_[y][x0], &depth[y][x0], sizeof(float) * static_cast<size_t>(x1 - x0 + 1));
}

void Solid::DepthRestore() {
    Clear();
    if (kx1_ < kx0_) return;
    for (int y = ky0_; y <= ky1_; y++)
        std::memcpy(&depth[y][kx0_], &keptDepth_[y][kx0_], sizeof(float) * static_cast<size_t>(kx1_ - kx0_ + 1));
    x0 = kx0_, y0 = ky0_, x1 = kx1_, y1 = ky1_;
}

uint8_t Solid::Lit(Vec3 n, Ink ink, int bright) const {
    // Seen from the viewer's side; lit from above and a little from -a.
    if (n.a + n.b + n.z < 0) n = n * -1.0f;
    const float light = 0.25f * n.a - 0.15f * n.b + 0.95f * n.z;
    // A flat top (0, 0, 1) gets light 0.95, giving round(9.8) = 10; a face along +a gets 0.25,
    // giving 7, before bright is added.
    return InkShade(ink, static_cast<int>(std::lround(6 + 4 * light)) + bright);
}

void Solid::Quad(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, Ink ink, int bright) {
    const Vec3 n = Unit(Cross(p1 - p0, p3 - p0));
    const uint8_t colour = Lit(n, ink, bright);
    // Sample counts come from the longer of each pair of opposite edges, so spacing stays under
    // Step. A 10-long edge gives 23 steps of about 0.43. The whole face takes one colour from the
    // normal at p0.
    const float lu = std::fmax(Length(p1 - p0), Length(p2 - p3)), lv = std::fmax(Length(p3 - p0), Length(p2 - p1));
    const int nu = static_cast<int>(lu / Step) + 1, nv = static_cast<int>(lv / Step) + 1;
    for (int i = 0; i <= nu; i++) {
        const float u = static_cast<float>(i) / static_cast<float>(nu);
        const Vec3 e0 = p0 + (p1 - p0) * u, e1 = p3 + (p2 - p3) * u;
        for (int j = 0; j <= nv; j++) Plot(e0 + (e1 - e0) * (static_cast<float>(j) / static_cast<float>(nv)), colour);
    }
}

// With p3 equal to p2, each sample line runs from a point on p0-p1 to p2, filling the triangle.
void Solid::Tri(Vec3 p0, Vec3 p1, Vec3 p2, Ink ink, int bright) { Quad(p0, p1, p2, p2, ink, bright); }

void Solid::Beam(Vec3 from, Vec3 to, float width, Ink ink, int bright) {
    const Vec3 d = Unit(to - from);
    Vec3 u, v;
    Across(d, u, v);
    const float h = width / 2;
    // The four corners of a square cross-section, width wide. Only the four sides are drawn, with
    // no end faces.
    const Vec3 c[4] = {u * h + v * h, u * h - v * h, u * -h - v * h, u * -h + v * h};
    for (int k = 0; k < 4; k++) {
        const Vec3 a = c[k], b = c[(k + 1) & 3];
        Quad(from + a, to + a, to + b, from + b, ink, bright);
    }
}

void Solid::Cylinder(Vec3 base, Vec3 top, float radius, Ink ink, int sides, bool caps, int bright) {
    const Vec3 d = Unit(top - base);
    Vec3 u, v;
    Across(d, u, v);
    for (int k = 0; k < sides; k++) {
        const float t0 = 2 * Pi * static_cast<float>(k) / static_cast<float>(sides);
        const float t1 = 2 * Pi * static_cast<float>(k + 1) / static_cast<float>(sides);
        const Vec3 r0 = u * (std::cos(t0) * radius) + v * (std::sin(t0) * radius);
        const Vec3 r1 = u * (std::cos(t1) * radius) + v * (std::sin(t1) * radius);
        // Each of the sides faces is a flat quad, so a low side count gives a visible prism.
        Quad(base + r0, top + r0, top + r1, base + r1, ink, bright);
    }
    if (!caps) return;
    Disc(base, d, radius, ink, bright);
    Disc(top, d, radius, ink, bright);
}

void Solid::Cone(Vec3 base, Vec3 apex, float radius, Ink ink, int sides, int bright) {
    const Vec3 d = Unit(apex - base);
    Vec3 u, v;
    Across(d, u, v);
    for (int k = 0; k < sides; k++) {
        const float t0 = 2 * Pi * static_cast<float>(k) / static_cast<float>(sides);
        const float t1 = 2 * Pi * static_cast<float>(k + 1) / static_cast<float>(sides);
        Tri(base + u * (std::cos(t0) * radius) + v * (std::sin(t0) * radius), apex,
            base + u * (std::cos(t1) * radius) + v * (std::sin(t1) * radius), ink, bright + (k & 1));
    }
}

void Solid::Disc(Vec3 centre, Vec3 normal, float radius, Ink ink, int bright) {
    Vec3 u, v;
    Across(Unit(normal), u, v);
    const uint8_t colour = Lit(Unit(normal), ink, bright);
    // Concentric rings Step apart, each with points in proportion to its circumference; r = 0 is a
    // single point.
    for (float r = 0; r <= radius; r += Step) {
        const int n = static_cast<int>(2 * Pi * r / Step) + 1;
        for (int k = 0; k < n; k++) {
            const float t = 2 * Pi * static_cast<float>(k) / static_cast<float>(n);
            Plot(centre + u * (std::cos(t) * r) + v * (std::sin(t) * r), colour);
        }
    }
}

void Solid::Sphere(Vec3 centre, float radius, Ink ink, int bright) {
    // Rings run from pole to pole. Each point's direction is its own normal, and points facing
    // well away from the viewer are skipped.
    const int rings = static_cast<int>(Pi * radius / Step) + 2;
    for (int i = 0; i <= rings; i++) {
        const float phi = Pi * static_cast<float>(i) / static_cast<float>(rings) - Pi / 2;
        const float r = std::cos(phi) * radius;
        const int n = static_cast<int>(2 * Pi * r / Step) + 1;
        for (int k = 0; k < n; k++) {
            const float t = 2 * Pi * static_cast<float>(k) / static_cast<float>(n);
            const Vec3 dir{std::cos(phi) * std::cos(t), std::cos(phi) * std::sin(t), std::sin(phi)};
            if (dir.a + dir.b + dir.z < -0.2f) continue;  // the far side never shows
            Plot(centre + dir * radius, Lit(dir, ink, bright));
        }
    }
}

// c is the centre and u, v, w are half-extent vectors. Each face sits at c ± one axis and spans
// the other two.
void Solid::Box(Vec3 c, Vec3 u, Vec3 v, Vec3 w, Ink ink, int bright) {
    const Vec3 axes[3] = {u, v, w};
    for (int f = 0; f < 3; f++) {
        const Vec3 n = axes[f], p = axes[(f + 1) % 3], q = axes[(f + 2) % 3];
        for (float side : {-1.0f, 1.0f}) {
            const Vec3 o = c + n * side;
            Quad(o - p - q, o + p - q, o + p + q, o - p + q, ink, bright);
        }
    }
}

void Solid::Figure(Vec3 feet, Vec3 facing, Ink shirt, Ink trousers, bool seated, float scale) {
    // facing is flattened to the ground and side is at right angles to it. The seated figure's
    // thighs point forward from the hip, while the standing one gets a leg block.
    const Vec3 f = Unit({facing.a, facing.b, 0});
    const Vec3 side{-f.b, f.a, 0};
    const float s = scale;
    const Vec3 up{0, 0, 1};
    const Vec3 hip = feet + up * (seated ? 1.5f * s : 4.0f * s);
    if (seated) {
        Box(hip + f * (1.5f * s), f * (1.8f * s), side * (1.4f * s), up * (0.8f * s), trousers);
    } else {
        Box(feet + up * (2.0f * s), f * (0.9f * s), side * (1.3f * s), up * (2.0f * s), trousers);
    }
    Box(hip + up * (2.4f * s), f * (1.0f * s), side * (1.5f * s), up * (2.4f * s), shirt);
    Sphere(hip + up * (6.0f * s), 1.3f * s, Ink::Skin);
    // The hair sphere is set higher and a little behind the head.
    Sphere(hip + up * (6.6f * s) - f * (0.3f * s), 1.0f * s, Ink::Hair);
}

Vec3 RideAxes::Dir(float x, float y, float z) const {
    // Quarter turns by orientation & 3 with z kept. Orientation 1 maps (1, 0, z) to (0, -1, z),
    // and Map then adds at.
    switch (orientation & 3) {
    case 1: return {y, -x, z};
    case 2: return {-x, -y, z};
    case 3: return {-y, x, z};
    default: return {x, y, z};
    }
}

Vec3 RideAxes::Map(float x, float y, float z) const { return at + Dir(x, y, z); }
