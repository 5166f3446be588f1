// The walking step: moving from tile to tile and what the next tile means
// (footpath, queue line, ride entrance, stall, park gate, land, map edge).
#include "engine/EntranceElement.h"
#include "engine/GameCommand.h"
#include "engine/GameState.h"
#include "engine/MapElementStore.h"
#include "engine/Random.h"
#include "engine/SpriteStore.h"
#include "engine/TileQueries.h"
#include "park/Finance.h"
#include "park/Marketing.h"
#include "world/News.h"
#include "park/Park.h"
#include "people/Guest.h"
#include "people/GuestRide.h"
#include "people/GuestWalk.h"
#include "people/Person.h"
#include "people/PersonPath.h"
#include "people/PersonStates.h"
#include "people/Staff.h"
#include "render/FormatArgs.h"
#include "rides/Ride.h"
#include "rides/TrackElement.h"
#include "rides/RideWindow.h"
#include "ui/Window.h"
#include "world/Entrance.h"
#include "world/Footpath.h"
#include "world/LandOwnership.h"
#include "engine/PathElement.h"
#include "engine/StringIds.h"
#include "people/PersonAnimations.h"
#include <cstdlib>
#include <algorithm>
#include <cstring>

namespace {

// Tile-sized offsets indexed by walk direction 0 to 3. Direction ^ 2 picks the opposite offset.
constexpr int16_t StepOffsets[4][2] = {{-32, 0}, {0, 32}, {32, 0}, {0, -32}};
// For example, a path sloping away from the gate with base height 10 meets a gate at height 14.
constexpr uint8_t PathSlopeRise = 4;  // height units a sloped path climbs over its tile

using ChooseDirection = bool (*)(Person& person);
// By PersonKind.
const ChooseDirection PersonWalkTable[2] = {GuestChooseDirection, StaffChooseDirection};

// Does nothing unless the guest is tracked. gFormatArgs layout: offset 0 holds the name text id
// and offsets 2 to 5 its arguments; offset 6 holds the ride text id and offset 8 onward its
// arguments. Clearing 12 bytes first leaves the ride part zero when no ride is named.
void NewsAboutGuest(const Person& g, uint16_t text, uint8_t ride)
{
    if (!(g.personFlags & PersonFlagTracked)) return;
    std::memset(gFormatArgs, 0, 12);
    FormatArgsAt().U16(PersonGetNameText(SpriteOf(g), gFormatArgs + 2));
    if (ride != PersonRideNone) {
        FormatArgsAt(6).U16(RideGetNameText(ride, gFormatArgs + 8));
    }
    NewsItemAdd(NewsTypeGuest, text, g.index);
}

// The full height lookup, for steps that stay on the tile but whose height is not flat.
void MoveTo(Person& p, int16_t x, int16_t y)
{
    PersonSpriteMove(p, x, y, PersonHeightAt(p, x, y));
}

// Only a queuing guest is affected; anyone else passes through unchanged.
void LeaveQueueResume(Person& g)
{
    if (g.state != PersonStateQueuing) return;
    PersonRemoveFromQueue(g);
    PersonStateChange(g, PersonStateResumeWalking);
}

// The spacing in a queue: true while the guest waits behind the one ahead.
bool QueueWaits(Person& g)
{
    // queueTime saturates at 0xffff instead of wrapping.
    if (g.queueTime < 0xffff) ++g.queueTime;
    Sprite* ahead = g.queueNext == SpriteIndexNone ? nullptr : SpriteGet(g.queueNext);
    const Person* aheadPerson = ahead ? SpriteAsPerson(*ahead) : nullptr;
    if (!aheadPerson) return false;
    const Person& o = *aheadPerson;
    // With no one ahead, or the one ahead more than 10 height units up or down, the guest does not
    // wait and the step goes on.
    if (std::abs(o.z - g.z) > 10) return false;
    const int dx = std::abs(o.x - g.x), dy = std::abs(o.y - g.y);
    // Cheap distance: the longer side plus half the shorter one. For example, dx 6 and dy 4 give 6
    // + 2 = 8.
    const int d = std::max(dx, dy) + std::min(dx, dy) / 2;
    bool wait = false;
    if (d <= 7) {
        wait = true;
    } else if (d <= 12 || ((o.x & ~31) == (g.x & ~31) && (o.y & ~31) == (g.y & ~31))) {
        const uint8_t facing = (o.direction >> 3) & 3;
        if (facing == ((g.direction >> 3) & 3)) {
            switch (facing) {
            // Each case tests whether the guest is already past the one ahead in the direction it
            // faces. Facing 0 means moving toward lower x, and facing 1 means moving toward higher
            // y.
            case 0: wait = g.x < o.x; break;
            case 1: wait = g.y > o.y; break;
            case 2: wait = g.x > o.x; break;
            default: wait = g.y < o.y; break;
            }
            wait = !wait;  // not yet past it
        }
    }
    if (!wait) return false;
    // Below PersonActionPose an action is under way. The step here only advances it; its x and y
    // are discarded, so the guest does not move. Otherwise the guest holds the Watching pose.
    if (g.action < PersonActionPose) {
        int16_t x, y;
        PersonStepToDestination(g, x, y);
    } else {
        g.action = PersonActionPose;
        g.poseAnimation = PersonAnimationWatching;
        PersonUpdateAnimation(g);
    }
    return true;
}

// Land outside the park's owned area, or land under water, sends the person back. Any earlier ride
// refusal is forgotten.
void OntoLand(Person& p, int16_t x, int16_t y)
{
    p.lastRefusedRide = PersonRideNone;
    if (p.personKind == PersonKindGuest) LeaveQueueResume(p);
    if (!LandCheckOwned(x, y) || MapGetLandHeight(x, y).water != 0) {
        PersonTurnBack(p);
        return;
    }
    MapElement* surface = MapGetTileElements(x, y);
    // The scan ends at the tile's last element. With no surface element found, the height comes
    // from the land height divided by 4.
    for (; surface && MapElementTypeOf(*surface) != MapElementTypeSurface; ++surface)
        if (MapElementRunEnds(surface)) {
            surface = nullptr;
            break;
        }
    p.nextTileX = static_cast<uint16_t>(x & ~31);
    p.nextTileY = static_cast<uint16_t>(y & ~31);
    p.nextTileZ = surface ? surface->baseHeight : static_cast<uint8_t>(MapGetLandHeight(x, y).land / 4);
    p.nextTileSlope = 8;
    MoveTo(p, x, y);
}

// Whether the tile beyond the gate has a plain footpath that carries on at height h.
bool GateHasPathBeyond(int32_t x, int32_t y, uint8_t h, uint8_t direction)
{
    MapElement* e = MapGetTileElements(x, y);
    if (!e) return false;
    for (;; ++e) {
        if (PathIs(*e) && !PathIsQueue(*e)) {
            if (!PathIsSloped(*e)) {
                if (e->baseHeight == h) return true;
            } else if (PathSlopeDirection(*e) == direction) {
                if (e->baseHeight == h) return true;
            } else if (PathSlopeDirection(*e) == (direction ^ 2)) {
                if (e->baseHeight + PathSlopeRise == h) return true;
            }
        }
        if (MapElementRunEnds(e)) return false;
    }
}

// Moves the target one whole tile along the walk direction, so the person crosses the gate tile
// and comes out on the next one. For example, direction 2 adds 32 to x.
void DestinationOneFurther(Person& p, uint8_t tolerance)
{
    p.destinationX = static_cast<uint16_t>(p.destinationX + StepOffsets[p.walkDirection & 3][0]);
    p.destinationY = static_cast<uint16_t>(p.destinationY + StepOffsets[p.walkDirection & 3][1]);
    p.destinationTolerance = tolerance;
}

// Only part 0 of the gate can be passed through. Walking with the gate's direction is entering,
// walking against it is leaving, and any other direction turns back.
void OntoParkGate(Person& g, const MapElement& e, int16_t x, int16_t y)
{
    if (EntrancePartGet(e) != 0) {
        PersonTurnBack(g);
        return;
    }
    const uint8_t gateDirection = MapElementDirectionOf(e);
    ParkRecord& park = gGameState.park;
    const bool open = (park.flags & ParkFlagOpen) != 0;
    if (g.walkDirection == gateDirection) {
        if (g.state != PersonStateEnteringPark) {
            PersonTurnBack(g);
            return;
        }
        const int32_t bx = (x & ~31) + StepOffsets[gateDirection][0];
        const int32_t by = (y & ~31) + StepOffsets[gateDirection][1];
        // A closed park, or no path beyond the gate, turns the guest into a leaver. It also takes
        // one off the heading-for-park count, which never goes below 0.
        if (!open || !GateHasPathBeyond(bx, by, e.baseHeight, gateDirection)) {
            PersonStateChange(g, PersonStateLeavingPark);
            g.stateVar = 1;
            if (park.guestsHeadingForPark) --park.guestsHeadingForPark;
            PersonTurnBack(g);
            return;
        }
        if (park.entranceFee != 0) {
            int32_t price = park.entranceFee;
            const bool coupon = (g.items & (1 << PersonItemCoupon)) != 0;
            // A half-price coupon uses integer halving, so a fee of 15 becomes 7. With a zero fee
            // no coupon is used and nothing is paid.
            if (coupon && g.couponType == MarketingCampaignHalfPriceEntry) price /= 2;
            if (coupon && g.couponType == MarketingCampaignFreeEntry) price = 0;
            if (price > g.cash) {
                PersonTurnBack(g);  // stays EnteringPark and tries again
                return;
            }
            // The coupon goes only once the guest is through.
            if (coupon && (g.couponType == MarketingCampaignHalfPriceEntry || g.couponType == MarketingCampaignFreeEntry)) {
                g.items &= static_cast<uint16_t>(~(1 << PersonItemCoupon));
                g.redrawFlags |= PersonRedrawItems;
            }
            park.admissionIncome += static_cast<uint32_t>(price);
            gExpenditureCategory = ExpenditureCategoryOf(ExpenditureParkEntranceTickets);
            PersonPay(g, price, g.spentOnEntry);
            g.personFlags |= PersonFlagPaidEntry;
        }
        // Admissions count every entering guest, whether or not a fee was paid.
        ++park.admissions;
        WindowInvalidateByClass(WindowClassPark, 0);
        g.stateVar = 1;
        DestinationOneFurther(g, 7);
        return;
    }
    if (g.walkDirection == (gateDirection ^ 2)) {
        if (g.state != PersonStateWalking) {
            PersonTurnBack(g);
            return;
        }
        // A walking guest may leave only when flagged as leaving or when the park is closed.
        if (!(g.personFlags & PersonFlagLeavingPark) && open) {
            PersonTurnBack(g);
            return;
        }
        DestinationOneFurther(g, 9);
        PersonStateChange(g, PersonStateLeavingPark);
        g.stateVar = 0;
        NewsAboutGuest(g, NewsGuestLeftPark, PersonRideNone);
        return;
    }
    PersonTurnBack(g);
}

// Any kind of person stepping onto a ride exit is turned back, and the exit is recorded in step.
// Non-guests also turn back at every other entrance kind.
void OntoEntrance(Person& p, MapElement& e, int16_t x, int16_t y, WalkStep& step)
{
    const uint8_t kind = EntranceKindGet(e);
    if (kind == EntranceKindRideExit) {
        step.flags |= WalkStepRideExit;
        step.exit = &e;
        p.lastRefusedRide = PersonRideNone;
        PersonTurnBack(p);
        return;
    }
    if (p.personKind != PersonKindGuest) {
        PersonTurnBack(p);
        return;
    }
    if (kind == EntranceKindPark) {
        OntoParkGate(p, e, x, y);
        return;
    }
    if (kind != EntranceKindRideEntrance) {
        PersonTurnBack(p);
        return;
    }
    const uint8_t ride = EntranceRideGet(e);
    const uint8_t station = EntranceStationGet(e);
    if (p.state == PersonStateQueuing) {
        // A guest already queuing has reached the entrance. Only the sub-step changes, and the
        // destination is left as it is.
        p.subState = PersonRideStepQueueEntrance;
        return;
    }
    // A ride refused earlier turns the guest back without deciding again. A new refusal is
    // remembered for the next time.
    if (ride == p.lastRefusedRide) {
        PersonTurnBack(p);
        return;
    }
    p.lostCounter = 0;
    if (!GuestDecideRide(p, ride, station, 0)) {
        p.lastRefusedRide = ride;
        PersonTurnBack(p);
        return;
    }
    GuestJoinQueue(p, ride, station, PersonRideStepQueueEntrance);
}

// A stall's track piece.
void OntoStall(Person& g, uint8_t rideIndex, int16_t x, int16_t y)
{
    if (g.personKind != PersonKindGuest) {
        PersonTurnBack(g);
        return;
    }
    g.lostCounter = 0;
    Ride* ride = RideGet(rideIndex);
    if (!ride || ride->status != RideStatusOpen || rideIndex == g.lastRefusedRide) {
        PersonTurnBack(g);
        return;
    }
    const uint32_t typeFlags = RideTypeFlagsGet(ride->type);
    // A stall that sells goods puts the guest into Buying, and clears the target if it was this
    // stall.
    if (!(typeFlags & RideTypeFlagUsedNotBought)) {
        if (g.targetRide == rideIndex) g.targetRide = PersonRideNone;
        g.currentRide = rideIndex;
        g.subState = PersonSpotStepApproach;
        PersonStateChange(g, PersonStateBuying);
        return;
    }
    if (!GuestDecideRide(g, rideIndex, 0, 0)) {
        PersonTurnBack(g);
        return;
    }
    // A stall that is used, not bought from, is charged like a ride. The guest then heads for the
    // tile centre within 2 as a rider. periodCustomers saturates at 0xffff.
    if (ride->price != 0) {
        ride->totalProfit += ride->price;
        ride->windowRedraw |= 2;
        gExpenditureCategory = ExpenditureCategoryOf(ExpenditureRideTickets);
        PersonPay(g, ride->price, g.spentOnRides);
    }
    g.currentRide = rideIndex;
    g.currentStation = 0;
    g.subState = PersonRideStepRoomIn;
    g.destinationX = static_cast<uint16_t>((x & ~31) + 16);
    g.destinationY = static_cast<uint16_t>((y & ~31) + 16);
    g.destinationTolerance = 2;
    PersonStateChange(g, PersonStateInRideArea);
    g.timeOnRide = 0;
    if (ride->periodCustomers < 0xffff) ++ride->periodCustomers;
    NewsAboutGuest(g, (typeFlags & RideTypeFlagGuestsIn) ? NewsGuestInRide : NewsGuestOnRide, rideIndex);
}

void OntoPath(Person& p, MapElement& e, int16_t x, int16_t y)
{
    const uint8_t addition = PathAdditionGet(e);
    const bool broken = addition != 0 && addition < FootpathAdditionCount &&
                        (FootpathAdditionTable[addition].flags & FootpathAdditionBroken);
    // Construction rights must differ from outsidePark. A guest inside the park turns back where
    // the check fails, and one outside turns back where it passes, so each stays on its own side.
    if (LandCheckConstructionRights(x & ~31, y & ~31, e.baseHeight * 4) == static_cast<bool>(p.outsidePark)) {
        PersonTurnBack(p);
        return;
    }
    const bool guest = p.personKind == PersonKindGuest;
    // Staff, or a guest on a plain path, forget any refusal; a queuing guest leaves its queue
    // here.
    if (!guest || !PathIsQueue(e)) {
        p.lastRefusedRide = PersonRideNone;
        if (guest) LeaveQueueResume(p);
    } else {
        const uint8_t ride = PathRideGet(e);
        if (ride == PathRideNone) {
            p.lastRefusedRide = PersonRideNone;
        } else if (p.state == PersonStateQueuing) {
            // A queuing guest who walks onto another ride's queue line leaves its queue. On its
            // own ride's line nothing changes.
            if (ride != p.currentRide) LeaveQueueResume(p);
        } else if (ride != p.lastRefusedRide) {
            p.lostCounter = 0;
            const uint8_t station = PathStationGet(e);
            if (!GuestDecideRide(p, ride, station, GuestDecideQueueEnd)) {
                p.lastRefusedRide = ride;
                PersonTurnBack(p);
                return;
            }
            GuestJoinQueue(p, ride, station, PersonRideStepQueueLine);
            // Walking a queue line uses a tighter tolerance than the 5 of a turn back.
            p.destinationTolerance = 2;
        }
    }
    p.nextTileX = static_cast<uint16_t>(x & ~31);
    p.nextTileY = static_cast<uint16_t>(y & ~31);
    p.nextTileZ = e.baseHeight;
    p.nextTileSlope = PathSlopeBits(e);
    if (guest) GuestLookAtTile(p, x & ~31, y & ~31, e.baseHeight * 4, broken);
    MoveTo(p, x, y);
}

// The step that leaves the person's tile: what the new tile holds decides.
void StepOntoTile(Person& p, int16_t x, int16_t y, WalkStep& step)
{
    // Stepping outside the playable coordinate range turns the person back. A person outside the
    // park also flags the map edge.
    if (x < 32 || y < 32 || x > 0xfdf || y > 0xfdf) {
        if (p.outsidePark) step.flags |= WalkStepMapEdge;
        PersonTurnBack(p);
        return;
    }
    // zh is in the elements' height units. An element counts when its base lies from zh - 5 to zh
    // + 1. For example, z 56 gives zh 14, which matches bases 9 to 15. The first matching path,
    // entrance or shop track in tile order decides.
    const int zh = p.z / 4;
    MapElement* e = MapGetTileElements(x, y);
    for (; e; ++e) {
        if (e->baseHeight + 5 >= zh && e->baseHeight <= zh + 1) {
            const uint8_t type = MapElementTypeOf(*e);
            if (type == MapElementTypePath) {
                OntoPath(p, *e, x, y);
                return;
            }
            if (type == MapElementTypeEntrance) {
                OntoEntrance(p, *e, x, y, step);
                return;
            }
            if (type == MapElementTypeTrack) {
                const uint8_t ride = TrackElementRideGet(*e);
                if (RideTypeFlagsGet(RideGetType(ride)) & RideTypeFlagShop) {
                    OntoStall(p, ride, x, y);
                    return;
                }
            }
        }
        if (MapElementRunEnds(e)) break;
    }
    // With nothing matching, bare land is accepted within 32 height units of z for staff and 3 for
    // guests; beyond that the person turns back.
    const int limit = p.personKind == PersonKindStaff ? 32 : 3;
    if (std::abs(MapGetLandHeight(x, y).land - p.z) <= limit) OntoLand(p, x, y);
    else PersonTurnBack(p);
}

}  // namespace

// Only these three items map to a nonzero kind; every other item gives 0.
uint8_t ItemLitterKind(uint8_t item)
{
    switch (item) {
    case PersonItemEmptyCan: return 2;
    case PersonItemRubbish: return 3;
    case PersonItemEmptyBurgerBox: return 4;
    default: return 0;
    }
}

// Reverses the walk direction and aims for the centre of the current tile, within 5. For example,
// x 100 gives 96 + 16 = 112.
void PersonTurnBack(Person& p)
{
    p.walkDirection ^= 2;
    p.destinationX = static_cast<uint16_t>((p.x & ~31) + 16);
    p.destinationY = static_cast<uint16_t>((p.y & ~31) + 16);
    p.destinationTolerance = 5;
}

// Returns the flags of what happened. A guest held in its queue returns an empty step. On arrival
// the kind's chooser picks a new destination, and the step runs again toward it. A chooser
// returning false, or a second arrival, ends the step without moving.
WalkStep PersonWalkStep(Person& p)
{
    WalkStep step;
    // A held pose ends; waiting in a queue takes it up again.
    if (p.action == PersonActionPose) p.action = PersonActionNone;
    if (p.state == PersonStateQueuing && QueueWaits(p)) return step;
    int16_t x, y;
    if (!PersonStepToDestination(p, x, y)) {
        step.flags |= WalkStepArrived;
        // Index 1 is staff; every other kind uses the guest chooser.
        if (!PersonWalkTable[p.personKind == PersonKindStaff ? 1 : 0](p)) return step;
        if (!PersonStepToDestination(p, x, y)) return step;
    }
    // Staying on the recorded tile is a plain move. Otherwise the new tile's contents decide what
    // happens.
    if ((x & ~31) == p.nextTileX && (y & ~31) == p.nextTileY) MoveTo(p, x, y);
    else StepOntoTile(p, x, y, step);
    return step;
}
