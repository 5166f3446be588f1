// Tests of the weather: picks by month and climate, the timer, drift, rain
// levels, and damaged loaded bytes.
#include <gtest/gtest.h>
#include <bit>
#include <cstring>
#include <vector>
#include "engine/GameState.h"
#include "engine/Weather.h"
#include "engine/Toolbar.h"

namespace {

// Makes the next RandomNext return r.
void RandomSetNext(uint32_t r)
{
    // Both words of the random state are set, so no earlier state carries into the next draw.
    gGameState.randomState[0] = std::rotl(r, 3);
    gGameState.randomState[1] = 0;
}

// The weather, date, ticks and redraw flags are globals shared by all tests, so each test starts
// with them cleared.
class WeatherTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::memset(&gGameState.weather, 0, sizeof(WeatherState));
        gGameState.date = {0, 0};
        gGameState.scenarioTicks = 0;
        gBottomToolbarRedrawFlags = 0;
    }
};

}  // namespace

// The slots in the case comments fit slot = low byte × list length / 256: March's 18-entry list
// gives 9 for 0x80 and 17 for 0xFF, and June's 9-entry list gives 5 for 0xAA. Months 13 picks the
// same as 5.
TEST_F(WeatherTest, PickDrawsFromTheMonthsList)
{
    struct Case { uint8_t climate; uint16_t months; uint8_t low; uint8_t type; int8_t temperature; };
    const Case cases[] = {
        {0, 0, 0x00, 0, 18},   // March list 1/5/7/3/2/0: slot 0
        {0, 0, 0x0F, 1, 13},   // slot 1
        {0, 0, 0x80, 2, 8},    // slot 9
        {0, 0, 0xFF, 4, 4},    // slot 17, the last
        {2, 3, 0xAA, 0, 29},   // June 6/3: slot 5
        {2, 3, 0xFF, 1, 24},   // slot 8
        {1, 5, 0xFF, 5, 24},   // August 9/5/2/0/0/1: slot 16
        {1, 13, 0xFF, 5, 24},  // the month of the year counts, not the year
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.climate) << " " << c.months << " " << int(c.low));
        WeatherState& w = gGameState.weather;
        w.climate = c.climate;
        gGameState.date.months = c.months;
        // Only the low byte changes between cases; the upper bytes stay fixed.
        RandomSetNext(0x12345600u | c.low);
        WeatherPickNext();
        // The effect, gloom and rain level of the next weather come from the table entry of the
        // picked type.
        const WeatherTypeInfo& info = WeatherTypeTable[c.type];
        EXPECT_EQ(w.nextType, c.type);
        EXPECT_EQ(w.nextTemperature, c.temperature);
        EXPECT_EQ(w.nextEffect, info.effect);
        EXPECT_EQ(w.nextGloom, info.gloom);
        EXPECT_EQ(w.nextRainLevel, info.rainLevel);
        EXPECT_EQ(w.timer, WeatherPickTimer);
    }
}

TEST_F(WeatherTest, SetClimateStartsFromType1)
{
    gGameState.date.months = 4;  // July
    RandomSetNext(0);
    // With random value 0 the pick takes slot 0, giving next type 0, while the current type is set
    // to 1 at temperature 26.
    WeatherSetClimate(1);
    const WeatherState& w = gGameState.weather;
    EXPECT_EQ(w.climate, 1);
    EXPECT_EQ(w.type, 1);
    EXPECT_EQ(w.temperature, 21 + 5);
    EXPECT_EQ(w.nextType, 0);
    EXPECT_EQ(w.timer, WeatherPickTimer);
}

TEST_F(WeatherTest, TimerCountsDownAndAsksForTheForecast)
{
    WeatherState& w = gGameState.weather;
    w.timer = 961;
    WeatherUpdate();
    EXPECT_EQ(w.timer, 960);
    EXPECT_EQ(gBottomToolbarRedrawFlags, 0);
    // The redraw request comes on the step from 960 to 959, not on the one from 961 to 960.
    WeatherUpdate();
    EXPECT_EQ(w.timer, 959);
    EXPECT_TRUE(gBottomToolbarRedrawFlags & BottomToolbarRedrawWeather);
}

// Each 128-tick boundary moves one quantity a step toward the next weather, in order: temperature
// 20 to 18, then gloom 0 to 2, then effect and rain together; once all match, the type changes
// from 2 to 6.
TEST_F(WeatherTest, DriftsOneStepPer128Ticks)
{
    WeatherState& w = gGameState.weather;
    w = {0, 0, 0, 2, 6, 20, 18, 0, 3, 0, 2, 0, 3};
    struct Seen { int8_t temperature; uint8_t gloom, effect, rain, type; };
    std::vector<Seen> seen;
    // At most seven boundaries are run; the loop stops once type 6 has arrived.
    for (uint32_t tick = 1; tick <= 7 * 128; tick++) {
        gGameState.scenarioTicks = tick;
        WeatherUpdate();
        // tick & 127 is 0 only at multiples of 128, so one snapshot is taken per step.
        if ((tick & 127) == 0) seen.push_back({w.temperature, w.gloom, w.effect, w.rainLevel, w.type});
        if (w.type == 6) break;
    }
    const Seen expected[] = {
        {19, 0, 0, 0, 2}, {18, 0, 0, 0, 2},
        {18, 1, 0, 0, 2}, {18, 2, 0, 0, 2},
        {18, 2, 3, 3, 2},  // the storm's rain comes at once
        {18, 2, 3, 3, 6},  // all equal: the next weather arrives
    };
    ASSERT_EQ(seen.size(), std::size(expected));
    for (size_t i = 0; i < seen.size(); i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].temperature, expected[i].temperature);
        EXPECT_EQ(seen[i].gloom, expected[i].gloom);
        EXPECT_EQ(seen[i].effect, expected[i].effect);
        EXPECT_EQ(seen[i].rain, expected[i].rain);
        EXPECT_EQ(seen[i].type, expected[i].type);
    }
    EXPECT_EQ(w.timer, WeatherPickTimer);
}

// Rain rising to 3 comes in one step, falling goes down one level per step, and rising to 2 passes
// through 1.
TEST_F(WeatherTest, RainLevelSteps)
{
    struct Case { uint8_t from, to; std::vector<uint8_t> steps; };
    const Case cases[] = {
        {0, 3, {3}},
        {3, 0, {2, 1, 0}},
        {0, 2, {1, 2}},
    };
    for (const Case& c : cases) {
        WeatherState& w = gGameState.weather;
        // Only the last two fields, the starting and target rain levels, differ between cases.
        w = {0, 0, 0, 2, 2, 10, 10, 0, 0, 0, 0, c.from, c.to};
        std::vector<uint8_t> steps;
        for (size_t i = 0; i < c.steps.size(); i++) {
            WeatherUpdate();  // scenario ticks stay 0: every call is a step
            steps.push_back(w.rainLevel);
        }
        EXPECT_EQ(steps, c.steps);
    }
}

TEST_F(WeatherTest, LoadedBytesAreClampedBeforeUse)
{
    WeatherState& w = gGameState.weather;
    // Every byte set to 0xFF stands for damaged loaded data; the enumerated fields must come back
    // at their last valid value.
    std::memset(&w, 0xFF, sizeof w);
    WeatherStateValidate(w);
    EXPECT_EQ(w.climate, ClimateCount - 1);
    EXPECT_EQ(w.type, WeatherTypeCount - 1);
    EXPECT_EQ(w.nextType, WeatherTypeCount - 1);
    EXPECT_LE(w.effect, 3);
    EXPECT_LE(w.gloom, 2);
    EXPECT_LE(w.nextGloom, 2);
    EXPECT_LE(w.rainLevel, 3);
    EXPECT_LE(w.nextRainLevel, 3);

    WeatherState valid = {1, 0, 500, 3, 4, 12, 8, 1, 1, 1, 2, 1, 2};
    WeatherState copy = valid;
    WeatherStateValidate(copy);
    // A state already in range must pass through unchanged, byte for byte.
    EXPECT_EQ(std::memcmp(&copy, &valid, sizeof valid), 0);
}

TEST_F(WeatherTest, UpdateIsSafeWithAnUncheckedClimate)
{
    WeatherState& w = gGameState.weather;
    // Climate 200 is out of range and not validated first; the update must still pick a type
    // inside the table and reset the timer.
    w = {200, 0, 0, 2, 2, 10, 10, 0, 0, 0, 0, 0, 0};
    RandomSetNext(0xFF);
    WeatherUpdate();
    EXPECT_LT(w.nextType, WeatherTypeCount);
    EXPECT_EQ(w.timer, WeatherPickTimer);
}
