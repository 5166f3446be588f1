// Program entry, the main loop, the message pump and the frame timer.
#include "zpk/Shell.h"
#include "zpk/ErrorTrap.h"
#include "zpk/Display.h"
#include "zpk/ErrorReport.h"
#include "zpk/InputQueues.h"
#include "zpk/InputDevices.h"
#include "zpk/PlatformStateReset.h"
#include "zpk/SoundDevice.h"
#include "zpk/SoundStream.h"
#include "zpk/System.h"
#include "zpk/host/posix/PosixHost.h"
#include "zpk/host/sdl/WindowHost.h"
#include <cstdio>
#include <cstring>

static bool sFrameTimerReset = true;
uint32_t gShellWithSound;

void FrameTimerReset() { sFrameTimerReset = true; }

void FrameTimerStart() {
    gFrameTimer.startTime = TimeGetMs();
    FrameTimerUpdate();
}

void FrameTimerUpdate() {
    FrameTimer& t = gFrameTimer;
    if (sFrameTimerReset) {
        t.previous = t.startTime;
        t.accumulator = 0;
        t.counter = -1;
        t.framesPerSecond = 0;
        sFrameTimerReset = false;
    }
    t.now = TimeGetMs();
    t.frameTime = t.now - t.previous;
    t.elapsed = t.now - t.startTime;
    t.rate = t.frameTime ? 1000 / t.frameTime : 1000;
    t.previous = t.now;
    t.accumulator += t.frameTime;
    t.counter++;
    if (t.accumulator >= 1000) {
        t.accumulator -= 1000;
        t.framesPerSecond = (uint32_t)t.counter;
        t.counter = 0;
    }
}

int MessagePump() {
    // The quit message is taken before anything queued after it.
    if (ApplicationQuitPosted()) return 0;
    HostEventsPump();
    InputDevicesPoll();
    return ApplicationQuitPosted() ? 0 : 1;
}

void ApplicationMain(FrameFunction frame) {
    FrameTimerStart();
    DisplayInvalidate(nullptr);
    uint32_t frames = 0;
    if (MessagePump()) {
        do {
            FrameTimerUpdate();
            frame();
            if (gScreenBuffer.valid) DisplayPresent();
            frames++;
            if (gShellFrameLimit && frames >= gShellFrameLimit) break;
        } while (MessagePump());
    }
    DisplayShutdown();
}

int WinMain(const char* commandLine, FrameFunction frame) {
    PlatformStateReset();
    gCommandLine = commandLine ? commandLine : "";

    // A processor fault from here on is reported and ends the program.
    gErrorTrapShutdownHook = DisplayShutdown;
    ErrorTrapInstall();
    // A copy of the program that a library forks (a message box) must not
    // outlive it, showing a box for a program that is gone.
    HostForkedChildrenTie();
    // Without a video device the same loop runs with no window.
    HostVideoStart();
    HostCursorsInstall();
    HostInputDevicesInstall();
    SystemInfoRead();
    DisplayMetricsRead();
    InputDevicesStart();
    if (gShellWithSound) {
        SoundDeviceListBuild();
        MidiStart();
    }
    ApplicationMain(frame);
    if (gShellWithSound) {
        MidiStop();
        SoundSystemStop();
    }
    InputDevicesStop();
    DisplayModeListFree();
    ErrorTrapRemove();
    // The report is shown while the window system is still up: with the
    // game's window gone, its box stands alone on the desktop.
    // A fatal error or a failed copy to the screen ends with a failure code.
    int code = ErrorReportFinish();
    HostVideoStop();
    return code != 0 ? code : gShellFailed ? 1 : 0;
}
