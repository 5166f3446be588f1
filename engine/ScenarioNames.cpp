// The fixed park names of the renamed built-in scenarios.
#include <cstring>
#include "engine/SavedGame.h"

namespace {

struct ParkRename {
    uint16_t scenario;
    const char* name;
};

const ParkRename ParkRenames[] = {
    {7, "Tamsel's World"}, {8, "Dinky Park"}, {9, "Aqua Park"}, {13, "Mothball Mountain"}, {16, "Big Pier"},
};

}  // namespace

const char* ScenarioFixedParkName(uint16_t scenario)
{
    // A linear search over the five renamed scenarios; any other number gives null.
    for (const ParkRename& r : ParkRenames)
        if (r.scenario == scenario) return r.name;
    return nullptr;
}


const char* ScenarioNameOf(const GameState& state)
{
    if (const char* park = ScenarioFixedParkName(state.scenarioNumber)) return park;
    // One byte longer than the stored field, so a name that fills all ScenarioNameSize bytes
    // without a NUL still ends in one; the next call overwrites it.
    static char name[ScenarioNameSize + 1];
    size_t n = strnlen(state.scenarioName, ScenarioNameSize);
    std::memcpy(name, state.scenarioName, n);
    name[n] = 0;
    return name;
}
