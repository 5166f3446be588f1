// Entrance images of the stand-in set: ride entrances and exits (two halves
// by rotation, solids that show which end opens onto the path) and the park
// entrance's arch and side kiosks, each drawn relative to the anchor its
// painter uses.
#include <cmath>
#include <initializer_list>
#include "datagen/DatagenCanvas.h"
#include "datagen/DatagenFlatRides.h"
#include "render/ImageIds.h"

namespace {

DatagenCanvas gEntranceCanvas;

// A ride entrance or exit, in the gate's own axes: x from the station (-16)
// to the path (+16), y across, from the tile's middle at ground level. A
// floor between two low rails leads to a threshold mat at the path end with
// a long arrow painted towards the path, between two short bollards with
// yellow caps; the entrance has a turnstile by the station. Nothing stands
// tall: seen from any side a part's height carries it up the screen over
// the ground beyond and beside the gate, and a tall part over the tile
// beside the tile in front reads as the gate's end. Low, the gate shows its
// floor, threshold and arrow from every side, and the path goes on the tile
// the arrow points to.
// The painter sorts the gate as two halves, one per rail: a part goes to the
// half on its side of the passage, the floor and turnstile to the back one.
struct Gate {
    Solid& s;
    uint8_t r;     // rotated direction: the station lies on view-frame side r
    bool front;    // the half drawn: the rail at the higher frame a or b
    Vec3 out, across;

    Gate(Solid& solid, uint8_t rotated, bool frontHalf) : s(solid), r(rotated), front(frontHalf) {
        static const Vec3 Out[4] = {{-1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, -1, 0}};
        out = Out[(r + 2) & 3];
        across = {-out.b, out.a, 0};
    }
    Vec3 At(float x, float y, float z) const { return Vec3{16, 16, 0} + out * x + across * y + Vec3{0, 0, z}; }
    Vec3 Dir(float x, float y, float z) const { return out * x + across * y + Vec3{0, 0, z}; }
    // Whether a part at y across belongs to the half drawn (y 0: the back one).
    bool Mine(float y) const {
        const Vec3 p = At(0, y, 0);
        const float side = (r & 1) ? p.a : p.b;
        return y == 0 ? !front : (side > 16) == front;
    }
    void Block(float x0, float y0, float z0, float x1, float y1, float z1, Ink ink, int bright = 0, float owner = 1e9f) {
        if (!Mine(owner == 1e9f ? (y0 + y1) / 2 : owner)) return;
        s.Box(At((x0 + x1) / 2, (y0 + y1) / 2, (z0 + z1) / 2), Dir((x1 - x0) / 2, 0, 0), Dir(0, (y1 - y0) / 2, 0),
              Dir(0, 0, (z1 - z0) / 2), ink, bright);
    }
    void Face(float x, float y0, float z0, float y1, float z1, Ink ink, int bright = 0) {
        if (!Mine(0)) return;
        s.Quad(At(x, y0, z0), At(x, y1, z0), At(x, y1, z1), At(x, y0, z1), ink, bright);
    }
    // A flat shape painted on the floor (a triangle when the last two points meet).
    void Paint(float z, std::initializer_list<float> xy, Ink ink, int bright) {
        if (!Mine(0)) return;
        const float* p = xy.begin();
        s.Quad(At(p[0], p[1], z), At(p[2], p[3], z), At(p[4], p[5], z), At(p[6], p[7], z), ink, bright);
    }
};

// How high the gate's parts stand.
constexpr float GateRail[2] = {8, 7};  // entrance, exit
constexpr float GateBollard = 11;      // the short posts at the path end
constexpr float GateFloor = 1;

void RideGateDraw(Solid& s, uint8_t r, bool front, bool exit) {
    Gate g(s, r, front);
    const Ink body = exit ? Ink::Green : Ink::Red;
    const float rail = GateRail[exit];
    // The floor, the threshold mat at the path end and the arrow towards the path.
    g.Block(-15.5f, -11, 0, 16, 11, GateFloor, Ink::Grey, -4, 0);
    s.lift = 0.5f;
    g.Paint(GateFloor + 0.05f, {10.5f, -11, 16, -11, 16, 11, 10.5f, 11}, Ink::Yellow, -4);
    for (float y : {-6.5f, 3.5f}) g.Paint(GateFloor + 0.1f, {10.5f, y, 16, y + 3, 16, y + 5, 10.5f, y + 2}, Ink::Black, 2);
    g.Paint(GateFloor + 0.05f, {-12, -2.5f, 1.5f, -2.5f, 1.5f, 2.5f, -12, 2.5f}, Ink::Yellow, -4);
    g.Paint(GateFloor + 0.05f, {1.5f, -7.5f, 9.5f, 0, 9.5f, 0, 1.5f, 7.5f}, Ink::Yellow, -4);
    s.lift = 0;
    for (float y : {-12.5f, 12.5f}) {
        const float y0 = y - 1.5f, y1 = y + 1.5f;
        g.Block(-15.5f, y0, 0, 12, y1, rail, body, -1);                               // the rail wall
        g.Block(-16, y0 - 0.4f, rail, 12, y1 + 0.4f, rail + 1.2f, Ink::Wood, 2);      // its capping
        g.Block(12, y0 - 0.3f, 0, 15.5f, y1 + 0.3f, GateBollard, body, 1);            // the bollard at the path end
        g.Block(11.7f, y0 - 0.6f, GateBollard, 15.8f, y1 + 0.6f, GateBollard + 1.5f, Ink::Yellow, 3);
    }
    if (exit) return;
    // A turnstile in the passage by the station.
    g.Block(-12, -1, 0, -10, 1, 8, Ink::Dark, 2, 0);
    for (int k = 0; k < 3; ++k) {
        const float t = (float)k * 2.094f;
        const Vec3 c = g.At(-11, 0, 7), arm = g.Dir(std::cos(t) * 5, std::sin(t) * 5, -1.5f);
        if (g.Mine(0)) s.Beam(c, c + arm, 0.9f, Ink::Dark, 4);
    }
}

// The park entrance arch, anchored 32 above the ground: pillars down to it,
// the beam and the board that carries the sign.
void ParkArchDraw(int r) {
    const bool alongA = (r & 1) == 0;  // the path runs along a
    const uint8_t stone = DatagenShade(0, 5), stoneLight = DatagenShade(0, 7), stoneTop = DatagenShade(0, 9);
    for (float b : {2.0f, 27.0f}) {
        if (alongA) gEntranceCanvas.Box(13, b, -32, 19, b + 3, 8, stone, stoneLight, stoneTop);
        else gEntranceCanvas.Box(b, 13, -32, b + 3, 19, 8, stone, stoneLight, stoneTop);
    }
    const uint8_t board = DatagenShade(14, 6), boardLight = DatagenShade(14, 8), boardTop = DatagenShade(14, 10);
    if (alongA) gEntranceCanvas.Box(14, 2, 8, 18, 30, 20, board, boardLight, boardTop);
    else gEntranceCanvas.Box(2, 14, 8, 30, 18, 20, board, boardLight, boardTop);
}

// A side part: a ticket kiosk with a striped roof.
void ParkKioskDraw(int part) {
    const int ramp = part == 1 ? 12 : 8;
    gEntranceCanvas.Box(4, 4, 0, 28, 28, 32, DatagenShade(ramp, 4), DatagenShade(ramp, 6), DatagenShade(ramp, 8));
    for (float z = 32; z <= 44; z += 0.5f) {
        const float in = (z - 32) * 0.9f;
        const uint8_t c = DatagenShade(((int)z / 3) % 2 ? 15 : ramp, 8);
        gEntranceCanvas.Box(2 + in, 2 + in, z, 30 - in, 30 - in, z, c, c, c);
    }
}

}  // namespace

void DatagenEntranceImagesSet(ImageSet& set) {
    Solid& solid = DatagenSolidArea();
    solid.write = true;
    for (int exit = 0; exit < 2; exit++)
        for (int half = 0; half < 2; half++)
            for (int r = 0; r < 4; r++) {
                solid.Clear();
                RideGateDraw(solid, (uint8_t)r, half == 1, exit == 1);
                solid.Emit(set, (exit ? ImageRideExit : ImageRideEntrance) + (uint32_t)(half * 4 + r));
            }
    for (int r = 0; r < 4; r++)
        for (int part = 0; part < 3; part++) {
            gEntranceCanvas.Clear();
            if (part == 0) ParkArchDraw(r);
            else ParkKioskDraw(part);
            gEntranceCanvas.Emit(set, ImageParkEntrance + (uint32_t)(3 * r + part));
        }
}
