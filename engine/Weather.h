// The weather: drifts towards a randomly chosen next weather by climate and month.
// Its state is the WeatherState region of the GameState block.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int ClimateCount = 3;
constexpr int WeatherTypeCount = 7;
constexpr uint16_t WeatherPickTimer = 1920;
constexpr uint16_t WeatherForecastTimer = 960;  // the toolbar shows the next weather from here on

#pragma pack(push, 1)
struct WeatherState {
    uint8_t climate;          // 0-2
    uint8_t unused1;          // keeps the timer on an even offset
    uint16_t timer;           // ticks until the weather starts to change
    uint8_t type;             // 0-6
    uint8_t nextType;
    int8_t temperature;       // degrees Celsius
    int8_t nextTemperature;
    uint8_t effect;           // 0 none, 1 rain sounds, 2 rain and thunder, 3 the storm's value
    uint8_t nextEffect;
    uint8_t gloom;            // 0-2
    uint8_t nextGloom;
    uint8_t rainLevel;        // 0 none, 1 light, 2 heavy, 3 the storm's value
    uint8_t nextRainLevel;
};
#pragma pack(pop)
static_assert(sizeof(WeatherState) == 14);
static_assert(offsetof(WeatherState, climate) == 0);
static_assert(offsetof(WeatherState, timer) == 2);
static_assert(offsetof(WeatherState, type) == 4);
static_assert(offsetof(WeatherState, nextType) == 5);
static_assert(offsetof(WeatherState, temperature) == 6);
static_assert(offsetof(WeatherState, nextTemperature) == 7);
static_assert(offsetof(WeatherState, effect) == 8);
static_assert(offsetof(WeatherState, nextEffect) == 9);
static_assert(offsetof(WeatherState, gloom) == 10);
static_assert(offsetof(WeatherState, nextGloom) == 11);
static_assert(offsetof(WeatherState, rainLevel) == 12);
static_assert(offsetof(WeatherState, nextRainLevel) == 13);

struct WeatherTypeInfo {
    int8_t temperatureChange;
    uint8_t effect;
    uint8_t gloom;
    uint8_t rainLevel;
};
extern const WeatherTypeInfo WeatherTypeTable[WeatherTypeCount];

void WeatherSetClimate(uint8_t climate);
void WeatherPickNext();
void WeatherUpdate();

// Brings the bytes of a loaded block into range before anything indexes a
// table with them. Loaders call it on the loaded state.
void WeatherStateValidate(WeatherState& weather);

// The current weather's gloom level (0-2; 3 the stormiest type's value) and rain level (0-3).
uint8_t WeatherGloomGet();
uint8_t WeatherRainLevelGet();
