// Guest arrival, the walking step from tile to tile, leaving, paying and
// removing persons.
#pragma once
#include <cstdint>
#include "world/PersonRecord.h"

struct MapElement;

enum WalkStepFlag : uint16_t {
    WalkStepArrived = 0x01,     // reached a tile centre
    WalkStepMapEdge = 0x02,     // stepped off the usable map while outside the park
    WalkStepRideExit = 0x04,    // walked into a ride exit (WalkStep::exit)
};
// What one walking step met.
struct WalkStep {
    uint16_t flags = 0;           // WalkStepFlag bits
    MapElement* exit = nullptr;   // the ride exit walked into, with WalkStepRideExit
};

// One walking step.
WalkStep PersonWalkStep(Person& person);
// A queuing person leaves its queue; the state becomes ResumeWalking.
void PersonReset(Person& person);
// Takes the person off the map for good.
void PersonRemove(Person& person);
// The guest pays: cash down (not below 0), the spending field up, the park paid.
void PersonPay(Person& person, int32_t amount, uint16_t& spendingField);
// Turns round toward the centre of its own tile.
void PersonTurnBack(Person& person);

// Litter kind by PersonItem for the three litter items.
uint8_t ItemLitterKind(uint8_t item);

// A guest stepping onto a footpath tile looks at it: the litter, vomit and
// broken furniture of the last tiles go into its histories, and enough of
// them, or a crowd, give it a thought. z: the path's base, world units.
void GuestLookAtTile(Person& guest, int32_t tileX, int32_t tileY, int32_t z, bool brokenAddition);
// How much it takes: pieces over the last three tiles, broken tiles over the
// last six, other guests on the tile; a thought then rests for three tiles.
constexpr int GuestLookLitterThreshold = 3;
constexpr int GuestLookBrokenThreshold = 2;
constexpr int GuestLookCrowdThreshold = 10;
constexpr uint8_t GuestLookCoolDown = 3;
