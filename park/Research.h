// Research: funding, progress and the items it makes available.
#pragma once

void ResearchPayFunding();

#include <cstdint>

void ResearchUpdate();

struct ResearchSetOptionsParams {
    uint8_t what;  // 0 funding level, else priorities
    uint8_t value;
};
int32_t ResearchSetOptionsCommand(uint16_t flags, ResearchSetOptionsParams* params);

// What the current funding level costs a month.
int32_t ResearchMonthlyCost();
void ResearchReset();
