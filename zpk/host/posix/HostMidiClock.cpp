// The MIDI clock thread: it measures real time, so a late wake-up only
// makes the next step longer.
#include "zpk/host/posix/HostMidiClock.h"
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

static std::thread sClockThread;
static std::mutex sClockMutex;
static std::condition_variable sClockWake;
// The flag is read and set only under sClockMutex while a thread runs. The start resets it without
// the lock because no clock thread exists then.
static bool sClockStopping;

// At exit, this static's destructor stops the clock, since destroying a still-joinable std::thread
// would call std::terminate.
static struct ClockStopAtExit {
    ~ClockStopAtExit() { HostMidiClockStop(); }
} sClockStopAtExit;

bool HostMidiClockStart(uint32_t periodMs, void (*tick)(uint64_t)) {
    if (sClockThread.joinable() || periodMs == 0 || !tick) return false;
    sClockStopping = false;
    try {
        sClockThread = std::thread([periodMs, tick] {
            std::unique_lock<std::mutex> hold(sClockMutex);
            auto last = std::chrono::steady_clock::now();
            for (;;) {
                // The predicate makes the wait return true only when stopping. A timeout or
                // spurious wake-up with the flag clear goes on to a tick.
                if (sClockWake.wait_for(hold, std::chrono::milliseconds(periodMs), [] { return sClockStopping; }))
                    return;
                auto now = std::chrono::steady_clock::now();
                // The tick gets the real time passed. With a 10 ms period and a wake-up at 13 ms,
                // it gets 13000, and the next step is measured from now.
                auto passed = std::chrono::duration_cast<std::chrono::microseconds>(now - last).count();
                last = now;
                // The mutex is released while the tick runs so HostMidiClockStop can set the flag;
                // Stop's join then waits for the running tick to finish.
                hold.unlock();
                tick(static_cast<uint64_t>(passed > 0 ? passed : 0));
                hold.lock();
            }
        });
    } catch (...) {
        return false;
    }
    return true;
}

void HostMidiClockStop() {
    if (!sClockThread.joinable()) return;
    {
        std::lock_guard<std::mutex> hold(sClockMutex);
        sClockStopping = true;
    }
    sClockWake.notify_all();
    sClockThread.join();
}
