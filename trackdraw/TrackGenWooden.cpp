// The wooden frame of the track generator: a wide deck of ties on whole-tile
// wooden supports, from the rows and the shape templates: which tiles carry
// track, where each image sits, which support stands under it, which
// segments it blocks and where its tunnels go.
#include <cstring>
#include "render/ColourRemap.h"
#include "render/ImageIds.h"
#include "trackdraw/TrackGenWrite.h"

namespace {

// Emits one step with every placement field filled: image, frame offset (a, b), z, lengths,
// height, and a box origin that is zero unless given. The step is returned so a caller can add a
// test or a lift amount to it.
TrackPaintStep& Image(uint8_t op, uint8_t kind, uint32_t image, int8_t a, int8_t b, int16_t z, int16_t la, int16_t lb,
                      int8_t h, int16_t boxA = 0, int16_t boxB = 0, int16_t boxZ = 0) {
    TrackPaintStep& s = TrackGenEmit(op);
    s.imageKind = kind;
    s.image = image;
    s.a = a;
    s.b = b;
    s.z = z;
    s.lengthA = la;
    s.lengthB = lb;
    s.height = h;
    s.boxA = boxA;
    s.boxB = boxB;
    s.boxZ = boxZ;
    return s;
}

// The row's lowFoot flag picks which wooden op is used. The support type goes in param and the top
// piece (0 for none) in segments.
void Supports(const TrackPaintRow& row, uint8_t type, uint8_t top) {
    TrackPaintStep& s = TrackGenEmit(row.lowFoot ? TrackPaintOpWoodenLowFoot : TrackPaintOpWooden);
    s.param = type;
    s.segments = top;
}

void Test(TrackPaintStep& s, uint8_t test, int32_t amount, uint8_t side = 0) {
    s.test = test;
    s.amount = amount;
    s.side = side;
}

// The image of each (direction, tile) slot: primaries in the shape's order,
// then what is left as second images.
struct ImagePlan {
    // Indexed [direction][tile]. After ImagePlanMake each entry holds a track image id, or is
    // negative where the slot draws no image.
    int16_t primary[4][16];
    int16_t secondary[4][16];
};
// Shared between the two entries: WoodenPiecePlan must fill it for a piece before WoodenTileWrite
// writes any of that piece's tiles.
ImagePlan gPlan;

// A diagonal's images lie on the image tile of the direction they are drawn
// in; a down piece draws the up piece's images in the opposite directions.
uint8_t PlanTile(const TrackShape& shape, uint8_t slot, uint8_t t) {
    // Diagonals store their image under the tile the shape gives for the direction; every other
    // kind stores it under the tile itself.
    return shape.kind == TrackShapeDiagonal ? TrackShapeDiagonalImageTile(slot) : t;
}

void ImagePlanMake(const TrackPaintRow& row, const TrackShape& shape, bool downDiagonal, ImagePlan& plan) {
    // Filling every byte with 0xFF sets each int16_t to -1, so every slot starts with no image.
    std::memset(&plan, 0xFF, sizeof plan);
    int n = row.trackCount;
    // With no track images listed, the plan stays all -1 and generic tiles emit no track image.
    if (n == 0) return;
    // Slots that show another direction's images take none of their own.
    auto twin = [&](int r, int t) {
        uint8_t fromR, fromT;
        return TrackShapeImageTwin(shape, static_cast<uint8_t>(r), static_cast<uint8_t>(t), fromR, fromT);
    };
    int k = 0;
    for (int i = 0; i < 4; i++) {
        int r = shape.primaryOrder[i];
        // A down diagonal stores each slot under the opposite direction, so direction 1 lands in
        // row 3 of the plan.
        uint8_t ri = static_cast<uint8_t>(downDiagonal ? (r + 2) & 3 : r);
        for (int j = 0; j < row.tiles; j++) {
            int t = shape.tilesDescending ? row.tiles - 1 - j : j;
            if (!TrackShapeDrawsImage(shape, static_cast<uint8_t>(r), static_cast<uint8_t>(t)) || twin(r, t)) continue;
            // At first this holds the running index k, not an image; the next loop turns the
            // indices into images.
            plan.primary[ri][PlanTile(shape, ri, static_cast<uint8_t>(t))] = static_cast<int16_t>(k++);
        }
    }
    int primaries = k;
    for (int r = 0; r < 4; r++)
        for (int t = 0; t < row.tiles; t++)
            if (plan.primary[r][t] >= 0) plan.primary[r][t] = static_cast<int16_t>(row.track[plan.primary[r][t] % n]);
    // Images beyond the primary slots become second images, taken in direction order 1, 2, 0, 3
    // until the list runs out. Splash pieces are left out because TileSplash picks its own second
    // image.
    if (n > primaries && shape.kind != TrackShapeSplash) {
        static const int SecondaryOrder[4] = {1, 2, 0, 3};
        for (int i = 0; i < 4 && k < n; i++) {
            int r = SecondaryOrder[i];
            uint8_t ri = static_cast<uint8_t>(downDiagonal ? (r + 2) & 3 : r);
            for (int t = 0; t < row.tiles && k < n; t++)
                if (TrackShapeDrawsImage(shape, static_cast<uint8_t>(r), static_cast<uint8_t>(t)) && !twin(r, t))
                    plan.secondary[ri][PlanTile(shape, ri, static_cast<uint8_t>(t))] = static_cast<int16_t>(row.track[k++]);
        }
    }
    // Twin slots copy both entries from their source slot, so they show exactly the source's
    // images.
    for (uint8_t r = 0; r < 4; r++)
        for (uint8_t t = 0; t < row.tiles; t++) {
            uint8_t fromR, fromT;
            if (!TrackShapeImageTwin(shape, r, t, fromR, fromT)) continue;
            plan.primary[r][t] = plan.primary[fromR][fromT];
            plan.secondary[r][t] = plan.secondary[fromR][fromT];
        }
}

int32_t LiftAmount(const TrackPaintRow& row, uint8_t r) {
    // With two lift amounts, directions 0 and 1 take the first and directions 2 and 3 the second.
    // With one, every direction takes it; with none, the amount is 0.
    if (row.liftCount == 2) return row.lift[r >= 2 ? 1 : 0];
    return row.liftCount ? row.lift[0] : 0;
}

void LiftTest(TrackPaintStep& s, const TrackPaintRow& row, uint8_t r) {
    if (row.liftCount) Test(s, TrackPaintTestLift, LiftAmount(row, r));
}

// Frame offsets by axis: the value along the track and across it.
void Along(uint8_t r, int a, int b, int8_t& outA, int8_t& outB) {
    // Odd directions swap the two values: Along(1, 0, 2) gives a = 2, b = 0.
    outA = static_cast<int8_t>(r & 1 ? b : a);
    outB = static_cast<int8_t>(r & 1 ? a : b);
}

// Level track image along the axis: (0, 2) 32 x 27, or its transpose.
TrackPaintStep& TrackImageFlat(uint8_t op, uint32_t image, uint8_t r) {
    int8_t a, b, boxA, boxB;
    Along(r, 0, 2, a, b);
    Along(r, 0, 2, boxA, boxB);
    // A boxed image sits at (0, 0) and carries its (0, 2) or (2, 0) shift in the box origin
    // instead.
    if (op == TrackPaintOpAddWithBox) a = b = 0;
    return Image(op, TrackPaintImageTrack, image, a, b, 0, r & 1 ? 27 : 32, r & 1 ? 32 : 27, 2, boxA, boxB, 0);
}

void TileStation(const TrackPaintRow& row, const ImagePlan& plan, uint8_t r) {
    // Station and photo pieces use only tile slot 0 of the direction.
    TrackImageFlat(TrackPaintOpAddParent, static_cast<uint32_t>(plan.primary[r][0]), r);
    Supports(row, r & 1, 0);
    TrackGenBlock(0x1FF);
    TrackGenTunnel(r & 1, 0, 6);
    TrackGenPlatforms(row, r, gTrackGen.style->platformZ, false);
    TrackGenRaise(row.clearance[0]);
}

void TilePhoto(const TrackPaintRow& row, const ImagePlan& plan, uint8_t r) {
    TrackImageFlat(TrackPaintOpAddParent, static_cast<uint32_t>(plan.primary[r][0]), r);
    Supports(row, r & 1, 0);
    TrackGenTunnel(r & 1, row.tunnelOffset[0], row.tunnelKind[0]);
    TrackGenBlock(0x1FF);
    int8_t a, b;
    // The post image steps with the direction, and the camera with the opposite direction (r + 2)
    // & 3.
    uint32_t post = 0x73A1u + r;
    uint32_t camera = 0x7399u + ((r + 2) & 3);
    Along(r, 26, 0, a, b);
    Image(TrackPaintOpAddParent, TrackPaintImageFixed, post, a, b, 16, 1, 1, 19);
    Along(r, 26, 31, a, b);
    Image(TrackPaintOpAddParent, TrackPaintImageFixed, post, a, b, 16, 1, 1, 19);
    Along(r, 6, 0, a, b);
    // While the photo flash timer runs, the camera image is shifted by 4.
    Test(Image(TrackPaintOpAddParent, TrackPaintImageFixed, camera, a, b, 16, 1, 1, 19), TrackPaintTestFlash, 4);
    TrackGenRaise(row.clearance[0]);
}

constexpr uint32_t ImageUnderwaterBlend =
    (1u << 29) | (1u << 30) | (static_cast<uint32_t>(ColourRemapWaterBlend) << 17) | ImageWaterUnderwater;

void TileSplash(const TrackPaintRow& row, const ImagePlan& plan, uint8_t r, uint8_t t) {
    bool odd = r & 1;
    int16_t la = odd ? 27 : 32, lb = odd ? 32 : 27;
    int8_t boxA, boxB;
    Along(r, 0, 2, boxA, boxB);
    Image(TrackPaintOpAddWithBox, TrackPaintImageTrack, static_cast<uint32_t>(plan.primary[r][t]), 0, 0, 0, la, lb,
          2, boxA, boxB, 0);
    // Water sits 16 above the track with its box 16 up. In the underwater view the whole image is
    // replaced by ImageUnderwaterBlend.
    Test(Image(TrackPaintOpAddChild, TrackPaintImageFixed, ImageWater, 0, 0, 16, la, lb, 0, boxA, boxB, 16),
         TrackPaintTestUnderwater, static_cast<int32_t>(ImageUnderwaterBlend));
    if (row.supportCount)
        Image(TrackPaintOpAddChild, TrackPaintImageSupport, row.support[((r & 1) * row.tiles + t) % row.supportCount],
              0, 0, 0, la, lb, 2, boxA, boxB, 0);
    int16_t second = plan.primary[r][t];
    for (int i = 0; i < row.trackCount; i++)
        if (row.track[i] == second) {
            // The second image is the one halfway round the list from the primary. With 6 images
            // and the primary at index 1, it is track[4]. If the primary is not in the list, the
            // primary is drawn again.
            second = static_cast<int16_t>(row.track[(i + row.trackCount / 2) % row.trackCount]);
            break;
        }
    Image(TrackPaintOpAddChild, TrackPaintImageTrack, static_cast<uint32_t>(second), 0, 0, 0, la, lb, 2, boxA, boxB,
          0);
    Supports(row, r & 1, 0);
    TrackGenBlock(0x1FF);
    // Only the first and last tiles emit a tunnel.
    if (t == 0 || t == row.tiles - 1) TrackGenTunnel(r & 1, row.tunnelOffset[0], row.tunnelKind[0]);
    TrackGenRaise(row.clearance[0]);
}

void TileGeneric(const TrackPaintRow& row, const TrackShape& shape, const ImagePlan& plan, uint8_t r, uint8_t t) {
    TrackShapeTile tile = TrackShapeTileGet(shape, r, t);
    // A top piece is passed on only when the tile carries one and the row gives a non-zero top for
    // this direction.
    uint8_t top = tile.topPiece && row.topByDirection[r] ? row.topByDirection[r] : 0;
    bool image = plan.primary[r][t] >= 0;
    if (image) {
        bool two = plan.secondary[r][t] >= 0;
        if (shape.kind == TrackShapeStraight) {
            bool odd = r & 1;
            if (!two) {
                LiftTest(TrackImageFlat(TrackPaintOpAddParent, static_cast<uint32_t>(plan.primary[r][t]), r), row, r);
                if (top) TrackGenEmit(TrackPaintOpSaveLastEntry);
            } else {
                // With a second image, the primary becomes a boxed image. The second image gets a
                // box one unit thick, at 26 across the track and 5 up, 9 high.
                LiftTest(TrackImageFlat(TrackPaintOpAddWithBox, static_cast<uint32_t>(plan.primary[r][t]), r), row,
                         r);
                TrackGenEmit(TrackPaintOpSaveLastEntry);
                LiftTest(Image(TrackPaintOpAddWithBox, TrackPaintImageTrack,
                               static_cast<uint32_t>(plan.secondary[r][t]), 0, 0, 0, odd ? 1 : 32, odd ? 32 : 1, 9,
                               odd ? 26 : 0, odd ? 0 : 26, 5),
                         row, r);
            }
        } else {
            // Non-straight shapes draw the whole 32 x 32 tile, with any second image as a child of
            // the first.
            LiftTest(Image(TrackPaintOpAddParent, TrackPaintImageTrack, static_cast<uint32_t>(plan.primary[r][t]), 0,
                           0, 0, 32, 32, 2),
                     row, r);
            if (top) TrackGenEmit(TrackPaintOpSaveLastEntry);
            if (two)
                LiftTest(Image(TrackPaintOpAddChild, TrackPaintImageTrack,
                               static_cast<uint32_t>(plan.secondary[r][t]), 0, 0, 0, 32, 32, 2),
                         row, r);
        }
    }
    if (tile.supportType != TrackShapeNoSupport) Supports(row, tile.supportType, top);
    if (tile.tunnel && row.tunnelCount) {
        // With two tunnel entries, tiles marked tunnelAtStart take entry 1 and the rest take entry
        // 0.
        int entry = row.tunnelCount == 2 && tile.tunnelAtStart ? 1 : 0;
        TrackGenTunnel(r & 1, row.tunnelOffset[entry], row.tunnelKind[entry]);
    }
    TrackGenBlock(tile.blocked);
    // A clearance index past the row's list falls back to clearance 0.
    TrackGenRaise(row.clearance[tile.clearanceIndex < row.clearanceCount ? tile.clearanceIndex : 0]);
}

}  // namespace

void WoodenPiecePlan(const TrackPaintRow& row) {
    const TrackShape& shape = TrackShapeOf(row.piece, row.tiles);
    // Only diagonals ask whether the piece goes down; any other kind keeps its directions as they
    // are.
    bool down = shape.kind == TrackShapeDiagonal && TrackShapeIsDiagonalDown(row.piece);
    ImagePlanMake(row, shape, down, gPlan);
}

void WoodenTileWrite(const TrackPaintRow& row, uint8_t r, uint8_t t) {
    const TrackShape& shape = TrackShapeOf(row.piece, row.tiles);
    // Station, photo and splash shapes have their own writers; every other kind goes through the
    // shape's tile table.
    switch (shape.kind) {
    case TrackShapeStation: TileStation(row, gPlan, r); break;
    case TrackShapePhoto: TilePhoto(row, gPlan, r); break;
    case TrackShapeSplash: TileSplash(row, gPlan, r, t); break;
    default: TileGeneric(row, shape, gPlan, r, t); break;
    }
}
