// Steps shared by the staff work: moving, the path underfoot, stats and actions.
#include "people/StaffShared.h"
#include "engine/MapElementStore.h"
#include "engine/Random.h"
#include "engine/SpriteStore.h"
#include "people/Person.h"
#include "people/PersonStates.h"
#include "rides/Ride.h"
#include "world/Entrance.h"
#include "engine/PathElement.h"
#include "ui/Window.h"

namespace staff {

// The low 16 bits of the random value.
uint16_t Random16() { return static_cast<uint16_t>(RandomNext()); }

MapElement* PathUnder(const Person& p)
{
    // None on open land; otherwise the first path element at his tile's height in the tile's run,
    // or null.
    if (OnLand(p)) return nullptr;
    MapElement* e = MapGetTileElements(p.nextTileX, p.nextTileY);
    if (!e) return nullptr;
    for (;; ++e) {
        if (PathIs(*e) && e->baseHeight == p.nextTileZ) return e;
        if (MapElementRunEnds(e)) return nullptr;
    }
}

void MoveTo(Person& p, int16_t x, int16_t y, int16_t z)
{
    Sprite& s = SpriteOf(p);
    // Invalidating before and after the move redraws both the old place and the new one.
    SpriteInvalidate(s);
    SpriteMove(s, x, y, z);
    SpriteInvalidate(s);
}

bool StepOnFooting(Person& p)
{
    int16_t x, y;
    if (!PersonStepToDestination(p, x, y)) return false;
    // The height follows PersonHeightAt at the new point, not a fixed value.
    MoveTo(p, x, y, PersonHeightAt(p, x, y));
    return true;
}

void HeadFor(Person& p, uint8_t direction, uint8_t tolerance)
{
    // Direction is cut to 0 to 3; the destination is that neighbour tile's centre.
    direction &= 3;
    p.walkDirection = direction;
    p.destinationX = static_cast<uint16_t>(p.nextTileX + 16 + TileOffsets[direction][0]);
    p.destinationY = static_cast<uint16_t>(p.nextTileY + 16 + TileOffsets[direction][1]);
    p.destinationTolerance = tolerance;
}

void StatAdd(Person& p, uint16_t& word)
{
    // Saturates at 0xffff; the redraw flag is raised either way.
    if (word < 0xffff) ++word;
    p.redrawFlags |= PersonRedrawStaffStats;
}

bool ActionReaches(Person& p, uint8_t frame)
{
    // False when no action runs. Otherwise true on the call the frame equals the target, or when
    // the action ends on this call before reaching it, so a skipped frame still counts.
    if (p.action >= PersonActionPose) return false;
    const uint8_t before = p.actionFrame;
    int16_t x, y;
    PersonStepToDestination(p, x, y);
    if (p.action < PersonActionPose) return p.actionFrame == frame;
    return before < frame;
}

void ResumeWalking(Person& p)
{
    PersonStateChange(p, PersonStateResumeWalking);
    PersonSetWalkStyle(p, PersonWalkStyleNormal);
}

MapElement* StationExitFind(const Ride& ride, uint8_t station, int32_t& x, int32_t& y)
{
    // Tile unpacks as low byte x, high byte y, times 32; x and y are set even when no entrance of
    // kind 1 at the station's height is found.
    station &= 3;
    const uint16_t tile = ride.stationExits[station];
    if (tile == RideTileNone) return nullptr;
    x = (tile & 0xff) * 32;
    y = (tile >> 8) * 32;
    MapElement* e = MapGetTileElements(x, y);
    if (!e) return nullptr;
    for (;; ++e) {
        if (EntranceIs(*e) && EntranceKindGet(*e) == 1 && e->baseHeight == ride.stationHeights[station]) return e;
        if (MapElementRunEnds(e)) return nullptr;
    }
}

}  // namespace staff
