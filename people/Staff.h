// Staff work, patrol areas and wages.
#pragma once

void StaffPayWages();


void StaffReset();
void StaffListWindowReset();
