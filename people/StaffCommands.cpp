// The staff commands: hiring, patrol areas, sacking, orders and costumes,
// uniform colours.
#include "people/StaffCommands.h"
#include "engine/GameCommand.h"
#include "engine/GameState.h"
#include "engine/SpriteStore.h"
#include "engine/TileQueries.h"
#include "park/Finance.h"
#include "people/GuestWalk.h"
#include "people/Person.h"
#include "people/PersonSort.h"
#include "people/Staff.h"
#include "ui/Window.h"
#include "engine/StringIds.h"
#include <cstring>

namespace {

// A hire fails with the too-many-people text when fewer sprites than this are free.
constexpr int StaffHireFreeSprites = 400;
// Sprite type for each StaffType. Every entertainer is hired in the panda costume, the first of
// the three that the orders command can choose.
constexpr uint8_t StaffSpriteTypeTable[StaffTypeCount] = {PersonSpriteTypeHandyman, PersonSpriteTypeMechanic,
                                                          PersonSpriteTypeSecurityGuard,
                                                          PersonSpriteTypeEntertainerPanda};
// Orders for each StaffType at hire: a handyman gets all four handyman orders (0x0f), and a
// mechanic gets both inspect and fix (0x03).
constexpr uint8_t StaffOrdersAtHire[StaffTypeCount] = {0x0f, 0x03, 0, 0};
constexpr uint8_t StaffEnergy = 96;
// An orders value with this bit set chooses a costume by its low seven bits instead of setting
// orders.
constexpr uint8_t CostumeFlag = 0x80;
constexpr uint8_t CostumeCount = 3;
constexpr uint8_t UniformColourCount = 27;
// Bytes of a Person after the sprite header. Hiring zeroes only these, so the header that sprite
// creation set up stays intact.
constexpr int PersonOwnBytes = sizeof(Person) - sizeof(SpriteHeader);

// Every command first books its cost category as staff wages, in query runs as well as apply runs.
void StaffBooked() { gExpenditureCategory = ExpenditureCategoryOf(ExpenditureStaffWages); }

// Sets the error text for the failure and returns the failure code.
int32_t Fail(uint16_t text)
{
    gGameCommandErrorText = text;
    return GameCommandFailure;
}

int FreeStaffSlot()
{
    // Returns the first slot not in use, or -1 when all 116 are taken. Slots 116-119 are never
    // handed out.
    for (int i = 0; i < StaffMemberSlotCount; ++i)
        if (!(gGameState.staffSlots[i] & StaffSlotInUse)) return i;
    return -1;
}

// The smallest number from 1 up that no member of the type has.
uint32_t FreePersonNumber(uint8_t type)
{
    // Scans every person for each candidate from 1 upward; handymen numbered 1, 2 and 4 give 3.
    // Numbers are per type, so a mechanic 1 and a handyman 1 can both exist.
    for (uint32_t n = 1;; ++n) {
        bool taken = false;
        for (const Person& p : PersonsWalk()) {
            taken = p.personKind == PersonKindStaff && p.staffType == type && p.personNumber == n;
            if (taken) break;
        }
        if (!taken) return n;
    }
}

void StaffRedraw(const Person& p)
{
    // The member's own window and the staff list both show its orders and costume.
    WindowInvalidateByClass(WindowClassPerson, p.index);
    WindowInvalidateByClass(WindowClassStaffList | WindowClassWhole, 0);
}

}  // namespace

int32_t StaffHireCommand(uint16_t flags, StaffHireParams* params)
{
    StaffBooked();
    // Set before any check, so it holds even when the hire fails.
    gGameCommandPosition = {params->x, params->y, static_cast<int16_t>(params->z + 12)};
    if (params->staffType >= StaffTypeCount) return Fail(StringIdNone);
    if (SpriteListCount(SpriteListFree) < StaffHireFreeSprites) return Fail(StringTooManyPeople);
    const int slot = FreeStaffSlot();
    if (slot < 0) return Fail(StringTooManyStaff);
    Sprite* s = SpriteCreate(false);
    if (!s) return Fail(StringTooManyPeople);
    // A query still creates a sprite to prove one can be had, then removes it at once; nothing
    // else changes.
    if (!(flags & GameCommandFlagApply)) {
        SpriteRemove(*s);
        return 0;
    }
    const uint8_t type = params->staffType;
    s->type = SpriteTypePerson;
    SpriteMoveToList(*s, SpriteListPersons);
    Person& p = *SpriteAsPerson(*s);  // the type was just set
    // Zeroes everything past the sprite header, so any field not set below starts at 0.
    std::memset(reinterpret_cast<uint8_t*>(&p) + sizeof(SpriteHeader), 0, PersonOwnBytes);
    const bool placed = params->x != GameCommandNoPosition;
    SpriteMove(*s, params->x, params->y, params->z);
    // With a position the member falls onto the map; without one it starts in the picked-up state.
    p.state = placed ? PersonStateFalling : PersonStatePickedUp;
    p.redrawFlags = 0;
    p.action = PersonActionNone;
    p.walkStyle = PersonWalkStyleNormal;
    p.frame = 0;
    p.walkFrameCounter = 0;
    p.footingCheckCounter = 0;
    p.personKind = PersonKindStaff;
    p.outsidePark = 0;
    p.personFlags = 0;
    p.staffOrders = StaffOrdersAtHire[type];
    p.personNumber = FreePersonNumber(type);
    p.nameStringId = static_cast<uint16_t>(StaffNameText + type);
    p.staffType = type;
    p.spriteType = StaffSpriteTypeTable[type];
    p.animationId = 0xff;  // so the bounds of the walk are taken
    PersonUpdateAnimation(p);
    SpriteMove(*s, p.x, p.y, p.z);
    p.parkEntryTime = gGameState.date.months;
    p.goalTile = PersonGoalNone;
    p.goalZ = 0xff;
    p.nextJunctionSlot = 0xff;
    p.currentRide = PersonRideNone;
    p.queueNext = SpriteIndexNone;
    p.lastRefusedRide = PersonRideNone;
    PersonMemoryReset(p);
    // Handymen, mechanics and guards take their own stored colour; an entertainer takes the
    // security guard's entry.
    const uint8_t colour = gGameState.park.staffUniformColours[type < StaffTypeEntertainer ? type : uint8_t{StaffTypeSecurityGuard}];
    p.shirtColour = p.trousersColour = colour;
    p.energy = p.energyTarget = StaffEnergy;
    p.tilesSinceJob = 0;
    // Into its place by name, as every naming does: guests who arrive later
    // sort against it.
    PersonsSortByName(p);
    // The slot is marked in use without the patrol flag and its map is cleared, so a new member
    // starts with no patrol area.
    p.staffSlot = static_cast<uint8_t>(slot);
    gGameState.staffSlots[slot] = StaffSlotInUse;
    std::memset(gGameState.staffPatrolMaps[slot], 0, sizeof gGameState.staffPatrolMaps[slot]);
    // The type maps are rebuilt because any bits this slot's map held before were just cleared.
    StaffRebuildTypePatrolMaps();
    WindowInvalidateByClass(WindowClassStaffList | WindowClassWhole, 0);
    // The new member's sprite index is returned through the params only on a successful apply.
    params->newSpriteIndex = p.index;
    return 0;
}

int32_t StaffSetPatrolAreaCommand(uint16_t flags, StaffSetPatrolAreaParams* params)
{
    StaffBooked();
    // A query always succeeds; the change is made only when applying.
    if (!(flags & GameCommandFlagApply)) return 0;
    Person* p = StaffGet(params->spriteIndex);
    // An unknown sprite, or a member without a valid slot, is ignored with no error.
    if (!p || p->staffSlot >= StaffMemberSlotCount) return 0;
    // Rounds the point down to its 4 x 4-tile block of 128 units. For example, x 300 and y 520
    // give 256 and 512, so bit = 2 + 32*4 = 130, which is bit 2 of byte 16. Each call toggles that
    // block.
    const int32_t x = params->x & 0xF80, y = params->y & 0xF80;
    uint8_t* map = gGameState.staffPatrolMaps[p->staffSlot];
    const int bit = (x >> 7) + 32 * (y >> 7);
    map[bit >> 3] ^= static_cast<uint8_t>(1 << (bit & 7));
    bool any = false;
    // The patrol flag tracks whether any of the map's 128 bytes is non-zero, so removing the last
    // block clears it.
    for (int i = 0; i < 128 && !any; ++i) any = map[i] != 0;
    uint8_t& slot = gGameState.staffSlots[p->staffSlot];
    slot = static_cast<uint8_t>(any ? slot | StaffSlotHasPatrol : slot & ~StaffSlotHasPatrol);
    // Redraws each of the block's 16 tiles from its land height up by 16.
    for (int ty = 0; ty < 4; ++ty)
        for (int tx = 0; tx < 4; ++tx) {
            const int32_t px = x + tx * 32, py = y + ty * 32;
            const int32_t land = MapGetLandHeight(px, py).land;
            MapInvalidateTileZoom0(px, py, land + 16, land);
        }
    StaffRebuildTypePatrolMaps();
    return 0;
}

int32_t StaffFireCommand(uint16_t flags, StaffFireParams* params)
{
    StaffBooked();
    if (!(flags & GameCommandFlagApply)) return 0;
    Person* p = StaffGet(params->spriteIndex);
    if (!p) return 0;
    // Any sack-confirmation window is closed, whichever member it was for, before the member is
    // reset and removed.
    WindowCloseByClass(WindowClassFireStaff | WindowClassAnyNumber, 0);
    PersonReset(*p);
    PersonRemove(*p);
    return 0;
}

int32_t StaffSetOrdersCommand(uint16_t flags, StaffSetOrdersParams* params)
{
    StaffBooked();
    if (!(flags & GameCommandFlagApply)) return 0;
    Person* p = StaffGet(params->spriteIndex);
    if (!p) return 0;
    // 0x05 sets sweeping and emptying bins and clears every other order; 0x81 chooses costume 1,
    // which is panda + 1. A costume index of 3 or more changes nothing but still redraws.
    if (!(params->orders & CostumeFlag)) {
        p->staffOrders = params->orders;
    } else if ((params->orders & 0x7f) < CostumeCount) {
        p->spriteType = static_cast<uint8_t>((params->orders & 0x7f) + PersonSpriteTypeEntertainerPanda);
        // The action frame restarts at 0 before the animation is updated for the new costume.
        p->actionFrame = 0;
        PersonUpdateAnimation(*p);
    }
    StaffRedraw(*p);
    return 0;
}

int32_t StaffSetUniformColourCommand(uint16_t flags, StaffSetUniformColourParams* params)
{
    StaffBooked();
    if (!(flags & GameCommandFlagApply)) return 0;
    const uint8_t type = params->staffType;
    // Only the three types below entertainer have a stored colour, and only colours below 27 are
    // accepted; anything else is ignored and still returns success.
    if (type >= StaffTypeEntertainer || params->colour >= UniformColourCount) return 0;
    gGameState.park.staffUniformColours[type] = params->colour;
    // Every existing member of the type is recoloured at once, shirt and trousers alike.
    for (Person& p : PersonsWalk()) {
        if (p.personKind == PersonKindStaff && p.staffType == type) p.shirtColour = p.trousersColour = params->colour;
    }
    // The whole screen is redrawn because the recoloured members may be anywhere on the map.
    ScreenInvalidateAll();
    return 0;
}
