// Staff work, patrol areas and wages.
#pragma once

void StaffPayWages();


void StaffReset();
void StaffListWindowReset();
#include <cstdint>
extern uint16_t gStaffPatrolHighlight;  // staff member whose patrol area is shown, 0xFFFF none

#include <cstdint>
// The monthly wages of every member of staff.
int32_t StaffMonthlyWagesTotal();
