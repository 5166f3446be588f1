// The stalls' and kiosks' structure images and the maze's hedges, drawn from
// the steps that add them: each picture fills the box its step gives. A stall
// is a booth in the one remap colour (counter, serving hatch under a sign,
// corner posts and a striped roof) with what it sells on top; hedges are
// leafy green walls.
#include <cmath>
#include "datagen/DatagenCanvas.h"
#include "render/ImageIds.h"
#include "rides/RideTables.h"
#include "trackdraw/TrackPaintBlocks.h"

namespace {

DatagenCanvas gCanvas;

constexpr uint8_t Remap(int shade) { return static_cast<uint8_t>(0xF3 + (shade < 0 ? 0 : shade > 11 ? 11 : shade)); }
uint8_t Rgb(int r, int g, int b) { return DatagenPaletteNearest(r, g, b); }

int Hash(int a, int b, int seed) {
    unsigned h = static_cast<unsigned>(a) * 374761393u + static_cast<unsigned>(b) * 668265263u +
                 static_cast<unsigned>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<int>((h ^ (h >> 16)) & 0xFF);
}

// Screen-space shapes around a point of the canvas (relative to the anchor).
void Disc(float x, float y, float radius, uint8_t colour, uint8_t rim = 0) {
    for (int dy = -(int)radius - 1; dy <= (int)radius + 1; dy++)
        for (int dx = -(int)radius - 1; dx <= (int)radius + 1; dx++) {
            float d = std::sqrt((float)(dx * dx + dy * dy));
            if (d <= radius) gCanvas.Put((int)x + dx, (int)y + dy, (rim && d > radius - 1) ? rim : colour);
        }
}
void Rect(int x0, int y0, int x1, int y1, uint8_t colour) {
    for (int y = y0; y <= y1; y++)
        for (int x = x0; x <= x1; x++) gCanvas.Put(x, y, colour);
}
// Rows from y0 (width w0) to y1 (width w1), centred on x.
void Taper(int x, int y0, int y1, float w0, float w1, uint8_t colour, uint8_t edge) {
    for (int y = y0; y <= y1; y++) {
        float t = y1 == y0 ? 0 : (float)(y - y0) / (float)(y1 - y0);
        int half = (int)std::lround((w0 + (w1 - w0) * t) / 2);
        for (int dx = -half; dx <= half; dx++) gCanvas.Put(x + dx, y, (dx == -half || dx == half) ? edge : colour);
    }
}

// What each stall sells, drawn standing on (x, y) with h pixels of room.
using ItemDraw = void (*)(int x, int y, int h);

void IceCream(int x, int y, int h) {
    int cone = h * 11 / 20;
    Taper(x, y - cone, y, 9, 1, Rgb(214, 164, 92), Rgb(150, 100, 50));
    Disc(x, y - cone - 3, 5, Rgb(244, 156, 196), Rgb(200, 90, 140));
    Disc(x, y - cone - 9, 3.5f, Rgb(250, 246, 230), Rgb(200, 190, 170));
}
void Fries(int x, int y, int h) {
    int box = h / 2;
    for (int i = -3; i <= 3; i++) Rect(x + i * 2, y - box - 4 - (i * 7 & 3) - h / 6, x + i * 2, y - box, Rgb(246, 214, 60));
    Taper(x, y - box, y, 14, 10, Rgb(210, 30, 30), Rgb(140, 10, 10));
    Rect(x - 2, y - box / 2 - 1, x + 2, y - box / 2 + 1, Rgb(246, 214, 60));
}
void Drink(int x, int y, int h) {
    int cup = h * 3 / 5;
    Rect(x + 1, y - cup - 7, x + 2, y - cup, Rgb(230, 40, 40));
    Rect(x + 2, y - cup - 8, x + 4, y - cup - 7, Rgb(230, 40, 40));
    Taper(x, y - cup, y, 11, 8, Rgb(250, 250, 250), Rgb(170, 170, 180));
    Rect(x - 5, y - cup - 1, x + 5, y - cup, Rgb(60, 60, 200));
    Rect(x - 4, y - cup / 2 - 1, x + 4, y - cup / 2 + 1, Rgb(230, 40, 40));
}
void CottonCandy(int x, int y, int h) {
    Rect(x, y - h / 2, x, y, Rgb(240, 236, 220));
    for (int i = 0; i < 9; i++)
        Disc(x + (Hash(i, 1, 5) % 7) - 3, y - h / 2 - 4 - (Hash(i, 2, 5) % 6), 3.5f, Rgb(250, 170, 210));
}
void Burger(int x, int y, int) {
    Taper(x, y - 2, y, 14, 14, Rgb(210, 150, 70), Rgb(150, 100, 40));
    Rect(x - 7, y - 4, x + 7, y - 3, Rgb(90, 50, 20));
    Rect(x - 8, y - 5, x + 8, y - 5, Rgb(60, 170, 50));
    Taper(x, y - 10, y - 6, 6, 16, Rgb(220, 160, 70), Rgb(150, 100, 40));
    gCanvas.Put(x - 2, y - 8, Rgb(250, 240, 200));
    gCanvas.Put(x + 3, y - 9, Rgb(250, 240, 200));
}
void Balloons(int x, int y, int h) {
    const struct {
        int dx, up;
        uint8_t r, g, b;
    } balloons[3] = {{-5, 8, 230, 40, 40}, {5, 10, 50, 90, 230}, {0, 4, 250, 220, 50}};
    for (const auto& b : balloons) {
        int top = y - h + b.up;
        for (int yy = top + 6; yy <= y; yy++) gCanvas.Put(x + b.dx * (y - yy) / (y - top), yy, Rgb(60, 60, 60));
        Disc(x + b.dx, top, 5, Rgb(b.r, b.g, b.b));
        gCanvas.Put(x + b.dx - 2, top - 2, Rgb(250, 250, 250));
    }
}
void Information(int x, int y, int h) {
    Rect(x, y - h / 3, x, y, Rgb(90, 90, 90));
    int cy = y - h / 3 - 7;
    Disc(x, cy, 7, Rgb(40, 80, 210), Rgb(250, 250, 250));
    Rect(x, cy - 4, x + 1, cy - 3, Rgb(250, 250, 250));
    Rect(x, cy - 1, x + 1, cy + 4, Rgb(250, 250, 250));
}
void Souvenir(int x, int y, int h) {
    Rect(x - 6, y - h + 4, x - 6, y, Rgb(90, 60, 30));
    for (int i = 0; i < 8; i++) Rect(x - 5, y - h + 4 + i / 2, x - 5 + 10 - i, y - h + 4 + i / 2, Rgb(220, 30, 30));
    for (int i = 0; i < 8; i++) Rect(x - 5, y - h + 12 - i / 2, x - 5 + 10 - i, y - h + 12 - i / 2, Rgb(220, 30, 30));
    // A hat.
    Taper(x + 3, y - 9, y - 3, 8, 8, Rgb(40, 150, 60), Rgb(20, 90, 30));
    Rect(x - 3, y - 3, x + 9, y - 2, Rgb(40, 150, 60));
}
void Pizza(int x, int y, int h) {
    int slice = h * 3 / 5;
    Taper(x, y - slice, y - 3, 18, 1, Rgb(246, 206, 70), Rgb(200, 120, 30));
    Rect(x - 9, y - slice - 2, x + 9, y - slice, Rgb(190, 120, 50));
    for (int i = 0; i < 4; i++) Disc(x - 3 + (i % 2) * 5, y - slice + 3 + i * slice / 5, 1.5f, Rgb(200, 30, 30));
}
void Popcorn(int x, int y, int h) {
    int box = h / 2;
    for (int i = 0; i < 10; i++) Disc(x + (Hash(i, 3, 7) % 11) - 5, y - box - 2 - (Hash(i, 4, 7) % 5), 2.5f, Rgb(250, 240, 180));
    for (int yy = y - box; yy <= y; yy++) {
        float t = (float)(yy - y + box) / (float)box;
        int half = (int)(7 - 2 * t);
        for (int dx = -half; dx <= half; dx++)
            gCanvas.Put(x + dx, yy, ((dx + 20) / 3) % 2 ? Rgb(220, 30, 30) : Rgb(250, 250, 250));
    }
}
void Nothing(int, int, int) {}

// Booth items by stall row (the order of StallRideTypes).
const ItemDraw Items[StallRideTypeCount] = {IceCream, Fries, Drink, CottonCandy, Burger, Balloons,
                                            Information, Nothing, Souvenir, Pizza, Popcorn};

struct Box3 {
    float a, b, z, la, lb, h;
};

// A board standing on the eaves over the hatch on side r (as in Booth),
// rising above the roof, so that a stall facing away still shows its way.
void Sign(float a0, float b0, float a1, float b1, uint8_t r, float z0, float z1) {
    const uint8_t face = Rgb(250, 236, 170), rim = Rgb(190, 40, 30);
    const bool alongB = (r & 1) == 0;
    const float side = r == 0 ? a0 : r == 1 ? b1 : r == 2 ? a1 : b0;
    const float t0 = (alongB ? b0 : a0) + 4, t1 = (alongB ? b1 : a1) - 4;
    for (float t = t0; t <= t1; t += 0.5f)
        for (float z = z0; z <= z1; z += 0.5f) {
            const uint8_t c = (t < t0 + 1 || t > t1 - 1 || z < z0 + 1 || z > z1 - 1) ? rim : face;
            if (alongB) gCanvas.Plot(side, t, z, c);
            else gCanvas.Plot(t, side, z, c);
        }
}

// Which frame side the serving hatch looks out of in rotated direction r:
// 0 -a, 1 +b, 2 +a, 3 -b; only +a and +b face the viewer. A stall with one
// hatch carries a sign over it; a kiosk serves on every side.
void Booth(const Box3& box, uint8_t r, ItemDraw item, bool sign) {
    const float a0 = box.a, b0 = box.b, a1 = box.a + box.la, b1 = box.b + box.lb;
    const float counter = 12, roof0 = box.h > 32 ? 22 : 17, roof1 = roof0 + 6;
    const float signTop = roof1 + 4;
    const bool signBehind = r == 0 || r == 3;
    if (sign && signBehind) Sign(a0, b0, a1, b1, r, roof0 - 1, signTop);
    gCanvas.Box(a0 + 1, b0 + 1, 0, a1 - 1, b1 - 1, counter, Remap(4), Remap(6), Remap(8));
    // The hatch and the counter ledge on the front.
    const uint8_t dark = Rgb(40, 30, 30), ledge = Rgb(235, 225, 205);
    if (r == 1)
        for (float a = a0 + 4; a <= a1 - 4; a += 0.5f)
            for (float z = 5; z <= counter; z += 0.5f) gCanvas.Plot(a, b1 - 1, z, z < 6 ? ledge : dark);
    if (r == 2)
        for (float b = b0 + 4; b <= b1 - 4; b += 0.5f)
            for (float z = 5; z <= counter; z += 0.5f) gCanvas.Plot(a1 - 1, b, z, z < 6 ? ledge : dark);
    // Corner posts up to the roof.
    const uint8_t post = Rgb(230, 230, 230);
    for (float pa : {a0 + 1, a1 - 2})
        for (float pb : {b0 + 1, b1 - 2}) gCanvas.Box(pa, pb, counter, pa + 1, pb + 1, roof0, post, post, post);
    // A striped roof, lower at the eaves, drawn far to near.
    const float ca = (a0 + a1) / 2, cb = (b0 + b1) / 2, half = (box.la > box.lb ? box.la : box.lb) / 2 + 1;
    const uint8_t white = Rgb(250, 250, 250);
    for (float u = a0 - 1; u <= a1 + 1; u += 0.5f)
        for (float v = b0 - 1; v <= b1 + 1; v += 0.5f) {
            float du = std::fabs(u - ca), dv = std::fabs(v - cb), d = du > dv ? du : dv;
            float z = roof0 + (roof1 - roof0) * (1 - d / half);
            bool facingA = du >= dv;
            int stripe = (int)std::floor((facingA ? v : u) / 3) & 1;
            int shade = facingA ? (u > ca ? 5 : 7) : (v > cb ? 7 : 9);
            gCanvas.Plot(u, v, z, stripe ? white : Remap(shade));
        }
    if (sign && !signBehind) Sign(a0, b0, a1, b1, r, roof0 - 1, signTop);
    // What it sells, on the roof's peak.
    int x = (int)std::floor(cb - ca), y = (int)std::floor((ca + cb) / 2 - roof1);
    int room = (int)(box.h - roof1);
    item(x, y, room < 12 ? 12 : room);
}

// The bathroom: a wall slab with doors on both faces and a little sign.
void BathroomWall(const Box3& box) {
    const float a0 = box.a, b0 = box.b, a1 = box.a + box.la, b1 = box.b + box.lb;
    const float top = box.h - 5;
    gCanvas.Box(a0, b0, 0, a1, b1, top, Remap(5), Remap(7), Remap(9));
    const uint8_t door = Rgb(60, 40, 30);
    bool alongA = box.la > box.lb;
    for (float t = 6; t <= (alongA ? box.la : box.lb) - 6; t += 0.5f) {
        bool inDoor = std::fmod(t, 12) < 6;
        if (!inDoor) continue;
        for (float z = 0; z <= 16; z += 0.5f) {
            if (alongA) gCanvas.Plot(a0 + t, b1, z, door);
            else gCanvas.Plot(a1, b0 + t, z, door);
        }
    }
    gCanvas.Box(a0 - 0.5f, b0 - 0.5f, top, a1 + 0.5f, b1 + 0.5f, top + 1.5f, Rgb(200, 200, 200), Rgb(220, 220, 220),
                Rgb(240, 240, 240));
    const float ma = (a0 + a1) / 2, mb = (b0 + b1) / 2;
    int x = (int)std::floor(mb - ma), y = (int)std::floor((ma + mb) / 2 - top - 2);
    Rect(x - 4, y - 7, x + 4, y, Rgb(40, 80, 210));
    Disc(x, y - 5, 1.2f, Rgb(250, 250, 250));
    Rect(x - 1, y - 3, x + 1, y - 1, Rgb(250, 250, 250));
}

// Visual extent of a hedge piece along one axis from its box length: hedge
// boxes are inset from the pieces they meet.
float HedgeExtent(int length) { return length == 10 ? 12 : length == 4 ? 4 : 2.0f * (float)length; }

void Hedge(float la, float lb, float h, uint32_t image) {
    const int seed = (int)(image & 0xFF);
    auto leaf = [&](float a, float b, float z, int base) {
        int n = Hash((int)(a * 2) + (int)(z * 3), (int)(b * 2) - (int)(z * 5), seed);
        return DatagenShade(n < 50 ? 3 : 4, base + (n & 1) + (n > 215 ? 3 : 0) - (n < 20 ? 1 : 0));
    };
    for (float b = 0; b <= lb; b += 0.5f)
        for (float z = 0; z <= h; z += 0.5f) gCanvas.Plot(la, b, z, leaf(la, b, z, 1));
    for (float a = 0; a <= la; a += 0.5f)
        for (float z = 0; z <= h; z += 0.5f) gCanvas.Plot(a, lb, z, leaf(a, lb, z, 2));
    for (float a = 0; a <= la; a += 0.5f)
        for (float b = 0; b <= lb; b += 0.5f) gCanvas.Plot(a, b, h, leaf(a, b, h, 4));
}

bool IsAdd(const TrackPaintStep& s) {
    return s.op == TrackPaintOpAddParent || s.op == TrackPaintOpAddWithBox || s.op == TrackPaintOpAddChild;
}

Box3 BoxOf(const TrackPaintStep& s) {
    return {(float)(s.boxA - s.a), (float)(s.boxB - s.b), (float)(s.boxZ - s.z), (float)s.lengthA, (float)s.lengthB,
            (float)s.height};
}

}  // namespace

void DatagenStallImagesSet(ImageSet& set) {
    TrackPaintTablesBuild();
    for (int i = 0; i < StallRideTypeCount; i++) {
        const uint8_t type = StallRideTypes[i];
        const TrackPaintElementTable* table = TrackPaintTable[type];
        if (table == nullptr) continue;
        for (int p = 0; p < table->count; p++) {
            if (table->pieces[p] == nullptr) continue;
            for (uint8_t r = 0; r < 4; r++) {
                const TrackPaintRoutine& routine = table->pieces[p]->directions[r];
                for (uint8_t k = 0; k < routine.count; k++) {
                    const TrackPaintStep& s = routine.steps[k];
                    // The structure: on the ground it is the parent, raised the floor's child.
                    if (!IsAdd(s) || s.imageKind != TrackPaintImageTrackOneColour || s.test == TrackPaintTestSupportDrawn)
                        continue;
                    gCanvas.Clear();
                    if (type == RideTypeBathroom)
                        BathroomWall(BoxOf(s));
                    else
                        Booth(BoxOf(s), r, Items[i], type != RideTypeInformationKiosk);
                    gCanvas.Emit(set, s.image & 0x7FFFF);
                }
            }
        }
    }
    const TrackPaintElementTable* maze = TrackPaintTable[RideTypeMaze];
    if (maze == nullptr) return;
    for (int p = 0; p < maze->count; p++) {
        if (maze->pieces[p] == nullptr) continue;
        const TrackPaintRoutine& routine = maze->pieces[p]->directions[0];
        for (uint8_t k = 0; k < routine.count; k++) {
            const TrackPaintStep& s = routine.steps[k];
            if (s.op != TrackPaintOpAddWithBox || s.test != TrackPaintTestWallBits) continue;
            gCanvas.Clear();
            Hedge(HedgeExtent(s.lengthA), HedgeExtent(s.lengthB), (float)(s.boxZ + s.height + 1), s.image);
            gCanvas.Emit(set, s.image);
        }
    }
}
