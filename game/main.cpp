// The QVN program: the platform shell running the game frame.
#include "render/Palette.h"
#include "render/PngWrite.h"
#include "render/Screen.h"
#include "zpk/Display.h"
#include "zpk/Setup.h"
#include "zpk/Shell.h"
#include "zpk/StartupMessage.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

void GameFrame();

namespace {
// QVN_SCREENSHOT=file.png writes the screen as it is after QVN_SCREENSHOT_FRAME
// frames (default 50): a picture of the running game for checks and reports.
const char* sScreenshotPath;
// Replaced by QVN_SCREENSHOT_FRAME when that variable is set.
uint32_t sScreenshotFrame = 50;
uint32_t sFramesRun;

// Returns false when there are no pixels or the size is zero. Rows are copied one by one because
// the stride can exceed the width; for example, with width 640 and stride 704, each row copies 640
// bytes into a packed width × height buffer. The 256-entry RGB palette comes from gPaletteEntries.
bool ScreenshotWrite(const char* path) {
    const DrawTarget& t = gScreenDrawTarget;
    if (!t.bits || t.width == 0 || t.height == 0) return false;
    const int stride = DrawTargetStride(t);
    std::vector<uint8_t> pixels((size_t)t.width * t.height);
    for (int y = 0; y < t.height; y++) std::memcpy(&pixels[(size_t)y * t.width], t.bits + (size_t)y * stride, t.width);
    uint8_t palette[256][3];
    for (int i = 0; i < 256; i++) {
        palette[i][0] = gPaletteEntries[i].red;
        palette[i][1] = gPaletteEntries[i].green;
        palette[i][2] = gPaletteEntries[i].blue;
    }
    return PngWrite(path, t.width, t.height, pixels.data(), palette);
}

// The count rises after each frame, so the write happens exactly once, on the frame equal to
// sScreenshotFrame. A setting of 0 is never reached, because the count starts at 1.
void FrameWithScreenshot() {
    GameFrame();
    if (++sFramesRun == sScreenshotFrame && !ScreenshotWrite(sScreenshotPath))
        std::fprintf(stderr, "screenshot %s could not be written\n", sScreenshotPath);
}
}  // namespace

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

    sScreenshotPath = std::getenv("QVN_SCREENSHOT");
    if (const char* at = std::getenv("QVN_SCREENSHOT_FRAME")) sScreenshotFrame = (uint32_t)std::strtoul(at, nullptr, 10);
    gShellWithSound = 1;
    // The frame function is chosen once: the screenshot wrapper is used only when QVN_SCREENSHOT
    // is set and non-empty.
    int code = WinMain(commandLine, sScreenshotPath && *sScreenshotPath ? FrameWithScreenshot : GameFrame);
    const char* report = std::getenv("QVN_REPORT_FRAMES");
    // The report is printed only when the variable is exactly "1".
    if (report && std::strcmp(report, "1") == 0) std::printf("presented %u frames, shown %u in a window\n", gDisplayPresentCount, gDisplayShownCount);
    return code;
}
