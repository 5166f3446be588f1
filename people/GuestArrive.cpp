// Guests arriving and leaving: creation, the gate states, falling onto a
// footing, removal and paying.
#include "engine/GameCommand.h"
#include "engine/GameState.h"
#include "engine/MapElementStore.h"
#include "engine/Random.h"
#include "engine/SpriteStore.h"
#include "engine/TileQueries.h"
#include "park/Finance.h"
#include "park/Marketing.h"
#include "world/News.h"
#include "people/Guest.h"
#include "people/GuestRide.h"
#include "people/GuestWalk.h"
#include "people/Person.h"
#include "people/PersonSort.h"
#include "people/PersonPath.h"
#include "people/PersonStates.h"
#include "people/Staff.h"
#include "people/Thought.h"
#include "ui/GameSound.h"
#include "engine/Toolbar.h"
#include "ui/Window.h"
#include "world/Footpath.h"
#include "engine/PathElement.h"
#include "render/FormatArgs.h"
#include "ui/SoundIds.h"
#include "engine/StringIds.h"
#include "people/PersonAnimations.h"
#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

// Guests are created only while at least this many sprites are free.
constexpr int GuestCreateFreeSprites = 400;
// Maps the three random bits 8 to 10 to a tolerance from 0 to 3; for example, bits 5 give 2.
constexpr uint8_t NauseaToleranceByBits[8] = {0, 1, 1, 2, 2, 2, 3, 3};

// Clamps to a byte: -5 becomes 0, and 300 becomes 255.
uint8_t ClampByte(int v) { return static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v); }

// Refreshes the guest count in the bottom toolbar and every guest list window, after any change to
// the park's guest counts.
void GuestCountsRedraw()
{
    gBottomToolbarRedrawFlags |= BottomToolbarRedrawGuests;
    WindowInvalidateByClass(WindowClassGuestList | WindowClassWhole, 0);
}

// The old and new positions are both invalidated, so the area the sprite leaves is redrawn as
// well.
void PersonMoveInvalidated(Person& p, int16_t x, int16_t y, int16_t z)
{
    Sprite& s = SpriteOf(p);
    SpriteInvalidate(s);
    SpriteMove(s, x, y, z);
    SpriteInvalidate(s);
}

// A footing under the person: a path at once, else land; water starts
// drowning (result false, action set). Sets the next-tile fields.
enum class Footing { None, Found, Water };
// Walks the tile's element run until MapElementRunEnds. The first path within z - 1 to z + 4 wins
// at once. Land in range is kept and used only if no such path follows, and water is checked as
// soon as the surface element is reached.
Footing FootingSearch(Person& p, bool allowWater)
{
    MapElement* e = MapGetTileElements(p.x, p.y);
    if (!e) return Footing::None;
    bool land = false;
    int16_t landZ = 0;
    MapElement* surface = nullptr;
    for (;; ++e) {
        if (PathIs(*e)) {
            // Path height in the person's z units: baseHeight * 4 plus the slope rise at the exact
            // x, y.
            const int h = e->baseHeight * 4 + FootpathGetSlopeHeight(PathSlopeBits(*e), p.x, p.y);
            if (h >= p.z - 1 && h <= p.z + 4) {
                // Masking with ~31 gives the corner of the 32-unit tile the person stands on.
                p.nextTileX = static_cast<uint16_t>(p.x & ~31);
                p.nextTileY = static_cast<uint16_t>(p.y & ~31);
                p.nextTileZ = e->baseHeight;
                p.nextTileSlope = PathSlopeBits(*e);
                PersonMoveInvalidated(p, p.x, p.y, static_cast<int16_t>(h));
                return Footing::Found;
            }
        } else if (MapElementTypeOf(*e) == MapElementTypeSurface) {
            const MapLandHeight lh = MapGetLandHeight(p.x, p.y);
            // Only falling people call this with water allowed. It triggers when the water surface
            // is at least 4 above the person's z, and then the person is moved up to the water
            // level.
            if (allowWater && lh.water != 0 && lh.water - 4 >= p.z) {
                PersonMoveInvalidated(p, p.x, p.y, static_cast<int16_t>(lh.water));
                return Footing::Water;
            }
            if (lh.land >= p.z && lh.land <= p.z + 4) {
                land = true;
                landZ = static_cast<int16_t>(lh.land);
                surface = e;
            }
        }
        if (MapElementRunEnds(e)) break;
    }
    if (!land) return Footing::None;
    p.nextTileX = static_cast<uint16_t>(p.x & ~31);
    p.nextTileY = static_cast<uint16_t>(p.y & ~31);
    p.nextTileZ = surface->baseHeight;
    // Land uses a fixed slope value here, and a path uses the path's own slope bits.
    p.nextTileSlope = 8;
    PersonMoveInvalidated(p, p.x, p.y, landZ);
    return Footing::Found;
}

}  // namespace

Sprite* GuestCreate(int16_t x, int16_t y, int16_t z)
{
    // With fewer than 400 free sprites, the function returns null before taking one.
    if (SpriteListCount(SpriteListFree) < GuestCreateFreeSprites) return nullptr;
    Sprite* s = SpriteCreate(false);
    if (!s) return nullptr;
    s->type = SpriteTypePerson;
    SpriteMoveToList(*s, SpriteListPersons);
    Person& p = *SpriteAsPerson(*s);  // the type was just set
    const ParkRecord& park = gGameState.park;

    p.spriteType = PersonSpriteTypeGuest;
    p.personKind = PersonKindGuest;
    p.outsidePark = 1;
    p.state = PersonStateFalling;
    p.subState = PersonSubStateStart;
    p.action = PersonActionNone;
    p.walkStyle = PersonWalkStyleNormal;
    p.frame = 0;
    p.walkFrameCounter = 0;
    p.animationId = 0xff;  // so the bounds of animation 0 are taken
    PersonUpdateAnimation(p);
    p.flags = 0;
    p.direction = 0;

    // One draw, its bits shared out: mass 0-4 (and energy 0-5, as the
    // two have always overlapped), intensity 5-7, nausea tolerance 8-10,
    // happiness 11-15, hunger 16-20, thirst 21-25, cash 26-27.
    const uint32_t r = RandomNext();
    // The same 5 low bits give mass 45 to 76, and their 6-bit superset gives energy 65 to 128
    // further down.
    p.mass = static_cast<uint8_t>(45 + (r & 31));
    const uint8_t a = static_cast<uint8_t>(3 + ((r >> 5) & 7));
    // The random bits give a from 3 to 10. Low is min(a, 7) - 3 and high is a, or 15 once a
    // reaches 7. For example, bits 2 give 0x52, and bits 4 give 0xF4.
    const uint8_t low = static_cast<uint8_t>((a < 7 ? a : 7) - 3);
    const uint8_t high = a < 7 ? a : 15;
    p.intensityPreference = static_cast<uint8_t>(high << 4 | low);
    p.nauseaTolerance = NauseaToleranceByBits[(r >> 8) & 7];
    // Spread from -15 to +16 around the park's start value. A start value of 0 is read as 128, so
    // with bits 15 the happiness is exactly 128.
    int happiness = park.initialHappiness + static_cast<int>((r >> 11) & 31) - 15;
    if (park.initialHappiness == 0) happiness += 128;
    p.happiness = p.happinessTarget = ClampByte(happiness);
    p.nausea = p.nauseaTarget = 0;
    p.hunger = ClampByte(park.initialHunger + static_cast<int>((r >> 16) & 31) - 15);
    p.thirst = ClampByte(park.initialThirst + static_cast<int>((r >> 21) & 31) - 15);
    p.bathroom = 0;
    p.eatingTimer = 0;
    // Cash is spread from -100 to +200 around the park's value. A value of 0 gives 500 and 0xffff
    // gives 0, and a negative result is clamped to 0.
    int32_t cash = static_cast<int32_t>(park.guestInitialCash) + 100 * static_cast<int32_t>((r >> 26) & 3) - 100;
    if (park.guestInitialCash == 0) cash = 500;
    else if (park.guestInitialCash == 0xffff) cash = 0;
    p.cash = cash < 0 ? 0 : cash;
    // The colours: the low bytes of the next two draws.
    p.shirtColour = static_cast<uint8_t>(((RandomNext() & 0xff) * 27) >> 8);
    p.trousersColour = static_cast<uint8_t>(((RandomNext() & 0xff) * 27) >> 8);
    p.energy = p.energyTarget = static_cast<uint8_t>(65 + (r & 63));

    p.footingCheckCounter = 0;
    p.ridesCount = 0;
    std::fill(std::begin(p.ridesRidden), std::end(p.ridesRidden), 0);
    std::fill(std::begin(p.rideTypesRidden), std::end(p.rideTypesRidden), 0);
    p.cashSpent = 0;
    p.spentOnEntry = p.spentOnRides = p.spentOnFood = p.spentOnShops = 0;
    p.foodBought = p.drinksBought = p.souvenirsBought = 0;
    p.items = 0;
    p.litterHistory = p.vomitHistory = p.vandalismHistory = 0;
    p.surroundingsCounter = 0;
    p.vandalCountdown = 0;
    p.lostCounter = 0;
    p.lastRefusedRide = PersonRideNone;
    PersonMemoryReset(p);
    PersonRefusedStallSet(p, PersonRideNone);
    p.targetRide = PersonRideNone;
    p.currentRide = PersonRideNone;
    p.queueNext = SpriteIndexNone;
    p.personFlags = 0;
    p.couponType = p.couponSubject = 0;
    p.parkEntryTime = 0xffffffff;
    p.goalTile = 0xffff;
    p.goalZ = 0xff;
    p.nextJunctionSlot = 0xff;
    p.redrawFlags = 0;

    p.nameStringId = GuestNameText;
    p.personNumber = gGameState.nextGuestNumber++;
    // Runs after the name text and number are set, since it orders persons by name.
    PersonsSortByName(p);
    SpriteMove(*s, x, y, z);
    SpriteInvalidate(*s);
    // This count is decremented when the guest reaches the park in PersonUpdateEnteringPark, or
    // leaves the map in PersonRemove.
    ++gGameState.park.guestsHeadingForPark;
    return s;
}

void GuestStartEnteringPark(Sprite& sprite, uint8_t direction)
{
    Person* pRecord = SpriteAsPerson(sprite);
    if (!pRecord) return;
    Person& p = *pRecord;
    direction &= 3;
    // Direction is stored in steps of 8, and PersonUpdateResumeWalking turns it back with
    // (direction >> 3) & 3.
    p.direction = static_cast<uint8_t>(direction * 8);
    // The destination is the centre of the current tile, reached within 5 units.
    p.destinationX = static_cast<uint16_t>((p.x & ~31) + 16);
    p.destinationY = static_cast<uint16_t>((p.y & ~31) + 16);
    p.destinationTolerance = 5;
    p.walkDirection = direction;
    p.stateVar = 0;
    // With no path or land in reach, the next tile is set to the current tile at z / 4 with slope
    // 0, so the fields are never left stale.
    if (FootingSearch(p, false) == Footing::None) {
        p.nextTileX = static_cast<uint16_t>(p.x & ~31);
        p.nextTileY = static_cast<uint16_t>(p.y & ~31);
        p.nextTileZ = static_cast<uint8_t>(p.z / 4);
        p.nextTileSlope = 0;
    }
    PersonStateChange(p, PersonStateEnteringPark);
}

void GuestGiveCoupon(Sprite& sprite, uint8_t couponType, uint8_t subject)
{
    Person* pRecord = SpriteAsPerson(sprite);
    if (!pRecord) return;
    Person& p = *pRecord;
    // Sets the coupon item bit and flags the items for redraw.
    p.items |= 1 << PersonItemCoupon;
    p.couponType = couponType;
    p.couponSubject = subject;
    p.redrawFlags |= PersonRedrawItems;
}

void GuestSetTargetRide(Sprite& sprite, uint8_t ride)
{
    // Only campaigns call this: their guests look a little longer.
    Person* pRecord = SpriteAsPerson(sprite);
    if (!pRecord) return;
    Person& p = *pRecord;
    p.targetRide = ride;
    // The guest keeps looking for this ride for 240 updates, and the old goal is dropped so the
    // route is planned afresh.
    p.searchTimer = 240;
    PersonForgetGoal(p);
    WindowInvalidateByClass(WindowClassPerson, p.index);
}

void PersonPay(Person& p, int32_t amount, uint16_t& spendingField)
{
    // Cash never goes below 0, but cashSpent and the spending field take the full amount; the
    // 16-bit field wraps past 65535.
    p.cash = amount >= p.cash ? 0 : p.cash - amount;
    p.cashSpent += static_cast<uint32_t>(amount);
    spendingField = static_cast<uint16_t>(spendingField + amount);
    WindowInvalidateByClass(WindowClassPerson, p.index);
    // Passes the negated amount to the park finances, and the pay sound plays at the person's
    // position.
    FinancePay(-amount);
    SoundPlayAtMapPosition(SoundPay, p.x, p.y, p.z);
}

void PersonReset(Person& p)
{
    // A queuing guest is taken out of the queue before the state changes, since
    // PersonRemoveFromQueue is called only while the state is still queuing.
    if (p.personKind == PersonKindGuest && p.state == PersonStateQueuing) PersonRemoveFromQueue(p);
    PersonStateChange(p, PersonStateResumeWalking);
    PersonSetWalkStyle(p, PersonWalkStyleNormal);
}

void PersonRemove(Person& p)
{
    Sprite& s = SpriteOf(p);
    // Both flags are read before PersonReset, because that call changes the state away from
    // leaving the park.
    const bool inPark = !p.outsidePark;
    const bool heading = p.outsidePark && p.state != PersonStateLeavingPark;
    PersonReset(p);
    SpriteInvalidate(s);
    WindowCloseByClass(WindowClassPerson, p.index);
    if (p.personKind == PersonKindStaff) {
        WindowInvalidateByClass(WindowClassStaffList | WindowClassWhole, 0);
        // The patrol slot is freed only when it is a valid index, and the type patrol maps are
        // rebuilt without it.
        if (p.staffSlot < StaffPatrolCount) gGameState.staffSlots[p.staffSlot] = 0;
        StaffRebuildTypePatrolMaps();
        NewsItemDisableSubject(NewsTypeStaff, p.index);
    } else {
        // The counts follow the guest out, whatever removed it.
        ParkRecord& park = gGameState.park;
        // A guest inside the park comes off the in-park count, and one still heading in comes off
        // the heading count. A guest leaving from outside the gate is in neither count, and both
        // decrements stop at 0.
        if (inPark) {
            if (park.guestsInPark) --park.guestsInPark;
        } else if (heading) {
            if (park.guestsHeadingForPark) --park.guestsHeadingForPark;
        }
        GuestCountsRedraw();
        NewsItemDisableSubject(NewsTypeGuest, p.index);
    }
    // The sprite is removed last, after every use of the person's fields.
    SpriteRemove(s);
}

void PersonsStandUpAt(int32_t x, int32_t y, int32_t z)
{
    const uint16_t bucket = SpriteBucketOf(static_cast<int16_t>(x), static_cast<int16_t>(y));
    uint16_t index = gSpriteBuckets[bucket];
    // The guard bounds the walk over the bucket chain to SpriteCount steps, so a looping chain
    // cannot hang it.
    for (int guard = 0; index != SpriteIndexNone && guard < SpriteCount; ++guard) {
        Sprite* s = SpriteGet(index);
        if (!s) break;
        // The next index is read before any continue statement, so skipped sprites still advance
        // the walk.
        index = s->nextInBucket;
        if (s->type != SpriteTypePerson || s->listId != SpriteListPersons) continue;
        Person* pRecord = SpriteAsPerson(*s);
        if (!pRecord) continue;
        Person& p = *pRecord;
        // Only people sitting at exactly this z stand up, and they head for the centre of their
        // tile.
        if (p.state != PersonStateSitting || p.z != z) continue;
        PersonStateChange(p, PersonStateWalking);
        p.destinationX = static_cast<uint16_t>((p.x & ~31) + 16);
        p.destinationY = static_cast<uint16_t>((p.y & ~31) + 16);
        p.destinationTolerance = 5;
        PersonUpdateAnimation(p);
    }
}

void PersonUpdateFalling(Person& p)
{
    if (p.action == PersonActionDrowning) {
        int16_t x, y;
        // The drowning action is stepped; once it has ended, a guest gets a drowned news item at
        // its x, y, and the person is removed.
        PersonStepToDestination(p, x, y);
        if (p.action != PersonActionNone) return;
        if (p.personKind == PersonKindGuest) {
            FormatArgsAt().U16(PersonGetNameText(SpriteOf(p), gFormatArgs + 2));
            NewsItemAdd(NewsTypeLocation, NewsGuestDrowned,
                        static_cast<uint32_t>(static_cast<uint16_t>(p.x)) | static_cast<uint32_t>(static_cast<uint16_t>(p.y)) << 16);
        }
        PersonRemove(p);
        return;
    }
    switch (FootingSearch(p, true)) {
    case Footing::Water:
        PersonAddThought(p, ThoughtDrowning, 0xff);
        PersonActionStart(p, PersonActionDrowning);
        return;
    case Footing::Found:
        PersonStateChange(p, PersonStateResumeWalking);
        return;
    case Footing::None:
        // With no footing, the person drops 2 per update and is removed once the next drop would
        // reach 1 or below; for example, z = 3 is removed.
        if (p.z - 2 <= 1) {
            PersonRemove(p);
            return;
        }
        PersonMoveInvalidated(p, p.x, p.y, static_cast<int16_t>(p.z - 2));
        return;
    }
}

void PersonUpdateResumeWalking(Person& p)
{
    // Stays in this state until PersonCheckFooting succeeds.
    if (!PersonCheckFooting(p)) return;
    PersonStateChange(p, p.personKind == PersonKindStaff ? PersonStatePatrolling : PersonStateWalking);
    // The destination is the current spot within 10 units, so walking restarts from where the
    // person stands.
    p.destinationX = static_cast<uint16_t>(p.x);
    p.destinationY = static_cast<uint16_t>(p.y);
    p.destinationTolerance = 10;
    p.reserved76 = 0;
    // Turns the 8-step direction back into one of four walk directions.
    p.walkDirection = static_cast<uint8_t>((p.direction >> 3) & 3);
}

void PersonUpdateEnteringPark(Person& p)
{
    // Any stateVar other than 1 makes the person walk, and leaving the map edge removes them.
    if (p.stateVar != 1) {
        if (PersonWalkStep(p).flags & WalkStepMapEdge) PersonRemove(p);
        return;
    }
    int16_t x, y;
    if (PersonStepToDestination(p, x, y)) {
        PersonMoveInvalidated(p, x, y, p.z);
        return;
    }
    // Once the gate target is reached, the guest falls onto a footing, becomes inside the park,
    // and moves from the heading count to the in-park count.
    PersonStateChange(p, PersonStateFalling);
    p.outsidePark = 0;
    p.parkEntryTime = gGameState.scenarioTicks;
    ParkRecord& park = gGameState.park;
    ++park.guestsInPark;
    if (park.guestsHeadingForPark) --park.guestsHeadingForPark;
    GuestCountsRedraw();
}

void PersonUpdateLeavingPark(Person& p)
{
    // In stateVar 1 the guest walks away outside the park until the map edge removes it.
    if (p.stateVar != 0) {
        if (PersonWalkStep(p).flags & WalkStepMapEdge) PersonRemove(p);
        return;
    }
    int16_t x, y;
    if (PersonStepToDestination(p, x, y)) {
        PersonMoveInvalidated(p, x, y, p.z);
        return;
    }
    // At the gate the guest leaves the in-park count but does not join the heading count, which
    // matches what PersonRemove expects later.
    p.outsidePark = 1;
    p.destinationTolerance = 5;
    ParkRecord& park = gGameState.park;
    if (park.guestsInPark) --park.guestsInPark;
    GuestCountsRedraw();
    WindowInvalidateByClass(WindowClassPerson, p.index);
    // Switches to the walk-off phase, finds a footing without water, and takes the first step at
    // once.
    p.stateVar = 1;
    FootingSearch(p, false);
    PersonWalkStep(p);
}
