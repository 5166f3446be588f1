// Car images of the stand-in set, drawn from the engine's car image table:
// each slot's car is a shaded box in its pose (body in the first remap
// colour, nose and backrest in the second), riders as small figures in their
// seat pair's two colours; restraints, the special cars, wakes and wrecks.
#include <cmath>
#include <cstring>
#include <vector>
#include "datagen/DatagenCanvas.h"
#include "render/ImageIds.h"
#include "rides/RideTables.h"
#include "rides/VehicleImages.h"
#include "rides/VehiclePaths.h"

namespace {

constexpr float Pi = 3.14159265f;
constexpr float BankDegrees[16] = {0, 22.5f, 45, -22.5f, -45, 67.5f, 90, -67.5f,
                                   -90, 112.5f, 135, 157.5f, -112.5f, -135, -157.5f, 180};

uint8_t First(int shade) { return static_cast<uint8_t>(0xF3 + (shade < 0 ? 0 : shade > 11 ? 11 : shade)); }
uint8_t Second(int shade) { return static_cast<uint8_t>(0xCA + (shade < 0 ? 0 : shade > 11 ? 11 : shade)); }

// A camera on one pose: car-local (s forward, t across, r up) to the frame.
struct Pose {
    float ha, hb, cp, sp, cr, sr;
    void Set(float heading, float pitch, float roll) {
        ha = std::cos(heading);
        hb = std::sin(heading);
        cp = std::cos(pitch);
        sp = std::sin(pitch);
        cr = std::cos(roll);
        sr = std::sin(roll);
    }
    void Map(float s, float t, float r, float out[3]) const {
        const float t1 = t * cr - r * sr, r1 = t * sr + r * cr;
        const float s2 = s * cp - r1 * sp, z = s * sp + r1 * cp;
        out[0] = s2 * ha - t1 * hb;
        out[1] = s2 * hb + t1 * ha;
        out[2] = z;
    }
};

enum Ink : uint8_t { InkBody, InkTrim, InkSkin, InkHair, InkDark };

// A small drawing area with a depth per pixel; only the touched rectangle
// is cleared and emitted, as there are many thousands of these images.
struct Painter {
    static constexpr int W = 112, H = 128, OX = 56, OY = 80;
    uint8_t px[H][W];
    float depth[H][W];
    int x0 = 0, y0 = 0, x1 = W - 1, y1 = H - 1;
    Pose pose;
    bool write = true;  // false: fill only the depth, so riders hide behind the car

    void Clear() {
        for (int y = y0; y <= y1; y++)
            for (int x = x0; x <= x1; x++) {
                px[y][x] = 0;
                depth[y][x] = -1e9f;
            }
        x0 = W, y0 = H, x1 = -1, y1 = -1;
    }
    void Put(int x, int y, float d, uint8_t colour) {
        x += OX;
        y += OY;
        if (x < 0 || y < 0 || x >= W || y >= H || d < depth[y][x]) return;
        depth[y][x] = d;
        px[y][x] = colour;
        x0 = x < x0 ? x : x0;
        x1 = x > x1 ? x : x1;
        y0 = y < y0 ? y : y0;
        y1 = y > y1 ? y : y1;
    }
    void Plot(float a, float b, float z, uint8_t colour) {
        Put(static_cast<int>(std::floor(b - a)), static_cast<int>(std::floor((a + b) / 2 - z)), a + b + z, colour);
    }
    void Emit(ImageSet& set, uint32_t image) const {
        int ex0 = W, ey0 = H, ex1 = -1, ey1 = -1;
        for (int y = y0; y <= y1; y++)
            for (int x = x0; x <= x1; x++)
                if (px[y][x]) {
                    ex0 = x < ex0 ? x : ex0;
                    ex1 = x > ex1 ? x : ex1;
                    ey0 = y < ey0 ? y : ey0;
                    ey1 = y > ey1 ? y : ey1;
                }
        if (ex1 < 0) {
            uint8_t none = 0;
            ImageRleSet(set, image, 1, 1, 0, 0, &none);
            return;
        }
        const int w = ex1 - ex0 + 1, h = ey1 - ey0 + 1;
        std::vector<uint8_t> out(static_cast<size_t>(w) * static_cast<size_t>(h));
        for (int y = 0; y < h; ++y) std::memcpy(&out[static_cast<size_t>(y) * static_cast<size_t>(w)], &px[ey0 + y][ex0], static_cast<size_t>(w));
        ImageRleSet(set, image, w, h, static_cast<int16_t>(ex0 - OX), static_cast<int16_t>(ey0 - OY), out.data());
    }
    uint8_t Colour(Ink ink, int shade) const {
        switch (ink) {
        case InkBody: return First(shade);
        case InkTrim: return Second(shade);
        case InkSkin: return DatagenShade(1, shade);
        case InkHair: return DatagenShade(2, shade - 4);
        default: return DatagenShade(0, shade - 6);
        }
    }
    // A solid box in car-local units, its visible faces lit from above.
    void Box(float s0, float s1, float t0, float t1, float r0, float r1, Ink ink) {
        static const float Normals[6][3] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
        for (int f = 0; f < 6; f++) {
            float n[3];
            pose.Map(Normals[f][0], Normals[f][1], Normals[f][2], n);
            const float facing = n[0] + n[1] + n[2];
            if (facing <= 0.01f) continue;
            const float light = 0.25f * n[0] - 0.15f * n[1] + 0.95f * n[2];
            const uint8_t colour = Colour(ink, static_cast<int>(std::lround(6 + 4 * light)));
            const int axis = f / 2;
            const float fixed = (f & 1) ? (axis == 0 ? s0 : axis == 1 ? t0 : r0) : (axis == 0 ? s1 : axis == 1 ? t1 : r1);
            const float lo[3] = {s0, t0, r0}, hi[3] = {s1, t1, r1};
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            for (float a = lo[u]; a <= hi[u] + 0.01f; a += 0.7f)
                for (float b = lo[v]; b <= hi[v] + 0.01f; b += 0.7f) {
                    float local[3];
                    local[axis] = fixed;
                    local[u] = a;
                    local[v] = b;
                    float w[3];
                    pose.Map(local[0], local[1], local[2], w);
                    Plot(w[0], w[1], w[2], write ? colour : 0);
                }
        }
    }
};

Painter gPainter;

// Cars with a shape of their own; the others are plain boxes.
enum class CarStyle : uint8_t { Plain, Locomotive, Tender, Carriage, Monorail, MonorailNose, Dinghy, Chair, Kart, Log };

struct CarLook {
    VehicleShape shape;
    bool round;
    CarStyle style = CarStyle::Plain;
    bool boat = false;    // a hull with a pointed bow (the hire boats)
    bool bumper = false;  // a rubber ring round the car and a pole up to the grid
    bool swan = false;
};

CarStyle CarStyleOf(uint8_t carType) {
    switch (carType) {
    case 16: return CarStyle::Locomotive;
    case 15: return CarStyle::Tender;
    case 17: return CarStyle::Carriage;
    case 10: case 12: case 27: return CarStyle::Monorail;
    case 11: return CarStyle::MonorailNose;
    case 29: return CarStyle::Dinghy;
    case 35: return CarStyle::Chair;
    case 43: return CarStyle::Kart;
    case 45: return CarStyle::Log;
    default: return CarStyle::Plain;
    }
}

// A cylinder along the car from s0 to s1 of radius rad about (t, r).
void Cylinder(Painter& p, float s0, float s1, float t, float r, float rad, Ink ink) {
    for (float angle = 0; angle < 2 * Pi; angle += Pi / 8) {
        const float ct = t + rad * std::cos(angle), cr = r + rad * std::sin(angle);
        p.Box(s0, s1, ct - 1, ct + 1, cr - 1, cr + 1, ink);
    }
}

// The cars that carry guests round the park and on the water, in shapes
// that say what they are.
void StyledCarDraw(Painter& p, const CarLook& look, int frame) {
    const float l = look.shape.length / 2.0f, w = look.shape.width / 2.0f, h = look.shape.height;
    switch (look.style) {
    case CarStyle::Locomotive: {
        p.Box(-l, l, -w, w, 0, 3, InkDark);                         // frame and wheels
        Cylinder(p, -l + 9, l - 1, 0, 8, w - 2, InkBody);            // boiler
        p.Box(l - 5, l - 3, -1.5f, 1.5f, 12, h, InkDark);             // smokestack
        p.Box(-l, -l + 9, -w, w, 3, h - 2, InkTrim);                  // cab
        p.Box(-l - 0.5f, -l + 9.5f, -w - 0.5f, w + 0.5f, h - 2, h - 1, InkDark);  // cab roof
        const float rod = static_cast<float>(frame % 4) * 2.0f;
        p.Box(-l + 10 + rod, -l + 16 + rod, -w - 1, -w, 1, 2, InkSkin);  // driving rod
        return;
    }
    case CarStyle::Tender:
        p.Box(-l, l, -w, w, 0, 3, InkDark);
        p.Box(-l, l, -w, w, 3, h * 0.6f, InkBody);
        p.Box(-l + 1, l - 1, -w + 1, w - 1, h * 0.6f, h * 0.6f + 2, InkDark);  // coal
        return;
    case CarStyle::Carriage:
        p.Box(-l, l, -w, w, 0, 3, InkDark);
        p.Box(-l, l, -w, w, 3, 5, InkBody);
        for (float s = -l + 2; s < l - 2; s += 7) p.Box(s, s + 1.5f, -w, w, 5, 8, InkTrim);  // benches
        for (float s : {-l, l - 1.5f})
            for (float t : {-w, w - 1.5f}) p.Box(s, s + 1.5f, t, t + 1.5f, 5, h - 2, InkDark);  // roof posts
        p.Box(-l - 0.5f, l + 0.5f, -w - 0.5f, w + 0.5f, h - 2, h - 1, InkTrim);  // roof
        return;
    case CarStyle::Monorail:
    case CarStyle::MonorailNose: {
        const bool nose = look.style == CarStyle::MonorailNose;
        const float front = nose ? l - 6 : l;
        p.Box(-l, front, -w, w, 2, h - 3, InkBody);
        p.Box(-l, front, -w - 0.2f, w + 0.2f, h * 0.45f, h * 0.7f, InkTrim);  // window band
        p.Box(-l, front, -w + 1, w - 1, h - 3, h - 1, InkBody);                // roof
        p.Box(-l + 2, l - 2, -2, 2, 0, 2, InkDark);                            // bogie on the beam
        if (nose)
            for (int k = 0; k < 6; k++)
                p.Box(front + k, front + k + 1, -w + k * 0.5f, w - k * 0.5f, 2, h - 3 - k * 1.5f, InkBody);
        return;
    }
    case CarStyle::Dinghy:
        for (float angle = 0; angle < 2 * Pi; angle += Pi / 10) {
            const float s = (l - 2) * std::cos(angle), t = (w - 2) * std::sin(angle);
            p.Box(s - 2, s + 2, t - 2, t + 2, 0, 4, InkBody);  // the air tube
        }
        p.Box(-l + 4, l - 4, -w + 4, w - 4, 0, 1, InkTrim);     // floor
        return;
    case CarStyle::Chair:
        p.Box(-2, 2, -w, w, h * 0.3f, h * 0.3f + 1.5f, InkBody);          // seat
        p.Box(-3, -2, -w, w, h * 0.3f, h * 0.3f + 7, InkBody);            // back
        p.Box(-0.5f, 0.5f, -0.5f, 0.5f, h * 0.3f + 7, h + 16, InkDark);   // hanger up to the cable
        p.Box(-3, 2, -0.5f, 0.5f, h * 0.3f + 7, h * 0.3f + 8, InkTrim);
        return;
    case CarStyle::Kart:
        for (float s : {-l + 1, l - 4})
            for (float t : {-w, w - 2}) p.Box(s, s + 3, t, t + 2, 0, 3, InkDark);  // wheels
        p.Box(-l + 1, l, -w + 2, w - 2, 1, 3, InkBody);
        p.Box(l - 4, l, -w + 2, w - 2, 3, 4, InkTrim);  // nose
        p.Box(-l + 1, -l + 3, -w + 2, w - 2, 3, 7, InkTrim);  // seat back
        return;
    case CarStyle::Log:
        Cylinder(p, -l, l, 0, w - 1, w - 1, InkBody);
        p.Box(-l, -l + 1, -w + 2, w - 2, 1, 2 * w - 3, InkTrim);  // cut ends
        p.Box(l - 1, l, -w + 2, w - 2, 1, 2 * w - 3, InkTrim);
        p.Box(-l + 3, l - 3, -w + 2.5f, w - 2.5f, 2 * w - 3, 2 * w - 2, InkDark);  // the hollow seats
        return;
    default: return;
    }
}

constexpr uint8_t CarTypeSwanBoat = 9;
bool HireBoat(uint8_t carType) { return carType == 9 || carType == 13 || carType == 14 || carType == 30 || carType == 46; }

// A hull tapering to a bow at +s, its gunwale in the trim colour; the swans
// carry a neck and head.
void BoatDraw(Painter& p, float l, float w, float deck, bool swan) {
    p.Box(-l * 0.75f, l * 0.55f, -w, w, 0, deck, InkBody);
    p.Box(l * 0.55f, l * 0.8f, -w * 0.65f, w * 0.65f, 0.5f, deck, InkBody);
    p.Box(l * 0.8f, l, -w * 0.3f, w * 0.3f, 1, deck + 0.5f, InkBody);
    p.Box(-l, -l * 0.75f, -w * 0.8f, w * 0.8f, 0.5f, deck, InkBody);
    p.Box(-l * 0.75f, l * 0.55f, -w - 0.3f, -w + 0.7f, deck, deck + 1, InkTrim);
    p.Box(-l * 0.75f, l * 0.55f, w - 0.7f, w + 0.3f, deck, deck + 1, InkTrim);
    if (swan) {
        p.Box(l * 0.7f, l * 0.85f, -1, 1, deck, deck + 8, InkTrim);
        p.Box(l * 0.75f, l * 1.05f, -1, 1, deck + 7, deck + 9, InkTrim);
    }
}

// The car body; stage 1-3 raises the restraint bars.
void CarDraw(Painter& p, const CarLook& look, int stage, int frame) {
    if (look.style != CarStyle::Plain) {
        StyledCarDraw(p, look, frame);
        return;
    }
    const float l = look.shape.length / 2.0f, w = look.shape.width / 2.0f, h = look.shape.height;
    const float deck = h * 0.4f;
    if (look.boat) {
        BoatDraw(p, l, w, deck, look.swan);
    } else {
        p.Box(-l, l, -w, w, 0, deck, InkBody);
    }
    if (look.bumper) {
        p.Box(-l - 1, l + 1, -w - 1, w + 1, 0.5f, 2, InkDark);
        p.Box(-l + 1, -l + 2, -0.4f, 0.4f, deck, deck + 14, InkDark);
    }
    if (look.boat) {
    } else if (look.round) {
        p.Box(-l, l, -w, -w + 2, deck, deck + 3, InkTrim);
        p.Box(-l, l, w - 2, w, deck, deck + 3, InkTrim);
        p.Box(-l, -l + 2, -w, w, deck, deck + 3, InkTrim);
        p.Box(l - 2, l, -w, w, deck, deck + 3, InkTrim);
    } else {
        p.Box(l - 4, l, -w, w, deck, h * 0.8f, InkTrim);       // nose
        p.Box(-l, -l + 2, -w, w, deck, h * 0.7f, InkTrim);     // backrest
        p.Box(-l, l - 4, -w, -w + 1, deck, deck + 2, InkBody);  // sides
        p.Box(-l, l - 4, w - 1, w, deck, deck + 2, InkBody);
    }
    if (frame > 0 && !look.round) {  // a moving detail for animated cars
        const float at = -l + 2 + static_cast<float>(frame % 8) * (2 * l - 6) / 8;
        p.Box(at, at + 1.5f, -w - 0.5f, w + 0.5f, 1, deck - 1, InkDark);
    }
    if (stage > 0)
        for (int k = 0; k < look.shape.riderPairs; k++) {
            const float s = l - 6 - static_cast<float>(k) * (2 * l - 8) / look.shape.riderPairs;
            p.Box(s, s + 1, -w, w, deck + 2 + 2.0f * stage, deck + 3 + 2.0f * stage, InkDark);
        }
}

// The two riders of a seat pair: torsos in the pair's two colours, heads.
void RidersDraw(Painter& p, const CarLook& look, int pair) {
    const float l = look.shape.length / 2.0f, w = look.shape.width / 2.0f;
    const float deck = look.shape.height * 0.4f;
    float s, t0, t1;
    if (look.round) {
        const float angle = static_cast<float>(pair) * Pi / 2, radius = l * 0.5f;
        s = std::cos(angle) * radius;
        const float t = std::sin(angle) * radius;
        t0 = t - 2.5f;
        t1 = t + 2.5f;
    } else {
        s = l - 7 - static_cast<float>(pair) * (2 * l - 9) / (look.shape.riderPairs ? look.shape.riderPairs : 1);
        t0 = -w / 2;
        t1 = w / 2;
    }
    const Ink torso[2] = {InkBody, InkTrim};
    const float seats[2] = {t0, t1};
    for (int k = 0; k < 2; k++) {
        const float t = seats[k];
        p.Box(s - 1.5f, s + 1.5f, t - 1.5f, t + 1.5f, deck, deck + 6, torso[k]);
        p.Box(s - 1.2f, s + 1.2f, t - 1.2f, t + 1.2f, deck + 6, deck + 9, InkSkin);
        p.Box(s - 1.2f, s + 1.2f, t - 1.2f, t + 1.2f, deck + 9, deck + 9.5f, InkHair);
    }
}

float PitchAngle(uint8_t pitch) {
    const uint8_t p = pitch < VehiclePitchCount ? pitch : 0;
    return std::atan2(static_cast<float>(VehiclePitchSinTable[p]), static_cast<float>(VehiclePitchCosTable[p]));
}
float HeadingOf(int direction16) {
    const int d = (direction16 * 2) & 31;
    return std::atan2(static_cast<float>(VehicleDirectionY[d]), static_cast<float>(VehicleDirectionX[d]));
}
float SwingAngle(int frame) {
    if (frame == 0) return 0;
    const float amount = static_cast<float>((frame + 1) / 2) * 12.0f * Pi / 180;
    return (frame & 1) ? -amount : amount;
}

// One image of the car, and its riders' images (stride apart) drawn over
// the car's depth so that its near side hides them.
void PoseEmit(ImageSet& set, uint32_t image, uint16_t stride, const CarLook& look, const VehicleSlotPose& pose,
              int stage, int frame, bool swings) {
    if (image == 0 || image >= ImageCount) return;
    Painter& p = gPainter;
    p.Clear();
    const float spin = look.round ? static_cast<float>(pose.spin) * Pi / 8 : 0;
    const float roll = BankDegrees[pose.bank & 15] * Pi / 180 + (swings ? SwingAngle(frame) : 0);
    p.pose.Set(HeadingOf(pose.direction) + spin, PitchAngle(pose.pitch), roll);
    p.write = true;
    CarDraw(p, look, stage, swings ? 0 : frame);
    p.Emit(set, image);
    if (stride == 0 || look.shape.riderPairs == 0) return;
    static float carDepth[Painter::H][Painter::W];
    const int cx0 = p.x0, cy0 = p.y0, cx1 = p.x1, cy1 = p.y1;
    for (int y = cy0; y <= cy1; y++) std::memcpy(carDepth[y], p.depth[y], sizeof carDepth[y]);
    for (int k = 0; k < look.shape.riderPairs; k++) {
        const uint32_t rider = image + static_cast<uint32_t>((k + 1) * stride);
        if (rider >= ImageCount) break;
        p.Clear();
        for (int y = cy0; y <= cy1; y++) std::memcpy(p.depth[y], carDepth[y], sizeof carDepth[y]);
        p.x0 = cx0, p.y0 = cy0, p.x1 = cx1, p.y1 = cy1;  // what the next clear must wipe
        RidersDraw(p, look, k);
        p.Emit(set, rider);
    }
}

void CarTypeImagesSet(ImageSet& set, uint8_t carType) {
    const VehicleImageSet& table = VehicleImageTableGet(carType);
    CarLook look{VehicleShapeGet(carType), carType == 7 || carType == 44, CarStyleOf(carType)};
    look.boat = HireBoat(carType);
    look.bumper = carType == 42 || carType == 46;
    look.swan = carType == CarTypeSwanBoat;
    const bool swings = (CarTypeFlagsTable[carType].flags & CarFlagSwings) != 0;
    const uint16_t stride = table.header[VehicleImageRiderStride];
    for (int slot = 0; slot < VehicleImageSlotCount; slot++) {
        VehicleSlotPose pose;
        if (!VehicleSlotPoseGet(carType, slot, &pose)) continue;
        for (int f = 0; f < look.shape.frames; f++)
            PoseEmit(set, table.records[slot].image + static_cast<uint32_t>(f), stride, look, pose, 0, f, swings);
    }
    if (!look.shape.restraints) return;
    for (int q = 0; q < 4; q++)
        for (int stage = 0; stage < 3; stage++) {
            const VehicleSlotPose pose{0, 0, static_cast<uint8_t>(4 * q), 0};
            PoseEmit(set, table.header[VehicleImageRestraintFirst + 3 * q + stage], stride, look, pose, stage + 1, 0,
                     false);
        }
}

// A tower with a cage or cabin at a height: the tower image and the cage image.
void TowerEmit(ImageSet& set, uint32_t tower, uint32_t cage, float cageZ, float turn) {
    Painter& p = gPainter;
    p.write = true;
    p.Clear();
    p.pose.Set(0, 0, 0);
    p.Box(-1, 1, -1, 1, 0, 41, InkTrim);
    p.Emit(set, tower);
    p.Clear();
    p.pose.Set(turn, 0, 0);
    p.Box(-8, 8, -8, 8, cageZ, cageZ + 2, InkBody);
    p.Box(-8, 8, -8, -7, cageZ + 2, cageZ + 8, InkBody);
    p.Box(-8, -7, -8, 8, cageZ + 2, cageZ + 8, InkBody);
    p.Box(-8, 8, -8, 8, cageZ + 8, cageZ + 9, InkTrim);
    p.Emit(set, cage);
}

void SpecialCarsSet(ImageSet& set) {
    // The belly cage rises with the restraint stage; riders by quadrant and stage.
    for (uint32_t stage = 0; stage < 4; stage++)
        TowerEmit(set, ImageWhoaBellyFirst + 1 + 2 * stage, ImageWhoaBellyFirst + 2 * stage, 2.0f + 10.0f * stage, 0);
    const CarLook figure{{16, 16, 5, 1, 1, false}, false};
    for (uint32_t q = 0; q < 4; q++)
        for (uint32_t stage = 0; stage < 3; stage++) {
            Painter& p = gPainter;
            p.Clear();
            p.pose.Set(HeadingOf(static_cast<int>(4 * q)), 0, 0);
            p.write = true;
            p.pose.Set(HeadingOf(static_cast<int>(4 * q)), 0, 10.0f * stage);
            RidersDraw(p, figure, 0);
            p.Emit(set, ImageWhoaBellyFirst + 8 + 3 * q + stage);
        }
    // The cabin turns by frame while closed; open it stands at the bottom or rises by stage.
    for (uint32_t f = 0; f < 8; f++)
        TowerEmit(set, ImageRotatingCabinFirst + 2 * f, ImageRotatingCabinFirst + 2 * f + 1, 2, static_cast<float>(f) * Pi / 16);
    for (uint32_t k = 0x10; k < ImageRotatingCabinCount; k += 2)
        TowerEmit(set, ImageRotatingCabinFirst + k, ImageRotatingCabinFirst + k + 1, 2.0f + static_cast<float>(k - 0x10) * 1.5f, 0);
}

// Spray behind a moving car: drops thrown back and out, by direction and tick.
void EffectsSet(ImageSet& set, uint32_t first, int ramp) {
    for (int q = 0; q < 4; q++)
        for (int t = 0; t < 8; t++) {
            Painter& c = gPainter;
            c.Clear();
            const float back = q * Pi / 2;
            for (int k = 0; k < 24; k++) {
                const float spread = static_cast<float>(k % 6 - 2.5f) * 0.25f;
                const float dist = 6 + static_cast<float>((k / 6) * 4 + t) * 1.2f;
                const float lift = std::sin(static_cast<float>(k / 6 + t) * 0.4f) * 6;
                const float a = std::cos(back + spread) * dist, b = std::sin(back + spread) * dist;
                c.Plot(a, b, lift, DatagenShade(ramp, 11 - (k % 3)));
                c.Plot(a + 0.5f, b, lift + 1, DatagenShade(ramp, 9));
            }
            c.Emit(set, first + static_cast<uint32_t>(8 * q + t));
        }
}

// A wreck: dark wreckage and a smoke cloud that rises and thins.
void WrecksSet(ImageSet& set) {
    for (uint32_t f = 0; f < ImageVehicleWreckCount; f++) {
        Painter& c = gPainter;
        c.Clear();
        c.write = true;
        c.pose.Set(0, 0, 0);
        c.Box(-6, 6, -4, 4, 0, 4, InkDark);
        const float rise = static_cast<float>(f % 32);
        const int puffs = f < 32 ? 6 : 3;
        for (int k = 0; k < puffs; k++)
            for (float u = -2; u <= 2; u += 0.5f)
                for (float v = -2; v <= 2; v += 0.5f)
                    if (u * u + v * v <= 4) c.Plot(u + k - 3, v - k + 2, 8 + rise + 3.0f * k, DatagenShade(0, 7 + k % 3));
        c.Emit(set, ImageVehicleWreck + f);
    }
}

}  // namespace

void DatagenVehicleImagesSet(ImageSet& set) {
    for (uint8_t t = 0; t < CarTypeCount; t++) CarTypeImagesSet(set, t);
    SpecialCarsSet(set);
    EffectsSet(set, ImageVehicleWakeA, 7);
    EffectsSet(set, ImageVehicleSplash, 7);
    WrecksSet(set);
}
