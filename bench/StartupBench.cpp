// Benchmark of the QVN program's start-up to its first frame, run headless as a
// child process over a stand-in install.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <sys/stat.h>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern char** environ;

// Start-up to the first frame, headless: the QVN program started with
// QVN_HEADLESS=1 and --frames 1 over a stand-in install that has run once
// (its settings file written), from the spawn to its exit. Counted are the
// child's processor time (user and system) and the wall time; the goal is at
// most 60 ms of processor time ("goal" 1 or less meets it). The program runs
// with a runtime folder of its own, so that a game running beside it does
// not hold its single-instance lock; a run that fails passes on what the
// program said on standard error.
namespace {

struct Run {
    bool ok;
    double cpuMs, wallMs;
    std::string why;  // when not ok
};

// The folder a run works in: the stand-in install, the program's runtime
// folder and its standard error.
struct Scratch {
    std::string folder;
    std::string Setup() const { return folder + "/setup.ini"; }
    std::string Runtime() const { return folder + "/runtime"; }
    std::string Errors() const { return folder + "/stderr.txt"; }
};

// What the program wrote on standard error, its last lines, on one line.
std::string ErrorsOf(const Scratch& scratch) {
    std::ifstream in(scratch.Errors());
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    if (text.size() > 400) text = "..." + text.substr(text.size() - 400);
    for (char& c : text)
        if (c == '\n') c = ' ';
    return text;
}

Run Spawn(const Scratch& scratch, const char* frames) {
    std::vector<std::string> env = {"QVN_HEADLESS=1", "QUORVANE_SETUP=" + scratch.Setup(), "SDL_AUDIODRIVER=dummy",
                                    "XDG_RUNTIME_DIR=" + scratch.Runtime()};
    for (char** e = environ; *e; e++) {
        const std::string v = *e;
        if (v.rfind("QVN_", 0) != 0 && v.rfind("QUORVANE_SETUP=", 0) != 0 && v.rfind("SDL_AUDIODRIVER=", 0) != 0 &&
            v.rfind("XDG_RUNTIME_DIR=", 0) != 0)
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
    posix_spawn_file_actions_addopen(&actions, 2, scratch.Errors().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const auto t0 = std::chrono::steady_clock::now();
    pid_t pid;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return {false, 0, 0, std::string("cannot be started: ") + std::strerror(spawned)};
    int status = 0;
    rusage u{};
    if (wait4(pid, &status, 0, &u) != pid) return {false, 0, 0, "its end was not seen"};
    const double wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    const double cpu = (double)(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 +
                       (double)(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return {true, cpu, wall, ""};
    const std::string end = WIFEXITED(status) ? "exit code " + std::to_string(WEXITSTATUS(status))
                                              : "signal " + std::to_string(WTERMSIG(status));
    const std::string said = ErrorsOf(scratch);
    return {false, cpu, wall, end + (said.empty() ? "" : ": " + said)};
}

void StartupToFirstFrame(benchmark::State& state) {
    static Scratch scratch;
    if (scratch.folder.empty()) {
        char folder[] = "/tmp/qvn-startup-XXXXXX";
        if (!mkdtemp(folder)) {
            state.SkipWithError("no scratch folder");
            return;
        }
        const Scratch made{folder};
        const std::string command = std::string("\"") + DATAGEN_PROGRAM + "\" \"" + made.folder + "\" >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("datagen failed");
            return;
        }
        if (mkdir(made.Runtime().c_str(), 0700) != 0) {
            state.SkipWithError("no runtime folder");
            return;
        }
        // The first run writes the settings file; the runs measured find it.
        if (const Run first = Spawn(made, "100"); !first.ok) {
            state.SkipWithError(("QVN did not run: " + first.why).c_str());
            return;
        }
        scratch = made;
    }
    double cpu = 0, wall = 0;
    for (auto _ : state) {
        const Run r = Spawn(scratch, "1");
        if (!r.ok) {
            state.SkipWithError(("QVN failed: " + r.why).c_str());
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
