// Benchmark of the QVN program's start-up to its first frame, run headless as a
// child process over a stand-in install.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

// Start-up to the first frame, headless: the QVN program started with
// QVN_HEADLESS=1 and --frames 1 over a stand-in install that has run once
// (its settings file written), from the spawn to its exit. Counted are the
// child's processor time (user and system) and the wall time; the goal is at
// most 60 ms of processor time ("goal" 1 or less meets it).
namespace {

struct Run {
    bool ok;
    double cpuMs, wallMs;
};

Run Spawn(const std::string& setup, const char* frames) {
    std::vector<std::string> env = {"QVN_HEADLESS=1", "QUORVANE_SETUP=" + setup, "SDL_AUDIODRIVER=dummy"};
    for (char** e = environ; *e; e++) {
        const std::string v = *e;
        if (v.rfind("QVN_", 0) != 0 && v.rfind("QUORVANE_SETUP=", 0) != 0 && v.rfind("SDL_AUDIODRIVER=", 0) != 0)
            env.push_back(v);
    }
    std::vector<char*> envp;
    for (std::string& v : env) envp.push_back(v.data());
    envp.push_back(nullptr);
    std::string program = QVN_PROGRAM, flag = "--frames", count = frames;
    char* argv[] = {program.data(), flag.data(), count.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto t0 = std::chrono::steady_clock::now();
    pid_t pid;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return {false, 0, 0};
    int status = 0;
    rusage u{};
    if (wait4(pid, &status, 0, &u) != pid) return {false, 0, 0};
    const double wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    const double cpu = (double)(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 +
                       (double)(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
    return {WIFEXITED(status) && WEXITSTATUS(status) == 0, cpu, wall};
}

void StartupToFirstFrame(benchmark::State& state) {
    static std::string setup;
    if (setup.empty()) {
        char folder[] = "/tmp/qvn-startup-XXXXXX";
        if (!mkdtemp(folder)) {
            state.SkipWithError("no scratch folder");
            return;
        }
        const std::string command = std::string("\"") + DATAGEN_PROGRAM + "\" \"" + folder + "\" >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("datagen failed");
            return;
        }
        setup = std::string(folder) + "/setup.ini";
        // The first run writes the settings file; the runs measured find it.
        if (!Spawn(setup, "100").ok) {
            state.SkipWithError("QVN did not run");
            setup.clear();
            return;
        }
    }
    double cpu = 0, wall = 0;
    for (auto _ : state) {
        const Run r = Spawn(setup, "1");
        if (!r.ok) {
            state.SkipWithError("QVN failed");
            return;
        }
        cpu += r.cpuMs;
        wall += r.wallMs;
        state.SetIterationTime(r.wallMs / 1e3);
    }
    const double n = (double)state.iterations();
    state.counters["cpu_ms"] = cpu / n;
    state.counters["wall_ms"] = wall / n;
    state.counters["goal"] = cpu / n / 60.0;
}
BENCHMARK(StartupToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
