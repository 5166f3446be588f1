// Temporary: the stand-in train calls keep what they were given, for tests.
// Goes with the stubs when vehicles land.
#pragma once
#include <cstdint>

struct VehicleStubRecord {
    int createTrainsCalls;
    int createTrainsApplied;
    bool createTrainsFails;  // what RideCreateTrains answers
    int removeTrainsCalls;
    uint8_t lastRide;
};
extern VehicleStubRecord gVehicleStub;
