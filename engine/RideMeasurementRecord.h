// The data-logging record of one ride: per-sample G-forces, speed and altitude.
#pragma once
#include <cstddef>
#include <cstdint>

// Samples per channel: four byte channels of 4800 after a 12-byte header make the asserted 19212
// bytes.
constexpr int RideMeasurementSamples = 4800;
// Written into ride to mark a record that belongs to no ride.
constexpr uint8_t RideMeasurementRideFree = 0xFF;
enum RideMeasurementFlags : uint8_t {
    RideMeasurementLogging = 0x01,
    RideMeasurementBackInStation = 0x02,
    RideMeasurementGForces = 0x04,
};

#pragma pack(push, 1)
// Packed so that the fields lie at the offsets asserted below. The four sample arrays run in
// parallel, with one sample index used in each of them.
struct RideMeasurement {
    uint8_t ride;            // +0 0xff free
    uint8_t flags;           // +1
    uint32_t lastUse;        // +2 tick counter
    uint16_t filled;         // +6
    uint16_t current;        // +8
    uint8_t train;           // +0x0a
    uint8_t station;         // +0x0b
    // Signed bytes holding vertical G divided by 8.
    int8_t vertical[RideMeasurementSamples];   // +0x0c G / 8
    int8_t lateral[RideMeasurementSamples];    // +0x12cc
    uint8_t speed[RideMeasurementSamples];     // +0x258c
    uint8_t altitude[RideMeasurementSamples];  // +0x384c
};
#pragma pack(pop)
static_assert(sizeof(RideMeasurement) == 19212);
static_assert(offsetof(RideMeasurement, lastUse) == 2);
static_assert(offsetof(RideMeasurement, filled) == 6);
static_assert(offsetof(RideMeasurement, current) == 8);
static_assert(offsetof(RideMeasurement, train) == 0x0a);
static_assert(offsetof(RideMeasurement, vertical) == 0x0c);
static_assert(offsetof(RideMeasurement, lateral) == 0x12cc);
static_assert(offsetof(RideMeasurement, speed) == 0x258c);
static_assert(offsetof(RideMeasurement, altitude) == 0x384c);
