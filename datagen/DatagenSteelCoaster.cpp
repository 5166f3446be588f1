// The steel coasters' images, drawn from the steps that add them and from
// each piece's path: two thin rails with cross ties following the piece
// through its tiles (curves, helices, loops and corkscrews), the rails in the
// first remap range, ties in the second, the chain along the middle of the
// track on lift images, a spine under the track on second images.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>
#include "datagen/DatagenCoasterTrack.h"
#include "datagen/DatagenCanvas.h"
#include "datagen/DatagenChain.h"
#include "datagen/DatagenImageSet.h"
#include "render/ImageIds.h"
#include "rides/TrackGeometry.h"
#include "trackdraw/TrackPaintRows.h"

namespace {


DatagenCanvas gCanvas(256, 320, 128, 240);
std::vector<float> gDepth(gCanvas.px.size());  // a deck's nearest point on each pixel
bool gDrawn[0x10000];
// The look of the table being drawn: the rail's height above its element,
// hanging track drawn upside down with the ties over the rails, and what
// runs along the path.
float gRailLift;
bool gHanging;

constexpr uint8_t RemapFirst(int shade) { return static_cast<uint8_t>(0xF3 + (shade < 0 ? 0 : shade > 11 ? 11 : shade)); }
constexpr uint8_t RemapSecond(int shade) { return static_cast<uint8_t>(0xCA + (shade < 0 ? 0 : shade > 11 ? 11 : shade)); }

constexpr float Pi = 3.14159265f;

// A point of a piece's path in the coordinates of direction 0 (origin tile
// [0, 32) on both axes, entering at x 32 heading -x), with the roll of the
// track: 0 upright, positive leaning left, pi upside down.
struct PathPoint {
    float x, y, z, roll;
};
using Path = std::vector<PathPoint>;

float Ease(float f) { return f * f * (3 - 2 * f); }

void Line(Path& p, float x0, float y0, float z0, float x1, float y1, float z1, float roll0 = 0, float roll1 = 0,
          bool ease = false) {
    float length = std::hypot(std::hypot(x1 - x0, y1 - y0), z1 - z0);
    int n = static_cast<int>(length * 2) + 1;
    for (int i = 0; i <= n; i++) {
        float f = static_cast<float>(i) / static_cast<float>(n), e = ease ? Ease(f) : f;
        p.push_back({x0 + (x1 - x0) * f, y0 + (y1 - y0) * f, z0 + (z1 - z0) * e, roll0 + (roll1 - roll0) * f});
    }
}

// A turn of radius r through angle a from (x, y) with heading h (moving
// along (-cos h, -sin h): 0 is -x, growing to the left), left (sign +1) or
// right (-1); leaves (x, y, h) at its end.
void Arc(Path& p, float& x, float& y, float& heading, float radius, float angle, float sign, float z0, float z1,
         float roll) {
    float cx = x + sign * radius * std::sin(heading), cy = y - sign * radius * std::cos(heading);
    int n = static_cast<int>(radius * angle * 2) + 1;
    for (int i = 0; i <= n; i++) {
        float f = static_cast<float>(i) / static_cast<float>(n), h = heading + sign * angle * f;
        p.push_back({cx - sign * radius * std::sin(h), cy + sign * radius * std::cos(h), z0 + (z1 - z0) * f, roll});
    }
    heading += sign * angle;
    x = cx - sign * radius * std::sin(heading);
    y = cy + sign * radius * std::cos(heading);
}

// A large turn onto the diagonal, left (sign +1) or right: an arc of 45
// degrees, then on along the diagonal (the tail upright), easing across onto
// the diagonal's line, which runs through the middle of the end tile where
// the diagonal piece beyond begins. The arc alone ends beside that line. The
// ease starts past the corner tile the tail crosses, whose points other
// tiles draw, and ends EaseOnto units before the joint.
constexpr float EaseLength = 28;
constexpr float EaseOnto = 31;

void TurnToDiagonal(Path& p, float sign, float roll) {
    const TrackGeometry& g = TrackElementGeometryTable[sign > 0 ? 133 : 134];
    const float endX = g.endX + 16.0f, endY = g.endY + 16.0f;
    float x = 32, y = 16, h = 0;
    Arc(p, x, y, h, 64, Pi / 4, sign, 0, 0, roll);
    // Along the diagonal (dx, dy) and across it (nx, ny).
    const float dx = -std::cos(h), dy = -std::sin(h), nx = dy, ny = -dx;
    const float along = (endX - x) * dx + (endY - y) * dy, across = (endX - x) * nx + (endY - y) * ny;
    const float easeFrom = along - EaseOnto - EaseLength;
    const int n = static_cast<int>(along * 2) + 1;
    for (int i = 1; i <= n; i++) {
        const float run = along * static_cast<float>(i) / static_cast<float>(n);
        const float f = std::clamp((run - easeFrom) / EaseLength, 0.0f, 1.0f), e = Ease(f);
        p.push_back({x + dx * run + nx * across * e, y + dy * run + ny * across * e, 0, 0});
    }
}

// A cubic curve through four points, the track upright.
void Curve(Path& p, const PathPoint (&c)[4], int n = 300) {
    for (int i = 0; i <= n; i++) {
        float t = static_cast<float>(i) / static_cast<float>(n), u = 1 - t;
        float w[4] = {u * u * u, 3 * u * u * t, 3 * u * t * t, t * t * t};
        PathPoint q{0, 0, 0, 0};
        for (int k = 0; k < 4; k++) {
            q.x += w[k] * c[k].x;
            q.y += w[k] * c[k].y;
            q.z += w[k] * c[k].z;
        }
        p.push_back(q);
    }
}

float Rise(uint8_t piece) {
    switch (piece) {
    case 4: return 16;
    case 5: case 95: case 96: return 64;
    case 6: case 9: case 24: case 25: case 26: case 27: return 8;
    case 7: case 8: return 40;
    case 62: case 63: return 24;
    default: return 0;
    }
}

// Left pieces lean left (+), right pieces right (-).
float BankOf(uint8_t piece, float f) {
    switch (piece) {
    case 18: return 0.4f * f;
    case 19: return -0.4f * f;
    case 24: return 0.4f * (1 - f);
    case 25: return -0.4f * (1 - f);
    case 26: return 0.4f * f;
    case 27: return -0.4f * f;
    case 32: case 22: case 44: return 0.4f;
    case 23: case 45: return -0.4f;
    default: return 0;
    }
}

Path PathOf(uint8_t piece) {
    Path p;
    float x = 32, y = 16, h = 0;
    switch (piece) {
    case 16: case 22: case 34: case 35: {  // seven-tile curves, level or climbing 64
        float rise = piece >= 34 ? 64 : 0;
        Arc(p, x, y, h, 80, Pi / 2, piece == 35 ? -1.0f : 1.0f, 0, rise, piece == 22 ? 0.4f : 0);
        return p;
    }
    case 42: case 44: case 46: case 47: {
        float rise = piece >= 46 ? 32 : 0;
        Arc(p, x, y, h, 48, Pi / 2, piece == 47 ? -1.0f : 1.0f, 0, rise, piece == 44 ? 0.4f : 0);
        return p;
    }
    case 95: case 96:
        Arc(p, x, y, h, 16, Pi / 2, piece == 96 ? -1.0f : 1.0f, 0, 64, 0);
        return p;
    case 50: case 51:  // a quarter turn on one tile
        Arc(p, x, y, h, 16, Pi / 2, piece == 51 ? -1.0f : 1.0f, 0, 0, 0);
        return p;
    // The vertical track stands near the edge it was entered by, so that the
    // piece leading up to it (whose one image is drawn from the tile before)
    // still shows it; each vertical image overlaps the pieces below and above.
    case 126:
        Line(p, 28, 16, -32, 28, 16, 64);
        return p;
    case 128: {  // from the steep slope up into the vertical at the next tile's edge
        const PathPoint c[4] = {{32, 16, 0, 0}, {18, 16, 28, 0}, {-4, 16, 30, 0}, {-4, 16, 56, 0}};
        Curve(p, c);
        return p;
    }
    case 130:  // out of the vertical onto the steep slope
        Line(p, 28, 16, 0, 0, 16, 40);
        return p;
    case 124: {  // the reverse whoa belly's rise: level, then curving up into the vertical
        const PathPoint c[4] = {{32, 16, 0, 0}, {-64, 16, 0, 0}, {-159, 16, 20, 0}, {-159, 16, 112, 0}};
        Curve(p, c, 600);
        Line(p, -159, 16, 112, -159, 16, 240);
        return p;
    }
    case 125:  // up the side of its tower
        Line(p, 1, 16, 0, 1, 16, 80);
        return p;
    case 38: case 39:
        for (int i = 0; i <= 256; i++) {
            float f = static_cast<float>(i) / 256;
            p.push_back({32 - 96 * f, 16 + (piece == 38 ? -32 : 32) * Ease(f), 0, 0});
        }
        return p;
    case 87: case 88:
        Arc(p, x, y, h, 48, Pi, piece == 87 ? 1.0f : -1.0f, 0, 16, piece == 87 ? 0.4f : -0.4f);
        return p;
    case 102: case 103: case 106: case 107: {  // quarter helices: a curve climbing 16
        bool left = piece == 102 || piece == 106;
        Arc(p, x, y, h, 80, Pi / 2, left ? 1.0f : -1.0f, 0, 16, left ? 0.4f : -0.4f);
        return p;
    }
    case 52: case 53:  // a whole roll along three tiles
        Line(p, 32, 16, 0, -64, 16, 0, 0, piece == 52 ? 2 * Pi : -2 * Pi);
        return p;
    case 91: case 92:
        Arc(p, x, y, h, 80, Pi, piece == 91 ? 1.0f : -1.0f, 0, 16, piece == 91 ? 0.4f : -0.4f);
        return p;
    case 58: case 59: {
        // Turns a quarter while the track rolls over round a line beside
        // it: up and across by the roll's radius, and upside down at the end.
        float sign = piece == 58 ? 1.0f : -1.0f, radius = 14;
        Arc(p, x, y, h, 48, Pi / 2, sign, 0, 4, 0);
        Path rolled = p;
        for (size_t i = 0; i < p.size(); i++) {
            float f = static_cast<float>(i) / static_cast<float>(p.size() - 1), roll = sign * Pi * f;
            size_t j = i + 1 < p.size() ? i + 1 : i, k = i + 1 < p.size() ? i : i - 1;
            float tx = p[j].x - p[k].x, ty = p[j].y - p[k].y, len = std::hypot(tx, ty);
            float latX = len > 0 ? -ty / len : 0, latY = len > 0 ? tx / len : 0;
            rolled[i].x -= latX * radius * std::sin(roll);
            rolled[i].y -= latY * radius * std::sin(roll);
            rolled[i].z += radius * (1 - std::cos(roll));
            rolled[i].roll = roll;
        }
        return rolled;
    }
    case 56: case 40: case 41: {
        // Up a lane, round the far side, over the top heading back; a whole
        // loop goes on down the other lane to where it began.
        float ahead = piece == 56 ? -16 : -48, rx = 32, rz = 56, lane = 16;
        Line(p, 32, lane, 0, ahead, lane, 16, 0, 0, true);
        int n = 400;
        for (int i = 1; i <= n; i++) {
            float a = Pi * static_cast<float>(i) / static_cast<float>(n);
            p.push_back({ahead - rx * std::sin(a), lane, 16 + rz - rz * std::cos(a), a});
        }
        float top = 16 + 2 * rz;
        if (piece == 56) {
            Line(p, ahead, lane, top, 0, lane, top, Pi, Pi);
            return p;
        }
        float other = piece == 40 ? -16 : 48;
        Line(p, ahead, lane, top, ahead, other, top, Pi, Pi);
        for (size_t i = p.size(); i-- > 0;) {
            PathPoint q = p[i];
            if (q.y != lane) continue;
            q.y = other;
            p.push_back(q);
        }
        return p;
    }
    default: break;
    }
    if (piece >= 133 && piece <= 140) {
        bool banked = piece >= 137;
        bool leftTurn = piece == 133 || piece == 137;
        float roll = banked ? (leftTurn ? 0.4f : -0.4f) : 0;
        TurnToDiagonal(p, leftTurn ? 1.0f : -1.0f, roll);
        return p;
    }
    if (piece >= 141) {
        static const float Rises[] = {0, 16, 64, 8, 40, 40, 8};
        float rise = piece <= 147 ? Rises[piece - 141] : piece <= 153 ? Rises[piece - 148] : piece <= 157 ? 48 : 0;
        bool down = (piece >= 148 && piece <= 153) || piece == 156 || piece == 157;
        if (piece >= 162 && piece <= 169) rise = 8;
        float z0 = down ? rise : 0, z1 = down ? 0 : rise;
        Line(p, 32, 0, z0, -32, 64, z1, 0, 0, true);
        float bank = piece == 170 ? 0.4f : piece == 171 ? -0.4f : 0;
        for (PathPoint& q : p) q.roll = bank;
        return p;
    }
    float rise = Rise(piece);
    Line(p, 32, 16, 0, 0, 16, rise, 0, 0, piece != 4 && piece != 5);
    for (size_t i = 0; i < p.size(); i++) p[i].roll = BankOf(piece, static_cast<float>(i) / static_cast<float>(p.size()));
    return p;
}

struct Placement {
    float a, b, z;  // the image's anchor in the tile's frame
};

// Draws the part of the path that lies on tile t of the piece (the whole
// path on a diagonal's one image tile), turned to r, as rails or a spine.
// Only tiles that carry images (bit k of `carriers`) take a share.
void PathDraw(const Path& path, uint8_t piece, uint8_t r, uint8_t t, bool whole, const Placement& at, int style,
              uint16_t carriers, const CoasterTrackLook& look) {
    const TrackBlock* mine = TrackBlockGet(piece, t);
    if (mine == nullptr) return;
    // A point belongs to the carrying tile it lies on; a point on a tile
    // that shows no image goes to the nearest carrying tile in whose screen
    // columns it still shows (a tile's images are drawn only in the columns
    // of its own diamond), so that the path passes on unbroken. Of stacked
    // tiles, the one at its height.
    auto owner = [&](const PathPoint& q) {
        const TrackBlock* best = nullptr;
        float bestDistance = 0;
        for (uint8_t k = 0; k < 16; k++) {
            const TrackBlock* b = TrackBlockGet(piece, k);
            if (b == nullptr) break;
            if (!(carriers & (1u << k))) continue;
            float dx = q.x < b->x ? b->x - q.x : q.x >= b->x + 32 ? q.x - (b->x + 31.99f) : 0;
            float dy = q.y < b->y ? b->y - q.y : q.y >= b->y + 32 ? q.y - (b->y + 31.99f) : 0;
            float distance = dx * dx + dy * dy;
            if (distance > 0) {
                float fa = q.x - b->x - 16, fb = q.y - b->y - 16;
                for (uint8_t turn = 0; turn < (r & 3); turn++) {
                    float tmp = fa;
                    fa = fb;
                    fb = -tmp;
                }
                if (std::fabs(fb - fa) > 30) distance += 100000;  // outside the tile's columns
            }
            if (best != nullptr && distance > bestDistance + 0.01f) continue;
            if (best == nullptr || distance < bestDistance - 0.01f || (b->z <= q.z + 8 && b->z > best->z) ||
                (best->z > q.z + 8 && b->z < best->z)) {
                best = b;
                bestDistance = distance;
            }
        }
        return best;
    };
    // A deck is drawn in two passes, its ties and then its rails, each
    // pixel showing the highest point drawn on it (the nearest, in this view),
    // its ties spaced by the length along the path. A lift image's chain is
    // a last pass over the whole track, so no later point of it covers it.
    const bool deck = look.form == CoasterFormDeck;
    const int trackPasses = deck ? 2 : 1;
    if (deck) std::fill(gDepth.begin(), gDepth.end(), -1e9f);
    float along = 0;
    std::vector<float> travelled(path.size(), 0);
    for (size_t i = 1; i < path.size(); i++) {
        along += std::hypot(std::hypot(path[i].x - path[i - 1].x, path[i].y - path[i - 1].y), path[i].z - path[i - 1].z);
        travelled[i] = along;
    }
    for (int pass = 0; pass < trackPasses + (style == 2 ? 1 : 0); pass++) {
        float lastLatX = 0, lastLatY = 1;
        for (size_t i = 0; i + 1 < path.size(); i++) {
            const PathPoint& q = path[i];
            if (!whole && owner(q) != mine) continue;
            const PathPoint& n = path[i + 1];
            float tx = n.x - q.x, ty = n.y - q.y;
            float len = std::hypot(tx, ty);
            if (len > 0.05f) {
                lastLatX = -ty / len;
                lastLatY = tx / len;
            }
            // The rails' sideways step, rolled about the track's line.
            float roll = gHanging ? q.roll + Pi : q.roll;
            float c = std::cos(roll), s = std::sin(roll);
            auto put = [&](float lateral, float up, uint8_t colour) {
                float x = q.x + lastLatX * lateral * c, y = q.y + lastLatY * lateral * c;
                float z = q.z + gRailLift + 4 + lateral * s + up * c;
                float lx = x - mine->x - 16, ly = y - mine->y - 16;
                for (uint8_t k = 0; k < (r & 3); k++) {
                    float tmp = lx;
                    lx = ly;
                    ly = -tmp;
                }
                const float pa = lx + 16 - at.a, pb = ly + 16 - at.b, pz = z - mine->z - at.z;
                if (deck && pass < trackPasses) {
                    const int px = static_cast<int>(std::floor(pb - pa)) + gCanvas.ox;
                    const int py = static_cast<int>(std::floor((pa + pb) / 2 - pz)) + gCanvas.oy;
                    if (px < 0 || py < 0 || px >= gCanvas.w || py >= gCanvas.h) return;
                    float& depth = gDepth[static_cast<size_t>(py) * static_cast<size_t>(gCanvas.w) + static_cast<size_t>(px)];
                    if (pz < depth) return;
                    depth = pz;
                }
                gCanvas.Plot(pa, pb, pz, colour);
            };
            // Which way the positive side faces: the near side looks at the viewer.
            float sideA = lastLatX * c, sideB = lastLatY * c;
            for (uint8_t k = 0; k < (r & 3); k++) {
                float tmp = sideA;
                sideA = sideB;
                sideB = -tmp;
            }
            const float nearSign = sideA + sideB > 0 ? 1.0f : -1.0f;
            if (pass == trackPasses) {
                // Over the rails, the beam or the road; in a trough up its
                // far side, which its near wall never hides.
                const float middle = look.form == CoasterFormTrough ? -nearSign * 5 : 0;
                for (float l = -DatagenChainHalfWidth; l <= DatagenChainHalfWidth; l += 0.5f) {
                    const float at = middle + l;
                    const float up = look.form == CoasterFormTrough ? at * at / 8 - 2.5f
                                     : look.form == CoasterFormRoad ? -0.5f
                                                                    : 0.5f;
                    if (const uint8_t c = DatagenChainShade(travelled[i], l)) put(at, up, c);
                }
                continue;
            }
            const bool tie = i % look.tieEvery == 0;
            // One-colour images keep to the first remap range and fixed colours.
            auto second = [&](int shade) { return look.oneColour ? DatagenShade(2, shade) : RemapSecond(shade); };
            switch (look.form) {
            case CoasterFormBeam:
                if (style == 1) {
                    put(0, -5, second(3));
                    break;
                }
                for (float l = -1.5f; l <= 1.5f; l += 0.5f) {
                    put(l, 0, RemapFirst(9));
                    put(l, -3, RemapFirst(5));
                }
                for (float d = -2.5f; d < 0; d += 0.5f) put(nearSign * 1.5f, d, RemapFirst(7));
                if (tie)
                    for (float l = -look.tieHalfWidth; l <= look.tieHalfWidth; l += 0.5f) put(l, -3.5f, second(6));
                break;
            case CoasterFormTrough:
                // The half pipe: its floor and far wall, or (the second image)
                // the wall on the near side.
                for (float l = -8; l <= 8; l += 0.5f) {
                    const bool nearWall = l * nearSign > 3;
                    if ((style == 1) != nearWall) continue;
                    const float up = l * l / 8 - 3;
                    const bool rim = l <= -7.5f || l >= 7.5f;
                    put(l, up, rim ? second(8) : RemapFirst(5 + static_cast<int>((8 - std::fabs(l)) / 2)));
                    if (rim) put(l, up - 0.5f, second(6));
                }
                break;
            case CoasterFormRoad:
                if (style == 1) {
                    put(0, -3, DatagenShade(0, 4));
                    break;
                }
                for (float l = -7; l <= 7; l += 0.5f) put(l, -1, DatagenShade(0, tie ? 5 : 6));
                put(-7.5f, -0.5f, RemapFirst(8));
                put(7.5f, -0.5f, RemapFirst(8));
                put(0, -0.5f, RemapFirst(5));
                break;
            case CoasterFormDeck: {
                // Ties across the whole width with their ends' faces on the
                // near side; over them two rails (a tile's second image: the
                // rails again).
                const bool onTie = std::fmod(travelled[i], static_cast<float>(look.tieEvery)) < look.tieEvery / 2.0f;
                if (pass == 0) {
                    if (!onTie || style == 1) break;
                    for (float l = -look.tieHalfWidth; l <= look.tieHalfWidth; l += 0.5f) put(l, 0, second(6));
                    for (int d = 1; d <= look.tieDepth * 2; d++)
                        put(nearSign * look.tieHalfWidth, -0.5f * static_cast<float>(d), second(3));
                    break;
                }
                for (float l = -look.railGap - 0.75f; l <= -look.railGap + 0.75f; l += 0.5f) put(l, 0.25f, RemapFirst(9));
                for (float l = look.railGap - 0.75f; l <= look.railGap + 0.75f; l += 0.5f) put(l, 0.25f, RemapFirst(9));
                break;
            }
            default:
                if (style == 1) {  // the spine
                    put(0, -3, second(3));
                    put(0, -2, second(4));
                    break;
                }
                put(-look.railGap, 0, RemapFirst(9));
                put(look.railGap, 0, RemapFirst(7));
                if (tie)
                    for (float l = -look.tieHalfWidth; l <= look.tieHalfWidth; l += 0.5f)
                        for (int d = 1; d <= look.tieDepth; d++) put(l, static_cast<float>(-d), second(7 - d));
                break;
            }
        }
    }
}

void SolidDraw(const TrackPaintStep& s, uint8_t shade) {
    float top = s.height > 0 ? s.height : 1;
    for (float u = 0; u < s.lengthA; u += 0.5f)
        for (float v = 0; v < s.lengthB; v += 0.5f) {
            gCanvas.Plot(u, v, top, shade);
            if (u + 0.5f >= s.lengthA || v + 0.5f >= s.lengthB)
                for (float z = 0; z < top; z += 0.5f) gCanvas.Plot(u, v, z, static_cast<uint8_t>(shade - 2));
        }
}

// A structure under track or a tower: corner posts from its box's foot to its
// top, a ring every 16 units and braces across the two faces in view.
void LatticeDraw(const TrackPaintStep& s) {
    float a0 = 0, b0 = 0, z0 = 0;
    if (s.op != TrackPaintOpAddParent) {
        a0 = static_cast<float>(s.boxA - s.a);
        b0 = static_cast<float>(s.boxB - s.b);
        z0 = static_cast<float>(s.boxZ - s.z);
    }
    const float a1 = a0 + s.lengthA - 1, b1 = b0 + s.lengthB - 1, z1 = z0 + (s.height > 1 ? s.height : 1);
    for (float z = z0; z <= z1; z += 0.5f) {
        gCanvas.Plot(a0, b1, z, RemapFirst(7));
        gCanvas.Plot(a1, b0, z, RemapFirst(6));
        gCanvas.Plot(a1, b1, z, RemapFirst(8));
        gCanvas.Plot(a0, b0, z, RemapFirst(5));
    }
    for (float z = z1; z >= z0; z -= 16) {
        for (float a = a0; a <= a1; a += 0.5f) gCanvas.Plot(a, b1, z, RemapFirst(9));
        for (float b = b0; b <= b1; b += 0.5f) gCanvas.Plot(a1, b, z, RemapFirst(8));
    }
    for (float f = 0; f <= 1; f += 0.01f) {
        const float z = z0 + (z1 - z0) * f;
        gCanvas.Plot(a0 + (a1 - a0) * std::fmod(f * 4, 1.0f), b1, z, RemapFirst(6));
        gCanvas.Plot(a1, b0 + (b1 - b0) * std::fmod(f * 4, 1.0f), z, RemapFirst(5));
    }
}

bool IsTrackKind(uint8_t kind) { return kind == TrackPaintImageTrack || kind == TrackPaintImageTrackOneColour; }

bool CarriesImage(const TrackPaintRoutine& routine) {
    for (uint8_t i = 0; i < routine.count; i++)
        if (routine.steps[i].op <= TrackPaintOpAddChild && IsTrackKind(routine.steps[i].imageKind)) return true;
    return false;
}

void TileDraw(ImageSet& set, const Path& path, uint8_t piece, uint8_t r, uint8_t t, const TrackPaintRoutine& routine,
              bool diagonal, uint16_t carriers, const CoasterTrackLook& look) {
    bool primaryDone = false;
    for (uint8_t i = 0; i < routine.count; i++) {
        const TrackPaintStep& s = routine.steps[i];
        if (s.op != TrackPaintOpAddParent && s.op != TrackPaintOpAddWithBox && s.op != TrackPaintOpAddChild) continue;
        if (s.imageKind == TrackPaintImageSupport) {
            // Platforms, edges and roofs not drawn yet are solid slabs, any
            // other structure a lattice.
            // The platform without its fence too.
            const uint32_t variants[2] = {s.image, s.image + static_cast<uint32_t>(s.amount)};
            for (int v = 0; v < (s.test == TrackPaintTestEntranceBeside ? 2 : 1); v++) {
                uint32_t image = variants[v] & 0xFFFF;
                if (image >= ImageCount || gDrawn[image] || !ImageSetIsPlaceholder(set, image)) continue;
                gDrawn[image] = true;
                gCanvas.Clear();
                if (image >= ImageCoasterPlatformFirst && image <= ImageCoasterPlatformLast)
                    SolidDraw(s, RemapFirst(8));
                else
                    LatticeDraw(s);
                gCanvas.EmitIfDrawn(set, image);
            }
            continue;
        }
        uint32_t variants[2] = {s.image, s.image + static_cast<uint32_t>(s.amount)};
        int count = s.test == TrackPaintTestLift || s.test == TrackPaintTestFlash ? 2 : 1;
        for (int v = 0; v < count; v++) {
            uint32_t image = variants[v] & 0xFFFF;
            // Images another drawer has made stay as they are.
            if (image >= ImageCount || gDrawn[image] || !ImageSetIsPlaceholder(set, image)) continue;
            gCanvas.Clear();
            if (s.imageKind == TrackPaintImageFixed) {
                SolidDraw(s, static_cast<uint8_t>(v ? 0x0F : s.lengthA > 2 ? 0x0C : 0x0B));
            } else {
                Placement at{static_cast<float>(s.a), static_cast<float>(s.b), static_cast<float>(s.z)};
                int style = primaryDone && s.op != TrackPaintOpAddParent ? 1 : v ? 2 : 0;
                if (s.op == TrackPaintOpAddChild || (s.op == TrackPaintOpAddWithBox && s.lengthA <= 3 && s.lengthB <= 3))
                    style = primaryDone ? 1 : style;
                PathDraw(path, piece, r, t, diagonal, at, style, carriers, look);
            }
            // An image shared by several tiles is drawn from the first that
            // shows some of the path.
            gDrawn[image] = gCanvas.EmitIfDrawn(set, image);
        }
        // A floor drawn first leaves the track its primary; a hanging station
        // lays its floor before its track.
        if (gHanging ? IsTrackKind(s.imageKind) : s.imageKind != TrackPaintImageFixed) primaryDone = true;
    }
}

void TableDraw(ImageSet& set, const TrackPaintElementTable& table, const CoasterTrackLook& look) {
    for (int p = 0; p < table.count; p++) {
        const TrackPaintDirectionTable* d = table.pieces[p];
        if (d == nullptr) continue;
        Path path = PathOf(static_cast<uint8_t>(p));
        // A diagonal's and a vertical piece's one image shows its whole path.
        bool diagonal = p >= 141 || (p >= 126 && p <= 131);
        for (uint8_t r = 0; r < 4; r++) {
            const TrackPaintRoutine& routine = d->directions[r];
            if (routine.tileCount == 0) {
                TileDraw(set, path, static_cast<uint8_t>(p), r, 0, routine, true, 1, look);
                continue;
            }
            uint16_t carriers = 0;
            for (uint8_t t = 0; t < routine.tileCount; t++)
                if (routine.tiles[t] && CarriesImage(*routine.tiles[t])) carriers = static_cast<uint16_t>(carriers | (1u << t));
            for (uint8_t t = 0; t < routine.tileCount; t++)
                if (routine.tiles[t])
                    TileDraw(set, path, static_cast<uint8_t>(p), r, t, *routine.tiles[t], diagonal, carriers, look);
        }
    }
}

}  // namespace

void DatagenSteelCoasterImagesSet(ImageSet& set) {
    TrackPaintTablesBuild();
    std::memset(gDrawn, 0, sizeof gDrawn);
    const CoasterTrackLook steel{8, 5, 1};
    TableDraw(set, SteelCoasterPaintTable, steel);
    TableDraw(set, SteelCorkscrewCoasterPaintTable, steel);
    TableDraw(set, StandUpCoasterPaintTable, steel);
    TableDraw(set, SteelMiniCoasterPaintTable, steel);
}

void DatagenCoasterTrackDraw(ImageSet& set, const TrackPaintElementTable& table, const CoasterTrackLook& look) {
    TrackPaintTablesBuild();
    gRailLift = look.railLift;
    gHanging = look.hanging;
    TableDraw(set, table, look);
    gRailLift = 0;
    gHanging = false;
}
