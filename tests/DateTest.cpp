// Tests of the game date: reset, the day, quarter, half-month and month steps
// the ticks give, and the month counter's wrap.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "engine/Date.h"
#include "engine/GameState.h"
#include "engine/Toolbar.h"

namespace {

// Each routine of the date steps logs "<group><index>".
std::vector<std::string> gLog;
// Compared against gBirdAttempts before its increment, so with the value 2 the first two calls
// fail and the third succeeds; -1 is never reached because the counter starts at 0.
int gBirdSuccessAt = -1;  // attempt that succeeds, -1 never
int gBirdAttempts = 0;

template <char Group, int Index>
void Record() { gLog.push_back(std::string(1, Group) + std::to_string(Index)); }

bool RecordBird()
{
    gLog.push_back("B");
    // Each call logs "B" before the result is known, so failed and successful attempts are both
    // counted.
    return gBirdAttempts++ == gBirdSuccessAt;
}

template <char Group, size_t N, size_t... I>
void Install(DateRoutine (&routines)[N], std::index_sequence<I...>) { ((routines[I] = Record<Group, I>), ...); }
template <char Group, size_t N>
void Install(DateRoutine (&routines)[N]) { Install<Group>(routines, std::make_index_sequence<N>{}); }

// Builds the strings Install's routines would log, in slot order, so the order of a whole step can
// be compared entry by entry.
template <char Group, size_t N>
void Expect(std::vector<std::string>& out, DateRoutine (&)[N])
{
    for (size_t i = 0; i < N; i++) out.push_back(std::string(1, Group) + std::to_string(i));
}

class DateTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The real routines are kept here so TearDown can put them back for later tests.
        saved = gDateRoutines;
        Install<'D'>(gDateRoutines.day);
        Install<'Q'>(gDateRoutines.quarterMonth);
        Install<'L'>(gDateRoutines.quarterMonthLate);
        Install<'H'>(gDateRoutines.halfMonth);
        Install<'M'>(gDateRoutines.month);
        gDateRoutines.waterBirdsCreate = RecordBird;
        gLog.clear();
        gBirdSuccessAt = -1;
        gBirdAttempts = 0;
        // Cleared here so the redraw checks see only flags set by the test's own update.
        gBottomToolbarRedrawFlags = 0;
        DateReset();
    }
    void TearDown() override { gDateRoutines = saved; }

    int Count(char group)
    {
        int n = 0;
        // Only the first character is compared, so "B" entries count under 'B' and "D0" and "D1"
        // both count under 'D'.
        for (const std::string& entry : gLog) n += entry[0] == group;
        return n;
    }

    DateRoutines saved;
};

}  // namespace

TEST_F(DateTest, ResetClearsDateAndTicks)
{
    gGameState.date = {77, 1234};
    gGameState.scenarioTicks = 99;
    DateReset();
    EXPECT_EQ(gGameState.date.months, 0);
    EXPECT_EQ(gGameState.date.fraction, 0);
    EXPECT_EQ(gGameState.scenarioTicks, 0u);
}

TEST_F(DateTest, FirstDayOfA31DayMonthEndsAt2116)
{
    gGameState.date = {0, 2108};
    DateUpdate();
    EXPECT_EQ(Count('D'), 0);
    // Each update adds 4 to the fraction: 2108 goes to 2112 with no day step, then 2112 goes to
    // 2116, which runs both day routines.
    DateUpdate();  // 2112 -> 2116
    EXPECT_EQ(Count('D'), 2);
    EXPECT_EQ(DateDayOfMonth(0, 2116), 1);
}

TEST_F(DateTest, StepCountsOverAMonth)
{
    struct Case { uint16_t months; int days; int birdAttempts; };
    const Case cases[] = {
        {0, 31, 4 * DateWaterBirdAttempts},  // March
        {1, 30, 4 * DateWaterBirdAttempts},  // April
        {3, 30, 0},                          // June
        {15, 31, 0},                         // October of year 2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.months);
        gLog.clear();
        gGameState.date = {c.months, 0};
        // 16384 updates of 4 make 65536, one full wrap of the fraction, so months rises by exactly
        // one and the fraction ends at 0.
        for (int tick = 0; tick < 16384; tick++) DateUpdate();
        EXPECT_EQ(gGameState.date.months, c.months + 1);
        EXPECT_EQ(gGameState.date.fraction, 0);
        EXPECT_EQ(Count('D'), c.days * 2);
        EXPECT_EQ(Count('Q'), 4 * 6);
        EXPECT_EQ(Count('B'), c.birdAttempts);
        EXPECT_EQ(Count('L'), 4 * 2);
        EXPECT_EQ(Count('H'), 2);
        EXPECT_EQ(Count('M'), 4);
    }
}

TEST_F(DateTest, LastTickOfMonthRunsDayQuarterHalfMonthInOrder)
{
    gBirdSuccessAt = 2;
    // 65532 plus 4 wraps the fraction, so this single update is the month's last tick and runs
    // every step.
    gGameState.date = {0, 65532};
    DateUpdate();
    std::vector<std::string> expected;
    Expect<'D'>(expected, gDateRoutines.day);
    Expect<'Q'>(expected, gDateRoutines.quarterMonth);
    expected.insert(expected.end(), 3, "B");  // stops at the first success
    Expect<'L'>(expected, gDateRoutines.quarterMonthLate);
    Expect<'H'>(expected, gDateRoutines.halfMonth);
    Expect<'M'>(expected, gDateRoutines.month);
    EXPECT_EQ(gLog, expected);
    EXPECT_EQ(gGameState.date.months, 1);
    EXPECT_TRUE(gBottomToolbarRedrawFlags & BottomToolbarRedrawDate);
}

TEST_F(DateTest, MidMonthQuarterHasNoHalfOrMonthStep)
{
    // 16380 plus 4 lands on 16384, the first quarter boundary, which runs a quarter step but not a
    // half-month step.
    gGameState.date = {2, 16380};
    DateUpdate();
    EXPECT_EQ(Count('Q'), 6);
    EXPECT_EQ(Count('B'), 0);  // May
    EXPECT_EQ(Count('H'), 0);
    EXPECT_EQ(Count('M'), 0);
    EXPECT_EQ(gBottomToolbarRedrawFlags, 0);
}

TEST_F(DateTest, MonthsWrapAtU16)
{
    // months is 16-bit, so 0xFFFF plus one month wraps to 0.
    gGameState.date = {0xFFFF, 65532};
    DateUpdate();
    EXPECT_EQ(gGameState.date.months, 0);
}
