// The weather's drift towards the next weather, by climate and month.
#include "engine/Weather.h"
#include <algorithm>
#include "engine/EngineHooks.h"
#include "engine/GameState.h"
#include "engine/Random.h"
#include "engine/Toolbar.h"

// Per type: the change from the climate's monthly base temperature, then effect, gloom and rain
// level. WeatherSetClimate starts on type 1, and the picker never reaches type 6.
const WeatherTypeInfo WeatherTypeTable[WeatherTypeCount] = {
    {10, 0, 0, 0},
    {5, 0, 0, 0},
    {0, 0, 0, 0},
    {-2, 1, 1, 1},
    {-4, 1, 2, 2},
    {2, 2, 2, 2},
    {-7, 3, 2, 3},
};

namespace {

constexpr int MonthCount = 8;
constexpr int PickedTypeCount = 6;  // the storm (type 6) is never picked

// The base temperature in degrees Celsius for each climate and month column, indexed by
// CurrentMonth.
constexpr int8_t ClimateBaseTemperature[ClimateCount][MonthCount] = {
    {8, 10, 14, 17, 19, 20, 16, 13},
    {12, 13, 16, 19, 21, 22, 19, 16},
    {12, 14, 16, 19, 21, 22, 21, 16},
};

// Each month's pick list is sorted by type, so it is kept as a count per type.
constexpr uint8_t ClimateTypeCounts[ClimateCount][MonthCount][PickedTypeCount] = {
    {{1, 5, 7, 3, 2, 0}, {0, 5, 9, 3, 3, 1}, {3, 6, 4, 3, 1, 0}, {4, 7, 4, 2, 0, 0},
     {10, 6, 5, 1, 1, 0}, {6, 8, 4, 1, 3, 1}, {3, 5, 6, 2, 2, 1}, {2, 4, 6, 2, 1, 1}},
    {{5, 8, 7, 0, 1, 0}, {5, 6, 9, 1, 0, 1}, {6, 6, 4, 1, 0, 0}, {6, 7, 4, 1, 0, 0},
     {10, 9, 3, 0, 0, 0}, {9, 5, 2, 0, 0, 1}, {5, 5, 6, 1, 0, 0}, {2, 5, 9, 0, 1, 0}},
    {{4, 8, 2, 1, 0, 0}, {5, 5, 2, 0, 0, 0}, {6, 4, 1, 0, 0, 0}, {6, 3, 0, 0, 0, 0},
     {10, 3, 0, 0, 0, 0}, {9, 2, 0, 0, 0, 0}, {7, 3, 1, 0, 0, 1}, {8, 3, 1, 1, 0, 0}},
};

// Each entry must equal the sum of that month's counts; WeatherPickNext scales a random byte by
// it.
constexpr uint8_t ClimateListLength[ClimateCount][MonthCount] = {
    {18, 21, 17, 17, 23, 23, 19, 16},
    {21, 22, 17, 18, 22, 17, 17, 17},
    {15, 12, 11, 9, 13, 11, 12, 13},
};

// If a length were larger than its counts, the pick loop in WeatherPickNext could walk past the
// six counts, so a table mismatch stops the build.
constexpr bool ClimateTablesAgree()
{
    for (int c = 0; c < ClimateCount; c++)
        for (int m = 0; m < MonthCount; m++) {
            int sum = 0;
            for (int t = 0; t < PickedTypeCount; t++) sum += ClimateTypeCounts[c][m][t];
            if (sum != ClimateListLength[c][m]) return false;
        }
    return true;
}
static_assert(ClimateTablesAgree());

// A climate byte from a loaded park may be anything.
int ClimateIndex(uint8_t climate) { return std::min<int>(climate, ClimateCount - 1); }

// Masking keeps the index in 0-7 for the tables' eight month columns.
int CurrentMonth() { return gGameState.date.months & 7; }

// Each call moves one unit; WeatherUpdate calls these only when value and target differ.
int8_t StepTowards(int8_t value, int8_t target) { return value < target ? value + 1 : value - 1; }
uint8_t StepTowards(uint8_t value, uint8_t target) { return value < target ? value + 1 : value - 1; }

void WeatherDisplayRedraw() { gBottomToolbarRedrawFlags |= BottomToolbarRedrawWeather; }

}  // namespace

// The current weather becomes type 1 at this month's base temperature, and a first next weather is
// picked, which also starts the timer.
void WeatherSetClimate(uint8_t climate)
{
    WeatherState& w = gGameState.weather;
    w.climate = static_cast<uint8_t>(ClimateIndex(climate));
    const WeatherTypeInfo& info = WeatherTypeTable[1];
    w.type = 1;
    w.temperature = static_cast<int8_t>(ClimateBaseTemperature[w.climate][CurrentMonth()] + info.temperatureChange);
    w.effect = info.effect;
    w.gloom = info.gloom;
    w.rainLevel = info.rainLevel;
    WeatherPickNext();
}

void WeatherPickNext()
{
    WeatherState& w = gGameState.weather;
    int climate = ClimateIndex(w.climate);
    int month = CurrentMonth();
    uint32_t r = RandomNext();
    // The low random byte maps to a slot from 0 to length - 1. Climate 0, month 0 (length 18) with
    // byte 200 gives 3600 >> 8 = 14. Against counts 1, 5, 7, 3, that is 14 → 13 → 8 → 1, which
    // lands on type 3.
    int slot = static_cast<int>(((r & 0xFF) * ClimateListLength[climate][month]) >> 8);
    uint8_t type = 0;
    for (const uint8_t* counts = ClimateTypeCounts[climate][month]; slot >= counts[type]; type++)
        slot -= counts[type];
    const WeatherTypeInfo& info = WeatherTypeTable[type];
    w.nextType = type;
    w.nextTemperature = static_cast<int8_t>(ClimateBaseTemperature[climate][month] + info.temperatureChange);
    w.nextEffect = info.effect;
    w.nextGloom = info.gloom;
    w.nextRainLevel = info.rainLevel;
    // The current weather holds for this many ticks before the drift towards the next one begins.
    w.timer = WeatherPickTimer;
}

void WeatherUpdate()
{
    WeatherState& w = gGameState.weather;
    // Halfway through the countdown, the toolbar is asked to redraw so that it can show the
    // forecast.
    if (w.timer != 0) {
        if (w.timer == WeatherForecastTimer) WeatherDisplayRedraw();
        w.timer--;
        return;
    }
    // After the countdown, the weather moves one step every 128 scenario ticks.
    if ((gGameState.scenarioTicks & 127) != 0) return;

    // The stages run in order: temperature first, then gloom, then effect and rain. Each call
    // changes only one stage.
    if (w.temperature != w.nextTemperature) {
        w.temperature = StepTowards(w.temperature, w.nextTemperature);
        WeatherDisplayRedraw();
        return;
    }
    if (w.gloom != w.nextGloom) {
        w.gloom = StepTowards(w.gloom, w.nextGloom);
        // Gloom darkens the whole view, so every part of the screen is redrawn when the hook is
        // installed.
        if (gEngineHooks.screenInvalidateAll) gEngineHooks.screenInvalidateAll();
        return;
    }
    if (w.effect != w.nextEffect || w.rainLevel != w.nextRainLevel) {
        w.effect = w.nextEffect;
        // The storm's rain comes at once; it leaves a step at a time.
        if (w.rainLevel != w.nextRainLevel)
            w.rainLevel = w.nextRainLevel == 3 ? 3 : StepTowards(w.rainLevel, w.nextRainLevel);
        return;
    }
    // Only when every value has reached its target does the type change and a new pick restart the
    // timer.
    w.type = w.nextType;
    WeatherPickNext();
    WeatherDisplayRedraw();
}

// Clamps each byte to the range of the tables and values the code reads.
void WeatherStateValidate(WeatherState& w)
{
    w.climate = std::min<uint8_t>(w.climate, ClimateCount - 1);
    w.type = std::min<uint8_t>(w.type, WeatherTypeCount - 1);
    w.nextType = std::min<uint8_t>(w.nextType, WeatherTypeCount - 1);
    w.effect = std::min<uint8_t>(w.effect, 3);
    w.nextEffect = std::min<uint8_t>(w.nextEffect, 3);
    w.gloom = std::min<uint8_t>(w.gloom, 2);
    w.nextGloom = std::min<uint8_t>(w.nextGloom, 2);
    w.rainLevel = std::min<uint8_t>(w.rainLevel, 3);
    w.nextRainLevel = std::min<uint8_t>(w.nextRainLevel, 3);
}

uint8_t WeatherGloomGet() { return gGameState.weather.gloom; }
uint8_t WeatherRainLevelGet() { return gGameState.weather.rainLevel; }
