// The water, transport and kart rides' routines, generated once from their
// rows and the shape templates: a water slide's trough and a log flume's
// channel with their near walls on metal columns, the river rapids' wide
// channel with animated water, the kart track with its kerb and start
// lights, the railroad's rails over a support floor and the monorail's beam.
#include <cstring>
#include <initializer_list>
#include "render/ImageIds.h"
#include "rides/RideTables.h"
#include "rides/Track.h"
#include "trackdraw/TrackBoxTurn.h"
#include "trackdraw/TrackPaintRows.h"
#include "trackdraw/TrackShapes.h"

namespace {

enum GentleStation : uint8_t {
    StationPlatforms = 0,  // the coaster family's platforms
    StationRapids,         // the wide channel's own platforms, no light
    StationKarts,          // no platforms; light posts on the start line
};

// How one ride type's track differs from the others'.
struct GentleStyle {
    bool wooden;                                       // wooden supports (else the row's metal columns)
    uint8_t trackOp;                                   // the straight track image: WithBox or Parent
    int8_t laneB, laneWidth, laneHeight;               // its box across the tile in direction 0
    int8_t wallB, wallZ, wallHeight, wallHeightSlope;  // the near wall, rim or kerb (height 0: none)
    uint8_t station;
    int8_t platformZ;
    bool floorUnderTrack;      // the station floor is the parent, the track hung under it
    bool supportFloor;         // a floor over the supports wherever they drew
    uint8_t slopeColumnExtra;  // extra column height under slopes
    uint8_t trackKind;         // two-colour or one-colour track images
};

constexpr GentleStyle WaterSlideStyle{
    false, TrackPaintOpAddWithBox, 6, 20, 2, 27, 0, 26, 26, StationPlatforms, 7, false, false, 0, TrackPaintImageTrack};
constexpr GentleStyle LogFlumeStyle{
    false, TrackPaintOpAddWithBox, 6, 20, 2, 27, 0, 26, 50, StationPlatforms, 7, false, false, 8, TrackPaintImageTrack};
constexpr GentleStyle RiverRapidsStyle{
    true, TrackPaintOpAddWithBox,       4, 24, 11, 27, 17, 3, 3, StationRapids, 12, false, false,
    0,    TrackPaintImageTrackOneColour};
constexpr GentleStyle GoKartsStyle{
    true, TrackPaintOpAddWithBox,       2, 28, 1, 29, 2, 3, 3, StationKarts, 0, false, false,
    0,    TrackPaintImageTrackOneColour};
constexpr GentleStyle RailroadStyle{
    true, TrackPaintOpAddParent,        6, 20, 2, 0, 0, 0, 0, StationPlatforms, 7, true, true,
    0,    TrackPaintImageTrackOneColour};
constexpr GentleStyle MonorailStyle{
    false, TrackPaintOpAddParent, 6, 20, 3, 0, 0, 0, 0, StationPlatforms, 5, false, false, 0, TrackPaintImageTrack};

// One ride type's routines: about 1400 steps at most.
struct GentlePool {
    static constexpr int StepCapacity = 2560;
    static constexpr int RoutineCapacity = 640;
    static constexpr int TilePointerCapacity = 896;
    TrackPaintStep steps[StepCapacity];
    int stepCount;
    TrackPaintRoutine tileRoutines[RoutineCapacity];
    int tileRoutineCount;
    const TrackPaintRoutine* tilePointers[TilePointerCapacity];
    int tilePointerCount;
    TrackPaintDirectionTable directions[TrackPaintPieceCount];
    const TrackPaintDirectionTable* pieces[TrackPaintPieceCount];
    bool built;
};

GentlePool gWaterSlide, gGoKarts, gLogFlume, gRiverRapids, gRailroad, gMonorail;

struct Gen {
    GentlePool* pool;
    const GentleStyle* style;
    TrackPaintStep* open;
    uint8_t openCount;
    const TrackPaintRowText* rows;  // the ride type's rows
    int rowCount;
};
Gen g;

constexpr uint16_t AllSegments = 0x1FF;
constexpr uint16_t UnderStraight = (1u << 4) | (1u << 6) | (1u << 7);

TrackPaintStep& Emit(uint8_t op) {
    static TrackPaintStep overflow;
    if (g.pool->stepCount >= GentlePool::StepCapacity) return overflow = {};
    TrackPaintStep& s = g.pool->steps[g.pool->stepCount++];
    s = {};
    s.op = op;
    g.openCount++;
    return s;
}

using Rect = TrackBox;
Rect RectTurn(Rect rect, uint8_t r) { return TrackBoxTurn(rect, r); }

// An image in a box turned by r: a parent sits at the box's corner, a boxed
// image at (0, 0) with the box origin at the corner.
TrackPaintStep& Image(uint8_t op, uint8_t kind, uint32_t image, Rect box, uint8_t r, int16_t z, int8_t height,
                      int16_t boxZ = 0) {
    Rect t = RectTurn(box, r);
    TrackPaintStep& s = Emit(op);
    s.imageKind = kind;
    s.image = image;
    if (op != TrackPaintOpAddWithBox) {
        s.a = static_cast<int8_t>(t.a);
        s.b = static_cast<int8_t>(t.b);
    }
    s.z = z;
    s.lengthA = t.la;
    s.lengthB = t.lb;
    s.height = height;
    s.boxA = t.a;
    s.boxB = t.b;
    s.boxZ = static_cast<int16_t>(z + boxZ);
    return s;
}

void Block(uint16_t mask) { Emit(TrackPaintOpBlockSegments).segments = mask; }
void Raise(int16_t clearance) { Emit(TrackPaintOpRaiseBase).z = clearance; }
void Tunnel(uint8_t list, int16_t offset, uint8_t kind) {
    TrackPaintStep& s = Emit(TrackPaintOpTunnel);
    s.param = list;
    s.z = offset;
    s.segments = kind;
}
void Wooden(const TrackPaintRow& row, uint8_t type, uint8_t top) {
    TrackPaintStep& s = Emit(row.lowFootTypes & (1u << type) ? TrackPaintOpWoodenLowFoot : TrackPaintOpWooden);
    s.param = type;
    s.segments = top;
}
void Metal(const TrackPaintRow& row, uint8_t segment, uint16_t extra) {
    bool plain = row.metalPlainSegments & (1u << segment);
    TrackPaintStep& s = Emit(row.metalNoDiagonal && !plain ? TrackPaintOpMetalNoDiagonal : TrackPaintOpMetal);
    s.a = static_cast<int8_t>(segment);
    s.b = static_cast<int8_t>(row.metalCount ? row.metalType[0] : 0);
    s.segments = extra;
}
void Test(TrackPaintStep& s, uint8_t test, int32_t amount, uint8_t side = 0) {
    s.test = test;
    s.amount = amount;
    s.side = side;
}
void Lift(TrackPaintStep& s, const TrackPaintRow& row, uint8_t r) {
    if (row.liftCount) Test(s, TrackPaintTestLift, row.lift[row.liftCount == 2 && r >= 2 ? 1 : 0]);
}

uint8_t SegmentTurn(uint8_t segment, uint8_t r) {
    uint16_t m = TrackShapeSegmentsTurn(static_cast<uint16_t>(1u << segment), r);
    for (uint8_t s = 0; s < 9; s++)
        if (m & (1u << s)) return s;
    return segment;
}

// The images of a one-tile piece in direction r: the track, its near wall
// and a third part; -1 none. Two images serve the two axes; four, with a
// wall, are the axes' track and wall; else one per direction, then walls.
struct TileImages {
    int32_t track, wall, third;
};
TileImages OneTileImages(const TrackPaintRow& row, uint8_t r, int listed) {
    TileImages out{-1, -1, -1};
    int n = listed;
    if (n == 0) return out;
    bool wall = g.style->wallHeight != 0;
    if (n < 4) {
        out.track = row.track[(r & 1) % n];
    } else if (n == 4 && wall) {
        out.track = row.track[r & 1];
        out.wall = row.track[2 + (r & 1)];
    } else {
        out.track = row.track[r];
        if (n >= 8) out.wall = row.track[4 + r];
        if (n > 8 + r) out.third = row.track[8 + r];
    }
    return out;
}

// The images of each (direction, tile) of a longer piece: primaries in the
// shape's order, then what is left as second images.
struct ImagePlan {
    int32_t primary[4][16];
    int32_t secondary[4][16];
};
// A down diagonal draws the up one's images in the opposite directions, on
// the tile that carries the images in each.
void ImagePlanMake(const TrackPaintRow& row, const TrackShape& shape, bool down, ImagePlan& plan) {
    std::memset(&plan, 0xFF, sizeof plan);
    auto tileOf = [&](int ri, int t) { return down ? TrackShapeDiagonalImageTile(static_cast<uint8_t>(ri)) : t; };
    int n = row.trackCount, k = 0;
    if (n == 0) return;
    // Slots that show another direction's images take none of their own.
    auto takes = [&](int r, int t) {
        uint8_t fromR, fromT;
        return TrackShapeDrawsImage(shape, static_cast<uint8_t>(r), static_cast<uint8_t>(t)) &&
               !TrackShapeImageTwin(shape, static_cast<uint8_t>(r), static_cast<uint8_t>(t), fromR, fromT);
    };
    for (int i = 0; i < 4; i++) {
        int r = shape.primaryOrder[i], ri = down ? (r + 2) & 3 : r;
        for (int j = 0; j < row.tiles; j++) {
            int t = shape.tilesDescending ? row.tiles - 1 - j : j;
            if (takes(r, t)) plan.primary[ri][tileOf(ri, t)] = row.track[k++ % n];
        }
    }
    // Second images go to the slots with images of their own; any left over
    // go to the others, drawn from their own tiles (which show the same).
    static const int SecondaryOrder[4] = {1, 2, 0, 3};
    for (int pass = 0; pass < 2; pass++)
        for (int i = 0; i < 4 && k < n; i++) {
            int r = SecondaryOrder[i], ri = down ? (r + 2) & 3 : r;
            for (int t = 0; t < row.tiles && k < n; t++) {
                uint8_t fromR, fromT;
                const bool twin =
                    TrackShapeImageTwin(shape, static_cast<uint8_t>(r), static_cast<uint8_t>(t), fromR, fromT);
                if (pass == 0 ? takes(r, t) : twin) plan.secondary[ri][tileOf(ri, t)] = row.track[k++];
            }
        }
    for (uint8_t r = 0; r < 4; r++)
        for (uint8_t t = 0; t < row.tiles; t++) {
            uint8_t fromR, fromT;
            if (!TrackShapeImageTwin(shape, r, t, fromR, fromT)) continue;
            plan.primary[r][t] = plan.primary[fromR][fromT];
            if (plan.secondary[r][t] < 0) plan.secondary[r][t] = plan.secondary[fromR][fromT];
        }
}

// A right curve drawn by routines of its own may list some of the left
// curve's images (the log flume's small curve lists half of them, the river
// rapids' very small one two): the left curve turned by 3, a small curve's
// tiles taken 3, 1, 2, 0, covers the same ground, so a shared image goes
// where the left curve shows it, and the curve's own images fill the rest.
bool LeftCurveRow(const TrackPaintRow& row, TrackPaintRow& left) {
    if (row.piece != 43 && row.piece != 51) return false;
    for (int i = 0; i < g.rowCount; i++)
        if (g.rows[i].piece == row.piece - 1) {
            TrackPaintRowParseOrStop(g.rows[i], g.rows, g.rowCount, left);
            return left.aliasOf < 0 && left.tiles == row.tiles;
        }
    return false;
}

// Slot i wants an image where slots[i] >= 0 and shows twin[i] where the row
// lists it; the others take the row's remaining images in order. False, and
// the slots left as they were, when nothing is shared.
bool SlotsShare(const TrackPaintRow& row, int32_t* slots, const int32_t* twin, int n) {
    bool used[40] = {};
    int32_t out[96];
    bool shared = false;
    for (int i = 0; i < n; i++) {
        out[i] = -1;
        for (int k = 0; slots[i] >= 0 && twin[i] >= 0 && k < row.trackCount; k++)
            if (!used[k] && row.track[k] == twin[i]) {
                used[k] = shared = true;
                out[i] = twin[i];
                break;
            }
    }
    if (!shared) return false;
    int k = 0;
    for (int i = 0; i < n; i++) {
        if (slots[i] < 0 || out[i] >= 0) continue;
        while (k < row.trackCount && used[k]) k++;
        if (k < row.trackCount) {
            used[k] = true;
            out[i] = row.track[k];
        }
    }
    std::memcpy(slots, out, sizeof(int32_t) * static_cast<size_t>(n));
    return true;
}

void ImagePlanShareLeftCurve(const TrackPaintRow& row, const TrackShape& shape, ImagePlan& plan) {
    static const uint8_t Order[4] = {3, 1, 2, 0};
    TrackPaintRow left;
    if (row.tiles != 4 || !LeftCurveRow(row, left)) return;
    ImagePlan twin;
    ImagePlanMake(left, shape, false, twin);
    int32_t slots[32], twins[32];
    for (int r = 0; r < 4; r++)
        for (int t = 0; t < 4; t++) {
            const int i = r * 4 + t, fromR = (r + 3) & 3;
            slots[i] = plan.primary[r][t];
            slots[16 + i] = plan.secondary[r][t];
            twins[i] = twin.primary[fromR][Order[t]];
            twins[16 + i] = twin.secondary[fromR][Order[t]];
        }
    if (!SlotsShare(row, slots, twins, 32)) return;
    for (int r = 0; r < 4; r++)
        for (int t = 0; t < 4; t++) {
            plan.primary[r][t] = slots[r * 4 + t];
            plan.secondary[r][t] = slots[16 + r * 4 + t];
        }
}

// A one-tile right curve's images in r: those of the left curve in r + 3
// where it lists them, its own in the other parts the left curve shows.
TileImages OneTileImagesShared(const TrackPaintRow& row, uint8_t r) {
    TileImages own = OneTileImages(row, r, row.trackCount);
    TrackPaintRow left;
    if (row.tiles != 1 || !LeftCurveRow(row, left)) return own;
    int32_t slots[12], twins[12];
    for (uint8_t d = 0; d < 4; d++) {
        const TileImages twin = OneTileImages(left, static_cast<uint8_t>((d + 3) & 3), left.trackCount);
        twins[d] = twin.track;
        twins[4 + d] = twin.wall;
        twins[8 + d] = twin.third;
    }
    for (int i = 0; i < 12; i++) slots[i] = twins[i] >= 0 ? 0 : -1;
    if (!SlotsShare(row, slots, twins, 12)) return own;
    return {slots[r], slots[4 + r], slots[8 + r]};
}

// A down slope drawn by routines of its own may list its up twin's near
// walls first (the twin turned half round covers the same tile, so shows the
// same wall), then channels of its own: its wall in r is the twin's in r + 2.
bool WallsOfUpTwin(const TrackPaintRow& row) {
    static const uint8_t UpTwin[6] = {4, 5, 9, 8, 7, 6};  // of pieces 10-15
    if (row.piece < 10 || row.piece > 15 || row.trackCount != 8) return false;
    for (int i = 0; i < g.rowCount; i++) {
        if (g.rows[i].piece != UpTwin[row.piece - 10]) continue;
        TrackPaintRow twin;
        TrackPaintRowParseOrStop(g.rows[i], g.rows, g.rowCount, twin);
        if (twin.aliasOf >= 0 || twin.trackCount != 8) return false;
        for (int k = 0; k < 4; k++)
            if (twin.track[4 + k] != row.track[k]) return false;
        return true;
    }
    return false;
}

// The railroad's diagonals take two colours, its other rails one.
uint8_t KindOf(const TrackPaintRow& row) {
    return g.style->supportFloor && row.piece >= 141 ? static_cast<uint8_t>(TrackPaintImageTrack) : g.style->trackKind;
}

bool IsSlope(uint8_t piece) { return piece >= 4 && piece <= 15; }

// The tunnel entries of a one-tile piece's start and end: the lower offset
// starts; three entries of one height put the slope ends at the start.
void OneTileTunnels(const TrackPaintRow& row, uint8_t r, uint8_t exitTurn) {
    if (row.tunnelCount == 0) return;
    int start = 0, end = 0;
    if (row.tunnelCount == 2) {
        start = row.tunnelOffset[1] < row.tunnelOffset[0] ? 1 : 0;
        end = 1 - start;
    } else if (row.tunnelCount == 3) {
        start = r == 0 ? 1 : 2;
    }
    if (r == 0 || r == 3) Tunnel(r & 1, row.tunnelOffset[start], row.tunnelKind[start]);
    uint8_t heading = static_cast<uint8_t>((r + exitTurn) & 3);
    if (heading == 1 || heading == 2) Tunnel(heading & 1, row.tunnelOffset[end], row.tunnelKind[end]);
}

// The supports of a one-tile piece: a wooden support of the axis with the
// slope's top piece, or the row's column in the middle.
void OneTileSupports(const TrackPaintRow& row, uint8_t r) {
    if (g.style->wooden) {
        Wooden(row, r & 1, row.topByDirection[r]);
        return;
    }
    Metal(row, 4, IsSlope(row.piece) ? g.style->slopeColumnExtra : 0);
}

// The track and its wall as two boxed images along the axis of r.
void StraightImages(const TrackPaintRow& row, const TileImages& images, uint8_t r, int8_t laneHeight) {
    const GentleStyle& st = *g.style;
    Rect lane{0, st.laneB, 32, st.laneWidth};
    if (images.track >= 0)
        Lift(Image(st.trackOp, KindOf(row), static_cast<uint32_t>(images.track), lane, r, 0, laneHeight), row, r);
    if (images.wall >= 0 && st.wallHeight)
        Lift(Image(TrackPaintOpAddWithBox, KindOf(row), static_cast<uint32_t>(images.wall), {0, st.wallB, 32, 1}, r, 0,
                   IsSlope(row.piece) ? st.wallHeightSlope : st.wallHeight, st.wallZ),
             row, r);
}

// The railroad's rails: over a floor where the supports drew, alone where
// they did not (track on the ground).
void RailsOverFloor(const TrackPaintRow& row, uint32_t track, Rect lane, uint8_t r, uint8_t supportType) {
    if (row.supportCount == 0) {
        Image(TrackPaintOpAddParent, KindOf(row), track, lane, r, 0, 2);
        return;
    }
    uint32_t floor = supportType < 2 ? ImageRailroadFloorWhole + supportType : ImageRailroadFloorPart + supportType - 2;
    Test(Image(TrackPaintOpAddWithBox, TrackPaintImageSupport, floor, lane, r, 0, 2), TrackPaintTestSupportDrawn, 0);
    TrackPaintStep& child = Image(TrackPaintOpAddChild, KindOf(row), track, lane, r, 0, 2);
    Test(child, TrackPaintTestSupportDrawn, 0);
    Test(Image(TrackPaintOpAddParent, KindOf(row), track, lane, r, 0, 2), TrackPaintTestSupportNotDrawn, 0);
}

void TileStraight(const TrackPaintRow& row, uint8_t r) {
    const GentleStyle& st = *g.style;
    TileImages images = OneTileImagesShared(row, r);
    if (WallsOfUpTwin(row)) images = {row.track[4 + r], row.track[(r + 2) & 3], -1};
    bool curve = row.piece == 50 || row.piece == 51;
    if (st.supportFloor) {
        OneTileSupports(row, r);
        RailsOverFloor(row, static_cast<uint32_t>(images.track), {0, st.laneB, 32, st.laneWidth}, r, r & 1);
        OneTileTunnels(row, r, 0);
        Block(AllSegments);
        Raise(row.clearance[0]);
        return;
    }
    if (curve) {
        // A one-tile corner: the track, its kerb or rim and the inner rim.
        const Rect whole{0, 0, 32, 32};
        for (int32_t image : {images.track, images.wall, images.third})
            if (image >= 0)
                Image(image == images.track ? TrackPaintOpAddParent : TrackPaintOpAddChild, KindOf(row),
                      static_cast<uint32_t>(image), whole, 0, 0, st.laneHeight);
    } else {
        StraightImages(row, images, r, st.laneHeight);
    }
    OneTileSupports(row, r);
    Block(st.wooden ? AllSegments : TrackShapeSegmentsTurn(UnderStraight, r));
    OneTileTunnels(row, r, curve ? 3 : 0);
    Raise(row.clearance[0]);
}

// Rapids, Waterfalls and Whirlpool: the channel's water moves with the
// tick count.
void TileRapidsWater(const TrackPaintRow& row, uint8_t r) {
    const GentleStyle& st = *g.style;
    bool odd = r & 1;
    Rect lane{0, st.laneB, 32, st.laneWidth}, rim{0, st.wallB, 32, 1};
    const int32_t EveryTwo = (7 << 8) | TrackWaterFrameShift, EveryFour = (15 << 8) | TrackWhirlpoolFrameShift;
    if (row.piece == 113) {
        Test(Image(TrackPaintOpAddWithBox, KindOf(row), odd ? ImageRapidsWaterOdd : ImageRapidsWaterEven, lane, r, 0,
                   st.laneHeight),
             TrackPaintTestTicks, EveryTwo);
        Image(TrackPaintOpAddWithBox, KindOf(row), row.track[r & 1], rim, r, 0, 11, st.wallZ);
    } else if (row.piece == 112) {
        TileImages images = OneTileImages(row, r, row.trackCount);
        uint32_t water = odd ? ImageWaterfallOdd : ImageWaterfallEven;
        Image(TrackPaintOpAddWithBox, KindOf(row), static_cast<uint32_t>(images.track), lane, r, 0, st.laneHeight);
        Test(Image(TrackPaintOpAddChild, KindOf(row), water, lane, r, 0, st.laneHeight), TrackPaintTestTicks, EveryTwo);
        Test(Image(TrackPaintOpAddWithBox, KindOf(row), water + ImageWaterfallFarCurtain, {0, st.laneB, 32, 1}, r, 0,
                   27, 17),
             TrackPaintTestTicks, EveryTwo);
        Image(TrackPaintOpAddWithBox, KindOf(row), static_cast<uint32_t>(images.wall), rim, r, 0, 27, 17);
        Test(Image(TrackPaintOpAddChild, KindOf(row), water + ImageWaterfallNearCurtain, rim, r, 0, 27, 17),
             TrackPaintTestTicks, EveryTwo);
    } else {
        TileImages images = OneTileImages(row, r, row.trackCount);
        Image(TrackPaintOpAddWithBox, KindOf(row), static_cast<uint32_t>(images.track), lane, r, 0, st.laneHeight);
        Test(Image(TrackPaintOpAddChild, KindOf(row), ImageWhirlpoolFirst, lane, r, 0, st.laneHeight),
             TrackPaintTestTicks, EveryFour);
        Image(TrackPaintOpAddWithBox, KindOf(row), static_cast<uint32_t>(images.wall), rim, r, 0, st.wallHeight,
              st.wallZ);
    }
    OneTileSupports(row, r);
    Block(AllSegments);
    OneTileTunnels(row, r, 0);
    Raise(row.clearance[0]);
}

void Platforms(const TrackPaintRow& row, uint8_t r) {
    const TrackStationImages& s = TrackStationTable[row.piece - 1][r];
    bool odd = r & 1;
    int16_t z = g.style->platformZ;
    TrackPaintStep& far = Image(TrackPaintOpAddParent, TrackPaintImageSupport, s.far,
                                odd ? Rect{0, 0, 8, 32} : Rect{0, 0, 32, 8}, 0, z, 1);
    Test(far, TrackPaintTestEntranceBeside, s.unfenced, odd ? 0 : 1);
    if (s.light) {
        far.test2 = TrackPaintTestStationLight;
        far.amount2 = 2;
    }
    TrackPaintStep& near = Image(TrackPaintOpAddParent, TrackPaintImageSupport, s.nearPlatform,
                                 odd ? Rect{24, 0, 8, 32} : Rect{0, 24, 32, 8}, 0, z, 1);
    if (s.light) Test(near, TrackPaintTestStationLight, 2);
    Image(TrackPaintOpAddParent, TrackPaintImageSupport, s.edge, odd ? Rect{31, 0, 1, 32} : Rect{0, 31, 32, 1}, 0,
          static_cast<int16_t>(z + 2), 7);
    if (s.end)
        Image(TrackPaintOpAddParent, TrackPaintImageSupport, s.end, odd ? Rect{0, 31, 8, 1} : Rect{31, 0, 1, 8}, 0,
              static_cast<int16_t>(z + 2), 7);
}

void StationSupports(const TrackPaintRow& row, uint8_t r) {
    if (g.style->wooden) {
        Wooden(row, r & 1, 0);
    } else {
        Metal(row, r & 1 ? 6 : 5, 0);
        Metal(row, r & 1 ? 7 : 8, 0);
    }
}

void TileStation(const TrackPaintRow& row, uint8_t r) {
    const GentleStyle& st = *g.style;
    TileImages images = OneTileImages(row, r, row.trackCount);
    bool odd = r & 1;
    Rect lane{0, st.laneB, 32, st.laneWidth};
    if (st.station == StationKarts) {
        images = OneTileImages(row, r, 8);
        StraightImages(row, images, r, st.laneHeight);
        if (row.trackCount >= 16) {
            // The start line's light posts, lit with the signal where they face the view.
            for (int k = 0; k < 2; k++) {
                TrackPaintStep& post = Image(TrackPaintOpAddWithBox, KindOf(row), row.track[8 + 4 * k + r],
                                             {1, static_cast<int16_t>(k ? 28 : 1), 3, 3}, r, 0, 13, 4);
                if (r == 0 || r == 3) Test(post, TrackPaintTestStationLight, 1);
            }
        }
        StationSupports(row, r);
        Block(AllSegments);
        Tunnel(r & 1, row.tunnelOffset[0], row.tunnelKind[0]);
        Raise(row.clearance[0]);
        return;
    }
    if (st.station == StationRapids) {
        StraightImages(row, images, r, st.laneHeight);
        StationSupports(row, r);
        Block(AllSegments);
        Tunnel(r & 1, row.tunnelOffset[0], row.tunnelKind[0]);
        TrackPaintStep& far = Image(TrackPaintOpAddParent, TrackPaintImageSupport,
                                    odd ? ImageRapidsPlatformFar + 1 : ImageRapidsPlatformFar,
                                    odd ? Rect{0, 0, 8, 32} : Rect{0, 0, 32, 8}, 0, st.platformZ, 1);
        Test(far, TrackPaintTestEntranceBeside, 2, odd ? 0 : 1);
        Image(TrackPaintOpAddParent, TrackPaintImageSupport,
              odd ? ImageRapidsPlatformNear + 1 : ImageRapidsPlatformNear,
              odd ? Rect{24, 0, 8, 32} : Rect{0, 24, 32, 8}, 0, st.platformZ, 1);
        Image(TrackPaintOpAddParent, TrackPaintImageSupport, odd ? 0x919Bu : 0x919Au,
              odd ? Rect{31, 0, 1, 32} : Rect{0, 31, 32, 1}, 0, static_cast<int16_t>(st.platformZ + 2), 7);
        Raise(row.clearance[0]);
        return;
    }
    uint32_t floor = row.fixedCount ? (row.fixedFlags[odd] | row.fixed[odd]) : 0;
    uint32_t track = static_cast<uint32_t>(row.trackCount >= 4 ? row.track[r] : row.track[r & 1]);
    if (st.floorUnderTrack) {
        StationSupports(row, r);
        Image(TrackPaintOpAddWithBox, TrackPaintImageFixed, floor, {0, 2, 32, 28}, r, -2, 2, 2);
        Image(TrackPaintOpAddChild, KindOf(row), track, lane, r, 0, 2);
    } else {
        Image(TrackPaintOpAddWithBox, KindOf(row), track, lane, r, 0, 1, 3);
        Image(TrackPaintOpAddParent, TrackPaintImageFixed, floor, {0, 0, 32, 32}, 0, 0, 1);
        StationSupports(row, r);
    }
    Block(AllSegments);
    Tunnel(r & 1, row.tunnelOffset[0], row.tunnelKind[0]);
    Platforms(row, r);
    Raise(row.clearance[0]);
}

// The column of a tile of a turning piece, as a segment of direction 0, or
// 0xFF for none.
uint8_t TurningColumn(TrackShapeKind kind, uint8_t t) {
    static const uint8_t Curve[7] = {4, 0xFF, 5, 4, 0xFF, 7, 4};
    static const uint8_t Large[5] = {4, 4, 0xFF, 0, 4};
    switch (kind) {
        case TrackShapeCurve: return Curve[t % 7];
        case TrackShapeCurveSmall: return t % 4 == 1 ? 0xFF : 4;
        case TrackShapeLargeDiagonal: return Large[t % 5];
        default: return 4;
    }
}

void MetalTurning(const TrackPaintRow& row, const TrackShape& shape, uint8_t r, uint8_t t, bool carries) {
    if (row.metalCount == 0) return;
    if (shape.kind == TrackShapeDiagonal) {
        if (t == 3) Metal(row, SegmentTurn(1, r), row.metalNoDiagonal ? 8 : 0);
        return;
    }
    if (shape.kind == TrackShapeSBend) {
        Metal(row, TrackShapeSBendColumn(row.piece == 38 || row.piece == 83, r, t), 0);
        return;
    }
    uint8_t column = carries ? TurningColumn(static_cast<TrackShapeKind>(shape.kind), t) : 0xFF;
    if (column == 0xFF) return;
    uint8_t segment = SegmentTurn(column, r);
    if (!(row.metalSegments & (1u << segment))) segment = 4;
    Metal(row, segment, 0);
}

void TileTurning(const TrackPaintRow& row, const TrackShape& shape, const ImagePlan& plan, uint8_t r, uint8_t t) {
    const GentleStyle& st = *g.style;
    TrackShapeTile tile = TrackShapeTileGet(shape, r, t);
    bool carries = plan.primary[r][t] >= 0;
    const Rect whole{0, 0, 32, 32};
    uint8_t supportType = tile.supportType;
    // A diagonal's image tile stands on a whole support on the railroad.
    bool diagonal = shape.kind == TrackShapeDiagonal;
    if (st.supportFloor && diagonal && carries && supportType == TrackShapeNoSupport)
        supportType = static_cast<uint8_t>((r >> 1) & 1);
    if (st.wooden && supportType != TrackShapeNoSupport)
        Wooden(row, supportType, tile.topPiece ? row.topByDirection[r] : 0);
    if (!carries && st.supportFloor && supportType != TrackShapeNoSupport && row.supportCount) {
        // A tile the rails only cross in part still gets its floor.
        uint32_t floor =
            supportType < 2 ? ImageRailroadFloorWhole + supportType : ImageRailroadFloorPart + supportType - 2;
        Test(Image(TrackPaintOpAddWithBox, TrackPaintImageSupport, floor, whole, 0, 0, 2), TrackPaintTestSupportDrawn,
             0);
    }
    if (carries) {
        uint32_t image = static_cast<uint32_t>(plan.primary[r][t]);
        if (st.supportFloor && supportType != TrackShapeNoSupport) {
            RailsOverFloor(row, image, whole, 0, supportType);
        } else {
            Lift(Image(TrackPaintOpAddParent, KindOf(row), image, whole, 0, 0, st.laneHeight), row, r);
            if (plan.secondary[r][t] >= 0)
                Lift(Image(TrackPaintOpAddChild, KindOf(row), static_cast<uint32_t>(plan.secondary[r][t]), whole, 0, 0,
                           st.laneHeight),
                     row, r);
        }
    }
    if (!st.wooden) MetalTurning(row, shape, r, t, carries);
    if (tile.tunnel && row.tunnelCount) {
        int entry = row.tunnelCount == 2 && tile.tunnelAtStart ? 1 : 0;
        Tunnel(r & 1, row.tunnelOffset[entry], row.tunnelKind[entry]);
    }
    Block(tile.blocked);
    // The railroad's bare diagonal end tiles leave the base as it was.
    if (st.supportFloor && diagonal && !carries && supportType == TrackShapeNoSupport) return;
    Raise(row.clearance[tile.clearanceIndex < row.clearanceCount ? tile.clearanceIndex : 0]);
}

TrackPaintRoutine* TileRoutineTake() {
    if (g.pool->tileRoutineCount >= GentlePool::RoutineCapacity) return nullptr;
    return &g.pool->tileRoutines[g.pool->tileRoutineCount++];
}

const TrackPaintRoutine** TilePointersTake(int count) {
    if (g.pool->tilePointerCount + count > GentlePool::TilePointerCapacity) return nullptr;
    const TrackPaintRoutine** p = &g.pool->tilePointers[g.pool->tilePointerCount];
    g.pool->tilePointerCount += count;
    return p;
}

void PieceBuild(const TrackPaintRow& row) {
    // The enclosed 'S' bends take the open ones' shape.
    const TrackShape& shape = TrackShapeOf(row.piece == 83 || row.piece == 84 ? row.piece - 45 : row.piece, row.tiles);
    ImagePlan plan;
    ImagePlanMake(row, shape, shape.kind == TrackShapeDiagonal && TrackShapeIsDiagonalDown(row.piece), plan);
    ImagePlanShareLeftCurve(row, shape, plan);
    TrackPaintDirectionTable& table = g.pool->directions[row.piece];
    for (uint8_t r = 0; r < 4; r++) {
        const TrackPaintRoutine** tiles = row.tiles > 1 ? TilePointersTake(row.tiles) : nullptr;
        if (row.tiles > 1 && tiles == nullptr) return;
        for (uint8_t t = 0; t < row.tiles; t++) {
            g.open = &g.pool->steps[g.pool->stepCount];
            g.openCount = 0;
            if (row.tiles > 1)
                TileTurning(row, shape, plan, r, t);
            else if (row.piece >= 1 && row.piece <= 3)
                TileStation(row, r);
            else if (row.piece == 112 || row.piece == 113 || row.piece == 120)
                TileRapidsWater(row, r);
            else
                TileStraight(row, r);
            TrackPaintRoutine routine{g.open, g.openCount, 0, nullptr};
            if (row.tiles == 1) {
                table.directions[r] = routine;
            } else {
                TrackPaintRoutine* slot = TileRoutineTake();
                if (slot == nullptr) return;
                *slot = routine;
                tiles[t] = slot;
            }
        }
        if (row.tiles > 1) table.directions[r] = {nullptr, 0, row.tiles, tiles};
    }
    g.pool->pieces[row.piece] = &table;
}

// Builds piece as twin turned by turn, tile k from twin's tile order[k].
void TurnedBuild(uint8_t piece, uint8_t twinPiece, uint8_t turn, uint8_t tileCount, const uint8_t* order) {
    const TrackPaintDirectionTable* twin = g.pool->pieces[twinPiece];
    if (twin == nullptr) return;
    TrackPaintDirectionTable& table = g.pool->directions[piece];
    for (uint8_t r = 0; r < 4; r++) {
        const TrackPaintRoutine& from = twin->directions[(r + turn) & 3];
        if (from.tileCount == 0) {
            table.directions[r] = from;
            continue;
        }
        if (from.tileCount != tileCount) return;
        const TrackPaintRoutine** tiles = TilePointersTake(tileCount);
        if (tiles == nullptr) return;
        for (uint8_t k = 0; k < tileCount; k++) tiles[k] = from.tiles[order[k]];
        table.directions[r] = {nullptr, 0, tileCount, tiles};
    }
    g.pool->pieces[piece] = &table;
}

// The railroad's curves from the diagonal draw the images of the curves to
// it, their tiles taken in the order 4, 2, 3, 1, 0.
bool FromDiagonalBuild(const TrackPaintRow& row) {
    if (row.piece != 135 && row.piece != 136) return false;
    static const uint8_t Order[5] = {4, 2, 3, 1, 0};
    TurnedBuild(row.piece, row.piece == 135 ? 134 : 133, row.piece == 135 ? 2 : 3, 5, Order);
    return true;
}

void RoutinesBuild(GentlePool& pool, const GentleStyle& style, const TrackPaintRowText* rows, int rowCount) {
    if (pool.built) return;
    pool.built = true;
    g = {&pool, &style, nullptr, 0, rows, rowCount};
    TrackPaintRow row;
    for (int pass = 0; pass < 2; pass++)
        for (int i = 0; i < rowCount; i++) {
            TrackPaintRowParseOrStop(rows[i], rows, rowCount, row);
            bool fromDiagonal = row.aliasOf < 0 && (row.piece == 135 || row.piece == 136);
            if (pass == 0 && row.aliasOf < 0 && !fromDiagonal) PieceBuild(row);
            if (pass == 1 && fromDiagonal) FromDiagonalBuild(row);
            if (pass == 1 && row.aliasOf >= 0)
                TurnedBuild(row.piece, static_cast<uint8_t>(row.aliasOf), row.turn, row.tiles, row.order);
        }
}

}  // namespace

const TrackPaintElementTable WaterSlidePaintTable = {gWaterSlide.pieces, 87};
const TrackPaintElementTable GoKartsPaintTable = {gGoKarts.pieces, 52};
const TrackPaintElementTable LogFlumePaintTable = {gLogFlume.pieces, 44};
const TrackPaintElementTable RiverRapidsPaintTable = {gRiverRapids.pieces, 121};
const TrackPaintElementTable MiniatureRailroadPaintTable = {gRailroad.pieces, TrackPaintPieceCount};
const TrackPaintElementTable MonorailPaintTable = {gMonorail.pieces, TrackPaintPieceCount};

void GentleTrackPaintBuild() {
    RoutinesBuild(gWaterSlide, WaterSlideStyle, WaterSlideRows, WaterSlideRowCount);
    RoutinesBuild(gGoKarts, GoKartsStyle, GoKartsRows, GoKartsRowCount);
    RoutinesBuild(gLogFlume, LogFlumeStyle, LogFlumeRows, LogFlumeRowCount);
    RoutinesBuild(gRiverRapids, RiverRapidsStyle, RiverRapidsRows, RiverRapidsRowCount);
    RoutinesBuild(gRailroad, RailroadStyle, MiniatureRailroadRows, MiniatureRailroadRowCount);
    RoutinesBuild(gMonorail, MonorailStyle, MonorailRows, MonorailRowCount);
    TrackPaintTable[RideTypeMiniatureRailroad] = &MiniatureRailroadPaintTable;
    TrackPaintTable[RideTypeMonorail] = &MonorailPaintTable;
    TrackPaintTable[RideTypeWaterSlide] = &WaterSlidePaintTable;
    TrackPaintTable[RideTypeGoKarts] = &GoKartsPaintTable;
    TrackPaintTable[RideTypeLogFlume] = &LogFlumePaintTable;
    TrackPaintTable[RideTypeRiverRapids] = &RiverRapidsPaintTable;
}
