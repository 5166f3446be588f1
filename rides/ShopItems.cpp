// Shop items: their cost to the park and worth to a guest.
#include "rides/ShopItems.h"
#include "world/PersonRecord.h"

const ShopItemEntry ShopItemTable[16] = {
    {3, 14, 14, 14},   // Balloon
    {15, 30, 30, 30},  // CuddlyToy
    {1, 7, 7, 8},      // ParkMap
    {2, 30, 30, 30},   // OnRidePhoto
    {20, 35, 25, 50},  // Umbrella
    {3, 12, 20, 10},   // Drink
    {5, 19, 19, 22},   // Burger
    {4, 16, 16, 18},   // Fries
    {4, 10, 15, 6},    // IceCream
    {3, 9, 9, 6},      // CottonCandy
    {0, 0, 0, 0},      // EmptyCan
    {0, 0, 0, 0},      // Rubbish
    {0, 0, 0, 0},      // EmptyBurgerBox
    {6, 21, 21, 25},   // Pizza
    {0, 0, 0, 0},      // Coupon
    {5, 13, 13, 11},   // Popcorn
};
uint16_t ShopItemCost(uint8_t item) { return item < 16 ? ShopItemTable[item].cost : 0; }

bool PersonItemIsFoodOrDrink(uint8_t item) { return item < 16 && ((PersonItemsFoodOrDrink >> item) & 1) != 0; }
