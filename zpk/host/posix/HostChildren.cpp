// Processes forked from the program end when it ends.
#include "zpk/host/posix/PosixHost.h"
#include <atomic>
#include <csignal>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

static std::atomic<pid_t> sForkingProcess;
static bool sTied;  // fork handlers stay for the process's life: registered once

static void ForkPrepare() { sForkingProcess.store(getpid(), std::memory_order_relaxed); }

static void ForkChild() {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // A parent that ended before the line above sends no signal: end as it would.
    if (getppid() != sForkingProcess.load(std::memory_order_relaxed)) raise(SIGKILL);
}

void HostForkedChildrenTie() {
    if (sTied) return;
    sTied = pthread_atfork(ForkPrepare, nullptr, ForkChild) == 0;
}
