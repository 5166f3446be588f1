// Walls, large scenery and the Scenery & Gardens window's pictures of the
// stand-in set. Walls: every style along both tile sides, flat and rising to
// either end. Large scenery: each object modelled whole over its tile list
// and cut into one image per tile and rotation, plus a small preview.
#include "datagen/DatagenVoxel.h"
#include "render/ImageIds.h"
#include "world/LargeScenery.h"
#include "world/Wall.h"
#include <algorithm>

namespace {

// Shared by the wall and large scenery builders, so each image starts with Clear and ends with
// Emit (or Cut in the preview). Otherwise pixels from the previous image would carry over.
DatagenCanvas gCanvas;
// Ramp indices named after their colour. They are used as the first field of a material and as the
// ramp argument of DatagenRampShade.
constexpr uint8_t Grey = 0, LightBrown = 1, Brown = 2, Green = 4, BrightGreen = 5, Teal = 6,
                  LightBlue = 7, Blue = 8, Purple = 10, Red = 12, DarkRed = 13, Orange = 14, Yellow = 15,
                  DarkGrey = 17;

// --- Walls --------------------------------------------------------------------

enum WallLook : uint8_t { Mesh, Hedge, Railings, Wooden, Picket, Brick, Stone, ConiferHedge, ColumnWall, MartianWall,
                          RomanWall, EgyptianWall, CardWall };
// look picks the pattern in WallCell, ramp is the colour ramp (or VoxelRemapPrimary) for the main
// material, and height is the wall's height in cells above its foot.
struct WallStyle {
    WallLook look;
    int ramp;
    float height;
};
// By wall type; the unnamed second type of each pair is the taller one.
WallStyle WallStyleOf(uint8_t type) {
    // Only these types are stretched by 1.6. For example, type 1 falls in case 0 and gets a mesh
    // 14 * 1.6 = 22.4 cells high, while type 0 stays at 14.
    const bool tall = type == 1 || type == 5 || type == 9 || type == 13 || type == 17 || type == 21 || type == 25 ||
                      type == 29 || type == 33;
    const float k = tall ? 1.6f : 1.0f;
    // Hedge, wooden, brick and stone walls whose type takes a colour draw their main material in
    // VoxelRemapPrimary instead of their fixed ramp.
    const bool remap = WallTypes[type].flags & WallTypeTakesColour;
    // Clearing bit 0 pairs each even type with the next odd one: type 13 goes to case 12, a wooden
    // wall that is tall, so it is 12 * 1.6 = 19.2 high. Pairs with no case here, such as 14 or 18,
    // fall to the default 12-high grey mesh.
    switch (type & ~1) {
    case 0: return {Mesh, Grey, 14 * k};
    case 2: return type == 2 ? WallStyle{RomanWall, LightBrown, 22} : WallStyle{EgyptianWall, Yellow, 24};
    case 4: return {Hedge, remap ? VoxelRemapPrimary : Green, 14 * k};
    case 6: return {CardWall, type == 6 ? Red : DarkGrey, 24};
    case 8: return {Railings, DarkGrey, 12 * k};
    case 10: return {MartianWall, Purple, 22};
    case 12: return {Wooden, remap ? VoxelRemapPrimary : Brown, 12 * k};
    case 16: return {Picket, LightBrown, 12 * k};
    case 20: return {Railings, Grey, 14 * k};
    case 24: return {Brick, remap ? VoxelRemapPrimary : Red, 18 * k};
    case 28: return {Stone, remap ? VoxelRemapPrimary : Grey, 18 * k};
    case 32: return {ConiferHedge, Teal, 22 * k};
    case 36: return {ColumnWall, Grey, 28};
    default: return {Mesh, Grey, 12};
    }
}

// Does the wall's cell at position s (0-31 along it), height h above its
// foot, thickness t (0-1) show, and with which material (0 none).
uint8_t WallCell(const WallStyle& w, float s, float h, uint8_t main, uint8_t detail) {
    // Cells at negative h or at or above the height never show, so a fractional height like 22.4
    // still lets h = 22 draw.
    if (h < 0 || h >= w.height) return 0;
    switch (w.look) {
    case Mesh: {
        // Posts stand every 8 cells in the detail material. Between them, two diagonal lattices
        // repeat every 4 cells, plus a top rail. The + 64 keeps s - h positive before the modulo.
        const bool post = (int)s % 8 == 0;
        if (post) return detail;
        return ((int)(s + h) % 4 == 0 || (int)(s - h + 64) % 4 == 0 || h >= w.height - 1) ? main : 0;
    }
    case Railings:
        // Uprights every 4 cells, two top rows, and one mid rail: for height 12 that is the row h
        // = 5.
        return ((int)s % 4 == 0 || h >= w.height - 2 || (h >= w.height / 2 - 1 && h < w.height / 2)) ? main : 0;
    case Wooden:
        return ((int)s % 10 == 0 || (int)h % 5 < 2) ? main : 0;
    case Picket:
        // Pickets fill s % 4 of 0 and 1. The s % 4 == 0 picket stops one row short of the top, and
        // rails run across rows 4 and 9.
        return ((int)s % 4 < 2 && h < w.height - ((int)s % 4 == 1 ? 0 : 1)) || (int)h == 4 || (int)h == 9 ? main : 0;
    case Brick:
        // Mortar rows every 4 rows and joints every 6 cells, with the joints shifted by 3 on odd
        // courses. For h = 5 (course 1) the joints fall at s = 3, 9, 15 and so on.
        return ((int)h % 4 == 0 || ((int)s + ((int)h / 4 % 2) * 3) % 6 == 0) ? detail : main;
    case Stone:
        // The same bond as brick with coarser blocks: courses 6 rows high, joints every 8 cells,
        // shifted by 4 on alternate courses.
        return ((int)h % 6 == 0 || ((int)s + ((int)h / 6 % 2) * 4) % 8 == 0) ? detail : main;
    case ColumnWall:
        // A solid 5-cell column every 16 cells. Between columns only the top 4 and bottom 3 rows
        // remain, leaving an opening.
        if ((int)s % 16 < 5) return main;
        return h >= w.height - 4 || h < 3 ? detail : 0;
    case MartianWall:
        return ((int)(s / 4 + h / 4) % 2) ? main : detail;
    case RomanWall:
        if (h >= w.height - 3) return detail;
        // The top 3 rows are a detail coping. Below them, 3-cell gaps every 10 cells open above
        // row 6.
        return ((int)s % 10 < 3 && h > 6) ? 0 : main;
    case EgyptianWall:
        return ((int)h % 8 == 0) ? detail : main;
    case CardWall:
        // An empty column every 10 cells, and diagonal detail stripes every fifth 3-cell step.
        return ((int)s % 10 == 0) ? 0 : ((int)(s / 3 + h / 3) % 5 == 0 ? detail : main);
    case Hedge:
    case ConiferHedge:
        // Hedges are solid here; WallImageSet carves their ragged and pointed tops.
        return main;
    }
    return 0;
}

// Offset 0 along a, 1 along b; 2 and 4 along a rising to its low or high end,
// 3 and 5 along b rising to its low or high end.
void WallImageSet(ImageSet& set, uint32_t image, uint8_t type, int offset) {
    const WallStyle w = WallStyleOf(type);
    // The box leaves room for the tallest style (22 * 1.6) plus the 16-cell rise of a sloped wall.
    VoxelModel m(-2, -2, -2, 34, 34, 70);
    const bool leafy = w.look == Hedge || w.look == ConiferHedge;
    const uint8_t main = m.Material({w.ramp, leafy ? 4 : 5, leafy ? 2 : 1});
    // Brick and stone take grey mortar. Other looks take dark grey on a grey wall and grey
    // otherwise, so the detail differs from a grey main material.
    const uint8_t detail = m.Material({w.look == Brick || w.look == Stone ? Grey : w.ramp == Grey ? DarkGrey : Grey,
                                       w.look == Brick ? 7 : 3, 0});
    const bool alongA = offset == 0 || offset == 2 || offset == 4;
    // Thickness in cells across the wall: 4 for hedges, 2 for masonry looks, 1 for the rest.
    const float thick = leafy ? 4 : (w.look == Brick || w.look == Stone || w.look == RomanWall || w.look == EgyptianWall) ? 2 : 1;
    for (int s = 0; s < 31; s++) {
        float rise = 0;
        // Sloped pieces lift each column by up to 16 cells. At s = 15, offsets 2 and 3 rise 16 *
        // 16 / 31 ≈ 8.3 and offsets 4 and 5 rise 16 * 15 / 31 ≈ 7.7, falling toward s = 30 or s =
        // 0 respectively.
        if (offset == 2 || offset == 3) rise = 16 * (31 - s) / 31.0f;
        if (offset == 4 || offset == 5) rise = 16 * s / 31.0f;
        for (int t = 0; t < (int)thick; t++)
            for (int h = -2; h < (int)w.height + 1; h++) {
                const float z = rise + h;
                uint8_t c = WallCell(w, (float)s, (float)h, main, detail);
                // In the top rows of a hedge, cells where (s * 7 + t * 3) % 5 == 0 are dropped;
                // for example s = 0, t = 0 is dropped.
                if (leafy && (h > w.height - 3) && ((s * 7 + t * 3) % 5 == 0)) c = 0;  // a ragged top
                // In the top 8 rows of a conifer hedge, the cells kept from each 6-cell group
                // shrink by one every two rows. With height 22, row 15 keeps s % 6 ≤ 3 and row 21
                // keeps only s % 6 == 0, giving pointed tops.
                if (w.look == ConiferHedge && h > w.height - 8 && (s % 6) > 3 - (int)((h - w.height + 8) / 2)) c = 0;
                if (!c || z < 0) continue;
                // s runs along the wall's side and t across it, so for side b the two horizontal
                // axes swap.
                const int a = alongA ? s : t, b = alongA ? t : s;
                if (m.In(a, b, (int)z)) m.At(a, b, (int)z) = c;
            }
    }
    gCanvas.Clear();
    VoxelDraw(m, gCanvas);
    gCanvas.Emit(set, image);
}

// --- Large scenery ------------------------------------------------------------

// Local object coordinates: the origin tile covers (0..32, 0..32).
struct LargeExtent {
    // A bounding box in the object's local units, with top being the highest tile's dz + height.
    int u0, v0, u1, v1, top;
};

LargeExtent ExtentOf(const LargeSceneryType& lt) {
    // Starting from the origin tile keeps it inside the extent even if no tile lies there; an
    // empty tile list gives 32 x 32 with top 0.
    LargeExtent e{0, 0, 32, 32, 0};
    for (int i = 0; i < lt.tileCount; i++) {
        const LargeSceneryTile& t = lt.tiles[i];
        e.u0 = std::min(e.u0, (int)t.dx);
        e.v0 = std::min(e.v0, (int)t.dy);
        // Each tile is 32 units wide from its offset: tiles at dx 0 and 32 give u1 = 64.
        e.u1 = std::max(e.u1, t.dx + 32);
        e.v1 = std::max(e.v1, t.dy + 32);
        e.top = std::max(e.top, t.dz + t.height);
    }
    return e;
}

void LargeModelBuild(VoxelModel& m, int type, const LargeExtent& e) {
    // cu and cv are the centre of the extent, and su and sv its half-sizes. The shapes below are
    // scaled from these, and type numbers without a case leave the model empty.
    const float cu = (e.u0 + e.u1) / 2.0f, cv = (e.v0 + e.v1) / 2.0f;
    const float su = (e.u1 - e.u0) / 2.0f, sv = (e.v1 - e.v0) / 2.0f;
    switch (type) {
    case 0: {  // a colosseum: an oval ring of arches in tiers
        const uint8_t stone = m.Material({LightBrown, 6, 1}), dark = m.Material({Brown, 2, 0});
        m.Fill(stone, e.u0, e.v0, 0, e.u1, e.v1, 74, [&](float u, float v, float z) {
            // Coordinates are normalised to an ellipse one cell inside the extent, and the wall is
            // the ring from 0.62 to 1. Arches open in the outer 8% of the ring, in the first 3
            // tiers of 18 cells, at heights 5 to 15 within each tier. At 9 per radian there are
            // about 56 arches around.
            const float x = (u - cu) / (su - 1), y = (v - cv) / (sv - 1), d = std::sqrt(x * x + y * y);
            if (d > 1 || d < 0.62f) return false;
            const float ang = std::atan2(y, x), tier = std::floor(z / 18);
            const bool arch = std::fmod(ang * 9 + 100, 1.0f) < 0.45f && std::fmod(z, 18.f) > 5 && std::fmod(z, 18.f) < 15 &&
                              tier < 3 && d > 0.92f;
            return !arch;
        });
        // The arena floor is a dark layer 2 cells thick inside the ring.
        m.Fill(dark, e.u0, e.v0, 0, e.u1, e.v1, 2, [&](float u, float v, float) {
            const float x = (u - cu) / (su - 1), y = (v - cv) / (sv - 1);
            return x * x + y * y < 0.62f * 0.62f;
        });
        break;
    }
    case 1:
    case 3: {  // houses: walls in the primary colour, roofs in the secondary
        const uint8_t wall = m.Material({VoxelRemapPrimary, 6, 0}), roof = m.Material({VoxelRemapSecondary, 5, 1});
        const uint8_t window = m.Material({LightBlue, 8, 0}), door = m.Material({Brown, 3, 0});
        const float eaves = type == 1 ? 52 : 58, ridge = type == 1 ? 90 : 94;
        // The walls are inset 2 cells at the u ends and 3 along v, so the roof overhangs on every
        // side.
        m.Box(wall, e.u0 + 2, e.v0 + 3, 0, e.u1 - 2, e.v1 - 3, eaves);
        m.Fill(roof, e.u0, e.v0, eaves, e.u1, e.v1, ridge, [&](float, float v, float z) {
            // The ridge runs along u at the centre of v and falls to the eaves at one cell from
            // the v edges. For type 1 the ridge is 90 and the eaves 52.
            return z < ridge - std::fabs(v - cv) * (ridge - eaves) / (sv - 1);
        });
        // Windows are set every 16 cells along both long faces, on two floors at z 12 and 34.
        for (float u = e.u0 + 8; u < e.u1 - 6; u += 16)
            for (float z : {12.f, 34.f}) {
                m.Box(window, u, e.v1 - 4, z, u + 7, e.v1 - 2.5f, z + 10);
                m.Box(window, u, e.v0 + 2.5f, z, u + 7, e.v0 + 4, z + 10);
            }
        m.Box(door, e.u1 - 3.5f, cv - 4, 0, e.u1 - 1.5f, cv + 4, 18);
        // Only type 1 gets cross walls, one every 32 units from u0, which falls on each tile
        // boundary of a row.
        if (type == 1)
            for (float u = e.u0 + 32; u < e.u1 - 4; u += 32) m.Box(wall, u - 1, e.v0 + 1, 0, u + 1, e.v1 - 1, ridge - 8);
        m.Box(m.Material({Red, 3, 1}), cu + 8, cv - 3, ridge - 16, cu + 14, cv + 3, ridge + 4);  // a chimney
        break;
    }
    case 2: {  // a sphinx: lying lion body, paws forward, head with headdress
        const uint8_t sand = m.Material({Yellow, 5, 1}), stripe = m.Material({Blue, 4, 0});
        m.Ellipsoid(sand, cu + 8, cv, 18, su - 14, sv - 6, 18);
        m.Box(sand, e.u0 + 20, e.v0 + 2, 0, e.u1 - 4, e.v1 - 2, 10);
        m.Box(sand, e.u0 + 2, cv - 16, 0, e.u0 + 40, cv - 6, 8);
        m.Box(sand, e.u0 + 2, cv + 6, 0, e.u0 + 40, cv + 16, 8);
        m.Cylinder(sand, e.u0 + 38, cv, 10, 54, 12);
        m.Ellipsoid(sand, e.u0 + 34, cv, 60, 11, 11, 14);
        // Headdress stripes fill every other 3-row band of an ellipsoid centred at (u0 + 38, cv,
        // 60), only in front of u0 + 36.
        m.Fill(stripe, e.u0 + 30, cv - 16, 46, e.u0 + 50, cv + 16, 76, [&](float u, float v, float z) {
            const float x = (u - (e.u0 + 38)) / 12, y = (v - cv) / 15, w = (z - 60) / 15;
            return x * x + y * y + w * w <= 1 && ((int)z / 3) % 2 == 0 && u > e.u0 + 36;
        });
        break;
    }
    case 4: {  // a colonnade: a ring of columns under an entablature
        const uint8_t stone = m.Material({Grey, 7, 0}), base = m.Material({Grey, 4, 1});
        m.Box(base, e.u0 + 1, e.v0 + 1, 0, e.u1 - 1, e.v1 - 1, 4);
        // Columns sit on a 13-cell grid, but only those near an edge are kept. For a 64-wide
        // extent, u takes 6, 19, 32, 45 and 58, and both 6 and 58 pass, so each side is a row of
        // columns.
        for (float u = e.u0 + 6; u < e.u1; u += 13)
            for (float v = e.v0 + 6; v < e.v1; v += 13)
                if (u < e.u0 + 7 || u > e.u1 - 8 || v < e.v0 + 7 || v > e.v1 - 8) m.Cylinder(stone, u, v, 4, 52, 2.5f);
        m.Box(base, e.u0 + 2, e.v0 + 2, 52, e.u1 - 2, e.v1 - 2, 60);
        break;
    }
    case 5:
    case 6: {  // mine huts: plank walls, a tin or shingle roof, a door
        const uint8_t wood = m.Material({Brown, 4, 2}), roof = m.Material({type == 5 ? Grey : DarkRed, 4, 2});
        m.Box(wood, e.u0 + 4, e.v0 + 4, 0, e.u1 - 4, e.v1 - 4, 28);
        m.Fill(roof, e.u0 + 1, e.v0 + 1, 28, e.u1 - 1, e.v1 - 1, 46, [&](float u, float v, float z) {
            // Type 5's ridge runs along u and slopes across v; type 6's runs along v. Each drops
            // 18 cells from 46 to the edge half-size.
            const float across = type == 5 ? std::fabs(v - cv) : std::fabs(u - cu);
            return z < 46 - across * 18 / (type == 5 ? sv : su);
        });
        m.Box(m.Material({DarkGrey, 1, 0}), e.u1 - 4.5f, cv - 4, 0, e.u1 - 3, cv + 4, 18);
        break;
    }
    case 7: {  // a volcano: a steep cone with a glowing crater
        const uint8_t rock = m.Material({DarkGrey, 4, 2}), lava = m.Material({Orange, 9, 1});
        m.Fill(rock, e.u0, e.v0, 0, e.u1, e.v1, 64, [&](float u, float v, float z) {
            const float d = std::sqrt((u - cu) * (u - cu) + (v - cv) * (v - cv));
            // A hollow cone. The outer radius shrinks from su at the base toward 36 at z = 64, and
            // the crater radius grows from 24 by 0.05 per cell. With su = 64, at z = 32 the wall
            // spans radii 25.6 to 50.
            return d < su - z * (su - 36) / 64 && d > 24 + z * 0.05f;
        });
        m.Fill(lava, e.u0, e.v0, 0, e.u1, e.v1, 62, [&](float u, float v, float z) {
            const float d = std::sqrt((u - cu) * (u - cu) + (v - cv) * (v - cv));
            // Lava is a 2-cell band just inside the crater wall, only above z 50.
            return d >= 24 + z * 0.05f - 2 && d < 24 + z * 0.05f && z > 50;
        });
        break;
    }
    case 8: {  // a pyramid of stepped courses
        const uint8_t stone = m.Material({Yellow, 6, 1});
        const float apex = 222;
        m.Fill(stone, e.u0, e.v0, 0, e.u1, e.v1, apex, [&](float u, float v, float z) {
            const float d = std::max(std::fabs(u - cu), std::fabs(v - cv));
            // Heights are floored to 6-cell courses, so each course has one half-width. z = 7 uses
            // course 6, giving su - 6 * (su - 2) / 222.
            const float course = std::floor(z / 6) * 6;
            return d < su - course * (su - 2) / apex;
        });
        break;
    }
    case 9: {  // a mine shaft: a shed and a headframe with its wheel
        const uint8_t wood = m.Material({Brown, 4, 2}), iron = m.Material({DarkGrey, 3, 0});
        m.Box(wood, e.u0 + 34, e.v0 + 4, 0, e.u1 - 4, e.v1 - 4, 30);
        m.Box(m.Material({Grey, 4, 2}), e.u0 + 32, e.v0 + 2, 30, e.u1 - 2, e.v1 - 2, 34);
        for (int k = 0; k < 4; k++) {
            // The four legs start at the corners of the headframe footprint and lean inward by
            // 0.08 in u and 0.12 in v per cell. Over 86 cells that is about 6.9 and 10.3 cells.
            const float u = (k & 1) ? e.u0 + 26 : e.u0 + 6, v = (k & 2) ? e.v1 - 8 : e.v0 + 8;
            for (int z = 0; z < 86; z++) m.Sphere(iron, u + ((k & 1) ? -1 : 1) * z * 0.08f, v + ((k & 2) ? -1 : 1) * z * 0.12f, (float)z, 1.3f);
        }
        for (int k = 0; k < 32; k++) {
            // 0.19635 is about 2π/32, so 32 beads make a wheel of radius 10 in the v-z plane,
            // centred at (u0 + 16, cv, 84).
            const float ang = k * 0.19635f;
            m.Sphere(iron, e.u0 + 16, cv + std::cos(ang) * 10, 84 + std::sin(ang) * 10, 1.2f);
        }
        m.Box(iron, e.u0 + 15, cv - 0.6f, 74, e.u0 + 17, cv + 0.6f, 94);
        break;
    }
    case 10: {  // a martian building: a dome on legs with a mast
        const uint8_t shell = m.Material({Teal, 6, 0}), leg = m.Material({Purple, 4, 0}), glow = m.Material({Yellow, 9, 0});
        for (int k = 0; k < 4; k++) m.Cylinder(leg, (k & 1 ? cu + 18 : cu - 18), (k & 2 ? cv + 18 : cv - 18), 0, 70, 2.5f);
        m.Ellipsoid(shell, cu, cv, 84, su - 3, sv - 3, 34);
        // Clearing below 62 flattens the dome's underside, which would reach down to 50, but it
        // also erases the lower legs. That is why the legs are drawn again after it.
        m.Clear(e.u0, e.v0, 0, e.u1, e.v1, 62);
        for (int k = 0; k < 4; k++) m.Cylinder(leg, (k & 1 ? cu + 18 : cu - 18), (k & 2 ? cv + 18 : cv - 18), 0, 70, 2.5f);
        // Eight lights at steps of about π/4 run round the dome's rim at z 86.
        for (int k = 0; k < 8; k++) m.Sphere(glow, cu + std::cos(k * 0.785f) * (su - 4), cv + std::sin(k * 0.785f) * (sv - 4), 86, 2.5f);
        m.Cylinder(leg, cu, cv, 110, 170, 1.2f);
        m.Sphere(glow, cu, cv, 170, 3);
        break;
    }
    default: break;
    }
}

// Cell lookup in frame coordinates of tile i at rotation r (frame (0..32) is the tile).
struct TileView {
    const VoxelModel* model;
    int tu, tv;  // the tile's local origin
    int r;
    int dz;
    uint8_t Get(int a, int b, int z) const {
        // Frame vector from the tile centre, turned back by r into the object's frame.
        const float fa = a + 0.5f - 16, fb = b + 0.5f - 16;
        float x = fa, y = fb;
        // Each step maps (x, y) to (-y, x). For r = 1, cell a = 31, b = 16 gives x = -0.5, y =
        // 15.5, which reads model cell (tu + 15, tv + 31).
        for (int k = 0; k < (r & 3); k++) {
            const float nx = -y, ny = x;
            x = nx;
            y = ny;
        }
        return model->Get((int)std::floor(tu + 16 + x), (int)std::floor(tv + 16 + y), z + dz);
    }
};

void LargeTileImageSet(ImageSet& set, uint32_t image, const VoxelModel& m, const LargeSceneryTile& t, int r) {
    const TileView view{&m, t.dx, t.dy, r, t.dz};
    auto get = [&](int a, int b, int z) { return view.Get(a, b, z); };
    gCanvas.Clear();
    for (int a = 0; a < 32; a++)
        for (int b = 0; b < 32; b++)
            for (int z = 0; z < t.height + 40 && z + t.dz < m.z0 + m.nz; z++) {
                const uint8_t c = view.Get(a, b, z);
                if (!c) continue;
                // A cell is skipped only when its +a, +b and +z neighbours are all filled, as
                // those are the sides drawn. Cells on the tile's a = 31 or b = 31 edge are always
                // drawn.
                const bool covered = (a < 31 && get(a + 1, b, z)) && (b < 31 && get(a, b + 1, z)) && get(a, b, z + 1);
                if (covered) continue;
                // Material indices start at 1, with 0 meaning empty, hence c - 1. Passing the
                // rotated lookup lets the shading read neighbours in the same frame.
                gCanvas.Plot((float)a, (float)b, (float)z, VoxelShade(m.materials[c - 1], a, b, z, get));
            }
    gCanvas.Emit(set, image);
}

// The window's preview: the whole object, scaled down to fit an item box,
// its top near the box's top (drawn at (33, 0)).
void LargePreviewSet(ImageSet& set, uint32_t image, const VoxelModel& m, const LargeExtent& e, int r) {
    // step is ceil(span / 64), one more for objects taller than 150, and k is at least (top + 60)
    // / 70. For a 2 x 2 object with top 96, span is 128 and both terms give k = 2. For the
    // 222-high pyramid, k is at least 4.
    const int span = (e.u1 - e.u0) + (e.v1 - e.v0);
    const int step = std::max(1, (span * 32 / 64 + 31) / 32 + (e.top > 150 ? 1 : 0));
    const int k = std::max(step, (e.top + 60) / 70);
    gCanvas.Clear();
    auto get = [&](int a, int b, int z) -> uint8_t {
        // Samples every k cells around the object's centre, turned by r quarter turns in the same
        // way as TileView.
        float x = a * (float)k - (e.u1 - e.u0) / 2.0f, y = b * (float)k - (e.v1 - e.v0) / 2.0f;
        for (int q = 0; q < (r & 3); q++) {
            const float nx = -y, ny = x;
            x = nx;
            y = ny;
        }
        return m.Get((int)std::floor((e.u0 + e.u1) / 2.0f + x), (int)std::floor((e.v0 + e.v1) / 2.0f + y), z * k);
    };
    // ±span / k cells cover the extent's diagonal at scale k in every rotation.
    const int half = span / k;
    for (int a = -half; a <= half; a++)
        for (int b = -half; b <= half; b++)
            for (int z = 0; z * k < e.top + 40; z++) {
                const uint8_t c = get(a, b, z);
                if (!c) continue;
                gCanvas.Plot((float)a, (float)b, (float)z, VoxelShade(m.materials[c - 1], a, b, z, get));
            }
    // Re-anchor: centred, the top 16 pixels below the anchor.
    int x0, y0, x1, y1;
    // If nothing was drawn, the empty canvas is emitted as is.
    if (!gCanvas.Drawn(x0, y0, x1, y1)) {
        gCanvas.Emit(set, image);
        return;
    }
    // The preview keeps its full width but is cut to at most 78 rows from the top. It is anchored
    // by its centre, 16 pixels below.
    const int w = x1 - x0 + 1, h = std::min(y1 - y0 + 1, 78);
    const Bytes out = gCanvas.Cut(x0, y0, w, h);
    ImageRleSet(set, image, w, h, (int16_t)(-w / 2), 16, out.data());
}

// --- The window ---------------------------------------------------------------

constexpr uint8_t Remap(int shade) { return (uint8_t)(0xF3 + shade); }

// A tab 35 x 27 in the remappable shades with an icon of what it offers.
void TabImageSet(ImageSet& set, uint32_t image, int tab, bool pressed) {
    DatagenCanvas p(35, 27);
    const int bottom = 26;
    // Fill bounds are inclusive. The body is shade 7 when pressed and 6 otherwise, with shade 9
    // along the top and left and shade 5 on the right.
    p.Fill(1, 1, 33, bottom, Remap(pressed ? 7 : 6));
    p.Fill(2, 0, 32, 0, Remap(9));
    p.Fill(0, 2, 0, bottom, Remap(9));
    p.Fill(34, 2, 34, bottom, Remap(5));
    // Only an unpressed tab gets a bottom edge line; a pressed one leaves that row in its body
    // shade.
    if (!pressed) p.Fill(0, bottom, 34, bottom, Remap(9));
    auto c = [](int ramp, int shade) { return DatagenRampShade(ramp, shade); };
    switch (tab) {
    case 0:  // trees
        p.Fill(16, 16, 18, 22, c(Brown, 4));
        p.DiscExact(17, 11, 7, c(Green, 6));
        p.DiscExact(15, 9, 3, c(Green, 9));
        break;
    case 1:  // shrubs and bushes
        p.DiscExact(11, 17, 5, c(Green, 5));
        p.DiscExact(22, 16, 6, c(BrightGreen, 6));
        p.DiscExact(21, 14, 1, c(Red, 8));
        break;
    case 2:  // palms
        p.Fill(16, 9, 17, 22, c(Brown, 5));
        for (int k = -8; k <= 8; k++) p.Put(17 + k, 8 + std::abs(k) / 2, c(Green, 7));
        for (int k = -6; k <= 6; k++) p.Put(17 + k, 6 + std::abs(k) / 2, c(Green, 8));
        break;
    case 3:  // gardens
        p.Fill(6, 18, 28, 21, c(Brown, 4));
        for (int x = 8; x < 28; x += 4) p.DiscExact(x, 15, 2, c(x % 8 ? Red : Yellow, 8));
        break;
    case 4:  // path items: a lamp and a bench
        p.Fill(10, 6, 11, 22, c(DarkGrey, 3));
        p.DiscExact(10, 6, 2, c(Yellow, 10));
        p.Fill(16, 16, 28, 17, c(Brown, 6));
        p.Fill(17, 18, 17, 22, c(Brown, 3));
        p.Fill(27, 18, 27, 22, c(Brown, 3));
        p.Fill(16, 12, 28, 13, c(Brown, 5));
        break;
    case 5:  // walls and fences
        for (int x = 6; x < 30; x += 5) p.Fill(x, 8, x + 1, 21, c(Brown, 6));
        p.Fill(5, 11, 29, 12, c(Brown, 4));
        p.Fill(5, 17, 29, 18, c(Brown, 4));
        break;
    case 6:  // statues and fountains
        p.Fill(10, 17, 24, 21, c(Grey, 5));
        p.Fill(15, 7, 19, 17, c(Grey, 8));
        p.DiscExact(17, 6, 2, c(Grey, 9));
        p.DiscExact(12, 14, 2, c(LightBlue, 9));
        p.DiscExact(22, 14, 2, c(LightBlue, 9));
        break;
    case 7:  // classical: a temple front
        p.Fill(7, 20, 27, 22, c(Grey, 6));
        for (int x = 9; x < 27; x += 5) p.Fill(x, 11, x + 1, 19, c(Grey, 9));
        for (int y = 5; y <= 10; y++) p.Fill(17 - (y - 4) * 2, y, 17 + (y - 4) * 2, y, c(Grey, 7));
        break;
    case 8:  // egyptian: a pyramid
        for (int y = 5; y <= 22; y++) p.Fill(17 - (y - 5), y, 17 + (y - 5), y, c(Yellow, y % 3 ? 7 : 5));
        break;
    case 9:  // mine: a barrel and a wheel
        p.Fill(7, 10, 15, 22, c(Brown, 5));
        p.Fill(7, 13, 15, 13, c(DarkGrey, 3));
        p.Fill(7, 19, 15, 19, c(DarkGrey, 3));
        // 24 points 0.26 rad apart go about once round a circle of radius 5 centred at (23, 16).
        for (int k = 0; k < 24; k++) p.Put(23 + (int)std::lround(5 * std::cos(k * 0.26)), 16 + (int)std::lround(5 * std::sin(k * 0.26)), c(Brown, 3));
        break;
    case 10:  // martian: a red planet and a spire
        p.DiscExact(13, 15, 7, c(Red, 6));
        p.Fill(24, 5, 25, 22, c(Purple, 7));
        p.DiscExact(24, 5, 2, c(Yellow, 10));
        break;
    default:  // wonderland: a toadstool
        p.Fill(15, 14, 19, 22, c(Grey, 10));
        for (int y = 6; y <= 14; y++) p.Fill(17 - (y - 4), y, 17 + (y - 4), y, c(Red, 7));
        p.DiscExact(13, 10, 1, c(Grey, 11));
        p.DiscExact(20, 11, 1, c(Grey, 11));
        break;
    }
    ImageRleSet(set, image, p.w, p.h, 0, 0, p.px.data());
}

// The rotate button's picture: an arrow turning round.
void RotateImageSet(ImageSet& set, uint32_t image) {
    DatagenCanvas p(24, 24);
    const uint8_t c = DatagenRampShade(Grey, 11), shadow = DatagenRampShade(Grey, 3);
    for (int k = 0; k < 40; k++) {
        // 40 points from 0.5 rad in 0.13 steps end near 5.57 rad, leaving a gap in the circle of
        // radius 7. Each point gets a shadow one pixel down and right, and is doubled a row down.
        const double ang = 0.5 + k * 0.13;
        const int x = 12 + (int)std::lround(7 * std::cos(ang)), y = 12 + (int)std::lround(7 * std::sin(ang));
        p.Put(x + 1, y + 1, shadow);
        p.Put(x, y, c);
        p.Put(x, y + 1, c);
    }
    // The arrowhead is a triangle widening from one pixel at row 5 to nine at row 9.
    for (int k = 0; k < 5; k++) p.Fill(14 - k, 5 + k, 14 + k, 5 + k, c);
    ImageRleSet(set, image, p.w, p.h, 0, 0, p.px.data());
}

// The footpath additions as the window shows them: a lamp, a bin, a bench,
// a jumping fountain and such.
void AdditionImageSet(ImageSet& set, uint32_t image, int n) {
    DatagenCanvas p(44, 44);
    auto c = [](int ramp, int shade) { return DatagenRampShade(ramp, shade); };
    switch (n) {
    case 1:  // a litter bin
        p.Fill(15, 14, 28, 34, c(Green, 5));
        p.Fill(14, 12, 29, 14, c(Green, 8));
        break;
    case 2:  // a bench
        p.Fill(6, 22, 38, 25, c(Brown, 6));
        p.Fill(6, 14, 38, 17, c(Brown, 5));
        p.Fill(8, 26, 10, 34, c(DarkGrey, 3));
        p.Fill(34, 26, 36, 34, c(DarkGrey, 3));
        break;
    case 3:  // a jumping fountain
        p.Fill(12, 30, 32, 34, c(Grey, 6));
        // 14 drops follow a sine arch that peaks near k = 7 (7 * 0.224 ≈ π/2), 18 pixels above the
        // basin.
        for (int k = 0; k < 14; k++) p.DiscExact(14 + k, 28 - (int)std::lround(18 * std::sin(k * 0.224)), 1, c(LightBlue, 9));
        break;
    case 4:  // a lamp
    // Additions 4 and 5 share one lamp; 4 has the brighter globe.
    case 5:
        p.Fill(21, 8, 23, 36, c(DarkGrey, 3));
        p.DiscExact(22, 8, 4, c(Yellow, n == 4 ? 10 : 8));
        break;
    case 6:  // an egyptian lamp: a torch on a column
        p.Fill(18, 12, 26, 36, c(Yellow, 6));
        p.DiscExact(22, 9, 3, c(Orange, 9));
        break;
    default:  // a martian lamp
        p.Fill(21, 14, 23, 36, c(Purple, 5));
        p.DiscExact(22, 12, 5, c(Teal, 9));
        break;
    }
    ImageRleSet(set, image, p.w, p.h, 0, 0, p.px.data());
}

}  // namespace

void DatagenWallImagesSet(ImageSet& set) {
    // Types with a zero image are skipped. Each other type fills six consecutive images from the
    // low 19 bits of its image, in WallImageSet's offset order.
    for (int type = 0; type < WallTypeCount; type++) {
        if (!WallTypes[type].image) continue;
        for (int offset = 0; offset < 6; offset++)
            WallImageSet(set, (WallTypes[type].image & 0x7FFFF) + (uint32_t)offset, (uint8_t)type, offset);
    }
}

void DatagenLargeSceneryImagesSet(ImageSet& set) {
    for (int type = 0; type < LargeSceneryTypeCount; type++) {
        const LargeSceneryType& lt = LargeSceneryTypes[type];
        const LargeExtent e = ExtentOf(lt);
        // The model is padded 2 cells on each side and 32 cells above the top, so reads just past
        // the extent stay in range.
        VoxelModel m(e.u0 - 2, e.v0 - 2, 0, e.u1 + 2, e.v1 + 2, e.top + 32);
        LargeModelBuild(m, type, e);
        for (int r = 0; r < 4; r++) LargePreviewSet(set, lt.image + (uint32_t)r, m, e, r);
        for (int i = 0; i < lt.tileCount; i++)
            for (int r = 0; r < 4; r++) LargeTileImageSet(set, lt.image + 4u + 4u * (uint32_t)i + (uint32_t)r, m, lt.tiles[i], r);
    }
}

void DatagenSceneryWindowImagesSet(ImageSet& set) {
    // Twelve tabs, each with an unpressed image followed by its pressed one. The additions take n
    // from 1 to 7 above ImageAdditionPreviewFirst.
    for (int tab = 0; tab < 12; tab++) {
        TabImageSet(set, ImageSceneryTabFirst + 2u * (uint32_t)tab, tab, false);
        TabImageSet(set, ImageSceneryTabFirst + 2u * (uint32_t)tab + 1, tab, true);
    }
    RotateImageSet(set, ImageSceneryRotate);
    for (int n = 1; n <= 7; n++) AdditionImageSet(set, ImageAdditionPreviewFirst + (uint32_t)n, n);
}
