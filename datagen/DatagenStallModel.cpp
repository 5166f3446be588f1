// The stall models. Axes of a stall: x toward the side it serves, y across,
// z up, from the middle of its tile at ground level; the tile spans -16..16
// and its structure box -14..14. A stall is a booth in the ride's colour
// with plain back and side walls; on its serving side a wooden counter under
// a dark hatch, a flat striped awning that juts out at roof height (so that
// it shows past the roof even when that side faces away from the viewer),
// and a sign board on the awning's edge with what the stall sells standing
// on it.
#include "datagen/DatagenStallModel.h"
#include <cmath>
#include "datagen/Datagen.h"
#include "rides/RideTables.h"
#include "trackdraw/TrackPaintBlocks.h"

namespace {

constexpr float Pi = 3.14159265f;

struct Axes {
    StallPlace place;
    Vec3 out, across;

    explicit Axes(const StallPlace& p) : place(p) {
        static const Vec3 Out[4] = {{-1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, -1, 0}};
        out = Out[p.side & 3];
        across = {-out.b, out.a, 0};
    }
    Vec3 Dir(float x, float y, float z) const { return (out * x + across * y + Vec3{0, 0, z}) * place.scale; }
    Vec3 At(float x, float y, float z) const { return place.middle + Dir(x, y, z); }
};

// Solids in a stall's axes.
struct Model {
    Solid& s;
    Axes ax;

    void Block(float x0, float y0, float z0, float x1, float y1, float z1, Ink ink, int bright = 0) {
        s.Box(ax.At((x0 + x1) / 2, (y0 + y1) / 2, (z0 + z1) / 2), ax.Dir((x1 - x0) / 2, 0, 0),
              ax.Dir(0, (y1 - y0) / 2, 0), ax.Dir(0, 0, (z1 - z0) / 2), ink, bright);
    }
    // A rectangle upright on the plane x, facing +x.
    void Face(float x, float y0, float z0, float y1, float z1, Ink ink, int bright = 0) {
        s.Quad(ax.At(x, y0, z0), ax.At(x, y1, z0), ax.At(x, y1, z1), ax.At(x, y0, z1), ink, bright);
    }
    // A Face painted on the surface it lies on: it wins over that surface.
    void Decal(float x, float y0, float z0, float y1, float z1, Ink ink, int bright = 0) {
        s.lift = 1.5f;
        Face(x, y0, z0, y1, z1, ink, bright);
        s.lift = 0;
    }
    // A level rectangle at height z.
    void Flat(float x0, float y0, float x1, float y1, float z, Ink ink, int bright = 0) {
        s.Quad(ax.At(x0, y0, z), ax.At(x1, y0, z), ax.At(x1, y1, z), ax.At(x0, y1, z), ink, bright);
    }
    void Sphere(float x, float y, float z, float r, Ink ink, int bright = 0) {
        s.Sphere(ax.At(x, y, z), r * ax.place.scale, ink, bright);
    }
    void Cylinder(float x, float y, float z0, float z1, float r, Ink ink, int bright = 0) {
        s.Cylinder(ax.At(x, y, z0), ax.At(x, y, z1), r * ax.place.scale, ink, 16, true, bright);
    }
    void Cone(float x, float y, float z0, float z1, float r, Ink ink, int bright = 0) {
        s.Cone(ax.At(x, y, z0), ax.At(x, y, z1), r * ax.place.scale, ink, 16, bright);
    }
    void Beam(float x0, float y0, float z0, float x1, float y1, float z1, float width, Ink ink, int bright = 0) {
        s.Beam(ax.At(x0, y0, z0), ax.At(x1, y1, z1), width * ax.place.scale, ink, bright);
    }
    void Disc(float x, float y, float z, Vec3 normal, float r, Ink ink, int bright = 0) {
        s.Disc(ax.At(x, y, z), ax.Dir(normal.a, normal.b, normal.z), r * ax.place.scale, ink, bright);
    }
};

// The model turned by quarters about a point of its ground.
Model Turned(const Model& m, Vec3 about, int quarters) {
    const StallPlace place{about, m.ax.place.scale, (uint8_t)((m.ax.place.side + quarters) & 3)};
    return Model{m.s, Axes(place)};
}

// The awning's cloth: light stripes (found by StallAwningColourIs) between
// red ones, the same on every stall whatever its colour.
constexpr Ink AwningLight = Ink::White, AwningDark = Ink::Red;

// A flat striped awning over the side x = x0, out to x1, across y0..y1 at z,
// with a scalloped valance hanging from its edge. It lies a little above the
// roof, so that from behind it shows past the roof's far edge.
void Awning(Model& m, float x0, float x1, float y0, float y1, float z) {
    const float stripe = 3.5f;
    int k = 0;
    for (float y = y0; y < y1 - 0.01f; y += stripe, ++k) {
        const float ye = std::fmin(y + stripe, y1);
        const Ink ink = (k & 1) ? AwningDark : AwningLight;
        const int bright = (k & 1) ? -2 : -1;
        m.Flat(x0, y, x1, ye, z, ink, bright);
        m.Flat(x0, y, x1, ye, z - 0.6f, ink, bright - 3);  // its underside
        for (float t = y; t < ye - 0.01f; t += 0.5f) {
            const float drop = 1.6f + 1.0f * std::sin((t - y) / stripe * Pi);
            m.Face(x1, t, z - drop, std::fmin(t + 0.5f, ye), z, ink, bright);
        }
    }
}

// A sign board standing on the awning's edge: its face (toward +x) cream in
// a red frame, its back plain boards.
void SignBoard(Model& m, float x, float y, float z0, float z1) {
    m.Block(x - 2.5f, -y, z0, x, y, z1, Ink::Wood, -2);
    m.Decal(x, -y, z0, y, z1, Ink::Red, 1);
    m.s.lift = 3;
    m.Face(x, -y + 1, z0 + 1, y - 1, z1 - 1, Ink::Yellow, 4);
    m.s.lift = 0;
}

// What each stall sells, standing on (x, 0, z) with h units of room.
void IceCreamItem(Model& m, float x, float z, float h) {
    const float k = std::fmin(h, 16) / 16;
    m.Cone(x, 0, z + 9 * k, z, 3.2f * k, Ink::Orange, 1);
    m.Sphere(x, 0, z + 10.5f * k, 3.4f * k, Ink::Pink, 1);
    m.Sphere(x, 0, z + 14 * k, 2.6f * k, Ink::Yellow, 4);
}
void FriesItem(Model& m, float x, float z, float h) {
    const float k = std::fmin(h, 18) / 18;
    for (int i = -2; i <= 2; ++i)
        m.Beam(x + 0.8f * (float)(i & 1), 1.3f * (float)i, z + 6 * k, x + 0.8f * (float)(i & 1), 1.5f * (float)i,
               z + (14 + 2.0f * (float)((i * 5 + 7) % 3)) * k, 1.0f, Ink::Yellow, 2);
    m.Block(x - 2.5f * k, -3.5f * k, z, x + 2.5f * k, 3.5f * k, z + 9 * k, Ink::Red, 0);
    m.Decal(x + 2.5f * k, -1.2f * k, z + 3 * k, 1.2f * k, z + 6 * k, Ink::Yellow, 3);
}
void DrinkItem(Model& m, float x, float z, float h) {
    const float k = std::fmin(h, 16) / 16;
    m.Cylinder(x, 0, z, z + 10 * k, 3.2f * k, Ink::Red, 0);
    m.Cylinder(x, 0, z + 4 * k, z + 6 * k, 3.3f * k, Ink::Yellow, 2);
    m.Cylinder(x, 0, z + 10 * k, z + 11 * k, 3.5f * k, Ink::Blue, 1);
    m.Beam(x, 0.5f, z + 10 * k, x - 1, 2.0f, z + 15.5f * k, 0.8f, Ink::Yellow, 3);
}
void CottonCandyItem(Model& m, float x, float z, float h) {
    const float k = std::fmin(h, 16) / 16;
    m.Beam(x, 0, z, x, 0, z + 7 * k, 0.8f, Ink::Wood, 3);
    static const float Puffs[5][3] = {{0, 0, 10}, {1.5f, 1.8f, 12}, {-1.2f, -1.8f, 12}, {0.8f, -0.8f, 14}, {-0.5f, 1, 14.5f}};
    for (const auto& p : Puffs) m.Sphere(x + p[0] * k, p[1] * k, z + p[2] * k, 3.0f * k, Ink::Pink, 2);
}
void BurgerItem(Model& m, float x, float z, float h) {
    const float k = std::fmin(h, 9) / 9;
    m.Cylinder(x, 0, z, z + 2 * k, 4.6f * k, Ink::Orange, 0);
    m.Cylinder(x, 0, z + 2 * k, z + 3.5f * k, 4.8f * k, Ink::Wood, -2);
    m.Cylinder(x, 0, z + 3.5f * k, z + 4.2f * k, 5.2f * k, Ink::Green, 1);
    m.Cylinder(x, 0, z + 4.2f * k, z + 5.5f * k, 4.6f * k, Ink::Orange, 1);
    m.Sphere(x, 0, z + 5.5f * k, 4.6f * k * 0.75f, Ink::Orange, 2);
}
void BalloonItem(Model& m, float x, float z, float h) {
    const float top = std::fmin(h, 30);
    static const struct {
        float y, dz;
        Ink ink;
    } Balloons[3] = {{-4.5f, 0.75f, Ink::Red}, {4.5f, 0.85f, Ink::Blue}, {0, 1, Ink::Yellow}};
    for (const auto& b : Balloons) {
        const float bz = z + top * b.dz - 4;
        m.Beam(x, 0, z, x - 0.5f, b.y, bz - 3, 0.5f, Ink::Dark, 0);
        m.Sphere(x - 0.5f, b.y, bz, 3.6f, b.ink, 1);
    }
}
// A blue board box on a post with a light "i" on each of its four faces.
void InformationItem(Model& m, float x, float z, float h) {
    const float k = std::fmin(h, 16) / 16, half = 3.2f * k, z0 = z + 6 * k, z1 = z + 15 * k;
    m.Cylinder(x, 0, z, z0, 0.8f, Ink::Dark, 2);
    m.Block(x - half, -half, z0, x + half, half, z1, Ink::Blue, 0);
    for (uint8_t k4 = 0; k4 < 4; ++k4) {
        Model face = Turned(m, m.ax.At(x, 0, 0), k4);
        face.Decal(half, -0.8f * k, z0 + 1.5f * k, 0.8f * k, z0 + 5.5f * k, Ink::Yellow, 5);
        face.Decal(half, -0.8f * k, z0 + 6.5f * k, 0.8f * k, z0 + 7.8f * k, Ink::Yellow, 5);
    }
}
void SouvenirItem(Model& m, float x, float z, float h) {
    const float k = std::fmin(h, 20) / 20;
    m.Beam(x, -4, z, x, -4, z + 20 * k, 0.8f, Ink::Wood, 1);
    for (float t = 0; t < 1; t += 0.1f) {
        const float len = 9 * (1 - t);
        m.Beam(x, -4, z + (19 - 6 * t) * k, x, -4 + len * k, z + (19 - 6 * t) * k - 0.6f * k, 0.7f * k, Ink::Red, 1);
    }
    m.Cylinder(x, 2.5f, z, z + 1 * k, 5 * k, Ink::Green, 0);
    m.Cylinder(x, 2.5f, z + 1 * k, z + 6 * k, 3 * k, Ink::Green, 1);
    m.Cylinder(x, 2.5f, z + 2 * k, z + 3 * k, 3.1f * k, Ink::Yellow, 2);
}
void PizzaItem(Model& m, float x, float z, float h) {
    const float k = std::fmin(h, 20) / 20;
    // A slice standing tip down, its face toward the serving side.
    const Vec3 tip{x, 0, z}, left{x, -7 * k, z + 16 * k}, right{x, 7 * k, z + 16 * k};
    for (float t = 0; t <= 1.0f; t += 0.5f) {
        const float dx = -0.6f * t;
        m.s.Tri(m.ax.At(tip.a + dx, tip.b, tip.z), m.ax.At(left.a + dx, left.b, left.z),
                m.ax.At(right.a + dx, right.b, right.z), Ink::Yellow, 2);
    }
    m.Beam(x - 0.3f, -7.5f * k, z + 16.5f * k, x - 0.3f, 7.5f * k, z + 16.5f * k, 2.0f * k, Ink::Orange, 0);
    static const float Spots[4][2] = {{0, 5}, {-2.5f, 10}, {2.5f, 11}, {0, 13.5f}};
    m.s.lift = 1.5f;
    for (const auto& p : Spots) m.Disc(x, p[0] * k, z + p[1] * k, {1, 0, 0}, 1.2f * k, Ink::Red, 0);
    m.s.lift = 0;
}
void PopcornItem(Model& m, float x, float z, float h) {
    const float k = std::fmin(h, 20) / 20;
    const float half = 3.5f * k, tall = 10 * k;
    m.Block(x - half, -half, z, x + half, half, z + tall, Ink::Red, 0);
    m.s.lift = 1.5f;
    for (float y = -half + 1.2f * k; y < half - 0.5f * k; y += 2.4f * k)
        m.Block(x - half, y, z, x + half, y + 0.9f * k, z + tall, Ink::Yellow, 3);
    m.s.lift = 0;
    for (int i = 0; i < 9; ++i) {
        const float u = (float)((i * 37) % 7 - 3), v = (float)((i * 53) % 7 - 3);
        m.Sphere(x + u * 0.7f * k, v * 0.7f * k, z + tall + (1.5f + (float)(i % 3)) * k, 1.7f * k, Ink::Yellow, 5);
    }
}

using ItemDraw = void (*)(Model&, float x, float z, float h);

ItemDraw ItemOf(uint8_t rideType) {
    switch (rideType) {
    case RideTypeIceCreamStall: return IceCreamItem;
    case RideTypeFriesStall: return FriesItem;
    case RideTypeDrinkStall: return DrinkItem;
    case RideTypeCottonCandyStall: return CottonCandyItem;
    case RideTypeBurgerBar: return BurgerItem;
    case RideTypeBalloonStall: return BalloonItem;
    case RideTypeInformationKiosk: return InformationItem;
    case RideTypeSouvenirStall: return SouvenirItem;
    case RideTypePizzaStall: return PizzaItem;
    default: return PopcornItem;
    }
}

// Heights of a booth by the room its box gives.
struct BoothHeights {
    float counter, eaves, sign;
};
BoothHeights HeightsFor(int boxHeight) {
    if (boxHeight < 40) return {7, 13, 6};
    if (boxHeight < 70) return {9, 19, 7};
    return {10, 22, 8};
}

// The serving side of a booth at x = front: a dark hatch and, under it, a
// wooden counter standing out from the wall.
void Counter(Model& m, float front, float y, const BoothHeights& h) {
    m.Decal(front, -y + 1.5f, h.counter, y - 1.5f, h.eaves - 1.5f, Ink::Dark, 0);
    m.Block(front, -y, 0, front + 2.5f, y, h.counter - 1.2f, Ink::Skin, -1);
    for (float t = -y + 3; t < y - 1; t += 3) m.Decal(front + 2.5f, t, 0.5f, t + 0.4f, h.counter - 1.7f, Ink::Wood, 1);
    m.Block(front - 0.5f, -y - 0.5f, h.counter - 1.2f, front + 3.5f, y + 0.5f, h.counter, Ink::Skin, 2);
}

// The walls and the roof of a building from x = back to x = front, 2 * half
// wide, in the ride's colour.
void Body(Model& m, float back, float front, float half, float eaves) {
    m.Block(back, -half, 0, front, half, eaves, Ink::First, 0);
    m.Block(back - 0.5f, -half - 0.5f, 0, front + 0.5f, half + 0.5f, 1.2f, Ink::First, -3);  // the plinth
    m.Block(back - 0.8f, -half - 0.8f, eaves, front + 0.8f, half + 0.8f, eaves + 1.5f, Ink::First, -2);  // the roof
}

void Booth(Model& m, uint8_t rideType, int boxHeight) {
    const BoothHeights h = HeightsFor(boxHeight);
    const float roof = h.eaves + 1.5f, awning = roof + 0.3f;
    if (rideType == RideTypeInformationKiosk) {
        // It serves on every side: the same front four times round.
        const float half = 9;
        Body(m, -half, half, half, h.eaves);
        for (int k = 0; k < 4; ++k) {
            Model turned = Turned(m, m.ax.At(0, 0, 0), k);
            Counter(turned, half, half - 1.5f, h);
            Awning(turned, half + 0.8f, 14.5f, -half - 0.8f, half + 0.8f, awning);
        }
        InformationItem(m, 0, roof, (float)boxHeight - roof);
        return;
    }
    const float front = 6, half = 13;
    Body(m, -13.5f, front, half, h.eaves);
    Counter(m, front, half - 1.5f, h);
    Awning(m, front + 0.8f, 15.5f, -14, 14, awning);
    const float signTop = awning + h.sign;
    SignBoard(m, 15.3f, 10, awning, signTop);
    ItemOf(rideType)(m, 14, signTop, (float)boxHeight - signTop);
}

// The bathroom: a small block in the ride's colour with two doors under a
// striped canopy and a blue sign on its serving side.
constexpr float BathroomFront = 7, BathroomBack = -13.5f;
float BathroomEaves(int boxHeight) { return (float)boxHeight - 14; }

void Bathroom(Model& m, int boxHeight) {
    const float eaves = BathroomEaves(boxHeight), front = BathroomFront, back = BathroomBack, half = 13;
    Body(m, back, front, half, eaves);
    // Two doors in their frames.
    for (float y : {-6.5f, 6.5f}) {
        m.Decal(front, y - 3.2f, 0.5f, y + 3.2f, eaves - 3, Ink::Wood, 2);
        m.s.lift = 3;
        m.Face(front, y - 2.5f, 0.5f, y + 2.5f, eaves - 3.7f, Ink::Dark, 1);
        m.s.lift = 0;
    }
    const float awning = eaves + 1.8f;
    Awning(m, front + 0.8f, 15.5f, -13, 13, awning);
    // The sign: a blue board with a light figure.
    const float z0 = awning, z1 = (float)boxHeight - 1, x = 15.3f;
    m.Block(x - 2.5f, -5, z0, x, 5, z1, Ink::Wood, -2);
    m.Decal(x, -5, z0, 5, z1, Ink::Blue, 1);
    m.s.lift = 3;
    m.Disc(x, 0, z1 - 2.2f, {1, 0, 0}, 1.1f, Ink::Yellow, 5);
    m.Face(x, -1.3f, z0 + 1, 1.3f, z1 - 3.6f, Ink::Yellow, 5);
    m.s.lift = 0;
}

}  // namespace

void StallModelDraw(Solid& s, const StallPlace& place, uint8_t rideType, int boxHeight) {
    Model m{s, Axes(place)};
    if (rideType == RideTypeBathroom) Bathroom(m, boxHeight);
    else Booth(m, rideType, boxHeight);
}

bool StallPixelIsBack(const StallPlace& place, int boxHeight, int x, int y) {
    const Axes ax(place);
    const float middle = (BathroomFront + BathroomBack) / 2, roof = BathroomEaves(boxHeight) + 1.5f;
    const auto screen = [](Vec3 p, float& sx, float& sy) {
        sx = p.b - p.a;
        sy = (p.a + p.b) / 2 - p.z;
    };
    float x1, y1, x2, y2, bx, by;
    screen(ax.At(middle, -16, roof), x1, y1);
    screen(ax.At(middle, 16, roof), x2, y2);
    screen(ax.At(middle - 8, 0, roof), bx, by);
    const auto sideOf = [&](float px, float py) { return (x2 - x1) * (py - y1) - (y2 - y1) * (px - x1); };
    return (sideOf((float)x + 0.5f, (float)y + 0.5f) > 0) == (sideOf(bx, by) > 0);
}

int StallBoxHeight(uint8_t rideType) {
    TrackPaintTablesBuild();
    const TrackPaintElementTable* table = rideType < RideTypeCount ? TrackPaintTable[rideType] : nullptr;
    const uint8_t piece = (uint8_t)RideTypeTrackPreviewTable[rideType < RideTypeCount ? rideType : 0].firstPiece;
    if (table == nullptr || piece >= table->count || table->pieces[piece] == nullptr) return 45;
    const TrackPaintRoutine& routine = table->pieces[piece]->directions[0];
    for (uint8_t k = 0; k < routine.count; k++)
        if (routine.steps[k].imageKind == TrackPaintImageTrackOneColour) return routine.steps[k].height;
    return 45;
}

bool StallAwningColourIs(uint8_t paletteIndex) {
    for (int shade = 0; shade < 12; ++shade)
        if (InkShade(AwningLight, shade) == paletteIndex) return true;
    return false;
}
