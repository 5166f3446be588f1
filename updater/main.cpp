// updater: installs the newer game program from UPGRADE.DAT in the current
// folder over the one the setup record names. It runs in the platform shell
// (message boxes through the window system when there is one), opens no
// window and starts no sound.
#include "updater/Updater.h"
#include "zpk/Setup.h"
#include "zpk/Shell.h"

int main(int argc, char** argv) {
    static char commandLine[4096];
    CommandLineJoin(argc, argv, commandLine, sizeof commandLine);
    int code = WinMain(commandLine, UpdaterRun);
    DialogFontDelete();
    return code;
}
