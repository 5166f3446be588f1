// The scenery sets: groups of scenery items that research makes available
// together, each shown on a tab of the Scenery & Gardens window.
#pragma once
#include <cstdint>

constexpr uint8_t ScenerySetCount = 7;

// Each set: the Scenery & Gardens tab that shows it, then its item ids,
// ended by SceneryItemNone.
extern const uint16_t* const ScenerySetTable[ScenerySetCount];

// Makes every item of the set available; false for a set that does not exist.
bool ScenerySetMakeAvailable(uint32_t set);
// The tab that shows the set, or -1 for a set that does not exist.
int ScenerySetTab(uint32_t set);
// No item available: what a scenario's research starts from.
void ScenerySetAvailableClear();
