// Entrance images of the stand-in set: ride entrances and exits (two halves
// by rotation) and the park entrance's arch and side kiosks, each drawn
// relative to the anchor its painter uses.
#include "datagen/DatagenCanvas.h"
#include "render/ImageIds.h"

namespace {

DatagenCanvas gEntranceCanvas;

// A ride entrance or exit half: a wall along the passage, the back half with
// the gate beam and a flag on the path side.
void RideGateDraw(int r, bool front, bool exit) {
    const int ramp = exit ? 5 : 12;
    const float top = exit ? 36 : 44;
    const uint8_t side = DatagenShade(ramp, 4), face = DatagenShade(ramp, 6), lid = DatagenShade(ramp, 8);
    const bool alongA = (r & 1) == 0;
    const float lo = front ? 27 : 2, hi = lo + 2;
    if (alongA) gEntranceCanvas.Box(2, lo, 0, 30, hi, top, side, face, lid);
    else gEntranceCanvas.Box(lo, 2, 0, hi, 30, top, side, face, lid);
    if (front) return;
    // The beam across the passage, and a board for the sign above it.
    const uint8_t beam = DatagenShade(0, 5);
    if (alongA) gEntranceCanvas.Box(14, 2, top, 18, 29, top + 4, beam, DatagenShade(0, 7), DatagenShade(0, 9));
    else gEntranceCanvas.Box(2, 14, top, 29, 18, top + 4, beam, DatagenShade(0, 7), DatagenShade(0, 9));
    // The path side (rotated direction r + 2) gets a flag.
    static const float FlagAt[4][2] = {{3, 16}, {16, 29}, {29, 16}, {16, 3}};
    const int pathSide = (r + 2) & 3;
    const float fa = FlagAt[pathSide][0], fb = FlagAt[pathSide][1];
    for (float z = top; z <= top + 16; z += 0.5f) gEntranceCanvas.Plot(fa, fb, z, DatagenShade(0, 2));
    gEntranceCanvas.Box(fa - 3, fb - 3, top + 11, fa, fb, top + 16, DatagenShade(15, 7), DatagenShade(15, 9),
                        DatagenShade(15, 10));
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
    for (int exit = 0; exit < 2; exit++)
        for (int half = 0; half < 2; half++)
            for (int r = 0; r < 4; r++) {
                gEntranceCanvas.Clear();
                RideGateDraw(r, half == 1, exit == 1);
                gEntranceCanvas.Emit(set, (exit ? ImageRideExit : ImageRideEntrance) + (uint32_t)(half * 4 + r));
            }
    for (int r = 0; r < 4; r++)
        for (int part = 0; part < 3; part++) {
            gEntranceCanvas.Clear();
            if (part == 0) ParkArchDraw(r);
            else ParkKioskDraw(part);
            gEntranceCanvas.Emit(set, ImageParkEntrance + (uint32_t)(3 * r + part));
        }
}
