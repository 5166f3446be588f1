// Person movement between tiles: the direction choice at tile centres, the
// junction search toward a goal, the look-ahead and the navigation timers.
#pragma once
#include <cstdint>
#include "world/PersonRecord.h"
#include "people/PersonAnimations.h"
#include "people/Thought.h"

struct MapElement;

constexpr uint8_t PersonSearchModeRide = 0xf0;  // the goal is a ride entrance
constexpr uint8_t PersonSearchModePark = 0;     // park entrance or map edge: queues end branches

// The goal of the next PersonChooseDirection: world x and y, element height.
extern int16_t gPersonGoalX;
extern int16_t gPersonGoalY;
extern uint8_t gPersonGoalZ;
extern uint8_t gPersonSearchMode;
// No goal, and no search under way.
void PersonPathReset();

// Ways of a footpath by its connection byte, narrowed inside wide areas.
extern const uint8_t PathWideEdgeMask[256];

// Sets the guest's next destination; false (it stays) when it has no footing
// path or no way on.
bool GuestChooseDirection(Person& guest);
// The direction 0-3 from the junction on tile (x, y) at height z toward the
// goal, or -1. The person may be null. Offered: the directions the caller
// lets it choose from (a mechanic leaves out the way he came). Staff search
// each way with a budget of its own, at every junction the way nearest the
// goal first.
int PersonChooseDirection(Person* person, int32_t x, int32_t y, uint8_t z, uint8_t offered = 0x0f);
// Forgets the junction memory at the next search.
void PersonForgetGoal(Person& person);

enum PathLookAheadKind : uint8_t {
    PathLookAheadDeadEnd = 0,
    PathLookAheadRideExit = 1,
    PathLookAheadRideEntrance = 2,
    PathLookAheadJunction = 3,
    PathLookAheadParkEntrance = 4,
    PathLookAheadFar = 5,
};
struct PathLookAheadResult {
    uint8_t kind;
    uint8_t ride;  // kinds 1 and 2
};
PathLookAheadResult PathLookAhead(const MapElement& path, int32_t x, int32_t y, uint8_t direction);

// Whether a wall on the tile's edge (or the neighbour's opposite edge) stops a walker.
bool WallBlocksSide(int32_t x, int32_t y, uint8_t side);
// Whether a person on bare land may step onto the tile.
bool PersonFindWalkableTile(int32_t x, int32_t y);

void GuestUpdateLostCounter(Person& guest);
void GuestUpdateRideSearchTimer(Person& guest);
void GuestUpdateExitSearchTimer(Person& guest);

// Starts an action animation from its first frame.
void PersonActionStart(Person& person, uint8_t action);
