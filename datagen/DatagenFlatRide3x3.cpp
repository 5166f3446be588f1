// The moving parts of the rides on a 3 x 3 base: the merry-go-round's horses
// going round under a striped canopy, the scrambled eggs' arms and spinning
// tubs, the 3D cinema, the gravitron's tower, arm and spinning gondola, the
// space rings turning over, and the haunted house with its doors. Each image
// hangs from the centre tile's origin (the rings from their own tile's), as
// its painter places it.
#include <cmath>
#include "datagen/DatagenFlatRides.h"
#include "render/ImageIds.h"
#include "trackdraw/FlatRidePaint.h"

namespace {

constexpr float Pi = 3.14159265f;
constexpr float Rad = Pi / 180;
const Vec3 Middle{16, 16, 0};

// A place round a turning ride: 128 steps, step 0 on the frame's -a side, the
// steps going the way the vehicle directions go.
Vec3 Round(float step, float radius, float z) {
    const float t = Pi - step * 2 * Pi / 128;
    return Middle + Vec3{std::cos(t) * radius, std::sin(t) * radius, z};
}

// The carousel at turn t: its horses on the places t + each horse's own.
constexpr uint8_t HorsePlaces[8] = {0, 32, 64, 96, 16, 48, 80, 112};
constexpr float HorseRadius = 24, CanopyZ = 40;

void Horse(Solid& s, float step) {
    const float bob = 2.5f * std::sin(step * 2 * Pi / 32);
    const Vec3 at = Round(step, HorseRadius, 10 + bob);
    const Vec3 ahead = Round(step + 2, HorseRadius, 10 + bob) - at;
    const float l = std::sqrt(ahead.a * ahead.a + ahead.b * ahead.b);
    const Vec3 f{ahead.a / l, ahead.b / l, 0};
    const Vec3 side{-f.b, f.a, 0};
    s.Beam(Round(step, HorseRadius, 3), Round(step, HorseRadius, CanopyZ), 0.8f, Ink::Gold, 2);
    s.Box(at, f * 5, side * 1.6f, {0, 0, 2}, Ink::White, 1);
    s.Box(at + f * 5 + Vec3{0, 0, 3}, f * 1.5f, side * 1.2f, {0, 0, 2.5f}, Ink::White, 1);
    for (float leg : {-3.5f, 3.5f}) s.Beam(at + f * leg, at + f * leg + Vec3{0, 0, -5}, 0.8f, Ink::Dark);
    s.Box(at + Vec3{0, 0, 2.2f}, f * 2, side * 1.8f, {0, 0, 0.4f}, Ink::Red, 1);
}

void MerryGoRound(ImageSet& set, Solid& s) {
    s.write = true;
    for (uint32_t t = 0; t < ImageMerryGoRoundCount; t++) {
        s.Clear();
        s.Cylinder(Middle, Middle + Vec3{0, 0, 3}, 36, Ink::Wood, 32);
        for (int k = 0; k < 16; k++) {
            // The skirt and canopy stripes turn with the ride.
            const float a0 = static_cast<float>(t + 8 * k), a1 = static_cast<float>(t + 8 * k + 8);
            const Ink stripe = (k & 1) ? Ink::White : Ink::Red;
            s.Quad(Round(a0, 36.5f, 0.5f), Round(a1, 36.5f, 0.5f), Round(a1, 36.5f, 3), Round(a0, 36.5f, 3), stripe);
            s.Tri(Round(a0, 38, CanopyZ), Round(a1, 38, CanopyZ), Middle + Vec3{0, 0, CanopyZ + 14}, stripe, 1);
            s.Quad(Round(a0, 38, CanopyZ - 3), Round(a1, 38, CanopyZ - 3), Round(a1, 38, CanopyZ), Round(a0, 38, CanopyZ),
                   stripe, -1);
        }
        s.Cylinder(Middle, Middle + Vec3{0, 0, CanopyZ}, 7, Ink::Gold, 16);
        for (uint8_t place : HorsePlaces) Horse(s, static_cast<float>(t + place));
        s.Sphere(Middle + Vec3{0, 0, CanopyZ + 15}, 2, Ink::Gold, 2);
        s.Emit(set, ImageMerryGoRoundFirst + t);
    }
    // The riders of a horse at each place the ride shows them.
    for (uint32_t f = 0; f < ImageMerryGoRoundRiderCount; f++) {
        s.Clear();
        const float step = static_cast<float>(f + 13);
        const float bob = 2.5f * std::sin(step * 2 * Pi / 32);
        const Vec3 ahead = Round(step + 2, HorseRadius, 0) - Round(step, HorseRadius, 0);
        s.Figure(Round(step + 1.0f, HorseRadius, 11 + bob), ahead, Ink::First, Ink::First, true, 0.9f);
        s.Figure(Round(step - 1.5f, HorseRadius, 11 + bob), ahead, Ink::Second, Ink::Second, true, 0.9f);
        s.Emit(set, ImageMerryGoRoundRiders + f);
    }
}

// Scrambled eggs: nine tubs on arms round a hub, each spinning on its own
// axle. In 24 frames the arms turn one tub's spacing and the tubs a whole
// turn, so the ride repeats and each pair of riders moves on one tub, as the
// painter counts them.
constexpr float ArmReach = 30;
float EggsArm(uint32_t frame, uint32_t tub) {
    return (static_cast<float>(frame) * 40 / 24 + static_cast<float>(tub) * 40) * Rad;
}
Vec3 Tub(uint32_t frame, uint32_t tub) {
    const float a = EggsArm(frame, tub);
    return Middle + Vec3{std::cos(a) * ArmReach, std::sin(a) * ArmReach, 5};
}
float TubSpin(uint32_t frame) { return static_cast<float>(frame) * 15 * Rad; }

void EggsDraw(Solid& s, uint32_t frame) {
    s.Cylinder(Middle, Middle + Vec3{0, 0, 14}, 5, Ink::Second, 12);
    for (uint32_t tub = 0; tub < 9; tub++) {
        const Vec3 c = Tub(frame, tub);
        s.Beam(Middle + Vec3{0, 0, 12}, c + Vec3{0, 0, 7}, 1.2f, Ink::Second);
        s.Cylinder(c, c + Vec3{0, 0, 4}, 5, Ink::First, 14, true, (tub & 1) ? 1 : 0);
        // A stripe round the tub shows its spin.
        const float spin = TubSpin(frame);
        for (float k : {0.0f, Pi})
            s.Beam(c + Vec3{std::cos(spin + k) * 5.2f, std::sin(spin + k) * 5.2f, 0.5f},
                   c + Vec3{std::cos(spin + k) * 5.2f, std::sin(spin + k) * 5.2f, 4}, 1.2f, Ink::Second, 2);
        s.Cylinder(c + Vec3{0, 0, 4}, c + Vec3{0, 0, 4.6f}, 5.3f, Ink::Second, 14, true, 2);
    }
}

void ScrambledEggs(ImageSet& set, Solid& s) {
    for (uint32_t f = 0; f < ImageScrambledEggsCount; f++) {
        s.write = true;
        s.Clear();
        s.Disc(Middle + Vec3{0, 0, 1}, {0, 0, 1}, 40, Ink::Dark);
        EggsDraw(s, f);
        s.Emit(set, ImageScrambledEggsFirst + f);
        // Each tub's two riders at this frame, hidden where the ride hides them.
        s.write = false;
        s.Clear();
        EggsDraw(s, f);
        s.DepthKeep();
        s.write = true;
        for (uint32_t tub = 0; tub < 9; tub++) {
            s.DepthRestore();
            const Vec3 c = Tub(f, tub);
            const float spin = TubSpin(f);
            const Vec3 across{std::cos(spin) * 2, std::sin(spin) * 2, 1};
            s.Figure(c + across, Vec3{0, 0, 0} - across, Ink::First, Ink::First, true, 0.8f);
            s.Figure(c - across + Vec3{0, 0, 2}, across, Ink::Second, Ink::Second, true, 0.8f);
            s.Emit(set, ImageScrambledEggsRiders + tub * ImageScrambledEggsCount + f);
        }
    }
}

void Cinema(ImageSet& set, Solid& s) {
    s.write = true;
    for (uint8_t o = 0; o < 4; o++) {
        const RideAxes axes{Middle, o};
        s.Clear();
        s.Box(axes.Map(0, 0, 14), axes.Dir(22, 0, 0), axes.Dir(0, 20, 0), axes.Dir(0, 0, 14), Ink::First);
        s.Box(axes.Map(0, 0, 29), axes.Dir(23, 0, 0), axes.Dir(0, 21, 0), axes.Dir(0, 0, 1), Ink::Second, 1);
        s.Sphere(axes.Map(0, 0, 30), 14, Ink::Second, -1);
        // The door and the films' boards on the front.
        s.Quad(axes.Map(-5, 20.3f, 0), axes.Map(5, 20.3f, 0), axes.Map(5, 20.3f, 11), axes.Map(-5, 20.3f, 11), Ink::Dark);
        for (float x : {-15.0f, 11.0f})
            s.Quad(axes.Map(x, 20.3f, 8), axes.Map(x + 5, 20.3f, 8), axes.Map(x + 5, 20.3f, 18), axes.Map(x, 20.3f, 18),
                   Ink::Yellow, 2);
        s.Emit(set, ImageCinema3D + o);
    }
}

// The gravitron: a tower with the arm's pivot at its top, the arm down to
// the gondola, which spins on its own axle.
constexpr float TowerTop = 50, GondolaZ = 28;
void GravitronArm(Solid& s, const RideAxes& axes, uint32_t step, bool front) {
    const float reach = -static_cast<float>(GravitronReach[step]);
    const float z = GondolaZ + 4 + static_cast<float>(GravitronLift[step]);
    const float y = front ? 4 : -4;
    s.Beam(axes.Map(0, y, TowerTop), axes.Map(reach, y * 0.5f, z), 2.2f, front ? Ink::First : Ink::Second);
    if (front) s.Cylinder(axes.Map(0, -6, TowerTop), axes.Map(0, 6, TowerTop), 3, Ink::Second, 12);
}

void GondolaDraw(Solid& s, const RideAxes& axes, float spin, float door) {
    const Vec3 c = axes.Map(0, 0, GondolaZ);
    s.Cylinder(c, c + Vec3{0, 0, 3}, 18, Ink::First, 24);
    s.Cylinder(c + Vec3{0, 0, 3}, c + Vec3{0, 0, 10}, 4, Ink::Second, 12);
    for (int k = 0; k < 8; k++) {
        const float a = spin + static_cast<float>(k) * 45 * Rad;
        const Vec3 seat = c + axes.Dir(std::cos(a) * 14, std::sin(a) * 14, 3);
        s.Box(seat + Vec3{0, 0, 2}, axes.Dir(std::cos(a) * 1.2f, std::sin(a) * 1.2f, 0),
              axes.Dir(-std::sin(a) * 3, std::cos(a) * 3, 0), {0, 0, 2}, Ink::Second, 1);
    }
    if (door > 0) {
        // The gate on the entry side swings up.
        const Vec3 hinge = c + axes.Dir(0, 18, 3);
        s.Quad(hinge + axes.Dir(-4, 0, 0), hinge + axes.Dir(4, 0, 0), hinge + axes.Dir(4, -std::cos(door) * 5, std::sin(door) * 6),
               hinge + axes.Dir(-4, -std::cos(door) * 5, std::sin(door) * 6), Ink::Second, 2);
    }
}

void Gravitron(ImageSet& set, Solid& s) {
    s.write = true;
    for (uint8_t axis = 0; axis < 2; axis++) {
        const RideAxes axes{Middle, axis};
        // The supports: the tower behind, the front legs.
        s.Clear();
        s.Box(axes.Map(0, -6, TowerTop / 2), axes.Dir(4, 0, 0), axes.Dir(0, 2, 0), axes.Dir(0, 0, TowerTop / 2), Ink::First);
        s.Beam(axes.Map(-14, -8, 0), axes.Map(0, -6, TowerTop - 4), 2, Ink::Second);
        s.Emit(set, ImageGravitronSupport + axis * 2u);
        s.Clear();
        s.Beam(axes.Map(14, 8, 0), axes.Map(0, 6, TowerTop - 4), 2, Ink::Second);
        s.Beam(axes.Map(-14, 8, 0), axes.Map(0, 6, TowerTop - 4), 2, Ink::Second);
        s.Emit(set, ImageGravitronSupport + 1 + axis * 2u);
        for (uint32_t step = 0; step < ImageGravitronArmSteps; step++) {
            s.Clear();
            GravitronArm(s, axes, step, false);
            s.Emit(set, ImageGravitronArmBack + axis * ImageGravitronArmSteps + step);
            s.Clear();
            GravitronArm(s, axes, step, true);
            s.Emit(set, ImageGravitronArmFront + axis * ImageGravitronArmSteps + step);
        }
    }
    // The gondola (its own images, placed along the arm by the painter) with
    // its riders: four pairs, a quarter turn apart.
    const Ink inks[2] = {Ink::First, Ink::Second};
    for (uint32_t image = 0; image < ImageGravitronRiderStride; image++) {
        const bool doors = image >= 64;
        const uint8_t o = static_cast<uint8_t>(doors ? (image - 64) / 3 : image / 16);
        const float spin = doors ? 0 : static_cast<float>(image % 16) * 22.5f * Rad;
        const float door = doors ? static_cast<float>((image - 64) % 3 + 1) * 30 * Rad : 0;
        const RideAxes axes{Middle, o};
        s.Clear();
        GondolaDraw(s, axes, spin, door);
        s.Emit(set, ImageGravitronGondola + image);
        s.write = false;
        s.Clear();
        GondolaDraw(s, axes, spin, door);
        s.DepthKeep();
        s.write = true;
        for (uint32_t pair = 0; pair < 4; pair++) {
            s.DepthRestore();
            for (int k = 0; k < 2; k++) {
                const float a = spin + (static_cast<float>(pair) * 2 + static_cast<float>(k)) * 45 * Rad;
                const Vec3 seat = axes.Map(std::cos(a) * 12, std::sin(a) * 12, GondolaZ + 3);
                s.Figure(seat, axes.Dir(-std::cos(a), -std::sin(a), 0), inks[k], inks[k], true, 0.85f);
            }
            s.Emit(set, ImageGravitronGondola + image + ImageGravitronRiderStride * (pair + 1));
        }
    }
}

// A ring turning over about its axle (along a for even orientations), its
// rider standing inside and turning with it.
void SpaceRings(ImageSet& set, Solid& s) {
    constexpr float Radius = 10, Centre = 12;
    s.write = true;
    for (uint8_t o = 0; o < 4; o++) {
        const RideAxes axes{{0, 0, 0}, o};
        for (uint32_t f = 0; f < ImageSpaceRingsFrameCount; f++) {
            const float turn = static_cast<float>(f) * 2 * Pi / ImageSpaceRingsFrameCount;
            auto at = [&](float x, float y, float z) {
                const float ry = y * std::cos(turn) - z * std::sin(turn), rz = y * std::sin(turn) + z * std::cos(turn);
                return axes.Map(x, ry, Centre + rz);
            };
            s.Clear();
            for (int k = 0; k < 24; k++) {
                const float t0 = static_cast<float>(k) * 2 * Pi / 24, t1 = static_cast<float>(k + 1) * 2 * Pi / 24;
                for (float x : {-3.0f, 3.0f})
                    s.Beam(at(x, std::cos(t0) * Radius, std::sin(t0) * Radius), at(x, std::cos(t1) * Radius, std::sin(t1) * Radius),
                           1.4f, (k & 1) ? Ink::First : Ink::Second);
            }
            for (float y : {-Radius, Radius}) s.Beam(at(-3, y, 0), at(3, y, 0), 1.0f, Ink::Second);
            s.Beam(axes.Map(0, -Radius - 2, Centre), axes.Map(0, Radius + 2, Centre), 1.2f, Ink::Grey);
            const uint32_t image = ImageSpaceRingsFirst + o + 4 * f;
            s.Emit(set, image);
            s.DepthKeep();
            s.DepthRestore();
            const Vec3 feet = at(0, 0, -Radius + 1), head = at(0, 0, Radius - 2);
            const Vec3 up = head - feet;
            // The rider stands from the ring's bottom toward its top, turning
            // with it, arms out to the ring's sides.
            for (int k = 0; k < 8; k++) {
                const float u = static_cast<float>(k) / 8;
                s.Sphere(feet + up * (u * 0.9f), 1.2f, u < 0.45f ? Ink::Second : u < 0.8f ? Ink::First : Ink::Skin);
            }
            s.Beam(at(-2.5f, 0, 2), at(2.5f, 0, 2), 0.8f, Ink::First);
            s.Emit(set, image + ImageSpaceRingsRiderOffset);
        }
    }
}

// The haunted house: a dark house with a tower, its door on the front; the
// doors' frames swing the two leaves open.
void HauntedHouse(ImageSet& set, Solid& s) {
    s.write = true;
    for (uint8_t o = 0; o < 4; o++) {
        const RideAxes axes{Middle, o};
        s.Clear();
        s.Box(axes.Map(0, 0, 18), axes.Dir(36, 0, 0), axes.Dir(0, 30, 0), axes.Dir(0, 0, 18), Ink::Purple, -3);
        s.Tri(axes.Map(-38, -32, 36), axes.Map(38, -32, 36), axes.Map(0, 0, 60), Ink::Dark);
        s.Tri(axes.Map(38, -32, 36), axes.Map(38, 32, 36), axes.Map(0, 0, 60), Ink::Dark, 1);
        s.Tri(axes.Map(38, 32, 36), axes.Map(-38, 32, 36), axes.Map(0, 0, 60), Ink::Dark, 2);
        s.Tri(axes.Map(-38, 32, 36), axes.Map(-38, -32, 36), axes.Map(0, 0, 60), Ink::Dark);
        s.Cylinder(axes.Map(-24, -18, 0), axes.Map(-24, -18, 58), 8, Ink::Purple, 16, true, -2);
        s.Cone(axes.Map(-24, -18, 58), axes.Map(-24, -18, 76), 10, Ink::Dark, 16);
        for (float x : {-26.0f, -10.0f, 10.0f, 26.0f})
            s.Quad(axes.Map(x - 3, 30.3f, 22), axes.Map(x + 3, 30.3f, 22), axes.Map(x + 3, 30.3f, 30),
                   axes.Map(x - 3, 30.3f, 30), Ink::Yellow, -2);
        s.Quad(axes.Map(-7, 30.3f, 0), axes.Map(7, 30.3f, 0), axes.Map(7, 30.3f, 18), axes.Map(-7, 30.3f, 18), Ink::Black);
        s.Emit(set, ImageHauntedHouse + o);
        // The doors over the house's depth: where the front faces away they hide.
        s.write = false;
        s.DepthKeep();
        s.write = true;
        for (uint32_t f = 0; f < ImageHauntedHouseDoorFrames; f++) {
            const float open = static_cast<float>(f + 1) * 5 * Rad;
            s.DepthRestore();
            for (float side : {-1.0f, 1.0f}) {
                const Vec3 hinge = axes.Map(side * 7, 30.5f, 0);
                const Vec3 leaf = axes.Dir(-side * std::cos(open) * 7, std::sin(open) * 7, 0);
                s.Quad(hinge, hinge + leaf, hinge + leaf + Vec3{0, 0, 18}, hinge + Vec3{0, 0, 18}, Ink::Wood, -2);
            }
            s.Emit(set, ImageHauntedHouseDoors + o * ImageHauntedHouseDoorFrames + f);
        }
    }
}

}  // namespace

void DatagenFlatRide3x3ImagesSet(ImageSet& set) {
    Solid& s = DatagenSolidArea();
    MerryGoRound(set, s);
    ScrambledEggs(set, s);
    Cinema(set, s);
    Gravitron(set, s);
    SpaceRings(set, s);
    HauntedHouse(set, s);
    s.write = true;
}
