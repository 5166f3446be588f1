// Ride queues: joining behind the last joiner, leaving, and the Queuing state.
#include "engine/GameState.h"
#include "engine/Random.h"
#include "engine/SpriteStore.h"
#include "park/Marketing.h"
#include "world/News.h"
#include "people/Guest.h"
#include "people/GuestRide.h"
#include "people/GuestWalk.h"
#include "people/Person.h"
#include "people/PersonPath.h"
#include "people/PersonStates.h"
#include "people/Thought.h"
#include "render/FormatArgs.h"
#include "rides/Ride.h"
#include "rides/RideWindow.h"
#include "engine/StringIds.h"
#include "people/PersonAnimations.h"
#include <algorithm>
#include <cstring>

namespace {

// Sprite types of guests holding food or a drink.
constexpr uint32_t SpriteTypesEating = (1u << 12) | (1u << 13) | (1u << 14) | (1u << 15) | (1u << 17) | (1u << 19) | (1u << 21);

// Returns null for the none index, for a missing sprite or for a sprite outside the persons list,
// which ends any chain walk that reaches it.
Person* QueuePerson(uint16_t index)
{
    Sprite* s = index == SpriteIndexNone ? nullptr : SpriteGet(index);
    return s && s->listId == SpriteListPersons ? SpriteAsPerson(*s) : nullptr;
}

// Unlinks the guest from the queue of its current ride and station, then sets it to resume
// walking.
void LeaveAndResume(Person& g)
{
    PersonRemoveFromQueue(g);
    PersonStateChange(g, PersonStateResumeWalking);
}

}  // namespace

// queueHeads holds the last joiner, and each guest's queueNext points to the guest ahead of it.
// When the queue was empty, the new guest's link is the head's empty value. A missing ride or an
// out-of-range station changes nothing. The queue length stops at 255.
void GuestJoinQueue(Person& g, uint8_t rideIndex, uint8_t station, uint8_t subState)
{
    Ride* ride = RideGet(rideIndex);
    if (!ride || station >= RideStationCount) return;
    g.queueNext = ride->queueHeads[station];
    ride->queueHeads[station] = g.index;
    if (ride->queueLengths[station] < 255) ++ride->queueLengths[station];
    g.currentRide = rideIndex;
    g.currentStation = station;
    g.subState = subState;
    PersonStateChange(g, PersonStateQueuing);
    g.queueDays = 0;
    g.queueTime = 0;
    if (g.personFlags & PersonFlagTracked) {
        std::memset(gFormatArgs, 0, 12);
        FormatArgsAt().U16(PersonGetNameText(SpriteOf(g), gFormatArgs + 2));
        FormatArgsAt(6).U16(RideGetNameText(rideIndex, gFormatArgs + 8));
        NewsItemAdd(NewsTypeGuest, NewsGuestInLine, g.index);
    }
}

void PersonRemoveFromQueue(Person& g)
{
    Ride* ride = RideGet(g.currentRide);
    const uint8_t station = g.currentStation;
    const uint16_t ahead = g.queueNext;
    // The guest's own link is dropped before any check, so even with no ride it no longer points
    // into a queue.
    g.queueNext = SpriteIndexNone;
    if (!ride || station >= RideStationCount) return;
    const int length = ride->queueLengths[station];
    if (length) --ride->queueLengths[station];
    // The guest was the last joiner, so the head moves to the guest ahead of it.
    if (ride->queueHeads[station] == g.index) {
        ride->queueHeads[station] = ahead;
        return;
    }
    // From the last joiner forward to the guest's follower; a broken or
    // looping chain ends the walk after as many steps as the queue is long.
    uint16_t index = ride->queueHeads[station];
    // length is read before the decrement, so up to length + 1 links are followed. Example: in
    // C→B→A with C the last joiner, removing B finds that C.queueNext is B and sets it to A.
    for (int steps = 0; steps <= length; ++steps) {
        Person* o = QueuePerson(index);
        if (!o) return;
        if (o->queueNext == g.index) {
            o->queueNext = ahead;
            return;
        }
        index = o->queueNext;
    }
}

void PersonsRemoveFromRideQueues(uint8_t rideIndex)
{
    for (Person& p : PersonsWalk()) {
        if (p.personKind != PersonKindGuest || p.state != PersonStateQueuing || p.currentRide != rideIndex) continue;
        PersonRemoveFromQueue(p);
        PersonStateChange(p, PersonStateFalling);
    }
    // After the guests are unlinked, the heads and lengths of every station are reset regardless.
    if (Ride* ride = RideGet(rideIndex))
        for (int s = 0; s < RideStationCount; ++s) {
            ride->queueHeads[s] = SpriteIndexNone;
            ride->queueLengths[s] = 0;
        }
}

void PersonUpdateQueuing(Person& g)
{
    if (!PersonCheckFooting(g)) {
        PersonRemoveFromQueue(g);  // already Falling
        return;
    }
    const Ride* ride = RideGet(g.currentRide);
    if (!ride || ride->status != RideStatusOpen) {
        LeaveAndResume(g);
        return;
    }
    // At the entrance step, only the guest at the front, with no one ahead, enters the ride. Any
    // other guest turns back and leaves the queue.
    if (g.subState == PersonRideStepQueueEntrance) {
        if (g.queueNext == SpriteIndexNone) {
            g.subState = PersonRideStepAtEntrance;
            PersonStateChange(g, PersonStateEnteringRide);
            g.destinationTolerance = 0;
        } else {
            PersonTurnBack(g);
            LeaveAndResume(g);
        }
        return;
    }
    PersonWalkStep(g);
    // The walk step can change the state, and the queue checks below then no longer apply.
    if (g.state != PersonStateQueuing) return;
    if (g.action >= PersonActionPose) {
        if (g.spriteType == PersonSpriteTypeGuest) {
            // For a guest with the plain look, a queueTime of 2000 or more allows an eat action
            // with chance 120 in 65536 per update. From 3500, a too-long thought comes with chance
            // 94 in 65536.
            if (g.queueTime >= 2000 && static_cast<uint16_t>(RandomNext()) <= 0x77)
                PersonActionStart(g, PersonActionEat);
            if (g.queueTime >= 3500 && static_cast<uint16_t>(RandomNext()) <= 0x5d)
                PersonAddThought(g, ThoughtQueueTooLong, g.currentRide);
        } else if (g.spriteType < 32 && ((SpriteTypesEating >> g.spriteType) & 1) && (g.queueTime & 63) == 0) {
            PersonActionStart(g, PersonActionEat);
        }
    }
    // Guests with happiness of 65 or less and a queueTime of 4300 or more give up with chance 2184
    // in 65536, about one in thirty per update.
    if (g.queueTime >= 4300 && g.happiness <= 65 && static_cast<uint16_t>(RandomNext()) < 0x888) {
        PersonTurnBack(g);
        LeaveAndResume(g);
    }
}

// A demolished ride: every guest forgets its visit, a free-ride coupon and a
// photo of it, a target of it and the thoughts that name it.
void GuestsForgetRide(uint8_t ride)
{
    for (Person& g : PersonsWalk()) {
        if (g.personKind != PersonKindGuest) continue;
        // ridesRidden is a bit set with eight rides per byte; ride 13 is bit 5 of byte 1.
        g.ridesRidden[ride >> 3] = static_cast<uint8_t>(g.ridesRidden[ride >> 3] & ~(1u << (ride & 7)));
        if ((g.items & (1u << PersonItemCoupon)) && g.couponType == MarketingCampaignFreeRide && g.couponSubject == ride) {
            g.items = static_cast<uint16_t>(g.items & ~(1u << PersonItemCoupon));
            g.redrawFlags |= PersonRedrawItems;
        }
        if ((g.items & (1u << PersonItemOnRidePhoto)) && g.photoRide == ride) {
            g.items = static_cast<uint16_t>(g.items & ~(1u << PersonItemOnRidePhoto));
            g.redrawFlags |= PersonRedrawItems;
        }
        if (g.targetRide == ride) g.targetRide = PersonRideNone;
        const std::span<Thought, PersonThoughtCount> thoughts = PersonThoughtsEdit(g);
        // i only advances when the slot is kept, so after ThoughtsRemoveAt the same slot is read
        // again. Out-of-range types are passed over before ThoughtTypeTable is indexed.
        for (int i = 0; i < PersonThoughtCount;) {
            const Thought& t = thoughts[i];
            if (t.type == ThoughtNone || t.type >= ThoughtTypeCount || t.object != ride ||
                !(ThoughtTypeTable[t.type].naming & ThoughtNamesRide)) {
                ++i;
                continue;
            }
            ThoughtsRemoveAt(thoughts, i);
            g.redrawFlags |= PersonRedrawThoughts;
        }
    }
}
