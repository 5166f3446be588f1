// Entrance images of the stand-in set: ride entrances and exits (two halves
// by rotation, solids that show which end opens onto the path) and the park
// entrance's arch and side kiosks, each drawn relative to the anchor its
// painter uses.
#include <cmath>
#include "datagen/DatagenCanvas.h"
#include "datagen/DatagenFlatRides.h"
#include "render/ImageIds.h"

namespace {

DatagenCanvas gEntranceCanvas;

// A ride entrance or exit, in the gate's own axes: x from the station (-16)
// to the path (+16), y across, from the tile's middle at ground level. Low
// rails line the passage; at the path end stand two tall posts joined by a
// header board whose face looks onto the path, so the open side shows from
// every view; the entrance also has a turnstile between the posts and a flag.
// The painter sorts the gate as two halves, one per rail: a part goes to the
// half on its side of the passage, the header and turnstile to the back one.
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
};

void RideGateDraw(Solid& s, uint8_t r, bool front, bool exit) {
    Gate g(s, r, front);
    const Ink body = exit ? Ink::Green : Ink::Red;
    const float rail = exit ? 11 : 13, top = exit ? 38 : 46, header = exit ? 7 : 9;
    for (float y : {-12.5f, 12.5f}) {
        const float y0 = y - 1.5f, y1 = y + 1.5f;
        g.Block(-15, y0, 0, 9, y1, rail, body, -1);                     // the rail wall
        g.Block(-15.5f, y0 - 0.4f, rail, 9, y1 + 0.4f, rail + 1.2f, Ink::Wood, 2);  // its capping
        g.Block(-15.5f, y0 - 0.3f, 0, -13, y1 + 0.3f, rail + 3, body, 1);  // the low post at the station end
        g.Block(9, y0 - 0.5f, 0, 14.5f, y1 + 0.5f, top, body, 1);         // the tall post at the path end
        g.Block(8.5f, y0 - 1, top, 15, y1 + 1, top + 1.5f, Ink::Wood, 2);
    }
    // The header board between the posts, its face to the path.
    g.Block(10, -11, top - header, 13, 11, top, Ink::Wood, -2, 0);
    g.Face(13.05f, -11, top - header, 11, top, body, 2);
    g.Face(13.1f, -10, top - header + 1.2f, 10, top - 1.2f, Ink::Yellow, 4);
    if (exit) {
        // An arrow on the board pointing out, down to the path.
        for (float t = 0; t < 4; t += 0.5f) g.Face(13.15f, -t, top - header + 1.8f + t, t, top - header + 2.3f + t, Ink::Green, 0);
        return;
    }
    // A turnstile in the passage at the path end, and a flag over the header.
    g.Block(11, -1, 0, 13, 1, 9, Ink::Dark, 2, 0);
    for (int k = 0; k < 3; ++k) {
        const float t = (float)k * 2.094f;
        const Vec3 c = g.At(12, 0, 8), arm = g.Dir(std::cos(t) * 5, std::sin(t) * 5, -1.5f);
        if (g.Mine(0)) s.Beam(c, c + arm, 0.9f, Ink::Dark, 4);
    }
    // The pennant points out to the path.
    if (g.Mine(0)) {
        s.Beam(g.At(11.5f, 0, top), g.At(11.5f, 0, top + 14), 0.8f, Ink::Dark, 2);
        s.Quad(g.At(11.5f, 0, top + 14), g.At(18, 0, top + 12), g.At(18, 0, top + 11.5f), g.At(11.5f, 0, top + 9.5f),
               Ink::Yellow, 2);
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
