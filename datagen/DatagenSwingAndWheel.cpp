// The swinging ship on its A-frame (a hull swinging on its arms, riders on
// its benches), the inverter ship going over the top, the Ferris wheel with
// its cabins and riders turning, and the simulator's capsule rocking on its
// base. Each image hangs from the point half a tile short of the ride's
// middle, as its painter places it.
#include <cmath>
#include "datagen/DatagenFlatRides.h"
#include "render/ImageIds.h"

namespace {

constexpr float Pi = 3.14159265f;
constexpr float Rad = Pi / 180;
const Vec3 Middle{16, 16, 0};

// Turns (x, z) about the origin by t in the x-z plane: positive toward +x.
void Swing(float& x, float& z, float t) {
    const float nx = x * std::cos(t) - z * std::sin(t), nz = x * std::sin(t) + z * std::cos(t);
    x = nx;
    z = nz;
}

// A boat hull along x centred on (0, 0, 0), its deck at z 2, swung by t about
// (0, 0, pivot) from where it hangs (centre at -arm below the pivot).
struct Hull {
    float length, beam, depth, pivot, arm, swing;
    RideAxes axes;

    Vec3 At(float x, float y, float z) const {
        float px = x, pz = z - arm;
        Swing(px, pz, swing);
        return axes.Map(px, y, pivot + pz);
    }
    float HalfBeam(float x) const {
        const float u = x / (length / 2);
        return beam / 2 * (1 - u * u * u * u);
    }
    float Keel(float x) const {
        const float u = x / (length / 2 + 2);
        return -depth * (1 - u * u);
    }
    float Gunwale(float x) const {
        const float u = x / (length / 2);
        return 2 + 5 * u * u * u * u;
    }
    void Draw(Solid& s, bool seats) const {
        const float half = length / 2;
        const int n = 16;
        for (int i = 0; i < n; i++) {
            const float x0 = -half + length * static_cast<float>(i) / n, x1 = -half + length * static_cast<float>(i + 1) / n;
            for (float side : {-1.0f, 1.0f}) {
                s.Quad(At(x0, side * HalfBeam(x0), Gunwale(x0)), At(x1, side * HalfBeam(x1), Gunwale(x1)),
                       At(x1, side * HalfBeam(x1) * 0.3f, Keel(x1)), At(x0, side * HalfBeam(x0) * 0.3f, Keel(x0)),
                       Ink::First);
                s.Quad(At(x0, side * HalfBeam(x0), Gunwale(x0)), At(x1, side * HalfBeam(x1), Gunwale(x1)),
                       At(x1, side * HalfBeam(x1), Gunwale(x1) - 1.5f), At(x0, side * HalfBeam(x0), Gunwale(x0) - 1.5f),
                       Ink::Second, 1);
            }
            s.Quad(At(x0, -HalfBeam(x0) * 0.95f, 1), At(x1, -HalfBeam(x1) * 0.95f, 1), At(x1, HalfBeam(x1) * 0.95f, 1),
                   At(x0, HalfBeam(x0) * 0.95f, 1), Ink::Wood, -1);
        }
        if (!seats) return;
        for (int row = 0; row < 4; row++) {
            const float x = -half * 0.6f + static_cast<float>(row) * half * 0.4f;
            s.Quad(At(x - 1, -HalfBeam(x) * 0.9f, 3), At(x + 1, -HalfBeam(x) * 0.9f, 3), At(x + 1, HalfBeam(x) * 0.9f, 3),
                   At(x - 1, HalfBeam(x) * 0.9f, 3), Ink::Second, -1);
        }
    }
    // The two riders of a pair on bench `row`, on the far (0) or near (1) side.
    void Riders(Solid& s, int row, int side) const {
        const float half = length / 2;
        const float x = -half * 0.6f + static_cast<float>(row) * half * 0.4f;
        const float w = HalfBeam(x) * 0.8f;
        const Ink inks[2] = {Ink::First, Ink::Second};
        for (int k = 0; k < 2; k++) {
            const float y = (side ? 1.0f : -1.0f) * w * (0.3f + 0.5f * static_cast<float>(k));
            const Vec3 feet = At(x - 1.5f, y, 1);
            const Vec3 ahead = At(x + 2, y, 1) - feet;
            s.Figure(feet, {ahead.a, ahead.b, 0}, inks[k], inks[k], true, 1.0f);
        }
    }
};

// An A-frame at y across the ride: two legs from the ground to the pivot.
void AFrame(Solid& s, const RideAxes& axes, float y, float spread, float ground, float pivot, Ink ink, float width) {
    s.Beam(axes.Map(-spread, y, ground), axes.Map(0, y, pivot), width, ink);
    s.Beam(axes.Map(spread, y, ground), axes.Map(0, y, pivot), width, ink);
    s.Beam(axes.Map(-spread * 0.45f, y, (ground + pivot) * 0.5f), axes.Map(spread * 0.45f, y, (ground + pivot) * 0.5f),
           width * 0.7f, ink, 1);
}

float ShipSwing(uint32_t frame) {
    if (frame == 0) return 0;
    return frame <= 9 ? static_cast<float>(frame) * 6.5f * Rad : -static_cast<float>(frame - 9) * 6.5f * Rad;
}

void SwingingShip(ImageSet& set, Solid& s) {
    constexpr float Pivot = 62, Arm = 50, Ground = -7;
    for (uint8_t axis = 0; axis < 2; axis++) {
        const RideAxes axes{Middle, axis};
        for (uint32_t f = 0; f < ImageSwingingShipFrameCount; f++) {
            const Hull hull{64, 16, 9, Pivot, Arm, ShipSwing(f), axes};
            const uint32_t first = ImageSwingingShipFirst + f * ImageSwingingShipFrameStride + axis * ImageSwingingShipAxisB;
            s.write = true;
            s.Clear();
            hull.Draw(s, true);
            // The arms from the pivot down to the hull's ends.
            for (float y : {-6.0f, 6.0f}) {
                s.Beam(hull.At(0, y, Arm), hull.At(-20, y, 2), 1.5f, Ink::Second);
                s.Beam(hull.At(0, y, Arm), hull.At(20, y, 2), 1.5f, Ink::Second);
            }
            s.Emit(set, first);
            // The riders over the hull's depth, so that its near side hides them.
            s.write = false;
            s.Clear();
            hull.Draw(s, true);
            s.DepthKeep();
            s.write = true;
            for (int i = 0; i < 8; i++) {
                s.DepthRestore();
                hull.Riders(s, i / 2, i % 2);
                s.Emit(set, first + 1 + static_cast<uint32_t>(i));
            }
        }
        // The frame: the back A-frame, and the front one with the axle.
        s.write = true;
        s.Clear();
        AFrame(s, axes, -11, 34, Ground, Pivot, Ink::First, 2.5f);
        s.Emit(set, ImageSwingingShipAFrame + axis * 2u);
        s.Clear();
        AFrame(s, axes, 11, 34, Ground, Pivot, Ink::First, 2.5f);
        s.Cylinder(axes.Map(0, -11, Pivot), axes.Map(0, 11, Pivot), 1.8f, Ink::First, 10);
        s.Emit(set, ImageSwingingShipAFrame + 1 + axis * 2u);
    }
}

void InverterShip(ImageSet& set, Solid& s) {
    constexpr float Pivot = 76, Arm = 60, Ground = -7;
    s.write = true;
    for (uint8_t axis = 0; axis < 2; axis++) {
        const RideAxes axes{Middle, axis};
        auto ship = [&](float swing, uint32_t image) {
            const Hull hull{44, 14, 7, Pivot, Arm, swing, axes};
            s.Clear();
            hull.Draw(s, true);
            // A cage over the benches and the two arms to the pivot.
            for (float y : {-7.5f, 7.5f}) {
                s.Beam(hull.At(0, y, Arm), hull.At(-14, y, 2), 2.0f, Ink::Second);
                s.Beam(hull.At(0, y, Arm), hull.At(14, y, 2), 2.0f, Ink::Second);
                s.Beam(hull.At(-16, y, 9), hull.At(16, y, 9), 1.0f, Ink::Second, 1);
            }
            s.Emit(set, image);
        };
        ship(0, axis ? ImageInverterShipRestB : ImageInverterShipRestA);
        for (uint32_t step = 1; step <= ImageInverterShipSwingSteps; step++)
            ship(static_cast<float>(step) * 5 * Rad, ImageInverterShipSwing + axis + (step - 1) * 2);
        s.Clear();
        AFrame(s, axes, -13, 30, Ground, Pivot, Ink::First, 3);
        s.Beam(axes.Map(-30, -13, Ground), axes.Map(-30, 13, Ground), 2, Ink::Second);
        s.Emit(set, ImageInverterShipFrame + axis);
        s.Clear();
        AFrame(s, axes, 13, 30, Ground, Pivot, Ink::First, 3);
        s.Cylinder(axes.Map(0, -13, Pivot), axes.Map(0, 13, Pivot), 2.5f, Ink::Second, 12);
        s.Beam(axes.Map(30, -13, Ground), axes.Map(30, 13, Ground), 2, Ink::Second);
        s.Emit(set, ImageInverterShipFrame + 2 + axis);
    }
}

// The wheel turns in 128 steps; its image repeats every 8 (a cabin's spacing).
struct Wheel {
    RideAxes axes;
    static constexpr float Hub = 70, Radius = 58;
    static constexpr int Cabins = 16;
    static float Angle(uint32_t step) { return static_cast<float>(step) * 2 * Pi / 128; }
    Vec3 Rim(float angle, float y, float radius = Radius) const {
        return axes.Map(std::cos(angle) * radius, y, Hub + std::sin(angle) * radius);
    }
    Vec3 Cabin(float angle) const { return Rim(angle, 0) + Vec3{0, 0, -6}; }
    void Draw(Solid& s, uint32_t step) const {
        const float turn = Angle(step);
        for (float y : {-5.0f, 5.0f}) {
            for (int i = 0; i < 32; i++)
                s.Beam(Rim(turn + static_cast<float>(i) * Pi / 16, y), Rim(turn + static_cast<float>(i + 1) * Pi / 16, y),
                       1.6f, Ink::First);
            for (int i = 0; i < 16; i++)
                s.Beam(axes.Map(0, y, Hub), Rim(turn + static_cast<float>(i) * Pi / 8, y), 0.8f, Ink::Second, 1);
        }
        for (int i = 0; i < Cabins; i++) {
            const float a = turn + static_cast<float>(i) * 2 * Pi / Cabins;
            const Vec3 c = Cabin(a);
            s.Beam(Rim(a, 0), c + Vec3{0, 0, 5}, 0.7f, Ink::Second);
            s.Box(c + Vec3{0, 0, -3}, axes.Dir(4, 0, 0), axes.Dir(0, 4.5f, 0), axes.Dir(0, 0, 0.6f), Ink::First, -1);
            s.Box(c + Vec3{0, 0, 4}, axes.Dir(4.5f, 0, 0), axes.Dir(0, 5, 0), axes.Dir(0, 0, 0.7f), Ink::Second, 1);
            for (float cx : {-3.5f, 3.5f}) s.Beam(c + axes.Dir(cx, 0, -3), c + axes.Dir(cx, 0, 4), 0.5f, Ink::Second);
        }
    }
};

void FerrisWheel(ImageSet& set, Solid& s) {
    for (uint8_t o = 0; o < 4; o++) {
        const Wheel wheel{{Middle, o}};
        s.write = true;
        for (uint32_t f = 0; f < 8; f++) {
            s.Clear();
            wheel.Draw(s, f);
            s.Emit(set, ImageFerrisWheelFirst + o * 8u + f);
        }
        const Ink inks[2] = {Ink::First, Ink::Second};
        // The riders of each cabin place over the wheel's depth in that step.
        for (uint32_t f = 0; f < 8; f++) {
            s.write = false;
            s.Clear();
            wheel.Draw(s, f);
            s.DepthKeep();
            s.write = true;
            for (uint32_t place = f; place < 128; place += 8) {
                s.DepthRestore();
                const Vec3 c = wheel.Cabin(Wheel::Angle(place));
                for (int k = 0; k < 2; k++)
                    s.Figure(c + wheel.axes.Dir(k ? 1.5f : -1.5f, 0, -2.6f), wheel.axes.Dir(0, 1, 0), inks[k], inks[k],
                             true, 0.8f);
                s.Emit(set, ImageFerrisWheelRiders + o * 128u + place);
            }
        }
    }
    // The frame: back legs, and the front legs with the hub, by axis.
    s.write = true;
    for (uint8_t axis = 0; axis < 2; axis++) {
        const RideAxes axes{Middle, axis};
        s.Clear();
        AFrame(s, axes, -10, 34, -7, Wheel::Hub, Ink::First, 2.5f);
        s.Emit(set, ImageFerrisWheelFrame + axis * 2u);
        s.Clear();
        AFrame(s, axes, 10, 34, -7, Wheel::Hub, Ink::First, 2.5f);
        s.Cylinder(axes.Map(0, -10, Wheel::Hub), axes.Map(0, 10, Wheel::Hub), 3, Ink::First, 12);
        s.Emit(set, ImageFerrisWheelFrame + 1 + axis * 2u);
    }
}

// The capsule: frame 0 at rest, 1-3 its door opening, then its motion.
void CapsuleTilt(uint32_t frame, float& pitch, float& roll, float& door) {
    pitch = roll = door = 0;
    if (frame >= 1 && frame <= 3) door = static_cast<float>(frame) * 30 * Rad;
    if (frame >= 4 && frame <= 19) {
        pitch = static_cast<float>(frame - 3) * 1.1f * Rad;
        roll = static_cast<float>(frame - 3) * 0.7f * Rad;
    } else if (frame >= 20) {
        pitch = -static_cast<float>(frame - 19) * 1.1f * Rad;
        roll = static_cast<float>(frame - 19) * 0.7f * Rad;
    }
}

void MotionSimulator(ImageSet& set, Solid& s) {
    constexpr float Body = 14;  // the capsule's floor above the base's top
    s.write = true;
    for (uint8_t o = 0; o < 4; o++) {
        const RideAxes axes{Middle, o};
        for (uint32_t f = 0; f < ImageSimulatorFrameCount; f++) {
            float pitch, roll, door;
            CapsuleTilt(f, pitch, roll, door);
            auto at = [&](float x, float y, float z) {
                // Pitch about y, then roll about x, about the capsule's middle.
                float px = x, pz = z;
                Swing(px, pz, pitch);
                float py = y;
                float qz = pz;
                py = y * std::cos(roll) - pz * std::sin(roll);
                qz = y * std::sin(roll) + pz * std::cos(roll);
                return axes.Map(px, py, Body + 7 + qz);
            };
            s.Clear();
            // A rounded box: the shell and a band round its middle.
            const float l = 15, w = 12, h = 9;
            const Vec3 corners[8] = {at(-l, -w, -h), at(l, -w, -h), at(l, w, -h), at(-l, w, -h),
                                     at(-l, -w, h),  at(l, -w, h),  at(l, w, h),  at(-l, w, h)};
            s.Quad(corners[4], corners[5], corners[6], corners[7], Ink::First, 1);
            s.Quad(corners[0], corners[1], corners[5], corners[4], Ink::First);
            s.Quad(corners[1], corners[2], corners[6], corners[5], Ink::First);
            s.Quad(corners[2], corners[3], corners[7], corners[6], Ink::First);
            s.Quad(corners[3], corners[0], corners[4], corners[7], Ink::First);
            s.Quad(corners[0], corners[1], corners[2], corners[3], Ink::First, -2);
            s.Quad(at(-l - 0.2f, -w - 0.2f, -1), at(l + 0.2f, -w - 0.2f, -1), at(l + 0.2f, -w - 0.2f, 1),
                   at(-l - 0.2f, -w - 0.2f, 1), Ink::Second, 1);
            s.Quad(at(-l - 0.2f, w + 0.2f, -1), at(l + 0.2f, w + 0.2f, -1), at(l + 0.2f, w + 0.2f, 1),
                   at(-l - 0.2f, w + 0.2f, 1), Ink::Second, 1);
            // The door on the stairs' side, swinging up as it opens.
            const float dz = std::cos(door) * 5, dy = std::sin(door) * 5;
            s.Quad(at(-5, w + 0.3f, -7), at(5, w + 0.3f, -7), at(5, w + 0.3f + dy, -7 + 2.6f * dz),
                   at(-5, w + 0.3f + dy, -7 + 2.6f * dz), Ink::Second, -2);
            s.Emit(set, ImageSimulatorCapsule + o + 4 * f);
        }
        // The base: a grey platform on four rams.
        s.Clear();
        s.Box(axes.Map(0, 0, 1), axes.Dir(19, 0, 0), axes.Dir(0, 16, 0), axes.Dir(0, 0, 1), Ink::Grey, -1);
        for (float x : {-10.0f, 10.0f})
            for (float y : {-7.0f, 7.0f}) s.Cylinder(axes.Map(x, y, 2), axes.Map(x, y, Body + 2), 1.8f, Ink::Grey, 8);
        s.Cylinder(axes.Map(0, 0, 2), axes.Map(0, 0, Body + 2), 3.5f, Ink::Dark, 10);
        s.Emit(set, ImageSimulatorBase + o);
        // The stairs up to the door on the +y side.
        s.Clear();
        for (int step = 0; step < 7; step++) {
            const float y = 27 - static_cast<float>(step) * 2.2f, z = static_cast<float>(step) * 2.3f + 1;
            s.Box(axes.Map(0, y, z), axes.Dir(4.5f, 0, 0), axes.Dir(0, 1.1f, 0), axes.Dir(0, 0, 0.5f), Ink::Grey, 1);
        }
        for (float x : {-5.0f, 5.0f}) s.Beam(axes.Map(x, 28, 8), axes.Map(x, 13, 23), 0.6f, Ink::Yellow);
        s.Emit(set, ImageSimulatorStairs + o);
    }
}

}  // namespace

void DatagenSwingAndWheelImagesSet(ImageSet& set) {
    Solid& s = DatagenSolidArea();
    SwingingShip(set, s);
    InverterShip(set, s);
    FerrisWheel(set, s);
    MotionSimulator(set, s);
    s.write = true;
}
