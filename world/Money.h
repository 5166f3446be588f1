// Money: paying and earning under an expenditure column, the affordability
// check and the floating amount a command leaves behind.
#pragma once
#include <cstdint>

extern uint8_t gActingPlayer;  // payments are booked only while 0

enum ExpenditureType : uint8_t {
    ExpenditureRideConstruction = 0,
    ExpenditureRideRunningCosts = 1,
    ExpenditureLandPurchase = 2,
    ExpenditureLandscaping = 3,
    ExpenditureParkEntranceTickets = 4,
    ExpenditureRideTickets = 5,
    ExpenditureShopSales = 6,
    ExpenditureShopStock = 7,
    ExpenditureFoodDrinkSales = 8,
    ExpenditureFoodDrinkStock = 9,
    ExpenditureStaffWages = 10,
    ExpenditureMarketing = 11,
    ExpenditureResearch = 12,
    ExpenditureLoanInterest = 13,
};
// gExpenditureCategory holds the column times four.
constexpr uint8_t ExpenditureCategoryOf(ExpenditureType column) { return static_cast<uint8_t>(column * 4); }
constexpr uint8_t ExpenditureColumnOf(uint8_t category) { return category / 4; }
// Bit 0: the column also counts towards today's income.
extern const uint8_t ExpenditureFlagsTable[14];

// The cost, or 0x80000000 with the error text 826 when the park cannot pay it.
int32_t FinanceCheckAffordable(int32_t cost);

// Positive pays, negative earns; booked under gExpenditureCategory.
void FinancePay(int32_t amount);

void FinanceShowMoneyEffect(int32_t cost);
