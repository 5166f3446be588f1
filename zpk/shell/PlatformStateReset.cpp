// The platform's run-time state put back, through each owner's reset.
#include "zpk/PlatformStateReset.h"
#include "zpk/ErrorTrap.h"
#include "zpk/InputDevices.h"
#include "zpk/InputQueues.h"
#include "zpk/Midi.h"
#include "zpk/Shell.h"
#include <cstdio>
#include <cstring>

void PlatformStateReset() {
    std::memset(gKeyStateBitmap, 0, sizeof gKeyStateBitmap);
    // A key left held would scroll the view every tick.
    InputDevicesStateReset();
    KeyEventQueueClear();
    MouseEventQueueClear();
    gLastCharacter = 0;
    gLastKeyDown = 0;
    gLastKeyUp = 0;
    gLeftButtonDown = gRightButtonDown = 0;
    gMouseMotion = {};
    gMouseWheel = 0;
    ErrorReportReset();
    std::snprintf(gWindowCaption, sizeof gWindowCaption, "%s", ProductName);
    gShellFailed = 0;
    ApplicationQuitReset();
    FrameTimerReset();
    gWindowStateFlags = {};
    gCommandLine = "";
    MidiStateReset();
}
