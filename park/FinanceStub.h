// Temporary: the stand-in finance calls keep what they were given, for tests.
// Goes with the stubs when finance lands.
#pragma once
#include <cstdint>

struct FinanceStubRecord {
    int32_t cash;          // what FinanceCheckAffordable compares with
    int payCount;
    int32_t paid;          // last amount paid
    uint8_t paidCategory;  // gExpenditureCategory at that payment
    int effectCount;
    int32_t effectCost;    // last cost given to the money effect
};
extern FinanceStubRecord gFinanceStub;
