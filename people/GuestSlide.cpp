// A spiral slide's rider: up the stairs beside the tower, a wait at the top
// until the slide is free, down it with the mat (drawn by the slide while the
// ride counts the turns), and off at the bottom toward the exit.
#include <algorithm>
#include "engine/SpriteStore.h"
#include "people/GuestRideSteps.h"
#include "people/Person.h"
#include "rides/Ride.h"
#include "rides/TrackGeometry.h"

namespace {

// From the tower's middle: the stairs' foot, the top of the climb, and where
// the slide sets its riders down.
constexpr int8_t StairsAcross = 22;
constexpr int16_t TopZ = 80;
constexpr int8_t SlideEndA = 24, SlideEndB = -20;
constexpr int16_t ClimbPerCall = 2;

enum SlideStep : uint8_t {
    ToStairs = PersonRideStepSlideToStairs,
    Climbing = PersonRideStepSlideClimbing,
    AtTop = PersonRideStepSlideAtTop,
    Sliding = PersonRideStepSliding,
};

struct Spot {
    int32_t x, y;
};
Spot LocalSpot(const FlatRideBase& base, int32_t across, int32_t along) {
    const TrackPoint w = TrackRotate(along, across, base.direction);
    return {base.centreX + w.x, base.centreY + w.y};
}

void OffTheSlide(Person& g, Ride& ride, const FlatRideBase& base) {
    const Spot end = LocalSpot(base, SlideEndB, SlideEndA);
    GuestRideMoveTo(g, static_cast<int16_t>(end.x), static_cast<int16_t>(end.y), base.z);
    GuestRideTowardExit(g, ride);
}

}  // namespace

void GuestSlideUpdate(Person& g) {
    Ride* ride = RideGet(g.currentRide);
    FlatRideBase base;
    if (ride == nullptr || !FlatRideBaseFind(*ride, g.currentStation, base)) {
        if (ride) GuestRideTowardExit(g, *ride);
        return;
    }
    const Spot foot = LocalSpot(base, StairsAcross, 0);
    switch (g.subState) {
    case ToStairs:
        GuestRideDestinationSet(g, foot.x, foot.y, 0);
        if (GuestRideWalkFlat(g)) return;
        g.subState = Climbing;
        return;
    case Climbing:
        if (g.z < base.z + TopZ) {
            GuestRideMoveTo(g, g.x, g.y, static_cast<int16_t>(std::min<int>(g.z + ClimbPerCall, base.z + TopZ)));
            return;
        }
        g.subState = AtTop;
        return;
    case AtTop: {
        if (ride->slideInUse != 0) return;
        // On the slide: the ride draws the rider and tells it when it is down,
        // by one more on its destination's x.
        const Spot end = LocalSpot(base, SlideEndB, SlideEndA);
        ride->slideInUse = 1;
        ride->slidePersonOrMazeTiles = g.index;
        ride->slidePersonColour = g.shirtColour;
        ride->slideProgress = 0;
        GuestRideDestinationSet(g, end.x - 1, end.y, 0);
        GuestRideMoveTo(g, SpriteLocationNull, g.y, g.z);
        g.subState = Sliding;
        return;
    }
    case Sliding: {
        const Spot end = LocalSpot(base, SlideEndB, SlideEndA);
        const bool told = g.destinationX == static_cast<uint16_t>(end.x);
        // A slide that forgot its rider (a loaded park, a reset ride) lets it off too.
        const bool forgotten = ride->slideInUse == 0 || ride->slidePersonOrMazeTiles != g.index;
        if (!told && !forgotten) return;
        OffTheSlide(g, *ride, base);
        return;
    }
    default:
        OffTheSlide(g, *ride, base);
        return;
    }
}

void PersonSlideAdvance(uint16_t spriteIndex) {
    Sprite* s = SpriteGet(spriteIndex);
    Person* p = s != nullptr ? SpriteAsPerson(*s) : nullptr;
    if (p == nullptr) return;
    p->destinationX = static_cast<uint16_t>(p->destinationX + 1);
}
