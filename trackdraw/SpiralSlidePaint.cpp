// The spiral slide: a tower on a 2 x 2 base cut into quarters, each drawn by
// the tile under it; the base's outline fenced; the near tile also draws
// the guest sliding down.
#include "render/ImageIds.h"
#include "rides/RideTables.h"
#include "rides/TrackElement.h"
#include "rides/TrackGeometry.h"
#include "rides/TrackPieceData.h"
#include "trackdraw/TrackPaintBlocks.h"

namespace {

constexpr int Tiles = 4;
constexpr int StepCapacity = 4 * Tiles * 12;
TrackPaintStep gSteps[StepCapacity];
int gStepCount;
TrackPaintRoutine gTileRoutines[4 * Tiles];
const TrackPaintRoutine* gTilePointers[4 * Tiles];
TrackPaintDirectionTable gDirection;
const TrackPaintDirectionTable* gPieces[SpiralSlidePieceCount];

// Tower parts by rotated direction and tile; 0 none.
constexpr uint16_t TowerParts[4][Tiles][2] = {
    {{0, 0}, {0x879E, 0}, {0x879C, 0}, {0x879D, 0}},
    {{0x87A1, 0}, {0x87A8, 0x87A0}, {0, 0}, {0x879F, 0}},
    {{0x87A9, 0x87A3}, {0x87A2, 0}, {0x87A4, 0}, {0, 0}},
    {{0x87A5, 0}, {0, 0}, {0x87A6, 0}, {0x87A7, 0}},
};
constexpr uint8_t NearTile[4] = {3, 1, 0, 2};

TrackPaintStep& Emit(uint8_t op) {
    TrackPaintStep& s = gSteps[gStepCount < StepCapacity - 1 ? gStepCount++ : gStepCount];
    s = {};
    s.op = op;
    return s;
}

TrackPaintStep& Image(uint8_t op, uint8_t kind, uint32_t image, int16_t a, int16_t b, int16_t la, int16_t lb,
                      int8_t height, int16_t boxZ) {
    TrackPaintStep& s = Emit(op);
    s.imageKind = kind;
    s.image = image;
    s.lengthA = la;
    s.lengthB = lb;
    s.height = height;
    s.boxA = a;
    s.boxB = b;
    s.boxZ = boxZ;
    return s;
}

// Where tile t of the base lies in the view frame for direction r, from
// the base's far corner: 0 or 1 on each axis.
void TileFrame(uint8_t r, uint8_t t, int& fa, int& fb) {
    int lowA = 0, lowB = 0, at[Tiles][2];
    for (uint8_t k = 0; k < Tiles; k++) {
        const TrackBlock* block = TrackBlockGet(TrackBaseSize2x2, k);
        int x = block ? block->x : 0, y = block ? block->y : 0;
        for (uint8_t q = 0; q < r; q++) {
            int turned = y;
            y = -x;
            x = turned;
        }
        at[k][0] = x;
        at[k][1] = y;
        lowA = x < lowA ? x : lowA;
        lowB = y < lowB ? y : lowB;
    }
    fa = (at[t][0] - lowA) / 32;
    fb = (at[t][1] - lowB) / 32;
}

void TileBuild(uint8_t r, uint8_t t) {
    int fa, fb;
    TileFrame(r, t, fa, fb);
    TrackPaintStep& wood = Emit(TrackPaintOpWooden);
    wood.imageKind = TrackPaintImageFixed;
    wood.image = 0x20000000;
    wood.param = r & 1;
    Image(TrackPaintOpAddWithBox, TrackPaintImageSupport, ImageSpiralSlideFloor, 0, 0, 32, 32, 1, 0);
    // Far fences hang under the floor and give way to an entrance or exit.
    if (fb == 0) {
        TrackPaintStep& s = Image(TrackPaintOpAddChild, TrackPaintImageTrackOneColour, ImageSpiralSlideFenceFirst + 3,
                                  0, 2, 32, 1, 7, 2);
        s.test = TrackPaintTestEntranceNotBeside;
        s.side = 1;
    }
    if (fa == 0) {
        TrackPaintStep& s =
            Image(TrackPaintOpAddChild, TrackPaintImageTrackOneColour, ImageSpiralSlideFenceFirst, 2, 0, 1, 32, 7, 2);
        s.test = TrackPaintTestEntranceNotBeside;
        s.side = 0;
    }
    if (fb == 1)
        Image(TrackPaintOpAddWithBox, TrackPaintImageTrackOneColour, ImageSpiralSlideFenceFirst + 1, 0, 30, 32, 1, 7,
              2);
    if (fa == 1)
        Image(TrackPaintOpAddWithBox, TrackPaintImageTrackOneColour, ImageSpiralSlideFenceFirst + 2, 30, 0, 1, 32, 7,
              2);
    // Each quarter of the tower stands in the tile's corner at the base's middle.
    int16_t qa = fa == 0 ? 16 : 0, qb = fb == 0 ? 16 : 0;
    for (uint16_t part : TowerParts[r][t]) {
        if (part == 0) continue;
        TrackPaintStep& s = Image(TrackPaintOpAddWithBox, TrackPaintImageTrack, part, qa, qb, 16, 16, 108, 3);
        s.a = 16;
        s.b = 16;
    }
    if (t == NearTile[r]) {
        TrackPaintStep& s =
            Image(TrackPaintOpAddChild, TrackPaintImageFixed, ImageSpiralSlideGuest, 0, 8, 16, 8, 108, 3);
        s.a = 16;
        s.b = 16;
        s.test = TrackPaintTestSlideGuest;
    }
    Emit(TrackPaintOpBlockSegments).segments = 0x1FF;
    Emit(TrackPaintOpRaiseBase).z = 128;
}

}  // namespace

const TrackPaintElementTable SpiralSlidePaintTable = {gPieces, SpiralSlidePieceCount};

void SpiralSlidePaintTableSet() {
    if (gPieces[TrackBaseSize2x2] == nullptr) {
        for (uint8_t r = 0; r < 4; r++) {
            for (uint8_t t = 0; t < Tiles; t++) {
                TrackPaintStep* first = &gSteps[gStepCount];
                int before = gStepCount;
                TileBuild(r, t);
                gTileRoutines[r * Tiles + t] = {first, static_cast<uint8_t>(gStepCount - before), 0, nullptr};
                gTilePointers[r * Tiles + t] = &gTileRoutines[r * Tiles + t];
            }
            gDirection.directions[r] = {nullptr, 0, Tiles, &gTilePointers[r * Tiles]};
        }
        gPieces[TrackBaseSize2x2] = &gDirection;
    }
    TrackPaintTable[RideTypeSpiralSlide] = &SpiralSlidePaintTable;
}
