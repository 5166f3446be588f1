// Staff: slots, patrol areas and the staff list.
#pragma once

void StaffReset();
void StaffListWindowReset();
