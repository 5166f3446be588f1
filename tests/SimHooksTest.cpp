// The game's start fills every entry of the simulation's hook tables: an entry
// left empty would silently switch a behaviour off.
#include <gtest/gtest.h>
#include <cstring>
#include "game/SimHooks.h"
#include "park/ParkHooks.h"
#include "rides/RideHooks.h"
#include "world/WorldHooks.h"

namespace {

template <typename Table>
int EmptyEntries(const Table& table) {
    static_assert(sizeof(Table) % sizeof(void (*)()) == 0);
    int empty = 0;
    for (size_t at = 0; at < sizeof(Table); at += sizeof(void (*)())) {
        void (*entry)();
        std::memcpy(&entry, reinterpret_cast<const char*>(&table) + at, sizeof entry);
        empty += entry == nullptr;
    }
    return empty;
}

}  // namespace

TEST(SimHooks, InstallFillsEveryEntry) {
    const WorldHooks world = gWorldHooks;
    const RideHooks rides = gRideHooks;
    const ParkHooks park = gParkHooks;
    gWorldHooks = {};
    gRideHooks = {};
    gParkHooks = {};
    SimHooksInstall();
    EXPECT_EQ(EmptyEntries(gWorldHooks), 0);
    EXPECT_EQ(EmptyEntries(gRideHooks), 0);
    EXPECT_EQ(EmptyEntries(gParkHooks), 0);
    gWorldHooks = world;
    gRideHooks = rides;
    gParkHooks = park;
}
