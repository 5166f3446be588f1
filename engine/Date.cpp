// The date's advance each tick and the routines each date step runs.
#include "engine/Date.h"
#include "engine/GameState.h"
#include "engine/Toolbar.h"

const uint8_t DaysInMonth[MonthsPerYear] = {31, 30, 31, 30, 31, 31, 30, 31};

// Filled by the game at start-up.
DateRoutines gDateRoutines;

namespace {

constexpr uint32_t QuarterMonth = 16384;
constexpr uint32_t HalfMonth = 32768;
constexpr int MonthApril = 1;

template <int N>
void RunAll(DateRoutine (&routines)[N])
{
    for (DateRoutine routine : routines)
        if (routine) routine();
}

}  // namespace

// The fraction is scaled to the month's length. For example, fraction 32768 in a 31-day month
// gives (32768 * 31) >> 16 = 15, the sixteenth day.
int DateDayOfMonth(uint16_t months, uint16_t fraction)
{
    return static_cast<int>((uint32_t{fraction} * DaysInMonth[months & 7]) >> 16);
}

void DateReset()
{
    gGameState.date.months = 0;
    gGameState.date.fraction = 0;
    gGameState.scenarioTicks = 0;
}

void DateUpdate()
{
    GameDate& date = gGameState.date;
    int month = date.months & 7;
    uint32_t f = date.fraction;

    // f + 4 may reach 65536: the last tick of a month always starts a day.
    uint32_t days = DaysInMonth[month];
    // The day routines run when the day index differs before and after this tick's step.
    if (((f * days) >> 16) != (((f + DateFractionPerTick) * days) >> 16)) RunAll(gDateRoutines.day);

    // The fraction steps by 4 from 0, so it meets 16380 exactly once per quarter. The quarter
    // routines therefore run on each quarter's last tick.
    if (f % QuarterMonth == QuarterMonth - DateFractionPerTick) {
        RunAll(gDateRoutines.quarterMonth);
        // Month indexes 0 and 1 are March and April. The attempts stop at the first success or
        // after DateWaterBirdAttempts tries.
        if (month <= MonthApril && gDateRoutines.waterBirdsCreate)
            for (int i = 0; i < DateWaterBirdAttempts && !gDateRoutines.waterBirdsCreate(); i++) {}
        RunAll(gDateRoutines.quarterMonthLate);
    }

    if (f % HalfMonth == HalfMonth - DateFractionPerTick) RunAll(gDateRoutines.halfMonth);

    date.fraction = static_cast<uint16_t>(f + DateFractionPerTick);
    // The 16-bit fraction wraps from 65532 to 0, and that wrap ends the month. The month count
    // then advances, the date on the toolbar is redrawn and the monthly routines run.
    if (date.fraction < f) {
        date.months++;
        gBottomToolbarRedrawFlags |= BottomToolbarRedrawDate;
        RunAll(gDateRoutines.month);
    }
}
