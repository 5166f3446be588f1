// A small voxel modeller for scenery: solids of materials on a grid of one
// world unit, lit from above and the front, drawn into a DatagenCanvas in
// the engine's projection.
#pragma once
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>
#include "datagen/DatagenCanvas.h"

// A material: a palette ramp (or a remap band) and its brightness.
struct VoxelMaterial {
    int ramp;     // 0-17, or VoxelRemapPrimary / VoxelRemapSecondary
    int bright;   // shade 0-11 of a face turned away from the light
    int speckle;  // 0 smooth; n: +-n shades of noise (leaves, rock)
};
constexpr int VoxelRemapPrimary = -1;    // shades 0xF3-0xFE: the primary colour
constexpr int VoxelRemapSecondary = -2;  // shades 0xCA-0xD5: the secondary colour

inline uint8_t VoxelColour(const VoxelMaterial& m, int shade) {
    shade = shade < 0 ? 0 : shade > 11 ? 11 : shade;
    if (m.ramp == VoxelRemapPrimary) return (uint8_t)(0xF3 + shade);
    if (m.ramp == VoxelRemapSecondary) return (uint8_t)(0xCA + shade);
    return DatagenRampShade(m.ramp, shade);
}

struct VoxelModel {
    int a0, b0, z0, na, nb, nz;
    std::vector<uint8_t> cells;  // material index + 1, 0 empty
    std::vector<VoxelMaterial> materials;

    VoxelModel(int aMin, int bMin, int zMin, int aMax, int bMax, int zMax)
        : a0(aMin), b0(bMin), z0(zMin), na(aMax - aMin), nb(bMax - bMin), nz(zMax - zMin),
          cells((size_t)na * (size_t)nb * (size_t)nz) {}

    uint8_t Material(const VoxelMaterial& m) {
        materials.push_back(m);
        return (uint8_t)materials.size();
    }
    bool In(int a, int b, int z) const {
        return a >= a0 && b >= b0 && z >= z0 && a < a0 + na && b < b0 + nb && z < z0 + nz;
    }
    uint8_t& At(int a, int b, int z) {
        return cells[((size_t)(a - a0) * (size_t)nb + (size_t)(b - b0)) * (size_t)nz + (size_t)(z - z0)];
    }
    uint8_t Get(int a, int b, int z) const {
        if (!In(a, b, z)) return 0;
        return cells[((size_t)(a - a0) * (size_t)nb + (size_t)(b - b0)) * (size_t)nz + (size_t)(z - z0)];
    }
    // Fills every cell whose centre (a + .5, b + .5, z + .5) is inside.
    void Fill(uint8_t material, float la, float lb, float lz, float ha, float hb, float hz,
              const std::function<bool(float, float, float)>& inside) {
        for (int a = (int)std::floor(la); a <= (int)std::ceil(ha); a++)
            for (int b = (int)std::floor(lb); b <= (int)std::ceil(hb); b++)
                for (int z = (int)std::floor(lz); z <= (int)std::ceil(hz); z++)
                    if (In(a, b, z) && inside(a + 0.5f, b + 0.5f, z + 0.5f)) At(a, b, z) = material;
    }
    void Box(uint8_t m, float la, float lb, float lz, float ha, float hb, float hz) {
        Fill(m, la, lb, lz, ha, hb, hz,
             [&](float a, float b, float z) { return a >= la && a < ha && b >= lb && b < hb && z >= lz && z < hz; });
    }
    void Ellipsoid(uint8_t m, float ca, float cb, float cz, float ra, float rb, float rz) {
        Fill(m, ca - ra, cb - rb, cz - rz, ca + ra, cb + rb, cz + rz, [&](float a, float b, float z) {
            const float x = (a - ca) / ra, y = (b - cb) / rb, w = (z - cz) / rz;
            return x * x + y * y + w * w <= 1;
        });
    }
    void Sphere(uint8_t m, float ca, float cb, float cz, float r) { Ellipsoid(m, ca, cb, cz, r, r, r); }
    // A round column whose radius goes from r0 at z0 to r1 at z1 (a cone when r1 is 0).
    void Cone(uint8_t m, float ca, float cb, float z0_, float z1, float r0, float r1) {
        const float r = r0 > r1 ? r0 : r1;
        Fill(m, ca - r, cb - r, z0_, ca + r, cb + r, z1, [&](float a, float b, float z) {
            if (z < z0_ || z >= z1) return false;
            const float rr = r0 + (r1 - r0) * (z - z0_) / (z1 - z0_);
            return (a - ca) * (a - ca) + (b - cb) * (b - cb) <= rr * rr;
        });
    }
    void Cylinder(uint8_t m, float ca, float cb, float z0_, float z1, float r) { Cone(m, ca, cb, z0_, z1, r, r); }
    // A square pyramid from half-width w0 at z0 to w1 at z1.
    void Frustum(uint8_t m, float ca, float cb, float z0_, float z1, float w0, float w1) {
        const float w = w0 > w1 ? w0 : w1;
        Fill(m, ca - w, cb - w, z0_, ca + w, cb + w, z1, [&](float a, float b, float z) {
            if (z < z0_ || z >= z1) return false;
            const float ww = w0 + (w1 - w0) * (z - z0_) / (z1 - z0_);
            return std::fabs(a - ca) <= ww && std::fabs(b - cb) <= ww;
        });
    }
    void Clear(float la, float lb, float lz, float ha, float hb, float hz) { Box(0, la, lb, lz, ha, hb, hz); }
};

// The lit colour of a cell from its material and the cells around it; the
// lookup may reach past the cells drawn (across tile boundaries).
inline uint8_t VoxelShade(const VoxelMaterial& m, int a, int b, int z,
                          const std::function<uint8_t(int, int, int)>& get) {
    const float na = (float)((get(a + 1, b, z) == 0) - (get(a - 1, b, z) == 0));
    const float nb = (float)((get(a, b + 1, z) == 0) - (get(a, b - 1, z) == 0));
    const float nz = (float)((get(a, b, z + 1) == 0) - (get(a, b, z - 1) == 0));
    const float len = std::sqrt(na * na + nb * nb + nz * nz);
    float light = 0;
    if (len > 0) light = (0.15f * na + 0.45f * nb + 0.88f * nz) / len;
    int shade = m.bright + (int)std::lround(4 * light);
    if (m.speckle) {
        const uint32_t h = (uint32_t)a * 73856093u ^ (uint32_t)b * 19349663u ^ (uint32_t)z * 83492791u;
        shade += (int)((h >> 7) % (uint32_t)(2 * m.speckle + 1)) - m.speckle;
    }
    return VoxelColour(m, shade);
}

// Draws the model into the canvas: cell (a, b, z) at frame (a, b, z), back
// to front so that nearer cells cover farther ones.
inline void VoxelDraw(const VoxelModel& model, DatagenCanvas& canvas) {
    auto get = [&](int a, int b, int z) { return model.Get(a, b, z); };
    for (int a = model.a0; a < model.a0 + model.na; a++)
        for (int b = model.b0; b < model.b0 + model.nb; b++)
            for (int z = model.z0; z < model.z0 + model.nz; z++) {
                const uint8_t c = model.Get(a, b, z);
                if (!c) continue;
                // Cells buried on every side never show.
                if (get(a + 1, b, z) && get(a, b + 1, z) && get(a, b, z + 1)) continue;
                canvas.Plot((float)a, (float)b, (float)z, VoxelShade(model.materials[c - 1], a, b, z, get));
            }
}
