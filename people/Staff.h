// Staff work, patrol areas and wages.
#pragma once

#include <cstdint>
#include "world/PersonRecord.h"

void StaffPayWages();
void StaffReset();
void StaffListWindowReset();

// The monthly wages of every member of staff.
int32_t StaffMonthlyWagesTotal();

enum StaffType : uint8_t {
    StaffTypeHandyman = 0,
    StaffTypeMechanic = 1,
    StaffTypeSecurityGuard = 2,
    StaffTypeEntertainer = 3,
};
constexpr uint8_t StaffTypeCount = 4;
constexpr uint8_t StaffMemberSlotCount = 116;  // slots 116-119 are the types' union maps
constexpr uint8_t StaffSlotInUse = 0x01;
constexpr uint8_t StaffSlotHasPatrol = 0x02;
// Monthly wage by StaffType (Money).
extern const int32_t StaffWageTable[StaffTypeCount];
extern uint8_t gStaffListSelectedType;

// Handyman orders.
constexpr uint8_t StaffOrderSweep = 0x01;
constexpr uint8_t StaffOrderWater = 0x02;
constexpr uint8_t StaffOrderEmptyBins = 0x04;
constexpr uint8_t StaffOrderMow = 0x08;

// Maps 116-119: the union of the patrol maps of each type's members.
void StaffRebuildTypePatrolMaps();
// Whether the 4 x 4-tile block holding (x, y) is set in a patrol map.
bool StaffPatrolMapHas(const uint8_t* map, int32_t x, int32_t y);
// The staff member with this sprite index, or null.
struct Person;
Person* StaffGet(uint16_t spriteIndex);

// What the ride update needs of mechanics.
constexpr uint8_t StaffOrderInspectRides = 0x01;
constexpr uint8_t StaffOrderFixRides = 0x02;
struct MechanicStatus {
    uint8_t state;      // PersonState
    uint8_t subState;
    uint8_t orders;     // StaffOrders
    uint8_t currentRide;
};
struct Sprite;
// False when the person is not a mechanic.
bool StaffMechanicStatusGet(const Sprite& person, MechanicStatus& status);
// Whether the member may work at the point.
bool StaffIsInPatrolArea(const Sprite& staff, int32_t x, int32_t y);
// The mechanic leaves its state and enters state (Answering or
// HeadingToInspect) with sub-state 0, bound for the ride's station.
void StaffMechanicSend(Sprite& mechanic, uint8_t ride, uint8_t station, uint8_t state);
// Sends the nearest free mechanic (inspecting, or answering a breakdown) to
// the station whose exit is at x, y; the mechanic's index or SpriteIndexNone.
uint16_t StaffMechanicCall(uint8_t ride, uint8_t station, int32_t x, int32_t y, bool inspection);
// Whether the ride's mechanic is still on the way (or, arrived, at work).
bool StaffMechanicStillComing(uint16_t mechanic, uint8_t ride, bool arrived);
// The steps of a mechanic's walk to a ride, after which he gives up and
// the ride calls another.
constexpr uint16_t StaffMechanicGiveUpCalls = 2500;
// Sets a member's next destination at a tile centre; false when it stays.
bool StaffChooseDirection(Person& staff);
// The confirmation before a member is sacked.
void FireStaffWindowOpen(uint16_t spriteIndex);
// Opens the staff list, or brings it to the front.
void StaffListWindowOpen();
