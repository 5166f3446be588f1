// The park's calendar: eight months a year, March to October.
#pragma once
#include <cstdint>

void DateReset();
void DateUpdate();
