// Water birds: a small flock flies in to a park lake in spring, swims, and leaves in autumn.
#include <cstdlib>
#include "engine/Date.h"
#include "engine/GameState.h"
#include "world/MiscSprites.h"
#include "engine/Random.h"
#include "engine/SpriteStore.h"
#include "engine/TileQueries.h"
#include "world/LandOwnership.h"
#include "world/Surface.h"

namespace {

enum WaterBirdState : uint8_t { BirdFlyingIn, BirdSwimming, BirdAnimationA, BirdAnimationB, BirdFlyingAway };
// Height flying birds climb to after leaving, and the height they start at when created; flying
// in, they descend from it toward the target water level.
constexpr int16_t BirdFlyZ = 496;
// Largest world coordinate on the map; OnMap and the spawn edges use it inclusively.
constexpr int32_t MapEdge = MapSize * 32 - 1;

// World step of one unit along a facing of 0, 8, 16 or 24.
constexpr int8_t BirdSteps[4][2] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};

// Takes tile coordinates, not world ones. A tile off the map or without a surface reads as level
// 0, the same as dry land, so callers treat both as no water.
uint8_t WaterLevelAt(int32_t tx, int32_t ty) {
    if (tx < 0 || ty < 0 || tx >= MapSize || ty >= MapSize) return 0;
    const MapElement* s = SurfaceFind(tx * 32, ty * 32);
    return s ? SurfaceWaterLevelGet(*s) : 0;
}

// The facing picks a row of BirdSteps by its bits 3-4, so 0, 8, 16 and 24 give rows 0-3. For
// example, facing 16 with steps 2 moves x by +2 and keeps y and z.
void BirdStep(Sprite& s, int steps) {
    const int8_t* d = BirdSteps[(s.direction >> 3) & 3];
    SpriteMove(s, static_cast<int16_t>(s.x + d[0] * steps), static_cast<int16_t>(s.y + d[1] * steps), s.z);
}

void BirdFlapFrame(MiscSprite& f) { f.frame = static_cast<uint16_t>((f.frame + 1) % 6); }

bool OnMap(int32_t x, int32_t y) { return x >= 0 && y >= 0 && x <= MapEdge && y <= MapEdge; }

// Flies a step of 2 toward the target in fraction[0] and fraction[1], measured by x plus y
// distance. Growing distance means the bird has passed the target, so it settles there: it swims
// if there is water within 4 of its height, and otherwise it leaves. While approaching, it keeps
// its height until the height gap exceeds the remaining distance, then sinks 2 a step. For
// example, from 496 to water at 112 the gap is 384, so descent starts once the bird is within 383
// and then keeps pace with the approach.
void FlyIn(Sprite& s, MiscSprite& f) {
    const int32_t tx = f.fraction[0], ty = f.fraction[1];
    const int32_t before = std::abs(tx - s.x) + std::abs(ty - s.y);
    BirdFlapFrame(f);
    BirdStep(s, 2);
    const int32_t after = std::abs(tx - s.x) + std::abs(ty - s.y);
    const MapLandHeight target = MapGetLandHeight(tx, ty);
    if (after > before) {
        f.birdState = (target.water != 0 && std::abs(target.water - s.z) <= 4) ? BirdSwimming : BirdFlyingAway;
        return;
    }
    if (target.water == 0) {
        f.birdState = BirdFlyingAway;
        return;
    }
    if (std::abs(s.z - target.water) <= after) return;
    SpriteMove(s, s.x, s.y, static_cast<int16_t>(s.z + (s.z > target.water ? -2 : 2)));
    f.frame = 1;
}

void Swim(Sprite& s, MiscSprite& f) {
    // Acts on one tick in four, staggered by sprite index so a flock does not all act on the same
    // tick.
    if (((gGameState.scenarioTicks + s.index) & 3) != 0) return;
    const uint32_t r = RandomNext();
    if ((r & 0xFFFF) < 0x666) {
        // The low half of r chose to animate and its top bit chooses which animation. The upper
        // half of the same value is reused below for leaving.
        f.birdState = (r & 0x80000000u) ? BirdAnimationB : BirdAnimationA;
        f.frame = 0;
        return;
    }
    const int month = gGameState.date.months % MonthsPerYear;
    if (month >= 6 && (r >> 16) < 218) {  // September and October
        f.birdState = BirdFlyingAway;
        return;
    }
    const MapLandHeight here = MapGetLandHeight(s.x, s.y);
    // The bird leaves when the water is gone or the land has risen to or above it.
    if (here.water == 0 || here.land >= s.z) {
        f.birdState = BirdFlyingAway;
        return;
    }
    // Snaps the bird to the current water level, so it follows water raised or lowered under it.
    SpriteMove(s, s.x, s.y, static_cast<int16_t>(here.water));
    const uint32_t turn = RandomNext();
    // Masking with 0x18 yields only the facings 0, 8, 16 and 24.
    if ((turn & 0xFFFF) < 0xAAB) s.direction = static_cast<uint8_t>((turn >> 16) & 0x18);
    const int8_t* d = BirdSteps[(s.direction >> 3) & 3];
    const int32_t nx = s.x + d[0], ny = s.y + d[1];
    if (!OnMap(nx, ny)) return;
    const MapLandHeight next = MapGetLandHeight(nx, ny);
    // It moves one unit only onto water at the same level with land below it. Otherwise it stays
    // put and may turn on a later tick.
    if (next.water == here.water && next.land < next.water) BirdStep(s, 1);
}

constexpr uint8_t AnimationA[24] = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 2, 2, 2, 2, 1, 1, 1, 1, 0, 0, 0, 0};
constexpr uint8_t AnimationB[39] = {4, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 6, 7, 7, 7, 7, 7, 7, 7, 7,
                                    7, 7, 7, 6, 6, 6, 6, 5, 5, 5, 5, 4, 4, 4, 4, 0, 0, 0, 0};

}  // namespace

// Pose 0-13 of a bird: swimming 0, its two animations 0-7, flying 8-13.
uint8_t WaterBirdPose(Sprite& s) {
    const MiscSprite* record = SpriteAsMisc(s);
    if (!record) return 0;
    const MiscSprite& f = *record;
    switch (f.birdState) {
    case BirdFlyingIn:
    // Flying poses run 8-13 as the wing frame cycles 0-5.
    case BirdFlyingAway: return static_cast<uint8_t>(8 + f.frame % 6);
    // A frame past the table's end holds the last entry.
    case BirdAnimationA: return AnimationA[f.frame < 24 ? f.frame : 23];
    case BirdAnimationB: return AnimationB[f.frame < 39 ? f.frame : 38];
    default: return 0;
    }
}

void WaterBirdUpdate(Sprite& s) {
    MiscSprite* record = SpriteAsMisc(s);
    if (!record) return;
    MiscSprite& f = *record;
    // Flying birds move and flap only when the tick count is a multiple of 4.
    const bool flapTick = (gGameState.scenarioTicks & 3) == 0;
    switch (f.birdState) {
    case BirdFlyingIn:
        if (!flapTick) return;
        // Invalidated before and again after the change, so both the old and the new position are
        // redrawn.
        MiscSpriteInvalidate(s);
        FlyIn(s, f);
        break;
    case BirdSwimming: {
        const int16_t x = s.x, y = s.y, z = s.z;
        const uint8_t state = f.birdState;
        Swim(s, f);
        // An unchanged swimmer costs no redraw.
        if (x == s.x && y == s.y && z == s.z && state == f.birdState) return;
        MiscSpriteInvalidate(s);
        break;
    }
    case BirdAnimationA:
    case BirdAnimationB: {
        MiscSpriteInvalidate(s);
        // The lengths match the AnimationA and AnimationB tables; at the end the bird swims again
        // from frame 0.
        const uint16_t length = f.birdState == BirdAnimationA ? 24 : 39;
        if (++f.frame >= length) {
            f.birdState = BirdSwimming;
            f.frame = 0;
        }
        break;
    }
    // Leaving: it climbs 2 a step up to BirdFlyZ and is removed once its step takes it off the
    // map. The return skips the final invalidate on a removed sprite.
    default:
        if (!flapTick) return;
        MiscSpriteInvalidate(s);
        BirdFlapFrame(f);
        BirdStep(s, 2);
        if (s.z < BirdFlyZ) SpriteMove(s, s.x, s.y, static_cast<int16_t>(s.z + 2));
        if (!OnMap(s.x, s.y)) {
            MiscSpriteRemove(s);
            return;
        }
        break;
    }
    MiscSpriteInvalidate(s);
}

bool WaterBirdsCreate() {
    const uint32_t r = RandomNext();
    // Picks a tile with both coordinates in 32-95.
    const int32_t tx = 32 + static_cast<int32_t>((r >> 16) & 63), ty = 32 + static_cast<int32_t>(r & 63);
    if (!LandCheckOwned(tx * 32, ty * 32)) return false;
    const uint8_t level = WaterLevelAt(tx, ty);
    if (level == 0) return false;
    int same = 0;
    for (int dx = -3; dx <= 3; ++dx)
        for (int dy = -3; dy <= 3; ++dy) same += WaterLevelAt(tx + dx, ty + dy) == level;
    // At least 25 of the 49 tiles in the 7 x 7 square around it must share its water level.
    // Off-map tiles read as 0, so they never match.
    if (same < 25) return false;
    // Makes 2-5 birds. Running out of sprites stops early, yet the site still counts as found and
    // the result is true.
    const uint32_t count = 2 + (RandomNext() & 3);
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t s = RandomNext();
        // Each bird's landing point lies from 64 before to 63 past the tile centre on each axis.
        const int32_t px = tx * 32 + 16 + static_cast<int32_t>((s >> 16) & 127) - 64;
        const int32_t py = ty * 32 + 16 + static_cast<int32_t>(s & 127) - 64;
        const int32_t t = static_cast<int32_t>((s >> 16) & 63);
        int32_t x = px, y = py;
        // The low two bits choose the side it starts from, up to 63 in from the edge. The facing
        // set below, (s & 3) * 8, points inward along one axis. For example, case 0 starts near
        // the high x edge with facing 0, which steps x by -1.
        switch (s & 3) {
        case 0: x = MapEdge - t; break;
        case 1: y = t; break;
        case 2: x = t; break;
        default: y = MapEdge - t; break;
        }
        Sprite* bird = MiscSpriteNew(MiscSpriteWaterBird, static_cast<int16_t>(x), static_cast<int16_t>(y), BirdFlyZ);
        if (!bird) break;
        MiscSprite& f = *SpriteAsMisc(*bird);  // the type was just set
        // An even offset of 0-30 on both axes, so the target is off the bird's straight line and
        // the growing-distance test in FlyIn ends the flight.
        const int32_t offset = static_cast<int32_t>((s >> 8) & 30);
        f.fraction[0] = static_cast<uint16_t>(px + offset);
        f.fraction[1] = static_cast<uint16_t>(py + offset);
        f.birdState = BirdFlyingIn;
        bird->direction = static_cast<uint8_t>((s & 3) * 8);
    }
    return true;
}
