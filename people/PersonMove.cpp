// Movement and animation steps shared by every person state.
#include "engine/MapElementStore.h"
#include "world/MiscSprites.h"
#include "engine/Random.h"
#include "engine/TileQueries.h"
#include "people/Person.h"
#include "people/PersonAnimations.h"
#include "ui/GameSound.h"
#include "world/Footpath.h"
#include "world/PathElement.h"
#include "world/Surface.h"
#include "ui/SoundIds.h"
#include <algorithm>
#include <cstdlib>

namespace {

constexpr int StepLength = 2;
constexpr uint8_t SickLandsOnStep = 15;
// The direction of a step, by [along x][toward lower coordinates].
constexpr uint8_t StepDirections[2][2] = {{1 * 8, 3 * 8}, {2 * 8, 0 * 8}};
// The same by arithmetic, which is shorter than the table's address.
constexpr uint8_t StepDirection(int alongX, int back) { return static_cast<uint8_t>(((1 + alongX + 2 * back) & 3) * 8); }
static_assert(StepDirection(0, 0) == StepDirections[0][0] && StepDirection(0, 1) == StepDirections[0][1] &&
              StepDirection(1, 0) == StepDirections[1][0] && StepDirection(1, 1) == StepDirections[1][1]);

bool OnLand(const Person& p) { return (p.nextTileSlope & 0x18) != 0; }

// By animation alone: the sets share their frame lists.
const uint8_t* AnimationFrames(uint8_t animation)
{
    return PersonAnimationFrames[animation < PersonAnimationCount ? animation : 0];
}

MapElement* FootingFind(const Person& p)
{
    if (OnLand(p)) return SurfaceFind(p.nextTileX, p.nextTileY);
    MapElement* e = MapGetTileElements(p.nextTileX, p.nextTileY);
    if (!e) return nullptr;
    for (;; ++e) {
        if (PathIs(*e) && e->baseHeight == p.nextTileZ) return e;
        if (MapElementRunEnds(e)) return nullptr;
    }
}

void BeSick(Person& p)
{
    p.hunger >>= 1;
    p.nauseaTarget >>= 1;
    p.nausea = p.nausea > 30 ? static_cast<uint8_t>(p.nausea - 30) : 0;
    p.redrawFlags |= PersonRedrawEnergy;
    LitterCreate(p.x, p.y, p.z, p.direction, p.index & 1);
    // Which of the four sounds: the low two bits of one draw.
    SoundPlayAtMapPosition(static_cast<uint8_t>(SoundSick1 + (RandomNext() & 3)), p.x, p.y, p.z);
}

// Out of line: the walking step, far the most common, then saves no registers.
[[gnu::noinline]] bool ActionStep(Person& p)
{
    const uint8_t* frames = AnimationFrames(p.animationId);
    ++p.actionFrame;
    // Walk the list only up to its end mark.
    uint8_t value = 0xff;
    for (int i = 1; i <= p.actionFrame + 1; ++i) {
        value = frames[i];
        if (value == 0xff) break;
    }
    if (value == 0xff) {
        p.action = PersonActionNone;
        p.frame = 0;
        PersonUpdateAnimation(p);
        return true;
    }
    p.frame = value;
    if (p.action == PersonActionBeingSick && p.actionFrame == SickLandsOnStep) BeSick(p);
    return true;
}

}  // namespace

bool PersonFootingHolds(Person& p)
{
    if (FootingFind(p)) return true;
    PersonStateChange(p, PersonStateFalling);
    return false;
}

bool PersonStepToDestination(Person& p, int16_t& x, int16_t& y)
{
    // x and y are set on each way out, not first: they may alias the record.
    if (p.action == PersonActionPose) p.action = PersonActionNone;
    if (p.action != PersonActionNone) {
        x = p.x;
        y = p.y;
        return ActionStep(p);
    }
    const int16_t px = p.x, py = p.y;
    const int dx = px - static_cast<int16_t>(p.destinationX);
    const int dy = py - static_cast<int16_t>(p.destinationY);
    const int ax = std::abs(dx), ay = std::abs(dy);
    if (ax + ay <= p.destinationTolerance) {
        x = px;
        y = py;
        return false;
    }
    // Along the longer of the two distances; the last step is cut to what
    // is left, so odd distances end on the point. Written without branches:
    // which way a guest goes next is no pattern to predict.
    const int alongX = -static_cast<int>(ax >= ay);  // a mask
    const int along = (dx & alongX) | (dy & ~alongX);
    const int back = static_cast<int>(along > 0);
    const int delta = std::clamp(-along, -StepLength, StepLength);  // toward the point, at most a step
    x = static_cast<int16_t>(px + (delta & alongX));
    y = static_cast<int16_t>(py + (delta & ~alongX));
    p.direction = StepDirection(alongX & 1, back);
    const uint8_t* frames = AnimationFrames(p.animationId);
    const uint8_t cycle = frames[0] ? frames[0] : 1;
    const unsigned counter = static_cast<uint8_t>(p.walkFrameCounter + 1);
    p.walkFrameCounter = static_cast<uint8_t>(counter & -static_cast<unsigned>(counter < cycle));
    p.frame = frames[1 + p.walkFrameCounter];
    return true;
}

int16_t PersonHeightAt(const Person& p, int32_t x, int32_t y)
{
    if (OnLand(p)) return static_cast<int16_t>(MapGetLandHeight(x, y).land);
    return static_cast<int16_t>(p.nextTileZ * 4 + FootpathGetSlopeHeight(p.nextTileSlope, x, y));
}

void PersonSetWalkStyle(Person& p, uint8_t walkStyle)
{
    if (walkStyle == p.walkStyle) return;
    p.walkStyle = walkStyle;
    if (p.action >= PersonActionPose) p.frame = 0;
    PersonUpdateAnimation(p);
}

void PersonUpdateAnimation(Person& p)
{
    uint8_t animation;
    if (p.action >= PersonActionPose)
        animation = WalkStyleAnimationTable[p.walkStyle < PersonWalkStyleCount ? p.walkStyle : 0];
    else
        animation = ActionAnimationTable[p.action < PersonActionCount ? p.action : 0];
    if (animation == p.animationId) return;
    p.animationId = animation;
    const PersonAnimationSet& set =
        PersonAnimationTable[p.spriteType < PersonSpriteTypeCount ? p.spriteType : uint8_t{PersonSpriteTypeGuest}];
    const PersonAnimationBounds& b = (set.bounds ? set.bounds : PersonAnimationTable[0].bounds)[animation];
    p.boxHalfWidth = b.halfWidth;
    p.boxHeightAbove = b.heightAbove;
    p.boxDepthBelow = b.heightBelow;
}
