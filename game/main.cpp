// The QVN program: the platform shell running the game frame.
#include "zpk/Display.h"
#include "zpk/Shell.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>

void GameFrame();

int main(int argc, char** argv) {
    // "--frames N" bounds the run; everything else is the game's command line.
    char** rest = (char**)std::calloc((size_t)argc + 1, sizeof(char*));
    int restCount = 0;
    rest[restCount++] = argv[0];
    for (int i = 1; i < argc; i++) {
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            gShellFrameLimit = (uint32_t)std::strtoul(argv[++i], nullptr, 10);
            continue;
        }
        rest[restCount++] = argv[i];
    }
    static char commandLine[4096];
    CommandLineJoin(restCount, rest, commandLine, sizeof commandLine);
    std::free(rest);

    int code = WinMain(commandLine, GameFrame);
    const char* report = std::getenv("QVN_REPORT_FRAMES");
    if (report && std::strcmp(report, "1") == 0) std::printf("presented %u frames, shown %u in a window\n", gDisplayPresentCount, gDisplayShownCount);
    return code;
}
