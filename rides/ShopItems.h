// Shop items: what each costs the park and is worth to a guest.
#pragma once
#include <cstdint>

struct ShopItemEntry {
    uint16_t cost;  // Money, to the park
    uint16_t value;
    uint16_t valueHot;   // 21 degrees or more
    uint16_t valueCold;  // 11 degrees or less
};
extern const ShopItemEntry ShopItemTable[16];
// What one item of the kind costs the park (Money).
uint16_t ShopItemCost(uint8_t item);
// Whether a carried item is food or drink.
bool PersonItemIsFoodOrDrink(uint8_t item);
