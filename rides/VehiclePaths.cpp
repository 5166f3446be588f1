// The car paths, generated once from the per-piece geometry: a smooth curve
// from the entry joint to the exit joint, walked in unit steps, with the
// pitch, bank and direction of each step. Also the motion's fixed tables.
#include "rides/VehiclePaths.h"
#include <cstdlib>
#include "rides/TrackElement.h"
#include "rides/TrackPieceData.h"
#include "rides/VehiclePathShapes.h"

const int32_t VehicleStepDistanceTable[8] = {0, 8716, 8716, 12327, 6554, 10905, 10905, 13961};

// Angles in degrees of each pitch: 0:0.0, 1:11.2, 2:22.3, 3:40.4, 4:58.3, 5:-11.2, 6:-22.3, 7:-40.4, 8:-58.3, 9:75.0, 10:90.0, 11:105.0, 12:120.0, 13:135.0, 14:150.0, 15:165.0, 16:180.0, 17:-75.0, 18:-90.0, 19:-105.0, 20:-120.0, 21:-135.0, 22:-150.0, 23:-165.0, 24:-180.0, 25:11.2, 26:22.3, 27:40.4, 28:58.3, 29:-11.2, 30:-22.3, 31:-40.4, 32:-58.3, 33:-90.0, 34:-83.1, 35:-76.2, 36:-69.2, 37:-62.3, 38:-55.4, 39:-48.5, 40:-41.5, 41:-34.6, 42:-27.7, 43:-20.8, 44:-13.8, 45:-6.9, 46:0.0, 47:6.9, 48:13.8, 49:20.8, 50:27.7, 51:34.6, 52:41.5, 53:48.5, 54:55.4, 55:62.3, 56:69.2, 57:76.2, 58:83.1, 59:90.0
const int32_t VehiclePitchAccelerationTable[60] = {
    0, -124548, -243318, -416016, -546342, 124548,
    243318, 416016, 546342, -620124, -642000, -620124,
    -555988, -453963, -321000, -166162, 0, 620124,
    642000, 620124, 555988, 453963, 321000, 166162,
    0, -124548, -243318, -416016, -546342, 124548,
    243318, 416016, 546342, 642000, 637319, 623345,
    600280, 568463, 528356, 480544, 425725, 364698,
    298352, 227656, 153641, 77385, 0, -77385,
    -153641, -227656, -298352, -364698, -425725, -480544,
    -528356, -568463, -600280, -623345, -637319, -642000,
};

const int32_t VehiclePitchCosTable[60] = {
    2147483647, 2106684741, 1987274219, 1635610164, 1127784727, 2106684741,
    1987274219, 1635610164, 1127784727, 555809667, 0, -555809667,
    -1073741823, -1518500249, -1859775393, -2074309916, -2147483647, 555809667,
    0, -555809667, -1073741823, -1518500249, -1859775393, -2074309916,
    -2147483647, 2106684741, 1987274219, 1635610164, 1127784727, 2106684741,
    1987274219, 1635610164, 1127784727, 0, 258850550, 513926476,
    761508196, 997985412, 1219909754, 1424045065, 1607414591, 1767344394,
    1901502335, 2007932091, 2085081675, 2131826073, 2147483647, 2131826073,
    2085081675, 2007932091, 1901502335, 1767344394, 1607414591, 1424045065,
    1219909754, 997985412, 761508196, 513926476, 258850550, 0,
};

const int32_t VehiclePitchSinTable[60] = {
    0, 416611828, 813896302, 1391569403, 1827508584, -416611828,
    -813896302, -1391569403, -1827508584, 2074309916, 2147483647, 2074309916,
    1859775393, 1518500249, 1073741823, 555809667, 0, -2074309916,
    -2147483647, -2074309916, -1859775393, -1518500249, -1073741823, -555809667,
    0, 416611828, 813896302, 1391569403, 1827508584, -416611828,
    -813896302, -1391569403, -1827508584, -2147483647, -2131826073, -2085081675,
    -2007932091, -1901502335, -1767344394, -1607414591, -1424045065, -1219909754,
    -997985412, -761508196, -513926476, -258850550, 0, 258850550,
    513926476, 761508196, 997985412, 1219909754, 1424045065, 1607414591,
    1767344394, 1901502335, 2007932091, 2085081675, 2131826073, 2147483647,
};

// Bank angles (positive left): 0, 22.5, 45, -22.5, -45, 67.5, 90, -67.5, -90, 112.5, 135, 157.5, -112.5, -135, -157.5, 180
const int32_t VehicleBankCosTable[16] = {
    2147483647, 1984016188, 1518500249, 1984016188, 1518500249, 821806413,
    0, 821806413, 0, -821806413, -1518500249, -1984016188,
    -821806413, -1518500249, -1984016188, -2147483647,
};

const int16_t VehicleDirectionX[32] = {
    -1024, -1004, -946, -851, -724, -569, -392, -200,
    0, 200, 392, 569, 724, 851, 946, 1004,
    1024, 1004, 946, 851, 724, 569, 392, 200,
    0, -200, -392, -569, -724, -851, -946, -1004,
};

const int16_t VehicleDirectionY[32] = {
    0, 200, 392, 569, 724, 851, 946, 1004,
    1024, 1004, 946, 851, 724, 569, 392, 200,
    0, -200, -392, -569, -724, -851, -946, -1004,
    -1024, -1004, -946, -851, -724, -569, -392, -200,
};

// Screen panning of the engine pitch: strongest along the view axis.
const int16_t VehicleDopplerTable[32] = {
    16384, 16069, 15137, 13623, 11585, 9102, 6270, 3196, 0, -3196, -6270, -9102, -11585, -13623, -15137, -16069, -16384, -16069, -15137, -13623, -11585, -9102, -6270, -3196, 0, 3196, 6270, 9102, 11585, 13623, 15137, 16069,
};

namespace {

constexpr int PoolSize = 700000;
constexpr int Scale = 256;  // curve coordinates in 1/256 units
VehiclePathPoint gPool[PoolSize];
int gPoolUsed;
VehiclePath gPaths[VehiclePathVariantCount][TrackElementTypeCount * 4];
bool gBuilt;

// Heading of each piece direction (local frame, direction 0 = -x), x 1000.
constexpr int32_t HeadingX[8] = {-1000, 0, 1000, 0, -707, 707, 707, -707};
constexpr int32_t HeadingY[8] = {0, 1000, 0, -1000, 707, 707, -707, -707};
// Entry point in its tile for travel in each direction; the exit of a piece
// leaving in direction d is the entry of d mirrored to the far edge.
constexpr int32_t EntryX[8] = {31, 16, 0, 15, 31, 0, 0, 31};
constexpr int32_t EntryY[8] = {16, 0, 15, 31, 0, 0, 31, 31};
constexpr int32_t ExitX[8] = {0, 16, 31, 15, 0, 31, 31, 0};
constexpr int32_t ExitY[8] = {16, 31, 15, 0, 31, 31, 0, 0};

int64_t ISqrt(int64_t v) {
    if (v <= 0) return 0;
    int64_t r = 0, bit = int64_t(1) << 62;
    while (bit > v) bit >>= 2;
    while (bit) {
        if (v >= r + bit) {
            v -= r + bit;
            r = (r >> 1) + bit;
        } else {
            r >>= 1;
        }
        bit >>= 2;
    }
    return r;
}

// Gradient of a joint slope: z per horizontal unit, x 1000.
int32_t SlopeGradient(uint8_t slope) {
    switch (slope) {
    case TrackJointUp: return 500;
    case TrackJointSteepUp: return 2000;
    case TrackJointDown: return -500;
    case TrackJointSteepDown: return -2000;
    case TrackJointVerticalUp: return 8000;
    case TrackJointVerticalDown: return -8000;
    default: return 0;
    }
}

uint8_t BankOfJoint(uint8_t bank) {
    switch (bank) {
    case TrackBankLeft: return 2;
    case TrackBankRight: return 4;
    case TrackBankUpsideDown: return 15;
    default: return 0;
    }
}

// The pitch nearest a horizontal run h and rise dz.
uint8_t PitchOf(int64_t h, int64_t dz) {
    static constexpr uint8_t Candidates[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 17, 18};
    uint8_t best = 0;
    int64_t bestDot = INT64_MIN;
    for (uint8_t p : Candidates) {
        const int64_t dot = h * (VehiclePitchCosTable[p] >> 16) + dz * (VehiclePitchSinTable[p] >> 16);
        if (dot > bestDot) {
            bestDot = dot;
            best = p;
        }
    }
    return best;
}

uint8_t DirectionOf(int64_t dx, int64_t dy) {
    uint8_t best = 0;
    int64_t bestDot = INT64_MIN;
    for (uint8_t k = 0; k < 32; k++) {
        const int64_t dot = dx * VehicleDirectionX[k] + dy * VehicleDirectionY[k];
        if (dot > bestDot) {
            bestDot = dot;
            best = k;
        }
    }
    return best;
}

// Local (direction 0) point turned to piece direction d about the tile centre.
void Rotate(int32_t x, int32_t y, uint8_t d, int32_t* ox, int32_t* oy) {
    switch (d & 3) {
    case 1: *ox = y; *oy = 31 - x; break;
    case 2: *ox = 31 - x; *oy = 31 - y; break;
    case 3: *ox = 31 - y; *oy = x; break;
    default: *ox = x; *oy = y; break;
    }
}

// Lane offset (units to the right of travel) at the start and end of a variant.
void LaneOffsets(uint8_t variant, int32_t* start, int32_t* end) {
    static constexpr int32_t Start[9] = {0, 0, 0, 0, 0, -8, 8, -8, 8};
    static constexpr int32_t End[9] = {0, 0, 0, 0, 0, -8, 8, 8, -8};
    *start = Start[variant];
    *end = End[variant];
}

void Append(VehiclePathPoint*& out, int32_t x, int32_t y, int32_t z) {
    if (gPoolUsed >= PoolSize) return;
    *out++ = {static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(z), 0, 0, 0, 0};
    gPoolUsed++;
}

// Builds the local-frame path of a piece: entry, exit and tangents.
VehiclePath BuildLocal(uint8_t type, uint8_t variant) {
    // Loops and twists follow their own shapes; the lanes of two-lane cars
    // keep the plain curve.
    const int shaped = variant == VehiclePathNormal ? VehiclePathShapeBuild(type, gPool + gPoolUsed, PoolSize - gPoolUsed) : 0;
    if (shaped > 0) {
        VehiclePath path{static_cast<uint16_t>(shaped), gPool + gPoolUsed};
        gPoolUsed += shaped;
        return path;
    }
    const TrackGeometry& g = TrackElementGeometryTable[type];
    const TrackConnection& c = TrackElementConnectionTable[type];
    const uint8_t sd = g.startDirection & 7, ed = g.endDirection & 7;
    int32_t laneStart, laneEnd;
    LaneOffsets(variant, &laneStart, &laneEnd);
    // Right of heading (hx, hy) is (-hy, hx) in this frame.
    const int64_t x0 = (EntryX[sd] * 1000 + laneStart * -HeadingY[sd]) * Scale / 1000;
    const int64_t y0 = (EntryY[sd] * 1000 + laneStart * HeadingX[sd]) * Scale / 1000;
    const int64_t x1 = ((g.endX + ExitX[ed]) * 1000 + laneEnd * -HeadingY[ed]) * Scale / 1000;
    const int64_t y1 = ((g.endY + ExitY[ed]) * 1000 + laneEnd * HeadingX[ed]) * Scale / 1000;
    const int64_t z0 = int64_t(g.startZ) * Scale, z1 = int64_t(g.endZ) * Scale;
    const int64_t chord = ISqrt((x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0));
    // Tangents: the joints' headings, as long as the chord (a quarter more on turns).
    const int64_t len = sd == ed ? chord : chord * 5 / 4;
    const int64_t tx0 = HeadingX[sd] * len / 1000, ty0 = HeadingY[sd] * len / 1000;
    const int64_t tx1 = HeadingX[ed] * len / 1000, ty1 = HeadingY[ed] * len / 1000;
    const int64_t tz0 = SlopeGradient(c.startSlope) * len / 1000, tz1 = SlopeGradient(c.endSlope) * len / 1000;
    const int64_t n = chord / Scale * 4 + std::abs(z1 - z0) / Scale * 2 + 8;

    VehiclePathPoint* first = gPool + gPoolUsed;
    VehiclePathPoint* out = first;
    int32_t cx = static_cast<int32_t>(x0 / Scale), cy = static_cast<int32_t>(y0 / Scale),
            cz = static_cast<int32_t>(z0 / Scale);
    Append(out, cx, cy, cz);
    for (int64_t i = 1; i <= n; i++) {
        // Cubic Hermite at t = i / n, all in integers.
        const int64_t t = i, N = n, t2 = t * t, t3 = t2 * t, N2 = N * N, N3 = N2 * N;
        const int64_t h00 = 2 * t3 - 3 * t2 * N + N3, h10 = t3 - 2 * t2 * N + t * N2;
        const int64_t h01 = -2 * t3 + 3 * t2 * N, h11 = t3 - t2 * N;
        auto eval = [&](int64_t p0, int64_t m0, int64_t p1, int64_t m1) {
            const int64_t v = (p0 * h00 + m0 * h10 + p1 * h01 + m1 * h11) / N3;
            return static_cast<int32_t>((v >= 0 ? v + Scale / 2 : v - Scale / 2) / Scale);
        };
        int32_t px = eval(x0, tx0, x1, tx1), py = eval(y0, ty0, y1, ty1), pz = eval(z0, tz0, z1, tz1);
        if (i == n) {
            px = static_cast<int32_t>(x1 / Scale);
            py = static_cast<int32_t>(y1 / Scale);
            pz = static_cast<int32_t>(z1 / Scale);
        }
        // Unit steps: each axis moves by at most one per sub-position.
        while (cx != px || cy != py || cz != pz) {
            cx += (px > cx) - (px < cx);
            cy += (py > cy) - (py < cy);
            cz += (pz > cz) - (pz < cz);
            Append(out, cx, cy, cz);
        }
    }
    const int count = static_cast<int>(out - first);
    // Direction, pitch and bank from the neighbouring points.
    const uint8_t bankStart = BankOfJoint(c.startBank), bankEnd = BankOfJoint(c.endBank);
    for (int k = 0; k < count; k++) {
        const int a = k > 2 ? k - 3 : 0, b = k + 3 < count ? k + 3 : count - 1;
        int64_t dx = first[b].x - first[a].x, dy = first[b].y - first[a].y, dz = first[b].z - first[a].z;
        if (a == b) {
            dx = HeadingX[sd];
            dy = HeadingY[sd];
        }
        first[k].direction = DirectionOf(dx, dy);
        first[k].pitch = PitchOf(ISqrt(dx * dx + dy * dy), dz);
        first[k].bank = k * 2 < count ? bankStart : bankEnd;
        if (bankStart == bankEnd) first[k].bank = bankStart;
    }
    return {static_cast<uint16_t>(count), first};
}

void Build() {
    gPoolUsed = 0;
    for (uint8_t variant = 0; variant < VehiclePathVariantCount; variant++) {
        for (int type = 0; type < TrackElementTypeCount; type++) {
            // Forward runs on the normal path; the way back and the turns at the
            // terminals are made of it: backward is it reversed, turning at
            // the last station goes half way and back, at the first station
            // comes in from the end, turns half way and goes out again.
            if (variant == VehiclePathForward) {
                for (int d = 0; d < 4; d++) gPaths[variant][type * 4 + d] = gPaths[0][type * 4 + d];
                continue;
            }
            if (variant >= VehiclePathBackward && variant <= VehiclePathTurnAtFirst) {
                for (int d = 0; d < 4; d++) {
                    const VehiclePath n = gPaths[0][type * 4 + d];
                    VehiclePathPoint* first = gPool + gPoolUsed;
                    int count = 0;
                    auto add = [&](int k, bool back) {
                        if (gPoolUsed >= PoolSize || n.count == 0) return;
                        VehiclePathPoint p = n.points[k];
                        if (back) p.direction = static_cast<uint8_t>((p.direction + 16) & 31);
                        if (back && p.pitch >= 1 && p.pitch <= 8) p.pitch = static_cast<uint8_t>(p.pitch <= 4 ? p.pitch + 4 : p.pitch - 4);
                        first[count++] = p;
                        gPoolUsed++;
                    };
                    const int half = n.count / 2;
                    if (variant == VehiclePathBackward) {
                        for (int k = n.count - 1; k >= 0; k--) add(k, true);
                    } else if (variant == VehiclePathTurnAtLast) {
                        for (int k = 0; k <= half; k++) add(k, false);
                        for (int k = half - 1; k >= 0; k--) add(k, true);
                    } else {
                        for (int k = n.count - 1; k >= half; k--) add(k, true);
                        for (int k = half + 1; k < n.count; k++) add(k, false);
                    }
                    gPaths[variant][type * 4 + d] = {static_cast<uint16_t>(count), first};
                }
                continue;
            }
            const VehiclePath local = BuildLocal(static_cast<uint8_t>(type), variant);
            for (int d = 0; d < 4; d++) {
                VehiclePathPoint* first = gPool + gPoolUsed;
                int count = 0;
                for (int k = 0; k < local.count && gPoolUsed < PoolSize; k++, count++) {
                    VehiclePathPoint p = local.points[k];
                    int32_t rx, ry;
                    Rotate(p.x, p.y, static_cast<uint8_t>(d), &rx, &ry);
                    p.x = static_cast<int16_t>(rx);
                    p.y = static_cast<int16_t>(ry);
                    p.direction = static_cast<uint8_t>((p.direction + d * 8) & 31);
                    first[count] = p;
                    gPoolUsed++;
                }
                gPaths[variant][type * 4 + d] = {static_cast<uint16_t>(count), first};
            }
        }
    }
    gBuilt = true;
}

}  // namespace

VehiclePath VehiclePathGet(uint8_t variant, uint16_t typeDirection) {
    if (variant >= VehiclePathVariantCount || typeDirection >= TrackElementTypeCount * 4) return {0, nullptr};
    if (!gBuilt) Build();
    return gPaths[variant][typeDirection];
}

uint8_t VehicleDirectionNearest(int32_t dx, int32_t dy) { return DirectionOf(dx, dy); }
