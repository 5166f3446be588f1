// The ride commands: create, demolish, status, vehicles, name, settings,
// colours and prices.
#pragma once
#include <cstdint>

struct RideSetColoursParams {
    uint8_t ride;
    uint8_t part;  // 0 track main, 1 track additional, 2 vehicle body, 3 vehicle trim, 4 supports, 5+ scheme
    uint8_t colour;
    uint8_t vehicleColourIndex;  // parts 2-3
};
int32_t RideSetColoursCommand(uint16_t flags, RideSetColoursParams* params);

struct RideCreateParams {
    uint8_t rideType;
    uint8_t newRide;  // out
};
int32_t RideCreateCommand(uint16_t flags, RideCreateParams* params);

struct RideDemolishParams {
    uint8_t ride;
};
int32_t RideDemolishCommand(uint16_t flags, RideDemolishParams* params);

struct RideSetStatusParams {
    uint8_t ride;
    uint8_t status;  // 0 closed, 1 open, 2 testing
};
int32_t RideSetStatusCommand(uint16_t flags, RideSetStatusParams* params);

struct RideSetVehiclesParams {
    uint8_t ride;
    uint8_t what;  // 0 trains, 1 cars per train, 2+ vehicle type
    uint8_t value;
};
int32_t RideSetVehiclesCommand(uint16_t flags, RideSetVehiclesParams* params);

struct RideSetNameParams {
    uint8_t ride;
    uint8_t step;  // 1: bytes 0-11, 2: bytes 12-23, 0: bytes 24-35 and the rename
    char name[12];
};
int32_t RideSetNameCommand(uint16_t flags, RideSetNameParams* params);

// What RideSetOperatingSettingCommand sets.
enum RideOperatingSetting : uint8_t {
    RideSettingMode = 0,
    RideSettingDepartureFlags = 1,
    RideSettingMinWaitingTime = 2,
    RideSettingMaxWaitingTime = 3,
    RideSettingOperationOption = 4,
    RideSettingInspectionInterval = 5,  // and every number above
};
struct RideSetOperatingSettingParams {
    uint8_t ride;
    uint8_t setting;  // RideOperatingSetting
    uint8_t value;
};
int32_t RideSetOperatingSettingCommand(uint16_t flags, RideSetOperatingSettingParams* params);

struct RideSetPriceParams {
    uint8_t ride;
    uint8_t which;  // 0 ride or first item, else second item
    int16_t price;
};
int32_t RideSetPriceCommand(uint16_t flags, RideSetPriceParams* params);
