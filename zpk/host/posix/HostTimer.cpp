// A periodic timer on its own thread, in place of the multimedia timer.
#include "zpk/host/posix/HostTimer.h"
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

static std::thread sThread;
static std::mutex sMutex;
static std::condition_variable sWake;
static bool sStopping;

// A timer still running when the program ends is stopped, not left to abort it.
static struct TimerStopAtExit {
    ~TimerStopAtExit() { HostTimerStop(); }
} sStopAtExit;

bool HostTimerStart(uint32_t periodMs, void (*callback)()) {
    if (sThread.joinable() || periodMs == 0 || !callback) return false;
    sStopping = false;
    try {
        sThread = std::thread([periodMs, callback] {
            std::unique_lock<std::mutex> hold(sMutex);
            auto next = std::chrono::steady_clock::now();
            for (;;) {
                next += std::chrono::milliseconds(periodMs);
                if (sWake.wait_until(hold, next, [] { return sStopping; })) return;
                hold.unlock();
                callback();
                hold.lock();
            }
        });
    } catch (...) {
        return false;
    }
    return true;
}

void HostTimerStop() {
    if (!sThread.joinable()) return;
    {
        std::lock_guard<std::mutex> hold(sMutex);
        sStopping = true;
    }
    sWake.notify_all();
    sThread.join();
}
