// QVN without a window yet: the main loop around the game frame, until the
// game quits. "--frames N" stops after N frames (headless runs).
#include "game/GameFrame.h"
#include "zpk/ErrorReport.h"
#include "zpk/ErrorTrap.h"
#include "zpk/Shell.h"
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    long frames = -1;
    for (int i = 1; i < argc; i++) {
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            char* end = nullptr;
            errno = 0;
            frames = std::strtol(argv[++i], &end, 10);
            if (errno != 0 || end == argv[i] || *end != '\0' || frames < 0) {
                std::fprintf(stderr, "QVN: --frames wants a count\n");
                return 2;
            }
        } else {
            gCommandLine = argv[i];  // the one file named on the command line
        }
    }
    for (long n = 0; !ApplicationQuitPosted() && (frames < 0 || n < frames); n++) GameFrame();
    return ErrorReportFinish();
}
