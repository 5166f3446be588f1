// Checks and repairs of loaded person records: a loaded file must never
// make the update index past one of its tables.
#include "engine/GameStateValidate.h"
#include "people/Person.h"
#include "people/PersonAnimations.h"
#include "rides/Ride.h"

namespace {

bool StateValid(uint8_t state) { return state < PersonStateCount && state != PersonStateNone18; }

bool SpriteTypeValid(uint8_t type) { return type < PersonSpriteTypeCount && PersonAnimationTable[type].animations; }

bool RideIndexValid(uint8_t ride) { return ride == PersonRideNone || ride < RideCount; }

bool ActionValid(uint8_t action) { return action < PersonActionCount || action >= PersonActionPose; }

// Whether the update may run the record as it stands.
bool PersonValid(const Person& p)
{
    if (!StateValid(p.state) || !SpriteTypeValid(p.spriteType)) return false;
    if (!ActionValid(p.action) || p.walkStyle >= PersonWalkStyleCount) return false;
    if (p.animationId >= PersonAnimationCount || p.poseAnimation >= PersonAnimationCount) return false;
    if (p.frame >= PersonAnimationLooks[p.animationId].frameCount) return false;
    // The junction slot is taken modulo 4 wherever it is used; 0xff is what a
    // new guest or staff member starts with.
    if (!RideIndexValid(p.currentRide)) return false;
    if (p.personKind == PersonKindGuest) {
        if (!RideIndexValid(p.targetRide)) return false;
        if (p.queueNext != SpriteIndexNone && p.queueNext >= SpriteCount) return false;
        if (!PersonThoughtsStoredValid(p)) return false;
    }
    return true;
}

uint8_t StaffSpriteType(uint8_t staffType) { return staffType < 4 ? static_cast<uint8_t>(staffType + 1) : 1; }

void PersonRepair(GameState& state, Person& p)
{
    if ((p.state == PersonStateOnRide || p.state == PersonStateInRideArea) && p.currentRide < RideCount) {
        Ride& ride = state.rides[p.currentRide];
        if (ride.type < RideTypeCount && ride.guestsOnRide > 0) --ride.guestsOnRide;
    }
    p.state = PersonStateFalling;
    p.subState = PersonSubStateStart;
    if (!SpriteTypeValid(p.spriteType))
        p.spriteType = p.personKind == PersonKindStaff ? StaffSpriteType(p.staffType) : uint8_t{PersonSpriteTypeGuest};
    p.action = PersonActionNone;
    p.actionFrame = 0;
    p.walkStyle = PersonWalkStyleNormal;
    p.poseAnimation = 0;
    p.frame = 0;
    p.walkFrameCounter = 0;
    p.animationId = 0xff;  // recomputed below
    PersonUpdateAnimation(p);
    p.nextJunctionSlot = 0;
    p.goalTile = PersonGoalNone;
    p.currentRide = PersonRideNone;
    if (p.personKind == PersonKindGuest) {
        p.targetRide = PersonRideNone;
        p.queueNext = SpriteIndexNone;
        PersonThoughtsStoredRepair(p);  // kept up to the first bad one
    }
}

}  // namespace

bool PersonsStateValidate(const GameState& state)
{
    // The kind decides which update runs and which counts a person is in:
    // nothing to repair it from.
    uint16_t index = state.spriteListHeads[SpriteListPersons / 2];
    for (int n = 0; index != SpriteIndexNone && index < SpriteCount && n < SpriteCount; ++n) {
        const Person* pRecord = SpriteAsPerson(state.sprites[index]);
        if (!pRecord) return GameStateRefuse("person list: sprite %d is not a person", index);
        const Person& p = *pRecord;
        if (p.personKind > PersonKindStaff)
            return GameStateRefuse("person %d: unknown kind %d", index, p.personKind);
        index = p.next;
    }
    return true;
}

void PersonsStateRepair(GameState& state)
{
    uint16_t index = state.spriteListHeads[SpriteListPersons / 2];
    for (int n = 0; index != SpriteIndexNone && index < SpriteCount && n < SpriteCount; ++n) {
        Person* pRecord = SpriteAsPerson(state.sprites[index]);
        if (!pRecord) {
            index = state.sprites[index].next;
            continue;
        }
        Person& p = *pRecord;
        if (!PersonValid(p)) PersonRepair(state, p);
        index = p.next;
    }
}
