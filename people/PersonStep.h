// The step toward the destination point, in a form the walking step inlines:
// it takes most of the steps. PersonStepToDestination is the same out of line.
#pragma once
#include "people/Person.h"
#include "people/PersonAnimations.h"
#include "engine/PathElement.h"
#include "engine/SpriteStore.h"
#include "people/GuestWalk.h"
#include "render/Viewport.h"
#include <algorithm>
#include <cstdlib>

// The frame step of an action under way; always true.
bool PersonActionStep(Person& p);

namespace person_step {

constexpr int StepLength = 2;
// The direction of a step, by [along x][toward lower coordinates].
constexpr uint8_t StepDirections[2][2] = {{1 * 8, 3 * 8}, {2 * 8, 0 * 8}};
// The same by arithmetic, which is shorter than the table's address.
constexpr uint8_t StepDirection(int alongX, int back) { return static_cast<uint8_t>(((1 + alongX + 2 * back) & 3) * 8); }
static_assert(StepDirection(0, 0) == StepDirections[0][0] && StepDirection(0, 1) == StepDirections[0][1] &&
              StepDirection(1, 0) == StepDirections[1][0] && StepDirection(1, 1) == StepDirections[1][1]);

// By animation alone: the sets share their frame lists.
inline const uint8_t* AnimationFrames(uint8_t animation)
{
    return PersonAnimationFrames[animation < PersonAnimationCount ? animation : 0];
}

}  // namespace person_step

[[gnu::always_inline]] inline bool PersonStepToDestinationInline(Person& p, int16_t& x, int16_t& y)
{
    using namespace person_step;
    // x and y are set on each way out, not first: they may alias the record.
    if (p.action == PersonActionPose) p.action = PersonActionNone;
    if (p.action != PersonActionNone) {
        x = p.x;
        y = p.y;
        return PersonActionStep(p);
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
// PersonHeightAt with a flat footpath, the common case, inline: its height is the tile's.
[[gnu::always_inline]] inline int16_t PersonHeightAtInline(const Person& p, int32_t x, int32_t y)
{
    if (!(p.nextTileSlope & (PersonTileLand | PathSlopeFlag))) return static_cast<int16_t>(p.nextTileZ * 4);
    return PersonHeightAt(p, x, y);
}
// One test for both coordinates: leaving the tile is rare but irregular.
inline bool PersonOnNextTile(const Person& p, int16_t x, int16_t y)
{
    return (((x & ~31) ^ p.nextTileX) | ((y & ~31) ^ p.nextTileY)) == 0;
}
// A person's sprite moved, the views told of it when one is open: most
// steps are outside the one view there mostly is, told so inline.
[[gnu::always_inline]] inline void PersonSpriteMove(Person& p, int16_t x, int16_t y, int16_t z)
{
    Sprite& s = SpriteOf(p);
    if (!ViewportsAnyActive()) {
        SpriteMove(s, x, y, z);
        return;
    }
    const SpriteBox before = SpriteBoxOf(s);
    SpriteMove(s, x, y, z);
    SpriteInvalidateMoved(s, before);
}
// The walking step's parts out of line, so that the plain step saves no registers.
// The full step comes after PersonWalkStepPlain, which has cleared the walk flags.
[[gnu::noinline]] void PersonWalkStepFull(Person& p);
[[gnu::noinline]] void PersonStepOntoTile(Person& p, int16_t x, int16_t y);
[[gnu::noinline]] void PersonMoveToFull(Person& p, int16_t x, int16_t y);
// The walking step when it is a plain move; false, with nothing done but the
// walk flags cleared and a pose ended, when PersonWalkStepFull must take it
// (whose own test of arrival then gives the same answer).
[[gnu::always_inline]] inline bool PersonWalkStepPlain(Person& p)
{
    gWalkStepFlags = 0;
    gWalkStepExit = nullptr;
    int16_t x, y;
    if (p.state == PersonStateQueuing || p.action < PersonActionPose || !PersonStepToDestinationInline(p, x, y))
        return false;
    if (!PersonOnNextTile(p, x, y)) {
        PersonStepOntoTile(p, x, y);
    } else if (p.nextTileSlope & (PersonTileLand | PathSlopeFlag)) {
        PersonMoveToFull(p, x, y);
    } else {
        // A flat footpath: the height is the tile's.
        PersonSpriteMove(p, x, y, static_cast<int16_t>(p.nextTileZ * 4));
    }
    return true;
}
