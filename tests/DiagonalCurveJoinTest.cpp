// The large curves to and from the diagonal, drawn between the straights they
// join, for every ride type that draws them: near each joint the curve's track
// lies across the same line as its neighbour's, and reaches the joint, in
// every view rotation (a curve's tail drawn beside the diagonal's line showed
// a step where the diagonal track began).
#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include <vector>
#include "SteelSceneFixture.h"
#include "render/Viewport.h"
#include "rides/TrackGeometry.h"
#include "rides/TrackPieceData.h"
#include "tests/FrameCheck.h"
#include "trackdraw/TrackPaint.h"

namespace {

constexpr int W = 480, H = 400;
constexpr int OriginX = 64, OriginY = 63;
constexpr uint8_t Base = 8;
constexpr float Reach = 8;    // world units either side of a joint that are looked at
constexpr float Across = 20;  // and how far across the track

// One joint of the curve: the world point (a diagonal's at the middle of the
// tile both share), the way the track runs there, and the neighbour laid
// against it (before the curve or after it).
struct Joint {
    float x, y, dx, dy;
    float midX, midY;  // the middle of the neighbour's track
    SteelScenePiece neighbour;
    bool neighbourAfter;
};

// A world point at the pieces' base in view units (ViewProject without its
// rounding).

float Project(float x, float y, float z, uint8_t rotation, bool screenY) {
    switch (rotation & 3) {
    case 0: return screenY ? (x + y) / 2 - z : y - x;
    case 1: return screenY ? (y - x) / 2 - z : -x - y;
    case 2: return screenY ? (-x - y) / 2 - z : x - y;
    default: return screenY ? (x - y) / 2 - z : x + y;
    }
}

// The straight (by bank) that joins a joint heading `direction` (4-7 diagonal).
uint8_t StraightFor(const TrackPaintElementTable& table, uint8_t direction, uint8_t bank) {
    const uint8_t diagonal = bank == TrackBankLeft ? 170 : bank == TrackBankRight ? 171 : 141;
    const uint8_t level = bank == TrackBankLeft ? 32 : bank == TrackBankRight ? 33 : 0;
    const uint8_t piece = (direction & 4) ? diagonal : level;
    if (piece < table.count && table.pieces[piece] != nullptr) return piece;
    return (direction & 4) ? 141 : 0;
}

// The joints of a piece laid in direction 0 at the origin tile: both, but
// for a banked joint onto a straight, whose banked straights some families
// draw in a look of their own (the wooden coaster's flat).
std::vector<Joint> JointsOf(const TrackPaintElementTable& table, uint8_t piece) {
    const TrackGeometry& g = TrackElementGeometryTable[piece];
    const TrackConnection& c = TrackElementConnectionTable[piece];
    const float ox = OriginX * 32.0f, oy = OriginY * 32.0f;
    std::vector<Joint> joints;
    // The start: the piece enters its origin tile.
    {
        const uint8_t d = g.startDirection;
        const uint8_t before = StraightFor(table, d, c.startBank);
        if (d & 4) {
            // A diagonal joint lies at the middle of the tile both pieces share.
            const TrackPoint h = TrackRotate(-1, 1, d & 3);
            const TrackGeometry& bg = TrackElementGeometryTable[before];
            const TrackPoint e = TrackRotate(bg.endX, bg.endY, d & 3);
            joints.push_back({ox + 16, oy + 16, (float)h.x, (float)h.y,
                              ox + 16 - 16.0f * h.x, oy + 16 - 16.0f * h.y,
                              {OriginX - e.x / 32, OriginY - e.y / 32, before, (uint8_t)(d & 3), Base, false},
                              false});
        } else if (c.startBank == TrackBankNone) {
            const int16_t* step = TrackDirectionOffset[d];
            joints.push_back({ox + 16 - step[0] / 2.0f, oy + 16 - step[1] / 2.0f, step[0] / 32.0f, step[1] / 32.0f,
                              ox + 16 - step[0], oy + 16 - step[1],
                              {OriginX - step[0] / 32, OriginY - step[1] / 32, before, d, Base, false}, false});
        }
    }
    // The end.
    {
        const uint8_t d = g.endDirection;
        const uint8_t after = StraightFor(table, d, c.endBank);
        const float ex = ox + g.endX, ey = oy + g.endY;
        if (d & 4) {
            const TrackPoint h = TrackRotate(-1, 1, d & 3);
            joints.push_back({ex + 16, ey + 16, (float)h.x, (float)h.y,
                              ex + 16 + 16.0f * h.x, ey + 16 + 16.0f * h.y,
                              {OriginX + g.endX / 32, OriginY + g.endY / 32, after, (uint8_t)(d & 3), Base, false},
                              true});
        } else if (c.endBank == TrackBankNone) {
            const int16_t* step = TrackDirectionOffset[d];
            joints.push_back({ex + 16 + step[0] / 2.0f, ey + 16 + step[1] / 2.0f, step[0] / 32.0f, step[1] / 32.0f,
                              ex + 16 + step[0], ey + 16 + step[1],
                              {OriginX + (g.endX + step[0]) / 32, OriginY + (g.endY + step[1]) / 32, after, d, Base,
                               false},
                              true});
        }
    }
    return joints;
}

// Where a frame's track shows near a joint, on one side of it: the mean
// distance across the track (in pixels) and how many pixels show.
struct Section {
    float across = 0;
    int count = 0;
};
// The screen point of a world point at the pieces' base in the frame.
float ScreenX(float x, float y, uint8_t rotation) {
    // The frame is centred on the origin tile's corner.
    return Project(x, y, 0, rotation, false) - Project(OriginX * 32.0f, OriginY * 32.0f, 0, rotation, false) + W / 2.0f;
}
float ScreenY(float x, float y, uint8_t rotation) {
    return Project(x, y, 0, rotation, true) - Project(OriginX * 32.0f, OriginY * 32.0f, 0, rotation, true) + H / 2.0f;
}

// How far above its base (in pixels) a ride type draws its track: the
// neighbour's pixels against the middle of its track.
float LiftOf(const std::vector<uint8_t>& frame, const std::vector<uint8_t>& bare, const Joint& j, uint8_t rotation) {
    double sum = 0;
    int count = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (frame[(size_t)y * W + (size_t)x] != bare[(size_t)y * W + (size_t)x]) {
                sum += y + 0.5;
                ++count;
            }
    return count ? ScreenY(j.midX, j.midY, rotation) - (float)(sum / count) : 0;
}

Section SectionNear(const std::vector<uint8_t>& frame, const std::vector<uint8_t>& bare, const Joint& j, float lo,
                    float hi, uint8_t rotation, float lift) {
    // Each pixel's place in the world's terms about the joint: along the
    // track and across it (the tile edge at a joint runs across), at the
    // track's height.
    const float jx = ScreenX(j.x, j.y, rotation), jy = ScreenY(j.x, j.y, rotation) - lift;
    const float len = std::hypot(j.dx, j.dy), ux = j.dx / len, uy = j.dy / len;
    const float ax = ScreenX(j.x + ux, j.y + uy, rotation) - ScreenX(j.x, j.y, rotation);
    const float ay = ScreenY(j.x + ux, j.y + uy, rotation) - ScreenY(j.x, j.y, rotation);
    const float cx = ScreenX(j.x - uy, j.y + ux, rotation) - ScreenX(j.x, j.y, rotation);
    const float cy = ScreenY(j.x - uy, j.y + ux, rotation) - ScreenY(j.x, j.y, rotation);
    const float det = ax * cy - ay * cx, pixelsAcross = std::hypot(cx, cy);
    Section s;
    float sum = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const size_t p = (size_t)y * W + (size_t)x;
            if (frame[p] == bare[p]) continue;
            const float sx = x + 0.5f - jx, sy = y + 0.5f - jy;
            const float along = (sx * cy - sy * cx) / det, across = (ax * sy - ay * sx) / det;
            if (std::fabs(across) > Across || along < lo || along > hi) continue;
            sum += across * pixelsAcross;
            ++s.count;
        }
    if (s.count) s.across = sum / (float)s.count;
    return s;
}

}  // namespace

TEST(DiagonalCurveJoinTest, LargeCurvesMeetTheStraightsTheyJoin) {
    TrackPaintTablesBuild();
    int checked = 0;
    for (uint8_t rideType = 0; rideType < TrackPaintRideTypeCount; ++rideType) {
        const TrackPaintElementTable* table = TrackPaintTable[rideType];
        if (table == nullptr || table->count <= 141 || table->pieces[141] == nullptr) continue;
        for (uint8_t piece = 133; piece <= 140; ++piece) {
            if (table->pieces[piece] == nullptr) continue;
            SteelScene scene(rideType, {});
            const uint16_t flags = ViewFlagInvisibleSupports;
            auto frameOf = [&](std::initializer_list<SteelScenePiece> pieces, uint8_t rotation) {
                gViewRotation = rotation;
                for (const SteelScenePiece& p : pieces) scene.Place(p);
                // Framed on the curve's origin tile, whatever the rotation,
                // over the land, which hides what a tile drawn before it
                // shows over it.
                std::vector<uint8_t> frame = scene.Frame(W, H, OriginX, OriginY, Base * 4, flags);
                scene.TrackTakeUp();
                return frame;
            };
            const SteelScenePiece curve{OriginX, OriginY, piece, 0, Base, false};
            for (uint8_t rotation = 0; rotation < 4; ++rotation) {
                const std::vector<uint8_t> bare = frameOf({}, rotation);
                const std::vector<uint8_t> mine = frameOf({curve}, rotation);
                bool wrong = false;
                for (const Joint& j : JointsOf(*table, piece)) {
                    const std::vector<uint8_t> theirs = frameOf({j.neighbour}, rotation);
                    const float lift = LiftOf(theirs, bare, j, rotation);
                    // Each on its own side of the joint.
                    const float mineLo = j.neighbourAfter ? -Reach : 0, theirLo = j.neighbourAfter ? 0 : -Reach;
                    const Section m = SectionNear(mine, bare, j, mineLo, mineLo + Reach, rotation, lift);
                    const Section t = SectionNear(theirs, bare, j, theirLo, theirLo + Reach, rotation, lift);
                    ++checked;
                    // (A curve cut short of the joint shows little there.)
                    const bool meets = t.count > 0 && m.count * 3 >= t.count && std::fabs(m.across - t.across) <= 2;
                    wrong = wrong || !meets;
                    EXPECT_TRUE(meets) << "ride type " << int(rideType) << " piece " << int(piece) << " rotation "
                                       << int(rotation) << (j.neighbourAfter ? " end" : " start") << " by piece "
                                       << int(j.neighbour.piece) << ": track " << m.across << " across ("
                                       << m.count << " px), neighbour's " << t.across << " (" << t.count
                                       << " px), lift " << lift;
                }
                if (wrong) {
                    std::vector<SteelScenePiece> all{curve};
                    for (const Joint& j : JointsOf(*table, piece)) all.push_back(j.neighbour);
                    gViewRotation = rotation;
                    for (const SteelScenePiece& p : all) scene.Place(p);
                    const std::vector<uint8_t> frame = scene.Frame(W, H, OriginX, OriginY, Base * 4, flags);
                    scene.TrackTakeUp();
                    FramePngWrite(HashReviewFolder() + "/DiagonalJoin_" + std::to_string(rideType) + "_" +
                                      std::to_string(piece) + "_" + std::to_string(rotation),
                                  W, H, frame);
                }
            }
        }
    }
    gViewRotation = 0;
    EXPECT_GT(checked, 0);
}
