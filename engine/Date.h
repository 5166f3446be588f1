// The park's calendar: eight months a year, March to October, and the daily,
// quarter-month, half-month and monthly work that hangs off it.
#pragma once
#include <cstdint>

constexpr int MonthsPerYear = 8;
constexpr uint16_t DateFractionPerTick = 4;
extern const uint8_t DaysInMonth[MonthsPerYear];

void DateReset();
void DateUpdate();

// Day of the month, from 0.
int DateDayOfMonth(uint16_t months, uint16_t fraction);

// The routines each date step calls, in order: the park, people and rides
// work that the game installs at start-up. A table so that tests can watch
// the steps; an empty entry is skipped.
using DateRoutine = void (*)();
struct DateRoutines {
    DateRoutine day[2];
    DateRoutine quarterMonth[6];
    bool (*waterBirdsCreate)();      // March and April, tried until one succeeds
    DateRoutine quarterMonthLate[2];
    DateRoutine halfMonth[1];
    DateRoutine month[4];
};
extern DateRoutines gDateRoutines;
constexpr int DateWaterBirdAttempts = 100;
