// The staff commands: hire, patrol area, fire, orders, uniform colour.
#pragma once
#include <cstdint>

// staffType must be below StaffTypeCount or the hire fails. newSpriteIndex is written only when
// the command applies and succeeds.
struct StaffHireParams {
    uint8_t staffType;
    int16_t x;  // 0x8000: not placed
    int16_t y;
    int16_t z;
    uint16_t newSpriteIndex;  // out
};
int32_t StaffHireCommand(uint16_t flags, StaffHireParams* params);

// Only bits 0xF80 of x and y count: the point picks the 4 x 4-tile block whose patrol bit is
// toggled.
struct StaffSetPatrolAreaParams {
    uint16_t spriteIndex;
    int16_t x;
    int16_t y;
};
int32_t StaffSetPatrolAreaCommand(uint16_t flags, StaffSetPatrolAreaParams* params);

struct StaffFireParams {
    uint16_t spriteIndex;
};
int32_t StaffFireCommand(uint16_t flags, StaffFireParams* params);

// With bit 0x80 set, the low seven bits pick a costume below 3; otherwise the value replaces the
// member's orders.
struct StaffSetOrdersParams {
    uint16_t spriteIndex;
    uint8_t orders;  // orders or costume
};
int32_t StaffSetOrdersCommand(uint16_t flags, StaffSetOrdersParams* params);

// Only types below entertainer and colours below 27 take effect.
struct StaffSetUniformColourParams {
    uint8_t staffType;
    uint8_t colour;
};
int32_t StaffSetUniformColourCommand(uint16_t flags, StaffSetUniformColourParams* params);
