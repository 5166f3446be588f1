// Staff work, patrol areas and wages.
#pragma once

void StaffPayWages();


void StaffReset();
void StaffListWindowReset();

#include <cstdint>
// The monthly wages of every member of staff.
int32_t StaffMonthlyWagesTotal();
