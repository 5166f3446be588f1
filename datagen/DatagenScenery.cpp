// Small scenery images of the stand-in set: every type in its four
// rotations (with the withered stages of gardens and the fountains' jets),
// modelled from the engine's type table (height, whole tile or quarter) and
// a look per type: broadleaf trees, conifers, poplars, palms, cacti, bushes,
// flower beds, fountains, statues, columns, toadstools, barrels, chess men.
#include "datagen/DatagenVoxel.h"
#include "render/ImageIds.h"
#include "world/SmallScenery.h"

namespace {

enum Look : uint8_t {
    Broadleaf, Conifer, Poplar, Willow, Birch, Flowering, Palm, Cabbage, Cactus, Topiary, Bush, Reeds, Flowers,
    FountainElephant, FountainGeometric, FountainDolphin, FountainCupid, StatueAnimal, StatueRider, StatueFigure,
    Needle, Ruin, Block, Column, Temple, Toadstool, CandyTree, Candy, Wheel, Barrel, Logs, Junk, Martian, House,
    Pumpkin, ChessPawn, ChessKnight, ChessRook, ChessQueen, ChessBishop, ChessKing,
};

// Per type: the look and two colour ramps (main, detail).
struct TypeLook {
    // Chooses which case of ModelBuild's switch shapes the type.
    Look look;
    // Colour ramp numbers from the constants below; ModelBuild derives shaded materials from them,
    // so one look gives differently coloured types.
    uint8_t main, detail;
};
// Ramp numbers for Material and DatagenRampShade; only the ramps these looks use are named.
constexpr uint8_t Grey = 0, LightBrown = 1, Brown = 2, Olive = 3, Green = 4, BrightGreen = 5, Teal = 6,
                  LightBlue = 7, Blue = 8, Purple = 10, Pink = 11, Red = 12, DarkRed = 13, Orange = 14, Yellow = 15,
                  Salmon = 16, DarkGrey = 17;

// Indexed by small scenery type number, so the entries must stay in the same order as
// SmallSceneryTypes. Any slot past the listed entries is zero-initialised and reads as a grey
// Broadleaf.
const TypeLook Looks[SmallSceneryTypeCount] = {
    {Broadleaf, Green, Brown},       {Conifer, Teal, Brown},          {Broadleaf, BrightGreen, Brown},
    {Broadleaf, Olive, Brown},       {Conifer, Green, Brown},         {Poplar, Green, Brown},
    {Broadleaf, Green, DarkGrey},    {Conifer, Olive, Brown},         {Broadleaf, BrightGreen, Brown},
    {Conifer, Green, Brown},         {Broadleaf, Olive, Brown},       {Topiary, Green, Brown},
    {Topiary, BrightGreen, Brown},   {Topiary, Teal, Brown},          {Topiary, Green, Red},
    {Conifer, Teal, Brown},          {Conifer, Green, Brown},         {Conifer, Olive, Brown},
    {Palm, Teal, Brown},             {Poplar, Teal, Brown},           {Conifer, Yellow, Brown},
    {Conifer, LightBlue, Brown},     {Conifer, Green, Brown},         {Conifer, Olive, Brown},
    {Bush, LightBlue, Brown},        {Conifer, Teal, Brown},          {Broadleaf, Teal, Brown},
    {Conifer, Green, DarkRed},       {Conifer, Olive, DarkRed},       {Conifer, BrightGreen, Brown},
    {Conifer, Olive, Brown},         {Conifer, Green, Orange},        {Conifer, BrightGreen, Brown},
    {Conifer, Teal, Brown},          {Broadleaf, Green, DarkGrey},    {Poplar, Green, Brown},
    {Poplar, BrightGreen, Grey},     {Poplar, Olive, Grey},           {Flowering, Pink, Brown},
    {Willow, BrightGreen, Brown},    {Birch, Green, Grey},            {Flowering, Yellow, Brown},
    {Cabbage, Olive, Brown},         {FountainElephant, Grey, LightBlue}, {Topiary, Green, Pink},
    {Topiary, BrightGreen, Yellow},  {Topiary, Green, Purple},        {Topiary, Teal, Red},
    {Topiary, Olive, Orange},        {Topiary, Green, Brown},         {StatueAnimal, Yellow, Brown},
    {StatueAnimal, Grey, Yellow},    {Palm, Green, Brown},            {Cactus, Green, Pink},
    {Palm, BrightGreen, LightBrown}, {Palm, Olive, LightBrown},       {Cactus, Olive, Yellow},
    {Flowers, Red, Green},           {FountainGeometric, Grey, LightBlue}, {Bush, Green, Brown},
    {Bush, Olive, Red},              {Bush, BrightGreen, Yellow},     {Bush, Teal, Pink},
    {Bush, Green, Purple},           {Bush, Olive, Brown},            {Flowers, Yellow, Green},
    {Flowers, Purple, Green},        {Flowers, Pink, Green},          {Flowers, Orange, Green},
    {Flowers, Blue, Green},          {Flowers, Red, Yellow},          {Flowers, Yellow, Purple},
    {Flowers, Pink, LightBlue},      {Flowers, Salmon, Green},        {Flowers, Red, BrightGreen},
    {Flowers, Purple, Yellow},       {Flowers, Orange, Red},          {Flowers, LightBlue, Pink},
    {Temple, Grey, LightBrown},      {FountainDolphin, Grey, LightBlue}, {StatueAnimal, Grey, Grey},
    {StatueRider, Grey, Grey},       {FountainDolphin, Grey, Grey},   {StatueFigure, Grey, LightBrown},
    {StatueFigure, LightBrown, Grey}, {Column, Grey, LightBrown},     {FountainCupid, Grey, LightBlue},
    {StatueFigure, Yellow, Blue},    {Needle, LightBrown, Yellow},    {Ruin, LightBrown, Grey},
    {Block, LightBrown, Brown},      {Column, LightBrown, Yellow},    {Toadstool, Red, Grey},
    {Toadstool, Orange, Yellow},     {Toadstool, Purple, Grey},       {CandyTree, Pink, Yellow},
    {CandyTree, LightBlue, Pink},    {CandyTree, Yellow, Red},        {Toadstool, Red, Grey},
    {Toadstool, Yellow, Brown},      {Toadstool, Blue, Grey},         {Candy, Pink, Grey},
    {Conifer, DarkGrey, Brown},      {Wheel, Brown, DarkGrey},        {Barrel, Brown, DarkGrey},
    {Barrel, LightBrown, DarkGrey},  {Logs, Brown, LightBrown},       {Wheel, LightBrown, DarkGrey},
    {Barrel, DarkRed, DarkGrey},     {Barrel, Brown, Grey},           {Junk, DarkGrey, Brown},
    {Reeds, Olive, Brown},           {Martian, Red, Orange},          {Martian, Purple, Teal},
    {Martian, Orange, Red},          {Martian, Teal, Purple},         {Martian, DarkRed, Yellow},
    {House, Salmon, Red},            {Pumpkin, Orange, BrightGreen},  {Conifer, Teal, Brown},
    {ChessPawn, Grey, Grey},         {ChessPawn, DarkGrey, DarkGrey}, {ChessKnight, Grey, Grey},
    {ChessKnight, DarkGrey, DarkGrey}, {ChessRook, Grey, Grey},       {ChessRook, DarkGrey, DarkGrey},
    {ChessQueen, Grey, Grey},        {ChessQueen, DarkGrey, DarkGrey}, {Broadleaf, Green, Brown},
    {Willow, Olive, Brown},          {Broadleaf, Olive, DarkGrey},    {Flowering, BrightGreen, Brown},
    {Conifer, Green, DarkRed},       {ChessBishop, Grey, Grey},       {ChessBishop, DarkGrey, DarkGrey},
    {ChessKing, Grey, Grey},         {ChessKing, DarkGrey, DarkGrey},
};

// The one canvas every image is drawn on; each drawing clears it first and emits it when done, so
// no two images may be built at once.
DatagenCanvas gCanvas;

// The frame vector an object faces in rotated direction r.
void Facing(int r, float& fa, float& fb) {
    // Rotation r turns the facing a quarter turn at a time: 0 gives (-1, 0), 1 gives (0, 1), 2
    // gives (1, 0), 3 gives (0, -1); r & 3 keeps any r inside the table.
    static const float F[4][2] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
    fa = F[r & 3][0];
    fb = F[r & 3][1];
}

// Withering stage 0-2 of gardens: the flowers fade and fall.
void ModelBuild(VoxelModel& m, uint8_t type, int r, int stage) {
    // Looks and SmallSceneryTypes share the type index, so type must be below
    // SmallSceneryTypeCount.
    const TypeLook& l = Looks[type];
    const SmallSceneryType& t = SmallSceneryTypes[type];
    const bool full = t.flags & SmallSceneryFullTile;
    // A full tile spans 32 units, so 14.5 keeps shapes just inside its edges; a quarter tile gets
    // 6.5.
    const float R = full ? 14.5f : 6.5f;  // footprint radius
    // Types taller than 8 are built 2 units short of their height, so a height of 40 gives H = 38
    // and a height of 8 stays 8.
    const float H = t.height > 8 ? (float)t.height - 2 : (float)t.height;
    float fa, fb;
    Facing(r, fa, fb);
    // A small sideways lean by rotation so that turned trees differ.
    const float la = 0.6f * fb, lb = -0.6f * fa;
    // leaf and main share the type's main ramp but differ in Material's other fields; every case
    // below picks from these six and adds its own where needed.
    const uint8_t main = m.Material({l.main, 4, 0}), leaf = m.Material({l.main, 4, 2});
    const uint8_t detail = m.Material({l.detail, 4, 0}), trunk = m.Material({Brown, 3, 1});
    const uint8_t stone = m.Material({l.main, 5, 1}), water = m.Material({LightBlue, 6, 1});
    switch (l.look) {
    // A trunk under two overlapping crowns; the second is pushed off-centre so the outline is
    // uneven.
    case Broadleaf:
        m.Cylinder(trunk, 0, 0, 0, H * 0.45f, R * 0.14f + 0.6f);
        m.Ellipsoid(leaf, la, lb, H * 0.62f, R * 0.85f, R * 0.85f, H * 0.36f);
        m.Ellipsoid(leaf, la + R * 0.35f, lb - R * 0.3f, H * 0.5f, R * 0.5f, R * 0.5f, H * 0.22f);
        break;
    case Conifer:
        // Three cones stacked with overlap: tier 0 spans 0.12H to 0.54H at radius 0.9R, tier 1
        // 0.38H to 0.80H at 0.68R, tier 2 0.64H up to H at 0.46R, each higher tier shifted further
        // along the lean.
        m.Cylinder(trunk, 0, 0, 0, H * 0.2f, R * 0.12f + 0.6f);
        for (int tier = 0; tier < 3; tier++) {
            const float z0 = H * (0.12f + 0.26f * tier), z1 = tier == 2 ? H : z0 + H * 0.42f;
            m.Cone(leaf, la * tier * 0.3f, lb * tier * 0.3f, z0, z1, R * (0.9f - 0.22f * tier), 0.3f);
        }
        break;
    case Poplar:
        // A fixed thin trunk and a narrow tall crown (radius 0.38R, half-height 0.42H) give the
        // column shape.
        m.Cylinder(trunk, 0, 0, 0, H * 0.25f, 1.2f);
        m.Ellipsoid(leaf, 0, 0, H * 0.58f, R * 0.38f, R * 0.38f, H * 0.42f);
        break;
    case Willow:
        m.Cylinder(trunk, 0, 0, 0, H * 0.6f, R * 0.12f + 0.6f);
        m.Ellipsoid(leaf, la, lb, H * 0.7f, R * 0.8f, R * 0.8f, H * 0.3f);
        // Twelve strands 0.5236 radians apart make a full ring at 0.8R, hanging from 0.15H to
        // 0.65H below the crown.
        for (int k = 0; k < 12; k++) {  // hanging strands
            const float ang = k * 0.5236f;
            const float ca = std::cos(ang) * R * 0.8f, cb = std::sin(ang) * R * 0.8f;
            m.Cylinder(leaf, ca, cb, H * 0.15f, H * 0.65f, 1.2f);
        }
        break;
    case Birch: {
        // Bark comes from the Grey ramp instead of the shared brown trunk material.
        const uint8_t bark = m.Material({Grey, 8, 2});
        m.Cylinder(bark, 0, 0, 0, H * 0.7f, R * 0.1f + 0.6f);
        m.Ellipsoid(leaf, la, lb, H * 0.68f, R * 0.65f, R * 0.65f, H * 0.3f);
        break;
    }
    case Flowering: {
        m.Cylinder(trunk, 0, 0, 0, H * 0.45f, R * 0.13f + 0.6f);
        const uint8_t green = m.Material({Green, 4, 2});
        m.Ellipsoid(green, la, lb, H * 0.62f, R * 0.85f, R * 0.85f, H * 0.36f);
        const uint8_t blossom = m.Material({l.main, 6, 2});
        // Step 2.4 radians spreads the 18 blossoms unevenly round the crown; rr cycles through
        // 1/3, 2/3 and all of 0.7R, and heights step through five levels raised 6 above the
        // crown's middle.
        for (int k = 0; k < 18; k++) {
            const float ang = k * 2.4f, rr = R * 0.7f * ((k % 3) + 1) / 3;
            m.Sphere(blossom, la + std::cos(ang) * rr, lb + std::sin(ang) * rr, H * (0.55f + 0.04f * (k % 5)) + 6, 1.8f);
        }
        break;
    }
    case Palm:
    case Cabbage: {
        const uint8_t bark = m.Material({l.detail, 3, 2});
        const float top = H * 0.8f;
        // The trunk is a stack of spheres whose offset grows with the square of height, reaching
        // 0.35R times the lean at the top, so it bends rather than slants.
        for (int z = 0; z < (int)top; z++) {
            const float bend = (z / top) * (z / top) * R * 0.35f;
            m.Sphere(bark, la * bend, lb * bend, (float)z, l.look == Palm ? 1.6f : 1.2f);
        }
        const float ca = la * R * 0.35f, cb = lb * R * 0.35f;
        // Seven fronds 0.8976 radians apart close the circle; on a Palm each sags by s squared
        // over 1.2R, on a Cabbage it rises by 0.6 per unit of s.
        for (int k = 0; k < 7; k++) {  // fronds that droop from the crown
            const float ang = k * 0.8976f;
            for (float s = 0; s < R * 0.95f; s += 0.7f) {
                const float drop = l.look == Palm ? s * s / (R * 1.2f) : -s * 0.6f;
                m.Sphere(leaf, ca + std::cos(ang) * s, cb + std::sin(ang) * s, top - drop, 1.1f);
            }
        }
        break;
    }
    case Cactus:
        m.Cylinder(main, 0, 0, 0, H, R * 0.25f + 0.8f);
        // The arm stands half a footprint radius out along (fb, -fa), sideways to the facing.
        m.Cylinder(main, fb * R * 0.5f, -fa * R * 0.5f, H * 0.4f, H * 0.75f, R * 0.18f + 0.5f);
        // fmin and fmax make the connecting box span from the trunk to the arm whichever sign the
        // offset has, so it joins them in every rotation.
        m.Box(main, std::fmin(0.f, fb * R * 0.5f) - 1, std::fmin(0.f, -fa * R * 0.5f) - 1, H * 0.38f,
              std::fmax(0.f, fb * R * 0.5f) + 1, std::fmax(0.f, -fa * R * 0.5f) + 1, H * 0.45f);
        m.Sphere(detail, 0, 0, H, 1.6f);
        break;
    case Topiary:
        m.Cylinder(trunk, 0, 0, 0, H * 0.4f, 0.9f);
        // The shape comes from the type number modulo 3: a cone, one ball, or two stacked balls;
        // fmin caps each radius so a short type's ball stays inside its height.
        if (type % 3 == 0) m.Cone(leaf, 0, 0, H * 0.3f, H, R * 0.8f, 0.5f);
        else if (type % 3 == 1) m.Sphere(leaf, 0, 0, H * 0.62f, std::fmin(R * 0.85f, H * 0.38f));
        else {
            m.Sphere(leaf, 0, 0, H * 0.45f, std::fmin(R * 0.8f, H * 0.25f));
            m.Sphere(leaf, 0, 0, H * 0.82f, std::fmin(R * 0.55f, H * 0.17f));
        }
        // Brown as the detail ramp means no decoration; any other ramp adds six dots roughly 60
        // degrees apart round the shape.
        if (l.detail != Brown)
            for (int k = 0; k < 6; k++) m.Sphere(detail, std::cos(k * 1.05f) * R * 0.7f, std::sin(k * 1.05f) * R * 0.7f, H * 0.6f, 1.0f);
        break;
    case Bush:
        m.Ellipsoid(leaf, 0, 0, H * 0.45f, R * 0.9f, R * 0.9f, H * 0.55f);
        // Same rule as the topiary: eight dots at 45-degree steps only when the detail ramp is not
        // Brown.
        if (l.detail != Brown)
            for (int k = 0; k < 8; k++)
                m.Sphere(detail, std::cos(k * 0.785f) * R * 0.75f, std::sin(k * 0.785f) * R * 0.75f, H * 0.65f, 1.0f);
        break;
    case Reeds:
        // Nine stalks spread by 2.3-radian steps at 0.6R, each 0.03H taller than the last and
        // topped by a detail-coloured head.
        for (int k = 0; k < 9; k++) {
            const float ca = std::cos(k * 2.3f) * R * 0.6f, cb = std::sin(k * 2.3f) * R * 0.6f;
            m.Cylinder(main, ca, cb, 0, H * (0.7f + 0.03f * k), 0.6f);
            m.Cylinder(detail, ca, cb, H * 0.7f, H * 0.85f + 0.03f * k, 1.0f);
        }
        break;
    case Flowers: {
        // A bed of soil with rows of flowers that wither with age.
        const uint8_t soil = m.Material({Brown, 3, 1});
        // The soil slab fills the whole footprint, 2 units deep, so stems start at height 2.
        m.Box(soil, -R, -R, 0, R, R, 2);
        // Stage 0 uses the detail ramp for stems and the main ramp for blooms; stage 1 darkens
        // both; stage 2 turns stems brown, cuts them to height 3 and draws no blooms.
        const uint8_t stem = m.Material({stage == 2 ? Brown : l.detail, stage ? 3 : 4, 1});
        const uint8_t bloom = m.Material({stage == 2 ? LightBrown : l.main, stage == 1 ? 4 : 6, 1});
        // Flowers sit on a 3-unit grid; adding 20 keeps the truncated value positive so % 2 gives
        // 0 or 1, staggering alternate rows by one unit (for R = 6.5, rows at a = -4.5 and 1.5
        // shift, rows at -1.5 and 4.5 do not).
        for (float a = -R + 2; a < R - 1; a += 3)
            for (float b = -R + 2 + ((int)(a + 20) % 2); b < R - 1; b += 3) {
                m.Cylinder(stem, a, b, 2, stage == 2 ? 3 : H - 1, 0.6f);
                if (stage < 2) m.Sphere(bloom, a, b, H - 1.5f, 1.2f);
            }
        break;
    }
    case FountainElephant:
    case FountainGeometric:
    case FountainDolphin:
    case FountainCupid: {
        // The stone basin reaches height 6 and the water fills 4 to 6 inside a 2-unit rim.
        m.Cylinder(stone, 0, 0, 0, 6, R);
        m.Cylinder(water, 0, 0, 4, 6, R - 2);
        const uint8_t statue = m.Material({l.main, 6, 1});
        if (l.look == FountainElephant) {
            m.Ellipsoid(statue, 0, 0, 20, 7, 7, 9);
            m.Sphere(statue, fa * 7, fb * 7, 28, 5);
            // The trunk curls outward as it climbs from 18 to 29: its distance along the facing
            // runs from 12.4 down to 10.2.
            for (int z = 18; z < 30; z++) m.Sphere(statue, fa * (10 + (30 - z) * 0.2f), fb * (10 + (30 - z) * 0.2f), (float)z, 1.4f);
            // Four legs at the corners of a 6-unit square raise the body from the basin's top at
            // 6.
            for (int k = 0; k < 4; k++) m.Cylinder(statue, (k & 1 ? 3 : -3), (k & 2 ? 3 : -3), 6, 14, 1.6f);
        } else if (l.look == FountainGeometric) {
            // The spire's top is measured from H, so a shorter type gets a shorter upper frustum.
            m.Frustum(statue, 0, 0, 6, 30, 5, 2);
            m.Cylinder(statue, 0, 0, 30, 34, 6);
            m.Frustum(statue, 0, 0, 34, H - 10, 3, 1);
        } else if (l.look == FountainDolphin) {
            m.Cylinder(statue, 0, 0, 6, 16, 3);
            // Three figures 120 degrees apart, each a tapering run of spheres that leaps up to 10
            // above height 16 and dips below it by its end.
            for (int k = 0; k < 3; k++) {
                const float ang = k * 2.094f;
                for (int s = 0; s < 12; s++)
                    m.Sphere(statue, std::cos(ang) * (2 + s * 0.4f), std::sin(ang) * (2 + s * 0.4f),
                             16 + std::sin(s * 0.35f) * 10, 2.2f - s * 0.1f);
            }
        } else {
            // A central column topped by a wide stone bowl from 20 to 23.
            m.Cylinder(statue, 0, 0, 6, 20, 3);
            m.Cylinder(stone, 0, 0, 20, 23, 8);
        }
        break;
    }
    case StatueAnimal:
    case StatueRider: {
        const uint8_t plinth = m.Material({Grey, 4, 1});
        const uint8_t body = m.Material({l.main, 6, 1});
        // The plinth is 8 high, so bodies and legs start at 8.
        m.Box(plinth, -R * 0.8f, -R * 0.8f, 0, R * 0.8f, R * 0.8f, 8);
        if (type == 50) {  // the giraffe: a long neck
            // The fabs terms stretch the body along the facing axis, so in every rotation the body
            // lies lengthwise along the direction it faces.
            m.Ellipsoid(body, 0, 0, 30, 4 + 3 * std::fabs(fa), 4 + 3 * std::fabs(fb), 5);
            // The neck leans 0.3 units along the facing for each unit above 30, ending under the
            // head placed at H - 6.
            for (int z = 30; z < (int)H - 6; z++) m.Sphere(body, fa * (z - 30) * 0.3f, fb * (z - 30) * 0.3f, (float)z, 1.6f);
            m.Sphere(body, fa * (H - 36) * 0.3f + fa * 2, fb * (H - 36) * 0.3f + fb * 2, H - 6, 3);
            for (int k = 0; k < 4; k++) m.Cylinder(body, (k & 1 ? 3 : -3), (k & 2 ? 3 : -3), 8, 27, 1);
        } else {
            // Body elongated along the facing; the head ellipsoid sits 8 units ahead of it at
            // height 30.
            m.Ellipsoid(body, 0, 0, 22, 3 + 5 * std::fabs(fa), 3 + 5 * std::fabs(fb), 5);
            m.Ellipsoid(body, fa * 8, fb * 8, 30, 2.5f + std::fabs(fa) * 1.5f, 2.5f + std::fabs(fb) * 1.5f, 4);
            // The legs spread 4 along the facing axis and 2 across it, matching the body's long
            // axis.
            for (int k = 0; k < 4; k++) m.Cylinder(body, (k & 1 ? 4 : -4) * (fa != 0 ? 1 : 0.5f), (k & 2 ? 4 : -4) * (fb != 0 ? 1 : 0.5f), 8, 19, 1.1f);
            // Only type 51 gets this yellow cone, 10 units ahead at head height.
            if (type == 51) m.Cone(m.Material({Yellow, 7, 0}), fa * 10, fb * 10, 33, 40, 1, 0);
            if (l.look == StatueRider) {
                // A figure upright over the body's middle, from 26 to 36, with a head above.
                m.Cylinder(body, 0, 0, 26, 36, 2);
                m.Sphere(body, 0, 0, 38, 2.2f);
            }
        }
        break;
    }
    case StatueFigure: {
        const uint8_t plinth = m.Material({l.detail, 4, 1});
        const uint8_t body = m.Material({l.main, 6, 1});
        // A 10-high plinth in the detail ramp carries a cone body up to 0.75H with the head 3
        // above it.
        m.Box(plinth, -R * 0.8f, -R * 0.8f, 0, R * 0.8f, R * 0.8f, 10);
        m.Cone(body, 0, 0, 10, H * 0.75f, 4, 2.5f);
        m.Sphere(body, 0, 0, H * 0.75f + 3, 3);
        m.Cylinder(body, fb * 4, -fa * 4, H * 0.45f, H * 0.8f, 1);  // a raised arm
        break;
    }
    case Needle:
        // The shaft tapers from 0.4R to 0.22R and ends 4 below H, where a detail-coloured point
        // closes it.
        m.Frustum(stone, 0, 0, 0, H - 4, R * 0.4f, R * 0.22f);
        m.Frustum(m.Material({l.detail, 8, 0}), 0, 0, H - 4, H, R * 0.22f, 0);
        break;
    case Ruin:
        // A low slab set off-centre with a rubble ball 3 units along the facing.
        m.Box(stone, -R * 0.8f, -R * 0.5f, 0, R * 0.6f, R * 0.6f, 3);
        m.Sphere(stone, fa * 3, fb * 3, 5, 3);
        break;
    case Block:
        m.Box(stone, -R * 0.7f, -R * 0.7f, 0, R * 0.7f, R * 0.7f, H);
        break;
    case Column:
        // Base and capital are 3 units each, so the shaft runs from 3 to H - 3.
        m.Box(stone, -R * 0.6f, -R * 0.6f, 0, R * 0.6f, R * 0.6f, 3);
        m.Cylinder(m.Material({l.main, 7, 0}), 0, 0, 3, H - 3, R * 0.35f);
        m.Box(stone, -R * 0.6f, -R * 0.6f, H - 3, R * 0.6f, R * 0.6f, H);
        break;
    case Temple: {
        m.Box(stone, -R, -R, 0, R, R, 4);
        const uint8_t pillar = m.Material({l.main, 7, 0});
        // Four pillars at the corners of 0.7R carry a slab from H - 10 to H - 6 under a roof that
        // narrows to 0.2R at H.
        for (int k = 0; k < 4; k++) m.Cylinder(pillar, (k & 1 ? 1 : -1) * R * 0.7f, (k & 2 ? 1 : -1) * R * 0.7f, 4, H - 10, 1.8f);
        m.Box(stone, -R, -R, H - 10, R, R, H - 6);
        m.Frustum(m.Material({l.detail, 5, 1}), 0, 0, H - 6, H, R, R * 0.2f);
        break;
    }
    case Toadstool:
        // The cap spans 0.4H to H; the clear below removes its lower part up to 0.62H and the part
        // of the stem there, so the stem is drawn again afterwards to fill the hollow.
        m.Cylinder(m.Material({Grey, 8, 0}), 0, 0, 0, H * 0.65f, std::fmax(1.0f, R * 0.18f));
        m.Ellipsoid(main, 0, 0, H * 0.7f, R * 0.8f, R * 0.8f, H * 0.3f);
        m.Clear(-R, -R, -1, R, R, H * 0.62f);
        m.Cylinder(m.Material({Grey, 8, 0}), 0, 0, 0, H * 0.65f, std::fmax(1.0f, R * 0.18f));
        // Six spots near the cap's crown at 0.9H, roughly 60 degrees apart.
        for (int k = 0; k < 6; k++)
            m.Sphere(m.Material({Grey, 10, 0}), std::cos(k * 1.05f) * R * 0.5f, std::sin(k * 1.05f) * R * 0.5f,
                     H * 0.9f, 1.2f);
        break;
    case CandyTree: {
        const uint8_t stripe = m.Material({l.detail, 7, 0});
        // Layer z is striped when z / 3 is odd, giving bands three units tall: 0-2 main, 3-5
        // stripe, and so on, up to half the height.
        for (int z = 0; z < (int)(H * 0.5f); z++) m.Cylinder((z / 3) % 2 ? stripe : main, 0, 0, (float)z, z + 1.f, 1.5f);
        m.Sphere(main, la, lb, H * 0.7f, std::fmin(R * 0.8f, H * 0.3f));
        for (int k = 0; k < 8; k++)
            m.Sphere(stripe, la + std::cos(k * 0.8f) * R * 0.6f, lb + std::sin(k * 0.8f) * R * 0.6f, H * 0.75f, 1.5f);
        break;
    }
    case Candy: {
        const uint8_t stripe = m.Material({l.detail, 9, 0});
        for (int z = 0; z < (int)H; z++) m.Cylinder((z / 3) % 2 ? stripe : main, 0, 0, (float)z, z + 1.f, 1.6f);
        // Eight spheres step 0.6 units along the facing each and follow a sine rise and fall,
        // bending the top over.
        for (int s = 0; s < 8; s++) m.Sphere(main, fa * s * 0.6f, fb * s * 0.6f, H + std::sin(s * 0.45f) * 4, 1.6f);
        break;
    }
    case Wheel: {
        // A cart wheel lying or leaning: rim and spokes.
        const uint8_t wood = m.Material({l.main, 5, 1});
        // Twenty-four rim points at 15-degree steps trace a circle of radius 5 centred at 5.5,
        // upright in the plane across the facing, so the wheel stands on its edge at height 0.5.
        for (int k = 0; k < 24; k++) {
            const float ang = k * 0.2618f;
            m.Sphere(wood, fb * std::cos(ang) * 5, -fa * std::cos(ang) * 5, 5.5f + std::sin(ang) * 5, 1.0f);
        }
        m.Sphere(m.Material({l.detail, 4, 0}), 0, 0, 5.5f, 1.4f);
        // Only type 107 gets this flat base box under the wheel.
        if (type == 107) m.Box(wood, -R * 0.6f, -R * 0.6f, 0, R * 0.6f, R * 0.6f, 2);
        break;
    }
    case Barrel:
        m.Cylinder(main, 0, 0, 0, H, R * 0.55f);
        // Hoops are slightly wider than the barrel (0.6R against 0.55R), so they show at 20-30%
        // and 70-80% of its height.
        m.Cylinder(m.Material({l.detail, 4, 0}), 0, 0, H * 0.2f, H * 0.3f, R * 0.6f);
        m.Cylinder(m.Material({l.detail, 4, 0}), 0, 0, H * 0.7f, H * 0.8f, R * 0.6f);
        break;
    case Logs:
        for (int k = 0; k < 3; k++) {
            // Two logs lie 3.2 units either side of the centre at height 2.2 and the third rests
            // on them at 5.5 on the centre line; radius 2 makes them touch.
            const float off = (k - 1) * 3.2f, z = k == 2 ? 5.5f : 2.2f;
            // Each log is a row of spheres every half unit along (fb, -fa), across the facing.
            for (float s = -R * 0.8f; s < R * 0.8f; s += 0.5f)
                m.Sphere(main, fb * s + (k == 2 ? 0 : fa * off), -fa * s + (k == 2 ? 0 : fb * off), z, 2.0f);
        }
        break;
    case Junk:
        // Three unrelated blocks and a post overlap to make an uneven pile.
        m.Box(m.Material({l.main, 4, 2}), -R * 0.7f, -R * 0.5f, 0, R * 0.3f, R * 0.6f, 8);
        m.Cylinder(m.Material({Brown, 4, 1}), R * 0.4f, -R * 0.3f, 0, 12, 2.5f);
        m.Box(m.Material({DarkRed, 4, 1}), -R * 0.2f, -R * 0.7f, 6, R * 0.6f, -R * 0.1f, H * 0.9f);
        break;
    case Martian: {
        const uint8_t glow = m.Material({l.detail, 8, 0});
        // Rings at fifths of the height shrink with k, so the lowest (k = 1) is widest.
        if (type == 115) {  // a tall spire with rings
            m.Frustum(main, 0, 0, 0, H, R * 0.5f, 1);
            for (int k = 1; k < 5; k++) m.Cylinder(glow, 0, 0, H * k / 5, H * k / 5 + 3, R * 0.6f * (5 - k) / 5 + 1.5f);
        } else if (type % 2 == 0) {  // crystals
            // Five crystals 1.26 radians apart, alternating glow and main, each 0.1H taller than
            // the one before.
            for (int k = 0; k < 5; k++)
                m.Frustum(k % 2 ? glow : main, std::cos(k * 1.26f) * R * 0.4f, std::sin(k * 1.26f) * R * 0.4f, 0,
                          H * (0.6f + 0.1f * k), 2.0f, 0);
        } else {  // a pod on a stalk
            m.Cylinder(main, 0, 0, 0, H * 0.6f, 1.5f);
            m.Ellipsoid(glow, 0, 0, H * 0.75f, R * 0.6f, R * 0.6f, H * 0.25f);
        }
        break;
    }
    case House: {
        // The walls stop at 0.55H, where the roof begins.
        m.Box(m.Material({l.main, 6, 0}), -R * 0.75f, -R * 0.75f, 0, R * 0.75f, R * 0.75f, H * 0.55f);
        const uint8_t roof = m.Material({l.detail, 5, 1});
        m.Fill(roof, -R, -R, H * 0.55f, R, R, H, [&](float a, float b, float z) {
            // The roof drops away from a ridge along the facing axis: at across = 0 it reaches H
            // and at 0.85R it falls to 0.55H, meeting the walls' top.
            const float across = std::fabs(fa) > 0 ? std::fabs(b) : std::fabs(a);
            return std::fabs(a) <= R * 0.85f && std::fabs(b) <= R * 0.85f && z < H - across * (H * 0.45f) / (R * 0.85f);
        });
        // The door is a 4-unit-wide, 10-high box at the front wall, 0.75R along the facing.
        m.Box(m.Material({Brown, 3, 0}), fa * R * 0.75f - 2, fb * R * 0.75f - 2, 0, fa * R * 0.75f + 2, fb * R * 0.75f + 2, 10);
        break;
    }
    case Pumpkin:
        m.Ellipsoid(main, 0, 0, H * 0.45f, R * 0.9f, R * 0.9f, H * 0.45f);
        m.Cylinder(m.Material({l.detail, 4, 0}), 0, 0, H * 0.85f, H, 1.5f);
        // A dark box sunk into the pumpkin's front face from 0.85R to 0.9R along the facing, from
        // height 2 to 12.
        m.Box(m.Material({DarkGrey, 1, 0}), fa * R * 0.85f - 1.5f, fb * R * 0.85f - 1.5f, 2, fa * R * 0.9f + 1.5f,
              fb * R * 0.9f + 1.5f, 12);
        break;
    case ChessPawn:
    case ChessKnight:
    case ChessRook:
    case ChessQueen:
    case ChessBishop:
    case ChessKing: {
        // Light pieces use a bright shade of the Grey ramp and dark pieces a deep shade of their
        // own ramp.
        const uint8_t piece = m.Material({l.main, l.main == Grey ? 8 : 1, 0});
        // Every piece shares a base from 0 to 4 and a tapering body up to 0.7H; only the crown
        // differs by look.
        m.Cone(piece, 0, 0, 0, 4, R * 0.75f, R * 0.6f);
        m.Cone(piece, 0, 0, 4, H * 0.7f, R * 0.45f, R * 0.25f);
        if (l.look == ChessPawn) m.Sphere(piece, 0, 0, H * 0.8f, R * 0.35f);
        if (l.look == ChessRook) {
            m.Cylinder(piece, 0, 0, H * 0.6f, H, R * 0.5f);
            for (int k = 0; k < 4; k++) m.Box(0, -1 + (k & 1 ? R * 0.2f : -R), -1, H - 3, 1 + (k & 1 ? R : -R * 0.2f), 1, H + 1);
        }
        if (l.look == ChessKnight)
            for (int z = (int)(H * 0.6f); z < (int)H; z++) m.Sphere(piece, fa * (z - H * 0.6f) * 0.3f, fb * (z - H * 0.6f) * 0.3f, (float)z, 2.4f);
        if (l.look == ChessBishop) m.Ellipsoid(piece, 0, 0, H * 0.8f, R * 0.3f, R * 0.3f, H * 0.2f);
        if (l.look == ChessQueen) m.Cone(piece, 0, 0, H * 0.65f, H, R * 0.3f, R * 0.5f);
        if (l.look == ChessKing) {
            m.Cylinder(piece, 0, 0, H * 0.65f, H * 0.85f, R * 0.35f);
            // An upright post with a crossbar near 0.9H; the fabs terms lay the bar across the
            // facing, 3.1 units each way.
            m.Box(piece, -0.6f, -0.6f, H * 0.85f, 0.6f, 0.6f, H);
            m.Box(piece, -2.5f * std::fabs(fb) - 0.6f, -2.5f * std::fabs(fa) - 0.6f, H * 0.9f, 2.5f * std::fabs(fb) + 0.6f,
                  2.5f * std::fabs(fa) + 0.6f, H * 0.9f + 1.5f);
        }
        break;
    }
    }
}

void SmallImageSet(ImageSet& set, uint8_t type, uint32_t image, int r, int stage) {
    const SmallSceneryType& t = SmallSceneryTypes[type];
    // The model spans a tile either side of the centre and reaches 8 above the type's height, room
    // for shapes that rise above it.
    VoxelModel m(-16, -16, 0, 17, 17, t.height + 8);
    ModelBuild(m, type, r, stage);
    gCanvas.Clear();
    // The canvas is cleared first, so the emitted image holds only this model.
    VoxelDraw(m, gCanvas);
    gCanvas.Emit(set, image);
}

// The fountains' jets, frame f of 16: arcs of drops that climb and fall.
void JetFrameSet(ImageSet& set, uint32_t image, int f, float reach, float height, int arcs) {
    gCanvas.Clear();
    const uint8_t light = DatagenRampShade(LightBlue, 10), mid = DatagenRampShade(LightBlue, 7);
    for (int k = 0; k < arcs; k++) {
        // The arcs are spread evenly round the circle and the whole pattern turns 0.05 radians per
        // frame.
        const float ang = k * 6.2832f / arcs + f * 0.05f;
        for (int d = 0; d < 6; d++) {
            // Six drops per arc are spaced a sixth of the cycle apart; s is each drop's phase from
            // 0 to 1, so frame f and frame f + 16 match and the loop is seamless.
            const float s = std::fmod((f + d * 16.0f / 6) / 16.0f, 1.0f);
            const float a = std::cos(ang) * reach * s, b = std::sin(ang) * reach * s;
            // A parabola from height 8 that peaks at s = 0.5 at 8 + height: with height 30 the
            // drops top out at 38 and land back at 8 when s reaches 1.
            const float z = 8 + height * 4 * s * (1 - s);
            gCanvas.Plot(a, b, z, light);
            gCanvas.Plot(a + 0.5f, b, z - 1, mid);
            gCanvas.Plot(a, b + 0.5f, z - 2, mid);
        }
        // The central column's shade follows (z + f) % 3, so its light bands climb one unit each
        // frame.
        for (float z = 8; z < 8 + height * 0.8f; z += 1) gCanvas.Plot(0, 0, z, (int)(z + f) % 3 ? mid : light);
    }
    gCanvas.Emit(set, image);
}

}  // namespace

void DatagenSmallSceneryImagesSet(ImageSet& set) {
    for (int type = 0; type < SmallSceneryTypeCount; type++) {
        const SmallSceneryType& t = SmallSceneryTypes[type];
        // Types that age get three stages, each a block of four rotation images: stage 2, rotation
        // 3 lands at t.image + 11.
        const int stages = (t.flags & SmallSceneryAges) ? 3 : 1;
        for (int stage = 0; stage < stages; stage++)
            for (int r = 0; r < 4; r++) SmallImageSet(set, (uint8_t)type, t.image + 4u * stage + (uint32_t)r, r, stage);
        // The overlay fills the four images right after the first block, which is why only types
        // with a single stage can carry one.
        if ((t.flags & SmallSceneryPreviewOverlay) && stages == 1)
            for (int r = 0; r < 4; r++) {  // the window's overlay: the statue alone
                gCanvas.Clear();
                VoxelModel m(-16, -16, 0, 17, 17, t.height + 8);
                const uint8_t statue = m.Material({Grey, 7, 1});
                m.Cylinder(statue, 0, 0, 20, 30, 2);
                m.Sphere(statue, 0, 0, 32, 2.5f);
                VoxelDraw(m, gCanvas);
                gCanvas.Emit(set, t.image + 4u + (uint32_t)r);
            }
    }
    // Sixteen frames each for four jet sets; the arguments set reach, peak height and number of
    // arcs.
    for (int f = 0; f < 16; f++) {
        JetFrameSet(set, ImageFountainJets + (uint32_t)f, f, 10, 30, 4);  // elephant and dolphin fountains
        JetFrameSet(set, ImageFountainJetsOther + (uint32_t)f, f, 8, 40, 6);   // the other animated fountains
        JetFrameSet(set, ImageCupidJetsLow + (uint32_t)f, f, 12, 12, 8);  // cupid fountains: low ring
        JetFrameSet(set, ImageCupidJetsHigh + (uint32_t)f, f, 5, 26, 3);   // and the high jets
    }
}
