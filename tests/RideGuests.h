// Guests for a ride built in a test: one made as the park makes them, with
// cash for any price, put first in the ride's queue at its entrance.
#pragma once
#include <gtest/gtest.h>
#include "engine/GameState.h"
#include "engine/SpriteStore.h"
#include "people/Guest.h"
#include "people/GuestRide.h"
#include "rides/Ride.h"
#include "world/PersonRecord.h"

// The guest at the entrance tile (tx, ty) of station 0, facing the station
// (walking direction `inward`); none while another waits there.
inline Person* GuestAtEntrance(uint8_t ride, int tx, int ty, uint8_t height, uint8_t inward) {
    if (gGameState.rides[ride].queueLengths[0] != 0) return nullptr;
    Sprite* s = GuestCreate(static_cast<int16_t>(tx * 32 + 16), static_cast<int16_t>(ty * 32 + 16), height * 4);
    EXPECT_NE(s, nullptr);
    if (s == nullptr) return nullptr;
    Person& g = *SpriteAsPerson(*s);
    g.outsidePark = 0;
    g.cash = 5000;
    g.walkDirection = inward;
    g.nextTileX = static_cast<uint16_t>(tx * 32);
    g.nextTileY = static_cast<uint16_t>(ty * 32);
    g.nextTileZ = height;
    GuestJoinQueue(g, ride, 0, PersonRideStepQueueEntrance);
    return &g;
}
