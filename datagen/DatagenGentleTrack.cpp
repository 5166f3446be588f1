// The water, transport and kart rides' track images, drawn from the steps
// that add them and from each piece's path: a water slide's trough of water
// (a closed tube when enclosed), a log flume's channel, the river rapids'
// wide channel with moving foam, a kart track with kerbs and start lights,
// a monorail's beam, the railroad's rails on sleepers over a wooden deck.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>
#include "datagen/DatagenCanvas.h"
#include "datagen/DatagenChain.h"
#include "render/ImageIds.h"
#include "rides/TrackGeometry.h"
#include "rides/TrackPieceData.h"
#include "trackdraw/TrackPaintBlocks.h"
#include "trackdraw/TrackPaintRows.h"

namespace {

constexpr float Pi = 3.14159265f;

// Every drawing routine in this file shares this one canvas. Each image clears it first, plots
// into it, then emits it.
DatagenCanvas gCanvas(256, 320, 128, 240);
// One flag per 16-bit image id, and every id is masked with 0xFFFF before it indexes this array. A
// flag is set only from EmitIfDrawn's result, so an image that plotted nothing can still be tried
// by a later step or table.
bool gDrawn[0x10000];

// Clamps the shade into 0..11 before offsetting, so Track(14) equals Track(11) and Track(-2)
// equals Track(0).
uint8_t Track(int shade) { return static_cast<uint8_t>(0xF3 + (shade < 0 ? 0 : shade > 11 ? 11 : shade)); }
uint8_t Water(int shade) { return DatagenShade(7, shade); }
uint8_t Foam() { return DatagenShade(0, 11); }
uint8_t Wood(int shade) { return DatagenShade(2, shade); }
uint8_t Steel(int shade) { return DatagenShade(0, shade); }

// Selects the cross-section PathDraw plots. Tube is never passed in by the callers; LookOf picks
// it for the enclosed pieces of a trough table.
enum class Look : uint8_t { Trough, Tube, Channel, Rapids, Karts, Beam, Rails, Cable };

// A point of a piece's path in direction 0 (origin tile [0, 32) on both
// axes, entering at x 32 heading -x).
struct PathPoint {
    // x and y are in the same units as the 32-wide tiles, and z is height above the piece's start.
    float x, y, z;
};
using Path = std::vector<PathPoint>;

// Smoothstep: 0 gives 0, 0.5 gives 0.5, 1 gives 1, and the slope is zero at both ends. Eased
// slopes therefore begin and end level.
float Ease(float f) { return f * f * (3 - 2 * f); }

void Line(Path& p, float x0, float y0, float z0, float x1, float y1, float z1, bool ease) {
    // Takes two samples per unit of horizontal length plus one, and both ends are included. For
    // example, x 32 to 0 at y 16 gives n 65, so 66 points about 0.49 apart. A purely vertical line
    // gets n 1.
    int n = static_cast<int>(std::hypot(x1 - x0, y1 - y0) * 2) + 1;
    for (int i = 0; i <= n; i++) {
        // Only z is eased; x and y always move linearly.
        float f = static_cast<float>(i) / static_cast<float>(n), e = ease ? Ease(f) : f;
        p.push_back({x0 + (x1 - x0) * f, y0 + (y1 - y0) * f, z0 + (z1 - z0) * e});
    }
}

// A turn of radius r through angle a, left (sign +1, towards -y) or right.
void Arc(Path& p, float& x, float& y, float& heading, float radius, float angle, float sign, float z0, float z1) {
    // The centre lies one radius to the side of travel. Travel is (-cos h, -sin h), so at heading
    // 0 (moving -x) with sign +1 the centre is at (x, y - r).
    float cx = x + sign * radius * std::sin(heading), cy = y - sign * radius * std::cos(heading);
    // Two samples per unit of arc length, so a radius-16 quarter turn gives n 51.
    int n = static_cast<int>(radius * angle * 2) + 1;
    for (int i = 0; i <= n; i++) {
        float f = static_cast<float>(i) / static_cast<float>(n), h = heading + sign * angle * f;
        // At f 0 this gives (cx, cy + sign*r) rotated back, which is exactly the start point, so
        // the arc joins what came before.
        p.push_back({cx - sign * radius * std::sin(h), cy + sign * radius * std::cos(h), z0 + (z1 - z0) * f});
    }
    // Leaves x, y and heading at the arc's end so that a following segment, as for pieces 133-136,
    // continues from there.
    heading += sign * angle;
    x = cx - sign * radius * std::sin(heading);
    y = cy + sign * radius * std::cos(heading);
}

// The open piece an enclosed one follows.
uint8_t OpenTwin(uint8_t piece) {
    static const uint8_t Twins[19] = {0, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 38, 39, 42, 43};
    // Only pieces 68 to 86, the table's 19 entries, are remapped; any other piece is returned
    // unchanged.
    return piece >= 68 && piece <= 86 ? Twins[piece - 68] : piece;
}

Path PathOf(uint8_t piece) {
    Path p;
    // Every path starts in direction 0 at the middle of the entry edge (x 32, y 16) with heading
    // 0, travelling -x.
    float x = 32, y = 16, h = 0;
    // Enclosed pieces take their twin's geometry. LookOf still sees the unmapped number, which is
    // how they become tubes.
    piece = OpenTwin(piece);
    switch (piece) {
        // Flat quarter turns. Sign +1 bends toward -y, and the radii are 80, 48 and 16.
        case 16: Arc(p, x, y, h, 80, Pi / 2, 1, 0, 0); return p;
        case 42: Arc(p, x, y, h, 48, Pi / 2, 1, 0, 0); return p;
        case 43: Arc(p, x, y, h, 48, Pi / 2, -1, 0, 0); return p;
        case 50: Arc(p, x, y, h, 16, Pi / 2, 1, 0, 0); return p;
        case 51: Arc(p, x, y, h, 16, Pi / 2, -1, 0, 0); return p;
        case 38:
        case 39:
            // A sideways shift over three tiles: 257 points along 96 units of x, eased 32 units
            // toward -y for 38 or +y for 39.
            for (int i = 0; i <= 256; i++) {
                float f = static_cast<float>(i) / 256;
                p.push_back({32 - 96 * f, 16 + (piece == 38 ? -32 : 32) * Ease(f), 0});
            }
            return p;
        default: break;
    }
    if (piece >= 133 && piece <= 136) {
        // An arc of 45 degrees, then on along the diagonal, easing across
        // onto its line (through the middle of the end tile, where the
        // diagonal piece beyond begins) by that middle: the arc alone ends
        // beside that line. (Only points on tiles that draw the piece show.)
        const float sign = piece == 133 || piece == 136 ? 1.0f : -1.0f;
        const TrackGeometry& g = TrackElementGeometryTable[sign > 0 ? 133 : 134];
        // The geometry's end is offset by 16 on both axes to reach the middle of the end tile,
        // which is where the eased run must finish.
        const float endX = g.endX + 16.0f, endY = g.endY + 16.0f;
        Arc(p, x, y, h, 64, Pi / 4, sign, 0, 0);
        // (dx, dy) is the travel direction after the 45-degree arc and (nx, ny) its perpendicular.
        // along is the distance still to go ahead, and across is how far the end line lies
        // sideways.
        const float dx = -std::cos(h), dy = -std::sin(h), nx = dy, ny = -dx;
        const float along = (endX - x) * dx + (endY - y) * dy, across = (endX - x) * nx + (endY - y) * ny;
        const int n = static_cast<int>(along * 2) + 1;
        // Starts at i = 1 so the arc's last point is not repeated. The sideways part is eased, so
        // the path leaves the arc and meets the line without a kink.
        for (int i = 1; i <= n; i++) {
            const float f = static_cast<float>(i) / static_cast<float>(n), e = Ease(f);
            p.push_back({x + dx * along * f + nx * across * e, y + dy * along * f + ny * across * e, 0});
        }
        return p;
    }
    // Pieces 141 to 147 climb by Rises[piece - 141] and pieces 148 to 153 descend by the same
    // table. Pieces from 154 on are flat. For example, 150 runs from z 64 down to 0, eased, from
    // (32, 0) to (-32, 64).
    if (piece >= 141) {
        static const float Rises[7] = {0, 16, 64, 8, 40, 40, 8};
        bool down = piece >= 148 && piece <= 153;
        float rise = piece <= 147 ? Rises[piece - 141] : piece <= 153 ? Rises[piece - 148] : 0;
        Line(p, 32, 0, down ? rise : 0, -32, 64, down ? 0 : rise, true);
        return p;
    }
    // Any other piece is a one-tile straight from x 32 to 0 at y 16, with its start and end
    // heights chosen below.
    float z0 = 0, z1 = 0;
    switch (piece) {
        case 4: z1 = 16; break;
        case 5: z1 = 64; break;
        case 6:
        case 9: z1 = 8; break;
        case 7:
        case 8: z1 = 40; break;
        case 10: z0 = 16; break;
        case 12:
        case 15: z0 = 8; break;
        default: break;
    }
    // Pieces 4 and 10 change height linearly and every other straight is eased. For example, piece
    // 5 climbs 64 with level ends, and piece 10 drops 16 at a constant slope.
    Line(p, 32, 16, z0, 0, 16, z1, piece != 4 && piece != 10);
    return p;
}

// What one image step shows of the track.
enum class Part : uint8_t { Whole, NearWall, FallingWater, FarCurtain, NearCurtain, Whirl, Post };

// The step's offset. It is subtracted from every plotted point so each image is placed relative to
// its step's origin.
struct Anchor {
    float a, b, z;
};

// Plots the cross-section of the track at every path point on tile t, and
// on a lift image the chain along its middle, over all of it.
void PathDraw(const Path& path, uint8_t piece, uint8_t r, uint8_t t, bool whole, uint16_t carriers, Anchor at,
              Look look, Part part, int frame, bool chain = false) {
    // Tile t must have a block, or the image stays empty and EmitIfDrawn leaves it undrawn.
    const TrackBlock* mine = TrackBlockGet(piece, t);
    if (mine == nullptr) return;
    // Returns the first carrying block, in index order, whose 32 by 32 square holds the point. It
    // stops at the first missing block and returns null if none matches. Each point therefore
    // belongs to at most one carrying tile.
    auto owner = [&](const PathPoint& q) {
        for (uint8_t k = 0; k < 16; k++) {
            const TrackBlock* b = TrackBlockGet(piece, k);
            if (b == nullptr) break;
            if ((carriers & (1u << k)) && q.x >= b->x && q.x < b->x + 32 && q.y >= b->y && q.y < b->y + 32) return b;
        }
        return static_cast<const TrackBlock*>(nullptr);
    };
    // Layers back to front: the shell, then what lies in it, then the far
    // wall; the chain last.
    constexpr int ChainLayer = 3;
    // Three layers are plotted normally and a fourth only when the chain is wanted, so later
    // layers land over earlier ones.
    for (int layer = 0; layer < (chain ? ChainLayer + 1 : ChainLayer); layer++) {
        // The lateral direction restarts at (0, 1) for each layer and is kept through segments
        // shorter than 0.05. run is the horizontal distance so far, and stripes, water, foam and
        // the chain are all keyed to it.
        float latX = 0, latY = 1, run = 0;
        // The last point only serves as the end of the final segment and is never plotted itself.
        for (size_t i = 0; i + 1 < path.size(); i++) {
            const PathPoint& q = path[i];
            const PathPoint& n = path[i + 1];
            float tx = n.x - q.x, ty = n.y - q.y, len = std::hypot(tx, ty);
            if (len > 0.05f) {
                latX = -ty / len;
                latY = tx / len;
            }
            // run grows before the ownership check, so patterns stay continuous from one tile's
            // image to the next.
            run += len;
            // When whole is set (diagonals, tileless routines, the chairlift), every point is
            // drawn whatever tile owns it.
            if (!whole && owner(q) != mine) continue;
            auto frameOf = [&](float lateral, float up, float out[3]) {
                // Moves the point into the tile's frame centred on the tile's middle, then turns
                // it a quarter per direction step: (lx, ly) becomes (ly, -lx). For example, (10,
                // 0) with r 1 becomes (0, -10). It is then shifted back by 16 and by the anchor.
                float lx = q.x + latX * lateral - mine->x - 16, ly = q.y + latY * lateral - mine->y - 16;
                for (uint8_t k = 0; k < (r & 3); k++) {
                    float tmp = lx;
                    lx = ly;
                    ly = -tmp;
                }
                out[0] = lx + 16 - at.a;
                out[1] = ly + 16 - at.b;
                // Height is measured from the block's z and then from the step's own z.
                out[2] = q.z + up - mine->z - at.z;
            };
            // The side of the track nearer the view: lateral +1 or -1.
            float left[3], right[3];
            frameOf(1, 0, left);
            frameOf(-1, 0, right);
            // The side whose rotated a + b is larger counts as nearer the view. The NearWall part
            // draws walls on that side, and Whole draws the far side.
            float nearSide = left[0] + left[1] > right[0] + right[1] ? 1.0f : -1.0f;
            auto put = [&](float lateral, float up, uint8_t colour) {
                float f[3];
                frameOf(lateral, up, f);
                gCanvas.Plot(f[0], f[1], f[2], colour);
            };
            if (layer == ChainLayer) {
                // On the water of a trough's far half, which its near wall
                // never hides; elsewhere over the middle of the track.
                const float middle = look == Look::Trough ? -nearSide * 2.5f : 0;
                for (float l = -DatagenChainHalfWidth; l <= DatagenChainHalfWidth; l += 0.5f) {
                    const float at = middle + l;
                    // In a trough the chain follows the floor, which rises by |l| - 4 beyond 4,
                    // plus 1.5. At l 6 that gives a height of 3.5. On rails it sits at 2.5,
                    // otherwise at 0.5.
                    const float up = look == Look::Trough ? std::max(0.0f, std::fabs(at) - 4) + 1.5f
                                     : look == Look::Rails ? 2.5f
                                                           : 0.5f;
                    // A zero shade means no chain pixel at this spot, so nothing is plotted.
                    if (const uint8_t c = DatagenChainShade(run, l)) put(at, up, c);
                }
                continue;
            }
            // Alternates 0 and 1 every 4 units of run.
            int stripe = static_cast<int>(run / 4) & 1;
            switch (look) {
                case Look::Trough:
                case Look::Tube: {
                    // Both looks are 7 wide. Tube walls rise to 14, where the closed roof is
                    // drawn.
                    float width = 7, wall = look == Look::Tube ? 14 : 7;
                    // The floor curves up past |l| 4; at l 7 it reaches 3, which is where the
                    // walls start.
                    if (part == Part::Whole) {
                        if (layer == 0)
                            for (float l = -width; l <= width; l += 0.5f)
                                put(l, std::fabs(l) > 4 ? (std::fabs(l) - 4) : 0, Track(5));
                        // Water fills the open trough's middle. Where (run + 2l) is a multiple of
                        // 8 it takes the lighter shade 11.
                        if (layer == 1 && look == Look::Trough)
                            for (float l = -4; l <= 4; l += 0.5f)
                                put(l, 1, Water((static_cast<int>(run + l * 2) & 7) == 0 ? 11 : 8));
                        // Whole carries only the far wall. For a tube it also carries the roof,
                        // striped along run.
                        if (layer == 2) {
                            for (float u = 3; u <= wall; u += 0.5f) put(-nearSide * width, u, Track(7));
                            if (look == Look::Tube)
                                for (float l = -width; l <= width; l += 0.5f) put(l, wall, Track(8 - stripe));
                        }
                    } else if (part == Part::NearWall && layer == 0) {
                        // The near wall is drawn in its own image, with a lighter top pixel as a
                        // lip.
                        for (float u = 3; u <= wall; u += 0.5f)
                            put(nearSide * width, u, Track(look == Look::Tube ? 9 : 10));
                        put(nearSide * width, wall + 0.5f, Track(11));
                    }
                    break;
                }
                case Look::Channel:
                    if (part == Part::Whole) {
                        if (layer == 0)
                            for (float l = -8; l <= 8; l += 0.5f) put(l, 0, Track(3));
                        if (layer == 1)
                            for (float l = -7; l <= 7; l += 0.5f)
                                put(l, 3, Water((static_cast<int>(run + l) & 7) == 0 ? 10 : 8));
                        if (layer == 2)
                            for (float u = 0; u <= 9; u += 0.5f) put(-nearSide * 8, u, Track(6 + stripe));
                    } else if (part == Part::NearWall && layer == 0) {
                        for (float u = 0; u <= 9; u += 0.5f) put(nearSide * 8, u, Track(8 + stripe));
                    }
                    break;
                case Look::Rapids:
                    if (part == Part::Whole || part == Part::FallingWater) {
                        // Whole carries the floor and the far wall in layer 0. Whole and
                        // FallingWater share the water in layer 1, and Whole adds the low near
                        // wall (up to 8) in layer 2. NearWall then adds 8 to 11 above it.
                        if (part == Part::Whole && layer == 0) {
                            for (float l = -13; l <= 13; l += 0.5f) put(l, 0, Track(2));
                            for (float u = 0; u <= 12; u += 0.5f) put(-nearSide * 13, u, Track(5 + stripe));
                        }
                        if (layer == 1)
                            for (float l = -12; l <= 12; l += 0.5f) {
                                // The foam pattern shifts 2 units of run per frame, so successive
                                // frames move it along the channel.
                                bool foam = ((static_cast<int>(run + static_cast<float>(frame) * 2) +
                                              static_cast<int>(l * 1.7f)) %
                                             9) == 0;
                                put(l, 5, foam ? Foam() : Water(6 + (static_cast<int>(l) & 1)));
                            }
                        if (part == Part::Whole && layer == 2)
                            for (float u = 0; u <= 8; u += 0.5f) put(nearSide * 13, u, Track(7));
                    } else if (part == Part::NearWall && layer == 0) {
                        for (float u = 8; u <= 11; u += 0.5f) put(nearSide * 13, u, Track(9));
                    } else if ((part == Part::FarCurtain || part == Part::NearCurtain) && layer == 0) {
                        // A vertical sheet of water 12 units to one side, from height 5 to 20. Its
                        // foam moves 2 steps per frame.
                        float side = part == Part::FarCurtain ? -nearSide : nearSide;
                        for (float u = 5; u <= 20; u += 0.5f) {
                            bool foam = ((static_cast<int>(u) + frame * 2 + static_cast<int>(run)) % 7) == 0;
                            put(side * 12, u, foam ? Foam() : Water(9));
                        }
                    } else if (part == Part::Whirl && layer == 0) {
                        // The whirl is centred 16 units along the path.
                        float along = run - 16;
                        for (float l = -11; l <= 11; l += 0.5f) {
                            // It rotates by pi/8 per frame. The pattern repeats every pi/2 of
                            // angle, so 4 frames make a full cycle of its look.
                            float angle = std::atan2(l, along) + static_cast<float>(frame) * Pi / 8;
                            float radius = std::hypot(l, along);
                            if (radius > 11) continue;
                            // atan2 gives at least -pi, so angle * 2 is at least -2pi, and adding
                            // 8pi keeps fmod's argument positive.
                            bool arm = std::fmod(angle * 2 + radius * 0.35f + 8 * Pi, Pi) < 0.5f;
                            put(l, 5.5f, arm ? Foam() : Water(radius < 3 ? 11 : 8));
                        }
                    }
                    break;
                case Look::Karts:
                    if (part == Part::Whole) {
                        if (layer == 0)
                            for (float l = -12; l <= 12; l += 0.5f)
                                put(l, 0, Steel(3 + (static_cast<int>(run + l) % 3 == 0)));
                        // A centre line of three pixels appears on every other 4-unit stretch.
                        if (layer == 1 && stripe)
                            for (float l = -0.5f; l <= 0.5f; l += 0.5f) put(l, 0, Foam());
                        if (layer == 2)
                            for (float u = 0; u <= 2; u += 0.5f) put(-nearSide * 13, u, stripe ? Track(8) : Foam());
                    } else if (part == Part::NearWall && layer == 0) {
                        for (float u = 0; u <= 2; u += 0.5f) put(nearSide * 13, u, stripe ? Track(8) : Foam());
                    }
                    break;
                case Look::Beam:
                    // The two sides of the beam run from -4 to 4, the near side lighter, with the
                    // top at height 4.
                    if (layer == 0)
                        for (float u = -4; u <= 4; u += 0.5f) {
                            put(nearSide * 3, u, Track(7));
                            put(-nearSide * 3, u, Track(4));
                        }
                    if (layer == 1)
                        for (float l = -3; l <= 3; l += 0.5f) put(l, 4, Track(9));
                    break;
                case Look::Cable:
                    // The hauling cable and the return cable, sagging a little.
                    if (layer != 0) break;
                    // Cables at lateral -5 and 5, height 30. The sag is zero at run 0, 32 and 64
                    // and reaches its lowest, 1.5 down, at run 16 and 48.
                    put(-5, 30 - std::sin(run / 32 * Pi) * 1.5f, Steel(1));
                    put(5, 30 - std::sin(run / 32 * Pi) * 1.5f, Steel(2));
                    break;
                case Look::Rails:
                    // Sleepers cover 2 of every 5 units of run, since run * 2 mod 10 must be below
                    // 4.
                    if (layer == 0 && static_cast<int>(run * 2) % 10 < 4)
                        for (float l = -7; l <= 7; l += 0.5f) put(l, 0.5f, Wood(3));
                    if (layer == 1) {
                        // Each rail is a darker lower pixel with a steel top.
                        put(-4, 1.5f, Track(9));
                        put(4, 1.5f, Track(9));
                        put(-4, 2, Steel(10));
                        put(4, 2, Steel(10));
                    }
                    break;
            }
        }
    }
}

// A solid box of the step's own lengths (posts, platforms).
void SolidDraw(const TrackPaintStep& s, uint8_t top, uint8_t side) {
    // A height of zero or less is drawn as 1 so the top still shows.
    float h = s.height > 0 ? s.height : 1;
    // The box corner is taken relative to the step's origin.
    float a0 = static_cast<float>(s.boxA - s.a), b0 = static_cast<float>(s.boxB - s.b);
    float z0 = static_cast<float>(s.boxZ - s.z);
    for (float u = 0; u < s.lengthA; u += 0.5f)
        for (float v = 0; v < s.lengthB; v += 0.5f) {
            gCanvas.Plot(a0 + u, b0 + v, z0 + h, top);
            // Side columns are drawn only along the last row and column, the faces at the box's
            // greatest a and b.
            if (u + 0.5f >= s.lengthA || v + 0.5f >= s.lengthB)
                for (float z = 0; z < h; z += 0.5f) gCanvas.Plot(a0 + u, b0 + v, z0 + z, side);
        }
}

bool CarriesImage(const TrackPaintRoutine& routine) {
    // True when any step adding an image has a kind other than support or fixed. Such tiles own
    // path points in PathDraw.
    for (uint8_t i = 0; i < routine.count; i++)
        if (routine.steps[i].op <= TrackPaintOpAddChild && routine.steps[i].imageKind != TrackPaintImageSupport &&
            routine.steps[i].imageKind != TrackPaintImageFixed)
            return true;
    return false;
}

// Only the trough look changes, and only for pieces 68 to 86.
Look LookOf(Look base, uint8_t piece) { return base == Look::Trough && piece >= 68 && piece <= 86 ? Look::Tube : base; }

// What a step of these ride types' routines shows, by its place: the
// first track image is the track, a one-unit box a wall, a child of the
// track a second part; water animated by the tick count by its piece.
Part PartOf(const TrackPaintStep& s, uint8_t piece, bool trackDone, Look look) {
    // A 3 by 3 box on a kart track is the start-light post.
    if (look == Look::Karts && s.lengthA == 3 && s.lengthB == 3) return Part::Post;
    // Steps tested on the tick count animate water. Piece 113 is whole, 120 the whirl, and 112's
    // one-unit boxes are curtains: near if a child after the track, otherwise far.
    if (s.test == TrackPaintTestTicks) {
        if (piece == 113) return Part::Whole;
        if (piece == 120) return Part::Whirl;
        if (piece == 112 && s.op == TrackPaintOpAddChild && trackDone && (s.lengthA == 1 || s.lengthB == 1))
            return Part::NearCurtain;
        if (piece == 112 && (s.lengthA == 1 || s.lengthB == 1)) return Part::FarCurtain;
        return Part::FallingWater;
    }

    // A one-unit box is a near wall. So is any child after the track has been drawn, except on
    // rails, where children stay whole.
    if (s.lengthA == 1 || s.lengthB == 1) return Part::NearWall;
    if (trackDone && s.op == TrackPaintOpAddChild && look != Look::Rails) return Part::NearWall;
    return Part::Whole;
}

void TileDraw(ImageSet& set, const Path& path, uint8_t piece, uint8_t r, uint8_t t, const TrackPaintRoutine& routine,
              bool whole, uint16_t carriers, Look base) {
    Look look = LookOf(base, piece);
    bool trackDone = false;
    for (uint8_t i = 0; i < routine.count; i++) {
        const TrackPaintStep& s = routine.steps[i];
        // Skips steps that add no image and fixed images. Support images are also skipped, just
        // below.
        if (s.op > TrackPaintOpAddChild || s.imageKind == TrackPaintImageFixed) continue;
        Part part = PartOf(s, piece, trackDone, look);
        // Platforms are the coasters', the railroad's floors the supports'.
        if (s.imageKind == TrackPaintImageSupport) continue;
        int frames = 1;
        // Tick-tested steps take their frame count from the high byte of amount plus one; for
        // example, 0x0300 gives 4 frames.
        if (s.test == TrackPaintTestTicks) frames = (s.amount >> 8) + 1;
        // Lift and station-light steps have two frames.
        if (s.test == TrackPaintTestLift || s.test == TrackPaintTestStationLight) frames = 2;
        for (int f = 0; f < frames; f++) {
            // Frame 0 uses the step's image. Tick frames follow it one by one, and the second
            // frame of the other tests is offset by amount.
            uint32_t image = (s.image + static_cast<uint32_t>(f == 0                          ? 0
                                                              : s.test == TrackPaintTestTicks ? f
                                                                                              : s.amount)) &
                             0xFFFF;
            // An id already drawn keeps its first drawing. The order of calls in
            // DatagenGentleTrackImagesSet therefore decides which ride type's look a shared image
            // gets.
            if (image >= ImageCount || gDrawn[image]) continue;
            gCanvas.Clear();
            Anchor at{static_cast<float>(s.a), static_cast<float>(s.b), static_cast<float>(s.z)};
            if (part == Part::Post) {
                SolidDraw(s, Steel(9), Steel(6));
                float a0 = static_cast<float>(s.boxA - s.a) + 1, b0 = static_cast<float>(s.boxB - s.b) + 1;
                // The lamp's colour differs between frames 0 and 1.
                uint8_t lamp = f ? DatagenShade(5, 10) : DatagenShade(12, 10);
                for (float z = 10; z < 13; z += 0.5f) gCanvas.Plot(a0, b0, z, lamp);
            } else {
                // The chain is drawn only on the second frame of a lift step's whole track.
                const bool chain = s.test == TrackPaintTestLift && f && part == Part::Whole;
                PathDraw(path, piece, r, t, whole, carriers, at, look, part, f, chain);
            }
            // If nothing was plotted the flag stays false, so a later step can still draw this id.
            gDrawn[image] = gCanvas.EmitIfDrawn(set, image);
        }
        // After the first whole image, PartOf sends later children to NearWall.
        if (part == Part::Whole && s.imageKind != TrackPaintImageSupport) trackDone = true;
    }
}

void TableDraw(ImageSet& set, const TrackPaintElementTable& table, Look look) {
    for (int p = 0; p < table.count; p++) {
        const TrackPaintDirectionTable* d = table.pieces[p];
        if (d == nullptr) continue;
        // Each piece's path is built once and shared by all four directions; PathDraw rotates it.
        Path path = PathOf(static_cast<uint8_t>(p));
        // Diagonals pass whole = true, so they draw every path point rather than only those their
        // tile owns.
        bool diagonal = p >= 141;
        for (uint8_t r = 0; r < 4; r++) {
            const TrackPaintRoutine& routine = d->directions[r];
            // A routine with no tiles is drawn as tile 0, owning everything. It still needs
            // TrackBlockGet(piece, 0), or PathDraw draws nothing.
            if (routine.tileCount == 0) {
                TileDraw(set, path, static_cast<uint8_t>(p), r, 0, routine, true, 1, look);
                continue;
            }
            uint16_t carriers = 0;
            // Bit t is set for each tile whose routine carries a track image. At most 16 are
            // considered, matching owner's loop.
            for (uint8_t t = 0; t < routine.tileCount; t++)
                if (routine.tiles[t] && CarriesImage(*routine.tiles[t]))
                    carriers = static_cast<uint16_t>(carriers | (1u << t));
            for (uint8_t t = 0; t < routine.tileCount; t++)
                if (routine.tiles[t])
                    TileDraw(set, path, static_cast<uint8_t>(p), r, t, *routine.tiles[t], diagonal, carriers, look);
        }
    }
}

// The wide channel's own platforms: a deck along the channel, fenced on the
// far side unless open to an entrance.
void RapidsPlatformsDraw(ImageSet& set) {
    for (uint32_t k = 0; k < 6; k++) {
        uint32_t image = ImageRapidsPlatformNear + k;
        // Drawn here only while no other ride type has drawn them.
        if (set.entries[image].width != 16 || set.entries[image].height != 8) continue;
        // Even k run along a (32 by 8) and odd k along b (8 by 32). k 2 and 3 get a fence.
        bool odd = k & 1, fenced = k == 2 || k == 3;
        gCanvas.Clear();
        float la = odd ? 8 : 32, lb = odd ? 32 : 8;
        for (float u = 0; u < la; u += 0.5f)
            for (float v = 0; v < lb; v += 0.5f)
                gCanvas.Plot(u, v, 1, Wood(7 + ((static_cast<int>(odd ? v : u) >> 2) & 1)));
        if (fenced)
            for (float u = 0; u < (odd ? 32 : 32); u += 0.5f)
                for (float z = 1; z < 8; z += 0.5f)
                    if (z > 6.5f || static_cast<int>(u) % 8 == 0) gCanvas.Plot(odd ? 0 : u, odd ? u : 0, z, Wood(3));
        gCanvas.EmitIfDrawn(set, image);
    }
}

// A pole from z0 to z1 at (a, b) of the canvas, two units thick.
void Pole(float a, float b, float z0, float z1, uint8_t light, uint8_t dark) {
    // Three of the four columns of a 2 by 2 square are drawn; the (a, b) corner is left out.
    for (float z = z0; z <= z1; z += 0.5f) {
        gCanvas.Plot(a, b + 1, z, light);
        gCanvas.Plot(a + 1, b, z, dark);
        gCanvas.Plot(a + 1, b + 1, z, light);
    }
}

// A deck of planks over a box, and a fence along a one-unit box.
void Deck(const TrackPaintStep& s, int shade) {
    // Planks alternate shade every 4 units of u + v, so they run diagonally. The deck sits at
    // height 1.
    for (float u = 0; u < s.lengthA; u += 0.5f)
        for (float v = 0; v < s.lengthB; v += 0.5f)
            gCanvas.Plot(s.boxA - s.a + u, s.boxB - s.b + v, 1, Track(shade + ((static_cast<int>(u + v) >> 2) & 1)));
}
void FenceDraw(const TrackPaintStep& s, float z0) {
    // The fence runs along the box's longer side. Rails are plotted at 6 and above and below 0.6,
    // with a post every 6 units.
    bool alongA = s.lengthA > s.lengthB;
    float length = alongA ? s.lengthA : s.lengthB;
    for (float u = 0; u < length; u += 0.5f)
        for (float z = 0; z <= 7; z += 0.5f)
            if (z >= 6 || z < 0.6f || static_cast<int>(u) % 6 == 0)
                gCanvas.Plot(s.boxA - s.a + (alongA ? u : 0), s.boxB - s.b + (alongA ? 0 : u), z0 + z,
                             Track(z >= 6 ? 9 : 7));
}

void ChairliftDraw(ImageSet& set) {
    const TrackPaintElementTable& table = ChairliftPaintTable;
    for (int p = 0; p < table.count; p++) {
        const TrackPaintDirectionTable* d = table.pieces[p];
        if (d == nullptr) continue;
        Path path = PathOf(static_cast<uint8_t>(p));
        for (uint8_t r = 0; r < 4; r++) {
            const TrackPaintRoutine& routine = d->directions[r];
            for (uint8_t i = 0; i < routine.count; i++) {
                const TrackPaintStep& s = routine.steps[i];
                if (s.op > TrackPaintOpAddChild) continue;
                uint32_t image = s.image & 0xFFFF;
                // Bullwheel steps have 4 frames at consecutive ids.
                int frames = s.test == TrackPaintTestBullwheel ? 4 : 1;
                for (int f = 0; f < frames; f++) {
                    uint32_t id = image + static_cast<uint32_t>(f);
                    if (gDrawn[id]) continue;
                    // The tower rides' base is theirs when they have drawn it.
                    bool base = id >= ImageTowerBaseFloor && id < ImageTowerBaseFenceFirst + 4;
                    if (base && (set.entries[id].width != 16 || set.entries[id].height != 8)) continue;
                    gCanvas.Clear();
                    // The centre of the step's box, where pylons, wheels and hubs stand.
                    float ca = s.boxA + s.lengthA / 2.0f, cb = s.boxB + s.lengthB / 2.0f;
                    if (id == ImageTowerBaseFloor) {
                        Deck(s, 4);
                    } else if (id >= ImageTowerBaseFenceFirst && id < ImageTowerBaseFenceFirst + 4) {
                        FenceDraw(s, static_cast<float>(s.boxZ - s.z));
                    } else if (id == ImageChairliftPost || id == ImageChairliftPost + 1) {
                        Pole(s.boxA, s.boxB, 0, 28, Track(8), Track(5));
                    } else if (id >= ImageChairliftSlopePylon && id < ImageChairliftSlopePylon + 8) {
                        Pole(ca - 1, cb - 1, 0, 33, Track(8), Track(5));
                        // The crossbar lies along b for odd directions and along a for even ones.
                        float across = (r & 1) ? 1 : 0;
                        for (float l = -7; l <= 7; l += 0.5f)
                            gCanvas.Plot(ca + (across ? l : 0), cb + (across ? 0 : l), 33, Track(10));
                    } else if (id >= ImageChairliftCornerLegs && id < ImageChairliftCornerLegs + 8) {
                        Pole(s.boxA, s.boxB, 0, 29, Track(8), Track(5));
                    } else if (id >= ImageChairliftBullwheel && id < ImageChairliftBullwheel + 4) {
                        for (float angle = 0; angle < 2 * Pi; angle += 0.02f)
                            gCanvas.Plot(ca + 12 * std::cos(angle), cb + 12 * std::sin(angle), 30 - s.boxZ + 4,
                                         Steel(3));
                        for (int spoke = 0; spoke < 4; spoke++) {
                            // Spokes advance pi/8 per frame. After the 4 frames they have turned
                            // pi/2, one spoke spacing, so the loop repeats.
                            float angle = static_cast<float>(spoke) * Pi / 2 + static_cast<float>(f) * Pi / 8;
                            for (float k = 0; k < 12; k += 0.5f)
                                gCanvas.Plot(ca + k * std::cos(angle), cb + k * std::sin(angle), 30 - s.boxZ + 4,
                                             Track(9));
                        }
                    } else if (id >= ImageChairliftHub && id <= ImageChairliftLast) {
                        Pole(ca - 1, cb - 1, 0, 30, Track(7), Track(4));
                    } else {
                        // Any other id is cable, drawn along the whole path from the step's
                        // height.
                        PathDraw(path, static_cast<uint8_t>(p), r, 0, true, 1, {0, 0, static_cast<float>(s.z)},
                                 Look::Cable, Part::Whole, 0);
                    }
                    gDrawn[id] = gCanvas.EmitIfDrawn(set, id);
                }
            }
        }
    }
}

// The slide tower: a core under a pointed roof with the chute spiralling
// round it three times; each image shows what lies in its quarter box.
void SlideTowerDraw(const TrackPaintStep& s, bool core, bool chute) {
    // The tower's centre is at 32 on an axis where the box starts at 16, otherwise at 0. Each
    // quarter box holds a different part of the tower.
    float ca = s.boxA == 16 ? 32 : 0, cb = s.boxB == 16 ? 32 : 0;
    auto inBox = [&](float a, float b) {
        return a >= s.boxA && a < s.boxA + s.lengthA && b >= s.boxB && b < s.boxB + s.lengthB;
    };
    auto plot = [&](float a, float b, float z, uint8_t colour) {
        // Only points inside the step's box are plotted, so each image holds just its quarter.
        if (inBox(a, b)) gCanvas.Plot(a - s.a, b - s.b, z, colour);
    };
    if (core)
        for (float angle = 0; angle < 2 * Pi; angle += 0.04f) {
            float a = ca + 7 * std::cos(angle), b = cb + 7 * std::sin(angle);
            // The shade ranges from 2 to 8 round the core, lightest toward the angle pi/4.
            int shade = 5 + static_cast<int>(3 * std::cos(angle - Pi / 4));
            for (float z = 0; z < 100; z += 0.5f)
                plot(a, b, z, (static_cast<int>(z) % 24 < 2) ? Track(10) : Track(shade));
            for (float k = 0; k <= 1; k += 0.05f)
                plot(ca + 9 * (1 - k) * std::cos(angle), cb + 9 * (1 - k) * std::sin(angle), 100 + 14 * k,
                     static_cast<uint8_t>(0xCA + 4 + shade / 2));
        }
    if (chute)
        for (float k = 0; k < 1; k += 0.0005f) {
            // The chute makes three turns (6pi) while dropping from 96 to 4. Points beyond radius
            // 14 are raised 2 as a rim.
            float angle = k * 6 * Pi, z = 96 - 92 * k;
            for (float radius = 8; radius <= 15; radius += 0.5f)
                plot(ca + radius * std::cos(angle), cb + radius * std::sin(angle), z + (radius > 14 ? 2 : 0),
                     static_cast<uint8_t>(0xCA + (radius > 14 ? 9 : 6)));
        }
}

void SpiralSlideDraw(ImageSet& set) {
    const TrackPaintDirectionTable* d = SpiralSlidePaintTable.pieces[110];
    if (d == nullptr) return;
    for (uint8_t r = 0; r < 4; r++) {
        const TrackPaintRoutine& routine = d->directions[r];
        for (uint8_t t = 0; t < routine.tileCount; t++) {
            const TrackPaintRoutine& tile = *routine.tiles[t];
            // If a tile has one tower step, that step draws both core and chute. Otherwise the
            // first draws the core and the second the chute.
            int parts = 0;
            for (uint8_t i = 0; i < tile.count; i++)
                if (tile.steps[i].op <= TrackPaintOpAddChild && tile.steps[i].imageKind == TrackPaintImageTrack)
                    parts++;
            int seen = 0;
            for (uint8_t i = 0; i < tile.count; i++) {
                const TrackPaintStep& s = tile.steps[i];
                if (s.op > TrackPaintOpAddChild) continue;
                uint32_t id = s.image & 0xFFFF;
                if (s.test == TrackPaintTestSlideGuest) {
                    // The guest, each frame further down the chute.
                    for (uint32_t f = 0; f < ImageSpiralSlideGuestFrames; f++) {
                        if (gDrawn[id + f]) continue;
                        gCanvas.Clear();
                        // Each frame sits further along the same spiral as the chute: k = f / 45,
                        // radius 11.5 inside the 8 to 15 chute, two units above its floor.
                        float k = static_cast<float>(f) / 45.0f, angle = k * 6 * Pi, z = 98 - 92 * k;
                        float a = -16 + 11.5f * std::cos(angle), b = -16 + 11.5f * std::sin(angle);
                        for (float u = -1; u <= 1; u += 0.5f)
                            for (float v = -1; v <= 1; v += 0.5f) {
                                for (float h = 0; h < 4; h += 0.5f) gCanvas.Plot(a + u, b + v, z + h, Track(7));
                                gCanvas.Plot(a + u * 0.7f, b + v * 0.7f, z + 5, DatagenShade(16, 8));
                            }
                        gDrawn[id + f] = gCanvas.EmitIfDrawn(set, id + f);
                    }
                    continue;
                }
                bool tower = s.imageKind == TrackPaintImageTrack;
                if (tower) seen++;
                if (gDrawn[id]) continue;
                gCanvas.Clear();
                if (tower)
                    SlideTowerDraw(s, parts == 1 || seen == 1, parts == 1 || seen == 2);
                else if (id == ImageSpiralSlideFloor)
                    Deck(s, 3);
                else
                    FenceDraw(s, 2);
                gDrawn[id] = gCanvas.EmitIfDrawn(set, id);
            }
        }
    }
}

// The floors over the corner and half-tile supports (types 2-5), under the
// railroad's curves: deck edges round a quarter of the tile, in the
// supports' colour, drawn here while nobody else has drawn them.
void PartFloorsDraw(ImageSet& set) {
    // The corner of each quarter. The edges are drawn along a0 + 16 and b0 + 16 and hang 4 units
    // down.
    static const float Corner[4][2] = {{0, 0}, {16, 0}, {16, 16}, {0, 16}};
    for (uint32_t k = 0; k < 4; k++) {
        uint32_t image = ImageRailroadFloorPart + k;
        if (set.entries[image].width != 16 || set.entries[image].height != 8) continue;
        gCanvas.Clear();
        float a0 = Corner[k][0], b0 = Corner[k][1];
        for (float t = 0; t <= 16; t += 0.5f)
            for (float down = 0; down <= 4; down += 0.5f) {
                // Planks alternate every 4 units along each edge.
                int plank = (static_cast<int>(t) / 4) % 2;
                gCanvas.Plot(a0 + 16, b0 + t, -down, Track(4 + plank));
                gCanvas.Plot(a0 + t, b0 + 16, -down, Track(7 + plank));
            }
        gCanvas.EmitIfDrawn(set, image);
    }
}

}  // namespace

void DatagenGentleTrackImagesSet(ImageSet& set) {
    // The tables are built and the drawn flags cleared first. Earlier tables win shared images,
    // and the platforms, floors, chairlift and spiral slide fill only what is still undrawn.
    TrackPaintTablesBuild();
    std::memset(gDrawn, 0, sizeof gDrawn);
    TableDraw(set, WaterSlidePaintTable, Look::Trough);
    TableDraw(set, LogFlumePaintTable, Look::Channel);
    TableDraw(set, RiverRapidsPaintTable, Look::Rapids);
    TableDraw(set, GoKartsPaintTable, Look::Karts);
    TableDraw(set, MonorailPaintTable, Look::Beam);
    TableDraw(set, MiniatureRailroadPaintTable, Look::Rails);
    RapidsPlatformsDraw(set);
    PartFloorsDraw(set);
    ChairliftDraw(set);
    SpiralSlideDraw(set);
}
