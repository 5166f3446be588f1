// Guest needs and moods: the slow update's decisions, the look of a guest,
// its surroundings, the daily queue count and the park's weekly warnings.
#pragma once
#include <cstdint>
#include "world/PersonRecord.h"

// What is left when an item is finished (PersonItemNone: nothing).
extern const uint8_t PersonItemEmptyTable[16];

// The guest decides to leave the park (or, already leaving, may say so again).
void GuestGoHome(Person& guest);
// What the guest likes around the tile at (x, y) world units, height z:
// 0 nothing, 1 scenery, 2 clean, 3 fountains, 4 music.
uint8_t GuestScanSurroundings(int32_t x, int32_t y, int32_t z);
// The objective is won: guests let their balloons go and cheer.
void GuestsCelebrateObjective();

constexpr int ParkWarningCount = 7;
constexpr uint8_t ParkWarningRepeatWeeks = 4;
