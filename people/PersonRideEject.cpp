// Riders put out at the exit when their ride stops.
#include "people/Guest.h"
#include "people/GuestRide.h"
#include "people/Person.h"
#include "engine/GameState.h"
#include "engine/MapElementStore.h"
#include "engine/SpriteStore.h"
#include "engine/TileQueries.h"
#include "ui/Window.h"
#include "rides/Ride.h"
#include "rides/TrackGeometry.h"
#include "world/Entrance.h"
#include "world/PersonRecord.h"
#include <algorithm>

void RideEjectPersonsAtExit(uint8_t ride) {
    if (ride >= RideCount) return;
    // The common exit point: beside the first station's exit, facing away from the ride.
    bool haveExit = false;
    int32_t ex = 0, ey = 0, ez = 0;
    uint8_t facing = 0;
    // Stations are tried in order 0 to 3, stopping at the first whose tile holds an exit of this
    // ride at the station's height.
    for (uint8_t s = 0; s < 4 && !haveExit; s++) {
        const uint16_t tile = RideStationExitGet(ride, s);
        if (tile == RideTileNone) continue;
        const int32_t x = (tile & 0xFF) * 32, y = (tile >> 8) * 32;
        const uint8_t height = RideStationHeightGet(ride, s);
        MapElement* e = MapGetTileElements(x, y);
        for (; e; ++e) {
            if (MapElementTypeOf(*e) == MapElementTypeEntrance && e->baseHeight == height &&
                EntranceKindGet(*e) == EntranceKindRideExit && EntranceRideGet(*e) == ride) {
                const uint8_t d = MapElementDirectionOf(*e);
                // The point is the tile centre moved against the exit's direction offset by 20/32
                // of it; an offset of 32 gives 20, and division truncates toward zero.
                ex = x + 16 - TrackDirectionOffset[d][0] * 20 / 32;
                ey = y + 16 - TrackDirectionOffset[d][1] * 20 / 32;
                ez = 4 * height + 2;
                // Directions run in steps of 8 per quarter turn, turned half round: d 0 gives 16,
                // d 3 gives 8.
                facing = (uint8_t)(8 * ((d + 2) & 3));
                haveExit = true;
                break;
            }
            // The search ends at the last element of the tile's run.
            if (MapElementRunEnds(e)) break;
        }
    }
    for (Person& p : PersonsWalk()) {
        Sprite& sprite = SpriteOf(p);
        if (p.currentRide != ride) continue;
        const uint8_t state = p.state;
        // Only riders of this ride in one of these four states are ejected; others on the ride id
        // are left alone.
        if (state != PersonStateEnteringRide && state != PersonStateOnRide && state != PersonStateLeavingRide &&
            state != PersonStateInRideArea)
            continue;
        PersonStateLeave(p);
        // Only a rider still at the entrance step is taken out of the queue.
        if (state == PersonStateEnteringRide && p.subState == PersonRideStepAtEntrance) PersonRemoveFromQueue(p);
        SpriteInvalidate(sprite);
        if (haveExit) {
            SpriteMove(sprite, (int16_t)ex, (int16_t)ey, (int16_t)ez);
            sprite.direction = facing;
        } else {
            // With no exit found, the rider drops to the centre of its next tile, 8 higher when
            // slope bit 4 is set.
            const int32_t z = 4 * p.nextTileZ + ((p.nextTileSlope & 4) ? 8 : 0) + 1;
            SpriteMove(sprite, (int16_t)(p.nextTileX + 16), (int16_t)(p.nextTileY + 16), (int16_t)z);
        }
        SpriteInvalidate(sprite);
        p.state = PersonStateFalling;
        PersonStateEnter(p);
        p.action = PersonActionNone;
        PersonSetWalkStyle(p, 0);
        PersonUpdateAnimation(p);
        // Mood becomes half the lower of the two: happiness 200 and target 150 give 75 for both.
        const uint8_t mood = std::min(p.happiness, p.happinessTarget) / 2;
        p.happiness = p.happinessTarget = mood;
        p.redrawFlags |= PersonRedrawHappiness;
    }
    // The ride's rider count is zeroed only after every rider has been moved.
    RideGuestsOnRideSet(ride, 0);
    RideWindowRedrawRequest(ride, 0x04);
}
