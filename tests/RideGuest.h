// A guest made by the test who wants a ride: put at its entrance, first in
// its queue; at a stall's counter, buying; at the bathroom's door, going in.
#pragma once
#include <gtest/gtest.h>
#include "datagen/DatagenRides.h"
#include "engine/GameState.h"
#include "engine/SpriteStore.h"
#include "people/GuestRide.h"
#include "people/Person.h"
#include "people/PersonAnimations.h"
#include "people/Thought.h"
#include "rides/RideTables.h"
#include "world/PersonRecord.h"

// Where a guest starts: the tile before a ride's entrance (or a stall's
// counter) and the way it walks in.
struct GuestWay {
    int tx = -1, ty = -1;
    uint8_t inward = 0;
};

// The guest at the way, standing on the path at height (height units).
inline void RideGuestSend(uint8_t ride, const GuestWay& way, uint8_t height) {
    Sprite* s = SpriteCreate(false);
    ASSERT_NE(s, nullptr);
    s->type = SpriteTypePerson;
    SpriteMoveToList(*s, SpriteListPersons);
    Person& g = *SpriteAsPerson(*s);
    g.personKind = PersonKindGuest;
    g.spriteType = PersonSpriteTypeGuest;
    g.energy = g.energyTarget = 128;
    g.action = PersonActionNone;
    g.lastRefusedRide = PersonRideNone;
    PersonMemoryReset(g);
    g.targetRide = PersonRideNone;
    g.queueNext = SpriteIndexNone;
    g.goalTile = PersonGoalNone;
    g.outsidePark = 0;
    g.cash = 5000;
    g.happiness = g.happinessTarget = 255;
    g.hunger = g.thirst = 40;
    g.bathroom = 200;
    g.ridesCount = 10;
    g.intensityPreference = 0xF0;
    g.walkDirection = way.inward;
    g.currentRide = ride;
    g.currentStation = 0;
    g.nextTileX = static_cast<uint16_t>(way.tx * 32);
    g.nextTileY = static_cast<uint16_t>(way.ty * 32);
    g.nextTileZ = height;
    SpriteMove(*s, static_cast<int16_t>(way.tx * 32 + 16), static_cast<int16_t>(way.ty * 32 + 16),
               static_cast<int16_t>(height * 4));
    const uint8_t type = gGameState.rides[ride].type;
    if (DatagenRideKindOf(type) != DatagenRideKind::Stall) {
        GuestJoinQueue(g, ride, 0, 11);
        return;
    }
    if (type == RideTypeBathroom) {
        g.state = PersonStateInRideArea;
        g.subState = 19;
        g.destinationX = static_cast<uint16_t>((way.tx + 1) * 32 + 16);
        g.destinationY = static_cast<uint16_t>(way.ty * 32 + 16);
        g.destinationTolerance = 2;
    } else {
        g.state = PersonStateBuying;
        g.subState = 0;
    }
    PersonStateEnter(g);
}
