// Temporary: what the stand-in ErrorWindowOpen was last given, for tests.
// Goes with the stub when the error window lands.
#pragma once
#include <cstdint>

struct ErrorWindowStubRecord {
    int opened;  // calls so far
    uint16_t title;
    uint16_t text;
};
extern ErrorWindowStubRecord gErrorWindowStub;
