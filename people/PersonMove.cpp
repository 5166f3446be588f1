// Movement and animation steps shared by every person state.
#include "engine/MapElementStore.h"
#include "world/MiscSprites.h"
#include "engine/Random.h"
#include "engine/TileQueries.h"
#include "people/Person.h"
#include "people/PersonAnimations.h"
#include "render/Viewport.h"
#include "engine/SpriteStore.h"
#include "ui/GameSound.h"
#include "world/Footpath.h"
#include "engine/PathElement.h"
#include "world/Surface.h"
#include "ui/SoundIds.h"
#include <algorithm>
#include <cstdlib>

namespace {

// Compared with actionFrame after ActionStep has raised it. Step 15 shows index 16 of FramesSick,
// its last 3.
constexpr uint8_t SickLandsOnStep = 15;
// At most 2 units per step, along one axis only.
constexpr int StepLength = 2;

// By animation alone: the sets share their frame lists.
const uint8_t* AnimationFrames(uint8_t animation)
{
    // An animation number past the table falls back to the walk list, so a bad animationId never
    // reads past PersonAnimationFrames.
    return PersonAnimationFrames[animation < PersonAnimationCount ? animation : 0];
}

bool OnLand(const Person& p) { return (p.nextTileSlope & PersonTileLand) != 0; }

// On land, the surface is the footing. Otherwise the tile's elements are walked to the end of
// their run, looking for a path at nextTileZ. A tile with no elements returns null.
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

// Halves hunger and the nausea target, and lowers nausea by 30 without going below zero: 40
// becomes 10, and 25 becomes 0. The litter's variant comes from the low bit of the person's index.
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

// The frame step of an action under way; the person stands.
void ActionStep(Person& p)
{
    // The list of the animation now playing, not of the action, since the two are mapped through
    // ActionAnimationTable.
    const uint8_t* frames = AnimationFrames(p.animationId);
    ++p.actionFrame;
    // Walk the list only up to its end mark.
    uint8_t value = 0xff;
    // Reads indices 1 to actionFrame+1 and stops at the first end mark, so a short list never
    // reads past its end. On step n the value is frames[n+1].
    for (int i = 1; i <= p.actionFrame + 1; ++i) {
        value = frames[i];
        if (value == 0xff) break;
    }
    // Reaching the mark ends the action. Clearing it lets PersonUpdateAnimation pick the
    // walk-style animation again.
    if (value == 0xff) {
        p.action = PersonActionNone;
        p.frame = 0;
        PersonUpdateAnimation(p);
        return;
    }
    p.frame = value;
    if (p.action == PersonActionBeingSick && p.actionFrame == SickLandsOnStep) BeSick(p);
}

}  // namespace

// Has a side effect: when the footing is gone, the person is put into Falling before false is
// returned.
bool PersonFootingHolds(Person& p)
{
    if (FootingFind(p)) return true;
    PersonStateChange(p, PersonStateFalling);
    return false;
}

// A pose ends as soon as the person steps, so a posing person walks on. A running action takes the
// whole step, and the person stays put.
bool PersonStepToDestination(Person& p, int16_t& x, int16_t& y)
{
    x = p.x;
    y = p.y;
    if (p.action == PersonActionPose) p.action = PersonActionNone;
    if (p.action != PersonActionNone) {
        ActionStep(p);
        return true;
    }
    const int dx = static_cast<int16_t>(p.destinationX) - p.x;
    const int dy = static_cast<int16_t>(p.destinationY) - p.y;
    // Arrival is by Manhattan distance. From (100,100) to (105,98) with tolerance 4, the distance
    // is 5+2=7, so the person steps x to 102 and faces 16 (+x). One step later the distance is 5
    // and it steps again.
    if (std::abs(dx) + std::abs(dy) <= p.destinationTolerance) return false;
    // Along the longer distance, ties to x; the last step is cut to what is
    // left, so odd distances end on the point. The facing byte is 8 times the
    // direction: 0 toward -x, 1 +y, 2 +x, 3 -y.
    if (std::abs(dx) >= std::abs(dy)) {
        x = static_cast<int16_t>(x + std::clamp(dx, -StepLength, StepLength));
        p.direction = dx < 0 ? 0 * 8 : 2 * 8;
    } else {
        y = static_cast<int16_t>(y + std::clamp(dy, -StepLength, StepLength));
        p.direction = dy < 0 ? 3 * 8 : 1 * 8;
    }
    // The walk cycle counter wraps at frames[0]. With FramesWalk's 6, counter values 0 to 5 pick
    // indices 1 to 6.
    const uint8_t* frames = AnimationFrames(p.animationId);
    ++p.walkFrameCounter;
    if (p.walkFrameCounter >= frames[0]) p.walkFrameCounter = 0;
    p.frame = frames[1 + p.walkFrameCounter];
    return true;
}

// The box is taken before the move, so both the old and the new area are invalidated.
void PersonSpriteMove(Person& p, int16_t x, int16_t y, int16_t z)
{
    Sprite& s = SpriteOf(p);
    const SpriteBox before = SpriteBoxOf(s);
    SpriteMove(s, x, y, z);
    SpriteInvalidateMoved(s, before);
}

// On land, the terrain height at the point. On a path, nextTileZ times 4 plus the path's slope
// rise at that point.
int16_t PersonHeightAt(const Person& p, int32_t x, int32_t y)
{
    if (OnLand(p)) return static_cast<int16_t>(MapGetLandHeight(x, y).land);
    return static_cast<int16_t>(p.nextTileZ * 4 + FootpathGetSlopeHeight(p.nextTileSlope, x, y));
}

// Nothing happens when the style is unchanged. A playing action keeps its frame, and only a
// walking or posing person restarts at frame 0.
void PersonSetWalkStyle(Person& p, uint8_t walkStyle)
{
    if (walkStyle == p.walkStyle) return;
    p.walkStyle = walkStyle;
    if (p.action >= PersonActionPose) p.frame = 0;
    PersonUpdateAnimation(p);
}

// Chooses the walk-style or the action animation, replacing out-of-range indices with 0. Only a
// changed animation updates animationId and the box. Sprite types without a set borrow set 0's
// bounds.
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
