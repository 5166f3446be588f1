// Loops and twists as the car rides them: the shape is sampled with its
// heading and the car's up, then walked in unit steps. Directions, pitches
// and banks come from heading and up, so a car is upside down where the
// track is. All integer: vectors are x 16384, positions x 256.
#include "rides/VehiclePathShapes.h"
#include <cstdlib>
#include "rides/TrackElement.h"
#include "rides/TrackPieceData.h"

namespace {

// The shaped pieces.
enum ShapedPiece : uint8_t {
    VerticalLoopLeft = 40, VerticalLoopRight = 41,
    InLineTwistLeftUp = 52, InLineTwistRightUp = 53, InLineTwistLeftDown = 54, InLineTwistRightDown = 55,
    HalfLoopUp = 56, HalfLoopDown = 57,
    HalfCorkscrewLeftUp = 58, HalfCorkscrewRightUp = 59, HalfCorkscrewLeftDown = 60, HalfCorkscrewRightDown = 61,
};

constexpr int64_t One = 16384;   // unit vector length
constexpr int64_t Pos = 256;     // position fixed point
constexpr int QuarterTurn = 256; // angles in 1/1024 turns

// sin of 0..90 degrees in 256 steps, x 16384.
constexpr int16_t QuarterSine[257] = {
    0, 101, 201, 302, 402, 503, 603, 704, 804, 904, 1005, 1105, 1205, 1306, 1406, 1506,
    1606, 1706, 1806, 1906, 2006, 2105, 2205, 2305, 2404, 2503, 2603, 2702, 2801, 2900, 2999, 3098,
    3196, 3295, 3393, 3492, 3590, 3688, 3786, 3883, 3981, 4078, 4176, 4273, 4370, 4467, 4563, 4660,
    4756, 4852, 4948, 5044, 5139, 5235, 5330, 5425, 5520, 5614, 5708, 5803, 5897, 5990, 6084, 6177,
    6270, 6363, 6455, 6547, 6639, 6731, 6823, 6914, 7005, 7096, 7186, 7276, 7366, 7456, 7545, 7635,
    7723, 7812, 7900, 7988, 8076, 8163, 8250, 8337, 8423, 8509, 8595, 8680, 8765, 8850, 8935, 9019,
    9102, 9186, 9269, 9352, 9434, 9516, 9598, 9679, 9760, 9841, 9921, 10001, 10080, 10159, 10238, 10316,
    10394, 10471, 10549, 10625, 10702, 10778, 10853, 10928, 11003, 11077, 11151, 11224, 11297, 11370, 11442, 11514,
    11585, 11656, 11727, 11797, 11866, 11935, 12004, 12072, 12140, 12207, 12274, 12340, 12406, 12472, 12537, 12601,
    12665, 12729, 12792, 12854, 12916, 12978, 13039, 13100, 13160, 13219, 13279, 13337, 13395, 13453, 13510, 13567,
    13623, 13678, 13733, 13788, 13842, 13896, 13949, 14001, 14053, 14104, 14155, 14206, 14256, 14305, 14354, 14402,
    14449, 14497, 14543, 14589, 14635, 14680, 14724, 14768, 14811, 14854, 14896, 14937, 14978, 15019, 15059, 15098,
    15137, 15175, 15213, 15250, 15286, 15322, 15357, 15392, 15426, 15460, 15493, 15525, 15557, 15588, 15619, 15649,
    15679, 15707, 15736, 15763, 15791, 15817, 15843, 15868, 15893, 15917, 15941, 15964, 15986, 16008, 16029, 16049,
    16069, 16088, 16107, 16125, 16143, 16160, 16176, 16192, 16207, 16221, 16235, 16248, 16261, 16273, 16284, 16295,
    16305, 16315, 16324, 16332, 16340, 16347, 16353, 16359, 16364, 16369, 16373, 16376, 16379, 16381, 16383, 16384,
    16384
};

int64_t Sin(int a) {
    a &= 1023;
    if (a < 256) return QuarterSine[a];
    if (a < 512) return QuarterSine[512 - a];
    if (a < 768) return -QuarterSine[a - 512];
    return -QuarterSine[1024 - a];
}
int64_t Cos(int a) { return Sin(a + QuarterTurn); }

struct Vec {
    int64_t x, y, z;
};
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec Scale(Vec a, int64_t k) { return {a.x * k / One, a.y * k / One, a.z * k / One}; }
int64_t Dot(Vec a, Vec b) { return (a.x * b.x + a.y * b.y + a.z * b.z) / One; }
Vec Cross(Vec a, Vec b) {
    return {(a.y * b.z - a.z * b.y) / One, (a.z * b.x - a.x * b.z) / One, (a.x * b.y - a.y * b.x) / One};
}

// One sample of a shape: where (x 256), heading and up (x 16384).
struct Sample {
    Vec p, t, u;
};
constexpr int SampleCapacity = 4096;

struct Shape {
    Sample s[SampleCapacity];
    int n = 0;
    void Add(Vec p, Vec t, Vec u) {
        if (n < SampleCapacity) s[n++] = {p, t, u};
    }
    const Sample& Last() const { return s[n - 1]; }
};

// A straight run of len units along the last heading, rolling the up vector
// by roll (1/1024 turns, positive to the left) on the way.
void Straight(Shape& sh, int64_t len, int roll = 0) {
    const Sample a = sh.Last();
    const Vec left = Cross(a.u, a.t);
    const int steps = static_cast<int>(len * 2 > std::abs(roll) ? len * 2 : std::abs(roll));
    for (int i = 1; i <= steps; i++) {
        const int r = roll * i / steps;
        const Vec p = a.p + Scale(a.t, len * Pos * i / steps);
        sh.Add(p, a.t, Scale(a.u, Cos(r)) + Scale(left, Sin(r)));
    }
}

// An arc of radius r bending the heading towards up by angle (1/1024 turns).
void Bend(Shape& sh, int64_t r, int angle) {
    const Sample a = sh.Last();
    for (int i = 1; i <= angle; i++) {
        const Vec t = Scale(a.t, Cos(i)) + Scale(a.u, Sin(i));
        const Vec u = Scale(a.u, Cos(i)) - Scale(a.t, Sin(i));
        const Vec p = a.p + Scale(a.t, Sin(i) * r * Pos / One) + Scale(a.u, (One - Cos(i)) * r * Pos / One);
        sh.Add(p, t, u);
    }
}

int64_t SquareRoot(int64_t v) {
    int64_t r = 0, bit = int64_t(1) << 62;
    while (bit > v) bit >>= 2;
    for (; bit != 0; bit >>= 2) {
        if (v >= r + bit) {
            v -= r + bit;
            r = (r >> 1) + bit;
        } else {
            r >>= 1;
        }
    }
    return r > 0 ? r : 1;
}

Vec At(int64_t x, int64_t y, int64_t z) { return {x * Pos, y * Pos, z * Pos}; }

// Gentle slope up (1 in 2) as the joints have it.
constexpr Vec SlopeUpT{-14654, 0, 7327};
constexpr Vec SlopeUpU{7327, 0, 14654};
constexpr int SlopeAngle = 76;  // its angle, 1/1024 turns

// From the slope-up entry to a vertical climb: a run up the slope, then an arc.
void RiseToVertical(Shape& sh, int64_t run, int64_t r) {
    sh.Add(At(31, 16, 0), SlopeUpT, SlopeUpU);
    Straight(sh, run);
    Bend(sh, r, QuarterTurn - SlopeAngle);
}

void VerticalLoopShape(Shape& sh, int64_t exitY) {
    RiseToVertical(sh, 72, 84);
    const int rise = sh.n;
    // Over the top sideways to the exit's row, rolling upside down and back.
    const Sample v = sh.Last();
    const int64_t y0 = 16 * Pos, y1 = exitY * Pos;
    const int64_t radius = std::abs(y1 - y0) / 2;
    const int64_t side = y1 > y0 ? 1 : -1;
    const Vec e1{One, 0, 0};
    for (int b = 1; b <= 512; b++) {
        const Vec p{v.p.x, y0 + side * (radius - radius * Cos(b) / One), v.p.z + radius * Sin(b) / One};
        const Vec t{0, side * Sin(b), Cos(b)};
        const Vec in{0, side * Cos(b), -Sin(b)};
        sh.Add(p, t, Scale(e1, std::abs(Cos(b))) + Scale(in, Sin(b)));
    }
    // Down the far row: the rise again, run backwards.
    for (int i = rise - 1; i >= 0; i--) {
        const Sample& a = sh.s[i];
        sh.Add({a.p.x, y1, a.p.z}, {-a.t.x, -a.t.y, -a.t.z}, a.u);
    }
}

// Up, over the top and level out upside down, heading back.
void HalfLoopUpShape(Shape& sh) {
    RiseToVertical(sh, 32, 64);
    Straight(sh, 49);
    Bend(sh, 32, QuarterTurn);
}

// A quarter turn in plan to direction 3 (left) or 1 (right), rising by rise,
// rolling by roll from the starting roll start (1/1024 turns, positive left).
void Corkscrew(Shape& sh, int64_t z0, int64_t rise, int side, int start, int roll) {
    // Plan: a quarter circle of radius 48 about (31, 16 - 48 side).
    const int64_t r = 48;
    for (int i = 0; i <= QuarterTurn; i++) {
        const int64_t s = Sin(i), c = Cos(i);
        const Vec p{31 * Pos - r * Pos * s / One, 16 * Pos - side * r * Pos * (One - c) / One,
                    z0 * Pos + rise * Pos * (One - Cos(2 * i)) / (2 * One)};
        // Heading: d/di of p, made unit.
        const Vec raw{-c * r, -side * s * r, rise * Sin(2 * i)};
        const int64_t len = SquareRoot(raw.x * raw.x + raw.y * raw.y + raw.z * raw.z);
        const Vec t{raw.x * One / len, raw.y * One / len, raw.z * One / len};
        const Vec n{-t.z * t.x / One, -t.z * t.y / One, One - t.z * t.z / One};
        const Vec left = Cross(n, t);
        const int rho = start + roll * i / QuarterTurn;
        sh.Add(p, t, Scale(n, Cos(rho)) + Scale(left, Sin(rho)));
    }
}

void Twist(Shape& sh, int start, int roll) {
    const Vec t{-One, 0, 0}, n{0, 0, One}, left = Cross(n, t);
    sh.Add(At(31, 16, 0), t, Scale(n, Cos(start)) + Scale(left, Sin(start)));
    Straight(sh, 95, roll);
}

// Attitude of a sample: heading gives direction and pitch, up against the
// heading's own upright gives the bank.
constexpr int16_t BankSin[VehicleBankCount] = {0,     6270,  11585, -6270,  -11585, 15137,  16384, -15137,
                                               -16384, 15137, 11585, 6270,  -15137, -11585, -6270, 0};

uint8_t DirectionNearest(int64_t dx, int64_t dy) {
    uint8_t best = 0;
    int64_t bestDot = INT64_MIN;
    for (uint8_t k = 0; k < 32; k++) {
        const int64_t dot = dx * VehicleDirectionX[k] + dy * VehicleDirectionY[k];
        if (dot > bestDot) bestDot = dot, best = k;
    }
    return best;
}

struct Attitude {
    uint8_t direction, pitch, bank;
};

Attitude AttitudeOf(const Sample& s, uint8_t previous) {
    const int64_t h2 = s.t.x * s.t.x + s.t.y * s.t.y;
    // Near the vertical the roof tells the heading: it faces back on a climb
    // and forwards in a dive.
    uint8_t d = previous;
    if (h2 * 16 > One * One) d = DirectionNearest(s.t.x, s.t.y);
    else if ((s.u.x * s.u.x + s.u.y * s.u.y) * 4 > One * One)
        d = s.t.z > 0 ? DirectionNearest(-s.u.x, -s.u.y) : DirectionNearest(s.u.x, s.u.y);
    const Vec hd{VehicleDirectionX[d] * 16, VehicleDirectionY[d] * 16, 0};
    const int64_t c = Dot(s.t, hd), sz = s.t.z;
    static constexpr uint8_t Pitches[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 17, 18};
    uint8_t pitch = 0;
    int64_t best = INT64_MIN;
    for (uint8_t p : Pitches) {
        const int64_t dot = c * (VehiclePitchCosTable[p] >> 17) + sz * (VehiclePitchSinTable[p] >> 17);
        if (dot > best) best = dot, pitch = p;
    }
    // The upright of this heading and pitch, and its left.
    const Vec n{-sz * hd.x / One, -sz * hd.y / One, c};
    const Vec left = Cross(n, s.t);
    const int64_t un = Dot(s.u, n), ul = Dot(s.u, left);
    uint8_t bank = 0;
    best = INT64_MIN;
    for (uint8_t b = 0; b < VehicleBankCount; b++) {
        const int64_t dot = un * (VehicleBankCosTable[b] >> 17) + ul * BankSin[b];
        if (dot > best) best = dot, bank = b;
    }
    return {d, pitch, bank};
}

// Walks the samples in unit steps from the entry to the exit joint.
int Emit(const Shape& sh, int32_t x0, int32_t y0, int32_t z0, int32_t x1, int32_t y1, int32_t z1,
         VehiclePathPoint* out, int capacity) {
    int count = 0;
    int32_t cx = x0, cy = y0, cz = z0;
    uint8_t direction = 0;
    Attitude a = AttitudeOf(sh.s[0], direction);
    auto add = [&]() {
        if (count < capacity) out[count++] = {static_cast<int16_t>(cx), static_cast<int16_t>(cy), static_cast<int16_t>(cz),
                                              a.direction, a.pitch, a.bank, 0};
    };
    add();
    auto walk = [&](int32_t px, int32_t py, int32_t pz) {
        while (cx != px || cy != py || cz != pz) {
            cx += (px > cx) - (px < cx);
            cy += (py > cy) - (py < cy);
            cz += (pz > cz) - (pz < cz);
            add();
        }
    };
    auto round = [](int64_t v) { return static_cast<int32_t>(v >= 0 ? (v + Pos / 2) / Pos : -((-v + Pos / 2) / Pos)); };
    for (int i = 1; i < sh.n; i++) {
        a = AttitudeOf(sh.s[i], direction);
        direction = a.direction;
        walk(round(sh.s[i].p.x), round(sh.s[i].p.y), round(sh.s[i].p.z));
    }
    walk(x1, y1, z1);
    return count < capacity ? count : 0;
}

Shape gShape;

}  // namespace

int VehiclePathShapeBuild(uint8_t type, VehiclePathPoint* out, int capacity) {
    Shape& sh = gShape;
    sh.n = 0;
    const TrackGeometry& g = TrackElementGeometryTable[type < TrackElementTypeCount ? type : 0];
    // Exits in the local frame: the joint tile plus the edge point of the end direction.
    int32_t ex = 0, ey = 0;
    switch (g.endDirection) {
    case 1: ex = 16; ey = 31; break;
    case 2: ex = 31; ey = 15; break;
    case 3: ex = 15; ey = 0; break;
    default: ex = 0; ey = 16; break;
    }
    const int32_t x1 = g.endX + ex, y1 = g.endY + ey, z1 = g.endZ;
    constexpr int Half = 512;
    switch (type) {
    case VerticalLoopLeft: case VerticalLoopRight:
        VerticalLoopShape(sh, y1);
        break;
    case HalfLoopUp:
        HalfLoopUpShape(sh);
        break;
    case HalfLoopDown: {
        // The half loop up, ridden backwards from the top.
        Shape& up = sh;
        HalfLoopUpShape(up);
        const int n = up.n;
        const Vec shift = At(x1 - 31, 0, z1);
        for (int i = 0; i < n / 2; i++) {
            const Sample tmp = up.s[i];
            up.s[i] = up.s[n - 1 - i];
            up.s[n - 1 - i] = tmp;
        }
        for (int i = 0; i < n; i++) {
            Sample& s = up.s[i];
            s.p = s.p + shift;
            s.t = {-s.t.x, -s.t.y, -s.t.z};
        }
        break;
    }
    case HalfCorkscrewLeftUp: Corkscrew(sh, 0, 32, 1, 0, Half); break;
    case HalfCorkscrewRightUp: Corkscrew(sh, 0, 32, -1, 0, -Half); break;
    case HalfCorkscrewLeftDown: Corkscrew(sh, 8, -32, 1, Half, Half); break;
    case HalfCorkscrewRightDown: Corkscrew(sh, 8, -32, -1, -Half, -Half); break;
    case InLineTwistLeftUp: Twist(sh, 0, Half); break;
    case InLineTwistRightUp: Twist(sh, 0, -Half); break;
    case InLineTwistLeftDown: Twist(sh, Half, Half); break;
    case InLineTwistRightDown: Twist(sh, -Half, -Half); break;
    default: return 0;
    }
    if (sh.n == 0) return 0;
    return Emit(sh, 31, 16, g.startZ, x1, y1, z1, out, capacity);
}
