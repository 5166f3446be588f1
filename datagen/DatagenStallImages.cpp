// The stalls' and kiosks' structure images and the maze's hedges, drawn from
// the steps that add them. A stall is its model (DatagenStallModel.h) turned
// to the side its element serves in the step's rotated direction, standing
// in the box the step gives; hedges are leafy green walls.
#include <cmath>
#include "datagen/DatagenCanvas.h"
#include "datagen/DatagenFlatRides.h"
#include "datagen/DatagenStallModel.h"
#include "render/ImageIds.h"
#include "rides/RideTables.h"
#include "trackdraw/TrackPaintBlocks.h"

namespace {

DatagenCanvas gCanvas;

int Hash(int a, int b, int seed) {
    unsigned h = static_cast<unsigned>(a) * 374761393u + static_cast<unsigned>(b) * 668265263u +
                 static_cast<unsigned>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<int>((h ^ (h >> 16)) & 0xFF);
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

// A stall's structure: on the ground it is the parent, raised the floor's
// child (the same image, counted once).
bool StructureIs(const TrackPaintStep& s) {
    return IsAdd(s) && s.imageKind == TrackPaintImageTrackOneColour && s.test != TrackPaintTestSupportDrawn;
}


}  // namespace

void DatagenStallImagesSet(ImageSet& set) {
    TrackPaintTablesBuild();
    Solid& solid = DatagenSolidArea();
    solid.write = true;
    for (int i = 0; i < StallRideTypeCount; i++) {
        const uint8_t type = StallRideTypes[i];
        const TrackPaintElementTable* table = TrackPaintTable[type];
        if (table == nullptr) continue;
        for (int p = 0; p < table->count; p++) {
            if (table->pieces[p] == nullptr) continue;
            for (uint8_t r = 0; r < 4; r++) {
                const TrackPaintRoutine& routine = table->pieces[p]->directions[r];
                int structures = 0;
                for (uint8_t k = 0; k < routine.count; k++) structures += StructureIs(routine.steps[k]);
                int n = 0;
                for (uint8_t k = 0; k < routine.count; k++) {
                    const TrackPaintStep& s = routine.steps[k];
                    if (!StructureIs(s)) continue;
                    // Two structures sort as the back part and the front part
                    // of the one drawing.
                    const int part = structures < 2 ? -1 : n++;
                    const StallPlace place{{(float)(16 - s.a), (float)(16 - s.b), (float)-s.z}, 1, r};
                    solid.Clear();
                    StallModelDraw(solid, place, type, s.height);
                    if (part >= 0)
                        for (int y = 0; y < Solid::H; y++)
                            for (int x = 0; x < Solid::W; x++)
                                if (StallPixelIsBack(place, s.height, x - Solid::OX, y - Solid::OY) != (part == 0))
                                    solid.px[y][x] = 0;
                    solid.Emit(set, s.image & 0x7FFFF);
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
