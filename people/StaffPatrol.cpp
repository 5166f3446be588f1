// Staff bookkeeping: patrol maps, wages, the reset, the slow update and what
// the ride code reads of mechanics.
#include "engine/GameCommand.h"
#include "engine/GameState.h"
#include "engine/SpriteStore.h"
#include "park/Finance.h"
#include "people/Person.h"
#include "people/PersonAnimations.h"
#include "people/PersonStates.h"
#include "people/Staff.h"
#include "world/LandOwnership.h"
#include <cstring>

// Monthly wages by staff type; StaffPayWages pays a quarter of one per call.
const int32_t StaffWageTable[StaffTypeCount] = {350, 550, 450, 400};
uint8_t gStaffListSelectedType;

namespace {
// 1024 bits, one for each 128 by 128 cell of a 32 by 32 grid.
constexpr int PatrolMapBytes = 128;
constexpr int StaffHeightAllowance = 16;  // the rights test is made this far above the feet
}  // namespace

// Null unless the sprite is in the persons list, is a person and is staff.
Person* StaffGet(uint16_t spriteIndex)
{
    Sprite* s = SpriteGet(spriteIndex);
    Person* p = s && s->listId == SpriteListPersons ? SpriteAsPerson(*s) : nullptr;
    return p && p->personKind == PersonKindStaff ? p : nullptr;
}

bool StaffPatrolMapHas(const uint8_t* map, int32_t x, int32_t y)
{
    // Word y / 128 of 32 little-endian words, bit x / 128 of that word.
    const int bit = ((x & 0xF80) >> 7) + 32 * ((y & 0xF80) >> 7);
    // x = 300, y = 700: (300 & 0xF80) >> 7 = 2 and (700 & 0xF80) >> 7 = 5, so bit 162, byte 20,
    // bit 2. Only bits 7 to 11 count, so coordinates wrap every 4096.
    return (map[bit >> 3] >> (bit & 7)) & 1;
}

// Type maps sit after the member maps; each is cleared, then receives the OR of the maps of every
// in-use member of its type. Members with a type or slot out of range are skipped.
void StaffRebuildTypePatrolMaps()
{
    for (int t = 0; t < StaffTypeCount; ++t)
        std::memset(gGameState.staffPatrolMaps[StaffMemberSlotCount + t], 0, PatrolMapBytes);
    for (const Person& p : PersonsWalk()) {
        if (p.personKind != PersonKindStaff || p.staffType >= StaffTypeCount || p.staffSlot >= StaffMemberSlotCount ||
            !(gGameState.staffSlots[p.staffSlot] & StaffSlotInUse))
            continue;
        uint8_t* typeMap = gGameState.staffPatrolMaps[StaffMemberSlotCount + p.staffType];
        const uint8_t* own = gGameState.staffPatrolMaps[p.staffSlot];
        for (int i = 0; i < PatrolMapBytes; ++i) typeMap[i] |= own[i];
    }
}

bool StaffIsInPatrolArea(const Sprite& staff, int32_t x, int32_t y)
{
    const Person* pRecord = SpriteAsPerson(staff);
    if (!pRecord) return false;
    const Person& p = *pRecord;
    // Construction rights at 16 above his feet come first; with no slot or no patrol flag, any
    // such point is in his area.
    if (!LandCheckConstructionRights(x, y, p.z + StaffHeightAllowance)) return false;
    if (p.staffSlot >= StaffMemberSlotCount || !(gGameState.staffSlots[p.staffSlot] & StaffSlotHasPatrol)) return true;
    return StaffPatrolMapHas(gGameState.staffPatrolMaps[p.staffSlot], x, y);
}

void StaffReset()
{
    // Member slots are cleared and type slots set to 1; with no member slot in use, the rebuild
    // leaves every type map empty.
    for (int i = 0; i < StaffPatrolCount; ++i) gGameState.staffSlots[i] = i < StaffMemberSlotCount ? 0 : 1;
    StaffRebuildTypePatrolMaps();
}

void StaffListWindowReset() { gStaffListSelectedType = StaffTypeHandyman; }

namespace {
template <typename Fn>
void ForEachStaff(Fn fn)
{
    for (Person& p : PersonsWalk()) {
        if (p.personKind == PersonKindStaff) fn(p);
    }
}

int32_t WageOf(const Person& p) { return p.staffType < StaffTypeCount ? StaffWageTable[p.staffType] : 0; }
}  // namespace

void StaffPayWages()
{
    gActingPlayer = gGameState.playerNumber;
    ForEachStaff([](Person& p) {
        gExpenditureCategory = ExpenditureCategoryOf(ExpenditureStaffWages);
        // A quarter of the monthly wage per member per call: 550 >> 2 pays 137. An unknown type
        // pays 0.
        FinancePay(WageOf(p) >> 2);
    });
}

int32_t StaffMonthlyWagesTotal()
{
    int32_t total = 0;
    ForEachStaff([&](Person& p) { total += WageOf(p); });
    return total;
}

bool StaffMechanicStatusGet(const Sprite& person, MechanicStatus& status)
{
    const Person* record = SpriteAsPerson(person);
    if (!record) return false;
    const Person& p = *record;
    // Fails for any sprite that is not a staff mechanic.
    if (p.personKind != PersonKindStaff || p.staffType != StaffTypeMechanic) return false;
    status.state = p.state;
    status.subState = p.subState;
    status.orders = p.staffOrders;
    status.currentRide = p.currentRide;
    return true;
}

void StaffSlowUpdate(Person& p)
{
    // Staff needs do not drift; only a guard's look follows its state.
    if (p.staffType != StaffTypeSecurityGuard) return;
    const uint8_t type = p.state == PersonStatePatrolling ? PersonSpriteTypeSecurityGuardPatrolling
                                                          : PersonSpriteTypeSecurityGuard;
    // Nothing is reset while the look already matches.
    if (p.spriteType == type) return;
    p.spriteType = type;
    p.frame = 0;
    p.walkFrameCounter = 0;
    p.action = PersonActionNone;
    p.actionFrame = 0;
    // Bit 0 of the sprite type's flags selects the slow walk.
    if (PersonSpriteTypeFlags[type] & 1) p.personFlags |= PersonFlagSlowWalk;
    else p.personFlags &= static_cast<uint16_t>(~PersonFlagSlowWalk);
    p.animationId = 0xff;  // so the new set's bounds are taken
    PersonUpdateAnimation(p);
}
